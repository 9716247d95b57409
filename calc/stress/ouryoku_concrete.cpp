// Stresses of the reinforced-concrete sections: the hollow precast RC pile with one ring of
// bars and the solid cast-in-place pile with one or two rings, with the hoop requirement of the
// latter; and the allowable shear of every concrete section (RC, PHC, SC, cast-in-place): the
// axial-force factor, the equivalent rectangle and the shear carried by concrete and bars.
#include "calc/stress/ouryoku_calc.hpp"

#include "calc/section/engine/circle_section.hpp"
#include "engine/section_props.hpp"

#include <cmath>

namespace zeko {

namespace {

// Sentinel compared exactly against m_dMomentB. When it holds this value there is no second head
// condition, and its work item is reset to an empty StressItem instead of being filled.
constexpr double kMissingSet = 1e-20;
constexpr double kCircumference = 62.8318530717958; // 2π·10: cm of radius to mm of circumference
constexpr double kModulusRatio = 15.0;
constexpr double kHoopFactor = 1.15;

// Limits the axial-force factor to the range [1, 2]: 2.7 gives 2, 0.4 gives 1, 1.5 stays 1.5.
double Clamp12(double x) {
    return MinDouble(MaxDouble(x, 1.0), 2.0);
}

// A bar designation from a zone value; a value no bar table can hold gives -1 (no bar area).
short Designation(double v) {
    // A fractional value truncates (19.9 gives 19). The upper bound keeps the cast inside the
    // range of short.
    return std::isfinite(v) && v >= 0.0 && v < 1000.0 ? static_cast<short>(v) : short{-1};
}

} // namespace

// Any designation not listed, including the -1 that Designation returns, gives 0. An absent or
// unreadable second ring therefore adds nothing to the sums in the hoop check.
double COuryokuCalc::BarAreaMm2(int designation) {
    switch (designation) {
    case 6:
        return 31.67;
    case 10:
        return 71.33;
    case 13:
        return 126.7;
    case 16:
        return 198.6;
    case 19:
        return 286.5;
    case 22:
        return 387.1;
    case 25:
        return 506.7;
    case 29:
        return 642.4;
    case 32:
        return 794.2;
    case 35:
        return 956.6;
    case 38:
        return 1140.0;
    case 41:
        return 1340.0;
    case 51:
        return 2027.0;
    default:
        return 0.0;
    }
}

// b is the side of the square with the area of the circle of radius R, and d adds 2√2·rs/π to half
// of it. For R = 500 and rs = 400, b ≈ 886.2, d ≈ 443.1 + 360.1 = 803.2. carried = tauA·b·d is the
// concrete share, and Aw is the hoop area needed at pitch s for the excess. Aw goes negative when
// |S| is below carried, so the caller clears those slots.
double COuryokuCalc::CalcHoopRequirement(double R, double rs, double tauA, double S, double s,
                                         double sigmaSaw, double out[6]) {
    const double b = std::sqrt(kPi * R * R);
    const double d = 2.0 * std::sqrt(2.0) * rs / kPi + b / 2.0;
    const double carried = tauA * b * d;
    const double Sc = carried / 1000.0;
    const double Sh = (std::fabs(S) - carried) / 1000.0;
    const double Aw = (std::fabs(S) - carried) * kHoopFactor * s / (d * sigmaSaw);
    out[0] = b;
    out[1] = d;
    out[2] = Sc;
    out[3] = Sh;
    out[4] = s;
    out[5] = Aw;
    return Aw;
}

// Requires m_dSecRadius and m_adZoneSection to be set for the zone. It writes the bar pitch and
// m_dBarArea, runs CalcAllowableShear, then fills head condition A and, when present, B. An early
// return leaves m_aWork as it was.
void COuryokuCalc::CalcRCStresses() {
    const CDesignRecord* r = m_pRecord;
    const bool si = r->m_nUnitSI == 1;
    // Stresses come back from the engine in the non-SI scale; SI designs divide them by 100.
    const double F = si ? 100.0 : 1.0;
    const double rad = m_dSecRadius;
    const double c = r->m_dBarCover;
    const double t = r->m_dThickness;
    const double phi1 = m_adZoneSection[0];
    const double nb1 = m_adZoneSection[2];

    // With no bars the pitch keeps its previous value rather than dividing by zero.
    if (nb1 != 0.0)
        m_adZonePitch[0] = (rad - c) * kCircumference / nb1;
    m_dBarArea = RebarArea(Designation(phi1), nullptr) * nb1;
    // Without a section and bars there is nothing the stresses can be divided by.
    if (!Divisor(rad) || !Divisor(m_dBarArea))
        return;
    // Must run after m_dBarArea is set and before fill. fill reads m_dShearCnA/B, m_dTauAllowA/B
    // and the equivalent rectangle, which this call writes.
    CalcAllowableShear();
    if (m_bFailed)
        return;
    // Method 1 with rectangle conversion 0 replaces the engine's mean shear stress by S/(b·d).
    // CalcAllowableShear builds the rectangle in exactly this case, so b·d must be nonzero before
    // fill divides by it.
    const bool converted = r->m_nShearMethod == 1 && r->m_nRectConversion == 0;
    if (converted && !Divisor(m_dRectWidth * m_dRectDepth))
        return;
    // The radius is in cm and the wall thickness in mm: rad = 30 and t = 60 give ri = 24 and slot
    // 9 = 0.8.
    const double ri = rad - t / 10.0;

    // Index 0 is head condition A and index 1 is B. Every per-condition input is picked by j, and
    // the result goes into the given item.
    auto fill = [&](int j, StressItem& item) {
        const double z = j == 0 ? m_dCheckDepthA : m_dCheckDepthB;
        const double M = j == 0 ? m_dMomentA : m_dMomentB;
        const double N = j == 0 ? m_dAxialA : m_dAxialB;
        const double S = j == 0 ? m_dShearA : m_dShearB;
        item.SetSlot(0, z);
        item.SetSlot(1, M);
        item.SetSlot(2, N);
        item.SetSlot(3, S);
        item.SetSlot(4, rad);
        item.SetSlot(5, rad - c);
        // Packs designation and count into one value: 19 bars, 12 of them, give 19012.
        item.SetSlot(6, phi1 * 1000.0 + nb1);
        item.SetSlot(7, kModulusRatio);
        item.SetSlot(8, ri);
        item.SetSlot(9, ri / rad);
        double sigmaC = 0.0, sigmaS = 0.0, shearValue = 0.0, tauMean = 0.0;
        CircleStressResult out{};
        // The moment is scaled by 100000 and the forces by 1000 before the call. Only magnitudes
        // of M and S are passed, while N keeps its sign.
        AnnularSectionStress(ri, rad, rad - c, kModulusRatio, std::fabs(M) * 100000.0, N * 1000.0,
                             std::fabs(S) * 1000.0, m_dBarArea, &sigmaC, &sigmaS, &shearValue, &tauMean, &out,
                             kPileRc);
        double tau = tauMean / F;
        // The converted stress uses b and d in mm and is not divided by F.
        if (converted)
            tau = std::fabs(S) * 1000.0 / (m_dRectWidth * m_dRectDepth);
        // Lengths go to the engine in cm and are shown in mm in SI designs, so they are scaled
        // only after the call.
        if (si)
            for (int k : {4, 5, 8})
                item.SetSlot(k, item.Slot(k) * 10.0);
        item.SetSlot(10, out.m_dShearN);
        // The shear value is shown only when the result's m_dShearN is nonzero.
        item.SetSlot(11, out.m_dShearN != 0.0 ? shearValue : 0.0);
        item.SetSlot(12, m_dBarArea * F);
        item.SetSlot(13, out.m_dNp);
        item.SetSlot(14, out.m_dEcc * (si ? 10.0 : 1.0));
        item.SetSlot(15, out.m_dEccRatio);
        item.SetSlot(16, out.m_dBarRatio);
        item.SetSlot(17, out.m_dMomentSum);
        item.SetSlot(18, out.m_dAxisAngle);
        item.SetSlot(19, out.m_dCoefC);
        item.SetSlot(20, out.m_dCoefS);
        item.SetSlot(21, sigmaC / F);
        item.SetSlot(22, sigmaS / F);
        item.SetSlot(23, tau);
        item.SetSlot(24, m_dSecCompAllow);
        item.SetSlot(25, m_dSecTensionAllow);
        item.SetSlot(26, r->m_dAllowShear * m_dSecFactor);
        item.SetSlot(28, j == 0 ? m_dShearCnA : m_dShearCnB);
        // Head code 2 marks the second condition, or every condition when m_nHeadMode is 2;
        // otherwise it is 1.
        item.SetSlot(29, j == 1 || m_nHeadMode == 2 ? 2.0 : 1.0);
        item.SetSlot(30, j == 0 ? m_dTauAllowA : m_dTauAllowB);
        item.SetSlot(31, r->m_nPileClass);
        // Slots 48–50 hold CalcAllowableShear's concrete, bar and total shear capacities divided
        // by 1000. They are written only when those were computed.
        if (r->m_nShearMethod == 2) {
            item.SetSlot(48, (j == 0 ? m_dConcShearA : m_dConcShearB) / 1000.0);
            item.SetSlot(49, m_dBarShear / 1000.0);
            item.SetSlot(50, (j == 0 ? m_dShearSumA : m_dShearSumB) / 1000.0);
        }
        // Same condition under which CalcAllowableShear built the rectangle, so these slots never
        // show a stale width or depth.
        if (r->m_nShearMethod == 2 || r->m_nRectConversion == 0) {
            item.SetSlot(51, item.Slot(5));
            item.SetSlot(52, m_dRectWidth);
            item.SetSlot(53, m_dRectDepth);
        }
    };

    fill(0, m_aWork[0]);
    // Condition A is always filled; B is cleared when its moment is the sentinel.
    if (m_dMomentB == kMissingSet) {
        m_aWork[1] = StressItem{};
        return;
    }
    fill(1, m_aWork[1]);
}

// Unlike the RC routine, this one handles two rings and adds the hoop check. A missing second
// diameter or count counts as zero, and m_adZoneSection[3] is written back as 0 when not entered.
void COuryokuCalc::CalcCastInPlaceStresses() {
    const CDesignRecord* r = m_pRecord;
    const bool si = r->m_nUnitSI == 1;
    const double F = si ? 100.0 : 1.0;
    const double rad = m_dSecRadius;
    const double c = r->m_dBarCover;
    const double c2 = r->m_dRebarGap;
    const double phi1 = m_adZoneSection[0];
    const double phi2 = IsEntered(m_adZoneSection[1]) ? m_adZoneSection[1] : 0.0;
    const double nb1 = m_adZoneSection[2];
    if (!IsEntered(m_adZoneSection[3]))
        m_adZoneSection[3] = 0.0;
    const double nb2 = m_adZoneSection[3];

    // The first pitch is updated only for a positive count; a zero or negative count leaves it
    // unchanged.
    if (nb1 > 0.0)
        m_adZonePitch[0] = (rad - c) * kCircumference / nb1;
    // A second layer of no bars has no pitch (not an infinite one).
    m_adZonePitch[1] = nb2 > 0.0 ? (rad - c - c2) * kCircumference / nb2 : 0.0;
    const double a1 = RebarArea(Designation(phi1), nullptr);
    const double a2 = phi2 == 0.0 ? 0.0 : RebarArea(Designation(phi2), nullptr);
    // An absent second ring contributes nothing because a2 is 0 when phi2 is 0.
    m_dBarArea = a1 * nb1 + a2 * nb2;
    if (!Divisor(rad) || !Divisor(m_dBarArea))
        return;
    // Area-weighted radius of the two rings. With rad = 50, c = 10, c2 = 5 and ring areas 10 and
    // 5, it is (40·10 + 35·5)/15 ≈ 38.33.
    m_dBarRadius = ((rad - c) * a1 * nb1 + (rad - c - c2) * a2 * nb2) / m_dBarArea;

    // The cast-in-place branch of CalcAllowableShear uses m_dBarRadius and m_dBarArea for its
    // effective depth and bar ratio, so the centroid must be set first.
    CalcAllowableShear();
    if (m_bFailed)
        return;

    // The hoop check recomputes the bar centroid in mm from the mm2 table.
    const double R = r->m_dDiameter / 2.0 * 1000.0;
    const double A1 = BarAreaMm2(Designation(phi1));
    // phi2 of 0 maps to designation 0, which the mm2 table does not list, so A2 is 0.
    const double A2 = BarAreaMm2(Designation(phi2));
    const double barsMm2 = A1 * nb1 + A2 * nb2;
    if (!Divisor(barsMm2))
        return;
    // With R = 500, c = 10, c2 = 5 and ring areas 1000 and 500 mm2, rsMm = (400·1000 +
    // 350·500)/1500 ≈ 383.3.
    const double rsMm = ((R - 10.0 * c) * A1 * nb1 + (R - 10.0 * c - 10.0 * c2) * A2 * nb2) / barsMm2;
    const double tauBase = m_dTauBase * m_dSecFactor;

    auto fill = [&](int j, StressItem& item) {
        const double z = j == 0 ? m_dCheckDepthA : m_dCheckDepthB;
        const double M = j == 0 ? m_dMomentA : m_dMomentB;
        const double N = j == 0 ? m_dAxialA : m_dAxialB;
        const double S = j == 0 ? m_dShearA : m_dShearB;
        const double tauA = j == 0 ? m_dTauAllowA : m_dTauAllowB;
        item.SetSlot(0, z);
        item.SetSlot(1, M);
        item.SetSlot(2, N);
        item.SetSlot(3, S);
        item.SetSlot(4, rad);
        item.SetSlot(5, m_dBarRadius);
        item.SetSlot(6, phi1);
        item.SetSlot(7, nb1);
        item.SetSlot(8, m_adZonePitch[0]);
        item.SetSlot(9, phi2);
        item.SetSlot(10, nb2);
        item.SetSlot(11, m_adZonePitch[1]);
        item.SetSlot(12, m_dBarArea);
        CircleStressResult out{};
        // The engine receives tauBase and returns the shear stress in out.m_dTau, so no separate
        // mean-stress path is needed here.
        CircularSectionStress(rad, kModulusRatio, m_dBarRadius, c, std::fabs(M) * 100000.0, N * 1000.0,
                              std::fabs(S) * 1000.0, 0, r->m_nStressPoint, m_dBarArea, tauBase, &out);
        if (si) {
            item.SetSlot(4, item.Slot(4) * 10.0);
            item.SetSlot(5, item.Slot(5) * 10.0);
            // In SI the radii go from cm to mm and the bar area from cm2 to mm2.
            item.SetSlot(12, item.Slot(12) * 100.0);
        }
        item.SetSlot(13, out.m_dNp);
        item.SetSlot(14, out.m_dEcc * (si ? 10.0 : 1.0));
        item.SetSlot(15, out.m_dEccRatio);
        item.SetSlot(16, out.m_dBarRatio);
        // The moment sum returns in the scaled unit passed in, so it is divided back by 100000.
        item.SetSlot(17, out.m_dMomentSum / 100000.0);
        item.SetSlot(18, out.m_dAxisAngle);
        item.SetSlot(19, out.m_dCoefC);
        item.SetSlot(20, out.m_dCoefS);
        item.SetSlot(21, out.m_dSigmaC / F);
        item.SetSlot(22, out.m_dSigmaS / F);
        item.SetSlot(23, out.m_dTau / F);
        item.SetSlot(24, m_dSecCompAllow);
        item.SetSlot(25, m_dSecTensionAllow);
        item.SetSlot(26, tauBase);
        item.SetSlot(27, j == 0 ? m_dShearCnA : m_dShearCnB);
        item.SetSlot(28, tauA);
        item.SetSlot(29, j == 1 || m_nHeadMode == 2 ? 2.0 : 1.0);
        item.SetSlot(30, m_dCpt);
        item.SetSlot(31, m_dCe);
        double hoop[6];
        // Slots 36–41 receive b, d, Sc, Sh, s and Aw in that order.
        CalcHoopRequirement(R, rsMm, tauA, S * 1000.0, r->m_dStirrupPitch, m_dSecSpiralAllow, hoop);
        for (int k = 0; k < 6; ++k)
            item.SetSlot(36 + k, hoop[k]);
        // When the shear stress is within the allowable, the hoop is not needed. Sc, Sh and Aw are
        // cleared, while b, d and the pitch stay visible.
        if (item.Slot(23) <= tauA)
            for (int k : {38, 39, 41})
                item.SetSlot(k, 0.0);
    };

    fill(0, m_aWork[0]);
    if (m_dMomentB == kMissingSet) {
        m_aWork[1] = StressItem{};
        return;
    }
    fill(1, m_aWork[1]);
}

// Writes the axial-force factors, the allowable shear stresses, the ring area and modulus, the
// equivalent rectangle and, for method 2, the concrete and bar shear capacities. An early return
// on a zero area or diameter leaves all of these as they were.
void COuryokuCalc::CalcAllowableShear() {
    const CDesignRecord* r = m_pRecord;
    const int kind = r->m_nPileKind;
    const bool zoneSection = m_bRecordSection != 1;
    const ZonePhcConstants& blk = m_Zone;
    const double M[2] = {m_dMomentA, m_dMomentB};
    const double N[2] = {m_dAxialA, m_dAxialB};
    const double z[2] = {m_dCheckDepthA, m_dCheckDepthB};
    const bool pc = kind == kPilePhc || kind == kPileSc;
    double cN[2] = {1.0, 1.0};

    // 1. Axial-force factor.
    if (pc) {
        // SC always takes the zone block's diameter and thickness. PHC takes them only when the
        // section is not the record's own.
        const bool useBlock = kind == kPileSc || zoneSection;
        const double D = useBlock ? blk.m_dDiameter : +r->m_dDiameter;
        const double t = useBlock ? blk.m_dThickness : +r->m_dThickness;
        const double prestress = kind == kPilePhc && zoneSection ? m_dSecZonePrestress : m_dSecPrestress;
        const double Di = D - 2.0 * t / 1000.0;
        // Both PHC and SC moduli come out in cm3: the PHC one as the moment of inertia over the
        // outer radius in cm, the SC one directly. A is in cm2.
        const double A = 0.7853981633974475 * (D * D - Di * Di) * 10000.0;
        double Z;
        if (kind == kPilePhc) {
            Z = 0.04908738521234047 * (D * D * D * D - Di * Di * Di * Di) * 100000000.0 / (D * 100.0 / 2.0);
        } else {
            if (!Divisor(D))
                return;
            Z = kPi * (D * D * D * D - Di * Di * Di * Di) / (32.0 * D) * 1000000.0;
        }
        if (!Divisor(A))
            return;
        m_dRingArea = A;
        m_dRingModulus = Z;
        for (int j = 0; j < 2; ++j) {
            // The prestress is multiplied by 100 to bring it to the scale of N·1000/A.
            const double sigma = N[j] * 1000.0 / A + prestress / 0.01;
            // For σ = 500, Z = 10000 and M·100000 = 10^7, cN = 1 + 0.5 = 1.5. A zero moment or a
            // non-positive σ gives 1.
            cN[j] = M[j] != 0.0 && sigma > 0.0
                        ? Clamp12(1.0 + std::fabs(sigma * Z) / std::fabs(M[j] * 100000.0))
                        : 1.0;
            if (kind == kPilePhc && sigma < 0.0)
                cN[j] = 1.0;
        }
    } else {
        // Here A and Z stay in m-based units and the ratio N/A·Z/M is formed unscaled. For a solid
        // D = 1.0, N = 500 and M = 100, cN = 1 + 636.9·0.0982/100 ≈ 1.625.
        const double D = r->m_dDiameter;
        double A, Z;
        if (kind == kPileRc) {
            const double Di = D - 2.0 * r->m_dThickness / 1000.0;
            A = 0.7853981633974475 * (D * D - Di * Di);
            Z = 0.04908738521234047 * (D * D * D * D - Di * Di * Di * Di) / (D / 2.0);
        } else {
            A = 0.7853981633974475 * D * D;
            Z = 0.09817477042468094 * D * D * D;
        }
        if (!Divisor(A))
            return;
        m_dRingArea = A;
        m_dRingModulus = Z;
        for (int j = 0; j < 2; ++j)
            if (N[j] >= 0.0)
                cN[j] = M[j] == 0.0 ? 2.0 : Clamp12(1.0 + std::fabs(N[j] / A * Z) / std::fabs(M[j]));
    }

    // 2. At the pile head without moment the factor is the largest; a pull takes none.
    if (M[0] == 0.0 && (m_nHeadMode == 1 || z[0] == 0.0))
        cN[0] = 2.0;
    if (M[1] == 0.0 && z[1] == 0.0)
        cN[1] = 2.0;
    // PHC pulls are already reset inside its own loop.
    if (kind != kPilePhc)
        for (int j = 0; j < 2; ++j)
            if (N[j] < 0.0)
                cN[j] = 1.0;
    m_dShearCnA = cN[0];
    m_dShearCnB = cN[1];

    // 3. The zone block decides the approach of PHC outside the Mmax zone and of SC.
    const bool blockRules = (kind == kPilePhc && m_nZone != 1) || kind == kPileSc;
    const int approach = blockRules ? blk.m_nShearMethod : +r->m_nShearMethod;
    const int conversion = blockRules ? blk.m_nRectConvert : +r->m_nRectConversion;
    const double alpha = m_dSecFactor;

    if (kind == kPileRc || pc) {
        // 4. Equivalent rectangle of the ring (mm).
        const bool outer = (kind == kPilePhc && zoneSection) || kind == kPileSc;
        if (approach == 2 || conversion == 0) {
            // R and Ri are in mm. The RC cover is in cm (hence ×10), while the PC covers are
            // already in mm.
            const double R = outer ? blk.m_dDiameter * 500.0 : r->m_dDiameter * 500.0;
            const double Ri = R - (outer ? blk.m_dThickness : +r->m_dThickness);
            double Rs;
            if (outer)
                Rs = R - blk.m_dPcCover;
            else if (kind == kPileRc)
                Rs = R - 10.0 * r->m_dBarCover;
            else
                Rs = R - r->m_dPcCover;
            // Width is the difference of the equal-area squares of the outer and inner circles. R
            // = 300 and Ri = 240 give 531.7 − 425.4 ≈ 106.3.
            m_dRectWidth = std::sqrt(kPi * R * R) - std::sqrt(kPi * Ri * Ri);
            m_dRectDepth = std::sqrt(kPi * R * R) / 2.0 + 2.0 * std::sqrt(2.0) * Rs / kPi;
        }
        double tauA[2];
        for (int j = 0; j < 2; ++j) {
            // RC takes the head value at depth 0 and the body value below, each times the section
            // factor. PHC and SC use the section's shear allowable, without that factor here.
            const double base = kind == kPileRc
                                    ? (z[j] == 0.0 ? r->m_dAllowShearHead : +r->m_dAllowShear) * alpha
                                    : m_dSecShearAllow;
            tauA[j] = base * cN[j];
        }
        if (kind == kPileRc) {
            m_dTauAllowA = tauA[0];
            m_dTauAllowB = tauA[1];
        } else {
            // PHC and SC write the m_dPsTauAllow pair, which the steel and PC stress routine
            // reads.
            m_dPsTauAllowA = tauA[0];
            m_dPsTauAllowB = tauA[1];
        }
        if (approach == 2) {
            // 5. Concrete and shear reinforcement together.
            const double bd = m_dRectWidth * m_dRectDepth;
            m_dConcShearA = tauA[0] * bd;
            m_dConcShearB = tauA[1] * bd;
            const double Aw = outer ? blk.m_dSpiralArea : +r->m_dSpiralArea;
            const double s = outer ? blk.m_dSpiralPitch : +r->m_dSpiralPitch;
            // Bars of no area or no spacing carry nothing (a spacing of 0 is no infinite strength).
            m_dBarShear =
                Aw > 0.0 && s > 0.0 ? Aw * m_dSecSpiralAllow * m_dRectDepth / (s * kHoopFactor) : 0.0;
            m_dShearSumA = m_dConcShearA + m_dBarShear;
            m_dShearSumB = m_dConcShearB + m_dBarShear;
        }
        // RC, PHC and SC end here; only cast-in-place sections reach the code below.
        return;
    }

    // 7. Cast-in-place sections.
    const int state = LoadState();
    // Load states 5 and 6 take the second allowable stress; every other state takes the allowable
    // shear.
    m_dTauBase = state == 5 || state == 6 ? +r->m_dAllowStress2 : +r->m_dAllowShear;
    // Method 1 scales the base stress by a depth factor, a bar-ratio factor and cN. The effective
    // depth uses the bar centroid, and the bar ratio uses half the bar area over b·d in percent.
    // Other methods use the base stress times the section factor only.
    if (r->m_nShearMethod == 1) {
        const double rad = m_dSecRadius;
        const double bs = std::sqrt(kPi * rad * rad);
        const double d = bs / 2.0 + 2.0 * std::sqrt(2.0) * m_dBarRadius / kPi;
        if (!Divisor(d * bs))
            return;
        m_dCe = ShearFactorByEffectiveDepth(d / 100.0);
        const double pt = (m_dBarArea / 2.0) / (d * bs) * 100.0;
        m_dCpt = ShearFactorByReinforcementRatio(pt);
        m_dTauAllowA = m_dCe * m_dCpt * cN[0] * m_dTauBase * alpha;
        m_dTauAllowB = m_dCe * m_dCpt * cN[1] * m_dTauBase * alpha;
    } else {
        m_dTauAllowA = m_dTauAllowB = m_dTauBase * alpha;
    }
}

} // namespace zeko
