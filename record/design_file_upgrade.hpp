// Upgrades of design files of earlier revisions of the current layout: the values a design gets in
// the blocks its revision did not hold, derived from the fields it did hold or set to the defaults
// of a design entered in this version. The design-file reader calls each at its place in the read;
// each works on the record image being read and reads nothing from the file.
#pragma once

#include "record/legacy_image.hpp"

namespace zeko::design_file::upgrade {

// Revision exactly 4 (no CalcOptBlock parts 1 to 3): per-No. options from the single fields.
void CalcOptionsOfRevision4(legacy::ImageView img);

// Revisions 4 to 8 (no CalcOptBlock parts 4 and 5, KuiHedOptBlock or KuiHedKindTable).
void CalcOptionsOfRevisions4To8(legacy::ImageView img);

// CaseFlags part 2 as a new design has it (revisions below 4, and revision 4, whose part 2 meant
// something else).
void CaseFlagsPart2Defaults(legacy::ImageView img);

// The three case lists of CaseFlags part 1: 0, 1, 2, ... for the design's cases, 0 after them.
void CaseListsInOrder(legacy::ImageView img);

// Revisions below 4: every block from EkiOptionBlock to CalcOptBlock, derived or defaulted.
void LaterBlocksBelowRevision4(legacy::ImageView img);

// Revisions below 14: RingTable and CaissonBlock as a new design has them.
void RingAndCaissonDefaults(legacy::ImageView img);

// Revisions below 4, after the later blocks: options and input-status bits of the older version.
void OptionsBelowRevision4(legacy::ImageView img);

// Revisions below 12: the kv treatment of the stability page, and its pile-constants bit when the
// pile is shorter than ten diameters.
void KvTreatmentBelowRevision12(legacy::ImageView img);

} // namespace zeko::design_file::upgrade
