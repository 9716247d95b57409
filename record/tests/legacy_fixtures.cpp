// Builders of older design files for the reader tests: each lays the bytes of a record image (or
// of single fields, for the DOS program) at the positions and lengths its version used.
#include "record/tests/legacy_fixtures.hpp"

#include <algorithm>
#include <stdexcept>

#include "record/block_table.hpp"

namespace zeko::test {

// Compares the same range at the same offset in both records.
bool SameBytes(const CDesignRecord& a, const CDesignRecord& b, std::size_t offset, std::size_t n) {
    return std::memcmp(a.Bytes() + offset, b.Bytes() + offset, n) == 0;
}

// Every byte holds a new design's value, which tests compare against for blocks a file does not
// hold.
std::unique_ptr<CDesignRecord> ResetRecord() {
    auto r = CDesignRecord::Create();
    ResetDesignRecord(r.get());
    return r;
}

std::unique_ptr<CDesignRecord> PatternRecord(std::uint32_t seed) {
    auto r = ResetRecord();
    std::uint32_t state = seed;
    // A linear congruential step; each byte is 1 + (top 8 bits mod 0x6F), so it lies in 1 to 111
    // and is never zero.
    for (std::size_t i = 0; i < kInputPartSize; ++i) {
        state = state * 1664525u + 1013904223u;
        r->Bytes()[i] = static_cast<std::uint8_t>(1 + (state >> 24) % 0x6F);
    }
    // The fields below are overwritten after the fill so counts stay small. The reader refuses N
    // values above 80 and rows above 30, so raw pattern values would fail.
    Put<std::int16_t>(*r, 85, 0); // no stability results
    Put<std::int16_t>(*r, 95, 1); // steel pipe
    Put<std::int16_t>(*r, 97, 1);
    Put<std::int16_t>(*r, 262, 3);    // strata
    Put<std::int16_t>(*r, 264, 2);    // negative-skin-friction layers
    Put<std::int16_t>(*r, 266, 5);    // N values
    Put<std::int16_t>(*r, 3193, 3);   // rows along the axis
    Put<std::int16_t>(*r, 3195, 2);   // rows perpendicular
    Put<std::int16_t>(*r, 3201, 2);   // subgrade layers
    Put<std::int16_t>(*r, 3203, 4);   // load cases
    Put<std::int16_t>(*r, 3245, 1);   // deleted piles
    Put<std::int16_t>(*r, 4135, 4);   // calculated cases
    Put<std::int16_t>(*r, 105648, 0); // single length
    Put<std::int16_t>(*r, 105650, 0);
    Put<std::int16_t>(*r, 105652, 3);
    Put<std::int16_t>(*r, 105654, 2);
    return r;
}

std::vector<std::uint8_t> ProgramHeader(const char* tag, std::uint8_t revision) {
    std::vector<std::uint8_t> h(50, 0);
    // sizeof minus 1 leaves out the literal's terminating zero, so exactly 10 bytes are copied.
    static constexpr char kTitle[] = "\x8D\x59\x8A\xEE\x91\x62\x8C\x76\x8E\x5A"; // "杭基礎計算"
    std::memcpy(h.data(), kTitle, sizeof kTitle - 1);
    // The tag is cut to 9 bytes, so it ends before byte 30. "ZEKO 4.00" is exactly 9 bytes.
    std::memcpy(h.data() + 20, tag, std::min<std::size_t>(std::strlen(tag), 9));
    // Byte 30 is the revision that BuildRevisionFile passes in; BuildFromPieces passes 0.
    h[30] = revision;
    h[31] = 1;
    const double factor = 9.80665;
    std::memcpy(h.data() + 32, &factor, sizeof factor);
    return h;
}

namespace {

struct Piece {
    std::uint32_t position; // after the header
    std::size_t recordFirst;
    std::size_t length; // bytes the file holds
};

// The blocks of "ZEKO 3.00", at the positions of the current layout.
constexpr Piece kV3Pieces[] = {
    {0x0, 0, 233},          {0x200, 234, 196},     {0x400, 431, 840},      {0x800, 1272, 1536},
    {0xE00, 3193, 944},     {0x1200, 4138, 1024},  {0x1600, 7250, 360},    {0x1800, 7611, 360},
    {0x1A00, 7972, 202},    {0x1C00, 8175, 154},   {0x1E00, 8330, 26624},  {0x8600, 92331, 720},
    {0x8A00, 93052, 240},   {0x8C00, 5175, 2074},  {0x9600, 35210, 57120}, {0x17C00, 93293, 16},
    {0x17E00, 93310, 2308}, {0x18800, 95619, 240}, {0x18A00, 95860, 480},
};

// The blocks of "ZEKO 2.00": two pieces of GeneralBlock and ArrangementBlock, no liquefaction
// blocks, and everything from LoadCaseTable on 0x200 earlier.
constexpr Piece kV2Pieces[] = {
    {0x0, 0, 109},          {0x6D, 125, 99},      {0x200, 234, 196},    {0x400, 431, 840},
    {0x800, 1272, 1536},    {0xE00, 3193, 300},   {0xF2C, 3973, 163},   {0x1000, 4138, 1024},
    {0x1400, 7250, 360},    {0x1600, 7611, 360},  {0x1800, 7972, 202},  {0x1A00, 8175, 154},
    {0x1C00, 8330, 26624},  {0x8400, 92331, 720}, {0x8800, 93052, 240}, {0x8A00, 5175, 2074},
    {0x9400, 35210, 57120}, {0x17A00, 93293, 16},
};

template <std::size_t N>
std::vector<std::uint8_t> BuildFromPieces(const CDesignRecord& source, const char* tag,
                                          const Piece (&pieces)[N]) {
    // Pieces may come in any order; the file grows to the end of the furthest one, with zeros in
    // the gaps.
    std::vector<std::uint8_t> file = ProgramHeader(tag, 0);
    for (const Piece& p : pieces) {
        const std::size_t at = 50 + p.position;
        // Zero-fill only when the piece runs past the current end, so earlier pieces are never
        // truncated.
        if (file.size() < at + p.length)
            file.resize(at + p.length, 0);
        std::memcpy(file.data() + at, source.Bytes() + p.recordFirst, p.length);
    }
    return file;
}

} // namespace

std::vector<std::uint8_t> BuildV3File(const CDesignRecord& source) {
    return BuildFromPieces(source, "ZEKO 3.00", kV3Pieces);
}

std::vector<std::uint8_t> BuildV2File(const CDesignRecord& source) {
    return BuildFromPieces(source, "ZEKO 2.00", kV2Pieces);
}

// Sections are 256 bytes each; for section 2 at offset 10 the text starts at byte 522.
void DosFile::Text(int section, std::size_t offset, std::string_view text, std::size_t width) {
    // Throws instead of growing, because a DOS test file has a fixed size.
    if (256 * static_cast<std::size_t>(section) + offset + width > m_bytes.size())
        throw std::out_of_range("a text beyond the end of the DOS test file");
    std::uint8_t* at = m_bytes.data() + 256 * static_cast<std::size_t>(section) + offset;
    // The field is padded with spaces and the text copied without a terminator; anything longer
    // than `width` is cut.
    std::memset(at, ' ', width);
    std::memcpy(at, text.data(), std::min(width, text.size()));
}

// ---- earlier revisions of the current layout ----------------------------------------------------

std::size_t GridStart(std::uint8_t revision, bool shifted) {
    // Revisions 0, 2 and 3 share 0x4AE00, and revision 1 has its own position.
    const std::size_t position = revision >= 14  ? 0x70400
                                 : revision >= 9 ? 0x6E800
                                 : revision >= 4 ? 0x6D800
                                 : revision == 1 ? 0x44A00
                                                 : 0x4AE00;
    // For revision 3 shifted this is 50 + 306688 - 1536 = 305202.
    return 50 + position - (shifted ? 1536 : 0);
}

namespace {

namespace df = design_file;

class FileWriter {
  public:
    explicit FileWriter(std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}

