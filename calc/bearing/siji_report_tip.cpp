// The section 杭先端の極限支持力 of the bearing report's detailed chapter: the formula the
// engine recorded for the pile (its rule, factor, cap and thin-layer correction), with the values
// of the one pile of a single-length design, or the formula once and a table row per pile-kind
// No. of a different-length design.
#include "calc/bearing/siji.hpp"
#include "calc/bearing/siji_report_text.hpp"

#include "report/report_file.hpp"
#include "report/report_table.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zeko {

namespace {

// The block of a pile's tip resistance: the rule the engine recorded, with the N rule of a
// steel pipe with cement milk or a steel-pipe soil-cement pile laid out as its own block.
enum class TipBlock { None, Force, Rock, Rotary, Input, Driven, CementMilk, ByN };

// The rules other than ByN map one-to-one onto blocks. A ByN rule becomes the cement-milk block
// for a steel pipe with method 4, for any soil-cement pile, or for any pile with method 6;
// otherwise it stays ByN.
TipBlock BlockOf(const CDesignRecord& r, const CSijiCalc& e) {
    switch (e.m_TipRule.rule) {
    case TipRule::None:
        return TipBlock::None;
    case TipRule::Force:
        return TipBlock::Force;
    case TipRule::Rock:
        return TipBlock::Rock;
    case TipRule::Rotary:
        return TipBlock::Rotary;
    case TipRule::Input:
        return TipBlock::Input;
    case TipRule::Driven:
        return TipBlock::Driven;
    case TipRule::ByN:
        break;
    }
    const int kind = r.m_nPileKind, method = r.m_nMethod;
    if ((kind == kPileSteelPipe && method == 4) || kind == kPileSoilCement || method == 6)
        return TipBlock::CementMilk;
    return TipBlock::ByN;
}

const char* NGroundText(const CDesignRecord& r) {
    // A tip ground of 1 picks the first label and any other value picks the second.
    return r.m_nTipGround == 1 ? "砂層" : "砂れき層";
}

const char* CastGroundText(const CDesignRecord& r) {
    // Three labels: 1, 2, and any other value.
    return r.m_nTipGround == 1 ? "砂れき層、砂層" : r.m_nTipGround == 2 ? "硬質粘性土層" : "良質な砂れき層";
}

// An area the engine holds in cm² in gravitational units, in m².
double SquareMetres(double area, bool si) {
    // In gravitational units the engine's cm² divide by 10000, e.g. 1500 cm² → 0.15 m².
    return si ? area : area / 10000.0;
}

// The tables of the different-length writer: a two-row header boxed per column, one row per No.
struct GroupColumn {
    // Character width of the column, handed on to the table as its ReportColumn.
    int width;
    std::string head0, head1;
    // Builds the text of a body cell from the writer, the table column (1 for the first column
    // after No.) and the 0-based group index.
    std::function<std::string(CReportTableWriter&, int col, int g)> cell;
};

// The row and column counts are filled in by the writer; superscripts use the upper case.
constexpr ReportTableForm kTipForm{.table = "<TABLE ROW=%d,COL=%d,ALIGN=CENTER>\n", .sup = SupCase::Upper};

// The table has n + 2 rows: two header rows, then one row per group, with the first column holding
// the 1-based No. Example: n = 3 gives 5 rows, with rows 2 to 4 labelled 1 to 3. Header texts are
// converted to the design's unit labels here, and the body rows get their rules only when there is
// at least one group.
void WriteGroupTable(CReportFile* report, bool si, int n, const std::vector<GroupColumn>& cols) {
    CReportTableWriter t(report, si, kTipForm);
    std::vector<ReportColumn> columns{{6, "%d"}};
    for (const GroupColumn& c : cols)
        columns.push_back({c.width});
    t.Open(n + 2, columns);
    t.BeginHeader();
    t.RuleColumns(9, 0, 1);
    t.Head(0, 0, "杭種");
    for (std::size_t k = 0; k < cols.size(); ++k) {
        const int c = static_cast<int>(k) + 1;
        t.Head(0, c, SijiUnits(cols[k].head0, si));
        if (!cols[k].head1.empty())
            t.Head(1, c, SijiUnits(cols[k].head1, si));
    }
    t.EndHeader();
    t.BeginLoop();
    if (n > 0)
        t.RuleColumns(9, 2, n + 1);
    for (int g = 0; g < n; ++g) {
        t.Head(g + 2, 0, std::to_string(g + 1));
        for (std::size_t k = 0; k < cols.size(); ++k) {
            const int c = static_cast<int>(k) + 1;
            t.Head(g + 2, c, cols[k].cell(t, c, g));
        }
    }
    t.Close();
}

// A number cell of a group table.
GroupColumn Col(int width, std::string head0, std::string head1, const char* format,
                std::function<double(int g)> value) {
    // The cell formats the value through the writer's NumberText with the column's format. The
    // format pointer is stored as is, so it must outlive the table; every caller passes a string
    // literal.
    return {width, std::move(head0), std::move(head1),
            [format, value](CReportTableWriter& t, int col, int g) {
                return t.NumberText(col, format, value(g));
            }};
}

// The legend of the thin-layer forms, form 0 for H/D ≥ 1 and form 1 for H/D < 1: H, H', h and
// D of a steel pipe's root (rows 2 and 3) or of a soil-cement column (rows 4 and 5), and qu.
constexpr SijiAlignedLine kThinLayerLegend[7] = {
    {"ここに、H :有効層厚で、H = H' - h",
     "%8.3f (m)\n",
     {{"　   　　 ", "         　　　　　　　　　　　　   "},
      {"　　　 　 ", "         　　　　　　　　　　　　　　　"}}},
    {"H':杭先端から薄層下端までの厚さ",
     "%8.3f (m)\n",
     {{"　   　　 　　　　", "　 　　　　　　　　　　　　   "},
      {"　　　 　 　　　　", "　 　　　　　　　　　　　　　　　"}}},
    {"h :杭先端から根固部底面までの厚さで1.75×鋼管径かつ1.0m以上",
     "%8.3f (m)\n",
     {{"　　 　　 　　　　", "　"}, {"　　　 　 　　　　", " 　　"}}},
    {"D :根固部の直径で、D=杭径+200mm",
     "%8.3f (m)\n",
     {{"　　　　  　　　　", "   　　　　　　　　　　　　   "},
      {"　　　    　　　　", "   　　　　　　　　　　　　　　　"}}},
    {"h :杭先端から根固部底面までの厚さで0.5×ソイルセメント柱径",
     "%8.3f (m)\n",
     {{"　　 　　 　　　　", "   "}, {"　　　   　　 　　", "　　　"}}},
    {"D :ソイルセメント柱径",
     "%8.3f (m)\n",
     {{"　　　　  　　　　", "　　　       　　　　　　　　　　　　   "},
      {"　　　  　　  　　", "　　　       　　　　　　　　　　　　　　　"}}},
    {"qu:下位粘性土の一軸圧縮強度",
     "%8.2f (kN/m<SUP>2</SUP>)\n",
     {{"　　 　　 　　　　", "       　　　　　　　　　　　   　"},
      {"　　　   　　 　　", "           　　　　　　　　　　　　　"}}},
};

// Writes five legend lines: H, H', then h and D from the steel-pipe rows 2 and 3 or the
// soil-cement rows 4 and 5, then qu. Each line fills its one number from `values` in that order,
// with the blanks of `form`.
void WriteThinLayerLegend(const SijiLines& P, int form, bool pipe, double H, double Hp, double h, double D,
                          double qu) {
    const int rows[5] = {0, 1, pipe ? 2 : 4, pipe ? 3 : 5, 6};
    const double values[5] = {H, Hp, h, D, qu};
    for (int i = 0; i < 5; ++i)
        P(kThinLayerLegend[rows[i]].Format(form).c_str(), {values[i]});
}

} // namespace

