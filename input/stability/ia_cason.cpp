// The page 仮想ケーソン: template, widths and area from the arrangement, defaults from the
// bearing-capacity input, the six edits, the strata grid with add and delete, the result grid
// and the calculation. Counts from the file (strata, rows, deleted piles) are bounded before any
// loop uses them.
#include "input/stability/ia_cason.hpp"

#include "engine/kui_calc.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

namespace zeko {

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr long kFirstRow = 2; // row of stratum 1
// The widths are taken up to 999.999 m when typed and used so by the calculation: they are shown
// over the same range, so a width in use never shows as an empty edit.
constexpr double kMinWidth = 0.001, kMaxWidth = 999.999;
// The area is shown over this range by UpdateArea and ShowEdits, and a typed area is read over the
// same range, so an area outside it is reset to not entered when shown.
constexpr double kMinArea = 0.001, kMaxArea = 9999.999;
// The water level and the bottom are both shown and read over -99.999 to 99.999, so either may be
// negative.
constexpr double kMaxDepth = 99.999;
constexpr double kMaxSoilWeight = 9999.999;
// Each push result outside 0 to 999999 is cleared to not entered by ShowResults instead of being
// shown.
constexpr double kMaxResult = 999999.0;

const DialogTemplate& CasonTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        CIACason::kTemplateId,
        "仮想ケーソン",
        {0, 0, 436, 318},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(-1, "仮想ケーソンの寸法", {7, 4, 200, 60},
                     {Static(CIACason::kLabelX, "橋軸方向幅 (m)：", {14, 18, 92, 10}),
                      Edit(CIACason::kWidthX, {110, 16, 60, 12}),
                      Static(CIACason::kLabelY, "直角方向幅 (m)：", {14, 32, 92, 10}),
                      Edit(CIACason::kWidthY, {110, 30, 60, 12}),
                      Static(1317, "有効面積 AG (m2)：", {14, 46, 92, 10}),
                      Edit(CIACason::kArea, {110, 44, 60, 12})}),
            GroupBox(-1, "極限支持力度", {214, 4, 215, 60},
                     {Static(1318, "地下水位　          G.L.-(m)：", {220, 18, 124, 10}),
                      Edit(CIACason::kWaterLevel, {348, 16, 60, 12}),
                      Static(1320, "底版下面          　G.L.-(m)：", {220, 32, 124, 10}),
                      Edit(CIACason::kBottom, {348, 30, 60, 12}),
                      Static(1322, "有効土砂重量　γ2・Df (kN/m2)：", {220, 46, 124, 10}),
                      Edit(CIACason::kSoilWeight, {348, 44, 60, 12})}),
            Grid(CIACason::kStrataGrid, {7, 70, 300, 130}),
            Button(CIACason::kAddStratum, "地層追加", {314, 70, 56, 14}),
            Button(CIACason::kDeleteStratum, "地層削除", {314, 88, 56, 14}),
            Static(1319,
                   "※最下端層は層厚を無限長とみなします。\n※液状化考慮時は周面摩擦力に対して低減係数を考慮し"
                   "ます。\n"
                   "※突出部においては周面摩擦力を考慮しません。\n※全体の押込支持力を杭本数で除して、1本当たり"
                   "で評価します。",
                   {7, 204, 300, 40})
                .Multiline(),
            Button(CIACason::kCalculate, "計算実行", {314, 250, 56, 14}),
            Grid(CIACason::kResultGrid, {7, 250, 190, 56}),
            Static(-1, "(kN)", {200, 296, 30, 10}),
        },
    };
    return t;
}

// Layout of one strata column. FillStrata shows a stored value over showMin..showMax with
// fillFormat. OnAfterEditGrid reads a typed value over editMin..editMax with editFormat. The two
// ranges differ: a thickness shows from 0.0001 up to 999.999, but a typed thickness is read only
// from 0.001 to 99.999.
struct StrataColumn {
    int width;
    const char* head;
    const char* fillFormat;
    double showMin, showMax;
    const char* editFormat;
    double editMin, editMax;
};

