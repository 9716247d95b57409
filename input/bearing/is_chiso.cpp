// The page 地層データ (single length): the strata grid with its columns chosen by the design,
// the display and cell rules, the keys, the strata buttons moving every per-stratum array, the
// bearing-layer boundary number, the group factor μ, the status texts and the leaving message.
#include "input/bearing/is_chiso.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeko {

namespace {

// Edits the strata of a pile design record in a grid whose columns follow one of two layouts.
// Without coordinates, a thickness column comes first. With coordinates (m_bCoords), soil, kind,
// unit weight and N move to grid columns 2 to 5 and thickness is dropped. Code names columns by
// the constants below, and Col() and Logical() translate them to and from grid columns. LayOut
// sets headers and widths from the record's flags, ShowStratum writes one row and may write
// fallbacks or μ back into the record, and the grid events gate editing by row range, grey cells
// and Locked(). The strata buttons shift every per-stratum array through MoveStrata and
// ResetStratum and then recompute the bearing boundary through MoveBoundary.
constexpr long kGridRows = CISChiso::kFirstRow + CISChiso::kMaxStrata;
// There are fourteen grid columns, 0 to 13. kColN is 14, past the last one, so it is never a grid
// column itself; Col() places it in column 5 only when coordinates are used.
constexpr long kGridCols = 14;
// Logical column numbers as laid out without coordinates. Column 0 holds the stratum number,
// column 1 is always hidden with width 0, and column 11 (DE level 2 type 1) has no name and
// appears as a literal.
enum : long {
    kColThickness = 2,
    kColSoil = 3,
    kColKind = 4,
    kColUnitWeight = 5,
    kColCohesion = 6,
    kColNsfCohesion = 7,
    kColMuAxis = 8,
    kColMuPerp = 9,
    kColDE1 = 10,
    kColDE2b = 12,
    kColModulus = 13,
    kColN = 14, // the N of a different-length design, which has no thickness column
};

// The index matches nSoilType: 0 is sandy and 1 is cohesive. A kind of -1, as Add and Insert leave
// a new stratum, matches neither and shows blank.
const char* const kKinds[2] = {"砂質土", "粘性土"};

// Joins kStrataSoilNames with '|' for the grid's combo list. The separator goes only between
// names, so the list has no leading or trailing bar.
std::string SoilNameList() {
    std::string list;
    for (const char* name : kStrataSoilNames)
        list += (list.empty() ? "" : "|") + std::string(name);
    return list;
}

// A numeric column: its range and format.
struct Column {
    long col;
    double min, max;
    const char* format;
};
// OnAfterEditGrid treats these bounds as inclusive. Thickness, unit weight and modulus have a
// positive minimum, so 0 is rejected for them, while cohesions, μ, DE and N accept 0. The DE
// factors are bounded to the range 0 to 1.
constexpr Column kColumns[] = {
    {kColThickness, 0.0001, 99.0, "%2.3f"}, {kColUnitWeight, 0.01, 99.99, "%2.2f"},
    {kColCohesion, 0.0, 9999.0, "%4.2f"},   {kColNsfCohesion, 0.0, 9999.0, "%4.2f"},
    {kColMuAxis, 0.0, 999.999, "%3.3f"},    {kColMuPerp, 0.0, 999.999, "%3.3f"},
    {kColDE1, 0.0, 1.0, "%2.3f"},           {11, 0.0, 1.0, "%2.3f"},
    {kColDE2b, 0.0, 1.0, "%2.3f"},          {kColModulus, 0.01, 9999999.0, "%7.2f"},
    {kColN, 0.0, 99.999, "%2.3f"},
};

// Uses a linear search. It returns nullptr for columns 0, 1, soil and kind, and OnAfterEditGrid
// uses that null result to tell text and combo columns from numeric ones.
const Column* FindColumn(long col) {
    for (const Column& c : kColumns)
        if (c.col == col)
            return &c;
    return nullptr;
}

// The stored value of numeric column `col` of stratum i.
DoubleField FieldOf(CDesignRecord& r, int i, long col) {
    // The modulus (13) and any unlisted column fall to the default and map to dE0. Callers pass
    // only columns that FindColumn finds.
    switch (col) {
    case kColThickness:
        return ZEKO_FIELD(r.m_aStrata[i].dThickness);
    case kColUnitWeight:
        return ZEKO_FIELD(r.m_aStrataUnitWeight[i]);
    case kColCohesion:
        return ZEKO_FIELD(r.m_aStrata[i].dCohesion);
    case kColNsfCohesion:
        return ZEKO_FIELD(r.m_aStrataNsfCohesion[i]);
    case kColMuAxis:
        return ZEKO_FIELD(r.m_aStrataMuAxis[i]);
    case kColMuPerp:
        return ZEKO_FIELD(r.m_aStrataMuPerp[i]);
    case kColDE1:
        return ZEKO_FIELD(r.m_aStrataDE1[i]);
    case 11:
        return ZEKO_FIELD(r.m_aStrataDE2a[i]);
    case kColDE2b:
        return ZEKO_FIELD(r.m_aStrataDE2b[i]);
    case kColN:
        return ZEKO_FIELD(r.m_aNValues[i].dN);
    default:
        return ZEKO_FIELD(r.m_aStrata[i].dE0);
    }
}

// Built once on the first call as a function-local static. Controls 1309 to 1314 and 1250 are the
// seven note lines that WriteNotes fills.
const DialogTemplate& ChisoTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        1004,
        "地層データ",
        {0, 0, 379, 300},
        "ＭＳ Ｐゴシック",
        9,
        {
            Grid(CISChiso::kGrid, {4, 4, 304, 212}),
            Button(CISChiso::kAddStratum, "地層追加", {314, 4, 60, 14}),
            Button(CISChiso::kInsertStratum, "地層挿入", {314, 22, 60, 14}),
            Button(CISChiso::kDeleteStratum, "地層削除", {314, 40, 60, 14}),
            Static(-1, "地層数：\n(MAX30)", {314, 60, 34, 20}),
            Static(CISChiso::kStrataCount, "0", {350, 60, 20, 10}),
            Static(-1, "支持層境界番号", {314, 86, 60, 10}),
            Edit(CISChiso::kBoundary, {314, 98, 30, 12}).Right(),
            Button(CISChiso::kPreview, "プレビュー", {314, 118, 60, 14}),
            Static(-1, "粘性土で粘着力が０なら周面摩擦力はＮ値より求めます", {314, 140, 60, 50}),
            Static(1309, "", {4, 220, 372, 10}),
            Static(1310, "", {4, 230, 372, 10}),
            Static(1311, "", {4, 240, 372, 10}),
            Static(1312, "", {4, 250, 372, 10}),
            Static(1313, "", {4, 260, 372, 10}),
            Static(1314, "", {4, 270, 372, 10}),
            Static(1250, "", {4, 280, 372, 10}),
        },
    };
    return t;
}

} // namespace

