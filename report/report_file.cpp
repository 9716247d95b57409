// The report writer: pieces to CP932 mark-up, whole tables from cell arrays, and the binding
// of the open report to the design record.
#include "report/report_file.hpp"

#include "platform/services.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace zeko {

const char* const CReportAlignNames[3] = {"LEFT", "RIGHT", "CENTER"};

namespace {

// An index outside 0..2 writes LEFT.
const char* AlignName(int index) {
    return index >= 0 && index < 3 ? CReportAlignNames[index] : CReportAlignNames[0];
}

void ShowCannotCreate(const std::string& path, const FileException& e) {
    AfxMessageBox(
        WithFileCause(Format("%s を作成できません。(%d)", path.c_str(), FileCauseNumber(e.Cause())), e),
        MB_OK | MB_ICONEXCLAMATION);
}

// A function-local registry, made on first use, with at most one entry per design record, pairing
// it with the report it writes into.
std::vector<std::pair<const CDesignRecord*, CReportFile*>>& Bindings() {
    static std::vector<std::pair<const CDesignRecord*, CReportFile*>> bindings;
    return bindings;
}

} // namespace

// Every value is narrowed to 16 bits. A null `text` leaves the cell's earlier text as it was.
void CReportCell::Set(int width, int span, int align, int group, int style, bool endOfRow, const char* text) {
    m_nWidth = static_cast<int16_t>(width);
    m_nSpan = static_cast<int16_t>(span);
    m_nAlign = static_cast<int16_t>(align);
    m_nGroup = static_cast<int16_t>(group);
    m_nStyle = static_cast<int16_t>(style);
    m_bEndOfRow = endOfRow ? 1 : 0;
    // Only a non-null text replaces the stored one.
    if (text)
        m_pszText = std::string(text);
}

CReportFile::CReportFile(const std::string& path, int append, const FileWrapper& wrap, std::size_t bufferSize)
    : m_path(path), m_bufferSize(bufferSize) {
    try {
        std::error_code ec;
        // A report is appended to only when `append` is non-zero and the file exists; an error
        // from exists counts as absent, so the file is created.
        if (append != 0 && std::filesystem::exists(path, ec)) {
            m_file = std::make_unique<File>(path, File::Mode::ReadWrite);
            m_file->Seek(m_file->Length());
        } else {
            m_file = std::make_unique<File>(path, File::Mode::Create);
        }
    } catch (const FileException& e) {
        m_file.reset();
        ShowCannotCreate(path, e);
        // m_bOpen is not set on this path, and Printf and Flush check it before writing.
        return;
    }
    if (wrap)
        m_wrapped = wrap(*m_file);
    // Every write goes through m_out, which points at the wrapper's stream when `wrap` gives one,
    // otherwise at the file. Both are owned here.
    m_out = m_wrapped ? m_wrapped.get() : m_file.get();
    m_bOpen = 1;
    // Only a newly started report gets the base font and the centred page-number footer; an
    // appended one continues what is already there.
    if (append == 0) {
        Printf("<BASEFONT SIZE=10>\n");
        Printf("<FOTTER>\n");
        Printf("<CENTER><PAGE></CENTER>\n");
        Printf("</FOTTER>\n");
    }
}

CReportFile::~CReportFile() {
    Flush();
}

void CReportFile::Printf(const char* format, ...) {
    if (!m_bOpen)
        return;
    // Numbers go through the one number formatter: no report shows a negative zero.
    va_list args;
    va_start(args, format);
    const std::string utf8 = FormatV(format, args);
    va_end(args);
    std::string cp932 = ToCp932(utf8);
    // Every character without a CP932 form became one "?".
    const auto marks = [](std::string_view s) { return std::count(s.begin(), s.end(), '?'); };
    // The '?' marks added by conversion count the characters that had no CP932 form. E.g. a text
    // with one '?' of its own and two such characters gives 3 − 1 = 2.
    m_nUnconvertible += static_cast<int>(marks(cp932) - marks(utf8));
    AppendWithCrLf(m_buffer, cp932);
    // The end offset of each piece is recorded so that a failed write can be cut back to a piece
    // boundary.
    m_pieceEnds.push_back(m_buffer.size());
    // With a buffer size of 0, each piece is written as soon as it is printed.
    if (m_buffer.size() >= m_bufferSize)
        Flush();
}

