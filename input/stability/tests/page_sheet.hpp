// A plain property sheet for testing one stability page headless: the page under test, a page to
// switch to (so the page is left and its completeness runs), and the two pages that the sheet's
// answer to a page-set notice moves (仮想ケーソン and 底版の前面抵抗, stand-ins). The notice from
// 許容値 is answered as the stability sheet answers it.
#pragma once

#include "input/framework/ia_com.hpp"
#include "platform/headless.hpp"
#include "record/design_record.hpp"

#include <map>
#include <string>
#include <vector>

namespace zeko::testing_pages {

inline const DialogTemplate& StandInTemplate(int id, const char* caption) {
    static std::map<int, DialogTemplate> templates;
    auto it = templates.find(id);
    if (it != templates.end())
        return it->second;
    DialogTemplate t{id, caption, {0, 0, 200, 100}, "ＭＳ Ｐゴシック", 9, {dlg::Edit(id * 10 + 1)}};
    return templates.emplace(id, t).first->second;
}

class StandInPage : public CPropertyPage {
  public:
    StandInPage(int id, const char* caption) : CPropertyPage(StandInTemplate(id, caption)) {}
};

template <class Page> class PageSheet : public CPropertySheet {
  public:
    explicit PageSheet(CDesignRecord* rec)
        : CPropertySheet("安定計算入力"), rec(rec), other(2099, "杭の定数"), caisson(2030, "仮想ケーソン"),
          last(2031, "底版の前面抵抗") {
        page.m_pRec = rec;
        AddPage(&page);
        AddPage(&other);
        if (CaissonWanted())
            AddPage(&caisson);
        AddPage(&last);
    }
    ~PageSheet() override {
        if (IsCreated())
            DestroyWindow();
    }

    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<PageSheet>(CPropertySheet::ClassMessageMap())
                                          .Notify(kNotifyRebuildPages, 2004, &PageSheet::OnRebuild)
                                          .Build();
        return &map;
    }

    bool CaissonWanted() const {
        return rec->m_nLengthMode == 0 && rec->m_nGroupEffect == 1 && rec->m_nPushInMode == 1;
    }
    bool HasCaissonPage() const { return GetPageIndex(&caisson) >= 0; }

    // Opens the sheet on the page under test, with the driver acting on it.
    void Open(HeadlessSession& ui) {
        Create();
        ui.driver.SetWindow(this);
    }
    // Leaves the page under test (its completeness runs) and comes back to it.
    void LeaveAndReturn(HeadlessSession& ui) {
        ui.driver.SelectPage(GetPageIndex(&other));
        ui.driver.SelectPage(GetPageIndex(&page));
    }

    CDesignRecord* rec;
    Page page;
    StandInPage other, caisson, last;
    int rebuilds = 0;

  private:
    void OnRebuild(NMHDR*, LRESULT*) {
        ++rebuilds;
        RemovePage(&caisson);
        RemovePage(&last);
        if (CaissonWanted())
            AddPage(&caisson);
        AddPage(&last);
    }
};

} // namespace zeko::testing_pages
