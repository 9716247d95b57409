// Displacement, rotation, moment and shear along the body of the current pile for the head
// force H and moment M, and the largest body moment with its depth: the closed form of a
// semi-infinite pile for a long single-layer pile, the cumulative transfer matrices otherwise,
// and the protruding part above the ground as a cantilever carrying the case's body loads.
#include "engine/kui_calc.hpp"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace zeko {

namespace {

// Golden-section passes: the bracket of at most ~1 m shrinks below 0.001 m in about 15.
constexpr int kMaxGoldenPasses = 200;
// Coarse-scan points (every 0.5 m): far beyond any pile a design can hold.
constexpr int kMaxScanPoints = 200000;
// Scan depths whose moment rows are kept (far more than a pile of 200 m needs).
constexpr std::size_t kMaxKeptScanPoints = 512;
// Depths of the refinement kept per layer state (a power of two, filled at most three quarters).
constexpr int kVisitedSlots = 256;

void Zero(double* v, int n) {
    for (int i = 0; i < n; ++i)
        v[i] = 0.0;
}

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool LayersValid(const CDesignRecord* r) {
    return r->m_nLayers >= 1 && r->m_nLayers <= 30;
}

// The long single-layer pile of the spring calculation: one layer and βℓ ≥ 3 in all sets.
bool UsesClosedForm(const CKuiCalcBase& e) {
    if (e.m_pRec->m_nLayers != 1)
        return false;
    for (int j = 0; j < 3; ++j)
        if (!(e.m_dLayerBetaL[j][0] >= 3.0))
            return false;
    return true;
}

// Head state (y0, θ0, −M, −H, 1) and ground state (yg, θg, −M0, −S0, 1) of head force H and
// moment M; returns M0, the moment at the ground level.
double PileStates(const CKuiCalcBase& e, double EI, double H, double M, int set, const double headDisp[2],
                  double head[5], double ground[5]) {
    const double h0 = e.m_pRec->m_dProtrusion;
    const double y0 = H * e.m_dHeadFlex[0][set] + M * e.m_dHeadFlex[1][set] + headDisp[0];
    const double t0 = H * e.m_dHeadFlex[2][set] + M * e.m_dHeadFlex[3][set] + headDisp[1];
    double P, Q, R, S;
    e.ProtrusionLoad(h0, &P, &Q, &R, &S);
    const double yg = y0 - t0 * h0 + M * h0 * h0 / (2.0 * EI) + H * h0 * h0 * h0 / (6.0 * EI) + S / EI;
    const double tg = t0 - M * h0 / EI - H * h0 * h0 / (2.0 * EI) - R / EI;
    const double S0 = H + P;
    const double M0 = M + H * h0 + Q;
    head[0] = y0;
    head[1] = t0;
    head[2] = -M;
    head[3] = -H;
    head[4] = 1.0;
    ground[0] = yg;
    ground[1] = tg;
    ground[2] = -M0;
    ground[3] = -S0;
    ground[4] = 1.0;
    return M0;
}

// Values at distance x = h0 + z below the head on the protruding part (a cantilever carrying
// the loads between the head and the point).
void ProtrusionValues(const CKuiCalcBase& e, double EI, double z, const double head[5], bool keepRotation,
                      double out[4]) {
    const double x = e.m_pRec->m_dProtrusion + z;
    const double y0 = head[0];
    const double t0 = head[1];
    const double M = -head[2];
    const double H = -head[3];
    double P, Q, R, S;
    e.ProtrusionLoad(x, &P, &Q, &R, &S);
    out[0] = y0 - x * t0 + M * x * x / (2.0 * EI) + H * x * x * x / (6.0 * EI) + S / EI;
    out[1] = keepRotation ? t0 - M * x / EI - H * x * x / (2.0 * EI) - R / EI : 0.0;
    out[2] = -(M + H * x + Q);
    out[3] = -(H + P);
}

bool OnProtrusion(const CKuiCalcBase& e, double z) {
    return z < 0.0 && e.m_pRec->m_dProtrusion > 0.0;
}

// The layer whose segment holds depth z below the ground (the last one below the pile).
int LayerAt(const CKuiCalcBase& e, double z) {
    const int n = e.m_pRec->m_nLayers;
    for (int i = 0; i < n; ++i)
        if (e.m_dLayerDepth[i + 1] >= z)
            return i;
    return n - 1;
}

bool StatesFinite(const double a[5], const double b[5]) {
    for (int i = 0; i < 5; ++i)
        if (!std::isfinite(a[i]) || !std::isfinite(b[i]))
            return false;
    return true;
}

} // namespace

