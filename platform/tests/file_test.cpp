// The file layer: short reads are counts and not errors, system failures carry cause and path,
// the fault-injecting double fails and cuts where it is told, and an atomic save that fails at
// any point leaves the previous file byte for byte as it was.
#include "platform/file.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zeko;
namespace fs = std::filesystem;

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
    std::size_t EntriesInDir() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
};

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

TEST_F(FileTest, AtomicSaveReplacesTheTargetAndKeepsItsMode) {
    const fs::path target = PathOf("design.KUI6");
    Put(target, "previous");
    ::chmod(target.c_str(), 0640);
    SaveFileAtomically(target, [](IFile& f) { f.Write("new bytes", 9); });
    EXPECT_EQ(Get(target), "new bytes");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(EntriesInDir(), 1u) << "no temporary file is left behind";
}

// A save never replaces what is read-only or no regular file; the refusal comes before anything
// is written and says why, in the words the messages show.
TEST_F(FileTest, SaveRefusesReadOnlyFilesPipesAndFoldersWithTheirReason) {
    Put(PathOf("kept.KUI6"), "previous");
    ::chmod(PathOf("kept.KUI6").c_str(), 0444);
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0644), 0);
    fs::create_directory(PathOf("folder"));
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
    EXPECT_EQ(EntriesInDir(), 3u) << "no temporary file is left behind";
    // The causes a disk, a permission or a missing file give.
    EXPECT_EQ(FileErrorText(ENOSPC), "ディスクの空きがありません");
    EXPECT_EQ(FileErrorText(EACCES), "アクセス権がありません");
    EXPECT_EQ(FileErrorText(ENOENT, PathOf("kept.KUI7")), "ファイルがありません");
}

TEST_F(FileTest, FailedSaveLeavesThePreviousFileUntouched) {
    const fs::path target = PathOf("design.KUI6");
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
    // The design file's save and the work folder's scratch save (no fsync) keep the same promise.
    for (auto* save : {&SaveFileAtomically, &SaveScratchFile}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.why);
            Put(target, previous);
            FileWrapper wrap = [&](IFile& inner) {
                return std::make_unique<FaultyFile>(inner, c.fault, c.at);
            };
            EXPECT_THROW(save(
                             target, [&](IFile& f) { f.Write(next.data(), next.size()); }, wrap),
                         FileException);
            EXPECT_EQ(Get(target), previous);
            EXPECT_EQ(EntriesInDir(), 1u);
        }
    }
    // A writer that gives up with its own error is no different.
    EXPECT_THROW(SaveFileAtomically(target, [](IFile&) { throw std::runtime_error("refused"); }),
                 std::runtime_error);
    EXPECT_EQ(Get(target), previous);
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(FileTest, AtomicSaveThroughALinkUpdatesTheFileItPointsTo) {
    const fs::path real = PathOf("real.KUI6");
    const fs::path link = PathOf("link.KUI6");
    Put(real, "previous");
    fs::create_symlink(real, link);
    SaveFileAtomically(link, [](IFile& f) { f.Write("new bytes", 9); });
    EXPECT_TRUE(fs::is_symlink(link)) << "the link must stay a link";
    EXPECT_EQ(Get(real), "new bytes");
    EXPECT_EQ(EntriesInDir(), 2u);
}

TEST_F(FileTest, AtomicSaveTakesANameAtTheLengthLimit) {
    const std::string longName = std::string(250, 'a') + ".KUI6";
    const fs::path target = PathOf(longName.c_str());
    SaveFileAtomically(target, [](IFile& f) { f.Write("x", 1); });
    EXPECT_EQ(Get(target), "x");
}

std::vector<std::string> Temporaries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(".zeko16-save.", 0) == 0)
            names.push_back(e.path().filename().string());
    return names;
}

TEST_F(FileTest, ASaveRemovesTheTemporariesOfKilledSavesButNotOfRunningOnes) {
    const fs::path target = PathOf("design.KUI6");
    Put(PathOf(".zeko16-save.Abc123"), "left by a killed save");
    Put(PathOf(".zeko16-save.Run456"), "a save that is running");
    Put(PathOf(".zeko16-save.notours"), "another pattern");
    const int running = ::open(PathOf(".zeko16-save.Run456").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);
    SaveFileAtomically(target, [](IFile& f) { f.Write("x", 1); });
    ::close(running);
    EXPECT_EQ(Temporaries(m_dir), (std::vector<std::string>{".zeko16-save.Run456", ".zeko16-save.notours"}))
        << "only the unlocked temporary of our pattern goes";
    EXPECT_EQ(Get(target), "x");
}

TEST_F(FileTest, KilledSavesLeaveAWholeDesignAndNoTemporaryFile) {
    // A child saves 1 MiB designs in a loop, each of one repeated byte, and is killed at some
    // moment of a save; the design is then one whole version, and nothing else is left behind
    // once the next save has run.
    const fs::path target = PathOf("design.KUI6");
    constexpr std::size_t kSize = 1 << 20;
    std::mt19937 random(12345);
    for (int kill = 0; kill < 20; ++kill) {
        SCOPED_TRACE(kill);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string bytes(kSize, 'a');
            for (int i = 0;; ++i) {
                std::fill(bytes.begin(), bytes.end(), static_cast<char>('a' + i % 26));
                try {
                    SaveFileAtomically(target, [&](IFile& f) { f.Write(bytes.data(), bytes.size()); });
                } catch (...) {
                    ::_exit(1);
                }
            }
        }
        ::usleep(1000 + random() % 40000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";
        if (!fs::exists(target))
            continue; // killed before its first save was complete
        const std::string design = Get(target);
        ASSERT_EQ(design.size(), kSize);
        EXPECT_EQ(design.find_first_not_of(design[0]), std::string::npos) << "a design of two saves";
    }
    SaveFileAtomically(target, [](IFile& f) { f.Write("last", 4); });
    EXPECT_EQ(Get(target), "last");
    EXPECT_EQ(Temporaries(m_dir), std::vector<std::string>{});
    EXPECT_EQ(EntriesInDir(), 1u);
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
