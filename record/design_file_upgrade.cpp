// The revision upgrades of the design-file reader. Which revision lacks which block is decided by
// the reader; this file only knows what each missing block becomes. The tables D1 to D4 are the
// defaults a new design has in those blocks.
#include "record/design_file_upgrade.hpp"

#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/record_offsets.hpp"

namespace zeko::design_file::upgrade {
namespace {

using legacy::ImageView;
using namespace record_offset;

// Record fields the upgrades fill, beside those of record_offsets.hpp.
constexpr std::size_t kDiameter = 101;
constexpr std::size_t kCorrosion = 141;
constexpr std::size_t kLengthMode = 105648;
constexpr std::size_t kKvFactorMode = 296694;
constexpr std::size_t kPileCondBlock = 296674;
constexpr std::size_t kPileLoadTable = 298452;   // 51 entries of 324 bytes
constexpr std::size_t kFrontResist = 314977;
constexpr std::size_t kLayerTableA = 265846;
constexpr std::size_t kLayerTableB = 280246;
constexpr std::size_t kLayerTableC = 316118;
constexpr std::size_t kLayerTableD = 372333;     // three tables
constexpr std::size_t kLayerTableSize = 14400;
constexpr std::size_t kCheckCases = 330519;      // 101 entries of 63 bytes
constexpr std::size_t kCheckCaseFlags = 336883;  // 101 shorts
constexpr std::size_t kCheckCaseResults = 337085; // 101 entries of 324 bytes
constexpr std::size_t kCaseLists = 369810;       // three int[50]
constexpr std::size_t kRingTable = 419491;       // 30 entries of 168 bytes
constexpr std::size_t kCaisson = 424532;

static_assert(offsetof(CDesignRecord, m_dDiameter) == kDiameter);
static_assert(offsetof(CDesignRecord, m_dCorrosion) == kCorrosion);
static_assert(offsetof(CDesignRecord, m_nLengthMode) == kLengthMode);

constexpr int kMaxCases = 50;
constexpr int kMaxRows = 30;

void NotEntered(ImageView& img, std::size_t first, std::size_t count, std::size_t stride = 8) {
    for (std::size_t i = 0; i < count; ++i)
        img.SetF64(first + stride * i, kNotEntered);
}

void ClearBits(ImageView& img, std::size_t word, int bits) {
    img.SetI16(word, static_cast<std::int16_t>(img.I16(word) & ~bits));
}

// A count from the file, limited to what its table holds (the reader has already refused larger).
int Bounded(const ImageView& img, std::size_t field, int room) {
    const int n = img.I16(field);
    return n < 0 ? 0 : n > room ? room : n;
}

// Table D1.
void PileCondDefaults(ImageView& img) {
    img.SetI16(296676, -1);
    for (std::size_t s : {296678, 296680, 296682, 296684})
        img.SetI16(s, 0);
    img.SetF64(296686, 3.5);
    img.SetI16(kKvFactorMode, 0);
    img.SetF64(296696, kNotEntered);
    img.SetI16(296704, 0);
    img.SetF64(296706, kNotEntered);
    img.SetI16(296714, 1);
    img.SetI16(296716, 1);
    img.SetF64(296718, kNotEntered);
    img.SetF64(296726, kNotEntered);
    img.SetI16(296734, 0);
    img.SetF64(296736, kNotEntered);
    NotEntered(img, 296744, 30);
}

// Table D3.
void FrontResistDefaults(ImageView& img) {
    const std::size_t b = kFrontResist;
    img.SetI16(b + 0, 0);
    NotEntered(img, b + 2, 8);
    img.SetI16(b + 66, 1);
    img.SetI16(b + 68, 1);
    NotEntered(img, b + 70, 6);
    img.SetI16(b + 118, 0);
    img.SetI16(b + 120, 1);
    NotEntered(img, b + 122, 4);
    img.SetF64(b + 154, kNotEntered);
}

// A pile-load entry (PileLoadTable, CheckCaseResults) without loads.
void NoPileLoads(ImageView& img, std::size_t entry) {
    img.SetI32(entry, 0);
    NotEntered(img, entry + 4, 40);
}

// CheckCaseTable entry c from load case c: the load-case fields, and the liquefaction flag for
// cases whose springs are not those of the normal condition. The name is copied as text: at most
// 10 bytes (a name without its NUL is cut at a character boundary) and its NUL.
void CheckCaseFromLoadCase(ImageView& img, std::size_t c) {
    const std::size_t from = kLoadCases + 61 * c;
    const std::size_t to = kCheckCases + 63 * c;
    for (std::size_t s : {0, 2, 15, 41, 43})
        img.SetI16(to + s, img.I16(from + s));
    for (std::size_t d : {17, 25, 33, 45, 53})
        img.SetF64(to + d, img.F64(from + d));
    const std::string_view name = FieldText(reinterpret_cast<const char*>(img.At(from + 4, 11)), 11);
    const std::size_t n = Cp932PrefixLength(name, 10);
    std::memcpy(img.At(to + 4, 11), name.data(), n);
    *img.At(to + 4 + n) = 0;
    img.SetI16(to + 61, img.I16(from + 41) > 1 ? 1 : 0);
}

void EmptyCheckCase(ImageView& img, std::size_t c) {
    const std::size_t e = kCheckCases + 63 * c;
    for (std::size_t s : {0, 2, 15, 41, 43, 61})
        img.SetI16(e + s, 0);
    *img.At(e + 4) = 0;
    for (std::size_t d : {17, 25, 33})
        img.SetF64(e + d, kNotEntered);
    img.SetF64(e + 45, 0.0);
    img.SetF64(e + 53, 0.0);
}

} // namespace

void CalcOptionsOfRevision4(ImageView img) {
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetI16(415534 + 2 * i, img.I16(kKvFactorMode));
        img.SetF64(415594 + 8 * i, img.F64(296696));
        img.SetF64(415835 + 8 * i, img.F64(278));
        img.SetF64(416075 + 8 * i, img.F64(302));
        img.SetF64(416324 + 8 * i, img.F64(98081 + 8 * i));
        img.SetF64(416564 + 8 * i, img.F64(215));
    }
    img.SetF64(416316, img.F64(98081 + 8 * 29)); // the last No.'s value
}

