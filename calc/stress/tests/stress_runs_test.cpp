// Zone runs of the stress engine on a small steel-pipe design whose stability results the
// pile-group engine computes: the pairs of every zone and head fixity, the case names, the
// single calculation, merged named positions, zero head forces, the bound of a zone and the
// piles that cannot be computed, different-length designs, the M1/2 search on a long pile
// against the semi-infinite pile, and the design left as it was.
#include "calc/stress/ouryoku_calc.hpp"
#include "calc/stability/ground_forces.hpp"

#include "engine/tests/design_fixture.hpp"
#include "platform/text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

using namespace zeko;
using namespace zeko::test;

namespace {

// Steel pipe 1.0 m × 12 mm on the fixture's 3 × 3 piles, three cases with computed results.
struct Steel {
    Design design;

    explicit Steel(int headFix, bool differentLength = false) {
        CDesignRecord* r = design.get();
        r->m_nPileKind = kPileSteelPipe;
        r->m_nHeadFix = static_cast<int16_t>(headFix);
        if (differentLength)
            r->m_nLengthMode = 1;
        for (int g = 0; g < 30; ++g) {
            r->m_aThickness[g] = 12.0;
            r->m_aCorrosion[g] = 1.0;
        }
        r->m_dThickness = 12.0;
        r->m_dCorrosion = 1.0;
        r->m_dSteelAllow = 140.0;
        r->m_dAllowShear = 80.0;
        r->m_dSiteWeldRate = 90.0;
        design.AddCase(1, 1, 9000.0, 900.0, 2700.0, 1, 0, 0, ToCp932("常時").c_str());
        design.AddCase(2, 2, 8000.0, 1800.0, -4000.0, 2, 0, 1, ToCp932("レベル２").c_str());
        design.AddCase(1, 2, 8000.0, 1500.0, 3000.0, 2, 0, 0, "L1");
        auto k = std::make_unique<CKuiCalc>(r);
        EXPECT_EQ(k->CalcPileGroup(1), 0) << k->m_szCalcError;
        r->m_nAnteiDone = 1;
        r->BuildCaseTable(0);
    }

    // An engine of `zone` with the first `piles` pile indices selected in every case.
    std::unique_ptr<COuryokuCalc> Engine(int zone, double thickness = 12.0, int piles = 3) {
        auto e = std::make_unique<COuryokuCalc>(design.get());
        EXPECT_EQ(e->Init(1, 0, design.get(), nullptr), 0);
        e->m_nZone = static_cast<int16_t>(zone);
        e->m_adZoneSection[0] = thickness;
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < piles; ++i)
                e->m_anSelection[c][i] = static_cast<int16_t>(i + 1);
        return e;
    }
};

int RunCases(COuryokuCalc& e, CStressResultList& list, int cases = 3) {
    int n = 0;
    for (int c = 0; c < cases; ++c) {
        e.m_nCase = c;
        n += e.RunLoadCase(&list);
    }
    return n;
}

void ExpectFinite(const CStressResultList& list) {
    for (int i = 0; i < list.GetSize(); ++i)
        for (int k = 0; k < StressItem::kSlots; ++k)
            ASSERT_TRUE(std::isfinite(list.GetAt(i).item.Slot(k))) << i << " " << k;
}

std::string Text(const char* p, std::size_t n) {
    return std::string(p, strnlen(p, n));
}

TEST(StressRuns, EveryZoneLeavesTheDesignAsItWas) {
    Steel s(3);
    s.design->m_nCalcRun = 0;
    const std::vector<unsigned char> before = s.design.Snapshot();
    for (int zone = 1; zone <= 4; ++zone) {
        SCOPED_TRACE(zone);
        auto e = s.Engine(zone, zone == 1 ? 12.0 : 9.0);
        if (zone == 4) {
            std::strcpy(e->m_szPosName, ToCp932("現場溶接").c_str());
            e->m_dCheckDepthA = 2.5;
        }
        CStressResultList list;
        EXPECT_EQ(RunCases(*e, list), 9);
        ASSERT_EQ(list.GetSize(), 18);
        ExpectFinite(list);
        EXPECT_EQ(e->m_nNotComputed, 0);
        EXPECT_EQ(e->m_nLeftOut, 0);
        const char* names[] = {"Mmax", "1/2Mmax", "Smax", "現場溶接"};
        for (int i = 0; i < list.GetSize(); ++i) {
            const StressResult& res = list.GetAt(i);
            EXPECT_EQ(Text(res.szPosition, sizeof res.szPosition), ToCp932(names[zone - 1]));
            EXPECT_EQ(+res.item.dZone, zone);
            EXPECT_EQ(res.item.Slot(15), i % 2 == 0 ? 1.0 : 2.0);
            EXPECT_GT(res.nForcePoints, 20);
        }
        // Record 2k of case c, pile k: the fixed-head item at the zone's check depth.
        const StressResult& first = list.GetAt(0);
        EXPECT_EQ(+first.item.dCaseIndex, 0.0);
        EXPECT_EQ(+first.item.dPileNo, 1.0);
        if (zone == 2) {
            EXPECT_EQ(+first.item.dDistance, +first.dHalfDepth);
        }
        if (zone == 4) {
            EXPECT_EQ(+first.item.dDistance, 2.5);
            EXPECT_DOUBLE_EQ(first.item.Slot(13), 0.9 * 140.0); // the field weld
        }
    }
    // The caller sees the calculation ran, and nothing else.
    EXPECT_EQ(+s.design->m_nCalcRun, 1);
    s.design->m_nCalcRun = 0;
    EXPECT_TRUE(s.design.Unchanged(before));
}

