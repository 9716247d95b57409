// The sections 軸方向許容押し込み力, 軸方向許容引き抜き力 and 負の周面摩擦力を考慮した杭の許容支持力
// of the bearing report's detailed chapter: the ultimate push-in capacity Ru and the allowable
// Ra of every load state, the ultimate pull-out capacity Pu and the allowable Pa, and under
// negative skin friction the friction above and below the neutral point, the reduction of the
// negative friction for the pile group and the allowable capacity Ra' of the dead-load state.
#include "calc/bearing/siji.hpp"
#include "calc/bearing/siji_report_text.hpp"

#include "report/report_file.hpp"
#include "report/report_table.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace zeko {

namespace {

// The table form shared by the two layer tables and the friction-layer table of the
// negative-friction section; its TABLE tag takes a row count and a column count.
constexpr ReportTableForm kAllowForm{.table = "<TABLE ROW=%d,COL=%d,ALIGN=CENTER>\n", .sup = SupCase::Upper};

// The legend lines of a capacity by load state: normal, level 1 with and without liquefaction,
// level 2 types I and II with liquefaction and level 2 without, each where the chapter writes
// its state. The states without liquefaction print the normal value (index 0 of `v`), as the
// engine computes them.
void WriteStateLines(const SijiLines& P, const SijiLoadStates& S, const std::array<const char*, 6>& lines,
                     const double (&v)[4]) {
    const bool shown[6] = {true, S.liq, S.free, S.liq2, S.liq2, S.free2};
    const int value[6] = {0, 1, 0, 2, 3, 0};
    for (int i = 0; i < 6; ++i)
        if (shown[i])
            P(lines[i], {v[value[i]]});
}

// Ru by load state in the legend of Ra: form 0 under Ra = γ/n·Ru, form 1 under the formula of
// cast-in-place and soil-cement piles, Ra = γ/n·(Ru − Ws) + Ws − W.
constexpr SijiAlignedLine kRuLegend[6] = {
    {"Ru:地盤から決まる杭の極限支持力",
     "%8.2f (kN)　(常         時)\n",
     {{"　　　       ", " "}, {"　　　       ", "           "}}},
    {"",
     "%8.2f (kN)　(レベル1地震時(液状化考慮))\n",
     {{"　　　                                       ", ""},
      {"　　　                                                 ", ""}}},
    {"",
     "%8.2f (kN)　(レベル1地震時(液状化無視))\n",
     {{" 　　                                        ", ""},
      {"　　　                                                 ", ""}}},
    {"タイプI",
     "%8.2f (kN)　(レベル2地震時(液状化考慮))\n",
     {{"                                   ", "   "},
      {"　　　       　　　　　　　　　　　　　　　　", " 　"}}},
    {"タイプII",
     "%8.2f (kN)　(レベル2地震時(液状化考慮))\n",
     {{"                                   ", "  "},
      {"　　　       　　　　　　　　　　　　　　　　", "  "}}},
    {"",
     "%8.2f (kN)　(レベル2地震時(液状化無視))\n",
     {{"                                             ", ""},
      {"           　　　　　　　　　　　　　　　　　　　　　　", ""}}},
};

// Builds the six legend lines in the chosen form and hands them to WriteStateLines. The formatted
// strings are kept in `text` so that the c_str pointers in `lines` stay valid until the write
// returns.
void WriteRuLegend(const SijiLines& P, const SijiLoadStates& S, int form, const double (&ru)[4]) {
    std::string text[6];
    std::array<const char*, 6> lines{};
    for (int i = 0; i < 6; ++i) {
        text[i] = kRuLegend[i].Format(form);
        lines[i] = text[i].c_str();
    }
    WriteStateLines(P, S, lines, ru);
}

} // namespace

