// The strata of a different-length design at the centre of the footing (x = 0 of the ground
// section), where the single set of strata thicknesses and N depths is measured: the input page
// derives them before its preview and the bearing engine before it calculates, by this one rule.
#pragma once

namespace zeko {

struct CDesignRecord;

// Level of boundary line j at x = 0: a node within 0.0001 of x = 0 gives its own y (a vertical
// segment there has no slope), else the segment spanning x = 0 is interpolated. False when the
// line does not reach x = 0 or a node before it is incomplete.
bool BoundaryLevelAtCentre(const CDesignRecord& r, int j, double* y0);

// For strata 0..n−1: the thickness at x = 0 between consecutive boundary lines (stratum 0 from
// the ground line at the footing depth), the N depth of row j at the middle of stratum j measured
// from the ground line, and the N used by the calculation set to the N. Returns 0, or the
// 1-based number of the first stratum whose line does not reach x = 0, and then changes nothing.
int DeriveCentreStrata(CDesignRecord& r);

} // namespace zeko
