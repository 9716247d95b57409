// 杭別計算結果一覧表, the per-pile list of a different-length design that ends each case of the
// details chapter: every existing pile with its displacement at the design ground surface and
// its axial force against the allowable values of its pile group, and its moments; once per
// head condition the design reports.
#include "calc/stability/antei_report.hpp"

#include "report/report_file.hpp"
#include "report/report_table.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeko {

using namespace antei_report;

namespace {

// Widths right-aligned, header texts padded so that their "ROW=" lines up.
constexpr ReportTableForm kListForm{.width = "<COLWIDTH=%2d,SCOL=%d,ECOL=%d>\n", .headPad = 11};

// Opens a table of positions + 2 rows: two header rows, then one row per pile position, across
// eight columns for the label, group number, two distances, displacement, axial force and two
// moments.
void WriteListHeader(CReportTableWriter& t, int positions, int direction) {
    t.Open(positions + 2,
           {{6, "%g", UnitKind::None, kReportCenter, " "},
            {6, "%2.0f", UnitKind::None, kReportCenter, "  "},
            {8, "%6.2f", UnitKind::Length},
            {8, "%6.2f", UnitKind::Length},
            {18, "%6.2f", UnitKind::Displacement},
            {22, "%8.2f", UnitKind::Force},
            {12, "%8.2f", UnitKind::Moment},
            {12, "%8.2f", UnitKind::Moment}},
           {{6, 0, 0}, {6, 1, 1}, {8, 2, 2}, {8, 3, 3}, {18, 4, 4}, {22, 5, 5}, {12, 6, 6}, {12, 7, 7}});
    t.BeginHeader();
    t.RuleColumns(9, 0, 1);
    t.Head(0, 0, "No", "            ");
    // Direction 1 takes the first index of each "a-b" label as the axis row, matching axisIndex
    // and perpIndex in WritePileResultList.
    t.Head(1, 0, direction == 1 ? "軸-直" : "直-軸", "            ");
    t.Head(0, 1, "杭種");
    t.Head(1, 1, "番号");
    t.Head(0, 2, "X");
    t.HeadUnit(1, 2);
    t.Head(0, 3, "Z");
    t.HeadUnit(1, 3);
    t.Head(0, 4, "変位");
    t.HeadUnit(1, 4);
    t.Head(0, 5, "杭軸方向力");
    t.HeadUnit(1, 5);
    t.Head(0, 6, "杭頭M");
    t.HeadUnit(1, 6);
    t.Head(0, 7, "地中M");
    t.HeadUnit(1, 7);
    t.EndHeader();
    t.BeginLoop();
    t.Rule(11, 2, 0, positions + 1, 7);
}

} // namespace

