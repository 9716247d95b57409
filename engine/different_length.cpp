// The analysis of a different-length design, where every pile row in the slope direction is a
// pile group with its own pile and springs: the footing stiffness summed over all groups, then
// every existing pile position evaluated into the record's ResultGrid, with one representative
// pile per group row (the largest shear at the evaluation depth) in the ReactionTable.
#include "engine/group_analysis.hpp"

#include <cmath>

namespace zeko {

namespace {

constexpr double kNoHeadDisp[2] = {0.0, 0.0};

struct Layout {
    int groups;    // group rows G
    int positions; // positions P per group row
};

Layout LayoutOf(const CDesignRecord* r) {
    if (r->m_nSlopeDir != 0)
        return {r->m_nRowsPerp, r->m_nRowsAxis};
    return {r->m_nRowsAxis, r->m_nRowsPerp};
}

// Group g made current for the case: its pile constants, its springs of the case's kH set and
// direction, and its positions as one-pile rows.
bool MakeCurrent(CKuiCalc& e, int g, const CaseSetup& cs) {
    return e.SelectPileGroup(g, cs.d) == 0 && e.SetupLayerArrays(g, cs.d, cs.k) == 0;
}

// Footing displacements (m, m, rad) with rigid or hinged heads, the stiffness summed over every
// group row; the front face and its passive limit as in the single-length analysis.
int SolveGroups(CKuiCalc& e, const CaseSetup& cs, bool hinged, double* Pd, double* Hp, double* Mp,
                double out[3]) {
    const Layout lay = LayoutOf(e.m_pRec);
    double H = cs.H;
    double M = cs.M;
    const double V = cs.V;
    *Pd = *Hp = *Mp = 0.0;
    for (int pass = 0;; ++pass) {
        double A[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        for (int g = 0; g < lay.groups; ++g) {
            if (!MakeCurrent(e, g, cs))
                return kCalcFailed;
            const int k = cs.k;
            double coef[6];
            const int status = hinged ? e.AssembleGroupStiffness(lay.positions, e.m_dKHinge[k], 0.0, 0.0, 0.0,
                                                                 0.0, 0.0, 0.0, coef)
                                      : e.AssembleGroupStiffness(lay.positions, e.m_dK1[k], e.m_dK2[k],
                                                                 e.m_dK3[k], e.m_dK4[k], 0.0, 0.0, 0.0, coef);
            if (status != 0)
                return kCalcFailed;
            for (int j = 0; j < 6; ++j)
                A[j] += coef[j];
        }
        if (pass == 0) {
            A[0] += cs.T1;
            A[2] += cs.T2;
            A[5] += cs.T3;
        }
        const double Axx = A[0], Axy = A[1], Axa = A[2], Ayy = A[3], Aya = A[4], Aaa = A[5];
        const double det =
            Axx * Ayy * Aaa + 2.0 * Axy * Axa * Aya - Axx * Aya * Aya - Aaa * Axy * Axy - Ayy * Axa * Axa;
        double dx = 0.0, dy = 0.0, da = 0.0;
        if (det != 0.0) {
            dx = (Aaa * Ayy * H + Aya * Axy * M + Axa * Aya * V - Ayy * Axa * M - Aya * Aya * H -
                  Aaa * Axy * V) /
                 det;
            dy = (Aaa * Axx * V + Axa * Aya * H + Axy * Axa * M - Axa * Axa * V - Axx * Aya * M -
                  Aaa * Axy * H) /
                 det;
            da = (Axx * Ayy * M + Axy * Axa * V + Axy * Aya * H - Axa * Ayy * H - Axy * Axy * M -
                  Aya * Axx * V) /
                 det;
        }
        if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(da))
            return kCalcFailed;
        out[0] = dx;
        out[1] = dy;
        out[2] = da;
        if (pass != 0 || !cs.front || e.FrontPassiveLimit(cs.d, cs.b, dx, Pd, Hp, Mp) != 1)
            return 0;
        H = cs.H - *Hp;
        M = cs.M - *Mp;
    }
}

// Head displacement of position i of the current group across (δx') and along (δy') its pile.
void PositionDisplacement(const CKuiCalc& e, int i, const double u[3], double* across, double* along) {
    const double c = std::cos(e.m_dRowAngle[i]);
    const double s = std::sin(e.m_dRowAngle[i]);
    const double v = u[2] * e.m_dRowX[i] + u[1];
    *across = c * u[0] - s * v;
    *along = c * v + s * u[0];
}

int Fail(CKuiCalc& e, int c) {
    return RefuseCalc(
        e, "計算ケース%dの杭の断面力が計算できません。\n杭グループの諸元とバネ定数を確認してください。",
        c + 1);
}

// Walks every pile of every group row for the footing displacement u (m, m, rad). `evaluate`
// (memo, group, position, across, along, results) writes the pile's results and gives its body
// results, false when they cannot be computed; `represent` (group, position, results) is told of
// each pile whose shear at the evaluation depth is the largest so far in its group, so the last
// call of a group names its representative (the first of equal shears). Positions without a pile
// (deleted, or the gaps of a staggered pattern) keep their zero cells and are not candidates.
template <class Evaluate, class Represent>
bool ForEachPile(CKuiCalc& e, const CaseSetup& cs, const double u[3], Evaluate evaluate,
                 Represent represent) {
    const Layout lay = LayoutOf(e.m_pRec);
    BodyMemo memo;
    for (int g = 0; g < lay.groups; ++g) {
        if (!MakeCurrent(e, g, cs))
            return false;
        memo.Clear();
        bool chosen = false;
        double best = 0.0;
        for (int i = 0; i < lay.positions; ++i) {
            if (e.m_dRowPiles[i] == 0.0)
                continue;
            double across, along;
            PositionDisplacement(e, i, u, &across, &along);
            BodyResults res;
            if (!evaluate(memo, g, i, across, along, &res))
                return false;
            const double shear = std::fabs(res.body[3]);
            if (!chosen || shear > best) {
                chosen = true;
                best = shear;
                represent(g, i, res);
            }
        }
    }
    return true;
}

int RigidHeads(CKuiCalc& e, const CaseSetup& cs) {
    CDesignRecord* r = e.m_pRec;
    const int c = cs.c;
    const int k = cs.k;
    const int fix = r->m_nHeadFix;
    double u[3];
    if (SolveGroups(e, cs, false, &e.m_dPd[c], &e.m_dHp[c], &e.m_dMp[c], u) != 0)
        return Fail(e, c);
    for (int j = 0; j < 3; ++j)
        e.m_dDisp[j][c] = 1000.0 * u[j];
    e.m_dMaxPileDisp[c] = 0.0;
    e.m_dGroundDisp[c] = 0.0;

    const auto evaluate = [&](BodyMemo& memo, int g, int i, double across, double along, BodyResults* res) {
        const double EI = e.m_dEI;
        const double PN = along * r->m_dKv;
        const double PH = e.m_dK1[k] * across - e.m_dK2[k] * u[2];
        const double M = -e.m_dK3[k] * across + e.m_dK4[k] * u[2];
        e.m_dRowPN[i] = PN;
        e.m_dRowPH[i] = PH;
        e.m_dRowM[i] = M;
        e.m_dPileDisp[0][c][g][i] = 1000.0 * across;
        e.m_dPileDisp[1][c][g][i] = 1000.0 * along;
        e.m_dPileDisp[2][c][g][i] = 1000.0 * u[2];
        TakeLarger(1000.0 * across, &e.m_dMaxPileDisp[c]);

        PileResultCell& cell = r->m_aResultGrid[c][g][i];
        cell.d[0] = PN;
        cell.d[1] = PH;
        cell.d[2] = M;
        const int status = memo.Get(e, PH, M, res, [&](BodyResults* o) {
            if (e.AnalysePileBody(EI, PH, M, k, kNoHeadDisp, cs.z, o->body) != 0 ||
                e.MaxPileBodyMoment(k, EI, PH, M, kNoHeadDisp, &o->mmax, &o->depth) != 0)
                return 1;
            if (fix == 1 && e.MaxPileBodyMoment(k, EI, PH, 0.0, kNoHeadDisp, &o->mmax0, &o->depth0) != 0)
                return 1;
            return 0;
        });
        if (status != 0)
            return false;
        e.m_dPileGroundDisp[c][g][i] = 1000.0 * res->body[0];
        TakeLarger(1000.0 * res->body[0], &e.m_dGroundDisp[c]);
        cell.d[3] = res->mmax;
        e.m_dPileMmaxDepth[c][g][i] = res->depth;
        if (fix == 1) {
            cell.d[6] = res->mmax0;
            e.m_dPileMmax0Depth[c][g][i] = res->depth0;
        }
        return true;
    };
    const auto represent = [&](int g, int i, const BodyResults& res) {
        const PileResultCell& cell = r->m_aResultGrid[c][g][i];
        PileResultCell& rep = r->m_aReactionTable[c][g];
        e.m_dRowMmaxDepth[c][g] = res.depth;
        for (int j = 0; j < 4; ++j)
            rep.d[j] = cell.d[j];
        if (fix == 1) {
            e.m_dRowMmax0Depth[c][g] = res.depth0;
            rep.d[6] = cell.d[6];
        }
    };
    return ForEachPile(e, cs, u, evaluate, represent) ? 0 : Fail(e, c);
}

int HingedHeads(CKuiCalc& e, const CaseSetup& cs) {
    CDesignRecord* r = e.m_pRec;
    const int c = cs.c;
    const int k = cs.k;
    const int fix = r->m_nHeadFix;
    double u[3];
    if (SolveGroups(e, cs, true, &e.m_dPdH[c], &e.m_dHpH[c], &e.m_dMpH[c], u) != 0)
        return Fail(e, c);
    for (int j = 0; j < 3; ++j)
        e.m_dDispH[j][c] = 1000.0 * u[j];
    e.m_dMaxPileDispH[c] = 0.0;
    e.m_dGroundDispH[c] = 0.0;
    if (fix == 2) {
        e.m_dGroundDisp[c] = 0.0;
        e.m_dDisp[0][c] = 1000.0 * u[0];
    }

    const auto evaluate = [&](BodyMemo& memo, int g, int i, double across, double along, BodyResults* res) {
        const double EI = e.m_dEI;
        const double PN = along * r->m_dKv;
        const double PH = e.m_dKHinge[k] * across;
        e.m_dRowPN[i] = PN;
        e.m_dRowPH[i] = PH;
        e.m_dRowM[i] = 0.0;
        e.m_dPileDispH[0][c][g][i] = 1000.0 * across;
        e.m_dPileDispH[1][c][g][i] = 1000.0 * along;
        e.m_dPileDispH[2][c][g][i] = 1000.0 * u[2];
        TakeLarger(1000.0 * across, &e.m_dMaxPileDispH[c]);
        if (fix == 2) {
            e.m_dPileDisp[0][c][g][i] = 1000.0 * across;
            e.m_dMaxPileDisp[c] = e.m_dMaxPileDispH[c];
        }

        PileResultCell& cell = r->m_aResultGrid[c][g][i];
        cell.d[4] = PN;
        cell.d[5] = PH;
        if (fix == 2)
            cell.d[2] = 0.0;
        const int status = memo.Get(e, PH, 0.0, res, [&](BodyResults* o) {
            return e.AnalysePileBody(EI, PH, 0.0, k, kNoHeadDisp, cs.z, o->body) != 0 ||
                           e.MaxPileBodyMoment(k, EI, PH, 0.0, kNoHeadDisp, &o->mmax, &o->depth) != 0
                       ? 1
                       : 0;
        });
        if (status != 0)
            return false;
        e.m_dPileGroundDispH[c][g][i] = 1000.0 * res->body[0];
        TakeLarger(1000.0 * res->body[0], &e.m_dGroundDispH[c]);
        if (fix == 2) {
            e.m_dPileGroundDisp[c][g][i] = 1000.0 * res->body[0];
            TakeLarger(1000.0 * res->body[0], &e.m_dGroundDisp[c]);
        }
        cell.d[6] = res->mmax;
        e.m_dPileMmax0Depth[c][g][i] = res->depth;
        return true;
    };
    const auto represent = [&](int g, int i, const BodyResults& res) {
        const PileResultCell& cell = r->m_aResultGrid[c][g][i];
        PileResultCell& rep = r->m_aReactionTable[c][g];
        e.m_dRowMmax0Depth[c][g] = res.depth;
        rep.d[4] = cell.d[4];
        rep.d[5] = cell.d[5];
        rep.d[6] = cell.d[6];
        if (fix == 2)
            rep.d[2] = cell.d[2];
    };
    return ForEachPile(e, cs, u, evaluate, represent) ? 0 : Fail(e, c);
}

} // namespace

int AnalyseDifferentLengthCase(CKuiCalc& e, const CaseSetup& cs) {
    const int fix = e.m_pRec->m_nHeadFix;
    if (fix != 2 && RigidHeads(e, cs) != 0)
        return 1;
    if (fix != 1 && HingedHeads(e, cs) != 0)
        return 1;
    return 0;
}

} // namespace zeko