// The plain page uses the layout without coordinates. The three-argument constructor lets another
// page reuse this class with its own template and with m_bCoords set.
CISChiso::CISChiso() : CISChiso(1004, &ChisoTemplate(), false) {}

CISChiso::CISChiso(UINT templateId, const DialogTemplate* tmpl, bool coordinates)
    : CISCom(templateId), m_bCoords(coordinates) {
    SetTemplate(tmpl);
}

// Maps a logical column to its grid column, or to -1 when the current layout has none. Without
// coordinates only kColN is missing. With coordinates thickness is missing and soil, kind, unit
// weight and N go to 2, 3, 4 and 5. Columns from 6 up keep their number in both layouts.
long CISChiso::Col(long logical) const {
    if (!m_bCoords)
        return logical == kColN ? -1 : logical;
    switch (logical) {
    case kColThickness:
        return -1;
    case kColSoil:
        return 2;
    case kColKind:
        return 3;
    case kColUnitWeight:
        return 4;
    case kColN:
        return 5;
    default:
        return logical;
    }
}

// Inverse of Col() for grid columns. With coordinates, grid columns 2 to 5 give soil, kind, unit
// weight and kColN, and every other column comes back unchanged. Example: grid column 3 with
// coordinates gives kColKind (4).
long CISChiso::Logical(long col) const {
    if (!m_bCoords || col < 2 || col > 5)
        return col;
    static const long kLogical[] = {kColSoil, kColKind, kColUnitWeight, kColN};
    return kLogical[col - 2];
}

// Built once. It routes each button, the boundary edit's focus loss and each grid event to the
// handlers below, on top of the base class map.
const MessageMap* CISChiso::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CISChiso>(CISCom::ClassMessageMap())
                                      .Command(kAddStratum, &CISChiso::OnAddStratum)
                                      .Command(kInsertStratum, &CISChiso::OnInsertStratum)
                                      .Command(kDeleteStratum, &CISChiso::OnDeleteStratum)
                                      .Command(kPreview, &CISChiso::OnPreview)
                                      .Control(EN_KILLFOCUS, kBoundary, &CISChiso::OnKillFocusBoundary)
                                      .GridBeforeEdit(kGrid, &CISChiso::OnBeforeEditGrid)
                                      .GridAfterEdit(kGrid, &CISChiso::OnAfterEditGrid)
                                      .GridKeyPressEdit(kGrid, &CISChiso::OnKeyPressEditGrid)
                                      .GridKeyDown(kGrid, &CISChiso::OnKeyDownGrid)
                                      .GridBeforeRowColChange(kGrid, &CISChiso::OnBeforeCellChangeGrid)
                                      .GridRowColChange(kGrid, &CISChiso::OnCellChangedGrid)
                                      .GridMouseDown(kGrid, &CISChiso::OnMouseDownGrid)
                                      .GridClick(kGrid, &CISChiso::OnClickGrid)
                                      .Build();
    return &map;
}

void CISChiso::DoDataExchange(CDataExchange* pDX) {
    CISCom::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
}

// Clamps the stored count to 0..kMaxStrata so that loops over strata never index past the
// per-stratum arrays. It gives 0 when there is no record.
int CISChiso::Count() const {
    return m_pRec == nullptr ? 0 : std::clamp<int>(m_pRec->m_nStrataCount, 0, kMaxStrata);
}

// Computes μ = 1 − 0.2 × (2.5 − s/D) when the spacing s is below 2.5 diameters, and 1 otherwise; D
// is the column diameter for a soil-cement pile. Example: D = 1.0 and s = 2.0 give 1 − 0.2 × 0.5 =
// 0.9, and s = 1.0 gives 0.7. A spacing of zero or less, or a D that is not positive (the negated
// test also catches NaN), gives 1.
double CISChiso::GroupReductionFactor(double spacing) const {
    const CDesignRecord& r = *m_pRec;
    const double D = r.m_nPileKind == kPileSoilCement ? +r.m_dColumnDiameter : +r.m_dDiameter;
    if (spacing <= 0.0 || !(D > 0.0) || spacing >= 2.5 * D)
        return 1.0;
    return 1.0 - 0.2 * (2.5 - spacing / D);
}

