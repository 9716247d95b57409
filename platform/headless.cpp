// Headless services and the driver that plays the user.
#include "platform/headless.hpp"

#include "platform/text.hpp"

namespace zeko {

// ---- Services

void HeadlessServices::ClearRecords() {
    // Scripted answers, files, folders, start results and pending steps stay queued, and the
    // current status text is kept; only the records of what was shown are emptied.
    m_messages.clear();
    m_beeps = 0;
    m_statusLog.clear();
    m_fileRequests.clear();
    m_help.clear();
    m_started.clear();
    m_problems.clear();
}

// Scripted answers are consumed first in, first out, one per box. With none queued the flags'
// default button answers and `scripted` stays false. Every box is recorded either way, and an
// empty caption is recorded as the application name.
int HeadlessServices::MessageBox(std::string_view text, std::string_view caption, UINT flags) {
    ShownMessage shown;
    shown.text = std::string(text);
    shown.caption = caption.empty() ? AppName() : std::string(caption);
    shown.flags = flags;
    if (!m_answers.empty()) {
        shown.answer = m_answers.front();
        shown.scripted = true;
        m_answers.pop_front();
    } else {
        shown.answer = DefaultButtonAnswer(flags);
    }
    m_messages.push_back(shown);
    return shown.answer;
}

// Only counts; the beep type is ignored.
void HeadlessServices::Beep(UINT) {
    ++m_beeps;
}

// Each call is logged, even when the text repeats the current one.
void HeadlessServices::SetStatusText(std::string_view text) {
    m_status = std::string(text);
    m_statusLog.push_back(m_status);
}

// The request is recorded before the queue is looked at. An empty queue and a queued nullopt both
// return nullopt, which reads as a cancelled dialog.
std::optional<std::string> HeadlessServices::FileDialog(const FileDialogRequest& request) {
    m_fileRequests.push_back(request);
    if (m_files.empty())
        return std::nullopt;
    std::optional<std::string> r = m_files.front();
    m_files.pop_front();
    return r;
}

// Unlike FileDialog, no record of the request is kept.
std::optional<std::string> HeadlessServices::BrowseFolder(std::string_view, std::string_view) {
    if (m_folders.empty())
        return std::nullopt;
    std::optional<std::string> r = m_folders.front();
    m_folders.pop_front();
    return r;
}

void HeadlessServices::ShowHelp(std::string_view helpRoot, HelpTopicId topic) {
    m_help.emplace_back(std::string(helpRoot), HelpTopicPath(topic));
}

// The command line is recorded even when programs are started for real. With an empty result queue
// the start counts as successful. A NotFound result fills `message` only when the caller passed
// one, naming argv[0] or an empty program for an empty argv.
StartResult HeadlessServices::Launch(const std::vector<std::string>& argv, std::string* message) {
    m_started.push_back(argv);
    if (m_forReal)
        return SpawnDetached(argv, message);
    if (m_startResults.empty())
        return StartResult::Started;
    StartResult r = m_startResults.front();
    m_startResults.pop_front();
    if (r == StartResult::NotFound && message)
        *message = ProgramNotFoundMessage(argv.empty() ? "" : argv[0]);
    return r;
}

// Posted messages are handled before any step, so a step sees the state that those messages leave.
// The step is moved out and popped before it runs: if it opens a nested modal dialog, that inner
// loop takes the following steps instead of running this one again. The alive token stops the loop
// when a step or message destroys the dialog.
void HeadlessServices::RunModalLoop(CDialog& dialog) {
    std::weak_ptr<bool> alive = dialog.AliveToken();
    while (!alive.expired() && !dialog.IsEnding()) {
        if (PumpMessages() > 0)
            continue;
        if (m_steps.empty()) {
            // Nobody is there to close it: end it, so the test reports instead of hanging.
            m_problems.push_back("modal dialog \"" + dialog.GetWindowText() +
                                 "\" was left open: no step for it");
            dialog.EndDialog(IDCANCEL);
            break;
        }
        std::function<void()> step = std::move(m_steps.front());
        m_steps.pop_front();
        step();
    }
}

// ---- Driver

CWnd& HeadlessDriver::Window() const {
    // The back of the stack is the innermost modal dialog, which takes precedence over the window
    // given at construction.
    const auto& stack = Ui().modalStack;
    if (!stack.empty())
        return *stack.back();
    if (!m_window)
        throw std::runtime_error("no dialog to act on");
    return *m_window;
}

CWnd& HeadlessDriver::Item(int id) const {
    CWnd& w = Window();
    // The active page is searched first, so a page control whose id equals a sheet button's id
    // wins.
    if (auto* sheet = dynamic_cast<CPropertySheet*>(&w)) {
        if (CPropertyPage* page = sheet->GetActivePage()) {
            if (CWnd* found = page->GetDlgItem(id))
                return *found;
        }
    }
    if (CWnd* found = w.GetDlgItem(id))
        return *found;
    throw std::runtime_error("no control with id " + std::to_string(id) + " in \"" + w.GetWindowText() +
                             "\"");
}

bool HeadlessDriver::Focus(int id) {
    return user::Focus(Item(id));
}
bool HeadlessDriver::Type(int id, std::string_view text) {
    return user::Type(ItemAs<CEdit>(id), text);
}
bool HeadlessDriver::SetText(int id, std::string_view text) {
    return user::ReplaceText(ItemAs<CEdit>(id), text);
}
bool HeadlessDriver::Click(int id) {
    return user::Click(Item(id));
}

bool HeadlessDriver::ChooseItem(int id, int index) {
    CWnd& w = Item(id);
    if (auto* combo = dynamic_cast<CComboBox*>(&w))
        return user::ChooseItem(*combo, index);
    if (auto* list = dynamic_cast<CListBox*>(&w))
        return user::ChooseItem(*list, index);
    throw std::runtime_error("control " + std::to_string(id) + " has no items to choose");
}

bool HeadlessDriver::Tab(bool backwards) {
    return user::PressTab(Window(), backwards);
}
bool HeadlessDriver::Enter() {
    return user::PressEnter(Window());
}
bool HeadlessDriver::Escape() {
    return user::PressEscape(Window());
}
bool HeadlessDriver::CloseBox() {
    return user::CloseBox(Window());
}
bool HeadlessDriver::F1() {
    return user::HelpKey(Window());
}

bool HeadlessDriver::SelectPage(int index) {
    auto* sheet = dynamic_cast<CPropertySheet*>(&Window());
    if (!sheet)
        throw std::runtime_error("the window in front is no property sheet");
    return user::SelectPage(*sheet, index);
}

// Success is checked only while the grid still exists. A click in a fixed column moves to the
// first scrollable column, so there only the row has to match.
bool HeadlessDriver::ClickCell(int gridId, long row, long col) {
    CGridCtrl& g = Grid(gridId);
    std::weak_ptr<bool> alive = g.AliveToken();
    g.UserClickCell(row, col);
    return !alive.expired() && g.GetRow() == row && (g.GetCol() == col || col < g.GetFixedCols());
}

// After every user action the token is rechecked, because event handlers may close the dialog and
// destroy the grid.
bool HeadlessDriver::EditCell(int gridId, long row, long col, std::string_view text) {
    CGridCtrl& g = Grid(gridId);
    std::weak_ptr<bool> alive = g.AliveToken();
    if (!ClickCell(gridId, row, col) || alive.expired())
        return false;
    if (!g.UserBeginEdit() || alive.expired())
        return false;
    // Start from an empty editor, as when typing over a cell.
    g.SetEditText({});
    std::size_t i = 0;
    // Typing stops as soon as a handler closes the editor.
    while (i < text.size() && !alive.expired() && g.IsEditing()) {
        // The lead byte gives the UTF-8 length and its payload bits. For "é" (0xC3 0xA9): 0xC3
        // gives len 2 and mask 0x1F, hence 0x03; then (0x03 << 6) | 0x29 = 0xE9. A sequence cut
        // short at the end of the text keeps only the bytes present.
        auto c = static_cast<unsigned char>(text[i]);
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t ch = len == 1 ? c : c & (0xFF >> (len + 1));
        for (int k = 1; k < len && i + k < text.size(); ++k)
            ch = (ch << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        g.UserEditChar(ch);
        i += static_cast<std::size_t>(len);
    }
    // When a handler closed the editor during typing, nothing is committed and the edit counts as
    // refused.
    if (alive.expired() || !g.IsEditing())
        return false;
    g.UserCommitEdit();
    return true;
}

bool HeadlessDriver::ChooseCellItem(int gridId, long row, long col, int index) {
    CGridCtrl& g = Grid(gridId);
    std::weak_ptr<bool> alive = g.AliveToken();
    if (!ClickCell(gridId, row, col) || alive.expired())
        return false;
    if (!g.UserBeginEdit() || alive.expired())
        return false;
    // A refused pick cancels the editor so it is not left open on the grid.
    if (!g.UserChooseListItem(index)) {
        if (!alive.expired())
            g.UserCancelEdit();
        return false;
    }
    if (alive.expired())
        return false;
    g.UserCommitEdit();
    return true;
}

// The key goes to the grid only if it accepts focus. The result is true even when a KeyDown
// handler swallows the key.
bool HeadlessDriver::GridKey(int gridId, short key, short shift) {
    CGridCtrl& g = Grid(gridId);
    if (!user::Focus(g))
        return false;
    g.UserKeyDown(key, shift);
    return true;
}

bool HeadlessDriver::ClickCellButton(int gridId, long row, long col) {
    CGridCtrl& g = Grid(gridId);
    std::weak_ptr<bool> alive = g.AliveToken();
    if (!ClickCell(gridId, row, col) || alive.expired())
        return false;
    return g.UserClickCellButton();
}

// ---- Session

HeadlessSession::HeadlessSession() : m_previous(Ui().services) {
    UiContext& ui = Ui();
    ui.focus = nullptr;
    ui.queue.clear();
    SetServices(&services);
}

// Messages still queued are dropped before the previous services return, so they never run under
// them.
HeadlessSession::~HeadlessSession() {
    UiContext& ui = Ui();
    ui.focus = nullptr;
    ui.queue.clear();
    SetServices(m_previous);
}

} // namespace zeko
