// The hand entry of pile-head forces and the single calculation it feeds: the rows become case
// 50 of the section engine, whose largest in-ground moments are then computed per row, and
// every row is selected for the stress check.
#include "calc/section/danmen/pile_head_force_dlg.hpp"

#include "calc/section/danmen/danmen.hpp"
#include "calc/stability/antei.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <iterator>

namespace zeko {

namespace {

// Column 0 holds the row number and column 1 is hidden by a zero width; columns 2 to 5 are chosen
// from lists, 6 to 10 hold the five forces and 11 the spring treatment.
constexpr long kCols = 12;
// Rows 0 and 1 are fixed headers, and row 1 has zero height, so pile row i always sits in grid row
// i + 2.
constexpr long kGridRows = 32;
// A typed force outside ±99999 is refused, and the cell then shows the value stored before the
// edit.
constexpr double kForceLimit = 99999.0;

// Entry k stands for m_nKind k + 1; a load name typed freely matches none of them and is stored as
// kind 9.
constexpr const char* kKindNames[8] = {"常時",   "LV1地震時",    "温度時",  "風　時",
                                       "衝突時", "LV1地震+温度", "温度+風", "死荷重時"};
// m_nLoadState 1 to 7 indexes this table directly; entry 0 is never offered in the column 5 list,
// which starts at kStateNames + 1.
constexpr const char* kStateNames[8] = {"その他",  "常時",   "温度時",    "風時",
                                        "温度+風", "衝突時", "LV1地震時", "LV1+温度"};

// The list is framed by bars on both sides, e.g. {"常時", "地震時"} gives "|常時|地震時|".
std::string BarList(const char* const* names, int n) {
    std::string list = "|";
    for (int i = 0; i < n; ++i)
        list += std::string(names[i]) + "|";
    return list;
}

// Direction 1 or 2 reads as 断面/延長 for a record with m_nStructure 1 and as 橋軸/直角 otherwise; any
// other value, including the 0 of a cleared row, shows nothing.
const char* DirectionWord(const CDesignRecord* r, int direction) {
    const bool wall = r != nullptr && r->m_nStructure == 1;
    if (direction == 1)
        return wall ? "断面" : "橋軸";
    if (direction == 2)
        return wall ? "延長" : "直角";
    return "";
}

const DialogTemplate& PileHeadForceTemplate() {
    using namespace dlg;
    using D = CPileHeadForceDlg;
    static const DialogTemplate t{
        D::kTemplateId,
        "杭頭における作用力",
        {0, 0, 448, 165},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(-1, "バネの扱い", {300, 2, 110, 22},
                     {Radio(D::kSpringNormal, "常　時", {306, 11, 40, 10}).Group().Hidden().Disabled(),
                      Radio(D::kSpringSeismic, "地震時", {350, 11, 40, 10}).Hidden().Disabled()})
                .Hidden()
                .Disabled(),
            // The labels stand over the fixed-head (6-8) and hinged-head (9-10) force columns.
            Static(-1, "杭頭剛結", {166, 14, 130, 10}).Center(),
            Static(-1, "杭頭ヒンジ", {298, 14, 88, 10}).Center(),
            Grid(D::kGrid, {5, 25, 438, 112}),
            Static(-1, "杭列数：", {8, 146, 34, 10}),
            Static(D::kRowCount, "", {44, 146, 20, 10}),
            Button(D::kAddRow, "杭列数追加", {80, 143, 56, 14}),
            Button(D::kDeleteRow, "杭列数削除", {142, 143, 56, 14}),
            Button(IDOK, "OK", {329, 143, 52, 14}).Default(),
            Button(IDCANCEL, "ｷｬﾝｾﾙ", {387, 143, 52, 14}),
        },
    };
    return t;
}

} // namespace

// Loads the rows of the manual case from the section engine, clamped to 0..kMaxRows; every slot
// past the count is cleared. Engine slots d[3] and d[6] hold computed moments and are not copied
// into the row.
CPileHeadForceDlg::CPileHeadForceDlg(CDanmen* opener) : CDialog(kTemplateId, opener), m_pOpener(opener) {
    SetTemplate(&PileHeadForceTemplate());
    const CDanmenCalc* e = opener != nullptr ? opener->m_pCalc.get() : nullptr;
    m_nRows = e != nullptr ? std::clamp<int>(e->m_nManualPiles, 0, kMaxRows) : 0;
    for (int i = 0; i < kMaxRows; ++i) {
        PileHeadForceRow& row = m_aRows[i];
        if (i < m_nRows) {
            const PileHeadForces& c = e->m_aHeadForces[kManualCase][i];
            row.m_Info = e->m_aCasePileInfo[kManualCase][i];
            row.m_dAxialFixed = c.d[0];
            row.m_dShearFixed = c.d[1];
            row.m_dMomentFixed = c.d[2];
            row.m_dAxialHinged = c.d[4];
            row.m_dShearHinged = c.d[5];
        } else {
            ClearRow(row);
        }
    }
    // RunSingleCalc sets m_pRecord again after construction, so the caption words and units follow
    // the opener's record either way.
    if (opener != nullptr)
        m_pRecord = opener->m_pRecord;
}

