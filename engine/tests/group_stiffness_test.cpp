// Footing stiffness of a pile group: a rigid cap on vertical piles against P = V/n ± M·x/Σx²
// and δy = V/ΣKv, raked rows against the equilibrium of the pile-head forces, the singular
// group, refused counts, and the layout of the 72-value report table.
#include "engine/tests/engine_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace zeko;
using namespace zeko::test;

namespace {

struct Row {
    double x;
    double piles;
    double angleDeg;
};

// Writes row i of the list into slot i of the engine's row arrays and turns the angle from degrees
// into radians, so 25° becomes 25·π/180 ≈ 0.436 rad; slots past rows.size() keep whatever they
// held.
void SetRows(CKuiCalc& e, const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        e.m_dRowX[i] = rows[i].x;
        e.m_dRowPiles[i] = rows[i].piles;
        e.m_dRowAngle[i] = rows[i].angleDeg * kPi / 180.0;
    }
}

TEST(GroupStiffness, RigidCapOnVerticalPilesSharesLoadByLever) {
    PileRecord r;
    r->m_dKv = 4.0e5;
    auto e = MakeEngine(r);
    // Eight piles in all (3 + 2 + 3); the middle row stands on the centre line, so only the outer
    // rows add to Σx².
    const std::vector<Row> rows = {{-2.5, 3, 0}, {0.0, 2, 0}, {2.5, 3, 0}};
    SetRows(*e, rows);
    const double V = 8000.0, H = 600.0, M = 3000.0, K1 = 1.2e5;
    double dx, dy, a;
    // Hinged heads: the piles carry no head moment, so the cap is the textbook rigid cap.
    ASSERT_EQ(e->SolveGroupStiffness(3, K1, 0, 0, 0, V, H, M, 0, 0, 0, &dx, &dy, &a), 0);

    const double n = 8.0;
    // Σx² = 3·2.5² for each outer row, twice over, which is 37.5.
    const double sumX2 = 3 * 2.5 * 2.5 * 2;
    // With these numbers dy = 8000/(8·4e5) = 0.0025, dx = 600/(8·1.2e5) = 0.000625 and the
    // rotation is 3000/(4e5·37.5) = 2e-4.
    EXPECT_NEAR(dy, V / (n * 4.0e5), 1e-12);
    EXPECT_NEAR(dx, H / (n * K1), 1e-12);
    EXPECT_NEAR(a, M / (4.0e5 * sumX2), 1e-12);
    for (int i = 0; i < 3; ++i) {
        // Row 0 gets 1000 + 3000·(−2.5)/37.5 = 800, row 1 gets 1000 and row 2 gets 1200, so the
        // three rows add back up to V = 8000.
        EXPECT_NEAR(e->m_dRowPN[i], V / n + M * rows[i].x / sumX2, 1e-8) << "row " << i;
        EXPECT_NEAR(e->m_dRowPH[i], H / n, 1e-8);
        EXPECT_EQ(e->m_dRowM[i], 0.0);
    }
}

TEST(GroupStiffness, RakedRowsBalanceTheLoads) {
    PileRecord r;
    r->m_dKv = 6.0e5;
    auto e = MakeEngine(r);
    // An empty row in the middle must be skipped.
    const std::vector<Row> rows = {{-3.0, 4, -10}, {-1.0, 4, 0}, {0.5, 0, 25}, {1.0, 4, 0}, {3.0, 4, 12}};
    // Row 2 has no piles but an angle of 25°, so it would disturb the sums below if it were
    // counted.
    SetRows(*e, rows);
    // K2 = K3 as for every pile from the spring calculation; the moment balance needs it.
    const double K1 = 9.0e4, K2 = 1.1e5, K3 = 1.1e5, K4 = 2.3e5;
    const double V = 12000.0, H = 1500.0, M = -4200.0;
    double dx, dy, a, coef[6];
    // The extra coef argument receives the six assembled group coefficients, so the coupling term
    // can be checked after the solve.
    ASSERT_EQ(e->SolveGroupStiffness(5, K1, K2, K3, K4, V, H, M, 0, 0, 0, &dx, &dy, &a, coef), 0);

    // Each row's axial force pn and lateral force ph are turned through the rake angle t into
    // global horizontal and vertical parts and multiplied by the pile count; the moment adds each
    // row's lever x times its vertical part, plus the head moment.
    double sumH = 0, sumV = 0, sumM = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double t = rows[i].angleDeg * kPi / 180.0;
        const double N = rows[i].piles;
        const double pn = e->m_dRowPN[i], ph = e->m_dRowPH[i], mh = e->m_dRowM[i];
        sumH += N * (pn * std::sin(t) + ph * std::cos(t));
        sumV += N * (pn * std::cos(t) - ph * std::sin(t));
        sumM += N * (rows[i].x * (pn * std::cos(t) - ph * std::sin(t)) + mh);
    }
    EXPECT_NEAR(sumH, H, 1e-6);
    EXPECT_NEAR(sumV, V, 1e-6);
    EXPECT_NEAR(sumM, M, 1e-6);
    // The empty row must come out with no axial force at all, not just a small one.
    EXPECT_EQ(e->m_dRowPN[2], 0.0);
    // Vertical rows alone leave coef[1] at zero, as the next test shows; only the raked rows can
    // make it nonzero.
    EXPECT_NE(coef[1], 0.0) << "raked rows couple horizontal and vertical";
}

