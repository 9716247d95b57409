// The result grid of the stress-check dialogs (two header rows, four rows per result pair of
// which two are shown), its check and show buttons, the restore of earlier results, and the
// spreadsheet export excel.dat.
#include "calc/stress/dialogs/calc_dialog.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/file.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"
#include "record/work_folder.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace zeko {

namespace {

// Bare file name, joined to the design's work folder by OnExcelExport; each export replaces the
// previous file.
constexpr const char* kExcelFile = "excel.dat";
// Started from the running program's own folder, with the export path as its one argument.
constexpr const char* kSpreadsheetProgram = "Sheetor";

// Reads a fixed-size char field of a result up to its first NUL, or all `n` bytes when it has
// none, and converts that text to UTF-8 for the grid.
std::string Field(const char* p, std::size_t n) {
    return ToUtf8(std::string_view(p, strnlen(p, n)));
}

std::string Value(double v) {
    return CCalcDialog::ValueText(v);
}

// Follows the /proc/self/exe link; on any error the path is empty, so the program is then looked
// up by its bare name.
std::filesystem::path RunningProgramFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

} // namespace

std::string CCalcDialog::ValueText(double v) {
    return FormatDouble("%0.3f", v);
}

// Results are stored in pairs, the even entry shown on a pair's first row and the odd one on its
// third; a trailing unpaired entry is never shown.
int CCalcDialog::PairCount() const {
    return m_Results.GetSize() / 2;
}

// Lays out only the eleven columns shared by every kind; a kind's override adds its own columns
// from m_nFirstKindCol on. Growing, never shrinking, keeps columns a kind has already added.
void CCalcDialog::SetupGridHeader() {
    CKuiGrid& g = m_grid;
    if (g.GetCols() < m_nFirstKindCol)
        g.SetCols(m_nFirstKindCol);
    if (g.GetRows() < 2)
        g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    const char* heads[11][2] = {{"杭種\n番号", "杭種\n番号"},
                                {"表示", "表示"},
                                {"位置", "位置"},
                                {"方向", "方向"},
                                {"荷重ケース", "荷重ケース"},
                                {"液状化", "液状化"},
                                {"距離\n(m)", "距離\n(m)"},
                                {"杭頭\n条件", "杭頭\n条件"},
                                {"断面力", "M(kN･m)"},
                                {"断面力", "N(kN)"},
                                {"断面力", "S(kN)"}};
    // Only the first eight columns get their own widths and vertical merging; the three
    // section-force columns each get 950.
    const int widths[8] = {600, 450, 900, 500, 1400, 700, 800, 700};
    for (long c = 0; c < 11; ++c) {
        g.SetTextMatrix(0, c, heads[c][0]);
        g.SetTextMatrix(1, c, heads[c][1]);
        g.SetFixedAlignment(c, flexAlignCenterCenter);
        g.SetColAlignment(c, flexAlignCenterCenter);
        if (c < 8) {
            g.SetMergeCol(c, true);
            g.SetColWidth(c, widths[c]);
        } else {
            g.SetColWidth(c, 950);
        }
    }
    // Row 0 merges across columns, so the three equal "断面力" texts form one heading over M, N and
    // S.
    g.SetMergeCells(flexMergeFree);
    g.SetMergeRow(0, true);
    g.SetRowHeight(0, 300);
    g.SetRowHeight(1, 300);
}

// m_bGridReady is 0 while the grid is rebuilt, so OnBeforeRowColChange leaves editability alone
// until the fill is done.
void CCalcDialog::RefreshResultGrid(const CStressResultList& list) {
    CKuiGrid& g = m_grid;
    m_bGridReady = 0;
    g.SetRedraw(false);
    g.Clear(1, 0);
    // Four rows per pair under the two header rows: 6 results give 3 pairs and 2 + 12 = 14 rows.
    g.SetRows(2 + 4L * (list.GetSize() / 2));
    // The check states are the column's texts ("1", "0"), so a pair's equal states merge into
    // one box over its rows; the "a" of the pair's last row keeps it apart from the next pair.
    g.SetColDataType(1, flexDTBoolean);
    // FillResultGrid may replace this heading with "杭No" in single-length mode, so each refresh
    // starts from the default text.
    g.SetTextMatrix(0, 0, "杭種\n番号");
    g.SetTextMatrix(1, 0, "杭種\n番号");
    // Rows r and r+2 of each pair are the shown rows and get the fixed height; OnShowAll then
    // hides rows r+1 and r+3.
    for (long r = 2; r < g.GetRows(); ++r)
        g.SetRowHeight(r, (r - 2) % 2 == 0 ? 480 : -1);
    FillResultGrid(list);
    FillKindColumns(list);
    g.SetRedraw(true);
    OnShowAll();
    m_bGridReady = 1;
}

