// Linked mode: the notice as a parent's datagram socket receives it, the messages when there is
// no slot or the path does not fit, the exit notice from the application's shut-down, and the
// result file ANTEI.RES of a calculated sample and of a design without cases.
#include "shell/automation/parent_link.hpp"

#include "calc/stability/antei.hpp"
#include "engine/catalogue.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "shell/samples/sample_designs.hpp"
#include "shell/tests/shell_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zeko {
namespace {

namespace fs = std::filesystem;

// A parent program's slot: a datagram socket at $XDG_RUNTIME_DIR/zeko16/<name>.
class ParentSlot {
  public:
    // The runtime folder is created first because bind needs the socket's parent folder to exist.
    // A bind failure throws, so a test never runs against a slot it does not hold.
    explicit ParentSlot(const std::string& name) {
        const fs::path path = SlotPath(name);
        fs::create_directories(path.parent_path());
        m_fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        // strncpy stops one byte short of sun_path, and the zero-initialised sockaddr_un keeps
        // that last byte NUL, so an over-long path is cut instead of running past the array.
        std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            throw std::runtime_error("cannot bind " + path.string());
        m_path = path;
    }
    // Closing the socket and removing its file lets the next test bind the same name again.
    ~ParentSlot() {
        ::close(m_fd);
        fs::remove(m_path);
    }
    // The next datagram, or an empty one when none is waiting.
    std::vector<std::uint8_t> Receive() {
        std::vector<std::uint8_t> buffer(1024);
        // With MSG_DONTWAIT, recv returns -1 at once when the queue is empty. That case and a
        // zero-length datagram both come back as an empty vector, so callers test emptiness
        // instead of waiting.
        const ssize_t n = ::recv(m_fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        buffer.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return buffer;
    }

  private:
    int m_fd = -1;
    fs::path m_path;
};

// Builds a little-endian signed integer by shifting in the highest byte first: bytes 01 02 00 00
// give 0x0201, that is 513.
std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | b[at + i];
    return static_cast<std::int32_t>(u);
}

class ParentLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder carries the process id, so test processes running at the same time do not
        // share slots.
        root = fs::temp_directory_path() / ("zeko_link_" + std::to_string(::getpid()));
        fs::create_directories(root / "run");
        // The runtime variable is saved, or its absence recorded, so TearDown leaves the
        // environment as it found it. Pointing the variable at root/run puts every slot these
        // tests use under the temporary folder.
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        saved = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    }
    void TearDown() override {
        if (saved)
            ::setenv("XDG_RUNTIME_DIR", saved->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        fs::remove_all(root);
    }
    fs::path root;
    std::optional<std::string> saved;
    HeadlessSession ui;
};

TEST_F(ParentLinkTest, CalculationAndExitNoticesReachTheParentsSlot) {
    ParentSlot slot("TaviSltI1");
    ParentLink link{2, "/d/parent.KUI6", true, false, (root / "work").string()};
    // Kind 2 reaches the slot bound above. A calculation notice carries 79, 0 and 1 in its first
    // three little-endian integers. From byte 12 it carries a NUL-terminated path, here the result
    // file in the work folder.
    EXPECT_EQ(NotifyParentCalcDone(link), kSlotSent);
    std::vector<std::uint8_t> notice = slot.Receive();
    ASSERT_EQ(notice.size(), kNoticeSize);
    EXPECT_EQ(Int32At(notice, 0), 79);
    EXPECT_EQ(Int32At(notice, 4), 0);
    EXPECT_EQ(Int32At(notice, 8), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(notice.data() + 12)),
              (root / "work" / "ANTEI.RES").string());

    // Linked for input, the notice names the parent's design file.
    link.linkedInput = true;
    EXPECT_EQ(NotifyParentCalcDone(link), kSlotSent);
    notice = slot.Receive();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(notice.data() + 12)), "/d/parent.KUI6");

    // The exit notice turns the second and third integers into 1 and 0, and its path is empty.
    EXPECT_EQ(NotifyParentExit(link), kSlotSent);
    notice = slot.Receive();
    ASSERT_EQ(notice.size(), kNoticeSize);
    EXPECT_EQ(Int32At(notice, 4), 1);
    EXPECT_EQ(Int32At(notice, 8), 0);
    EXPECT_EQ(notice[12], 0);
    // A successful send shows no message.
    EXPECT_TRUE(ui.services.Messages().empty());
}

