// The allowable values, the load cases and the horizontal loads on the pile body in the
// design-conditions chapter.
#include "calc/stability/design_conditions.hpp"

#include "platform/text.hpp"
#include "report/report_file.hpp"
#include "report/report_text.hpp"

#include <algorithm>

namespace zeko {

using namespace design_conditions;

namespace {

double Min(double a, double b) {
    return a < b ? a : b;
}

struct StateValues {
    double disp, pushIn, pullOut;
};

// Values of the single-length design per load state: 0 常時, 1 with liquefaction, 2 ignoring it.
StateValues SingleValues(const CDesignRecord& r, int s) {
    if (s == 0)
        return {r.m_dAllowDisp, r.m_dPushIn, r.m_dPullOut};
    if (s == 1)
        return {r.m_dAllowDispL1Liq, r.m_dPushInL1Liq, r.m_dPullOutL1Liq};
    return {r.m_dAllowDispL1, r.m_dPushInL1, r.m_dPullOutL1};
}

StateValues GroupValues(const CDesignRecord& r, int g, int s) {
    if (s == 0)
        return {r.m_dAllowDisp, r.m_adGroupPushIn[g], r.m_adGroupPullOut[g]};
    if (s == 1)
        return {r.m_dAllowDispL1Liq, r.m_adGroupPushInL1Liq[g], r.m_adGroupPullOutL1Liq[g]};
    return {r.m_dAllowDispL1, r.m_adGroupPushInL1[g], r.m_adGroupPullOutL1[g]};
}

void LevelOneHeaders(CReportFile* f, int f1, int f2, int col) {
    if (f1 != 0) {
        f->Printf("<TD=レベル1地震時,ROW=0,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", col, col);
        f->Printf("<TD=(液状化考慮), ROW=1,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", col, col);
        ++col;
    }
    if (f2 != 0) {
        f->Printf("<TD=レベル1地震時,ROW=0,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", col, col);
        f->Printf("<TD=(液状化無視), ROW=1,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", col, col);
    }
}

// The load-state text of a case, safe for a table cell or running text.
std::string CaseStateName(const CDesignRecord& r, const LoadCase& c) {
    const std::string name = ToUtf8(FieldText(c.szName));
    return NormaliseLoadStateName(name, c.nKind, r.m_nLinkCode);
}

} // namespace

void CAntei::WriteAllowables(CReportFile* report) {
    const CDesignRecord& r = *m_pRecord;
    CReportFile* f = report;
    const int f1 = m_KuiCalc.m_bLiqOccurs != 0 ? 1 : 0;
    const int f2 = m_KuiCalc.m_bRunNoLiq != 0 ? 1 : 0;
    f->Printf("<BR>\n");
    f->Printf("<PROTECT><PRE>\n");
    f->Printf("<OUTLINE,LEVEL=3>　　許容値</OUTLINE>\n");
    f->Printf("</PRE>\n");
    f->Printf("<INDENT NO=3>\n");

    if (r.m_nLengthMode != 0) {
        const int n = GroupCount(r);
        f->Printf("<TABLE ROW=%d,COL=5>\n", n + 2 + f1 * n + f2 * n);
        f->Printf("<COLWIDTH= 6,SCOL=0,ECOL=0>\n");
        f->Printf("<COLWIDTH=27,SCOL=1,ECOL=1>\n");
        f->Printf("<COLWIDTH=16,SCOL=2,ECOL=2>\n");
        f->Printf("<COLWIDTH=16,SCOL=3,ECOL=3>\n");
        f->Printf("<COLWIDTH=16,SCOL=4,ECOL=4>\n");
        f->Printf("<HEADER>\n");
        for (int c = 0; c <= 4; ++c)
            f->Printf("<TL=9,SROW=0,SCOL=%d,EROW=1,ECOL=%d>\n", c, c);
        f->Printf("<TD=杭種,          ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
        f->Printf("<TD=ケース,        ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        f->Printf("<TD=許容変位,      ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
        f->Printf("<TD=許容押し込み力,ROW=0,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
        f->Printf("<TD=許容引き抜き力,ROW=0,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
        f->Printf("<TD=番号,          ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
        f->Printf("<TD=(mm),          ROW=1,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
        f->Printf("<TD=(kN),          ROW=1,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
        f->Printf("<TD=(kN),          ROW=1,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
        f->Printf("</HEADER>\n");
        f->Printf("<LOOP>\n");
        int row = 2;
        for (int g = 0; g < n; ++g) {
            const int first = row;
            const int last = row + f1 + f2;
            f->Printf("<TL=9,SROW=%d,SCOL=0,EROW=%d,ECOL=0>\n", first, last);
            for (int c = 1; c <= 4; ++c)
                for (int rr = first; rr <= last; ++rr)
                    f->Printf("<TL=9,SROW=%d,SCOL=%d,EROW=%d,ECOL=%d>\n", rr, c, rr, c);
            f->Printf("<TD=%d,　　       ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", g + 1, row);
            StateValues v = GroupValues(r, g, 0);
            f->Printf("<TD= 常　時,      ROW=%d,SCOL=1,ECOL=1,ALIGN=LEFT>\n", row);
            f->Printf("<TD=%5.1f,        ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", v.disp, row);
            f->Printf("<TD=%8.2f,        ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", v.pushIn, row);
            f->Printf("<TD=%8.2f,        ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", v.pullOut, row);
            ++row;
            for (int s = 1; s <= 2; ++s) {
                if ((s == 1 && f1 == 0) || (s == 2 && f2 == 0))
                    continue;
                v = GroupValues(r, g, s);
                if (s == 1)
                    f->Printf("<TD= レベル1地震時(液状化考慮),ROW=%d,SCOL=1,ECOL=1,ALIGN=LEFT>\n", row);
                else
                    f->Printf("<TD= レベル1地震時(液状化無視),ROW=%d,SCOL=1,ECOL=1,ALIGN=LEFT>\n", row);
                f->Printf("<TD=%5.1f,                     ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", v.disp, row);
                f->Printf("<TD=%8.2f,                     ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", v.pushIn,
                          row);
                f->Printf("<TD=%8.2f,                     ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", v.pullOut,
                          row);
                ++row;
            }
        }
        f->Printf("</LOOP>\n");
        f->Printf("</TABLE>\n");
        f->Printf("</PROTECT>\n");
        f->Printf("<BR>\n");
        return;
    }

    if (r.m_nGroupEffect != 0 && r.m_nCaissonMode != 0) {
        const int C = 3 + f1 + f2;
        f->Printf("<TABLE ROW=6,COL=%d,FOTTER=1>\n", C);
        f->Printf("<COLWIDTH=24,SCOL=0,ECOL=0>\n");
        f->Printf("<COLWIDTH=10,SCOL=1,ECOL=1>\n");
        f->Printf("<COLWIDTH=15,SCOL=2,ECOL=%d>\n", C - 1);
        f->Printf("<TOF=※群杭考慮で仮想ケーソン計算を行った場合はここに反映されます。, ROW=0, ALIGN=LEFT>\n");
        f->Printf("<HEADER>\n");
        f->Printf("<TL= 9,SROW=0,SCOL=0,EROW=1,ECOL=0>\n");
        f->Printf("<TL= 9,SROW=0,SCOL=1,EROW=1,ECOL=1>\n");
        for (int c = 2; c <= C - 1; ++c)
            f->Printf("<TL= 9,SROW=0,SCOL=%d,EROW=1,ECOL=%d>\n", c, c);
        f->Printf("<TD=常  時,       ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
        LevelOneHeaders(f, f1, f2, 3);
        f->Printf("</HEADER>\n");
        f->Printf("<LOOP>\n");
        f->Printf("<TL= 9,SROW=2,SCOL=0,EROW=2,ECOL=0>\n");
        f->Printf("<TL= 9,SROW=3,SCOL=0,EROW=4,ECOL=0>\n");
        f->Printf("<TL= 9,SROW=5,SCOL=0,EROW=5,ECOL=0>\n");
        f->Printf("<TL=11,SROW=2,SCOL=1,EROW=5,ECOL=%d>\n", C - 1);
        f->Printf("<TD= 許容変位          (mm),ROW=2,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= 許容押し込み力    (kN),ROW=3,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= 許容引き抜き力    (kN),ROW=5,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD=─,                     ROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        // The caisson limits are kept per bridge axis and perpendicular, whatever the structure.
        f->Printf("<TD=橋軸方向,               ROW=3,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        f->Printf("<TD=直角方向,               ROW=4,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        f->Printf("<TD=─,                     ROW=5,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        StateValues v = SingleValues(r, 0);
        f->Printf("<TD=%7.1f,ROW=2,SCOL=2,ECOL=2,ALIGN=CENTER>\n", v.disp);
        f->Printf("<TD=%7.1f,ROW=3,SCOL=2,ECOL=2,ALIGN=CENTER>\n", Min(v.pushIn, r.m_adCaissonPushIn[0][0]));
        f->Printf("<TD=%7.1f,ROW=4,SCOL=2,ECOL=2,ALIGN=CENTER>\n", Min(v.pushIn, r.m_adCaissonPushIn[1][0]));
        f->Printf("<TD=%7.1f,ROW=5,SCOL=2,ECOL=2,ALIGN=CENTER>\n", v.pullOut);
        int col = 3;
        for (int s = 1; s <= 2; ++s) {
            if ((s == 1 && f1 == 0) || (s == 2 && f2 == 0))
                continue;
            v = SingleValues(r, s);
            // Caisson limits: index 2 with liquefaction considered, 1 ignoring it.
            const int k = s == 1 ? 2 : 1;
            f->Printf("<TD=%7.1f,ROW=2,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", v.disp, col, col);
            f->Printf("<TD=%7.1f,ROW=3,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n",
                      Min(v.pushIn, r.m_adCaissonPushIn[0][k]), col, col);
            f->Printf("<TD=%7.1f,ROW=4,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n",
                      Min(v.pushIn, r.m_adCaissonPushIn[1][k]), col, col);
            f->Printf("<TD=%7.1f,ROW=5,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", v.pullOut, col, col);
            ++col;
        }
        f->Printf("</LOOP>\n");
        f->Printf("</TABLE>\n");
    } else {
        const int C = 2 + f1 + f2;
        f->Printf("<TABLE ROW=5,COL=%d>\n", C);
        f->Printf("<COLWIDTH=24,SCOL=0,ECOL=0>\n");
        f->Printf("<COLWIDTH=15,SCOL=1,ECOL=%d>\n", C - 1);
        f->Printf("<HEADER>\n");
        for (int c = 0; c <= C - 1; ++c)
            f->Printf("<TL= 9,SROW=0,SCOL=%d,EROW=1,ECOL=%d>\n", c, c);
        f->Printf("<TD=常  時,       ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        LevelOneHeaders(f, f1, f2, 2);
        f->Printf("</HEADER>\n");
        f->Printf("<LOOP>\n");
        for (int c = 0; c <= C - 1; ++c)
            f->Printf("<TL=9,SROW=2,SCOL=%d,EROW=4,ECOL=%d>\n", c, c);
        StateValues v = SingleValues(r, 0);
        f->Printf("<TD= 許容変位          (mm),ROW=2,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD=%7.1f,ROW=2,SCOL=1,ECOL=1,ALIGN=CENTER>\n", v.disp);
        f->Printf("<TD= 許容押し込み力    (kN),ROW=3,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD=%7.1f,ROW=3,SCOL=1,ECOL=1,ALIGN=CENTER>\n", v.pushIn);
        f->Printf("<TD= 許容引き抜き力    (kN),ROW=4,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD=%7.1f,ROW=4,SCOL=1,ECOL=1,ALIGN=CENTER>\n", v.pullOut);
        int col = 2;
        for (int s = 1; s <= 2; ++s) {
            if ((s == 1 && f1 == 0) || (s == 2 && f2 == 0))
                continue;
            v = SingleValues(r, s);
            f->Printf("<TD=%7.1f,ROW=2,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", v.disp, col, col);
            f->Printf("<TD=%7.1f,ROW=3,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", v.pushIn, col, col);
            f->Printf("<TD=%7.1f,ROW=4,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", v.pullOut, col, col);
            ++col;
        }
        f->Printf("</LOOP>\n");
        f->Printf("</TABLE>\n");
    }
    f->Printf("</PROTECT>\n");
    f->Printf("<BR>\n");
    if (r.m_nGroupEffect == 1 && r.m_nCaissonMode == 1)
        WriteVirtualCaisson(f);
}

void CAntei::WriteLoads(CReportFile* report) {
    const CDesignRecord& r = *m_pRecord;
    CReportFile* f = report;
    const int cases = std::clamp<int>(r.m_nCases, 0, 51);
    f->Printf("<PROTECT><PRE>\n\n");
    f->Printf("<OUTLINE,LEVEL=3>　　作用力</OUTLINE>\n");
    f->Printf("</PRE>\n");
    f->Printf("<INDENT NO=3>\n");
    f->Printf("<TABLE ROW=%d,COL=9>\n", cases + 1);
    f->Printf("<COLWIDTH= 3,SCOL=0,ECOL=0>\n");
    f->Printf("<COLWIDTH= 9,SCOL=1,ECOL=1>\n");
    f->Printf("<COLWIDTH=14,SCOL=2,ECOL=2>\n");
    f->Printf("<COLWIDTH= 7,SCOL=3,ECOL=3>\n");
    f->Printf("<COLWIDTH=11,SCOL=4,ECOL=6>\n");
    f->Printf("<COLWIDTH=11,SCOL=7,ECOL=8>\n");
    f->Printf("<HEADER>\n");
    f->Printf("<TL=11,SROW=0,SCOL=0,EROW=0,ECOL=8>\n");
    f->Printf("<TD=作用方向,ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
    f->Printf("<TD=荷重状態,ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
    f->Printf("<TD=%s,      ROW=0,SCOL=3,ECOL=3,ALIGN=CENTER>\n", r.m_nUpliftType != 2 ? "浮  力" : "揚圧力");
    f->Printf("<TD=V(kN),   ROW=0,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
    f->Printf("<TD=H(kN),   ROW=0,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    f->Printf("<TD=M(kN･m), ROW=0,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
    f->Printf("<TD=バ　ネ,  ROW=0,SCOL=7,ECOL=7,ALIGN=CENTER>\n");
    f->Printf("<TD=許容値,  ROW=0,SCOL=8,ECOL=8,ALIGN=CENTER>\n");
    f->Printf("</HEADER>\n");
    f->Printf("<LOOP>\n");
    for (int c = 0; c <= 8; ++c)
        f->Printf("<TL=9,SROW=1,SCOL=%d,EROW=%d,ECOL=%d>\n", c, cases, c);
    for (int i = 0; i < cases; ++i) {
        const LoadCase& k = r.m_aCases[i];
        const int row = i + 1;
        f->Printf("<TD=%d,ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", i + 1, row);
        f->Printf("<TD=%s,ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", k.nDir == 1 ? AxisWord(r) : PerpWord(r),
                  row);
        f->Printf("<TD=%s,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", ReportCellText(CaseStateName(r, k)).c_str(),
                  row);
        f->Printf("<TD=%s,ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", k.nBuoyancy != 0 ? "考慮" : "無視", row);
        f->Printf("<TD=%9.2f,ROW=%d,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", static_cast<double>(k.dV), row, 4, 4);
        f->Printf("<TD=%9.2f,ROW=%d,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", static_cast<double>(k.dH), row, 5, 5);
        f->Printf("<TD=%9.2f,ROW=%d,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", static_cast<double>(k.dM), row, 6, 6);
        f->Printf("<TD=%s,ROW=%d,SCOL=7,ECOL=7,ALIGN=CENTER>\n", k.nSpringSet == 1 ? "常　時" : "LV1地震時",
                  row);
        f->Printf("<TD=%s,ROW=%d,SCOL=8,ECOL=8,ALIGN=CENTER>\n", k.nAllowSet == 1 ? "常　時" : "LV1地震時",
                  row);
    }
    f->Printf("</LOOP>\n");
    f->Printf("</TABLE>\n");
    f->Printf("</PROTECT>\n");
    f->Printf("<BR>\n");
}

void CAntei::WritePileBodyLoads(CReportFile* report) {
    const CDesignRecord& r = *m_pRecord;
    CReportFile* f = report;
    const int cases = std::clamp<int>(r.m_nCases, 0, 51);
    int count = 0;
    if (r.m_nLengthMode == 0 && r.m_dProjection > 0.0)
        for (int i = 0; i < cases; ++i)
            if (r.m_abPileLoad[i] != 0)
                ++count;
    if (count == 0)
        return;
    f->Printf("<PROTECT><PRE>\n\n");
    f->Printf("<OUTLINE,LEVEL=3>　　杭体に作用する水平荷重</OUTLINE>\n\n");
    f->Printf("</PRE>\n");
    bool first = true;
    for (int i = 0; i < cases; ++i) {
        if (r.m_abPileLoad[i] == 0)
            continue;
        if (!first) {
            f->Printf("<PROTECT>\n");
            f->Printf("<BR>\n");
        }
        first = false;
        const LoadCase& c = r.m_aCases[i];
        const PileLoadEntry& loads = r.m_aPileLoads[i];
        f->Printf("<INDENT NO=3>\n");
        f->Printf("%s - %s - %s%s<BR>\n", c.nDir == 1 ? AxisWord(r) : PerpWord(r),
                  ReportText(CaseStateName(r, c)).c_str(), r.m_nUpliftType != 2 ? "浮力" : "揚圧力",
                  c.nBuoyancy != 0 ? "考慮" : "無視");
        const int k = std::clamp<int>(loads.nCount, 0, 10);
        f->Printf("<TABLE ROW=%d,COL=5>\n", k + 1);
        f->Printf("<COLWIDTH= 3,SCOL=0,ECOL=0>\n");
        f->Printf("<COLWIDTH=12,SCOL=1,ECOL=4>\n");
        f->Printf("<HEADER>\n");
        f->Printf("<TL=11,SROW=0,SCOL=0,EROW=0,ECOL=4>\n");
        f->Printf("<TD=h1 (m),    ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        f->Printf("<TD=h2 (m),    ROW=0,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
        f->Printf("<TD=p1 (kN/m), ROW=0,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
        f->Printf("<TD=p2 (kN/m), ROW=0,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
        f->Printf("</HEADER>\n");
        f->Printf("<LOOP>\n");
        f->Printf("<TL=11,SROW=1,SCOL=0,EROW=%d,ECOL=4>\n", k);
        for (int j = 0; j < k; ++j) {
            const int row = j + 1;
            f->Printf("<TD=%d,ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", j + 1, row);
            f->Printf("<TD=%6.3f,ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", static_cast<double>(loads.adH[j][0]),
                      row);
            f->Printf("<TD=%6.3f,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", static_cast<double>(loads.adH[j][1]),
                      row);
            f->Printf("<TD=%6.3f,ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", static_cast<double>(loads.adP[j][0]),
                      row);
            f->Printf("<TD=%6.3f,ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", static_cast<double>(loads.adP[j][1]),
                      row);
        }
        f->Printf("</LOOP>\n");
        f->Printf("</TABLE>\n");
        f->Printf("</PROTECT>\n");
    }
    f->Printf("<BR>\n");
}

} // namespace zeko
