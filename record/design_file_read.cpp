// Reading a design file of the current layout: the blocks in file order with their kinds of read
// (mandatory, protected with a fallback, final), the layout probe for the shifted variant, the
// result grid and the results part. Everything goes into a copy of the caller's record and a
// staging store; ReadDesignFile hands them over only when the whole file read cleanly.
#include "record/design_file_reader.hpp"
#include "record/record_offsets.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>

#include "platform/text.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file_upgrade.hpp"
#include "record/design_record.hpp"
#include "record/legacy_image.hpp"

namespace zeko::design_file {

static_assert(std::endian::native == std::endian::little, "record images are little-endian");

Generation GenerationOf(std::uint8_t revision) {
    return revision >= kCurrentRevision ? Generation::Current : Generation::Earlier;
}

std::uint32_t GridPositionOf(std::uint8_t revision) {
    if (revision >= revision::kRingAndCaisson)
        return kGridPosition;
    if (revision >= revision::kPileHeadBlocks)
        return 0x6E800;
    if (revision >= revision::kLaterBlocks)
        return 0x6D800;
    return revision == 1 ? 0x44A00 : 0x4AE00;
}

ReadRules RulesFor(std::uint8_t revision) {
    ReadRules rules;
    rules.revision = revision;
    rules.gridPosition = GridPositionOf(revision);
    rules.truncationIsDamage = GenerationOf(revision) == Generation::Current;
    return rules;
}

namespace {

// Record offsets of the fields the reader consults or repairs are ro::k... (record_offsets.hpp), beside
// the block numbers k... of the block table.
namespace ro = record_offset;
constexpr int kNRows = 80;

// Pile-constant and cut-off entries of files below revision 4 (the 146-byte entry without its
// last 48 bytes).
constexpr std::size_t kOldPileConstSize = 98;

// Where the grid's case count lives: the calculated cases once stability results exist.
struct GridCounts {
    int cases;
    int rows;    // outer loop
    int columns; // inner loop
};

class Parser {
  public:
    // Parses over `image`, which the caller owns: a reader that opens many files keeps one
    // staging image instead of page-faulting a fresh multi-megabyte buffer for every file.
    Parser(IFile& file, std::uint8_t* image, const ReadRules& rules)
        : m_file(file), m_img(image, kRecordSize), m_rules(rules) {}

    ParsedDesign Run();

  private:
    bool Below(std::uint8_t revision) const { return m_rules.revision < revision; }
    legacy::ImageView View() { return m_img; }
    void LayerTablesInOneDirection();
    void RowAnglesFromRowTables();
    void LaterBlocksOfRevision();

    // Absolute position of a block under the current shift.
    std::uint64_t PositionOf(int block) const {
        const std::int64_t shift = block >= kGroupPileFields ? std::int64_t{m_shift} * kSlotSize : 0;
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(kBlocks[block].Absolute()) + shift);
    }
    std::size_t ReadBlock(int block);
    [[noreturn]] void Truncated(const char* what, std::uint64_t at, std::size_t wanted,
                                std::size_t got) const;
    [[noreturn]] void TooLarge(int block, std::size_t field, const char* name, int value, int room) const;

    void Mandatory(int block);
    bool Protected(int block);
    bool Final(int block);

    void LeadingBlocks();
    bool ProbeAndGroupBlocks();
    bool BearingAndCaseBlocks();
    void LaterBlocks();
    void CheckArrangementCounts();
    GridCounts GridShape() const;
    void Grid();
    void ResultsPart(ParsedDesign& out);
    void PileHeadResults();

    // Fallbacks of the protected reads.
    void ClearLoadCases17To50();
    void RebuildEkiBlock();
    void DefaultGroupRebar();

