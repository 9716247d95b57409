// Normal and shear stresses of the steel and prestressed sections (steel pipe, PHC, H-steel,
// SC, steel-pipe soil-cement) for both pile-head conditions: the pile's own section, the PHC
// block section of a zone, or the SC composite section of steel shell and concrete ring.
// Stresses are worked in N/cm2 (kgf/cm2) and divided by F = 100 in SI designs.
#include "calc/stress/ouryoku_calc.hpp"

#include "calc/section/engine/circle_section.hpp"
#include "platform/text.hpp"

#include <cmath>
#include <cstring>
#include <string>

namespace zeko {

namespace {

constexpr double kMissingSet = 1e-20; // M of a second head condition that does not exist

// Record is the pile's own section, Block the zone's m_Zone constants, and Composite the SC steel
// shell with its concrete ring.
enum class Section { Record, Block, Composite };

// Compares the name, cut at its first NUL or at size characters, with a fixed label converted to
// CP932 once through the function-local static.
bool IsFieldWeld(const char* name, std::size_t size) {
    static const std::string weld = ToCp932("現場溶接");
    return std::string(name, strnlen(name, size)) == weld;
}

} // namespace

// Reads the ring area and modulus, equivalent rectangle, cN, allowable shears and shear capacities
// written by CalcAllowableShear, so that must have run for the same pile and case. The results go
// to m_aWork[0] and, when a second head condition exists, m_aWork[1].
void COuryokuCalc::CalcSteelAndPCStresses() {
    const CDesignRecord* r = m_pRecord;
    const int kind = r->m_nPileKind;
    const bool si = r->m_nUnitSI == 1;
    const double F = si ? 100.0 : 1.0;
    const int dir = CaseDirection();
    const bool zone1 = m_bRecordSection == 1;

    // PHC outside the record section uses the block. SC is composite in the record section or when
    // m_nScSection is 1, otherwise block. Every other pile uses its own section.
    Section section = Section::Record;
    if (kind == kPilePhc && !zone1)
        section = Section::Block;
    else if (kind == kPileSc)
        section = zone1 || m_nScSection == 1 ? Section::Composite : Section::Block;
    const ZonePhcConstants& blk = m_Zone;

    const double D = r->m_dDiameter;
    const double A = m_dSecArea;
    const double Z = m_dSecModulus;
    const double Ae = m_dRingArea;
    const double Ze = m_dRingModulus;
    const double n = r->m_dYoungRatio;
    const double c = r->m_dCorrosion;
    const double ts = r->m_dPipeThickness;
    const double t = r->m_dThickness;
    const double b = m_dRectWidth;
    const double d = m_dRectDepth;

    // Shear of PHC and SC sections: the block's choices outside zone 1 and for SC.
    const bool pcKind = kind == kPilePhc || kind == kPileSc;
    const bool fromBlock = section == Section::Block || kind == kPileSc;
    const int approach = fromBlock ? blk.m_nShearMethod : +r->m_nShearMethod;
    const int conversion = fromBlock ? blk.m_nRectConvert : +r->m_nRectConversion;

    // Composite radii (cm).
    const double rc = D * 100.0 / 2.0 - c / 10.0 - (ts - c) / 10.0 / 2.0;
    const double r1 = D * 100.0 / 2.0 - ts / 10.0;
    const double r2 = D * 100.0 / 2.0 - t / 10.0;
    const double ro = D * 100.0 / 2.0 - c / 10.0;

    // H-steel shear area (cm2): the web or the two flanges, by direction and orientation.
    double Aw = 0.0;
    if (kind == kPileHSteel) {
        HSteelDimensions dim{};
        CDesignRecord::GetHSteelDimensions(D, &dim);
        const double H = dim.H * 1000.0, t1 = dim.t1 * 1000.0, t2 = dim.t2 * 1000.0;
        // The direction and strong-axis flag choose the web or the two flanges. H = 300, t1 = 10,
        // t2 = 15 and c = 1 give a web area of (300 − 30)·(10 − 2)/100 = 21.6 cm2.
        const bool web = (r->m_nHStrongAxis == 0 && dir == 1) || (r->m_nHStrongAxis != 0 && dir == 2);
        Aw = web ? (H - 2.0 * t2) * (t1 - 2.0 * c) / 100.0 : 2.0 * (H - 2.0 * c) * (t2 - 2.0 * c) / 100.0;
    }

    // Every divisor of the formulas below: a pile whose section gives none is not computed.
    if (section == Section::Block) {
        if (!Divisor(blk.m_dArea) || !Divisor(blk.m_dModulus))
            return;
        if (conversion == 0 ? !Divisor(b * d) : !Divisor(Ae))
            return;
    } else if (section == Section::Composite) {
        if (!Divisor(rc) || !Divisor(A) || !Divisor(Z))
            return;
        // A shear basis of 2 uses the engine's mean stress, so neither b·d nor the concrete area
        // is divided by.
        if (r->m_nScShearBasis != 2 &&
            (r->m_nRectConversion == 0 ? !Divisor(b * d) : !Divisor(m_dSecConcreteArea)))
            return;
    } else {
        if (!Divisor(A) || !Divisor(Z))
            return;
        if (kind == kPilePhc && (conversion == 0 ? !Divisor(b * d) : !Divisor(Ae)))
            return;
        if (kind == kPileHSteel && !Divisor(Aw))
            return;
    }

    // The weld rate is a percentage; it later scales the allowables in slots 13, 14 and 19.
    const bool weld =
        (kind == kPileSteelPipe || kind == kPileSoilCement) && IsFieldWeld(m_szPosName, sizeof m_szPosName);
    const double weldFactor = r->m_dSiteWeldRate / 100.0;

    auto fill = [&](int j, StressItem& item) {
        const double z = j == 0 ? m_dCheckDepthA : m_dCheckDepthB;
        const double M = j == 0 ? m_dMomentA : m_dMomentB;
        const double N = j == 0 ? m_dAxialA : m_dAxialB;
        const double S = j == 0 ? m_dShearA : m_dShearB;
        const double cN = j == 0 ? m_dShearCnA : m_dShearCnB;
        const double tauPs = j == 0 ? m_dPsTauAllowA : m_dPsTauAllowB;
        const double Sc = j == 0 ? m_dConcShearA : m_dConcShearB;
        const double Ps = j == 0 ? m_dShearSumA : m_dShearSumB;
        const double headCode = j == 1 || m_nHeadMode == 2 ? 2.0 : 1.0;
        item.SetSlot(0, z);
        item.SetSlot(1, M);
        item.SetSlot(2, N);
        item.SetSlot(3, S);

        if (section == Section::Composite) {
            double sigmaC = 0.0, sigmaS = 0.0, shearOut = 0.0, tauMean = 0.0;
            CircleStressResult out{};
            // Unlike the other sections, S keeps its sign here. The unused shear output is
            // discarded.
            AnnularSectionStress(r2, ro, rc, n, std::fabs(M) * 100000.0, N * 1000.0, S * 1000.0, A, &sigmaC,
                                 &sigmaS, &shearOut, &tauMean, &out, kPileSc);
            const double theta = out.m_dAxisAngle;
            const double sigmaMax = sigmaC / F;
            const double sigmaMin = sigmaS / F;
            // The steel stress is derived from the concrete edge stress through the neutral-axis
            // angle. At θ = π/2 it reduces to n·rc/r1 times σc.
            const double sigmaSteel = (1.0 - std::cos(theta)) * n / (r1 / rc - std::cos(theta)) * sigmaC / F;
            double tau;
            if (r->m_nScShearBasis == 2)
                tau = tauMean / F;
            else if (r->m_nRectConversion == 0)
                tau = S * 1000.0 / ((b * d) / F) / F;
            else
                tau = S * 1000.0 / m_dSecConcreteArea / F;
            // The default of π remains when y lies outside every range. Each range sets the angles
            // at which the line at height y crosses radii r1 and r2.
            const double y = std::cos(theta) * rc;
            double phi1 = kPi, phi2 = kPi;
            if (y >= r2 && y < r1) {
                phi1 = std::acos(y / r1);
                phi2 = 0.0;
            } else if (y >= -r2 && y < r2) {
                phi1 = std::acos(y / r1);
                phi2 = std::acos(y / r2);
            } else if (y >= -r1 && y < -r2) {
                phi1 = std::acos(y / r1);
                phi2 = kPi;
            }
            item.SetSlot(4, rc);
            item.SetSlot(5, r1);
            item.SetSlot(6, r2);
            item.SetSlot(7, A);
            item.SetSlot(8, n);
            item.SetSlot(9, theta);
            item.SetSlot(10, phi1);
            item.SetSlot(11, phi2);
            item.SetSlot(12, sigmaMax);
            item.SetSlot(13, sigmaMin);
            item.SetSlot(14, sigmaSteel);
            item.SetSlot(15, tau);
            item.SetSlot(16, m_dSecCompAllow);
            item.SetSlot(17, m_dSecTensionAllow);
            item.SetSlot(18, m_dSecTensionAllow);
            item.SetSlot(19, tauPs);
            item.SetSlot(20, headCode);
            item.SetSlot(21, m_dSecShearAllow);
            item.SetSlot(22, cN);
            item.SetSlot(23, m_dSecConcreteArea * 100.0);
            item.SetSlot(24, Z * 1000.0);
            item.SetSlot(25, ts);
            item.SetSlot(26, c);
            // In SI the radii go from cm to mm and A from cm2 to mm2.
            if (si) {
                for (int k : {4, 5, 6})
                    item.SetSlot(k, item.Slot(k) * 10.0);
                item.SetSlot(7, item.Slot(7) * 100.0);
            }
            // The rectangle is shown only for conversion 0, with r1 given in mm.
            if (r->m_nRectConversion == 0) {
                item.SetSlot(51, r1 * 10.0);
                item.SetSlot(52, b);
                item.SetSlot(53, d);
            }
            return;
        }

        double sigmaMax, sigmaMin, tau;
        if (section == Section::Block) {
            const double prestress = kind == kPilePhc ? m_dSecZonePrestress : m_dSecPrestress;
            const double sN = N * 1000.0 / blk.m_dArea;
            const double sM = std::fabs(M) * 100000.0 / blk.m_dModulus;
            // The prestress is added after division by F, so it is held already in output units.
            sigmaMax = (sM + sN) / F + prestress;
            sigmaMin = (sN - sM) / F + prestress;
            // As in the composite case, the F divisions cancel for the b·d form. The Ae form is
            // divided by F once.
            tau = conversion == 0 ? S * 1000.0 / ((b * d) / F) / F : S * 1000.0 / Ae / F;
        } else if (kind == kPileHSteel) {
            sigmaMax = (std::fabs(M) * 100000.0 / Z + N * 1000.0 / A) / F;
            sigmaMin = (N * 1000.0 / A - std::fabs(M) * 100000.0 / Z) / F;
            tau = S * 1000.0 / Aw / F;
        } else {
            // PHC shear uses the equivalent rectangle or the ring area; every other pile here
            // divides by its whole section area.
            sigmaMax = (std::fabs(M) * 100000.0 / Z + N * 1000.0 / A) / F + m_dSecPrestress;
            sigmaMin = (N * 1000.0 / A - std::fabs(M) * 100000.0 / Z) / F + m_dSecPrestress;
            if (kind == kPilePhc)
                tau = conversion == 0 ? S * 1000.0 / ((b * d) / F) / F : S * 1000.0 / Ae / F;
            else
                tau = S * 1000.0 / A / F;
        }

        const double diameter = section == Section::Block ? blk.m_dDiameter
                                : kind == kPileSoilCement ? +r->m_dSteelPipeDiameter
                                                          : D;
        // Slot 8 shows the corrosion allowance for steel pipe and soil-cement, the zone prestress
        // for a PHC block, and the section prestress otherwise.
        double slot8 = m_dSecPrestress;
        if (kind == kPileSteelPipe || kind == kPileSoilCement)
            slot8 = c;
        else if (section == Section::Block && kind == kPilePhc)
            slot8 = m_dSecZonePrestress;
        item.SetSlot(4, diameter * 100.0);
        item.SetSlot(5, m_dSecThickness / 10.0);
        item.SetSlot(6, section == Section::Block ? blk.m_dArea : A);
        item.SetSlot(7, section == Section::Block ? blk.m_dModulus : Z);
        item.SetSlot(8, slot8);
        // Axial and bending stresses on the ring section, guarded against a zero area or modulus.
        // Both are divided by F after the SI scaling below.
        item.SetSlot(9, Ae != 0.0 ? N * 1000.0 / Ae : 0.0);
        item.SetSlot(10, Ze != 0.0 ? std::fabs(M) * 100000.0 / Ze : 0.0);
        item.SetSlot(11, sigmaMax);
        item.SetSlot(12, sigmaMin);
        item.SetSlot(13, m_dSecCompAllow);
        // For PHC and SC the tension allowable is shown negated.
        item.SetSlot(14, pcKind ? -m_dSecTensionAllow : m_dSecTensionAllow);
        item.SetSlot(15, headCode);
        item.SetSlot(16, tauPs);
        // Condition A shows the magnitude of the shear stress; B keeps its sign.
        item.SetSlot(17, j == 0 ? std::fabs(tau) : tau);
        item.SetSlot(18, cN);
        item.SetSlot(19, m_dSecShearAllow);
        if (section == Section::Block)
            item.SetSlot(20, -999.0);
        item.SetSlot(21, section == Section::Block ? blk.m_nClass : +r->m_nPileClass);
        item.SetSlot(54, pcKind ? approach : +r->m_nShearMethod);
        item.SetSlot(55, pcKind ? conversion : +r->m_nRectConversion);
        // SI converts the diameter and thickness to mm, the area to mm2 and the modulus to mm3.
        if (si) {
            item.SetSlot(4, item.Slot(4) * 10.0);
            item.SetSlot(5, item.Slot(5) * 10.0);
            item.SetSlot(6, item.Slot(6) * 100.0);
            item.SetSlot(7, item.Slot(7) * 1000.0);
        }
        item.SetSlot(9, item.Slot(9) / F);
        item.SetSlot(10, item.Slot(10) / F);
        if (pcKind) {
            if (approach == 2) {
                item.SetSlot(48, Sc / 1000.0);
                item.SetSlot(49, m_dBarShear / 1000.0);
                item.SetSlot(50, Ps / 1000.0);
            }
            if (approach == 2 || conversion == 0) {
                // Distance in mm from the centre to the PC steel of the block or of the record
                // section.
                const double radius = section == Section::Block
                                          ? blk.m_dDiameter * 0.5 * 1000.0 - blk.m_dPcCover
                                          : D * 0.5 * 1000.0 - r->m_dPcCover;
                item.SetSlot(51, radius);
                item.SetSlot(52, b);
                item.SetSlot(53, d);
            }
        }
        if (weld)
            for (int k : {13, 14, 19})
                item.SetSlot(k, item.Slot(k) * weldFactor);
    };

    fill(0, m_aWork[0]);
    // Condition A is always filled; B is cleared when its moment is the sentinel.
    if (m_dMomentB == kMissingSet) {
        m_aWork[1] = StressItem{};
        return;
    }
    fill(1, m_aWork[1]);
}

} // namespace zeko