// Fills one column of a pair's four rows. When the record's m_nHeadFix is 2, the first row shows
// "---" unless `keep` is set, as it is for the head-condition labels.
void CCalcDialog::SetCell4Rows(long r, long col, const std::string& t0, const std::string& t1,
                               const std::string& t2, const std::string& t3, bool keep) {
    const CDesignRecord* rec = Record();
    const bool hingedOnly = rec != nullptr && rec->m_nHeadFix == 2;
    m_grid.SetTextMatrix(r, col, !keep && hingedOnly ? std::string("---") : t0);
    m_grid.SetTextMatrix(r + 1, col, t1);
    m_grid.SetTextMatrix(r + 2, col, t2);
    m_grid.SetTextMatrix(r + 3, col, t3);
}

// Colours columns 1 to the last, leaving column 0 as it is; a row past the grid's end is ignored.
void CCalcDialog::ColourRow(long row, COLORREF colour) {
    if (row < m_grid.GetRows() && m_grid.GetCols() > 1)
        m_grid.SetCell(CellProperty::BackColor, row, 1, row, m_grid.GetCols() - 1, static_cast<long>(colour));
}

// COLORREF is 0x00BBGGRR, so the three zone rows get light tints; a named position stays white.
// Only rows r..r+2 are tinted.
void CCalcDialog::ColourRowByPosition(long r, const std::string& position) {
    COLORREF colour = 0xFFFFFF;
    if (position == "Mmax")
        colour = 0xFFFFCC;
    else if (position == "1/2Mmax")
        colour = 0xCCFFCC;
    else if (position == "Smax")
        colour = 0xFFCCFF;
    for (long row = r; row <= r + 2; ++row)
        ColourRow(row, colour);
}

