// Pile-constant groups: swap-in and write-back round trips (with the one-wall-for-all rule of
// the non-steel-pipe kinds), the copy rules of recalculated values into the groups as a table,
// and the recalculation of every group after a diameter or wing-ratio change against hand
// values (each group with its own length, raked angle and correction factor a).
#include "input/stability/pile_groups.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "input/framework/ia_com.hpp"
#include "platform/headless.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

constexpr double NE = kNotEntered;

// Each test gets a freshly reset design record that the page points at, laid out as three length
// groups along the axis (three axis rows, two perpendicular rows, 3 m spacing), vertical piles and
// a length mode of 1, the different-length mode used by the propagation cases below.
class GroupTest : public ::testing::Test {
  protected:
    // The record is reset before the fields below are set, so the reset cannot overwrite them; the
    // page gets the record pointer because the page-based functions under test reach the record
    // through it.
    GroupTest() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        page.m_pRec = rec.get();
        CDesignRecord& r = *rec;
        r.m_nUnitSI = 1;
        r.m_nLengthMode = 1;
        r.m_nSlopeDir = 0;
        // Three group rows along the axis make groups 0 to 2 the ones that the different-length
        // propagation and recalculation loops visit.
        r.m_nGroupRowsAxis = 3;
        r.m_nRowsAxis = 3;
        r.m_nRowsPerp = 2;
        r.m_nShortPileOption = 0;
        r.m_nRaked = 0;
        r.m_dSpacingAxis = 3.0;
        r.m_dSpacingPerp = 3.0;
    }

    // Entry g holds values that name their group and field: 100·(g+1) + field.
    void FillGroup(int g) {
        CDesignRecord& r = *rec;
        // For g = 1, b = 200, so length 201, Kv 206, wall 208, a 210 and prestress 211, which are
        // the numbers the round-trip test expects.
        const double b = 100.0 * (g + 1);
        // The class is g + 1, so group 1 shows class 2 once swapped in.
        r.m_aGroupClass[g] = static_cast<int16_t>(g + 1);
        r.m_aGroupLength[g] = b + 1;
        r.m_aGroupProtrusion[g] = b + 2;
        r.m_aGroupYoung[g] = b + 3;
        r.m_aGroupInertia[g] = b + 4;
        r.m_aGroupInertiaWeak[g] = b + 5;
        r.m_aGroupKv[g] = b + 6;
        r.m_aGroupSteelThickness[g] = b + 7;
        r.m_aGroupWallThickness[g] = b + 8;
        r.m_aGroupCorrosion[g] = b + 9;
        // Odd groups get 1 and even groups 0 for both flags, so swapping in group 1 proves the
        // flags are copied and not left at 0.
        r.m_aGroupLowerPile[g] = static_cast<int16_t>(g % 2);
        r.m_aGroupKvCoefMode[g] = static_cast<int16_t>(g % 2);
        r.m_aGroupKvCoef[g] = b + 10;
        r.m_aGroupPrestress[g] = b + 11;
    }

    // Members are built in declaration order, so the session exists before the record and page and
    // is destroyed after them.
    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
    // The page is built with no record; the constructor body attaches it after the reset.
    CIACom page{2006, -1};
};

