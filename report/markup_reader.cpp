// The lenient reader of the report mark-up: a line lexer (text and tags), an inline builder
// (SUP, SUB, UPL, BOX/OVER, OUTLINE) and a block builder that follows PRE, MATH, tables,
// the page footer and the flow of text between line breaks.
#include "report/markup.hpp"

#include "platform/text.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

namespace zeko::markup {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsWhitespaceOnly(std::string_view s) {
    return Trim(s).empty();
}

// A whole number after optional blanks; `def` when none stands there. Kept within [lo, hi].
int Number(std::string_view s, int def, int lo, int hi) {
    s = Trim(s);
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0])))
        return def;
    long long v = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        v = std::min<long long>(v * 10 + (c - '0'), 1000000000LL);
    }
    if (negative)
        v = -v;
    return static_cast<int>(std::clamp<long long>(v, lo, hi));
}

// Tag and attribute names are ASCII: the C library's locale-aware call costs more than the
// names do.
char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Same letters in any case; `upper` is in upper case.
bool SameName(std::string_view name, std::string_view upper) {
    if (name.size() != upper.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (AsciiUpper(name[i]) != upper[i])
            return false;
    return true;
}

Align AlignOf(std::string_view s, Align def) {
    s = Trim(s);
    if (SameName(s, "LEFT"))
        return Align::Left;
    if (SameName(s, "RIGHT"))
        return Align::Right;
    if (SameName(s, "CENTER") || SameName(s, "CENTRE"))
        return Align::Center;
    return def;
}

// A piece of a line: text, or a tag with its name, value and attributes. Texts, values and
// attribute names point into the line being read (a report has millions of them: copies of
// each would cost more than reading).
struct Token {
    bool isTag = false;
    std::string name;      // the tag's name in upper case
    std::string_view text; // a text piece
    bool closing = false;
    bool hasValue = false;
    std::string_view value;                                           // the tag's own value (TD=..., TL=...)
    std::vector<std::pair<std::string_view, std::string_view>> attrs; // names as written

    std::string_view Attr(std::string_view key) const {
        for (const auto& [k, v] : attrs)
            if (SameName(k, key))
                return v;
        return {};
    }
};

// The position of the first `stop` at or after `from` outside double quotes, or npos.
std::size_t FindUnquoted(std::string_view s, std::size_t from, char stop) {
    bool quoted = false;
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == '"')
            quoted = !quoted;
        else if (!quoted && s[i] == stop)
            return i;
    }
    return std::string_view::npos;
}

// An attribute name without the blanks around it, full-width blanks (U+3000) included: writers
// line up their cells with them.
std::string_view KeyName(std::string_view s) {
    static constexpr std::string_view kWide = "\u3000";
    for (;;) {
        s = Trim(s);
        if (s.substr(0, kWide.size()) == kWide)
            s.remove_prefix(kWide.size());
        else if (s.size() >= kWide.size() && s.substr(s.size() - kWide.size()) == kWide)
            s.remove_suffix(kWide.size());
        else
            return s;
    }
}

