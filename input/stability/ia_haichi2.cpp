// Page 杭配置２: the two row grids, which angles may be edited, the single angle ② of a
// single-length design, the embedment-length column and the notes.
#include "input/stability/ia_haichi2.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/framework/cell_int.hpp"
#include "input/stability/page_util.hpp"
#include "record/design_record.hpp"

#include <algorithm>

namespace zeko {

namespace {

// Number of row slots each grid shows, in grid rows 2 to 31. RowCount clamps the record's counts
// to 0..30, so every per-row loop stops at 30 whatever the record holds.
constexpr int kRowSlots = 30;
constexpr double kDistanceMin = -999.9999, kDistanceMax = 999.9999;
constexpr const char* kDistanceFormat = "%3.4f";
constexpr int kCountMax = 9999;
constexpr double kAngleMin = -90.0, kAngleMax = 90.0;
// AfterEdit refuses an angle ② below zero, while angle ① accepts values down to -90.
constexpr double kAngle2Min = 0.0; // angle ② is entered as a positive angle
constexpr const char* kAngleFormat = "%3.3f";
constexpr double kLengthMin = 0.0, kLengthMax = 999.999;
constexpr const char* kLengthFormat = "%3.3f";
constexpr COLORREF kYellow = 0x99FFFF;
constexpr COLORREF kDefaultBack = 0;
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Shown in place of an angle the design does not use. Angle ① shows it whenever piles are not
// raked; angle ② shows it when Angle2Hidden says so.
constexpr const char* kNotUsed = "---";

// Built once, on first call, as a function-local static; the constructor hands its address to
// SetTemplate, so it lives as long as the page. kNoteSameAngles and kNoteLocked share y 260
// because PlaceNotes shows only one of the two sets at a time.
const DialogTemplate& Haichi2Template() {
    using namespace dlg;
    using P = CIAHaichi2;
    static const DialogTemplate t{
        P::kTemplateId,
        "杭配置２",
        {0, 0, 478, 332},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(P::kTitleAxis, "橋　軸　方　向", {10, 6, 226, 10}).Center(),
            Grid(P::kGridAxis, {10, 18, 226, 196}),
            Static(P::kTitlePerp, "直　角　方　向", {244, 6, 226, 10}).Center(),
            Grid(P::kGridPerp, {244, 18, 226, 196}),
            Static(P::kNoteCounts, "※異長杭の場合は本数の変更は行えません。", {10, 220, 420, 9}),
            Static(P::kNoteSlopeOnly, "※異長杭の場合、異長方向にのみ杭に角度を付けることができます。",
                   {10, 230, 420, 9}),
            Static(P::kNoteAngle1, "※角度①：連成バネ、根入れ長算出用の杭斜角", {10, 240, 420, 9}),
            Static(P::kNoteAngle2, "角度②：Kv、KH、許容支持力計算用の杭斜角", {18, 250, 420, 9}),
            Static(P::kNoteSameAngles, "ただし、単一杭の場合は角度入力は軸直同一とする。", {18, 260, 420, 9}),
            Static(P::kNotePositive, "また、角度②は正の値で入力してください。", {18, 270, 420, 9}),
            Static(
                P::kNoteLocked,
                "角度①≠0度の時、角度①=角度②が固定されます。角度①=0度の場合のみ、角度②に正の数字を入力してください。\n"
                "（角度②は奥行き方向の傾斜角として取り扱います。）",
                {18, 260, 420, 18})
                .Multiline(),
            Static(P::kNoteExample,
                   "＜例＞杭根入長　L=10m、角度①＝0°、角度②=3°の場合、斜杭長を使用の場合はL=10m、\n"
                   "　　　　 鉛直換算長を使用の場合はL=10×cos3°となります。",
                   {18, 279, 420, 18})
                .Multiline(),
            Static(P::kNoteDepth, "なお、杭根入れ長の計算は奥行き方向の傾斜角は考慮しません。",
                   {18, 298, 420, 9}),
            Static(
                P::kNoteLengthColumn,
                "※「杭根入れ長」の着色部は、支持力計算を行った場合は連動されますが、安定計算の単独の場合は「杭の定数」の入力値が\n"
                "　 反映されます。この部分への直接入力は出来ません。",
                {10, 310, 420, 18})
                .Multiline(),
        },
    };
    return t;
}

// Each accessor picks the axis or perpendicular member of row k; callers keep k in 0..29.
DoubleField DistanceField(CDesignRecord& r, bool axis, int k) {
    return axis ? ZEKO_FIELD(r.m_aRowsAxis[k].dDistance) : ZEKO_FIELD(r.m_aRowsPerp[k].dDistance);
}
// m_aRowAngles holds both directions per row: index 0 for the axis, 1 for the perpendicular.
DoubleField Angle1Field(CDesignRecord& r, bool axis, int k) {
    return ZEKO_FIELD(r.m_aRowAngles[k][axis ? 0 : 1]);
}
DoubleField Angle2Field(CDesignRecord& r, bool axis, int k) {
    return axis ? ZEKO_FIELD(r.m_aAngle2Axis[k]) : ZEKO_FIELD(r.m_aAngle2Perp[k]);
}
DoubleField LengthField(CDesignRecord& r, bool axis, int k) {
    return axis ? ZEKO_FIELD(r.m_aRowLengthAxis[k]) : ZEKO_FIELD(r.m_aRowLengthPerp[k]);
}
int PileCount(const CDesignRecord& r, bool axis, int k) {
    return axis ? r.m_aRowsAxis[k].nPiles : r.m_aRowsPerp[k].nPiles;
}
// Stored as int16_t; AfterEdit only passes counts in 0..9999, which fit.
void SetPileCount(CDesignRecord& r, bool axis, int k, int n) {
    if (axis)
        r.m_aRowsAxis[k].nPiles = static_cast<int16_t>(n);
    else
        r.m_aRowsPerp[k].nPiles = static_cast<int16_t>(n);
}

} // namespace