// Columns 0 and 1 carry no value: StratumField returns nullptr for them, and column 1 has width 0,
// so it never shows.
constexpr StrataColumn kStrata[CIACason::kStrataCols] = {
    {450, "No\n", "", 0, 0, "", 0, 0},
    {0, "", "", 0, 0, "", 0, 0},
    {900, "層厚\n(m)", "%3.3f", 0.0001, 999.999, "%6.3f", 0.001, 99.999},
    {900, "粘着力\n(kN/㎡)", "%7.2f", 0.0, 9999.99, "%8.2f", 0.0, 9999.99},
    {1100, "内部摩擦角\n(度)", "%5.2f", 0.0, 99.99, "%5.2f", 0.0, 99.99},
    {900, "湿潤重量\n(kN/m3)", "%5.2f", 0.0, 99.99, "%5.2f", 0.01, 99.99},
    {900, "水中重量\n(kN/m3)", "%5.2f", 0.0, 99.99, "%5.2f", 0.01, 99.99},
    {1300, "低減係数\nDE", "%3.3f", 0.0, 999.0, "%3.3f", 0.0, 999.0},
};

// Maps a grid column from 2 to 7 to the field of stratum i. Both callers pass only those columns:
// FillStrata loops over 2..7, and OnAfterEditGrid returns first for any other column.
DoubleField StratumField(CDesignRecord& r, int i, long col) {
    CaissonStratum& s = r.m_aCaissonStrata[i];
    switch (col) {
    case 2:
        return ZEKO_FIELD(s.dThickness);
    case 3:
        return ZEKO_FIELD(s.dCohesion);
    case 4:
        return ZEKO_FIELD(s.dPhi);
    case 5:
        return ZEKO_FIELD(s.dGammaWet);
    case 6:
        return ZEKO_FIELD(s.dGammaSub);
    case 7:
        return ZEKO_FIELD(s.dDE);
    default:
        return nullptr;
    }
}

void ClearStratum(CaissonStratum& s) {
    s.dThickness = s.dCohesion = s.dPhi = s.dGammaWet = s.dGammaSub = kNotEntered;
    // A new or cleared stratum gets the reduction factor 1.0, matching the "1.000" that
    // OnAddStratum writes into the cell.
    s.dDE = 1.0;
}

// Shows a stored value; one that cannot be shown becomes not entered, so the edit never hides a
// value the page would still use.
void ShowOrReset(CWnd* edit, DoubleField value, double min, double max, const char* fmt) {
    const double v = value.Get();
    // A value the edit cannot show is reset in the record before it is shown, so the record and
    // the edit agree.
    if (!InRange(v, min, max))
        value.Set(kNotEntered);
    ShowEditValue(edit, value, min, max, fmt);
}

} // namespace

CIACason::CIACason() : CIACom(kTemplateId, -1) {
    SetTemplate(&CasonTemplate());
}

const MessageMap* CIACason::GetMessageMap() const {
    // The range kWidthX..kSoilWeight (1297..1302) covers all six edits, so each of them gets the
    // numeric filter and the read on leaving.
    static const MessageMap map =
        MessageMapBuilder<CIACason>(CIACom::ClassMessageMap())
            .Command(kAddStratum, &CIACason::OnAddStratum)
            .Command(kDeleteStratum, &CIACason::OnDeleteStratum)
            .Command(kCalculate, &CIACason::OnCalculate)
            .ControlRange(EN_UPDATE, kWidthX, kSoilWeight, &CIACason::OnUpdateEdit)
            .ControlRange(EN_KILLFOCUS, kWidthX, kSoilWeight, &CIACason::OnKillFocusEdit)
            .GridMouseDown(kStrataGrid, &CIACason::OnMouseDownGrid)
            .GridRowColChange(kStrataGrid, &CIACason::OnRowColChangeGrid)
            .GridBeforeRowColChange(kStrataGrid, &CIACason::OnBeforeRowColChangeGrid)
            .GridBeforeEdit(kStrataGrid, &CIACason::OnBeforeEditGrid)
            .GridAfterEdit(kStrataGrid, &CIACason::OnAfterEditGrid)
            .GridKeyPressEdit(kStrataGrid, &CIACason::OnKeyPressEditGrid)
            .GridKeyDown(kStrataGrid, &CIACason::OnKeyDownGrid)
            .GridKeyUp(kStrataGrid, &CIACason::OnKeyUpGrid)
            .Build();
    return &map;
}

