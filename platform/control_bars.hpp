// Menus, toolbars, status panes, dialog bars and the recent-file list of a main window, and the
// frame that carries them. Their items take enabling, check marks and texts from the update-UI
// road while the program is idle; an item that neither an update handler nor a command handler
// on the road takes is grey, so a command nobody can carry out never looks available. gui/
// renders these models; tests drive them headless.
#pragma once

#include "platform/commands.hpp"
#include "platform/dialog.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zeko {

class Profile;

// Standard command ids of the frame and the application.
enum : UINT {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_PRINT_PREVIEW = 57607,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_LAST = 57631,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_OVR = 59140,
    ID_INDICATOR_KANA = 59142,
    ID_SEPARATOR = 0,
};

// The state of one item as the road decides it.
struct ItemState {
    bool enabled = true;
    std::optional<int> check;
    std::optional<std::string> text;
    bool updateHandled = false; // an update handler answered
    bool enableSet = false;     // ... and decided the enabling (else the item keeps its own)
};

// Whether some table on `target`'s road has a command handler for `id` (nothing runs).
bool HasCommandHandler(CCmdTarget& target, UINT id);
// Asks the road about item `id`: its update handlers first; without one, with
// `disableIfNoHandler`, the item is enabled exactly when a command handler exists.
ItemState QueryItemState(CCmdTarget& target, UINT id, bool disableIfNoHandler, CWnd* control = nullptr);

// ---- Menus

struct MenuItem {
    UINT id = 0; // 0 and no popup: a separator
    std::string text;
    std::vector<MenuItem> popup;
    bool isPopup = false;
    // Filled by UpdateMenuItems.
    bool enabled = true;
    bool checked = false;

    static MenuItem Command(UINT id, std::string text) { return {id, std::move(text), {}, false}; }
    static MenuItem Separator() { return {}; }
    static MenuItem Popup(std::string text, std::vector<MenuItem> items) {
        return {0, std::move(text), std::move(items), true};
    }
    bool IsSeparator() const { return !isPopup && id == 0; }
};

// Runs the update step for every command item (popups recursively) through `target`.
void UpdateMenuItems(std::vector<MenuItem>& items, CCmdTarget& target);
// The item with `id` anywhere in `items`, or nullptr.
MenuItem* FindMenuItem(std::vector<MenuItem>& items, UINT id);

// ---- The recent-file list

class CRecentFileList {
  public:
    explicit CRecentFileList(int size = 10, std::string section = "Recent File List",
                             std::string entry = "File%d");

    int GetMaxSize() const { return m_size; }
    int GetSize() const { return static_cast<int>(m_files.size()); }
    const std::string& operator[](int index) const { return m_files.at(static_cast<std::size_t>(index)); }
    // Puts `path` first; an entry of the same path moves up, the oldest beyond the size drops.
    void Add(const std::string& path);
    void Remove(int index);
    void ReadList(const Profile& profile);
    void WriteList(Profile& profile) const;
    // The name shown in the menu: the file name alone when it lies in `currentDir`, else the path.
    std::string GetDisplayName(int index, const std::string& currentDir) const;
    // Puts the entries in place of the item ID_FILE_MRU_FILE1 of `items` ("&1 name" ...); with no
    // entries that item stays, grey, with `emptyText`.
    void UpdateMenu(std::vector<MenuItem>& items, const std::string& currentDir,
                    const std::string& emptyText) const;

  private:
    int m_size;
    std::string m_section;
    std::string m_entry;
    std::vector<std::string> m_files;
};

// ---- Toolbars and the status bar

class CToolBar : public CWnd {
  public:
    struct Button {
        UINT id = 0; // 0: a separator
        bool enabled = true;
        bool checked = false;
    };
    CToolBar() : CWnd(ControlKind::Window) {}

    // Creates the bar window with its buttons (0 for a separator) under `parent`.
    bool Create(CWnd* parent, UINT barId, int resourceId, std::vector<UINT> buttons);
    int GetResourceId() const { return m_resource; }
    const std::vector<Button>& Buttons() const { return m_buttons; }
    const Button* FindButton(UINT id) const;
    // The idle step: every button asks the road through `target`.
    void OnUpdateCmdUI(CCmdTarget& target, bool disableIfNoHandler = true);

  private:
    int m_resource = 0;
    std::vector<Button> m_buttons;
};

