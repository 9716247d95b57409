// Layer tables of the bearing engine: the strata cut into layers between two depths (split at
// the neutral point and at the depth 1/β where asked), the attributes of the stratum that holds
// each layer, the average N of every layer from the N table, and the ground period.
#include "calc/bearing/siji_calc.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

// Depth zβ = zf + ℓp/f + 1/β of the normal state (the smaller β of the two directions). β is
// kept per cm in gravitational units; the depth is in m in both systems.
double CSijiCalc::BetaDepth() const {
    const CDesignRecord* r = m_pDesign;
    double beta = std::min(m_aBeta[0], m_aBeta[1]);
    if (r->m_nUnitSI == 0)
        beta *= 100.0;
    return r->m_dFootingDepth + r->m_dProjection / m_dLengthFactor + 1.0 / beta;
}

// Average N of the layer top..bottom from the N table of a single-length design.
double CSijiCalc::LayerAverageN(double top, double bottom) const {
    const CDesignRecord* r = m_pDesign;
    const int m = std::clamp<int>(r->m_nNValueCount, 0, 80);
    const NValueRow* rows = r->m_aNValues;
    if (m == 0)
        return 0.0;
    if (bottom <= rows[0].dDepth)
        return rows[0].dNCorrected;
    if (top >= rows[m - 1].dDepth)
        return rows[m - 1].dNCorrected;
    double sum = 0.0, length = 0.0;
    for (int k = 0; k < m; ++k) {
        const double Dk = rows[k].dDepth;
        if (Dk < top || Dk >= bottom)
            continue;
        // Row k stands for the interval between the midpoints to its neighbours, cut at the layer.
        const double upper = k == 0 || rows[k - 1].dDepth < top ? top : (rows[k - 1].dDepth + Dk) / 2.0;
        const double lower =
            k == m - 1 || rows[k + 1].dDepth >= bottom ? bottom : (Dk + rows[k + 1].dDepth) / 2.0;
        sum += rows[k].dNCorrected * (lower - upper);
        length += lower - upper;
    }
    if (length > 0.0)
        return sum / length;
    // No row inside: interpolate at mid-depth between the rows above and below.
    const double mid = (top + bottom) / 2.0;
    for (int k = 1; k < m; ++k) {
        if (rows[k].dDepth >= bottom) {
            const double d0 = rows[k - 1].dDepth, n0 = rows[k - 1].dNCorrected;
            const double d1 = rows[k].dDepth;
            if (d1 == d0)
                return n0;
            return n0 + (mid - d0) * (rows[k].dNCorrected - n0) / (d1 - d0);
        }
    }
    return rows[m - 1].dNCorrected;
}

int CSijiCalc::BuildLayerTable(double top, double bottom, int splitNeutral, int splitBeta, double* depth,
                               short* count, short* topStratum, double* N) {
    const CDesignRecord* r = m_pDesign;
    const int n = std::clamp<int>(r->m_nStrataCount, 0, 30);
    const bool neutral = splitNeutral != 0 && r->m_nNegFriction == 2;
    const double zn = r->m_dNeutralPoint;
    const double zb = splitBeta != 0 ? BetaDepth() : 0.0;
    int layers = 0;
    depth[0] = top;
    *topStratum = 0;
    int stratumOf[30] = {};
    auto add = [&](double d, int stratum) {
        if (layers >= 30)
            return false;
        stratumOf[layers] = stratum;
        depth[++layers] = d;
        return true;
    };
    auto refuse = [&]() {
        *count = 0;
        return Refuse("杭の範囲の層の数が30を超えます。地層データを確認してください。");
    };
    double sb = 0.0;
    for (int i = 0; i < n; ++i) {
        sb += r->m_aStrata[i].dThickness;
        if (sb <= top) {
            *topStratum = static_cast<short>(i);
            continue;
        }
        const double last = depth[layers];
        if (bottom - sb <= 0.001) {
            if (neutral && zn > last + 0.0001 && zn < bottom && !add(zn, i))
                return refuse();
            if (std::fabs(depth[layers] - sb) > kStratumMeetTolerance && !add(bottom, i))
                return refuse();
            break;
        }
        if (neutral && zn > depth[layers] + 0.0001 && zn < sb && !add(zn, i))
            return refuse();
        if (splitBeta != 0 && zb > depth[layers] + 0.0001 && zb < sb && !add(zb, i))
            return refuse();
        if (std::fabs(sb - depth[layers]) > kStratumMeetTolerance && !add(sb, i))
            return refuse();
    }
    *count = static_cast<short>(layers);

    for (int k = 0; k < layers; ++k) {
        const int i = stratumOf[k];
        const StrataRow& s = r->m_aStrata[i];
        m_aLayerStratum[k] = static_cast<short>(i);
        m_aLayerSoilType[k] = s.nSoil;
        m_aLayerSoilClass[k] = s.nSoilType == 0 ? 0 : 1;
        m_aLayerCohesion[k] = s.dCohesion;
        m_aLayerCohesionNsf[k] = r->m_aStrataNsfCohesion[i];
        m_aLayerE0[k] = s.dE0;
        m_aLayerDE1[k] = r->m_aStrataDE1[i];
        m_aLayerDE2a[k] = r->m_aStrataDE2a[i];
        m_aLayerDE2b[k] = r->m_aStrataDE2b[i];
        m_aLayerStratumN[k] = r->m_aNValues[i].dN;
        m_aLayerMuAxis[k] = r->m_aStrataMuAxis[i];
        m_aLayerMuPerp[k] = r->m_aStrataMuPerp[i];
        m_aLayerUnitWeight[k] = r->m_aStrataUnitWeight[i];
        N[k] = r->m_nLengthMode == 1 ? r->m_aNValues[i].dN : LayerAverageN(depth[k], depth[k + 1]);
    }

    // A negative average takes a neighbour's value: the first layer the first later one that is
    // not negative; any other the layer above, or the one below when that is smaller and usable.
    for (int k = 0; k < layers; ++k) {
        if (!(N[k] < 0.0))
            continue;
        if (k == 0) {
            for (int j = 1; j < layers; ++j)
                if (N[j] >= 0.0) {
                    N[0] = N[j];
                    break;
                }
            continue;
        }
        N[k] = N[k - 1];
        if (k + 1 < layers && N[k + 1] >= 0.0 && N[k + 1] <= N[k])
            N[k] = N[k + 1];
    }
    return 0;
}

double CSijiCalc::GroundPeriod(const short* soilClass) {
    const LayerTable& t = m_SeismicLayers;
    double sum = 0.0;
    for (int i = 0; i < t.m_nCount; ++i) {
        const double N = t.m_aN[i];
        double vs;
        if (N >= 1.0)
            vs = soilClass[i] != 0 ? 100.0 * std::cbrt(std::min(N, 25.0))
                                   : 80.0 * std::cbrt(std::min(N, 50.0));
        else
            vs = 50.0;
        m_aVs[i] = vs;
        sum += (t.m_aDepth[i + 1] - t.m_aDepth[i]) / vs;
    }
    return 4.0 * sum;
}

} // namespace zeko
