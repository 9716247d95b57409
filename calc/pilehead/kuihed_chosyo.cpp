#include "calc/pilehead/kuihed_chosyo.hpp"

#include "calc/pilehead/kuihed.hpp"

#include <algorithm>

namespace zeko {

KuiHedResultsView KuiHedResultsViewOf(const CKuiHed& h) {
    static_assert(KuiHedResultsView::kChecks == CKuiHed::kChecks &&
                  KuiHedResultsView::kRows == CKuiHed::kRows);
    KuiHedResultsView v;
    for (int c = 0; c < CKuiHed::kChecks; ++c) {
        v.rows[c] = std::clamp(h.m_nCheckRows[c], 0, CKuiHed::kRows);
        if (c > h.HighestCheck())
            v.rows[c] = 0;
        for (int r = 0; r < CKuiHed::kRows; ++r) {
            // Rows keep 1 for the bridge axis and 2 across it; the text names the load state by
            // the case's kind (m_nRowLoadState is the allowable-increase code, another numbering).
            v.dir[c][r] = h.m_nRowDir[c][r] == 1 ? 1 : 0;
            v.state[c][r] = h.m_nRowCaseCode[c][r];
        }
    }
    for (int r = 0; r < CKuiHed::kRows; ++r) {
        v.force[0][r] = h.m_dRowN[0][r];
        v.force[2][r] = h.m_dRowN[2][r];
        v.force[4][r] = h.m_dRowN[4][r];
        v.force[6][r] = h.m_dRowH[1][r];
        v.force[8][r] = h.m_dRowH[3][r];
        v.force[11][r] = h.m_dRowM[1][r];
        // Each check keeps its value and allowable in the first two slots; the horizontal bearing
        // keeps σch1, σch2, their sum and the allowable.
        v.check[0][r] = h.m_dCheckValue1[0][r];
        v.check[5][r] = h.m_dCheckValue2[0][r];
        v.check[1][r] = h.m_dCheckValue1[1][r];
        v.check[6][r] = h.m_dCheckValue2[1][r];
        v.check[11][r] = h.m_dCheckValue3[1][r];
        v.check[16][r] = h.m_dCheckValue4[1][r];
        for (int c = 2; c <= 4; ++c) {
            v.check[c][r] = h.m_dCheckValue1[c][r];
            v.check[c + 5][r] = h.m_dCheckValue2[c][r];
        }
        for (int k = 0; k < 22; ++k)
            v.virtualRc[k][r] = h.m_dVirtualValues[k][r];
    }
    return v;
}

} // namespace zeko
