// Reading "ZEKO 2.00" and "ZEKO 3.00" design files: their blocks at their own positions into the
// current record ranges, the codes those versions used differently, and the fills for everything
// they did not hold, so the design opens as if entered in this version. The whole read runs on a
// working copy; the caller's record changes only when the read succeeded.
#include "record/design_file_legacy.hpp"

#include <algorithm>
#include <new>
#include <string_view>

#include "platform/text.hpp"
#include "record/design_file.hpp"
#include "record/legacy_image.hpp"
#include "record/record_offsets.hpp"

namespace zeko::legacy {

void ThrowTruncated(const char* what, std::uint64_t at, std::size_t wanted, std::size_t got) {
    throw DesignFileError(
        Format("設計ファイルが途中で切れています: %s (ファイル位置 %llu, %zu バイト) のうち %zu "
               "バイトしか読めません。",
               what, static_cast<unsigned long long>(at), wanted, got));
}

void ThrowCountTooLarge(const char* block, std::uint64_t at, const char* field, int value, int room) {
    throw DesignFileError(Format("設計ファイルが壊れています: %s (ファイル位置 %llu) の %s が %d で、上限 %d "
                                 "を超えています。",
                                 block, static_cast<unsigned long long>(at), field, value, room));
}

} // namespace zeko::legacy

namespace zeko {
namespace {

using legacy::WorkImage;
using namespace record_offset;

constexpr std::uint64_t kHeaderSize = 50;

// The rooms of the record's tables, and the liquefaction N count under the name the readers use.
constexpr int kNRows = 80;
constexpr int kTableRows = 30;
constexpr int kTableCases = 50;

static_assert(offsetof(CDesignRecord, m_nEkiNCount) == kEkiNCount);

// One block of an older file: where it lies (after the header), which record range it fills and
// how many of that range's bytes the file holds (NValueTable, LoadCaseTable cases 0-16 and
// ReactionTable cases 0-15 hold only their slot's worth; the tails keep their reset values).
struct OldBlock {
    const char* name;
    std::uint32_t position;
    std::size_t recordFirst;
    std::size_t length;
};

// Positions of "ZEKO 3.00", which are those of the current layout. From LoadCaseTable cases 0-16
// on, a 2.00 file holds each block 0x200 earlier.
constexpr OldBlock kGeneral{"GeneralBlock", 0x0, 0, 233};
constexpr OldBlock kGround{"GroundBlock", 0x200, 234, 196};
constexpr OldBlock kStrataTable{"StrataTable", 0x400, kStrata, 840};
constexpr OldBlock kNValueTable{"NValueTable", 0x800, kNValues, 1536}; // rows 0-63 of 80
constexpr OldBlock kArrangement{"ArrangementBlock", 0xE00, kRowsAxis, 944};
constexpr OldBlock kLoadCases1{"LoadCaseTable (cases 0-16)", 0x1200, kLoadCases, 1024};
constexpr OldBlock kRowTables1{"RowTables (bridge axis)", 0x1600, kRowTablesAxis, 360};
constexpr OldBlock kRowTables2{"RowTables (perpendicular)", 0x1800, kRowTablesPerp, 360};
constexpr OldBlock kPileConst{"PileConstBlock", 0x1A00, 7972, 202};
constexpr OldBlock kKuiHedConst{"KuiHedConstBlock", 0x1C00, 8175, 154};
constexpr OldBlock kReactions1{"ReactionTable (cases 0-15)", 0x1E00, kReactionTable, 26624};
constexpr OldBlock kSiji1{"SijiBlock (part 1)", 0x8600, 92331, 720};
constexpr OldBlock kSiji2{"SijiBlock (part 2)", 0x8A00, 93052, 240};
constexpr OldBlock kLoadCases2{"LoadCaseTable (cases 17-50)", 0x8C00, 5175, 2074};
constexpr OldBlock kReactions2{"ReactionTable (cases 16-49)", 0x9600, 35210, 57120};
constexpr OldBlock kSiji3{"SijiBlock (part 3)", 0x17C00, kUnitWeightPile, 16};
constexpr OldBlock kEki{"EkiBlock", 0x17E00, kEkiBlock, 2308};
constexpr OldBlock kNsfCohesionBlock{"StrataNsfCohesion", 0x18800, kNsfCohesion, 240};
constexpr OldBlock kRowAnglesBlock{"RowAngles", 0x18A00, kRowAngles, 480};

// 2.00 pieces that differ from the table above.
constexpr OldBlock kGeneralV2a{"GeneralBlock", 0x0, 0, 109};
constexpr OldBlock kGeneralV2b{"GeneralBlock", 0x6D, 125, 99};
constexpr OldBlock kArrangementV2a{"ArrangementBlock", 0xE00, kRowsAxis, 300}; // layer rows 0-9
constexpr OldBlock kArrangementV2b{"ArrangementBlock", 0xF2C, 3973, 163};
constexpr std::uint32_t kV2Shift = 0x200;

constexpr OldBlock V2(OldBlock b) {
    return {b.name, b.position - kV2Shift, b.recordFirst, b.length};
}

class OldReader {
  public:
    OldReader(IFile& file, WorkImage& image) : m_file(file), m_img(image) {}