    IFile& m_file;
    legacy::ImageView m_img; // over the caller's image
    ReadRules m_rules;
    int m_shift = 0;
    std::uint64_t m_gridEnd = 0;
};

void Parser::Truncated(const char* what, std::uint64_t at, std::size_t wanted, std::size_t got) const {
    legacy::ThrowTruncated(what, at, wanted, got);
}

void Parser::TooLarge(int block, std::size_t field, const char* name, int value, int room) const {
    const std::uint64_t at = PositionOf(block) + (field - kBlocks[block].recordFirst);
    legacy::ThrowCountTooLarge(kBlocks[block].name, at, name, value, room);
}

std::size_t Parser::ReadBlock(int block) {
    const FileBlock& b = kBlocks[block];
    m_file.Seek(PositionOf(block));
    return m_file.Read(m_img.At(b.recordFirst, b.Stored()), b.Stored());
}

// Mandatory: a block that does not arrive whole makes the file unreadable.
void Parser::Mandatory(int block) {
    const std::size_t got = ReadBlock(block);
    if (got < kBlocks[block].Stored())
        Truncated(kBlocks[block].name, PositionOf(block), kBlocks[block].Stored(), got);
}

// Protected: true when the block arrived whole. A current file must hold it; an earlier one
// may lack it or fail reading it, and the caller then runs the block's fallback.
bool Parser::Protected(int block) {
    if (m_rules.truncationIsDamage) {
        Mandatory(block);
        return true;
    }
    try {
        return ReadBlock(block) == kBlocks[block].Stored();
    } catch (const FileException&) {
        return false;
    }
}

// Final: false when an earlier file ends here (the read then ends with success); an error
// while reading it is dropped.
bool Parser::Final(int block) {
    if (m_rules.truncationIsDamage) {
        Mandatory(block);
        return true;
    }
    try {
        return ReadBlock(block) == kBlocks[block].Stored();
    } catch (const FileException&) {
        return true;
    }
}

void Parser::ClearLoadCases17To50() {
    for (std::size_t k = 17; k <= 50; ++k) {
        const std::size_t e = ro::kLoadCases + 61 * k;
        for (std::size_t s : {0, 2, 15, 41, 43})
            m_img.SetI16(e + s, 0);
        for (std::size_t d : {17, 25, 33, 45, 53})
            m_img.SetF64(e + d, 0.0);
        *m_img.At(e + 4) = 0;
    }
}

void Parser::RebuildEkiBlock() {
    const std::size_t e = ro::kEkiBlock;
    m_img.Zero(e + 4, kBlocks[kEkiBlock].recordLength - 4);
    m_img.SetI16(e + 0, 0);
    m_img.SetI16(e + 2, 0);
    m_img.SetF64(e + 4, kNotEntered);
    m_img.SetF64(e + 12, 0.0);
    m_img.SetI16(e + 20, 1);
    m_img.SetI16(e + 22, 1);
    m_img.SetI16(ro::kLiquefactionOption, 1);
    m_img.SetI16(e + 24, 0);
    m_img.SetI16(e + 26, 0);
    for (std::size_t i = 0; i < 30; ++i) {
        const std::size_t s = e + 28 + 76 * i;
        for (std::size_t d : {0, 8, 16, 24, 32, 44, 52, 60, 68})
            m_img.SetF64(s + d, kNotEntered);
    }
}

void Parser::DefaultGroupRebar() {
    m_img.SetI16(ro::kGroupRebar, 0);
    for (std::size_t i = 0; i < 30; ++i) {
        m_img.SetF64(ZEKO_AT(m_aHoopArea) + 8 * i, kNotEntered);
        m_img.SetF64(ZEKO_AT(m_aHoopPitch) + 8 * i, kNotEntered);
        for (std::size_t k = 0; k < 4; ++k) {
            m_img.SetF64(ZEKO_AT(m_aHeadBarDia) + 240 * k + 8 * i, kNotEntered);
            m_img.SetF64(ZEKO_AT(m_aHeadBarCount) + 240 * k + 8 * i, kNotEntered);
            m_img.SetF64(ZEKO_AT(m_aHeadBarCtc) + 240 * k + 8 * i, kNotEntered);
        }
        m_img.SetF64(ZEKO_AT(m_aMaxAggregate) + 8 * i, kNotEntered);
    }
}

// The counts that size the grid and bound the fallbacks come from ArrangementBlock (and block 0):
// they are checked here, before anything uses them. A negative count runs no loop.
void Parser::CheckArrangementCounts() {
    const int rowsAxis = m_img.I16(ro::kRowsAxis);
    const int rowsPerp = m_img.I16(ro::kRowsPerp);
    const int cases = m_img.I16(ro::kCases);
    if (rowsAxis > kGridRows)
        TooLarge(kArrangementBlock, ro::kRowsAxis, "m_nRowsAxis", rowsAxis, kGridRows);
    if (rowsPerp > kGridRows)
        TooLarge(kArrangementBlock, ro::kRowsPerp, "m_nRowsPerp", rowsPerp, kGridRows);
    if (cases > kGridCases)
        TooLarge(kArrangementBlock, ro::kCases, "m_nCases", cases, kGridCases);
    const int calcCases = m_img.I16(ro::kCalcCases);
    if (m_img.I16(ro::kAnteiDone) != 0 && calcCases > kGridCases)
        TooLarge(kArrangementBlock, ro::kCalcCases, "m_nCalcCases", calcCases, kGridCases);
}

// Reads 1 to 19: GeneralBlock to RowAngles.
void Parser::LeadingBlocks() {
    for (int block = kGeneralBlock; block <= kSijiBlock2; ++block) {
        Mandatory(block);
        switch (block) {
        case kGroundBlock: {
            // γ outside 0.01..99.99 (not entered, 0 and NaN included) is the default 1.0.
            const double gamma = m_img.F64(ro::kGamma);
            if (!(gamma >= 0.01 && gamma <= 99.99))
                m_img.SetF64(ro::kGamma, 1.0);
            if (Below(revision::kBearingOption))
                m_img.SetI16(ZEKO_AT(m_nTipFriction1D), 1);
            break;
        }
        case kArrangementBlock:
            if (Below(revision::kLaterBlocks)) // no calculated-case count of its own
                m_img.SetI16(ro::kCalcCases, m_img.I16(ro::kCases));
            CheckArrangementCounts();
            break;
        case kPileConstBlock:
            if (Below(revision::kSectionChoice))
                m_img.SetI16(ZEKO_AT(m_nSiteWeld), 1);
            break;
        case kKuiHedConstBlock: {
            const double n = m_img.F64(ro::kAnchorFactor);
            if (!(n >= 0.01 && n <= 999.99))
                m_img.SetF64(ro::kAnchorFactor, 35.0);
            break;
        }
        default:
            break;
        }
    }

    // Load cases 17-50: a short count is accepted as it is; only an error clears them.
    if (m_rules.truncationIsDamage) {
        Mandatory(kLoadCaseTable2);
    } else {
        try {
            ReadBlock(kLoadCaseTable2);
        } catch (const FileException&) {
            ClearLoadCases17To50();
        }
    }

    if (!Protected(kReactionTable2))
        m_img.Zero(kBlocks[kReactionTable2].recordFirst, kBlocks[kReactionTable2].recordLength);

    if (!Protected(kSijiBlock3)) {
        m_img.SetF64(ro::kUnitWeightPile, 0.0);
        m_img.SetF64(ro::kUnitWeightWater, 0.0);
    }

    if (!Protected(kEkiBlock))
        RebuildEkiBlock();
    if (!(m_img.F64(ro::kPileLength) > 0.0))
        m_img.SetF64(ro::kPileLength, m_img.F64(ro::kEmbedLength));

    if (!Protected(kStrataNsfCohesion))
        for (std::size_t i = 0; i < 30; ++i)
            m_img.SetF64(ro::kNsfCohesion + 8 * i, m_img.F64(ro::kStrata + 28 * i + 12));

    if (!Protected(kRowAngles))
        RowAnglesFromRowTables();
}

// The inclinations of the older versions: the whole number kept in each row of RowTables.
void Parser::RowAnglesFromRowTables() {
    for (std::size_t i = 0; i < 30; ++i) {
        m_img.SetF64(ro::kRowAngles + 16 * i, m_img.I16(ro::kRowTablesAxis + 12 * i + 10));
        m_img.SetF64(ro::kRowAngles + 16 * i + 8, m_img.I16(ro::kRowTablesPerp + 12 * i + 10));
    }
}

// Reads 20 to 32 with the layout probe: a PileLayerTable that does not fit at its place while
// the blocks before it do marks the earlier layout, three slots earlier from GroupPileFields on.
// Only a file that ends early can show that, so a current file, which must hold every block,
// never takes the second pass: its short PileLayerTable is plain truncation.
bool Parser::ProbeAndGroupBlocks() {
    for (int pass = 0; pass < 2; ++pass) {
        m_shift = pass == 0 ? 0 : -3;
        for (int block = kGroupPileFields; block <= kPileStrata; ++block) {
            Mandatory(block);
            if (block == kEkiSiteBlock && Below(revision::kPenetrationGround))
                m_img.SetF64(ZEKO_AT(m_dTestSurface), 0.0);
        }
        if (m_rules.truncationIsDamage) {
            Mandatory(kPileLayerTable);
            return true;
        }
        const FileBlock& table = kBlocks[kPileLayerTable];
        std::size_t got = 0;
        bool raised = false;
        try {
            got = ReadBlock(kPileLayerTable);
        } catch (const FileException&) {
            raised = true;
        }
        if (!raised && got == table.Stored()) {
            // The earlier layout has no RowAngles: its GroupPileFields lies where RowAngles lies
            // now, so what the RowAngles read took are that block's bytes, not inclinations.
            if (m_shift != 0)
                RowAnglesFromRowTables();
            return true;
        }
    }
    throw DesignFileError(
        Format("設計ファイルが壊れています: PileLayerTable (%u バイト) がファイル位置 %llu にも "
               "%llu にも収まりません。",
               kBlocks[kPileLayerTable].Stored(),
               static_cast<unsigned long long>(kBlocks[kPileLayerTable].Absolute()),
               static_cast<unsigned long long>(kBlocks[kPileLayerTable].Absolute() - 3 * kSlotSize)));
}

// Reads 33 to 39. False when an earlier file ends at one of the final reads.
bool Parser::BearingAndCaseBlocks() {
    if (!Protected(kPileBearingBlock1)) {
        const int rows = std::max<int>(0, m_img.I16(ro::kRowsAxis));
        for (int i = 0; i < rows; ++i) {
            m_img.SetF64(ro::kBearingRowsAxis + 16 * i, m_img.F64(ro::kRowTablesAxis + 12 * i));
            m_img.SetF64(ro::kBearingRowsAxis + 16 * i + 8, m_img.F64(ro::kRowAngles + 16 * i));
        }
    }
    if (!Protected(kPileBearingBlock2)) {
        const int rows = std::max<int>(0, m_img.I16(ro::kRowsPerp));
        for (int i = 0; i < rows; ++i) {
            m_img.SetF64(ro::kBearingRowsPerp + 16 * i, m_img.F64(ro::kRowTablesPerp + 12 * i));
            m_img.SetF64(ro::kBearingRowsPerp + 16 * i + 8, m_img.F64(ro::kRowAngles + 16 * i + 8));
        }
    }
    // Block 34 repeats the direction-2 rows and goes on to the end of PileBearingBlock; it
    // takes only its slot's 1,024 bytes, so the writer's file reads back unchanged and the
    // record's last 297 bytes of the block keep their reset values.
    if (!Final(kPileBearingBlock3) || !Final(kPileDepthTable))
        return false;

    if (!Protected(kNamedEntryTable))
        for (std::size_t k = 0; k < 30; ++k) {
            const std::size_t e = ro::kNamedEntries + 21 * k;
            m_img.SetI16(e + 0, -1);
            m_img.SetI16(e + 2, -1);
            *m_img.At(e + 4) = 0;
            m_img.SetI16(e + 15, -1);
            m_img.SetI16(e + 17, -1);
        }
    if (!Protected(kCaseCodeTable))
        for (std::size_t k = 0; k < 51; ++k) {
            const std::size_t e = ro::kCaseCodes + 15 * k;
            m_img.SetI16(e + 0, -1);
            *m_img.At(e + 2) = 0;
            m_img.SetI16(e + 13, -1);
        }
    if (!Protected(kSijiOptionBlock)) {
        m_img.SetI16(ro::kSijiOption, 0);
        for (std::size_t i = 0; i < 60; ++i)
            m_img.SetF64(ro::kSijiOption + 2 + 8 * i, kNotEntered);
    }
    return true;
}

// GroupRebarTable to CaissonBlock.
void Parser::LaterBlocks() {
    if (!Protected(kGroupRebarTable))
        DefaultGroupRebar();

    if (m_rules.truncationIsDamage) {
        Mandatory(kGroupHeadFields);
    } else {
        try {
            ReadBlock(kGroupHeadFields); // the count is not compared
        } catch (const FileException&) {
        }
    }

    if (Below(revision::kLaterBlocks)) {
        LayerTablesInOneDirection();
    } else if (!Protected(kLayerTableA)) {
        m_img.Zero(ro::kLayerTableA, ro::kLayerTableSize);
        m_img.Zero(ro::kLayerTableB, ro::kLayerTableSize);
    }

    if (m_rules.truncationIsDamage) {
        Mandatory(kEkiNTable1);
    } else {
        try {
            ReadBlock(kEkiNTable1);
        } catch (const FileException&) {
        }
    }
    // Level2LimitTable (block 43) is never read: the bearing calculation rewrites it on every run.

    if (Below(revision::kOwnLiquefactionN)) {
        // The liquefaction N table was the N-value table.
        const int count = m_img.I16(ro::kNValueCount);
        if (count > kNRows)
            TooLarge(kGroundBlock, ro::kNValueCount, "m_nNValues", count, kNRows);
        m_img.SetI16(ro::kEkiNCount, static_cast<std::int16_t>(count));
        for (int r = 0; r < count; ++r)
            std::memcpy(m_img.At(ro::kEkiNRows + 24 * static_cast<std::size_t>(r), 24),
                        m_img.At(ro::kNValues + 24 * static_cast<std::size_t>(r), 24), 24);
    }

    // Blocks 44 to 70 and the upgrades of the blocks a revision lacks form one guarded region: an
    // error ends the region, and what it had not yet read or written keeps its reset value. A
    // short block keeps the bytes that arrived.
    try {
        LaterBlocksOfRevision();
    } catch (const FileException&) {
        if (m_rules.truncationIsDamage)
            throw;
    }

    if (Below(revision::kLaterBlocks))
        upgrade::OptionsBelowRevision4(View());
    if (Below(revision::kKvTreatment))
        upgrade::KvTreatmentBelowRevision12(View());
}

// Below revision 4 the block at LayerTableA holds one direction of LayerTableA and then one of
// LayerTableB, 7,200 bytes each; the other direction repeats it. Doubles that do not arrive whole
// are 0.0, and so is everything after a file error.
void Parser::LayerTablesInOneDirection() {
    std::vector<std::uint8_t> oneDirection(2 * 30 * 30 * 8, 0);
    try {
        m_file.Seek(PositionOf(kLayerTableA));
        const std::size_t got = m_file.Read(oneDirection.data(), oneDirection.size());
        std::memset(oneDirection.data() + got / 8 * 8, 0, oneDirection.size() - got / 8 * 8);
    } catch (const FileException&) {
        std::fill(oneDirection.begin(), oneDirection.end(), 0);
    }
    for (std::size_t t = 0; t < 2; ++t) {
        const std::size_t table = t == 0 ? ro::kLayerTableA : ro::kLayerTableB;
        for (std::size_t no = 0; no < 30; ++no) {
            const std::uint8_t* from = oneDirection.data() + 7200 * t + 240 * no;
            std::memcpy(m_img.At(table + 480 * no, 240), from, 240);
            std::memcpy(m_img.At(table + 480 * no + 240, 240), from, 240);
        }
    }
}

// Blocks 44 to 70 as the file's revision holds them, and the upgrade values of those it lacks.
void Parser::LaterBlocksOfRevision() {
    if (m_rules.truncationIsDamage) {
        for (int block = kEkiOptionBlock; block <= kCaissonBlock; ++block)
            Mandatory(block);
        return;
    }
    if (Below(revision::kLaterBlocks)) {
        upgrade::LaterBlocksBelowRevision4(View());
        upgrade::RingAndCaissonDefaults(View());
        return;
    }
    for (int block = kEkiOptionBlock; block <= kCaissonBlock; ++block) {
        if ((block >= kCalcOptBlock1 && block <= kCalcOptBlock3 && Below(revision::kCalcOptions)) ||
            (block >= kCalcOptBlock4 && block <= kKuiHedKindTable && Below(revision::kPileHeadBlocks)) ||
            (block >= kRingTable && Below(revision::kRingAndCaisson)))
            continue;
        if (block == kKuiHedKindTable && Below(revision::kLiquefactionOption)) {
            // Without its last short, which becomes the default 1.
            m_file.Seek(PositionOf(block));
            const std::size_t part = kBlocks[block].Stored() - 2;
            m_file.Read(m_img.At(kBlocks[block].recordFirst, part), part);
            m_img.SetI16(ro::kLiquefactionOption, 1);
            continue;
        }
        const std::size_t got = ReadBlock(block);
        if (block == kCaseFlags1 && got < kBlocks[block].Stored())
            upgrade::CaseListsInOrder(View());
        if (block == kCaseFlags2 && Below(revision::kCaseFlagsPart2))
            upgrade::CaseFlagsPart2Defaults(View());
    }
    if (Below(revision::kCalcOptions))
        upgrade::CalcOptionsOfRevision4(View());
    if (Below(revision::kPileHeadBlocks))
        upgrade::CalcOptionsOfRevisions4To8(View());
    upgrade::RingAndCaissonDefaults(View()); // every revision below 14
}

GridCounts Parser::GridShape() const {
    // Below revision 4 there was no count of calculated cases.
    const bool calculated = m_img.I16(ro::kAnteiDone) != 0 && !Below(revision::kLaterBlocks);
    const int cases = calculated ? m_img.I16(ro::kCalcCases) : m_img.I16(ro::kCases);
    const int axis = m_img.I16(ro::kRowsAxis);
    const int perp = m_img.I16(ro::kRowsPerp);
    const bool swapped = m_img.I16(ro::kLengthMode) != 0 && m_img.I16(ro::kSlopeDir) != 0;
    GridCounts g{std::max(cases, 0), std::max(swapped ? perp : axis, 0), std::max(swapped ? axis : perp, 0)};
    return g;
}

// The used cells of ResultGrid, back to back: case, then row, then column.
void Parser::Grid() {
    const GridCounts g = GridShape(); // bounded by CheckArrangementCounts
    const std::size_t cells = static_cast<std::size_t>(g.cases) * g.rows * g.columns;
    const std::uint64_t start = static_cast<std::uint64_t>(
        static_cast<std::int64_t>(kHeaderSize + m_rules.gridPosition) + std::int64_t{m_shift} * kSlotSize);
    const std::size_t bytes = cells * kGridCellSize;
    m_gridEnd = start + bytes;
    // A full grid lies in the file as in the record. Where a short read is damage the image is
    // thrown away on it, so the cells can go straight to their place; else they pass through a
    // buffer kept from read to read (a fresh one would page-fault and zero megabytes that the read
    // overwrites at once).
    const bool inPlace = m_rules.truncationIsDamage && g.rows == 30 && g.columns == 30;
    thread_local std::vector<std::uint8_t> buffer;
    if (!inPlace && buffer.size() < bytes)
        buffer.resize(bytes);
    std::uint8_t* to = inPlace ? m_img.At(kResultGridOffset, bytes) : buffer.data();
    std::size_t got = 0;
    try {
        m_file.Seek(start);
        got = m_file.Read(to, bytes);
    } catch (const FileException&) {
        if (m_rules.truncationIsDamage)
            throw;
    }
    if (m_rules.truncationIsDamage && got < bytes)
        Truncated("ResultGrid", start, bytes, got);
    if (inPlace)
        return;
    // The columns of one row lie together in the file and in the record. Cells that did not
    // arrive whole keep what they held.
    std::size_t left = got / kGridCellSize;
    const std::uint8_t* from = buffer.data();
    for (int c = 0; c < g.cases && left > 0; ++c)
        for (int i = 0; i < g.rows && left > 0; ++i) {
            const std::size_t run = std::min<std::size_t>(static_cast<std::size_t>(g.columns), left);
            const std::size_t cell =
                kResultGridOffset + 50400 * static_cast<std::size_t>(c) + 1680 * static_cast<std::size_t>(i);
            std::memcpy(m_img.At(cell, run * kGridCellSize), from, run * kGridCellSize);
            from += run * kGridCellSize;
            left -= run;
        }
}

// A results part that ends before its last item.
class ShortResults : public DesignFileError {
  public:
    using DesignFileError::DesignFileError;
};

// Reads the results part into a staging store. Counts are checked before use (DesignFileError);
// items must all arrive (ShortResults: the caller decides what that means).
class ResultsReader {
  public:
    // `oldItems`: a file below revision 4, whose pile-constant and cut-off entries are 98 bytes
    // and whose stress records are 16,168 bytes.
    ResultsReader(IFile& file, CCalcResultStore& store, bool oldItems)
        : m_file(file), m_store(store), m_oldItems(oldItems) {}

