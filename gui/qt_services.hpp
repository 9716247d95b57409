// The services on screen: Qt message boxes, beeps, file and folder dialogs, the status-bar text
// (handed to whoever shows it), help pages opened by the desktop, programs started by argv
// list, and modal dialogs run as Qt windows while posted messages keep running.
#pragma once

#include "platform/services.hpp"

#include <functional>

namespace zeko {

class QtServices final : public Services {
  public:
    QtServices();
    ~QtServices() override;

    int MessageBox(std::string_view text, std::string_view caption, UINT flags) override;
    void Beep(UINT type) override;
    void SetStatusText(std::string_view text) override;
    std::string GetStatusText() const override { return m_status; }
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> BrowseFolder(std::string_view title, std::string_view initialFolder) override;
    void ShowHelp(std::string_view helpRoot, HelpTopicId topic) override;
    void RunModalLoop(CDialog& dialog) override;

    // Where the status text goes (the main window's status bar).
    void SetStatusSink(std::function<void(const std::string&)> sink) { m_sink = std::move(sink); }

  protected:
    StartResult Launch(const std::vector<std::string>& argv, std::string* message) override;

  private:
    std::string m_status;
    std::function<void(const std::string&)> m_sink;
};

// Makes posted messages run from Qt's event loop (also inside modal windows).
void ConnectMessageQueueToQt();

} // namespace zeko
