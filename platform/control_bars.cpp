// Menus, bars, the recent-file list and the frame that updates them while idle.
#include "platform/control_bars.hpp"

#include "platform/profile.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <filesystem>

namespace zeko {

namespace {

// Remembers whether a handler decided the enabling: one that only sets a check mark, or does
// nothing, leaves the item as it is.
class TrackingCmdUI : public CCmdUI {
  public:
    using CCmdUI::CCmdUI;
    // Records that a handler decided the enabling. It is set only through Enable, not through
    // SetCheck or SetText.
    void Enable(bool on) override {
        CCmdUI::Enable(on);
        enableSet = true;
    }
    bool enableSet = false;
};

ItemState FromUpdate(const TrackingCmdUI& ui) {
    ItemState s;
    s.updateHandled = true;
    s.enableSet = ui.enableSet;
    s.enabled = ui.m_bEnabled;
    s.check = ui.m_nCheck;
    s.text = ui.m_text;
    return s;
}

} // namespace

// The kQueryCommandHandler code with a null CCmdUI only asks whether a table would take the id.
bool HasCommandHandler(CCmdTarget& target, UINT id) {
    return target.OnCmdMsg(id, kQueryCommandHandler, nullptr);
}

// Without an update handler, disableIfNoHandler decides. For example, with disable true and no
// command handler, the result is enabled false and enableSet true. With disable false, enableSet
// stays false, so callers keep their own state.
ItemState QueryItemState(CCmdTarget& target, UINT id, bool disableIfNoHandler, CWnd* control) {
    TrackingCmdUI ui(id, control);
    if (target.OnCmdMsg(id, 0, &ui))
        return FromUpdate(ui);
    ItemState state;
    state.enabled = !disableIfNoHandler || HasCommandHandler(target, id);
    state.enableSet = disableIfNoHandler;
    return state;
}

// ---- Menus

void UpdateMenuItems(std::vector<MenuItem>& items, CCmdTarget& target) {
    // Popups recurse. Separators and the recent-file range are skipped. A check mark or text
    // changes only when a handler supplied one.
    for (MenuItem& item : items) {
        if (item.isPopup) {
            UpdateMenuItems(item.popup, target);
            continue;
        }
        if (item.IsSeparator())
            continue;
        // The recent files answer for themselves (see CRecentFileList::UpdateMenu).
        if (item.id >= ID_FILE_MRU_FILE1 && item.id <= ID_FILE_MRU_LAST)
            continue;
        ItemState s = QueryItemState(target, item.id, true);
        item.enabled = s.enabled;
        if (s.check)
            item.checked = *s.check != 0;
        if (s.text)
            item.text = *s.text;
    }
}

// Depth-first: the first matching command item wins. Popup items themselves are never compared.
MenuItem* FindMenuItem(std::vector<MenuItem>& items, UINT id) {
    for (MenuItem& item : items) {
        if (item.isPopup) {
            if (MenuItem* found = FindMenuItem(item.popup, id))
                return found;
        } else if (!item.IsSeparator() && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

// ---- The recent-file list

CRecentFileList::CRecentFileList(int size, std::string section, std::string entry)
    : m_size(size < 1 ? 1 : size), m_section(std::move(section)), m_entry(std::move(entry)) {}

// Example with size 3 and the list [a, b, c]: Add(b) gives [b, a, c], then Add(d) gives [d, b, a].
void CRecentFileList::Add(const std::string& path) {
    if (path.empty())
        return;
    m_files.erase(std::remove(m_files.begin(), m_files.end(), path), m_files.end());
    m_files.insert(m_files.begin(), path);
    if (GetSize() > m_size)
        m_files.resize(static_cast<std::size_t>(m_size));
}

void CRecentFileList::Remove(int index) {
    if (index < 0 || index >= GetSize())
        return;
    m_files.erase(m_files.begin() + index);
}

// Keys come from the entry pattern with indices from 1 to m_size. Empty and repeated paths are
// skipped, so the list can come out shorter than the stored keys.
void CRecentFileList::ReadList(const Profile& profile) {
    m_files.clear();
    for (int i = 1; i <= m_size; ++i) {
        std::string path = profile.GetString(m_section, Format(m_entry.c_str(), i));
        if (!path.empty() && std::find(m_files.begin(), m_files.end(), path) == m_files.end())
            m_files.push_back(path);
    }
}

// All m_size keys are written, with empty strings past the end, so entries left over from a longer
// list are overwritten.
void CRecentFileList::WriteList(Profile& profile) const {
    for (int i = 1; i <= m_size; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - 1);
        profile.WriteString(m_section, Format(m_entry.c_str(), i),
                            k < m_files.size() ? m_files[k] : std::string());
    }
}

// The comparison is purely lexical on normalized paths; the file system is never consulted.
std::string CRecentFileList::GetDisplayName(int index, const std::string& currentDir) const {
    if (index < 0 || index >= GetSize())
        return {};
    std::filesystem::path p(m_files[static_cast<std::size_t>(index)]);
    if (!currentDir.empty() && p.has_parent_path() &&
        p.parent_path().lexically_normal() == std::filesystem::path(currentDir).lexically_normal())
        return p.filename().string();
    return p.string();
}

// Only the first ID_FILE_MRU_FILE1 found at a level is handled, and the function returns after it.
void CRecentFileList::UpdateMenu(std::vector<MenuItem>& items, const std::string& currentDir,
                                 const std::string& emptyText) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
        MenuItem& item = items[i];
        if (item.isPopup) {
            UpdateMenu(item.popup, currentDir, emptyText);
            continue;
        }
        if (item.id != ID_FILE_MRU_FILE1)
            continue;
        if (m_files.empty()) {
            item.text = emptyText;
            item.enabled = false;
            return;
        }
        std::vector<MenuItem> entries;
        for (int k = 0; k < GetSize(); ++k) {
            // Ids run on from ID_FILE_MRU_FILE1. The mnemonic is (k+1) % 10, so the tenth entry
            // reads "&0".
            MenuItem e =
                MenuItem::Command(ID_FILE_MRU_FILE1 + static_cast<UINT>(k),
                                  Format("&%d %s", (k + 1) % 10, GetDisplayName(k, currentDir).c_str()));
            entries.push_back(std::move(e));
        }
        // The placeholder is replaced by the entries. They keep MenuItem's default enabled state.
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(i), entries.begin(), entries.end());
        return;
    }
}

