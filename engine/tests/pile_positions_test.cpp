// Pile positions of grid and staggered arrangements with deleted piles in both directions,
// damaged counts and pairs from a file, making a pile group current, and restoring the stored
// kH arrays, springs and row arrays of a group with and without the group-pile effect.
#include "engine/tests/engine_fixture.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace zeko;
using namespace zeko::test;

namespace {

using Positions = std::vector<std::pair<int, int>>;

// Returns the positions of group 0 in the given direction as (outer, inner) index pairs. n starts
// at -1, so if the call leaves the count untouched the loop runs zero times and the list comes
// back empty. The 900-entry buffers hold a full 30×30 arrangement.
Positions List(const CKuiCalc& e, short direction, int* status = nullptr) {
    short rows[900], cols[900], n = -1;
    const int s = e.ListPilePositions(0, direction, rows, cols, &n);
    if (status != nullptr)
        *status = s;
    Positions out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(rows[i], cols[i]);
    return out;
}

// Writes the row counts, the pattern (1 for a grid, 2 for staggered in these tests) and the
// deleted pairs into the record exactly as given. The pairs are 1-based and unchecked, so a test
// can also feed pairs that name no position.
void Arrange(CDesignRecord* r, int axis, int perp, int pattern,
             const std::vector<std::pair<int, int>>& deleted) {
    r->m_nRowsAxis = static_cast<int16_t>(axis);
    r->m_nRowsPerp = static_cast<int16_t>(perp);
    r->m_nPattern = static_cast<int16_t>(pattern);
    r->m_nDeleted = static_cast<int16_t>(deleted.size());
    for (std::size_t k = 0; k < deleted.size(); ++k) {
        r->m_aDeleted[k].nAxis = static_cast<int16_t>(deleted[k].first);
        r->m_aDeleted[k].nPerp = static_cast<int16_t>(deleted[k].second);
    }
}

// A grid keeps every position in order, and a staggered pattern keeps those whose two indices sum
// to an even number. Each deleted pair is shifted to 0-based and removed. In the third case (1,3)
// removes (0,2) and (4,4) removes (3,3), while (2,1) points at (1,0), which the staggering already
// drops. In direction 2 the perpendicular index comes first, so (axis 1, perp 3) removes (2,0).
TEST(PilePositions, Arrangements) {
    struct Case {
        const char* why;
        int axis, perp, pattern;
        std::vector<std::pair<int, int>> deleted; // 1-based (axis, perp)
        short direction;
        Positions expected;
    };
    const std::vector<Case> cases = {
        {"3×3 grid without the centre",
         3,
         3,
         1,
         {{2, 2}},
         1,
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        {"4×4 staggered", 4, 4, 2, {}, 1, {{0, 0}, {0, 2}, {1, 1}, {1, 3}, {2, 0}, {2, 2}, {3, 1}, {3, 3}}},
        {"staggered with deleted piles (one already absent)",
         4,
         4,
         2,
         {{1, 3}, {4, 4}, {2, 1}},
         1,
         {{0, 0}, {1, 1}, {1, 3}, {2, 0}, {2, 2}, {3, 1}}},
        {"direction 2: perpendicular rows outer",
         2,
         3,
         1,
         {{1, 3}},
         2,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}}},
        {"staggered 3×4 in direction 2", 3, 4, 2, {{3, 1}}, 2, {{0, 0}, {1, 1}, {2, 0}, {2, 2}, {3, 1}}},
        {"pair naming no position is ignored",
         2,
         2,
         1,
         {{31, 1}, {0, 2}, {2, 2}},
         1,
         {{0, 0}, {0, 1}, {1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PileRecord r;
        Arrange(r.get(), c.axis, c.perp, c.pattern, c.deleted);
        auto e = MakeEngine(r);
        EXPECT_EQ(List(*e, c.direction), c.expected);
    }
}

// Counts outside the table make the listing fail with kCalcFailed and return nothing. A 30×30
// arrangement still lists all 900 positions, so 31 rows along the axis is just past the accepted
// range.
TEST(PilePositions, DamagedCountsListNothing) {
    struct Case {
        const char* why;
        int axis, perp, deleted;
    };
    const Case cases[] = {
        {"31 rows along the axis", 31, 2, 0},
        {"negative perpendicular rows", 2, -1, 0},
        {"41 deleted positions", 2, 2, 41},
        {"negative deleted count", 2, 2, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PileRecord r;
        Arrange(r.get(), c.axis, c.perp, 1, {});
        // Arrange wrote a deleted count of zero for the empty list; overwriting it here makes the
        // count disagree with the stored pairs.
        r->m_nDeleted = static_cast<int16_t>(c.deleted);
        auto e = MakeEngine(r);
        int status = 0;
        EXPECT_TRUE(List(*e, 1, &status).empty());
        EXPECT_EQ(status, kCalcFailed);
    }
    PileRecord full;
    Arrange(full.get(), 30, 30, 1, {});
    EXPECT_EQ(List(*MakeEngine(full), 2).size(), 900u);
}

// Group g's stored values are copied into the current fields, and each per-direction table is read
// at direction 1. A layer's dSeismicFactor lands in dDE. For H-steel with strong axis 0, direction
// 1 bends the weak axis, so EI is 2.0e8 × 0.001 from m_dInertiaWeak rather than 2.0e8 × 0.004 from
// the group inertia.
TEST(PileGroups, SelectCopiesTheGroupIntoTheCurrentFields) {
    PileRecord r;
    const int g = 4;
    r->m_aGroupLength[g] = 21.5;
    r->m_aGroupProtrusion[g] = 1.25;
    r->m_aGroupYoung[g] = 2.0e8;
    r->m_aGroupInertia[g] = 0.004;
    r->m_aGroupKv[g] = 7.5e5;
    r->m_anGroupInnerSoilInput[g] = -1;
    r->m_aCutoff[g] = 2;
    r->m_aPileLayers[g].nLayers = 2;
    r->m_aPileLayers[g].dThickness[1] = 6.0;
    r->m_aPileLayers[g].dE0[1] = 5600.0;
    r->m_aPileLayers[g].dSeismicFactor[1] = 0.5;
    r->m_aGroupKh2[g][1][1] = 3210.0;
    r->m_aGroupKh6[g][1][0] = 654.0;
    r->m_nPileKind = 5; // H-steel: the perpendicular direction bends the weak axis
    r->m_nHStrongAxis = 0;
    r->m_dInertiaWeak = 0.001;
    auto e = MakeEngine(r);
    e->m_dGroupDepth[g][1][2] = 9.0;
    e->m_dGroupKhValues[3][g][1] = 4321.0;

    ASSERT_EQ(e->SelectPileGroup(g, 1), 0);
    // Unary plus hands EXPECT_EQ a plain value of each record field and promotes the 16-bit counts
    // to int.
    EXPECT_EQ(+r->m_nCurGroup, g);
    EXPECT_EQ(+r->m_dLength, 21.5);
    EXPECT_EQ(+r->m_dProtrusion, 1.25);
    EXPECT_EQ(+r->m_dKv, 7.5e5);
    EXPECT_EQ(+r->m_nInnerSoilInput, -1) << "sign-extended";
    EXPECT_EQ(+r->m_nCutoff, 2);
    EXPECT_EQ(+r->m_nLayers, 2);
    EXPECT_EQ(+r->m_aLayers[1].dThickness, 6.0);
    EXPECT_EQ(+r->m_aLayers[1].dE0, 5600.0);
    EXPECT_EQ(+r->m_aLayers[1].dDE, 0.5);
    EXPECT_EQ(e->LayerArray2()[1], 3210.0);
    EXPECT_EQ(e->LayerArray6()[0], 654.0);
    EXPECT_EQ(e->m_dLayerDepth[2], 9.0);
    EXPECT_EQ(e->m_dKh, 4321.0);
    EXPECT_DOUBLE_EQ(e->m_dEI, 2.0e8 * 0.001);
}

// Group 30 and -1, direction 2, a stored layer count of 31 and set 3 are all refused, and the
// refusals leave the current group and length as they were.
TEST(PileGroups, OutOfTableArgumentsChangeNothing) {
    PileRecord r;
    r->m_nCurGroup = 2;
    r->m_dLength = 15.0;
    r->m_aPileLayers[3].nLayers = 31;
    auto e = MakeEngine(r);
    EXPECT_EQ(e->SelectPileGroup(30, 0), kCalcFailed);
    EXPECT_EQ(e->SelectPileGroup(-1, 0), kCalcFailed);
    EXPECT_EQ(e->SelectPileGroup(0, 2), kCalcFailed);
    EXPECT_EQ(e->SelectPileGroup(3, 0), kCalcFailed) << "layer count beyond the table";
    EXPECT_EQ(+r->m_nCurGroup, 2);
    EXPECT_EQ(+r->m_dLength, 15.0);
    EXPECT_EQ(e->SetupLayerArrays(30, 0, 0), kCalcFailed);
    EXPECT_EQ(e->SetupLayerArrays(0, 0, 3), kCalcFailed);
    EXPECT_EQ(e->SetupLayerArraysSingle(0, 0, -1, 0), kCalcFailed);
}

// Fills the stored tables of group g, direction d and set s with values that differ per index, so
// each assertion shows which slice was read. r is declared before e, and members initialise in
// declaration order, so MakeEngine receives a constructed record.
class LayerState : public ::testing::Test {
  protected:
    void SetUp() override {
        r->m_nLayers = 2;
        for (int i = 0; i < 2; ++i) {
            r->m_aGroupKh1[g][d][i] = 1000.0 * (i + 1);
            r->m_aGroupKh4[g][d][i] = 1500.0 * (i + 1);
            r->m_aPileLayers[g].dMuPerp[i] = 0.8;
            r->m_aPileLayers[g].dMuAxis[i] = 0.6;
        }
        // The third index is a variant: the plain restore reads variant 1 (101, 501, 2.0, 11.0)
        // and the group-effect restore reads variant 3 (103).
        for (int v = 0; v < 4; ++v) {
            e->m_dGroupK[0][g][v][s] = 100.0 + v;
            e->m_dGroupK[4][g][v][s] = 500.0 + v;
            e->m_dGroupFlex[0][g][v][s] = 1.0 + v;  // head δHH
            e->m_dGroupFlex[4][g][v][s] = 10.0 + v; // ground fHH
        }
        // Without the group effect β and βL come from the plain tables, and with it from the GE
        // tables. So set 2's β reads 2.3 or 2.2. βL reads 3.0 from the plain table for set 0, and
        // 3.0 from the GE table for set 1, where the plain table holds 4.0.
        for (int j = 0; j < 3; ++j) {
            e->m_dGroupBeta[g][d][j][0] = 0.3 + j;
            e->m_dGroupBetaGE[d][g][j][0] = 0.2 + j;
            e->m_dGroupBetaL[g][d][j][0] = 3.0 + j;
            e->m_dGroupBetaLGE[d][g][j][0] = 2.0 + j;
        }
        e->m_dGroupTransfer[d][g][s][1][2][3] = 42.0;
        // Set to 1 so PlainRestore can show that the restore clears it.
        e->m_bBodyLoad = 1;
    }
    static constexpr int g = 0;
    static constexpr int d = 1;
    static constexpr int s = 2;
    PileRecord r;
    std::unique_ptr<CKuiCalc> e = MakeEngine(r);
};

TEST_F(LayerState, PlainRestore) {
    ASSERT_EQ(e->SetupLayerArraysSingle(1, 7, d, s), 0);
    EXPECT_EQ(e->LayerArray1()[1], 2000.0);
    EXPECT_EQ(e->LayerArray4()[0], 1500.0);
    EXPECT_EQ(e->m_dK1[s], 101.0);
    EXPECT_EQ(e->m_dKHinge[s], 501.0);
    EXPECT_EQ(e->m_dHeadFlex[0][s], 2.0);
    EXPECT_EQ(e->m_dGroundFlex[0][s], 11.0);
    EXPECT_EQ(e->m_dLayerBeta[s][0], 2.3);
    EXPECT_EQ(e->m_dLayerBetaL[0][0], 3.0) << "every set, for the closed-form choice";
    EXPECT_EQ(e->m_dTransfer[s][1][2][3], 42.0);
    EXPECT_EQ(e->m_bBodyLoad, 0);
}

// Each kH is scaled by dMuPerp, 0.8, and not by dMuAxis, 0.6, because d is the perpendicular
// direction. That gives 800 for layer 0 of Kh1 and 2400 for layer 1 of Kh4.
TEST_F(LayerState, GroupEffectScalesByMu) {
    r->m_nGroupEffect = 1;
    ASSERT_EQ(e->SetupLayerArraysSingle(0, 0, d, s), 0);
    EXPECT_DOUBLE_EQ(e->LayerArray1()[0], 0.8 * 1000.0);
    EXPECT_DOUBLE_EQ(e->LayerArray4()[1], 0.8 * 3000.0);
    EXPECT_EQ(e->m_dK1[s], 103.0) << "variant 3: perpendicular with the group effect";
    EXPECT_EQ(e->m_dLayerBeta[s][0], 2.2);
    EXPECT_EQ(e->m_dLayerBetaL[1][0], 3.0);
}

// Row 0 holds perpendicular positions 0 to 3. Staggering keeps positions 0 and 2, and the deleted
// pair (axis 1, perp 3) removes position 2, leaving one pile at position 0. Distances are copied
// as given and the angles are converted from degrees to radians.
TEST_F(LayerState, GroupRowsOfADifferentLengthDesign) {
    // Slope direction 0: group row 0 is bridge-axis row 0, its positions the perpendicular rows.
    Arrange(r.get(), 2, 4, 2, {{1, 3}});
    r->m_nLengthMode = 1;
    r->m_nRaked = 1;
    for (int i = 0; i < 4; ++i) {
        r->m_aRowsPerp[i].dDistance = -3.0 + 2.0 * i;
        r->m_aRowAngles[i][1] = 5.0 * i;
    }
    ASSERT_EQ(e->SetupLayerArrays(g, d, s), 0);
    const double piles[4] = {1.0, 0.0, 0.0, 0.0}; // staggered parity, then the deleted third
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e->m_dRowPiles[i], piles[i]) << "position " << i;
        EXPECT_EQ(e->m_dRowX[i], -3.0 + 2.0 * i);
        EXPECT_DOUBLE_EQ(e->m_dRowAngle[i], 5.0 * i * 3.14159265358979 / 180.0);
    }
}

} // namespace
