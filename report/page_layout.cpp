// Page layout of the report model. The meanings the mark-up leaves to the output tool:
//   - A4 portrait, 20 mm margins; BASEFONT SIZE is the font size in points (default 10).
//   - Outside PRE, text flows and wraps at the text width until a BR ends the line (a BR on an
//     empty line gives one empty line, SIZE=n gives n lines); PRE and MATH lines stay as written.
//   - INDENT NO=n moves what follows right by n half-width characters; COLWIDTH and MARGIN are
//     counted in half-width characters too (a column without COLWIDTH is 8 wide; MARGIN moves
//     the table right). ALIGN=CENTER centres a table; one wider than the text is scaled to fit.
//   - TL 9 frames its rectangle, 11 frames it with all inner lines, 16 draws the top edge,
//     1 the bottom, 2 the left, 3 the right, 0 nothing; any other style is drawn as 9.
//   - OUTLINE 1-4: bold at 1.4, 1.25, 1.1 and 1.0 times the base size; SUP and SUB at 0.7.
//   - IMG SIZE=p%: p% of the text width wide, height from the picture's own proportions.
//   - RP breaks the page unless the page is still empty; a PROTECT block (and every table) that
//     fits on a page but not on the rest of this one starts a new page.
//   - The page footer stands on every page; a later footer (a later report's preamble) replaces
//     it from the page on which it is met.
#include "report/page_layout.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <thread>

namespace zeko::layout {

using markup::Align;
using markup::Block;
using markup::Span;
using markup::Spans;

namespace {

constexpr double kAscent = 0.88;  // of the em, above the baseline
constexpr double kDescent = 0.12; // below it
constexpr double kScriptScale = 0.7;
constexpr double kFractionScale = 0.85;
constexpr double kRuleWidth = 0.5;
constexpr std::size_t kMaxRulingPieces = 200000; // rows covered by all rulings of a table

double OutlineScale(int level) {
    switch (level) {
    case 1:
        return 1.4;
    case 2:
        return 1.25;
    case 3:
        return 1.1;
    default:
        return 1.0;
    }
}

// Decodes one UTF-8 character at s[i]; returns its length (1 for a broken byte).
std::size_t CharLength(std::string_view s, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return std::min(n, s.size() - i);
}

int CharHalfWidths(std::string_view ch) {
    const unsigned char c = static_cast<unsigned char>(ch[0]);
    if (c < 0x80)
        return 1;
    if (ch.size() == 3 && c == 0xEF) {
        // U+FF61..U+FF9F, the half-width katakana and signs: EF BD A1..EF BE 9F.
        const unsigned char c1 = static_cast<unsigned char>(ch[1]), c2 = static_cast<unsigned char>(ch[2]);
        if ((c1 == 0xBD && c2 >= 0xA1) || (c1 == 0xBE && c2 <= 0x9F))
            return 1;
    }
    return 2;
}

// One box of the vertical flow; coordinates are relative to its top.
struct Box {
    enum class Kind { Content, PageBreak, GroupBegin, GroupEnd, Footer };
    Kind kind = Kind::Content;
    double height = 0;
    std::vector<TextRun> texts;
    std::vector<Rule> rules;
    std::vector<Picture> pictures;
    markup::TextLine footer;
    double footerSize = 10;
};

struct Metrics {
    double ascent = 0, descent = 0;
};

class Builder {
  public:
    explicit Builder(const Options& o) : m_o(o) {}

    // The boxes of blocks [first, last), `base` being the base size in force at the first.
    std::vector<Box> Build(const std::vector<Block>& blocks, std::size_t first, std::size_t last,
                           double base) {
        m_base = base;
        for (std::size_t i = first; i < last; ++i) {
            const Block& b = blocks[i];
            switch (b.kind) {
            case Block::Kind::Line:
                AddLine(b.line);
                break;
            case Block::Kind::Table:
                AddTable(b.table);
                break;
            case Block::Kind::Image:
                AddImage(b.image);
                break;
            case Block::Kind::PageBreak:
                Marker(Box::Kind::PageBreak);
                break;
            case Block::Kind::ProtectBegin:
                Marker(Box::Kind::GroupBegin);
                break;
            case Block::Kind::ProtectEnd:
                Marker(Box::Kind::GroupEnd);
                break;
            case Block::Kind::BaseFont:
                m_base = b.baseFont;
                break;
            case Block::Kind::Footer: {
                Box box;
                box.kind = Box::Kind::Footer;
                box.footer = b.line;
                box.footerSize = m_base;
                m_boxes.push_back(std::move(box));
                break;
            }
            }
        }
        return std::move(m_boxes);
    }

