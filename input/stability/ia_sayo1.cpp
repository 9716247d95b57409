// The spatial load-case page: its template and the empty grid it shows.
#include "input/stability/ia_sayo1.hpp"

#include "input/framework/edit_helpers.hpp"
#include "record/design_record.hpp"

#include <algorithm>

namespace zeko {

namespace {

// Two fixed header rows followed by 50 case rows, numbered 1 to 50 in column 0.
constexpr long kRows = 52;
constexpr long kCols = 12;

const DialogTemplate& Sayo1Template() {
    using namespace dlg;
    static const DialogTemplate t{
        CIASayo1::kTemplateId,
        "作用力",
        {0, 0, 436, 290},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(-1, "計算ケース数：", {7, 9, 56, 10}),
            Static(CIASayo1::kCountLabel, "0", {64, 9, 30, 10}),
            Button(1058, "計算ｹｰｽ追加", {300, 5, 62, 15}),
            Button(1059, "計算ｹｰｽ削除", {366, 5, 62, 15}),
            Grid(CIASayo1::kGrid, {7, 24, 421, 249}),
            Static(1319, "※荷重状態は、任意入力可能です。", {7, 277, 300, 10}),
        },
    };
    return t;
}

// Column 1 has width 0, so it is hidden. Its heading is empty in both header rows.
constexpr int kWidths[kCols] = {420, 0, 1380, 600, 1120, 1120, 1120, 1120, 1120, 1120, 1050, 1050};
constexpr const char* kHeads[kCols] = {"No\n",        "",          "荷重状態\n",  "浮力\n",    "Ｖ\n(tf)",
                                       "Ｍy\n(tf･m)", "Ｈz\n(tf)", "Ｍx\n(tf･m)", "Ｈx\n(tf)", "Ｍz\n(tf･m)",
                                       "扱い\n",      "扱い\n"};
// In SI units these replace the tf headings of columns 4 to 9, in the same order: column 4 takes
// entry 0 and column 9 takes entry 5.
constexpr const char* kSiHeads[6] = {"Ｖ\n(kN)",    "Ｍy\n(kN･m)", "Ｈz\n(kN)",
                                     "Ｍx\n(kN･m)", "Ｈx\n(kN)",   "Ｍz\n(kN･m)"};

} // namespace

CIASayo1::CIASayo1() : CIACom(kTemplateId, -1) {
    SetTemplate(&Sayo1Template());
}

void CIASayo1::DoDataExchange(CDataExchange* pDX) {
    CIACom::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
}

// Does nothing without a record or when m_nUnitSI is 0. Otherwise it writes the SI heading into
// both header rows of each force column.
void CIASayo1::WriteForceHeaders() {
    if (m_pRec == nullptr || m_pRec->m_nUnitSI == 0)
        return;
    for (long col = 4; col <= 9; ++col) {
        m_grid.SetTextMatrix(0, col, kSiHeads[col - 4]);
        m_grid.SetTextMatrix(1, col, kSiHeads[col - 4]);
    }
}

bool CIASayo1::OnInitDialog() {
    CIACom::OnInitDialog();
    CKuiGrid& g = m_grid;
    g.SetGridSize(kRows, kCols);
    g.SetFixedRows(2);
    g.SetMergeCells(flexMergeFixedOnly);
    // Merging row 0 joins the two 扱い headings of columns 10 and 11, while row 1 names them バネ and
    // 許容値.
    g.SetMergeRow(0, true);
    g.SetOption(0x65, 1);
    g.SetEditable(flexEDKbdMouse);
    for (long col = 0; col < kCols; ++col) {
        g.SetColWidth(col, kWidths[col]);
        g.SetTextMatrix(0, col, kHeads[col]);
        g.SetTextMatrix(1, col, col == 10 ? "バネ\n" : col == 11 ? "許容値\n" : kHeads[col]);
    }
    // Runs after the loop so that, in SI units, the SI headings replace the tf ones just written.
    WriteForceHeaders();
    // Row r shows case number r - 1, so row 2 is case 1 and row 51 is case 50.
    for (long row = 2; row < kRows; ++row)
        g.SetCellInt(row, 0, static_cast<int>(row - 1), "%d", 0);
    // The file's spatial case count is clamped to 0..50, and a missing record counts as 0. With 3
    // cases, rows 5 to 51, columns 2 to 11, are greyed.
    const int spatial = m_pRec != nullptr ? std::clamp(static_cast<int>(m_pRec->m_nSpatialCases), 0, 50) : 0;
    // With 50 cases every row is in use and nothing is greyed.
    if (spatial < 50)
        g.SetCell(CellProperty::BackColor, spatial + 2, 2, kRows - 1, kCols - 1, CKuiGrid::kGrey);
    for (long col : {0L, 2L, 3L, 10L, 11L})
        g.SetColAlignment(col, flexAlignCenterCenter);
    g.SetOption(0x67, 0);
    // The label shows the clamped count, not the raw value from the file.
    SetDlgItemText(kCountLabel, FormatInt("%d", spatial));
    return true;
}

bool CIASayo1::OnSetActive() {
    // Rewritten on each activation, so SI headings appear even if the unit was switched after
    // OnInitDialog ran.
    WriteForceHeaders();
    return CIACom::OnSetActive();
}

} // namespace zeko
