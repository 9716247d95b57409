// Linked mode: what the program tells a parent design program that started it for one design.
// After a calculation it writes the result file ANTEI.RES into the work folder; after a
// calculation or applied input, and at exit, it sends a 320-byte notice as one datagram to the
// parent's Unix-domain datagram socket $XDG_RUNTIME_DIR/zeko16/<slot name>. The application
// object and the view call these; nothing here knows of windows beyond the message box.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zeko {

struct CDesignRecord;
class CKuiCalc;
class CZekoDoc;

// The notice record: code 79, exit flag, result flag (little-endian int32 at bytes 0, 4, 8),
// then the path NUL-terminated in the remaining 308 bytes.
inline constexpr std::size_t kNoticeSize = 320;
inline constexpr std::size_t kNoticePathBytes = 308;
inline constexpr int kNoticeCode = 79;
using NoticeRecord = std::array<std::uint8_t, kNoticeSize>;

// Results of SendSlot.
enum : int {
    kSlotSent = 0,
    kSlotNoSlot = 1,    // no slot of that name (or no name, or no runtime folder)
    kSlotSendFailed = 2 // the slot exists but the notice did not go (also: the path does not fit)
};

inline constexpr const char* kSlotCreateFailed = "メールスロットが作成できませんでした";
inline constexpr const char* kSlotWriteFailed = "メールスロットに書込みができませんでした";
inline constexpr const char* kResultFileName = "ANTEI.RES";
// Shown when the result file cannot be written: its path and the cause.
inline constexpr const char* kResultFileFailed = "%s\nを書き込めませんでした。\n%s";
// How long a notice waits for room in a parent's full socket queue before it is given up.
inline constexpr int kNoticeWaitMs = 1000;

// The slot name of a parent kind: 1 "TaviSltH1", 2 "TaviSltI1", anything else "".
std::string ParentSlotName(int parentKind);

// Where the slot of `name` lives: $XDG_RUNTIME_DIR/zeko16/<name>; empty when the runtime
// folder is not set (or not absolute) or the name is empty.
std::filesystem::path SlotPath(const std::string& name);

// Builds a notice; false when `path` (with its NUL) does not fit the record: it is never cut,
// since the parent would read another file.
bool BuildNotice(int exitFlag, int resultFlag, const std::string& path, NoticeRecord* out);

// Sends the 320-byte record to the slot as one datagram: 0 sent, 1 no slot, 2 sending failed
// (also when the parent's queue stays full for kNoticeWaitMs: the call never blocks longer).
int SendSlot(const char* slotName, const void* record);

// What linked mode needs of the application object.
struct ParentLink {
    int parentKind = 0;
    std::string parentFile;
    bool linkedCalc = false;
    bool linkedInput = false;
    std::string workDir;
};

// The result file's path: the work folder followed by "ANTEI.RES".
std::filesystem::path ResultFilePath(const std::string& workDir);

// The calculation or input notice (exit 0, result 1; the parent's file after input, else the
// result file); the exit notice (exit 1, result 0, no path). Both show the slot's message when
// it fails and return SendSlot's result (2 also for a path that does not fit).
int NotifyParentCalcDone(const ParentLink& link);
int NotifyParentExit(const ParentLink& link);

// Writes the result file from the engine of the view's stability calculation (nullptr: no
// results, zeros) and the record, with CR LF line ends, through a temporary file renamed over
// the old one. 1 written, 0 not (kResultFileFailed is shown; the old file, if any, stays).
int WriteAnteiRes(const CKuiCalc* calc, const CDesignRecord& record, const std::filesystem::path& path);

// The view's steps of linked mode. After a successful stability calculation while the program
// is linked for a calculation: save to the parent's file, write the result file, then notify
// (each step only when the one before succeeded). After applied input while linked for input:
// save to the parent's file, then notify. Both do nothing when not linked that way.
void LinkedCalcDone(const ParentLink& link, CZekoDoc& doc, const CKuiCalc* calc);
void LinkedInputApplied(const ParentLink& link, CZekoDoc& doc);

} // namespace zeko
