// Choosing the rows of a pile-head check: the automatic selection per case, the discards, the
// clicks on cases, piles and pile kinds, and the save and discard of the saved set.
#include "calc/pilehead/kuihed.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zeko {

// Maps the pressed button to an action. For check 4 without connection 1, the four buttons are max
// N, min N, discard case and discard all, with the button clamped to 0–3. Otherwise button 0
// depends on the check: min N for 4, max |H| for 1 and 3, max N for the rest. Button 1 discards
// the case, and any other discards all. Different-length designs use the per-kind pickers.
void CKuiHed::OnAutoSelect(UINT id) {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr || m_nStep < 0 || m_nStep >= kChecks)
        return;
    const int button = static_cast<int>(id) - IDC_KUIHED_AUTO1;
    const bool multi = DifferentLength();
    const bool methodB4 = m_nStep == 4 && r->m_nConnection != 1;
    enum { kMaxN, kMinN, kMaxH, kDiscardCase, kDiscardAll } action;
    if (methodB4) {
        static const decltype(kMaxN) kActions[4] = {kMaxN, kMinN, kDiscardCase, kDiscardAll};
        action = kActions[std::clamp(button, 0, 3)];
    } else if (button == 0) {
        action = m_nStep == 4 ? kMinN : (m_nStep == 1 || m_nStep == 3) ? kMaxH : kMaxN;
    } else {
        action = button == 1 ? kDiscardCase : kDiscardAll;
    }
    // With connection 1, min N considers only piles in tension (N < 0). Example: check 4 with
    // connection 1 and button 0 gives min N with pullOut on.
    const bool pullOut = r->m_nConnection == 1;
    switch (action) {
    case kMaxN:
        multi ? SelectMaxNPerKind() : SelectMaxNPerCase();
        break;
    case kMinN:
        multi ? SelectMinNPerKind(pullOut) : SelectMinNPerCase(pullOut);
        break;
    case kMaxH:
        multi ? SelectMaxHPerKind() : SelectMaxHPerCase();
        break;
    case kDiscardCase:
        // Discarding a case needs a chosen case; without one, the method returns before the grid
        // reset below.
        if (m_nCaseOfCheck[m_nStep] < 0)
            return;
        DiscardCase();
        break;
    case kDiscardAll:
        DiscardAll();
        break;
    }
    if (HasGrid(IDC_KUIHED_PILE_GRID)) {
        // The flag makes OnPileGridBeforeMove let the cursor clear instead of cancelling the move.
        m_bFillingGrid = 1;
        m_gridPiles.SetRow(-1);
        m_gridPiles.SetCol(-1);
        m_bFillingGrid = 0;
    }
}

namespace {

// Keeps the first of equal values: a later one replaces it only when strictly beyond.
struct Pick {
    // index −1 means nothing offered yet, so the first offer is always taken. Example: largest of
    // 5, 7, 7 keeps index 1.
    int index = -1;
    double value = 0.0;
    void Offer(int i, double v, bool largest) {
        if (index < 0 || (largest ? v > value : v < value)) {
            index = i;
            value = v;
        }
    }
};

} // namespace

// For each case, selects the case's grid row, which loads its forces through SetDesignCase. It
// then marks the pile with the largest N as pile j+1, replacing any earlier mark. After all cases,
// it refills the pile grid, runs the check once and goes back to the remembered case row.
void CKuiHed::SelectMaxNPerCase() {
    CDesignRecord* r = m_pRecord;
    const int step = m_nStep;
    const long remembered = HasGrid(IDC_KUIHED_CASE_GRID) ? m_gridCases.GetRow() : -1;
    const int cases = std::clamp<int>(r->m_nCases, 0, kCases);
    for (int q = 0; q < cases; ++q) {
        const int count = PilesOfDirection(DirectionOfCase(q));
        // Grid rows 0 and 1 are headers, so case q sits on row q + 2; SetDesignCase reads it back
        // as index a − 2.
        SelectCaseRow(q + 2);
        if (HasGrid(IDC_KUIHED_CASE_GRID))
            m_gridCases.SetCol(1);
        SetDesignCase();
        Pick pick;
        for (int j = 0; j < count; ++j)
            pick.Offer(j, CellN(m_CaseHeadForces[q][j]), true);
        if (pick.index < 0)
            continue;
        const int j = pick.index;
        m_dPileNo = j + 1.0;
        m_nPileOfCheck[step] = j;
        m_nPileMark[step][q][j] = static_cast<short>(j + 1);
        // If CollectSelectedPiles refuses the pile, the mark is rolled back to 0 so an uncollected
        // pile never stays chosen.
        if (!CollectSelectedPiles())
            m_nPileMark[step][q][j] = 0;
    }
    FillPileGrid();
    RunCurrentCheck();
    // If no case grid was present, the remembered row is −1, and SetDesignCase then returns
    // without changing the case.
    SelectCaseRow(remembered);
    SetDesignCase();
}