void CIACason::DoDataExchange(CDataExchange* pDX) {
    CIACom::DoDataExchange(pDX);
    // UpdateData(false) in OnInitDialog runs this exchange, which binds m_grid and m_result to
    // their controls. That is why the grids are set up only after that call.
    DDX_Control(pDX, kStrataGrid, m_grid);
    DDX_Control(pDX, kResultGrid, m_result);
}

int CIACason::StrataCount() const {
    // The stored count is clamped to 0..30, so every loop over the strata array stays inside its
    // 30 slots.
    return std::clamp(static_cast<int>(m_pRec->m_nCaissonStrata), 0, kMaxStrata);
}

// ---- Completeness

bool CIACason::AreStrataComplete(const CDesignRecord* rec) {
    const int n = rec->m_nCaissonStrata;
    // Unlike StrataCount, an out-of-range count is refused here rather than clamped, so a damaged
    // count never passes the completeness check.
    if (n < 0 || n > kMaxStrata)
        return false;
    for (int i = 0; i < n; ++i) {
        const CaissonStratum& s = rec->m_aCaissonStrata[i];
        // The condition is negated as a whole, so a NaN in any field also fails the check, because
        // every comparison with NaN is false.
        if (!(s.dThickness > 0.0 && s.dCohesion >= 0.0 && s.dPhi >= 0.0 && s.dGammaWet > 0.0 &&
              s.dGammaSub > 0.0 && s.dDE >= 0.0))
            return false;
    }
    return true;
}

bool CIACason::IsComplete(const CDesignRecord* rec) {
    if (rec == nullptr)
        return false;
    const int n = rec->m_nCaissonStrata;
    // The two depths only have to be entered; any value passes, including a negative one.
    return rec->m_dCaissonWidthX >= 0.001 && rec->m_dCaissonWidthY >= 0.001 &&
           IsEntered(rec->m_dCaissonWaterLevel) && IsEntered(rec->m_dCaissonBottom) &&
           rec->m_dCaissonSoilWeight >= 0.0 && n > 0 && n <= kMaxStrata && AreStrataComplete(rec);
}

void CIACason::CheckInput(CDesignRecord* rec) {
    SetAnteiStatusBits(rec, kAnteiCaisson, IsComplete(rec));
}

// ---- Widths and area

void CIACason::ArrangementWidths(const CDesignRecord* rec, double* b1, double* b2) {
    // The sentinels make both spans -20000 when the engine lists no pile.
    double minX = 10000.0, minY = 10000.0, maxX = -10000.0, maxY = -10000.0;
    // Where the piles of a staggered pattern stand is the engine's decision; it also refuses row
    // and deleted counts outside their tables, leaving no pile.
    auto engine = std::make_unique<CKuiCalc>(const_cast<CDesignRecord*>(rec));
    short rows[900];
    short cols[900];
    short count = 0;
    // A nonzero status discards whatever the engine listed, so the spans stay at their sentinels.
    if (engine->ListPilePositions(0, 1, rows, cols, &count) != 0)
        count = 0;
    for (int n = 0; n < count; ++n) {
        // Each listed pile contributes its axis-row distance as x and its perpendicular-row
        // distance as y.
        const double x = rec->m_aRowsAxis[rows[n]].dDistance;
        const double y = rec->m_aRowsPerp[cols[n]].dDistance;
        minX = MinDouble(minX, x);
        maxX = MaxDouble(maxX, x);
        minY = MinDouble(minY, y);
        maxY = MaxDouble(maxY, y);
    }
    // Example: piles at x = 0, 1.5 and 3.0 with a diameter of 1.0 give b1 = 3.0 - 0 + 1.0 = 4.0.
    // For H-steel piles b1 is 3.0.
    double add = rec->m_dDiameter;
    if (rec->m_nPileKind == kPileHSteel)
        add = 0.0;
    else if (rec->m_nPileKind == kPileSoilCement)
        add = rec->m_dColumnDiameter;
    *b1 = maxX - minX + add;
    *b2 = maxY - minY + add;
}

