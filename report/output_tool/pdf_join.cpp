// The join works on the writer's own layout: "N 0 obj" objects listed in one cross reference
// table, references written "N 0 R", stream data between "stream" and the object's last
// "endstream". References are renumbered only outside stream data, so compressed page content
// and font programs are copied byte for byte.
#include "report/output_tool/pdf_join.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace zeko::prindo {
namespace {

constexpr int kInfo = 1, kCatalog = 2, kPages = 3, kFirstOwn = 4;

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The whole number at s[*pos] after blanks, moving *pos past it; false when none stands there.
bool ReadNumber(std::string_view s, std::size_t* pos, long long* value) {
    while (*pos < s.size() && IsSpace(s[*pos]))
        ++*pos;
    const char* first = s.data() + *pos;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), *value);
    if (ec != std::errc() || end == first)
        return false;
    *pos += static_cast<std::size_t>(end - first);
    return true;
}

// Whitespace runs made one blank, for comparing small dictionaries whatever their line breaks.
std::string Collapsed(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (IsSpace(c)) {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

struct Object {
    int number = 0;
    std::string_view text; // from "N 0 obj" up to the next object or the cross reference table
};

struct Part {
    std::string_view header; // the file's first line and its binary marker
    int size = 0;            // objects numbered 0 .. size - 1
    std::vector<Object> objects;
    std::vector<int> kids; // the page tree's pages in order
};

// The referenced numbers in `text` ("N 0 R") handed to `visit`, which returns the new number
// or a negative one to refuse; the text with the new numbers, or nothing when refused.
template <typename Visit> std::optional<std::string> Renumbered(std::string_view text, Visit visit) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        const bool starts = IsDigit(text[i]) && (i == 0 || IsSpace(text[i - 1]) || text[i - 1] == '[' ||
                                                 text[i - 1] == '<' || text[i - 1] == '>');
        if (starts) {
            std::size_t j = i;
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            const std::string_view rest = text.substr(j);
            if (rest.starts_with(" 0 R") &&
                (rest.size() == 4 || !std::isalnum(static_cast<unsigned char>(rest[4])))) {
                long long n = 0;
                std::from_chars(text.data() + i, text.data() + j, n);
                const long long to = visit(n);
                if (to < 0)
                    return std::nullopt;
                out += std::to_string(to);
                i = j;
                continue;
            }
            out.append(text, i, j - i);
            i = j;
            continue;
        }
        out += text[i++];
    }
    return out;
}

// Where an object's stream data begins (after "stream" and its line end) and ends (at its last
// "endstream"); npos for both when the object has no stream.
std::pair<std::size_t, std::size_t> StreamData(std::string_view text) {
    std::size_t from = 0;
    for (;;) {
        const std::size_t k = text.find("stream", from);
        if (k == std::string_view::npos)
            return {std::string_view::npos, std::string_view::npos};
        std::size_t before = k;
        while (before > 0 && IsSpace(text[before - 1]))
            --before;
        const bool keyword = before >= 2 && text.substr(before - 2, 2) == ">>";
        std::size_t data = k + 6;
        if (keyword && text.substr(data, 2) == "\r\n")
            data += 2;
        else if (keyword && text.substr(data, 1) == "\n")
            data += 1;
        else {
            from = k + 6;
            continue;
        }
        const std::size_t end = text.rfind("endstream");
        if (end == std::string_view::npos || end < data)
            return {std::string_view::npos, std::string_view::npos};
        return {data, end};
    }
}