TEST_F(ParentLinkTest, FailuresShowTheirMessageAndSendNothing) {
    struct Row {
        const char* why;
        int parentKind;
        std::string parentFile;
        int expected;
        const char* message;
    } rows[] = {
        {"kind 3 has no slot name", 3, "/d/p.KUI6", kSlotNoSlot, kSlotCreateFailed},
        {"no parent listens at kind 1's slot", 1, "/d/p.KUI6", kSlotNoSlot, kSlotCreateFailed},
        {"a path that does not fit is never cut", 2, "/" + std::string(400, 'a'), kSlotSendFailed,
         kSlotWriteFailed},
    };
    // Only this slot is bound. Kind 1's slot, which the shut-down test binds, stays absent here,
    // and the emptiness check after each row shows that nothing arrived at this one.
    ParentSlot slot("TaviSltI1");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Messages are cleared per row, so each row must produce exactly one message of its own.
        ui.services.ClearRecords();
        ParentLink link{row.parentKind, row.parentFile, false, true, "/w"};
        EXPECT_EQ(NotifyParentCalcDone(link), row.expected);
        ASSERT_EQ(ui.services.Messages().size(), 1u);
        EXPECT_EQ(ui.services.LastMessage(), row.message);
        EXPECT_TRUE(slot.Receive().empty());
    }
    // Without a runtime folder there is no slot at all.
    ::unsetenv("XDG_RUNTIME_DIR");
    // With the variable unset there is no folder to place a slot in, so SendSlot reports
    // kSlotNoSlot before sending anything.
    EXPECT_EQ(SendSlot("TaviSltI1", std::array<std::uint8_t, kNoticeSize>{}.data()), kSlotNoSlot);
}

TEST_F(ParentLinkTest, AParentThatNeverReadsCannotHoldTheProgram) {
    // The slot's queue fills after a few notices; the next one waits a moment and is given up
    // with its message, instead of blocking for good.
    ParentSlot slot("TaviSltI1");
    ParentLink link{2, "/d/parent.KUI6", false, true, "/w"};
    int sent = 0, result = kSlotSent;
    // The bound of 1000 stops the loop if the queue never fills. The check below then fails
    // instead of the test hanging.
    while (result == kSlotSent && sent < 1000) {
        result = NotifyParentCalcDone(link);
        sent += result == kSlotSent ? 1 : 0;
    }
    EXPECT_EQ(result, kSlotSendFailed);
    EXPECT_LT(sent, 1000);
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_EQ(ui.services.LastMessage(), kSlotWriteFailed);
    // Once the parent reads, notices go again.
    while (!slot.Receive().empty()) {
    }
    // Draining the queue with Receive makes room again, so the same link succeeds: a full queue
    // leaves no lasting state behind.
    EXPECT_EQ(NotifyParentCalcDone(link), kSlotSent);
}

TEST_F(ParentLinkTest, ShutDownSendsTheExitNoticeOnlyWhenLinked) {
    ParentSlot slot("TaviSltH1");
    // Each pass starts a fresh application, so only the linked-calculation flag differs between
    // the two shut-downs. Kind 1 sends to the slot bound above.
    for (int linked : {0, 1}) {
        test::ShellRun run;
        CZekoApp& app = run.Start();
        app.m_nParentKind = 1;
        app.m_bLinkedCalc = static_cast<std::uint8_t>(linked);
        app.ExitInstance();
        const std::vector<std::uint8_t> notice = slot.Receive();
        if (linked == 0) {
            EXPECT_TRUE(notice.empty());
        } else {
            ASSERT_EQ(notice.size(), kNoticeSize);
            EXPECT_EQ(Int32At(notice, 4), 1);
        }
    }
}

