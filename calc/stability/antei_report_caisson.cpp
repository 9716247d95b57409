// The derivation of the virtual caisson's allowable push-in capacity in the stability report:
// dimensions and levels, the shear resistance of the layers along its sides, the skin friction
// of the group, the weight of the replaced soil, the ultimate bearing capacity under its base,
// the tip resistance, and the capacity per direction and load state against the single pile.
#include "calc/stability/antei_report.hpp"

#include "record/virtual_caisson.hpp"
#include "report/report_file.hpp"
#include "report/unit_labels.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace zeko {

namespace {

// Entries of the segment table (a packed record field, read by value).
int DepthEntries(const CDesignRecord& r) {
    const int n = r.m_nCaissonDepths;
    return std::clamp(n, 1, kCaissonSegmentEntries);
}

// "(label)" of a kind in the design's unit system.
std::string Units(const CDesignRecord& r, UnitKind kind) {
    return std::string("(") + ReportUnitLabel(kind, r.m_nUnitSI != 0) + ")";
}

void Blank(CReportFile* f) {
    f->Printf("\n");
}

// A level below the ground surface as "G.L.-", above it as "G.L.+" with the distance.
void WriteLevel(CReportFile* f, const char* lead, double depth) {
    if (depth >= 0.0)
        f->Printf("%sG.L.-%10.3f (m)\n", lead, depth);
    else
        f->Printf("%sG.L.+%10.3f (m)\n", lead, -depth);
}

void WriteHeaderCell(CReportFile* f, const char* text, int row, int col) {
    f->Printf("<TD=%s,                 ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", text, row, col, col);
}

// A number cell: `wide` gives "%8.3f", else "%6.3f".
void WriteValue(CReportFile* f, bool wide, double value, int row, int col) {
    if (wide)
        f->Printf("<TD=%8.3f,    ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", value, row, col, col);
    else
        f->Printf("<TD=%6.3f,    ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", value, row, col, col);
}

// Layer table A (without the reduction factor) or B (with it, liquefaction considered).
void WriteLayerTable(const CDesignRecord& r, CReportFile* f, bool withDE) {
    const int n = DepthEntries(r);
    const int cols = withDE ? 10 : 9;
    f->Printf("<TABLE ROW=%d, COL=%d>\n", 2 * n + 2, cols);
    static const int kWidthsA[9] = {4, 8, 8, 8, 8, 8, 10, 10, 10};
    static const int kWidthsB[10] = {4, 8, 8, 8, 8, 8, 6, 10, 10, 10};
    for (int c = 0; c < cols; ++c)
        f->Printf("<COLWIDTH=%2d, SCOL=%d, ECOL=%d>\n", withDE ? kWidthsB[c] : kWidthsA[c], c, c);
    f->Printf("<HEADER>\n");
    for (int c = 0; c < cols; ++c)
        f->Printf("<TL= 9, SROW=0, SCOL=%d, EROW=2, ECOL=%d>\n", c, c);
    WriteHeaderCell(f, "No", 1, 0);
    WriteHeaderCell(f, "層厚", 0, 1);
    WriteHeaderCell(f, "Li", 1, 1);
    WriteHeaderCell(f, "(m)", 2, 1);
    WriteHeaderCell(f, "深度", 0, 2);
    WriteHeaderCell(f, "(G.L.-m)", 2, 2);
    WriteHeaderCell(f, "単位重量", 0, 3);
    WriteHeaderCell(f, "γ", 1, 3);
    WriteHeaderCell(f, Units(r, UnitKind::UnitWeight).c_str(), 2, 3);
    WriteHeaderCell(f, "粘着力", 0, 4);
    WriteHeaderCell(f, "c", 1, 4);
    WriteHeaderCell(f, Units(r, UnitKind::Stress).c_str(), 2, 4);
    WriteHeaderCell(f, "内部摩", 0, 5);
    WriteHeaderCell(f, "擦角φ", 1, 5);
    WriteHeaderCell(f, "(度)", 2, 5);
    int col = 6;
    if (withDE) {
        WriteHeaderCell(f, "低減", 0, 6);
        WriteHeaderCell(f, "係数", 1, 6);
        WriteHeaderCell(f, "DE", 2, 6);
        col = 7;
    }
    WriteHeaderCell(f, "有効上載圧", 0, col);
    WriteHeaderCell(f, "σ", 1, col);
    WriteHeaderCell(f, Units(r, UnitKind::Stress).c_str(), 2, col);
    WriteHeaderCell(f, "τi", 0, col + 1);
    WriteHeaderCell(f, Units(r, UnitKind::Stress).c_str(), 2, col + 1);
    WriteHeaderCell(f, "Li・τi", 0, col + 2);
    WriteHeaderCell(f, Units(r, UnitKind::ForcePerLength).c_str(), 2, col + 2);
    f->Printf("</HEADER>\n");
    f->Printf("<LOOP>\n");
    for (int i = 1; i < n; ++i)
        for (int c = 0; c < cols; ++c)
            f->Printf("<TL= 9, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n", 2 * i + 1, c, 2 * i + 2, c);
    for (int i = 1; i < n; ++i) {
        const int top = 2 * i + 1;
        const int bottom = top + 1;
        f->Printf("<TD=%2d,      ROW=%d, SCOL=0, ECOL=0, ALIGN=CENTER>\n", i, top);
        WriteValue(f, false, r.m_adCaissonThick[i], top, 1);
        WriteValue(f, false, r.m_adCaissonDepth[i - 1], top, 2);
        WriteValue(f, false, r.m_adCaissonGamma[i], top, 3);
        WriteValue(f, false, r.m_adCaissonCohesion[i], top, 4);
        WriteValue(f, false, r.m_adCaissonPhi[i], top, 5);
        if (withDE)
            WriteValue(f, false, r.m_adCaissonDE[i], top, 6);
        WriteValue(f, true, r.m_adCaissonSigmaTop[i], top, col);
        WriteValue(f, false, r.m_adCaissonDepth[i], bottom, 2);
        WriteValue(f, true, r.m_adCaissonSigmaBottom[i], bottom, col);
        if (r.m_adCaissonDepth[i] > r.m_dCaissonBaseDepth) {
            const double tauTop = withDE ? r.m_adCaissonTauLiqTop[i] : r.m_adCaissonTauTop[i];
            const double tauBottom = withDE ? r.m_adCaissonTauLiqBottom[i] : r.m_adCaissonTauBottom[i];
            WriteValue(f, true, tauTop, top, col + 1);
            WriteValue(f, true, tauBottom, bottom, col + 1);
            WriteValue(f, true, r.m_adCaissonThick[i] * (tauTop + tauBottom) / 2.0, top, col + 2);
        }
    }
    f->Printf("</LOOP>\n");
    f->Printf("<FOTTER>\n");
    f->Printf("<TL=11, SROW=%d, SCOL=0, EROW=%d, ECOL=%d>\n", 2 * n + 1, 2 * n + 1, cols - 1);
    f->Printf("<TD=合計,     ROW=%d, SCOL=0, ECOL=0, ALIGN=CENTER>\n", 2 * n + 1);
    WriteValue(f, true, withDE ? r.m_dCaissonSumLTauLiq : r.m_dCaissonSumLTau, 2 * n + 1, cols - 1);
    f->Printf("</FOTTER>\n");
    f->Printf("</TABLE>\n");
}

struct State {
    const char* name; // column 1
    const char* liq;  // column 2
    int safety;       // n
    int index;        // into the caisson capacities
};

} // namespace

