// Section values of each pile kind for the current case: areas and section modulus from the
// pile's dimensions (diameters in m, thicknesses in mm, worked in cm) and every allowable
// stress times the increase factor of the case's load state; and the three correction factors
// of the allowable shear stress of concrete.
#include "calc/section/engine/danmen_calc.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

namespace {

double Square(double x) {
    return x * x;
}
double Pow4(double x) {
    return x * x * x * x;
}

// The ring between diameters Do and Di, in cm² when both are in cm.
double RingArea(double Do, double Di) {
    return kPi / 4.0 * (Square(Do) - Square(Di));
}
// π/64·(Do⁴ − Di⁴) is the ring's second moment, divided by the outer radius Do/2.
double RingModulus(double Do, double Di) {
    return 2.0 * (kPi / 64.0 * (Pow4(Do) - Pow4(Di))) / Do;
}

// A concrete allowable of exactly 27.0 counts as 80/3 in load states 5 to 7.
double ConcreteAllowBase(double base, int loadState) {
    if (loadState >= 5 && base == 27.0)
        return 80.0 / 3.0;
    return base;
}

} // namespace

// The diameter in m is multiplied by 100, and the corrosion and wall in mm are divided by 10. So D
// = 0.8 m with 1 mm corrosion and a 12 mm wall gives Do = 79.8 and Di = 77.6.
void CDanmenCalc::SteelPipeSection() {
    const CDesignRecord* r = m_pRecord;
    const double fs = SteelFactor();
    m_dSecPrestress = 0.0;
    m_dSecThickness = r->m_dThickness;
    const double Do = 100.0 * r->m_dDiameter - 2.0 * m_dSecCorrosion / 10.0;
    const double Di = 100.0 * r->m_dDiameter - 2.0 * r->m_dThickness / 10.0;
    m_dSecArea = RingArea(Do, Di);
    m_dSecModulus = RingModulus(Do, Di);
    m_dSecCompAllow = m_dSecTensionAllow = fs * r->m_dSteelAllow;
    m_dSecShearAllow = fs * r->m_dAllowShear;
}

// Only an RC pile gets its area and modulus here. A factor of 1.5 or more selects the earthquake
// tension and spiral allowables. A cast-in-place pile in states 5 and 6 reports m_dSecFactor 1.0,
// while its allowables still carry fc.
void CDanmenCalc::ConcreteSection() {
    const CDesignRecord* r = m_pRecord;
    const int state = LoadStateIndex() + 1;
    const double fc = ConcreteFactor();
    if (r->m_nPileKind == kPileRc) {
        const double Do = 100.0 * r->m_dDiameter;
        const double Di = 100.0 * r->m_dDiameter - 2.0 * r->m_dThickness / 10.0;
        m_dSecArea = RingArea(Do, Di);
        m_dSecModulus = RingModulus(Do, Di);
    }
    const bool quake = fc >= 1.5;
    m_dSecCompAllow = fc * r->m_dConcAllow;
    m_dSecTensionAllow = fc * (quake ? +r->m_dAllowTensionEq : +r->m_dAllowTension);
    m_dSecSpiralAllow = fc * (quake ? +r->m_dSpiralAllowEq : +r->m_dSpiralAllow);
    m_dSecFactor = fc;
    if (r->m_nPileKind == kPileCastInPlace && (state == 5 || state == 6))
        m_dSecFactor = 1.0;
}