    // Width of spans at base size `base`.
    static double Width(const Spans& spans, double base, int pageNumber = 0) {
        double w = 0;
        for (const Span& s : spans)
            w += SpanWidth(s, base, pageNumber);
        return w;
    }

    static Metrics Measure(const Spans& spans, double base) {
        Metrics m{kAscent * base, kDescent * base};
        for (const Span& s : spans) {
            const double size = SpanBase(s, base);
            if (s.kind == Span::Kind::Fraction) {
                const double f = size * kFractionScale, gap = 0.15 * size, axis = 0.3 * size;
                m.ascent = std::max(m.ascent, axis + gap + f);
                m.descent = std::max(m.descent, gap + f - axis);
            } else {
                const double shown = s.script ? size * kScriptScale : size;
                const double shift = s.script > 0 ? 0.4 * size : s.script < 0 ? -0.2 * size : 0;
                m.ascent = std::max(m.ascent, kAscent * shown + shift);
                m.descent = std::max(m.descent, kDescent * shown - shift);
            }
        }
        return m;
    }

    // Draws spans from x on the baseline into `box`.
    static void Emit(const Spans& spans, double x, double baseline, double base, Box* box,
                     int pageNumber = 0) {
        for (const Span& s : spans) {
            const double size = SpanBase(s, base);
            const double w = SpanWidth(s, base, pageNumber);
            if (s.kind == Span::Kind::Fraction) {
                const double f = size * kFractionScale, gap = 0.15 * size, axis = baseline - 0.3 * size;
                const double wo = Width(s.over, f), wu = Width(s.under, f);
                Emit(s.over, x + (w - wo) / 2, axis - gap - kDescent * f, f, box);
                Emit(s.under, x + (w - wu) / 2, axis + gap + kAscent * f, f, box);
                box->rules.push_back(Rule{x + 0.1 * size, axis, x + w - 0.1 * size, axis, kRuleWidth});
            } else {
                const double shown = s.script ? size * kScriptScale : size;
                const double shift = s.script > 0 ? 0.4 * size : s.script < 0 ? -0.2 * size : 0;
                box->texts.push_back(
                    TextRun{x, baseline - shift, shown, s.outline > 0,
                            s.kind == Span::Kind::PageNumber ? std::to_string(pageNumber) : s.text});
                if (s.overline) {
                    const double y = baseline - shift - kAscent * shown - 0.05 * shown;
                    box->rules.push_back(Rule{x, y, x + w, y, kRuleWidth});
                }
            }
            x += w;
        }
    }

  private:
    static double SpanBase(const Span& s, double base) { return base * OutlineScale(s.outline); }

    static double SpanWidth(const Span& s, double base, int pageNumber) {
        const double size = SpanBase(s, base);
        if (s.kind == Span::Kind::Fraction) {
            const double f = size * kFractionScale;
            return std::max(Width(s.over, f), Width(s.under, f)) + 0.2 * size;
        }
        const double shown = s.script ? size * kScriptScale : size;
        const int halves =
            s.kind == Span::Kind::PageNumber ? HalfWidths(std::to_string(pageNumber)) : HalfWidths(s.text);
        return halves * shown / 2;
    }

    double Left() const { return m_o.margin; }
    double TextWidth() const { return m_o.pageWidth - 2 * m_o.margin; }
    double ContentHeight() const { return m_o.pageHeight - 2 * m_o.margin; }
    double Half() const { return m_base / 2.0; }

    void Marker(Box::Kind kind) {
        Box b;
        b.kind = kind;
        m_boxes.push_back(std::move(b));
    }

