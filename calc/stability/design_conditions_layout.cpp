// The pile arrangement of the design-conditions chapter (the plan and the embedment figures,
// the removed positions and the tables of rows or of piles) and the design standards.
#include "calc/stability/design_conditions.hpp"

#include "engine/group_rows.hpp"
#include "report/figures/chiso.hpp"
#include "report/figures/metafile.hpp"
#include "report/figures/pile_layout.hpp"
#include "platform/text.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace zeko {

using namespace design_conditions;

namespace {

// The pile table: widths right-aligned, header texts padded so that their "ROW=" lines up.
constexpr ReportTableForm kPileTableForm{.width = "<COLWIDTH=%2d,SCOL=%d,ECOL=%d>\n", .headPad = 10};
// The row tables: header texts padded.
constexpr ReportTableForm kRowTableForm{.headPad = 9};

// The figure goes into its metafile and the report names it; when the file cannot be made the
// user is told and the report goes on without it.
void WriteFigure(CReportFile* f, CDesignRecord* r, const char* file, const ImgForm& form, bool layout) {
    // The lambda draws onto the context DrawFigureMetafile supplies: the plan figure in a 640×400
    // landscape box when layout is set, otherwise the strata figure in a 400×640 portrait box.
    const auto line = DrawFigureMetafile(*r, file, form, [&](CDC& dc) {
        if (layout) {
            auto figure = std::make_unique<CPileLayoutFigure>();
            CRect rect(0, 0, 640, 400);
            CSize size(640, 400);
            figure->Draw(&dc, &rect, &size, r, 100, 0);
        } else {
            auto figure = std::make_unique<CChisoFigure>();
            CRect rect(0, 0, 400, 640);
            CSize size(400, 640);
            figure->DrawStrata(&dc, &rect, &size, r, 100, 1);
        }
    });
    // The returned line is passed through "%s" so that a percent sign inside it is not read as a
    // format directive.
    if (line)
        f->Printf("%s", line->c_str());
}

// Lists one row per pile position that is not removed and, in the staggered pattern, lies on the
// checkerboard; the table has N + 2 rows, two header rows and then one per listed pile.
void WritePileTable(const CDesignRecord& r, CReportFile* f) {
    bool removed[30][30];
    MarkDeletedPositions(&r, removed);
    // Both counts are clamped to 0..30 so every index into the 30×30 removed grid stays inside it.
    const int rowsAxis = std::clamp<int>(r.m_nRowsAxis, 0, 30);
    const int rowsPerp = std::clamp<int>(r.m_nRowsPerp, 0, 30);
    const bool staggered = r.m_nPattern == 2;
    // In the staggered pattern a position is kept only when its two indexes share parity: (0,0),
    // (1,1) and (0,2) are listed, (0,1) and (1,0) are not.
    auto listed = [&](int a, int b) { return !removed[a][b] && (!staggered || (a % 2) == (b % 2)); };
    // The listed piles are counted first because Open needs the final row count before any cell is
    // written.
    int N = 0;
    for (int a = 0; a < rowsAxis; ++a)
        for (int b = 0; b < rowsPerp; ++b)
            if (listed(a, b))
                ++N;
    f->Printf("<PROTECT>\n");
    f->Printf("<INDENT NO=4>\n");
    CReportTableWriter t(f, r.m_nUnitSI != 0, kPileTableForm);
    const ReportColumn angle{8, "%6.3f", UnitKind::None, kReportCenter, "  "};
    // Each width triple fills the form's COLWIDTH tag as width, first column and last column, so
    // the four angle columns share a single width-8 tag.
    t.Open(N + 2,
           {{8},
            {6, "%2.0f", UnitKind::None, kReportCenter, "    "},
            {12, "%7.3f", UnitKind::Length, kReportCenter, "  "},
            {12, "%7.3f", UnitKind::Length, kReportCenter, "  "},
            angle,
            angle,
            angle,
            angle},
           {{8, 0, 0}, {6, 1, 1}, {12, 2, 2}, {12, 3, 3}, {8, 4, 7}});
    t.BeginHeader();
    t.RuleColumns(9, 0, 1);
    t.Head(0, 0, "杭番号");
    t.Head(0, 1, "杭種");
    t.Head(0, 2, "直角方向X");
    t.Head(0, 3, "橋軸方向Z");
    t.Head(0, 4, "θx1");
    t.Head(0, 5, "θz1");
    t.Head(0, 6, "θx2");
    t.Head(0, 7, "θz2");
    t.Head(1, 0, "軸-直");
    t.HeadUnit(1, 2);
    t.HeadUnit(1, 3);
    for (int c = 4; c <= 7; ++c)
        t.Head(1, c, "(度)");
    t.EndHeader();
    t.BeginLoop();
    t.Rule(11, 2, 0, N + 1, 7);
    // With m_nSlopeDir set, piles are grouped by perpendicular row: for 2 axis rows and 3
    // perpendicular rows the order is 1-1, 2-1, 1-2, 2-2, 1-3, 2-3. In either order, a stays the
    // axis index and b the perpendicular index.
    const bool perpGroups = r.m_nSlopeDir != 0;
    const int outer = perpGroups ? rowsPerp : rowsAxis;
    const int inner = perpGroups ? rowsAxis : rowsPerp;
    int row = 2;
    for (int o = 0; o < outer; ++o) {
        for (int i = 0; i < inner; ++i) {
            const int a = perpGroups ? i : o;
            const int b = perpGroups ? o : i;
            if (!listed(a, b))
                continue;
            // The kind column shows the group the pile belongs to: its perpendicular row when
            // grouping that way, otherwise its axis row.
            const int k = perpGroups ? b : a;
            // The label is the 1-based axis and perpendicular indexes, e.g. " 1- 3".
            t.Head(row, 0, Format("%2d-%2d", a + 1, b + 1));
            t.Number(row, 1, k + 1);
            t.Number(row, 2, static_cast<double>(r.m_aRowsPerp[b].dDistance));
            t.Number(row, 3, static_cast<double>(r.m_aRowsAxis[a].dDistance));
            // Without raked piles (m_nRakedPiles other than 1), all four angle columns show
            // dashes.
            if (r.m_nRakedPiles != 1) {
                for (int c = 4; c <= 7; ++c)
                    t.Head(row, c, "---");
            } else {
                // Angle index 1 belongs to the perpendicular row and index 0 to the axis row, the
                // same indexing WriteRowTable uses with d.
                t.Number(row, 4, static_cast<double>(r.m_aRowAngles[b][1]));
                t.Number(row, 5, static_cast<double>(r.m_aRowAngles[a][0]));
                // Only the group angle of the grouping direction is shown; the other second-angle
                // cell gets dashes.
                if (perpGroups) {
                    t.Number(row, 6, static_cast<double>(r.m_adGroupAnglePerp[b]));
                    t.Head(row, 7, "---", "    ");
                } else {
                    t.Head(row, 6, "---", "    ");
                    t.Number(row, 7, static_cast<double>(r.m_adGroupAngleAxis[a]));
                }
            }
            ++row;
        }
    }
    t.Close();
    f->Printf("</PROTECT>\n");
}

// One table of pile rows, along the bridge axis (d 0) or perpendicular to it (d 1): distance,
// pile count, the row's angle and, on the first row, the group's angle.
void WriteRowTable(const CDesignRecord& r, CReportFile* f, int d) {
    // d selects both the row count and the row array, so the perpendicular table reads m_aRowsPerp
    // with m_nRowsPerp.
    const int rows = std::clamp<int>(d == 0 ? r.m_nRowsAxis : r.m_nRowsPerp, 0, 30);
    const PileRow* table = d == 0 ? r.m_aRowsAxis : r.m_aRowsPerp;
    f->Printf("<PROTECT><PRE>\n\n");
    f->Printf("　　　%s\n", d == 0 ? AxisWord(r) : PerpWord(r));
    f->Printf("</PRE>\n");
    f->Printf("<INDENT NO=4>\n");
    CReportTableWriter t(f, r.m_nUnitSI != 0, kRowTableForm);
    // The two tables line their cells up differently.
    const char* gaps[2][5] = {{"   ", " ", "   ", " ", " "}, {"  ", "", "  ", "  ", "  "}};
    std::vector<ReportColumn> columns = {
        {4, "%2.0f"}, {10, "%7.3f", UnitKind::Length}, {10, "%3.0f"}, {10, "%7.3f"}, {10, "%7.3f"}};
    for (int c = 0; c < 5; ++c)
        columns[static_cast<std::size_t>(c)].gap = gaps[d][c];
    // Only the perpendicular table passes width triples: columns 1 to 4 at width 10 and column 0
    // at width 4.
    if (d == 0)
        t.Open(rows + 1, columns);
    else
        t.Open(rows + 1, columns, {{10, 1, 4}, {4, 0, 0}});
    t.BeginHeader();
    t.Rule(11, 0, 0, 0, 4);
    t.HeadUnit(0, 1, "距離 (%s)");
    t.Head(0, 2, "杭本数");
    t.Head(0, 3, "角度1(度)");
    t.Head(0, 4, "角度2(度)");
    t.EndHeader();
    t.BeginLoop();
    t.RuleColumns(9, 1, rows);
    for (int i = 0; i < rows; ++i) {
        const int row = i + 1;
        t.Number(row, 0, i + 1);
        t.Number(row, 1, static_cast<double>(table[i].dDistance));
        t.Number(row, 2, table[i].nPiles);
        if (r.m_nRakedPiles != 1) {
            t.Head(row, 3, "---");
            t.Head(row, 4, "---");
        } else {
            // Each row's own angle comes from m_aRowAngles[i][d]. The group angle appears only on
            // the first row and is read from index 0 of the group-angle array for that direction.
            t.Number(row, 3, static_cast<double>(r.m_aRowAngles[i][d]));
            if (i == 0)
                t.Number(row, 4,
                         static_cast<double>(d == 0 ? r.m_adGroupAngleAxis[0] : r.m_adGroupAnglePerp[0]));
            else
                t.Head(row, 4, "---");
        }
    }
    t.Close();
    f->Printf("</PROTECT>\n");
}

// The axis table is always written; the perpendicular table is written only when the clamped
// perpendicular row count is nonzero.
void WriteRowTables(const CDesignRecord& r, CReportFile* f) {
    WriteRowTable(r, f, 0);
    if (std::clamp<int>(r.m_nRowsPerp, 0, 30) != 0)
        WriteRowTable(r, f, 1);
}

} // namespace

