// The yield state of a reinforced-concrete circle by fibres: the concrete in strips across the
// compressed depth with the curve of concrete confined by lateral bars, the bars one by one on
// their rings, elastic and perfectly plastic. Units inside: N, mm, N/mm².
#include "calc/pilehead/curvix.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace zeko {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kUnset = -1e200;
constexpr int kStrips = 4000;
constexpr int kPasses = 200;

struct Bar {
    double depth; // from the compressed face
    double area;
};

struct Section {
    double R = 0;
    double Ec = 0, Es = 0, fy = 0;
    // Concrete curve: peak σcc at εcc, exponent n, falling slope Edes to εcu.
    double scc = 0, ecc = 0, n = 0, edes = 0, ecu = 0;
    std::vector<Bar> bars;
    double tensionDepth = 0; // the extreme tension bar

    double Concrete(double e) const {
        if (e <= 0.0)
            return 0.0;
        if (e <= ecc)
            return Ec * e * (1.0 - std::pow(e / ecc, n - 1.0) / n);
        if (e <= ecu)
            return scc - edes * (e - ecc);
        return 0.0;
    }
    double Steel(double e) const { return std::clamp(Es * e, -fy, fy); }

    // Axial force (compression positive) and moment about the centre of the strain plane with
    // the top strain et and the neutral-axis depth x.
    void Forces(double et, double x, double* N, double* M) const {
        const double phi = et / x;
        const double depth = std::min(x, 2.0 * R);
        const double h = depth / kStrips;
        double n = 0.0;
        double m = 0.0;
        for (int i = 0; i < kStrips; ++i) {
            const double z = (i + 0.5) * h;
            const double y = R - z;
            const double b = 2.0 * std::sqrt(std::max(0.0, R * R - y * y));
            const double f = Concrete(phi * (x - z)) * b * h;
            n += f;
            m += f * y;
        }
        for (const Bar& bar : bars) {
            const double f = Steel(phi * (x - bar.depth)) * bar.area;
            n += f;
            m += f * (R - bar.depth);
        }
        *N = n;
        *M = m;
    }
};

// The neutral-axis depth in [lo, hi] at which the section carries N, with the top strain given
// by `topStrain`(x); false when the ends do not bracket N.
template <class F> bool Balance(const Section& s, double N, double lo, double hi, F topStrain, double* x) {
    double nLo = 0, nHi = 0, m = 0;
    s.Forces(topStrain(lo), lo, &nLo, &m);
    s.Forces(topStrain(hi), hi, &nHi, &m);
    if ((nLo - N) * (nHi - N) > 0.0)
        return false;
    for (int pass = 0; pass < kPasses && hi - lo > 1e-9 * s.R; ++pass) {
        const double mid = 0.5 * (lo + hi);
        double nMid = 0;
        s.Forces(topStrain(mid), mid, &nMid, &m);
        if ((nMid - N) * (nLo - N) <= 0.0) {
            hi = mid;
        } else {
            lo = mid;
            nLo = nMid;
        }
    }
    *x = 0.5 * (lo + hi);
    return true;
}

bool Finite(double v) {
    return std::isfinite(v);
}

} // namespace

unsigned char CurvixAI(const char*, int, int, CurvixSectionInput* in, CurvixSectionOutput* out) {
    std::memset(out, 0, sizeof *out);
    out->m_dYieldMoment = kUnset;
    out->m_dYieldCurvature = kUnset;
    const double Es = in->m_dEs;
    const double s = Es / 200000.0;
    if (!Finite(s) || !(s > 0.0))
        return 1;
    const double fy = in->m_dMainYield / s;
    const double fyh = in->m_dLateralYield / s;
    const double sck = in->m_dSigmaCk / s;
    const double Ec = in->m_dEc / s;
    const double D = in->m_dDiameter * 10.0;
    const double c = in->m_dCover * 10.0;
    const double d12 = in->m_dLayerDistance * 10.0;
    const double A1 = in->m_dBarArea1 * 100.0;
    const double A2 = in->m_dBarArea2 * 100.0;
    const int n1 = in->m_nBars1;
    const int n2 = in->m_nBars2;
    const double Ah = in->m_dLateralArea * 100.0;
    const double sh = in->m_dLateralSpacing * 10.0;
    const double dh = in->m_dLateralLength * 10.0;
    const double N = in->m_dAxialForce * (s > 10.0 ? 1000.0 : 9806.65);
    const double As = n1 * A1 + std::max(n2, 0) * A2;
    for (double v : {fy, fyh, sck, Ec, D, c, d12, A1, A2, Ah, sh, dh, N})
        if (!Finite(v))
            return 1;
    if (!(D > 0.0) || !(As > 0.0) || n1 < 1 || !(A1 > 0.0) || !(fy > 0.0) || !(sck > 0.0) || !(Ec > 0.0) ||
        c < 0.0 || D / 2.0 - c <= 0.0 || (n2 > 0 && (!(A2 > 0.0) || D / 2.0 - c - d12 <= 0.0)))
        return 1;

    Section sec;
    sec.R = D / 2.0;
    sec.Ec = Ec;
    sec.Es = 200000.0;
    sec.fy = fy;
    // Confined concrete (α = β = 1); without lateral bars the plain curve.
    const double rhoS = sh > 0.0 && dh > 0.0 && Ah > 0.0 ? 4.0 * Ah / (sh * dh) : 0.0;
    const double confine = rhoS * std::max(fyh, 0.0);
    sec.scc = sck + 3.8 * confine;
    sec.ecc = 0.002 + 0.033 * confine / sck;
    sec.edes = confine > 0.0 ? 11.2 * sck * sck / confine : 0.0;
    sec.ecu = confine > 0.0 ? sec.ecc + 0.2 * sec.scc / sec.edes : sec.ecc;
    const double denom = Ec * sec.ecc - sec.scc;
    if (!(denom > 0.0))
        return 1;
    sec.n = Ec * sec.ecc / denom;
    if (!(sec.n > 1.0) || !Finite(sec.n))
        return 1;
    auto ring = [&](int count, double radius, double area) {
        for (int k = 0; k < count; ++k) {
            const double a = 2.0 * kPi * k / count;
            sec.bars.push_back({sec.R + radius * std::cos(a), area});
        }
    };
    ring(n1, sec.R - c, A1);
    if (n2 > 0)
        ring(n2, sec.R - c - d12, A2);
    sec.tensionDepth = sec.R + (sec.R - c);

    // First yield of the extreme tension bar.
    const double ey = fy / sec.Es;
    const double dt = sec.tensionDepth;
    double x = 0.0;
    double et = 0.0;
    bool found = Balance(
        sec, N, dt * 1e-6, dt * (1.0 - 1e-9), [&](double xx) { return ey * xx / (dt - xx); }, &x);
    if (found) {
        et = ey * x / (dt - x);
        found = et <= sec.ecu;
    }
    if (!found) {
        // The compressed face reaches its ultimate strain first.
        found = Balance(
            sec, N, dt * 1e-6, 20.0 * D, [&](double) { return sec.ecu; }, &x);
        et = sec.ecu;
    }
    if (!found)
        return 1;
    double n = 0;
    double m = 0;
    sec.Forces(et, x, &n, &m);
    const double phi = et / x; // 1/mm
    const double toMoment = s > 10.0 ? 1e-6 : 1e-6 / 9.80665;
    if (!Finite(m) || !Finite(phi))
        return 1;
    out->m_dYieldMoment = m * toMoment;
    out->m_dYieldCurvature = phi * 1000.0;
    return 0;
}

} // namespace zeko
