// Instance folders "zk<n>" beside their lock files "zk<n>.lock", held by flock: a lock the system
// drops when the process ends however it ends, so a marked folder whose lock can be taken belongs
// to no running copy. A name is taken lock first, folder second; a lock file this copy made for a
// name it does not take goes again at once, so no free lock is ever left beside a folder that is
// not the program's. Everything is done through descriptors: a name is judged by what it opens
// to, and removed only while it still stands for the folder or file judged.
#include "shell/instance_folder.hpp"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zeko {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "zk";
constexpr std::string_view kLockSuffix = ".lock";
constexpr const char* kMark = ".zeko16-instance";
constexpr int kMostInstances = 1000;

// An open descriptor, closed when it goes unless handed on.
class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { Reset(); }
    Fd(Fd&& other) noexcept : m_fd(other.Take()) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            Reset();
            m_fd = other.Take();
        }
        return *this;
    }
    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    int Take() { return std::exchange(m_fd, -1); }
    void Reset() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

  private:
    int m_fd = -1;
};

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

std::string FolderName(int n) {
    return std::string(kPrefix) + std::to_string(n);
}

std::string LockFileName(int n) {
    return FolderName(n) + std::string(kLockSuffix);
}

// Whether the entry `name` of the folder `dir` is, itself and not through a link, the file open
// as `fd`. Held open, that file keeps its number, so no newer file of the name can share it.
bool NameIs(int dir, const std::string& name, int fd) {
    struct stat named {};
    struct stat held {};
    return ::fstatat(dir, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &held) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

// Whether a folder is this user's and no one else may put anything into it: only then is a mark
// in it the program's, and only then are its files this user's program's to empty or write.
bool OnlyMine(const struct stat& st) {
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The entry `name` of `dir` opened as a folder, never what a link of that name points to.
Fd OpenFolder(int dir, const std::string& name) {
    return Fd(::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// What the name of an instance folder stands for in the parent.
enum class Found {
    Nothing, // free to make
    Ours,    // a folder of this user's with the program's mark, which no one else can write
    Other,   // the user's folder, another user's, a link or a file: never entered, emptied, removed
             // or taken
};

struct Folder {
    Folder(Found what = Found::Nothing, Fd opened = {}) : found(what), fd(std::move(opened)) {}
    Found found;
    Fd fd; // the folder, for Ours
};

Folder FolderAt(int parent, const std::string& name) {
    struct stat st {};
    if (::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return {errno == ENOENT ? Found::Nothing : Found::Other};
    if (!S_ISDIR(st.st_mode))
        return {Found::Other};
    // The folder opened is the one judged, so one put in the name's place meanwhile is not taken.
    Fd dir = OpenFolder(parent, name);
    struct stat opened {};
    struct stat mark {};
    if (!dir.Valid() || ::fstat(dir.Get(), &opened) != 0 || !OnlyMine(opened) ||
        ::fstatat(dir.Get(), kMark, &mark, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(mark.st_mode))
        return {Found::Other};
    return {Found::Ours, std::move(dir)};
}

bool WriteMark(int dir) {
    const Fd mark(::openat(dir, kMark, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    return mark.Valid();
}

// The names in the folder `dir`, "." and ".." left out; false when it cannot be listed.
bool ListNames(int dir, std::vector<std::string>& names) {
    const int listed = ::dup(dir);
    if (listed < 0)
        return false;
    DIR* list = ::fdopendir(listed);
    if (list == nullptr) {
        ::close(listed);
        return false;
    }
    ::rewinddir(list); // a duplicate shares the position of an earlier listing
    while (const dirent* e = ::readdir(list)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(list);
    return true;
}

// With `removeFiles`, removes the files and links of the program's folder open as `dir` (links
// themselves, never what they point to), its mark excepted; subfolders and their contents stay.
// Then, when nothing but its mark is left, the folder goes too, but only while `name` in `parent`
// still stands for this very folder: never a newer one that took the name after a cleaner removed
// this one. True when it is gone.
bool ClearFolder(int parent, const std::string& name, int dir, bool removeFiles) {
    std::vector<std::string> names;
    if (!ListNames(dir, names))
        return false;
    bool marked = false;
    bool bare = true;
    for (const std::string& entry : names) {
        struct stat st {};
        if (::fstatat(dir, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            bare = false;
            continue;
        }
        if (entry == kMark && S_ISREG(st.st_mode))
            marked = true;
        else if (!removeFiles || S_ISDIR(st.st_mode) || ::unlinkat(dir, entry.c_str(), 0) != 0)
            bare = false;
    }
    if (parent < 0 || !bare || !NameIs(parent, name, dir) || (marked && ::unlinkat(dir, kMark, 0) != 0))
        return false;
    if (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0)
        return true;
    if (marked)
        WriteMark(dir); // something came in meanwhile: the folder stays the program's
    return false;
}

// A lock file goes only while its name still stands for the file this copy holds locked.
void RemoveLockFile(int parent, const std::string& name, int lock) {
    if (NameIs(parent, name, lock))
        ::unlinkat(parent, name.c_str(), 0);
}

enum class Outcome {
    Taken,    // held by this process
    Busy,     // held by a running copy
    Unusable, // the name cannot be opened or relied on: a link, a folder, another user's file
    Missing,  // no lock file, and none was to be made
    NoLocks,  // locks do not work on this file system
    NoRoom,   // no file can be made in the parent
};

struct Lock {
    Lock(Outcome what) : outcome(what) {}
    Outcome outcome;
    Fd fd;
    bool made = false; // the lock file was made by this call
};

// Lets a lock taken go; a lock file this call made goes first (while still held, so that no
// other copy holds that file meanwhile).
void Drop(Lock& lock, int parent, const std::string& name) {
    if (lock.made)
        RemoveLockFile(parent, name, lock.fd.Get());
    lock.fd.Reset();
}

// The lock file `name` in `parent` opened and locked for this process alone; with `create`, made
// when there is none. A lock taken on a file that a cleaner removed meanwhile (the name now
// another file or none) is no hold: it is dropped and the name tried again.
Lock TakeLock(int parent, const std::string& name, bool create, InstanceFolder::LockCall lockCall) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        Lock got{Outcome::Taken};
        if (create) {
            // Exclusively, so that this call knows whether the file is its own to remove again.
            got.fd =
                Fd(::openat(parent, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
            got.made = got.fd.Valid();
            if (!got.made && errno != EEXIST)
                return {Outcome::NoRoom};
        }
        if (!got.fd.Valid()) {
            got.fd = Fd(::openat(parent, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (!got.fd.Valid()) {
                if (errno != ENOENT)
                    return {Outcome::Unusable};
                if (!create)
                    return {Outcome::Missing};
                continue; // removed since it was seen
            }
            // Another user's lock file is never relied on: that user may remove it, or put
            // another in its place, while this copy holds it, and a second copy would then take
            // the same folder.
            struct stat st {};
            if (::fstat(got.fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
                return {Outcome::Unusable};
        }
        if (lockCall(got.fd.Get(), LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            // A file made here and locked by another copy before this one is that copy's now.
            if (error == EWOULDBLOCK || error == EINTR)
                return {Outcome::Busy};
            if (got.made)
                RemoveLockFile(parent, name, got.fd.Get());
            return {Outcome::NoLocks};
        }
        if (NameIs(parent, name, got.fd.Get()))
            return got;
    }
    return {Outcome::Busy};
}

// The marked folders of copies that no longer run, emptied of their files and removed with their
// lock files. A marked folder without a lock file is left: a running copy whose lock file a
// cleaner removed may hold it. False when locks do not work in the parent.
bool RemoveStale(int parent, InstanceFolder::LockCall lockCall) {
    // The names first: the folder is not changed under its own listing.
    std::vector<std::string> names;
    if (!ListNames(parent, names))
        return true;
    for (const std::string& name : names) {
        const int n = LockNumber(name);
        if (n == 0 || FolderAt(parent, FolderName(n)).found != Found::Ours)
            continue;
        const Lock lock = TakeLock(parent, name, false, lockCall);
        if (lock.outcome == Outcome::NoLocks)
            return false;
        if (lock.outcome != Outcome::Taken)
            continue;
        // Looked at again under the lock: the copy that held it may have removed its folder since.
        const Folder folder = FolderAt(parent, FolderName(n));
        if (folder.found == Found::Ours && ClearFolder(parent, FolderName(n), folder.fd.Get(), true))
            RemoveLockFile(parent, name, lock.fd.Get());
    }
    return true;
}

} // namespace

InstanceFolder::InstanceFolder(LockCall lock) : m_lock(lock != nullptr ? lock : ::flock) {}

InstanceFolder::~InstanceFolder() {
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    if (m_fd >= 0)
        ::close(m_fd);
}

const char* InstanceFolder::MarkName() {
    return kMark;
}

bool InstanceFolder::Acquire(const std::filesystem::path& parent, bool removeStale) {
    Release(false);
    const Fd dir(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid())
        return false;
    if (removeStale && !RemoveStale(dir.Get(), m_lock))
        return false;
    for (int n = 1; n <= kMostInstances; ++n) {
        const std::string name = FolderName(n);
        const std::string lockName = LockFileName(n);
        Folder folder = FolderAt(dir.Get(), name);
        if (folder.found == Found::Other)
            continue;
        // A lock file is made only for a name that has no folder yet; a marked folder is taken
        // again only through the lock file beside it.
        Lock lock = TakeLock(dir.Get(), lockName, folder.found == Found::Nothing, m_lock);
        if (lock.outcome == Outcome::NoLocks || lock.outcome == Outcome::NoRoom)
            return false;
        if (lock.outcome != Outcome::Taken)
            continue;
        if (folder.found == Found::Nothing) {
            if (::mkdirat(dir.Get(), name.c_str(), 0700) != 0) {
                const int error = errno;
                Drop(lock, dir.Get(), lockName);
                if (error == EEXIST)
                    continue; // made meanwhile, by the user or another program
                return false;
            }
            // A folder that others can write (a file system that gives every folder to everyone)
            // is no folder of this copy's alone.
            folder.fd = OpenFolder(dir.Get(), name);
            struct stat st {};
            if (!folder.fd.Valid() || ::fstat(folder.fd.Get(), &st) != 0 || !OnlyMine(st) ||
                !WriteMark(folder.fd.Get())) {
                if (folder.fd.Valid() && NameIs(dir.Get(), name, folder.fd.Get()))
                    ::unlinkat(dir.Get(), name.c_str(), AT_REMOVEDIR);
                Drop(lock, dir.Get(), lockName);
                return false;
            }
        } else {
            // Looked at again under the lock: the copy that held it may have removed it since.
            folder = FolderAt(dir.Get(), name);
            if (folder.found != Found::Ours)
                continue;
            // A stopped copy's folder: where files are removed, its files go now.
            if (removeStale)
                ClearFolder(-1, name, folder.fd.Get(), true);
        }
        m_folder = parent / name;
        m_lockFile = parent / lockName;
        m_lockIsOurs = lock.made || folder.found == Found::Ours;
        m_fd = lock.fd.Take();
        m_folderFd = folder.fd.Take();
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
    const Fd lock(std::exchange(m_fd, -1));
    const Fd folder(std::exchange(m_folderFd, -1));
    // This copy's folder and lock file are the ones held open: the names may stand for another
    // copy's by now, after a cleaner removed the whole work folder and that copy made them anew.
    const Fd parent(::open(m_folder.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::string name = m_folder.filename().string();
    bool gone = ClearFolder(parent.Get(), name, folder.Get(), empty);
    if (!gone && parent.Valid()) {
        // A folder a cleaner removed is gone too: its lock file has nothing left to guard.
        struct stat st {};
        gone = ::fstatat(parent.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
    }
    if (gone && m_lockIsOurs && parent.Valid())
        RemoveLockFile(parent.Get(), m_lockFile.filename().string(), lock.Get());
    m_folder.clear();
    m_lockFile.clear();
    m_lockIsOurs = false;
}

} // namespace zeko