// Column 0 shows the pile No. in single-length mode, otherwise the direction and the 1-based group
// pair, e.g. groups 0 and 2 give "1-3".
void CCalcDialog::FillResultGrid(const CStressResultList& list) {
    CKuiGrid& g = m_grid;
    const CDesignRecord* rec = Record();
    const bool single = rec == nullptr || rec->m_nLengthMode == 0;
    const bool noLiquefaction = rec == nullptr || rec->m_nAnteiDone == 0 || rec->m_nLiqIgnoredOnly != 0;
    std::string previous;
    for (int k = 0; k < list.GetSize() / 2; ++k) {
        const StressResult& a = list.GetAt(2 * k);
        const StressResult& b = list.GetAt(2 * k + 1);
        const long r = m_nFirstDataRow + 4L * k;
        if (single) {
            if (k == 0) {
                g.SetTextMatrix(0, 0, "杭No");
                g.SetTextMatrix(1, 0, "杭No");
            }
            const std::string no = FormatDouble("%2.0f", a.item.dPileNo);
            for (long row = r; row <= r + 2; ++row)
                g.SetTextMatrix(row, 0, no);
            g.SetTextMatrix(r + 3, 0, "");
        } else {
            g.SetTextMatrix(r, 0, a.item.dDirection != 1 ? "直-軸" : "軸-直");
            g.SetTextMatrix(r + 1, 0, "");
            g.SetTextMatrix(
                r + 2, 0,
                Format("%d-%d", static_cast<int>(a.item.dGroupI) + 1, static_cast<int>(a.item.dGroupJ) + 1));
            g.SetTextMatrix(r + 3, 0, "");
        }
        // The first three rows take the checked state; the fourth row takes the opposite state and
        // the text "a".
        g.SetCell(CellProperty::Checked, r, 1, r + 2, 1, 1);
        g.SetCell(CellProperty::Checked, r + 3, 1, r + 3, 1, 0);
        g.SetTextMatrix(r + 3, 1, "a");

        const std::string position = Field(a.szPosition, sizeof a.szPosition);
        for (long row = r; row <= r + 3; ++row)
            g.SetTextMatrix(row, 2, position);
        if (rec != nullptr && rec->m_nPileKind == kPileSc) {
            // SC piles say which section the pair was computed as.
            const std::string text = position + (a.item.Slot(20) != -999 ? "\nSC杭" : "\nPHC杭");
            for (long row = r; row <= r + 2; ++row)
                g.SetTextMatrix(row, 2, text);
            g.SetTextMatrix(r + 3, 2, "");
        }
        ColourRowByPosition(r, position);
        // At a change of position, the previous pair's fourth row (r-1) loses its direction and
        // load-case texts, so the free merge never joins those cells across two positions.
        if (k > 0 && position != previous) {
            g.SetTextMatrix(r - 1, 4, "");
            g.SetTextMatrix(r - 1, 3, "");
        }
        previous = position;

        const std::string direction = a.item.dDirection != 1 ? "直角\n方向" : "橋軸\n方向";
        const std::string caseName = Field(a.szLoadCase, sizeof a.szLoadCase) +
                                     (a.item.dBuoyancy != 0 ? "\r\n浮力考慮" : "\r\n浮力無視");
        std::string liquefaction = "---";
        // Liquefaction shows "---" unless the record's liquefaction results apply and the pair's
        // value is not negative.
        if (!noLiquefaction && a.item.dLiquefaction >= 0)
            liquefaction = a.item.dLiquefaction == 0 ? "\r\n無視" : "\r\n考慮";
        for (long row = r; row <= r + 3; ++row) {
            g.SetTextMatrix(row, 3, direction);
            g.SetTextMatrix(row, 4, caseName);
            g.SetTextMatrix(row, 5, liquefaction);
        }
        // The fixed-head distance fills rows r and r+1; the hinged one fills row r+2.
        SetCell4Rows(r, 6, Value(a.item.dDistance), Value(a.item.dDistance), Value(b.item.dDistance), "",
                     false);
        SetCell4Rows(r, 7, "固定", "", "ヒンジ", "", true);
        SetCell4Rows(r, 8, Value(a.item.dMoment), "", Value(b.item.dMoment), "", false);
        SetCell4Rows(r, 9, Value(a.item.dAxial), "", Value(b.item.dAxial), "", false);
        SetCell4Rows(r, 10, Value(a.item.dShear), "", Value(b.item.dShear), "", false);
    }
}

// Allowable slots 13, 14 and 19 are shown uncoloured; the value slots 11, 12 and 17 are compared
// against them. With v = -120 and allow = 100, `absolute` gives OUT (100 < 120) while the plain
// test gives OK. A grid with fewer than six kind columns is left unfilled.
void CCalcDialog::FillStressColumns(const CStressResultList& list, bool absolute) {
    const long c = m_nFirstKindCol;
    if (m_grid.GetCols() < c + 6)
        return;
    struct Column {
        int slot;
        int allowSlot; // -1: no colour
    };
    const Column columns[6] = {{13, -1}, {14, -1}, {19, -1}, {11, 13}, {12, 14}, {17, 19}};
    for (int k = 0; k < list.GetSize() / 2; ++k) {
        const StressItem& a = list.GetAt(2 * k).item;
        const StressItem& b = list.GetAt(2 * k + 1).item;
        const long r = m_nFirstDataRow + 4L * k;
        for (int i = 0; i < 6; ++i) {
            const Column& col = columns[i];
            SetCell4Rows(r, c + i, Value(a.Slot(col.slot)), "", Value(b.Slot(col.slot)), "", false);
            if (col.allowSlot < 0)
                continue;
            const auto within = [&](const StressItem& item) {
                const double v = item.Slot(col.slot), allow = item.Slot(col.allowSlot);
                // The plain test is written as "not greater", so a NaN value or allowable counts
                // as within.
                return absolute ? std::fabs(allow) >= std::fabs(v) : !(v > allow);
            };
            // Only the two shown rows are coloured: row r for the fixed-head record and row r+2
            // for the hinged one.
            m_grid.SetCell(CellProperty::ForeColor, r, c + i, r, c + i,
                           static_cast<long>(within(a) ? m_nOkColour : m_nOutColour));
            m_grid.SetCell(CellProperty::ForeColor, r + 2, c + i, r + 2, c + i,
                           static_cast<long>(within(b) ? m_nOkColour : m_nOutColour));
        }
    }
}