class CStatusBar : public CWnd {
  public:
    struct Pane {
        UINT id = 0;
        std::string text;
        bool enabled = true;
    };
    CStatusBar() : CWnd(ControlKind::Window) {}

    // Creates the bar with one pane per id; pane texts are the given texts (the first pane, the
    // message pane, starts empty).
    bool Create(CWnd* parent, UINT barId, std::vector<std::pair<UINT, std::string>> indicators);
    int CommandToIndex(UINT id) const;
    bool SetPaneText(int index, std::string_view text);
    std::string GetPaneText(int index) const;
    const std::vector<Pane>& Panes() const { return m_panes; }
    // The idle step for the panes after the first; a pane no update handler takes keeps its state.
    void OnUpdateCmdUI(CCmdTarget& target);

  private:
    std::vector<Pane> m_panes;
};

// Where a bar sits in its frame.
enum class BarDock { Top, Left, Right, Bottom };

// A modeless dialog docked in a frame. Its buttons' commands go to its own table first, then
// along the owner frame's road; its buttons take their states from the update road.
class CDialogBar : public CDialog {
  public:
    using CDialog::CDialog;

    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const MessageMap* ClassMessageMap() { return CDialog::ClassMessageMap(); }

    // Creates the bar from its template as a child of `owner`, with bar id `barId`.
    bool Create(CFrameWnd* owner, UINT barId, BarDock dock);
    CFrameWnd* GetOwnerFrame() const { return m_owner; }
    BarDock GetDock() const { return m_dock; }
    // The idle step: each button, check box and radio asks the bar's table, then the road of
    // `target` (its owner frame); one that no handler takes is grey when `disableIfNoHandler`.
    void OnUpdateCmdUI(CCmdTarget& target, bool disableIfNoHandler = true);

  protected:
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

  private:
    CFrameWnd* m_owner = nullptr;
    BarDock m_dock = BarDock::Top;
};

// An MDI main frame with a menu, a recent-file list and control bars: the toggles of the bars
// (ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR and any bar registered for its id), their check marks, and
// the idle step that updates every bar.
class CBarFrameWnd : public CMDIFrameWnd {
  public:
    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const MessageMap* ClassMessageMap();

    // Bars known by their id, for the toggles and the idle step.
    void AddControlBar(CWnd* bar);
    CWnd* GetControlBar(UINT id) const;
    const std::vector<CWnd*>& ControlBars() const { return m_bars; }
    void ShowControlBar(CWnd* bar, bool show);

    // The toggle of the bar whose id is the command id; true when there is one.
    bool OnBarCheck(UINT id);
    void OnBarCheckCommand(UINT id) { OnBarCheck(id); }
    void OnUpdateControlBarMenu(CCmdUI* ui);
    // Keyboard-lock indicators: enabled while the lock is on; `state` (set by the renderer)
    // tells, and without it they stay grey.
    void OnUpdateKeyIndicator(CCmdUI* ui);
    void SetKeyStateSource(std::function<bool(UINT)> state) { m_keyState = std::move(state); }

    // The idle step of every bar; the renderer calls it when the program has nothing to do.
    virtual void OnIdleUpdateCmdUI();
    // The menu shown now, with the recent files and the update step applied.
    virtual std::vector<MenuItem> GetMenuForDisplay();
    // The menu template in use now (overridden by frames that switch menus).
    virtual const std::vector<MenuItem>& CurrentMenuTemplate() const { return m_menu; }
    void SetMenuTemplate(std::vector<MenuItem> menu);
    // Tells the renderer that the menu changed (another template, another recent file).
    void MenuChanged() { Changed(Change::Items); }

    void SetRecentFileList(CRecentFileList* list) { m_recent = list; }
    CRecentFileList* GetRecentFileList() const { return m_recent; }
    // The folder the recent files' display names are taken relative to.
    void SetCurrentDirSource(std::function<std::string()> dir) { m_currentDir = std::move(dir); }

  private:
    std::vector<CWnd*> m_bars;
    std::vector<MenuItem> m_menu;
    CRecentFileList* m_recent = nullptr;
    std::function<bool(UINT)> m_keyState;
    std::function<std::string()> m_currentDir;
};

// The text of the recent-file item while the list is empty.
inline constexpr const char* kRecentFileEmpty = "最近使ったﾌｧｲﾙ";

} // namespace zeko
