// Design files of earlier revisions of the current layout: each revision family reads the blocks it
// held, its result grid at its own position and its results part with its item sizes, and every
// block it lacked gets its upgrade values; the shifted layout is found by the probe; files that end
// early end where the format allows it, and counts beyond their tables are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "record/tests/legacy_fixtures.hpp"
#include "record/block_table.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

using namespace test;
namespace df = design_file;

struct Read {
    std::unique_ptr<CDesignRecord> rec = ResetRecord();
    CalcResultStoreOwner results;
    int result = -1;
    std::string message;

    explicit Read(const std::vector<std::uint8_t>& bytes) {
        MemoryFile file(bytes);
        result = ReadDesignFile(file, *rec, results, 0, &message);
    }
};

// A design with markers in the first and last used grid cells and a few fields whose upgrades the
// tests look for.
std::unique_ptr<CDesignRecord> Source(std::uint32_t seed) {
    auto src = PatternRecord(seed);
    Put<std::int16_t>(*src, 4135, 7); // a calculated-case count unlike the 4 cases
    Put<double>(*src, kResultGridOffset, 11.0);
    Put<double>(*src, kResultGridOffset + 50400 * 3 + 1680 * 2 + 56 * 1 + 48, 22.0);
    return src;
}

bool Same(const CDesignRecord& a, std::size_t offA, const CDesignRecord& b, std::size_t offB, std::size_t n) {
    return std::memcmp(a.Bytes() + offA, b.Bytes() + offB, n) == 0;
}

