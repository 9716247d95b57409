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
};

class CReportTableWriter {
  public:
    // `si` is the design's unit system (m_nUnitSI != 0). A null file writes nothing.
    CReportTableWriter(CReportFile* file, bool si);

    bool SI() const { return m_bSI; }
    // The label of `kind` in the design's unit system, in mark-up.
    std::string Unit(UnitKind kind) const;
    // `pattern` with its one "%s" replaced by the label of `kind`: UnitText(Force, "M (%s)").
    std::string UnitText(UnitKind kind, const char* pattern = "(%s)") const;

    // "<TABLE ROW=rows,COL=n>" and the column widths, neighbours of equal width in one line.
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

    // A program text (mark-up allowed) over columns scol..ecol of `row`; align -1: the column's.
    void Head(int row, int scol, int ecol, std::string_view text, int align = -1);
    void Head(int row, int col, std::string_view text) { Head(row, col, col, text); }
    // The unit label of column `col` as `pattern` makes it: "(kN)", "M (kN･m)".
    void HeadUnit(int row, int col, const char* pattern = "(%s)");
    // A user text, escaped for a cell ("<", ">", "," and control characters).
    void Text(int row, int col, std::string_view text);
    // A number in the column's format (or `format`), in the column's unit system.
    void Number(int row, int col, double value);
    void Number(int row, int col, const char* format, double value);

    // The number as Number writes it, for cells that put it into a longer text.
    std::string NumberText(int col, const char* format, double value) const;

  private:
    void Cell(int row, int scol, int ecol, const std::string& text, int align);
    const ReportColumn& Column(int col) const;

    CReportFile* m_file;
    bool m_bSI;
    std::vector<ReportColumn> m_columns;
    bool m_bLoop = false;
    bool m_bFooter = false;
};

} // namespace zeko
