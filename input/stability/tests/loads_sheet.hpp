// A plain property sheet for driving one stability page headless: the page under test and a
// second page to switch to, so that leaving the page runs its completeness check.
#pragma once

#include "platform/headless.hpp"
#include "record/design_record.hpp"

namespace zeko::testing_loads {

inline const DialogTemplate& OtherTemplate() {
    static const DialogTemplate t{2099, "杭の定数",        {0, 0, 200, 100}, "ＭＳ Ｐゴシック",
                                  9,    {dlg::Edit(20991)}};
    return t;
}

class OtherPage : public CPropertyPage {
  public:
    OtherPage() : CPropertyPage(OtherTemplate()) {}
};

template <class Page> class LoadsSheet : public CPropertySheet {
  public:
    explicit LoadsSheet(CDesignRecord* rec) : CPropertySheet("安定計算入力") {
        page.m_pRec = rec;
        AddPage(&page);
        AddPage(&other);
    }
    ~LoadsSheet() override {
        if (IsCreated())
            DestroyWindow();
    }
    // Opens the sheet on the page under test, with the driver acting on it.
    void Open(HeadlessSession& ui) {
        Create();
        ui.driver.SetWindow(this);
    }
    // Leaves the page (its completeness runs) and comes back to it.
    void LeaveAndReturn(HeadlessSession& ui) {
        ui.driver.SelectPage(1);
        ui.driver.SelectPage(0);
    }

    Page page;
    OtherPage other;
};

} // namespace zeko::testing_loads
