// The bearing calculation run: every pile-kind No. of the design through the engine (a different-
// length design first on the common strata, then its Nos. from the last to the first, so that No. 1
// stays current), the per-No. results in the record, the completeness flags the stability input
// reads, and the layers along the pile handed to the stability input and the virtual caisson.
#include "calc/bearing/siji.hpp"

#include "platform/commands.hpp"
#include "platform/services.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace zeko {

// Runs the bearing engine CSijiCalc over a design record and copies its results back. Run in mode
// 1 snapshots the whole record. It then calculates once for a single-length design, or first on
// the common strata and then for each pile-kind No. from last to first. SelectPile loads each
// No.'s inputs and StoreGroupResults saves its outputs. Any engine failure restores the snapshot
// and shows the engine's message. TransferLayersToStability builds the layer table below the
// footing and writes thickness, N, E0 and factors into the per-pile, horizontal-reaction and
// caisson tables; SijiLayerAttributes saves and restores the engine's layer arrays around that
// build.
void SijiLayerAttributes::Take(const CSijiCalc& e) {
    std::memcpy(soilType, e.m_aLayerSoilType, sizeof soilType);
    std::memcpy(soilClass, e.m_aLayerSoilClass, sizeof soilClass);
    std::memcpy(cohesion, e.m_aLayerCohesion, sizeof cohesion);
    std::memcpy(cohesionNsf, e.m_aLayerCohesionNsf, sizeof cohesionNsf);
    std::memcpy(e0, e.m_aLayerE0, sizeof e0);
    std::memcpy(de1, e.m_aLayerDE1, sizeof de1);
    std::memcpy(de2a, e.m_aLayerDE2a, sizeof de2a);
    std::memcpy(de2b, e.m_aLayerDE2b, sizeof de2b);
    std::memcpy(stratumN, e.m_aLayerStratumN, sizeof stratumN);
    std::memcpy(muAxis, e.m_aLayerMuAxis, sizeof muAxis);
    std::memcpy(muPerp, e.m_aLayerMuPerp, sizeof muPerp);
    std::memcpy(unitWeight, e.m_aLayerUnitWeight, sizeof unitWeight);
}

// The exact reverse of Take. Calling Take and then Put restores the engine's arrays byte for byte.
void SijiLayerAttributes::Put(CSijiCalc& e) const {
    std::memcpy(e.m_aLayerSoilType, soilType, sizeof soilType);
    std::memcpy(e.m_aLayerSoilClass, soilClass, sizeof soilClass);
    std::memcpy(e.m_aLayerCohesion, cohesion, sizeof cohesion);
    std::memcpy(e.m_aLayerCohesionNsf, cohesionNsf, sizeof cohesionNsf);
    std::memcpy(e.m_aLayerE0, e0, sizeof e0);
    std::memcpy(e.m_aLayerDE1, de1, sizeof de1);
    std::memcpy(e.m_aLayerDE2a, de2a, sizeof de2a);
    std::memcpy(e.m_aLayerDE2b, de2b, sizeof de2b);
    std::memcpy(e.m_aLayerStratumN, stratumN, sizeof stratumN);
    std::memcpy(e.m_aLayerMuAxis, muAxis, sizeof muAxis);
    std::memcpy(e.m_aLayerMuPerp, muPerp, sizeof muPerp);
    std::memcpy(e.m_aLayerUnitWeight, unitWeight, sizeof unitWeight);
}

CSiji::CSiji(CDesignRecord* record)
    : CDialog(SijiDialogTemplate()), m_pCalc(std::make_unique<CSijiCalc>(record)), m_pRecord(record) {
    // Return moves on like Tab from the edits and the combo; the grid keeps its own Enter.
    SetReturnMovesFocus(true);
}

CSiji::~CSiji() {
    // The window is destroyed here, so a dialog that is still open is closed with its object.
    DestroyWindow();
}