TEST_F(GroupTest, SwapInThenWriteBackRoundTrip) {
    for (int g = 0; g < 3; ++g)
        FillGroup(g);
    CDesignRecord& r = *rec;
    r.m_nPileKind = 1; // a steel pipe group keeps its own wall
    // Swap-in copies entry 1 of every group table into the current scalar fields, so each
    // expectation below is 200 plus the field's offset from FillGroup.
    SwapInPileGroup(rec.get(), 1);
    EXPECT_EQ(+r.m_nPileClass, 2);
    EXPECT_EQ(+r.m_dLength, 201.0);
    EXPECT_EQ(+r.m_dProtrusion, 202.0);
    EXPECT_EQ(+r.m_dYoung, 203.0);
    EXPECT_EQ(+r.m_dInertia, 204.0);
    EXPECT_EQ(+r.m_dInertiaWeak, 205.0);
    EXPECT_EQ(+r.m_dKv, 206.0);
    EXPECT_EQ(+r.m_dSteelThickness, 207.0);
    EXPECT_EQ(+r.m_dWallThickness, 208.0);
    EXPECT_EQ(+r.m_dCorrosion, 209.0);
    EXPECT_EQ(+r.m_nLowerPile, 1);
    EXPECT_EQ(+r.m_nKvCoefMode, 1);
    EXPECT_EQ(+r.m_dKvCoef, 210.0);

    // The page edits the current fields; the write-back puts them into entry 1 only.
    r.m_dLength = 15.0;
    r.m_dKv = 5000.0;
    r.m_nKvCoefMode = 0;
    r.m_dPrestress = 7.5;
    // With the last argument false, the prestress is left out of the write-back; the same call
    // with true writes it.
    WriteBackPileGroup(rec.get(), 1, false);
    EXPECT_EQ(+r.m_aGroupLength[1], 15.0);
    EXPECT_EQ(+r.m_aGroupKv[1], 5000.0);
    EXPECT_EQ(+r.m_aGroupKvCoefMode[1], 0);
    // The wall was never edited, so entry 1 keeps the 208 that the swap-in brought out.
    EXPECT_EQ(+r.m_aGroupWallThickness[1], 208.0);
    EXPECT_EQ(+r.m_aGroupPrestress[1], 211.0) << "the group combo does not write the prestress";
    WriteBackPileGroup(rec.get(), 1, true);
    EXPECT_EQ(+r.m_aGroupPrestress[1], 7.5) << "leaving the page does";
    // Entries 0 and 2 still hold their FillGroup lengths, so the write-back touches only the named
    // entry.
    EXPECT_EQ(+r.m_aGroupLength[0], 101.0);
    EXPECT_EQ(+r.m_aGroupLength[2], 301.0);

    // Swapping group 1 in again shows what was written back.
    r.m_dLength = 0.0;
    // The length was zeroed just before, so reading 15 here can only come from the table entry
    // written back above.
    SwapInPileGroup(rec.get(), 1);
    EXPECT_EQ(+r.m_dLength, 15.0);
}

TEST_F(GroupTest, OtherKindsShareTheFirstGroupsWall) {
    for (int g = 0; g < 3; ++g)
        FillGroup(g);
    CDesignRecord& r = *rec;
    // Kind 3 is not the steel pipe of the first test, so the wall is shared instead of kept per
    // group.
    r.m_nPileKind = 3;
    // Swapping in group 2 yields group 0's wall of 108 and also writes 108 into entry 2, replacing
    // its own 308.
    SwapInPileGroup(rec.get(), 2);
    EXPECT_EQ(+r.m_dWallThickness, 108.0);
    EXPECT_EQ(+r.m_aGroupWallThickness[2], 108.0);
    // Group 0 supplies the shared wall itself, so it reads back its own 108.
    SwapInPileGroup(rec.get(), 0);
    EXPECT_EQ(+r.m_dWallThickness, 108.0);
}

TEST_F(GroupTest, GroupIndicesOutsideTheTablesDoNothing) {
    FillGroup(0);
    CDesignRecord& r = *rec;
    // 42 marks the current length, so any copy from a table would be noticed.
    r.m_dLength = 42.0;
    // Index 30 is one past the 30-entry tables that the propagation test fills, and -1 lies before
    // them; neither swap-in may read an entry.
    SwapInPileGroup(rec.get(), 30);
    SwapInPileGroup(rec.get(), -1);
    WriteBackPileGroup(rec.get(), 30, true);
    EXPECT_EQ(+r.m_dLength, 42.0);
}

