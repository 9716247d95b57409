// The JSON-lines transport: answers to good and bad request lines, the line splitter, and
// `zeko16 /Automation` as a parent program runs it, as a child process through pipes.
#include "shell/automation/automation_session.hpp"

#include "engine/catalogue.hpp"
#include "shell/shell_ids.hpp"
#include "shell/tests/shell_fixture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fcntl.h>
#include <poll.h>
#include <fstream>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zeko {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Group value 0 is NaN and group value 1 is 2.5; the KVn rows read them back.
TEST(AutomationSessionTest, EveryLineGetsOneAnswer) {
    test::ShellRun run;
    run.Start({"/Automation"});
    CZekoAutomation automation(*run.app);
    // The session must start before any request can be answered.
    ASSERT_TRUE(automation.StartSession());
    run.app->GetDocument()->m_rec->m_aGroupKv[0] = std::nan("");
    run.app->GetDocument()->m_rec->m_aGroupKv[1] = 2.5;
    // Each row pairs one request line with its exact answer, whose keys are in alphabetical order.
    // A null answer only requires "ok":true.
    const struct {
        const char* why;
        std::string line;
        const char* answer;
    } rows[] = {
        {"not JSON", "{\"id\": 1,", R"({"error":"malformed request: not a JSON text","id":null,"ok":false})"},
        {"not an object", "[1, 2]",
         R"({"error":"malformed request: not a JSON object","id":null,"ok":false})"},
        {"no member", R"({"id": "a"})",
         R"({"error":"malformed request: \"member\" must be a text","id":"a","ok":false})"},
        {"unknown member", R"({"id": 2, "member": "Foo"})",
         R"({"error":"unknown member \"Foo\"","id":2,"ok":false})"},
        {"bad op", R"({"id": 3, "member": "NS", "op": "set"})",
         R"({"error":"malformed request: \"op\" must be \"call\", \"get\" or \"put\"","id":3,"ok":false})"},
        {"an object as argument", R"({"id": 4, "member": "KVn", "args": [{}]})",
         R"({"error":"KVn: argument 1 must be a number, a text, a boolean or null","id":4,"ok":false})"},
        {"wrong arity", R"({"id": 5, "member": "ShowWindow", "args": [1]})",
         R"({"error":"ShowWindow takes 2 arguments, not 1","id":5,"ok":false})"},
        {"a property read by default", R"({"id": 6, "member": "ns"})",
         R"({"id":6,"ok":true,"out":[0,0],"result":true})"},
        {"a non-finite number answers null", R"({"id": 7, "member": "KVn", "op": "get", "args": [0]})",
         R"({"id":7,"ok":true,"out":[],"result":null})"},
        {"a double", R"({"id": 8, "member": "KVn", "args": [1]})",
         R"({"id":8,"ok":true,"out":[],"result":2.5})"},
        {"a method without result", R"({"id": 9, "member": "WinClose", "op": "call"})",
         R"({"id":9,"ok":true,"out":[],"result":null})"},
        {"a number beyond a double", R"({"id": 10, "member": "KVn", "args": [1e400]})",
         R"({"error":"malformed request: a number is outside the range of a double","id":null,"ok":false})"},
        {"a leading byte-order mark is skipped",
         "\xEF\xBB\xBF{\"id\": 11, \"member\": \"KVn\", \"args\": [1]}",
         R"({"id":11,"ok":true,"out":[],"result":2.5})"},
        {"a NUL byte, also a trailing one", std::string(R"({"id": 12, "member": "NS"})") + '\0',
         R"({"error":"malformed request: not a JSON text","id":null,"ok":false})"},
        {"nesting at the limit",
         R"({"id": )" + std::string(63, '[') + std::string(63, ']') + R"(, "member": "NS"})", nullptr},
        {"an id nested deeper than the limit (the stack would overflow)",
         R"({"id": )" + std::string(32000, '[') + std::string(32000, ']') + R"(, "member": "NS"})",
         R"({"error":"malformed request: nested deeper than 64 levels","id":null,"ok":false})"},
        {"brackets inside a text do not nest",
         R"({"id": ")" + std::string(100, '[') + R"(\"", "member": "NS"})", nullptr},
    };
    // If the text cannot be parsed, or a number overflows a double, the id is unknown and answered
    // as null; once an object is read, its id is echoed even with an error. Lower-case "ns" is
    // answered like "NS", and without "op" a property is read. A leading byte-order mark is
    // skipped, but a NUL byte makes the line not JSON. 63 brackets inside the object make 64
    // levels and pass, 32000 are refused, and brackets inside a string do not count.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        // AnswerRequest turns one line into one answer text, apart from any transport.
        const std::string answer = AnswerRequest(automation, r.line);
        if (r.answer != nullptr)
            EXPECT_EQ(answer, r.answer);
        else
            EXPECT_NE(answer.find(R"("ok":true)"), std::string::npos) << answer;
    }
}

