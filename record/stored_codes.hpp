// The enumerated codes and counts of a design that the stability calculation and its report
// read, checked once a design file has been read: one table that says for each its field, the
// input page that edits it (and that page's completeness bit) and the values it may hold. A code
// out of its table would otherwise print a wrong condition ("固定 & ヒンジ" for a head fixity of
// 32767) or run the calculation on it. The file format does not change: a bad value stays
// stored, its page loses its completeness mark, so the calculation is refused until the page is
// entered again.
#pragma once

#include <string>
#include <vector>

namespace zeko {

struct CDesignRecord;

// One value out of its table: the page, the field (with its case number for a load case) and
// the value read.
struct BadStoredCode {
    const char* page;
    std::string field;
    int value;
};

// Checks every code and count of the table; clears the completeness bit of each page with a bad
// one and returns them in table order (empty when all are in range).
std::vector<BadStoredCode> CheckStoredCodes(CDesignRecord* record);

// The one message of an open that found bad values: each named with its page and field.
std::string StoredCodesMessage(const std::vector<BadStoredCode>& bad);

} // namespace zeko
