// The in-memory model of windows and controls by integer id, on which every page, dialog and
// result window of the program is written: texts, enabling, visibility, check marks, colours,
// alignment, the focus with its kill/set-focus notices, control notifications to the parent
// dialog, the post/send message queue, and dialog templates in dialog units. It runs headless;
// gui/ renders it through the WindowObserver hook and feeds user actions back (namespace user).
#pragma once

#include "platform/message_map.hpp"
#include "platform/ui_types.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zeko {

class CWnd;
class CDialog;
class CGridCtrl;
class Services;
class CWinApp;

enum class ControlKind {
    Window, // frames, views and other plain windows
    Dialog, // dialogs, property pages, property sheets
    Static,
    Edit,
    Button, // push button
    CheckBox,
    Radio,
    GroupBox,
    Combo,
    List,
    Picture,
    Grid,
    Tabs,       // the page tabs of a property sheet
    TabControl, // a dialog's tab control (tab_ctrl.hpp)
};

// A rectangle in dialog units (controls of a template) or pixels (windows without a template).
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool IsEmpty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Style bits of a control, as its template declares them.
enum ControlStyle : unsigned {
    StyleGroup = 1u << 0,     // starts a group (radio groups, tab groups)
    StyleTabStop = 1u << 1,   // reached with Tab; edits, buttons, combos, lists and grids have it by default
    StyleNoTabStop = 1u << 2, // clears a default tab stop
    StyleDisabled = 1u << 3,
    StyleHidden = 1u << 4,
    StyleMultiline = 1u << 5,
    StylePushLike = 1u << 6, // a check box or radio drawn as a button
    StyleReadOnly = 1u << 7,
    StyleDefaultButton = 1u << 8, // the button Enter presses
    StyleDropDown = 1u << 9,      // a combo with an edit field (free text)
    StyleNotAuto = 1u << 10,      // a check box or radio whose check the program sets itself
    StyleBorder = 1u << 11,
    StyleAlignRight = 1u << 12,
    StyleAlignCenter = 1u << 13,
};

// One control of a dialog template. Group boxes may hold their controls, so that a renderer
// without rectangles can lay them out inside the box; ids, tab order and radio groups follow
// the declaration order through the boxes.
struct ControlTemplate {
    ControlKind kind = ControlKind::Static;
    int id = -1;
    std::string text;
    Rect rect;
    unsigned style = 0;
    int bitmap = 0; // pictures and bitmap buttons: the bitmap resource id
    std::vector<ControlTemplate> children;

    ControlTemplate& Group() {
        style |= StyleGroup;
        return *this;
    }
    ControlTemplate& TabStop() {
        style = (style | StyleTabStop) & ~StyleNoTabStop;
        return *this;
    }
    ControlTemplate& NoTabStop() {
        style = (style | StyleNoTabStop) & ~StyleTabStop;
        return *this;
    }
    ControlTemplate& Disabled() {
        style |= StyleDisabled;
        return *this;
    }
    ControlTemplate& Hidden() {
        style |= StyleHidden;
        return *this;
    }
    ControlTemplate& Multiline() {
        style |= StyleMultiline;
        return *this;
    }
    ControlTemplate& PushLike() {
        style |= StylePushLike;
        return *this;
    }
    ControlTemplate& ReadOnly() {
        style |= StyleReadOnly;
        return *this;
    }
    ControlTemplate& Default() {
        style |= StyleDefaultButton;
        return *this;
    }
    ControlTemplate& DropDown() {
        style |= StyleDropDown;
        return *this;
    }
    ControlTemplate& NotAuto() {
        style |= StyleNotAuto;
        return *this;
    }
    ControlTemplate& Border() {
        style |= StyleBorder;
        return *this;
    }
    ControlTemplate& Right() {
        style |= StyleAlignRight;
        return *this;
    }
    ControlTemplate& Center() {
        style |= StyleAlignCenter;
        return *this;
    }
};

