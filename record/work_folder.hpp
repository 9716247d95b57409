// The work folder of a design: where its reports, figures and exchange files are written. The
// design record has a 128-byte field for it that the design file carries; the field keeps what
// fits (cut at a character), while the folder itself is kept whole beside it, so a long folder
// is used whole and never cut into a neighbouring path.
#pragma once

#include <string>

namespace zeko {

struct CDesignRecord;

// Sets `rec`'s work folder, with a '/' added at its end when missing; an empty folder clears it.
void SetWorkFolder(CDesignRecord& rec, std::string folder);
// The whole work folder of `rec`, ending in '/'; empty when none is set. A field written
// otherwise (a test, an older program) is taken as it stands: what precedes the file names.
std::string WorkFolder(const CDesignRecord& rec);
// Why `folder` cannot be the work folder, "" when it can: it is empty, does not exist, is not a
// folder, or a file cannot be made in it.
std::string WorkFolderProblem(const std::string& folder);
// The message that refuses writing `what` (a report or figure file name) without a work folder.
std::string NoWorkFolderText(const std::string& what);

} // namespace zeko
