// Allowable capacities of the bearing engine: the ultimate and allowable push-in capacities and
// pull-out forces of every load state, the level-2 values and their block in the record, the
// negative skin friction with its reduction for the pile group, the allowable capacity under
// negative skin friction and the two values of the consolidation check.
#include "calc/bearing/siji_calc.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

namespace {

// The four fixed entries of the level-2 block: the most negative double to 15 digits.
constexpr double kLevel2Fixed = -1.79769313486231e308;
constexpr double kTwoPi = 6.28318530717958;

} // namespace

void CSijiCalc::AllowableCapacity(double qd) {
    CDesignRecord* r = m_pDesign;
    const int kind = r->m_nPileKind;
    const bool level2 = r->m_nLevel2Ultimate == 1;
    const int states = level2 ? 4 : 2;
    const bool rotary = kind == kPileSteelPipe && r->m_nMethod == 7;
    const double A = m_dTipArea;
    // A tip rule that gave a force adds it as it is; an intensity acts on the tip (or wing) area.
    const double tip = m_bTipIsForce != 0 ? qd : qd * (rotary ? m_dWingArea : A);

    for (int s = 0; s < states; ++s)
        m_aRu[s] = tip + m_aFrictionSum[s];

    const double c = VerticalCos();
    const double L = r->m_dBearingPileLength;
    const double zf = r->m_dFootingDepth;
    const double zw = r->m_dWaterLevel;
    const double zt = (r->m_dProjection + L) * c + zf;
    // The water level and the soil weights are entered only where a rule below uses them.
    const double Lw = IsEntered(zw) ? std::max(std::min(zt - zw, L * c), 0.0) : 0.0;
    if (r->m_nEffWeightMode == 0)
        r->m_dEffWeight = A * r->m_dPileUnitWeight * L * c - Lw * A * r->m_dWaterUnitWeight;
    const double W = r->m_dEffWeight;
    const double gt = r->m_dSoilWetWeight, gsub = r->m_dSoilSubWeight;
    const bool soilEntered = IsEntered(zw) && IsEntered(gt) && IsEntered(gsub);
    m_dWs = soilEntered ? ((L * c - Lw) * gt + Lw * gsub) * A : 0.0;
    const double Ws = m_dWs;

    const double gamma = r->m_dSafetyGamma;
    const bool withSoil = kind == kPileCastInPlace || kind == kPileSoilCement;
    auto Ra = [&](double Ru, double n) { return withSoil ? Ws + (Ru - Ws) * gamma / n - W : Ru * gamma / n; };
    r->m_dRaNormal = Ra(m_aRu[0], r->m_dSafetyPushNormal);
    r->m_dRaSeismic = Ra(m_aRu[0], r->m_dSafetyPushSeismic);
    r->m_dRaSeismicLiq = Ra(m_aRu[1], r->m_dSafetyPushSeismic);
    if (level2) {
        r->m_dRuLevel2 = m_aRu[0];
        r->m_dRuLevel2TypeI = m_aRu[2];
        r->m_dRuLevel2TypeII = m_aRu[3];
    }
    m_dRaNormalCopy = r->m_dRaNormal;

    const bool nsf = r->m_nNegFriction == 2;
    m_dRuBelowNeutral = tip + (nsf ? m_aFrictionSumNsfBelowNeutral[0] : m_aFrictionSumBelowNeutral[0]);

    if (nsf) {
        if (r->m_nNegFrictionType == 2) {
            double shear = 0.0, weight = 0.0, thick = 0.0;
            for (int i = 0; i < r->m_nFrictionLayerCount; ++i) {
                const FrictionLayer& f = r->m_aFrictionLayers[i];
                shear += f.dThickness * f.dTau;
                weight += f.dGamma * f.dThickness;
                thick += f.dThickness;
            }
            m_dNegFrictionShear = r->m_dGroupPerimeter * shear;
            m_dNegFrictionWeight = r->m_dGroupBaseArea * weight;
            m_dNegFrictionThickness = thick;
            const double value = (m_dNegFrictionShear + m_dNegFrictionWeight) / r->m_nGroupPileCount;
            for (int s = 0; s < states; ++s)
                m_aRnfReduced[s] = value;
        } else if (r->m_nNegFrictionType == 3) {
            // Influence circle of a corner pile, cut by the chords towards its two neighbours.
            const double fn = m_aNegFriction[0] / m_dPerimeter / (r->m_dNeutralPoint - zf);
            const double D = EffectiveDiameter(kind, r->m_dDiameter, r->m_dColumnDiameter);
            const double gs = r->m_aFrictionLayers[0].dGamma;
            const double re = std::sqrt(D * fn / gs + D * D / 4.0);
            const double Ao = kPi * re * re;
            const double L1 = r->m_dNegFrictionL1, L2 = r->m_dNegFrictionL2;
            double c1, c2, t1, t1p, t2, t2p;
            if (r->m_nNegFrictionArrangement == 1) {
                const double a = re - std::max(0.0, (2.0 * re - L2) / 2.0);
                const double b = re - std::max(0.0, (2.0 * re - L1) / 2.0);
                t1 = std::acos(a / re);
                t1p = std::min(t1, std::atan(b / a));
                t2 = std::acos(b / re);
                t2p = std::min(t2, std::atan(a / b));
                c1 = a;
                c2 = b;
            } else {
                const double ad = re - std::max(0.0, (2.0 * re - std::sqrt(L1 * L1 + L2 * L2)) / 2.0);
                const double b = re - std::max(0.0, (2.0 * re - L1) / 2.0);
                const double phi = std::atan(L2 / L1);
                const double td = std::acos(ad / re), tb = std::acos(b / re);
                if (td + tb > phi) {
                    const double psi =
                        std::atan((ad / std::cos(kPi / 2.0 - phi) - std::tan(kPi / 2.0 - phi) * b) / b);
                    t2p = psi;
                    t1p = phi - psi;
                } else {
                    t2p = tb;
                    t1p = td;
                }
                t1 = td;
                t2 = tb;
                c1 = ad;
                c2 = b;
            }
            const double Ai = (kTwoPi - t1 - t1p - t2 - t2p) * Ao / kTwoPi +
                              (std::tan(t1) + std::tan(t1p)) * c1 * c1 / 2.0 +
                              (std::tan(t2) + std::tan(t2p)) * c2 * c2 / 2.0;
            m_dNegFrictionIntensity = fn;
            m_dInfluenceRadius = re;
            m_dInfluenceArea = Ao;
            m_dShareArea = Ai;
            for (int s = 0; s < states; ++s)
                m_aRnfReduced[s] = m_aNegFriction[s] * Ai / Ao;
        }

        // Allowable push-in capacity under negative skin friction (dead load).
        const double zn = r->m_dNeutralPoint;
        double wsn;
        if (zw <= zn)
            wsn = std::max(std::min(zt - zn, L * c), 0.0) * gsub * A;
        else if (zt <= zw)
            wsn = std::max(std::min(zt - zn, L * c), 0.0) * gt * A;
        else
            wsn = (std::max(std::min(zw - zn, L * c), 0.0) * gt +
                   std::max(std::min(zt - zw, L * c), 0.0) * gsub) *
                  A;
        m_dWsBelowNeutral = wsn;
        r->m_dRaNegFriction = wsn + (m_dRuBelowNeutral - wsn) / 1.5 - (m_aRnfReduced[0] + W);
        r->m_dRnfReduced = m_aRnfReduced[0];
    }

    for (int s = 0; s < states; ++s) {
        if (rotary) {
            const double H = m_dWingEmbedment;
            const double gb = r->m_aStrataUnitWeight[m_nBearingStratum];
            m_aPu[s] = kPi * m_dWingDiameter * (0.5 * gb * H + m_dOverburden) * H * m_dWingCoefficient *
                           std::tan(m_dTipPhi * kPi / 180.0) +
                       m_aPullSum[s];
        } else {
            m_aPu[s] = m_aPullSum[s];
        }
    }
    r->m_dPaNormal = m_aPu[0] / r->m_dSafetyPullNormal + W;
    r->m_dPaSeismic = m_aPu[0] / r->m_dSafetyPullSeismic + W;
    r->m_dPaSeismicLiq = m_aPu[1] / r->m_dSafetyPullSeismic + W;
    if (level2) {
        r->m_dPuLevel2 = m_aPu[0] + W;
        r->m_dPuLevel2TypeI = m_aPu[2] + W;
        r->m_dPuLevel2TypeII = m_aPu[3] + W;
    }

    // The level-2 block, filled on every call from the current level-2 fields.
    r->m_aLevel2Limits.nFlag = 1;
    const double block[10] = {kLevel2Fixed,        r->m_dRuLevel2TypeI, r->m_dRuLevel2, kLevel2Fixed,
                              r->m_dPuLevel2TypeI, r->m_dPuLevel2,      kLevel2Fixed,   r->m_dRuLevel2TypeII,
                              kLevel2Fixed,        r->m_dPuLevel2TypeII};
    for (int k = 0; k < 10; ++k)
        r->m_aLevel2Limits.adValues[k] = block[k];

    if (r->m_nConsolidationCheck == 1) {
        m_dConsolidationLoad = r->m_dStressAfter - r->m_dStressBefore;
        m_dConsolidationLimit = (r->m_dYieldStress - r->m_dStressBefore) / 1.5;
    }
}

} // namespace zeko