void CIACason::UpdateArea() {
    CDesignRecord& r = *m_pRec;
    const double b1 = r.m_dCaissonWidthX;
    const double b2 = r.m_dCaissonWidthY;
    // When either width is below 0.001, the stored area is left as it is and is only shown.
    if (b1 >= kMinWidth && b2 >= kMinWidth) {
        const int rows = std::clamp(static_cast<int>(r.m_nRowsAxis), 0, 30);
        int piles = 0;
        // The pile count is the sum of nPiles over at most 30 axis rows.
        for (int i = 0; i < rows; ++i)
            piles += r.m_aRowsAxis[i].nPiles;
        const double d = EffectiveDiameter(r.m_nPileKind, r.m_dDiameter, r.m_dColumnDiameter);
        // Example: b1 = 3, b2 = 2 and 4 piles of effective diameter 0.5 give AG = 6 - 4·π·0.25/4 ≈
        // 5.215. H-steel piles keep 6.
        if (r.m_nPileKind == kPileHSteel)
            r.m_dCaissonArea = b1 * b2;
        else
            r.m_dCaissonArea = b1 * b2 - piles * kPi * d * d / 4.0;
    }
    ShowOrReset(GetDlgItem(kArea), ZEKO_FIELD(r.m_dCaissonArea), kMinArea, kMaxArea, "%8.3f");
}

// ---- Filling

void CIACason::ShowEdits() {
    CDesignRecord& r = *m_pRec;
    ShowOrReset(GetDlgItem(kWidthX), ZEKO_FIELD(r.m_dCaissonWidthX), kMinWidth, kMaxWidth, "%6.3f");
    ShowOrReset(GetDlgItem(kWidthY), ZEKO_FIELD(r.m_dCaissonWidthY), kMinWidth, kMaxWidth, "%6.3f");
    ShowOrReset(GetDlgItem(kArea), ZEKO_FIELD(r.m_dCaissonArea), kMinArea, kMaxArea, "%8.3f");
    ShowOrReset(GetDlgItem(kWaterLevel), ZEKO_FIELD(r.m_dCaissonWaterLevel), -kMaxDepth, kMaxDepth, "%6.3f");
    ShowOrReset(GetDlgItem(kBottom), ZEKO_FIELD(r.m_dCaissonBottom), -kMaxDepth, kMaxDepth, "%6.3f");
    ShowOrReset(GetDlgItem(kSoilWeight), ZEKO_FIELD(r.m_dCaissonSoilWeight), 0.0, kMaxSoilWeight, "%8.3f");
}

void CIACason::FillStrata() {
    CDesignRecord& r = *m_pRec;
    // Each stored stratum is written from row 2 onward. A value outside the column's show range is
    // cleared in the record, so the grid never hides a value the calculation would use.
    const int n = StrataCount();
    for (int i = 0; i < n; ++i) {
        const long row = i + kFirstRow;
        for (long col = 2; col < kStrataCols; ++col) {
            const StrataColumn& c = kStrata[col];
            DoubleField f = StratumField(r, i, col);
            // For the reduction factor, a value that cannot be shown is displayed as 1.000 instead
            // of blank.
            const char* other = col == 7 ? "1.000" : "";
            if (!m_grid.SetCellValueInRange(row, col, f.Get(), c.showMin, c.showMax, c.fillFormat, other)) {
                // The reduction factor shows 1.000 when it cannot be shown: hold what is shown.
                f.Set(col == 7 ? 1.0 : kNotEntered);
            }
        }
    }
    // The numbers 1 to 30 are written on every row, including those beyond the stratum count.
    for (long row = kFirstRow; row < kStrataRows; ++row)
        m_grid.SetCellInt(row, 0, static_cast<int>(row - kFirstRow + 1), "%2d", 0);
}

