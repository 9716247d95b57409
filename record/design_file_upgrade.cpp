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

constexpr int kMaxCases = 50;
constexpr int kMaxRows = 30;

// Fills `count` doubles with kNotEntered, starting at `first` and `stride` bytes apart. The
// default of 8 covers a run of consecutive doubles, so for example first = b+2 with count 8 ends
// exactly at b+66.
void NotEntered(ImageView& img, std::size_t first, std::size_t count, std::size_t stride = 8) {
    for (std::size_t i = 0; i < count; ++i)
        img.SetF64(first + stride * i, kNotEntered);
}

// Reads the 16-bit word, masks off `bits` and writes it back, so every other bit of the status
// word keeps its value.
void ClearBits(ImageView& img, std::size_t word, int bits) {
    img.SetI16(word, static_cast<std::int16_t>(img.I16(word) & ~bits));
}

// A count from the file, limited to what its table holds (the reader has already refused larger).
int Bounded(const ImageView& img, std::size_t field, int room) {
    // Clamps the count into 0..room: -1 becomes 0, and 60 with room 50 becomes 50. This keeps the
    // loops that use it inside their fixed tables even if the image holds an odd value.
    const int n = img.I16(field);
    return n < 0 ? 0 : n > room ? room : n;
}

// Table D1.
void PileCondDefaults(ImageView& img) {
    // Only the pile-condition fields named here are set. The other fields of that block keep
    // whatever the image already holds.
    img.SetI16(ZEKO_AT(m_nNoLiquefaction), -1);
    for (std::size_t s : {ZEKO_AT(m_nLiqCalcMode), ZEKO_AT(m_nRakedLengthMode), ZEKO_AT(m_nRelaxDisp),
                          ZEKO_AT(m_nRelaxLayer)})
        img.SetI16(s, 0);
    img.SetF64(ZEKO_AT(m_dRelaxPercent), 3.5);
    img.SetI16(kKvFactorMode, 0);
    img.SetF64(ZEKO_AT(m_dKvCoef), kNotEntered);
    img.SetI16(ZEKO_AT(m_nWingRatio), 0);
    img.SetF64(ZEKO_AT(m_dTipPhi), kNotEntered);
    img.SetI16(ZEKO_AT(m_nKvFormula), 1);
    img.SetI16(ZEKO_AT(m_nThinLayerMode), 1);
    img.SetF64(ZEKO_AT(m_dThinLayerThickness), kNotEntered);
    img.SetF64(ZEKO_AT(m_dLowerClayQu), kNotEntered);
    img.SetI16(ZEKO_AT(m_nHStrongAxis), 0);
    img.SetF64(ZEKO_AT(m_dInertiaWeak), kNotEntered);
    NotEntered(img, ZEKO_AT(m_aStrataUnitWeight), 30);
}

// Table D3.
void FrontResistDefaults(ImageView& img) {
    // The offsets follow one another without gaps: 8 doubles from b+2 end at b+66, 6 from b+70 end
    // at b+118, and 4 from b+122 end at b+154, the last double.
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
    // An entry is a 4-byte count followed by 40 doubles, 4 + 320 = 324 bytes. That is the stride
    // both callers step by.
    img.SetI32(entry, 0);
    NotEntered(img, entry + 4, 40);
}

// CheckCaseTable entry c from load case c: the load-case fields, and the liquefaction flag for
// cases whose springs are not those of the normal condition. The name is copied as text: at most
// 10 bytes (a name without its NUL is cut at a character boundary) and its NUL.
void CheckCaseFromLoadCase(ImageView& img, std::size_t c) {
    // Load-case entries are 61 bytes and check-case entries 63. The same field offsets apply to
    // both, and the extra short at +61 exists only in the check case.
    const std::size_t from = kLoadCases + 61 * c;
    const std::size_t to = kCheckCases + 63 * c;
    for (std::size_t s : {0, 2, 15, 41, 43})
        img.SetI16(to + s, img.I16(from + s));
    for (std::size_t d : {17, 25, 33, 45, 53})
        img.SetF64(to + d, img.F64(from + d));
    // Reads at most 11 bytes of name text. Cp932PrefixLength then keeps at most 10 of them without
    // splitting a character, so the NUL lands no later than to+14, inside the 11-byte field.
    const std::string_view name = FieldText(reinterpret_cast<const char*>(img.At(from + 4, 11)), 11);
    const std::size_t n = Cp932PrefixLength(name, 10);
    std::memcpy(img.At(to + 4, 11), name.data(), n);
    *img.At(to + 4 + n) = 0;
    // A short of 0 or 1 at +41 in the load case gives flag 0; a value of 2 or more gives 1.
    img.SetI16(to + 61, img.I16(from + 41) > 1 ? 1 : 0);
}

