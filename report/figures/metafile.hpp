// One road for every report that puts a figure into its report: the metafile in the work folder,
// the message when it cannot be made, the drawing, and the image line that names the file.
// The figure reaches the file under a temporary name and replaces the previous one only when
// complete, so the output tool reading the previous report's picture keeps reading it whole.
#pragma once

#include "platform/dc.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zeko {

struct CDesignRecord;

// How a report writes its image line: the percentage and the blanks after the commas.
struct ImgForm {
    enum Blanks {
        kNone,       // <IMG SRC="p",ALIGN=CENTER,SIZE=40%>
        kAfterEach,  // <IMG SRC="p", ALIGN=CENTER, SIZE=30%>
        kBeforeSize, // <IMG SRC="p",ALIGN=CENTER, SIZE=60%>
    };
    int sizePercent = 40;
    Blanks blanks = kNone;
};

// The image line for `path` (UTF-8) in `form`, ending in "%>" and a line end. A double quote in
// the path would end the SRC value early and is written as "?".
std::string ImgLine(std::string_view path, const ImgForm& form);

// Draws a figure into the metafile `fileName` in the record's work folder. When the file cannot
// be made the user sees "<path> を作成できません。" with the cause on a second line (no such
// folder, no permission, a full disk), or "<path>ファイル使用中" when the cause is not known, and
// the result is empty (the report goes on without
// the picture, and the report bound to the record notes the missing figure, so that it is not
// taken for whole); otherwise `draw` draws on the metafile canvas and the image line comes back,
// for the caller to write through its report.
std::optional<std::string> DrawFigureMetafile(const CDesignRecord& record, std::string_view fileName,
                                              const ImgForm& form, const std::function<void(CDC&)>& draw);

} // namespace zeko