    int Run();

  private:
    void Bytes(void* out, std::size_t n, const char* what) {
        const std::uint64_t at = m_file.Position();
        const std::size_t got = m_file.Read(out, n);
        if (got < n)
            throw ShortResults(
                Format("設計ファイルが途中で切れています: 計算結果の %s (ファイル位置 %llu, %zu "
                       "バイト) のうち %zu バイトしか読めません。",
                       what, static_cast<unsigned long long>(at), n, got));
    }
    std::int32_t Int(const char* what) {
        std::int32_t v;
        Bytes(&v, sizeof v, what);
        return v;
    }
    // A list length: never negative, and its items must fit in what is left of the file.
    int Count(int group, const char* field, std::size_t itemSize) {
        const std::uint64_t at = m_file.Position();
        const std::int32_t n = Int(field);
        const std::uint64_t length = m_file.Length();
        const std::uint64_t left = length > at + 4 ? length - at - 4 : 0;
        if (n < 0)
            throw DesignFileError(
                Format("設計ファイルが壊れています: 計算結果のグループ %d (ファイル位置 %llu) の "
                       "%s が %d で、負の値です。",
                       group, static_cast<unsigned long long>(at), field, n));
        // More items than the rest of the file can hold: the part breaks off there (damage in a
        // current file, the end of an earlier one's results part). Reading those items would have
        // run to the end of the file, so the file is left there: the pile-head block read after a
        // broken part must find nothing, not the item bytes that follow this count.
        if (static_cast<std::uint64_t>(n) * itemSize > left) {
            m_file.Seek(length);
            throw ShortResults(Format(
                "設計ファイルが壊れています: 計算結果のグループ %d (ファイル位置 %llu) の "
                "%s が %d で、ファイルの残り %llu バイトに収まりません。",
                group, static_cast<unsigned long long>(at), field, n, static_cast<unsigned long long>(left)));
        }
        return n;
    }

