// The subsection 地盤反力係数 of the section report's design conditions: per pile-kind No. and
// subgrade variant (base values, the perpendicular base values of H-steel piles, the group-pile
// effect by direction) the section engine's stored subgrade values are made current and the
// stability report's subgrade writer prints them with its strata figure.
#include "calc/section/danmen/danmen.hpp"

#include "calc/stability/subgrade_section.hpp"
#include "report/report_file.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

namespace {

// The subgrade variants of a No. in order: the base values (and the perpendicular ones of an
// H-steel pile), then with the group-pile effect its kH along the axis (both directions when the
// two group-factor spacings agree) and perpendicular.
int SubgradeVariants(const CDesignRecord& r, int variants[4]) {
    int nv = r.m_nPileKind == kPileHSteel ? 2 : 1;
    if (r.m_nGroupEffect != 0) {
        const bool axisSet = r.m_dGroupEffectAxis != kNotEntered;
        const bool perpSet = r.m_dGroupEffectPerp != kNotEntered;
        nv = axisSet != perpSet || std::fabs(r.m_dGroupEffectAxis - r.m_dGroupEffectPerp) < 0.0001 ? 3 : 4;
    }
    int count = 0;
    for (int v = 0; v < nv; ++v)
        if (v != 1 || r.m_nPileKind == kPileHSteel)
            variants[count++] = v;
    return count;
}

} // namespace

void CDanmen::LoadSubgradeVariant(int g, int v) {
    CDesignRecord* r = m_pRecord;
    CDanmenCalc& e = *m_pCalc;
    if (g < 0 || g >= kDanmenKinds || v < 0 || v > 3)
        return;
    // The direction whose stored values the variant prints: the group effect of the bridge axis
    // unless only the perpendicular spacing is given.
    const bool axisSet = r->m_dGroupEffectAxis != kNotEntered;
    const bool perpSet = r->m_dGroupEffectPerp != kNotEntered;
    int d = v == 1 || v == 3 ? 1 : 0;
    if (v == 2 && !axisSet && perpSet)
        d = 1;
    // The pile, its layers and the base values of direction d (a No. the engine cannot select
    // still gets its pile values).
    if (e.SelectPileGroup(g, d) != 0)
        MakeKindCurrent(g);
    const int layers = std::clamp<int>(r->m_nLayers, 0, 30);
    const PileLayerEntry& t = r->m_aPileLayers[g];
    double* arrays[6] = {e.LayerArray1(), e.LayerArray2(), e.LayerArray3(),
                         e.LayerArray4(), e.LayerArray5(), e.LayerArray6()};
    const bool effect = v >= 2;
    for (int i = 0; i < layers; ++i) {
        const double f = !effect ? 1.0 : (d == 0 ? +t.dMuAxis[i] : +t.dMuPerp[i]);
        arrays[0][i] = r->m_aGroupKh1[g][d][i] * f;
        arrays[1][i] = r->m_aGroupKh2[g][d][i] * f;
        arrays[2][i] = r->m_aGroupKh3[g][d][i] * f;
        arrays[3][i] = r->m_aGroupKh4[g][d][i] * f;
        arrays[4][i] = r->m_aGroupKh5[g][d][i] * f;
        arrays[5][i] = r->m_aGroupKh6[g][d][i] * f;
    }
    e.m_dE0Avg = e.m_dGroupKhValues[0][g][d];
    e.m_dBeta = e.m_dGroupKhValues[1][g][d];
    e.m_dBH = e.m_dGroupKhValues[2][g][d];
    e.m_dKh = e.m_dGroupKhValues[3][g][d];
    // The spring coefficients and β of the same data: the stored group-effect set is that of
    // direction d.
    const int stored = effect ? 2 + d : d;
    for (int s = 0; s < 3; ++s) {
        e.m_dK1[s] = e.m_dGroupK[0][g][stored][s];
        e.m_dK2[s] = e.m_dGroupK[1][g][stored][s];
        e.m_dK3[s] = e.m_dGroupK[2][g][stored][s];
        e.m_dK4[s] = e.m_dGroupK[3][g][stored][s];
        e.m_dKHinge[s] = e.m_dGroupK[4][g][stored][s];
        for (int i = 0; i < 30; ++i)
            e.m_dLayerBeta[s][i] = effect ? e.m_dGroupBetaGE[d][g][s][i] : e.m_dGroupBeta[g][d][s][i];
    }
}

void CDanmen::WriteSubgradeSection(CReportFile* f, int mode) {
    CDesignRecord* r = m_pRecord;
    CDanmenCalc& e = *m_pCalc;
    const int n = DesignConditionKinds();
    f->Printf("<RP>\n");
    f->Printf("<PRE>\n");
    f->Printf("<OUTLINE,LEVEL=3>　　地盤反力係数</OUTLINE>\n\n");
    f->Printf("</PRE>\n");
    for (int g = 0; g < n; ++g) {
        if (r->m_nLengthMode != 0) {
            if (g > 0)
                f->Printf("<RP>\n");
            f->Printf("<PRE>\n");
            f->Printf("　　(%d) 杭種番号 %d\n\n", g + 1, g + 1);
            f->Printf("</PRE>\n");
        }
        int variants[4];
        const int count = SubgradeVariants(*r, variants);
        double angle = 0.0;
        if (r->m_nAnteiDone != 0 && r->m_nRaked != 0)
            angle = r->m_nLengthMode != 0 && r->m_nSlopeDir != 0 ? +r->m_aRakeAnglePerp[g]
                                                                 : +r->m_aRakeAngleAxis[g];
        for (int k = 0; k < count; ++k) {
            const int v = variants[k];
            LoadSubgradeVariant(g, v);
            WriteModulusSection(f, 1, mode, r, e.m_dE0Avg, e.m_dBeta, e.m_dBH, e.m_dKh, e.m_dRelaxFactor,
                                e.LayerArray4(), e.LayerArray5(), e.LayerArray6(), e.LayerArray1(),
                                e.LayerArray2(), e.LayerArray3(), e.m_dLayerBeta, e.m_dK1, e.m_dK2, e.m_dK3,
                                e.m_dK4, e.m_dKHinge, static_cast<short>(v), angle);
        }
    }
}

} // namespace zeko
