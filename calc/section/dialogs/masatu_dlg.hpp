// The dialog 負の周面摩擦による杭体照査: checks the pile body of one pile-kind No. against the
// push-in force of every dead-load case plus the negative skin friction and the pile's effective
// weight, at the neutral point. It writes the No.'s check fields of the design record directly
// and its results into the No.'s block.
#pragma once

#include "calc/section/dialogs/side_blocks.hpp"
#include "input/framework/kui_grid.hpp"
#include "platform/dialog.hpp"

namespace zeko {

struct CDesignRecord;

class CMasatuDlg : public CDialog {
  public:
    static constexpr int kTemplateId = 175;
    static constexpr int kGrid = 1172;
    static constexpr int kCalculate = 1194;
    static constexpr int kHelp = 1025;
    static constexpr int kCheckOff = 1032, kCheckOn = 1033;
    static constexpr int kMemberSc = 1034, kMemberPhc = 1035;

    CMasatuDlg(CWnd* parent, int pileKindNo, CDesignRecord* record, NegativeFrictionBlock* block);

    const MessageMap* GetMessageMap() const override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnCheckChoice();
    void OnMemberChoice();
    void OnCalculate();
    void OnHelp();
    void OnKillFocusEdit(UINT id);
    void OnSetFocusEdit(UINT id);
    void OnUpdateNumericEdit();

    // Whether every value the pile kind uses lies in its range.
    bool IsInputComplete() const;

    int m_nCheckRadio = 0;
    int m_nMemberRadio = 0;
    CKuiGrid m_grid{kGrid};

  private:
    bool IsSteelSection() const;
    bool IsConcreteSection() const;
    void ShowInputValues();
    void EnableControls();
    void ShowResults();

    int m_nNo;
    CDesignRecord* m_pRec;
    NegativeFrictionBlock* m_pBlock;
};

} // namespace zeko
