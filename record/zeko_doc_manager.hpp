// The document manager's file dialog: the filter list of the program's one document template,
// the previous version's files in the Open dialog, and a proposed name that ends in "kui" or
// "kui5" offered with the ending "kui6", so that older designs are saved in a file of the current
// kind. The dialog itself is the services' (platform/services.hpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services.hpp"

namespace zeko {

// Flags of the file dialog, as the open and save commands pass them.
enum : unsigned {
    OFN_OVERWRITEPROMPT = 0x0002,
    OFN_HIDEREADONLY = 0x0004,
    OFN_PATHMUSTEXIST = 0x0800,
    OFN_FILEMUSTEXIST = 0x1000,
};

// The two document strings of a template that the file dialogs use.
struct DocTemplateStrings {
    std::string filterName; // "杭基礎ファイル (*.kui6)"
    std::string filterExt;  // ".KUI6"
};

// The program's one template.
const DocTemplateStrings& ZekoDocTemplate();

// Dialog titles and the all-files filter name.
inline constexpr const char* kOpenFileTitle = "ファイルを開く";
inline constexpr const char* kSaveFileTitle = "名前を付けて保存";
inline constexpr const char* kAllFilesFilterName = "すべてのファイル (*.*)";
inline constexpr const char* kOldVersionFilterName = "杭基礎旧ﾊﾞｰｼﾞｮﾝﾌｧｲﾙ (*.kui5)";

// Appends the pair of `tmpl` to the dialog's filters; a template without a filter name or
// extension adds nothing. With `defaultExt`, the extension (without its dot) becomes the
// dialog's default extension and this pair its initially selected filter.
void AppendTemplateFilter(FileDialogRequest& request, const DocTemplateStrings& tmpl,
                          std::string* defaultExt);

// The name a save dialog proposes for `name`: "kui" or "kui5" at its end (any case) becomes
// "kui6"; any other name stays as it is.
std::string ProposedSaveName(std::string name);

class CZekoDocManager {
  public:
    CZekoDocManager() = default;

    void AddTemplate(DocTemplateStrings tmpl) { m_templates.push_back(std::move(tmpl)); }
    const std::vector<DocTemplateStrings>& Templates() const { return m_templates; }

    // The request the dialog is run with (separate so the filters can be tested).
    FileDialogRequest BuildRequest(const std::string& fileName, std::string_view title, unsigned flags,
                                   bool openFileDialog, const DocTemplateStrings* tmpl) const;

    // Runs the open or save dialog. True when the user confirmed it; `fileName` then holds the
    // chosen path exactly as the user chose it. On cancel `fileName` is unchanged.
    bool DoPromptFileName(std::string& fileName, std::string_view title, unsigned flags, bool openFileDialog,
                          const DocTemplateStrings* tmpl) const;

  private:
    std::vector<DocTemplateStrings> m_templates;
};

} // namespace zeko