void CKuiHed::SelectMinNPerCase(bool pullOut) {
    CDesignRecord* r = m_pRecord;
    const int step = m_nStep;
    const long remembered = HasGrid(IDC_KUIHED_CASE_GRID) ? m_gridCases.GetRow() : -1;
    const int cases = std::clamp<int>(r->m_nCases, 0, kCases);
    for (int q = 0; q < cases; ++q) {
        const int count = PilesOfDirection(DirectionOfCase(q));
        SelectCaseRow(q + 2);
        if (HasGrid(IDC_KUIHED_CASE_GRID))
            m_gridCases.SetCol(1);
        SetDesignCase();
        Pick pick;
        for (int j = 0; j < count; ++j) {
            const double N = CellN(m_CaseHeadForces[q][j]);
            // Without pullOut every pile competes. With pullOut only negative N counts, and a case
            // with none picks nothing.
            if (!pullOut || N < 0.0)
                pick.Offer(j, N, false);
        }
        if (pick.index < 0)
            continue;
        const int j = pick.index;
        m_dPileNo = j + 1.0;
        m_nPileOfCheck[step] = j;
        m_nPileMark[step][q][j] = static_cast<short>(j + 1);
        if (!CollectSelectedPiles())
            m_nPileMark[step][q][j] = 0;
    }
    // m_nPileOfCheck is only set on a pick, so this warns when no pile in tension was found and
    // none was recorded for the check before.
    if (pullOut && m_nPileOfCheck[step] < 0)
        AfxMessageBox("引抜き杭がないため、照査不要です。", MB_OK);
    FillPileGrid();
    RunCurrentCheck();
    SelectCaseRow(remembered);
    SetDesignCase();
}

// Unlike the N pickers, this does not move the case grid or load each case. A pile that is already
// marked has its mark negated: mark 3 becomes −3, which a save skips because only positive marks
// are saved. An unmarked pile becomes j+1.
void CKuiHed::SelectMaxHPerCase() {
    CDesignRecord* r = m_pRecord;
    const int step = m_nStep;
    const int cases = std::clamp<int>(r->m_nCases, 0, kCases);
    for (int q = 0; q < cases; ++q) {
        const int count = PilesOfDirection(DirectionOfCase(q));
        Pick pick;
        // The checks use the size of H, so rank by it.
        for (int j = 0; j < count; ++j)
            pick.Offer(j, std::fabs(CellH(m_CaseHeadForces[q][j])), true);
        if (pick.index < 0)
            continue;
        const int j = pick.index;
        m_dPileNo = j + 1.0;
        m_nPileOfCheck[step] = j;
        short& mark = m_nPileMark[step][q][j];
        mark = mark != 0 ? static_cast<short>(-mark) : static_cast<short>(j + 1);
        if (!CollectSelectedPiles())
            mark = 0;
    }
    FillPileGrid();
    RunCurrentCheck();
}

namespace {
enum class Quantity { MaxN, MinN, MaxH };
}

// One pile per slope row in use and per case, for different-length designs.
static void SelectPerKind(CKuiHed& k, Quantity what, bool pullOut);

