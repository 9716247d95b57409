// The completeness checks of the pile-head input pages: each reaches one verdict for the whole
// design and sets or clears its bit of m_nKuiHedStatus. Here a value counts as set when it is
// entered (above the not-entered mark, so neither the mark, anything below it nor NaN counts); a
// lower bound fails for a value not entered.
#include "input/pilehead/ih_kihon.hpp"
#include "input/pilehead/ih_sunpo.hpp"

#include <cstdint>

#include "record/check_helpers.hpp"
#include "record/design_record.hpp"

namespace zeko {

namespace {

void SetKuiHedBit(CDesignRecord& r, int bit, bool on) {
    r.m_nKuiHedStatus = WithBit(r.m_nKuiHedStatus, bit, on);
}

// The conditions of one pile-kind No. that end the check at their first failure.
bool NoComplete(const CDesignRecord& r, int g) {
    if (!(r.m_aHeadEmbed[g] >= 0.0 && r.m_aFrontToSide[g] >= 0.0))
        return false;
    if (r.m_nLinkCode != 1 && r.m_nBearingCalc == 1 && !(r.m_aHeadToTop[g] >= 0.0))
        return false;

    if (r.m_nHeadJoint == 1) { // 旧方法Ａ
        if (r.m_nPileKind == kPileSteelPipe && !(r.m_aPullOutDepth[g] >= 0.0))
            return false;
    } else if (!IsEntered(r.m_aVirtualDiameter[g]) || !IsEntered(r.m_aVirtualCover[g]) ||
               !IsEntered(r.m_aVirtualLayerGap[g])) {
        return false;
    }

    if (r.m_nPileKind == kPileCastInPlace && r.m_nPunchingMethod == 2 &&
        !(r.m_dFootingBarDia >= 0.0 && r.m_dFootingBarCount >= 0.0))
        return false;

    if (r.m_nVirtualRcCheck == 0) { // the yield-strength check needs the diagonal bars
        if (!(r.m_aDiagBarDia[g] > 0 && r.m_aDiagBarCount[g] > 0 && r.m_aDiagBarArea[g] > 0.0 &&
              r.m_aDiagBarPitch[g] > 0.0 && r.m_aDiagEffLength[g] > 0.0))
            return false;
    }
    return true;
}

} // namespace

void CIHKihon::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    bool complete = (r.m_nPileKind == kPileSoilCement)
                        ? IsEntered(r.m_dSoilCementDiameter) && IsEntered(r.m_dSteelPipeDiameter)
                        : IsEntered(r.m_dDiameter);
    complete = complete && IsEntered(r.m_dHeadBarAllow) && IsEntered(r.m_dHeadBarAllowEq);
    if (complete && r.m_nHeadJoint == 1)
        complete = IsEntered(r.m_dHeadBondAllowA);
    if (complete && r.m_nVirtualRcCheck == 0)
        complete = r.m_dYieldMain > 0.0 && r.m_dYieldDiagonal > 0.0;
    SetKuiHedBit(r, 0x01, complete);
}

void CIHSunpo::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    bool complete = true;
    const int n = r.GetGroupCount(); // at most the 30 entries of the tables
    for (int g = 0; g < n; ++g) {
        if (!NoComplete(r, g)) {
            complete = false;
            break;
        }
        // With stability results, method B needs the design moment; this one does not end the loop.
        if (r.m_nAnteiDone != 0 && r.m_nHeadJoint == 2 && r.m_nHeadMoment != 1 && r.m_nHeadMoment != 2)
            complete = false;
    }
    if (r.m_nFootingGrade == 5) { // その他: the allowables are the user's own
        complete = complete && r.m_dHeadConcreteAllow >= 0.0 && r.m_dHeadShearAllow >= 0.0 &&
                   r.m_dHeadBondAllow >= 0.0 && r.m_dHeadBearingAllowH >= 0.0 &&
                   r.m_dHeadBearingAllowV >= 0.0;
    }
    SetKuiHedBit(r, 0x02, complete);
}

} // namespace zeko
