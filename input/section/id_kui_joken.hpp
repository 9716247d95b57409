// Page 杭条件 of the section input: the ground-slope direction of a different-length design, the
// pile rows and spacing in that direction and the sizes of the footing figure. The section
// sheet holds it but never shows it.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

class CDanKuiJoken : public CIACom {
  public:
    static constexpr int kTemplateId = 2521;

    CDanKuiJoken();

    static const MessageMap* ClassMessageMap();
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const DialogTemplate& Template();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    void OnSlopeDir();
    void OnSetFocusEdit(UINT id);
    void OnNumericUpdate(UINT id);
    void OnKillfocusRows(UINT id);
    void OnKillfocusValue(UINT id);

    int m_nSlopeRadio = -1;

  private:
    void ShowSlopeControls();
};

} // namespace zeko
