// Page 地盤反力係数 in a plain property sheet, driven headless through its grid: the layers of
// each pile group kept while the pile number changes, E0 from N, μ from the spacings and typed
// over, the grid without the group effect, add, delete and adjust of layers, the depth check of
// a typed thickness, the two page modes, and counts from a damaged file kept inside the tables.
#include "input/stability/ia_hanryoku.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input/stability/ia_kuicst.hpp"
#include "platform/headless.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

// Control id of the layer grid; every EditCell, ClickCell and GridKey call in this file passes it.
constexpr int kGrid = 1044;

// A second page with a single edit, so that SelectPage(1) leaves the page under test and
// SelectPage(0) brings it back. The function-local static keeps the template alive longer than any
// sheet that uses it.
const DialogTemplate& OtherTemplate() {
    static const DialogTemplate t{
        2999, "他", {0, 0, 100, 40}, "ＭＳ Ｐゴシック", 9, {dlg::Edit(1999, {5, 5, 40, 12})}};
    return t;
}

// The whole text the page shows in a message box when the layer thicknesses do not add up to the
// pile length; LastMessage is compared against it in full.
const char* const kDepthMessage =
    "層厚の合計が杭長と合致していません。地層を見直してください。\n（層厚調整ボタンで層厚を杭長に自動計算することができます。）";

class HanryokuTest : public ::testing::Test {
  protected:
    // The default mode -1 is the stability-input mode; see HanryokuModes. Every fixture test
    // starts with D 1.0 m and L 10.0 m, group 0 also at 10.0 m, the group effect off and
    // liquefaction not excluded. Layers that sum to 10 m therefore fit, the μ columns start closed
    // and the DE column starts open.
    explicit HanryokuTest(int mode = -1) : rec(CDesignRecord::Create()), page(mode) {
        ResetDesignRecord(rec.get());
        rec->m_nPileKind = 4;
        rec->m_dDiameter = 1.0;
        rec->m_dLength = 10.0;
        rec->m_aGroupLength[0] = 10.0;
        rec->m_nGroupEffect = 0;
        rec->m_nNoLiquefaction = 0;
    }
    // The window is destroyed only if Open got as far as Create; a test that stops at an earlier
    // ASSERT leaves it uncreated.
    ~HanryokuTest() override {
        if (sheet.IsCreated())
            sheet.DestroyWindow();
    }

    // Working layers (single-length design) and group 0's entry: thickness, N, E0 5000, DE 1.
    void SetLayers(const std::vector<double>& thickness) {
        // The count goes into both the working count and group 0's entry, so the page sees the
        // same number whichever table it reads.
        rec->m_nLayers = static_cast<int16_t>(thickness.size());
        rec->m_aPileLayers[0].nLayers = rec->m_nLayers;
        for (std::size_t i = 0; i < thickness.size(); ++i) {
            rec->m_aLayers[i].dThickness = thickness[i];
            rec->m_aLayers[i].dE0 = 5000.0;
            rec->m_aLayers[i].dDE = 1.0;
            rec->m_aPileLayers[0].dThickness[i] = thickness[i];
            // N of layer i is i + 1, so rows can be told apart after a delete. For example,
            // removing layer 2 of three leaves N 3 in the second row.
            rec->m_aPileLayers[0].dN[i] = static_cast<double>(i + 1);
        }
    }
    // The page must hold the record before Create, because creating the sheet activates page 0 and
    // the page reads the record at that moment. The driver is pointed at the sheet only
    // afterwards.
    void Open() {
        page.m_pRec = rec.get();
        sheet.AddPage(&page);
        sheet.AddPage(&other);
        ASSERT_TRUE(sheet.Create());
        ui.driver.SetWindow(&sheet);
    }
    // Runs the page's leave step and then its activation again, the same way a user switching tabs
    // does.
    void Reactivate() {
        ASSERT_TRUE(ui.driver.SelectPage(1));
        ASSERT_TRUE(ui.driver.SelectPage(0));
    }
    // Row 0 holds the headers and layer i sits in row i + 2, so layer 0 is row 2.
    std::string Cell(long row, long col) { return page.m_grid.GetTextMatrix(row, col); }
    long Back(long row, long col) { return page.m_grid.GetCell(CellProperty::BackColor, row, col); }
    std::string Text(int id) { return page.GetDlgItem(id)->GetWindowText(); }

