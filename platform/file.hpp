// Files as the design-file readers and writers need them: a short read returns the count read
// and is no error, an operating-system failure throws FileException with its cause, errno text
// and path, and a save either goes to a temporary file beside the target that replaces the target
// only once it is complete or, where a replaced file would lose its owner or links, writes into
// the file itself with its old bytes kept beside it until the new ones are whole. IFile is what
// readers and writers take, so tests can put an in-memory file or a fault-injecting double behind
// it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeko {

// Why a file operation failed, in the terms the document's error reports act on.
enum class FileErrorCause {
    Generic,
    NotFound,
    AccessDenied,
    DiskFull,
    BadPath,
    Io,
};

// The number a message shows for a cause: the cause codes of the class library's file exceptions,
// which the messages of the program have always shown.
int FileCauseNumber(FileErrorCause cause);

class FileException : public std::runtime_error {
  public:
    // `osError` is the errno value (0 when the failure did not come from the system); `note` is
    // what the user must know beyond the cause (where a failed save left the previous bytes).
    FileException(FileErrorCause cause, int osError, std::string path, const std::string& operation,
                  std::string note = {});

    FileErrorCause Cause() const { return m_cause; }
    int OsError() const { return m_osError; }
    const std::string& Path() const { return m_path; }
    const std::string& Note() const { return m_note; }
    // Why, for a message: the system's cause in words (FileErrorText), else the operation; the
    // note follows on a line of its own.
    std::string Reason() const;
    // The same failure with `note` added.
    FileException WithNote(std::string note) const;

    // The cause that an errno value stands for.
    static FileErrorCause CauseOf(int osError);

  private:
    FileErrorCause m_cause;
    int m_osError;
    std::string m_path;
    std::string m_operation;
    std::string m_note;
};

// The cause of a failed file operation on `path` in words, for the messages that name it: a
// missing folder is told from a missing file, no permission, a full disk, a file in use.
std::string FileErrorText(int osError, const std::filesystem::path& path = {});

// A message about a failed file operation (the program's own text, with the cause number it
// has always shown) followed, on a line of its own, by the cause in words.
std::string WithFileCause(const std::string& text, const FileException& e);

// The operations every design-file reader and writer uses. Offsets count from the file's start.
class IFile {
  public:
    virtual ~IFile() = default;

    virtual void Seek(std::uint64_t offset) = 0;
    virtual std::uint64_t Position() const = 0;
    // Reads up to `count` bytes at the current position: fewer at the end of the file, 0 beyond
    // it. Only an operating-system failure throws.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Writes all `count` bytes at the current position or throws.
    virtual void Write(const void* buffer, std::size_t count) = 0;
    virtual std::uint64_t Length() const = 0;
    // The file's name for messages.
    virtual std::string Name() const = 0;
};

// The operation text of the exception for a path that is no regular file.
inline constexpr const char* kNotARegularFile = "通常のファイルではありません:";
// The operation text of the exception for a save over a file that is read-only.
inline constexpr const char* kReadOnlyFile = "読み取り専用のファイルです:";

// A file of the file system, opened on construction and closed by the destructor.
class File final : public IFile {
  public:
    enum class Mode {
        Read,      // existing file, reading only
        ReadWrite, // existing file, reading and writing
        Create,    // created or truncated, reading and writing
    };

    // Only a regular file opens: a folder, a named pipe or a device is refused at once (a pipe
    // nobody writes never blocks the open), with kNotARegularFile for what is not a folder.
    File(const std::filesystem::path& path, Mode mode);
    // Takes over the open descriptor `fd`; `name` is the file's name for messages.
    File(int fd, const std::filesystem::path& name);
    ~File() override;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    void Seek(std::uint64_t offset) override;
    std::uint64_t Position() const override { return m_position; }
    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    std::uint64_t Length() const override;
    std::string Name() const override { return m_path.string(); }

    // Forces written data to the device (fsync).
    void Sync();
    // Closes now and reports a failure the destructor would have to swallow.
    void Close();

  private:
    [[noreturn]] void Fail(const char* operation, int osError) const;

    std::filesystem::path m_path;
    int m_fd = -1;
    std::uint64_t m_position = 0;
};

// A file held in memory: the fuzz target's input and the tests' scratch file.
class MemoryFile final : public IFile {
  public:
    MemoryFile() = default;
    explicit MemoryFile(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    void Seek(std::uint64_t offset) override { m_position = offset; }
    std::uint64_t Position() const override { return m_position; }
    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    std::uint64_t Length() const override { return m_bytes.size(); }
    std::string Name() const override { return "(memory)"; }

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

  private:
    std::vector<std::uint8_t> m_bytes;
    std::uint64_t m_position = 0;
};

// A test double in front of another file that fails or cuts short at byte N.
//   Fail: a read or write that would touch byte N or beyond throws an I/O FileException
//         before transferring anything of that call.
//   Cut:  reads see the file end at byte N (a short read, no error); a write transfers the
//         bytes below N and then throws a disk-full FileException.
class FaultyFile final : public IFile {
  public:
    // Fail: the read or write fails; Cut: it stops short; OutOfMemory: a read throws bad_alloc.
    enum class Fault { Fail, Cut, OutOfMemory };

