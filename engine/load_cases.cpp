// The stability calculation's one entry: the input load cases sorted by direction into the
// table of computed cases (a level-1 seismic case split into its runs with and without
// liquefaction), the subgrade reaction and springs of every pile group and direction kept for
// the analysis, and the analysis itself. A design that would overrun a table is refused before
// the record is touched.
#include "engine/group_analysis.hpp"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace zeko {

int RefuseCalc(CKuiCalc& e, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(e.m_szCalcError, sizeof e.m_szCalcError, format, args);
    va_end(args);
    return 1;
}

namespace {

constexpr int kMaxRows = 30;
constexpr int kMaxLayers = 30;

// A level-1 seismic case ("LV1地震時") that uses the seismic springs: the case that is computed
// twice when the ground liquefies and both calculations are wanted.
bool SplitsInTwo(int kind, int springCase) {
    return kind == 2 && springCase == 2;
}

int GroupCount(const CDesignRecord* r) {
    if (r->m_nLengthMode == 0)
        return 1;
    return r->m_nSlopeDir != 0 ? r->m_nRowsPerp : r->m_nRowsAxis;
}

// Everything the driver indexes with a count or a code of the record, checked before the first
// write: the input cases, the computed cases they give, the rows and each group's layers.
int CheckDesign(CKuiCalc& e, bool bothRuns) {
    const CDesignRecord* r = e.m_pRec;
    const int n = r->m_nCases;
    if (n < 0 || n > kMaxInputCases)
        return RefuseCalc(e, "荷重ケース数 (%d) が正しくありません。", n);
    int computed = n;
    for (int i = 0; i < n; ++i) {
        const LoadCase& lc = r->m_aCases[i];
        const int direction = lc.m_nDirection;
        const int spring = lc.m_nSpringCase;
        const int buoyancy = lc.m_nBuoyancy;
        if (direction != 1 && direction != 2)
            return RefuseCalc(e, "荷重ケース%dの載荷方向 (%d) が正しくありません。", i + 1, direction);
        if (spring != 1 && spring != 2)
            return RefuseCalc(e, "荷重ケース%dのバネ定数の扱い (%d) が正しくありません。", i + 1, spring);
        if (buoyancy != 0 && buoyancy != 1)
            return RefuseCalc(e, "荷重ケース%dの浮力の扱い (%d) が正しくありません。", i + 1, buoyancy);
        if (!IsEnteredFinite(lc.m_dV) || !IsEnteredFinite(lc.m_dH) || !IsEnteredFinite(lc.m_dM))
            return RefuseCalc(e, "荷重ケース%dの作用力が入力されていません。", i + 1);
        if (bothRuns && SplitsInTwo(lc.m_nKind, spring))
            ++computed;
    }
    if (computed > kMaxComputedCases)
        return RefuseCalc(
            e,
            "計算ケース数が%dケースになり、上限の%dケースを超えます。\n"
            "液状化を考慮する計算と無視する計算の両方を行うLV1地震時のケースは2ケースと数えます。",
            computed, kMaxComputedCases);
    if (r->m_nRowsAxis < 0 || r->m_nRowsAxis > kMaxRows || r->m_nRowsPerp < 0 || r->m_nRowsPerp > kMaxRows)
        return RefuseCalc(e, "杭の列数が正しくありません。");
    // The analysis takes the group-effect springs whenever the switch is not 0, but they are
    // computed only for 1: any other value would analyse with springs never computed.
    if (r->m_nGroupEffect != 0 && r->m_nGroupEffect != 1)
        return RefuseCalc(e, "群杭の影響の指定 (%d) が正しくありません。",
                          static_cast<int>(r->m_nGroupEffect));
    const int groups = GroupCount(r);
    for (int g = 0; g < groups; ++g) {
        const int layers = r->m_aPileLayers[g].nLayers;
        if (layers < 1 || layers > kMaxLayers)
            return RefuseCalc(e, "杭グループ%dの地層数 (%d) が正しくありません。", g + 1, layers);
    }
    return 0;
}

// Exchanges everything that belongs to input cases i and j, so that a case never parts from
// its pile-body loads or the entries of the load-case page's per-case panel.
void SwapCases(CDesignRecord* r, int i, int j) {
    const LoadCase lc = r->m_aCases[i];
    r->m_aCases[i] = r->m_aCases[j];
    r->m_aCases[j] = lc;
    const int16_t flag = r->m_nCaseBodyLoad[i];
    r->m_nCaseBodyLoad[i] = r->m_nCaseBodyLoad[j];
    r->m_nCaseBodyLoad[j] = flag;
    const PileLoadEntry loads = r->m_aPileLoads[i];
    r->m_aPileLoads[i] = r->m_aPileLoads[j];
    r->m_aPileLoads[j] = loads;
    for (int k = 0; k < 10; ++k) {
        const CasePileLoad panel = r->m_aCasePileTable[i][k];
        r->m_aCasePileTable[i][k] = r->m_aCasePileTable[j][k];
        r->m_aCasePileTable[j][k] = panel;
    }
}

// Direction 1 first, then direction 2; cases of one direction keep their order. at[k] becomes
// the index that input case k has after the sort.
void SortCasesByDirection(CDesignRecord* r, int n, int32_t at[]) {
    int from[kMaxInputCases];
    for (int i = 0; i < n; ++i)
        from[i] = i;
    for (int i = 1; i < n; ++i) {
        for (int j = i; j > 0 && r->m_aCases[j - 1].m_nDirection > r->m_aCases[j].m_nDirection; --j) {
            SwapCases(r, j - 1, j);
            const int t = from[j - 1];
            from[j - 1] = from[j];
            from[j] = t;
        }
    }
    for (int i = 0; i < n; ++i)
        at[from[i]] = i;
}

void CopyCaseFields(CheckCase& to, const LoadCase& from) {
    to.m_nDirection = from.m_nDirection;
    to.m_nKind = from.m_nKind;
    std::memcpy(to.m_szName, from.m_szName, sizeof to.m_szName);
    to.m_nBuoyancy = from.m_nBuoyancy;
    to.m_dV = from.m_dV;
    to.m_dH = from.m_dH;
    to.m_dM = from.m_dM;
    to.m_nKhSet = from.m_nSpringCase;
    to.m_nAllowCase = from.m_nAllowCase;
}

void SetCaseLists(CDesignRecord* r, int i, int32_t value) {
    r->m_aCalcCaseOf[i] = value;
    r->m_aSectionCaseMap[i] = value;
    r->m_aHeadCaseMap[i] = value;
}

// The computed cases from the sorted input cases, with the split and the three case lists.
void BuildComputedCases(CKuiCalc& e, int rebuild) {
    CDesignRecord* r = e.m_pRec;
    const int n = r->m_nCases;
    const bool protrusion = r->m_dProtrusion > 0.0;
    for (int c = 0; c < n; ++c) {
        CheckCase& cc = r->m_aCheckCases[c];
        CopyCaseFields(cc, r->m_aCases[c]);
        cc.m_nLiquefaction = 0;
        if (cc.m_nKhSet == 2) {
            if (cc.m_nKind == 2) {
                if (e.m_bLiqOccurs != 0)
                    cc.m_nLiquefaction = 1;
                else if (e.m_bRunNoLiq != 0)
                    cc.m_nKhSet = 3;
            } else {
                cc.m_nKhSet = 3;
            }
        }
        r->m_nCheckCaseBodyLoad[c] = protrusion ? r->m_nCaseBodyLoad[c] : int16_t{0};
        r->m_aCasePileLoads[c] = r->m_aPileLoads[c];
        if (rebuild == 1)
            SetCaseLists(r, c, c);
    }
    if (rebuild == 1)
        for (int i = n; i < kMaxInputCases; ++i)
            SetCaseLists(r, i, i);

    int m = n;
    if (e.m_bLiqOccurs != 0 && e.m_bRunNoLiq != 0) {
        if (rebuild == 1) {
            for (int c = 0; c < n; ++c) {
                const CheckCase& cc = r->m_aCheckCases[c];
                if (!SplitsInTwo(cc.m_nKind, cc.m_nKhSet))
                    continue;
                for (int i = c + 1; i < n; ++i)
                    SetCaseLists(r, i, r->m_aCalcCaseOf[i] + 1);
            }
        }
        bool split = false;
        for (int c = 0; c < m;) {
            const CheckCase& cc = r->m_aCheckCases[c];
            if (!SplitsInTwo(cc.m_nKind, cc.m_nKhSet)) {
                ++c;
                continue;
            }
            for (int i = m - 1; i >= c; --i) {
                r->m_aCheckCases[i + 1] = r->m_aCheckCases[i];
                r->m_nCheckCaseBodyLoad[i + 1] = r->m_nCheckCaseBodyLoad[i];
                r->m_aCasePileLoads[i + 1] = r->m_aCasePileLoads[i];
            }
            r->m_aCheckCases[c + 1].m_nKhSet = 3; // 液状化無視
            r->m_aCheckCases[c + 1].m_nLiquefaction = 0;
            r->m_aCheckCases[c].m_nKhSet = 2; // 液状化考慮
            r->m_aCheckCases[c].m_nLiquefaction = 1;
            m += 1;
            c += 2;
            split = true;
        }
        if (split && rebuild == 1)
            e.m_bRecordChanged = 1;
    }
    r->m_nCalcCases = static_cast<int16_t>(m);
}

// Group g's pile constants and layers into the current fields that the spring calculation reads.
void MakeGroupCurrent(CDesignRecord* r, int g) {
    CopyGroupPileToCurrent(r, g);
    CopyGroupLayersToCurrent(r, g, r->m_aPileLayers[g].nLayers);
}

} // namespace