bool CIACason::OnInitDialog() {
    CIACom::OnInitDialog();
    SetModified(false);
    UpdateData(false);
    if (CWnd* note = GetDlgItem(1319))
        note->SetTextColor(kBlue);
    if (m_pRec == nullptr)
        return true;
    // While m_bInit is set, OnBeforeRowColChangeGrid lets any move through, so building the grid
    // is never cancelled.
    m_bInit = 1;

    CKuiGrid& g = m_grid;
    g.SetGridSize(kStrataRows, kStrataCols);
    g.SetFixedRows(2);
    g.SetRowHeight(0, 460);
    g.SetOption(0x65, 1);
    for (long col = 0; col < kStrataCols; ++col) {
        g.SetCell(CellProperty::Alignment, 0, col, 0, col, flexAlignCenterCenter);
        g.SetColWidth(col, kStrata[col].width);
        g.SetTextMatrix(0, col, kStrata[col].head);
    }
    FillStrata();
    const int n = StrataCount();
    // Rows past the last stratum are greyed; OnBeforeEditGrid refuses grey cells.
    if (n + kFirstRow < kStrataRows)
        g.SetCell(CellProperty::BackColor, n + kFirstRow, 2, kStrataRows - 1, kStrataCols - 1,
                  CKuiGrid::kGrey);
    g.SetColAlignment(0, flexAlignCenterCenter);
    // Row 1 gets height 0, so stratum rows start visually right under the header row.
    g.SetRowHeight(1, 0);
    g.SetOption(0x67, 0);

    CKuiGrid& res = m_result;
    res.SetGridSize(4, 4);
    res.SetFixedRows(2);
    res.SetMergeCells(flexMergeFixedOnly);
    for (long col = 0; col < 4; ++col)
        res.SetMergeCol(col, true);
    // The two fixed rows merge across equal neighbours, so "地震時" spans the two seismic columns and
    // "常時" spans its column.
    res.SetMergeRow(0, true);
    res.SetMergeRow(1, true);
    res.SetOption(0x65, 1);
    const char* head0[4] = {"　", "常時", "地震時", "地震時"};
    const char* head1[4] = {"　", "常時", "液状化無視", "液状化考慮"};
    const int widths[4] = {900, 1000, 1100, 1100};
    for (long col = 0; col < 4; ++col) {
        res.SetTextMatrix(0, col, head0[col]);
        res.SetTextMatrix(1, col, head1[col]);
        res.SetCell(CellProperty::Alignment, 0, col, 0, col, flexAlignCenterCenter);
        res.SetColWidth(col, widths[col]);
    }
    res.SetTextMatrix(2, 0, "橋軸方向");
    res.SetTextMatrix(3, 0, "直角方向");
    m_bInit = 0;
    return true;
}