// Writes the push-in section once for each report group. Each group gets two protected blocks:
// first the Ru worked lines by load state, then the Ra formula with its legend and the Ra values
// taken from the record. Level-2 values are written only when m_nLevel2Ultimate is 1.
void CSiji::WriteAllowablePushIn(CReportFile* report) {
    const CDesignRecord& r = *m_pRecord;
    const CSijiCalc& e = *m_pCalc;
    const bool si = r.m_nUnitSI != 0;
    const SijiLines P(report, si);
    const SijiLoadStates S(r);
    // Length mode 1 writes a numbered heading for each group and turns the subsection numbers from
    // "(1)" into "1)". It also ends the section with <RP> after all groups.
    const bool multi = r.m_nLengthMode == 1;
    const bool level2 = r.m_nLevel2Ultimate == 1;
    // Shared by all group calls, so the outline heading is written only for the first group.
    bool first = true;

    ForEachReportGroup([&](int g) {
        const int kind = r.m_nPileKind;
        // A steel pipe with method 7 uses the wing diameter and wing area in place of the tip
        // area.
        const bool rotary = kind == kPileSteelPipe && r.m_nMethod == 7;
        P("<PROTECT>\n");
        P("<PRE>\n");
        if (first)
            P("<OUTLINE,LEVEL=3>　　軸方向許容押し込み力</OUTLINE>\n\n");
        if (multi)
            P("　　　(%d) 杭種番号 %d\n\n", {g + 1, g + 1});
        P(multi ? "　　　  1) 地盤から決まる杭の極限支持力\n\n"
                : "　　　(1) 地盤から決まる杭の極限支持力\n\n");

        // The Ru lines, one per load state. A line without liquefaction is written bare below the
        // line with liquefaction of its level, labelled where it stands alone; the general form
        // writes the level-1 one only where the case without liquefaction is calculated.
        struct RuForm {
            const char* normal;
            const char* l1Liq;
            const char* l1FreeBare;
            const char* l1Free;
            const char* l2a;
            const char* l2b;
            const char* l2FreeBare;
            const char* l2Free;
            // When true, the labelled level-1 line without liquefaction is written even if S.free
            // is false. The force form and the wing form set it; the general area form does not.
            bool l1FreeAlways;
        };
        auto lines = [&](const RuForm& f, auto emit) {
            emit(f.normal, 0);
            if (S.liq)
                emit(f.l1Liq, 1);
            if (S.liq && S.free)
                emit(f.l1FreeBare, 0);
            else if (S.free || f.l1FreeAlways)
                emit(f.l1Free, 0);
            if (level2) {
                if (S.liq2) {
                    emit(f.l2a, 2);
                    emit(f.l2b, 3);
                }
                emit(S.liq2 && S.free2 ? f.l2FreeBare : f.l2Free, 0);
            }
            P("\n");
        };
        // When m_bTipIsForce is set, m_dQd is printed as the tip force Pu itself, so the lines
        // carry no area term.
        if (e.m_bTipIsForce != 0) {
            P("　　　　  Ru　= Pu + UΣLi・fi\n");
            lines({"　　　    常         時  Ru =%8.2f + %7.2f = %8.2f (kN)\n",
                   "　　　    レベル1地震時  Ru =%8.2f + %7.2f = %8.2f (kN) (液状化考慮)\n",
                   "　　　    　　　　       Ru =%8.2f + %7.2f = %8.2f (kN) (液状化無視)\n",
                   "　　　    レベル1地震時  Ru =%8.2f + %7.2f = %8.2f (kN) (液状化無視)\n",
                   "　　　    レベル2地震時  Ru =%8.2f + %7.2f = %8.2f (kN) (液状化考慮 タイプI)\n",
                   "　　　    　　　 　　　  Ru =%8.2f + %7.2f = %8.2f (kN) (液状化考慮 タイプII)\n",
                   "　　　    　　　　　　　 Ru =%8.2f + %7.2f = %8.2f (kN) (液状化無視)\n",
                   "　　　    レベル2地震時  Ru =%8.2f + %7.2f = %8.2f (kN) (液状化無視)\n", true},
                  [&](const char* format, int s) {
                      P(format, {e.m_dQd, e.m_aFrictionSum[s], e.m_aRu[s]});
                  });
        } else {
            // The one area value used by every load-state line of this form: the wing area for the
            // wing pile, otherwise the tip area.
            const double area = rotary ? e.m_dWingArea : e.m_dTipArea;
            RuForm f;
            if (rotary) {
                P("　　　    Ru　= qd・Aw　+　UΣLi・fi\n\n");
                // Aw is printed from the engine's stored diameter and area, not recomputed here.
                P("　　　    Aw　= π・Dw<sup>2</sup> / 4 = π×%.3f<sup>2</sup> / 4 = %.3f (m<sup>2</sup>)\n\n",
                  {e.m_dWingDiameter, e.m_dWingArea});
                f = {"　　　    常         時  Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN)\n",
                     "　　　    レベル1地震時  Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化考慮)\n",
                     "　　　    　　　　　　　 Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化無視)\n",
                     "　　　    レベル1地震時  Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化無視)\n",
                     "　　　    レベル2地震時  Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化考慮 タイプI)\n",
                     "　　　    　　　 　　　　Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化考慮 タイプII)\n",
                     "　　　    　　　　　　   Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化無視)\n",
                     "　　　    レベル2地震時  Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化無視)\n",
                     true};
            } else {
                P("　　　    Ru　= qd・A　+　UΣLi・fi\n\n");
                f = {"　　　    常         時 Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN)\n",
                     "　　　    レベル1地震時 Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化考慮)\n",
                     "　　　    　　　　　　  Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化無視)\n",
                     "　　　    レベル1地震時 Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化無視)\n",
                     "　　　    レベル2地震時 Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化考慮 タイプI)\n",
                     "　　　    　　　 　　　 Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化考慮 タイプII)\n",
                     "　　　    　　　　　　  Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化無視)\n",
                     "　　　    レベル2地震時 Ru =%8.2f × %6.3f + %7.2f =%8.2f (kN) (液状化無視)\n",
                     false};
            }
            lines(f, [&](const char* format, int s) {
                P(format, {e.m_dQd, area, e.m_aFrictionSum[s], e.m_aRu[s]});
            });
        }
        P("</PRE>\n");
        P("</PROTECT>\n");
        P("<PROTECT>\n");
        P("<PRE>\n");
        P(multi ? "　　　  2) 軸方向許容押し込み支持力\n\n" : "　　　(2) 軸方向許容押し込み支持力\n\n");

        const double gamma = r.m_dSafetyGamma;
        // Cast-in-place and soil-cement piles use the formula with Ws and W. Every other kind uses
        // γ/n·Ru.
        if (kind != kPileCastInPlace && kind != kPileSoilCement) {
            P("<MATH>\n");
            P("　　　    Ra= <BOX> γ <OVER> n </BOX> Ru\n");
            P("</MATH>\n");
            P("　　　       γ:極限支持力推定法による補正係数     %3.1f\n", {gamma});
            P("　　　       n :安全率\n");
            WriteRuLegend(P, S, 0, e.m_aRu);
            P("\n");
        } else {
            // Ws comes from the engine, W from the record. Both are also printed in the legend
            // below.
            const double Ws = e.m_dWs, W = r.m_dEffWeight;
            P("<MATH>\n");
            P("　　　    Ra= <BOX> γ <OVER> n </BOX>(Ru-Ws)+Ws-W\n");
            P("</MATH>\n");
            P("<MATH>\n");
            // Only the normal and level-1 worked lines are written, and n stays symbolic. The
            // level-1 line always reads slot 1 of m_aRu.
            P("　　　    常         時  Ra = <BOX> %3.1f <OVER>  n  </BOX>(%8.2f-%8.2f)+%8.2f-%8.2f\n",
              {gamma, e.m_aRu[0], Ws, Ws, W});
            P("</MATH>\n");
            P("<MATH>\n");
            P("　　　    レベル1地震時  Ra = <BOX> %3.1f <OVER>  n  </BOX>(%8.2f-%8.2f)+%8.2f-%8.2f\n",
              {gamma, e.m_aRu[1], Ws, Ws, W});
            P("</MATH>\n\n");
            P("　　　       γ:極限支持力推定法による補正係数             %3.1f\n", {gamma});
            P("　　　       n :安全率\n");
            WriteRuLegend(P, S, 1, e.m_aRu);
            P("　           Ws:杭で置き換えられる部分の土の有効重量   %8.2f (kN)\n", {Ws});
            P("　　　       W :杭及び杭内部の土砂の有効重量           %8.2f (kN)\n\n", {W});
        }

        // The Ra values and safety factors printed here come from the record, not from the
        // engine's Ru slots.
        P("　　　    常         時   Ra =%8.2f (kN)  ただし　安全率 : %3.1f\n",
          {e.m_dRaNormalCopy, +r.m_dSafetyPushNormal});
        if (S.liq)
            P("　　　    レベル1地震時   Ra =%8.2f (kN)  ただし　安全率 : %3.1f　(液状化考慮)\n",
              {+r.m_dRaSeismicLiq, +r.m_dSafetyPushSeismic});
        // Written bare below the liquefaction line when both level-1 cases exist, otherwise with
        // its own level label.
        P(S.liq && S.free
              ? "　　　    　　　　　      Ra =%8.2f (kN)  ただし　安全率 : %3.1f　(液状化無視)\n"
              : "　　　    レベル1地震時   Ra =%8.2f (kN)  ただし　安全率 : %3.1f　(液状化無視)\n",
          {+r.m_dRaSeismic, +r.m_dSafetyPushSeismic});
        // The level-2 values are ultimate capacities: they are named Ru.
        if (level2) {
            if (S.liq2) {
                P("　　　    レベル2地震時   Ru =%8.2f (kN)　(液状化考慮 タイプI)\n", {+r.m_dRuLevel2TypeI});
                P("　　　    　　　 　　　   Ru =%8.2f (kN)　(液状化考慮 タイプII)\n",
                  {+r.m_dRuLevel2TypeII});
            }
            P(S.liq2 && S.free2 ? "　　　    　　　　　　    Ru =%8.2f (kN)　(液状化無視)\n"
                                : "　　　    レベル2地震時   Ru =%8.2f (kN)　(液状化無視)\n",
              {+r.m_dRuLevel2});
        }
        P("\n");
        P("</PRE>\n");
        P("</PROTECT>\n");
        first = false;
    });
    if (multi)
        P("<RP>");
}