// ---- Toolbars

bool CToolBar::Create(CWnd* parent, UINT barId, int resourceId, std::vector<UINT> buttons) {
    // A second Create on the same bar fails and leaves its buttons unchanged.
    if (m_created)
        return false;
    SetDlgCtrlID(static_cast<int>(barId));
    m_resource = resourceId;
    m_buttons.clear();
    for (UINT id : buttons)
        m_buttons.push_back({id, true, false});
    // Without a parent, the bar is only marked as created.
    if (parent)
        parent->AttachChild(*this);
    else
        MarkCreated(true);
    return true;
}

// Id 0 never matches, so separators cannot be found.
const CToolBar::Button* CToolBar::FindButton(UINT id) const {
    for (const Button& b : m_buttons) {
        if (b.id == id && id != 0)
            return &b;
    }
    return nullptr;
}

// A button keeps its state unless a handler decided it. Change::Enabled is signalled once, and
// only if some button actually changed.
void CToolBar::OnUpdateCmdUI(CCmdTarget& target, bool disableIfNoHandler) {
    bool changed = false;
    for (Button& b : m_buttons) {
        if (b.id == 0)
            continue;
        ItemState s = QueryItemState(target, b.id, disableIfNoHandler);
        const bool enabled = s.enableSet ? s.enabled : b.enabled;
        const bool checked = s.check ? *s.check != 0 : b.checked;
        if (enabled != b.enabled || checked != b.checked)
            changed = true;
        b.enabled = enabled;
        b.checked = checked;
    }
    if (changed)
        Changed(Change::Enabled);
}

