// The sortable row table of the stored-results list: pairs of rows, the count guard and the
// selection sort by one column.
#include "calc/section/dialogs/sortable_row_table.hpp"

#include "platform/services.hpp"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace zeko {

namespace {

// The sort key of one row for one column: text for columns 0 to 2, a number for the others, with
// isText telling Less which member to compare.
struct Key {
    std::string text;
    double number = 0.0;
    bool isText = false;
};

// Texts compare byte by byte (their CP932 order), numbers by value.
bool Less(const Key& a, const Key& b) {
    // Only a's flag is read: both keys of one sort come from the same column, so both are texts or
    // both are numbers.
    if (a.isText)
        return std::strcmp(a.text.c_str(), b.text.c_str()) < 0;
    return a.number < b.number;
}

// The view stops at the first zero byte, or at the field's size if none lies inside it, so a field
// without a terminating zero is never read past its end.
std::string_view Field(const char* field, std::size_t size) {
    return std::string_view(field, strnlen(field, size));
}

// A decimal integer after leading blanks; 0 without digits.
double IntegerOf(std::string_view text) {
    // The copy gives strtol a terminated string; the "%2d" pile No. " 3" yields 3.
    const std::string s(text);
    return static_cast<double>(std::strtol(s.c_str(), nullptr, 10));
}

// A decimal number after leading blanks; 0 without one ("*****", "***").
double NumberOf(std::string_view text) {
    // The masked texts have no number in them, so strtod gives 0 and those rows sort as 0 among
    // the real values.
    const std::string s(text);
    return std::strtod(s.c_str(), nullptr);
}

// Columns 0 to 3 read row a of A; columns 4 to 10 read `chosen`, the row of A or of B. For
// example, column 5 with fixed false takes szM of the B row.
Key KeyOf(const ResultListRow& a, const ResultListRow& chosen, int column) {
    Key k;
    switch (column) {
    case 0:
        k.isText = true;
        k.text = Field(a.szDirection, sizeof a.szDirection);
        break;
    case 1:
        k.isText = true;
        k.text = Field(a.szState, sizeof a.szState);
        break;
    case 2:
        k.isText = true;
        k.text = Field(a.szBuoyancy, sizeof a.szBuoyancy);
        break;
    case 3:
        k.number = IntegerOf(Field(a.szPileNo, sizeof a.szPileNo));
        break;
    case 4:
        k.number = NumberOf(Field(chosen.szPosition, sizeof chosen.szPosition));
        break;
    case 5:
        k.number = NumberOf(Field(chosen.szM, sizeof chosen.szM));
        break;
    case 6:
        k.number = NumberOf(Field(chosen.szN, sizeof chosen.szN));
        break;
    case 7:
        k.number = NumberOf(Field(chosen.szS, sizeof chosen.szS));
        break;
    case 8:
        // The colour tags are cut off before parsing. A "***" of three characters becomes an empty
        // string, which parses as 0.
        k.number =
            NumberOf(CSortableRowTable::StripColourTags(Field(chosen.szStress1, sizeof chosen.szStress1)));
        break;
    case 9:
        k.number =
            NumberOf(CSortableRowTable::StripColourTags(Field(chosen.szStress2, sizeof chosen.szStress2)));
        break;
    // This is column 10, the shear. SortByColumn rejects any other column before this point.
    default:
        k.number = NumberOf(CSortableRowTable::StripColourTags(Field(chosen.szShear, sizeof chosen.szShear)));
        break;
    }
    return k;
}

} // namespace

// The index counts only within the array written to. A and B stay paired only if the caller adds
// one row to each.
int CSortableRowTable::AddRow(const ResultListRow& row, bool fixed) {
    std::vector<ResultListRow>& rows = fixed ? m_rowsA : m_rowsB;
    rows.push_back(row);
    return static_cast<int>(rows.size()) - 1;
}

int CSortableRowTable::GetRowCount() const {
    // When the lengths differ, the count is 0. A sort then leaves an empty order but still sets
    // the sorted flag, so GetRow returns null for every position.
    if (m_rowsA.size() != m_rowsB.size()) {
        AfxMessageBox("エラー：0001", MB_OK);
        return 0;
    }
    return static_cast<int>(m_rowsA.size());
}

ResultListRow* CSortableRowTable::GetRow(int position, bool fixed) {
    std::vector<ResultListRow>& rows = fixed ? m_rowsA : m_rowsB;
    int index = position;
    // Once sorted, a position goes through the permutation. Because RemoveAll keeps the
    // permutation, a position whose old index is past the new rows returns null.
    if (m_bSorted != 0) {
        if (position < 0 || position >= static_cast<int>(m_order.size()))
            return nullptr;
        index = m_order[static_cast<std::size_t>(position)];
    }
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

void CSortableRowTable::RemoveAll() {
    m_rowsA.clear();
    m_rowsB.clear();
}

// The flag and the order are cleared first, so a column outside 0 to 10 leaves the rows unsorted
// in the order they were added.
void CSortableRowTable::SortByColumn(int column, bool descending, bool fixed) {
    m_bSorted = 0;
    m_order.clear();
    const int n = GetRowCount();
    if (column < 0 || column >= kColumns)
        return;
    // Each key carries its row's index. The sort moves these pairs, and their indexes become the
    // permutation.
    std::vector<std::pair<Key, int>> pairs;
    pairs.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const ResultListRow& a = m_rowsA[static_cast<std::size_t>(i)];
        const ResultListRow& chosen = fixed ? a : m_rowsB[static_cast<std::size_t>(i)];
        pairs.emplace_back(KeyOf(a, chosen, column), i);
    }
    // Pass j finds the best key among j to n-1 and swaps it into place j. For example, ascending
    // keys 5, 2, 8: pass 0 picks 2, giving the order [1, 0, 2].
    for (int j = 0; j + 1 < n; ++j) {
        int best = j;
        for (int k = j + 1; k < n; ++k) {
            const Key& candidate = pairs[static_cast<std::size_t>(k)].first;
            const Key& held = pairs[static_cast<std::size_t>(best)].first;
            // Less is strict, so a later equal key never replaces the held one, in either
            // direction.
            if (descending ? Less(held, candidate) : Less(candidate, held))
                best = k;
        }
        std::swap(pairs[static_cast<std::size_t>(j)], pairs[static_cast<std::size_t>(best)]);
    }
    for (const auto& p : pairs)
        m_order.push_back(p.second);
    m_bSorted = 1;
}

std::string CSortableRowTable::StripColourTags(std::string_view text) {
    // Four characters or fewer have no value between the tags ("***" of a masked row).
    if (text.size() <= 8)
        return std::string();
    // The middle between the two four-byte tags: a 13-byte text gives the 5 bytes from offset 4.
    return std::string(text.substr(4, text.size() - 8));
}

} // namespace zeko
