// Working on one pile, one pile group and one direction at a time: the list of existing pile
// positions, making a pile group of a different-length design current in the design record,
// and restoring the kH arrays, β values, springs, flexibilities and transfer matrices that the
// load-case driver kept per group, direction and kH set.
#include "engine/group_rows.hpp"
#include "engine/group_analysis.hpp"

#include <cstring>

namespace zeko {

namespace {

constexpr int kRows = 30;
constexpr int kDeletedSlots = 40;

bool RowCountsValid(const CDesignRecord* r) {
    const int axis = r->m_nRowsAxis;
    const int perp = r->m_nRowsPerp;
    return axis >= 0 && axis <= kRows && perp >= 0 && perp <= kRows;
}

// I of the current pile for a direction: an H-steel pile bends about its weak axis in the
// direction that is not its strong one.
double CurrentEI(const CDesignRecord* r, int direction) {
    double I = r->m_dInertia;
    if (r->m_nPileKind == kPileHSteel && direction != r->m_nHStrongAxis)
        I = r->m_dInertiaWeak;
    return r->m_dYoung * I;
}

} // namespace

bool MarkDeletedPositions(const CDesignRecord* r, bool marks[30][30]) {
    for (int p = 0; p < kRows; ++p)
        for (int q = 0; q < kRows; ++q)
            marks[p][q] = false;
    const int count = r->m_nDeleted;
    if (count < 0 || count > kDeletedSlots)
        return false;
    for (int k = 0; k < count; ++k) {
        const int p = r->m_aDeleted[k].nAxis;
        const int q = r->m_aDeleted[k].nPerp;
        if (p >= 1 && p <= kRows && q >= 1 && q <= kRows)
            marks[p - 1][q - 1] = true;
    }
    return true;
}

int FillGroupRows(CKuiCalc& e, int g, int d) {
    const CDesignRecord* r = e.m_pRec;
    if (g < 0 || g >= kRows || d < 0 || d > 1 || !RowCountsValid(r))
        return kCalcFailed;
    bool deleted[30][30];
    if (!MarkDeletedPositions(r, deleted))
        return kCalcFailed;

    const bool slope = r->m_nSlopeDir != 0;
    const bool raked = r->m_nRaked != 0;
    const bool staggered = r->m_nPattern == 2;
    const int n = slope ? r->m_nRowsAxis : r->m_nRowsPerp;
    for (int i = 0; i < n; ++i) {
        // With a slope direction the group is a perpendicular row and its positions run along
        // the bridge axis; without one, the reverse.
        const int axisRow = slope ? i : g;
        const int perpRow = slope ? g : i;
        const double x = d == 0 ? r->m_aRowsAxis[axisRow].dDistance : r->m_aRowsPerp[perpRow].dDistance;
        const double angle = d == 0 ? r->m_aRowAngles[axisRow][0] : r->m_aRowAngles[perpRow][1];
        e.m_dRowX[i] = x;
        e.m_dRowAngle[i] = raked ? angle * kPi / 180.0 : 0.0;
        const bool absent = deleted[axisRow][perpRow] || (staggered && (i % 2) != (g % 2));
        e.m_dRowPiles[i] = absent ? 0.0 : 1.0;
    }
    return n;
}

int CKuiCalc::ListPilePositions(short caseIndex, short direction, short rows[], short cols[],
                                short* count) const {
    (void)caseIndex;
    *count = 0;
    const CDesignRecord* r = m_pRec;
    bool deleted[30][30];
    if (!RowCountsValid(r) || !MarkDeletedPositions(r, deleted))
        return kCalcFailed;

    // Direction 1 lists the bridge-axis rows outer; any other direction the perpendicular ones.
    const bool axisOuter = direction == 1;
    const int outer = axisOuter ? r->m_nRowsAxis : r->m_nRowsPerp;
    const int inner = axisOuter ? r->m_nRowsPerp : r->m_nRowsAxis;
    const bool staggered = r->m_nPattern == 2;
    short n = 0;
    for (int j = 0; j < outer; ++j) {
        for (int k = 0; k < inner; ++k) {
            const bool gone = axisOuter ? deleted[j][k] : deleted[k][j];
            if (gone || (staggered && (j % 2) != (k % 2)))
                continue;
            rows[n] = static_cast<short>(j);
            cols[n] = static_cast<short>(k);
            ++n;
        }
    }
    *count = n;
    return 0;
}

void CopyGroupPileToCurrent(CDesignRecord* r, int g) {
    r->m_nPileClass = r->m_aGroupPileClass[g];
    r->m_dLength = r->m_aGroupLength[g];
    r->m_dProtrusion = r->m_aGroupProtrusion[g];
    r->m_dBearingLength = r->m_aGroupBearingLength[g];
    r->m_dYoung = r->m_aGroupYoung[g];
    r->m_dInertia = r->m_aGroupInertia[g];
    r->m_dSteelThickness = r->m_aGroupSteelThickness[g];
    r->m_dWallThickness = r->m_aGroupWallThickness[g];
    r->m_dCorrosion = r->m_aGroupCorrosion[g];
    r->m_dInnerSoilWeight = r->m_adGroupInnerSoilWeight[g];
    r->m_nInnerSoilInput = r->m_anGroupInnerSoilInput[g]; // short, sign-extended
    r->m_nLowerPile = r->m_aGroupLowerPile[g];
    r->m_nNsfType = r->m_aGroupNsfType[g];
    r->m_dNeutralDepth = r->m_aGroupNeutralPoint[g];
    r->m_dKv = r->m_aGroupKv[g];
}

void CopyGroupLayersToCurrent(CDesignRecord* r, int g, int layers) {
    const PileLayerEntry& t = r->m_aPileLayers[g];
    r->m_nLayers = static_cast<int16_t>(layers);
    for (int i = 0; i < layers; ++i) {
        r->m_aLayers[i].dThickness = t.dThickness[i];
        r->m_aLayers[i].dE0 = t.dE0[i];
        r->m_aLayers[i].dDE = t.dSeismicFactor[i];
    }
}

int CKuiCalc::SelectPileGroup(int g, int d) {
    CDesignRecord* r = m_pRec;
    if (g < 0 || g >= kMaxGroups || d < 0 || d > 1)
        return kCalcFailed;
    const int layers = r->m_aPileLayers[g].nLayers;
    if (layers < 0 || layers > 30)
        return kCalcFailed;

    r->m_nCurGroup = static_cast<int16_t>(g);
    CopyGroupPileToCurrent(r, g);
    r->m_dArea = r->m_aGroupArea[g];
    r->m_dPipeArea = r->m_aGroupPipeArea[g];
    r->m_dModulusZ = r->m_aGroupModulusZ[g];
    r->m_dPrestress = r->m_aGroupPrestress[g];
    r->m_dRebarCover = r->m_aBarCover[g];
    r->m_dRebarGap = r->m_aRebarLayerGap[g];
    r->m_nRebarDia = r->m_aGroupRebarDia[g];
    r->m_nCoreRebarDia = r->m_aFillBarDia[g];
    r->m_nRebarCount = r->m_aGroupRebarCount[g];
    r->m_nCoreRebarCount = r->m_aFillBarCount[g];
    r->m_nCutoff = r->m_aCutoff[g];
    r->m_dSectionMM = r->m_aStirrupPitch[g];

    CopyGroupLayersToCurrent(r, g, layers);
    double* arrays[6] = {LayerArray1(), LayerArray2(), LayerArray3(),
                         LayerArray4(), LayerArray5(), LayerArray6()};
    for (int i = 0; i < 30; ++i) {
        arrays[0][i] = r->m_aGroupKh1[g][d][i];
        arrays[1][i] = r->m_aGroupKh2[g][d][i];
        arrays[2][i] = r->m_aGroupKh3[g][d][i];
        arrays[3][i] = r->m_aGroupKh4[g][d][i];
        arrays[4][i] = r->m_aGroupKh5[g][d][i];
        arrays[5][i] = r->m_aGroupKh6[g][d][i];
    }
    for (int i = 0; i <= 30; ++i)
        m_dLayerDepth[i] = m_dGroupDepth[g][d][i];

    m_dEI = CurrentEI(r, d);
    m_dE0Avg = m_dGroupKhValues[0][g][d];
    m_dBeta = m_dGroupKhValues[1][g][d];
    m_dBH = m_dGroupKhValues[2][g][d];
    m_dKh = m_dGroupKhValues[3][g][d];
    return 0;
}

namespace {

// The restore common to both forms: kH arrays (times the group factors μ with the group-pile
// effect), β and βℓ, springs, flexibilities and transfer matrices of group g and direction d.
void RestoreLayerState(CKuiCalc& e, int g, int d, int s) {
    const CDesignRecord* r = e.m_pRec;
    const bool effect = r->m_nGroupEffect != 0;
    const int v = effect ? 2 + d : d;

    double* arrays[6] = {e.LayerArray1(), e.LayerArray2(), e.LayerArray3(),
                         e.LayerArray4(), e.LayerArray5(), e.LayerArray6()};
    for (int i = 0; i < 30; ++i) {
        const double stored[6] = {r->m_aGroupKh1[g][d][i], r->m_aGroupKh2[g][d][i], r->m_aGroupKh3[g][d][i],
                                  r->m_aGroupKh4[g][d][i], r->m_aGroupKh5[g][d][i], r->m_aGroupKh6[g][d][i]};
        if (effect) {
            const double mu = d == 1 ? r->m_aPileLayers[g].dMuPerp[i] : r->m_aPileLayers[g].dMuAxis[i];
            for (int k = 0; k < 6; ++k)
                arrays[k][i] = stored[k] * mu;
        } else {
            for (int k = 0; k < 6; ++k)
                arrays[k][i] = stored[k];
        }
    }

    // β and βℓ of all three sets: the pile body picks the closed form only when βℓ ≥ 3 in every
    // set, and that choice must be made on this group and direction, not on what an earlier
    // pile left in the other sets.
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 30; ++i) {
            e.m_dLayerBeta[j][i] = effect ? e.m_dGroupBetaGE[d][g][j][i] : e.m_dGroupBeta[g][d][j][i];
            e.m_dLayerBetaL[j][i] = effect ? e.m_dGroupBetaLGE[d][g][j][i] : e.m_dGroupBetaL[g][d][j][i];
        }
    }

