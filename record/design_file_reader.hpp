// The parser half of the design-file reader: bytes of a current-layout file into a record image
// and a staging store, without touching the caller's design. ReadDesignFile (design_file.hpp)
// runs it on a copy of the caller's record and commits only a file that read whole. Exposed
// here for the tests and the fuzz target, and as the place where the rules of each file
// generation are declared.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file.hpp"
#include "record/block_table.hpp"
#include "record/design_file.hpp"

namespace zeko {
class CCalcResultStore;
}

namespace zeko::design_file {

// Generations of the layout, by header revision byte. One reason per line:
//   Current (14 and up): every block, RingTable and CaissonBlock, grid at 0x70400.
//   Earlier (0-13): fewer blocks, older arrangements of some blocks, other grid positions and
//                   item sizes; each missing block gets its upgrade values while the file is read.
enum class Generation { Current, Earlier };

// What each revision added, by the first revision that holds it.
namespace revision {
inline constexpr std::uint8_t kOwnLiquefactionN = 3; // EkiNTable of its own, not rebuilt from NValueTable
inline constexpr std::uint8_t kLaterBlocks =
    4; // layer tables in two directions, EkiOptionBlock to LayerTableD,
       // m_nCalcCases, 146-byte pile constants, 16,312-byte stress results
inline constexpr std::uint8_t kCaseFlagsPart2 =
    5;                                            // CaseFlags part 2 as now (revision 4 meant something else)
inline constexpr std::uint8_t kCalcOptions = 5;   // CalcOptBlock parts 1-3
inline constexpr std::uint8_t kSectionChoice = 8; // the choice at record+8172
inline constexpr std::uint8_t kPileHeadBlocks = 9; // CalcOptBlock parts 4-5, KuiHedOptBlock, KuiHedKindTable
inline constexpr std::uint8_t kBearingOption = 10; // the option short at record+426
inline constexpr std::uint8_t kPenetrationGround = 11;  // record+106462
inline constexpr std::uint8_t kKvTreatment = 12;        // record+428
inline constexpr std::uint8_t kLiquefactionOption = 13; // the last short of KuiHedKindTable (1,082 bytes)
inline constexpr std::uint8_t kRingAndCaisson = 14;     // RingTable and CaissonBlock
} // namespace revision

// Where the result grid of a revision lies (block offset, before the shift).
std::uint32_t GridPositionOf(std::uint8_t revision);

Generation GenerationOf(std::uint8_t revision);

// What a generation changes in the read.
struct ReadRules {
    std::uint8_t revision = kCurrentRevision;
    // A current file holds everything its writer writes, so a block, grid cell or result that
    // does not arrive whole means the file was cut: refuse it. Earlier generations end early by
    // design; for them a short block takes its fallback (or ends the read) as the format says.
    bool truncationIsDamage = true;
    std::uint32_t gridPosition = kGridPosition;
};

ReadRules RulesFor(std::uint8_t revision);

// What the results part delivered.
enum class ResultsPart {
    Missing,    // no marker: the design gets an empty store
    Read,       // read whole into the staging store, `groups` sections of it
    Failed,     // an earlier-generation file whose results part broke off: an empty store
    NotReached, // an earlier-generation file ended before its grid: the store stays
};

// The outcome of a successful parse. The image is a whole record image: the caller's record
// bytes with the file's bytes laid over them.
struct ParsedDesign {
    std::vector<std::uint8_t> image;
    ResultsPart results = ResultsPart::Missing;
    int groups = 0;                          // group sections read (0..30)
    std::unique_ptr<CCalcResultStore> store; // staging store when results == Read
    int blockShift = 0;                      // 0, or -3 for the earlier shifted layout
    bool endedEarly = false;                 // a final read fell short (earlier generations)
};

// Parses `file` over `image` (a copy of the caller's record image, kRecordSize bytes).
// Throws DesignFileError for a file to refuse and lets FileException pass.
ParsedDesign ParseDesignFile(IFile& file, std::vector<std::uint8_t> image, const ReadRules& rules);

} // namespace zeko::design_file
