// POSIX implementation of the file layer: unbuffered descriptors, short reads at the end of a
// file reported as counts, errno turned into FileException, and the save that keeps the previous
// file whole when it fails part way: the new bytes made whole in a temporary file, which is
// renamed over the target where it can carry the old one's owner, mode and links, else copied into
// the file itself with its old bytes kept beside it until the new ones are on the device; one save
// of a file at a time.
#include "platform/file.hpp"

#include <new>
#include <random>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <optional>
#include <string_view>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zeko {

int FileCauseNumber(FileErrorCause cause) {
    switch (cause) {
    case FileErrorCause::Generic:
        return 1;
    case FileErrorCause::NotFound:
        return 2;
    case FileErrorCause::BadPath:
        return 3;
    case FileErrorCause::AccessDenied:
        return 5;
    case FileErrorCause::Io:
        return 10;
    case FileErrorCause::DiskFull:
        return 13;
    }
    return 1;
}

namespace {

std::string Describe(const std::string& path, const std::string& operation, int osError,
                     const std::string& note) {
    std::string text = operation + " " + path;
    if (osError != 0) {
        text += ": ";
        text += std::strerror(osError);
    }
    if (!note.empty())
        text += "\n" + note;
    return text;
}

} // namespace

FileException::FileException(FileErrorCause cause, int osError, std::string path,
                             const std::string& operation, std::string note)
    : std::runtime_error(Describe(path, operation, osError, note)), m_cause(cause), m_osError(osError),
      m_path(std::move(path)), m_operation(operation), m_note(std::move(note)) {}

std::string FileException::Reason() const {
    std::string text;
    if (m_osError != 0) {
        text = FileErrorText(m_osError, m_path);
    } else {
        text = m_operation;
        if (!text.empty() && text.back() == ':')
            text.pop_back();
    }
    if (!m_note.empty())
        text += "\n" + m_note;
    return text;
}

FileException FileException::WithNote(std::string note) const {
    return FileException(m_cause, m_osError, m_path, m_operation, std::move(note));
}

std::string WithFileCause(const std::string& text, const FileException& e) {
    return text + "\n" + e.Reason();
}

std::string FileErrorText(int osError, const std::filesystem::path& path) {
    switch (osError) {
    case ENOENT: {
        // Creating a file fails so when its folder is missing, opening one when it is missing.
        std::error_code ec;
        const std::filesystem::path folder = path.parent_path();
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
            return "フォルダ " + folder.string() + " がありません";
        return "ファイルがありません";
    }
    case ENOTDIR:
        return "フォルダがありません";
    case EACCES:
    case EPERM:
        return "アクセス権がありません";
    case EROFS:
        return "書き込みできないドライブです";
    case ENOSPC:
    case EDQUOT:
        return "ディスクの空きがありません";
    case EFBIG:
        return "ファイルが大きすぎます";
    case EISDIR:
        return "フォルダです";
    case ENAMETOOLONG:
        return "名前が長すぎます";
    case EBUSY:
    case ETXTBSY:
        return "ファイル使用中です";
    case EIO:
        return "入出力エラーです";
    case EMFILE:
    case ENFILE:
        return "開いているファイルが多すぎます";
    case ELOOP:
        return "リンクが循環しています";
    default:
        return std::string("エラー: ") + std::strerror(osError);
    }
}

FileErrorCause FileException::CauseOf(int osError) {
    switch (osError) {
    case ENOENT:
        return FileErrorCause::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileErrorCause::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileErrorCause::DiskFull;
    case ENAMETOOLONG:
    case ENOTDIR:
    case EISDIR:
        return FileErrorCause::BadPath;
    case EIO:
        return FileErrorCause::Io;
    default:
        return FileErrorCause::Generic;
    }
}

// ---- File ------------------------------------------------------------------------------------

File::File(const std::filesystem::path& path, Mode mode) : m_path(path) {
    // Non-blocking while opening: a named pipe nobody writes would block open() for good. Only
    // regular files are kept, so no later read can block either.
    int flags = O_CLOEXEC | O_NONBLOCK;
    switch (mode) {
    case Mode::Read:
        flags |= O_RDONLY;
        break;
    case Mode::ReadWrite:
        flags |= O_RDWR;
        break;
    case Mode::Create:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        break;
    }
    do {
        m_fd = ::open(path.c_str(), flags, 0666);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        Fail("ファイルを開けません:", errno);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
        Fail("ファイルを開けません:", error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        if (S_ISDIR(st.st_mode))
            Fail("ファイルを開けません:", EISDIR);
        throw FileException(FileErrorCause::BadPath, 0, m_path.string(), kNotARegularFile);
    }
    const int status = ::fcntl(m_fd, F_GETFL);
    if (status != -1)
        ::fcntl(m_fd, F_SETFL, status & ~O_NONBLOCK);
}

File::File(int fd, const std::filesystem::path& name) : m_path(name), m_fd(fd) {}

File::~File() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void File::Fail(const char* operation, int osError) const {
    throw FileException(FileException::CauseOf(osError), osError, m_path.string(), operation);
}

void File::Seek(std::uint64_t offset) {
    if (offset > static_cast<std::uint64_t>(INT64_MAX))
        Fail("ファイル位置を移動できません:", EINVAL);
    m_position = offset;
}

std::size_t File::Read(void* buffer, std::size_t count) {
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::pread(m_fd, out + done, count - done, static_cast<off_t>(m_position + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail("ファイルを読み込めません:", errno);
        }
        if (n == 0)
            break; // end of file: a short read, no error
        done += static_cast<std::size_t>(n);
    }
    m_position += done;
    return done;
}

void File::Write(const void* buffer, std::size_t count) {
    const auto* in = static_cast<const std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::pwrite(m_fd, in + done, count - done, static_cast<off_t>(m_position + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_position += done;
            Fail("ファイルに書き込めません:", errno);
        }
        if (n == 0) {
            m_position += done;
            Fail("ファイルに書き込めません:", ENOSPC);
        }
        done += static_cast<std::size_t>(n);
    }
    m_position += done;
}

std::uint64_t File::Length() const {
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        Fail("ファイルの長さを取得できません:", errno);
    return static_cast<std::uint64_t>(st.st_size);
}

void File::Sync() {
    if (::fsync(m_fd) != 0)
        Fail("ファイルを書き出せません:", errno);
}

void File::Close() {
    if (m_fd < 0)
        return;
    int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        Fail("ファイルを閉じられません:", errno);
}

// ---- MemoryFile ------------------------------------------------------------------------------

std::size_t MemoryFile::Read(void* buffer, std::size_t count) {
    if (count == 0 || m_position >= m_bytes.size())
        return 0;
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(count, m_bytes.size() - m_position));
    std::memcpy(buffer, m_bytes.data() + m_position, n);
    m_position += n;
    return n;
}

