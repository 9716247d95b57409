// The window model: message tables, the UI thread's state (focus, posted messages), windows and
// the control kinds, templates, and the user actions that the driver and the renderer share.
#include "platform/window.hpp"

#include "platform/dialog.hpp"
#include "platform/grid.hpp"
#include "platform/services.hpp"
#include "platform/tab_ctrl.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <utility>

namespace zeko {

// ---- Message tables

const MessageMap::Entry* MessageMap::Find(Kind kind, int code, UINT id) const {
    // Searches this table, then each base table through m_base, so an entry in a derived table
    // wins over the same kind, code and id in a base. Within one table the first match wins. Ids
    // match the inclusive range idFirst..idLast.
    for (const MessageMap* map = this; map; map = map->m_base) {
        for (const Entry& e : map->m_entries) {
            if (e.kind == kind && e.code == code && id >= e.idFirst && id <= e.idLast)
                return &e;
        }
    }
    return nullptr;
}

// The default-constructed table that CWnd's own table names as its base, so lookups that walk up
// from CWnd end here.
const MessageMap* CCmdTarget::ClassMessageMap() {
    static const MessageMap map;
    return &map;
}

// Uses the most-derived table from GetMessageMap. Returns false when nothing matches, so callers
// can fall back to built-in handling. The handler's value is stored only on a match and only when
// result is non-null.
bool CCmdTarget::DispatchEntry(MessageMap::Kind kind, int code, UINT id, const MapCall& call,
                               LRESULT* result) {
    const MessageMap* map = GetMessageMap();
    const MessageMap::Entry* e = map ? map->Find(kind, code, id) : nullptr;
    if (!e)
        return false;
    LRESULT r = e->call(*this, call);
    if (result)
        *result = r;
    return true;
}

// There are three uses. With a CCmdUI, the Update entry for id fills it and marks it handled. With
// kQueryCommandHandler, it only reports whether a Command entry exists, without calling it.
// Otherwise, code 0 goes to Command entries and any other code to Control entries keyed by that
// code.
bool CCmdTarget::OnCmdMsg(UINT id, int code, CCmdUI* ui) {
    MapCall call;
    call.id = id;
    if (ui) {
        call.ui = ui;
        if (!DispatchEntry(MessageMap::Kind::Update, 0, id, call))
            return false;
        ui->m_bHandled = true;
        return true;
    }
    if (code == kQueryCommandHandler) {
        const MessageMap* map = GetMessageMap();
        return map != nullptr && map->Find(MessageMap::Kind::Command, 0, id) != nullptr;
    }
    // Because BN_CLICKED is 0, a menu command and a click on a button with the same id reach the
    // same Command entry.
    if (code == BN_CLICKED)
        return DispatchEntry(MessageMap::Kind::Command, 0, id, call);
    return DispatchEntry(MessageMap::Kind::Control, code, id, call);
}

// ---- The UI thread

UiContext& Ui() {
    // A function-local static, so there is one context for the whole process, made on first use,
    // with its focus and posted queue shared by every window.
    static UiContext context;
    return context;
}

// Each posted message keeps a weak alive token of its target, so a target deleted before the pump
// is skipped. Returns false only for a null target. The optional wake callback tells the event
// loop there is something to pump.
bool PostMessage(CWnd* target, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!target)
        return false;
    UiContext& ui = Ui();
    ui.queue.push_back({target->AliveToken(), target, msg, wParam, lParam});
    if (ui.wake)
        ui.wake();
    return true;
}

// Loops until the queue is empty, including messages that the handlers it runs post meanwhile.
// Returns the number delivered; messages to dead targets are dropped and not counted.
int PumpMessages() {
    int ran = 0;
    UiContext& ui = Ui();
    while (!ui.queue.empty()) {
        // Copied and popped before sending, so a handler that posts or pumps again never sees this
        // message twice.
        UiContext::Posted p = ui.queue.front();
        ui.queue.pop_front();
        if (p.alive.expired())
            continue; // the window went away while the message waited
        p.target->SendMessage(p.msg, p.wParam, p.lParam);
        ++ran;
    }
    return ran;
}

// ---- CWnd

CWnd::CWnd(ControlKind kind, int id) : m_kind(kind), m_id(id) {}

// Flags the shared bool false at once. The weak tokens themselves expire only when the owning
// member is destroyed after this body.
CWnd::~CWnd() {
    *m_alive = false;
    if (Ui().focus == this)
        Ui().focus = nullptr;
    // Children this window does not own (pages, subclassed controls) must forget their parent.
    for (CWnd* child : m_children)
        child->m_parent = nullptr;
    // Every child was just given a null parent, so the owned ones deleted here do not call
    // DetachChild back into this window's list.
    m_owned.clear();
    // Removes this window from its parent's children so the parent never reaches a freed pointer.
    if (m_parent)
        m_parent->DetachChild(this);
}

// An empty table chained to CCmdTarget's; the tables of derived classes can chain to this one.
const MessageMap* CWnd::ClassMessageMap() {
    static const MessageMap map(CCmdTarget::ClassMessageMap(), {});
    return &map;
}

// Bits in remove are cleared before add is applied, so a bit named in both ends up set.
void CWnd::ModifyStyle(unsigned remove, unsigned add) {
    m_style = (m_style & ~remove) | add;
    Changed(Change::Alignment);
}