// The spring calculation split a layer at 1/β: the group's table takes the new layers, and its
// N values and group factors move down with the layers below the split.
void KeepSplitLayers(CDesignRecord* r, int g) {
    PileLayerEntry& t = r->m_aPileLayers[g];
    const int now = r->m_nLayers;
    if (now == t.nLayers)
        return;
    int s = -1;
    for (int i = 0; i < now; ++i) {
        if (std::fabs(r->m_aLayers[i].dThickness - t.dThickness[i]) > 0.001) {
            s = i;
            break;
        }
    }
    t.nLayers = static_cast<int16_t>(now);
    for (int i = 0; i < now; ++i) {
        t.dThickness[i] = r->m_aLayers[i].dThickness;
        t.dE0[i] = r->m_aLayers[i].dE0;
        t.dSeismicFactor[i] = r->m_aLayers[i].dDE;
    }
    if (s < 0)
        return;
    for (int p = now - 1; p >= s + 1; --p) {
        t.dN[p] = t.dN[p - 1];
        t.dMuAxis[p] = t.dMuAxis[p - 1];
        t.dMuPerp[p] = t.dMuPerp[p - 1];
    }
}

// Springs and flexibilities of the current pile as variant v (0, 1 plain directions; 2, 3 with
// the group-pile effect).
void KeepSpringVariant(CKuiCalc& e, int g, int v) {
    for (int s = 0; s < 3; ++s) {
        e.m_dGroupK[0][g][v][s] = e.m_dK1[s];
        e.m_dGroupK[1][g][v][s] = e.m_dK2[s];
        e.m_dGroupK[2][g][v][s] = e.m_dK3[s];
        e.m_dGroupK[3][g][v][s] = e.m_dK4[s];
        e.m_dGroupK[4][g][v][s] = e.m_dKHinge[s];
        for (int k = 0; k < 4; ++k) {
            e.m_dGroupFlex[k][g][v][s] = e.m_dHeadFlex[k][s];
            e.m_dGroupFlex[4 + k][g][v][s] = e.m_dGroundFlex[k][s];
        }
    }
}