// ---- The status bar

bool CStatusBar::Create(CWnd* parent, UINT barId, std::vector<std::pair<UINT, std::string>> indicators) {
    if (m_created)
        return false;
    SetDlgCtrlID(static_cast<int>(barId));
    m_panes.clear();
    for (auto& [id, text] : indicators)
        m_panes.push_back({id, m_panes.empty() ? std::string() : text, true});
    if (parent)
        parent->AttachChild(*this);
    else
        MarkCreated(true);
    return true;
}

int CStatusBar::CommandToIndex(UINT id) const {
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

// Change::Text is signalled even when the text is the same.
bool CStatusBar::SetPaneText(int index, std::string_view text) {
    if (index < 0 || index >= static_cast<int>(m_panes.size()))
        return false;
    m_panes[static_cast<std::size_t>(index)].text = std::string(text);
    Changed(Change::Text);
    return true;
}

std::string CStatusBar::GetPaneText(int index) const {
    if (index < 0 || index >= static_cast<int>(m_panes.size()))
        return {};
    return m_panes[static_cast<std::size_t>(index)].text;
}

void CStatusBar::OnUpdateCmdUI(CCmdTarget& target) {
    bool changed = false;
    // Starts at 1 to leave the message pane to SetPaneText. With disableIfNoHandler false, a pane
    // changes only through an update handler.
    for (std::size_t i = 1; i < m_panes.size(); ++i) {
        Pane& p = m_panes[i];
        ItemState s = QueryItemState(target, p.id, false);
        if (!s.updateHandled)
            continue;
        if (s.enableSet && s.enabled != p.enabled) {
            changed = true;
            p.enabled = s.enabled;
        }
        if (s.text && *s.text != p.text) {
            p.text = *s.text;
            changed = true;
        }
    }
    if (changed)
        Changed(Change::Enabled);
}

// ---- Dialog bars

bool CDialogBar::Create(CFrameWnd* owner, UINT barId, BarDock dock) {
    // Owner and dock are stored even when creation fails.
    m_owner = owner;
    m_dock = dock;
    if (!CreateWindowTree(owner, false))
        return false;
    SetDlgCtrlID(static_cast<int>(barId));
    return true;
}

void CDialogBar::OnUpdateCmdUI(CCmdTarget& target, bool disableIfNoHandler) {
    // Only buttons, check boxes and radios take part; other controls are left as they are.
    for (CWnd* child : ControlsInOrder(*this)) {
        ControlKind k = child->Kind();
        if (k != ControlKind::Button && k != ControlKind::CheckBox && k != ControlKind::Radio)
            continue;
        const UINT id = static_cast<UINT>(child->GetDlgCtrlID());
        TrackingCmdUI ui(id, child);
        // The bar's own update handlers first, then the road; "no handler" means neither the
        // bar nor the road would take the command.
        ItemState s;
        if (CWnd::OnCmdMsg(id, 0, &ui)) {
            s = FromUpdate(ui);
        } else {
            s = QueryItemState(target, id, false, child);
            // A control some handler would carry out keeps the state the program gave it.
            if (!s.updateHandled && disableIfNoHandler &&
                !CWnd::OnCmdMsg(id, kQueryCommandHandler, nullptr) && !HasCommandHandler(target, id)) {
                s.enabled = false;
                s.enableSet = true;
            }
        }
        if (s.enableSet)
            child->EnableWindow(s.enabled);
        if (s.check)
            child->SetCheck(*s.check);
        if (s.text)
            child->SetWindowText(*s.text);
    }
}

// The id is in the low word and the notification code in the high word.
bool CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const int code = static_cast<int>(HIWORD(wParam));
    if (CWnd::OnCmdMsg(id, code, nullptr))
        return true;
    // What the bar does not handle itself goes along its owner's road, as a menu command would.
    if (m_owner != nullptr && code == BN_CLICKED)
        return m_owner->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0) != 0;
    (void)lParam;
    return false;
}