// "KEY=VALUE" pieces separated by commas outside quotes; blanks around pieces are dropped and
// a quoted value loses its quotes.
void ParseAttrs(std::string_view body, Token* tok) {
    std::size_t pos = 0;
    while (pos <= body.size()) {
        std::size_t comma = FindUnquoted(body, pos, ',');
        std::string_view piece =
            Trim(body.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
        const std::size_t eq = piece.find('=');
        if (eq != std::string_view::npos) {
            std::string_view value = Trim(piece.substr(eq + 1));
            if (value.size() >= 2 && value.front() == '"') {
                const std::size_t close = value.find('"', 1);
                value = value.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
            } else if (!value.empty() && value.front() == '"') {
                value.remove_prefix(1);
            }
            tok->attrs.emplace_back(KeyName(piece.substr(0, eq)), value);
        }
        if (comma == std::string_view::npos)
            break;
        pos = comma + 1;
    }
}

bool IsCellTextTag(std::string_view name) {
    return name == "TD" || name == "TOH" || name == "TOF";
}

// Reads a tag at s[i] == '<' into `tok` (whatever it held before); false when what stands there
// is no tag (then it is text).
bool LexTag(std::string_view s, std::size_t i, Token* tok, std::size_t* end) {
    tok->closing = tok->hasValue = false;
    tok->value = {};
    tok->attrs.clear();
    std::size_t j = i + 1;
    if (j < s.size() && s[j] == '/') {
        tok->closing = true;
        ++j;
    }
    const std::size_t nameStart = j;
    while (j < s.size() && std::isalnum(static_cast<unsigned char>(s[j])))
        ++j;
    if (j == nameStart || !std::isalpha(static_cast<unsigned char>(s[nameStart])) || j >= s.size())
        return false;
    tok->isTag = true;
    tok->name.assign(s.substr(nameStart, j - nameStart));
    for (char& c : tok->name)
        c = AsciiUpper(c);
    if (s[j] == '>') {
        *end = j + 1;
        return true;
    }
    if (s[j] == '=' && IsCellTextTag(tok->name)) {
        // The text runs to the first comma; it may hold inline tags, but never a comma.
        tok->hasValue = true;
        const std::size_t comma = s.find(',', j + 1);
        if (comma == std::string_view::npos) {
            const std::size_t last = s.rfind('>');
            if (last == std::string_view::npos || last <= j)
                return false;
            tok->value = TrimRight(s.substr(j + 1, last - j - 1));
            *end = last + 1;
            return true;
        }
        tok->value = TrimRight(s.substr(j + 1, comma - j - 1));
        const std::size_t close = FindUnquoted(s, comma + 1, '>');
        if (close == std::string_view::npos)
            return false;
        ParseAttrs(s.substr(comma + 1, close - comma - 1), tok);
        *end = close + 1;
        return true;
    }
    if (s[j] != '=' && !IsBlank(s[j]) && s[j] != ',')
        return false;
    const std::size_t close = FindUnquoted(s, j, '>');
    if (close == std::string_view::npos)
        return false;
    std::string_view body = s.substr(j, close - j);
    if (body.front() == '=') {
        tok->hasValue = true;
        const std::size_t comma = FindUnquoted(body, 1, ',');
        tok->value =
            Trim(body.substr(1, comma == std::string_view::npos ? std::string_view::npos : comma - 1));
        body = comma == std::string_view::npos ? std::string_view() : body.substr(comma + 1);
    }
    ParseAttrs(body, tok);
    *end = close + 1;
    return true;
}

Token ClosingTag(const char* name) {
    Token t;
    t.isTag = true;
    t.closing = true;
    t.name = name;
    return t;
}

// Hands each piece of `s` in order to `visit`; the token it sees lasts only the call. `tag` is
// the caller's, kept from line to line so that its attribute list is not made anew each time.
template <typename Visit> void Lex(std::string_view s, Token& tag, Visit&& visit) {
    Token text;
    std::size_t textStart = 0, i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            std::size_t end = 0;
            if (LexTag(s, i, &tag, &end)) {
                if (i > textStart) {
                    text.text = s.substr(textStart, i - textStart);
                    visit(text);
                }
                visit(tag);
                i = textStart = end;
                continue;
            }
        }
        ++i;
    }
    if (textStart < s.size()) {
        text.text = s.substr(textStart);
        visit(text);
    }
}

// Builds spans from text and the inline tags; its state lasts one line (or one cell text).
class InlineBuilder {
  public:
    explicit InlineBuilder(Spans* out) : m_out(out) {}

    void Text(std::string_view text) {
        if (text.empty())
            return;
        Spans* target = Target();
        if (!target->empty()) {
            Span& last = target->back();
            if (last.kind == Span::Kind::Text && last.script == m_script && last.overline == m_overline &&
                last.outline == m_outline) {
                last.text += text;
                return;
            }
        }
        Span span;
        span.text = std::string(text);
        span.script = m_script;
        span.overline = m_overline;
        span.outline = m_outline;
        target->push_back(std::move(span));
    }

    void PageNumber() {
        Span span;
        span.kind = Span::Kind::PageNumber;
        span.outline = m_outline;
        Target()->push_back(std::move(span));
    }

    // True when the tag is an inline tag (and was applied).
    bool Tag(const Token& tok) {
        const std::string& n = tok.name;
        if (n == "SUP")
            m_script = tok.closing ? 0 : 1;
        else if (n == "SUB")
            m_script = tok.closing ? 0 : -1;
        else if (n == "UPL")
            m_overline = !tok.closing;
        else if (n == "OUTLINE")
            m_outline = tok.closing ? 0 : Number(tok.Attr("LEVEL"), 1, 1, 4);
        else if (n == "BOX") {
            if (tok.closing) {
                m_box = 0;
            } else if (m_box == 0) {
                Span frac;
                frac.kind = Span::Kind::Fraction;
                frac.outline = m_outline;
                m_out->push_back(std::move(frac));
                m_box = 1;
            }
        } else if (n == "OVER") {
            if (m_box == 1 && !tok.closing)
                m_box = 2;
        } else {
            return false;
        }
        return true;
    }