// After zeroing, each force is kNotEntered and shows blank. Direction, state and spring are 0,
// which OnOK refuses until they are chosen.
void CPileHeadForceDlg::ClearRow(PileHeadForceRow& row) {
    std::memset(&row, 0, sizeof row);
    for (int k = 0; k < 5; ++k)
        SetForce(row, k, kNotEntered);
}

// The five forces lie unaligned in the packed row: reached by copying, never through a pointer.
double CPileHeadForceDlg::GetForce(const PileHeadForceRow& row, int k) {
    double v = 0.0;
    std::memcpy(&v,
                reinterpret_cast<const unsigned char*>(&row) + offsetof(PileHeadForceRow, m_dAxialFixed) +
                    sizeof(double) * static_cast<std::size_t>(k),
                sizeof v);
    return v;
}

void CPileHeadForceDlg::SetForce(PileHeadForceRow& row, int k, double v) {
    std::memcpy(reinterpret_cast<unsigned char*>(&row) + offsetof(PileHeadForceRow, m_dAxialFixed) +
                    sizeof(double) * static_cast<std::size_t>(k),
                &v, sizeof v);
}

const MessageMap* CPileHeadForceDlg::GetMessageMap() const {
    using D = CPileHeadForceDlg;
    static const MessageMap map = MessageMapBuilder<D>(CDialog::ClassMessageMap())
                                      .Command(kAddRow, &D::OnAddRow)
                                      .Command(kDeleteRow, &D::OnDeleteRow)
                                      .CommandRange(kSpringNormal, kSpringSeismic, &D::OnSpringChoice)
                                      .GridBeforeEdit(kGrid, &D::OnGridBeforeEdit)
                                      .GridAfterEdit(kGrid, &D::OnGridAfterEdit)
                                      .GridRowColChange(kGrid, &D::OnGridRowColChange)
                                      .GridKeyDown(kGrid, &D::OnGridKeyDown)
                                      .GridBeforeRowColChange(kGrid, &D::OnGridBeforeRowColChange)
                                      .GridKeyPressEdit(kGrid, &D::OnGridKeyPressEdit)
                                      .GridMouseDown(kGrid, &D::OnGridMouseDown)
                                      .Build();
    return &map;
}

void CPileHeadForceDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, kSpringNormal, m_nSpring);
    DDX_Control(pDX, kGrid, m_grid);
}

void CPileHeadForceDlg::ShowRowCount(short n) {
    SetDlgItemText(kRowCount, FormatInt("%d", n));
}

// spaceBeforeLastForce is true only when OnDeleteRow redraws the rows; it puts a leading space
// before the column 10 value.
void CPileHeadForceDlg::ShowRow(int i, bool spaceBeforeLastForce) {
    CKuiGrid& g = m_grid;
    const PileHeadForceRow& row = m_aRows[i];
    const long r = i + 2;
    const CasePileInfo& info = row.m_Info;
    g.SetTextMatrix(r, 2, DirectionWord(m_pRecord, info.m_nDirection));
    std::string name = ToUtf8(FieldText(info.m_szName));
    // A stored name of "LV1地震+温" is shown as the full list entry.
    if (name == "LV1地震+温")
        name = "LV1地震+温度";
    g.SetTextMatrix(r, 3, name);
    g.SetTextMatrix(r, 4, info.m_nBuoyancy == 0 ? "無視" : (info.m_nBuoyancy == 1 ? "考慮" : ""));
    g.SetTextMatrix(r, 5,
                    info.m_nLoadState >= 1 && info.m_nLoadState <= 7 ? kStateNames[info.m_nLoadState] : "");
    for (int k = 0; k < 5; ++k) {
        const double v = GetForce(row, k);
        const char* fmt = k == 4 && spaceBeforeLastForce ? " %5.3f" : "%5.3f";
        // Forces at or below kNotEntered are shown as empty cells.
        g.SetTextMatrix(r, 6 + k, v > kNotEntered ? FormatDouble(fmt, v) : std::string());
    }
    g.SetTextMatrix(r, 11, info.m_nKhSet == 1 ? "常時" : (info.m_nKhSet == 2 ? "地震時" : ""));
}

