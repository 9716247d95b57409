// Importing the design files of the program's DOS version: 256-byte sections of single-precision
// values and blank-padded texts, mapped field by field onto the design record, with the few values
// the DOS file lacks and the input-completeness bits derived from what arrived. Read only: an
// imported design is saved in the current layout.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file.hpp"

namespace zeko {

struct CDesignRecord;

// Imports a DOS-program file into `record` (freshly reset by the caller). `fileLength` is the
// file's length as the caller measured it. Returns 0 when the design was imported; 1 when it was
// not (a section is short, the pile kind is not 1 to 6, or a count exceeds the room of its
// section or table), with the reason in `*message`, and then `record` is unchanged.
// FileException passes to the caller, also leaving `record` unchanged. Units are not converted:
// the document switches the design to gravitational units afterwards.
int ImportDosDesignFile(IFile& file, CDesignRecord& record, std::uint32_t fileLength,
                        std::string* message = nullptr);

// Shortens a NUL-terminated text in place by its trailing blanks (0x20 only; full-width blanks and
// tabs stay). A text of blanks only becomes empty.
void TrimTrailingBlanks(char* text);

} // namespace zeko