// Returns the nearest ancestor of kind Dialog or Window, passing over group boxes and other
// containers. This window itself is never the answer, and null means there is none.
CWnd* CWnd::GetParentDialog() const {
    for (CWnd* p = m_parent; p; p = p->m_parent) {
        if (p->m_kind == ControlKind::Dialog || p->m_kind == ControlKind::Window)
            return p;
    }
    return nullptr;
}

CWnd* CWnd::GetTopLevel() {
    CWnd* w = this;
    while (w->m_parent)
        w = w->m_parent;
    return w;
}

// Depth-first search in child order. A child dialog (a page) can match by its own id, but it is
// not searched into, so ids reused on a page do not answer for the dialog.
CWnd* CWnd::GetDlgItem(int id) const {
    for (CWnd* child : m_children) {
        if (child->m_id == id)
            return child;
        if (child->m_kind == ControlKind::Dialog)
            continue; // a page has ids of its own
        if (CWnd* found = child->GetDlgItem(id))
            return found;
    }
    return nullptr;
}

// Attaches a child that this window does not own, because it is not put into m_owned. It is moved
// from any earlier parent and marked created whatever this window's own state is.
void CWnd::AttachChild(CWnd& child) {
    if (child.m_parent == this)
        return;
    if (child.m_parent)
        child.m_parent->DetachChild(&child);
    child.m_parent = this;
    m_children.push_back(&child);
    child.MarkCreated(true);
    Changed(Change::Children);
}

// Takes ownership. Unlike AttachChild, the control's created state copies this window's, so
// controls added before creation become created later through MarkCreated.
CWnd* CWnd::AddControl(std::unique_ptr<CWnd> control) {
    CWnd* raw = control.get();
    raw->m_parent = this;
    m_children.push_back(raw);
    m_owned.push_back(std::move(control));
    raw->MarkCreated(m_created);
    Changed(Change::Children);
    return raw;
}

void CWnd::DetachChild(CWnd* child) {
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

// Puts a caller-owned control of the same kind in old's place in the parent's child list and
// copies old's state into it. Returns false for an unknown id, the same object, or a kind
// mismatch.
bool CWnd::SubclassDlgItem(int id, CWnd& replacement) {
    CWnd* old = GetDlgItem(id);
    if (!old || old == &replacement || old->m_kind != replacement.m_kind)
        return false;
    CWnd* parent = old->m_parent;
    replacement.m_id = old->m_id;
    replacement.m_style = old->m_style;
    replacement.m_text = old->m_text;
    replacement.m_enabled = old->m_enabled;
    replacement.m_visible = old->m_visible;
    replacement.m_check = old->m_check;
    replacement.m_hasTextColor = old->m_hasTextColor;
    replacement.m_textColor = old->m_textColor;
    replacement.m_align = old->m_align;
    replacement.m_rect = old->m_rect;
    replacement.m_parent = parent;
    replacement.m_created = old->m_created;
    std::replace(parent->m_children.begin(), parent->m_children.end(), old, &replacement);
    if (Ui().focus == old)
        Ui().focus = &replacement;
    auto owned = std::find_if(parent->m_owned.begin(), parent->m_owned.end(),
                              [old](const std::unique_ptr<CWnd>& p) { return p.get() == old; });
    if (owned != parent->m_owned.end()) {
        old->m_parent = nullptr; // already replaced in the child list
        // When the parent owned old, erasing it deletes old here. Focus was already moved off it
        // above, so the UI context never keeps the freed pointer.
        parent->m_owned.erase(owned);
    }
    parent->Changed(Change::Children);
    return true;
}

// Dialogs and frame windows report a Caption change and other controls report a Text change, so
// observers can tell a title from a control's text.
void CWnd::SetWindowText(std::string_view text) {
    m_text = std::string(text);
    Changed(m_kind == ControlKind::Dialog || m_kind == ControlKind::Window ? Change::Caption : Change::Text);
}

// No notice is sent when the state is unchanged. ShowWindow, SetCheck and SetAlignment behave the
// same way.
void CWnd::EnableWindow(bool enable) {
    if (m_enabled == enable)
        return;
    m_enabled = enable;
    Changed(Change::Enabled);
}

void CWnd::ShowWindow(bool show) {
    if (m_visible == show)
        return;
    m_visible = show;
    Changed(Change::Visible);
}

// True only when the window is created and neither it nor any ancestor is hidden. A window's own
// m_visible can be true while this returns false.
bool CWnd::IsWindowVisible() const {
    if (!m_created)
        return false;
    for (const CWnd* w = this; w; w = w->m_parent) {
        if (!w->m_visible)
            return false;
    }
    return true;
}

// Values outside 0..2 become 0 (unchecked), while 2 is kept as the third state.
void CWnd::SetCheck(int check) {
    if (check < 0 || check > 2)
        check = 0;
    if (m_check == check)
        return;
    m_check = check;
    Changed(Change::Check);
}

void CWnd::SetTextColor(COLORREF color) {
    m_hasTextColor = true;
    m_textColor = color;
    Changed(Change::Color);
}

void CWnd::ClearTextColor() {
    m_hasTextColor = false;
    Changed(Change::Color);
}

void CWnd::SetAlignment(Align align) {
    if (m_align == align)
        return;
    m_align = align;
    Changed(Change::Alignment);
}

void CWnd::SetRect(const Rect& r) {
    m_rect = r;
    Changed(Change::Children);
}

// Statics, group boxes and pictures never take the focus. Any other kind needs to be created,
// enabled and visible through all its ancestors.
bool CWnd::CanTakeFocus() const {
    switch (m_kind) {
    case ControlKind::Static:
    case ControlKind::GroupBox:
    case ControlKind::Picture:
        return false;
    default:
        break;
    }
    return m_created && m_enabled && IsWindowVisible();
}

// Returns the previous focus, or null when that window died during the notices. A window that is
// not created is refused, and the current focus is returned unchanged.
CWnd* CWnd::SetFocus() {
    UiContext& ui = Ui();
    CWnd* old = ui.focus;
    if (old == this || !m_created)
        return old;
    // Both tokens are taken before any notice, because a kill-focus handler may destroy either
    // window or move the focus somewhere else.
    std::weak_ptr<bool> oldAlive = old ? old->AliveToken() : std::weak_ptr<bool>();
    std::weak_ptr<bool> selfAlive = AliveToken();
    ui.focus = this;
    // The old window learns of the move while GetFocus() already names its successor.
    if (old && !oldAlive.expired()) {
        old->Changed(Change::Focus);
        old->OnKillFocusNotice(this);
    }
    // This window gets its set-focus notice only if it survived and no kill-focus handler moved
    // the focus on. A nested SetFocus has already sent its own notices.
    if (!selfAlive.expired() && ui.focus == this) {
        Changed(Change::Focus);
        OnSetFocusNotice(oldAlive.expired() ? nullptr : old);
    }
    return oldAlive.expired() ? nullptr : old;
}

void CWnd::OnKillFocusNotice(CWnd*) {}
void CWnd::OnSetFocusNotice(CWnd*) {}

LRESULT CWnd::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    return WindowProc(msg, wParam, lParam);
}

