// The choice of the (load case, pile) pairs the stress check evaluates: a click on a pile row,
// the automatic choice of the largest or smallest axial force per case, and discarding. A
// selection carries a running number 1..150 over the calculated cases; the numbers always run
// from 1 to the count without gaps, in the order the selections were made.
#include "calc/section/danmen/danmen.hpp"

#include "platform/services.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zeko {

namespace {

// Status-bar text shown together with the message box kLimitMessage when ToggleCaseSelection
// refuses a new selection because m_nSelCount has reached kDanmenMaxSelections.
constexpr const char* kLimitStatus = "これ以上登録できません。";
constexpr const char* kLimitMessage = "計算結果を保存できる数を超えました。\nこれ以上は登録できません。\n";

} // namespace

// Counts only the calculated case rows 0..kManualCase-1, so pairs numbered in the kManualCase row
// are left out; for example, two cases with one numbered pile each give 2.
short CDanmen::CountSelections() const {
    int n = 0;
    for (int c = 0; c < kManualCase; ++c)
        for (int p = 0; p < kDanmenSelPiles; ++p)
            if (m_aSelOrder[c][p] > 0)
                ++n;
    return static_cast<short>(n);
}

// Renumbers the positive numbers of the calculated cases to 1..count in their old order; for
// example, 2, 5 and 7 become 1, 2 and 3, and m_nSelCount becomes 3. The kManualCase row is not
// touched.
void CDanmen::CompactSelections() {
    struct Numbered {
        short number;
        int c, p;
    };
    std::vector<Numbered> numbered;
    for (int c = 0; c < kManualCase; ++c)
        for (int p = 0; p < kDanmenSelPiles; ++p)
            if (m_aSelOrder[c][p] > 0)
                numbered.push_back({m_aSelOrder[c][p], c, p});
    // stable_sort keeps equal numbers in scan order, case first and then pile, so duplicates get
    // consecutive numbers instead of swapping.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const Numbered& a, const Numbered& b) { return a.number < b.number; });
    for (std::size_t i = 0; i < numbered.size(); ++i)
        m_aSelOrder[numbered[i].c][numbered[i].p] = static_cast<short>(i + 1);
    m_nSelCount = static_cast<short>(numbered.size());
}

// Rows 0 and 1 are headers. A data row counts only if its key column holds text: column 5 when
// stability results exist and m_nLengthMode is 0, and column 2 otherwise.
bool CDanmen::IsPileRow(long row) const {
    if (row < 2 || row >= m_gridPiles.GetRows())
        return false;
    const bool single = HasStabilityResults() && m_pRecord->m_nLengthMode == 0;
    return !m_gridPiles.GetTextMatrix(row, single ? 5 : 2).empty();
}

void CDanmen::OnPileGridBeforeRowColChange(long, long, long newRow, long newCol, bool* cancel) {
    // Moves made while the grid is being filled, and moves that clear the column, always pass; any
    // other move onto a header or empty row is cancelled.
    if (m_bFilling == 1 || newCol == -1)
        return;
    if (!IsPileRow(newRow))
        *cancel = true;
}

void CDanmen::OnPileGridClick() {
    CKuiGrid& g = m_gridPiles;
    CDanmenCalc& e = *m_pCalc;
    const long row = g.GetRow();
    // Clears the cursor with m_bFilling set so that OnPileGridBeforeRowColChange does not cancel
    // it. The caller's flag value is restored afterwards rather than reset to 0.
    auto leave = [&](bool noRow) {
        const int saved = m_bFilling;
        m_bFilling = 1;
        g.SetCol(-1);
        if (noRow)
            g.SetRow(0);
        m_bFilling = saved;
    };
    if (row <= 1) {
        leave(true);
        return;
    }
    if (!IsPileRow(row)) {
        // The row is reset only in the layout where IsPileRow reads column 5.
        leave(HasStabilityResults() && m_pRecord->m_nLengthMode == 0);
        return;
    }
    const bool grouped = IsGroupedLayout();
    // In the grouped layout a click counts only while the current kind is in range and active.
    if (grouped && (m_nCurKind < 0 || m_nCurKind >= kDanmenKinds || m_aKindActive[m_nCurKind] == 0)) {
        leave(true);
        return;
    }
    const int c = e.m_nCase;
    // The kManualCase row is a valid case here, so the bound is inclusive.
    if (c < 0 || c > kManualCase)
        return;
    // Held at 1 until the end so that the SetRow and SetCol calls below pass the before-change
    // handler.
    m_bFilling = 1;
    // The grouped layout maps rows to piles through m_aRowPile; otherwise row 2 is pile 0.
    const int p = grouped ? m_aRowPile[row] : static_cast<int>(row - 2);
    if (p < 0 || p >= kDanmenSelPiles) {
        m_bFilling = 0;
        return;
    }
    m_dCurPileNo = p + 1;
    e.m_nPile = p;
    short& state = m_aSelState[c][p];
    const short before = state;
    // Flips the state: 0 becomes p+1, positive becomes negative, and negative becomes positive.
    // For p=3: 0 becomes 4, 4 becomes -4, and -4 becomes 4. ToggleCaseSelection then removes the
    // pair on a negative state and numbers it on any other.
    state = before != 0 ? static_cast<short>(-before) : static_cast<short>(p + 1);
    ToggleCaseSelection();
    // A selection refused at the limit put the state back: the row stays as it was.
    if ((before > 0) != (state > 0))
        g.ToggleRowHighlight();
    g.SetRow(0);
    g.SetCol(-1);
    m_bFilling = 0;
}

