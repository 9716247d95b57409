// Importing DOS-program design files: the field map of every section, the sections read only under
// their status word or count, the few values replaced on the way, the completeness bits derived
// afterwards, and damaged files refused with their message while the caller's record stays.
#include "record/dos_import.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "record/tests/legacy_fixtures.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

using namespace test;

int Import(const DosFile& f, CDesignRecord& rec, std::string* message = nullptr) {
    MemoryFile file(f.Bytes());
    return ImportDosDesignFile(file, rec, static_cast<std::uint32_t>(f.Bytes().size()), message);
}

std::string Text(const CDesignRecord& r, std::size_t offset, std::size_t width) {
    const char* p = reinterpret_cast<const char*>(r.Bytes() + offset);
    return std::string(p, strnlen(p, width));
}

// The smallest file every import needs: through section 11.
DosFile MinimalFile(std::int16_t kind) {
    DosFile f(0x0BF0);
    f.S(0, 0x64, kind);
    return f;
}

// A design with every section in use: bearing, stability with results, section, pile head and
// negative skin friction (reduction (b)), 17 strata, 60 N values, 12 load cases, 3 x 2 rows.
DosFile RichFile() {
    DosFile f(0x5100);
    f.Text(0, 0x00, "DOS DESIGN", 60);
    f.Text(0, 0x3C, "90-01-02", 8);
    f.Text(0, 0x44, "91-3-4", 8);
    for (std::size_t off : {0x50, 0x54, 0x56, 0x58, 0x5C})
        f.S(0, off, 1);
    f.S(0, 0x64, 4);
    f.S(0, 0x68, 3);
    f.F(0, 0x6C, 1.2f);
    f.F(0, 0x78, 25.5f);
    f.F(0, 0x9C + 4 * 2, 0.5f); // earthquake multiplier of layer 3
    f.F(0, 0xC4, 321.0f);

    f.S(1, 0x10, 17); // strata
    f.S(1, 0x12, 16); // negative-skin-friction layers
    f.S(1, 0x14, 60); // N values
    f.S(1, 0x16, 2);  // negative skin friction considered
    f.S(1, 0x22, 3);  // reduction (b)
    f.S(1, 0x26, 1);
    f.F(1, 0x34, 0.0f);
    f.F(1, 0x38, 12.5f);
    f.F(1, 0x3C, 2.5f);
    f.F(1, 0x40, 3.75f);
    f.F(1, 0x44, 8.0f);

    f.F(3, 16 * 1 + 0x8, 44.0f); // stratum 17: cohesion
    f.S(3, 16 * 1 + 0x4, 7);
    f.F(3, 16 * 2 + 0x0, 99.0f);  // stratum 18 (beyond the count)
    f.F(6, 12 * 9 + 0x4, 50.0f);  // N value 50
    f.F(6, 12 * 10 + 0x4, 51.0f); // a 51st value the section cannot hold

    f.S(7, 0x00, 3);
    f.S(7, 0x02, 2);
    f.S(7, 0x08, 3);  // layers
    f.S(7, 0x0A, 12); // load cases
    f.S(7, 0x20, 2);  // deleted piles
    f.S(7, 0x22, 2);  // staggered
    f.F(7, 0x2A + 8 * 2, 4.0f);
    f.F(7, 0x2E + 8 * 2, 2800.0f);
    f.S(7, 0x7A + 4 * 1, 3);
    f.S(7, 0x7C + 4 * 1, 2);

    f.Text(9, 32 * 3 + 0x04, "AB", 10); // case 12
    f.F(9, 32 * 3 + 0x18, -150.25f);
    f.S(9, 32 * 4 + 0x02, 9); // a 13th case beyond the count

    f.F(10, 8 * 2 + 0x0, 1.5f);
    f.S(10, 8 * 2 + 0x4, 4);
    f.S(10, 8 * 2 + 0x6, -10);
    f.S(11, 8 * 1 + 0x6, 5);

    f.F(12, 0x52, 0.4f);
    f.S(12, 0x2E, 2);
    f.F(13, 0x3A, 7.5f);

    f.F(17, 0x8C + 4 * 6, 30.5f);            // case 1, pile 30, seventh value
    f.F(15, 0x00, 9.25f);                    // case 1, pile 9, first value
    f.F(14 + 4 * 11 + 3, 28 * 5 + 4, -2.0f); // case 12, pile 30, second value

    f.F(79, 12 * 0 + 0x4, 6.5f); // negative-skin-friction layer 16
    f.F(78, 12 * 0 + 0x8, 1.8f); // unit weight of layer 1

    const float factors[] = {-0.2f, 1.01f, 0.0f, 1.0f, 0.5f};
    for (std::size_t i = 0; i < std::size(factors); ++i)
        f.F(80, 4 * i, factors[i]);
    return f;
}

