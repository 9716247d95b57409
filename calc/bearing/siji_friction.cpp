// Skin friction of the bearing engine: the maximum friction intensity of a layer by
// construction method and soil, the friction per layer and load state with its sums for the
// push-in capacity (also below the neutral point and as negative skin friction) and for the
// pull-out capacity, and the axial spring constant Kv.
#include "calc/bearing/siji_calc.hpp"

#include "engine/section_props.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

namespace {

// The limits are SI numbers (kN/m2). A gravitational design holds N terms and caps one tenth
// (tf/m2) but its cohesion already in tf/m2, so only the N terms and the caps are scaled.
struct FrictionLimits {
    double clayN, clayCap, cFactor, clayCCap, sandN, sandCap, sandCCap;
};

double Rule(const FrictionLimits& l, int soilClass, double N, double c, bool nsf, double u) {
    const bool weak = N < 5.0;
    const bool hasC = c != 0.0;
    if (soilClass != 0) {
        if (hasC)
            return std::min(l.cFactor * c, l.clayCCap * u);
        return weak && !nsf ? 0.0 : std::min(l.clayN * N * u, l.clayCap * u);
    }
    if (hasC && weak)
        return std::min(c, l.sandCCap * u);
    return weak && !nsf ? 0.0 : std::min(l.sandN * N * u, l.sandCap * u);
}

} // namespace

double CSijiCalc::MaxFrictionDriven(int soilClass, double N, double c) {
    return Rule({10, 150, 1, 150, 2, 100, 100}, soilClass, N, c, m_nFrictionNsf == 2, UnitScale());
}
double CSijiCalc::MaxFrictionCastInPlace(int soilClass, double N, double c) {
    return Rule({10, 150, 1, 150, 5, 200, 200}, soilClass, N, c, m_nFrictionNsf == 2, UnitScale());
}
double CSijiCalc::MaxFrictionInnerExcavation(int soilClass, double N, double c) {
    return Rule({8, 100, 0.8, 100, 2, 100, 100}, soilClass, N, c, m_nFrictionNsf == 2, UnitScale());
}
double CSijiCalc::MaxFrictionPreBoring(int soilClass, double N, double c) {
    return Rule({10, 100, 1, 100, 5, 150, 150}, soilClass, N, c, m_nFrictionNsf == 2, UnitScale());
}
double CSijiCalc::MaxFrictionSoilCement(int soilClass, double N, double c) {
    return Rule({10, 200, 1, 200, 10, 200, 200}, soilClass, N, c, m_nFrictionNsf == 2, UnitScale());
}

double CSijiCalc::MaxFrictionRotary(int soilClass, double N, double c) {
    const double u = UnitScale();
    const bool nsf = m_nFrictionNsf == 2;
    if (m_pDesign->m_nRotaryMethod == 0)
        return Rule({10, 100, 1, 100, 3, 150, 150}, soilClass, N, c, nsf, u);
    // The other method: weak up to N = 2, and no cohesion rule for sand.
    const bool hasC = c != 0.0;
    const bool weak = N <= 2.0;
    if (soilClass != 0) {
        if (hasC)
            return std::min(c, 80.0 * u);
        return weak && !nsf ? 0.0 : std::min(10.0 * N * u, 80.0 * u);
    }
    return weak && !nsf ? 0.0 : std::min(2.0 * N * u, 100.0 * u);
}

double CSijiCalc::FrictionRule(int soilClass, double N, double c) {
    switch (m_pDesign->m_nMethod) {
    case 1:
    case 2:
        return MaxFrictionDriven(soilClass, N, c);
    case 3:
        return MaxFrictionCastInPlace(soilClass, N, c);
    case 4:
        return MaxFrictionInnerExcavation(soilClass, N, c);
    case 5:
        return MaxFrictionPreBoring(soilClass, N, c);
    case 6:
        return MaxFrictionSoilCement(soilClass, N, c);
    case 7:
        return MaxFrictionRotary(soilClass, N, c);
    default:
        return 0.0;
    }
}