bool CSiji::Create(CWnd* parent) {
    return CDialog::Create(parent);
}

int CSiji::Run(int mode, CWnd* caller, CDesignRecord* record) {
    (void)caller;
    // A different record gets a fresh engine bound to it. A null record keeps the current one.
    if (record != nullptr && record != m_pRecord) {
        m_pRecord = record;
        m_pCalc = std::make_unique<CSijiCalc>(record);
    }
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return 1;
    CSijiCalc& e = *m_pCalc;
    // Mode 3 writes the bearing report. Every mode other than 1 returns 0 after resetting the
    // engine to the common strata.
    if (mode == 3) {
        WriteBearingReport();
        e.SetPileStrata(-1);
        return 0;
    }
    if (mode != 1) {
        e.SetPileStrata(-1);
        return 0;
    }

    // A refused No. leaves the design as it was before the run, the Nos. already done included.
    std::vector<unsigned char> before(r->Bytes(), r->Bytes() + sizeof(CDesignRecord));
    auto refuse = [&]() {
        // The message is copied before the restore, and the default text is used when the engine
        // left none.
        const std::string reason = e.m_szCalcError;
        std::memcpy(r->Bytes(), before.data(), before.size());
        AfxMessageBox(reason.empty() ? std::string("支持力計算ができません。") : reason,
                      MB_OK | MB_ICONWARNING);
        return 1;
    };
    // The entered tip and average N are cleared before each calculation, so every run starts
    // without them.
    auto clearInputN = [r]() {
        r->m_dTipNInput = kNotEntered;
        r->m_dAverageNInput = kNotEntered;
    };

    r->m_nCalcRun = 1;
    // With group effect and structure and pier both 0, every stratum's perpendicular factor μ is
    // set to 1.0. Unless the run is refused, this stays in the record.
    if (r->m_nGroupEffect != 0 && r->m_nStructure == 0 && r->m_nPier == 0) {
        const int n = std::clamp<int>(r->m_nStrataCount, 0, 30);
        for (int i = 0; i < n; ++i)
            r->m_aStrataMuPerp[i] = 1.0;
    }

    int count = 0;
    if (r->m_nLengthMode == 1) {
        count = r->GetGroupCount();
        // No. 1's inputs are loaded, keeping the entered N, for the geometry and the common-strata
        // calculation. That calculation fills the horizontal-reaction layers, pile block 0 and the
        // caisson strata.
        SelectPile(0, 1);
        if (e.SetPileGeometry() != 0 || e.SetPileStrata(-1) != 0)
            return refuse();
        clearInputN();
        if (e.Calculate() != 0)
            return refuse();
        TransferLayersToStability(-1, 0);
        r->m_dGroundPeriod = e.m_dGroundPeriod;
        // Going from the last No. down to the first leaves No. 1 as the last one selected, so its
        // values stay in the record's current-pile fields.
        for (int g = count - 1; g >= 0; --g) {
            SelectPile(g, 1);
            if (e.SetPileStrata(g) != 0)
                return refuse();
            clearInputN();
            if (e.Calculate() != 0)
                return refuse();
            TransferLayersToStability(g, 0);
            // StoreGroupResults overwrites the ground period with the engine's per-No. value, so
            // the period saved from the common strata is put back after it.
            const double tg = r->m_dGroundPeriod;
            StoreGroupResults();
            r->m_dGroundPeriod = tg; // the common strata's period
        }
    } else {
        r->m_nCurGroup = 0;
        clearInputN();
        if (e.Calculate() != 0)
            return refuse();
        // Only the single-length path takes the pull and push tables.
        TakeTables();
        TransferLayersToStability(-1, 0);
        StoreGroupResults();
        count = std::clamp<int>(r->m_nGroupRowsAxis, 0, kMaxGroups);
    }

    // The done flag is set only for a positive normal allowable bearing. The allowable bit is
    // added here and never cleared.
    if (r->m_dRaNormal > 0.0) {
        r->m_nSijiDone = 1;
        r->m_nAnteiStatus = static_cast<int16_t>(r->m_nAnteiStatus | kAnteiKyoyo);
    } else {
        r->m_nSijiDone = 0;
    }
    // The bearing pile lengths become the design's pile lengths for every counted No.
    r->m_dEmbedLength = r->m_dBearingPileLength;
    for (int i = 0; i < count; ++i)
        r->m_aGroupPileLength[i] = r->m_aGroupBearingPileLength[i];
    e.SetPileStrata(-1);
    return 0;
}

