// The JSON-lines transport of the automation interface.
#include "shell/automation/automation_session.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <csignal>
#include <cmath>
#include <unistd.h>

namespace zeko {

namespace {

using nlohmann::json;

json ToJson(const AutoValue& v) {
    if (const auto* b = std::get_if<bool>(&v))
        return *b;
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return *i;
    if (const auto* d = std::get_if<double>(&v))
        return std::isfinite(*d) ? json(*d) : json(nullptr);
    if (const auto* s = std::get_if<std::string>(&v))
        return *s;
    return nullptr;
}

// A JSON argument as the dispatcher takes it; false for arrays, objects and integers too big.
bool FromJson(const json& j, AutoValue* out) {
    switch (j.type()) {
    case json::value_t::null:
        *out = std::monostate{};
        return true;
    case json::value_t::boolean:
        *out = j.get<bool>();
        return true;
    case json::value_t::number_integer:
        *out = j.get<std::int64_t>();
        return true;
    case json::value_t::number_unsigned:
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            return false;
        *out = static_cast<std::int64_t>(j.get<std::uint64_t>());
        return true;
    case json::value_t::number_float:
        *out = j.get<double>();
        return true;
    case json::value_t::string:
        *out = j.get<std::string>();
        return true;
    default:
        return false;
    }
}

std::string Dump(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The deepest nesting of arrays and objects a request may have. The parsed request is copied
// and destroyed recursively, so a line of 64 KiB of "[" would otherwise exhaust the stack.
constexpr int kMaxNesting = 64;

// Whether the brackets of `line` (outside strings) nest deeper than kMaxNesting. Unbalanced or
// otherwise broken text is left to the parser.
bool NestsTooDeep(std::string_view line) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::string Error(const json& id, const std::string& why) {
    json a;
    a["id"] = id;
    a["ok"] = false;
    a["error"] = why;
    return Dump(a);
}

} // namespace

void LineSplitter::Feed(std::string_view bytes, const Sink& sink) {
    while (!bytes.empty()) {
        const std::size_t nl = bytes.find('\n');
        const std::string_view part = bytes.substr(0, nl);
        if (!m_skipping) {
            m_buffer.append(part.substr(0, std::min(part.size(), kMaxRequestLine + 1 - m_buffer.size())));
            if (m_buffer.size() > kMaxRequestLine) {
                m_buffer.clear();
                m_skipping = true;
                sink({}, true);
            }
        }
        if (nl == std::string_view::npos)
            return;
        if (!m_skipping) {
            std::string line = std::move(m_buffer);
            m_buffer.clear();
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            sink(line, false);
        }
        m_skipping = false;
        bytes.remove_prefix(nl + 1);
    }
}

void LineSplitter::Finish(const Sink& sink) {
    if (!m_skipping && !m_buffer.empty()) {
        std::string line = std::move(m_buffer);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        sink(line, false);
    }
    m_buffer.clear();
    m_skipping = false;
}

std::string AnswerTooLong() {
    return Error(nullptr, "malformed request: the line is longer than 65536 bytes");
}

std::string AnswerRequest(CZekoAutomation& automation, std::string_view line) {
    // A NUL byte is no JSON text (the parser would take it for the end and ignore what follows);
    // a UTF-8 byte-order mark at the start of a line is skipped by the parser.
    if (line.find('\0') != std::string_view::npos)
        return Error(nullptr, "malformed request: not a JSON text");
    if (NestsTooDeep(line))
        return Error(nullptr,
                     "malformed request: nested deeper than " + std::to_string(kMaxNesting) + " levels");
    json request;
    try {
        request = json::parse(line.begin(), line.end());
    } catch (const json::out_of_range&) {
        // The text is JSON, but a number in it has no finite double.
        return Error(nullptr, "malformed request: a number is outside the range of a double");
    } catch (const json::exception&) {
        return Error(nullptr, "malformed request: not a JSON text");
    }
    if (!request.is_object())
        return Error(nullptr, "malformed request: not a JSON object");
    const json id = request.contains("id") ? request["id"] : json(nullptr);
    if (!request.contains("member") || !request["member"].is_string())
        return Error(id, "malformed request: \"member\" must be a text");
    const std::string member = request["member"].get<std::string>();
    const AutoMember* m = automation.Find(member);
    if (m == nullptr)
        return Error(id, "unknown member \"" + member + "\"");

    AutoOp op = m->kind == MemberKind::Method      ? AutoOp::Call
                : m->kind == MemberKind::WriteOnly ? AutoOp::Put
                                                   : AutoOp::Get;
    if (request.contains("op")) {
        const json& o = request["op"];
        if (!o.is_string())
            return Error(id, "malformed request: \"op\" must be \"call\", \"get\" or \"put\"");
        const std::string s = o.get<std::string>();
        if (s == "call")
            op = AutoOp::Call;
        else if (s == "get")
            op = AutoOp::Get;
        else if (s == "put")
            op = AutoOp::Put;
        else
            return Error(id, "malformed request: \"op\" must be \"call\", \"get\" or \"put\"");
    }
    std::vector<AutoValue> args;
    if (request.contains("args")) {
        const json& a = request["args"];
        if (!a.is_array())
            return Error(id, "malformed request: \"args\" must be an array");
        for (std::size_t i = 0; i < a.size(); ++i) {
            AutoValue v;
            if (!FromJson(a[i], &v))
                return Error(id, member + ": argument " + std::to_string(i + 1) +
                                     " must be a number, a text, a boolean or null");
            args.push_back(std::move(v));
        }
    }
    const AutoReply reply = automation.Invoke(*m, op, args);
    if (!reply.ok)
        return Error(id, reply.error);
    json answer;
    answer["id"] = id;
    answer["ok"] = true;
    answer["result"] = ToJson(reply.result);
    answer["out"] = json::array();
    for (const AutoValue& v : reply.out)
        answer["out"].push_back(ToJson(v));
    return Dump(answer);
}

// ---- Standard input and output

AutomationTransport::AutomationTransport(CZekoAutomation& automation, int inFd, int outFd)
    : m_automation(automation), m_in(inFd), m_out(outFd) {}

void AutomationTransport::Write(const std::string& answer) {
    std::string line = answer + "\n";
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(m_out, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // the parent has gone; nobody reads the answers any more
        done += static_cast<std::size_t>(n);
    }
}

void AutomationTransport::Serve(std::string_view line, bool tooLong) {
    // A close that waited for a sheet's modal run happens before the next request is looked at.
    m_automation.ServePending();
    if (tooLong)
        Write(AnswerTooLong());
    else if (line.find_first_not_of(" \t") == std::string_view::npos)
        return; // blank lines are no requests
    else
        Write(AnswerRequest(m_automation, line));
    m_automation.ServePending();
}

bool AutomationTransport::OnReadable() {
    char buffer[16384];
    ssize_t n;
    do {
        n = ::read(m_in, buffer, sizeof buffer);
    } while (n < 0 && errno == EINTR);
    auto sink = [this](std::string_view line, bool tooLong) { Serve(line, tooLong); };
    if (n <= 0) {
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        m_lines.Finish(sink);
        return false;
    }
    m_lines.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), sink);
    return true;
}

int ReserveStandardOutput() {
    // A parent that stops reading ends nothing but the answers (a failed write is dropped).
    ::signal(SIGPIPE, SIG_IGN);
    const int answers = ::dup(1);
    if (answers < 0)
        return -1;
    if (::dup2(2, 1) < 0) {
        ::close(answers);
        return -1;
    }
    return answers;
}

} // namespace zeko