// m_bFilling stays set while the grid is filled, so that OnGridBeforeRowColChange lets moves to
// rows past the count through.
bool CPileHeadForceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_bFilling = 1;
    CKuiGrid& g = m_grid;
    // With no record, the headings use SI units.
    const bool si = m_pRecord == nullptr || m_pRecord->m_nUnitSI != 0;
    g.SetGridSize(kGridRows, kCols);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    const char* heads[kCols] = {"No",
                                "",
                                "荷重\n方向",
                                "荷重状態\n",
                                "浮力\n",
                                "部材割\n増係数",
                                si ? "杭軸方向\n(kN)" : "杭軸方向\n(tf)",
                                si ? "杭軸直角\n方向(kN)" : "杭軸直角\n方向(tf)",
                                si ? "モーメント\n(kN･m)" : "モーメント\n(tf･m)",
                                si ? "杭軸方向\n(kN)" : "杭軸方向\n(tf)",
                                si ? "杭軸直角\n方向(kN･m)" : "杭軸直角\n方向(tf･m)",
                                "バネの\n扱い"};
    const int widths[kCols] = {420, 0, 600, 1400, 500, 1000, 1150, 1150, 1150, 1150, 1150, 750};
    for (long c = 0; c < kCols; ++c) {
        g.SetTextMatrix(0, c, heads[c]);
        g.SetColWidth(c, widths[c]);
        g.SetFixedAlignment(c, flexAlignCenterCenter);
    }
    g.NumberRows(2);
    for (int i = 0; i < m_nRows; ++i)
        ShowRow(i, false);
    // All data cells are painted white first; rows past the count are then greyed, e.g. with 3
    // rows, grid rows 5 to 31 are grey.
    g.SetCell(CellProperty::BackColor, 2, 2, kGridRows - 1, kCols - 1, static_cast<long>(CKuiGrid::kWhite));
    for (long r = m_nRows + 2; r < kGridRows; ++r) {
        g.SetRow(r);
        g.PaintRowGrey();
    }
    g.SetRowHeight(0, 460);
    g.SetRowHeight(1, 0);
    g.SetEditable(flexEDKbdMouse);
    g.SetOption(101, 1);
    g.SetOption(103, 0);
    // Row and column -1 leave no current cell, so the first click opens nothing in advance.
    g.SetRow(-1);
    g.SetCol(-1);
    m_bFilling = 0;
    ShowRowCount(static_cast<short>(m_nRows));
    return true;
}

// The spring radios are hidden and disabled in the template, so m_nSpring changes only through
// DDX.
void CPileHeadForceDlg::OnSpringChoice() {
    UpdateData(true);
}

void CPileHeadForceDlg::OnGridBeforeEdit(long row, long col, bool* cancel) {
    CKuiGrid& g = m_grid;
    // Editing is allowed up to the row just past the count, capped at kMaxRows. With 3 rows, grid
    // rows 2 to 5 take edits, and columns 0 and 1 never do.
    if (row < 2 || row - 2 >= std::min(m_nRows + 1, kMaxRows) || col < 2) {
        *cancel = true;
        return;
    }
    const bool wall = m_pRecord != nullptr && m_pRecord->m_nStructure == 1;
    switch (col) {
    case 2:
        g.SetComboList(wall ? "断面|延長" : "橋軸|直角");
        break;
    case 3:
        g.SetComboList(BarList(kKindNames, 8));
        break;
    case 4:
        g.SetComboList("無視|考慮");
        break;
    case 5:
        g.SetComboList(BarList(kStateNames + 1, 7));
        break;
    case 11: {
        const char* springs[2] = {"常時", "地震時"};
        g.SetComboList(BarList(springs, 2));
        break;
    }
    // The force columns get no list, so they edit as plain text.
    default:
        g.SetComboList("");
        break;
    }
}