void CCalcDialog::FillKindColumns(const CStressResultList& list) {
    FillStressColumns(list, false);
}

void CCalcDialog::EditAllowableCell(long row, long col, int slot) {
    constexpr double kAllowMax = 9999.999;
    // Maps a shown row to its record: row 2+4k gives (1+4k)/2 = 2k, the pair's first entry, and
    // row 4+4k gives 2k+1, its second.
    const int index = static_cast<int>((row - 1) / 2);
    if (row < m_nFirstDataRow || index >= m_Results.GetSize())
        return;
    StressItem& item = m_Results.GetAt(index).item;
    const double stored = item.Slot(slot);
    const std::string text = m_grid.GetTextMatrix(row, col);
    double x = 0.0;
    // A parsed number that differs from the stored one is stored only inside 0..9999.999; outside
    // that range the cell shows the stored value again.
    if (ParseDouble(text, &x) && x != stored) {
        if (x >= 0 && x <= kAllowMax) {
            item.SetSlot(slot, x);
            m_grid.SetCellValue(row, col, x, "%.3f", kNotEntered);
        } else {
            m_grid.SetCellValueInRange(row, col, stored, 0, kAllowMax, "%.3f", "");
        }
    } else if (!text.empty()) {
        m_grid.SetCellValue(row, col, stored, "%.3f", kNotEntered);
    } else {
        // An empty cell that does not parse stores 0 and stays empty.
        item.SetSlot(slot, 0.0);
    }
    // Refilling the kind columns lets the value colours, and the later OK/OUT verdicts, follow the
    // new allowable.
    FillKindColumns(m_Results);
}

// ---- check and show buttons --------------------------------------------------------------------

void CCalcDialog::OnCheckAll() {
    for (int k = 0; k < PairCount(); ++k) {
        const long r = m_nFirstDataRow + 4L * k;
        m_grid.SetCell(CellProperty::Checked, r, 1, r + 2, 1, 1);
        m_grid.SetCell(CellProperty::Checked, r + 3, 1, r + 3, 1, 0);
        m_grid.SetTextMatrix(r + 3, 1, "a");
    }
}

void CCalcDialog::OnUncheckAll() {
    for (int k = 0; k < PairCount(); ++k) {
        const long r = m_nFirstDataRow + 4L * k;
        m_grid.SetCell(CellProperty::Checked, r, 1, r + 2, 1, 0);
        m_grid.SetCell(CellProperty::Checked, r + 3, 1, r + 3, 1, 1);
        m_grid.SetTextMatrix(r + 3, 1, "a");
    }
}

void CCalcDialog::OnInvertChecks() {
    for (int k = 0; k < PairCount(); ++k) {
        const long r = m_nFirstDataRow + 4L * k;
        // Only rows r..r+2 flip; the fourth row keeps whatever state it had.
        const long v = m_grid.GetCell(CellProperty::Checked, r, 1) != 1 ? 1 : 0;
        m_grid.SetCell(CellProperty::Checked, r, 1, r + 2, 1, v);
    }
}

void CCalcDialog::OnHideUnchecked() {
    for (int k = 0; k < PairCount(); ++k) {
        const long r = m_nFirstDataRow + 4L * k;
        // Only the shown rows are hidden or shown; rows r+1 and r+3 stay hidden from OnShowAll.
        const bool hide = m_grid.GetCell(CellProperty::Checked, r, 1) != 1;
        m_grid.SetRowHidden(r, hide);
        m_grid.SetRowHidden(r + 2, hide);
    }
}