TEST(EarlierRevisions, EachFamilyReadsItsBlocksAndUpgradesTheRest) {
    const auto reset = ResetRecord();
    for (std::uint8_t rev : {0, 1, 2, 3, 4, 5, 8, 9, 11, 12, 13, 14}) {
        SCOPED_TRACE("revision " + std::to_string(rev));
        const auto src = Source(40 + rev);
        RevisionFileOptions o;
        o.revision = rev;
        o.results = true;
        const Read r(BuildRevisionFile(*src, o));
        ASSERT_EQ(r.result, 0) << r.message;
        const CDesignRecord& rec = *r.rec;

        // Part of every revision: the leading blocks.
        EXPECT_TRUE(SameBytes(rec, *src, 431, 840));
        EXPECT_TRUE(SameBytes(rec, *src, 206117, 43260)); // PileLayerTable

        // Repairs of the leading blocks.
        EXPECT_EQ(I16(rec, 426), rev < 10 ? 1 : I16(*src, 426));
        EXPECT_EQ(I16(rec, 4135), rev < 4 ? 4 : 7);
        EXPECT_EQ(I16(rec, 8172), rev < 8 ? 1 : I16(*src, 8172));
        EXPECT_EQ(F64(rec, 106462), rev < 11 ? 0.0 : F64(*src, 106462));

        // The liquefaction N table was the N-value table below revision 3.
        if (rev < 3) {
            EXPECT_EQ(I16(rec, 294647), 5);
            EXPECT_TRUE(Same(rec, 294649, *src, 1272, 5 * 24));
        } else {
            EXPECT_TRUE(SameBytes(rec, *src, 294647, 1202));
        }

        // Layer tables: one direction per table below revision 4, the other repeating it.
        const std::size_t a7 = 265846 + 480 * 7;
        const std::size_t b29 = 280246 + 480 * 29;
        if (rev == 1) {
            // Revision 1 has its grid at 0x44A00 and no layer-table block of its own.
        } else if (rev < 4) {
            EXPECT_TRUE(Same(rec, a7 + 240, *src, a7, 240));
            EXPECT_TRUE(Same(rec, b29 + 240, *src, b29, 240));
            EXPECT_TRUE(Same(rec, b29, *src, b29, 240));
        } else {
            EXPECT_TRUE(SameBytes(rec, *src, 265846, 14400));
            EXPECT_TRUE(SameBytes(rec, *src, 280246, 14400));
        }

        // The later blocks: read from revision 4, each part from the revision that holds it.
        EXPECT_EQ(I16(rec, 296654), rev < 4 ? 0 : I16(*src, 296654));
        EXPECT_EQ(I16(rec, 314977), rev < 4 ? 0 : I16(*src, 314977));
        if (rev <= 4)
            EXPECT_EQ(I32(rec, 371251), -1); // CaseFlags part 2 of a new design
        else
            EXPECT_TRUE(SameBytes(rec, *src, 370411, 1920));
        const double kvFactor = rev < 4 ? kNotEntered : rev == 4 ? F64(*src, 296696) : F64(*src, 415594);
        EXPECT_EQ(F64(rec, 415594 + 8 * 29), rev < 5 ? kvFactor : F64(*src, 415594 + 8 * 29));
        EXPECT_EQ(F64(rec, 416316), rev < 4 ? 0.0 : rev == 4 ? F64(*src, 98081 + 8 * 29) : F64(*src, 416316));
        const double khg = rev < 4 ? kNotEntered : rev < 9 ? F64(*src, 296656) : F64(*src, 416805);
        EXPECT_EQ(F64(rec, 416805), khg);
        if (rev >= 4 && rev < 9) {
            EXPECT_EQ(I16(rec, 418303), 0);
            EXPECT_EQ(F64(rec, 416829 + 8 * 3), F64(*src, 259781 + 8 * 3));
        }
        if (rev < 9) {
            EXPECT_TRUE(SameBytes(rec, *reset, 419488, 2));
        } else {
            EXPECT_EQ(I16(rec, 419488), rev < 13 ? 1 : I16(*src, 419488));
        }
        if (rev >= 9) {
            EXPECT_TRUE(SameBytes(rec, *src, 418408, 1080));
        }

        // RingTable and CaissonBlock from revision 14; a new design's values before.
        if (rev < 14) {
            EXPECT_EQ(I16(rec, 419491 + 168 * 29 + 2), 1);
            EXPECT_EQ(F64(rec, 419491 + 168 * 29 + 72), -1.0);
            EXPECT_EQ(I16(rec, 419491 + 168 * 29 + 142), -1);
            EXPECT_EQ(F64(rec, 424532 + 52 + 48 * 29 + 40), 1.0);
            EXPECT_EQ(F64(rec, 424532 + 1492 + 40), kNotEntered);
        } else {
            EXPECT_TRUE(SameBytes(rec, *src, 419491, 5040));
            EXPECT_TRUE(SameBytes(rec, *src, 424532, 1540));
        }
        EXPECT_EQ(I16(rec, 428), rev < 12 ? -1 : I16(*src, 428));

        // The grid at the revision's position, and its results part with the revision's sizes.
        EXPECT_EQ(F64(rec, kResultGridOffset), 11.0);
        EXPECT_EQ(F64(rec, kResultGridOffset + 50400 * 3 + 1680 * 2 + 56 * 1 + 48), 22.0);
        const CCalcResultStore& store = r.results.Get();
        EXPECT_EQ(+store.m_bSaved, 1);
        EXPECT_EQ(+store.m_aCheckSettings[0].m_nKindIndex, 2);
        EXPECT_EQ(+store.m_aPileConstC[29].m_nPileClass, 229);
        ASSERT_EQ(store.m_aCutoffRows[0].size(), 2u);
        ASSERT_EQ(store.m_aStressResults[0].GetSize(), 2);
        const StressResult& stress = store.m_aStressResults[0].GetAt(1);
        EXPECT_EQ(+stress.item.dDistance, 2.5);
        EXPECT_STREQ(stress.szPosition, "Mmax");
        EXPECT_EQ(+store.m_nHeadRows, 3);
        EXPECT_EQ(I32(rec, kKuiHedResultsOffset), 1);
        if (rev < 4) {
            // 98-byte entries: the rest of a 146-byte entry stays as the store had it (zero).
            const auto* entry = reinterpret_cast<const std::uint8_t*>(&store.m_aPileConstA[3]);
            for (std::size_t i = 98; i < 146; ++i)
                ASSERT_EQ(entry[i], 0) << "byte " << i;
            EXPECT_STREQ(stress.szLoadCase, "CASE");
            EXPECT_EQ(+stress.bShown, 1);
            EXPECT_EQ(+stress.nForcePoints, 7);
        }
    }
}

