// The page base in a headless sheet: a small page that follows the numeric-edit protocol walks
// Enter-as-Tab, OK and Apply with the mouse (with the sheet's notice), Cancel with a wrong value
// in an edit (the closing-focus rule), the keystroke filter while typing, and a stored value
// outside the shown range that survives showing, tabbing through and OK.
#include "input/framework/ia_com.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "input/framework/edit_helpers.hpp"
#include "platform/headless.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

// The page id is both the template's id and the idFrom that the sheet's Apply handler expects in
// its notices.
constexpr int kPageId = 2001;
// The message map routes the whole id span from kDiameter to kLength, so 1032 would be routed too,
// though no control in the template carries it.
constexpr int kDiameter = 1031;
constexpr int kLength = 1033;

// Built once as a function-local static, so the address passed to SetTemplate stays valid for the
// rest of the program.
const DialogTemplate& PageTemplate() {
    static const DialogTemplate t{
        kPageId,
        "杭の定数",
        {0, 0, 200, 100},
        "ＭＳ Ｐゴシック",
        9,
        {dlg::Static(-1, "杭径"), dlg::Edit(kDiameter), dlg::Static(-1, "杭長"), dlg::Edit(kLength)}};
    return t;
}

class TestPage : public CIACom {
  public:
    TestPage() : CIACom(kPageId, -1) { SetTemplate(&PageTemplate()); }

    const MessageMap* GetMessageMap() const override {
        static const MessageMap map =
            MessageMapBuilder<TestPage>(CIACom::ClassMessageMap())
                .ControlRange(EN_SETFOCUS, kDiameter, kLength, &TestPage::OnSetFocusEdit)
                .ControlRange(EN_UPDATE, kDiameter, kLength, &TestPage::OnUpdateEdit)
                .ControlRange(EN_KILLFOCUS, kDiameter, kLength, &TestPage::OnKillFocusEdit)
                .Build();
        return &map;
    }
    // Shows both stored values before the base class runs; a stored value outside its range shows
    // as an empty edit here.
    bool OnSetActive() override {
        ShowEditValue(GetDlgItem(kDiameter), ZEKO_FIELD(m_pRec->m_dDiameter), 0.001, 99.999, "%2.3f");
        ShowEditValue(GetDlgItem(kLength), ZEKO_FIELD(m_pRec->m_dLength), 0.001, 999.999, "%3.3f");
        return CIACom::OnSetActive();
    }
    void OnSetFocusEdit(UINT id) { SetEditLeftAligned(GetDlgItem(static_cast<int>(id))); }
    // Only the focused edit is filtered, so text written into an edit that does not hold the focus
    // passes unfiltered.
    void OnUpdateEdit(UINT) {
        CWnd* focus = GetFocus();
        if (focus && (focus->GetDlgCtrlID() == kDiameter || focus->GetDlgCtrlID() == kLength))
            FilterNumericEdit(dynamic_cast<CEdit*>(focus));
    }
    void OnKillFocusEdit(UINT id) {
        CWnd* edit = GetDlgItem(static_cast<int>(id));
        // When the focus is going to Cancel or to the sheet, the edit is not read, so a wrong
        // value left in it raises nothing on the way out.
        if (!IsClosingFocus()) {
            // Counted so a test can tell whether a reading took place.
            ++reads;
            const bool changed =
                id == kDiameter
                    ? ReadEditValue(edit, ZEKO_FIELD(m_pRec->m_dDiameter), 99.999, 0.001, "%2.3f", "")
                    : ReadEditValue(edit, ZEKO_FIELD(m_pRec->m_dLength), 999.999, 0.001, "%3.3f", "");
            // Only a real change marks the page modified, which the Apply test depends on.
            if (changed)
                SetModified();
        }
        // Runs even when the reading was skipped, so an edit always goes back to right alignment
        // on losing the focus.
        SetEditRightAligned(edit);
    }

    int reads = 0;
};