TEST(DosImport, MinimalFileKeepsTheDefaultsApartFromSectionZero) {
    DosFile f = MinimalFile(2);
    f.Text(0, 0, "ABC", 60);
    f.F(0, 0x78, 14.0f);
    auto rec = ResetRecord();
    auto reset = ResetRecord();
    ASSERT_EQ(Import(f, *rec), 0);
    EXPECT_EQ(Text(*rec, 0, 61), "ABC");
    EXPECT_EQ(int{rec->m_nPileKind}, 2);
    EXPECT_EQ(F64(*rec, 149), 14.0);
    EXPECT_EQ(F64(*rec, 223), 14.0); // also the pile length of the bearing input
    for (const auto& [first, length] : {std::pair{234, 196},
                                        {431, 840},
                                        {1272, 1920},
                                        {3193, 60},
                                        {4138, 3111},
                                        {7972, 202},
                                        {8330, 84000},
                                        {92331, 978}})
        EXPECT_TRUE(SameBytes(*rec, *reset, first, length)) << "record+" << first;
    // A table without layers counts as complete.
    EXPECT_EQ(rec->m_nAnteiStatus & 0x04, 0x04);
    EXPECT_EQ(rec->m_nDanmenStatus & 0x08, 0x08);
}

TEST(DosImport, TextsAreTerminatedAndLoseTrailingBlanks) {
    DosFile f = MinimalFile(1);
    const std::string full(60, 'X');
    f.Text(0, 0x00, full, 60);
    f.Text(0, 0x3C, "  ", 8);
    f.Text(0, 0x44,
           "\x81\x40"
           "A",
           8); // a full-width blank stays
    auto rec = ResetRecord();
    ASSERT_EQ(Import(f, *rec), 0);
    EXPECT_EQ(Text(*rec, 0, 61), full);
    EXPECT_EQ(Text(*rec, 61, 9), "");
    EXPECT_EQ(Text(*rec, 70, 9), "\x81\x40"
                                 "A");

    char text[] = "a \x81\x40  ";
    TrimTrailingBlanks(text);
    EXPECT_STREQ(text, "a \x81\x40");
}