// Writes the heading, the plan figure, the embedment figure, the removed-pile count and list, and
// then either the per-pile table (m_nLengthMode nonzero) or the per-row tables.
void CAntei::WriteArrangement(CReportFile* report) {
    CDesignRecord& r = *m_pRecord;
    CReportFile* f = report;
    f->Printf("<PROTECT>\n");
    f->Printf("<PRE>\n\n");
    f->Printf("<OUTLINE,LEVEL=3>　　杭配置</OUTLINE>\n");
    f->Printf("</PRE>\n");
    WriteFigure(f, &r, "KUIHAICHI.EMF", ImgForm{40, ImgForm::kNone}, true);
    f->Printf("</PROTECT>\n");
    f->Printf("<BR>\n");
    f->Printf("<PROTECT>\n");
    f->Printf("<PRE>\n");
    f->Printf("　　　杭根入図\n");
    f->Printf("</PRE>\n");
    WriteFigure(f, &r, "ANTEI_KUINEIRE.EMF", ImgForm{30, ImgForm::kAfterEach}, false);
    f->Printf("</PROTECT>\n");
    f->Printf("<BR>\n");
    f->Printf("<PRE>\n\n");
    // The stored count is printed as it stands; the table below uses it clamped to 0..40, so a
    // negative count prints but lists nothing.
    f->Printf("　　　中抜き杭の本数        %3d\n", static_cast<int>(r.m_nDeleted));
    f->Printf("</PRE>\n\n");
    f->Printf("<BR>\n");
    const int deleted = std::clamp<int>(r.m_nDeleted, 0, 40);
    if (deleted != 0) {
        f->Printf("<PROTECT><PRE>\n\n");
        f->Printf("　　削除する杭\n");
        f->Printf("</PRE>\n");
        f->Printf("<INDENT NO=6>\n");
        CReportTableWriter t(f, r.m_nUnitSI != 0);
        // One header row and one row per removed pile: its 1-based number, its nAxis under 列 and
        // its nPerp under 行.
        t.Open(deleted + 1, {{4, "%.0f"}, {6, "%.0f"}, {6, "%.0f"}});
        t.BeginHeader();
        t.Rule(11, 0, 0, 0, 2);
        t.Head(0, 0, "No");
        t.Head(0, 1, "列");
        t.Head(0, 2, "行");
        t.EndHeader();
        t.BeginLoop();
        t.RuleColumns(9, 1, deleted);
        for (int i = 0; i < deleted; ++i) {
            t.Number(i + 1, 0, i + 1);
            t.Number(i + 1, 1, r.m_aDeleted[i].nAxis);
            t.Number(i + 1, 2, r.m_aDeleted[i].nPerp);
        }
        t.Close();
        f->Printf("</PROTECT>\n");
    }
    if (r.m_nLengthMode != 0)
        WritePileTable(r, f);
    else
        WriteRowTables(r, f);
}

// Writes a fixed list of the standards, with no values taken from the record.
void CAntei::WriteStandards(CReportFile* report) {
    CReportFile* f = report;
    f->Printf("<PROTECT>\n");
    f->Printf("<PRE>\n\n");
    f->Printf("<OUTLINE,LEVEL=3>　　準拠指針</OUTLINE>\n\n");
    f->Printf("　　　道路橋示方書・同解説IV　下部構造編　　社団法人日本道路協会(平成24年3月)\n");
    f->Printf("　　　道路橋示方書・同解説V  耐震設計編　　 社団法人日本道路協会(平成24年3月)\n");
    f->Printf("　　　杭基礎設計便覧　　　　　　　　　　　　社団法人日本道路協会(平成27年3月)\n");
    f->Printf("　　　杭基礎施工便覧　　　　　　　　　　　　社団法人日本道路協会(平成27年3月)\n");
    f->Printf("</PRE>\n");
    f->Printf("</PROTECT>\n");
}

} // namespace zeko