TEST_F(GroupTest, PropagationRules) {
    // The enumerators index the names, got and current arrays; N is the field count, ten.
    enum F { E, T, C, I, IW, A, Z, ZW, PA, RB, N };
    const char* names[N] = {"E", "t", "c", "I", "weak I", "area", "Z", "weak Z", "pipe area", "bars"};
    struct Case {
        // The rule picks which set of recalculated values PropagatePileConstants copies into the
        // group tables.
        PileConstantRule rule;
        // True selects length mode 1, where all three groups receive the copy; false selects mode
        // 0, where only group 0 does.
        bool different;
        int kind;
        double inertia;
        // The field indices that the rule must copy; every other field must keep the sentinel.
        std::vector<int> copied;
        const char* why;
    };
    // Example: "class, single, RC" copies area, Z, pipe area and bars into group 0 only, so group
    // 0's E stays -5 while its area becomes 6.
    const std::vector<Case> cases = {
        {PileConstantRule::Class, false, 2, 4.0, {A, Z, PA, RB}, "class, single, RC"},
        {PileConstantRule::Class, true, 2, 4.0, {E, T, I, A, Z, PA, RB}, "class, different, RC"},
        {PileConstantRule::Class, true, 5, 4.0, {E, T, I, IW, A, Z, PA}, "class, different, H-steel"},
        {PileConstantRule::Class, true, 3, 0.0, {E, T, A, Z, PA}, "an I of 0 is not copied"},
        {PileConstantRule::Thickness, false, 1, 4.0, {C, I, A, Z, PA}, "thickness, single"},
        {PileConstantRule::Thickness, true, 2, 4.0, {C, I, E, T, A, Z, PA, RB}, "thickness, different, RC"},
        {PileConstantRule::Corrosion, false, 1, 4.0, {C, I, A, Z, PA}, "corrosion, single, steel pipe"},
        {PileConstantRule::Corrosion, false, 5, 4.0, {C, I, IW, A, Z, ZW, PA}, "corrosion, single, H-steel"},
        {PileConstantRule::Corrosion, true, 5, 4.0, {C, I, E, T, IW, A, Z, ZW, PA}, "corrosion, different"},
        {PileConstantRule::SectionValues, true, 5, 4.0, {A, Z, PA}, "section values, different"},
        {PileConstantRule::SectionValues, false, 7, 4.0, {A, Z, PA}, "section values, single"},
        {PileConstantRule::Diameter, false, 1, 4.0, {A, Z, PA}, "diameter, single"},
    };
    for (const Case& c : cases) {
        CDesignRecord& r = *rec;
        r.m_nLengthMode = c.different ? 1 : 0;
        r.m_nPileKind = static_cast<int16_t>(c.kind);
        // -5 is outside the current values 1 to 11, so an untouched entry cannot be mistaken for a
        // copied one.
        const double sentinel = -5.0;
        for (int g = 0; g < 30; ++g) {
            r.m_aGroupYoung[g] = r.m_aGroupWallThickness[g] = r.m_aGroupCorrosion[g] = sentinel;
            r.m_aGroupInertia[g] = r.m_aGroupInertiaWeak[g] = r.m_aGroupArea[g] = sentinel;
            r.m_aGroupModulusZ[g] = r.m_aGroupModulusZWeak[g] = r.m_aGroupPipeArea[g] = sentinel;
            // The integer tables get -5 too; the rebar diameter is compared as a double, and -5
            // equals the sentinel.
            r.m_aGroupRebarDia[g] = r.m_aGroupRebarCount[g] = -5;
        }
        // Each current field gets its own value, so a value in the wrong table would show up as a
        // mismatch.
        r.m_dYoung = 1.0;
        r.m_dWallThickness = 2.0;
        r.m_dCorrosion = 3.0;
        r.m_dInertia = c.inertia;
        r.m_dInertiaWeak = 5.0;
        r.m_dArea = 6.0;
        r.m_dModulusZ = 7.0;
        r.m_dModulusZWeak = 8.0;
        r.m_dPipeArea = 9.0;
        r.m_nRebarDia = 10;
        r.m_nRebarCount = 11;
        // The page carries the record pointer set in the fixture, so the propagation reads these
        // current fields and writes this record's tables.
        PropagatePileConstants(page, c.rule);
        // Group 3 is checked too: it lies past the three groups and must stay at the sentinel in
        // every case.
        for (int g = 0; g < 4; ++g) {
            // In the different mode groups 0 to 2 are targets; in the single mode only group 0 is.
            const bool target = c.different ? g < 3 : g == 0;
            const double got[N] = {r.m_aGroupYoung[g],       r.m_aGroupWallThickness[g],
                                   r.m_aGroupCorrosion[g],   r.m_aGroupInertia[g],
                                   r.m_aGroupInertiaWeak[g], r.m_aGroupArea[g],
                                   r.m_aGroupModulusZ[g],    r.m_aGroupModulusZWeak[g],
                                   r.m_aGroupPipeArea[g],    double(r.m_aGroupRebarDia[g])};
            // These mirror the current fields set above, in enum order, with the rebar diameter as
            // 10.
            const double current[N] = {1, 2, 3, c.inertia, 5, 6, 7, 8, 9, 10};
            for (int f = 0; f < N; ++f) {
                bool copied = false;
                for (int k : c.copied)
                    copied = copied || k == f;
                // A field holds the current value only when the group is a target and the case
                // lists the field; otherwise it holds -5.
                EXPECT_EQ(got[f], target && copied ? current[f] : sentinel)
                    << c.why << ": group " << g << ", " << names[f];
            }
        }
    }
}