void CSiji::SelectPile(int g, int keepInputN) {
    CDesignRecord* r = m_pRecord;
    // A null record or a No. outside 0..kMaxGroups−1 changes nothing.
    if (r == nullptr || g < 0 || g >= kMaxGroups)
        return;
    r->m_nPileClass = r->m_aGroupPileClass[g];
    r->m_dBearingPileLength = r->m_aGroupBearingPileLength[g];
    r->m_dYoungModulus = r->m_aGroupYoungModulus[g];
    r->m_dInertia = r->m_aGroupInertia[g];
    r->m_dPipeThickness = r->m_aGroupPipeThickness[g];
    r->m_dWallThickness = r->m_aGroupWallThickness[g];
    r->m_dCorrosion = r->m_aGroupCorrosion[g];
    r->m_dEffWeight = r->m_aGroupEffWeight[g];
    r->m_nEffWeightMode = r->m_aGroupEffWeightMode[g];
    r->m_nLowerPile = r->m_aGroupLowerPile[g];
    r->m_nNegFrictionType = r->m_aGroupNegFrictionType[g];
    r->m_dNeutralPoint = r->m_aGroupNeutralPoint[g];
    r->m_dThinLayerFactor = r->m_aGroupThinLayerFactor[g];
    r->m_nKvFactorMode = r->m_aGroupKvFactorMode[g];
    r->m_dKvFactor = r->m_aGroupKvFactor[g];
    r->m_dSoilWetWeight = r->m_aGroupSoilWetWeight[g];
    r->m_dSoilSubWeight = r->m_aGroupSoilSubWeight[g];
    // keepInputN non-zero leaves the current tip and average N as they are. Run passes 1 and then
    // clears them.
    if (keepInputN == 0) {
        r->m_dTipNInput = r->m_aGroupTipN[g];
        r->m_dAverageNInput = r->m_aGroupAverageN[g];
    }
    // γs of reduction (b) is the No.'s own on every selection: the run and the report compute
    // the same pile.
    if (r->m_aGroupNegFrictionType[g] == 3)
        r->m_aFrictionLayers[0].dGamma = r->m_aGroupSoilUnitWeight[g];
    // Recording the current No. is what StoreGroupResults reads to choose the slot it writes.
    r->m_nCurGroup = static_cast<int16_t>(g);
}