TEST(GroupStiffness, FrontTermsAddToTheirCoefficients) {
    PileRecord r;
    r->m_dKv = 4.0e5;
    auto e = MakeEngine(r);
    SetRows(*e, {{0.0, 5, 0}});
    const double K1 = 1e5, K2 = 2e5, K4 = 7e5;
    double c[6];
    // One vertical row of five piles at x = 0; the front terms 10, 20 and 30 go to coefficients 0,
    // 2 and 5 only.
    ASSERT_EQ(e->AssembleGroupStiffness(1, K1, K2, K2, K4, 10.0, 20.0, 30.0, c), 0);
    EXPECT_DOUBLE_EQ(c[0], K1 * 5 + 10.0);
    EXPECT_DOUBLE_EQ(c[1], 0.0);
    EXPECT_DOUBLE_EQ(c[2], -K2 * 5 + 20.0);
    // Coefficient 3 is Kv times the pile count (4e5·5 = 2e6), and coefficient 4 is Kv·Σx, which is
    // 0 here because the row stands at x = 0.
    EXPECT_DOUBLE_EQ(c[3], 4.0e5 * 5);
    EXPECT_DOUBLE_EQ(c[4], 0.0);
    EXPECT_DOUBLE_EQ(c[5], K4 * 5 + 30.0);
}

TEST(GroupStiffness, SingularOrRefusedGroupGivesZeros) {
    PileRecord r;
    r->m_dKv = 4.0e5;
    auto e = MakeEngine(r);
    // Both rows hold zero piles, so the group has no stiffness at all; the solve still returns 0
    // but zeroes everything.
    SetRows(*e, {{-1.0, 0, 0}, {1.0, 0, 0}});
    // Preloading 99 shows that the solve overwrites the old row results instead of leaving them in
    // place.
    e->m_dRowPN[0] = e->m_dRowPH[0] = e->m_dRowM[0] = 99.0;
    double dx = 1, dy = 1, a = 1;
    EXPECT_EQ(e->SolveGroupStiffness(2, 1e5, 0, 0, 0, 100, 10, 5, 0, 0, 0, &dx, &dy, &a), 0);
    EXPECT_EQ(dx, 0.0);
    EXPECT_EQ(dy, 0.0);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(e->m_dRowPN[0], 0.0);

    SetRows(*e, {{0.0, 2, 0}});
    // A row count of 31 is refused, and so is a NaN vertical load; the refusal also zeroes dx,
    // which held the earlier result.
    EXPECT_EQ(e->SolveGroupStiffness(31, 1e5, 0, 0, 0, 100, 10, 5, 0, 0, 0, &dx, &dy, &a), kCalcFailed);
    EXPECT_EQ(e->SolveGroupStiffness(1, 1e5, 0, 0, 0, NAN, 10, 5, 0, 0, 0, &dx, &dy, &a), kCalcFailed);
    EXPECT_EQ(dx, 0.0);
}

class StiffnessTable : public ::testing::Test {
  protected:
    // The spring sets s = 0..2 scale each spring by s+1, with K2 equal to K3 in every set.
    void SetUp() override {
        r->m_dKv = 5.0e5;
        for (int s = 0; s < 3; ++s) {
            e->m_dK1[s] = 1e5 * (s + 1);
            e->m_dK2[s] = 2e5 * (s + 1);
            e->m_dK3[s] = 2e5 * (s + 1);
            e->m_dK4[s] = 3e5 * (s + 1);
            e->m_dKHinge[s] = 4e4 * (s + 1);
        }
    }
    static const double* Block(const double* out, int d, int head, int s) {
        // The 72-value table is laid out as 2 directions × 2 head conditions × 3 spring sets × 6
        // coefficients; for example d = 1, head = 1, s = 2 starts at ((2+1)·3+2)·6 = 66, which is
        // the last block.
        return out + ((d * 2 + head) * 3 + s) * 6;
    }