// The NMHDR lives in this call's frame, so a receiver must not keep the lParam pointer after it
// returns.
LRESULT CWnd::SendNotify(CWnd* to, UINT idFrom, int code) {
    if (!to)
        return 0;
    NMHDR hdr;
    hdr.hwndFrom = this;
    hdr.idFrom = idFrom;
    hdr.code = code;
    return to->SendMessage(WM_NOTIFY, idFrom, reinterpret_cast<LPARAM>(&hdr));
}

// WM_COMMAND and WM_NOTIFY go straight to their handlers. Any other message is first offered to
// Message entries, and only an unmatched one gets the built-in handling below, so a map entry for
// WM_CLOSE replaces the close-box route.
LRESULT CWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_COMMAND:
        return OnCommand(wParam, lParam) ? 1 : 0;
    case WM_NOTIFY: {
        LRESULT result = 0;
        OnNotify(wParam, lParam, &result);
        return result;
    }
    default:
        break;
    }
    MapCall call;
    call.wParam = wParam;
    call.lParam = lParam;
    LRESULT result = 0;
    if (DispatchEntry(MessageMap::Kind::Message, static_cast<int>(msg), 0, call, &result))
        return result;
    switch (msg) {
    case WM_SYSCOMMAND:
        OnSysCommand(static_cast<UINT>(wParam), lParam);
        return 0;
    case WM_CLOSE:
        // WM_CLOSE is turned into the close-box command, so one OnSysCommand override covers both.
        OnSysCommand(SC_CLOSE, 0);
        return 0;
    case WM_HELP:
        // Not handled here: the parent may know the help of this window.
        if (m_parent)
            return m_parent->SendMessage(msg, wParam, lParam);
        return 0;
    default:
        return DefWindowProc(msg, wParam, lParam);
    }
}

LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM) {
    return 0;
}

// Example: a menu item with id 32771 arrives as wParam 32771 with lParam 0. If its Update entry
// clears m_bEnabled, the command counts as handled without running. With no Update entry it runs.
// Commands that carry a sending control skip this check.
bool CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    int code = static_cast<int>(HIWORD(wParam));
    if (lParam == 0 && code == 0) {
        // A command from a menu, an accelerator, a post or a send: refused while disabled.
        CCmdUI state(id);
        if (OnCmdMsg(id, 0, &state) && !state.m_bEnabled)
            return true;
    }
    return OnCmdMsg(id, code, nullptr);
}

bool CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    (void)wParam;
    // lParam holds the NMHDR pointer that SendNotify builds, and a null pointer is refused.
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr)
        return false;
    MapCall call;
    call.nmhdr = hdr;
    call.result = result;
    // Notify entries are keyed by the code and the sender's id, for example the Apply notice a
    // page sends with code 12321.
    return DispatchEntry(MessageMap::Kind::Notify, hdr->code, hdr->idFrom, call);
}

void CWnd::OnSysCommand(UINT, LPARAM) {}

// Grid entries are keyed by the event kind and the grid's id. The arguments go by pointer, so a
// handler can change them for the grid to read back.
bool CWnd::HandleGridEvent(UINT gridId, GridEventArgs& args) {
    MapCall call;
    call.id = gridId;
    call.grid = &args;
    return DispatchEntry(MessageMap::Kind::Grid, static_cast<int>(args.kind), gridId, call);
}

