// The virtual-caisson push-in capacity per pile for both directions and the three load states:
// the caisson base's ultimate bearing capacity, the skin friction along its sides below the
// footing base and the weight of the soil it replaces, divided by the safety factors and the
// number of piles. Every intermediate value goes to the CaissonWork area for the report.
#include "record/virtual_caisson.hpp"

#include "record/design_record.hpp"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace zeko {
namespace {

// The lowest stratum counts as infinitely thick.
constexpr double kLowestStratumThickness = 999.0;

// Depths this close count as the same boundary (m).
constexpr double kDepthTolerance = 0.001;

static_assert(offsetof(CDesignRecord, m_dCaissonNc) == kCaissonWorkOffset);
static_assert(sizeof(CDesignRecord) == kRecordSize);
static_assert(sizeof(CDesignRecord::m_adCaissonDepth) / sizeof(double) == kCaissonSegmentEntries);
static_assert(sizeof(CDesignRecord::m_aCaissonStrata) / sizeof(CaissonStratum) == kCaissonStrataRows);
static_assert(sizeof(CDesignRecord::m_aRowsAxis) / sizeof(PileRow) == 30);

// One boundary of the segment table: the segment from the previous entry down to this depth.
struct Segment {
    double depth;
    double c;
    double phi;
    double de;
    double gamma;
};

// Surface, one entry per stratum, a groundwater split and a footing-base boundary: the most
// the walk can produce, one more than the work area holds.
constexpr int kMaxWalkEntries = 1 + kCaissonStrataRows + 1 + 1;

struct SegmentTable {
    Segment entries[kMaxWalkEntries];
    int count = 0;

    void Append(const Segment& s) {
        if (count < kMaxWalkEntries)
            entries[count++] = s;
    }
    void InsertAt(int j, const Segment& s) {
        if (count >= kMaxWalkEntries)
            return;
        for (int m = count; m > j; --m)
            entries[m] = entries[m - 1];
        entries[j] = s;
        ++count;
    }
};

bool Usable(double value) {
    return value > kNotEntered && std::isfinite(value);
}

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

Segment StratumSegment(const CaissonStratum& s, double depth, double gamma) {
    return {depth, s.dCohesion, s.dPhi, s.dDE, gamma};
}

} // namespace

