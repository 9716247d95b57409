// The derivation of the virtual caisson's allowable push-in capacity in the stability report:
// dimensions and levels, the shear resistance of the layers along its sides, the skin friction
// of the group, the weight of the replaced soil, the ultimate bearing capacity under its base,
// the tip resistance, and the capacity per direction and load state against the single pile.
#include "calc/stability/antei_report.hpp"

#include "record/virtual_caisson.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"
#include "record/unit_labels.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace zeko {

namespace {

// The tables of the section put a blank after every comma of their tags and pad their header
// texts to 20; the layer tables give every column its own width line.
constexpr ReportTableForm kCaissonForm = [] {
    // Built at compile time from the spaced form, with header texts padded to 20.
    ReportTableForm form = kReportSpacedForm;
    form.headPad = 20;
    return form;
}();
constexpr ReportTableForm kLayerForm = [] {
    // The caisson form plus one width line per column.
    ReportTableForm form = kCaissonForm;
    form.widthPerColumn = true;
    return form;
}();
// The number cells of the layer tables line their "ROW=" up with four blanks, the layer number
// with six.
constexpr const char* kValueGap = "    ";
constexpr const char* kNumberGap = "      ";

// Entries of the segment table (a packed record field, read by value).
int DepthEntries(const CDesignRecord& r) {
    // Clamped to 1..kCaissonSegmentEntries. Loops start at entry 1, so n entries give n - 1
    // layers; a count of 0 gives none.
    const int n = r.m_nCaissonDepths;
    return std::clamp(n, 1, kCaissonSegmentEntries);
}

void Blank(CReportFile* f) {
    f->Printf("\n");
}

// A level below the ground surface as "G.L.-", above it as "G.L.+" with the distance.
void WriteLevel(CReportFile* f, const char* lead, double depth) {
    // A negative depth lies above ground: -1.5 prints as "G.L.+     1.500 (m)".
    if (depth >= 0.0)
        f->Printf("%sG.L.-%10.3f (m)\n", lead, depth);
    else
        f->Printf("%sG.L.+%10.3f (m)\n", lead, -depth);
}

// A number cell: `wide` gives "%8.3f", else "%6.3f".
void WriteValue(CReportTableWriter& t, bool wide, double value, int row, int col) {
    t.Number(row, col, wide ? "%8.3f" : "%6.3f", value);
}

// Layer table A (without the reduction factor) or B (with it, liquefaction considered).
void WriteLayerTable(const CDesignRecord& r, CReportFile* f, bool withDE) {
    // Rows 0-2 form the header, layer i takes rows 2i+1 and 2i+2, and the total sits in row 2n+1.
    // n = 4 gives 3 layers in rows 3-8, the total in row 9, and 10 rows = 2n + 2.
    const int n = DepthEntries(r);
    const int cols = withDE ? 10 : 9;
    static const int kWidthsA[9] = {4, 8, 8, 8, 8, 8, 10, 10, 10};
    static const int kWidthsB[10] = {4, 8, 8, 8, 8, 8, 6, 10, 10, 10};
    std::vector<ReportColumn> columns;
    for (int c = 0; c < cols; ++c)
        columns.push_back({withDE ? kWidthsB[c] : kWidthsA[c], "%g", UnitKind::None, kReportCenter,
                           c == 0 ? kNumberGap : kValueGap});
    CReportTableWriter t(f, r.m_nUnitSI != 0, kLayerForm);
    t.Open(2 * n + 2, columns);
    t.BeginHeader();
    t.RuleColumns(9, 0, 2);
    t.Head(1, 0, "No");
    t.Head(0, 1, "層厚");
    t.Head(1, 1, "Li");
    t.Head(2, 1, t.UnitText(UnitKind::Length));
    t.Head(0, 2, "深度");
    t.Head(2, 2, "(G.L.-m)");
    t.Head(0, 3, "単位重量");
    t.Head(1, 3, "γ");
    t.Head(2, 3, t.UnitText(UnitKind::UnitWeight));
    t.Head(0, 4, "粘着力");
    t.Head(1, 4, "c");
    t.Head(2, 4, t.UnitText(UnitKind::Stress));
    t.Head(0, 5, "内部摩");
    t.Head(1, 5, "擦角φ");
    t.Head(2, 5, "(度)");
    int col = 6;
    // The DE column takes column 6, moving σ, τi and Li·τi one column right through `col`.
    if (withDE) {
        t.Head(0, 6, "低減");
        t.Head(1, 6, "係数");
        t.Head(2, 6, "DE");
        col = 7;
    }
    t.Head(0, col, "有効上載圧");
    t.Head(1, col, "σ");
    t.Head(2, col, t.UnitText(UnitKind::Stress));
    t.Head(0, col + 1, "τi");
    t.Head(2, col + 1, t.UnitText(UnitKind::Stress));
    t.Head(0, col + 2, "Li・τi");
    t.Head(2, col + 2, t.UnitText(UnitKind::ForcePerLength));
    t.EndHeader();
    t.BeginLoop();
    for (int i = 1; i < n; ++i)
        t.RuleColumns(9, 2 * i + 1, 2 * i + 2);
    for (int i = 1; i < n; ++i) {
        const int top = 2 * i + 1;
        const int bottom = top + 1;
        t.Number(top, 0, "%2.0f", i);
        WriteValue(t, false, r.m_adCaissonThick[i], top, 1);
        // The top depth of layer i is entry i - 1 and its bottom is entry i; the top row shows the
        // first, the bottom row the second.
        WriteValue(t, false, r.m_adCaissonDepth[i - 1], top, 2);
        WriteValue(t, false, r.m_adCaissonGamma[i], top, 3);
        WriteValue(t, false, r.m_adCaissonCohesion[i], top, 4);
        WriteValue(t, false, r.m_adCaissonPhi[i], top, 5);
        if (withDE)
            WriteValue(t, false, r.m_adCaissonDE[i], top, 6);
        WriteValue(t, true, r.m_adCaissonSigmaTop[i], top, col);
        WriteValue(t, false, r.m_adCaissonDepth[i], bottom, 2);
        WriteValue(t, true, r.m_adCaissonSigmaBottom[i], bottom, col);
        // τi and Li·τi are written only for layers whose bottom lies below the footing base; the
        // others stay blank. Li·τi is the thickness times the mean τ: Li 2, τ 10 and 20 give 30.
        if (r.m_adCaissonDepth[i] > r.m_dCaissonBaseDepth) {
            const double tauTop = withDE ? r.m_adCaissonTauLiqTop[i] : r.m_adCaissonTauTop[i];
            const double tauBottom = withDE ? r.m_adCaissonTauLiqBottom[i] : r.m_adCaissonTauBottom[i];
            WriteValue(t, true, tauTop, top, col + 1);
            WriteValue(t, true, tauBottom, bottom, col + 1);
            WriteValue(t, true, r.m_adCaissonThick[i] * (tauTop + tauBottom) / 2.0, top, col + 2);
        }
    }
    t.BeginFooter();
    t.Rule(11, 2 * n + 1, 0, 2 * n + 1, cols - 1);
    t.Head(2 * n + 1, 0, "合計", "     ");
    // The total is the record's own sum, not a sum of the cells above.
    WriteValue(t, true, withDE ? r.m_dCaissonSumLTauLiq : r.m_dCaissonSumLTau, 2 * n + 1, cols - 1);
    t.Close();
}

struct State {
    // Load-state text of the first column of the capacity tables.
    const char* name; // column 1
    const char* liq;  // column 2
    // Safety factor n of the state.
    int safety;       // n
    // 0 normal time, 1 L1 liquefaction ignored, 2 L1 liquefaction considered.
    int index;        // into the caisson capacities
};

} // namespace

