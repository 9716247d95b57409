// Different-length designs: pile groups that are all alike give the single-length result pile
// by pile (both slope directions, every head fixity); groups of different stiffness still hold
// the footing in equilibrium; deleted positions and the gaps of a staggered pattern stay empty
// and never stand for their group row.
#include "engine/tests/design_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace zeko;
using namespace zeko::test;

namespace {

void AddCases(Design& d) {
    d.AddCase(1, 1, 9000.0, 900.0, 2700.0, 1);
    d.AddCase(2, 2, 8000.0, 1800.0, -4000.0, 2);
}

void ExpectClose(double got, double want, const char* what) {
    EXPECT_NEAR(got, want, 1e-9 * std::fabs(want) + 1e-9) << what;
}

} // namespace

TEST(DifferentLength, AlikeGroupsGiveTheSingleLengthResult) {
    for (int slope = 0; slope <= 1; ++slope) {
        for (int fix = 1; fix <= 3; ++fix) {
            SCOPED_TRACE("slope " + std::to_string(slope) + ", fixity " + std::to_string(fix));
            Design single;
            single->m_nHeadFix = static_cast<int16_t>(fix);
            AddCases(single);
            Design multi;
            multi->m_nHeadFix = static_cast<int16_t>(fix);
            multi->m_nLengthMode = 1;
            multi->m_nSlopeDir = static_cast<int16_t>(slope);
            AddCases(multi);
            auto es_ = std::make_unique<CKuiCalc>(single.get());
            CKuiCalc& es = *es_;
            auto em_ = std::make_unique<CKuiCalc>(multi.get());
            CKuiCalc& em = *em_;
            ASSERT_EQ(es.CalcPileGroup(1), 0) << es.m_szCalcError;
            ASSERT_EQ(em.CalcPileGroup(1), 0) << em.m_szCalcError;

            for (int c = 0; c < 2; ++c) {
                SCOPED_TRACE(c);
                const int d = multi->m_aCheckCases[c].m_nDirection - 1;
                for (int j = 0; j < 3; ++j) {
                    if (fix != 2)
                        ExpectClose(em.m_dDisp[j][c], es.m_dDisp[j][c], "rigid displacement");
                    if (fix != 1)
                        ExpectClose(em.m_dDispH[j][c], es.m_dDispH[j][c], "hinged displacement");
                }
                ExpectClose(em.m_dGroundDisp[c], es.m_dGroundDisp[c], "ground displacement");
                const PileResultCell& flagged = single->m_aReactionTable[c][0];
                for (int g = 0; g < 3; ++g) {
                    for (int i = 0; i < 3; ++i) {
                        SCOPED_TRACE("group " + std::to_string(g) + ", position " + std::to_string(i));
                        const int axisRow = slope == 0 ? g : i;
                        const int perpRow = slope == 0 ? i : g;
                        const PileResultCell& ref = single->m_aReactionTable[c][d == 0 ? axisRow : perpRow];
                        const PileResultCell& cell = multi->m_aResultGrid[c][g][i];
                        for (int k : {0, 1, 2, 4, 5})
                            ExpectClose(cell.d[k], ref.d[k], "head force");
                        // Vertical piles all carry one PH and M: every body equals the flagged row's.
                        for (int k : {3, 6})
                            ExpectClose(cell.d[k], flagged.d[k], "body moment");
                    }
                    // One shear for all piles: the first position represents the group row.
                    for (int k = 0; k < 7; ++k)
                        EXPECT_EQ(+multi->m_aReactionTable[c][g].d[k], +multi->m_aResultGrid[c][g][0].d[k]);
                }
            }
        }
    }
}