int CKuiCalcBase::PileBodyClosedForm(int set, double EI, double z, const double head[5],
                                     double out[4]) const {
    Zero(out, 4);
    if (set < 0 || set > 2 || !Finite({EI, z}) || EI == 0.0)
        return kCalcFailed;
    if (OnProtrusion(*this, z)) {
        ProtrusionValues(*this, EI, z, head, false, out);
        return 0;
    }
    const double h0 = m_pRec->m_dProtrusion;
    const double M = -head[2];
    const double H = -head[3];
    double P, Q, R, S;
    ProtrusionLoad(h0, &P, &Q, &R, &S);
    const double S0 = H + P;
    const double M0 = M + H * h0 + Q;
    const double b = m_dLayerBeta[set][0];
    if (!(b > 0.0))
        return kCalcFailed;
    const double e = std::exp(-b * z);
    const double c = std::cos(b * z);
    const double s = std::sin(b * z);
    out[0] = e / (2.0 * EI * b * b * b) * ((S0 + b * M0) * c - b * M0 * s);
    out[1] = 0.0;
    out[2] = -(e / b) * (b * M0 * c + (S0 + b * M0) * s);
    out[3] = -e * (S0 * c - (S0 + 2.0 * b * M0) * s);
    return 0;
}

int CKuiCalcBase::PileBodyTransfer(int set, double EI, double z, const double ground[5], const double head[5],
                                   double out[4]) {
    Zero(out, 4);
    if (set < 0 || set > 2 || !LayersValid(m_pRec) || !Finite({EI, z}) || EI == 0.0)
        return kCalcFailed;
    if (OnProtrusion(*this, z)) {
        ProtrusionValues(*this, EI, z, head, true, out);
        return 0;
    }
    const int o = LayerAt(*this, z);
    const double length = z - m_dLayerDepth[o];
    const double beta = m_dLayerBeta[set][o];
    double T[5][5];
    // An overflowing segment (a depth far below the pile) leaves the values at zero.
    if (TransferMatrix(beta * length, beta, EI, length, T) != 0)
        return 0;
    if (o > 0) {
        double cumulative[5][5];
        for (int i = 0; i < 5; ++i)
            for (int k = 0; k < 5; ++k)
                cumulative[i][k] = m_dTransfer[set][o - 1][i][k];
        MultiplyMatrix5(T, cumulative);
        for (int i = 0; i < 5; ++i)
            for (int k = 0; k < 5; ++k)
                T[i][k] = cumulative[i][k];
    }
    for (int i = 0; i < 4; ++i)
        out[i] = RowTimesState(T[i], ground);
    return 0;
}

// The moment entry (out[2]) of PileBodyTransfer alone, to the bit: the same layer, the same
// row of the segment's matrix times the same cumulative matrix, summed in the same order with the
// same rule for cancelling terms. The search for the largest moment needs nothing else, and the
// other three rows are most of the work.
double CKuiCalcBase::PileBodyMomentTransfer(int set, double EI, double z, const double ground[5],
                                            const double head[5]) {
    return MomentTransfer(set, EI, z, ground, head, nullptr);
}

