// The result dialog on a 3 × 3 vertical-pile design: the cells of the result list against the
// hand values P = V/n ± M·x/Σx² (hinged heads) with their formats, marks and colours; the head
// condition of a 固定ヒンジ design; the ticks between the two liquefaction runs of a seismic case;
// and the per-pile list of a different-length design.
#include "calc/stability/tests/antei_fixture.hpp"

#include "input/framework/edit_helpers.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace zeko;
using namespace zeko::test;

namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kGrey = 0xC0C0C0;
constexpr double kSumX2 = 37.5; // 3 piles in each of the rows at ±2.5 m

// P of the outer row of 9 piles: V/n + |M|·x/Σx².
double HandMax(double V, double M) {
    return V / 9.0 + std::fabs(M) * 2.5 / kSumX2;
}
double HandMin(double V, double M) {
    return V / 9.0 - std::fabs(M) * 2.5 / kSumX2;
}

// A normal case (pull-out beyond its allowable), a case without loads and a seismic case.
struct ResultDesign : AnteiDesign {
    explicit ResultDesign(int headFix) {
        rec->m_nHeadFix = static_cast<int16_t>(headFix);
        Case(1, 1, 9000.0, 900.0, 27000.0, 1, "常　時");
        Case(1, 9, 0.0, 0.0, 0.0, 1, "その他");
        Case(2, 2, 8000.0, 1800.0, -4000.0, 2, "LV1地震時");
    }
};

struct OpenDialog {
    HeadlessSession session;
    std::unique_ptr<CAntei> antei;
    CKuiGrid& grid() { return antei->m_gridResult; }
    std::string Cell(long row, long col) { return grid().GetTextMatrix(row, col); }
    COLORREF Fore(long row, long col) {
        return static_cast<COLORREF>(grid().GetCell(CellProperty::ForeColor, row, col));
    }
    COLORREF Back(long row, long col) {
        return static_cast<COLORREF>(grid().GetCell(CellProperty::BackColor, row, col));
    }

    explicit OpenDialog(CDesignRecord* r) {
        antei = RunAntei(r);
        if (antei == nullptr)
            return;
        antei->Create(nullptr);
        session.driver.SetWindow(antei.get());
    }
};

double CellNumber(const std::string& text) {
    double v = 0.0;
    ParseDouble(text.substr(0, text.find_first_of("<>")), &v);
    return v;
}

TEST(AnteiDialog, ResultListCellsAgainstHandValues) {
    ResultDesign d(2);
    OpenDialog o(d.get());
    ASSERT_NE(o.antei, nullptr) << o.session.services.LastMessage();
    CKuiCalc& e = o.antei->m_KuiCalc;
    // The push-in allowable of the normal case equals its largest reaction; the seismic one's
    // lies just below its largest reaction.
    d->m_adGroupPushIn[0] = e.m_dMaxPN[0];
    d->m_adGroupPushInL1[0] = e.m_dMaxPN[2] - 0.001;
    o.antei->EvaluateResults(0);
    o.antei->FillResultGrids();

    EXPECT_EQ(o.Cell(1, 0), " 1");
    EXPECT_EQ(o.Cell(1, 1), "橋軸");
    EXPECT_EQ(o.Cell(1, 2), "常　時");
    EXPECT_EQ(o.Cell(1, 3), "無");
    EXPECT_EQ(o.Cell(1, 4), "無");
    EXPECT_EQ(o.Cell(3, 1), "直角");
    EXPECT_EQ(o.Cell(3, 2), "LV1地震時");

    // Push-in: equal to the allowable is "<" in blue, just above it ">" in red.
    EXPECT_EQ(o.Cell(1, 6), Format("%7.1f<%7.2f", HandMax(9000, 27000), e.m_dMaxPN[0]));
    EXPECT_EQ(o.Fore(1, 6), kBlue);
    EXPECT_EQ(o.Cell(3, 6), Format("%7.1f>%7.2f", HandMax(8000, -4000), e.m_dMaxPN[2] - 0.001));
    EXPECT_EQ(o.Fore(3, 6), kRed);
    // Pull-out: -800 below -500 fails ("<", red); a positive smallest reaction passes.
    EXPECT_EQ(o.Cell(1, 7), Format("%6.1f<%6.1f", HandMin(9000, 27000), -500.0));
    EXPECT_EQ(o.Fore(1, 7), kRed);
    EXPECT_EQ(o.Cell(3, 7), Format("%6.1f>%6.1f", HandMin(8000, -4000), -800.0));
    EXPECT_EQ(o.Fore(3, 7), kBlue);
    // A smallest reaction of exactly 0.
    EXPECT_EQ(o.Cell(2, 7), "-----");
    EXPECT_EQ(o.Fore(2, 7), kBlue);

    // Displacement at the ground of hinged heads: H/(n·KH) with the springs of a semi-infinite pile.
    const double dx0 = 1000.0 * 900.0 / (9.0 * SemiInfiniteSprings(HandBeta(0)).KH);
    const double dx2 = 1000.0 * 1800.0 / (9.0 * SemiInfiniteSprings(HandBeta(2)).KH);
    EXPECT_NEAR(CellNumber(o.Cell(1, 5)), dx0, 0.006);
    EXPECT_EQ(o.Cell(1, 5).substr(6), "<15");
    EXPECT_NEAR(CellNumber(o.Cell(3, 5)), dx2, 0.006);
    EXPECT_EQ(o.Cell(3, 5).substr(6), "<20") << "the seismic allowable";
    EXPECT_EQ(o.Fore(1, 5), kBlue);
    // Hinged heads carry no head moment; the body moment of a free head under H/n.
    EXPECT_EQ(o.Cell(1, 8), "     0.00");
    EXPECT_NEAR(std::fabs(CellNumber(o.Cell(1, 9))), FreeHeadMaxMoment(100.0, HandBeta(0)), 0.02);

    // No ticks without both liquefaction runs; rows past the cases are grey.
    EXPECT_TRUE(o.grid().GetColHidden(10));
    EXPECT_EQ(o.Back(4, 1), kGrey);
    EXPECT_EQ(o.Back(100, 12), kGrey);
    EXPECT_EQ(o.Cell(4, 6), "");
    EXPECT_EQ(o.grid().GetRow(), -1) << "no current cell after a fill";

    // The pile-head displacement instead: the value only, still coloured by its check.
    o.antei->OnDispMode();
    EXPECT_EQ(o.Cell(0, 5), "杭頭変位\n(mm)");
    EXPECT_EQ(o.Cell(1, 5), Format("%6.2f", e.m_dDispH[0][0]));
    EXPECT_EQ(o.Fore(1, 5), kBlue);
    o.antei->OnDispMode();
    EXPECT_EQ(o.Cell(0, 5), "地表面変位\n(mm)");
}

