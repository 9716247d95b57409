// A second, independent transcription of the current design-file layout, held against what the
// writer produces byte for byte: the whole header, each of the 71 blocks at its position with its
// stored bytes, zero bytes everywhere else, the grid's cell order and every item of the results
// part in its order. It deliberately does not use block_table.hpp: a slip in that table, or one
// made alike in the writer and the reader, would still read back and only shows up here.
#include "record/design_file.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "record/calc_result_store.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

// One block: position from the end of the header, bytes it stores, first record byte.
struct Block {
    // Added to 50 to get the absolute file offset, since the 50-byte header comes first.
    std::uint32_t position;
    std::uint32_t stored;
    // Record order is not file order. Block 13 reads from 5175 and block 46 from 2472, and blocks
    // 33 and 34 both start at 249859 with different stored lengths.
    std::uint32_t recordFirst;
};

// clang-format off
constexpr Block kLayout[71] = {
    {0x0,     233,   0},      {0x200,   196,   234},    {0x400,   840,   431},    {0x800,   1200,  1272},
    {0xE00,   944,   3193},   {0x1200,  1024,  4138},   {0x1600,  360,   7250},   {0x1800,  360,   7611},
    {0x1A00,  202,   7972},   {0x1C00,  154,   8175},   {0x1E00,  26624, 8330},   {0x8600,  720,   92331},
    {0x8A00,  240,   93052},  {0x8C00,  2074,  5175},   {0x9600,  57120, 35210},  {0x17C00, 16,    93293},
    {0x17E00, 2308,  93310},  {0x18800, 240,   95619},  {0x18A00, 480,   95860},  {0x19000, 2940,  96341},
    {0x19C00, 1620,  99762},  {0x1A400, 720,   101383}, {0x1A800, 1740,  102104}, {0x1B000, 1800,  103845},
    {0x1B800, 78,    105646}, {0x1BA00, 480,   105725}, {0x1BC00, 264,   106206}, {0x1BE00, 564,   106471},
    {0x1C200, 198,   107036}, {0x1C400, 84000, 107235}, {0x30E00, 14880, 191236}, {0x34A00, 43260, 206117},
    {0x3F400, 480,   249378}, {0x3F600, 480,   249859}, {0x3F800, 1024,  249859}, {0x3FC00, 7200,  251181},
    {0x41A00, 630,   258382}, {0x41E00, 765,   259013}, {0x42200, 482,   259779}, {0x42400, 3602,  260262},
    {0x43400, 1980,  263865}, {0x46A00, 14400, 265846}, {0x4A600, 1202,  294647}, {0x4AC00, 82,    296571},
    {0x4AE00, 18,    296654}, {0x4B000, 720,   295849}, {0x4B400, 720,   2472},   {0x4B800, 310,   296674},
    {0x4BA00, 480,   296985}, {0x4BC00, 480,   297466}, {0x4BE00, 504,   297947}, {0x4C000, 16524, 298452},
    {0x50200, 162,   314977}, {0x50400, 480,   315140}, {0x50600, 496,   315621}, {0x50800, 14400, 316118},
    {0x54200, 6363,  330519}, {0x56000, 32926, 336883}, {0x5E200, 600,   369810}, {0x5E600, 1920,  370411},
    {0x5EE00, 14400, 280246}, {0x62800, 43200, 372333}, {0x6D200, 300,   415534}, {0x6D400, 480,   415835},
    {0x6D600, 488,   416316}, {0x6D800, 504,   416805}, {0x6DA00, 992,   417310}, {0x6E000, 104,   418303},
    {0x6E200, 1082,  418408}, {0x6E800, 5040,  419491}, {0x6FC00, 1540,  424532},
};
// clang-format on

constexpr std::size_t kGridStart = 459826;

// Bytes without a short period, so no two ranges of the record look alike; never zero.
std::uint8_t PatternByte(std::size_t i, unsigned salt) {
    // Each index is scaled by a large odd multiplier and offset by the salt; bits 16 to 23 of the
    // product become the byte.
    const std::uint32_t x = static_cast<std::uint32_t>(i) * 2654435761u + salt * 40503u;
    // The OR with 1 sets the low bit, so a pattern byte is never zero and can always be told from
    // a gap byte. For i = 0 and salt 1, x is 40503, which shifts to 0, giving byte 1.
    return static_cast<std::uint8_t>((x >> 16) | 1);
}

// Callers pass a different salt for each range, so two filled tables never hold equal bytes.
void FillPattern(void* data, std::size_t size, unsigned salt) {
    auto* p = static_cast<std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i)
        p[i] = PatternByte(i, salt);
}