class TestSheet : public CPropertySheet {
  public:
    explicit TestSheet(CDesignRecord* rec) : CPropertySheet("安定計算入力") {
        // The record pointer is set before AddPage, so the page has its record by the time it is
        // shown.
        page.m_pRec = rec;
        AddPage(&page);
    }
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<TestSheet>(CPropertySheet::ClassMessageMap())
                                          .Notify(kNotifyApply, kPageId, &TestSheet::OnApplyNotice)
                                          .Build();
        return &map;
    }
    void OnApplyNotice(NMHDR* hdr, LRESULT*) {
        notices.push_back(hdr->idFrom);
        // Records whether the notice's sender is the page object itself.
        fromPage = hdr->hwndFrom == &page;
    }

    TestPage page;
    std::vector<UINT> notices;
    bool fromPage = false;
};

class PageTest : public ::testing::Test {
  protected:
    // Every test starts from a reset record.
    PageTest() : rec(CDesignRecord::Create()) { ResetDesignRecord(rec.get()); }
    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
};

TEST_F(PageTest, EnterActsAsTabAndReadsTheEditOnTheWay) {
    TestSheet sheet(rec.get());
    // The lambda given to Then runs while DoModal below holds the sheet open; its final click ends
    // the sheet so that DoModal returns.
    ui.services.Then([&] {
        ui.driver.Focus(kDiameter);
        ui.driver.Type(kDiameter, "1.2");
        ui.driver.Enter();
        EXPECT_FALSE(sheet.IsEnding()) << "Enter in an edit keeps the sheet open";
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), kLength) << "the focus moved on";
        EXPECT_EQ(+rec->m_dDiameter, 1.2);
        // The reading rewrote the typed "1.2" in the page's "%2.3f" format.
        EXPECT_EQ(ui.driver.Item(kDiameter).GetWindowText(), "1.200");
        EXPECT_EQ(ui.driver.Item(kDiameter).GetAlignment(), Align::Right);
        EXPECT_EQ(ui.driver.Item(kLength).GetAlignment(), Align::Left);
        EXPECT_TRUE(sheet.page.IsModified());
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(sheet.notices.empty()) << "OK sends no Apply notice";
}

TEST_F(PageTest, ApplyWithTheMouseNotifiesTheSheetThenApplies) {
    TestSheet sheet(rec.get());
    ui.services.Then([&] {
        ui.driver.Focus(kLength);
        ui.driver.Type(kLength, "25");
        // Tab moves the focus off the length edit first, so its reading stores 25 and marks the
        // page modified before Apply is clicked.
        ui.driver.Tab();
        ASSERT_TRUE(ui.driver.Click(ID_APPLY_NOW));
        EXPECT_EQ(sheet.notices, (std::vector<UINT>{kPageId}));
        EXPECT_TRUE(sheet.fromPage);
        EXPECT_FALSE(sheet.IsEnding());
        EXPECT_FALSE(sheet.page.IsModified()) << "applied";
        ui.driver.Click(IDCANCEL);
    });
    sheet.DoModal();
    // Cancel after Apply leaves the applied 25 in the record.
    EXPECT_EQ(+rec->m_dLength, 25.0);
}