TEST(EarlierRevisions, BelowRevision4TheLaterBlocksComeFromTheOlderFields) {
    auto src = Source(60);
    Put<std::int16_t>(*src, 95, 5); // H-steel
    Put<std::int16_t>(*src, 79, 0x7F);
    Put<std::int16_t>(*src, 83, 0x7F);
    Put<std::int16_t>(*src, 87, 0x0F);
    Put<double>(*src, 95860 + 16 * 1, 0.0); // no axis row inclined ...
    Put<double>(*src, 95860 + 16 * 0, 0.0);
    Put<double>(*src, 95860 + 16 * 2, 0.0);
    Put<double>(*src, 95868 + 16 * 1, -5.0); // ... but a perpendicular one
    Put<std::int16_t>(*src, 105648, 1);      // different lengths
    Put<std::int16_t>(*src, 4138 + 61 * 2 + 41, 2);
    std::memcpy(src->Bytes() + 4138 + 61 * 2 + 4, "ABCDEFGHI\x82\xA0", 11); // no NUL in 11 bytes
    RevisionFileOptions o;
    o.revision = 3;
    const Read r(BuildRevisionFile(*src, o));
    ASSERT_EQ(r.result, 0) << r.message;
    const CDesignRecord& rec = *r.rec;

    EXPECT_EQ(I16(rec, 296674), 1); // raked piles
    EXPECT_EQ(I16(rec, 296676), -1);
    EXPECT_EQ(F64(rec, 296686), 3.5);
    EXPECT_EQ(F64(rec, 297706 + 8 * 1), 5.0); // |-5.0| of the perpendicular row
    EXPECT_TRUE(Same(rec, 297955 + 8 * 29, *src, 98321 + 8 * 29, 8));
    EXPECT_EQ(I32(rec, 298452 + 324 * 50), 0);
    EXPECT_EQ(F64(rec, 298452 + 324 * 50 + 4 + 8 * 39), kNotEntered);
    EXPECT_EQ(I16(rec, 314977 + 120), 1);
    EXPECT_TRUE(Same(rec, 417342 + 8 * 29, rec, 99282 + 8 * 29, 8)); // a table no file holds
    EXPECT_TRUE(Same(rec, 316118, rec, 280246, 14400));              // LayerTableC = LayerTableB
    EXPECT_TRUE(Same(rec, 372333 + 14400, rec, 280246, 14400));      // LayerTableD's second copy

    // The calculated cases are the load cases; a name without its NUL is cut at a character.
    const std::size_t check2 = 330519 + 63 * 2;
    EXPECT_TRUE(Same(rec, check2 + 17, *src, 4138 + 61 * 2 + 17, 24));
    EXPECT_STREQ(reinterpret_cast<const char*>(rec.Bytes() + check2 + 4), "ABCDEFGHI");
    EXPECT_EQ(I16(rec, check2 + 61), 1);
    EXPECT_EQ(F64(rec, 330519 + 63 * 100 + 33), kNotEntered);
    EXPECT_EQ(I16(rec, 336883 + 2 * 100), 0);
    for (std::size_t i = 0; i < 50; ++i)
        EXPECT_EQ(I32(rec, 369810 + 200 + 4 * i), i < 4 ? static_cast<int>(i) : 0);

    // H-steel of the older version: no corrosion allowance; the constants pages to be checked.
    EXPECT_EQ(F64(rec, 141), 0.0);
    EXPECT_EQ(F64(rec, 96881 + 8 * 29), 0.0);
    EXPECT_EQ(I16(rec, 79), 0x7F & ~0x40 & ~0x04);
    EXPECT_EQ(I16(rec, 83), (0x7F & ~0x80 & ~0x02) | 0x100);
    EXPECT_EQ(I16(rec, 87), 0x0F & ~0x02);
    EXPECT_EQ(I16(rec, 8112), 1);
    EXPECT_EQ(I16(rec, 315043), 1);
}

