// The table writer and the table of unit labels: the exact mark-up of a table with two header
// rows and spans, user texts escaped in cells, numbers without negative zero and NaN as printf
// writes it, and every unit kind's labels in both unit systems. The written tables are read back
// through the mark-up reader, as the output tool reads them.
#include "report/markup.hpp"
#include "report/report_table.hpp"

#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "report/report_file.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <unistd.h>

namespace zeko {
namespace {

namespace fs = std::filesystem;

// What `write` puts into a new report after the preamble, in UTF-8 with "\n" line ends.
std::string Written(bool si, const std::function<void(CReportTableWriter&)>& write) {
    const fs::path dir = fs::temp_directory_path() / ("zeko_report_table_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "t.prn").string();
    {
        CReportFile f(path, 0);
        CReportTableWriter t(&f, si);
        write(t);
    }
    std::ifstream in(path, std::ios::binary);
    const std::string all(std::istreambuf_iterator<char>(in), {});
    fs::remove_all(dir);
    const std::string text = ToUtf8(all);
    std::string out;
    for (char c : text)
        if (c != '\r')
            out += c;
    const std::string preamble = "<BASEFONT SIZE=10>\n<FOTTER>\n<CENTER><PAGE></CENTER>\n</FOTTER>\n";
    EXPECT_EQ(out.rfind(preamble, 0), 0u);
    return out.substr(preamble.size());
}

const markup::Table& OnlyTable(const markup::Document& doc) {
    for (const markup::Block& b : doc.blocks)
        if (b.kind == markup::Block::Kind::Table)
            return b.table;
    static const markup::Table none{};
    ADD_FAILURE() << "no table";
    return none;
}

std::string CellText(const markup::Cell& c) {
    std::string s;
    for (const markup::Spans& line : c.lines)
        for (const markup::Span& span : line)
            s += span.text;
    return s;
}

// A force table as the chapters write one: a column over both header rows, a heading spanning
// two columns over their unit labels, per-column rulings over the header and the rows.
void WriteForces(CReportTableWriter& t, double m, double s) {
    t.Open(3,
           {{8, "%6.2f", UnitKind::Length}, {12, "%8.2f", UnitKind::Moment}, {12, "%8.2f", UnitKind::Force}});
    t.BeginHeader();
    t.Rule(9, 0, 0, 1, 0);
    t.Rule(9, 0, 1, 0, 2);
    t.RuleColumns(9, 1, 1, 1);
    t.Head(0, 0, "深　度");
    t.HeadUnit(1, 0);
    t.Head(0, 1, 2, "杭頭剛結");
    t.HeadUnit(1, 1, "M (%s)");
    t.HeadUnit(1, 2, "S (%s)");
    t.EndHeader();
    t.BeginLoop();
    t.RuleColumns(9, 2, 2);
    t.Number(2, 0, 1.5);
    t.Number(2, 1, m);
    t.Number(2, 2, s);
    t.Close();
}

TEST(ReportTable, TwoHeaderRowsWithSpansAsTheChaptersWriteThem) {
    const std::string text = Written(true, [](CReportTableWriter& t) { WriteForces(t, -12.345, 0.0); });
    EXPECT_EQ(text, "<TABLE ROW=3,COL=3>\n"
                    "<COLWIDTH=8,SCOL=0,ECOL=0>\n"
                    "<COLWIDTH=12,SCOL=1,ECOL=2>\n"
                    "<HEADER>\n"
                    "<TL=9,SROW=0,SCOL=0,EROW=1,ECOL=0>\n"
                    "<TL=9,SROW=0,SCOL=1,EROW=0,ECOL=2>\n"
                    "<TL=9,SROW=1,SCOL=1,EROW=1,ECOL=1>\n"
                    "<TL=9,SROW=1,SCOL=2,EROW=1,ECOL=2>\n"
                    "<TD=深　度,ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
                    "<TD=(m),ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
                    "<TD=杭頭剛結,ROW=0,SCOL=1,ECOL=2,ALIGN=CENTER>\n"
                    "<TD=M (kN･m),ROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
                    "<TD=S (kN),ROW=1,SCOL=2,ECOL=2,ALIGN=CENTER>\n"
                    "</HEADER>\n"
                    "<LOOP>\n"
                    "<TL=9,SROW=2,SCOL=0,EROW=2,ECOL=0>\n"
                    "<TL=9,SROW=2,SCOL=1,EROW=2,ECOL=1>\n"
                    "<TL=9,SROW=2,SCOL=2,EROW=2,ECOL=2>\n"
                    "<TD=  1.50,ROW=2,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
                    "<TD=  -12.35,ROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
                    "<TD=    0.00,ROW=2,SCOL=2,ECOL=2,ALIGN=CENTER>\n"
                    "</LOOP>\n"
                    "</TABLE>\n");
    // The output tool finds the span and both header rows.
    const markup::Document doc = markup::ReadMarkup(ToCp932(text));
    const markup::Table& t = OnlyTable(doc);
    EXPECT_EQ(t.rows, 3);
    EXPECT_EQ(t.cols, 3);
    bool span = false;
    for (const markup::Cell& c : t.cells)
        span = span || (c.row == 0 && c.scol == 1 && c.ecol == 2 && CellText(c) == "杭頭剛結");
    EXPECT_TRUE(span);
}

TEST(ReportTable, GravitationalDesignsGetTheirUnitsAndKhItsDisplayFactor) {
    const std::string text = Written(false, [](CReportTableWriter& t) {
        WriteForces(t, 1.0, 2.0);
        t.Open(1, {{10, "%8.1f", UnitKind::SubgradeCoefficient}});
        t.HeadUnit(0, 0, "KH (%s)");
        t.Number(0, 0, 0.0125); // kgf/cm³ held, tf/m³ shown
    });
    EXPECT_NE(text.find("<TD=M (tf･m),"), std::string::npos);
    EXPECT_NE(text.find("<TD=S (tf),"), std::string::npos);
    EXPECT_NE(text.find("<TD=KH (tf/m<sup>3</sup>),"), std::string::npos);
    EXPECT_NE(text.find("<TD=    12.5,"), std::string::npos);
    EXPECT_EQ(text.find("kN"), std::string::npos);
}

TEST(ReportTable, UserTextsAreEscapedAndNumbersNeverShowANegativeZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    char nanAsPrintf[32];
    std::snprintf(nanAsPrintf, sizeof nanAsPrintf, "%8.2f", nan);
    const std::string text = Written(true, [&](CReportTableWriter& t) {
        t.Open(5, {{20, "%8.2f"}});
        t.Text(0, 0, "<b>A,B</b>");
        t.Number(1, 0, -0.0);
        t.Number(2, 0, -0.004); // rounds to zero
        t.Number(3, 0, nan);
        t.Number(4, 0, "V=%9.1f", -0.04);
    });
    EXPECT_EQ(text, "<TABLE ROW=5,COL=1>\n"
                    "<COLWIDTH=20,SCOL=0,ECOL=0>\n"
                    "<TD=＜b＞A，B＜/b＞,ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
                    "<TD=    0.00,ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
                    "<TD=    0.00,ROW=2,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
                    "<TD=" +
                        std::string(nanAsPrintf) +
                        ",ROW=3,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
                        "<TD=V=      0.0,ROW=4,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    // The escaped text stays one cell with its whole text.
    const markup::Document doc = markup::ReadMarkup(ToCp932(text));
    const markup::Table& t = OnlyTable(doc);
    ASSERT_FALSE(t.cells.empty());
    EXPECT_EQ(CellText(t.cells[0]), "＜b＞A，B＜/b＞");
}

// Widths grouped as a chapter groups them; each section that was opened is closed, a table
// without a loop closes without one, and note rows sit below the table.
TEST(ReportTable, SectionsWidthGroupsAndNotes) {
    const std::string text = Written(true, [](CReportTableWriter& t) {
        t.Open(1, {{6}, {6}, {8}}, {{6, 0, 0}, {6, 1, 1}, {8, 2, 2}});
        t.Close();
        t.Open(2, {{6, "%4.1f"}}, 1);
        t.Note(0, "※注");
        t.BeginLoop();
        t.Number(0, 0, 1.0);
        t.BeginFooter();
        t.Head(1, 0, "合計");
        t.Close();
    });
    EXPECT_EQ(text, "<TABLE ROW=1,COL=3>\n"
                    "<COLWIDTH=6,SCOL=0,ECOL=0>\n"
                    "<COLWIDTH=6,SCOL=1,ECOL=1>\n"
                    "<COLWIDTH=8,SCOL=2,ECOL=2>\n"
                    "</TABLE>\n"
                    "<TABLE ROW=2,COL=1,FOTTER=1>\n"
                    "<COLWIDTH=6,SCOL=0,ECOL=0>\n"
                    "<TOF=※注, ROW=0, ALIGN=LEFT>\n"
                    "<LOOP>\n"
                    "<TD= 1.0,ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
                    "</LOOP>\n"
                    "<FOTTER>\n"
                    "<TD=合計,ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
                    "</FOTTER>\n"
                    "</TABLE>\n");
}

// The forms the chapters' tables keep: blanks after the commas of the tags, widths and ruling
// styles right-aligned, header rulings in another form than the body's, one width line per
// column, header texts padded by their CP932 width (a full-width character two, a half-width
// katakana one), gaps of a column and of a cell (blanks, tabs, full-width blanks), and the
// superscripts of unit labels in upper case.
TEST(ReportTable, EachTableKeepsItsOwnFormOfTheTags) {
    constexpr ReportTableForm kPadded{.width = "<COLWIDTH=%2d,SCOL=%d,ECOL=%d>\n",
                                      .headRule = "<TL=%2d,SROW=%d,SCOL=%d,EROW=%d,ECOL=%d>\n",
                                      .headPad = 12,
                                      .sup = SupCase::Upper};
    constexpr ReportTableForm kPerColumn = [] {
        ReportTableForm form = kReportSpacedForm;
        form.widthPerColumn = true;
        return form;
    }();
    struct Case {
        const char* what;
        ReportTableForm form;
        std::function<void(CReportTableWriter&)> write;
        const char* want;
    };
    const Case cases[] = {
        {"spaced, with a note row, a column gap and a footer", kReportSpacedForm,
         [](CReportTableWriter& t) {
             t.Open(3, {{4, "%2.0f", UnitKind::None, kReportCenter, "      "}, {10, "%8.3f"}, {10, "%8.3f"}},
                    1);
             t.Note(0, "※注");
             t.BeginHeader();
             t.RuleColumns(9, 0, 0);
             t.Head(0, 0, "No", "  ");
             t.EndHeader();
             t.BeginLoop();
             t.Rule(11, 1, 0, 1, 2);
             t.Number(1, 0, 1.0);
             t.Number(1, 1, 2.5);
             t.BeginFooter();
             t.Head(2, 0, "合計", "     ");
             t.Close();
         },
         "<TABLE ROW=3, COL=3, FOTTER=1>\n"
         "<COLWIDTH= 4, SCOL=0, ECOL=0>\n"
         "<COLWIDTH=10, SCOL=1, ECOL=2>\n"
         "<TOF=※注, ROW=0, ALIGN=LEFT>\n"
         "<HEADER>\n"
         "<TL= 9, SROW=0, SCOL=0, EROW=0, ECOL=0>\n"
         "<TL= 9, SROW=0, SCOL=1, EROW=0, ECOL=1>\n"
         "<TL= 9, SROW=0, SCOL=2, EROW=0, ECOL=2>\n"
         "<TD=No,  ROW=0, SCOL=0, ECOL=0, ALIGN=CENTER>\n"
         "</HEADER>\n"
         "<LOOP>\n"
         "<TL=11, SROW=1, SCOL=0, EROW=1, ECOL=2>\n"
         "<TD= 1,      ROW=1, SCOL=0, ECOL=0, ALIGN=CENTER>\n"
         "<TD=   2.500,ROW=1, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
         "</LOOP>\n"
         "<FOTTER>\n"
         "<TD=合計,     ROW=2, SCOL=0, ECOL=0, ALIGN=CENTER>\n"
         "</FOTTER>\n"
         "</TABLE>\n"},
        {"one width line per column", kPerColumn,
         [](CReportTableWriter& t) {
             t.Open(1, {{8}, {8}});
             t.Close();
         },
         "<TABLE ROW=1, COL=2>\n"
         "<COLWIDTH= 8, SCOL=0, ECOL=0>\n"
         "<COLWIDTH= 8, SCOL=1, ECOL=1>\n"
         "</TABLE>\n"},
        {"header texts padded by their width, rulings aligned in the header only", kPadded,
         [](CReportTableWriter& t) {
             t.Open(2, {{4}, {12, "%8.2f", UnitKind::Stress}, {12, "%8.2f", UnitKind::Moment}});
             t.BeginHeader();
             t.Rule(9, 0, 0, 0, 0);
             t.Head(0, 0, "層 厚");          // ASCII: 5 + 1
             t.Head(0, 1, "μ");              // Greek: two bytes in CP932
             t.HeadUnit(0, 2, "M (%s)");     // half-width katakana: one byte
             t.HeadUnit(1, 1);               // upper-case superscripts
             t.Head(1, 2, "曲げモーメント"); // wider than the pad: no blank
             t.Head(1, 0, "No", "\t\t");     // a gap of its own
             t.EndHeader();
             t.BeginLoop();
             t.Rule(9, 1, 0, 1, 0);
             t.Close();
         },
         "<TABLE ROW=2,COL=3>\n"
         "<COLWIDTH= 4,SCOL=0,ECOL=0>\n"
         "<COLWIDTH=12,SCOL=1,ECOL=2>\n"
         "<HEADER>\n"
         "<TL= 9,SROW=0,SCOL=0,EROW=0,ECOL=0>\n"
         "<TD=層 厚,      ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
         "<TD=μ,         ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
         "<TD=M (kN･m),   ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n"
         "<TD=(kN/m<SUP>2</SUP>),ROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
         "<TD=曲げモーメント,ROW=1,SCOL=2,ECOL=2,ALIGN=CENTER>\n"
         "<TD=No,\t\tROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
         "</HEADER>\n"
         "<LOOP>\n"
         "<TL=9,SROW=1,SCOL=0,EROW=1,ECOL=0>\n"
         "</LOOP>\n"
         "</TABLE>\n"},
        {"body cells take their column's gap unless they give their own", kReportCompactForm,
         [](CReportTableWriter& t) {
             t.Open(1, {{6, "%5.1f", UnitKind::None, kReportCenter, "　　   "},
                        {6, "%d", UnitKind::None, kReportLeft, "  "}});
             t.BeginLoop();
             t.Number(0, 0, 1.0);
             t.Number(0, 0, nullptr, 2.0, "");
             t.Head(0, 1, "---");
             t.Text(0, 1, "a<b", " ");
             t.Close();
         },
         "<TABLE ROW=1,COL=2>\n"
         "<COLWIDTH=6,SCOL=0,ECOL=1>\n"
         "<LOOP>\n"
         "<TD=  1.0,　　   ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
         "<TD=  2.0,ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
         "<TD=---,  ROW=0,SCOL=1,ECOL=1,ALIGN=LEFT>\n"
         "<TD=a＜b, ROW=0,SCOL=1,ECOL=1,ALIGN=LEFT>\n"
         "</LOOP>\n"
         "</TABLE>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = Written(true, [&](CReportTableWriter& t) {
            t.SetForm(c.form);
            c.write(t);
        });
        EXPECT_EQ(text, c.want);
        // The output tool reads every form alike.
        const markup::Document doc = markup::ReadMarkup(ToCp932(text));
        EXPECT_TRUE(doc.unknownTags.empty());
    }
    EXPECT_EQ(ReportCellPad("杭頭ヒンジ", 14), "   ");
    EXPECT_EQ(ReportCellPad("レベル1地震時 液状化考慮", 14), "");
}

// Every unit kind in both systems: gravitational designs never read kN, and each label is the
// one the pages and result windows give that quantity.
TEST(UnitLabels, EveryKindInBothUnitSystems) {
    struct Row {
        UnitKind kind;
        const char *reportSI, *reportGravitational, *pageSI, *pageGravitational;
        double factor;
    };
    const Row rows[] = {
        {UnitKind::None, "", "", "", "", 1.0},
        {UnitKind::Length, "m", "m", "m", "m", 1.0},
        {UnitKind::Displacement, "mm", "mm", "mm", "mm", 1.0},
        {UnitKind::Force, "kN", "tf", "kN", "tf", 1.0},
        {UnitKind::Moment, "kN･m", "tf･m", "kN･m", "tf･m", 1.0},
        {UnitKind::ForcePerLength, "kN/m", "tf/m", "kN/m", "tf/m", 1.0},
        {UnitKind::Stress, "kN/m<sup>2</sup>", "tf/m<sup>2</sup>", "kN/㎡", "tf/㎡", 1.0},
        // E0 is held in kgf/cm² in gravitational designs.
        {UnitKind::DeformationModulus, "kN/m<sup>2</sup>", "kgf/cm<sup>2</sup>", "kN/㎡", "kgf/c㎡", 1.0},
        {UnitKind::UnitWeight, "kN/m<sup>3</sup>", "tf/m<sup>3</sup>", "kN/m3", "tf/m3", 1.0},
        // kH is held in kgf/cm³ and shown in tf/m³, 1000 times the held value.
        {UnitKind::SubgradeCoefficient, "kN/m<sup>3</sup>", "tf/m<sup>3</sup>", "kN/ｍ3", "tf/ｍ3", 1000.0},
        {UnitKind::ForcePerRadian, "kN/rad", "tf/rad", "kN/rad", "tf/rad", 1.0},
        {UnitKind::MomentPerLength, "kN･m/m", "tf･m/m", "kN･m/m", "tf･m/m", 1.0},
        {UnitKind::MomentPerRadian, "kN･m/rad", "tf･m/rad", "kN･m/rad", "tf･m/rad", 1.0},
        {UnitKind::MaterialStress, "N/mm<sup>2</sup>", "kgf/cm<sup>2</sup>", "N/m㎡", "kgf/c㎡", 1.0},
        // The engine holds β in 1/cm and BH in cm: shown in 1/m and m.
        {UnitKind::PileBeta, "1/m", "1/m", "1/m", "1/m", 100.0},
        {UnitKind::LoadingWidth, "m", "m", "m", "m", 0.01},
    };
    ASSERT_EQ(std::size(rows), std::size(kAllUnitKinds)) << "a kind without a row here";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reportSI);
        EXPECT_STREQ(ReportUnitLabel(r.kind, true), r.reportSI);
        EXPECT_STREQ(ReportUnitLabel(r.kind, false), r.reportGravitational);
        EXPECT_STREQ(PageUnitLabel(r.kind, true), r.pageSI);
        EXPECT_STREQ(PageUnitLabel(r.kind, false), r.pageGravitational);
        EXPECT_EQ(UnitDisplayFactor(r.kind, true), 1.0);
        EXPECT_EQ(UnitDisplayFactor(r.kind, false), r.factor);
        EXPECT_EQ(std::string(ReportUnitLabel(r.kind, false)).find("kN"), std::string::npos);
        EXPECT_EQ(std::string(PageUnitLabel(r.kind, false)).find("kN"), std::string::npos);
        // Upper-case superscripts change the tags and nothing else.
        for (bool si : {true, false}) {
            std::string upper = ReportUnitLabel(r.kind, si);
            for (std::size_t at = upper.find("sup>"); at != std::string::npos; at = upper.find("sup>", at))
                upper.replace(at, 3, "SUP");
            EXPECT_EQ(ReportUnitLabel(r.kind, si, SupCase::Upper), upper);
            EXPECT_EQ(ReportUnitLabel(r.kind, si, SupCase::Lower), ReportUnitLabel(r.kind, si));
        }
    }
    EXPECT_EQ(ReportUnitLabel(UnitKind::DeformationModulus, false, SupCase::Upper), "kgf/cm<SUP>2</SUP>");
}

} // namespace
} // namespace zeko
