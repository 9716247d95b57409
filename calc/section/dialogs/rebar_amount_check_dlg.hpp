// The dialog 最小最大鉄筋量の照査: checks the main bars and hoops of a cast-in-place pile of one
// pile-kind No. against the minimum diameter, the minimum and maximum amount, the spacing, the
// number of bars and the hoop area, at the pile head and where the reinforcement changes. It
// edits the No.'s arrays of a working record (the opener keeps the copy on OK); the verdicts are
// shown only, and the check-done flag leaves the dialog.
#pragma once

#include "input/framework/kui_grid.hpp"
#include "platform/dialog.hpp"

namespace zeko {

struct CDesignRecord;

class CRebarAmountCheckDlg : public CDialog {
  public:
    static constexpr int kTemplateId = 2530;
    static constexpr int kGrid = 2902;
    static constexpr int kStatus = 2900;
    static constexpr int kCheck = 3;
    static constexpr int kHelp = 4;

    // Asks whether to take the passed bars ("鉄筋の情報を更新しますか？"): No takes the stored
    // arrays of the No. instead (and its stored hoop pitch as the current stirrup pitch).
    CRebarAmountCheckDlg(CDesignRecord* record, int pileKindNo, double headCount1, double headDia1,
                         double headCount2, double headDia2, double changeCount1, double changeDia1,
                         double changeCount2, double changeDia2);

    const MessageMap* GetMessageMap() const override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnKillFocusEdit(UINT id);
    void OnSetFocusEdit(UINT id);
    void OnUpdateNumericEdit();
    void OnCheck();
    void OnHelp();

    // Nominal area (mm2) of one bar by its diameter; 0 for a size the table lacks.
    static double NominalBarArea(double diameter);

    int m_bCheckDone = 0;
    CKuiGrid m_grid{kGrid};

  private:
    void ComputeSpacings();
    void ShowSpacing(int staticId, double value);
    void CheckAmounts();

    CDesignRecord* m_pRec;
    int m_nNo;
    double m_dRadius = 0; // pile radius (cm) of the spacing formulas
    double m_adBars[8];   // head count 1, dia 1, count 2, dia 2, then the same at the change
};

} // namespace zeko