TEST(EarlierRevisions, BelowRevision12AShortPileLosesItsConstantsBit) {
    struct Case {
        std::int16_t kind;
        double length, diameter, soilDiameter;
        std::int16_t kvMode;
        bool keeps;
    };
    const Case cases[] = {
        {1, 5.0, 1.0, 0.1, 0, false},                              // shorter than 10 D
        {1, 10.0, 1.0, 9.0, 0, true}, {1, 5.0, 1.0, 0.1, 1, true}, // a given kv factor
        {7, 5.0, 0.1, 1.0, 0, false}, // soil-cement piles use the column diameter
        {7, 15.0, 9.0, 1.0, 0, true}, {1, kNotEntered, 1.0, 0.1, 0, false},
    };
    for (const Case& c : cases) {
        auto src = Source(61);
        Put(*src, 95, c.kind);
        Put<std::int16_t>(*src, 83, 0x7F);
        Put(*src, 223, c.length);
        Put(*src, 101, c.diameter);
        Put(*src, 109, c.soilDiameter);
        Put(*src, 296694, c.kvMode);
        RevisionFileOptions o;
        o.revision = 11;
        const Read r(BuildRevisionFile(*src, o));
        ASSERT_EQ(r.result, 0) << r.message;
        EXPECT_EQ((I16(*r.rec, 83) & 0x02) != 0, c.keeps) << "kind " << c.kind << " length " << c.length;
    }
}

TEST(EarlierRevisions, ShiftedLayoutIsFoundAndItsRowAnglesComeFromTheRowTables) {
    // Files of the earlier layout end with PileLayerTable or soon after it; that is how the probe
    // tells them: the table does not fit at its current place while the blocks before it do.
    auto src = Source(62);
    RevisionFileOptions o;
    o.revision = 3;
    o.shifted = true;
    o.grid = false;
    const std::size_t layerEnd = df::kBlocks[df::kPileLayerTable].Absolute() - 1536 + 43260;
    const std::size_t bearingEnd = df::kBlocks[df::kPileBearingBlock1].Absolute() - 1536 + 480;
    const auto reset = ResetRecord();
    for (std::size_t end : {layerEnd, bearingEnd}) {
        SCOPED_TRACE("file of " + std::to_string(end) + " bytes");
        o.cutAt = end;
        const Read r(BuildRevisionFile(*src, o));
        ASSERT_EQ(r.result, 0) << r.message;
        EXPECT_TRUE(SameBytes(*r.rec, *src, 96341, 2940));   // GroupPileFields
        EXPECT_TRUE(SameBytes(*r.rec, *src, 191236, 14880)); // PileStrata
        EXPECT_TRUE(SameBytes(*r.rec, *src, 206117, 43260)); // PileLayerTable
        // The file has no RowAngles: the whole-number inclinations of the row tables.
        for (std::size_t i : {0, 29}) {
            EXPECT_EQ(F64(*r.rec, 95860 + 16 * i), static_cast<double>(I16(*src, 7250 + 12 * i + 10)));
            EXPECT_EQ(F64(*r.rec, 95868 + 16 * i), static_cast<double>(I16(*src, 7611 + 12 * i + 10)));
        }
        if (end == bearingEnd) {
            EXPECT_TRUE(SameBytes(*r.rec, *src, 249378, 480));
        } else {
            for (std::size_t i : {0, 2}) { // rebuilt for the three axis rows
                EXPECT_TRUE(Same(*r.rec, 249378 + 16 * i, *src, 7250 + 12 * i, 8));
                EXPECT_EQ(F64(*r.rec, 249386 + 16 * i), static_cast<double>(I16(*src, 7250 + 12 * i + 10)));
            }
        }
        for (std::size_t i : {0, 1}) // the two perpendicular rows, from their fallback
            EXPECT_TRUE(Same(*r.rec, 249859 + 16 * i, *src, 7611 + 12 * i, 8));
        EXPECT_TRUE(SameBytes(*r.rec, *reset, 258382, 630)); // the later blocks are not reached
        EXPECT_TRUE(SameBytes(*r.rec, *reset, 419491, 5040));
    }
}

TEST(EarlierRevisions, FileEndingInsideTheCaseListsNumbersTheCases) {
    auto src = Source(63);
    RevisionFileOptions o;
    o.revision = 5;
    o.grid = false;
    o.cutAt = df::kBlocks[df::kCaseFlags1].Absolute() + 100;
    Read r(BuildRevisionFile(*src, o));
    ASSERT_EQ(r.result, 0) << r.message;
    for (std::size_t list = 0; list < 3; ++list)
        for (std::size_t i = 0; i < 50; ++i)
            ASSERT_EQ(I32(*r.rec, 369810 + 200 * list + 4 * i), i < 4 ? static_cast<int>(i) : 0);
    const auto reset = ResetRecord();
    EXPECT_TRUE(SameBytes(*r.rec, *reset, 370411, 1920));
    EXPECT_EQ(I16(*r.rec, 419491 + 2), 1); // the defaults of revisions below 14 still follow
    EXPECT_EQ(+r.results->m_bSaved, 0);
}

