// The virtual-caisson push-in capacity: the two worked examples value by value, a one-stratum
// design against a hand calculation, the switches (support type, widths, groundwater, footing
// base) and the data it refuses instead of dividing by zero or overrunning its segment table.
#include "record/virtual_caisson.hpp"

#include "record/design_record.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace zeko {
namespace {

// Drives CDesignRecord::CalcVirtualCaisson through filled-in records and checks what it leaves in
// the record: the depth and weight table of the segments, the bearing factors, the side friction,
// the base capacity and a capacity per pile for two directions and three cases. ExampleRecord
// builds the shared 4 x 6 m caisson, and each test changes a few inputs before the call. Capacity
// reads one cell of the result table. Stratum is a compact row of the shared soil profile that
// ExampleRecord copies field by field into the record's stratum table. ExpectRefused pre-fills the
// results and the work area, so a return of 0 can be shown to clear all of them.
struct Stratum {
    double thickness, c, phi, gammaWet, gammaSub, de;
};

// The common data of the worked examples: a 4 x 6 m caisson over two rows of 3 piles.
std::unique_ptr<CDesignRecord> ExampleRecord(double embedLength) {
    // Reset first, so every field not set below holds the reset's value and each test changes only
    // what it varies.
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    rec->m_dEmbedLength = embedLength;
    // Support type 1 divides by the safety factors 3, 2 and 2;
    // SupportTypesDivideByTheirSafetyFactors shows types 2 and 3 dividing by 4, 3 and 3.
    rec->m_nBearingType = 1;
    rec->m_nRowsAxis = 2;
    // Two rows of three piles give the pile count N = 6 that every capacity is divided by.
    rec->m_aRowsAxis[0].nPiles = 3;
    rec->m_aRowsAxis[1].nPiles = 3;
    rec->m_nCaissonMode = 1;
    // Widths 4 and 6 give the perimeter 2 × (4 + 6) = 20 checked below; direction 0 uses width 4
    // and direction 1 uses width 6.
    rec->m_dCaissonWidthAxis = 4.0;
    rec->m_dCaissonWidthPerp = 6.0;
    // The base area is set apart from the widths: the weight 1760 is 20 times the summed thickness
    // × weight of the segments below the footing base.
    rec->m_dCaissonArea = 20.0;
    // Groundwater at 2.0 adds a depth entry inside the first stratum, and every segment below it
    // takes its submerged weight.
    rec->m_dCaissonWaterDepth = 2.0;
    // The tip lies at the footing base plus the embedded length, so 1.5 + 10 = 11.5 in the first
    // example.
    rec->m_dCaissonBaseDepth = 1.5;
    // The overburden multiplies Nq in the base capacity, as in 27 × 1 = 27 of the 150.36 in the
    // cohesive example.
    rec->m_dCaissonOverburden = 27.0;
    // Thickness, c, phi, wet and submerged weight, and a factor on the stratum's side friction in
    // the QfLiq sums; the clay's 0.5 removes 5 × 20 × 0.5 = 50 of 371.422.
    const Stratum strata[] = {{3.0, 0, 30, 18, 9, 1.0}, {5.0, 20, 0, 16, 7, 0.5}, {10.0, 0, 35, 19, 10, 1.0}};
    rec->m_nCaissonStrata = 3;
    for (int i = 0; i < 3; ++i) {
        CaissonStratum& s = rec->m_aCaissonStrata[i];
        s.dThickness = strata[i].thickness;
        s.dCohesion = strata[i].c;
        s.dPhi = strata[i].phi;
        s.dGammaWet = strata[i].gammaWet;
        s.dGammaSub = strata[i].gammaSub;
        s.dDE = strata[i].de;
    }
    return rec;
}

// Capacity per pile for direction d (0: width 4, 1: width 6) and case s (0, 1, 2).
double Capacity(const CDesignRecord& r, int d, int s) {
    return r.m_adCaissonCapacity[d][s];
}

TEST(VirtualCaisson, TipInTheLowestStratum) {
    auto rec = ExampleRecord(10.0);
    ASSERT_EQ(rec->CalcVirtualCaisson(), 1);
    const CDesignRecord& r = *rec;

    // The entries are the surface, the footing base 1.5, the groundwater 2.0, the strata
    // boundaries 3.0 and 8.0, and the tip 11.5; from entry 1 on, each gamma belongs to the segment
    // ending at that depth, and the segments below 2.0 are submerged.
    const double depths[] = {0, 1.5, 2.0, 3.0, 8.0, 11.5};
    const double gammas[] = {18, 18, 18, 9, 7, 10};
    ASSERT_EQ(+r.m_nCaissonDepths, 6);
    for (int j = 0; j < 6; ++j) {
        SCOPED_TRACE(j);
        EXPECT_DOUBLE_EQ(r.m_adCaissonDepth[j], depths[j]);
        EXPECT_DOUBLE_EQ(r.m_adCaissonGamma[j], gammas[j]);
    }
    // The tip lies in the third stratum (c 0, phi 35), so the factors follow from phi 35 and
    // gamma1 is that stratum's submerged 10.
    EXPECT_NEAR(r.m_dCaissonNc, 46.1236, 5e-5);
    EXPECT_NEAR(r.m_dCaissonNq, 33.2961, 5e-5);
    EXPECT_NEAR(r.m_dCaissonNr, 35.2702, 5e-5);
    EXPECT_EQ(+r.m_dCaissonGamma1, 10.0);
    EXPECT_DOUBLE_EQ(r.m_adCaissonAlpha[0], 1.2);
    EXPECT_DOUBLE_EQ(r.m_adCaissonAlpha[1], 1.3);
    EXPECT_NEAR(r.m_adCaissonBeta[0], 0.7333, 5e-5);
    EXPECT_DOUBLE_EQ(r.m_adCaissonBeta[1], 0.6);
    // With c = 0 the figures fit 27 × Nq + beta × gamma1 × width × Nr / 2, e.g. 27 × 33.2961 +
    // 0.7333 × 10 × 4 × 35.2702 / 2 ≈ 1416.29.
    EXPECT_NEAR(r.m_adCaissonQd[0], 1416.291, 5e-4);
    EXPECT_NEAR(r.m_adCaissonQd[1], 1533.858, 5e-4);
    // 20 × (0.5 × 18 + 1 × 9 + 5 × 7 + 3.5 × 10) = 20 × 88 = 1760; the 1.5 m above the footing
    // base are not counted.
    EXPECT_NEAR(r.m_dCaissonWeight, 1760.000, 5e-4);
    EXPECT_NEAR(r.m_dCaissonSumLTau, 371.422, 5e-4);
    EXPECT_NEAR(r.m_dCaissonSumLTauLiq, 321.422, 5e-4);
    // Qf is the perimeter times the sum, 20 × 371.422; Qp is the area times qd less the weight, 20
    // × 1416.291 − 1760 ≈ 26565.81.
    EXPECT_NEAR(r.m_dCaissonQf, 7428.436, 5e-4);
    EXPECT_NEAR(r.m_dCaissonQfLiq, 6428.436, 5e-4);
    EXPECT_NEAR(r.m_adCaissonQp[0], 26565.811, 5e-4);
    EXPECT_NEAR(r.m_adCaissonQp[1], 28917.156, 5e-4);
    EXPECT_DOUBLE_EQ(r.m_dCaissonPerimeter, 20.0);
    EXPECT_EQ(+r.m_dCaissonPileCount, 6.0);
    EXPECT_EQ(+r.m_adCaissonWidth[0], 4.0);
    EXPECT_EQ(+r.m_adCaissonWidth[1], 6.0);
    EXPECT_EQ(+r.m_dCaissonGamma2DfCopy, 27.0);

    // Each cell is (Qf or QfLiq + Qp) / safety factor / N: (7428.436 + 26565.811) / 3 / 6 =
    // 1888.569 and / 2 / 6 = 2832.854, and with QfLiq, (6428.436 + 26565.811) / 2 / 6 = 2749.521.
    const double expected[2][3] = {{1888.569, 2832.854, 2749.521}, {2019.200, 3028.799, 2945.466}};
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 3; ++s)
            EXPECT_NEAR(Capacity(r, d, s), expected[d][s], 5e-4) << d << "," << s;
}