TEST(AnteiDialog, MomentsOutsideTheirRangeLeaveTheCellEmpty) {
    ResultDesign d(2);
    OpenDialog o(d.get());
    ASSERT_NE(o.antei, nullptr);
    struct Row {
        double moment;
        const char* shown;
    };
    const Row rows[] = {
        {99999.99, " 99999.99"},
        {100000.0, ""},
        {-9999.99, " -9999.99"},
        {-10000.0, ""}, // the lower bound has one nine fewer
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.moment);
        for (int i = 0; i < 3; ++i)
            d->m_aReactionTable[0][i].d[6] = i == 0 ? row.moment : 0.0;
        o.antei->FillResultGrids();
        EXPECT_EQ(o.Cell(1, 9), row.shown);
    }
}

// Values that round to zero are shown without a sign, in the composed check cells too.
TEST(AnteiDialog, NoCellShowsANegativeZero) {
    ResultDesign d(2);
    OpenDialog o(d.get());
    ASSERT_NE(o.antei, nullptr);
    CKuiCalc& e = o.antei->m_KuiCalc;
    for (int i = 0; i < 3; ++i) // the axial force of hinged heads, every row of the first case
        d->m_aReactionTable[0][i].d[4] = -0.04;
    e.m_dGroundDisp[0] = e.m_dGroundDispH[0] = -0.001;
    e.m_dDisp[0][0] = e.m_dDispH[0][0] = -0.001;
    o.antei->FillResultGrids();
    EXPECT_EQ(o.Cell(1, 5).substr(0, 6), "  0.00");
    EXPECT_EQ(o.Cell(1, 6).substr(0, 7), "    0.0");
    EXPECT_EQ(o.Cell(1, 7).substr(0, 6), "   0.0");
    o.antei->OnDispMode();
    EXPECT_EQ(o.Cell(1, 5), "  0.00");
}

