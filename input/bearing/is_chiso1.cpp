// The page 地層データ (different lengths): the coordinate grid of the boundary lines with its
// entry ranges, cursor moves and crossing test, the node buttons, and the derivation of the strata
// at the footing centre and of the pile levels before the embedment check.
#include "input/bearing/is_chiso1.hpp"

#include "cross/cross.hpp"
#include "engine/strata_section.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeko {

namespace {

// Two fixed header rows plus one row per node give 32 rows. The first column holds node numbers,
// and each of the 30 lines has an x and a y column, which gives 61 columns.
constexpr long kCoordFirstRow = 2;
constexpr long kCoordRows = kCoordFirstRow + CISChiso1::kNodes;
constexpr long kCoordCols = 61;
constexpr double kCoordMax = 9999.999;
constexpr const char* kCoordFormat = "%4.3f";
// The same 30 counts both the lines (one per stratum) and the nodes on each line.
constexpr int kNodes = CISChiso1::kNodes;

const DialogTemplate& Chiso1Template() {
    using namespace dlg;
    static const DialogTemplate t{
        1034,
        "地層データ",
        {0, 0, 379, 330},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(1041, "地層データ", {4, 2, 80, 10}),
            Grid(CISChiso::kGrid, {4, 12, 304, 104}),
            Button(CISChiso::kAddStratum, "地層追加", {314, 12, 60, 14}),
            Button(CISChiso::kInsertStratum, "地層挿入", {314, 30, 60, 14}),
            Button(CISChiso::kDeleteStratum, "地層削除", {314, 48, 60, 14}),
            Static(-1, "地層数：\n(MAX30)", {314, 66, 34, 20}),
            Static(CISChiso::kStrataCount, "0", {350, 66, 20, 10}),
            Static(-1, "粘性土で粘着力が０なら周面摩擦力はＮ値より求めます", {314, 88, 60, 30}),
            Static(1042, "地盤座標", {4, 120, 80, 10}),
            Grid(CISChiso1::kCoordinates, {4, 130, 300, 104}),
            Button(CISChiso1::kDeleteNode, "節点削除", {314, 130, 60, 14}),
            Button(CISChiso1::kInsertNode, "節点挿入", {314, 148, 60, 14}),
            Static(-1, "支持層境界番号", {314, 170, 60, 10}),
            Edit(CISChiso::kBoundary, {314, 182, 30, 12}).Right(),
            Button(CISChiso::kPreview, "プレビュー", {314, 202, 60, 14}),
            Static(CISChiso1::kNoteOrigin,
                   "※座標は、底版下面中心を原点とし、左側(-)から右側(+)に入力します。", {4, 238, 372, 10}),
            Static(1309, "", {4, 250, 372, 10}),
            Static(1310, "", {4, 260, 372, 10}),
            Static(1311, "", {4, 270, 372, 10}),
            Static(1312, "", {4, 280, 372, 10}),
            Static(1313, "", {4, 290, 372, 10}),
            Static(1314, "", {4, 300, 372, 10}),
            Static(1250, "", {4, 310, 372, 10}),
        },
    };
    return t;
}

// Row j of m_aStrataBoundary holds the 30 x values of line j, followed by its 30 y values.
double X(const CDesignRecord& r, int j, int k) {
    return r.m_aStrataBoundary[j][k];
}
double Y(const CDesignRecord& r, int j, int k) {
    return r.m_aStrataBoundary[j][kNodes + k];
}
// Two coordinates within 0.0001 of each other count as the same point.
bool Same(double a, double b) {
    return std::fabs(a - b) <= 0.0001;
}

} // namespace

// Passing true gives this page the coordinate layout of the base page's strata grid, which has no
// thickness column and has an N column.
CISChiso1::CISChiso1() : CISChiso(1034, &Chiso1Template(), true) {}

