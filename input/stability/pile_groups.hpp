// The pile groups of page 杭の定数: a different-length design keeps the dimensions and constants
// of each pile group in 30-entry tables of the design record (a single-length design uses entry
// 0), while the page edits the current-pile fields. These routines move values between the two:
// the swap-in of the group on display, its write-back, the copy of recalculated section values
// into the groups, and the recalculation of every group after a diameter or wing-ratio change.
#pragma once

namespace zeko {

struct CDesignRecord;
class CIACom;

// Current-pile fields := entry g (class, L, protrusion, E, I, weak-axis I, Kv, 鋼管厚, t, c,
// lower pile, a mode, a). Every kind but the steel pipe has one wall thickness for all groups:
// entry g takes that of the first group before it is swapped in.
void SwapInPileGroup(CDesignRecord* rec, int g);
// Entry g := the current-pile fields of the swap-in; the prestress too when the page is left.
void WriteBackPileGroup(CDesignRecord* rec, int g, bool withPrestress);

// Which change the recalculated values come from; each copies its own set of fields.
enum class PileConstantRule {
    Class,         // class radios
    Thickness,     // wall or steel-pipe thickness
    Corrosion,     // corrosion allowance
    SectionValues, // H-steel size, column diameter of kind 7
    Diameter,      // pile diameter of kinds 1-6
};
// Copies the current values into entry 0 (single length) or into every group (different
// length) by the rule; in a different-length design the diameter rule recalculates every group
// instead (RecalcGroupsAfterDiameter).
void PropagatePileConstants(CIACom& page, PileConstantRule rule);

// Every group recalculated with the new diameter (and, for RC, PHC and SC piles, its own
// catalogue thickness); the current group's own values are restored afterwards.
void RecalcGroupsAfterDiameter(CIACom& page);
// Every group's Kv recalculated after the wing ratio changed; the current group is written back
// first and restored afterwards.
void RecalcGroupsAfterWingRatio(CIACom& page);

} // namespace zeko
