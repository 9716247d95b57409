// Reading "ZEKO 2.00" and "ZEKO 3.00" design files: blocks land in the current ranges, the codes
// those versions used differently are converted, what they did not hold is filled, short files end
// or fall back where the versions allow it, and damaged files are refused with their message while
// the caller's record stays as it was.
#include "record/design_file_legacy.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "record/tests/legacy_fixtures.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

using namespace test;

int ReadV3(const std::vector<std::uint8_t>& bytes, CDesignRecord& rec, std::string* message = nullptr) {
    MemoryFile file(bytes);
    return ReadDesignFileV3(file, rec, 0, message);
}

int ReadV2(const std::vector<std::uint8_t>& bytes, CDesignRecord& rec, int third = 1,
           std::string* message = nullptr) {
    MemoryFile file(bytes);
    return ReadDesignFileV2(file, rec, third, message);
}

struct Range {
    std::size_t first;
    std::size_t length;
};

// Every load-case name of `r` a plain text, so 2.00 trimming leaves it alone.
void PlainCaseNames(CDesignRecord& r) {
    for (std::size_t c = 0; c < 51; ++c) {
        char name[11] = {};
        std::snprintf(name, sizeof name, "CASE%02zu", c);
        std::memcpy(r.Bytes() + 4138 + 61 * c + 4, name, sizeof name);
    }
}

// ---- 3.00 ------------------------------------------------------------------------------------

TEST(ReadDesignFileV3, BlocksLandInTheirRangesAndTailsKeepTheReset) {
    auto src = PatternRecord(11);
    Put<std::int16_t>(*src, 95, 3); // PHC: none of the 3.00 code conversions applies
    auto rec = ResetRecord();
    auto reset = ResetRecord();
    ASSERT_EQ(ReadV3(BuildV3File(*src), *rec), 0);

    // 8164-8173 of PileConstBlock are replaced; everything else of the file arrives unchanged.
    const Range fromFile[] = {
        {0, 233},       {234, 196},  {431, 840},    {1272, 1536},  {3193, 944},  {4138, 1024}, {7250, 360},
        {7611, 360},    {7972, 192}, {8175, 154},   {8330, 26624}, {92331, 720}, {93052, 240}, {5175, 2074},
        {35210, 57120}, {93293, 16}, {93310, 2308}, {95619, 240},  {95860, 480},
    };
    for (const Range& r : fromFile)
        EXPECT_TRUE(SameBytes(*rec, *src, r.first, r.length)) << "record+" << r.first;
    // N-value rows 64-79 and the tails of the two split tables are not in the file.
    for (const Range& r : {Range{2808, 384}, Range{5162, 13}, Range{34954, 256}})
        EXPECT_TRUE(SameBytes(*rec, *reset, r.first, r.length)) << "record+" << r.first;

    EXPECT_EQ(F64(*rec, 8164), 6.0);
    EXPECT_EQ(I16(*rec, 8172), 1);
    EXPECT_EQ(I16(*rec, 106993), I16(*reset, 106993));
}