    // Declared first, the session is built before the record, the pages and the sheet, and
    // destroyed after them.
    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
    CIAHanryoku page;
    CPropertyPage other{OtherTemplate()};
    CPropertySheet sheet{"安定計算入力"};
};

// Group g has g + 1 layers, each (10 + g) / (g + 1) m thick, so every group's layers sum exactly
// to its own length. Group 2, for example, has three 4.0 m layers making 12.0 m. N of layer j in
// group g is 10g + j, so group 2's third layer shows 22, and E0 is 1000(g + 1).
TEST_F(HanryokuTest, FourPileGroupsKeepTheirOwnLayers) {
    rec->m_nLengthMode = 1;
    rec->m_nSlopeDir = 0;
    rec->m_nGroupRowsAxis = 4;
    rec->m_nRowsAxis = 4;
    for (int g = 0; g < 4; ++g) {
        rec->m_aGroupLength[g] = 10.0 + g;
        PileLayerEntry& e = rec->m_aPileLayers[g];
        e.nLayers = static_cast<int16_t>(g + 1);
        for (int j = 0; j <= g; ++j) {
            e.dThickness[j] = (10.0 + g) / (g + 1);
            e.dN[j] = 10.0 * g + j;
            e.dE0[j] = 1000.0 * (g + 1);
            e.dSeismicFactor[j] = 1.0;
        }
    }
    Open();
    auto& box = ui.driver.ItemAs<CComboBox>(1294);
    ASSERT_EQ(box.GetCount(), 4);
    EXPECT_TRUE(box.IsWindowEnabled());
    EXPECT_EQ(Text(1041), "1");
    EXPECT_EQ(Text(1033), "10.000");

    // Choosing index 2 sets m_nCurGroup, and the layer count, length and grid all switch to group
    // 2.
    ASSERT_TRUE(ui.driver.ChooseItem(1294, 2));
    EXPECT_EQ(+rec->m_nCurGroup, 2);
    EXPECT_EQ(Text(1041), "3");
    EXPECT_EQ(Text(1033), "12.000");
    EXPECT_EQ(Cell(4, 3), "22.000");
    // Row 5 would hold a fourth layer, which group 2 does not have.
    EXPECT_EQ(Back(5, 2), static_cast<long>(CKuiGrid::kGrey)) << "below group 2's layers";
    // Row 3, column 3 is N of group 2's second layer. No message is raised, because the depth
    // check still finds 12 m in a 12 m group.
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 3, 3, "7"));
    EXPECT_TRUE(ui.services.Messages().empty()) << "every group fits its length";

    // Going to group 0 and back to group 2 proves that the typed 7 was stored in group 2's entry
    // and not only in the grid.
    ASSERT_TRUE(ui.driver.ChooseItem(1294, 0));
    EXPECT_EQ(Text(1041), "1");
    EXPECT_EQ(Cell(2, 4), "1000.000");
    ASSERT_TRUE(ui.driver.ChooseItem(1294, 2));
    EXPECT_EQ(Cell(3, 3), "7.000");
    EXPECT_EQ(+rec->m_aPileLayers[2].dN[1], 7.0);
    EXPECT_EQ(+rec->m_aPileLayers[0].nLayers, 1);
    EXPECT_EQ(+rec->m_aPileLayers[2].nLayers, 3);
    EXPECT_EQ(+rec->m_aPileLayers[0].dE0[0], 1000.0) << "the other groups' layers are untouched";
}

TEST_F(HanryokuTest, SingleLengthDesignShowsPileNumberOneDisabled) {
    SetLayers({10.0});
    Open();
    auto& box = ui.driver.ItemAs<CComboBox>(1294);
    EXPECT_EQ(box.GetCount(), 1);
    EXPECT_EQ(box.GetLBText(0), "1");
    EXPECT_FALSE(box.IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(1011)->IsWindowEnabled());
}

