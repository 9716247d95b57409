// The current-pile fields of one pile group for the length of one section-engine operation.
#pragma once

#include "calc/section/engine/danmen_calc.hpp"
#include "engine/group_analysis.hpp"

#include <cstring>

namespace zeko {

// For a different-length pile the base engine's body routines read the pile's projection,
// embedment length, stiffness and layers from the record's current fields: the pile's group
// goes there for the operation, and the fields hold their own values again afterwards, so an
// operation never leaves the current pile-kind No. with another No.'s values.
class CurrentPileGuard {
  public:
    CurrentPileGuard(CDanmenCalc& e, bool active, int g) : m_r(e.m_pRecord), m_active(active) {
        if (!m_active)
            return;
        CDesignRecord* r = m_r;
        m_projection = r->m_dProjection;
        m_length = r->m_dEmbedLength;
        m_young = r->m_dYoungModulus;
        m_inertia = r->m_dInertia;
        m_inertiaWeak = r->m_dInertiaWeak;
        m_layerCount = r->m_nLayers;
        std::memcpy(m_layers, r->m_aLayers, sizeof m_layers);
        r->m_dProjection = r->m_aProjection[g];
        r->m_dEmbedLength = r->m_aEmbedLength[g];
        r->m_dYoungModulus = r->m_aYoungModulus[g];
        r->m_dInertia = r->m_aInertia[g];
        r->m_dInertiaWeak = r->m_aInertiaWeak[g];
        const int layers = r->m_aPileLayers[g].nLayers;
        if (layers >= 1 && layers <= 30)
            CopyGroupLayersToCurrent(r, g, layers);
    }
    ~CurrentPileGuard() {
        if (!m_active)
            return;
        CDesignRecord* r = m_r;
        r->m_dProjection = m_projection;
        r->m_dEmbedLength = m_length;
        r->m_dYoungModulus = m_young;
        r->m_dInertia = m_inertia;
        r->m_dInertiaWeak = m_inertiaWeak;
        r->m_nLayers = m_layerCount;
        std::memcpy(r->m_aLayers, m_layers, sizeof m_layers);
    }
    CurrentPileGuard(const CurrentPileGuard&) = delete;
    CurrentPileGuard& operator=(const CurrentPileGuard&) = delete;

  private:
    CDesignRecord* m_r;
    bool m_active;
    double m_projection{}, m_length{}, m_young{}, m_inertia{}, m_inertiaWeak{};
    int16_t m_layerCount{};
    PileLayer m_layers[30]{};
};

} // namespace zeko
