// The dialog 鉄筋かご補強リングの設計: designs the reinforcing rings of a cast-in-place pile's
// rebar cage for one pile-kind No., with the cage lying on its side and hanging from the crane,
// and the force on one fixing U-bolt. It edits the No.'s ring entry of a working record (the
// opener keeps the copy only on OK) and writes the No.'s result block at every 計算実行; Cancel
// puts the block back as it was when the dialog opened, so that no result outlives the entry
// that produced it.
#pragma once

#include "calc/section/dialogs/side_blocks.hpp"
#include "platform/dialog.hpp"

#include <cstdint>

namespace zeko {

struct CDesignRecord;
struct RingEntry;
class CCheckPositionSettings;

class CRingDesignDlg : public CDialog {
  public:
    static constexpr int kTemplateId = 195;
    static constexpr int kCalculate = 1194;
    static constexpr int kHelp = 9;
    static constexpr int kTwoTier = 1035, kSingle = 1036;
    static constexpr int kFlatBar = 1032, kFlatBarWithBar = 1033, kAngle = 1034;
    static constexpr int kSizeCombo = 1264;
    static constexpr int kSpacing1 = 1275, kSpacing2 = 1276;

    CRingDesignDlg(CWnd* parent, const CCheckPositionSettings* settings, int pileKindNo,
                   CDesignRecord* record, RingDesignResult* result);

    const MessageMap* GetMessageMap() const override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    void OnKillFocusEdit(UINT id);
    void OnSetFocusEdit(UINT id);
    void OnUpdateNumericEdit();
    void OnSteelType();
    void OnSelchangeSteelSize();
    void OnRingKind();
    void OnCalculate();
    void OnHelp();

    // The steel-size names of a steel type (flat bars for types 0 and 1, angles otherwise).
    static const char* SizeName(int steelType, int index);
    // Unit weight (N/m) of a deformed bar by its nominal diameter; 0 for a size the table lacks.
    static double BarUnitWeight(int diameter);

    // The success of the last 計算実行 (governs the verdict colours only).
    int m_bCalcDone = 0;
    int m_nSteelTypeRadio = -1;
    int m_nSizeIndex = -1;
    int m_nRingKindRadio = -1;

  protected:
    void OnSysCommand(UINT id, LPARAM lParam) override;

  private:
    RingEntry& Entry() const;
    void ShowRingData();
    void ShowBarSpacing(int layer);
    void FillSizeCombo();
    void SetRingThicknessFromSize();
    void EnableControls();
    bool Calculate();
    bool IsInputUsable() const;
    void CalcLyingCase();
    void CalcHangingCase();
    void ShowResults();
    void PaintVerdicts();
    void CancelAndRestore();

    const CCheckPositionSettings* m_pSettings;
    int m_nPileKindNo;
    CDesignRecord* m_pRec;
    RingDesignResult* m_pResult;
    RingDesignResult m_resultAtOpen;
};

} // namespace zeko
