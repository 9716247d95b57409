// Page 底版の前面抵抗 of the stability input: whether the horizontal resistance of the embedded
// footing is considered in the level-1 earthquake case, and the footing and soil data it uses.
// The data come from a design file or another caller: this page only shows them and lets the
// engineer switch the resistance off.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

class CIAFrontH : public CIACom {
  public:
    CIAFrontH();

    const MessageMap* GetMessageMap() const override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void DisableInputs();
    void OnFrontRadio();
    void OnSetFocusEdit(UINT id);
    void OnKillFocusEdit(UINT id);

    int m_nFrontRadio = -1;
};

} // namespace zeko
