// The virtual-caisson push-in capacity: the pile group with the soil between its piles taken as
// one caisson whose base lies at the pile tips. CDesignRecord::CalcVirtualCaisson (declared in
// design_record.hpp) writes the six capacities per pile into the CaissonBlock and every
// intermediate value into the CaissonWork area, from which the stability report prints them.
#pragma once

namespace zeko {

// Entries of the segment table in the CaissonWork area (entry 0 is the ground surface).
inline constexpr int kCaissonSegmentEntries = 32;

// Strata rows of the caisson input.
inline constexpr int kCaissonStrataRows = 30;

// CalcVirtualCaisson returns 1 with the capacities and the whole work area written, or 0 when it
// refuses the data. It refuses, rather than dividing by zero, reading past a table or writing
// NaN, when:
//   - the strata count is outside 1..30, or the bridge-axis row count outside 0..30;
//   - the rows hold no piles (N <= 0);
//   - an input it reads (embedded length, widths, area, groundwater and footing depths, γ2·Df,
//     or a value of a stratum row in use) is not entered or not a finite number;
//   - the segment table would need more than 32 entries (30 strata down to a tip in the lowest,
//     with a groundwater split and a footing-base boundary, need 33);
//   - a result comes out infinite or NaN.
// On a refusal the work area is all zero (no segment entries) and all six capacities are 0.0,
// so a caller that goes on regardless limits every pile's push-in capacity to nothing instead of
// to a stale or meaningless value.

} // namespace zeko