void CSiji::StoreGroupResults() {
    CDesignRecord* r = m_pRecord;
    const int g = r->m_nCurGroup;
    // The slot written is the one selected last. An out-of-range current No. stores nothing.
    if (g < 0 || g >= kMaxGroups)
        return;
    const CSijiCalc& e = *m_pCalc;
    r->m_aGroupQd[g] = e.m_dQd;
    r->m_aGroupTipN[g] = e.m_dTipN;
    r->m_aGroupAverageN[g] = e.m_dAverageN4D;
    r->m_aGroupRaNormal[g] = r->m_dRaNormal;
    r->m_aGroupRaSeismic[g] = r->m_dRaSeismic;
    r->m_aGroupRaSeismicLiq[g] = r->m_dRaSeismicLiq;
    r->m_aGroupRuLevel2[g] = r->m_dRuLevel2;
    r->m_aGroupRuLevel2TypeI[g] = r->m_dRuLevel2TypeI;
    r->m_aGroupRuLevel2TypeII[g] = r->m_dRuLevel2TypeII;
    r->m_aGroupPaNormal[g] = r->m_dPaNormal;
    r->m_aGroupPaSeismic[g] = r->m_dPaSeismic;
    r->m_aGroupPaSeismicLiq[g] = r->m_dPaSeismicLiq;
    r->m_aGroupPuLevel2[g] = r->m_dPuLevel2;
    r->m_aGroupPuLevel2TypeI[g] = r->m_dPuLevel2TypeI;
    r->m_aGroupPuLevel2TypeII[g] = r->m_dPuLevel2TypeII;
    r->m_aGroupEffWeight[g] = r->m_dEffWeight;
    r->m_aGroupKv[g] = e.m_dSpringKv;
    r->m_aGroupRnfReduced[g] = r->m_dRnfReduced;
    r->m_aGroupRaNegFriction[g] = r->m_dRaNegFriction;
    // The areas are kept on the engine rather than in the record.
    m_pCalc->m_aGroupNetArea[g] = e.m_dNetArea;
    m_pCalc->m_aGroupInnerArea[g] = e.m_dInnerArea;
    r->m_dGroundPeriod = e.m_dGroundPeriod;
}

void CSiji::TakeTables() {
    // The pull-out table is the one the engine built last.
    m_pull.Take(*m_pCalc);
    // The pull table's cohesion is also kept in a separate array of its own.
    std::memcpy(m_aPullCohesion, m_pull.cohesion, sizeof m_aPullCohesion);
    AttributesFor(m_pCalc->m_PushLayers, &m_push);
}

void CSiji::AttributesFor(const LayerTable& t, SijiLayerAttributes* out) const {
    const CDesignRecord* r = m_pRecord;
    const int n = std::clamp<int>(r->m_nStrataCount, 0, 30);
    for (int k = 0; k < t.m_nCount && k < 30; ++k) {
        // The stratum that holds the layer's middle.
        const double mid = (t.m_aDepth[k] + t.m_aDepth[k + 1]) / 2.0;
        int i = 0;
        double bottom = 0.0;
        // Thicknesses are added from the top until a stratum's bottom passes the middle. Example:
        // thicknesses 2, 3, 4 and a layer from 1.5 to 2.5 (middle 2.0): the first bottom, 2, is
        // not past it, the second, 5, is, so stratum 1 is chosen.
        for (; i < n; ++i) {
            bottom += r->m_aStrata[i].dThickness;
            if (bottom > mid)
                break;
        }
        // A middle below every stratum falls back to the last stratum; with no strata it falls
        // back to stratum 0.
        i = std::min(i, std::max(n - 1, 0));
        const StrataRow& s = r->m_aStrata[i];
        out->soilType[k] = s.nSoil;
        out->soilClass[k] = s.nSoilType == 0 ? 0 : 1;
        out->cohesion[k] = s.dCohesion;
        out->cohesionNsf[k] = r->m_aStrataNsfCohesion[i];
        out->e0[k] = s.dE0;
        out->de1[k] = r->m_aStrataDE1[i];
        out->de2a[k] = r->m_aStrataDE2a[i];
        out->de2b[k] = r->m_aStrataDE2b[i];
        out->stratumN[k] = r->m_aNValues[i].dN;
        out->muAxis[k] = r->m_aStrataMuAxis[i];
        out->muPerp[k] = r->m_aStrataMuPerp[i];
        out->unitWeight[k] = r->m_aStrataUnitWeight[i];
    }
}

