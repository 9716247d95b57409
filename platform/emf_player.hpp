// Plays an enhanced-metafile file back onto any canvas: the records the metafile canvas writes
// (emf_format.hpp), every size, offset, count and handle checked against the file before it is
// used, records of other kinds skipped. The output tool draws report figures with it.
#pragma once

#include "platform/dc.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zeko {

struct EmfPlayResult {
    bool ok = false;   // the header was sound and the records ran up to EMR_EOF
    std::string error; // what stopped the play: the record, its offset and the field
    CRect bounds;      // the picture's bounds (inclusive device units) from the header
    int records = 0;   // records played or skipped, the header included
};

// Reads only the header: the bounds, or an error for a file that is no metafile.
EmfPlayResult ReadEmfHeader(const std::uint8_t* data, std::size_t size);

// Plays the file onto `dc`. What was drawn before an error stays drawn. On return `dc` holds
// its stock objects again, so nothing of the file stays selected.
EmfPlayResult PlayEmf(const std::uint8_t* data, std::size_t size, CDC& dc);

} // namespace zeko