  private:
    Spans* Target() {
        if (m_box != 0 && !m_out->empty() && m_out->back().kind == Span::Kind::Fraction)
            return m_box == 1 ? &m_out->back().over : &m_out->back().under;
        return m_out;
    }

    Spans* m_out;
    int m_script = 0;
    bool m_overline = false;
    int m_outline = 0;
    int m_box = 0; // 1 numerator, 2 denominator
};

Spans InlineSpans(std::string_view text) {
    Spans spans;
    InlineBuilder b(&spans);
    // Cell texts never hold cell texts: one token serves them all.
    thread_local Token tag;
    Lex(text, tag, [&](const Token& tok) {
        if (tok.isTag)
            b.Tag(tok);
        else
            b.Text(tok.text);
    });
    return spans;
}

// Where ARRANG=2 splits a cell text: at the first blank after its first character.
std::size_t SplitPoint(std::string_view text, std::size_t* blankLength) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == ' ') {
            *blankLength = 1;
            return i;
        }
        if (text.substr(i, 3) == "\u3000") {
            *blankLength = 3;
            return i;
        }
    }
    return std::string_view::npos;
}

class Reader {
  public:
    Document Read(std::string_view cp932) {
        std::size_t pos = 0;
        while (pos < cp932.size()) {
            std::size_t nl = cp932.find('\n', pos);
            std::string_view line =
                cp932.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            Line(ToUtf8(line));
            if (nl == std::string_view::npos)
                break;
            pos = nl + 1;
        }
        Finish();
        return std::move(m_doc);
    }

  private:
    bool Preformatted() const { return m_pre || m_math; }

    void Line(const std::string& text) {
        m_inline = InlineBuilder(&m_line.spans);
        bool anyTag = false;
        Lex(text, m_tag, [&](const Token& tok) {
            if (tok.isTag) {
                anyTag = true;
                Tag(tok);
            } else {
                Text(tok.text);
            }
        });
        if (!m_inTable && !m_inFooter && Preformatted()) {
            if (!anyTag || m_textSinceFlush)
                FlushLine();
            else
                DropBlanks();
        }
        // Inline looks never run past the end of a line.
        m_inline = InlineBuilder(&m_line.spans);
    }

    void Text(std::string_view text) {
        if (m_inTable)
            return;
        if (m_inFooter) {
            if (!IsWhitespaceOnly(text))
                InlineBuilder(&m_footer.spans).Text(text);
            return;
        }
        if (!Preformatted() && m_line.spans.empty() && IsWhitespaceOnly(text))
            return;
        m_inline.Text(text);
        if (!IsWhitespaceOnly(text))
            m_textSinceFlush = true;
    }

    void Push(Block::Kind kind) {
        Block b;
        b.kind = kind;
        m_doc.blocks.push_back(std::move(b));
    }

    // Ends the current line as a line block (possibly empty).
    void FlushLine() {
        Block b;
        b.kind = Block::Kind::Line;
        b.line = std::move(m_line);
        b.line.mode = m_math ? TextLine::Mode::Math : m_pre ? TextLine::Mode::Pre : TextLine::Mode::Flow;
        b.line.indent = m_indent;
        m_doc.blocks.push_back(std::move(b));
        m_line = TextLine{};
        m_textSinceFlush = false;
    }

    // Drops blanks that stood only between tags on a line that makes no line.
    void DropBlanks() {
        m_line = TextLine{};
        m_textSinceFlush = false;
    }

    // Ends pending text before a block-level tag.
    void FlushPending() {
        if (!m_line.spans.empty())
            FlushLine();
        m_line.center = false;
        m_textSinceFlush = false;
    }

    void Break(int n) {
        if (!m_line.spans.empty() || m_textSinceFlush) {
            FlushLine();
            --n;
        }
        for (int i = 0; i < n; ++i)
            FlushLine();
    }

