// The file layer: short reads are counts and not errors, system failures carry cause and path,
// the fault-injecting double fails and cuts where it is told, an atomic save that fails at any
// point leaves the previous file byte for byte as it was, and a save keeps the file's owner,
// group, mode and links (as root, a second user is a forked child that drops its privileges).
#include "platform/file.hpp"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

using namespace zeko;
namespace fs = std::filesystem;

namespace zeko {
// A copy named in a failure by its path and whether the next save removes it.
void PrintTo(const KeptCopy& copy, std::ostream* out) {
    *out << copy.path << (copy.removedByNextSave ? " (removed by the next save)" : "");
}
} // namespace zeko

namespace {

class FileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("zeko_file_test_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path PathOf(const char* name) const { return m_dir / name; }

    static void Put(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Get(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::size_t EntriesInDir() const { return EntriesIn(m_dir); }
    static std::size_t EntriesIn(const fs::path& folder) {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path m_dir;
};

// The users of the rows that need a second one: the file's owner and another member of its group.
constexpr uid_t kOwner = 2001, kMember = 2002;
constexpr gid_t kTeam = 3000;

// A user of the rows: the user's number and groups, the first the user's own.
struct User {
    uid_t uid;
    std::vector<gid_t> groups;
};

// Turns the process (a child of the test) into `user`, with root's privileges dropped; false when
// the system refused.
bool Become(const User& user) {
    const gid_t own = user.groups.front();
    return ::setgroups(user.groups.size(), user.groups.data()) == 0 && ::setresgid(own, own, own) == 0 &&
           ::setresuid(user.uid, user.uid, user.uid) == 0;
}

// Turns the process into the user `uid` of group `gid`, also in the team group.
bool BecomeUser(uid_t uid, gid_t gid) {
    return Become({uid, {gid, kTeam}});
}

// Makes `folder` a team folder (its members write in it, new files take its group) and `file` in
// it the owner's, which the members may write.
void MakeTeamsFile(const fs::path& folder, const fs::path& file) {
    EXPECT_EQ(::chown(folder.c_str(), kOwner, kTeam), 0);
    EXPECT_EQ(::chmod(folder.c_str(), 02770), 0);
    EXPECT_EQ(::chown(file.c_str(), kOwner, kTeam), 0);
    EXPECT_EQ(::chmod(file.c_str(), 0660), 0);
}

// A user the rows give nothing but what the groups give: the team's (BecomeUser) and, where a row
// runs it so, the owner's own group (kOwner).
constexpr uid_t kStranger = 2003;

// Puts the access list `text`, written as lists are ("u::rw-,u:2002:rw-,g::r--,m::rw-,o::---"), on
// `path` as the attribute `attribute` (the folder's default list: "system.posix_acl_default"), in
// the form the system stores; false where the system refused it.
bool SetAccessList(const fs::path& path, const std::string& text,
                   const char* attribute = "system.posix_acl_access") {
    std::vector<std::array<std::uint32_t, 3>> entries; // tag, rights, id
    std::istringstream in(text);
    for (std::string entry; std::getline(in, entry, ',');) {
        const std::size_t first = entry.find(':'), second = entry.find(':', first + 1);
        const std::string id = entry.substr(first + 1, second - first - 1), rights = entry.substr(second + 1);
        const std::uint32_t tag = entry[0] == 'u'   ? (id.empty() ? 0x01 : 0x02)
                                  : entry[0] == 'g' ? (id.empty() ? 0x04 : 0x08)
                                  : entry[0] == 'm' ? 0x10
                                                    : 0x20;
        const std::uint32_t bits = (rights.find('r') != std::string::npos ? 4 : 0) |
                                   (rights.find('w') != std::string::npos ? 2 : 0) |
                                   (rights.find('x') != std::string::npos ? 1 : 0);
        entries.push_back({tag, bits, id.empty() ? ~0u : static_cast<std::uint32_t>(std::stoul(id))});
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a[0] != b[0] ? a[0] < b[0] : a[2] < b[2]; });
    std::vector<std::uint32_t> raw = {2};
    for (const auto& e : entries) {
        raw.push_back(e[0] | e[1] << 16);
        raw.push_back(e[2]);
    }
    return ::setxattr(path.c_str(), attribute, raw.data(), raw.size() * sizeof raw[0], 0) == 0;
}

// Gives `path` an access list: the entries of its mode and the user `uid` with `rights` (read 4,
// write 2, run 1); false where the file system keeps none.
bool GiveUser(const fs::path& path, uid_t uid, std::uint32_t rights) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    auto written = [](std::uint32_t r) {
        return std::string{(r & 4) != 0 ? 'r' : '-', (r & 2) != 0 ? 'w' : '-', (r & 1) != 0 ? 'x' : '-'};
    };
    const std::uint32_t owner = (st.st_mode >> 6) & 7, group = (st.st_mode >> 3) & 7, other = st.st_mode & 7;
    return SetAccessList(path, "u::" + written(owner) + ",u:" + std::to_string(uid) + ":" + written(rights) +
                                   ",g::" + written(group) + ",m::" + written(rights | group) +
                                   ",o::" + written(other));
}

// Makes `folder` and `file` in it the owner's, of her own group, the file of the mode `mode`, and
// shares both with the member by access lists alone: the two share no group in them.
bool ShareByAccessList(const fs::path& folder, const fs::path& file, mode_t mode = 0600) {
    return ::chown(folder.c_str(), kOwner, kOwner) == 0 && ::chmod(folder.c_str(), 0710) == 0 &&
           GiveUser(folder, kMember, 7) && ::chown(file.c_str(), kOwner, kOwner) == 0 &&
           ::chmod(file.c_str(), mode) == 0 && GiveUser(file, kMember, 6);
}

// Runs the program `argv` with its output thrown away; true when it exits with 0.
bool Run(std::vector<std::string> argv) {
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// A small ext4 file system whose inodes of 128 bytes have no room for a creation time (as older
// and some network file systems have none), loop-mounted on the new folder `at` from an image
// beside it, and unmounted when done. WhyNot() says why it could not be made; empty when made.
class FileSystemWithoutCreationTimes {
  public:
    explicit FileSystemWithoutCreationTimes(fs::path at) : m_at(std::move(at)) { m_whyNot = Make(); }
    ~FileSystemWithoutCreationTimes() {
        if (m_mounted && ::umount2(m_at.c_str(), 0) != 0)
            ::umount2(m_at.c_str(), MNT_DETACH);
    }
    FileSystemWithoutCreationTimes(const FileSystemWithoutCreationTimes&) = delete;
    FileSystemWithoutCreationTimes& operator=(const FileSystemWithoutCreationTimes&) = delete;

    const std::string& WhyNot() const { return m_whyNot; }

  private:
    std::string Make() {
        fs::create_directory(m_at);
        if (::geteuid() != 0)
            return "a loop mount needs root";
        const fs::path image = m_at.string() + ".img";
        std::ofstream(image).close();
        fs::resize_file(image, 8 << 20);
        if (!Run({"mkfs.ext4", "-q", "-F", "-I", "128", image.string()}))
            return "mkfs.ext4 could not make the image";
        if (!Run({"mount", "-o", "loop", image.string(), m_at.string()}))
            return "the image could not be loop-mounted";
        m_mounted = true;
        return FileCreationTime(m_at / "lost+found") ? "this ext4 keeps creation times" : "";
    }

    fs::path m_at;
    bool m_mounted = false;
    std::string m_whyNot;
};

// Runs `task` in a child that is `user`; true when the task returned true (the child's error is
// printed otherwise).
bool AsUser(const User& user, const std::function<bool()>& task) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (!Become(user))
            ::_exit(2);
        bool done = false;
        try {
            done = task();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
        ::_exit(done ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The same as the user `uid` of group `gid`, also in the team group.
bool AsUser(uid_t uid, gid_t gid, const std::function<bool()>& task) {
    return AsUser({uid, {gid, kTeam}}, task);
}

// What the system lets `user` do with `path`, asked in a child that becomes the user: read (1),
// write (2), run (4), read and write in one open (8); -1 where the child could not become the user.
int RightsOf(const User& user, const fs::path& path) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (!Become(user))
            ::_exit(64);
        int rights = 0;
        for (const auto& [want, bit] : {std::pair{R_OK, 1}, {W_OK, 2}, {X_OK, 4}, {R_OK | W_OK, 8}})
            rights |= ::access(path.c_str(), want) == 0 ? bit : 0;
        ::_exit(rights);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 15)
        return -1;
    return WEXITSTATUS(status);
}

// Saves `bytes` to `path` as `user`; true when the save went through.
bool SaveAs(const User& user, const fs::path& path, const std::string& bytes) {
    return AsUser(user, [&] {
        SaveFileAtomically(path, [&](IFile& f) { f.Write(bytes.data(), bytes.size()); });
        return true;
    });
}

// Saves `bytes` to `path` as the member of the team group.
bool SaveAsMember(const fs::path& path, const std::string& bytes) {
    return SaveAs({kMember, {kMember, kTeam}}, path, bytes);
}

// Whether `name` is the name of a copy of previous bytes that a save keeps beside the file.
bool IsKeptCopyName(const std::string& name) {
    return name.find(".保存前-") != std::string::npos;
}

// The files a save made and left in `folder`: its temporaries and its copies of previous bytes.
std::vector<std::string> Temporaries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(".zeko16-", 0) == 0 || IsKeptCopyName(name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Where the copies of previous bytes beside `file` are.
std::vector<fs::path> CopiesOf(const fs::path& file) {
    std::vector<fs::path> paths;
    for (const KeptCopy& copy : KeptCopiesOf(file))
        paths.push_back(copy.path);
    return paths;
}

// Saves "new" to `file` through a device whose every write into the file fails, also the writing
// back of its previous bytes where the save writes into the file itself (which then keeps their
// copy and leaves the file empty); true when the save failed so.
bool SaveFailingAtOnce(const fs::path& file) {
    FileWrapper fail = [](IFile& inner) {
        return std::make_unique<FaultyFile>(inner, FaultyFile::Fault::Fail, 0);
    };
    try {
        SaveFileAtomically(
            file, [](IFile& f) { f.Write("new", 3); }, fail);
    } catch (const FileException&) {
        return true;
    }
    return false;
}

// Leaves a copy of `file`'s bytes beside it as a save does that writes into the file itself (the
// file has a second name for the moment) and fails at once, and fails to write them back too;
// the file is left empty. Returns the copy the save made.
fs::path LeaveCopy(const fs::path& file) {
    const std::vector<fs::path> before = CopiesOf(file);
    const fs::path second = file.parent_path() / "second";
    fs::create_hard_link(file, second);
    EXPECT_TRUE(SaveFailingAtOnce(file));
    fs::remove(second);
    const std::vector<fs::path> after = CopiesOf(file);
    std::vector<fs::path> made;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(made));
    EXPECT_EQ(made.size(), 1u);
    return made.empty() ? fs::path() : made[0];
}

// A file whose every write takes a while, so that kills and a second save land inside a save's
// writing.
class SlowFile final : public IFile {
  public:
    SlowFile(IFile& inner, useconds_t pause) : m_inner(inner), m_pause(pause) {}
    void Seek(std::uint64_t offset) override { m_inner.Seek(offset); }
    std::uint64_t Position() const override { return m_inner.Position(); }
    std::size_t Read(void* buffer, std::size_t count) override { return m_inner.Read(buffer, count); }
    void Write(const void* buffer, std::size_t count) override {
        m_inner.Write(buffer, count);
        ::usleep(m_pause);
    }
    std::uint64_t Length() const override { return m_inner.Length(); }
    std::string Name() const override { return m_inner.Name(); }

  private:
    IFile& m_inner;
    useconds_t m_pause;
};

FileWrapper Slowly(useconds_t pause) {
    return [pause](IFile& inner) { return std::make_unique<SlowFile>(inner, pause); };
}

TEST_F(FileTest, ShortReadAtTheEndIsACountNotAnError) {
    Put(PathOf("a"), "0123456789");
    File file(PathOf("a"), File::Mode::Read);
    char buffer[8] = {};
    file.Seek(6);
    EXPECT_EQ(file.Read(buffer, 8), 4u);
    EXPECT_EQ(std::string(buffer, 4), "6789");
    EXPECT_EQ(file.Position(), 10u);
    file.Seek(50);
    EXPECT_EQ(file.Read(buffer, 8), 0u);
    EXPECT_EQ(file.Length(), 10u);
}

TEST_F(FileTest, OpenFailureCarriesCauseErrnoAndPath) {
    const fs::path missing = PathOf("missing.KUI6");
    try {
        File file(missing, File::Mode::Read);
        FAIL() << "opened a missing file";
    } catch (const FileException& e) {
        EXPECT_EQ(e.Cause(), FileErrorCause::NotFound);
        EXPECT_EQ(e.OsError(), ENOENT);
        EXPECT_EQ(e.Path(), missing.string());
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos);
    }
    EXPECT_THROW(File(m_dir, File::Mode::Read), FileException); // a folder is no file
}

TEST_F(FileTest, OnlyRegularFilesOpenAndAPipeNeverBlocks) {
    // A named pipe nobody writes would block a plain open for good; a device is no design.
    const fs::path pipe = PathOf("pipe.KUI6");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& path : {pipe, fs::path("/dev/null")}) {
        SCOPED_TRACE(path.string());
        for (File::Mode mode : {File::Mode::Read, File::Mode::ReadWrite}) {
            try {
                File file(path, mode);
                FAIL() << "opened what is no regular file";
            } catch (const FileException& e) {
                EXPECT_EQ(e.Cause(), FileErrorCause::BadPath);
                EXPECT_EQ(std::string(e.what()), std::string(kNotARegularFile) + " " + path.string());
            }
        }
    }
}

TEST_F(FileTest, CreateTruncatesAndWritesAtTheSeekPosition) {
    Put(PathOf("b"), "old content that is long");
    {
        File file(PathOf("b"), File::Mode::Create);
        file.Seek(4);
        file.Write("xy", 2);
        file.Close();
    }
    EXPECT_EQ(Get(PathOf("b")), std::string("\0\0\0\0xy", 6));
}

TEST(FaultyFileTest, FailAndCutActAtTheirByte) {
    MemoryFile memory(std::vector<std::uint8_t>(100, 7));
    char buffer[40];

    FaultyFile cut(memory, FaultyFile::Fault::Cut, 30);
    cut.Seek(10);
    EXPECT_EQ(cut.Read(buffer, 40), 20u) << "a cut file reads short";
    EXPECT_EQ(cut.Position(), 30u);
    EXPECT_EQ(cut.Read(buffer, 1), 0u);
    EXPECT_EQ(cut.Length(), 30u);
    EXPECT_EQ(memory.Read(nullptr, 0), 0u) << "an empty read needs no buffer";

    FaultyFile fail(memory, FaultyFile::Fault::Fail, 30);
    fail.Seek(0);
    EXPECT_EQ(fail.Read(buffer, 30), 30u) << "bytes below N still arrive";
    EXPECT_THROW(fail.Read(buffer, 1), FileException);

    MemoryFile target;
    FaultyFile cutWrite(target, FaultyFile::Fault::Cut, 5);
    try {
        cutWrite.Write("abcdefgh", 8);
        FAIL() << "a cut write must report the disk as full";
    } catch (const FileException& e) {
        EXPECT_EQ(e.Cause(), FileErrorCause::DiskFull);
    }
    EXPECT_EQ(target.Bytes().size(), 5u) << "the bytes below N were written";
}

// A save keeps who owns the file, its mode and its links: a new file renamed over the old one
// where it can carry them, else the file itself rewritten. Each row is the file in a folder of its
// own, saved through the name `design.KUI6`.
TEST_F(FileTest, ASaveKeepsTheFilesOwnerModeAndLinks) {
    enum class Name { Plain, SecondName, Link, DanglingLink };
    const uid_t us = ::geteuid();
    const gid_t ours = ::getegid();
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const struct {
        const char* why;
        Name name;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool byMember; // saved by another member of the file's group
        bool accessList;
    } rows[] = {
        {"our own file", Name::Plain, us, ours, 0640, false, false},
        {"another member's file in a shared group", Name::Plain, kOwner, kTeam, 0660, true, false},
        {"another user's file saved by the administrator", Name::Plain, kOwner, kTeam, 0640, false, false},
        {"a file with a second name", Name::SecondName, us, ours, 0640, false, false},
        {"a second name of another member's file", Name::SecondName, kOwner, kTeam, 0660, true, false},
        {"a link to our own file", Name::Link, us, ours, 0640, false, false},
        {"a link to another user's file", Name::Link, kOwner, kTeam, 0640, false, false},
        {"a link to another member's file", Name::Link, kOwner, kTeam, 0660, true, false},
        {"a link to a file not made yet", Name::DanglingLink, us, ours, 0666 & ~mask, false, false},
        {"a file with an access list", Name::Plain, us, ours, 0640, false, true},
    };
    int index = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        const bool otherUser = r.byMember || r.owner != us;
        if (otherUser && us != 0) {
            std::cout << "[ SKIPPED  ] " << r.why << ": a second user needs root\n";
            continue;
        }
        const fs::path folder = m_dir / ("row" + std::to_string(++index));
        fs::create_directory(folder);
        if (r.byMember) {
            // A team folder: the group's members write in it, and new files take its group.
            ASSERT_EQ(::chown(folder.c_str(), kOwner, kTeam), 0);
            ASSERT_EQ(::chmod(folder.c_str(), 02770), 0);
        }
        const fs::path path = folder / "design.KUI6";
        const fs::path file =
            r.name == Name::Link || r.name == Name::DanglingLink ? folder / "real.KUI6" : path;
        if (r.name == Name::Link || r.name == Name::DanglingLink)
            fs::create_symlink("real.KUI6", path);
        if (r.name != Name::DanglingLink) {
            Put(file, "previous");
            ASSERT_EQ(::chown(file.c_str(), r.owner, r.group), 0);
            ASSERT_EQ(::chmod(file.c_str(), r.mode), 0);
        }
        if (r.name == Name::SecondName)
            fs::create_hard_link(file, folder / "second.KUI6");
        // user:kOwner:rw- on top of the mode's entries, as the system stores it.
        const std::uint32_t acl[] = {2,      0x01 | (6 << 16),
                                     ~0u,    0x02 | (6 << 16),
                                     kOwner, 0x04 | (4 << 16),
                                     ~0u,    0x10 | (4 << 16),
                                     ~0u,    0x20,
                                     ~0u};
        if (r.accessList && ::setxattr(file.c_str(), "system.posix_acl_access", acl, sizeof acl, 0) != 0) {
            std::cout << "[ SKIPPED  ] " << r.why << ": no access lists here\n";
            continue;
        }
        const std::size_t entries = EntriesIn(folder);

        if (r.byMember)
            ASSERT_TRUE(SaveAsMember(path, "new bytes"));
        else
            SaveFileAtomically(path, [](IFile& f) { f.Write("new bytes", 9); });

        EXPECT_EQ(Get(path), "new bytes");
        struct stat st {};
        ASSERT_EQ(::lstat(file.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_uid, r.owner);
        EXPECT_EQ(st.st_gid, r.group);
        EXPECT_EQ(st.st_mode & 07777, r.mode);
        if (r.name == Name::SecondName) {
            EXPECT_EQ(st.st_nlink, 2u) << "the names stay one file";
            EXPECT_EQ(Get(folder / "second.KUI6"), "new bytes");
        }
        if (r.name == Name::Link || r.name == Name::DanglingLink) {
            EXPECT_TRUE(fs::is_symlink(path)) << "the link must stay a link";
            EXPECT_EQ(fs::read_symlink(path), "real.KUI6");
        }
        if (r.accessList) {
            std::uint32_t kept[16] = {};
            EXPECT_EQ(::getxattr(file.c_str(), "system.posix_acl_access", kept, sizeof kept),
                      static_cast<ssize_t>(sizeof acl));
            EXPECT_EQ(std::memcmp(kept, acl, sizeof acl), 0) << "the access list is kept";
        }
        EXPECT_EQ(EntriesIn(folder), entries + (r.name == Name::DanglingLink ? 1 : 0))
            << "no temporary file or copy is left behind";
    }
}

// A save never replaces what is read-only or no regular file; the refusal comes before anything
// is written and says why, in the words the messages show.
TEST_F(FileTest, SaveRefusesReadOnlyFilesPipesAndFoldersWithTheirReason) {
    Put(PathOf("kept.KUI6"), "previous");
    ::chmod(PathOf("kept.KUI6").c_str(), 0444);
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0644), 0);
    fs::create_directory(PathOf("folder"));
    fs::create_symlink("gone2/a.KUI6", PathOf("dangling.KUI6")); // into a folder that is not there
    fs::create_symlink("loop.KUI6", PathOf("loop.KUI6"));
    const struct {
        fs::path target;
        FileErrorCause cause;
        std::string reason;
    } rows[] = {
        {PathOf("kept.KUI6"), FileErrorCause::AccessDenied, "読み取り専用のファイルです"},
        {PathOf("pipe"), FileErrorCause::BadPath, "通常のファイルではありません"},
        {"/dev/full", FileErrorCause::BadPath, "通常のファイルではありません"},
        {PathOf("folder"), FileErrorCause::BadPath, "フォルダです"},
        {PathOf("gone") / "a.KUI6", FileErrorCause::NotFound,
         "フォルダ " + PathOf("gone").string() + " がありません"},
        {PathOf("dangling.KUI6"), FileErrorCause::NotFound,
         "フォルダ " + (fs::canonical(m_dir) / "gone2").string() + " がありません"},
        {PathOf("loop.KUI6"), FileErrorCause::Generic, "リンクが循環しています"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.target);
        bool written = false;
        try {
            SaveFileAtomically(r.target, [&](IFile& f) {
                written = true;
                f.Write("x", 1);
            });
            ADD_FAILURE() << "saved";
        } catch (const FileException& e) {
            EXPECT_EQ(e.Cause(), r.cause);
            EXPECT_EQ(e.Reason(), r.reason);
            EXPECT_EQ(WithFileCause("A", e), "A\n" + r.reason);
        }
        EXPECT_FALSE(written) << "refused before writing";
    }
    EXPECT_EQ(Get(PathOf("kept.KUI6")), "previous");
    EXPECT_EQ(fs::status(PathOf("pipe")).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_symlink(PathOf("dangling.KUI6")) && fs::is_symlink(PathOf("loop.KUI6")));
    EXPECT_EQ(EntriesInDir(), 5u) << "no temporary file is left behind";
    // The causes a disk, a permission or a missing file give.
    EXPECT_EQ(FileErrorText(ENOSPC), "ディスクの空きがありません");
    EXPECT_EQ(FileErrorText(EACCES), "アクセス権がありません");
    EXPECT_EQ(FileErrorText(ENOENT, PathOf("kept.KUI7")), "ファイルがありません");
}

