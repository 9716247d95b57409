// The section dialog's construction (the offer to take back saved results, and what Yes and No
// do), its preparation from the stability results (the case grid as a table: direction words,
// load-state names, buoyancy, liquefaction, codes, extremes, grey rows; the pile grid's formats),
// a spring failure, the load-state code edit, and a different-length design's grouped rows.
#include "calc/section/danmen/tests/danmen_fixture.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "platform/tests/return_key.hpp"
#include "platform/text.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace zeko;
using namespace zeko::test;

namespace {

constexpr const char* kQuestionStart = "前回の計算結果が保存されています。";
constexpr long kGrey = 0xC0C0C0;

// A normal case, a level-1 case whose name the record cuts to "レベル1地", kinds 6 and 7, and a
// case with buoyancy.
struct CaseDesign : AnteiDesign {
    explicit CaseDesign(int headFix = 1) {
        rec->m_nHeadFix = static_cast<int16_t>(headFix);
        Case(1, 1, 9000.0, 900.0, 27000.0, 1, "常　時");
        Case(2, 2, 8000.0, 1800.0, -4000.0, 2, "レベル1地");
        Case(1, 6, 8500.0, 1200.0, 3000.0, 2, "温度地震");
        Case(2, 7, 7000.0, 600.0, 1000.0, 1, "温風", 1);
    }
};

// Ring entry 0 as an engineer entered it.
void EnterRing(CDesignRecord* r) {
    RingEntry& e = r->m_aRings[0];
    e.m_nRingKind = 0;
    e.m_nMainBarDia[0] = 25;
    e.m_dMainBarCount[0] = 24.0;
    e.m_dRingThickness = 9.0;
}

TEST(DanmenConstruction, TakeBackQuestionAndAnswers) {
    struct Row {
        const char* why;
        int saved;
        int answer;         // 0: no question expected
        int anteiDone;      // stability results exist
        bool takesBack;     // settings and selections come back
        bool takesHandRows; // the single calculation's rows come back
    };
    const Row rows[] = {
        {"nothing saved: no question, nothing reset", 0, 0, 0, false, false},
        {"Yes without stability results: everything", 1, IDYES, 0, true, true},
        {"Yes with stability results: not the hand rows", 1, IDYES, 1, true, false},
        {"No: nothing taken, the ring input stays", 1, IDNO, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CaseDesign d;
        d->m_nAnteiDone = static_cast<int16_t>(row.anteiDone);
        EnterRing(d.get());
        std::vector<unsigned char> rings(sizeof d->m_aRings);
        std::memcpy(rings.data(), d->m_aRings, rings.size());
        DanmenSession s;
        s.store.m_bSaved = row.saved;
        s.store.m_aSelectA[0][1] = 2;
        s.store.m_aSelectB[0][1] = 1;
        s.store.m_aSelectA[3][0] = 1;
        s.store.m_aSelectB[3][0] = 2;
        s.store.m_aSelectA[kManualCase][0] = 1;
        s.store.m_aSelectB[kManualCase][0] = 1;
        s.store.m_aKindInts[4][2] = 7;
        s.store.m_aPileConstB[1].m_dDiameter = 0.6;
        s.store.m_aCutoffRows[0].assign(2, PileConstantBlock{});
        s.store.m_aCutoffRows[0][1].m_dThickness = 90.0;
        s.store.m_nHeadRows = 2;
        s.store.m_aHeadForces[1].d[0] = 123.0;
        s.store.m_aHeadRowNames[1][0] = 2; // direction 2 of row 1
        s.store.m_aHeadCaseRows[0][4].d[1] = 55.0;
        if (row.answer != 0)
            s.ui.services.AnswerNext(row.answer);

        CDanmen dlg(d.get(), &s.store);

        const auto& shown = s.ui.services.Messages();
        ASSERT_EQ(shown.size(), row.answer != 0 ? 1u : 0u);
        if (row.answer != 0) {
            EXPECT_EQ(shown[0].text.rfind(kQuestionStart, 0), 0u);
            EXPECT_EQ(shown[0].caption, "結果反映");
            EXPECT_EQ(shown[0].flags & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
        }
        EXPECT_EQ(dlg.m_bRestored, row.takesBack ? 1 : 0);
        EXPECT_EQ(std::memcmp(rings.data(), d->m_aRings, rings.size()), 0) << "the ring table is left alone";
        EXPECT_FALSE(s.Modified());

        EXPECT_EQ(dlg.m_aSelState[0][1], row.takesBack ? 2 : 0);
        EXPECT_EQ(dlg.m_aSelOrder[3][0], row.takesBack ? 2 : 0);
        EXPECT_EQ(dlg.m_aSelOrderSent[0][1], row.takesBack ? 1 : 0);
        // Mended: the count follows the numbers taken back (two calculated-case selections).
        EXPECT_EQ(dlg.m_nSelCount, row.takesBack ? 2 : 0);
        EXPECT_EQ(dlg.m_aRebarCheckDone[2], row.takesBack ? 7 : 0);
        EXPECT_EQ(+dlg.m_aLowerPileConst[1].m_dDiameter, row.takesBack ? 0.6 : 0.0);
        ASSERT_EQ(dlg.m_aCutoffRows[0].size(), row.takesBack ? 2u : 1u);
        EXPECT_EQ(+dlg.m_aCutoffRows[0].back().m_dThickness, row.takesBack ? 90.0 : 0.0);

        const CDanmenCalc& e = *dlg.m_pCalc;
        EXPECT_EQ(e.m_nManualPiles, row.takesHandRows ? 2 : 0);
        EXPECT_EQ(e.m_aHeadForces[kManualCase][1].d[0], row.takesHandRows ? 123.0 : kNotEntered);
        EXPECT_EQ(+e.m_aCasePileInfo[kManualCase][1].m_nDirection, row.takesHandRows ? 2 : 0);
        EXPECT_EQ(e.m_aGridForces[kManualCase][0][4].d[1], row.takesHandRows ? 55.0 : kNotEntered);
        // The blocks of the side dialogs always start empty.
        EXPECT_EQ(dlg.m_aRingResults[0].m_bValid, 0);
        EXPECT_EQ(dlg.m_aNegFrictionResults[0].m_nCaseCount, 0);
    }
}

TEST(DanmenConstruction, HandRowCountOutsideTheTableTakesNone) {
    CaseDesign d;
    DanmenSession s;
    s.store.m_bSaved = 1;
    s.store.m_nHeadRows = 31;
    s.ui.services.AnswerNext(IDYES);
    CDanmen dlg(d.get(), &s.store);
    EXPECT_EQ(dlg.m_pCalc->m_nManualPiles, 0);
}

TEST(DanmenInit, CaseGridFromTheStabilityResults) {
    CaseDesign d;
    DanmenSession s;
    ASSERT_EQ(s.Open(d.get()), 0) << s.ui.services.LastMessage();
    const CKuiCalc& a = s.antei->m_KuiCalc;
    EXPECT_EQ(+d->m_nCalcRun, 1);
    ASSERT_EQ(+d->m_nCases, 4);

    struct Row {
        const char* direction;
        const char* name;
        const char* buoyancy;
        const char* liquefaction;
        const char* state;
    };
    // The stability calculation puts the cases of the bridge axis first. The liquefaction column
    // needs a seismic kH set and a design where liquefaction is not merely ignored.
    d->m_nLiqIgnoredOnly = 0;
    d->m_aCheckCases[d->m_aCaseEntry[1]].m_nLiquefaction = 1;
    s.dlg->FillCaseGrid();
    const Row expected[] = {
        {"橋軸", "常　時", "無し", "---", "常時"},
        {"橋軸", "LV1地震+温度", "無し", "考慮", "LV1+温度"}, // kind 6, whatever its name
        {"直角", "レベル1地震", "無し", "無視", "LV1地震時"}, // the record holds "レベル1地"
        {"直角", "温度+風", "有り", "---", "温度+風"},        // kind 7
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const long row = i + 2;
        const int entry = d->m_aCaseEntry[i];
        EXPECT_EQ(s.Case(row, 0), FormatInt("%2d", i + 1));
        EXPECT_EQ(s.Case(row, 2), expected[i].direction);
        EXPECT_EQ(s.Case(row, 3), expected[i].name);
        EXPECT_EQ(s.Case(row, 4), expected[i].buoyancy);
        EXPECT_EQ(s.Case(row, 5), expected[i].liquefaction);
        EXPECT_EQ(s.Case(row, 6), expected[i].state);
        // The extremes are the stability object's, the moments as absolute values.
        EXPECT_EQ(s.Case(row, 7), FormatDouble("%6.2f", a.m_dMaxPN[entry]));
        EXPECT_EQ(s.Case(row, 8), FormatDouble("%6.2f", a.m_dMinPN[entry]));
        EXPECT_EQ(s.Case(row, 9), FormatDouble("%6.2f", std::fabs(a.m_dMaxHeadM[entry])));
        EXPECT_EQ(s.Case(row, 10), FormatDouble("%6.2f", std::fabs(a.m_dMaxBodyM[entry])));
        EXPECT_NE(s.Cases().GetCell(CellProperty::BackColor, row, 2), kGrey);
    }
    EXPECT_EQ(s.Cases().GetCell(CellProperty::BackColor, 6, 2), kGrey);
    EXPECT_EQ(s.Cases().GetCell(CellProperty::BackColor, 51, 10), kGrey);
    EXPECT_EQ(s.Case(0, 7), "押込み力\n(kN)");
    EXPECT_EQ(s.Case(0, 10), "Ｍ 地中\n(kN･m)");
    EXPECT_TRUE(s.Cases().IsWindowEnabled());
    EXPECT_EQ(s.ui.driver.Item(IDC_DANMEN_NOTE).GetTextColor(), 0xFF0000u) << "the note in blue";

    // Case No. 1 is current; 単独計算 is off with stability results.
    EXPECT_EQ(s.dlg->m_dCurCaseNo, 1.0);
    EXPECT_EQ(s.dlg->m_pCalc->m_nCase, 0);
    EXPECT_FALSE(s.ui.driver.Item(IDC_DANMEN_SINGLE_CALC).IsWindowEnabled());
    EXPECT_TRUE(s.ui.driver.Item(IDC_DANMEN_NMAX).IsWindowEnabled());
    EXPECT_FALSE(s.ui.driver.Item(IDC_DANMEN_KIND_NO).IsWindowVisible());
    EXPECT_TRUE(s.ui.driver.Item(IDC_DANMEN_FIXED_LABEL).IsWindowVisible());
    EXPECT_FALSE(s.ui.driver.Item(IDC_DANMEN_FIXED_LABEL_GROUPED).IsWindowVisible());

    // A retaining wall names its directions after the wall.
    d->m_nStructure = 1;
    s.dlg->FillCaseGrid();
    EXPECT_EQ(s.Case(3, 2), "断面");
    EXPECT_EQ(s.Case(4, 2), "延長");
    // With liquefaction only ignored, the column says nothing.
    d->m_nLiqIgnoredOnly = 1;
    s.dlg->FillCaseGrid();
    EXPECT_EQ(s.Case(3, 5), "---");

    // Enter moves on like Tab and does not close the dialog.
    ASSERT_TRUE(s.ui.driver.Focus(IDC_DANMEN_PILE_GRID));
    s.ui.driver.Enter();
    EXPECT_EQ(CWnd::GetFocus(), &s.ui.driver.Item(IDC_DANMEN_STRESS_CALC));
    EXPECT_TRUE(s.dlg->IsWindowVisible());
}

TEST(DanmenInit, PileGridFormats) {
    struct Row {
        const char* why;
        int headFix;
        double axial, moment, bodyMoment;
        const char* col4;
        const char* col5;
        const char* col6;
        const char* col7; // the hinged-head N: a fixed-head design has only the fixed-head one
    };
    const Row rows[] = {
        {"a hinged head's zero head moment", 1, 1500.0, 1e-20, 0.0, "1500.00", "  0.00", "", "1500.00"},
        {"a hinged-head design shows no fixed-head values", 2, 1500.0, 12.0, 3.0, "-----", "-----", "-----",
         "1400.00"},
        {"values", 1, 1500.0, -12.345, 3.0, "1500.00", "-12.35", "  3.00", "1500.00"},
        {"an unset axial force shows 0.00, unset moments and the hinged N stay empty", 1, kNotEntered,
         kNotEntered, kNotEntered, "  0.00", "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CaseDesign d(row.headFix);
        DanmenSession s;
        ASSERT_EQ(s.Open(d.get()), 0);
        PileHeadForces& c = s.dlg->m_pCalc->m_aHeadForces[0][1];
        c.d[0] = row.axial;
        c.d[2] = row.moment;
        c.d[3] = row.bodyMoment;
        c.d[4] = 1400.0;
        c.d[6] = 0.0;
        s.dlg->FillPileGrid();
        EXPECT_EQ(s.Pile(3, 0), " 2");
        EXPECT_EQ(s.Pile(3, 4), row.col4);
        EXPECT_EQ(s.Pile(3, 5), row.col5);
        EXPECT_EQ(s.Pile(3, 6), row.col6);
        EXPECT_EQ(s.Pile(3, 7), row.col7);
        EXPECT_EQ(s.Pile(3, 8), "") << "an in-ground moment of 0";
        // Three piles per row: the rows below them are grey, no current cell.
        EXPECT_NE(s.PileBack(4, 2), kGrey);
        EXPECT_EQ(s.PileBack(5, 2), kGrey);
        EXPECT_EQ(s.PileBack(31, 8), kGrey);
        EXPECT_EQ(s.Pile(5, 0), "");
        EXPECT_EQ(s.Piles().GetRow(), 0);
    }
}

TEST(DanmenInit, CaseEntryOutsideTheStoredCasesShowsNothing) {
    CaseDesign d;
    DanmenSession s;
    s.antei = RunAntei(d.get());
    ASSERT_NE(s.antei, nullptr);
    d->m_aCaseEntry[1] = 60; // as a damaged file could hold it
    s.dlg = std::make_unique<CDanmen>(d.get(), &s.store);
    ASSERT_EQ(s.dlg->Init(1, nullptr, d.get(), s.antei.get()), 0);
    s.dlg->Create(nullptr);
    s.ui.driver.SetWindow(s.dlg.get());
    EXPECT_EQ(s.Case(3, 2), "");
    EXPECT_EQ(s.Case(3, 7), "");
    EXPECT_EQ(s.dlg->CaseDirection(1), 0);
    EXPECT_NE(s.Case(4, 2), "");
    s.ui.driver.ClickCell(IDC_DANMEN_CASE_GRID, 3, 3);
    EXPECT_EQ(s.dlg->m_pCalc->m_nPileCount, 3) << "the perpendicular rows of a case without a direction";
}

TEST(DanmenInit, SpringFailureRefuses) {
    CaseDesign d;
    DanmenSession s;
    s.antei = RunAntei(d.get());
    ASSERT_NE(s.antei, nullptr);
    CDanmen dlg(d.get(), &s.store);
    dlg.m_pCalc->m_nStatus = 1;
    EXPECT_EQ(dlg.Init(1, nullptr, d.get(), s.antei.get()), -1);
    EXPECT_EQ(s.ui.services.GetStatusText(), "軸直角バネ定数が作成できません");
}

TEST(DanmenInit, WithoutStabilityResults) {
    CaseDesign d;
    DanmenSession s;
    ASSERT_EQ(s.Open(d.get(), false), 0);
    EXPECT_FALSE(s.Cases().IsWindowEnabled());
    for (long row : {2L, 51L})
        EXPECT_EQ(s.Cases().GetCell(CellProperty::BackColor, row, 2), kGrey);
    EXPECT_EQ(s.Case(2, 3), "");
    EXPECT_TRUE(s.ui.driver.Item(IDC_DANMEN_SINGLE_CALC).IsWindowEnabled());
    for (int id : {IDC_DANMEN_NMAX, IDC_DANMEN_NMIN, IDC_DANMEN_DISCARD, IDC_DANMEN_DISCARD_ALL,
                   IDC_DANMEN_AUTO_GROUP})
        EXPECT_FALSE(s.ui.driver.Item(id).IsWindowEnabled()) << id;
    // The single calculation's case, without rows until it has run.
    EXPECT_EQ(s.dlg->m_pCalc->m_nCase, kManualCase);
    EXPECT_EQ(s.Pile(2, 0), "");
    EXPECT_EQ(s.PileBack(2, 2), kGrey);
}

// Return on a push button moves on like Tab and presses nothing: with stability results the
// selection buttons and 応力度計算 (a pile already chosen, so that 破棄 would show), without
// them 単独計算 and 応力度計算.
TEST(DanmenKeys, ReturnOnAPushButtonMovesOnAndPressesNothing) {
    for (const bool stability : {true, false}) {
        SCOPED_TRACE(stability ? "with stability results" : "without");
        CaseDesign d;
        DanmenSession s;
        ASSERT_EQ(s.Open(d.get(), stability), 0);
        CDanmen& dlg = *s.dlg;
        if (stability)
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(IDC_DANMEN_NMAX), BN_CLICKED), 0);
        const auto state = [&] {
            long chosen = 0;
            for (const auto& piles : dlg.m_aSelState)
                for (short v : piles)
                    chosen += v;
            const HeadlessServices& sv = s.ui.services;
            return Format("%d %ld %d %zu %zu %zu %d", dlg.m_nSelCount, chosen, dlg.m_pCalc->m_nManualPiles,
                          sv.Messages().size(), sv.Problems().size(), sv.HelpShown().size(),
                          dlg.IsWindowVisible() ? 1 : 0);
        };
        EXPECT_EQ(ExpectReturnMovesOnFromEachButton(s.ui.driver, state), stability ? 5 : 2);
        EXPECT_TRUE(s.ui.services.Problems().empty()) << "no dialog opened";
    }
}

TEST(DanmenCaseGrid, LoadStateEditWritesTheCodeAndMarksTheDesign) {
    CaseDesign d;
    DanmenSession s;
    ASSERT_EQ(s.Open(d.get()), 0);
    // Only column 6 of a data row is editable.
    EXPECT_FALSE(s.ui.driver.EditCell(IDC_DANMEN_CASE_GRID, 2, 3, "x"));
    EXPECT_FALSE(s.ui.driver.ChooseCellItem(IDC_DANMEN_CASE_GRID, 6, 6, 0)) << "a row without a case";
    EXPECT_FALSE(s.Modified());

    ASSERT_TRUE(s.ui.driver.ChooseCellItem(IDC_DANMEN_CASE_GRID, 3, 6, 4));
    EXPECT_EQ(+d->m_aCaseCodes[1].m_nCode, 5);
    EXPECT_EQ(s.Case(3, 6), "衝突時");
    EXPECT_TRUE(s.Modified());
    EXPECT_EQ(s.Cases().GetEditable(), flexEDNone);

    // Typing does not reach the cell: the value comes from the list.
    s.doc.doc.SetModifiedFlag(false);
    ASSERT_TRUE(s.ui.driver.EditCell(IDC_DANMEN_CASE_GRID, 2, 6, "abc"));
    EXPECT_EQ(+d->m_aCaseCodes[0].m_nCode, 1);
    EXPECT_FALSE(s.Modified());
}

// Three pile-kind Nos. along the bridge axis, 11 perpendicular rows: 33 positions, 11 per No.
struct GroupedDesign : AnteiDesign {
    GroupedDesign() {
        CDesignRecord* r = rec.get();
        std::vector<double> x;
        std::vector<int> n;
        for (int i = 0; i < 11; ++i) {
            x.push_back(-5.0 + i);
            n.push_back(3);
        }
        Rows(1, x, n);
        r->m_nLengthMode = 1;
        r->m_nSlopeDir = 0;
        r->m_nGroupRowsAxis = 3;
        Group(1, 25.0, 0.0, kPileKv);
        Group(2, 20.0, 0.0, kPileKv);
        for (int g = 0; g < 3; ++g)
            r->m_aPileLength[g] = r->m_aGroupLength[g];
        Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常　時");
        r->m_nAnteiDone = 1;
        r->m_nCalcCases = 1;
        r->m_aCheckCases[0].m_nDirection = 1;
        r->m_aCheckCases[0].m_nKind = 1;
        r->m_aCheckCases[0].m_nKhSet = 1;
        r->m_aCaseEntry[0] = 0;
        for (int g = 0; g < 3; ++g)
            for (int p = 0; p < 11; ++p) {
                r->m_aResultGrid[0][g][p].d[0] = 100.0 * (g + 1) + p;
                r->m_aResultGrid[0][g][p].d[2] = 10.0;
                r->m_aResultGrid[0][g][p].d[4] = 50.0 * (g + 1) + p;
            }
    }
};

TEST(DanmenGrouped, RowsOfTheCurrentNo) {
    GroupedDesign d;
    DanmenSession s;
    // No. 3 was current: preparing makes No. 1 current with its values (mended).
    d->m_nCurGroup = 2;
    ASSERT_EQ(s.Open(d.get(), false), 0);
    EXPECT_EQ(+d->m_nCurGroup, 0);
    EXPECT_EQ(+d->m_dLength, kPileL);
    EXPECT_EQ(s.Piles().GetRows(), 35) << "33 positions and the two heading rows";
    EXPECT_EQ(s.Pile(0, 0), "No\n軸-直");
    EXPECT_EQ(s.Pile(0, 2), "杭種\nNo");
    EXPECT_EQ(s.Piles().GetColWidth(2), 480);
    EXPECT_TRUE(s.ui.driver.Item(IDC_DANMEN_KIND_NO).IsWindowVisible());
    EXPECT_EQ(s.ui.driver.ItemAs<CComboBox>(IDC_DANMEN_KIND_NO).GetCount(), 3);
    EXPECT_TRUE(s.ui.driver.Item(IDC_DANMEN_FIXED_LABEL_GROUPED).IsWindowVisible());
    EXPECT_FALSE(s.ui.driver.Item(IDC_DANMEN_FIXED_LABEL).IsWindowVisible());
    ASSERT_EQ(s.dlg->m_pCalc->m_nPileListCount, 33);

    // No. 1: its 11 positions, then grey to the end of the grid.
    EXPECT_EQ(s.Pile(2, 0), "1-1");
    EXPECT_EQ(s.Pile(12, 0), "1-11");
    EXPECT_EQ(s.Pile(2, 2), " 1");
    EXPECT_EQ(s.Pile(2, 3), FormatDouble("%6.3f", kPileL));
    EXPECT_EQ(s.Pile(12, 4), "110.00");
    EXPECT_EQ(s.Pile(13, 0), "");
    EXPECT_EQ(s.PileBack(13, 2), kGrey);
    EXPECT_EQ(s.PileBack(34, 8), kGrey);

    // No. 2 chosen: its values become current in the record, as the engine needs them.
    d->m_dLength = 0.0;
    s.ui.driver.ChooseItem(IDC_DANMEN_KIND_NO, 1);
    EXPECT_EQ(s.dlg->m_nCurKind, 1);
    EXPECT_EQ(+d->m_nCurGroup, 1);
    EXPECT_EQ(+d->m_dLength, 25.0) << "No. 2's length in the current fields";
    EXPECT_EQ(s.Pile(2, 0), "2-1");
    EXPECT_EQ(s.Pile(2, 2), " 2");
    EXPECT_EQ(s.Pile(2, 3), "25.000");
    EXPECT_EQ(s.Pile(3, 4), "201.00");
    EXPECT_EQ(s.Pile(3, 7), "201.00") << "a fixed-head design shows the fixed-head N there too";
}

TEST(DanmenGrouped, InactiveNoIsGreyAndDeselected) {
    GroupedDesign d;
    DanmenSession s;
    ASSERT_EQ(s.Open(d.get(), false), 0);
    s.ui.driver.ChooseItem(IDC_DANMEN_KIND_NO, 1);
    s.ui.driver.ClickCell(IDC_DANMEN_PILE_GRID, 3, 4);
    const int k = s.dlg->m_aRowPile[3];
    ASSERT_GT(s.dlg->m_aSelState[0][k], 0);
    s.dlg->m_aKindActive[1] = 0;
    s.dlg->FillPileGrid();
    EXPECT_EQ(s.PileBack(3, 2), 0xE0E0E0);
    EXPECT_EQ(s.dlg->m_aSelState[0][k], 0);
    // A click on an inactive No.'s pile selects nothing.
    s.ui.driver.ClickCell(IDC_DANMEN_PILE_GRID, 4, 4);
    EXPECT_EQ(s.dlg->m_aSelState[0][s.dlg->m_aRowPile[4]], 0);
    EXPECT_EQ(s.Piles().GetRow(), 0);
}

} // namespace

namespace {

TEST(DanmenGrouped, NmaxAndNminChooseOnePilePerNo) {
    GroupedDesign d;
    DanmenSession s;
    ASSERT_EQ(s.Open(d.get(), false), 0);
    CDanmen& dlg = *s.dlg;
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(IDC_DANMEN_NMAX), BN_CLICKED), 0);
    // Listed pile k = No. × 11 + position; the largest N of each No. sits at position 10.
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(dlg.m_aSelState[0][g * 11 + 10], g * 11 + 11);
        EXPECT_EQ(dlg.m_aSelOrder[0][g * 11 + 10], g + 1);
    }
    EXPECT_EQ(dlg.m_nSelCount, 3);
    EXPECT_EQ(s.PileBack(12, 4), static_cast<long>(s.Piles().GetHighlightColor()));
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(IDC_DANMEN_NMIN), BN_CLICKED), 0);
    EXPECT_EQ(dlg.m_aSelOrder[0][0], 4);
    EXPECT_EQ(dlg.m_aSelOrder[0][22], 6);
    EXPECT_EQ(dlg.m_nSelCount, 6);
    // An inactive No. takes no part.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(IDC_DANMEN_DISCARD_ALL), BN_CLICKED), 0);
    dlg.m_aKindActive[1] = 0;
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(IDC_DANMEN_NMAX), BN_CLICKED), 0);
    EXPECT_EQ(dlg.m_aSelState[0][21], 0);
    EXPECT_EQ(dlg.m_nSelCount, 2);
}

} // namespace