    std::size_t Read(const OldBlock& b) {
        return legacy::ReadInto(m_file, m_img, kHeaderSize + b.position, b.recordFirst, b.length);
    }
    // A block without which the design makes no sense.
    void Required(const OldBlock& b) {
        const std::size_t got = Read(b);
        if (got < b.length)
            legacy::ThrowTruncated(b.name, kHeaderSize + b.position, b.length, got);
    }
    // A required piece whose last byte is only the first byte of a field the older version did
    // not have: the piece must be in the file whole, but that byte is not taken, so the field
    // keeps its whole reset value instead of a value with one foreign byte in it.
    void RequiredDropLastByte(const OldBlock& b) {
        std::uint8_t buffer[256];
        static_assert(sizeof buffer >= kGeneralV2b.length && sizeof buffer >= kArrangementV2b.length);
        m_file.Seek(kHeaderSize + b.position);
        const std::size_t got = m_file.Read(buffer, b.length);
        if (got < b.length)
            legacy::ThrowTruncated(b.name, kHeaderSize + b.position, b.length, got);
        std::memcpy(m_img.At(b.recordFirst, b.length - 1), buffer, b.length - 1);
    }

    // LoadCaseTable cases 17-50: what arrived stays (the count is not compared); an error clears
    // every one of those cases.
    void LoadCases17To50(const OldBlock& b) {
        try {
            Read(b);
        } catch (const FileException&) {
            ClearLoadCases17To50();
        }
    }
    // ReactionTable cases 16-49: short or a file error, all zero.
    void Reactions16To49(const OldBlock& b) {
        if (!ReadWhole(b))
            m_img.Zero(b.recordFirst, b.length);
    }
    // SijiBlock part 3: short or a file error, both unit weights 0.0.
    void SijiPart3(const OldBlock& b) {
        if (!ReadWhole(b)) {
            m_img.SetF64(kUnitWeightPile, 0.0);
            m_img.SetF64(kUnitWeightWater, 0.0);
        }
    }

    // True when `b` arrived whole; false on a short read or a file error. Memory exhaustion is
    // not caught here: it refuses the whole read.
    bool ReadWhole(const OldBlock& b) {
        try {
            return Read(b) == b.length;
        } catch (const FileException&) {
            return false;
        }
    }

    void ClearLoadCases17To50() {
        for (std::size_t k = 17; k <= 50; ++k) {
            const std::size_t e = kLoadCases + 61 * k;
            for (std::size_t s : {0, 2, 15, 41, 43})
                m_img.SetI16(e + s, 0);
            for (std::size_t d : {17, 25, 33, 45, 53})
                m_img.SetF64(e + d, 0.0);
            *m_img.At(e + 4) = 0;
        }
    }

    // The liquefaction strata rows as an unentered table.
    void EkiStrataNotEntered() {
        for (std::size_t i = 0; i < 30; ++i) {
            const std::size_t row = kEkiStrata + 76 * i;
            for (std::size_t d : {0, 8, 16, 24, 32, 44, 52, 60, 68})
                m_img.SetF64(row + d, kNotEntered);
        }
    }