int CDesignRecord::CalcVirtualCaisson() {
    unsigned char* work = Bytes() + kCaissonWorkOffset;
    const std::size_t workSize = kRecordSize - kCaissonWorkOffset;
    std::memset(work, 0, workSize);

    auto refuse = [&]() {
        std::memset(work, 0, workSize);
        for (int d = 0; d < 2; ++d)
            for (int st = 0; st < 3; ++st)
                m_adCaissonCapacity[d][st] = 0.0;
        return 0;
    };

    // Counts from the file or the page are checked against their tables before use.
    const int n = m_nCaissonStrata;
    if (n < 1 || n > kCaissonStrataRows)
        return refuse();
    if (m_nRowsAxis < 0 || m_nRowsAxis > 30)
        return refuse();

    // 1. Number of piles.
    int piles = 0;
    for (int r = 0; r < m_nRowsAxis; ++r)
        piles += m_aRowsAxis[r].nPiles;
    if (piles <= 0)
        return refuse();
    const double N = piles;

    const double L = m_dEmbedLength;
    const double Df = m_dCaissonBaseDepth;
    const double water = m_dCaissonWaterDepth;
    const double B1 = m_dCaissonWidthAxis;
    const double B2 = m_dCaissonWidthPerp;
    const double AG = m_dCaissonArea;
    const double g2Df = m_dCaissonOverburden;
    for (double v : {L, Df, water, B1, B2, AG, g2Df})
        if (!Usable(v))
            return refuse();
    const CaissonStratum* strata = m_aCaissonStrata;
    for (int i = 0; i < n; ++i) {
        const CaissonStratum& s = strata[i];
        for (double v : {s.dThickness, s.dCohesion, s.dPhi, s.dGammaWet, s.dGammaSub, s.dDE})
            if (!Usable(v))
                return refuse();
    }
    auto thickness = [&](int i) { return i == n - 1 ? kLowestStratumThickness : strata[i].dThickness; };

    // 2. Tip depth; 3. the stratum the caisson base lies in (a tip on a boundary takes the one below).
    const double zTip = L + Df;
    int k = n - 1;
    {
        double bottom = 0.0;
        for (int i = 0; i < n; ++i) {
            bottom += thickness(i);
            if (bottom > zTip) {
                k = i;
                break;
            }
        }
    }

    // 4. Segment table from the surface down.
    SegmentTable table;
    table.Append(StratumSegment(strata[0], 0.0, 0.0 > water ? strata[0].dGammaSub : strata[0].dGammaWet));
    {
        double bottom = 0.0;
        for (int i = 0; i <= k; ++i) {
            const CaissonStratum& s = strata[i];
            bottom += thickness(i);
            const double depth = bottom > zTip ? zTip : bottom;
            const double previous = table.entries[table.count - 1].depth;
            if (previous < water && water < depth) {
                // The groundwater splits the segment: wet weight above it, submerged below.
                table.Append(StratumSegment(s, water, s.dGammaWet));
                table.Append(StratumSegment(s, depth, s.dGammaSub));
            } else {
                table.Append(StratumSegment(s, depth, depth > water ? s.dGammaSub : s.dGammaWet));
            }
            if (std::fabs(table.entries[table.count - 1].depth - zTip) <= kDepthTolerance)
                break;
        }
    }
    // 4.5 The footing base becomes a boundary, unless one already lies there.
    if (Df > 0.0) {
        for (int j = 0; j < table.count; ++j) {
            const Segment& e = table.entries[j];
            if (std::fabs(e.depth - Df) <= kDepthTolerance)
                break;
            if (e.depth > Df) {
                Segment boundary = e;
                boundary.depth = Df;
                table.InsertAt(j, boundary);
                break;
            }
        }
    }
    if (table.count > kCaissonSegmentEntries)
        return refuse();
    const int s = table.count;

    // 5. The base ground.
    double Nc = 0.0, Nq = 0.0, Ngamma = 0.0;
    CalcBearingFactors(strata[k].dPhi, &Nc, &Nq, &Ngamma);
    const double cBase = strata[k].dCohesion;
    const double gamma1 = zTip < water ? strata[k].dGammaWet : strata[k].dGammaSub;
    const double B[2] = {B1, B2};

    // 6. Shape factors; 7. ultimate bearing capacity of the base per direction.
    double ratio[2] = {B1 / B2, B2 / B1};
    double alpha[2], beta[2], qd[2];
    for (int d = 0; d < 2; ++d) {
        if (!(ratio[d] < 1.0))
            ratio[d] = 1.0;
        alpha[d] = 1.0 + 0.3 * ratio[d];
        beta[d] = 1.0 - 0.4 * ratio[d];
        qd[d] = alpha[d] * cBase * Nc + 0.5 * beta[d] * gamma1 * B[d] * Ngamma + g2Df * Nq;
    }

    // 8. Weight of the soil below the footing base that the caisson replaces.
    double weightSum = 0.0;
    for (int j = 1; j < s; ++j) {
        const Segment& e = table.entries[j];
        if (e.depth > Df)
            weightSum += (e.depth - table.entries[j - 1].depth) * e.gamma;
    }
    const double W = AG * weightSum;

    // 9. Skin friction. The overburden counts every segment; those above the footing base (the
    // protruding part) carry no friction.
    m_nCaissonDepths = s;
    m_adCaissonDepth[0] = table.entries[0].depth;
    m_adCaissonGamma[0] = table.entries[0].gamma;
    m_adCaissonCohesion[0] = table.entries[0].c;
    m_adCaissonPhi[0] = table.entries[0].phi;
    m_adCaissonDE[0] = table.entries[0].de;
    double sigma = 0.0;
    double sumLTau = 0.0;
    double sumLTauLiq = 0.0;
    for (int j = 1; j < s; ++j) {
        const Segment& e = table.entries[j];
        const double h = e.depth - table.entries[j - 1].depth;
        const double sigmaTop = sigma;
        sigma += h * e.gamma;
        const double sigmaBottom = sigma;
        double tauTop = 0.0, tauBottom = 0.0, tauLiqTop = 0.0, tauLiqBottom = 0.0;
        if (e.depth > Df) {
            tauTop = std::tan(e.phi * kPi / 180.0) * sigmaTop + e.c;
            tauBottom = std::tan(e.phi * kPi / 180.0) * sigmaBottom + e.c;
            tauLiqTop = tauTop * e.de;
            tauLiqBottom = tauBottom * e.de;
        }
        sumLTau += (tauTop + tauBottom) * h / 2.0;
        sumLTauLiq += (tauLiqTop + tauLiqBottom) * h / 2.0;

        m_adCaissonThick[j] = h;
        m_adCaissonDepth[j] = e.depth;
        m_adCaissonGamma[j] = e.gamma;
        m_adCaissonTauTop[j] = tauTop;
        m_adCaissonTauBottom[j] = tauBottom;
        m_adCaissonTauLiqTop[j] = tauLiqTop;
        m_adCaissonTauLiqBottom[j] = tauLiqBottom;
        m_adCaissonCohesion[j] = e.c;
        m_adCaissonPhi[j] = e.phi;
        m_adCaissonDE[j] = e.de;
        m_adCaissonSigmaTop[j] = sigmaTop;
        m_adCaissonSigmaBottom[j] = sigmaBottom;
    }

    // 10. Group skin friction and base resistance.
    const double UG = 2.0 * (B1 + B2);
    const double Qf = UG * sumLTau;
    const double QfLiq = UG * sumLTauLiq;
    const double Qp[2] = {AG * qd[0] - W, AG * qd[1] - W};

    // 11. Safety factors: bearing piles 3 (常時) and 2 (地震時); any other support type 4 and 3.
    const double nNormal = (m_nBearingType == 1) ? 3.0 : 4.0;
    const double nSeismic = (m_nBearingType == 1) ? 2.0 : 3.0;

    // 12. Allowable push-in capacity per pile.
    double capacity[2][3];
    for (int d = 0; d < 2; ++d) {
        capacity[d][0] = (Qf + Qp[d]) / nNormal / N;
        capacity[d][1] = (Qf + Qp[d]) / nSeismic / N;
        capacity[d][2] = (QfLiq + Qp[d]) / nSeismic / N;
    }

    // Huge entered values can still overflow; nothing infinite or NaN reaches the record.
    if (!AllFinite({Nc,
                    Nq,
                    Ngamma,
                    alpha[0],
                    alpha[1],
                    beta[0],
                    beta[1],
                    qd[0],
                    qd[1],
                    W,
                    sigma,
                    sumLTau,
                    sumLTauLiq,
                    Qf,
                    QfLiq,
                    Qp[0],
                    Qp[1],
                    capacity[0][0],
                    capacity[0][1],
                    capacity[0][2],
                    capacity[1][0],
                    capacity[1][1],
                    capacity[1][2]}))
        return refuse();
    for (int j = 1; j < s; ++j)
        if (!AllFinite({m_adCaissonThick[j], m_adCaissonTauTop[j], m_adCaissonTauBottom[j],
                        m_adCaissonTauLiqTop[j], m_adCaissonTauLiqBottom[j]}))
            return refuse();

    m_dCaissonNc = Nc;
    m_dCaissonNq = Nq;
    m_dCaissonNr = Ngamma;
    for (int d = 0; d < 2; ++d) {
        m_adCaissonAlpha[d] = alpha[d];
        m_adCaissonBeta[d] = beta[d];
        m_adCaissonWidth[d] = B[d];
        m_adCaissonQd[d] = qd[d];
        m_adCaissonQp[d] = Qp[d];
        for (int st = 0; st < 3; ++st)
            m_adCaissonCapacity[d][st] = capacity[d][st];
    }
    m_dCaissonC = cBase;
    m_dCaissonGamma1 = gamma1;
    m_dCaissonGamma2DfCopy = g2Df;
    m_dCaissonPerimeter = UG;
    m_dCaissonSumLTau = sumLTau;
    m_dCaissonSumLTauLiq = sumLTauLiq;
    m_dCaissonQf = Qf;
    m_dCaissonQfLiq = QfLiq;
    m_dCaissonWeight = W;
    m_dCaissonPileCount = N;
    return 1;
}

} // namespace zeko