TEST(ReadDesignFileV3, BlocksItDidNotHoldDescribeItsOnePile) {
    auto src = PatternRecord(12);
    Put<std::int16_t>(*src, 95, 3);
    auto rec = ResetRecord();
    ASSERT_EQ(ReadV3(BuildV3File(*src), *rec), 0);

    // Every pile-kind No. takes the current pile's fields (first, middle and last No.).
    struct Copy {
        std::size_t table, stride, source, width;
    };
    const Copy copies[] = {
        {96341, 2, 99, 2},          {96401, 8, 125, 8},         {99041, 8, 223, 8},
        {99762, 8, 270, 8},         {101022, 2, 390, 2},        {101082, 2, 288, 2},
        {101142, 8, 350, 8},        {101383 + 480, 8, 3237, 8}, {102104 + 960, 8, 8054, 8},
        {103304 + 180, 2, 8102, 2}, {103544, 8, 8104, 8},       {103845 + 1200, 8, 8235, 8},
        {105285, 2, 8243, 2},       {105345, 8, 8245, 8},       {105585, 2, 8293, 2},
    };
    for (const Copy& c : copies)
        for (std::size_t g : {0, 14, 29})
            EXPECT_EQ(std::memcmp(rec->Bytes() + c.table + c.stride * g, src->Bytes() + c.source, c.width), 0)
                << "record+" << c.table << " No. " << g;
    EXPECT_EQ(F64(*rec, 99282 + 8 * 29), kNotEntered);
    EXPECT_EQ(I16(*rec, 103784 + 2 * 29), 0);

    // A single-length design with the one pile's rows and spacings.
    EXPECT_EQ(int{rec->m_nCurGroup}, 0);
    EXPECT_EQ(int{rec->m_nLengthMode}, 0);
    EXPECT_EQ(int{rec->m_nSlopeDir}, 0);
    EXPECT_EQ(int{rec->m_nGroupRowsAxis}, 3);
    EXPECT_EQ(int{rec->m_nGroupRowsPerp}, 2);
    EXPECT_EQ(std::memcmp(rec->Bytes() + 105656, src->Bytes() + 334, 8), 0);
    EXPECT_EQ(std::memcmp(rec->Bytes() + 105664, src->Bytes() + 342, 8), 0);
    EXPECT_EQ(F64(*rec, 105712), kNotEntered);
    EXPECT_EQ(F64(*rec, 105725 + 8 * 59), kNotEntered); // RowPileLengths

    // The per-No. layer tables repeat the one pile's subgrade layers.
    const std::size_t entry = 206117 + 1442 * 17;
    EXPECT_EQ(I16(*rec, entry), 2);
    for (std::size_t j : {0, 29}) {
        EXPECT_EQ(std::memcmp(rec->Bytes() + entry + 2 + 8 * j, src->Bytes() + 3253 + 24 * j, 8), 0);
        EXPECT_EQ(F64(*rec, entry + 242 + 8 * j), kNotEntered);
        EXPECT_EQ(std::memcmp(rec->Bytes() + entry + 482 + 8 * j, src->Bytes() + 3261 + 24 * j, 8), 0);
        EXPECT_EQ(std::memcmp(rec->Bytes() + entry + 1202 + 8 * j, src->Bytes() + 3269 + 24 * j, 8), 0);
    }

    // The hidden per-pile load panel is empty, and its entries select no pile.
    const std::size_t panel = 107235 + 1680 * 49 + 168 * 9;
    EXPECT_EQ(rec->Bytes()[panel], 0);
    EXPECT_EQ(F64(*rec, panel + 35), kNotEntered);
    EXPECT_EQ(I32(*rec, panel + 43 + 4 * 29), 0);
    EXPECT_EQ(rec->Bytes()[panel + 167], 0xFF);

    EXPECT_EQ(F64(*rec, 191236 + 8 * 1859), kNotEntered); // PileStrata
    EXPECT_EQ(I16(*rec, 258382 + 21 * 29 + 17), -1);      // NamedEntryTable
    EXPECT_EQ(rec->Bytes()[259013 + 15 * 50 + 2], 0);     // CaseCodeTable name
    EXPECT_EQ(I16(*rec, 259779), 0);                      // SijiOptionBlock
    EXPECT_EQ(F64(*rec, 259781 + 8 * 29), kNotEntered);
    for (std::size_t i : {0, 29}) { // PileBearingBlock rows of the bridge axis
        EXPECT_EQ(std::memcmp(rec->Bytes() + 249378 + 16 * i, src->Bytes() + 7250 + 12 * i, 8), 0);
        EXPECT_EQ(std::memcmp(rec->Bytes() + 249386 + 16 * i, src->Bytes() + 95860 + 16 * i, 8), 0);
    }

    // The liquefaction N table starts as the design's N values.
    EXPECT_EQ(I16(*rec, 294647), 5);
    EXPECT_EQ(std::memcmp(rec->Bytes() + 294649, src->Bytes() + 1272, 5 * 24), 0);
}

