// The grid-cell helper: formatted numbers in cells, reading a typed number back within a range,
// cell colours, row numbers and the Tab/arrow filter. Colours over a row are set as a range, so
// painting never moves the current cell (and raises no cell-change events).
#include "input/framework/kui_grid.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/number_format.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

namespace zeko {

void CKuiGrid::StripNegativeZero(std::string* out, const char* text) {
    if (out != nullptr)
        *out = WithoutNegativeZero(text ? text : "");
}

// The cell shows the value when it is entered, else the fallback when that is entered, else empty
// text. For example, with "%5.2f", a not-entered value and a fallback of 2.5, the cell gets "
// 2.50": FormatDouble keeps the format's width.
void CKuiGrid::SetCellValue(long row, long col, double value, const char* fmt, double fallback) {
    std::string text;
    if (IsEntered(value))
        text = FormatDouble(fmt, value);
    else if (IsEntered(fallback))
        text = FormatDouble(fmt, fallback);
    std::string shown;
    StripNegativeZero(&shown, text.c_str());
    SetTextMatrix(row, col, shown);
}

void CKuiGrid::SetCellInt(long row, long col, int value, const char* fmt, int spare) {
    (void)spare;
    std::string shown;
    StripNegativeZero(&shown, FormatInt(fmt, value).c_str());
    SetTextMatrix(row, col, shown);
}

// Returns whether the number was shown. A value that is not entered or lies outside [min, max]
// puts otherText in the cell instead, with null read as empty.
bool CKuiGrid::SetCellValueInRange(long row, long col, double value, double min, double max, const char* fmt,
                                   const char* otherText) {
    if (IsEntered(value) && min <= value && value <= max) {
        std::string shown;
        StripNegativeZero(&shown, FormatDouble(fmt, value).c_str());
        SetTextMatrix(row, col, shown);
        return true;
    }
    SetTextMatrix(row, col, otherText ? otherText : "");
    return false;
}

bool CKuiGrid::GetCellValue(long row, long col, DoubleField target, double min, double max, const char* fmt) {
    if (target.IsNull()) {
        AfxMessageBox("格納先のアドレスが不正です。", MB_OK | MB_ICONWARNING, "CKuiGrid");
        return false;
    }
    // GetText reads the grid's current text; row and col only say which cell is rewritten.
    const std::string text = GetText();
    const double old = target.Get();
    double x = 0.0;
    // A number equal to the stored one falls through to the reshow below. For example, with range
    // [0, 10] and 3 stored, typing "12" reshows 3 and returns false.
    if (ParseDouble(text, &x) && x != old) {
        if (min <= x && x <= max) {
            target.Set(x);
            // kNotEntered as fallback makes the cell show only x.
            SetCellValue(row, col, x, fmt, kNotEntered);
            return true;
        }
        SetCellValueInRange(row, col, old, min, max, fmt, "");
        return false;
    }
    if (!text.empty())
        SetCellValueInRange(row, col, old, min, max, fmt, "");
    else
        target.Set(kNotEntered);
    return false;
}

bool CKuiGrid::TryReadCell(long row, long col, DoubleField target, double min, double max) {
    (void)row;
    (void)col;
    double x = 0.0;
    // Unlike GetCellValue, this never rewrites the cell. A refused text leaves the target
    // untouched.
    if (target.IsNull() || !ParseDouble(GetText(), &x) || x < min || x > max)
        return false;
    target.Set(x);
    return true;
}

void CKuiGrid::SetCellAlignment(long row, long col, int align) {
    // Every per-cell setter moves the grid's current cell to (row, col), and it stays there.
    SetRow(row);
    SetCol(col);
    CGridCtrl::SetCellAlignment(align);
}

void CKuiGrid::SetCellTextAligned(long row, long col, const char* text, int align) {
    SetRow(row);
    SetCol(col);
    SetText(text ? text : "");
    CGridCtrl::SetCellAlignment(align);
}

void CKuiGrid::SetGridSize(long rows, long cols) {
    SetRows(rows);
    SetCols(cols);
}

void CKuiGrid::SetCellBackColor(long row, long col, COLORREF color) {
    SetRow(row);
    SetCol(col);
    CGridCtrl::SetCellBackColor(color);
}

void CKuiGrid::SetCellForeColor(long row, long col, COLORREF color) {
    SetRow(row);
    SetCol(col);
    CGridCtrl::SetCellForeColor(color);
}

bool CKuiGrid::PaintRow(COLORREF color) {
    const long row = GetRow();
    // Only columns 1 to the last are painted, as one range, so column 0 keeps its colour. Nothing
    // is painted with no current row or a single column; the result is always true.
    if (row >= 0 && GetCols() > 1)
        SetCell(CellProperty::BackColor, row, 1, row, GetCols() - 1, static_cast<long>(color));
    return true;
}

bool CKuiGrid::PaintRowWhite() {
    return PaintRow(kWhite);
}
bool CKuiGrid::PaintRowGrey() {
    return PaintRow(kGrey);
}

bool CKuiGrid::ToggleRowHighlight() {
    const long row = GetRow();
    if (row < 0)
        return true;
    const auto highlight = static_cast<long>(GetHighlightColor());
    for (long col = 1; col < GetCols(); ++col) {
        // Back colour 0 is the grid's default, which is drawn white.
        const long back = GetCell(CellProperty::BackColor, row, col);
        // A white or default cell gets the highlight colour with white text; any other back colour
        // returns to white with black text, so a grey row ends up white.
        const bool white = back == static_cast<long>(kWhite) || back == 0;
        SetCell(CellProperty::BackColor, row, col, row, col, white ? highlight : static_cast<long>(kWhite));
        SetCell(CellProperty::ForeColor, row, col, row, col, static_cast<long>(white ? kWhite : kBlack));
    }
    return true;
}

bool CKuiGrid::NumberRows(long firstRow) {
    if (firstRow < 0)
        firstRow = 0;
    for (long row = firstRow; row < GetRows(); ++row)
        SetTextMatrix(row, 0, FormatInt("%d", static_cast<int>(row - firstRow + 1)));
    return true;
}

void CKuiGrid::FilterNumberKey(short* key, bool minusAllowed) {
    const short k = *key;
    const bool pass = (k >= '0' && k <= '9') || k == VK_BACK || k == VK_RETURN || k == '.' || k == 'e' ||
                      k == 'E' || (minusAllowed && k == '-');
    if (!pass)
        *key = 0;
}

bool CKuiGrid::FilterNavigationKey(short key, short shift, int dataRows) {
    // Rows from dataRows + 2 on are outside the data. For example, with dataRows 5 the limit is 7,
    // so Down is refused on row 6 and passes on row 5.
    const long limit = static_cast<long>(dataRows) + 2;
    const long r = GetRow();
    const long c = GetCol();
    const long cols = GetCols();
    const bool back = key == VK_LEFT || (key == VK_TAB && shift == 1);
    const bool forward = key == VK_RIGHT || (key == VK_TAB && shift == 0);
    if (back) {
        if (r >= limit)
            return false;
        // Only column 2 of a row below row 2 wraps back, to the last column of the row above.
        // Returns false after the wrap, which is done here.
        if (c != 2 || r <= 2)
            return true;
        ShowCell(r - 2, cols - 1);
        SetCol(cols - 1);
        SetRow(r - 1);
        return false;
    }
    if (forward) {
        if (r >= limit)
            return false;
        // From the last column, Tab or Right wraps to column 2 of the next row, unless that row is
        // at the limit. For example, with 6 columns and dataRows 5, Tab at (4, 5) moves to (5, 2).
        if (c + 1 < cols || r + 1 >= GetRows())
            return true;
        if (r + 1 >= limit)
            return false;
        ShowCell(r + 1, 1);
        SetCol(2);
        SetRow(r + 1);
        return false;
    }
    if (key == VK_UP)
        return r < limit;
    if (key == VK_DOWN)
        return r + 1 < limit;
    return true;
}

bool CKuiGrid::SelectByPress(float x) {
    SetOption(0x67, 0);
    // A press left of column 0's right edge selects whole rows; a press anywhere else selects
    // freely.
    const bool rows = x < static_cast<float>(GetColWidth(0));
    SetSelectionMode(rows ? flexSelectionByRow : flexSelectionFree);
    return rows;
}

} // namespace zeko