std::optional<Part> Parse(std::string_view s) {
    Part part;
    const std::size_t sx = s.rfind("startxref");
    if (sx == std::string_view::npos)
        return std::nullopt;
    std::size_t pos = sx + 9;
    long long xref = 0;
    if (!ReadNumber(s, &pos, &xref) || xref < 0 || static_cast<std::size_t>(xref) >= sx ||
        s.substr(static_cast<std::size_t>(xref), 4) != "xref")
        return std::nullopt;
    pos = static_cast<std::size_t>(xref) + 4;
    long long first = 0, count = 0;
    if (!ReadNumber(s, &pos, &first) || !ReadNumber(s, &pos, &count) || first != 0 || count <= kFirstOwn ||
        count > 10'000'000)
        return std::nullopt;
    part.size = static_cast<int>(count);
    std::vector<std::pair<long long, int>> offsets; // offset, number
    for (int n = 0; n < part.size; ++n) {
        long long offset = 0, generation = 0;
        if (!ReadNumber(s, &pos, &offset) || !ReadNumber(s, &pos, &generation))
            return std::nullopt;
        while (pos < s.size() && IsSpace(s[pos]))
            ++pos;
        if (pos >= s.size())
            return std::nullopt;
        const char kind = s[pos++];
        if (n == 0) {
            if (kind != 'f')
                return std::nullopt;
            continue;
        }
        if (kind != 'n' || generation != 0 || offset <= 0 || offset >= xref)
            return std::nullopt;
        offsets.emplace_back(offset, n);
    }
    const std::string_view trailer = s.substr(pos, sx - pos);
    if (Collapsed(trailer).find("/Info 1 0 R") == std::string::npos ||
        Collapsed(trailer).find("/Root 2 0 R") == std::string::npos)
        return std::nullopt;

    std::sort(offsets.begin(), offsets.end());
    part.header = s.substr(0, static_cast<std::size_t>(offsets.front().first));
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const auto from = static_cast<std::size_t>(offsets[i].first);
        const auto to = static_cast<std::size_t>(i + 1 < offsets.size() ? offsets[i + 1].first : xref);
        if (to <= from)
            return std::nullopt;
        Object o{offsets[i].second, s.substr(from, to - from)};
        if (!o.text.starts_with(std::to_string(o.number) + " 0 obj"))
            return std::nullopt;
        part.objects.push_back(o);
    }

    auto find = [&](int number) -> std::string_view {
        for (const Object& o : part.objects)
            if (o.number == number)
                return o.text;
        return {};
    };
    if (Collapsed(find(kCatalog)) != "2 0 obj << /Type /Catalog /Pages 3 0 R >> endobj")
        return std::nullopt;
    const std::string_view pages = find(kPages);
    const std::size_t kidsAt = pages.find("/Kids");
    const std::size_t open = pages.find('[', kidsAt);
    const std::size_t close = pages.find(']', open);
    if (kidsAt == std::string_view::npos || open == std::string_view::npos || close == std::string_view::npos)
        return std::nullopt;
    const std::string_view kids = pages.substr(open + 1, close - open - 1);
    std::size_t k = 0;
    for (;;) {
        long long n = 0, generation = 0;
        if (!ReadNumber(kids, &k, &n))
            break;
        if (!ReadNumber(kids, &k, &generation) || generation != 0)
            return std::nullopt;
        while (k < kids.size() && IsSpace(kids[k]))
            ++k;
        if (k >= kids.size() || kids[k] != 'R' || n < kFirstOwn || n >= part.size)
            return std::nullopt;
        ++k;
        part.kids.push_back(static_cast<int>(n));
    }
    if (Collapsed(kids.substr(k)) != "" || part.kids.empty())
        return std::nullopt;
    return part;
}

} // namespace

std::optional<std::string> JoinPdfParts(const std::vector<std::string_view>& parts) {
    std::vector<Part> parsed;
    for (std::string_view s : parts) {
        std::optional<Part> p = Parse(s);
        if (!p)
            return std::nullopt;
        parsed.push_back(std::move(*p));
    }
    if (parsed.empty())
        return std::nullopt;

    // Part k's own objects move up by base[k]: they follow the objects of the parts before it.
    std::vector<long long> base(parsed.size(), 0);
    for (std::size_t k = 1; k < parsed.size(); ++k)
        base[k] = base[k - 1] + parsed[k - 1].size - kFirstOwn;
    const long long total = base.back() + parsed.back().size;

    std::string out(parsed.front().header);
    std::vector<long long> offsets(static_cast<std::size_t>(total), -1);
    auto startObject = [&](long long number) {
        offsets[static_cast<std::size_t>(number)] = static_cast<long long>(out.size());
    };

    // The first part's document information and catalog; one page tree with every page.
    for (const Object& o : parsed.front().objects) {
        if (o.number == kInfo || o.number == kCatalog) {
            startObject(o.number);
            out += o.text;
        }
    }
    std::string kids;
    std::size_t count = 0;
    for (std::size_t k = 0; k < parsed.size(); ++k) {
        for (int n : parsed[k].kids)
            kids += std::to_string(n + base[k]) + " 0 R\n";
        count += parsed[k].kids.size();
    }
    startObject(kPages);
    out += "3 0 obj\n<<\n/Type /Pages\n/Kids \n[\n" + kids + "]\n/Count " + std::to_string(count) +
           "\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>\nendobj\n";

    for (std::size_t k = 0; k < parsed.size(); ++k) {
        const Part& p = parsed[k];
        auto renumber = [&](long long n) -> long long {
            if (n == kPages)
                return kPages;
            if (n < kFirstOwn || n >= p.size)
                return -1;
            return n + base[k];
        };
        for (const Object& o : p.objects) {
            if (o.number < kFirstOwn)
                continue;
            const auto [data, end] = StreamData(o.text);
            // One object a range: an object the table does not list would keep its number.
            const std::string_view rest = o.text.substr(data == std::string_view::npos ? 0 : end);
            const std::size_t close = rest.find("endobj");
            if (close == std::string_view::npos || !Collapsed(rest.substr(close + 6)).empty())
                return std::nullopt;
            const std::string_view head = o.text.substr(0, data);
            const std::size_t afterNumber = std::to_string(o.number).size();
            std::optional<std::string> renumbered = Renumbered(head.substr(afterNumber), renumber);
            if (!renumbered)
                return std::nullopt;
            const long long number = o.number + base[k];
            startObject(number);
            out += std::to_string(number);
            out += *renumbered;
            if (data != std::string_view::npos)
                out += o.text.substr(data);
        }
    }

    const long long xref = static_cast<long long>(out.size());
    out += "xref\n0 " + std::to_string(total) + "\n0000000000 65535 f \n";
    char line[32];
    for (long long n = 1; n < total; ++n) {
        if (offsets[static_cast<std::size_t>(n)] < 0)
            return std::nullopt;
        std::snprintf(line, sizeof line, "%010lld 00000 n \n", offsets[static_cast<std::size_t>(n)]);
        out += line;
    }
    out += "trailer\n<<\n/Size " + std::to_string(total) + "\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return out;
}

} // namespace zeko::prindo
