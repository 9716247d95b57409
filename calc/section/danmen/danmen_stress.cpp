// The section dialog's road to the stress checks: the stress-check dialog of the pile kind on
// copies of the current pile-kind No.'s settings and results, what each kind gets before its
// run, the results it applies back, the negative-skin-friction block it is handed, and 保存 into
// the design's stored section results.
#include "calc/section/danmen/danmen.hpp"

#include "calc/stress/dialogs/basyo_dialog.hpp"
#include "calc/stress/dialogs/phc_dialog.hpp"
#include "calc/stress/dialogs/rc_dialog.hpp"
#include "calc/stress/dialogs/sc_dialog.hpp"
#include "calc/stress/dialogs/steel_dialogs.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace zeko {

// The result message this window handles must be the one the stress dialogs send on Apply, or
// compilation fails.
static_assert(WM_DANMEN_CALC_RESULT == CCalcDialog::kApplyMessage);

// Fills kind g's block with every dead-load case: its case index, the maximum pile head force and
// the maximum body moment, and sets m_nCaseCount to the number found.
void CDanmen::PrepareNegativeFriction(int g) {
    const CDesignRecord* r = m_pRecord;
    const CDanmenCalc& e = *m_pCalc;
    NegativeFrictionBlock& b = m_aNegFrictionResults[g];
    const int kind = r->m_nPileKind;
    const bool steel =
        kind == kPileSteelPipe || kind == kPileHSteel || kind == kPileSc || kind == kPileSoilCement;
    // Set to 1 only for steel pipe, H-steel, SC and soil-cement piles that are raked while
    // m_nRakedLength is 0.
    b.m_bRakedSteel = steel && r->m_nRaked != 0 && r->m_nRakedLength == 0 ? 1 : 0;
    int n = 0;
    const int cases = std::clamp<int>(r->m_nCases, 0, kManualCase);
    for (int j = 0; j < cases; ++j) {
        if (r->m_aCases[j].m_nKind != 8) // 死荷重時
            continue;
        b.m_aCaseIndex[n] = j;
        b.m_aHeadForce[n] = e.m_dMaxPN[j];
        b.m_aGroundMoment[n] = e.m_dMaxBodyM[j];
        ++n;
    }
    b.m_dFrictionForce = r->m_aNegFrictionForce[g];
    b.m_nCaseCount = n;
}

void CDanmen::OnStressCalc() {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return;
    const int g = std::clamp<int>(m_nCurKind, 0, kDanmenKinds - 1);
    // The copies are what the dialog works on; the No.'s own values change only through Apply.
    CCheckPositionSettings settings = m_aCheckSettings[g];
    // Settings taken back from a design file know neither their design nor their No.
    settings.m_pRecord = r;
    settings.m_pStability = m_pAntei;
    settings.m_nKindIndex = g;
    CStressResultList results;
    results.Copy(m_aStressResults[g]);
    // 1 when the selection numbers still equal those of the last Apply; the dialog receives this
    // as m_bRestore.
    const int unchanged = std::memcmp(m_aSelOrderSent, m_aSelOrder, sizeof m_aSelOrder) == 0 ? 1 : 0;
    // The block is rebuilt only when stability and support are done and m_nNegFriction is 2;
    // otherwise the dialog gets the block as last stored.
    if (r->m_nAnteiDone == 1 && r->m_nSijiDone == 1 && r->m_nNegFriction == 2)
        PrepareNegativeFriction(g);
    std::unique_ptr<CCalcDialog> dlg =
        CreateCalcDialog(r->m_nPileKind, &settings, &results, &m_aNegFrictionResults[g], &m_aRingResults[g]);
    // Pile kinds without a dialog do nothing.
    if (dlg == nullptr)
        return;
    dlg->m_bRestore = unchanged;
    // Results come back only through the Apply message, which OnCalcResult handles.
    dlg->DoModal();
}