    // The counts that later code indexes tables with: rows (30 per direction) and cases (50).
    void CheckArrangementCounts(std::uint32_t arrangementPosition) {
        const std::uint64_t at = kHeaderSize + arrangementPosition;
        const int rowsAxis = m_img.I16(kRowsAxis);
        const int rowsPerp = m_img.I16(kRowsPerp);
        const int cases = m_img.I16(kCases);
        if (rowsAxis > kTableRows)
            legacy::ThrowCountTooLarge("ArrangementBlock", at, "m_nRowsAxis", rowsAxis, kTableRows);
        if (rowsPerp > kTableRows)
            legacy::ThrowCountTooLarge("ArrangementBlock", at + 2, "m_nRowsPerp", rowsPerp, kTableRows);
        if (cases > kTableCases)
            legacy::ThrowCountTooLarge("ArrangementBlock", at + 10, "m_nCases", cases, kTableCases);
        const int calcCases = m_img.I16(kCalcCases);
        if (m_img.I16(kAnteiDone) != 0 && calcCases > kTableCases)
            legacy::ThrowCountTooLarge("ArrangementBlock", at + (kCalcCases - kRowsAxis), "m_nCalcCases",
                                       calcCases, kTableCases);
    }

    // The liquefaction N table starts as a copy of the N-value rows the design has.
    void CopyNValues(const OldBlock& ground) {
        const int count = m_img.I16(kNValueCount);
        if (count > kNRows)
            legacy::ThrowCountTooLarge(ground.name, kHeaderSize + ground.position + (kNValueCount - 234),
                                       "m_nNValues", count, kNRows);
        m_img.SetI16(kEkiNCount, static_cast<std::int16_t>(count));
        for (int i = 0; i < count; ++i)
            m_img.Copy(kEkiNRows + 24 * static_cast<std::size_t>(i),
                       kNValues + 24 * static_cast<std::size_t>(i), 24);
    }

