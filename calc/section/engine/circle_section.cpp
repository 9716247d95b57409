// Circular and annular RC sections with the bars as a thin ring of radius rs. With the
// compressed arc of the outer circle of half-angle φ, the neutral axis lies R·cos φ from the
// centre; the integrals of the compressed concrete over the outer circle (and, for the
// annulus, less those over the hollow with its own angle ψ and q = R·cos φ / ri) plus the
// steel ring give N and M as multiples of σc / (R (1 − cos φ)). The cracked paths find φ from
// e/R = M/(N·R) and take the stresses from the moment about the opposite face, M + N·R.
#include "calc/section/engine/circle_section.hpp"

#include "engine/section_props.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zeko {

namespace {

constexpr double kGoldenEnd = 2.6703537555513215; // end of the pure-bending search
constexpr int kMaxScanPasses = 7;
constexpr int kMaxBisections = 31;
constexpr int kMaxResistingEvaluations = 101;

double Square(double x) {
    return x * x;
}

// Below this share of N·R the moment about the opposite face counts as zero: the coefficient
// form σc = Cc·M'/R³ is then 0/0 and the stresses come from N.
bool MomentSumVanishes(double momentSum, double N, double R) {
    return N != 0.0 && std::fabs(momentSum) <= 1e-9 * std::fabs(N) * R;
}

// Outer-circle integrals of the compressed part (normalised by R⁴ and R³).
double MomentTerm(double phi) {
    const double C = std::cos(phi), Sn = std::sin(phi);
    return phi / 4.0 - (0.4166666666666667 - C * C / 6.0) * Sn * C;
}
double AxialTerm(double phi) {
    const double C = std::cos(phi), Sn = std::sin(phi);
    return Sn / 3.0 * (C * C + 2.0) - phi * C;
}

// Inner-circle values at the outer angle φ: the hollow is uncompressed up to φ1, partly
// compressed up to φ2 and wholly compressed beyond; q = R·cos φ / ri throughout, so that the
// axial term of a wholly compressed hollow, −π q, is the first moment of the hollow about the
// neutral axis wherever that axis lies.
void InnerCircle(double phi, double phi1, double phi2, double k, double* psi, double* q, double* sinPsi) {
    if (phi <= phi1) {
        *psi = 0.0;
        *q = 1.0 / k;
        *sinPsi = 0.0;
    } else if (phi <= phi2) {
        *q = std::cos(phi) / k;
        *psi = std::acos(*q);
        *sinPsi = std::sin(*psi);
    } else {
        *psi = kPi;
        *q = std::cos(phi) / k;
        *sinPsi = 0.0;
    }
}

// N·R³ of the cracked annulus per unit σc/(R (1 − cos φ)) (zero at the angle of pure bending).
double AnnularAxial(double phi, double k, double np, double psi, double q, double sp) {
    return AxialTerm(phi) - k * k * k * (sp / 3.0 * (q * q + 2.0) - psi * q) - kPi * np * std::cos(phi);
}

void Golden(double np, double* phiOut) {
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    auto F = [np](double phi) {
        const double C = std::cos(phi);
        return std::fabs((C * C + 2.0) * std::tan(phi) - 3.0 * phi - 9.42477796076937 * np);
    };
    double a = 0.0, b = kGoldenEnd;
    double x1 = (1.0 - g) * b, x2 = g * b;
    double f1 = F(x1), f2 = F(x2);
    // The bracket shrinks by g each pass: 40 passes take it far below the tolerance.
    for (int pass = 0; pass < 200 && !(std::fabs(x1 - x2) <= 1e-5); ++pass) {
        if (f1 <= f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = a + (1.0 - g) * (b - a);
            f1 = F(x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + g * (b - a);
            f2 = F(x2);
        }
    }
    *phiOut = f2 < f1 ? x2 : x1;
}

void AdjustToOutermostBar(CircleStressResult* r, double R, double n, double rs, double c) {
    const double C = std::cos(r->m_dAxisAngle);
    if (R * C + rs != 0.0)
        r->m_dSigmaS = ((R - c) + R * C) * r->m_dSigmaS / (R * C + rs);
    else
        r->m_dSigmaS = ((R - c) + R * C) * n * r->m_dSigmaC / (R - R * C);
}

} // namespace

void FindNeutralAxisAngle(CircleStressResult* r) {
    const double np = r->m_dNp;
    const double rho = r->m_dBarRatio;
    const double target = r->m_dEccRatio;
    auto ratio = [&](double phi) {
        const double C = std::cos(phi), Sn = std::sin(phi);
        const double num =
            np * kPi / 2.0 * rho * rho + phi / 4.0 - (0.4166666666666667 - C * C / 6.0) * Sn * C;
        const double den = Sn / 3.0 * (C * C + 2.0) - phi * C - C * np * kPi;
        return num / den;
    };
    double best = 0.0;
    double bestResidual = 1e8;
    double lo = 0.0, hi = kPi, step = 0.2;
    for (int pass = 0; pass < kMaxScanPasses; ++pass) {
        bool first = pass == 0;
        for (int i = 0; i <= 1000; ++i) {
            const double phi = lo + i * step;
            if (phi > hi)
                break;
            const double residual = std::fabs(ratio(phi) - target);
            if (first || residual < bestResidual) {
                best = phi;
                bestResidual = residual;
                first = false;
            }
        }
        if (step < 1e-6 || bestResidual < 0.0001)
            break;
        lo = best - step;
        hi = best + step;
        step /= 10.0;
    }
    r->m_dAxisAngle = best;
}

void CircularStressFromAngle(CircleStressResult* r, double R, double n, double rs, double c,
                             int barPosition) {
    const double phi = r->m_dAxisAngle;
    const double np = r->m_dNp;
    const double rho = r->m_dBarRatio;
    const double C = std::cos(phi), Sn = std::sin(phi);
    const double K = kPi * np * (rho * rho / 2.0 - C) + C * C * Sn + 2.0 / 3.0 * Sn * Sn * Sn - phi * C +
                     phi / 4.0 - Sn * C / 4.0 - Sn * Sn * Sn * C / 6.0;
    r->m_dCoefC = (1.0 - C) / K;
    // At φ = 0 the ratio Cc / (1 − C) is 0/0; its limit is 1/K.
    r->m_dCoefS = std::fabs(1.0 - C) < FLT_EPSILON ? (C + rho) / K : (C + rho) * r->m_dCoefC / (1.0 - C);
    const double R3 = R * R * R;
    r->m_dSigmaC = r->m_dCoefC * r->m_dMomentSum / R3;
    r->m_dSigmaS = r->m_dCoefS * r->m_dMomentSum * n / R3;
    if (barPosition == 2)
        AdjustToOutermostBar(r, R, n, rs, c);
}

void CircularSectionStress(double R, double n, double rs, double c, double M, double N, double S,
                           int shearMode, int barPosition, double As, double tauAllow,
                           CircleStressResult* out) {
    CircleStressResult& r = *out;
    r.m_dNp = n * As / (kPi * R * R);
    if (N == 0.0) {
        r.m_dEcc = 100000.0;
        r.m_dEccRatio = 100000.0;
        r.m_dMomentSum = M;
    } else {
        r.m_dEcc = M == 0.0 ? 0.0 : M / N;
        r.m_dEccRatio = r.m_dEcc / R;
        r.m_dMomentSum = M + N * R;
    }
    r.m_dBarRatio = rs / R;
    const double e0 = r.m_dEcc;
    bool cracked = false;

    if (N == 0.0) {
        Golden(r.m_dNp, &r.m_dAxisAngle);
        CircularStressFromAngle(out, R, n, rs, c, barPosition);
        const double phi = r.m_dAxisAngle;
        const double C = std::cos(phi), Sn = std::sin(phi);
        const double Y = R * R * R * R / 12.0 *
                         (18.84955592153874 * r.m_dNp * r.m_dBarRatio * r.m_dBarRatio + 3.0 * phi -
                          (5.0 - 2.0 * C * C) * Sn * C);
        r.m_dSigmaC = (1.0 - C) * M / Y * R;
        r.m_dSigmaS = (R * C + rs) * n * M / Y;
        if (barPosition == 2)
            AdjustToOutermostBar(out, R, n, rs, c);
    } else if (N > 0.0) {
        const double Ii = 0.7853981633974475 * R * R * R * R + n * As * rs * rs / 2.0;
        const double Ai = kPi * R * R + n * As;
        if (Ii / Ai / R >= e0) {
            r.m_dAxisAngle = kPi;
            r.m_dSigmaC = N / Ai + M * R / Ii;
            const double sMin = N / Ai - M * R / Ii;
            const double distance = barPosition == 2 ? c : R - rs;
            r.m_dSigmaS = -n * (sMin + (r.m_dSigmaC - sMin) / (2.0 * R) * distance);
        } else {
            cracked = true;
        }
    } else {
        if (-e0 <= rs * rs / (2.0 * R)) {
            r.m_dAxisAngle = 0.0;
            r.m_dSigmaC = 0.0;
            const double Is = As * rs * rs / 2.0;
            r.m_dSigmaS = -N / As + M * rs / Is;
            if (barPosition == 2) {
                const double sMin = -N / As - M * rs / Is;
                r.m_dSigmaS = sMin + (r.m_dSigmaS - sMin) / (2.0 * rs) * ((R - c) + rs);
            }
        } else {
            cracked = true;
        }
    }
    if (cracked) {
        FindNeutralAxisAngle(out);
        CircularStressFromAngle(out, R, n, rs, c, barPosition);
        if (MomentSumVanishes(r.m_dMomentSum, N, R)) {
            const double phi = r.m_dAxisAngle;
            const double C = std::cos(phi);
            const double axial = AxialTerm(phi) - kPi * r.m_dNp * C;
            r.m_dSigmaC = N * (1.0 - C) / (R * R * axial);
            r.m_dSigmaS = n * N * (C + r.m_dBarRatio) / (R * R * axial);
            if (barPosition == 2)
                AdjustToOutermostBar(out, R, n, rs, c);
        }
    }

    if (r.m_dMomentSum == 0.0) {
        r.m_dCoefC = r.m_dCoefS = 0.0;
    } else {
        const double R3 = R * R * R;
        r.m_dCoefC = R3 * r.m_dSigmaC / r.m_dMomentSum;
        r.m_dCoefS = R3 * r.m_dSigmaS / r.m_dMomentSum / n;
    }

    const double a = std::sqrt(kPi * R * R);
    r.m_dTau = S / ((2.0 * std::sqrt(2.0) / kPi * rs + a / 2.0) * a);

    // cN = 1 + M0/M with the decompression moment M0 = N·Z/A = N·R/4 of the circle, the rule
    // of the engine's axial-force shear factor.
    double cN = 1.0;
    if (shearMode != 1 && N >= 0.0) {
        if (M == 0.0)
            cN = 2.0;
        else
            cN = std::min(N / std::fabs(M) * R / 4.0 + 1.0, 2.0);
    }
    r.m_dShearN = cN;
    r.m_dTauAllowN = tauAllow * cN;
}

double AnnularAxisResidual(double phi, double phi1, double phi2, double k, double np, double rho, double e,
                           double* psi, double* q, double* sinPsi) {
    InnerCircle(phi, phi1, phi2, k, psi, q, sinPsi);
    const double p = *psi, qq = *q, sp = *sinPsi;
    const double k4 = k * k * k * k;
    const double num = MomentTerm(phi) - k4 * (p / 4.0 - (0.4166666666666667 - qq * qq / 6.0) * sp * qq) +
                       kPi * np / 2.0 * rho * rho;
    const double den = AnnularAxial(phi, k, np, p, qq, sp);
    return num / den - e;
}

void AnnularSectionStress(double ri, double R, double rs, double n, double M, double N, double S, double As,
                          double* sigmaC, double* sigmaS, double* shearOut, double* tau,
                          CircleStressResult* out, int shearArea) {
    CircleStressResult& r = *out;
    M = std::fabs(M);
    const double e0 = N != 0.0 ? M / N : 0.0;
    const double momentSum = N != 0.0 ? M + N * R : M;
    const double rho = rs / R;
    const double k = ri / R;
    const double np = n * As / (kPi * R * R);
    const double phi1 = std::acos(k);
    const double phi2 = std::acos(-k);
    const double eR = e0 / R;
    const double phib = std::acos(-rho);
    double psi = 0.0, q = 0.0, sp = 0.0;

    double phi = 0.0, sc = 0.0, ss = 0.0, Cc = 0.0, Cs = 0.0, W = 0.0;
    bool closed = false;
    // The limits of the closed forms: the ratio e/R itself at φ = 0 (the concrete's edge just
    // uncompressed) and at φb (the neutral axis through the farthest bar).
    if (N < 0.0 && AnnularAxisResidual(0.0, phi1, phi2, k, np, rho, 0.0, &psi, &q, &sp) <= eR) {
        // The steel ring alone carries the pull: stress at its farthest fibre, tension positive.
        const double a = As / (4.0 * kPi * rs);
        const double Zs = kPi / (4.0 * (rs + a)) * (std::pow(rs + a, 4) - std::pow(rs - a, 4));
        ss = -N / As + M / Zs;
        sc = 0.0;
        phi = 0.0;
        closed = true;
    } else if (N > 0.0 && AnnularAxisResidual(phib, phi1, phi2, k, np, rho, 0.0, &psi, &q, &sp) >= eR) {
        const double Ai = kPi * (R * R - ri * ri) + n * As;
        const double Ii = kPi / 4.0 * (R * R * R * R - ri * ri * ri * ri) + n * As * rs * rs / 2.0;
        sc = N / Ai + M * R / Ii;
        ss = 0.0;
        phi = phib;
        closed = true;
    }

    if (!closed) {
        // Stage 1: the angle of pure bending, where the axial term changes sign.
        double lo = 0.0, hi = phib;
        for (int i = 1; i <= kMaxBisections; ++i) {
            const double m = (lo + hi) / 2.0;
            // Converged when the half bracket is small against its upper end (taken before the
            // bracket moves: after it the upper end may be m itself).
            const bool converged = (hi - m) / hi < 1e-5;
            InnerCircle(m, phi1, phi2, k, &psi, &q, &sp);
            if (AnnularAxial(m, k, np, psi, q, sp) <= 0.0)
                lo = m;
            else
                hi = m;
            if (converged)
                break;
        }
        const double pa = hi;
        const double pb = lo;
        // Stage 2: the angle of the eccentricity.
        if (N == 0.0) {
            phi = pa;
        } else {
            lo = N < 0.0 ? 0.0 : pa;
            hi = N < 0.0 ? pb : phib;
            double m = lo;
            for (int i = 1; i <= kMaxBisections; ++i) {
                m = (lo + hi) / 2.0;
                const bool converged = (hi - m) / hi < 1e-5;
                if (AnnularAxisResidual(m, phi1, phi2, k, np, rho, eR, &psi, &q, &sp) <= 0.0)
                    hi = m;
                else
                    lo = m;
                if (converged)
                    break;
            }
            phi = m;
        }
        InnerCircle(phi, phi1, phi2, k, &psi, &q, &sp);

        const double C = std::cos(phi), Sn = std::sin(phi);
        const double k3 = k * k * k, k4 = k3 * k;
        const double Sn3 = Sn * Sn * Sn, sp3 = sp * sp * sp;
        const double K =
            (2.0 / 3.0 * Sn3 - phi * C + Sn * C * C + phi / 4.0 - Sn * C / 4.0 - Sn3 * C / 6.0) -
            k3 * (2.0 / 3.0 * sp3 - psi * q + sp * q * q + k * (psi / 4.0 - sp * q / 4.0 - sp3 * q / 6.0)) +
            kPi * np * (rho * rho / 2.0 - C);
        Cc = (1.0 - C) / K;
        Cs = std::fabs(1.0 - C) < FLT_EPSILON ? Cc * 1e18 : (rho + C) * Cc / (1.0 - C);
        const double R3 = R * R * R;
        sc = momentSum / R3 * Cc;
        ss = momentSum / R3 * Cs * n;
        if (MomentSumVanishes(momentSum, N, R)) {
            const double axial = AnnularAxial(phi, k, np, psi, q, sp);
            sc = N * (1.0 - C) / (R * R * axial);
            ss = n * N * (rho + C) / (R * R * axial);
        }

        const double theta = (std::acos(rho) <= phi && phi <= std::acos(-rho)) ? std::acos(C * R / rs) : 0.0;
        const double D =
            ((phi - Sn * C - 2.0 / 3.0 * Sn3) - k3 * (psi - sp * q - 2.0 / 3.0 * sp3) + kPi * np) /
            ((phi - Sn * C) - k4 * (psi - sp * q) + kPi * np);
        const double body = phi - Sn * C - k4 * (psi - sp * q);
        const double Wd =
            body * D * D +
            2.0 * D * ((-phi + Sn * C + 2.0 / 3.0 * Sn3) - k3 * (-psi + sp * q + 2.0 / 3.0 * sp3)) -
            (4.0 / 3.0 * (Sn3 - k4 * sp3) + 0.5 * (Sn3 * C - k4 * sp3 * q)) + 1.25 * body +
            kPi * np * Square(1.0 - D) + kPi * np * rho * rho / 2.0;
        W = np * (rho * std::sin(theta) - (kPi - theta) * (D - 1.0)) / (2.0 * (Sn - k * sp) * Wd);
        if (shearOut != nullptr)
            *shearOut = S * W;
    }

    const double t = shearArea == 2 ? S / (kPi * (R * R - ri * ri)) : S / As;
    r.m_dNp = np;
    r.m_dEcc = e0;
    r.m_dEccRatio = eR;
    r.m_dBarRatio = rho;
    r.m_dMomentSum = momentSum / 100000.0;
    r.m_dAxisAngle = phi;
    r.m_dCoefC = Cc;
    r.m_dCoefS = Cs;
    r.m_dSigmaC = sc;
    r.m_dSigmaS = ss;
    r.m_dTau = t;
    r.m_dShearN = W;
    if (sigmaC != nullptr)
        *sigmaC = sc;
    if (sigmaS != nullptr)
        *sigmaS = ss;
    if (tau != nullptr)
        *tau = t;
}

double ResistingMomentRelaxation(int evaluations) {
    if (evaluations <= 10)
        return 0.8;
    if (evaluations <= 15)
        return 0.6;
    if (evaluations <= 25)
        return 0.4;
    if (evaluations <= 35)
        return 0.2;
    return 0.1;
}

bool ResistingMomentReached(double rc, double rs) {
    return rc <= 1.0 && rs <= 1.0 && (rc > 0.998 || rs > 0.999);
}

int CircularSectionResistingMoment(double R, double n, double rs, double* Mr, double N, double As,
                                   double sigmaCa, double sigmaSa, double tauAllow, CircleStressResult* out) {
    double M = 100.0 * 100000.0;
    const double Nk = N * 1000.0;
    int result = 0;
    for (int count = 1;; ++count) {
        CircularSectionStress(R, n, rs, 0.0, M, Nk, 0.0, 1, 1, As, tauAllow, out);
        if (count >= kMaxResistingEvaluations)
            break;
        if (M < 1.0) {
            result = 2;
            break;
        }
        const double rc = out->m_dSigmaC / sigmaCa;
        const double rsr = out->m_dSigmaS / sigmaSa;
        if (ResistingMomentReached(rc, rsr))
            break;
        // A stress that is not positive (compressed bars, an unloaded concrete) cannot reach
        // its allowable by a larger moment along this path: it gives no candidate, and the
        // other governs.
        const bool byConcrete = rc > 0.0;
        const bool bySteel = rsr > 0.0;
        if (!byConcrete && !bySteel) {
            result = 1;
            break;
        }
        double Mt = byConcrete ? M / rc : M / rsr;
        if (byConcrete && bySteel)
            Mt = std::min(M / rc, M / rsr);
        if (std::fabs(Mt) >= 1e-6 && count > 3 && std::fabs((Mt - M) / Mt) < 1e-6) {
            M = Mt;
            break;
        }
        M = M + (Mt - M) * ResistingMomentRelaxation(count);
    }
    *Mr = M / 100000.0;
    return result;
}

int AnnularSectionResistingMoment(double ri, double R, double rs, double n, double* Mr, double N, double As,
                                  double sigmaCa, double sigmaSa, double* shearOut, double* tau,
                                  CircleStressResult* out, int shearArea) {
    double M = 100.0 * 100000.0;
    const double Nk = N * 1000.0;
    int result = 0;
    for (int count = 1;; ++count) {
        double sc = 0.0, ss = 0.0;
        AnnularSectionStress(ri, R, rs, n, M, Nk, 0.0, As, &sc, &ss, shearOut, tau, out, shearArea);
        if (count >= kMaxResistingEvaluations)
            break;
        // A ring whose steel is not in tension is taken to resist nothing (the safe side).
        if (!(ss > 0.0)) {
            result = 1;
            break;
        }
        if (M < 1.0) {
            result = 2;
            break;
        }
        const double rc = sc / sigmaCa;
        const double rsr = ss / sigmaSa;
        if (ResistingMomentReached(rc, rsr))
            break;
        const double Mt = std::min(M / rc, M / rsr);
        if (std::fabs(Mt) >= 1e-6 && count > 3 && std::fabs((Mt - M) / Mt) < 1e-6) {
            M = Mt;
            break;
        }
        M = M + (Mt - M) * ResistingMomentRelaxation(count);
    }
    *Mr = M / 100000.0;
    return result;
}

void ArrangeBarsOnCircle(double R, double cover, int layers, double layerGap, short dia1, short dia2,
                         double* pitch1, double* pitch2, double* pitch, double* area, int* count,
                         double* centroidRadius) {
    // Bars on one circle at about the given pitch: the count rounded up, the pitch made even.
    auto ring = [](double radius, double* p, int* bars) {
        const double q = 2.0 * kPi * radius / *p;
        *bars = 0;
        if (!(q > 0.0) || !(q <= 1e6))
            return;
        *bars = static_cast<int>(std::ceil(q));
        *p = 2.0 * kPi * radius / *bars;
    };
    int count1 = 0;
    ring(R - cover, pitch1, &count1);
    const double a1 = count1 * RebarArea(dia1, nullptr);
    if (layers != 2) {
        *pitch = *pitch1;
        *count = count1;
        *area = a1;
        *centroidRadius = R - cover;
        return;
    }
    int count2 = 0;
    ring(R - cover - layerGap, pitch2, &count2);
    const double a2 = count2 * RebarArea(dia2, nullptr);
    *count = count1 + count2;
    *area = a1 + a2;
    *centroidRadius = R - (cover * a1 + (cover + layerGap) * a2) / (a1 + a2);
    *pitch = std::min(*pitch1, *pitch2);
}

} // namespace zeko
