// The pile-kind-No. loop of the detailed chapter's sections. A single-length design writes its
// one pile from the results as they stand; a different-length design makes each No. current and
// calculates it before its block is written, and afterwards puts the design back as it was and
// the engine, the result dialog's tables and the record's current results on the No. that was
// current before, so that printing changes nothing the user sees.
#include "calc/bearing/siji.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zeko {

void CSiji::ForEachReportGroup(const std::function<void(int g)>& body) {
    CDesignRecord* r = m_pRecord;
    CSijiCalc& e = *m_pCalc;
    if (r->m_nLengthMode != 1) {
        body(0);
        return;
    }
    const int n =
        std::clamp<int>(r->m_nSlopeDir != 0 ? r->m_nGroupRowsPerp : r->m_nGroupRowsAxis, 0, kMaxGroups);
    const std::vector<unsigned char> before(r->Bytes(), r->Bytes() + sizeof(CDesignRecord));
    const int shown = std::clamp<int>(r->m_nCurGroup, 0, kMaxGroups - 1);
    for (int g = 0; g < n; ++g) {
        SelectPile(g, 0);
        // The run calculated every No.; one that cannot be calculated again is left out.
        if (e.SetPileStrata(g) != 0 || e.Calculate() != 0)
            continue;
        TakeTables();
        body(g);
    }
    SelectPile(shown, 0);
    if (e.SetPileStrata(shown) == 0 && e.Calculate() == 0)
        TakeTables();
    e.SetPileStrata(-1);
    std::memcpy(r->Bytes(), before.data(), before.size());
}

} // namespace zeko