// For each case, N 10 is typed into layer 0. Method 4 derives E0 as 2800 N in SI units and 28 N
// otherwise, giving 28000 and 280. Method 1 leaves the preset 5000 untouched.
TEST(HanryokuE0, NValueGivesE0ByTheMethodAndUnits) {
    struct Case {
        int si;
        int method;
        double e0;
        const char* cell;
    };
    const Case cases[] = {
        {1, 4, 28000.0, "28000.000"}, // 2800 N kN/m²
        {0, 4, 280.0, "280.000"},     // 28 N kgf/cm²
        {1, 1, 5000.0, "5000.000"},   // another method keeps E0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        HeadlessSession ui;
        auto rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        rec->m_nUnitSI = c.si;
        rec->m_nE0Method = static_cast<int16_t>(c.method);
        rec->m_dDiameter = 1.0;
        rec->m_dLength = 10.0;
        rec->m_nLayers = 1;
        rec->m_aLayers[0].dThickness = 10.0;
        rec->m_aLayers[0].dE0 = 5000.0;
        rec->m_aLayers[0].dDE = 1.0;
        CIAHanryoku page;
        page.m_pRec = rec.get();
        CPropertySheet sheet("安定計算入力");
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        ui.driver.SetWindow(&sheet);
        EXPECT_EQ(page.m_grid.GetTextMatrix(0, 4),
                  c.si ? "変形係数 Ｅ0\n(kN/㎡)" : "変形係数 Ｅ0\n(kgf/cm2)");
        // The method radios start at 1059 for method 1, so method m has the id 1059 + m − 1.
        EXPECT_TRUE(page.IsDlgButtonChecked(1059 + c.method - 1));
        ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 3, "10"));
        EXPECT_EQ(+rec->m_aPileLayers[0].dN[0], 10.0);
        EXPECT_EQ(+rec->m_aLayers[0].dE0, c.e0);
        EXPECT_EQ(page.m_grid.GetTextMatrix(2, 4), c.cell);
        // Each case destroys its own window before the page, record and session declared in the
        // loop body go out of scope.
        sheet.DestroyWindow();
    }
}

// With D 1.0 m, an axis spacing of 2.0 m gives μ 0.9 on every row, and a perpendicular spacing of
// 3.0 m gives 1.0.
TEST_F(HanryokuTest, MuFollowsTheSpacingUntilTypedOver) {
    rec->m_nGroupEffect = 1;
    rec->m_nPier = 1;
    rec->m_dMuSpacingAxis = 2.0;
    rec->m_dMuSpacingPerp = 3.0;
    SetLayers({3.0, 4.0, 3.0});
    Open();
    EXPECT_EQ(Text(1123), "2.000");
    for (long row = 2; row < 5; ++row) {
        EXPECT_EQ(Cell(row, 5), "0.900");
        EXPECT_EQ(Cell(row, 6), "1.000") << "3.0 m is at least 2.5 D";
    }
    EXPECT_EQ(+rec->m_aPileLayers[0].dMuAxis[1], 0.9);

    // A typed μ replaces the computed value for that row only.
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 3, 5, "0.8"));
    EXPECT_EQ(+rec->m_aPileLayers[0].dMuAxis[1], 0.8);
    EXPECT_EQ(Cell(3, 5), "0.800");
    // An emptied cell stores the computed μ but leaves the cell blank, as the next assertions
    // show.
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 4, 5, ""));
    EXPECT_DOUBLE_EQ(+rec->m_aPileLayers[0].dMuAxis[2], 0.9) << "an emptied cell takes μ of the spacing";
    EXPECT_EQ(Cell(4, 5), "");

    // Activation recomputes every row from the spacing, so the 0.8 typed earlier is lost.
    Reactivate();
    EXPECT_EQ(Cell(3, 5), "0.900") << "showing the page recomputes μ";
    EXPECT_EQ(+rec->m_aPileLayers[0].dMuAxis[1], 0.9);
}

