// Test fixtures for the readers of older design files. There are no sample files of the earlier
// versions, so these builders write them: a "ZEKO 2.00" or "ZEKO 3.00" file from a record image at
// those versions' block positions, a DOS-program file section by section, and a file of any earlier
// revision of the current layout with its own blocks, grid position and item sizes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "record/design_record.hpp"
#include "record/tests/record_bytes.hpp"

namespace zeko::test {

// ---- record images ---------------------------------------------------------------------------

// True when `a` and `b` hold the same `n` bytes from `offset`.
bool SameBytes(const CDesignRecord& a, const CDesignRecord& b, std::size_t offset, std::size_t n);

// A record as the document hands it to a reader: freshly reset.
std::unique_ptr<CDesignRecord> ResetRecord();

// A reset record whose whole input part is then overwritten with bytes 0x01..0x6F (no zero byte,
// no double that is NaN or infinite), with the counts that readers bound set to small sane values:
// 3 rows along the axis, 2 perpendicular, 4 load cases, 5 N values, no stability results.
std::unique_ptr<CDesignRecord> PatternRecord(std::uint32_t seed);

// ---- versions 2.00 and 3.00 ---------------------------------------------------------------------

// The 50-byte header of this program with the version tag `tag` and revision byte `revision`.
std::vector<std::uint8_t> ProgramHeader(const char* tag, std::uint8_t revision);

// A "ZEKO 3.00" file holding every block of that version (up to RowAngles) from `source`.
std::vector<std::uint8_t> BuildV3File(const CDesignRecord& source);

// A "ZEKO 2.00" file holding every block of that version (up to SijiBlock part 3) from `source`.
std::vector<std::uint8_t> BuildV2File(const CDesignRecord& source);

// File positions (from the file's start) of the ends of some blocks, for cutting files short.
inline constexpr std::size_t kV3EndOfSiji2 = 50 + 0x8A00 + 240; // 35,618
inline constexpr std::size_t kV2EndOfSiji1 = 50 + 0x8400 + 720; // 34,562
inline constexpr std::size_t kV2LoadCases2 = 50 + 0x8A00;

// ---- the DOS program ---------------------------------------------------------------------------

// A DOS-program file of 256-byte sections, zero-filled, `length` bytes long.
class DosFile {
  public:
    explicit DosFile(std::size_t length) : m_bytes(length, 0) {}

    void F(int section, std::size_t offset, float value) { Put(section, offset, value); }
    void S(int section, std::size_t offset, std::int16_t value) { Put(section, offset, value); }
    // Blank-padded to `width`, not terminated.
    void Text(int section, std::size_t offset, std::string_view text, std::size_t width);
    void Resize(std::size_t length) { m_bytes.resize(length, 0); }

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

  private:
    template <class T> void Put(int section, std::size_t offset, T value) {
        const std::size_t at = 256 * static_cast<std::size_t>(section) + offset;
        if (at + sizeof value > m_bytes.size())
            throw std::out_of_range("a field beyond the end of the DOS test file");
        std::memcpy(m_bytes.data() + at, &value, sizeof value);
    }
    std::vector<std::uint8_t> m_bytes;
};

// ---- earlier revisions of the current layout ----------------------------------------------------

struct RevisionFileOptions {
    std::uint8_t revision = 14;
    bool shifted = false;  // the earlier layout: everything from GroupPileFields 1,536 bytes earlier
    bool grid = true;      // the used cells of the result grid after the blocks
    bool results = false;  // the results part (one group) after the grid
    int stressRecords = 2; // stress records of that group
    std::size_t cutAt = 0; // when not 0, the file ends at this length
};

// A design file of the current layout as a writer of `options.revision` wrote it from `source`:
// the blocks that revision held (LayerTableA/B in one direction per table below revision 4,
// CalcOptBlock parts 1-3 from 5, parts 4-5 and the pile-head blocks from 9, KuiHedKindTable with
// 1,080 bytes below 13, RingTable and CaissonBlock from 14), the grid at that revision's position,
// and the results part with that revision's item sizes.
std::vector<std::uint8_t> BuildRevisionFile(const CDesignRecord& source, const RevisionFileOptions& options);

// Where a revision's grid begins (file position, shift included).
std::size_t GridStart(std::uint8_t revision, bool shifted);

} // namespace zeko::test
