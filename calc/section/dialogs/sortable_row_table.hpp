// CSortableRowTable, the rows of the stored-results list: two parallel arrays, A for the fixed
// pile head and B for the hinged one, one row of each per result, and one permutation that
// orders both by a column of either without moving a row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeko {

// One row of the list. The texts are CP932, as the design holds its names; each fits its field
// with a terminating zero.
struct ResultListRow {
    static constexpr int kEntryValues = 43;

    char szDirection[8]; // 橋軸, 直角, 断面, 延長 or empty
    char szState[30];    // load state (fixed-head row) or the case name's suffix (hinged-head row)
    char szBuoyancy[8];  // 考慮, 無視 or empty
    char szPileNo[8];    // "%2d"
    char szHead[8];      // 固　定 or ヒンジ
    char szPosition[32]; // "%6.3f" from the pile head, or "***"
    char szM[32];        // "%8.2f", or "*****"
    char szN[32];
    char szS[32];
    char szStress1[32]; // a colour tag, the value and the end tag, or "***"
    char szStress2[32];
    char szShear[32];
    double adEntry[kEntryValues]; // the result entry the row was made from
    int nEntry = -1;              // that entry's index in the opener's array, what 削　除 marks
};

class CSortableRowTable {
  public:
    static constexpr int kColumns = 11;

    CSortableRowTable() = default;
    virtual ~CSortableRowTable() = default;

    // Appends to A (fixed) or B; the new row's index.
    int AddRow(const ResultListRow& row, bool fixed);
    // The number of rows when A and B are as long; otherwise "エラー：0001" is shown and 0 is
    // the count.
    int GetRowCount() const;
    // The row of A (fixed) or B at `position`, through the permutation once sorted; null outside.
    ResultListRow* GetRow(int position, bool fixed);
    // Empties A and B; the permutation and the sorted flag stay (the caller clears the flag).
    void RemoveAll();
    // Orders by column 0..10 (direction, state, buoyancy, pile No., position, M, N, S, stress 1,
    // stress 2, shear), descending when asked, the numeric keys from A (`fixed`) or B; the texts
    // from A. A selection sort: equal keys are not stable, and this order of theirs is kept.
    void SortByColumn(int column, bool descending, bool fixed);
    // The text without its colour tag (first four characters) and end tag (last four).
    static std::string StripColourTags(std::string_view text);

    int m_bSorted = 0;

  private:
    std::vector<int> m_order;
    std::vector<ResultListRow> m_rowsA;
    std::vector<ResultListRow> m_rowsB;
};

} // namespace zeko