// Single-length section: opens the protected, preformatted block, writes the lines of the block
// chosen by BlockOf, and closes the block. Values come both from the record and from the engine's
// results in m_pCalc, which must already be calculated.
void CSiji::WriteTipResistance(CReportFile* report) {
    const CDesignRecord& r = *m_pRecord;
    const CSijiCalc& e = *m_pCalc;
    const bool si = r.m_nUnitSI != 0;
    const SijiLines P(report, si);
    const int kind = r.m_nPileKind;
    const TipRuleApplied& rule = e.m_TipRule;

    P("<PROTECT>\n");
    P("<PRE>\n");
    P("<INDENT NO=0>\n");
    P("<OUTLINE,LEVEL=3>　　杭先端の極限支持力</OUTLINE>\n\n");

    // The thin-layer lines of an input α.
    auto inputAlpha = [&]() {
        // Used when a thin layer applies but its mode is not 1: α is the record's input factor and
        // qd' is the engine's result.
        P("　　　    qd' = α×qd = %0.2f (kN/m<SUP>2</SUP>)\n", {e.m_dQd});
        P("　　　        ここに、α:薄層支持による補正係数 α = %0.3f\n", {+r.m_dThinLayerFactor});
    };

    switch (BlockOf(r, e)) {
    case TipBlock::None:
        break;
    case TipBlock::Force: {
        const double cap = rule.cap;
        P("      Pu  = %s・qu<SUP>1/2</SUP>・At<SUP>2/5</SUP>・Ai<SUP>1/3</SUP>= %8.2f (kN)\n\n",
          {SijiFactor(rule.factor), e.m_dQd});
        P("　　　       qu:支持岩盤の一軸圧縮強度 %8.2f (kN/m<SUP>2</SUP>)\n", {+r.m_dTipStrength});
        // Only a strength above the cap gets the line that states the capped qu; otherwise a blank
        // line keeps the spacing the same.
        if (r.m_dTipStrength > cap)
            P("　　　                   (＞%skN/m<SUP>2</SUP>)より  qu = %0.2f kN/m<SUP>2</SUP> とする。\n\n",
              {SijiFactor(cap), cap});
        else
            P("\n");
        P("　　　       At:鋼管杭の先端純断面積    %7.3f (m<SUP>2</SUP>)\n\n",
          {SquareMetres(e.m_dNetArea, si)});
        P("　　　       Ai:鋼管杭の先端閉塞面積    %7.3f (m<SUP>2</SUP>)\n\n",
          {SquareMetres(e.m_dInnerArea, si)});
        break;
    }
    case TipBlock::Rock: {
        const double k = rule.factor, cap = rule.cap;
        // qd is recomputed here from the record's qu and the engine's tip N rather than read from
        // the engine. Example: qu = 1000, k = 100, N = 50 gives min(3000, 5000) = 3000, and the
        // cap line follows only when 3000 exceeds the cap.
        const double q = std::min(3.0 * r.m_dTipStrength, k * e.m_dTipN);
        P("　　　        qd = min(3qu, %sN) = min(3 × %0.2f, %s × %.1f)\n",
          {SijiFactor(k), +r.m_dTipStrength, SijiFactor(k), e.m_dTipN});
        P("　　　           = %0.2f (kN/m<SUP>2</SUP>)\n", {q});
        if (q > cap)
            P("　　　               qd ＞ %s  よって  qd = %s (kN/m<SUP>2</SUP>)とする\n",
              {SijiFactor(cap), SijiFactor(cap)});
        break;
    }
    case TipBlock::Rotary: {
        const double k = rule.factor;
        P("　　　　　　　杭先端位置のN値%6.1f  %s\n", {e.m_dTipN, NGroundText(r)});
        P("　　　        qd = %s N = %s ×%0.1f = %0.1f (kN/m<SUP>2</SUP>)\n",
          {SijiFactor(k), SijiFactor(k), e.m_dTipN, k * e.m_dTipN});
        // Unlike the rock block, the cap line depends on the engine's `capped` flag and not on a
        // comparison made here.
        if (rule.capped)
            P("　　　               qd ＞ %0.1f  よって  qd = %0.1f (kN/m<SUP>2</SUP>)とする\n",
              {rule.cap, rule.cap});
        break;
    }
    case TipBlock::Input: {
        P("　　　杭先端の地盤種別   %s\n", {CastGroundText(r)});
        // For a tip ground of 2 the line shows 3qu worked out, e.g. qu = 200 → "3qu = 3 × 200.00 =
        // 600.00". Any other ground prints the strength itself as qd.
        const std::string qd = r.m_nTipGround == 2
                                   ? SijiFormat("3qu = 3 × %0.2f = %0.2f (kN/m<SUP>2</SUP>)",
                                                {+r.m_dTipStrength, 3.0 * r.m_dTipStrength})
                                   : SijiFormat("%0.3f (kN/m<SUP>2</SUP>)", {+r.m_dTipStrength});
        P("　　　        qd = %s\n\n", {qd});
        // The thin-layer lines follow only when the engine applied the thin-layer correction.
        if (!rule.thinLayer)
            break;
        P("　　　薄層支持による杭先端極限支持力度\n");
        if (r.m_nThinLayerMode != 1) {
            inputAlpha();
            break;
        }
        const double D = r.m_dDiameter;
        // A negative thickness counts as 0. Example: H = 2.4 and D = 1.2 give H/D = 2.00, so the α
        // form is written; H = 0.6 gives 0.50 and the 3qu form.
        const double HD = std::max(+r.m_dThinLayerThickness, 0.0) / D;
        auto legend = [&]() {
            P("　　　   　　 ここに、H :有効層厚　　　　　　　　 %3.3f (m)\n", {+r.m_dThinLayerThickness});
            P("　　　  　　  　　　　D :杭径　　　　　　　　　　 %3.3f (m)\n", {D});
            P("　　　   　　 　　　　qu:下位粘性土の一軸圧縮強度 %6.2f (kN/m<SUP>2</SUP>)\n",
              {+r.m_dLowerClayQu});
        };
        if (HD >= 1.0) {
            P("　　　　　H/D = %0.2f 　よって、1≦H/D≦3　qd' = α・qd\n\n", {HD});
            P("<math>\n");
            P("　　　　　　　α = <box>1<over>2</box>(<box>H<over>D</box> - 1) - "
              "<box>3qu<over>2qd</box>(<box>H<over>D</box> - 3)\n");
            P("　　　　　　　　 = <box>1<over>2</box> × (%.2f - 1) - <box>3 × %.2f<over>2 × %.2f</box> × (%.2f - 3)\n",
              {HD, +r.m_dLowerClayQu, +r.m_dTipStrength, HD});
            // α is printed from the engine's result, not worked out from the substituted numbers
            // on the line above.
            P("　　　　　　　　 = %.3f\n", {e.m_dThinLayerAlpha});
            P("</math>\n\n");
            P("　　　  　　  qd' = α×qd = %0.2f (kN/m<SUP>2</SUP>)\n\n", {e.m_dQd});
            legend();
            P("　　　   　　 　　　　qd:支持層の極限支持力度　　 %6.2f (kN/m<SUP>2</SUP>)\n",
              {+r.m_dTipStrength});
            P("　　　    　　        α:薄層を考慮した支持力度の補正係数\n");
        } else {
            P("　　　　　H/D = %0.2f 　よって、H/D＜1　qd' = 3qu\n\n", {HD});
            P("　　　    　　qd' = 3×qu = 3×%0.2f = %.2f (kN/m<SUP>2</SUP>)\n\n",
              {+r.m_dLowerClayQu, e.m_dQd});
            legend();
        }
        break;
    }
    case TipBlock::Driven: {
        const double N1 = e.m_dTipN, N2 = e.m_dAverageN4D;
        const double mean = (N1 + N2) / 2.0;
        P("      杭先端位置のN値  　　　　　　　　　　　   N<SUB>1</SUB> =%5.1f\n\n", {N1});
        P("      杭先端から上方に4Dの範囲における平均N値   <UPL>N</UPL><SUB>2</SUB> =%5.1f\n\n", {N2});
        // The design N is only stated as 40 when N1 + N2 exceeds 80. Example: N1 = 50 and N2 = 40
        // give a mean of 45.0, so the line reads "45.0 ＞ 40" and the design N is 40. qd itself
        // comes from the engine.
        const std::string design = N1 + N2 > 80.0
                                       ? SijiFormat("%0.1f ＞ 40 よって設計用N値を 40 とする", {mean})
                                       : SijiFormat("%0.1f", {mean});
        P("      設計用N値　<UPL>N</UPL> = (N<SUB>1</SUB>+<UPL>N</UPL><SUB>2</SUB>)/2 = %s\n\n", {design});
        const double Df = e.m_dEmbedDepth;
        P("      支持層への根入れ深さ   Df =%0.2f (m)\n\n", {Df});
        P("        Df / D = %0.2f\n\n", {Df / r.m_dDiameter});
        // The factor prints with two decimals here rather than through SijiFactor.
        P("      qd = %0.2f × <UPL>N</UPL> = %0.2f (kN/m<SUP>2</SUP>)\n", {rule.factor, e.m_dQd});
        break;
    }
    case TipBlock::CementMilk: {
        const double k = rule.factor;
        P("　　　杭先端位置のN値%6.1f  %s\n\n", {e.m_dTipN, NGroundText(r)});
        P("　　　　　qd = %s N = %s ×%0.1f = %0.1f (kN/m<SUP>2</SUP>)\n",
          {SijiFactor(k), SijiFactor(k), e.m_dTipN, k * e.m_dTipN});
        if (rule.capped)
            P("          qd ＞ %0.1f  よって  qd = %0.1f (kN/m<SUP>2</SUP>)とする\n", {rule.cap, rule.cap});
        if (!rule.thinLayer)
            break;
        P("\n");
        P("　　　薄層支持による杭先端極限支持力度\n\n");
        if (r.m_nThinLayerMode != 1) {
            inputAlpha();
            break;
        }
        const bool pipe = kind == kPileSteelPipe;
        // A steel pipe uses its root: D = pile diameter + 0.2 m and h = max(1.75 × diameter, 1.0).
        // A soil-cement column uses its column diameter for D and half of it for h. Example:
        // diameter 0.8 and H' = 3.0 give D = 1.0, h = 1.4, H = 1.6 and H/D = 1.6, so the α form is
        // written.
        const double Dr = pipe ? r.m_dDiameter + 0.2 : +r.m_dColumnDiameter;
        const double h = pipe ? std::max(1.75 * r.m_dDiameter, 1.0) : 0.5 * r.m_dColumnDiameter;
        const double Hp = r.m_dThinLayerThickness;
        // An H' thinner than h gives H = 0, so H/D falls to 0 and the 3qu form is written.
        const double H = std::max(Hp - h, 0.0);
        const double HD = H / Dr;
        if (HD >= 1.0) {
            P("　　　　　H/D = %0.2f 　よって、1≦H/D≦3　qd' = α・qd\n\n", {HD});
            P("<math>\n");
            P("　　　　　α = <box>1<over>2</box>(<box>H<over>D</box> - 1) - "
              "<box>3qu<over>2qd</box>(<box>H<over>D</box> - 3)\n");
            P("　　　　　　 = <box>1<over>2</box> × (%.2f - 1) - <box>3 × %.2f<over>2 × %.2f</box> × (%.2f - 3)\n",
              {HD, +r.m_dLowerClayQu, e.m_dQdBearingLayer, HD});
            P("　　　　　　 = %.3f\n", {e.m_dThinLayerAlpha});
            P("</math>\n\n");
            P("　  　　  qd' = α×qd = %0.2f (kN/m<SUP>2</SUP>)\n\n", {e.m_dQd});
            WriteThinLayerLegend(P, 0, pipe, H, Hp, h, Dr, +r.m_dLowerClayQu);
            P("　　 　　 　　　　qd:支持層の極限支持力度　　       　　　　　　　　　　　　   %8.2f (kN/m<SUP>2</SUP>)\n",
              {e.m_dQdBearingLayer});
            P("　　  　　        α:薄層を考慮した支持力度の補正係数\n");
        } else {
            P("　　　H/D = %0.2f 　よって、H/D＜1　qd' = 3qu\n\n", {HD});
            P("　　　　　qd' = 3×qu = 3×%0.2f = %.2f (kN/m<SUP>2</SUP>)\n\n", {+r.m_dLowerClayQu, e.m_dQd});
            // The H/D < 1 form of the legend, whose blanks differ from form 0.
            WriteThinLayerLegend(P, 1, pipe, H, Hp, h, Dr, +r.m_dLowerClayQu);
        }
        break;
    }
    case TipBlock::ByN: {
        const double k = rule.factor;
        // Same lines as the rotary block, again with the cap line driven by the engine's flag.
        P("　　　　　　　杭先端位置のN値%6.1f  %s\n", {e.m_dTipN, NGroundText(r)});
        P("　　　        qd = %s N = %s ×%0.1f = %0.1f (kN/m<SUP>2</SUP>)\n",
          {SijiFactor(k), SijiFactor(k), e.m_dTipN, k * e.m_dTipN});
        if (rule.capped)
            P("　　　               qd ＞ %0.1f  よって  qd = %0.1f (kN/m<SUP>2</SUP>)とする\n",
              {rule.cap, rule.cap});
        break;
    }
    }
    // Every block falls through to here, so the tags opened at the top are always closed.
    P("</PRE>");
    P("</PROTECT>\n");
    P("<BR>\n");
}

