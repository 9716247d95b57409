// The grids of the pile-head dialog: sizes, titles and colours, and the filling of the design
// cases, the piles of the chosen case, the pile kinds and the manual load rows.
#include "calc/pilehead/kuihed.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cstring>

namespace zeko {

namespace {

constexpr COLORREF kGrey = CKuiGrid::kGrey;
constexpr COLORREF kWhite = CKuiGrid::kWhite;
// Background of a pile row whose kind No. is not in use; FillPileGrid also hides such rows.
constexpr COLORREF kHiddenKind = 0xE0E0E0;

// Load-state names in code order, code 1 first.
const char* const kLoadStates[7] = {"常時", "温度時", "風時", "温度+風", "衝突時", "LV1地震時", "LV1+温度"};

// Codes outside 1..7, such as 0 for a state never set, show as an empty cell.
const char* LoadStateName(int state) {
    return state >= 1 && state <= 7 ? kLoadStates[state - 1] : "";
}

// A title of the fixed row and the width of its column; an empty title with width 0 gives a column
// no width.
struct Column {
    const char* title;
    int width;
};

// Entry c of the list sets grid column c; columns past the end of the list keep their titles and
// widths.
void SetTitles(CKuiGrid& g, const std::vector<Column>& cols) {
    for (std::size_t c = 0; c < cols.size(); ++c) {
        g.SetTextMatrix(0, static_cast<long>(c), cols[c].title);
        g.SetColWidth(static_cast<long>(c), cols[c].width);
        g.SetFixedAlignment(static_cast<long>(c), flexAlignCenterCenter);
    }
}

// Title sets of the result grids: the first for different-length designs with stability
// results, the second for single-length designs and manual loads.
std::vector<Column> ResultColumns(int grid, bool first, bool stress) {
    std::vector<Column> c;
    switch (grid) {
    case 0:
        c = {{"No", 480},
             {"杭番号", 680},
             {"杭種\n", 480},
             {"荷重方向\n", 1000},
             {"荷重状態\n", 1300},
             {"押込み力\n(kN)", 1000},
             {"垂直支圧応力度\n(N/m㎡)", 1700},
             {"許容支圧応力度\n(N/m㎡)", 1700}};
        // In the second set the two stress columns widen to 1640; the pile-number and kind columns
        // are dropped at the end of the function for every grid.
        if (!first)
            c[6].width = c[7].width = 1640;
        break;
    case 1:
        c = {{"No", 480},
             {"杭番号", 680},
             {"杭種\n", 480},
             {"荷重方向\n", 1000},
             {"荷重状態\n", 1300},
             {"水平力\n(kN)", 1000},
             {"モーメント\n(kN･m)", 1000},
             {"水平支圧応力度\n(N/m㎡)", 1400},
             {"許容支圧応力度\n(N/m㎡)", 1400}};
        if (!first)
            c[7].width = c[8].width = 1640;
        break;
    case 2:
    case 3:
    case 4:
        c = {{"No", 480},
             {"杭番号", 680},
             {"杭種\n", 480},
             {"荷重方向\n", 1000},
             {"荷重状態\n", 1300},
             {grid == 2   ? "押込み力\n(kN)"
              : grid == 3 ? "水平力\n(kN)"
                          : "引抜き力\n(kN)",
              1000},
             {grid == 4 ? "せん断応力度\n(N/m㎡)" : "押抜きせん断応力度\n(N/m㎡)", 1700},
             {"許容せん断応力度\n(N/m㎡)", 1700}};
        if (!first)
            c[6].width = c[7].width = 1940;
        break;
    default:
        // stress selects the virtual-section stress layout (σc, σs and their allowables); the
        // yield layout pads with two empty zero-width columns so both layouts have 11 columns.
        if (stress) {
            c = {{"No", 480},           {"杭番号", 680},      {"杭種\n", 480},
                 {"荷重方向\n", 900},   {"荷重状態\n", 1300}, {"モーメント\n(kN･m)", 870},
                 {"軸  力\n(kN)", 870}, {"σc\n(N/m㎡)", 870}, {"σs\n(N/m㎡)", 870},
                 {"σca\n(N/m㎡)", 870}, {"σsa\n(N/m㎡)", 870}};
            if (!first) {
                c[5].width = c[6].width = 900;
                for (int i = 7; i <= 10; ++i)
                    c[i].width = 950;
            }
        } else {
            c = {{"No", 480},
                 {"杭番号", 680},
                 {"杭種\n", 480},
                 {"荷重方向\n", 900},
                 {"荷重状態\n", 1300},
                 {"軸  力\n(kN)", 870},
                 {"水平力\n(kN)", 870},
                 {"杭体モーメント\n(kN･m)", 1740},
                 {"降伏モーメント\n(kN･m)", 1740},
                 {"", 0},
                 {"", 0}};
            if (!first)
                c[5].width = c[6].width = 900;
        }
        break;
    }
    // The second set also widens No to 690 and gives the pile-number and kind columns no width.
    if (!first) {
        c[0].width = 690;
        c[1] = {"", 0};
        c[2] = {"", 0};
    }
    return c;
}

// Different lengths show the kind No. and the pile length; a single length gives columns 1 to 3 no
// width and widens the three force columns from 1260 to 1720.
std::vector<Column> PileColumns(bool multi) {
    if (multi)
        return {{"杭番号", 690},
                {"", 0},
                {"杭種\n番号", 480},
                {"杭長\n(m)", 900},
                {"杭軸方向力\n(kN)", 1260},
                {"水平力\n(kN)", 1260},
                {"モーメント\n(kN･m)", 1260}};
    return {{"杭番号", 690},
            {"", 0},
            {"", 0},
            {"", 0},
            {"杭軸方向力\n(kN)", 1720},
            {"水平力\n(kN)", 1720},
            {"モーメント\n(kN･m)", 1720}};
}

// Eleven columns in the order FillCaseGrid writes them: direction 2, name 3, buoyancy 4,
// liquefaction 5, load state 6 and the four force maxima in 7 to 10; column 1 has no width.
const std::vector<Column> kCaseColumns = {
    {"No", 420},
    {"", 0},
    {"荷重\n方向", 600},
    {"荷重状態\n", 1370},
    {"浮力\n", 500},
    {"液状化\n", 650},
    {"部材割\n増係数", 1100},
    {"押込み力\n(kN)", 1000},
    {"引抜き力\n(kN)", 1000},
    {"水平力\n(kN)", 1000},
    {"モーメント\n(kN･m)", 1000},
};

// Eight columns in the order OnManualGridAfterEdit reads them: direction 2, case 3, P, H and M in
// 4 to 6, and column 7.
const std::vector<Column> kManualColumns = {
    {"No", 690},      {"", 0},          {"方向", 1000},     {"状態", 1300},
    {"Ｐ(kN)", 1000}, {"Ｈ(kN)", 1100}, {"Ｍ(kN･m)", 1100}, {"割増係数", 1100},
};

void Paint(CKuiGrid& g, long r1, long c1, long r2, long c2, COLORREF color) {
    // An empty range is skipped: Paint(k, n + 1, 1, 30, 1) with all 30 kind rows in use asks for
    // rows 31 to 30 and paints nothing.
    if (r1 > r2 || c1 > c2)
        return;
    g.SetCell(CellProperty::BackColor, r1, c1, r2, c2, static_cast<long>(color));
}

} // namespace

void CKuiHed::BuildGrids() {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return;
    // m_bFillingGrid stays set for the whole build, so the move handlers let the grids' own cursor
    // changes through.
    m_bFillingGrid = 1;
    const bool multi = DifferentLength();
    // The dialog builds either the case and pile grids or the manual grid, whichever controls
    // exist.
    if (HasGrid(IDC_KUIHED_CASE_GRID) && HasGrid(IDC_KUIHED_PILE_GRID)) {
        CKuiGrid& c = m_gridCases;
        // 52 rows: the title row, a zero-height second fixed row and 50 case rows numbered 1 to
        // 50.
        c.SetGridSize(52, 11);
        c.SetFixedRows(2);
        c.SetFixedCols(1);
        SetTitles(c, kCaseColumns);
        c.SetRowHeight(0, 460);
        c.SetRowHeight(1, 0);
        for (long row = 2; row < 52; ++row)
            c.SetCellInt(row, 0, static_cast<int>(row - 1), "%2d", 0);
        for (long col : {0, 2, 3, 4, 5, 6})
            c.SetColAlignment(col, flexAlignCenterCenter);
        c.SetSelectionMode(flexSelectionByRow);

        CKuiGrid& p = m_gridPiles;
        // At least 32 rows, 30 piles under the two fixed rows, and more when the listed positions
        // need them.
        p.SetGridSize(std::max<long>(32, m_nPosCount + 2), 7);
        p.SetFixedRows(2);
        p.SetFixedCols(1);
        SetTitles(p, PileColumns(multi));
        p.SetRowHeight(0, 460);
        p.SetRowHeight(1, 0);
        p.SetColAlignment(0, flexAlignCenterCenter);
        p.SetColAlignment(2, flexAlignCenterCenter);
        p.SetSelectionMode(flexSelectionByRow);
    } else if (HasGrid(IDC_KUIHED_MANUAL_GRID)) {
        CKuiGrid& m = m_gridManual;
        m.SetGridSize(52, 8);
        m.SetFixedRows(2);
        m.SetFixedCols(1);
        SetTitles(m, kManualColumns);
        m.SetRowHeight(1, 0);
        for (long col : {0, 2, 3})
            m.SetColAlignment(col, flexAlignCenterCenter);
        m.NumberRows(2);
        // Both paints start the manual rows grey; FillManualGrid repaints the rows it fills.
        Paint(m, 1, 1, 11, 7, kGrey);
        Paint(m, 2, 1, 51, 7, kGrey);
        m.SetEditable(flexEDKbdMouse);
    }
    // The first title set needs both results and different lengths; anything else gets the second.
    const bool first = HasResults() && multi;
    for (int i = 0; i < 6; ++i) {
        CKuiGrid* g = ResultGrid(i);
        if (g == nullptr)
            continue;
        // Only the last grid's layout depends on m_nVirtualMethod; the other grids ignore the
        // flag.
        const auto cols = ResultColumns(i, first, r->m_nVirtualMethod != 0);
        // One fixed row and 50 result rows numbered 1 to 50.
        g->SetGridSize(51, static_cast<long>(cols.size()));
        g->SetFixedRows(1);
        g->SetFixedCols(1);
        SetTitles(*g, cols);
        g->SetRowHeight(0, 460);
        g->SetColAlignment(0, flexAlignCenterCenter);
        g->SetColAlignment(1, flexAlignCenterCenter);
        for (long row = 1; row < 51; ++row)
            g->SetCellInt(row, 0, static_cast<int>(row), "%2d", 0);
        Paint(*g, 1, 1, 50, static_cast<long>(cols.size()) - 1, kGrey);
    }
    // The kind grid has 30 rows, one per kind No.; with different lengths the first SlopeRows rows
    // are white and editable and the rest grey, with a single length all are grey.
    if (HasResults() && HasGrid(IDC_KUIHED_KIND_GRID)) {
        CKuiGrid& k = m_gridKinds;
        k.SetGridSize(31, 2);
        k.SetFixedRows(1);
        k.SetFixedCols(1);
        SetTitles(k, {{"No.", 495}, {"選択", 495}});
        k.SetColAlignment(0, flexAlignCenterCenter);
        k.SetSelectionMode(flexSelectionByRow);
        if (multi) {
            const int n = SlopeRows();
            for (int g = 1; g <= n; ++g)
                k.SetCellInt(g, 0, g, "%2d", 0);
            Paint(k, 1, 1, n, 1, kWhite);
            Paint(k, n + 1, 1, 30, 1, kGrey);
            k.SetEditable(flexEDKbdMouse);
        } else {
            Paint(k, 1, 1, 30, 1, kGrey);
        }
    }
    m_bFillingGrid = 0;
}

void CKuiHed::RefreshGrids() {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return;
    m_bFillingGrid = 1;
    // Titles are rewritten without the layout choices of BuildGrids: the pile grid always gets the
    // single-length set and each result grid the first set with the stress layout.
    if (HasGrid(IDC_KUIHED_CASE_GRID))
        SetTitles(m_gridCases, kCaseColumns);
    if (HasGrid(IDC_KUIHED_PILE_GRID))
        SetTitles(m_gridPiles, PileColumns(false));
    if (HasGrid(IDC_KUIHED_MANUAL_GRID))
        SetTitles(m_gridManual, kManualColumns);
    for (int i = 0; i < 6; ++i)
        if (CKuiGrid* g = ResultGrid(i))
            SetTitles(*g, ResultColumns(i, true, true));
    m_bFillingGrid = 0;
    // The case and pile grids are refilled only when the record has cases and m_dCaseNo is not
    // zero.
    if (r->m_nCases != 0 && m_dCaseNo != 0.0) {
        FillCaseGrid();
        FillPileGrid();
    }
}

void CKuiHed::FillCaseRows(int refill) {
    // refill 0 leaves the grids as they are; otherwise results select the case grid and no results
    // the manual grid.
    if (refill == 0)
        return;
    if (HasResults())
        FillCaseGrid();
    else
        FillManualGrid();
}

void CKuiHed::FillCaseGrid() {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr || !HasGrid(IDC_KUIHED_CASE_GRID))
        return;
    CKuiGrid& g = m_gridCases;
    m_bFillingGrid = 1;
    const bool wall = r->m_nStructure == 1;
    // A case count below 0 or above kCases is clamped, so a bad count fills no rows or kCases
    // rows.
    const int cases = std::clamp<int>(r->m_nCases, 0, kCases);
    for (int i = 0; i < cases; ++i) {
        const long row = i + 2;
        const LoadCase& lc = r->m_aCases[i];
        // Direction 1 takes the first name of the pair; any other value takes the second.
        const char* dir = lc.m_nDirection == 1 ? (wall ? "断面" : "橋軸") : (wall ? "延長" : "直角");
        g.SetTextMatrix(row, 2, dir);
        std::string name = GridCaseName(lc.m_szName, sizeof lc.m_szName);
        // A name arriving cut to レベル1地 (9 CP932 bytes; the full word needs 11) is shown completed.
        if (name == "レベル1地")
            name = "レベル1地震";
        // Kinds 6 and 7 always show their combined names, whatever the stored name holds.
        if (lc.m_nKind == 6)
            name = "LV1地震+温度";
        else if (lc.m_nKind == 7)
            name = "温度+風";
        g.SetTextMatrix(row, 3, name);
        g.SetTextMatrix(row, 4, lc.m_nBuoyancy == 1 ? "有り" : "無し");
        std::string liq = "---";
        const int entry = r->m_nCaseList[i];
        // Liquefaction is shown only with results, when m_nLiqIgnoredOnly is 0, for a spring case
        // above 1 and a list entry that indexes 0 to 100; every other case shows ---.
        if (HasResults() && r->m_nLiqIgnoredOnly == 0 && lc.m_nSpringCase > 1 && entry >= 0 && entry < 101)
            liq = r->m_aCheckCases[entry].m_nLiquefaction == 0 ? "無視" : "考慮";
        g.SetTextMatrix(row, 5, liq);
        g.SetTextMatrix(row, 6, LoadStateName(r->m_aCaseCodes[i].m_nCode));
        // Columns 7 to 10 come from the calculation's per-case maxima and minimum, indexed by case
        // like the record's arrays.
        g.SetCellValue(row, 7, m_calc.m_dMaxPN[i], "%6.2f", kNotEntered);
        g.SetCellValue(row, 8, m_calc.m_dMinPN[i], "%6.2f", kNotEntered);
        g.SetCellValue(row, 9, m_calc.m_dMaxPH[i], "%6.2f", kNotEntered);
        g.SetCellValue(row, 10, m_calc.m_dMaxHeadM[i], "%6.2f", kNotEntered);
    }
    // Rows below the last case are greyed.
    Paint(g, cases + 2, 2, 51, 10, kGrey);
    // The cursor is parked on the title row with no column, so no data cell stays selected.
    g.SetRow(0);
    g.SetCol(-1);
    m_bFillingGrid = 0;
}