TEST(AutomationSessionTest, LinesAreCutAndBoundedWhereverTheReadsEnd) {
    // The splitter keeps partial input across Feed calls and hands each finished line to the sink,
    // with a flag set when the line exceeded kMaxRequestLine.
    LineSplitter lines;
    std::vector<std::pair<std::string, bool>> got;
    auto sink = [&](std::string_view line, bool tooLong) { got.emplace_back(std::string(line), tooLong); };
    lines.Feed("{\"a\"", sink);
    // This completes the first line across two reads and drops the CR before the LF; "{}" waits
    // for its line end.
    lines.Feed(":1}\r\n{}", sink);
    // The pending "{}" plus these bytes pass the limit. When "yy\n" ends that line, it is reported
    // once, empty and flagged.
    lines.Feed(std::string(kMaxRequestLine + 10, 'x'), sink);
    lines.Feed("yy\n", sink);
    // A line of exactly kMaxRequestLine bytes is accepted. "last" has no newline and is handed
    // over only by Finish.
    lines.Feed(std::string(kMaxRequestLine, 'z') + "\nlast", sink);
    lines.Finish(sink);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], std::make_pair(std::string("{\"a\":1}"), false));
    EXPECT_EQ(got[1], std::make_pair(std::string(), true)); // "{}" and the long tail: one line over the limit
    EXPECT_EQ(got[2].first.size(), kMaxRequestLine);        // exactly at the limit is a line
    EXPECT_EQ(got[3], std::make_pair(std::string("last"), false));
}

