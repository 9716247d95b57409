// The closing sections of the bearing report's detailed chapter: the axial spring constant with
// its formula by pile kind, the seismic ground type from the ground period at the footing centre,
// the embedment check and the consolidation judgement. Values are the engine's, labelled in the
// design's unit system in the units the engine computes them in.
#include "calc/bearing/siji.hpp"

#include "calc/bearing/embedment_tables.hpp"
#include "calc/bearing/siji_report_piles.hpp"
#include "engine/section_props.hpp"
#include "record/unit_labels.hpp"
#include "platform/number_format.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace zeko {

namespace {

// The unit texts of these sections by the design's unit system: areas in m2 or, in a
// gravitational design, in the cm2 the engine keeps them in; the spring constant in kN/m or
// kgf/cm.
struct SpringUnits {
    // stress and stressLower differ only in the SupCase given to ReportUnitLabel: the upper form
    // labels the spring legend, and the lower form labels every line of the consolidation
    // judgement.
    std::string area, stress, stressLower, kv;
    explicit SpringUnits(bool si)
        : area(si ? "m<SUP>2</SUP>" : "cm<SUP>2</SUP>"),
          stress(ReportUnitLabel(UnitKind::Stress, si, SupCase::Upper)),
          stressLower(ReportUnitLabel(UnitKind::Stress, si, SupCase::Lower)), kv(si ? "kN/m" : "kgf/cm") {}
};

// Every figure in these sections is formatted through here, so one format string decides a value's
// width and decimals, e.g. "%7.3f" for lengths and "%9.4f" for areas.
std::string Num(const char* format, double value) {
    return FormatNumber(format, value);
}

// The pass's number line of a different-length design, with its indent.
void PileNumberLine(CReportFile* report, const CDesignRecord& r, int g, const char* indent) {
    // Only a different-length design numbers its passes; g is zero-based, so pass 0 prints "(1)
    // 杭種番号 1".
    if (r.m_nLengthMode == 1)
        report->Printf("%s(%d) 杭種番号 %d\n\n", indent, g + 1, g + 1);
}

} // namespace

// ---- the guard of the current No.

CurrentPileKept::CurrentPileKept(CSiji& siji) : m_siji(siji) {
    // A null record or a single-length design leaves m_before empty, which the destructor takes to
    // mean there is nothing to restore or recalculate.
    const CDesignRecord* r = siji.m_pRecord;
    if (r != nullptr && r->m_nLengthMode == 1)
        m_before.assign(r->Bytes(), r->Bytes() + sizeof(CDesignRecord));
}

CurrentPileKept::~CurrentPileKept() {
    // With an empty snapshot the engine and record are left exactly as the sections left them.
    if (m_before.empty())
        return;
    CDesignRecord* r = m_siji.m_pRecord;
    // The first copy puts m_nCurGroup and the pile input back before the recalculation, so that
    // SetPileStrata and Calculate work on the No. that was current at construction and not on the
    // last No. a section selected.
    std::memcpy(r->Bytes(), m_before.data(), m_before.size());
    // The engine calculates the No. that was current on its own strata again; the record then
    // takes back what that calculation (already there before) and the strata change wrote. It is
    // the calculation that stood before the sections, so the engine cannot refuse it now.
    CSijiCalc& e = *m_siji.m_pCalc;
    // If the strata change is refused, the calculation is skipped, but the record is still copied
    // back below.
    if (e.SetPileStrata(r->m_nCurGroup) == 0)
        (void)e.Calculate();
    std::memcpy(r->Bytes(), m_before.data(), m_before.size());
}

// ---- the sections