TEST(AnteiDialog, FixedHingedDesignSwitchesTheHeadConditionShown) {
    ResultDesign d(3);
    OpenDialog o(d.get());
    ASSERT_NE(o.antei, nullptr);
    CComboBox& head = o.session.driver.ItemAs<CComboBox>(IDC_ANTEI_HEADCASE);
    EXPECT_TRUE(head.IsWindowEnabled());
    EXPECT_EQ(head.GetCurSel(), 0);
    EXPECT_EQ(o.antei->m_nHeadCase, 0);
    const std::string hinged = Format("%7.1f", HandMax(9000, 27000));
    const std::string fixedShown = o.Cell(1, 6);
    EXPECT_NE(fixedShown.substr(0, 7), hinged) << "rigid heads share the moment";

    ASSERT_TRUE(o.session.driver.ChooseItem(IDC_ANTEI_HEADCASE, 1));
    EXPECT_EQ(o.antei->m_nHeadCase, 1);
    EXPECT_EQ(o.Cell(1, 6).substr(0, 7), hinged);
    EXPECT_EQ(o.Cell(1, 8), "     0.00");
    EXPECT_EQ(+d->m_nHeadFix, 3) << "the design keeps 固定ヒンジ";

    ASSERT_TRUE(o.session.driver.ChooseItem(IDC_ANTEI_HEADCASE, 0));
    EXPECT_EQ(o.Cell(1, 6), fixedShown);
    EXPECT_EQ(+d->m_nHeadFix, 3);

    // One head condition: the choice is off.
    ResultDesign single(1);
    OpenDialog s(single.get());
    ASSERT_NE(s.antei, nullptr);
    EXPECT_FALSE(s.session.driver.Item(IDC_ANTEI_HEADCASE).IsWindowEnabled());
    EXPECT_EQ(s.antei->m_nHeadCase, -1);
    EXPECT_FALSE(s.session.driver.Item(IDC_ANTEI_PILENO).IsShown()) << "single length: no pile-kind choice";
    EXPECT_EQ(s.session.driver.ItemAs<CTabCtrl>(IDC_ANTEI_RESULT_TABS).GetItemCount(), 1);
}

// Load case 1 (seismic) is calculated twice: calculated case 1 with, 2 without liquefaction.
struct PairDesign : AnteiDesign {
    PairDesign() {
        Liquefying(true);
        Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        Case(1, 2, 8000.0, 1500.0, -2000.0, 2, "LV1地震時");
    }
};

TEST(AnteiDialog, TicksChooseBetweenTheTwoLiquefactionRuns) {
    OpenDocument document;
    PairDesign d;
    OpenDialog o(d.get());
    ASSERT_NE(o.antei, nullptr) << o.session.services.LastMessage();
    ASSERT_EQ(+d->m_nCalcCases, 3);
    CKuiGrid& g = o.grid();
    EXPECT_FALSE(g.GetColHidden(10));
    EXPECT_EQ(o.Cell(2, 2), "LV1地震時");
    EXPECT_EQ(o.Cell(3, 2), "") << "the second run of the pair has no label";
    EXPECT_EQ(o.Cell(3, 4), "無");
    EXPECT_EQ(o.Cell(2, 4), "有");
    EXPECT_FALSE(g.HasCheckBox(1, 10)) << "an ordinary case has no tick";
    EXPECT_EQ(o.Back(1, 10), kGrey);
    for (int col = 10; col <= 12; ++col) {
        EXPECT_TRUE(g.GetCellChecked(2, col));
        EXPECT_FALSE(g.GetCellChecked(3, col));
    }

    document.doc.SetModifiedFlag(false);
    ASSERT_TRUE(o.session.driver.ClickCell(IDC_ANTEI_RESULT_GRID, 3, 10));
    EXPECT_TRUE(g.GetCellChecked(3, 10));
    EXPECT_FALSE(g.GetCellChecked(2, 10)) << "the partner is unticked";
    EXPECT_EQ(+d->m_aStabilityCaseMap[1], 2);
    EXPECT_EQ(+d->m_aSectionCaseMap[1], 1) << "only the column's own choice";
    EXPECT_EQ(+d->m_aStabilityCaseMap[0], 0);
    EXPECT_TRUE(document.doc.IsModified());

    // Unticking points the load case at the partner.
    ASSERT_TRUE(o.session.driver.ClickCell(IDC_ANTEI_RESULT_GRID, 2, 12));
    EXPECT_FALSE(g.GetCellChecked(2, 12));
    EXPECT_TRUE(g.GetCellChecked(3, 12));
    EXPECT_EQ(+d->m_aHeadCaseMap[1], 2);

    // A selection cell without a tick does not become current.
    o.session.driver.ClickCell(IDC_ANTEI_RESULT_GRID, 1, 10);
    EXPECT_EQ(g.GetRow(), 2);
    EXPECT_EQ(g.GetCol(), 12);
}

