// The virtual reinforced-concrete section of connection method B: its slots, stresses and
// colours, the anchorage length of every pile-kind No., and bar data that are missing or
// unknown.
#include "calc/pilehead/tests/kuihed_fixture.hpp"

#include "calc/section/engine/circle_section.hpp"

#include <cmath>

using namespace zeko;
using namespace zeko::test;

namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

// Ø 140 cm, cover 15 cm, 24 × D25 on the fixture's design, method B with the stress option.
struct Virtual {
    HeadDesign d;
    std::unique_ptr<OpenHead> o;

    explicit Virtual(bool multi = false, int si = 1) : d(1, multi, 2) {
        d->m_nUnitSI = si;
        for (int g = 0; g < 30; ++g) {
            d->m_dKindVirtualDiameter[g] = 140.0;
            d->m_dKindVirtualCover[g] = 15.0;
            d->m_dKindLayerDistance[g] = 10.0;
        }
        d->m_nConcreteCompression = 1;
        d->m_nBarStressPos = 1;
        d->m_nDesignMoment = 1;
        d->m_dBarAllowNormal = 180.0;
        d->m_dBarAllowSeismic = si ? 300.0 : 3000.0;
        d->m_dAnchorFactor = 35.0;
        o = std::make_unique<OpenHead>(d.r);
        d->m_dAllowBondB = si ? 1.6 : 16.0;
        CKuiHed& k = **o;
        k.m_dBar1Dia = 25;
        k.m_dBar1Count = 24;
        k.m_dBar2Dia = 0;
        k.m_dBar2Count = 0;
        for (int g = 0; g < 30; ++g) {
            k.m_dKindBar1Dia[g] = 25;
            k.m_dKindBar1Count[g] = 24;
            k.m_dKindBar2Dia[g] = kNotEntered;
            k.m_dKindBar2Count[g] = kNotEntered;
        }
    }
    CKuiHed& k() { return **o; }
    int Run(double N, double H, double M, double factor, int kind = 0) {
        CKuiHed& h = k();
        h.m_nStep = 4;
        h.m_nRowCount = 1;
        h.m_nRowDir[4][0] = 1;
        h.m_dRowN[4][0] = N;
        h.m_dRowH[4][0] = H;
        h.m_dRowM[4][0] = M;
        h.m_dRowFactor[4][0] = factor;
        h.m_nRowPileI[4][0] = static_cast<short>(kind);
        return h.CheckVirtualSectionStress();
    }
    // The yield check on a Ø 120 cm circle with lateral bars (D13 at 150 mm, d 1000 mm).
    int RunYield(double N, double M, int kind = 0) {
        CDesignRecord* r = d.r;
        r->m_dVirtualDiameter = 120.0;
        for (int g = 0; g < 30; ++g) {
            r->m_dKindVirtualDiameter[g] = 120.0;
            r->m_dKindLateralArea[g] = 126.7;
            r->m_dKindLateralSpacing[g] = 150.0;
            r->m_dKindLateralLength[g] = 1000.0;
        }
        r->m_dYieldMain = 345.0;
        r->m_dYieldLateral = 345.0;
        r->m_nLateralBarDia = 13;
        r->m_nLateralBarCount = 2;
        r->m_dLateralArea = 126.7;
        r->m_dLateralSpacing = 150.0;
        r->m_dLateralLength = 1000.0;
        CKuiHed& h = k();
        h.m_nStep = 4;
        h.m_nRowCount = 1;
        h.m_nRowDir[4][0] = 1;
        h.m_dRowN[4][0] = N;
        h.m_dRowH[4][0] = 100.0;
        h.m_dRowM[4][0] = M;
        h.m_dRowFactor[4][0] = 1.0;
        h.m_nRowPileI[4][0] = static_cast<short>(kind);
        return h.CheckVirtualSectionYield();
    }
    double Slot(int k0) { return k().m_dVirtualValues[k0][0]; }
    CGridCtrl& Grid() { return o->ui.driver.Grid(2909); }
};