// Sends this control's id and code to the nearest dialog, with this control as lParam so OnCommand
// treats it as coming from a control. Nothing is sent before the control is created or when no
// dialog is above it.
void CWnd::NotifyParent(int code) {
    CWnd* parent = GetParentDialog();
    if (!parent || !m_created)
        return;
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(m_id), static_cast<unsigned>(code)),
                        reinterpret_cast<LPARAM>(this));
}

// Counts the requests in m_invalidated; the bool argument is ignored.
void CWnd::Invalidate(bool) {
    ++m_invalidated;
    Changed(Change::Paint);
}

void CWnd::Changed(Change what) {
    if (m_observer)
        m_observer->OnModelChanged(*this, what);
}

// Recurses through the children but not into child dialogs, which keep a created state of their
// own.
void CWnd::MarkCreated(bool created) {
    m_created = created;
    for (CWnd* child : m_children) {
        if (child->m_kind != ControlKind::Dialog)
            child->MarkCreated(created);
    }
}

// Iterates over a copy, because destroying a child or detaching it changes m_children during the
// loop.
void CWnd::DestroyChildren() {
    // Controls owned here are deleted; others (bound member controls) are only detached.
    std::vector<CWnd*> children = m_children;
    for (CWnd* child : children) {
        bool owned = std::any_of(m_owned.begin(), m_owned.end(),
                                 [child](const std::unique_ptr<CWnd>& p) { return p.get() == child; });
        if (!owned) {
            // An unowned child is destroyed as a window but stays allocated for its owner, and
            // then loses its parent link.
            child->DestroyWindow();
            child->m_parent = nullptr;
            DetachChild(child);
        }
    }
    // Owned children get a null parent before the clear deletes them, so their destructors do not
    // call DetachChild on this list while it is being cleared.
    for (auto& owned : m_owned)
        owned->m_parent = nullptr;
    m_children.clear();
    m_owned.clear();
}

// A second call does nothing. Focus is cleared when it rests on this window or any descendant,
// before OnDestroy runs. Children are destroyed after OnDestroy, so that handler can still reach
// them.
void CWnd::DestroyWindow() {
    if (!m_created)
        return;
    UiContext& ui = Ui();
    for (CWnd* f = ui.focus; f; f = f->m_parent) {
        if (f == this) {
            ui.focus = nullptr;
            break;
        }
    }
    OnDestroy();
    DestroyChildren();
    m_created = false;
    Changed(Change::Destroyed);
}

// Asks each button, check box and radio, in tab order, for its Update entry: first this window,
// then target. Controls that nobody answers keep their state unchanged.
void CWnd::UpdateDialogControls(CCmdTarget* target) {
    for (CWnd* child : ControlsInOrder(*this)) {
        ControlKind k = child->Kind();
        if (k != ControlKind::Button && k != ControlKind::CheckBox && k != ControlKind::Radio)
            continue;
        CCmdUI ui(static_cast<UINT>(child->GetDlgCtrlID()), child);
        bool handled = OnCmdMsg(ui.m_nID, 0, &ui) || (target && target->OnCmdMsg(ui.m_nID, 0, &ui));
        if (!handled)
            continue;
        child->EnableWindow(ui.m_bEnabled);
        // Check state and text are applied only when the Update handler set them.
        if (ui.m_nCheck)
            child->SetCheck(*ui.m_nCheck);
        if (ui.m_text)
            child->SetWindowText(*ui.m_text);
    }
}

// ---- Statics

void CStatic::SetBitmap(int bitmap) {
    m_bitmap = bitmap;
    Changed(Change::Text);
}

void CButton::SetBitmap(int bitmap) {
    m_bitmap = bitmap;
    Changed(Change::Text);
}

// ---- Edits

namespace {

// Code-point boundaries of UTF-8 text, so that carets and selections never split a character.
std::vector<std::size_t> CharStarts(std::string_view s) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    starts.push_back(s.size());
    return starts;
}

// Measures by converting to CP932, where a character CP932 cannot hold counts as one '?' byte,
// because the edit limit is in CP932 bytes.
std::size_t Cp932Bytes(std::string_view utf8) {
    return ToCp932(utf8).size();
}

} // namespace

// Setting the text puts the caret at 0 and raises EN_UPDATE then EN_CHANGE, as a typed edit does.
void CEdit::SetWindowText(std::string_view text) {
    m_text = std::string(text);
    m_selStart = m_selEnd = 0;
    Changed(Change::Text);
    NotifyTextChanged();
}

void CEdit::NotifyTextChanged() {
    // A handler that rewrites the text on every update would never end; the depth bound keeps
    // such a loop finite while letting a filter re-run on its own rewrite.
    if (m_updateDepth >= 16)
        return;
    ++m_updateDepth;
    // If a handler deletes the edit, the depth counter is never touched again. If EN_UPDATE
    // deletes it, EN_CHANGE is not sent.
    std::weak_ptr<bool> alive = AliveToken();
    NotifyParent(EN_UPDATE);
    if (!alive.expired())
        NotifyParent(EN_CHANGE);
    if (!alive.expired())
        --m_updateDepth;
}

