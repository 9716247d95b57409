// Horizontal resistance of the embedded front face of the footing in level-1 seismic cases:
// the effective width and depth, the subgrade reaction kH of the face, the Coulomb passive
// coefficient with wall friction, the passive limit Pp of the reaction intensity, and the
// stiffness terms and limit step that the group analysis applies per case.
#include "engine/kui_calc.hpp"

#include <cmath>

namespace zeko {

namespace {

// Reference loading width of the subgrade-reaction formula; 0.3 m in every unit system.
constexpr double kRefWidth = 0.3;

} // namespace

double CKuiCalc::EarthPressureCoefficient(double phi, double alpha, double delta, double beta) {
    const double cn = std::cos(phi + alpha);
    const double N = cn * cn;
    double D = std::cos(alpha) * std::cos(alpha) * std::cos(alpha + delta);
    if (phi + beta >= 0.0) {
        const double s = std::sin(phi - delta) * std::sin(phi + beta);
        const double c = std::cos(alpha + delta) * std::cos(alpha - beta);
        if (c == 0.0)
            return 0.0;
        const double f = 1.0 - std::sqrt(s / c);
        D = D * f * f;
    }
    if (D == 0.0)
        return 0.0;
    return N / D;
}

int CKuiCalc::CalcFrontResistance() {
    const CDesignRecord* r = m_pRec;
    if (!FrontResistanceConsidered(*r))
        return 0;

    const double inputs[] = {r->m_dFrontDepth,       r->m_dFootingSizeAxis, r->m_dFootingSizePerp,
                             r->m_dFootingThickness, r->m_dFrontAlphaE0,    r->m_dFrontPhi,
                             r->m_dFrontGammaSub,    r->m_dFrontGamma};
    for (double v : inputs)
        if (!IsEntered(v) || !std::isfinite(v))
            return kCalcFailed;

    const double depth = r->m_dFrontDepth;
    const double thickness = r->m_dFootingThickness;
    const double be[2] = {r->m_dFootingSizePerp, r->m_dFootingSizeAxis};
    const double le = MaxDouble(MinDouble(depth, thickness), 0.0);
    double bh[2];
    double kh[2];
    const double kh0 = r->m_dFrontAlphaE0 / kRefWidth;
    for (int d = 0; d < 2; ++d) {
        bh[d] = MinDouble(be[d], std::sqrt(be[d] * le));
        kh[d] = kh0 * std::pow(bh[d] / kRefWidth, -0.75);
        // A footing bottom at or above the ground (Le = 0) or a face without width gives BH = 0
        // and an infinite kH; the front terms would then be 0·∞.
        if (!std::isfinite(bh[d]) || !std::isfinite(kh[d]))
            return kCalcFailed;
    }
    const double phi = r->m_dFrontPhi * kPi / 180.0;
    const double kep = EarthPressureCoefficient(phi, 0.0, -phi / 6.0, 0.0);
    const double gamma[2] = {r->m_dFrontGamma, r->m_dFrontGammaSub};
    double pp[2][2];
    for (int b = 0; b < 2; ++b) {
        pp[b][0] = kep * gamma[b] * MaxDouble(depth - thickness, 0.0);
        pp[b][1] = kep * gamma[b] * MaxDouble(depth, 0.0);
    }
    if (!std::isfinite(kep) || !std::isfinite(pp[0][0]) || !std::isfinite(pp[0][1]) ||
        !std::isfinite(pp[1][0]) || !std::isfinite(pp[1][1]))
        return kCalcFailed;

    for (int d = 0; d < 2; ++d) {
        m_dFrontBe[d] = be[d];
        m_dFrontBH[d] = bh[d];
        m_dFrontKh[d] = kh[d];
    }
    m_dFrontLe = le;
    m_dFrontKh0 = kh0;
    m_dKep = kep;
    for (int b = 0; b < 2; ++b)
        for (int t = 0; t < 2; ++t)
            m_dPp[b][t] = pp[b][t];
    return 0;
}

bool CKuiCalc::FrontResistanceApplies(int set) const {
    return set != kKhNormal && FrontResistanceConsidered(*m_pRec);
}

bool FrontResistanceConsidered(const CDesignRecord& r) {
    return r.m_nFrontResist == 1 && !(r.m_dProtrusion > 0.0);
}

void CKuiCalc::FrontTerms(int direction, int set, double* T1, double* T2, double* T3) const {
    *T1 = *T2 = *T3 = 0.0;
    if (direction < 0 || direction > 1 || !FrontResistanceApplies(set))
        return;
    const double k = m_dFrontKh[direction] * m_dFrontBe[direction];
    const double le = m_dFrontLe;
    *T1 = k * le / 2.0;
    *T2 = k * le * le / 6.0;
    *T3 = k * le * le * le / 12.0;
}

int CKuiCalc::FrontPassiveLimit(int direction, int buoyancy, double dx, double* Pd, double* Hp,
                                double* Mp) const {
    *Pd = *Hp = *Mp = 0.0;
    if (direction < 0 || direction > 1 || buoyancy < 0 || buoyancy > 1)
        return kCalcFailed;
    *Pd = dx * m_dFrontKh[direction];
    const double pp = m_dPp[buoyancy][1];
    if (!(*Pd > pp))
        return 0;
    const double be = m_dFrontBe[direction];
    const double le = m_dFrontLe;
    *Hp = pp * be * le / 2.0;
    *Mp = pp * be * le * le / 6.0;
    return 1;
}

} // namespace zeko