// An emptied spacing edit stores 0.0 and shows 0.000 straight away, and a zero spacing gives μ
// 1.0.
TEST_F(HanryokuTest, EmptiedSpacingGivesMuOneAndStaysZero) {
    rec->m_nGroupEffect = 1;
    rec->m_dMuSpacingAxis = 2.0;
    SetLayers({10.0});
    Open();
    ASSERT_TRUE(ui.driver.Focus(1123));
    ui.driver.SetText(1123, "");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dMuSpacingAxis, 0.0);
    EXPECT_EQ(Text(1123), "0.000");
    EXPECT_EQ(+rec->m_aPileLayers[0].dMuAxis[0], 1.0);
    EXPECT_EQ(Cell(2, 5), "1.000");
    Reactivate();
    EXPECT_EQ(Text(1123), "") << "0.0 lies outside 0.1 to 99";
    EXPECT_EQ(+rec->m_dMuSpacingAxis, 0.0) << "showing never changes what is stored";
}

// The μ values are preset to 0.7 so the test can see them replaced with 1.0 when the page is left.
TEST_F(HanryokuTest, WithoutGroupEffectTheMuColumnsAreClosed) {
    SetLayers({3.0, 4.0, 3.0});
    for (int j = 0; j < 3; ++j)
        rec->m_aPileLayers[0].dMuAxis[j] = rec->m_aPileLayers[0].dMuPerp[j] = 0.7;
    Open();
    EXPECT_FALSE(page.GetDlgItem(1123)->IsWindowEnabled());
    EXPECT_EQ(Cell(2, 5), "");
    EXPECT_EQ(Back(2, 5), static_cast<long>(CKuiGrid::kGrey));
    EXPECT_EQ(Back(2, 6), static_cast<long>(CKuiGrid::kGrey));
    EXPECT_FALSE(ui.driver.ClickCell(kGrid, 2, 5)) << "the cursor cannot enter column 5";

    // Enter in column 4 skips the closed μ columns 5 and 6 and lands on 7.
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 2, 4));
    ASSERT_TRUE(ui.driver.GridKey(kGrid, VK_RETURN));
    EXPECT_EQ(page.m_grid.GetCol(), 7) << "Enter in column 4 jumps over μ";

    // Leaving the page writes 1.0 into both μ of every used layer. It also sets kAnteiHanryoku,
    // because 3 + 4 + 3 m fits the 10 m pile.
    ASSERT_TRUE(ui.driver.SelectPage(1));
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(+rec->m_aPileLayers[0].dMuAxis[j], 1.0);
        EXPECT_EQ(+rec->m_aPileLayers[0].dMuPerp[j], 1.0);
    }
    EXPECT_TRUE(rec->m_nAnteiStatus & kAnteiHanryoku);
}

// An abutment (m_nPier 0) disables 1124 and greys column 6. Unliquefied ground greys the DE column
// 7 but leaves its 1.000 in place.
TEST_F(HanryokuTest, ColumnsOfAbutmentAndUnliquefiedGround) {
    rec->m_nGroupEffect = 1;
    rec->m_nPier = 0; // abutment
    rec->m_nNoLiquefaction = 1;
    rec->m_dMuSpacingAxis = 2.0;
    SetLayers({10.0});
    Open();
    EXPECT_FALSE(page.GetDlgItem(1124)->IsWindowEnabled());
    EXPECT_EQ(Back(2, 6), static_cast<long>(CKuiGrid::kGrey));
    EXPECT_EQ(Back(2, 7), static_cast<long>(CKuiGrid::kGrey));
    EXPECT_EQ(Cell(2, 7), "1.000") << "DE keeps its value";
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 2, 7));
    // Clicking a grey cell is allowed, but EditCell then fails and DE stays 1.0.
    EXPECT_FALSE(ui.driver.EditCell(kGrid, 2, 7, "0.5")) << "a grey cell is not edited";
    EXPECT_EQ(+rec->m_aLayers[0].dDE, 1.0);
}

