// The page layout on its model: where columns, rulings, text runs and pictures land (in
// points on A4 with 20 mm margins, base font 10: a half-width character is 5 points wide and a
// line 15 points high), and how the flow breaks into pages.
#include "report/page_layout.hpp"

#include "platform/text.hpp"
#include "report/picture_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <set>
#include <tuple>

namespace zeko::layout {
namespace {

constexpr double kM = 56.693;           // margin
constexpr double kW = 595.276 - 2 * kM; // text width
constexpr double kH = 841.890 - 2 * kM; // text height

std::vector<Page> Lay(const std::string& utf8, Options o = {}) {
    return Layout(markup::ReadMarkup(ToCp932(utf8)), o);
}

// Rules as rounded tuples (x1, y1, x2, y2), so sets compare.
using R = std::tuple<long, long, long, long>;
R Round(double x1, double y1, double x2, double y2) {
    auto r = [](double v) { return static_cast<long>(std::lround(v * 100)); };
    return {r(x1), r(y1), r(x2), r(y2)};
}
std::set<R> Rules(const Page& p) {
    std::set<R> s;
    for (const Rule& r : p.rules)
        s.insert(Round(r.x1, r.y1, r.x2, r.y2));
    return s;
}

const TextRun* Find(const Page& p, const std::string& text) {
    for (const TextRun& t : p.texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

TEST(PageLayout, HalfWidthsFollowTheFixedPitch) {
    EXPECT_EQ(HalfWidths("kN･m"), 4); // the half-width middle dot
    EXPECT_EQ(HalfWidths("杭　反力"), 8);
    EXPECT_EQ(HalfWidths("ｱｲ θ"), 5);
    EXPECT_EQ(HalfWidths(""), 0);
}

TEST(PageLayout, EdgesOfEachRulingStyle) {
    // Columns of 8 half-widths (40 pt), rows of 15 pt; the ruling covers rows 0-2, columns 0-1.
    auto x = [](int c) { return kM + 40 * c; };
    auto y = [](int r) { return kM + 15 * r; };
    auto H = [&](int r) { return Round(x(0), y(r), x(2), y(r)); };
    auto V = [&](int c) { return Round(x(c), y(0), x(c), y(3)); };
    struct Case {
        int style;
        std::set<R> rules;
    };
    const Case cases[] = {
        {9, {H(0), H(3), V(0), V(2)}},
        {6, {H(0), H(3), V(0), V(2)}}, // other styles frame like 9
        {11, {H(0), H(1), H(2), H(3), V(0), V(1), V(2)}},
        {16, {H(0)}},
        {1, {H(3)}},
        {2, {V(0)}},
        {3, {V(2)}},
        {0, {}},
    };
    for (const Case& c : cases) {
        const auto pages = Lay("<TABLE ROW=3,COL=3>\n<TL=" + std::to_string(c.style) +
                               ",SROW=0,SCOL=0,EROW=2,ECOL=1>\n</TABLE>\n");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(Rules(pages[0]), c.rules) << "style " << c.style;
    }
}

TEST(PageLayout, TableColumnsIndentCentreAndFit) {
    // INDENT 2 and MARGIN 1 put the table 15 pt in; COLWIDTH in half-width characters.
    auto pages =
        Lay("<INDENT NO=2>\n<TABLE "
            "ROW=1,COL=3,MARGIN=1>\n<COLWIDTH=4,SCOL=0,ECOL=0>\n<COLWIDTH=10,SCOL=1,ECOL=1>\n"
            "<TL=11,SROW=0,SCOL=0,EROW=0,ECOL=2>\n<TD=ab,ROW=0,SCOL=0,ECOL=0,ALIGN=RIGHT>\n"
            "<TD=杭,ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n<TD=x,ROW=0,SCOL=2,ECOL=2,ALIGN=LEFT>\n</TABLE>\n");
    ASSERT_EQ(pages.size(), 1u);
    const double x0 = kM + 15, x1 = x0 + 20, x2 = x1 + 50, x3 = x2 + 40;
    std::set<double> verticals;
    for (const Rule& r : pages[0].rules)
        if (r.x1 == r.x2)
            verticals.insert(std::round(r.x1 * 100) / 100);
    EXPECT_EQ(verticals, (std::set<double>{std::round(x0 * 100) / 100, std::round(x1 * 100) / 100,
                                           std::round(x2 * 100) / 100, std::round(x3 * 100) / 100}));
    ASSERT_TRUE(Find(pages[0], "ab") && Find(pages[0], "杭") && Find(pages[0], "x"));
    EXPECT_NEAR(Find(pages[0], "ab")->x, x1 - 2.5 - 10, 1e-6);     // right, half a character in
    EXPECT_NEAR(Find(pages[0], "杭")->x, (x1 + x2) / 2 - 5, 1e-6); // centred
    EXPECT_NEAR(Find(pages[0], "x")->x, x2 + 2.5, 1e-6);           // left

    // ALIGN=CENTER centres the table in the text width.
    pages = Lay("<TABLE ROW=1,COL=2,ALIGN=CENTER>\n<TL=9,SROW=0,SCOL=0,EROW=0,ECOL=1>\n</TABLE>\n");
    const double left = kM + (kW - 80) / 2;
    EXPECT_EQ(Rules(pages[0]).count(Round(left, kM, left, kM + 15)), 1u);

    // A table wider than the text (200 half-widths = 1000 pt) is scaled to the text width.
    pages = Lay("<TABLE ROW=1,COL=2>\n<COLWIDTH=100,SCOL=0,ECOL=1>\n<TL=9,SROW=0,SCOL=0,EROW=0,ECOL=1>\n"
                "<TD=a,ROW=0,SCOL=0,ECOL=0,ALIGN=LEFT>\n</TABLE>\n");
    const double scale = kW / 1000;
    EXPECT_EQ(Rules(pages[0]).count(Round(kM, kM, kM + kW, kM)), 1u);
    EXPECT_NEAR(Find(pages[0], "a")->size, 10 * scale, 1e-9);
}

TEST(PageLayout, PreformattedBlanksAndFlowingText) {
    // PRE keeps blanks: what follows them stands where the fixed pitch puts it.
    auto pages = Lay("<PRE>\n  K<SUB>1</SUB>  =　2\n</PRE>\n");
    ASSERT_EQ(pages[0].texts.size(), 3u);
    EXPECT_EQ(pages[0].texts[0].text, "  K");
    EXPECT_NEAR(pages[0].texts[0].x, kM, 1e-9);
    EXPECT_NEAR(pages[0].texts[1].x, kM + 15, 1e-9);
    EXPECT_NEAR(pages[0].texts[1].size, 7, 1e-9);
    EXPECT_NEAR(pages[0].texts[2].x, kM + 15 + 3.5, 1e-9);
    EXPECT_GT(pages[0].texts[1].y, pages[0].texts[0].y); // a subscript sits lower

    // Outside PRE text flows across source lines and wraps at the text width (48 full-width
    // characters at 10 pt), until the BR.
    const std::string fifty(50 * 3, ' ');
    std::string text;
    for (int i = 0; i < 50; ++i)
        text += "杭";
    pages = Lay(text + "\n" + text + "<BR>\n次<BR>\n");
    ASSERT_EQ(pages.size(), 1u);
    const auto& runs = pages[0].texts;
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(HalfWidths(runs[0].text), 96);
    EXPECT_EQ(HalfWidths(runs[1].text), 96);
    EXPECT_EQ(HalfWidths(runs[2].text), 8);
    EXPECT_EQ(runs[3].text, "次");
    for (std::size_t i = 1; i < runs.size(); ++i)
        EXPECT_NEAR(runs[i].y - runs[i - 1].y, 15, 1e-9);

    // Headings: bold, at 1.4 / 1.25 / 1.1 / 1.0 of the base size.
    pages = Lay(
        "<PRE>\n<OUTLINE,LEVEL=1>a</OUTLINE>\n<OUTLINE,LEVEL=2>b</OUTLINE>\n<OUTLINE,LEVEL=3>c</OUTLINE>\n"
        "<OUTLINE,LEVEL=4>d</OUTLINE>\n</PRE>\n");
    const double sizes[] = {14, 12.5, 11, 10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(pages[0].texts[static_cast<std::size_t>(i)].size, sizes[i], 1e-9);
        EXPECT_TRUE(pages[0].texts[static_cast<std::size_t>(i)].bold);
    }
}

// n lines of text in PRE.
std::string Lines(int n, const std::string& word = "x") {
    std::string s = "<PRE>\n";
    for (int i = 0; i < n; ++i)
        s += word + "\n";
    return s + "</PRE>\n";
}

TEST(PageLayout, PagesProtectedBlocksAndPageBreaks) {
    const int perPage = static_cast<int>(kH / 15); // 48 lines
    // A protected block that fits a page but not the rest of this one starts a new page ...
    auto pages = Lay(Lines(perPage - 3) + "<PROTECT>\n" + Lines(5, "p") + "</PROTECT>\n");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Find(pages[0], "p"), nullptr);
    EXPECT_NEAR(Find(pages[1], "p")->y, kM + 15 * 0.5 + 0.38 * 10, 1.0);
    // ... one that fits the rest stays, and one taller than a page is not moved.
    EXPECT_EQ(Lay(Lines(perPage - 5) + "<PROTECT>\n" + Lines(5, "p") + "</PROTECT>\n").size(), 1u);
    pages = Lay(Lines(3) + "<PROTECT>\n" + Lines(perPage + 2, "p") + "</PROTECT>\n");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(Find(pages[0], "p"), nullptr);
    // Tables keep together the same way.
    pages = Lay(Lines(perPage - 1) + "<TABLE ROW=2,COL=1>\n<TD=t,ROW=0,SCOL=0,ECOL=0>\n</TABLE>\n");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(Find(pages[1], "t"), nullptr);

    // RP breaks the page, but never on a page that is still empty; no empty page at the end.
    pages = Lay("<RP>\n<RP>\n" + Lines(1, "a") + "<RP>\n<RP>\n" + Lines(1, "b") + "<RP>\n");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(Find(pages[0], "a"), nullptr);
    EXPECT_NE(Find(pages[1], "b"), nullptr);
}

TEST(PageLayout, FootersNumberPagesThroughTheFile) {
    const std::string preamble = "<BASEFONT SIZE=10>\n<FOTTER>\n<CENTER><PAGE></CENTER>\n</FOTTER>\n";
    const auto pages = Lay(preamble + Lines(100) +
                           "<RP>\n<BASEFONT SIZE=12>\n<FOTTER>\n<PAGE>頁\n</FOTTER>\n" + Lines(1, "y"));
    ASSERT_EQ(pages.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        const TextRun* n = Find(pages[static_cast<std::size_t>(i)], std::to_string(i + 1));
        ASSERT_NE(n, nullptr) << i;
        EXPECT_NEAR(n->x, (595.276 - 5) / 2, 1e-9);
        EXPECT_NEAR(n->y, 841.890 - kM / 2, 1e-9);
        EXPECT_EQ(pages[static_cast<std::size_t>(i)].number, i + 1);
    }
    // The later preamble's footer and base font hold from its page on.
    const TextRun* last = Find(pages[3], "4");
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->x, kM, 1e-9);
    EXPECT_NEAR(last->size, 12, 1e-9);
    EXPECT_NE(Find(pages[3], "頁"), nullptr);
    EXPECT_NEAR(Find(pages[3], "y")->size, 12, 1e-9);
}

// Laid out in runs on several cores, a document gives the very pages it gives in one run: each
// run starts from the base size in force there, footers and protected blocks reach across runs.
TEST(PageLayout, RunsOnSeveralCoresGiveTheSamePages) {
    std::string doc = "<BASEFONT SIZE=10>\n<FOTTER>\n<CENTER><PAGE></CENTER>\n</FOTTER>\n";
    for (int i = 0; i < 12; ++i) {
        doc += Lines(7 + i, "l" + std::to_string(i));
        if (i % 3 == 1)
            doc += "<BASEFONT SIZE=" + std::to_string(8 + i) + ">\n";
        if (i % 4 == 2)
            doc += "<FOTTER>\n<PAGE>頁\n</FOTTER>\n<RP>\n";
        doc += "<PROTECT>\nflowing <SUP>2</SUP> text<BR>\n<TABLE ROW=3,COL=2>\n<COLWIDTH=10,SCOL=0,ECOL=1>\n"
               "<TD=a,ROW=0,SCOL=0,ECOL=0>\n<TD=b,ROW=2,SCOL=1,ECOL=1,ALIGN=RIGHT>\n"
               "<TL=11,SROW=0,SCOL=0,EROW=2,ECOL=1>\n</TABLE>\n</PROTECT>\n<IMG SRC=\"p.emf\",SIZE=30>\n";
    }
    const markup::Document model = markup::ReadMarkup(ToCp932(doc));
    auto laid = [&](std::size_t runs) {
        Options o;
        o.runs = runs;
        std::string out;
        for (const Page& p : Layout(model, o)) {
            out += "page " + std::to_string(p.number) + "\n";
            for (const TextRun& t : p.texts)
                out += std::to_string(t.x) + " " + std::to_string(t.y) + " " + std::to_string(t.size) + " " +
                       std::to_string(t.bold) + " " + t.text + "\n";
            for (const Rule& r : p.rules)
                out += std::to_string(r.x1) + " " + std::to_string(r.y1) + " " + std::to_string(r.x2) + " " +
                       std::to_string(r.y2) + " " + std::to_string(r.width) + "\n";
            for (const Picture& pic : p.pictures)
                out += std::to_string(pic.x) + " " + std::to_string(pic.y) + " " + std::to_string(pic.w) +
                       " " + std::to_string(pic.h) + " " + pic.src + "\n";
        }
        return out;
    };
    ASSERT_GT(Layout(model, {}).size(), 5u);
    const std::string one = laid(1);
    for (std::size_t runs : {2, 3, 7, 1000})
        EXPECT_EQ(laid(runs), one) << runs << " runs";
}

TEST(PageLayout, PictureSizeAndMissingPictures) {
    Options o;
    o.pictureSize = [](const std::string& src) -> std::optional<std::pair<double, double>> {
        if (src == "C:\\w\\KUIHAICHI.EMF")
            return std::make_pair(640.0, 400.0);
        return std::nullopt;
    };
    auto pages = Lay("<IMG SRC=\"C:\\w\\KUIHAICHI.EMF\",ALIGN=CENTER,SIZE=40%>\n"
                     "<IMG SRC=\"/w/ANTEI_KUINEIRE.EMF\", ALIGN=CENTER, SIZE=30%>\n",
                     o);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].pictures.size(), 1u);
    const Picture& p = pages[0].pictures[0];
    EXPECT_NEAR(p.w, 0.4 * kW, 1e-9);
    EXPECT_NEAR(p.h, 0.4 * kW * 400 / 640, 1e-9);
    EXPECT_NEAR(p.x, kM + (kW - p.w) / 2, 1e-9);
    EXPECT_NEAR(p.y, kM, 1e-9);
    // The missing one: a framed box with its file name, under the first picture.
    const TextRun* name = Find(pages[0], "ANTEI_KUINEIRE.EMF");
    ASSERT_NE(name, nullptr);
    const double w = 0.3 * kW, top = kM + p.h, left = kM + (kW - w) / 2;
    EXPECT_EQ(Rules(pages[0]).count(Round(left, top, left + w, top)), 1u);
    EXPECT_EQ(Rules(pages[0]).count(Round(left, top, left, top + w * 0.625)), 1u);
    EXPECT_GT(name->x, left);
}

