// The subgrade-reaction section: the ground summary (how E0 is found, the group effect, the
// relaxation of the displacement limit, the layer table) or one KH section (heading of the
// case, the converged values, per-layer KH and β per load state, the figure and the pile-head
// spring constants).
#include "calc/stability/subgrade_section.hpp"

#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "report/figures/metafile.hpp"
#include "platform/number_format.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"
#include "report/report_text.hpp"
#include "record/work_folder.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zeko {

namespace {

// The layer tables: widths right-aligned, header texts padded so that their "ROW=" lines up.
constexpr ReportTableForm kLayerForm{
    .width = "<COLWIDTH=%2d,SCOL=%d,ECOL=%d>\n", .headPad = 19, .sup = SupCase::Upper};
// The group-effect table lines its cells up with tabs.
constexpr ReportTableForm kGroupEffectForm{.width = "<COLWIDTH= %d,SCOL=%d,ECOL=%d>\n"};
// The pile-head springs: header texts padded to 14.
constexpr ReportTableForm kSpringForm{.headPad = 14};

// Converts the raked angle from degrees to radians for the slope-length factor.
constexpr double kPiDeg = 3.14159265358979;

// Methods 1 to 3 name their tests; any other value, 0 or negative included, is reported as
// estimated from the N value.
const char* E0MethodText(int method) {
    switch (method) {
    case 1:
        return "平板載荷試験";
    case 2:
        return "ボーリング孔内試験";
    case 3:
        return "一軸・三軸圧縮試験";
    default:
        return "N値より推定する";
    }
}

// Shared by the ground summary and the first KH section, so both state the method and the group
// effect in the same words.
void WriteMethodLines(CReportFile* rep, const CDesignRecord* r) {
    rep->Printf("　　　地盤の変形係数の求め方    %s\n\n", E0MethodText(r->m_nE0Method));
    rep->Printf("　　　群杭の影響                %s\n\n", r->m_nGroupEffect != 0 ? "考慮する" : "考慮しない");
}

// The layer table of the current pile kind (group-effect factors when the effect is considered).
const PileLayerEntry& CurrentGroupLayers(const CDesignRecord* r) {
    // An index outside 0 to kMaxGroups − 1 falls back to pile kind 0 rather than reading past the
    // table.
    const int g = r->m_nCurGroup;
    return r->m_aPileLayers[g >= 0 && g < kMaxGroups ? g : 0];
}

void WriteGroundSummary(CReportFile* rep, const CDesignRecord* r, double factor, int m) {
    rep->Printf("<PRE>\n");
    WriteMethodLines(rep, r);
    const int kind = r->m_nPileKind;
    // The displacement-relaxation lines appear only for these four pile kinds, and only when
    // m_nStructure is 0 or m_nPier is 1.
    if ((kind == kPileSteelPipe || kind == kPilePhc || kind == kPileSc || kind == kPileSoilCement) &&
        (r->m_nStructure == 0 || r->m_nPier == 1)) {
        if (r->m_nRelaxDisp == 1) {
            // Liquefaction flagged gives no layer note; otherwise a nonzero relaxation layer type
            // names the soft cohesive layer, and zero names the sandy liquefiable layer.
            const char* layer = r->m_nLiquefaction != 0     ? ""
                                : r->m_nRelaxLayerType != 0 ? "(軟弱粘性土層)"
                                                            : "(砂質液状化層)";
            rep->Printf("　　　水平変位制限緩和          緩和する%s\n", layer);
            // "%%" prints a literal percent sign after the reference displacement.
            rep->Printf("　　　　　　　　　　　          基準変位量　%.2f (%%)\n\n", r->m_dRelaxRefDisp);
        } else {
            rep->Printf("　　　水平変位制限緩和          緩和しない\n\n");
        }
    }
    rep->Printf("</PRE>\n");

    const bool effect = r->m_nGroupEffect != 0;
    rep->Printf("<PROTECT>\n");
    rep->Printf("<INDENT NO=6>\n");
    CReportTableWriter w(rep, r->m_nUnitSI != 0, kLayerForm);
    std::vector<ReportColumn> columns = {{4, "%.0f", UnitKind::None, kReportCenter, "   "},
                                         {10, "%8.3f", UnitKind::Length},
                                         {12, "%8.2f", UnitKind::DeformationModulus},
                                         {12, "%6.3f"}};
    if (effect)
        columns.insert(columns.end(), {{10, "%6.3f"}, {10, "%6.3f"}});
    // Three header rows come before the layers: with m = 4 the table has 7 rows, and the layers
    // fill rows 3 to 6.
    w.Open(m + 3, columns);
    w.BeginHeader();
    w.RuleColumns(9, 0, 2, 0, 3);
    if (effect) {
        w.Rule(9, 0, 4, 0, 5);
        w.RuleColumns(9, 1, 2, 4, 5);
    }
    w.Head(0, 1, "層 厚");
    w.Head(0, 2, "変形係数");
    w.Head(0, 3, "地震時土質");
    if (effect)
        w.Head(0, 4, 5, "群杭の影響");
    w.Head(1, 3, "係数に乗す");
    if (effect) {
        w.Head(1, 4, "軸方向");
        w.Head(1, 5, "直角方向");
    }
    w.Head(2, 3, "る係数    ");
    w.Head(1, 0, "No");
    w.HeadUnit(2, 1);
    w.HeadUnit(2, 2);
    if (effect) {
        w.Head(2, 4, "μ");
        w.Head(2, 5, "μ");
    }
    w.EndHeader();
    w.BeginLoop();
    w.RuleColumns(9, 3, m + 2);
    const PileLayerEntry& t = CurrentGroupLayers(r);
    for (int i = 0; i < m; ++i) {
        const int row = i + 3;
        // With the group effect, thickness, E0 and the seismic factor come from the current pile
        // kind's group table rather than from the layer records; the thickness is scaled either
        // way by the raked-pile factor.
        const double thickness = effect ? t.dThickness[i] : r->m_aLayers[i].dThickness;
        const double e0 = effect ? t.dE0[i] : r->m_aLayers[i].dE0;
        const double de = effect ? t.dSeismicFactor[i] : r->m_aLayers[i].dSeismicFactor;
        w.Head(row, 0, std::to_string(i + 1));
        w.Number(row, 1, thickness * factor);
        w.Number(row, 2, e0);
        w.Number(row, 3, de);
        if (effect) {
            w.Number(row, 4, t.dMuAxis[i]);
            w.Number(row, 5, t.dMuPerp[i]);
        }
    }
    w.Close();
    rep->Printf("</PROTECT>\n");
    rep->Printf("<BR>\n");
}

void WriteSpacingRow(CReportTableWriter& w, int row, double spacing, double mu) {
    // A spacing that was never entered, or is zero or negative, shows dashes in both cells, so no
    // μ is printed without its spacing.
    if (IsEntered(spacing) && spacing > 0.0) {
        w.Number(row, 1, spacing);
        w.Number(row, 2, mu);
    } else {
        w.Head(row, 1, "-----");
        w.Head(row, 2, "-----");
    }
}

void WriteGroupEffectTable(CReportFile* rep, const CDesignRecord* r) {
    const bool wall = r->m_nStructure != 0;
    rep->Printf("<INDENT NO=6>\n");
    CReportTableWriter w(rep, r->m_nUnitSI != 0, kGroupEffectForm);
    w.Open(3, {{16, "", UnitKind::None, kReportCenter, "\t\t"},
               {16, "%2.3f", UnitKind::Length, kReportCenter, "\t\t\t"},
               {16, "%2.3f", UnitKind::None, kReportCenter, "\t\t\t"}});
    w.BeginHeader();
    w.RuleColumns(9, 0, 0);
    w.Head(0, 0, "荷重方向", "\t\t");
    w.Head(0, 1, w.UnitText(UnitKind::Length, "杭間隔(%s)"), "\t\t");
    w.Head(0, 2, "補正係数μ", "\t");
    w.EndHeader();
    for (int c = 0; c < 3; ++c) {
        w.Rule(9, 1, c, 1, c);
        w.Rule(9, 2, c, 2, c);
    }
    // Each μ beside the spacing it was computed from: the group-factor spacings, which may differ
    // from the arrangement spacings of the pile-conditions page.
    const PileLayerEntry& first = r->m_aPileLayers[0];
    w.Head(1, 0, wall ? "断面方向" : "橋軸方向");
    // μ is taken from the first layer of pile kind 0, whatever the current kind.
    WriteSpacingRow(w, 1, r->m_dMuSpacingAxis, first.dMuAxis[0]);
    w.Head(2, 0, wall ? "延長方向" : "直角方向");
    WriteSpacingRow(w, 2, r->m_dMuSpacingPerp, first.dMuPerp[0]);
    w.Close();
    rep->Printf("<BR>\n");
}

// Selectors 0 and 1 are the base values and 2 and 3 the group-effect KH. Without the group effect,
// only H-steel piles get a direction heading; other kinds get a blank line.
void WriteHeading(CReportFile* rep, const CDesignRecord* r, int selector) {
    const bool hSteel = r->m_nPileKind == kPileHSteel;
    if (r->m_nGroupEffect != 0) {
        switch (selector) {
        case 0:
            rep->Printf(hSteel ? "　　　1)基本値　橋軸方向\n\n" : "　　　1)基本値\n\n");
            break;
        case 1:
            rep->Printf("　　　2)基本値　直角方向\n\n");
            break;
        case 2:
            // With equal spacings (within 0.0001), e.g. 2.5 and 2.5, a non-H-steel design gets one
            // heading "2)" for both directions, and selector 3 is then expected not to be written.
            // H-steel always keeps the directions apart and numbers them 3 and 4.
            if (!hSteel && std::fabs(r->m_dMuSpacingAxis - r->m_dMuSpacingPerp) < 0.0001)
                rep->Printf("　　　%d)群杭の影響を考慮した橋軸・直角方向のKH\n\n", 2);
            else
                rep->Printf("　　　%d)群杭の影響を考慮した橋軸方向のKH\n\n", hSteel ? 3 : 2);
            break;
        case 3:
            rep->Printf("　　　%d)群杭の影響を考慮した直角方向のKH\n\n", hSteel ? 4 : 3);
            break;
        default:
            break;
        }
        return;
    }
    if (!hSteel) {
        rep->Printf("\n");
        return;
    }
    const bool wall = r->m_nStructure != 0;
    if (selector == 0)
        rep->Printf(wall ? "　　1) 断面方向\n\n" : "　　1) 橋軸方向\n\n");
    else
        rep->Printf(wall ? "　　2) 延長方向\n\n" : "　　2) 直角方向\n\n");
}

} // namespace

