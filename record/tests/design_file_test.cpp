// Design files of the current layout: sizes and positions the layout implies, a design read back
// unchanged from what was written, the consent and linked rules of the results part, the dates,
// saves that fail part way without harming the previous file, and damaged or truncated files
// refused with their exact message while the caller's design stays as it was.
#include "record/design_file.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "record/block_table.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file_reader.hpp"
#include "record/design_record.hpp"
#include "record/tests/record_bytes.hpp"

namespace zeko {
namespace {

namespace df = design_file;
namespace fs = std::filesystem;

// A fixed local time, 2007-03-21 12:00.
std::time_t FixedTime() {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so these fields are 2007 and March. The writer
    // formats the date as "07-03-21".
    t.tm_year = 107;
    t.tm_mon = 2;
    t.tm_mday = 21;
    t.tm_hour = 12;
    // -1 lets mktime decide daylight saving itself, so the result is the same local noon whatever
    // the zone's rules.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// Deterministic bytes, so a failing comparison is reproducible.
class Bytes {
  public:
    explicit Bytes(std::uint32_t seed) : m_state(seed) {}
    std::uint8_t Next() {
        // A linear congruential step on 32 bits; unsigned overflow wraps modulo 2^32 by
        // definition.
        m_state = m_state * 1664525u + 1013904223u;
        // Only the top byte is returned, because the low bits of such a generator repeat with
        // short periods.
        return static_cast<std::uint8_t>(m_state >> 24);
    }
    void Fill(void* data, std::size_t n) {
        auto* p = static_cast<std::uint8_t*>(data);
        for (std::size_t i = 0; i < n; ++i)
            p[i] = Next();
    }

  private:
    std::uint32_t m_state;
};

using test::Put;

struct Design {
    // Each Design owns its own record and store, so a test's source and target never share state.
    std::unique_ptr<CDesignRecord> rec = CDesignRecord::Create();
    CalcResultStoreOwner results;
    std::array<std::uint8_t, 50> header{};

    Design() {
        ResetDesignRecord(rec.get());
        // The header template is filled here; writing refreshes bytes in it, as
        // HeaderCarriesUnitsStructureAndFactor checks.
        FillDesignHeaderTemplate(header);
        rec->m_nUnitSI = 1;
        rec->m_dUnitFactor = 9.80665;
        rec->m_nStructure = 0;
    }
};

// A design of 3 load cases on 2 x 3 pile rows without stability results.
void SmallDesign(Design& d) {
    d.rec->m_nRowsAxis = 2;
    d.rec->m_nRowsPerp = 3;
    d.rec->m_nCases = 3;
}

// Every byte of the input part, the grid and the pile-head results filled, the counts sane:
// 5 calculated cases on 2 x 3 rows. The store holds one group section with lists.
void RichDesign(Design& d, std::uint32_t seed) {
    Bytes bytes(seed);
    CDesignRecord& r = *d.rec;
    // The input part, the grid and the pile-head results get generator bytes. The counts are
    // overwritten afterwards so that the writer accepts the record.
    bytes.Fill(r.Bytes(), kInputPartSize);
    bytes.Fill(r.Bytes() + kResultGridOffset, kResultGridSize);
    bytes.Fill(&r.m_KuiHedResults, sizeof r.m_KuiHedResults);
    r.m_nRowsAxis = 2;
    r.m_nRowsPerp = 3;
    r.m_nCases = 3;
    // With m_nAnteiDone set, the grid is sized by m_nCalcCases: 5 cases × 2 × 3 rows = 30 cells of
    // 56 bytes, 1,680 bytes.
    r.m_nAnteiDone = 1;
    r.m_nCalcCases = 5;
    r.m_nLengthMode = 0;
    r.m_nSlopeDir = 0;
    Put(r, 418, 1.5);   // γ within 0.01..99.99, kept as it is
    Put(r, 8321, 40.0); // anchorage factor within 0.01..999.99
    Put(r, 223, 12.0);  // a pile length, so the embedded length is not taken

    CCalcResultStore& s = d.results.Get();
    s.m_bSaved = 1;
    bytes.Fill(s.m_aSelectA, sizeof s.m_aSelectA);
    bytes.Fill(s.m_aSelectB, sizeof s.m_aSelectB);
    CCheckPositionSettings& set = s.m_aCheckSettings[0];
    set.m_nKindIndex = 3;
    set.m_bHalf = 1;
    set.m_adHalf[2] = 0.75;
    set.m_bNamed = 1;
    // Added after the store's one blank position, so "P1" becomes index 1 in the read-back checks.
    CheckPosition named = CheckPosition::Blank();
    named.SetName("P1");
    named.dDistance = 4.5;
    set.m_Positions.Add(named);
    bytes.Fill(s.m_aPileConstA, sizeof s.m_aPileConstA);
    bytes.Fill(s.m_aPileConstC, sizeof s.m_aPileConstC);
    CutoffRow row;
    bytes.Fill(&row, sizeof row);
    s.m_aCutoffRows[0].push_back(row);
    s.m_aKindInts[2][0] = 7;
    s.m_aKindInts[4][29] = 9;
    auto stress = std::make_unique<StressResult>();
    for (int i = 0; i < 4; ++i) {
        // Each of the four records gets fresh bytes from the same generator, so a mix-up between
        // records would show up as a mismatch.
        bytes.Fill(stress.get(), sizeof *stress);
        s.m_aStressResults[0].Add(*stress);
    }
    s.m_nHeadRows = 2;
    bytes.Fill(s.m_aHeadCaseRows, sizeof s.m_aHeadCaseRows);
    std::strcpy(s.m_aHeadRowNames[1], "row");
}

std::vector<std::uint8_t> WriteToMemory(Design& d, bool storeResults = true, int* asked = nullptr) {
    MemoryFile file;
    DesignWriteOptions options;
    options.clock = FixedTime;
    // Counts each call through asked when it is given, then returns the chosen answer. Tests use
    // this to see whether the writer asked at all.
    options.confirmStoreResults = [&] {
        if (asked)
            ++*asked;
        return storeResults;
    };
    // 1 is the writer's success value. NullRecordWritesNothing shows 0 for a null record.
    EXPECT_EQ(WriteDesignFile(d.rec.get(), d.header, file, d.results.Get(), options), 1);
    return file.Bytes();
}

int ReadFromMemory(const std::vector<std::uint8_t>& bytes, Design& d, std::string* message = nullptr) {
    MemoryFile file(bytes);
    // Returns 0 when the file is accepted and 1 when it is refused; the refusal text goes to
    // message.
    return ReadDesignFile(file, *d.rec, d.results, 0, message);
}

template <class T> void Poke(std::vector<std::uint8_t>& bytes, std::size_t at, T value) {
    // A failed ASSERT returns from Poke only, so an offset past the end records a failure and
    // leaves the bytes as they were.
    ASSERT_LE(at + sizeof value, bytes.size());
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

template <class T> T Peek(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    T value{};
    // memcpy avoids reading a possibly unaligned value through a cast pointer.
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Record bytes that a current file delivers: the stored part of every block the reader takes
// (all but Level2LimitTable), plus the used grid cells and the pile-head results.
std::vector<bool> DeliveredBytes(const CDesignRecord& r) {
    std::vector<bool> delivered(kRecordSize, false);
    for (int b = 0; b < df::kBlockCount; ++b) {
        if (b == df::kLevel2LimitTable)
            continue;
        const df::FileBlock& block = df::kBlocks[b];
        for (std::size_t i = 0; i < block.Stored(); ++i)
            delivered[block.recordFirst + i] = true;
    }
    // Chooses the case count the same way the writer sizes the grid: calculated cases once a
    // calculation is done, input cases otherwise.
    const int cases = r.m_nAnteiDone != 0 ? r.m_nCalcCases : r.m_nCases;
    for (int c = 0; c < cases; ++c)
        for (int i = 0; i < r.m_nRowsAxis; ++i)
            for (int j = 0; j < r.m_nRowsPerp; ++j)
                for (std::size_t k = 0; k < 56; ++k)
                    delivered[kResultGridOffset + 50400 * c + 1680 * i + 56 * j + k] = true;
    for (std::size_t k = 0; k < sizeof(KuiHedResults); ++k)
        delivered[kKuiHedResultsOffset + k] = true;
    return delivered;
}

// ---- layout --------------------------------------------------------------------------------------

TEST(DesignFileLayout, SizesFollowTheGridAndTheResultsPart) {
    struct Case {
        const char* why;
        int cases, calcCases, done, axis, perp;
        bool results;
        std::size_t size;
    };
    // Results part: marker, 4 bytes, both selection tables, the group count, one group section
    // with its single blank position, then the pile-head results.
    const std::size_t results = 13 + 4 + 2 * 91800 + 4 + 66118 + 61 /* one blank position */ + 668018;
    // With no cells and no results, a file ends right after CaissonBlock (457,778 + 1,540 =
    // 459,318). The grid itself starts at 459,826; 18 cells add 1,008 bytes and 30 cells add
    // 1,680. The second row's five calculated cases are ignored because no calculation is marked
    // done.
    const Case cases[] = {
        {"no grid cells, no results", 0, 0, 0, 2, 3, false, 459318},
        {"rows but no load cases", 0, 5, 0, 2, 3, false, 459318},
        {"3 cases on 2 x 3 rows: 18 cells", 3, 0, 0, 2, 3, false, 459826 + 1008},
        {"after a calculation of 5 cases: 30 cells", 3, 5, 1, 2, 3, false, 459826 + 1680},
        {"results marker begins at 460,834", 3, 0, 0, 2, 3, true, 460834 + results},
        {"no cells: results begin after the grid's slot", 0, 0, 0, 0, 0, true, 459826 + results},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Design d;
        d.rec->m_nCases = static_cast<std::int16_t>(c.cases);
        d.rec->m_nCalcCases = static_cast<std::int16_t>(c.calcCases);
        d.rec->m_nAnteiDone = static_cast<std::int16_t>(c.done);
        d.rec->m_nRowsAxis = static_cast<std::int16_t>(c.axis);
        d.rec->m_nRowsPerp = static_cast<std::int16_t>(c.perp);
        const std::vector<std::uint8_t> bytes = WriteToMemory(d, c.results);
        EXPECT_EQ(bytes.size(), c.size);
        if (c.results) {
            // The marker sits right after the grid, where the results part begins.
            EXPECT_EQ(std::memcmp(bytes.data() + c.size - results, df::kResultsMarker, 13), 0);
        }
    }
}

TEST(DesignFileLayout, GroupSectionLengthFollowsItsLists) {
    // 2 check positions, no cut-off rows and 4 stress records: 66,118 + 122 + 65,248 bytes.
    Design d;
    // The store's operator-> reaches its fields directly. AddBlank gives this group a second blank
    // position.
    CCheckPositionSettings& set = d.results->m_aCheckSettings[0];
    set.m_Positions.AddBlank();
    auto stress = std::make_unique<StressResult>();
    std::memset(stress.get(), 0, sizeof *stress);
    for (int i = 0; i < 4; ++i)
        d.results->m_aStressResults[0].Add(*stress);
    const std::vector<std::uint8_t> bytes = WriteToMemory(d);
    // The group section grows to 66,118 + 2 × 61 + 4 × 16,312 = 131,488 bytes. Each stress record
    // adds 16,312 bytes to the file.
    EXPECT_EQ(bytes.size(), 459826 + 13 + 4 + 2 * 91800 + 4 + 131488 + 668018);
}

TEST(DesignFileLayout, HeaderCarriesUnitsStructureAndFactor) {
    struct Case {
        const char* why;
        int unitSI, structure;
        double factor;
        std::uint8_t byte31, byte40;
    };
    // The last row shows that any non-zero unit switch writes 1 at byte 31 and any non-zero
    // structure writes 1 at byte 40.
    const Case cases[] = {
        {"SI bridge substructure", 1, 0, 9.80665, 1, 0},
        {"gravitational retaining wall", 0, 1, 9.80665, 0, 1},
        {"any non-zero switch counts as set", 5, -1, 9.8, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Design d;
        d.rec->m_nUnitSI = c.unitSI;
        d.rec->m_nStructure = c.structure;
        d.rec->m_dUnitFactor = c.factor;
        const std::vector<std::uint8_t> bytes = WriteToMemory(d, false);
        EXPECT_EQ(std::memcmp(bytes.data(), df::kTitle, sizeof df::kTitle), 0);
        // Bytes 20..29 hold the fixed text, byte 30 the value 14, byte 31 the unit flag, bytes
        // 32..39 the factor and byte 40 the structure flag. Bytes 41..49 are zero.
        EXPECT_EQ(std::memcmp(bytes.data() + 20, "ZEKO 4.00", 10), 0);
        EXPECT_EQ(bytes[30], 14);
        EXPECT_EQ(bytes[31], c.byte31);
        EXPECT_EQ(Peek<double>(bytes, 32), c.factor);
        EXPECT_EQ(bytes[40], c.byte40);
        EXPECT_EQ(d.header[31], c.byte31) << "the template is refreshed as well";
        for (int i = 41; i < 50; ++i)
            EXPECT_EQ(bytes[i], 0);
    }
}

TEST(DesignFileLayout, DifferentLengthDesignWithSlopeStoresPerpendicularRowsOutside) {
    Design d;
    d.rec->m_nRowsAxis = 2;
    d.rec->m_nRowsPerp = 3;
    d.rec->m_nCases = 1;
    d.rec->m_nLengthMode = 1;
    d.rec->m_nSlopeDir = 1;
    d.rec->m_nGroupRowsPerp = 3;
    // Here i runs over the three perpendicular rows and j over the two axis rows, each value
    // naming its cell.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            d.rec->m_aResultGrid[0][i][j].d[0] = 10 * i + j;
    const std::vector<std::uint8_t> bytes = WriteToMemory(d, false);
    // One case × 2 × 3 rows = 6 cells of 56 bytes after the grid's start.
    ASSERT_EQ(bytes.size(), 459826u + 6 * 56);
    // Cell n of the file is [i][j] with n = 2i + j, so the perpendicular row is the outer index in
    // this mode.
    const double expected[] = {0, 1, 10, 11, 20, 21}; // (0,0) (0,1) (1,0) (1,1) (2,0) (2,1)
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(Peek<double>(bytes, 459826 + 56 * n), expected[n]) << "cell " << n;
    // Block 0 begins right after the 50-byte header.
    EXPECT_EQ(Peek<std::int16_t>(bytes, 50 + 231), 1) << "the length-mode copy in block 0";
}

// ---- round trip ---------------------------------------------------------------------------------

TEST(DesignFileRoundTrip, WrittenDesignReadsBackUnchanged) {
    Design source;
    RichDesign(source, 1);
    const std::vector<std::uint8_t> bytes = WriteToMemory(source);

    Design target;
    // The target is filled with other generator bytes first, so every byte the file does not
    // deliver can be told apart from one it does.
    Bytes(2).Fill(target.rec->Bytes(), kRecordSize); // what the caller's record held before
    const std::vector<std::uint8_t> before(target.rec->Bytes(), target.rec->Bytes() + kRecordSize);
    std::string message;
    ASSERT_EQ(ReadFromMemory(bytes, target, &message), 0) << message;

    const std::vector<bool> delivered = DeliveredBytes(*source.rec);
    std::size_t mismatches = 0;
    // Stops after ten mismatches, so that a layout shift does not flood the output.
    for (std::size_t i = 0; i < kRecordSize && mismatches < 10; ++i) {
        const std::uint8_t want = delivered[i] ? source.rec->Bytes()[i] : before[i];
        if (target.rec->Bytes()[i] != want) {
            ADD_FAILURE() << "record byte " << i << (delivered[i] ? " (from the file)" : " (kept)");
            ++mismatches;
        }
    }

    const CCalcResultStore& a = source.results.Get();
    const CCalcResultStore& b = target.results.Get();
    EXPECT_EQ(b.m_bSaved, 1);
    EXPECT_EQ(std::memcmp(a.m_aSelectA, b.m_aSelectA, sizeof a.m_aSelectA), 0);
    EXPECT_EQ(std::memcmp(a.m_aSelectB, b.m_aSelectB, sizeof a.m_aSelectB), 0);
    EXPECT_EQ(b.m_aCheckSettings[0].m_nKindIndex, 3);
    EXPECT_EQ(b.m_aCheckSettings[0].m_bHalf, 1);
    EXPECT_EQ(b.m_aCheckSettings[0].m_adHalf[2], 0.75);
    EXPECT_EQ(b.m_aCheckSettings[0].m_bNamed, 1);
    ASSERT_EQ(b.m_aCheckSettings[0].m_Positions.GetSize(), 2);
    EXPECT_EQ(b.m_aCheckSettings[0].m_Positions.GetAt(1).Name(), "P1");
    const double distance = b.m_aCheckSettings[0].m_Positions.GetAt(1).dDistance; // packed: copy first
    EXPECT_EQ(distance, 4.5);
    EXPECT_EQ(std::memcmp(a.m_aPileConstA, b.m_aPileConstA, sizeof a.m_aPileConstA), 0);
    EXPECT_EQ(std::memcmp(a.m_aPileConstC, b.m_aPileConstC, sizeof a.m_aPileConstC), 0);
    ASSERT_EQ(b.m_aCutoffRows[0].size(), 1u);
    EXPECT_EQ(std::memcmp(&a.m_aCutoffRows[0][0], &b.m_aCutoffRows[0][0], sizeof(CutoffRow)), 0);
    EXPECT_EQ(std::memcmp(a.m_aKindInts, b.m_aKindInts, sizeof a.m_aKindInts), 0);
    ASSERT_EQ(b.m_aStressResults[0].GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::memcmp(&a.m_aStressResults[0].GetAt(i), &b.m_aStressResults[0].GetAt(i),
                              sizeof(StressResult)),
                  0);
    EXPECT_EQ(b.m_nHeadRows, 2);
    EXPECT_EQ(std::memcmp(a.m_aHeadCaseRows, b.m_aHeadCaseRows, sizeof a.m_aHeadCaseRows), 0);
    EXPECT_STREQ(b.m_aHeadRowNames[1], "row");
    // Nos. beyond the file's group count are those of an empty store, not an earlier design's.
    EXPECT_EQ(b.m_aCheckSettings[1].m_Positions.GetSize(), 1);
    EXPECT_TRUE(b.m_aStressResults[1].GetSize() == 0);
}

TEST(DesignFileRoundTrip, FreshStoreReadsBackAsAFreshStore) {
    Design source;
    SmallDesign(source);
    const std::vector<std::uint8_t> bytes = WriteToMemory(source);
    Design target;
    // The target store is dirtied first, so the read must put fresh contents in place rather than
    // keep these.
    target.results->m_bSaved = 1;
    target.results->m_aCutoffRows[5].resize(2);
    ASSERT_EQ(ReadFromMemory(bytes, target), 0);
    const CCalcResultStore& s = target.results.Get();
    const auto fresh = std::make_unique<CCalcResultStore>();
    EXPECT_EQ(s.m_bSaved, 0);
    EXPECT_EQ(s.m_nHeadRows, 0);
    EXPECT_EQ(std::memcmp(s.m_aSelectA, fresh->m_aSelectA, sizeof s.m_aSelectA), 0);
    for (int g = 0; g < CCalcResultStore::kGroups; ++g) {
        EXPECT_EQ(s.m_aCheckSettings[g].m_Positions.GetSize(), 1);
        EXPECT_EQ(s.m_aCheckSettings[g].m_bMmax, 1);
        EXPECT_TRUE(s.m_aCutoffRows[g].empty());
        EXPECT_EQ(s.m_aStressResults[g].GetSize(), 0);
    }
}

// ---- the results question, dates and the length-mode copy ------------------------------------------

TEST(DesignFileWrite, DecliningTheResultsEndsTheFileAfterTheGrid) {
    Design source;
    RichDesign(source, 3);
    int asked = 0;
    const std::vector<std::uint8_t> bytes = WriteToMemory(source, false, &asked);
    EXPECT_EQ(asked, 1);
    // Declining stops the file after the 30-cell grid: 459,826 + 1,680, with no marker.
    EXPECT_EQ(bytes.size(), 459826u + 30 * 56);

    // Reading it: the store is emptied, the pile-head results keep what the record held.
    Design target;
    target.results->m_bSaved = 1;
    // The record's pile-head results are filled with other bytes; a file without a results part
    // must leave them as they are.
    Bytes(4).Fill(&target.rec->m_KuiHedResults, sizeof(KuiHedResults));
    const std::vector<std::uint8_t> kuiHed(target.rec->Bytes() + kKuiHedResultsOffset,
                                           target.rec->Bytes() + kKuiHedResultsOffset +
                                               sizeof(KuiHedResults));
    ASSERT_EQ(ReadFromMemory(bytes, target), 0);
    EXPECT_EQ(target.results->m_bSaved, 0);
    EXPECT_EQ(std::memcmp(target.rec->Bytes() + kKuiHedResultsOffset, kuiHed.data(), kuiHed.size()), 0);
}

TEST(DesignFileWrite, LinkedUseStoresTheResultsWithoutAsking) {
    Design d;
    SmallDesign(d);
    d.rec->m_bLinked = 1;
    int asked = 0;
    const std::vector<std::uint8_t> bytes = WriteToMemory(d, false, &asked);
    // A linked design stores its results without calling confirmStoreResults. The marker lands
    // right after the 18-cell grid.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 460834, df::kResultsMarker, 13), 0);
}

TEST(DesignFileWrite, NullRecordWritesNothing) {
    Design d;
    MemoryFile file;
    EXPECT_EQ(WriteDesignFile(nullptr, d.header, file, d.results.Get()), 0);
    // Nothing reaches the file when the record is null.
    EXPECT_EQ(file.Length(), 0u);
}

TEST(DesignFileWrite, DatesAndLengthModeCopyGoIntoBlockZero) {
    Design d;
    d.rec->m_nLengthMode = 1;
    d.rec->m_nGroupRowsAxis = 1;
    const std::vector<std::uint8_t> bytes = WriteToMemory(d, false);
    // The dates are written into the caller's record as well as into the file.
    EXPECT_STREQ(d.rec->m_szCreated, "07-03-21");
    EXPECT_STREQ(d.rec->m_szUpdated, "07-03-21");
    // In block 0, at +61, the created and updated dates are stored as two 9-byte fields, each with
    // its terminator.
    EXPECT_EQ(std::memcmp(bytes.data() + 50 + 61,
                          "07-03-21\0"
                          "07-03-21\0",
                          18),
              0);
    EXPECT_EQ(int{d.rec->m_nLengthModeCopy}, 1); // packed field: by value

    MemoryFile file;
    DesignWriteOptions keep;
    keep.clock = FixedTime;
    // A given createdDate replaces the clock's date for creation only; the updated date still
    // comes from the clock.
    keep.createdDate = "99-12-31";
    WriteDesignFile(d.rec.get(), d.header, file, d.results.Get(), keep);
    EXPECT_STREQ(d.rec->m_szCreated, "99-12-31");
    EXPECT_STREQ(d.rec->m_szUpdated, "07-03-21");
}

TEST(DesignFileWrite, CountsBeyondTheGridAreRefusedBeforeWriting) {
    struct Case {
        const char* why;
        void (*set)(CDesignRecord&);
        const char* message;
    };
    const Case cases[] = {
        {"31 rows along the axis", [](CDesignRecord& r) { r.m_nRowsAxis = 31; },
         "設計を保存できません: m_nRowsAxis が 31 で、上限 30 を超えています。"},
        {"51 calculated cases",
         [](CDesignRecord& r) {
             r.m_nAnteiDone = 1;
             r.m_nCalcCases = 51;
         },
         "設計を保存できません: m_nCalcCases が 51 で、上限 50 を超えています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Design d;
        c.set(*d.rec);
        MemoryFile file;
        try {
            WriteDesignFile(d.rec.get(), d.header, file, d.results.Get());
            ADD_FAILURE() << "written";
        } catch (const DesignFileError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(file.Length(), 0u);
    }
}

// ---- saving --------------------------------------------------------------------------------------

class DesignFileSave : public ::testing::Test {
  protected:
    void SetUp() override {
        // The directory name joins the process id and the test name, so tests and parallel runs do
        // not share files. Any leftover from a killed run is removed first.
        m_dir = fs::temp_directory_path() / ("zeko_design_file_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    static std::string Contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path m_dir;
};

TEST_F(DesignFileSave, FailedOrCutWriteLeavesThePreviousFileByteIdentical) {
    const fs::path path = m_dir / "a.KUI6";
    Design first;
    SmallDesign(first);
    DesignWriteOptions options;
    options.clock = FixedTime;
    ASSERT_EQ(SaveDesignFile(path, first.rec.get(), first.header, first.results.Get(), options), 1);
    const std::string previous = Contents(path);
    // The size of SmallDesign's file with results: 18 cells put the marker at 460,834, and the
    // group section holds one blank position.
    ASSERT_EQ(previous.size(), 460834u + 13 + 4 + 183600 + 4 + 66118 + 61 + 668018);

    Design second;
    RichDesign(second, 5);
    struct Case {
        const char* why;
        FaultyFile::Fault fault;
        std::uint64_t at;
    };
    // Each fault hits a different part of the second file: the header, the blocks, the grid, the
    // results part, and finally the last byte. That byte's offset is the RichDesign file length
    // minus one: 30 cells, two positions, one 146-byte cut-off row and four stress records.
    const Case cases[] = {
        {"the header cannot be written", FaultyFile::Fault::Fail, 0},
        {"the disk fills inside the blocks", FaultyFile::Fault::Cut, 200000},
        {"a write fails inside the grid", FaultyFile::Fault::Fail, 459900},
        {"the disk fills inside the results part", FaultyFile::Fault::Cut, 600000},
        {"the disk fills at the last byte", FaultyFile::Fault::Cut,
         459826 + 1680 + 13 + 4 + 183600 + 4 + 66118 + 2 * 61 + 146 + 4 * 16312 + 668018 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each save runs through a FaultyFile that fails or cuts at c.at, wrapped around the file
        // the save opens.
        FileWrapper wrap = [&](IFile& inner) { return std::make_unique<FaultyFile>(inner, c.fault, c.at); };
        EXPECT_THROW(
            SaveDesignFile(path, second.rec.get(), second.header, second.results.Get(), options, wrap),
            FileException);
        EXPECT_EQ(Contents(path), previous);
        // Only the design itself remains, so a failed save leaves no extra file in the directory.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
    }

    // A record the writer refuses leaves the file as it was, too.
    second.rec->m_nRowsPerp = 40;
    EXPECT_THROW(SaveDesignFile(path, second.rec.get(), second.header, second.results.Get(), options),
                 DesignFileError);
    EXPECT_EQ(Contents(path), previous);
}

// Whether to store the results is asked before the save starts: while the question is open the
// design is its previous bytes and nothing of the save lies beside it, also where the save writes
// into the file itself (a design with a second name); the answer then decides what is written.
TEST_F(DesignFileSave, TheResultsQuestionIsAskedWhileTheFileIsAsItWas) {
    Design first;
    SmallDesign(first);
    Design second;
    RichDesign(second, 5);
    // Expected sizes are taken from in-memory writes of the same design with each answer.
    const std::size_t withResults = WriteToMemory(second, true).size();
    const std::size_t withoutResults = WriteToMemory(second, false).size();
    auto entries = [&] { return std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()); };
    for (const bool secondName : {false, true}) {
        for (const bool store : {true, false}) {
            SCOPED_TRACE(std::string(secondName ? "into the file itself" : "by rename") +
                         (store ? ", results stored" : ", results declined"));
            fs::remove_all(m_dir);
            fs::create_directories(m_dir);
            const fs::path path = m_dir / "q.KUI6";
            DesignWriteOptions options;
            options.clock = FixedTime;
            ASSERT_EQ(SaveDesignFile(path, first.rec.get(), first.header, first.results.Get(), options), 1);
            // A hard link gives the design a second name; the save then writes into the file
            // itself (see the comment above the test).
            if (secondName)
                fs::create_hard_link(path, m_dir / "second.KUI6");
            const std::string previous = Contents(path);
            const auto before = entries();
            int asked = 0;
            options.confirmStoreResults = [&] {
                ++asked;
                EXPECT_EQ(Contents(path), previous) << "the design changed while the question was open";
                EXPECT_EQ(entries(), before) << "a save had begun";
                return store;
            };
            ASSERT_EQ(SaveDesignFile(path, second.rec.get(), second.header, second.results.Get(), options),
                      1);
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(Contents(path).size(), store ? withResults : withoutResults);
            if (secondName) {
                // Both names show the new bytes, so the save kept the linked file itself.
                EXPECT_EQ(Contents(m_dir / "second.KUI6"), Contents(path));
            }
            // No leftover entry once the save is done.
            EXPECT_EQ(entries(), before);
        }
    }
}

TEST_F(DesignFileSave, ExistingDesignKeepsItsCreationDate) {
    const fs::path path = m_dir / "b.KUI6";
    Design d;
    SmallDesign(d);
    DesignWriteOptions first;
    first.clock = FixedTime;
    first.createdDate = "98-01-02"; // as if created long ago
    ASSERT_EQ(SaveDesignFile(path, d.rec.get(), d.header, d.results.Get(), first), 1);

    DesignWriteOptions later;
    // Ten days later is 2007-03-31, which the updated date must show.
    later.clock = [] { return FixedTime() + 86400 * 10; };
    ASSERT_EQ(SaveDesignFile(path, d.rec.get(), d.header, d.results.Get(), later), 1);
    // No createdDate was given, yet saving over the existing design keeps its creation date.
    EXPECT_STREQ(d.rec->m_szCreated, "98-01-02");
    EXPECT_STREQ(d.rec->m_szUpdated, "07-03-31");

    // Save As to a new name: created today.
    ASSERT_EQ(SaveDesignFile(m_dir / "c.KUI6", d.rec.get(), d.header, d.results.Get(), later), 1);
    // A path with no file yet takes the clock's date as its creation date.
    EXPECT_STREQ(d.rec->m_szCreated, "07-03-31");
}

// ---- damaged and truncated files ------------------------------------------------------------------

// The file of SmallDesign with its results: 18 grid cells, marker at 460,834, one group section
// with one blank check position, G at 644,451, its position count at 644,571.
std::vector<std::uint8_t> SmallFile() {
    Design d;
    SmallDesign(d);
    return WriteToMemory(d);
}

TEST(DesignFileRead, DamagedFilesAreRefusedAndTheRecordKeepsItsContent) {
    const std::vector<std::uint8_t> good = SmallFile();
    const std::size_t size = good.size();
    struct Case {
        const char* why;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        std::string message;
    };
    // Two prefixes: a file that ends early, and a value out of range.
    const std::string cut = "設計ファイルが途中で切れています: ";
    const std::string broken = "設計ファイルが壊れています: ";
    // Each truncation message gives the block, its file position, its size and the bytes still
    // there. For example, GroundBlock at 562 in a 600-byte file leaves 38 of its 196 bytes, and
    // CaissonBlock at 457,778 cut at 459,000 leaves 1,222. The count checks name the field, the
    // position and the limit.
    const Case cases[] = {
        {"49 bytes: no whole header", [](auto& b) { b.resize(49); },
         cut + "ヘッダー (ファイル位置 0, 50 バイト) のうち 49 バイトしか読めません。"},
        {"ends inside GroundBlock", [](auto& b) { b.resize(600); },
         cut + "GroundBlock (ファイル位置 562, 196 バイト) のうち 38 バイトしか読めません。"},
        {"ends inside the load cases 17-50", [](auto& b) { b.resize(36000); },
         cut +
             "LoadCaseTable (cases 17-50) (ファイル位置 35890, 2074 バイト) のうち 110 バイトしか読めません。"},
        {"ends inside PileLayerTable: truncation, not the shifted layout", [](auto& b) { b.resize(258000); },
         cut + "PileLayerTable (ファイル位置 215602, 43260 バイト) のうち 42398 バイトしか読めません。"},
        {"ends inside CaissonBlock", [](auto& b) { b.resize(459000); },
         cut + "CaissonBlock (ファイル位置 457778, 1540 バイト) のうち 1222 バイトしか読めません。"},
        {"ends before the grid", [](auto& b) { b.resize(459318); },
         cut + "ResultGrid (ファイル位置 459826, 1008 バイト) のうち 0 バイトしか読めません。"},
        {"ends inside a selection table", [](auto& b) { b.resize(460851 + 100); },
         cut + "計算結果の m_aSelectA (ファイル位置 460851, 91800 バイト) のうち 100 バイトしか読めません。"},
        {"ends inside the pile-head results", [size](auto& b) { b.resize(size - 10); },
         cut + "KuiHedResults (ファイル位置 " + std::to_string(size - 668018) +
             ", 668018 バイト) のうち 668008 バイトしか読めません。"},
        {"31 rows along the axis", [](auto& b) { Poke<std::int16_t>(b, 3634, 31); },
         broken + "ArrangementBlock (ファイル位置 3634) の m_nRowsAxis が 31 で、上限 30 を超えています。"},
        {"51 load cases", [](auto& b) { Poke<std::int16_t>(b, 3644, 51); },
         broken + "ArrangementBlock (ファイル位置 3644) の m_nCases が 51 で、上限 50 を超えています。"},
        {"60 calculated cases with results",
         [](auto& b) {
             Poke<std::int16_t>(b, 50 + 85, 1);
             Poke<std::int16_t>(b, 4576, 60);
         },
         broken + "ArrangementBlock (ファイル位置 4576) の m_nCalcCases が 60 で、上限 50 を超えています。"},
        {"31 group sections", [](auto& b) { Poke<std::int32_t>(b, 644451, 31); },
         broken + "計算結果 (ファイル位置 644451) のグループ数が 31 で、上限 30 を超えています。"},
        {"a negative position count", [](auto& b) { Poke<std::int32_t>(b, 644571, -1); },
         broken + "計算結果のグループ 0 (ファイル位置 644571) の チェック位置数 が -1 で、負の値です。"},
        {"more positions than the file holds", [](auto& b) { Poke<std::int32_t>(b, 644571, 100000000); },
         broken +
             "計算結果のグループ 0 (ファイル位置 644571) の チェック位置数 が 100000000 で、ファイルの残り " +
             std::to_string(size - 644575) + " バイトに収まりません。"},
        {"31 head rows", [](auto& b) { Poke<std::int32_t>(b, 644575 + 61 + 13140 + 4 + 16 + 4 + 120, 31); },
         broken +
             "計算結果のグループ 0 (ファイル位置 657920) の m_nHeadRows が 31 で、範囲 0〜30 を外れています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        Design d;
        // The record is filled with generator bytes and the store is marked saved. The checks
        // below then prove that a refused file changes neither, and that the same store object
        // stays in place.
        Bytes(9).Fill(d.rec->Bytes(), kRecordSize);
        d.results->m_bSaved = 1;
        const CCalcResultStore* store = &d.results.Get();
        const std::vector<std::uint8_t> before(d.rec->Bytes(), d.rec->Bytes() + kRecordSize);
        std::string message;
        EXPECT_EQ(ReadFromMemory(bytes, d, &message), 1);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(std::memcmp(d.rec->Bytes(), before.data(), kRecordSize), 0) << "the record changed";
        EXPECT_EQ(&d.results.Get(), store);
        EXPECT_EQ(d.results->m_bSaved, 1);
    }
}

// A grid of 30 x 30 rows lies in the file as in the record, so it is read straight into place; a
// file that ends inside it must still leave the record as it was.
TEST(DesignFileRead, AFullGridReadsBackAndAFileEndingInsideItIsRefused) {
    Design d;
    d.rec->m_nRowsAxis = 30;
    d.rec->m_nRowsPerp = 30;
    d.rec->m_nCases = 2;
    // 2 cases × 50,400 bytes: with 30 × 30 rows, every cell of both cases is in use.
    Bytes(5).Fill(d.rec->Bytes() + kResultGridOffset, 2 * 50400);
    const std::vector<std::uint8_t> file = WriteToMemory(d);

    Design back;
    ASSERT_EQ(ReadFromMemory(file, back), 0);
    EXPECT_EQ(
        std::memcmp(back.rec->Bytes() + kResultGridOffset, d.rec->Bytes() + kResultGridOffset, 2 * 50400), 0);

    const std::size_t gridAt = 459826;
    // Cut at the grid's start, inside the second case, and one byte short of the end.
    for (const std::size_t keep : {std::size_t{0}, std::size_t{50400 + 30}, std::size_t{2 * 50400 - 1}}) {
        SCOPED_TRACE(keep);
        std::vector<std::uint8_t> cut = file;
        cut.resize(gridAt + keep);
        Design other;
        Bytes(9).Fill(other.rec->Bytes(), kRecordSize);
        const std::vector<std::uint8_t> before(other.rec->Bytes(), other.rec->Bytes() + kRecordSize);
        std::string message;
        EXPECT_EQ(ReadFromMemory(cut, other, &message), 1);
        EXPECT_EQ(
            message,
            "設計ファイルが途中で切れています: ResultGrid (ファイル位置 459826, 100800 バイト) のうち " +
                std::to_string(keep) + " バイトしか読めません。");
        EXPECT_EQ(std::memcmp(other.rec->Bytes(), before.data(), kRecordSize), 0) << "the record changed";
    }
}

TEST(DesignFileRead, RepairsOutOfRangeFactors) {
    struct Case {
        const char* why;
        std::size_t field;
        double stored, read;
    };
    // Rules shown by the rows: γ outside 0.01..99.99 or unset becomes 1.0. An anchorage factor
    // above 999.99 or unset becomes 35.0. A pile length of 0 takes the 7.5 stored at 149.
    const Case cases[] = {
        {"γ 0.01 stays", 418, 0.01, 0.01},
        {"γ 99.99 stays", 418, 99.99, 99.99},
        {"γ 0.0 becomes 1.0", 418, 0.0, 1.0},
        {"γ 100.0 becomes 1.0", 418, 100.0, 1.0},
        {"γ not entered becomes 1.0", 418, kNotEntered, 1.0},
        {"n 999.99 stays", 8321, 999.99, 999.99},
        {"n 1000.0 becomes 35.0", 8321, 1000.0, 35.0},
        {"n not entered becomes 35.0", 8321, kNotEntered, 35.0},
        {"a pile length of 0 takes the embedded length", 223, 0.0, 7.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Design source;
        // Every row stores 7.5 at 149; only the last row's repair uses it.
        Put(*source.rec, 149, 7.5);
        Put(*source.rec, c.field, c.stored);
        const std::vector<std::uint8_t> bytes = WriteToMemory(source, false);
        Design target;
        ASSERT_EQ(ReadFromMemory(bytes, target), 0);
        double read = 0;
        // Reads the field by memcpy, because a record offset need not be aligned for double.
        std::memcpy(&read, target.rec->Bytes() + c.field, sizeof read);
        EXPECT_EQ(read, c.read);
    }
}

// ---- earlier generations' kinds of read (the parser under lenient rules) ----------------------------

TEST(DesignFileParse, ShiftedLayoutEndingWithPileLayerTableIsFoundByTheProbe) {
    Design source;
    RichDesign(source, 11);
    const std::vector<std::uint8_t> full = WriteToMemory(source, false);
    // Everything from GroupPileFields on three slots earlier; the file ends with PileLayerTable.
    const std::size_t from = df::kBlocks[df::kGroupPileFields].Absolute();
    const std::size_t end = df::kBlocks[df::kPileLayerTable].Absolute() + 43260;
    // Drops the 1,536 bytes just before GroupPileFields, so every later block sits 1,536 bytes
    // earlier; the probe reports this as a shift of -3. The file then ends right after
    // PileLayerTable.
    std::vector<std::uint8_t> shifted(full.begin(), full.begin() + from - 1536);
    shifted.insert(shifted.end(), full.begin() + from, full.begin() + end);

    df::ReadRules lenient = df::RulesFor(14);
    // With truncation not counted as damage, the early end is reported in endedEarly instead of
    // being thrown.
    lenient.truncationIsDamage = false;
    // The image starts zeroed, so any byte the parser leaves untouched reads 0.
    std::vector<std::uint8_t> image(kRecordSize, 0);
    MemoryFile file(shifted);
    const df::ParsedDesign parsed = df::ParseDesignFile(file, image, lenient);
    EXPECT_EQ(parsed.blockShift, -3);
    EXPECT_TRUE(parsed.endedEarly);
    EXPECT_EQ(parsed.results, df::ResultsPart::NotReached);
    // PileLayerTable came from its shifted place.
    EXPECT_EQ(std::memcmp(parsed.image.data() + 206117, source.rec->Bytes() + 206117, 43260), 0);
    // The bearing rows were rebuilt from the row tables and the row angles.
    // (RowAngles, whose place holds GroupPileFields in this layout, takes the whole-number
    // inclinations of the row tables.)
    for (int i = 0; i < 2; ++i) {
        // Each 16-byte bearing row at 249,378 takes its first 8 bytes from the row table at 7,250
        // (12 bytes per row). Its last 8 bytes come from the image at 95,860.
        EXPECT_EQ(std::memcmp(parsed.image.data() + 249378 + 16 * i, source.rec->Bytes() + 7250 + 12 * i, 8),
                  0)
            << "row " << i;
        EXPECT_EQ(
            std::memcmp(parsed.image.data() + 249378 + 16 * i + 8, parsed.image.data() + 95860 + 16 * i, 8),
            0)
            << "row " << i;
    }
    // Rows beyond the axis row count and all later blocks keep the image's bytes.
    EXPECT_EQ(parsed.image[249378 + 16 * 2], 0);
    EXPECT_EQ(parsed.image[258382], 0);
}

TEST(DesignFileParse, EarlierFileEndingAfterTheLeadingBlocksFailsAtGroupPileFields) {
    Design source;
    SmallDesign(source);
    std::vector<std::uint8_t> bytes = WriteToMemory(source, false);
    // Under lenient rules, the parser must still refuse a file that holds no bytes at all for
    // GroupPileFields.
    bytes.resize(df::kBlocks[df::kSijiBlock2].Absolute() + 240); // ends right after read 13

    df::ReadRules lenient = df::RulesFor(14);
    lenient.truncationIsDamage = false;
    MemoryFile file(bytes);
    try {
        // The image is filled with 0xAB; only the thrown message is checked here.
        df::ParseDesignFile(file, std::vector<std::uint8_t>(kRecordSize, 0xAB), lenient);
        ADD_FAILURE() << "read 20 must fall short";
    } catch (const DesignFileError& e) {
        EXPECT_STREQ(e.what(),
                     "設計ファイルが途中で切れています: GroupPileFields (ファイル位置 102450, 2940 バイト) "
                     "のうち 0 バイトしか読めません。");
    }
}

} // namespace
} // namespace zeko