    void Unknown(const std::string& name) {
        if (m_doc.unknownTags.size() >= kMaxUnknownTags)
            return;
        if (std::find(m_doc.unknownTags.begin(), m_doc.unknownTags.end(), name) == m_doc.unknownTags.end())
            m_doc.unknownTags.push_back(name);
    }

    void Tag(const Token& tok) {
        if (m_inTable) {
            TableTag(tok);
            return;
        }
        if (m_inFooter) {
            FooterTag(tok);
            return;
        }
        const std::string& n = tok.name;
        if (m_inline.Tag(tok))
            return;
        if (n == "BASEFONT") {
            FlushPending();
            Push(Block::Kind::BaseFont);
            m_doc.blocks.back().baseFont = Number(tok.Attr("SIZE"), 10, kMinBaseFont, kMaxBaseFont);
        } else if (n == "FOTTER") {
            if (tok.closing)
                return;
            FlushPending();
            m_inFooter = true;
            m_footer = TextLine{};
        } else if (n == "CENTER") {
            if (!tok.closing)
                m_line.center = true;
        } else if (n == "PAGE") {
            m_inline.PageNumber();
            m_textSinceFlush = true;
        } else if (n == "INDENT") {
            FlushPending();
            m_indent = Number(tok.Attr("NO"), 0, 0, kMaxIndent);
        } else if (n == "BR") {
            if (!tok.closing)
                Break(Number(tok.Attr("SIZE"), 1, 1, kMaxBreakLines));
        } else if (n == "PRE" || n == "MATH") {
            if (m_textSinceFlush || (!Preformatted() && !m_line.spans.empty()))
                FlushLine();
            else
                DropBlanks();
            (n == "PRE" ? m_pre : m_math) = !tok.closing;
        } else if (n == "PROTECT") {
            FlushPending();
            if (!tok.closing) {
                ++m_protect;
                Push(Block::Kind::ProtectBegin);
            } else if (m_protect > 0) {
                --m_protect;
                Push(Block::Kind::ProtectEnd);
            }
        } else if (n == "TABLE") {
            if (tok.closing)
                return;
            FlushPending();
            m_inTable = true;
            m_table = Table{};
            m_table.rows = Number(tok.Attr("ROW"), 0, 0, kMaxTableRows);
            m_table.cols = Number(tok.Attr("COL"), 0, 0, kMaxTableCols);
            m_table.widths.assign(static_cast<std::size_t>(m_table.cols), 8);
            m_table.align = AlignOf(tok.Attr("ALIGN"), Align::Left);
            m_table.margin = Number(tok.Attr("MARGIN"), 0, 0, kMaxIndent);
            m_table.indent = m_indent;
        } else if (n == "IMG") {
            if (tok.closing)
                return;
            FlushPending();
            Push(Block::Kind::Image);
            Image& img = m_doc.blocks.back().image;
            img.src = std::string(tok.Attr("SRC"));
            img.align = AlignOf(tok.Attr("ALIGN"), Align::Left);
            img.sizePercent = Number(tok.Attr("SIZE"), 100, 1, 1000);
            img.indent = m_indent;
        } else if (n == "RP") {
            FlushPending();
            Push(Block::Kind::PageBreak);
        } else if (n == "TD" || n == "TL" || n == "TOH" || n == "TOF" || n == "COLWIDTH" || n == "HEADER" ||
                   n == "LOOP") {
            // Table tags outside a table: nothing to attach them to.
        } else {
            Unknown(n);
        }
    }

    void FooterTag(const Token& tok) {
        const std::string& n = tok.name;
        if (n == "FOTTER" && tok.closing) {
            Block b;
            b.kind = Block::Kind::Footer;
            b.line = std::move(m_footer);
            m_doc.blocks.push_back(std::move(b));
            m_inFooter = false;
        } else if (n == "CENTER") {
            if (!tok.closing)
                m_footer.center = true;
        } else if (n == "PAGE") {
            InlineBuilder(&m_footer.spans).PageNumber();
        } else if (!InlineBuilder(&m_footer.spans).Tag(tok)) {
            Unknown(n);
        }
    }

    // Makes the table at least rows x cols; false when that is beyond the bounds.
    bool Grow(int row, int col) {
        if (row < 0 || col < 0 || row >= kMaxTableRows || col >= kMaxTableCols)
            return false;
        m_table.rows = std::max(m_table.rows, row + 1);
        if (col >= m_table.cols) {
            m_table.cols = col + 1;
            m_table.widths.resize(static_cast<std::size_t>(m_table.cols), 8);
        }
        return true;
    }

