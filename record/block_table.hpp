// The layout of a design file of the current revision: the 50-byte header, the 71 blocks on
// their 512-byte slots (each a raw image of one range of the design record), the result grid
// after the last block and the optional results part. The writer, the reader and the tests
// all walk this one table; the static_asserts below prove it against the slots and the record
// (zeko::kInputPartSize and the region offsets of design_record.hpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "record/design_record.hpp"

namespace zeko::design_file {

// ---- header (absolute offsets) ---------------------------------------------------------------
//
// offset  width  field
// 0       20     title "杭基礎計算" (CP932), NUL-padded
// 20      10     version tag "ZEKO 4.00" and a NUL
// 30      1      layout revision (14 from the current writer)
// 31      1      unit system: 1 SI, 0 gravitational
// 32      8      unit factor (double, 9.80665)
// 40      1      structure type: 0 bridge substructure, 1 retaining wall
// 41      9      reserved, zero
inline constexpr std::size_t kHeaderSize = 50;
inline constexpr std::size_t kHeaderTitle = 0;
inline constexpr std::size_t kHeaderTitleSize = 20;
inline constexpr std::size_t kHeaderTag = 20;
inline constexpr std::size_t kHeaderTagSize = 10;
inline constexpr std::size_t kHeaderRevision = 30;
inline constexpr std::size_t kHeaderUnitSI = 31;
inline constexpr std::size_t kHeaderUnitFactor = 32;
inline constexpr std::size_t kHeaderStructure = 40;

// "杭基礎計算" and "ZEKO 4.00" as the file holds them.
inline constexpr char kTitle[] = "\x8D\x59\x8A\xEE\x91\x62\x8C\x76\x8E\x5A";
inline constexpr char kTagCurrent[] = "ZEKO 4.00";
inline constexpr char kTagV2[] = "ZEKO 2.00";
inline constexpr char kTagV3[] = "ZEKO 3.00";
inline constexpr std::uint8_t kCurrentRevision = 14;

// ---- blocks ----------------------------------------------------------------------------------

inline constexpr std::uint32_t kSlotSize = 512;

// One block of the file. Its position counts from the end of the header; its slot runs to the
// next block's position. A block stores its record range whole, or only the slot's worth of
// it where the range is longer than the slot (blocks 5, 10 and 34): the tail is not in the file.
struct FileBlock {
    const char* name;           // block name as messages show it
    std::uint32_t position;     // from the end of the header
    std::uint32_t slot;         // bytes up to the next block's position
    std::uint32_t recordFirst;  // first byte of its record range
    std::uint32_t recordLength; // length of its record range

