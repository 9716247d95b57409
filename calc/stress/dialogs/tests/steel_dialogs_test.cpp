// The steel kinds' dialogs, run headless: the field-weld position of the two pipe kinds, the
// thickness edits and their display, the allowable stresses typed into the result grid, and the
// H-steel dialog that runs every zone on the pile's own section.
#include "calc/stress/dialogs/tests/stress_dialog_fixture.hpp"

#include <gtest/gtest.h>

#include "platform/headless.hpp"

#include <cmath>
#include <memory>

namespace zeko {
namespace {

using test::AddPair;
using test::StressDesign;
using P = CCalcPipeDialog;

// First grid row that holds a result; kR0 + 2 is used below as another row of the grid.
constexpr long kR0 = 2;

// Any id other than the SPP template gets the HYSC dialog.
std::unique_ptr<CCalcPipeDialog> MakePipe(int templateId, StressDesign& s, CStressResultList* previous) {
    if (templateId == CCalcSPPDialog::kTemplateId)
        return std::make_unique<CCalcSPPDialog>(nullptr, &s.settings, previous, s.selection, &s.nsf);
    return std::make_unique<CCalcHYSCDialog>(nullptr, &s.settings, previous, s.selection, &s.nsf);
}

// With field weld 2, the first added position is fixed as 現場溶接, with weld choice 0 and the free
// radio, Delete and the name edit disabled. Later ones also start as the weld but may be freed,
// which clears the name.
TEST(PipeDialogs, TheFirstPositionOfAFieldWeldDesignIsTheWeld) {
    for (int id : {CCalcSPPDialog::kTemplateId, CCalcHYSCDialog::kTemplateId}) {
        SCOPED_TRACE(id);
        HeadlessSession ui;
        // SPP runs on a steel pipe, HYSC on a soil-cement pile.
        StressDesign s(id == CCalcSPPDialog::kTemplateId ? kPileSteelPipe : kPileSoilCement);
        s.design->m_nSiteWeld = 2;
        CStressResultList previous;
        auto dlg = MakePipe(id, s, &previous);
        ASSERT_TRUE(dlg->Create(nullptr));
        HeadlessDriver d(dlg.get());
        const auto enabled = [&](int ctl) { return d.Item(ctl).IsWindowEnabled(); };
        EXPECT_FALSE(enabled(P::kWeld)) << "任意 not checked yet";

        d.Click(CCalcDialog::kNamed);
        d.Click(CCalcDialog::kAdd);
        CCheckPositionList& list = s.settings.m_Positions;
        // Name() holds CP932, so it is converted before comparing with the UTF-8 literal.
        EXPECT_EQ(ToUtf8(list.GetAt(0).Name()), "現場溶接");
        EXPECT_EQ(dlg->m_nWeldChoice, 0);
        EXPECT_EQ(d.Item(P::kWeld).GetCheck(), 1);
        EXPECT_TRUE(enabled(P::kWeld));
        EXPECT_FALSE(enabled(P::kFree));
        EXPECT_FALSE(enabled(CCalcDialog::kDelete));
        EXPECT_FALSE(enabled(CCalcDialog::kName));

        d.Click(CCalcDialog::kAdd);
        EXPECT_EQ(ToUtf8(list.GetAt(1).Name()), "現場溶接");
        EXPECT_TRUE(enabled(P::kFree));
        EXPECT_TRUE(enabled(CCalcDialog::kDelete));
        d.Click(P::kFree);
        EXPECT_EQ(list.GetAt(1).Name(), "");
        EXPECT_TRUE(enabled(CCalcDialog::kName));
        d.Click(P::kWeld);
        EXPECT_EQ(ToUtf8(list.GetAt(1).Name()), "現場溶接");
        dlg->DestroyWindow();
    }
}

TEST(PipeDialogs, WithoutAFieldWeldNewPositionsHaveAFreeName) {
    HeadlessSession ui;
    StressDesign s;
    s.settings.m_bNamed = 1;
    CStressResultList previous;
    CCalcSPPDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
    ASSERT_TRUE(dlg.Create(nullptr));
    HeadlessDriver d(&dlg);
    // The fixture leaves m_nSiteWeld at 1, so the first position gets an empty name, weld choice 1
    // and no weld radio.
    d.Click(CCalcDialog::kAdd);
    EXPECT_EQ(s.settings.m_Positions.GetAt(0).Name(), "");
    EXPECT_EQ(dlg.m_nWeldChoice, 1);
    EXPECT_FALSE(d.Item(P::kWeld).IsWindowEnabled());
    EXPECT_TRUE(d.Item(CCalcDialog::kName).IsWindowEnabled());
    EXPECT_TRUE(d.Item(CCalcDialog::kDelete).IsWindowEnabled());
    dlg.DestroyWindow();
}

// Leaving an edit untouched keeps the stored value even where the display rounds it: 12.64 shows
// as 12.6, and 2.0004 is kept.
TEST(PipeDialogs, TabbingThroughAThicknessKeepsItsStoredValue) {
    HeadlessSession ui;
    StressDesign s;
    s.settings.m_bHalf = s.settings.m_bNamed = 1;
    s.settings.m_adHalf[0] = 12.64;
    s.AddPosition("A", 2.0004, 12.6);
    s.AddPosition("B", 1.0, 999.5);
    CStressResultList previous;
    CCalcSPPDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
    ASSERT_TRUE(dlg.Create(nullptr));
    HeadlessDriver d(&dlg);
    EXPECT_EQ(d.Item(P::kMmaxThickness).GetWindowText(), "12.0") << "the pile's own";
    EXPECT_EQ(d.Item(P::kHalfThickness).GetWindowText(), "12.6");
    EXPECT_EQ(d.Item(P::kPositionThickness).GetWindowText(), "12.6");
    // Focus passes through each edit with nothing typed, and the stored values must survive it.
    for (int id : {P::kHalfThickness, P::kPositionThickness, CCalcDialog::kDistance, CCalcDialog::kName})
        d.Focus(id);
    CheckPosition& a = s.settings.m_Positions.GetAt(0);
    EXPECT_EQ(+s.settings.m_adHalf[0], 12.64);
    EXPECT_EQ(+a.adSection[0], 12.6);
    EXPECT_EQ(+a.dDistance, 2.0004);

    // A typed value is taken; one outside 0.1..999.9 is refused and the focus returns.
    d.Focus(P::kPositionThickness);
    d.SetText(P::kPositionThickness, "13");
    d.Focus(CCalcDialog::kName);
    EXPECT_EQ(+a.adSection[0], 13.0);
    d.Focus(P::kPositionThickness);
    d.SetText(P::kPositionThickness, "1000");
    d.Focus(CCalcDialog::kName);
    EXPECT_EQ(+a.adSection[0], 13.0);
    EXPECT_EQ(CWnd::GetFocus(), &d.Item(P::kPositionThickness));

    // A thickness the edit accepts is shown, and showing it keeps it.
    d.ChooseItem(CCalcDialog::kPositions, 1);
    EXPECT_EQ(d.Item(P::kPositionThickness).GetWindowText(), "999.5");
    EXPECT_EQ(+s.settings.m_Positions.GetAt(1).adSection[0], 999.5);
    dlg.DestroyWindow();
}

// One restored pair: σmax 95.5 ≤ σca 140, σmin -20.25, τ 12 ≤ τa 80.
struct Allowables {
    StressDesign s;
    CStressResultList previous;
    // Declared after s and previous, so both are already built when the dialog takes their
    // addresses.
    CCalcSPPDialog dlg{nullptr, &s.settings, &previous, s.selection, &s.nsf};
    Allowables() {
        AddPair(previous, {"Mmax",
                           "常時",
                           1,
                           1,
                           0,
                           0.5,
                           {{11, 95.5}, {12, -20.25}, {13, 140.0}, {14, 140.0}, {17, 12.0}, {19, 80.0}}});
        dlg.m_bRestore = 1;
        EXPECT_TRUE(dlg.Create(nullptr));
    }
    ~Allowables() { dlg.DestroyWindow(); }
};

TEST(PipeDialogs, AllowablesTypedIntoTheGrid) {
    struct Case {
        long col;
        const char* typed;
        int slot;
        double stored;
        const char* shown;
        long colourCol; // the stress column the allowable judges
        COLORREF colour;
    };
    // Column 11 edits σca in slot 13, column 12 slot 14, and column 13 τa in slot 19. For example,
    // 150.5 keeps σmax 95.5 within its allowable, so column 14 stays blue.
    const Case cases[] = {
        {11, "150.5", 13, 150.5, "150.500", 14, 0xFF0000},
        {11, "10000", 13, 140.0, "140.000", 14, 0xFF0000}, // beyond 9999.999: the old value
        {12, "", 14, 0.0, "0.000", 15, 0x0000FF},          // emptied: 0, and σmin is out
        {11, "-5", 13, 5.0, "5.000", 14, 0x0000FF},        // the minus never reaches the cell
        {13, "1e", 19, 80.0, "80.000", 16, 0xFF0000},      // not a number: the old value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        HeadlessSession ui;
        Allowables t;
        HeadlessDriver d(&t.dlg);
        EXPECT_TRUE(d.EditCell(CCalcDialog::kGrid, kR0, c.col, c.typed));
        EXPECT_EQ(t.dlg.m_Results.GetAt(0).item.Slot(c.slot), c.stored);
        EXPECT_EQ(t.dlg.m_grid.GetTextMatrix(kR0, c.col), c.shown);
        EXPECT_EQ(t.dlg.m_grid.GetCell(CellProperty::ForeColor, kR0, c.colourCol),
                  static_cast<long>(c.colour));
        // Only record 0 changes; record 1 keeps its restored 140 or 80.
        EXPECT_EQ(t.dlg.m_Results.GetAt(1).item.Slot(c.slot), c.slot == 19 ? 80.0 : 140.0)
            << "the other record";
    }
}

TEST(PipeDialogs, OnlyTheAllowablesAndTheChecksAreEditableAndEnterMovesRight) {
    HeadlessSession ui;
    Allowables t;
    HeadlessDriver d(&t.dlg);
    // Columns 14 and 8 refuse edits. Enter after clicking column 11 on row kR0 + 2 moves to column
    // 12 of the same row.
    EXPECT_FALSE(d.EditCell(CCalcDialog::kGrid, kR0, 14, "1"));
    EXPECT_FALSE(d.EditCell(CCalcDialog::kGrid, kR0, 8, "1"));
    d.ClickCell(CCalcDialog::kGrid, kR0 + 2, 11);
    d.GridKey(CCalcDialog::kGrid, VK_RETURN);
    EXPECT_EQ(t.dlg.m_grid.GetRow(), kR0 + 2);
    EXPECT_EQ(t.dlg.m_grid.GetCol(), 12);
}

TEST(PipeDialogs, TheFieldWeldPositionRunsWithReducedAllowables) {
    HeadlessSession ui;
    StressDesign s;
    s.design->m_nSiteWeld = 2;
    // With Mmax off only named positions run: two of them with 18 results each give 36, and the
    // third, without a thickness, is skipped.
    s.settings.m_bMmax = 0;
    s.settings.m_bNamed = 1;
    s.AddPosition("継手", 3.0, 10.0);
    s.AddPosition("現場溶接", 2.0, 12.0);
    s.AddPosition("未入力", 4.0, kNotEntered); // skipped
    CStressResultList previous;
    CCalcSPPDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
    ASSERT_TRUE(dlg.Create(nullptr));
    HeadlessDriver(&dlg).Click(CCalcDialog::kCalculate);
    // The ASSERT stops the test before GetAt(18) could read past a short list.
    ASSERT_EQ(dlg.m_Results.GetSize(), 36);
    // The weld position comes first in the results, although it was added second.
    const StressResult& weld = dlg.m_Results.GetAt(0);
    const StressResult& joint = dlg.m_Results.GetAt(18);
    EXPECT_EQ(ToUtf8(std::string_view(weld.szPosition)), "現場溶接");
    EXPECT_EQ(+weld.item.dDistance, 2.0);
    // The fixture's weld rate 90 scales σca to 0.9 × 140 = 126, while the joint keeps 140.
    EXPECT_DOUBLE_EQ(weld.item.Slot(13), 0.9 * 140.0);
    EXPECT_EQ(ToUtf8(std::string_view(joint.szPosition)), "継手");
    EXPECT_DOUBLE_EQ(joint.item.Slot(13), 140.0);
    dlg.DestroyWindow();
}

TEST(HSteelDialog, EveryZoneRunsOnThePilesOwnSection) {
    HeadlessSession ui;
    StressDesign s(kPileHSteel);
    // All four zones are on, giving 4 × 18 results, and the named zone comes fourth with zone 4.
    s.settings.m_bMmax = s.settings.m_bHalf = s.settings.m_bSmax = s.settings.m_bNamed = 1;
    // Its thickness is not entered, yet it runs, since every zone takes the pile's own section.
    s.AddPosition("現場溶接", 2.0, kNotEntered);
    CStressResultList previous;
    CCalcHSPCDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
    ASSERT_TRUE(dlg.Create(nullptr));
    HeadlessDriver d(&dlg);
    d.Click(CCalcDialog::kCalculate);
    // On failure the dialog's last message is printed.
    ASSERT_EQ(dlg.m_Results.GetSize(), 4 * 18) << ui.services.LastMessage();
    const StressResult& named = dlg.m_Results.GetAt(3 * 18);
    EXPECT_EQ(+named.item.dZone, 4.0);
    EXPECT_DOUBLE_EQ(named.item.Slot(13), 140.0) << "no field-weld reduction for H-steel";
    // The H-steel grid refuses allowable edits, so slot 13 keeps 140.
    EXPECT_FALSE(d.EditCell(CCalcDialog::kGrid, kR0, 11, "100"));
    EXPECT_EQ(dlg.m_Results.GetAt(0).item.Slot(13), 140.0);
    d.ClickCell(CCalcDialog::kGrid, kR0, 1);
    EXPECT_EQ(dlg.m_grid.GetCell(CellProperty::Checked, kR0, 1), 2) << "the 表示 box still toggles";
    dlg.DestroyWindow();
}

} // namespace
} // namespace zeko