const MessageMap* CISChiso1::GetMessageMap() const {
    // The base page's map is chained first, so the strata grid and its buttons keep their
    // handlers. Only the coordinate grid and the node buttons are added here.
    static const MessageMap map =
        MessageMapBuilder<CISChiso1>(CISChiso::GetMessageMap())
            .Command(kDeleteNode, &CISChiso1::OnDeleteNode)
            .Command(kInsertNode, &CISChiso1::OnInsertNode)
            .GridBeforeRowColChange(kCoordinates, &CISChiso1::OnBeforeCellChangeCoordinates)
            .GridAfterEdit(kCoordinates, &CISChiso1::OnAfterEditCoordinates)
            .Build();
    return &map;
}

void CISChiso1::DoDataExchange(CDataExchange* pDX) {
    CISChiso::DoDataExchange(pDX);
    DDX_Control(pDX, kCoordinates, m_coords);
}

bool CISChiso1::OnInitDialog() {
    CISChiso::OnInitDialog();
    if (m_pRec == nullptr)
        return true;
    // While the flag is set, the cell-change handler returns at once, so the cursor moves made
    // while filling are not refused.
    m_bCoordFilling = 1;
    LayOutCoordinates();
    FillCoordinates();
    m_coords.SetEditable(flexEDKbdMouse);
    m_bCoordFilling = 0;
    return true;
}

// Header rows 0 and 1 merge, so each line's two columns share one heading. Column 0 numbers the
// nodes 1 to 30.
void CISChiso1::LayOutCoordinates() {
    CKuiGrid& g = m_coords;
    g.SetGridSize(kCoordRows, kCoordCols);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    g.SetMergeCells(flexMergeFixedOnly);
    g.SetMergeRow(0, true);
    g.SetMergeCol(0, true);
    g.SetTextMatrix(0, 0, "節点\n番号");
    g.SetTextMatrix(1, 0, "節点\n番号");
    for (int j = 0; j < kNodes; ++j) {
        const std::string head = "第" + std::to_string(j + 1) + "層";
        g.SetTextMatrix(0, 2 * j + 1, head);
        g.SetTextMatrix(0, 2 * j + 2, head);
        g.SetColWidth(2 * j + 1, 900);
        g.SetColWidth(2 * j + 2, 900);
    }
    g.SetCell(CellProperty::Alignment, 0, 0, 1, kCoordCols - 1, flexAlignCenterCenter);
    g.SetColAlignment(0, flexAlignCenterCenter);
    for (long row = kCoordFirstRow; row < kCoordRows; ++row)
        g.SetCellInt(row, 0, static_cast<int>(row - kCoordFirstRow + 1), "%2d", 0);
}

void CISChiso1::ShowLine(int j) {
    const CDesignRecord& r = *m_pRec;
    CKuiGrid& g = m_coords;
    // Lines past the stratum count are shown grey but keep their values. The cell-change handler
    // stops the cursor from entering them.
    const auto colour = static_cast<long>(j < Count() ? CKuiGrid::kWhite : CKuiGrid::kGrey);
    g.SetCell(CellProperty::BackColor, kCoordFirstRow, 2 * j + 1, kCoordRows - 1, 2 * j + 2, colour);
    for (int k = 0; k < kNodes; ++k) {
        const long row = kCoordFirstRow + k;
        g.SetCellValueInRange(row, 2 * j + 1, X(r, j, k), -kCoordMax, kCoordMax, kCoordFormat, "");
        g.SetCellValueInRange(row, 2 * j + 2, Y(r, j, k), -kCoordMax, kCoordMax, kCoordFormat, "");
    }
}

void CISChiso1::FillCoordinates() {
    // Restoring the saved flag instead of clearing it keeps the flag set when a caller that is
    // already filling, such as OnInitDialog, calls this.
    const int saved = m_bCoordFilling;
    m_bCoordFilling = 1;
    for (int j = 0; j < kNodes; ++j)
        ShowLine(j);
    m_bCoordFilling = saved;
}