std::unique_ptr<CCalcDialog> CDanmen::CreateCalcDialog(int kind, CCheckPositionSettings* settings,
                                                       CStressResultList* results,
                                                       NegativeFrictionBlock* block, RingDesignResult* ring) {
    const CDesignRecord* r = m_pRecord;
    const int g = std::clamp<int>(m_nCurKind, 0, kDanmenKinds - 1);
    // The dialogs read the selection numbers through a row type of COuryokuCalc::kSelectionPiles
    // shorts, so m_aSelOrder's rows must have that width.
    const int16_t(*selection)[COuryokuCalc::kSelectionPiles] = m_aSelOrder;
    std::unique_ptr<CCalcDialog> dlg;
    switch (kind) {
    case kPileSteelPipe:
        // The Mmax thickness is asked anew in every run.
        settings->m_adMmax[0] = kStressNotEntered;
        dlg = std::make_unique<CCalcSPPDialog>(this, settings, results, selection, block);
        break;
    case kPileRc: {
        const bool grouped = r->m_nLengthMode != 0;
        // Grouped designs use the bar diameter and count of kind g; others use the design-wide
        // values.
        settings->m_adMmax[0] = grouped ? r->m_aBarDia[g] : r->m_nBarDia;
        settings->m_adMmax[2] = grouped ? r->m_aBarCount[g] : r->m_nBarCount;
        dlg = std::make_unique<CCalcRCDialog>(this, settings, results, selection, block);
        break;
    }
    case kPilePhc:
    // The SC dialog derives from the PHC dialog, so the shared constants below are set for both
    // kinds.
    case kPileSc: {
        std::unique_ptr<CCalcPHCDialog> phc;
        if (kind == kPileSc) {
            auto sc = std::make_unique<CCalcSCDialog>(this, settings, results, selection, block);
            sc->m_nVariant[0] = m_aScFlag1[g];
            sc->m_nVariant[1] = m_aScLowerIsPhc[g];
            sc->m_nVariant[2] = m_aScFlag3[g];
            sc->m_nVariant[3] = m_aScFlag4[g];
            phc = std::move(sc);
        } else {
            phc = std::make_unique<CCalcPHCDialog>(this, settings, results, selection, block);
        }
        phc->m_MmaxConst = m_aPileConst[g];
        phc->m_HalfConst = m_aLowerPileConst[g];
        phc->m_SmaxConst = m_aThirdPileConst[g];
        phc->m_PositionConst = m_aCutoffRows[g];
        dlg = std::move(phc);
        break;
    }
    case kPileCastInPlace: {
        // Cast-in-place piles are the only kind that also gets the ring design result and the
        // rebar-check flag.
        auto basyo = std::make_unique<CCalcBasyoDialog>(this, settings, results, selection, block, ring);
        basyo->m_nRebarCheckDone = m_aRebarCheckDone[g];
        dlg = std::move(basyo);
        break;
    }
    case kPileHSteel:
        dlg = std::make_unique<CCalcHSPCDialog>(this, settings, results, selection, block);
        break;
    case kPileSoilCement:
        dlg = std::make_unique<CCalcHYSCDialog>(this, settings, results, selection, block);
        break;
    default:
        return nullptr;
    }
    if (r->m_nAnteiDone == 0) {
        // Without stability results the check runs on the single calculation of case 50.
        const CDanmenCalc& e = *m_pCalc;
        // The dialog's calculation takes the section window's force and case tables as they are.
        std::memcpy(dlg->m_Calc->m_aHeadForces, e.m_aHeadForces, sizeof e.m_aHeadForces);
        std::memcpy(dlg->m_Calc->m_aGridForces, e.m_aGridForces, sizeof e.m_aGridForces);
        std::memcpy(dlg->m_Calc->m_aCasePileInfo, e.m_aCasePileInfo, sizeof e.m_aCasePileInfo);
    }
    return dlg;
}