// Caller 0 with part 1 writes only the ground summary. Every other call writes one KH section,
// chosen by selector. The per-state arrays use entry 0 for normal, 1 for level-1 with liquefaction
// and 2 for level-1 without it; layerBeta uses that order too.
void WriteModulusSection(CReportFile* rep, int caller, int part, const CDesignRecord* r, double e0Mean,
                         double beta, double loadingWidth, double kh, double relax,
                         const double* unrelaxedNormal, const double* unrelaxedLiq,
                         const double* unrelaxedNoLiq, const double* usedNormal, const double* usedLiq,
                         const double* usedNoLiq, const double (*layerBeta)[30], const double* k1,
                         const double* k2, const double* k3, const double* k4, const double* kHinge,
                         short selector, double angle) {
    if (rep == nullptr || r == nullptr)
        return;
    // Raked piles with length method 0 report thicknesses along the pile: at 10° the factor is
    // 1/cos 10° ≈ 1.0154, so a 2.000 layer shows as 2.031.
    const double factor =
        r->m_nRakedPiles != 0 && r->m_nRakedLengthMethod == 0 ? 1.0 / std::cos(angle * kPiDeg / 180.0) : 1.0;
    // The two level-1 states are independent: the liquefaction-considered table needs
    // m_nLiquefaction to be 0. The liquefaction-ignored table needs m_nLiquefaction nonzero or
    // m_nLiqCases 0, so both can appear together.
    const bool withLiq = r->m_nLiquefaction == 0;
    const bool withoutLiq = r->m_nLiquefaction != 0 || r->m_nLiqCases == 0;
    // Clamping to 30 bounds every layer loop and matches the 30 columns of layerBeta.
    const int m = std::clamp<int>(r->m_nLayers, 0, 30);

    if (caller == 0 && part == 1) {
        WriteGroundSummary(rep, r, factor, m);
        return;
    }

    // 1. How E0 is found and the group-pile factors, with the first case only.
    if (selector == 0) {
        rep->Printf("<PRE>\n");
        WriteMethodLines(rep, r);
        rep->Printf("</PRE>\n");
        // The group table requires m_nGroupEffect to be exactly 1, while the headings test only
        // for nonzero.
        if (r->m_nGroupEffect == 1)
            WriteGroupEffectTable(rep, r);
    }
    // 2, 3. Heading and the converged values.
    rep->Printf("<PROTECT>\n");
    rep->Printf("<PRE>\n");
    WriteHeading(rep, r, selector);
    const bool si = r->m_nUnitSI != 0;
    // β and BH as labelled: the engine holds them in 1/cm and cm in gravitational designs.
    const double betaShown = beta * UnitDisplayFactor(UnitKind::PileBeta, si);
    const double widthShown = loadingWidth * UnitDisplayFactor(UnitKind::LoadingWidth, si);
    rep->Printf("      1/βの範囲の平均変形係数 %s (%s)\n\n", FormatNumber("%7.2f", e0Mean).c_str(),
                ReportUnitLabel(UnitKind::DeformationModulus, si, SupCase::Upper).c_str());
    rep->Printf("        　　　　　　　　　　β%s (%s)\n\n", FormatNumber("%8.5f", betaShown).c_str(),
                ReportUnitLabel(UnitKind::PileBeta, si));
    // With β zero the 1/β line is left out rather than divided by zero; the figure likewise omits
    // its 1/β chain.
    if (beta != 0.0)
        rep->Printf("    　　　　　　　　　　　1/β%s (%s)\n\n",
                    FormatNumber("%8.3f", 1.0 / betaShown).c_str(), ReportUnitLabel(UnitKind::Length, si));
    rep->Printf("      　　　　　　　換算載荷幅%s (%s)\n\n", FormatNumber("%8.2f", widthShown).c_str(),
                ReportUnitLabel(UnitKind::LoadingWidth, si));
    rep->Printf("                    収束KH   %s (%s)\n\n",
                FormatNumber("%9.1f", kh * UnitDisplayFactor(UnitKind::SubgradeCoefficient, si)).c_str(),
                ReportUnitLabel(UnitKind::SubgradeCoefficient, si, SupCase::Upper).c_str());
    rep->Printf("</PRE>\n");
    rep->Printf("<BR>\n");

    // 4. Per-layer KH and β of each load state present.
    const bool relaxCommon = (r->m_nGroupEffect == 0 || selector == 0 || selector == 1) &&
                             (r->m_nStructure == 0 || r->m_nPier == 1) && r->m_nRelaxDisp == 1;
    const bool present[3] = {true, withLiq, withoutLiq};
    // Normal is relaxed when liquefaction is flagged or the layer type is 1. The
    // liquefaction-considered state is relaxed whenever relaxCommon holds. The
    // liquefaction-ignored state is relaxed only for layer type 1.
    const bool relaxed[3] = {relaxCommon && (r->m_nLiquefaction != 0 || r->m_nRelaxLayerType == 1),
                             relaxCommon, relaxCommon && r->m_nRelaxLayerType == 1};
    const char* captions[3] = {"常時<BR>\n", "レベル1地震時(液状化考慮)<BR>\n",
                               "レベル1地震時(液状化無視)<BR>\n"};
    const double* unrelaxed[3] = {unrelaxedNormal, unrelaxedLiq, unrelaxedNoLiq};
    const double* used[3] = {usedNormal, usedLiq, usedNoLiq};
    // Base sections list the unrelaxed KH; group-effect sections list the KH actually used.
    const bool base = selector == 0 || selector == 1;
    for (int s = 0; s < 3; ++s) {
        if (!present[s])
            continue;
        const double* khOf = base ? unrelaxed[s] : used[s];
        rep->Printf("<INDENT NO=5>\n");
        rep->Printf("%s", captions[s]);
        rep->Printf("<INDENT NO=6>\n");
        CReportTableWriter w(rep, si, kLayerForm);
        std::vector<ReportColumn> columns = {{4, "%g", UnitKind::None, kReportCenter, "   "},
                                             {10, "%8.3f", UnitKind::Length},
                                             {12, "%8.2f", UnitKind::DeformationModulus},
                                             {12, "%8.1f", UnitKind::SubgradeCoefficient},
                                             {12, "%8.5f"}};
        if (relaxed[s])
            columns.insert(columns.end(), {{8, "%6.3f"}, {16, "%8.1f", UnitKind::SubgradeCoefficient}});
        // Two header rows precede the layers, so layer i sits on row i + 2.
        w.Open(m + 2, columns);
        w.BeginHeader();
        w.RuleColumns(9, 0, 1);
        w.Head(0, 1, "層 厚");
        w.Head(0, 2, "変形係数");
        w.Head(0, 3, "KH");
        w.Head(0, 4, "β");
        w.Head(1, 0, "No");
        w.HeadUnit(1, 1);
        w.HeadUnit(1, 2);
        w.HeadUnit(1, 3);
        w.Head(1, 4, "(1/m)");
        if (relaxed[s]) {
            w.Head(0, 5, "変位緩和");
            w.Head(1, 5, "補正係数");
            w.Head(0, 6, "緩和した地盤反力");
            w.HeadUnit(1, 6, "係数 KH (%s)", " ");
        }
        w.EndHeader();
        w.BeginLoop();
        w.RuleColumns(9, 2, m + 1);
        for (int i = 0; i < m; ++i) {
            const int row = i + 2;
            w.Head(row, 0, std::to_string(i + 1));
            w.Number(row, 1, r->m_aLayers[i].dThickness * factor);
            w.Number(row, 2, r->m_aLayers[i].dE0);
            w.Number(row, 3, khOf[i]);
            w.Number(row, 4, layerBeta[s][i]);
            if (relaxed[s]) {
                w.Number(row, 5, relax);
                w.Number(row, 6, used[s][i]);
            }
        }
        w.Close();
        // Each table closes its block and opens the next one, so the block left open by the last
        // state is closed by the figure step.
        rep->Printf("</PROTECT>\n");
        rep->Printf("<PROTECT>\n");
        rep->Printf("<BR>\n");
        rep->Printf("<BR>\n");
    }

    // 5. The figure. Without it the section ends here, closing the block the last table opened.
    const std::string name = Format("KUILAY%d-%d-%d.EMF", caller, selector, static_cast<int>(r->m_nCurGroup));
    const ImgForm form{60, ImgForm::kBeforeSize};
    const CRect frame(0, 0, 640, 400);
    const auto line = DrawFigureMetafile(
        *r, name, form, [&](CDC& dc) { DrawModulusFigure(&dc, &frame, r, betaShown / 100.0); });
    if (!line) {
        rep->Printf("</PROTECT>\n");
        return;
    }
    rep->Printf("%s", ImgLine(ReportPathText(WorkFolder(*r) + name), form).c_str());
    rep->Printf("<BR>\n");
    rep->Printf("</PROTECT>\n");

    // 6. The pile-head spring constants of each state present.
    const int W = 3 + (withLiq ? 2 : 0) + (withoutLiq ? 2 : 0);
    rep->Printf("<PROTECT>\n");
    rep->Printf("<PRE>\n");
    rep->Printf("　　　杭頭剛性係数\n");
    rep->Printf("</PRE>\n");
    rep->Printf("<INDENT NO=6>\n");
    CReportTableWriter w(rep, si, kSpringForm);
    std::vector<ReportColumn> columns = {{13, "%10.0f", UnitKind::None, kReportLeft}};
    for (int c = 1; c < W; ++c)
        columns.push_back({c < 3 ? 11 : 12, "%10.0f"});
    w.Open(6, columns);
    w.BeginHeader();
    w.Rule(9, 0, 0, 1, 0);
    for (int c = 1; c < W; c += 2)
        w.Rule(9, 0, c, 0, c + 1);
    w.Rule(11, 1, 1, 1, W - 1);
    w.Head(0, 1, 2, "常  時");
    // The level-1 states take the next free column pairs; their values are entries 1 and 2.
    int states[2];
    int nStates = 0;
    if (withLiq)
        states[nStates++] = 1;
    if (withoutLiq)
        states[nStates++] = 2;
    for (int k = 0; k < nStates; ++k) {
        const int c = 3 + 2 * k;
        w.Head(0, c, c + 1, states[k] == 1 ? "レベル1地震時 液状化考慮" : "レベル1地震時 液状化無視");
    }
    for (int c = 1; c < W; c += 2) {
        w.Head(1, c, "杭頭剛結");
        w.Head(1, c + 1, "杭頭ヒンジ");
    }
    w.EndHeader();
    w.BeginLoop();
    w.Rule(11, 2, 0, 5, W - 1);
    const UnitKind springUnits[4] = {UnitKind::ForcePerLength, UnitKind::ForcePerRadian,
                                     UnitKind::MomentPerLength, UnitKind::MomentPerRadian};
    const double* fixedK[4] = {k1, k2, k3, k4};
    // K1 to K4 fill rows 2 to 5. Only K1 has a hinged value; the hinged cells of K2 to K4 print 0.
    for (int k = 1; k <= 4; ++k) {
        const int row = k + 1;
        const std::string label =
            " K<SUB>" + std::to_string(k) + "</SUB>(" + w.Unit(springUnits[k - 1]) + ")";
        // The label is padded to 25 so that the value columns line up after the markup.
        w.Head(row, 0, 0, label, -1, ReportCellPad(label, 25).c_str());
        w.Number(row, 1, fixedK[k - 1][0]);
        w.Number(row, 2, k == 1 ? kHinge[0] : 0.0);
        for (int j = 0; j < nStates; ++j) {
            const int c = 3 + 2 * j;
            const int e = states[j];
            // With only the liquefaction-ignored state present, e is 2 while the columns are 3 and
            // 4: the entry follows the state, not the column position.
            w.Number(row, c, fixedK[k - 1][e]);
            w.Number(row, c + 1, k == 1 ? kHinge[e] : 0.0);
        }
    }
    w.Close();
    rep->Printf("</PROTECT>\n");
    rep->Printf("<BR>\n");
}

} // namespace zeko