void CalcOptionsOfRevisions4To8(ImageView img) {
    // The two doubles of EkiOptionBlock moved here.
    img.SetF64(416805, img.F64(296656));
    img.SetF64(416813, img.F64(296664));
    img.SetF64(416821, kNotEntered);
    for (std::size_t i = 0; i < 30; ++i) {
        const double v = img.F64(259781 + 8 * i); // first table of SijiOptionBlock
        img.SetF64(417069 + 8 * i, v);
        img.SetF64(416829 + 8 * i, v);
    }
    img.SetI16(418303, 0);
    img.SetF64(418305, kNotEntered);
    img.SetI16(418321, 0);
}

void CaseFlagsPart2Defaults(ImageView img) {
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetI32(370411 + 4 * i, 0);
        for (std::size_t d : {370531, 370771, 371011, 371491, 371731, 371971})
            img.SetF64(d + 8 * i, kNotEntered);
        img.SetI32(371251 + 4 * i, -1);
        img.SetI32(371371 + 4 * i, -1);
        img.SetI32(372211 + 4 * i, 0);
    }
}

void CaseListsInOrder(ImageView img) {
    const int cases = Bounded(img, kCases, kMaxCases);
    for (std::size_t list = 0; list < 3; ++list)
        for (int i = 0; i < kMaxCases; ++i)
            img.SetI32(kCaseLists + 200 * list + 4 * static_cast<std::size_t>(i), i < cases ? i : 0);
}

