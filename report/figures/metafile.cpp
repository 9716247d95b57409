// The metafile rule of the report writers, in one place.
#include "report/figures/metafile.hpp"

#include "platform/emf_writer.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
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
    const std::string path = std::string(FieldText(record.m_szWorkDir)) + std::string(fileName);
    // The report goes on without the picture, but is not whole: whoever asked for it learns so.
    auto missing = [&] {
        GetServices().MessageBox(path + "ファイル使用中", "", MB_OK);
        if (CReportFile* report = ReportOf(record))
            report->NoteMissingFigure();
        return std::nullopt;
    };
    CMetaFileDC dc;
    if (!dc.Create(path))
        return missing();
    draw(dc);
    // The folder took a file at the start but not the picture: the same notice, no picture.
    if (!dc.Close())
        return missing();
    return ImgLine(path, form);
}

} // namespace zeko