bool CIACason::OnSetActive() {
    if (m_pRec == nullptr)
        return CIACom::OnSetActive();
    CDesignRecord& r = *m_pRec;
    m_bInit = 1;

    double b1 = 0.0, b2 = 0.0;
    ArrangementWidths(&r, &b1, &b2);
    // Both widths are taken from the arrangement on every activation, replacing any width typed
    // earlier. UpdateArea runs after each width, so the area that stays comes from the second
    // call, which uses both new widths.
    r.m_dCaissonWidthX = b1;
    UpdateArea();
    r.m_dCaissonWidthY = b2;
    UpdateArea();

    const int kind = r.m_nPileKind;
    // A water level that is not entered is copied from the bearing-capacity input only for
    // cast-in-place or soil-cement piles, or when m_nNegFriction is 2. A bottom that is not
    // entered is always copied.
    if (!IsEntered(r.m_dCaissonWaterLevel) &&
        (kind == kPileCastInPlace || kind == kPileSoilCement || r.m_nNegFriction == 2))
        r.m_dCaissonWaterLevel = r.m_dBearingWaterLevel;
    if (!IsEntered(r.m_dCaissonBottom))
        r.m_dCaissonBottom = r.m_dBearingBottomDepth;
    // Example: with no pile listed, a width of -20000 plus the diameter is below kMinWidth, so
    // ShowEdits resets it to not entered and leaves the edit empty.
    ShowEdits();

    FillStrata();
    const int n = StrataCount();
    // Stratum rows turn white; rows past the count keep the grey set by OnInitDialog or by
    // OnDeleteStratum.
    if (n > 0)
        m_grid.SetCell(CellProperty::BackColor, kFirstRow, 2, n + kFirstRow - 1, kStrataCols - 1,
                       CKuiGrid::kWhite);
    const bool noLiq = r.m_nNoLiquefaction != 0;
    // Without liquefaction, column 7 of every stratum is greyed, so its reduction factor cannot be
    // edited.
    if (noLiq && n > 0)
        m_grid.SetCell(CellProperty::BackColor, kFirstRow, 7, n + kFirstRow - 1, 7, CKuiGrid::kGrey);
    // Leaving no current cell means the first press or key chooses one. m_bInit is still set, so
    // this move is not cancelled.
    m_grid.SetRow(-1);
    m_grid.SetCol(-1);

    const bool wall = r.m_nStructure == 1;
    SetDlgItemText(kLabelX, wall ? "断面方向幅 (m)：" : "橋軸方向幅 (m)：");
    SetDlgItemText(kLabelY, wall ? "延長方向幅 (m)：" : "直角方向幅 (m)：");

    // The "液状化考慮" result column is greyed when liquefaction is not considered.
    m_result.SetCell(CellProperty::BackColor, 2, 3, 3, 3, noLiq ? CKuiGrid::kGrey : CKuiGrid::kWhite);
    ShowResults();
    m_bInit = 0;
    return CIACom::OnSetActive();
}

bool CIACason::OnKillActive() {
    // Reads the dialog data, then recomputes the completeness bit from the record as it now
    // stands.
    UpdateData(true);
    if (m_pRec != nullptr)
        CheckInput(m_pRec);
    return CIACom::OnKillActive();
}

void CIACason::ShowResults() {
    CDesignRecord& r = *m_pRec;
    // Row i + 2 holds the bridge-axis (i = 0) or perpendicular (i = 1) results; column j + 1 holds
    // the three load cases in header order.
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!m_result.SetCellValueInRange(i + 2, j + 1, r.m_aCaissonPush[i][j], 0.0, kMaxResult, "%8.2f",
                                              ""))
                r.m_aCaissonPush[i][j] = kNotEntered;
        }
    }
}

// ---- Edits

void CIACason::OnUpdateEdit(UINT id) {
    if (auto* edit = GetDlgItemAs<CEdit>(static_cast<int>(id)))
        FilterNumericEdit(edit);
}

void CIACason::OnKillFocusEdit(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (edit == nullptr || m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    switch (id) {
    case kWidthX:
    case kWidthY: {
        DoubleField f = id == kWidthX ? ZEKO_FIELD(r.m_dCaissonWidthX) : ZEKO_FIELD(r.m_dCaissonWidthY);
        // ReadEditValue takes the maximum before the minimum. A width that changes recomputes AG,
        // which replaces any area typed before.
        if (ReadEditValue(edit, f, kMaxWidth, kMinWidth, "%7.3f", "")) {
            UpdateArea();
            SetModified(true);
        }
        break;
    }
    case kArea:
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dCaissonArea), kMaxArea, kMinArea, "%8.3f", ""))
            SetModified(true);
        break;
    case kWaterLevel:
    case kBottom: {
        DoubleField f =
            id == kWaterLevel ? ZEKO_FIELD(r.m_dCaissonWaterLevel) : ZEKO_FIELD(r.m_dCaissonBottom);
        if (ReadEditValue(edit, f, kMaxDepth, -kMaxDepth, "%8.3f", ""))
            SetModified(true);
        break;
    }
    case kSoilWeight:
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dCaissonSoilWeight), kMaxSoilWeight, 0.0, "%8.3f", ""))
            SetModified(true);
        break;
    default:
        break;
    }
    SetEditRightAligned(edit);
}