void KeepTransfer(CKuiCalc& e, int g, int d, int layers) {
    for (int s = 0; s < 3; ++s)
        std::memcpy(e.m_dGroupTransfer[d][g][s], e.m_dTransfer[s], sizeof(e.m_dTransfer[s][0]) * layers);
}

// Everything the analysis restores later for group g and direction d (without the group effect).
void KeepGroupSprings(CKuiCalc& e, int g, int d) {
    CDesignRecord* r = e.m_pRec;
    const int n = r->m_nLayers;
    e.m_dGroupKhValues[0][g][d] = e.m_dE0Avg;
    e.m_dGroupKhValues[1][g][d] = e.m_dBeta;
    e.m_dGroupKhValues[2][g][d] = e.m_dBH;
    e.m_dGroupKhValues[3][g][d] = e.m_dKh;
    const double* a[6] = {e.LayerArray1(), e.LayerArray2(), e.LayerArray3(),
                          e.LayerArray4(), e.LayerArray5(), e.LayerArray6()};
    for (int i = 0; i < n; ++i) {
        r->m_aGroupKh1[g][d][i] = a[0][i];
        r->m_aGroupKh2[g][d][i] = a[1][i];
        r->m_aGroupKh3[g][d][i] = a[2][i];
        r->m_aGroupKh4[g][d][i] = a[3][i];
        r->m_aGroupKh5[g][d][i] = a[4][i];
        r->m_aGroupKh6[g][d][i] = a[5][i];
    }
    std::memcpy(e.m_dGroupBeta[g][d], e.m_dLayerBeta, sizeof e.m_dLayerBeta);
    std::memcpy(e.m_dGroupBetaL[g][d], e.m_dLayerBetaL, sizeof e.m_dLayerBetaL);
    for (int i = 0; i <= n; ++i)
        e.m_dGroupDepth[g][d][i] = e.m_dLayerDepth[i];
    KeepSpringVariant(e, g, d);
    KeepTransfer(e, g, d, n);
}

