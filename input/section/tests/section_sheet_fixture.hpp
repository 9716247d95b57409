// The section sheet as the view opens it, for the sheet and page tests: a document with a test
// application (its CanselAlert setting), a view that counts the input-applied message, a working
// copy made byte for byte from the document's design, and a plain sheet for one page.
#pragma once

#include "input/section/danmn_in.hpp"
#include "input/stability/tests/sheet_fixture.hpp"

#include <string>
#include <vector>

namespace zeko::testing {

inline std::vector<std::string> Captions(const CPropertySheet& sheet) {
    std::vector<std::string> out;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        out.push_back(sheet.GetPage(i)->GetCaption());
    return out;
}

class SectionSheetTest : public SheetTest {
  protected:
    std::unique_ptr<CDanmnIn> MakeSection(UINT startPage = 0) {
        return std::make_unique<CDanmnIn>("杭の断面計算入力(test)", &view, startPage, work.get(),
                                          doc.m_rec.get());
    }
};

// One page under test and a second page to leave it for (so its OnKillActive runs).
template <class Page> class OnePageSheet : public CPropertySheet {
  public:
    template <class... Args>
    explicit OnePageSheet(CDesignRecord* rec, Args... args) : CPropertySheet("断面計算入力"), page(args...) {
        page.m_pRec = rec;
        other.m_pRec = rec;
        AddPage(&page);
        AddPage(&other);
    }
    ~OnePageSheet() override {
        if (IsCreated())
            DestroyWindow();
    }
    void Open(HeadlessSession& ui) {
        Create();
        ui.driver.SetWindow(this);
    }
    void Leave(HeadlessSession& ui) { ui.driver.SelectPage(1); }
    void LeaveAndReturn(HeadlessSession& ui) {
        ui.driver.SelectPage(1);
        ui.driver.SelectPage(0);
    }
    std::string Text(int id) { return page.GetDlgItemText(id); }
    bool Enabled(int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }

    Page page;
    CIDKihon other;
};

} // namespace zeko::testing