TEST(KuiHedVirtual, SlotsStressesAndAnchorage) {
    Virtual t;
    ASSERT_EQ(t.Run(1500, 200, 900, 1.0), 1);
    EXPECT_NEAR(t.Slot(2), 700.0, 1e-9);
    EXPECT_NEAR(t.Slot(3), 550.0, 1e-9);
    EXPECT_NEAR(t.Slot(4), 12160.8, 1e-6);
    EXPECT_EQ(t.Slot(5), 25024.0);
    EXPECT_NEAR(t.Slot(6), 143.99, 5e-3);
    EXPECT_EQ(t.Slot(7), 0.0);
    EXPECT_EQ(t.Slot(9), 15.0);
    // The stresses of the routine in N/cm², given back in N/mm².
    CircleStressResult res{};
    CircularSectionStress(70.0, 15.0, 55.0, 15.0, 900.0 * 1e5, 1500.0 * 1e3, 200.0 * 1e3, 1, 1, 121.608,
                          100.0 * 0.90, &res);
    EXPECT_NEAR(t.Slot(18), res.m_dSigmaC / 100.0, 1e-12);
    EXPECT_NEAR(t.Slot(19), res.m_dSigmaS / 100.0, 1e-12);
    EXPECT_NEAR(t.Slot(14), res.m_dMomentSum / 1e5, 1e-12);
    EXPECT_NEAR(t.Slot(20), 8.0, 1e-12);
    EXPECT_NEAR(t.Slot(21), 180.0, 1e-12);
    EXPECT_EQ(t.Grid().GetTextMatrix(1, 7), Format("%9.1f", t.Slot(18)));
    EXPECT_EQ(t.Grid().GetCell(CellProperty::ForeColor, 1, 8), t.Slot(19) > 180.0 ? kRed : kBlue);
    EXPECT_NEAR(t.k().m_dAnchorLength[0], 1187.58, 5e-3);
    EXPECT_NEAR(t.k().m_dAnchorMinLength[0], 875.0, 1e-12);
    EXPECT_EQ(t.k().GetDlgItemText(IDC_KUIHED_ANCHOR), "1187.58");

    // Factor 1.5 takes the level-1 base value; without the concrete comparison σc is only kept.
    t.d->m_nConcreteCompression = 0;
    t.Run(1500, 200, 900, 1.5);
    EXPECT_NEAR(t.Slot(21), 450.0, 1e-12);
    EXPECT_EQ(t.Grid().GetTextMatrix(1, 7), "-----");
    EXPECT_EQ(t.Grid().GetTextMatrix(1, 9), "-----");
    EXPECT_TRUE(IsEntered(t.Slot(18)));

    // Two layers: the second layer's code and pitch, rs the bars' centroid.
    t.k().m_dBar2Dia = 22;
    t.k().m_dBar2Count = 12;
    t.d->m_dVirtualDiameter = 140.0;
    t.d->m_dVirtualCover = 15.0;
    t.d->m_dLayerDistance = 10.0;
    t.Run(1500, 200, 900, 1.0);
    EXPECT_EQ(t.Slot(7), 22012.0);
    const double As = 24 * 5.067 + 12 * 3.871;
    EXPECT_NEAR(t.Slot(3), (24 * 5.067 * 55.0 + 12 * 3.871 * 45.0) / As * 10.0, 1e-9);
    // The governing bar of the anchorage stays the larger one.
    EXPECT_NEAR(t.k().m_dAnchorLength[0], 1187.58, 5e-3);
}

// σc and σs of a cracked section worked by hand (the compressed concrete and the bars smeared on
// their circle, the neutral axis where the moment of the stresses over their force is M/N).
TEST(KuiHedVirtual, StressesOfACrackedSectionByHand) {
    Virtual t;
    ASSERT_EQ(t.Run(1000, 0, 500, 1.0), 1);
    EXPECT_NEAR(t.Slot(18), 2.836, 5e-4);
    EXPECT_NEAR(t.Slot(19), 30.38, 5e-3);
    EXPECT_NEAR(t.Slot(11), 500.0, 1e-9); // e = M/N in mm
}

// Without an axial force the eccentricity and its ratio read 99999 (the eccentricity in mm in SI
// designs); the section is then in pure bending.
TEST(KuiHedVirtual, NoAxialForce) {
    for (int si : {1, 0}) {
        SCOPED_TRACE(si);
        Virtual t(false, si);
        ASSERT_EQ(t.Run(0, 0, si ? 500 : 50, 1.0), 1);
        EXPECT_EQ(t.Slot(11), si ? 999990.0 : 99999.0);
        EXPECT_EQ(t.Slot(12), 99999.0);
        EXPECT_NEAR(t.Slot(14), si ? 500.0 : 50.0, 1e-9);
        EXPECT_GT(t.Slot(18), 0.0);
        EXPECT_GT(t.Slot(19), 0.0);
    }
}

TEST(KuiHedVirtual, GravitationalUnits) {
    Virtual t(false, 0);
    ASSERT_EQ(t.Run(150, 20, 90, 1.0), 1);
    EXPECT_NEAR(t.Slot(2), 70.0, 1e-9);
    EXPECT_NEAR(t.Slot(4), 121.608, 1e-9);
    EXPECT_NEAR(t.k().m_dAnchorLength[0], 118.76, 5e-3);
    EXPECT_NEAR(t.k().m_dAnchorMinLength[0], 87.5, 1e-12);
}