// PileBodyMomentTransfer, the row taken from (and kept in) `kept` when given.
double CKuiCalcBase::MomentTransfer(int set, double EI, double z, const double ground[5],
                                    const double head[5], ScanRows* kept) {
    if (set < 0 || set > 2 || !LayersValid(m_pRec) || !Finite({EI, z}) || EI == 0.0)
        return 0.0;
    if (OnProtrusion(*this, z)) {
        double out[4];
        // Its only refusals are the arguments checked above: it cannot fail here.
        (void)PileBodyTransfer(set, EI, z, ground, head, out);
        return out[2];
    }
    double own[5];
    const double* row =
        kept ? VisitedRow(*kept, set, EI, z) : (MomentRowAt(set, EI, z, own) == 0 ? own : nullptr);
    return row ? RowTimesState(row, ground) : 0.0;
}

// Row 2 of the product of the segment's matrix at depth z (below the ground) and the cumulative
// matrix above it: 0, or 1 when the segment overflows (m_nStatus = 1).
int CKuiCalcBase::MomentRowAt(int set, double EI, double z, double P[5]) {
    const int o = LayerAt(*this, z);
    const double length = z - m_dLayerDepth[o];
    const double beta = m_dLayerBeta[set][o];
    double T[5];
    if (TransferRow(2, beta * length, beta, EI, length, T) != 0)
        return 1;
    if (o > 0) {
        const double(&C)[5][5] = m_dTransfer[set][o - 1];
        for (int k = 0; k < 5; ++k) {
            double s = 0.0;
            for (int m = 0; m < 5; ++m)
                s += T[m] * C[m][k];
            P[k] = s;
        }
    } else {
        for (int k = 0; k < 5; ++k)
            P[k] = T[k];
    }
    return 0;
}

// One row of a transfer matrix times a state vector: every value of the pile body comes so.
double CKuiCalcBase::RowTimesState(const double P[5], const double ground[5]) {
    double sum = 0.0;
    for (int k = 0; k < 5; ++k) {
        sum += P[k] * ground[k];
        // Terms of large matrix entries that cancel leave rounding noise: call it zero. (A
        // select, not a branch: which way it goes follows the data.)
        sum = std::fabs(sum) < 1e-10 * std::fabs(P[k]) ? 0.0 : sum;
    }
    return sum;
}

void CKuiCalcBase::SnapshotLayerState(int set, std::vector<double>& out) const {
    const int n = m_pRec->m_nLayers;
    out.clear();
    out.insert(out.end(), m_dLayerDepth, m_dLayerDepth + n + 1);
    out.insert(out.end(), m_dLayerBeta[set], m_dLayerBeta[set] + n);
    for (int i = 0; i + 1 < n; ++i)
        out.insert(out.end(), &m_dTransfer[set][i][0][0], &m_dTransfer[set][i][0][0] + 25);
}

bool CKuiCalcBase::ScanRowsValid(const ScanRows& kept, int set, double EI, int points) const {
    if (kept.set != set || kept.layers != m_pRec->m_nLayers || std::memcmp(&kept.EI, &EI, sizeof EI) != 0 ||
        static_cast<int>(kept.overflow.size()) < points)
        return false;
    // Compared in place, without copying the state.
    const int n = m_pRec->m_nLayers;
    const double* state = kept.state.data();
    if (std::memcmp(state, m_dLayerDepth, sizeof(double) * (n + 1)) != 0)
        return false;
    state += n + 1;
    if (std::memcmp(state, m_dLayerBeta[set], sizeof(double) * n) != 0)
        return false;
    state += n;
    for (int i = 0; i + 1 < n; ++i, state += 25)
        if (std::memcmp(state, &m_dTransfer[set][i][0][0], sizeof(double) * 25) != 0)
            return false;
    return true;
}