// Button 1029 fits the layers to the 10 m pile. {3, 4, 5}: 3 + 4 = 7 m, so the last layer becomes
// 3. {3, 9, 2}: 3 + 9 passes 10, so the second layer is cut to 7 and the third is dropped. {3, 4}:
// the last layer grows to 7.
TEST(HanryokuAdjust, ThicknessesAreFittedToTheEmbeddedLength) {
    struct Case {
        std::vector<double> before;
        std::vector<double> after;
    };
    const Case cases[] = {
        {{3, 4, 5}, {3, 4, 3}}, // the last layer is shortened
        {{3, 9, 2}, {3, 7}},    // layers below the embedded length are dropped
        {{3, 4}, {3, 7}},       // the last layer is lengthened
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after.size());
        HeadlessSession ui;
        auto rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        rec->m_dLength = 10.0;
        rec->m_nLayers = static_cast<int16_t>(c.before.size());
        for (std::size_t i = 0; i < c.before.size(); ++i)
            rec->m_aLayers[i].dThickness = c.before[i];
        // None of the starting sets sums to 10 m (12, 14 and 7 m), so activation raises the depth
        // message and IDOK is queued to answer it.
        ui.services.AnswerNext(IDOK); // the layers do not fit when shown
        CIAHanryoku page;
        page.m_pRec = rec.get();
        CPropertySheet sheet("安定計算入力");
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        ui.driver.SetWindow(&sheet);
        ASSERT_TRUE(ui.driver.Click(1029));
        ASSERT_EQ(+rec->m_nLayers, static_cast<int>(c.after.size()));
        EXPECT_EQ(page.GetDlgItemText(1041), std::to_string(c.after.size()));
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_DOUBLE_EQ(+rec->m_aLayers[i].dThickness, c.after[i]);
        // Row 2 + count is the first row below the remaining layers, and it turns grey.
        EXPECT_EQ(page.m_grid.GetCell(CellProperty::BackColor, 2 + static_cast<long>(c.after.size()), 2),
                  static_cast<long>(CKuiGrid::kGrey));
        EXPECT_TRUE(page.IsModified());
        sheet.DestroyWindow();
    }
}

// Layers 3, 4 and 3 sum to 10 m, and row 4, column 2 is the third thickness. A typed 3.002 makes
// 10.002 m, beyond the 0.001 m tolerance, so the thickness is cleared to not entered and the cell
// is left empty. A typed 2 gives 9 m, which is accepted with a status note.
TEST(HanryokuDepth, TypedThicknessIsCheckedAgainstTheEmbeddedLength) {
    struct Case {
        const char* typed;
        bool taken;
        const char* status;
    };
    const Case cases[] = {
        {"3.002", false, "地層の下端が杭の根入れ長を上回ります"}, // 10.002 m
        {"3.0009", true, ""},                                     // 10.0009 m is within 0.001 m
        {"2", true, "地層の下端が杭の根入れ長を下回ります"},      // shorter is kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        HeadlessSession ui;
        auto rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        rec->m_dLength = 10.0;
        rec->m_nLayers = 3;
        const double t[] = {3.0, 4.0, 3.0};
        for (int i = 0; i < 3; ++i)
            rec->m_aLayers[i].dThickness = t[i];
        CIAHanryoku page;
        page.m_pRec = rec.get();
        CPropertySheet sheet("安定計算入力");
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        ui.driver.SetWindow(&sheet);
        ASSERT_TRUE(ui.driver.EditCell(kGrid, 4, 2, c.typed));
        EXPECT_EQ(IsEntered(rec->m_aLayers[2].dThickness), c.taken);
        EXPECT_EQ(page.m_grid.GetTextMatrix(4, 2).empty(), !c.taken);
        EXPECT_EQ(ui.services.GetStatusText(), c.status);
        sheet.DestroyWindow();
    }
}

// 3 + 4 = 7 m falls short of 10 m. The page can still be left, but kAnteiHanryoku stays clear.
TEST_F(HanryokuTest, LayersDoNotFitWhenShown) {
    SetLayers({3.0, 4.0});
    Open();
    EXPECT_EQ(ui.services.LastMessage(), kDepthMessage);
    EXPECT_EQ(ui.services.GetStatusText(), "地層の下端が杭の根入れ長を下回ります");
    ASSERT_TRUE(ui.driver.SelectPage(1)) << "the page is left all the same";
    EXPECT_FALSE(rec->m_nAnteiStatus & kAnteiHanryoku);
}

