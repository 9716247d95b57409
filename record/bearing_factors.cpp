// Bearing-capacity factors Nc, Nq and Ngamma of a foundation base from the friction angle of its
// soil, used by the virtual-caisson push-in capacity, and the log-linear interpolation the record
// offers beside them. Pure functions: nothing of the record is read or written.
#include "record/design_record.hpp"

#include <cmath>

namespace zeko {
namespace {

// The program's constant, not the full-precision value: the worked numbers depend on it.

// A factor the formulas drive to zero or below (or make undefined) counts as zero.
double ZeroUnlessPositive(double value) {
    return value > 0.0 ? value : 0.0;
}

} // namespace

void CDesignRecord::CalcBearingFactors(double phiDeg, double* nc, double* nq, double* ngamma) {
    // The general formulas divide by tan(phi); a purely cohesive soil takes the classical values.
    if (phiDeg == 0.0) {
        *nc = 5.14;
        *nq = 1.0;
        *ngamma = 0.0;
        return;
    }

    const double phi = phiDeg * kPi / 180.0;
    const double theta = 0.25 * kPi + 0.5 * phi;
    const double omega = 0.75 * kPi + 0.5 * phi - theta; // pi/2, kept in this form for the digits
    const double tanPhi = std::tan(phi);
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);

    double Nc =
        (std::exp(tanPhi * 2.0 * omega) * (1.0 + std::sin(2.0 * theta - phi) * sinPhi) / (1.0 - sinPhi) -
         1.0) *
        (1.0 / tanPhi);

    const double denom = 9.0 * std::pow(tanPhi, 2.0) + 1.0;
    const double K =
        std::exp(tanPhi * 3.0 * omega) *
            (2.0 * std::sin(kPi / 4.0 - phi / 2.0) * std::pow(std::cos(kPi / 4.0 - phi / 2.0), 2.0) -
             (std::sin(theta + omega) + 3.0 * tanPhi * std::cos(theta + omega)) / denom) +
        (std::sin(theta) + 3.0 * tanPhi * std::cos(theta) + 1.0 -
         std::exp(tanPhi * 3.0 * (kPi / 2.0 - theta))) /
            denom;
    const double D = cosPhi * (1.2 * 1.85);
    double Ngamma = (std::cos(theta - phi) / (cosPhi * std::cos(theta)) * K - std::sin(theta)) *
                    std::cos(theta - phi) / D;

    double Nq =
        std::exp(tanPhi * 2.0 * omega) * (1.0 + std::sin(2.0 * theta - phi) * sinPhi) / (1.0 - sinPhi);

    Nc = ZeroUnlessPositive(Nc);
    Nq = ZeroUnlessPositive(Nq);
    Ngamma = ZeroUnlessPositive(Ngamma);

    // The correction of Ngamma steps at 30 degrees; 30 itself takes the lower factor.
    Ngamma *= (phiDeg > 30.0) ? 1.17 : 1.12;

    *nc = Nc;
    *nq = Nq;
    *ngamma = Ngamma;
}

double LogLogInterpolate(double x, double y1, double x1, double y2, double x2) {
    // ln y is linear in x; x itself is not taken logarithmically. Needs y1, y2 > 0 and x1 != x2.
    return std::exp(std::log(y1) + (std::log(y2) - std::log(y1)) / (x2 - x1) * (x - x1));
}

} // namespace zeko