void CAntei::WriteVirtualCaisson(CReportFile* f) {
    CDesignRecord& r = *m_pRecord;
    if (r.CalcVirtualCaisson() == 0)
        return;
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
    f->Printf("<TABLE ROW=%d, COL=4>\n", below + 4);
    f->Printf("<COLWIDTH= 4, SCOL=0, ECOL=0>\n");
    f->Printf("<COLWIDTH= 8, SCOL=1, ECOL=2>\n");
    f->Printf("<COLWIDTH=10, SCOL=3, ECOL=3>\n");
    f->Printf("<HEADER>\n");
    for (int c = 0; c < 4; ++c)
        f->Printf("<TL= 9, SROW=0, SCOL=%d, EROW=2, ECOL=%d>\n", c, c);
    WriteHeaderCell(f, "No", 1, 0);
    WriteHeaderCell(f, "層厚", 0, 1);
    WriteHeaderCell(f, "h", 1, 1);
    WriteHeaderCell(f, "(m)", 2, 1);
    WriteHeaderCell(f, "単位重量", 0, 2);
    WriteHeaderCell(f, "γ", 1, 2);
    WriteHeaderCell(f, "有効重量", 0, 3);
    WriteHeaderCell(f, "γ・h", 1, 3);
    WriteHeaderCell(f, Units(r, UnitKind::Stress).c_str(), 2, 3);
    f->Printf("</HEADER>\n");
    f->Printf("<LOOP>\n");
    f->Printf("<TL=11, SROW=3, SCOL=0, EROW=%d, ECOL=3>\n", below + 2);
    int row = 3;
    for (int i = 1; i < n; ++i) {
        if (!(r.m_adCaissonDepth[i] > r.m_dCaissonBaseDepth))
            continue;
        f->Printf("<TD=%2d,      ROW=%d, SCOL=0, ECOL=0, ALIGN=CENTER>\n", row - 2, row);
        WriteValue(f, false, r.m_adCaissonThick[i], row, 1);
        WriteValue(f, false, r.m_adCaissonGamma[i], row, 2);
        WriteValue(f, true, r.m_adCaissonThick[i] * r.m_adCaissonGamma[i], row, 3);
        ++row;
    }
    f->Printf("</LOOP>\n");
    f->Printf("<FOTTER>\n");
    f->Printf("<TL=11, SROW=%d, SCOL=0, EROW=%d, ECOL=3>\n", row, row);
    f->Printf("<TD=合計,     ROW=%d, SCOL=0, ECOL=0, ALIGN=CENTER>\n", row);
    WriteValue(f, true, AG != 0.0 ? W / AG : 0.0, row, 3);
    f->Printf("</FOTTER>\n");
    f->Printf("</TABLE>\n");
    f->Printf("</PROTECT>\n");

    // Part 4: ultimate bearing capacity under the base.
    f->Printf("<PROTECT><PRE>\n");
    Blank(f);
    f->Printf("　　(5) 仮想ケーソン底面地盤の極限支持力度\n");
    Blank(f);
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
    f->Printf("<TABLE ROW=%d, COL=7>\n", K);
    f->Printf("<COLWIDTH=10, SCOL=0, ECOL=0>\n");
    f->Printf("<COLWIDTH=15, SCOL=1, ECOL=1>\n");
    f->Printf("<COLWIDTH= 6, SCOL=2, ECOL=2>\n");
    f->Printf("<COLWIDTH= 8, SCOL=3, ECOL=3>\n");
    f->Printf("<COLWIDTH=12, SCOL=4, ECOL=6>\n");
    f->Printf("<HEADER>\n");
    for (int c = 0; c < 7; ++c)
        f->Printf("<TL= 9, SROW=0, SCOL=%d, EROW=1, ECOL=%d>\n", c, c);
    static const char* const kHeadC[7] = {"方向", "ケース", "液状化", "安全率", "Qp", "Qf", "Qa"};
    for (int c = 0; c < 7; ++c)
        WriteHeaderCell(f, kHeadC[c], 0, c);
    WriteHeaderCell(f, "n", 1, 3);
    for (int c = 4; c < 7; ++c)
        WriteHeaderCell(f, Units(r, UnitKind::Force).c_str(), 1, c);
    f->Printf("</HEADER>\n");
    f->Printf("<LOOP>\n");
    f->Printf("<TL= 9, SROW=2, SCOL=0, EROW=%d, ECOL=0>\n", 1 + S);
    f->Printf("<TL= 9, SROW=%d, SCOL=0, EROW=%d, ECOL=0>\n", 2 + S, 1 + 2 * S);
    f->Printf("<TL=11, SROW=2, SCOL=1, EROW=%d, ECOL=6>\n", K - 1);
    const int labelC = S == 2 ? 0 : 1;
    f->Printf("<TD=橋軸方向,   ROW=%d, SCOL=0, ECOL=0, ALIGN=CENTER>\n", 2 + labelC);
    f->Printf("<TD=直角方向,   ROW=%d, SCOL=0, ECOL=0, ALIGN=CENTER>\n", 2 + S + labelC);
    auto stateCells = [&](const State& s, int row) {
        f->Printf("<TD= %s,      ROW=%d, SCOL=1, ECOL=1, ALIGN=LEFT>\n", s.name, row);
        f->Printf("<TD=%s,       ROW=%d, SCOL=2, ECOL=2, ALIGN=CENTER>\n", s.liq, row);
    };
    int tableRow = 2;
    for (int d = 0; d < 2; ++d) {
        for (const State& s : states) {
            stateCells(s, tableRow);
            f->Printf("<TD=%d,       ROW=%d, SCOL=3, ECOL=3, ALIGN=CENTER>\n", s.safety, tableRow);
            f->Printf("<TD=%8.3f,    ROW=%d, SCOL=4, ECOL=4, ALIGN=CENTER>\n", r.m_adCaissonQp[d], tableRow);
            f->Printf("<TD=%8.3f,    ROW=%d, SCOL=5, ECOL=5, ALIGN=CENTER>\n",
                      s.index == 2 ? r.m_dCaissonQfLiq : r.m_dCaissonQf, tableRow);
            f->Printf("<TD=%8.3f,    ROW=%d, SCOL=6, ECOL=6, ALIGN=CENTER>\n",
                      r.m_adCaissonPushIn[d][s.index] * piles, tableRow);
            ++tableRow;
        }
    }
    f->Printf("</LOOP>\n");
    f->Printf("</TABLE>\n");

    // Table D: per pile, against the single pile's allowable value.
    f->Printf("<INDENT NO=4>\n");
    f->Printf("<BR>\n");
    f->Printf("<TABLE ROW=%d, COL=7>\n", K + 1);
    f->Printf("<COLWIDTH=10, SCOL=0, ECOL=0>\n");
    f->Printf("<COLWIDTH=15, SCOL=1, ECOL=1>\n");
    f->Printf("<COLWIDTH= 6, SCOL=2, ECOL=2>\n");
    f->Printf("<COLWIDTH= 8, SCOL=3, ECOL=3>\n");
    f->Printf("<COLWIDTH=12, SCOL=4, ECOL=4>\n");
    f->Printf("<COLWIDTH=10, SCOL=5, ECOL=6>\n");
    f->Printf("<HEADER>\n");
    for (int c = 0; c < 7; ++c)
        f->Printf("<TL= 9, SROW=0, SCOL=%d, EROW=2, ECOL=%d>\n", c, c);
    static const char* const kHeadD[5] = {"方向", "ケース", "液状化", "杭本数", "Qa/杭本数"};
    for (int c = 0; c < 5; ++c)
        WriteHeaderCell(f, kHeadD[c], 1, c);
    WriteHeaderCell(f, "仮想ケーソン", 0, 4);
    WriteHeaderCell(f, "単杭許容", 0, 5);
    WriteHeaderCell(f, "採用許容", 0, 6);
    WriteHeaderCell(f, "押込支持", 1, 5);
    WriteHeaderCell(f, "押込支持", 1, 6);
    for (int c = 4; c < 7; ++c)
        WriteHeaderCell(f, Units(r, UnitKind::Force).c_str(), 2, c);
    f->Printf("</HEADER>\n");
    f->Printf("<LOOP>\n");
    f->Printf("<TL= 9, SROW=3, SCOL=0, EROW=%d, ECOL=0>\n", 2 + S);
    f->Printf("<TL= 9, SROW=%d, SCOL=0, EROW=%d, ECOL=0>\n", 3 + S, 2 + 2 * S);
    f->Printf("<TL= 9, SROW=3, SCOL=3, EROW=%d, ECOL=3>\n", 2 + 2 * S);
    f->Printf("<TL=11, SROW=3, SCOL=1, EROW=%d, ECOL=2>\n", K);
    f->Printf("<TL=11, SROW=3, SCOL=4, EROW=%d, ECOL=6>\n", K);
    f->Printf("<TD=橋軸方向,   ROW=%d, SCOL=0, ECOL=0, ALIGN=CENTER>\n", 3 + labelC);
    f->Printf("<TD=直角方向,   ROW=%d, SCOL=0, ECOL=0, ALIGN=CENTER>\n", 3 + S + labelC);
    f->Printf("<TD=%.0f,       ROW=%d, SCOL=3, ECOL=3, ALIGN=CENTER>\n", piles, S == 2 ? 4 : 5);
    const double single[3] = {r.m_adGroupPushIn[0], r.m_adGroupPushInL1[0], r.m_adGroupPushInL1Liq[0]};
    tableRow = 3;
    for (int d = 0; d < 2; ++d) {
        for (const State& s : states) {
            const double caisson = r.m_adCaissonPushIn[d][s.index];
            const double pile = single[s.index];
            stateCells(s, tableRow);
            f->Printf("<TD=%9.3f,    ROW=%d, SCOL=4, ECOL=4, ALIGN=CENTER>\n", caisson, tableRow);
            f->Printf("<TD=%9.3f,    ROW=%d, SCOL=5, ECOL=5, ALIGN=CENTER>\n", pile, tableRow);
            f->Printf("<TD=%9.3f,    ROW=%d, SCOL=6, ECOL=6, ALIGN=CENTER>\n", std::min(caisson, pile),
                      tableRow);
            ++tableRow;
        }
    }
    f->Printf("</LOOP>\n");
    f->Printf("</TABLE>\n");
    f->Printf("</PROTECT>\n");
}

} // namespace zeko
