// The work folder of one running copy of the program: a subfolder of the configured work folder
// that the copy holds, by a lock on a file beside it, for as long as it runs. Two copies never
// share one, so one copy's report never shows another's figures and no copy removes another's
// files; the folders of copies that ended without removing theirs (killed, crashed) are removed
// by the next copy that takes a folder there.
#pragma once

#include <filesystem>
#include <string>

namespace zeko {

class InstanceFolder {
  public:
    InstanceFolder() = default;
    // Gives up the lock only: what becomes of the files is Release's to decide.
    ~InstanceFolder();
    InstanceFolder(const InstanceFolder&) = delete;
    InstanceFolder& operator=(const InstanceFolder&) = delete;

    // Takes a free subfolder of `parent` (a short name, so the whole path stays within the design
    // record's field where the parent does); false when none can be made there. With
    // `removeStale`, the folders of copies that no longer run are removed first; without it they
    // are left as they are and not reused. A folder held before is released (kept) first.
    bool Acquire(const std::filesystem::path& parent, bool removeStale);
    // The folder taken, ending in '/'; empty when none is held.
    std::string Path() const;
    bool Held() const { return m_fd >= 0; }
    // The folder it was taken in.
    std::filesystem::path Parent() const { return m_folder.parent_path(); }
    // Ends the hold. With `empty`, the folder's files are removed, then the folder and its lock
    // file when nothing else is left in it (a subfolder stays, as in any work folder); without,
    // the folder is kept as it is.
    void Release(bool empty);

  private:
    std::filesystem::path m_folder;
    std::filesystem::path m_lockFile;
    int m_fd = -1;
};

} // namespace zeko
