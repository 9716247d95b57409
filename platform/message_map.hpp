// Per-class tables that bind command ids, control notifications, update-UI requests, window
// messages and grid events to member functions: the model's counterpart of a message map.
// Each class builds its table once, in a function-local static, on first use (no registration
// at static initialisation) and chains it to its base class's table.
#pragma once

#include "platform/ui_types.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeko {

class CCmdTarget;

// The question "may this command run, and how does its item look?" asked of the handlers of a
// command before a menu, a bar button or a sent command uses it.
class CCmdUI {
  public:
    explicit CCmdUI(UINT id, CWnd* control = nullptr) : m_nID(id), m_pOther(control) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(bool on = true) { m_bEnabled = on; }
    virtual void SetCheck(int check = 1) { m_nCheck = check; }
    virtual void SetRadio(bool on = true) { m_nCheck = on ? 1 : 0; }
    virtual void SetText(std::string_view text) { m_text = std::string(text); }

    UINT m_nID;
    CWnd* m_pOther; // the control being updated, when there is one
    bool m_bEnabled = true;
    std::optional<int> m_nCheck; // set only when a handler decided the check mark
    std::optional<std::string> m_text;
    bool m_bHandled = false; // a handler answered (set by the dispatcher)
};

// The arguments of one grid event. Fields a kind does not use stay at their defaults; a handler
// writes `cancel` or `key` to answer by reference.
enum class GridEvent : int {
    RowColChange = 2,       // the current cell changed
    BeforeRowColChange = 6, // oldRow, oldCol, newRow, newCol, cancel
    BeforeScroll = 10,      // oldRow/oldCol = old top row/left column, newRow/newCol = new ones, cancel
    BeforeEdit = 0x15,      // row, col, cancel
    AfterEdit = 0x18,       // row, col
    KeyPressEdit = 0x19,    // row, col, key (character)
    ChangeEdit = 0x1C,      // no arguments: the cell editor's text changed
    CellButtonClick = 0x22, // row, col
    Click = -600,
    DblClick = -601,
    KeyDown = -602,   // key (key code), shift
    KeyPress = -603,  // key (character)
    KeyUp = -604,     // key (key code), shift
    MouseDown = -605, // button, shift, x, y (twips from the grid's top left)
    MouseUp = -607,   // button, shift, x, y
};

struct GridEventArgs {
    GridEvent kind = GridEvent::Click;
    long row = -1, col = -1;
    long oldRow = -1, oldCol = -1, newRow = -1, newCol = -1;
    bool cancel = false;
    short key = 0;
    short shift = 0;
    short button = 0;
    float x = 0, y = 0;
};

// One call into a table entry; what the dispatcher knows about the message.
struct MapCall {
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    CCmdUI* ui = nullptr;
    NMHDR* nmhdr = nullptr;
    LRESULT* result = nullptr;
    GridEventArgs* grid = nullptr;
};

class MessageMap {
  public:
    enum class Kind {
        Command, // WM_COMMAND with code 0 (menu, accelerator, button click)
        Control, // WM_COMMAND with a control notification code (EN_KILLFOCUS, CBN_SELENDOK ...)
        Update,  // update-UI request for a command id
        Notify,  // WM_NOTIFY by code and id
        Message, // any other window message by number
        Grid,    // grid event by grid id and event kind
    };
    struct Entry {
        Kind kind;
        int code; // notification code, message number or grid event kind
        UINT idFirst;
        UINT idLast;
        std::function<LRESULT(CCmdTarget&, const MapCall&)> call;
    };

    MessageMap() = default;
    MessageMap(const MessageMap* base, std::vector<Entry> entries)
        : m_base(base), m_entries(std::move(entries)) {}

    // The first entry of this table or its bases that answers; nullptr when none does.
    const Entry* Find(Kind kind, int code, UINT id) const;
    const MessageMap* Base() const { return m_base; }

  private:
    const MessageMap* m_base = nullptr;
    std::vector<Entry> m_entries;
};