CIAHaichi2::CIAHaichi2() : CIACom(kTemplateId, -1) {
    SetTemplate(&Haichi2Template());
}

const MessageMap* CIAHaichi2::GetMessageMap() const {
    using P = CIAHaichi2;
    // Built once. Both grids share the key-up handler; every other event has a handler per grid.
    static const MessageMap map = MessageMapBuilder<P>(CIACom::ClassMessageMap())
                                      .GridBeforeEdit(kGridAxis, &P::OnBeforeEditAxis)
                                      .GridAfterEdit(kGridAxis, &P::OnAfterEditAxis)
                                      .GridRowColChange(kGridAxis, &P::OnRowColChangeAxis)
                                      .GridKeyDown(kGridAxis, &P::OnKeyDownAxis)
                                      .GridBeforeRowColChange(kGridAxis, &P::OnBeforeRowColChangeAxis)
                                      .GridKeyPressEdit(kGridAxis, &P::OnKeyPressEditAxis)
                                      .GridKeyUp(kGridAxis, &P::OnKeyUpGrid)
                                      .GridClick(kGridAxis, &P::OnClickAxis)
                                      .GridBeforeEdit(kGridPerp, &P::OnBeforeEditPerp)
                                      .GridAfterEdit(kGridPerp, &P::OnAfterEditPerp)
                                      .GridRowColChange(kGridPerp, &P::OnRowColChangePerp)
                                      .GridKeyDown(kGridPerp, &P::OnKeyDownPerp)
                                      .GridBeforeRowColChange(kGridPerp, &P::OnBeforeRowColChangePerp)
                                      .GridKeyPressEdit(kGridPerp, &P::OnKeyPressEditPerp)
                                      .GridKeyUp(kGridPerp, &P::OnKeyUpGrid)
                                      .GridClick(kGridPerp, &P::OnClickPerp)
                                      .Build();
    return &map;
}

void CIAHaichi2::DoDataExchange(CDataExchange* pDX) {
    CIACom::DoDataExchange(pDX);
    DDX_Control(pDX, kGridAxis, m_gridAxis);
    DDX_Control(pDX, kGridPerp, m_gridPerp);
}