    // Grows the file with zeros when needed and writes in place, so blocks may be placed out of
    // order.
    void At(std::size_t at, const void* data, std::size_t n) {
        if (m_bytes.size() < at + n)
            m_bytes.resize(at + n, 0);
        std::memcpy(m_bytes.data() + at, data, n);
    }
    void Append(const void* data, std::size_t n) { At(m_bytes.size(), data, n); }
    template <class T> void Append(T v) { Append(&v, sizeof v); }
    // The generator is the one PatternRecord uses and the seed is taken by value, so equal seeds
    // always append equal bytes.
    void Fill(std::size_t n, std::uint32_t seed) {
        std::vector<std::uint8_t> b(n);
        for (std::size_t i = 0; i < n; ++i) {
            seed = seed * 1664525u + 1013904223u;
            b[i] = static_cast<std::uint8_t>(1 + (seed >> 24) % 0x6F);
        }
        Append(b.data(), n);
    }

  private:
    std::vector<std::uint8_t>& m_bytes;
};

bool RevisionHolds(int block, std::uint8_t revision) {
    // Revision 1 holds nothing after GroupHeadFields, because its grid takes that space.
    if (revision == 1 && block > df::kGroupHeadFields)
        return false; // its grid follows at 0x44A00
    // Checks run in order. Blocks up to EkiNTable1 are in every revision, except Level2LimitTable,
    // which the next check keeps out of all revisions.
    if (block <= df::kEkiNTable1)
        return block != df::kLevel2LimitTable;
    if (revision < 4 || block == df::kLevel2LimitTable)
        return false;
    // The remaining blocks begin at revision 4, except these ranges with later thresholds.
    if (block >= df::kCalcOptBlock1 && block <= df::kCalcOptBlock3)
        return revision >= 5;
    if (block >= df::kCalcOptBlock4 && block <= df::kKuiHedKindTable)
        return revision >= 9;
    if (block >= df::kRingTable)
        return revision >= 14;
    return true;
}

// A stress record as a writer below revision 4 stored it: 16,168 bytes with the position name at
// 384, the shown byte at 873 and the load-case name at 874.
std::vector<std::uint8_t> OldStressRecord(int index) {
    std::vector<std::uint8_t> r(16168, 0);
    // Record 1 gets distance 2.5, the value the reader tests expect at index 1.
    const double distance = 1.5 + index;
    std::memcpy(r.data(), &distance, sizeof distance);
    std::memcpy(r.data() + 384, "Mmax", 5);
    r[873] = 1;
    std::memcpy(r.data() + 874, "CASE", 5);
    const std::int32_t points = 7;
    // Offset 904 holds the force-point count of 7 that the tests look for below revision 4.
    std::memcpy(r.data() + 904, &points, sizeof points);
    return r;
}

void ResultsPart(FileWriter& w, std::uint8_t revision, int stressRecords) {
    // Below revision 4 the table entries and cut-off rows are 98 bytes, not 146, and stress
    // records use the older 16168-byte form.
    const bool old = revision < 4;
    w.Append(df::kResultsMarker, df::kResultsMarkerSize);
    w.Append<std::int32_t>(1); // saved
    w.Fill(2 * 91800, 7);      // selection tables
    w.Append<std::int32_t>(1); // one group
    w.Append<std::int32_t>(2); // kind index
    w.Fill(116 - 4, 8);        // the other settings fields
    w.Append<std::int32_t>(1); // one position
    char position[61] = "PILE-TOP";
    w.Append(position, sizeof position);
    for (int table = 0; table < 3; ++table)
        for (int entry = 0; entry < 30; ++entry) {
            std::vector<std::uint8_t> e(old ? 98 : 146, 0);
            // Entry 29 of table 2 carries 229, the class the tests check to see that entries are
            // not misaligned.
            const std::int16_t pileClass = static_cast<std::int16_t>(100 * table + entry);
            std::memcpy(e.data(), &pileClass, sizeof pileClass);
            w.Append(e.data(), e.size());
        }
    w.Append<std::int32_t>(2); // cut-off rows
    w.Fill(2 * (old ? 98 : 146), 9);
    for (int k = 0; k < 4; ++k)
        w.Append<std::int32_t>(10 + k);
    w.Append<std::int32_t>(stressRecords);
    for (int i = 0; i < stressRecords; ++i) {
        if (old) {
            const std::vector<std::uint8_t> r = OldStressRecord(i);
            w.Append(r.data(), r.size());
        } else {
            // From revision 4 on, a record has 16312 bytes and the position name at 456, not 384.
            std::vector<std::uint8_t> r(16312, 0);
            const double distance = 1.5 + i;
            std::memcpy(r.data(), &distance, sizeof distance);
            std::memcpy(r.data() + 456, "Mmax", 5);
            w.Append(r.data(), r.size());
        }
    }
    // 120 bytes fill the 30 four-byte kind ints that follow the stress records.
    w.Fill(120, 10);
    w.Append<std::int32_t>(3); // head rows
    w.Fill(1680 + 50400 + 630, 11);
    // The pile-head results, present.
    w.Append<std::int32_t>(1);
    w.Fill(668018 - 4, 12);
}

} // namespace

std::vector<std::uint8_t> BuildRevisionFile(const CDesignRecord& source, const RevisionFileOptions& o) {
    std::vector<std::uint8_t> bytes = ProgramHeader("ZEKO 4.00", o.revision);
    FileWriter w(bytes);
    // The earlier layout is 1536 bytes shorter from GroupPileFields on; blocks before it keep
    // their places.
    const std::int64_t shift = o.shifted ? -1536 : 0;
    for (int block = 0; block < df::kBlockCount; ++block) {
        if (!RevisionHolds(block, o.revision))
            continue;
        if (o.shifted && block == df::kRowAngles)
            continue; // the earlier layout has GroupPileFields in its place
        const df::FileBlock& b = df::kBlocks[block];
        const std::size_t at = static_cast<std::size_t>(static_cast<std::int64_t>(b.Absolute()) +
                                                        (block >= df::kGroupPileFields ? shift : 0));
        // Below revision 4, the slot holds the first 240 bytes of each of the 30 LayerTableA
        // entries, then those of LayerTableB, packed at 240 bytes. For t = 1 and no = 2 this
        // writes at + 7680 from 280246 + 960.
        if (block == df::kLayerTableA && o.revision < 4) {
            // One direction of LayerTableA, then one of LayerTableB.
            for (std::size_t t = 0; t < 2; ++t)
                for (std::size_t no = 0; no < 30; ++no)
                    w.At(at + 7200 * t + 240 * no, source.Bytes() + (t == 0 ? 265846 : 280246) + 480 * no,
                         240);
            continue;
        }
        std::size_t length = b.Stored();
        // Below revision 13 this block is stored 2 bytes shorter.
        if (block == df::kKuiHedKindTable && o.revision < 13)
            length -= 2;
        w.At(at, source.Bytes() + b.recordFirst, length);
    }
    if (o.grid || o.results) {
        const std::size_t start = GridStart(o.revision, o.shifted);
        std::int16_t cases = I16(source, 3203);
        // From revision 4, a design whose offset 85 is nonzero lays out its calculated cases
        // instead of its load cases.
        if (o.revision >= 4 && I16(source, 85) != 0)
            cases = I16(source, 4135);
        const int axis = I16(source, 3193);
        const int perp = I16(source, 3195);
        // The grid is transposed only when both 105648 and 105650 are nonzero; then the
        // perpendicular rows form the outer loop.
        const bool swapped = I16(source, 105648) != 0 && I16(source, 105650) != 0;
        const int rows = swapped ? perp : axis;
        const int columns = swapped ? axis : perp;
        // Pads with zeros up to the grid when the last block ends before it.
        bytes.resize(std::max(bytes.size(), start));
        std::size_t at = start;
        for (int c = 0; c < cases; ++c)
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < columns; ++j, at += 56)
                    w.At(at, source.Bytes() + kResultGridOffset + 50400 * c + 1680 * i + 56 * j, 56);
        // Cuts the file at the end of the last cell, so the results part follows the grid even if
        // blocks reached further. With zero cases the file ends at the grid start.
        bytes.resize(at);
        if (o.results)
            ResultsPart(w, o.revision, o.stressRecords);
    }
    // 0 keeps the whole file; any other value makes the file exactly that long, cutting the file
    // short or zero-padding it.
    if (o.cutAt != 0)
        bytes.resize(o.cutAt);
    return bytes;
}

} // namespace zeko::test