// Writes the list for check case c: a title, then a fixed-head table, a hinged-head table or both,
// chosen by m_nHeadFix (1 fixed, 2 hinge, 3 both).
void CAntei::WritePileResultList(CReportFile* f, int c) {
    const CDesignRecord& r = *m_pRecord;
    const CKuiCalc& e = m_KuiCalc;
    const CheckCase& k = r.m_aCheckCases[c];
    const int d = k.nDir;
    const bool severalRows = r.HasSeveralRows(d) == 1;
    // A hinge-only design writes only the hinged table, and that table needs several rows, so
    // without them nothing is written.
    if (r.m_nHeadFix == 2 && !severalRows)
        return;

    // Parallel arrays: entry p holds the two row indices of the p-th pile. A failing call leaves
    // count 0, so the table keeps its header and gets no pile rows.
    short rowsOf[900], othersOf[900], count = 0;
    if (e.ListPilePositions(static_cast<short>(c), static_cast<short>(d), rowsOf, othersOf, &count) != 0)
        count = 0;
    // True when the slope direction matches the case direction (slope 0 with direction 1, slope 1
    // with direction 2); the first index then numbers the pile group, otherwise the second does.
    const bool groupsAlong = (r.m_nSlopeDir == 0 && d == 1) || (r.m_nSlopeDir == 1 && d == 2);

    f->Printf("<BR>\n");
    f->Printf("<PROTECT><PRE>\n");
    const int groups = r.m_nSlopeDir != 0 ? r.m_nRowsPerp : r.m_nRowsAxis;
    // Results without ground forces give the bare title; results or ground forces give a title
    // numbered after the groups (5 groups give "(6)"); otherwise each case gets a numbered label,
    // with the chapter title above case 0 only.
    if (m_bOutResults == 1 && m_bOutGroundForces == 0) {
        f->Printf("　　　杭別計算結果一覧表\n");
    } else if (m_bOutResults == 1 || m_bOutGroundForces == 1) {
        f->Printf("　　　(%d) 杭別計算結果一覧表\n", groups + 1);
    } else {
        if (c == 0)
            f->Printf("　　　杭別計算結果一覧表\n\n");
        f->Printf("　　　  (%d) %s\n", c + 1, SafeCaseLabel(*this, c).c_str());
    }
    f->Printf("</PRE>\n");

    // Allowable values of the case, per pile group.
    const int state = CaissonIndex(k);
    const double allowDisp = AllowDisp(r, k);
    // Push-in of group g for the case's state: the normal value, capped by the negative skin
    // friction value in kind-8 cases when the flags allow, or an L1 value; directions 1 and 2 are
    // then capped by the caisson limit.
    auto pushIn = [&](int g) {
        double ra;
        if (state == 0) {
            ra = r.m_adGroupPushIn[g];
            if (k.nKind == 8 && r.m_nSijiDone != 0 && r.m_nNsfType != 1)
                ra = MinDouble(ra, r.m_adGroupPushInNsf[g]);
        } else {
            ra = state == 2 ? r.m_adGroupPushInL1Liq[g] : r.m_adGroupPushInL1[g];
        }
        if (CaissonLimits(r) && (d == 1 || d == 2))
            ra = MinDouble(ra, r.m_adCaissonPushIn[d - 1][state]);
        return ra;
    };
    // Pull-out values are positive; the table compares the negative axial force against their
    // negation.
    auto pullOut = [&](int g) {
        if (state == 0)
            return r.m_adGroupPullOut[g];
        return state == 2 ? r.m_adGroupPullOutL1Liq[g] : r.m_adGroupPullOutL1[g];
    };

    auto table = [&](bool fixed) {
        CReportTableWriter t(f, r.m_nUnitSI != 0, kListForm);
        WriteListHeader(t, count, d);
        for (int p = 0; p < count; ++p) {
            const int a = rowsOf[p];
            const int b = othersOf[p];
            // For example, with groupsAlong true the pair (2, 5) reads m_aResultGrid[c][2][5].
            const int g = groupsAlong ? a : b;
            const int s = groupsAlong ? b : a;
            const int perpIndex = d == 1 ? b : a;
            const int axisIndex = d == 1 ? a : b;
            const int row = p + 2;
            const PileResultCell& cell = r.m_aResultGrid[c][g][s];
            // Only the hinged table of a design with both head conditions reads the second
            // displacement set.
            const bool secondSet = !fixed && r.m_nHeadFix == 3;
            const double disp = secondSet ? e.m_dPileGroundDispH[c][g][s] : e.m_dPileGroundDisp[c][g][s];
            const double PN = fixed ? cell.d[0] : cell.d[4];
            t.Head(row, 0, std::to_string(a + 1) + "-" + std::to_string(b + 1));
            t.Number(row, 1, g + 1);
            t.Number(row, 2, r.m_aRowsPerp[perpIndex].dDistance);
            t.Number(row, 3, r.m_aRowsAxis[axisIndex].dDistance);
            t.Head(row, 4,
                   t.NumberText(4, "%6.2f", disp) + (std::fabs(disp) > allowDisp ? " ＞  " : " ≦ ") +
                       t.NumberText(4, "%6.2f", allowDisp));
            // Zero and compression are checked against push-in, tension against pull-out; PN =
            // -120 with pa = 100 prints "＜ -100".
            if (PN >= 0.0) {
                const double ra = pushIn(g);
                t.Head(row, 5,
                       t.NumberText(5, "%8.2f", PN) + (PN > ra ? " ＞  " : " ≦ ") +
                           t.NumberText(5, "%8.2f", ra));
            } else {
                const double pa = pullOut(g);
                t.Head(row, 5,
                       t.NumberText(5, "%8.2f", PN) + (PN < -pa ? " ＜ " : " ≧  ") +
                           t.NumberText(5, "%8.2f", -pa));
            }
            if (fixed)
                t.Number(row, 6, cell.d[2]);
            else
                t.Head(row, 6, "-----");
            double mg;
            // Only a fixed-only design lets the larger of d[6] and d[3], by absolute value, fill
            // the ground-moment column.
            if (fixed)
                mg = std::fabs(cell.d[6]) > std::fabs(cell.d[3]) && r.m_nHeadFix == 1 ? cell.d[6] : cell.d[3];
            else
                mg = cell.d[6];
            t.Number(row, 7, mg);
        }
        t.Close();
        f->Printf("</PROTECT>\n");
        f->Printf("<BR>\n");
    };

    if (r.m_nHeadFix != 2) {
        f->Printf("<INDENT NO=4>\n");
        if (r.m_nHeadFix == 3) {
            f->Printf("<BR>\n");
            f->Printf("　　　  杭頭剛結\n");
            f->Printf("<BR>\n");
        }
        table(true);
    }
    // Fixed-only designs stop here; the hinged table follows only when there are several rows.
    if (r.m_nHeadFix == 1)
        return;
    if (severalRows) {
        if (r.m_nHeadFix == 3) {
            f->Printf("<BR>\n");
            f->Printf("　　　  杭頭ヒンジ\n");
            f->Printf("<BR>\n");
        }
        f->Printf("<INDENT NO=4>\n");
        table(false);
    }
}

} // namespace zeko