TEST(StressRuns, CaseNamesAndAttributes) {
    Steel s(1);
    auto e = s.Engine(1);
    CStressResultList list;
    RunCases(*e, list);
    ASSERT_EQ(list.GetSize(), 18);
    struct Row {
        int record;
        const char* name;
        double direction, buoyancy, kind;
    } rows[] = {
        {0, "常時", 1.0, 0.0, 1.0},
        // The stability calculation puts the cases of direction 1 first.
        {6, "レベル1地震", 1.0, 0.0, 2.0},
        {12, "レベル2地震", 2.0, 1.0, 2.0}, // "レベル２" in the case's own name
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StressResult& res = list.GetAt(row.record);
        EXPECT_EQ(Text(res.szLoadCase, sizeof res.szLoadCase), ToCp932(row.name));
        EXPECT_EQ(+res.item.dDirection, row.direction);
        EXPECT_EQ(+res.item.dBuoyancy, row.buoyancy);
        EXPECT_EQ(+res.item.dCaseKind, row.kind);
        EXPECT_EQ(+res.item.dCaseIndex, row.record / 6);
        EXPECT_EQ(+res.item.dDifferentLength, 0.0);
        EXPECT_EQ(+res.item.dLiquefaction, -1.0); // the ground does not liquefy
    }
}

TEST(StressRuns, HingedHeadPairsHoldOneItemTwice) {
    for (int zone : {1, 3}) {
        SCOPED_TRACE(zone);
        Steel s(2);
        auto e = s.Engine(zone);
        CStressResultList list;
        RunCases(*e, list);
        ASSERT_EQ(list.GetSize(), 18);
        for (int p = 0; p < 9; ++p) {
            const StressResult& a = list.GetAt(2 * p);
            const StressResult& b = list.GetAt(2 * p + 1);
            EXPECT_EQ(std::memcmp(&a.item, &b.item, sizeof a.item), 0);
            // Smax: the second item, the hinged set at its largest shear (the first set there
            // holds the body maximum, where the shear is 0).
            if (zone == 3)
                EXPECT_GT(std::fabs(a.item.dShear), 1.0);
            else
                EXPECT_EQ(a.item.Slot(15), 2.0);
        }
    }
}

TEST(StressRuns, ZeroHeadForceRunsAndStaysZero) {
    Steel s(3);
    auto e = s.Engine(2, 12.0, 2);
    e->m_aHeadForces[0][1].d[1] = 0.0;
    e->m_aHeadForces[0][1].d[5] = 0.0;
    CStressResultList list;
    e->m_nCase = 0;
    EXPECT_EQ(e->RunLoadCase(&list), 2);
    ASSERT_EQ(list.GetSize(), 4);
    ExpectFinite(list);
    EXPECT_EQ(+e->m_aHeadForces[0][1].d[1], 0.0);
    EXPECT_EQ(+e->m_aHeadForces[0][1].d[5], 0.0);
}

TEST(StressRuns, NamedPositionsAtOneDistanceGiveOnePair) {
    Steel s(3);
    auto e = s.Engine(4, 12.0, 1);
    CStressResultList list;
    for (const char* name : {"A", "B"}) {
        std::strcpy(e->m_szPosName, name);
        e->m_dCheckDepthA = 4.0;
        e->m_nCase = 0;
        e->RunLoadCase(&list);
    }
    EXPECT_EQ(list.GetSize(), 2);
    std::strcpy(e->m_szPosName, "C");
    e->m_dCheckDepthA = 5.0;
    e->RunLoadCase(&list);
    EXPECT_EQ(list.GetSize(), 4);
}