void CISChiso1::StrataChanged() {
    // Adding, inserting or deleting a stratum changes the count, so every line is redrawn to
    // re-colour the lines that are now in or out of use.
    FillCoordinates();
}

void CISChiso1::WriteNotes() {
    static const char* const kNotes[2][6] = {
        {"・支持力計算用粘着力に「0.00」と入力すると、N値より評価しますが、N値が5未満の場合には周面摩擦力=0",
         "　となります。この場合、周面摩擦力を評価するには粘着力を入力してください。",
         "・「支持杭」の場合、[支持層境界番号]を入力して下さい。詳細はヘルプ参照。",
         "・レベル2地震DEは、極限支持力の計算に使用します。", "", ""},
        {"・支持力計算用粘着力に「0.00」と入力すると、N値より評価しますが、N値が5未満の場合には周面摩擦力=0",
         "　となります。この場合、周面摩擦力を評価するには粘着力を入力してください。",
         "・負の周面摩擦用粘着力に「0.00」と入力すると、N値より評価します。たとえ N値が5未満 でもN値より評価しますので",
         "　このような場合には粘着力を入力してください。",
         "・「支持杭」の場合、[支持層境界番号]を入力して下さい。詳細はヘルプ参照。",
         "・レベル2地震DEは、極限支持力の計算に使用します。"},
    };
    static const int kIds[6] = {1309, 1310, 1311, 1312, 1313, 1314};
    // When m_nNegFriction is 1, the first set is shown: four notes and two blank lines. Any other
    // value shows the set that adds the note on the negative-skin-friction cohesion.
    const int set = m_pRec->m_nNegFriction == 1 ? 0 : 1;
    for (int k = 0; k < 6; ++k) {
        SetDlgItemText(kIds[k], kNotes[set][k]);
        GetDlgItem(kIds[k])->SetTextColor(RGB(0, 0, 255));
    }
    SetDlgItemText(1250, "");
    GetDlgItem(kNoteOrigin)->SetTextColor(RGB(0, 0, 255));
}

void CISChiso1::ShowStrataDepthStatus() {
    const CDesignRecord& r = *m_pRec;
    double sum = 0.0;
    // Thicknesses that are not entered are skipped rather than ending the sum.
    for (int i = 0; i < Count(); ++i) {
        if (IsEntered(r.m_aStrata[i].dThickness))
            sum += r.m_aStrata[i].dThickness;
    }
    // The tip depth below the ground is the bearing pile length plus the footing depth plus the
    // projection. For example, thicknesses 5 + 8 = 13 against a tip at 10 + 2 + 1.5 = 13.5 fall
    // 0.5 short, which is more than 0.001, so the text is shown.
    const double tip = r.m_dBearingPileLength + r.m_dFootingDepth + r.m_dProjection;
    if (sum < tip && tip - sum > 0.001)
        SetStatusText("入力された地層の下端が杭先端より上です");
}

void CISChiso1::ShowStatus() {
    const CDesignRecord& r = *m_pRec;
    // The missing basic data is reported first, then the projection. The strata depth is checked
    // only when both are present.
    if (!IsEntered(r.m_dBearingPileLength) || !IsEntered(r.m_dFootingDepth) || r.m_nE0Method == 0)
        SetStatusText("基本データを入力して下さい");
    else if (!IsEntered(r.m_dProjection))
        SetStatusText("突出長を入力して下さい");
    else
        ShowStrataDepthStatus();
}

bool CISChiso1::OnKillActive() {
    // The message only informs the user; leaving the page goes ahead either way.
    if (m_pRec != nullptr && StrataTooShortForPiles(m_pRec) == 1)
        AfxMessageBox("地盤座標が杭長を満足していません。地層を見直してください。", MB_ICONINFORMATION);
    // This unqualified call resolves to CISChiso1::CheckInput, which hides the single-length
    // version.
    CheckInput(m_pRec);
    return CISCom::OnKillActive();
}

