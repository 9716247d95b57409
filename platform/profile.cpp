// The INI profile: parsing, lookups (names compared without regard to ASCII case, as the
// settings of the program have always been read) and the safe save.
#include "platform/profile.hpp"

#include "platform/file.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zeko {

// Compares byte by byte after lowering only 'A' to 'Z', so "Settings" and "SETTINGS" match, while
// bytes of 0x80 and above (as in UTF-8 names) must be identical. Different lengths fail before any
// byte is compared.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

namespace {

// Strips blanks, tabs and carriage returns from both ends, so a file with CRLF line ends parses
// like one with LF. A line of only blanks gives an empty view, which Parse skips.
std::string_view Trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos)
        return {};
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

} // namespace

Profile::Profile(std::filesystem::path path) : m_path(std::move(path)) {
    // Binary mode keeps each '\r' in the text for Trim to remove. A missing file leaves the
    // sections empty but keeps m_path, so a later Save creates the file there.
    std::ifstream in(m_path, std::ios::binary);
    if (!in)
        return;
    std::ostringstream text;
    text << in.rdbuf();
    Parse(text.str());
}

void Profile::Parse(std::string_view text) {
    m_sections.clear();
    Section* current = nullptr;
    std::size_t pos = 0;
    // Each pass takes one line, up to '\n' or the end of the text. Comment lines (';' or '#') and
    // stray lines are not stored, so Text() does not write them back.
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line =
            Trim(text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos));
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            // A header without ']' takes the rest of the line as its name. A repeated header of
            // any case continues the first section, so "[A] x=1" then "[a] x=2" gives one section
            // "A" holding x=2.
            std::string name(
                Trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
            auto it = std::find_if(m_sections.begin(), m_sections.end(),
                                   [&](const Section& s) { return SameName(s.name, name); });
            if (it == m_sections.end()) {
                m_sections.push_back({name, {}});
                current = &m_sections.back();
            } else {
                current = &*it;
            }
            continue;
        }
        std::size_t eq = line.find('=');
        // Keys met before any section header are dropped, because current is still null.
        if (eq == std::string_view::npos || !current)
            continue; // stray lines are ignored
        std::string key(Trim(line.substr(0, eq)));
        std::string value(Trim(line.substr(eq + 1)));
        auto it = std::find_if(current->entries.begin(), current->entries.end(),
                               [&](const Entry& e) { return SameName(e.key, key); });
        if (it == current->entries.end())
            current->entries.push_back({key, value});
        else
            it->value = value; // the first key of a name wins in its place, the last value counts
    }
}

std::string Profile::Text() const {
    std::string out;
    for (const Section& s : m_sections) {
        out += "[" + s.name + "]\n";
        for (const Entry& e : s.entries)
            out += e.key + "=" + e.value + "\n";
        out += "\n";
    }
    return out;
}

const Profile::Entry* Profile::Find(std::string_view section, std::string_view key) const {
    for (const Section& s : m_sections) {
        if (!SameName(s.name, section))
            continue;
        for (const Entry& e : s.entries) {
            if (SameName(e.key, key))
                return &e;
        }
    }
    return nullptr;
}

std::string Profile::GetString(std::string_view section, std::string_view key, std::string_view def) const {
    const Entry* e = Find(section, key);
    return e ? e->value : std::string(def);
}

int Profile::GetInt(std::string_view section, std::string_view key, int def) const {
    const Entry* e = Find(section, key);
    // An empty value gives the default. strtol skips leading blanks and stops at the first
    // non-digit, so "12abc" gives 12 and "abc" gives the default. Out of int range gives the
    // default, whether strtol sets ERANGE or the long is wider than int: "3000000000" gives the
    // default.
    if (!e || e->value.empty())
        return def;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(e->value.c_str(), &end, 10);
    if (errno != 0 || end == e->value.c_str() || v < INT_MIN || v > INT_MAX)
        return def;
    return static_cast<int>(v);
}

bool Profile::HasKey(std::string_view section, std::string_view key) const {
    return Find(section, key) != nullptr;
}

void Profile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // Line breaks would start a new entry on the next read; they are kept out of the value.
    std::string clean;
    // Each CR or LF becomes one blank, so "a\r\nb" is stored as "a  b". Blanks at either end are
    // still removed by Trim when the file is read again.
    for (char c : value)
        clean += (c == '\n' || c == '\r') ? ' ' : c;
    auto sec = std::find_if(m_sections.begin(), m_sections.end(),
                            [&](const Section& s) { return SameName(s.name, section); });
    // A new section or key keeps the case it was written with. An existing one keeps its first
    // spelling and only its value changes.
    if (sec == m_sections.end()) {
        m_sections.push_back({std::string(section), {}});
        sec = m_sections.end() - 1;
    }
    auto it = std::find_if(sec->entries.begin(), sec->entries.end(),
                           [&](const Entry& e) { return SameName(e.key, key); });
    if (it == sec->entries.end())
        sec->entries.push_back({std::string(key), clean});
    else
        it->value = clean;
}

void Profile::WriteInt(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

// create_directories throws filesystem_error when the folder cannot be made, and then the file is
// not touched. The text is built before the call, so the writer only copies bytes.
void Profile::Save() const {
    if (m_path.has_parent_path())
        std::filesystem::create_directories(m_path.parent_path());
    std::string text = Text();
    SaveFileAtomically(m_path, [&](IFile& f) { f.Write(text.data(), text.size()); });
}

std::filesystem::path Profile::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    // XDG_CONFIG_HOME counts only when it is an absolute path. Otherwise the path is
    // $HOME/.config, or /tmp/.config when HOME is unset or empty.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : "/tmp") / ".config";
    }
    return base / "zeko16" / "zeko16.ini";
}

} // namespace zeko
