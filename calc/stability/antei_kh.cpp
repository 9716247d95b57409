// The subgrade-reaction grid of the result dialog and its KH edit: the layers of the current
// pile-kind No. with thickness, deformation modulus, KH and β of the three spring sets. An
// edited KH goes into the record's KH tables of that No.; its springs are recomputed with that
// No.'s own pile made current for the calculation only, and the whole pile group is analysed
// again, so the results, the report and the design texts all read the edited KH until the next
// full calculation rebuilds the tables from the input.
#include "calc/stability/antei.hpp"

#include "engine/group_analysis.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/unit_labels.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace zeko {

namespace {

// Back colour for layer rows that this fill brings into use. kGrey marks every row below the last
// layer of the current No.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0xC0C0C0;
// Two fixed header rows plus one row per possible layer: 2 + kMaxLayers (30) = 32 grid rows.
constexpr long kKhRows = 32;
constexpr int kMaxLayers = 30;

// The record's current pile fields (everything that making a pile-kind No. current writes),
// kept byte for byte so that a calculation on another No. leaves them as they were.
class CurrentPileFields {
  public:
    // Appends the bytes of each listed field in Fields() order into one buffer. The snapshot
    // therefore holds the sum of all their sizes.
    explicit CurrentPileFields(const CDesignRecord* r) {
        for (const Field& f : Fields())
            m_bytes.insert(m_bytes.end(), r->Bytes() + f.offset, r->Bytes() + f.offset + f.size);
    }
    // Walks the same list in the same order, so each field gets back its own bytes. The running
    // offset `at` is the sum of the earlier fields' sizes: if the first two fields took 4 and 8
    // bytes, the third is read from offset 12.
    void Restore(CDesignRecord* r) const {
        std::size_t at = 0;
        for (const Field& f : Fields()) {
            std::memcpy(r->Bytes() + f.offset, m_bytes.data() + at, f.size);
            at += f.size;
        }
    }

  private:
    // One record member, given by its byte offset inside CDesignRecord and its size.
    struct Field {
        std::size_t offset, size;
    };
// Builds a Field from offsetof and sizeof, so the list follows the record's layout when members
// move or change type. The macro is undefined again after Fields().
#define CURRENT_FIELD(m)                                                                                     \
    Field {                                                                                                  \
        offsetof(CDesignRecord, m), sizeof(CDesignRecord::m)                                                 \
    }
    // Built once, at first use. The constructor and Restore share this one list, which keeps their
    // byte order identical.
    static const std::vector<Field>& Fields() {
        static const std::vector<Field> fields = {
            CURRENT_FIELD(m_nCurGroup),
            CURRENT_FIELD(m_nPileClass),
            CURRENT_FIELD(m_dLength),
            CURRENT_FIELD(m_dProtrusion),
            CURRENT_FIELD(m_dBearingLength),
            CURRENT_FIELD(m_dYoung),
            CURRENT_FIELD(m_dInertia),
            CURRENT_FIELD(m_dSteelThickness),
            CURRENT_FIELD(m_dWallThickness),
            CURRENT_FIELD(m_dCorrosion),
            CURRENT_FIELD(m_dInnerSoilWeight),
            CURRENT_FIELD(m_nInnerSoilInput),
            CURRENT_FIELD(m_nLowerPile),
            CURRENT_FIELD(m_nNsfType),
            CURRENT_FIELD(m_dNeutralDepth),
            CURRENT_FIELD(m_dKv),
            CURRENT_FIELD(m_dArea),
            CURRENT_FIELD(m_dPipeArea),
            CURRENT_FIELD(m_dModulusZ),
            CURRENT_FIELD(m_dPrestress),
            CURRENT_FIELD(m_dRebarCover),
            CURRENT_FIELD(m_dRebarGap),
            CURRENT_FIELD(m_nRebarDia),
            CURRENT_FIELD(m_nCoreRebarDia),
            CURRENT_FIELD(m_nRebarCount),
            CURRENT_FIELD(m_nCoreRebarCount),
            CURRENT_FIELD(m_nCutoff),
            CURRENT_FIELD(m_dSectionMM),
            CURRENT_FIELD(m_nLayers),
            CURRENT_FIELD(m_aLayers),
        };
        return fields;
    }
#undef CURRENT_FIELD
    // The bytes of all listed fields, back to back, in list order.
    std::vector<unsigned char> m_bytes;
};

// What one spring calculation leaves in the engine's current arrays and the analysis reads
// back per pile-kind No., direction and variant.
struct SpringResult {
    // Index s is the spring set 0-2; the β arrays add a layer index of up to 30.
    double K1[3], K2[3], K3[3], K4[3], KHinge[3];
    double headFlex[4][3], groundFlex[4][3];
    double beta[3][30], betaL[3][30];
    // Read for l from 0 to `layers` inclusive, hence one entry more than the maximum layer count.
    double depth[31];
    // Per spring set and layer, a 5×5 matrix.
    double transfer[3][30][5][5];

