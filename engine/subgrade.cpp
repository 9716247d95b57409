// Horizontal subgrade reaction of the current pile for one direction: kH0 = α·E0/0.3 averaged
// over the depth 1/β, kH = kH0·(BH/0.3)^(-3/4) with BH = √(D/β) and β = (kH·D/4EI)^(1/4), the
// displacement-relaxation factor, the pre-boring zone without reaction, and the six per-layer
// kH arrays that the springs and the pile body read.
#include "engine/kui_calc.hpp"

#include <cmath>

namespace zeko {

namespace {

// The fixed point contracts strongly (kH' varies as kH^(3/32)); a handful of passes settle it.
constexpr int kMaxKhPasses = 1000;
// The bisection for 1/β gives up in this pass and averages over the whole pile.
constexpr int kLastBisectionPass = 501;

bool Finite(double v) {
    return std::isfinite(v);
}

void SetLayer(CDesignRecord* r, int i, double thickness, double e0, double de) {
    r->m_aLayers[i].dThickness = thickness;
    r->m_aLayers[i].dE0 = e0;
    r->m_aLayers[i].dDE = de;
}

// The inputs of the current pile that the averaging walk needs.
struct LayerWalk {
    const CDesignRecord* r;
    int n;
    double c;     // inclination factor: layer thickness → length along the pile
    double alpha; // E0 → kH0 factor
    double w0;    // reference width, 0.3 m or 30 cm

    double Kh0(int i) const { return alpha * r->m_aLayers[i].dE0 / w0; }