// A dialog template: the caption, the size in dialog units, the font and the controls.
struct DialogTemplate {
    int id = 0;
    std::string caption;
    Rect size; // w and h in dialog units
    std::string font = "ＭＳ Ｐゴシック";
    int pointSize = 9;
    std::vector<ControlTemplate> controls;
};

// Short constructors for templates: dlg::Edit(1042, {60, 20, 40, 12}).
namespace dlg {
ControlTemplate Static(int id, std::string text, Rect r = {});
ControlTemplate Edit(int id, Rect r = {});
ControlTemplate Button(int id, std::string text, Rect r = {});
ControlTemplate CheckBox(int id, std::string text, Rect r = {});
ControlTemplate Radio(int id, std::string text, Rect r = {});
ControlTemplate GroupBox(int id, std::string text, Rect r = {}, std::vector<ControlTemplate> children = {});
ControlTemplate ComboBox(int id, Rect r = {}); // a drop-down list; .DropDown() gives it an edit field
ControlTemplate ListBox(int id, Rect r = {});
ControlTemplate Picture(int id, int bitmap, Rect r = {});
ControlTemplate Grid(int id, Rect r = {});
} // namespace dlg

// What changed in a window, for the renderer.
enum class Change {
    Text,
    Enabled,
    Visible,
    Check,
    Color,
    Alignment,
    Items,
    Selection,
    Focus,
    Children, // controls created, removed or replaced
    Grid,     // any grid content or layout
    Pages,    // pages of a sheet added, removed or activated
    Caption,
    Destroyed,
    Paint, // the window is to be drawn again (its parent may give it another face)
};

class WindowObserver {
  public:
    virtual ~WindowObserver() = default;
    virtual void OnModelChanged(CWnd& wnd, Change what) = 0;
};

// The state of the one user-interface thread: the focus, the posted-message queue and the
// modal loops that are running.
class UiContext {
  public:
    CWnd* focus = nullptr;
    std::vector<CDialog*> modalStack;
    Services* services = nullptr;
    CWinApp* app = nullptr;
    // Called when a message is posted, so that a renderer's event loop can pump the queue.
    std::function<void()> wake;