void CISChiso1::OnBeforeCellChangeCoordinates(long oldRow, long oldCol, long newRow, long newCol,
                                              bool* cancel) {
    if (m_bCoordFilling || m_pRec == nullptr)
        return;
    const CDesignRecord& r = *m_pRec;
    // The cursor may only reach data rows and the columns of existing lines. With 3 strata, for
    // example, columns 1 to 6 are open and column 7 onward is refused.
    if (newRow < kCoordFirstRow || newCol < 1 || newCol >= 2 * Count() + 1) {
        *cancel = true;
        return;
    }
    // A node whose x is entered is not left without its y.
    const int oldNode = static_cast<int>(oldRow - kCoordFirstRow);
    // The rule applies only when the row changes, so moving from a node's x to its own y is never
    // refused here.
    if (oldNode >= 1 && oldNode < kNodes && oldCol >= 1 && newRow != oldRow) {
        const int j = static_cast<int>((oldCol - 1) / 2);
        if (IsEntered(X(r, j, oldNode)) && !IsEntered(Y(r, j, oldNode))) {
            *cancel = true;
            return;
        }
    }
    const int j = static_cast<int>((newCol - 1) / 2);
    const int k = static_cast<int>(newRow - kCoordFirstRow);
    const bool isX = newCol % 2 == 1;
    // The x of a node opens only once the node before it has both coordinates. The y of a node
    // opens only once its own x is entered.
    if (isX && k >= 1 && (!IsEntered(X(r, j, k - 1)) || !IsEntered(Y(r, j, k - 1))))
        *cancel = true;
    else if (!isX && !IsEntered(X(r, j, k)))
        *cancel = true;
}

int CISChiso1::CrossedLine(int j, double x1, double y1, double x2, double y2) const {
    const CDesignRecord& r = *m_pRec;
    // Only the lines of existing strata are tested. Each line is walked segment by segment until a
    // node without both coordinates ends it.
    for (int i = 0; i < Count(); ++i) {
        if (i == j)
            continue;
        for (int m = 0; m < kNodes - 1; ++m) {
            if (!IsEntered(X(r, i, m + 1)) || !IsEntered(Y(r, i, m + 1)))
                break;
            const double ax = X(r, i, m), ay = Y(r, i, m), bx = X(r, i, m + 1), by = Y(r, i, m + 1);
            // Lines that meet at a shared node do not cross.
            const auto at = [](double px, double py, double qx, double qy) {
                return Same(px, qx) && Same(py, qy);
            };
            // When an end of the new segment coincides with an end of the current segment, the
            // loop breaks, so the rest of line i is not tested.
            if (at(x1, y1, ax, ay) || at(x1, y1, bx, by) || at(x2, y2, ax, ay) || at(x2, y2, bx, by))
                break;
            double x = 0.0, y = 0.0;
            // A nonzero result from LineToLine in mode 0 is taken as a crossing, and the 0-based
            // number of the crossed line is returned.
            if (LineToLine(x1, y1, x2, y2, ax, ay, bx, by, &x, &y, 0) != 0)
                return i;
        }
    }
    return -1;
}