TEST(VirtualCaisson, TipInTheCohesiveSecondStratum) {
    // An embedded length of 5 puts the tip at 6.5, inside the clay (c 20, phi 0): Nc 5.14, Nq 1,
    // Nr 0, and gamma1 is the clay's submerged 7.
    auto rec = ExampleRecord(5.0);
    ASSERT_EQ(rec->CalcVirtualCaisson(), 1);
    const CDesignRecord& r = *rec;
    EXPECT_EQ(+r.m_dCaissonNc, 5.14);
    EXPECT_EQ(+r.m_dCaissonNq, 1.0);
    EXPECT_EQ(+r.m_dCaissonNr, 0.0);
    EXPECT_EQ(+r.m_dCaissonGamma1, 7.0);
    // 1.2 × 20 × 5.14 + 27 × 1 = 150.36; direction 1, with alpha 1.3, gives 1.3 × 20 × 5.14 + 27 =
    // 160.64.
    EXPECT_NEAR(r.m_adCaissonQd[0], 150.360, 5e-4);
    EXPECT_NEAR(r.m_adCaissonQd[1], 160.640, 5e-4);
    // 20 × (0.5 × 18 + 1 × 9 + 3.5 × 7) = 20 × 42.5 = 850.
    EXPECT_NEAR(r.m_dCaissonWeight, 850.000, 5e-4);
    EXPECT_NEAR(r.m_dCaissonQf, 2049.519, 5e-4);
    EXPECT_NEAR(r.m_dCaissonQfLiq, 1349.519, 5e-4);
    const double expected[2][3] = {{233.707, 350.560, 292.227}, {245.129, 367.693, 309.360}};
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 3; ++s)
            EXPECT_NEAR(Capacity(r, d, s), expected[d][s], 5e-4) << d << "," << s;
}

