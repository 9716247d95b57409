// The tab control: its tab texts and selection, and the user's choice of a tab with the
// selection notices to the parent dialog.
#include "platform/tab_ctrl.hpp"

namespace zeko {

int CTabCtrl::InsertItem(int index, std::string_view text) {
    if (index < 0)
        return -1;
    // An index past the end is clamped to the size, so the tab is appended: with 3 tabs,
    // InsertItem(7, ...) inserts at and returns 3.
    const auto at = std::min(static_cast<std::size_t>(index), m_items.size());
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::string(text));
    // Keeps the same tab selected: an empty control selects its new first tab, and an insert at or
    // before the selected index pushes the selection right, e.g. selection 1 and an insert at 0
    // give selection 2.
    if (m_sel < 0)
        m_sel = 0;
    else if (static_cast<std::size_t>(m_sel) >= at && m_items.size() > 1)
        ++m_sel;
    Changed(Change::Items);
    return static_cast<int>(at);
}

bool CTabCtrl::DeleteItem(int index) {
    if (index < 0 || index >= GetItemCount())
        return false;
    m_items.erase(m_items.begin() + index);
    // The selection follows its tab when an earlier tab goes; deleting the selected tab leaves the
    // index on the tab that followed, or on the new last tab: 3 tabs, selection 2, delete 2 gives
    // selection 1.
    if (m_items.empty())
        m_sel = -1;
    else if (m_sel > index || m_sel >= GetItemCount())
        --m_sel;
    Changed(Change::Items);
    return true;
}

bool CTabCtrl::DeleteAllItems() {
    m_items.clear();
    m_sel = -1;
    Changed(Change::Items);
    return true;
}

std::string CTabCtrl::GetItemText(int index) const {
    if (index < 0 || index >= GetItemCount())
        return {};
    return m_items[static_cast<std::size_t>(index)];
}

bool CTabCtrl::SetItemText(int index, std::string_view text) {
    if (index < 0 || index >= GetItemCount())
        return false;
    m_items[static_cast<std::size_t>(index)] = std::string(text);
    Changed(Change::Items);
    return true;
}

int CTabCtrl::SetCurSel(int index) {
    if (index < 0 || index >= GetItemCount())
        return -1;
    const int previous = m_sel;
    m_sel = index;
    Changed(Change::Selection);
    return previous;
}

namespace dlg {
ControlTemplate TabControl(int id, Rect r) {
    ControlTemplate t;
    t.kind = ControlKind::TabControl;
    t.id = id;
    t.rect = r;
    t.style = StyleTabStop;
    return t;
}
} // namespace dlg

namespace user {
bool ChooseTab(CTabCtrl& tabs, int index) {
    if (index < 0 || index >= tabs.GetItemCount())
        return false;
    if (!tabs.IsCreated() || !tabs.IsWindowEnabled() || !tabs.IsWindowVisible())
        return false;
    // The token is checked after SetFocus and after the notice, so a control whose token expired
    // meanwhile is not used again.
    std::weak_ptr<bool> alive = tabs.AliveToken();
    tabs.SetFocus();
    if (alive.expired())
        return false;
    if (tabs.GetCurSel() == index)
        return true;
    CWnd* parent = tabs.GetParentDialog();
    const auto id = static_cast<UINT>(tabs.GetDlgCtrlID());
    const LRESULT refused = tabs.SendNotify(parent, id, TCN_SELCHANGING);
    if (alive.expired() || refused != 0)
        return false;
    tabs.SetCurSel(index);
    tabs.SendNotify(parent, id, TCN_SELCHANGE);
    return true;
}
} // namespace user

} // namespace zeko