void MemoryFile::Write(const void* buffer, std::size_t count) {
    if (count == 0)
        return;
    std::uint64_t end = m_position + count;
    if (end > m_bytes.size())
        m_bytes.resize(static_cast<std::size_t>(end));
    std::memcpy(m_bytes.data() + m_position, buffer, count);
    m_position = end;
}

// ---- FaultyFile ------------------------------------------------------------------------------

std::size_t FaultyFile::Read(void* buffer, std::size_t count) {
    std::uint64_t pos = m_inner.Position();
    if (count == 0 || pos + count <= m_at)
        return m_inner.Read(buffer, count);
    if (m_fault == Fault::Fail)
        throw FileException(FileErrorCause::Io, EIO, Name(), "ファイルを読み込めません:");
    if (m_fault == Fault::OutOfMemory)
        throw std::bad_alloc();
    std::size_t allowed = pos >= m_at ? 0 : static_cast<std::size_t>(m_at - pos);
    std::size_t n = allowed == 0 ? 0 : m_inner.Read(buffer, allowed);
    m_inner.Seek(pos + n);
    return n;
}

void FaultyFile::Write(const void* buffer, std::size_t count) {
    std::uint64_t pos = m_inner.Position();
    if (count == 0 || pos + count <= m_at) {
        m_inner.Write(buffer, count);
        return;
    }
    if (m_fault == Fault::Fail)
        throw FileException(FileErrorCause::Io, EIO, Name(), "ファイルに書き込めません:");
    if (pos < m_at)
        m_inner.Write(buffer, static_cast<std::size_t>(m_at - pos));
    throw FileException(FileErrorCause::DiskFull, ENOSPC, Name(), "ファイルに書き込めません:");
}

std::uint64_t FaultyFile::Length() const {
    std::uint64_t length = m_inner.Length();
    return m_fault == Fault::Cut ? std::min(length, m_at) : length;
}

// ---- Atomic save -----------------------------------------------------------------------------

namespace {

// Removes a file the save made unless the save went through (or the file is to stay).
class TempFileGuard {
  public:
    TempFileGuard() = default;
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;
    ~TempFileGuard() {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    void Arm(std::filesystem::path path) { m_path = std::move(path); }
    void Release() { m_path.clear(); }

  private:
    std::filesystem::path m_path;
};

[[noreturn]] void ThrowErrno(const std::filesystem::path& path, const char* operation, int osError) {
    throw FileException(FileException::CauseOf(osError), osError, path.string(), operation);
}

constexpr const char* kSaveFailed = "ファイルを保存できません:";

// The mode a new file gets: what the umask allows.
mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return; // the rename has happened; a folder that cannot be opened is not a failed save
    ::fsync(fd);
    ::close(fd);
}

// ---- Following links -------------------------------------------------------------------------

// A link in a folder that everyone may write in and only owners remove from (a sticky folder
// such as /tmp) is followed only where it is the folder owner's or the saver's own: anyone could
// have put it there to make the saver write where the one who put it may not. The system applies
// this rule to the links it follows itself, where it is set to; the save follows links on its
// own, so it applies the rule itself, however the system is set.
void RefuseForeignLink(const std::filesystem::path& folder, const std::filesystem::path& link,
                       const struct stat& linkStat) {
    struct stat dir {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &dir) != 0)
        return;
    if ((dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0 && linkStat.st_uid != dir.st_uid &&
        linkStat.st_uid != ::geteuid())
        throw FileException(FileErrorCause::AccessDenied, 0, link.string(), kForeignLink, link.string());
}

// The path `requested` names, with every link on the way resolved and checked by
// RefuseForeignLink; from the first name that cannot be looked up on, the rest is kept as written
// (the save's own open or create then reports what is missing).
std::filesystem::path ResolveLinks(const std::filesystem::path& requested) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path start = requested.is_absolute() ? requested : fs::current_path(ec) / requested;
    std::vector<std::string> todo; // the names still to walk, the next one last
    auto push = [&todo](const fs::path& path) {
        std::vector<std::string> names;
        for (const fs::path& part : path.relative_path())
            names.push_back(part.string());
        todo.insert(todo.end(), names.rbegin(), names.rend());
    };
    push(start);
    fs::path done = start.root_path();
    bool lookedUp = true;
    int hops = 0;
    while (!todo.empty()) {
        const std::string name = std::move(todo.back());
        todo.pop_back();
        if (name.empty() || name == ".")
            continue;
        if (name == ".." && lookedUp) {
            done = done.parent_path(); // `done` holds no link, so its parent is the folder above
            continue;
        }
        const fs::path next = done / name;
        struct stat st {};
        if (lookedUp && ::lstat(next.c_str(), &st) != 0)
            lookedUp = false;
        if (!lookedUp || !S_ISLNK(st.st_mode)) {
            done = next;
            continue;
        }
        if (++hops > 40)
            ThrowErrno(requested, kSaveFailed, ELOOP);
        RefuseForeignLink(done, next, st);
        const fs::path to = fs::read_symlink(next, ec);
        if (ec)
            ThrowErrno(next, kSaveFailed, ec.value());
        if (to.is_absolute())
            done = to.root_path();
        push(to);
    }
    return done;
}