    // One line box of spans at base size `base`, starting at x (or centred).
    Box LineBox(const Spans& spans, double base, double x, bool center) {
        Box box;
        const Metrics m = Measure(spans, base);
        box.height = std::max(m_o.lineFactor * base * MaxScale(spans), (m.ascent + m.descent) * 1.15);
        const double baseline = (box.height - (m.ascent + m.descent)) / 2 + m.ascent;
        if (center)
            x = Left() + (TextWidth() - Width(spans, base)) / 2;
        Emit(spans, x, baseline, base, &box);
        return box;
    }

    static double MaxScale(const Spans& spans) {
        double s = 1.0;
        for (const Span& sp : spans)
            s = std::max(s, OutlineScale(sp.outline));
        return s;
    }

    // Breaks flowing text into lines no wider than `width`.
    static std::vector<Spans> Wrap(const Spans& spans, double base, double width) {
        std::vector<Spans> lines(1);
        double used = 0;
        for (const Span& s : spans) {
            if (s.kind != Span::Kind::Text) {
                const double w = SpanWidth(s, base, 0);
                if (used + w > width && !lines.back().empty()) {
                    lines.emplace_back();
                    used = 0;
                }
                lines.back().push_back(s);
                used += w;
                continue;
            }
            const double size = SpanBase(s, base) * (s.script ? kScriptScale : 1.0);
            Span piece = s;
            piece.text.clear();
            for (std::size_t i = 0; i < s.text.size();) {
                const std::size_t n = CharLength(s.text, i);
                const double w = CharHalfWidths(std::string_view(s.text).substr(i, n)) * size / 2;
                if (used + w > width + 1e-9 && (used > 0)) {
                    if (!piece.text.empty())
                        lines.back().push_back(piece);
                    piece.text.clear();
                    lines.emplace_back();
                    used = 0;
                }
                piece.text.append(s.text, i, n);
                used += w;
                i += n;
            }
            if (!piece.text.empty())
                lines.back().push_back(piece);
        }
        return lines;
    }

    void AddLine(const markup::TextLine& line) {
        const double x = Left() + line.indent * Half();
        if (line.mode != markup::TextLine::Mode::Flow) {
            m_boxes.push_back(LineBox(line.spans, m_base, x, line.center));
            return;
        }
        const double width = std::max(TextWidth() - line.indent * Half(), 4 * Half());
        for (const Spans& part : Wrap(line.spans, m_base, width))
            m_boxes.push_back(LineBox(part, m_base, x, line.center));
    }

