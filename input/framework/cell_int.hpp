// Whole numbers typed into grid cells and edits (positions of deleted piles, pile and row counts),
// read as the C library's atoi reads them: leading blanks, an optional sign, the digits up to the first other
// character, 0 when there are none. Unlike atoi, a long run of digits never overflows: the
// magnitude saturates far beyond every range the pages accept, so the range check refuses it.
#pragma once

#include <algorithm>
#include <climits>
#include <string_view>

namespace zeko {

inline long long ReadCellInt(std::string_view text) {
    constexpr long long kSaturated = 1000000000000LL;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value < kSaturated)
            value = value * 10 + (text[i] - '0');
    }
    if (value > kSaturated)
        value = kSaturated;
    return negative ? -value : value;
}

// The same reading as an int: values beyond the range of an int saturate, so no typed text
// overflows and every range check refuses them.
inline int ReadCount(std::string_view text) {
    return static_cast<int>(std::clamp<long long>(ReadCellInt(text), INT_MIN, INT_MAX));
}

} // namespace zeko
