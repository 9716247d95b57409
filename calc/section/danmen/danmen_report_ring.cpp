// The chapter 鉄筋かご補強リングの設計 of the section report: the reinforcing rings of a
// cast-in-place pile's rebar cage lying on their side, lifted, and the fixing bracket, as the
// ring design dialog computed them. The result summary prints a table per No., the detailed
// calculation the formulas with their values; only the unit conversions, w = w1 + w2 and the
// verdicts are worked out here.
#include "calc/section/danmen/danmen.hpp"

#include "platform/text.hpp"
#include "platform/number_format.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeko {

namespace {

// The ring steels by size, with the multiplication sign the report prints.
const char* const kFlatBarNames[6] = {"FB-50×6", "FB-50×9", "FB-50×12", "FB-75×6", "FB-75×9", "FB-75×12"};
// Both name tables are indexed by m_nSteelSize from 0 to 5. SteelName uses this table only for
// m_nSteelType 2 and the flat-bar table for every other type, type 1 included.
const char* const kAngleNames[6] = {"L-50×50×6", "L-65×65×6", "L-65×65×8",
                                    "L-75×75×6", "L-75×75×9", "L-75×75×12"};

// Returns an empty string for a size outside 0 to 5, so the ring line prints empty brackets
// instead of reading past either table.
const char* SteelName(const RingEntry& e) {
    const int size = e.m_nSteelSize;
    if (size < 0 || size > 5)
        return "";
    return e.m_nSteelType == 2 ? kAngleNames[size] : kFlatBarNames[size];
}

// Type 0 and type 1 get the two flat-bar words, and every other value prints as L型鋼.
const char* SteelTypeName(int type) {
    return type == 0 ? "平鋼" : (type == 1 ? "平鋼+鉄筋" : "L型鋼");
}

// A stress against 1.5 times its allowable.
struct Verdict {
    // The relation printed between the stress and its limit: ≦ when within the limit, ＞ when over
    // it.
    const char* sign;
    // OK or OUT, printed in the summary's verdict column or at the end of the detailed line.
    const char* word;
};
// Equality passes: with an allowable of 140 the limit is 1.5 × 140 = 210, so a stress of 210 gives
// ≦ OK and 210.1 gives ＞ OUT. Callers print 1.5 × allowable beside the sign, so the shown numbers
// agree with the verdict.
Verdict Against(double stress, double allow) {
    return 1.5 * allow >= stress ? Verdict{"≦", "OK"} : Verdict{"＞", "OUT"};
}

// The printf templates CReportTableWriter fills in for the table, the column widths, the header
// and body rules, and a cell; the cell template carries only the row, column span and alignment
// fields.
constexpr ReportTableForm kRingSummaryForm{
    .table = "<TABLE ROW=%d, COL=%d>\n",
    .width = "<COLWIDTH=%2d, SCOL=%d, ECOL=%d>\n",
    .headRule = "<TL=%2d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n",
    .rule = "<TL=%2d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n",
    .cell = "ROW=%d, SCOL=%d, ECOL=%d, ALIGN=%s>\n",
};

// A legend line: its text padded to a fixed column, the layer of a two-tier ring (or blanks),
// the value field and its unit, so that the values line up under each other.
constexpr int kLegendColumn = 70;
// The default tier of five blanks is as wide in CP932 as the labels 1段目 and 2段目. Single-tier lines
// therefore keep the value column in the same place as two-tier ones.
void Legend(CReportFile* f, const std::string& text, const std::string& value, const char* unit,
            const char* tier = "     ") {
    // The width is counted in CP932 bytes, so each full-width character takes two columns. A text
    // of 20 full-width characters uses 40 and gets 30 spaces of padding.
    const int used = static_cast<int>(ToCp932(text).size());
    // At least one space is kept, so a text of 70 bytes or more still stays apart from the tier,
    // but its value then shifts right.
    const std::string pad(static_cast<std::size_t>(std::max(1, kLegendColumn - used)), ' ');
    // The value is right-aligned in ten places. An empty value leaves a blank field, which the w
    // and stress lines use to show only the symbol and its unit.
    f->Printf("%s%s%s %10s (%s)\n", text.c_str(), pad.c_str(), tier, value.c_str(), unit);
}

// Returns FormatNumber's output as a std::string, so numbers can be joined with signs by
// concatenation.
std::string Num(const char* format, double v) {
    return FormatNumber(format, v);
}

} // namespace