void CSiji::WriteAxialSpring(CReportFile* report) {
    CDesignRecord* r = m_pRecord;
    const SpringUnits u(r->m_nUnitSI != 0);
    // ForEachReportGroup selects and recalculates each No. before this body runs, so r and m_pCalc
    // hold that No.'s values here; a single-length design runs the body once with g 0.
    ForEachReportGroup([&](int g) {
        const CSijiCalc& e = *m_pCalc;
        const int kind = r->m_nPileKind;
        const double L = r->m_dBearingPileLength;
        // Only a raked pile with m_nRakedLengthMode 1 uses and prints the converted length Lv;
        // every other pile keeps Lv equal to L.
        const bool vertical = r->m_nRakedPile == 1 && r->m_nRakedLengthMode == 1;
        // m_nCurGroup is clamped so that an out-of-range value cannot index past the kMaxGroups
        // angle entries.
        const int cur = std::clamp<int>(r->m_nCurGroup, 0, kMaxGroups - 1);
        // A different-length design with a nonzero slope direction takes the cross angle, and
        // every other case takes the axis angle; e.g. theta 10° and L 20 m give Lv = 20·cos 10° ≈
        // 19.696 m.
        const double theta = r->m_nLengthMode == 1 && r->m_nSlopeDir != 0 ? r->m_aRakeAngleCross[cur]
                                                                          : r->m_aRakeAngleAxis[cur];
        const double Lv = vertical ? L * std::cos(theta * kPi / 180.0) : L;
        // A soil-cement pile is measured by its column diameter, and every other kind by its pile
        // diameter.
        const double Dx = kind == kPileSoilCement ? +r->m_dColumnDiameter : +r->m_dDiameter;
        const bool calculated = r->m_nKvFactorMode == 0;
        // The short-pile test compares 10·D with the converted length, e.g. D 0.8 m and Lv 7.5 m
        // give 8.0 > 7.5, so the pile is short.
        const bool shortPile = 10.0 * Dx > Lv;

        report->Printf("<PROTECT>\n");
        report->Printf("<PRE>\n\n");
        // Only the first pass prints the heading, so a different-length design gets one heading
        // over all its Nos.
        if (g == 0)
            report->Printf("<OUTLINE,LEVEL=2>　杭軸方向バネ定数</OUTLINE>\n\n");
        PileNumberLine(report, *r, g, "　　");
        report->Printf("<MATH>\n");
        // With a calculated factor, a short pile and m_nKvShortPile 0, the L line itself notes the
        // length raised to 10·D; with m_nKvShortPile 1 that note appears under the a line instead.
        const std::string length =
            calculated && shortPile && r->m_nKvShortPile == 0
                ? Num("%7.3f", L) + " (m) ＜ 10・D  → " + Num("%7.3f", 10.0 * Dx) + " (m) とする"
                : Num("%7.3f", L) + " (m)";
        const char* pad = "　　　　　　　　　　　　";
        // The blanks align the converted-length line under the L line of each formula, because
        // their labels have different widths.
        auto converted = [&](const char* blanks) {
            if (vertical)
                report->Printf("%s%s換算杭長 L = %s\n", pad, blanks, Num("%7.3f", Lv).c_str());
        };
        // Esc is printed as 500 times m_dTipStrength, and Asc as the net area less the pipe ring
        // area.
        if (kind == kPileSoilCement) {
            report->Printf("　　　Kv= a <BOX>AspEsp+AscEsc<OVER>L</BOX> \n");
            report->Printf("</MATH>\n");
            report->Printf("%sKv :杭軸方向バネ定数 (%s)\n", pad, u.kv.c_str());
            report->Printf("%sAsp:鋼管の純断面積               %s (%s)\n", pad,
                           Num("%9.4f", e.m_dSteelArea).c_str(), u.area.c_str());
            report->Printf("%sEsp:鋼管の弾性係数               %s (%s)\n", pad,
                           Num("%9.0f", r->m_dYoungModulus).c_str(), u.stress.c_str());
            report->Printf("%sAsc:ソイルセメント柱の純断面積   %s (%s)\n", pad,
                           Num("%9.4f", e.m_dNetArea - e.m_dPipeRingArea).c_str(), u.area.c_str());
            report->Printf("%sEsc:ソイルセメントの変形係数     %s (%s)\n", pad,
                           Num("%9.0f", 500.0 * r->m_dTipStrength).c_str(), u.stress.c_str());
            report->Printf("%sL  :杭長  %s\n", pad, length.c_str());
            converted("    ");
        } else if (kind == kPileSc && r->m_nLowerPile != 1) {
            const bool composite = r->m_nKvFormula == 1;
            report->Printf(composite ? "　　　Kv= a <BOX>(Ac + As・n)・Ep<OVER>L</BOX> \n"
                                     : "　　　Kv= a <BOX>ApEp<OVER>L</BOX> \n");
            report->Printf("</MATH>\n");
            report->Printf("%sKv :杭軸方向バネ定数 (%s)\n", pad, u.kv.c_str());
            if (composite) {
                report->Printf("%sAc :コンクリートの断面積  %s (%s)\n", pad,
                               Num("%9.4f", e.m_dNetArea - e.m_dSteelArea).c_str(), u.area.c_str());
                report->Printf("%sAs :鋼管の断面積          %s (%s)\n", pad,
                               Num("%9.4f", e.m_dSteelArea).c_str(), u.area.c_str());
            } else {
                report->Printf("%sAp :杭の純断面積     　　　%s (%s)\n", pad,
                               Num("%9.4f", e.m_dNetArea).c_str(), u.area.c_str());
            }
            report->Printf("%sEp :杭体の弾性係数        %s (%s)\n", pad,
                           Num("%9.0f", r->m_dYoungModulus).c_str(), u.stress.c_str());
            if (composite)
                report->Printf("%sn  :ヤング係数比          %s \n", pad,
                               Num("%9.3f", r->m_dYoungRatio).c_str());
            report->Printf("%sL  :杭長  %s\n", pad, length.c_str());
            converted("    ");
        } else {
            // An SC pile on a PHC lower pile: the lower pile's own modulus, as the engine takes it.
            const double Ep =
                kind == kPileSc ? PileYoungModulus(kPilePhc, r->m_nUnitSI) : +r->m_dYoungModulus;
            report->Printf("　　　Kv= a <BOX>ApEp<OVER>L</BOX> \n");
            report->Printf("</MATH>\n");
            report->Printf("%sKv:杭軸方向バネ定数 (%s)\n", pad, u.kv.c_str());
            report->Printf("%sAp:杭の純断面積     %s (%s)\n", pad, Num("%9.4f", e.m_dNetArea).c_str(),
                           u.area.c_str());
            report->Printf("%sEp:杭体の弾性係数   %s (%s)\n", pad, Num("%9.0f", Ep).c_str(),
                           u.stress.c_str());
            report->Printf("%sL :杭長  %s\n", pad, length.c_str());
            converted("   ");
        }

        if (calculated) {
            static const char* const kFactorTexts[] = {"",
                                                       "0.014(L/D)+ 0.72",
                                                       "0.017(L/D)- 0.014",
                                                       "0.031(L/D)- 0.15",
                                                       "0.010(L/D)+ 0.36",
                                                       "0.013(L/D)+ 0.53",
                                                       "0.040(L/D)+ 0.15",
                                                       "0.013(L/D)+ 0.54"};
            const int method = r->m_nMethod;
            // Method 7 with a nonzero m_nWingRatio shows the same text as method 4, and methods
            // outside 1 to 7 show none; the text is only a label, and the value printed is always
            // the engine's m_dSpringFactorA.
            const char* text = method == 7 && r->m_nWingRatio != 0 ? "0.010(L/D)+ 0.36"
                               : method >= 1 && method <= 7        ? kFactorTexts[method]
                                                                   : "";
            report->Printf("%sa = %s =%s\n", pad, text, Num("%0.3f", e.m_dSpringFactorA).c_str());
            // This is the counterpart of the length line above: the 10·D note goes here only for
            // m_nKvShortPile 1.
            if (shortPile && r->m_nKvShortPile == 1)
                report->Printf("%s    L = %s ＜ 10・D → %s (m) とする\n\n", pad, Num("%7.3f", L).c_str(),
                               Num("%7.3f", 10.0 * Dx).c_str());
            else
                report->Printf("\n");
        } else {
            // A given factor (m_nKvFactorMode not 0) has no formula to show, only its value.
            report->Printf("%sa = %s\n\n", pad, Num("%0.3f", e.m_dSpringFactorA).c_str());
        }
        report->Printf("　　　Kv= %s (%s)\n\n", Num("%0.0f", e.m_dSpringKv).c_str(), u.kv.c_str());
        report->Printf("</PRE>");
        report->Printf("</PROTECT>\n");
    });
}