    void TableTag(const Token& tok) {
        const std::string& n = tok.name;
        const int big = kMaxTableRows + kMaxTableCols;
        if (n == "TABLE" && tok.closing) {
            Block b;
            b.kind = Block::Kind::Table;
            b.table = std::move(m_table);
            m_doc.blocks.push_back(std::move(b));
            m_inTable = false;
        } else if (n == "COLWIDTH") {
            const int width = Number(tok.value, 8, 0, kMaxColumnWidth);
            const int s = Number(tok.Attr("SCOL"), 0, 0, big);
            const int e = std::max(s, Number(tok.Attr("ECOL"), s, 0, big));
            if (!Grow(0, e))
                return;
            for (int c = s; c <= e; ++c)
                m_table.widths[static_cast<std::size_t>(c)] = width;
        } else if (n == "TD") {
            Cell cell;
            cell.row = Number(tok.Attr("ROW"), 0, 0, big);
            cell.scol = Number(tok.Attr("SCOL"), 0, 0, big);
            cell.ecol = std::max(cell.scol, Number(tok.Attr("ECOL"), cell.scol, 0, big));
            cell.align = AlignOf(tok.Attr("ALIGN"), Align::Left);
            if (!Grow(cell.row, cell.ecol))
                return;
            const bool twoLines =
                Number(tok.Attr("ARRANG"), 0, 0, 9) == 2 || Number(tok.Attr("ARRNG"), 0, 0, 9) == 2;
            std::size_t blank = 0;
            const std::size_t split = twoLines ? SplitPoint(tok.value, &blank) : std::string::npos;
            if (split == std::string::npos) {
                cell.lines.push_back(InlineSpans(tok.value));
            } else {
                cell.lines.push_back(InlineSpans(std::string_view(tok.value).substr(0, split)));
                cell.lines.push_back(InlineSpans(std::string_view(tok.value).substr(split + blank)));
            }
            m_table.cells.push_back(std::move(cell));
        } else if (n == "TL") {
            Ruling r;
            r.style = Number(tok.value, 9, -1, 1000);
            const int sr = Number(tok.Attr("SROW"), 0, 0, big), er = Number(tok.Attr("EROW"), sr, 0, big);
            const int sc = Number(tok.Attr("SCOL"), 0, 0, big), ec = Number(tok.Attr("ECOL"), sc, 0, big);
            r.srow = std::min(sr, er);
            r.erow = std::max(sr, er);
            r.scol = std::min(sc, ec);
            r.ecol = std::max(sc, ec);
            if (!Grow(r.erow, r.ecol))
                return;
            m_table.rulings.push_back(r);
        } else if (n == "TOH" || n == "TOF") {
            NoteRow row;
            row.row = Number(tok.Attr("ROW"), 0, 0, kMaxTableRows);
            row.align = AlignOf(tok.Attr("ALIGN"), Align::Left);
            row.spans = InlineSpans(tok.value);
            (n == "TOH" ? m_table.titles : m_table.notes).push_back(std::move(row));
        } else if (n == "HEADER" || n == "LOOP" || n == "FOTTER") {
            // Sections only group rows; rows are numbered through the whole table.
        } else if (n == "TABLE") {
            // A table opened inside a table: the first one ends here.
            Block b;
            b.kind = Block::Kind::Table;
            b.table = std::move(m_table);
            m_doc.blocks.push_back(std::move(b));
            m_inTable = false;
            Tag(tok);
        } else {
            Unknown(n);
        }
    }

    void Finish() {
        if (m_inTable)
            TableTag(ClosingTag("TABLE"));
        if (m_inFooter)
            FooterTag(ClosingTag("FOTTER"));
        FlushPending();
        for (; m_protect > 0; --m_protect)
            Push(Block::Kind::ProtectEnd);
    }

    Document m_doc;
    TextLine m_line;
    InlineBuilder m_inline{&m_line.spans};
    Token m_tag;
    bool m_textSinceFlush = false;
    bool m_pre = false, m_math = false;
    int m_indent = 0;
    int m_protect = 0;
    bool m_inTable = false;
    Table m_table;
    bool m_inFooter = false;
    TextLine m_footer;
};

} // namespace

Document ReadMarkup(std::string_view cp932) {
    return Reader().Read(cp932);
}

} // namespace zeko::markup