// μ is preset to 0.5, 0.6 and 0.7 so that the third layer's 0.7 can be followed as it moves up.
TEST_F(HanryokuTest, DeletingLayerTwoMovesTheLayersBelowUp) {
    SetLayers({3.0, 4.0, 3.0});
    for (int j = 0; j < 3; ++j)
        rec->m_aPileLayers[0].dMuAxis[j] = 0.5 + 0.1 * j;
    Open();
    // Without a whole row selected nothing is deleted.
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 3, 3));
    const int beeps = ui.services.Beeps();
    ASSERT_TRUE(ui.driver.Click(1193));
    EXPECT_EQ(ui.services.Beeps(), beeps + 1);
    EXPECT_EQ(+rec->m_nLayers, 3);

    // Clicking column 0 selects the whole row 3, which is layer 1. After the delete, layer 2's
    // thickness 3, N 3 and μ 0.7 move up to index 1, and index 2 becomes not entered.
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 3, 0));
    ASSERT_TRUE(ui.driver.Click(1193));
    ASSERT_EQ(+rec->m_nLayers, 2);
    EXPECT_EQ(Text(1041), "2");
    EXPECT_EQ(+rec->m_aLayers[1].dThickness, 3.0);
    EXPECT_EQ(+rec->m_aPileLayers[0].dN[1], 3.0);
    EXPECT_DOUBLE_EQ(+rec->m_aPileLayers[0].dMuAxis[1], 0.7);
    EXPECT_FALSE(IsEntered(rec->m_aLayers[2].dThickness));
    EXPECT_EQ(Cell(3, 3), "3.000");
    EXPECT_EQ(Cell(4, 2), "");
    EXPECT_EQ(Back(4, 2), static_cast<long>(CKuiGrid::kGrey));
    EXPECT_TRUE(page.IsModified());
}

// The new layer's thickness starts not entered and its DE starts at 1.0, and its row is open for
// input.
TEST_F(HanryokuTest, AddingALayerStopsAtThirty) {
    SetLayers({10.0});
    Open();
    ASSERT_TRUE(ui.driver.Click(1191));
    ASSERT_EQ(+rec->m_nLayers, 2);
    EXPECT_FALSE(IsEntered(rec->m_aLayers[1].dThickness));
    EXPECT_EQ(+rec->m_aLayers[1].dDE, 1.0);
    EXPECT_EQ(Cell(3, 7), "1.000");
    EXPECT_NE(Back(3, 2), static_cast<long>(CKuiGrid::kGrey));

    // The count is forced to 30 directly; adding then leaves it at 30.
    rec->m_nLayers = 30;
    ASSERT_TRUE(ui.driver.Click(1191));
    EXPECT_EQ(+rec->m_nLayers, 30);
}

TEST_F(HanryokuTest, CellsTakeDigitsOnly) {
    SetLayers({10.0});
    Open();
    // Characters other than digits are dropped, so "-1x2" becomes 12.
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 3, "-1x2"));
    EXPECT_EQ(+rec->m_aPileLayers[0].dN[0], 12.0) << "the minus and the letter are dropped";
    // 150 is outside the range, so N keeps 12 and the cell shows 12.000 again.
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 3, "150"));
    EXPECT_EQ(+rec->m_aPileLayers[0].dN[0], 12.0) << "outside 0 to 99.999";
    EXPECT_EQ(Cell(2, 3), "12.000");
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 3, ""));
    EXPECT_FALSE(IsEntered(rec->m_aPileLayers[0].dN[0]));
}

// The pile is raked 10° in the axis direction, so the embedded length is 10 cos 10° = 9.848 m.
// Mode -1 always shows 9.848 with note 2828. Mode 0 shows 10.000 unless m_nAnteiDone is 1, and in
// both cases shows note 2825. Control 1319 stays hidden throughout.
TEST(HanryokuModes, NoteRakedCorrectionAndHelpFollowTheSheet) {
    struct Case {
        int mode;
        int anteiDone;
        const char* embedded;
        int note;
        HelpTopicId help;
    };
    const Case cases[] = {
        {-1, 0, "9.848", 2828, HelpTopicId::StabilitySubgrade},
        {0, 0, "10.000", 2825, HelpTopicId::SectionSubgrade},
        {0, 1, "9.848", 2825, HelpTopicId::SectionSubgrade},
    };
    for (const Case& c : cases) {
        // Gives each case a distinct trace key: -10, 0 and 1.
        SCOPED_TRACE(c.mode * 10 + c.anteiDone);
        HeadlessSession ui;
        auto rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        rec->m_dLength = 10.0;
        rec->m_nRaked = 1;
        rec->m_aAngle2Axis[0] = 10.0;
        rec->m_nAnteiDone = static_cast<int16_t>(c.anteiDone);
        ui.services.AnswerNext(IDOK);
        CIAHanryoku page(c.mode);
        page.m_pRec = rec.get();
        CPropertySheet sheet("断面計算入力");
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        EXPECT_EQ(page.GetDlgItemText(1033), c.embedded);
        for (int id : {1319, 2825, 2828})
            EXPECT_EQ(page.GetDlgItem(id)->IsShown(), id == c.note) << id;
        EXPECT_EQ(page.HelpTopic(), c.help);
        sheet.DestroyWindow();
    }
}