TEST(DosImport, EverySectionLandsInItsFields) {
    auto rec = ResetRecord();
    auto reset = ResetRecord();
    ASSERT_EQ(Import(RichFile(), *rec), 0);

    EXPECT_EQ(Text(*rec, 0, 61), "DOS DESIGN");
    EXPECT_EQ(Text(*rec, 70, 9), "91-3-4");
    EXPECT_EQ(F64(*rec, 101), 1.2000000476837158); // exact widening of the float
    EXPECT_EQ(F64(*rec, 3253 + 24 * 2 + 16), 0.5);
    EXPECT_EQ(F64(*rec, 215), 321.0);

    EXPECT_EQ(F64(*rec, 318), kNotEntered); // a perimeter of 0 was not entered
    EXPECT_EQ(F64(*rec, 326), 12.5);
    EXPECT_EQ(F64(*rec, 334), 2.5);  // offset 0x3C
    EXPECT_EQ(F64(*rec, 342), 3.75); // offset 0x40
    EXPECT_EQ(I16(*rec, 288), 3);
    EXPECT_EQ(F64(*rec, 93293), 0.0);

    EXPECT_EQ(F64(*rec, 431 + 28 * 16 + 12), 44.0); // stratum 17 from section 3
    EXPECT_EQ(I16(*rec, 431 + 28 * 16 + 8), 7);
    EXPECT_TRUE(SameBytes(*rec, *reset, 431 + 28 * 17, 28));
    EXPECT_EQ(int{rec->m_nNValues}, 60); // kept as stored; 50 values imported
    EXPECT_EQ(F64(*rec, 1272 + 24 * 49 + 8), 50.0);
    EXPECT_TRUE(SameBytes(*rec, *reset, 1272 + 24 * 50, 24));

    EXPECT_EQ(F64(*rec, 3253 + 24 * 2), 4.0);
    EXPECT_EQ(F64(*rec, 3253 + 24 * 2 + 8), 2800.0);
    EXPECT_EQ(I16(*rec, 3973 + 4), 3);
    EXPECT_EQ(I16(*rec, 3975 + 4), 2);

    const std::size_t case12 = 4138 + 61 * 11;
    EXPECT_EQ(Text(*rec, case12 + 4, 11), "AB        "); // trailing blanks stay
    EXPECT_EQ(F64(*rec, case12 + 33), -150.25);
    EXPECT_TRUE(SameBytes(*rec, *reset, 4138 + 61 * 12, 61));

    EXPECT_EQ(F64(*rec, 7250 + 12 * 2), 1.5);
    EXPECT_EQ(I16(*rec, 7250 + 12 * 2 + 8), 4);
    EXPECT_EQ(I16(*rec, 7250 + 12 * 2 + 10), -10);
    EXPECT_EQ(F64(*rec, 95860 + 16 * 2), -10.0);
    EXPECT_EQ(F64(*rec, 95868 + 16 * 1), 5.0);

    EXPECT_EQ(F64(*rec, 8122), 0.4000000059604645);
    EXPECT_EQ(F64(*rec, 8285), 7.5);

    EXPECT_EQ(F64(*rec, 8330 + 56 * 29 + 48), 30.5);
    EXPECT_EQ(F64(*rec, 8330 + 56 * 8), 9.25);
    EXPECT_EQ(F64(*rec, 8330 + 1680 * 11 + 56 * 29 + 8), -2.0);

    EXPECT_EQ(F64(*rec, 92331 + 24 * 15 + 8), 6.5);
    EXPECT_EQ(F64(*rec, 93052 + 8 * 0), 1.0); // -0.2
    EXPECT_EQ(F64(*rec, 93052 + 8 * 1), 1.0); // 1.01
    EXPECT_EQ(F64(*rec, 93052 + 8 * 2), 0.0);
    EXPECT_EQ(F64(*rec, 93052 + 8 * 3), 1.0);
    EXPECT_EQ(F64(*rec, 93052 + 8 * 4), 0.5);
    EXPECT_EQ(F64(*rec, 93052 + 8 * 5), 0.0); // the file's factor for stratum 6

    // Bits: strata, N values and forces; reduction (b) is complete (unit weight of layer 1,
    // arrangement and both spacings, with the neutral point).
    EXPECT_EQ(rec->m_nSijiStatus & 0x38, 0x38);
    EXPECT_EQ(rec->m_nAnteiStatus & 0x70, 0x70);
}

TEST(DosImport, ReductionFactorsWithoutSection80AreOne) {
    DosFile f = MinimalFile(1);
    f.S(0, 0x50, 1);
    f.S(1, 0x10, 5);
    f.Resize(0x5000);
    auto rec = ResetRecord();
    ASSERT_EQ(Import(f, *rec), 0);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(F64(*rec, 93052 + 8 * i), 1.0);

    f.Resize(0x5040); // section 80 begun but not whole
    std::string message;
    rec = ResetRecord();
    EXPECT_EQ(Import(f, *rec, &message), 1);
    EXPECT_EQ(
        message,
        "DOS版の設計ファイルが途中で切れています: セクション 80 (ファイル位置 20480, 120 バイト) のうち 64 "
        "バイトしか読めません。");
}

TEST(DosImport, NegativeFrictionLayersOfAFileEndingBeforeSection80) {
    DosFile f = MinimalFile(1);
    f.S(0, 0x50, 1);
    f.S(1, 0x12, 20);
    f.Resize(0x5000);
    f.F(79, 12 * 4 + 0x8, 1.9f); // layer 20
    auto rec = ResetRecord();
    ASSERT_EQ(Import(f, *rec), 0);
    EXPECT_EQ(F64(*rec, 92331 + 24 * 19 + 16), static_cast<double>(1.9f));
}