void CKuiHed::FillPileGrid() {
    CDesignRecord* r = m_pRecord;
    // The grid shows the case of the current check step, so a step outside 0..kChecks-1 leaves it
    // untouched.
    if (r == nullptr || !HasGrid(IDC_KUIHED_PILE_GRID) || m_nStep < 0 || m_nStep >= kChecks)
        return;
    CKuiGrid& g = m_gridPiles;
    m_bFillingGrid = 1;
    const long rows = g.GetRows();
    // All data rows are cleared, recoloured and shown again before the case is written, so nothing
    // of the previous case survives.
    g.SetCellText(2, 0, rows - 1, 6, "");
    Paint(g, 2, 2, std::min<long>(31, rows - 1), 6, kWhite);
    g.SetCell(CellProperty::ForeColor, 2, 2, rows - 1, 6, 0);
    for (long row = 2; row < rows; ++row)
        g.SetRowHidden(row, false);
    const int c = m_nCaseOfCheck[m_nStep];
    int written = 0;
    if (c >= 0 && c < kCases) {
        if (DifferentLength()) {
            // With different lengths the positions depend on the case's direction; ListPositions
            // sets m_nPosCount and the grid grows to fit.
            const int dir = DirectionOfCase(c);
            ListPositions(dir);
            if (g.GetRows() < m_nPosCount + 2)
                g.SetRows(m_nPosCount + 2);
            for (int k = 0; k < m_nPosCount; ++k) {
                const long row = k + 2;
                int e = 0, d = 0;
                PositionOf(k, dir, &e, &d);
                // Row and column of the position, counted from 1: row index 0 and column index 2
                // show "1-3".
                g.SetTextMatrix(row, 0, Format("%d-%d", m_nPosRow[k] + 1, m_nPosCol[k] + 1));
                g.SetCellValue(row, 2, e + 1.0, "%2.f", kNotEntered);
                g.SetCellValue(row, 3, r->m_aGroupLength[e], "%6.3f", kNotEntered);
                const PileResultCell& cell = m_CaseGrid[c][e][d];
                g.SetCellValue(row, 4, CellN(cell), "%6.2f", kNotEntered);
                g.SetCellValue(row, 5, CellH(cell), "%6.2f", kNotEntered);
                g.SetCellValue(row, 6, CellM(cell), "%6.2f", kNotEntered);
                // A position whose kind No. is not in use is greyed and hidden and loses its mark,
                // so it is never highlighted.
                if (m_nKindInUse[e] == 1) {
                    Paint(g, row, 2, row, 6, kWhite);
                    g.SetRowHidden(row, false);
                } else {
                    Paint(g, row, 2, row, 6, kHiddenKind);
                    m_nPileMark[m_nStep][c][k] = 0;
                    g.SetRowHidden(row, true);
                }
                // A marked pile is highlighted by moving to its row and toggling the highlight.
                if (m_nPileMark[m_nStep][c][k] > 0) {
                    g.SetRow(row);
                    g.ToggleRowHighlight();
                }
            }
            written = m_nPosCount;
        } else {
            // With a single length at most 30 piles are shown, each with the length of group 0.
            const int n = std::min(m_nPileForceCount, 30);
            for (int k = 0; k < n; ++k) {
                const long row = k + 2;
                g.SetCellInt(row, 0, k + 1, "%2d", 0);
                g.SetCellValue(row, 3, r->m_aGroupLength[0], "%6.3f", kNotEntered);
                const PileResultCell& cell = m_CaseHeadForces[c][k];
                g.SetCellValue(row, 4, CellN(cell), "%6.2f", kNotEntered);
                g.SetCellValue(row, 5, CellH(cell), "%6.2f", kNotEntered);
                g.SetCellValue(row, 6, CellM(cell), "%6.2f", kNotEntered);
                if (m_nPileMark[m_nStep][c][k] > 0) {
                    g.SetRow(row);
                    g.ToggleRowHighlight();
                }
            }
            written = n;
        }
    }
    // Rows past the written ones, up to row 31, are greyed.
    if (written < 30)
        Paint(g, written + 2, 2, 31, 6, kGrey);
    g.SetRow(0);
    g.SetCol(-1);
    m_bFillingGrid = 0;
}

