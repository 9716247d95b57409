// The stress-check dialog of SC piles (4005): each zone but Mmax is checked as an SC composite
// with its own steel-pipe thickness or as a PHC section with its own pile constants; the result
// grid shows each pair in the layout of the section it was computed as, and the allowables of SC
// rows can be overwritten.
#pragma once

#include "calc/stress/dialogs/phc_dialog.hpp"

namespace zeko {

class CCalcSCDialog : public CCalcPHCDialog {
  public:
    static constexpr int kTemplateId = 4005;
    static constexpr int kMmaxThickness = 1340, kHalfThickness = 1337, kSmaxThickness = 1338,
                         kPositionThickness = 1339;
    static constexpr int kHalfSc = 1032, kSmaxSc = 1034, kNamedSc = 1036; // each followed by its PHC radio
    static constexpr int kTypeNote = 2951, kAllowNote = 2825;
    static constexpr double kPhcMarker = -999;

    CCalcSCDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                  const int16_t (*selection)[COuryokuCalc::kSelectionPiles], NegativeFrictionBlock* nsf);

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* ClassMessageMap();
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void UpdateZoneControls() override;
    void OnSelchangePosition() override;
    void SetupGridHeader() override;
    void FillKindColumns(const CStressResultList& list) override;
    int WriteExcelData(std::string& out) override;
    int LoadHalfMmaxSection(COuryokuCalc& engine) override;
    int LoadSmaxSection(COuryokuCalc& engine) override;
    int LoadPositionSection(COuryokuCalc& engine, int position) override;

    void ShowVariantControls();
    void OnKillfocusThickness(UINT id);
    void OnScBeforeRowColChange(long oldRow, long oldCol, long newRow, long newCol, bool* cancel);
    void OnAfterEdit(long row, long col) override;
    void OnKeyPressEdit(long row, long col, short* key);
    void OnKeyDown(short* key, short shift);

    // Whether record i of the results was computed as an SC composite.
    bool IsScRecord(int i) const;

    int m_nVariant[4] = {0, 0, 0, 0}; // Mmax, M1/2, Smax, named: 0 SC, 1 PHC

  protected:
    void OnCtlColor() override;

  private:
    int LoadVariant(COuryokuCalc& e, int variant, double thickness, const PileConstantBlock* block);
};

} // namespace zeko
