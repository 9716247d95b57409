// Design files of the current layout (revision 14, "ZEKO 4.00"): the writer, the save that puts
// a design on disk without ever destroying the previous file, and the reader, which fills the
// caller's design only from a file that read whole. Layout: block_table.hpp. The document calls
// these from its open and save; nothing here shows a window.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/file.hpp"

namespace zeko {

struct CDesignRecord;
class CCalcResultStore;
class CalcResultStoreOwner;

// The message of a read that ran out of memory: the design is refused, never opened in part.
inline constexpr const char* kOutOfMemoryMessage =
    "メモリが不足しているため、ファイルを読み込めませんでした。";

// A design file that cannot be read (truncated, or a count beyond the room of its table), or a
// record that cannot be written; the message names the block, the file offset and the field.
class DesignFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The 50-byte header a document keeps as its template.
using DesignHeader = std::span<std::uint8_t, 50>;

// Fills a header template: title "杭基礎計算", tag "ZEKO 4.00", revision 14, SI units,
// factor 9.80665, bridge substructure, reserved bytes zero.
void FillDesignHeaderTemplate(DesignHeader header);

// The question asked before the stored section and pile-head results are written (yes/no).
inline constexpr const char* kStoreResultsCaption = "保存確認";
inline constexpr const char* kStoreResultsQuestion =
    "断面計算と杭頭の計算結果を保存しますか？\r\n計算結果が多数ある場合ファイルサイズが大きくなる可能性があります。";

struct DesignWriteOptions {
    // The current time for the update date (and the creation date of a new file);
    // std::time when empty.
    std::function<std::time_t()> clock;
    // The creation date to store ("yy-mm-dd"); empty: the current date. SaveDesignFile
    // fills it for a file that already exists.
    std::string createdDate;
    // Asks kStoreResultsQuestion; true for yes. Not asked in linked use. Empty: yes.
    std::function<bool()> confirmStoreResults;
};

// Writes the design into `file` from its start: header, the 71 blocks, the used grid cells
// and, on consent (always in linked use; asked before anything is written), the results part
// with `results` and the pile-head results. Sets the record's two dates and its length-mode copy
// and the header's unit and structure bytes first. Returns 0 for a null record (nothing
// written), else 1. Throws FileException from the file, and DesignFileError when the record's
// own counts exceed the room of its tables (nothing is written then).
int WriteDesignFile(CDesignRecord* record, DesignHeader header, IFile& file, const CCalcResultStore& results,
                    const DesignWriteOptions& options = {});

// Saves to `path` as SaveFileAtomically does: through a temporary file beside it that replaces
// `path` only when complete, or, where a replaced file would lose its owner, group, mode or links,
// is copied into the file itself once its previous bytes are kept beside it. The question of
// `options` is asked while the new bytes go to the temporary file, before the file itself is held
// or changed. Any failure leaves a whole design (the previous one, or the copy the exception's
// note names) and throws. The creation date: an existing design file keeps the date stored in it,
// another existing file gives its file-system birth time where the file system reports one, and a
// new file (or none of these) today's date. `wrap` puts a test double in front of the file
// written.
int SaveDesignFile(const std::filesystem::path& path, CDesignRecord* record, DesignHeader header,
                   const CCalcResultStore& results, const DesignWriteOptions& options = {},
                   const FileWrapper& wrap = {});

// The creation date a save to `path` keeps (see SaveDesignFile); empty for today's date.
std::string CreationDateToKeep(const std::filesystem::path& path);

// Reads a design file of the current layout, of any revision, into `record` and `results`;
// an earlier revision gets the upgrade values of the blocks it lacks. `record` is the caller's
// freshly reset record: bytes the file does not deliver keep what it held. The third argument is
// not used (callers pass 0). Returns 0 on success; 1 when the file cannot be read as a design
// file (a current one truncated, or a count beyond its table), with the reason in
// `*message`, and then neither `record` nor `results` has changed. FileException passes to the
// caller, also leaving both unchanged.
int ReadDesignFile(IFile& file, CDesignRecord& record, CalcResultStoreOwner& results, int unused = 0,
                   std::string* message = nullptr);

// Reads like ReadDesignFile but parses straight into `staging`, whose bytes are undefined after a
// refusal: for a caller that reads into a staging design of its own and discards it when the read
// fails (the document), which saves copying the whole image in and out.
int ReadDesignFileInto(IFile& file, CDesignRecord& staging, CalcResultStoreOwner& results,
                       std::string* message = nullptr);

} // namespace zeko
