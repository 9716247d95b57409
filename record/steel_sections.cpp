// Section values of the two steel pile kinds that the program derives instead of asking for:
// the corroded area and modulus of a steel pipe for every pile-kind No., and the area, inertias
// and moduli of the nine H-steel sizes after corrosion. The H-steel routines are pure functions.
#include "record/steel_sections.hpp"

#include "record/design_record.hpp"

#include <cmath>
#include <iterator>

namespace zeko {
namespace {

// The corroded section of one H-steel size, in metres. `known` is false for a size that is not
// one of the nine: the dimensions are then all zero and every section value is reported as 0
// instead of the divisions by a zero (or negative) depth the formulas would make.
struct CorrodedH {
    bool known;
    double H, B, t1, t2, r;
};

CorrodedH Corrode(double size, double corrosion) {
    HSteelDimensions d;
    CDesignRecord::GetHSteelDimensions(size, &d);
    const double c = corrosion / 1000.0;
    // Every surface loses c; the fillet radius grows by it.
    return {d.H != 0.0, d.H - 2.0 * c, d.B - 2.0 * c, d.t1 - 2.0 * c, d.t2 - 2.0 * c, d.r + c};
}

// Area of one fillet: the square r x r less its quarter circle.
double FilletArea(double r) {
    return std::pow(r, 2.0) - kPi * std::pow(r, 2.0) / 4.0;
}

double InertiaX(const CorrodedH& h) {
    const double af = FilletArea(h.r);
    // Distance of a fillet's centroid from the strong axis; the fillets' own moments are neglected.
    const double y = h.H / 2.0 - h.t2 - h.r + h.r / (6.0 * (1.0 - kPi / 4.0));
    return h.B * std::pow(h.H, 3.0) / 12.0 - (h.B - h.t1) * std::pow(h.H - 2.0 * h.t2, 3.0) / 12.0 +
           4.0 * af * std::pow(y, 2.0);
}

double InertiaY(const CorrodedH& h) {
    const double af = FilletArea(h.r);
    const double x = h.t1 / 2.0 + h.r * (1.5 * kPi - 5.0) / (6.0 * (kPi / 4.0 - 1.0));
    return 2.0 * h.t2 * std::pow(h.B, 3.0) / 12.0 + (h.H - 2.0 * h.t2) * std::pow(h.t1, 3.0) / 12.0 +
           4.0 * af * std::pow(x, 2.0);
}

// A result that is not finite (unset inputs make the powers overflow) is stored as not entered,
// never as NaN or infinity.
double EnteredOrUnset(double value) {
    return std::isfinite(value) ? value : kNotEntered;
}

} // namespace

int HSteelIndexOf(double size) {
    const double product = size * 1000.0;
    if (!(std::fabs(product) < 1e9))
        return -1;
    // To the nearest millimetre: a size reached by arithmetic (0.7 - 0.4 = 0.29999999999999993)
    // lies a hair off its row and must still find it. A value beyond any size finds nothing.
    const int mm = static_cast<int>(std::lround(product));
    for (int i = 0; i < static_cast<int>(std::size(kHSteelSizes)); ++i)
        if (kHSteelSizes[i].nominal == mm)
            return i;
    return -1;
}

double HSteelSizeOf(int index) {
    static constexpr double kSizes[] = {0.100, 0.125, 0.150, 0.175, 0.200, 0.250, 0.300, 0.350, 0.400};
    if (index < 0 || index > 8)
        return kNotEntered;
    return kSizes[index];
}

void CDesignRecord::CalcSteelPipeSections() {
    if (m_nPileKind != kPileSteelPipe)
        return;

    const double D = m_dDiameter;
    for (int i = 0; i < kMaxGroups; ++i) {
        const double t = m_adWallThickness[i];
        const double c = m_adCorrosion[i];
        // Outer diameter less the corrosion on both sides, and the inner diameter, in cm.
        const double Do = 100.0 * D - 2.0 * c / 10.0;
        const double Di = 100.0 * D - 2.0 * t / 10.0;
        const double A = (std::pow(Do, 2.0) - std::pow(Di, 2.0)) * kPi / 4.0;
        const double I = (std::pow(Do, 4.0) - std::pow(Di, 4.0)) * kPi / 64.0;
        const double Z = I / Do * 2.0;
        m_adArea[i] = EnteredOrUnset(A);
        m_adModulus[i] = EnteredOrUnset(Z);
    }

    // The single fields stand for the current pile-kind No.: later steps (the stress engine takes
    // its corrosion allowance from here) must see that No.'s values, not those of the last No.
    // of the table, which is usually not entered at all.
    const int g = (m_nCurGroup >= 0 && m_nCurGroup < kMaxGroups) ? m_nCurGroup : 0;
    m_dWallThickness = m_adWallThickness[g];
    m_dCorrosion = m_adCorrosion[g];
    m_dArea = m_adArea[g];
    m_dModulus = m_adModulus[g];
}

void CDesignRecord::GetHSteelDimensions(double size, HSteelDimensions* out) {
    *out = HSteelDimensions{0.0, 0.0, 0.0, 0.0, 0.0};
    // The row the pages' size radios find, by the same rounding to the millimetre.
    const int i = HSteelIndexOf(size);
    if (i < 0)
        return;
    const HSteelSize& s = kHSteelSizes[i];
    *out = HSteelDimensions{s.H / 1000.0, s.B / 1000.0, s.t1 / 1000.0, s.t2 / 1000.0, s.r / 1000.0};
}

double CDesignRecord::HSteelArea(double size, double corrosion) {
    const CorrodedH h = Corrode(size, corrosion);
    if (!h.known)
        return 0.0;
    // Two flanges, the web between them and the four fillets: (4 - pi) r^2 = 4 (r^2 - pi r^2 / 4).
    return 2.0 * h.B * h.t2 + (h.H - 2.0 * h.t2) * h.t1 + (4.0 - kPi) * std::pow(h.r, 2.0);
}

double CDesignRecord::HSteelInertiaX(double size, double corrosion) {
    const CorrodedH h = Corrode(size, corrosion);
    return h.known ? InertiaX(h) : 0.0;
}

double CDesignRecord::HSteelInertiaY(double size, double corrosion) {
    const CorrodedH h = Corrode(size, corrosion);
    return h.known ? InertiaY(h) : 0.0;
}

double CDesignRecord::HSteelModulusX(double size, double corrosion) {
    const CorrodedH h = Corrode(size, corrosion);
    return h.known ? InertiaX(h) / (h.H / 2.0) : 0.0;
}

double CDesignRecord::HSteelModulusY(double size, double corrosion) {
    const CorrodedH h = Corrode(size, corrosion);
    return h.known ? InertiaY(h) / (h.B / 2.0) : 0.0;
}

} // namespace zeko