bool CReportFile::Flush() {
    if (!m_bOpen)
        return false;
    if (m_buffer.empty())
        return true;
    // The position before the write is where KeepWholePieces starts writing again.
    const std::uint64_t start = m_out->Position();
    try {
        m_out->Write(m_buffer.data(), m_buffer.size());
    } catch (const FileException& e) {
        // The report cannot be completed: keep the pieces before the one that failed, say so
        // once, then skip the rest of it.
        KeepWholePieces(start);
        m_bOpen = 0;
        ShowCannotCreate(m_path, e);
    }
    // The buffer is dropped even after a failure; Printf returns early from then on.
    m_buffer.clear();
    m_pieceEnds.clear();
    return m_bOpen != 0;
}

void CReportFile::KeepWholePieces(std::uint64_t start) {
    // The buffer holds whole pieces: written again one by one, the file ends after the last
    // piece that went through, never inside one.
    std::uint64_t end = start;
    std::size_t from = 0;
    try {
        m_out->Seek(start);
        for (const std::size_t pieceEnd : m_pieceEnds) {
            m_out->Write(m_buffer.data() + from, pieceEnd - from);
            from = pieceEnd;
            // end advances only after a piece's write returned. E.g. pieces ending at 10, 25 and
            // 40 with the second failing leave end = start + 10.
            end = start + pieceEnd;
        }
    } catch (const FileException&) {
    }
    std::error_code ec;
    // Truncating by path removes whatever part of a piece the failed write left beyond `end`; the
    // error is ignored.
    std::filesystem::resize_file(m_path, end, ec);
}

void CReportFile::Indent(int n) {
    Printf("<INDENT NO=%d>\n", n);
}

void CReportFile::Pre(bool open) {
    Printf(open ? "<PRE>\n" : "</PRE>\n");
}

void CReportFile::Protect(bool open) {
    Printf(open ? "<PROTECT>\n" : "</PROTECT>\n");
}

void CReportFile::Break(int n) {
    // 0, 1 and negative counts all give a single plain break.
    if (n < 2)
        Printf("<BR>\n");
    else
        Printf("<BR SIZE=%d>\n", n);
}

void CReportFile::WriteTable(const CReportTable* table) {
    // The column count comes from the header: without header cells there is no table to write.
    if (!m_bOpen || !table || table->m_nHeaderCells <= 0 || !table->m_pHeaderCells)
        return;
    const CReportCell* header = table->m_pHeaderCells;
    const int headerCount = table->m_nHeaderCells;
    // The column count is the longest header row, rows ending at cells marked end-of-row. E.g.
    // marks on cells 2 and 7 give rows of 3 and 5, so cols = 5 and the widths come from cells
    // 3..7.
    int bestStart = 0, bestCount = 0, rowStart = 0;
    bool anyEnd = false;
    for (int i = 0; i < headerCount; ++i) {
        if (!header[i].m_bEndOfRow)
            continue;
        anyEnd = true;
        const int count = i + 1 - rowStart;
        if (count > bestCount) {
            bestCount = count;
            bestStart = rowStart;
        }
        rowStart = i + 1;
    }
    // A header with no end-of-row mark is one row of all its cells.
    if (!anyEnd) {
        bestStart = 0;
        bestCount = headerCount;
    }
    const int cols = bestCount;
    const int footerCount = table->m_pFooterCells ? std::max(table->m_nFooterCells, 0) : 0;
    const int loopCount = table->m_pLoopCells ? std::max(table->m_nLoopCells, 0) : 0;
    // Integer division: the total cell count over the column count.
    const int rows = (headerCount + footerCount + loopCount) / cols;
    const int titles = table->m_pTitleRows ? std::max(table->m_nTitleRows, 0) : 0;
    const int notes = table->m_pNoteRows ? std::max(table->m_nNoteRows, 0) : 0;

    Printf("\t<TABLE ROW=%d, COL=%d, ALIGN=%s, MARGIN=%d, HEADER=%d, FOTTER=%d>\n", rows, cols,
           AlignName(table->m_nAlign), table->m_nMargin, titles, notes);
    for (int c = 0; c < cols; ++c)
        Printf("\t\t<COLWIDTH=%d, SCOL=%d, ECOL=%d>\n", header[bestStart + c].m_nWidth, c, c);
    for (int i = 0; i < titles; ++i) {
        const CReportTitleRow& t = table->m_pTitleRows[i];
        Printf("\t\t<TOH=%s, ROW=%d, ALIGN=%s>\n", t.m_pszText ? t.m_pszText : "", i, AlignName(t.m_nAlign));
    }
    for (int i = 0; i < notes; ++i) {
        const CReportTitleRow& t = table->m_pNoteRows[i];
        Printf("\t\t<TOF=%s, ROW=%d, ALIGN=%s>\n", t.m_pszText ? t.m_pszText : "", i, AlignName(t.m_nAlign));
    }
    Printf("\t\t<HEADER>\n");
    // Row numbers run on: loop rows start after the header's rows, and footer rows after both.
    const int h = WriteCells(header, headerCount, 0);
    Printf("\t\t</HEADER>\n");
    Printf("\t\t<LOOP>\n");
    const int l = WriteCells(table->m_pLoopCells, loopCount, h);
    Printf("\t\t</LOOP>\n");
    Printf("\t\t<FOTTER>\n");
    WriteCells(table->m_pFooterCells, footerCount, h + l);
    Printf("\t\t</FOTTER>\n");
    Printf("\t</TABLE>\n");
}