// The file a save must write: symbolic links are followed, so saving through one updates the
// file it points to, or creates it where it does not exist yet, and the link stays a link. A name
// that is no link is kept as the user gave it, for the messages that name it.
std::filesystem::path SaveTarget(const std::filesystem::path& requested) {
    const std::filesystem::path resolved = ResolveLinks(requested);
    struct stat st {};
    if (::lstat(requested.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return requested;
    return resolved;
}

// ---- Leftovers of saves that did not finish --------------------------------------------------

constexpr const char* kTempPrefix = ".zeko16-save.";

// Removes what saves that did not finish (killed, crashed, or a failure that could not be undone)
// left in `folder`: the files whose name `matches` and that `left` accepts as theirs, regular files
// reached without a link that no running save holds locked, each only while its name still stands
// for the file checked.
void RemoveLeftovers(const std::filesystem::path& folder,
                     const std::function<bool(const std::string&)>& matches,
                     const std::function<bool(int fd, const struct stat&)>& left) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!matches(it->path().filename().string()))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        struct stat named {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && left(fd, st) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(it->path().c_str(), &named) == 0 &&
            named.st_dev == st.st_dev && named.st_ino == st.st_ino)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

// The temporary files of saves into `folder` (the saver's own: another user's save may be running
// under a lock this one cannot see through).
void RemoveTemporaries(const std::filesystem::path& folder) {
    const std::string prefix = kTempPrefix;
    RemoveLeftovers(
        folder,
        [&](const std::string& name) { return name.starts_with(prefix) && name.size() == prefix.size() + 6; },
        [](int, const struct stat& st) { return st.st_uid == ::geteuid(); });
}

// The copy of a file's previous bytes that a save into the file itself keeps is named after the
// file, "<name>.保存前-XXXXXX<ending>" ("設計.保存前-a1B2c3.KUI6"), so that the user finds it
// beside the file and the program opens it as what it is. The file it was made for is written in
// an attribute of the copy: its device, inode and creation time, which a later file that takes
// the inode of a removed one does not share.
constexpr std::string_view kKeptMark = ".保存前-";
constexpr const char* kCopyOfAttribute = "user.zeko16.copy-of";
constexpr std::size_t kNameBytes = 255;

struct KeptName {
    std::string head; // the name's stem and the mark
    std::string tail; // its ending
};

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

KeptName KeptNameOf(const std::string& name) {
    std::string ending = std::filesystem::path(name).extension().string();
    if (ending.size() > 32)
        ending.clear();
    std::string stem = name.substr(0, name.size() - ending.size());
    // Within the length a name may have, cut at a character's first byte.
    std::size_t room = kNameBytes - kKeptMark.size() - 6 - ending.size();
    if (stem.size() > room) {
        while (room > 0 && (static_cast<unsigned char>(stem[room]) & 0xC0) == 0x80)
            --room;
        stem.resize(room);
    }
    return {stem + std::string(kKeptMark), ending};
}

bool SixLettersAt(const std::string& name, std::size_t at) {
    return name.size() >= at + 6 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(at),
                       name.begin() + static_cast<std::ptrdiff_t>(at + 6), IsLetterOrDigit);
}

// Whether `name` is the name of a copy of the file named `of`.
bool IsKeptNameOf(const std::string& name, const KeptName& of) {
    return name.size() == of.head.size() + 6 + of.tail.size() && name.starts_with(of.head) &&
           name.ends_with(of.tail) && SixLettersAt(name, of.head.size());
}

// Whether `name` is the name of a copy of some file.
bool IsKeptName(const std::string& name) {
    const std::size_t at = name.rfind(kKeptMark);
    if (at == std::string::npos || !SixLettersAt(name, at + kKeptMark.size()))
        return false;
    const std::size_t rest = at + kKeptMark.size() + 6;
    return rest == name.size() || name[rest] == '.';
}

// Which file `fd` is, as the attribute of its copies records it: its device, inode and creation
// time. Empty where the system does not tell them all: without a creation time a file that takes a
// removed one's inode would pass for it, and its saves would remove the removed file's copy, which
// may be the only whole version of that file. Such copies carry no mark, so they are never removed
// automatically (they are still named when the file is opened under its name).
std::string IdentityOf(int fd) {
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &sx) != 0 || (sx.stx_mask & STATX_BTIME) == 0)
        return {};
    return std::to_string(sx.stx_dev_major) + ":" + std::to_string(sx.stx_dev_minor) + ":" +
           std::to_string(sx.stx_ino) + ":" + std::to_string(sx.stx_btime.tv_sec) + "." +
           std::to_string(sx.stx_btime.tv_nsec);
}

// The file a copy was made for, from its attribute; empty when it has none.
std::string CopyOf(int fd) {
    char id[128] = {};
    const ssize_t n = ::fgetxattr(fd, kCopyOfAttribute, id, sizeof id - 1);
    return n > 0 ? std::string(id, static_cast<std::size_t>(n)) : std::string();
}

// The copies beside a file that were made for it (`identity`, the file a save has just replaced
// or rewritten), whoever's they are: what saves of it that were killed, or whose failure could not
// be undone, left.
void RemoveKeptCopies(const std::filesystem::path& folder, const std::string& identity) {
    if (!identity.empty())
        RemoveLeftovers(folder, IsKeptName,
                        [&](int fd, const struct stat&) { return CopyOf(fd) == identity; });
}