// An enhanced-metafile header with the given bounds and frame (left, top, right, bottom).
std::string EmfHeader(std::array<int, 4> bounds, std::array<int, 4> frame) {
    std::string b(88, '\0');
    auto put = [&](std::size_t at, int v) { std::memcpy(&b[at], &v, 4); };
    put(0, 1);
    put(4, 88);
    for (int i = 0; i < 4; ++i) {
        put(8 + 4 * static_cast<std::size_t>(i), bounds[static_cast<std::size_t>(i)]);
        put(24 + 4 * static_cast<std::size_t>(i), frame[static_cast<std::size_t>(i)]);
    }
    std::memcpy(&b[40], " EMF", 4);
    return b;
}

TEST(PictureFiles, MetafileProportionsAndWhereAPictureIsFound) {
    using P = std::optional<std::pair<double, double>>;
    EXPECT_EQ(EmfFrameSize(EmfHeader({0, 0, 639, 399}, {0, 0, 16933, 10583})),
              P(std::make_pair(16933.0, 10583.0)));
    EXPECT_EQ(EmfFrameSize(EmfHeader({10, 20, 650, 420}, {0, 0, 0, 0})),
              P(std::make_pair(640.0, 400.0))); // no frame
    EXPECT_EQ(EmfFrameSize(EmfHeader({0, 0, 0, 0}, {5, 5, 5, 5})), std::nullopt);
    EXPECT_EQ(EmfFrameSize(EmfHeader({0, 0, 9, 9}, {0, 0, 9, 9}).substr(0, 87)), std::nullopt); // cut short
    EXPECT_EQ(EmfFrameSize("\x89PNG\r\n\x1a\n" + std::string(100, '\0')), std::nullopt);

    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("zeko_pictures_" + std::to_string(::getpid()));
    fs::create_directories(dir / "work");
    std::ofstream(dir / "KUIHAICHI.EMF") << "x";
    std::ofstream(dir / "work" / "CASE.PNG") << "x";
    EXPECT_EQ(ResolvePicture((dir / "work" / "CASE.PNG").string(), dir),
              dir / "work" / "CASE.PNG");                                       // as written
    EXPECT_EQ(ResolvePicture("work/CASE.PNG", dir), dir / "work" / "CASE.PNG"); // relative to the report
    EXPECT_EQ(ResolvePicture("C:\\zeko\\work\\KUIHAICHI.EMF", dir), dir / "KUIHAICHI.EMF"); // by its name
    EXPECT_EQ(ResolvePicture("/elsewhere/KUIHAICHI.EMF", dir), dir / "KUIHAICHI.EMF");
    EXPECT_EQ(ResolvePicture("/elsewhere/MISSING.EMF", dir), fs::path());
    EXPECT_EQ(ResolvePicture("", dir), fs::path());
    fs::remove_all(dir);
}

} // namespace
} // namespace zeko::layout