// U·li·fi·f of a layer for the four load states (level-2 entries only while level 2 is on).
void CSijiCalc::FrictionRows(double fi, int layer, double li, double row[4]) const {
    row[0] = m_dPerimeter * fi * li * m_dLengthFactor;
    row[1] = row[0] * m_aLayerDE1[layer];
    if (m_pDesign->m_nLevel2Ultimate == 1) {
        row[2] = row[0] * m_aLayerDE2a[layer];
        row[3] = row[0] * m_aLayerDE2b[layer];
    }
}

void CSijiCalc::SkinFrictionPushIn() {
    const CDesignRecord* r = m_pDesign;
    const int states = r->m_nLevel2Ultimate == 1 ? 4 : 2;
    const bool nsf = r->m_nNegFriction == 2;
    const bool noBeta = r->m_nMethod == 5 && r->m_nBetaFriction == 0;
    const double zb = noBeta ? BetaDepth() : 0.0;
    const double zn = r->m_dNeutralPoint;
    for (int s = 0; s < 4; ++s)
        m_aFrictionSum[s] = m_aFrictionSumBelowNeutral[s] = m_aFrictionSumNsf[s] =
            m_aFrictionSumNsfBelowNeutral[s] = m_aNegFriction[s] = 0.0;
    const LayerTable& t = m_PushLayers;
    for (int i = 0; i < t.m_nCount; ++i) {
        const double ti = t.m_aDepth[i], bi = t.m_aDepth[i + 1];
        const bool noFriction = noBeta && bi <= zb + 0.0001;
        m_nFrictionNsf = 1;
        const double fi =
            noFriction ? 0.0 : FrictionRule(m_aLayerSoilClass[i], t.m_aN[i], m_aLayerCohesion[i]);
        m_aMaxFriction[i] = fi;
        FrictionRows(fi, i, bi - ti, m_aFrictionRows[i]);
        for (int s = 0; s < states; ++s) {
            const double v = std::max(0.0, m_aFrictionRows[i][s]);
            m_aFrictionSum[s] += v;
            if (!nsf || bi > zn)
                m_aFrictionSumBelowNeutral[s] += v;
        }
        if (!nsf)
            continue;
        m_nFrictionNsf = 2;
        const double fn =
            noFriction ? 0.0 : FrictionRule(m_aLayerSoilClass[i], t.m_aN[i], m_aLayerCohesionNsf[i]);
        m_aMaxFrictionNsf[i] = fn;
        FrictionRows(fn, i, bi - ti, m_aFrictionRowsNsf[i]);
        for (int s = 0; s < states; ++s) {
            const double v = m_aFrictionRowsNsf[i][s];
            m_aFrictionSumNsf[s] += std::max(0.0, v);
            if (bi > zn)
                m_aFrictionSumNsfBelowNeutral[s] += std::max(0.0, v);
            else
                m_aNegFriction[s] += std::fabs(v);
        }
    }
    m_nFrictionNsf = 1;
    for (int s = 0; s < states; ++s)
        m_aRnfReduced[s] = m_aNegFriction[s];
}

void CSijiCalc::SkinFrictionPullOut() {
    const CDesignRecord* r = m_pDesign;
    const int states = r->m_nLevel2Ultimate == 1 ? 4 : 2;
    const bool noBeta = r->m_nMethod == 5 && r->m_nBetaFriction == 0;
    const double zb = noBeta ? BetaDepth() : 0.0;
    for (int s = 0; s < 4; ++s)
        m_aPullSum[s] = 0.0;
    m_nFrictionNsf = 1;
    const LayerTable& t = m_PullLayers;
    for (int i = 0; i < t.m_nCount; ++i) {
        const double ti = t.m_aDepth[i], bi = t.m_aDepth[i + 1];
        const bool noFriction = noBeta && bi <= zb + 0.0001;
        const double fi =
            noFriction ? 0.0 : FrictionRule(m_aLayerSoilClass[i], t.m_aN[i], m_aLayerCohesion[i]);
        m_aPullFriction[i] = fi;
        FrictionRows(fi, i, bi - ti, m_aPullRows[i]);
        for (int s = 0; s < states; ++s)
            m_aPullSum[s] += std::max(0.0, m_aPullRows[i][s]);
    }
}