// ---- Saving ----------------------------------------------------------------------------------

// A save must not replace what the user has made read-only, nor a folder, a pipe or a device
// with a plain file. Read-only is told by the permission bits, as the user set them: the
// system's own check lets the administrator write anything. MaySaveOver is whether the regular
// file `st` at `path` may be saved over so.
bool MaySaveOver(const std::filesystem::path& path, const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

void RefuseUnwritableTarget(const std::filesystem::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return; // a new file; whether it can be made is the folder's answer
    if (S_ISDIR(st.st_mode))
        ThrowErrno(target, kSaveFailed, EISDIR);
    if (!S_ISREG(st.st_mode))
        throw FileException(FileErrorCause::BadPath, 0, target.string(), kNotARegularFile);
    if (!MaySaveOver(target, st))
        throw FileException(FileErrorCause::AccessDenied, 0, target.string(), kReadOnlyFile);
}

// Whether this user's save can remove the file `st` from `folder` (`dir`): the folder lets the user
// write in it and, where it is sticky (only owners remove from it), the file or the folder is the
// user's, or the user may remove anyone's files.
bool MayRemove(const std::filesystem::path& folder, const struct stat& dir, const struct stat& st) {
    if (::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    if ((dir.st_mode & S_ISVTX) == 0 || st.st_uid == ::geteuid() || dir.st_uid == ::geteuid())
        return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3] = {};
    return ::syscall(SYS_capget, &header, caps) == 0 &&
           (caps[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}

// An access list as the system keeps it in the attribute "system.posix_acl_access": a version,
// then entries of a tag, the rights (read 4, write 2, run 1) and the user or group number, all
// little-endian, sorted by tag and number.
constexpr const char* kAccessListAttribute = "system.posix_acl_access";
constexpr std::uint32_t kAccessListVersion = 2;
constexpr std::uint32_t kNoId = ~0u;
enum AccessTag : std::uint16_t {
    kOwnerEntry = 0x01,
    kUserEntry = 0x02,
    kGroupOwnerEntry = 0x04,
    kGroupEntry = 0x08,
    kMaskEntry = 0x10,
    kOtherEntry = 0x20,
};
struct AccessEntry {
    std::uint16_t tag = 0;
    std::uint16_t rights = 0;
    std::uint32_t id = kNoId;
};

// Whether a failed look at the access list of a file means it has none: no list beyond its mode,
// or a file system that keeps none.
bool NoAccessList(int error) {
    return error == ENODATA || error == EOPNOTSUPP;
}

// The access list of `fd`: empty where it has none beyond its mode; nothing where it cannot be
// read or is stored in a form this code does not know.
std::optional<std::vector<AccessEntry>> ReadAccessList(int fd) {
    const ssize_t size = ::fgetxattr(fd, kAccessListAttribute, nullptr, 0);
    if (size < 0 && NoAccessList(errno))
        return std::vector<AccessEntry>{};
    if (size < 4 || (size - 4) % 8 != 0)
        return std::nullopt;
    std::vector<unsigned char> raw(static_cast<std::size_t>(size));
    if (::fgetxattr(fd, kAccessListAttribute, raw.data(), raw.size()) != size)
        return std::nullopt;
    auto at = [&raw](std::size_t i, int bytes) {
        std::uint32_t v = 0;
        for (int b = bytes - 1; b >= 0; --b)
            v = (v << 8) | raw[i + static_cast<std::size_t>(b)];
        return v;
    };
    if (at(0, 4) != kAccessListVersion)
        return std::nullopt;
    std::vector<AccessEntry> list;
    for (std::size_t i = 4; i < raw.size(); i += 8)
        list.push_back(
            {static_cast<std::uint16_t>(at(i, 2)), static_cast<std::uint16_t>(at(i + 2, 2)), at(i + 4, 4)});
    return list;
}

// Puts `list` on `fd`; false where the system refused it.
bool WriteAccessList(int fd, std::vector<AccessEntry> list) {
    std::sort(list.begin(), list.end(), [](const AccessEntry& a, const AccessEntry& b) {
        return a.tag != b.tag ? a.tag < b.tag : a.id < b.id;
    });
    std::vector<unsigned char> raw;
    auto put = [&raw](std::uint32_t v, int bytes) {
        for (int b = 0; b < bytes; ++b)
            raw.push_back(static_cast<unsigned char>(v >> (8 * b)));
    };
    put(kAccessListVersion, 4);
    for (const AccessEntry& e : list) {
        put(e.tag, 2);
        put(e.rights, 2);
        put(e.id, 4);
    }
    return ::fsetxattr(fd, kAccessListAttribute, raw.data(), raw.size(), 0) == 0;
}

// Whether the file carries an access list beyond its mode (a minimal one is no attribute), which
// a new file would not have; also where that cannot be told.
bool HasAccessList(int fd) {
    const std::optional<std::vector<AccessEntry>> list = ReadAccessList(fd);
    return !list || !list->empty();
}

// Takes from the file `fd`, which the save made, the access list it got from its folder's default
// list; true where it has none now.
bool DropAccessList(int fd) {
    return ::fremovexattr(fd, kAccessListAttribute) == 0 || NoAccessList(errno);
}

// Gives the temporary file `fd` the owner, group and mode of the file it replaces, which has no
// access list; false where the system does not let the saver (another user's file, a group the
// saver is not in). A list the temporary file took from its folder's default list goes first: the
// replaced file would else let in whom the folder's default names. The result is read back, as the
// system may drop a set-id bit without an error.
bool CarryIdentity(int fd, const struct stat& old) {
    if (!DropAccessList(fd) || ::fchown(fd, old.st_uid, old.st_gid) != 0 ||
        ::fchmod(fd, old.st_mode & 07777) != 0)
        return false;
    struct stat now {};
    return ::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
}

// Whether the temporary file `temp` renamed over the target (`fd`, -1 where it cannot be opened,
// and `st`) keeps what the target has: a rename would part a hard link from the other names and
// drop an access list, and the new file must carry the owner, group and mode.
bool RenameKeepsIt(int fd, const struct stat& st, int temp) {
    return st.st_nlink == 1 && (fd < 0 || !HasAccessList(fd)) && CarryIdentity(temp, st);
}

void WriteThrough(IFile& file, const std::function<void(IFile&)>& write, const FileWrapper& wrap) {
    if (wrap) {
        std::unique_ptr<IFile> wrapped = wrap(file);
        write(*wrapped);
    } else {
        write(file);
    }
}

// Copies the whole of `from` to the start of `to`.
void CopyBytes(IFile& from, IFile& to, std::vector<char>& buffer) {
    from.Seek(0);
    to.Seek(0);
    while (const std::size_t n = from.Read(buffer.data(), buffer.size()))
        to.Write(buffer.data(), n);
}

// A file a save makes beside the target: the new bytes, whole before the target is touched, and
// the copy of the previous bytes, whole before it gets its name. Where the file system allows it
// the file is unnamed, which a crash cannot leave behind, until it gets its name; else it has a
// temporary name, short and fixed, since one built from the target's could pass the 255-byte
// limit of a file name. It is locked while the save runs, so a later save can tell the leftovers
// of a killed one (RemoveTemporaries) from a save that is running. Removed when the save does not
// go through, unless Keep() was called.
class SaveFile {
  public:
    // `forMessages` names the file in the messages of failures while it has no name.
    SaveFile(const std::filesystem::path& folder, const std::filesystem::path& forMessages)
        : m_folder(folder) {
        int fd = ::open(m_folder.empty() ? "." : m_folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        m_unnamed = fd >= 0;
        if (!m_unnamed) {
            std::string pattern = (m_folder / (std::string(kTempPrefix) + "XXXXXX")).string();
            std::vector<char> name(pattern.begin(), pattern.end());
            name.push_back('\0');
            fd = ::mkostemp(name.data(), O_CLOEXEC);
            if (fd < 0)
                ThrowErrno(forMessages, kSaveFailed, errno);
            m_name = name.data();
            m_guard.Arm(m_name);
        }
        m_fd = fd;
        m_file = std::make_unique<File>(fd, m_unnamed ? forMessages : m_name);
        ::flock(fd, LOCK_EX | LOCK_NB);
    }

    File& Bytes() { return *m_file; }
    int Fd() const { return m_fd; }
    const std::filesystem::path& Path() const { return m_name; }

    // Gives the file the free name `head` + six letters or digits + `tail` in its folder (a name
    // that is taken is never replaced: another one is tried).
    void Name(const std::string& head, const std::string& tail, const std::filesystem::path& forMessages) {
        static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        const std::string proc = "/proc/self/fd/" + std::to_string(m_fd);
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string letters(6, 'x');
            for (char& c : letters)
                c = kLetters[random() % (sizeof kLetters - 1)];
            const std::filesystem::path candidate = m_folder / (head + letters + tail);
            int done = -1;
            if (m_unnamed) {
                done = ::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW);
                if (done != 0 && errno == ENOENT)
                    done = ::linkat(m_fd, "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH);
            } else {
                done = ::link(m_name.c_str(), candidate.c_str());
                if (done == 0)
                    ::unlink(m_name.c_str());
            }
            if (done == 0) {
                m_unnamed = false;
                m_name = candidate;
                m_guard.Arm(m_name);
                return;
            }
            if (errno != EEXIST)
                ThrowErrno(forMessages, kSaveFailed, errno);
        }
        ThrowErrno(forMessages, kSaveFailed, EEXIST);
    }

    // Puts the file in the place of `target`.
    void RenameOver(const std::filesystem::path& target, bool durable) {
        if (m_unnamed)
            Name(kTempPrefix, "", target);
        if (::rename(m_name.c_str(), target.c_str()) != 0)
            ThrowErrno(target, kSaveFailed, errno);
        m_guard.Release();
        // Closed (and unlocked) only after the rename: until then the name is a running save's. The
        // bytes are on the device and in place, so a failing close is no failed save.
        try {
            m_file->Close();
        } catch (const FileException&) {
        }
        if (durable)
            SyncFolder(m_folder);
    }

    // The file stays where it is when the save ends.
    void Keep() { m_guard.Release(); }

  private:
    std::filesystem::path m_folder;
    std::filesystem::path m_name;
    bool m_unnamed = false;
    int m_fd = -1;
    std::unique_ptr<File> m_file;
    // Declared after the file: a file that is to go is removed while still locked.
    TempFileGuard m_guard;
};

// How long a save waits for another save of the same file to end before it gives up.
constexpr auto kWaitForOtherSave = std::chrono::seconds(10);

// The file a save replaces or rewrites, held by an exclusive lock until the save has ended, so
// that two running copies never write into one file at once: the second waits for the first, and
// gives up with kFileBeingSaved when that takes too long. A save by rename holds the file too, so
// that a save into the file itself never goes on in a file that a rename has replaced meanwhile:
// the lock is taken, then the name checked to still be that file. Not held (Held() false) where
// there is no file of that name: a new file.
class TargetHold {
  public:
    explicit TargetHold(const std::filesystem::path& target) {
        const auto deadline = std::chrono::steady_clock::now() + kWaitForOtherSave;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            int fd = -1;
            // Written into only with write access; held with whatever access there is.
            for (const int access : {O_RDWR, O_RDONLY, O_WRONLY}) {
                do {
                    fd = ::open(target.c_str(), access | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
                } while (fd < 0 && errno == EINTR);
                m_writable = access == O_RDWR;
                if (fd >= 0 || errno != EACCES)
                    break;
            }
            if (fd < 0) {
                if (errno == ENOENT)
                    return; // removed meanwhile: the save makes it anew
                ThrowErrno(target, kSaveFailed, errno);
            }
            m_fd = fd;
            if (::fstat(fd, &m_stat) != 0)
                ThrowErrno(target, kSaveFailed, errno);
            if (!S_ISREG(m_stat.st_mode))
                throw FileException(FileErrorCause::BadPath, 0, target.string(), kNotARegularFile);
            // Where locks do not work at all, the save goes on as it did before there were locks.
            while (::flock(fd, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR)) {
                if (std::chrono::steady_clock::now() >= deadline)
                    throw FileException(FileErrorCause::Generic, 0, target.string(), kFileBeingSaved);
                ::usleep(10000);
            }
            struct stat named {};
            const int looked = ::lstat(target.c_str(), &named);
            const int error = errno;
            if (looked == 0 && named.st_dev == m_stat.st_dev && named.st_ino == m_stat.st_ino)
                return;
            ::close(m_fd);
            m_fd = -1;
            if (looked != 0 && error == ENOENT)
                return;
            // Replaced by another save while this one waited: that file is the one to hold.
        }
        throw FileException(FileErrorCause::Generic, 0, target.string(), kFileBeingSaved);
    }
    ~TargetHold() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TargetHold(const TargetHold&) = delete;
    TargetHold& operator=(const TargetHold&) = delete;

    bool Held() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }
    bool Writable() const { return m_writable; }
    const struct stat& Stat() const { return m_stat; }

  private:
    int m_fd = -1;
    bool m_writable = false;
    struct stat m_stat {};
};

// The entry of `list` with `tag` and `id`, added with `rights` where it has none.
AccessEntry& EntryOf(std::vector<AccessEntry>& list, std::uint16_t tag, std::uint32_t id,
                     std::uint16_t rights = 0) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const AccessEntry& e) { return e.tag == tag && e.id == id; });
    return it != list.end() ? *it : list.emplace_back(AccessEntry{tag, rights, id});
}