TEST(KuiHedVirtual, MissingOrUnknownBars) {
    {
        // Single length: no layer-1 count, or an unknown size with one layer, checks nothing.
        Virtual t;
        t.k().m_dBar1Count = kNotEntered;
        EXPECT_EQ(t.Run(1500, 200, 900, 1.0), 0);
        t.k().m_dBar1Count = 24;
        t.k().m_dBar1Dia = 20;
        EXPECT_EQ(t.Run(1500, 200, 900, 1.0), 0);
    }
    {
        // A cover beyond the radius: nothing computed, the cells empty and red.
        Virtual t;
        t.d->m_dVirtualCover = 80.0;
        EXPECT_EQ(t.Run(1500, 200, 900, 1.0), 1);
        EXPECT_EQ(t.Slot(19), kNotEntered);
        EXPECT_EQ(t.Grid().GetTextMatrix(1, 8), "");
        EXPECT_EQ(t.Grid().GetCell(CellProperty::ForeColor, 1, 8), kRed);
    }
    {
        // Different length: a kind without layer-1 bars shows 未入力 and keeps no numbers.
        Virtual t(true);
        t.d->m_nGroupRowsAxis = 3;
        t.k().m_dKindBar1Dia[1] = kNotEntered;
        EXPECT_EQ(t.Run(1500, 200, 900, 1.0, 1), 1);
        EXPECT_EQ(t.Grid().GetTextMatrix(1, 7), "未入力");
        EXPECT_EQ(t.Grid().GetTextMatrix(1, 8), "未入力");
        EXPECT_EQ(t.Slot(18), kNotEntered);
        // Its anchorage has no governing bar; a kind with bars has one.
        EXPECT_EQ(t.k().m_dAnchorLength[1], kNotEntered);
        EXPECT_NEAR(t.k().m_dAnchorLength[0], 1187.58, 5e-3);
        // A cleared kind choice shows no anchorage.
        t.k().m_nKind = -1;
        t.Run(1500, 200, 900, 1.0, 0);
        EXPECT_EQ(t.k().GetDlgItemText(IDC_KUIHED_ANCHOR), "");
    }
}

TEST(KuiHedVirtual, YieldMomentOfTheRow) {
    struct Row {
        const char* what;
        double N, M;
        double My;
        COLORREF colour;
    };
    const Row rows[] = {
        {"pure bending, covered", 0, 1000, 1302.5, kBlue},
        {"pure bending, beyond", 0, 1400, 1302.5, kRed},
        // A pulled pile is checked against the yield moment under its own force.
        {"pulled pile", -2000, 1000, 538.9, kRed},
    };
    for (const Row& row : rows) {
        Virtual t;
        ASSERT_EQ(t.RunYield(row.N, row.M), 1) << row.what;
        EXPECT_NEAR(t.Slot(25), row.My, row.My * 0.002) << row.what;
        EXPECT_EQ(t.Slot(28), row.N) << row.what;
        EXPECT_EQ(t.Grid().GetCell(CellProperty::ForeColor, 1, 7), row.colour) << row.what;
        EXPECT_EQ(t.Grid().GetTextMatrix(1, 8), Format("%9.2f", t.Slot(25))) << row.what;
        EXPECT_NEAR(t.Slot(9), 1.9137, 5e-5) << row.what;
        EXPECT_EQ(t.Slot(2), 1200.0) << row.what;
        EXPECT_EQ(t.Slot(27), 13002.0) << row.what;
        EXPECT_NEAR(t.Slot(29), 24 * 5.067, 1e-12) << row.what;
    }
    // σck and Ec by concrete class.
    for (int cls = 1; cls <= 4; ++cls) {
        Virtual t;
        t.d->m_nConcreteClass = static_cast<int16_t>(cls);
        t.RunYield(0, 1000);
        EXPECT_EQ(t.Slot(7), 3.0 * cls + 18.0) << cls;
        EXPECT_EQ(t.Slot(8), 1500.0 * cls + 22000.0) << cls;
    }
    {
        // A yield moment that cannot be worked out never covers the design moment.
        Virtual t;
        t.d->m_dVirtualCover = 70.0;
        t.RunYield(0, 10);
        EXPECT_EQ(t.Slot(25), kNotEntered);
        EXPECT_EQ(t.Grid().GetTextMatrix(1, 8), "");
        EXPECT_EQ(t.Grid().GetCell(CellProperty::ForeColor, 1, 7), kRed);
    }
    {
        // A different-length kind without layer-1 bars.
        Virtual t(true);
        t.k().m_dKindBar1Count[2] = kNotEntered;
        EXPECT_EQ(t.RunYield(0, 1000, 2), 1);
        EXPECT_EQ(t.Grid().GetTextMatrix(1, 8), "未入力");
        EXPECT_EQ(t.Slot(25), kNotEntered);
    }
}

} // namespace