// ShowStratum and GreyRowsBelow paint cells grey to close them, and OnBeforeEditGrid refuses any
// edit on a grey cell.
bool CISChiso::IsGrey(long row, long col) const {
    return m_grid.GetCell(CellProperty::BackColor, row, col) == static_cast<long>(CKuiGrid::kGrey);
}

// Columns the design locks: the DE factors of a ground that does not liquefy, the modulus
// estimated from N.
bool CISChiso::Locked(long col) const {
    // col is a grid column here. The DE and modulus columns have the same number in both layouts,
    // and DE is never locked when coordinates are used.
    const CDesignRecord& r = *m_pRec;
    return (!m_bCoords && col >= kColDE1 && col <= kColDE2b && r.m_nLiqEmbedded != 0) ||
           (col == kColModulus && r.m_nE0Method == 4);
}

// Walks left from DE level 2 type 2 past hidden, zero-width columns, and never goes below 2.
// Example: with level 2 off, columns 11 and 12 have width 0, so the result is 10.
long CISChiso::LastOpenColumn() const {
    long col = kColDE2b;
    while (col > 2 && m_grid.GetColWidth(col) == 0)
        --col;
    return col;
}

// Row 0 holds the headers and row 1 gets zero height. Unit weight shows only for pile kind 1 with
// method 7, and the NSF cohesion column only when m_nNegFriction is not 1. The perpendicular μ
// shows only when group effect is on and m_nStructure or m_nPier is non-zero.
void CISChiso::LayOut() {
    const CDesignRecord& r = *m_pRec;
    CKuiGrid& g = m_grid;
    g.SetGridSize(kGridRows, kGridCols);
    g.SetRowHeight(0, 460);
    g.SetRowHeight(1, 0);
    const bool si = r.m_nUnitSI != 0;
    const bool nsf = r.m_nNegFriction != 1;
    const char* stress = si ? "(kN/㎡)" : "(tf/㎡)";
    const bool group = r.m_nGroupEffect != 0;
    const bool level2 = r.m_nLevel2Ultimate == 1;
    const bool rotated = r.m_nPileKind == 1 && r.m_nMethod == 7;
    const std::string cohesion = (nsf ? "支持力計算用\n粘着力" : "粘着力\n") + std::string(stress);
    const std::string nsfCohesion = nsf ? "負の周面摩擦用\n粘着力" + std::string(stress) : "";
    const std::string unitWeight = si ? "有効単位体積\n重量 (kN/m3)" : "有効単位体積\n重量 (tf/m3)";
    const std::string modulus = si ? "変形係数\n(kN/㎡)" : "変形係数\n(kgf/c㎡)";
    // With coordinates, unit weight sits in column 4 and N in column 5, so the shown and width
    // arrays line up with what Col() returns.
    if (m_bCoords) {
        const std::string headers[kGridCols] = {"地\n層",
                                                "",
                                                "土　質\n",
                                                "土質種類\n",
                                                unitWeight,
                                                "Ｎ値\n",
                                                cohesion,
                                                nsfCohesion,
                                                "群杭の影響\n軸方向μ",
                                                "群杭の影響\n直角方向μ",
                                                nsf ? "低減係数DE\nﾚﾍﾞﾙ1" : "低減係数DE\nレベル1",
                                                "低減係数DE\nﾚﾍﾞﾙ2ﾀｲﾌﾟ1",
                                                "低減係数DE\nﾚﾍﾞﾙ2ﾀｲﾌﾟ2",
                                                modulus};
        const bool shown[kGridCols] = {
            true, false,  true,   true,  rotated,
            true, true,   nsf,    group, group && (r.m_nStructure != 0 || r.m_nPier != 0),
            true, level2, level2, true};
        const int widths[kGridCols] = {450,  0,    1650, 1000, 1450, 850,  nsf ? 1450 : 1000,
                                       1450, 1200, 1200, 1200, 1200, 1200, 1000};
        for (long col = 0; col < kGridCols; ++col) {
            // A hidden column gets both width 0 and the hidden flag. LastOpenColumn and
            // ShowStratum test the width.
            g.SetColWidth(col, shown[col] ? widths[col] : 0);
            g.SetColHidden(col, !shown[col]);
            g.SetTextMatrix(0, col, headers[col]);
            g.SetColAlignment(col, col <= 3 ? flexAlignCenterCenter : flexAlignRightCenter);
        }
        // Centres the header row whatever alignment was set for each column above.
        g.SetCell(CellProperty::Alignment, 0, 0, 0, kGridCols - 1, flexAlignCenterCenter);
        // Column 0 numbers every row from 1, whether or not it holds a stratum.
        for (long row = kFirstRow; row < kGridRows; ++row)
            g.SetCellInt(row, 0, static_cast<int>(row - kFirstRow + 1), "%2d", 0);
        return;
    }
    const std::string headers[kGridCols] = {
        "№\n",
        "",
        "層厚\n(m)",
        "土　質\n",
        "土質種類\n",
        unitWeight,
        cohesion,
        nsfCohesion,
        "群杭の影響\n軸方向μ",
        "群杭の影響\n直角方向μ",
        "低減係数DE\nレベル1地震",
        "低減係数DE\nﾚﾍﾞﾙ2ﾀｲﾌﾟ1",
        "低減係数DE\nﾚﾍﾞﾙ2ﾀｲﾌﾟ2",
        modulus,
    };
    const bool shown[kGridCols] = {
        true,    false,  true,   true,  true,
        rotated, true,   nsf,    group, group && (r.m_nStructure != 0 || r.m_nPier != 0),
        true,    level2, level2, true};
    const int widths[kGridCols] = {450,  0,    720,  1650, 1000, 1450, 1450,
                                   1450, 1200, 1200, 1200, 1200, 1200, 1000};
    for (long col = 0; col < kGridCols; ++col) {
        g.SetColWidth(col, shown[col] ? widths[col] : 0);
        g.SetColHidden(col, !shown[col]);
        g.SetTextMatrix(0, col, headers[col]);
        g.SetColAlignment(col, col == 0 || col == kColSoil || col == kColKind ? flexAlignCenterCenter
                                                                              : flexAlignRightCenter);
    }
    g.SetCell(CellProperty::Alignment, 0, 0, 0, kGridCols - 1, flexAlignCenterCenter);
    for (long row = kFirstRow; row < kGridRows; ++row)
        g.SetCellInt(row, 0, static_cast<int>(row - kFirstRow + 1), "%2d", 0);
}

