#include "calc/bearing/siji_chosyo.hpp"

#include "calc/bearing/siji_calc.hpp"
#include "record/design_record.hpp"

#include <algorithm>

namespace zeko {

SijiResultsView SijiResultsViewOf(const CSijiCalc& e, const CDesignRecord& r) {
    SijiResultsView v;
    v.tipN = e.m_dTipN;
    v.tipN4D = e.m_dAverageN4D;
    v.qd = e.m_dQd;
    v.kv = e.m_dSpringKv;
    v.kvA = e.m_dSpringFactorA;
    // Areas and the subgrade values in the units the documentation program reads them in, which
    // for SI designs are not always those the engine holds them in.
    const bool si = r.m_nUnitSI != 0;
    const auto read = [si](ChosyoQuantity q, double held) { return ChosyoReading(q, held, si); };
    v.netArea = read(ChosyoQuantity::Area, e.m_dNetArea);
    v.plugArea = read(ChosyoQuantity::Area, e.m_dInnerArea);
    v.ws = e.m_dWs;
    v.ws2 = e.m_dWsBelowNeutral;
    // The subgrade reaction of the bridge axis.
    v.khBeta = read(ChosyoQuantity::PileBeta, e.m_aBeta[0]);
    v.khBH = read(ChosyoQuantity::LoadingWidth, e.m_aBH[0]);
    v.khE0 = read(ChosyoQuantity::DeformationModulus, e.m_aE0[0]);
    // The bearing results give kH as the engine holds it (kgf/cm³ in a gravitational design), unlike
    // the stability and section results, which give it in tf/m³.
    v.khNormal = e.m_aKh[0];
    v.khSeismic = e.m_aKhSeismic[0];
    for (int j = 0; j < 2; ++j) {
        v.friction[j] = e.m_aFrictionSum[j];
        v.tipFriction[j] = e.m_aFrictionSumNsfBelowNeutral[j];
        v.rnf[j] = e.m_aNegFriction[j];
        v.rnfi[j] = e.m_aRnfReduced[j];
        v.ru[j] = e.m_aRu[j];
        v.pu[j] = e.m_aPu[j];
    }
    v.ru2[0] = e.m_dRuBelowNeutral;
    v.re[0] = e.m_dInfluenceRadius;
    v.ao[0] = e.m_dInfluenceArea;
    v.ai[0] = e.m_dShareArea;
    v.fn[0] = e.m_dNegFrictionIntensity;
    v.ru2[1] = v.re[1] = v.ao[1] = v.ai[1] = v.fn[1] = kNotEntered;
    const LayerTable& t = e.m_SeismicLayers;
    v.seismicLayers = std::clamp<int>(t.m_nCount, 0, 30);
    std::copy(std::begin(t.m_aDepth), std::end(t.m_aDepth), v.layerDepth);
    std::copy(std::begin(t.m_aN), std::end(t.m_aN), v.layerN);
    std::copy(std::begin(e.m_aVs), std::end(e.m_aVs), v.layerVs);
    v.groundPeriod = e.m_dGroundPeriod;
    return v;
}

} // namespace zeko
