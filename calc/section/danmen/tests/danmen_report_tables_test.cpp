// The stress tables of the section report: one steel-pipe column written whole, the blocks of
// four columns, the shared head column (any direction, no liquefaction line, the pile numbers
// of a different-length design), the kind headings, the RC row counts by shear method and
// rectangle flag, N/A and M/Z (an area or modulus of 0 leaves the cell empty), and the load-state
// names.
#include "calc/section/danmen/tests/danmen_fixture.hpp"
#include "calc/stability/tests/report_capture.hpp"

#include "record/vocabulary.hpp"
#include "report/tests/golden_file.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace zeko;
using namespace zeko::test;

namespace {

// Each call gives one steel-pipe result whose fixed cells are the same every time; only the
// moment, axial force, area and modulus change. The memset zeroes the whole record first, so every
// slot not set below reads 0 and every text field is empty. The byte at 448 is -1, which
// HeadColumnTexts shows leaves out the liquefaction row.
StressResult Record(double moment, double axial, double area, double modulus) {
    StressResult r;
    std::memset(&r, 0, sizeof r);
    // Values are placed by byte offset to match the offsets the report tables use; dividing by 8
    // gives the double slot, so byte 88 is slot 11.
    auto set = [&r](int byte, double v) { r.item.SetSlot(byte / 8, v); };
    set(0, 1.25);
    set(8, moment);
    set(16, axial);
    set(24, 88.5);
    set(32, 800.0);
    set(40, 12.0);
    set(48, area);
    set(56, modulus);
    set(88, 120.5);
    set(96, -20.25);
    set(104, 140.0);
    set(112, 140.0);
    set(120, 1.0); // fixed head
    set(136, 12.345);
    set(152, 80.0);
    set(256, 3.0);
    set(264, 1.0);
    set(272, 0.0);
    set(280, 1.0);
    set(344, 0.0);
    set(368, 1.0);
    set(448, -1.0);
    // The position text is printed in row 4 of the head column, and the load case, stored as
    // CP932, in row 1.
    std::strcpy(r.szPosition, "Mmax");
    CopyToField(r.szLoadCase, ToCp932("常時"));
    // A shown flag of 1 counts as ticked, so the detail tables print this record.
    r.bShown = 1;
    return r;
}

// SetUp builds the dialog over the design only after the kind is set. Tests that change the kind
// or other design fields later still see the writers follow those fields, because the dialog keeps
// the design pointer.
struct Tables : ::testing::Test {
    AnteiDesign d;
    HeadlessSession ui;
    ReportFolder folder;
    std::unique_ptr<CDanmen> dlg;
    void SetUp() override {
        d->m_nPileKind = kPileSteelPipe;
        dlg = std::make_unique<CDanmen>(d.get(), nullptr);
    }
    // The same record is appended `copies` times, which is how the block tests fill a list with a
    // given number of columns.
    void Add(int g, const StressResult& r, int copies = 1) {
        for (int i = 0; i < copies; ++i)
            dlg->m_aStressResults[g].Add(r);
    }
    // The writer runs against a report file from the folder, and the text it wrote comes back as
    // one string.
    std::string Write(const std::function<void(CReportFile*)>& write) { return folder.Written(write); }
    // The search restarts one character past each hit, so overlapping pieces all count: "aa"
    // occurs twice in "aaa".
    static int Count(const std::string& text, const std::string& piece) {
        int n = 0;
        for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
            ++n;
        return n;
    }
};

// With one record, the table has the label column plus one value column (COL=2) and rows 0 to 22,
// so the whole output can be checked as one string.
TEST_F(Tables, SteelPipeColumnWhole) {
    Add(0, Record(-250.0, 1200.0, 29700.0, 5.8e6));
    const std::string text = Write([&](CReportFile* f) { dlg->WriteSteelPipeStressTable(f, 1); });
    std::string expected = "<PROTECT>\n<INDENT NO=2>\n<TABLE ROW=23, COL=2,ALIGN=CENTER>\n"
                           "<COLWIDTH=26, SCOL=0, ECOL=0>\n<COLWIDTH=17, SCOL=1, ECOL=1>\n<LOOP>\n";
    // Each column gets the same nine ruling boxes, grouping the head rows 0–4 and then the load,
    // section, stress and allowable row spans.
    for (int c = 0; c <= 1; ++c) {
        expected += Format("<TL=9, SROW= 0, SCOL=%d, EROW= 4, ECOL=%d>\n", c, c);
        expected += Format("<TL=9, SROW= 5, SCOL=%d, EROW= 5, ECOL=%d>\n", c, c);
        expected += Format("<TL=9, SROW= 6, SCOL=%d, EROW= 6, ECOL=%d>\n", c, c);
        expected += Format("<TL=9, SROW= 7, SCOL=%d, EROW= 7, ECOL=%d>\n", c, c);
        expected += Format("<TL=9, SROW= 8, SCOL=%d, EROW=10, ECOL=%d>\n", c, c);
        expected += Format("<TL=9, SROW=11, SCOL=%d, EROW=14, ECOL=%d>\n", c, c);
        expected += Format("<TL=9, SROW=15, SCOL=%d, EROW=16, ECOL=%d>\n", c, c);
        expected += Format("<TL=9, SROW=17, SCOL=%d, EROW=19, ECOL=%d>\n", c, c);
        expected += Format("<TL=9, SROW=20, SCOL=%d, EROW=22, ECOL=%d>\n", c, c);
    }
    // Labels fill column 0 from row 5 and values fill column 1. N/A is axial/area × 1000:
    // 1200/29700 × 1000 ≈ 40.4. M/Z uses the moment's magnitude: 250/5.8e6 × 1e6 ≈ 43.1, even
    // though the moment is -250. The pile number 3 comes from byte 256 and the distance 1.250 from
    // byte 0.
    expected += "<TD= 杭 No,\t\t\tROW=5, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                "<TD= 杭頭条件,\t\t\t\tROW=6,SCOL=0,ECOL=0,ALIGN=LEFT>\n"
                "<TD= 杭頭からの距離  (m),\tROW=7,SCOL=0,ECOL=0,ALIGN=LEFT>\n"
                "<TD= 曲げモーメント  (kNm),ROW=8,SCOL=0,ECOL=0,ALIGN=LEFT>\n"
                "<TD= 軸　　力        (kN),ROW=9,SCOL=0,ECOL=0,ALIGN=LEFT>\n"
                "<TD= せん断力        (kN),ROW=10,SCOL=0,ECOL=0,ALIGN=LEFT>\n"
                "<TD= 杭　　径        (mm),ROW=11, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                "<TD= 肉　　厚        (mm),ROW=12, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                "<TD= 断面積        A (mm<SUP>2</SUP>), ROW=13, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                "<TD= 断面係数      Z (mm<SUP>3</SUP>), ROW=14, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                "<TD= N/A             (N/mm<SUP>2</SUP>), ROW=15, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                "<TD= M/Z             (N/mm<SUP>2</SUP>), ROW=16, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                "<TD= σmax           (N/mm<SUP>2</SUP>), ROW=17, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                "<TD= σmin           (N/mm<SUP>2</SUP>), ROW=18, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                "<TD= τ              (N/mm<SUP>2</SUP>), ROW=19, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                "<TD= σca            (N/mm<SUP>2</SUP>), ROW=20, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                "<TD= σta            (N/mm<SUP>2</SUP>), ROW=21, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                "<TD= τa             (N/mm<SUP>2</SUP>), ROW=22, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                "<TD=橋軸方向,ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
                "<TD=常時,ROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
                "<TD=浮力無視,ROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
                "<TD=Mmax,ROW=4,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
                "<TD= 3,ROW= 5,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
                "<TD=固　定, ROW=6, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "<TD=     1.250,ROW= 7,SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "<TD=   -250.00,ROW= 8,SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "<TD=   1200.00,ROW= 9,SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "<TD=     88.50,ROW=10,SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "<TD=    800.00, ROW=11, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "<TD=     12.00, ROW=12, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "<TD=   29700.0, ROW=13, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "<TD= 5800000.0, ROW=14, SCOL=1, ECOL=1, ALIGN=CENTER>\n" +
                Format("<TD=%10.1f, ROW=15, SCOL=1, ECOL=1, ALIGN=CENTER>\n", 1200.0 / 29700.0 * 1000.0) +
                Format("<TD=%10.1f, ROW=16, SCOL=1, ECOL=1, ALIGN=CENTER>\n", 250.0 / 5.8e6 * 1e6) +
                "<TD=     120.5, ROW=17, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "<TD=     -20.2, ROW=18, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "<TD=     12.35, ROW=19, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "<TD=     140.0, ROW=20, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "<TD=     140.0, ROW=21, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "<TD=     80.00, ROW=22, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                "</LOOP>\n</TABLE>\n</PROTECT>\n<BR><BR>\n";
    EXPECT_EQ(text, expected);
}

// A table holds at most four value columns, so each block's COL is its record count plus the label
// column: 1 record gives 2, 4 give 5, 5 give 5 and 2, and 9 give 5, 5 and 2.
TEST_F(Tables, BlocksOfFourColumns) {
    struct Row {
        int records;
        std::vector<int> cols;
    };
    const Row rows[] = {{1, {2}}, {4, {5}}, {5, {5, 2}}, {9, {5, 5, 2}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.records);
        // The list is emptied so each row starts with exactly its own records.
        dlg->m_aStressResults[0].RemoveAll();
        Add(0, Record(10, 10, 1, 1), row.records);
        // All three kinds split into the same blocks. Only H-steel tables have 21 rows, and only
        // soil-cement tables carry the steel-pipe diameter label and the ruling box over rows
        // 20–22 of column 0.
        for (int kind : {kPileSteelPipe, kPileHSteel, kPileSoilCement}) {
            d->m_nPileKind = static_cast<int16_t>(kind);
            const std::string text = Write([&](CReportFile* f) {
                if (kind == kPileHSteel)
                    dlg->WriteHSteelStressTable(f, 1);
                else if (kind == kPileSoilCement)
                    dlg->WriteSoilCementPipeStressTable(f, 1);
                else
                    dlg->WriteSteelPipeStressTable(f, 1);
            });
            // The expected header tail of each block, in block order, with "|" between tables.
            std::string tables;
            for (int c : row.cols)
                tables += Format("COL=%d,ALIGN=CENTER>\n", c) + "|";
            std::string found;
            // For each table header, the first "COL=" after it is the header's own column count;
            // the piece taken runs to the end of that line, e.g. "COL=2,ALIGN=CENTER>\n".
            for (std::size_t at = text.find("<TABLE ROW="); at != std::string::npos;
                 at = text.find("<TABLE ROW=", at + 1)) {
                const std::size_t col = text.find("COL=", at);
                found += text.substr(col, text.find('\n', col) - col + 1) + "|";
            }
            EXPECT_EQ(found, tables) << kind;
            EXPECT_EQ(Count(text, "<TABLE ROW=21,"),
                      kind == kPileHSteel ? static_cast<int>(row.cols.size()) : 0);
            EXPECT_EQ(Count(text, "鋼 管 径"),
                      kind == kPileSoilCement ? static_cast<int>(row.cols.size()) : 0);
            EXPECT_EQ(Count(text, "<TL=9,SROW=20,SCOL=0,EROW=22,ECOL=0>"),
                      kind == kPileSoilCement ? static_cast<int>(row.cols.size()) : 0);
            // The last value cell of the last block is the last record's column.
            const std::size_t loop = text.rfind("</LOOP>");
            ASSERT_NE(loop, std::string::npos);
            // Starting the search at loop - 2 skips the newline that ends the line just before
            // </LOOP>. Value columns are numbered from 1, so a block with COL=c has its last
            // record at SCOL=c-1: 9 records end at SCOL=1 in a COL=2 block.
            const std::size_t lineStart = text.rfind('\n', loop - 2) + 1;
            EXPECT_NE(text.substr(lineStart, loop - lineStart).find(Format("SCOL=%d", row.cols.back() - 1)),
                      std::string::npos);
        }
    }
}

// The steel-pipe, H-steel, soil-cement and RC tables as written, five columns in two blocks, one
// of them without an area or modulus (N/A and M/Z empty).
TEST_F(Tables, TablesAsWritten) {
    // The five records split into a block of four and a block of one; the middle record has zero
    // area and modulus.
    Add(0, Record(-250.0, 1200.0, 29700.0, 5.8e6), 2);
    Add(0, Record(120.0, -300.0, 0.0, 0.0));
    Add(0, Record(80.0, 900.0, 15000.0, 2.1e6), 2);
    const struct {
        const char* name;
        int kind;
        std::function<void(CReportFile*)> write;
    } tables[] = {
        {"steel_pipe", kPileSteelPipe, [&](CReportFile* f) { dlg->WriteSteelPipeStressTable(f, 1); }},
        {"h_steel", kPileHSteel, [&](CReportFile* f) { dlg->WriteHSteelStressTable(f, 1); }},
        {"soil_cement", kPileSoilCement, [&](CReportFile* f) { dlg->WriteSoilCementPipeStressTable(f, 1); }},
        {"rc", kPileRc, [&](CReportFile* f) { dlg->WriteRcStressTable(f, 1); }},
    };
    // Each kind's table for the same five records must match its stored golden text.
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        d->m_nPileKind = static_cast<int16_t>(t.kind);
        ExpectGoldenFile(Write(t.write),
                         std::string("calc/section/danmen/tests/data/stress_") + t.name + ".txt");
    }
}