void CAntei::WriteVirtualCaisson(CReportFile* f) {
    CDesignRecord& r = *m_pRecord;
    // Nothing is written when the virtual caisson cannot be calculated.
    if (r.CalcVirtualCaisson() == 0)
        return;
    // m_nLiquefaction 0 adds the liquefaction-considered layer table, Qf and load state.
    const bool liq = r.m_nLiquefaction == 0;
    const bool si = r.m_nUnitSI != 0;
    const int n = DepthEntries(r);
    const double AG = r.m_dCaissonArea;
    const double W = r.m_dCaissonWeight;

    // Part 1: conditions and the shear resistance of the layers.
    f->Printf("<PROTECT><PRE>\n");
    f->Printf("　　仮想ケーソンによる許容押し込み支持力\n");
    Blank(f);
    f->Printf("　　(1) 設計条件\n");
    Blank(f);
    f->Printf("　　　　仮想ケーソンの寸法　橋軸方向幅　　　%10.3f (m)\n", r.m_dCaissonWidthAxis);
    f->Printf("　　　　　　　　　　　　　　直角方向幅　　　%10.3f (m)\n", r.m_dCaissonWidthCross);
    f->Printf("　　　　　　　　　　　　　　有効面積　　　　%10.3f (m<sup>2</sup>)\n", AG);
    Blank(f);
    WriteLevel(f, "　　　　極限支持力度　　　　地下水位   ", r.m_dCaissonWaterDepth);
    WriteLevel(f, "　　　　　　　　　　　　　　底版下面   ", r.m_dCaissonBaseDepth);
    Blank(f);
    f->Printf("　　　　有効土砂重量　　　　γ2・Df         %10.3f (%s)\n", r.m_dCaissonGamma2Df,
              ReportUnitLabel(UnitKind::Stress, si));
    Blank(f);
    f->Printf("　　(2) 土のせん断抵抗力度\n");
    Blank(f);
    f->Printf("　　　τ = c + σ・tanφ\n");
    Blank(f);
    f->Printf("　　　ここに、τ：土のせん断抵抗力度 (%s)\n", ReportUnitLabel(UnitKind::Stress, si));
    f->Printf("　　　　　　　σ：有効上載圧 (%s)\n", ReportUnitLabel(UnitKind::Stress, si));
    f->Printf("　　　　　　　φ：内部摩擦角 (度)\n");
    // With two sub-headed tables the indent is 6, with one plain table 4.
    if (liq) {
        Blank(f);
        f->Printf("　　　1) 常時、レベル1地震時(液状化無視時)\n");
        f->Printf("</PRE>\n");
        f->Printf("<INDENT NO=6>\n");
    } else {
        f->Printf("</PRE>\n");
        f->Printf("<INDENT NO=4>\n");
    }
    f->Printf("<BR>\n");
    WriteLayerTable(r, f, false);
    if (liq) {
        f->Printf("<PRE>\n");
        Blank(f);
        f->Printf("　　　2) レベル1地震時(液状化考慮時)\n");
        f->Printf("</PRE>\n");
        f->Printf("<INDENT NO=6>\n");
        f->Printf("<BR>\n");
        WriteLayerTable(r, f, true);
    }
    f->Printf("<INDENT NO=3>\n");
    f->Printf("</PROTECT>\n");

    // Part 2: skin friction of the group.
    f->Printf("<PROTECT><PRE>\n");
    Blank(f);
    f->Printf("　　(3) 群杭としての周面摩擦力\n");
    if (liq) {
        Blank(f);
        f->Printf("　　　1) 常時、レベル1地震時(液状化無視時)\n");
    }
    Blank(f);
    f->Printf("　　　　Qf = U<sub>G</sub>・ΣLi・τi = %.3f × %.3f\n", r.m_dCaissonPerimeter,
              r.m_dCaissonSumLTau);
    f->Printf("　　　　　 = %.3f (%s)\n", r.m_dCaissonQf, ReportUnitLabel(UnitKind::Force, si));
    if (liq) {
        Blank(f);
        f->Printf("　　　2) レベル1地震時(液状化考慮時)\n");
        Blank(f);
        f->Printf("　　　　Qf = U<sub>G</sub>・ΣLi・τi = %.3f × %.3f\n", r.m_dCaissonPerimeter,
                  r.m_dCaissonSumLTauLiq);
        f->Printf("　　　　　 = %.3f (%s)\n", r.m_dCaissonQfLiq, ReportUnitLabel(UnitKind::Force, si));
    }
    Blank(f);
    f->Printf("　　　　ここに、Qf<sub> </sub>: 群杭としての周面摩擦力 (%s)\n",
              ReportUnitLabel(UnitKind::Force, si));
    f->Printf("　　　　　　　　U<sub>G</sub> : 仮想ケーソンの周長 %.3f (m)\n", r.m_dCaissonPerimeter);
    f->Printf("</PRE></PROTECT>\n");

    // Part 3: weight of the replaced soil, over the layers below the footing base.
    int below = 0;
    for (int i = 1; i < n; ++i)
        if (r.m_adCaissonDepth[i] > r.m_dCaissonBaseDepth)
            ++below;
    f->Printf("<PROTECT><PRE>\n");
    Blank(f);
    f->Printf("　　(4) 仮想ケーソンで置き換わる土の有効重量\n");
    Blank(f);
    // Σγ·h is shown as W / AG, and as 0 for a zero area.
    f->Printf("　　　　W = A<sub>G</sub>・(Σγ・h) = %.3f × %.3f\n", AG, AG != 0.0 ? W / AG : 0.0);
    f->Printf("　　　    = %.3f (%s)\n", W, ReportUnitLabel(UnitKind::Force, si));
    Blank(f);
    f->Printf("　　　　ここに、W<sub> </sub> ：仮想ケーソンで置き換わる土の有効重量 (%s)\n",
              ReportUnitLabel(UnitKind::Force, si));
    f->Printf("　　　　　　　　A<sub>G</sub> ：仮想ケーソンの底面積 (m<sup>2</sup>)\n");
    f->Printf("　　　　　　　　γ<sub> </sub>：各層の土の単位重量 (%s)\n",
              ReportUnitLabel(UnitKind::UnitWeight, si));
    f->Printf("　　　　　　　　 h<sub> </sub>：各層の層厚 (m)\n");
    f->Printf("</PRE>\n");
    f->Printf("<INDENT NO=4>\n");
    f->Printf("<BR>\n");
    CReportTableWriter t(f, si, kCaissonForm);
    t.Open(below + 4, {{4, "%g", UnitKind::None, kReportCenter, kNumberGap},
                       {8, "%g", UnitKind::None, kReportCenter, kValueGap},
                       {8, "%g", UnitKind::None, kReportCenter, kValueGap},
                       {10, "%g", UnitKind::None, kReportCenter, kValueGap}});
    t.BeginHeader();
    t.RuleColumns(9, 0, 2);
    t.Head(1, 0, "No");
    t.Head(0, 1, "層厚");
    t.Head(1, 1, "h");
    t.Head(2, 1, t.UnitText(UnitKind::Length));
    t.Head(0, 2, "単位重量");
    t.Head(1, 2, "γ");
    t.Head(0, 3, "有効重量");
    t.Head(1, 3, "γ・h");
    t.Head(2, 3, t.UnitText(UnitKind::Stress));
    t.EndHeader();
    t.BeginLoop();
    t.Rule(11, 3, 0, below + 2, 3);
    int row = 3;
    for (int i = 1; i < n; ++i) {
        if (!(r.m_adCaissonDepth[i] > r.m_dCaissonBaseDepth))
            continue;
        // Numbered by output row, so the kept layers run 1, 2, … without gaps where layers above
        // the base were skipped.
        t.Number(row, 0, "%2.0f", row - 2);
        WriteValue(t, false, r.m_adCaissonThick[i], row, 1);
        WriteValue(t, false, r.m_adCaissonGamma[i], row, 2);
        WriteValue(t, true, r.m_adCaissonThick[i] * r.m_adCaissonGamma[i], row, 3);
        ++row;
    }
    t.BeginFooter();
    t.Rule(11, row, 0, row, 3);
    t.Head(row, 0, "合計", "     ");
    WriteValue(t, true, AG != 0.0 ? W / AG : 0.0, row, 3);
    t.Close();
    f->Printf("</PROTECT>\n");

    // Part 4: ultimate bearing capacity under the base.
    f->Printf("<PROTECT><PRE>\n");
    Blank(f);
    f->Printf("　　(5) 仮想ケーソン底面地盤の極限支持力度\n");
    Blank(f);
    // d 0 is the bridge axis, d 1 the perpendicular direction; α, β, B and qd are chosen per
    // direction.
    for (int d = 0; d < 2; ++d) {
        f->Printf("%s\n", d == 0 ? "　　    1) 橋軸方向" : "　　    2) 直角方向");
        Blank(f);
        f->Printf("　　　　　 qd = α・c・Nc + 1/2・β・γ<sub>1</sub>・B・Nr + γ<sub>2</sub>・Df・Nq\n");
        f->Printf("　　　　　    = %.4f×%.3f×%.4f + 1/2×%.4f×%.3f×%.3f×%.4f + %.3f×%.4f\n",
                  r.m_adCaissonAlpha[d], r.m_dCaissonC, r.m_dCaissonNc, r.m_adCaissonBeta[d],
                  r.m_dCaissonGamma1, r.m_adCaissonWidth[d], r.m_dCaissonNr, r.m_dCaissonGamma2DfCopy,
                  r.m_dCaissonNq);
        f->Printf("　　　        = %.3f", r.m_adCaissonQd[d]);
        f->Printf(" (%s)\n", ReportUnitLabel(UnitKind::Stress, si));
        Blank(f);
    }
    f->Printf("　　　　ここに、qd<sub> </sub>：仮想ケーソン底面地盤の極限支持力度 (%s)\n",
              ReportUnitLabel(UnitKind::Stress, si));
    f->Printf(
        "　　　　　　　　α<sub> </sub>：形状係数で、α = 1 + 0.3B/D ただし、B/D＞1の場合はB/D=1とする。\n");
    f->Printf(
        "　　　　　　　　β<sub> </sub>：形状係数で、β = 1 - 0.4B/D ただし、B/D＞1の場合はB/D=1とする。\n");
    f->Printf("　　　　　　　　c<sub> </sub> ：仮想ケーソン底面地盤の土の粘着力 %.3f (%s)\n", r.m_dCaissonC,
              ReportUnitLabel(UnitKind::Stress, si));
    f->Printf("　　　　　　　　γ<sub>1</sub>：仮想ケーソン底面地盤の土の単位重量 %.3f (%s)\n",
              r.m_dCaissonGamma1, ReportUnitLabel(UnitKind::UnitWeight, si));
    f->Printf("　　　　　　　　B<sub> </sub> ：仮想ケーソン底面幅　 橋軸方向 %.3f (m)、直角方向 %.3f (m)\n",
              r.m_adCaissonWidth[0], r.m_adCaissonWidth[1]);
    f->Printf("　　　　　　　　D<sub> </sub> ：仮想ケーソン側面幅 (m)\n");
    f->Printf("　　　　　　　　γ<sub>2</sub>：仮想ケーソン底面より上の土の単位重量 (%s)\n",
              ReportUnitLabel(UnitKind::UnitWeight, si));
    f->Printf("　　　　　　　　Df<sub> </sub>：有効根入深さ (m)\n");
    f->Printf("　　　　　　　　Nc、Nr、Nq：支持力係数 Nc=%.4f、Nr=%.4f、Nq=%.4f\n", r.m_dCaissonNc,
              r.m_dCaissonNr, r.m_dCaissonNq);
    f->Printf("</PRE></PROTECT>\n");

    // Part 5: tip resistance of the group.
    f->Printf("<PROTECT><PRE>\n");
    Blank(f);
    f->Printf("　　(6) 群杭としての杭先端支持力\n");
    Blank(f);
    f->Printf("　　    1) 橋軸方向\n");
    Blank(f);
    f->Printf("　　　　　 Qp = A<sub>G</sub>・qd - W = %.3f × %.3f - %.3f\n", AG, r.m_adCaissonQd[0], W);
    f->Printf("　　　        = %.3f (%s)\n", r.m_adCaissonQp[0], ReportUnitLabel(UnitKind::Force, si));
    Blank(f);
    f->Printf("　　    2) 直角方向\n");
    Blank(f);
    f->Printf("　　　　　 Qp = A<sub>G</sub>・qd - W  = %.3f × %.3f - %.3f\n", AG, r.m_adCaissonQd[1], W);
    f->Printf("　　　        = %.3f (%s)\n", r.m_adCaissonQp[1], ReportUnitLabel(UnitKind::Force, si));
    Blank(f);
    f->Printf("　　　　ここに、Qp<sub> </sub>：群杭としての杭先端支持力 (%s)\n",
              ReportUnitLabel(UnitKind::Force, si));
    f->Printf("</PRE></PROTECT>\n");

    // Part 6: allowable push-in capacity per direction and load state.
    const int extra = r.m_nBearingType != 1 ? 1 : 0;
    std::vector<State> states = {{"常時", "─", 3 + extra, 0}, {"レベル1地震時", "無視", 2 + extra, 1}};
    if (liq)
        states.push_back({"レベル1地震時", "考慮", 2 + extra, 2});
    const int S = static_cast<int>(states.size());
    // Two header rows plus S states per direction: S = 3 gives 8 rows.
    const int K = 2 + 2 * S;
    const double piles = r.m_dCaissonPileCount;

    f->Printf("<PROTECT><PRE>\n");
    Blank(f);
    f->Printf("　　(7) 仮想ケーソンとしての許容押し込み支持力\n");
    Blank(f);
    f->Printf("　　　　Qa = 1/n・(Qp + Qf)\n");
    Blank(f);
    f->Printf("　　　　ここに、Qa<sub> </sub>：仮想ケーソンとしての許容押し込み支持力 (%s)\n",
              ReportUnitLabel(UnitKind::Force, si));
    f->Printf("　　　　　　　　n<sub> </sub> ：安全率\n");
    f->Printf("</PRE>\n");
    f->Printf("<INDENT NO=4>\n");
    f->Printf("<BR>\n");

    // Table C: Qp, Qf and Qa of the whole caisson.
    const int c = kReportCenter;
    const std::vector<ReportColumn> stateColumns = {
        {10, "%g", UnitKind::None, c, "   "},     {15, "%8.3f", UnitKind::None, kReportLeft, "      "},
        {6, "%g", UnitKind::None, c, "       "},  {8, "%.0f", UnitKind::None, c, "       "},
        {12, "%g", UnitKind::None, c, kValueGap}, {12, "%g", UnitKind::None, c, kValueGap},
        {12, "%g", UnitKind::None, c, kValueGap}};
    t.Open(K, stateColumns);
    t.BeginHeader();
    t.RuleColumns(9, 0, 1);
    static const char* const kHeadC[7] = {"方向", "ケース", "液状化", "安全率", "Qp", "Qf", "Qa"};
    for (int c = 0; c < 7; ++c)
        t.Head(0, c, c, kHeadC[c], kReportCenter);
    t.Head(1, 3, "n");
    for (int c = 4; c < 7; ++c)
        t.Head(1, c, t.UnitText(UnitKind::Force));
    t.EndHeader();
    t.BeginLoop();
    t.Rule(9, 2, 0, 1 + S, 0);
    t.Rule(9, 2 + S, 0, 1 + 2 * S, 0);
    t.Rule(11, 2, 1, K - 1, 6);
    // Places each direction label on the middle row of its block of three; with two states it goes
    // on the first row.
    const int labelC = S == 2 ? 0 : 1;
    t.Head(2 + labelC, 0, "橋軸方向");
    t.Head(2 + S + labelC, 0, "直角方向");
    auto stateCells = [&](const State& s, int row) {
        t.Head(row, 1, std::string(" ") + s.name);
        t.Head(row, 2, s.liq);
    };
    int tableRow = 2;
    for (int d = 0; d < 2; ++d) {
        for (const State& s : states) {
            stateCells(s, tableRow);
            t.Number(tableRow, 3, s.safety);
            t.Number(tableRow, 4, "%8.3f", r.m_adCaissonQp[d]);
            t.Number(tableRow, 5, "%8.3f", s.index == 2 ? r.m_dCaissonQfLiq : r.m_dCaissonQf);
            // The caisson's Qa is its per-pile push-in capacity times the pile count.
            t.Number(tableRow, 6, "%8.3f", r.m_adCaissonPushIn[d][s.index] * piles);
            ++tableRow;
        }
    }
    t.Close();

    // Table D: per pile, against the single pile's allowable value.
    f->Printf("<INDENT NO=4>\n");
    f->Printf("<BR>\n");
    std::vector<ReportColumn> perPile = stateColumns;
    // Table D has three header rows, hence K + 1 rows and narrower value columns.
    perPile[5].width = perPile[6].width = 10;
    t.Open(K + 1, perPile);
    t.BeginHeader();
    t.RuleColumns(9, 0, 2);
    static const char* const kHeadD[5] = {"方向", "ケース", "液状化", "杭本数", "Qa/杭本数"};
    for (int c = 0; c < 5; ++c)
        t.Head(1, c, c, kHeadD[c], kReportCenter);
    t.Head(0, 4, "仮想ケーソン");
    t.Head(0, 5, "単杭許容");
    t.Head(0, 6, "採用許容");
    t.Head(1, 5, "押込支持");
    t.Head(1, 6, "押込支持");
    for (int c = 4; c < 7; ++c)
        t.Head(2, c, t.UnitText(UnitKind::Force));
    t.EndHeader();
    t.BeginLoop();
    t.Rule(9, 3, 0, 2 + S, 0);
    t.Rule(9, 3 + S, 0, 2 + 2 * S, 0);
    t.Rule(9, 3, 3, 2 + 2 * S, 3);
    t.Rule(11, 3, 1, K, 2);
    t.Rule(11, 3, 4, K, 6);
    t.Head(3 + labelC, 0, "橋軸方向");
    t.Head(3 + S + labelC, 0, "直角方向");
    // The pile count is written once, on one row of the first direction's block: row 4 with two
    // states, row 5 with three.
    t.Number(S == 2 ? 4 : 5, 3, piles);
    // Entry 0 of each group push-in array serves as the single pile's allowable value, picked by
    // the state index.
    const double single[3] = {r.m_adGroupPushIn[0], r.m_adGroupPushInL1[0], r.m_adGroupPushInL1Liq[0]};
    tableRow = 3;
    for (int d = 0; d < 2; ++d) {
        for (const State& s : states) {
            const double caisson = r.m_adCaissonPushIn[d][s.index];
            const double pile = single[s.index];
            stateCells(s, tableRow);
            t.Number(tableRow, 4, "%9.3f", caisson);
            t.Number(tableRow, 5, "%9.3f", pile);
            // The adopted allowable value is the smaller of the caisson's per-pile value and the
            // single pile's.
            t.Number(tableRow, 6, "%9.3f", std::min(caisson, pile));
            ++tableRow;
        }
    }
    t.Close();
    f->Printf("</PROTECT>\n");
}

} // namespace zeko
