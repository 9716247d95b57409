// The governing values of each case: extremes over the rows of a single-length design (ties to
// the first row, flagged rows for body moments, the head condition chosen by the caller) and
// the reaction-to-allowable checks of a different-length design (the allowable of each case,
// a pile in tension everywhere, allowables of 0 that must never give a NaN or hide a reaction).
#include "engine/tests/design_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace zeko;
using namespace zeko::test;

namespace {

PileResultCell Cell(double d0, double d1, double d2, double d3, double d4, double d5, double d6) {
    PileResultCell c{};
    const double v[7] = {d0, d1, d2, d3, d4, d5, d6};
    for (int k = 0; k < 7; ++k)
        c.d[k] = v[k];
    return c;
}

// Three rows of direction 1, the middle one without piles; one computed case per slot.
struct RowsTable {
    Design d;
    std::unique_ptr<CKuiCalc> engine = std::make_unique<CKuiCalc>(d.get());
    CKuiCalc& e = *engine;
    PileResultCell table[2][30] = {};

    explicit RowsTable(int fix) {
        d->m_nHeadFix = static_cast<int16_t>(fix);
        d.Rows(0, {-2.0, 0.0, 2.0}, {3, 0, 3});
        d->m_nCalcCases = 2;
        d->m_nCases = 2;
        for (int c = 0; c < 2; ++c) {
            d->m_aCheckCases[c].m_nDirection = 1;
            d->m_aSectionCaseMap[c] = 1 - c; // the section list takes the cases in reverse
        }
        for (auto& flags : e.m_nRowCalc)
            for (int16_t& f : flags)
                f = 0;
        e.m_nRowCalc[0][0] = 1;
        //                 PN     PH    M     body  PN'   PH'   body0
        table[0][0] = Cell(500.0, 10.0, -50.0, 30.0, 400.0, 12.0, -40.0);
        table[0][1] = Cell(900.0, 99.0, 999.0, 999.0, 999.0, 99.0, 999.0); // no piles: ignored
        table[0][2] = Cell(500.0, -11.0, 50.0, 80.0, 450.0, -13.0, 70.0);
        table[1][0] = Cell(-20.0, 5.0, 1.0, 2.0, -25.0, 6.0, 3.0);
        table[1][2] = Cell(-30.0, 5.0, 1.0, 2.0, -15.0, 6.0, 3.0);
    }
};

} // namespace

TEST(FindExtremeReactions, RowsOfASingleLengthDesign) {
    RowsTable t(1);
    t.e.FindExtremeReactions(0, &t.table[0][0]);
    // Equal axial forces: the first row wins; equal head moments by magnitude: the first row.
    EXPECT_EQ(t.e.m_dMaxPN[0], 500.0);
    EXPECT_EQ(t.e.m_nMaxPNRow[0], 0);
    EXPECT_EQ(t.e.m_dMinPN[0], 500.0);
    EXPECT_EQ(t.e.m_nMinPNRow[0], 0);
    EXPECT_EQ(t.e.m_dMaxHeadM[0], -50.0);
    EXPECT_EQ(t.e.m_nMaxHeadMRow[0], 0);
    // Body moments only from the flagged row: its V3 (30), then its V6 (-40) being larger.
    EXPECT_EQ(t.e.m_dMaxBodyM[0], -40.0);
    EXPECT_EQ(t.e.m_dMinPN[1], -30.0);
    EXPECT_EQ(t.e.m_nMinPNRow[1], 2);

    // The section checks (type 1) read slot s of their own table for the case their list names
    // (slot 0 is case 1, here made a perpendicular case whose three rows all have piles), and
    // take body moments from every row with piles.
    t.d->m_aCheckCases[1].m_nDirection = 2;
    t.e.FindExtremeReactions(1, &t.table[0][0]);
    EXPECT_EQ(t.e.m_dMaxPN[0], 900.0);
    EXPECT_EQ(t.e.m_nMaxPNRow[0], 1);
    EXPECT_EQ(t.e.m_dMaxBodyM[0], 999.0);
    EXPECT_EQ(t.e.m_nMaxBodyMRow[0], 1);
    EXPECT_EQ(t.e.m_dMaxBodyM[1], 3.0);
    EXPECT_EQ(t.e.m_nMaxBodyMRow[1], 0);
    EXPECT_EQ(t.e.m_dMinPN[1], -30.0);
}