// Different-length section: prints the formula once, then tables with one row per group, taking
// per-group values from the record's and the engine's group arrays. Blocks end their preformatted
// text before a table, because the tables are written outside it.
void CSiji::WriteTipResistanceGroups(CReportFile* report) {
    const CDesignRecord& r = *m_pRecord;
    const CSijiCalc& e = *m_pCalc;
    const bool si = r.m_nUnitSI != 0;
    // Factors the engine gives are multiplied by u, so in gravitational units they, and the caps
    // derived from them, print one tenth as large.
    const double u = si ? 1.0 : 0.1;
    const SijiLines P(report, si);
    const int kind = r.m_nPileKind;
    const TipRuleApplied& rule = e.m_TipRule;
    const int n =
        std::clamp<int>(r.m_nSlopeDir != 0 ? r.m_nGroupRowsPerp : r.m_nGroupRowsAxis, 0, kMaxGroups);
    const std::string stress = "(kN/m<SUP>2</SUP>)";

    P("<PROTECT>\n");
    P("<PRE>\n");
    P("<INDENT NO=0>\n");
    P("<OUTLINE,LEVEL=3>　　杭先端の極限支持力度</OUTLINE>\n\n");

    // Column of each group's final qd from the record, under the given heads.
    auto qdColumn = [&](int width, std::string head0, std::string head1) {
        return Col(width, std::move(head0), std::move(head1), "%10.3f",
                   [&r](int g) { return +r.m_aGroupQd[g]; });
    };
    // The N-based table: tip N, ground, qd.
    auto nTable = [&]() {
        P("<INDENT NO=6>\n");
        // The ground label is the same on every row, since it comes from the record and not from
        // the group.
        WriteGroupTable(report, si, n,
                        {Col(14, "杭先端N値", "", "%6.1f", [&r](int g) { return +r.m_aGroupTipN[g]; }),
                         {14, "杭先端地盤種類", "",
                          [&r](CReportTableWriter&, int, int) { return std::string(NGroundText(r)); }},
                         Col(14, "極限支持力度", stress, "%8.2f", [&r](int g) { return +r.m_aGroupQd[g]; })});
    };

    switch (BlockOf(r, e)) {
    case TipBlock::None:
        break;
    case TipBlock::Force: {
        const double cap = rule.cap;
        P("　　　        Pu  = %s・qu<SUP>1/2</SUP>・At<SUP>2/5</SUP>・Ai<SUP>1/3</SUP>\n\n",
          {SijiFactor(rule.factor)});
        P("　　　　　　　  杭先端の地盤種別   岩盤\n");
        P("　　　          qu ＞ %skN/m<SUP>2</SUP>)の場合は、qu = %0.2f kN/m<SUP>2</SUP> とする。\n\n",
          {SijiFactor(cap), cap});
        // The preformatted text ends before the table; PROTECT stays open until the end of the
        // section.
        P("</PRE>");
        P("<INDENT NO=6>\n");
        WriteGroupTable(
            report, si, n,
            {Col(24, "支持岩盤の一軸圧縮強度", "qu " + stress, "%10.2f",
                 [&r](int) { return +r.m_dTipStrength; }),
             Col(16, "鋼管杭の先端", "純断面積 At(m<SUP>2</SUP>)", "%10.3f",
                 [&e, si](int g) { return SquareMetres(e.m_aGroupNetArea[g], si); }),
             Col(16, "鋼管杭の先端", "閉塞面積 Ai(m<SUP>2</SUP>)", "%10.3f",
                 [&e, si](int g) { return SquareMetres(e.m_aGroupInnerArea[g], si); }),
             Col(14, "杭先端の極限", "支持力 (kN)", "%10.2f", [&r](int g) { return +r.m_aGroupQd[g]; })});
        break;
    }
    case TipBlock::Rotary: {
        // The factors and caps of the rotary rule the design uses.
        const double ks = CSijiCalc::RotaryFactor(r.m_nRotaryMethod, r.m_nWingRatio, true) * u;
        const double kg = CSijiCalc::RotaryFactor(r.m_nRotaryMethod, r.m_nWingRatio, false) * u;
        // Each cap printed is 50 times its factor; with a factor of 30 the line reads "(≦1500)".
        P("　　　　　　　qd = %sN (≦%s) 砂層\n", {SijiFactor(ks), SijiFactor(50.0 * ks)});
        P("　　　　　　　qd = %sN (≦%s) 砂れき層\n", {SijiFactor(kg), SijiFactor(50.0 * kg)});
        P("　　　　　　　  ここに、N:杭先端地盤のN値\n\n");
        P("</PRE>\n");
        nTable();
        break;
    }
    case TipBlock::Rock: {
        // Bearing method 4: the rock formula of the single-length section.
        const double k = rule.factor, cap = rule.cap;
        P("　　　　　　　qd = min(3qu, %sN) (≦%s)\n", {SijiFactor(k), SijiFactor(cap)});
        P("　　　　　　　  ここに、qu:支持岩盤の一軸圧縮強度 %0.2f (kN/m<SUP>2</SUP>)\n",
          {+r.m_dTipStrength});
        P("　　　　　　　  　　　　N :杭先端地盤のN値\n\n");
        P("</PRE>\n");
        P("<INDENT NO=6>\n");
        WriteGroupTable(report, si, n,
                        {Col(14, "杭先端N値", "", "%6.1f", [&r](int g) { return +r.m_aGroupTipN[g]; }),
                         Col(14, "極限支持力度", stress, "%8.2f", [&r](int g) { return +r.m_aGroupQd[g]; })});
        break;
    }
    case TipBlock::Input: {
        const bool cast = kind == kPileCastInPlace;
        // Only mode 1 of an applied thin layer gets the α table; other modes fall through to the
        // α-per-group table below.
        if (rule.thinLayer && r.m_nThinLayerMode == 1) {
            P("　　　杭先端の極限支持力度　qd' = α・qd　　(1≦H/D≦3)\n");
            P("　　　　　　　　　　　　　　qd' = 3qu　 　　( 　H/D＜ 1)\n");
            P("<math>\n");
            P("　　　支持力度の補正係数　　α = <box>1<over>2</box>(<box>H<over>D</box> - 1) - "
              "<box>3qu<over>2qd</box>(<box>H<over>D</box> - 3)\n");
            P("</math>\n");
            P("　　　杭先端の地盤種別　　  %s\n\n", {CastGroundText(r)});
            P("　　　ここに、qd : 支持層の極限支持力度 (kN/m<sup>2</sup>)\n");
            P("　　　　　　　qu : 下位粘性土の一軸圧縮強度 (kN/m<sup>2</sup>)\n");
            P("　　　　　　　H  : 有効層厚 (m)\n");
            P("　　　　　　　D  : 杭径 (m)\n");
            P("\n");
            P("</PRE>");
            P("<INDENT NO=3>\n");
            // H/D is computed once from the record, so every row shows the same ratio. A negative
            // thickness counts as 0.
            const double HD = std::max(+r.m_dThinLayerThickness, 0.0) / r.m_dDiameter;
            auto dashed = [HD](const char* format, double v) {
                return [format, v, HD](CReportTableWriter& t, int col, int) {
                    // When H/D is below 1 the 3qu form applies, so qd and α print as "---" on
                    // every row.
                    return HD >= 1.0 ? t.NumberText(col, format, v) : std::string("---");
                };
            };
            WriteGroupTable(
                report, si, n,
                {Col(8, "有効層厚", "H (m)", "%6.3f", [&r](int) { return +r.m_dThinLayerThickness; }),
                 Col(6, "杭径", "D (m)", "%6.3f", [&r](int) { return +r.m_dDiameter; }),
                 Col(6, "H/D", "", "%6.3f", [HD](int) { return HD; }),
                 {12, "qd", stress, dashed("%10.3f", r.m_dTipStrength)},
                 Col(12, "qu", stress, "%10.3f", [&r](int) { return +r.m_dLowerClayQu; }),
                 {8, "補正係数", "α", dashed("%6.3f", e.m_dThinLayerAlpha)},
                 qdColumn(12, "qd'", stress)});
            break;
        }
        // A hard-clay tip ground gets an extra column qd = 3 × qu computed from the record's
        // strength.
        const bool hardClay = r.m_nTipGround == 2;
        if (rule.thinLayer) {
            P("　　　杭先端の地盤種別   %s\n", {CastGroundText(r)});
            P("\n");
            P("</PRE>");
            P("<INDENT NO=3>\n");
            auto alpha =
                Col(10, "補正係数", "α", "%6.3f", [&r](int g) { return +r.m_aGroupThinLayerFactor[g]; });
            if (hardClay)
                WriteGroupTable(report, si, n,
                                {Col(20, "杭先端の一軸圧縮強度", "qu " + stress, "%10.3f",
                                     [&r](int) { return +r.m_dTipStrength; }),
                                 Col(24, "補正杭先端極限支持力度", "qd=3×qu " + stress, "%10.3f",
                                     [&r](int) { return 3.0 * r.m_dTipStrength; }),
                                 alpha, qdColumn(24, "補正杭先端極限支持力度", "qd'=qd×α " + stress)});
            else
                WriteGroupTable(report, si, n,
                                {Col(20, "杭先端極限支持力度", "qd " + stress, "%10.3f",
                                     [&r](int) { return +r.m_dTipStrength; }),
                                 alpha, qdColumn(24, "補正杭先端極限支持力度", "qd'=qd×α " + stress)});
            break;
        }
        // The treatment line is written only for piles other than cast-in-place ones.
        if (!cast)
            P("　　　杭の先端処理方法   コンクリート打設\n");
        P("　　　杭先端の地盤種別   %s\n", {CastGroundText(r)});
        P("\n");
        P("</PRE>");
        P("<INDENT NO=3>\n");
        if (hardClay)
            WriteGroupTable(report, si, n,
                            {Col(20, "杭先端の一軸圧縮強度", "qu " + stress, "%10.3f",
                                 [&r](int) { return +r.m_dTipStrength; }),
                             qdColumn(24, "補正杭先端極限支持力度", "qd= 3×qu " + stress)});
        else
            WriteGroupTable(report, si, n, {qdColumn(20, "杭先端極限支持力度", "qd " + stress)});
        break;
    }
    case TipBlock::Driven: {
        P("</PRE>");
        P("<INDENT NO=3>\n");
        // The design N is the plain mean of the group's N1 and N2, shown without the cap of 40.
        auto design = [&r](int g) { return (r.m_aGroupTipN[g] + r.m_aGroupAverageN[g]) / 2.0; };
        // The embedment the engine used: the converted one when the bearing layer is not clear.
        auto embed = [&r](int g) {
            // All groups share the converted embedment when the bearing layer is flagged unclear.
            return r.m_nBearingLayerUnclear != 0 ? +r.m_dConvEmbedDepth : +r.m_aGroupBearingEmbed[g];
        };
        WriteGroupTable(
            report, si, n,
            {Col(10, "杭先端", "N1値", "%6.2f", [&r](int g) { return +r.m_aGroupTipN[g]; }),
             Col(14, "杭先端上4D", "区間平均N2値", "%6.2f", [&r](int g) { return +r.m_aGroupAverageN[g]; }),
             Col(14, "設計N値", "N=(N1+N2)/2", "%6.2f", design),
             Col(16, "支持層への根入", "れ深さ Df(m)", "%10.3f", embed),
             Col(14, "根入れ比", "Df/D", "%10.3f", [&r, embed](int g) { return embed(g) / r.m_dDiameter; })});
        P("<BR>\n");
        WriteGroupTable(report, si, n,
                        {Col(14, "qd/N", stress, "%10.3f",
                             [&r, design](int g) {
                                 // The capped design N divides qd. Example: N1 = 50, N2 = 40 give
                                 // 45, capped to 40, so qd = 12000 shows 300. A zero N shows 0
                                 // instead of dividing by zero.
                                 const double N = std::min(design(g), 40.0);
                                 return N != 0.0 ? r.m_aGroupQd[g] / N : 0.0;
                             }),
                         qdColumn(14, "qd=(qd/N)×N", stress)});
        // The note is reopened as preformatted text after the tables.
        P("<PRE>\n");
        P("　　　※設計N値は(≦40)として計算します。\n");
        P("</PRE>\n");
        break;
    }
    case TipBlock::CementMilk:
    case TipBlock::ByN: {
        // Both N-rule blocks print the same sand and gravel factors, with caps of 50 times each,
        // followed by the N table.
        const double k1 = CSijiCalc::NRuleFactor(true) * u, k2 = CSijiCalc::NRuleFactor(false) * u;
        P("　　　　　　　qd = %sN (≦%s)  砂層\n", {SijiFactor(k1), SijiFactor(50.0 * k1)});
        P("　　　　　　　qd = %sN (≦%s) 砂れき層\n", {SijiFactor(k2), SijiFactor(50.0 * k2)});
        P("　　　　　　　  ここに、N:杭先端地盤のN値\n\n");
        P("</PRE>\n");
        nTable();
        break;
    }
    }
    // Each non-empty block has already closed its preformatted text, so only PROTECT remains to
    // close.
    P("</PROTECT>\n");
    P("<BR>\n");
}

} // namespace zeko
