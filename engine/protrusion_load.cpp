// Horizontal loads on the protruding part of a pile (above the ground), integrated for the
// head springs and the pile body: resultant P, moment Q about a reference point, and the
// integrals R and S that give the cantilever rotation R/EI and deflection at the head.
#include "engine/kui_calc.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

void CKuiCalcBase::ProtrusionLoadTerms(double w1, double w2, double g, double h, double* P, double* Q,
                                       double* R, double* S) {
    *P = *Q = *R = *S = 0.0;
    if (w1 == 0.0 && w2 == 0.0)
        return;
    if (g > h) {
        const double d = g - h;
        *P = (w1 + w2) * d / 2.0;
        *Q = d * (w1 * (2.0 * g + h) + w2 * (g + 2.0 * h)) / 6.0;
        *R = d * (w1 * (3.0 * g * g + 2.0 * g * h + h * h) + w2 * (g * g + 2.0 * g * h + 3.0 * h * h)) / 24.0;
        *S = d *
             (w1 * (4.0 * g * g * g + 3.0 * g * g * h + 2.0 * g * h * h + h * h * h) +
              w2 * (g * g * g + 2.0 * g * g * h + 3.0 * g * h * h + 4.0 * h * h * h)) /
             120.0;
    } else {
        *P = w1;
        *Q = w1 * g;
        *R = w1 * g * g / 2.0;
        *S = w1 * g * g * g / 6.0;
    }
}

void CKuiCalcBase::ProtrusionLoad(double limit, double* P, double* Q, double* R, double* S) const {
    *P = *Q = *R = *S = 0.0;
    const double h0 = m_pRec->m_dProtrusion;
    if (!(h0 > 0.0) || m_bBodyLoad == 0)
        return;
    // The count comes from the design file: never more segments than the entry holds.
    const int32_t stored = m_BodyLoad.nCount; // packed: copy before use
    const int count = std::clamp<int>(stored, 0, 10);
    const double c = std::min(limit, h0);
    for (int k = 0; k < count; ++k) {
        double z1 = m_BodyLoad.adH[k][0];
        double z2 = m_BodyLoad.adH[k][1];
        double w1 = m_BodyLoad.adP[k][0];
        double w2 = m_BodyLoad.adP[k][1];
        double g = 0.0;
        double h = 0.0;
        if (std::fabs(z1 - z2) < 0.00001) {
            if (z1 < 0.0 || z1 > c)
                continue;
            g = h = c - z1;
        } else if (z1 >= c || z2 <= 0.0) {
            continue;
        } else if (z1 >= 0.0 && z2 <= c) {
            g = c - z1;
            h = c - z2;
        } else {
            const double oz1 = z1, oz2 = z2, ow1 = w1, ow2 = w2;
            if (oz1 < 0.0) {
                w1 = ow1 + (ow2 - ow1) * (0.0 - oz1) / (oz2 - oz1);
                z1 = 0.0;
            }
            if (oz2 > c) {
                w2 = ow1 + (ow2 - ow1) * (c - oz1) / (oz2 - oz1);
                z2 = c;
            }
            g = c - z1;
            h = c - z2;
        }
        double p, q, r, s;
        ProtrusionLoadTerms(w1, w2, g, h, &p, &q, &r, &s);
        *P += p;
        *Q += q;
        *R += r;
        *S += s;
    }
}

} // namespace zeko