    constexpr std::uint32_t Stored() const { return recordLength < slot ? recordLength : slot; }
    constexpr std::uint64_t Absolute() const { return kHeaderSize + position; }
};

// Block numbers, in file order.
enum BlockNo : int {
    kGeneralBlock = 0,
    kGroundBlock,
    kStrataTable,
    kNValueTable1,
    kArrangementBlock,
    kLoadCaseTable1,
    kRowTables1,
    kRowTables2,
    kPileConstBlock,
    kKuiHedConstBlock,
    kReactionTable1, // 10
    kSijiBlock1,
    kSijiBlock2,
    kLoadCaseTable2,
    kReactionTable2,
    kSijiBlock3,
    kEkiBlock,
    kStrataNsfCohesion,
    kRowAngles,
    kGroupPileFields,
    kGroupBearingFields, // 20
    kGroupSpringFields,
    kGroupSectionTable,
    kGroupKuiHedTable,
    kDesignMethodBlock,
    kRowPileLengths,
    kEkiSiteBlock,
    kOptionBlock,
    kCaseOptionBlock,
    kCasePileTable,
    kPileStrata, // 30
    kPileLayerTable,
    kPileBearingBlock1,
    kPileBearingBlock2,
    kPileBearingBlock3,
    kPileDepthTable,
    kNamedEntryTable,
    kCaseCodeTable,
    kSijiOptionBlock,
    kGroupRebarTable,
    kGroupHeadFields, // 40
    kLayerTableA,
    kEkiNTable1,
    kLevel2LimitTable,
    kEkiOptionBlock,
    kEkiNTable2,
    kNValueTable2,
    kPileCondBlock,
    kPileCondTables1,
    kPileCondTables2,
    kPileCondTables3, // 50
    kPileLoadTable,
    kFrontResistBlock,
    kGroupInertiaTables,
    kGroupOptionCopies,
    kLayerTableC,
    kCheckCaseTable,
    kCheckCaseResults,
    kCaseFlags1,
    kCaseFlags2,
    kLayerTableB, // 60
    kLayerTableD,
    kCalcOptBlock1,
    kCalcOptBlock2,
    kCalcOptBlock3,
    kCalcOptBlock4,
    kCalcOptBlock5,
    kKuiHedOptBlock,
    kKuiHedKindTable,
    kRingTable,
    kCaissonBlock, // 70
    kBlockCount
};

// clang-format off
inline constexpr std::array<FileBlock, kBlockCount> kBlocks = {{
    //  name                          position  slot   record  length
    {"GeneralBlock",                  0x0,      512,   0,      233},
    {"GroundBlock",                   0x200,    512,   234,    196},
    {"StrataTable",                   0x400,    1024,  431,    840},
    {"NValueTable (rows 0-49)",       0x800,    1536,  1272,   1200},
    {"ArrangementBlock",              0xE00,    1024,  3193,   944},
    {"LoadCaseTable (cases 0-16)",    0x1200,   1024,  4138,   1037}, // stores 1,024
    {"RowTables (bridge axis)",       0x1600,   512,   7250,   360},
    {"RowTables (perpendicular)",     0x1800,   512,   7611,   360},
    {"PileConstBlock",                0x1A00,   512,   7972,   202},
    {"KuiHedConstBlock",              0x1C00,   512,   8175,   154},
    {"ReactionTable (cases 0-15)",    0x1E00,   26624, 8330,   26880}, // stores 26,624
    {"SijiBlock (part 1)",            0x8600,   1024,  92331,  720},
    {"SijiBlock (part 2)",            0x8A00,   512,   93052,  240},
    {"LoadCaseTable (cases 17-50)",   0x8C00,   2560,  5175,   2074},
    {"ReactionTable (cases 16-49)",   0x9600,   58880, 35210,  57120},
    {"SijiBlock (part 3)",            0x17C00,  512,   93293,  16},
    {"EkiBlock",                      0x17E00,  2560,  93310,  2308},
    {"StrataNsfCohesion",             0x18800,  512,   95619,  240},
    {"RowAngles",                     0x18A00,  1536,  95860,  480},
    {"GroupPileFields",               0x19000,  3072,  96341,  2940},
    {"GroupBearingFields",            0x19C00,  2048,  99762,  1620},
    {"GroupSpringFields",             0x1A400,  1024,  101383, 720},
    {"GroupSectionTable",             0x1A800,  2048,  102104, 1740},
    {"GroupKuiHedTable",              0x1B000,  2048,  103845, 1800},
    {"DesignMethodBlock",             0x1B800,  512,   105646, 78},
    {"RowPileLengths",                0x1BA00,  512,   105725, 480},
    {"EkiSiteBlock",                  0x1BC00,  512,   106206, 264},
    {"OptionBlock",                   0x1BE00,  1024,  106471, 564},
    {"CaseOptionBlock",               0x1C200,  512,   107036, 198},
    {"CasePileTable",                 0x1C400,  84480, 107235, 84000},
    {"PileStrata",                    0x30E00,  15360, 191236, 14880},
    {"PileLayerTable",                0x34A00,  43520, 206117, 43260},
    {"PileBearingBlock (part 1)",     0x3F400,  512,   249378, 480},
    {"PileBearingBlock (part 2)",     0x3F600,  512,   249859, 480},
    {"PileBearingBlock (part 3)",     0x3F800,  1024,  249859, 1321}, // stores 1,024
    {"PileDepthTable",                0x3FC00,  7680,  251181, 7200},
    {"NamedEntryTable",               0x41A00,  1024,  258382, 630},
    {"CaseCodeTable",                 0x41E00,  1024,  259013, 765},
    {"SijiOptionBlock",               0x42200,  512,   259779, 482},
    {"GroupRebarTable",               0x42400,  4096,  260262, 3602},
    {"GroupHeadFields",               0x43400,  13824, 263865, 1980},
    {"LayerTableA",                   0x46A00,  15360, 265846, 14400},
    {"EkiNTable (rows 0-49)",         0x4A600,  1536,  294647, 1202},
    {"Level2LimitTable",              0x4AC00,  512,   296571, 82},
    {"EkiOptionBlock",                0x4AE00,  512,   296654, 18},
    {"EkiNTable (rows 50-79)",        0x4B000,  1024,  295849, 720},
    {"NValueTable (rows 50-79)",      0x4B400,  1024,  2472,   720},
    {"PileCondBlock",                 0x4B800,  512,   296674, 310},
    {"PileCondTables (part 1)",       0x4BA00,  512,   296985, 480},
    {"PileCondTables (part 2)",       0x4BC00,  512,   297466, 480},
    {"PileCondTables (part 3)",       0x4BE00,  512,   297947, 504},
    {"PileLoadTable",                 0x4C000,  16896, 298452, 16524},
    {"FrontResistBlock",              0x50200,  512,   314977, 162},
    {"GroupInertiaTables",            0x50400,  512,   315140, 480},
    {"GroupOptionCopies",             0x50600,  512,   315621, 496},
    {"LayerTableC",                   0x50800,  14848, 316118, 14400},
    {"CheckCaseTable",                0x54200,  7680,  330519, 6363},
    {"CheckCaseResults",              0x56000,  33280, 336883, 32926},
    {"CaseFlags (part 1)",            0x5E200,  1024,  369810, 600},
    {"CaseFlags (part 2)",            0x5E600,  2048,  370411, 1920},
    {"LayerTableB",                   0x5EE00,  14848, 280246, 14400},
    {"LayerTableD",                   0x62800,  43520, 372333, 43200},
    {"CalcOptBlock (part 1)",         0x6D200,  512,   415534, 300},
    {"CalcOptBlock (part 2)",         0x6D400,  512,   415835, 480},
    {"CalcOptBlock (part 3)",         0x6D600,  512,   416316, 488},
    {"CalcOptBlock (part 4)",         0x6D800,  512,   416805, 504},
    {"CalcOptBlock (part 5)",         0x6DA00,  1536,  417310, 992},
    {"KuiHedOptBlock",                0x6E000,  512,   418303, 104},
    {"KuiHedKindTable",               0x6E200,  1536,  418408, 1082},
    {"RingTable",                     0x6E800,  5120,  419491, 5040},
    {"CaissonBlock",                  0x6FC00,  2048,  424532, 1540},
}};
// clang-format on

// ---- result grid and results part --------------------------------------------------------------

// The grid's cells follow the last block's slot; a file without cells ends with the last block.
inline constexpr std::uint32_t kGridPosition = 0x70400;
inline constexpr std::uint64_t kGridAbsolute = kHeaderSize + kGridPosition; // 459,826
inline constexpr std::uint64_t kBlocksEnd =
    kBlocks[kCaissonBlock].Absolute() + kBlocks[kCaissonBlock].recordLength;
inline constexpr std::size_t kGridCellSize = 56;
inline constexpr int kGridCases = 50;
inline constexpr int kGridRows = 30;

// "断面計算結果" and its NUL: the results part begins with these 13 bytes.
inline constexpr char kResultsMarker[] = "\x92\x66\x96\xCA\x8C\x76\x8E\x5A\x8C\x8B\x89\xCA";
inline constexpr std::size_t kResultsMarkerSize = 13;

// Item sizes of the results part.
inline constexpr std::size_t kCheckPositionSize = 61;
inline constexpr std::size_t kCutoffRowSize = 146;
inline constexpr std::size_t kStressResultSize = 16312;
inline constexpr std::size_t kPileConstTableSize = 4380;
// Bytes of a group section besides its three lists.
inline constexpr std::size_t kGroupSectionFixed = 66118;

// ---- proofs ----------------------------------------------------------------------------------

namespace detail {

constexpr bool SlotsChain() {
    if (kBlocks[0].position != 0)
        return false;
    for (std::size_t i = 0; i < kBlocks.size(); ++i) {
        const FileBlock& b = kBlocks[i];
        if (b.position % kSlotSize != 0 || b.slot % kSlotSize != 0 || b.slot == 0)
            return false;
        const std::uint32_t next = i + 1 < kBlocks.size() ? kBlocks[i + 1].position : kGridPosition;
        if (b.position + b.slot != next)
            return false;
    }
    return true;
}

constexpr bool RangesInsideInputPart() {
    for (const FileBlock& b : kBlocks)
        if (b.recordLength == 0 || b.recordFirst + b.recordLength > kInputPartSize)
            return false;
    return true;
}

// Only three ranges are longer than their slots; the writer and reader rely on exactly these.
constexpr bool LongRangesAreTheKnownOnes() {
    for (std::size_t i = 0; i < kBlocks.size(); ++i) {
        const bool longer = kBlocks[i].recordLength > kBlocks[i].slot;
        const bool known = i == kLoadCaseTable1 || i == kReactionTable1 || i == kPileBearingBlock3;
        if (longer != known)
            return false;
    }
    return kBlocks[kLoadCaseTable1].Stored() == 1024 && kBlocks[kReactionTable1].Stored() == 26624 &&
           kBlocks[kPileBearingBlock3].Stored() == 1024;
}

struct KnownGap {
    std::uint32_t first;
    std::uint32_t length;
};
// Record bytes between two ranges other than a single spare byte. Length 0: the two parts of
// one split table (or layer tables A and B) join directly.
inline constexpr KnownGap kKnownGaps[] = {
    {2472, 0},   {5175, 0},   {35210, 0},  {99281, 481}, // 481: separator and UnsavedGroupTables
    {280246, 0}, {295849, 0}, {296569, 2}, {296672, 2},  {372331, 2},
};

// Walked in record order, the ranges tile the input part: between two ranges lies one spare
// byte or one of the known gaps; only block 33 repeats the start of block 34.
constexpr bool RangesTileTheInputPart() {
    std::array<std::uint32_t, kBlockCount> first{};
    std::array<std::uint32_t, kBlockCount> end{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kBlocks.size(); ++i) {
        if (i == kPileBearingBlock2)
            continue; // lies inside block 34
        first[n] = kBlocks[i].recordFirst;
        end[n] = kBlocks[i].recordFirst + kBlocks[i].recordLength;
        ++n;
    }
    for (std::size_t i = 1; i < n; ++i) // insertion sort by first byte
        for (std::size_t j = i; j > 0 && first[j - 1] > first[j]; --j) {
            std::uint32_t f = first[j];
            first[j] = first[j - 1];
            first[j - 1] = f;
            std::uint32_t e = end[j];
            end[j] = end[j - 1];
            end[j - 1] = e;
        }
    if (first[0] != 0 || end[n - 1] != kInputPartSize)
        return false;
    for (std::size_t i = 1; i < n; ++i) {
        if (first[i] < end[i - 1])
            return false;
        const std::uint32_t gapFirst = end[i - 1];
        const std::uint32_t gap = first[i] - gapFirst;
        bool known = gap == 1;
        for (const KnownGap& k : kKnownGaps)
            known = known || (k.first == gapFirst && k.length == gap);
        if (!known)
            return false;
    }
    const FileBlock& b33 = kBlocks[kPileBearingBlock2];
    const FileBlock& b34 = kBlocks[kPileBearingBlock3];
    return b33.recordFirst == b34.recordFirst && b33.recordLength < b34.recordLength;
}

} // namespace detail

static_assert(kBlocks.size() == 71);
static_assert(detail::SlotsChain(), "blocks must sit on consecutive 512-byte slots up to the grid");
static_assert(detail::RangesInsideInputPart());
static_assert(detail::LongRangesAreTheKnownOnes());
static_assert(detail::RangesTileTheInputPart(), "block ranges must cover the input part but its gaps");
static_assert(kBlocksEnd == 459318, "a design without grid cells is 459,318 bytes");
static_assert(kGridAbsolute == 459826);
static_assert(sizeof(CDesignRecord::m_aResultGrid) ==
              std::size_t{kGridCases} * kGridRows * kGridRows * kGridCellSize);
static_assert(offsetof(CDesignRecord, m_aResultGrid) == kResultGridOffset);
static_assert(offsetof(CDesignRecord, m_KuiHedResults) == kKuiHedResultsOffset);
static_assert(kGroupSectionFixed ==
              116 + 4 + 3 * kPileConstTableSize + 4 + 16 + 4 + 120 + 4 + 1680 + 50400 + 630);
static_assert(sizeof(kResultsMarker) == kResultsMarkerSize);

} // namespace zeko::design_file
