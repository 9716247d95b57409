// The document manager's file dialog: filters, default extension and proposed names, then the
// services' dialog.
#include "record/zeko_doc_manager.hpp"

#include <cctype>

namespace zeko {

namespace {

// Compares the last ending.size() bytes of text with ending, one byte at a time after
// std::tolower. The unsigned char cast keeps bytes of multibyte text in tolower's allowed range.
// An empty ending always matches.
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size())
        return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(tail[i])) !=
            std::tolower(static_cast<unsigned char>(ending[i])))
            return false;
    }
    return true;
}

} // namespace

const DocTemplateStrings& ZekoDocTemplate() {
    // A function-local static, built on the first call; every caller gets the same object.
    static const DocTemplateStrings tmpl{"杭基礎ファイル (*.kui6)", ".KUI6"};
    return tmpl;
}

void AppendTemplateFilter(FileDialogRequest& request, const DocTemplateStrings& tmpl,
                          std::string* defaultExt) {
    if (tmpl.filterName.empty() || tmpl.filterExt.empty())
        return;
    if (defaultExt != nullptr) {
        *defaultExt = tmpl.filterExt.substr(tmpl.filterExt[0] == '.' ? 1 : 0);
        request.defaultExtension = *defaultExt;
        // This is the index the pair gets from the push_back just below, so a template appended
        // first makes filter 0 the initial one.
        request.initialFilter = static_cast<int>(request.filters.size());
    }
    // The pattern is the extension behind an asterisk, e.g. ".KUI6" gives "*.KUI6".
    request.filters.push_back({tmpl.filterName, "*" + tmpl.filterExt});
}

std::string ProposedSaveName(std::string name) {
    // A name ending in "kui5" never ends in "kui", so the branches cannot both apply. The ending
    // is replaced in lowercase: "plan.KUI" gives "plan.kui6", "plan.Kui5" gives "plan.kui6".
    if (EndsWithIgnoringCase(name, "kui"))
        name.replace(name.size() - 3, 3, "kui6");
    else if (EndsWithIgnoringCase(name, "kui5"))
        name.replace(name.size() - 4, 4, "kui6");
    return name;
}

FileDialogRequest CZekoDocManager::BuildRequest(const std::string& fileName, std::string_view title,
                                                unsigned flags, bool openFileDialog,
                                                const DocTemplateStrings* tmpl) const {
    FileDialogRequest request;
    request.open = openFileDialog;
    request.title = std::string(title);
    // The dialog always hides the read-only box and asks before it replaces a file.
    request.overwritePrompt = true;
    request.mustExist = (flags & OFN_FILEMUSTEXIST) != 0;

    std::string defaultExt;
    if (tmpl != nullptr) {
        AppendTemplateFilter(request, *tmpl, &defaultExt);
    } else {
        bool first = true;
        for (const DocTemplateStrings& t : m_templates) {
            // Only the first template in m_templates sets the default extension and the initial
            // filter. With no templates, neither is set and only the trailing filters are offered.
            AppendTemplateFilter(request, t, first ? &defaultExt : nullptr);
            first = false;
        }
    }
    // Only the Open command's file-must-exist flag lies in these bits: the old version's files
    // are offered for opening, never for saving.
    if ((flags & 0xF000) != 0)
        request.filters.push_back({kOldVersionFilterName, "*.kui5"});
    // The all-files pair is always the last filter, after the template and old-version pairs.
    request.filters.push_back({kAllFilesFilterName, "*.*"});

    request.proposedName = fileName;
    // The rewrite runs when flags has bit 0x0001 or 0x0004, or any bit of 0xF000, and a name is
    // given. An empty name is passed through unchanged.
    if (((flags & 0xF001) != 0 || (flags & 0xF004) != 0) && !fileName.empty())
        request.proposedName = ProposedSaveName(fileName);
    return request;
}

bool CZekoDocManager::DoPromptFileName(std::string& fileName, std::string_view title, unsigned flags,
                                       bool openFileDialog, const DocTemplateStrings* tmpl) const {
    const FileDialogRequest request = BuildRequest(fileName, title, flags, openFileDialog, tmpl);
    // No value means the dialog was cancelled; fileName then keeps what the caller passed in.
    std::optional<std::string> chosen = GetServices().FileDialog(request);
    if (!chosen)
        return false;
    fileName = std::move(*chosen);
    return true;
}

} // namespace zeko
