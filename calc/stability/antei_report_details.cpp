// The details chapter of the stability report, 杭反力及び変位の計算: per calculated case (all of
// the first direction, then the second) the forces on the footing, the front-resistance and
// protrusion corrections, the displacements of the pile-group centroid and the design ground
// surface, and the forces of every pile row or pile; the in-ground member forces and, for
// different lengths, the per-pile list follow each case.
#include "calc/stability/antei_report.hpp"

#include "platform/number_format.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"
#include "report/report_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace zeko {

using namespace antei_report;

namespace {

// Converts the row angles, which are stored in degrees, to radians before they are passed to
// std::sin and std::cos; the value is π/180.
constexpr double kDegToRad = 0.017453292519943278;

// The equilibrium matrix: a blank after every comma of its tags, widths as they are.
constexpr ReportTableForm kMatrixForm{.table = "<TABLE ROW=%d, COL=%d>\n",
                                      .width = "<COLWIDTH=%d, SCOL=%d, ECOL=%d>\n",
                                      .widthPerColumn = true,
                                      .headRule = "<TL=%2d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n",
                                      .rule = "<TL=%2d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n",
                                      .cell = "ROW=%d, SCOL=%d, ECOL=%d, ALIGN=%s>\n"};
// The force tables: header texts padded so that their "ROW=" lines up.
constexpr ReportTableForm kForceForm{.headPad = 15};
// The same header padding as kForceForm, but the column-width tag has no blanks after its commas
// and pads the width to two digits.
constexpr ReportTableForm kMultiForceForm{.width = "<COLWIDTH=%2d,SCOL=%d,ECOL=%d>\n", .headPad = 15};

// Writes the chapter heading, then the pile-head equilibrium drawn as a 7-row by 15-column matrix,
// then the legend of symbols and the formulas for Vi and Hi. WriteCaseReactions calls it only when
// it is passed a negative row count, so the heading appears once, before the first case written.
void WriteChapterHeading(CReportFile* f) {
    f->Printf("<PROTECT>\n");
    f->Printf("<PRE>\n");
    f->Printf("<OUTLINE,LEVEL=2>　ゼコＳ</OUTLINE>\n\n");
    f->Printf("　　杭反力及び変位の計算\n\n");
    f->Printf("<BR SIZE=2>\n");
    f->Printf("</PRE>\n");
    f->Printf("<INDENT NO=2>\n");

    // The pile-head equilibrium as a matrix: rulings draw the brackets and the columns.
    static const int kWidths[15] = {1, 5, 1, 5, 1, 16, 1, 16, 1, 16, 1, 1, 1, 5, 1};
    // There is one column per width entry. The width-1 columns carry the bracket rulings and the
    // "=" sign, the width-16 columns hold the coefficients, and the width-5 columns hold the force
    // and displacement symbols.
    std::vector<ReportColumn> columns;
    for (int w : kWidths)
        columns.push_back({w, "%g", UnitKind::None, kReportCenter, " "});
    CReportTableWriter t(f, true, kMatrixForm);
    t.Open(7, columns);
    t.BeginLoop();
    // These columns get a style-0 ruling over all seven rows. Columns 0, 2, 4, 10, 12 and 14 are
    // left out here because kBrackets draws them as brackets instead.
    static const int kPlain[9] = {1, 3, 5, 6, 7, 8, 9, 11, 13};
    for (int col : kPlain)
        t.Rule(0, 0, col, 6, col);
    // Each bracket column gets three rulings: style 16 on row 0, style 1 on row 6, and a vertical
    // ruling over rows 0–6. That vertical ruling is style 2 for the opening columns 0, 4 and 12
    // and style 3 for the closing columns 2, 10 and 14. This encloses the force vector in column
    // 1, the coefficient matrix in columns 5–9 and the displacement vector in column 13.
    static const struct {
        int style, r1, r2, col;
    } kBrackets[] = {
        {16, 0, 0, 0},  {1, 6, 6, 0},  {2, 0, 6, 0},  {16, 0, 0, 2},  {3, 0, 6, 2},  {1, 6, 6, 2},
        {16, 0, 0, 4},  {1, 6, 6, 4},  {2, 0, 6, 4},  {16, 0, 0, 10}, {3, 0, 6, 10}, {1, 6, 6, 10},
        {16, 0, 0, 12}, {1, 6, 6, 12}, {2, 0, 6, 12}, {16, 0, 0, 14}, {3, 0, 6, 14}, {1, 6, 6, 14},
    };
    for (const auto& b : kBrackets)
        t.Rule(b.style, b.r1, b.col, b.r2, b.col);
    // Text goes only into rows 1, 3 and 5, so rows 0, 2, 4 and 6 stay blank as spacing inside the
    // brackets. The "=" sits in the middle row, 3, between the force vector and the matrix.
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
        t.Head(c.row, c.col, c.text);
    t.Close();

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
// A result cell keeps the fixed-head values in d[0]–d[3] and the hinged-head PN, PH and in-ground
// moment in d[4]–d[6]. Any nonzero fixedHead selects the fixed-head set.
Forces ForcesOf(const PileResultCell& e, int fixedHead) {
    if (fixedHead != 0)
        return {e.d[0], e.d[1], e.d[2], e.d[3]};
    return {e.d[4], e.d[5], 0.0, e.d[6]};
}

// Whether the in-ground moment printed for an entry is the hinged-head (head moment 0) one.
bool HingedMoment(const PileResultCell& e, int fixedHead, int headFix) {
    return fixedHead == 0 || (std::fabs(e.d[6]) > std::fabs(e.d[3]) && headFix == 1);
}

// Direction 1 reads angle column 0, and every other direction reads column 1.
double RowAngle(const CDesignRecord& r, int row, int direction) {
    return r.m_aRowAngles[row][direction == 1 ? 0 : 1];
}

// Opens a <PROTECT> block that CloseForceTable ends, so the two must be used as a pair around
// exactly one table.
void OpenForceTable(CReportFile* f, const char* title) {
    f->Printf("<PROTECT><PRE>\n");
    f->Printf("%s", title);
    f->Printf("</PRE>\n");
    f->Printf("<INDENT NO=5>\n");
}

void CloseForceTable(CReportFile* f, CReportTableWriter& t) {
    t.Close();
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
    CReportTableWriter t(f, r.m_nUnitSI != 0, kMultiForceForm);
    // The table has two header rows plus one row per listed pile. The two moment columns, 5 and 6,
    // share one width entry.
    t.Open(count + 2,
           {{6, "%g", UnitKind::None, kReportCenter, " "},
            {6, "%2.0f", UnitKind::None, kReportCenter, "  "},
            {8, "%6.2f", UnitKind::Length},
            {12, "%8.2f", UnitKind::Force},
            {16, "%8.2f", UnitKind::Force},
            {15, "%8.2f", UnitKind::Moment},
            {15, "%8.2f", UnitKind::Moment},
            {8, "%5.2f", UnitKind::Length}},
           {{6, 0, 0}, {6, 1, 1}, {8, 2, 2}, {12, 3, 3}, {16, 4, 4}, {15, 5, 6}, {8, 7, 7}});
    t.BeginHeader();
    t.RuleColumns(9, 0, 1);
    t.Head(0, 0, "No");
    t.Head(1, 0, direction == 1 ? "軸-直" : "直-軸", "            ");
    t.Head(0, 1, "杭種");
    t.Head(1, 1, "番号");
    t.Head(0, 2, "X");
    t.HeadUnit(1, 2);
    t.Head(0, 3, vertical ? "鉛直方向力" : "杭軸方向力");
    t.HeadUnit(1, 3);
    t.Head(0, 4, vertical ? "水平方向力" : "杭軸直角方向力");
    t.HeadUnit(1, 4, "　   (%s)    ");
    t.Head(0, 5, "杭頭モーメント");
    t.HeadUnit(1, 5);
    t.Head(0, 6, "地中モーメント");
    t.HeadUnit(1, 6);
    t.Head(0, 7, "深さ");
    t.HeadUnit(1, 7);
    t.EndHeader();
    t.BeginLoop();
    t.Rule(11, 2, 0, count + 1, 7);
    const PileRow* rows = RowTable(r, direction);
    // Decides which index of a position is the group index, that is, the first index of
    // m_aResultGrid. With slope direction 0 and direction 2, for example, the group is the second
    // index bi. The X distance is always taken from the row of the first index ai.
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
        // For vertical output, PN and PH are rotated by the row angle into V = cos·PN − sin·PH and
        // H = sin·PN + cos·PH, the legend's formulas. For example, 10°, PN 500 and PH 20 give V ≈
        // 488.93 and H ≈ 106.52. Without raked piles, sn = 0 and cs = 1, so the values are passed
        // through unchanged.
        if (vertical && r.m_nRakedPiles == 1) {
            sn = std::sin(RowAngle(r, ai, direction) * kDegToRad);
            cs = std::cos(RowAngle(r, ai, direction) * kDegToRad);
        }
        const bool hingedM = HingedMoment(e, fixedHead, r.m_nHeadFix);
        const double mg = hingedM ? e.d[6] : e.d[3];
        const double depth =
            hingedM ? a.m_KuiCalc.m_dPileMmax0Depth[c][g][s] : a.m_KuiCalc.m_dPileMmaxDepth[c][g][s];
        // The position is labelled with both indices, 1-based, for example "2-3".
        t.Head(row, 0, std::to_string(ai + 1) + "-" + std::to_string(bi + 1));
        t.Number(row, 1, g + 1);
        t.Number(row, 2, rows[ai].dDistance);
        t.Number(row, 3, cs * v.PN - sn * v.PH);
        t.Number(row, 4, sn * v.PN + cs * v.PH);
        t.Number(row, 5, v.Mt);
        t.Number(row, 6, mg);
        t.Number(row, 7, depth);
    }
    CloseForceTable(f, t);
}

} // namespace