TEST(ReadDesignFileV3, CodesThatChangedMeaningAreConverted) {
    struct Case {
        std::int16_t kind, method, tip, soil;
        int option; // expected record+106993; -1: the reset value
        std::int16_t expectedSoil;
    };
    const Case cases[] = {
        {4, 3, 1, 2, -1, 3}, // cast-in-place: soil classes 2 and 3 swap
        {4, 3, 1, 3, -1, 2}, {4, 3, 1, 1, -1, 1},
        {1, 4, 3, 2, 1, 3}, // inner excavation with concrete placement swaps as well
        {1, 4, 2, 2, 2, 2}, // other tip treatments do not; the steel pipe's option follows the tip
        {1, 1, 1, 3, 1, 3},  {3, 1, 2, 2, -1, 2}, // PHC: nothing changes
    };
    for (const Case& c : cases) {
        auto src = PatternRecord(13);
        Put(*src, 95, c.kind);
        Put(*src, 97, c.method);
        Put(*src, 286, c.tip);
        Put(*src, 290, c.soil);
        auto rec = ResetRecord();
        ASSERT_EQ(ReadV3(BuildV3File(*src), *rec), 0);
        const int expected = c.option < 0 ? I16(*ResetRecord(), 106993) : c.option;
        EXPECT_EQ(I16(*rec, 106993), expected) << "kind " << c.kind << " tip " << c.tip;
        EXPECT_EQ(I16(*rec, 290), c.expectedSoil) << "kind " << c.kind << " method " << c.method;
    }
}

TEST(ReadDesignFileV3, PileLengthOfTheBearingInputFallsBackToTheEmbeddedLength) {
    for (double length : {kNotEntered, 0.0, 0.5}) {
        auto src = PatternRecord(14);
        Put(*src, 149, 12.5);
        Put(*src, 223, length);
        auto rec = ResetRecord();
        ASSERT_EQ(ReadV3(BuildV3File(*src), *rec), 0);
        const double expected = length > 0.0 ? length : 12.5;
        EXPECT_EQ(F64(*rec, 223), expected);
        EXPECT_EQ(F64(*rec, 99041 + 8 * 29), expected);
    }
}

TEST(ReadDesignFileV3, FileEndingAfterSijiPart2TakesTheFallbacks) {
    auto src = PatternRecord(15);
    std::vector<std::uint8_t> bytes = BuildV3File(*src);
    bytes.resize(kV3EndOfSiji2);
    auto rec = ResetRecord();
    auto reset = ResetRecord();
    ASSERT_EQ(ReadV3(bytes, *rec), 0);

    EXPECT_TRUE(SameBytes(*rec, *reset, 5175, 2074)); // cases 17-50 as they were
    for (std::size_t k : {0, 7, 14})
        EXPECT_EQ(F64(*rec, 35210 + 56 * 30 * 33 + 8 * k), 0.0);
    EXPECT_EQ(F64(*rec, 93293), 0.0);
    EXPECT_EQ(F64(*rec, 93301), 0.0);
    // The liquefaction input of a new design.
    EXPECT_EQ(I16(*rec, 93310), 0);
    EXPECT_EQ(F64(*rec, 93314), kNotEntered);
    EXPECT_EQ(F64(*rec, 93322), 0.0);
    EXPECT_EQ(I16(*rec, 93330), 1);
    EXPECT_EQ(I16(*rec, 93332), 1);
    EXPECT_EQ(I16(*rec, 93336), 0);
    EXPECT_EQ(F64(*rec, 93338 + 76 * 29 + 68), kNotEntered);
    EXPECT_EQ(I16(*rec, 93338 + 76 * 29 + 40), 0);
    for (std::size_t i : {0, 29}) {
        EXPECT_EQ(std::memcmp(rec->Bytes() + 95619 + 8 * i, src->Bytes() + 431 + 28 * i + 12, 8), 0);
        EXPECT_EQ(F64(*rec, 95860 + 16 * i), static_cast<double>(I16(*src, 7250 + 12 * i + 10)));
        EXPECT_EQ(F64(*rec, 95868 + 16 * i), static_cast<double>(I16(*src, 7611 + 12 * i + 10)));
    }
}

