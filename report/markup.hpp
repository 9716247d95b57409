// The report mark-up as a document model, and its lenient reader. The output tool reads every
// report through ReadMarkup: tag names in any case, blanks after commas and before numbers,
// lines of any length with CR LF or LF, damaged CP932 shown as U+FFFD; unknown tags are
// skipped and listed, cells beyond a table's declared size grow it, and blocks left open close
// at the end. Texts in the model are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zeko::markup {

enum class Align { Left, Right, Center };

// A piece of inline text with its look, a fraction or the page number.
struct Span {
    enum class Kind { Text, Fraction, PageNumber };
    Kind kind = Kind::Text;
    std::string text;
    int script = 0;                // +1 superscript, -1 subscript
    bool overline = false;         // UPL
    int outline = 0;               // heading level 1-4, 0 for body text
    std::vector<Span> over, under; // a fraction's numerator and denominator
};
using Spans = std::vector<Span>;

// One line of text: text that flowed up to a BR (wrapped by the layout), or a PRE or MATH
// line as written. An empty line has no spans.
struct TextLine {
    enum class Mode { Flow, Pre, Math };
    Mode mode = Mode::Flow;
    Spans spans;
    int indent = 0; // half-width characters
    bool center = false;
};

struct Cell {
    int row = 0, scol = 0, ecol = 0;
    Align align = Align::Left;
    std::vector<Spans> lines; // one line, or two for ARRANG=2 with a blank to split at
};

struct Ruling {
    int style = 9;
    int srow = 0, scol = 0, erow = 0, ecol = 0;
};

struct NoteRow { // TOH above the table, TOF below it
    int row = 0;
    Align align = Align::Left;
    Spans spans;
};

struct Table {
    int rows = 0, cols = 0;
    Align align = Align::Left;
    int margin = 0;          // half-width characters before the table
    std::vector<int> widths; // half-width characters per column
    std::vector<Cell> cells;
    std::vector<Ruling> rulings;
    std::vector<NoteRow> titles, notes;
    int indent = 0;
};

struct Image {
    std::string src; // as written between the quotes
    Align align = Align::Left;
    int sizePercent = 100;
    int indent = 0;
};

struct Block {
    enum class Kind { Line, Table, Image, PageBreak, ProtectBegin, ProtectEnd, BaseFont, Footer };
    Kind kind = Kind::Line;
    TextLine line;     // Line; Footer (the footer's content)
    Table table;       // Table
    Image image;       // Image
    int baseFont = 10; // BaseFont: points
};

struct Document {
    std::vector<Block> blocks;
    std::vector<std::string> unknownTags; // names of skipped tags, each once, in order met
};

// Bounds on what a file may declare, so a damaged report cannot make the tool allocate wildly.
inline constexpr int kMaxTableRows = 5000;
inline constexpr int kMaxTableCols = 100;
inline constexpr int kMaxColumnWidth = 400;
inline constexpr int kMaxIndent = 200;
inline constexpr int kMaxBreakLines = 100;
inline constexpr int kMinBaseFont = 4;
inline constexpr int kMaxBaseFont = 72;
inline constexpr std::size_t kMaxUnknownTags = 50; // names listed; the rest are skipped unlisted

Document ReadMarkup(std::string_view cp932);

} // namespace zeko::markup