// The record's row count for one direction, clamped. For example, a stored 35 gives 30 and a
// negative count gives 0.
int CIAHaichi2::RowCount(bool axis) const {
    const int n = axis ? m_pRec->m_nRowsAxis : m_pRec->m_nRowsPerp;
    return std::clamp(n, 0, kRowSlots);
}

// Axis angle ② is hidden only when it cannot be edited. Perpendicular angle ② is hidden for
// unraked piles, or in a different-length design when it cannot be edited. In a raked
// single-length design it stays visible, because it mirrors the first axis row.
bool CIAHaichi2::Angle2Hidden(bool axis) const {
    if (axis)
        return !Angle2Editable(true);
    return m_pRec->m_nRaked != 1 || (m_pRec->m_nLengthMode != 0 && !Angle2Editable(false));
}

bool CIAHaichi2::OnInitDialog() {
    CIACom::OnInitDialog();
    for (int id : {kNoteCounts, kNoteSlopeOnly, kNoteAngle1, kNoteAngle2, kNoteSameAngles, kNotePositive,
                   kNoteLocked, kNoteExample, kNoteDepth, kNoteLengthColumn}) {
        if (CWnd* note = GetDlgItem(id))
            note->SetTextColor(kBlue);
    }
    // While m_bFilling is 1, BeforeRowColChange lets every cursor move through, so moves caused by
    // setting grid options are not cancelled.
    m_bFilling = 1;
    for (CKuiGrid* g : {&m_gridAxis, &m_gridPerp}) {
        g->SetOption(101, 1);
        g->SetOption(103, 0);
    }
    m_bFilling = 0;
    return true;
}