    // A table as the reader gives it: every cell and ruling inside rows x cols. A table built
    // by other means is first brought into that shape.
    void AddTable(const markup::Table& given) {
        if (given.cols <= 0 || given.rows < 0)
            return;
        auto outside = [&](int row, int scol, int ecol) {
            return row < 0 || row >= given.rows || scol < 0 || ecol < scol || ecol >= given.cols;
        };
        auto cellOutside = [&](const markup::Cell& c) { return outside(c.row, c.scol, c.ecol); };
        auto rulingOutside = [&](const markup::Ruling& r) {
            return outside(r.srow, r.scol, r.ecol) || outside(r.erow, r.scol, r.ecol) || r.erow < r.srow;
        };
        // Copied only when it needs bringing into shape: a report's tables hold most of its text.
        std::optional<markup::Table> shaped;
        if (given.widths.size() != static_cast<std::size_t>(given.cols) ||
            std::any_of(given.cells.begin(), given.cells.end(), cellOutside) ||
            std::any_of(given.rulings.begin(), given.rulings.end(), rulingOutside)) {
            shaped = given;
            shaped->widths.resize(static_cast<std::size_t>(shaped->cols), 8);
            std::erase_if(shaped->cells, cellOutside);
            std::erase_if(shaped->rulings, rulingOutside);
        }
        const markup::Table& t = shaped ? *shaped : given;
        double natural = 0;
        for (int w : t.widths)
            natural += std::max(w, 0) * Half();
        double scale = 1.0;
        double x0 = Left() + (t.indent + t.margin) * Half();
        if (t.align == Align::Center)
            x0 = Left() + (TextWidth() - natural) / 2;
        if (natural > TextWidth()) {
            scale = TextWidth() / natural;
            x0 = Left();
        } else if (x0 + natural > Left() + TextWidth()) {
            x0 = Left() + TextWidth() - natural;
        }
        const double base = m_base * scale;
        std::vector<double> colX(static_cast<std::size_t>(t.cols) + 1, x0);
        for (int c = 0; c < t.cols; ++c)
            colX[static_cast<std::size_t>(c) + 1] =
                colX[static_cast<std::size_t>(c)] +
                std::max(t.widths[static_cast<std::size_t>(c)], 0) * base / 2;
        const double left = colX.front(), right = colX.back();
        const double lineH = m_o.lineFactor * base;

        std::vector<int> linesPerRow(static_cast<std::size_t>(t.rows), 1);
        for (const markup::Cell& cell : t.cells)
            linesPerRow[static_cast<std::size_t>(cell.row)] = std::max(
                linesPerRow[static_cast<std::size_t>(cell.row)], static_cast<int>(cell.lines.size()));

        // Cells and rulings by row, so a long table costs its size and not rows times cells. A
        // damaged file could rule the same huge rectangle over and over: the pieces are capped.
        std::vector<std::vector<const markup::Cell*>> cellsOfRow(static_cast<std::size_t>(t.rows));
        for (const markup::Cell& cell : t.cells)
            cellsOfRow[static_cast<std::size_t>(cell.row)].push_back(&cell);
        std::vector<std::vector<const markup::Ruling*>> rulingsOfRow(static_cast<std::size_t>(t.rows));
        std::size_t pieces = 0;
        for (const markup::Ruling& rl : t.rulings) {
            pieces += static_cast<std::size_t>(rl.erow - rl.srow + 1);
            if (pieces > kMaxRulingPieces)
                break;
            for (int r = rl.srow; r <= rl.erow; ++r)
                rulingsOfRow[static_cast<std::size_t>(r)].push_back(&rl);
        }

        Marker(Box::Kind::GroupBegin);
        AddNotes(t.titles, base, left, right);
        for (int r = 0; r < t.rows; ++r) {
            Box box;
            box.height = lineH * linesPerRow[static_cast<std::size_t>(r)];
            box.texts.reserve(cellsOfRow[static_cast<std::size_t>(r)].size());
            box.rules.reserve(
                rulingsOfRow[static_cast<std::size_t>(r)].size() * 2 +
                (rulingsOfRow[static_cast<std::size_t>(r)].empty() ? 0 : static_cast<std::size_t>(t.cols)));
            for (const markup::Cell* cell : cellsOfRow[static_cast<std::size_t>(r)]) {
                const double cl = colX[static_cast<std::size_t>(cell->scol)];
                const double cr = colX[static_cast<std::size_t>(cell->ecol) + 1];
                const double top = (box.height - lineH * static_cast<double>(cell->lines.size())) / 2;
                for (std::size_t k = 0; k < cell->lines.size(); ++k) {
                    const Spans& spans = cell->lines[k];
                    const Metrics m = Measure(spans, base);
                    const double baseline = top + lineH * static_cast<double>(k) +
                                            (lineH - (m.ascent + m.descent)) / 2 + m.ascent;
                    // Half a half-width character keeps text off the rulings.
                    Emit(spans, AlignedX(cell->align, cl, cr, Width(spans, base), base / 4), baseline, base,
                         &box);
                }
            }
            for (const markup::Ruling* rl : rulingsOfRow[static_cast<std::size_t>(r)])
                RuleRow(*rl, r, colX, box.height, &box);
            m_boxes.push_back(std::move(box));
        }
        AddNotes(t.notes, base, left, right);
        Marker(Box::Kind::GroupEnd);
    }

    static double AlignedX(Align a, double left, double right, double width, double pad) {
        switch (a) {
        case Align::Left:
            return left + pad;
        case Align::Right:
            return right - pad - width;
        case Align::Center:
            return (left + right - width) / 2;
        }
        return left;
    }

