// The governing pile values of each case of a case set after an analysis: the largest and
// smallest axial force and the largest head and body moments over the rows of a single-length
// design, and, for a different-length design, the piles whose reactions come closest to (or
// beyond) the allowable push-in and pull-out forces of their pile groups.
#include "engine/group_analysis.hpp"

#include <cmath>

namespace zeko {

namespace {

constexpr int kMaxRows = 30;
constexpr int kMaxPositions = 900;

// Number of slots of case-set type `type`, or -1 for a type or a count the tables cannot hold.
int SlotCount(const CDesignRecord* r, int type) {
    int n = -1;
    switch (type) {
    case 0:
    case 4:
        n = r->m_nCalcCases;
        break;
    case 1:
    case 2:
    case 3:
        n = r->m_nCases;
        break;
    default:
        return -1;
    }
    return n >= 0 && n <= kMaxComputedCases ? n : -1;
}

// The computed case of slot s, or -1 when the case list names no computed case.
int CaseOfSlot(const CDesignRecord* r, int type, int s) {
    int c = s;
    if (type == 1)
        c = r->m_aSectionCaseMap[s];
    else if (type == 2 || type == 3)
        c = r->m_aHeadCaseMap[s];
    if (c < 0 || c >= r->m_nCalcCases || c >= kMaxComputedCases)
        return -1;
    const int direction = r->m_aCheckCases[c].m_nDirection;
    return direction == 1 || direction == 2 ? c : -1;
}

// A reaction against its allowable as an ordered key, formed without dividing by an allowable
// that is not a positive number: any non-zero reaction exceeds such an allowable and outranks
// every ordinary ratio (the largest such reaction first), so a zero allowable never hides the
// force that breaks it and never yields an infinite or undefined ratio.
struct Ratio {
    int beyond;   // 1: a non-zero reaction against no positive allowable
    double value; // |reaction|/allowable, or |reaction| when beyond
};

Ratio RatioOf(double reaction, double allow) {
    const double a = std::fabs(reaction);
    if (allow > 0.0) {
        const double q = a / allow;
        if (std::isfinite(q))
            return {0, q};
    }
    if (a > 0.0)
        return {1, a};
    return {0, 0.0};
}

bool Exceeds(const Ratio& next, const Ratio& kept) {
    if (next.beyond != kept.beyond)
        return next.beyond > kept.beyond;
    return next.value > kept.value;
}

struct Allowables {
    double push; // Ra
    double pull; // Pa
};

// Allowables of pile group g for computed case cc in direction d (0, 1).
Allowables AllowablesOf(const CDesignRecord* r, const CheckCase& cc, int g, int d) {
    const bool caisson = r->m_nGroupEffect == 1 && r->m_nPushInMode == 1;
    Allowables a{};
    if (cc.m_nAllowCase == 1) {
        a.push = r->m_aAllowPushNormal[g];
        if (cc.m_nKind == 8 && r->m_nSijiDone != 0 && r->m_nNegFriction != 1 &&
            r->m_aAllowPushNsf[g] < a.push)
            a.push = r->m_aAllowPushNsf[g];
        if (caisson && r->m_aCaissonPush[d][0] < a.push)
            a.push = r->m_aCaissonPush[d][0];
        a.pull = r->m_aAllowPullNormal[g];
    } else if (cc.m_nKind == 2 && cc.m_nLiquefaction == 1) {
        a.push = r->m_aAllowPushLiq[g];
        if (caisson && r->m_aCaissonPush[d][2] < a.push)
            a.push = r->m_aCaissonPush[d][2];
        a.pull = r->m_aAllowPullLiq[g];
    } else {
        a.push = r->m_aAllowPushQuake[g];
        if (caisson && r->m_aCaissonPush[d][1] < a.push)
            a.push = r->m_aCaissonPush[d][1];
        a.pull = r->m_aAllowPullQuake[g];
    }
    return a;
}

// The governing axial reaction of a pile: push-in when it pushes, else its pull; with both
// head conditions the worse of the two.
double GoverningReaction(int fix, double V0, double V4, double P, double Q) {
    if (fix != 3)
        return P > 0.0 ? P : Q;
    if (V0 < 0.0 && V4 < 0.0)
        return V0 < V4 ? V0 : V4;
    const double a = V0 > 0.0 ? V0 : 0.0;
    const double b = V4 > 0.0 ? V4 : 0.0;
    return a > b ? a : b;
}

} // namespace

void CKuiCalc::FindExtremeReactions(int type, const PileResultCell* table) {
    const CDesignRecord* r = m_pRec;
    const int slots = SlotCount(r, type);
    if (table == nullptr || slots < 0)
        return;
    const int fix = r->m_nHeadFix;
    for (int s = 0; s < slots; ++s) {
        m_dMaxPN[s] = -1e8;
        m_dMinPN[s] = 1e8;
        m_dMaxHeadM[s] = 0.0;
        m_dMaxBodyM[s] = 0.0;
        if (type == 2)
            m_dMaxPH[s] = 0.0;
        m_nMaxPNRow[s] = m_nMinPNRow[s] = m_nMaxHeadMRow[s] = m_nMaxBodyMRow[s] = m_nMaxPHRow[s] = 0;
        const int c = CaseOfSlot(r, type, s);
        if (c < 0)
            continue;
        const int d = r->m_aCheckCases[c].m_nDirection - 1;
        const int n = d == 0 ? r->m_nRowsAxis : r->m_nRowsPerp;
        if (n < 0 || n > kMaxRows)
            continue;
        const PileResultCell* cells = table + static_cast<std::ptrdiff_t>(s) * kMaxRows;
        for (int i = 0; i < n; ++i) {
            const PileRow& row = d == 0 ? r->m_aRowsAxis[i] : r->m_aRowsPerp[i];
            if (row.nPiles < 1)
                continue;
            const short rowIndex = static_cast<short>(i);
            const bool flagged = m_nRowCalc[d][i] == 1;
            const PileResultCell& v = cells[i];
            const double A = fix == 2 && type != 2 ? v.d[4] : v.d[0];
            if (A > m_dMaxPN[s]) {
                m_dMaxPN[s] = A;
                m_nMaxPNRow[s] = rowIndex;
            }
            if (A < m_dMinPN[s]) {
                m_dMinPN[s] = A;
                m_nMinPNRow[s] = rowIndex;
            }
            if (fix == 2 && type == 4) {
                if (flagged && TakeLarger(v.d[6], &m_dMaxBodyM[s]))
                    m_nMaxBodyMRow[s] = rowIndex;
            } else if (fix == 2 && (type == 0 || type == 1 || type == 3)) {
                if ((flagged || type == 1) && TakeLarger(v.d[6], &m_dMaxBodyM[s]))
                    m_nMaxBodyMRow[s] = rowIndex;
                if (type == 3) {
                    m_dMaxPH[s] = v.d[5];
                    m_nMaxPHRow[s] = rowIndex;
                    m_dMaxBodyM[s] = 0.0;
                    m_nMaxBodyMRow[s] = rowIndex;
                }
            } else {
                if (TakeLarger(v.d[2], &m_dMaxHeadM[s]))
                    m_nMaxHeadMRow[s] = rowIndex;
                if (type == 2 && TakeLarger(v.d[1], &m_dMaxPH[s]))
                    m_nMaxPHRow[s] = rowIndex;
                if (!flagged && type != 1 && type != 2)
                    continue;
                if (TakeLarger(v.d[3], &m_dMaxBodyM[s]))
                    m_nMaxBodyMRow[s] = rowIndex;
                if (type != 4 && TakeLarger(v.d[6], &m_dMaxBodyM[s]))
                    m_nMaxBodyMRow[s] = rowIndex;
            }
        }
    }
}

void CKuiCalc::CheckReactions(int type) {
    const CDesignRecord* r = m_pRec;
    const int slots = SlotCount(r, type);
    if (slots < 0)
        return;
    const int fix = r->m_nHeadFix;
    for (int s = 0; s < slots; ++s) {
        // A slot without a checked pile reads zeros, not the values of an earlier call.
        m_dMaxPN[s] = m_dMinPN[s] = m_dGovPN[s] = 0.0;
        m_dPushAllow[s] = m_dPullAllow[s] = m_dGovAllow[s] = 0.0;
        m_dMaxHeadM[s] = m_dMaxBodyM[s] = m_dMaxPH[s] = 0.0;
        const int c = CaseOfSlot(r, type, s);
        if (c < 0)
            continue;
        const CheckCase& cc = r->m_aCheckCases[c];
        const int direction = cc.m_nDirection;
        short rows[kMaxPositions];
        short cols[kMaxPositions];
        short count = 0;
        if (ListPilePositions(static_cast<short>(c), static_cast<short>(direction), rows, cols, &count) != 0)
            continue;
        const bool firstIsGroup =
            (r->m_nSlopeDir == 0 && direction == 1) || (r->m_nSlopeDir == 1 && direction == 2);
        Ratio push{0, -1000.0};
        Ratio pull{0, -1000.0};
        Ratio gov{0, -1000.0};
        double headM = 0.0;
        double bodyM = 0.0;
        for (int n = 0; n < count; ++n) {
            const int g = firstIsGroup ? rows[n] : cols[n];
            const int p = firstIsGroup ? cols[n] : rows[n];
            const PileResultCell& v = r->m_aResultGrid[c][g][p];
            const double axial = fix == 2 ? v.d[4] : v.d[0];
            const double P = axial > 0.0 ? axial : 0.0;
            const double Q = axial <= 0.0 ? axial : 0.0;
            const double R = GoverningReaction(fix, v.d[0], v.d[4], P, Q);
            const Allowables a = AllowablesOf(r, cc, g, direction - 1);

            const Ratio rp = RatioOf(P, a.push);
            if (Exceeds(rp, push)) {
                push = rp;
                m_dMaxPN[s] = P;
                m_dPushAllow[s] = a.push;
            }
            const Ratio rq = RatioOf(Q, a.pull);
            if (Exceeds(rq, pull)) {
                pull = rq;
                m_dMinPN[s] = Q;
                m_dPullAllow[s] = a.pull;
            }
            const double allowR = R >= 0.0 ? a.push : a.pull;
            const Ratio rr = RatioOf(R, allowR);
            if (Exceeds(rr, gov)) {
                gov = rr;
                m_dGovPN[s] = R;
                m_dGovAllow[s] = allowR;
            }

            if (fix == 1) {
                TakeLarger(v.d[2], &headM);
                const double body = type != 4 && std::fabs(v.d[6]) > std::fabs(v.d[3]) ? v.d[6] : v.d[3];
                TakeLarger(body, &bodyM);
            } else {
                TakeLarger(v.d[6], &bodyM);
            }
            if (type == 2 && v.d[1] > m_dMaxPH[s])
                m_dMaxPH[s] = v.d[1];
            if (type == 3 && v.d[5] > m_dMaxPH[s])
                m_dMaxPH[s] = v.d[5];
        }
        m_dMaxHeadM[s] = headM;
        m_dMaxBodyM[s] = bodyM;
    }
}

} // namespace zeko