// Writes the pull-out section for each group: Pa = Pu/n + W, a Pu legend by load state, then the
// Pa values from the record. The wing pile gets the anchor formula with its parameters and Pu from
// m_aPu; other piles take Pu from m_aPullSum. The level-2 lines here depend only on S.liq2 and
// S.free2, not on m_nLevel2Ultimate.
void CSiji::WriteAllowablePullOut(CReportFile* report) {
    const CDesignRecord& r = *m_pRecord;
    const CSijiCalc& e = *m_pCalc;
    const bool si = r.m_nUnitSI != 0;
    const SijiLines P(report, si);
    const SijiLoadStates S(r);
    const bool multi = r.m_nLengthMode == 1;
    bool first = true;

    ForEachReportGroup([&](int g) {
        const bool rotary = r.m_nPileKind == kPileSteelPipe && r.m_nMethod == 7;
        P("<PROTECT>\n");
        P("<PRE>\n\n");
        if (first)
            P("<OUTLINE,LEVEL=3>　　軸方向許容引き抜き力</OUTLINE>\n\n");
        if (multi)
            P("　　　(%d) 杭種番号 %d\n\n", {g + 1, g + 1});
        P("<MATH>\n");
        P("　　　  Pa= <BOX> 1 <OVER> n </BOX> Pu+W\n");
        P("</MATH>\n");
        if (rotary) {
            P("<MATH>\n");
            P("　　　  Pu= π・Dw・(Σγi・Li + γ<box>H<over>2</box>)・H・βtanφ+UΣ(Li・fi)\n");
            P("</MATH>\n");
            P("　　　  ここに、n :安全率\n");
            P("　　　  　　    Pu:地盤と杭先端のアンカー効果から決まる杭の極限引き抜き力 (kN)\n");
            WriteStateLines(P, S,
                            {"　　　　　　　　　 Pu = %8.2f (kN)　(常 時)\n",
                             "　　　　　　　　　 Pu = %8.2f (kN)　(レベル1地震時 液状化考慮)\n",
                             "　　　　　　　　　 Pu = %8.2f (kN)　(レベル1地震時 液状化無視)\n",
                             "　　　　　　　　　 Pu = %8.2f (kN)　(レベル2地震時 液状化考慮 タイプI )\n",
                             "　　　　　　　　　 Pu = %8.2f (kN)　(レベル2地震時 液状化考慮 タイプII)\n",
                             "　　　　　　　　　 Pu = %8.2f (kN)　(レベル2地震時 液状化無視)\n"},
                            e.m_aPu);
            // The engine refuses a bearing stratum beyond the strata table.
            const int k = e.m_nBearingStratum;
            // An index outside 0..29 prints 0.0 instead of reading the strata table.
            const double gb = k >= 0 && k < 30 ? +r.m_aStrataUnitWeight[k] : 0.0;
            P("　　　  　　    Dw:羽根外径　　　　　　　　　　　　 %8.3f (m)\n", {e.m_dWingDiameter});
            P("　　　          γ:支持層の土の有効単位体積重量　   %8.2f (kN/m<sup>3</sup>)\n", {gb});
            P("　　　  　　    H :支持層への根入れ長(≦2.5Dw)　　　%8.3f (m)\n", {e.m_dWingEmbedment});
            P("　　　  　　    φ:支持層の内部摩擦角　　　　　　　 %8.1f (度)\n", {e.m_dTipPhi});
            P("　　　  　　    β:引き抜き係数 　　　　　　　　　　%8.3f\n", {e.m_dWingCoefficient});
            P("　　　          W :杭および杭内部の土砂の有効重量   %8.2f (kN)\n\n", {+r.m_dEffWeight});
        } else {
            P("　　　  ここに、n :安全率\n");
            WriteStateLines(
                P, S,
                {"　　　  　　    Pu:地盤から決まる杭の極限引き抜き力  %8.2f (kN)　(常         時)\n",
                 "　　　                                               %8.2f (kN)　(レベル1地震時 液状化考慮)\n",
                 "　　　                                               %8.2f (kN)　(レベル1地震時 液状化無視)\n",
                 "　　　                                     タイプI   %8.2f (kN)　(レベル2地震時 液状化考慮)\n",
                 "　　　                                     タイプII  %8.2f (kN)　(レベル2地震時 液状化考慮)\n",
                 "　　　                                               %8.2f (kN)　(レベル2地震時 液状化無視)\n"},
                e.m_aPullSum);
            P("　　　          W :杭および杭内部の土砂の有効重量    %8.2f (kN)\n\n", {+r.m_dEffWeight});
        }

        P("　　　  常         時   Pa =%8.2f (kN)  ただし　安全率 : %3.1f\n",
          {+r.m_dPaNormal, +r.m_dSafetyPullNormal});
        if (S.liq)
            P("　　　  レベル1地震時   Pa =%8.2f (kN)  ただし　安全率 : %3.1f　(液状化考慮)\n",
              {+r.m_dPaSeismicLiq, +r.m_dSafetyPullSeismic});
        P(S.liq && S.free ? "　　　  　　　 　　　   Pa =%8.2f (kN)  ただし　安全率 : %3.1f　(液状化無視)\n"
                          : "　　　  レベル1地震時   Pa =%8.2f (kN)  ただし　安全率 : %3.1f　(液状化無視)\n",
          {+r.m_dPaSeismic, +r.m_dSafetyPullSeismic});
        // The level-2 values are the ultimate pull-out capacity with the weight: named Pu+W.
        if (S.liq2) {
            P("　　　  レベル2地震時   Pu+W =%8.2f (kN)　　　　　　　　(液状化考慮 タイプI )\n",
              {+r.m_dPuLevel2TypeI});
            P("　　　  　　　 　　　   Pu+W =%8.2f (kN)　　　　　　　　(液状化考慮 タイプII)\n",
              {+r.m_dPuLevel2TypeII});
        }
        if (S.free2)
            P(S.liq2 ? "　　　  　　　 　　　   Pu+W =%8.2f (kN)　　　　　　　　(液状化無視)\n"
                     : "　　　  レベル2地震時   Pu+W =%8.2f (kN)　　　　　　　　(液状化無視)\n",
              {+r.m_dPuLevel2});
        P("\n");
        P("</PRE>");
        P("</PROTECT>\n");
        first = false;
    });
}