TEST(FindExtremeReactions, HeadConditionChosenForTheCall) {
    struct Row {
        const char* why;
        int fixForCall, type;
        double maxPN, headM, bodyM;
    };
    const Row rows[] = {
        {"fixity 3 shown as hinged: V4 and V6 of the flagged row", 2, 4, 450.0, 0.0, -40.0},
        {"fixity 3 shown as rigid: V0, V2, V3 (no V6)", 1, 4, 500.0, -50.0, 30.0},
        {"hinged design, stability results: V4, V6", 2, 0, 450.0, 0.0, -40.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        RowsTable t(row.fixForCall);
        t.e.FindExtremeReactions(row.type, &t.table[0][0]);
        EXPECT_EQ(t.e.m_dMaxPN[0], row.maxPN);
        EXPECT_EQ(t.e.m_dMaxHeadM[0], row.headM);
        EXPECT_EQ(t.e.m_dMaxBodyM[0], row.bodyM);
    }
}

TEST(FindExtremeReactions, ASlotWithoutPilesKeepsTheStartValues) {
    RowsTable t(1);
    t.d.Rows(0, {-2.0, 2.0}, {0, 0});
    t.e.FindExtremeReactions(0, &t.table[0][0]);
    EXPECT_EQ(t.e.m_dMaxPN[0], -1e8);
    EXPECT_EQ(t.e.m_dMinPN[0], 1e8);
}

namespace {

// A different-length design of 2 × 2 piles (group rows along the bridge axis) with one
// computed case of direction 1 and hand-made results.
struct Grid {
    Design d;
    std::unique_ptr<CKuiCalc> engine = std::make_unique<CKuiCalc>(d.get());
    CKuiCalc& e = *engine;

    Grid() {
        d->m_nLengthMode = 1;
        d.Rows(0, {-1.5, 1.5}, {2, 2});
        d.Rows(1, {-1.5, 1.5}, {2, 2});
        d->m_nCalcCases = 1;
        Case(1, 1, 0);
        for (int g = 0; g < 2; ++g) {
            d->m_aAllowPushNormal[g] = 1000.0;
            d->m_aAllowPullNormal[g] = 300.0;
            d->m_aAllowPushQuake[g] = 1500.0;
            d->m_aAllowPullQuake[g] = 450.0;
            d->m_aAllowPushLiq[g] = 1200.0;
            d->m_aAllowPullLiq[g] = 350.0;
            d->m_aAllowPushNsf[g] = 800.0;
        }
    }
    void Case(int kind, int allow, int liquefaction) {
        CheckCase& c = d->m_aCheckCases[0];
        c.m_nDirection = 1;
        c.m_nKind = static_cast<int16_t>(kind);
        c.m_nAllowCase = static_cast<int16_t>(allow);
        c.m_nLiquefaction = static_cast<int16_t>(liquefaction);
    }
    void Axial(double a, double b, double c, double e4) {
        const double v[4] = {a, b, c, e4};
        for (int k = 0; k < 4; ++k) {
            d->m_aResultGrid[0][k / 2][k % 2].d[0] = v[k];
            d->m_aResultGrid[0][k / 2][k % 2].d[4] = v[k];
        }
    }
};

bool AllFinite(const CKuiCalc& e) {
    const double v[] = {e.m_dMaxPN[0],     e.m_dMinPN[0],     e.m_dGovPN[0],
                        e.m_dPushAllow[0], e.m_dPullAllow[0], e.m_dGovAllow[0]};
    for (double x : v)
        if (!std::isfinite(x))
            return false;
    return true;
}

} // namespace

TEST(CheckReactions, AllowablesOfTheCase) {
    struct Row {
        const char* why;
        void (*setup)(Grid&);
        double push, pull;
    };
    const Row rows[] = {
        {"normal", [](Grid&) {}, 1000.0, 300.0},
        {"seismic ignoring liquefaction", [](Grid& t) { t.Case(2, 2, 0); }, 1500.0, 450.0},
        {"seismic with liquefaction", [](Grid& t) { t.Case(2, 2, 1); }, 1200.0, 350.0},
        {"dead load with negative skin friction allowed by the bearing result",
         [](Grid& t) {
             t.Case(8, 1, 0);
             t.d->m_nSijiDone = 1;
             t.d->m_nNegFriction = 2;
         },
         800.0, 300.0},
        {"dead load without a bearing result", [](Grid& t) { t.Case(8, 1, 0); }, 1000.0, 300.0},
        {"virtual caisson with the group effect",
         [](Grid& t) {
             t.d->m_nGroupEffect = 1;
             t.d->m_nPushInMode = 1;
             t.d->m_aCaissonPush[0][0] = 700.0;
             t.d->m_aCaissonPush[1][0] = 600.0;
         },
         700.0, 300.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Grid t;
        row.setup(t);
        t.Axial(400.0, -100.0, 600.0, -50.0);
        t.e.CheckReactions(0);
        EXPECT_EQ(t.e.m_dMaxPN[0], 600.0);
        EXPECT_EQ(t.e.m_dPushAllow[0], row.push);
        EXPECT_EQ(t.e.m_dMinPN[0], -100.0);
        EXPECT_EQ(t.e.m_dPullAllow[0], row.pull);
    }
}

TEST(CheckReactions, GoverningRatioAcrossGroups) {
    Grid t;
    t.d->m_aAllowPushNormal[1] = 2000.0; // group 1 is stronger: 600/2000 < 400/1000
    t.Axial(400.0, 100.0, 600.0, 500.0);
    t.e.CheckReactions(0);
    EXPECT_EQ(t.e.m_dMaxPN[0], 400.0);
    EXPECT_EQ(t.e.m_dPushAllow[0], 1000.0);
    EXPECT_EQ(t.e.m_dGovPN[0], 400.0);
    EXPECT_EQ(t.e.m_dGovAllow[0], 1000.0);

    // A pile in tension everywhere: no push-in, and the first position's allowable.
    Grid u;
    u.d->m_aAllowPushNormal[0] = 900.0;
    u.Axial(-10.0, -20.0, -30.0, -40.0);
    u.e.CheckReactions(0);
    EXPECT_EQ(u.e.m_dMaxPN[0], 0.0);
    EXPECT_EQ(u.e.m_dPushAllow[0], 900.0);
    EXPECT_EQ(u.e.m_dMinPN[0], -40.0);
    EXPECT_EQ(u.e.m_dGovPN[0], -40.0);
    EXPECT_EQ(u.e.m_dGovAllow[0], 300.0);
}

TEST(CheckReactions, ZeroAllowablesNeverGiveNaNAndNeverHideAReaction) {
    // 常時 pull-out 0 ("no pull-out allowed") is a legal entry of the 許容値 page.
    Grid t;
    t.d->m_aAllowPullNormal[1] = 0.0;
    t.Axial(400.0, -100.0, 200.0, -5.0);
    t.e.CheckReactions(0);
    EXPECT_TRUE(AllFinite(t.e));
    // The small pull against no allowable outranks the larger one against 300.
    EXPECT_EQ(t.e.m_dMinPN[0], -5.0);
    EXPECT_EQ(t.e.m_dPullAllow[0], 0.0);
    EXPECT_EQ(t.e.m_dGovPN[0], -5.0);
    EXPECT_EQ(t.e.m_dMaxPN[0], 400.0);

    // Every allowable 0 and no force at all: nothing exceeds, nothing undefined.
    Grid z;
    for (int g = 0; g < 2; ++g)
        z.d->m_aAllowPushNormal[g] = z.d->m_aAllowPullNormal[g] = 0.0;
    z.Axial(0.0, 0.0, 0.0, 0.0);
    z.e.CheckReactions(0);
    EXPECT_TRUE(AllFinite(z.e));
    EXPECT_EQ(z.e.m_dMaxPN[0], 0.0);
    EXPECT_EQ(z.e.m_dPushAllow[0], 0.0);

    // A caisson value never computed (0) lowers the allowable to 0: the push governs.
    Grid c;
    c.d->m_nGroupEffect = 1;
    c.d->m_nPushInMode = 1;
    c.Axial(400.0, 100.0, 600.0, 500.0);
    c.e.CheckReactions(0);
    EXPECT_TRUE(AllFinite(c.e));
    EXPECT_EQ(c.e.m_dMaxPN[0], 600.0);
    EXPECT_EQ(c.e.m_dPushAllow[0], 0.0);
}

TEST(CheckReactions, CaseListsOutsideTheirTablesAreSkipped) {
    Grid t;
    t.d->m_nCases = 1;
    t.d->m_aSectionCaseMap[0] = 49; // no such computed case
    t.Axial(400.0, -100.0, 600.0, -50.0);
    t.e.m_dMaxPN[0] = 123.0;
    t.e.CheckReactions(1);
    EXPECT_EQ(t.e.m_dMaxPN[0], 0.0);
    t.d->m_nCases = 51; // more slots than the lists hold: nothing is written
    t.e.m_dMaxPN[0] = 123.0;
    t.e.CheckReactions(1);
    EXPECT_EQ(t.e.m_dMaxPN[0], 123.0);
}
