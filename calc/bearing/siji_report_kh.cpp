// The section 水平方向地盤反力係数 of the bearing report's detailed chapter: how kH was reached for
// every pile-kind No. and direction (both for H piles): the mean values over 1/β, a layer table
// per load state (relaxed by the displacement limit where the design asks), and with the group
// effect the factor μ and the corrected kH. Values are the engine's, labelled in the design's
// unit system: a gravitational design holds E0 in kgf/cm2, kH in kgf/cm3, β in 1/cm and BH in cm.
#include "calc/bearing/siji.hpp"

#include "calc/bearing/siji_report_piles.hpp"
#include "engine/kui_calc.hpp"
#include "record/unit_labels.hpp"
#include "platform/number_format.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"

#include <algorithm>
#include <string>

namespace zeko {

namespace {

// The unit texts of the section, and the divisor of kHo = αE0 / c, by the unit system.
struct KhUnits {
    std::string e0, kh, beta, length, khoHead;
    double c;
    explicit KhUnits(bool si)
        : e0(ReportUnitLabel(UnitKind::DeformationModulus, si, SupCase::Upper)),
          kh(si ? "kN/m<SUP>3</SUP>" : "kgf/cm<SUP>3</SUP>"), beta(si ? "1/m" : "1/cm"),
          length(si ? "m" : "cm"), khoHead(si ? "1/0.3αEo" : "1/30αEo"), c(si ? 0.3 : 30.0) {}
};

std::string Num(const char* format, double value) {
    return FormatNumber(format, value);
}

constexpr ReportTableForm kKhForm{.table = "<TABLE ROW=%d,COL=%d,ALIGN=CENTER>\n", .widthPerColumn = true};

bool BridgePier(const CDesignRecord& r) {
    return r.m_nStructure == 0 && r.m_nPier == 1;
}

// The names of the two directions: bridge axis and perpendicular, or a retaining wall's section
// and extension.
const char* DirectionName(const CDesignRecord& r, int d) {
    if (r.m_nStructure == 1)
        return d == 0 ? "断面方向" : "延長方向";
    return d == 0 ? "橋軸方向" : "直角方向";
}

int LayerCount(const CDesignRecord& r, int group) {
    return group >= 0 && group < kMaxGroups ? std::clamp<int>(r.m_aPileLayers[group].nLayers, 0, 30) : 0;
}

} // namespace

// Writes the section once per report group through ForEachReportGroup: for each direction a
// summary block of the mean values over 1/β, then the normal-state layer table and one table per
// shown level-1 state, and after all directions the group-effect table of μ when the design asks
// for it.
void CSiji::WriteSubgradeReaction(CReportFile* report) {
    CDesignRecord* r = m_pRecord;
    const bool si = r->m_nUnitSI != 0;
    const KhUnits u(si);
    // The displacement limit of a pier relaxes the level-1 table with liquefaction, and for soft
    // clay the other two as well.
    const bool relaxLiq = BridgePier(*r) && r->m_nRelaxDisp == 1;
    // relaxAll needs relaxLiq as well, so the soft-clay flag does nothing unless the structure is
    // a pier with the displacement limit on.
    const bool relaxAll = relaxLiq && r->m_nRelaxLayer == 1;
    // The two level-1 cases shown: liq only when m_nLiqEmbedded is 0; free when it is 1 or
    // m_nLiqCalcBoth is 0, so embedded 0 with calcBoth 0 shows both, and embedded 0 with calcBoth
    // 1 shows only liq.
    const bool liq = r->m_nLiqEmbedded == 0;
    const bool free = r->m_nLiqEmbedded == 1 || r->m_nLiqCalcBoth == 0;
    // E0 methods 1 and 4 take α = 1, every other method 4; the seismic tables pass 2α, which
    // matches the "1, 2" or "4, 8" text printed below.
    const short alpha = r->m_nE0Method == 1 || r->m_nE0Method == 4 ? 1 : 4;
    const bool hSteel = r->m_nPileKind == kPileHSteel;

    ForEachReportGroup([&](int g) {
        const CSijiCalc& e = *m_pCalc;
        // Only length mode 1 ties the layer data to the group; otherwise every group reads the
        // layers of group 0.
        const int group = r->m_nLengthMode == 1 ? g : 0;
        // An H pile is reported in both directions, any other pile kind in direction 0 only.
        for (int d = 0; d < (hSteel ? 2 : 1); ++d) {
            report->Printf("<PROTECT>\n");
            report->Printf("<PRE>\n\n");
            // The section heading is written once, above the first group.
            if (g == 0) {
                if (hSteel)
                    report->Printf("<OUTLINE,LEVEL=2>　%sの水平方向地盤反力係数</OUTLINE>\n\n",
                                   DirectionName(*r, d));
                else
                    report->Printf("<OUTLINE,LEVEL=2>　水平方向地盤反力係数</OUTLINE>\n\n");
            }
            if (r->m_nLengthMode == 1)
                report->Printf("　　(%d) 杭種番号 %d\n\n", g + 1, g + 1);
            // No subgrade reaction in this direction: the heading alone.
            if (e.m_aKh[d] == 0.0) {
                report->Printf("</PRE>");
                report->Printf("</PROTECT>\n");
                continue;
            }
            report->Printf("　　  変形係数の求め方   %s\n\n", r->m_nE0Method == 1 ? "平板載荷試験"
                                                              : r->m_nE0Method == 2 ? "ボーリング孔内試験"
                                                              : r->m_nE0Method == 3 ? "一軸・三軸圧縮試験"
                                                                                    : "N値より推定する");
            report->Printf("　　  地盤反力係数の推定に用いる係数    α:%s\n\n",
                           alpha == 1 ? "常時 1 、レベル1地震時 2" : "常時 4 、レベル1地震時 8");
            report->Printf("　　  杭頭より1/βの範囲の平均地盤反力係数\n\n");
            report->Printf("　　　　地盤の変形係数　　　Eo  =   %s (%s)\n\n",
                           Num("%8.2f", e.m_aE0[d]).c_str(), u.e0.c_str());
            report->Printf("　　　　基礎の特性値　　　　β  =   %s (%s)\n\n",
                           Num("%8.5f", e.m_aBeta[d]).c_str(), u.beta.c_str());
            report->Printf("　　　　　　　　　　　　　  1/β= %s   (%s)\n\n",
                           Num("%8.3f", 1.0 / e.m_aBeta[d]).c_str(), u.length.c_str());
            report->Printf("　　　　基礎の換算載荷幅    BH  =%s    (%s)\n\n",
                           Num("%8.2f", e.m_aBH[d]).c_str(), u.length.c_str());
            report->Printf("　　　　横方向地盤反力係数　kH  =%s    (%s)  (常         時)\n",
                           Num("%8.2f", e.m_aKh[d]).c_str(), u.kh.c_str());
            if (liq)
                report->Printf("　　　　　　　　　　　　　　　　 %s    (%s)  (レベル1地震時 液状化考慮)\n",
                               Num("%8.2f", e.m_aKhSeismicLiq[d]).c_str(), u.kh.c_str());
            if (free)
                report->Printf("　　　　　　　　　　　　　　　　 %s    (%s)  (レベル1地震時 液状化無視)\n",
                               Num("%8.2f", e.m_aKhSeismic[d]).c_str(), u.kh.c_str());
            report->Printf("\n");
            report->Printf("</PRE>");
            report->Printf("</PROTECT>\n");

            report->Printf("<PROTECT>\n");
            report->Printf("<PRE>\n");
            report->Printf("　　　常　時\n\n");
            report->Printf("</PRE>\n");
            // The normal-state table is relaxed only under relaxAll, and it uses α itself rather
            // than 2α.
            WriteSubgradeLayerTable(report, group, d, relaxAll, alpha, e.m_aLayerKhBase, e.m_aLayerKh);
            report->Printf("</PROTECT>\n");
            // Pairs each level-1 state with its visibility, its relaxation flag and its base and
            // relaxed layer arrays, so one loop writes both tables; the liquefaction case relaxes
            // under relaxLiq, the other only under relaxAll.
            const struct {
                bool shown;
                const char* title;
                bool relaxed;
                const double (*kh)[30];
                const double (*khRelaxed)[30];
            } seismic[] = {
                {liq, "　　　レベル1地震時(液状化考慮)\n\n", relaxLiq, e.m_aLayerKhSeismicLiqBase,
                 e.m_aLayerKhSeismicLiq},
                {free, "　　　レベル1地震時(液状化無視)\n\n", relaxAll, e.m_aLayerKhSeismicBase,
                 e.m_aLayerKhSeismic},
            };
            for (const auto& s : seismic) {
                if (!s.shown)
                    continue;
                report->Printf("<PROTECT>\n");
                report->Printf("<PRE>\n");
                report->Printf("\n");
                report->Printf("%s", s.title);
                report->Printf("</PRE>\n");
                report->Printf("<INDENT NO=4>\n");
                // Level-1 kHo uses twice α: with α = 4 and E0 = 30 kgf/cm2 the table shows 8·30/30
                // = 8.00.
                WriteSubgradeLayerTable(report, group, d, s.relaxed, static_cast<short>(2 * alpha), s.kh,
                                        s.khRelaxed);
                report->Printf("</PROTECT>\n");
            }
        }

        // The μ table is written once per group, after every direction, and not inside the
        // direction loop.
        if (r->m_nGroupEffect != 0) {
            report->Printf("<BR>\n");
            report->Printf("<PROTECT>\n");
            report->Printf("<PRE>\n");
            report->Printf("　　　群杭による水平方向地盤反力係数の補正係数\n\n");
            report->Printf("<MATH>\n");
            report->Printf("　　　　μ = 1 - 0.2 ( 2.5 - <BOX> L <OVER> D </BOX> )  [L ＜ 2.5D]\n");
            report->Printf("</MATH>\n");
            report->Printf("　　　　　　ここに、L : 杭中心間隔 (m)\n");
            report->Printf("　　　　　　　　　　D : 杭径 (m)\n");
            report->Printf("</PRE>\n");
            report->Printf("<BR>\n");
            report->Printf("<INDENT NO=6>\n");
            // The table has 2n + 2 rows: two header rows, then two rows for each layer.
            const int n = LayerCount(*r, group);
            const PileLayerEntry& layers = r->m_aPileLayers[group];
            const double D = EffectiveDiameter(r->m_nPileKind, r->m_dDiameter, r->m_dColumnDiameter);
            const bool pier = BridgePier(*r);
            CReportTableWriter t(report, si, kKhForm);
            // Columns are No, direction, spacing L, diameter D and μ, in that order.
            t.Open(2 * n + 2, {{4, "%2.0f"}, {10, "%g"}, {8, "%8.3f"}, {8, "%5.3f"}, {10, "%8.3f"}});
            t.BeginHeader();
            t.RuleColumns(9, 0, 1);
            t.Head(1, 0, "No");
            t.Head(1, 1, "方向");
            t.Head(0, 2, "杭間隔");
            t.Head(1, 2, "L (m)");
            t.Head(0, 3, "杭　径");
            t.Head(1, 3, "D (m)");
            t.Head(0, 4, "補正係数");
            t.Head(1, 4, "μ");
            t.EndHeader();
            t.BeginLoop();
            for (int i = 1; i <= n; ++i) {
                // Layer i takes rows 2i and 2i+1, with the first direction on top and the second
                // below; layer 1 fills rows 2 and 3, just under header rows 0 and 1.
                const int top = 2 * i, bottom = 2 * i + 1;
                t.Rule(9, top, 0, bottom, 0);
                for (int row : {top, bottom})
                    t.RuleColumns(9, row, row, 1, 4);
                t.Head(top, 0, std::to_string(i));
                t.Head(top, 1, DirectionName(*r, 0));
                t.Head(bottom, 1, DirectionName(*r, 1));
                // The spacing comes from the record, so it is the same on every layer's row; μ is
                // read per layer.
                t.Number(top, 2, r->m_dMuSpacingAxis);
                t.Number(top, 3, D);
                t.Number(bottom, 3, D);
                t.Number(top, 4, layers.dMuAxis[i - 1]);
                // Only a bridge pier carries spacing and μ for the second direction; other
                // structures show "---" there.
                if (pier) {
                    t.Number(bottom, 2, r->m_dMuSpacingPerp);
                    t.Number(bottom, 4, layers.dMuPerp[i - 1]);
                } else {
                    t.Head(bottom, 2, "---");
                    t.Head(bottom, 4, "---");
                }
            }
            t.Close();
            report->Printf("<PRE>");
            report->Printf("　　　※群杭の影響は、補正係数μを地盤反力係数に乗じて低減させます。");
            report->Printf("</PRE>");
            report->Printf("</PROTECT>\n");
        }
        report->Printf("<BR>\n");
        report->Printf("<BR>\n");
    });
}

// Writes one layer table for a load state: soil, thickness, E0, kHo, β and kH, plus the
// displacement factor and relaxed kH' when relaxed is set. When the group effect is on, a second
// table follows with kH' times μ for each direction column.
void CSiji::WriteSubgradeLayerTable(CReportFile* report, int group, int direction, bool relaxed, short alpha,
                                    const double (*kh)[30], const double (*khRelaxed)[30]) {
    const CDesignRecord* r = m_pRecord;
    const bool si = r->m_nUnitSI != 0;
    const KhUnits u(si);
    const CSijiCalc& e = *m_pCalc;
    const int n = LayerCount(*r, group);
    // Direction and group are clamped so the array indexing stays in range; an out-of-range group
    // already yields n = 0 from LayerCount.
    const int d = std::clamp(direction, 0, 1);
    const PileLayerEntry& layers = r->m_aPileLayers[std::clamp(group, 0, kMaxGroups - 1)];
    // The engine's length factor scales only the printed layer thickness.
    const double f = e.m_dLengthFactor;

    // The soil of every layer: the stratum that holds its middle, the layers laid down from the
    // top of the stability layer table.
    LayerTable t;
    t.m_nCount = static_cast<short>(n);
    // Layer depths start at the footing depth plus the projection times the engine's cosine and
    // build up by thickness: footing 2.0, projection 1.0 and cosine 0.8 give 2.8, and a first
    // layer 3.0 thick ends at 5.8.
    t.m_aDepth[0] = r->m_dFootingDepth + r->m_dProjection * e.m_dCosAngle;
    for (int i = 0; i < n; ++i)
        t.m_aDepth[i + 1] = t.m_aDepth[i] + layers.dThickness[i];
    SijiLayerAttributes soil;
    // Fills soil.soilType per layer from these depths; it is read when each row's soil name is
    // written.
    AttributesFor(t, &soil);

    // β of a layer's kH with the pile's stiffness in this direction, as the engine takes it (the
    // weak axis of an H pile across its strong one).
    const double D = EffectiveDiameter(r->m_nPileKind, r->m_dDiameter, r->m_dColumnDiameter);
    const double E = r->m_dYoungModulus;
    // The weak-axis inertia is used only for an H pile in the direction opposite the strong-axis
    // index: with strong axis 0 that is direction 1. Every other case uses m_dInertia.
    const double I = r->m_nPileKind == kPileHSteel && d == (r->m_nStrongAxis == 0 ? 1 : 0)
                         ? +r->m_dInertiaWeak
                         : +r->m_dInertia;

    report->Printf("<INDENT NO=4>\n");
    CReportTableWriter w(report, si, kKhForm);
    // Seven base columns; relaxed adds two, giving nine, which matches the nine head entries. The
    // header loop stops at cols, so the last two heads are skipped when the table is not relaxed.
    std::vector<ReportColumn> columns = {{4, "%2.0f"},  {18, "%g", UnitKind::None, kReportLeft},
                                         {8, "%7.3f"},  {12, "%9.2f"},
                                         {10, "%9.2f"}, {8, "%8.5f"},
                                         {10, "%10.2f"}};
    if (relaxed) {
        columns.push_back({8, "%6.3f"});
        columns.push_back({12, "%10.2f"});
    }
    const int cols = static_cast<int>(columns.size());
    // n + 3 rows: three header rows, then layer i on row i + 2.
    w.Open(n + 3, columns);
    w.BeginHeader();
    w.RuleColumns(9, 0, 2);
    const std::string e0Unit = "(" + u.e0 + ")", khUnit = "(" + u.kh + ")", betaUnit = "(" + u.beta + ")";
    const char* const heads[9][3] = {
        {"", "No", ""},
        {"", "土      質", ""},
        {"層  厚", "", "(m)"},
        {"変形係数", "Eo", e0Unit.c_str()},
        {"kHo =", u.khoHead.c_str(), khUnit.c_str()},
        {"基礎の特", "性値  β", betaUnit.c_str()},
        {"地盤反力", "係数  kH", khUnit.c_str()},
        {"基準変位", "量による", "補正係数"},
        {"緩和した地盤", "反力係数 kH'", khUnit.c_str()},
    };
    // Empty head texts are skipped, so a header cell is written only where a text exists.
    for (int c = 0; c < cols; ++c)
        for (int row = 0; row < 3; ++row)
            if (*heads[c][row] != '\0')
                w.Head(row, c, c, heads[c][row], kReportCenter);
    w.EndHeader();
    w.BeginLoop();
    if (n > 0)
        w.RuleColumns(9, 3, n + 2);
    for (int i = 1; i <= n; ++i) {
        const int row = i + 2;
        w.Head(row, 0, std::to_string(i));
        w.Head(row, 1, 1, std::string(" ") + SijiSoilName(soil.soilType[i - 1]), kReportLeft);
        w.Number(row, 2, layers.dThickness[i - 1] * f);
        // The base kH decides the row: a zero leaves E0, kHo, β and kH blank.
        const double k = kh[d][i - 1];
        // A layer without reaction: its number, name and thickness only.
        if (k == 0.0)
            continue;
        const double E0 = layers.dE0[i - 1];
        w.Number(row, 3, E0);
        // kHo = αE0 / c: with α = 1 and E0 = 2.0 in SI, 1·2.0/0.3 = 6.67.
        w.Number(row, 4, alpha * E0 / u.c);
        // β is recomputed from this layer's kH with the direction's stiffness; in the
        // gravitational system the result is divided by 100 before printing, so 0.5 shows as
        // 0.00500.
        const double beta = CalcBeta(k, D, E, I, si ? 1 : 0);
        w.Number(row, 5, si ? beta : beta / 100.0);
        w.Number(row, 6, k);
        if (relaxed) {
            // The displacement factor is a single engine value, repeated on every layer.
            w.Number(row, 7, e.m_dDisplacementFactor);
            w.Number(row, 8, khRelaxed[d][i - 1]);
        }
    }
    w.Close();

    if (r->m_nGroupEffect == 0)
        return;
    const bool pier = BridgePier(*r);
    const bool wall = r->m_nStructure == 1;
    report->Printf("<BR>\n");
    report->Printf("<INDENT NO=4>\n");
    CReportTableWriter g(report, si, kKhForm);
    g.Open(n + 3, {{4, "%2.0f"}, {14, "%10.2f"}, {14, "%10.2f"}});
    g.BeginHeader();
    g.RuleColumns(9, 0, 2);
    g.Head(1, 0, "No");
    g.Head(0, 1, wall ? "断面方向地盤" : "橋軸方向地盤");
    g.Head(1, 1, "反力係数 kH");
    g.Head(2, 1, khUnit);
    g.Head(0, 2, wall ? "延長方向地盤" : "直角方向地盤");
    g.Head(1, 2, "反力係数 kH");
    g.Head(2, 2, khUnit);
    g.EndHeader();
    g.BeginLoop();
    if (n > 0)
        g.RuleColumns(9, 3, n + 2);
    for (int i = 1; i <= n; ++i) {
        const int row = i + 2;
        g.Head(row, 0, std::to_string(i));
        // The corrected kH multiplies the relaxed array by μ even when this table is not relaxed;
        // kH' 20.00 with μ 0.85 gives 17.00.
        g.Number(row, 1, khRelaxed[d][i - 1] * layers.dMuAxis[i - 1]);
        // As in the μ table, only a pier has a second-direction μ; other structures show "---".
        if (pier)
            g.Number(row, 2, khRelaxed[d][i - 1] * layers.dMuPerp[i - 1]);
        else
            g.Head(row, 2, "---");
    }
    g.Close();
}

} // namespace zeko
