// Instance folders "zk<n>" beside their lock files "zk<n>.lock", held by flock: a lock the system
// drops when the process ends however it ends, so a marked folder whose lock can be taken belongs
// to no running copy. A name is taken lock first, folder second; a lock file this copy made for a
// name it does not take goes again at once, so no free lock is ever left beside a folder that is
// not the program's.
#include "shell/instance_folder.hpp"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zeko {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "zk";
constexpr std::string_view kLockSuffix = ".lock";
constexpr const char* kMark = ".zeko16-instance";
constexpr int kMostInstances = 1000;

// The instance number of a lock file's name "zk<n>.lock", 0 when the name is not one.
int LockNumber(const std::string& name) {
    if (name.size() <= kPrefix.size() + kLockSuffix.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(kLockSuffix))
        return 0;
    const std::string digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kLockSuffix.size());
    if (digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0')
        return 0;
    return std::stoi(digits);
}

fs::path FolderOf(const fs::path& parent, int n) {
    return parent / (std::string(kPrefix) + std::to_string(n));
}

fs::path LockOf(const fs::path& parent, int n) {
    return parent / (std::string(kPrefix) + std::to_string(n) + std::string(kLockSuffix));
}

// The folder itself, never what a link of that name points to; -1 when it is no folder.
int OpenFolder(const fs::path& folder) {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// What the name of an instance folder stands for in the parent.
enum class Found {
    Nothing, // free to make
    Ours,    // a folder with the program's mark
    Other,   // the user's folder, a link or a file: never entered, emptied, removed or taken
};

Found FolderAt(const fs::path& folder) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Found::Nothing : Found::Other;
    if (!S_ISDIR(st.st_mode))
        return Found::Other;
    const int dir = OpenFolder(folder);
    if (dir < 0)
        return Found::Other;
    struct stat mark {};
    const bool ours = ::fstatat(dir, kMark, &mark, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(mark.st_mode);
    ::close(dir);
    return ours ? Found::Ours : Found::Other;
}

bool WriteMark(const fs::path& folder) {
    const int fd =
        ::open((folder / kMark).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// With `removeFiles`, removes the files and links of a folder of the program's (links themselves,
// never what they point to), its mark excepted; subfolders and their contents stay. With
// `removeBare`, the folder goes too when nothing but its mark is left. True when it is gone.
bool ClearFolder(const fs::path& folder, bool removeFiles, bool removeBare) {
    const int dir = OpenFolder(folder);
    if (dir < 0)
        return false;
    std::vector<std::string> names;
    if (const int listed = ::dup(dir); listed >= 0) {
        if (DIR* list = ::fdopendir(listed)) {
            while (const dirent* e = ::readdir(list)) {
                const std::string_view name = e->d_name;
                if (name != "." && name != "..")
                    names.emplace_back(name);
            }
            ::closedir(list);
        } else {
            ::close(listed);
            ::close(dir);
            return false;
        }
    }
    bool marked = false;
    bool bare = true;
    for (const std::string& name : names) {
        struct stat st {};
        if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            bare = false;
            continue;
        }
        if (name == kMark && S_ISREG(st.st_mode))
            marked = true;
        else if (!removeFiles || S_ISDIR(st.st_mode) || ::unlinkat(dir, name.c_str(), 0) != 0)
            bare = false;
    }
    bool gone = false;
    if (removeBare && bare && (!marked || ::unlinkat(dir, kMark, 0) == 0)) {
        gone = ::rmdir(folder.c_str()) == 0;
        if (!gone && marked) {
            // Something came in meanwhile: the folder stays the program's.
            if (const int fd =
                    ::openat(dir, kMark, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
                fd >= 0)
                ::close(fd);
        }
    }
    ::close(dir);
    return gone;
}

enum class Outcome {
    Taken,    // held by this process
    Busy,     // held by a running copy
    Unusable, // the name cannot be opened: a link, a folder, another user's file
    Missing,  // no lock file, and none was to be made
    NoLocks,  // locks do not work on this file system
    NoRoom,   // no file can be made in the parent
};

struct Lock {
    Outcome outcome = Outcome::Busy;
    int fd = -1;
    bool made = false; // the lock file was made by this call
};

// Lets a lock taken go; a lock file this call made goes first (while still held, so that no
// other copy holds that file meanwhile).
void Drop(const Lock& lock, const fs::path& name) {
    if (lock.made)
        ::unlink(name.c_str());
    ::close(lock.fd);
}

// The lock file `name` opened and locked for this process alone; with `create`, made when there
// is none. A lock taken on a file that a cleaner removed meanwhile (the name now another file or
// none) is no hold: it is dropped and the name tried again.
Lock LockName(const fs::path& name, bool create, InstanceFolder::LockCall lockCall) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        Lock got{Outcome::Taken};
        if (create) {
            // Exclusively, so that this call knows whether the file is its own to remove again.
            got.fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            got.made = got.fd >= 0;
            if (got.fd < 0 && errno != EEXIST)
                return {Outcome::NoRoom};
        }
        if (got.fd < 0) {
            got.fd = ::open(name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (got.fd < 0) {
                if (errno != ENOENT)
                    return {Outcome::Unusable};
                if (!create)
                    return {Outcome::Missing};
                continue; // removed since it was seen
            }
            struct stat st {};
            if (::fstat(got.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
                ::close(got.fd);
                return {Outcome::Unusable};
            }
        }
        if (lockCall(got.fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            // A file made here and locked by another copy before this one is that copy's now.
            ::close(got.fd);
            if (error == EWOULDBLOCK || error == EINTR)
                return {Outcome::Busy};
            if (got.made)
                ::unlink(name.c_str());
            return {Outcome::NoLocks};
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(got.fd, &held) == 0 && ::lstat(name.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return got;
        ::close(got.fd);
    }
    return {Outcome::Busy};
}

// The marked folders of copies that no longer run, emptied of their files and removed with their
// lock files. A marked folder without a lock file is left: a running copy whose lock file a
// cleaner removed may hold it. False when locks do not work in the parent.
bool RemoveStale(const fs::path& parent, InstanceFolder::LockCall lockCall) {
    // The numbers first: the folder is not changed under its own listing.
    std::vector<int> numbers;
    std::error_code ec;
    for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec))
        if (const int n = LockNumber(it->path().filename().string()); n != 0)
            numbers.push_back(n);
    for (int n : numbers) {
        if (FolderAt(FolderOf(parent, n)) != Found::Ours)
            continue;
        const Lock lock = LockName(LockOf(parent, n), false, lockCall);
        if (lock.outcome == Outcome::NoLocks)
            return false;
        if (lock.outcome != Outcome::Taken)
            continue;
        if (FolderAt(FolderOf(parent, n)) == Found::Ours && ClearFolder(FolderOf(parent, n), true, true))
            ::unlink(LockOf(parent, n).c_str());
        ::close(lock.fd);
    }
    return true;
}

} // namespace

InstanceFolder::InstanceFolder(LockCall lock) : m_lock(lock != nullptr ? lock : ::flock) {}

InstanceFolder::~InstanceFolder() {
    if (m_fd >= 0)
        ::close(m_fd);
}

const char* InstanceFolder::MarkName() {
    return kMark;
}

bool InstanceFolder::Acquire(const std::filesystem::path& parent, bool removeStale) {
    Release(false);
    if (removeStale && !RemoveStale(parent, m_lock))
        return false;
    for (int n = 1; n <= kMostInstances; ++n) {
        const fs::path folder = FolderOf(parent, n);
        const fs::path lockName = LockOf(parent, n);
        const Found found = FolderAt(folder);
        if (found == Found::Other)
            continue;
        // A lock file is made only for a name that has no folder yet; a marked folder is taken
        // again only through the lock file beside it.
        const Lock lock = LockName(lockName, found == Found::Nothing, m_lock);
        if (lock.outcome == Outcome::NoLocks || lock.outcome == Outcome::NoRoom)
            return false;
        if (lock.outcome != Outcome::Taken)
            continue;
        if (found == Found::Nothing) {
            if (::mkdir(folder.c_str(), 0700) != 0) {
                const int error = errno;
                Drop(lock, lockName);
                if (error == EEXIST)
                    continue; // made meanwhile, by the user or another program
                return false;
            }
            if (!WriteMark(folder)) {
                ::rmdir(folder.c_str());
                Drop(lock, lockName);
                return false;
            }
        } else {
            if (FolderAt(folder) != Found::Ours) {
                ::close(lock.fd);
                continue;
            }
            // A stopped copy's folder: where files are removed, its files go now.
            if (removeStale)
                ClearFolder(folder, true, false);
        }
        m_folder = folder;
        m_lockFile = lockName;
        m_lockIsOurs = lock.made || found == Found::Ours;
        m_fd = lock.fd;
        return true;
    }
    return false;
}

std::string InstanceFolder::Path() const {
    return m_fd >= 0 ? m_folder.string() + "/" : std::string();
}

void InstanceFolder::Release(bool empty) {
    if (m_fd < 0)
        return;
    if (ClearFolder(m_folder, empty, true) && m_lockIsOurs)
        ::unlink(m_lockFile.c_str());
    ::close(m_fd);
    m_fd = -1;
    m_folder.clear();
    m_lockFile.clear();
    m_lockIsOurs = false;
}

} // namespace zeko