TEST(ReadDesignFileV3, ReadErrorInARequiredBlockPassesAndTheRecordStays) {
    auto src = PatternRecord(16);
    MemoryFile inner(BuildV3File(*src));
    FaultyFile file(inner, FaultyFile::Fault::Fail, 50 + 0x1E00 + 100);
    auto rec = ResetRecord();
    EXPECT_THROW(ReadDesignFileV3(file, *rec, 0), FileException);
    EXPECT_TRUE(SameBytes(*rec, *ResetRecord(), 0, kRecordSize));
}

// ---- 2.00 ------------------------------------------------------------------------------------

TEST(ReadDesignFileV2, PiecesLandInTheirRangesAndFillsFollow) {
    auto src = PatternRecord(21);
    Put<std::int16_t>(*src, 95, 3);
    Put<std::int16_t>(*src, 97, 1);
    PlainCaseNames(*src);
    auto rec = ResetRecord();
    auto reset = ResetRecord();
    ASSERT_EQ(ReadV2(BuildV2File(*src), *rec, 0), 0); // SijiBlock part 2 read as well

    const Range fromFile[] = {
        {0, 109},     {125, 98},    {234, 196},   {431, 840},     {1272, 1536}, {3193, 300}, {3973, 162},
        {4138, 1024}, {7250, 360},  {7611, 360},  {7972, 202},    {8175, 118},  {8295, 34},  {8330, 26624},
        {92331, 720}, {93052, 240}, {5175, 2074}, {35210, 57120}, {93293, 16},
    };
    for (const Range& r : fromFile)
        EXPECT_TRUE(SameBytes(*rec, *src, r.first, r.length)) << "record+" << r.first;
    EXPECT_EQ(F64(*rec, 109), kNotEntered);
    EXPECT_EQ(F64(*rec, 117), kNotEntered);
    EXPECT_EQ(I16(*rec, 8293), 1);
    // Layer rows 10-29 did not exist in 2.00.
    for (std::size_t i = 3493; i <= 3972; ++i)
        ASSERT_EQ(rec->Bytes()[i], 0) << "record+" << i;
    // The last byte of each of the two pieces is no part of the field it would touch: the pile
    // length of the bearing input and the calculated-case count keep their whole reset values.
    EXPECT_TRUE(SameBytes(*rec, *reset, 223, 10));
    EXPECT_TRUE(SameBytes(*rec, *reset, 4135, 2));
    // Nothing of 3.00 and later: these keep their reset values.
    for (const Range& r : {Range{95619, 720}, Range{96341, 2940}, Range{105646, 78}, Range{2808, 384}})
        EXPECT_TRUE(SameBytes(*rec, *reset, r.first, r.length)) << "record+" << r.first;

    // The empty liquefaction input; its two status shorts keep what they held.
    EXPECT_TRUE(SameBytes(*rec, *reset, 93310, 4));
    EXPECT_EQ(F64(*rec, 93314), kNotEntered);
    EXPECT_EQ(F64(*rec, 93322), 0.0);
    EXPECT_EQ(I16(*rec, 93330), 0);
    EXPECT_EQ(I16(*rec, 93336), 0);
    EXPECT_EQ(F64(*rec, 93338 + 76 * 12 + 8), kNotEntered);
    EXPECT_EQ(I16(*rec, 294647), 5);
    EXPECT_EQ(std::memcmp(rec->Bytes() + 294649, src->Bytes() + 1272, 5 * 24), 0);
}

TEST(ReadDesignFileV2, ConstructionMethodsAreRenumbered) {
    struct Case {
        std::int16_t kind, method, expected;
    };
    const Case cases[] = {
        {4, 1, 3}, {4, 2, 3}, // a cast-in-place pile is always method 3
        {1, 2, 4},            // 2.00's method 2 is inner excavation
        {1, 5, 5}, {1, 1, 1},
    };
    for (const Case& c : cases) {
        auto src = PatternRecord(22);
        PlainCaseNames(*src);
        Put(*src, 95, c.kind);
        Put(*src, 97, c.method);
        auto rec = ResetRecord();
        ASSERT_EQ(ReadV2(BuildV2File(*src), *rec), 0);
        EXPECT_EQ(I16(*rec, 97), c.expected) << "kind " << c.kind << " method " << c.method;
    }
}