    // Copies the engine's current arrays whole, whatever the layer count. This keeps the result of
    // one CalcSpringConstants run before the next run overwrites those arrays.
    void Take(const CKuiCalc& e) {
        std::memcpy(K1, e.m_dK1, sizeof K1);
        std::memcpy(K2, e.m_dK2, sizeof K2);
        std::memcpy(K3, e.m_dK3, sizeof K3);
        std::memcpy(K4, e.m_dK4, sizeof K4);
        std::memcpy(KHinge, e.m_dKHinge, sizeof KHinge);
        std::memcpy(headFlex, e.m_dHeadFlex, sizeof headFlex);
        std::memcpy(groundFlex, e.m_dGroundFlex, sizeof groundFlex);
        std::memcpy(beta, e.m_dLayerBeta, sizeof beta);
        std::memcpy(betaL, e.m_dLayerBetaL, sizeof betaL);
        std::memcpy(depth, e.m_dLayerDepth, sizeof depth);
        std::memcpy(transfer, e.m_dTransfer, sizeof transfer);
    }
    // Springs and flexibilities as variant v of No. g, and the transfer matrices of its layers
    // as direction d's.
    void Keep(CKuiCalc& e, int g, int v, int d, int layers) const {
        // The first index of m_dGroupK takes K1-K4 and the hinge spring as 0-4. m_dGroupFlex takes
        // the head flexibilities as 0-3 and the ground-line ones as 4-7.
        for (int s = 0; s < 3; ++s) {
            e.m_dGroupK[0][g][v][s] = K1[s];
            e.m_dGroupK[1][g][v][s] = K2[s];
            e.m_dGroupK[2][g][v][s] = K3[s];
            e.m_dGroupK[3][g][v][s] = K4[s];
            e.m_dGroupK[4][g][v][s] = KHinge[s];
            for (int k = 0; k < 4; ++k) {
                e.m_dGroupFlex[k][g][v][s] = headFlex[k][s];
                e.m_dGroupFlex[4 + k][g][v][s] = groundFlex[k][s];
            }
            // Only the first `layers` matrices of each set are written. Entries of deeper layers
            // in m_dGroupTransfer keep whatever they held.
            std::memcpy(e.m_dGroupTransfer[d][g][s], transfer[s], sizeof(transfer[s][0]) * layers);
        }
    }
};

// Entry [g][d][l] of per-layer table `set` (A, B, C: KH of spring sets 1-3; D, E, F: the same
// before the displacement relaxation). The tables lie unaligned in the packed record, so they
// are reached through the members, never through a plain double pointer.
double TableKh(const CDesignRecord* r, int set, int g, int d, int l) {
    // Sets 0-5 map to tables A-F; any other value reads table F through the default.
    switch (set) {
    case 0:
        return r->m_aLayerTableA[g][d][l];
    case 1:
        return r->m_aLayerTableB[g][d][l];
    case 2:
        return r->m_aLayerTableC[g][d][l];
    case 3:
        return r->m_aLayerTableD[g][d][l];
    case 4:
        return r->m_aLayerTableE[g][d][l];
    default:
        return r->m_aLayerTableF[g][d][l];
    }
}

// Only the relaxed tables can be written here: set 0 writes A, set 1 writes B, and every other
// value writes C. Tables D-F are never changed by the KH edit.
void SetTableKh(CDesignRecord* r, int set, int g, int d, int l, double v) {
    switch (set) {
    case 0:
        r->m_aLayerTableA[g][d][l] = v;
        break;
    case 1:
        r->m_aLayerTableB[g][d][l] = v;
        break;
    default:
        r->m_aLayerTableC[g][d][l] = v;
        break;
    }
}

// Columns 3, 5 and 7 hold the KH of spring sets 1-3; columns 4, 6 and 8 hold their β. (col - 3) /
// 2 turns 3, 5 and 7 into sets 0, 1 and 2.
bool IsKhColumn(long col) {
    return col == 3 || col == 5 || col == 7;
}

} // namespace