void CSiji::WriteGroundType(CReportFile* report) {
    CDesignRecord* r = m_pRecord;
    // TG of a different-length design is taken at the footing centre, with No. 1's pile input;
    // that calculation is not left in place.
    CurrentPileKept kept(*this);
    if (r->m_nLengthMode == 1) {
        SelectPile(0, 0);
        // Strata -1 is the footing-centre case the comment above describes; if either step fails,
        // the section writes nothing at all.
        if (m_pCalc->SetPileStrata(-1) != 0 || m_pCalc->Calculate() != 0)
            return;
    }
    // A zero seismic base depth leaves the section out entirely, heading included.
    if (r->m_dSeismicBaseDepth == 0.0)
        return;
    const CSijiCalc& e = *m_pCalc;
    report->Printf("<PROTECT>\n");
    report->Printf("<PRE>\n");
    report->Printf("<OUTLINE,LEVEL=2>　耐震設計上の地盤種別</OUTLINE>\n\n");
    report->Printf("</PRE>\n");
    report->Printf("<INDENT NO=2>\n");

    const LayerTable& t = e.m_SeismicLayers;
    // The layer count is clamped to 30. E.g. last depths 12.0000 and 12.0003 leave a remainder of
    // 0.0003, which is below 0.0005, so that layer is dropped.
    int n = std::clamp<int>(t.m_nCount, 0, 30);
    // A last layer of less than half a millimetre is a rounding remainder, not a layer.
    if (n > 0 && t.m_aDepth[n] - t.m_aDepth[n - 1] < 0.0005)
        --n;
    static constexpr ReportTableForm kCentred{.table = "<TABLE ROW=%d,COL=%d,ALIGN=CENTER>\n"};
    CReportTableWriter w(report, r->m_nUnitSI != 0, kCentred);
    // There are n + 3 rows: two header rows, the layers from row 2, and the total in row n + 2.
    w.Open(n + 3, {{4, "%2.0f"},
                   {18, "%s", UnitKind::None, kReportLeft},
                   {8, "%6.3f"},
                   {10, "%6.2f"},
                   {18, "%8.2f"},
                   {10, "%7.3f"}});
    w.BeginHeader();
    w.RuleColumns(9, 0, 1);
    w.Head(0, 0, "No");
    w.Head(0, 1, 1, "土　　　質", kReportCenter);
    w.Head(0, 2, "層厚");
    w.Head(0, 3, "平均N値");
    w.Head(0, 4, "平均せん断弾性波");
    w.Head(0, 5, "Hi/Vsi");
    w.Head(1, 2, "Hi(m)");
    w.Head(1, 4, "速度 Vsi (m/s)");
    w.Head(1, 5, "  (s)");
    w.EndHeader();
    w.BeginLoop();
    if (n > 0)
        w.RuleColumns(9, 2, n + 1);
    double sum = 0.0;
    const int strata = std::clamp<int>(r->m_nStrataCount, 0, 30);
    // Layer i spans depth entries i-1 to i, and its N and Vs sit at index i-1, e.g. 3.0 m at 150
    // m/s gives Hi/Vsi = 0.020 s.
    for (int i = 1; i <= n; ++i) {
        const int row = i + 1;
        const double h = t.m_aDepth[i] - t.m_aDepth[i - 1];
        const double vs = e.m_aVs[i - 1];
        const double ratio = h / vs;
        sum += ratio;
        w.Head(row, 0, std::to_string(i));
        // Soil names come from the record's strata, so a seismic layer past m_nStrataCount shows
        // soil code 0.
        const int soil = i - 1 < strata ? r->m_aStrata[i - 1].nSoil : 0;
        w.Head(row, 1, 1, std::string(" ") + SijiSoilName(soil), kReportLeft);
        w.Number(row, 2, h);
        w.Number(row, 3, t.m_aN[i - 1]);
        w.Number(row, 4, vs);
        w.Number(row, 5, ratio);
    }
    w.BeginFooter();
    w.RuleColumns(9, n + 2, n + 2);
    w.Head(n + 2, 4, "合　　計");
    w.Number(n + 2, 5, sum);
    w.Close();

    const double tg = e.m_dGroundPeriod;
    report->Printf("<BR>\n");
    report->Printf("<PRE>\n");
    report->Printf("　　　TG= 4Σ(Hi/Vsi) =%s\n", Num("%7.4f", tg).c_str());
    // The class is chosen from the engine's TG, e.g. TG 0.36 falls in 0.2 ≦ TG ＜ 0.6 and prints
    // type II; exactly 0.6 is already type III.
    report->Printf("　　      %s\n\n", tg < 0.2   ? "TG ＜ 0.2   よって Ⅰ種地盤"
                                       : tg < 0.6 ? "0.2 ≦ TG ＜ 0.6   よって Ⅱ種地盤"
                                                  : "0.6 ≦ TG   よって Ⅲ種地盤");
    if (r->m_nLengthMode == 1)
        report->Printf("　　　※底版中心での耐震設計上の地盤面で判定しています。\n\n");
    report->Printf("</PRE>");
    report->Printf("</PROTECT>\n");
}

