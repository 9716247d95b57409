// Pile-constant groups: swap-in, write-back, propagation and the per-group recalculations of
// page 杭の定数. Group indices and counts come from design files, so each is checked against
// the 30-entry tables before use. Record members are packed: copied by name, never referenced.
#include "input/stability/pile_groups.hpp"

#include <algorithm>

#include "input/framework/ia_com.hpp"
#include "record/design_record.hpp"

namespace zeko {

namespace {

constexpr int kGroups = 30;

// Guards every index into the group tables, since group numbers come from design files.
bool ValidGroup(int g) {
    return g >= 0 && g < kGroups;
}
int ClampGroups(int n) {
    return std::clamp(n, 0, kGroups);
}

// The pile rows of the slope direction: the groups the recalculations walk.
int SlopeRows(const CDesignRecord& r) {
    // A nonzero slope direction takes the perpendicular row count, otherwise the axis count,
    // clamped to 0..30 (a file value of 45 gives 30). The unary + yields plain int values rather
    // than references to packed members.
    return ClampGroups(r.m_nSlopeDir != 0 ? +r.m_nRowsPerp : +r.m_nRowsAxis);
}

// Bit set choosing which current-pile values CopyIntoGroup writes into a group entry.
enum Field : unsigned {
    kE = 1u << 0,
    kT = 1u << 1,
    kC = 1u << 2,
    kI = 1u << 3,     // when I > 0
    kIWeak = 1u << 4, // H-steel, when > 0
    kArea = 1u << 5,
    kZ = 1u << 6,
    kZWeak = 1u << 7, // H-steel, when > 0
    kPipeArea = 1u << 8,
    kRebar = 1u << 9, // RC piles
};

void CopyIntoGroup(CDesignRecord& r, int g, unsigned fields) {
    const int kind = r.m_nPileKind;
    if (fields & kE)
        r.m_aGroupYoung[g] = r.m_dYoung;
    if (fields & kT)
        r.m_aGroupWallThickness[g] = r.m_dWallThickness;
    if (fields & kC)
        r.m_aGroupCorrosion[g] = r.m_dCorrosion;
    if ((fields & kI) && r.m_dInertia > 0.0)
        r.m_aGroupInertia[g] = r.m_dInertia;
    if ((fields & kIWeak) && kind == kPileHSteel && r.m_dInertiaWeak > 0.0)
        r.m_aGroupInertiaWeak[g] = r.m_dInertiaWeak;
    if (fields & kArea)
        r.m_aGroupArea[g] = r.m_dArea;
    if (fields & kZ)
        r.m_aGroupModulusZ[g] = r.m_dModulusZ;
    if ((fields & kZWeak) && kind == kPileHSteel && r.m_dModulusZWeak > 0.0)
        r.m_aGroupModulusZWeak[g] = r.m_dModulusZWeak;
    if (fields & kPipeArea)
        r.m_aGroupPipeArea[g] = r.m_dPipeArea;
    if ((fields & kRebar) && kind == kPileRc) {
        r.m_aGroupRebarDia[g] = r.m_nRebarDia;
        r.m_aGroupRebarCount[g] = r.m_nRebarCount;
    }
}

// What a group recalculation writes into the group's entry.
void StoreRecalculated(CDesignRecord& r, int g) {
    r.m_aGroupYoung[g] = r.m_dYoung;
    r.m_aGroupInertia[g] = r.m_dInertia;
    // Only H-steel piles have weak-axis values worth storing. For other kinds the table keeps what
    // it held.
    if (r.m_nPileKind == kPileHSteel) {
        r.m_aGroupInertiaWeak[g] = r.m_dInertiaWeak;
        r.m_aGroupModulusZWeak[g] = r.m_dModulusZWeak;
    }
    r.m_aGroupWallThickness[g] = r.m_dWallThickness;
    r.m_aGroupKv[g] = r.m_dKv;
    r.m_aGroupArea[g] = r.m_dArea;
    r.m_aGroupModulusZ[g] = r.m_dModulusZ;
    r.m_aGroupPipeArea[g] = r.m_dPipeArea;
}

// After a per-group recalculation, the group on display (checked by the caller) takes its
// recalculated constants back into the current fields.
void RestoreRecalculatedGroup(CDesignRecord& r, int c) {
    // Unlike SwapInPileGroup this also restores the bearing length. It leaves the a mode and a to
    // the caller, which sets them from its own source.
    r.m_nPileClass = r.m_aGroupClass[c];
    r.m_dLength = r.m_aGroupLength[c];
    r.m_dBearingLength = r.m_aGroupBearingLength[c];
    r.m_dProtrusion = r.m_aGroupProtrusion[c];
    r.m_dSteelThickness = r.m_aGroupSteelThickness[c];
    r.m_dWallThickness = r.m_aGroupWallThickness[c];
    r.m_dCorrosion = r.m_aGroupCorrosion[c];
    r.m_nLowerPile = r.m_aGroupLowerPile[c];
    r.m_dYoung = r.m_aGroupYoung[c];
    r.m_dInertia = r.m_aGroupInertia[c];
    r.m_dInertiaWeak = r.m_aGroupInertiaWeak[c];
    r.m_dKv = r.m_aGroupKv[c];
}

} // namespace

void SwapInPileGroup(CDesignRecord* rec, int g) {
    if (rec == nullptr || !ValidGroup(g))
        return;
    CDesignRecord& r = *rec;
    r.m_nPileClass = r.m_aGroupClass[g];
    r.m_dLength = r.m_aGroupLength[g];
    r.m_dProtrusion = r.m_aGroupProtrusion[g];
    r.m_dYoung = r.m_aGroupYoung[g];
    r.m_dInertia = r.m_aGroupInertia[g];
    r.m_dInertiaWeak = r.m_aGroupInertiaWeak[g];
    r.m_dKv = r.m_aGroupKv[g];
    // Entry 0 is the source, so group 0 is left alone. This changes the table entry itself, not
    // only the current field.
    if (g > 0 && r.m_nPileKind != kPileSteelPipe)
        r.m_aGroupWallThickness[g] = r.m_aGroupWallThickness[0];
    r.m_dSteelThickness = r.m_aGroupSteelThickness[g];
    r.m_dWallThickness = r.m_aGroupWallThickness[g];
    r.m_dCorrosion = r.m_aGroupCorrosion[g];
    r.m_nLowerPile = r.m_aGroupLowerPile[g];
    r.m_nKvCoefMode = r.m_aGroupKvCoefMode[g];
    r.m_dKvCoef = r.m_aGroupKvCoef[g];
}

// Mirror of SwapInPileGroup. Null or an out-of-range group writes nothing, and the prestress is
// written only when asked.
void WriteBackPileGroup(CDesignRecord* rec, int g, bool withPrestress) {
    if (rec == nullptr || !ValidGroup(g))
        return;
    CDesignRecord& r = *rec;
    r.m_aGroupClass[g] = r.m_nPileClass;
    r.m_aGroupLength[g] = r.m_dLength;
    r.m_aGroupProtrusion[g] = r.m_dProtrusion;
    r.m_aGroupYoung[g] = r.m_dYoung;
    r.m_aGroupInertia[g] = r.m_dInertia;
    r.m_aGroupInertiaWeak[g] = r.m_dInertiaWeak;
    r.m_aGroupKv[g] = r.m_dKv;
    r.m_aGroupSteelThickness[g] = r.m_dSteelThickness;
    r.m_aGroupWallThickness[g] = r.m_dWallThickness;
    r.m_aGroupCorrosion[g] = r.m_dCorrosion;
    r.m_aGroupLowerPile[g] = r.m_nLowerPile;
    r.m_aGroupKvCoefMode[g] = r.m_nKvCoefMode;
    r.m_aGroupKvCoef[g] = r.m_dKvCoef;
    if (withPrestress)
        r.m_aGroupPrestress[g] = r.m_dPrestress;
}

void PropagatePileConstants(CIACom& page, PileConstantRule rule) {
    if (page.m_pRec == nullptr)
        return;
    CDesignRecord& r = *page.m_pRec;
    const bool different = r.m_nLengthMode != 0;
    const unsigned section = kArea | kZ | kPipeArea;
    unsigned fields = 0;
    switch (rule) {
    case PileConstantRule::Class:
        fields = different ? (kE | kT | kI | kIWeak | section | kRebar) : (section | kRebar);
        break;
    case PileConstantRule::Thickness:
        fields = kC | kI | section | kRebar | (different ? (kE | kT) : 0u);
        break;
    case PileConstantRule::Corrosion:
        // The only rule that also copies the weak-axis section modulus.
        fields = kC | kI | kIWeak | section | kZWeak | kRebar | (different ? (kE | kT) : 0u);
        break;
    case PileConstantRule::SectionValues:
        fields = section;
        break;
    case PileConstantRule::Diameter:
        if (different) {
            // Returns without copying: the recalculation stores each group's own values.
            RecalcGroupsAfterDiameter(page);
            return;
        }
        fields = section;
        break;
    }
    // A single-length design writes entry 0 only. A different-length group count is clamped, so 40
    // groups from a file fill only the 30 entries.
    const int n = different ? ClampGroups(r.GetGroupCount()) : 1;
    for (int g = 0; g < n; ++g)
        CopyIntoGroup(r, g, fields);
}

void RecalcGroupsAfterDiameter(CIACom& page) {
    if (page.m_pRec == nullptr)
        return;
    CDesignRecord& r = *page.m_pRec;
    const int kind = r.m_nPileKind;
    // RC, PHC and SC piles read wall thickness from a catalogue, so the zeroed thickness lets each
    // group recalculation pick its own.
    const bool catalogue = kind == kPileRc || kind == kPilePhc || kind == kPileSc;
    // Every group of a catalogue kind takes its own thickness from the catalogue.
    if (catalogue)
        r.m_dWallThickness = 0.0;

    // Saved because the loop overwrites the current group, a mode and a for each group in turn.
    const int current = r.m_nCurGroup;
    const int16_t currentMode = r.m_nKvCoefMode;
    const double currentCoef = r.m_dKvCoef;
    const int n = SlopeRows(r);
    for (int g = 0; g < n; ++g) {
        // The group is made current for the recalculation, so that a raked group's vertical
        // length uses its own angle, and its Kv its own correction factor a.
        r.m_nCurGroup = static_cast<int16_t>(g);
        r.m_nPileClass = r.m_aGroupClass[g];
        r.m_dLength = r.m_aGroupLength[g];
        r.m_dBearingLength = r.m_aGroupBearingLength[g];
        r.m_dProtrusion = r.m_aGroupProtrusion[g];
        r.m_dSteelThickness = r.m_aGroupSteelThickness[g];
        r.m_dCorrosion = r.m_aGroupCorrosion[g];
        r.m_nLowerPile = r.m_aGroupLowerPile[g];
        // The group on display may hold a choice of a not yet written back.
        r.m_nKvCoefMode = g == current ? currentMode : +r.m_aGroupKvCoefMode[g];
        r.m_dKvCoef = g == current ? currentCoef : +r.m_aGroupKvCoef[g];
        // RC and PHC piles use one argument set. Other kinds use another whose last argument is 1
        // only for SC piles.
        if (kind == kPileRc || kind == kPilePhc)
            page.RecalcPileConstants(0, 0, 1, 0, 0, 1);
        else
            page.RecalcPileConstants(1, 1, 1, 0, 0, catalogue ? 1 : 0);
        StoreRecalculated(r, g);
    }

    // Restored even when no group was walked (zero slope rows).
    r.m_nCurGroup = static_cast<int16_t>(current);
    r.m_nKvCoefMode = currentMode;
    r.m_dKvCoef = currentCoef;
    // A current group outside 0..29 skips the restore, so the current fields keep the values of
    // the last group recalculated.
    if (!ValidGroup(current))
        return;
    RestoreRecalculatedGroup(r, current);
}

void RecalcGroupsAfterWingRatio(CIACom& page) {
    if (page.m_pRec == nullptr)
        return;
    CDesignRecord& r = *page.m_pRec;
    const int current = r.m_nCurGroup;
    // Written back first so the loop reads the on-display group's unsaved edits from its table
    // entry. The prestress is not written.
    WriteBackPileGroup(&r, current, false);

    const int n = SlopeRows(r);
    for (int g = 0; g < n; ++g) {
        r.m_nCurGroup = static_cast<int16_t>(g);
        r.m_nPileClass = r.m_aGroupClass[g];
        r.m_dLength = r.m_aGroupLength[g];
        r.m_dBearingLength = r.m_aGroupBearingLength[g];
        r.m_dProtrusion = r.m_aGroupProtrusion[g];
        r.m_dYoung = r.m_aGroupYoung[g];
        r.m_dInertia = r.m_aGroupInertia[g];
        // Only H-steel keeps a separate weak-axis inertia per group. Other kinds leave the current
        // field as it was.
        if (r.m_nPileKind == kPileHSteel)
            r.m_dInertiaWeak = r.m_aGroupInertiaWeak[g];
        r.m_dKv = r.m_aGroupKv[g];
        r.m_dSteelThickness = r.m_aGroupSteelThickness[g];
        r.m_dWallThickness = r.m_aGroupWallThickness[g];
        r.m_dCorrosion = r.m_aGroupCorrosion[g];
        r.m_nLowerPile = r.m_aGroupLowerPile[g];
        r.m_nKvCoefMode = r.m_aGroupKvCoefMode[g];
        r.m_dKvCoef = r.m_aGroupKvCoef[g];
        page.RecalcPileConstants(0, 0, 1, 0, 0, 0);
        StoreRecalculated(r, g);
    }

    r.m_nCurGroup = static_cast<int16_t>(current);
    if (!ValidGroup(current))
        return;
    RestoreRecalculatedGroup(r, current);
    // Taken from the table, which already holds the on-display group's choice after the write-back
    // above.
    r.m_nKvCoefMode = r.m_aGroupKvCoefMode[current];
    r.m_dKvCoef = r.m_aGroupKvCoef[current];
}

} // namespace zeko
