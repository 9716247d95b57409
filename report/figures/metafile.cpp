// The metafile rule of the report writers, in one place.
#include "report/figures/metafile.hpp"

#include "platform/emf_writer.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/work_folder.hpp"
#include "report/report_file.hpp"

namespace zeko {

std::string ImgLine(std::string_view path, const ImgForm& form) {
    std::string src(path);
    for (char& c : src)
        if (c == '"')
            c = '?';
    const char* afterSrc = form.blanks == ImgForm::kAfterEach ? ", " : ",";
    const char* afterAlign = form.blanks == ImgForm::kNone ? "," : ", ";
    return "<IMG SRC=\"" + src + "\"" + afterSrc + "ALIGN=CENTER" + afterAlign +
           "SIZE=" + std::to_string(form.sizePercent) + "%>\n";
}

std::optional<std::string> DrawFigureMetafile(const CDesignRecord& record, std::string_view fileName,
                                              const ImgForm& form, const std::function<void(CDC&)>& draw) {
    const std::string folder = WorkFolder(record);
    if (folder.empty()) {
        // Never beside whatever the current folder happens to be.
        GetServices().MessageBox(NoWorkFolderText(std::string(fileName)), "", MB_OK);
        if (CReportFile* report = ReportOf(record))
            report->NoteMissingFigure();
        return std::nullopt;
    }
    const std::string path = folder + std::string(fileName);
    CMetaFileDC dc;
    // The report goes on without the picture, but is not whole: whoever asked for it learns so.
    // The message names the cause when the system gives one (a missing or read-only folder, a
    // full disk); "in use" only when it gives none.
    auto missing = [&] {
        const std::string& problem = dc.Problem();
        GetServices().MessageBox(
            problem.empty() ? path + "ファイル使用中" : path + " を作成できません。\n" + problem, "", MB_OK);
        if (CReportFile* report = ReportOf(record))
            report->NoteMissingFigure();
        return std::nullopt;
    };
    if (!dc.Create(path))
        return missing();
    draw(dc);
    // The folder took a file at the start but not the picture: the same notice, no picture.
    if (!dc.Close())
        return missing();
    return ImgLine(path, form);
}

} // namespace zeko