// The lines of a result file, which ends every line in CR LF.
std::vector<std::string> LinesOf(const fs::path& path) {
    // getline drops the LF but keeps the CR. Each line must end in CR, which is then removed; an
    // empty line fails the expectation.
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << "line without CR LF: " << line;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST_F(ParentLinkTest, ResultFileOfADesignWithoutCasesIsItsFirstLine) {
    std::unique_ptr<CDesignRecord> rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    // With no cases the file holds only its header line, and no engine result is needed, hence the
    // nullptr.
    rec->m_nCases = 0;
    ASSERT_EQ(WriteAnteiRes(nullptr, *rec, root / "ANTEI.RES"), 1);
    EXPECT_EQ(LinesOf(root / "ANTEI.RES"), std::vector<std::string>{"111"});
}

TEST_F(ParentLinkTest, AResultFileThatCannotBeWrittenIsNamedWithItsCause) {
    std::unique_ptr<CDesignRecord> rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    // The folder does not exist, so opening the file fails with ENOENT.
    const fs::path path = root / "no such folder" / "ANTEI.RES";
    EXPECT_EQ(WriteAnteiRes(nullptr, *rec, path), 0);
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    // rfind starting at position 0 and returning 0 is a starts-with test. The message must open
    // with the path, a line break, the fixed text and another line break, and the system's error
    // text must appear after that.
    EXPECT_EQ(ui.services.LastMessage().rfind(path.string() + "\nを書き込めませんでした。\n", 0), 0u)
        << ui.services.LastMessage();
    EXPECT_NE(ui.services.LastMessage().find("No such file or directory"), std::string::npos);
}

TEST_F(ParentLinkTest, ResultFileOfACalculatedSampleCarriesTheEnginesCaseResults) {
    // The catalogue folder must be set before the sample is filled and calculated.
    SetCatalogueFolder(fs::path(ZEKO_TEST_DATA) / "engine" / "data");
    std::unique_ptr<CDesignRecord> rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    FillSampleDesign(SampleSpecs()[1], rec.get());    // the abutment on raked steel pipes
    rec->m_aCases[0].m_nBuoyancy = 1;                 // considered
    rec->m_aCases[2].m_nBuoyancy = 0;                 // ignored
    auto antei = std::make_unique<CAntei>(rec.get()); // too large for the stack
    // Run returns 0 on success. The engine's m_aInputCaseAt maps input row i to the index of that
    // case in the record.
    ASSERT_EQ(antei->Run(1, nullptr, rec.get(), 0), 0);
    // A code the engine refuses but a file may hold: written as 0.
    rec->m_aCases[antei->m_KuiCalc.m_aInputCaseAt[1]].m_nBuoyancy = 2;
    ASSERT_EQ(WriteAnteiRes(&antei->m_KuiCalc, *rec, root / "ANTEI.RES"), 1);

    const std::vector<std::string> lines = LinesOf(root / "ANTEI.RES");
    // Unary plus promotes m_nCases for the comparison. The file has one header line plus one line
    // per case.
    ASSERT_EQ(static_cast<int>(lines.size()), +rec->m_nCases + 1);
    EXPECT_EQ(lines[0], "111");
    const CKuiCalc& e = antei->m_KuiCalc;
    for (int i = 0; i < rec->m_nCases; ++i) {
        SCOPED_TRACE(i);
        const LoadCase& c = rec->m_aCases[e.m_aInputCaseAt[i]];
        // ComputedCaseOfInput gives the engine's result index for input row i; a negative value
        // would mean the case has no results.
        const int s = e.ComputedCaseOfInput(i);
        ASSERT_GE(s, 0);
        // An m_nAllowCase of 1 selects the normal allowances and any other value the earthquake
        // ones. The allowed pull is written negated, next to the minimum.
        const bool normal = c.m_nAllowCase == 1;
        const std::string expected = Format(
            "%d %d %d %d %f %f %f %f %f %f %f %f", i + 1, c.m_nDirection, c.m_nKind,
            c.m_nBuoyancy == 1   ? 1
            : c.m_nBuoyancy == 2 ? 0
                                 : 2,
            e.m_dGroundDisp[s], normal ? rec->m_dAllowDispNormal : rec->m_dAllowDispQuake, e.m_dMaxPN[s],
            normal ? rec->m_dAllowPushNormal : rec->m_dAllowPushQuake, e.m_dMinPN[s],
            -(normal ? rec->m_dAllowPullNormal : rec->m_dAllowPullQuake), e.m_dMaxHeadM[s], e.m_dMaxBodyM[s]);
        EXPECT_EQ(lines[i + 1], expected);
    }
    // The fixed offsets assume single-digit leading fields. Row 1 reads 1 1 1 1, row 2's fourth
    // field is the rewritten code, written as 0, and row 3's is 2.
    EXPECT_EQ(lines[1].substr(0, 8), "1 1 1 1 ");
    EXPECT_EQ(lines[2].substr(6, 2), "0 ");
    EXPECT_EQ(lines[3].substr(6, 2), "2 ");
}

} // namespace
} // namespace zeko