// A cast-in-place design of three groups with lengths 10, 20 and 30 m; group 1 has its own a.
TEST_F(GroupTest, DiameterChangeRecalculatesEveryGroupWithItsOwnLengthAndA) {
    CDesignRecord& r = *rec;
    // Kind 4 is the cast-in-place pile of the comment above.
    r.m_nPileKind = 4;
    const double lengths[3] = {10.0, 20.0, 30.0};
    for (int g = 0; g < 3; ++g) {
        FillGroup(g);
        r.m_aGroupLength[g] = lengths[g];
        // Every group starts with a computed a (mode 0); group 1 is then switched to an entered a
        // of 0.5.
        r.m_aGroupKvCoefMode[g] = 0;
    }
    r.m_aGroupKvCoefMode[1] = 1;
    r.m_aGroupKvCoef[1] = 0.5;
    // Group 2 is current and swapped in, so the scalar fields hold its length of 30 and computed-a
    // mode while the other groups are recalculated from their tables.
    r.m_nCurGroup = 2;
    SwapInPileGroup(rec.get(), 2);
    r.m_dDiameter = 1.2;
    page.RecalcPileConstants(1, 1, 1, 0, 0, 0); // the page's own recalculation of the current group
    RecalcGroupsAfterDiameter(page);

    // ap = pi/4 * 1.2^2, about 1.1310 m2, so ap * E is about 2.827e7.
    const double D = 1.2, E = 2.5e7, ap = kPi / 4 * D * D;
    // Traced: group 0 gives a = 0.16 and Kv about 377,000; group 1 gives 0.5 * 2.827e7 / 20, about
    // 707,000; group 2 has r = 30/1.2 = 25, a = 0.625 and Kv about 589,000.
    const double expectedKv[3] = {
        (0.031 * 10 - 0.15) * ap * E / (10 * D), // 10/1.2 is raised to 10
        0.5 * ap * E / 20.0,                     // its own a; r = L/D stays
        (0.031 * 25 - 0.15) * ap * E / (25 * D),
    };
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(+r.m_aGroupYoung[g], E) << g;
        // Solid-section I = pi * D^4 / 64 = pi * 2.0736 / 64, about 0.1018 m4, for every group.
        EXPECT_NEAR(r.m_aGroupInertia[g], kPi / 64 * std::pow(D, 4), 1e-15) << g;
        // The tolerance is relative, one part in 1e12 of each expected Kv.
        EXPECT_NEAR(r.m_aGroupKv[g], expectedKv[g], expectedKv[g] * 1e-12) << g;
        EXPECT_EQ(+r.m_aGroupLength[g], lengths[g]) << "lengths are not touched";
    }
    // The loop over groups ends with the current group index as it was before the call.
    EXPECT_EQ(+r.m_nCurGroup, 2);
    EXPECT_EQ(+r.m_dLength, 30.0) << "the current group keeps its own length";
    EXPECT_NEAR(+r.m_dKv, expectedKv[2], expectedKv[2] * 1e-12);
    EXPECT_EQ(+r.m_nKvCoefMode, 0) << "the current group's own a stays";
}

TEST_F(GroupTest, DiameterChangeUsesEachRakedGroupsOwnAngle) {
    CDesignRecord& r = *rec;
    // Kind 1 is the steel pipe, whose area comes from the wall and corrosion set on each group
    // below.
    r.m_nPileKind = 1;
    r.m_nMethod = 1;
    r.m_nRaked = 1;
    // Raked pile with raked-length mode 1: the Kv length is each group's length projected by its
    // own angle.
    r.m_nRakedLengthMode = 1;
    r.m_nRowsAxis = 2;
    // With the slope along the axis, each group takes its angle from the axis angle table: group 0
    // stands vertical, group 1 at 60 degrees.
    r.m_aAngle2Axis[0] = 0.0;
    r.m_aAngle2Axis[1] = 60.0;
    for (int g = 0; g < 2; ++g) {
        FillGroup(g);
        r.m_aGroupLength[g] = 20.0;
        r.m_aGroupWallThickness[g] = 12.0;
        // The 1 mm corrosion is taken off the outside: the outer diameter 800 mm becomes 798 mm,
        // and the inner diameter 800 - 2 * 12 = 776 mm stays.
        r.m_aGroupCorrosion[g] = 1.0;
        r.m_aGroupKvCoefMode[g] = 0;
    }
    r.m_nCurGroup = 0;
    SwapInPileGroup(rec.get(), 0);
    r.m_dDiameter = 0.8;
    // No page recalculation comes first here; the current group 0 is recalculated along with the
    // others.
    RecalcGroupsAfterDiameter(page);

    // ap = pi/4 * (0.798^2 - 0.776^2), about 0.027197 m2, with steel E = 2.0e8.
    const double ap = kPi / 4 * (std::pow(0.798, 2) - std::pow(0.776, 2)), E = 2.0e8;
    const double r0 = 20.0 / 0.8, r1 = 10.0 / 0.8; // group 1 stands at 60°: 20 cos 60° = 10 m
    // Group 0: r = 25, a = 0.014 * 25 + 0.72 = 1.07, Kv about 291,000; group 1: r = 12.5, a =
    // 0.895, length 10 m, Kv about 487,000.
    const double kv0 = (0.014 * r0 + 0.72) * ap * E / (r0 * 0.8);
    const double kv1 = (0.014 * r1 + 0.72) * ap * E / (r1 * 0.8);
    EXPECT_NEAR(r.m_aGroupKv[0], kv0, kv0 * 1e-9);
    EXPECT_NEAR(r.m_aGroupKv[1], kv1, kv1 * 1e-9);
    EXPECT_EQ(+r.m_nCurGroup, 0);
}

