// Page 杭条件 of the stability input: the pile rows and spacing in the slope direction, the
// footing figure sizes, the pile form and the liquefaction options. Its completeness check is
// also run by the sheet and by the document after every design file is read.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

struct CDesignRecord;

class CIAKuiJoken : public CIACom {
  public:
    CIAKuiJoken();

    const MessageMap* GetMessageMap() const override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSlopeDir();
    void OnRaked();
    void OnLiquefaction();
    void OnLiqCalcMode();
    void OnSetFocusEdit(UINT id);
    void OnUpdateEdit(UINT id);
    void OnKillFocusRows(UINT id);
    void OnKillFocusSpacing(UINT id);
    void OnKillFocusFigure(UINT id);

    // Bit 0x80 of m_nAnteiStatus. When complete, the empty arrangement, group-factor and
    // bearing spacing fields of the slope direction take the page's rows and spacing.
    static void CheckInput(CDesignRecord* rec);

    int m_nSlopeDirRadio = -1;
    int m_nRakedRadio = -1;
    int m_nLiqRadio = -1;
    int m_nLiqCalcRadio = -1;

  private:
    void LoadRadios();
    // Fills the row and spacing edits of the direction in use; `fallbackToBearing` takes the
    // bearing spacing (in place of the arrangement's) for an empty group spacing.
    void ShowDirectionFields(bool fallbackToBearing);
    void EnableDirectionFields();
};

} // namespace zeko
