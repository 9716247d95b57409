// Instance folders "zk<n>" beside their lock files "zk<n>.lock", held by flock: a lock the system
// drops when the process ends however it ends, so a folder whose lock can be taken belongs to no
// running copy.
#include "shell/instance_folder.hpp"

#include "shell/zeko_app.hpp"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace zeko {

namespace {

constexpr std::string_view kPrefix = "zk";
constexpr std::string_view kLockSuffix = ".lock";
constexpr int kMostInstances = 1000;

// The lock file `lock` opened and locked for this process alone; -1 when another process holds
// it or it cannot be opened. A lock taken on a file that a cleaner removed meanwhile (the name
// now another file or none) is no hold: it is dropped and the name tried again.
int LockFile(const std::filesystem::path& lock, int* osError) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            *osError = errno;
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            *osError = 0;
            ::close(fd);
            return -1;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::lstat(lock.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
    *osError = 0;
    return -1;
}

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

std::filesystem::path FolderOf(const std::filesystem::path& parent, int n) {
    return parent / (std::string(kPrefix) + std::to_string(n));
}

std::filesystem::path LockOf(const std::filesystem::path& parent, int n) {
    return parent / (std::string(kPrefix) + std::to_string(n) + std::string(kLockSuffix));
}

// Removes the folder and lock file of instance `n`, whose lock `fd` holds, then lets it go.
void RemoveHeld(const std::filesystem::path& parent, int n, int fd) {
    std::error_code ec;
    std::filesystem::remove_all(FolderOf(parent, n), ec);
    if (!std::filesystem::exists(FolderOf(parent, n), ec))
        ::unlink(LockOf(parent, n).c_str());
    ::close(fd);
}

// The folders of copies that no longer run, removed with their lock files.
void RemoveStale(const std::filesystem::path& parent) {
    // The numbers first: the folder is not changed under its own listing.
    std::vector<int> numbers;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec))
        if (const int n = LockNumber(it->path().filename().string()); n != 0)
            numbers.push_back(n);
    for (int n : numbers) {
        int osError = 0;
        const int fd = LockFile(LockOf(parent, n), &osError);
        if (fd >= 0)
            RemoveHeld(parent, n, fd);
    }
}

} // namespace

InstanceFolder::~InstanceFolder() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool InstanceFolder::Acquire(const std::filesystem::path& parent, bool removeStale) {
    Release(false);
    if (removeStale)
        RemoveStale(parent);
    for (int n = 1; n <= kMostInstances; ++n) {
        int osError = 0;
        const int fd = LockFile(LockOf(parent, n), &osError);
        if (fd < 0) {
            if (osError != 0)
                return false; // no file can be made in the parent
            continue;         // a running copy's
        }
        const std::filesystem::path folder = FolderOf(parent, n);
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(folder, ec))) {
            // A stopped copy's folder, kept where the files are not to be removed.
            ::close(fd);
            continue;
        }
        if (::mkdir(folder.c_str(), 0700) != 0) {
            ::unlink(LockOf(parent, n).c_str());
            ::close(fd);
            return false;
        }
        m_folder = folder;
        m_lockFile = LockOf(parent, n);
        m_fd = fd;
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
    if (empty) {
        EmptyWorkFolder(m_folder);
        std::error_code ec;
        if (std::filesystem::remove(m_folder, ec))
            ::unlink(m_lockFile.c_str());
    }
    ::close(m_fd);
    m_fd = -1;
    m_folder.clear();
    m_lockFile.clear();
}

} // namespace zeko