constexpr std::uint16_t kReadRight = 4;

// The access list a file without one is checked by: its mode's owner, group and "other".
std::vector<AccessEntry> ListOfMode(mode_t mode) {
    auto rights = [mode](int shift) { return static_cast<std::uint16_t>((mode >> shift) & 7); };
    return {{kOwnerEntry, rights(6), kNoId},
            {kGroupOwnerEntry, rights(3), kNoId},
            {kOtherEntry, rights(0), kNoId}};
}

// The rights of a single entry for a group that a list names by two entries with the rights `a`
// and `b`: its members open the file with the rights of either, never with both at once. Where
// one holds the other that is the larger; else the one that reads, `a` where both do (a right is
// lost rather than given).
std::uint16_t RightsOfEither(std::uint16_t a, std::uint16_t b) {
    if ((a | b) == a || (a | b) == b)
        return a | b;
    return (a & kReadRight) != 0 || (b & kReadRight) == 0 ? a : b;
}

// The access list for a copy of the file `file`, whose access list is `list` (ListOfMode where it
// has none), where the saver could not make the copy's owner or group (`copy`) the file's. Nobody
// may do more with the copy than with the file, and whoever the file lets in by an entry of their
// own keeps it: every entry with the rights the file's mask lets through; the saver, the copy's
// owner, reads and writes it (as he does the file he saves); the file's owner keeps her rights by
// an entry of her own; where the copy's group is another, the file's group keeps its rights by a
// named entry, even where they are none (its members would else fall to "other"), and the copy's
// group gets none: a right given to it would reach members of the file's groups that the file
// gives less, so its members who are in none of the file's groups lose what "other" gives them.
// The mask then lets every entry through.
std::vector<AccessEntry> CopysAccessList(std::vector<AccessEntry> list, const struct stat& file,
                                         const struct stat& copy) {
    // Only a list without named entries may have no mask, which then limits nothing.
    const std::uint16_t mask = EntryOf(list, kMaskEntry, kNoId, 7).rights;
    for (AccessEntry& e : list)
        if (e.tag == kUserEntry || e.tag == kGroupOwnerEntry || e.tag == kGroupEntry)
            e.rights &= mask;
    if (copy.st_uid != file.st_uid) {
        AccessEntry& owner = EntryOf(list, kOwnerEntry, kNoId);
        const std::uint16_t ownerRights = owner.rights;
        owner.rights = (S_IRUSR | S_IWUSR) >> 6; // the saver's own copy
        EntryOf(list, kUserEntry, file.st_uid).rights = ownerRights;
    }
    if (copy.st_gid != file.st_gid) {
        AccessEntry& group = EntryOf(list, kGroupOwnerEntry, kNoId);
        const std::uint16_t groupRights = group.rights;
        group.rights = 0;
        const bool named = std::any_of(list.begin(), list.end(), [&](const AccessEntry& e) {
            return e.tag == kGroupEntry && e.id == file.st_gid;
        });
        AccessEntry& byName = EntryOf(list, kGroupEntry, file.st_gid, groupRights);
        if (named)
            byName.rights = RightsOfEither(groupRights, byName.rights);
    }
    std::uint16_t through = 0;
    for (const AccessEntry& e : list)
        if (e.tag == kUserEntry || e.tag == kGroupOwnerEntry || e.tag == kGroupEntry)
            through |= e.rights;
    // The system consults no list whose mask is empty: its named users and groups would fall to
    // "other". Where the entries have nothing, a mask that lets reading through gives nothing.
    EntryOf(list, kMaskEntry, kNoId).rights = through != 0 ? through : kReadRight;
    return list;
}