void EmptyCheckCase(ImageView& img, std::size_t c) {
    // Unlike a copied case, the doubles at +45 and +53 get 0.0 rather than kNotEntered. The name
    // becomes empty through its first byte alone.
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

// Spreads each single value over the 30 per-group slots. The per-group reduced value comes from
// the matching per-group normal push allowance, while the single one takes slot 29, byte offset
// 232.
void CalcOptionsOfRevision4(ImageView img) {
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetI16(ZEKO_AT(m_aGroupKvCoefMode) + 2 * i, img.I16(kKvFactorMode));
        img.SetF64(ZEKO_AT(m_aGroupKvCoef) + 8 * i, img.F64(ZEKO_AT(m_dKvCoef)));
        img.SetF64(ZEKO_AT(m_aGroupSoilWetWeight) + 8 * i, img.F64(ZEKO_AT(m_dSoilWetWeight)));
        img.SetF64(ZEKO_AT(m_aGroupSoilSubWeight) + 8 * i, img.F64(ZEKO_AT(m_dSoilSubWeight)));
        img.SetF64(ZEKO_AT(m_aGroupRnfReduced) + 8 * i, img.F64(ZEKO_AT(m_aAllowPushNormal) + 8 * i));
        img.SetF64(ZEKO_AT(m_aAllowPushNsf) + 8 * i, img.F64(ZEKO_AT(m_dAllowPushDeadNsf)));
    }
    img.SetF64(ZEKO_AT(m_dRnfReduced), img.F64(ZEKO_AT(m_aAllowPushNormal) + 8 * 29)); // the last No.'s value
}

void CalcOptionsOfRevisions4To8(ImageView img) {
    // The two doubles of EkiOptionBlock moved here.
    img.SetF64(ZEKO_AT(m_dKhgType1), img.F64(ZEKO_AT(m_adEkiOptionValues)));
    img.SetF64(ZEKO_AT(m_dKhgType2), img.F64(ZEKO_AT(m_adEkiOptionValues) + 8));
    img.SetF64(ZEKO_AT(m_dKhgLevel1), kNotEntered);
    for (std::size_t i = 0; i < 30; ++i) {
        // The same source value goes to both strata tables, so for each of the 30 groups DE3 and
        // DE2 start out equal.
        const double v = img.F64(ZEKO_AT(m_res259781) + 8 * i); // first table of SijiOptionBlock
        img.SetF64(ZEKO_AT(m_aStrataDE3) + 8 * i, v);
        img.SetF64(ZEKO_AT(m_aStrataDE2) + 8 * i, v);
    }
    img.SetI16(ZEKO_AT(m_nConsolidationCheck), 0);
    img.SetF64(ZEKO_AT(m_dStressAfter), kNotEntered);
    img.SetI16(ZEKO_AT(m_nRotaryMethod), 0);
}

void CaseFlagsPart2Defaults(ImageView img) {
    // Per group, the ints are 4 bytes apart and the doubles 8. Bar size and count take -1, while
    // check and member take 0.
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetI32(ZEKO_AT(m_anNsfCheck) + 4 * i, 0);
        for (std::size_t d :
             {ZEKO_AT(m_adNsfConcrete), ZEKO_AT(m_adNsfYield), ZEKO_AT(m_adNsfWeight),
              ZEKO_AT(m_adNsfSteelArea), ZEKO_AT(m_adNsfThickness), ZEKO_AT(m_adNsfCorrosion)})
            img.SetF64(d + 8 * i, kNotEntered);
        img.SetI32(ZEKO_AT(m_anNsfBarSize) + 4 * i, -1);
        img.SetI32(ZEKO_AT(m_anNsfBarCount) + 4 * i, -1);
        img.SetI32(ZEKO_AT(m_anNsfMember) + 4 * i, 0);
    }
}