    // A pile-constant table: whole, or the first 98 bytes of each of its 30 entries.
    void PileConstTable(PileConstantBlock (&table)[CCalcResultStore::kGroups], const char* what) {
        if (!m_oldItems) {
            Bytes(table, sizeof table, what);
            return;
        }
        for (PileConstantBlock& entry : table)
            Bytes(&entry, kOldPileConstSize, what);
    }

    IFile& m_file;
    CCalcResultStore& m_store;
    bool m_oldItems;
};

int ResultsReader::Run() {
    CCalcResultStore& s = m_store;
    s.m_bSaved = Int("m_bSaved");
    Bytes(s.m_aSelectA, sizeof s.m_aSelectA, "m_aSelectA");
    Bytes(s.m_aSelectB, sizeof s.m_aSelectB, "m_aSelectB");
    const std::uint64_t groupsAt = m_file.Position();
    const int groups = Int("グループ数");
    if (groups > CCalcResultStore::kGroups)
        throw DesignFileError(
            Format("設計ファイルが壊れています: 計算結果 (ファイル位置 %llu) のグループ数が %d で、"
                   "上限 %d を超えています。",
                   static_cast<unsigned long long>(groupsAt), groups, CCalcResultStore::kGroups));
    for (int g = 0; g < groups; ++g) {
        std::uint8_t fields[kCheckSettingsFileBytes];
        Bytes(fields, sizeof fields, "m_aCheckSettings");
        CCheckPositionSettings& set = s.m_aCheckSettings[g];
        std::size_t p = 0;
        auto take = [&](auto& field) {
            std::memcpy(&field, fields + p, sizeof field);
            p += sizeof field;
        };
        take(set.m_nKindIndex);
        take(set.m_bMmax);
        take(set.m_adMmax);
        take(set.m_bHalf);
        take(set.m_adHalf);
        take(set.m_bSmax);
        take(set.m_adSmax);
        take(set.m_bNamed);

        const int positions = Count(g, "チェック位置数", kCheckPositionSize);
        set.m_Positions.RemoveAll();
        for (int i = 0; i < positions; ++i) {
            CheckPosition pos;
            Bytes(&pos, sizeof pos, "CheckPosition");
            set.m_Positions.Add(pos);
        }

        PileConstTable(s.m_aPileConstA, "m_aPileConstA");
        PileConstTable(s.m_aPileConstB, "m_aPileConstB");
        PileConstTable(s.m_aPileConstC, "m_aPileConstC");

        const std::size_t rowSize = m_oldItems ? kOldPileConstSize : kCutoffRowSize;
        const int rows = Count(g, "カットオフ行数", rowSize);
        s.m_aCutoffRows[g].clear();
        s.m_aCutoffRows[g].resize(static_cast<std::size_t>(rows)); // an older row's last 48 bytes stay 0
        if (rows > 0 && !m_oldItems)
            Bytes(s.m_aCutoffRows[g].data(), rows * sizeof(CutoffRow), "CutoffRow");
        if (m_oldItems)
            for (CutoffRow& row : s.m_aCutoffRows[g])
                Bytes(&row, kOldPileConstSize, "CutoffRow");

        for (int table = 0; table < 4; ++table)
            s.m_aKindInts[table][g] = Int("m_aKindInts");

        const int records = Count(g, "応力結果数", m_oldItems ? kOldStressResultSize : kStressResultSize);
        CStressResultList& list = s.m_aStressResults[g];
        list.RemoveAll();
        list.Reserve(static_cast<std::size_t>(records)); // the count was held against the bytes left
        if (m_oldItems) {
            for (int i = 0; i < records; ++i) {
                StressResult& record = list.AddEmpty();
                auto old = std::make_unique<std::array<std::uint8_t, kOldStressResultSize>>();
                Bytes(old->data(), old->size(), "StressResult");
                record = ConvertOldStressResult(*old);
            }
        } else if (records > 0) {
            // The records lie back to back in the file as in the list; a store whose read fails
            // is thrown away.
            StressResult* first = list.AddUnfilled(static_cast<std::size_t>(records));
            Bytes(first, static_cast<std::size_t>(records) * sizeof(StressResult), "StressResult");
        }

        Bytes(s.m_aKindInts[4], sizeof s.m_aKindInts[4], "m_aKindInts");
        const std::uint64_t headAt = m_file.Position();
        const int headRows = Int("m_nHeadRows");
        if (headRows < 0 || headRows > CCalcResultStore::kHeadRows)
            throw DesignFileError(
                Format("設計ファイルが壊れています: 計算結果のグループ %d (ファイル位置 %llu) の "
                       "m_nHeadRows が %d で、範囲 0〜%d を外れています。",
                       g, static_cast<unsigned long long>(headAt), headRows, CCalcResultStore::kHeadRows));
        s.m_nHeadRows = headRows;
        Bytes(s.m_aHeadForces, sizeof s.m_aHeadForces, "m_aHeadForces");
        Bytes(s.m_aHeadCaseRows, sizeof s.m_aHeadCaseRows, "m_aHeadCaseRows");
        Bytes(s.m_aHeadRowNames, sizeof s.m_aHeadRowNames, "m_aHeadRowNames");
    }
    return std::max(groups, 0);
}

void Parser::PileHeadResults() {
    const std::uint64_t at = m_file.Position();
    constexpr std::size_t size = sizeof(KuiHedResults);
    std::uint8_t* target = m_img.At(kKuiHedResultsOffset, size);
    if (m_rules.truncationIsDamage) {
        const std::size_t got = m_file.Read(target, size);
        if (got < size)
            Truncated("KuiHedResults", at, size, got);
        return;
    }
    try {
        m_file.Read(target, size); // the count is not compared
    } catch (const FileException&) {
        std::memset(target, 0, size);
    }
}

void Parser::ResultsPart(ParsedDesign& out) {
    m_file.Seek(m_gridEnd);
    char marker[kResultsMarkerSize] = {};
    std::size_t got = 0;
    try {
        got = m_file.Read(marker, sizeof marker);
    } catch (const FileException&) {
        if (m_rules.truncationIsDamage)
            throw;
    }
    if (got < sizeof marker || std::memcmp(marker, kResultsMarker, sizeof marker) != 0) {
        out.results = ResultsPart::Missing;
        return;
    }

    auto store = std::make_unique<CCalcResultStore>();
    if (m_rules.truncationIsDamage) {
        out.groups = ResultsReader(m_file, *store, Below(revision::kLaterBlocks)).Run();
        out.results = ResultsPart::Read;
        out.store = std::move(store);
        PileHeadResults();
        return;
    }
    try {
        out.groups = ResultsReader(m_file, *store, Below(revision::kLaterBlocks)).Run();
        out.results = ResultsPart::Read;
        out.store = std::move(store);
        PileHeadResults();
    } catch (const ShortResults&) {
        // An earlier file whose results part ends early: an empty store, and the pile-head
        // block from where the file stands. A count beyond its table is damage all the same.
        out.results = ResultsPart::Failed;
        out.groups = 0;
        PileHeadResults();
    } catch (const FileException&) {
        out.results = ResultsPart::Failed;
        out.groups = 0;
        PileHeadResults();
    }
}

ParsedDesign Parser::Run() {
    std::uint8_t header[kHeaderSize] = {};
    m_file.Seek(0);
    const std::size_t got = m_file.Read(header, sizeof header);
    if (got < sizeof header)
        Truncated("ヘッダー", 0, sizeof header, got);

    ParsedDesign out;
    LeadingBlocks();
    ProbeAndGroupBlocks();
    out.blockShift = m_shift;
    if (!BearingAndCaseBlocks()) {
        out.endedEarly = true;
        out.results = ResultsPart::NotReached;
        return out;
    }
    LaterBlocks();
    Grid();
    ResultsPart(out);
    return out;
}

} // namespace