void CSiji::TransferLayersToStability(int pile, int keepTable) {
    CDesignRecord* r = m_pRecord;
    CSijiCalc& e = *m_pCalc;
    // Nothing is transferred unless bit 0x08 of the status is set.
    if ((r->m_nSijiStatus & 0x08) == 0)
        return;
    if (keepTable == 0) {
        // The engine's attribute arrays belong to the table it built last: kept aside around
        // the build, so the dialog and the recalculation read what they read before.
        SijiLayerAttributes engine;
        engine.Take(e);
        // The table starts at the footing depth plus the projection scaled by the engine's angle
        // cosine, and ends at the tip depth.
        const double zs = r->m_dFootingDepth + r->m_dProjection * e.m_dCosAngle;
        const int built = e.BuildLayerTable(zs, e.m_dTipDepth, 0, 0, e.m_StabilityLayers);
        m_stability.Take(e);
        // The engine's arrays are restored even when the build failed. m_stability has by then
        // already taken whatever the build left.
        engine.Put(e);
        if (built != 0)
            return;
    }
    const LayerTable& t = e.m_StabilityLayers;
    const int n = std::clamp<int>(t.m_nCount, 0, 30);
    if (n == 0)
        return;
    const bool si = r->m_nUnitSI != 0;
    double h[30], e0[30];
    for (int i = 0; i < n; ++i) {
        h[i] = t.m_aDepth[i + 1] - t.m_aDepth[i];
        // With E0 method 4, E0 is recomputed from each layer's N, overwriting the attributes taken
        // from the engine.
        if (r->m_nE0Method == 4)
            m_stability.e0[i] = E0FromN(t.m_aN[i], si);
        e0[i] = m_stability.e0[i];
    }
    auto pileBlock = [&](int g) {
        PileLayerEntry& b = r->m_aPileLayers[g];
        b.nLayers = static_cast<int16_t>(n);
        for (int i = 0; i < n; ++i) {
            b.dThickness[i] = h[i];
            b.dN[i] = t.m_aN[i];
            b.dE0[i] = e0[i];
            b.dMuAxis[i] = m_stability.muAxis[i];
            b.dMuPerp[i] = m_stability.muPerp[i];
            b.dSeismicFactor[i] = m_stability.de1[i];
        }
    };
    // A No. of 0 or more writes only that No.'s pile block. A No. beyond kMaxGroups writes
    // nothing.
    if (pile >= 0) {
        if (pile < kMaxGroups)
            pileBlock(pile);
        return;
    }
    // The common-strata call (pile −1) writes the horizontal-reaction layers, pile block 0 and the
    // caisson strata.
    r->m_nKhLayerCount = static_cast<int16_t>(n);
    for (int i = 0; i < n; ++i) {
        r->m_aKhLayers[i].dThickness = h[i];
        r->m_aKhLayers[i].dE0 = e0[i];
        r->m_aKhLayers[i].dDE = m_stability.de1[i];
    }
    pileBlock(0);

    // The virtual caisson's strata: down to the first stratum whose top lies below the tip. A
    // stratum 0 m thick where two boundary lines meet has no extent and no row, as it has no layer.
    const int strata = std::clamp<int>(r->m_nStrataCount, 0, 30);
    const bool multi = r->m_nLengthMode == 1;
    // d is the depth left below the strata counted so far. Example with length plus footing depth
    // 7 and thicknesses 3, 3, 3, 3: d goes 7, 4, 1, −2, and the fourth stratum is added before the
    // loop breaks, giving 4 rows.
    double d = r->m_dBearingPileLength + r->m_dFootingDepth;
    int rows = 0;
    for (int i = 0; i < strata; ++i) {
        // Only a different-length design skips strata within the meeting tolerance of 0 m.
        if (multi && std::fabs(r->m_aStrata[i].dThickness) <= kStratumMeetTolerance)
            continue;
        CaissonStratum& c = r->m_aCaissonStrata[rows++];
        c.dThickness = r->m_aStrata[i].dThickness;
        c.dCohesion = r->m_aStrata[i].dCohesion;
        c.dDE = r->m_aStrataDE1[i];
        if (d < 0.0)
            break;
        d -= r->m_aStrata[i].dThickness;
    }
    r->m_nCaissonStrataCount = static_cast<int16_t>(rows);
}

} // namespace zeko