TEST(DosImport, CutoffRangeIsARatioOnlyWithTheCutoffCheck) {
    struct Case {
        std::int16_t option;
        float range;
        double expected;
    };
    const Case cases[] = {{1, 0.7f, 0.0}, {2, 0.5f, 0.5}, {2, 1.5f, 0.0}, {2, -0.1f, 0.0}, {2, 1.0f, 1.0}};
    for (const Case& c : cases) {
        DosFile f = MinimalFile(3);
        f.Resize(0x0D00);
        f.S(0, 0x58, 1);
        f.S(12, 0x2E, c.option);
        f.F(12, 0x52, c.range);
        auto rec = ResetRecord();
        ASSERT_EQ(Import(f, *rec), 0);
        EXPECT_EQ(F64(*rec, 8122), c.expected) << "option " << c.option << " range " << c.range;
    }
}

TEST(DosImport, GroupFieldsOfNegativeFrictionOnlyWhenItIsConsidered) {
    DosFile f = MinimalFile(1);
    f.S(0, 0x50, 1);
    f.S(1, 0x16, 1);
    f.S(1, 0x22, 3);
    f.F(1, 0x34, 12.5f);
    auto rec = ResetRecord();
    auto reset = ResetRecord();
    ASSERT_EQ(Import(f, *rec), 0);
    EXPECT_TRUE(SameBytes(*rec, *reset, 288, 2));
    EXPECT_TRUE(SameBytes(*rec, *reset, 318, 16));

    f.S(1, 0x16, 2);
    rec = ResetRecord();
    ASSERT_EQ(Import(f, *rec), 0);
    EXPECT_EQ(I16(*rec, 288), 3);
    EXPECT_EQ(F64(*rec, 318), 12.5);
    EXPECT_EQ(F64(*rec, 326), kNotEntered);
}

TEST(DosImport, CompletenessBitsFollowTheImportedValues) {
    // Allowables and displacements all at least 0, one case, staggered piles.
    DosFile f = MinimalFile(5);
    f.S(0, 0x54, 1);
    f.S(7, 0x0A, 1);
    f.S(7, 0x22, 2);
    auto rec = ResetRecord();
    ASSERT_EQ(Import(f, *rec), 0);
    EXPECT_EQ(rec->m_nAnteiStatus & 0x78, 0x78);

    // Section constants by pile kind (bit 0x02 of the section word) and bearing constants (bit
    // 0x04 of the bearing word, cleared when absent even if the file had it).
    struct Case {
        std::int16_t kind, method, tip, soil;
        float wall, corrosion, qu;
        bool section, bearing;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 9.0f, 1.0f, 0.0f, true, true},
        {1, 1, 2, 1, 9.0f, 1.0f, 0.0f, true, false}, // rule A: driven, tip 2, no qu
        {1, 1, 2, 1, 9.0f, 1.0f, 5.0f, true, true},
        {5, 2, 3, 2, 0.0f, 0.0f, 0.0f, true, true},   // H-steel has no tip rule
        {2, 2, 3, 2, 9.0f, 0.0f, 0.0f, false, false}, // RC without bars; rule B fails
        {1, 1, 1, 1, 0.0f, 1.0f, 0.0f, false, true},  // no wall thickness
    };
    for (const Case& c : cases) {
        DosFile g = MinimalFile(c.kind);
        g.Resize(0x0D00);
        g.S(0, 0x50, 0x04); // the file claims complete bearing constants
        g.S(0, 0x68, c.method);
        g.F(0, 0x70, c.wall);
        g.F(0, 0x74, c.corrosion);
        g.F(0, 0x80, 20000.0f);
        g.F(0, 0x84, 0.001f);
        g.S(1, 0x20, c.tip);
        g.S(1, 0x24, c.soil);
        g.F(1, 0x28, c.qu);
        g.S(0, 0x58, 1);
        g.F(12, 0x14, 80.0f); // allowable shear stress (H-steel)
        rec = ResetRecord();
        ASSERT_EQ(Import(g, *rec), 0);
        EXPECT_EQ((rec->m_nDanmenStatus & 0x02) != 0, c.section) << "kind " << c.kind << " wall " << c.wall;
        EXPECT_EQ((rec->m_nSijiStatus & 0x04) != 0, c.bearing) << "kind " << c.kind << " tip " << c.tip;
    }
}