// Writes the negative-friction section for each group. The push-in layers are split at the neutral
// point. Layers above it form a friction table, except for type 2, which uses a group-block table.
// Type 3 adds the cylinder reduction to Rnfi. Every type then gets the table below the neutral
// point and the dead-load Ra'. Each group ends with <RP>.
void CSiji::WriteNegativeFriction(CReportFile* report) {
    const CDesignRecord& r = *m_pRecord;
    const CSijiCalc& e = *m_pCalc;
    const bool si = r.m_nUnitSI != 0;
    const SijiLines P(report, si);
    const bool multi = r.m_nLengthMode == 1;
    const bool level2 = r.m_nLevel2Ultimate == 1;
    // Column count of the layer tables: eight, plus a level-2 friction column when
    // m_nLevel2Ultimate is 1.
    const int c = level2 ? 9 : 8;
    bool first = true;

    // Tables T1 and T2: the push-in layers first .. first + count - 1 of the negative-friction
    // rule, numbered from 1, with the sums of the three states.
    auto layerTable = [&](int firstLayer, int count, bool above, const double* sums) {
        const LayerTable& L = e.m_PushLayers;
        CReportTableWriter t(report, si, kAllowForm);
        std::vector<ReportColumn> cols{{4, "%d"},
                                       {18, "%s", UnitKind::None, kReportLeft},
                                       {8, "%6.3f", UnitKind::Length},
                                       {above ? 10 : 9, "%6.2f"},
                                       {above ? 10 : 9, "%6.2f", UnitKind::Stress},
                                       {14, "%6.2f", UnitKind::Stress},
                                       {8, "%7.2f", UnitKind::Force},
                                       {10, "%7.2f", UnitKind::Force}};
        if (level2)
            cols.push_back({above ? 10 : 13, "%7.2f", UnitKind::Force});
        t.Open(count + 3, cols);
        t.BeginHeader();
        // Columns 0 to 5 take one heading over both header rows. The friction columns share one
        // heading in row 0 and take their load state in row 1.
        for (int k = 0; k <= 5; ++k)
            t.Rule(9, 0, k, 1, k);
        t.Rule(9, 0, 6, 0, c - 1);
        for (int k = 6; k < c; ++k)
            t.Rule(9, 1, k, 1, k);
        t.Head(0, 0, "No");
        t.Head(0, 1, 1, "土      質", kReportCenter);
        t.Head(0, 2, "層  厚");
        t.Head(0, 3, "平均N値");
        t.Head(0, 4, "粘着力");
        t.Head(0, 5, "最大周面摩擦");
        t.Head(0, 6, c - 1, "周面摩擦力" + t.UnitText(UnitKind::Force));
        t.HeadUnit(1, 2);
        t.HeadUnit(1, 4);
        if (above)
            t.HeadUnit(1, 5);
        else
            t.HeadUnit(1, 5, "力度(%s)");
        t.Head(1, 6, "常　時");
        t.Head(1, 7, "Lv1地震時");
        if (level2)
            t.Head(1, 8, "Lv2地震時");
        t.EndHeader();
        t.BeginLoop();
        // The rule range ends at least at row 2, so with count 0 it is 2..2.
        t.RuleColumns(9, 2, std::max(count + 1, 2));
        for (int i = 0; i < count; ++i) {
            const int k = firstLayer + i;
            const int row = i + 2;
            t.Head(row, 0, std::to_string(i + 1));
            t.Head(row, 1, 1, std::string(" ") + SijiSoilName(m_push.soilType[k]), kReportLeft);
            // Thickness is the difference of consecutive depths scaled by m_dLengthFactor, so
            // m_aDepth needs an entry at k+1.
            t.Number(row, 2, (L.m_aDepth[k + 1] - L.m_aDepth[k]) * e.m_dLengthFactor);
            t.Number(row, 3, L.m_aN[k]);
            // A negative cohesion leaves the cell empty.
            if (m_push.cohesionNsf[k] >= 0.0)
                t.Number(row, 4, m_push.cohesionNsf[k]);
            // Negative friction values print as 0.
            t.Number(row, 5, MaxDouble(e.m_aMaxFrictionNsf[k], 0.0));
            t.Number(row, 6, MaxDouble(e.m_aFrictionRowsNsf[k][0], 0.0));
            t.Number(row, 7, MaxDouble(e.m_aFrictionRowsNsf[k][1], 0.0));
            if (level2)
                t.Number(row, 8, MaxDouble(e.m_aFrictionRowsNsf[k][2], 0.0));
        }
        const int foot = count + 2;
        t.BeginFooter();
        t.RuleColumns(9, foot, foot);
        t.Head(foot, 5, "UΣLi・fi");
        t.Number(foot, 6, sums[0]);
        t.Number(foot, 7, sums[1]);
        if (level2)
            t.Number(foot, 8, sums[2]);
        t.Close();
    };

    ForEachReportGroup([&](int g) {
        P("<PROTECT>\n");
        P("<PRE>\n\n");
        if (first)
            P("<OUTLINE,LEVEL=3>    負の周面摩擦力を考慮した杭の許容支持力</OUTLINE>\n\n");
        if (multi)
            P("　　　(%d) 杭種番号 %d\n\n", {g + 1, g + 1});
        P("</PRE>\n");

        // The push-in layers above the neutral point (their bottom at most at it), and below.
        const int n = std::clamp<int>(e.m_PushLayers.m_nCount, 0, 30);
        int a = 0;
        // Counts the leading layers whose bottom lies at or above the neutral point; the loop
        // stops at the first deeper one. For example, with depths 0, 3, 7, 12 and a neutral point
        // of 7, a = 2 and b = n − 2.
        while (a < n && e.m_PushLayers.m_aDepth[a + 1] <= r.m_dNeutralPoint)
            ++a;
        const int b = n - a;
        // In length mode 1 each group has its own type; otherwise one type from the record applies
        // to all groups.
        const int type = multi ? r.m_aGroupNegFrictionType[g] : r.m_nNegFrictionType;
        // The soil-cement pile uses the column diameter. This D feeds the cylinder radius line and
        // its legend.
        const double D = r.m_nPileKind == kPileSoilCement ? +r.m_dColumnDiameter : +r.m_dDiameter;

        // Every type except 2 shows the friction of the layers above the neutral point, with
        // footer sums from m_aNegFriction.
        if (type != 2) {
            P("<PRE>\n");
            P("　　　  負の周面摩擦力\n\n");
            P("</PRE>\n");
            P("<INDENT NO=4>\n");
            layerTable(0, a, true, e.m_aNegFriction);
            P("<BR>\n");
            P("<BR>\n");
        }
        if (type == 3) {
            // γs is the unit weight of the first friction layer.
            const double gs = r.m_aFrictionLayers[0].dGamma;
            const double fn = e.m_dNegFrictionIntensity;
            P("<PRE>\n");
            P("　　　　円筒半径\n");
            P("<MATH>\n");
            P("　　　　　re = ( <BOX>Dfn<OVER>γs</BOX> + <BOX> D<SUP>2</SUP><OVER>4</BOX> )<SUP>1/2</SUP>\n");
            P("</MATH>\n");
            P("<MATH>\n");
            // The radius re is printed from the engine; D, fn and γs are shown only as its inputs.
            P("　　　　　常　時　re = ( <BOX>%6.3f ×%0.2f<OVER>%8.2f</BOX> + <BOX>%0.3f<SUP>2</SUP><OVER>4</BOX> "
              ")<SUP>1/2</SUP> = %0.3f (m)\n",
              {D, fn, gs, D, e.m_dInfluenceRadius});
            P("</MATH>\n");
            P(r.m_nPileKind == kPileSoilCement ? "　　　　　　　　D  :ソイルセメント柱径  %6.3f (m)\n"
                                               : "　　　　　　　　D  :杭径                %6.3f (m)\n",
              {D});
            P("　　　　　　　　fn :負の周面摩擦力度   %7.2f (kN/m<SUP>2</SUP>)　(常　時)\n", {fn});
            P("　　　　　　　　γs:土の単位重量       %7.2f (kN/m<SUP>3</SUP>)\n\n", {gs});
            P("　　　　面積  Ao = πre<SUP>2</SUP>  =%7.3f (m<SUP>2</SUP>) (常　時)\n\n",
              {e.m_dInfluenceArea});
            P("　　　　　負担面積　  　 　　Ai =%7.3f (m<SUP>2</SUP>) (常　時) ただし、角部の杭について計算した。\n\n",
              {e.m_dShareArea});
            P("　　　　　各杭の負の周面摩擦力\n");
            P("<MATH>\n");
            P("　　　　　　Rnfi =<BOX>Ai<OVER>Ao</BOX> Rnfo\n");
            P("　　　　　　常　時　Rnfi = %7.2f (kN)\n", {e.m_aRnfReduced[0]});
            P("</MATH>\n");
            P("　　　　　　　ただし、Rnfo:単杭としたときの杭の負の周面摩擦力(=UΣli･fi)\n\n");
            P("</PRE>\n");
            P("<BR>\n");
        } else if (type == 2) {
            P("<PRE>\n");
            P("　　　負の周面摩擦力\n\n");
            P("</PRE>\n");
            P("<INDENT NO=4>\n");
            // The layer count is clamped to 0..30 before indexing m_aFrictionLayers.
            const int m = std::clamp<int>(r.m_nFrictionLayerCount, 0, 30);
            CReportTableWriter t(report, si, kAllowForm);
            t.Open(m + 3, {{4, "%d"},
                           {10, "%6.3f", UnitKind::Length},
                           {10, "%8.3f", UnitKind::Stress},
                           {12, "%8.3f", UnitKind::ForcePerLength},
                           {12, "%8.3f", UnitKind::Force},
                           {10, "%7.3f", UnitKind::UnitWeight},
                           {12, "%8.3f", UnitKind::Stress},
                           {12, "%8.3f"}});
            t.BeginHeader();
            t.RuleColumns(9, 0, 1);
            t.Head(0, 0, "No");
            t.Head(0, 1, "層  厚");
            t.Head(1, 1, "li(m)");
            t.Head(0, 2, "τi");
            t.HeadUnit(1, 2);
            t.Head(0, 3, "li･τi");
            t.HeadUnit(1, 3);
            t.Head(0, 4, "L･li･τi");
            t.HeadUnit(1, 4);
            t.Head(0, 5, "単重 γi");
            t.HeadUnit(1, 5);
            t.Head(0, 6, "γi･li");
            t.HeadUnit(1, 6);
            t.Head(0, 7, "A･γi･li");
            t.EndHeader();
            t.BeginLoop();
            t.RuleColumns(9, 2, std::max(m + 1, 2));
            for (int i = 0; i < m; ++i) {
                const FrictionLayer& f = r.m_aFrictionLayers[i];
                const int row = i + 2;
                t.Head(row, 0, std::to_string(i + 1));
                t.Number(row, 1, f.dThickness);
                t.Number(row, 2, f.dTau);
                t.Number(row, 3, f.dThickness * f.dTau);
                // The row products are computed here for display. The footer totals come from the
                // engine and are not re-summed.
                t.Number(row, 4, f.dThickness * f.dTau * r.m_dGroupPerimeter);
                t.Number(row, 5, f.dGamma);
                t.Number(row, 6, f.dThickness * f.dGamma);
                t.Number(row, 7, f.dThickness * f.dGamma * r.m_dGroupBaseArea);
            }
            const int foot = m + 2;
            t.BeginFooter();
            t.RuleColumns(9, foot, foot);
            // The footer of column 1 prints the total thickness le with its own format.
            t.Number(foot, 1, "%7.2f", e.m_dNegFrictionThickness);
            t.Head(foot, 3, "LΣl・τ");
            t.Number(foot, 4, e.m_dNegFrictionShear);
            t.Head(foot, 6, "A･γs･le");
            t.Number(foot, 7, e.m_dNegFrictionWeight);
            t.Close();
            P("<BR>\n");
            P("<PRE>\n");
            P("　　　 τ:土のせん断抵抗力度\n");
            P("　　　　L:杭群の周長                      %7.3f (m)\n", {+r.m_dGroupPerimeter});
            P("　　　　A:杭群の底面積(杭部分をのぞく) %8.3f (m<SUP>2</SUP>)\n\n", {+r.m_dGroupBaseArea});
            P("<MATH>\n");
            P("  　  　Rnf = <BOX> LΣli･τi + AΣγi･li <OVER> n</BOX>\n");
            // The pile count is cast to int to match %d.
            P("　  　  　  = <BOX> %0.2f + %0.2f <OVER> %d</BOX> = %0.2f (kN)\n",
              {e.m_dNegFrictionShear, e.m_dNegFrictionWeight, static_cast<int>(r.m_nGroupPileCount),
               e.m_aRnfReduced[0]});
            P("</MATH>\n");
            P("</PRE>\n");
            P("<BR>\n");
        }

        P("<INDENT NO=4>\n");
        P("中立点下層から杭先端までの最大周面摩擦力<BR>\n");
        P("<BR>\n");
        // The layers from index a to the tip: those below the neutral point, with sums from
        // m_aFrictionSumNsfBelowNeutral.
        layerTable(a, b, false, e.m_aFrictionSumNsfBelowNeutral);
        P("<BR>\n");
        P("<PRE>\n");
        P("<BR>\n");
        P("　　　負の周面摩擦力を考慮した杭の許容支持力\n");
        // This reads the record-wide type, not the group's `type` chosen above.
        const bool reduced = r.m_nNegFrictionType == 3;
        P("<MATH>\n");
        P("　　　　Ra'= <BOX>  1 <OVER> 1.5</BOX> (Ru'-Ws')+Ws'-(%s+W)\n", {reduced ? "Rnfi" : "Rnf"});
        // Only the dead-load state is written, with 1.5 fixed in the text. The same
        // m_aRnfReduced[0] stands for Rnf or Rnfi, and the result is printed from the record.
        P("　　　　死荷重時　Ra' = <BOX>  1 <OVER> 1.5</BOX> (%7.2f -%7.2f )+%7.2f -(%7.2f +%8.2f )\n",
          {e.m_dRuBelowNeutral, e.m_dWsBelowNeutral, e.m_dWsBelowNeutral, e.m_aRnfReduced[0],
           +r.m_dEffWeight});
        P("</MATH>\n\n");
        P("　　　　　  = %7.2f (kN)\n\n", {+r.m_dRaNegFriction});
        P("　　　　　　　Ru' :中立点より下にある地盤による杭の極限支持力 (kN)\n");
        P("　　　　　　　　     Ru' = qd・A + UΣLi・fi\n");
        P("　　　　　　　　     常　時　Ru' = %0.2f × %0.3f + %0.2f = %0.2f (kN)\n",
          {e.m_dQd, e.m_dTipArea, e.m_aFrictionSumNsfBelowNeutral[0], e.m_dRuBelowNeutral});
        P("　　　　　　　Ws' :中立点より下方の杭で置き換えられる部分の土の有効重量\n");
        P("　　　　　　　　     Ws' = %8.2f (kN)\n", {e.m_dWsBelowNeutral});
        // Types 1 and 2 label the value Rnf, type 3 labels it Rnfi, and any other type writes no
        // line.
        if (r.m_nNegFrictionType == 1 || r.m_nNegFrictionType == 2)
            P("　　　　　　　　Rnf :負の周面摩擦力                           %7.2f (kN)　(常　時)\n",
              {e.m_aRnfReduced[0]});
        else if (reduced)
            P("　　　　　　　  Rnfi:負の周面摩擦力                           %7.2f (kN)　(常　時)\n",
              {e.m_aRnfReduced[0]});
        P("　　　　　　　　W   :杭及び杭内部の土砂の有効重量            %8.2f (kN)\n", {+r.m_dEffWeight});
        P("</PRE>");
        P("</PROTECT>\n\n");
        // Unlike the push-in section, each group here ends with its own <RP>.
        P("<RP>");
        first = false;
    });
}

} // namespace zeko