    PileRecord r;
    // The engine keeps a pointer to r, so the fields written in SetUp and in each test after
    // construction still reach it.
    std::unique_ptr<CKuiCalc> e = MakeEngine(r);
};

TEST_F(StiffnessTable, SingleLengthRowsFillEveryBlock) {
    r->m_nRowsAxis = 1;
    r->m_aRowsAxis[0].dDistance = 0.0;
    r->m_aRowsAxis[0].nPiles = 3;
    r->m_nRowsPerp = 2;
    r->m_aRowsPerp[0].dDistance = -1.5;
    r->m_aRowsPerp[0].nPiles = 2;
    r->m_aRowsPerp[1].dDistance = 1.5;
    r->m_aRowsPerp[1].nPiles = 2;
    double out[72];
    ASSERT_EQ(e->CalcGroupStiffnessTable(out), 0);
    for (int s = 0; s < 3; ++s) {
        const double* rigid = Block(out, 0, 0, s);
        // The rigid-head block carries the per-pile springs times the three axis piles, with the
        // sign of K2 flipped.
        EXPECT_DOUBLE_EQ(rigid[0], e->m_dK1[s] * 3);
        EXPECT_DOUBLE_EQ(rigid[2], -e->m_dK2[s] * 3);
        EXPECT_DOUBLE_EQ(rigid[3], 5.0e5 * 3);
        EXPECT_DOUBLE_EQ(rigid[5], e->m_dK4[s] * 3);
        const double* hinged = Block(out, 0, 1, s);
        // The hinged block uses the hinge spring for the horizontal term; at x = 0 its coupling
        // and rotation terms are exactly 0.
        EXPECT_DOUBLE_EQ(hinged[0], e->m_dKHinge[s] * 3);
        EXPECT_DOUBLE_EQ(hinged[2], 0.0);
        EXPECT_DOUBLE_EQ(hinged[5], 0.0);
        const double* perp = Block(out, 1, 1, s);
        // Across the axis there are four piles at ±1.5, so Kv·Σx² = 5e5·2.25·4 = 4.5e6.
        EXPECT_DOUBLE_EQ(perp[5], 5.0e5 * 1.5 * 1.5 * 4);
    }
}

TEST_F(StiffnessTable, DifferentLengthGroupLeavesOutDeletedPositions) {
    r->m_nLengthMode = 1;
    r->m_nSlopeDir = 0;
    r->m_nCurGroup = 1;
    r->m_nRowsAxis = 2;
    r->m_nRowsPerp = 3;
    for (int i = 0; i < 3; ++i) {
        r->m_aRowsPerp[i].dDistance = -2.0 + 2.0 * i;
        r->m_aRowsPerp[i].nPiles = 2;
    }
    r->m_aRowsAxis[1].dDistance = 1.25;
    r->m_nPattern = 1;
    r->m_nDeleted = 1;
    // This deletion removes the perpendicular position at x = 2 (−2 + 2·2) from the current group.
    r->m_aDeleted[0].nAxis = 2; // group row 1 ...
    r->m_aDeleted[0].nPerp = 3; // ... its third position
    double out[72];
    ASSERT_EQ(e->CalcGroupStiffnessTable(out), 0);
    // Direction 1 (perpendicular): two piles remain at x = -2 and 0.
    EXPECT_DOUBLE_EQ(Block(out, 1, 0, 0)[3], 5.0e5 * 2);
    // With the piles at −2 and 0 left, Kv·Σx = 5e5·(−2) = −1e6 and the count term is 5e5·2 = 1e6.
    EXPECT_DOUBLE_EQ(Block(out, 1, 0, 0)[4], 5.0e5 * -2.0);
    // Direction 0: both remaining piles stand on the group's own axis row at x = 1.25.
    EXPECT_DOUBLE_EQ(Block(out, 0, 1, 2)[5], 5.0e5 * 1.25 * 1.25 * 2);

    r->m_nDeleted = 41; // a count no table holds
    // A deleted count of 41 fails the whole table and zeroes its first value.
    EXPECT_EQ(e->CalcGroupStiffnessTable(out), kCalcFailed);
    EXPECT_EQ(out[0], 0.0);
}

} // namespace