    struct Posted {
        std::weak_ptr<bool> alive;
        CWnd* target;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::deque<Posted> queue;
};
UiContext& Ui();

// Posts a message: it runs later, from the queue, also inside modal loops. A message whose
// target window has been destroyed by then is dropped.
bool PostMessage(CWnd* target, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
// Runs every posted message, including those posted meanwhile. Returns how many ran.
int PumpMessages();

class CWnd : public CCmdTarget {
  public:
    explicit CWnd(ControlKind kind = ControlKind::Window, int id = 0);
    ~CWnd() override;

    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const MessageMap* ClassMessageMap();

    ControlKind Kind() const { return m_kind; }
    int GetDlgCtrlID() const { return m_id; }
    void SetDlgCtrlID(int id) { m_id = id; }
    unsigned GetStyle() const { return m_style; }
    void ModifyStyle(unsigned remove, unsigned add);
    // Whether the window exists (created and not yet destroyed).
    bool IsCreated() const { return m_created; }
    CWnd* GetSafeHwnd() { return m_created ? this : nullptr; }

    // Parents and children. Controls of a template are owned by their parent; pages and
    // subclassed controls are owned by whoever created the object.
    CWnd* GetParent() const { return m_parent; }
    const std::vector<CWnd*>& Children() const { return m_children; }
    // The nearest dialog-kind ancestor (the window that receives this control's notices).
    CWnd* GetParentDialog() const;
    // The top-level window above this one (itself when it has no parent).
    CWnd* GetTopLevel();
    // The control with this id in this window's subtree, not looking inside nested dialogs
    // (pages of a sheet have their own ids). nullptr when there is none.
    CWnd* GetDlgItem(int id) const;
    template <class T> T* GetDlgItemAs(int id) const { return dynamic_cast<T*>(GetDlgItem(id)); }
    // Adds a control this window owns; returns it.
    CWnd* AddControl(std::unique_ptr<CWnd> control);
    // Makes `child`, which the caller owns (a bar, a frame, a view), a created child of this
    // window.
    void AttachChild(CWnd& child);
    // Puts `replacement` (same kind, owned by the caller) in place of the control with this id:
    // it takes over the id, text, place, style, state and focus, and the template's control is
    // deleted. The counterpart of binding a page's member control to its dialog item.
    bool SubclassDlgItem(int id, CWnd& replacement);

    // Text, in UTF-8.
    virtual std::string GetWindowText() const { return m_text; }
    virtual void SetWindowText(std::string_view text);
    int GetWindowTextLength() const { return static_cast<int>(GetWindowText().size()); }

    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const { return m_enabled; }
    void ShowWindow(bool show);
    // Its own visibility flag.
    bool IsShown() const { return m_visible; }
    // Visible on screen: created, its own flag set, and every parent visible.
    bool IsWindowVisible() const;

    // Check state of check boxes and radios: 0 clear, 1 checked, 2 indeterminate.
    virtual int GetCheck() const { return m_check; }
    virtual void SetCheck(int check);

    // Text colour, or none for the default; drawn by the renderer.
    void SetTextColor(COLORREF color);
    void ClearTextColor();
    bool HasTextColor() const { return m_hasTextColor; }
    COLORREF GetTextColor() const { return m_textColor; }
    void SetAlignment(Align align);
    Align GetAlignment() const { return m_align; }

    // Asks for the window to be drawn again; `erase` clears its background first.
    virtual void Invalidate(bool erase = true);
    int InvalidateCount() const { return m_invalidated; }
    // The face colour the renderer paints child `control` with when it draws it, asked of the
    // parent at every drawing; false keeps the system's face.
    virtual bool GetControlFaceColor(const CWnd& control, COLORREF* color) const {
        (void)control;
        (void)color;
        return false;
    }

    // Place in dialog units (template controls) or pixels (windows); empty when the template
    // gave none and the renderer lays the control out.
    const Rect& GetRect() const { return m_rect; }
    void SetRect(const Rect& r);

    // Focus. SetFocus moves the focus here: the old window's kill-focus notice runs first, and
    // while it runs GetFocus() already names the window that takes the focus; then this window's
    // set-focus notice. Returns the window that had the focus.
    CWnd* SetFocus();
    static CWnd* GetFocus() { return Ui().focus; }
    // Whether the focus can come here: created, enabled, visible and a kind that takes focus.
    bool CanTakeFocus() const;

    // Messages. SendMessage runs now; PostMessage queues it.
    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    bool PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
        return zeko::PostMessage(this, msg, wParam, lParam);
    }
    // Sends WM_NOTIFY with this window's header to `to`; its answer (0 when there is no `to`).
    LRESULT SendNotify(CWnd* to, UINT idFrom, int code);

    // Destroys the window: OnDestroy, then its owned controls; the object itself stays.
    virtual void DestroyWindow();

    // Runs the update handlers for every button child of this window with `target` as the
    // router (the bars' idle step): a handler's Enable and SetCheck become the control's state.
    void UpdateDialogControls(CCmdTarget* target);

    // Runs the grid-event entry of this window's table for grid `gridId`; true when one ran.
    bool HandleGridEvent(UINT gridId, GridEventArgs& args);

    void SetObserver(WindowObserver* observer) { m_observer = observer; }
    WindowObserver* GetObserver() const { return m_observer; }

    // A token that expires when the object is deleted; queued messages and deferred work hold it.
    std::weak_ptr<bool> AliveToken() const { return m_alive; }

  protected:
    // The message dispatcher: table entries first, then the virtuals below.
    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND. A command that comes from no control (menu, accelerator, post, send) is
    // first put to its update handlers: when one disables it, it is not carried out.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY.
    virtual bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // WM_SYSCOMMAND; the close box is SC_CLOSE.
    virtual void OnSysCommand(UINT id, LPARAM lParam);
    virtual void OnDestroy() {}
    virtual LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);