int CReportFile::WriteCells(const CReportCell* cells, int count, int firstRow) {
    if (!cells || count <= 0)
        return 0;
    struct Rect {
        bool used = false;
        int top = 0, left = 0, bottom = 0, right = 0, style = 0;
    };
    // The group numbers index the rectangles 0..maxGroup; a negative group draws no lines.
    int maxGroup = 0;
    for (int i = 0; i < count; ++i)
        maxGroup = std::max<int>(maxGroup, cells[i].m_nGroup);
    std::vector<Rect> groups(static_cast<std::size_t>(maxGroup) + 1);

    // One walk widens every group's rectangle; the last cell of a group gives its style.
    int row = 0, col = 0;
    for (int i = 0; i < count; ++i) {
        const CReportCell& cell = cells[i];
        if (cell.m_nGroup >= 0) {
            Rect& r = groups[static_cast<std::size_t>(cell.m_nGroup)];
            // col advances by one per cell whatever its span, so a cell's span widens only its own
            // right edge.
            const int right = col + cell.m_nSpan - 1;
            if (!r.used) {
                r = Rect{true, row, col, row, right, cell.m_nStyle};
            } else {
                r.top = std::min(r.top, row);
                r.bottom = std::max(r.bottom, row);
                r.left = std::min(r.left, col);
                r.right = std::max(r.right, right);
                r.style = cell.m_nStyle;
            }
        }
        ++col;
        if (cell.m_bEndOfRow) {
            ++row;
            col = 0;
        }
    }
    // All line commands of a block come before its cell texts.
    for (const Rect& r : groups) {
        if (!r.used)
            continue;
        Printf("\t\t\t<TL=%d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n", r.style, firstRow + r.top, r.left,
               firstRow + r.bottom, r.right);
    }

    row = 0;
    col = 0;
    for (int i = 0; i < count; ++i) {
        const CReportCell& cell = cells[i];
        if (cell.m_pszText) {
            Printf("\t\t\t<TD=%s, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=%s>\n", cell.m_pszText->c_str(),
                   firstRow + row, col, col + cell.m_nSpan - 1, AlignName(cell.m_nAlign));
        }
        ++col;
        if (cell.m_bEndOfRow) {
            ++row;
            col = 0;
        }
    }
    // Only rows closed by an end-of-row mark are counted; cells after the last mark add no row.
    return row;
}

ReportBinding::ReportBinding(const CDesignRecord& record, CReportFile& report) : m_record(&record) {
    // The report bound before is kept, so nested bindings of one record unwind in order.
    m_previous = ReportOf(record);
    auto& b = Bindings();
    auto it = std::find_if(b.begin(), b.end(), [&](const auto& e) { return e.first == &record; });
    if (it != b.end())
        it->second = &report;
    else
        b.emplace_back(&record, &report);
}

ReportBinding::~ReportBinding() {
    auto& b = Bindings();
    auto it = std::find_if(b.begin(), b.end(), [&](const auto& e) { return e.first == m_record; });
    if (it == b.end())
        return;
    // The earlier report is bound again, or the record's entry is removed when there was none.
    if (m_previous)
        it->second = m_previous;
    else
        b.erase(it);
}

// A linear search through the registry; nullptr when the record has no report bound.
CReportFile* ReportOf(const CDesignRecord& record) {
    for (const auto& [r, report] : Bindings())
        if (r == &record)
            return report;
    return nullptr;
}

// The cause numbers the class library gives its file exceptions, shown in the messages.

} // namespace zeko
