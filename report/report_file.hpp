// The one writer of every report: CReportFile turns the pieces the report writers print
// (UTF-8, printf-formatted) into the output tool's mark-up file (CP932, CR LF line ends), and
// writes whole tables from cell arrays. While a report is written, the open file is bound to
// the design record outside its image (the record's pointer slot stays zero): report writers
// find it with ReportOf and write nothing when there is none.
#pragma once

#include "platform/file.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zeko {

struct CDesignRecord;

// The alignment words, indexed by the alignment numbers of cells, title rows and tables.
extern const char* const CReportAlignNames[3]; // "LEFT", "RIGHT", "CENTER"

// One cell of a table given to CReportFile::WriteTable. Every row holds the same number of
// cells: a cell that spans n columns is followed by n - 1 placeholders (cells without text),
// because a cell's column is its index within its row.
class CReportCell {
  public:
    CReportCell() = default;

    // Stores the numbers and the flag; a text (UTF-8) replaces the old one, no text keeps it.
    void Set(int width, int span, int align, int group, int style, bool endOfRow, const char* text);

    int16_t m_nWidth = 0; // column width (only the cells of the longest header row count)
    int16_t m_nSpan = 0;  // columns covered
    int16_t m_nAlign = 0; // index into CReportAlignNames
    int16_t m_nGroup = 0; // ruling group (a negative group draws no ruling)
    int16_t m_nStyle = 0; // ruling style, the value of TL
    uint8_t m_bEndOfRow = 0;
    std::optional<std::string> m_pszText; // none: a placeholder that writes no TD line
};

// A title row (above the table) or a note row (below it).
struct CReportTitleRow {
    int m_nAlign = 0;
    const char* m_pszText = nullptr; // UTF-8; none is written as an empty text
};

// A whole table as the writers fill it; all fields zero unless set.
struct CReportTable {
    int m_nTitleRows = 0;
    const CReportTitleRow* m_pTitleRows = nullptr;
    int m_nNoteRows = 0;
    const CReportTitleRow* m_pNoteRows = nullptr;
    int m_nAlign = 0;
    int m_nMargin = 0;
    int m_nHeaderCells = 0;
    const CReportCell* m_pHeaderCells = nullptr;
    int m_nFooterCells = 0;
    const CReportCell* m_pFooterCells = nullptr;
    int m_nLoopCells = 0;
    const CReportCell* m_pLoopCells = nullptr;
};

class CReportFile {
  public:
    // Opens `path` (UTF-8) for writing: new (truncated, with the four preamble lines) when
    // `append` is 0, else at the end of the file (created when missing) without a preamble.
    // A failed open shows "%s を作成できません。(%d)" and leaves the object closed: it can be
    // used and deleted but writes nothing. `wrap` puts a test double in front of the file.
    // Pieces are written once `bufferSize` bytes of them wait (0: each piece as it comes).
    CReportFile(const std::string& path, int append, const FileWrapper& wrap = {},
                std::size_t bufferSize = kBufferSize);
    ~CReportFile();
    CReportFile(const CReportFile&) = delete;
    CReportFile& operator=(const CReportFile&) = delete;

    // Formats one piece and writes it in CP932 with "\n" as CR LF. A piece of any length is
    // written whole. Pieces reach the file through a buffer, when it fills, on Flush and when
    // the report is destroyed. The first failed write shows "%s を作成できません。(%d)" once,
    // leaves the file ending after the last piece that went through whole, and closes the report
    // for every later write. A user text is never the format: pass it as "%s".
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Writes the buffered pieces; false when the report is closed (by a failed write or open).
    bool Flush();

    void Indent(int n);      // "<INDENT NO=n>"
    void Pre(bool open);     // "<PRE>" or "</PRE>"
    void Protect(bool open); // "<PROTECT>" or "</PROTECT>"
    void Break(int n);       // "<BR>" below 2, else "<BR SIZE=n>"
    void WriteTable(const CReportTable* table);
    // Writes one cell section whose rows are numbered from firstRow; returns its row count.
    int WriteCells(const CReportCell* cells, int count, int firstRow);

    bool IsOpen() const { return m_bOpen != 0; }
    // Whether the report is not whole: it could not be opened, a write failed, or a figure it
    // names could not be made (NoteMissingFigure). Its caller then answers failure. What waits
    // in the buffer is written first, so a failure of the last write counts.
    bool Failed() {
        Flush();
        return !m_bOpen || m_bFigureMissing;
    }
    // Called by the figure writer when a picture of this report could not be made.
    void NoteMissingFigure() { m_bFigureMissing = true; }
    const std::string& Path() const { return m_path; }
    // Characters the writers passed that CP932 cannot hold; each was written as "?".
    int UnconvertibleCount() const { return m_nUnconvertible; }

    // One write per this many bytes of pieces instead of one per piece.
    static constexpr std::size_t kBufferSize = 64 * 1024;

  private:
    void KeepWholePieces(std::uint64_t start);

    std::string m_path;
    std::unique_ptr<File> m_file;
    std::unique_ptr<IFile> m_wrapped;
    IFile* m_out = nullptr;
    int m_bOpen = 0;
    bool m_bFigureMissing = false;
    int m_nUnconvertible = 0;
    std::size_t m_bufferSize;
    std::string m_buffer;                 // whole pieces not yet written
    std::vector<std::size_t> m_pieceEnds; // where each piece in the buffer ends
};

// Binds `report` to `record` for the lifetime of the binding (the report being written);
// ReportOf gives the bound report, or null when no report is being written for the record.
class ReportBinding {
  public:
    ReportBinding(const CDesignRecord& record, CReportFile& report);
    ~ReportBinding();
    ReportBinding(const ReportBinding&) = delete;
    ReportBinding& operator=(const ReportBinding&) = delete;

  private:
    const CDesignRecord* m_record;
    CReportFile* m_previous;
};

CReportFile* ReportOf(const CDesignRecord& record);

} // namespace zeko