// Walks every case of direction 1, then every case of direction 2, writing the reactions, the
// in-ground forces of each row or group, and, for different lengths, the pile list. It returns
// false at the first ground-force write that fails, leaving the report cut off there.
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
            // With different lengths, the row count follows the slope direction instead of the
            // case's direction.
            const int n = multi ? RowCount(*r, r->m_nSlopeDir != 0 ? 2 : 1) : RowCount(*r, direction);

            // The body load is reset for every case so that an earlier case's load is not carried
            // over. It is set only for single-length designs that have a projection and a per-case
            // flag.
            e.m_bBodyLoad = 0;
            if (!multi && r->m_dProjection > 0.0 && r->m_abCasePileLoad[c] != 0) {
                e.m_bBodyLoad = 1;
                e.m_BodyLoad = r->m_aCasePileLoads[c];
            }
            // When more than one row of this direction was analysed, the single-length
            // ground-force writer is called with numbered = 1.
            int analysed = 0;
            for (int i = 0; i < n; ++i)
                if (e.m_nRowCalc[direction - 1][i] != 0)
                    ++analysed;

            if (m_bOutResults == 1) {
                // A negative count asks WriteCaseReactions to write the chapter heading first.
                // headingWritten changes only here, so the heading is requested for the first case
                // whose results are written.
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

// Writes one case: its loads, an optional figure, and then the fixed-head part, the hinged part or
// both. Each part shows footing values, the displacement of the design ground surface, and force
// tables. A negative rows value requests the chapter heading; its absolute value is the row count.
void CAntei::WriteCaseReactions(CReportFile* f, int c, int rows) {
    const CDesignRecord& r = *m_pRecord;
    const CKuiCalc& e = m_KuiCalc;
    const CheckCase& k = r.m_aCheckCases[c];
    const int d = k.nDir;
    // Every case except index 0 begins with an <RP>.
    if (c != 0)
        f->Printf("<RP>\n");
    if (rows < 0) {
        WriteChapterHeading(f);
        rows = -rows;
    }
    f->Printf("<PRE>\n");
    f->Printf("<OUTLINE,LEVEL=3>　　%s</OUTLINE>\n\n", SafeCaseLabel(*this, c).c_str());
    f->Printf("　　　作用力\n\n");
    const bool si = r.m_nUnitSI != 0;
    const char* force = ReportUnitLabel(UnitKind::Force, si);
    const char* moment = ReportUnitLabel(UnitKind::Moment, si);
    const char* stress = ReportUnitLabel(UnitKind::Stress, si);
    const auto num = [](const char* format, double v) { return FormatNumber(format, v); };
    f->Printf("　　　　V  =%s (%s)\n", num("%9.2f", k.dV).c_str(), force);
    f->Printf("　　　　H  =%s (%s)\n", num("%9.2f", k.dH).c_str(), force);
    f->Printf("　　　　M  =%s (%s)\n\n", num("%9.2f", k.dM).c_str(), moment);
    f->Printf("</PRE>\n");

    // The figure is written only for a non-empty path. Its size defaults to 20 percent when
    // m_nCaseFigureSize is 0.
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
        if (footing && k.nSpringSet > 1 && FrontResistanceConsidered(r) && (d == 1 || d == 2)) {
            const double Pd = fixedHead != 0 ? e.m_dPd[c] : e.m_dPdH[c];
            const double kH = e.m_dFrontKh[d - 1];
            const double Pp = e.m_dPp[k.nBuoyancy != 0 ? 1 : 0][1];
            // Dx is in mm. For example, Pd = 30 and kH = 12000 give Dx = 2.5, and the printed
            // check 12000 × 2.5 / 1000 returns 30. A zero kH yields Dx = 0 rather than a division
            // by zero.
            const double Dx = kH != 0.0 ? Pd / kH * 1000.0 : 0.0;
            f->Printf("　　　底版前面抵抗を考慮した場合の杭群図心の水平変位および反力度\n\n");
            f->Printf("　　　　Dx = %s (mm)\n", num("%.2f", Dx).c_str());
            f->Printf("　　　　Pd = kH･Dx = %s × %s / 1000 = %s (%s)\n\n", num("%.1f", kH).c_str(),
                      num("%.2f", Dx).c_str(), num("%.2f", Pd).c_str(), stress);
            // Only when Pd exceeds Pp are the adjusted H' and M' shown. Their values are k.dH and
            // k.dM minus the stored corrections m_dHp/m_dMp, or m_dHpH/m_dMpH for the hinged head.
            if (Pd > Pp) {
                const double dH = fixedHead != 0 ? e.m_dHp[c] : e.m_dHpH[c];
                const double dM = fixedHead != 0 ? e.m_dMp[c] : e.m_dMpH[c];
                const double Be = e.m_dFrontBe[d - 1];
                const double Le = e.m_dFrontLe;
                f->Printf("　　　　Pd = %s (%s) ＞ Pp = %s (%s)\n\n", num("%.2f", Pd).c_str(), stress,
                          num("%.2f", Pp).c_str(), stress);
                f->Printf("　　　　よって、杭群図心の外力より抵抗土圧分を差し引いて計算する。\n\n");
                f->Printf(
                    "　　　　　H' = H - 1/2･Pp･Be･Le<sup> </sup> =%s - 1/2×%s×%s×%s<sup> </sup> =%s (%s)\n",
                    num("%9.2f", k.dH).c_str(), num("%.2f", Pp).c_str(), num("%.3f", Be).c_str(),
                    num("%.3f", Le).c_str(), num("%9.2f", k.dH - dH).c_str(), force);
                f->Printf(
                    "　　　　　M' = M - 1/6･Pp･Be･Le<sup>2</sup> =%s - 1/6×%s×%s×%s<sup>2</sup> =%s (%s)\n\n",
                    num("%9.2f", k.dM).c_str(), num("%.2f", Pp).c_str(), num("%.3f", Be).c_str(),
                    num("%.3f", Le).c_str(), num("%9.2f", k.dM - dM).c_str(), moment);
            } else {
                f->Printf("　　　　Pd = %s (%s) ≦ Pp = %s (%s)\n\n", num("%.2f", Pd).c_str(), stress,
                          num("%.2f", Pp).c_str(), stress);
            }
        }
        if (footing && e.m_bBodyLoad != 0) {
            // Both arrays hold GV, GH and GM in their three rows, indexed by case, so c must stay
            // below 100.
            const double(&g)[3][100] = fixedHead != 0 ? e.m_dProtSum : e.m_dProtSumH;
            f->Printf("　　　突出部に作用する荷重による作用力の補正値\n\n");
            f->Printf("　　　　　GV =%s (%s)\n", num("%9.2f", g[0][c]).c_str(), force);
            f->Printf("　　　　　GH =%s (%s)\n", num("%9.2f", g[1][c]).c_str(), force);
            f->Printf("　　　　　GM =%s (%s)\n\n", num("%9.2f", g[2][c]).c_str(), moment);
        }
        if (footing) {
            const double(&u)[3][100] = fixedHead != 0 ? e.m_dDisp : e.m_dDispH;
            f->Printf("　　　杭群図心の変位量\n\n");
            f->Printf("　　　　　Dx =%s    (mm)\n", num("%6.2f", u[0][c]).c_str());
            f->Printf("　　　　　Dy =%s    (mm)\n", num("%6.2f", u[1][c]).c_str());
            f->Printf("　　　　　α =%s (mrad)\n\n", num("%9.5f", u[2][c]).c_str());
        }
        const double D = fixedHead != 0 ? e.m_dGroundDisp[c] : e.m_dGroundDispH[c];
        const double Da = AllowDisp(r, k);
        f->Printf("　　　設計地盤面の変位量\n\n");
        // The comparison uses |D|, so a negative displacement larger than Da also prints "＞".
        f->Printf("　　　　　Dx =%6.2f (mm) %s %5.1f (mm)\n\n", D, std::fabs(D) > Da ? "＞" : "≦", Da);
        f->Printf("</PRE>\n");
        if (multi)
            WritePileForceTableMulti(f, rows, c, d, fixedHead);
        else
            WritePileForceTable(f, rows, c, d, fixedHead);
        // The vertical-axis table follows only if at least one of the first rows rows (at most
        // kMaxGroups) has a nonzero angle.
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

    // A head-fix value of 1 writes only the fixed part and 2 writes only the hinged part; any
    // other value writes both. The "(1)"/"(2)" captions appear only for 3. The hinged part repeats
    // the footing sections only when this direction has several rows.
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

// rows is clamped to [0, kMaxGroups]. The table has three header rows plus one per row, and rows
// without piles show "---".
void CAntei::WritePileForceTable(CReportFile* f, int rows, int c, int direction, int fixedHead) {
    const CDesignRecord& r = *m_pRecord;
    const CKuiCalc& e = m_KuiCalc;
    rows = std::min(std::max(rows, 0), kMaxGroups);
    const PileRow* table = RowTable(r, direction);
    const int d = direction == 1 ? 0 : 1;
    OpenForceTable(f, kAxisTitle);
    CReportTableWriter t(f, r.m_nUnitSI != 0, kForceForm);
    t.Open(rows + 3, {{4, "%2.0f", UnitKind::None, kReportCenter, "  "},
                      {8, "%6.2f", UnitKind::Length},
                      {12, "%8.2f", UnitKind::Force},
                      {16, "%8.2f", UnitKind::Force},
                      {15, "%8.2f", UnitKind::Moment},
                      {15, "%8.2f", UnitKind::Moment},
                      {8, "%5.2f", UnitKind::Length}});
    t.BeginHeader();
    t.RuleColumns(9, 0, 2);
    t.Head(1, 0, "No");
    t.Head(0, 1, "X");
    t.HeadUnit(2, 1);
    t.Head(0, 2, "杭軸方向力");
    t.HeadUnit(2, 2);
    t.Head(0, 3, "杭軸直角方向力");
    t.HeadUnit(2, 3, "　   (%s)    ");
    t.Head(0, 4, "杭頭モーメント");
    t.HeadUnit(2, 4);
    t.Head(0, 5, "地中モーメント");
    t.HeadUnit(2, 5);
    t.Head(0, 6, "深さ");
    t.HeadUnit(2, 6);
    t.EndHeader();
    t.BeginLoop();
    t.RuleColumns(9, 3, rows + 2);
    // Rows that were not analysed show the in-ground moment of the vertical row that stands for them.
    double keptMoment = 0.0, keptDepth = 0.0;
    for (int i = 0; i < rows; ++i) {
        const int row = i + 3;
        const PileResultCell& cell = r.m_aReactionTable[c][i];
        const Forces v = ForcesOf(cell, fixedHead);
        const bool empty = table[i].nPiles == 0;
        t.Number(row, 0, i + 1);
        t.Number(row, 1, table[i].dDistance);
        if (empty) {
            for (int col = 2; col <= 4; ++col)
                t.Head(row, col, "---");
        } else {
            t.Number(row, 2, v.PN);
            t.Number(row, 3, v.PH);
            t.Number(row, 4, v.Mt);
        }
        if (e.m_nRowCalc[d][i] != 0) {
            const bool hingedM = HingedMoment(cell, fixedHead, r.m_nHeadFix);
            const double mg = hingedM ? cell.d[6] : cell.d[3];
            const double depth = hingedM ? e.m_dRowMmax0Depth[c][i] : e.m_dRowMmaxDepth[c][i];
            t.Number(row, 5, mg);
            t.Number(row, 6, depth);
            if (r.m_nRakedPiles == 0 || RowAngle(r, i, direction) == 0.0) {
                keptMoment = mg;
                keptDepth = depth;
            }
        } else if (empty) {
            t.Head(row, 5, "---");
            t.Head(row, 6, "---");
        } else {
            t.Number(row, 5, keptMoment);
            t.Number(row, 6, keptDepth);
        }
    }
    CloseForceTable(f, t);
}

// Uses the same rotation as WriteMultiTable, applied only when m_nRakedPiles is 1. The in-ground
// moment and depth are left out here.
void CAntei::WriteVerticalForceTable(CReportFile* f, int rows, int c, int direction, int fixedHead) {
    const CDesignRecord& r = *m_pRecord;
    rows = std::min(std::max(rows, 0), kMaxGroups);
    const PileRow* table = RowTable(r, direction);
    OpenForceTable(f, kVerticalTitle);
    CReportTableWriter t(f, r.m_nUnitSI != 0, kForceForm);
    t.Open(rows + 3, {{4, "%2.0f"},
                      {8, "%6.2f", UnitKind::Length},
                      {18, "%8.2f", UnitKind::Force},
                      {18, "%8.2f", UnitKind::Force},
                      {18, "%8.2f", UnitKind::Moment}});
    t.BeginHeader();
    t.RuleColumns(9, 0, 2);
    t.Head(1, 0, "No", "");
    t.Head(0, 1, "X", "");
    t.HeadUnit(2, 1);
    t.Head(0, 2, "鉛直方向力");
    t.HeadUnit(2, 2);
    t.Head(0, 3, "水平方向力");
    t.HeadUnit(2, 3);
    t.Head(0, 4, "杭頭モーメント");
    t.HeadUnit(2, 4);
    t.EndHeader();
    t.BeginLoop();
    t.RuleColumns(9, 3, rows + 2);
    for (int i = 0; i < rows; ++i) {
        const int row = i + 3;
        const Forces v = ForcesOf(r.m_aReactionTable[c][i], fixedHead);
        double sn = 0.0, cs = 1.0;
        if (r.m_nRakedPiles == 1) {
            sn = std::sin(RowAngle(r, i, direction) * kDegToRad);
            cs = std::cos(RowAngle(r, i, direction) * kDegToRad);
        }
        t.Number(row, 0, i + 1);
        t.Number(row, 1, table[i].dDistance);
        t.Number(row, 2, cs * v.PN - sn * v.PH);
        t.Number(row, 3, sn * v.PN + cs * v.PH);
        t.Number(row, 4, v.Mt);
    }
    CloseForceTable(f, t);
}

// rows is ignored, because WriteMultiTable takes its count from ListPilePositions.
void CAntei::WritePileForceTableMulti(CReportFile* f, int rows, int c, int direction, int fixedHead) {
    (void)rows;
    WriteMultiTable(*this, f, c, direction, fixedHead, false);
}

// This is the vertical-axis form of WritePileForceTableMulti, and rows is likewise ignored.
void CAntei::WriteVerticalForceTableMulti(CReportFile* f, int rows, int c, int direction, int fixedHead) {
    (void)rows;
    WriteMultiTable(*this, f, c, direction, fixedHead, true);
}

} // namespace zeko