void CKuiCalcBase::BuildScanRows(ScanRows& kept, int set, double EI, const std::vector<double>& depths) {
    const int points = static_cast<int>(depths.size());
    kept.set = set;
    kept.EI = EI;
    kept.layers = m_pRec->m_nLayers;
    kept.points = points;
    SnapshotLayerState(set, kept.state);
    kept.rows.assign(5 * static_cast<std::size_t>(points), 0.0);
    kept.overflow.assign(static_cast<std::size_t>(points), 0);
    for (int p = 0; p < points; ++p) {
        double row[5] = {};
        if (QuietMomentRowAt(set, EI, depths[static_cast<std::size_t>(p)], row))
            kept.overflow[static_cast<std::size_t>(p)] = 1;
        for (int k = 0; k < 5; ++k)
            kept.rows[static_cast<std::size_t>(k) * points + p] = row[k];
    }
    kept.visited.assign(kVisitedSlots, ScanRows::VisitedRow{});
    kept.visitedCount = 0;
}

// MomentRowAt for keeping: m_nStatus is left as it was; true when the segment overflowed.
bool CKuiCalcBase::QuietMomentRowAt(int set, double EI, double z, double row[5]) {
    const int before = m_nStatus;
    const bool overflow = MomentRowAt(set, EI, z, row) != 0;
    m_nStatus = before;
    return overflow;
}

// The moment row of depth z (below the ground) under the kept layer state, made on the first visit
// and kept; nullptr, with m_nStatus 1, when its segment overflows.
const double* CKuiCalcBase::VisitedRow(ScanRows& kept, int set, double EI, double z) {
    if (kept.visitedCount >= kVisitedSlots * 3 / 4) {
        // Crowded: start again rather than probe a long way.
        kept.visited.assign(kVisitedSlots, ScanRows::VisitedRow{});
        kept.visitedCount = 0;
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &z, sizeof bits);
    std::size_t i = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15u) >> 56) % kVisitedSlots;
    while (kept.visited[i].used && kept.visited[i].z != bits)
        i = (i + 1) % kVisitedSlots;
    ScanRows::VisitedRow& entry = kept.visited[i];
    if (!entry.used) {
        entry.overflow = QuietMomentRowAt(set, EI, z, entry.row);
        entry.z = bits;
        entry.used = true;
        ++kept.visitedCount;
    }
    if (entry.overflow) {
        m_nStatus = 1;
        return nullptr;
    }
    return entry.row;
}

// The moments (RowTimesState) of the first `points` kept depths, to the bit: each depth's sum takes its terms
// in the same order under the same cancelling rule, but the depths go side by side, which the processor can
// overlap where one sum after another could not be.
void CKuiCalcBase::ScanMoments(const ScanRows& kept, int points, const double ground[5],
                               double* __restrict out) {
    const std::size_t stride = static_cast<std::size_t>(kept.points);
    for (int p = 0; p < points; ++p)
        out[p] = 0.0;
    for (int k = 0; k < 5; ++k) {
        const double* __restrict P = &kept.rows[static_cast<std::size_t>(k) * stride];
        const double g = ground[k];
        for (int p = 0; p < points; ++p) {
            const double sum = out[p] + P[p] * g;
            out[p] = std::fabs(sum) < 1e-10 * std::fabs(P[p]) ? 0.0 : sum;
        }
    }
    for (int p = 0; p < points; ++p)
        if (kept.overflow[static_cast<std::size_t>(p)]) {
            m_nStatus = 1;
            out[p] = 0.0;
        }
}

int CKuiCalcBase::AnalysePileBody(double EI, double H, double M, int set, const double headDisp[2], double z,
                                  double out[4]) {
    Zero(out, 4);
    if (set < 0 || set > 2 || !LayersValid(m_pRec) || !Finite({EI, H, M, z, headDisp[0], headDisp[1]}) ||
        EI == 0.0)
        return kCalcFailed;
    double head[5], ground[5];
    m_dGroundMoment = PileStates(*this, EI, H, M, set, headDisp, head, ground);
    if (!StatesFinite(head, ground))
        return kCalcFailed;
    if (UsesClosedForm(*this))
        return PileBodyClosedForm(set, EI, z, head, out);
    return PileBodyTransfer(set, EI, z, ground, head, out);
}