// Steps 2 and 3 settle the record's angles and lengths before steps 4 and 5 fill the grids from
// them. Step 6 then greys cells over the colours FillGrid set, so the steps must run in this
// order.
bool CIAHaichi2::OnSetActive() {
    CDesignRecord& r = *m_pRec;
    const bool raked = r.m_nRaked == 1;
    const bool single = r.m_nLengthMode == 0;
    const bool slopeAxis = r.m_nSlopeDir == 0;
    const int rowsAxis = RowCount(true);
    const int rowsPerp = RowCount(false);

    // 1. Which angles may be edited.
    if (!raked) {
        m_bAngle1Axis = m_bAngle2Axis = m_bAngle1Perp = m_bAngle2Perp = 0;
    } else if (single) {
        m_bAngle1Axis = m_bAngle2Axis = m_bAngle1Perp = 1;
        m_bAngle2Perp = 0;
    } else if (slopeAxis) {
        m_bAngle1Axis = m_bAngle2Axis = 1;
        m_bAngle1Perp = m_bAngle2Perp = 0;
    } else {
        m_bAngle1Axis = m_bAngle2Axis = 0;
        m_bAngle1Perp = m_bAngle2Perp = 1;
    }

    // 2. A single-length design has one angle ② for all its rows: that of the first axis row.
    if (raked && single) {
        // Copies axis row 0 into every other used row of both directions. For example, 3.0 in the
        // first axis row ends up as 3.0 in all of them.
        const double angle2 = r.m_aAngle2Axis[0];
        for (int i = 1; i < rowsAxis; ++i)
            r.m_aAngle2Axis[i] = angle2;
        for (int i = 0; i < rowsPerp; ++i)
            r.m_aAngle2Perp[i] = angle2;
    }

    // 3. The embedment length of every row, from the pile groups' L.
    // The range across the slope is shown only when every length that makes it up is one.
    double minLength = kNotEntered, maxLength = kNotEntered;
    // first means no length has been noted yet. allLengths turns false as soon as any noted length
    // falls outside 0..999.999.
    bool first = true, allLengths = true;
    // Tracks the smallest and largest noted length. For example, lengths 10, 12.5 and 11 give 10
    // and 12.5, which FillGrid shows as "10.000～12.500".
    auto note = [&](double length) {
        if (!InRange(length, kLengthMin, kLengthMax))
            allLengths = false;
        if (first || length < minLength)
            minLength = length;
        if (first || length > maxLength)
            maxLength = length;
        first = false;
    };
    // Every used row gets group 0's length. It is noted only if some row exists, so with no rows
    // min and max stay kNotEntered and no range is built.
    if (single) {
        for (int i = 0; i < rowsAxis; ++i)
            r.m_aRowLengthAxis[i] = r.m_aGroupLength[0];
        for (int i = 0; i < rowsPerp; ++i)
            r.m_aRowLengthPerp[i] = r.m_aGroupLength[0];
        if (rowsAxis + rowsPerp > 0)
            note(r.m_aGroupLength[0]);
    } else {
        // In a different-length design the groups lie along the slope direction. Row i of that
        // direction gets group i's length. Rows of the other direction are set to 0, and FillGrid
        // shows the range there instead.
        const bool axisGroups = slopeAxis;
        for (int i = 0; i < (axisGroups ? rowsAxis : rowsPerp); ++i) {
            LengthField(r, axisGroups, i).Set(r.m_aGroupLength[i]);
            note(r.m_aGroupLength[i]);
        }
        for (int i = 0; i < (axisGroups ? rowsPerp : rowsAxis); ++i)
            LengthField(r, !axisGroups, i).Set(0.0);
    }

    // A single out-of-range length discards the whole range, so FillGrid's InRange test fails and
    // those cells stay blank.
    if (!allLengths)
        minLength = maxLength = kNotEntered;

    // 4, 5. Both grids, with the cursor checks off while the page fills them.
    m_bFilling = 1;
    FillGrid(true, minLength, maxLength);
    FillGrid(false, minLength, maxLength);
    // When m_nStructure is 1 the two grids get the other pair of direction titles.
    const bool wall = r.m_nStructure == 1;
    SetDlgItemText(kTitleAxis, wall ? "断　面　方　向" : "橋　軸　方　向");
    SetDlgItemText(kTitlePerp, wall ? "延　長　方　向" : "直　角　方　向");
    m_bFilling = 0;

    // 6. Angle columns that cannot be edited are grey in the used rows; the single angle ② of a
    // single-length design is typed in the first row only.
    for (bool axis : {true, false}) {
        CKuiGrid& g = GridOf(axis);
        // Last used grid row. For example, 3 rows occupy grid rows 2..4, so last is 4; last below
        // 2 means the grid has no rows.
        const long last = 1L + RowCount(axis);
        if (last < 2)
            continue;
        if (!Angle1Editable(axis))
            g.SetCell(CellProperty::BackColor, 2, kColAngle1, last, kColAngle1, CKuiGrid::kGrey);
        if (!Angle2Editable(axis))
            g.SetCell(CellProperty::BackColor, 2, kColAngle2, last, kColAngle2, CKuiGrid::kGrey);
        else if (single && last >= 3)
            g.SetCell(CellProperty::BackColor, 3, kColAngle2, last, kColAngle2, CKuiGrid::kGrey);
    }

    // 7. The notes of the design's kind.
    PlaceNotes(single);
    return CIACom::OnSetActive();
}

// Fill and edit both draw angles through this one method, so every angle shows the same format and
// right alignment.
void CIAHaichi2::ShowAngle(bool axis, long row, long col, double value) {
    CKuiGrid& g = GridOf(axis);
    g.SetCellValueInRange(row, col, value, kAngleMin, kAngleMax, kAngleFormat, "");
    g.SetCell(CellProperty::Alignment, row, col, row, col, flexAlignRightCenter);
}