// A link in a sticky folder that everyone writes in (as /tmp) is followed only where it is the
// folder owner's or the saver's, as the system's own link protection would, whatever the system
// is set to: the administrator saving through a link another user put there would otherwise write
// where that user may not. A refusal names the link and writes nothing, there or where it points.
TEST_F(FileTest, ALinkInASharedStickyFolderIsFollowedOnlyWhereItsOwnerMayMakeTheSaverWrite) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of other users need root";
    const fs::path shared = PathOf("shared");
    const fs::path closed = PathOf("closed"); // the administrator's alone
    fs::create_directory(shared);
    fs::create_directory(closed);
    ASSERT_EQ(::chown(shared.c_str(), kOwner, kTeam), 0);
    ASSERT_EQ(::chmod(closed.c_str(), 0700), 0);
    const struct {
        const char* why;
        mode_t folderMode;
        uid_t linkOwner;
        const char* link; // where the link points
        const char* save; // the name saved, in the shared folder
        bool followed;
    } rows[] = {
        {"the saver's own link", 01777, 0, "../closed/a.KUI6", "l.KUI6", true},
        {"the folder owner's link", 01777, kOwner, "../closed/a.KUI6", "l.KUI6", true},
        {"another user's link", 01777, kMember, "../closed/a.KUI6", "l.KUI6", false},
        {"another user's link to a file not made yet", 01777, kMember, "../closed/new.KUI6", "l.KUI6", false},
        {"another user's link to a folder on the way", 01777, kMember, "../closed", "l.KUI6/a.KUI6", false},
        {"another user's link in a folder that is not sticky", 0777, kMember, "../closed/a.KUI6", "l.KUI6",
         true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        ASSERT_EQ(::chmod(shared.c_str(), r.folderMode), 0);
        const fs::path link = shared / "l.KUI6";
        fs::remove(link);
        fs::remove(closed / "new.KUI6");
        Put(closed / "a.KUI6", "root's alone");
        ASSERT_EQ(::chmod((closed / "a.KUI6").c_str(), 0600), 0);
        fs::create_symlink(r.link, link);
        ASSERT_EQ(::lchown(link.c_str(), r.linkOwner, kTeam), 0);
        const fs::path saved = shared / r.save;
        try {
            SaveFileAtomically(saved, [](IFile& f) { f.Write("through the link", 16); });
            EXPECT_TRUE(r.followed) << "saved through the link";
        } catch (const FileException& e) {
            EXPECT_FALSE(r.followed) << e.what();
            EXPECT_EQ(e.Cause(), FileErrorCause::AccessDenied);
            EXPECT_EQ(e.Reason(),
                      "共有フォルダにある他のユーザーのリンクは、たどって保存できません\n" + link.string());
        }
        const std::string written = r.link == std::string("../closed/new.KUI6") ? "new.KUI6" : "a.KUI6";
        if (r.followed) {
            EXPECT_EQ(Get(closed / written), "through the link");
        } else {
            EXPECT_EQ(Get(closed / "a.KUI6"), "root's alone");
            EXPECT_FALSE(fs::exists(closed / "new.KUI6"));
        }
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(EntriesIn(shared), 1u);
    }
}

