// Cross-checks of the pile-group analysis from outside its formulas: the footing of an
// asymmetric raked group on layered, partly liquefied ground stays in equilibrium with its
// pile heads and its front face (rigid and hinged heads, within and at the passive limit, both
// directions and both buoyancy states), and a group-effect switch other than 0 or 1 is refused
// instead of analysing with springs that were never computed.
#include "engine/tests/design_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace zeko;
using namespace zeko::test;

namespace {

constexpr double kDeg = 3.14159265358979 / 180.0;

// Raked outer rows along the axis, an empty middle row across it, a liquefied top layer and a
// front face 10 m × 8 m, 1.5 m thick with its bottom 2 m deep.
void RakedDesignWithFrontFace(Design& d) {
    d->m_nHeadFix = 3;
    d->m_nRaked = 1;
    d->m_aAngle2Axis[0] = 10.0;
    d.Ground({{4.0, 6000.0, 0.0}, {26.0, 15000.0, 1.0}});
    d.Rows(0, {-3.0, -1.0, 1.0, 3.0}, {3, 3, 3, 3}, {-10.0, 0.0, 0.0, 10.0});
    d.Rows(1, {-2.0, 0.0, 2.0}, {4, 0, 4});
    d.Liquefying(true);
    d->m_nFrontResist = 1;
    d->m_dFrontDepth = 2.0;
    d->m_dFootingThickness = 1.5;
    d->m_dFootingSizeAxis = 8.0;
    d->m_dFootingSizePerp = 10.0;
    d->m_dFrontAlphaE0 = 20000.0;
    d->m_dFrontPhi = 30.0;
    d->m_dFrontGamma = 18.0;
    d->m_dFrontGammaSub = 9.0;
}

struct Resultant {
    double H, V, M;
};

// What the pile heads of case c give the footing: each row's axial and perpendicular forces
// resolved with its angle, and its head moments; `hinged` reads the hinged-head doubles.
Resultant HeadForces(CDesignRecord* r, int c, bool hinged) {
    const int d = r->m_aCheckCases[c].m_nDirection - 1;
    const int n = d == 0 ? r->m_nRowsAxis : r->m_nRowsPerp;
    Resultant sum{0.0, 0.0, 0.0};
    for (int i = 0; i < n; ++i) {
        const PileRow& row = d == 0 ? r->m_aRowsAxis[i] : r->m_aRowsPerp[i];
        const double theta = r->m_aRowAngles[i][d] * kDeg;
        const PileResultCell& cell = r->m_aReactionTable[c][i];
        const double pn = hinged ? cell.d[4] : cell.d[0];
        const double ph = hinged ? cell.d[5] : cell.d[1];
        const double m = hinged ? 0.0 : cell.d[2];
        const double fy = std::cos(theta) * pn - std::sin(theta) * ph;
        sum.H += row.nPiles * (std::cos(theta) * ph + std::sin(theta) * pn);
        sum.V += row.nPiles * fy;
        sum.M += row.nPiles * (row.dDistance * fy + m);
    }
    return sum;
}

} // namespace