// Direction 1 is chosen only for H-steel piles with the second tab selected. Every other pile kind
// always shows and edits direction 0.
int CAntei::KhDirection() const {
    const CTabCtrl* tabs = KhTabs();
    return m_pRecord->m_nPileKind == kPileHSteel && tabs != nullptr && tabs->GetCurSel() == 1 ? 1 : 0;
}

// 32 rows by 9 columns, with two fixed header rows and the fixed No column. Merging the fixed
// cells lets equal header texts, such as the load-state names over each KH/β pair, join into one
// cell.
void CAntei::SetupKhGrid() {
    CKuiGrid& g = m_gridKh;
    g.SetGridSize(kKhRows, 9);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    g.SetRowHeight(1, 460);
    g.SetColAlignment(0, flexAlignCenterCenter);
    g.SetMergeCells(flexMergeFixedOnly);
    g.SetMergeRow(0, true);
    g.SetMergeRow(1, true);
    for (long c = 0; c < 9; ++c)
        g.SetMergeCol(c, true);
}

// Returns before setting m_bFilling when no record is attached.
void CAntei::FillKhGrid() {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return;
    // While set, OnKhEdited and OnKhBeforeRowColChange ignore the cell events that this fill
    // raises. It is cleared at the end.
    m_bFilling = 1;
    CKuiGrid& grid = m_gridKh;
    const bool si = r->m_nUnitSI != 0;
    // Factor from the held KH unit to the displayed one. OnKhEdited divides by the same factor to
    // store an edit.
    const double f = UnitDisplayFactor(UnitKind::SubgradeCoefficient, si);

    static const int kWidths[9] = {420, 1150, 1250, 1200, 1200, 1100, 1100, 1100, 1100};
    const std::string kh = std::string("KH\n(") + PageUnitLabel(UnitKind::SubgradeCoefficient, si) + ")";
    // E0 is shown as held: kgf/cm² in gravitational designs.
    const std::string e0 = std::string("変形係数\n(") + PageUnitLabel(UnitKind::DeformationModulus, si) + ")";
    const std::string head[2][9] = {
        {"No\n", "層  厚\n(ｍ)", e0, "常  時", "常  時", "LV1地震時(液状化考慮)", "LV1地震時(液状化考慮)",
         "LV1地震時(液状化無視)", "LV1地震時(液状化無視)"},
        {"No\n", "層  厚\n(ｍ)", e0, kh, "β\n(1/ｍ)", kh, "β\n(1/ｍ)", kh, "β\n(1/ｍ)"},
    };
    for (int c = 0; c < 9; ++c) {
        grid.SetColWidth(c, kWidths[c]);
        grid.SetFixedAlignment(c, flexAlignCenterCenter);
        grid.SetTextMatrix(0, c, head[0][c]);
        grid.SetTextMatrix(1, c, head[1][c]);
    }
    // Every one of the 30 rows is numbered, also those without a layer.
    for (long l = 0; l < kMaxLayers; ++l)
        grid.SetCellInt(l + 2, 0, static_cast<int>(l + 1), "%2d", 0);

    // An out-of-range current No. falls back to pile kind 0.
    const int g = r->m_nCurGroup >= 0 && r->m_nCurGroup < kMaxGroups ? r->m_nCurGroup : 0;
    const int d = KhDirection();
    const PileLayerEntry& t = r->m_aPileLayers[g];
    // n is the layer count of No. g; m is the count the record's current fields held from before.
    // Example: m = 5 and n = 3 clears rows 5-6 (layers 4-5), and then greys rows 5-31.
    const int n = std::clamp<int>(t.nLayers, 0, kMaxLayers);
    const int m = std::clamp<int>(r->m_nLayers, 0, kMaxLayers);
    for (int l = n; l < m; ++l)
        grid.SetCellText(l + 2, 1, l + 2, 8, "");
    for (int l = m; l < n; ++l)
        grid.SetCell(CellProperty::BackColor, l + 2, 1, l + 2, 8, kWhite);
    if (n < kMaxLayers)
        grid.SetCell(CellProperty::BackColor, n + 2, 1, kKhRows - 1, 8, kGrey);

    // For raked piles with length method 0, only the displayed thickness is lengthened by
    // 1/cos(angle). At 60° the factor is 2, so a 1.5 m layer shows 3.000. The record keeps the
    // plain thickness.
    double k = 1.0;
    if (r->m_nRakedPiles != 0 && r->m_nRakedLengthMethod == 0) {
        const double angle = r->m_nLengthMode != 0 && r->m_nSlopeDir != 0 ? r->m_adGroupAnglePerp[g]
                                                                          : r->m_adGroupAngleAxis[g];
        k = 1.0 / std::cos(angle * kPi / 180.0);
    }

    // The record's current layer count and layers become those of No. g. The click and cursor
    // handlers bound the editable rows by this count.
    r->m_nLayers = static_cast<int16_t>(n);
    // Tables A-F of No. g and direction d go into the dialog's work arrays. OnKhEdited reads m_pKh
    // as the value before an edit.
    double* work[6] = {m_pKh[0], m_pKh[1], m_pKh[2], m_pKhUnrelaxed[0], m_pKhUnrelaxed[1], m_pKhUnrelaxed[2]};
    for (int l = 0; l < n; ++l) {
        r->m_aLayers[l].dThickness = t.dThickness[l];
        r->m_aLayers[l].dE0 = t.dE0[l];
        r->m_aLayers[l].dDE = t.dSeismicFactor[l];
        for (int a = 0; a < 6; ++a)
            work[a][l] = TableKh(r, a, g, d, l);
        // The stored β of No. g is also put into the engine's current β array, which is what the
        // grid shows.
        for (int s = 0; s < 3; ++s)
            m_KuiCalc.m_dLayerBeta[s][l] = m_KuiCalc.m_dGroupBeta[g][d][s][l];

        const long row = l + 2;
        const double thickness = k * t.dThickness[l];
        // Values beyond the cell's range are shown in exponent form with an upper-case E, e.g.
        // 12345.6 as "   1.2E+04".
        if (thickness > 9999.999) {
            std::string text = FormatDouble("%10.1e", thickness);
            std::replace(text.begin(), text.end(), 'e', 'E');
            grid.SetTextMatrix(row, 1, text);
        } else {
            grid.SetCellValueInRange(row, 1, thickness, 0.0, 9999.999, "%4.3f", "");
        }
        if (t.dE0[l] > 999999.99) {
            std::string text = FormatDouble("%10.1e", t.dE0[l]);
            std::replace(text.begin(), text.end(), 'e', 'E');
            grid.SetTextMatrix(row, 2, text);
        } else {
            grid.SetCellValueInRange(row, 2, t.dE0[l], 0.0, 999999.99, "%6.2f", "");
        }
        for (int s = 0; s < 3; ++s) {
            // KH is shown in display units (times f), limited to 0 to 9999999.9.
            grid.SetCellValueInRange(row, 3 + 2 * s, f * work[s][l], 0.0, 9999999.9, "%9.1f", "");
            grid.SetCellValueInRange(row, 4 + 2 * s, m_KuiCalc.m_dLayerBeta[s][l], 0.0, 9.99999, "%7.5f", "");
        }
    }

    grid.SetRow(-1);
    grid.SetCol(-1);
    // A nonzero m_nLiquefaction hides the liquefaction-considered pair (columns 5-6). With
    // m_nLiquefaction 0 and a single liquefaction case, the liquefaction-ignored pair (columns
    // 7-8) is hidden instead.
    const bool noLiqRun = r->m_nLiquefaction != 0;
    const bool liqOnly = r->m_nLiquefaction == 0 && r->m_nLiqCases == 1;
    grid.SetColHidden(5, noLiqRun);
    grid.SetColHidden(6, noLiqRun);
    grid.SetColHidden(7, liqOnly);
    grid.SetColHidden(8, liqOnly);
    m_bFilling = 0;
}

