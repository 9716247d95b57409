// The report writer: exact bytes of the preamble, pieces and tables, the write-error road,
// the record binding and the user-text helpers (read back through the mark-up reader).
#include "report/markup.hpp"
#include "report/report_file.hpp"
#include "report/report_text.hpp"

#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>
#include <vector>

namespace zeko {
namespace {

namespace fs = std::filesystem;

// The exact bytes a report opened with mode 0 starts with, already in CRLF form. Tests compare
// output byte for byte, so a change to the preamble changes every expectation here.
constexpr const char* kPreamble =
    "<BASEFONT SIZE=10>\r\n<FOTTER>\r\n<CENTER><PAGE></CENTER>\r\n</FOTTER>\r\n";

class ReportFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name joins the process id and the test name, so parallel runs and separate
        // tests never share a folder. remove_all clears anything left behind by an earlier run
        // that stopped part way.
        m_dir = fs::temp_directory_path() / ("zeko_report_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const char* name) const { return (m_dir / name).string(); }

    // Reads in binary mode so "\r\n" reaches the test unchanged. A missing file gives an empty
    // string.
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The bytes a new report holds after `write`, without the preamble.
    std::string Written(const std::function<void(CReportFile&)>& write) {
        const std::string path = PathOf("r.prn");
        {
            CReportFile f(path, 0);
            write(f);
        }
        std::string all = Bytes(path);
        // rfind(kPreamble, 0) returns 0 only when the file starts with the preamble. The substr
        // after it then removes exactly that prefix.
        EXPECT_EQ(all.rfind(kPreamble, 0), 0u);
        return all.substr(std::string(kPreamble).size());
    }

    // The session records every message the report shows, and tests read those messages back
    // through m_ui.services.
    HeadlessSession m_ui;
    fs::path m_dir;
};

// Mode 0 writes the preamble. Mode 1 appends without one, so opening and closing in mode 1 leaves
// the file as it was, and a later "\n" arrives as "\r\n".
TEST_F(ReportFileTest, NewFileHoldsThePreambleAndAppendingAddsNothing) {
    const std::string path = PathOf("KUIANTEI.PRN");
    { CReportFile f(path, 0); }
    EXPECT_EQ(Bytes(path), kPreamble);
    {
        CReportFile f(path, 1);
        EXPECT_TRUE(f.IsOpen());
    }
    EXPECT_EQ(Bytes(path), kPreamble);
    {
        CReportFile f(path, 1);
        f.Printf("<RP>\n");
    }
    EXPECT_EQ(Bytes(path), std::string(kPreamble) + "<RP>\r\n");
    // Appending to a file that is not there yet creates it, still without a preamble.
    const std::string fresh = PathOf("print.prn");
    { CReportFile f(fresh, 1); }
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_EQ(Bytes(fresh), "");
    // None of these opens, whether they create, append or make a new file, may report a message.
    EXPECT_TRUE(m_ui.services.Messages().empty());
}

// Each piece is converted to CP932 and its LF becomes CRLF. A piece longer than 256 bytes is
// written whole rather than cut at that size.
TEST_F(ReportFileTest, PiecesReachTheFileInCp932WithCrLf) {
    const std::string longPiece(300, 'x');
    const std::string bytes = Written([&](CReportFile& f) {
        f.Printf("<IMG SRC=\"%s\",ALIGN=CENTER,SIZE=%d%%>\n", "/w/KUIHAICHI.EMF", 40);
        f.Printf("%s\n", longPiece.c_str()); // over 256 bytes: written whole
        // %9.2f of -1e200 prints every integer digit of the value. The EXPECT_GT below proves this
        // one piece is longer than 256 bytes.
        f.Printf("<TD=%9.2f (kN/m<SUP>2</SUP>),      ROW=%d, SCOL=0, ECOL=0, ALIGN=CENTER>", -1e200,
                 12); // a not-entered value
        f.Printf("\n　　作用力 kN･m\n");
        f.Printf("%s", "<TD=");
    });
    const std::string expected =
        "<IMG SRC=\"/w/KUIHAICHI.EMF\",ALIGN=CENTER,SIZE=40%>\r\n" + longPiece + "\r\n" +
        Format("<TD=%9.2f (kN/m<SUP>2</SUP>),      ROW=12, SCOL=0, ECOL=0, ALIGN=CENTER>", -1e200) + "\r\n" +
        ToCp932("　　作用力 kN･m") + "\r\n<TD=";
    EXPECT_EQ(bytes, expected);
    EXPECT_GT(
        Format("<TD=%9.2f (kN/m<SUP>2</SUP>),      ROW=12, SCOL=0, ECOL=0, ALIGN=CENTER>", -1e200).size(),
        256u);
}

// A character that has no CP932 form is written as "?" and counted. Here the emoji and ü give a
// count of 2.
TEST_F(ReportFileTest, CharactersWithoutCp932FormAreCounted) {
    int unconvertible = -1;
    const std::string bytes = Written([&](CReportFile& f) {
        f.Printf("a?b %s ㎡ Ⅳ\n", "😀");
        f.Printf("%s\n", "ü");
        unconvertible = f.UnconvertibleCount();
    });
    EXPECT_EQ(bytes, "a?b ? " + ToCp932("㎡ Ⅳ") + "\r\n?\r\n");
    // ㎡ and Ⅳ do have CP932 forms, so they are neither replaced nor counted.
    EXPECT_EQ(unconvertible, 2); // the literal "?" is not counted
}

// The expected text shows that Break with 0, 1 or -3 writes a plain <BR>. Only 2 adds SIZE.
TEST_F(ReportFileTest, TagHelpers) {
    const std::string bytes = Written([](CReportFile& f) {
        f.Break(0);
        f.Break(1);
        f.Break(-3);
        f.Break(2);
        f.Indent(14);
        f.Pre(true);
        f.Pre(false);
        f.Protect(true);
        f.Protect(false);
    });
    EXPECT_EQ(bytes, "<BR>\r\n<BR>\r\n<BR>\r\n<BR SIZE=2>\r\n<INDENT "
                     "NO=14>\r\n<PRE>\r\n</PRE>\r\n<PROTECT>\r\n</PROTECT>\r\n");
}

// Cells: width, span, align, group, style, end of row, text.
struct C {
    // Align 0, 1 and 2 come out as LEFT, RIGHT and CENTER in the tests below. A negative group
    // draws no ruling for that cell's row.
    int width, span, align, group, style;
    bool end;
    const char* text;
};

// The table keeps only a pointer to this vector's data, so the vector must outlive every
// WriteTable call that reads it.
std::vector<CReportCell> Cells(std::initializer_list<C> list) {
    std::vector<CReportCell> cells(list.size());
    std::size_t i = 0;
    // Cells are filled in list order, and that order decides which cells share a row, through
    // their end flags.
    for (const C& c : list)
        cells[i++].Set(c.width, c.span, c.align, c.group, c.style, c.end, c.text);
    return cells;
}

// Header cells end rows at the third, seventh and eleventh cell. Widths 4, 5, 6 and 7 come from
// the first four-cell row. Loop and footer rows are numbered on from the header's last row, giving
// rows 3, 4 and 5.
TEST_F(ReportFileTest, WholeTableWithRowsNumberedThroughItsSections) {
    // Header rows of 3, 4 and 4 cells: the first four-cell row gives COL and the widths.
    const auto header = Cells({
        {1, 2, 2, 0, 9, false, "項目"},
        {2, 1, 0, 0, 9, false, nullptr},
        {3, 2, 2, 0, 11, true, "値"},
        {4, 1, 0, 1, 9, false, "a"},
        {5, 1, 0, 1, 9, false, "b"},
        {6, 1, 0, 1, 9, false, "c"},
        {7, 1, 1, 1, 9, true, "d"},
        {9, 1, 0, 1, 9, false, "e"},
        {9, 1, 0, 1, 9, false, "f"},
        {9, 1, 0, 1, 9, false, "g"},
        {9, 1, 0, 1, 9, true, "h"},
    });
    const auto loop = Cells({
        {0, 4, 0, 0, 11, false, "1"},
        {0, 1, 0, 0, 11, false, nullptr},
        {0, 1, 0, 0, 11, false, nullptr},
        {0, 1, 0, 0, 11, true, nullptr},
        {0, 1, 0, -1, 11, false, "2"},
        {0, 1, 0, -1, 11, false, nullptr},
        {0, 1, 0, -1, 11, false, nullptr},
        {0, 1, 0, -1, 11, true, nullptr},
    });
    const auto footer = Cells({{0, 1, 2, 2, 9, false, "計"},
                               {0, 1, 0, 2, 9, false, nullptr},
                               {0, 1, 0, 2, 9, false, nullptr},
                               {0, 1, 0, 2, 9, true, "9"}});
    // Title rows come out as TOH tags and note rows as TOF tags. A title's first value of 2 gives
    // ALIGN=CENTER. A note with nullptr text still writes a TOF, with empty text.
    const CReportTitleRow titles[] = {{2, "表題"}};
    const CReportTitleRow notes[] = {{0, nullptr}, {0, "注"}};
    CReportTable t;
    t.m_nTitleRows = 1;
    t.m_pTitleRows = titles;
    t.m_nNoteRows = 2;
    t.m_pNoteRows = notes;
    // m_nAlign 2 gives ALIGN=CENTER in the TABLE tag, and m_nMargin gives MARGIN.
    t.m_nAlign = 2;
    t.m_nMargin = 3;
    t.m_nHeaderCells = static_cast<int>(header.size());
    t.m_pHeaderCells = header.data();
    t.m_nLoopCells = static_cast<int>(loop.size());
    t.m_pLoopCells = loop.data();
    t.m_nFooterCells = static_cast<int>(footer.size());
    t.m_pFooterCells = footer.data();

    const std::string bytes = Written([&](CReportFile& f) { f.WriteTable(&t); });
    const std::string expected =
        "\t<TABLE ROW=5, COL=4, ALIGN=CENTER, MARGIN=3, HEADER=1, FOTTER=2>\n"
        "\t\t<COLWIDTH=4, SCOL=0, ECOL=0>\n\t\t<COLWIDTH=5, SCOL=1, ECOL=1>\n"
        "\t\t<COLWIDTH=6, SCOL=2, ECOL=2>\n\t\t<COLWIDTH=7, SCOL=3, ECOL=3>\n"
        "\t\t<TOH=表題, ROW=0, ALIGN=CENTER>\n"
        "\t\t<TOF=, ROW=0, ALIGN=LEFT>\n\t\t<TOF=注, ROW=1, ALIGN=LEFT>\n"
        "\t\t<HEADER>\n"
        // group 0 covers row 0, columns 0..3 (the last cell spans 2 from column 2); its last cell gives 11
        "\t\t\t<TL=11, SROW=0, SCOL=0, EROW=0, ECOL=3>\n"
        "\t\t\t<TL=9, SROW=1, SCOL=0, EROW=2, ECOL=3>\n"
        "\t\t\t<TD=項目, ROW=0, SCOL=0, ECOL=1, ALIGN=CENTER>\n"
        "\t\t\t<TD=値, ROW=0, SCOL=2, ECOL=3, ALIGN=CENTER>\n"
        "\t\t\t<TD=a, ROW=1, SCOL=0, ECOL=0, ALIGN=LEFT>\n\t\t\t<TD=b, ROW=1, SCOL=1, ECOL=1, ALIGN=LEFT>\n"
        "\t\t\t<TD=c, ROW=1, SCOL=2, ECOL=2, ALIGN=LEFT>\n\t\t\t<TD=d, ROW=1, SCOL=3, ECOL=3, ALIGN=RIGHT>\n"
        "\t\t\t<TD=e, ROW=2, SCOL=0, ECOL=0, ALIGN=LEFT>\n\t\t\t<TD=f, ROW=2, SCOL=1, ECOL=1, ALIGN=LEFT>\n"
        "\t\t\t<TD=g, ROW=2, SCOL=2, ECOL=2, ALIGN=LEFT>\n\t\t\t<TD=h, ROW=2, SCOL=3, ECOL=3, ALIGN=LEFT>\n"
        "\t\t</HEADER>\n"
        "\t\t<LOOP>\n"
        // the second loop row has a negative group: it draws no ruling
        "\t\t\t<TL=11, SROW=3, SCOL=0, EROW=3, ECOL=3>\n"
        "\t\t\t<TD=1, ROW=3, SCOL=0, ECOL=3, ALIGN=LEFT>\n"
        "\t\t\t<TD=2, ROW=4, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
        "\t\t</LOOP>\n"
        "\t\t<FOTTER>\n"
        "\t\t\t<TL=9, SROW=5, SCOL=0, EROW=5, ECOL=3>\n"
        "\t\t\t<TD=計, ROW=5, SCOL=0, ECOL=0, ALIGN=CENTER>\n"
        "\t\t\t<TD=9, ROW=5, SCOL=3, ECOL=3, ALIGN=LEFT>\n"
        "\t\t</FOTTER>\n"
        "\t</TABLE>\n";
    // The expectation is written with "\n" for readability. Adding '\r' before each '\n' and
    // converting to CP932 gives the bytes the file should hold.
    std::string crlf;
    for (char c : expected) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    EXPECT_EQ(bytes, ToCp932(crlf));
}

TEST_F(ReportFileTest, DegenerateTablesAndSections) {
    const auto noEnd = Cells({{3, 1, 0, 0, 9, false, "x"}, {4, 1, 0, 0, 9, false, "y"}});
    CReportTable noHeader;
    CReportTable flagless;
    flagless.m_nHeaderCells = 2;
    flagless.m_pHeaderCells = noEnd.data();
    int rows = -1;
    const std::string bytes = Written([&](CReportFile& f) {
        // A null table and a table with no header cells both write nothing. This is why the output
        // starts with the flagless table's TABLE line.
        f.WriteTable(nullptr);
        f.WriteTable(&noHeader); // no header cells: nothing, where a division by zero stood
        // With a count of 0, no cells are read and 0 rows are returned.
        rows = f.WriteCells(noEnd.data(), 0, 5);
        f.WriteTable(&flagless); // no end-of-row flag: all header cells form the row
    });
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")),
              "\t<TABLE ROW=1, COL=2, ALIGN=LEFT, MARGIN=0, HEADER=0, FOTTER=0>");
    // With no end flag set, both cells form one row, so the second cell's width of 4 becomes
    // column 1's COLWIDTH.
    EXPECT_NE(bytes.find("<COLWIDTH=4, SCOL=1, ECOL=1>"), std::string::npos);
}

// The first row ends at its third cell. "b" spans columns 1 and 2, so the ruling reaches ECOL=2.
// The style 11 comes from the last cell of the group.
TEST_F(ReportFileTest, CellsAllInGroupZeroGiveOneRulingStyledByTheLast) {
    const auto cells = Cells({{0, 1, 0, 0, 9, false, "a"},
                              {0, 2, 0, 0, 9, false, "b"},
                              {0, 1, 0, 0, 9, true, nullptr},
                              {0, 1, 0, 0, 9, false, nullptr},
                              {0, 1, 0, 0, 9, false, nullptr},
                              {0, 1, 0, 0, 11, true, "c"}});
    int rows = 0;
    // Numbering starts at row 7, the third argument. Two rows are written, so the ruling runs from
    // SROW=7 to EROW=8 and 2 is returned.
    const std::string bytes = Written([&](CReportFile& f) { rows = f.WriteCells(cells.data(), 6, 7); });
    EXPECT_EQ(rows, 2);
    // Cells with nullptr text still take their column, so "c", the third cell of row 8, lands at
    // SCOL=2.
    EXPECT_EQ(bytes, "\t\t\t<TL=11, SROW=7, SCOL=0, EROW=8, ECOL=2>\r\n"
                     "\t\t\t<TD=a, ROW=7, SCOL=0, ECOL=0, ALIGN=LEFT>\r\n"
                     "\t\t\t<TD=b, ROW=7, SCOL=1, ECOL=2, ALIGN=LEFT>\r\n"
                     "\t\t\t<TD=c, ROW=8, SCOL=2, ECOL=2, ALIGN=LEFT>\r\n");
}

TEST_F(ReportFileTest, WriteErrorShowsOnceAndEndsTheReport) {
    const std::string path = PathOf("KUIANTEI.PRN");
    const std::size_t preamble = std::string(kPreamble).size();
    // Both kinds of fault must give the same single message and the same truncation. Only the
    // cause text differs.
    for (FaultyFile::Fault fault : {FaultyFile::Fault::Fail, FaultyFile::Fault::Cut}) {
        m_ui.services.ClearRecords();
        {
            // The factory wraps the real file in a FaultyFile that faults at byte preamble+6.
            // "<RP>\r\n" is exactly 6 bytes, so it fits, and "<BR>\r\n" crosses the limit.
            CReportFile f(path, 0, [&](IFile& inner) {
                return std::make_unique<FaultyFile>(inner, fault, preamble + 6);
            });
            f.Printf("<RP>\n"); // 6 bytes: fits
            f.Printf("<BR>\n"); // reaches the fault once written
            // The fault shows up when buffered bytes are written: Flush returns false and the
            // report closes itself.
            EXPECT_FALSE(f.Flush());
            EXPECT_FALSE(f.IsOpen());
            EXPECT_TRUE(f.Failed()) << "a report cut short is no written report";
            // After a failure, Printf and Break do nothing. The checks below confirm that no "<BR
            // SIZE" reached the file.
            f.Printf("<RP>\n"); // skipped
            f.Break(2);
        }
        ASSERT_EQ(m_ui.services.Messages().size(), 1u);
        // The cause number the messages always had, and the cause in words.
        const std::string cause =
            fault == FaultyFile::Fault::Fail ? "10)\n入出力エラーです" : "13)\nディスクの空きがありません";
        EXPECT_EQ(m_ui.services.LastMessage(), path + " を作成できません。(" + cause);
        const std::string bytes = Bytes(path);
        EXPECT_EQ(bytes.rfind(std::string(kPreamble) + "<RP>\r\n", 0), 0u);
        EXPECT_EQ(bytes.find("<BR SIZE"), std::string::npos);
        // At most the preamble and two 6-byte pieces can be on disk. The exact cut point within
        // the failed piece is not fixed here; the next test requires whole pieces.
        EXPECT_LE(bytes.size(), preamble + 6 + 6);
    }
}

// A failure in the middle of a report longer than the buffer: the message once, every piece
// before the one that failed, nothing after it, and no piece cut short, whether the report is
// new or appended to.
TEST_F(ReportFileTest, WriteErrorInTheMiddleOfABufferedReportKeepsWholePieces) {
    // Pieces of every size: short lines, Japanese, ones beyond the formatting buffer and one
    // beyond the write buffer.
    std::vector<std::string> pieces;
    // Every thousandth piece, starting at 500, is 1500+i bytes of 'L', longer than the formatting
    // buffer. Every seventh piece is a Japanese cell line, and the rest are BR tags.
    for (int i = 0; i < 6000; ++i) {
        if (i % 1000 == 500)
            pieces.push_back(std::string(static_cast<std::size_t>(1500 + i), 'L') + "\n");
        else if (i % 7 == 0)
            pieces.push_back("\t\t\t<TD=杭頭反力" + std::to_string(i) +
                             ", ROW=1, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        else
            pieces.push_back("<BR SIZE=" + std::to_string(i) + ">\n");
    }
    // One piece longer than the write buffer, so it cannot be held in it and must take a different
    // route.
    pieces[3000] = std::string(CReportFile::kBufferSize + 100, 'X') + "\n";
    const std::string path = PathOf("KUIANTEI.PRN");
    const auto writeAll = [&](CReportFile& f) {
        for (const std::string& p : pieces)
            f.Printf("%s", p.c_str());
    };
    {
        // Buffer size 0 writes each piece as it arrives. Its output is the reference that every
        // faulted run must be a prefix of.
        CReportFile whole(path, 0, {}, 0); // each piece written as it comes: the plain road
        writeAll(whole);
    }
    const std::string expected = Bytes(path);
    // The report spans more than three buffers, so the faults placed below land in buffers after
    // the first.
    ASSERT_GT(expected.size(), 3 * CReportFile::kBufferSize);
    // ends[k] is the file offset just after piece k-1, starting from the end of the preamble. Each
    // piece adds its CP932 size with CRLF line ends.
    std::vector<std::size_t> ends{std::string(kPreamble).size()}; // where each piece ends
    for (const std::string& p : pieces)
        ends.push_back(ends.back() + WithCrLf(ToCp932(p)).size());
    // The sum of the piece sizes must equal the reference file, or the offsets used by the cases
    // would be wrong.
    ASSERT_EQ(ends.back(), expected.size());

    const std::string before = "an earlier report\r\n";
    const struct {
        const char* why;
        int append;
        FaultyFile::Fault fault;
        std::uint64_t at;
    } cases[] = {
        {"write fails inside a piece of a later buffer", 0, FaultyFile::Fault::Fail, ends[4500] + 3},
        {"disk fills inside a piece of a later buffer", 0, FaultyFile::Fault::Cut, ends[4500] + 3},
        {"disk fills inside the piece beyond the buffer", 0, FaultyFile::Fault::Cut, ends[3000] - 10},
        {"disk fills right at a piece's end", 0, FaultyFile::Fault::Cut, ends[5500]},
        {"appended report: disk fills inside a piece", 1, FaultyFile::Fault::Cut,
         before.size() + ends[4000] + 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        m_ui.services.ClearRecords();
        // Each case starts from no file. The append case first writes an earlier report that must
        // survive unchanged.
        fs::remove(path);
        std::string start;
        if (c.append != 0) {
            std::ofstream(path, std::ios::binary) << before;
            start = before;
        }
        {
            CReportFile f(path, c.append,
                          [&](IFile& inner) { return std::make_unique<FaultyFile>(inner, c.fault, c.at); });
            writeAll(f);
            EXPECT_FALSE(f.Flush());
            EXPECT_FALSE(f.IsOpen());
            f.Printf("<RP>\n"); // skipped
        }
        ASSERT_EQ(m_ui.services.Messages().size(), 1u);
        const std::string written = Bytes(path);
        // An appended report carries no preamble, so its expected text is the reference without
        // it.
        const std::string report = c.append != 0 ? expected.substr(std::string(kPreamble).size()) : expected;
        // The last whole piece that fits before the fault.
        std::size_t keep = 0;
        // ends rise, so keep ends up as the last piece end at or before the fault. For example, a
        // Cut at exactly ends[5500] keeps all of that piece, since equality is allowed.
        for (std::size_t e : ends) {
            const std::size_t end = e - (c.append != 0 ? std::string(kPreamble).size() : 0);
            if (e >= std::string(kPreamble).size() && start.size() + end <= c.at)
                keep = end;
        }
        // Whatever was written of the piece that failed must be gone, so the size equals exactly
        // the earlier bytes plus the whole pieces.
        EXPECT_EQ(written.size(), start.size() + keep);
        EXPECT_TRUE(written == start + report.substr(0, keep))
            << "the report is the plain one, cut at a piece";
    }
}

TEST_F(ReportFileTest, OpenFailureShowsTheMessageAndWritesNothing) {
    // The "missing" folder is never created, so opening fails and message cause 2 names that
    // folder.
    const std::string path = (m_dir / "missing" / "KUIANTEI.PRN").string();
    CReportFile f(path, 0);
    EXPECT_FALSE(f.IsOpen());
    f.Printf("<RP>\n");
    // A report that never opened returns 0 rows and does not read the cell pointer, so nullptr
    // with a count of 3 is acceptable here.
    EXPECT_EQ(f.WriteCells(nullptr, 3, 0), 0);
    EXPECT_EQ(m_ui.services.LastMessage(),
              path + " を作成できません。(2)\nフォルダ " + (m_dir / "missing").string() + " がありません");
    // A failed open must leave no file behind.
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ReportFileTest, ReportIsBoundToTheRecordOnlyWhileWritten) {
    auto record = CDesignRecord::Create();
    auto other = CDesignRecord::Create();
    EXPECT_EQ(ReportOf(*record), nullptr);
    CReportFile a(PathOf("a.prn"), 0), b(PathOf("b.prn"), 0);
    {
        // The binding lasts as long as its scope. While it lives, ReportOf gives this report for
        // this record only.
        ReportBinding bind(*record, a);
        EXPECT_EQ(ReportOf(*record), &a);
        EXPECT_EQ(ReportOf(*other), nullptr);
        {
            // A nested binding replaces the outer one and puts it back when it ends, so bindings
            // nest like a stack.
            ReportBinding inner(*record, b);
            EXPECT_EQ(ReportOf(*record), &b);
        }
        EXPECT_EQ(ReportOf(*record), &a);
        EXPECT_EQ(+record->m_pReport, 0u); // the image slot stays zero
    }
    EXPECT_EQ(ReportOf(*record), nullptr);
}

// ReportText turns < and > into full-width forms and each tab, CR or LF into a blank.
// ReportCellText also turns commas into full-width commas. ReportPathText keeps <, > and commas
// but turns '"' into '?'.
TEST(ReportText, UserTextsCannotOpenTagsOrEndCells) {
    struct Case {
        std::string in, text, cell, path;
    };
    const Case cases[] = {
        {"A,B<C>", "A,B＜C＞", "A，B＜C＞", "A,B<C>"},
        {"橋台\t(1)\r\n", "橋台 (1)  ", "橋台 (1)  ", "橋台 (1)  "},
        {"C:\\図\\\"x\".EMF", "C:\\図\\\"x\".EMF", "C:\\図\\\"x\".EMF", "C:\\図\\?x?.EMF"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportText(c.in), c.text) << c.in;
        EXPECT_EQ(ReportCellText(c.in), c.cell) << c.in;
        EXPECT_EQ(ReportPathText(c.in), c.path) << c.in;
    }
}

TEST_F(ReportFileTest, UserTextInACellReadsBackAsOneCell) {
    const std::string path = PathOf("r.prn");
    {
        CReportFile f(path, 0);
        f.Printf("<TABLE ROW=1,COL=2>\n");
        // A raw comma would end the TD text at "A". The full-width comma from ReportCellText keeps
        // it one cell.
        f.Printf("<TD=%s,ROW=0,SCOL=0,ECOL=0,ALIGN=LEFT>\n", ReportCellText("A,B<C").c_str());
        f.Printf("<TD=%s,ROW=0,SCOL=1,ECOL=1,ALIGN=LEFT>\n", "x");
        // The escaped "<RP>" must read back as text. The loop below checks that no page break
        // block appears.
        f.Printf("</TABLE>\n%s<BR>\n", ReportText("<RP>ケース").c_str());
    }
    const markup::Document doc = markup::ReadMarkup(Bytes(path));
    const markup::Block* table = nullptr;
    int lines = 0;
    for (const markup::Block& b : doc.blocks) {
        if (b.kind == markup::Block::Kind::Table)
            table = &b;
        if (b.kind == markup::Block::Kind::Line) {
            ++lines;
            ASSERT_EQ(b.line.spans.size(), 1u);
            EXPECT_EQ(b.line.spans[0].text, "＜RP＞ケース");
        }
        EXPECT_NE(b.kind, markup::Block::Kind::PageBreak);
    }
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(lines, 1);
    ASSERT_EQ(table->table.cells.size(), 2u);
    // The first span of the first line of cell 0 holds the whole escaped text. This shows that
    // neither the comma nor the "<" split the cell.
    EXPECT_EQ(table->table.cells[0].lines.at(0).at(0).text, "A，B＜C");
    EXPECT_EQ(table->table.cells[1].scol, 1);
    // Every tag written here must be one the mark-up reader knows.
    EXPECT_TRUE(doc.unknownTags.empty());
}

} // namespace
} // namespace zeko