void CKuiHed::SelectMaxNPerKind() {
    SelectPerKind(*this, Quantity::MaxN, false);
}
void CKuiHed::SelectMinNPerKind(bool pullOut) {
    SelectPerKind(*this, Quantity::MinN, pullOut);
}
void CKuiHed::SelectMaxHPerKind() {
    SelectPerKind(*this, Quantity::MaxH, false);
}

// Clears the current case's marks for this step. m_nRowCount drops by the number of nonzero marks
// cleared (negative ones included) and never goes below 0.
void CKuiHed::DiscardCase() {
    const int c = m_nCaseOfCheck[m_nStep];
    if (c < 0 || c >= kCases)
        return;
    int cleared = 0;
    const int n = PilesOfCase(c);
    for (int i = 0; i < n; ++i) {
        if (m_nPileMark[m_nStep][c][i] != 0)
            ++cleared;
        m_nPileMark[m_nStep][c][i] = 0;
    }
    m_nRowCount = std::max(0, m_nRowCount - cleared);
    RunCurrentCheck();
    FillPileGrid();
}

void CKuiHed::DiscardAll() {
    // Different-length designs clear only this step's marks, pile by pile. Otherwise the whole
    // mark array is zeroed, the marks of every check included.
    if (DifferentLength()) {
        for (int c = 0; c < kCases; ++c) {
            const int n = PilesOfCase(c);
            for (int k = 0; k < n; ++k)
                m_nPileMark[m_nStep][c][k] = 0;
        }
    } else {
        std::memset(m_nPileMark, 0, sizeof m_nPileMark);
    }
    m_nRowCount = 0;
    RunCurrentCheck();
    FillPileGrid();
}

// Takes the case from the case grid's current row: row 2 gives case number 1 and index 0. Header
// rows and rows past m_nCases are ignored. The case's forces are then collected.
void CKuiHed::SetDesignCase() {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr || !HasGrid(IDC_KUIHED_CASE_GRID) || m_nStep < 0 || m_nStep >= kChecks)
        return;
    const long a = m_gridCases.GetRow();
    if (a < 2 || a - 1 > r->m_nCases)
        return;
    m_dCaseNo = a - 1.0;
    ShowValue(IDC_KUIHED_CASE, m_dCaseNo, 0, kCases, "%0.0f");
    m_nCaseOfCheck[m_nStep] = static_cast<int>(a) - 2;
    CollectCaseForces(true, static_cast<int>(a) - 2);
}

// Toggles the clicked pile's mark like SelectMaxHPerCase and highlights the row when the piles
// collect, then runs the check. Header rows, and rows whose columns 2 and 4 are both empty, only
// clear the cursor. Row 2 is pile 1 (j = 0).
void CKuiHed::OnPileGridClick() {
    if (!HasGrid(IDC_KUIHED_PILE_GRID) || m_nStep < 0 || m_nStep >= kChecks)
        return;
    CKuiGrid& g = m_gridPiles;
    const long row = g.GetRow();
    auto clearCursor = [&] {
        // clearCursor restores the flag it found rather than forcing it to 0, so it does not
        // disturb a fill already in progress.
        const int filling = m_bFillingGrid;
        m_bFillingGrid = 1;
        g.SetRow(-1);
        g.SetCol(-1);
        m_bFillingGrid = filling;
    };
    const int c = m_nCaseOfCheck[m_nStep];
    if (row < 2 || (g.GetTextMatrix(row, 2).empty() && g.GetTextMatrix(row, 4).empty()) || c < 0 ||
        c >= kCases) {
        clearCursor();
        return;
    }
    m_bFillingGrid = 1;
    m_dPileNo = row - 1.0;
    ShowValue(IDC_KUIHED_PILE, m_dPileNo, 0, 30, "%0.0f");
    const int j = static_cast<int>(row) - 2;
    m_nPileOfCheck[m_nStep] = j;
    short& mark = m_nPileMark[m_nStep][c][j];
    mark = mark != 0 ? static_cast<short>(-mark) : static_cast<short>(j + 1);
    if (CollectSelectedPiles()) {
        g.SetRow(row);
        g.ToggleRowHighlight();
        RunCurrentCheck();
    } else {
        // A refused pile loses its mark and is neither highlighted nor checked.
        mark = 0;
    }
    g.SetRow(-1);
    g.SetCol(-1);
    m_bFillingGrid = 0;
}

