// The tab control of a dialog: a row of labelled tabs with one selected, over an area where the
// dialog shows and hides its own controls. A person's choice of a tab tells the parent dialog
// first TCN_SELCHANGING (whose handler may refuse the change by answering non-zero) and then
// TCN_SELCHANGE, both as WM_NOTIFY; the program's own SetCurSel tells nobody.
#pragma once

#include "platform/window.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zeko {

// Notice codes of the tab control (NMHDR::code).
enum : int {
    TCN_SELCHANGE = -551,
    TCN_SELCHANGING = -552,
};

class CTabCtrl : public CWnd {
  public:
    explicit CTabCtrl(int id = 0) : CWnd(ControlKind::TabControl, id) {}

    // Inserts a tab before `index` (at the end when index is past it); returns its index, -1
    // for a negative index. The first tab inserted into an empty control becomes selected.
    int InsertItem(int index, std::string_view text);
    bool DeleteItem(int index);
    bool DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    std::string GetItemText(int index) const;
    bool SetItemText(int index, std::string_view text);
    // The selected tab, -1 when there is none.
    int GetCurSel() const { return m_sel; }
    // Selects tab `index` without a notice; returns the previous selection, -1 for an index
    // outside the tabs (nothing changes then).
    int SetCurSel(int index);

  private:
    std::vector<std::string> m_items;
    int m_sel = -1;
};

namespace dlg {
ControlTemplate TabControl(int id, Rect r = {});
} // namespace dlg

namespace user {
// Clicks tab `index`: the focus moves to the control, TCN_SELCHANGING (a non-zero answer keeps
// the old tab), the selection, TCN_SELCHANGE. Choosing the selected tab again sends nothing.
// False for an index outside the tabs, a disabled or hidden control, or a refused change.
bool ChooseTab(CTabCtrl& tabs, int index);
} // namespace user

} // namespace zeko
