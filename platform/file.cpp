// POSIX implementation of the file layer: unbuffered descriptors, short reads at the end of a
// file reported as counts, errno turned into FileException, and the temp-file-and-rename save
// that keeps the previous file whole when a save fails part way.
#include "platform/file.hpp"

#include <new>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

std::string Describe(const std::string& path, const std::string& operation, int osError) {
    std::string text = operation + " " + path;
    if (osError != 0) {
        text += ": ";
        text += std::strerror(osError);
    }
    return text;
}

} // namespace

FileException::FileException(FileErrorCause cause, int osError, std::string path,
                             const std::string& operation)
    : std::runtime_error(Describe(path, operation, osError)), m_cause(cause), m_osError(osError),
      m_path(std::move(path)) {}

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
    int flags = O_CLOEXEC;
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
    if (::fstat(m_fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        Fail("ファイルを開けません:", EISDIR);
    }
}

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

// Removes the temporary file unless the save went through.
class TempFileGuard {
  public:
    explicit TempFileGuard(std::filesystem::path path) : m_path(std::move(path)) {}
    ~TempFileGuard() {
        if (!m_released)
            ::unlink(m_path.c_str());
    }
    void Release() { m_released = true; }

  private:
    std::filesystem::path m_path;
    bool m_released = false;
};

[[noreturn]] void ThrowErrno(const std::filesystem::path& path, const char* operation, int osError) {
    throw FileException(FileException::CauseOf(osError), osError, path.string(), operation);
}

// The mode a saved file gets: that of the file it replaces, else what the umask allows.
mode_t ModeForTarget(const std::filesystem::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0)
        return st.st_mode & 07777;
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

} // namespace

// The file a save must replace: a symbolic link is followed, so saving through it updates the
// design it points to instead of turning the link into a plain file.
std::filesystem::path SaveTarget(const std::filesystem::path& target) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(target, ec))
        return target;
    std::filesystem::path real = std::filesystem::weakly_canonical(target, ec);
    return ec ? target : real;
}

namespace {

// The temporary file and rename of both saves; `durable` forces the file and the folder entry to
// the device on the way.
void SaveThroughTemporary(const std::filesystem::path& requested, const std::function<void(IFile&)>& write,
                          const FileWrapper& wrap, bool durable) {
    const std::filesystem::path target = SaveTarget(requested);
    const std::filesystem::path folder = target.parent_path();
    // A short fixed temporary name: a name built from the target's could pass the 255-byte limit
    // of a file name when the design's own name is near it.
    std::string pattern = (folder / ".zeko16-save.XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        ThrowErrno(target, "ファイルを保存できません:", errno);
    ::close(fd);
    const std::filesystem::path temp(name.data());
    TempFileGuard guard(temp);

    if (::chmod(temp.c_str(), ModeForTarget(target)) != 0)
        ThrowErrno(temp, "ファイルを保存できません:", errno);

    File file(temp, File::Mode::ReadWrite);
    if (wrap) {
        std::unique_ptr<IFile> wrapped = wrap(file);
        write(*wrapped);
    } else {
        write(file);
    }
    if (durable)
        file.Sync();
    file.Close();
    if (::rename(temp.c_str(), target.c_str()) != 0)
        ThrowErrno(target, "ファイルを保存できません:", errno);
    guard.Release();
    if (durable)
        SyncFolder(folder);
}

} // namespace

void SaveFileAtomically(const std::filesystem::path& requested, const std::function<void(IFile&)>& write,
                        const FileWrapper& wrap) {
    SaveThroughTemporary(requested, write, wrap, true);
}

void SaveScratchFile(const std::filesystem::path& requested, const std::function<void(IFile&)>& write,
                     const FileWrapper& wrap) {
    SaveThroughTemporary(requested, write, wrap, false);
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