// Rebuilds the grid on every activation: captions go in row 0, row 1 is collapsed, and the 30
// slots go in rows 2 to 31.
void CIAHaichi2::FillGrid(bool axis, double minLength, double maxLength) {
    CDesignRecord& r = *m_pRec;
    CKuiGrid& g = GridOf(axis);
    const bool raked = r.m_nRaked == 1;
    const bool single = r.m_nLengthMode == 0;
    // True when this grid holds per-row lengths: always in a single-length design, otherwise only
    // in the slope direction's grid (m_nSlopeDir 0 means the axis).
    const bool groupsHere = single || ((r.m_nSlopeDir == 0) == axis);
    const int rows = RowCount(axis);

    g.SetGridSize(kGridRows, kGridCols);
    g.SetRowHeight(0, 460);
    const char* captions[kGridCols] = {"No\n",
                                       "",
                                       "荷重作用原点\nからの距離（ｍ）",
                                       "本数\n",
                                       "角度①\n（度）",
                                       "角度②\n（度）",
                                       "杭根入れ長\n（ｍ）"};
    // A little wider than the classic 1350 and 700 twips: the captions and a signed angle need it
    // in the fonts this program draws with.
    const int widths[kGridCols] = {320, 0, 1650, 470, 760, 760, 1220};
    for (long col = 0; col < kGridCols; ++col) {
        g.SetTextMatrix(0, col, captions[col]);
        g.SetCell(CellProperty::Alignment, 0, col, 0, col, flexAlignCenterCenter);
        g.SetColWidth(col, widths[col]);
    }

    // Stays empty unless both ends are valid, which leaves the length cells of the non-slope grid
    // blank.
    std::string range;
    if (InRange(minLength, kLengthMin, kLengthMax) && InRange(maxLength, kLengthMin, kLengthMax))
        range = FormatDouble("%.3f～", minLength) + FormatDouble("%.3f", maxLength);

    for (int i = 0; i < kRowSlots; ++i) {
        const long row = 2L + i;
        // Unused slots are cleared and greyed, so values left from an earlier activation with more
        // rows disappear.
        if (i >= rows) {
            for (long col = kColDistance; col <= kColLength; ++col)
                g.SetTextMatrix(row, col, "");
            g.SetCell(CellProperty::BackColor, row, kColDistance, row, kColLength, CKuiGrid::kGrey);
            continue;
        }
        g.SetCellValueInRange(row, kColDistance, DistanceField(r, axis, i).Get(), kDistanceMin, kDistanceMax,
                              kDistanceFormat, "");
        const int count = PileCount(r, axis, i);
        // A count outside 0..9999 shows as blank.
        g.SetTextMatrix(row, kColCount, count >= 0 && count <= kCountMax ? FormatInt("%d", count) : "");

        for (long col : {kColAngle1, kColAngle2}) {
            const bool first = col == kColAngle1;
            if (first ? !raked : Angle2Hidden(axis)) {
                g.SetTextMatrix(row, col, kNotUsed);
                g.SetCell(CellProperty::Alignment, row, col, row, col, flexAlignCenterCenter);
                continue;
            }
            DoubleField angle = first ? Angle1Field(r, axis, i) : Angle2Field(r, axis, i);
            // A stored angle below -90 is written back to the record as 0 before it is shown, so
            // the grid and the record agree.
            if (angle.Get() < kAngleMin)
                angle.Set(0.0);
            ShowAngle(axis, row, col, angle.Get());
        }

        if (groupsHere) {
            g.SetCellValueInRange(row, kColLength, LengthField(r, axis, i).Get(), kLengthMin, kLengthMax,
                                  kLengthFormat, "");
        } else {
            g.SetTextMatrix(row, kColLength, range);
            g.SetCell(CellProperty::Alignment, row, kColLength, row, kColLength, flexAlignLeftCenter);
        }
        // Default background from distance through angle ②, and the colour mark on the length
        // column, which BeforeEdit never lets the user edit. Step 6 of OnSetActive later greys
        // locked angle cells over this.
        g.SetCell(CellProperty::BackColor, row, kColDistance, row, kColAngle2, kDefaultBack);
        g.SetCell(CellProperty::BackColor, row, kColLength, row, kColLength, kYellow);
    }

    // Numbers every slot, 1 to 30, used or not.
    for (int i = 0; i < kRowSlots; ++i)
        g.SetCellInt(2L + i, kColNumber, i + 1, "%2d", 0);
    g.SetColAlignment(kColNumber, flexAlignCenterCenter);
    // Row 1 gets height 0, so the captions sit directly above data row 2.
    g.SetRowHeight(1, 0);
    g.SetRow(-1);
    g.SetCol(-1);
}

