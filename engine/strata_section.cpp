// The strata at the footing centre from the boundary lines of the ground section.
#include "engine/strata_section.hpp"

#include "record/design_record.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

// The line's x values are the first 30 doubles of its row and its y values the next 30. Any j
// outside 0..29 is refused before the record is touched.
bool BoundaryLevelAtCentre(const CDesignRecord& r, int j, double* y0) {
    if (j < 0 || j >= 30)
        return false;
    // The record's doubles are unaligned: read them by value, never through a double pointer.
    auto bx = [&r, j](int k) { return +r.m_aStrataBoundary[j][k]; };
    auto by = [&r, j](int k) { return +r.m_aStrataBoundary[j][30 + k]; };
    // Each of the 29 segments joins nodes k and k+1. A node that was never entered ends the walk
    // as a line that stops short of x = 0.
    for (int k = 0; k < 29; ++k) {
        if (!IsEntered(bx(k + 1)))
            return false;
        if (!IsEnteredFinite(bx(k)) || !IsEnteredFinite(by(k)) || !IsEnteredFinite(bx(k + 1)) ||
            !IsEnteredFinite(by(k + 1)))
            return false;
        if (std::fabs(bx(k)) <= 0.0001) {
            *y0 = by(k);
            return true;
        }
        if (std::fabs(bx(k + 1)) <= 0.0001) {
            *y0 = by(k + 1);
            return true;
        }
        // Only a segment running left to right across 0 is interpolated. For example, nodes (−2,
        // 10) and (2, 6) give (6 − 10)/4 · 2 + 10 = 8.
        if (bx(k) < 0.0 && 0.0 < bx(k + 1)) {
            *y0 = (by(k + 1) - by(k)) / (bx(k + 1) - bx(k)) * (0.0 - bx(k)) + by(k);
            return true;
        }
    }
    return false;
}

int DeriveCentreStrata(CDesignRecord& r) {
    // The clamp keeps y0 from being overrun. A negative count derives nothing and returns 0.
    const int n = std::clamp<int>(r.m_nStrataCount, 0, 30);
    double y0[30];
    // Every level is found before anything is written, so a failure leaves the record as it was.
    for (int j = 0; j < n; ++j) {
        if (!BoundaryLevelAtCentre(r, j, &y0[j]))
            return j + 1;
    }
    double depth = 0.0;
    for (int j = 0; j < n; ++j) {
        // With footing depth 5.0 and levels 2.0 and −1.0, the strata are 3.0 and 3.0 thick. Their
        // N depths are 1.5 and 4.5.
        const double thick = j == 0 ? r.m_dFootingDepth - y0[0] : y0[j - 1] - y0[j];
        r.m_aStrata[j].dThickness = thick;
        depth += thick;
        r.m_aNValues[j].dDepth = depth - thick / 2.0;
        r.m_aNValues[j].dNCorrected = r.m_aNValues[j].dN;
    }
    return 0;
}

} // namespace zeko