void CKuiHed::FillManualGrid() {
    if (!HasGrid(IDC_KUIHED_MANUAL_GRID))
        return;
    int best = 0;
    // The check with the most rows is taken; on a tie the lower check wins, as the comparison is
    // strict.
    for (int c = 1; c < kChecks; ++c)
        if (m_nCheckRows[c] > m_nCheckRows[best])
            best = c;
    // The row count is clamped to 0..kRows, the size of m_pManualRows.
    const int rows = std::clamp(m_nCheckRows[best], 0, kRows);
    CKuiGrid& g = m_gridManual;
    m_bFillingGrid = 1;
    for (int j = 0; j < rows; ++j) {
        ManualLoadRow& m = m_pManualRows[j];
        m.nDir = m_nRowDir[best][j];
        m.nLoadState = m_nRowLoadState[best][j];
        m.nCaseCode = static_cast<short>(m_nRowCaseCode[best][j]);
        m.dN = m_dRowN[best][j];
        m.dH = m_dRowH[best][j];
        m.dM = m_dRowM[best][j];
        const std::string_view name = FieldText(m_szRowCase[best][j]);
        // The name is cut to at most 10 bytes on a character boundary before it is copied into the
        // field.
        CopyToField(m_szManualCase[j], name.substr(0, Cp932PrefixLength(name, 10)));
        WriteManualGridRow(j);
        const std::string shown = GridCaseName(m_szManualCase[j], 11);
        // LV1地震+温度 takes 12 CP932 bytes, so its 10-byte cut arrives as LV1地震+温 and the full name
        // is written over it.
        if (shown == "LV1地震+温")
            g.SetTextMatrix(j + 2, 3, "LV1地震+温度");
        g.SetCellValue(j + 2, 4, m.dN, "%6.2f", kNotEntered);
        g.SetCellValue(j + 2, 5, m.dH, "%6.2f", kNotEntered);
        g.SetCellValue(j + 2, 6, m.dM, "%6.2f", kNotEntered);
    }
    // m_nRowCount bounds the rows the manual grid's handlers let the editor reach.
    m_nRowCount = rows;
    Paint(g, 1, 2, rows + 1, 7, 0);
    g.SetRow(0);
    g.SetCol(-1);
    m_bFillingGrid = 0;
}

} // namespace zeko