// With fromZone set, the zone's constants are used, and m_dSecZonePrestress is written while the
// filling allowables and m_dSecFactor are left alone. Otherwise the record is used, and a
// prestress already set is kept. Below 1.5, fc scales the ordinary values. State 7 takes the
// earthquake tension unscaled. Other earthquake states take the earthquake shear unscaled, and the
// tension likewise, except that state 5 uses the ordinary tension. The spiral is written only with
// shear method 2.
void CDanmenCalc::PhcSection(int fromZone) {
    const CDesignRecord* r = m_pRecord;
    const int state = LoadStateIndex() + 1;
    const double fc = ConcreteFactor();
    const bool zone = fromZone != 0;
    const ZonePhcConstants& z = m_Zone;

    if (zone) {
        m_dSecZonePrestress = z.m_dPrestress;
        m_dSecThickness = z.m_dThickness;
    } else {
        if (m_dSecPrestress == 0.0)
            m_dSecPrestress = r->m_dPrestress;
        m_dSecThickness = r->m_dThickness;
    }
    m_dSecCompAllow = fc * ConcreteAllowBase(zone ? z.m_dConcAllow : +r->m_dConcAllow, state);
    if (!zone)
        m_dSecFillConcreteAllow = fc * r->m_dFillConcreteAllow;

    const double tension = zone ? z.m_dAllowTension : +r->m_dAllowTension;
    const double tensionEq = zone ? z.m_dAllowTensionEq : +r->m_dAllowTensionEq;
    const double shear = zone ? z.m_dAllowShear : +r->m_dAllowShear;
    // The level-1 earthquake shear of the zone, or the PHC page's second value.
    const double shearEq = zone ? z.m_dAllowShearEq : +r->m_dAllowShearHead;
    const double spiral = zone ? z.m_dSpiralAllow : +r->m_dSpiralAllow;
    const double spiralEq = zone ? z.m_dSpiralAllowEq : +r->m_dSpiralAllowEq;
    const bool bars = (zone ? z.m_nShearMethod : +r->m_nShearMethod) == 2;

    if (fc < 1.5) {
        m_dSecTensionAllow = fc * tension;
        if (!zone)
            m_dSecFillBarAllow = fc * r->m_dCutoffBarAllow;
        m_dSecShearAllow = fc * shear;
        if (bars)
            m_dSecSpiralAllow = fc * spiral;
    } else if (state == 7) {
        m_dSecTensionAllow = tensionEq;
        if (!zone)
            m_dSecFillBarAllow = fc * r->m_dCutoffBarAllow;
        m_dSecShearAllow = fc * shear;
        if (bars)
            m_dSecSpiralAllow = fc * spiral;
    } else {
        m_dSecTensionAllow = state == 5 ? tension : tensionEq;
        if (!zone)
            m_dSecFillBarAllow = fc * r->m_dCutoffBarAllowEq;
        m_dSecShearAllow = shearEq;
        if (bars)
            m_dSecSpiralAllow = fc * spiralEq;
    }
    if (!zone)
        m_dSecFactor = fc;
}

// With m_nHStrongAxis 0, direction 1 is the strong axis; with any other value, direction 2 is. The
// area is not set here.
void CDanmenCalc::HSteelSection() {
    const CDesignRecord* r = m_pRecord;
    const double fs = SteelFactor();
    m_dSecCompAllow = m_dSecTensionAllow = fs * r->m_dSteelAllow;
    m_dSecShearAllow = fs * r->m_dAllowShear;
    CaseAttributes a;
    if (!ReadCaseAttributes(&a)) {
        m_dSecModulus = kNotEntered; // no direction, no axis
        return;
    }
    const bool strong = r->m_nHStrongAxis == 0 ? a.direction == 1 : a.direction == 2;
    m_dSecModulus = strong ? +r->m_dSectionModulus : +r->m_dModulusWeak;
}