// The mode of a copy of a file without an access list (`file`), whose owner (`copy`) may be
// another: the saver reads and writes his own copy, the file's group keeps its rights (through
// it the file's owner keeps hers), "other" keeps its own. Nothing where the mode alone cannot say
// that: the copy's group is another than the file's, whose members would fall to the copy's group
// or to "other"; or the file's owner, no longer the copy's, would have other rights through the
// file's group than her own, or more through "other".
std::optional<mode_t> CopysMode(const struct stat& file, const struct stat& copy) {
    mode_t mode = file.st_mode & 0777;
    if (copy.st_gid != file.st_gid)
        return std::nullopt;
    if (copy.st_uid != file.st_uid) {
        const mode_t owner = (mode >> 6) & 7, group = (mode >> 3) & 7, other = mode & 7;
        if (group != owner || (other & ~owner) != 0)
            return std::nullopt;
        mode = (mode & ~static_cast<mode_t>(S_IRWXU)) | S_IRUSR | S_IWUSR; // the saver's own copy
    }
    return mode;
}

// The mode of a copy that cannot carry the access list `list` (the system refused it), which
// gives nobody more than the list would: the owner's rights; for the copy's group what its entry
// and every named user allow (a named user of the group falls to it); for "other" what it and
// every named user and group allow (their members fall to it).
mode_t ModeInPlaceOf(const std::vector<AccessEntry>& list) {
    std::uint16_t mask = 7;
    for (const AccessEntry& e : list)
        if (e.tag == kMaskEntry)
            mask = e.rights;
    std::uint16_t owner = 0;
    std::uint16_t group = 7;
    std::uint16_t other = 7;
    for (const AccessEntry& e : list) {
        const std::uint16_t rights =
            e.tag == kOwnerEntry || e.tag == kOtherEntry ? e.rights : e.rights & mask;
        if (e.tag == kOwnerEntry)
            owner = rights;
        if (e.tag == kUserEntry || e.tag == kGroupOwnerEntry)
            group &= rights;
        if (e.tag == kUserEntry || e.tag == kGroupEntry || e.tag == kOtherEntry)
            other &= rights;
    }
    return static_cast<mode_t>(owner << 6 | group << 3 | other);
}

