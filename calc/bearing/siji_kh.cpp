// Horizontal subgrade reaction of the bearing engine for one direction: the depth 1/β over
// which the ground is averaged (a fixed point found by bisection), β, BH and the mean E0 there,
// the kH of every layer of the kH table and the three mean kH of the normal and seismic states.
#include "calc/bearing/siji_calc.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

namespace {
// The bisection for 1/β gives up in this pass (the 200th) and averages over the whole pile.
constexpr int kLastBisectionPass = 199;
} // namespace

int CSijiCalc::HorizontalSubgradeReaction(int direction, double* beta, double* bh, double* e0, double* kh,
                                          double* khSeismicLiq, double* khSeismic) {
    CDesignRecord* r = m_pDesign;
    if (direction < 0 || direction > 1)
        return Refuse("地盤反力係数の方向 (%d) が正しくありません。", direction);
    const LayerTable& t = m_KhLayers;
    const int n = t.m_nCount;
    if (n < 1 || n > 30)
        return Refuse("杭の範囲に地層がありません。地層データを確認してください。");
    const int si = r->m_nUnitSI != 0 ? 1 : 0;
    const double f = m_dLengthFactor;

    double alpha = 1.0;
    if (r->m_nE0Method == 2 || r->m_nE0Method == 3)
        alpha = 4.0;
    if (r->m_nE0Method == 4)
        for (int i = 0; i < n; ++i)
            m_aLayerE0[i] = E0FromN(t.m_aN[i], si != 0);
    const double c = si ? 0.3 : 30.0;
    double kh0[30];
    for (int i = 0; i < n; ++i)
        kh0[i] = alpha * m_aLayerE0[i] / c;

    const int kind = r->m_nPileKind;
    const double D = EffectiveDiameter(kind, r->m_dDiameter, r->m_dColumnDiameter);
    const double E = r->m_dYoungModulus;
    double I = r->m_dInertia;
    if (kind == kPileHSteel && direction == (r->m_nStrongAxis == 0 ? 1 : 0))
        I = r->m_dInertiaWeak;

    // Mean kH0 over the depth x along the pile; below the table the last layer goes on.
    auto mean = [&](double x) {
        const double depth = x;
        double sum = 0.0;
        int i = 0;
        for (; i < n - 1; ++i) {
            const double ti = (t.m_aDepth[i + 1] - t.m_aDepth[i]) * f;
            if (!(x > ti))
                break;
            sum += ti * kh0[i];
            x -= ti;
        }
        sum += x * kh0[i];
        return sum / depth;
    };
    const double Lmax = r->m_dBearingPileLength * VerticalCos();
    auto refuse = [&]() {
        return Refuse("地盤反力係数が計算できません。杭の諸元と地層データを確認してください。");
    };

    double k = IterateKh(kh0[0], D, E, I, si);
    if (k < 0.0)
        return refuse();
    double x = 1.0 / CalcBeta(k, D, E, I, si);
    // A top layer without reaction (E0 = 0) has no 1/β of its own: start from the whole length.
    if (!std::isfinite(x) || !(x > 0.0))
        x = Lmax;
    AveragedKh averaged;
    if (!BisectAveragedKh(x, Lmax, n == 1, mean, D, E, I, si, kLastBisectionPass, &averaged))
        return refuse();
    // The layer means below run over the depth the bisection stopped at, not the first estimate.
    k = averaged.kH;
    x = averaged.depth;
    const double km = averaged.averageKh0;

    double* base[3] = {m_aLayerKhBase[direction], m_aLayerKhSeismicLiqBase[direction],
                       m_aLayerKhSeismicBase[direction]};
    double* adj[3] = {m_aLayerKh[direction], m_aLayerKhSeismicLiq[direction], m_aLayerKhSeismic[direction]};
    if (!(k > 0.0)) {
        // Ground without any subgrade reaction: kH is 0 (shown as not calculable), never NaN.
        *beta = *bh = *e0 = *kh = *khSeismicLiq = *khSeismic = 0.0;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 30; ++i)
                base[j][i] = adj[j][i] = 0.0;
        return 0;
    }

    double b = CalcBeta(k, D, E, I, si);
    double B = std::sqrt(D / b);
    if (!si) {
        b /= 100.0;
        B *= 100.0;
    }
    *beta = b;
    *bh = B;
    *e0 = km * c / alpha;

    const double factor = std::pow(B / c, -0.75);
    for (int i = 0; i < n; ++i) {
        if (m_aLayerE0[i] != 0.0) {
            base[0][i] = kh0[i] * factor;
            base[1][i] = 2.0 * kh0[i] * factor * m_aLayerDE1[i];
            base[2][i] = 2.0 * kh0[i] * factor;
        } else {
            base[0][i] = base[1][i] = base[2][i] = 0.0;
        }
        for (int j = 0; j < 3; ++j)
            adj[j][i] = base[j][i];
    }
    if (r->m_nPier == 1 || r->m_nRelaxDisp == 1) {
        const double rf = m_dDisplacementFactor;
        for (int i = 0; i < n; ++i) {
            adj[1][i] *= rf;
            if (r->m_nRelaxLayer == 1) {
                adj[0][i] *= rf;
                adj[2][i] *= rf;
            }
        }
    }

    // Means over 1/β, depths along the pile from the top of the first layer.
    double sums[3] = {};
    for (int i = 0; i < n; ++i) {
        const double top = (t.m_aDepth[i] - t.m_aDepth[0]) * f;
        const double bottom = (t.m_aDepth[i + 1] - t.m_aDepth[0]) * f;
        double w = 0.0;
        if (bottom <= x)
            w = bottom - top;
        else if (top < x)
            w = x - top;
        for (int j = 0; j < 3; ++j)
            sums[j] += w * adj[j][i];
    }
    *kh = sums[0] / x;
    *khSeismicLiq = sums[1] / x;
    *khSeismic = sums[2] / x;
    return 0;
}

} // namespace zeko
