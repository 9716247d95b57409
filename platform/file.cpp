// POSIX implementation of the file layer: unbuffered descriptors, short reads at the end of a
// file reported as counts, errno turned into FileException, and the save that keeps the previous
// file whole when it fails part way: a temporary file renamed over the target where the new file
// can carry the old one's owner, mode and links, else a rewrite of the file itself with its old
// bytes kept beside it until the new ones are on the device.
#include "platform/file.hpp"

#include <new>
#include <random>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// The file a save must write: symbolic links are followed, so saving through one updates the
// file it points to, or creates it where it does not exist yet, and the link stays a link.
std::filesystem::path SaveTarget(const std::filesystem::path& requested) {
    std::filesystem::path path = requested;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
            if (hop == 0)
                return requested;
            std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
            return ec ? path : real;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec)
            ThrowErrno(path, kSaveFailed, ec.value());
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    ThrowErrno(requested, kSaveFailed, ELOOP);
}

constexpr const char* kTempPrefix = ".zeko16-save.";

// The name prefix of the copy a save into the file itself keeps of the previous bytes. It carries
// the file's inode, so that what a killed save left is removed by the next whole save of that
// file and of no other: until then it may be the one whole version.
std::string KeepPrefix(ino_t inode) {
    return ".zeko16-keep-" + std::to_string(inode) + ".";
}

// Files of a save that did not finish (the program was killed or crashed): `prefix` and six
// characters, ours by owner, reached without a link, and no running save holds their lock.
void RemoveLeftovers(const std::filesystem::path& folder, const std::string& prefix) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0 || name.size() != prefix.size() + 6)
            continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

// Gives the unnamed file `fd` the free name `folder`/.zeko16-save.XXXXXX; false when the
// system cannot link it.
bool LinkUnnamed(int fd, const std::filesystem::path& folder, std::filesystem::path* name) {
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // linkat never replaces an entry: a name that is taken is answered with EEXIST and
        // another one is tried.
        static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::random_device random;
        std::string suffix(6, 'x');
        for (char& c : suffix)
            c = kLetters[random() % (sizeof kLetters - 1)];
        const std::filesystem::path candidate = folder / (kTempPrefix + suffix);
        int done = ::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW);
        if (done != 0 && errno == ENOENT)
            done = ::linkat(fd, "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH);
        if (done == 0) {
            *name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// A save must not replace what the user has made read-only, nor a folder, a pipe or a device
// with a plain file. Read-only is told by the permission bits, as the user set them: the
// system's own check lets the administrator write anything.
void RefuseUnwritableTarget(const std::filesystem::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return; // a new file; whether it can be made is the folder's answer
    if (S_ISDIR(st.st_mode))
        ThrowErrno(target, kSaveFailed, EISDIR);
    if (!S_ISREG(st.st_mode))
        throw FileException(FileErrorCause::BadPath, 0, target.string(), kNotARegularFile);
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0)
        throw FileException(FileErrorCause::AccessDenied, 0, target.string(), kReadOnlyFile);
}

// Whether the file carries an access list beyond its mode (a minimal one is no attribute), which
// a new file would not have.
bool HasAccessList(const std::filesystem::path& target) {
    return ::getxattr(target.c_str(), "system.posix_acl_access", nullptr, 0) > 0;
}

// Gives the temporary file `fd` the owner, group and mode of the file it replaces; false where the
// system does not let the saver (another user's file, a group the saver is not in). The result is
// read back, as the system may drop a set-id bit without an error.
bool CarryIdentity(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 || ::fchmod(fd, old.st_mode & 07777) != 0)
        return false;
    struct stat now {};
    return ::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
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

// Writes `target` through a temporary file renamed over it. `old` is the file it replaces (null
// for a new file); false, with nothing written, where the new file cannot carry its owner, group
// and mode.
bool SaveByRename(const std::filesystem::path& target, const struct stat* old,
                  const std::function<void(IFile&)>& write, const FileWrapper& wrap, bool durable) {
    // Where the file system allows it the bytes go to an unnamed file, which a crash cannot leave
    // behind; it gets a name only for the moment between its last byte and the rename. Else a
    // named temporary file: a short fixed name, since one built from the target's could pass the
    // 255-byte limit of a file name. Either is locked while the save runs, so a later save can
    // tell the leftovers of a killed one (RemoveLeftovers) from a save that is running.
    const std::filesystem::path folder = target.parent_path();
    std::filesystem::path temp;
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        std::string pattern = (folder / (std::string(kTempPrefix) + "XXXXXX")).string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            ThrowErrno(target, kSaveFailed, errno);
        temp = name.data();
    }
    File file(fd, unnamed ? target : temp);
    TempFileGuard guard;
    guard.Arm(temp);
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (old != nullptr) {
        if (!CarryIdentity(fd, *old))
            return false;
    } else if (::fchmod(fd, NewFileMode()) != 0) {
        ThrowErrno(unnamed ? target : temp, kSaveFailed, errno);
    }

    WriteThrough(file, write, wrap);
    if (durable)
        file.Sync();
    if (unnamed) {
        if (!LinkUnnamed(fd, folder, &temp))
            ThrowErrno(target, kSaveFailed, errno != 0 ? errno : EIO);
        guard.Arm(temp);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0)
        ThrowErrno(target, kSaveFailed, errno);
    guard.Release();
    // Closed (and unlocked) only after the rename: until then the name is a running save's. The
    // bytes are on the device and in place, so a failing close is no failed save.
    try {
        file.Close();
    } catch (const FileException&) {
    }
    if (durable)
        SyncFolder(folder);
    return true;
}

