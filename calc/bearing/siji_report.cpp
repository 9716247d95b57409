// The bearing report: the dispatcher that writes the sections a report mode asks for, the design
// conditions of every pile-kind No., and the result list. Every value is labelled in the design's
// unit system, in the unit the engine computes it in.
#include "calc/bearing/siji.hpp"

#include "calc/bearing/embedment_tables.hpp"
#include "calc/bearing/siji_report_piles.hpp"
#include "platform/text.hpp"
#include "record/unit_labels.hpp"
#include "input/framework/edit_helpers.hpp"
#include "report/figures/chiso.hpp"
#include "report/figures/metafile.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"
#include "report/number_format.hpp"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

namespace zeko {

namespace {

// The unit texts of the bearing report (mark-up), by the design's unit system: the units the
// engine holds its values in.
struct BearingUnits {
    // force, stress and unitWeight come from ReportUnitLabel. kh and kv are spelled out here:
    // kN/m³ or kgf/cm³ for the subgrade reaction, and kN/m or kgf/cm for the axial spring. Each
    // row label in the result list embeds these strings in parentheses.
    std::string force, stress, unitWeight, kh, kv;
    // Explicit, so a bare bool cannot convert to BearingUnits by accident. The flag is the
    // design's m_nUnitSI tested against zero.
    explicit BearingUnits(bool si)
        : force(ReportUnitLabel(UnitKind::Force, si)), stress(ReportUnitLabel(UnitKind::Stress, si)),
          unitWeight(ReportUnitLabel(UnitKind::UnitWeight, si)),
          kh(si ? "kN/m<sup>3</sup>" : "kgf/cm<sup>3</sup>"), kv(si ? "kN/m" : "kgf/cm") {}
};

// A size in millimetres from metres, as the description prints it: tenths of millimetres
// rounded, then whole millimetres.
int Millimetres(double metres) {
    // metres × 10000 gives tenths of millimetres, which lround rounds. Integer division by 10 then
    // drops the tenth rather than rounding it. Example: 0.31855 m → 3185.5 → 3186 → 318 mm; 0.6 m
    // → 6000 → 600 mm.
    return static_cast<int>(std::lround(metres * 10000.0)) / 10;
}
int WholeMillimetres(double mm) {
    return static_cast<int>(std::lround(mm * 10.0)) / 10;
}

// The printf format attribute lets GCC and Clang check each call's arguments against its format
// string. This matters because Fmt is called with many mixed int and double arguments.
std::string Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats through FormatV into a std::string, so callers can concatenate the result or pass it on
// with c_str().
std::string Fmt(const char* format, ...) {
    va_list args;
    // The va_list is consumed once by FormatV. It must be closed with va_end before returning and
    // not reused afterwards.
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    // Cut where the fixed buffer it replaced cut.
    if (text.size() > 511)
        text.resize(511);
    return text;
}

// The text of the 杭の種類 line.
std::string PileDescription(const CDesignRecord& r) {
    // The diameter is held in metres and printed in millimetres. The wall thickness is treated as
    // already in millimetres and only rounded.
    const int D = Millimetres(r.m_dDiameter);
    const int t = WholeMillimetres(r.m_dWallThickness);
    // Class 1 prints A and 2 prints B. Every other value, including 0, prints C.
    const char* cls = r.m_nPileClass == 1 ? "(A種)" : r.m_nPileClass == 2 ? "(B種)" : "(C種)";
    std::string text;
    // An unknown pile kind leaves the text empty, so only the method suffix (if any) is printed.
    switch (r.m_nPileKind) {
    case kPileSteelPipe:
        text = Fmt("鋼管杭 φ%2d t=%2d(腐食代 %3.1fmm)", D, t, +r.m_dCorrosion);
        break;
    case kPileRc:
        text = Fmt("RC杭 φ%2d t=%2d", D, t) + cls;
        break;
    case kPilePhc:
        text = Fmt("PHC杭 φ%2d t=%2d", D, t) + cls;
        break;
    case kPileCastInPlace:
        text = Fmt("場所打ち杭 φ%2d", D);
        break;
    case kPileHSteel:
        // For H piles, m_dDiameter serves as the section size printed after "H".
        text = Fmt("H杭  H%2d(腐食代 %3.1fmm)", D, +r.m_dCorrosion);
        break;
    case kPileSc:
        text =
            Fmt("SC杭 φ%2d t=%2d(鋼管厚 %4.1fmm 腐食代 %3.1fmm)", D, t, +r.m_dPipeThickness, +r.m_dCorrosion);
        break;
    case kPileSoilCement:
        // Both the column diameter and the pipe diameter are in metres and go through Millimetres.
        // The pipe thickness and corrosion allowance are printed as held, to one decimal.
        text = Fmt("鋼管ソイルセメント杭 φS%2d φP%2d(鋼管厚 %4.1fmm 腐食代 %3.1fmm)",
                   Millimetres(r.m_dColumnDiameter), Millimetres(r.m_dPipeDiameter), +r.m_dPipeThickness,
                   +r.m_dCorrosion);
        break;
    default:
        break;
    }
    // Indexed by m_nMethod. Entries 0 and 6 are empty, so method 6 gets no suffix.
    static const char* const kMethods[] = {"",
                                           "(打込み杭工法(打撃))",
                                           "(打込み杭工法(バイブロハンマ))",
                                           "(場所打ち杭工法)",
                                           "(中掘り杭工法)",
                                           "(プレボーリング杭工法)",
                                           "",
                                           "(回転杭工法)"};
    // The range check keeps the index inside the eight entries. Any method outside 1..7 adds
    // nothing.
    if (r.m_nMethod >= 1 && r.m_nMethod <= 7)
        text += kMethods[r.m_nMethod];
    return text;
}

// The number of pile-kind Nos. the report writes: one for a single-length design.
int ReportGroupCount(const CDesignRecord& r) {
    // A different-length design writes one block per row of piles in the slope direction. When
    // m_nSlopeDir is 0 it uses the bridge-axis row count, otherwise the perpendicular count,
    // clamped to 0..kMaxGroups. A count of 0 makes the group loops write nothing.
    if (r.m_nLengthMode != 1)
        return 1;
    // The clamp also caps the count so later indexing of per-group arrays such as
    // m_aGroupNegFrictionType stays within kMaxGroups.
    return std::clamp<int>(r.m_nSlopeDir == 0 ? r.m_nGroupRowsAxis : r.m_nGroupRowsPerp, 0, kMaxGroups);
}

} // namespace

// Loads No. g with SelectPile, then puts back the values saved beforehand. These are the
// current-No. index, the tip and average N inputs, and γ of the first friction layer. When
// soilWeights is false, the wet and submerged soil weights are restored too. The saves must
// precede SelectPile, since it overwrites these fields.
void CSiji::CopyGroupToCurrent(int g, bool soilWeights) {
    CDesignRecord* r = m_pRecord;
    const int16_t current = r->m_nCurGroup;
    const double tipN = r->m_dTipNInput, averageN = r->m_dAverageNInput;
    const double wet = r->m_dSoilWetWeight, sub = r->m_dSoilSubWeight;
    const double gamma = r->m_aFrictionLayers[0].dGamma;
    SelectPile(g, 1);
    r->m_nCurGroup = current;
    r->m_dTipNInput = tipN;
    r->m_dAverageNInput = averageN;
    r->m_aFrictionLayers[0].dGamma = gamma;
    if (!soilWeights) {
        r->m_dSoilWetWeight = wet;
        r->m_dSoilSubWeight = sub;
    }
}

// Report modes select sections. 1–3 write the title and outline, and 1–4 the design conditions.
// Modes 2, 3 and 5 write the result list, and 3 and 6 the detail chapter. Mode 3 writes
// everything, with <RP> marks between the parts.
void CSiji::WriteBearingReport() {
    CDesignRecord* r = m_pRecord;
    CReportFile* report = ReportOf(*r);
    // Without a report file nothing is written, not even the title.
    if (report == nullptr)
        return;
    const int m = r->m_nReportMode;
    if (m >= 1 && m <= 3) {
        report->Printf("<PRE>\n");
        // The stored title is turned into a std::string and written in UTF-8. An empty title
        // writes no title line.
        const std::string title(FieldText(r->m_szTitle));
        if (!title.empty())
            report->Printf("%s\n\n", ToUtf8(title).c_str());
        report->Printf("<OUTLINE,LEVEL=1>杭の許容支持力</OUTLINE>\n\n");
        report->Printf("</PRE>\n");
    }
    if (m >= 1 && m <= 4) {
        WriteBearingConditions(report, m);
        // A page mark follows the conditions only when a result list comes next (modes 2 and 3).
        if (m == 2 || m == 3)
            report->Printf("<RP>\n");
    }
    if (m == 2 || m == 3 || m == 5) {
        WriteBearingResultList(report);
        if (m == 3)
            report->Printf("<RP>\n");
    }
    if (m == 3 || m == 6)
        WriteDetailChapter(report);
}

// Writes the detailed calculation chapter in a fixed order: figures, arrangement, tip resistance,
// friction, allowable forces, subgrade reaction, spring, ground type, embedment and consolidation.
void CSiji::WriteDetailChapter(CReportFile* report) {
    // The sections recalculate No. by No.: afterwards the No. current before is current again.
    const CurrentPileKept kept(*this);
    report->Printf("<RP>\n");
    report->Printf("<PROTECT>");
    report->Printf("<PRE>\n");
    report->Printf("<OUTLINE,LEVEL=2>　杭の支持力計算</OUTLINE>\n\n");
    WriteBoringLogFigure(report);
    WriteEmbedmentFigure(report);
    WriteArrangementTable(report);
    // The tip resistance section exists only for bearing type 1. Different-length designs use the
    // per-group variant.
    if (m_pRecord->m_nBearingType == 1) {
        if (m_pRecord->m_nLengthMode == 1)
            WriteTipResistanceGroups(report);
        else
            WriteTipResistance(report);
        // The page mark after the tip resistance is written only when that section was.
        report->Printf("<RP>");
    }
    WriteSkinFriction(report);
    WriteAllowablePushIn(report);
    WriteAllowablePullOut(report);
    // The negative friction section appears only for m_nNegFriction 2, matching the conditions and
    // result list.
    if (m_pRecord->m_nNegFriction == 2)
        WriteNegativeFriction(report);
    WriteSubgradeReaction(report);
    WriteAxialSpring(report);
    WriteGroundType(report);
    WriteEmbedmentCheck(report);
    // The consolidation section appears only when the consolidation check is on (value 1).
    if (m_pRecord->m_nConsolidationCheck == 1)
        WriteConsolidation(report);
}

void CSiji::WriteBoringLogFigure(CReportFile* report) {
    CDesignRecord* r = m_pRecord;
    report->Printf("<OUTLINE,LEVEL=3>　　ボーリング柱状図</OUTLINE>\n");
    report->Printf("</PRE>\n");
    report->Printf("<BR>\n");
    report->Printf("<INDENT NO=1>\n");
    // The log at the footing centre: the common strata.
    m_pCalc->SetPileStrata(-1);
    // The lambda draws the boring log into a 400 × 640 metafile region with scale argument 100.
    // DrawFigureMetafile yields the mark-up line that embeds the figure. When it yields none, only
    // the surrounding mark-up is written.
    const auto line = DrawFigureMetafile(*r, "KUIboing.EMF", ImgForm{40, ImgForm::kAfterEach}, [&](CDC& dc) {
        CChisoFigure figure;
        CRect rect(0, 0, 400, 640);
        CSize size(400, 640);
        figure.DrawBoringLog(&dc, &rect, &size, r, 100, 0);
    });
    if (line)
        report->Printf("%s", line->c_str());
    report->Printf("<BR>\n");
    report->Printf("<PRE>\n");
    report->Printf("                          ※底版中心での柱状図を示します。\n");
    report->Printf("</PRE>\n");
    report->Printf("</PROTECT>");
    report->Printf("<BR>\n");
    report->Printf("<BR>\n");
}

void CSiji::WriteEmbedmentFigure(CReportFile* report) {
    CDesignRecord* r = m_pRecord;
    report->Printf("<PROTECT>");
    report->Printf("<PRE>\n");
    report->Printf("<OUTLINE,LEVEL=3>　　杭根入図</OUTLINE>\n");
    report->Printf("</PRE>\n");
    // Same drawing frame as the boring log, but DrawStrata draws the pile embedment in the strata.
    // The figure is inserted only when a line comes back.
    const auto line = DrawFigureMetafile(*r, "KUINEIRE.EMF", ImgForm{35, ImgForm::kAfterEach}, [&](CDC& dc) {
        CChisoFigure figure;
        CRect rect(0, 0, 400, 640);
        CSize size(400, 640);
        figure.DrawStrata(&dc, &rect, &size, r, 100, 0);
    });
    if (line)
        report->Printf("%s", line->c_str());
    report->Printf("</PROTECT>");
    report->Printf("<BR>\n");
}

void CSiji::WriteArrangementTable(CReportFile* report) {
    const CDesignRecord* r = m_pRecord;
    // The perpendicular heading is used only for a different-length design whose slope direction
    // is not 0. Every single-length design gets the bridge-axis heading.
    const bool perp = r->m_nLengthMode == 1 && r->m_nSlopeDir != 0;
    report->Printf("<PROTECT><PRE>\n\n");
    report->Printf(perp ? "                            杭配置　【直角方向】\n"
                        : "                            杭配置　【橋軸方向】\n");
    report->Printf("</PRE>\n");
    report->Printf("<INDENT NO=16>\n");
    // The arrangement table itself comes from WritePileArrangementTable, indented by the <INDENT
    // NO=16> just written.
    WritePileArrangementTable(report, *r, 10);
    report->Printf("<BR>\n");
    report->Printf("</PROTECT>\n");
}

// The conditions are written once per pile-kind No. Common items go only with the first No. Each
// No. is made current with CopyGroupToCurrent, then described. No. 1 is made current again for the
// strata, N and coordinate tables. Finally the record bytes saved at the start are copied back.
// That restore covers the record only; the engine keeps the state set for No. 1.
void CSiji::WriteBearingConditions(CReportFile* report, int mode) {
    CDesignRecord* r = m_pRecord;
    const bool si = r->m_nUnitSI != 0;
    const BearingUnits u(si);
    const bool multi = r->m_nLengthMode == 1;
    const int G = ReportGroupCount(*r);
    // P indents every group line by two spaces in a different-length design, so the per-No. blocks
    // stand under their "(i) 杭種番号" headings.
    const char* P = multi ? "  " : "";
    // A different-length design makes each No. current to describe it; printing leaves the design
    // as it was, with the No. that was current.
    std::vector<unsigned char> before;
    // The snapshot must be taken before the loop, because CopyGroupToCurrent overwrites the record
    // with each No.'s data.
    if (multi)
        before.assign(r->Bytes(), r->Bytes() + sizeof(CDesignRecord));
    // A line with the prefix of the group blocks.
    auto line = [&](const std::string& text) { report->Printf("%s%s", P, text.c_str()); };

    report->Printf("<PROTECT>\n");
    report->Printf("<PRE>\n");
    report->Printf("<OUTLINE,LEVEL=2>　設計条件</OUTLINE>\n\n");
    report->Printf("<OUTLINE,LEVEL=3>　　基本条件</OUTLINE>\n\n");

    for (int i = 0; i < G; ++i) {
        report->Printf("<PROTECT>");
        report->Printf("<PRE>\n");
        // Structure, pile form, seismic cases, bearing type, seismic base and E0 method are
        // design-wide, so they are printed only before the first No.
        if (i == 0) {
            report->Printf("　　　躯体形式                      %s\n", r->m_nStructure == 1 ? "擁壁"
                                                                       : r->m_nPier != 0    ? "橋脚"
                                                                                            : "橋台");
            report->Printf("　　　杭の形式                      %s\n", multi ? "異長杭" : "単一長杭");
            report->Printf("　　　　　　　　　　　　　　　　　　%s\n",
                           r->m_nRakedPile != 0 ? "斜杭" : "鉛直杭");
            // m_nLiqEmbedded takes precedence. Only when it is 0 does m_nLiqCalcBoth choose
            // between the liquefied case and both cases.
            report->Printf("　　　地震時の計算ケース　　　　　　%s\n",
                           r->m_nLiqEmbedded != 0   ? "液状化無視時"
                           : r->m_nLiqCalcBoth != 0 ? "液状化考慮時"
                                                    : "液状化考慮時および液状化無視時");
            if (r->m_nRakedPile == 1)
                report->Printf("　　　斜杭計算方法　  　　　　　　　%s\n",
                               r->m_nRakedLengthMode != 0 ? "鉛直杭換算長を使用" : "斜杭長を使用");
            report->Printf("　　　杭の支持形式                  %s\n\n", r->m_nBearingType == 1 ? "支持杭"
                                                                         : r->m_nBearingType == 2
                                                                             ? "摩擦杭"
                                                                             : "支持杭と同等の摩擦杭");
            report->Printf("　　　耐震設計上の基盤面            G.L.- %6.3f (m)\n\n",
                           +r->m_dSeismicBaseDepth);
            // E0 methods 1–3 name a test. Any other value, including 4, prints that E0 is
            // estimated from N.
            const char* e0 = r->m_nE0Method == 1   ? "平板載荷試験"
                             : r->m_nE0Method == 2 ? "ボーリング孔内試験"
                             : r->m_nE0Method == 3 ? "一軸・三軸圧縮試験"
                                                   : "N値より推定する";
            report->Printf("　　　地盤の変形係数の求め方        %s\n\n", e0);
        }
        if (multi)
            report->Printf("　　　(%d) 杭種番号 %d \n\n", i + 1, i + 1);
        // With soilWeights true, each No.'s own wet and submerged weights stay in the record. The
        // weights printed further down are therefore those of No. i.
        CopyGroupToCurrent(i, true);

        const int kind = r->m_nPileKind;
        const int method = r->m_nMethod;
        // PHC piles inner-excavated with a tip treatment other than the last blow have no
        // bearing-method line.
        if (!(kind == kPilePhc && method == 4 && r->m_nTipTreatment != 1)) {
            // A bearing method other than 1–3 prints no line here.
            if (r->m_nBearingMethod == 1)
                line("　　　支持力の計算方法            　道示12.4による\n\n");
            else if (r->m_nBearingMethod == 2)
                line("　　　支持力の計算方法            　道示参考資料10\n\n");
            else if (r->m_nBearingMethod == 3)
                line("　　　支持力の計算方法            　薄層支持\n\n");
        }
        const std::string D = PileDescription(*r);
        if (kind == kPileSc) {
            line(Fmt("　　　杭の種類    %s\n", D.c_str()));
            line(Fmt("　　　　　          下杭条件　　%s\n\n", r->m_nLowerPile != 0 ? "PHC杭" : "SC杭"));
        } else if (kind == kPileSoilCement) {
            line(Fmt("　　　杭の種類    %s\n", D.c_str()));
            line("　　　　                φS:ソイルセメント柱径、φP:鋼管径  (鋼管ソイルセメント杭工法)\n\n");
        } else {
            line(Fmt("　　　杭の種類    %s\n\n", D.c_str()));
            // Only for rotary-method steel pipes. A nonzero m_nWingRatio prints 2.0 times the
            // diameter, otherwise 1.5. The wing diameter Dw is read from the engine, not the
            // record.
            if (kind == kPileSteelPipe && method == 7)
                line(Fmt("　　　　　　　　　%1.1f倍径　: Dw = %2.2f\n\n", r->m_nWingRatio != 0 ? 2.0 : 1.5,
                         m_pCalc->m_dWingDiameter));
        }
        if (r->m_nStructure == 0 && r->m_nPier == 1)
            line(Fmt("　　　水平変位の制限緩和    %s\n\n", r->m_nRelaxDisp == 1 ? "緩和する" : "緩和しない"));
        if (method == 4) {
            if (r->m_nTipTreatment == 1)
                line("　　　杭の先端処理方法    　最終打撃方式\n\n");
            else if (r->m_nTipTreatment == 2)
                line("　　　杭の先端処理方法    　セメントミルク噴出攪拌方式\n\n");
            else if (r->m_nTipTreatment == 3)
                line("　　　杭の先端処理方法    　コンクリート打設方式\n\n");
        }
        if (kind == kPileSteelPipe && (method == 1 || method == 2))
            line(Fmt("　　　打ち込み先端処理方法  %s\n\n", r->m_nDrivenTip == 1 ? "閉塞" : "開端"));
        if (kind == kPileSc)
            line(Fmt("　　　杭のヤング係数比 n               %s \n\n",
                     FormatEnteredNumber("%3.3f", r->m_dYoungRatio).c_str()));
        // %.2E prints the modulus in exponent form, e.g. 2.00E+08, in the design's stress unit.
        line(Fmt("　　　杭の弾性係数                %.2E (%s)\n\n", +r->m_dYoungModulus, u.stress.c_str()));
        // H piles list both moments of inertia, with the strong-axis direction named by
        // m_nStrongAxis. Every other kind has a single moment.
        if (kind == kPileHSteel) {
            line(Fmt("　　　強軸方向　　                %s\n\n",
                     r->m_nStrongAxis != 0 ? "直角方向、延長方向" : "軸方向、断面方向"));
            line(Fmt("　　　強軸回りの断面2次モーメント %.5E (m<SUP>4</SUP>)\n\n", +r->m_dInertia));
            line(Fmt("　　　弱軸回りの断面2次モーメント %.5E (m<SUP>4</SUP>)\n\n", +r->m_dInertiaWeak));
        } else {
            line(Fmt("　　　杭の断面2次モーメント    %.5E (m<SUP>4</SUP>)\n\n", +r->m_dInertia));
        }
        line(Fmt("　　　杭及び杭内部の土砂の有効重量   %s (%s)\n\n",
                 FormatEnteredNumber("%6.2f", r->m_dEffWeight).c_str(), u.force.c_str()));
        if (kind == kPileSoilCement) {
            // In SI the strength is held in kN/m² and printed in N/mm² after dividing by 1000, so
            // 5000 prints as 5.00. An unentered value is passed as kNotEntered rather than
            // divided, so FormatEnteredNumber still recognises it as not entered.
            if (si)
                line(Fmt("　　　ソイルセメントの一軸圧縮強度  %s (N/mm<SUP>2</SUP>)\n\n",
                         FormatEnteredNumber(
                             "%7.2f", IsEntered(r->m_dTipStrength) ? r->m_dTipStrength / 1000.0 : kNotEntered)
                             .c_str()));
            else
                line(Fmt("　　　ソイルセメントの一軸圧縮強度  %s (%s)\n\n",
                         FormatEnteredNumber("%7.2f", r->m_dTipStrength).c_str(), u.stress.c_str()));
        }
        // Soil weights and the water level are printed for cast-in-place and soil-cement piles, or
        // whenever negative friction is considered.
        if (kind == kPileCastInPlace || kind == kPileSoilCement || r->m_nNegFriction == 2) {
            line("　　　根入れ部の土の平均単位体積重量\n");
            line(Fmt("　　　　　　　　　　　　　　湿潤重量 %s (%s)\n",
                     FormatEnteredNumber("%6.2f", r->m_dSoilWetWeight).c_str(), u.unitWeight.c_str()));
            line(Fmt("　　　　　　　　　　　　　　水中重量 %s (%s)\n\n",
                     FormatEnteredNumber("%6.2f", r->m_dSoilSubWeight).c_str(), u.unitWeight.c_str()));
            // Pile and water unit weights are shown only when m_nEffWeightMode is not 1.
            if ((kind == kPileCastInPlace || kind == kPileSoilCement) && r->m_nEffWeightMode != 1) {
                line(Fmt("　　　杭の単位体積重量　　　　　　　 %s (%s)\n",
                         FormatEnteredNumber("%6.2f", r->m_dPileUnitWeight).c_str(), u.unitWeight.c_str()));
                line(Fmt("　　　水の単位体積重量　　　　　　　 %s (%s)\n\n",
                         FormatEnteredNumber("%6.2f", r->m_dWaterUnitWeight).c_str(), u.unitWeight.c_str()));
            }
            line(Fmt("　　　水位　　　　　　　　　　 G.L.- %s (m)\n",
                     FormatEnteredNumber("%6.2f", r->m_dWaterLevel).c_str()));
        }
        line(Fmt("　　　底版下面の深度           G.L.- %6.3f (m)\n\n", +r->m_dFootingDepth));
        line(Fmt("　　　杭の根入長                     %6.3f (m)\n", +r->m_dBearingPileLength));
        line(Fmt("　　　突　出　長                     %6.3f (m)\n\n", +r->m_dProjection));
        // Closing and reopening PROTECT splits a No.'s conditions into blocks that are kept
        // together individually, so a page may break between them.
        report->Printf("</PRE>");
        report->Printf("</PROTECT>\n");
        report->Printf("<PROTECT>\n");
        report->Printf("<PRE>");

        // Embedment and tip-ground items exist only for bearing type 1.
        if (r->m_nBearingType == 1) {
            line(Fmt("　　　支持層への必要根入長           %s (m)\n\n",
                     FormatEnteredNumber("%6.3f", r->m_dRequiredEmbedment).c_str()));
            // The converted embedment depth is shown only for driven methods 1 and 2 when the
            // bearing layer is flagged unclear.
            if ((method == 1 || method == 2) && r->m_nBearingLayerUnclear == 1)
                line(Fmt("　　　支持層への換算根入れ深さ       %s (m)\n\n",
                         FormatEnteredNumber("%6.3f", r->m_dConvEmbedDepth).c_str()));
            if (kind == kPileSteelPipe && (method == 1 || method == 2)) {
                if (r->m_nBearingMethod == 2) {
                    line("　　　押し込み支持力の計算方法        道路橋示方書参考資料10による\n\n");
                    line(Fmt("　　　支持岩盤の一軸圧縮強度         %s (%s)\n",
                             FormatEnteredNumber("%8.2f", r->m_dTipStrength).c_str(), u.stress.c_str()));
                    // The printed upper limit for the rock strength is 10000 in SI and 1000 in
                    // gravitational units. %g prints them without decimals.
                    line(Fmt("　　　　　(≦%g%s)\n\n", si ? 10000.0 : 1000.0, u.stress.c_str()));
                } else {
                    line("　　　押し込み支持力の計算方法        道路橋示方書12.4による\n\n");
                }
            }
            const int tg = r->m_nTipGround;
            const int bm = r->m_nBearingMethod;
            const int tt = r->m_nTipTreatment;
            // For cast-in-place piles not on rock, or inner excavation with concrete tip
            // treatment, tip grounds 1–3 are named. Tip ground 2 labels m_dTipStrength as a
            // compressive strength; grounds 1 and 3 label the same field as an ultimate bearing
            // intensity. Any other value prints neither line.
            if ((kind == kPileCastInPlace && bm != 4) || (method == 4 && tt == 3)) {
                const char* ground = tg == 1   ? "砂れきおよび砂層"
                                     : tg == 2 ? "硬質粘性土"
                                     : tg == 3 ? "良質な砂れき層"
                                               : nullptr;
                if (ground != nullptr) {
                    line(Fmt("　　　杭先端位置の地盤種別   %s\n\n", ground));
                    if (tg == 2)
                        line(Fmt("　　　杭先端地盤の一軸圧縮強度     %s (%s)\n\n",
                                 FormatEnteredNumber("%8.2f", r->m_dTipStrength).c_str(), u.stress.c_str()));
                    else
                        line(Fmt("　　　杭先端地盤の極限支持力度       %s (%s)\n\n",
                                 FormatEnteredNumber("%8.2f", r->m_dTipStrength).c_str(), u.stress.c_str()));
                }
            } else if (bm == 4 && (kind == kPileCastInPlace || (method == 4 && tt == 2) || method == 5)) {
                line("　　　杭先端位置の地盤種別           岩盤層\n\n");
                line(Fmt("　　　支持岩盤の一軸圧縮強度　       %s (%s)\n\n",
                         FormatEnteredNumber("%8.2f", r->m_dTipStrength).c_str(), u.stress.c_str()));
            } else if (method == 5 || method == 6 || (method == 4 && tt == 2)) {
                line(Fmt("　　　杭先端位置の地盤種別   %s\n\n", tg == 1 ? "砂層" : "砂れき層"));
            }
        }
        report->Printf("</PRE>");
        report->Printf("</PROTECT>\n");
        report->Printf("<PROTECT>\n");
        report->Printf("<PRE>");

        // The perpendicular spacing is printed only for a wall or a pier. Otherwise a blank line
        // keeps the spacing before the next item.
        if (r->m_nGroupEffect != 0) {
            line("　　　群杭の影響を考慮する\n");
            line("　　　  群杭のKh補正係数μに用いる杭間隔\n");
            line(Fmt("　　　    橋軸方向                   %s (m)\n",
                     FormatEnteredNumber("%6.3f", r->m_dMuSpacingAxis).c_str()));
            if (r->m_nStructure == 1 || r->m_nPier != 0)
                line(Fmt("　　　    直角方向                   %s (m)\n\n",
                         FormatEnteredNumber("%6.3f", r->m_dMuSpacingPerp).c_str()));
            else
                report->Printf("\n");
        } else {
            line("　　　群杭の影響を考慮しない\n\n");
        }
        if (r->m_nConsolidationCheck != 0) {
            line("　　　圧密沈下の判定をする\n\n");
            line(Fmt("　　　基礎設置後の粘性土層上面に作用する鉛直応力 %s (%s)\n",
                     FormatEnteredNumber("%6.2f", r->m_dStressAfter).c_str(), u.stress.c_str()));
            line(Fmt("　　　基礎設置前の粘性土層上面に作用する鉛直応力 %s (%s)\n",
                     FormatEnteredNumber("%6.2f", r->m_dStressBefore).c_str(), u.stress.c_str()));
            line(Fmt("　　　粘性土層の圧密降伏応力　　　　 　　　　　　%s (%s)\n\n",
                     FormatEnteredNumber("%6.2f", r->m_dYieldStress).c_str(), u.stress.c_str()));
        } else {
            line("　　　圧密沈下の判定をしない\n\n");
        }
        if (kind == kPileSteelPipe && method == 7)
            line(r->m_nRotaryMethod != 0 ? "　　　回転杭工法の計算方法　　杭基礎設計便覧(平成19年1月)\n\n"
                                         : "　　　回転杭工法の計算方法　　道路橋示方書(平成24年3月)\n\n");
        if (method == 5)
            line(r->m_nBetaFriction != 0 ? "　　　1/βの範囲の周面摩擦力　考慮する\n\n"
                                         : "　　　1/βの範囲の周面摩擦力　考慮しない\n\n");
        report->Printf("</PRE>");
        report->Printf("</PROTECT>\n");
        report->Printf("<PROTECT>");

        // A different-length design takes the reduction method of No. i from its own array. A
        // single-length one takes the design-wide value.
        const int reduction = multi ? r->m_aGroupNegFrictionType[i] : r->m_nNegFrictionType;
        // Built once because the neutral point line is shared by all three reduction methods.
        const std::string neutral = Fmt("　　　  中立点位置             G.L.- %s (m)\n\n",
                                        FormatEnteredNumber("%6.3f", r->m_dNeutralPoint).c_str());
        // Only NegFriction 1, or 2 with reduction 1–3, prints a block. Any other combination
        // leaves an empty PROTECT pair.
        if (r->m_nNegFriction == 1) {
            report->Printf("<PRE>\n");
            line("　　　負の周面摩擦力を考慮しない\n\n");
            report->Printf("</PRE>\n");
        } else if (r->m_nNegFriction == 2 && reduction == 1) {
            report->Printf("<PRE>\n");
            line("　　　負の周面摩擦力を考慮する\n\n");
            line(neutral);
            report->Printf("</PRE>\n");
        } else if (r->m_nNegFriction == 2 && reduction == 2) {
            report->Printf("<PRE>\n");
            line("　　　負の周面摩擦力を考慮する　  低減方法(a)\n\n");
            line(neutral);
            line(Fmt("　　　  杭群の周長                  %s (m)\n\n",
                     FormatEnteredNumber("%7.3f", r->m_dGroupPerimeter).c_str()));
            line(Fmt("　　　  杭群の底面積               %s (m<SUP>2</SUP>)\n\n",
                     FormatEnteredNumber("%8.3f", r->m_dGroupBaseArea).c_str()));
            line(Fmt("　　　  杭本数                         %4d\n\n", +r->m_nGroupPileCount));
            line("　　　  土質定数\n");
            report->Printf("</PRE>\n");
            // The soil-constant table has a header row plus one row per friction layer, clamped to
            // 0..30.
            const int n = std::clamp<int>(r->m_nFrictionLayerCount, 0, 30);
            report->Printf("<INDENT NO=5>\n");
            CReportTableWriter t(report, si);
            t.Open(n + 1, {{4, "%d", UnitKind::None, kReportCenter},
                           {10, "%7.3f", UnitKind::Length, kReportCenter},
                           {12, "%7.2f", UnitKind::Stress, kReportCenter},
                           {12, "%7.2f", UnitKind::UnitWeight, kReportCenter}});
            t.BeginHeader();
            t.RuleColumns(9, 0, 0);
            t.Head(0, 0, "No");
            t.Head(0, 1, "層厚(m)");
            t.Head(0, 2, t.UnitText(UnitKind::Stress, "τ (%s)"));
            t.Head(0, 3, t.UnitText(UnitKind::UnitWeight, "γ (%s)"));
            t.EndHeader();
            t.BeginLoop();
            // Row rules are drawn only when there is at least one layer row.
            if (n > 0)
                t.RuleColumns(9, 1, n);
            for (int k = 0; k < n; ++k) {
                t.Head(k + 1, 0, std::to_string(k + 1));
                t.Number(k + 1, 1, r->m_aFrictionLayers[k].dThickness);
                t.Number(k + 1, 2, r->m_aFrictionLayers[k].dTau);
                t.Number(k + 1, 3, r->m_aFrictionLayers[k].dGamma);
            }
            t.Close();
            report->Printf("<BR>\n");
            report->Printf("<PRE>\n");
            report->Printf("　　　　                      τ:土のせん断抵抗力度\n");
            report->Printf("　　　　                      γ:土の単位体積重量\n\n");
            report->Printf("</PRE>\n");
        } else if (r->m_nNegFriction == 2 && reduction == 3) {
            report->Printf("<PRE>\n");
            line("　　　負の周面摩擦力を考慮する　  低減方法(b)\n\n");
            line(neutral);
            line(Fmt("　　　  土の単位体積重量             %6.3f (%s)\n\n", +r->m_aFrictionLayers[0].dGamma,
                     u.unitWeight.c_str()));
            line(Fmt("　　　  杭配置                    %s\n\n",
                     r->m_nNegFrictionArrangement == 1 ? "格子配置" : "千鳥配置"));
            line(Fmt("　　　  杭間隔　橋軸方向             %6.3f (m)\n\n", +r->m_dNegFrictionL2));
            line(Fmt("　　　        　橋軸直角方向         %6.3f (m)\n\n", +r->m_dNegFrictionL1));
            report->Printf("</PRE>\n");
        }
        report->Printf("</PROTECT>\n");
    }

    report->Printf("<PRE>\n");
    // Only mode 1 prints the counts of strata and N values.
    if (mode == 1) {
        report->Printf("　　　地層数                           %d\n\n", +r->m_nStrataCount);
        report->Printf("　　　N値の総数                        %d\n\n", +r->m_nNValueCount);
    }
    report->Printf("</PRE>\n");
    report->Printf("<RP>");
    if (multi) {
        // No. 1 is current again, on the common strata.
        CopyGroupToCurrent(0, false);
        // The engine gets No. 1's geometry and the strata at the footing centre, for the tables
        // written next.
        m_pCalc->SetPileGeometry();
        m_pCalc->SetPileStrata(-1);
    }
    // These tables read the record as No. 1 left it, before the snapshot is copied back at the
    // end.
    WriteStrataTable(report, mode);
    WriteNValueTable(report);
    if (multi)
        WriteGroundCoordinates(report);
    report->Printf("<BR>\n");
    report->Printf("<PROTECT>\n");
    report->Printf("<PRE>");
    report->Printf("<OUTLINE,LEVEL=3>　　準拠指針</OUTLINE>\n\n");
    report->Printf("　　　　道路橋示方書・同解説Ⅳ　下部構造編　　社団法人日本道路協会(平成24年3月)\n");
    report->Printf("　　　　道路橋示方書・同解説Ⅴ　耐震設計編　　社団法人日本道路協会(平成24年3月)\n");
    report->Printf("　　　　杭基礎設計便覧　　　　　　　　　　　　社団法人日本道路協会(平成27年3月)\n\n");
    report->Printf("　　　　杭基礎施工便覧　　　　　　　　　　　　社団法人日本道路協会(平成27年3月)\n\n");
    report->Printf("</PRE>");
    report->Printf("</PROTECT>\n");
    // The record returns byte for byte to its state on entry, including the current No. and every
    // field CopyGroupToCurrent changed.
    if (multi)
        std::memcpy(r->Bytes(), before.data(), before.size());
}

// Columns depend on four flags. W adds a unit weight column for rotary steel pipes. K adds a
// second cohesion column for negative friction. G adds two μ columns for group effect, and L adds
// two level-2 reduction columns. F is the count of front columns and T the total. If T exceeds 8,
// the table is split in two.
void CSiji::WriteStrataTable(CReportFile* report, int mode) {
    const CDesignRecord* r = m_pRecord;
    const bool si = r->m_nUnitSI != 0;
    const bool multi = r->m_nLengthMode == 1;
    const int n = std::clamp<int>(r->m_nStrataCount, 0, 30);
    const bool W = r->m_nPileKind == kPileSteelPipe && r->m_nMethod == 7;
    const bool K = r->m_nNegFriction != 1;
    const bool G = r->m_nGroupEffect == 1;
    const bool L = r->m_nLevel2Ultimate == 1;
    const bool wallOrPier = r->m_nStructure == 1 || r->m_nPier != 0;

    report->Printf("<PROTECT>\n");
    report->Printf("<PRE>\n");
    report->Printf("<OUTLINE,LEVEL=3>    地層データ</OUTLINE>\n");
    report->Printf("</PRE>\n");
    report->Printf("<INDENT NO=3>\n");
    report->Printf("<BR>\n");

    // The columns in their order: the front ones (No .. cohesion) and the back ones.
    enum Kind {
        kNo,
        kThickness,
        kSoil,
        kSoilKind,
        kUnitWeight,
        kCohesion,
        kNsfCohesion,
        kMuAxis,
        kMuPerp,
        kDE1,
        kDE2a,
        kDE2b,
        kE0
    };
    // One column: which value it shows, its width and its two header rows. An empty head1 leaves
    // the second header row blank.
    struct Col {
        Kind kind;
        int width;
        std::string head0, head1;
    };
    const std::string stress = ReportUnitLabel(UnitKind::Stress, si);
    std::vector<Col> cols = {{kNo, 4, "No", ""},
                             {kThickness, 8, "層 厚", "(m)"},
                             {kSoil, 18, "土　　　質", ""},
                             {kSoilKind, 10, "土質種類", ""}};
    if (W)
        cols.push_back({kUnitWeight, 13, "有効単位体積",
                        std::string("重量 (") + ReportUnitLabel(UnitKind::UnitWeight, si) + ")"});
    if (K) {
        cols.push_back({kCohesion, 14, "支持力計算用", "粘着力(" + stress + ")"});
        cols.push_back({kNsfCohesion, 14, "負の周面摩擦", "粘着力(" + stress + ")"});
    } else {
        cols.push_back({kCohesion, 10, "粘 着 力", "(" + stress + ")"});
    }
    const int F = static_cast<int>(cols.size());
    if (G) {
        cols.push_back({kMuAxis, 12, "群杭の影響", "軸方向μ"});
        cols.push_back({kMuPerp, 12, "群杭の影響", "直角方向μ"});
    }
    // With level-2 values the first reduction column is labelled level 1. Without them it is
    // labelled plainly DE.
    cols.push_back({kDE1, 10, "低減係数", L ? "レベル1" : "DE"});
    if (L) {
        cols.push_back({kDE2a, 10, "低減係数レベル2", "タイプI"});
        cols.push_back({kDE2b, 10, "", "タイプII"});
    }
    cols.push_back(
        {kE0, 12, "変形係数", std::string("(") + ReportUnitLabel(UnitKind::DeformationModulus, si) + ")"});
    const int T = static_cast<int>(cols.size());

    // Writes one table of n strata under two header rows, so n + 2 rows. Soil name and soil kind
    // columns are left-aligned; all others are centred.
    auto writeTable = [&](const std::vector<Col>& cs, bool second) {
        CReportTableWriter t(report, si);
        std::vector<ReportColumn> columns;
        for (const Col& c : cs)
            columns.push_back({c.width, "%7.3f", UnitKind::None,
                               c.kind == kSoil || c.kind == kSoilKind ? kReportLeft : kReportCenter});
        const int m = static_cast<int>(cs.size());
        t.Open(n + 2, columns);
        t.BeginHeader();
        for (int c = 0; c < m; ++c) {
            // Only in the second table is the level-2 pair ruled as one column in the top row. The
            // inner column gets the style 11 rule in the second row, and ++c skips the DE2b
            // column.
            if (second && L && cs[c].kind == kDE2a) {
                t.Rule(9, 0, c, 0, c + 1);
                t.Rule(11, 1, c, 1, c + 1);
                ++c;
                continue;
            }
            t.Rule(9, 0, c, 1, c);
        }
        for (int c = 0; c < m; ++c) {
            const Col& col = cs[c];
            // μ perpendicular and DE2b get only a second-row heading. Their top-row heading was
            // already written spanning two columns from the column just before. This relies on
            // each pair being pushed next to each other.
            if (col.kind == kMuPerp || col.kind == kDE2b) {
                t.Head(1, c, col.head1);
                continue;
            }
            if (col.kind == kMuAxis || col.kind == kDE2a)
                t.Head(0, c, c + 1, col.head0, kReportCenter);
            else
                t.Head(0, c, c, col.head0, kReportCenter);
            if (!col.head1.empty())
                t.Head(1, c, c, col.head1, kReportCenter);
        }
        t.EndHeader();
        t.BeginLoop();
        t.RuleColumns(9, 2, n + 1, 0, m - 1);
        // top accumulates thicknesses to give the top depth of each stratum, used by the E0 column
        // in single-length designs.
        double top = 0.0;
        for (int i = 0; i < n; ++i) {
            const StrataRow& s = r->m_aStrata[i];
            const int row = i + 2;
            for (int c = 0; c < m; ++c) {
                switch (cs[c].kind) {
                case kNo:
                    t.Head(row, c, std::to_string(i + 1));
                    break;
                case kThickness:
                    t.Number(row, c, "%7.3f", s.dThickness);
                    break;
                case kSoil:
                    t.Head(row, c, c, std::string(" ") + SijiSoilName(s.nSoil), kReportLeft);
                    break;
                case kSoilKind:
                    t.Head(row, c, c, s.nSoilType != 0 ? " 粘性土" : " 砂質土", kReportLeft);
                    break;
                case kUnitWeight:
                    t.Number(row, c, "%7.2f", r->m_aStrataUnitWeight[i]);
                    break;
                case kCohesion:
                    // For a single-length design, sandy strata (soil type 0) show a dash instead
                    // of a cohesion. A different-length design always prints the number.
                    if (multi || s.nSoilType != 0)
                        t.Number(row, c, "%7.2f", s.dCohesion);
                    else
                        t.Head(row, c, "---");
                    break;
                case kNsfCohesion:
                    t.Number(row, c, "%7.2f", r->m_aStrataNsfCohesion[i]);
                    break;
                case kMuAxis:
                    t.Number(row, c, "%5.3f", r->m_aStrataMuAxis[i]);
                    break;
                case kMuPerp:
                    // The perpendicular μ is shown only for a wall or a pier. Abutments print a
                    // dash.
                    if (wallOrPier)
                        t.Number(row, c, "%5.3f", r->m_aStrataMuPerp[i]);
                    else
                        t.Head(row, c, "---");
                    break;
                case kDE1:
                    t.Number(row, c, "%5.3f", r->m_aStrataDE1[i]);
                    break;
                case kDE2a:
                    t.Number(row, c, "%5.3f", r->m_aStrataDE2a[i]);
                    break;
                case kDE2b:
                    t.Number(row, c, "%5.3f", r->m_aStrataDE2b[i]);
                    break;
                case kE0:
                    // Entered E0 values print as they stand. When E0 comes from N (method 4), mode
                    // 1 prints a dash. A different-length design prints the entered E0 in the
                    // first table and the E0 from the stratum's N in the second. A single-length
                    // design dashes strata whose top lies at or below the engine's tip depth.
                    if (r->m_nE0Method != 4) {
                        t.Number(row, c, "%9.2f", s.dE0);
                    } else if (mode == 1) {
                        t.Head(row, c, "---");
                    } else if (multi) {
                        // The second table shows the E0 that N gives the stratum.
                        const double e0 = second ? E0FromN(r->m_aNValues[i].dN, si) : +s.dE0;
                        // The number is padded with a trailing space and right-aligned, so it
                        // lines up with the cells written through Number.
                        t.Head(row, c, c, t.NumberText(c, "%9.2f", e0) + " ", kReportRight);
                    } else if (top >= m_pCalc->m_dTipDepth) {
                        t.Head(row, c, "---");
                    } else {
                        t.Head(row, c, c, t.NumberText(c, "%9.2f", s.dE0) + " ", kReportRight);
                    }
                    break;
                }
            }
            top += s.dThickness;
        }
        t.Close();
    };
    // Example: with K, G and L set and W not, the front has 6 columns and the back 6, so T = 12.
    // The front table has 6 columns and the back one 7, counting the repeated No. With no flags
    // set, T = 7 and a single table is written.
    if (T <= 8) {
        writeTable(cols, false);
    } else {
        writeTable(std::vector<Col>(cols.begin(), cols.begin() + F), false);
        report->Printf("<BR>\n");
        // The back table repeats the No column so its rows can be matched with the front table.
        std::vector<Col> back{cols[0]};
        back.insert(back.end(), cols.begin() + F, cols.end());
        writeTable(back, true);
    }
    report->Printf("</PROTECT>\n\n");
}

void CSiji::WriteNValueTable(CReportFile* report) {
    const CDesignRecord* r = m_pRecord;
    const bool multi = r->m_nLengthMode == 1;
    report->Printf("<PROTECT>");
    report->Printf("<PRE>\n");
    report->Printf("\n　　　N値データ\n");
    report->Printf("</PRE>\n");
    report->Printf("<INDENT NO=3>\n");
    // The rows side by side in two halves.
    const int m =
        multi ? std::clamp<int>(r->m_nStrataCount, 0, 30) : std::clamp<int>(r->m_nNValueCount, 0, 80);
    // Rows per half, rounded up. For m = 7, R = 4: the first half holds entries 1–4 and the second
    // 5–7, leaving its last row empty.
    const int R = (m + 1) / 2;
    const int per = multi ? 3 : 4;
    CReportTableWriter t(report, r->m_nUnitSI != 0);
    std::vector<ReportColumn> columns;
    for (int half = 0; half < 2; ++half) {
        columns.push_back({4, "%d"});
        columns.push_back({10, "%8.3f"});
        columns.push_back({8, "%5.1f"});
        if (!multi)
            columns.push_back({10, "%5.1f"});
    }
    // The table has one header row plus R data rows. Each half occupies per columns starting at c0
    // = half × per.
    t.Open(R + 1, columns);
    t.BeginHeader();
    t.RuleColumns(9, 0, 0);
    for (int half = 0; half < 2; ++half) {
        const int c0 = half * per;
        t.Head(0, c0, "No");
        t.Head(0, c0 + 1, multi ? "層厚 (m)" : "深度 (m)");
        t.Head(0, c0 + 2, "N値");
        if (!multi)
            t.Head(0, c0 + 3, "補正N値");
    }
    t.EndHeader();
    t.BeginLoop();
    for (int half = 0; half < 2; ++half) {
        const int c0 = half * per;
        // With no entries, R is 0 and no body rules are drawn.
        if (R > 0)
            t.RuleColumns(9, 1, R, c0, c0 + per - 1);
        for (int k = half == 0 ? 0 : R; k < (half == 0 ? R : m); ++k) {
            const int row = k - (half == 0 ? 0 : R) + 1;
            t.Head(row, c0, std::to_string(k + 1));
            if (multi) {
                t.Number(row, c0 + 1, r->m_aStrata[k].dThickness);
                t.Number(row, c0 + 2, r->m_aNValues[k].dN);
            } else {
                t.Number(row, c0 + 1, r->m_aNValues[k].dDepth);
                t.Number(row, c0 + 2, r->m_aNValues[k].dN);
                t.Number(row, c0 + 3, r->m_aNValues[k].dNCorrected);
            }
        }
    }
    t.Close();
    if (multi) {
        report->Printf("<PRE>\n");
        report->Printf("　　　※底版中心における地層区分\n");
        report->Printf("</PRE>\n");
    }
    report->Printf("</PROTECT>\n");
    report->Printf("<BR>\n");
}

// For each stratum, node X values sit at index node and Y values at 30 + node. c counts the
// entered nodes before the first gap. Nodes go eight to a block of three rows (number, X, Y).
// Example: c = 10 gives B = 2 blocks; c = 0 still writes one block holding only the X and Y
// labels.
void CSiji::WriteGroundCoordinates(CReportFile* report) {
    const CDesignRecord* r = m_pRecord;
    const int n = std::clamp<int>(r->m_nStrataCount, 0, 30);
    for (int i = 0; i < n; ++i) {
        auto entered = [&](int node) {
            // A node counts as entered only when both its X and its Y are entered.
            return IsEntered(r->m_aStrataBoundary[i][node]) && IsEntered(r->m_aStrataBoundary[i][30 + node]);
        };
        int c = 0;
        while (c < 30 && entered(c))
            ++c;
        const int B = c > 0 ? (c - 1) / 8 + 1 : 1;
        report->Printf("<PROTECT>");
        report->Printf("<PRE>\n");
        if (i == 0) {
            report->Printf("\n　　　地層座標データ\n");
            report->Printf("　　　※原点は、底版中心とする。\n");
        }
        report->Printf("\n　　　(%d) 第 %d 層\n", i + 1, i + 1);
        report->Printf("</PRE>\n");
        report->Printf("<INDENT NO=3>\n");
        CReportTableWriter t(report, r->m_nUnitSI != 0);
        std::vector<ReportColumn> columns{{3, "%d"}};
        for (int k = 1; k <= 8; ++k)
            columns.push_back({10, "%8.3f"});
        t.Open(3 * B, columns);
        t.BeginLoop();
        for (int b = 0; b < B; ++b) {
            const int row = 3 * b;
            for (int k = 0; k <= 8; ++k) {
                // The test is per node, so within the blocks written an entered node after a gap
                // is still shown. With c = 3 and node 6 entered, B = 1 and node 6 appears.
                if (k > 0 && !(8 * b + k - 1 < 30 && entered(8 * b + k - 1)))
                    continue;
                t.Rule(9, row, k, row, k);
                t.Rule(9, row + 1, k, row + 2, k);
            }
            t.Head(row + 1, 0, "X");
            t.Head(row + 2, 0, "Y");
            for (int k = 1; k <= 8; ++k) {
                const int node = 8 * b + k - 1;
                if (node >= 30 || !entered(node))
                    continue;
                t.Head(row, k, std::to_string(node + 1));
                t.Number(row + 1, k, r->m_aStrataBoundary[i][node]);
                t.Number(row + 2, k, r->m_aStrataBoundary[i][30 + node]);
            }
        }
        t.Close();
        report->Printf("</PROTECT>\n\n");
    }
}

// Writes one result table per No. The column count depends on the liquefaction case and level 2.
// Case B has 4 columns (label, normal, two level-1 columns). Case A has 3 columns, or 4 with level
// 2. Case C has 3, or 5 with level 2. The rows are two header rows plus push, pull, kH and kV,
// with one more for negative friction and one more for H piles.
void CSiji::WriteBearingResultList(CReportFile* report) {
    CDesignRecord* r = m_pRecord;
    CSijiCalc& e = *m_pCalc;
    const bool si = r->m_nUnitSI != 0;
    const BearingUnits u(si);
    const bool multi = r->m_nLengthMode == 1;
    const int G = ReportGroupCount(*r);
    const bool L = r->m_nLevel2Ultimate == 1;
    const bool K = r->m_nNegFriction == 2;
    const bool H = r->m_nPileKind == kPileHSteel;
    const bool wall = r->m_nStructure == 1;
    // Case A: the embedded ground does not liquefy; B: both cases; C: the liquefied case only.
    const char kase = r->m_nLiqEmbedded != 0 ? 'A' : r->m_nLiqCalcBoth == 0 ? 'B' : 'C';
    const int cols = kase == 'B' ? 4 : (kase == 'A' ? (L ? 4 : 3) : (L ? 5 : 3));
    const int N = cols - 1;
    const int rows = 6 + (K ? 1 : 0) + (H ? 1 : 0);

    // A different-length design recalculates each No.; the design and the engine are put back
    // as the dialog showed them afterwards.
    std::vector<unsigned char> before;
    // The current No. is saved before the loop, because SelectPile changes it. It is restored
    // through the clamp at the end.
    const int shown = r->m_nCurGroup;
    if (multi)
        before.assign(r->Bytes(), r->Bytes() + sizeof(CDesignRecord));

    for (int i = 0; i < G; ++i) {
        if (multi) {
            SelectPile(i, 0);
            // A No. whose strata or calculation fail is skipped silently, with no block written
            // for it.
            if (e.SetPileStrata(i) != 0 || e.Calculate() != 0)
                continue;
        }
        report->Printf("<PROTECT>\n");
        report->Printf("<PRE>\n");
        if (i == 0)
            report->Printf("<OUTLINE,LEVEL=2>　計算結果一覧表</OUTLINE>\n\n");
        if (multi)
            report->Printf("　　(%d) 杭種番号 %d\n", i + 1, i + 1);
        report->Printf("</PRE>\n");
        report->Printf("<INDENT NO=2>\n");

        // The values of each state by column; a state without a column is skipped.
        struct State {
            int col;
            double push, pull, kh[2], kv;
            bool level2;
        };
        std::vector<State> states;
        // The normal push value is read from the engine's copy, but the pull value from the
        // record. kV is the same engine spring for the normal and every level-1 state.
        states.push_back(
            {1, e.m_dRaNormalCopy, r->m_dPaNormal, {e.m_aKh[0], e.m_aKh[1]}, e.m_dSpringKv, false});
        // In case B the liquefied state takes column 2 and the non-liquefied one column 3. In
        // other cases whichever level-1 state exists is column 2.
        const State l1Free{kase == 'B' ? 3 : 2, r->m_dRaSeismic,
                           r->m_dPaSeismic,     {e.m_aKhSeismic[0], e.m_aKhSeismic[1]},
                           e.m_dSpringKv,       false};
        const State l1Liq{2,
                          r->m_dRaSeismicLiq,
                          r->m_dPaSeismicLiq,
                          {e.m_aKhSeismicLiq[0], e.m_aKhSeismicLiq[1]},
                          e.m_dSpringKv,
                          false};
        if (kase == 'A') {
            states.push_back(l1Free);
            if (L)
                states.push_back({3, r->m_dRuLevel2, r->m_dPuLevel2, {0, 0}, 0, true});
        } else if (kase == 'B') {
            states.push_back(l1Free);
            states.push_back(l1Liq);
        } else {
            states.push_back(l1Liq);
            if (L) {
                states.push_back({3, r->m_dRuLevel2TypeI, r->m_dPuLevel2TypeI, {0, 0}, 0, true});
                states.push_back({4, r->m_dRuLevel2TypeII, r->m_dPuLevel2TypeII, {0, 0}, 0, true});
            }
        }

        CReportTableWriter t(report, si);
        std::vector<ReportColumn> columns{{37, "%8.2f", UnitKind::None, kReportLeft}};
        for (int c = 1; c < cols; ++c)
            columns.push_back({kase == 'B' ? 11 : 13, "%8.2f", UnitKind::None, kReportCenter});
        t.Open(rows, columns);
        t.BeginHeader();
        t.Rule(9, 0, 0, 1, 0);
        t.Rule(9, 0, 1, 1, 1);
        if (kase == 'B') {
            t.Rule(9, 0, 2, 0, 3);
            t.Rule(11, 1, 2, 1, 3);
        } else {
            t.Rule(9, 0, 2, 1, 2);
            if (L && r->m_nLiqEmbedded != 0) {
                t.Rule(9, 0, 3, 1, N);
            } else if (L) {
                t.Rule(9, 0, 3, 0, N);
                t.Rule(11, 1, 3, 1, N);
            }
        }
        t.Head(0, 1, "常　時");
        if (kase == 'B') {
            t.Head(0, 2, 3, "レベル1地震時");
            t.Head(1, 2, "液状化考慮");
            t.Head(1, 3, "液状化無視");
        } else {
            t.Head(0, 2, "レベル1地震時");
            t.Head(1, 2, r->m_nLiqEmbedded != 0 ? "液状化無視" : "液状化考慮");
            if (L && r->m_nLiqEmbedded != 0) {
                t.Head(0, 3, "レベル2地震時");
                t.Head(1, 3, "液状化無視");
            } else if (L) {
                t.Head(0, 3, 4, "レベル2地震時 液状化考慮");
                t.Head(1, 3, "タイプI");
                t.Head(1, 4, "タイプII");
            }
        }
        t.EndHeader();
        t.BeginLoop();
        // Style 11 rules cover every body cell from row 2 to the last row, columns 0 to N.
        t.Rule(11, 2, 0, rows - 1, N);

        int row = 2;
        // value is a generic lambda that picks one field from a State. When level2Dash is set,
        // level-2 columns get "---" instead of a number. Each call writes one row and advances
        // row.
        auto valueRow = [&](const std::string& label, auto value, const char* format, bool level2Dash) {
            t.Head(row, 0, 0, label, kReportLeft);
            for (const State& s : states) {
                if (s.level2 && level2Dash)
                    t.Head(row, s.col, "---");
                else
                    t.Number(row, s.col, format, value(s));
            }
            ++row;
        };
        valueRow(
            " 許容押込み力                 (" + u.force + ")", [](const State& s) { return s.push; }, "%8.2f",
            false);
        // Push with negative friction exists only for the normal state. Every other column of that
        // row prints a dash.
        if (K) {
            t.Head(row, 0, 0, " 許容押込力(負の周面摩擦考慮)  (" + u.force + ")", kReportLeft);
            t.Number(row, 1, "%8.2f", r->m_dRaNegFriction);
            for (const State& s : states)
                if (s.col != 1)
                    t.Head(row, s.col, "---");
            ++row;
        }
        valueRow(
            " 許容引抜き力         　　　　(" + u.force + ")", [](const State& s) { return s.pull; }, "%8.2f",
            false);
        // H piles have one kH row per direction, with labels taken from m_nStructure:
        // section/extension for a wall, bridge-axis/perpendicular otherwise.
        if (H) {
            valueRow(
                std::string(" 水平方向地盤反力係数 ") + (wall ? "断面" : "橋軸") + "方向(" + u.kh + ")",
                [](const State& s) { return s.kh[0]; }, "%8.2f", true);
            valueRow(
                std::string(" 　　　　　　　　　　 ") + (wall ? "延長" : "直角") + "方向(" + u.kh + ")",
                [](const State& s) { return s.kh[1]; }, "%8.2f", true);
        } else {
            valueRow(
                " 水平方向地盤反力係数 　　　　(" + u.kh + ")", [](const State& s) { return s.kh[0]; },
                "%8.2f", true);
        }
        // The spring is printed without decimals (%8.0f).
        valueRow(
            " 軸方向バネ定数               (" + u.kv + ")", [](const State& s) { return s.kv; }, "%8.0f",
            true);
        t.Close();
        report->Printf("</PROTECT>\n\n");
        report->Printf("<BR>\n");

        if (kase == 'B' && L) {
            report->Printf("<PROTECT>\n\n");
            CReportTableWriter t2(report, si);
            t2.Open(4, {{37, "%8.2f", UnitKind::None, kReportLeft},
                        {13, "%8.2f", UnitKind::None, kReportCenter},
                        {13, "%8.2f", UnitKind::None, kReportCenter},
                        {13, "%8.2f", UnitKind::None, kReportCenter}});
            t2.BeginHeader();
            t2.Rule(9, 0, 0, 1, 0);
            t2.Rule(9, 0, 1, 0, 2);
            t2.Rule(11, 1, 1, 1, 2);
            t2.Rule(9, 0, 3, 1, 3);
            t2.Head(0, 1, 2, "レベル2地震時 液状化考慮");
            t2.Head(1, 1, "タイプI");
            t2.Head(1, 2, "タイプII");
            t2.Head(0, 3, "レベル2地震時");
            t2.Head(1, 3, "液状化無視");
            t2.EndHeader();
            t2.BeginLoop();
            t2.Rule(11, 2, 0, 3, 3);
            t2.Head(2, 0, 0, " 許容押込み力                 (" + u.force + ")", kReportLeft);
            t2.Number(2, 1, r->m_dRuLevel2TypeI);
            t2.Number(2, 2, r->m_dRuLevel2TypeII);
            t2.Number(2, 3, r->m_dRuLevel2);
            t2.Head(3, 0, 0, " 許容引抜き力         　　　　(" + u.force + ")", kReportLeft);
            t2.Number(3, 1, r->m_dPuLevel2TypeI);
            t2.Number(3, 2, r->m_dPuLevel2TypeII);
            t2.Number(3, 3, r->m_dPuLevel2);
            t2.Close();
            report->Printf("</PROTECT>\n\n");
            report->Printf("<BR>\n");
        }
    }
    report->Printf("<BR>\n");

    if (multi) {
        // The No. the dialog shows, calculated again, and the design as it was.
        SelectPile(std::clamp(shown, 0, kMaxGroups - 1), 0);
        if (e.SetPileStrata(r->m_nCurGroup) == 0 && e.Calculate() == 0)
            TakeTables();
        // The engine is left on the footing-centre strata, then the record is copied back byte for
        // byte. The engine thus holds the shown No.'s results while the record is exactly as it
        // was on entry.
        e.SetPileStrata(-1);
        std::memcpy(r->Bytes(), before.data(), before.size());
    }
}

} // namespace zeko