// Acts on e.m_nCase and e.m_nPile, so callers set both before calling, as OnPileGridClick and
// SelectIfNotSelected do.
void CDanmen::ToggleCaseSelection() {
    CDanmenCalc& e = *m_pCalc;
    const int c = e.m_nCase;
    const int p = e.m_nPile;
    if (c < 0 || c > kManualCase || p < 0 || p >= kDanmenSelPiles)
        return;
    short& state = m_aSelState[c][p];
    if (state < 0) {
        // v is the number being removed; an unnumbered pair (v of 0) changes nothing else.
        const short v = static_cast<short>(std::abs(m_aSelOrder[c][p]));
        m_aSelOrder[c][p] = 0;
        if (v > 0) {
            m_nSelCount = static_cast<short>(std::max(0, m_nSelCount - 1));
            // Every pile index of every case row: a number kept beyond the current case's
            // pile count would otherwise be shared by two pairs.
            const int first = c == kManualCase ? kManualCase : 0;
            const int last = c == kManualCase ? kManualCase : kManualCase - 1;
            // Every number at or above v drops by one, while zero entries stay zero. For example,
            // with numbers 1..4, removing 2 turns 3 into 2 and 4 into 3, leaving a count of 3.
            for (int q = first; q <= last; ++q) {
                for (int k = 0; k < kDanmenSelPiles; ++k) {
                    short& n = m_aSelOrder[q][k];
                    if (n >= v)
                        --n;
                    // In the same case, the pile that now holds the highest number becomes the
                    // current pile.
                    if (q == c && m_nSelCount != 0 && n == m_nSelCount && n > 0) {
                        e.m_nPile = k;
                        m_dCurPileNo = k + 1;
                    }
                }
            }
        }
    } else {
        if (m_nSelCount >= kDanmenMaxSelections) {
            SetStatusText(kLimitStatus);
            AfxMessageBox(kLimitMessage, MB_OK);
            // Resetting to 0 makes the pair read as unselected; OnPileGridClick sees the unchanged
            // sign and leaves the highlight alone.
            state = 0;
            return;
        }
        // A new pair gets count+1, which keeps the numbers in the order the selections were made.
        m_nSelCount = static_cast<short>(m_nSelCount + 1);
        m_aSelOrder[c][p] = m_nSelCount;
    }
    SetStatusText(Format("現在 %d 個選択しています。", static_cast<int>(m_nSelCount)).c_str());
}

void CDanmen::OnAutoSelect(UINT id) {
    CDanmenCalc& e = *m_pCalc;
    const bool grouped = m_pRecord->m_nLengthMode != 0;
    switch (id) {
    case IDC_DANMEN_NMAX:
    case IDC_DANMEN_NMIN: {
        // Both automatic choices finish as a click on row 2 of the case grid.
        const bool largest = id == IDC_DANMEN_NMAX;
        if (grouped)
            largest ? SelectNmaxGrouped() : SelectNminGrouped();
        else
            largest ? SelectNmax() : SelectNmin();
        m_gridCases.SetRow(2);
        OnCaseGridClick();
        break;
    }
    case IDC_DANMEN_DISCARD: {
        const int c = e.m_nCase;
        if (c < 0 || c > kManualCase)
            break;
        // Grouped: clears only the listed piles whose kind is active. The count comes from the
        // last list ListPilePositions produced, clamped to the selection width.
        if (IsGroupedLayout()) {
            const int direction = CaseDirection(c);
            const int listed = std::clamp<int>(e.m_nPileListCount, 0, kDanmenSelPiles);
            for (int k = 0; k < listed; ++k) {
                int kind = 0, position = 0;
                KindAndPosition(k, direction, &kind, &position);
                if (kind < 0 || kind >= kDanmenKinds || m_aKindActive[kind] != 1)
                    continue;
                // The last cleared pile becomes the current pile.
                m_dCurPileNo = k + 1;
                e.m_nPile = k;
                m_aSelState[c][k] = 0;
                m_aSelOrder[c][k] = 0;
            }
        } else {
            // Ungrouped: clears the first m_nPileCount piles, clamped to kDanmenPiles.
            const int n = std::clamp(e.m_nPileCount, 0, kDanmenPiles);
            for (int k = 0; k < n; ++k) {
                m_aSelState[c][k] = 0;
                m_aSelOrder[c][k] = 0;
            }
        }
        // The remaining selections keep their order and close the gaps.
        if (c != kManualCase)
            CompactSelections();
        // m_nSelCount is not lowered here; for calculated cases CompactSelections recounts it.
        FillPileGrid();
        break;
    }
    case IDC_DANMEN_DISCARD_ALL:
        // Clears every case row, the kManualCase row included.
        std::memset(m_aSelState, 0, sizeof m_aSelState);
        std::memset(m_aSelOrder, 0, sizeof m_aSelOrder);
        m_nSelCount = 0;
        FillPileGrid();
        break;
    default:
        break;
    }
}