TEST(AnteiDialog, ATickNoLoadCaseOwnsChangesNothing) {
    OpenDocument document;
    PairDesign d;
    OpenDialog o(d.get());
    ASSERT_NE(o.antei, nullptr);
    CKuiGrid& g = o.grid();

    // No load case points at the pair (rows 2 and 3) in the section column.
    d->m_aSectionCaseMap[0] = 0;
    d->m_aSectionCaseMap[1] = 0;
    o.antei->FillResultGrids();
    document.doc.SetModifiedFlag(false);
    ASSERT_TRUE(o.session.driver.ClickCell(IDC_ANTEI_RESULT_GRID, 3, 11));
    EXPECT_EQ(+d->m_aSectionCaseMap[0], 0) << "load case 0's choice is not rewritten";
    EXPECT_EQ(+d->m_aSectionCaseMap[1], 0);
    EXPECT_FALSE(g.GetCellChecked(3, 11)) << "the box is put back";
    EXPECT_FALSE(document.doc.IsModified());

    // A seismic row without a partner before it (its run without liquefaction is first).
    d->m_aCheckCases[0].nKind = 2;
    d->m_aCheckCases[0].nSpringSet = 2;
    d->m_aCheckCases[0].nLiquefied = 0;
    o.antei->FillResultGrids();
    ASSERT_TRUE(g.HasCheckBox(1, 10));
    const bool before = g.GetCellChecked(1, 10);
    ASSERT_TRUE(o.session.driver.ClickCell(IDC_ANTEI_RESULT_GRID, 1, 10));
    EXPECT_EQ(g.GetCellChecked(1, 10), before);
    EXPECT_EQ(+d->m_aStabilityCaseMap[0], 0);
    EXPECT_EQ(+d->m_aStabilityCaseMap[1], 1);
    EXPECT_FALSE(document.doc.IsModified());
}

TEST(AnteiDialog, PileKindListOfADifferentLengthDesign) {
    AnteiDesign d;
    d.DifferentLengths();
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    d.Case(2, 1, 9000.0, 600.0, 1800.0, 1, "常時");
    OpenDialog o(d.get());
    ASSERT_NE(o.antei, nullptr) << o.session.services.LastMessage();
    CTabCtrl& tabs = o.session.driver.ItemAs<CTabCtrl>(IDC_ANTEI_RESULT_TABS);
    ASSERT_EQ(tabs.GetItemCount(), 2);
    EXPECT_EQ(tabs.GetItemText(1), "杭種別結果一覧");
    CComboBox& pileNo = o.session.driver.ItemAs<CComboBox>(IDC_ANTEI_PILENO);
    EXPECT_TRUE(pileNo.IsShown());
    EXPECT_EQ(pileNo.GetCount(), 3);
    CComboBox& caseRow = o.session.driver.ItemAs<CComboBox>(IDC_ANTEI_CASEROW);
    EXPECT_EQ(caseRow.GetLBText(1), "常時 - 直角方向 - 浮力無視液状化無視");
    EXPECT_FALSE(caseRow.IsShown());

    ASSERT_TRUE(user::ChooseTab(tabs, 1));
    CKuiGrid& piles = o.antei->m_gridPiles;
    EXPECT_TRUE(piles.IsShown());
    EXPECT_TRUE(caseRow.IsShown());
    EXPECT_FALSE(o.grid().IsShown());
    ASSERT_EQ(piles.GetRows(), 10);
    EXPECT_EQ(piles.GetTextMatrix(0, 0), "No\n軸-直");
    // Row 4 is bridge-axis row 2, perpendicular row 1: group No. 2 (index 1), position 0.
    EXPECT_EQ(piles.GetTextMatrix(4, 0), "2-1");
    EXPECT_EQ(piles.GetTextMatrix(4, 1), "  2");
    EXPECT_EQ(piles.GetTextMatrix(4, 2), "-2.500");
    EXPECT_EQ(piles.GetTextMatrix(4, 3), " 0.000");
    EXPECT_EQ(piles.GetTextMatrix(4, 5), Format("%7.2f", d->m_aResultGrid[0][1][0].d[0]));
    EXPECT_EQ(piles.GetTextMatrix(4, 4), Format("%7.2f", o.antei->m_KuiCalc.m_dPileGroundDisp[0][1][0]));

    // The second case runs across: its positions are listed perpendicular row first.
    ASSERT_TRUE(o.session.driver.ChooseItem(IDC_ANTEI_CASEROW, 1));
    EXPECT_EQ(o.antei->m_nCaseRow, 1);
    EXPECT_EQ(piles.GetTextMatrix(0, 0), "No\n直-軸");
    EXPECT_EQ(piles.GetTextMatrix(2, 0), "1-2");
    EXPECT_EQ(piles.GetTextMatrix(2, 1), "  2") << "perpendicular row 1, bridge-axis row 2";
    EXPECT_EQ(piles.GetTextMatrix(2, 5), Format("%7.2f", d->m_aResultGrid[1][1][0].d[0]));

    ASSERT_TRUE(user::ChooseTab(tabs, 0));
    EXPECT_TRUE(o.grid().IsShown());
    EXPECT_FALSE(piles.IsShown());
}

} // namespace
