// The dialog 杭の定数 of the PHC and SC stress checks: the section constants and allowable
// stresses of one check zone (class, wall, prestress, E, I, A, Z, the allowables and the data of
// the shear check). It edits a copy of the zone's block that the opener keeps only on OK, and
// fills an empty block from the design record (PHC) or from the catalogue PHC.DAT.
#pragma once

#include "platform/dialog.hpp"

namespace zeko {

struct CDesignRecord;
struct PileConstantBlock;

class CPileConstDlg : public CDialog {
  public:
    static constexpr int kTemplateId = 3007;
    static constexpr int kClassA = 1322, kClassB = 1323, kClassC = 1324;
    static constexpr int kShearConcrete = 1032, kShearWithBars = 1034;
    static constexpr int kRectYes = 1035, kRectNo = 1037;

    CPileConstDlg(CWnd* parent, PileConstantBlock* block, CDesignRecord* record);

    const MessageMap* GetMessageMap() const override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnPileClass();
    void OnShearMethod();
    void OnRectangularConversion();
    void OnKillFocusEdit(UINT id);
    void OnSetFocusEdit(UINT id);
    void OnUpdateNumericEdit();

    // Whether OK may close: every value the block's shear check needs is set.
    bool IsComplete() const;

    int m_nClassRadio = -1;
    int m_nShearRadio = -1;
    int m_nRectRadio = -1;

  private:
    void LookUpCatalogue();
    void ShowValue(int id);
    void EnableControls();

    PileConstantBlock* m_pBlock;
    CDesignRecord* m_pRec;
};

} // namespace zeko