// Makes p the current pile. A pile already selected (positive state) is left as it is; otherwise
// its state becomes positive so ToggleCaseSelection numbers it, unless the limit refuses it.
void CDanmen::SelectIfNotSelected(int c, int p) {
    CDanmenCalc& e = *m_pCalc;
    m_dCurPileNo = p + 1;
    e.m_nPile = p;
    if (m_aSelState[c][p] > 0)
        return;
    m_aSelState[c][p] = static_cast<short>(p + 1);
    e.m_nCase = c;
    ToggleCaseSelection();
}

// For each calculated case, picks the pile with the largest or smallest head-force value and
// selects it.
void CDanmen::SelectExtreme(bool largest) {
    if (m_gridPiles.GetRows() == 0)
        return;
    const CDesignRecord* r = m_pRecord;
    const CDanmenCalc& e = *m_pCalc;
    const int cases = std::clamp<int>(r->m_nCases, 0, kManualCase);
    // Head force cell 0 is compared when m_nHeadFix is 1, and cell 4 otherwise.
    const int cell = r->m_nHeadFix == 1 ? 0 : 4;
    for (int i = 0; i < cases; ++i) {
        const int n =
            std::clamp<int>(CaseDirection(i) == 1 ? +r->m_nRowsAxis : +r->m_nRowsPerp, 0, kDanmenPiles);
        if (n <= 0)
            continue;
        int best = 0;
        for (int j = 1; j < n; ++j) {
            const double v = e.m_aHeadForces[i][j].d[cell];
            const double b = e.m_aHeadForces[i][best].d[cell];
            // A strict comparison keeps the first pile on ties; for example, 5, 9, 9 with largest
            // picks index 1.
            if (largest ? v > b : v < b)
                best = j;
        }
        SelectIfNotSelected(i, best);
    }
    // Filled once after every case has been handled.
    FillPileGrid();
}

void CDanmen::SelectExtremeGrouped(bool largest) {
    if (m_gridPiles.GetRows() == 0)
        return;
    const CDesignRecord* r = m_pRecord;
    CDanmenCalc& e = *m_pCalc;
    const int cases = std::clamp<int>(r->m_nCases, 0, kManualCase);
    const int kinds = KindCount();
    const int cell = r->m_nHeadFix == 1 ? 0 : 4;
    // One pick per case and active kind. The selected index is the list index k, not the grid
    // position.
    for (int i = 0; i < cases; ++i) {
        const int direction = CaseDirection(i);
        for (int g = 0; g < kinds; ++g) {
            if (m_aKindActive[g] != 1)
                continue;
            short count = 0;
            // A nonzero return skips that kind for this case.
            if (e.ListPilePositions(static_cast<short>(i), static_cast<short>(direction), e.m_aPileRow,
                                    e.m_aPileCol, &count) != 0)
                continue;
            // Kept in m_nPileListCount, which the discard loop in OnAutoSelect reads later.
            e.m_nPileListCount = count;
            int best = -1;
            double bestValue = 0.0;
            for (int k = 0; k < count && k < kDanmenSelPiles; ++k) {
                int kind = 0, position = 0;
                KindAndPosition(k, direction, &kind, &position);
                if (kind != g || position < 0 || position >= kDanmenPiles)
                    continue;
                const double v = e.m_aGridForces[i][g][position].d[cell];
                // best stays -1 until the first list entry of kind g, which always wins; after
                // that only strictly better values replace it.
                if (best < 0 || (largest ? v > bestValue : v < bestValue)) {
                    best = k;
                    bestValue = v;
                }
            }
            if (best >= 0)
                SelectIfNotSelected(i, best);
        }
    }
    FillPileGrid();
}

void CDanmen::SelectNmax() {
    SelectExtreme(true);
}
void CDanmen::SelectNmin() {
    SelectExtreme(false);
}
void CDanmen::SelectNmaxGrouped() {
    SelectExtremeGrouped(true);
}
void CDanmen::SelectNminGrouped() {
    SelectExtremeGrouped(false);
}

} // namespace zeko
