// Independent check of the design record against its documented layout: every default of a new
// design, element by element, at its byte offset; that the reset writes those bytes and no
// others; that every named field sits at its documented offset with its documented width; and the
// post-load repair read back through raw offsets.
#include "record/design_record.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "record/tests/record_bytes.hpp"

namespace zeko {
namespace {

// A short alias keeps the table rows narrow; double elements are compared with == against it, so
// each must hold exactly this value.
constexpr double NE = kNotEntered;

using test::At;
using test::Filled;
using test::Put;

// `count` elements of one type and one default, `stride` bytes apart; with `perEntry` set, the
// elements repeat in runs of that many inside table entries `entryStride` bytes apart.
struct Span {
    // Label printed in a failure message so a failing element can be traced back to its row in
    // kSpans.
    const char* what;
    // Byte offset of element 0 from the start of the record's raw bytes.
    std::size_t offset;
    // Width and ExpectDefaults both treat any letter other than 'b', 's' or 'i' as an 8-byte
    // double.
    char type; // 'b' byte, 's' short, 'i' int, 'd' double
    // Total number of elements across all table entries, not per entry: the case-pile names row
    // gives 500 * 11 = 5500.
    int count;
    // Distance between consecutive elements inside a run; for ONE rows it is 0, which is harmless
    // because only element 0 is read.
    std::size_t stride;
    // Stored as a double and cast to the element type before comparing, so -1 checks a short as
    // 0xFFFF and 255 checks a byte as 0xFF.
    double value;
    // Zero means the elements form one flat run; a nonzero value switches ElementOffset to the
    // two-level entry layout.
    int perEntry = 0;
    // Distance between the starts of consecutive table entries; it is used only when perEntry is
    // nonzero.
    std::size_t entryStride = 0;
};

// Byte width of one element of a type letter; only the coverage test uses it, to mark every byte
// an element occupies.
std::size_t Width(char type) {
    switch (type) {
    case 'b':
        return 1;
    case 's':
        return 2;
    case 'i':
        return 4;
    default:
        return 8;
    }
}

// Single fields: count 1.
#define ONE(what, off, type, value)                                                                          \
    { what, off, type, 1, 0, value }

// Every default of a new design, block by block, in record order. Copies of other fields are
// listed with the value of their source's default.
const Span kSpans[] = {
    // GeneralBlock
    ONE("title first byte", 0, 'b', 0),
    ONE("creation date first byte", 61, 'b', 0),
    ONE("update date first byte", 70, 'b', 0),
    ONE("bearing status", 79, 's', 0),
    ONE("stability status", 83, 's', 0),
    ONE("stability done", 85, 's', 0),
    ONE("section status", 87, 's', 0),
    ONE("pile-head status", 91, 's', 0),
    ONE("pile kind", 95, 's', 4),
    ONE("method", 97, 's', 0),
    ONE("pile class", 99, 's', 1),
    {"diameter .. embedded length", 101, 'd', 7, 8, NE},
    ONE("projection", 157, 'd', 0.0),
    {"Young, inertia", 165, 'd', 2, 8, NE},
    ONE("E0 method", 181, 's', 1),
    {"push-in and pull-out allowables", 183, 'd', 4, 8, NE},
    ONE("pile length", 223, 'd', NE),
    // GroundBlock
    ONE("bearing type", 234, 's', 1),
    ONE("footing depth", 238, 'd', 0.0),
    {"embedment, seismic base", 246, 'd', 2, 8, NE},
    ONE("strata count", 262, 's', 0),
    ONE("N-value count", 266, 's', 0),
    ONE("negative skin friction", 268, 's', 1),
    {"inner-soil weight, wet unit weight", 270, 'd', 2, 8, NE},
    ONE("tip treatment", 286, 's', 1),
    ONE("friction reduction", 288, 's', 1),
    ONE("tip ground", 290, 's', 1),
    {"qu .. seismic pull-out safety factor", 294, 'd', 12, 8, NE},
    ONE("inner-soil switch", 390, 'i', 0),
    ONE("kv rule L/D<10", 394, 'i', 1),
    ONE("bearing boundary", 406, 's', 0),
    ONE("bearing layer clear", 408, 's', 0),
    ONE("converted embedment", 410, 'd', NE),
    ONE("safety correction", 418, 'd', 1.0),
    ONE("option 426", 426, 's', 1),
    // StrataTable
    {"stratum thickness", 431, 'd', 30, 28, NE},
    {"stratum cohesion", 443, 'd', 30, 28, NE},
    {"stratum modulus", 451, 'd', 30, 28, NE},
    // NValueTable
    {"N rows", 1272, 'd', 240, 8, NE},
    // ArrangementBlock
    ONE("rows axis", 3193, 's', 0),
    ONE("rows perpendicular", 3195, 's', 0),
    ONE("head fixity", 3197, 's', 1),
    ONE("tip condition", 3199, 's', 1),
    ONE("layer count", 3201, 's', 0),
    ONE("case count", 3203, 's', 0),
    {"spacings, kv, allowable displacements", 3205, 'd', 5, 8, NE},
    ONE("deleted count", 3245, 's', 0),
    ONE("pattern", 3247, 's', 1),
    {"subgrade layers", 3253, 'd', 90, 8, NE},
    ONE("head moment for the footing", 4133, 's', 0),
    ONE("calculated cases", 4135, 's', 0),
    // LoadCaseTable: the forces of entries 0 to 14 only
    {"load case V", 4138 + 17, 'd', 15, 61, NE},
    {"load case H", 4138 + 25, 'd', 15, 61, NE},
    {"load case M", 4138 + 33, 'd', 15, 61, NE},
    // RowTables
    {"axis row distances", 7250, 'd', 30, 12, NE},
    {"perpendicular row distances", 7611, 'd', 30, 12, NE},
    // PileConstBlock
    {"steel allowable .. bar-layer distance", 7972, 'd', 9, 8, NE},
    ONE("stress position", 8044, 's', 1),
    {"area, modulus", 8046, 'd', 2, 8, NE},
    ONE("cut-off", 8062, 's', 1),
    {"filling concrete .. 8088", 8064, 'd', 4, 8, NE},
    {"bar sizes and counts", 8096, 's', 4, 2, 0},
    ONE("pipe area", 8104, 'd', NE),
    ONE("shear mode", 8112, 's', -1),
    {"filling shear .. 8146", 8114, 'd', 5, 8, NE},
    ONE("SC shear basis", 8154, 's', 2),
    ONE("SC concrete shear", 8156, 'd', 0.85),
    ONE("Young's ratio", 8164, 'd', 6.0),
    ONE("option 8172", 8172, 's', 1),
    // KuiHedConstBlock
    ONE("connection", 8175, 's', 1),
    ONE("concrete class", 8177, 's', 1),
    {"bar allowables .. layer distance", 8179, 'd', 8, 8, NE},
    ONE("bar stress position", 8243, 's', 1),
    {"pull-out depth .. vertical bearing", 8245, 'd', 6, 8, NE},
    ONE("design moment", 8293, 's', 0),
    ONE("punching shear", 8295, 's', 1),
    ONE("footing bar D", 8297, 'd', 13.0),
    {"footing bar count, pull-out shear", 8305, 'd', 2, 8, NE},
    ONE("anchorage factor", 8321, 'd', 35.0),
    // SijiBlock
    {"NSF soil rows", 92331, 'd', 90, 8, NE},
    {"reduction factors", 93052, 'd', 30, 8, NE},
    {"unit weights", 93293, 'd', 2, 8, NE},
    // EkiBlock
    ONE("liquefaction status", 93310, 's', 0),
    ONE("liquefaction footing level", 93322, 'd', 0.0),
    ONE("regional class", 93330, 's', 1),
    ONE("ground type", 93332, 's', 1),
    ONE("liquefaction option", 93334, 's', 0),
    ONE("liquefaction strata", 93336, 's', 0),
    {"eki thickness", 93338 + 0, 'd', 30, 76, NE},
    {"eki depth", 93338 + 8, 'd', 30, 76, NE},
    {"eki gt1", 93338 + 16, 'd', 30, 76, NE},
    {"eki gt2", 93338 + 24, 'd', 30, 76, NE},
    {"eki g't2", 93338 + 32, 'd', 30, 76, NE},
    {"eki Fc", 93338 + 44, 'd', 30, 76, NE},
    {"eki D50", 93338 + 52, 'd', 30, 76, NE},
    {"eki D10", 93338 + 60, 'd', 30, 76, NE},
    {"eki IP", 93338 + 68, 'd', 30, 76, NE},
    // StrataNsfCohesion
    {"NSF cohesion", 95619, 'd', 30, 8, 0.0},
    // Per-No. tables of GroupPileFields .. GroupKuiHedTable
    {"No. pile class", 96341, 's', 30, 2, 1},
    {"No. pipe thickness", 96401, 'd', 30, 8, NE},
    {"No. wall thickness", 96641, 'd', 30, 8, NE},
    {"No. corrosion", 96881, 'd', 30, 8, NE},
    {"No. embedded length", 97121, 'd', 30, 8, NE},
    {"No. projection", 97361, 'd', 30, 8, 0.0},
    {"No. Young", 97601, 'd', 30, 8, NE},
    {"No. inertia", 97841, 'd', 30, 8, NE},
    {"No. push normal", 98081, 'd', 30, 8, NE},
    {"No. push seismic", 98321, 'd', 30, 8, NE},
    {"No. pull normal", 98561, 'd', 30, 8, NE},
    {"No. pull seismic", 98801, 'd', 30, 8, NE},
    {"No. pile length", 99041, 'd', 30, 8, NE},
    {"unsaved table 1", 99282, 'd', 30, 8, NE},
    {"unsaved table 2", 99522, 'd', 30, 8, NE},
    {"No. inner-soil weight", 99762, 'd', 30, 8, NE},
    {"No. inner-soil switch", 101022, 's', 30, 2, 0},
    {"No. friction reduction", 101082, 's', 30, 2, 1},
    {"No. neutral point", 101142, 'd', 30, 8, NE},
    {"No. kv", 101383, 'd', 30, 8, NE},
    {"No. allowable disp normal", 101623, 'd', 30, 8, NE},
    {"No. allowable disp seismic", 101863, 'd', 30, 8, NE},
    {"No. prestress", 102104, 'd', 30, 8, NE},
    {"No. cover", 102344, 'd', 30, 8, NE},
    {"No. layer distance", 102584, 'd', 30, 8, NE},
    {"No. area", 102824, 'd', 30, 8, NE},
    {"No. modulus", 103064, 'd', 30, 8, NE},
    {"No. bar diameter", 103304, 's', 30, 2, 0},
    {"No. bar count", 103364, 's', 30, 2, 0},
    {"No. filled bar diameter", 103424, 's', 30, 2, 0},
    {"No. filled bar count", 103484, 's', 30, 2, 0},
    {"No. pipe area", 103544, 'd', 30, 8, NE},
    {"No. choice 105720", 103784, 's', 30, 2, 0},
    {"No. head embedment", 103845, 'd', 30, 8, NE},
    {"No. head to top", 104085, 'd', 30, 8, NE},
    {"No. front to side", 104325, 'd', 30, 8, NE},
    {"No. virtual diameter", 104565, 'd', 30, 8, NE},
    {"No. virtual cover", 104805, 'd', 30, 8, NE},
    {"No. virtual layer distance", 105045, 'd', 30, 8, NE},
    {"No. head stress position", 105285, 's', 30, 2, 1},
    {"No. pull-out depth", 105345, 'd', 30, 8, NE},
    {"No. design moment", 105585, 's', 30, 2, 0},
    // DesignMethodBlock
    {"current No. .. group rows", 105646, 's', 5, 2, 0},
    {"group spacings (copies of L1, L2)", 105656, 'd', 2, 8, NE},
    {"figure dimensions", 105672, 'd', 6, 8, NE},
    ONE("choice 105720", 105720, 's', 0),
    ONE("pier", 105722, 's', 0),
    // RowPileLengths, EkiSiteBlock
    {"row pile lengths", 105725, 'd', 60, 8, NE},
    {"liquefaction site values", 106206, 'd', 33, 8, NE},
    // OptionBlock
    ONE("group Kh correction", 106471, 's', 0),
    {"mu spacings", 106473, 'd', 2, 8, NE},
    {"31-value columns", 106489, 'd', 62, 8, NE},
    ONE("thin-layer factor", 106985, 'd', NE),
    ONE("bearing option", 106993, 's', 0),
    {"bearing values", 106995, 'd', 2, 8, NE},
    // CaseOptionBlock
    {"three case shorts", 107036, 's', 3, 2, 0},
    {"eleven case doubles", 107042, 'd', 11, 8, NE},
    {"per-case shorts", 107130, 's', 51, 2, 0},
    // CasePileTable: 500 entries of 168 bytes
    {"case-pile names", 107235, 'b', 500 * 11, 1, 0, 11, 168},
    {"case-pile h1", 107235 + 11, 'd', 500, 168, NE},
    {"case-pile h2", 107235 + 19, 'd', 500, 168, NE},
    {"case-pile p1", 107235 + 27, 'd', 500, 168, NE},
    {"case-pile p2", 107235 + 35, 'd', 500, 168, NE},
    {"case-pile row masks", 107235 + 43, 'i', 500 * 30, 4, 0, 30, 168},
    {"case-pile flag bits", 107235 + 163, 'i', 500, 168, 0},
    {"case-pile last byte", 107235 + 167, 'b', 500, 168, 255},
    // PileStrata, PileLayerTable
    {"pile strata (31 entries)", 191236, 'd', 31 * 60, 8, NE},
    {"pile-layer counts", 206117, 's', 30, 1442, 0},
    {"pile-layer thickness copies", 206117 + 2, 'd', 900, 8, NE, 30, 1442},
    {"pile-layer N", 206117 + 242, 'd', 900, 8, NE, 30, 1442},
    {"pile-layer modulus copies", 206117 + 482, 'd', 900, 8, NE, 30, 1442},
    {"pile-layer mu axis", 206117 + 722, 'd', 900, 8, NE, 30, 1442},
    {"pile-layer mu perpendicular", 206117 + 962, 'd', 900, 8, NE, 30, 1442},
    {"pile-layer DE copies", 206117 + 1202, 'd', 900, 8, NE, 30, 1442},
    // SijiOptionBlock, GroupRebarTable
    ONE("bearing-calculation switch", 259779, 's', 0),
    {"bearing values per No.", 260021, 'd', 30, 8, NE},
    ONE("rebar option", 260262, 's', 0),
    {"rebar tables", 260264, 'd', 450, 8, NE},
    // GroupHeadFields
    {"No. footing bar D", 264105, 'd', 30, 8, 13.0},
    {"No. footing bar count", 264345, 'd', 30, 8, NE},
    {"No. cut-off", 265545, 's', 30, 2, 1},
    // EkiNTable, Level2LimitTable, EkiOptionBlock
    ONE("liquefaction N count", 294647, 's', 0),
    {"liquefaction N rows", 294649, 'd', 240, 8, NE},
    {"level-2 limits", 296571, 'b', 82, 1, 0},
    ONE("KHG treatment", 296654, 's', 0),
    // PileCondBlock
    ONE("pile form", 296674, 's', 0),
    ONE("embedment ground liquefies", 296676, 's', 1),
    ONE("liquefaction runs", 296678, 's', 0),
    ONE("option 296680", 296680, 's', 0),
    ONE("relaxation", 296682, 's', 0),
    ONE("relaxation layer", 296684, 's', 0),
    ONE("relaxation percent", 296686, 'd', 3.5),
    ONE("option 296694", 296694, 's', 0),
    ONE("value 296696", 296696, 'd', NE),
    ONE("blade ratio", 296704, 's', 0),
    ONE("tip phi", 296706, 'd', NE),
    ONE("SC axial spring", 296714, 's', -1),
    ONE("choice 296716", 296716, 's', 1),
    {"thin layer, lower clay qu", 296718, 'd', 2, 8, NE},
    ONE("H strong axis", 296734, 's', 0),
    ONE("inertia copy", 296736, 'd', NE),
    {"values 296744", 296744, 'd', 30, 8, NE},
    // PileCondTables
    {"part 1", 296985, 'd', 60, 8, 0.0},
    {"part 2", 297466, 'd', 60, 8, 0.0},
    {"part 3 (copies of seismic allowables)", 297947, 'd', 63, 8, NE},
    // PileLoadTable
    {"pile-load counts", 298452, 'i', 51, 324, 0},
    {"pile-load doubles", 298452 + 4, 'd', 51 * 40, 8, NE, 40, 324},
    // FrontResistBlock
    ONE("front option", 314977, 's', 0),
    {"front values", 314979, 'd', 8, 8, NE},
    {"front choices", 315043, 's', 2, 2, -1},
    {"front stresses .. modulus copy", 315047, 'd', 6, 8, NE},
    {"front options", 315095, 's', 2, 2, 0},
    {"front tail values", 315099, 'd', 5, 8, NE},
    // GroupInertiaTables, GroupOptionCopies
    {"inertia and modulus copies", 315140, 'd', 60, 8, NE},
    {"option copies", 315621, 'd', 62, 8, NE},
    // CheckCaseTable
    {"check direction", 330519 + 0, 's', 101, 63, 0},
    {"check state", 330519 + 2, 's', 101, 63, 0},
    {"check name first byte", 330519 + 4, 'b', 101, 63, 0},
    {"check buoyancy", 330519 + 15, 's', 101, 63, 0},
    {"check V", 330519 + 17, 'd', 101, 63, NE},
    {"check H", 330519 + 25, 'd', 101, 63, NE},
    {"check M", 330519 + 33, 'd', 101, 63, NE},
    {"check +41", 330519 + 41, 's', 101, 63, 0},
    {"check +43", 330519 + 43, 's', 101, 63, 0},
    {"check +45", 330519 + 45, 'd', 101, 63, 0.0},
    {"check +53", 330519 + 53, 'd', 101, 63, 0.0},
    {"check +61", 330519 + 61, 's', 101, 63, 0},
    // CheckCaseResults
    {"check-case shorts", 336883, 's', 101, 2, 0},
    {"check-case load counts", 337085, 'i', 101, 324, 0},
    {"check-case load doubles", 337085 + 4, 'd', 101 * 40, 8, NE, 40, 324},
    // CaseFlags
    {"three case tables", 369810, 'i', 150, 4, 0},
    {"ints 370411", 370411, 'i', 30, 4, 0},
    {"doubles 370531", 370531, 'd', 90, 8, NE},
    {"ints 371251", 371251, 'i', 60, 4, -1},
    {"doubles 371491", 371491, 'd', 90, 8, NE},
    {"ints 372211", 372211, 'i', 30, 4, 0},
    // CalcOptBlock
    {"No. option copies", 415534, 's', 30, 2, 0},
    {"No. value copies", 415594, 'd', 30, 8, NE},
    {"wet unit weight copies", 415835, 'd', 30, 8, NE},
    {"submerged unit weight copies", 416075, 'd', 30, 8, NE},
    {"zero doubles 416316", 416316, 'd', 61, 8, 0.0},
    {"KHG", 416805, 'd', 3, 8, NE},
    {"tables 416829", 416829, 'd', 60, 8, NE},
    {"bearing-value copies", 417310, 'd', 4, 8, NE},
    {"unsaved-table copies", 417342, 'd', 120, 8, NE},
    // KuiHedOptBlock
    ONE("option 418303", 418303, 's', 0),
    ONE("value 418305", 418305, 'd', NE),
    ONE("option 418321", 418321, 's', 0),
    ONE("1/beta option", 418323, 's', 1),
    ONE("site-weld rate", 418325, 'd', 90.0),
    ONE("pile-head option 418333", 418333, 's', 0),
    ONE("pile-head option 418335", 418335, 's', 1),
    {"yield points", 418337, 'd', 2, 8, NE},
    {"diagonal bar D and count", 418353, 's', 2, 2, -1},
    {"diagonal bar values", 418357, 'd', 3, 8, NE},
    ONE("option 418405", 418405, 's', 0),
    // KuiHedKindTable
    {"No. diagonal bar D", 418408, 's', 30, 2, -1},
    {"No. diagonal bar count", 418468, 's', 30, 2, -1},
    {"No. diagonal bar values", 418528, 'd', 90, 8, NE},
    ONE("liquefaction judgement", 419488, 's', 1),
    // Settings tail
    ONE("report mode", 3614101, 'i', -1),
    ONE("preview", 3614105, 'i', -1),
    ONE("linked", 3614237, 'i', 0),
    ONE("linked started", 3614241, 'i', 0),
    ONE("calculation ran", 3614245, 's', 0),
    ONE("SI units", 3614255, 'i', 1),
    ONE("structure", 3614259, 'i', 0),
    ONE("link code", 3614263, 's', 0),
    ONE("stability valid", 3614265, 'i', 0),
};

// Maps element index k of a span to its absolute byte offset. Example, case-pile row masks (offset
// 107278, perEntry 30, stride 4, entryStride 168), k = 31: entry 31 / 30 = 1 and position 31 % 30
// = 1, giving 107278 + 168 + 4 = 107450.
std::size_t ElementOffset(const Span& s, int k) {
    // k always comes from loops that start at 0, so this conversion never sees a negative value.
    const std::size_t n = static_cast<std::size_t>(k);
    // Flat run: for N rows, k = 3 gives 1272 + 8 * 3 = 1296.
    if (s.perEntry == 0)
        return s.offset + s.stride * n;
    // Elements repeat in runs of `run` per entry: n / run picks the entry and n % run picks the
    // position inside it.
    const std::size_t run = static_cast<std::size_t>(s.perEntry);
    return s.offset + s.entryStride * (n / run) + s.stride * (n % run);
}

// Checks every element of every span against its default, reading through the memcpy-based At so
// alignment and member names play no part; `when` names the pass in each failure message.
void ExpectDefaults(const CDesignRecord& r, const std::string& when) {
    for (const Span& s : kSpans) {
        for (int k = 0; k < s.count; ++k) {
            const std::size_t at = ElementOffset(s, k);
            // Each case below overwrites this flag, so the initial true never decides the result.
            bool ok = true;
            switch (s.type) {
            case 'b':
                // The byte default goes through uint8_t, so 255 compares as 0xFF and 0 compares as
                // 0x00.
                ok = At<uint8_t>(r, at) == static_cast<uint8_t>(s.value);
                break;
            case 's':
                // The short default is cast to int16_t before comparing, so negative defaults such
                // as -1 match their two's-complement bytes.
                ok = At<int16_t>(r, at) == static_cast<int16_t>(s.value);
                break;
            case 'i':
                ok = At<int32_t>(r, at) == static_cast<int32_t>(s.value);
                break;
            default:
                // Doubles are compared exactly, with no tolerance: a default written as 0.85 must
                // be bit-for-bit the same double.
                ok = At<double>(r, at) == s.value;
                break;
            }
            // Only the first wrong element of a span is reported and the break leaves that span,
            // so a misplaced 500-entry table yields one failure instead of 500; the remaining
            // spans are still checked.
            if (!ok) {
                ADD_FAILURE() << when << ": " << s.what << " element " << k << " at +" << at << " is not "
                              << s.value;
                break;
            }
        }
    }
}

// Both reset paths must write every default regardless of what the record held before. Four fill
// bytes are used so that a default equal to one fill, for example a zero default over the 0x00
// fill, cannot pass unwritten on every fill.
TEST(DesignRecordAudit, EveryDefaultAtItsOffset) {
    // Each pass gets freshly filled records, so nothing carries over from one sentinel to the
    // next.
    for (unsigned char sentinel : {0x00, 0xA5, 0x5A, 0xFF}) {
        auto r = Filled(sentinel);
        // The sentinel is printed as its decimal value (0, 165, 90 or 255) so a failure shows
        // which fill exposed it.
        std::string over = " over byte ";
        over += std::to_string(sentinel);
        // The field reset and the full new-design reset are checked separately; both must leave
        // the same defaults.
        ResetDesignRecordFields(r.get());
        ExpectDefaults(*r, "field reset" + over);
        auto n = Filled(sentinel);
        ResetDesignRecord(n.get());
        ExpectDefaults(*n, "new design" + over);
    }
}

// Compares the set of bytes the field reset writes with the set of bytes kSpans claims, in both
// directions.
TEST(DesignRecordAudit, TheResetWritesExactlyTheDefaults) {
    // A byte the field reset writes reads alike over two opposite sentinels; the bytes the defaults
    // cover must be exactly those (the layer-table copies follow their unreset sources).
    auto a = Filled(0xA5);
    // 0xA5 and 0x5A differ in every bit, so any byte the reset leaves untouched reads differently
    // in the two records.
    auto b = Filled(0x5A);
    // The same reset is applied to both records; only the bytes it writes are expected to come out
    // equal.
    ResetDesignRecordFields(a.get());
    ResetDesignRecordFields(b.get());
    // One flag per record byte, set for every byte that lies inside some element of some span.
    std::vector<bool> covered(kRecordSize, false);
    // Every byte of every element is marked, using Width for the element size; overlapping spans
    // simply mark the same byte twice.
    for (const Span& s : kSpans)
        for (int k = 0; k < s.count; ++k)
            for (std::size_t i = 0; i < Width(s.type); ++i)
                covered[ElementOffset(s, k) + i] = true;
    // Reporting stops after 12 mismatches, since one misplaced table could otherwise flood the
    // output with thousands of bytes.
    int reported = 0;
    for (std::size_t i = 0; i < kRecordSize && reported < 12; ++i) {
        // A byte that is equal in both records is taken as written, because the two fills it
        // started from differ.
        const bool written = a->Bytes()[i] == b->Bytes()[i];
        // A mismatch either way fails: a written byte outside every span means the table lacks a
        // default, and a covered byte left unwritten means the reset skips it.
        if (written != covered[i]) {
            ADD_FAILURE() << "byte +" << i
                          << (written ? " written but has no default" : " has a default but is not written");
            ++reported;
        }
    }
}

// ---- named fields --------------------------------------------------------------------------------

struct Field {
    // Member name as text, produced by the FIELD macro, for the failure message.
    const char* name;
    // Offset as the compiler laid it out, taken with offsetof.
    std::size_t offset;
    // Size as compiled, taken with sizeof of the member.
    std::size_t size;
    // Documented offset that `offset` must equal.
    std::size_t wantOffset;
    // Documented width that `size` must equal.
    std::size_t wantSize;
};

// Stringizes the member name and pairs the compiled offset and size with the documented ones, so a
// member that moves or changes type fails by name.
#define FIELD(m, off, size)                                                                                  \
    { #m, offsetof(CDesignRecord, m), sizeof(CDesignRecord::m), off, size }

// Only the members listed here are pinned; the bytes between them, such as 8064 to 8163, are
// covered only by the defaults table and the total size.
const Field kFields[] = {
    FIELD(m_szTitle, 0, 61),
    FIELD(m_szCreated, 61, 9),
    FIELD(m_szUpdated, 70, 9),
    FIELD(m_nSijiStatus, 79, 2),
    FIELD(m_nSijiDone, 81, 2),
    FIELD(m_nAnteiStatus, 83, 2),
    FIELD(m_nAnteiDone, 85, 2),
    FIELD(m_nDanmenStatus, 87, 2),
    FIELD(m_nKuiHedStatus, 91, 2),
    FIELD(m_nKuiHedChecks, 93, 2),
    FIELD(m_nPileKind, 95, 2),
    FIELD(m_nMethod, 97, 2),
    FIELD(m_nPileClass, 99, 2),
    FIELD(m_dDiameter, 101, 8),
    FIELD(m_dSoilDiameter, 109, 8),
    FIELD(m_dPipeDiameter, 117, 8),
    FIELD(m_dPipeThickness, 125, 8),
    FIELD(m_dWallThickness, 133, 8),
    FIELD(m_dCorrosion, 141, 8),
    FIELD(m_dEmbedLength, 149, 8),
    FIELD(m_dProjection, 157, 8),
    FIELD(m_dYoung, 165, 8),
    FIELD(m_dInertia, 173, 8),
    FIELD(m_nE0Method, 181, 2),
    FIELD(m_dPushNormal, 183, 8),
    FIELD(m_dPushSeismic, 191, 8),
    FIELD(m_dPullNormal, 199, 8),
    FIELD(m_dPullSeismic, 207, 8),
    FIELD(m_dPileLength, 223, 8),
    FIELD(m_nBearingType, 234, 2),
    FIELD(m_dFootingDepth, 238, 8),
    FIELD(m_nStrata, 262, 2),
    FIELD(m_nNValues, 266, 2),
    FIELD(m_nNsf, 268, 2),
    FIELD(m_dInnerSoilWeight, 270, 8),
    FIELD(m_nTipTreatment, 286, 2),
    FIELD(m_nNsfReduction, 288, 2),
    FIELD(m_nInnerSoilInput, 390, 4),
    FIELD(m_nDrivenTip, 394, 4),
    FIELD(m_nBearingBoundary, 406, 2),
    FIELD(m_aStrata, 431, 840),
    FIELD(m_aNValues, 1272, 1920),
    FIELD(m_nRowsAxis, 3193, 2),
    FIELD(m_nRowsPerp, 3195, 2),
    FIELD(m_nHeadFix, 3197, 2),
    FIELD(m_nTipCond, 3199, 2),
    FIELD(m_nLayers, 3201, 2),
    FIELD(m_nCases, 3203, 2),
    FIELD(m_dSpacingAxis, 3205, 8),
    FIELD(m_dSpacingPerp, 3213, 8),
    FIELD(m_dKv, 3221, 8),
    FIELD(m_dAllowDispNormal, 3229, 8),
    FIELD(m_dAllowDispSeismic, 3237, 8),
    FIELD(m_nDeleted, 3245, 2),
    FIELD(m_nPattern, 3247, 2),
    FIELD(m_aLayers, 3253, 720),
    FIELD(m_aDeleted, 3973, 160),
    FIELD(m_nCalcCases, 4135, 2),
    FIELD(m_aCases, 4138, 3111),
    FIELD(m_aRowsAxis, 7250, 360),
    FIELD(m_aRowsPerp, 7611, 360),
    FIELD(m_dArea, 8046, 8),
    FIELD(m_dModulus, 8054, 8),
    FIELD(m_nCutoff, 8062, 2),
    FIELD(m_dYoungRatio, 8164, 8),
    FIELD(m_nConnection, 8175, 2),
    FIELD(m_nConcreteClass, 8177, 2),
    FIELD(m_aReactionTable, 8330, 84000),
    FIELD(m_nEkiStatus, 93310, 2),
    FIELD(m_nEkiStrata, 93336, 2),
    FIELD(m_aEkiStrata, 93338, 2280),
    FIELD(m_aStrataNsfCohesion, 95619, 240),
    FIELD(m_aRowAngles, 95860, 480),
    FIELD(m_aGroupNsfType, 101082, 60),
    FIELD(m_nCurGroup, 105646, 2),
    FIELD(m_nLengthMode, 105648, 2),
    FIELD(m_nSlopeDir, 105650, 2),
    FIELD(m_nGroupRowsAxis, 105652, 2),
    FIELD(m_nGroupRowsPerp, 105654, 2),
    FIELD(m_nPier, 105722, 2),
    FIELD(m_nGroupKhCorr, 106471, 2),
    FIELD(m_aCasePileTable, 107235, 84000),
    FIELD(m_aBoundaryLines, 191236, 14880),
    FIELD(m_aPileLayers, 206117, 43260),
    FIELD(m_aCaseCodes, 259013, 765),
    FIELD(m_aCutoff, 265545, 60),
    FIELD(m_aLayerTableA, 265846, 14400),
    FIELD(m_aLayerTableB, 280246, 14400),
    FIELD(m_nEkiNValues, 294647, 2),
    FIELD(m_aEkiNValues, 294649, 1920),
    FIELD(m_aLevel2Limits, 296571, 82),
    FIELD(m_nRelaxDisp, 296682, 2),
    FIELD(m_nRelaxLayer, 296684, 2),
    FIELD(m_dRelaxPercent, 296686, 8),
    FIELD(m_dAllowDispSeismicLiq, 297947, 8),
    FIELD(m_aPileLoads, 298452, 16524),
    FIELD(m_aLayerTableC, 316118, 14400),
    FIELD(m_aCheckCases, 330519, 6363),
    FIELD(m_aLayerTableD, 372333, 14400),
    FIELD(m_aLayerTableE, 386733, 14400),
    FIELD(m_aLayerTableF, 401133, 14400),
    FIELD(m_aRings, 419491, 5040),
    FIELD(m_nPushInMode, 424532, 2),
    FIELD(m_aCaissonStrata, 424584, 1440),
    FIELD(m_aResultGrid, 426073, 2520000),
    FIELD(m_pResults, 2946074, 4),
    FIELD(m_KuiHedResults, 2946078, 668018),
    FIELD(m_pReport, 3614097, 4),
    FIELD(m_nReportMode, 3614101, 4),
    FIELD(m_bPreview, 3614105, 4),
    FIELD(m_szWorkDir, 3614109, 128),
    FIELD(m_bLinked, 3614237, 4),
    FIELD(m_bLinkedStarted, 3614241, 4),
    FIELD(m_nCalcRun, 3614245, 2),
    FIELD(m_dUnitFactor, 3614247, 8),
    FIELD(m_nUnitSI, 3614255, 4),
    FIELD(m_nStructure, 3614259, 4),
    FIELD(m_nLinkCode, 3614263, 2),
    FIELD(m_bAnteiValid, 3614265, 4),
    FIELD(m_dCaissonNc, 3614269, 8),
};

// Each member gets both checks, so a size change is reported even when the offset still matches.
TEST(DesignRecordAudit, NamedFieldsSitAtTheirOffsets) {
    for (const Field& f : kFields) {
        // The member name is streamed into the message so a failure names the member that moved.
        EXPECT_EQ(f.offset, f.wantOffset) << f.name;
        EXPECT_EQ(f.size, f.wantSize) << f.name;
    }
    // Pins the whole record size. The last listed member ends at 3614269 + 8 = 3614277, so the
    // final 3300 bytes are held in place only by this total.
    EXPECT_EQ(sizeof(CDesignRecord), 3617577u);
}

// ---- repair, through raw offsets -----------------------------------------------------------------

TEST(DesignRecordAudit, RepairReadsAndWritesTheDocumentedBytes) {
    // A fresh record is reset to defaults, so only the values planted below are out of range for
    // the repair.
    auto r = CDesignRecord::Create();
    // Starting from the new-design defaults means any field the repair changes other than the
    // planted ones would show up in RepairTouchesNothingElse rather than here.
    ResetDesignRecord(r.get());
    // Pile kind, whose default is 4, is set to 0; the repair is expected to write 1.
    Put<int16_t>(*r, 95, 0);
    // The 4-byte field at 394 (default 1) is set to 3; the repair is expected to reset it to 1.
    Put<int32_t>(*r, 394, 3);
    // Connection at 8175 is set to 0 and is expected back at 1.
    Put<int16_t>(*r, 8175, 0);
    // Concrete class at 8177 is set to -2 and is expected back at 1.
    Put<int16_t>(*r, 8177, -2);
    // Friction reduction at 288 is set to 0 and is expected back at 1.
    Put<int16_t>(*r, 288, 0);
    // All 30 NSF cohesion doubles start as not-entered, which the repair is expected to turn into
    // 0.0.
    for (int i = 0; i < 30; ++i)
        Put<double>(*r, 95619 + 8 * i, NE);
    // A real value in element 7 must survive the repair unchanged.
    Put<double>(*r, 95619 + 8 * 7, 12.5);
    // Element 8 holds infinity, and the test expects it kept, so only the not-entered value is
    // replaced, not every non-finite one.
    Put<double>(*r, 95619 + 8 * 8, std::numeric_limits<double>::infinity());
    // Group NSF types alternate -1 and 0 across the 30 groups; every one is expected to come back
    // as 1.
    for (int g = 0; g < 30; ++g)
        Put<int16_t>(*r, 101082 + 2 * g, static_cast<int16_t>(g % 2 ? 0 : -1));
    // Bearing boundary is set to -1, with the strata count at 262 set to 5 so the expected repair
    // to 4 is checked with that count in place.
    Put<int16_t>(*r, 406, -1);
    Put<int16_t>(*r, 262, 5);

    // The repair reports 1 here, where it had values to correct.
    EXPECT_EQ(FixDesignRecord(r.get()), 1);
    // The checks below read back through raw offsets, so they hold regardless of member names.
    EXPECT_EQ(At<int16_t>(*r, 95), 1);
    EXPECT_EQ(At<int32_t>(*r, 394), 1);
    EXPECT_EQ(At<int16_t>(*r, 8175), 1);
    EXPECT_EQ(At<int16_t>(*r, 8177), 1);
    EXPECT_EQ(At<int16_t>(*r, 288), 1);
    // Every cohesion element other than 7 and 8 must now be exactly 0.0.
    for (int i = 0; i < 30; ++i) {
        const double want = i == 7 ? 12.5 : i == 8 ? std::numeric_limits<double>::infinity() : 0.0;
        EXPECT_EQ(At<double>(*r, 95619 + 8 * i), want) << i;
    }
    // All 30 group entries are expected to read 1, whichever of -1 or 0 they started from.
    for (int g = 0; g < 30; ++g)
        EXPECT_EQ(At<int16_t>(*r, 101082 + 2 * g), 1) << g;
    // The bearing boundary comes back as 4 with the strata count of 5 in place.
    EXPECT_EQ(At<int16_t>(*r, 406), 4);
}

// Uses a record where no field holds a valid value, so the repair has a reason to act everywhere
// it might act.
TEST(DesignRecordAudit, RepairTouchesNothingElse) {
    // Over a record whose every field is out of range, only the documented bytes change.
    auto r = Filled(0x80);
    // A full copy of the bytes before the repair, compared byte by byte afterwards.
    std::vector<unsigned char> before(r->Bytes(), r->Bytes() + kRecordSize);
    // The return value is ignored; this test checks only which bytes change.
    FixDesignRecord(r.get());
    // Marks the bytes the repair may change; every other byte must keep its old value.
    std::vector<bool> allowed(kRecordSize, false);
    // Marks n bytes starting at `at` as allowed to change.
    auto allow = [&](std::size_t at, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            allowed[at + i] = true;
    };
    // These are the same offsets and widths that RepairReadsAndWritesTheDocumentedBytes plants and
    // checks.
    allow(95, 2);
    allow(394, 4);
    allow(8175, 2);
    allow(8177, 2);
    allow(288, 2);
    // 240 bytes are the 30 cohesion doubles at 8 bytes each.
    allow(95619, 240);
    // 60 bytes are the 30 group NSF shorts at 2 bytes each.
    allow(101082, 60);
    allow(406, 2);
    // Each of the roughly 3.6 million record bytes is checked; ASSERT stops at the first stray
    // change instead of reporting a run of them.
    for (std::size_t i = 0; i < kRecordSize; ++i) {
        if (!allowed[i]) {
            ASSERT_EQ(r->Bytes()[i], before[i]) << "+" << i;
        }
    }
}

} // namespace
} // namespace zeko
