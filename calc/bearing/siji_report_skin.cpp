// The section 周面摩擦力 of the bearing report's detailed chapter: layer by layer the maximum skin
// friction intensity and the friction U·Li·fi of every load state, with their sums, for the pile
// of a single-length design or every pile-kind No. of a different-length design. Where the
// push-in capacity leaves out the friction within 1 D above the tip, and for rotary piles, the
// section is written twice: for the push-in capacity and for the pull-out force.
#include "calc/bearing/siji.hpp"
#include "calc/bearing/siji_report_text.hpp"

#include "report/report_file.hpp"
#include "report/report_table.hpp"

#include <algorithm>
#include <string>

namespace zeko {

namespace {

constexpr ReportTableForm kSkinForm{.table = "<TABLE ROW=%d,COL=%d,ALIGN=CENTER>\n",
                                    .tableNotes = "<TABLE ROW=%d,COL=%d,ALIGN=CENTER,FOTTER=%d>\n",
                                    .sup = SupCase::Upper};

// The fi legend of a construction method, sandy and clayey soil: the N factor and the cap of the
// engine's rule in the design's unit system ("2N           (≦100)").
struct FrictionLegend {
    std::string sandy, clayey;
};

std::string LegendText(const char* cohesion, double k, double cap, double u) {
    const std::string rule = std::string(cohesion) + SijiFactor(k * u) + "N";
    return rule + ReportCellPad(rule, 14) + "(≦" + SijiFactor(cap * u) + ")";
}

FrictionLegend LegendOf(int method, int rotaryMethod, double u) {
    switch (method) {
    case 3:
        return {LegendText("", 5, 200, u), LegendText("Cまたは", 10, 150, u)};
    case 4:
        return {LegendText("", 2, 100, u), LegendText("0.8Cまたは", 8, 100, u)};
    case 5:
        return {LegendText("", 5, 150, u), LegendText("Cまたは", 10, 100, u)};
    case 6:
        return {LegendText("", 10, 200, u), LegendText("Cまたは", 10, 200, u)};
    case 7:
        if (rotaryMethod == 0)
            return {LegendText("", 3, 150, u), LegendText("Cまたは", 10, 100, u)};
        return {LegendText("", 2, 100, u), LegendText("Cまたは", 10, 80, u)};
    default:
        return {LegendText("", 2, 100, u), LegendText("Cまたは", 10, 150, u)};
    }
}

// The layers of one table with their attributes.
struct FrictionLayers {
    const LayerTable& table;
    const SijiLayerAttributes& attrs;
    const double* cohesion; // as shown (the pull-out cohesions may be edited in the result dialog)
    const double* fi;
    const double (*rows)[4];
    const double* sums;
    int Count() const { return std::clamp<int>(table.m_nCount, 0, 30); }
};

std::string SoilText(const SijiLayerAttributes& a, int i) {
    return std::string(" ") + SijiSoilName(a.soilType[i]);
}

// The cohesion of a layer is shown where it counts: a given cohesion of a clayey layer, of a weak
// layer (N below 5), or of any layer of a different-length design.
bool ShowsCohesion(double c, int soilClass, double N, bool multi) {
    return c >= 0.0 && (soilClass != 0 || multi || N < 5.0);
}

} // namespace

void CSiji::WriteSkinFriction(CReportFile* report) {
    const CDesignRecord& r = *m_pRecord;
    const CSijiCalc& e = *m_pCalc;
    const bool si = r.m_nUnitSI != 0;
    const SijiLines P(report, si);
    const SijiLoadStates S(r);
    const bool multi = r.m_nLengthMode == 1;
    const int method = r.m_nMethod;
    const bool rotary = r.m_nPileKind == kPileSteelPipe && method == 7;
    const bool twoPasses =
        rotary || (method >= 3 && method <= 6 && r.m_nBearingType == 1 && r.m_nTipFriction1D == 0);
    const FrictionLegend legend = LegendOf(method, r.m_nRotaryMethod, si ? 1.0 : 0.1);
    const int notes = S.liq && S.free ? 2 : 1;

    auto thickness = [&e](const LayerTable& t, int i) {
        return (t.m_aDepth[i + 1] - t.m_aDepth[i]) * e.m_dLengthFactor;
    };
    auto writeNotes = [&](CReportTableWriter& t, bool level2Liq) {
        if (S.liq) {
            t.Note(0, level2Liq ? "※Lv1地震時、Lv2地震時は液状化考慮の値です。"
                                : "※Lv1地震時は液状化考慮の値です。");
            if (S.free)
                t.Note(1, "　液状化無視は常時と同等です。");
        } else {
            t.Note(0, S.free2 ? "※Lv1地震時、Lv2地震時は液状化無視の値です。"
                              : "※Lv1地震時は液状化無視の値です。");
        }
    };
    // The state columns of a row from column 3: normal, level 1, level 2 (types I and II).
    auto stateValues = [&](const double* v, int cols) {
        std::vector<double> out{v[0], S.liq ? v[1] : v[0]};
        if (cols == 7) {
            out.push_back(v[2]);
            out.push_back(v[3]);
        } else if (cols == 6) {
            out.push_back(v[0]);
        }
        return out;
    };

    // The columns every layer table opens with: No, soil and thickness.
    auto layerHeads = [](CReportTableWriter& t) {
        t.Head(0, 0, "No");
        t.Head(0, 1, 1, "土      質", kReportCenter);
        t.Head(0, 2, "層  厚");
    };
    auto layerCells = [&](CReportTableWriter& t, int row, const FrictionLayers& L, int i) {
        t.Head(row, 0, std::to_string(i + 1));
        t.Head(row, 1, 1, SoilText(L.attrs, i), kReportLeft);
        t.Number(row, 2, thickness(L.table, i));
    };
    // The mean N, the cohesion and the maximum friction intensity from column `c`; `unit` the
    // form of the intensity's unit.
    auto frictionHeads = [](CReportTableWriter& t, int c, const char* unit) {
        t.Head(0, c, "平均N値");
        t.Head(0, c + 1, "粘着力");
        t.HeadUnit(1, c + 1);
        t.Head(0, c + 2, "最大周面摩擦");
        t.HeadUnit(1, c + 2, unit);
    };
    auto frictionCells = [&](CReportTableWriter& t, int row, const FrictionLayers& L, int i, int c) {
        const double N = L.table.m_aN[i];
        t.Number(row, c, N);
        if (ShowsCohesion(L.cohesion[i], L.attrs.soilClass[i], N, multi))
            t.Number(row, c + 1, L.cohesion[i]);
        t.Number(row, c + 2, MaxDouble(L.fi[i], 0.0));
    };

    // Tables A1 and C1: the maximum skin friction of every layer.
    auto maxTable = [&](const FrictionLayers& L) {
        const int n = L.Count();
        CReportTableWriter t(report, si, kSkinForm);
        t.Open(n + 2, {{4, "%d"},
                       {18, "%s", UnitKind::None, kReportLeft},
                       {8, "%6.3f", UnitKind::Length},
                       {10, "%6.2f"},
                       {10, "%7.2f", UnitKind::Stress},
                       {14, "%6.2f", UnitKind::Stress}});
        t.BeginHeader();
        t.RuleColumns(9, 0, 1);
        layerHeads(t);
        t.HeadUnit(1, 2);
        frictionHeads(t, 3, "力度 (%s)");
        t.EndHeader();
        t.BeginLoop();
        if (n > 0)
            t.RuleColumns(9, 2, n + 1);
        for (int i = 0; i < n; ++i) {
            layerCells(t, i + 2, L, i);
            frictionCells(t, i + 2, L, i, 3);
        }
        t.Close();
    };

    // The friction by load state from column 3 (tables A2, B2 and C2): the table with `rows` rows
    // and `cols` columns, the heads over the states, the rows from `first` and the sums in `foot`.
    auto openStateTable = [&](CReportTableWriter& t, int rows, int cols) {
        std::vector<ReportColumn> columns{{4, "%d"}, {18, "%s", UnitKind::None, kReportLeft}, {8, "%6.3f"}};
        for (int c = 3; c < cols; ++c)
            columns.push_back({10, "%7.2f", UnitKind::Force});
        t.Open(rows, columns, notes);
        writeNotes(t, S.liq2);
    };
    auto stateHeads = [](CReportTableWriter& t, int cols) {
        t.Head(0, 3, cols - 1, "周面摩擦力" + t.UnitText(UnitKind::Force), kReportCenter, "ARRANG=2,");
        t.Head(1, 3, "常　時");
        t.Head(1, 4, "Lv1地震時");
        if (cols == 7) {
            t.Head(1, 5, 6, "Lv2地震時", kReportCenter, "ARRANG=2,");
            t.Head(2, 5, "タイプI");
            t.Head(2, 6, "タイプII");
        } else if (cols == 6) {
            t.Head(1, 5, "Lv2地震時");
        }
    };
    auto stateRows = [&](CReportTableWriter& t, const FrictionLayers& L, int cols, int first) {
        for (int i = 0; i < L.Count(); ++i) {
            const int row = i + first;
            layerCells(t, row, L, i);
            const std::vector<double> v = stateValues(L.rows[i], cols);
            for (std::size_t k = 0; k < v.size(); ++k)
                t.Number(row, 3 + static_cast<int>(k), MaxDouble(v[k], 0.0));
        }
    };
    auto stateSums = [&](CReportTableWriter& t, const FrictionLayers& L, int cols, int foot) {
        t.Head(foot, 1, 2, "UΣLi・fi", kReportRight);
        const std::vector<double> sums = stateValues(L.sums, cols);
        for (std::size_t k = 0; k < sums.size(); ++k)
            t.Number(foot, 3 + static_cast<int>(k), sums[k]);
    };

    // Tables A2 and C2: the friction of every layer by load state, with the sums.
    auto stateTable = [&](const FrictionLayers& L) {
        const int n = L.Count();
        const int cols = 5 + (S.liq2 ? 2 : S.free2 ? 1 : 0);
        const int e1 = S.liq2 ? 1 : 0;
        CReportTableWriter t(report, si, kSkinForm);
        openStateTable(t, n + e1 + 3, cols);
        t.BeginHeader();
        for (int c = 0; c < 3; ++c)
            t.Rule(9, 0, c, e1 + 1, c);
        t.Rule(9, 0, 3, 0, cols - 1);
        if (e1 == 1) {
            for (int c = 3; c <= cols - 3; ++c)
                t.Rule(9, 1, c, 2, c);
            t.Rule(9, 1, cols - 2, 1, cols - 1);
            t.Rule(11, 2, cols - 2, 2, cols - 2);
            t.Rule(11, 2, cols - 1, 2, cols - 1);
        } else {
            for (int c = 3; c < cols; ++c)
                t.Rule(9, 1, c, 1, c);
        }
        layerHeads(t);
        stateHeads(t, cols);
        t.EndHeader();
        t.BeginLoop();
        if (n > 0)
            t.RuleColumns(9, e1 + 2, n + e1 + 1);
        stateRows(t, L, cols, e1 + 2);
        const int foot = n + e1 + 2;
        t.BeginFooter();
        t.Rule(9, foot, 0, foot, 2);
        for (int c = 3; c < cols; ++c)
            t.Rule(9, foot, c, foot, c);
        stateSums(t, L, cols, foot);
        t.Close();
    };

    // Table B1: the rotary pile's pull-out layers with their unit weights and γi・Li.
    auto rotaryMaxTable = [&](const FrictionLayers& L) {
        const int n = L.Count();
        CReportTableWriter t(report, si, kSkinForm);
        t.Open(n + 3,
               {{4, "%d"},
                {18, "%s", UnitKind::None, kReportLeft},
                {8, "%6.3f", UnitKind::Length},
                {13, "%6.3f", UnitKind::UnitWeight},
                {10, "%6.2f"},
                {10, "%7.2f", UnitKind::Stress},
                {12, "%6.2f", UnitKind::Stress},
                {12, "%6.2f", UnitKind::Stress}},
               notes);
        t.BeginHeader();
        t.RuleColumns(9, 0, 1);
        layerHeads(t);
        t.HeadUnit(1, 2);
        t.Head(0, 3, "有効単位体積");
        t.Head(1, 3, t.UnitText(UnitKind::UnitWeight, "重量 (%s)"));
        frictionHeads(t, 4, "力度(%s)");
        t.Head(0, 7, "γi・Li");
        t.HeadUnit(1, 7);
        t.EndHeader();
        t.BeginLoop();
        if (n > 0)
            t.RuleColumns(9, 2, n + 1);
        for (int i = 0; i < n; ++i) {
            const int row = i + 2;
            layerCells(t, row, L, i);
            t.Number(row, 3, L.attrs.unitWeight[i]);
            // The layer's own N decides, as in the other tables.
            frictionCells(t, row, L, i, 4);
            t.Number(row, 7, MaxDouble(e.m_aOverburdenRows[i], 0.0));
        }
        const int foot = n + 2;
        t.BeginFooter();
        t.Rule(11, foot, 0, foot, 7);
        t.Head(foot, 6, "Σγi・Li");
        t.Number(foot, 7, "%7.2f", e.m_dOverburden);
        t.Close();
    };

    // Table B2: the rotary pile's pull-out friction by load state, three header rows.
    auto rotaryStateTable = [&](const FrictionLayers& L) {
        const int n = L.Count();
        const bool level2 = r.m_nLevel2Ultimate == 1;
        const int cols = !level2 ? 5 : S.liq ? 7 : 6;
        CReportTableWriter t(report, si, kSkinForm);
        openStateTable(t, n + 4, cols);
        t.BeginHeader();
        for (int c = 0; c < 3; ++c)
            t.Rule(9, 0, c, 2, c);
        t.Rule(9, 0, 3, 0, cols - 1);
        for (int c = 3; c < cols; ++c)
            t.Rule(9, 1, c, 2, c);
        layerHeads(t);
        t.Head(1, 2, "(m)");
        stateHeads(t, cols);
        t.EndHeader();
        t.BeginLoop();
        if (n > 0)
            t.RuleColumns(9, 3, n + 2);
        stateRows(t, L, cols, 3);
        const int foot = n + 3;
        t.BeginFooter();
        t.Rule(9, foot, 0, foot, 2);
        t.Rule(11, foot, 3, foot, cols - 1);
        stateSums(t, L, cols, foot);
        t.Close();
    };

    for (int pass = 0; pass < (twoPasses ? 2 : 1); ++pass) {
        bool first = true;
        ForEachReportGroup([&](int g) {
            P("<PROTECT>\n");
            P("<PRE>\n\n");
            if (first) {
                if (!twoPasses)
                    P("<OUTLINE,LEVEL=3>　　周面摩擦力　UΣLi・fi</OUTLINE>\n\n");
                else if (pass == 0)
                    P("<OUTLINE,LEVEL=3>　　押込み支持力算出用の周面摩擦力　UΣLi・fi</OUTLINE>\n\n");
                else
                    P("<OUTLINE,LEVEL=3>　　引抜き支持力算出用の周面摩擦力　UΣLi・fi</OUTLINE>\n\n");
            }
            if (multi)
                P("　　　(%d) 杭種番号 %d\n\n", {g + 1, g + 1});
            P("</PRE>\n");
            P("<INDENT NO=4>\n");
            if (pass == 0) {
                const FrictionLayers push{e.m_PushLayers,    m_push,
                                          m_push.cohesion,   e.m_aMaxFriction,
                                          e.m_aFrictionRows, e.m_aFrictionSum};
                maxTable(push);
                P("<BR>\n");
                stateTable(push);
            } else {
                const FrictionLayers pull{e.m_PullLayers,    m_pull,        m_aPullCohesion,
                                          e.m_aPullFriction, e.m_aPullRows, e.m_aPullSum};
                if (rotary) {
                    rotaryMaxTable(pull);
                    P("<BR>\n");
                    rotaryStateTable(pull);
                } else {
                    maxTable(pull);
                    P("<BR>\n");
                    stateTable(pull);
                }
            }
            P("<BR>\n");
            P("<PRE>\n");
            P("        U :杭の周長   %6.3f (m)\n", {e.m_dPerimeter});
            if (first) {
                P("　　　  Li:各層の層厚\n");
                P("　　　  fi:最大周面摩擦力度\n");
                P("　　　     砂質土 : fi = %s\n", {legend.sandy});
                P("　　　     粘性土 : fi = %s\n", {legend.clayey});
            }
            P("\n");
            P("</PRE>\n");
            P("</PROTECT>\n");
            first = false;
        });
        if (multi)
            P("<RP>");
    }
}

} // namespace zeko