LRESULT CDanmen::OnCalcResult(WPARAM dialog, LPARAM) {
    // WPARAM carries the dialog that sent Apply.
    auto* dlg = reinterpret_cast<CCalcDialog*>(dialog);
    if (dlg == nullptr || m_pRecord == nullptr)
        return 0;
    const int g = std::clamp<int>(m_nCurKind, 0, kDanmenKinds - 1);
    if (dlg->m_pSettings != nullptr)
        m_aCheckSettings[g] = *dlg->m_pSettings;
    m_aStressResults[g].Copy(dlg->m_Results);
    static_assert(sizeof m_aSelOrderSent == sizeof dlg->m_anSelection);
    // Records which selection numbers the applied results belong to; OnStressCalc compares against
    // it, and OnSaveResults stores it.
    std::memcpy(m_aSelOrderSent, dlg->m_anSelection, sizeof m_aSelOrderSent);
    const int kind = m_pRecord->m_nPileKind;
    if (kind == kPilePhc || kind == kPileSc) {
        // The casts guard against a dialog that does not match the design's pile kind; the SC
        // flags are taken only when the kind is SC.
        if (const auto* phc = dynamic_cast<const CCalcPHCDialog*>(dlg)) {
            m_aPileConst[g] = phc->m_MmaxConst;
            m_aLowerPileConst[g] = phc->m_HalfConst;
            m_aThirdPileConst[g] = phc->m_SmaxConst;
            m_aCutoffRows[g] = phc->m_PositionConst;
        }
        if (const auto* sc = dynamic_cast<const CCalcSCDialog*>(dlg); sc != nullptr && kind == kPileSc) {
            m_aScFlag1[g] = sc->m_nVariant[0];
            m_aScLowerIsPhc[g] = sc->m_nVariant[1];
            m_aScFlag3[g] = sc->m_nVariant[2];
            m_aScFlag4[g] = sc->m_nVariant[3];
        }
    } else if (kind == kPileCastInPlace) {
        if (const auto* basyo = dynamic_cast<const CCalcBasyoDialog*>(dlg))
            m_aRebarCheckDone[g] = basyo->m_nRebarCheckDone;
    }
    return 0;
}

// Copies every kind's settings, results and kind-specific values into the result store, together
// with the kManualCase row's forces and case data.
void CDanmen::OnSaveResults() {
    CCalcResultStore* s = m_pStore;
    if (s == nullptr)
        return;
    const CDanmenCalc& e = *m_pCalc;
    for (int g = 0; g < kDanmenKinds; ++g) {
        s->m_aCheckSettings[g] = m_aCheckSettings[g];
        s->m_aStressResults[g].Copy(m_aStressResults[g]);
        s->m_aPileConstA[g] = m_aPileConst[g];
        s->m_aPileConstB[g] = m_aLowerPileConst[g];
        s->m_aPileConstC[g] = m_aThirdPileConst[g];
        s->m_aCutoffRows[g] = m_aCutoffRows[g];
        s->m_aKindInts[0][g] = m_aScFlag1[g];
        s->m_aKindInts[1][g] = m_aScLowerIsPhc[g];
        s->m_aKindInts[2][g] = m_aScFlag3[g];
        s->m_aKindInts[3][g] = m_aScFlag4[g];
        s->m_aKindInts[4][g] = m_aRebarCheckDone[g];
        s->m_aHeadForces[g] = e.m_aHeadForces[kManualCase][g];
        std::copy(std::begin(e.m_aGridForces[kManualCase][g]), std::end(e.m_aGridForces[kManualCase][g]),
                  s->m_aHeadCaseRows[g]);
        static_assert(sizeof(CasePileInfo) == sizeof(s->m_aHeadRowNames[g]));
        std::memcpy(s->m_aHeadRowNames[g], &e.m_aCasePileInfo[kManualCase][g], sizeof(CasePileInfo));
    }
    s->m_nHeadRows = e.m_nManualPiles;
    // m_aSelectA receives the per-pile states, while m_aSelectB receives the numbers from the last
    // Apply.
    std::memcpy(s->m_aSelectA, m_aSelState, sizeof s->m_aSelectA);
    // The numbers that belong to the stored results.
    std::memcpy(s->m_aSelectB, m_aSelOrderSent, sizeof s->m_aSelectB);
    s->m_bSaved = 1;
    // The callback runs only after m_bSaved is set.
    if (m_onResultsSaved)
        m_onResultsSaved();
}

} // namespace zeko