struct Design {
    // Create alone is followed by ResetDesignRecord in the constructor, so each test starts from a
    // new design's values.
    std::unique_ptr<CDesignRecord> rec = CDesignRecord::Create();
    CalcResultStoreOwner results;
    std::array<std::uint8_t, 50> header{};

    Design() {
        ResetDesignRecord(rec.get());
        // The writer takes this 50-byte template and stores it as the file header.
        FillDesignHeaderTemplate(header);
    }

    std::vector<std::uint8_t> Write(bool storeResults) {
        MemoryFile file;
        DesignWriteOptions options;
        // A fixed clock makes the time stamp the writer puts into block 0 the same on every run.
        options.clock = [] { return std::time_t{1174478400}; };
        options.createdDate = "01-02-03";
        // The callback's answer decides whether the writer appends the grid and results part;
        // Write(false) ends the file with block 70.
        options.confirmStoreResults = [storeResults] { return storeResults; };
        // The writer returns 1 on success; a failure is recorded but the bytes are still returned.
        EXPECT_EQ(WriteDesignFile(rec.get(), header, file, results.Get(), options), 1);
        return file.Bytes();
    }
};

// Reads the file like a stream, so each item is checked at the place its predecessors leave.
class Cursor {
  public:
    // Only a reference is kept, so the vector must outlive the cursor.
    explicit Cursor(const std::vector<std::uint8_t>& bytes, std::size_t at) : m_bytes(bytes), m_at(at) {}
    template <class T> T Take() {
        T value{};
        // A read past the end records a failure, returns a value-initialized T and still advances.
        EXPECT_LE(m_at + sizeof value, m_bytes.size());
        if (m_at + sizeof value <= m_bytes.size())
            std::memcpy(&value, m_bytes.data() + m_at, sizeof value);
        // Advancing even on a short read keeps every later item at its expected position.
        m_at += sizeof value;
        return value;
    }
    // True when the next `size` bytes equal `data`.
    bool Same(const void* data, std::size_t size) {
        // A mismatch or short range returns false without stopping the walk, so one bad item does
        // not shift the checks after it.
        const bool same =
            m_at + size <= m_bytes.size() && std::memcmp(m_bytes.data() + m_at, data, size) == 0;
        // The cursor moves by `size` in every case, like Take.
        m_at += size;
        return same;
    }
    std::size_t At() const { return m_at; }

  private:
    const std::vector<std::uint8_t>& m_bytes;
    std::size_t m_at;
};

TEST(DesignFileAudit, HeaderAndBlocksLieExactlyWhereTheLayoutPutsThem) {
    Design d;
    // Patterning the whole input part means a block copied from the wrong record offset cannot
    // match by chance.
    FillPattern(d.rec->Bytes(), kInputPartSize, 1);
    // Counts are set after the fill so the writer sees small, valid values instead of pattern
    // bytes.
    d.rec->m_nRowsAxis = 2;
    d.rec->m_nRowsPerp = 3;
    d.rec->m_nCases = 0; // no grid cells: the file ends with block 70
    d.rec->m_nAnteiDone = 0;
    d.rec->m_nLengthMode = 1;
    d.rec->m_nUnitSI = 0;
    d.rec->m_dUnitFactor = 9.5;
    d.rec->m_nStructure = 3;
    const std::vector<std::uint8_t> bytes = d.Write(false);
    // Block 70 sits at 0x6FC00 and stores 1540 bytes, so the file ends at 50 + 457728 + 1540 =
    // 459318.
    ASSERT_EQ(bytes.size(), 459318u);

    std::uint8_t header[50] = {0x8D, 0x59, 0x8A, 0xEE, 0x91, 0x62, 0x8C, 0x76, 0x8E, 0x5A, // 杭基礎計算
                               0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    'Z',
                               'E',  'K',  'O',  ' ',  '4',  '.',  '0',  '0',  0,    14,   0};
    // Bytes 32 to 39 carry m_dUnitFactor, set to 9.5 above.
    const double factor = 9.5;
    std::memcpy(header + 32, &factor, 8);
    // Array elements past the initializer list are zero, so bytes 41 to 49 of the header must be
    // zero.
    header[40] = 1;
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(bytes[i], header[i]) << "header byte " << i;

    // The writer's own changes to block 0 are part of what it stores.
    EXPECT_EQ(std::memcmp(d.rec->Bytes() + 61,
                          "01-02-03\0"
                          "07-03-21\0",
                          18),
              0);
    // The writer copies the length mode into offset 231, inside block 0's 233 bytes, so the block
    // check below also covers it.
    std::int16_t lengthModeCopy = 0;
    std::memcpy(&lengthModeCopy, d.rec->Bytes() + 231, 2);
    EXPECT_EQ(lengthModeCopy, 1);

    // Marks the file bytes that some block owns; every other byte after the header must be zero.
    std::vector<bool> covered(bytes.size(), false);
    for (int n = 0; n < 71; ++n) {
        const Block& b = kLayout[n];
        const std::size_t at = 50 + b.position;
        // Asserting first keeps the memcmp from reading past the end of a short file.
        ASSERT_LE(at + b.stored, bytes.size()) << "block " << n;
        EXPECT_EQ(std::memcmp(bytes.data() + at, d.rec->Bytes() + b.recordFirst, b.stored), 0)
            << "block " << n;
        for (std::size_t i = at; i < at + b.stored; ++i)
            covered[i] = true;
    }
    // Only the first five stray bytes are reported, so a shifted block does not flood the output.
    std::size_t stray = 0;
    for (std::size_t i = 50; i < bytes.size() && stray < 5; ++i)
        if (!covered[i] && bytes[i] != 0) {
            ADD_FAILURE() << "non-zero byte between blocks at " << i;
            ++stray;
        }
}

