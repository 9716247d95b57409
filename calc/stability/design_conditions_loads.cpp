// The allowable values, the load cases and the horizontal loads on the pile body in the
// design-conditions chapter.
#include "calc/stability/design_conditions.hpp"

#include "platform/text.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"
#include "report/report_text.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace zeko {

using namespace design_conditions;

namespace {

// The tag forms of the tables, each as it has always been written: header texts padded so that
// their "ROW=" lines up.
constexpr ReportTableForm kGroupAllowForm{.width = "<COLWIDTH=%2d,SCOL=%d,ECOL=%d>\n", .headPad = 15};
// This form replaces both the header and the body rule tags with a TL tag that names start and end
// rows and columns.
constexpr ReportTableForm kCaissonAllowForm{.headRule = "<TL=%2d,SROW=%d,SCOL=%d,EROW=%d,ECOL=%d>\n",
                                            .rule = "<TL=%2d,SROW=%d,SCOL=%d,EROW=%d,ECOL=%d>\n",
                                            .headPad = 14};
constexpr ReportTableForm kAllowForm{.headRule = "<TL=%2d,SROW=%d,SCOL=%d,EROW=%d,ECOL=%d>\n", .headPad = 14};
constexpr ReportTableForm kLoadsForm{.width = "<COLWIDTH=%2d,SCOL=%d,ECOL=%d>\n", .headPad = 9};
constexpr ReportTableForm kPileBodyForm{.width = "<COLWIDTH=%2d,SCOL=%d,ECOL=%d>\n", .headPad = 11};

// Returns b whenever a < b is false, so it returns b on a tie and also when a is NaN.
double Min(double a, double b) {
    return a < b ? a : b;
}

// Allowable displacement, push-in force and pull-out force for one load state.
struct StateValues {
    double disp, pushIn, pullOut;
};

// Values of the single-length design per load state: 0 常時, 1 with liquefaction, 2 ignoring it.
StateValues SingleValues(const CDesignRecord& r, int s) {
    // Any s other than 0 or 1 falls through to the values that ignore liquefaction.
    if (s == 0)
        return {r.m_dAllowDisp, r.m_dPushIn, r.m_dPullOut};
    if (s == 1)
        return {r.m_dAllowDispL1Liq, r.m_dPushInL1Liq, r.m_dPullOutL1Liq};
    return {r.m_dAllowDispL1, r.m_dPushInL1, r.m_dPullOutL1};
}

// The displacement limits are single record-wide values, but the push-in and pull-out forces are
// read per group g, which the caller keeps below GroupCount.
StateValues GroupValues(const CDesignRecord& r, int g, int s) {
    if (s == 0)
        return {r.m_dAllowDisp, r.m_adGroupPushIn[g], r.m_adGroupPullOut[g]};
    if (s == 1)
        return {r.m_dAllowDispL1Liq, r.m_adGroupPushInL1Liq[g], r.m_adGroupPullOutL1Liq[g]};
    return {r.m_dAllowDispL1, r.m_adGroupPushInL1[g], r.m_adGroupPullOutL1[g]};
}

// Fills the two header rows from col onward, one column per level-1 state present. When only f2 is
// set, the ignoring-liquefaction header takes col itself, which matches the order in which the
// value loops fill their columns.
void LevelOneHeaders(CReportTableWriter& t, int f1, int f2, int col) {
    if (f1 != 0) {
        t.Head(0, col, "レベル1地震時");
        t.Head(1, col, "(液状化考慮)");
        ++col;
    }
    if (f2 != 0) {
        t.Head(0, col, "レベル1地震時");
        t.Head(1, col, "(液状化無視)");
    }
}

// The load-state text of a case, safe for a table cell or running text.
std::string CaseStateName(const CDesignRecord& r, const LoadCase& c) {
    // The fixed-width name field is converted to UTF-8 and then normalised against the case kind
    // and the link code.
    const std::string name = ToUtf8(FieldText(c.szName));
    return NormaliseLoadStateName(name, c.nKind, r.m_nLinkCode);
}

} // namespace