TEST_F(FileTest, FailedSaveLeavesThePreviousFileUntouched) {
    const fs::path target = PathOf("design.KUI6");
    const fs::path second = PathOf("second.KUI6");
    const std::string previous = "previous design bytes";
    const std::string next(4096, 'n');
    struct Case {
        const char* why;
        FaultyFile::Fault fault;
        std::uint64_t at;
    };
    const Case cases[] = {
        {"write fails at the first byte", FaultyFile::Fault::Fail, 0},
        {"write fails half way", FaultyFile::Fault::Fail, 2000},
        {"disk fills up half way", FaultyFile::Fault::Cut, 2000},
        {"disk fills at the last byte", FaultyFile::Fault::Cut, 4095},
    };
    // A file with a second name is written into itself: its previous bytes are written back from
    // their copy, through the same failing device; where that fails too (at the first byte) the
    // copy stays and the error names it.
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "written into the file" : "renamed over the file");
        Put(target, previous);
        if (inPlace)
            fs::create_hard_link(target, second);
        const std::size_t entries = inPlace ? 2 : 1;
        // The design file's save and the work folder's scratch save (no fsync) keep the same promise.
        for (auto* save : {&SaveFileAtomically, &SaveScratchFile}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.why);
                Put(target, previous);
                FileWrapper wrap = [&](IFile& inner) {
                    return std::make_unique<FaultyFile>(inner, c.fault, c.at);
                };
                std::string reason;
                try {
                    save(
                        target, [&](IFile& f) { f.Write(next.data(), next.size()); }, wrap);
                    ADD_FAILURE() << "saved";
                } catch (const FileException& e) {
                    reason = e.Reason();
                }
                const std::vector<std::string> left = Temporaries(m_dir);
                if (inPlace && c.at < previous.size()) {
                    ASSERT_EQ(left.size(), 1u);
                    const fs::path copy = PathOf(left[0].c_str());
                    EXPECT_EQ(Get(copy), previous) << "the copy is whole";
                    EXPECT_NE(reason.find("元の内容は " + copy.string() + " に残してあります"),
                              std::string::npos)
                        << reason;
                    // Named after the design, with its ending, so that the program opens it; found
                    // through the design's other name too; readable as the design is.
                    EXPECT_TRUE(left[0].starts_with("design.保存前-") && left[0].ends_with(".KUI6") &&
                                left[0].size() == std::string("design.保存前-123456.KUI6").size())
                        << left[0];
                    EXPECT_EQ(KeptCopiesOf(target), (std::vector<KeptCopy>{{copy, true}}));
                    EXPECT_EQ(KeptCopiesOf(second), (std::vector<KeptCopy>{{copy, true}}));
                    EXPECT_EQ(fs::status(copy).permissions(), fs::status(target).permissions());
                    fs::remove(copy);
                    continue;
                }
                EXPECT_EQ(Get(target), previous);
                EXPECT_EQ(left, std::vector<std::string>{});
                EXPECT_EQ(EntriesInDir(), entries);
            }
        }
        // A writer that gives up with its own error is no different.
        EXPECT_THROW(SaveFileAtomically(target, [](IFile&) { throw std::runtime_error("refused"); }),
                     std::runtime_error);
        EXPECT_EQ(Get(target), previous);
        EXPECT_EQ(EntriesInDir(), entries);
        if (inPlace) {
            EXPECT_EQ(Get(second), previous);
            EXPECT_EQ(fs::hard_link_count(target), 2u);
        }
    }
}