    // Mean kH0 over the depth x along the pile; the last layer continues downwards.
    double Average(double x) const {
        double remaining = x;
        double sum = 0.0;
        int k = n - 1;
        for (int i = 0; i < n; ++i) {
            const double l = c * r->m_aLayers[i].dThickness;
            if (remaining > l) {
                sum += l * alpha * r->m_aLayers[i].dE0 / w0;
                remaining -= l;
            } else {
                k = i;
                break;
            }
        }
        return (remaining * alpha * r->m_aLayers[k].dE0 / w0 + sum) / x;
    }
};

} // namespace

double CalcBeta(double kH, double D, double E, double I, int si) {
    if (si != 0)
        return FourthRoot(kH * D / (4.0 * E * I));
    return FourthRoot(kH * 1000.0 * D / (4.0 * E * I));
}

double IterateKh(double kH0, double D, double E, double I, int si) {
    if (!Finite(kH0) || !Finite(D) || !Finite(E) || !Finite(I))
        return kCalcFailed;
    const double w0 = si != 0 ? 0.3 : 30.0;
    const double tolerance = si != 0 ? 0.01 : 0.0001;
    // With β = (a·kH)^(1/4) and BH = u·√(D/β), one pass kH0·(BH/w0)^(-3/4) is kH0·K·kH^(3/32),
    // K the same in every pass: in logarithms each pass is one multiply-add, and one exponential
    // gives the value the tolerance is judged on.
    const double a = si != 0 ? D / (4.0 * E * I) : 1000.0 * D / (4.0 * E * I);
    const double u = si != 0 ? 1.0 : 100.0;
    const double K = std::pow(D * u * u / (w0 * w0), -0.375) * std::pow(a, 0.09375);
    // Degenerate pile constants or soil take the pass as written, so they end as they always did.
    const bool folded = Finite(K) && K > 0.0 && kH0 > 0.0;
    const double base = folded ? std::log(kH0 * K) : 0.0;
    double logKh = folded ? std::log(kH0) : 0.0;
    double kH = kH0;
    for (int pass = 0; pass < kMaxKhPasses; ++pass) {
        double next;
        if (folded) {
            logKh = base + 0.09375 * logKh;
            next = std::exp(logKh);
        } else {
            const double beta = CalcBeta(kH, D, E, I, si);
            next = kH0 * std::pow(u * std::sqrt(D / beta) / w0, -0.75);
        }
        if (!Finite(next))
            return kCalcFailed;
        if (std::fabs(kH - next) <= tolerance)
            return next;
        kH = next;
    }
    return kCalcFailed;
}

bool BisectAveragedKh(double x, double lmax, bool oneLayer, const std::function<double(double)>& average,
                      double D, double E, double I, int si, int lastPass, AveragedKh* result) {
    double mean = average(x);
    double lower = 0.0;
    double upper = lmax;
    for (int pass = 0;; ++pass) {
        double k = IterateKh(mean, D, E, I, si);
        if (k < 0.0)
            return false;
        const double x2 = 1.0 / CalcBeta(k, D, E, I, si);
        if (oneLayer || std::fabs(x - x2) < 0.0001) {
            *result = {k, mean, x};
            return true;
        }
        if (x <= x2)
            lower = x;
        else
            upper = x;
        x = (lower + upper) / 2.0;
        mean = average(x);
        if (pass == lastPass) {
            mean = average(lmax);
            k = IterateKh(mean, D, E, I, si);
            if (k < 0.0)
                return false;
            *result = {k, mean, x};
            return true;
        }
    }
}

int CKuiCalc::SetupSubgradeReaction(int direction, double angleDeg, int fillLayers, int relax) {
    CDesignRecord* r = m_pRec;
    const int n = r->m_nLayers;
    if (n < 1 || n > 30)
        return kCalcFailed;

    const bool inclined = r->m_nRaked != 0 && r->m_nRakedLengthMode == 0;
    const double c = inclined ? 1.0 / std::cos(angleDeg * kPi / 180.0) : 1.0;

    const int kind = r->m_nPileKind;
    const double D = EffectiveDiameter(kind, r->m_dDiameter, r->m_dColumnDiameter);
    const double E = r->m_dYoung;
    double I = r->m_dInertia;
    if (kind == kPileHSteel && direction != r->m_nHStrongAxis)
        I = r->m_dInertiaWeak;

    double alpha = 0.0;
    switch (r->m_nE0Method) {
    case 1:
    case 4:
        alpha = 1.0;
        break;
    case 2:
    case 3:
        alpha = 4.0;
        break;
    default:
        return kCalcFailed;
    }
    const int si = r->m_nUnitSI != 0 ? 1 : 0;
    const LayerWalk walk{r, n, c, alpha, si != 0 ? 0.3 : 30.0};
    if (!Finite(c))
        return kCalcFailed;

    // First estimate from the top layer.
    double kH = IterateKh(walk.Kh0(0), D, E, I, si);
    if (kH < 0.0)
        return kCalcFailed;
    const double x = 1.0 / CalcBeta(kH, D, E, I, si);

    // Bisection for the depth 1/β over which the soil is averaged.
    const double lmax = inclined ? r->m_dLength * std::cos(angleDeg * kPi / 180.0) : r->m_dLength;
    AveragedKh averaged;
    if (!BisectAveragedKh(
            x, lmax, n == 1, [&walk](double depth) { return walk.Average(depth); }, D, E, I, si,
            kLastBisectionPass, &averaged))
        return kCalcFailed;
    kH = averaged.kH;
    const double average = averaged.averageKh0;

    const double beta = CalcBeta(kH, D, E, I, si);
    if (!Finite(beta) || !(beta > 0.0))
        return kCalcFailed;
    m_dKh = kH;
    m_dE0Avg = average * walk.w0 / alpha;
    if (si != 0) {
        m_dBeta = beta;
        m_dBH = std::sqrt(D / beta);
    } else {
        m_dBeta = beta / 100.0;
        m_dBH = 100.0 * std::sqrt(D / beta);
    }

    m_dRelaxFactor = 1.0;
    if (relax != 0) {
        double da = D * r->m_dRelaxDispRatio / 100.0;
        if (da > 0.05)
            da = 0.05;
        m_dRelaxFactor = std::pow(da / (D / 100.0), -0.5);
        // A reference displacement of 0 % (or one not entered) has no factor: refuse rather
        // than multiply the reactions by infinity.
        if (!Finite(m_dRelaxFactor))
            return kCalcFailed;
    }

    if (fillLayers != 0) {
        int zeroLimit = -1;
        int layers = n;
        if (r->m_nMethod == 5 && r->m_nFriction1B == 0) {
            // Pre-boring without skin friction within 1/β: the soil above 1/β gives no reaction.
            const double z = 1.0 / beta;
            double depth = 0.0;
            int k = -1;
            for (int i = 0; i < n; ++i) {
                depth += r->m_aLayers[i].dThickness;
                if (std::fabs(depth - z) < 0.001 || depth >= z) {
                    k = i;
                    break;
                }
            }
            // 1/β below the last layer would leave the pile without any reaction.
            if (k < 0)
                return kCalcFailed;
            if (std::fabs(depth - z) >= 0.001) {
                // Split layer k at z; this needs a free entry.
                if (n >= 30)
                    return kCalcFailed;
                for (int l = n; l >= k + 1; --l)
                    SetLayer(r, l, r->m_aLayers[l - 1].dThickness, r->m_aLayers[l - 1].dE0,
                             r->m_aLayers[l - 1].dDE);
                const double thickness = r->m_aLayers[k].dThickness;
                const double top = depth - thickness;
                const double upperPart = z - top;
                const double e0 = r->m_aLayers[k].dE0;
                const double de = r->m_aLayers[k].dDE;
                SetLayer(r, k, upperPart, e0, de);
                SetLayer(r, k + 1, thickness - upperPart, e0, de);
                layers = n + 1;
                r->m_nLayers = static_cast<int16_t>(layers);
            }
            zeroLimit = k;
        }

        double* a1 = LayerArray1();
        double* a2 = LayerArray2();
        double* a3 = LayerArray3();
        double* a4 = LayerArray4();
        double* a5 = LayerArray5();
        double* a6 = LayerArray6();
        const double ratio = std::pow(m_dBH / walk.w0, -0.75);
        const bool onlySeismicWithDE = r->m_nNoLiquefaction == 0 && r->m_nRelaxLayerKind == 0;
        for (int i = 0; i < layers; ++i) {
            const double kh0 = walk.Kh0(i);
            a4[i] = a1[i] = kh0 * ratio;
            a5[i] = a2[i] = 2.0 * kh0 * ratio * r->m_aLayers[i].dDE;
            a6[i] = a3[i] = 2.0 * kh0 * ratio;
            if (i <= zeroLimit)
                a1[i] = a2[i] = a3[i] = a4[i] = a5[i] = a6[i] = 0.0;
            if (relax != 0) {
                if (onlySeismicWithDE) {
                    a2[i] *= m_dRelaxFactor;
                } else {
                    a1[i] *= m_dRelaxFactor;
                    a2[i] *= m_dRelaxFactor;
                    a3[i] *= m_dRelaxFactor;
                }
            }
        }
    }

    return CalcSpringConstants(direction, angleDeg);
}

} // namespace zeko
