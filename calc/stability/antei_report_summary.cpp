// The chapter 計算結果一覧表 of the stability report: per calculated case the forces, the
// displacements against the allowable one, the largest and smallest pile reactions against the
// allowable push-in and pull-out forces, the largest moments and a verdict; 13 cases a page, and
// a design with both head conditions gets the tables once per condition.
#include "calc/stability/antei_report.hpp"

#include "platform/text.hpp"
#include "report/report_file.hpp"
#include "report/report_text.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

using namespace antei_report;

namespace {

constexpr int kCasesPerPage = 13;

struct Allowables {
    double push = 0.0; // Pa (kN)
    double pull = 0.0; // Pt (kN, positive)
};

// Allowable push-in and pull-out of case c. Single-length designs take the single pile's values
// of pile-kind No. 1 from its table: the current fields are left by the run limited with the
// virtual caisson of the last case's direction, which is not the limit of the other direction.
Allowables AllowablesOf(const CAntei& a, int c) {
    const CDesignRecord& r = *a.m_pRecord;
    const CheckCase& k = r.m_aCheckCases[c];
    Allowables out;
    if (r.m_nLengthMode != 0) {
        out.push = a.m_KuiCalc.m_dPushAllow[c];
        out.pull = a.m_KuiCalc.m_dPullAllow[c];
        return out;
    }
    if (k.nAllowSet == 1) {
        out.push = r.m_adGroupPushIn[0];
        if (k.nKind == 8 && r.m_nSijiDone != 0 && r.m_nNsfType != 1)
            out.push = MinDouble(out.push, r.m_adGroupPushInNsf[0]);
        out.pull = r.m_adGroupPullOut[0];
    } else if (k.nLiquefied == 1) {
        out.push = r.m_adGroupPushInL1Liq[0];
        out.pull = r.m_adGroupPullOutL1Liq[0];
    } else {
        out.push = r.m_adGroupPushInL1[0];
        out.pull = r.m_adGroupPullOutL1[0];
    }
    const int d = k.nDir - 1;
    if (CaissonLimits(r) && (d == 0 || d == 1)) {
        const double limit = r.m_adCaissonPushIn[d][CaissonIndex(k)];
        if (!(limit > out.push))
            out.push = limit;
    }
    return out;
}

void WriteHeader(CReportFile* f, const CDesignRecord& r) {
    f->Printf("<HEADER>\n");
    for (int c = 0; c < 8; ++c)
        f->Printf("<TL=9,SROW=0,SCOL=%d,EROW=2,ECOL=%d>\n", c, c);
    f->Printf("<TD=荷重方向,      ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
    f->Printf("<TD=荷重状態,      ROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    f->Printf("<TD=%s,            ROW=1,SCOL=2,ECOL=2,ALIGN=CENTER>\n",
              r.m_nUpliftType == 2 ? "揚圧力" : "浮  力");
    f->Printf("<TD=液状化,        ROW=1,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    f->Printf("<TD=作用力,        ROW=0,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN kN･m),     ROW=2,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
    f->Printf("<TD=変　 位,       ROW=0,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    f->Printf("<TD=(mm),          ROW=2,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    f->Printf("<TD=杭軸方向力,    ROW=0,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN),          ROW=2,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
    f->Printf("<TD=曲げモーメント,ROW=0,SCOL=7,ECOL=7,ALIGN=CENTER>\n");
    f->Printf("<TD=(kN･m),        ROW=2,SCOL=7,ECOL=7,ALIGN=CENTER>\n");
    f->Printf("</HEADER>\n");
}

} // namespace

void CAntei::WriteResultSummary(CReportFile* report, int mode) {
    (void)mode;
    CDesignRecord* r = m_pRecord;
    const int16_t savedFix = r->m_nHeadFix;
    const int savedCase = m_nHeadCase;

    report->Printf("<PRE>\n");
    report->Printf("<OUTLINE,LEVEL=2>　計算結果一覧表</OUTLINE>\n\n");
    report->Printf("</PRE>\n");
    if (r->m_nHeadFix == 3) {
        m_nHeadCase = 0;
        r->m_nHeadFix = 1;
        EvaluateExtremes(4);
        WriteSummaryTable(report);
        m_nHeadCase = 1;
        r->m_nHeadFix = 2;
        EvaluateExtremes(4);
        WriteSummaryTable(report);
    } else {
        m_nHeadCase = -1;
        EvaluateExtremes(0);
        WriteSummaryTable(report);
    }
    r->m_nHeadFix = savedFix;
    m_nHeadCase = savedCase;
}

void CAntei::WriteSummaryTable(CReportFile* f) {
    const CDesignRecord& r = *m_pRecord;
    const CKuiCalc& e = m_KuiCalc;
    const bool hinged = m_nHeadCase >= 1;

    f->Printf("<PRE>\n");
    if (m_nHeadCase >= 1)
        f->Printf("    ・杭頭ヒンジ\n");
    else if (m_nHeadCase == 0)
        f->Printf("    ・杭頭固定\n");
    f->Printf("</PRE>\n");

    const int n = CalcCaseCount(&r);
    for (int first = 0; first < n; first += kCasesPerPage) {
        const int k = std::min(kCasesPerPage, n - first);
        f->Printf("<INDENT NO=2>\n");
        f->Printf("<TABLE ROW=%d,COL=8>\n", 5 * k + 3);
        f->Printf("<COLWIDTH= 9,SCOL=0,ECOL=0>\n");
        f->Printf("<COLWIDTH=15,SCOL=1,ECOL=1>\n");
        f->Printf("<COLWIDTH= 7,SCOL=2,ECOL=3>\n");
        f->Printf("<COLWIDTH=14,SCOL=4,ECOL=6>\n");
        f->Printf("<COLWIDTH=15,SCOL=7,ECOL=7>\n");
        WriteHeader(f, r);
        f->Printf("<LOOP>\n");
        for (int i = 0; i < k; ++i) {
            const int row = 3 + 5 * i;
            for (int col = 0; col < 8; ++col)
                f->Printf("<TL=9,SROW=%d,SCOL=%d,EROW=%d,ECOL=%d>\n", row, col, row + 4, col);
        }
        for (int i = 0; i < k; ++i) {
            const int c = first + i;
            const int row = 3 + 5 * i;
            const CheckCase& kc = r.m_aCheckCases[c];
            const std::string name =
                ReportCellText(NormaliseLoadStateName(ToUtf8(FieldText(kc.szName)), kc.nKind, r.m_nLinkCode));
            double headDisp;
            if (r.m_nLengthMode == 0)
                headDisp = hinged ? e.m_dDispH[0][c] : e.m_dDisp[0][c];
            else
                headDisp = hinged ? e.m_dMaxPileDispH[c] : e.m_dMaxPileDisp[c];
            const double D = hinged ? e.m_dGroundDispH[c] : e.m_dGroundDisp[c];
            const double Da = AllowDisp(r, kc);
            const double pmax = e.m_dMaxPN[c];
            const double pmin = e.m_dMinPN[c];
            const Allowables a = AllowablesOf(*this, c);
            const bool dispOver = std::fabs(D) > Da;

            f->Printf("<TD=%s,ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", DirectionText(r, kc.nDir), row);
            f->Printf("<TD=%s,       ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", name.c_str(), row);
            f->Printf("<TD=%s,       ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n",
                      kc.nBuoyancy == 0 ? "無視" : "考慮", row);
            if (kc.nSpringSet == 1)
                f->Printf("<TD=----,    ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", row);
            else if (kc.nLiquefied == 1)
                f->Printf("<TD=考慮,    ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", row);
            else
                f->Printf("<TD=無視,    ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", row);
            f->Printf("<TD=V=%9.2f,  ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", kc.dV, row);
            f->Printf("<TD=杭頭%7.2f,ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", headDisp, row);
            f->Printf("<TD=max%8.1f, ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", pmax, row);
            f->Printf("<TD=杭頭%7.1f,ROW=%d,SCOL=7,ECOL=7,ALIGN=CENTER>\n", e.m_dMaxHeadM[c], row);

            f->Printf("<TD=H=%9.2f,  ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", kc.dH, row + 1);
            f->Printf("<TD=地表%7.2f,ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", D, row + 1);
            if (pmin == 0.0)
                f->Printf("<TD=min    ---, ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", row + 1);
            else
                f->Printf("<TD=min%8.1f, ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", pmin, row + 1);
            f->Printf("<TD=地中%7.1f,ROW=%d,SCOL=7,ECOL=7,ALIGN=CENTER>\n", e.m_dMaxBodyM[c], row + 1);

            f->Printf("<TD=M=%9.2f,ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", kc.dM, row + 2);
            f->Printf("<TD=%s   %6.2f,ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", dispOver ? "＞" : "≦", Da,
                      row + 2);
            f->Printf("<TD=%s,        ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", dispOver ? "OUT" : "OK",
                      row + 4);
            f->Printf("<TD=%s  %7.1f, ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", pmax > a.push ? "＞" : "≦",
                      a.push, row + 2);
            const char* verdict;
            if (pmin == 0.0) {
                f->Printf("<TD=-----, ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", row + 3);
                verdict = pmax > a.push ? "OUT" : "OK";
            } else {
                f->Printf("<TD=%s  %7.1f, ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", pmin > -a.pull ? "＞" : "≦",
                          -a.pull, row + 3);
                verdict = pmin > -a.pull && pmax <= a.push ? "OK" : "OUT";
            }
            f->Printf("<TD=%s,ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", verdict, row + 4);
        }
        f->Printf("</LOOP>\n");
        f->Printf("</TABLE>\n");
        f->Printf("<RP>");
    }
}

} // namespace zeko