// Springs of group g with the group-pile effect: the kept kH of each layer times its factor μ.
int GroupEffectSprings(CKuiCalc& e, int g, int d, double angle) {
    CDesignRecord* r = e.m_pRec;
    const PileLayerEntry& t = r->m_aPileLayers[g];
    const int n = r->m_nLayers;
    double* a[6] = {e.LayerArray1(), e.LayerArray2(), e.LayerArray3(),
                    e.LayerArray4(), e.LayerArray5(), e.LayerArray6()};
    for (int i = 0; i < n; ++i) {
        const double mu = d == 0 ? t.dMuAxis[i] : t.dMuPerp[i];
        a[0][i] = r->m_aGroupKh1[g][d][i] * mu;
        a[1][i] = r->m_aGroupKh2[g][d][i] * mu;
        a[2][i] = r->m_aGroupKh3[g][d][i] * mu;
        a[3][i] = r->m_aGroupKh4[g][d][i] * mu;
        a[4][i] = r->m_aGroupKh5[g][d][i] * mu;
        a[5][i] = r->m_aGroupKh6[g][d][i] * mu;
    }
    const int status = e.CalcSpringConstants(d, angle);
    if (status != 0)
        return status;
    KeepSpringVariant(e, g, 2 + d);
    std::memcpy(e.m_dGroupBetaGE[d][g], e.m_dLayerBeta, sizeof e.m_dLayerBeta);
    std::memcpy(e.m_dGroupBetaLGE[d][g], e.m_dLayerBetaL, sizeof e.m_dLayerBetaL);
    KeepTransfer(e, g, d, n);
    return 0;
}

namespace {

int SpringFailure(CKuiCalc& e, bool multi, int g, bool groupEffect) {
    if (e.m_nStatus == 1)
        return RefuseCalc(e, "軸直角バネ定数が作成できません");
    const char* what = groupEffect ? "群杭の影響を考慮したバネ定数" : "地盤反力係数とバネ定数";
    if (multi)
        return RefuseCalc(e, "杭グループ%dの%sが計算できません。\n杭の諸元と地層データを確認してください。",
                          g + 1, what);
    return RefuseCalc(e, "%sが計算できません。\n杭の諸元と地層データを確認してください。", what);
}

} // namespace

int CKuiCalc::CalcPileGroup(int rebuild) {
    CDesignRecord* r = m_pRec;
    m_szCalcError[0] = '\0';
    m_nMappedCases = 0;
    m_bRecordChanged = 0;

    m_bLiqOccurs = r->m_nNoLiquefaction == 0 ? 1 : 0;
    m_bRunNoLiq = (r->m_nNoLiquefaction == 0 && r->m_nLiqCalcMode == 0) || r->m_nNoLiquefaction == 1 ? 1 : 0;
    if (CheckDesign(*this, m_bLiqOccurs != 0 && m_bRunNoLiq != 0) != 0)
        return 1;

    const int n = r->m_nCases;
    SortCasesByDirection(r, n, m_aInputCaseAt);
    m_nMappedCases = static_cast<int16_t>(n);
    BuildComputedCases(*this, rebuild);

    const bool multi = r->m_nLengthMode != 0;
    const int groups = GroupCount(r);
    const int relax = r->CanRelaxDisplacementLimit() == 1 && r->m_nRelaxDisp == 1 ? 1 : 0;
    for (int g = 0; g < groups; ++g) {
        MakeGroupCurrent(r, g);
        double angle = 0.0;
        if (r->m_nRaked != 0)
            angle = multi && r->m_nSlopeDir == 1 ? r->m_aAngle2Perp[g] : r->m_aAngle2Axis[g];
        for (int d = 0; d < 2; ++d) {
            if (SetupSubgradeReaction(d, angle, 1, relax) != 0)
                return SpringFailure(*this, multi, g, false);
            if (r->m_nFriction1B == 0)
                KeepSplitLayers(r, g);
            KeepGroupSprings(*this, g, d);
        }
        // A failed spring calculation would leave the springs of the plain calculation behind
        // as if they were the group-effect ones: stop instead of analysing with them.
        if (r->m_nGroupEffect == 1)
            for (int d = 0; d < 2; ++d)
                if (GroupEffectSprings(*this, g, d, angle) != 0)
                    return SpringFailure(*this, multi, g, true);
    }
    return AnalysePileGroup();
}

int CKuiCalc::ComputedCaseOfInput(int k) const {
    if (k < 0 || k >= m_nMappedCases)
        return -1;
    const int s = m_aInputCaseAt[k];
    if (s < 0 || s >= kMaxInputCases)
        return -1;
    const int c = m_pRec->m_aCalcCaseOf[s];
    if (c < 0 || c >= m_pRec->m_nCalcCases || c >= kMaxComputedCases)
        return -1;
    return c;
}

} // namespace zeko