    FaultyFile(IFile& inner, Fault fault, std::uint64_t at) : m_inner(inner), m_fault(fault), m_at(at) {}

    void Seek(std::uint64_t offset) override { m_inner.Seek(offset); }
    std::uint64_t Position() const override { return m_inner.Position(); }
    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    std::uint64_t Length() const override;
    std::string Name() const override { return m_inner.Name(); }

  private:
    IFile& m_inner;
    Fault m_fault;
    std::uint64_t m_at;
};

// The operation text of the exception for a save through a link that another user put in a
// shared folder (a sticky folder everyone writes in); the exception's note names the link.
inline constexpr const char* kForeignLink =
    "共有フォルダにある他のユーザーのリンクは、たどって保存できません:";
// The operation text of the exception for a save of a file that another save holds for longer
// than a save waits.
inline constexpr const char* kFileBeingSaved = "ほかのプログラムが保存中のファイルです:";

// Puts a test double in front of the writes that make the saved file: the temporary file that is
// renamed over the target or, where the save writes into the file itself, the copy of the new
// bytes into it and, when that fails, the previous bytes written back. Empty in production.
using FileWrapper = std::function<std::unique_ptr<IFile>(IFile&)>;

// Writes `requested` so that a failure at any step leaves a whole file, and the file keeps who
// owns it, its mode and its links. `write` fills a temporary file in the same folder first, so
// that nothing of the target changes while it runs (a question it asks, a failure). Then the
// target is held (an exclusive lock: a second save of the same file, from another running copy,
// waits for the first and gives up with kFileBeingSaved after a while), and:
// - Where the target has a single link, carries no access list and the new file can be given its
//   owner, group and mode (always for the administrator, else the saver's own file in one of the
//   saver's groups), the temporary file, flushed to the device, is renamed over it, with no
//   access list (not the one a folder's default list would give it). A new file gets the
//   permissions the umask allows.
// - Otherwise (another user's file in a shared group, a file with hard links) the previous bytes
//   are copied beside it, flushed, into a copy named after the file ("<stem>.保存前-XXXXXX<ending>",
//   readable by those who read the file and letting nobody do more with it than with the file,
//   marked with the file it was made for where the file system tells one file from a later one with
//   its inode by a creation time); the file is then
//   cut and the finished bytes copied in, flushed, and the copy removed. A failure writes the
//   previous bytes back; where even that fails the copy stays and the exception's note names it.
// A symbolic link is followed and stays a link: the file it points to is replaced, or created
// when it does not exist yet (in a folder that exists); a link in a sticky folder that everyone
// writes in is followed only where it is the folder owner's or the saver's (else kForeignLink). A
// target that is read-only (no write permission bit) or is no regular file (a folder, a pipe, a
// device) is refused before anything is written.
// The temporary file is unnamed (O_TMPFILE) until just before the rename where the file system
// allows it, so a killed save leaves nothing; a named one (".zeko16-save.XXXXXX") that a killed
// save left is removed by the next save into that folder, and the copies of previous bytes that
// killed saves of a file left (and marked) by the next save of that same file that goes through.
void SaveFileAtomically(const std::filesystem::path& requested, const std::function<void(IFile&)>& write,
                        const FileWrapper& wrap = {});

// The same without forcing anything to the device, for the scratch files of the work folder
// (report figures): a failed save still leaves the previous file whole, while a system crash may
// lose both, which costs nothing but writing them again. Leftovers of killed saves are left to
// the emptying of the work folder.
void SaveScratchFile(const std::filesystem::path& requested, const std::function<void(IFile&)>& write,
                     const FileWrapper& wrap = {});

// A copy of previous bytes that a save into a file itself left beside it.
struct KeptCopy {
    std::filesystem::path path;
    // It carries the mark of the file it was made for, which is this file, and this user's save can
    // remove it (she may save the file, and the folder lets her remove the copy: in a sticky folder
    // only the copy's or the folder's owner may): her next save of the file that goes through
    // removes it.
    bool removedByNextSave = false;

    bool operator==(const KeptCopy&) const = default;
};

// The copies of previous bytes that saves into `file` itself left beside it (the save was killed,
// or its failure could not be undone): those named after it, and those made for the same file
// under another of its names. A copy that a running save holds is none. Sorted by path; empty when
// there are none.
std::vector<KeptCopy> KeptCopiesOf(const std::filesystem::path& file);

// The file system's creation (birth) time of `path`, when the file system reports one.
std::optional<std::time_t> FileCreationTime(const std::filesystem::path& path);

} // namespace zeko