void CAntei::OnKhTabChange(NMHDR*, LRESULT*) {
    // Refills from the other direction's tables, because KhDirection reads the new tab.
    FillKhGrid();
}

void CAntei::OnKhEdited(long row, long col) {
    if (m_bFilling || !IsKhColumn(col) || m_pRecord == nullptr)
        return;
    // Column 3, 5 or 7 gives spring set 0, 1 or 2; grid row 2 is layer 0.
    const int j = (static_cast<int>(col) - 3) / 2;
    const int l = static_cast<int>(row) - 2;
    if (l < 0 || l >= kMaxLayers)
        return;
    CDesignRecord* r = m_pRecord;
    CKuiGrid& grid = m_gridKh;
    const bool si = r->m_nUnitSI != 0;
    const double f = UnitDisplayFactor(UnitKind::SubgradeCoefficient, si);
    // The accepted input range in display units is r0 to 99999·r0: 1 to 99999 normally, 10 to
    // 999990 in SI. Any value outside it restores the old cell text and changes nothing.
    const double r0 = si ? 10.0 : 1.0;
    const double before = f * m_pKh[j][l];
    auto showBefore = [&] {
        grid.SetCellValueInRange(row, col, f * m_pKh[j][l], 0.0, 9999999.9, "%9.1f", "");
    };

    // The number as the cell showed it counts as unchanged too: typing back what one sees
    // starts nothing.
    double shown = 0.0;
    // A held 1234.56 shows as "   1234.6". Typing 1234.6 then matches `shown`, so no recalculation
    // starts and 1234.56 is kept.
    const bool hasShown = ParseDouble(FormatDouble("%9.1f", before), &shown);
    double v = 0.0;
    // Text that does not parse also just restores the old value.
    if (!ParseDouble(grid.GetTextMatrix(row, col), &v) || v == before || (hasShown && v == shown)) {
        showBefore();
        return;
    }
    if (v < r0 || v > 99999.0 * r0) {
        showBefore();
        return;
    }

    const int g = r->m_nCurGroup >= 0 && r->m_nCurGroup < kMaxGroups ? r->m_nCurGroup : 0;
    const int d = KhDirection();
    // Both directions' old table values are kept for the rollback, since a non-H-steel edit writes
    // both.
    const double kept[2] = {TableKh(r, j, g, 0, l), TableKh(r, j, g, 1, l)};
    // Stored in held units, in the work array and in the table of the shown direction.
    m_pKh[j][l] = v / f;
    SetTableKh(r, j, g, d, l, v / f);
    // For every pile kind but H-steel, d is 0. Direction 1 is made equal to direction 0, so both
    // directions always share one KH.
    if (r->m_nPileKind != kPileHSteel)
        SetTableKh(r, j, g, 1, l, TableKh(r, j, g, 0, l));
    // The edited cell shows the new value at once, before the springs are recalculated.
    grid.SetCellValueInRange(row, col, v, 0.0, 9999999.9, col == 7 ? "%6.1f" : "%9.1f", "");

    // On failure, FillKhGrid reloads m_pKh from the restored tables, so the work arrays lose the
    // edit too.
    if (!RecalculateGroupSprings(g)) {
        // Nothing of the edit stays: the tables, the work arrays and the grid as before.
        SetTableKh(r, j, g, 0, l, kept[0]);
        SetTableKh(r, j, g, 1, l, kept[1]);
        FillKhGrid();
        SetStatusText("軸直角バネ定数が作成できません");
        return;
    }
    // On success, the result grids are refilled, and the view is asked to close its section-result
    // windows.
    FillResultGrids();
    if (CWnd* view = m_pView.Get())
        view->SendMessage(WM_COMMAND, ID_ANTEI_CLOSE_SECTION_RESULTS, 0);
}