TEST(ReadDesignFileV2, CaseNamesLoseTheirBlanksAndTheQuakeCaseIsRenamed) {
    struct Case {
        const char* name; // up to 11 bytes, NUL-padded
        std::size_t entry;
        const char* expected;
    };
    const Case cases[] = {
        {"  \x92\x6E\x90\x6B\x8E\x9E  ", 0, "LV1\x92\x6E\x90\x6B\x8E\x9E"}, // " 地震時 " -> "LV1地震時"
        {"\x92\x6E\x90\x6B\x8E\x9E\x2B\x89\xB7", 1,
         "\x92\x6E\x90\x6B\x8E\x9E\x2B\x89\xB7"}, // "地震時+温" stays
        {"ABC\t \r\n", 2, "ABC"},
        {"\x92\x6E\x90\x6B\x8E\x9E", 50, "\x92\x6E\x90\x6B\x8E\x9E"}, // entry 50 is not touched
        // 11 bytes without a NUL: cut to 10 at a character boundary ("Aああああい" -> "Aああああ").
        {"A\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA2", 3, "A\x82\xA0\x82\xA0\x82\xA0\x82\xA0"},
    };
    auto src = PatternRecord(23);
    PlainCaseNames(*src);
    for (const Case& c : cases) {
        char field[11] = {};
        std::memcpy(field, c.name, std::min<std::size_t>(std::strlen(c.name), sizeof field));
        std::memcpy(src->Bytes() + 4138 + 61 * c.entry + 4, field, sizeof field);
    }
    auto rec = ResetRecord();
    ASSERT_EQ(ReadV2(BuildV2File(*src), *rec), 0);
    for (const Case& c : cases) {
        const char* name = reinterpret_cast<const char*>(rec->Bytes() + 4138 + 61 * c.entry + 4);
        EXPECT_EQ(std::string(name, strnlen(name, 11)), c.expected) << "entry " << c.entry;
        EXPECT_LT(strnlen(name, 11), 11u);
    }
}

TEST(ReadDesignFileV2, FileEndingAfterSijiPart1OpensUnlessPart2IsRequired) {
    auto src = PatternRecord(24);
    PlainCaseNames(*src);
    std::vector<std::uint8_t> bytes = BuildV2File(*src);
    bytes.resize(kV2EndOfSiji1);
    auto reset = ResetRecord();

    auto rec = ResetRecord();
    EXPECT_EQ(ReadV2(bytes, *rec, 1), 0);
    EXPECT_TRUE(SameBytes(*rec, *reset, 93052, 240));

    std::string message;
    rec = ResetRecord();
    EXPECT_EQ(ReadV2(bytes, *rec, 0, &message), 1);
    EXPECT_EQ(
        message,
        "設計ファイルが途中で切れています: SijiBlock (part 2) (ファイル位置 34866, 240 バイト) のうち 0 "
        "バイトしか読めません。");

    bytes.pop_back();
    for (int third : {0, 1}) {
        rec = ResetRecord();
        EXPECT_EQ(ReadV2(bytes, *rec, third), 1);
        EXPECT_TRUE(SameBytes(*rec, *reset, 0, kRecordSize));
    }
}

TEST(ReadDesignFileV2, ReadErrorAtLaterCasesClearsThemAndReadingGoesOn) {
    auto src = PatternRecord(25);
    PlainCaseNames(*src);
    MemoryFile inner(BuildV2File(*src));
    FaultyFile file(inner, FaultyFile::Fault::Fail, kV2LoadCases2);
    auto rec = ResetRecord();
    ASSERT_EQ(ReadDesignFileV2(file, *rec, 1), 0);
    for (std::size_t k : {17, 50}) {
        const std::size_t e = 4138 + 61 * k;
        EXPECT_EQ(I16(*rec, e + 2), 0);
        EXPECT_EQ(rec->Bytes()[e + 4], 0);
        EXPECT_EQ(F64(*rec, e + 33), 0.0);
        EXPECT_EQ(I16(*rec, e + 43), 0);
    }
    EXPECT_EQ(F64(*rec, 35210 + 1680 * 33 + 56 * 29 + 48), 0.0); // reactions 16-49
    EXPECT_EQ(F64(*rec, 93301), 0.0);
}

