// The stress-check dialogs of the steel pile kinds: steel pipe (4004), steel-pipe soil-cement
// (4009) and H-steel (4010). The two pipe kinds carry a wall thickness per zone and named
// position, a field-weld position and allowable stresses that the user may overwrite in the
// result grid; the H-steel pile has one section along its length.
#pragma once

#include "calc/stress/dialogs/calc_dialog.hpp"

namespace zeko {

// The part the steel-pipe and soil-cement dialogs share.
class CCalcPipeDialog : public CCalcDialog {
  public:
    static constexpr int kMmaxThickness = 2608, kHalfThickness = 2611, kSmaxThickness = 2628,
                         kPositionThickness = 2638;
    static constexpr int kWeld = 1222, kFree = 1223, kAllowNote = 2825;

    CCalcPipeDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                    const int16_t (*selection)[COuryokuCalc::kSelectionPiles], NegativeFrictionBlock* nsf,
                    int templateId, double minThickness, double maxThickness, const char* excelName);

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* ClassMessageMap();
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void UpdateZoneControls() override;
    void OnSelchangePosition() override;
    void OnDeletePosition() override;
    void SetupGridHeader() override;
    void FillKindColumns(const CStressResultList& list) override;
    int WriteExcelData(std::string& out) override;
    int LoadMmaxSection(COuryokuCalc& engine) override;
    int LoadHalfMmaxSection(COuryokuCalc& engine) override;
    int LoadSmaxSection(COuryokuCalc& engine) override;
    int LoadPositionSection(COuryokuCalc& engine, int position) override;

    void OnKillfocusThickness(UINT id);
    void OnWeldChoice();
    void OnPipeBeforeRowColChange(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnAfterEdit(long row, long col) override;
    void OnKeyPressEdit(long row, long col, short* key);
    void OnKeyDown(short* key, short shift);

    bool HasFieldWeld() const;

    int m_nWeldChoice = -1; // 0 現場溶接, 1 任意, -1 none

  protected:
    // The pile's own wall thickness of the pile-kind No. (the Mmax zone's).
    virtual double RecordThickness() const = 0;
    void OnCtlColor() override;

  private:
    double m_dMin, m_dMax;
    const char* m_szExcelName;
};

class CCalcSPPDialog : public CCalcPipeDialog {
  public:
    static constexpr int kTemplateId = 4004;
    CCalcSPPDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                   const int16_t (*selection)[COuryokuCalc::kSelectionPiles], NegativeFrictionBlock* nsf);

  protected:
    double RecordThickness() const override;
};

class CCalcHYSCDialog : public CCalcPipeDialog {
  public:
    static constexpr int kTemplateId = 4009;
    CCalcHYSCDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                    const int16_t (*selection)[COuryokuCalc::kSelectionPiles], NegativeFrictionBlock* nsf);

  protected:
    double RecordThickness() const override;
};

class CCalcHSPCDialog : public CCalcDialog {
  public:
    static constexpr int kTemplateId = 4010;
    CCalcHSPCDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                    const int16_t (*selection)[COuryokuCalc::kSelectionPiles], NegativeFrictionBlock* nsf);

    void UpdateZoneControls() override;
    void OnSelchangePosition() override;
    void SetupGridHeader() override;
    void FillKindColumns(const CStressResultList& list) override;
    int WriteExcelData(std::string& out) override;
    int LoadMmaxSection(COuryokuCalc& engine) override;
    int LoadHalfMmaxSection(COuryokuCalc& engine) override;
    int LoadSmaxSection(COuryokuCalc& engine) override;
    int LoadPositionSection(COuryokuCalc& engine, int position) override;
};

} // namespace zeko