// Writes stratum i into its row. withNames also redraws columns 2 to 5 (thickness or N, soil,
// kind, unit weight). Without it, only the columns from cohesion on are refreshed.
void CISChiso::ShowStratum(int i, bool withNames) {
    CDesignRecord& r = *m_pRec;
    CKuiGrid& g = m_grid;
    const long row = kFirstRow + i;
    // Columns are named by the single-length layout; Col() places them.
    const auto show = [&](long logical, const char* otherText, double otherValue) {
        const Column& c = *FindColumn(logical);
        const DoubleField f = FieldOf(r, i, logical);
        if (!g.SetCellValueInRange(row, Col(logical), f.Get(), c.min, c.max, c.format, otherText) &&
            IsEntered(otherValue))
            f.Set(otherValue);
    };
    const auto paint = [&](long logical, COLORREF colour) {
        const long col = Col(logical);
        g.SetCell(CellProperty::BackColor, row, col, row, col, static_cast<long>(colour));
    };
    if (withNames) {
        for (long col = 2; col <= 5; ++col)
            g.SetCell(CellProperty::BackColor, row, col, row, col, static_cast<long>(CKuiGrid::kWhite));
        if (m_bCoords)
            show(kColN, "0.000", 0.0);
        else
            show(kColThickness, "", kNotEntered);
        const int soil = r.m_aStrata[i].nSoil;
        g.SetTextMatrix(row, Col(kColSoil), StrataSoilName(soil));
        const int kind = r.m_aStrata[i].nSoilType;
        g.SetTextMatrix(row, Col(kColKind), kind == 0 || kind == 1 ? kKinds[kind] : "");
        // Unit weight is written only when LayOut gave its column a width; otherwise the cell is
        // blanked.
        if (g.GetColWidth(Col(kColUnitWeight)) > 0)
            show(kColUnitWeight, "", kNotEntered);
        else
            g.SetTextMatrix(row, Col(kColUnitWeight), "");
    }
    paint(kColCohesion, CKuiGrid::kWhite);
    // A different-length design shows and edits the cohesion of a sandy stratum like any other.
    if (r.m_aStrata[i].nSoilType == 0 && !m_bCoords)
        g.SetTextMatrix(row, kColCohesion, "----");
    else
        show(kColCohesion, "0.00", 0.0);
    if (r.m_nNegFriction != 1) {
        paint(kColNsfCohesion, CKuiGrid::kWhite);
        show(kColNsfCohesion, "0.00", 0.0);
    }
    // Without group effect, the μ cells are blanked and greyed, which also blocks their editing
    // through IsGrey. With group effect, both μ are recomputed from the spacings on every redraw
    // and overwrite the stored values.
    if (r.m_nGroupEffect == 0) {
        for (long col : {long{kColMuAxis}, long{kColMuPerp}}) {
            g.SetTextMatrix(row, col, "");
            paint(col, CKuiGrid::kGrey);
        }
    } else {
        r.m_aStrataMuAxis[i] = GroupReductionFactor(r.m_dMuSpacingAxis);
        r.m_aStrataMuPerp[i] = GroupReductionFactor(r.m_dMuSpacingPerp);
        for (long col : {long{kColMuAxis}, long{kColMuPerp}}) {
            paint(col, CKuiGrid::kWhite);
            show(col, "0.000", 0.0);
        }
    }
    // DE level 1 always shows, and the level 2 factors only when m_nLevel2Ultimate is 1.
    // Liquefaction greys them in both layouts, while Locked() applies only without coordinates.
    const bool liq = r.m_nLiqEmbedded != 0;
    for (long col = kColDE1; col <= kColDE2b; ++col) {
        if (col > kColDE1 && r.m_nLevel2Ultimate != 1)
            continue;
        show(col, "1.000", 1.0);
        paint(col, liq ? CKuiGrid::kGrey : CKuiGrid::kWhite);
    }
    // E0 method 4 leaves the modulus blank and grey. Otherwise a modulus the grid does not accept
    // is shown and stored as 0.0.
    if (r.m_nE0Method == 4) {
        g.SetTextMatrix(row, kColModulus, "");
        paint(kColModulus, CKuiGrid::kGrey);
    } else {
        paint(kColModulus, CKuiGrid::kWhite);
        show(kColModulus, "0.00", 0.0);
    }
}

// Redraws every stratum and then blanks and greys the unused rows, so a row freed by Delete loses
// its old text.
void CISChiso::ShowAll(bool withNames) {
    for (int i = 0; i < Count(); ++i)
        ShowStratum(i, withNames);
    GreyRowsBelow();
}

