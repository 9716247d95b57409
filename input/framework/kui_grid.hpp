// The cell operations that every input page and calculation dialog repeats on its grids:
// formatted numbers in and out of cells (a not-entered value is an empty cell, a negative zero
// loses its minus), cell colours and alignment, row numbers, and the key filter that keeps Tab
// and the arrows inside the data rows. Pages bind their grid controls to CKuiGrid members.
//
// Grids steered by FilterNavigationKey have two header rows: data row k (1-based) is grid row
// k + 1; column 0 numbers the rows and the keyboard wraps into column 2.
#pragma once

#include "input/framework/field_ref.hpp"
#include "platform/grid.hpp"

#include <string>

namespace zeko {

class CKuiGrid : public CGridCtrl {
  public:
    explicit CKuiGrid(int id = 0) : CGridCtrl(id) {}

    // Colours the pages use for cells.
    static constexpr COLORREF kWhite = 0xFFFFFF; // editable
    static constexpr COLORREF kGrey = 0xC0C0C0;  // not editable
    static constexpr COLORREF kBlack = 0x000000;

    // The value formatted with fmt; the fallback when the value is not entered; an empty cell
    // when both are not entered.
    void SetCellValue(long row, long col, double value, const char* fmt, double fallback);
    // The integer formatted with fmt ("%2d", "%d"); `spare` is never shown.
    void SetCellInt(long row, long col, int value, const char* fmt, int spare);
    // out := text without the minus of a negative zero, whatever the padding ("-0.000" -> "0.000",
    // "    -0.00" -> "     0.00", "-" -> "").
    static void StripNegativeZero(std::string* out, const char* text);
    // The formatted value when it is entered and inside [min, max] (true), else otherText.
    bool SetCellValueInRange(long row, long col, double value, double min, double max, const char* fmt,
                             const char* otherText);
    // Reads the current cell's text after an edit into target (lower bound first): a new number
    // inside the range is taken and the cell rewritten (true); anything else shows the old value
    // again (false), and an emptied cell makes the target not entered. A null target is told in
    // a message box.
    bool GetCellValue(long row, long col, DoubleField target, double min, double max, const char* fmt);
    // Takes the current cell's number when it lies inside [min, max]; the cell is not rewritten.
    bool TryReadCell(long row, long col, DoubleField target, double min, double max);

    void SetCellAlignment(long row, long col, int align);
    void SetCellTextAligned(long row, long col, const char* text, int align);
    void SetGridSize(long rows, long cols);
    void SetCellBackColor(long row, long col, COLORREF color);
    void SetCellForeColor(long row, long col, COLORREF color);
    using CGridCtrl::SetCellAlignment;
    using CGridCtrl::SetCellBackColor;
    using CGridCtrl::SetCellForeColor;

    // Back colour of columns 1..last of the current row; the current cell is kept.
    bool PaintRowWhite();
    bool PaintRowGrey();
    // Marks or unmarks the current row: white cells take the highlight colour with white text,
    // any other cell becomes white with black text.
    bool ToggleRowHighlight();
    // "1", "2", ... in column 0 from firstRow to the last row.
    bool NumberRows(long firstRow);

    // Decides whether the grid may process a key that went down (false: the page sets the key
    // code to 0). Tab and the arrows stay inside the `dataRows` data rows and wrap from the end
    // of one row to column 2 of the next (and back).
    bool FilterNavigationKey(short key, short shift, int dataRows);
    // A key typed into a number cell's editor: the digits, backspace, Enter, ".", "e" and "E"
    // pass, and "-" where the value may be negative; any other key is dropped (set to 0).
    static void FilterNumberKey(short* key, bool minusAllowed);

    // A mouse press at x: one in the number column (column 0) selects whole rows, any other
    // single cells; option 0x67 is cleared. True for a press in the number column.
    bool SelectByPress(float x);

  private:
    bool PaintRow(COLORREF color);
};

} // namespace zeko