// Leaves the copy `fd` with the mode `mode` and no access list. A list it took from its folder's
// default list goes first: a mode given to a file with a list sets its mask, which would let the
// folder's named entries in. Where that list cannot be removed, the copy stays as it was made,
// the saver's alone.
void SetModeOnly(int fd, mode_t mode) {
    if (DropAccessList(fd))
        (void)::fchmod(fd, mode);
}

// Gives the copy `fd` of the previous bytes of the file `of` to those who may read that file, and
// lets nobody do more with it than with the file: its owner where the system lets the saver (the
// administrator), its group where the saver is in it, its mode as far as owner and group are the
// file's, its access list. Where a copy of another owner or group needs one to say the file's
// rights, it gets an access list (CopysAccessList) also where the file has none; where the system
// refuses that list, the rights it cannot say are lost. The copy is the saver's alone until then,
// so that no moment gives more.
void ShareLikeTheFile(int fd, int of, const struct stat& file) {
    if (::fchown(fd, file.st_uid, file.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), file.st_gid);
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return;
    std::optional<std::vector<AccessEntry>> list = ReadAccessList(of);
    if (!list) {
        SetModeOnly(fd, S_IRUSR | S_IWUSR); // a list that cannot be read cannot be followed
        return;
    }
    const bool same = now.st_uid == file.st_uid && now.st_gid == file.st_gid;
    // The system consults a file's list only where its mask, the mode's group rights, lets
    // something through; else the mode alone says who may do what.
    if (!same && (file.st_mode & S_IRWXG) == 0)
        list->clear();
    if (list->empty()) {
        if (const std::optional<mode_t> mode = CopysMode(file, now)) {
            SetModeOnly(fd, *mode);
            return;
        }
        list = ListOfMode(file.st_mode);
    }
    if (!same)
        list = CopysAccessList(std::move(*list), file, now);
    if (!WriteAccessList(fd, *list))
        SetModeOnly(fd, ModeInPlaceOf(*list));
}

// Rewrites the file `hold` holds itself (`identity`, IdentityOf), which keeps its owner, group,
// mode, links and access list: its previous bytes are first copied beside it (a name after the file's, see
// KeptNameOf), the copy and its name forced to the device (when `durable`) before the file is cut; then the
// finished new bytes are copied in. A failure or a crash at any later moment leaves the previous
// bytes whole: written back on a failure, else kept in the copy, which the exception's note names.
void SaveInPlace(const std::filesystem::path& target, const TargetHold& hold, const std::string& identity,
                 File& newBytes, const FileWrapper& wrap, bool durable) {
    if (!hold.Writable())
        ThrowErrno(target, kSaveFailed, EACCES);
    const int fd = ::dup(hold.Fd()); // the same open file, so the same lock
    if (fd < 0)
        ThrowErrno(target, kSaveFailed, errno);
    File file(fd, target);

    // The copy gets its name only once it is whole and marked: a copy a user finds is never a
    // part of the previous bytes.
    const std::filesystem::path folder = target.parent_path();
    SaveFile copy(folder, target);
    File& keep = copy.Bytes();
    if (!identity.empty())
        (void)::fsetxattr(copy.Fd(), kCopyOfAttribute, identity.data(), identity.size(), 0);
    ShareLikeTheFile(copy.Fd(), fd, hold.Stat());
    std::vector<char> buffer(1 << 16);
    CopyBytes(file, keep, buffer);
    if (durable)
        keep.Sync();
    const KeptName kept = KeptNameOf(target.filename().string());
    copy.Name(kept.head, kept.tail, target);
    if (durable)
        SyncFolder(folder);

    auto cut = [&] {
        if (::ftruncate(fd, 0) != 0)
            ThrowErrno(target, "ファイルに書き込めません:", errno);
        file.Seek(0);
    };
    auto copyIn = [&](IFile& from) {
        cut();
        WriteThrough(
            file, [&](IFile& f) { CopyBytes(from, f, buffer); }, wrap);
        if (durable)
            file.Sync();
    };
    try {
        copyIn(newBytes);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        std::optional<FileException> restoreFailure;
        try {
            copyIn(keep);
        } catch (const FileException& e) {
            restoreFailure = e;
        } catch (...) {
            restoreFailure = FileException(FileErrorCause::Generic, 0, target.string(), kSaveFailed);
        }
        if (!restoreFailure)
            std::rethrow_exception(failure); // the previous bytes are back: the copy goes
        copy.Keep();
        const std::string note = "元の内容は " + copy.Path().string() + " に残してあります";
        try {
            std::rethrow_exception(failure);
        } catch (const FileException& e) {
            throw e.WithNote(note);
        } catch (...) {
            throw restoreFailure->WithNote(note);
        }
    }
}

