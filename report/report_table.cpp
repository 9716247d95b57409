// The table writer of the reports (see report_table.hpp).
#include "report/report_table.hpp"

#include "platform/number_format.hpp"
#include "report/report_file.hpp"
#include "report/report_text.hpp"
#include "platform/text.hpp"

#include <algorithm>

namespace zeko {

// Counts the text's CP932 bytes, so a character CP932 holds in two bytes counts two, plus one for
// the comma. For example, "ab" at width 6 uses 3 and gets 3 blanks; a text already at or past the
// width gets none.
std::string ReportCellPad(std::string_view text, int width) {
    const int used = static_cast<int>(ToCp932(text).size()) + 1;
    return std::string(static_cast<std::size_t>(std::max(0, width - used)), ' ');
}

CReportTableWriter::CReportTableWriter(CReportFile* file, bool si, const ReportTableForm& form)
    : m_file(file), m_bSI(si), m_form(form) {}

std::string CReportTableWriter::Unit(UnitKind kind) const {
    return Unit(kind, m_form.sup);
}

std::string CReportTableWriter::Unit(UnitKind kind, SupCase sup) const {
    return ReportUnitLabel(kind, m_bSI, sup);
}

// Only the first "%s" is replaced; a pattern without one comes back unchanged.
std::string CReportTableWriter::UnitText(UnitKind kind, const char* pattern) const {
    std::string out(pattern);
    const std::size_t at = out.find("%s");
    if (at != std::string::npos)
        out.replace(at, 2, Unit(kind));
    return out;
}

// The columns and section flags are reset before the null check, so Column and the section state
// follow the new table even when nothing is written.
void CReportTableWriter::Open(int rows, std::vector<ReportColumn> columns, int noteRows) {
    m_columns = std::move(columns);
    m_bHeader = false;
    m_bLoop = false;
    m_bFooter = false;
    const int n = static_cast<int>(m_columns.size());
    if (m_file == nullptr)
        return;
    if (noteRows > 0)
        m_file->Printf(m_form.tableNotes, rows, n, noteRows);
    else
        m_file->Printf(m_form.table, rows, n);
    // Runs of neighbouring columns of equal width share one line. For example, widths 8,8,12 give
    // (8,0,1) and (12,2,2). With widthPerColumn, each column gets a line of its own.
    for (int first = 0; first < n;) {
        int last = first;
        while (!m_form.widthPerColumn && last + 1 < n && m_columns[last + 1].width == m_columns[first].width)
            ++last;
        m_file->Printf(m_form.width, m_columns[first].width, first, last);
        first = last + 1;
    }
}

// This TABLE line never carries a FOTTER count, so a table opened this way has no note-row count
// in it.
void CReportTableWriter::Open(int rows, std::vector<ReportColumn> columns,
                              std::initializer_list<std::array<int, 3>> widths) {
    m_columns = std::move(columns);
    m_bHeader = false;
    m_bLoop = false;
    m_bFooter = false;
    if (m_file == nullptr)
        return;
    m_file->Printf(m_form.table, rows, static_cast<int>(m_columns.size()));
    for (const auto& w : widths)
        m_file->Printf(m_form.width, w[0], w[1], w[2]);
}

void CReportTableWriter::Note(int row, std::string_view text, int align) {
    // The text goes in as given, unescaped. Clamping the alignment means any number picks one of
    // the three words.
    if (m_file != nullptr)
        m_file->Printf("<TOF=%s, ROW=%d, ALIGN=%s>\n", std::string(text).c_str(), row,
                       CReportAlignNames[std::clamp(align, 0, 2)]);
}

void CReportTableWriter::BeginHeader() {
    m_bHeader = true;
    if (m_file != nullptr)
        m_file->Printf("<HEADER>\n");
}

void CReportTableWriter::EndHeader() {
    m_bHeader = false;
    if (m_file != nullptr)
        m_file->Printf("</HEADER>\n");
}

void CReportTableWriter::BeginLoop() {
    m_bLoop = true;
    if (m_file != nullptr)
        m_file->Printf("<LOOP>\n");
}

// "</LOOP>" is written only for an open loop. Clearing m_bLoop keeps Close from writing it a
// second time.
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

// The flags are read before they are cleared, and they are cleared even without a file, so the
// next Open starts with no open section.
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
        m_file->Printf(m_bHeader ? m_form.headRule : m_form.rule, style, srow, scol, erow, ecol);
}

// A negative ecol means the last column. With no columns, that makes ecol -1, and no ruling is
// written. For example, 3 columns with scol 0 give rulings on columns 0, 1 and 2.
void CReportTableWriter::RuleColumns(int style, int srow, int erow, int scol, int ecol) {
    if (ecol < 0)
        ecol = static_cast<int>(m_columns.size()) - 1;
    for (int c = scol; c <= ecol; ++c)
        Rule(style, srow, c, erow, c);
}

// Out-of-range columns get a default column: width 0, "%g", no unit, centred, empty gap. Callers
// can therefore pass any index.
const ReportColumn& CReportTableWriter::Column(int col) const {
    static const ReportColumn kNone{};
    if (col < 0 || col >= static_cast<int>(m_columns.size()))
        return kNone;
    return m_columns[static_cast<std::size_t>(col)];
}

void CReportTableWriter::Cell(int row, int scol, int ecol, const std::string& text, int align,
                              const char* gap) {
    if (m_file == nullptr)
        return;
    // Any negative alignment takes the column's own.
    if (align < 0)
        align = Column(scol).align;
    align = std::clamp(align, 0, 2);
    std::string line = std::string(m_form.cellLead) + "<TD=" + text + ",";
    // A cell's own gap wins. Otherwise a body cell takes its column's gap, and a header cell is
    // padded only when headPad is above 0.
    if (gap != nullptr)
        line += gap;
    else if (!m_bHeader)
        line += Column(scol).gap;
    else if (m_form.headPad > 0)
        line += ReportCellPad(text, m_form.headPad);
    // Passed as "%s", so a "%" in the cell text is never read as a format. The form's cell format
    // then finishes the same line.
    m_file->Printf("%s", line.c_str());
    m_file->Printf(m_form.cell, row, scol, ecol, CReportAlignNames[align]);
}

void CReportTableWriter::Head(int row, int scol, int ecol, std::string_view text, int align,
                              const char* gap) {
    Cell(row, scol, ecol, std::string(text), align, gap);
}

void CReportTableWriter::HeadUnit(int row, int col, const char* pattern, const char* gap) {
    Cell(row, col, col, UnitText(Column(col).unit, pattern), -1, gap);
}

void CReportTableWriter::Text(int row, int col, std::string_view text, const char* gap) {
    Cell(row, col, col, ReportCellText(text), -1, gap);
}

std::string CReportTableWriter::NumberText(int col, const char* format, double value) const {
    const ReportColumn& c = Column(col);
    // The value is scaled to the design's unit system before formatting. A null format takes the
    // column's.
    return FormatNumber(format != nullptr ? format : c.format, value * UnitDisplayFactor(c.unit, m_bSI));
}

void CReportTableWriter::Number(int row, int col, double value) {
    Cell(row, col, col, NumberText(col, nullptr, value), -1, nullptr);
}

void CReportTableWriter::Number(int row, int col, const char* format, double value, const char* gap) {
    Cell(row, col, col, NumberText(col, format, value), -1, gap);
}

} // namespace zeko