    // Focus hooks of the control kinds: they send EN_/CBN_/LBN_ notices to the parent dialog.
    virtual void OnKillFocusNotice(CWnd* newFocus);
    virtual void OnSetFocusNotice(CWnd* oldFocus);

    // Sends WM_COMMAND (id, code) from this control to its parent dialog.
    void NotifyParent(int code);
    void Changed(Change what);
    void MarkCreated(bool created);

    friend class CDialog;
    friend class CPropertySheet;
    friend class CGridCtrl;
    friend std::unique_ptr<CWnd> CreateControl(const ControlTemplate& t);

    ControlKind m_kind;
    int m_id;
    unsigned m_style = 0;
    std::string m_text;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_created = false;
    int m_check = 0;
    bool m_hasTextColor = false;
    COLORREF m_textColor = 0;
    Align m_align = Align::Left;
    int m_invalidated = 0;
    Rect m_rect;
    CWnd* m_parent = nullptr;
    std::vector<CWnd*> m_children;
    std::vector<std::unique_ptr<CWnd>> m_owned;
    WindowObserver* m_observer = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

  private:
    void DetachChild(CWnd* child);
    void DestroyChildren();
};

class CStatic : public CWnd {
  public:
    explicit CStatic(int id = -1) : CWnd(ControlKind::Static, id) {}
    // Pictures: the bitmap resource shown.
    void SetBitmap(int bitmap);
    int GetBitmap() const { return m_bitmap; }

  private:
    friend std::unique_ptr<CWnd> CreateControl(const ControlTemplate& t);
    int m_bitmap = 0;
};

class CButton : public CWnd {
  public:
    explicit CButton(ControlKind kind = ControlKind::Button, int id = 0) : CWnd(kind, id) {}
    // Bitmap buttons: the bitmap resource shown on the button (0 for none).
    void SetBitmap(int bitmap);
    int GetBitmap() const { return m_bitmap; }

  private:
    friend std::unique_ptr<CWnd> CreateControl(const ControlTemplate& t);
    int m_bitmap = 0;
};

class CEdit : public CWnd {
  public:
    explicit CEdit(int id = 0) : CWnd(ControlKind::Edit, id) {}

    // Setting the text (also by the program) reports EN_UPDATE and then EN_CHANGE to the parent,
    // before it returns, and leaves the caret at the start.
    void SetWindowText(std::string_view text) override;

    // The most the user may type, in CP932 bytes (what a record field holds); 0 for no limit.
    // The program's own SetWindowText is not limited.
    void SetLimitText(int bytes) { m_limit = bytes < 0 ? 0 : bytes; }
    int GetLimitText() const { return m_limit; }

    // Selection in characters; end -1 means the end of the text. Out-of-range values are clamped.
    void SetSel(int start, int end, bool noScroll = false);
    void GetSel(int& start, int& end) const {
        start = m_selStart;
        end = m_selEnd;
    }
    // Replaces the selection with `text`, as typing or pasting would (limit applied), and
    // reports EN_UPDATE and EN_CHANGE. Returns false when nothing could be inserted.
    bool ReplaceSel(std::string_view text);

    bool GetReadOnly() const { return (m_style & StyleReadOnly) != 0; }

  protected:
    void OnKillFocusNotice(CWnd* newFocus) override;
    void OnSetFocusNotice(CWnd* oldFocus) override;

  private:
    void NotifyTextChanged();
    int m_limit = 0;
    int m_selStart = 0, m_selEnd = 0;
    int m_updateDepth = 0;
};

class CComboBox : public CWnd {
  public:
    explicit CComboBox(int id = 0) : CWnd(ControlKind::Combo, id) {}

    int AddString(std::string_view text);
    int InsertString(int index, std::string_view text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return static_cast<int>(m_items.size()); }
    int GetCurSel() const { return m_sel; }
    // Selects item `index` (-1 none); no notice, as for any selection the program makes.
    int SetCurSel(int index);
    std::string GetLBText(int index) const;
    int FindStringExact(int startAfter, std::string_view text) const;
    void SetItemData(int index, std::intptr_t data);
    std::intptr_t GetItemData(int index) const;