void CISChiso1::OnAfterEditCoordinates(long row, long col) {
    if (m_pRec == nullptr || row < kCoordFirstRow || col < 1)
        return;
    CDesignRecord& r = *m_pRec;
    CKuiGrid& g = m_coords;
    const int j = static_cast<int>((col - 1) / 2);
    const int k = static_cast<int>(row - kCoordFirstRow);
    const bool isX = col % 2 == 1;
    double min = -kCoordMax, max = kCoordMax;
    // The bounds are as follows. The x of node k ≥ 1 may not be below the x of node k−1. The y of
    // the first node of line j ≥ 1 may not be above the first y of line j−1.
    if (isX && k >= 1)
        min = X(r, j, k - 1); // x never decreases along a line
    else if (!isX && k == 0 && j >= 1)
        max = Y(r, j - 1, 0); // a line starts below the line above
    const DoubleField f =
        isX ? ZEKO_FIELD(r.m_aStrataBoundary[j][k]) : ZEKO_FIELD(r.m_aStrataBoundary[j][kNodes + k]);
    const std::string text = g.GetTextMatrix(row, col);
    const double old = f.Get();
    double v = 0.0;
    bool stored = false;
    // Text that does not parse, or a value equal to the old one, changes nothing. Only empty text
    // clears the coordinate to kNotEntered; any other text is replaced by the old value.
    if (!ParseDouble(text, &v) || v == old) {
        if (text.empty())
            f.Set(kNotEntered);
        else
            g.SetCellValueInRange(row, col, old, -kCoordMax, kCoordMax, kCoordFormat, "");
    } else if (!IsEntered(min) || !IsEntered(max) || v < min || v > max) {
        g.SetCellValueInRange(row, col, old, -kCoordMax, kCoordMax, kCoordFormat, "");
    } else {
        // Only a y of node k ≥ 1 completes a new segment from node k−1, so the crossing test runs
        // only then, using the typed y before it is stored.
        const int crossed =
            !isX && k >= 1 ? CrossedLine(j, X(r, j, k - 1), Y(r, j, k - 1), X(r, j, k), v) : -1;
        if (crossed >= 0) {
            MessageBeep(0);
            const std::string message =
                "入力された地層線が、第" + std::to_string(crossed + 1) + "層と交差しています。";
            SetStatusText(message.c_str());
            AfxMessageBox(message, MB_ICONINFORMATION);
            g.SetCellValueInRange(row, col, old, -kCoordMax, kCoordMax, kCoordFormat, "");
        } else {
            f.Set(v);
            g.SetCellValue(row, col, v, kCoordFormat, kNotEntered);
            SetModified();
            stored = true;
        }
    }
    (void)stored;
    // On to the y of the node, or to the x of the next one.
    if (isX)
        g.Select(row, col + 1);
    else if (k < kNodes - 1)
        g.Select(row + 1, col - 1);
    // Editing is turned back on, so the cell the cursor now rests on can be typed into directly.
    g.SetEditable(flexEDKbdMouse);
}

void CISChiso1::OnDeleteNode() {
    const long row = m_coords.GetRow(), col = m_coords.GetCol();
    if (m_pRec == nullptr || row < kCoordFirstRow || col < 1)
        return;
    CDesignRecord& r = *m_pRec;
    // The line comes from the current column, so either its x or its y cell selects the node.
    const int j = static_cast<int>((col - 1) / 2);
    const int k = static_cast<int>(row - kCoordFirstRow);
    // Every later node moves up one slot, and the freed last slot is cleared. For example,
    // deleting node 3 of a five-node line makes nodes 4 and 5 the new nodes 3 and 4.
    for (int m = k; m < kNodes - 1; ++m) {
        r.m_aStrataBoundary[j][m] = X(r, j, m + 1);
        r.m_aStrataBoundary[j][kNodes + m] = Y(r, j, m + 1);
    }
    r.m_aStrataBoundary[j][kNodes - 1] = kNotEntered;
    r.m_aStrataBoundary[j][2 * kNodes - 1] = kNotEntered;
    m_bCoordFilling = 1;
    ShowLine(j);
    m_bCoordFilling = 0;
}

void CISChiso1::OnInsertNode() {
    const long row = m_coords.GetRow(), col = m_coords.GetCol();
    if (m_pRec == nullptr || row < kCoordFirstRow || col < 1)
        return;
    CDesignRecord& r = *m_pRec;
    const int j = static_cast<int>((col - 1) / 2);
    const int k = static_cast<int>(row - kCoordFirstRow);
    // A line of 30 nodes has no room: its last node would be lost.
    if (IsEntered(X(r, j, kNodes - 1))) {
        MessageBeep(0);
        return;
    }
    // Nodes k to 28 move down one slot. Node k keeps its old values, so the inserted node starts
    // as a copy of the node it pushed down.
    for (int m = kNodes - 1; m > k; --m) {
        r.m_aStrataBoundary[j][m] = X(r, j, m - 1);
        r.m_aStrataBoundary[j][kNodes + m] = Y(r, j, m - 1);
    }
    m_bCoordFilling = 1;
    ShowLine(j);
    m_bCoordFilling = 0;
}

