// Resisting moment and allowable shear force of a cut-off PHC pile head: the pile body as an
// RC ring (the cut-off bars plus a share of the body's own steel by class) and the filling
// concrete inside it as a solid RC circle with its own bars. Geometry in cm; the ring is
// evaluated in kgf and cm (SI values converted with the factor 10), the filling with the
// stresses times u (100 with SI units, so its moment comes back in kN·m).
#include "calc/section/engine/danmen_calc.hpp"

#include "calc/section/engine/circle_section.hpp"
#include "engine/section_props.hpp"

#include <cmath>

namespace zeko {

namespace {

constexpr double kModulusRatio = 15.0;
constexpr double kPiOver32 = 0.09817477042468094;

// Share of the body's own steel in the ring by PHC class A, B, C.
double SteelShare(int pileClass) {
    switch (pileClass) {
    case 1:
        return 0.005;
    case 2:
        return 0.01;
    case 3:
        return 0.013;
    default:
        return 0.0;
    }
}

struct ForceGroup {
    double N, M, S;
};

} // namespace

int CDanmenCalc::CalcCutoffResistance(double* Mr, double* Sr) {
    const CDesignRecord* r = m_pRecord;
    CDesignRecord* rw = m_pRecord;
    *Mr = *Sr = kNotEntered;
    CaseAttributes a;
    PileLocation p;
    if (!ReadCaseAttributes(&a) || !LocatePile(a, &p) || !IsEnteredFinite(p.h))
        return kCalcFailed;

    PhcSection(0);
    const int state = LoadStateIndex() + 1;
    const double fc = ConcreteFactor();
    const int method = r->m_nCutoffShearMethod;
    double sigmaW = 0.0;
    if (method != 1)
        sigmaW = fc < 1.5 || state == 7 ? fc * r->m_dCutoffSpiralAllow : fc * r->m_dCutoffSpiralAllowEq;
    const bool si = r->m_nUnitSI != 0;
    const double u = si ? 100.0 : 1.0;

    // Head forces at the pile head and at the end of the check range.
    const double head = -p.h;
    const double range = r->m_dCutoffRange - p.h;
    ForceGroup rangeA{}, rangeB{}, headA{}, headB{};
    if (!ForcesAtDepth(range, &rangeA.N, &rangeA.M, &rangeA.S, &rangeB.N, &rangeB.M, &rangeB.S) ||
        !ForcesAtDepth(head, &headA.N, &headA.M, &headA.S, &headB.N, &headB.M, &headB.S))
        return kCalcFailed;
    ForceGroup bending{}, shear{};
    double source = 0.0;
    if (m_nHeadMode == 2) {
        bending = rangeA;
        shear = {headA.N, rangeA.M, headA.S};
        source = 11.0;
    } else {
        bending = headA;
        shear = headA;
        if (m_nHeadMode == 3) {
            if (std::fabs(rangeB.M) - std::fabs(bending.M) > 0.0001) {
                bending = rangeB;
                source += 10.0;
            }
            if (std::fabs(headB.S) - std::fabs(shear.S) > 0.0001) {
                shear = headB;
                source += 1.0;
            }
        }
    }

    // Geometry (cm).
    const double D = 100.0 * r->m_dDiameter;
    const double t = r->m_dThickness;
    const double R = D / 2.0;
    const double ri = R - t / 10.0;
    const double rs = R - r->m_dBarCover;
    const double Ac = kPi / 4.0 * (D * D - (D - 2.0 * t / 10.0) * (D - 2.0 * t / 10.0));
    const double Zc = kPiOver32 * (std::pow(D, 4) - std::pow(D - 2.0 * t / 10.0, 4)) / D;

    const double share = SteelShare(r->m_nPileClass);
    rw->m_dBarArea = RebarArea(r->m_nBarDia, nullptr) * r->m_nBarCount + share * Ac;

    // Ring.
    CircleStressResult ring{};
    double ringMr = 0.0, scratchShear = 0.0, scratchTau = 0.0;
    const double ringN = si ? bending.N / 10.0 : bending.N;
    const double ringCa = si ? m_dSecCompAllow * 10.0 : m_dSecCompAllow;
    const double ringSa = si ? m_dSecFillBarAllow * 10.0 : m_dSecFillBarAllow;
    const int result =
        AnnularSectionResistingMoment(ri, R, rs, kModulusRatio, &ringMr, ringN, r->m_dBarArea, ringCa, ringSa,
                                      &scratchShear, &scratchTau, &ring, r->m_nPileKind);
    ringMr = result != 0 ? 0.0 : (si ? ringMr * 10.0 : ringMr);

    // Shear of the pile body.
    const double cN = ShearFactorByAxialForce(shear.M * 1e6, shear.N * 1000.0, Ac * 100.0, Zc * 1000.0);
    const double tauBody = r->m_dAllowShear * m_dSecFactor;
    const double b = std::sqrt(kPi * R * R) - std::sqrt(kPi * ri * ri);
    const double d = std::sqrt(kPi * R * R) / 2.0 + 2.0 * std::sqrt(2.0) / kPi * rs;
    double Sc = 0.0, Ss = 0.0, ringB = 0.0, ringD = 0.0;
    if (method == 1) {
        if (r->m_nCutoffRectConvert == 0) {
            Sc = cN * tauBody * u * b * d / 1000.0;
            ringB = b;
            ringD = d;
        } else {
            Sc = cN * tauBody * u * kPi * (R * R - ri * ri) / 1000.0;
        }
    } else {
        // Shear bars at right angles to the axis, with the concrete share on the rectangle.
        Sc = u * tauBody * cN * b * d / 1000.0;
        Ss = r->m_dCutoffSpiralArea * sigmaW * d / (1.15 * r->m_dCutoffSpiralPitch / 10.0) / 1000.0;
        ringB = b;
        ringD = d;
    }
    const double bodySr = Sc + Ss;

    // Filling.
    const double Asf = RebarArea(r->m_nFillBarDia, nullptr) * r->m_nFillBarCount;
    const double rf = ri - r->m_dRebarLayerGap;
    CircleStressResult fill{};
    double fillMr = 0.0;
    CircularSectionResistingMoment(ri, kModulusRatio, rf, &fillMr, 0.0, Asf, u * m_dSecFillConcreteAllow,
                                   u * m_dSecFillBarAllow, u * r->m_dFillShearAllow, &fill);
    const double tauFill =
        m_dSecFactor == 1.5 ? +r->m_dFillShearAllowEq : m_dSecFactor * r->m_dFillShearAllow;
    const double bf = std::sqrt(kPi * ri * ri);
    const double df = 2.0 * std::sqrt(2.0) / kPi * rf + bf / 2.0;
    const double pt = (Asf / 2.0) / (df * bf) * 100.0;
    const double cpt = ShearFactorByReinforcementRatio(pt);
    const double ce = ShearFactorByEffectiveDepth(df / 100.0);
    double fillSr = 0.0, fillB = 0.0, fillD = 0.0;
    if (r->m_nCutoffRectConvert == 0) {
        fillSr = u * cpt * ce * tauFill * bf * df / 1000.0;
        fillB = bf;
        fillD = df;
    } else {
        fillSr = u * cpt * ce * tauFill * kPi * ri * ri / 1000.0;
    }

    *Mr = ringMr + fillMr;
    *Sr = bodySr + fillSr;

    // The record for the report: lengths in mm and areas in mm2 with SI units.
    const double lf = si ? 10.0 : 1.0;
    const double af = si ? 100.0 : 1.0;
    CutoffResult& c = m_Cutoff;
    c = CutoffResult{};
    c.m_dOuterRadius = R * lf;
    c.m_dInnerRadius = ri * lf;
    c.m_dBarRadius = rs * lf;
    c.m_dForceSource = source;
    c.m_dRingBarArea = r->m_dBarArea * af;
    c.m_dFillBarArea = Asf * af;
    c.m_dAxial = bending.N;
    c.m_dMoment = bending.M;
    c.m_dShear = shear.S;
    const CircleStressResult* parts[2] = {&ring, &fill};
    for (int j = 0; j < 2; ++j) {
        const CircleStressResult& s = *parts[j];
        const double values[10] = {s.m_dNp,        s.m_dEcc,   s.m_dEccRatio, s.m_dBarRatio, s.m_dMomentSum,
                                   s.m_dAxisAngle, s.m_dCoefC, s.m_dCoefS,    s.m_dSigmaC,   s.m_dSigmaS};
        for (int i = 0; i < 10; ++i)
            c.m_aSection[i][j] = values[i];
    }
    if (si) {
        c.m_aSection[1][0] *= 10.0; // e: cm → mm
        c.m_aSection[4][0] *= 10.0; // M': tf·m → kN·m
        c.m_aSection[8][0] /= 10.0; // kgf/cm2 → N/mm2
        c.m_aSection[9][0] /= 10.0;
    }
    c.m_aSection[8][1] /= u;
    c.m_aSection[9][1] /= u;
    c.m_dRingConcAllow = m_dSecCompAllow;
    c.m_dFillConcAllow = m_dSecFillConcreteAllow;
    c.m_dTensionAllow = m_dSecTensionAllow;
    c.m_dBarAllow = m_dSecFillBarAllow;
    c.m_dFactor = m_dSecFactor;
    c.m_dShearAllow = m_dSecShearAllow;
    c.m_dRingMr = ringMr;
    c.m_dFillMr = fillMr;
    c.m_dMr = *Mr;
    c.m_dRingSr = bodySr;
    c.m_dFillSr = fillSr;
    c.m_dSr = *Sr;
    c.m_dSteelShareRatio = share;
    c.m_dRingArea = Ac * af;
    c.m_dCn = cN;
    c.m_dCpt = cpt;
    c.m_dCe = ce;
    c.m_dRingWidth = ringB * 10.0;
    c.m_dRingDepth = ringD * 10.0;
    c.m_dFillWidth = fillB * 10.0;
    c.m_dFillDepth = fillD * 10.0;
    c.m_dRingSc = method == 1 ? 0.0 : Sc;
    c.m_dRingSs = Ss;
    c.m_dSpiralAllow = sigmaW;
    return result;
}

} // namespace zeko
