// Strata of the pile groups: μ from a spacing, the embedded length, and the transfers between a
// group's layer entry and the page's working copy. Counts and group indices come from design
// files and are used only within their 30-entry tables.
#include "input/stability/strata.hpp"

#include <algorithm>

#include "input/stability/ia_hanryoku.hpp"
#include "record/design_record.hpp"

namespace zeko {

namespace {

constexpr int kTable = 30;

bool ValidGroup(int g) {
    return g >= 0 && g < kTable;
}
int ClampCount(int n) {
    return std::clamp(n, 0, kTable);
}

} // namespace

double HanryokuGroupFactor(const CDesignRecord* rec, double spacing) {
    if (rec == nullptr)
        return 1.0;
    const double D = EffectiveDiameter(rec->m_nPileKind, rec->m_dDiameter, rec->m_dColumnDiameter);
    // Written so that a spacing or diameter that is not entered (or not a number) gives 1.0.
    if (IsEntered(D) && spacing > 0.0 && spacing < 2.5 * D)
        return 1.0 - 0.2 * (2.5 - spacing / D);
    return 1.0;
}

double HanryokuEmbeddedLength(const CDesignRecord* rec, int pageMode, int group, double length) {
    return CIAHanryoku::EmbeddedLengthOf(rec, group, length, pageMode != 0 ? 1 : 0);
}

void LoadStrataGroup(CDesignRecord* rec, int g) {
    if (rec == nullptr || !ValidGroup(g))
        return;
    CDesignRecord& r = *rec;
    const int count = ClampCount(r.m_aPileLayers[g].nLayers);
    r.m_nLayers = static_cast<int16_t>(count);
    for (int j = 0; j < count; ++j) {
        r.m_aLayers[j].dThickness = r.m_aPileLayers[g].dThickness[j];
        r.m_aLayers[j].dE0 = r.m_aPileLayers[g].dE0[j];
        r.m_aLayers[j].dDE = r.m_aPileLayers[g].dSeismicFactor[j];
    }
}

void StoreStrataGroup(CDesignRecord* rec, int g) {
    if (rec == nullptr || !ValidGroup(g))
        return;
    CDesignRecord& r = *rec;
    const int count = ClampCount(r.m_nLayers);
    r.m_aPileLayers[g].nLayers = static_cast<int16_t>(count);
    for (int j = 0; j < count; ++j) {
        r.m_aPileLayers[g].dThickness[j] = r.m_aLayers[j].dThickness;
        r.m_aPileLayers[g].dE0[j] = r.m_aLayers[j].dE0;
        r.m_aPileLayers[g].dSeismicFactor[j] = r.m_aLayers[j].dDE;
    }
}

} // namespace zeko