void CSijiCalc::PullOutRotaryPile() {
    const CDesignRecord* r = m_pDesign;
    const int states = r->m_nLevel2Ultimate == 1 ? 4 : 2;
    for (int s = 0; s < 4; ++s)
        m_aPullSum[s] = 0.0;
    m_dOverburden = 0.0;
    m_nFrictionNsf = 1;
    const LayerTable& t = m_PullLayers;
    for (int i = 0; i < t.m_nCount; ++i) {
        const double li = t.m_aDepth[i + 1] - t.m_aDepth[i];
        const double fi = MaxFrictionRotary(m_aLayerSoilClass[i], t.m_aN[i], m_aLayerCohesion[i]);
        m_aPullFriction[i] = fi;
        FrictionRows(fi, i, li, m_aPullRows[i]);
        for (int s = 0; s < states; ++s)
            m_aPullSum[s] += std::max(0.0, m_aPullRows[i][s]);
        m_aPullUnitWeight[i] = m_aLayerUnitWeight[i];
        m_aOverburdenRows[i] = li * m_aLayerUnitWeight[i] * m_dLengthFactor;
        m_dOverburden += std::max(0.0, m_aOverburdenRows[i]);
    }
}

// The length Lk of the axial spring of a pile of diameter D (cm in gravitational units) and the
// ratio L/D its factor a is read from. A pile shorter than ten diameters counts as ten diameters
// long where a is computed rather than entered: in the ratio, and in Lk unless the short pile is
// to keep its own length.
double CSijiCalc::KvLength(double D, double* rho) const {
    const CDesignRecord* r = m_pDesign;
    const bool si = r->m_nUnitSI != 0;
    const double L = r->m_dBearingPileLength * VerticalCos();
    double Lk = si ? L : L * 100.0;
    *rho = L / D;
    if (r->m_nKvFactorMode != 1 && *rho <= 10.0) {
        *rho = 10.0;
        if (r->m_nKvShortPile != 1)
            Lk = si ? 10.0 * D : 10.0 * D * 100.0;
    }
    return Lk;
}

void CSijiCalc::AxialSpring(double* a, double* kv) {
    const CDesignRecord* r = m_pDesign;
    const bool si = r->m_nUnitSI != 0;
    double rho;
    const double Lk = KvLength(r->m_dDiameter, &rho);
    double factor;
    if (r->m_nKvFactorMode == 1) {
        factor = r->m_dKvFactor;
    } else {
        switch (r->m_nMethod) {
        case 1:
            factor = 0.014 * rho + 0.72;
            break;
        case 2:
            factor = 0.017 * rho - 0.014;
            break;
        case 3:
            factor = 0.031 * rho - 0.15;
            break;
        case 4:
            factor = 0.010 * rho + 0.36;
            break;
        case 5:
            factor = 0.013 * rho + 0.53;
            break;
        case 7:
            factor = r->m_nWingRatio == 0 ? 0.013 * rho + 0.54 : 0.010 * rho + 0.36;
            break;
        default:
            factor = 0.0;
            break;
        }
    }
    const double E = r->m_dYoungModulus;
    double k;
    if (r->m_nPileKind == kPileSc && r->m_nLowerPile == 1)
        // The PHC lower pile's own modulus, in the design's unit system.
        k = factor * m_dNetArea * PileYoungModulus(kPilePhc, r->m_nUnitSI) / Lk;
    else if (r->m_nPileKind == kPileSc && r->m_nKvFormula == 1)
        k = factor * (m_dNetArea - m_dSteelArea + m_dSteelArea * r->m_dYoungRatio) * E / Lk;
    else
        k = factor * m_dNetArea * E / Lk;
    *a = factor;
    *kv = si ? k : k / 10.0;
}

void CSijiCalc::AxialSpringSoilCement(double* a, double* kv) {
    const CDesignRecord* r = m_pDesign;
    const bool si = r->m_nUnitSI != 0;
    double rho;
    const double Lk = KvLength(r->m_dColumnDiameter, &rho);
    const double factor = r->m_nKvFactorMode == 1 ? +r->m_dKvFactor : 0.04 * rho + 0.15;
    const double Esc = 500.0 * r->m_dTipStrength;
    const double k = ((m_dNetArea - m_dPipeRingArea) * Esc + m_dSteelArea * r->m_dYoungModulus) * factor / Lk;
    *a = factor;
    *kv = si ? k : k / 10.0;
}

} // namespace zeko