void CKuiHed::OnPileGridBeforeMove(long, long, long newRow, long newCol, bool* cancel) {
    // While the grid is being filled, and when the cursor is being cleared (column −1 or negative
    // row), every move is allowed.
    if (m_bFillingGrid || newCol == -1 || newRow < 0)
        return;
    if (newRow < 2 ||
        (m_gridPiles.GetTextMatrix(newRow, 2).empty() && m_gridPiles.GetTextMatrix(newRow, 4).empty()))
        *cancel = true;
}

// Row 1 is kind 0. A click on a kind row makes it the record's current group, loads that kind's
// pile-head data and takes its in-use flag from the column 1 check box. Marks of kinds now unused
// are pruned before the pile grid is refilled. The check is not rerun for pile kind 4 at check 4
// with connection 2.
void CKuiHed::OnKindGridClick() {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr || !HasGrid(IDC_KUIHED_KIND_GRID))
        return;
    CKuiGrid& g = m_gridKinds;
    const long row = g.GetRow();
    if (row <= 0 || row > SlopeRows()) {
        // A cleared choice leaves the record's current kind as it is.
        m_nKind = -1;
        m_bFillingGrid = 1;
        g.SetRow(-1);
        g.SetCol(-1);
        m_bFillingGrid = 0;
        return;
    }
    const int k = static_cast<int>(row) - 1;
    m_nKind = static_cast<short>(k);
    r->m_nCurGroup = static_cast<int16_t>(k);
    LoadKindHeadData(k);
    m_nKindInUse[k] = g.GetCellChecked(row, 1) ? 1 : 0;
    PruneUnusedKindMarks();
    FillPileGrid();
    if (!(r->m_nPileKind == 4 && m_nStep == 4 && r->m_nConnection == 2))
        RunCurrentCheck();
}

void CKuiHed::OnKindGridBeforeMove(long, long, long newRow, long, bool* cancel) {
    if (m_bFillingGrid)
        return;
    // The kind grid can only be moved and edited in different-length designs, and within the slope
    // rows in use.
    if (!DifferentLength() || newRow > SlopeRows())
        *cancel = true;
}

void CKuiHed::OnKindGridBeforeEdit(long row, long, bool* cancel) {
    if (!DifferentLength() || row > SlopeRows())
        *cancel = true;
}

// For each case and each position in the case's direction, finds the position's kind e. If that
// kind is not in use, clears the positive marks of every check at that position. Negative
// (unchosen) marks are left as they are.
void CKuiHed::PruneUnusedKindMarks() {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr || !DifferentLength())
        return;
    const int cases = std::clamp<int>(r->m_nCases, 0, kCases);
    const PositionList lists[2] = {PositionsOf(1), PositionsOf(2)};
    for (int k = 0; k < cases; ++k) {
        const int dir = DirectionOfCase(k);
        const PositionList& list = lists[dir - 1];
        for (int p = 0; p < list.count; ++p) {
            int e = 0, d = 0;
            PositionIn(list.rows, list.cols, p, dir, &e, &d);
            if (m_nKindInUse[e] == 1)
                continue;
            for (int c = 0; c < kChecks; ++c)
                if (m_nPileMark[c][k][p] > 0)
                    m_nPileMark[c][k][p] = 0;
        }
    }
}

void CKuiHed::CopyRowToSaved(int c, int row, int slot) {
    m_dSavedValue1[c][slot] = m_dCheckValue1[c][row];
    m_dSavedValue2[c][slot] = m_dCheckValue2[c][row];
    m_dSavedValue3[c][slot] = m_dCheckValue3[c][row];
    m_dSavedValue4[c][slot] = m_dCheckValue4[c][row];
    // Only check 4 carries the 30 virtual-section values into the saved set.
    if (c == 4)
        for (int v = 0; v < 30; ++v)
            m_dSavedVirtualValues[v][slot] = m_dVirtualValues[v][row];
    m_nSavedDir[c][slot] = m_nRowDir[c][row];
    std::memcpy(m_szSavedCase[c][slot], m_szRowCase[c][row], sizeof m_szSavedCase[c][slot]);
    m_nSavedLoadState[c][slot] = m_nRowLoadState[c][row];
    m_nSavedCaseCode[c][slot] = m_nRowCaseCode[c][row];
    m_dSavedFactor[c][slot] = m_dRowFactor[c][row];
    m_dSavedN[c][slot] = m_dRowN[c][row];
    m_dSavedH[c][slot] = m_dRowH[c][row];
    m_dSavedM[c][slot] = m_dRowM[c][row];
}

