// The PHC, SC and cast-in-place stress tables of the section report: the PHC table's fixed rows
// with the cells a column's shear method leaves empty, the carry-over of a named position's
// method to the Mmax columns after it, the PHC lower pile's row counts and headings, the
// cast-in-place fillers, bar layers and row counts, and the SC row counts.
#include "calc/section/danmen/tests/danmen_fixture.hpp"
#include "calc/stability/tests/report_capture.hpp"

#include "record/vocabulary.hpp"
#include "report/tests/golden_file.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace zeko;
using namespace zeko::test;

namespace {

// Tests build records with Record, then change single slots by byte offset with Set, where byte /
// 8 picks the slot, so byte 152 is slot 19. The records go into the CDanmen's result lists, and
// each test checks the text a stress-table writer leaves in the report folder. Cell2 rebuilds the
// cell a given byte would print, so finding or missing it shows which slot went to which row and
// column. The fixture starts with a PHC pile, shear method 1 and m_nRectConvert 1. Tests change
// these design fields before each Write and the output follows them, so one dialog serves every
// row of a table-driven test.
void Set(StressResult& r, int byte, double v) {
    r.item.SetSlot(byte / 8, v);
}

// A record whose every value slot holds a distinct number (slot k: 1000 + k), so that a cell
// shows which byte it printed; the frame slots as a fixed-head Mmax record of case 0.
StressResult Record(int zone = 1) {
    // Zeroing first keeps the fields the slots do not cover at 0 before strcpy and CopyToField
    // fill the text fields.
    StressResult r;
    std::memset(&r, 0, sizeof r);
    // Every slot first gets its own number; the Set calls below overwrite the frame slots, so
    // those slots never show 1000 + k.
    for (int k = 0; k < StressItem::kSlots; ++k)
        r.item.SetSlot(k, 1000.0 + k);
    Set(r, 168, 2.0);
    Set(r, 256, 1.0);
    Set(r, 264, 1.0);
    Set(r, 272, 0.0);
    Set(r, 280, 1.0);
    Set(r, 344, 0.0);
    // Zone 1 names the record Mmax and any other zone names it 杭頭; Record(4) and Record(0) rely on
    // this.
    Set(r, 368, zone);
    Set(r, 448, -1.0);
    std::strcpy(r.szPosition, zone == 1 ? "Mmax" : "杭頭");
    CopyToField(r.szLoadCase, ToCp932("常時"));
    r.bShown = 1;
    return r;
}

// The value a record of Record() holds at `byte`, as a "%10.2f" cell of row `row`, column c.
std::string Cell2(int byte, int row, int c) {
    // byte / 8 is integer division, so Cell2(152, 23, 1) gives 1019.00, padded to ten characters,
    // in row 23, column 1.
    return Format("<TD=%10.2f,ROW=%d,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", 1000.0 + byte / 8, row, c, c);
}

struct PhcTables : ::testing::Test {
    AnteiDesign d;
    HeadlessSession ui;
    ReportFolder folder;
    std::unique_ptr<CDanmen> dlg;
    void SetUp() override {
        d->m_nPileKind = kPilePhc;
        d->m_nShearMethod = 1;
        d->m_nRectConvert = 1;
        dlg = std::make_unique<CDanmen>(d.get(), nullptr);
    }
    void Add(int g, const StressResult& r) { dlg->m_aStressResults[g].Add(r); }
    std::string Write(const std::function<void(CReportFile*)>& write) { return folder.Written(write); }
    static bool Has(const std::string& text, const std::string& piece) {
        return text.find(piece) != std::string::npos;
    }
};

TEST_F(PhcTables, FixedRowsKeepTheirPlaceAndTheMethodEmptiesCells) {
    Add(0, Record());
    struct Row {
        const char* why;
        int method, rect;
        bool tau, shares, effective;
    } rows[] = {
        {"concrete alone: τ and τa", 1, 1, true, false, false},
        {"concrete alone on the rectangle: with the effective rows", 1, 0, true, false, true},
        {"with spiral bars: the shares and the effective rows", 2, 1, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        d->m_nShearMethod = static_cast<int16_t>(row.method);
        d->m_nRectConvert = static_cast<int16_t>(row.rect);
        const std::string text = Write([&](CReportFile* f) { dlg->WritePhcStressTable(f, 1, 0); });
        // The table keeps 32 rows under every method; only the cells go empty.
        EXPECT_TRUE(Has(text, "<TABLE ROW=32, COL=2,ALIGN=CENTER>\n"));
        EXPECT_TRUE(Has(
            text, "<TL=9, SROW=21, SCOL=1, EROW=28, ECOL=1>\n<TL=9, SROW=29, SCOL=1, EROW=31, ECOL=1>\n"));
        // Every label keeps its row whatever the method.
        EXPECT_TRUE(Has(text,
                        "<TD= τ              (N/mm<SUP>2</SUP>), ROW=20, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                        "<TD= σca            (N/mm<SUP>2</SUP>), ROW=21, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                        "<TD= σca'           (N/mm<SUP>2</SUP>), ROW=22, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                        "<TD= τa1            (N/mm<SUP>2</SUP>), ROW=23, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                        "<TD= CN                                , ROW=24, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                        "<TD= τa             (N/mm<SUP>2</SUP>), ROW=25, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                        "<TD= Sc              (kN)              , ROW=26, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                        "<TD= Ss                                , ROW=27, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                        "<TD= Ps              (kN)              , ROW=28, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                        "<TD= 鋼材配置半径    (mm)              , ROW=29, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                        "<TD= 有効幅          (mm)              , ROW=30, SCOL=0, ECOL=0, ALIGN=LEFT>\n"
                        "<TD= 有効高          (mm)              , ROW=31, SCOL=0, ECOL=0, ALIGN=LEFT>\n"));
        // Slot 4 prints with a B種 suffix at row 11, and slot 13 prints with one decimal at row 21,
        // so neither fits Cell2's two-decimal form.
        EXPECT_TRUE(Has(text, "<TD=   1004.00 B種,ROW=11,SCOL=1,ECOL=1,ALIGN=CENTER>\n"));
        EXPECT_TRUE(Has(text, "<TD=    1013.0,ROW=21,SCOL=1,ECOL=1,ALIGN=CENTER>\n"));
        // Rows 23 and 24 print under every combination, while the rows checked below vary.
        EXPECT_TRUE(Has(text, Cell2(152, 23, 1) + Cell2(144, 24, 1)));
        // τ and τa (slots 17 and 16) print only for method 1, and Sc, Ss and Ps (slots 48 to 50)
        // only for method 2. The effective rows (slots 51 to 53) print for method 2 or when
        // m_nRectConvert is 0.
        EXPECT_EQ(Has(text, Cell2(136, 20, 1)), row.tau);
        EXPECT_EQ(Has(text, Cell2(128, 25, 1)), row.tau);
        EXPECT_EQ(Has(text, Cell2(384, 26, 1) + Cell2(392, 27, 1) + Cell2(400, 28, 1)), row.shares);
        EXPECT_EQ(Has(text, Cell2(408, 29, 1) + Cell2(416, 30, 1) + Cell2(424, 31, 1)), row.effective);
        EXPECT_FALSE(Has(text, "OUTLINE")) << "a single-length design has no kind heading";
    }
}

TEST_F(PhcTables, MmaxColumnsFollowTheNamedPositionBeforeThem) {
    // Record-level method 1; the named position was computed with method 2 and the rectangle.
    Add(0, Record(1));
    StressResult named = Record(4);
    // Slots 54 and 55 carry this record's own method and rectangle flag, which outweigh the
    // design's method 1 for its column.
    Set(named, 432, 2.0);
    Set(named, 440, 0.0);
    Add(0, named);
    Add(0, Record(1));
    const std::string text = Write([&](CReportFile* f) { dlg->WritePhcStressTable(f, 1, 0); });
    // Column 1 is the first Mmax record, column 2 the named position, and column 3 the Mmax record
    // after it.
    EXPECT_TRUE(Has(text, Cell2(136, 20, 1))) << "the first Mmax column keeps the record's method";
    EXPECT_FALSE(Has(text, Cell2(384, 26, 1)));
    EXPECT_FALSE(Has(text, Cell2(136, 20, 2)));
    EXPECT_TRUE(Has(text, Cell2(384, 26, 2) + Cell2(392, 27, 2)));
    EXPECT_FALSE(Has(text, Cell2(136, 20, 3))) << "the Mmax column after it carries method 2";
    EXPECT_TRUE(Has(text, Cell2(384, 26, 3)));
    EXPECT_TRUE(Has(text, Cell2(424, 31, 3)));
}

TEST_F(PhcTables, LowerPileOfAnScDesign) {
    d->m_nPileKind = kPileSc;
    struct Row {
        const char* why;
        int method, rect, rows;
        const char* lastLabel;
    } rows[] = {
        {"method 1 without the rectangle: 26 rows", 1, 1, 26,
         "<TD= τa             (N/mm<SUP>2</SUP>), ROW=25, SCOL=0, ECOL=0, ALIGN=LEFT>\n"},
        {"method 1 on the rectangle: 3 more", 1, 0, 29,
         "<TD= 有効高          (mm)              , ROW=28, SCOL=0, ECOL=0, ALIGN=LEFT>\n"},
        {"method 2: 27 and 3 more", 2, 1, 30,
         "<TD= 有効高          (mm)              , ROW=29, SCOL=0, ECOL=0, ALIGN=LEFT>\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        dlg->m_aStressResults[0].RemoveAll();
        StressResult r = Record();
        Set(r, 160, -999.0); // a PHC-section record of the SC pile
        // For the lower pile the record's slots 54 and 55 decide the rows: the second row keeps
        // the design's rectangle flag of 1 and still gains the effective rows.
        Set(r, 432, row.method);
        Set(r, 440, row.rect);
        Add(0, r);
        const std::string text = Write([&](CReportFile* f) { dlg->WritePhcStressTable(f, 1, 2); });
        // The base is 26 rows, the effective rows add three for 29, and method 2's 27 rows plus
        // three make 30.
        EXPECT_TRUE(Has(text, Format("<TABLE ROW=%d, COL=2,ALIGN=CENTER>\n", row.rows)));
        EXPECT_TRUE(Has(text, "<TD=PHC杭,\t\t\t\t\t\t\tROW=2, SCOL=0, ECOL=0, ALIGN=CENTER>\n"));
        EXPECT_TRUE(Has(text, row.lastLabel));
        // No label sits at row = count, so the last label is at count − 1.
        EXPECT_FALSE(Has(text, Format("ROW=%d, SCOL=0", row.rows)));
        // The rows follow each other: σca right after σmin for method 2.
        EXPECT_EQ(Has(text, "<TD= σca            (N/mm<SUP>2</SUP>), ROW=20,"), row.method == 2);
    }
    // Only SC records: no lower-pile table at all.
    dlg->m_aStressResults[0].RemoveAll();
    // Without a record marked -999 at byte 160, the lower-pile writer writes nothing, not even a
    // heading.
    Add(0, Record());
    EXPECT_EQ(Write([&](CReportFile* f) { dlg->WritePhcStressTable(f, 1, 2); }), "");
}

TEST_F(PhcTables, HeadingsOfADifferentLengthDesign) {
    d.DifferentLengths();
    d->m_nPileKind = kPileSc;
    for (int g = 0; g < 2; ++g) {
        StressResult r = Record();
        Set(r, 160, -999.0);
        Set(r, 432, 1.0);
        Set(r, 440, 1.0);
        Add(g, r);
    }
    std::string text = Write([&](CReportFile* f) { dlg->WritePhcStressTable(f, 1, 2); });
    EXPECT_EQ(text.rfind("<PRE>\n<RP>\n<OUTLINE,LEVEL=3>    杭種番号 1 (PHC杭)</OUTLINE>\n\n</PRE>\n", 0),
              0u);
    EXPECT_TRUE(Has(text, "<PRE>\n<RP>\n<OUTLINE,LEVEL=3>    杭種番号 2 (PHC杭)</OUTLINE>\n\n</PRE>\n"));
    // With 0 as the second argument, the 応力度計算 heading comes first at level 3 and the kind
    // headings drop to level 4. Every kind after the first gets an extra <RP> before its block.
    text = Write([&](CReportFile* f) { dlg->WritePhcStressTable(f, 0, 2); });
    EXPECT_EQ(text.rfind("<PRE>\n<OUTLINE,LEVEL=3>    応力度計算</OUTLINE>\n\n<RP>\n"
                         "<OUTLINE,LEVEL=4>      杭種番号 1 (PHC杭)</OUTLINE>\n\n</PRE>\n",
                         0),
              0u);
    EXPECT_TRUE(
        Has(text, "<RP>\n<PRE>\n<RP>\n<OUTLINE,LEVEL=4>      杭種番号 2 (PHC杭)</OUTLINE>\n\n</PRE>\n"));
}

// The PHC, SC and cast-in-place tables as written, five columns in two blocks: two named
// positions and three Mmax rows.
TEST_F(PhcTables, TablesAsWritten) {
    // Records 0 and 1 take zone 0 and are named 杭頭; records 2 to 4 are the Mmax rows.
    for (int i = 0; i < 5; ++i)
        Add(0, Record(i < 2 ? 0 : 1));
    const struct {
        const char* name;
        int kind;
        std::function<void(CReportFile*)> write;
    } tables[] = {
        {"phc", kPilePhc, [&](CReportFile* f) { dlg->WritePhcStressTable(f, 1, 0); }},
        {"sc", kPileSc, [&](CReportFile* f) { dlg->WriteScStressTable(f, 1); }},
        {"cast_in_place", kPileCastInPlace, [&](CReportFile* f) { dlg->WriteCastInPlaceStressTable(f, 1); }},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        // The pile kind is switched on the design before each write, and the same five records
        // feed all three writers.
        d->m_nPileKind = static_cast<int16_t>(t.kind);
        // The whole output must match the stored text for that table under the data folder.
        ExpectGoldenFile(Write(t.write),
                         std::string("calc/section/danmen/tests/data/stress_") + t.name + ".txt");
    }
}

struct CastInPlace : PhcTables {
    void SetUp() override {
        PhcTables::SetUp();
        // This runs after the base SetUp, so the cast-in-place kind replaces the PHC kind set
        // there.
        d->m_nPileKind = kPileCastInPlace;
    }
};

TEST_F(CastInPlace, RowCountsLayersAndFillers) {
    StressResult r = Record();
    // Slots 6, 7 and 8 describe the first bar layer and print as D25 - 20本 and ctc 150.
    Set(r, 48, 25.0);
    Set(r, 56, 20.0);
    Set(r, 64, 150.0);
    Set(r, 72, 0.0); // one bar layer
    // 100000 at byte 112 shows as ***** at row 20, and 0.5 at byte 120 as 0.500 at row 21.
    Set(r, 112, 100000.0);
    Set(r, 120, 0.5);
    Set(r, 304, 0.0); // Sc: nothing
    Add(0, r);
    struct Row {
        int method, rows, last;
    } rows[] = {{1, 43, 42}, {2, 39, 38}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        d->m_nShearMethod = static_cast<int16_t>(row.method);
        d->m_nStressPosition = 1;
        const std::string text = Write([&](CReportFile* f) { dlg->WriteCastInPlaceStressTable(f, 1); });
        EXPECT_TRUE(Has(text, Format("<TABLE ROW=%d, COL=2, ALIGN=CENTER>\n", row.rows)));
        EXPECT_TRUE(
            Has(text, Format("<TD= 必要スターラップ(mm<SUP>2</SUP>), ROW=%d, SCOL=0, ECOL=0,ALIGN=LEFT>\n",
                             row.last)));
        EXPECT_TRUE(Has(text, Format("<TL=9, SROW=%d, SCOL=1, EROW=%d, ECOL=1>\n", row.last - 5, row.last)));
        EXPECT_TRUE(Has(text, "<TD=D25 - 20本, ROW=14, SCOL=1, ECOL=1, ALIGN=CENTER>\n"
                              "<TD=ctc 150,ROW=15,SCOL=1,ECOL=1,ALIGN=CENTER>\n"));
        EXPECT_FALSE(Has(text, "ROW=16,SCOL=1")) << "one layer leaves rows 16 and 17 empty";
        EXPECT_FALSE(Has(text, "ROW=17,SCOL=1"));
        EXPECT_TRUE(Has(text, "<TD=*****, ROW=20, SCOL=1, ECOL=1, ALIGN=CENTER>\n"));
        EXPECT_TRUE(Has(text, "<TD=     0.500, ROW=21, SCOL=1, ECOL=1, ALIGN=CENTER>\n"));
        // The Sc value of 0 shows as ----- three rows above the last.
        EXPECT_TRUE(Has(text, Format("<TD=-----, ROW=%d, SCOL=1, ECOL=1, ALIGN=CENTER>\n", row.last - 3)));
        // Cpt at row 34 appears only with method 1.
        EXPECT_EQ(Has(text, "<TD= Cpt,ROW=34,SCOL=0,ECOL=0,ALIGN=LEFT>\n"), row.method == 1);
        // With stress position 1 the table closes with no note after it.
        EXPECT_TRUE(text.ends_with("</LOOP>\n</TABLE>\n<BR>\n</PROTECT>\n"));
    }
    // A second layer fills rows 16 and 17; the outermost-bar note follows the table.
    Set(r, 72, 22.0);
    Set(r, 80, 10.0);
    Set(r, 88, 300.0);
    dlg->m_aStressResults[0].RemoveAll();
    Add(0, r);
    // Stress position 2 brings the note, and the shear method still holds 2 from the last loop
    // row.
    d->m_nStressPosition = 2;
    const std::string text = Write([&](CReportFile* f) { dlg->WriteCastInPlaceStressTable(f, 1); });
    EXPECT_TRUE(Has(text, "<TD=D22 - 10本,ROW=16,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
                          "<TD=ctc 300,ROW=17,SCOL=1,ECOL=1,ALIGN=CENTER>\n"));
    EXPECT_TRUE(text.ends_with(
        "</TABLE>\n<BR>\n<PRE>\n    鉄筋応力度は最遠鉄筋の応力度である\n\n</PRE>\n</PROTECT>\n"));
}

TEST_F(PhcTables, ScRowCounts) {
    d->m_nPileKind = kPileSc;
    Add(0, Record());
    struct Row {
        int area, rect, rows;
        const char* last;
    } rows[] = {
        {2, 0, 30, "<TD= τa             (N/mm<SUP>2</SUP>), ROW=29, SCOL=0, ECOL=0, ALIGN=LEFT>\n"},
        {1, 1, 32, "<TD= τa             (N/mm<SUP>2</SUP>), ROW=31, SCOL=0, ECOL=0, ALIGN=LEFT>\n"},
        {1, 0, 35, "<TD= 有効高          (mm), ROW=34, SCOL=0, ECOL=0, ALIGN=LEFT>\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rows);
        // Area 2 gives 30 rows, area 1 adds two for 32, and m_nRectConvert 0 adds three effective
        // rows for 35.
        d->m_nScShearArea = static_cast<int16_t>(row.area);
        d->m_nRectConvert = static_cast<int16_t>(row.rect);
        const std::string text = Write([&](CReportFile* f) { dlg->WriteScStressTable(f, 1); });
        // The SC table writes a space before the comma after the row count, unlike the PHC table.
        EXPECT_TRUE(Has(text, Format("<TABLE ROW=%d , COL=2,ALIGN=CENTER>\n", row.rows)));
        EXPECT_TRUE(Has(text, row.last));
        // The TL span ends on the last row, count − 1.
        EXPECT_TRUE(Has(text, Format("EROW=%d,ECOL=1>\n", row.rows - 1)));
        EXPECT_TRUE(Has(text, "<TD= SC杭,\t\t\t\t\t　 ROW=2, SCOL=0, ECOL=0, ALIGN=CENTER>\n"));
        // τa sits at row 29 without the concrete-area shear, CN at row 30 with it.
        if (row.area == 1) {
            // For area 1, 176 / 8 = 22, so the cell reads 1022.00; for area 2, 152 / 8 = 19 gives
            // 1019.00.
            EXPECT_TRUE(
                Has(text, Format("<TD=%10.2f, ROW=30, SCOL=1, ECOL=1, ALIGN=CENTER>\n", 1000.0 + 176 / 8)));
        } else {
            EXPECT_TRUE(
                Has(text, Format("<TD=%10.2f, ROW=29, SCOL=1, ECOL=1, ALIGN=CENTER>\n", 1000.0 + 152 / 8)));
        }
        // The SC table puts <BR> after </PROTECT>, the reverse of the cast-in-place table's order.
        EXPECT_TRUE(text.ends_with("</LOOP>\n</TABLE>\n</PROTECT>\n<BR>\n"));
    }
}

} // namespace