#ifdef ZEKO_PROGRAM
// The program as a child process: requests on its standard input, answers on its output.
class Child {
  public:
    // With `errors`, its standard error goes into that file.
    Child(const fs::path& root, std::vector<std::string> args, const fs::path& errors = {}) {
        // The in pipe carries requests to the child's standard input; the out pipe brings its
        // standard output back.
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            throw std::runtime_error("pipe");
        // In the child, the read end of in becomes descriptor 0 and the write end of out becomes
        // descriptor 1, and the parent's ends are closed.
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::close(in[1]);
            ::close(out[0]);
            if (!errors.empty()) {
                // Standard error is redirected before exec. Exit code 126 marks a failed redirect
                // and 127 a failed exec; Wait reports both.
                const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd < 0 || ::dup2(fd, 2) < 0)
                    ::_exit(126);
            }
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
            ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
            // argv starts with the program path, adds the given arguments and ends with the null
            // pointer that execv requires.
            std::vector<char*> argv{const_cast<char*>(ZEKO_PROGRAM)};
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(ZEKO_PROGRAM, argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        // The parent closes the child's ends. Once the child exits, reading out then reaches end
        // of file, and closing m_in gives the child end of input.
        m_in = in[1];
        // Wrapping the read end in a FILE lets Receive read one byte at a time.
        m_out = ::fdopen(out[0], "r");
    }
    // A child that was never waited for is killed and reaped, so a failed test leaves no process
    // behind.
    ~Child() {
        if (m_in >= 0)
            ::close(m_in);
        if (m_out)
            ::fclose(m_out);
        if (m_pid > 0 && !m_waited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    void Send(const std::string& line) {
        const std::string l = line + "\n";
        // A short write fails the test instead of leaving half a request in the pipe.
        ASSERT_EQ(::write(m_in, l.data(), l.size()), static_cast<ssize_t>(l.size()));
    }
    // The next answer line; "" at the end of output.
    std::string Receive() {
        std::string line;
        // Reads up to a newline or end of file; the newline itself is not kept.
        for (int c; (c = std::fgetc(m_out)) != EOF && c != '\n';)
            line += static_cast<char>(c);
        return line;
    }
    // Whether an answer comes within `seconds`; a box that waits for a click holds it back.
    bool AnswerWithin(int seconds) {
        // Polls only the descriptor: the result is 1 once the child's output is readable and 0
        // when the time runs out.
        pollfd ready{::fileno(m_out), POLLIN, 0};
        return ::poll(&ready, 1, seconds * 1000) == 1;
    }
    json Ask(const json& request) {
        Send(request.dump());
        // Sends one request and reads one answer line. parse throws if the line is not JSON, which
        // fails the test.
        return json::parse(Receive());
    }
    // Closing standard input ends the program, as AppExit does. Setting m_in to -1 keeps the
    // destructor from closing it twice.
    void CloseInput() {
        ::close(m_in);
        m_in = -1;
    }
    int Wait() {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_waited = true;
        // Returns the exit code after a normal exit, or -1 when the child ended by a signal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t m_pid = -1;
    int m_in = -1;
    FILE* m_out = nullptr;
    bool m_waited = false;
};

TEST(AutomationProgramTest, ParentDrivesASampleThroughThePipes) {
    test::ShellRun folders;
    // The runtime folder is created with owner-only access before the child starts.
    fs::create_directories(folders.root / "run");
    fs::permissions(folders.root / "run", fs::perms::owner_all);
    const std::string kPier = (folders.root / "橋脚_場所打ち杭.KUI6").string();
    // The sample is copied into the test folder so the run works on a copy of its own.
    fs::copy_file(fs::path(ZEKO_SAMPLE_DIR) / "橋脚_場所打ち杭.KUI6", kPier);
    Child child(folders.root, {"/Automation"});
    // Plain text, an unknown member and a put to a read-only property must each get an error
    // answer without ending the session.
    child.Send("this is no request");
    EXPECT_EQ(json::parse(child.Receive()),
              json::parse(R"({"error":"malformed request: not a JSON text","id":null,"ok":false})"));
    EXPECT_EQ(child.Ask({{"id", 1}, {"member", "Bogus"}})["error"], "unknown member \"Bogus\"");
    EXPECT_EQ(child.Ask({{"id", 2}, {"member", "SlpNum"}, {"op", "put"}, {"args", {1}}})["error"],
              "SlpNum: not supported (the property is read-only)");

    // Open, set a case, calculate, read a result cell and print must each return true. The cell's
    // out array holds 7 values.
    EXPECT_EQ(child.Ask({{"id", 3}, {"member", "OpenDocument"}, {"args", {kPier}}})["result"], true);
    EXPECT_EQ(child.Ask({{"id", 4},
                         {"member", "SetSayo"},
                         {"args", {0, 1, 1, "常時", 0, 12000.0, 0.0, 0.0, 1, 1}}})["result"],
              true);
    EXPECT_EQ(child.Ask({{"id", 5}, {"member", "CalcAntei"}})["result"], true);
    const json cell = child.Ask({{"id", 6}, {"member", "KuiAnteiOut"}, {"op", "get"}, {"args", {0, 0}}});
    ASSERT_EQ(cell["out"].size(), 7u);
    EXPECT_GT(cell["out"][0].get<double>(), 0.0); // the pile carries its share of V
    const std::string report = (folders.root / "report.txt").string();
    EXPECT_EQ(child.Ask({{"id", 7}, {"member", "PrtAnt"}, {"args", {2, 0, report, ""}}})["result"], true);
    EXPECT_TRUE(fs::exists(report));
    // A text id comes back unchanged.
    EXPECT_EQ(child.Ask({{"id", "last"}, {"member", "IsDocModified"}})["id"], "last");

    // The end of input ends the program as AppExit does; nothing else came on its output.
    child.CloseInput();
    // After input closes, nothing more appears on output and the exit code is 0.
    EXPECT_EQ(child.Receive(), "");
    EXPECT_EQ(child.Wait(), 0);
}

// The program itself, started twice beside a folder "zk1" the user made in its work folder: each
// run works in a folder of its own and leaves the user's folder, its files and its lack of a lock
// as they were.
TEST(AutomationProgramTest, AUsersZk1OutlivesTwoRunsOfTheProgram) {
    test::ShellRun folders;
    fs::create_directories(folders.root / "run");
    fs::permissions(folders.root / "run", fs::perms::owner_all);
    // This is the work folder the program uses under the cache folder. The user's zk1, with a file
    // in it, is put there first.
    const fs::path work = folders.root / "cache" / "zeko16" / "qzzeko16";
    fs::create_directories(work / "zk1");
    std::ofstream(work / "zk1" / "notes.txt") << "mine";
    // Lists the names in the work folder afresh on each call.
    const auto entries = [&] {
        std::set<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(work))
            names.insert(e.path().filename().string());
        return names;
    };
    // Two runs show that the first leaves nothing that changes the second. While a child runs, zk2
    // and its lock sit beside zk1; after it exits, only zk1 remains and its file is unchanged.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        Child child(folders.root, {"/Automation"});
        // The first answer shows that the program has already set up its folder.
        ASSERT_EQ(child.Ask({{"id", 1}, {"member", "IsDocModified"}})["ok"], true);
        EXPECT_EQ(entries(), (std::set<std::string>{"zk1", "zk2", "zk2.lock"})) << "a folder of its own";
        child.CloseInput();
        EXPECT_EQ(child.Receive(), "");
        EXPECT_EQ(child.Wait(), 0);
        EXPECT_EQ(entries(), std::set<std::string>{"zk1"});
        std::ifstream notes(work / "zk1" / "notes.txt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "mine");
    }
}

// Where the program gets no folder of its own (its cache is a file), it works in the configured
// folder and says so on standard error: a parent program has no window to see a box in, and a box
// would hold back the first answer.
TEST(AutomationProgramTest, WithoutAFolderOfItsOwnItWarnsOnStandardErrorAndAnswers) {
    // Both start arguments must behave the same way.
    for (const char* start : {"/Automation", "/Embedding"}) {
        SCOPED_TRACE(start);
        test::ShellRun folders;
        fs::create_directories(folders.root / "run");
        fs::permissions(folders.root / "run", fs::perms::owner_all);
        // A file in place of the cache folder keeps the program from creating a work folder of its
        // own.
        fs::remove_all(folders.root / "cache");
        std::ofstream(folders.root / "cache") << "a file where the cache folder would be";
        const fs::path errors = folders.root / "errors.txt";
        Child child(folders.root, {start}, errors);
        child.Send(json({{"id", 1}, {"member", "IsDocModified"}}).dump());
        // The 60-second poll turns a hidden box waiting for a click into a failed test instead of
        // a hang.
        ASSERT_TRUE(child.AnswerWithin(60)) << "no answer: a box waits";
        EXPECT_EQ(json::parse(child.Receive())["ok"], true);
        child.CloseInput();
        EXPECT_EQ(child.Receive(), "");
        EXPECT_EQ(child.Wait(), 0);
        std::ifstream in(errors);
        const std::string said(std::istreambuf_iterator<char>(in), {});
        const std::string work = (folders.root / "cache" / "zeko16" / "qzzeko16").string();
        // Standard error must name the work path, followed by kSharedWorkFolder and a line break.
        EXPECT_NE(said.find(work + kSharedWorkFolder + "\n"), std::string::npos) << said;
    }
}
#endif

} // namespace
} // namespace zeko