// A name of 255 bytes is saved, and where the save into the file itself keeps a copy, the copy's
// name is cut to fit, at a character's first byte, with the ending kept.
TEST_F(FileTest, AtomicSaveTakesANameAtTheLengthLimit) {
    std::string kanji = std::string(82, 'a');
    for (int i = 0; i < 56; ++i)
        kanji += "設";
    const struct {
        std::string stem;
        std::size_t kept; // bytes of the stem in the copy's name
    } rows[] = {{std::string(250, 'a'), 233}, {kanji, 232}};
    for (const auto& r : rows) {
        const std::string name = r.stem + ".KUI6";
        ASSERT_EQ(name.size(), 255u);
        const fs::path target = PathOf(name.c_str());
        SaveFileAtomically(target, [](IFile& f) { f.Write("x", 1); });
        EXPECT_EQ(Get(target), "x");

        const fs::path kept = LeaveCopy(target);
        const std::string copy = kept.filename().string();
        EXPECT_EQ(copy.size(), r.kept + std::string(".保存前-123456.KUI6").size()) << copy;
        EXPECT_TRUE(copy.starts_with(r.stem.substr(0, r.kept) + ".保存前-") && copy.ends_with(".KUI6"))
            << copy;
        EXPECT_EQ(Get(kept), "x");
        fs::remove(kept);
        fs::remove(target);
    }
}

