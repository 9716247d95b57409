// The pile-group analysis of every computed case: the footing displacements under V, H and M
// with rigid and with hinged pile heads, the front face's resistance and its passive limit,
// the loads on the protruding piles, and the head forces and body moments of every row into
// the record's ReactionTable. Different-length designs continue per pile position in
// different_length.cpp.
#include "engine/group_analysis.hpp"

#include <cmath>
#include <cstring>

namespace zeko {

namespace {

constexpr int kMaxRows = 30;
constexpr double kNoHeadDisp[2] = {0.0, 0.0};

// Computed cases, rows and layers as the analysis indexes them; the cases may come from a
// design file or an automation call without passing through the driver.
int CheckComputedCases(CKuiCalc& e) {
    const CDesignRecord* r = e.m_pRec;
    const int m = r->m_nCalcCases;
    if (m < 0 || m > kMaxComputedCases)
        return RefuseCalc(e, "計算ケース数 (%d) が上限の%dケースを超えています。", m, kMaxComputedCases);
    for (int c = 0; c < m; ++c) {
        const CheckCase& cc = r->m_aCheckCases[c];
        const int direction = cc.m_nDirection;
        const int set = cc.m_nKhSet;
        const int buoyancy = cc.m_nBuoyancy;
        if (direction != 1 && direction != 2)
            return RefuseCalc(e, "計算ケース%dの載荷方向 (%d) が正しくありません。", c + 1, direction);
        if (set < 1 || set > 3)
            return RefuseCalc(e, "計算ケース%dのバネ定数の扱い (%d) が正しくありません。", c + 1, set);
        if (buoyancy != 0 && buoyancy != 1)
            return RefuseCalc(e, "計算ケース%dの浮力の扱い (%d) が正しくありません。", c + 1, buoyancy);
        if (!IsEnteredFinite(cc.m_dV) || !IsEnteredFinite(cc.m_dH) || !IsEnteredFinite(cc.m_dM))
            return RefuseCalc(e, "計算ケース%dの作用力が入力されていません。", c + 1);
    }
    if (r->m_nRowsAxis < 0 || r->m_nRowsAxis > kMaxRows || r->m_nRowsPerp < 0 || r->m_nRowsPerp > kMaxRows)
        return RefuseCalc(e, "杭の列数が正しくありません。");
    if (r->m_nGroupEffect != 0 && r->m_nGroupEffect != 1)
        return RefuseCalc(e, "群杭の影響の指定 (%d) が正しくありません。",
                          static_cast<int>(r->m_nGroupEffect));
    if (r->m_nLayers < 1 || r->m_nLayers > 30)
        return RefuseCalc(e, "地層数 (%d) が正しくありません。", static_cast<int>(r->m_nLayers));
    return 0;
}

// The rows whose pile bodies are evaluated: every raked row, and the first vertical row with
// piles standing for all vertical rows.
void FlagRows(CKuiCalc& e) {
    const CDesignRecord* r = e.m_pRec;
    std::memset(e.m_nRowCalc, 0, sizeof e.m_nRowCalc);
    if (r->m_nLengthMode != 0) {
        for (int d = 0; d < 2; ++d)
            for (int i = 0; i < kMaxRows; ++i)
                e.m_nRowCalc[d][i] = 1;
        return;
    }
    for (int d = 0; d < 2; ++d) {
        const int n = d == 0 ? r->m_nRowsAxis : r->m_nRowsPerp;
        for (int i = 0; i < n; ++i)
            e.m_nRowCalc[d][i] = r->m_nRaked != 0 && r->m_aRowAngles[i][d] != 0.0 ? 1 : 0;
        for (int i = 0; i < n; ++i) {
            const PileRow& row = d == 0 ? r->m_aRowsAxis[i] : r->m_aRowsPerp[i];
            if (e.m_nRowCalc[d][i] == 0 && row.nPiles > 0) {
                e.m_nRowCalc[d][i] = 1;
                break;
            }
        }
    }
}

// Depth of the ground displacement: below the liquefied top layers (DE = 0) when the case
// considers liquefaction, else the ground surface.
double EvaluationDepth(const CDesignRecord* r, int set) {
    if (set != kKhQuakeLiq)
        return 0.0;
    double z = 0.0;
    for (int i = 0; i < r->m_nLayers && r->m_aLayers[i].dDE < 0.00001; ++i)
        z += r->m_aLayers[i].dThickness;
    return z;
}

// One footing solution with the front face's terms; when the first solution presses the front
// ground beyond its passive limit, the passive force comes off H and M and the footing is
// solved once more without the face. Pd, Hp, Mp receive the limit step's values.
int SolveFooting(CKuiCalc& e, const CaseSetup& cs, int rows, double K1, double K2, double K3, double K4,
                 double V, double H, double M, double* Pd, double* Hp, double* Mp, double disp[3]) {
    *Pd = *Hp = *Mp = 0.0;
    if (e.SolveGroupStiffness(rows, K1, K2, K3, K4, V, H, M, cs.T1, cs.T2, cs.T3, &disp[0], &disp[1],
                              &disp[2]) != 0)
        return kCalcFailed;
    if (!cs.front || e.FrontPassiveLimit(cs.d, cs.b, disp[0], Pd, Hp, Mp) != 1)
        return 0;
    return e.SolveGroupStiffness(rows, K1, K2, K3, K4, V, H - *Hp, M - *Mp, 0.0, 0.0, 0.0, &disp[0], &disp[1],
                                 &disp[2]);
}

int FootingFailure(CKuiCalc& e, int c) {
    return RefuseCalc(e, "計算ケース%dの基礎の変位が計算できません。\n杭の諸元とバネ定数を確認してください。",
                      c + 1);
}

int BodyFailure(CKuiCalc& e, int c) {
    return RefuseCalc(e, "計算ケース%dの杭体の断面力が計算できません。", c + 1);
}

// Loads on the protruding piles: head displacement of the free protrusion, the head forces that
// hold it, and their sums over the rows that the footing carries.
// 0, or the head solution's failure (the sums then stay zero and the caller refuses the case).
int ProtrusionLoads(CKuiCalc& e, const CaseSetup& cs, int rows) {
    CDesignRecord* r = e.m_pRec;
    const int c = cs.c;
    e.m_bBodyLoad = 0;
    e.m_dProtDisp[c][0] = e.m_dProtDisp[c][1] = 0.0;
    e.m_dProtF[c] = e.m_dProtG[c] = e.m_dProtFH[c] = 0.0;
    for (int i = 0; i < 3; ++i)
        e.m_dProtSum[i][c] = e.m_dProtSumH[i][c] = 0.0;
    if (!(r->m_dProtrusion > 0.0) || r->m_nCheckCaseBodyLoad[c] == 0)
        return 0;
    e.m_bBodyLoad = 1;
    e.m_BodyLoad = r->m_aCasePileLoads[c];
    const int status = e.SolvePileHead(static_cast<short>(c), cs.d, e.m_dEI, e.m_dProtDisp[c], &e.m_dProtF[c],
                                       &e.m_dProtG[c], &e.m_dProtFH[c]);
    if (status != 0)
        return status;
    const double F = e.m_dProtF[c];
    const double G = e.m_dProtG[c];
    const double FH = e.m_dProtFH[c];
    const int fix = r->m_nHeadFix;
    for (int i = 0; i < rows; ++i) {
        const double s = std::sin(e.m_dRowAngle[i]);
        const double co = std::cos(e.m_dRowAngle[i]);
        const double p = e.m_dRowPiles[i];
        const double x = e.m_dRowX[i];
        if (fix != 2 || rows == 1) {
            e.m_dProtSum[0][c] += s * F * p;
            e.m_dProtSum[1][c] += co * F * p;
            e.m_dProtSum[2][c] += (G - x * F * s) * p;
        }
        if (fix != 1) {
            e.m_dProtSumH[0][c] += s * FH * p;
            e.m_dProtSumH[1][c] += co * FH * p;
            e.m_dProtSumH[2][c] += -x * FH * s * p;
        }
    }
    return 0;
}

int AnalyseSingleLengthCase(CKuiCalc& e, const CaseSetup& cs) {
    CDesignRecord* r = e.m_pRec;
    const int c = cs.c;
    const int d = cs.d;
    const int k = cs.k;
    const int fix = r->m_nHeadFix;
    const int n = d == 1 ? r->m_nRowsPerp : r->m_nRowsAxis;
    const bool raked = r->m_nRaked != 0;
    for (int i = 0; i < n; ++i) {
        const PileRow& row = d == 0 ? r->m_aRowsAxis[i] : r->m_aRowsPerp[i];
        e.m_dRowX[i] = row.dDistance;
        e.m_dRowAngle[i] = raked ? r->m_aRowAngles[i][d] * kPi / 180.0 : 0.0;
        e.m_dRowPiles[i] = row.nPiles;
    }
    if (e.SetupLayerArraysSingle(0, c, d, k) != 0)
        return FootingFailure(e, c);
    const double EI = e.m_dEI;
    if (ProtrusionLoads(e, cs, n) != 0)
        return BodyFailure(e, c);
    const double F = e.m_dProtF[c];
    const double G = e.m_dProtG[c];
    const double FH = e.m_dProtFH[c];
    const double* headDisp = e.m_dProtDisp[c];
    PileResultCell* cells = r->m_aReactionTable[c];

    // Rigid heads: solved also for a hinged design with one row, whose hinged footing has no
    // rotational stiffness; its forces then stand for the hinged ones.
    double keptPN[kMaxRows] = {};
    double keptPH[kMaxRows] = {};
    if (fix != 2 || n == 1) {
        double disp[3];
        if (SolveFooting(e, cs, n, e.m_dK1[k], e.m_dK2[k], e.m_dK3[k], e.m_dK4[k], cs.V + e.m_dProtSum[0][c],
                         cs.H + e.m_dProtSum[1][c], cs.M + e.m_dProtSum[2][c], &e.m_dPd[c], &e.m_dHp[c],
                         &e.m_dMp[c], disp) != 0)
            return FootingFailure(e, c);
        for (int i = 0; i < n; ++i) {
            keptPN[i] = e.m_dRowPN[i];
            keptPH[i] = e.m_dRowPH[i] - F;
        }
        if (fix != 2) {
            for (int j = 0; j < 3; ++j)
                e.m_dDisp[j][c] = disp[j] * 1000.0;
            e.m_dGroundDisp[c] = 0.0;
            for (int i = 0; i < n; ++i) {
                cells[i].d[0] = e.m_dRowPN[i];
                cells[i].d[1] = e.m_dRowPH[i] - F;
                cells[i].d[2] = e.m_dRowM[i] - G;
            }
            for (int i = 0; i < n; ++i) {
                if (e.m_nRowCalc[d][i] != 1)
                    continue;
                double body[4];
                double mmax = 0.0;
                double depth = 0.0;
                if (e.AnalysePileBody(EI, cells[i].d[1], cells[i].d[2], k, headDisp, cs.z, body) != 0 ||
                    e.MaxPileBodyMoment(k, EI, cells[i].d[1], cells[i].d[2], headDisp, &mmax, &depth) != 0)
                    return BodyFailure(e, c);
                TakeLarger(1000.0 * body[0], &e.m_dGroundDisp[c]);
                cells[i].d[3] = mmax;
                e.m_dRowMmaxDepth[c][i] = depth;
                if (fix == 1) {
                    if (e.MaxPileBodyMoment(k, EI, cells[i].d[1], 0.0, headDisp, &mmax, &depth) != 0)
                        return BodyFailure(e, c);
                    cells[i].d[6] = mmax;
                    e.m_dRowMmax0Depth[c][i] = depth;
                }
            }
        }
    }

    if (fix == 1)
        return 0;
    double disp[3];
    if (SolveFooting(e, cs, n, e.m_dKHinge[k], 0.0, 0.0, 0.0, cs.V + e.m_dProtSumH[0][c],
                     cs.H + e.m_dProtSumH[1][c], cs.M + e.m_dProtSumH[2][c], &e.m_dPdH[c], &e.m_dHpH[c],
                     &e.m_dMpH[c], disp) != 0)
        return FootingFailure(e, c);
    for (int j = 0; j < 3; ++j)
        e.m_dDispH[j][c] = disp[j] * 1000.0;
    e.m_dGroundDispH[c] = 0.0;
    if (fix == 2) {
        e.m_dGroundDisp[c] = 0.0;
        e.m_dDisp[0][c] = disp[0] * 1000.0;
    }
    for (int i = 0; i < n; ++i) {
        if (n == 1 && fix == 2) {
            cells[i].d[4] = keptPN[i];
            cells[i].d[5] = keptPH[i];
        } else if (n == 1 && fix == 3) {
            cells[i].d[4] = cells[i].d[0];
            cells[i].d[5] = cells[i].d[1];
        } else if (n > 1) {
            cells[i].d[4] = e.m_dRowPN[i];
            cells[i].d[5] = e.m_dRowPH[i] - FH;
        }
        if (fix == 2)
            cells[i].d[2] = e.m_dRowM[i] - G;
    }
    for (int i = 0; i < n; ++i) {
        if (e.m_nRowCalc[d][i] != 1)
            continue;
        double body[4];
        if (e.AnalysePileBody(EI, cells[i].d[5], 0.0, k, headDisp, cs.z, body) != 0)
            return BodyFailure(e, c);
        TakeLarger(1000.0 * body[0], &e.m_dGroundDispH[c]);
        if (fix == 2)
            TakeLarger(1000.0 * body[0], &e.m_dGroundDisp[c]);
        if (n == 1) {
            if (e.AnalysePileBody(EI, cells[i].d[5], 0.0, k, headDisp, -r->m_dProtrusion, body) != 0)
                return BodyFailure(e, c);
            e.m_dDispH[0][c] = 1000.0 * body[0];
        }
        double mmax = 0.0;
        double depth = 0.0;
        if (e.MaxPileBodyMoment(k, EI, cells[i].d[5], 0.0, headDisp, &mmax, &depth) != 0)
            return BodyFailure(e, c);
        cells[i].d[6] = mmax;
        e.m_dRowMmax0Depth[c][i] = depth;
    }
    return 0;
}

} // namespace

int CKuiCalc::AnalysePileGroup() {
    CDesignRecord* r = m_pRec;
    m_szCalcError[0] = '\0';
    if (CheckComputedCases(*this) != 0)
        return 1;
    const int m = r->m_nCalcCases;

    // The face's values are computed once per run; a design whose face cannot resist (its
    // inputs missing, or a footing bottom at or above the ground) is refused only when a
    // seismic case would lean on it.
    if (FrontResistanceConsidered(*r) && CalcFrontResistance() != 0) {
        for (int c = 0; c < m; ++c)
            if (FrontResistanceApplies(r->m_aCheckCases[c].m_nKhSet - 1))
                return RefuseCalc(
                    *this,
                    "底版の前面抵抗が計算できません。\n底版下面深度と底版の厚さ、前面地盤の値を確認してください。");
    }

    std::memset(&r->m_aReactionTable[0][0], 0, sizeof r->m_aReactionTable);
    std::memset(&r->m_aResultGrid[0][0][0], 0, sizeof r->m_aResultGrid);
    FlagRows(*this);

    for (int c = 0; c < m; ++c) {
        const CheckCase& cc = r->m_aCheckCases[c];
        CaseSetup cs{};
        cs.c = c;
        cs.d = cc.m_nDirection - 1;
        cs.k = cc.m_nKhSet - 1;
        cs.b = cc.m_nBuoyancy;
        cs.V = cc.m_dV;
        cs.H = cc.m_dH;
        cs.M = cc.m_dM;
        cs.front = FrontResistanceApplies(cs.k);
        FrontTerms(cs.d, cs.k, &cs.T1, &cs.T2, &cs.T3);
        cs.z = EvaluationDepth(r, cs.k);

        // Values that a head condition does not produce read 0, never a previous run's.
        for (int j = 0; j < 3; ++j)
            m_dDisp[j][c] = m_dDispH[j][c] = 0.0;
        m_dGroundDisp[c] = m_dGroundDispH[c] = 0.0;
        m_dMaxPileDisp[c] = m_dMaxPileDispH[c] = 0.0;
        m_dPd[c] = m_dPdH[c] = m_dHp[c] = m_dHpH[c] = m_dMp[c] = m_dMpH[c] = 0.0;

        const int status = r->m_nLengthMode != 0 ? AnalyseDifferentLengthCase(*this, cs)
                                                 : AnalyseSingleLengthCase(*this, cs);
        if (status != 0)
            return 1;
    }
    return 0;
}

} // namespace zeko
