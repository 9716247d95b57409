// The details chapter of the stability report, 杭反力及び変位の計算: per calculated case (all of
// the first direction, then the second) the forces on the footing, the front-resistance and
// protrusion corrections, the displacements of the pile-group centroid and the design ground
// surface, and the forces of every pile row or pile; the in-ground member forces and, for
// different lengths, the per-pile list follow each case.
#include "calc/stability/antei_report.hpp"

#include "report/report_file.hpp"
#include "report/report_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zeko {

using namespace antei_report;

namespace {

constexpr double kDegToRad = 0.017453292519943278;

void WriteChapterHeading(CReportFile* f) {
    f->Printf("<PROTECT>\n");
    f->Printf("<PRE>\n");
    f->Printf("<OUTLINE,LEVEL=2>　ゼコＳ</OUTLINE>\n\n");
    f->Printf("　　杭反力及び変位の計算\n\n");
    f->Printf("<BR SIZE=2>\n");
    f->Printf("</PRE>\n");
    f->Printf("<INDENT NO=2>\n");

    // The pile-head equilibrium as a matrix: rulings draw the brackets and the columns.
    f->Printf("<TABLE ROW=7, COL=15>\n");
    static const int kWidths[15] = {1, 5, 1, 5, 1, 16, 1, 16, 1, 16, 1, 1, 1, 5, 1};
    for (int c = 0; c < 15; ++c)
        f->Printf("<COLWIDTH=%d, SCOL=%d, ECOL=%d>\n", kWidths[c], c, c);
    f->Printf("<LOOP>\n");
    static const int kPlain[9] = {1, 3, 5, 6, 7, 8, 9, 11, 13};
    for (int col : kPlain)
        f->Printf("<TL=%2d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n", 0, 0, col, 6, col);
    static const struct {
        int style, r1, r2, col;
    } kBrackets[] = {
        {16, 0, 0, 0},  {1, 6, 6, 0},  {2, 0, 6, 0},  {16, 0, 0, 2},  {3, 0, 6, 2},  {1, 6, 6, 2},
        {16, 0, 0, 4},  {1, 6, 6, 4},  {2, 0, 6, 4},  {16, 0, 0, 10}, {3, 0, 6, 10}, {1, 6, 6, 10},
        {16, 0, 0, 12}, {1, 6, 6, 12}, {2, 0, 6, 12}, {16, 0, 0, 14}, {3, 0, 6, 14}, {1, 6, 6, 14},
    };
    for (const auto& b : kBrackets)
        f->Printf("<TL=%2d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n", b.style, b.r1, b.col, b.r2, b.col);
    static const struct {
        const char* text;
        int row, col;
    } kCells[] = {
        {"=", 3, 3},   {"PHi", 1, 1}, {"K1･cosθi", 1, 5},  {"-K1･xi･sinθi-K2", 1, 7}, {"-K1･sinθi", 1, 9},
        {"δx", 1, 13}, {"Mti", 3, 1}, {"-K3･cosθi", 3, 5}, {"K3･xi･sinθi+K4", 3, 7},  {"K3･sinθi", 3, 9},
        {"α", 3, 13},  {"PNi", 5, 1}, {"Kv･sinθi", 5, 5},  {"Kv･xi･cosθi", 5, 7},     {"Kv･cosθi", 5, 9},
        {"δy", 5, 13},
    };
    for (const auto& c : kCells)
        f->Printf("<TD=%s, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", c.text, c.row, c.col, c.col);
    f->Printf("</LOOP>\n");
    f->Printf("</TABLE>\n");

    f->Printf("<PRE>\n");
    f->Printf("<BR SIZE=1>\n");
    f->Printf("    δxi=δx･cosθi-(δy+α･xi)･sinθi\n");
    f->Printf("    δyi=δx･sinθi+(δy+α･xi)･cosθi\n\n");
    f->Printf("    ここで、δxi : i番目の杭頭の杭軸直角方向の変位\n");
    f->Printf("    　　　　δyi : i番目の杭頭の杭軸方向の変位\n");
    f->Printf("    　　　　Kv　 : 杭軸方向バネ定数\n");
    f->Printf("    　　　　Ki　 : 杭軸直角方向バネ定数\n");
    f->Printf("    　　　　xi　 : i番目の杭の杭頭X,Y座標\n");
    f->Printf("    　　　　θi  : i番目の杭の杭軸が鉛直軸となす角\n");
    f->Printf("    　　　　PNi  : i番目の杭の杭軸方向力\n");
    f->Printf("    　　　　PHi  : i番目の杭の杭軸直角方向力\n");
    f->Printf("    　　　　Mti  : i番目の杭の杭頭に作用するモーメント\n\n");
    f->Printf("    　　　　杭頭での鉛直反力Vi,及び水平反力Hiは,次式による。\n\n");
    f->Printf("              Vi = PNi･cosθi - PHi･sinθi\n");
    f->Printf("              Hi = PNi･sinθi + PHi･cosθi\n");
    f->Printf("\n");
    f->Printf("</PRE>\n");
    f->Printf("</PROTECT>\n");
    f->Printf("<RP>\n");
}

// The four values of a result entry for one head condition: PN, PH, head moment, in-ground moment.
struct Forces {
    double PN, PH, Mt, Mg;
};
Forces ForcesOf(const PileResultCell& e, int fixedHead) {
    if (fixedHead != 0)
        return {e.d[0], e.d[1], e.d[2], e.d[3]};
    return {e.d[4], e.d[5], 0.0, e.d[6]};
}

// Whether the in-ground moment printed for an entry is the hinged-head (head moment 0) one.
bool HingedMoment(const PileResultCell& e, int fixedHead, int headFix) {
    return fixedHead == 0 || (std::fabs(e.d[6]) > std::fabs(e.d[3]) && headFix == 1);
}

double RowAngle(const CDesignRecord& r, int row, int direction) {
    return r.m_aRowAngles[row][direction == 1 ? 0 : 1];
}

void OpenForceTable(CReportFile* f, const char* title) {
    f->Printf("<PROTECT><PRE>\n");
    f->Printf("%s", title);
    f->Printf("</PRE>\n");
    f->Printf("<INDENT NO=5>\n");
}

void CloseForceTable(CReportFile* f) {
    f->Printf("</LOOP>\n");
    f->Printf("</TABLE>\n");
    f->Printf("</PROTECT>\n");
    f->Printf("<BR>\n");
}

const char* const kAxisTitle = "　　　杭一本あたり断面力　　(杭軸回り)\n";
const char* const kVerticalTitle = "　　　杭一本あたり断面力　　(鉛直軸回り:底版設計用)\n";

// The position table of a different-length design, both kinds (`vertical` for the forces about
// the vertical axis).
void WriteMultiTable(const CAntei& a, CReportFile* f, int c, int direction, int fixedHead, bool vertical) {
    const CDesignRecord& r = *a.m_pRecord;
    short rowsOf[900], othersOf[900], count = 0;
    if (a.m_KuiCalc.ListPilePositions(static_cast<short>(c), static_cast<short>(direction), rowsOf, othersOf,
                                      &count) != 0)
        count = 0;
    OpenForceTable(f, vertical ? kVerticalTitle : kAxisTitle);
    f->Printf("<TABLE ROW=%d,COL=8>\n", count + 2);
    f->Printf("<COLWIDTH= 6,SCOL=0,ECOL=0>\n");
    f->Printf("<COLWIDTH= 6,SCOL=1,ECOL=1>\n");
    f->Printf("<COLWIDTH= 8,SCOL=2,ECOL=2>\n");
    f->Printf("<COLWIDTH=12,SCOL=3,ECOL=3>\n");
    f->Printf("<COLWIDTH=16,SCOL=4,ECOL=4>\n");
    f->Printf("<COLWIDTH=15,SCOL=5,ECOL=6>\n");
    f->Printf("<COLWIDTH= 8,SCOL=7,ECOL=7>\n");
    f->Printf("<HEADER>\n");
    for (int col = 0; col < 8; ++col)
        f->Printf("<TL=9,SROW=0,SCOL=%d,EROW=1,ECOL=%d>\n", col, col);
    f->Printf("<TD=No,            ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    if (direction == 1)
        f->Printf("<TD=軸-直,            ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    else
        f->Printf("<TD=直-軸,            ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    f->Printf("<TD=杭種,          ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    f->Printf("<TD=番号,          ROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    f->Printf("<TD=X,             ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    f->Printf("<TD=(m),           ROW=1,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    f->Printf("<TD=%s,    ROW=0,SCOL=3,ECOL=3,ALIGN=CENTER>\n", vertical ? "鉛直方向力" : "杭軸方向力");
    f->Printf("<TD=(kN),          ROW=1,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    f->Printf("<TD=%s,ROW=0,SCOL=4,ECOL=4,ALIGN=CENTER>\n", vertical ? "水平方向力" : "杭軸直角方向力");
    f->Printf("<TD=　   (kN)    , ROW=1,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
    f->Printf("<TD=杭頭モーメント,ROW=0,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN･m),        ROW=1,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    f->Printf("<TD=地中モーメント,ROW=0,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN･m),        ROW=1,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
    f->Printf("<TD=深さ,          ROW=0,SCOL=7,ECOL=7,ALIGN=CENTER>\n");
    f->Printf("<TD=(m),           ROW=1,SCOL=7,ECOL=7,ALIGN=CENTER>\n");
    f->Printf("</HEADER>\n");
    f->Printf("<LOOP>\n");
    f->Printf("<TL=11,SROW=2,SCOL=0,EROW=%d,ECOL=7>\n", count + 1);
    const PileRow* rows = RowTable(r, direction);
    const bool groupsAlong = (r.m_nSlopeDir == 0 && direction == 1) || (r.m_nSlopeDir == 1 && direction == 2);
    for (int p = 0; p < count; ++p) {
        const int ai = rowsOf[p];
        const int bi = othersOf[p];
        const int g = groupsAlong ? ai : bi;
        const int s = groupsAlong ? bi : ai;
        const int row = p + 2;
        const PileResultCell& e = r.m_aResultGrid[c][g][s];
        const Forces v = ForcesOf(e, fixedHead);
        double sn = 0.0, cs = 1.0;
        if (vertical && r.m_nRakedPiles == 1) {
            sn = std::sin(RowAngle(r, ai, direction) * kDegToRad);
            cs = std::cos(RowAngle(r, ai, direction) * kDegToRad);
        }
        const bool hingedM = HingedMoment(e, fixedHead, r.m_nHeadFix);
        const double mg = hingedM ? e.d[6] : e.d[3];
        const double depth =
            hingedM ? a.m_KuiCalc.m_dPileMmax0Depth[c][g][s] : a.m_KuiCalc.m_dPileMmaxDepth[c][g][s];
        f->Printf("<TD=%d-%d, ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", ai + 1, bi + 1, row);
        f->Printf("<TD=%2d,  ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", g + 1, row);
        f->Printf("<TD=%6.2f,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", rows[ai].dDistance, row);
        f->Printf("<TD=%8.2f,ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", cs * v.PN - sn * v.PH, row);
        f->Printf("<TD=%8.2f,ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", sn * v.PN + cs * v.PH, row);
        f->Printf("<TD=%8.2f,ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", v.Mt, row);
        f->Printf("<TD=%8.2f,ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", mg, row);
        f->Printf("<TD=%5.2f,ROW=%d,SCOL=7,ECOL=7,ALIGN=CENTER>\n", depth, row);
    }
    CloseForceTable(f);
}

} // namespace

bool CAntei::WriteResultDetails(CReportFile* report) {
    CDesignRecord* r = m_pRecord;
    CKuiCalc& e = m_KuiCalc;
    const int cases = CalcCaseCount(r);
    const bool multi = r->m_nLengthMode != 0;
    bool headingWritten = false;
    for (int direction = 1; direction <= 2; ++direction) {
        for (int c = 0; c < cases; ++c) {
            const CheckCase& k = r->m_aCheckCases[c];
            if (k.nDir != direction)
                continue;
            const int n = multi ? RowCount(*r, r->m_nSlopeDir != 0 ? 2 : 1) : RowCount(*r, direction);

            e.m_bBodyLoad = 0;
            if (!multi && r->m_dProjection > 0.0 && r->m_abCasePileLoad[c] != 0) {
                e.m_bBodyLoad = 1;
                e.m_BodyLoad = r->m_aCasePileLoads[c];
            }
            int analysed = 0;
            for (int i = 0; i < n; ++i)
                if (e.m_nRowCalc[direction - 1][i] != 0)
                    ++analysed;

            if (m_bOutResults == 1) {
                WriteCaseReactions(report, c, headingWritten ? n : -n);
                headingWritten = true;
            }
            if (m_bOutGroundForces == 1) {
                for (int m = 0; m < n; ++m) {
                    const bool written =
                        multi ? AnteiWriteGroundForcesMulti(*this, report, c, m)
                              : AnteiWriteGroundForces(*this, report, c, m, analysed > 1 ? 1 : 0);
                    if (!written)
                        return false;
                }
            }
            if (multi)
                WritePileResultList(report, c);
        }
    }
    return true;
}

void CAntei::WriteCaseReactions(CReportFile* f, int c, int rows) {
    const CDesignRecord& r = *m_pRecord;
    const CKuiCalc& e = m_KuiCalc;
    const CheckCase& k = r.m_aCheckCases[c];
    const int d = k.nDir;
    if (c != 0)
        f->Printf("<RP>\n");
    if (rows < 0) {
        WriteChapterHeading(f);
        rows = -rows;
    }
    f->Printf("<PRE>\n");
    f->Printf("<OUTLINE,LEVEL=3>　　%s</OUTLINE>\n\n", SafeCaseLabel(*this, c).c_str());
    f->Printf("　　　作用力\n\n");
    f->Printf("　　　　V  =%9.2f (kN)\n", k.dV);
    f->Printf("　　　　H  =%9.2f (kN)\n", k.dH);
    f->Printf("　　　　M  =%9.2f (kN･m)\n\n", k.dM);
    f->Printf("</PRE>\n");

    if (m_pszCaseFigure != nullptr && m_pszCaseFigure[0] != '\0') {
        const std::string path = ReportPathText(m_pszCaseFigure);
        f->Printf("<BR>\n");
        f->Printf("<IMG SRC=\"%s\",ALIGN=CENTER,SIZE=%d%%>\n", path.c_str(),
                  m_nCaseFigureSize != 0 ? static_cast<int>(m_nCaseFigureSize) : 20);
        f->Printf("<BR>\n");
    }

    const bool severalRows = r.HasSeveralRows(d) == 1;
    const bool multi = r.m_nLengthMode != 0;
    // One head condition's part; the "<PRE>" is already open.
    auto headPart = [&](int fixedHead, bool footing) {
        if (footing && k.nSpringSet > 1 && r.m_nFrontResist == 1 && !(r.m_dProjection > 0.0) &&
            (d == 1 || d == 2)) {
            const double Pd = fixedHead != 0 ? e.m_dPd[c] : e.m_dPdH[c];
            const double kH = e.m_dFrontKh[d - 1];
            const double Pp = e.m_dPp[k.nBuoyancy != 0 ? 1 : 0][1];
            const double Dx = kH != 0.0 ? Pd / kH * 1000.0 : 0.0;
            f->Printf("　　　底版前面抵抗を考慮した場合の杭群図心の水平変位および反力度\n\n");
            f->Printf("　　　　Dx = %.2f (mm)\n", Dx);
            f->Printf("　　　　Pd = kH･Dx = %.1f × %.2f / 1000 = %.2f (kN/m<sup>2</sup>)\n\n", kH, Dx, Pd);
            if (Pd > Pp) {
                const double dH = fixedHead != 0 ? e.m_dHp[c] : e.m_dHpH[c];
                const double dM = fixedHead != 0 ? e.m_dMp[c] : e.m_dMpH[c];
                const double Be = e.m_dFrontBe[d - 1];
                const double Le = e.m_dFrontLe;
                f->Printf("　　　　Pd = %.2f (kN/m<sup>2</sup>) ＞ Pp = %.2f (kN/m<sup>2</sup>)\n\n", Pd, Pp);
                f->Printf("　　　　よって、杭群図心の外力より抵抗土圧分を差し引いて計算する。\n\n");
                f->Printf("　　　　　H' = H - 1/2･Pp･Be･Le<sup> </sup> =%9.2f - 1/2×%.2f×%.3f×%.3f<sup> "
                          "</sup> =%9.2f "
                          "(kN)\n",
                          k.dH, Pp, Be, Le, k.dH - dH);
                f->Printf("　　　　　M' = M - 1/6･Pp･Be･Le<sup>2</sup> =%9.2f - "
                          "1/6×%.2f×%.3f×%.3f<sup>2</sup> =%9.2f "
                          "(kN･m)\n\n",
                          k.dM, Pp, Be, Le, k.dM - dM);
            } else {
                f->Printf("　　　　Pd = %.2f (kN/m<sup>2</sup>) ≦ Pp = %.2f (kN/m<sup>2</sup>)\n\n", Pd, Pp);
            }
        }
        if (footing && e.m_bBodyLoad != 0) {
            const double(&g)[3][100] = fixedHead != 0 ? e.m_dProtSum : e.m_dProtSumH;
            f->Printf("　　　突出部に作用する荷重による作用力の補正値\n\n");
            f->Printf("　　　　　GV =%9.2f (kN)\n", g[0][c]);
            f->Printf("　　　　　GH =%9.2f (kN)\n", g[1][c]);
            f->Printf("　　　　　GM =%9.2f (kN･m)\n\n", g[2][c]);
        }
        if (footing) {
            const double(&u)[3][100] = fixedHead != 0 ? e.m_dDisp : e.m_dDispH;
            f->Printf("　　　杭群図心の変位量\n\n");
            f->Printf("　　　　　Dx =%6.2f    (mm)\n", u[0][c]);
            f->Printf("　　　　　Dy =%6.2f    (mm)\n", u[1][c]);
            f->Printf("　　　　　α =%9.5f (mrad)\n\n", u[2][c]);
        }
        const double D = fixedHead != 0 ? e.m_dGroundDisp[c] : e.m_dGroundDispH[c];
        const double Da = AllowDisp(r, k);
        f->Printf("　　　設計地盤面の変位量\n\n");
        f->Printf("　　　　　Dx =%6.2f (mm) %s %5.1f (mm)\n\n", D, std::fabs(D) > Da ? "＞" : "≦", Da);
        f->Printf("</PRE>\n");
        if (multi)
            WritePileForceTableMulti(f, rows, c, d, fixedHead);
        else
            WritePileForceTable(f, rows, c, d, fixedHead);
        bool raked = false;
        if (r.m_nRakedPiles != 0)
            for (int i = 0; i < rows && i < kMaxGroups; ++i)
                raked = raked || RowAngle(r, i, d) != 0.0;
        if (raked) {
            if (multi)
                WriteVerticalForceTableMulti(f, rows, c, d, fixedHead);
            else
                WriteVerticalForceTable(f, rows, c, d, fixedHead);
        }
    };

    if (r.m_nHeadFix != 2) {
        f->Printf("<PRE>\n");
        if (r.m_nHeadFix == 3)
            f->Printf("    (1)杭頭剛結\n\n");
        headPart(1, true);
    }
    if (r.m_nHeadFix != 1) {
        f->Printf("<PRE>\n");
        if (r.m_nHeadFix == 3) {
            if (severalRows)
                f->Printf("<RP>\n");
            f->Printf("    (2)杭頭ヒンジ\n\n");
        }
        headPart(0, severalRows);
    }
}

void CAntei::WritePileForceTable(CReportFile* f, int rows, int c, int direction, int fixedHead) {
    const CDesignRecord& r = *m_pRecord;
    const CKuiCalc& e = m_KuiCalc;
    rows = std::min(std::max(rows, 0), kMaxGroups);
    const PileRow* table = RowTable(r, direction);
    const int d = direction == 1 ? 0 : 1;
    OpenForceTable(f, kAxisTitle);
    f->Printf("<TABLE ROW=%d,COL=7>\n", rows + 3);
    f->Printf("<COLWIDTH=4,SCOL=0,ECOL=0>\n");
    f->Printf("<COLWIDTH=8,SCOL=1,ECOL=1>\n");
    f->Printf("<COLWIDTH=12,SCOL=2,ECOL=2>\n");
    f->Printf("<COLWIDTH=16,SCOL=3,ECOL=3>\n");
    f->Printf("<COLWIDTH=15,SCOL=4,ECOL=5>\n");
    f->Printf("<COLWIDTH=8,SCOL=6,ECOL=6>\n");
    f->Printf("<HEADER>\n");
    for (int col = 0; col < 7; ++col)
        f->Printf("<TL=9,SROW=0,SCOL=%d,EROW=2,ECOL=%d>\n", col, col);
    f->Printf("<TD=No,            ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    f->Printf("<TD=X,             ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    f->Printf("<TD=(m),           ROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    f->Printf("<TD=杭軸方向力,    ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN),          ROW=2,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    f->Printf("<TD=杭軸直角方向力,ROW=0,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    f->Printf("<TD=　   (kN)    , ROW=2,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    f->Printf("<TD=杭頭モーメント,ROW=0,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN･m),        ROW=2,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
    f->Printf("<TD=地中モーメント,ROW=0,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN･m),        ROW=2,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    f->Printf("<TD=深さ,          ROW=0,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
    f->Printf("<TD=(m),           ROW=2,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
    f->Printf("</HEADER>\n");
    f->Printf("<LOOP>\n");
    for (int col = 0; col < 7; ++col)
        f->Printf("<TL=9,SROW=3,SCOL=%d,EROW=%d,ECOL=%d>\n", col, rows + 2, col);
    // Rows that were not analysed show the in-ground moment of the vertical row that stands for them.
    double keptMoment = 0.0, keptDepth = 0.0;
    for (int i = 0; i < rows; ++i) {
        const int row = i + 3;
        const PileResultCell& cell = r.m_aReactionTable[c][i];
        const Forces v = ForcesOf(cell, fixedHead);
        const bool empty = table[i].nPiles == 0;
        f->Printf("<TD=%2d,  ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", i + 1, row);
        f->Printf("<TD=%6.2f,ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", table[i].dDistance, row);
        if (empty) {
            f->Printf("<TD=---,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", row);
            f->Printf("<TD=---,ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", row);
            f->Printf("<TD=---,ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", row);
        } else {
            f->Printf("<TD=%8.2f,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", v.PN, row);
            f->Printf("<TD=%8.2f,ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", v.PH, row);
            f->Printf("<TD=%8.2f,ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", v.Mt, row);
        }
        if (e.m_nRowCalc[d][i] != 0) {
            const bool hingedM = HingedMoment(cell, fixedHead, r.m_nHeadFix);
            const double mg = hingedM ? cell.d[6] : cell.d[3];
            const double depth = hingedM ? e.m_dRowMmax0Depth[c][i] : e.m_dRowMmaxDepth[c][i];
            f->Printf("<TD=%8.2f,ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", mg, row);
            f->Printf("<TD=%5.2f,ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", depth, row);
            if (r.m_nRakedPiles == 0 || RowAngle(r, i, direction) == 0.0) {
                keptMoment = mg;
                keptDepth = depth;
            }
        } else if (empty) {
            f->Printf("<TD=---,ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", row);
            f->Printf("<TD=---,ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", row);
        } else {
            f->Printf("<TD=%8.2f,ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", keptMoment, row);
            f->Printf("<TD=%5.2f,ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", keptDepth, row);
        }
    }
    CloseForceTable(f);
}

void CAntei::WriteVerticalForceTable(CReportFile* f, int rows, int c, int direction, int fixedHead) {
    const CDesignRecord& r = *m_pRecord;
    rows = std::min(std::max(rows, 0), kMaxGroups);
    const PileRow* table = RowTable(r, direction);
    OpenForceTable(f, kVerticalTitle);
    f->Printf("<TABLE ROW=%d,COL=5>\n", rows + 3);
    f->Printf("<COLWIDTH=4,SCOL=0,ECOL=0>\n");
    f->Printf("<COLWIDTH=8,SCOL=1,ECOL=1>\n");
    f->Printf("<COLWIDTH=18,SCOL=2,ECOL=4>\n");
    f->Printf("<HEADER>\n");
    for (int col = 0; col < 5; ++col)
        f->Printf("<TL=9,SROW=0,SCOL=%d,EROW=2,ECOL=%d>\n", col, col);
    f->Printf("<TD=No,ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    f->Printf("<TD=X,ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    f->Printf("<TD=(m),           ROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    f->Printf("<TD=鉛直方向力,    ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN),          ROW=2,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    f->Printf("<TD=水平方向力,    ROW=0,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN),          ROW=2,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    f->Printf("<TD=杭頭モーメント,ROW=0,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN･m),        ROW=2,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
    f->Printf("</HEADER>\n");
    f->Printf("<LOOP>\n");
    for (int col = 0; col < 5; ++col)
        f->Printf("<TL=9,SROW=3,SCOL=%d,EROW=%d,ECOL=%d>\n", col, rows + 2, col);
    for (int i = 0; i < rows; ++i) {
        const int row = i + 3;
        const Forces v = ForcesOf(r.m_aReactionTable[c][i], fixedHead);
        double sn = 0.0, cs = 1.0;
        if (r.m_nRakedPiles == 1) {
            sn = std::sin(RowAngle(r, i, direction) * kDegToRad);
            cs = std::cos(RowAngle(r, i, direction) * kDegToRad);
        }
        f->Printf("<TD=%2d,ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", i + 1, row);
        f->Printf("<TD=%6.2f,ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", table[i].dDistance, row);
        f->Printf("<TD=%8.2f,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", cs * v.PN - sn * v.PH, row);
        f->Printf("<TD=%8.2f,ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", sn * v.PN + cs * v.PH, row);
        f->Printf("<TD=%8.2f,ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", v.Mt, row);
    }
    CloseForceTable(f);
}

void CAntei::WritePileForceTableMulti(CReportFile* f, int rows, int c, int direction, int fixedHead) {
    (void)rows;
    WriteMultiTable(*this, f, c, direction, fixedHead, false);
}

void CAntei::WriteVerticalForceTableMulti(CReportFile* f, int rows, int c, int direction, int fixedHead) {
    (void)rows;
    WriteMultiTable(*this, f, c, direction, fixedHead, true);
}

} // namespace zeko
