// The enumerated codes, counts and stored reals of a design that the calculations and their
// reports read, checked once a design file has been read: one table that says for each its field,
// the input page that edits it (and that page's completeness bit) and the values it may hold. A
// code out of its table would otherwise print a wrong condition ("固定 & ヒンジ" for a head fixity
// of 32767) or run a calculation on it. The file format does not change: a bad value stays
// stored, its page loses its completeness mark, so the calculation is refused until the page is
// entered again. Every value a page, a dialog or a calculation stores lies within the table, so
// what the program writes it reads back without a word.
#pragma once

#include <string>
#include <vector>

namespace zeko {

struct CDesignRecord;

// One value out of its table: the page (with its sheet, but for the stability sheet), the field
// (with its row for a table) and the value as it was read; the status word and the page's bits in
// it, for ClearBadCodePages.
struct BadStoredCode {
    std::string page;
    std::string field;
    std::string value;
    int sheet = 0;
    int bits = 0;
};

// Finds every code and count of the table that lies outside it, in table order (empty when all
// are in range). It changes nothing: run it before any page repairs a value, so the message names
// what the file held.
std::vector<BadStoredCode> FindBadStoredCodes(const CDesignRecord& record);

// Clears the completeness bit of each page named in `bad` (run after the pages' own checks, which
// would set it again).
void ClearBadCodePages(CDesignRecord* record, const std::vector<BadStoredCode>& bad);

// The one message of an open that found bad values: each named with its page and field.
std::string StoredCodesMessage(const std::vector<BadStoredCode>& bad);

} // namespace zeko