// What killed saves left: temporaries of any save into the folder, and the copies of previous
// bytes that saves of this very file left, whoever's they are. A copy made for another file stays,
// also one of the same name made for a file removed since, whose inode this file may now have: it
// can be the only whole version of that file. Locked (a running save's), another pattern and a
// link stay. Where the file system keeps no creation times, a file cannot be told from a later one
// with its inode: no copy there is removed automatically, all are named.
TEST_F(FileTest, ASaveRemovesTheTemporariesOfKilledSavesButNotOfRunningOnes) {
    const bool root = ::geteuid() == 0;
    const struct {
        const char* why;
        bool creationTimes;
    } rows[] = {
        {"a file system that keeps creation times", true},
        {"an ext4 whose inodes keep no creation time", false},
    };
    int index = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        const fs::path folder = m_dir / ("row" + std::to_string(++index));
        std::optional<FileSystemWithoutCreationTimes> mounted;
        if (r.creationTimes) {
            fs::create_directory(folder);
            if (!FileCreationTime(folder)) {
                std::cout << "[ SKIPPED  ] " << r.why << ": the test folder's file system has none\n";
                continue;
            }
        } else {
            mounted.emplace(folder);
            if (!mounted->WhyNot().empty()) {
                std::cout << "[ SKIPPED  ] " << r.why << ": " << mounted->WhyNot() << "\n";
                continue;
            }
        }
        auto in = [&](const char* name) { return folder / name; };
        const fs::path target = in("design.KUI6");
        // A copy of `bytes`, as a failed save into the file leaves it.
        auto leaveCopy = [&](const fs::path& file, const std::string& bytes) {
            Put(file, bytes); // the failed save before left it empty
            return LeaveCopy(file);
        };
        auto name = [](const fs::path& p) { return p.filename().string(); };

        Put(target, "");
        struct stat removed {};
        ASSERT_EQ(::stat(target.c_str(), &removed), 0);
        const fs::path ofRemoved = leaveCopy(target, "a design removed since");
        fs::remove(target);
        Put(target, "");
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        if (r.creationTimes && st.st_ino != removed.st_ino)
            std::cout << "[ NOTE     ] the new design did not take the removed one's inode\n";
        if (!r.creationTimes) {
            ASSERT_EQ(st.st_ino, removed.st_ino)
                << "a fresh ext4 gives the new design the removed one's inode";
        }
        const fs::path killed = leaveCopy(target, "previous");
        const fs::path running = leaveCopy(target, "previous");
        const fs::path ofOther = leaveCopy(in("other.KUI6"), "another design");
        fs::path othersUser;
        if (root) {
            othersUser = leaveCopy(target, "previous");
            ASSERT_EQ(::chown(othersUser.c_str(), kOwner, kTeam), 0);
        }
        Put(in("elsewhere"), "reached through a link");
        fs::create_symlink("elsewhere", in("design.保存前-Lnk000.KUI6"));
        Put(in(".zeko16-save.Abc123"), "left by a killed save");
        Put(in(".zeko16-save.Run456"), "a save that is running");
        Put(in(".zeko16-save.notours"), "another pattern");
        const int savingElsewhere = ::open(in(".zeko16-save.Run456").c_str(), O_RDONLY);
        ASSERT_EQ(::flock(savingElsewhere, LOCK_EX), 0);
        const int copying = ::open(running.c_str(), O_RDONLY);
        ASSERT_EQ(::flock(copying, LOCK_EX), 0);

        // Named when the design is opened: all but the running save's; those made for this file go
        // with its next save.
        std::vector<KeptCopy> named = {{ofRemoved, false}, {killed, r.creationTimes}};
        if (root)
            named.push_back({othersUser, r.creationTimes});
        std::sort(named.begin(), named.end(),
                  [](const KeptCopy& a, const KeptCopy& b) { return a.path < b.path; });
        EXPECT_EQ(KeptCopiesOf(target), named);

        SaveFileAtomically(target, [](IFile& f) { f.Write("x", 1); });
        ::close(savingElsewhere);
        ::close(copying);
        std::vector<std::string> expected = {".zeko16-save.Run456", ".zeko16-save.notours",
                                             name(ofRemoved),       name(running),
                                             name(ofOther),         "design.保存前-Lnk000.KUI6"};
        if (!r.creationTimes) {
            expected.push_back(name(killed));
            if (root)
                expected.push_back(name(othersUser));
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Temporaries(folder), expected)
            << "only the unlocked files of our patterns and of this file go";
        EXPECT_EQ(fs::exists(killed), !r.creationTimes);
        if (root) {
            EXPECT_EQ(fs::exists(othersUser), !r.creationTimes) << "a copy of this file goes whoever's it is";
        }
        EXPECT_EQ(Get(target), "x");
        EXPECT_EQ(Get(ofRemoved), "a design removed since");
        EXPECT_EQ(Get(in("elsewhere")), "reached through a link");
    }
}