// Positions count characters, not bytes. An end that is negative or too large means the end of the
// text. A negative start puts the caret at end, and a reversed pair is swapped. On "abc",
// SetSel(-1, 1) gives 1..1 and SetSel(5, 0) gives 0..3.
void CEdit::SetSel(int start, int end, bool) {
    int chars = static_cast<int>(CharStarts(m_text).size()) - 1;
    if (end < 0 || end > chars)
        end = chars;
    if (start < 0)
        start = end; // no selection, the caret where the end says
    if (start > chars)
        start = chars;
    m_selStart = std::min(start, end);
    m_selEnd = std::max(start, end);
    Changed(Change::Selection);
}

bool CEdit::ReplaceSel(std::string_view text) {
    std::vector<std::size_t> starts = CharStarts(m_text);
    int chars = static_cast<int>(starts.size()) - 1;
    // Clamped again, because the text may have been replaced since the selection was set.
    int s = std::clamp(m_selStart, 0, chars), e = std::clamp(m_selEnd, 0, chars);
    std::string before = m_text.substr(0, starts[s]);
    std::string after = m_text.substr(starts[e]);
    std::string insert(text);
    // The limit is in CP932 bytes. With "ab" left around the selection and a limit of 4, inserting
    // "あい" keeps only "あ": 2 + 2 = 4 fits, but い would make it 6.
    if (m_limit > 0) {
        // Keep whole characters of the insertion while the text fits the byte limit.
        std::size_t used = Cp932Bytes(before) + Cp932Bytes(after);
        std::vector<std::size_t> ins = CharStarts(insert);
        std::size_t keep = 0;
        for (std::size_t i = 0; i + 1 < ins.size(); ++i) {
            std::size_t bytes = Cp932Bytes(std::string_view(insert).substr(ins[i], ins[i + 1] - ins[i]));
            if (used + bytes > static_cast<std::size_t>(m_limit))
                break;
            used += bytes;
            keep = ins[i + 1];
        }
        if (keep < insert.size())
            insert.resize(keep);
        // When none of a non-empty insertion fits, the text stays as it was, no notice is sent and
        // false is returned. An empty insertion still deletes the selection.
        if (insert.empty() && !text.empty())
            return false;
    }
    m_text = before + insert + after;
    // The caret lands just after the inserted characters, counted in characters.
    int caret = s + static_cast<int>(CharStarts(insert).size()) - 1;
    m_selStart = m_selEnd = caret;
    Changed(Change::Text);
    NotifyTextChanged();
    return true;
}

void CEdit::OnKillFocusNotice(CWnd*) {
    NotifyParent(EN_KILLFOCUS);
}
void CEdit::OnSetFocusNotice(CWnd*) {
    NotifyParent(EN_SETFOCUS);
}

// ---- Combo boxes and list boxes

namespace {

// An insertion or a deletion before the selected item keeps the selection on that item; deleting
// the selected item leaves none selected. An index beyond the list inserts at its end.
template <class Item> int InsertItem(std::vector<Item>& items, int& sel, int index, Item item) {
    // With sel 2, inserting at 1 moves the selected item to 3 and sel follows it; inserting at 3
    // leaves sel at 2.
    const int count = static_cast<int>(items.size());
    if (index < 0 || index > count)
        index = count;
    items.insert(items.begin() + index, std::move(item));
    if (sel >= index)
        ++sel;
    return index;
}

// With sel 2, erasing 0 moves sel to 1, erasing 2 clears it to -1, and erasing 3 leaves it. A bad
// index changes nothing.
template <class Item> bool EraseItem(std::vector<Item>& items, int& sel, int index) {
    if (index < 0 || index >= static_cast<int>(items.size()))
        return false;
    items.erase(items.begin() + index);
    if (sel == index)
        sel = -1;
    else if (sel > index)
        --sel;
    return true;
}

} // namespace

// Appends without touching the selection and returns the new item's index.
int CComboBox::AddString(std::string_view text) {
    m_items.push_back({std::string(text), 0});
    Changed(Change::Items);
    return GetCount() - 1;
}

int CComboBox::InsertString(int index, std::string_view text) {
    const int at = InsertItem(m_items, m_sel, index, Item{std::string(text), 0});
    Changed(Change::Items);
    return at;
}

// Returns the number of items left, or -1 for a bad index.
int CComboBox::DeleteString(int index) {
    if (!EraseItem(m_items, m_sel, index))
        return -1;
    Changed(Change::Items);
    return GetCount();
}

void CComboBox::ResetContent() {
    m_items.clear();
    m_sel = -1;
    Changed(Change::Items);
}

// An out-of-range index clears the selection and -1 is returned. In an editable combo the chosen
// item's text becomes the edit text; a drop-down list has no text of its own.
int CComboBox::SetCurSel(int index) {
    if (index < -1 || index >= GetCount())
        index = -1;
    m_sel = index;
    if (!IsDropDownList() && index >= 0)
        m_text = m_items[index].text;
    Changed(Change::Selection);
    return index;
}

std::string CComboBox::GetLBText(int index) const {
    if (index < 0 || index >= GetCount())
        return {};
    return m_items[index].text;
}

// Searches in a circle from the item after startAfter, where a negative value means from 0.
// Matching is exact and case-sensitive. With 3 items and startAfter 1, the order is 2, 0, 1. An
// empty list returns -1 before any modulo.
int CComboBox::FindStringExact(int startAfter, std::string_view text) const {
    int n = GetCount();
    for (int k = 1; k <= n; ++k) {
        int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
        if (m_items[i].text == text)
            return i;
    }
    return -1;
}