TEST(VirtualCaisson, OneCohesiveStratumMatchesAHandCalculation) {
    // Clay with phi = 0: tau = c along the whole side; the base takes Nc = 5.14, Nq = 1.
    auto rec = ExampleRecord(10.0);
    rec->m_nCaissonStrata = 1;
    rec->m_aCaissonStrata[0] = CaissonStratum{5.0, 30.0, 0.0, 17.0, 8.0, 0.5};
    rec->m_dCaissonBaseDepth = 0.0;   // footing on the surface: no boundary, friction everywhere
    rec->m_dCaissonWaterDepth = 50.0; // below the tip: wet weights throughout
    rec->m_dCaissonWidthAxis = 5.0;
    rec->m_dCaissonWidthPerp = 5.0; // equal widths: alpha 1.3, beta 0.6 both ways
    rec->m_dCaissonArea = 22.0;
    rec->m_dCaissonOverburden = 0.0;
    rec->m_nBearingType = 2; // friction piles: safety factors 4 and 3
    ASSERT_EQ(rec->CalcVirtualCaisson(), 1);
    const CDesignRecord& r = *rec;

    // UG is the perimeter 2 × (5 + 5); the expected values are qd = 200.46, W = 3740, Qf = 6000,
    // QfLiq = 3000 and Qp = 22 × 200.46 − 3740 = 670.12.
    const double L = 10.0, c = 30.0, gamma = 17.0, AG = 22.0, UG = 20.0, N = 6.0;
    const double qd = 1.3 * c * 5.14;
    const double W = AG * gamma * L;
    const double Qf = UG * c * L, QfLiq = UG * c * 0.5 * L;
    const double Qp = AG * qd - W;
    ASSERT_EQ(+r.m_nCaissonDepths, 2); // the surface and the tip
    EXPECT_EQ(+r.m_dCaissonGamma1, gamma);
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        EXPECT_DOUBLE_EQ(r.m_adCaissonAlpha[d], 1.3);
        EXPECT_DOUBLE_EQ(r.m_adCaissonBeta[d], 0.6);
        // (6000 + 670.12) / 4 / 6 ≈ 277.92; cases 1 and 2 divide by 3, and case 2 uses QfLiq.
        EXPECT_NEAR(Capacity(r, d, 0), (Qf + Qp) / 4.0 / N, 1e-9);
        EXPECT_NEAR(Capacity(r, d, 1), (Qf + Qp) / 3.0 / N, 1e-9);
        EXPECT_NEAR(Capacity(r, d, 2), (QfLiq + Qp) / 3.0 / N, 1e-9);
    }
}