void CaseListsInOrder(ImageView img) {
    // Fills three lists of 50 four-byte entries, 200 bytes apart. With 3 cases each list reads 0,
    // 1, 2 followed by 47 zeros.
    const int cases = Bounded(img, kCases, kMaxCases);
    for (std::size_t list = 0; list < 3; ++list)
        for (int i = 0; i < kMaxCases; ++i)
            img.SetI32(kCaseLists + 200 * list + 4 * static_cast<std::size_t>(i), i < cases ? i : 0);
}

// The steps run in a fixed order because later steps read what earlier ones wrote. For example,
// LayerTableC is filled in step 12 before it is copied into the third part of LayerTableD in step
// 16.
void LaterBlocksBelowRevision4(ImageView img) {
    // 1. Liquefaction options.
    img.SetI16(ZEKO_AT(m_nKhgMode), 0);
    NotEntered(img, ZEKO_AT(m_dKhgType1), 3);

    // 2. N rows 50-79 did not exist.
    for (std::size_t r = 50; r < 80; ++r) {
        // Each N row is 24 bytes, three doubles, and rows 50 to 79 are reset in both tables.
        NotEntered(img, kEkiNRows + 24 * r, 3);
        NotEntered(img, kNValues + 24 * r, 3);
    }

    // 3. Raked piles: any row with an inclination.
    bool raked = false;
    // Only the rows each count covers are scanned. A row's 16-byte entry holds its axis angle at
    // +0 and its perpendicular angle at +8, and once one non-zero angle is found the rest are not
    // read.
    const int rowsAxis = Bounded(img, kRowsAxis, kMaxRows);
    const int rowsPerp = Bounded(img, kRowsPerp, kMaxRows);
    for (int i = 0; i < rowsAxis; ++i)
        raked = raked || img.F64(kRowAngles + 16 * static_cast<std::size_t>(i)) != 0.0;
    for (int i = 0; i < rowsPerp; ++i)
        raked = raked || img.F64(kRowAngles + 16 * static_cast<std::size_t>(i) + 8) != 0.0;
    img.SetI16(kPileCondBlock, raked ? 1 : 0);

    // 4. and 5. Pile conditions; the row inclinations of a different-length design.
    PileCondDefaults(img);
    // A length mode of 0 zeroes every inclination. Otherwise the sign is dropped, so an angle of
    // -5.0 is stored as 5.0.
    const bool single = img.I16(kLengthMode) == 0;
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(
            ZEKO_AT(m_aSijiAngle2Axis) + 8 * i,
            single ? 0.0
                   : std::fabs(img.F64(ZEKO_AT(m_aGroupGeomAxis) + offsetof(GroupGeom, dAngle) + 16 * i)));
        img.SetF64(
            ZEKO_AT(m_aSijiAngle2Perp) + 8 * i,
            single ? 0.0
                   : std::fabs(img.F64(ZEKO_AT(m_aGroupGeomPerp) + offsetof(GroupGeom, dAngle) + 16 * i)));
        img.SetF64(ZEKO_AT(m_aAngle2Axis) + 8 * i, single ? 0.0 : std::fabs(img.F64(kRowAngles + 16 * i)));
        img.SetF64(ZEKO_AT(m_aAngle2Perp) + 8 * i,
                   single ? 0.0 : std::fabs(img.F64(kRowAngles + 16 * i + 8)));
    }

    // 6. Level-1 earthquake with liquefaction: the values without it.
    img.SetF64(ZEKO_AT(m_dAllowDispSeismicLiq), img.F64(ZEKO_AT(m_dAllowDispSeismic)));
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(ZEKO_AT(m_aAllowPushLiq) + 8 * i, img.F64(ZEKO_AT(m_aAllowPushQuake) + 8 * i));
        img.SetF64(ZEKO_AT(m_aAllowPullLiq) + 8 * i, img.F64(ZEKO_AT(m_aAllowPullQuake) + 8 * i));
    }
    img.SetF64(ZEKO_AT(m_dAllowPushLiq), img.F64(ZEKO_AT(m_dPushSeismic)));
    img.SetF64(ZEKO_AT(m_dAllowPullLiq), img.F64(ZEKO_AT(m_dPullSeismic)));

    // 7. No pile-body loads.
    for (std::size_t c = 0; c < 51; ++c) {
        img.SetI16(ZEKO_AT(m_nCaseBodyLoad) + 2 * c, 0);
        NoPileLoads(img, kPileLoadTable + 324 * c);
    }

    // 8. and 9. Front resistance; the per-No. inertia and option copies.
    FrontResistDefaults(img);
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(ZEKO_AT(m_aGroupInertiaWeak) + 8 * i, img.F64(ZEKO_AT(m_aGroupInertia) + 8 * i));
        img.SetF64(ZEKO_AT(m_aGroupModulusWeak) + 8 * i, img.F64(ZEKO_AT(m_adModulus) + 8 * i));
    }
    img.SetF64(ZEKO_AT(m_dRuLevel2Copy), img.F64(ZEKO_AT(m_dRuLevel2)));
    img.SetF64(ZEKO_AT(m_dPuLevel2Copy), img.F64(ZEKO_AT(m_dPuLevel2)));
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(ZEKO_AT(m_aGroupRuLevel2Copy) + 8 * i, img.F64(ZEKO_AT(m_aGroupRuLevel2) + 8 * i));
        img.SetF64(ZEKO_AT(m_aGroupPuLevel2Copy) + 8 * i, img.F64(ZEKO_AT(m_aGroupPuLevel2) + 8 * i));
    }

    // 10. CalcOptBlock part 5.
    img.SetF64(ZEKO_AT(m_dRuLevel2TypeII), img.F64(ZEKO_AT(m_dRuLevel2)));
    img.SetF64(ZEKO_AT(m_dRuLevel2TypeI), img.F64(ZEKO_AT(m_dRuLevel2)));
    img.SetF64(ZEKO_AT(m_dPuLevel2TypeII), img.F64(ZEKO_AT(m_dPuLevel2)));
    img.SetF64(ZEKO_AT(m_dPuLevel2TypeI), img.F64(ZEKO_AT(m_dPuLevel2)));
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(ZEKO_AT(m_aGroupRuLevel2TypeII) + 8 * i, img.F64(ZEKO_AT(m_aGroupRuLevel2) + 8 * i));
        img.SetF64(ZEKO_AT(m_aGroupRuLevel2TypeI) + 8 * i, img.F64(ZEKO_AT(m_aGroupRuLevel2) + 8 * i));
        img.SetF64(ZEKO_AT(m_aGroupPuLevel2TypeII) + 8 * i, img.F64(ZEKO_AT(m_aGroupPuLevel2) + 8 * i));
        img.SetF64(ZEKO_AT(m_aGroupPuLevel2TypeI) + 8 * i, img.F64(ZEKO_AT(m_aGroupPuLevel2) + 8 * i));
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
    // LayerTableD holds three tables back to back, filled from A, B and C. Since C was just copied
    // from B, the second and third parts end up equal.
    img.Copy(kLayerTableD, kLayerTableA, kLayerTableSize);
    img.Copy(kLayerTableD + kLayerTableSize, kLayerTableB, kLayerTableSize);
    img.Copy(kLayerTableD + 2 * kLayerTableSize, kLayerTableC, kLayerTableSize);

    // 17. and 18. CalcOptBlock parts 1, 2 and 4.
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetI16(ZEKO_AT(m_aGroupKvCoefMode) + 2 * i, 0);
        img.SetF64(ZEKO_AT(m_aGroupKvCoef) + 8 * i, kNotEntered);
        img.SetF64(ZEKO_AT(m_aGroupSoilWetWeight) + 8 * i, img.F64(ZEKO_AT(m_dSoilWetWeight)));
        img.SetF64(ZEKO_AT(m_aGroupSoilSubWeight) + 8 * i, img.F64(ZEKO_AT(m_dSoilSubWeight)));
    }
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(ZEKO_AT(m_aStrataDE3) + 8 * i, img.F64(ZEKO_AT(m_res259781) + 8 * i));
        img.SetF64(ZEKO_AT(m_aStrataDE2) + 8 * i, img.F64(ZEKO_AT(m_res259781) + 8 * i));
    }
}

