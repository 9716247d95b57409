// Designs for the figure tests: a pile arrangement on a fresh record.
#pragma once

#include "record/design_record.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace zeko::test {

// `axis` rows along the bridge axis and `perp` perpendicular rows at `spacing` m, centred;
// `deleted` holds 1-based (axis row, perpendicular row) pairs.
inline std::unique_ptr<CDesignRecord> Arrangement(int axis, int perp, double spacing = 2.5, int pattern = 1,
                                                  const std::vector<std::pair<int, int>>& deleted = {}) {
    auto r = CDesignRecord::Create();
    r->m_nPileKind = 1;
    r->m_dDiameter = 1.0;
    r->m_nRowsAxis = static_cast<int16_t>(axis);
    r->m_nRowsPerp = static_cast<int16_t>(perp);
    r->m_nPattern = static_cast<int16_t>(pattern);
    for (int i = 0; i < axis; ++i) {
        r->m_aRowsAxis[i].dDistance = (i - (axis - 1) / 2.0) * spacing;
        r->m_aRowsAxis[i].nPiles = static_cast<int16_t>(pattern == 2 ? (perp + (i % 2 == 0)) / 2 : perp);
    }
    for (int j = 0; j < perp; ++j) {
        r->m_aRowsPerp[j].dDistance = (j - (perp - 1) / 2.0) * spacing;
        r->m_aRowsPerp[j].nPiles = static_cast<int16_t>(pattern == 2 ? (axis + (j % 2 == 0)) / 2 : axis);
    }
    r->m_nDeleted = static_cast<int16_t>(deleted.size());
    for (std::size_t k = 0; k < deleted.size(); ++k) {
        r->m_aDeleted[k].nAxis = static_cast<int16_t>(deleted[k].first);
        r->m_aDeleted[k].nPerp = static_cast<int16_t>(deleted[k].second);
    }
    return r;
}

} // namespace zeko::test
