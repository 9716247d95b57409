// Readers of the design files of the program's two earlier releases, "ZEKO 2.00" and "ZEKO 3.00":
// they place such a file into the current record layout, convert the codes that changed and fill
// what those versions did not hold. The document picks them by the header's version tag; neither
// reads a result grid or a results part. Only the current layout is ever written.
#pragma once

#include <string>

#include "platform/file.hpp"

namespace zeko {

struct CDesignRecord;

// Reads a "ZEKO 2.00" file into `record` (freshly reset by the caller). `skipSijiPart2` other
// than 0 leaves SijiBlock part 2 unread (the document passes 1). Returns 0 when the design was
// read; 1 when a required block is short or a count of the file exceeds its table, with the reason
// in `*message`, and then `record` is unchanged. FileException from a required block passes to the
// caller, also leaving `record` unchanged.
int ReadDesignFileV2(IFile& file, CDesignRecord& record, int skipSijiPart2, std::string* message = nullptr);

// Reads a "ZEKO 3.00" file into `record`, as ReadDesignFileV2. The third argument is not used
// (the document passes 0).
int ReadDesignFileV3(IFile& file, CDesignRecord& record, int unused = 0, std::string* message = nullptr);

} // namespace zeko
