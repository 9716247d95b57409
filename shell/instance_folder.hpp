// The work folder of one running copy of the program: a subfolder of the configured work folder
// that the copy holds, by a lock on a file beside it, for as long as it runs. Two copies never
// share one, so one copy's report never shows another's figures and no copy removes another's
// files. A mark file inside tells the program's folders from the user's: only a marked folder of
// this user's that no one else can write, whose lock (a file of this user's) is free, is ever
// emptied, removed or taken again, and never through a link.
#pragma once

#include <filesystem>
#include <string>

namespace zeko {

class InstanceFolder {
  public:
    // The lock call, flock(2) unless a test gives one that fails as on a file system without locks.
    using LockCall = int (*)(int fd, int operation);

    explicit InstanceFolder(LockCall lock = nullptr);
    // Gives up the lock only: what becomes of the files is Release's to decide.
    ~InstanceFolder();
    InstanceFolder(const InstanceFolder&) = delete;
    InstanceFolder& operator=(const InstanceFolder&) = delete;

    // Takes a subfolder of `parent` of its own (a short name, so the whole path stays within the
    // design record's field where the parent does): a new one, or a marked one whose copy no
    // longer runs. With `removeStale`, the marked folders of copies that no longer run are
    // emptied of their files and removed first, and one taken again is emptied; without it their
    // files stay. False when none can be had: the parent takes no files, every name is in use or
    // unusable, or locks do not work there (what this call made is removed again). A folder held
    // before is released (kept) first.
    bool Acquire(const std::filesystem::path& parent, bool removeStale);
    // The folder taken, ending in '/'; empty when none is held.
    std::string Path() const;
    bool Held() const { return m_fd >= 0; }
    // The folder it was taken in.
    std::filesystem::path Parent() const { return m_folder.parent_path(); }
    // Ends the hold. With `empty`, the folder's files are removed (a subfolder stays, as in any
    // work folder). A folder left with nothing but its mark goes, with its lock file; one that
    // still holds something is kept with its mark, for a later copy to take again. Only the folder
    // and lock file this copy took are touched, never newer ones that took their names.
    void Release(bool empty);

    // The name of the mark file inside every folder the program made.
    static const char* MarkName();

  private:
    LockCall m_lock;
    std::filesystem::path m_folder;
    std::filesystem::path m_lockFile;
    // Whether the lock file is the program's (made by this copy, or beside a marked folder), so
    // that it goes with the folder.
    bool m_lockIsOurs = false;
    int m_fd = -1; // the lock file
    // The folder, held open so that Release acts on it alone, wherever its name has gone.
    int m_folderFd = -1;
};

} // namespace zeko