TEST(EarlierRevisions, ResultsPartThatBreaksOffLeavesAnEmptyStore) {
    auto src = Source(64);
    RevisionFileOptions o;
    o.revision = 3;
    o.results = true;
    std::vector<std::uint8_t> bytes = BuildRevisionFile(*src, o);
    bytes.resize(bytes.size() - 668018 - 60000); // inside the second stress record
    Read r(bytes);
    ASSERT_EQ(r.result, 0) << r.message;
    EXPECT_EQ(+r.results->m_bSaved, 0);
    EXPECT_EQ(r.results->m_aStressResults[0].GetSize(), 0);
    EXPECT_EQ(F64(*r.rec, kResultGridOffset), 11.0);

    // A count of more items than the rest of the file holds is where such a part breaks off too.
    bytes = BuildRevisionFile(*src, o);
    const std::size_t stressCount = GridStart(3, false) + 4 * 3 * 2 * 56 + 13 + 4 + 2 * 91800 + 4 + 116 + 4 +
                                    61 + 3 * 30 * 98 + 4 + 2 * 98 + 16;
    const std::int32_t many = 1000000;
    std::memcpy(bytes.data() + stressCount, &many, sizeof many);
    Read c(bytes);
    ASSERT_EQ(c.result, 0) << c.message;
    EXPECT_EQ(c.results->m_aStressResults[0].GetSize(), 0);
    EXPECT_EQ(+c.results->m_bSaved, 0);
}

TEST(EarlierRevisions, DamagedFilesAreRefusedWithTheirMessageAndTheRecordStays) {
    struct Case {
        const char* what;
        std::uint8_t revision;
        std::function<void(CDesignRecord&)> design;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        std::string message;
    };
    const std::uint8_t rev3 = 3;
    // The cut-off count of group 0 in a revision-3 file with results.
    const std::size_t cutoffCount =
        GridStart(rev3, false) + 4 * 3 * 2 * 56 + 13 + 4 + 2 * 91800 + 4 + 116 + 4 + 61 + 3 * 30 * 98;
    const Case cases[] = {
        {"N values beyond 80 when the liquefaction table is rebuilt", 2,
         [](CDesignRecord& s) { Put<std::int16_t>(s, 266, 81); }, nullptr,
         "設計ファイルが壊れています: GroundBlock (ファイル位置 594) の m_nNValues が 81 で、上限 80 を超えています。"},
        {"rows beyond 30", 9, [](CDesignRecord& s) { Put<std::int16_t>(s, 3195, 31); }, nullptr,
         "設計ファイルが壊れています: ArrangementBlock (ファイル位置 3636) の m_nRowsPerp が 31 で、上限 30 を超えています。"},
        {"a negative cut-off row count", rev3, nullptr,
         [cutoffCount](std::vector<std::uint8_t>& b) {
             const std::int32_t n = -2;
             std::memcpy(b.data() + cutoffCount, &n, sizeof n);
         },
         "設計ファイルが壊れています: 計算結果のグループ 0 (ファイル位置 " + std::to_string(cutoffCount) +
             ") の カットオフ行数 が -2 で、負の値です。"},
        {"ends inside GroupPileFields", 12, nullptr,
         [](std::vector<std::uint8_t>& b) { b.resize(df::kBlocks[df::kGroupPileFields].Absolute() + 10); },
         "設計ファイルが途中で切れています: GroupPileFields (ファイル位置 102450, 2940 バイト) のうち 10 バイトしか読め"
         "ません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto src = Source(65);
        if (c.design)
            c.design(*src);
        RevisionFileOptions o;
        o.revision = c.revision;
        o.results = true;
        std::vector<std::uint8_t> bytes = BuildRevisionFile(*src, o);
        if (c.damage)
            c.damage(bytes);
        Read r(bytes);
        EXPECT_EQ(r.result, 1);
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(SameBytes(*r.rec, *ResetRecord(), 0, kRecordSize));
        EXPECT_EQ(+r.results->m_bSaved, 0);
    }
}

} // namespace
} // namespace zeko