int CKuiCalcBase::MaxPileBodyMoment(int set, double EI, double H, double M, const double headDisp[2],
                                    double* Mmax, double* depth) {
    *Mmax = *depth = 0.0;
    if (set < 0 || set > 2 || !LayersValid(m_pRec))
        return kCalcFailed;
    if (UsesClosedForm(*this))
        return MaxMomentLongPile(set, EI, H, M, headDisp, Mmax, depth);
    return MaxMomentGeneral(set, EI, H, M, headDisp, Mmax, depth);
}

int CKuiCalcBase::MaxMomentLongPile(int set, double EI, double H, double M, const double headDisp[2],
                                    double* Mmax, double* depth) {
    *Mmax = *depth = 0.0;
    if (set < 0 || set > 2 || !LayersValid(m_pRec) || !Finite({EI, H, M, headDisp[0], headDisp[1]}) ||
        EI == 0.0)
        return kCalcFailed;
    const double h0 = m_pRec->m_dProtrusion;
    const double b = m_dLayerBeta[set][0];
    if (!(b > 0.0) || !std::isfinite(b))
        return kCalcFailed;
    double P, Q, R, S;
    ProtrusionLoad(h0, &P, &Q, &R, &S);
    const double S0 = H + P;
    if (std::fabs(S0) < 0.0001) {
        *Mmax = -M;
        return 0;
    }
    const double hd = (H * h0 + M + Q) / S0;
    const double a = 2.0 * b * hd + 1.0;
    const double lm = std::atan(1.0 / a) / b;
    if (lm >= 0.0) {
        *Mmax = -(S0 / (2.0 * b)) * std::sqrt(a * a + 1.0) * std::exp(-b * lm);
        *depth = lm;
        return std::isfinite(*Mmax) ? 0 : kCalcFailed;
    }
    // The moment of the head side dominates: search the distribution.
    double head[5], ground[5];
    PileStates(*this, EI, H, M, set, headDisp, head, ground);
    if (!StatesFinite(head, ground))
        return kCalcFailed;
    return PileBodyDistribution(1, set, EI, ground, head, Mmax, depth);
}

int CKuiCalcBase::MaxMomentGeneral(int set, double EI, double H, double M, const double headDisp[2],
                                   double* Mmax, double* depth) {
    *Mmax = *depth = 0.0;
    if (set < 0 || set > 2 || !LayersValid(m_pRec) || !Finite({EI, H, M, headDisp[0], headDisp[1]}) ||
        EI == 0.0)
        return kCalcFailed;
    double head[5], ground[5];
    const double M0 = PileStates(*this, EI, H, M, set, headDisp, head, ground);
    m_dGroundMoment = M0;
    if (!StatesFinite(head, ground))
        return kCalcFailed;
    const int status = PileBodyDistribution(0, set, EI, ground, head, Mmax, depth);
    if (status != 0)
        return status;
    // The scan starts 0.1 m below the ground; with a protrusion the ground moment may be the
    // largest. It is returned as the body value there, -M0, in the sign of every other result.
    if (m_pRec->m_dProtrusion > 0.0 && std::fabs(M0) > std::fabs(*Mmax)) {
        *Mmax = -M0;
        *depth = 0.0;
    }
    return 0;
}