// A child saves 1 MiB designs in a loop, each of one repeated byte, slowly, and is killed at some
// moment of a save; the design is then one whole version, or, where the save writes into the file
// itself, a copy beside it is, and the design's owner can read that copy. Nothing else is left
// behind once the next save has run.
TEST_F(FileTest, KilledSavesLeaveAWholeDesignAndNoTemporaryFile) {
    constexpr std::size_t kSize = 1 << 20;
    auto whole = [](const std::string& design) {
        return design.size() == kSize && design.find_first_not_of(design[0]) == std::string::npos;
    };
    const struct {
        const char* why;
        bool secondName;
        bool byMember;   // another member of the file's group saves the owner's file
        bool accessList; // the member writes it through an access list alone; the owner saves last
    } rows[] = {
        {"renamed over the file", false, false, false},
        {"written into a file with a second name", true, false, false},
        {"written into another member's file", false, true, false},
        {"written into a design shared by an access list alone", false, true, true},
    };
    std::mt19937 random(12345);
    int index = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        if (r.byMember && ::geteuid() != 0) {
            std::cout << "[ SKIPPED  ] " << r.why << ": a second user needs root\n";
            continue;
        }
        const fs::path folder = m_dir / ("row" + std::to_string(++index));
        fs::create_directory(folder);
        const fs::path target = folder / "design.KUI6";
        if (r.secondName || r.byMember)
            Put(target, std::string(kSize, 'z'));
        if (r.secondName)
            fs::create_hard_link(target, folder / "second.KUI6");
        if (r.byMember && !r.accessList)
            MakeTeamsFile(folder, target);
        if (r.accessList && !ShareByAccessList(folder, target)) {
            std::cout << "[ SKIPPED  ] " << r.why << ": no access lists here\n";
            continue;
        }
        for (int kill = 0; kill < 20; ++kill) {
            SCOPED_TRACE(kill);
            std::fflush(nullptr);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                if (r.byMember && !BecomeUser(kMember, kMember))
                    ::_exit(2);
                std::string bytes(kSize, 'a');
                for (int i = 0;; ++i) {
                    std::fill(bytes.begin(), bytes.end(), static_cast<char>('a' + i % 26));
                    try {
                        // In pieces with pauses, so that kills also land while the bytes go out.
                        SaveFileAtomically(
                            target,
                            [&](IFile& f) {
                                for (std::size_t at = 0; at < kSize; at += kSize / 16)
                                    f.Write(bytes.data() + at, kSize / 16);
                            },
                            Slowly(1000));
                    } catch (...) {
                        ::_exit(1);
                    }
                }
            }
            ::usleep(1000 + random() % 80000);
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";
            if (!fs::exists(target))
                continue; // killed before its first save was complete
            if (whole(Get(target)))
                continue;
            EXPECT_TRUE(r.secondName || r.byMember) << "a design of two saves";
            std::vector<fs::path> readable;
            for (const fs::path& copy : CopiesOf(target)) {
                const bool byOwner = !r.byMember || AsUser(kOwner, kOwner, [&] { return whole(Get(copy)); });
                if (whole(Get(copy)) && byOwner)
                    readable.push_back(copy);
            }
            EXPECT_FALSE(readable.empty()) << "neither the design nor a copy of it its owner reads is whole";
        }
        auto saveLast = [&] {
            SaveFileAtomically(target, [](IFile& f) { f.Write("last", 4); });
            return true;
        };
        if (r.accessList)
            EXPECT_TRUE(AsUser(kOwner, kOwner, saveLast)) << "the owner's save failed";
        else
            saveLast();
        EXPECT_EQ(Get(target), "last");
        EXPECT_EQ(Temporaries(folder), std::vector<std::string>{});
        EXPECT_EQ(EntriesIn(folder), r.secondName ? 2u : 1u);
        if (r.secondName) {
            EXPECT_EQ(Get(folder / "second.KUI6"), "last");
        }
    }
}

// A member's save into the owner's file that fails, and fails to write the previous bytes back,
// keeps the copy of them beside the file: the owner reads it, is told when she opens the file that
// her next save removes it, and that save does; the copy lets in those the file lets in (here a
// user of the owner's group), and no one else. The file shared by its group, or by access lists
// alone, its group reading it or not.
TEST_F(FileTest, TheCopyAFailedSaveOfAnotherUsersFileKeepsIsTheOwnersToReadAndToRemove) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a second user needs root";
    const struct {
        const char* why;
        bool accessList;
        mode_t mode; // of a file shared by an access list
    } rows[] = {
        {"another member's file in a shared group", false, 0},
        {"a design shared by an access list alone", true, 0600},
        {"a design shared by an access list, which its group reads", true, 0640},
    };
    int index = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        const fs::path folder = m_dir / ("row" + std::to_string(++index));
        fs::create_directory(folder);
        const fs::path target = folder / "design.KUI6";
        Put(target, "previous");
        if (!r.accessList)
            MakeTeamsFile(folder, target);
        if (r.accessList && !ShareByAccessList(folder, target, r.mode)) {
            std::cout << "[ SKIPPED  ] " << r.why << ": no access lists here\n";
            continue;
        }
        EXPECT_TRUE(AsUser(kMember, kMember, [&] { return SaveFailingAtOnce(target); }))
            << "the member's save did not fail";
        const std::vector<std::string> left = Temporaries(folder);
        ASSERT_EQ(left.size(), 1u);
        const fs::path copy = folder / left[0];

        EXPECT_TRUE(AsUser(kOwner, kOwner, [&] {
            return Get(copy) == "previous" && KeptCopiesOf(target) == std::vector<KeptCopy>{{copy, true}};
        })) << "the owner cannot read the copy, or is not told her next save removes it";
        auto reads = [](const fs::path& path) {
            return AsUser(kStranger, kOwner, [&] {
                const int fd = ::open(path.c_str(), O_RDONLY);
                return fd >= 0 && ::close(fd) == 0;
            });
        };
        EXPECT_EQ(reads(copy), reads(target)) << "the copy lets in another user than the file does";

        EXPECT_TRUE(AsUser(kOwner, kOwner, [&] {
            SaveFileAtomically(target, [](IFile& f) { f.Write("next", 4); });
            return true;
        })) << "the owner's save failed";
        EXPECT_EQ(Get(target), "next");
        EXPECT_EQ(Temporaries(folder), std::vector<std::string>{}) << "her save left the copy";
    }
}