void CComboBox::SetItemData(int index, std::intptr_t data) {
    if (index >= 0 && index < GetCount())
        m_items[index].data = data;
}

std::intptr_t CComboBox::GetItemData(int index) const {
    return index >= 0 && index < GetCount() ? m_items[index].data : 0;
}

// A drop-down list reports its selected item's text, which is empty when nothing is selected.
std::string CComboBox::GetWindowText() const {
    if (IsDropDownList())
        return GetLBText(m_sel);
    return m_text;
}

void CComboBox::SetWindowText(std::string_view text) {
    if (IsDropDownList())
        return; // a list shows only its items
    m_text = std::string(text);
    Changed(Change::Text);
}

void CComboBox::OnKillFocusNotice(CWnd*) {
    NotifyParent(CBN_KILLFOCUS);
}
void CComboBox::OnSetFocusNotice(CWnd*) {
    NotifyParent(CBN_SETFOCUS);
}

// ---- List boxes

int CListBox::AddString(std::string_view text) {
    m_items.emplace_back(text);
    Changed(Change::Items);
    return GetCount() - 1;
}

int CListBox::InsertString(int index, std::string_view text) {
    const int at = InsertItem(m_items, m_sel, index, std::string(text));
    Changed(Change::Items);
    return at;
}

int CListBox::DeleteString(int index) {
    if (!EraseItem(m_items, m_sel, index))
        return -1;
    Changed(Change::Items);
    return GetCount();
}

void CListBox::ResetContent() {
    m_items.clear();
    m_sel = -1;
    Changed(Change::Items);
}

// Unlike the combo box, no text follows the selection.
int CListBox::SetCurSel(int index) {
    if (index < -1 || index >= GetCount())
        index = -1;
    m_sel = index;
    Changed(Change::Selection);
    return index;
}

std::string CListBox::GetText(int index) const {
    return index >= 0 && index < GetCount() ? m_items[index] : std::string();
}

void CListBox::OnKillFocusNotice(CWnd*) {
    NotifyParent(LBN_KILLFOCUS);
}
void CListBox::OnSetFocusNotice(CWnd*) {
    NotifyParent(LBN_SETFOCUS);
}

// ---- Templates

namespace dlg {
namespace {
ControlTemplate Make(ControlKind kind, int id, std::string text, Rect r, unsigned style = 0) {
    ControlTemplate t;
    t.kind = kind;
    t.id = id;
    t.text = std::move(text);
    t.rect = r;
    t.style = style;
    return t;
}
} // namespace

ControlTemplate Static(int id, std::string text, Rect r) {
    return Make(ControlKind::Static, id, std::move(text), r);
}
// Edits, list boxes and grids start with StyleBorder.
ControlTemplate Edit(int id, Rect r) {
    return Make(ControlKind::Edit, id, {}, r, StyleBorder);
}
ControlTemplate Button(int id, std::string text, Rect r) {
    return Make(ControlKind::Button, id, std::move(text), r);
}
ControlTemplate CheckBox(int id, std::string text, Rect r) {
    return Make(ControlKind::CheckBox, id, std::move(text), r);
}
ControlTemplate Radio(int id, std::string text, Rect r) {
    return Make(ControlKind::Radio, id, std::move(text), r);
}
ControlTemplate GroupBox(int id, std::string text, Rect r, std::vector<ControlTemplate> children) {
    ControlTemplate t = Make(ControlKind::GroupBox, id, std::move(text), r);
    t.children = std::move(children);
    return t;
}
ControlTemplate ComboBox(int id, Rect r) {
    return Make(ControlKind::Combo, id, {}, r);
}
ControlTemplate ListBox(int id, Rect r) {
    return Make(ControlKind::List, id, {}, r, StyleBorder);
}
ControlTemplate Picture(int id, int bitmap, Rect r) {
    ControlTemplate t = Make(ControlKind::Picture, id, {}, r);
    t.bitmap = bitmap;
    return t;
}
ControlTemplate Grid(int id, Rect r) {
    return Make(ControlKind::Grid, id, {}, r, StyleBorder);
}
} // namespace dlg

// A picture is a CStatic whose kind is switched to Picture. Kinds without a class of their own
// become a plain CWnd. The result is not created; AddControl or AttachChild decides that.
std::unique_ptr<CWnd> CreateControl(const ControlTemplate& t) {
    std::unique_ptr<CWnd> w;
    switch (t.kind) {
    case ControlKind::Static:
        w = std::make_unique<CStatic>(t.id);
        break;
    case ControlKind::Picture: {
        auto pic = std::make_unique<CStatic>(t.id);
        pic->m_kind = ControlKind::Picture;
        pic->m_bitmap = t.bitmap;
        w = std::move(pic);
        break;
    }
    case ControlKind::Edit:
        w = std::make_unique<CEdit>(t.id);
        break;
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::Radio:
    case ControlKind::GroupBox: {
        auto button = std::make_unique<CButton>(t.kind, t.id);
        button->m_bitmap = t.bitmap;
        w = std::move(button);
        break;
    }
    case ControlKind::Combo:
        w = std::make_unique<CComboBox>(t.id);
        break;
    case ControlKind::List:
        w = std::make_unique<CListBox>(t.id);
        break;
    case ControlKind::Grid:
        w = std::make_unique<CGridCtrl>(t.id);
        break;
    case ControlKind::TabControl:
        w = std::make_unique<CTabCtrl>(t.id);
        break;
    default:
        w = std::make_unique<CWnd>(t.kind, t.id);
        break;
    }
    unsigned style = t.style;
    // Radios get a tab stop only with StyleGroup, so just the first radio of each group is reached
    // by Tab.
    bool tabByDefault = t.kind == ControlKind::Edit || t.kind == ControlKind::Button ||
                        t.kind == ControlKind::CheckBox || t.kind == ControlKind::Combo ||
                        t.kind == ControlKind::List || t.kind == ControlKind::Grid ||
                        (t.kind == ControlKind::Radio && (style & StyleGroup));
    if (tabByDefault && !(style & StyleNoTabStop))
        style |= StyleTabStop;
    w->m_style = style;
    w->m_text = t.text;
    w->m_rect = t.rect;
    w->m_enabled = !(style & StyleDisabled);
    w->m_visible = !(style & StyleHidden);
    if (style & StyleAlignRight)
        w->m_align = Align::Right;
    // Centre is tested after right, so a template with both flags is centred.
    if (style & StyleAlignCenter)
        w->m_align = Align::Center;
    return w;
}