    IFile& m_file;
    WorkImage& m_img;
};

// ---- 2.00 ------------------------------------------------------------------------------------

constexpr char kQuakeName[] = "\x92\x6E\x90\x6B\x8E\x9E";          // "地震時"
constexpr char kLevel1QuakeName[] = "LV1\x92\x6E\x90\x6B\x8E\x9E"; // "LV1地震時"

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// 2.00 names carried blanks around them, and its earthquake case was called "地震時": the name
// without its blanks, and that name as the level-1 earthquake case of this version. A name that
// filled its 11 bytes without a NUL is cut to 10 bytes at a character boundary.
void TidyCaseName(char (&name)[11]) {
    std::string_view text = FieldText(name);
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    const std::string tidy(text == kQuakeName ? std::string_view(kLevel1QuakeName) : text);
    CopyToField(name, tidy);
}

void ReadV2(IFile& file, WorkImage& img, int skipSijiPart2) {
    OldReader r(file, img);

    r.Required(kGeneralV2a);
    img.SetF64(kSoilDiameter, kNotEntered); // 2.00 had no soil-cement pile
    img.SetF64(kPipeDiameter, kNotEntered);
    r.RequiredDropLastByte(kGeneralV2b);

    // 2.00 numbered the construction methods differently.
    if (img.I16(kPileKind) == kPileCastInPlace)
        img.SetI16(kMethod, 3);
    else if (img.I16(kMethod) == 2)
        img.SetI16(kMethod, 4);

    r.Required(kGround);
    r.Required(kStrataTable);
    r.Required(kNValueTable);

    // 2.00 held ten subgrade layers; rows 10-29 start empty.
    img.Zero(kLayers, 30 * 24);
    r.Required(kArrangementV2a);
    r.RequiredDropLastByte(kArrangementV2b);
    r.CheckArrangementCounts(kArrangementV2a.position);

    r.Required(V2(kLoadCases1));
    r.Required(V2(kRowTables1));
    r.Required(V2(kRowTables2));
    r.Required(V2(kPileConst));
    r.Required(V2(kKuiHedConst));
    img.SetI16(ZEKO_AT(m_nDesignMoment), 1);

    r.Required(V2(kReactions1));
    r.Required(V2(kSiji1));
    if (skipSijiPart2 == 0)
        r.Required(V2(kSiji2));

    r.LoadCases17To50(V2(kLoadCases2));

    for (std::size_t c = 0; c < 50; ++c) {
        char name[11];
        std::uint8_t* field = img.At(kLoadCases + 61 * c + 4, sizeof name);
        std::memcpy(name, field, sizeof name);
        TidyCaseName(name);
        std::memcpy(field, name, sizeof name);
    }

    r.Reactions16To49(V2(kReactions2));
    r.SijiPart3(V2(kSiji3));

    // 2.00 had no liquefaction input: an empty one (its status words stay as they were).
    img.Zero(kEkiBlock + 4, kEkiBlockEnd - (kEkiBlock + 4));
    img.SetF64(kEkiBlock + 4, kNotEntered);
    img.SetF64(kEkiBlock + 12, 0.0);
    r.EkiStrataNotEntered();

    r.CopyNValues(kGround);
}

// ---- 3.00 ------------------------------------------------------------------------------------

// Per pile-kind No. tables of a different-length design: 3.00 had one pile, so every No. takes the
// current pile's fields.
void FillGroupTables(WorkImage& img) {
    struct DoubleCopy {
        std::size_t table;
        std::size_t source;
    };
    static constexpr DoubleCopy kGroupPile[] = {
        {ZEKO_AT(m_aGroupPipeThickness), ZEKO_AT(m_dPipeThickness)},
        {ZEKO_AT(m_adWallThickness), ZEKO_AT(m_dWallThickness)},
        {ZEKO_AT(m_adCorrosion), ZEKO_AT(m_dCorrosion)},
        {ZEKO_AT(m_aGroupLength), ZEKO_AT(m_dEmbedLength)},
        {ZEKO_AT(m_aGroupProjection), ZEKO_AT(m_dProjection)},
        {ZEKO_AT(m_aGroupYoung), ZEKO_AT(m_dYoung)},
        {ZEKO_AT(m_aGroupInertia), ZEKO_AT(m_dInertia)},
        {ZEKO_AT(m_aAllowPushNormal), ZEKO_AT(m_dPushNormal)},
        {ZEKO_AT(m_aAllowPushQuake), ZEKO_AT(m_dPushSeismic)},
        {ZEKO_AT(m_aAllowPullNormal), ZEKO_AT(m_dPullNormal)},
        {ZEKO_AT(m_aAllowPullQuake), ZEKO_AT(m_dPullSeismic)},
        {ZEKO_AT(m_aGroupBearingLength), kPileLength},
        {ZEKO_AT(m_aGroupEffWeight), ZEKO_AT(m_dInnerSoilWeight)},
        {ZEKO_AT(m_aGroupNeutralPoint), ZEKO_AT(m_dNeutralPoint)},
        {ZEKO_AT(m_aGroupKv), ZEKO_AT(m_dKv)},
        {ZEKO_AT(m_aGroupAllowDispNormal), ZEKO_AT(m_dAllowDispNormal)},
        {ZEKO_AT(m_aGroupAllowDispSeismic), ZEKO_AT(m_dAllowDispSeismic)},
        {ZEKO_AT(m_aGroupPrestress), ZEKO_AT(m_dPrestress)},
        {ZEKO_AT(m_adBarCover), ZEKO_AT(m_dRebarCover)},
        {ZEKO_AT(m_adLayerGap), ZEKO_AT(m_dRebarGap)},
        {ZEKO_AT(m_adArea), ZEKO_AT(m_dArea)},
        {ZEKO_AT(m_adModulus), ZEKO_AT(m_dModulus)},
        {ZEKO_AT(m_aGroupPipeArea), ZEKO_AT(m_dPipeArea)},
        {ZEKO_AT(m_dKindEmbedLength), ZEKO_AT(m_dHeadEmbed)},
        {ZEKO_AT(m_dKindHeadToTop), ZEKO_AT(m_dHeadToTop)},
        {ZEKO_AT(m_dKindFrontToSide), ZEKO_AT(m_dFrontToSide)},
        {ZEKO_AT(m_dKindVirtualDiameter), ZEKO_AT(m_dVirtualDiameter)},
        {ZEKO_AT(m_dKindVirtualCover), ZEKO_AT(m_dVirtualCover)},
        {ZEKO_AT(m_dKindLayerDistance), ZEKO_AT(m_dLayerDistance)},
        {ZEKO_AT(m_dKindPullOutDepth), ZEKO_AT(m_dPullOutDepth)},
    };
    struct ShortCopy {
        std::size_t table;
        std::size_t source;
    };
    static constexpr ShortCopy kGroupShorts[] = {
        {ZEKO_AT(m_aGroupPileClass), ZEKO_AT(m_nPileClass)},
        {ZEKO_AT(m_aGroupEffWeightMode), ZEKO_AT(m_nInnerSoilInput)},
        {ZEKO_AT(m_aGroupNsfType), ZEKO_AT(m_nNsfReduction)},
        {ZEKO_AT(m_aGroupRebarDia), ZEKO_AT(m_nRebarDia)},
        {ZEKO_AT(m_aGroupRebarCount), ZEKO_AT(m_nRebarCount)},
        {ZEKO_AT(m_aFillBarDia), ZEKO_AT(m_nCoreRebarDia)},
        {ZEKO_AT(m_aFillBarCount), ZEKO_AT(m_nCoreRebarCount)},
        {ZEKO_AT(m_nKindBarStressPos), ZEKO_AT(m_nBarStressPos)},
        {ZEKO_AT(m_nKindDesignMoment), ZEKO_AT(m_nDesignMoment)},
    };
    for (std::size_t g = 0; g < 30; ++g) {
        for (const DoubleCopy& c : kGroupPile)
            img.SetF64(c.table + 8 * g, img.F64(c.source));
        for (const ShortCopy& c : kGroupShorts)
            img.SetI16(c.table + 2 * g, img.I16(c.source));
        img.SetF64(ZEKO_AT(m_aGroupRuLevel2) + 8 * g, kNotEntered);
        img.SetF64(ZEKO_AT(m_aGroupPuLevel2) + 8 * g, kNotEntered);
        img.SetI16(ZEKO_AT(m_aGroupLowerPile) + 2 * g, 0);
    }
}

// The blocks 3.00 did not hold, in the state of a design entered in this version.
void FillMissingBlocks(WorkImage& img) {
    // DesignMethodBlock: single length, the group rows and spacings of the one pile.
    img.SetI16(ZEKO_AT(m_nCurGroup), 0);
    img.SetI16(ZEKO_AT(m_nLengthMode), 0);
    img.SetI16(ZEKO_AT(m_nSlopeDir), 0);
    img.SetI16(ZEKO_AT(m_nGroupRowsAxis), img.I16(kRowsAxis));
    img.SetI16(ZEKO_AT(m_nGroupRowsPerp), img.I16(kRowsPerp));
    img.SetF64(ZEKO_AT(m_dGroupSpacingAxis), img.F64(ZEKO_AT(m_dSijiL1)));
    img.SetF64(ZEKO_AT(m_dGroupSpacingPerp), img.F64(ZEKO_AT(m_dSijiL2)));
    for (std::size_t k = 0; k < 6; ++k)
        img.SetF64(ZEKO_AT(m_dFigFootingThick) + 8 * k, kNotEntered);
    img.SetI16(ZEKO_AT(m_nLowerPile), 0);

    for (std::size_t i = 0; i < 60; ++i) // RowPileLengths
        img.SetF64(ZEKO_AT(m_aRowLengthAxis) + 8 * i, kNotEntered);

    img.SetF64(ZEKO_AT(m_dShoreDistance), kNotEntered); // EkiSiteBlock
    img.SetF64(ZEKO_AT(m_dWaterDepthDiff), kNotEntered);

    img.SetI16(ZEKO_AT(m_nGroupKhCorr), 0); // OptionBlock (106993 was set from the pile-tip treatment)
    img.SetF64(ZEKO_AT(m_dMuSpacingAxis), kNotEntered);
    img.SetF64(ZEKO_AT(m_dMuSpacingPerp), kNotEntered);
    for (std::size_t i = 0; i < 31; ++i) {
        img.SetF64(ZEKO_AT(m_aStrataMuAxis) + 8 * i, kNotEntered);
        img.SetF64(ZEKO_AT(m_aStrataMuPerp) + 8 * i, kNotEntered);
    }
    img.SetF64(ZEKO_AT(m_dThinLayerFactor), kNotEntered);

    for (std::size_t s : {ZEKO_AT(m_anCaseOptions), ZEKO_AT(m_anCaseOptions) + 2,
                          ZEKO_AT(m_nSpatialCases)}) // CaseOptionBlock
        img.SetI16(s, 0);
    for (std::size_t k = 0; k < 7; ++k)
        img.SetF64(ZEKO_AT(m_adCaseOptions) + 8 * k, kNotEntered);
    img.SetF64(ZEKO_AT(m_adCaseOptions) + 8 * 7, 0.0);
    for (std::size_t d : {107106, 107114, 107122})
        img.SetF64(d, kNotEntered);
    for (std::size_t c = 0; c < 51; ++c)
        img.SetI16(ZEKO_AT(m_nCaseBodyLoad) + 2 * c, 0);

    for (std::size_t c = 0; c < 50; ++c) // CasePileTable
        for (std::size_t k = 0; k < 10; ++k) {
            const std::size_t e = 107235 + 1680 * c + 168 * k;
            img.Zero(e, 11);
            for (std::size_t d : {11, 19, 27, 35})
                img.SetF64(e + d, kNotEntered);
            img.Zero(e + 43, 30 * 4); // 30 floats 0.0
            img.SetI32(e + 163, 0);
            *img.At(e + 167) = 0xFF;
        }

    for (std::size_t i = 0; i < 1860; ++i) // PileStrata
        img.SetF64(ZEKO_AT(m_aBoundaryLines) + 8 * i, kNotEntered);

    // PileLayerTable: every No. has the subgrade layers of the one pile.
    const std::int16_t layers = img.I16(kLayerCount);
    for (std::size_t p = 0; p < 30; ++p) {
        const std::size_t e = 206117 + 1442 * p;
        img.SetI16(e, layers);
        for (std::size_t j = 0; j < 30; ++j) {
            const std::size_t row = kLayers + 24 * j;
            img.SetF64(e + 2 + 8 * j, img.F64(row));
            img.SetF64(e + 242 + 8 * j, kNotEntered);
            img.SetF64(e + 482 + 8 * j, img.F64(row + 8));
            img.SetF64(e + 722 + 8 * j, kNotEntered);
            img.SetF64(e + 962 + 8 * j, kNotEntered);
            img.SetF64(e + 1202 + 8 * j, img.F64(row + 16));
        }
    }

    for (std::size_t i = 0; i < 30; ++i) { // NamedEntryTable
        const std::size_t e = 258382 + 21 * i;
        for (std::size_t s : {0, 2, 15, 17})
            img.SetI16(e + s, -1);
        *img.At(e + 4) = 0;
    }
    for (std::size_t i = 0; i < 51; ++i) { // CaseCodeTable
        const std::size_t e = 259013 + 15 * i;
        img.SetI16(e, -1);
        img.SetI16(e + 13, -1);
        *img.At(e + 2) = 0;
    }

    img.SetI16(ZEKO_AT(m_nLevel2Ultimate), 0); // SijiOptionBlock
    for (std::size_t i = 0; i < 30; ++i)
        img.SetF64(ZEKO_AT(m_res259781) + 8 * i, kNotEntered);

    for (std::size_t i = 0; i < 30; ++i) { // PileBearingBlock, bridge-axis rows
        img.SetF64(ZEKO_AT(m_aGroupGeomAxis) + 16 * i, img.F64(kRowTablesAxis + 12 * i));
        img.SetF64(ZEKO_AT(m_aGroupGeomAxis) + offsetof(GroupGeom, dAngle) + 16 * i,
                   img.F64(kRowAngles + 16 * i));
    }
}

void ReadV3(IFile& file, WorkImage& img) {
    OldReader r(file, img);

    r.Required(kGeneral);
    r.Required(kGround);

    const std::int16_t kind = img.I16(kPileKind);
    const std::int16_t tip = img.I16(kTipTreatment);
    if (kind == kPileSteelPipe)
        img.SetI16(ZEKO_AT(m_nBearingMethod), tip == 2 ? 2 : 1);
    // 3.00 had the soil classes 2 and 3 at the pile tip the other way round for these piles.
    if (kind == kPileCastInPlace || (img.I16(kMethod) == 4 && tip == 3)) {
        const std::int16_t soil = img.I16(kTipSoilClass);
        if (soil == 2)
            img.SetI16(kTipSoilClass, 3);
        else if (soil == 3)
            img.SetI16(kTipSoilClass, 2);
    }

    r.Required(kStrataTable);
    r.Required(kNValueTable);
    r.Required(kArrangement);
    r.CheckArrangementCounts(kArrangement.position);
    r.Required(kLoadCases1);
    r.Required(kRowTables1);
    r.Required(kRowTables2);
    r.Required(kPileConst);
    img.SetF64(ZEKO_AT(m_dYoungRatio), 6.0);
    img.SetI16(ZEKO_AT(m_nSiteWeld), 1);

    r.Required(kKuiHedConst);
    r.Required(kReactions1);
    r.Required(kSiji1);
    r.Required(kSiji2);

    r.LoadCases17To50(kLoadCases2);
    r.Reactions16To49(kReactions2);
    r.SijiPart3(kSiji3);
    if (!r.ReadWhole(kEki)) {
        // An empty liquefaction input.
        img.Zero(kEkiBlock + 4, kEkiBlockEnd - (kEkiBlock + 4));
        img.SetI16(kEkiBlock, 0);
        img.SetI16(kEkiBlock + 2, 0);
        img.SetF64(kEkiBlock + 4, kNotEntered);
        img.SetF64(kEkiBlock + 12, 0.0);
        img.SetI16(kEkiBlock + 20, 1);
        img.SetI16(kEkiBlock + 22, 1);
        img.SetI16(kEkiBlock + 24, 0);
        img.SetI16(kEkiBlock + 26, 0);
        r.EkiStrataNotEntered();
    }

    if (!(img.F64(kPileLength) > 0.0))
        img.SetF64(kPileLength, img.F64(kEmbedLength));

    if (!r.ReadWhole(kNsfCohesionBlock))
        for (std::size_t i = 0; i < 30; ++i)
            img.SetF64(kNsfCohesion + 8 * i, img.F64(kStrata + 28 * i + 12));
    if (!r.ReadWhole(kRowAnglesBlock))
        for (std::size_t i = 0; i < 30; ++i) {
            img.SetF64(kRowAngles + 16 * i, img.I16(kRowTablesAxis + 12 * i + 10));
            img.SetF64(kRowAngles + 16 * i + 8, img.I16(kRowTablesPerp + 12 * i + 10));
        }

    FillGroupTables(img);
    FillMissingBlocks(img);
    r.CopyNValues(kGround);
}

// Runs one reader on a working copy and commits it only when the read succeeded.
template <class Read> int ReadOld(CDesignRecord& record, std::string* message, Read read) {
    try {
        WorkImage img(record);
        read(img);
        img.CommitTo(record);
        return 0;
    } catch (const DesignFileError& e) {
        if (message)
            *message = e.what();
        return 1;
    } catch (const std::bad_alloc&) {
        if (message)
            *message = kOutOfMemoryMessage;
        return 1;
    }
}

} // namespace

int ReadDesignFileV2(IFile& file, CDesignRecord& record, int skipSijiPart2, std::string* message) {
    return ReadOld(record, message, [&](WorkImage& img) { ReadV2(file, img, skipSijiPart2); });
}

int ReadDesignFileV3(IFile& file, CDesignRecord& record, int /*unused*/, std::string* message) {
    return ReadOld(record, message, [&](WorkImage& img) { ReadV3(file, img); });
}

} // namespace zeko