// Builds the table of class T, chained to its base class's table:
//
//   const MessageMap* CMyPage::GetMessageMap() const {
//       static const MessageMap map = MessageMapBuilder<CMyPage>(CBasePage::ClassMessageMap())
//           .Command(1191, &CMyPage::OnAddCase)
//           .Control(EN_KILLFOCUS, 1042, &CMyPage::OnKillFocusRows)
//           .Build();
//       return &map;
//   }
template <class T> class MessageMapBuilder {
  public:
    explicit MessageMapBuilder(const MessageMap* base) : m_base(base) {}

    MessageMapBuilder& Command(UINT id, void (T::*fn)()) { return CommandRange(id, id, fn); }
    MessageMapBuilder& CommandRange(UINT first, UINT last, void (T::*fn)()) {
        return Add(MessageMap::Kind::Command, 0, first, last, [fn](CCmdTarget& t, const MapCall&) {
            (static_cast<T&>(t).*fn)();
            return LRESULT(1);
        });
    }
    MessageMapBuilder& CommandRange(UINT first, UINT last, void (T::*fn)(UINT)) {
        return Add(MessageMap::Kind::Command, 0, first, last, [fn](CCmdTarget& t, const MapCall& c) {
            (static_cast<T&>(t).*fn)(c.id);
            return LRESULT(1);
        });
    }
    MessageMapBuilder& UpdateCommandUI(UINT id, void (T::*fn)(CCmdUI*)) {
        return UpdateCommandUIRange(id, id, fn);
    }
    MessageMapBuilder& UpdateCommandUIRange(UINT first, UINT last, void (T::*fn)(CCmdUI*)) {
        return Add(MessageMap::Kind::Update, 0, first, last, [fn](CCmdTarget& t, const MapCall& c) {
            (static_cast<T&>(t).*fn)(c.ui);
            return LRESULT(1);
        });
    }
    // A control notification: BN_CLICKED (same as Command), EN_UPDATE, EN_SETFOCUS, EN_KILLFOCUS,
    // CBN_SELENDOK and the others of ui_types.hpp.
    MessageMapBuilder& Control(int code, UINT id, void (T::*fn)()) { return ControlRange(code, id, id, fn); }
    MessageMapBuilder& ControlRange(int code, UINT first, UINT last, void (T::*fn)()) {
        if (code == BN_CLICKED)
            return CommandRange(first, last, fn);
        return Add(MessageMap::Kind::Control, code, first, last, [fn](CCmdTarget& t, const MapCall&) {
            (static_cast<T&>(t).*fn)();
            return LRESULT(1);
        });
    }
    MessageMapBuilder& ControlRange(int code, UINT first, UINT last, void (T::*fn)(UINT)) {
        if (code == BN_CLICKED)
            return CommandRange(first, last, fn);
        return Add(MessageMap::Kind::Control, code, first, last, [fn](CCmdTarget& t, const MapCall& c) {
            (static_cast<T&>(t).*fn)(c.id);
            return LRESULT(1);
        });
    }
    // WM_NOTIFY from the window with id `id` carrying `code`.
    MessageMapBuilder& Notify(int code, UINT id, void (T::*fn)(NMHDR*, LRESULT*)) {
        return Add(MessageMap::Kind::Notify, code, id, id, [fn](CCmdTarget& t, const MapCall& c) {
            (static_cast<T&>(t).*fn)(c.nmhdr, c.result);
            return LRESULT(1);
        });
    }
    // Any other message by number, e.g. WM_USER + 4 or WM_HELP.
    MessageMapBuilder& Message(UINT msg, LRESULT (T::*fn)(WPARAM, LPARAM)) {
        return Add(
            MessageMap::Kind::Message, static_cast<int>(msg), 0, 0xFFFFFFFFu,
            [fn](CCmdTarget& t, const MapCall& c) { return (static_cast<T&>(t).*fn)(c.wParam, c.lParam); });
    }

    // Grid events of the grid control `id`, one binder per signature.
    MessageMapBuilder& GridRowColChange(UINT id, void (T::*fn)()) {
        return GridNoArgs(GridEvent::RowColChange, id, fn);
    }
    MessageMapBuilder& GridChangeEdit(UINT id, void (T::*fn)()) {
        return GridNoArgs(GridEvent::ChangeEdit, id, fn);
    }
    MessageMapBuilder& GridClick(UINT id, void (T::*fn)()) { return GridNoArgs(GridEvent::Click, id, fn); }
    MessageMapBuilder& GridDblClick(UINT id, void (T::*fn)()) {
        return GridNoArgs(GridEvent::DblClick, id, fn);
    }
    MessageMapBuilder& GridBeforeRowColChange(UINT id, void (T::*fn)(long, long, long, long, bool*)) {
        return Grid(GridEvent::BeforeRowColChange, id, [fn](T& t, GridEventArgs& a) {
            (t.*fn)(a.oldRow, a.oldCol, a.newRow, a.newCol, &a.cancel);
        });
    }
    MessageMapBuilder& GridBeforeScroll(UINT id, void (T::*fn)(long, long, long, long, bool*)) {
        return Grid(GridEvent::BeforeScroll, id, [fn](T& t, GridEventArgs& a) {
            (t.*fn)(a.oldRow, a.oldCol, a.newRow, a.newCol, &a.cancel);
        });
    }
    MessageMapBuilder& GridBeforeEdit(UINT id, void (T::*fn)(long, long, bool*)) {
        return Grid(GridEvent::BeforeEdit, id,
                    [fn](T& t, GridEventArgs& a) { (t.*fn)(a.row, a.col, &a.cancel); });
    }
    MessageMapBuilder& GridAfterEdit(UINT id, void (T::*fn)(long, long)) {
        return Grid(GridEvent::AfterEdit, id, [fn](T& t, GridEventArgs& a) { (t.*fn)(a.row, a.col); });
    }
    MessageMapBuilder& GridKeyPressEdit(UINT id, void (T::*fn)(long, long, short*)) {
        return Grid(GridEvent::KeyPressEdit, id,
                    [fn](T& t, GridEventArgs& a) { (t.*fn)(a.row, a.col, &a.key); });
    }
    MessageMapBuilder& GridCellButtonClick(UINT id, void (T::*fn)(long, long)) {
        return Grid(GridEvent::CellButtonClick, id, [fn](T& t, GridEventArgs& a) { (t.*fn)(a.row, a.col); });
    }
    MessageMapBuilder& GridKeyDown(UINT id, void (T::*fn)(short*, short)) {
        return Grid(GridEvent::KeyDown, id, [fn](T& t, GridEventArgs& a) { (t.*fn)(&a.key, a.shift); });
    }
    MessageMapBuilder& GridKeyUp(UINT id, void (T::*fn)(short*, short)) {
        return Grid(GridEvent::KeyUp, id, [fn](T& t, GridEventArgs& a) { (t.*fn)(&a.key, a.shift); });
    }
    MessageMapBuilder& GridKeyPress(UINT id, void (T::*fn)(short*)) {
        return Grid(GridEvent::KeyPress, id, [fn](T& t, GridEventArgs& a) { (t.*fn)(&a.key); });
    }
    MessageMapBuilder& GridMouseDown(UINT id, void (T::*fn)(short, short, float, float)) {
        return Grid(GridEvent::MouseDown, id,
                    [fn](T& t, GridEventArgs& a) { (t.*fn)(a.button, a.shift, a.x, a.y); });
    }
    MessageMapBuilder& GridMouseUp(UINT id, void (T::*fn)(short, short, float, float)) {
        return Grid(GridEvent::MouseUp, id,
                    [fn](T& t, GridEventArgs& a) { (t.*fn)(a.button, a.shift, a.x, a.y); });
    }

    MessageMap Build() { return MessageMap(m_base, std::move(m_entries)); }

  private:
    MessageMapBuilder& Add(MessageMap::Kind kind, int code, UINT first, UINT last,
                           std::function<LRESULT(CCmdTarget&, const MapCall&)> call) {
        m_entries.push_back({kind, code, first, last, std::move(call)});
        return *this;
    }
    MessageMapBuilder& GridNoArgs(GridEvent ev, UINT id, void (T::*fn)()) {
        return Grid(ev, id, [fn](T& t, GridEventArgs&) { (t.*fn)(); });
    }
    template <class F> MessageMapBuilder& Grid(GridEvent ev, UINT id, F f) {
        return Add(MessageMap::Kind::Grid, static_cast<int>(ev), id, id,
                   [f](CCmdTarget& t, const MapCall& c) {
                       f(static_cast<T&>(t), *c.grid);
                       return LRESULT(1);
                   });
    }

    const MessageMap* m_base;
    std::vector<MessageMap::Entry> m_entries;
};

// The code that asks the command road whether any table has a command handler for an id,
// without running it (bars and menus grey an item nobody handles). No notification code is this
// large, so it never meets a control entry.
inline constexpr int kQueryCommandHandler = 0x7FFF0001;

// Anything that handles commands: windows, documents, the application.
class CCmdTarget {
  public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // The table of this class (override in every class that has handlers) and of CCmdTarget.
    virtual const MessageMap* GetMessageMap() const { return ClassMessageMap(); }
    static const MessageMap* ClassMessageMap();

    // Offers a command (code 0), a control notification (code != 0) or, with `ui`, an update
    // request to this target's table. True when a handler answered. Routing classes (frames,
    // views) override it to pass the message on.
    virtual bool OnCmdMsg(UINT id, int code, CCmdUI* ui);

  protected:
    // Runs the entry of this object's table that answers, if any.
    bool DispatchEntry(MessageMap::Kind kind, int code, UINT id, const MapCall& call,
                       LRESULT* result = nullptr);
};

} // namespace zeko
