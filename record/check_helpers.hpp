// The small helpers every input page's completeness check uses: a status bit set or cleared,
// a switch that must be 0 or 1, and a count from a file kept within its table.
#pragma once

#include <cstdint>

namespace zeko {

// `word` with `bit` set when `on`, else cleared.
inline std::int16_t WithBit(std::int16_t word, int bit, bool on) {
    return static_cast<std::int16_t>(on ? (word | bit) : (word & ~bit));
}

inline bool IsZeroOrOne(int value) {
    return value == 0 || value == 1;
}

// A count read from a file, within the `rows` entries of its table.
inline int ClampCount(int count, int rows) {
    if (count < 0)
        return 0;
    return count > rows ? rows : count;
}

} // namespace zeko
