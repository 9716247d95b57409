// User texts (titles, case names, position names) written into the report mark-up: whatever
// the user typed, it must neither open a tag nor end a table cell early, and a picture path
// must not end its quotes. All texts are UTF-8, as the writers pass them to CReportFile.
#pragma once

#include <string>
#include <string_view>

namespace zeko {

// Running text: "<" -> "＜", ">" -> "＞", control characters -> a blank.
std::string ReportText(std::string_view utf8);
// The text of TD, TOH and TOF, which ends at the first comma: also "," -> "，".
std::string ReportCellText(std::string_view utf8);
// A path inside the double quotes of IMG SRC: a double quote -> "?" (the output tool then finds
// the picture by its file name in the report's folder); control characters -> a blank.
std::string ReportPathText(std::string_view utf8);

} // namespace zeko