TEST(Engine3Audit, FootingBalancesPileHeadsAndFrontFace) {
    Design d;
    RakedDesignWithFrontFace(d);
    d.AddCase(2, 1, 12000.0, 600.0, 1500.0, 1, 1, 0);    // normal: no face
    d.AddCase(1, 2, 11000.0, 3000.0, 9000.0, 2, 2, 1);   // buoyancy considered
    d.AddCase(2, 2, 10000.0, 2500.0, -6000.0, 2, 2, 0);  // perpendicular face
    d.AddCase(1, 2, 11000.0, 30000.0, 90000.0, 2, 2, 0); // far beyond the passive limit
    auto engine = std::make_unique<CKuiCalc>(d.get());
    CKuiCalc& e = *engine;
    ASSERT_EQ(e.CalcPileGroup(1), 0) << e.m_szCalcError;
    ASSERT_EQ(+d->m_nCalcCases, 7);

    int limited[2] = {0, 0};
    for (int c = 0; c < d->m_nCalcCases; ++c) {
        const CheckCase& cc = d->m_aCheckCases[c];
        const int dir = cc.m_nDirection - 1;
        const int b = cc.m_nBuoyancy;
        const bool face = cc.m_nKhSet != 1;
        for (bool hinged : {false, true}) {
            SCOPED_TRACE("case " + std::to_string(c) + (hinged ? ", hinged" : ", rigid"));
            const double pd = hinged ? e.m_dPdH[c] : e.m_dPd[c];
            const double hp = hinged ? e.m_dHpH[c] : e.m_dHp[c];
            const double mp = hinged ? e.m_dMpH[c] : e.m_dMp[c];
            const double dx = (hinged ? e.m_dDispH[0][c] : e.m_dDisp[0][c]) / 1000.0;
            const double alpha = (hinged ? e.m_dDispH[2][c] : e.m_dDisp[2][c]) / 1000.0;
            double faceH = 0.0, faceM = 0.0;
            if (!face) {
                EXPECT_EQ(pd, 0.0);
            } else if (hp != 0.0) {
                // At the limit the face carries the passive force of this case's buoyancy and
                // direction, and the footing was solved again without its stiffness.
                ++limited[hinged ? 1 : 0];
                const double pp = e.m_dPp[b][1];
                EXPECT_GT(pd, pp);
                EXPECT_NEAR(hp, pp * e.m_dFrontBe[dir] * e.m_dFrontLe / 2.0, 1e-9 * hp);
                EXPECT_NEAR(mp, pp * e.m_dFrontBe[dir] * e.m_dFrontLe * e.m_dFrontLe / 6.0, 1e-9 * mp);
                faceH = hp;
                faceM = mp;
            } else {
                // Within the limit the face is a spring on δx and α.
                const double kb = e.m_dFrontKh[dir] * e.m_dFrontBe[dir];
                const double le = e.m_dFrontLe;
                EXPECT_LE(pd, e.m_dPp[b][1]);
                EXPECT_NEAR(pd, dx * e.m_dFrontKh[dir], 1e-9 * std::fabs(pd));
                faceH = kb * le / 2.0 * dx + kb * le * le / 6.0 * alpha;
                faceM = kb * le * le / 6.0 * dx + kb * le * le * le / 12.0 * alpha;
            }
            const Resultant heads = HeadForces(d.get(), c, hinged);
            const double tol = 1e-7 * (std::fabs(cc.m_dH) + std::fabs(cc.m_dV) + std::fabs(cc.m_dM));
            EXPECT_NEAR(heads.H + faceH, +cc.m_dH, tol);
            EXPECT_NEAR(heads.V, +cc.m_dV, tol);
            EXPECT_NEAR(heads.M + faceM, +cc.m_dM, tol);
        }
    }
    // The design reaches the limit in both analyses and stays within it in others.
    EXPECT_GE(limited[0], 1);
    EXPECT_GE(limited[1], 3);
}

TEST(Engine3Audit, GroupEffectSwitchOutsideItsTwoStatesIsRefused) {
    auto run = [](int16_t effect, double* dx) {
        Design d;
        d->m_nGroupEffect = effect;
        d.AddCase(1, 1, 9000.0, 900.0, 2700.0, 1);
        auto e = std::make_unique<CKuiCalc>(d.get());
        const auto before = d.Snapshot();
        const int status = e->CalcPileGroup(1);
        if (status != 0) {
            EXPECT_NE(e->m_szCalcError[0], '\0');
            EXPECT_TRUE(d.Unchanged(before)) << "refused after writing the record";
        } else {
            *dx = e->m_dDisp[0][0];
        }
        return status;
    };
    // μ = 1 in every layer: with and without the group effect the same footing.
    double plain = 0.0, withEffect = 0.0, other = 0.0;
    ASSERT_EQ(run(0, &plain), 0);
    ASSERT_EQ(run(1, &withEffect), 0);
    EXPECT_GT(plain, 0.0);
    EXPECT_NEAR(withEffect, plain, 1e-9 * plain);
    for (int16_t effect : {int16_t{2}, int16_t{-1}}) {
        SCOPED_TRACE(effect);
        EXPECT_EQ(run(effect, &other), 1);
    }

    // The analysis alone, on cases prepared earlier, refuses as well.
    Design d;
    d.AddCase(1, 1, 9000.0, 900.0, 2700.0, 1);
    auto e = std::make_unique<CKuiCalc>(d.get());
    ASSERT_EQ(e->CalcPileGroup(1), 0) << e->m_szCalcError;
    d->m_nGroupEffect = 2;
    EXPECT_EQ(e->AnalysePileGroup(), 1);
    EXPECT_NE(e->m_szCalcError[0], '\0');
}
