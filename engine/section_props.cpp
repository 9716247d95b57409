// Section and material properties by pile kind and the deformed-bar table.
#include "engine/section_props.hpp"
#include "record/vocabulary.hpp"

#include <cmath>

namespace zeko {

namespace {

// π/64, the factor of a solid circle's second moment πD⁴/64; every circular case below multiplies
// a difference of fourth powers by it.
constexpr double kPiOver64 = 0.04908738521234047;

double Pow4(double v) {
    return v * v * v * v;
}

// H-steel size code 1..6 from the value passed in place of the diameter; 0 for any other.
int HSizeCode(double D) {
    // The negated test also sends NaN to 0. A value such as 3.5 yields code 3, so only the integer
    // part selects the table row.
    if (!(D >= 1.0 && D < 7.0))
        return 0;
    return static_cast<int>(D);
}

} // namespace

double PileMomentOfInertia(short kind, double D, double c, double t, double ts, double n) {
    if (!IsEntered(D))
        return kNotEntered;
    // A steel section without its corrosion allowance (kinds 1, 6, 7) or an SC pile without its
    // modulus ratio would give an infinite I; report it as not entered instead.
    if ((kind == kPileSteelPipe || kind == kPileSc || kind == kPileSoilCement) && !IsEntered(c))
        return kNotEntered;
    if ((kind == kPileSteelPipe || kind == kPileRc || kind == kPilePhc || kind == kPileSc) && !IsEntered(t))
        return kNotEntered;
    if ((kind == kPileSc || kind == kPileSoilCement) && !IsEntered(ts))
        return kNotEntered;
    if (kind == kPileSc && !IsEntered(n))
        return kNotEntered;

    // Wall thicknesses and allowances come in millimetres and D in metres; they are converted so
    // that D − 2t is in one unit.
    const double cm = c / 1000.0;
    const double tm = t / 1000.0;
    const double tsm = ts / 1000.0;
    const double k = kPiOver64;
    switch (kind) {
    case kPileSteelPipe:
        // The outer diameter loses the corrosion allowance on both sides and the bore is D − 2t,
        // so the ring between them is what counts.
        return k * (Pow4(D - 2.0 * cm) - Pow4(D - 2.0 * tm));
    case kPileRc:
    case kPilePhc:
        return k * (Pow4(D) - Pow4(D - 2.0 * tm));
    case kPileCastInPlace:
        return k * Pow4(D);
    case kPileHSteel: {
        static const double kInertia[] = {1.62e-05, 4.72e-05, 1.07e-04, 2.02e-04, 3.98e-04, 6.66e-04};
        const int code = HSizeCode(D);
        // A code of 0 gives I = 0, not kNotEntered, so an out-of-range H size passes the entry
        // checks above.
        return code == 0 ? 0.0 : kInertia[code - 1];
    }
    case kPileSc:
        // The ring between D − 2ts and D − 2t counts once, and the ring between D − 2c and D − 2ts
        // is weighted by the ratio n.
        return k * (Pow4(D - 2.0 * tsm) - Pow4(D - 2.0 * tm)) +
               n * k * (Pow4(D - 2.0 * cm) - Pow4(D - 2.0 * tsm));
    case kPileSoilCement:
        return k * (Pow4(D - 2.0 * cm) - Pow4(D - 2.0 * tsm));
    default:
        return 0.0;
    }
}

// Each branch is linear in r. The default branch serves every kind not listed, not only the one
// named in its label.
double KvCorrectionFactor(int kind, int method, int wing, double r) {
    switch (kind) {
    case kPileSteelPipe:
        if (method == 1)
            return 0.014 * r + 0.72;
        if (method == 2)
            return 0.017 * r - 0.014;
        if (method == 7 && wing == 0)
            return 0.013 * r + 0.54;
        return 0.010 * r + 0.36;
    case kPileRc:
    case kPilePhc:
    case kPileSc:
        if (method == 1)
            return 0.014 * r + 0.72;
        if (method == 4)
            return 0.010 * r + 0.36;
        return 0.013 * r + 0.53;
    case kPileCastInPlace:
        return 0.031 * r - 0.15;
    case kPileHSteel:
        return 0.014 * r + 0.72;
    default: // kPileSoilCement
        return 0.04 * r + 0.15;
    }
}

double PileYoungModulus(short kind, int si) {
    switch (kind) {
    case kPileSteelPipe:
    case kPileHSteel:
    case kPileSoilCement:
        // SI and non-SI values differ by a factor of ten for all kinds except this steel group.
        return si != 0 ? 2.0e8 : 2.1e7;
    case kPileRc:
        return si != 0 ? 3.1e7 : 3.1e6;
    case kPilePhc:
        return si != 0 ? 4.0e7 : 4.0e6;
    case kPileCastInPlace:
        return si != 0 ? 2.5e7 : 2.5e6;
    case kPileSc:
        return si != 0 ? 3.5e7 : 3.5e6;
    default:
        // An unknown kind yields kNotEntered rather than zero.
        return kNotEntered;
    }
}

double RebarArea(short designation, double* perimeter) {
    struct Bar {
        short designation;
        double area;
        double perimeter;
    };
    static const Bar kBars[] = {
        {0, 0.0, 0.0},    {10, 0.7133, 3.0}, {13, 1.267, 4.0},  {16, 1.986, 5.0},  {19, 2.865, 6.0},
        {22, 3.871, 7.0}, {25, 5.067, 8.0},  {29, 6.424, 9.0},  {32, 7.942, 10.0}, {35, 9.566, 11.0},
        {38, 11.4, 12.0}, {41, 13.4, 13.0},  {51, 20.27, 16.0},
    };
    // The table is searched linearly. Designation 0 matches its own row and gives area 0 with
    // perimeter 0.
    for (const Bar& b : kBars) {
        if (b.designation == designation) {
            if (perimeter)
                *perimeter = b.perimeter;
            return b.area;
        }
    }
    // An unknown designation returns the negative markers −9999 for area and −999 for perimeter,
    // so callers must test for them. The perimeter pointer may be null.
    if (perimeter)
        *perimeter = -999.0;
    return -9999.0;
}

double PileSectionModulusByKind(short kind, double D, double c, double t) {
    const double cm = c / 1000.0;
    const double tm = t / 1000.0;
    switch (kind) {
    case kPileSteelPipe:
        // Z = π(Do⁴ − Di⁴)/(32·Do), with the corroded outer diameter as Do; the factor 1e6 turns
        // m³ into cm³.
        return kPi / (32.0 * (D - 2.0 * cm)) * (Pow4(D - 2.0 * cm) - Pow4(D - 2.0 * tm)) * 1e6;
    case kPileRc:
    case kPilePhc:
        return kPi / (32.0 * D) * (Pow4(D) - Pow4(D - 2.0 * tm)) * 1e6;
    case kPileHSteel: {
        static const double kModulus[] = {216.0, 472.0, 860.0, 1350.0, 2280.0, 3330.0};
        const int code = HSizeCode(D);
        return code == 0 ? 0.0 : kModulus[code - 1];
    }
    default:
        return 0.0;
    }
}

double PileSectionAreaByKind(short kind, double D, double c, double t) {
    const double cm = c / 1000.0;
    const double tm = t / 1000.0;
    switch (kind) {
    case kPileSteelPipe:
        // The factor 1e4 turns m² into cm².
        return kPi / 4.0 * ((D - 2.0 * cm) * (D - 2.0 * cm) - (D - 2.0 * tm) * (D - 2.0 * tm)) * 1e4;
    case kPileRc:
    case kPilePhc:
        return kPi / 4.0 * (D * D - (D - 2.0 * tm) * (D - 2.0 * tm)) * 1e4;
    case kPileCastInPlace:
        return kPi / 4.0 * D * D * 1e4;
    case kPileHSteel: {
        static const double kArea[] = {39.65, 63.53, 91.43, 118.4, 171.9, 218.7};
        const int code = HSizeCode(D);
        return code == 0 ? 0.0 : kArea[code - 1];
    }
    default:
        return 0.0;
    }
}

double RoundTimes2p5(double x) {
    // Gives 2.5x rounded to one decimal, with ties going up. For x = 1.23, 25x + 0.5001 = 31.2501,
    // which truncates to 31 and becomes 3.1.
    return std::trunc(25.0 * x + 0.5001) / 10.0;
}

} // namespace zeko
