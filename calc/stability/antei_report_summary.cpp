// The chapter 計算結果一覧表 of the stability report: per calculated case the forces, the
// displacements against the allowable one, the largest and smallest pile reactions against the
// allowable push-in and pull-out forces, the largest moments and a verdict; 13 cases a page, and
// a design with both head conditions gets the tables once per condition.
#include "calc/stability/antei_report.hpp"

#include "platform/text.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"
#include "report/report_text.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zeko {

using namespace antei_report;

namespace {

constexpr int kCasesPerPage = 13;

// Widths right-aligned, header texts padded so that their "ROW=" lines up.
constexpr ReportTableForm kSummaryForm{.width = "<COLWIDTH=%2d,SCOL=%d,ECOL=%d>\n", .headPad = 15};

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

// The columns: direction, load state, buoyancy, liquefaction, forces, displacements, pile
// reactions, moments; with the blanks each column's cells line up with.
std::vector<ReportColumn> SummaryColumns() {
    const int c = kReportCenter;
    return {{9},
            {15, "%g", UnitKind::None, c, "       "},
            {7, "%g", UnitKind::None, c, "       "},
            {7, "%g", UnitKind::None, c, "    "},
            {14, "%9.2f", UnitKind::Force, c, "  "},
            {14, "%7.2f", UnitKind::Displacement},
            {14, "%8.1f", UnitKind::Force, c, " "},
            {15, "%7.1f", UnitKind::Moment}};
}

void WriteHeader(CReportTableWriter& t, const CDesignRecord& r) {
    t.BeginHeader();
    t.RuleColumns(9, 0, 2);
    t.Head(1, 0, "荷重方向");
    t.Head(1, 1, "荷重状態");
    t.Head(1, 2, r.m_nUpliftType == 2 ? "揚圧力" : "浮  力", "            ");
    t.Head(1, 3, "液状化");
    t.Head(0, 4, "作用力");
    t.Head(2, 4, "(" + t.Unit(UnitKind::Force) + " " + t.Unit(UnitKind::Moment) + ")");
    t.Head(0, 5, "変　 位");
    t.HeadUnit(2, 5);
    t.Head(0, 6, "杭軸方向力");
    t.HeadUnit(2, 6);
    t.Head(0, 7, "曲げモーメント");
    t.HeadUnit(2, 7);
    t.EndHeader();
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
        CReportTableWriter t(f, r.m_nUnitSI != 0, kSummaryForm);
        t.Open(5 * k + 3, SummaryColumns());
        WriteHeader(t, r);
        t.BeginLoop();
        for (int i = 0; i < k; ++i)
            t.RuleColumns(9, 3 + 5 * i, 3 + 5 * i + 4);
        for (int i = 0; i < k; ++i) {
            const int c = first + i;
            const int row = 3 + 5 * i;
            const CheckCase& kc = r.m_aCheckCases[c];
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

            t.Head(row, 0, DirectionText(r, kc.nDir));
            t.Text(row, 1, NormaliseLoadStateName(ToUtf8(FieldText(kc.szName)), kc.nKind, r.m_nLinkCode));
            t.Head(row, 2, kc.nBuoyancy == 0 ? "無視" : "考慮");
            t.Head(row, 3, kc.nSpringSet == 1 ? "----" : kc.nLiquefied == 1 ? "考慮" : "無視");
            t.Number(row, 4, "V=%9.2f", kc.dV);
            t.Number(row, 5, "杭頭%7.2f", headDisp);
            t.Number(row, 6, "max%8.1f", pmax);
            t.Number(row, 7, "杭頭%7.1f", e.m_dMaxHeadM[c]);

            t.Number(row + 1, 4, "H=%9.2f", kc.dH);
            t.Number(row + 1, 5, "地表%7.2f", D);
            if (pmin == 0.0)
                t.Head(row + 1, 6, "min    ---");
            else
                t.Number(row + 1, 6, "min%8.1f", pmin);
            t.Number(row + 1, 7, "地中%7.1f", e.m_dMaxBodyM[c]);

            t.Number(row + 2, 4, "M=%9.2f", kc.dM, "");
            t.Head(row + 2, 5, (dispOver ? "＞   " : "≦   ") + t.NumberText(5, "%6.2f", Da));
            t.Head(row + 4, 5, dispOver ? "OUT" : "OK", "        ");
            t.Head(row + 2, 6, (pmax > a.push ? "＞  " : "≦  ") + t.NumberText(6, "%7.1f", a.push));
            const char* verdict;
            if (pmin == 0.0) {
                t.Head(row + 3, 6, "-----");
                verdict = pmax > a.push ? "OUT" : "OK";
            } else {
                t.Head(row + 3, 6, (pmin > -a.pull ? "＞  " : "≦  ") + t.NumberText(6, "%7.1f", -a.pull));
                verdict = pmin > -a.pull && pmax <= a.push ? "OK" : "OUT";
            }
            t.Head(row + 4, 6, verdict, "");
        }
        t.Close();
        f->Printf("<RP>");
    }
}

} // namespace zeko