void CPileHeadForceDlg::OnGridAfterEdit(long row, long col) {
    CKuiGrid& g = m_grid;
    const int i = static_cast<int>(row - 2);
    if (i < 0 || i >= kMaxRows)
        return;
    PileHeadForceRow& r = m_aRows[i];
    CasePileInfo& info = r.m_Info;
    // List indices are 0-based. Direction, state and spring store index + 1, and buoyancy stores
    // the index itself (0 無視, 1 考慮).
    const long chosen = g.GetComboIndex();
    const std::string text = g.GetEditText();
    switch (col) {
    case 2:
        if (chosen >= 0 && chosen < 2)
            info.m_nDirection = static_cast<int16_t>(chosen + 1);
        break;
    case 3: {
        // An edit to the row just past the count is kept in m_aRows, and it appears once 杭列数追加
        // counts that row.
        int kind = 9;
        for (int k = 0; k < 8; ++k)
            if (text == kKindNames[k])
                kind = k + 1;
        info.m_nKind = static_cast<int16_t>(kind);
        CopyToField(info.m_szName, ToCp932(text));
        break;
    }
    case 4:
        if (chosen >= 0 && chosen < 2)
            info.m_nBuoyancy = static_cast<int16_t>(chosen);
        break;
    case 5:
        if (chosen >= 0 && chosen < 7)
            info.m_nLoadState = static_cast<int16_t>(chosen + 1);
        break;
    case 11:
        if (chosen >= 0 && chosen < 2)
            info.m_nKhSet = static_cast<int16_t>(chosen + 1);
        break;
    default:
        if (col >= 6 && col <= 10) {
            const int k = static_cast<int>(col - 6);
            double v = 0.0;
            // An empty cell clears the force. Text that does not parse or is out of range leaves
            // the old value, and the cell is rewritten from the stored value below.
            if (text.empty())
                SetForce(r, k, kNotEntered);
            else if (ParseDouble(text, &v) && v >= -kForceLimit && v <= kForceLimit)
                SetForce(r, k, v);
            const double force = GetForce(r, k);
            g.SetTextMatrix(row, col, force > kNotEntered ? FormatDouble("%5.3f", force) : std::string());
        }
        break;
    }
}

void CPileHeadForceDlg::OnGridKeyPressEdit(long, long col, short* key) {
    // Column 3 takes free text as a load name; other cells let through only digits, sign, point,
    // exponent, Backspace and Enter, and any other key is zeroed.
    if (col == 3)
        return;
    const short k = *key;
    const bool pass = (k >= '0' && k <= '9') || k == VK_BACK || k == VK_RETURN || k == '.' || k == 'e' ||
                      k == 'E' || k == '-';
    if (!pass)
        *key = 0;
}