TEST(StressRuns, SingleCalculationNeedsASelection) {
    Steel s(3);
    auto e = s.Engine(1);
    CasePileInfo& info = e->m_aCasePileInfo[kManualCase][0];
    info = {1, 1, {}, 0, 1, 1};
    std::strcpy(info.m_szName, ToCp932("単独").c_str());
    PileHeadForces& f = e->m_aHeadForces[kManualCase][0];
    f = e->m_aHeadForces[0][0];
    CStressResultList list;
    e->m_nCase = kManualCase;
    EXPECT_EQ(e->RunLoadCase(&list), 0);
    EXPECT_EQ(list.GetSize(), 0);
    e->m_anSelection[kManualCase][0] = 1;
    EXPECT_EQ(e->RunLoadCase(&list), 1);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(+list.GetAt(0).item.dCaseIndex, 50.0);
    EXPECT_EQ(+list.GetAt(0).item.dLiquefaction, -1.0);
    EXPECT_EQ(Text(list.GetAt(0).szLoadCase, 30), ToCp932("単独"));
}

TEST(StressRuns, AFullZoneCountsThePilesLeftOut) {
    Steel s(3);
    auto e = s.Engine(1, 12.0, 30);
    CStressResultList list;
    e->m_nCase = 0;
    for (int run = 0; run < 7; ++run)
        e->RunLoadCase(&list);
    EXPECT_EQ(list.GetSize(), 2 * COuryokuCalc::kMaxPairs);
    EXPECT_EQ(e->m_nLeftOut, 7 * 30 - COuryokuCalc::kMaxPairs);
}

TEST(StressRuns, AThicknessWithinTheCorrosionIsNotComputed) {
    Steel s(3);
    auto e = s.Engine(2, 1.0);
    CStressResultList list;
    EXPECT_EQ(RunCases(*e, list), 0);
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_EQ(e->m_nNotComputed, 9);
}