// The record holds 99 group rows, current group 45 and 77 layers in each of 30 groups. The page
// limits the groups and layers to 30 and resets the group to 0. Adjust and leave then run without
// a single out-of-range grid access.
TEST_F(HanryokuTest, CountsFromADamagedFileStayInsideTheTables) {
    rec->m_nLengthMode = 1;
    rec->m_nGroupRowsAxis = 99;
    rec->m_nRowsAxis = 99;
    rec->m_nCurGroup = 45;
    rec->m_nGroupEffect = 1;
    rec->m_dMuSpacingAxis = 2.0;
    for (int g = 0; g < 30; ++g)
        rec->m_aPileLayers[g].nLayers = 77;
    // The 77 layers carry no thicknesses, so activation raises the depth message and IDOK answers
    // it.
    ui.services.AnswerNext(IDOK);
    Open();
    EXPECT_EQ(+rec->m_nCurGroup, 0);
    EXPECT_EQ(ui.driver.ItemAs<CComboBox>(1294).GetCount(), 30);
    EXPECT_EQ(+rec->m_nLayers, 30);
    EXPECT_EQ(Text(1041), "30");
    ASSERT_TRUE(ui.driver.Click(1029));
    ASSERT_TRUE(ui.driver.SelectPage(1));
    EXPECT_EQ(page.m_grid.OutOfRangeAccesses(), 0);
}

// L 12 and D 1.2 are typed on the constants page, and then the strata page is shown. The layers' 5
// + 7 m fit the new length. A spacing of 2.4 m is 2 D at D 1.2, the same ratio that gave μ 0.9 in
// the μ test.
TEST(HanryokuWithConstants, LengthAndDiameterTypedOnTheConstantsPageShowNextTime) {
    HeadlessSession ui;
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    rec->m_nPileKind = 4;
    rec->m_nMethod = 3;
    rec->m_dDiameter = 1.0;
    rec->m_aGroupLength[0] = 10.0;
    rec->m_nGroupEffect = 1;
    rec->m_dMuSpacingAxis = 2.4;
    rec->m_nLayers = 2;
    rec->m_aLayers[0].dThickness = 5.0;
    rec->m_aLayers[1].dThickness = 7.0;
    CIAKuicst constants;
    CIAHanryoku strata;
    constants.m_pRec = rec.get();
    strata.m_pRec = rec.get();
    CPropertySheet sheet("安定計算入力");
    sheet.AddPage(&constants);
    sheet.AddPage(&strata);
    ASSERT_TRUE(sheet.Create());
    ui.driver.SetWindow(&sheet);
    // Each entry focuses the edit, sets its text and tabs out, so the constants page stores it as
    // it would for a person typing.
    auto enter = [&](int id, const char* text) {
        ASSERT_TRUE(ui.driver.Focus(id));
        ui.driver.SetText(id, text);
        ui.driver.Tab();
    };
    enter(1033, "12");
    enter(1031, "1.2");
    ASSERT_TRUE(ui.driver.SelectPage(1));
    EXPECT_TRUE(ui.services.Messages().empty()) << "5 + 7 m fit the new length";
    EXPECT_EQ(strata.GetDlgItemText(1033), "12.000");
    EXPECT_EQ(strata.m_grid.GetTextMatrix(2, 5), "0.900") << "2.4 m at D 1.2 m";
    sheet.DestroyWindow();
}

} // namespace
} // namespace zeko