void CSiji::WriteEmbedmentCheck(CReportFile* report) {
    CDesignRecord* r = m_pRecord;
    // Only bearing type 1 has an embedment check.
    if (r->m_nBearingType != 1)
        return;
    report->Printf("<PROTECT>\n");
    report->Printf("<PRE>\n");
    report->Printf("<OUTLINE,LEVEL=2>　杭の根入れ長照査</OUTLINE>\n\n");
    report->Printf("</PRE>\n");
    // The embedments as the engine computes them; a design it refuses has none to show.
    const bool computed = m_pCalc->PileLevelGeometry() == 0;
    // A different-length design counts its groups through GetGroupCount; otherwise the axis row
    // count is used, clamped to kMaxGroups.
    const int n =
        r->m_nLengthMode == 1 ? r->GetGroupCount() : std::clamp<int>(r->m_nGroupRowsAxis, 0, kMaxGroups);
    double embed[kMaxGroups];
    // Every one of the kMaxGroups entries is filled, and all of them become kNotEntered when
    // PileLevelGeometry refuses the design.
    for (int i = 0; i < kMaxGroups; ++i)
        embed[i] = computed ? +r->m_aGroupBearingEmbed[i] : kNotEntered;
    report->Printf("<INDENT NO=2>\n");
    WriteEmbedmentCheckTable(report, *r, n, embed);
    report->Printf("</PROTECT>\n");
    report->Printf("<BR>\n");
}

