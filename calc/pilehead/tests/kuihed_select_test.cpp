// Rows and selections of the pile-head calculation: the rows built from the marks, the pile
// edit with its limit of 50 rows, the automatic selections with their rankings, save and
// discard, and the pile kinds of a different-length design.
#include "calc/pilehead/kuihed_wnd.hpp"
#include "calc/pilehead/tests/kuihed_fixture.hpp"

#include <cstring>
#include <utility>
#include <vector>

using namespace zeko;
using namespace zeko::test;

namespace {

std::string RowName(const CKuiHed& k, int c, int row) {
    return ToUtf8(FieldText(k.m_szRowCase[c][row]));
}

int MarkedRows(const CKuiHed& k, int c, int cases, int piles) {
    int n = 0;
    for (int q = 0; q < cases; ++q)
        for (int j = 0; j < piles; ++j)
            n += k.m_nPileMark[c][q][j] > 0;
    return n;
}

TEST(KuiHedRows, RowsTakeNamesCodesAndFactorsOfTheirCases) {
    struct Row {
        const char* what;
        bool multi;
        int kind;
        const char* name;
    };
    const Row rows[] = {
        {"single, level 1", false, 2, "レベル1地震"},   {"single, LV1+温度", false, 6, "LV1地震+温度"},
        {"single, 温度+風", false, 7, "温度+風"},       {"single, other", false, 1, "常時"},
        {"different, level 1", true, 2, "レベル1地震"}, {"different, LV1+温度", true, 6, "常時"},
    };
    for (const Row& row : rows) {
        HeadDesign d(1, row.multi);
        d->m_nLiqIgnoredOnly = 0;
        d->m_aCheckCases[d->m_nCaseList[2]].m_nLiquefaction = 1;
        OpenHead o(d.r);
        d->m_aCaseCodes[0].m_nKind = static_cast<int16_t>(row.kind);
        d->m_aCaseCodes[0].m_nCode = 7;
        o->m_nPileMark[0][0][1] = 2;
        o->m_nPileMark[0][2][0] = 1;
        ASSERT_TRUE(o->CollectSelectedPiles()) << row.what;
        ASSERT_EQ(o->m_nRowCount, 2) << row.what;
        EXPECT_EQ(RowName(*o, 0, 0), row.name) << row.what;
        EXPECT_EQ(o->m_nRowCaseCode[0][0], row.kind) << row.what;
        EXPECT_EQ(o->m_dRowFactor[0][0], 1.65) << row.what;
        // The level-1 case across the axis: buoyancy 1 + 1, liquefaction of its calculated case.
        EXPECT_EQ(o->m_nRowBuoyancy[0][0], 1) << row.what;
        EXPECT_EQ(o->m_nRowBuoyancy[0][1], 2) << row.what;
        EXPECT_EQ(o->m_nRowLiquefaction[0][0], -1) << row.what; // normal springs
        EXPECT_EQ(o->m_nRowLiquefaction[0][1], 1) << row.what;
        EXPECT_EQ(o->m_nRowDir[0][1], 2) << row.what;
        EXPECT_EQ(o->m_nCheckRows[0], 2) << row.what;
    }
    // Liquefaction "ignored only" gives every row -1.
    HeadDesign d;
    d->m_nLiqIgnoredOnly = 1;
    OpenHead o(d.r);
    o->m_nPileMark[0][2][0] = 1;
    ASSERT_TRUE(o->CollectSelectedPiles());
    EXPECT_EQ(o->m_nRowLiquefaction[0][0], -1);
}

TEST(KuiHedRows, HingedHeadsTakeTheHingedForces) {
    HeadDesign d(2);
    OpenHead o(d.r);
    o->m_nPileMark[0][0][2] = 3;
    ASSERT_TRUE(o->CollectSelectedPiles());
    const PileResultCell& cell = o->m_CaseHeadForces[0][2];
    EXPECT_EQ(o->m_dRowN[0][0], cell.d[4]);
    EXPECT_EQ(o->m_dRowH[0][0], cell.d[5]);
    EXPECT_EQ(o->m_dRowM[0][0], 0.0);
    EXPECT_EQ(o.Cell(IDC_KUIHED_PILE_GRID, 4, 4), Format("%6.2f", cell.d[4]));
}

TEST(KuiHedRows, ThePileEditTogglesAndStopsAtFiftyRows) {
    HeadDesign d(1, false, 1, 14); // 17 cases of 3 piles: 51 piles
    OpenHead o(d.r);
    // Pile 2 of case 1: chosen, deselected, chosen again.
    for (int i = 0; i < 3; ++i) {
        o.Enter(IDC_KUIHED_PILE, "2", IDC_KUIHED_CASE);
        EXPECT_EQ(o->m_nPileMark[0][0][1], i % 2 == 0 ? 2 : -2) << i;
        EXPECT_EQ(o->m_nRowCount, i % 2 == 0 ? 1 : 0) << i;
    }
    o.Enter(IDC_KUIHED_PILE, "4", IDC_KUIHED_CASE);
    EXPECT_EQ(o.ui.services.Beeps(), 1);
    EXPECT_EQ(o->GetDlgItemText(IDC_KUIHED_PILE), "2");

    // Fifty piles chosen; the 51st is refused and its mark withdrawn.
    o.ui.driver.Focus(IDC_KUIHED_CASE);
    for (int q = 0; q < 17; ++q)
        for (int j = 0; j < 3; ++j)
            o->m_nPileMark[0][q][j] = static_cast<short>(q == 16 && j == 2 ? 0 : j + 1);
    o.ui.driver.SetText(IDC_KUIHED_CASE, "17");
    o.Enter(IDC_KUIHED_PILE, "3", IDC_KUIHED_CASE);
    EXPECT_EQ(o->m_nCaseOfCheck[0], 16);
    EXPECT_EQ(o.ui.services.GetStatusText(), "これ以上選択できません");
    EXPECT_EQ(o->m_nPileMark[0][16][2], 0);
    EXPECT_EQ(MarkedRows(*o, 0, 17, 3), 50);
}

// Sets N, H of every case's three piles (fixed-head values 0, 1 and hinged values 4, 5).
void SetForces(CKuiHed& k, const double N[3], const double H[3], const double N4[3] = nullptr,
               const double H5[3] = nullptr) {
    for (int q = 0; q < 3; ++q)
        for (int j = 0; j < 3; ++j) {
            k.m_CaseHeadForces[q][j].d[0] = N[j];
            k.m_CaseHeadForces[q][j].d[1] = H[j];
            k.m_CaseHeadForces[q][j].d[4] = N4 ? N4[j] : N[j];
            k.m_CaseHeadForces[q][j].d[5] = H5 ? H5[j] : H[j];
        }
}

int ChosenPile(const CKuiHed& k, int c, int q) {
    for (int j = 0; j < 3; ++j)
        if (k.m_nPileMark[c][q][j] > 0)
            return j;
    return -1;
}

TEST(KuiHedSelect, AutomaticSelectionRanksByTheValuesTheRowsUse) {
    struct Row {
        const char* what;
        int headFix;
        int step;
        double N[3], H[3], N4[3], H5[3];
        int chosen;
    };
    const Row rows[] = {
        {"equal N: the first wins", 1, 0, {500, 500, 500}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, 0},
        {"largest N", 1, 2, {100, 700, 300}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, 1},
        // A hinged head ranks by its own forces, not the fixed-head cells.
        {"hinged: N of the hinged head", 2, 0, {900, 100, 100}, {1, 1, 1}, {100, 100, 900}, {1, 1, 1}, 2},
        {"hinged: H of the hinged head", 2, 1, {1, 1, 1}, {900, 100, 100}, {1, 1, 1}, {100, 900, 100}, 1},
        // The checks use |H|: a larger negative H wins.
        {"size of H", 1, 3, {1, 1, 1}, {100, -300, 200}, {0, 0, 0}, {0, 0, 0}, 1},
        {"all H positive", 1, 1, {1, 1, 1}, {100, 300, 200}, {0, 0, 0}, {0, 0, 0}, 1},
    };
    for (const Row& row : rows) {
        HeadDesign d(row.headFix);
        OpenHead o(d.r);
        SetForces(*o, row.N, row.H, row.headFix == 2 ? row.N4 : nullptr, row.headFix == 2 ? row.H5 : nullptr);
        while (o->m_nStep < row.step)
            o->NextStep();
        o.ui.driver.Click(IDC_KUIHED_AUTO1);
        for (int q = 0; q < 3; ++q)
            EXPECT_EQ(ChosenPile(*o, row.step, q), row.chosen) << row.what << " case " << q;
        EXPECT_EQ(o->m_nRowCount, 3) << row.what;
    }
}

TEST(KuiHedSelect, MaxTwiceTogglesOnlyTheHorizontalChecks) {
    const double N[3] = {100, 700, 300};
    const double H[3] = {10, 20, 30};
    for (int step = 0; step < 4; ++step) {
        HeadDesign d;
        OpenHead o(d.r);
        SetForces(*o, N, H);
        while (o->m_nStep < step)
            o->NextStep();
        o.ui.driver.Click(IDC_KUIHED_AUTO1);
        o.ui.driver.Click(IDC_KUIHED_AUTO1);
        const bool horizontal = step == 1 || step == 3;
        EXPECT_EQ(o->m_nRowCount, horizontal ? 0 : 3) << step;
    }
}

TEST(KuiHedSelect, PullOutPicksOnlyPulledPiles) {
    struct Row {
        const char* what;
        double N[3];
        int chosen;
    };
    const Row rows[] = {
        {"one pulled pile", {100, -50, 30}, 1},
        {"the largest pull", {-10, -50, -30}, 1},
        {"no pulled pile", {100, 50, 30}, -1},
    };
    for (const Row& row : rows) {
        HeadDesign d(1, false, 1);
        OpenHead o(d.r);
        const double H[3] = {1, 1, 1};
        SetForces(*o, row.N, H);
        while (o->m_nStep < 4)
            o->NextStep();
        o.ui.services.ClearRecords();
        o.ui.driver.Click(IDC_KUIHED_AUTO1);
        EXPECT_EQ(ChosenPile(*o, 4, 0), row.chosen) << row.what;
        if (row.chosen < 0) {
            EXPECT_EQ(o.ui.services.LastMessage(), "引抜き杭がないため、照査不要です。") << row.what;
            EXPECT_EQ(o->m_nRowCount, 0) << row.what;
        } else {
            EXPECT_TRUE(o.ui.services.Messages().empty()) << row.what;
        }
    }
}

TEST(KuiHedSelect, DiscardsClearTheirMarks) {
    HeadDesign d;
    OpenHead o(d.r);
    o.ui.driver.Click(IDC_KUIHED_AUTO1); // max N of every case in check 0
    o->NextStep();
    o.ui.driver.Click(IDC_KUIHED_AUTO1); // and max H in check 1
    EXPECT_EQ(o->m_nRowCount, 3);
    // 破棄 clears the chosen case (the first, chosen by the step change) of check 1.
    o.ui.driver.Click(IDC_KUIHED_AUTO1 + 1);
    EXPECT_EQ(o->m_nRowCount, 2);
    EXPECT_EQ(MarkedRows(*o, 0, 3, 3), 3);
    // 全破棄 in a single-length design clears every check.
    o.ui.driver.Click(IDC_KUIHED_AUTO1 + 2);
    EXPECT_EQ(o->m_nRowCount, 0);
    EXPECT_EQ(MarkedRows(*o, 0, 3, 3), 0);
}

TEST(KuiHedSelect, SaveWritesOnlyTheCurrentChoice) {
    HeadDesign d;
    OpenHead o(d.r);
    // A save without a chosen pile changes nothing.
    o->OnSaveSelection();
    EXPECT_EQ(o->m_nSavedCount[0], 0);

    o.ui.driver.Click(IDC_KUIHED_AUTO1);
    o->OnSaveSelection();
    EXPECT_EQ(o->m_nSavedCount[0], 3);
    const int first = o->m_nSavedPile[0][2][2];
    EXPECT_GE(first, 0);
    EXPECT_EQ(o->m_dSavedN[0][2], o->m_dRowN[0][2]);

    // The third case's pile is deselected: the second save leaves no slot of the first.
    o->m_nPileMark[0][2][first] = static_cast<short>(-(first + 1));
    o->OnSaveSelection();
    EXPECT_EQ(o->m_nSavedCount[0], 2);
    for (int k = 0; k < 50; ++k)
        for (int s = 0; s < 50; ++s)
            if (o->m_nSavedPile[0][k][s] >= 0) {
                EXPECT_TRUE((k == 0 && s == 0) || (k == 1 && s == 1)) << k << " " << s;
            }

    // 破棄 of the bar empties the saved set and keeps the marks.
    o->OnDiscardSelection();
    EXPECT_EQ(o->m_nSavedCount[0], 0);
    EXPECT_EQ(o->m_nSavedPile[0][0][0], -1);
    EXPECT_EQ(MarkedRows(*o, 0, 3, 3), 2);
}

TEST(KuiHedKinds, DifferentLengthPilesAndKinds) {
    HeadDesign d(1, true);
    for (int g = 0; g < 3; ++g) {
        d->m_dKindHeadToTop[g] = 10.0 * (g + 1);
        d->m_aGroupLength[g] = 30.0;
    }
    OpenHead o(d.r);
    EXPECT_EQ(o->m_nPosCount, 9);
    EXPECT_TRUE(o->GetDlgItem(IDC_KUIHED_KIND_GRID)->IsShown());
    EXPECT_EQ(o.Cell(IDC_KUIHED_PILE_GRID, 5, 0), "2-1");
    EXPECT_EQ(o.Cell(IDC_KUIHED_PILE_GRID, 5, 2), " 2");

    // "max" chooses one pile per kind No. and case.
    o.ui.driver.Click(IDC_KUIHED_AUTO1);
    EXPECT_EQ(o->m_nRowCount, 9);

    // Kind No. 2 is unticked: its marks go in every direction, its piles are hidden.
    o.ui.driver.ClickCell(IDC_KUIHED_KIND_GRID, 2, 1);
    EXPECT_EQ(o->m_nKindInUse[1], 0);
    EXPECT_EQ(o->m_nKind, 1);
    const int group = d->m_nCurGroup;
    EXPECT_EQ(group, 1);
    const double h = d->m_dHeadToTop;
    EXPECT_EQ(h, 20.0);
    EXPECT_EQ(o->m_nRowCount, 6);
    for (int r = 0; r < o->m_nRowCount; ++r)
        EXPECT_NE(o->m_nRowPileI[0][r], 1) << r;
    EXPECT_TRUE(o.Grid(IDC_KUIHED_PILE_GRID).GetRowHidden(5));

    // A click beside the kinds clears the choice and leaves the record's kind alone.
    o->m_gridKinds.SetRow(0);
    o->OnKindGridClick();
    EXPECT_EQ(o->m_nKind, -1);
    const int after = d->m_nCurGroup;
    EXPECT_EQ(after, 1);
}

// Different-length saves: every saved slot holds the row of its own case's pile, whatever the
// grid's shape, the slope direction and the direction of the other cases; the forces a chosen
// case lists and 破棄 follow its own direction's positions too; and the saved set comes back
// whole when the session is taken over.
TEST(KuiHedSave, DifferentLengthSlotsBelongToTheirCases) {
    struct Shape {
        const char* what;
        int axis, perp;                           // rows along the bridge axis and across it
        int pattern;                              // 1 grid, 2 staggered
        std::vector<std::pair<int, int>> deleted; // 1-based (axis row, perpendicular row)
        int slope;
        int marks[3]; // list index marked for the cases of directions 1, 1, 2
    };
    const Shape shapes[] = {
        {"3 x 2", 3, 2, 1, {}, 0, {2, 0, 0}},
        {"3 x 2, last indices", 3, 2, 1, {}, 0, {5, 3, 4}},
        {"2 x 3, slope across", 2, 3, 1, {}, 1, {4, 1, 5}},
        {"3 x 3 staggered", 3, 3, 2, {}, 0, {3, 4, 1}},
        {"4 x 2, two deleted", 4, 2, 1, {{2, 1}, {4, 2}}, 0, {5, 2, 1}},
        {"2 x 4 staggered, slope across", 2, 4, 2, {}, 1, {1, 3, 2}},
    };
    for (const Shape& sh : shapes) {
        SCOPED_TRACE(sh.what);
        HeadDesign d(1, true);
        d->m_nPattern = static_cast<int16_t>(sh.pattern);
        d->m_nSlopeDir = static_cast<int16_t>(sh.slope);
        d->m_nDeleted = static_cast<int16_t>(sh.deleted.size());
        for (std::size_t i = 0; i < sh.deleted.size(); ++i) {
            d->m_aDeleted[i].nAxis = static_cast<int16_t>(sh.deleted[i].first);
            d->m_aDeleted[i].nPerp = static_cast<int16_t>(sh.deleted[i].second);
        }
        // The positions as (axis row, perpendicular row): direction 1 runs along the axis rows,
        // direction 2 along the perpendicular ones.
        auto exists = [&](int a, int p) {
            for (const auto& [da, dp] : sh.deleted)
                if (da == a + 1 && dp == p + 1)
                    return false;
            return sh.pattern != 2 || a % 2 == p % 2;
        };
        std::vector<std::pair<int, int>> list[3];
        std::vector<int> axisPiles(sh.axis), perpPiles(sh.perp);
        for (int a = 0; a < sh.axis; ++a)
            for (int p = 0; p < sh.perp; ++p)
                if (exists(a, p)) {
                    list[1].push_back({a, p});
                    ++axisPiles[a];
                    ++perpPiles[p];
                }
        for (int p = 0; p < sh.perp; ++p)
            for (int a = 0; a < sh.axis; ++a)
                if (exists(a, p))
                    list[2].push_back({a, p});
        std::vector<double> xa, xp;
        for (int a = 0; a < sh.axis; ++a)
            xa.push_back(2.5 * a - 1.25 * (sh.axis - 1));
        for (int p = 0; p < sh.perp; ++p)
            xp.push_back(2.5 * p - 1.25 * (sh.perp - 1));
        d.design.Rows(0, xa, axisPiles);
        d.design.Rows(1, xp, perpPiles);
        ASSERT_EQ(std::make_unique<CKuiCalc>(d.r)->CalcPileGroup(1), 0);

        OpenHead o(d.r);
        CKuiHed& k = *o;
        ASSERT_EQ(int{d->m_aCases[0].m_nDirection}, 1);
        ASSERT_EQ(int{d->m_aCases[1].m_nDirection}, 1);
        ASSERT_EQ(int{d->m_aCases[2].m_nDirection}, 2);
        // Forces that tell every case and position apart.
        for (int c = 0; c < 3; ++c)
            for (int e = 0; e < 30; ++e)
                for (int j = 0; j < 30; ++j)
                    k.m_CaseGrid[c][e][j].d[0] = 1000.0 * (c + 1) + 10.0 * e + j;
        for (int c = 0; c < 3; ++c)
            k.m_nPileMark[0][c][sh.marks[c]] = static_cast<short>(sh.marks[c] + 1);
        k.RunCurrentCheck();
        ASSERT_EQ(k.m_nCheckRows[0], 3);
        k.OnSaveSelection();
        ASSERT_EQ(k.m_nSavedCount[0], 3);

        // The kind No. index (the slope row) of position p of case c's list, and its N.
        auto kindOf = [&](int c, int p) {
            const auto [a, q] = list[c == 2 ? 2 : 1].at(p);
            return sh.slope == 0 ? a : q;
        };
        auto forceOf = [&](int c, int p) {
            const auto [a, q] = list[c == 2 ? 2 : 1].at(p);
            return 1000.0 * (c + 1) + 10.0 * kindOf(c, p) + (sh.slope == 0 ? q : a);
        };
        auto expectSlots = [&](const CKuiHed& h, const char* when) {
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(h.m_nSavedPile[0][c][c], sh.marks[c]) << when << " case " << c;
                EXPECT_EQ(h.m_dSavedN[0][c], forceOf(c, sh.marks[c])) << when << " case " << c;
                EXPECT_EQ(h.m_nSavedPileI[0][c], kindOf(c, sh.marks[c])) << when << " case " << c;
            }
        };
        expectSlots(k, "saved");

        // A case chosen after a case of the other direction lists the forces of its own
        // positions, whichever list the rows or the pile grid made last.
        for (int c : {0, 2, 1}) {
            o.ui.driver.ClickCell(IDC_KUIHED_CASE_GRID, c + 2, 1);
            ASSERT_EQ(k.m_nCaseOfCheck[0], c);
            ASSERT_EQ(k.m_nPileForceCount, static_cast<int>(list[1].size())) << "case " << c;
            for (int p = 0; p < k.m_nPileForceCount; ++p)
                EXPECT_EQ(k.m_pPileForces[p][0], forceOf(c, p)) << "case " << c << " pile " << p;
        }
        // 破棄 of the case across the axis clears its mark alone: the rows left are the other
        // cases' own piles.
        o.ui.driver.ClickCell(IDC_KUIHED_CASE_GRID, 4, 1);
        o.ui.driver.Click(IDC_KUIHED_AUTO1 + 1);
        EXPECT_EQ(k.m_nPileMark[0][2][sh.marks[2]], 0);
        ASSERT_EQ(k.m_nCheckRows[0], 2);
        for (int row = 0; row < 2; ++row) {
            const int c = k.m_nRowCase[row];
            ASSERT_LT(c, 2) << row;
            EXPECT_EQ(k.m_dRowN[0][row], forceOf(c, sh.marks[c])) << "row " << row;
        }

        // Read back: the session is stored as its frame leaves it and taken over.
        StoreKuiHedResults(k, d->m_KuiHedResults);
        HeadlessSession ui;
        ui.services.AnswerNext(IDYES);
        auto again = std::make_unique<CKuiHed>(d.r);
        ASSERT_TRUE(again->Restored());
        EXPECT_EQ(again->m_nSavedCount[0], 3);
        expectSlots(*again, "read back");
    }
}

// A pile marked after the rows were collected has no row yet: the save is refused and the
// saved set stays as it was, rather than taking another pile's row.
TEST(KuiHedSave, AMarkWithoutItsRowIsRefused) {
    HeadDesign d(1, true);
    OpenHead o(d.r);
    CKuiHed& k = *o;
    k.m_nPileMark[0][0][2] = 3;
    k.RunCurrentCheck();
    k.OnSaveSelection();
    ASSERT_EQ(k.m_nSavedCount[0], 1);
    const double N = k.m_dSavedN[0][0];
    const int beeps = o.ui.services.Beeps();
    k.m_nPileMark[0][1][0] = 1;
    k.OnSaveSelection();
    EXPECT_EQ(o.ui.services.Beeps(), beeps + 1);
    EXPECT_EQ(k.m_nSavedCount[0], 1);
    EXPECT_EQ(k.m_nSavedPile[0][0][0], 2);
    EXPECT_EQ(k.m_nSavedPile[0][1][1], -1);
    EXPECT_EQ(k.m_dSavedN[0][0], N);
}

} // namespace