void CPileHeadForceDlg::OnGridKeyDown(short* key, short shift) {
    CKuiGrid& g = m_grid;
    // GetRow() - 1 > m_nRows means the cursor is below the row just past the count, so editing is
    // switched off and the key is dropped.
    if (g.GetRow() - 1 > m_nRows) {
        g.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    g.SetEditable(flexEDKbdMouse);
    // Enter moves right and clears m_bEditLatch, so the cell it lands on is not opened for
    // editing. OnGridRowColChange then sets the latch again.
    if (*key == VK_RETURN) {
        *key = VK_RIGHT;
        m_bEditLatch = 0;
    }
    // A key refused by FilterNavigationKey for the current count is dropped.
    if (!g.FilterNavigationKey(*key, shift, m_nRows))
        *key = 0;
}

void CPileHeadForceDlg::OnGridRowColChange() {
    CKuiGrid& g = m_grid;
    g.SetComboList("");
    g.SetEditable(g.GetRow() <= m_nRows + 1 && m_bEditLatch ? flexEDKbdMouse : flexEDNone);
    m_bEditLatch = 1;
}

void CPileHeadForceDlg::OnGridBeforeRowColChange(long, long, long newRow, long, bool* cancel) {
    // Moves past the row just past the count are refused, except during filling. For example,
    // OnDeleteRow selects grid row m_nRows + 2 to grey it.
    if (!m_bFilling && newRow > m_nRows + 1)
        *cancel = true;
}

void CPileHeadForceDlg::OnGridMouseDown(short, short, float x, float) {
    m_grid.SetOption(103, 0);
    // Option 61 is 1 only after a click inside the row-number column, and OnDeleteRow requires
    // that, so a row is deleted only when it was picked by its number.
    m_grid.SetOption(61, x < static_cast<float>(m_grid.GetColWidth(0)) ? 1 : 0);
}

void CPileHeadForceDlg::OnAddRow() {
    // At kMaxRows the add beeps and changes nothing.
    if (m_nRows >= kMaxRows) {
        MessageBeep(MB_OK);
        return;
    }
    m_bFilling = 1;
    ++m_nRows;
    ShowRowCount(static_cast<short>(m_nRows));
    // After the increment, grid row m_nRows + 1 is the new last row, i = m_nRows - 1. Its contents
    // come from whatever the slot already held.
    m_grid.SetRow(m_nRows + 1);
    m_grid.PaintRowWhite();
    m_bFilling = 0;
}

void CPileHeadForceDlg::OnDeleteRow() {
    CKuiGrid& g = m_grid;
    const long current = g.GetRow();
    // The current grid row must be a counted row picked by its number cell; otherwise the delete
    // beeps.
    if (current <= 1 || current - 2 >= m_nRows || m_nRows < 1 || g.GetOption(61) != 1) {
        MessageBeep(MB_OK);
        return;
    }
    m_bFilling = 1;
    const int at = static_cast<int>(current - 2);
    --m_nRows;
    // Later slots shift up one place. For example, deleting grid row 3 of 3 rows moves rows 2 and
    // 3 to slots 1 and 2.
    for (int i = at; i < kMaxRows - 1; ++i)
        m_aRows[i] = m_aRows[i + 1];
    // The slot freed at the end is empty, so that a row added later starts blank.
    ClearRow(m_aRows[kMaxRows - 1]);
    for (int i = 0; i < m_nRows; ++i)
        ShowRow(i, true);
    ShowRowCount(static_cast<short>(m_nRows));
    // After the decrement, grid row m_nRows + 2 is the old last row, which is greyed and emptied.
    const long freed = m_nRows + 2;
    g.SetRow(freed);
    g.PaintRowGrey();
    for (long c = 2; c < kCols; ++c)
        g.SetTextMatrix(freed, c, "");
    g.SetRow(-1);
    g.SetCol(-1);
    m_bFilling = 0;
}

void CPileHeadForceDlg::OnOK() {
    UpdateData(true);
    // Each counted row needs all five forces and a chosen direction, state and spring. One
    // incomplete row beeps and keeps the dialog open with no message.
    for (int i = 0; i < m_nRows; ++i) {
        PileHeadForceRow& row = m_aRows[i];
        bool complete = true;
        for (int k = 0; k < 5; ++k)
            complete = complete && GetForce(row, k) > kNotEntered;
        // A direction, state or spring treatment never chosen would send the engine to index -1.
        const CasePileInfo& info = row.m_Info;
        complete = complete && (info.m_nDirection == 1 || info.m_nDirection == 2) && info.m_nLoadState >= 1 &&
                   info.m_nLoadState <= 7 && (info.m_nKhSet == 1 || info.m_nKhSet == 2);
        if (!complete) {
            MessageBeep(MB_OK);
            return;
        }
    }
    // Only the first m_nRows rows go back to the engine's manual case; slots 3 and 6 of each row
    // are left to RunSingleCalc.
    if (m_pOpener != nullptr) {
        CDanmenCalc& e = *m_pOpener->m_pCalc;
        for (int i = 0; i < m_nRows; ++i) {
            const PileHeadForceRow& row = m_aRows[i];
            e.m_aCasePileInfo[kManualCase][i] = row.m_Info;
            double* c = e.m_aHeadForces[kManualCase][i].d;
            c[0] = row.m_dAxialFixed;
            c[1] = row.m_dShearFixed;
            c[2] = row.m_dMomentFixed;
            c[4] = row.m_dAxialHinged;
            c[5] = row.m_dShearHinged;
        }
        e.m_nManualPiles = static_cast<int16_t>(m_nRows);
    }
    EndDialog(IDOK);
}

// ---- The single calculation of the section dialog

int CDanmen::RunSingleCalc() {
    // The dialog is destroyed before the calculation, so its row count is read first.
    auto dialog = std::make_unique<CPileHeadForceDlg>(this);
    dialog->m_pRecord = m_pRecord;
    const auto result = dialog->DoModal();
    const int rows = dialog->m_nRows;
    dialog.reset();
    CDanmenCalc& e = *m_pCalc;
    // A cancelled entry, or no rows at all, ends here with 0 and changes nothing in the engine.
    if ((rows == 0 && e.m_nManualPiles == 0) || result != IDOK)
        return 0;
    CDesignRecord* r = m_pRecord;
    e.m_nCase = kManualCase;
    // n is clamped to kDanmenPiles, the engine's own row limit.
    const int n = std::clamp<int>(e.m_nManualPiles, 0, kDanmenPiles);
    bool fixed = false, hinged = false;
    for (int i = 0; i < n; ++i) {
        const double* c = e.m_aHeadForces[kManualCase][i].d;
        fixed = fixed || c[0] != 0.0 || c[1] != 0.0 || c[2] != 0.0;
        hinged = hinged || c[4] != 0.0 || c[5] != 0.0;
    }
    // The head mode is 1 when only fixed-head forces are non-zero, 2 when only hinged ones are, 3
    // when both are, and 0 when all are zero.
    e.m_nHeadMode = (fixed ? 1 : 0) + (hinged ? 2 : 0);
    for (int i = 0; i < n; ++i) {
        double* c = e.m_aHeadForces[kManualCase][i].d;
        const CasePileInfo& info = e.m_aCasePileInfo[kManualCase][i];
        const int d = info.m_nDirection;
        const int k = info.m_nKhSet;
        // For H-steel piles, the strong-axis flag decides which inertia direction 1 uses: with the
        // flag set, direction 1 takes the weak-axis inertia and direction 2 the full one.
        double I = r->m_dInertia;
        if (r->m_nPileKind == kPileHSteel) {
            if (r->m_nHStrongAxis != 0)
                I = d == 1 ? +r->m_dInertiaWeak : +r->m_dInertia;
            else
                I = d == 1 ? +r->m_dInertia : +r->m_dInertiaWeak;
        }
        const double EI = r->m_dYoungModulus * I;
        const double headDisp[2] = {0.0, 0.0};
        e.m_bBodyLoad = 0;
        // The layer restore sets a stiffness of its own: the row's stiffness is put back.
        const int layers = e.SetupLayerArraysSingle(1, kManualCase, d - 1, k - 1);
        e.m_dEI = EI;
        int status = layers;
        // For a hinged-only head, the fixed-head moment c[3] is zero. Otherwise it comes from the
        // fixed-head shear and moment, with its depth in A.
        if (status == 0) {
            if (e.m_nHeadMode == 2) {
                c[3] = 0.0;
                e.m_dMmaxDepthA = 0.0;
            } else {
                status = e.MaxPileBodyMoment(k - 1, EI, c[1], c[2], headDisp, &c[3], &e.m_dMmaxDepthA);
            }
        }
        if (status == 0) {
            // The second moment is computed with no head moment. It uses the fixed-head shear in
            // mode 1 and the hinged shear c[5] otherwise, and its result goes to c[6] with its
            // depth in B.
            const double H = e.m_nHeadMode == 1 ? c[1] : c[5];
            status = e.MaxPileBodyMoment(k - 1, EI, H, 0.0, headDisp, &c[6], &e.m_dMmaxDepthB);
        }
        if (status != 0) {
            // The engine's own error text is preferred. The first failing row stops the loop, and
            // the moments of earlier rows stay written.
            const std::string reason =
                e.m_szCalcError[0] != '\0' ? std::string(e.m_szCalcError) : kBodyForcesFailed;
            AfxMessageBox(reason, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
    }
    // Every calculated row is selected for the stress check, numbered 1 to n in entry order.
    for (int i = 0; i < n; ++i) {
        m_aSelState[kManualCase][i] = static_cast<short>(i + 1);
        m_aSelOrder[kManualCase][i] = static_cast<short>(i + 1);
    }
    return 1;
}

void CDanmen::OnSingleCalc() {
    // The current case number is reset before the entry, so it stays 0 even when the entry is
    // cancelled.
    m_dCurCaseNo = 0;
    if (RunSingleCalc() == 0)
        return;
    // Both head conditions, now that forces of both were given; set only when the calculation
    // ran, so that a cancelled entry leaves the design as it was.
    if (m_pRecord->m_nHeadFix != 3) {
        m_pRecord->m_nHeadFix = 3;
        MarkActiveDocumentModified();
    }
    CDanmenCalc& e = *m_pCalc;
    // Only for PHC piles with cutoff 2 are the forces tabulated along the pile. The head values
    // are the magnitudes at its first point, and on failure the engine's error text goes to the
    // status bar.
    if (m_pRecord->m_nPileKind == kPilePhc && m_pRecord->m_nCutoff == 2) {
        e.m_nCase = kManualCase;
        if (e.TabulateForcesAlongPile(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB)) {
            e.m_dHeadMomentAbs = std::fabs(e.m_aMomentA[0]);
            e.m_dHeadShearAbs = std::fabs(e.m_aShearA[0]);
        } else {
            SetStatusText(e.m_szCalcError);
        }
    }
    LoadCasePiles(1);
}

} // namespace zeko