void CSiji::WriteConsolidation(CReportFile* report) {
    CDesignRecord* r = m_pRecord;
    const SpringUnits u(r->m_nUnitSI != 0);
    const char* unit = u.stressLower.c_str();
    ForEachReportGroup([&](int g) {
        const CSijiCalc& e = *m_pCalc;
        const double qc = r->m_dStressAfter, pc = r->m_dYieldStress, sz = r->m_dStressBefore;
        const double load = e.m_dConsolidationLoad, limit = e.m_dConsolidationLimit;
        // Written as !(load <= limit), the test also counts a NaN in either value as possible
        // settlement.
        const bool settles = !(load <= limit);
        report->Printf("<PROTECT>\n");
        report->Printf("<PRE>\n");
        if (g == 0)
            report->Printf("<OUTLINE,LEVEL=2>　圧密沈下の判定</OUTLINE>\n\n");
        PileNumberLine(report, *r, g, "　");
        report->Printf("<MATH>\n");
        report->Printf("　　 (q<sub>c</sub> - σ<sub>z</sub>) = (%s - %s) = %s (%s)\n",
                       Num("%8.2f", qc).c_str(), Num("%6.2f", sz).c_str(), Num("%6.2f", load).c_str(), unit);
        report->Printf("</MATH>\n");
        report->Printf("\n");
        report->Printf("<MATH>\n");
        // The safety factor n is printed as the fixed 1.5 the legend names; the limit itself is
        // the engine's m_dConsolidationLimit.
        report->Printf(
            "　　 <box>1<over>n</box>・(p<sub>c</sub> - σ<sub>z</sub>) = <box>1<over>%s</box>×(%s -%s) = "
            "%s (%s)\n",
            Num("%2.1f", 1.5).c_str(), Num("%8.2f", pc).c_str(), Num("%6.2f", sz).c_str(),
            Num("%6.2f", limit).c_str(), unit);
        report->Printf("</MATH>\n");
        report->Printf("\n");
        report->Printf("　　　　 q<sub>c</sub> : 基礎設置後の粘性土層上面に作用する鉛直応力 (%s)\n", unit);
        report->Printf("　　　　 p<sub>c</sub> : 粘性土層の圧密降伏応力 (%s)\n", unit);
        report->Printf("　　　　 σ<sub>z</sub>: 基礎設置前の粘性土層上面に作用する鉛直応力 (%s)\n", unit);
        report->Printf("　　　　 A<sub> </sub> : 基礎の底面積 (m<sup>2</sup>)\n");
        report->Printf("　　　 　n<sub> </sub> : 安全率で1.5\n");
        report->Printf("\n");
        report->Printf("<MATH>\n");
        report->Printf(
            "　　 (q<sub>c</sub> - σ<sub>z</sub>) = %s (%s) %s <box>1<over>n</box>・(p<sub>c</sub> - "
            "σ<sub>z</sub>) = %s (%s)\n",
            Num("%6.2f", load).c_str(), unit, settles ? "＞" : "≦", Num("%6.2f", limit).c_str(), unit);
        report->Printf("</MATH>\n");
        report->Printf("\n");
        report->Printf(settles ? "　　 　　よって、圧密沈下が生じる可能性がある\n"
                               : "　　 　　よって、圧密沈下が生じない\n");
        report->Printf("</PRE>\n");
        report->Printf("</PROTECT>\n");
    });
    // Written once after all passes and only for a different-length design, as WriteSkinFriction
    // does after each of its passes.
    if (r->m_nLengthMode == 1)
        report->Printf("<RP>");
}

} // namespace zeko
