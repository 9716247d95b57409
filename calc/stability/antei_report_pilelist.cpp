// 杭別計算結果一覧表, the per-pile list of a different-length design that ends each case of the
// details chapter: every existing pile with its displacement at the design ground surface and
// its axial force against the allowable values of its pile group, and its moments; once per
// head condition the design reports.
#include "calc/stability/antei_report.hpp"

#include "report/report_file.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

using namespace antei_report;

namespace {

void WriteListHeader(CReportFile* f, int positions, int direction) {
    f->Printf("<TABLE ROW=%d,COL=8>\n", positions + 2);
    f->Printf("<COLWIDTH= 6,SCOL=0,ECOL=0>\n");
    f->Printf("<COLWIDTH= 6,SCOL=1,ECOL=1>\n");
    f->Printf("<COLWIDTH= 8,SCOL=2,ECOL=2>\n");
    f->Printf("<COLWIDTH= 8,SCOL=3,ECOL=3>\n");
    f->Printf("<COLWIDTH=18,SCOL=4,ECOL=4>\n");
    f->Printf("<COLWIDTH=22,SCOL=5,ECOL=5>\n");
    f->Printf("<COLWIDTH=12,SCOL=6,ECOL=6>\n");
    f->Printf("<COLWIDTH=12,SCOL=7,ECOL=7>\n");
    f->Printf("<HEADER>\n");
    for (int col = 0; col < 8; ++col)
        f->Printf("<TL=9,SROW=0,SCOL=%d,EROW=1,ECOL=%d>\n", col, col);
    f->Printf("<TD=No,            ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    if (direction == 1)
        f->Printf("<TD=軸-直,            ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    else
        f->Printf("<TD=直-軸,            ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    f->Printf("<TD=杭種,      ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    f->Printf("<TD=番号,      ROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    f->Printf("<TD=X,         ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    f->Printf("<TD=(m),       ROW=1,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    f->Printf("<TD=Z,         ROW=0,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    f->Printf("<TD=(m),       ROW=1,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    f->Printf("<TD=変位,      ROW=0,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
    f->Printf("<TD=(mm),      ROW=1,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
    f->Printf("<TD=杭軸方向力,ROW=0,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN),      ROW=1,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    f->Printf("<TD=杭頭M,     ROW=0,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN･m),    ROW=1,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
    f->Printf("<TD=地中M,     ROW=0,SCOL=7,ECOL=7,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN･m),    ROW=1,SCOL=7,ECOL=7,ALIGN=CENTER>\n");
    f->Printf("</HEADER>\n");
    f->Printf("<LOOP>\n");
    f->Printf("<TL=11,SROW=2,SCOL=0,EROW=%d,ECOL=7>\n", positions + 1);
}

} // namespace

void CAntei::WritePileResultList(CReportFile* f, int c) {
    const CDesignRecord& r = *m_pRecord;
    const CKuiCalc& e = m_KuiCalc;
    const CheckCase& k = r.m_aCheckCases[c];
    const int d = k.nDir;
    const bool severalRows = r.HasSeveralRows(d) == 1;
    if (r.m_nHeadFix == 2 && !severalRows)
        return;

    short rowsOf[900], othersOf[900], count = 0;
    if (e.ListPilePositions(static_cast<short>(c), static_cast<short>(d), rowsOf, othersOf, &count) != 0)
        count = 0;
    const bool groupsAlong = (r.m_nSlopeDir == 0 && d == 1) || (r.m_nSlopeDir == 1 && d == 2);

    f->Printf("<BR>\n");
    f->Printf("<PROTECT><PRE>\n");
    const int groups = r.m_nSlopeDir != 0 ? r.m_nRowsPerp : r.m_nRowsAxis;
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
    auto pullOut = [&](int g) {
        if (state == 0)
            return r.m_adGroupPullOut[g];
        return state == 2 ? r.m_adGroupPullOutL1Liq[g] : r.m_adGroupPullOutL1[g];
    };

    auto table = [&](bool fixed) {
        WriteListHeader(f, count, d);
        for (int p = 0; p < count; ++p) {
            const int a = rowsOf[p];
            const int b = othersOf[p];
            const int g = groupsAlong ? a : b;
            const int s = groupsAlong ? b : a;
            const int perpIndex = d == 1 ? b : a;
            const int axisIndex = d == 1 ? a : b;
            const int row = p + 2;
            const PileResultCell& cell = r.m_aResultGrid[c][g][s];
            const bool secondSet = !fixed && r.m_nHeadFix == 3;
            const double disp = secondSet ? e.m_dPileGroundDispH[c][g][s] : e.m_dPileGroundDisp[c][g][s];
            const double PN = fixed ? cell.d[0] : cell.d[4];
            f->Printf("<TD=%d-%d, ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", a + 1, b + 1, row);
            f->Printf("<TD=%2d,  ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", g + 1, row);
            f->Printf("<TD=%6.2f,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", r.m_aRowsPerp[perpIndex].dDistance,
                      row);
            f->Printf("<TD=%6.2f,ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", r.m_aRowsAxis[axisIndex].dDistance,
                      row);
            f->Printf("<TD=%6.2f %s %6.2f,ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", disp,
                      std::fabs(disp) > allowDisp ? "＞ " : "≦", allowDisp, row);
            if (PN >= 0.0) {
                const double ra = pushIn(g);
                f->Printf("<TD=%8.2f %s %8.2f,ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", PN,
                          PN > ra ? "＞ " : "≦", ra, row);
            } else {
                const double pa = pullOut(g);
                f->Printf("<TD=%8.2f %s %8.2f,ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", PN,
                          PN < -pa ? "＜" : "≧ ", -pa, row);
            }
            if (fixed)
                f->Printf("<TD=%8.2f,ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", cell.d[2], row);
            else
                f->Printf("<TD=-----,ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", row);
            double mg;
            if (fixed)
                mg = std::fabs(cell.d[6]) > std::fabs(cell.d[3]) && r.m_nHeadFix == 1 ? cell.d[6] : cell.d[3];
            else
                mg = cell.d[6];
            f->Printf("<TD=%8.2f,ROW=%d,SCOL=7,ECOL=7,ALIGN=CENTER>\n", mg, row);
        }
        f->Printf("</LOOP>\n");
        f->Printf("</TABLE>\n");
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