bool CISChiso1::DeriveStrataFromBoundaries() {
    CDesignRecord& r = *m_pRec;
    if (!IsEnteredFinite(r.m_dFootingDepth)) {
        SetStatusText("基本データを入力して下さい");
        return false;
    }
    // A nonzero result is used directly as the stratum number in the message.
    const int missing = DeriveCentreStrata(r);
    if (missing != 0) {
        const std::string message =
            "地層" + std::to_string(missing) + "の境界線が底版中心 (x = 0) にかかっていません。";
        SetStatusText(message.c_str());
        AfxMessageBox(message, MB_ICONINFORMATION);
        return false;
    }
    // One N row is set per stratum.
    r.m_nNValueCount = static_cast<int16_t>(Count());
    DerivePileLevels();
    return true;
}

void CISChiso1::DerivePileLevels() {
    CDesignRecord& r = *m_pRec;
    const bool perp = r.m_nSlopeDir != 0;
    // The row count is clamped to 0..30 because the per-row tables hold 30 entries.
    const int rows = std::clamp<int>(perp ? r.m_nGroupRowsPerp : r.m_nGroupRowsAxis, 0, 30);
    for (int g = 0; g < rows; ++g) {
        const double d = perp ? r.m_aRowTablePerp[g].dDistance : r.m_aRowTableAxis[g].dDistance;
        const double theta = r.m_aRowAngles[g][perp ? 1 : 0];
        const double length = r.m_aGroupBearingPileLength[g] + r.m_dProjection;
        // phi is 90° minus the row angle, in radians. With a 10° angle and a length of 20, for
        // example, phi is 80°, the tip is 19.70 below the head, and it lies 3.47 further left when
        // m_nRakedLengthMode is 0.
        const double phi = 1.570796326794895 - theta * kPi / 180.0;
        // The pile head of row g lies at x = −d on the bottom face of the footing, where y = 0.
        const double hx = -d, hy = 0.0;
        double tx = hx, ty = -length;
        if (r.m_nRakedPile != 0) {
            ty = -std::sin(phi) * length;
            if (r.m_nRakedLengthMode == 0)
                tx = hx - std::cos(phi) * length;
        }
        for (int i = 0; i < Count(); ++i) {
            // A line that the pile does not cross keeps kNotEntered for that row.
            r.m_aPileBoundaryLevels[g][i] = kNotEntered;
            for (int m = 0; m < kNodes - 1; ++m) {
                if (!IsEntered(X(r, i, m + 1)))
                    break;
                double cx = 0.0, cy = 0.0;
                if (LineToLine(hx, hy, tx, ty, X(r, i, m), Y(r, i, m), X(r, i, m + 1), Y(r, i, m + 1), &cx,
                               &cy, 2) == 0)
                    continue;
                // The level is the distance along the pile from its head, counted from the footing
                // depth. With a footing depth of 2 and a crossing 5 along the pile below the face,
                // for example, the level is −7.
                const double dist = std::hypot(cx - hx, cy - hy);
                r.m_aPileBoundaryLevels[g][i] =
                    cy < 0.0 ? -r.m_dFootingDepth - dist : -r.m_dFootingDepth + dist;
                break;
            }
        }
    }
}

void CISChiso1::OnPreview() {
    if (m_pRec == nullptr)
        return;
    // The result of the derivation is not tested before the embedment check runs.
    DeriveStrataFromBoundaries();
    RunEmbedCheck(m_pRec);
}

} // namespace zeko