// Clears from column 2 to the last column, so the number in column 0 stays.
void CISChiso::GreyRowsBelow() {
    for (long row = kFirstRow + Count(); row < kGridRows; ++row) {
        for (long col = kColThickness; col < kGridCols; ++col)
            m_grid.SetTextMatrix(row, col, "");
        m_grid.SetCell(CellProperty::BackColor, row, kColThickness, row, kGridCols - 1,
                       static_cast<long>(CKuiGrid::kGrey));
    }
}

// Set 0 is used when m_nNegFriction is 1 and the NSF column is hidden. Its two empty last lines
// clear any text left from set 1, which adds the two lines about the NSF cohesion.
void CISChiso::WriteNotes() {
    static const char* const kNotes[2][7] = {
        {"・土質種類を「砂質土」とすると、粘着力は考慮できません。N値で評価します。",
         "・支持力計算用粘着力に「0.00」と入力すると、N値より評価しますが、N値が5未満の場合には周面摩擦力=0",
         "　となります。この場合、周面摩擦力を評価するには、結果画面にて粘着力を入力してください。",
         "・「支持杭」の場合、[支持層境界番号]を入力して下さい。詳細はヘルプ参照。",
         "・レベル2地震DEは、極限支持力の計算に使用します。", "", ""},
        {"・土質種類を「砂質土」とすると、粘着力は考慮できません。N値で評価します。",
         "・支持力計算用粘着力に「0.00」と入力すると、N値より評価しますが、N値が5未満の場合には周面摩擦力=0",
         "　となります。この場合、周面摩擦力を評価するには、結果画面にて粘着力を入力してください。",
         "・負の周面摩擦用粘着力に「0.00」と入力すると、N値より評価します。たとえ N値が5未満 でもN値より評価しますので",
         "　このような場合には粘着力を入力してください。",
         "・「支持杭」の場合、[支持層境界番号]を入力して下さい。詳細はヘルプ参照。",
         "・レベル2地震DEは、極限支持力の計算に使用します。"},
    };
    static const int kIds[7] = {1309, 1310, 1311, 1312, 1313, 1314, 1250};
    const int set = m_pRec->m_nNegFriction == 1 ? 0 : 1;
    for (int k = 0; k < 7; ++k) {
        SetDlgItemText(kIds[k], kNotes[set][k]);
        GetDlgItem(kIds[k])->SetTextColor(RGB(0, 0, 255));
    }
}

// The record keeps the boundary 0-based and the edit shows it 1-based, so a stored 4 shows "5".
// Any stored value outside 0..kMaxStrata−1, including -1, blanks the edit and is normalised to -1.
void CISChiso::ShowBoundary() {
    CDesignRecord& r = *m_pRec;
    const int shown = r.m_nBearingBoundary + 1;
    if (shown >= 1 && shown <= kMaxStrata) {
        SetDlgItemText(kBoundary, std::to_string(shown));
    } else {
        SetDlgItemText(kBoundary, "");
        r.m_nBearingBoundary = -1;
    }
}

// Keeps the boundary on the same stratum when a stratum is inserted or deleted at or above it;
// otherwise it follows the default, the second-last stratum (count − 2). An unset boundary, one on
// the old default, or one pushed past the new default takes the new default, and with fewer than
// two strata the input comes back unchanged. Example: count 5, boundary 1, insert at 1 gives b =
// 2, which is not the old default 3 and not above 4, so the result is 2.
int CISChiso::MoveBoundary(int boundary, int oldCount, int newCount, int at, int shift) {
    const int oldDefault = oldCount >= 2 ? oldCount - 2 : -1;
    int b = boundary;
    // shift is +1 for Insert, −1 for Delete and 0 for Add.
    if (b >= 0 && shift != 0 && at <= b)
        b += shift;
    const bool useDefault = boundary < 0 || boundary == oldDefault || b > newCount - 2;
    if (!useDefault)
        return b;
    return newCount >= 2 ? newCount - 2 : boundary;
}

// Reads the new count through Count(), so callers must store the new m_nStrataCount first.
void CISChiso::ApplyBoundaryRule(int oldCount, int at, int shift) {
    CDesignRecord& r = *m_pRec;
    r.m_nBearingBoundary =
        static_cast<int16_t>(MoveBoundary(r.m_nBearingBoundary, oldCount, Count(), at, shift));
    ShowBoundary();
}

// Only the first failing check sets text, in this order: basic data, projection, then strata
// depth.
void CISChiso::ShowStatus() {
    const CDesignRecord& r = *m_pRec;
    if (!IsEntered(r.m_dBearingPileLength) || !IsEntered(r.m_dFootingDepth) || r.m_nE0Method == 0)
        SetStatusText("基本データを入力して下さい");
    else if (!IsEntered(r.m_dProjection))
        SetStatusText("突出長を入力して下さい");
    else if (StrataTooShort(m_pRec) == 1)
        SetStatusText("入力された地層の下端が杭先端より上です");
}

// m_bFilling brackets the refill so that OnBeforeCellChangeGrid ignores the cell moves caused by
// SetRow and the redraw. With no record the grid is left unfilled.
bool CISChiso::OnInitDialog() {
    CISCom::OnInitDialog();
    SetModified(false);
    if (m_pRec == nullptr)
        return true;
    m_bFilling = 1;
    LayOut();
    m_grid.SetRow(0);
    ShowAll(true);
    SetDlgItemText(kStrataCount, std::to_string(Count()));
    m_grid.SetEditable(flexEDKbdMouse);
    m_bFilling = 0;
    return true;
}

