// Strata of the pile groups: μ from a spacing (a table of spacings and diameters), the embedded
// length by page mode and rake, and the round trip between a group's layer entry and the page's
// working copy (N and both μ are not part of it; counts beyond the table are cut to it).
#include "input/stability/strata.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "record/design_record.hpp"

namespace zeko {
namespace {

// Short alias so the table rows below can mark a value as not entered in the same width as a
// number.
constexpr double NE = kNotEntered;

// Every test starts from a fresh record put back to its reset state, so no field set by one case
// leaks into another.
std::unique_ptr<CDesignRecord> NewDesign() {
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    return rec;
}

// Each row gives pile kind, pile diameter, column diameter, spacing and the expected μ. Worked row
// one: s/D = 2.4 / 1.2 = 2.0, and μ = 1 − 0.2 × (2.5 − 2.0) = 0.9. Row three: s/D = 0.5, so μ = 1
// − 0.2 × 2.0 = 0.6. A missing, zero, negative or NaN spacing, or a missing diameter, gives 1.0.
TEST(HanryokuGroupFactor, BySpacingAndDiameter) {
    struct Row {
        int kind;
        double D, column, s, mu;
        const char* why;
    };
    const std::vector<Row> rows = {
        {4, 1.2, NE, 2.4, 0.9, "1 - 0.2 (2.5 - 2.0)"},
        {4, 1.2, NE, 3.0, 1.0, "exactly 2.5 D"},
        {4, 1.2, NE, 0.6, 0.6, "half a diameter"},
        {4, 1.2, NE, NE, 1.0, "no spacing"},
        {4, 1.2, NE, 0.0, 1.0, "zero spacing"},
        {4, 1.2, NE, -1.0, 1.0, "negative spacing"},
        {4, NE, NE, 2.4, 1.0, "no diameter"},
        {7, 0.8, 1.2, 2.4, 0.9, "kind 7 uses the column diameter"},
        {4, 1.2, NE, std::numeric_limits<double>::quiet_NaN(), 1.0, "not a number"},
    };
    for (const Row& row : rows) {
        auto rec = NewDesign();
        // For kind 7 the ratio is 2.4 / 1.2 = 2.0, so μ = 0.9. With the pile diameter it would be
        // 3.0, and μ would be 1.0.
        rec->m_nPileKind = static_cast<int16_t>(row.kind);
        rec->m_dDiameter = row.D;
        rec->m_dColumnDiameter = row.column;
        EXPECT_NEAR(HanryokuGroupFactor(rec.get(), row.s), row.mu, 1e-12) << row.why;
    }
}

// The expected values are 10 × cos 10° ≈ 9.8481 and 10 × cos 60° = 5.0. Page mode −1 always
// applies the rake angle. Page mode 0 applies it only after m_nAnteiDone is set.
TEST(HanryokuEmbeddedLength, ByPageModeAndRake) {
    auto rec = NewDesign();
    CDesignRecord& r = *rec;
    r.m_nRaked = 1;
    r.m_aAngle2Axis[0] = 10.0;
    r.m_nAnteiDone = 0;
    EXPECT_NEAR(HanryokuEmbeddedLength(rec.get(), -1, 0, 10.0), 9.848077530122, 1e-9) << "stability sheet";
    EXPECT_EQ(HanryokuEmbeddedLength(rec.get(), 0, 0, 10.0), 10.0) << "section sheet before results";
    r.m_nAnteiDone = 1;
    EXPECT_NEAR(HanryokuEmbeddedLength(rec.get(), 0, 0, 10.0), 9.848077530122, 1e-9)
        << "section sheet with results";
    r.m_nRaked = 0;
    EXPECT_EQ(HanryokuEmbeddedLength(rec.get(), -1, 0, 10.0), 10.0) << "vertical piles";
    r.m_nRaked = 1;
    // With length mode 1 and slope direction 1, the angle comes from m_aAngle2Perp at the group
    // index passed in (2), not from m_aAngle2Axis[0].
    r.m_nLengthMode = 1;
    r.m_nSlopeDir = 1;
    r.m_aAngle2Perp[2] = 60.0;
    EXPECT_NEAR(HanryokuEmbeddedLength(rec.get(), -1, 2, 10.0), 5.0, 1e-9)
        << "the group's own perpendicular row";
}

// Group 2 is used so that the untouched group 1 can be checked afterwards.
TEST(StrataWorkingCopy, LoadAndStoreRoundTrip) {
    auto rec = NewDesign();
    CDesignRecord& r = *rec;
    const int g = 2;
    r.m_aPileLayers[g].nLayers = 3;
    for (int j = 0; j < 3; ++j) {
        r.m_aPileLayers[g].dThickness[j] = 3.0 + j;
        r.m_aPileLayers[g].dN[j] = 10.0 * (j + 1);
        r.m_aPileLayers[g].dE0[j] = 2800.0 * (j + 1);
        r.m_aPileLayers[g].dMuAxis[j] = 0.9;
        r.m_aPileLayers[g].dSeismicFactor[j] = 1.0 / (j + 1);
    }
    LoadStrataGroup(rec.get(), g);
    ASSERT_EQ(+r.m_nLayers, 3);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(+r.m_aLayers[j].dThickness, 3.0 + j);
        EXPECT_EQ(+r.m_aLayers[j].dE0, 2800.0 * (j + 1));
        // The working copy's dDE is filled from the entry's dSeismicFactor. For j = 2 it is 1/3.
        EXPECT_EQ(+r.m_aLayers[j].dDE, 1.0 / (j + 1));
    }

