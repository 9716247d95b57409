#include "calc/section/danmen/danmen_chosyo.hpp"

#include "calc/section/danmen/danmen.hpp"
#include "calc/section/engine/danmen_calc.hpp"
#include "record/calc_result_store.hpp"

#include <algorithm>

namespace zeko {

DanmenResultsView DanmenResultsViewOf(const CDanmen& danmen, const CCalcResultStore* store) {
    DanmenResultsView v;
    if (const CDanmenCalc* e = danmen.m_pCalc.get()) {
        v.e0Mean = e->m_dE0Avg;
        v.beta = e->m_dBeta;
        v.bh = e->m_dBH;
        for (int s = 0; s < 2; ++s) {
            if (const double* kh = e->m_apLayerKh[s])
                std::copy(kh, kh + 30, v.layerKh[s]);
            std::copy(std::begin(e->m_dLayerBeta[s]), std::end(e->m_dLayerBeta[s]), v.layerBeta[s]);
        }
    }
    if (store != nullptr)
        v.stress = &store->m_aStressResults[0];
    return v;
}

} // namespace zeko