    void AddNotes(std::vector<markup::NoteRow> rows, double base, double left, double right) {
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a.row < b.row; });
        for (const markup::NoteRow& n : rows) {
            Box box = LineBox(n.spans, base, 0, false);
            // LineBox placed the run at 0; move it into the table's width.
            const double shift = AlignedX(n.align, left, right, Width(n.spans, base), 0);
            for (TextRun& t : box.texts)
                t.x += shift;
            for (Rule& r : box.rules) {
                r.x1 += shift;
                r.x2 += shift;
            }
            m_boxes.push_back(std::move(box));
        }
    }

    // The pieces of ruling `rl` that fall in row r (a box of height h).
    static void RuleRow(const markup::Ruling& rl, int r, const std::vector<double>& colX, double h,
                        Box* box) {
        if (r < rl.srow || r > rl.erow || rl.style == 0)
            return;
        const double l = colX[static_cast<std::size_t>(rl.scol)],
                     rt = colX[static_cast<std::size_t>(rl.ecol) + 1];
        auto hline = [&](double y) { box->rules.push_back(Rule{l, y, rt, y, kRuleWidth}); };
        auto vline = [&](double x) { box->rules.push_back(Rule{x, 0, x, h, kRuleWidth}); };
        switch (rl.style) {
        case 16:
            if (r == rl.srow)
                hline(0);
            break;
        case 1:
            if (r == rl.erow)
                hline(h);
            break;
        case 2:
            vline(l);
            break;
        case 3:
            vline(rt);
            break;
        case 11:
            for (int c = rl.scol; c <= rl.ecol + 1; ++c)
                vline(colX[static_cast<std::size_t>(c)]);
            hline(0);
            if (r == rl.erow)
                hline(h);
            break;
        default:
            vline(l);
            vline(rt);
            if (r == rl.srow)
                hline(0);
            if (r == rl.erow)
                hline(h);
            break;
        }
    }

    void AddImage(const markup::Image& img) {
        const double width = std::min(TextWidth(), TextWidth() * img.sizePercent / 100.0);
        std::optional<std::pair<double, double>> size;
        if (m_o.pictureSize)
            size = m_o.pictureSize(img.src);
        const bool found = size && size->first > 0 && size->second > 0;
        double w = width;
        double h = found ? w * size->second / size->first : w * 0.625;
        if (h > ContentHeight()) {
            w *= ContentHeight() / h;
            h = ContentHeight();
        }
        const double x = img.align == Align::Center
                             ? Left() + (TextWidth() - w) / 2
                             : std::min(Left() + img.indent * Half(), Left() + TextWidth() - w);
        Box box;
        box.height = h;
        if (found) {
            box.pictures.push_back(Picture{x, 0, w, h, img.src});
        } else {
            for (const Rule& r :
                 {Rule{x, 0, x + w, 0}, Rule{x, h, x + w, h}, Rule{x, 0, x, h}, Rule{x + w, 0, x + w, h}})
                box.rules.push_back(r);
            Span name;
            name.text = m_o.missingPictureText ? m_o.missingPictureText(img.src) : PictureFileName(img.src);
            const Spans spans{name};
            Emit(spans, x + (w - Width(spans, m_base)) / 2, h / 2 + 0.38 * m_base, m_base, &box);
        }
        m_boxes.push_back(std::move(box));
    }

    const Options& m_o;
    double m_base = 10;
    std::vector<Box> m_boxes;
};