// Fails at once, before anything is changed, when No. g has fewer than 1 or more than 30 layers.
bool CAntei::RecalculateGroupSprings(int g) {
    CDesignRecord* r = m_pRecord;
    CKuiCalc& e = m_KuiCalc;
    const int layers = r->m_aPileLayers[g].nLayers;
    if (layers < 1 || layers > kMaxLayers)
        return false;

    // No. g is made wholly current for its springs, as the full calculation does, and the
    // current fields go back afterwards: the edit is no input.
    const CurrentPileFields current(r);
    // Pile data first, then its layers; both overwrite the fields that `current` has just saved.
    CopyGroupPileToCurrent(r, g);
    CopyGroupLayersToCurrent(r, g, layers);
    // Only raked piles get an angle: the perpendicular one when the length mode is set and the
    // slope direction is 1, else the axis one.
    double angle = 0.0;
    if (r->m_nRaked != 0)
        angle = r->m_nLengthMode != 0 && r->m_nSlopeDir == 1 ? r->m_aAngle2Perp[g] : r->m_aAngle2Axis[g];

    // One result per direction for the plain springs and one for the group-effect springs. Each
    // result holds, among others, 3×30×25 transfer entries.
    auto plain = std::make_unique<SpringResult[]>(2);
    auto effect = std::make_unique<SpringResult[]>(2);
    const bool groupEffect = r->m_nGroupEffect == 1;
    // The engine's layer arrays 1-6 take tables A-F of the direction being calculated.
    double* work[6] = {e.LayerArray1(), e.LayerArray2(), e.LayerArray3(),
                       e.LayerArray4(), e.LayerArray5(), e.LayerArray6()};
    bool ok = true;
    e.m_nStatus = 0;
    // Direction 0, then 1. The first nonzero return of CalcSpringConstants stops both passes.
    for (int dir = 0; dir < 2 && ok; ++dir) {
        for (int a = 0; a < 6; ++a)
            for (int l = 0; l < layers; ++l)
                work[a][l] = TableKh(r, a, g, dir, l);
        ok = e.CalcSpringConstants(dir, angle) == 0;
        if (ok)
            plain[dir].Take(e);
    }
    // Runs only with group effect 1. Each layer's KH in all six tables is scaled by that layer's
    // μ: the axis μ for direction 0, the perpendicular μ for direction 1.
    for (int dir = 0; dir < 2 && ok && groupEffect; ++dir) {
        const PileLayerEntry& t = r->m_aPileLayers[g];
        for (int a = 0; a < 6; ++a)
            for (int l = 0; l < layers; ++l)
                work[a][l] = TableKh(r, a, g, dir, l) * (dir == 0 ? t.dMuAxis[l] : t.dMuPerp[l]);
        ok = e.CalcSpringConstants(dir, angle) == 0;
        if (ok)
            effect[dir].Take(e);
    }
    // Restored before checking `ok`, so a failed run also leaves the record's current fields as
    // they were.
    current.Restore(r);
    if (!ok)
        return false;

    // β, βL, the layers + 1 depths and the springs of No. g are replaced per direction; the plain
    // springs become variants 0 and 1.
    for (int dir = 0; dir < 2; ++dir) {
        std::memcpy(e.m_dGroupBeta[g][dir], plain[dir].beta, sizeof plain[dir].beta);
        std::memcpy(e.m_dGroupBetaL[g][dir], plain[dir].betaL, sizeof plain[dir].betaL);
        for (int l = 0; l <= layers; ++l)
            e.m_dGroupDepth[g][dir][l] = plain[dir].depth[l];
        // Both passes write the transfer matrices of [dir][g], so with group effect the
        // group-effect matrices replace the plain ones.
        plain[dir].Keep(e, g, dir, dir, layers);
    }
    if (groupEffect) {
        for (int dir = 0; dir < 2; ++dir) {
            std::memcpy(e.m_dGroupBetaGE[dir][g], effect[dir].beta, sizeof effect[dir].beta);
            std::memcpy(e.m_dGroupBetaLGE[dir][g], effect[dir].betaL, sizeof effect[dir].betaL);
            // Group-effect springs go to variants 2 and 3.
            effect[dir].Keep(e, g, 2 + dir, dir, layers);
        }
    }

    // The whole pile group is analysed again with the new springs. The current fields are restored
    // a second time afterwards, so nothing the analysis leaves in them persists.
    const int analysed = e.AnalysePileGroup();
    current.Restore(r);
    // An analysis error is only shown as a message. The edit still counts as done and true is
    // returned.
    if (analysed != 0 && e.m_szCalcError[0] != '\0')
        AfxMessageBox(e.m_szCalcError, MB_OK | MB_ICONWARNING);
    return true;
}

