// Running pages, dialogs and sheets without a screen: services that answer from a script and
// record what the program showed, and a driver that acts as the user (typing, focus moves,
// clicks, combo and grid choices) on the dialog in front. Tests of every layer use these.
//
//   HeadlessSession ui;
//   ui.services.AnswerNext(IDYES);                  // the next message box
//   ui.services.Then([&] { ui.driver.Type(1042, "3"); ui.driver.Click(IDOK); });
//   sheet.DoModal();                                // the step runs inside the modal loop
#pragma once

#include "platform/grid.hpp"
#include "platform/property_sheet.hpp"
#include "platform/services.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeko {

class HeadlessServices final : public Services {
  public:
    struct ShownMessage {
        std::string text;
        std::string caption;
        UINT flags = 0;
        int answer = 0;
        bool scripted = false; // false: nobody had an answer ready, the default button was taken
    };

    // Answers for what the program will ask, in order.
    void AnswerNext(int answer) { m_answers.push_back(answer); }
    void ChooseFile(std::optional<std::string> path) { m_files.push_back(std::move(path)); }
    void ChooseFolder(std::optional<std::string> path) { m_folders.push_back(std::move(path)); }
    // The result the next program start reports (Started unless set); with `forReal`, programs
    // are started for real instead.
    void NextStartResult(StartResult r) { m_startResults.push_back(r); }
    void StartForReal(bool forReal) { m_forReal = forReal; }
    // A step of the user, run by the next modal loop once no posted message is waiting.
    void Then(std::function<void()> step) { m_steps.push_back(std::move(step)); }
    bool StepsLeft() const { return !m_steps.empty(); }

    // What the program showed.
    const std::vector<ShownMessage>& Messages() const { return m_messages; }
    std::string LastMessage() const { return m_messages.empty() ? std::string() : m_messages.back().text; }
    int Beeps() const { return m_beeps; }
    const std::vector<std::string>& StatusTexts() const { return m_statusLog; }
    const std::vector<FileDialogRequest>& FileRequests() const { return m_fileRequests; }
    // The help pages shown: the help folder and the page's path inside it.
    const std::vector<std::pair<std::string, std::string>>& HelpShown() const { return m_help; }
    const std::vector<std::vector<std::string>>& ProgramsStarted() const { return m_started; }
    // Things a test should not leave behind: modal dialogs the script had no step for.
    const std::vector<std::string>& Problems() const { return m_problems; }
    void ClearRecords();

    int MessageBox(std::string_view text, std::string_view caption, UINT flags) override;
    void Beep(UINT type) override;
    void SetStatusText(std::string_view text) override;
    std::string GetStatusText() const override { return m_status; }
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> BrowseFolder(std::string_view title, std::string_view initialFolder) override;
    void ShowHelp(std::string_view helpRoot, HelpTopicId topic) override;
    void RunModalLoop(CDialog& dialog) override;

  protected:
    StartResult Launch(const std::vector<std::string>& argv, std::string* message) override;

  private:
    std::deque<int> m_answers;
    std::deque<std::optional<std::string>> m_files, m_folders;
    std::deque<StartResult> m_startResults;
    std::deque<std::function<void()>> m_steps;
    bool m_forReal = false;
    std::vector<ShownMessage> m_messages;
    int m_beeps = 0;
    std::string m_status;
    std::vector<std::string> m_statusLog;
    std::vector<FileDialogRequest> m_fileRequests;
    std::vector<std::pair<std::string, std::string>> m_help;
    std::vector<std::vector<std::string>> m_started;
    std::vector<std::string> m_problems;
};

// The user at the keyboard. Every action goes to the innermost modal dialog that is running, or
// to the window given at construction; in a property sheet a control id is looked up in the
// active page first, then in the sheet (its buttons). A missing control throws, naming the id.
class HeadlessDriver {
  public:
    explicit HeadlessDriver(CWnd* window = nullptr) : m_window(window) {}
    void SetWindow(CWnd* window) { m_window = window; }

    CWnd& Window() const;
    CWnd& Item(int id) const;
    template <class T> T& ItemAs(int id) const {
        auto* t = dynamic_cast<T*>(&Item(id));
        if (!t)
            throw std::runtime_error("control " + std::to_string(id) + " is not of the kind asked for");
        return *t;
    }
    CGridCtrl& Grid(int id) const { return ItemAs<CGridCtrl>(id); }

    bool Focus(int id);
    // Keystrokes into an edit (each one an update); SetText replaces the whole text at once.
    bool Type(int id, std::string_view text);
    bool SetText(int id, std::string_view text);
    bool Click(int id);
    bool ChooseItem(int id, int index);
    bool Tab(bool backwards = false);
    bool Enter();
    bool Escape();
    bool CloseBox();
    bool F1();
    bool SelectPage(int index);

    // Grids: a click on a cell; an edit of a cell through its events (click, BeforeEdit, the
    // characters with KeyPressEdit, commit with AfterEdit), false when the grid refused it; a
    // pick from the cell's drop-down list; a key on the grid; the ellipsis button of a cell.
    bool ClickCell(int gridId, long row, long col);
    bool EditCell(int gridId, long row, long col, std::string_view text);
    bool ChooseCellItem(int gridId, long row, long col, int index);
    bool GridKey(int gridId, short key, short shift = 0);
    bool ClickCellButton(int gridId, long row, long col);

  private:
    CWnd* m_window;
};

// Installs headless services and a clean UI state for one test, and restores them after.
class HeadlessSession {
  public:
    HeadlessSession();
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    HeadlessServices services;
    HeadlessDriver driver;

  private:
    Services* m_previous;
};

} // namespace zeko