// ---- damaged files ---------------------------------------------------------------------------

TEST(OldVersionDamagedFiles, AreRefusedWithTheirMessageAndTheRecordStays) {
    struct Case {
        const char* what;
        bool v2;
        std::size_t field; // when not 0, this short of the source record takes `value`
        std::int16_t value;
        std::size_t cutAt; // when not 0, the file ends here
        const char* message;
    };
    const Case cases[] = {
        {"3.00 cut inside GeneralBlock", false, 0, 0, 150,
         "設計ファイルが途中で切れています: GeneralBlock (ファイル位置 50, 233 バイト) のうち 100 バイトしか読めません。"},
        {"3.00 cut inside ReactionTable", false, 0, 0, 50 + 0x1E00 + 1000,
         "設計ファイルが途中で切れています: ReactionTable (cases 0-15) (ファイル位置 7730, 26624 バイト) のうち 1000 "
         "バイトしか読めません。"},
        {"3.00 rows beyond 30", false, 3193, 31, 0,
         "設計ファイルが壊れています: ArrangementBlock (ファイル位置 3634) の m_nRowsAxis が 31 で、上限 30 を超えています。"},
        {"3.00 cases beyond 50", false, 3203, 51, 0,
         "設計ファイルが壊れています: ArrangementBlock (ファイル位置 3644) の m_nCases が 51 で、上限 50 を超えています。"},
        {"3.00 calculated cases beyond 50 with results", false, 4135, 300, 0,
         "設計ファイルが壊れています: ArrangementBlock (ファイル位置 4576) の m_nCalcCases が 300 で、上限 50 を超えています。"},
        {"3.00 N values beyond 80", false, 266, 81, 0,
         "設計ファイルが壊れています: GroundBlock (ファイル位置 594) の m_nNValues が 81 で、上限 80 を超えています。"},
        {"2.00 N values beyond 80", true, 266, 32767, 0,
         "設計ファイルが壊れています: GroundBlock (ファイル位置 594) の m_nNValues が 32767 で、上限 80 を超えています。"},
        {"2.00 rows beyond 30", true, 3195, 300, 0,
         "設計ファイルが壊れています: ArrangementBlock (ファイル位置 3636) の m_nRowsPerp が 300 で、上限 30 を超えています。"},
        {"2.00 cut inside the second GeneralBlock piece", true, 0, 0, 50 + 0x6D + 98,
         "設計ファイルが途中で切れています: GeneralBlock (ファイル位置 159, 99 バイト) のうち 98 バイトしか読めません。"},
        {"2.00 header only", true, 0, 0, 50,
         "設計ファイルが途中で切れています: GeneralBlock (ファイル位置 50, 109 バイト) のうち 0 バイトしか読めません。"},
    };
    for (const Case& c : cases) {
        auto src = PatternRecord(31);
        PlainCaseNames(*src);
        Put<std::int16_t>(*src, 85, 1); // stability results: the calculated-case count is in use
        if (c.field != 0)
            Put(*src, c.field, c.value);
        std::vector<std::uint8_t> bytes = c.v2 ? BuildV2File(*src) : BuildV3File(*src);
        if (c.cutAt != 0)
            bytes.resize(c.cutAt);
        auto rec = ResetRecord();
        std::string message;
        EXPECT_EQ(c.v2 ? ReadV2(bytes, *rec, 1, &message) : ReadV3(bytes, *rec, &message), 1) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_TRUE(SameBytes(*rec, *ResetRecord(), 0, kRecordSize)) << c.what;
    }
}

} // namespace
} // namespace zeko
