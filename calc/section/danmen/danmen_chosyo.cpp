/*
 * Builds the view the design-documentation text reads from the section dialog and a results store.
 * Engine values go through ChosyoReading with the record's unit flag, while the per-set layer
 * betas are copied unchanged. The stress field points at the store's first stress list. Without an
 * engine or a record, every subgrade field keeps its default, and without a store the stress field
 * does.
 */
#include "calc/section/danmen/danmen_chosyo.hpp"

#include "calc/section/danmen/danmen.hpp"
#include "calc/section/engine/danmen_calc.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_record.hpp"

#include <algorithm>

namespace zeko {

DanmenResultsView DanmenResultsViewOf(const CDanmen& danmen, const CCalcResultStore* store) {
    DanmenResultsView v;
    const CDanmenCalc* e = danmen.m_pCalc.get();
    if (e != nullptr && danmen.m_pRecord != nullptr) {
        // In the units the documentation program reads them in.
        const bool si = danmen.m_pRecord->m_nUnitSI != 0;
        const auto read = [si](ChosyoQuantity q, double held) { return ChosyoReading(q, held, si); };
        v.e0Mean = read(ChosyoQuantity::DeformationModulus, e->m_dE0Avg);
        v.beta = read(ChosyoQuantity::PileBeta, e->m_dBeta);
        v.bh = read(ChosyoQuantity::LoadingWidth, e->m_dBH);
        for (int s = 0; s < 2; ++s) {
            // A null kH set leaves its 30 readings at their defaults, but that set's layer betas
            // are still copied on the next line.
            if (const double* kh = e->m_apLayerKh[s])
                for (int i = 0; i < 30; ++i)
                    v.layerKh[s][i] = read(ChosyoQuantity::SubgradeCoefficient, kh[i]);
            std::copy(std::begin(e->m_dLayerBeta[s]), std::end(e->m_dLayerBeta[s]), v.layerBeta[s]);
        }
    }
    if (store != nullptr)
        v.stress = &store->m_aStressResults[0];
    return v;
}

} // namespace zeko