// Shows the single-length notes or the different-length notes, then moves the length-column note
// under whichever set is visible.
void CIAHaichi2::PlaceNotes(bool singleLength) {
    ShowItems(this, {kNoteSameAngles, kNotePositive}, singleLength);
    ShowItems(this, {kNoteLocked, kNoteExample, kNoteDepth}, !singleLength);
    CWnd* last = GetDlgItem(kNoteLengthColumn);
    CWnd* example = GetDlgItem(kNoteExample);
    CWnd* depth = GetDlgItem(kNoteDepth);
    if (!last || !example || !depth)
        return;
    // A few pixels (in dialog units, 2 and 3) below the note it follows.
    Rect place = last->GetRect();
    // Single-length: the hidden example's top, 279, plus 2 gives 281, just below the
    // positive-angle note that ends at 279. Otherwise: 298 + 9 + 3 gives 310, below the depth
    // note.
    place.y = singleLength ? example->GetRect().y + 2 : depth->GetRect().y + depth->GetRect().h + 3;
    // The note is moved only when its position actually changes.
    if (!(place == last->GetRect()))
        last->SetRect(place);
}

bool CIAHaichi2::OnKillActive() {
    return CIACom::OnKillActive();
}

// This method only ever sets *cancel to true, so the caller's initial value stands when no rule
// applies.
void CIAHaichi2::BeforeEdit(bool axis, long row, long col, bool* cancel) {
    const CDesignRecord& r = *m_pRec;
    const bool single = r.m_nLengthMode == 0;
    if (col == kColLength)
        *cancel = true;
    if (col == kColAngle1 && !Angle1Editable(axis))
        *cancel = true;
    if (col == kColAngle2) {
        // A single-length design takes its one angle ② in row 2 only.
        if (!Angle2Editable(axis) || (single && row != 2))
            *cancel = true;
        // In a different-length design angle ② follows a non-zero angle ①.
        const int k = static_cast<int>(row - 2);
        // For example, with angle ① at 5 in a different-length design, angle ② stays locked at 5,
        // the copy AfterEdit made.
        if (!single && k >= 0 && k < kRowSlots && r.m_aRowAngles[k][axis ? 0 : 1] != 0.0)
            *cancel = true;
    }
}