// Joins rules that continue one another on the same line (a table's frame, row by row).
void MergeRules(std::vector<Rule>* rules) {
    std::vector<Rule> vertical, horizontal, other;
    vertical.reserve(rules->size());
    horizontal.reserve(rules->size());
    for (const Rule& r : *rules) {
        if (r.x1 == r.x2)
            vertical.push_back(Rule{r.x1, std::min(r.y1, r.y2), r.x2, std::max(r.y1, r.y2), r.width});
        else if (r.y1 == r.y2)
            horizontal.push_back(Rule{std::min(r.x1, r.x2), r.y1, std::max(r.x1, r.x2), r.y2, r.width});
        else
            other.push_back(r);
    }
    const double eps = 1e-6;
    auto merge = [&](std::vector<Rule>& v, bool vert) {
        std::sort(v.begin(), v.end(), [&](const Rule& a, const Rule& b) {
            const double fa = vert ? a.x1 : a.y1, fb = vert ? b.x1 : b.y1;
            if (std::abs(fa - fb) > eps)
                return fa < fb;
            return (vert ? a.y1 : a.x1) < (vert ? b.y1 : b.x1);
        });
        std::vector<Rule> out;
        for (const Rule& r : v) {
            if (!out.empty()) {
                Rule& last = out.back();
                const bool same = vert ? std::abs(last.x1 - r.x1) <= eps : std::abs(last.y1 - r.y1) <= eps;
                const double lastEnd = vert ? last.y2 : last.x2, start = vert ? r.y1 : r.x1,
                             end = vert ? r.y2 : r.x2;
                if (same && start <= lastEnd + eps) {
                    (vert ? last.y2 : last.x2) = std::max(lastEnd, end);
                    continue;
                }
            }
            out.push_back(r);
        }
        v = std::move(out);
    };
    merge(vertical, true);
    merge(horizontal, false);
    rules->clear();
    rules->insert(rules->end(), horizontal.begin(), horizontal.end());
    rules->insert(rules->end(), vertical.begin(), vertical.end());
    rules->insert(rules->end(), other.begin(), other.end());
}

constexpr std::size_t kBlocksPerRun = 20000;
constexpr std::size_t kPagesPerRun = 50;
constexpr std::size_t kMaxRuns = 8;

// How many runs `n` items are shared out in: one for a short report, at most one a core.
std::size_t Runs(std::size_t n, std::size_t perRun) {
    const std::size_t cores = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxRuns);
    return std::clamp<std::size_t>(n / perRun, 1, cores);
}

std::size_t RunStart(std::size_t n, std::size_t runs, std::size_t k) {
    return n * k / runs;
}

// Calls f(k) for k in [0, runs), each on a thread of its own when there is more than one.
template <typename F> void InRuns(std::size_t runs, F f) {
    if (runs <= 1) {
        f(0);
        return;
    }
    std::vector<std::thread> threads;
    threads.reserve(runs);
    for (std::size_t k = 0; k < runs; ++k)
        threads.emplace_back([&f, k] { f(k); });
    for (std::thread& t : threads)
        t.join();
}

class Paginator {
  public:
    explicit Paginator(const Options& o) : m_o(o) {}