// Variant 0 takes both areas from the record, and variant 1 computes them from the corroded pipe
// and the concrete ring; either way the modulus is the concrete ring's. Shear-area choice 1 puts
// every allowable on fc, otherwise fs.
void CDanmenCalc::ScSection(int variant) {
    const CDesignRecord* r = m_pRecord;
    const int state = LoadStateIndex() + 1;
    const double fc = ConcreteFactor();
    const double fs = SteelFactor();
    const double D = 100.0 * r->m_dDiameter;
    const double shell = D - 2.0 * r->m_dPipeThickness / 10.0; // inside of the steel pipe
    const double inner = D - 2.0 * r->m_dThickness / 10.0;

    if (variant == 0 || variant == 1) {
        if (variant == 0) {
            m_dSecArea = r->m_dPipeArea;
            m_dSecConcreteArea = r->m_dSectionArea;
        } else {
            m_dSecArea = RingArea(D - 2.0 * r->m_dCorrosion / 10.0, shell);
            m_dSecConcreteArea = RingArea(shell, inner);
        }
        m_dSecModulus = kPi / 32.0 * (Pow4(shell) - Pow4(inner)) / shell;
        double f = fs;
        if (r->m_nScShearArea == 1) {
            f = fc;
            m_dSecShearAllow = fc * r->m_dConcreteShear;
        } else {
            m_dSecShearAllow = fs * r->m_dAllowShear;
        }
        m_dSecCompAllow = f * ConcreteAllowBase(r->m_dConcAllow, state);
        m_dSecTensionAllow = m_dSecPipeAllow = f * r->m_dSteelAllow;
        return;
    }

    // The lower pile is a PHC pile: its section from the zone's constants.
    const ZonePhcConstants& z = m_Zone;
    const bool bars = z.m_nShearMethod == 2;
    m_dSecPrestress = z.m_dPrestress;
    m_dSecThickness = z.m_dThickness;
    m_dSecCompAllow = fc * ConcreteAllowBase(z.m_dConcAllow, state);
    // Here state 7 joins the ordinary branch, while the other earthquake states take the zone's
    // earthquake tension and shear unscaled.
    if (fc < 1.5 || state == 7) {
        m_dSecTensionAllow = fc * z.m_dAllowTension;
        m_dSecShearAllow = fc * z.m_dAllowShear;
        if (bars)
            m_dSecSpiralAllow = fc * z.m_dSpiralAllow;
    } else {
        m_dSecTensionAllow = z.m_dAllowTensionEq;
        m_dSecShearAllow = z.m_dAllowShearEq;
        if (bars)
            m_dSecSpiralAllow = fc * z.m_dSpiralAllowEq;
    }
}

void CDanmenCalc::SoilCementSection() {
    const CDesignRecord* r = m_pRecord;
    const double fs = SteelFactor();
    m_dSecPrestress = 0.0;
    m_dSecThickness = r->m_dPipeThickness;
    const double Dp = 100.0 * r->m_dSteelPipeDiameter;
    const double Do = Dp - 2.0 * m_dSecCorrosion / 10.0;
    const double Di = Dp - 2.0 * r->m_dPipeThickness / 10.0;
    m_dSecArea = RingArea(Do, Di);
    m_dSecModulus = RingModulus(Do, Di);
    m_dSecCompAllow = m_dSecTensionAllow = fs * r->m_dSteelAllow;
    m_dSecShearAllow = fs * r->m_dAllowShear;
}

// The factor is linear between the corners (0.3, 1.4), (1, 1.0), (3, 0.7), (5, 0.6) and (10, 0.5),
// and flat outside them. For example, d = 2 gives 0.85.
double CDanmenCalc::ShearFactorByEffectiveDepth(double d) {
    if (d <= 0.3)
        return 1.4;
    if (d < 1.0)
        return (0.3 - d) * 0.5714285714285715 + 1.4;
    if (d < 3.0)
        return (1.0 - d) * 0.15 + 1.0;
    if (d < 5.0)
        return (3.0 - d) * 0.05 + 0.7;
    if (d < 10.0)
        return (5.0 - d) * 0.02 + 0.6;
    return 0.5;
}

// The factor runs through (0.1, 0.7), (0.2, 0.9), (0.5, 1.2) and (1.0, 1.5), and is capped above
// 1.0. It keeps falling below 0.1, so pt = 0 gives 0.5, and pt = 0.75 gives 1.35.
double CDanmenCalc::ShearFactorByReinforcementRatio(double pt) {
    if (pt < 0.2)
        return 2.0 * (pt - 0.1) + 0.7;
    if (pt < 0.5)
        return pt + 0.7;
    if (pt < 1.0)
        return 0.6 * (pt - 0.5) + 1.2;
    return 1.5;
}

// Under compression cN = 1 + |N·Z/A|/|M|, at most 2, so N/A = 10, Z = 1000 and M = 20000 give 1.5.
// A pull or zero N gives 1, and M = 0 with compression gives 2.
double CDanmenCalc::ShearFactorByAxialForce(double M, double N, double A, double Z) {
    // Without a section there is no decompression moment to add.
    if (!(A > 0.0) || !(Z > 0.0))
        return 1.0;
    if (M != 0.0) {
        if (N / A > 0.0)
            return std::min(std::max(1.0 + std::fabs(N / A * Z) / std::fabs(M), 1.0), 2.0);
        return 1.0;
    }
    return N > 0.0 ? 2.0 : 1.0;
}

} // namespace zeko