// Byte 264 at -99 gives the any-direction text and byte 272 at -99 an empty buoyancy cell. The -1
// at byte 448 from Record drops row 3. Byte 120 at 2 prints the hinge text.
TEST_F(Tables, HeadColumnTexts) {
    StressResult r = Record(10, 10, 1, 1);
    r.item.SetSlot(264 / 8, -99.0);
    r.item.SetSlot(272 / 8, -99.0);
    r.item.SetSlot(352 / 8, 2.0);
    r.item.SetSlot(360 / 8, 4.0);
    r.item.SetSlot(120 / 8, 2.0);
    // The third argument is the value column, so every cell here carries SCOL=2.
    std::string text = Write([&](CReportFile* f) { dlg->WriteHeadColumn(f, &r, 2, 0); });
    EXPECT_NE(text.find("<TD=任意方向,ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n"), std::string::npos);
    EXPECT_NE(text.find("<TD=,ROW=2,SCOL=2,ECOL=2,ALIGN=CENTER>\n"), std::string::npos);
    EXPECT_EQ(text.find("ROW=3,"), std::string::npos) << "no liquefaction line for -1";
    EXPECT_NE(text.find("<TD=ヒンジ, ROW=6, SCOL=2, ECOL=2, ALIGN=CENTER>\n"), std::string::npos);

    // With length mode 1 and structure 1, the pile-number cell becomes a direction-pair text. A
    // byte 448 of 0 prints the liquefaction-ignored row and a byte 272 of 1 prints buoyancy
    // considered.
    d->m_nLengthMode = 1;
    d->m_nStructure = 1;
    r.item.SetSlot(448 / 8, 0.0);
    r.item.SetSlot(272 / 8, 1.0);
    text = Write([&](CReportFile* f) { dlg->WriteHeadColumn(f, &r, 1, 0); });
    EXPECT_NE(text.find("<TD=直-軸 3-5,ROW= 5,SCOL=1,ECOL=1,ALIGN=CENTER>\n"), std::string::npos);
    EXPECT_NE(text.find("<TD=液状化無視,ROW=3,SCOL=1,ECOL=1,ALIGN=CENTER>\n"), std::string::npos);
    EXPECT_NE(text.find("<TD=浮力考慮,ROW=2,"), std::string::npos);
    // Moving byte 264 from -99 to 1 reverses the pair order and names the section direction; a
    // byte 448 of 1 prints liquefaction considered.
    r.item.SetSlot(264 / 8, 1.0);
    r.item.SetSlot(448 / 8, 1.0);
    // A user's case name cannot end the cell early.
    CopyToField(r.szLoadCase, ToCp932("A,B"));
    text = Write([&](CReportFile* f) { dlg->WriteHeadColumn(f, &r, 1, 0); });
    EXPECT_NE(text.find("<TD=断面方向,ROW=0,"), std::string::npos);
    EXPECT_NE(text.find("<TD=軸-直 3-5,ROW= 5,"), std::string::npos);
    EXPECT_NE(text.find("<TD=液状化考慮,ROW=3,"), std::string::npos);
    EXPECT_NE(text.find("<TD=A，B,ROW=1,"), std::string::npos);

    // The head condition's byte by pile kind.
    struct Kind {
        int kind, variant, byte;
    };
    // RC and cast-in-place read the head condition at byte 232. SC reads it at byte 160, except
    // variant 2 (its PHC part), which reads byte 120 like PHC. Byte 120 is zeroed so that only the
    // kind's own byte can produce the hinge text.
    for (Kind k : {Kind{kPileRc, 0, 232}, Kind{kPileCastInPlace, 0, 232}, Kind{kPileSc, 0, 160},
                   Kind{kPileSc, 2, 120}, Kind{kPilePhc, 0, 120}}) {
        SCOPED_TRACE(k.kind * 10 + k.variant);
        d->m_nPileKind = static_cast<int16_t>(k.kind);
        StressResult s = Record(1, 1, 1, 1);
        s.item.SetSlot(120 / 8, 0.0);
        s.item.SetSlot(k.byte / 8, 2.0);
        text = Write([&](CReportFile* f) { dlg->WriteHeadColumn(f, &s, 1, k.variant); });
        EXPECT_NE(text.find("<TD=ヒンジ, ROW=6,"), std::string::npos);
    }
}

