// Steel section values: H-steel sizes against the worked numbers and the size look-up rules,
// steel pipes against the ring formula for every pile-kind No., and the current-No. fields that
// later steps read as the current pile.
#include "record/steel_sections.hpp"

#include "record/design_record.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace zeko {
namespace {

// The allowed error grows with the expected value. A tolerance of 5e-5 on 1.1845e-2 allows about
// 5.9e-7, but when the expected value is 0 the band is empty and only an exact 0 passes.
void ExpectRelative(double actual, double expected, double tolerance) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

// One row of the worked-example table: the size in metres, the corrosion in millimetres per face,
// and the expected area, two inertias and two moduli.
struct HCase {
    double size, corrosion;
    double A, Ix, Iy, Zx, Zy; // 0 where the worked example gives no value
    const char* why;
};

TEST(HSteelSections, WorkedValues) {
    const HCase cases[] = {
        {0.300, 0.0, 1.1845e-2, 2.0186e-4, 6.7532e-5, 1.3457e-3, 4.5021e-4, "300 uncorroded"},
        {0.300, 1.0, 1.0092e-2, 1.7383e-4, 5.7358e-5, 1.1666e-3, 3.8495e-4, "1 mm off every face"},
        {0.100, 0.0, 2.1589e-3, 3.7793e-6, 1.3361e-6, 0.0, 0.0, "smallest size"},
    };
    for (const HCase& c : cases) {
        SCOPED_TRACE(c.why);
        // The worked values carry five significant digits.
        ExpectRelative(CDesignRecord::HSteelArea(c.size, c.corrosion), c.A, 5e-5);
        ExpectRelative(CDesignRecord::HSteelInertiaX(c.size, c.corrosion), c.Ix, 5e-5);
        ExpectRelative(CDesignRecord::HSteelInertiaY(c.size, c.corrosion), c.Iy, 5e-5);
        // A zero Zx or Zy means the worked example has no value, so the check is skipped instead
        // of demanding an exact zero.
        if (c.Zx != 0.0)
            ExpectRelative(CDesignRecord::HSteelModulusX(c.size, c.corrosion), c.Zx, 5e-5);
        if (c.Zy != 0.0)
            ExpectRelative(CDesignRecord::HSteelModulusY(c.size, c.corrosion), c.Zy, 5e-5);
    }
}

TEST(HSteelSections, ModuliAreTheInertiasOverTheCorrodedHalfDepthAndHalfWidth) {
    // Every table row is checked with 2 mm of corrosion. Hc and Bc are built from the table's
    // millimetre H and B, taking 2 mm off each face, so 4 mm off the whole, before converting to
    // metres. EXPECT_DOUBLE_EQ allows only a few ULPs, so the routines must divide by exactly
    // these half dimensions.
    for (const HSteelSize& s : kHSteelSizes) {
        SCOPED_TRACE(s.nominal);
        // The table nominal is in millimetres, while the section routines take the size in metres.
        const double size = s.nominal / 1000.0;
        const double c = 2.0;
        const double Hc = (s.H - 2.0 * c) / 1000.0, Bc = (s.B - 2.0 * c) / 1000.0;
        EXPECT_DOUBLE_EQ(CDesignRecord::HSteelModulusX(size, c),
                         CDesignRecord::HSteelInertiaX(size, c) / (Hc / 2));
        EXPECT_DOUBLE_EQ(CDesignRecord::HSteelModulusY(size, c),
                         CDesignRecord::HSteelInertiaY(size, c) / (Bc / 2));
    }
}

TEST(HSteelSections, EachSizeGivenInMetresFindsItsRow) {
    // The sizes are listed in table order. The ASSERT ties the count to kHSteelSizes, so that
    // index i names the same row in both arrays.
    const double metres[] = {0.1, 0.125, 0.15, 0.175, 0.2, 0.25, 0.3, 0.35, 0.4};
    ASSERT_EQ(std::size(metres), std::size(kHSteelSizes));
    for (std::size_t i = 0; i < std::size(metres); ++i) {
        SCOPED_TRACE(metres[i]);
        HSteelDimensions d{};
        // GetHSteelDimensions returns metres while the table holds millimetres, hence each
        // comparison divides by 1000.
        CDesignRecord::GetHSteelDimensions(metres[i], &d);
        EXPECT_DOUBLE_EQ(d.H, kHSteelSizes[i].H / 1000.0);
        EXPECT_DOUBLE_EQ(d.B, kHSteelSizes[i].B / 1000.0);
        EXPECT_DOUBLE_EQ(d.t1, kHSteelSizes[i].t1 / 1000.0);
        EXPECT_DOUBLE_EQ(d.t2, kHSteelSizes[i].t2 / 1000.0);
        EXPECT_DOUBLE_EQ(d.r, kHSteelSizes[i].r / 1000.0);
    }
}

TEST(HSteelSections, SizeLookUpRoundsToTheMillimetreAndUnknownSizesGiveZero) {
    // 0.3001 and 0.2999 are 300.1 and 299.9 mm, and both round to 300. The third value lies just
    // under 0.3, so a truncating conversion would give 299 and miss the row.
    for (double size : {0.3001, 0.2999, 0.7 - 0.4}) { // 0.7 - 0.4 is 0.29999999999999993
        SCOPED_TRACE(size);
        HSteelDimensions d{};
        CDesignRecord::GetHSteelDimensions(size, &d);
        EXPECT_DOUBLE_EQ(d.H, 0.3);
    }

    // 0.2994 and 0.3006 round to 299 and 301 mm, which have no row. The rest cover zero, a size
    // absent from the table, a negative size, NaN, infinity, and 1e300, whose millimetre value
    // exceeds the range of int.
    const double unknown[] = {0.2994, 0.3006, 0.0, 0.5, -0.3, NAN, INFINITY, 1e300};
    for (double size : unknown) {
        SCOPED_TRACE(size);
        // Every field starts at 1, so the test proves an unknown size writes zeros rather than
        // leaving the struct as it was.
        HSteelDimensions u{1, 1, 1, 1, 1};
        CDesignRecord::GetHSteelDimensions(size, &u);
        EXPECT_EQ(u.H, 0.0);
        EXPECT_EQ(u.B, 0.0);
        EXPECT_EQ(u.t1, 0.0);
        EXPECT_EQ(u.t2, 0.0);
        EXPECT_EQ(u.r, 0.0);
        // No section, rather than a division by a zero or negative depth.
        for (double corrosion : {0.0, 1.0}) {
            EXPECT_EQ(CDesignRecord::HSteelArea(size, corrosion), 0.0);
            EXPECT_EQ(CDesignRecord::HSteelInertiaX(size, corrosion), 0.0);
            EXPECT_EQ(CDesignRecord::HSteelInertiaY(size, corrosion), 0.0);
            EXPECT_EQ(CDesignRecord::HSteelModulusX(size, corrosion), 0.0);
            EXPECT_EQ(CDesignRecord::HSteelModulusY(size, corrosion), 0.0);
        }
    }
}

// The pages find a size's radio by the rule the section routines find its row: an index has a
// section exactly when a row is found, and a size written as a product still finds its own.
TEST(HSteelSections, TheSizeIndexFollowsTheRowLookUp) {
    // For all nine indices, index to size to index returns i. The size times 1000, rounded to
    // nearest, equals that row's nominal millimetres.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(HSteelIndexOf(HSteelSizeOf(i)), i);
        EXPECT_EQ(static_cast<int>(HSteelSizeOf(i) * 1000.0 + 0.5), kHSteelSizes[i].nominal);
    }
    // 6 * 0.05 and 7 * 0.05 need not equal 0.3 and 0.35 exactly in binary, yet they must still map
    // to indices 6 and 7. For each row, the index is non-negative exactly when GetHSteelDimensions
    // finds a section with a nonzero H.
    const struct {
        double size;
        int index;
    } rows[] = {
        {6 * 0.05, 6}, {7 * 0.05, 7}, {0.3001, 6},       {0.7 - 0.4, 6},
        {0.2994, -1},  {0.5, -1},     {kNotEntered, -1}, {NAN, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        EXPECT_EQ(HSteelIndexOf(row.size), row.index);
        HSteelDimensions d{};
        CDesignRecord::GetHSteelDimensions(row.size, &d);
        EXPECT_EQ(d.H != 0.0, row.index >= 0);
    }
    // Indices outside 0 to 8 give kNotEntered rather than a table value.
    EXPECT_EQ(HSteelSizeOf(-1), kNotEntered);
    EXPECT_EQ(HSteelSizeOf(9), kNotEntered);
}

class SteelPipeSections : public testing::Test {
  protected:
    // Each test starts from a reset record with pile kind 1 and a 0.6 m diameter. This is the 60
    // cm outer diameter used by the ring formula below.
    void SetUp() override {
        rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        rec->m_nPileKind = 1;
        rec->m_dDiameter = 0.6;
    }
    std::unique_ptr<CDesignRecord> rec;
};

TEST_F(SteelPipeSections, EveryNoWithTheSameValuesGetsTheWorkedSection) {
    for (int i = 0; i < kMaxGroups; ++i) {
        rec->m_adWallThickness[i] = 9.0;
        rec->m_adCorrosion[i] = 1.0;
    }
    rec->CalcSteelPipeSections();
    for (int i = 0; i < kMaxGroups; ++i) {
        SCOPED_TRACE(i);
        // Traced with D = 60 cm, t = 9 mm and c = 1 mm: Do = 59.8 cm and Di = 58.2 cm. The area is
        // π/4 × (3576.04 − 3387.24) = π/4 × 188.8 = 148.28 cm². The modulus is π/32 × 188.8 ×
        // 6963.28 / 59.8 = 2158.3 cm³.
        EXPECT_NEAR(rec->m_adArea[i], 148.28, 0.005);
        EXPECT_NEAR(rec->m_adModulus[i], 2158.3, 0.05);
    }
}

TEST_F(SteelPipeSections, FollowTheRingFormulaPerNo) {
    const double t[] = {9.0, 12.0, 16.0};
    const double c[] = {1.0, 0.0, 2.0};
    for (int i = 0; i < 3; ++i) {
        rec->m_adWallThickness[i] = t[i];
        rec->m_adCorrosion[i] = c[i];
    }
    rec->CalcSteelPipeSections();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Plain ring: outer diameter less corrosion on both sides, inner less the wall, in cm.
        const double Do = 60.0 - 2.0 * c[i] / 10.0, Di = 60.0 - 2.0 * t[i] / 10.0;
        const double pi = 3.14159265358979;
        EXPECT_NEAR(rec->m_adArea[i], pi / 4.0 * (Do * Do - Di * Di), 1e-9);
        EXPECT_NEAR(rec->m_adModulus[i], pi / 32.0 * (Do * Do * Do * Do - Di * Di * Di * Di) / Do, 1e-7);
    }
}