    // The page edits the working copy: a fourth layer, a changed E0.
    r.m_nLayers = 4;
    r.m_aLayers[3].dThickness = 2.5;
    r.m_aLayers[3].dE0 = 5600.0;
    r.m_aLayers[3].dDE = 1.0;
    r.m_aLayers[0].dE0 = 1400.0;
    // Store writes the count, thicknesses, E0 and dDE back into group g. Row 3 exists only in the
    // working copy until this call.
    StoreStrataGroup(rec.get(), g);
    EXPECT_EQ(+r.m_aPileLayers[g].nLayers, 4);
    EXPECT_EQ(+r.m_aPileLayers[g].dThickness[3], 2.5);
    EXPECT_EQ(+r.m_aPileLayers[g].dE0[0], 1400.0);
    EXPECT_EQ(+r.m_aPileLayers[g].dN[1], 20.0) << "N is edited in the entry, not copied";
    EXPECT_EQ(+r.m_aPileLayers[g].dMuAxis[2], 0.9) << "μ is edited in the entry, not copied";
    EXPECT_EQ(+r.m_aPileLayers[1].nLayers, 0) << "other groups untouched";
}

// The expectations show 30 layers per table. A count above 30 is cut to 30 and a negative count
// becomes 0, in both directions. Group indices 30 and −1 leave the working copy unchanged.
TEST(StrataWorkingCopy, CountsAndGroupsFromAFileStayInsideTheTables) {
    auto rec = NewDesign();
    CDesignRecord& r = *rec;
    r.m_aPileLayers[0].nLayers = 31;
    LoadStrataGroup(rec.get(), 0);
    EXPECT_EQ(+r.m_nLayers, 30);
    r.m_aPileLayers[0].nLayers = -4;
    LoadStrataGroup(rec.get(), 0);
    EXPECT_EQ(+r.m_nLayers, 0);
    r.m_nLayers = 200;
    StoreStrataGroup(rec.get(), 0);
    EXPECT_EQ(+r.m_aPileLayers[0].nLayers, 30);
    r.m_nLayers = 5;
    LoadStrataGroup(rec.get(), 30); // no such group: nothing happens
    StoreStrataGroup(rec.get(), -1);
    EXPECT_EQ(+r.m_nLayers, 5);
}

} // namespace
} // namespace zeko