TEST(DifferentLength, GroupsOfDifferentStiffnessHoldTheFooting) {
    Design d;
    d->m_nLengthMode = 1;
    d->m_nSlopeDir = 0;
    d->m_nRaked = 1;
    d.Rows(0, {-2.5, 0.0, 2.5}, {3, 3, 3}, {-8.0, 0.0, 8.0});
    d.Group(0, 20.0, 0.0, 400000.0);
    d.Group(1, kPileL, 0.0, 600000.0, kPileE, 2.0 * kPileI);
    d.Group(2, 25.0, 0.0, 800000.0);
    d.AddCase(1, 1, 9000.0, 900.0, 2700.0, 1);
    d.AddCase(1, 2, 8000.0, 1800.0, -4000.0, 2);
    auto e_ = std::make_unique<CKuiCalc>(d.get());
    CKuiCalc& e = *e_;
    ASSERT_EQ(e.CalcPileGroup(1), 0) << e.m_szCalcError;
    const double x[3] = {-2.5, 0.0, 2.5};
    const double theta[3] = {-8.0, 0.0, 8.0};
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        double sx = 0.0, sy = 0.0, sm = 0.0;
        for (int g = 0; g < 3; ++g) {
            const double s = std::sin(theta[g] * 3.14159265358979 / 180.0);
            const double co = std::cos(theta[g] * 3.14159265358979 / 180.0);
            for (int i = 0; i < 3; ++i) {
                const PileResultCell& p = d->m_aResultGrid[c][g][i];
                const double fx = co * p.d[1] + s * p.d[0];
                const double fy = co * p.d[0] - s * p.d[1];
                sx += fx;
                sy += fy;
                sm += x[g] * fy + p.d[2];
            }
        }
        const CheckCase& cc = d->m_aCheckCases[c];
        EXPECT_NEAR(sx, +cc.m_dH, 1e-6);
        EXPECT_NEAR(sy, +cc.m_dV, 1e-6);
        EXPECT_NEAR(sm, +cc.m_dM, 1e-6);
    }
    // The stiffer axial spring of group 2 takes more of the vertical load than group 0's.
    EXPECT_GT(+d->m_aResultGrid[0][2][0].d[0], +d->m_aResultGrid[0][0][0].d[0]);
}

TEST(DifferentLength, EmptyPositionsStayEmptyAndNeverRepresentTheirRow) {
    Design d;
    d->m_nLengthMode = 1;
    d->m_nSlopeDir = 0;
    // Group row 1 (axis row 2) loses every position; axis row 3 loses its middle pile. The
    // list is out of order on purpose.
    const DeletedPile gone[] = {{3, 2}, {2, 3}, {2, 1}, {2, 2}};
    d->m_nDeleted = 4;
    for (int k = 0; k < 4; ++k)
        d->m_aDeleted[k] = gone[k];
    d.AddCase(1, 1, 9000.0, 700.0, 0.0, 1);
    d.AddCase(1, 1, 7000.0, 0.0, 0.0, 1); // no shear anywhere: the representative is the first real pile
    auto e_ = std::make_unique<CKuiCalc>(d.get());
    CKuiCalc& e = *e_;
    ASSERT_EQ(e.CalcPileGroup(1), 0) << e.m_szCalcError;
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        for (int k = 0; k < 7; ++k) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(+d->m_aResultGrid[c][1][i].d[k], 0.0);
            EXPECT_EQ(+d->m_aResultGrid[c][2][1].d[k], 0.0);
            EXPECT_EQ(+d->m_aReactionTable[c][1].d[k], 0.0);
        }
        double sv = 0.0, sh = 0.0;
        for (int g = 0; g < 3; ++g)
            for (int i = 0; i < 3; ++i) {
                sv += d->m_aResultGrid[c][g][i].d[0];
                sh += d->m_aResultGrid[c][g][i].d[1];
            }
        EXPECT_NEAR(sv, +d->m_aCheckCases[c].m_dV, 1e-6);
        EXPECT_NEAR(sh, +d->m_aCheckCases[c].m_dH, 1e-6);
        EXPECT_EQ(+d->m_aReactionTable[c][2].d[0], +d->m_aResultGrid[c][2][0].d[0]);
    }

    // Staggered: group row 1 has its one pile at position 1; with no shear at all the gaps at
    // positions 0 and 2 must not stand for it.
    Design s;
    s->m_nLengthMode = 1;
    s->m_nPattern = 2;
    s.AddCase(1, 1, 5000.0, 0.0, 0.0, 1);
    auto es_ = std::make_unique<CKuiCalc>(s.get());
    CKuiCalc& es = *es_;
    ASSERT_EQ(es.CalcPileGroup(1), 0) << es.m_szCalcError;
    EXPECT_EQ(+s->m_aResultGrid[0][1][0].d[0], 0.0);
    EXPECT_GT(+s->m_aResultGrid[0][1][1].d[0], 0.0);
    EXPECT_EQ(+s->m_aReactionTable[0][1].d[0], +s->m_aResultGrid[0][1][1].d[0]);
    EXPECT_NEAR(+s->m_aResultGrid[0][1][1].d[0], 1000.0, 1e-6); // five piles share V
}