// A member's save into the owner's design that fails, and fails to write the previous bytes back,
// keeps the copy of them beside it. Asked of the system for each user: nobody may do more with the
// copy than with the design (read, write, run, read and write in one open); whoever reads the
// design reads the copy, but for users the design leaves to "other" who are in the saver's group
// (the copy's own, where it cannot be the design's); the owner keeps all her rights; the saver
// reads and writes his copy; the owner's next save leaves everyone's rights on the design as they
// were. An open promises that the next save removes the copy exactly where that user's save does:
// not the owner's in a sticky team folder she does not own, where the member's own next save does.
TEST_F(FileTest, NobodyMayDoMoreWithTheCopyASaveKeepsThanWithTheDesign) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "other users need root";
    const User owner{kOwner, {kOwner, kTeam}};
    const User memberInTeam{kMember, {kMember, kTeam}};
    const User memberWritingAsOther{kMember, {kMember}};
    // Beside them: a team member, a user of no group of the design, one of the saver's group only,
    // one of another group and one of it and the team, a user the lists name.
    const std::vector<User> others = {{2003, {kTeam}}, {2004, {2004}},        {2005, {kMember}},
                                      {2006, {3001}},  {2008, {kTeam, 3001}}, {2007, {2007}}};
    const struct {
        const char* why;
        uid_t folderOwner;
        gid_t folderGroup;
        mode_t folderMode;
        const char* folderDefault; // the folder's default access list, "" for none
        gid_t group;               // the design's, whose owner is kOwner
        mode_t mode;
        const char* list; // the design's access list, "" for none
        User saver;
        bool promised; // the owner's open says that her next save removes the copy
    } rows[] = {
        {"a mask that limits the design's group, the saver in it", kOwner, kTeam, 02771, "", kTeam, 0660,
         "u::rw-,u:2007:rw-,g::rwx,m::rw-,o::---", memberInTeam, true},
        {"a mask that limits the design's group, the saver writing as other into a team folder", kOwner,
         kTeam, 02777, "", kTeam, 0666, "u::rw-,u:2007:r--,g::rw-,m::r--,o::rw-", memberWritingAsOther, true},
        {"a group the design denies, others reading, by an access list", kOwner, kOwner, 0777, "", kTeam,
         0604, "u::rw-,u:2002:rw-,g::---,g:3001:r--,m::rw-,o::r--", memberWritingAsOther, true},
        {"a group the design denies, others reading and writing, by mode", kOwner, kOwner, 0777, "", kTeam,
         0606, "", memberWritingAsOther, true},
        {"the design's group by its entry and by name", kOwner, kOwner, 0777, "", kTeam, 0660,
         "u::rw-,u:2002:rw-,g::r--,g:3000:-w-,m::rw-,o::---", memberWritingAsOther, true},
        {"a list whose mask lets nothing through, which the system does not consult", kOwner, kOwner, 0777,
         "", kTeam, 0606, "u::rw-,u:2004:rw-,g::r--,m::---,o::rw-", memberWritingAsOther, true},
        {"an owner's rights beyond her group's, by mode", kOwner, kTeam, 02771, "", kTeam, 0760, "",
         memberInTeam, true},
        {"a folder's default access list on a design without one", kOwner, kTeam, 02771,
         "u::rwx,u:2004:rw-,g::rwx,m::rwx,o::---", kTeam, 0660, "", memberInTeam, true},
        {"a sticky team folder the owner does not own, by group", 0, kTeam, 03771, "", kTeam, 0660, "",
         memberInTeam, false},
        {"a sticky team folder the owner does not own, by an access list", 0, kTeam, 03771, "", kOwner, 0600,
         "u::rw-,u:2002:rw-,g::---,m::rw-,o::---", memberInTeam, false},
    };
    auto inSaversGroup = [](const User& user) {
        return std::find(user.groups.begin(), user.groups.end(), kMember) != user.groups.end();
    };
    int index = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        const fs::path folder = m_dir / ("row" + std::to_string(++index));
        fs::create_directory(folder);
        const fs::path design = folder / "design.KUI6";
        Put(design, "previous");
        ASSERT_EQ(::chown(design.c_str(), kOwner, r.group), 0);
        ASSERT_EQ(::chmod(design.c_str(), r.mode), 0);
        ASSERT_EQ(::chown(folder.c_str(), r.folderOwner, r.folderGroup), 0);
        ASSERT_EQ(::chmod(folder.c_str(), r.folderMode), 0);
        if ((*r.list != '\0' && !SetAccessList(design, r.list)) ||
            (*r.folderDefault != '\0' &&
             !SetAccessList(folder, r.folderDefault, "system.posix_acl_default"))) {
            std::cout << "[ SKIPPED  ] " << r.why << ": no access lists here\n";
            continue;
        }
        std::vector<User> users = others;
        users.insert(users.begin(), {owner, r.saver});
        std::vector<int> before;
        for (const User& user : users)
            before.push_back(RightsOf(user, design));

        ASSERT_TRUE(AsUser(r.saver, [&] { return SaveFailingAtOnce(design); }))
            << "the member's save did not fail";
        const std::vector<std::string> left = Temporaries(folder);
        ASSERT_EQ(left.size(), 1u);
        const fs::path copy = folder / left[0];
        for (std::size_t i = 0; i < users.size(); ++i) {
            SCOPED_TRACE("user " + std::to_string(users[i].uid));
            const int rights = RightsOf(users[i], copy);
            ASSERT_GE(rights, 0);
            EXPECT_EQ(rights & ~before[i], 0) << "the copy lets the user do more: " << rights << " against "
                                              << before[i] << " (read 1, write 2, run 4, both at once 8)";
            if ((before[i] & 1) != 0 && !inSaversGroup(users[i])) {
                EXPECT_NE(rights & 1, 0) << "the user reads the design, not the copy";
            }
        }
        EXPECT_EQ(RightsOf(owner, copy), before[0]) << "the owner's rights differ on the copy";
        EXPECT_EQ(RightsOf(r.saver, copy) & 11, 11) << "the saver does not read and write his copy";
        EXPECT_TRUE(AsUser(r.saver, [&] {
            return KeptCopiesOf(design) == std::vector<KeptCopy>{{copy, true}};
        }));

        EXPECT_TRUE(AsUser(owner, [&] {
            return Get(copy) == "previous" &&
                   KeptCopiesOf(design) == std::vector<KeptCopy>{{copy, r.promised}};
        })) << "the owner cannot read the copy, or is promised otherwise";
        ASSERT_TRUE(SaveAs(owner, design, "next")) << "the owner's save failed";
        EXPECT_EQ(Get(design), "next");
        EXPECT_EQ(fs::exists(copy), !r.promised) << "her save did not do what her open promised";
        for (std::size_t i = 0; i < users.size(); ++i)
            EXPECT_EQ(RightsOf(users[i], design), before[i])
                << "her save changed the rights of user " << users[i].uid;
        if (!fs::exists(copy))
            continue;
        // Named to the member at open, and promised where his save removes it: where the owner's
        // save wrote into the design itself (a design with an access list), not where it replaced the
        // design, for which alone the copy was made.
        EXPECT_TRUE(AsUser(r.saver, [&] { return CopiesOf(design) == std::vector<fs::path>{copy}; }));
        const bool promised = AsUser(r.saver, [&] {
            return KeptCopiesOf(design) == std::vector<KeptCopy>{{copy, true}};
        });
        EXPECT_EQ(promised, *r.list != '\0');
        ASSERT_TRUE(SaveAs(r.saver, design, "member's"));
        EXPECT_EQ(fs::exists(copy), !promised) << "his save did not do what his open promised";
    }
}