// The only place rows r+1 and r+3 are hidden, so every refresh ends with these rows hidden.
void CCalcDialog::OnShowAll() {
    for (int k = 0; k < PairCount(); ++k) {
        const long r = m_nFirstDataRow + 4L * k;
        m_grid.SetRowHidden(r, false);
        m_grid.SetRowHidden(r + 1, true);
        m_grid.SetRowHidden(r + 2, false);
        m_grid.SetRowHidden(r + 3, true);
    }
}

void CCalcDialog::RestoreResults() {
    // The grid is cut to its headers first, so without a restore the dialog opens with an empty
    // result grid.
    m_grid.SetRows(2);
    if (m_bRestore != 1 || m_pPrevious == nullptr)
        return;
    m_Results.Copy(*m_pPrevious);
    RefreshResultGrid(*m_pPrevious);
    for (int k = 0; k < PairCount(); ++k) {
        const long r = m_nFirstDataRow + 4L * k;
        // Each pair's stored bShown, taken from its first record, is put on all four of its rows;
        // then the fourth row gets back its "a".
        m_grid.SetCell(CellProperty::Checked, r, 1, r + 3, 1, m_Results.GetAt(2 * k).bShown);
        m_grid.SetTextMatrix(r + 3, 1, "a");
    }
}

void CCalcDialog::OnBeforeRowColChange(long, long, long, long newCol, bool*) {
    // Only the check column becomes editable, and only after the first full refresh.
    if (m_bGridReady == 1)
        m_grid.SetEditable(newCol == 1 ? flexEDKbdMouse : flexEDNone);
}

void CCalcDialog::OnAfterEdit(long row, long col) {
    if (col != 1 || row < m_nFirstDataRow)
        return;
    // Rounds down to the pair's first row: row 7 gives 2 + (5/4)*4 = 6. A click on the pair's
    // fourth row (row > r+2) is ignored.
    const long r = m_nFirstDataRow + (row - m_nFirstDataRow) / 4 * 4;
    if (row > r + 2)
        return;
    m_grid.SetCell(CellProperty::Checked, r, 1, r + 2, 1, m_grid.GetCell(CellProperty::Checked, row, 1));
}

// ---- the export --------------------------------------------------------------------------------

int CCalcDialog::CountCheckedRows() const {
    // Counts checked pairs, judged by each pair's first row, not grid rows; WriteExcelLines writes
    // this count before the lines.
    int n = 0;
    for (int k = 0; k < PairCount(); ++k)
        if (m_grid.GetCell(CellProperty::Checked, m_nFirstDataRow + 4L * k, 1) == 1)
            ++n;
    return n;
}

// Column 1 is skipped, so the returned fields lose one index from column 2 on. Line breaks are
// removed from every text; carriage returns only from the liquefaction column.
std::vector<std::string> CCalcDialog::ReadGridRow(long row) const {
    std::vector<std::string> texts;
    for (long c = 0; c < m_grid.GetCols(); ++c) {
        if (c == 1)
            continue;
        std::string t = m_grid.GetTextMatrix(row, c);
        std::erase(t, '\n');
        if (c == 5)
            std::erase(t, '\r');
        texts.push_back(std::move(t));
    }
    return texts;
}

// Fields are written unquoted, so each ASCII comma becomes a full-width one. The replacement
// contains no ASCII comma, so the search can go on from the same index.
void CCalcDialog::WriteCsvLine(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A comma inside a name would shift every later field of the line.
        std::string f = fields[i];
        for (std::size_t at = f.find(','); at != std::string::npos; at = f.find(',', at))
            f.replace(at, 1, "，");
        out += f;
        if (i + 1 < fields.size())
            out += ',';
    }
    out += '\n';
}

// Any colour other than the OK colour gives "OUT", including a cell that was never coloured.
std::string CCalcDialog::JudgeText(long row, long col) const {
    return static_cast<COLORREF>(m_grid.GetCell(CellProperty::ForeColor, row, col)) == m_nOkColour ? "OK"
                                                                                                   : "OUT";
}