ParsedDesign ParseDesignFile(IFile& file, std::vector<std::uint8_t> image, const ReadRules& rules) {
    if (image.size() != kRecordSize)
        throw std::invalid_argument("ParseDesignFile: the image must be a whole record");
    ParsedDesign out = Parser(file, image.data(), rules).Run();
    out.image = std::move(image);
    return out;
}

} // namespace zeko::design_file

namespace zeko {

namespace {

// Parses `file` over `image` (a whole record image) and hands the results part to `results`; on a
// refusal `results` is unchanged and the image holds whatever the parse reached.
int ParseOver(IFile& file, std::uint8_t* image, CalcResultStoreOwner& results, std::string* message) {
    using namespace design_file;
    std::uint8_t header[kHeaderSize] = {};
    file.Seek(0);
    const std::size_t got = file.Read(header, sizeof header);
    const std::uint8_t revision = got > kHeaderRevision ? header[kHeaderRevision] : 0;
    try {
        ParsedDesign parsed = Parser(file, image, RulesFor(revision)).Run();
        switch (parsed.results) {
        case ResultsPart::Read:
            results.Replace(std::move(parsed.store));
            break;
        case ResultsPart::Missing:
        case ResultsPart::Failed:
            results.ResetToEmpty();
            break;
        case ResultsPart::NotReached:
            break;
        }
        return 0;
    } catch (const DesignFileError& e) {
        if (message)
            *message = e.what();
        return 1;
    } catch (const std::bad_alloc&) {
        // Never a block that is missing: a partial design must not open as if it were whole.
        if (message)
            *message = kOutOfMemoryMessage;
        return 1;
    }
}

} // namespace

int ReadDesignFile(IFile& file, CDesignRecord& record, CalcResultStoreOwner& results, int /*unused*/,
                   std::string* message) {
    // The parse works on a copy: the caller's record changes only when the whole file read.
    // The copy's buffer is kept for the next read of this thread (allocated once, never
    // zero-filled: the record's bytes overwrite all of it).
    thread_local std::vector<std::uint8_t> image;
    if (image.size() != kRecordSize)
        image.resize(kRecordSize);
    std::memcpy(image.data(), record.Bytes(), kRecordSize);
    const int failed = ParseOver(file, image.data(), results, message);
    if (failed == 0)
        std::memcpy(record.Bytes(), image.data(), kRecordSize);
    return failed;
}

int ReadDesignFileInto(IFile& file, CDesignRecord& staging, CalcResultStoreOwner& results,
                       std::string* message) {
    return ParseOver(file, staging.Bytes(), results, message);
}

} // namespace zeko