// ---- Strata

void CIACason::OnAddStratum() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    const int stored = r.m_nCaissonStrata;
    // The new stratum goes to slot n - 1, shown on row n + 1. A negative stored count is treated
    // as 0, so it becomes 1. At 30 strata nothing is added.
    if (stored < kMaxStrata) {
        const int n = std::max(stored, 0) + 1;
        r.m_nCaissonStrata = static_cast<int16_t>(n);
        m_grid.SetRedraw(false);
        ClearStratum(r.m_aCaissonStrata[n - 1]);
        const long row = n + 1;
        m_grid.SetCellText(row, 2, row, 6, "");
        m_grid.SetTextMatrix(row, 7, "1.000");
        // The new row loses its grey, so OnBeforeEditGrid allows editing; only the reduction
        // factor is greyed again when liquefaction is not considered.
        m_grid.SetCell(CellProperty::BackColor, row, 2, row, kStrataCols - 1, 0);
        if (r.m_nNoLiquefaction != 0)
            m_grid.SetCell(CellProperty::BackColor, row, 7, row, 7, CKuiGrid::kGrey);
        m_grid.SetRedraw(true);
        m_grid.Refresh();
        // Column 1 is the hidden column, so the current cell moves without opening an edit in a
        // value column.
        m_grid.SetCol(1);
        m_grid.SetFocus();
    }
    m_grid.SetSelectionMode(flexSelectionFree);
}

void CIACason::OnDeleteStratum() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    const long R = m_grid.GetRow();
    const long C = m_grid.GetCol();
    const int n = StrataCount();
    // Example: with 3 strata on rows 2 to 4, a current row of 5 gives 5 - 1 > 3 and is refused as
    // lying past the list.
    if (R - 1 > n) {
        m_grid.SetSelectionMode(flexSelectionFree);
        MessageBeep(MB_OK);
        return;
    }
    // Deletion needs row selection, which OnRowColChangeGrid sets after a press on the number
    // column or a move into column 0.
    if (m_grid.GetSelectionMode() != flexSelectionByRow) {
        MessageBeep(MB_OK);
        return;
    }
    if (n <= 0 || R <= 1) {
        MessageBeep(MB_OK);
        m_grid.SetSelectionMode(flexSelectionFree);
        return;
    }
    const bool noLiq = r.m_nNoLiquefaction != 0;
    const long last = n + 1;
    const long lastCol = noLiq ? 6 : 7;
    // The old last row is greyed and emptied. Without liquefaction, column 7 is already grey, so
    // it stops at column 6.
    m_grid.SetCell(CellProperty::BackColor, last, 2, last, lastCol, CKuiGrid::kGrey);
    m_grid.SetCellText(last, 2, last, lastCol, "");
    const int remaining = n - 1;
    r.m_nCaissonStrata = static_cast<int16_t>(remaining);
    // Strata after the deleted one move up one slot, and the freed last slot is cleared. Example:
    // deleting row 3 of 3 strata copies slot 2 into slot 1 and clears slot 2.
    for (int i = static_cast<int>(R - kFirstRow); i < remaining; ++i)
        std::memcpy(&r.m_aCaissonStrata[i], &r.m_aCaissonStrata[i + 1], sizeof(CaissonStratum));
    ClearStratum(r.m_aCaissonStrata[remaining]);
    FillStrata();
    SetModified(true);
    m_grid.SetCol(C);
    // The cursor goes to the row above the deleted one, but never below the last remaining
    // stratum.
    m_grid.SetRow(R - 1 > remaining + 1 ? remaining + 1 : R - 1);
    m_grid.SetFocus();
    m_grid.SetSelectionMode(flexSelectionFree);
}