bool CISChiso::OnSetActive() {
    if (m_pRec == nullptr)
        return CISCom::OnSetActive();
    CDesignRecord& r = *m_pRec;
    m_bFilling = 1;
    // Lays the grid out again on each activation so that headers, widths and hidden columns follow
    // the record's current flags. Names are not rewritten here.
    LayOut();
    WriteNotes();
    ShowStatus();
    // A ground that does not liquefy reduces nothing.
    if (!m_bCoords && r.m_nLiqEmbedded != 0 && r.m_nE0Method != 4) {
        for (int i = 0; i < Count(); ++i) {
            r.m_aStrataDE1[i] = 1.0;
            r.m_aStrataDE2a[i] = 1.0;
            r.m_aStrataDE2b[i] = 1.0;
        }
    }
    ShowAll(false);
    // Row and column -1 leave no cell selected when the page opens.
    m_grid.SetRow(-1);
    m_grid.SetCol(-1);
    ShowBoundary();
    m_bFilling = 0;
    return CISCom::OnSetActive();
}

// Warns in the status line and in a message box when the strata end above the pile tip, then runs
// CheckInput. The result is the base class's, so these checks do not hold the user on the page.
bool CISChiso::OnKillActive() {
    if (m_pRec != nullptr && StrataTooShort(m_pRec) == 1) {
        SetStatusText("入力された地層の下端が杭先端より上です");
        AfxMessageBox("入力された地層の下端が杭先端より上です。地層を見直してください。", MB_ICONINFORMATION);
    }
    CheckInput(m_pRec);
    return CISCom::OnKillActive();
}

// Refuses edits outside the filled strata, on grey cells and on locked columns. Soil and kind get
// combo lists, and other columns get an empty list so they edit as text.
void CISChiso::OnBeforeEditGrid(long row, long col, bool* cancel) {
    const int i = static_cast<int>(row - kFirstRow);
    if (m_pRec == nullptr || i < 0 || i >= Count() || IsGrey(row, col) || Locked(col)) {
        *cancel = true;
        return;
    }
    const CDesignRecord& r = *m_pRec;
    const long lc = Logical(col);
    if (lc == kColSoil) {
        m_grid.SetComboList(SoilNameList());
        const int soil = r.m_aStrata[i].nSoil;
        // Soil codes are 1-based. Outside 1..21 the combo starts at the fourth name.
        m_grid.SetComboIndex(soil >= 1 && soil <= 21 ? soil - 1 : 3);
    } else if (lc == kColKind) {
        m_grid.SetComboList("砂質土|粘性土");
        m_grid.SetComboIndex(0);
    } else {
        m_grid.SetComboList("");
        // Without coordinates, a sandy stratum's cohesion, shown as "----", cannot be edited.
        if (!m_bCoords && lc == kColCohesion && r.m_aStrata[i].nSoilType == 0)
            *cancel = true;
    }
}

// Stores the edited text back into the record: combo columns by matching the name, numeric columns
// after parsing and range checks.
void CISChiso::OnAfterEditGrid(long row, long col) {
    const int i = static_cast<int>(row - kFirstRow);
    if (m_pRec == nullptr || i < 0 || i >= Count())
        return;
    CDesignRecord& r = *m_pRec;
    CKuiGrid& g = m_grid;
    const std::string text = g.GetTextMatrix(row, col);
    const long lc = Logical(col);
    if (lc == kColSoil || lc == kColKind) {
        int index = -1;
        const int n = lc == kColSoil ? 21 : 2;
        // Searches the first 21 soil names or both kinds. index stays -1 when the text matches
        // none, and then nothing is stored.
        for (int k = 0; k < n; ++k) {
            if (text == (lc == kColSoil ? kStrataSoilNames[k] : kKinds[k]))
                index = k;
        }
        // Soil is stored 1-based and kind 0-based. Each is written and marked modified only when
        // it differs from the stored value.
        if (lc == kColSoil && index >= 0 && r.m_aStrata[i].nSoil != index + 1) {
            r.m_aStrata[i].nSoil = static_cast<int16_t>(index + 1);
            SetModified();
        } else if (lc == kColKind && index >= 0 && r.m_aStrata[i].nSoilType != index) {
            r.m_aStrata[i].nSoilType = static_cast<int16_t>(index);
            SetModified();
            // A sandy stratum has no cohesion (a different-length design keeps the one entered).
            if (!m_bCoords) {
                if (index == 0)
                    r.m_aStrata[i].dCohesion = 0.0;
                ShowStratum(i, false);
            }
        }
    } else if (const Column* c = FindColumn(lc)) {
        const DoubleField f = FieldOf(r, i, lc);
        const double old = f.Get();
        double x = 0.0;
        // For unparsable or unchanged text, an empty cell sets the field to kNotEntered without
        // marking the page modified; other text is replaced by the old value.
        if (!ParseDouble(text, &x) || x == old) {
            if (text.empty())
                f.Set(kNotEntered);
            else
                g.SetCellValueInRange(row, col, old, c->min, c->max, c->format, "");
        } else if (x < c->min || x > c->max) {
            g.SetCellValueInRange(row, col, old, c->min, c->max, c->format, "");
        } else {
            f.Set(x);
            g.SetCellValue(row, col, x, c->format, kNotEntered);
            SetModified();
        }
    }
    g.SetEditable(flexEDKbdMouse);
}

void CISChiso::OnKeyPressEditGrid(long, long, short* key) {
    CKuiGrid::FilterNumberKey(key, false);
}