// Three layouts are possible: a per-group table when m_nLengthMode is nonzero (this branch returns
// early), a caisson table when both group effect and caisson mode are nonzero, and a plain table
// otherwise. The f1 and f2 flags from m_KuiCalc decide which level-1 states get rows or columns.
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

    CReportTableWriter t(f, r.m_nUnitSI != 0);
    if (r.m_nLengthMode != 0) {
        const int n = GroupCount(r);
        t.SetForm(kGroupAllowForm);
        // Two header rows plus (1 + f1 + f2) rows per group: with n = 3, f1 = 1 and f2 = 0 the
        // table has 2 + 3 + 3 = 8 rows.
        t.Open(n + 2 + f1 * n + f2 * n,
               {{6},
                {27},
                {16, "%5.1f", UnitKind::Displacement},
                {16, "%8.2f", UnitKind::Force},
                {16, "%8.2f", UnitKind::Force}},
               {{6, 0, 0}, {27, 1, 1}, {16, 2, 2}, {16, 3, 3}, {16, 4, 4}});
        t.BeginHeader();
        t.RuleColumns(9, 0, 1);
        t.Head(0, 0, "杭種");
        t.Head(0, 1, "ケース");
        t.Head(0, 2, "許容変位");
        t.Head(0, 3, "許容押し込み力");
        t.Head(0, 4, "許容引き抜き力");
        t.Head(1, 0, "番号");
        t.HeadUnit(1, 2);
        t.HeadUnit(1, 3);
        t.HeadUnit(1, 4);
        t.EndHeader();
        t.BeginLoop();
        int row = 2;
        for (int g = 0; g < n; ++g) {
            const int first = row;
            // A group's block spans 1 + f1 + f2 rows; column 0 is ruled as one block so the group
            // number spans them, while columns 1 to 4 are ruled row by row.
            const int last = row + f1 + f2;
            t.Rule(9, first, 0, last, 0);
            for (int c = 1; c <= 4; ++c)
                for (int rr = first; rr <= last; ++rr)
                    t.Rule(9, rr, c, rr, c);
            t.Head(row, 0, std::to_string(g + 1), "　　       ");
            for (int s = 0; s <= 2; ++s) {
                if ((s == 1 && f1 == 0) || (s == 2 && f2 == 0))
                    continue;
                const StateValues v = GroupValues(r, g, s);
                // The 常時 row lines its cells up at one width, the level-1 rows at a wider one.
                const char* gap = s == 0 ? "        " : "                     ";
                t.Head(row, 1, 1,
                       s == 0   ? " 常　時"
                       : s == 1 ? " レベル1地震時(液状化考慮)"
                                : " レベル1地震時(液状化無視)",
                       kReportLeft, s == 0 ? "      " : "");
                t.Number(row, 2, nullptr, v.disp, gap);
                t.Number(row, 3, nullptr, v.pushIn, gap);
                t.Number(row, 4, nullptr, v.pullOut, gap);
                ++row;
            }
        }
        t.Close();
        f->Printf("</PROTECT>\n");
        f->Printf("<BR>\n");
        return;
    }

    // The labels carry the unit text and are built before the branch because both single-length
    // tables use them.
    const std::string pushLabel = t.UnitText(UnitKind::Force, " 許容押し込み力    (%s)");
    const std::string pullLabel = t.UnitText(UnitKind::Force, " 許容引き抜き力    (%s)");
    const std::string dispLabel = t.UnitText(UnitKind::Displacement, " 許容変位          (%s)");
    const ReportColumn value{15, "%7.1f"};
    if (r.m_nGroupEffect != 0 && r.m_nCaissonMode != 0) {
        const int C = 3 + f1 + f2;
        std::vector<ReportColumn> columns = {{24, "%7.1f", UnitKind::None, kReportLeft}, {10}};
        columns.insert(columns.end(), static_cast<std::size_t>(C - 2), value);
        t.SetForm(kCaissonAllowForm);
        t.Open(6, columns, 1);
        t.Note(0, "※群杭考慮で仮想ケーソン計算を行った場合はここに反映されます。");
        t.BeginHeader();
        t.RuleColumns(9, 0, 1);
        t.Head(0, 2, "常  時");
        LevelOneHeaders(t, f1, f2, 3);
        t.EndHeader();
        t.BeginLoop();
        t.Rule(9, 2, 0, 2, 0);
        // Rows 3 and 4 share one label cell because push-in is split into a bridge-axis row and a
        // perpendicular row.
        t.Rule(9, 3, 0, 4, 0);
        t.Rule(9, 5, 0, 5, 0);
        t.Rule(11, 2, 1, 5, C - 1);
        t.Head(2, 0, dispLabel);
        t.Head(3, 0, pushLabel);
        t.Head(5, 0, pullLabel);
        // The caisson limits are kept per bridge axis and perpendicular, whatever the structure.
        const char* words[4] = {"─", "橋軸方向", "直角方向", "─"};
        // The displacement and pull-out rows are not split by direction, so their direction cell
        // shows a rule character.
        for (int i = 0; i < 4; ++i)
            t.Head(2 + i, 1, words[i], ReportCellPad(words[i], 24).c_str());
        int col = 2;
        for (int s = 0; s <= 2; ++s) {
            if ((s == 1 && f1 == 0) || (s == 2 && f2 == 0))
                continue;
            const StateValues v = SingleValues(r, s);
            // Caisson limits: index 0 常時, 2 with liquefaction considered, 1 ignoring it.
            const int k = s == 0 ? 0 : s == 1 ? 2 : 1;
            t.Number(2, col, v.disp);
            // Each push-in cell shows the smaller of the pile value and the caisson limit for that
            // direction: a pile value of 1200 against a caisson limit of 900 prints 900.
            t.Number(3, col, Min(v.pushIn, r.m_adCaissonPushIn[0][k]));
            t.Number(4, col, Min(v.pushIn, r.m_adCaissonPushIn[1][k]));
            t.Number(5, col, v.pullOut);
            ++col;
        }
        t.Close();
    } else {
        // Here there is no direction column, only the label, 常時 and the level-1 columns present,
        // spread over five rows.
        const int C = 2 + f1 + f2;
        std::vector<ReportColumn> columns = {{24, "%7.1f", UnitKind::None, kReportLeft}};
        columns.insert(columns.end(), static_cast<std::size_t>(C - 1), value);
        t.SetForm(kAllowForm);
        t.Open(5, columns);
        t.BeginHeader();
        t.RuleColumns(9, 0, 1);
        t.Head(0, 1, "常  時");
        LevelOneHeaders(t, f1, f2, 2);
        t.EndHeader();
        t.BeginLoop();
        t.RuleColumns(9, 2, 4);
        StateValues v = SingleValues(r, 0);
        t.Head(2, 0, dispLabel);
        t.Number(2, 1, v.disp);
        t.Head(3, 0, pushLabel);
        t.Number(3, 1, v.pushIn);
        t.Head(4, 0, pullLabel);
        t.Number(4, 1, v.pullOut);
        int col = 2;
        // The level-1 values fill columns from 2 upward in the same order LevelOneHeaders placed
        // their headers.
        for (int s = 1; s <= 2; ++s) {
            if ((s == 1 && f1 == 0) || (s == 2 && f2 == 0))
                continue;
            v = SingleValues(r, s);
            t.Number(2, col, v.disp);
            t.Number(3, col, v.pushIn);
            t.Number(4, col, v.pullOut);
            ++col;
        }
        t.Close();
    }
    f->Printf("</PROTECT>\n");
    f->Printf("<BR>\n");
    // The virtual-caisson section follows only when both fields are exactly 1, while the caisson
    // table above needs them only to be nonzero.
    if (r.m_nGroupEffect == 1 && r.m_nCaissonMode == 1)
        WriteVirtualCaisson(f);
}