void RingAndCaissonDefaults(ImageView img) {
    // The offsets follow one another: 6 doubles fill +2 to +49, and 30 rows of 48 bytes from +52
    // end at 52 + 1440 = 1492, where the last 6 doubles begin.
    img.SetI16(kCaisson + 0, 0);
    NotEntered(img, kCaisson + 2, 6);
    img.SetI16(kCaisson + 50, 0);
    for (std::size_t i = 0; i < 30; ++i) {
        const std::size_t row = kCaisson + 52 + 48 * i;
        NotEntered(img, row, 5);
        // Each row's sixth double starts at 1.0, while the first five are not entered.
        img.SetF64(row + 40, 1.0);
    }
    NotEntered(img, kCaisson + 1492, 6);

    for (std::size_t i = 0; i < 30; ++i) {
        // Ring entries are 168 bytes, one for each of 30 groups, with fixed shorts and doubles at
        // the listed offsets.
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
    img.SetF64(ZEKO_AT(m_dRnfReduced), 0.0);
    for (std::size_t i = 0; i < 30; ++i) {
        img.SetF64(ZEKO_AT(m_aGroupRnfReduced) + 8 * i, 0.0);
        img.SetF64(ZEKO_AT(m_aAllowPushNsf) + 8 * i, img.F64(ZEKO_AT(m_dAllowPushDeadNsf)));
    }
    img.SetI16(kFrontResist, 0);
    // The pile conditions are pages the older version did not have; front resistance is off.
    ClearBits(img, kSijiStatus, 0x40);
    // Clears the pile-condition bit and sets the front bit in the same status word. The order
    // matters because both are read-modify-write steps on kAnteiStatus.
    ClearBits(img, kAnteiStatus, kAnteiKuiJoken);
    img.SetI16(kAnteiStatus, static_cast<std::int16_t>(img.I16(kAnteiStatus) | kAnteiFront));

    const int kind = img.I16(kPileKind);
    // Any kind other than cast-in-place, H-steel included, gets shear mode and rectangle
    // conversion set to 1.
    if (kind != kPileCastInPlace) {
        img.SetI16(ZEKO_AT(m_nShearMode), 1);
        img.SetI16(ZEKO_AT(m_nRectConversion), 1);
    }
    if (kind == kPileHSteel) {
        // The older version had no corrosion allowance for H-steel piles: the constants pages
        // must be looked at again.
        img.SetF64(kCorrosion, 0.0);
        for (std::size_t i = 0; i < 30; ++i)
            img.SetF64(ZEKO_AT(m_adCorrosion) + 8 * i, 0.0);
        ClearBits(img, kSijiStatus, 0x04);
        ClearBits(img, kAnteiStatus, kAnteiKuicst);
        ClearBits(img, kDanmenStatus, 0x02);
    }
}

void KvTreatmentBelowRevision12(ImageView img) {
    img.SetI16(ZEKO_AT(m_nShortPileOption), -1);
    const double d = EffectiveDiameter(img.I16(kPileKind), img.F64(kDiameter), img.F64(kSoilDiameter));
    // Written as a negated comparison, so a NaN length or diameter also counts as short. For
    // example, with d = 0.6 a 5.0 length is under 6.0, and with Kv mode 0 the status bit is
    // cleared.
    if (!(img.F64(kPileLength) >= 10 * d) && img.I16(kKvFactorMode) == 0)
        ClearBits(img, kAnteiStatus, kAnteiKuicst);
}

} // namespace zeko::design_file::upgrade