// Returns the first of check c's collected rows that matches case k and position (e, d), or −1.
// The row count is clamped to 0…kRows.
int CKuiHed::CollectedRowOf(int c, int k, int e, int d) const {
    const int rows = std::clamp(m_nCheckRows[c], 0, kRows);
    for (int q = 0; q < rows; ++q)
        if (m_nRowCase[q] == k && m_nRowPileI[c][q] == e && m_nRowPileJ[c][q] == d)
            return q;
    return -1;
}

void CKuiHed::OnSaveSelection() {
    CDesignRecord* r = m_pRecord;
    const int c = m_nStep;
    if (r == nullptr || c < 0 || c >= kChecks)
        return;

    // The rows to save, in the order of the saved set: slot s takes collected row rowOf[s] of
    // pile pileOf[s] of design case caseOf[s].
    int rowOf[kRows], pileOf[kRows], caseOf[kRows];
    int n = 0;
    if (!ManualMode()) {
        const int cases = std::clamp<int>(r->m_nCases, 0, kCases);
        const bool multi = DifferentLength();
        // Each case's marks index the positions of its own direction, whichever list the pile
        // grid shows.
        short rows[kPositions], cols[kPositions];
        for (int k = 0; k < cases && n < kRows; ++k) {
            const int dir = DirectionOfCase(k);
            const int piles = multi ? ListPositionsInto(dir, rows, cols) : PilesOfDirection(dir);
            for (int p = 0; p < piles && n < kRows; ++p) {
                if (m_nPileMark[c][k][p] <= 0)
                    continue;
                int e = 0, d = p;
                if (multi)
                    PositionIn(rows, cols, p, dir, &e, &d);
                // A marked pile without its collected row (the check has not run since it was
                // marked) is refused: another pile's row must never be stored in its place.
                const int row = CollectedRowOf(c, k, e, d);
                if (row < 0) {
                    MessageBeep(MB_OK);
                    return;
                }
                rowOf[n] = row;
                pileOf[n] = p;
                caseOf[n] = k;
                ++n;
            }
        }
    } else {
        // In manual mode the mark index is the row itself, and everything counts as case 0.
        for (int k = 0; k < std::min(m_nRowCount, kRows); ++k) {
            if (m_nPileMark[c][0][k] <= 0)
                continue;
            rowOf[n] = k;
            pileOf[n] = k;
            caseOf[n] = 0;
            ++n;
        }
    }
    // A save without any chosen pile keeps what was saved before.
    if (n == 0)
        return;
    // The step's saved set is emptied first: slots of an earlier, larger save would otherwise
    // come back as chosen piles.
    for (int k = 0; k < kCases; ++k)
        std::fill(std::begin(m_nSavedPile[c][k]), std::end(m_nSavedPile[c][k]), short{-1});
    // Buoyancy, liquefaction and the pile's row position come from the collected rows only in
    // automatic mode; manual rows get position 0.
    const bool fromCases = !ManualMode();
    for (int s = 0; s < n; ++s) {
        const int row = rowOf[s];
        // The slot index runs across cases. Example: case 0 marks piles 2 and 5, and case 1 marks
        // pile 3. Slots are then [0][0] = 2, [0][1] = 5 and [1][2] = 3, and every other entry
        // stays −1.
        m_nSavedPile[c][caseOf[s]][s] = static_cast<short>(pileOf[s]);
        CopyRowToSaved(c, row, s);
        if (fromCases) {
            m_nSavedBuoyancy[c][s] = m_nRowBuoyancy[c][row];
            m_nSavedLiquefaction[c][s] = m_nRowLiquefaction[c][row];
            m_nSavedPileI[c][s] = m_nRowPileI[c][row];
        } else {
            m_nSavedPileI[c][s] = 0;
        }
    }
    m_nSavedCount[c] = static_cast<short>(n);
}