TEST_F(SteelPipeSections, CurrentFieldsHoldTheCurrentNoNotTheLastOne) {
    // A single-length design enters No. 1 only; No. 30 keeps its unset values.
    rec->m_adWallThickness[0] = 9.0;
    rec->m_adCorrosion[0] = 1.0;
    rec->m_dWallThickness = 9.0;
    rec->m_dCorrosion = 1.0;
    // Group index 0 is No. 1. After the call, the current fields must hold the worked 9 mm / 1 mm
    // section even though the later Nos. are unset.
    rec->m_nCurGroup = 0;
    rec->CalcSteelPipeSections();
    // The unary plus yields a copy, so EXPECT_EQ never takes a reference to a packed member.
    EXPECT_EQ(+rec->m_dWallThickness, 9.0);
    EXPECT_EQ(+rec->m_dCorrosion, 1.0);
    EXPECT_NEAR(rec->m_dArea, 148.28, 0.005);
    EXPECT_NEAR(rec->m_dModulus, 2158.3, 0.05);

    // In a different-length design the current No. is the one the fields stand for.
    rec->m_adWallThickness[4] = 12.0;
    rec->m_adCorrosion[4] = 2.0;
    // The current No. moves to index 4, which has different inputs. The current fields must follow
    // it, matching that No.'s own per-No. results.
    rec->m_nCurGroup = 4;
    rec->CalcSteelPipeSections();
    EXPECT_EQ(+rec->m_dWallThickness, 12.0);
    EXPECT_EQ(+rec->m_dCorrosion, 2.0);
    EXPECT_EQ(+rec->m_dArea, +rec->m_adArea[4]);
    EXPECT_EQ(+rec->m_dModulus, +rec->m_adModulus[4]);
}