// A different-length design whose slope runs perpendicular (grid rows swapped), 4 calculated
// cases on 2 x 3 rows and two pile-kind Nos. with lists of different lengths.
TEST(DesignFileAudit, GridAndResultsPartFollowTheLayoutItemByItem) {
    Design d;
    CDesignRecord& r = *d.rec;
    // The grid and pile-head results get their own salts, so they cannot be confused with each
    // other or with the input part.
    FillPattern(r.Bytes() + kResultGridOffset, kResultGridSize, 2);
    FillPattern(&r.m_KuiHedResults, sizeof r.m_KuiHedResults, 3);
    r.m_nRowsAxis = 2;
    r.m_nRowsPerp = 3;
    // The grid walk below reads 4 cases, so with m_nAnteiDone set the writer counts m_nCalcCases,
    // not m_nCases.
    r.m_nCases = 3;
    r.m_nAnteiDone = 1;
    r.m_nCalcCases = 4;
    r.m_nLengthMode = 1;
    r.m_nSlopeDir = 1;
    r.m_nGroupRowsAxis = 5;
    r.m_nGroupRowsPerp = 2; // G comes from here

    CCalcResultStore& s = d.results.Get();
    // A distinctive value, found again as the first item after the marker.
    s.m_bSaved = 0x11223344;
    FillPattern(s.m_aSelectA, sizeof s.m_aSelectA, 4);
    FillPattern(s.m_aSelectB, sizeof s.m_aSelectB, 5);
    FillPattern(s.m_aPileConstA, sizeof s.m_aPileConstA, 6);
    FillPattern(s.m_aPileConstB, sizeof s.m_aPileConstB, 7);
    FillPattern(s.m_aPileConstC, sizeof s.m_aPileConstC, 8);
    // Row 4 is not touched by the per-group loop, so every group's section must repeat 7000 to
    // 7029.
    for (int g = 0; g < 30; ++g)
        s.m_aKindInts[4][g] = 7000 + g;
    s.m_nHeadRows = 0x0A0B0C0D;
    FillPattern(s.m_aHeadForces, sizeof s.m_aHeadForces, 9);
    FillPattern(s.m_aHeadCaseRows, sizeof s.m_aHeadCaseRows, 10);
    FillPattern(s.m_aHeadRowNames, sizeof s.m_aHeadRowNames, 11);
    // One heap buffer is reused for every record; Add stores the contents, and memset gives each
    // record its own byte value.
    auto stress = std::make_unique<StressResult>();
    for (int g = 0; g < 3; ++g) { // No. 2 lies beyond G and must not appear
        CCheckPositionSettings& set = s.m_aCheckSettings[g];
        set.m_nKindIndex = 100 + g;
        set.m_bMmax = 200 + g;
        set.m_bHalf = 300 + g;
        set.m_bSmax = 400 + g;
        set.m_bNamed = 500 + g;
        for (int k = 0; k < 4; ++k) {
            set.m_adMmax[k] = 1000 + k + 10 * g;
            set.m_adHalf[k] = 2000 + k + 10 * g;
            set.m_adSmax[k] = 3000 + k + 10 * g;
        }
        CheckPosition position = CheckPosition::Blank();
        position.dDistance = 7.5 + g;
        // With the blank position this makes two, the count read back for each group.
        set.m_Positions.Add(position); // after the blank one: two positions
        // Group g gets g + 2 cut-off rows, each a single byte value; for g = 1 these are 0x50,
        // 0x51 and 0x52.
        for (int k = 0; k < g + 2; ++k) {
            CutoffRow row;
            std::memset(&row, 0x40 + 16 * g + k, sizeof row);
            s.m_aCutoffRows[g].push_back(row);
        }
        for (int t = 0; t < 4; ++t)
            s.m_aKindInts[t][g] = 9000 + 100 * t + g;
        // Group g gets g + 1 stress records, so each group's section has a different length.
        for (int k = 0; k < g + 1; ++k) {
            std::memset(stress.get(), 0x60 + 16 * g + k, sizeof *stress);
            s.m_aStressResults[g].Add(*stress);
        }
    }

    const std::vector<std::uint8_t> bytes = d.Write(true);
    // The grid starts at 50 + 0x70400 = 459826, the next boundary after block 70 ends at 459318.
    Cursor in(bytes, kGridStart);

    // Perpendicular rows outside, rows along the axis inside.
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                EXPECT_TRUE(in.Same(r.Bytes() + kResultGridOffset + 50400 * c + 1680 * i + 56 * j, 56))
                    << "cell " << c << " " << i << " " << j;

    EXPECT_TRUE(in.Same("\x92\x66\x96\xCA\x8C\x76\x8E\x5A\x8C\x8B\x89\xCA", 13))
        << "断面計算結果 and its NUL";
    EXPECT_EQ(in.Take<std::int32_t>(), 0x11223344);
    EXPECT_TRUE(in.Same(s.m_aSelectA, 91800));
    EXPECT_TRUE(in.Same(s.m_aSelectB, 91800));
    ASSERT_EQ(in.Take<std::int32_t>(), 2) << "group count";
    for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        // The section start is remembered so the total length of the group can be checked after
        // its items.
        const std::size_t sectionStart = in.At();
        EXPECT_EQ(in.Take<std::int32_t>(), 100 + g);
        EXPECT_EQ(in.Take<std::int32_t>(), 200 + g);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(in.Take<double>(), 1000 + k + 10 * g);
        EXPECT_EQ(in.Take<std::int32_t>(), 300 + g);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(in.Take<double>(), 2000 + k + 10 * g);
        EXPECT_EQ(in.Take<std::int32_t>(), 400 + g);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(in.Take<double>(), 3000 + k + 10 * g);
        EXPECT_EQ(in.Take<std::int32_t>(), 500 + g);
        ASSERT_EQ(in.Take<std::int32_t>(), 2) << "positions";
        for (int p = 0; p < 2; ++p)
            EXPECT_TRUE(in.Same(&s.m_aCheckSettings[g].m_Positions.GetAt(p), 61));
        // The three pile-constant tables are not per-group data, yet they are stored again in each
        // group's section.
        EXPECT_TRUE(in.Same(s.m_aPileConstA, 4380));
        EXPECT_TRUE(in.Same(s.m_aPileConstB, 4380));
        EXPECT_TRUE(in.Same(s.m_aPileConstC, 4380));
        ASSERT_EQ(in.Take<std::int32_t>(), g + 2) << "cut-off rows";
        for (int k = 0; k < g + 2; ++k)
            EXPECT_TRUE(in.Same(std::vector<std::uint8_t>(146, std::uint8_t(0x40 + 16 * g + k)).data(), 146));
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(in.Take<std::int32_t>(), 9000 + 100 * t + g);
        ASSERT_EQ(in.Take<std::int32_t>(), g + 1) << "stress records";
        for (int k = 0; k < g + 1; ++k)
            EXPECT_TRUE(
                in.Same(std::vector<std::uint8_t>(16312, std::uint8_t(0x60 + 16 * g + k)).data(), 16312));
        for (int n = 0; n < 30; ++n)
            EXPECT_EQ(in.Take<std::int32_t>(), 7000 + n);
        EXPECT_EQ(in.Take<std::int32_t>(), 0x0A0B0C0D);
        EXPECT_TRUE(in.Same(s.m_aHeadForces, 1680));
        EXPECT_TRUE(in.Same(s.m_aHeadCaseRows, 50400));
        EXPECT_TRUE(in.Same(s.m_aHeadRowNames, 630));
        // The fixed part is 120 settings bytes, 13140 for the three tables, 16 for four kind ints,
        // 120 for the kind row, 52710 for the head tables and 12 for three counts. For g = 0 this
        // is 66118 + 122 + 292 + 16312 = 82844 bytes.
        EXPECT_EQ(in.At() - sectionStart, 66118u + 61 * 2 + 146 * (g + 2) + 16312 * (g + 1));
    }
    // The pile-head results come straight after the last group.
    EXPECT_TRUE(in.Same(&r.m_KuiHedResults, 668018));
    EXPECT_EQ(in.At(), bytes.size()) << "the pile-head results end the file";
}

} // namespace
} // namespace zeko
