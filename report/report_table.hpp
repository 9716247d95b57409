// The table writer of the reports: a table is described once as columns (width, alignment of
// its cells, number format, unit kind) and then written cell by cell in the output tool's table
// mark-up: the TABLE line and the column widths, the HEADER and LOOP sections, rulings (TL) and
// cells (TD). Numbers go through the one number formatter (no negative zero; NaN as printf
// writes it), scaled and labelled in the design's unit system through the table of unit labels;
// user texts are escaped for a cell. Lines are written in the order of the calls.
#pragma once

#include "record/unit_labels.hpp"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zeko {

class CReportFile;

// Alignment numbers of cells, indices into CReportAlignNames.
inline constexpr int kReportLeft = 0;
inline constexpr int kReportRight = 1;
inline constexpr int kReportCenter = 2;

struct ReportColumn {
    int width = 0;
    const char* format = "%g"; // printf format of the column's numbers (one double)
    UnitKind unit = UnitKind::None;
    int align = kReportCenter;
    // What the column's body cells write between the cell text's comma and "ROW=" (blanks, as
    // each table lines up its cells), unless a cell gives its own.
    const char* gap = "";
};

// How a table writes its tags. The output tool reads every form alike, but each table keeps the
// one it has always been written in, so that its reports stay the same bytes. The formats take
// the numbers in the order of the compact form; `cell` is what follows the text, its comma and
// its gap.
struct ReportTableForm {
    const char* table = "<TABLE ROW=%d,COL=%d>\n";
    const char* tableNotes = "<TABLE ROW=%d,COL=%d,FOTTER=%d>\n"; // with note rows below the table
    const char* width = "<COLWIDTH=%d,SCOL=%d,ECOL=%d>\n";
    bool widthPerColumn = false; // one width line per column, also for neighbours of equal width
    const char* headRule = "<TL=%d,SROW=%d,SCOL=%d,EROW=%d,ECOL=%d>\n"; // rulings in the header
    const char* rule = "<TL=%d,SROW=%d,SCOL=%d,EROW=%d,ECOL=%d>\n";     // rulings elsewhere
    const char* cell = "ROW=%d,SCOL=%d,ECOL=%d,ALIGN=%s>\n";
    // Header cells without a gap of their own are padded with blanks after their comma to this
    // width (a full-width character counts two), so that their "ROW=" lines up; 0: no padding.
    int headPad = 0;
    SupCase sup = SupCase::Lower; // the superscript tags of Unit, UnitText and HeadUnit
    const char* cellLead = "";    // written before each cell's "<TD="
};

// The compact form: no blanks anywhere.
inline constexpr ReportTableForm kReportCompactForm{};
// A blank after every comma of the tags, widths and styles right-aligned in two places.
inline constexpr ReportTableForm kReportSpacedForm{
    .table = "<TABLE ROW=%d, COL=%d>\n",
    .tableNotes = "<TABLE ROW=%d, COL=%d, FOTTER=%d>\n",
    .width = "<COLWIDTH=%2d, SCOL=%d, ECOL=%d>\n",
    .headRule = "<TL=%2d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n",
    .rule = "<TL=%2d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n",
    .cell = "ROW=%d, SCOL=%d, ECOL=%d, ALIGN=%s>\n",
};

// The blanks that pad `text` and its comma to `width` display columns (a character that CP932
// holds in two bytes counts two); none when they are that wide already.
std::string ReportCellPad(std::string_view text, int width);

class CReportTableWriter {
  public:
    // `si` is the design's unit system (m_nUnitSI != 0). A null file writes nothing.
    CReportTableWriter(CReportFile* file, bool si, const ReportTableForm& form = kReportCompactForm);

    bool SI() const { return m_bSI; }
    // The form of the tags from the next one on.
    void SetForm(const ReportTableForm& form) { m_form = form; }
    const ReportTableForm& Form() const { return m_form; }
    // The label of `kind` in the design's unit system, in mark-up, superscripts in the form's case.
    std::string Unit(UnitKind kind) const;
    std::string Unit(UnitKind kind, SupCase sup) const;
    // `pattern` with its one "%s" replaced by the label of `kind`: UnitText(Force, "M (%s)").
    std::string UnitText(UnitKind kind, const char* pattern = "(%s)") const;

    // "<TABLE ROW=rows,COL=n>" and the column widths, neighbours of equal width in one line
    // (unless the form writes one line per column).
    // With note rows below the table, "FOTTER=n" joins the TABLE line.
    void Open(int rows, std::vector<ReportColumn> columns, int noteRows = 0);
    // The widths as given, one line per group of columns: {width, first, last}.
    void Open(int rows, std::vector<ReportColumn> columns, std::initializer_list<std::array<int, 3>> widths);
    // Note row `row` below the table (a program text): "<TOF=text, ROW=row, ALIGN=...>".
    void Note(int row, std::string_view text, int align = kReportLeft);
    void BeginHeader(); // "<HEADER>"
    void EndHeader();   // "</HEADER>"
    void BeginLoop();   // "<LOOP>"
    void BeginFooter(); // "</LOOP>" (when a loop was begun) and "<FOTTER>": rows below the loop
    void Close();       // "</LOOP>" or "</FOTTER>" (whichever is open) and "</TABLE>"

    // One ruling over rows srow..erow and columns scol..ecol.
    void Rule(int style, int srow, int scol, int erow, int ecol);
    // One ruling per column over rows srow..erow (columns scol..ecol; ecol -1: the last).
    void RuleColumns(int style, int srow, int erow, int scol = 0, int ecol = -1);

    // Every cell below takes a `gap`: what is written between its text's comma and "ROW=".
    // Without one (nullptr) a header cell is padded to the form's headPad and a body cell takes
    // its column's gap.

    // A program text (mark-up allowed) over columns scol..ecol of `row`; align -1: the column's.
    void Head(int row, int scol, int ecol, std::string_view text, int align = -1, const char* gap = nullptr);
    void Head(int row, int col, std::string_view text, const char* gap = nullptr) {
        Head(row, col, col, text, -1, gap);
    }
    // The unit label of column `col` as `pattern` makes it: "(kN)", "M (kN･m)".
    void HeadUnit(int row, int col, const char* pattern = "(%s)", const char* gap = nullptr);
    // A user text, escaped for a cell ("<", ">", "," and control characters).
    void Text(int row, int col, std::string_view text, const char* gap = nullptr);
    // A number in the column's format (or `format`), in the column's unit system.
    void Number(int row, int col, double value);
    void Number(int row, int col, const char* format, double value, const char* gap = nullptr);

    // The number as Number writes it, for cells that put it into a longer text.
    std::string NumberText(int col, const char* format, double value) const;

  private:
    void Cell(int row, int scol, int ecol, const std::string& text, int align, const char* gap);
    const ReportColumn& Column(int col) const;

    CReportFile* m_file;
    bool m_bSI;
    ReportTableForm m_form;
    std::vector<ReportColumn> m_columns;
    bool m_bHeader = false;
    bool m_bLoop = false;
    bool m_bFooter = false;
};

} // namespace zeko