void LaterBlocksBelowRevision4(ImageView img) {
    // 1. Liquefaction options.
    img.SetI16(296654, 0);
    NotEntered(img, 416805, 3);

    // 2. N rows 50-79 did not exist.
    for (std::size_t r = 50; r < 80; ++r) {
        NotEntered(img, kEkiNRows + 24 * r, 3);
        NotEntered(img, kNValues + 24 * r, 3);
    }

    // 3. Raked piles: any row with an inclination.
    bool raked = false;
    const int rowsAxis = Bounded(img, kRowsAxis, kMaxRows);
    const int rowsPerp = Bounded(img, kRowsPerp, kMaxRows);
    for (int i = 0; i < rowsAxis; ++i)
        raked = raked || img.F64(kRowAngles + 16 * static_cast<std::size_t>(i)) != 0.0;
    for (int i = 0; i < rowsPerp; ++i)
        raked = raked || img.F64(kRowAngles + 16 * static_cast<std::size_t>(i) + 8) != 0.0;
    img.SetI16(kPileCondBlock, raked ? 1 : 0);

    // 4. and 5. Pile conditions; the row inclinations of a different-length design.
    PileCondDefaults(img);
    const bool single = img.I16(kLengthMode) == 0;
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(296985 + 8 * i, single ? 0.0 : std::fabs(img.F64(249386 + 16 * i)));
        img.SetF64(297225 + 8 * i, single ? 0.0 : std::fabs(img.F64(249867 + 16 * i)));
        img.SetF64(297466 + 8 * i, single ? 0.0 : std::fabs(img.F64(kRowAngles + 16 * i)));
        img.SetF64(297706 + 8 * i, single ? 0.0 : std::fabs(img.F64(kRowAngles + 16 * i + 8)));
    }

    // 6. Level-1 earthquake with liquefaction: the values without it.
    img.SetF64(297947, img.F64(3237));
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(297955 + 8 * i, img.F64(98321 + 8 * i));
        img.SetF64(298195 + 8 * i, img.F64(98801 + 8 * i));
    }
    img.SetF64(298435, img.F64(191));
    img.SetF64(298443, img.F64(207));

    // 7. No pile-body loads.
    for (std::size_t c = 0; c < 51; ++c) {
        img.SetI16(107130 + 2 * c, 0);
        NoPileLoads(img, kPileLoadTable + 324 * c);
    }

    // 8. and 9. Front resistance; the per-No. inertia and option copies.
    FrontResistDefaults(img);
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(315140 + 8 * i, img.F64(97841 + 8 * i));
        img.SetF64(315380 + 8 * i, img.F64(103064 + 8 * i));
    }
    img.SetF64(315621, img.F64(106995));
    img.SetF64(315629, img.F64(107003));
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(315637 + 8 * i, img.F64(99282 + 8 * i));
        img.SetF64(315877 + 8 * i, img.F64(99522 + 8 * i));
    }

    // 10. CalcOptBlock part 5.
    img.SetF64(417318, img.F64(106995));
    img.SetF64(417310, img.F64(106995));
    img.SetF64(417334, img.F64(107003));
    img.SetF64(417326, img.F64(107003));
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(417582 + 8 * i, img.F64(99282 + 8 * i));
        img.SetF64(417342 + 8 * i, img.F64(99282 + 8 * i));
        img.SetF64(418062 + 8 * i, img.F64(99522 + 8 * i));
        img.SetF64(417822 + 8 * i, img.F64(99522 + 8 * i));
    }

    // 11. and 12.
    img.Copy(kLayerTableC, kLayerTableB, kLayerTableSize);
    img.SetI16(kCalcCases, img.I16(kCases));

    // 13. and 14. The calculated cases are the load cases, without results.
    for (std::size_t c = 0; c <= 50; ++c)
        CheckCaseFromLoadCase(img, c);
    for (std::size_t c = 51; c <= 100; ++c)
        EmptyCheckCase(img, c);
    for (std::size_t c = 0; c <= 100; ++c) {
        img.SetI16(kCheckCaseFlags + 2 * c, 0);
        NoPileLoads(img, kCheckCaseResults + 324 * c);
    }

    // 15. and 16.
    CaseListsInOrder(img);
    CaseFlagsPart2Defaults(img);
    img.Copy(kLayerTableD, kLayerTableA, kLayerTableSize);
    img.Copy(kLayerTableD + kLayerTableSize, kLayerTableB, kLayerTableSize);
    img.Copy(kLayerTableD + 2 * kLayerTableSize, kLayerTableC, kLayerTableSize);

    // 17. and 18. CalcOptBlock parts 1, 2 and 4.
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetI16(415534 + 2 * i, 0);
        img.SetF64(415594 + 8 * i, kNotEntered);
        img.SetF64(415835 + 8 * i, img.F64(278));
        img.SetF64(416075 + 8 * i, img.F64(302));
    }
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(417069 + 8 * i, img.F64(259781 + 8 * i));
        img.SetF64(416829 + 8 * i, img.F64(259781 + 8 * i));
    }
}