TEST(DosImport, DamagedFilesAreRefusedWithTheirMessageAndTheRecordStays) {
    struct Case {
        const char* what;
        int section;
        std::size_t offset;
        std::int16_t value;
        std::size_t length;
        const char* message;
    };
    const Case cases[] = {
        {"pile kind 0", 0, 0x64, 0, 0x0BF0,
         "DOS版の設計ファイルとして読み込めません: 杭種 (ファイル位置 100) が 0 で、1〜6 のいずれでもありません。"},
        {"pile kind 7", 0, 0x64, 7, 0x0BF0,
         "DOS版の設計ファイルとして読み込めません: 杭種 (ファイル位置 100) が 7 で、1〜6 のいずれでもありません。"},
        {"one byte short of section 11", 0, 0x64, 1, 0x0BEF,
         "DOS版の設計ファイルが途中で切れています: セクション 11 (ファイル位置 2816, 240 バイト) のうち 239 バイトしか"
         "読めません。"},
        {"shorter than the header", 0, 0x64, 1, 100,
         "DOS版の設計ファイルが途中で切れています: セクション 0 (ファイル位置 0, 200 バイト) のうち 100 バイトしか読めませ"
         "ん。"},
        {"31 strata", 1, 0x10, 31, 0x5100,
         "DOS版の設計ファイルが壊れています: セクション 1 (ファイル位置 272) の m_nStrata が 31 で、上限 30 を超えています。"},
        {"81 N values", 1, 0x14, 81, 0x5100,
         "DOS版の設計ファイルが壊れています: セクション 1 (ファイル位置 276) の m_nNValues が 81 で、上限 80 を超えていま"
         "す。"},
        {"31 friction layers", 1, 0x12, 31, 0x5100,
         "DOS版の設計ファイルが壊れています: セクション 1 (ファイル位置 274) の m_nFrictionLayerCount が 31 で、上限 30 を"
         "超えています。"},
        {"31 rows", 7, 0x00, 31, 0x5100,
         "DOS版の設計ファイルが壊れています: セクション 7 (ファイル位置 1792) の m_nRowsAxis が 31 で、上限 30 を超えていま"
         "す。"},
        {"11 subgrade layers", 7, 0x08, 11, 0x5100,
         "DOS版の設計ファイルが壊れています: セクション 7 (ファイル位置 1800) の m_nLayers が 11 で、上限 10 を超えていま"
         "す。"},
        {"16 load cases", 7, 0x0A, 16, 0x5100,
         "DOS版の設計ファイルが壊れています: セクション 7 (ファイル位置 1802) の m_nCases が 16 で、上限 15 を超えていま"
         "す。"},
        {"21 deleted piles", 7, 0x20, 21, 0x5100,
         "DOS版の設計ファイルが壊れています: セクション 7 (ファイル位置 1824) の m_nDeleted が 21 で、上限 20 を超えていま"
         "す。"},
        {"results of 15 cases in a file that ends after section 70", 7, 0x0A, 15, 0x4700,
         "DOS版の設計ファイルが途中で切れています: セクション 71 (ファイル位置 18176, 224 バイト) のうち 0 バイトしか読めま"
         "せん。"},
    };
    for (const Case& c : cases) {
        DosFile f = MinimalFile(1);
        for (std::size_t off : {0x50, 0x54, 0x56})
            f.S(0, off, 1); // bearing and stability input, stability results
        f.Resize(c.length);
        if (c.section * 256 + c.offset + 2 <= c.length)
            f.S(c.section, c.offset, c.value);
        auto rec = ResetRecord();
        std::string message;
        EXPECT_EQ(Import(f, *rec, &message), 1) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_TRUE(SameBytes(*rec, *ResetRecord(), 0, kRecordSize)) << c.what;
    }
}

} // namespace
} // namespace zeko
