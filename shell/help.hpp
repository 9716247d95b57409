// Help pages, the manual, the maker's web pages and mail, and the starts of sibling programs.
// The help is a folder of pages, "help" beside the program; a topic is a path inside it. Web
// pages, mail and the manual open through the desktop's opener, started from an argv list like
// every other program, so a missing one is reported by name.
#pragma once

#include "platform/services.hpp"

#include <string>

namespace zeko {

// The maker's addresses, in one place. An empty one is not offered to the browser: the command
// says that the address is not set.
inline constexpr const char* kWebHistoryUrl = "";
inline constexpr const char* kWebFaqUrl = "";
inline constexpr const char* kWebDownloadUrl = "";
inline constexpr const char* kWebHomeUrl = "";
inline constexpr const char* kSupportMail = "";
inline constexpr const char* kAddressNotSet = "このページ（宛先）のアドレスが設定されていません。";
inline constexpr const char* kManualFile = "ゼコVer6.pdf";

// HTML help commands.
enum : int {
    HH_DISPLAY_TOPIC = 0,
    HH_DISPLAY_TOC = 1,
    HH_DISPLAY_INDEX = 2,
    HH_DISPLAY_SEARCH = 3,
    HH_HELP_CONTEXT = 15
};

// The help folder beside the program.
std::string HelpFolder();
// Shows the page of `topic` of the help.
void ShowHelpTopic(HelpTopicId topic);
// The help of `helpFile` (its folder is the help folder; a relative path is taken beside the
// program): the index and the search open the contents page; another command shows the topic
// whose page is `data` when the topic table knows it, else the contents page.
int ShowHtmlHelp(const std::string& helpFile, int command, const char* data);
// Opens a file or an address with the desktop's opener; an empty one gives kAddressNotSet.
StartResult ShellOpen(const std::string& target);

} // namespace zeko