void RingAndCaissonDefaults(ImageView img) {
    img.SetI16(kCaisson + 0, 0);
    NotEntered(img, kCaisson + 2, 6);
    img.SetI16(kCaisson + 50, 0);
    for (std::size_t i = 0; i < 30; ++i) {
        const std::size_t row = kCaisson + 52 + 48 * i;
        NotEntered(img, row, 5);
        img.SetF64(row + 40, 1.0);
    }
    NotEntered(img, kCaisson + 1492, 6);

    for (std::size_t i = 0; i < 30; ++i) {
        const std::size_t e = kRingTable + 168 * i;
        img.SetI16(e + 0, 0);
        img.SetI16(e + 2, 1);
        img.SetI16(e + 4, -1);
        img.SetI16(e + 6, -1);
        for (std::size_t d : {8, 16, 56, 64, 72})
            img.SetF64(e + d, -1.0);
        for (std::size_t d : {24, 32, 40, 48, 80, 94, 102, 110, 118, 126, 134, 144, 152, 160})
            img.SetF64(e + d, kNotEntered);
        for (std::size_t s : {88, 90, 92, 142})
            img.SetI16(e + s, -1);
    }
}

void OptionsBelowRevision4(ImageView img) {
    img.SetF64(416316, 0.0);
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(416324 + 8 * i, 0.0);
        img.SetF64(416564 + 8 * i, img.F64(215));
    }
    img.SetI16(kFrontResist, 0);
    // The pile conditions are pages the older version did not have; front resistance is off.
    ClearBits(img, kSijiStatus, 0x40);
    ClearBits(img, kAnteiStatus, kAnteiKuiJoken);
    img.SetI16(kAnteiStatus, static_cast<std::int16_t>(img.I16(kAnteiStatus) | kAnteiFront));

    const int kind = img.I16(kPileKind);
    if (kind != kPileCastInPlace) {
        img.SetI16(8112, 1);
        img.SetI16(315043, 1);
    }
    if (kind == kPileHSteel) {
        // The older version had no corrosion allowance for H-steel piles: the constants pages
        // must be looked at again.
        img.SetF64(kCorrosion, 0.0);
        for (std::size_t i = 0; i < 30; ++i)
            img.SetF64(96881 + 8 * i, 0.0);
        ClearBits(img, kSijiStatus, 0x04);
        ClearBits(img, kAnteiStatus, kAnteiKuicst);
        ClearBits(img, kDanmenStatus, 0x02);
    }
}

void KvTreatmentBelowRevision12(ImageView img) {
    img.SetI16(428, -1);
    const double d = EffectiveDiameter(img.I16(kPileKind), img.F64(kDiameter), img.F64(kSoilDiameter));
    if (!(img.F64(kPileLength) >= 10 * d) && img.I16(kKvFactorMode) == 0)
        ClearBits(img, kAnteiStatus, kAnteiKuicst);
}

} // namespace zeko::design_file::upgrade