// Offsets 3, 4 and 5 are the value columns that FillStressColumns colours; nothing is dropped or
// emptied.
CCalcDialog::ExcelLayout CCalcDialog::StressVerdictLayout(const char* kindName) {
    return {kindName,
            0,
            {},
            {{ExcelVerdict::kAlways, 3}, {ExcelVerdict::kAlways, 4}, {ExcelVerdict::kAlways, 5}}};
}

// Writes the kind's name line, the count of checked pairs, then two lines per checked pair, from
// rows r and r+2. Example: 3 pairs with 2 checked give "2" and then four lines. Always returns 1.
int CCalcDialog::WriteExcelLines(std::string& out, const ExcelLayout& layout) {
    out += layout.kindName;
    out += '\n';
    out += Format("%d\n", CountCheckedRows());
    const long c = m_nFirstKindCol;
    for (int k = 0; k < PairCount(); ++k) {
        const long r = m_nFirstDataRow + 4L * k;
        if (m_grid.GetCell(CellProperty::Checked, r, 1) != 1)
            continue;
        for (long row : {r, r + 2}) {
            std::vector<std::string> fields = ReadGridRow(row);
            // The fields are the grid's columns without column 1: column j sits at j - 1 from 2 on.
            const auto at = [&](long col) -> std::string* {
                const std::size_t i = static_cast<std::size_t>(col - 1);
                return col >= 2 && i < fields.size() ? &fields[i] : nullptr;
            };
            // Dash texts such as "---" are cleared before the verdicts, so a kWhenFilled verdict
            // is left empty for them.
            for (long offset : layout.dashesEmptied)
                if (std::string* f = at(c + offset); f != nullptr && !f->empty() && f->back() == '-')
                    f->clear();
            // Verdicts are read before the tail is dropped, so a verdict may come from a column
            // that is not exported itself.
            std::vector<std::string> verdicts;
            for (const ExcelVerdict& v : layout.verdicts) {
                const std::string* f = at(c + v.offset);
                const bool judged = v.when == ExcelVerdict::kAlways ||
                                    (v.when == ExcelVerdict::kWhenFilled && f != nullptr && !f->empty());
                verdicts.push_back(judged ? JudgeText(row, c + v.offset) : std::string());
            }
            fields.resize(fields.size() - std::min<std::size_t>(fields.size(), layout.droppedTail));
            fields.insert(fields.end(), verdicts.begin(), verdicts.end());
            WriteCsvLine(out, fields);
        }
    }
    return 1;
}

// A kind without an override exports nothing, so the file is written empty and no program is
// started.
int CCalcDialog::WriteExcelData(std::string&) {
    return 0;
}

void CCalcDialog::OnExcelExport() {
    const CDesignRecord* rec = Record();
    const std::string folder = rec != nullptr ? WorkFolder(*rec) : std::string();
    // Without a work folder the user is warned and nothing is written.
    if (folder.empty()) {
        AfxMessageBox(NoWorkFolderText(kExcelFile), MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string path = (std::filesystem::path(folder) / kExcelFile).string();
    std::string text;
    const int written = WriteExcelData(text);
    // The text is built as UTF-8 with "\n" line ends, then converted to CP932 and CRLF line ends
    // before it is written.
    const std::string bytes = WithCrLf(ToCp932(text));
    try {
        // Any exception from the save shows the path and ends the export, so the program is never
        // started on a failed save.
        SaveFileAtomically(path, [&](IFile& f) { f.Write(bytes.data(), bytes.size()); });
    } catch (const std::exception&) {
        AfxMessageBox(Format("%s を作成できません。", path.c_str()), MB_OK | MB_ICONWARNING);
        return;
    }
    // A missing spreadsheet program leaves the file for the user to open: the message says where.
    if (written != 0)
        GetServices().StartProgram({(RunningProgramFolder() / kSpreadsheetProgram).string(), path},
                                   Format("出力データは %s に保存しました。", path.c_str()));
}

} // namespace zeko