void CAntei::WriteLoads(CReportFile* report) {
    const CDesignRecord& r = *m_pRecord;
    CReportFile* f = report;
    // One row per load case, with the count clamped to 0..51, below a single header row.
    const int cases = std::clamp<int>(r.m_nCases, 0, 51);
    f->Printf("<PROTECT><PRE>\n\n");
    f->Printf("<OUTLINE,LEVEL=3>　　作用力</OUTLINE>\n");
    f->Printf("</PRE>\n");
    f->Printf("<INDENT NO=3>\n");
    CReportTableWriter t(f, r.m_nUnitSI != 0, kLoadsForm);
    // V, H and M share one width-11 tag over columns 4 to 6, and the spring and allowable columns
    // share another over columns 7 and 8.
    t.Open(cases + 1,
           {{3},
            {9},
            {14},
            {7},
            {11, "%9.2f", UnitKind::Force},
            {11, "%9.2f", UnitKind::Force},
            {11, "%9.2f", UnitKind::Moment},
            {11},
            {11}},
           {{3, 0, 0}, {9, 1, 1}, {14, 2, 2}, {7, 3, 3}, {11, 4, 6}, {11, 7, 8}});
    t.BeginHeader();
    t.Rule(11, 0, 0, 0, 8);
    t.Head(0, 1, "作用方向");
    t.Head(0, 2, "荷重状態");
    // The header reads 揚圧力 only when m_nUpliftType is 2; any other value gives 浮力.
    t.Head(0, 3, r.m_nUpliftType != 2 ? "浮  力" : "揚圧力", "      ");
    t.HeadUnit(0, 4, "V(%s)");
    t.HeadUnit(0, 5, "H(%s)");
    t.HeadUnit(0, 6, "M(%s)");
    t.Head(0, 7, "バ　ネ");
    t.Head(0, 8, "許容値");
    t.EndHeader();
    t.BeginLoop();
    t.RuleColumns(9, 1, cases);
    for (int i = 0; i < cases; ++i) {
        const LoadCase& k = r.m_aCases[i];
        const int row = i + 1;
        t.Head(row, 0, std::to_string(i + 1));
        // nDir 1 shows the axis word and any other value the perpendicular word; likewise a spring
        // or allowable set of 1 reads 常時 and anything else LV1地震時.
        t.Head(row, 1, k.nDir == 1 ? AxisWord(r) : PerpWord(r));
        t.Text(row, 2, CaseStateName(r, k));
        t.Head(row, 3, k.nBuoyancy != 0 ? "考慮" : "無視");
        t.Number(row, 4, static_cast<double>(k.dV));
        t.Number(row, 5, static_cast<double>(k.dH));
        t.Number(row, 6, static_cast<double>(k.dM));
        t.Head(row, 7, k.nSpringSet == 1 ? "常　時" : "LV1地震時");
        t.Head(row, 8, k.nAllowSet == 1 ? "常　時" : "LV1地震時");
    }
    t.Close();
    f->Printf("</PROTECT>\n");
    f->Printf("<BR>\n");
}

