// The table writer of the reports (see report_table.hpp).
#include "report/report_table.hpp"

#include "report/number_format.hpp"
#include "report/report_file.hpp"
#include "report/report_text.hpp"

#include <algorithm>

namespace zeko {

CReportTableWriter::CReportTableWriter(CReportFile* file, bool si) : m_file(file), m_bSI(si) {}

std::string CReportTableWriter::Unit(UnitKind kind) const {
    return ReportUnitLabel(kind, m_bSI);
}

std::string CReportTableWriter::UnitText(UnitKind kind, const char* pattern) const {
    std::string out(pattern);
    const std::size_t at = out.find("%s");
    if (at != std::string::npos)
        out.replace(at, 2, Unit(kind));
    return out;
}

void CReportTableWriter::Open(int rows, std::vector<ReportColumn> columns, int noteRows) {
    m_columns = std::move(columns);
    m_bLoop = false;
    m_bFooter = false;
    const int n = static_cast<int>(m_columns.size());
    if (m_file == nullptr)
        return;
    if (noteRows > 0)
        m_file->Printf("<TABLE ROW=%d,COL=%d,FOTTER=%d>\n", rows, n, noteRows);
    else
        m_file->Printf("<TABLE ROW=%d,COL=%d>\n", rows, n);
    for (int first = 0; first < n;) {
        int last = first;
        while (last + 1 < n && m_columns[last + 1].width == m_columns[first].width)
            ++last;
        m_file->Printf("<COLWIDTH=%d,SCOL=%d,ECOL=%d>\n", m_columns[first].width, first, last);
        first = last + 1;
    }
}

void CReportTableWriter::Open(int rows, std::vector<ReportColumn> columns,
                              std::initializer_list<std::array<int, 3>> widths) {
    m_columns = std::move(columns);
    m_bLoop = false;
    m_bFooter = false;
    if (m_file == nullptr)
        return;
    m_file->Printf("<TABLE ROW=%d,COL=%d>\n", rows, static_cast<int>(m_columns.size()));
    for (const auto& w : widths)
        m_file->Printf("<COLWIDTH=%d,SCOL=%d,ECOL=%d>\n", w[0], w[1], w[2]);
}

void CReportTableWriter::Note(int row, std::string_view text, int align) {
    if (m_file != nullptr)
        m_file->Printf("<TOF=%s, ROW=%d, ALIGN=%s>\n", std::string(text).c_str(), row,
                       CReportAlignNames[std::clamp(align, 0, 2)]);
}

void CReportTableWriter::BeginHeader() {
    if (m_file != nullptr)
        m_file->Printf("<HEADER>\n");
}

void CReportTableWriter::EndHeader() {
    if (m_file != nullptr)
        m_file->Printf("</HEADER>\n");
}

void CReportTableWriter::BeginLoop() {
    m_bLoop = true;
    if (m_file != nullptr)
        m_file->Printf("<LOOP>\n");
}

void CReportTableWriter::BeginFooter() {
    const bool loop = m_bLoop;
    m_bLoop = false;
    m_bFooter = true;
    if (m_file == nullptr)
        return;
    if (loop)
        m_file->Printf("</LOOP>\n");
    m_file->Printf("<FOTTER>\n");
}

void CReportTableWriter::Close() {
    const bool loop = m_bLoop;
    const bool footer = m_bFooter;
    m_bLoop = false;
    m_bFooter = false;
    if (m_file == nullptr)
        return;
    if (loop)
        m_file->Printf("</LOOP>\n");
    if (footer)
        m_file->Printf("</FOTTER>\n");
    m_file->Printf("</TABLE>\n");
}

void CReportTableWriter::Rule(int style, int srow, int scol, int erow, int ecol) {
    if (m_file != nullptr)
        m_file->Printf("<TL=%d,SROW=%d,SCOL=%d,EROW=%d,ECOL=%d>\n", style, srow, scol, erow, ecol);
}

void CReportTableWriter::RuleColumns(int style, int srow, int erow, int scol, int ecol) {
    if (ecol < 0)
        ecol = static_cast<int>(m_columns.size()) - 1;
    for (int c = scol; c <= ecol; ++c)
        Rule(style, srow, c, erow, c);
}

const ReportColumn& CReportTableWriter::Column(int col) const {
    static const ReportColumn kNone{};
    if (col < 0 || col >= static_cast<int>(m_columns.size()))
        return kNone;
    return m_columns[static_cast<std::size_t>(col)];
}

void CReportTableWriter::Cell(int row, int scol, int ecol, const std::string& text, int align) {
    if (m_file == nullptr)
        return;
    if (align < 0)
        align = Column(scol).align;
    align = std::clamp(align, 0, 2);
    m_file->Printf("<TD=%s,ROW=%d,SCOL=%d,ECOL=%d,ALIGN=%s>\n", text.c_str(), row, scol, ecol,
                   CReportAlignNames[align]);
}

void CReportTableWriter::Head(int row, int scol, int ecol, std::string_view text, int align) {
    Cell(row, scol, ecol, std::string(text), align);
}

void CReportTableWriter::HeadUnit(int row, int col, const char* pattern) {
    Cell(row, col, col, UnitText(Column(col).unit, pattern), -1);
}

void CReportTableWriter::Text(int row, int col, std::string_view text) {
    Cell(row, col, col, ReportCellText(text), -1);
}

std::string CReportTableWriter::NumberText(int col, const char* format, double value) const {
    const ReportColumn& c = Column(col);
    return FormatNumber(format != nullptr ? format : c.format, value * UnitDisplayFactor(c.unit, m_bSI));
}

void CReportTableWriter::Number(int row, int col, double value) {
    Cell(row, col, col, NumberText(col, nullptr, value), -1);
}

void CReportTableWriter::Number(int row, int col, const char* format, double value) {
    Cell(row, col, col, NumberText(col, format, value), -1);
}

} // namespace zeko