TEST_F(SteelPipeSections, UnsetNosGetNoNaN) {
    rec->m_adWallThickness[0] = 9.0;
    rec->m_adCorrosion[0] = 1.0;
    // Only No. 1 has both inputs. From index 1 on, every result must stay kNotEntered: a No.
    // missing either value gets no section and no NaN.
    rec->m_adWallThickness[1] = 9.0; // corrosion of No. 2 left unset
    rec->CalcSteelPipeSections();
    for (int i = 1; i < kMaxGroups; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(+rec->m_adArea[i], kNotEntered);
        EXPECT_EQ(+rec->m_adModulus[i], kNotEntered);
    }
}

TEST_F(SteelPipeSections, OtherPileKindsLeaveTheRecordUnchanged) {
    // These are the kinds other than 1. The whole record is snapshotted as bytes, so any write at
    // all, to per-No. arrays or to current fields, fails the memcmp.
    for (int16_t kind : {0, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(kind);
        rec->m_nPileKind = kind;
        rec->m_adWallThickness[0] = 9.0;
        rec->m_adCorrosion[0] = 1.0;
        std::vector<unsigned char> before(rec->Bytes(), rec->Bytes() + kRecordSize);
        rec->CalcSteelPipeSections();
        EXPECT_EQ(std::memcmp(before.data(), rec->Bytes(), kRecordSize), 0);
    }
}

} // namespace
} // namespace zeko