// Both saves. The new bytes are made whole first, in a file beside the target, before the target
// is touched; then, with the target held, that file is renamed over it where it can carry the
// target's owner, group, mode and links, else copied into the target itself. `durable` forces the
// bytes and the folder entries to the device on the way and clears the leftovers of killed saves
// (scratch files need neither).
void SaveWhole(const std::filesystem::path& requested, const std::function<void(IFile&)>& write,
               const FileWrapper& wrap, bool durable) {
    const std::filesystem::path target = SaveTarget(requested);
    const std::filesystem::path folder = target.parent_path();
    RefuseUnwritableTarget(target);
    if (durable)
        RemoveTemporaries(folder);

    SaveFile bytes(folder, target);
    // What the target is now tells which way the save goes, before anything is written, so that
    // the test doubles stand in front of the writes that make the file.
    struct stat old {};
    bool byRename = true;
    if (::stat(target.c_str(), &old) == 0) {
        const int probe = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        byRename = RenameKeepsIt(probe, old, bytes.Fd());
        if (probe >= 0)
            ::close(probe);
    } else if (::fchmod(bytes.Fd(), NewFileMode()) != 0) {
        ThrowErrno(target, kSaveFailed, errno);
    }
    WriteThrough(bytes.Bytes(), write, byRename ? wrap : FileWrapper{});
    if (durable)
        bytes.Bytes().Sync();

    // The target as it is once held decides: another save may have replaced it meanwhile.
    const TargetHold hold(target);
    const std::string identity = hold.Held() ? IdentityOf(hold.Fd()) : std::string();
    if (!hold.Held() || RenameKeepsIt(hold.Fd(), hold.Stat(), bytes.Fd()))
        bytes.RenameOver(target, durable);
    else
        SaveInPlace(target, hold, identity, bytes.Bytes(), byRename ? FileWrapper{} : wrap, durable);
    if (durable)
        RemoveKeptCopies(folder, identity);
}

} // namespace

std::vector<KeptCopy> KeptCopiesOf(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path real = file;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec)))
        real = std::filesystem::weakly_canonical(file, ec);
    const KeptName kept = KeptNameOf(real.filename().string());
    std::string identity;
    if (const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); fd >= 0) {
        identity = IdentityOf(fd);
        ::close(fd);
    }
    const std::filesystem::path folder = real.parent_path();
    // Her next save removes a copy made for this file only where she may save the file (reading
    // and writing it at once, as a save into the file itself does) and the folder lets her remove
    // the copy.
    struct stat design {};
    struct stat dir {};
    const bool maySave = ::stat(real.c_str(), &design) == 0 && S_ISREG(design.st_mode) &&
                         MaySaveOver(real, design) && ::access(real.c_str(), R_OK | W_OK) == 0 &&
                         ::stat(folder.empty() ? "." : folder.c_str(), &dir) == 0;
    std::vector<KeptCopy> copies;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsKeptName(name))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        struct stat st {};
        const bool named = IsKeptNameOf(name, kept);
        bool ours = false;
        bool found = false;
        // A copy that a running save holds is no leftover: that save removes it when it ends.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            (::flock(fd, LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK)) {
            const bool madeForIt = !identity.empty() && CopyOf(fd) == identity;
            ours = madeForIt && maySave && MayRemove(folder, dir, st);
            found = named || madeForIt;
        } else if (fd < 0 && errno != ELOOP) {
            found = named; // one the user may not read is still there, and still named
        }
        if (fd >= 0)
            ::close(fd);
        if (found)
            copies.push_back({it->path(), ours});
    }
    std::sort(copies.begin(), copies.end(),
              [](const KeptCopy& a, const KeptCopy& b) { return a.path < b.path; });
    return copies;
}

void SaveFileAtomically(const std::filesystem::path& requested, const std::function<void(IFile&)>& write,
                        const FileWrapper& wrap) {
    SaveWhole(requested, write, wrap, true);
}

void SaveScratchFile(const std::filesystem::path& requested, const std::function<void(IFile&)>& write,
                     const FileWrapper& wrap) {
    SaveWhole(requested, write, wrap, false);
}

std::optional<std::time_t> FileCreationTime(const std::filesystem::path& path) {
#if defined(STATX_BTIME)
    struct statx sx {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME) != 0)
        return static_cast<std::time_t>(sx.stx_btime.tv_sec);
#else
    (void)path;
#endif
    return std::nullopt;
}

} // namespace zeko