// A summary of 1 writes the per-No. tables and any other value writes the detailed calculation.
// Nothing is written, not even the chapter heading, unless at least one No. has both complete ring
// data and a valid stored result.
void CDanmen::WriteRingDesign(CReportFile* f, int summary) {
    const CDesignRecord* r = m_pRecord;
    // The group count is clamped to 0..kDanmenKinds, so a negative or oversized count reported by
    // the record cannot push the No. index beyond that range.
    const int groups = std::clamp(r->GetGroupCount(), 0, kDanmenKinds);
    bool any = false;
    // The loop stops at the first No. that qualifies. Both writers repeat the same two tests for
    // each No. to skip the ones that do not.
    for (int i = 0; i < groups && !any; ++i)
        any = r->IsRingDataComplete(static_cast<int16_t>(i)) != 0 && m_aRingResults[i].m_bValid != 0;
    if (!any)
        return;
    if (summary == 1)
        WriteRingDesignSummary(f);
    else
        WriteRingDesignDetails(f);
}

// Writes one table of 9 rows and 4 columns per qualifying No. Rows 0-3 hold the lying case, rows
// 4-7 the lifting case and row 8 the fixing bracket. Column 0 names the case, column 1 the
// quantity with its unit, column 2 the values and column 3 the verdicts.
void CDanmen::WriteRingDesignSummary(CReportFile* f) {
    const CDesignRecord* r = m_pRecord;
    const int groups = std::clamp(r->GetGroupCount(), 0, kDanmenKinds);
    f->Printf("<PROTECT><PRE>\n");
    f->Printf("<OUTLINE,LEVEL=%d>　  鉄筋かご補強リングの設計</OUTLINE>\n\n", 3);
    bool first = true;
    for (int i = 0; i < groups; ++i) {
        const RingDesignResult& v = m_aRingResults[i];
        if (r->IsRingDataComplete(static_cast<int16_t>(i)) == 0 || v.m_bValid == 0)
            continue;
        const RingEntry& e = r->m_aRings[i];
        // The first No. uses the block opened above together with the chapter heading. Each later
        // No. needs a fresh <PROTECT><PRE>, because the </PROTECT> at the end of the previous pass
        // closed that block.
        if (!first) {
            f->Printf("<PROTECT><PRE>\n");
            f->Printf("\n");
        }
        first = false;
        // The 杭種番号 subheading appears only when m_nLengthMode is 1. Otherwise the tables follow
        // one another under the chapter heading alone.
        if (r->m_nLengthMode == 1)
            f->Printf("<OUTLINE,LEVEL=%d>　  杭種番号%d</OUTLINE>\n\n", 4, i + 1);
        f->Printf("</PRE>\n");
        f->Printf("<INDENT NO=4>\n");
        CReportTableWriter t(f, r->m_nUnitSI != 0, kRingSummaryForm);
        // Column widths are 12, 12, 25 and 6. The 25-wide column 2 holds value pairs such as 180.0
        // ≦ 210.0.
        t.Open(9, std::vector<ReportColumn>(4), {{12, 0, 0}, {12, 1, 1}, {25, 2, 2}, {6, 3, 3}});
        t.BeginHeader();
        // Line type 9 boxes column 0 in three spans (rows 0-3, 4-7 and 8), giving each case label
        // its own cell. The type 11 rule then draws the grid of columns 1-3 over all nine rows.
        t.Rule(9, 0, 0, 3, 0);
        t.Rule(9, 4, 0, 7, 0);
        t.Rule(9, 8, 0, 8, 0);
        t.Rule(11, 0, 1, 8, 3);
        // Every cell, the values included, is written through Head with a one-column span
        // col..col.
        auto head = [&t](int row, int col, const std::string& text, int align, const char* gap) {
            t.Head(row, col, col, text, align, gap);
        };
        // The case labels sit in rows 1, 5 and 8, inside the ruled spans 0-3, 4-7 and 8.
        head(1, 0, "横　置　時", kReportCenter, " ");
        head(5, 0, "吊り上げ時", kReportCenter, " ");
        head(8, 0, "固定金具", kReportCenter, "   ");
        head(0, 1, " w  (kN/m)", kReportLeft, "              ");
        head(1, 1, " M  (kN・m)", kReportLeft, "             ");
        head(2, 1, " N  (kN)", kReportLeft, "                ");
        head(3, 1, " σ (N/mm<sup>2</sup>)", kReportLeft, "  ");
        head(4, 1, " M  (kN・m)", kReportLeft, "             ");
        head(5, 1, " S  (kN)", kReportLeft, "                ");
        head(6, 1, " σ (N/mm<sup>2</sup>)", kReportLeft, "  ");
        head(7, 1, " τ (N/mm<sup>2</sup>)", kReportLeft, "  ");
        head(8, 1, " Wk (kN)", kReportLeft, "                ");
        const char* wide = "          ";
        // The three stress verdicts go through Against and so are held against 1.5 × the
        // allowable. The bracket load below is held against the bolt load with no such factor.
        const Verdict lying = Against(v.m_dSigmaS, e.m_dSigmaSaLying);
        const Verdict bending = Against(v.m_dHangSigma, e.m_dSigmaSaLifting);
        const Verdict shear = Against(v.m_dHangTau, e.m_dTauA);
        // Only a Wk strictly above the bolt load is OUT: a Wk of 4.000 against 4.000 gives ≦ OK.
        const Verdict bolt = v.m_dWk > e.m_dBoltLoad ? Verdict{"＞", "OUT"} : Verdict{"≦", "OK"};
        // Builds "a sign b" with both numbers in the same format. For example, a σ of 180 against
        // an allowable of 140 gives 180.0 ≦ 210.0.
        auto pair = [](double a, const char* sign, double b, const char* format) {
            return Num(format, a) + " " + sign + " " + Num(format, b);
        };
        // Row 0 shows the stored w1 + w2 in kN/m.
        head(0, 2, Num("%12.4f", v.m_dW1 + v.m_dW2), kReportCenter, wide);
        head(1, 2, Num("%12.4f", v.m_dMo), kReportCenter, wide);
        head(2, 2, Num("%12.4f", v.m_dNo), kReportCenter, wide);
        head(3, 2, pair(v.m_dSigmaS, lying.sign, 1.5 * e.m_dSigmaSaLying, "%8.1f"), kReportCenter, "  ");
        // The lifting moment is divided by 1e6 to match the kN・m of the header, so a stored
        // 2500000 prints as 2.5000.
        head(4, 2, Num("%12.4f", v.m_dHangM / 1e6), kReportCenter, wide);
        // The lifting load W1 is divided by 1000 for kN, so 1500 prints as 1.5000.
        head(5, 2, Num("%12.4f", v.m_dHangW1 / 1000.0), kReportCenter, wide);
        head(6, 2, pair(v.m_dHangSigma, bending.sign, 1.5 * e.m_dSigmaSaLifting, "%8.1f"), kReportCenter,
             "  ");
        head(7, 2, pair(v.m_dHangTau, shear.sign, 1.5 * e.m_dTauA, "%8.1f"), kReportCenter, "  ");
        head(8, 2, pair(v.m_dWk, bolt.sign, e.m_dBoltLoad, "%8.3f"), kReportCenter, "  ");
        head(3, 3, lying.word, kReportCenter, "  ");
        head(6, 3, bending.word, kReportCenter, "  ");
        head(7, 3, shear.word, kReportCenter, "  ");
        head(8, 3, bolt.word, kReportCenter, "  ");
        t.EndHeader();
        t.Close();
        f->Printf("</PROTECT>\n");
    }
}