// ---- Order and groups

namespace {
// Pre-order depth-first: each control comes before its own children, and child dialogs are skipped
// along with their contents. The result is the tab order.
void Collect(const CWnd& w, std::vector<CWnd*>& out) {
    for (CWnd* child : w.Children()) {
        if (child->Kind() == ControlKind::Dialog)
            continue;
        out.push_back(child);
        Collect(*child, out);
    }
}
} // namespace

std::vector<CWnd*> ControlsInOrder(const CWnd& dialog) {
    std::vector<CWnd*> out;
    Collect(dialog, out);
    return out;
}

// A group is a run of consecutive radios in tab order. It starts at a StyleGroup radio and ends
// before the next non-radio or the next StyleGroup radio. For radios A(group) B C, asking for C
// walks back to A and returns A B C. A radio with no dialog above it forms a group by itself.
std::vector<CWnd*> RadioGroupOf(CWnd* radio) {
    std::vector<CWnd*> group;
    if (!radio || radio->Kind() != ControlKind::Radio)
        return group;
    CWnd* dialog = radio->GetParentDialog();
    if (!dialog)
        return {radio};
    std::vector<CWnd*> all = ControlsInOrder(*dialog);
    auto it = std::find(all.begin(), all.end(), radio);
    std::size_t pos = static_cast<std::size_t>(it - all.begin());
    // Back to the radio that starts the group (or the first of an unbroken run of radios).
    std::size_t start = pos;
    // Walking back stops at a StyleGroup radio, at index 0, or when the control before is not a
    // radio.
    while (!(all[start]->GetStyle() & StyleGroup) && start > 0 &&
           all[start - 1]->Kind() == ControlKind::Radio)
        --start;
    for (std::size_t i = start; i < all.size(); ++i) {
        CWnd* w = all[i];
        if (w->Kind() != ControlKind::Radio)
            break;
        if (i != start && (w->GetStyle() & StyleGroup))
            break;
        group.push_back(w);
    }
    return group;
}

// ---- User actions

namespace user {

bool Focus(CWnd& control) {
    if (!control.CanTakeFocus())
        return false;
    control.SetFocus();
    // Reports success only if the focus actually stayed here, since a notice handler may move it.
    return CWnd::GetFocus() == &control;
}

// Focus moves first, as a mouse press would. A control destroyed by a focus notice ends the click,
// which still reports true. Automatic check boxes toggle, and radios check themselves and clear
// the rest of their group, before the parent gets BN_CLICKED.
bool Click(CWnd& control) {
    if (!control.IsCreated() || !control.IsWindowEnabled() || !control.IsWindowVisible())
        return false;
    ControlKind k = control.Kind();
    if (k != ControlKind::Button && k != ControlKind::CheckBox && k != ControlKind::Radio)
        return false;
    std::weak_ptr<bool> alive = control.AliveToken();
    control.SetFocus();
    if (alive.expired())
        return true;
    if (!(control.GetStyle() & StyleNotAuto)) {
        if (k == ControlKind::CheckBox)
            control.SetCheck(control.GetCheck() ? 0 : 1);
        if (k == ControlKind::Radio) {
            for (CWnd* r : RadioGroupOf(&control))
                r->SetCheck(r == &control ? 1 : 0);
        }
    }
    CWnd* parent = control.GetParentDialog();
    if (parent) {
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(control.GetDlgCtrlID()), BN_CLICKED),
                            reinterpret_cast<LPARAM>(&control));
    }
    return true;
}

bool Type(CEdit& edit, std::string_view text) {
    if (!Focus(edit) || edit.GetReadOnly())
        return false;
    std::vector<std::size_t> starts = CharStarts(text);
    std::weak_ptr<bool> alive = edit.AliveToken();
    // One ReplaceSel per character, so EN_UPDATE and EN_CHANGE follow each one as they do for
    // keystrokes. Typing stops if a handler deletes the edit. Characters dropped by the limit
    // still leave the result true.
    for (std::size_t i = 0; i + 1 < starts.size() && !alive.expired(); ++i) {
        edit.ReplaceSel(text.substr(starts[i], starts[i + 1] - starts[i]));
    }
    return true;
}