TEST(StressRuns, DifferentLengthPilesOfTheKindNo) {
    Steel s(2, true);
    auto e = s.Engine(1, 12.0, 30);
    e->m_nCase = 0;
    CStressResultList list;
    // Case 0 runs along the bridge axis, the slope direction: 3 groups of 3 piles, No. 0's piles.
    EXPECT_EQ(e->RunLoadCase(&list), 3);
    ASSERT_EQ(list.GetSize(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(+list.GetAt(i).item.dDifferentLength, 1.0);
        EXPECT_EQ(+list.GetAt(i).item.dGroupI, 0.0);
    }
    // A hinged pile without horizontal force has nothing to check: no pair.
    e->m_aGridForces[0][0][1].d[5] = 0.0;
    CStressResultList again;
    EXPECT_EQ(e->RunLoadCase(&again), 2);
    EXPECT_EQ(again.GetSize(), 4);
}

// The deeper root of e^(-x)·sin x = target beyond π/4 (the hinged curve falls there).
double HingedCrossing(double target) {
    double lo = kPi / 4.0, hi = 10.0;
    for (int i = 0; i < 200; ++i) {
        const double m = (lo + hi) / 2.0;
        (std::exp(-m) * std::sin(m) > target ? lo : hi) = m;
    }
    return lo;
}

// A long pile of the fixture without results: head forces by hand in case 0.
struct LongPile {
    Design design;
    std::unique_ptr<COuryokuCalc> e;

    LongPile(double L, double h) {
        design->m_nHeadFix = 2;
        design.Group(0, L, h, kPileKv);
        design.AddCase(1, 1, 1000.0, 100.0, 0.0, 1);
        design->m_aCaseCodes[0].m_nCode = 1;
        e = std::make_unique<COuryokuCalc>(design.get());
        e->Init(1, 0, design.get(), nullptr);
        e->m_nCase = 0;
        e->m_nPile = 0;
        e->m_dRowNo = 1.0;
        e->m_adZoneSection[0] = 25;
        e->m_adZoneSection[2] = 20;
        e->m_aHeadForces[0][0].d[4] = 800.0;
        e->m_aHeadForces[0][0].d[5] = 100.0;
    }
};

TEST(HalfMoment, LongPileHingedHead) {
    LongPile f(kPileL, 0.0);
    ASSERT_EQ(f.e->PreparePileCase(), 1);
    const double beta = HandBeta(0);
    EXPECT_NEAR(HingedCrossing(std::sqrt(2.0) / 2.0 * std::exp(-kPi / 4.0) / 2.0), 1.7989, 0.0001);
    EXPECT_NEAR(f.e->m_dHalfDepth, HingedCrossing(std::sqrt(2.0) / 2.0 * std::exp(-kPi / 4.0) / 2.0) / beta,
                0.001);
    // One pass over the hinged curve: row 0, starting at the head.
    EXPECT_GT(f.e->m_nHalfPoints, 100);
    EXPECT_EQ(f.e->m_afHalfDepth[0][0], 0.0f);
    EXPECT_EQ(f.e->m_afHalfMoment[0][1], static_cast<float>(f.e->m_aMomentB[0]));
}

TEST(HalfMoment, SampleStepFollowsTheLengthAbove30m) {
    struct Row {
        double L, h, spacing;
    } rows[] = {{30.0, 0.0, 0.0625}, {29.6, 0.5, 0.125}}; // L + h = 30 and 30.1
    for (const Row& row : rows) {
        SCOPED_TRACE(row.L + row.h);
        LongPile f(row.L, row.h);
        ASSERT_EQ(f.e->PreparePileCase(), 1);
        float widest = 0.0f;
        for (int i = 1; i < f.e->m_nHalfPoints; ++i)
            widest = std::max(widest, f.e->m_afHalfDepth[0][i] - f.e->m_afHalfDepth[0][i - 1]);
        EXPECT_NEAR(widest, row.spacing, 1e-4);
    }
}

TEST(HalfMoment, FewerThanThreePointsHaveNoSearch) {
    LongPile f(kPileL, 0.0);
    ASSERT_EQ(f.e->PreparePileCase(), 1);
    f.e->m_nRows = 2;
    f.e->m_dHalfDepth = -9999.0;
    f.e->FindHalfMomentPosition(100.0, kPileL, 0.0, 0);
    EXPECT_EQ(f.e->m_dHalfDepth, -9999.0);
    EXPECT_EQ(f.e->m_nHalfPoints, 0);

    double a, b, c;
    FitParabola(1.0, 2.0, 3.0, 2.0, 5.0, 10.0, &a, &b, &c); // y = x² + 1
    EXPECT_NEAR(a, 1.0, 1e-12);
    EXPECT_NEAR(b, 0.0, 1e-12);
    EXPECT_NEAR(c, 1.0, 1e-12);
}

TEST(StressRuns, PhcCutoffBlockTravelsWithItsPair) {
    // A 0.6 m class-B PHC pile with a cut-off head; head forces of two piles by hand.
    Design design;
    CDesignRecord* r = design.get();
    r->m_nPileKind = kPilePhc;
    r->m_nHeadFix = 1;
    r->m_dDiameter = 0.6;
    r->m_aThickness[0] = 90.0;
    r->m_aPileClass[0] = 2;
    r->m_dSectionArea = 1442.0;
    r->m_dSectionModulus = 17100.0;
    r->m_dPrestress = 8.0;
    r->m_dAllowTension = 1.0;
    r->m_nShearMethod = 1;
    r->m_nRectConversion = 1;
    r->m_nCutoff = 2;
    r->m_dBarCover = 5.0;
    r->m_nBarDia = 13;
    r->m_nBarCount = 12;
    r->m_nFillBarDia = 16;
    r->m_nFillBarCount = 8;
    r->m_dRebarLayerGap = 5.0;
    r->m_dCutoffRange = 2.0;
    r->m_dConcAllow = 40.0;
    r->m_dFillConcreteAllow = 8.0;
    r->m_dCutoffBarAllow = 180.0;
    r->m_dAllowShear = 0.85;
    r->m_dFillShearAllow = 0.5;
    r->m_nCutoffShearMethod = 1;
    design.AddCase(1, 1, 1000.0, 100.0, 0.0, 1);
    r->m_aCaseCodes[0].m_nCode = 1;
    auto engine = std::make_unique<COuryokuCalc>(r); // several megabytes: never on the stack
    COuryokuCalc& e = *engine;
    ASSERT_EQ(e.Init(1, 0, r, nullptr), 0);
    e.m_nZone = 1;
    for (int p = 0; p < 2; ++p) {
        const double cell[7] = {800.0 + p, 100.0, -150.0, 0.0, 700.0, 90.0, 0.0};
        std::memcpy(e.m_aHeadForces[0][p].d, cell, sizeof cell);
        e.m_anSelection[0][p] = static_cast<int16_t>(p + 1);
    }
    CStressResultList list;
    e.m_nCase = 0;
    ASSERT_EQ(e.RunLoadCase(&list), 2);
    ASSERT_EQ(list.GetSize(), 4);
    ExpectFinite(list);
    EXPECT_EQ(e.m_nCutoff, 2);
    for (int i = 0; i < 4; ++i) {
        const StressResult& res = list.GetAt(i);
        EXPECT_EQ(+res.cutoff[45], i / 2 + 1.0);  // case 0 × 100 + pile + 1
        EXPECT_EQ(+res.cutoff[0], 300.0);         // the ring's outer radius (mm)
        EXPECT_EQ(+res.cutoff[6], 800.0 + i / 2); // the pile's own axial force
        EXPECT_EQ(+res.cutoff[46], 1.0);
    }
    // The same case and piles again add no second block.
    e.RunLoadCase(&list);
    EXPECT_EQ(e.m_nCutoff, 2);
}

} // namespace
