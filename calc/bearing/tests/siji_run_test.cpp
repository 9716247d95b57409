// The bearing run on the hand-calculated design: what every pile-kind No. keeps, the flags the
// stability input reads, the layers it receives and the virtual-caisson rows; a short friction
// pile without friction; a different-length design; refusals that leave the design as it was.
#include "calc/bearing/siji.hpp"
#include "calc/bearing/tests/bearing_fixture.hpp"
#include "platform/headless.hpp"

#include <gtest/gtest.h>

namespace zeko::test {
namespace {

struct SijiDesign : Bearing {
    HeadlessSession session;
    std::unique_ptr<CSiji> siji;
    SijiDesign() {
        rec->m_nSijiStatus = 0x08; // strata complete: the layers go to the stability input
        FillGroups(1);
        siji = std::make_unique<CSiji>(rec.get());
    }
    int Go() { return siji->Run(1, nullptr, rec.get()); }
};

TEST(SijiRun, HandDesignKeepsItsResultsAndHandsTheLayersOn) {
    SijiDesign d;
    d->m_nAnteiStatus = 0x01;
    d->m_dTipNInput = 50.0; // left from an earlier run: not reused
    d->m_dAverageNInput = 50.0;
    ASSERT_EQ(d.Go(), 0) << d.session.services.LastMessage();
    const CSijiCalc& e = *d.siji->m_pCalc;

    // Per-No. results of No. 1 (see the hand calculation of the engine's tests).
    EXPECT_NEAR(+d->m_aGroupQd[0], 7637.5, 1e-9);
    EXPECT_DOUBLE_EQ(+d->m_aGroupTipN[0], 30.0);
    EXPECT_NEAR(+d->m_aGroupAverageN[0], 28.75, 1e-12);
    EXPECT_NEAR(+d->m_aGroupRaNormal[0], 604.59, 0.005);
    EXPECT_NEAR(+d->m_aGroupRaSeismic[0], 906.89, 0.005);
    EXPECT_NEAR(+d->m_aGroupPaNormal[0], 72.36, 0.005);
    EXPECT_NEAR(+d->m_aGroupKv[0], 456008.0, 1.0);
    EXPECT_EQ(+d->m_aGroupRaSeismicLiq[0], +d->m_dRaSeismicLiq);
    EXPECT_EQ(+d->m_aGroupPaSeismic[0], +d->m_dPaSeismic);
    EXPECT_EQ(+d->m_aGroupEffWeight[0], +d->m_dEffWeight);
    EXPECT_NEAR(e.m_aGroupNetArea[0], 0.1055575, 1e-7);
    EXPECT_NEAR(+d->m_dGroundPeriod, 0.2580, 0.00005);
    EXPECT_EQ(+d->m_dTipNInput, kNotEntered);
    EXPECT_EQ(+d->m_dAverageNInput, kNotEntered);

    EXPECT_EQ(+d->m_nSijiDone, 1);
    EXPECT_EQ(+d->m_nAnteiStatus, 0x01 | kAnteiKyoyo);
    EXPECT_EQ(+d->m_nCalcRun, 1);
    EXPECT_DOUBLE_EQ(+d->m_dEmbedLength, 9.0);
    EXPECT_DOUBLE_EQ(+d->m_aGroupPileLength[0], 9.0);

    // The stability layers from the footing to the tip at 10 m: 1-4 clay, 4-8 and 8-10 sand.
    const double h[3] = {3.0, 4.0, 2.0}, N[3] = {4.0, 10.0, 30.0}, E0[3] = {11200.0, 28000.0, 84000.0};
    ASSERT_EQ(+d->m_nKhLayerCount, 3);
    const PileLayerEntry& p = d->m_aPileLayers[0];
    ASSERT_EQ(+p.nLayers, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(+d->m_aKhLayers[i].dThickness, h[i], 1e-12);
        EXPECT_DOUBLE_EQ(+d->m_aKhLayers[i].dE0, E0[i]);
        EXPECT_DOUBLE_EQ(+d->m_aKhLayers[i].dDE, 1.0);
        EXPECT_NEAR(+p.dThickness[i], h[i], 1e-12);
        EXPECT_NEAR(+p.dN[i], N[i], 1e-12);
        EXPECT_DOUBLE_EQ(+p.dE0[i], E0[i]);
        EXPECT_DOUBLE_EQ(+p.dMuAxis[i], 1.0);
        EXPECT_DOUBLE_EQ(+p.dSeismicFactor[i], 1.0);
    }
    // The caisson takes every stratum down to the one holding the tip.
    EXPECT_EQ(+d->m_nCaissonStrataCount, 3);
    EXPECT_DOUBLE_EQ(+d->m_aCaissonStrata[2].dThickness, 4.0);
}

// With E0 from N the stability layers get 2800·N (SI) or 28·N (gravitational), from the layers'
// average N, whatever the strata held.
TEST(SijiRun, StabilityE0FromNInTheDesignsUnits) {
    for (const bool si : {true, false}) {
        SCOPED_TRACE(si);
        SijiDesign d;
        if (!si)
            d.Gravitational();
        d->m_nE0Method = 4;
        for (int i = 0; i < 3; ++i)
            d->m_aStrata[i].dE0 = 1.0;
        ASSERT_EQ(d.Go(), 0) << d.session.services.LastMessage();
        const double f = si ? 2800.0 : 28.0;
        const double N[3] = {4.0, 10.0, 30.0};
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(+d->m_aKhLayers[i].dE0, f * N[i]);
            EXPECT_DOUBLE_EQ(+d->m_aPileLayers[0].dE0[i], f * N[i]);
        }
    }
}

// A friction pile 2 m long ends in the clay, which gives it no friction: No. 1 has no positive
// capacity, so neither flag is set; the caisson takes the clay and the stratum below it.
TEST(SijiRun, ShortFrictionPileSetsNoFlag) {
    SijiDesign d;
    d->m_nBearingType = 2;
    d->m_dBearingPileLength = 2.0;
    d->m_aGroupBearingPileLength[0] = 2.0;
    d->m_nAnteiStatus = 0;
    d->m_nSijiDone = 1;
    ASSERT_EQ(d.Go(), 0) << d.session.services.LastMessage();
    EXPECT_LE(+d->m_dRaNormal, 0.0);
    EXPECT_EQ(+d->m_nSijiDone, 0);
    EXPECT_EQ(+d->m_nAnteiStatus, 0);
    EXPECT_EQ(+d->m_nCaissonStrataCount, 2);
    EXPECT_DOUBLE_EQ(+d->m_aCaissonStrata[1].dThickness, 4.0);
    EXPECT_DOUBLE_EQ(+d->m_aCaissonStrata[1].dDE, 1.0);

    // Incomplete strata: the stability layers and the caisson rows keep what they held.
    SijiDesign incomplete;
    incomplete->m_nSijiStatus = 0;
    incomplete->m_nKhLayerCount = 7;
    incomplete->m_nCaissonStrataCount = 5;
    ASSERT_EQ(incomplete.Go(), 0);
    EXPECT_EQ(+incomplete->m_nKhLayerCount, 7);
    EXPECT_EQ(+incomplete->m_nCaissonStrataCount, 5);
}

// Nos. of different lengths are calculated from the last to the first: No. 1 stays current, and
// each No. keeps its own values.
TEST(SijiRun, DifferentLengthsLeaveNoOneCurrent) {
    SijiDesign d;
    d.DifferentLengths(9.0);
    d->m_aGroupBearingPileLength[1] = 3.5;
    d.FillGroups(3);
    d->m_aGroupBearingPileLength[1] = 3.5;
    d->m_aGroupYoungModulus[2] = 3.0e7;
    ASSERT_EQ(d.Go(), 0) << d.session.services.LastMessage();
    EXPECT_EQ(+d->m_nCurGroup, 0);
    EXPECT_DOUBLE_EQ(+d->m_dBearingPileLength, 9.0);
    EXPECT_DOUBLE_EQ(+d->m_dYoungModulus, 4.0e7);
    EXPECT_EQ(+d->m_dRaNormal, +d->m_aGroupRaNormal[0]);
    EXPECT_DOUBLE_EQ(+d->m_aGroupTipN[0], 30.0);
    EXPECT_DOUBLE_EQ(+d->m_aGroupTipN[1], 10.0); // the short No. ends in the second stratum
    EXPECT_LT(+d->m_aGroupRaNormal[1], +d->m_aGroupRaNormal[0]);
    EXPECT_LT(+d->m_aGroupKv[2], +d->m_aGroupKv[0]); // No. 3's own, smaller E
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(+d->m_aGroupPileLength[g], +d->m_aGroupBearingPileLength[g]);
    // Each No. has its own layer block; the short one ends at its tip (1 m + 3.5 m).
    EXPECT_EQ(+d->m_aPileLayers[1].nLayers, 2);
    EXPECT_NEAR(d->m_aPileLayers[1].dThickness[0] + d->m_aPileLayers[1].dThickness[1], 3.5, 1e-9);
    // The common strata are back in the record.
    EXPECT_DOUBLE_EQ(+d->m_aStrata[0].dThickness, 4.0);
}

// Lines 2 and 3 that share a stretch over the footing centre and pile row 2 (x = 0) leave a 0 m
// stratum there: the run calculates, No. 2 keeps what the same ground without that stratum gives
// it, and the stability layers and the virtual caisson of the common strata skip the stratum.
TEST(SijiRun, DifferentLengthsWhereBoundaryLinesMeet) {
    SijiDesign meet, plain;
    for (SijiDesign* d : {&meet, &plain}) {
        d->DifferentLengths(9.0);
        d->FillGroups(3);
    }
    meet.InsertStratum(2);
    meet->m_nBearingBoundary = 2;
    meet.Line(1, {{-10.0, -5.0}, {-1.0, -7.0}, {1.0, -7.0}, {10.0, -5.0}});
    meet.Line(2, {{-10.0, -7.0}, {-1.0, -7.0}, {1.0, -7.0}, {10.0, -7.0}});
    ASSERT_EQ(meet.Go(), 0) << meet.session.services.LastMessage();
    ASSERT_EQ(plain.Go(), 0) << plain.session.services.LastMessage();
    EXPECT_EQ(+meet->m_aStrata[2].dThickness, 0.0); // the common strata are back
    EXPECT_EQ(+meet->m_aGroupQd[1], +plain->m_aGroupQd[1]);
    EXPECT_EQ(+meet->m_aGroupTipN[1], +plain->m_aGroupTipN[1]);
    EXPECT_EQ(+meet->m_aGroupAverageN[1], +plain->m_aGroupAverageN[1]);
    EXPECT_EQ(+meet->m_aGroupRaNormal[1], +plain->m_aGroupRaNormal[1]);
    EXPECT_EQ(+meet->m_aGroupPaNormal[1], +plain->m_aGroupPaNormal[1]);
    EXPECT_EQ(+meet->m_aGroupKv[1], +plain->m_aGroupKv[1]);
    EXPECT_EQ(+meet->m_dGroundPeriod, +plain->m_dGroundPeriod);
    ASSERT_EQ(+meet->m_nKhLayerCount, +plain->m_nKhLayerCount);
    for (int i = 0; i < plain->m_nKhLayerCount; ++i) {
        EXPECT_EQ(+meet->m_aKhLayers[i].dThickness, +plain->m_aKhLayers[i].dThickness);
        EXPECT_EQ(+meet->m_aKhLayers[i].dE0, +plain->m_aKhLayers[i].dE0);
    }
    ASSERT_EQ(+meet->m_nCaissonStrataCount, 3);
    ASSERT_EQ(+plain->m_nCaissonStrataCount, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(+meet->m_aCaissonStrata[i].dThickness, 4.0);
        EXPECT_EQ(+meet->m_aCaissonStrata[i].dCohesion, +plain->m_aCaissonStrata[i].dCohesion);
        EXPECT_EQ(+meet->m_aCaissonStrata[i].dDE, +plain->m_aCaissonStrata[i].dDE);
    }
}

// γs of reduction (b) is the selected No.'s own whenever a No. is selected, for the run as for
// the report.
TEST(SijiRun, SelectingANoTakesItsUnitWeightOfReductionB) {
    SijiDesign d;
    d.FillGroups(2);
    d->m_aGroupNegFrictionType[1] = 3;
    d->m_aGroupSoilUnitWeight[1] = 17.5;
    d->m_aGroupTipN[1] = 12.0;
    for (const int keep : {1, 0}) {
        SCOPED_TRACE(keep);
        d->m_aFrictionLayers[0].dGamma = 0.0;
        d->m_dTipNInput = kNotEntered;
        d.siji->SelectPile(1, keep);
        EXPECT_DOUBLE_EQ(+d->m_aFrictionLayers[0].dGamma, 17.5);
        EXPECT_EQ(+d->m_nCurGroup, 1);
        EXPECT_EQ(+d->m_dTipNInput, keep != 0 ? kNotEntered : 12.0);
    }
}

// A design the engine refuses: 1 with its reason shown, and the record as before the run, also
// when an earlier No. had been calculated.
TEST(SijiRun, RefusedDesignReturnsOneAndChangesNothing) {
    SijiDesign single;
    single->m_dDiameter = kNotEntered;
    const auto before = single.Snapshot();
    EXPECT_EQ(single.Go(), 1);
    EXPECT_NE(single.session.services.LastMessage().find("杭径"), std::string::npos);
    EXPECT_TRUE(single.Unchanged(before));

    SijiDesign multi;
    multi.DifferentLengths(9.0);
    multi.FillGroups(3);
    multi->m_aGroupBearingPileLength[0] = 0.0; // No. 1, the last one calculated
    const auto beforeMulti = multi.Snapshot();
    EXPECT_EQ(multi.Go(), 1);
    EXPECT_FALSE(multi.session.services.LastMessage().empty());
    EXPECT_TRUE(multi.Unchanged(beforeMulti));
}

} // namespace
} // namespace zeko::test