TEST_F(PageTest, CancelWithAWrongValueReadsNothing) {
    rec->m_dDiameter = 1.0;
    TestSheet sheet(rec.get());
    ui.services.Then([&] {
        ui.driver.Focus(kDiameter);
        // SetText places the whole text at once; the Cancel click then takes the focus, which
        // counts as closing focus.
        ui.driver.SetText(kDiameter, "150");
        const int before = sheet.page.reads;
        ui.driver.Click(IDCANCEL);
        EXPECT_EQ(sheet.page.reads, before) << "leaving by Cancel skips the reading";
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(+rec->m_dDiameter, 1.0);
    // No message box and no beep, because the out-of-range 150 was never read.
    EXPECT_TRUE(ui.services.Messages().empty());
    EXPECT_EQ(ui.services.Beeps(), 0);
}

TEST_F(PageTest, ClosingFocusIsTheSheetOrItsCancelButton) {
    TestSheet sheet(rec.get());
    ui.services.Then([&] {
        ui.driver.Focus(kDiameter);
        EXPECT_FALSE(sheet.page.IsClosingFocus());
        // The OK button is not closing focus, so leaving an edit for OK still reads it.
        ui.driver.Focus(IDOK);
        EXPECT_FALSE(sheet.page.IsClosingFocus());
        ui.driver.Focus(IDCANCEL);
        EXPECT_TRUE(sheet.page.IsClosingFocus());
        sheet.SetFocus();
        EXPECT_TRUE(sheet.page.IsClosingFocus());
        ui.driver.Click(IDCANCEL);
    });
    sheet.DoModal();
}

TEST_F(PageTest, TypingIsFilteredToANumber) {
    TestSheet sheet(rec.get());
    ui.services.Then([&] {
        ui.driver.Focus(kDiameter);
        ui.driver.Type(kDiameter, "12a");
        EXPECT_EQ(ui.driver.Item(kDiameter).GetWindowText(), "12");
        ui.driver.SetText(kDiameter, "1..5");
        EXPECT_EQ(ui.driver.Item(kDiameter).GetWindowText(), "1.5");
        int s = 0, e = 0;
        ui.driver.ItemAs<CEdit>(kDiameter).GetSel(s, e);
        EXPECT_TRUE(s == 0 && e == 3) << "the whole text is selected";
        // The first pass drops the leading x; that rewrite fires EN_UPDATE again, and the second
        // pass drops the trailing e.
        ui.driver.SetText(kDiameter, "x1e5e"); // two faults: one per pass, the rewrite re-runs it
        EXPECT_EQ(ui.driver.Item(kDiameter).GetWindowText(), "1e5");
        ui.driver.Click(IDCANCEL);
    });
    sheet.DoModal();
}

TEST_F(PageTest, AValueOutsideTheShownRangeSurvivesShowingTabbingAndOK) {
    rec->m_dDiameter = 120.0; // stored, but beyond what the page shows
    TestSheet sheet(rec.get());
    ui.services.Then([&] {
        // 120 lies outside 0.001..99.999, so OnSetActive leaves the edit empty.
        EXPECT_EQ(ui.driver.Item(kDiameter).GetWindowText(), "");
        EXPECT_EQ(+rec->m_dDiameter, 120.0) << "showing changes nothing";
        ui.driver.Focus(kDiameter);
        // Tabbing reads the empty edit, and an empty edit over a value it could not show keeps
        // that value.
        ui.driver.Tab();
        EXPECT_EQ(+rec->m_dDiameter, 120.0) << "an edit left as shown changes nothing";
        ui.driver.Focus(kDiameter);
        // OK is not closing focus, so leaving the diameter edit here runs one more reading, which
        // again keeps 120.
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(+rec->m_dDiameter, 120.0);
}

TEST_F(PageTest, StatusTextGoesToTheFrame) {
    TestPage page;
    // A page with no sheet still sends its status text to the session's frame.
    page.SetStatusText("杭の配置を入力してください");
    EXPECT_EQ(ui.services.GetStatusText(), "杭の配置を入力してください");
}

TEST(AnteiStatus, BitsAndTheCalculationMask) {
    auto rec = CDesignRecord::Create();
    // A bit set beforehand, outside the six input bits, stays through every change below.
    rec->m_nAnteiStatus = 0x200;
    for (int bit : {kAnteiKihon, kAnteiKuicst, kAnteiHanryoku, kAnteiKyoyo, kAnteiSayo, kAnteiHaichi}) {
        EXPECT_FALSE(IsAnteiInputComplete(rec.get()));
        SetAnteiStatusBits(rec.get(), bit, true);
    }
    EXPECT_TRUE(IsAnteiInputComplete(rec.get()));
    SetAnteiStatusBits(rec.get(), kAnteiHaichi, false);
    EXPECT_EQ(+rec->m_nAnteiStatus, 0x21F) << "both arrangement bits clear together, others stay";
    EXPECT_FALSE(IsAnteiInputComplete(rec.get()));
    // Two bits ORed together in one call are set together.
    SetAnteiStatusBits(rec.get(), kAnteiKuiJoken | kAnteiFront, true);
    EXPECT_EQ(+rec->m_nAnteiStatus, 0x39F);
}

} // namespace
} // namespace zeko
