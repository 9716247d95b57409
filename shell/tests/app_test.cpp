// The application object: start-up and exit with the stored settings, the command line, the
// save question on every road that replaces the open design, the menus with and without a
// design, and the close question of the main window.
#include "shell/tests/shell_fixture.hpp"

#include "platform/text.hpp"
#include "record/work_folder.hpp"
#include "report/figures/metafile.hpp"
#include "shell/child_frame.hpp"
#include "shell/instance_folder.hpp"
#include "shell/shell_ids.hpp"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zeko::test {
namespace {

namespace fs = std::filesystem;

// The whole file is read as bytes. A missing file gives an empty string, because the stream then
// yields nothing.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement containing `from` is not
    // replaced again. For example, Replace("{root}/{root}", "{root}", "/t") gives "/t//t".
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
    return s;
}

// Each row writes a [Settings] profile, starts a fresh app and checks the folders, the close
// alert, the show command and the window placement read from it.
TEST(ShellStartUp, StoredSettingsGiveFoldersPlacementAndShow) {
    struct Row {
        const char* why;
        const char* profile; // "{root}" stands for the test's root folder
        const char* workDir;
        bool workCreated;
        const char* dataDir;
        int canselAlert;
        int show;
        // std::nullopt means the main frame is left to choose its default place.
        std::optional<WindowRect> placement;
    } rows[] = {
        {"first start: defaults in the per-user cache, default place, shown normally", "",
         "{root}/cache/zeko16/qzzeko16", true, "{root}/cache/zeko16/qzzeko16", 1, SW_SHOWNORMAL,
         std::nullopt},
        {"a stored folder gets qzzeko16 appended and created",
         "WorkDir={root}/work\nDataDir={root}/data\nCanselAlert=0\n", "{root}/work/qzzeko16", true,
         "{root}/data", 0, SW_SHOWNORMAL, std::nullopt},
        {"a folder ending in QZZEKO16/ is kept as read, nothing created", "WorkDir={root}/x/QZZEKO16/\n",
         "{root}/x/QZZEKO16/", false, "{root}/cache/zeko16/qzzeko16", 1, SW_SHOWNORMAL, std::nullopt},
        {"closed maximised: opens maximised", "top=0\nleft=0\nright=0\nbottom=0\n",
         "{root}/cache/zeko16/qzzeko16", true, "{root}/cache/zeko16/qzzeko16", 1, SW_SHOWMAXIMIZED,
         std::nullopt},
        {"a placement on the screen is used", "top=40\nleft=30\nright=830\nbottom=640\n",
         "{root}/cache/zeko16/qzzeko16", true, "{root}/cache/zeko16/qzzeko16", 1, SW_SHOWNORMAL,
         WindowRect{30, 40, 830, 640}},
        {"a placement off every screen opens in the default place",
         "top=40\nleft=5000\nright=5800\nbottom=640\n", "{root}/cache/zeko16/qzzeko16", true,
         "{root}/cache/zeko16/qzzeko16", 1, SW_SHOWNORMAL, std::nullopt},
        {"a placement that is not positive opens in the default place",
         "top=640\nleft=30\nright=830\nbottom=40\n", "{root}/cache/zeko16/qzzeko16", true,
         "{root}/cache/zeko16/qzzeko16", 1, SW_SHOWNORMAL, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // A fresh ShellRun for each row keeps profiles, folders and app state from leaking between
        // rows.
        ShellRun run;
        const std::string root = run.root.string();
        // Keys are placed under [Settings]. An empty row profile leaves only the section header,
        // which is the first-start case.
        run.WriteProfile("[Settings]\n" + Replace(r.profile, "{root}", root));
        CZekoApp& app = run.Start();
        ASSERT_TRUE(run.started);
        EXPECT_EQ(app.m_strWorkDir, Replace(r.workDir, "{root}", root));
        // Rows whose folder gets qzzeko16 appended expect it created. The row ending in QZZEKO16/
        // expects the folder read as given and not made.
        EXPECT_EQ(fs::is_directory(app.m_strWorkDir), r.workCreated);
        EXPECT_EQ(app.m_strDataDir, Replace(r.dataDir, "{root}", root));
        // The data folder must exist in every row, the default one included.
        EXPECT_TRUE(fs::is_directory(app.m_strDataDir));
        EXPECT_EQ(app.m_nCanselAlert, r.canselAlert);
        EXPECT_EQ(run.site.shown, r.show);
        // The zero rectangle row expects no placement but a maximised show, and the row with top
        // above bottom is not positive, so it falls back to the default place.
        EXPECT_EQ(app.GetMainFrame()->InitialPlacement(), r.placement);
        EXPECT_EQ(app.GetDocument(), nullptr) << "no design is opened at start";
    }
}

// At exit only this copy's own folder inside the configured work folder is emptied, and only
// where the configured folder is named so; the configured folder's other files stay.
TEST(ShellStartUp, ExitWritesBackAndEmptiesOnlyItsOwnFolderInAWorkFolderNamedSo) {
    struct Row {
        const char* why;
        const char* workDir; // chosen before exit
        bool emptied;
    } rows[] = {
        {"the default work folder", "{root}/w/qzzeko16", true},
        {"any case, trailing slash", "{root}/w/QzZeKo16/", true},
        {"chosen with the settings command, not ending in qzzeko16", "{root}/w/mine", false},
        {"a name that only contains it", "{root}/w/qzzeko16x", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        ShellRun run;
        CZekoApp& app = run.Start();
        ASSERT_TRUE(run.started);
        // The configured folder the row chooses is made first, so ChangeWorkFolder sees an
        // existing folder.
        const fs::path work = Replace(r.workDir, "{root}", run.root.string());
        fs::create_directories(work);
        app.ChangeWorkFolder(work.string());
        // WorkDir gives this copy's own folder inside the configured one, ending in a separator.
        const fs::path own = app.WorkDir();
        std::string inside = work.string();
        // A separator is appended before the prefix test, so a sibling such as "qzzeko16x" does
        // not count as inside "qzzeko16".
        if (inside.back() != '/')
            inside += '/';
        // The own folder must start with the configured path and be more than one character
        // longer, so it is a real subfolder and not the configured folder with a slash.
        ASSERT_TRUE(own.string().starts_with(inside) && own.string().size() > inside.size() + 1)
            << own << ": a folder of its own inside";
        // The own folder gets a file, a subfolder with a file, and a link to a file and to a
        // folder outside. The configured folder and the root get files the exit must not touch.
        fs::create_directories(own / "sub");
        std::ofstream(own / "a.tmp") << "x";
        std::ofstream(own / "sub" / "kept.tmp") << "x";
        std::ofstream(work / "b.tmp") << "x";
        std::ofstream(run.root / "outside.txt") << "x";
        fs::create_symlink(run.root / "outside.txt", own / "link");
        fs::create_directory_symlink(run.root / "bin", own / "dirlink");
        // Closing the main window and then calling ExitInstance runs the exit path that writes the
        // profile back and empties the folder.
        app.GetMainFrame()->SendMessage(WM_CLOSE);
        app.ExitInstance();

        EXPECT_EQ(fs::exists(own / "a.tmp"), !r.emptied);
        // symlink_status looks at the link itself, so a removed link counts as gone even though
        // its target still exists.
        EXPECT_EQ(fs::exists(fs::symlink_status(own / "link")), !r.emptied);
        EXPECT_EQ(fs::exists(fs::symlink_status(own / "dirlink")), !r.emptied);
        EXPECT_TRUE(fs::exists(own / "sub" / "kept.tmp")) << "subfolders stay";
        EXPECT_TRUE(fs::exists(work / "b.tmp")) << "not this copy's";
        EXPECT_TRUE(fs::exists(run.root / "outside.txt")) << "a link is removed, not followed";
        EXPECT_TRUE(fs::is_directory(run.root / "bin"));

        // The profile is read back from disk to see what the exit actually wrote.
        Profile p(run.Env().profilePath);
        EXPECT_EQ(p.GetString("Settings", "WorkDir"), work.string());
        EXPECT_EQ(p.GetString("Settings", "DataDir"), (run.root / "cwd").string()) << "the current folder";
        EXPECT_EQ(p.GetString("Settings", "ExecDir"), (run.root / "bin").string());
        // A default of -5 makes a missing key show up as a mismatch instead of passing as a
        // plausible value.
        EXPECT_EQ(p.GetInt("Settings", "CanselAlert", -5), 1);
        EXPECT_EQ(p.GetInt("Settings", "left", -5), 100) << "the placement the window had";
        EXPECT_EQ(p.GetInt("Settings", "bottom", -5), 650);
    }
}

// Two copies running side by side with the same settings: each writes its figures into a folder
// of its own, which its design records; one ending removes nothing of the other's; a copy that
// ended without tidying up (killed) leaves a folder the next start removes, and an empty folder
// is left behind by no one.
TEST(ShellStartUp, TwoRunningCopiesEachHaveAWorkFolderOfTheirOwn) {
    ShellRun first;
    CZekoApp& a = first.Start();
    ASSERT_TRUE(first.started);
    ShellRun second;
    // The second run's own root is dropped and the first's is used, so both copies read the same
    // profile and cache.
    fs::remove_all(second.root);
    second.root = first.root; // the same user: the same settings and cache
    CZekoApp& b = second.Start();
    ASSERT_TRUE(second.started);
    const fs::path configured = a.m_strWorkDir;
    EXPECT_EQ(b.m_strWorkDir, a.m_strWorkDir);
    // The two copies share the configured folder but must not share their own folders.
    ASSERT_NE(a.WorkDir(), b.WorkDir());
    for (CZekoApp* app : {&a, &b}) {
        // WorkDir ends with a separator, e.g. "<configured>/qzzeko16/zk1/". The first parent_path
        // drops the empty last element and the second gives the folder above zk1.
        EXPECT_EQ(fs::path(app->WorkDir()).parent_path().parent_path(), configured);
        EXPECT_TRUE(fs::is_directory(app->WorkDir()));
        // Strictly less than the field's size leaves a byte for the terminator.
        EXPECT_LT(app->WorkDir().size(), sizeof CDesignRecord::m_szWorkDir) << "it fits the design's field";
    }

    // Each copy's design writes its pile plan into its own folder: neither sees the other's.
    std::string plans[2];
    // k indexes the plans and also changes the drawn rectangle.
    int k = 0;
    for (CZekoApp* app : {&a, &b}) {
        app->OnFileNew();
        ASSERT_NE(app->GetDocument(), nullptr);
        const CDesignRecord& rec = *app->GetDocument()->m_rec;
        EXPECT_EQ(WorkFolder(rec), app->WorkDir());
        // The rectangle's width is 10 + k, so the two metafiles differ in content and not only in
        // path.
        const std::optional<std::string> img = DrawFigureMetafile(
            rec, "KUIHAICHI.EMF", ImgForm{}, [k](CDC& dc) { dc.Rectangle(0, 0, 10 + k, 10); });
        ASSERT_TRUE(img);
        // The expected file is the copy's folder plus the figure name, which relies on WorkDir
        // ending in a separator.
        plans[k++] = app->WorkDir() + "KUIHAICHI.EMF";
    }
    EXPECT_NE(plans[0], plans[1]);
    // Differing bytes show that each copy wrote its own file rather than one overwriting the
    // other.
    EXPECT_NE(FileBytes(plans[0]), FileBytes(plans[1]));

    // The first ends: its own files go, the second's stay.
    const std::string firstFolder = a.WorkDir();
    a.GetMainFrame()->SendMessage(WM_CLOSE);
    a.ExitInstance();
    // Resetting the app object after ExitInstance ends the first copy as a normal exit does.
    first.app.reset();
    // A properly ended copy removes its own folder, not just the files in it.
    EXPECT_FALSE(fs::exists(firstFolder)) << "an ended copy's folder is removed";
    EXPECT_TRUE(fs::exists(plans[1]));

    // The second is killed (ends without its exit): its folder stays until the next start, which
    // takes a folder of its own and removes the dead one.
    const std::string secondFolder = b.WorkDir();
    // Resetting the app without ExitInstance is how a killed copy is shown here: nothing is
    // tidied, so its figure stays.
    second.app.reset();
    EXPECT_TRUE(fs::exists(plans[1]));
    ShellRun third;
    fs::remove_all(third.root);
    // The third start uses the same root again, so it meets the dead copy's folder.
    third.root = first.root;
    CZekoApp& c = third.Start();
    ASSERT_TRUE(third.started);
    EXPECT_FALSE(fs::exists(secondFolder)) << "the dead copy's folder is removed at the next start";
    EXPECT_TRUE(fs::is_directory(c.WorkDir()));
    c.GetMainFrame()->SendMessage(WM_CLOSE);
    c.ExitInstance();
    third.app.reset();
    // After the third copy's proper exit the configured folder is empty: the dead copy's folder
    // and the third's own are both gone.
    EXPECT_TRUE(fs::is_empty(configured)) << "nothing left behind";
}

// The same between processes, as two copies of the program run: a folder held by a running
// process is neither taken nor removed; once that process is gone (killed), the next start
// removes it.
TEST(ShellStartUp, AFolderHeldByAnotherProcessIsLeftUntilThatProcessEnds) {
    ShellRun run;
    const fs::path parent = run.root / "qzzeko16";
    fs::create_directories(parent);
    // The ready pipe carries the child's acquire result to the parent. The done pipe keeps the
    // child alive, holding its folder, until the parent writes.
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    // After the fork the child runs only the block below and leaves through _exit, so it never
    // returns into the test framework.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceFolder held;
        const bool ok = held.Acquire(parent, true);
        if (ok)
            std::ofstream(held.Path() + "KUIHAICHI.EMF") << "child";
        // The child answers '1' or '0' to tell the parent whether it got its folder.
        const char answer = ok ? '1' : '0';
        (void)!::write(ready[1], &answer, 1);
        char end = 0;
        (void)!::read(done[0], &end, 1);
        ::_exit(0); // killed: nothing tidied up
    }
    char answer = 0;
    // The parent blocks until the child has taken its folder, so the checks below see the folder
    // held.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, '1');
    // The child was the first copy in an empty parent, so it is expected to hold zk1.
    const fs::path childs = parent / "zk1";
    ASSERT_TRUE(fs::exists(childs / "KUIHAICHI.EMF"));
    {
        InstanceFolder mine;
        ASSERT_TRUE(mine.Acquire(parent, true));
        // Appending "" adds the trailing separator that Path() carries, so the two paths compare
        // equal only if mine also took zk1.
        EXPECT_NE(fs::path(mine.Path()), childs / "");
        EXPECT_TRUE(fs::exists(childs / "KUIHAICHI.EMF")) << "a running copy's folder stays";
        // mine releases inside the block so its own folder is gone before the child ends.
        mine.Release(true);
    }
    (void)!::write(done[1], "x", 1);
    int status = 0;
    // Reaping the child ends its process, and its lock goes with it, while its folder stays on
    // disk.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    InstanceFolder next;
    ASSERT_TRUE(next.Acquire(parent, true));
    // The next start must remove the dead copy's folder and reuse the freed name zk1.
    EXPECT_EQ(fs::path(next.Path()), childs / "") << "the dead copy's folder removed and its name free";
    EXPECT_FALSE(fs::exists(childs / "KUIHAICHI.EMF"));
    next.Release(true);
    // After next releases, the parent holds nothing: no folder and no lock file of the dead copy
    // or of next.
    EXPECT_TRUE(fs::is_empty(parent));
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        ::close(fd);
}

// Another running copy in a process of its own: it takes its folder in `parent`, writes a figure
// there and holds it until the end of the scene, when it is killed (ends without tidying up).
class RunningCopy {
  public:
    explicit RunningCopy(const fs::path& parent) {
        // If either pipe fails, m_pid stays -1 and started stays false, so the destructor neither
        // writes nor waits.
        if (::pipe(m_ready) != 0 || ::pipe(m_done) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            InstanceFolder held;
            // In the child, the folder is taken and a figure written with the word "running",
            // which the rows check for later.
            const bool ok = held.Acquire(parent, true);
            if (ok)
                std::ofstream(held.Path() + "KUIHAICHI.EMF") << "running";
            const char answer = ok ? '1' : '0';
            (void)!::write(m_ready[1], &answer, 1);
            char end = 0;
            (void)!::read(m_done[0], &end, 1);
            ::_exit(0);
        }
        char answer = 0;
        // started is true only when the fork worked, the child answered, and the answer was '1'.
        started = m_pid > 0 && ::read(m_ready[0], &answer, 1) == 1 && answer == '1';
    }
    ~RunningCopy() {
        // Writing to done lets the child reach _exit without tidying up, and waitpid then reaps
        // it, so the copy ends as a killed one would.
        if (m_pid > 0) {
            (void)!::write(m_done[1], "x", 1);
            ::waitpid(m_pid, nullptr, 0);
        }
        // Only descriptors the pipes filled are closed; the -1 defaults are skipped.
        for (int fd : {m_ready[0], m_ready[1], m_done[0], m_done[1]})
            if (fd >= 0)
                ::close(fd);
    }
    // Copying would wait on and close the same child and descriptors twice.
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;
    bool started = false;

  private:
    pid_t m_pid = -1;
    int m_ready[2] = {-1, -1};
    int m_done[2] = {-1, -1};
};

// A file system without locks: every flock fails as it does there, and is counted.
int g_lockCalls = 0;
// This function replaces the lock call: each call is counted, sets ENOLCK and returns -1, as flock
// does when it fails.
int LocksDoNotWork(int, int) {
    ++g_lockCalls;
    errno = ENOLCK;
    return -1;
}

// One start and end of a copy: it takes its folder in `parent`, writes a figure there when asked
// and ends as the program does. With `uid`, in a process of its own run by that user. The name of
// the folder it took, "-" for none.
std::string StartAndEnd(const fs::path& parent, InstanceFolder::LockCall lock, uid_t uid, bool writes) {
    // The flag is true only when the folder is named as a work folder, and the same flag goes to
    // Acquire and Release.
    const bool programs = IsWorkFolderName(parent.string());
    const auto run = [&] {
        InstanceFolder own(lock);
        if (!own.Acquire(parent, programs))
            return std::string("-");
        // Path() ends in a separator, so parent_path() drops the empty last element and filename()
        // gives the folder's own name, e.g. ".../zk2/" gives "zk2".
        const std::string taken = fs::path(own.Path()).parent_path().filename().string();
        if (writes)
            std::ofstream(own.Path() + "KUIHAICHI.EMF") << "figure";
        own.Release(programs);
        return taken;
    };
    // uid 0 means the test's own user, so the start runs in this process.
    if (uid == 0)
        return run();
    // The pipe carries the taken name from the child back to the parent.
    int out[2];
    if (::pipe(out) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        // Groups are dropped first, then the group ids, then the user id, because after setresuid
        // the child could no longer change its groups. Any failure ends the child with status 2
        // and no output.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0 ||
            ::setresuid(uid, uid, uid) != 0)
            ::_exit(2);
        const std::string taken = run();
        (void)!::write(out[1], taken.data(), taken.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string taken;
    char buffer[256];
    // Reading runs until end of file, which comes when the child exits. That can only happen
    // because the parent closed its own write end first.
    for (ssize_t k; (k = ::read(out[0], buffer, sizeof buffer)) > 0;)
        taken.append(buffer, static_cast<std::size_t>(k));
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    // A child that could not switch users wrote nothing, so the result is empty and matches no
    // row's expected name.
    return taken;
}

// The result holds names only, sorted and not recursive. Without an error code the iterator throws
// if the folder is missing.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// The configured folder of a few starts, what is around it, and the other copies that run there.
struct Scene {
    // The configured folder the starts use.
    fs::path parent;
    // A folder outside the configured one, used as the target of planted links.
    fs::path outside;
    // A running copy is killed when the scene is destroyed at the end of its row.
    std::unique_ptr<RunningCopy> running;
    std::unique_ptr<InstanceFolder> earlier; // a copy of this process, started before the scene
};

// Another user's folder in a shared configured folder, made to look like a stopped copy's: marked,
// open to all, with a free lock file and a link to a file outside planted where a figure goes.
void PlantMarkedFolder(Scene& s) {
    // The target is made writable by everyone, so only the code's own refusal, not the file's
    // permissions, keeps its content unchanged.
    fs::create_directories(s.outside);
    std::ofstream(s.outside / "target") << "outside";
    fs::permissions(s.outside / "target", fs::perms::all);
    fs::create_directory(s.parent / "zk1");
    std::ofstream(s.parent / "zk1" / InstanceFolder::MarkName());
    std::ofstream(s.parent / "zk1" / "notes.txt") << "theirs";
    // The link sits exactly where a copy would write its figure and points at the outside target.
    fs::create_symlink(s.outside / "target", s.parent / "zk1" / "KUIHAICHI.EMF");
    fs::permissions(s.parent / "zk1", fs::perms::all);
    // A lock file that no process holds, so zk1 looks like the folder of a stopped copy.
    std::ofstream(s.parent / "zk1.lock");
    fs::permissions(s.parent / "zk1.lock", fs::perms::all);
}

// The same in a shared folder that everyone writes in and only owners remove from.
void PlantMarkedFolderInASharedFolder(Scene& s) {
    // Adding the sticky bit to all permissions lets anyone create entries, but only an entry's
    // owner may remove or rename it.
    fs::permissions(s.parent, fs::perms::all | fs::perms::sticky_bit);
    PlantMarkedFolder(s);
}

void CheckPlantedFolder(const Scene& s) {
    // The planted folder must keep exactly its three entries, its link must stay a link, and the
    // outside target's content must be untouched.
    EXPECT_EQ(Entries(s.parent / "zk1"),
              (std::set<std::string>{InstanceFolder::MarkName(), "notes.txt", "KUIHAICHI.EMF"}));
    EXPECT_TRUE(fs::is_symlink(s.parent / "zk1" / "KUIHAICHI.EMF"));
    EXPECT_EQ(FileBytes((s.outside / "target").string()), "outside");
}

// Whether another process holds the lock on the file.
bool LockedElsewhere(const fs::path& lockFile) {
    // A read-only descriptor is enough for flock. A file that cannot be opened counts as not held.
    const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A non-blocking exclusive try fails with EWOULDBLOCK only when another open file holds the
    // lock, and any other failure counts as not held. A successful try is released again by the
    // close.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// What the configured folder holds before a few starts, and what it holds after them: the user's
// folders and files, links, and the folders of running copies are never emptied, removed or
// taken; a name that cannot be used is passed over; where locks do not work nothing is left; the
// copies' folders do not pile up where their files are kept.
TEST(ShellStartUp, InstanceFoldersLeaveWhatTheProgramDidNotMake) {
    struct Row {
        const char* why;
        const char* configured; // the configured folder's name
        void (*arrange)(Scene&);
        InstanceFolder::LockCall lock; // nullptr: flock
        uid_t uid;                     // the user the starts run as; 0: the test's own
        int starts;
        bool writes; // each start writes a figure into its folder
        // The folder name every start is expected to take, "-" for none.
        const char* takes;
        std::set<std::string> after; // the configured folder's entries after the starts
        // Extra checks on the scene after the starts; nullptr for none.
        void (*check)(const Scene&);
    } rows[] = {
        {"a user's zk1 with files and no lock, over two starts",
         "qzzeko16",
         [](Scene& s) {
             // A plain user folder named zk1, with no mark and no lock file. Each start passes it
             // over, takes zk2 and removes it again at its end.
             fs::create_directory(s.parent / "zk1");
             std::ofstream(s.parent / "zk1" / "notes.txt") << "mine";
         },
         nullptr,
         0,
         2,
         true,
         "zk2",
         {"zk1"},
         [](const Scene& s) { EXPECT_EQ(FileBytes((s.parent / "zk1" / "notes.txt").string()), "mine"); }},
        {"a running copy whose lock file a cleaner removed: neither emptied nor shared",
         "qzzeko16",
         [](Scene& s) {
             // The running copy takes zk1. Removing its lock file leaves a held folder with no
             // lock file beside it.
             s.running = std::make_unique<RunningCopy>(s.parent);
             ASSERT_TRUE(s.running->started);
             fs::remove(s.parent / "zk1.lock");
         },
         nullptr,
         0,
         2,
         true,
         "zk2",
         {"zk1"},
         [](const Scene& s) {
             EXPECT_EQ(FileBytes((s.parent / "zk1" / "KUIHAICHI.EMF").string()), "running");
         }},
        {"a link named zk1 to a marked folder, with a free lock: never entered",
         "qzzeko16",
         [](Scene& s) {
             // The link target carries a mark file, so only the link check keeps the starts from
             // treating it as a stopped copy's folder.
             fs::create_directories(s.outside);
             std::ofstream(s.outside / InstanceFolder::MarkName());
             std::ofstream(s.outside / "keep.txt") << "x";
             fs::create_directory_symlink(s.outside, s.parent / "zk1");
             std::ofstream(s.parent / "zk1.lock");
         },
         nullptr,
         0,
         2,
         true,
         "zk2",
         {"zk1", "zk1.lock"},
         [](const Scene& s) {
             // zk1 must still be a link, and the folder behind it must keep both its files.
             EXPECT_TRUE(fs::is_symlink(s.parent / "zk1"));
             EXPECT_EQ(Entries(s.outside), (std::set<std::string>{InstanceFolder::MarkName(), "keep.txt"}));
         }},
        {"a dangling link as lock name",
         "qzzeko16",
         [](Scene& s) { fs::create_symlink(s.outside, s.parent / "zk1.lock"); },
         nullptr,
         0,
         1,
         true,
         "zk2",
         {"zk1.lock"},
         [](const Scene& s) {
             // Nothing may be created through the dangling link, so its target folder must still
             // not exist.
             EXPECT_TRUE(fs::is_symlink(s.parent / "zk1.lock"));
             EXPECT_FALSE(fs::exists(s.outside)) << "nothing made through the link";
         }},
        {"a folder as lock name",
         "qzzeko16",
         [](Scene& s) {
             // A folder with content sits where the lock file would be, and the starts must leave
             // it and its file alone.
             fs::create_directory(s.parent / "zk1.lock");
             std::ofstream(s.parent / "zk1.lock" / "inside.txt") << "x";
         },
         nullptr,
         0,
         1,
         true,
         "zk2",
         {"zk1.lock"},
         [](const Scene& s) { EXPECT_TRUE(fs::exists(s.parent / "zk1.lock" / "inside.txt")); }},
        {"another user's lock file in a shared folder",
         "qzzeko16",
         [](Scene& s) {
             // Opening the configured folder to every user lets the start running as another uid
             // create its own entries.
             fs::permissions(s.parent, fs::perms::all);
             std::ofstream(s.parent / "zk1.lock");
             // The lock file is owned by the test's user, readable by all and writable only by its
             // owner.
             fs::permissions(s.parent / "zk1.lock", fs::perms::owner_read | fs::perms::owner_write |
                                                        fs::perms::group_read | fs::perms::others_read);
         },
         nullptr,
         65534,
         1,
         true,
         "zk2",
         {"zk1.lock"},
         nullptr},
        {"another user's marked folder, open to all, with a link planted in it, in a shared folder",
         "qzzeko16",
         PlantMarkedFolderInASharedFolder,
         nullptr,
         65534,
         2,
         true,
         "zk2",
         {"zk1", "zk1.lock"},
         CheckPlantedFolder},
        {"the same where files are kept: no figure written through the link",
         "documents",
         PlantMarkedFolderInASharedFolder,
         nullptr,
         65534,
         2,
         true,
         "zk2",
         {"zk1", "zk1.lock", "zk2", "zk2.lock"},
         CheckPlantedFolder},
        {"a marked folder of ours that the group can write",
         "qzzeko16",
         [](Scene& s) {
             // A marked folder that the group may also write is not removed, even with a free lock
             // file beside it.
             fs::create_directory(s.parent / "zk1");
             std::ofstream(s.parent / "zk1" / InstanceFolder::MarkName());
             std::ofstream(s.parent / "zk1" / "KUIHAICHI.EMF") << "stopped";
             fs::permissions(s.parent / "zk1", fs::perms::owner_all | fs::perms::group_all);
             std::ofstream(s.parent / "zk1.lock");
         },
         nullptr,
         0,
         2,
         true,
         "zk2",
         {"zk1", "zk1.lock"},
         [](const Scene& s) {
             // The group-writable folder keeps its mark and the stopped copy's figure.
             EXPECT_EQ(Entries(s.parent / "zk1"),
                       (std::set<std::string>{InstanceFolder::MarkName(), "KUIHAICHI.EMF"}));
         }},
        {"a stopped copy's folder of ours beside another user's lock file: neither used nor removed",
         "qzzeko16",
         [](Scene& s) {
             // A sticky shared folder, so the stopped copy's entries can be removed only by their
             // owner.
             fs::permissions(s.parent, fs::perms::all | fs::perms::sticky_bit);
             fs::create_directory(s.parent / "zk1");
             std::ofstream(s.parent / "zk1" / InstanceFolder::MarkName());
             std::ofstream(s.parent / "zk1" / "KUIHAICHI.EMF") << "stopped";
             // lchown changes the owner of each entry itself, without following links, to the uid
             // the starts run as.
             for (const fs::path& p : {s.parent / "zk1", s.parent / "zk1" / "KUIHAICHI.EMF",
                                       s.parent / "zk1" / fs::path(InstanceFolder::MarkName())})
                 ASSERT_EQ(::lchown(p.c_str(), 65534, 65534), 0);
             std::ofstream(s.parent / "zk1.lock");
             // The lock file stays owned by the test's user but is writable by everyone.
             fs::permissions(s.parent / "zk1.lock", fs::perms::owner_read | fs::perms::owner_write |
                                                        fs::perms::group_read | fs::perms::group_write |
                                                        fs::perms::others_read | fs::perms::others_write);
         },
         nullptr,
         65534,
         2,
         true,
         "zk2",
         {"zk1", "zk1.lock"},
         [](const Scene& s) {
             // The stopped copy's figure must keep its content.
             EXPECT_EQ(FileBytes((s.parent / "zk1" / "KUIHAICHI.EMF").string()), "stopped");
         }},
        {"the whole folder removed and made again under a running copy, another copy then taking zk1: "
         "the first's end leaves the second's folder, files and lock",
         "qzzeko16",
         [](Scene& s) {
             // The earlier copy in this process takes zk1 before the parent is replaced under it.
             s.earlier = std::make_unique<InstanceFolder>();
             ASSERT_TRUE(s.earlier->Acquire(s.parent, true));
             ASSERT_EQ(fs::path(s.earlier->Path()), s.parent / "zk1" / "");
             std::ofstream(s.earlier->Path() + "KUIHAICHI.EMF") << "earlier";
             // Removing and remaking the whole parent frees the name zk1, which the running copy
             // then takes.
             fs::remove_all(s.parent);
             fs::create_directories(s.parent);
             s.running = std::make_unique<RunningCopy>(s.parent);
             ASSERT_TRUE(s.running->started);
             ASSERT_TRUE(fs::exists(s.parent / "zk1" / "KUIHAICHI.EMF"));
             // The earlier copy's release comes after the new zk1 exists. The check expects it to
             // leave the running copy's folder, files and lock alone.
             s.earlier->Release(true);
         },
         nullptr,
         0,
         2,
         true,
         "zk2",
         {"zk1", "zk1.lock"},
         [](const Scene& s) {
             EXPECT_EQ(Entries(s.parent / "zk1"),
                       (std::set<std::string>{InstanceFolder::MarkName(), "KUIHAICHI.EMF"}));
             EXPECT_EQ(FileBytes((s.parent / "zk1" / "KUIHAICHI.EMF").string()), "running");
             // The running copy must still hold its lock after the earlier copy and the row's
             // starts have ended.
             EXPECT_TRUE(LockedElsewhere(s.parent / "zk1.lock")) << "the running copy's lock file";
         }},
        {"locks do not work: stopped at the first, the lock file made is gone",
         "qzzeko16",
         nullptr,
         LocksDoNotWork,
         0,
         1,
         true,
         "-",
         {},
         [](const Scene&) { EXPECT_EQ(g_lockCalls, 1); }},
        {"locks do not work beside a stopped copy's folder: it stays as it is",
         "qzzeko16",
         [](Scene& s) {
             // Killed: its lock goes with the process, its folder stays.
             InstanceFolder stopped;
             // The stopped copy takes its folder with the default lock call, before the row's
             // starts use the failing one.
             ASSERT_TRUE(stopped.Acquire(s.parent, true));
             std::ofstream(stopped.Path() + "KUIHAICHI.EMF") << "stopped";
         },
         LocksDoNotWork,
         0,
         1,
         true,
         "-",
         {"zk1", "zk1.lock"},
         [](const Scene& s) {
             // A single lock call shows the start gave up at its first try, without going on to
             // other names.
             EXPECT_EQ(g_lockCalls, 1);
             EXPECT_EQ(FileBytes((s.parent / "zk1" / "KUIHAICHI.EMF").string()), "stopped");
         }},
        {"a documents folder over sessions that write: one folder, its files kept",
         "documents",
         [](Scene& s) { std::ofstream(s.parent / "report.txt") << "x"; },
         nullptr,
         0,
         3,
         true,
         "zk1",
         {"report.txt", "zk1", "zk1.lock"},
         [](const Scene& s) {
             // Three sessions that write leave one folder, with a single figure and the mark.
             EXPECT_EQ(Entries(s.parent / "zk1"),
                       (std::set<std::string>{InstanceFolder::MarkName(), "KUIHAICHI.EMF"}));
         }},
        {"a documents folder over sessions that write nothing: nothing left",
         "documents",
         [](Scene& s) { std::ofstream(s.parent / "report.txt") << "x"; },
         nullptr,
         0,
         2,
         false,
         "zk1",
         {"report.txt"},
         nullptr},
    };
    // Rows that cannot run are collected here and reported together at the end.
    std::vector<std::string> notRun;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // Rows that run as another uid need root to switch users. Without root they are skipped,
        // while the other rows still run.
        if (r.uid != 0 && ::geteuid() != 0) {
            notRun.push_back(r.why);
            continue;
        }
        ShellRun run;
        // The configured folder is placed under root/w and the outside folder beside it. No
        // running copy or earlier folder exists yet.
        Scene scene{run.root / "w" / r.configured, run.root / "outside", nullptr, nullptr};
        fs::create_directories(scene.parent);
        if (r.arrange)
            r.arrange(scene);
        // An ASSERT inside arrange only returns from the lambda. HasFatalFailure catches that, so
        // the starts do not run on a broken scene.
        if (HasFatalFailure())
            return;
        // The lock-call count is reset for each row, since the counter is a global.
        g_lockCalls = 0;
        for (int i = 0; i < r.starts; ++i)
            EXPECT_EQ(StartAndEnd(scene.parent, r.lock, r.uid, r.writes), r.takes) << "start " << i + 1;
        // This comparison runs while a running copy is still alive; the scene is destroyed only at
        // the end of the loop body.
        EXPECT_EQ(Entries(scene.parent), r.after);
        if (r.check)
            r.check(scene);
    }
    // The skip message names only the first row that could not run.
    if (!notRun.empty())
        GTEST_SKIP() << "not root, so no second user for: " << notRun.front();
}

// Choosing the configured folder again, however it is spelled, keeps this copy's folder and the
// figures in it; another folder gives a new one.
TEST(ShellSettings, TheSameFolderSpelledOtherwiseKeepsTheCopysFolder) {
    struct Row {
        const char* why;
        const char* chosen; // "{work}" stands for the configured folder, "{root}" for the test's root
        bool kept;
    } rows[] = {
        {"a trailing separator", "{work}/", true},
        {"doubled separators and a dot", "{root}/cache//zeko16/./qzzeko16//", true},
        {"another folder", "{root}/other/qzzeko16", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        ShellRun run;
        CZekoApp& app = run.Start();
        ASSERT_TRUE(run.started);
        // The other folder is made first, so the third row chooses a folder that exists.
        fs::create_directories(run.root / "other" / "qzzeko16");
        const std::string own = app.WorkDir();
        // A figure in the copy's own folder shows whether that folder survives the change.
        std::ofstream(own + "KUIHAICHI.EMF") << "x";
        // "{work}" is replaced first, with the configured folder as read, and then "{root}".
        const std::string chosen =
            Replace(Replace(r.chosen, "{work}", app.m_strWorkDir), "{root}", run.root.string());
        app.ChangeWorkFolder(chosen);
        EXPECT_EQ(app.m_strWorkDir, chosen) << "kept as chosen";
        EXPECT_EQ(app.WorkDir() == own, r.kept);
        // When the folder is not kept, the old own folder is removed with its figure.
        EXPECT_EQ(fs::exists(own + "KUIHAICHI.EMF"), r.kept);
        // In every row the copy works in a subfolder, never in the chosen folder itself.
        EXPECT_NE(app.WorkDir(), app.m_strWorkDir) << "a folder of its own";
    }
}

// Where no folder of its own can be had, the copy works in the configured folder itself, as
// copies did before they had folders of their own, and the user is told so once.
TEST(ShellStartUp, WithoutAFolderOfItsOwnTheCopyUsesTheConfiguredOneAndSaysSoOnce) {
    ShellRun run;
    // A plain file sits where the qzzeko16 folder would be, so no folder of its own can be made
    // under it.
    const fs::path notAFolder = run.root / "w" / "qzzeko16";
    fs::create_directories(notAFolder.parent_path());
    std::ofstream(notAFolder) << "a file where the folder would be";
    std::ofstream(run.root / "file") << "x";
    run.WriteProfile("[Settings]\nWorkDir=" + (run.root / "w").string() + "\n");
    CZekoApp& app = run.Start();
    ASSERT_TRUE(run.started);
    // The copy falls back to the configured path itself, with no separator appended.
    EXPECT_EQ(app.WorkDir(), notAFolder.string());
    ASSERT_EQ(run.ui.services.Messages().size(), 1u);
    EXPECT_EQ(run.ui.services.LastMessage(), notAFolder.string() + kSharedWorkFolder);

    // Choosing another path that is a file again gives no folder of its own, and the message is
    // not repeated.
    app.ChangeWorkFolder((run.root / "file").string());
    EXPECT_EQ(app.WorkDir(), (run.root / "file").string());
    EXPECT_EQ(run.ui.services.Messages().size(), 1u) << "told once";

    fs::create_directories(run.root / "good");
    // A real folder brings back a folder of its own two levels below it, as in the two-copies
    // test.
    app.ChangeWorkFolder((run.root / "good").string());
    EXPECT_EQ(fs::path(app.WorkDir()).parent_path().parent_path(), run.root / "good");
    EXPECT_EQ(run.ui.services.Messages().size(), 1u);
}

TEST(ShellStartUp, PlacementAtCloseAndTheNextStart) {
    struct Row {
        const char* why;
        bool maximized, minimized;
        WindowRect stored;
    } rows[] = {
        {"maximised: zeros, the next start is maximised", true, false, {0, 0, 0, 0}},
        {"minimised: the placement read at start stays", false, true, {30, 40, 830, 640}},
        {"normal: the window's rectangle", false, false, {100, 50, 900, 650}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        ShellRun run;
        // The stored placement is left 30, top 40, right 830, bottom 640, which the minimised row
        // expects back.
        run.WriteProfile("[Settings]\ntop=40\nleft=30\nright=830\nbottom=640\n");
        CZekoApp& app = run.Start();
        // The window states are set after start, so they describe the window at close.
        run.site.maximized = r.maximized;
        run.site.minimized = r.minimized;
        app.GetMainFrame()->SendMessage(WM_CLOSE);
        // The rectangle reads {left, top, right, bottom}. Maximised gives zeros, minimised keeps
        // 30,40,830,640, and normal takes the window's 100,50,900,650.
        EXPECT_EQ(app.m_rcWindow, r.stored);
    }
}

TEST(ShellStartUp, TheApplicationFontFollowsTheScreenAspect) {
    const struct {
        int aspectX, aspectY, height, width;
    } rows[] = {{96, 96, 13, 0}, {120, 120, 17, 8}, {144, 144, 21, 9}, {96, 144, 21, 0}};
    for (const auto& r : rows) {
        const LOGFONT log = AppFontDescription(r.aspectX, r.aspectY);
        EXPECT_EQ(log.lfHeight, r.height) << r.aspectY;
        EXPECT_EQ(log.lfWidth, r.width) << r.aspectX;
        EXPECT_EQ(log.lfFaceName, "ＭＳ ゴシック");
        EXPECT_EQ(log.lfCharSet, 128);
    }

    // Made at start-up (with the recent-file list handed on), dropped at exit.
    ShellRun run;
    CZekoApp& app = run.Start();
    ASSERT_TRUE(run.started);
    ASSERT_NE(app.m_pAppFont, nullptr);
    // At start the font is built from the 96 by 96 aspect, giving height 13 and width 0.
    EXPECT_EQ(app.m_pAppFont->Log(), AppFontDescription(96, 96));
    EXPECT_EQ(app.m_logFont, app.m_pAppFont->Log());
    // The app's recent-list pointer must point at the very list RecentFiles returns.
    EXPECT_EQ(app.m_pRecentFiles, &app.RecentFiles());
    app.GetMainFrame()->SendMessage(WM_CLOSE);
    app.ExitInstance();
    // The exit drops the font and clears the pointer.
    EXPECT_EQ(app.m_pAppFont, nullptr);
}

TEST(ShellStartUp, AFailedStartWritesBackNothingItNeverRead) {
    ShellRun run;
    // With the program unknown, the start fails with kNoProgramPath before any setting is read.
    run.programKnown = false;
    run.WriteProfile("[Settings]\nWorkDir=/never/read\ntop=5\nleft=6\nright=7\nbottom=8\nDataDir=/d\n");
    CZekoApp& app = run.Start();
    EXPECT_FALSE(run.started);
    EXPECT_EQ(run.ui.services.LastMessage(), kNoProgramPath);
    // An exit after a failed start must leave the profile as written, with no defaults over unread
    // keys and no ExecDir added.
    app.ExitInstance();
    Profile p(run.Env().profilePath);
    EXPECT_EQ(p.GetString("Settings", "WorkDir"), "/never/read");
    EXPECT_EQ(p.GetString("Settings", "DataDir"), "/d");
    EXPECT_EQ(p.GetInt("Settings", "top"), 5);
    EXPECT_EQ(p.GetInt("Settings", "bottom"), 8);
    EXPECT_FALSE(p.HasKey("Settings", "ExecDir"));
    // A second start-up of the same object is refused.
    EXPECT_FALSE(app.InitInstance({}));
}

TEST(ShellCommandLine, SwitchesAndTheDesignToOpen) {
    struct Row {
        std::vector<std::string> args;
        CCommandLineInfo::Shell shell;
        const char* file;
        bool embedded, automated;
    } rows[] = {
        {{}, CCommandLineInfo::FileNew, "", false, false},
        {{"/home/u/a.KUI6"}, CCommandLineInfo::FileOpen, "/home/u/a.KUI6", false, false},
        {{"b.KUI6", "c.KUI6"}, CCommandLineInfo::FileOpen, "b.KUI6", false, false},
        {{"/Automation"}, CCommandLineInfo::Other, "", false, true},
        {{"-embedding"}, CCommandLineInfo::Other, "", true, false},
        {{"/AUTOMATION", "x.KUI6"}, CCommandLineInfo::Other, "x.KUI6", false, true},
    };
    // From the rows: no arguments gives FileNew, and paths give FileOpen with only the first
    // taken. Switches match with '/' or '-' in any case, and a switch makes the command Other even
    // when a file follows.
    for (const Row& r : rows) {
        CCommandLineInfo info;
        info.Parse(r.args);
        SCOPED_TRACE(r.args.empty() ? std::string("(none)") : r.args[0]);
        EXPECT_EQ(info.m_nShellCommand, r.shell);
        EXPECT_EQ(info.m_strFileName, r.file);
        EXPECT_EQ(info.m_bRunEmbedded, r.embedded);
        EXPECT_EQ(info.m_bRunAutomated, r.automated);
    }
}

TEST(ShellCommandLine, ADesignNamedOpensInTheMainWindowAndAMissingOneEndsTheStart) {
    {
        ShellRun run;
        // MakeDesign writes a design file with the given title and returns its path.
        const std::string path = run.MakeDesign("design.KUI6", "橋脚Ａ");
        CZekoApp& app = run.Start({path});
        ASSERT_TRUE(run.started);
        ASSERT_NE(app.GetDocument(), nullptr);
        EXPECT_EQ(ToUtf8(FieldText(app.GetDocument()->m_rec->m_szTitle)), "橋脚Ａ");
        EXPECT_EQ(run.site.framesOpen, 1);
        EXPECT_EQ(run.site.shown, SW_SHOWNORMAL);
        // The opened design's frame is the main window's active frame.
        EXPECT_EQ(app.GetMainFrame()->GetActiveFrame(), app.GetChildFrame());
        // The design opened from the command line goes to the top of the recent list.
        EXPECT_EQ(app.RecentFiles()[0], path);
    }
    {
        ShellRun run;
        // A missing design named on the command line ends the start instead of opening an empty
        // window.
        run.Start({(run.root / "missing.KUI6").string()});
        EXPECT_FALSE(run.started);
        EXPECT_FALSE(run.ui.services.Messages().empty()) << "the document says why";
    }
    {
        ShellRun run;
        CZekoApp& app = run.Start({"/Automation"});
        ASSERT_TRUE(run.started);
        // An automated start hides the main window and opens no design.
        EXPECT_EQ(run.site.shown, SW_HIDE);
        EXPECT_FALSE(app.GetMainFrame()->IsShown());
        EXPECT_EQ(app.GetDocument(), nullptr);
    }
}

// Each road that replaces the open design, answered save / discard / cancel.
TEST(ShellOneDesign, EveryRoadAsksTheSaveQuestionFirst) {
    enum Road { New, Open, OpenSample, Recent, Dropped };
    // The names are indexed by the Road values, in their declared order.
    const char* names[] = {"New", "Open", "Open Sample", "recent file", "dropped file"};
    for (Road road : {New, Open, OpenSample, Recent, Dropped}) {
        for (int answer : {IDYES, IDNO, IDCANCEL}) {
            SCOPED_TRACE(std::string(names[road]) + " answered " + std::to_string(answer));
            ShellRun run;
            const std::string first = run.MakeDesign("first.KUI6", "元");
            const std::string second = run.MakeDesign("second.KUI6", "次");
            // The app starts with first open. On the recent road second is then added at the top,
            // so MRU_FILE1 names it.
            CZekoApp& app = run.Start({first});
            if (road == Recent)
                app.RecentFiles().Add(second);
            CZekoDoc* before = app.GetDocument();
            ASSERT_NE(before, nullptr);
            // The title is changed and the design marked modified, so saving shows up as a changed
            // title in first.
            CopyToField(before->m_rec->m_szTitle, ToCp932("変更"));
            before->SetModifiedFlag(true);
            // Earlier messages are cleared, so only what the road itself asks is counted.
            run.ui.services.ClearRecords();

            // The queued answer goes to the save question.
            run.ui.services.AnswerNext(answer);
            switch (road) {
            case New:
                app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
                break;
            case Open:
                // ChooseFile sets the path the file dialog returns.
                run.ui.services.ChooseFile(second);
                app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
                break;
            case OpenSample:
                run.ui.services.ChooseFile(second);
                app.GetMainFrame()->SendMessage(WM_COMMAND, ID_OPEN_SAMPLE);
                break;
            case Recent:
                app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1);
                break;
            case Dropped:
                app.OnDropFiles({second});
                break;
            }

            ASSERT_FALSE(run.ui.services.Messages().empty());
            EXPECT_NE(run.ui.services.Messages()[0].text.find("変更を保存しますか"), std::string::npos);
            if (road == Open || road == OpenSample) {
                // The file is chosen before the question, so a cancelled file dialog never asks
                // it.
                EXPECT_EQ(run.ui.services.FileRequests().size(), 1u)
                    << "the file is chosen before the question";
            }
            if (answer == IDCANCEL) {
                EXPECT_EQ(app.GetDocument(), before) << "cancel keeps the open design";
                EXPECT_TRUE(before->IsModified());
                EXPECT_EQ(ShellRun::TitleIn(first), "元");
                if (road == Recent) {
                    // A cancelled open keeps second at the top of the recent list.
                    EXPECT_EQ(app.RecentFiles()[0], second) << "a cancelled open keeps the entry";
                }
                continue;
            }
            ASSERT_NE(app.GetDocument(), nullptr);
            EXPECT_FALSE(app.GetDocument()->IsModified());
            // Yes writes the changed title into first; No leaves its old title.
            EXPECT_EQ(ShellRun::TitleIn(first), answer == IDYES ? "変更" : "元");
            // New gives an unnamed design, so the path is checked only on the other roads.
            if (road != New) {
                EXPECT_EQ(app.GetDocument()->GetPathName(), second);
            }
            EXPECT_EQ(run.site.framesOpen, 1) << "one design at a time";
        }
    }
}

TEST(ShellOneDesign, ACancelledFileDialogAsksNothingAndAFailedRecentEntryIsDropped) {
    ShellRun run;
    const std::string first = run.MakeDesign("first.KUI6", "元");
    CZekoApp& app = run.Start({first});
    app.GetDocument()->SetModifiedFlag(true);
    run.ui.services.ClearRecords();
    // nullopt makes the file dialog return as cancelled.
    run.ui.services.ChooseFile(std::nullopt);
    app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    EXPECT_TRUE(run.ui.services.Messages().empty());
    ASSERT_EQ(run.ui.services.FileRequests().size(), 1u);
    const auto& filters = run.ui.services.FileRequests()[0].filters;
    EXPECT_TRUE(std::any_of(filters.begin(), filters.end(), [](const FileFilter& f) {
        return f.name == kDesignFilterName;
    })) << "the template's filter is offered";
    EXPECT_TRUE(app.GetDocument()->IsModified());

    // With the design unmodified, the recent road asks no save question.
    app.GetDocument()->SetModifiedFlag(false);
    // gone.KUI6 is never made, so opening it fails.
    app.RecentFiles().Add((run.root / "gone.KUI6").string());
    app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1);
    ASSERT_NE(app.GetDocument(), nullptr) << "the open design stays";
    EXPECT_EQ(app.GetDocument()->GetPathName(), first);
    // The failed entry leaves the list, and first is back at the top.
    EXPECT_EQ(app.RecentFiles()[0], first) << "the entry that cannot be opened leaves the list";
}

// A file that does not read, by each road that opens one: the save question first (answered
// 'discard'), then the refusal, and the open design stays as it was, changes included.
TEST(ShellOneDesign, AFileThatDoesNotReadLeavesTheOpenDesignOpen) {
    enum Road { Open, Recent, Dropped };
    for (Road road : {Open, Recent, Dropped}) {
        SCOPED_TRACE(road);
        ShellRun run;
        const std::string first = run.MakeDesign("first.KUI6", "元");
        const std::string bad = (run.root / "picture.KUI6").string();
        // The file exists and has content, but not a design's, so reading it fails after the save
        // question.
        std::ofstream(bad, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8) << std::string(60, '\0');
        CZekoApp& app = run.Start({first});
        app.RecentFiles().Add(bad);
        CZekoDoc* before = app.GetDocument();
        CopyToField(before->m_rec->m_szTitle, ToCp932("変更"));
        before->SetModifiedFlag(true);
        run.ui.services.ClearRecords();
        run.ui.services.AnswerNext(IDNO);
        if (road == Open) {
            run.ui.services.ChooseFile(bad);
            app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
        } else if (road == Recent) {
            app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1);
        } else {
            app.OnDropFiles({bad});
        }
        // Exactly two messages: the save question, then the refusal. No second refusal and no
        // error dialog follows.
        ASSERT_EQ(run.ui.services.Messages().size(), 2u);
        EXPECT_NE(run.ui.services.Messages()[0].text.find("変更を保存しますか"), std::string::npos);
        EXPECT_EQ(run.ui.services.Messages()[1].text, kNotOurDesignFile);
        EXPECT_EQ(app.GetDocument(), before);
        EXPECT_EQ(ToUtf8(FieldText(before->m_rec->m_szTitle)), "変更");
        EXPECT_TRUE(before->IsModified());
        EXPECT_EQ(run.site.framesOpen, 1);
        // The design's frame is still there after the failed open.
        EXPECT_NE(app.GetChildFrame(), nullptr);
    }
}

TEST(ShellMenus, WithoutAndWithADesign) {
    ShellRun run;
    CZekoApp& app = run.Start();
    CMainFrame& main = *app.GetMainFrame();
    // Without a design the menu has four top entries.
    std::vector<MenuItem> menu = main.GetMenuForDisplay();
    ASSERT_EQ(menu.size(), 4u) << "ﾌｧｲﾙ, 表示, 設定, ﾍﾙﾌﾟ";
    // Open Sample and the input items appear only with a design.
    EXPECT_EQ(FindMenuItem(menu, ID_OPEN_SAMPLE), nullptr);
    EXPECT_EQ(FindMenuItem(menu, ID_INPUT_ANTEI), nullptr);
    for (UINT id : std::initializer_list<UINT>{ID_FILE_NEW, ID_FILE_OPEN, ID_APP_EXIT, ID_VIEW_TOOLBAR,
                                               ID_VIEW_STATUS_BAR, ID_VIEW_CALCBAR, ID_SETTINGS,
                                               ID_HELP_FINDER, ID_APP_ABOUT}) {
        SCOPED_TRACE(id);
        ASSERT_NE(FindMenuItem(menu, id), nullptr);
        EXPECT_TRUE(FindMenuItem(menu, id)->enabled);
    }
    // The calculation bar starts shown, so its item starts checked.
    EXPECT_TRUE(FindMenuItem(menu, ID_VIEW_CALCBAR)->checked);
    EXPECT_EQ(FindMenuItem(menu, ID_FILE_MRU_FILE1)->text, kRecentFileEmpty);
    // An empty recent list shows one disabled placeholder entry.
    EXPECT_FALSE(FindMenuItem(menu, ID_FILE_MRU_FILE1)->enabled);

    // With a design open the menu grows to seven top entries.
    app.OnFileNew();
    menu = main.GetMenuForDisplay();
    ASSERT_EQ(menu.size(), 7u) << "ﾌｧｲﾙ, 入力, 計算, 表示, ｳｨﾝﾄﾞｳ, 設定, ﾍﾙﾌﾟ";
    struct Row {
        UINT id;
        bool enabled;
    } rows[] = {
        {ID_INPUT_ANTEI, true},
        {ID_INPUT_SIJI, false},
        {ID_INPUT_DANMEN, false},
        {ID_INPUT_KUIHED, false},
        {ID_INPUT_EKI, false},
        {154, false},
        {163, false},
        {ID_CALC_ANTEI, false},
        {ID_CALC_SIJI, false},
        {ID_CALC_EKI, false},
        {ID_MANUAL, false},
        {ID_FILE_SAVE, true},
        {ID_FILE_CLOSE, true},
        {ID_OPEN_SAMPLE, true},
        {ID_ZOOM_IN, true},
        {ID_WEB_HOME, true},
        {ID_SEND_MAIL, true},
        {ID_WINDOW_CASCADE, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        ASSERT_NE(FindMenuItem(menu, r.id), nullptr);
        EXPECT_EQ(FindMenuItem(menu, r.id)->enabled, r.enabled);
    }
    // The stability calculation follows the seven completeness bits.
    app.GetDocument()->m_rec->m_nAnteiStatus = 0x7F;
    menu = main.GetMenuForDisplay();
    EXPECT_TRUE(FindMenuItem(menu, ID_CALC_ANTEI)->enabled);

    // The calculation bar's menu item hides and shows the bar.
    main.SendMessage(WM_COMMAND, ID_VIEW_CALCBAR);
    EXPECT_FALSE(main.m_wndCalcBar.IsShown());
    // The menu is fetched again inside the call, so the check sees the state after the toggle.
    EXPECT_FALSE(FindMenuItem(menu = main.GetMenuForDisplay(), ID_VIEW_CALCBAR)->checked);

    // Close brings the first menu back.
    main.SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    EXPECT_EQ(app.GetDocument(), nullptr);
    // Closing the design goes back to the four-entry menu.
    EXPECT_EQ(main.GetMenuForDisplay().size(), 4u);
}

TEST(ShellClose, TheCloseBoxAsksWithCanselAlertAndExitDoesNot) {
    struct Row {
        const char* why;
        int canselAlert;
        bool closeBox; // else the Exit command
        int answer;
        bool closed;
        std::size_t questions;
    } rows[] = {
        {"CanselAlert 1, No: the program keeps running", 1, true, IDNO, false, 1},
        {"CanselAlert 1, Yes: closed", 1, true, IDYES, true, 1},
        {"CanselAlert 0: no question", 0, true, IDYES, true, 0},
        {"Exit never asks", 1, false, IDNO, true, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        ShellRun run;
        run.WriteProfile("[Settings]\nCanselAlert=" + std::to_string(r.canselAlert) + "\n");
        CZekoApp& app = run.Start();
        run.ui.services.AnswerNext(r.answer);
        if (r.closeBox)
            user::CloseBox(*app.GetMainFrame());
        else
            app.GetMainFrame()->SendMessage(WM_COMMAND, ID_APP_EXIT);
        // A window that is no longer created has been closed.
        EXPECT_EQ(!app.GetMainFrame()->IsCreated(), r.closed);
        EXPECT_EQ(run.ui.services.Messages().size(), r.questions);
        if (r.questions) {
            EXPECT_EQ(run.ui.services.Messages()[0].text, kCloseMainQuestion);
        }
    }
}

TEST(ShellClose, ClosingTheMainWindowAsksToSaveAndCancelKeepsItOpen) {
    ShellRun run;
    // With CanselAlert 0 the only question asked is the save question.
    run.WriteProfile("[Settings]\nCanselAlert=0\n");
    CZekoApp& app = run.Start();
    app.OnFileNew();
    app.GetDocument()->SetModifiedFlag(true);
    run.ui.services.AnswerNext(IDCANCEL);
    // Cancelling the save question on Exit keeps both the main window and the design.
    app.GetMainFrame()->SendMessage(WM_COMMAND, ID_APP_EXIT);
    EXPECT_TRUE(app.GetMainFrame()->IsCreated());
    EXPECT_NE(app.GetDocument(), nullptr);
}

TEST(ShellClose, ClosingTheDesignWindowAsksTheDocumentsQuestions) {
    struct Row {
        const char* why;
        bool closeBox; // else the Close command
        bool resultOpen;
        std::vector<int> answers;
        std::size_t questions;
        bool closed;
    } rows[] = {
        {"Close, cancel at the save question: kept", false, false, {IDCANCEL}, 1, false},
        {"Close, discard: closed", false, false, {IDNO}, 1, true},
        {"close box with a result window open, No: kept before the save question",
         true,
         true,
         {IDNO},
         1,
         false},
        {"close box with a result window open, Yes, then discard: closed",
         true,
         true,
         {IDYES, IDNO},
         2,
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        ShellRun run;
        CZekoApp& app = run.Start();
        app.OnFileNew();
        app.GetDocument()->SetModifiedFlag(true);
        ResultWindowLog log;
        // A result window is attached to the view, so the close box asks about it before the save
        // question.
        if (r.resultOpen)
            run.View()->m_pAnteiWnd = new StandInAnteiWindow(nullptr, nullptr, &log);
        // The answers are queued in order, one for each question expected.
        for (int a : r.answers)
            run.ui.services.AnswerNext(a);
        if (r.closeBox)
            user::CloseBox(*app.GetChildFrame());
        else
            app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
        EXPECT_EQ(run.ui.services.Messages().size(), r.questions);
        EXPECT_EQ(app.GetDocument() == nullptr, r.closed);
        // The design's frame is open only when the design stayed open.
        EXPECT_EQ(run.site.framesOpen, r.closed ? 0 : 1);
        if (!r.closed) {
            // A kept design still points at the window the test made, so the test frees it and
            // clears the pointer before the run ends.
            delete run.View()->m_pAnteiWnd;
            run.View()->m_pAnteiWnd = nullptr;
        }
    }
}

TEST(ShellSettings, TheChosenWorkFolderIsKeptAsChosenAndGetsQzzeko16AtTheNextStart) {
    ShellRun run;
    const fs::path chosen = run.root / "mine";
    fs::create_directories(chosen);
    std::ofstream(chosen / "keep.txt") << "x";
    {
        CZekoApp& app = run.Start();
        // ChooseFolder sets the folder the settings command's folder dialog returns.
        run.ui.services.ChooseFolder(chosen.string());
        app.GetMainFrame()->SendMessage(WM_COMMAND, ID_SETTINGS);
        // In this session the chosen folder is kept exactly as chosen, with no qzzeko16 appended.
        EXPECT_EQ(app.m_strWorkDir, chosen.string());
        app.GetMainFrame()->SendMessage(WM_CLOSE);
        app.ExitInstance();
        // The exit does not empty a folder that is not named as a work folder.
        EXPECT_TRUE(fs::exists(chosen / "keep.txt"));
    }
    CZekoApp& again = run.Start();
    // The next start on the same root appends qzzeko16 to the stored folder and creates it.
    EXPECT_EQ(again.m_strWorkDir, (chosen / "qzzeko16").string());
    EXPECT_TRUE(fs::is_directory(chosen / "qzzeko16"));
}

} // namespace
} // namespace zeko::test
