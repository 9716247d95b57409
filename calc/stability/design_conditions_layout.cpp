// The pile arrangement of the design-conditions chapter (the plan and the embedment figures,
// the removed positions and the tables of rows or of piles) and the design standards.
#include "calc/stability/design_conditions.hpp"

#include "engine/group_rows.hpp"
#include "report/figures/chiso.hpp"
#include "report/figures/metafile.hpp"
#include "report/figures/pile_layout.hpp"
#include "report/report_file.hpp"

#include <algorithm>
#include <memory>

namespace zeko {

using namespace design_conditions;

namespace {

// The figure goes into its metafile and the report names it; when the file cannot be made the
// user is told and the report goes on without it.
void WriteFigure(CReportFile* f, CDesignRecord* r, const char* file, const ImgForm& form, bool layout) {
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
    if (line)
        f->Printf("%s", line->c_str());
}

void WritePileTable(const CDesignRecord& r, CReportFile* f) {
    bool removed[30][30];
    MarkDeletedPositions(&r, removed);
    const int rowsAxis = std::clamp<int>(r.m_nRowsAxis, 0, 30);
    const int rowsPerp = std::clamp<int>(r.m_nRowsPerp, 0, 30);
    const bool staggered = r.m_nPattern == 2;
    auto listed = [&](int a, int b) { return !removed[a][b] && (!staggered || (a % 2) == (b % 2)); };
    int N = 0;
    for (int a = 0; a < rowsAxis; ++a)
        for (int b = 0; b < rowsPerp; ++b)
            if (listed(a, b))
                ++N;
    f->Printf("<PROTECT>\n");
    f->Printf("<INDENT NO=4>\n");
    f->Printf("<TABLE ROW=%d,COL=8>\n", N + 2);
    f->Printf("<COLWIDTH= 8,SCOL=0,ECOL=0>\n");
    f->Printf("<COLWIDTH= 6,SCOL=1,ECOL=1>\n");
    f->Printf("<COLWIDTH=12,SCOL=2,ECOL=2>\n");
    f->Printf("<COLWIDTH=12,SCOL=3,ECOL=3>\n");
    f->Printf("<COLWIDTH= 8,SCOL=4,ECOL=7>\n");
    f->Printf("<HEADER>\n");
    for (int c = 0; c <= 7; ++c)
        f->Printf("<TL=9,SROW=0,SCOL=%d,EROW=1,ECOL=%d>\n", c, c);
    f->Printf("<TD=杭番号,   ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    f->Printf("<TD=杭種,     ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    f->Printf("<TD=直角方向X,ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    f->Printf("<TD=橋軸方向Z,ROW=0,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    f->Printf("<TD=θx1,     ROW=0,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
    f->Printf("<TD=θz1,     ROW=0,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    f->Printf("<TD=θx2,     ROW=0,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
    f->Printf("<TD=θz2,     ROW=0,SCOL=7,ECOL=7,ALIGN=CENTER>\n");
    f->Printf("<TD=軸-直,    ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    f->Printf("<TD=(m),      ROW=1,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    f->Printf("<TD=(m),      ROW=1,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    f->Printf("<TD=(度),     ROW=1,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
    f->Printf("<TD=(度),     ROW=1,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    f->Printf("<TD=(度),     ROW=1,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
    f->Printf("<TD=(度),     ROW=1,SCOL=7,ECOL=7,ALIGN=CENTER>\n");
    f->Printf("</HEADER>\n");
    f->Printf("<LOOP>\n");
    f->Printf("<TL=11,SROW=2,SCOL=0,EROW=%d,ECOL=7>\n", N + 1);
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
            const int k = perpGroups ? b : a;
            f->Printf("<TD=%2d-%2d,ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", a + 1, b + 1, row);
            f->Printf("<TD=%2d,    ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", k + 1, row);
            f->Printf("<TD=%7.3f,  ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n",
                      static_cast<double>(r.m_aRowsPerp[b].dDistance), row);
            f->Printf("<TD=%7.3f,  ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n",
                      static_cast<double>(r.m_aRowsAxis[a].dDistance), row);
            if (r.m_nRakedPiles != 1) {
                f->Printf("<TD=---,  ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", row);
                f->Printf("<TD=---,  ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", row);
                f->Printf("<TD=---,  ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", row);
                f->Printf("<TD=---,  ROW=%d,SCOL=7,ECOL=7,ALIGN=CENTER>\n", row);
            } else {
                f->Printf("<TD=%6.3f,  ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n",
                          static_cast<double>(r.m_aRowAngles[b][1]), row);
                f->Printf("<TD=%6.3f,  ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n",
                          static_cast<double>(r.m_aRowAngles[a][0]), row);
                if (perpGroups) {
                    f->Printf("<TD=%6.3f,  ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n",
                              static_cast<double>(r.m_adGroupAnglePerp[b]), row);
                    f->Printf("<TD=---,    ROW=%d,SCOL=7,ECOL=7,ALIGN=CENTER>\n", row);
                } else {
                    f->Printf("<TD=---,    ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", row);
                    f->Printf("<TD=%6.3f,  ROW=%d,SCOL=7,ECOL=7,ALIGN=CENTER>\n",
                              static_cast<double>(r.m_adGroupAngleAxis[a]), row);
                }
            }
            ++row;
        }
    }
    f->Printf("</LOOP>\n");
    f->Printf("</TABLE>\n");
    f->Printf("</PROTECT>\n");
}

void WriteRowHeader(CReportFile* f) {
    f->Printf("<HEADER>\n");
    f->Printf("<TL=11,SROW=0,SCOL=0,EROW=0,ECOL=4>\n");
    f->Printf("<TD=距離 (m),ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    f->Printf("<TD=杭本数,  ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    f->Printf("<TD=角度1(度),ROW=0,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    f->Printf("<TD=角度2(度),ROW=0,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
    f->Printf("</HEADER>\n");
}

void WriteRowTables(const CDesignRecord& r, CReportFile* f) {
    const int rowsAxis = std::clamp<int>(r.m_nRowsAxis, 0, 30);
    const int rowsPerp = std::clamp<int>(r.m_nRowsPerp, 0, 30);
    const bool raked = r.m_nRakedPiles == 1;
    f->Printf("<PROTECT><PRE>\n\n");
    f->Printf("　　　%s\n", AxisWord(r));
    f->Printf("</PRE>\n");
    f->Printf("<INDENT NO=4>\n");
    f->Printf("<TABLE ROW=%d,COL=5>\n", rowsAxis + 1);
    f->Printf("<COLWIDTH=4,SCOL=0,ECOL=0>\n");
    f->Printf("<COLWIDTH=10,SCOL=1,ECOL=4>\n");
    WriteRowHeader(f);
    f->Printf("<LOOP>\n");
    for (int c = 0; c <= 4; ++c)
        f->Printf("<TL=9,SROW=1,SCOL=%d,EROW=%d,ECOL=%d>\n", c, rowsAxis, c);
    for (int i = 0; i < rowsAxis; ++i) {
        const int row = i + 1;
        f->Printf("<TD=%2d,   ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", i + 1, row);
        f->Printf("<TD=%7.3f, ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n",
                  static_cast<double>(r.m_aRowsAxis[i].dDistance), row);
        f->Printf("<TD=%3d,   ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n",
                  static_cast<int>(r.m_aRowsAxis[i].nPiles), row);
        if (!raked) {
            f->Printf("<TD=---, ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", row);
            f->Printf("<TD=---, ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", row);
        } else {
            f->Printf("<TD=%7.3f, ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n",
                      static_cast<double>(r.m_aRowAngles[i][0]), row);
            if (i == 0)
                f->Printf("<TD=%7.3f, ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n",
                          static_cast<double>(r.m_adGroupAngleAxis[0]), row);
            else
                f->Printf("<TD=---, ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", row);
        }
    }
    f->Printf("</LOOP>\n");
    f->Printf("</TABLE>\n");
    f->Printf("</PROTECT>\n");
    if (rowsPerp == 0)
        return;
    f->Printf("<PROTECT><PRE>\n\n");
    f->Printf("　　　%s\n", PerpWord(r));
    f->Printf("</PRE>\n");
    f->Printf("<INDENT NO=4>\n");
    f->Printf("<TABLE ROW=%d,COL=5>\n", rowsPerp + 1);
    f->Printf("<COLWIDTH=10,SCOL=1,ECOL=4>\n");
    f->Printf("<COLWIDTH=4,SCOL=0,ECOL=0>\n");
    WriteRowHeader(f);
    f->Printf("<LOOP>\n");
    for (int c = 0; c <= 4; ++c)
        f->Printf("<TL=9,SROW=1,SCOL=%d,EROW=%d,ECOL=%d>\n", c, rowsPerp, c);
    for (int i = 0; i < rowsPerp; ++i) {
        const int row = i + 1;
        f->Printf("<TD=%2d,  ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", i + 1, row);
        f->Printf("<TD=%7.3f,ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n",
                  static_cast<double>(r.m_aRowsPerp[i].dDistance), row);
        f->Printf("<TD=%3d,  ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", static_cast<int>(r.m_aRowsPerp[i].nPiles),
                  row);
        if (!raked) {
            f->Printf("<TD=---,  ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", row);
            f->Printf("<TD=---,  ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", row);
        } else {
            f->Printf("<TD=%7.3f,  ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n",
                      static_cast<double>(r.m_aRowAngles[i][1]), row);
            if (i == 0)
                f->Printf("<TD=%7.3f,  ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n",
                          static_cast<double>(r.m_adGroupAnglePerp[0]), row);
            else
                f->Printf("<TD=---,  ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", row);
        }
    }
    f->Printf("</LOOP>\n");
    f->Printf("</TABLE>\n");
    f->Printf("</PROTECT>\n");
}

} // namespace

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
    f->Printf("　　　中抜き杭の本数        %3d\n", static_cast<int>(r.m_nDeleted));
    f->Printf("</PRE>\n\n");
    f->Printf("<BR>\n");
    const int deleted = std::clamp<int>(r.m_nDeleted, 0, 40);
    if (deleted != 0) {
        f->Printf("<PROTECT><PRE>\n\n");
        f->Printf("　　削除する杭\n");
        f->Printf("</PRE>\n");
        f->Printf("<INDENT NO=6>\n");
        f->Printf("<TABLE ROW=%d,COL=3>\n", deleted + 1);
        f->Printf("<COLWIDTH=4,SCOL=0,ECOL=0>\n");
        f->Printf("<COLWIDTH=6,SCOL=1,ECOL=2>\n");
        f->Printf("<HEADER>\n");
        f->Printf("<TL=11,SROW=0,SCOL=0,EROW=0,ECOL=2>\n");
        f->Printf("<TD=No,ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
        f->Printf("<TD=列,ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        f->Printf("<TD=行,ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
        f->Printf("</HEADER>\n");
        f->Printf("<LOOP>\n");
        for (int c = 0; c <= 2; ++c)
            f->Printf("<TL=9,SROW=1,SCOL=%d,EROW=%d,ECOL=%d>\n", c, deleted, c);
        for (int i = 0; i < deleted; ++i) {
            f->Printf("<TD=%d,ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", i + 1, i + 1);
            f->Printf("<TD=%d,ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", static_cast<int>(r.m_aDeleted[i].nAxis),
                      i + 1);
            f->Printf("<TD=%d,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", static_cast<int>(r.m_aDeleted[i].nPerp),
                      i + 1);
        }
        f->Printf("</LOOP>\n");
        f->Printf("</TABLE>\n");
        f->Printf("</PROTECT>\n");
    }
    if (r.m_nLengthMode != 0)
        WritePileTable(r, f);
    else
        WriteRowTables(r, f);
}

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