// ---- Calculation

void CIACason::OnCalculate() {
    // Nothing runs until every input checked by IsComplete is valid.
    if (m_pRec == nullptr || !IsComplete(m_pRec))
        return;
    m_pRec->CalcVirtualCaisson();
    // The results stored in the record are then shown; any outside the shown range are cleared.
    ShowResults();
}

// ---- Strata grid events

void CIACason::OnMouseDownGrid(short button, short shift, float x, float y) {
    (void)button;
    (void)shift;
    (void)y;
    // The result is kept for the next OnRowColChangeGrid, which turns it into row selection.
    m_bRowPress = m_grid.SelectByPress(x);
}

void CIACason::OnRowColChangeGrid() {
    if (m_pRec == nullptr)
        return;
    const long row = m_grid.GetRow();
    // A move stays out of edit mode when it lands past the list, or when it follows an Enter,
    // which cleared m_bCellEntered.
    m_grid.SetEditable(row - 1 <= StrataCount() && m_bCellEntered ? flexEDKbdMouse : flexEDNone);
    // A press on the number moves the cell into the row; the row stays selected for 地層削除.
    const bool wholeRow = m_grid.GetCol() == 0 || m_bRowPress;
    m_bRowPress = false;
    m_grid.SetSelectionMode(wholeRow ? flexSelectionByRow : flexSelectionFree);
    m_bCellEntered = 1;
}

void CIACason::OnBeforeRowColChangeGrid(long oldRow, long oldCol, long newRow, long newCol, bool* cancel) {
    (void)oldRow;
    (void)oldCol;
    (void)newCol;
    if (m_bInit || m_pRec == nullptr)
        return;
    // Moves to rows past the last stratum are cancelled, except while the page itself is filling
    // the grid.
    if (newRow - 1 > StrataCount())
        *cancel = true;
}

void CIACason::OnBeforeEditGrid(long row, long col, bool* cancel) {
    (void)row;
    (void)col;
    // Grey marks rows past the count and, without liquefaction, the reduction-factor column;
    // typing there is refused.
    if (m_grid.GetCellBackColor() == CKuiGrid::kGrey)
        *cancel = true;
}

void CIACason::OnAfterEditGrid(long row, long col) {
    if (m_pRec == nullptr)
        return;
    const int m = static_cast<int>(row - kFirstRow);
    // Edits outside a stratum row or a value column are ignored.
    if (m < 0 || m >= StrataCount() || col < 2 || col >= kStrataCols)
        return;
    const StrataColumn& c = kStrata[col];
    // The text is read against the column's edit range and format; SetModified runs only when
    // GetCellValue reports that the field was stored.
    if (m_grid.GetCellValue(row, col, StratumField(*m_pRec, m, col), c.editMin, c.editMax, c.editFormat))
        SetModified(true);
}

void CIACason::OnKeyPressEditGrid(long row, long col, short* key) {
    (void)row;
    (void)col;
    CKuiGrid::FilterNumberKey(key, false);
}

void CIACason::OnKeyDownGrid(short* key, short shift) {
    if (m_pRec == nullptr)
        return;
    const int n = StrataCount();
    // Past the last stratum, the grid becomes read-only and the key is swallowed.
    if (m_grid.GetRow() - 1 > n) {
        m_grid.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    m_grid.SetEditable(flexEDKbdMouse);
    // Enter moves right like the arrow key, and the cleared flag keeps the next cell out of edit
    // mode.
    if (*key == VK_RETURN) {
        *key = VK_RIGHT;
        m_bCellEntered = 0;
    }
    // FilterNavigationKey gets the stratum count; a key it refuses is swallowed.
    if (!m_grid.FilterNavigationKey(*key, shift, n))
        *key = 0;
}

// Empty handler: the key-up event is bound in the message map but does nothing on this page.
void CIACason::OnKeyUpGrid(short* key, short shift) {
    (void)key;
    (void)shift;
}

} // namespace zeko