// Two running copies save one file at the same moment, many times over, each slowly: the file is
// always one save's whole bytes, never a mix, and both saves report success (the second waits for
// the first). Where the file is written into itself, and where one save writes into it while the
// other renames a new file over it.
TEST_F(FileTest, TwoSavesOfOneFileAtOnceNeverMix) {
    constexpr std::size_t kSize = 256 << 10;
    const uid_t us = ::geteuid();
    const struct {
        const char* why;
        bool secondName;
        bool team; // the owner's file in a team folder
        uid_t first, second;
    } rows[] = {
        {"a file with a second name", true, false, us, us},
        {"another member's file saved by two members' copies", false, true, kMember, kMember},
        {"another member's file saved by its owner and a member", false, true, kOwner, kMember},
    };
    int index = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        if (r.team && us != 0) {
            std::cout << "[ SKIPPED  ] " << r.why << ": a second user needs root\n";
            continue;
        }
        const fs::path folder = m_dir / ("row" + std::to_string(++index));
        fs::create_directory(folder);
        const fs::path target = folder / "design.KUI6";
        Put(target, "previous");
        if (r.secondName)
            fs::create_hard_link(target, folder / "second.KUI6");
        if (r.team)
            MakeTeamsFile(folder, target);
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(round);
            int go[2];
            ASSERT_EQ(::pipe(go), 0);
            std::fflush(nullptr);
            pid_t savers[2] = {};
            for (int k = 0; k < 2; ++k) {
                const char byte = static_cast<char>('a' + (2 * round + k) % 26);
                const uid_t uid = k == 0 ? r.first : r.second;
                savers[k] = ::fork();
                ASSERT_GE(savers[k], 0);
                if (savers[k] == 0) {
                    ::close(go[1]);
                    if (uid != us && !BecomeUser(uid, uid))
                        ::_exit(2);
                    char ready = 0;
                    (void)::read(go[0], &ready, 1); // both start when the pipe closes
                    try {
                        const std::string bytes(kSize, byte);
                        SaveFileAtomically(
                            target,
                            [&](IFile& f) {
                                for (std::size_t at = 0; at < kSize; at += kSize / 16)
                                    f.Write(bytes.data() + at, kSize / 16);
                            },
                            Slowly(2000));
                    } catch (const std::exception& e) {
                        std::fprintf(stderr, "%s\n", e.what());
                        ::_exit(1);
                    }
                    ::_exit(0);
                }
            }
            ::close(go[0]);
            ::close(go[1]);
            for (const pid_t saver : savers) {
                int status = 0;
                ASSERT_EQ(::waitpid(saver, &status, 0), saver);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
            }
            const std::string design = Get(target);
            ASSERT_EQ(design.size(), kSize);
            const char first = static_cast<char>('a' + (2 * round) % 26);
            EXPECT_TRUE(design.find_first_not_of(design[0]) == std::string::npos &&
                        (design[0] == first || design[0] == first + 1))
                << "a design of two saves";
            if (r.secondName) {
                EXPECT_TRUE(Get(folder / "second.KUI6") == design) << "the names parted";
            }
        }
        EXPECT_EQ(Temporaries(folder), std::vector<std::string>{});
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        if (r.team) {
            EXPECT_EQ(st.st_uid, kOwner);
            EXPECT_EQ(st.st_gid, kTeam);
            EXPECT_EQ(st.st_mode & 07777, 0660u);
        }
    }
}

// A save of a file that another save holds waits for it to end and then goes through, the file
// written into itself or replaced.
TEST_F(FileTest, ASaveWaitsForAnotherSaveOfTheSameFile) {
    for (const bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "written into the file" : "renamed over the file");
        const fs::path target = PathOf("design.KUI6");
        Put(target, "previous");
        if (secondName)
            fs::create_hard_link(target, PathOf("second.KUI6"));
        // The other save: a lock on the file, let go a moment later.
        const int other = ::open(target.c_str(), O_RDONLY);
        ASSERT_EQ(::flock(other, LOCK_EX), 0);
        std::thread ends([other] {
            ::usleep(300000);
            ::close(other);
        });
        SaveFileAtomically(target, [](IFile& f) { f.Write("new", 3); });
        ends.join();
        EXPECT_EQ(Get(target), "new");
        if (secondName) {
            EXPECT_EQ(Get(PathOf("second.KUI6")), "new");
            fs::remove(PathOf("second.KUI6"));
        }
        EXPECT_EQ(Temporaries(m_dir), std::vector<std::string>{});
    }
}

TEST_F(FileTest, SaveIntoAMissingFolderFailsWithTheTargetPath) {
    const fs::path target = PathOf("no/such/folder/a.KUI6");
    try {
        SaveFileAtomically(target, [](IFile&) {});
        FAIL() << "saved into a missing folder";
    } catch (const FileException& e) {
        EXPECT_EQ(e.Cause(), FileErrorCause::NotFound);
        EXPECT_EQ(e.Path(), target.string());
    }
}

} // namespace