    e.m_dK1[s] = e.m_dGroupK[0][g][v][s];
    e.m_dK2[s] = e.m_dGroupK[1][g][v][s];
    e.m_dK3[s] = e.m_dGroupK[2][g][v][s];
    e.m_dK4[s] = e.m_dGroupK[3][g][v][s];
    e.m_dKHinge[s] = e.m_dGroupK[4][g][v][s];
    for (int k = 0; k < 4; ++k) {
        e.m_dHeadFlex[k][s] = e.m_dGroupFlex[k][g][v][s];
        e.m_dGroundFlex[k][s] = e.m_dGroupFlex[4 + k][g][v][s];
    }

    e.m_bBodyLoad = 0;
    std::memcpy(e.m_dTransfer[s], e.m_dGroupTransfer[d][g][s], sizeof e.m_dTransfer[s]);
}

bool ArgumentsValid(int g, int d, int s) {
    return g >= 0 && g < kMaxGroups && d >= 0 && d <= 1 && s >= 0 && s <= 2;
}

} // namespace

int CKuiCalc::SetupLayerArrays(int g, int d, int s) {
    if (!ArgumentsValid(g, d, s))
        return kCalcFailed;
    if (FillGroupRows(*this, g, d) < 0)
        return kCalcFailed;
    RestoreLayerState(*this, g, d, s);
    return 0;
}

int CKuiCalc::SetupLayerArraysSingle(int unused1, int unused2, int d, int s) {
    (void)unused1;
    (void)unused2;
    if (!ArgumentsValid(0, d, s))
        return kCalcFailed;
    RestoreLayerState(*this, 0, d, s);
    m_dEI = CurrentEI(m_pRec, d);
    return 0;
}

} // namespace zeko
