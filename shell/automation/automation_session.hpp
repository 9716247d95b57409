// The transport of the automation interface: `zeko16 /Automation` reads one JSON request per
// line on standard input and answers each with one JSON line on standard output, in order:
//   {"id": 3, "member": "SetSayo", "op": "call", "args": [0, 1, 1, "常時", 0, 12000.0, 0.0, 0.0, 1, 1]}
//   {"id": 3, "ok": true, "result": true, "out": []}
// or "ok": false with an "error". Lines are at most 64 KiB of UTF-8; non-finite numbers are
// answered as null. docs/automation.md describes the protocol.
#pragma once

#include "shell/automation/automation.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace zeko {

inline constexpr std::size_t kMaxRequestLine = 64 * 1024;

// Cuts a byte stream into lines ("\n", a "\r" before it dropped). A line longer than the limit
// is reported once as too long, without its text, and skipped to its end.
class LineSplitter {
  public:
    using Sink = std::function<void(std::string_view line, bool tooLong)>;
    void Feed(std::string_view bytes, const Sink& sink);
    // End of input: a last line without its newline.
    void Finish(const Sink& sink);

  private:
    std::string m_buffer;
    bool m_skipping = false;
};

// One request line to one answer line (without its newline).
std::string AnswerRequest(CZekoAutomation& automation, std::string_view line);
// The answer to a line over the limit.
std::string AnswerTooLong();

// Standard input and output of the program: requests are read from `inFd` when it is readable
// and answered on `outFd`.
class AutomationTransport {
  public:
    AutomationTransport(CZekoAutomation& automation, int inFd, int outFd);

    // Reads what is there and answers every complete line; false at the end of input (a last
    // line without newline answered), after which the caller ends the program as AppExit does.
    bool OnReadable();
    // Answers one line as if it had been read (for the tests and for OnReadable).
    void Serve(std::string_view line, bool tooLong = false);

  private:
    void Write(const std::string& answer);

    CZekoAutomation& m_automation;
    int m_in;
    int m_out;
    LineSplitter m_lines;
};

// Keeps standard output for the answers: returns a descriptor of the original standard output
// and points descriptor 1 at standard error, so nothing else the process prints can mix into
// the answers; a parent that stops reading no longer ends the program with SIGPIPE. -1 when
// that fails (standard output is then used as it is).
int ReserveStandardOutput();

} // namespace zeko