    // Moves each box's content onto its page: the boxes are spent.
    std::vector<Page> Run(std::vector<Box>& boxes) {
        NewPage();
        int depth = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            Box& b = boxes[i];
            switch (b.kind) {
            case Box::Kind::PageBreak:
                if (m_ink)
                    NewPage();
                break;
            case Box::Kind::GroupBegin:
                if (depth++ == 0) {
                    const double h = GroupHeight(boxes, i);
                    if (m_y > 0 && h <= Height() && m_y + h > Height())
                        NewPage();
                }
                break;
            case Box::Kind::GroupEnd:
                depth = std::max(0, depth - 1);
                break;
            case Box::Kind::Footer:
                m_footer = &b;
                break;
            case Box::Kind::Content:
                Place(b);
                break;
            }
        }
        FinishPage();
        // A break at the very end leaves an empty page behind: it is not printed.
        if (m_pages.size() > 1 && !m_ink)
            m_pages.pop_back();
        return std::move(m_pages);
    }

  private:
    double Height() const { return m_o.pageHeight - 2 * m_o.margin; }

    // The height of the boxes from the group that opens at `begin` to its end.
    static double GroupHeight(const std::vector<Box>& boxes, std::size_t begin) {
        int depth = 0;
        double h = 0;
        for (std::size_t i = begin; i < boxes.size(); ++i) {
            if (boxes[i].kind == Box::Kind::GroupBegin)
                ++depth;
            if (boxes[i].kind == Box::Kind::GroupEnd && --depth == 0)
                break;
            if (boxes[i].kind == Box::Kind::Content)
                h += boxes[i].height;
        }
        return h;
    }

    void Place(Box& b) {
        if (m_y > 0 && m_y + b.height > Height() + 1e-6)
            NewPage();
        const double top = m_o.margin + m_y;
        Page& p = m_pages.back();
        const bool ink = !b.texts.empty() || !b.rules.empty() || !b.pictures.empty();
        for (TextRun& t : b.texts) {
            t.y += top;
            p.texts.push_back(std::move(t));
        }
        for (Rule r : b.rules) {
            r.y1 += top;
            r.y2 += top;
            p.rules.push_back(r);
        }
        for (Picture& pic : b.pictures) {
            pic.y += top;
            p.pictures.push_back(std::move(pic));
        }
        if (ink)
            m_ink = true;
        m_y += b.height;
    }

    void NewPage() {
        if (!m_pages.empty())
            FinishPage();
        Page p;
        p.number = static_cast<int>(m_pages.size()) + 1;
        m_pages.push_back(std::move(p));
        m_y = 0;
        m_ink = false;
    }

    void FinishPage() {
        Page& p = m_pages.back();
        if (m_footer && !m_footer->footer.spans.empty()) {
            Box box;
            const double base = m_footer->footerSize;
            const double w = Builder::Width(m_footer->footer.spans, base, p.number);
            const double x = m_footer->footer.center ? (m_o.pageWidth - w) / 2 : m_o.margin;
            Builder::Emit(m_footer->footer.spans, x, m_o.pageHeight - m_o.margin / 2, base, &box, p.number);
            p.texts.insert(p.texts.end(), box.texts.begin(), box.texts.end());
            p.rules.insert(p.rules.end(), box.rules.begin(), box.rules.end());
        }
    }

    const Options& m_o;
    std::vector<Page> m_pages;
    double m_y = 0;
    bool m_ink = false;
    const Box* m_footer = nullptr;
};

} // namespace

int HalfWidths(std::string_view utf8) {
    int n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t len = CharLength(utf8, i);
        n += CharHalfWidths(utf8.substr(i, len));
        i += len;
    }
    return n;
}

std::string PictureFileName(std::string_view src) {
    const std::size_t cut = src.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? src : src.substr(cut + 1));
}

std::vector<Page> Layout(const markup::Document& doc, const Options& options) {
    // A block's boxes depend only on the block and the base size in force, so a long report's
    // blocks are laid out in runs on several cores, each run from the size its first block sees.
    const std::vector<Block>& blocks = doc.blocks;
    const std::size_t runs =
        options.runs ? std::clamp<std::size_t>(options.runs, 1, std::max<std::size_t>(blocks.size(), 1))
                     : Runs(blocks.size(), kBlocksPerRun);
    std::vector<std::vector<Box>> built(runs);
    std::vector<double> bases(runs, 10);
    for (std::size_t k = 1, i = 0; k < runs; ++k) {
        bases[k] = bases[k - 1];
        for (; i < RunStart(blocks.size(), runs, k); ++i)
            if (blocks[i].kind == Block::Kind::BaseFont)
                bases[k] = blocks[i].baseFont;
    }
    InRuns(runs, [&](std::size_t k) {
        built[k] = Builder(options).Build(blocks, RunStart(blocks.size(), runs, k),
                                          RunStart(blocks.size(), runs, k + 1), bases[k]);
    });
    std::vector<Box> boxes = std::move(built.front());
    for (std::size_t k = 1; k < runs; ++k)
        boxes.insert(boxes.end(), std::make_move_iterator(built[k].begin()),
                     std::make_move_iterator(built[k].end()));
    built.clear();

    std::vector<Page> pages = Paginator(options).Run(boxes);
    // Joining each page's rules is the page's own business: pages are shared out too.
    const std::size_t pageRuns = options.runs ? std::clamp<std::size_t>(options.runs, 1, pages.size())
                                              : Runs(pages.size(), kPagesPerRun);
    InRuns(pageRuns, [&](std::size_t k) {
        for (std::size_t i = RunStart(pages.size(), pageRuns, k); i < RunStart(pages.size(), pageRuns, k + 1);
             ++i)
            MergeRules(&pages[i].rules);
    });
    return pages;
}

} // namespace zeko::layout