// Rewrites the existing file `target` itself, which keeps its owner, group, mode, links and
// access list. Its previous bytes are first copied beside it, the copy and its name forced to the
// device (when `durable`) before the file is cut, so that a failure or a crash at any later moment
// leaves them whole: written back on a failure, else kept in the copy, which the note names.
void SaveInPlace(const std::filesystem::path& target, const std::function<void(IFile&)>& write,
                 const FileWrapper& wrap, bool durable) {
    const std::filesystem::path folder = target.parent_path();
    int fd = -1;
    do {
        fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        ThrowErrno(target, kSaveFailed, errno);
    File file(fd, target);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        ThrowErrno(target, kSaveFailed, errno);
    if (!S_ISREG(st.st_mode))
        throw FileException(FileErrorCause::BadPath, 0, target.string(), kNotARegularFile);

    std::string pattern = (folder / (KeepPrefix(st.st_ino) + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int keepFd = ::mkostemp(name.data(), O_CLOEXEC);
    if (keepFd < 0)
        ThrowErrno(target, kSaveFailed, errno);
    const std::filesystem::path keepPath = name.data();
    File keep(keepFd, keepPath);
    TempFileGuard keepGuard;
    keepGuard.Arm(keepPath);
    ::flock(keepFd, LOCK_EX | LOCK_NB);
    std::vector<char> buffer(1 << 16);
    CopyBytes(file, keep, buffer);
    if (durable) {
        keep.Sync();
        SyncFolder(folder);
    }

    auto cut = [&] {
        if (::ftruncate(fd, 0) != 0)
            ThrowErrno(target, "ファイルに書き込めません:", errno);
        file.Seek(0);
    };
    try {
        cut();
        WriteThrough(file, write, wrap);
        if (durable)
            file.Sync();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        std::optional<FileException> restoreFailure;
        try {
            cut();
            WriteThrough(
                file, [&](IFile& f) { CopyBytes(keep, f, buffer); }, wrap);
            if (durable)
                file.Sync();
        } catch (const FileException& e) {
            restoreFailure = e;
        } catch (...) {
            restoreFailure = FileException(FileErrorCause::Generic, 0, target.string(), kSaveFailed);
        }
        if (!restoreFailure)
            std::rethrow_exception(failure); // the previous bytes are back: the copy goes
        keepGuard.Release();
        const std::string note = "元の内容は " + keepPath.string() + " に残してあります";
        try {
            std::rethrow_exception(failure);
        } catch (const FileException& e) {
            throw e.WithNote(note);
        } catch (...) {
            throw restoreFailure->WithNote(note);
        }
    }
}

// Both saves: rename a new file over the target where that keeps the target's owner, group, mode
// and links, else write into the target itself. `durable` forces the bytes and the folder entries
// to the device on the way and clears the leftovers of killed saves (scratch files need neither).
void SaveWhole(const std::filesystem::path& requested, const std::function<void(IFile&)>& write,
               const FileWrapper& wrap, bool durable) {
    const std::filesystem::path target = SaveTarget(requested);
    const std::filesystem::path folder = target.parent_path();
    RefuseUnwritableTarget(target);
    if (durable)
        RemoveLeftovers(folder, kTempPrefix);

    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    // A rename would part a hard link from the other names and drop an access list.
    const bool inPlace = replacing && (old.st_nlink != 1 || HasAccessList(target));
    if (inPlace || !SaveByRename(target, replacing ? &old : nullptr, write, wrap, durable))
        SaveInPlace(target, write, wrap, durable);
    if (durable && replacing)
        RemoveLeftovers(folder, KeepPrefix(old.st_ino));
}

} // namespace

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