// Outside the filled strata rows, the key is swallowed and editing is turned off. Enter then acts
// as the right arrow.
void CISChiso::OnKeyDownGrid(short* key, short shift) {
    const long row = m_grid.GetRow(), col = m_grid.GetCol();
    const int n = Count();
    const int i = static_cast<int>(row - kFirstRow);
    if (m_pRec == nullptr || i < 0 || i >= n) {
        m_grid.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    m_grid.SetEditable(flexEDKbdMouse);
    if (*key == VK_RETURN)
        *key = VK_RIGHT;
    const bool back = *key == VK_LEFT || (*key == VK_TAB && shift == 1);
    const bool forward = *key == VK_RIGHT || (*key == VK_TAB && shift == 0);
    // With the modulus locked a row ends at the last column before it.
    if (m_pRec->m_nE0Method == 4 && (back || forward)) {
        const long last = LastOpenColumn();
        // Left or Shift+Tab at column 2 (the first data column in both layouts) wraps to the
        // previous row's last open column. Right or Tab at or past that column wraps to column 2
        // of the next row, or stops on the last stratum.
        if (back && col == kColThickness && i > 0) {
            *key = 0;
            m_grid.Select(row - 1, last);
            m_grid.ShowCell(row - 1, last);
            return;
        }
        if (forward && col >= last) {
            *key = 0;
            if (i + 1 < n) {
                m_grid.Select(row + 1, kColThickness);
                m_grid.ShowCell(row + 1, kColThickness);
            }
            return;
        }
    }
    // Any key that FilterNavigationKey rejects, given the strata count, is swallowed.
    if (!m_grid.FilterNavigationKey(*key, shift, n))
        *key = 0;
}

// Does nothing while filling. Cancels a move below the last stratum row, onto the locked modulus,
// or, without coordinates and with liquefaction, onto DE level 1. Landing on the level 2 DE
// columns is allowed, but Locked() turns editing off there.
void CISChiso::OnBeforeCellChangeGrid(long, long, long newRow, long newCol, bool* cancel) {
    if (m_bFilling || m_pRec == nullptr)
        return;
    const CDesignRecord& r = *m_pRec;
    if (newRow - 1 > Count() || (r.m_nE0Method == 4 && newCol == kColModulus) ||
        (!m_bCoords && r.m_nLiqEmbedded != 0 && newCol == kColDE1)) {
        *cancel = true;
        return;
    }
    if (Locked(newCol))
        m_grid.SetEditable(flexEDNone);
}

// Each cell move starts with editing off and no combo. OnClickGrid or OnKeyDownGrid turns editing
// back on.
void CISChiso::OnCellChangedGrid() {
    m_grid.SetComboList("");
    m_grid.SetEditable(flexEDNone);
}

void CISChiso::OnMouseDownGrid(short, short, float x, float) {
    m_grid.SelectByPress(x);
}

// Editing is re-enabled only for a filled stratum row on an unlocked column.
void CISChiso::OnClickGrid() {
    const long row = m_grid.GetRow();
    const int i = static_cast<int>(row - kFirstRow);
    if (m_pRec == nullptr || i < 0 || i >= Count() || Locked(m_grid.GetCol()))
        return;
    m_grid.SetEditable(flexEDKbdMouse);
}

// Copies one stratum across every per-stratum array; m_aStrata carries thickness, soil, kind,
// cohesion and modulus together. N values move only with coordinates, the only layout that shows
// them.
void CISChiso::MoveStrata(int from, int to) {
    CDesignRecord& r = *m_pRec;
    r.m_aStrata[to] = r.m_aStrata[from];
    r.m_aStrataDE1[to] = r.m_aStrataDE1[from];
    r.m_aStrataNsfCohesion[to] = r.m_aStrataNsfCohesion[from];
    r.m_aStrataDE2a[to] = r.m_aStrataDE2a[from];
    r.m_aStrataDE2b[to] = r.m_aStrataDE2b[from];
    r.m_aStrataUnitWeight[to] = r.m_aStrataUnitWeight[from];
    r.m_aStrataMuAxis[to] = r.m_aStrataMuAxis[from];
    r.m_aStrataMuPerp[to] = r.m_aStrataMuPerp[from];
    if (m_bCoords)
        r.m_aNValues[to] = r.m_aNValues[from];
}

// A stratum as Insert makes it (thickness, unit weight and μ not entered, the other values
// their defaults) or as Delete leaves the vacated last entry (every value not entered).
void CISChiso::ResetStratum(int i, bool inserted) {
    CDesignRecord& r = *m_pRec;
    // Thicknesses of a different-length design are derived from the boundary lines.
    if (!m_bCoords)
        r.m_aStrata[i].dThickness = kNotEntered;
    else if (inserted)
        r.m_aNValues[i].dN = 0.0;
    r.m_aStrata[i].nSoil = 0;
    // An inserted stratum gets kind -1, which shows blank until one is chosen. The entry Delete
    // vacates gets 0.
    r.m_aStrata[i].nSoilType = static_cast<int16_t>(inserted ? -1 : 0);
    r.m_aStrata[i].dCohesion = inserted ? 0.0 : kNotEntered;
    r.m_aStrata[i].dE0 = inserted ? 0.0 : kNotEntered;
    r.m_aStrataNsfCohesion[i] = inserted ? 0.0 : kNotEntered;
    r.m_aStrataUnitWeight[i] = kNotEntered;
    r.m_aStrataMuAxis[i] = kNotEntered;
    r.m_aStrataMuPerp[i] = kNotEntered;
    // The DE factors are 1.0 in both cases, the same fallback ShowStratum writes.
    r.m_aStrataDE1[i] = 1.0;
    r.m_aStrataDE2a[i] = 1.0;
    r.m_aStrataDE2b[i] = 1.0;
}

// Appends at index n. At kMaxStrata it refuses, beeping only without coordinates. It raises the
// count before ApplyBoundaryRule reads it, then sets only the defaults below before drawing the
// row.
void CISChiso::OnAddStratum() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    const int n = Count();
    if (n >= kMaxStrata) {
        if (!m_bCoords)
            MessageBeep(0);
        return;
    }
    r.m_aStrata[n].nSoilType = -1;
    r.m_nStrataCount = static_cast<int16_t>(n + 1);
    // With shift 0 nothing moves, and only the default rule can change the boundary. Example: 5
    // strata with boundary 3 become 6 strata with boundary 4.
    ApplyBoundaryRule(n, n, 0);
    SetDlgItemText(kStrataCount, std::to_string(n + 1));
    m_grid.SetRedraw(false);
    m_bFilling = 1;
    r.m_aStrata[n].dCohesion = 0.0;
    if (r.m_nNegFriction != 1)
        r.m_aStrataNsfCohesion[n] = 0.0;
    r.m_aStrataDE1[n] = 1.0;
    if (r.m_nLevel2Ultimate == 1) {
        r.m_aStrataDE2a[n] = 1.0;
        r.m_aStrataDE2b[n] = 1.0;
    }
    r.m_aStrata[n].dE0 = 0.0;
    ShowStratum(n, true);
    m_grid.SetRedraw(true);
    // Column 2 is thickness without coordinates and soil with them.
    m_grid.Select(kFirstRow + n, kColThickness);
    m_grid.SetFocus();
    m_grid.SetEditable(flexEDKbdMouse);
    m_grid.SetSelectionMode(flexSelectionFree);
    m_bFilling = 0;
    StrataChanged();
}