// Detail 1 of a single-length design prints no heading, and detail 0 prints the level-3 stress
// heading. Length mode 1 adds the kind number, counted from 0 and shown plus one. A block that is
// not first starts with <RP> and drops the level-3 heading. In detail mode the kind number itself
// sits at level 3, and SC adds its suffix.
TEST_F(Tables, KindHeadings) {
    struct Row {
        int lengthMode, kind, kindNo, detail, notFirst;
        const char* expected;
    };
    const Row rows[] = {
        {0, kPileSteelPipe, 0, 1, 0, ""},
        {0, kPileSteelPipe, 0, 0, 0, "<PRE>\n<OUTLINE,LEVEL=3>    応力度計算</OUTLINE>\n\n</PRE>\n"},
        {1, kPileSteelPipe, 0, 0, 0,
         "<PRE>\n<OUTLINE,LEVEL=3>    応力度計算</OUTLINE>\n\n<OUTLINE,LEVEL=4>      杭種番号 1</OUTLINE>\n\n</PRE>\n"},
        {1, kPileSteelPipe, 2, 0, 1, "<RP>\n<PRE>\n<OUTLINE,LEVEL=4>      杭種番号 3</OUTLINE>\n\n</PRE>\n"},
        {1, kPileSteelPipe, 1, 1, 1, "<RP>\n<PRE>\n<OUTLINE,LEVEL=3>    杭種番号 2</OUTLINE>\n\n</PRE>\n"},
        {1, kPileSc, 0, 1, 0, "<PRE>\n<OUTLINE,LEVEL=3>    杭種番号 1 (SC杭)</OUTLINE>\n\n</PRE>\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        d->m_nLengthMode = static_cast<int16_t>(row.lengthMode);
        d->m_nPileKind = static_cast<int16_t>(row.kind);
        EXPECT_EQ(
            Write([&](CReportFile* f) { dlg->WriteKindHeading(f, row.kindNo, row.detail, row.notFirst); }),
            row.expected);
    }
}

// The RC record's bar cell in row 15 is printed from the value at byte 48, 22012. Byte 240 (0.55)
// is τa and byte 416 is 700.
TEST_F(Tables, RcRowsByShearMethodAndRectangleFlag) {
    d->m_nPileKind = kPileRc;
    StressResult r = Record(10, 10, 1, 1);
    r.item.SetSlot(48 / 8, 22012.0); // D22 × 12
    r.item.SetSlot(240 / 8, 0.55);
    r.item.SetSlot(416 / 8, 700.0);
    Add(0, r);
    struct Row {
        int method, rect, tableRows;
        const char* lastLabel;
        const char* effectiveBox; // the ruling box of the effective rows, or none
    };
    // Method 1 with the rectangle flag set ends at τa in row 34 of 35 rows. Clearing the flag adds
    // two effective-depth rows (35–36), giving 37. Method 2 prints the shear shares instead of τa,
    // giving 38 rows with the effective rows at 36–37.
    const Row rows[] = {
        {1, 1, 35, "<TD= τa             (N/mm<SUP>2</SUP>), ROW=34,", nullptr},
        {1, 0, 37, "<TD= 有効高          (mm), ROW=36,", "<TL=9, SROW=35, SCOL=1, EROW=36, ECOL=1>"},
        {2, 1, 38, "<TD= 有効高          (mm), ROW=37,", "<TL=9, SROW=36, SCOL=1, EROW=37, ECOL=1>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tableRows);
        d->m_nShearMethod = static_cast<int16_t>(row.method);
        d->m_nRectConvert = static_cast<int16_t>(row.rect);
        const std::string text = Write([&](CReportFile* f) { dlg->WriteRcStressTable(f, 1); });
        EXPECT_NE(text.find(Format("<TABLE ROW=%d, COL=2,ALIGN=CENTER>\n", row.tableRows)),
                  std::string::npos);
        EXPECT_NE(text.find(row.lastLabel), std::string::npos);
        EXPECT_NE(text.find("<TD=D22 - 12本, ROW=15, SCOL=1, ECOL=1, ALIGN=CENTER>\n"), std::string::npos);
        if (row.effectiveBox != nullptr)
            EXPECT_NE(text.find(row.effectiveBox), std::string::npos);
        else
            EXPECT_EQ(text.find("有効"), std::string::npos);
        // The shear ruling box starting at row 27 ends at row 28 under method 2 and at row 29
        // under method 1.
        EXPECT_EQ(Count(text, "<TL=9, SROW=27, SCOL=0, EROW=" + std::to_string(row.method == 2 ? 28 : 29)),
                  1);
        // τa is method 1's last shear row; method 2 prints the shares instead.
        EXPECT_EQ(text.find("<TD=      0.55, ROW=34,") != std::string::npos, row.method == 1);
        EXPECT_EQ(text.find("Sc              (kN)") != std::string::npos, row.method == 2);
    }
}

// N/A keeps its sign: -500/10000 × 1000 = -50.0. M/Z uses the moment's magnitude: |-100|/1e6 × 1e6
// = 100.0. With an area and modulus of 0, both cells are left out and no nan or inf text from a
// division appears.
TEST_F(Tables, AxialAndBendingStresses) {
    struct Row {
        double moment, axial, area, modulus;
        const char* na; // nullptr: the cell is left out
        const char* mz;
    };
    const Row rows[] = {
        {-100.0, -500.0, 10000.0, 1e6, "     -50.0", "     100.0"}, // M/Z positive, N/A signed
        {100.0, 500.0, 0.0, 0.0, nullptr, nullptr},                 // no area, no modulus (mended)
    };
    for (const Row& row : rows) {
        dlg->m_aStressResults[0].RemoveAll();
        Add(0, Record(row.moment, row.axial, row.area, row.modulus));
        const std::string text = Write([&](CReportFile* f) { dlg->WriteSteelPipeStressTable(f, 1); });
        const std::size_t na = text.find(", ROW=15, SCOL=1,");
        const std::size_t mz = text.find(", ROW=16, SCOL=1,");
        if (row.na == nullptr) {
            EXPECT_EQ(na, std::string::npos);
            EXPECT_EQ(mz, std::string::npos);
            EXPECT_EQ(text.find("nan"), std::string::npos);
            EXPECT_EQ(text.find("inf"), std::string::npos);
        } else {
            EXPECT_NE(text.find(Format("<TD=%s, ROW=15, SCOL=1,", row.na)), std::string::npos);
            EXPECT_NE(text.find(Format("<TD=%s, ROW=16, SCOL=1,", row.mz)), std::string::npos);
        }
    }
}

// Kinds 1 and 3 turn an LV1 or LV2 prefix into the level-1 or level-2 name, with or without a
// trailing 時, and keep any longer tail. Kind 2 maps to the level-1 name only when the structure is
// 0. Kinds 6 and 7 give fixed names whatever the structure.
TEST_F(Tables, LoadStateNames) {
    struct Row {
        const char* name;
        short kind;
        int structure;
        const char* expected;
    };
    const Row rows[] = {
        {"LV1地震", 1, 0, "レベル1地震時"},
        {"LV1地震(橋軸)", 1, 0, "レベル1地震(橋軸)"}, // a longer name keeps its tail
        {"LV2地震", 3, 0, "レベル2地震時"},
        {"LV2地震時", 3, 0, "レベル2地震時"},
        {"常時", 2, 0, "レベル1地震時"}, // kind 2 in a bridge substructure ...
        {"常時", 2, 1, "常時"},          // ... but not in a retaining wall
        {"温度時", 6, 0, "LV1地震+温度"},
        {"温度時", 6, 1, "LV1地震+温度"},
        {"温度時", 7, 0, "温度+風"},
        {"温度時", 7, 1, "温度+風"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the structure changes between rows; the same dialog names every row.
        d->m_nStructure = row.structure;
        EXPECT_EQ(dlg->NormaliseLoadStateName(row.name, row.kind), row.expected);
    }
}

} // namespace