TEST_F(GroupTest, CatalogueKindsTakeEachGroupsThicknessFromTheCatalogueOnly) {
    CDesignRecord& r = *rec;
    r.m_nPileKind = 4;
    FillGroup(0);
    r.m_nCurGroup = 0;
    // FillGroup put 108 into entry 0; expecting 55 means the current wall field reaches the table
    // and the diameter recalculation does not replace it for this kind.
    r.m_dWallThickness = 55.0;
    r.m_dDiameter = 1.0;
    RecalcGroupsAfterDiameter(page);
    EXPECT_EQ(+r.m_aGroupWallThickness[0], 55.0) << "a cast-in-place pile keeps its t";
}

TEST_F(GroupTest, WingRatioChangeRecalculatesKvAfterWritingTheCurrentGroupBack) {
    CDesignRecord& r = *rec;
    r.m_nPileKind = 1;
    // The wing-ratio setting that the comment below reads as 2.0 D wings.
    r.m_nMethod = 7;
    r.m_nWingRatio = 1; // 2.0 D wings: a = 0.010 r + 0.36
    r.m_nRowsAxis = 2;
    r.m_dDiameter = 0.8;
    for (int g = 0; g < 2; ++g) {
        FillGroup(g);
        r.m_aGroupLength[g] = 40.0;
        // Every group gets the steel E up front, so the Kv expected below uses 2.0e8 for both
        // groups.
        r.m_aGroupYoung[g] = 2.0e8;
        r.m_aGroupWallThickness[g] = 12.0;
        r.m_aGroupCorrosion[g] = 1.0;
        r.m_aGroupKvCoefMode[g] = 0;
    }
    r.m_nCurGroup = 0;
    SwapInPileGroup(rec.get(), 0);
    r.m_dLength = 24.0; // typed on the page, not yet written back
    // The current group is written back first, so group 0 is recalculated with the typed 24 m
    // rather than its stored 40 m.
    RecalcGroupsAfterWingRatio(page);

    const double ap = kPi / 4 * (std::pow(0.798, 2) - std::pow(0.776, 2)), E = 2.0e8;
    // r0 = 30 gives a = 0.66 and Kv about 150,000; r1 = 50 gives a = 0.86 and Kv about 117,000,
    // with the same ap as the raked test.
    const double r0 = 24.0 / 0.8, r1 = 40.0 / 0.8;
    const double kv0 = (0.010 * r0 + 0.36) * ap * E / (r0 * 0.8);
    const double kv1 = (0.010 * r1 + 0.36) * ap * E / (r1 * 0.8);
    EXPECT_EQ(+r.m_aGroupLength[0], 24.0) << "written back first";
    EXPECT_NEAR(r.m_aGroupKv[0], kv0, kv0 * 1e-12);
    EXPECT_NEAR(r.m_aGroupKv[1], kv1, kv1 * 1e-12);
    EXPECT_EQ(+r.m_dLength, 24.0);
    EXPECT_NEAR(+r.m_dKv, kv0, kv0 * 1e-12);
    // 110 is FillGroup's b + 10 for group 0, so after the loop the current group's fields are
    // swapped back in from entry 0.
    EXPECT_EQ(+r.m_dKvCoef, 110.0) << "the current group's a restored";
}

TEST_F(GroupTest, GroupCountsBeyondTheTablesAreCut) {
    CDesignRecord& r = *rec;
    r.m_nPileKind = 4;
    r.m_dDiameter = 1.0;
    r.m_nRowsAxis = 300; // from a damaged file
    r.m_nGroupRowsAxis = 300;
    // The current index 45 also lies past the tables; the only expectation is that all three calls
    // return with it unchanged.
    r.m_nCurGroup = 45;
    RecalcGroupsAfterDiameter(page);
    PropagatePileConstants(page, PileConstantRule::Class);
    RecalcGroupsAfterWingRatio(page);
    EXPECT_EQ(+r.m_nCurGroup, 45);
}

} // namespace
} // namespace zeko