// Needs a whole row selected, room for another stratum and a row in range. It moves the strata at
// and below that row down one, from the bottom up so that no entry is overwritten before it is
// copied, then resets the freed slot.
void CISChiso::OnInsertStratum() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    const int n = Count();
    const long row = m_grid.GetRow();
    if (m_grid.GetSelectionMode() != flexSelectionByRow || n >= kMaxStrata || row < kFirstRow ||
        row > n + 1) {
        MessageBeep(0);
        return;
    }
    const int at = static_cast<int>(row - kFirstRow);
    m_bFilling = 1;
    for (int k = n; k > at; --k)
        MoveStrata(k - 1, k);
    ResetStratum(at, true);
    r.m_nStrataCount = static_cast<int16_t>(n + 1);
    // Strata at or below the insert point move down, so a boundary there moves down with them.
    ApplyBoundaryRule(n, at, 1);
    ShowAll(true);
    SetDlgItemText(kStrataCount, std::to_string(n + 1));
    m_grid.SetRow(row);
    m_grid.SetFocus();
    // Selection returns to free mode, so a further Insert or Delete needs a row chosen again.
    m_grid.SetSelectionMode(flexSelectionFree);
    m_bFilling = 0;
    StrataChanged();
}

// Moves the strata below the chosen row up one, from the top down, lowers the count and resets the
// now unused last entry.
void CISChiso::OnDeleteStratum() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    const int n = Count();
    const long row = m_grid.GetRow();
    const bool chosen = row - 1 <= n && m_grid.GetSelectionMode() == flexSelectionByRow;
    // Without a chosen stratum a different-length design stays silent.
    if (m_bCoords && !chosen)
        return;
    if (!chosen || n < 1 || row < kFirstRow) {
        MessageBeep(0);
        return;
    }
    const int at = static_cast<int>(row - kFirstRow);
    for (int k = at; k < n - 1; ++k)
        MoveStrata(k + 1, k);
    r.m_nStrataCount = static_cast<int16_t>(n - 1);
    ResetStratum(n - 1, false);
    m_bFilling = 1;
    ShowAll(true);
    m_bFilling = 0;
    SetDlgItemText(kStrataCount, std::to_string(n - 1));
    SetModified();
    // Keeps the cursor on the same row, or on the new last stratum when the last one was deleted.
    // With no strata left, the row is not set.
    if (n - 1 > 0)
        m_grid.SetRow(std::min<long>(row, kFirstRow + n - 2));
    m_grid.SetFocus();
    // Runs after the count is lowered and passes the old count n, so MoveBoundary can recognise
    // the old default.
    ApplyBoundaryRule(n, at, -1);
    m_grid.SetSelectionMode(flexSelectionFree);
    StrataChanged();
}

void CISChiso::OnPreview() {
    RunEmbedCheck(m_pRec);
}

// Reads the 1-based boundary typed by the user. Empty text clears it to -1. A number from 1 to
// kMaxStrata is truncated and stored 0-based, so "3.7" stores 2 and shows "3". Any other text is
// ignored, and ShowBoundary puts back the stored value.
void CISChiso::OnKillFocusBoundary() {
    if (m_pRec == nullptr || IsClosingFocus())
        return;
    CDesignRecord& r = *m_pRec;
    const std::string text = GetDlgItemText(kBoundary);
    double x = 0.0;
    if (text.empty()) {
        if (r.m_nBearingBoundary >= 0)
            SetModified();
        r.m_nBearingBoundary = -1;
    } else if (ParseDouble(text, &x) && x >= 1.0 && x <= kMaxStrata) {
        const auto b = static_cast<int16_t>(std::trunc(x) - 1);
        if (b != r.m_nBearingBoundary)
            SetModified();
        r.m_nBearingBoundary = b;
    }
    ShowBoundary();
}

} // namespace zeko