// ---- Cursor and keys of the KH grid: only the KH cells of existing layers can be edited.

void CAntei::OnKhClick() {
    // Editing is turned on only for a row within the headers plus the layers, and then turned off
    // again for any non-KH column. With 5 layers, rows 2-6 qualify.
    CKuiGrid& g = m_gridKh;
    const int n = std::clamp<int>(m_pRecord->m_nLayers, 0, kMaxLayers);
    if (g.GetRow() <= n + 1)
        g.SetEditable(flexEDKbdMouse);
    if (!IsKhColumn(g.GetCol()))
        g.SetEditable(flexEDNone);
}

// Cancels any move onto a non-KH column or a row past the last layer. Moves made while filling are
// let through.
void CAntei::OnKhBeforeRowColChange(long, long, long newRow, long newCol, bool* cancel) {
    if (m_bFilling)
        return;
    const int n = std::clamp<int>(m_pRecord->m_nLayers, 0, kMaxLayers);
    if (newRow > n + 1 || !IsKhColumn(newCol))
        *cancel = true;
}

void CAntei::OnKhRowColChange() {
    // Editing is switched off after every cursor move and every key down, so only a click on a KH
    // cell turns it on.
    m_gridKh.SetEditable(flexEDNone);
}

void CAntei::OnKhKeyDown(short*, short) {
    m_gridKh.SetEditable(flexEDNone);
}

void CAntei::OnKhKeyPressEdit(long, long, short* key) {
    // Keys typed into the cell editor pass through the grid's number filter.
    CKuiGrid::FilterNumberKey(key, true);
}

} // namespace zeko