TEST(VirtualCaisson, SupportTypesDivideByTheirSafetyFactors) {
    auto bearing = ExampleRecord(10.0);
    ASSERT_EQ(bearing->CalcVirtualCaisson(), 1);
    // Types 2 and 3 share the factors 4, 3 and 3 against type 1's 3, 2 and 2, so each of their
    // cells is a fixed fraction of type 1's.
    for (int16_t type : {2, 3}) {
        SCOPED_TRACE(type);
        auto friction = ExampleRecord(10.0);
        friction->m_nBearingType = type;
        ASSERT_EQ(friction->CalcVirtualCaisson(), 1);
        for (int d = 0; d < 2; ++d) {
            EXPECT_NEAR(Capacity(*friction, d, 0), Capacity(*bearing, d, 0) * 3.0 / 4.0, 1e-9);
            EXPECT_NEAR(Capacity(*friction, d, 1), Capacity(*bearing, d, 1) * 2.0 / 3.0, 1e-9);
            EXPECT_NEAR(Capacity(*friction, d, 2), Capacity(*bearing, d, 2) * 2.0 / 3.0, 1e-9);
        }
    }
}

TEST(VirtualCaisson, GroundwaterAboveTheSurfaceOrBelowTheTip) {
    auto above = ExampleRecord(10.0);
    // With the water above the surface, every segment takes its submerged weight and no
    // groundwater entry is added, which leaves five entries.
    above->m_dCaissonWaterDepth = -1.0;
    ASSERT_EQ(above->CalcVirtualCaisson(), 1);
    const double submerged[] = {9, 9, 9, 7, 10};
    ASSERT_EQ(+above->m_nCaissonDepths, 5); // 0, 1.5 (footing base), 3, 8, 11.5
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(+above->m_adCaissonGamma[j], submerged[j]) << j;
    EXPECT_EQ(+above->m_dCaissonGamma1, 10.0);

    auto below = ExampleRecord(10.0);
    // Water at 20 lies below the 11.5 tip, so wet weights apply throughout, gamma1 (19) included.
    below->m_dCaissonWaterDepth = 20.0;
    ASSERT_EQ(below->CalcVirtualCaisson(), 1);
    const double wet[] = {18, 18, 18, 16, 19};
    ASSERT_EQ(+below->m_nCaissonDepths, 5);
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(+below->m_adCaissonGamma[j], wet[j]) << j;
    EXPECT_EQ(+below->m_dCaissonGamma1, 19.0);
}

TEST(VirtualCaisson, FootingAtTheSurfaceGivesFrictionToEverySegment) {
    auto rec = ExampleRecord(10.0);
    // With the base at the surface there is no footing-base entry, so the entries are 0, 2, 3, 8
    // and the tip 10; every segment from entry 1 on has friction at its bottom and counts in the
    // weight.
    rec->m_dCaissonBaseDepth = 0.0;
    ASSERT_EQ(rec->CalcVirtualCaisson(), 1);
    const CDesignRecord& r = *rec;
    ASSERT_EQ(+r.m_nCaissonDepths, 5); // 0, 2 (groundwater), 3, 8, 10
    double weight = 0.0;
    for (int j = 1; j < r.m_nCaissonDepths; ++j) {
        SCOPED_TRACE(j);
        EXPECT_GT(+r.m_adCaissonTauBottom[j], 0.0);
        weight += r.m_adCaissonThick[j] * r.m_adCaissonGamma[j];
    }
    // The base area of 20 times the summed thickness × gamma of all segments.
    EXPECT_NEAR(r.m_dCaissonWeight, 20.0 * weight, 1e-9);
}

// Thirty strata of 1 m down to a tip in the lowest one: the surface and 30 boundaries, plus
// a groundwater split and a footing-base boundary when they fall inside segments.
std::unique_ptr<CDesignRecord> ThirtyStrata(double water, double footingBase) {
    // An embedded length of 40 with the base at 0 puts the tip at 40, below the 30 m of strata, so
    // the lowest stratum reaches down to the tip.
    auto rec = ExampleRecord(40.0);
    rec->m_nCaissonStrata = 30;
    for (int i = 0; i < 30; ++i)
        rec->m_aCaissonStrata[i] = CaissonStratum{1.0, 10.0, 20.0, 18.0, 8.0, 1.0};
    rec->m_dCaissonWaterDepth = water;
    rec->m_dCaissonBaseDepth = footingBase;
    return rec;
}

TEST(VirtualCaisson, ThirtyTwoSegmentEntriesFitTheWorkArea) {
    // Water at 2.5 splits one segment, which gives 31 + 1 = 32 entries, still accepted.
    auto rec = ThirtyStrata(2.5, 0.0);
    ASSERT_EQ(rec->CalcVirtualCaisson(), 1);
    EXPECT_EQ(+rec->m_nCaissonDepths, 32);
    EXPECT_DOUBLE_EQ(rec->m_adCaissonDepth[31], 40.0);
}