int CKuiCalcBase::PileBodyDistribution(int closedForm, int set, double EI, const double ground[5],
                                       const double head[5], double* Mmax, double* depth) {
    *Mmax = *depth = 0.0;
    if (set < 0 || set > 2 || !LayersValid(m_pRec) || !StatesFinite(ground, head) || !std::isfinite(EI) ||
        EI == 0.0)
        return kCalcFailed;

    double sum = 0.0;
    for (int i = 0; i < m_pRec->m_nLayers; ++i)
        sum += m_pRec->m_aLayers[i].dThickness;
    const double Lz = MinDouble(sum, m_pRec->m_dLength);

    // The fixed depths: 0 and 0.01 for the sign, then every 0.5 m from 0.1 (accumulated, as the
    // scan steps). Below the ground they depend on the layer state alone, so their moment rows
    // are kept and shared by every pile and case of that state.
    std::vector<double>& depths = m_scanDepths;
    if (depths.empty() || std::memcmp(&m_scanDepthsLz, &Lz, sizeof Lz) != 0) {
        depths.assign({0.0, 0.01});
        if (std::isfinite(Lz))
            for (double z = 0.1; z <= Lz && static_cast<int>(depths.size()) - 2 < kMaxScanPoints; z += 0.5)
                depths.push_back(z);
        m_scanDepthsLz = Lz;
    }
    const bool rows = closedForm == 0 && depths.size() <= kMaxKeptScanPoints;
    ScanRows* kept = nullptr;
    if (rows) {
        for (ScanRows& k : m_scan)
            if (ScanRowsValid(k, set, EI, static_cast<int>(depths.size()))) {
                kept = &k;
                break;
            }
        if (!kept) {
            ScanRows& slot = m_scan[m_nextScan];
            m_nextScan = (m_nextScan + 1) % kScanStates;
            BuildScanRows(slot, set, EI, depths);
            kept = &slot;
        }
    }
    auto moment = [&](double z) {
        if (closedForm == 0)
            return MomentTransfer(set, EI, z, ground, head, kept);
        double v[4];
        // The closed form is taken for a long one-layer pile only (β > 0), and the set, EI and
        // states were checked on entry: a refusal here would leave the zero moment the scan skips.
        (void)PileBodyClosedForm(set, EI, z, head, v);
        return v[2];
    };
    if (kept) {
        m_scanMoments.resize(depths.size());
        ScanMoments(*kept, static_cast<int>(depths.size()), ground, m_scanMoments.data());
    }
    auto fixed = [&](int p) {
        return kept ? m_scanMoments[static_cast<std::size_t>(p)]
                    : moment(depths[static_cast<std::size_t>(p)]);
    };

    double d = 1.0;
    if (fixed(1) > fixed(0))
        d = -1.0;
    if (!std::isfinite(Lz))
        return kCalcFailed;

    // Coarse scan every 0.5 m for the largest moment of the sign opposite to d (zero counts).
    double best = -999.0;
    double zbest = 0.0;
    for (int p = 2; p < static_cast<int>(depths.size()); ++p) {
        const double z = depths[static_cast<std::size_t>(p)];
        const double m = fixed(p);
        const bool differs = d > 0.0 ? !(m > 0.0) : !(m < 0.0);
        if (differs && std::fabs(m) > best) {
            best = std::fabs(m);
            zbest = z;
        }
    }

    // Golden-section refinement around the best point.
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = MaxDouble(zbest - 0.5, 0.1);
    double b = MinDouble(zbest + 0.5, Lz);
    double u = g * a + (1.0 - g) * b;
    double w = (1.0 - g) * a + g * b;
    double mu = moment(u);
    double mw = moment(w);
    int pass = 0;
    do {
        if (d * mw >= d * mu) {
            b = w;
            w = u;
            mw = mu;
            u = g * a + (1.0 - g) * b;
            mu = moment(u);
        } else {
            a = u;
            u = w;
            mu = mw;
            w = (1.0 - g) * a + g * b;
            mw = moment(w);
        }
    } while (std::fabs(u - w) > 0.001 && ++pass < kMaxGoldenPasses);

    if (mu >= mw) {
        *Mmax = mw;
        *depth = w;
    } else {
        *Mmax = mu;
        *depth = u;
    }
    m_dGroundMoment = 0.0;
    return 0;
}

} // namespace zeko