// For each qualifying No., writes three parts in separate protected blocks, each followed by its
// legend. The lying part has the input data, w, Mo, No, Ra, Rb and σs; the lifting part has L3,
// W1, M, τ and σ; the fixing bracket part has Wk.
void CDanmen::WriteRingDesignDetails(CReportFile* f) {
    const CDesignRecord* r = m_pRecord;
    const int groups = std::clamp(r->GetGroupCount(), 0, kDanmenKinds);
    // In length mode 1 each No. gets a level-3 杭種番号 heading and the three part titles become plain
    // lines. Otherwise the part titles themselves are the level-3 outline entries.
    const bool different = r->m_nLengthMode == 1;
    f->Printf("<RP>\n");
    f->Printf("<PROTECT><PRE>\n");
    f->Printf("<OUTLINE,LEVEL=%d>　鉄筋かご補強リングの設計</OUTLINE>\n\n", 2);
    bool first = true;
    for (int i = 0; i < groups; ++i) {
        const RingDesignResult& v = m_aRingResults[i];
        if (r->IsRingDataComplete(static_cast<int16_t>(i)) == 0 || v.m_bValid == 0)
            continue;
        const RingEntry& e = r->m_aRings[i];
        // m_nRingKind 0 is the two-tier ring. It adds the layer gap, a second line each of bars,
        // hoops and D3, the w = w1 + w2 sum, and a 2段目 line in the per-layer legend.
        const bool twoTier = e.m_nRingKind == 0;
        if (!first) {
            f->Printf("<PROTECT><PRE>\n");
            f->Printf("\n");
        }
        first = false;
        if (different) {
            f->Printf("<OUTLINE,LEVEL=%d>　杭種番号%d</OUTLINE>\n\n", 3, i + 1);
            f->Printf("　横置き時の計算\n\n");
        } else {
            f->Printf("<OUTLINE,LEVEL=%d>　横置き時の計算</OUTLINE>\n\n", 3);
        }
        // The diameter is multiplied by 1000 to print in mm, so 1.2 prints as 1200.0.
        f->Printf("　　杭　　径　　　　　D1\t\t\t%8.1f (mm)\n", r->m_dDiameter * 1000.0);
        f->Printf("\n");
        f->Printf("　　鉄筋かぶり　　　　　\t\t\t%8.1f (mm)\n", +e.m_dMainBarCover);
        if (twoTier)
            f->Printf("　　1段目と2段目の離れ　　\t\t\t%8.1f (mm)\n", +e.m_dLayerGap);
        f->Printf("\n");
        if (twoTier) {
            f->Printf("　　軸方向鉄筋　1段目　　\t\t\tD%2d-%3.0f本 ピッチ %6.1f (mm)\n", +e.m_nMainBarDia[0],
                      +e.m_dMainBarCount[0], +e.m_dMainBarPitch[0]);
            f->Printf("　　　　　　　　2段目　　\t\t\tD%2d-%3.0f本 ピッチ %6.1f (mm)\n", +e.m_nMainBarDia[1],
                      +e.m_dMainBarCount[1], +e.m_dMainBarPitch[1]);
        } else {
            f->Printf("　　軸方向鉄筋   　　              D%2d-%3.0f本 ピッチ %6.1f (mm)\n",
                      +e.m_nMainBarDia[0], +e.m_dMainBarCount[0], +e.m_dMainBarPitch[0]);
        }
        f->Printf("\n");
        if (twoTier) {
            f->Printf("　　帯鉄筋       　　      1段目   D%2.0f ピッチ %.1f (mm)\n", +e.m_dHoopDia,
                      +e.m_dHoopPitch[0]);
            f->Printf("　　　　　       　　      2段目   D%2.0f ピッチ %.1f (mm)\n", +e.m_dHoopDia,
                      +e.m_dHoopPitch[1]);
            f->Printf("　　帯鉄筋の直径  　　D3\t1段目   %8.1f (mm)\n", v.m_dD3[0]);
            f->Printf("　　　　　　　　  　　  \t2段目   %8.1f (mm)\n", v.m_dD3[1]);
        } else {
            f->Printf("　　帯鉄筋       　　              D%2.0f ピッチ %.1f (mm)\n", +e.m_dHoopDia,
                      +e.m_dHoopPitch[0]);
            f->Printf("　　帯鉄筋の直径  　　D3\t\t\t%8.1f (mm)\n", v.m_dD3[0]);
        }
        f->Printf("\n");
        // The ring line shows the steel name and the type word, both derived from the entry's
        // type, followed by the stored ring diameter D2.
        f->Printf("　　補強リング(%s)　t = %.0f (mm) %s 直径 D2=%.1f (mm)\n", SteelName(e),
                  +e.m_dRingThickness, SteelTypeName(e.m_nSteelType), v.m_dD2);
        f->Printf("\n");

        // A single-tier ring uses w1 alone, so its Mo, No, Ra and Rb lines show w1 as w.
        const double w = twoTier ? v.m_dW1 + v.m_dW2 : v.m_dW1;
        // R1, R2, q2 and d are divided by 1000 for the formulas: the radii and hoop diameter into
        // m, and q2 into the kN/m of its legend.
        const double R1 = v.m_dR1 / 1000.0, R2 = v.m_dR2 / 1000.0;
        const double q2 = v.m_dQ2 / 1000.0;
        const double d = e.m_dHoopDia / 1000.0;
        // Prints the w1 or w2 of one layer in three lines: the head formula with the anchor factor
        // substituted, the same formula with that layer's n1, q1, L1, L2 and D3 and the shared d,
        // q2 and R2, then the stored result. Nothing is recomputed here, and q1, L2 and D3 are
        // divided by 1000 like q2 and d.
        auto load = [&](int layer, const char* head, double result) {
            f->Printf("<MATH>\n");
            // head is itself the format string and must hold exactly one %.0f, which takes the
            // anchor factor.
            f->Printf(head, +e.m_dAnchorFactor);
            f->Printf(
                "　　   = <box>%.0f×%.4f×%.3f+(%.3f/%.4f)×(π×%.4f+%.0f×%.4f)×%.4f<over>2×π×%.4f</box>\n",
                v.m_dN1[layer], v.m_dQ1[layer] / 1000.0, v.m_dL1[layer], v.m_dL1[layer],
                v.m_dL2[layer] / 1000.0, v.m_dD3[layer] / 1000.0, +e.m_dAnchorFactor, d, q2, R2);
            f->Printf("</MATH>\n");
            f->Printf("　　   = %.4f (kN/m)\n", result);
            f->Printf("\n");
        };
        if (twoTier) {
            f->Printf("　　w  = w1 + w2\n");
            f->Printf("　　   = %.4f (kN/m)\n", w);
            f->Printf("\n");
            load(0, "　　w1 = <box>n1・q1・L1+(L1/L2)・(π・D3+%.0f・d)・q2<over>2・π・R2</box>\n", v.m_dW1);
            load(1, "　　w2 = <box>n1・q1・L1+(L1/L2)・(π・D3+%.0f・d)・q2<over>2・π・R2</box>\n", v.m_dW2);
        } else {
            load(0, "　　w  = <box>n1・q1・L1+(L1/L2)・(π・D3+%.0f・d)・q2<over>2・π・R2</box>\n", v.m_dW1);
        }
        // φ is the stored support angle in radians. The legend defines it as φ = 2π/n1/2, so 24
        // bars give π/24 ≈ 0.1309.
        const double phi = v.m_dPhi;
        f->Printf("　　Mo = w・R1<sup>2</sup>・(1/2+cosφ+φsinφ-πsinφ+sin<sup>2</sup>φ)\n");
        f->Printf(
            "　　   = %.4f×%.4f<sup>2</sup>×(1/2+cos(%.4f)+%.4f×sin(%.4f)-π×sin(%.4f)+sin<sup>2</sup>(%.4f))\n",
            w, R1, phi, phi, phi, phi, phi);
        f->Printf("　　   = %.4f (kN・m)\n", v.m_dMo);
        f->Printf("\n");
        f->Printf("　　No = w・R1・(sin<sup>2</sup>φ-1/2)\n");
        f->Printf("　　   = %.4f×%.4f×(sin<sup>2</sup>(%.4f)-1/2)\n", w, R1, phi);
        f->Printf("　　   = %.4f (kN)\n", v.m_dNo);
        f->Printf("\n");
        // Ra and Rb print the same formula and inputs, and each shows its own stored result.
        f->Printf("　　Ra = π・R1・w\n");
        f->Printf("　　   = π×%.4f×%.4f\n", R1, w);
        f->Printf("　　   = %.4f (kN)\n", v.m_dRa);
        f->Printf("\n");
        f->Printf("　　Rb = π・R1・w\n");
        f->Printf("　　   = π×%.4f×%.4f\n", R1, w);
        f->Printf("　　   = %.4f (kN)\n", v.m_dRb);
        f->Printf("\n");
        // Area and modulus are divided by 1e6 and 1e9 to go from mm² and mm³ to the m² and m³ of
        // the legend, so 1200 mm² prints as 0.00120000.
        const double A = v.m_dRingArea / 1e6, Z = v.m_dRingModulus / 1e9;
        f->Printf("\n");
        f->Printf("　　σs = Mo/Z + No/A\n");
        // A negative No is printed as a subtraction of its magnitude. No = -1.2345 therefore reads
        // "- 1.2345 / A" instead of "+ -1.2345".
        if (v.m_dNo >= 0.0)
            f->Printf("　　    = %.4f / %.8f + %.4f / %.8f\n", v.m_dMo, Z, v.m_dNo, A);
        else
            f->Printf("　　    = %.4f / %.8f - %.4f / %.8f\n", v.m_dMo, Z, -v.m_dNo, A);
        // Multiplying by 1000 turns N/mm² into kN/m², the unit of Mo/Z + No/A in kN and m; 123.4
        // prints as 123400.
        f->Printf("　　    = %.0f (kN/m<sup>2</sup>)\n", v.m_dSigmaS * 1000.0);
        const Verdict lying = Against(v.m_dSigmaS, e.m_dSigmaSaLying);
        f->Printf("　　    = %.1f (N/mm<sup>2</sup>)　%s　σsa = %.1f (N/mm<sup>2</sup>)　　%s\n", v.m_dSigmaS,
                  lying.sign, 1.5 * e.m_dSigmaSaLying, lying.word);

        // Each calculation part and each legend is closed as its own <PROTECT> block, so the
        // chapter is a series of protected pieces rather than one.
        f->Printf("</PRE></PROTECT>\n");
        f->Printf("<PROTECT><PRE>\n");
        f->Printf("\n");
        Legend(f, "　　ここに、w   ：分布荷重", "", "kN/m");
        Legend(f, "　　　　　　R1  ：補強リングの半径(中心半径)", Num("%10.4f", R1), "m");
        Legend(f, "　　　　　　R2  ：補強リングの半径(外側の半径)", Num("%10.4f", R2), "m");
        // perLayer writes one legend line per layer. For a two-tier ring the second line has empty
        // text and the 2段目 tier label, so its value sits under the first.
        const int layers = twoTier ? 2 : 1;
        auto perLayer = [&](const char* text, const double* values, const char* format, double scale,
                            const char* unit) {
            for (int l = 0; l < layers; ++l)
                Legend(f, l == 0 ? std::string(text) : std::string(), Num(format, values[l] * scale), unit,
                       twoTier ? (l == 0 ? "1段目" : "2段目") : "     ");
        };
        perLayer("　　　　　　n1  ：軸方向鉄筋の本数", v.m_dN1, "%10.0f", 1.0, "本");
        perLayer("　　　　　　L1  ：1本の補強リングに作用する鉄筋の重量が最大となる長さ", v.m_dL1, "%10.4f",
                 1.0, "m");
        // q1 is scaled by 0.001 into kN/m, the same conversion the w formula applies.
        perLayer("　　　　　　q1  ：軸方向鉄筋の単位長さ当たりの重量", v.m_dQ1, "%10.4f", 0.001, "kN/m");
        perLayer("　　　　　　L2  ：帯鉄筋の間隔", v.m_dL2, "%10.1f", 1.0, "mm");
        Legend(f, "　　　　　　q2  ：帯鉄筋の単位長さ当たりの重量", Num("%10.4f", q2), "kN/m");
        Legend(f, "　　　　　　A   ：補強材の断面積", Num("%10.8f", A), "m<sup>2</sup>");
        Legend(f, "　　　　　　Z   ：補強材の断面係数", Num("%10.8f", Z), "m<sup>3</sup>");
        Legend(f, "　　　　　　φ  ：支持点の角度　φ=2π/n1/2", Num("%10.4f", phi), "rad");
        Legend(f, "　　　　　　σs ：補強リングの曲げ圧縮応力度", "", "N/mm<sup>2</sup>");
        Legend(f, "　　　　　　σsa：補強リングの許容曲げ圧縮応力度", "", "N/mm<sup>2</sup>");

        f->Printf("</PRE></PROTECT>\n");
        f->Printf("<PROTECT><PRE>\n");
        if (different)
            f->Printf("　吊り上げ時の計算\n\n");
        else
            f->Printf("<OUTLINE,LEVEL=%d>　吊り上げ時の計算</OUTLINE>\n\n", 3);
        // D2 and L3 are divided by 1000 for metres, while W and m are shown as entered.
        const double D2 = v.m_dD2 / 1000.0, L3 = v.m_dL3 / 1000.0;
        const double W = e.m_dCageWeight, m = e.m_dHangPoints;
        const int k = e.m_nRingHangPoints;
        const double W1 = v.m_dHangW1 / 1000.0, M = v.m_dHangM / 1e6;
        const double hangA = v.m_dHangArea / 1e6, hangZ = v.m_dHangModulus / 1e9;
        f->Printf("　　L3 = D2・π/n\n");
        // L3 divides by the first-layer bar count n1[0] even for a two-tier ring, as the n line of
        // the legend states.
        f->Printf("　　   = %.4f × π / %.0f\n", D2, v.m_dN1[0]);
        f->Printf("　　   = %.4f (m)\n", L3);
        f->Printf("\n");
        // The two-tier formula divides W by m·k and the single-tier one by m only. For example, W
        // = 60.000 with m = 4 and k = 2 shows 60.000 / (4 * 2).
        if (twoTier) {
            f->Printf("　　W1 = W / (m・k)\n");
            f->Printf("　　   = %.3f / (%.0f * %d)\n", W, m, k);
        } else {
            f->Printf("　　W1 = W / m\n");
            f->Printf("　　   = %.3f / %.0f\n", W, m);
        }
        f->Printf("　　   = %.3f (kN)\n", W1);
        f->Printf("\n");
        f->Printf("　　M  = (W1・L3) / 4\n");
        f->Printf("　　   = (%.3f × %.4f) / 4\n", W1, L3);
        f->Printf("　　   = %.4f (kN・m)\n", M);
        f->Printf("\n");
        const Verdict shear = Against(v.m_dHangTau, e.m_dTauA);
        f->Printf("　　τ = W1 / A\n");
        f->Printf("　　   = %.3f / %.8f\n", W1, hangA);
        f->Printf("　　   = %.0f (kN/m<sup>2</sup>)\n", v.m_dHangTau * 1000.0);
        f->Printf("　　   = %.1f (N/mm<sup>2</sup>)　%s　τa = %.1f　　%s\n", v.m_dHangTau, shear.sign,
                  1.5 * e.m_dTauA, shear.word);
        f->Printf("\n");
        const Verdict bending = Against(v.m_dHangSigma, e.m_dSigmaSaLifting);
        f->Printf("　　σ = M / Z\n");
        f->Printf("　　   = %.4f / %.8f\n", M, hangZ);
        f->Printf("　　   = %.0f (kN/m<sup>2</sup>)\n", v.m_dHangSigma * 1000.0);
        f->Printf("　　   = %.1f (N/mm<sup>2</sup>)　%s　σa = %.1f (N/mm<sup>2</sup>)　　%s\n",
                  v.m_dHangSigma, bending.sign, 1.5 * e.m_dSigmaSaLifting, bending.word);

        f->Printf("</PRE></PROTECT>\n");
        f->Printf("<PROTECT><PRE>\n");
        f->Printf("\n");
        // Repeats the W, m and k legend lines. It is called only for the bracket legend, because
        // the lifting legend writes the same three lines inline.
        auto hangLegend = [&]() {
            Legend(f, "　　　　　　W   ：吊荷重(鉄筋かご総重量)", Num("%10.3f", W), "kN");
            Legend(f, "　　　　　　m   ：吊具設置箇所", Num("%10.0f", m), "箇所");
            Legend(f, "　　　　　　k   ：補強リング吊箇所", Format("%10d", k), "箇所");
        };
        Legend(f, "　　ここに、L3  ：軸方向鉄筋の間隔", "", "mm");
        Legend(f, "　　　　　　D2  ：補強リングの直径", Num("%10.4f", D2), "m");
        Legend(f, "　　　　　　n   ：1段目の軸方向鉄筋の本数", Num("%10.0f", v.m_dN1[0]), "本");
        Legend(f, "　　　　　　m   ：吊具設置箇所", Num("%10.0f", m), "箇所");
        Legend(f, "　　　　　　k   ：補強リング吊箇所", Format("%10d", k), "箇所");
        Legend(f, "　　　　　　W   ：吊荷重(鉄筋かご総重量)", Num("%10.3f", W), "kN");
        Legend(f, "　　　　　　M   ：補強材の曲げモーメント", "", "kN・m");
        Legend(f, "　　　　　　A   ：補強材の断面積", Num("%10.8f", hangA), "m<sup>2</sup>");
        Legend(f, "　　　　　　Z   ：補強材の断面係数", Num("%10.8f", hangZ), "m<sup>3</sup>");
        Legend(f, "　　　　　　σ  ：補強材の曲げ応力度", "", "N/mm<sup>2</sup>");
        Legend(f, "　　　　　　σa ：補強材の許容曲げ応力度", "", "N/mm<sup>2</sup>");
        Legend(f, "　　　　　　τ  ：補強材のせん断応力度", "", "N/mm<sup>2</sup>");
        Legend(f, "　　　　　　τa ：補強材の許容せん断応力度", "", "N/mm<sup>2</sup>");

        f->Printf("</PRE></PROTECT>\n");
        f->Printf("<PROTECT><PRE>\n");
        f->Printf("\n");
        if (different)
            f->Printf("　固定金具1個当りの計算\n\n");
        else
            f->Printf("<OUTLINE,LEVEL=%d>　固定金具1個当りの計算</OUTLINE>\n\n", 3);
        // As in the summary, a Wk equal to the bolt load passes, and no 1.5 factor applies.
        const Verdict bolt = v.m_dWk > e.m_dBoltLoad ? Verdict{"＞", "OUT"} : Verdict{"≦", "OK"};
        // The divisor 2·m·k is used for both ring kinds, whereas W1 includes k only for two tiers.
        // W = 60.000, m = 4 and k = 2 show as 60.000 / (2×4×2), which is 3.750.
        f->Printf("　　Wk = W / (2・m・k)\n");
        f->Printf("　　   = %.3f / (2×%.0f×%d)\n", W, m, k);
        f->Printf("　　   = %.3f (kN)　%s　%.3f　　%s\n", v.m_dWk, bolt.sign, +e.m_dBoltLoad, bolt.word);
        f->Printf("</PRE></PROTECT>\n");
        f->Printf("<PROTECT><PRE>\n");
        f->Printf("\n");
        Legend(f, "　　ここに、Wk  ：固定金具1個当りに作用する荷重", "", "kN");
        hangLegend();
        f->Printf("</PRE></PROTECT>\n");
    }
}

} // namespace zeko
