// Builders of older design files for the reader tests: each lays the bytes of a record image (or
// of single fields, for the DOS program) at the positions and lengths its version used.
#include "legacy_fixtures.hpp"

#include <algorithm>
#include <stdexcept>

namespace zeko::test {

bool SameBytes(const CDesignRecord& a, const CDesignRecord& b, std::size_t offset, std::size_t n) {
    return std::memcmp(a.Bytes() + offset, b.Bytes() + offset, n) == 0;
}

std::unique_ptr<CDesignRecord> ResetRecord() {
    auto r = CDesignRecord::Create();
    ResetDesignRecord(r.get());
    return r;
}

std::unique_ptr<CDesignRecord> PatternRecord(std::uint32_t seed) {
    auto r = ResetRecord();
    std::uint32_t state = seed;
    for (std::size_t i = 0; i < kInputPartSize; ++i) {
        state = state * 1664525u + 1013904223u;
        r->Bytes()[i] = static_cast<std::uint8_t>(1 + (state >> 24) % 0x6F);
    }
    Put<std::int16_t>(*r, 85, 0);       // no stability results
    Put<std::int16_t>(*r, 95, 1);       // steel pipe
    Put<std::int16_t>(*r, 97, 1);
    Put<std::int16_t>(*r, 262, 3);      // strata
    Put<std::int16_t>(*r, 264, 2);      // negative-skin-friction layers
    Put<std::int16_t>(*r, 266, 5);      // N values
    Put<std::int16_t>(*r, 3193, 3);     // rows along the axis
    Put<std::int16_t>(*r, 3195, 2);     // rows perpendicular
    Put<std::int16_t>(*r, 3201, 2);     // subgrade layers
    Put<std::int16_t>(*r, 3203, 4);     // load cases
    Put<std::int16_t>(*r, 3245, 1);     // deleted piles
    Put<std::int16_t>(*r, 4135, 4);     // calculated cases
    Put<std::int16_t>(*r, 105648, 0);   // single length
    Put<std::int16_t>(*r, 105650, 0);
    Put<std::int16_t>(*r, 105652, 3);
    Put<std::int16_t>(*r, 105654, 2);
    return r;
}

std::vector<std::uint8_t> ProgramHeader(const char* tag, std::uint8_t revision) {
    std::vector<std::uint8_t> h(50, 0);
    static constexpr char kTitle[] = "\x8D\x59\x8A\xEE\x91\x62\x8C\x76\x8E\x5A"; // "杭基礎計算"
    std::memcpy(h.data(), kTitle, sizeof kTitle - 1);
    std::memcpy(h.data() + 20, tag, std::min<std::size_t>(std::strlen(tag), 9));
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
    std::size_t length;     // bytes the file holds
};

// The blocks of "ZEKO 3.00", at the positions of the current layout.
constexpr Piece kV3Pieces[] = {
    {0x0, 0, 233},          {0x200, 234, 196},      {0x400, 431, 840},       {0x800, 1272, 1536},
    {0xE00, 3193, 944},     {0x1200, 4138, 1024},   {0x1600, 7250, 360},     {0x1800, 7611, 360},
    {0x1A00, 7972, 202},    {0x1C00, 8175, 154},    {0x1E00, 8330, 26624},   {0x8600, 92331, 720},
    {0x8A00, 93052, 240},   {0x8C00, 5175, 2074},   {0x9600, 35210, 57120},  {0x17C00, 93293, 16},
    {0x17E00, 93310, 2308}, {0x18800, 95619, 240},  {0x18A00, 95860, 480},
};

// The blocks of "ZEKO 2.00": two pieces of GeneralBlock and ArrangementBlock, no liquefaction
// blocks, and everything from LoadCaseTable on 0x200 earlier.
constexpr Piece kV2Pieces[] = {
    {0x0, 0, 109},          {0x6D, 125, 99},        {0x200, 234, 196},       {0x400, 431, 840},
    {0x800, 1272, 1536},    {0xE00, 3193, 300},     {0xF2C, 3973, 163},      {0x1000, 4138, 1024},
    {0x1400, 7250, 360},    {0x1600, 7611, 360},    {0x1800, 7972, 202},     {0x1A00, 8175, 154},
    {0x1C00, 8330, 26624},  {0x8400, 92331, 720},   {0x8800, 93052, 240},    {0x8A00, 5175, 2074},
    {0x9400, 35210, 57120}, {0x17A00, 93293, 16},
};

template <std::size_t N>
std::vector<std::uint8_t> BuildFromPieces(const CDesignRecord& source, const char* tag, const Piece (&pieces)[N]) {
    std::vector<std::uint8_t> file = ProgramHeader(tag, 0);
    for (const Piece& p : pieces) {
        const std::size_t at = 50 + p.position;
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

void DosFile::Text(int section, std::size_t offset, std::string_view text, std::size_t width) {
    if (256 * static_cast<std::size_t>(section) + offset + width > m_bytes.size())
        throw std::out_of_range("a text beyond the end of the DOS test file");
    std::uint8_t* at = m_bytes.data() + 256 * static_cast<std::size_t>(section) + offset;
    std::memset(at, ' ', width);
    std::memcpy(at, text.data(), std::min(width, text.size()));
}

} // namespace zeko::test