// The section is written only for the single-length design with a positive projection and at least
// one flagged case; otherwise it returns before printing its heading. Each flagged case then gets
// a caption and a table of up to 10 load segments.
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
        // The caption reads direction - load state - buoyancy or uplift, followed by whether it is
        // considered.
        f->Printf("%s - %s - %s%s<BR>\n", c.nDir == 1 ? AxisWord(r) : PerpWord(r),
                  ReportText(CaseStateName(r, c)).c_str(), r.m_nUpliftType != 2 ? "浮力" : "揚圧力",
                  c.nBuoyancy != 0 ? "考慮" : "無視");
        // nCount is clamped to 0..10, which bounds the loop over adH and adP.
        const int k = std::clamp<int>(loads.nCount, 0, 10);
        CReportTableWriter t(f, r.m_nUnitSI != 0, kPileBodyForm);
        t.Open(k + 1, {{3},
                       {12, "%6.3f", UnitKind::Length},
                       {12, "%6.3f", UnitKind::Length},
                       {12, "%6.3f", UnitKind::ForcePerLength},
                       {12, "%6.3f", UnitKind::ForcePerLength}});
        t.BeginHeader();
        t.Rule(11, 0, 0, 0, 4);
        t.HeadUnit(0, 1, "h1 (%s)");
        t.HeadUnit(0, 2, "h2 (%s)");
        t.HeadUnit(0, 3, "p1 (%s)");
        t.HeadUnit(0, 4, "p2 (%s)");
        t.EndHeader();
        t.BeginLoop();
        t.Rule(11, 1, 0, k, 4);
        for (int j = 0; j < k; ++j) {
            const int row = j + 1;
            t.Head(row, 0, std::to_string(j + 1));
            // Each segment row shows the two h values and the two p values at indexes 0 and 1.
            t.Number(row, 1, static_cast<double>(loads.adH[j][0]));
            t.Number(row, 2, static_cast<double>(loads.adH[j][1]));
            t.Number(row, 3, static_cast<double>(loads.adP[j][0]));
            t.Number(row, 4, static_cast<double>(loads.adP[j][1]));
        }
        t.Close();
        f->Printf("</PROTECT>\n");
    }
    f->Printf("<BR>\n");
}

} // namespace zeko