    bool IsDropDownList() const { return (m_style & StyleDropDown) == 0; }
    // A drop-down list shows the chosen item; a drop-down shows its own edit text.
    std::string GetWindowText() const override;
    void SetWindowText(std::string_view text) override;

  protected:
    void OnKillFocusNotice(CWnd* newFocus) override;
    void OnSetFocusNotice(CWnd* oldFocus) override;

  private:
    struct Item {
        std::string text;
        std::intptr_t data = 0;
    };
    std::vector<Item> m_items;
    int m_sel = -1;
};

class CListBox : public CWnd {
  public:
    explicit CListBox(int id = 0) : CWnd(ControlKind::List, id) {}

    int AddString(std::string_view text);
    int InsertString(int index, std::string_view text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return static_cast<int>(m_items.size()); }
    int GetCurSel() const { return m_sel; }
    int SetCurSel(int index);
    std::string GetText(int index) const;

  protected:
    void OnKillFocusNotice(CWnd* newFocus) override;
    void OnSetFocusNotice(CWnd* oldFocus) override;

  private:
    std::vector<std::string> m_items;
    int m_sel = -1;
};

// Builds the control a template entry describes (and the controls inside a group box are
// added by the dialog, not here).
std::unique_ptr<CWnd> CreateControl(const ControlTemplate& t);

// The radios of the group that `radio` belongs to, in tab order: the unbroken run of radios
// around it, split where a radio starts a group (any other control, a group box too, ends it).
std::vector<CWnd*> RadioGroupOf(CWnd* radio);

// Every control of a dialog in tab order (declaration order through group boxes), not looking
// inside nested dialogs.
std::vector<CWnd*> ControlsInOrder(const CWnd& dialog);

// User actions: what a person does with the mouse and keyboard, with the notices and focus
// moves the program sees. The headless driver and the Qt renderer both act through these.
namespace user {
// Moves the focus to a control by clicking into it; false when it cannot take the focus.
bool Focus(CWnd& control);
// Clicks a button, check box or radio: the focus moves there first, an automatic check box
// toggles, an automatic radio is checked and the rest of its group cleared, then BN_CLICKED.
bool Click(CWnd& control);
// Types `text` into an edit one character at a time, each replacing the selection, each with
// EN_UPDATE and EN_CHANGE.
bool Type(CEdit& edit, std::string_view text);
// Replaces the whole text of an edit at once (select all, then paste): one update.
bool ReplaceText(CEdit& edit, std::string_view text);
// Picks item `index` of a combo's list: CBN_SELCHANGE, then CBN_SELENDOK.
bool ChooseItem(CComboBox& combo, int index);
// Types into the edit field of a drop-down combo: the new text, then CBN_EDITUPDATE and
// CBN_EDITCHANGE. False for a drop-down list, which has no edit field.
bool TypeComboText(CComboBox& combo, std::string_view text);
// Picks item `index` of a list box: LBN_SELCHANGE.
bool ChooseItem(CListBox& list, int index);
// Enter: presses the focused push button, else the default button of the dialog that holds the
// focus (IDOK when no button is marked default), without moving the focus. In a dialog that
// opted in (CDialog::SetReturnMovesFocus) it moves the focus like Tab instead.
bool PressEnter(CWnd& dialog);
// Esc: IDCANCEL to the dialog, without moving the focus.
bool PressEscape(CWnd& dialog);
// Tab and Shift+Tab: the focus moves to the next or previous tab stop.
bool PressTab(CWnd& dialog, bool backwards = false);
// The close box of a top-level window (WM_SYSCOMMAND SC_CLOSE).
bool CloseBox(CWnd& window);
// F1: WM_HELP to the top-level window that holds the focus (or `window`).
bool HelpKey(CWnd& window);
} // namespace user

} // namespace zeko