void CKuiHed::OnDiscardSelection() {
    const int c = m_nStep;
    if (c < 0 || c >= kChecks)
        return;
    for (int k = 0; k < kCases; ++k)
        std::fill(std::begin(m_nSavedPile[c][k]), std::end(m_nSavedPile[c][k]), short{-1});
    m_nSavedCount[c] = 0;
}

// For each case and each kind in use, picks among the positions of that kind by largest N,
// smallest N or largest |H|. An unmarked pick becomes b+1. Unlike the per-case pickers, an
// existing mark is kept as it is, and the earlier mark comes back if collection fails.
static void SelectPerKind(CKuiHed& h, Quantity what, bool pullOut) {
    CDesignRecord* r = h.m_pRecord;
    const int step = h.m_nStep;
    const int cases = std::clamp<int>(r->m_nCases, 0, CKuiHed::kCases);
    // The number of kinds is the row count across or along the slope, depending on the slope
    // direction, clamped to 30.
    const int groups = std::clamp<int>(r->m_nSlopeDir != 0 ? r->m_nRowsPerp : r->m_nRowsAxis, 0, 30);
    // With head fixity 2, N and H are read from cell slots 4 and 5 instead of 0 and 1.
    const bool hinged = r->m_nHeadFix == 2;
    for (int i = 0; i < cases; ++i) {
        // Any direction other than 2 is treated as direction 1.
        const int dir = r->m_aCases[i].m_nDirection == 2 ? 2 : 1;
        // The list is kept here: collecting the rows lists the positions of other cases.
        short rows[CKuiHed::kPositions] = {};
        short cols[CKuiHed::kPositions] = {};
        const short count = h.ListPositionsInto(dir, rows, cols);
        // rowFirst decides whether a position's kind index e comes from its row or its column.
        // That depends on whether the case runs along the slope direction.
        const bool rowFirst = (r->m_nSlopeDir == 0 && dir == 1) || (r->m_nSlopeDir == 1 && dir == 2);
        for (int g = 0; g < groups; ++g) {
            if (h.m_nKindInUse[g] != 1)
                continue;
            Pick pick;
            for (int k = 0; k < count; ++k) {
                const int e = rowFirst ? rows[k] : cols[k];
                const int d = rowFirst ? cols[k] : rows[k];
                // Only positions of kind g with indexes inside the 30 × 30 grid are ranked; b is
                // an index in this case's position list.
                if (e != g || e < 0 || e >= 30 || d < 0 || d >= 30)
                    continue;
                const PileResultCell& cell = h.m_CaseGrid[i][e][d];
                const double N = hinged ? cell.d[4] : cell.d[0];
                const double H = hinged ? cell.d[5] : cell.d[1];
                switch (what) {
                case Quantity::MaxN:
                    pick.Offer(k, N, true);
                    break;
                case Quantity::MinN:
                    if (!pullOut || N < 0.0)
                        pick.Offer(k, N, false);
                    break;
                case Quantity::MaxH:
                    pick.Offer(k, std::fabs(H), true);
                    break;
                }
            }
            if (pick.index < 0)
                continue;
            const int b = pick.index;
            h.m_dPileNo = b + 1.0;
            h.m_nPileOfCheck[step] = b;
            short& mark = h.m_nPileMark[step][i][b];
            const short before = mark;
            if (mark == 0)
                mark = static_cast<short>(b + 1);
            if (!h.CollectSelectedPiles())
                mark = before == 0 ? short{0} : before;
        }
    }
    // As in SelectMinNPerCase, the warning appears when no pile in tension was found and none was
    // recorded for the check.
    if (pullOut && h.m_nPileOfCheck[step] < 0)
        AfxMessageBox("引抜き杭がないため、照査不要です。", MB_OK);
    h.FillPileGrid();
    h.RunCurrentCheck();
}

} // namespace zeko
