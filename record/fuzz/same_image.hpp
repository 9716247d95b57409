// The fuzz targets' check that a refused read left the record as it was.
#pragma once

#include <cstddef>
#include <cstdint>

#include "record/design_record.hpp"

namespace zeko::fuzz {

// Whether the record image `a` still holds `b`. The harness's own comparison of megabytes is not
// what the sanitizer is here to check, so it runs uninstrumented.
__attribute__((no_sanitize("address", "undefined", "coverage"))) inline bool
SameImage(const std::uint8_t* a, const std::uint8_t* b) {
    const std::uint64_t* x = reinterpret_cast<const std::uint64_t*>(a);
    const std::uint64_t* y = reinterpret_cast<const std::uint64_t*>(b);
    std::uint64_t diff = 0;
    for (std::size_t i = 0; i < kRecordSize / 8; ++i)
        diff |= x[i] ^ y[i];
    for (std::size_t i = kRecordSize / 8 * 8; i < kRecordSize; ++i)
        diff |= static_cast<std::uint64_t>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace zeko::fuzz