void ExpectRefused(CDesignRecord& rec) {
    // Leave earlier results in place, to see that a refusal leaves none of them behind.
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 3; ++s)
            rec.m_adCaissonCapacity[d][s] = 1234.5;
    // Fill everything from kCaissonWorkOffset to the end of the record with 0x7F, so any byte the
    // refusal does not clear shows up.
    std::memset(rec.Bytes() + kCaissonWorkOffset, 0x7F, kRecordSize - kCaissonWorkOffset);

    // A return of 0 must zero all six capacities and every byte of the work area.
    EXPECT_EQ(rec.CalcVirtualCaisson(), 0);
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(+rec.m_adCaissonCapacity[d][s], 0.0);
    const unsigned char* work = rec.Bytes() + kCaissonWorkOffset;
    for (std::size_t i = 0; i < kRecordSize - kCaissonWorkOffset; ++i)
        ASSERT_EQ(work[i], 0) << "work byte " << i;
}

TEST(VirtualCaisson, RefusesWhatItCannotCalculate) {
    struct Row {
        const char* why;
        std::unique_ptr<CDesignRecord> rec;
    };
    std::vector<Row> rows;
    auto add = [&](const char* why, std::unique_ptr<CDesignRecord> rec) {
        rows.push_back({why, std::move(rec)});
    };

    // The groundwater split at 2.5 and the footing base at 1.5 make 33 entries, one more than the
    // 32 accepted above.
    add("33 segment entries: groundwater split and footing-base boundary", ThirtyStrata(2.5, 1.5));
    {
        auto r = ExampleRecord(10.0);
        r->m_nCaissonStrata = 0;
        add("no strata: no base stratum", std::move(r));
    }
    {
        auto r = ExampleRecord(10.0);
        // Thirty-one strata are more than the stratum table holds.
        r->m_nCaissonStrata = 31;
        add("more strata than the table holds", std::move(r));
    }
    {
        auto r = ExampleRecord(10.0);
        r->m_nCaissonStrata = -1;
        add("a negative strata count", std::move(r));
    }
    {
        auto r = ExampleRecord(10.0);
        r->m_nRowsAxis = 0;
        add("no rows: N = 0", std::move(r));
    }
    {
        auto r = ExampleRecord(10.0);
        r->m_aRowsAxis[0].nPiles = 0;
        r->m_aRowsAxis[1].nPiles = 0;
        add("rows without piles: N = 0", std::move(r));
    }
    {
        auto r = ExampleRecord(10.0);
        r->m_nRowsAxis = 31;
        add("more rows than the row table holds", std::move(r));
    }
    {
        auto r = ExampleRecord(10.0);
        // The not-entered mark is refused, not calculated with.
        r->m_dEmbedLength = kNotEntered;
        add("embedded length not entered", std::move(r));
    }
    {
        auto r = ExampleRecord(10.0);
        r->m_dCaissonOverburden = kNotEntered;
        add("gamma2 Df not entered", std::move(r));
    }
    {
        auto r = ExampleRecord(10.0);
        r->m_aCaissonStrata[1].dGammaSub = kNotEntered;
        add("a stratum value not entered", std::move(r));
    }
    {
        auto r = ExampleRecord(10.0);
        // A NaN area must not pass into the products.
        r->m_dCaissonArea = NAN;
        add("a damaged area", std::move(r));
    }
    {
        auto r = ExampleRecord(10.0);
        // Multiplied by thicknesses and summed, 1e308 overflows to infinity, so the call refuses.
        r->m_aCaissonStrata[0].dGammaWet = 1e308;
        add("a weight that overflows the overburden", std::move(r));
    }
    for (Row& row : rows) {
        SCOPED_TRACE(row.why);
        ExpectRefused(*row.rec);
    }
}

TEST(VirtualCaisson, ARefusalAfterASuccessLeavesNoStaleCapacity) {
    auto rec = ExampleRecord(10.0);
    ASSERT_EQ(rec->CalcVirtualCaisson(), 1);
    ASSERT_GT(+rec->m_adCaissonCapacity[0][0], 0.0);
    // A refusal after a success clears the capacities and the depth count that the success set.
    rec->m_nCaissonStrata = 0;
    EXPECT_EQ(rec->CalcVirtualCaisson(), 0);
    EXPECT_EQ(+rec->m_adCaissonCapacity[0][0], 0.0);
    EXPECT_EQ(+rec->m_nCaissonDepths, 0);
}

} // namespace
} // namespace zeko
