// Starting our output tool, prindo, on a report: it is looked for in the folder that
// [Setup] InstallPath of "prindo.ini" names (the ini lies in zeko16's configuration folder,
// beside the program's own profile), then beside the running program. It is started from an
// argument list, so a report path with blanks reaches it whole, and never waited for.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace zeko {

// The output tool's program file, or an empty path when it is not installed.
std::filesystem::path FindOutputTool();

// Starts prindo with the preview flag (0 paper, 1 preview) and the report path. A missing tool
// shows "出力ツールがインストールされていません。" and starts nothing.
void StartOutputTool(int preview, const std::string& reportPath);
// The tool alone, without a report (the menu's output-tool command).
void StartOutputTool();

// The design file the reports are written from (the program sets it; unset or empty: none). A
// report is handed to the tool with it, so that the tool proposes the design's folder for its PDF
// and not the work folder, which is emptied when the program ends.
std::function<std::string()>& OutputToolDesignSource();

} // namespace zeko