void CIAHaichi2::AfterEdit(bool axis, long row, long col) {
    CDesignRecord& r = *m_pRec;
    CKuiGrid& g = GridOf(axis);
    // Grid row 2 is slot 0; the caption row, the hidden row and rows past the slots are ignored.
    const int k = static_cast<int>(row - 2);
    if (k < 0 || k >= kRowSlots)
        return;
    const bool single = r.m_nLengthMode == 0;
    const std::string text = g.GetText();

    switch (col) {
    case kColDistance:
        // SetModified is called only when GetCellValue reports true.
        if (g.GetCellValue(row, col, DistanceField(r, axis, k), kDistanceMin, kDistanceMax, kDistanceFormat))
            SetModified();
        break;
    case kColCount: {
        const int stored = PileCount(r, axis, k);
        const long long value = ReadCellInt(text);
        // The counts of a different-length design belong to its pile groups: a cell edited
        // anyway (an editor committed empty) changes nothing.
        if (!single || value == stored || value < 0 || value > kCountMax) {
            g.SetTextMatrix(row, col, stored >= 0 && stored <= kCountMax ? FormatInt("%d", stored) : "");
            break;
        }
        SetPileCount(r, axis, k, static_cast<int>(value));
        g.SetTextMatrix(row, col, FormatInt("%d", static_cast<int>(value)));
        SetModified();
        break;
    }
    case kColAngle1:
    case kColAngle2: {
        const bool first = col == kColAngle1;
        DoubleField field = first ? Angle1Field(r, axis, k) : Angle2Field(r, axis, k);
        const double lowest = first ? kAngleMin : kAngle2Min;
        double x = 0.0;
        // Refused: text that is not a number, an unchanged value, a value below the lower bound
        // (-90 for ①, 0 for ②) or above 90. The stored value is redrawn; for example, -5 typed in
        // angle ② reverts.
        if (!ParseDouble(text, &x) || x == field.Get() || x < lowest || x > kAngleMax) {
            ShowAngle(axis, row, col, field.Get());
            break;
        }
        field.Set(x);
        ShowAngle(axis, row, col, x);
        if (first) {
            // In a different-length design angle ② copies angle ①, keeping the lock that
            // BeforeEdit enforces.
            if (!single) {
                Angle2Field(r, axis, k).Set(x);
                ShowAngle(axis, row, kColAngle2, x);
            }
        } else if (axis) {
            // The first axis row holds a single-length design's only angle ②. The edit is copied
            // to every used perpendicular row and to axis rows 1 onward, in both the record and
            // the grids, as OnSetActive step 2 does.
            if (single && k == 0) {
                for (int i = 0; i < RowCount(false); ++i) {
                    r.m_aAngle2Perp[i] = x;
                    ShowAngle(false, 2L + i, kColAngle2, x);
                }
                for (int i = 1; i < RowCount(true); ++i) {
                    r.m_aAngle2Axis[i] = x;
                    ShowAngle(true, 2L + i, kColAngle2, x);
                }
            }
        } else if (!Angle2Editable(true)) {
            r.m_aAngle2Axis[k] = x;
        }
        SetModified();
        break;
    }
    default:
        break;
    }
}

// Editing is allowed only in used rows and only when the enter flag is non-zero. After Enter,
// KeyDown clears the flag, so the move it causes leaves the grid read-only once; the flag is then
// set back to 1.
void CIAHaichi2::RowColChange(bool axis) {
    CKuiGrid& g = GridOf(axis);
    int& enter = EnterFlag(axis);
    g.SetEditable(!IsUsedRow(axis, g.GetRow()) || enter == 0 ? flexEDNone : flexEDKbdMouse);
    enter = 1;
}

void CIAHaichi2::KeyDown(bool axis, short* key, short shift) {
    CKuiGrid& g = GridOf(axis);
    // Keys pressed in rows past the used ones are swallowed, and editing is switched off.
    if (g.GetRow() - 2 >= RowCount(axis)) {
        g.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    g.SetEditable(flexEDKbdMouse);
    // Enter moves right instead of down, and marks the next cursor move as caused by Enter.
    if (*key == VK_RETURN) {
        *key = VK_RIGHT;
        EnterFlag(axis) = 0;
    }
    // Any key FilterNavigationKey rejects for the used row count is swallowed.
    if (!g.FilterNavigationKey(*key, shift, RowCount(axis)))
        *key = 0;
}

// Outside filling, the cursor may not enter the length column or any unused row.
void CIAHaichi2::BeforeRowColChange(bool axis, long newRow, long newCol, bool* cancel) {
    if (m_bFilling == 1)
        return;
    if (newCol == kColLength || newRow - 2 >= RowCount(axis))
        *cancel = true;
}

// Refuses keys for pile counts in a different-length design and for angle columns that cannot be
// edited; every other key goes through FilterNumberKey.
void CIAHaichi2::KeyPressEdit(bool axis, long, long col, short* key) {
    const bool single = m_pRec->m_nLengthMode == 0;
    if ((col == kColCount && !single) || (col == kColAngle1 && !Angle1Editable(axis)) ||
        (col == kColAngle2 && !Angle2Editable(axis))) {
        *key = 0;
        return;
    }
    CKuiGrid::FilterNumberKey(key, true);
}

// A click on a used row makes it editable again, undoing the read-only state RowColChange sets
// after Enter.
void CIAHaichi2::Click(bool axis) {
    CKuiGrid& g = GridOf(axis);
    if (IsUsedRow(axis, g.GetRow()))
        g.SetEditable(flexEDKbdMouse);
}

} // namespace zeko
