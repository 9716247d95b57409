// Shared helpers of the stability pages.
#include "input/stability/page_util.hpp"

#include "input/framework/cell_int.hpp"
#include "platform/window.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <climits>

namespace zeko {

// A null page does nothing, and an id without a control is skipped, so lists can name controls a
// template may lack.
void EnableItems(CWnd* page, std::initializer_list<int> ids, bool enable) {
    if (page == nullptr)
        return;
    for (int id : ids) {
        if (CWnd* w = page->GetDlgItem(id))
            w->EnableWindow(enable);
    }
}

void ShowItems(CWnd* page, std::initializer_list<int> ids, bool show) {
    if (page == nullptr)
        return;
    for (int id : ids) {
        if (CWnd* w = page->GetDlgItem(id))
            w->ShowWindow(show);
    }
}

// Only a different-length design with a nonzero slope direction counts as perpendicular. A
// single-length design always takes the bridge axis.
bool SlopeIsPerpendicular(const CDesignRecord& r) {
    return r.m_nLengthMode != 0 && r.m_nSlopeDir != 0;
}

} // namespace zeko