// ---- The frame with bars

const MessageMap* CBarFrameWnd::ClassMessageMap() {
    // The toggle range covers both the toolbar and status bar ids. The key indicators are mapped
    // for caps, num and kana only.
    static const MessageMap map =
        MessageMapBuilder<CBarFrameWnd>(CWnd::ClassMessageMap())
            .CommandRange(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CBarFrameWnd::OnBarCheckCommand)
            .UpdateCommandUIRange(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CBarFrameWnd::OnUpdateControlBarMenu)
            .UpdateCommandUI(ID_INDICATOR_CAPS, &CBarFrameWnd::OnUpdateKeyIndicator)
            .UpdateCommandUI(ID_INDICATOR_NUM, &CBarFrameWnd::OnUpdateKeyIndicator)
            .UpdateCommandUI(ID_INDICATOR_KANA, &CBarFrameWnd::OnUpdateKeyIndicator)
            .Build();
    return &map;
}

void CBarFrameWnd::AddControlBar(CWnd* bar) {
    if (bar && std::find(m_bars.begin(), m_bars.end(), bar) == m_bars.end())
        m_bars.push_back(bar);
}

CWnd* CBarFrameWnd::GetControlBar(UINT id) const {
    for (CWnd* bar : m_bars) {
        if (static_cast<UINT>(bar->GetDlgCtrlID()) == id)
            return bar;
    }
    return nullptr;
}

void CBarFrameWnd::ShowControlBar(CWnd* bar, bool show) {
    if (bar)
        bar->ShowWindow(show);
}

bool CBarFrameWnd::OnBarCheck(UINT id) {
    CWnd* bar = GetControlBar(id);
    if (!bar)
        return false;
    ShowControlBar(bar, !bar->IsShown());
    return true;
}

// With no bar the item is greyed. Otherwise only the check mark is set, so enableSet stays false
// and the item keeps its enabling.
void CBarFrameWnd::OnUpdateControlBarMenu(CCmdUI* ui) {
    CWnd* bar = GetControlBar(ui->m_nID);
    if (!bar) {
        ui->Enable(false);
        return;
    }
    ui->SetCheck(bar->IsShown() ? 1 : 0);
}

void CBarFrameWnd::OnUpdateKeyIndicator(CCmdUI* ui) {
    ui->Enable(m_keyState && m_keyState(ui->m_nID));
}

// Bars not yet created or hidden are skipped, and bars of other types are ignored. Passing *this
// starts each bar's road at this frame.
void CBarFrameWnd::OnIdleUpdateCmdUI() {
    for (CWnd* bar : m_bars) {
        if (!bar->IsCreated() || !bar->IsShown())
            continue;
        if (auto* tb = dynamic_cast<CToolBar*>(bar))
            tb->OnUpdateCmdUI(*this);
        else if (auto* sb = dynamic_cast<CStatusBar*>(bar))
            sb->OnUpdateCmdUI(*this);
        else if (auto* db = dynamic_cast<CDialogBar*>(bar))
            db->OnUpdateCmdUI(*this);
    }
}

// The update step runs on a copy of the template before the recent files are inserted, so their
// entries are never greyed by it.
std::vector<MenuItem> CBarFrameWnd::GetMenuForDisplay() {
    std::vector<MenuItem> menu = CurrentMenuTemplate();
    UpdateMenuItems(menu, *this);
    if (m_recent)
        m_recent->UpdateMenu(menu, m_currentDir ? m_currentDir() : std::string(), kRecentFileEmpty);
    return menu;
}

// Storing a new template signals Change::Items so the renderer rebuilds the menu.
void CBarFrameWnd::SetMenuTemplate(std::vector<MenuItem> menu) {
    m_menu = std::move(menu);
    MenuChanged();
}

} // namespace zeko