bool ReplaceText(CEdit& edit, std::string_view text) {
    if (!Focus(edit) || edit.GetReadOnly())
        return false;
    edit.SetSel(0, -1);
    // An empty text still goes through ReplaceSel, so the parent gets the change notices; the
    // result is true even though nothing is inserted.
    if (text.empty()) {
        // Deleting the selection is an edit of its own.
        return edit.ReplaceSel({}), true;
    }
    return edit.ReplaceSel(text);
}

bool ChooseItem(CComboBox& combo, int index) {
    if (index < 0 || index >= combo.GetCount() || !Focus(combo))
        return false;
    combo.SetCurSel(index);
    // The selection is set before any notice. CBN_SELENDOK is skipped when the CBN_SELCHANGE
    // handler deletes the combo.
    std::weak_ptr<bool> alive = combo.AliveToken();
    CWnd* parent = combo.GetParentDialog();
    if (!parent)
        return true;
    auto id = static_cast<unsigned>(combo.GetDlgCtrlID());
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(&combo));
    if (!alive.expired()) {
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), reinterpret_cast<LPARAM>(&combo));
    }
    return true;
}

bool TypeComboText(CComboBox& combo, std::string_view text) {
    // Only an editable combo takes typed text. The parent gets CBN_EDITUPDATE, then CBN_EDITCHANGE
    // if the combo survived.
    if (combo.IsDropDownList() || !Focus(combo))
        return false;
    combo.SetWindowText(text);
    std::weak_ptr<bool> alive = combo.AliveToken();
    CWnd* parent = combo.GetParentDialog();
    if (!parent)
        return true;
    auto id = static_cast<unsigned>(combo.GetDlgCtrlID());
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_EDITUPDATE), reinterpret_cast<LPARAM>(&combo));
    if (!alive.expired())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_EDITCHANGE), reinterpret_cast<LPARAM>(&combo));
    return true;
}

bool ChooseItem(CListBox& list, int index) {
    if (index < 0 || index >= list.GetCount() || !Focus(list))
        return false;
    list.SetCurSel(index);
    if (CWnd* parent = list.GetParentDialog()) {
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(list.GetDlgCtrlID()), LBN_SELCHANGE),
                            reinterpret_cast<LPARAM>(&list));
    }
    return true;
}

namespace {
// The dialog that a key goes to: the top-level dialog above the focus, else `dialog`.
CWnd* KeyTarget(CWnd& dialog) {
    // Used when a modal dialog holds the focus while keys are sent to its owner. The top-level
    // window above the focus takes the key when it is a dialog.
    CWnd* focus = CWnd::GetFocus();
    CWnd* top = focus ? focus->GetTopLevel() : nullptr;
    return top && top->Kind() == ControlKind::Dialog ? top : &dialog;
}
} // namespace

// Order of cases: a dialog whose Return moves the focus advances unless the OK button is focused.
// Otherwise a focused push button in the target is clicked. Otherwise the default button's command
// is sent.
bool PressEnter(CWnd& dialog) {
    CWnd* target = KeyTarget(dialog);
    CWnd* focus = CWnd::GetFocus();
    auto* dlg = dynamic_cast<CDialog*>(target);
    if (dlg && dlg->GetReturnMovesFocus() &&
        !(focus && focus->GetTopLevel() == target && focus->GetDlgCtrlID() == IDOK)) {
        dlg->NextDlgCtrl();
        return true;
    }
    if (focus && focus->Kind() == ControlKind::Button && focus->GetTopLevel() == target) {
        // A push button with the focus is the one Enter presses.
        return Click(*focus);
    }
    // Without a CDialog, IDOK is used. A default button that exists but is disabled or hidden
    // makes Enter do nothing. When no such button exists, the command is sent with lParam 0, so
    // OnCommand checks its Update entry.
    int id = dlg ? dlg->GetDefaultButtonId() : IDOK;
    CWnd* button = target->GetDlgItem(id);
    if (button && (!button->IsWindowEnabled() || !button->IsWindowVisible()))
        return false;
    target->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
                        reinterpret_cast<LPARAM>(button));
    return true;
}

bool PressEscape(CWnd& dialog) {
    CWnd* target = KeyTarget(dialog);
    CWnd* button = target->GetDlgItem(IDCANCEL);
    // Sent whether or not a Cancel button exists. Without one, lParam is 0, so the command is
    // refused when its Update entry disables it.
    target->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return true;
}

bool PressTab(CWnd& dialog, bool backwards) {
    // Tab moves within the given dialog only, not the key target, and needs a CDialog.
    auto* dlg = dynamic_cast<CDialog*>(&dialog);
    if (!dlg)
        return false;
    if (backwards)
        dlg->PrevDlgCtrl();
    else
        dlg->NextDlgCtrl();
    return true;
}

bool CloseBox(CWnd& window) {
    // Sent to the top-level window, since a close box belongs to the whole window.
    window.GetTopLevel()->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

bool HelpKey(CWnd& window) {
    CWnd* focus = CWnd::GetFocus();
    CWnd* target = focus ? focus : &window;
    // Sent to the focused control; WindowProc passes an unhandled WM_HELP up through the parents.
    target->SendMessage(WM_HELP, 0, 0);
    return true;
}

} // namespace user

} // namespace zeko
