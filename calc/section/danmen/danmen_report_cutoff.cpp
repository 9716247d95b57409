// The chapter 杭頭カットオフの照査 of the section report: for every Mmax row of a PHC pile-kind
// No. that computes its cut-off, the pile body (annular RC section) and the infill (circular RC
// section) side by side, the resisting moment Ma = Ma1 + Ma2 and the allowable shear force
// Ha = Ha1 + Ha2 against the acting forces. The values are those the engine's cut-off
// calculation stored in the result record; the chapter derives only a few cells itself.
#include "calc/section/danmen/danmen.hpp"

#include "platform/text.hpp"
#include "record/vocabulary.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"
#include "report/report_text.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

namespace zeko {

namespace {

constexpr double kPiCutoff = 3.14159265358979;

// A value of the stored cut-off block, by its byte in the result record.
double Cut(const StressResult& s, int byte) {
    // The cut-off block begins at byte 486 and holds one value per 8 bytes, so byte 486 is element
    // 0, 494 is element 1 and 854 is element (854 − 486) / 8 = 46.
    return s.cutoff[(byte - 486) / 8];
}

// A value of the result block, by its byte.
double At(const StressResult& s, int byte) {
    // Slots are 8 bytes wide, so byte 256 reads slot 32 and byte 352 reads slot 44.
    return s.item.Slot(byte / 8);
}

// The two %d of the table line take the row count and the column count that Open passes.
constexpr ReportTableForm kCutoffForm{.table = "<TABLE ROW=%d,COL=%d,ALIGN=CENTER>\n"};

// A row of the section table: its label and the values of the pile body and of the infill (none:
// the cell stays empty) in one format; a ruled group of rows opens at the row where `ruleTo` is set.
struct SectionRow {
    int row;
    const char* label;
    const char* format;
    double body;
    // An empty optional leaves the infill cell blank; a value, even 0.0, is printed.
    std::optional<double> fill;
    // Zero opens no rule; any other value rules rows `row` to `ruleTo` before the row is written.
    int ruleTo = 0;
};

// The table has 25 rows: header rows 0 and 1, then data rows 2 to 23. Column 0 is the label (28
// wide), column 1 the pile body and column 2 the infill (18 wide each). The SI flag of the record
// is passed on to the writer.
void WriteSectionTable(CReportFile* f, const CDesignRecord& r, const StressResult& s) {
    CReportTableWriter t(f, r.m_nUnitSI != 0, kCutoffForm);
    t.Open(25, {{28}, {18}, {18}});
    t.BeginHeader();
    t.RuleColumns(9, 0, 1);
    t.Head(0, 1, "杭 体 部 分");
    t.Head(0, 2, "中詰め部分");
    t.Head(1, 1, "(円環RC断面)");
    t.Head(1, 2, "(円形RC断面)");
    t.EndHeader();
    t.BeginLoop();
    // Rows are written in list order, and a rule opens before its own row is written. For example,
    // row 5 rules rows 5 to 7, which also covers the bar rows 6 and 7 that are written after this
    // list.
    auto write = [&t](std::initializer_list<SectionRow> rows) {
        for (const SectionRow& x : rows) {
            if (x.ruleTo != 0)
                t.RuleColumns(9, x.row, x.ruleTo);
            t.Head(x.row, 0, 0, x.label, kReportLeft);
            t.Number(x.row, 1, x.format, x.body);
            if (x.fill)
                t.Number(x.row, 2, x.format, *x.fill);
        }
    };
    // Marks rows that have no infill value, such as the inner radius, which exists only for the
    // annular body.
    const std::optional<double> none;
    write({
        {2, " 部材外半径    r    (mm)", "%9.1f", Cut(s, 486), Cut(s, 494), 2},
        {3, " 部材内半径    r0   (mm)", "%9.1f", Cut(s, 494), none, 3},
        {4, " 鉄筋位置 　   rs   (mm)", "%9.1f", Cut(s, 502), Cut(s, 494) - r.m_dRebarLayerGap * 10.0, 4},
        {5, " 鉄筋量　      As   (mm<SUP>2</SUP>)", "%9.1f", Cut(s, 518), Cut(s, 526), 7},
    });
    // Rows 6 and 7 under the bar areas: the bars, and the steel share of the pile body.
    t.Head(6, 1, 1, Format("D %2d -%3d 本", +r.m_nBarDia, +r.m_nBarCount));
    t.Head(6, 2, 2, Format("D %2d -%3d 本", +r.m_nFillBarDia, +r.m_nFillBarCount));
    // The Ac1 text is the product of the values at bytes 822 and 830. It is appended right after
    // the share with no separator.
    t.Head(7, 1, 1,
           t.NumberText(1, "%5.3f", Cut(s, 822)) +
               "Ac1=" + t.NumberText(1, "%7.1f", Cut(s, 822) * Cut(s, 830)));
    // Some cells here are set or derived rather than read: n is fixed at 15 for both parts, and
    // the infill axial force is printed as 0.0. r0/r is computed here, for example 250 / 400 →
    // 0.625. The infill M' is the stored value divided by 100000. Both σsa cells show the same
    // value from byte 750. Row 10 rules rows 10 to 18, and rows 11 to 13 leave the infill cell
    // empty.
    write({
        {8, " ヤング係数比  n", "%9.3f", 15.0, 15.0, 8},
        {9, " 軸  力        N    (kN)", "%9.2f", Cut(s, 534), 0.0, 9},
        {10, " np=nAs/πr<SUP>2</SUP>", "%9.5f", Cut(s, 558), Cut(s, 566), 18},
        {11, " e=Ma/N             (mm)", "%9.2f", Cut(s, 574), none},
        {12, " e/r", "%9.3f", Cut(s, 590), none},
        {13, " r0/r", "%9.3f", Cut(s, 494) / Cut(s, 486), none},
        {14, " rs/r", "%9.3f", Cut(s, 606), Cut(s, 614)},
        {15, " M'= Ma+N×r        (kN･m)", "%9.3f", Cut(s, 622), Cut(s, 630) / 100000.0},
        {16, " φ                 (rad)", "%9.3f", Cut(s, 638), Cut(s, 646)},
        {17, " C", "%9.3f", Cut(s, 654), Cut(s, 662)},
        {18, " S", "%9.3f", Cut(s, 670), Cut(s, 678)},
        {19, " σc                (N/mm<SUP>2</SUP>)", "%9.1f", Cut(s, 686), Cut(s, 694), 20},
        {20, " σs                (N/mm<SUP>2</SUP>)", "%9.1f", Cut(s, 702), Cut(s, 710)},
        {21, " σca               (N/mm<SUP>2</SUP>)", "%9.1f", Cut(s, 726), Cut(s, 734), 22},
        {22, " σsa               (N/mm<SUP>2</SUP>)", "%9.1f", Cut(s, 750), Cut(s, 750)},
        {23, " 抵抗モーメントMa   (kN･m)", "%9.2f", Cut(s, 774), Cut(s, 782), 23},
    });
    t.Close();
}

} // namespace

// Groups are clamped to [0, kDanmenKinds]. A group prints only when its cut-off flag is 2 and it
// has rows. The chapter heading is written once, before the first such group. In length mode 1,
// each printed group gets its own kind heading, and every kind heading after the first is preceded
// by <RP>.
void CDanmen::WriteCutoffCheck(CReportFile* f) {
    const CDesignRecord* r = m_pRecord;
    const int groups = std::clamp(r->GetGroupCount(), 0, kDanmenKinds);
    bool chapter = false;
    bool kindHeading = false;
    for (int g = 0; g < groups; ++g) {
        // The kind is selected before the flag check, so selection happens for every group,
        // including groups that are skipped.
        SelectReportKind(g);
        if (r->m_aCutoff[g] != 2)
            continue;
        const ReportRows rows = GetReportRows(1, g, r->m_nHeadFix, 0);
        if (rows.empty())
            continue;
        // Each printed group starts with <RP>; for the first group, this comes before the chapter
        // heading.
        f->Printf("<RP>\n");
        if (!chapter) {
            f->Printf("<PRE>\n");
            f->Printf("<OUTLINE,LEVEL=2>　杭頭カットオフの照査</OUTLINE>\n\n");
            f->Printf("</PRE>\n");
            chapter = true;
        }
        if (r->m_nLengthMode == 1) {
            if (kindHeading)
                f->Printf("<RP>\n");
            f->Printf("<PRE>\n");
            f->Printf("<OUTLINE,LEVEL=3>    杭種番号%d</OUTLINE>\n\n", g + 1);
            f->Printf("</PRE>\n");
            kindHeading = true;
        }
        // This holds the last heading printed in this group. It is reset for each group, so the
        // first Mmax row of a group always prints its heading.
        std::string remembered;
        const int n = static_cast<int>(rows.size());
        // With head condition 2 every row is examined. Otherwise only even indices are examined:
        // for n = 6, rows 0, 2 and 4.
        const int step = r->m_nHeadFix == 2 ? 1 : 2;
        for (int i = 0; i < n; i += step) {
            const StressResult* rec = GetReportRow(i, rows);
            // Null rows and rows whose position is not "Mmax" print nothing.
            if (rec == nullptr || FieldText(rec->szPosition) != "Mmax")
                continue;
            const StressResult& s = *rec;
            const bool wall = r->m_nStructure != 0;
            // A value of 1.0 at byte 854 gives 断面方向 for walls and 橋軸方向 otherwise. Any other value
            // gives 延長方向 or 直角方向.
            std::string heading =
                Cut(s, 854) == 1.0 ? (wall ? "断面方向 " : "橋軸方向 ") : (wall ? "延長方向 " : "直角方向 ");
            heading += ToUtf8(FieldText(s.szCutoffCase));
            heading += Cut(s, 862) == 0.0 ? " 浮力無視" : " 浮力考慮";
            // A negative value adds no liquefaction phrase. Zero adds 無視, and any positive value
            // adds 考慮.
            const int liquefaction = static_cast<int>(Cut(s, 950));
            if (liquefaction >= 0)
                heading += liquefaction == 0 ? " 液状化無視" : " 液状化考慮";
            f->Printf("<PROTECT><PRE>\n");
            // This depends on the row index, not on whether a row was already printed. If row 0 is
            // not Mmax, the first printed row (for example i = 2) still gets <RP>.
            if (i > 0)
                f->Printf("<RP>\n");
            // A heading repeats only when it differs from the previous one in the group. It is
            // level 4 under kind headings (length mode 1) and level 3 otherwise.
            if (heading != remembered) {
                const std::string text = ReportText(heading);
                if (r->m_nLengthMode == 1)
                    f->Printf("<OUTLINE,LEVEL=4>　　%s</OUTLINE>\n\n", text.c_str());
                else
                    f->Printf("<OUTLINE,LEVEL=3>　　%s</OUTLINE>\n\n", text.c_str());
                remembered = heading;
            }
            // Outside length mode 1, the number comes from byte 256. In mode 1, the pair at bytes
            // 352 and 360 is shown 1-based: stored values 0 and 2 print "1-3". The pair is
            // labelled 軸-直 when byte 264 is 1.0 and 直-軸 otherwise.
            if (r->m_nLengthMode != 1)
                f->Printf("　　　杭 No. %d\n\n", static_cast<int>(At(s, 256)));
            else if (At(s, 264) == 1.0)
                f->Printf("　　　杭No  軸-直 %d-%d\n\n", static_cast<int>(At(s, 352) + 1),
                          static_cast<int>(At(s, 360) + 1));
            else
                f->Printf("　　　杭No  直-軸 %d-%d\n\n", static_cast<int>(At(s, 352) + 1),
                          static_cast<int>(At(s, 360) + 1));

            // For head condition 3, values of 10 or more print a hinge checked over the cut-off
            // range, and smaller values print a fixed head. Only the head-condition-3 branches end
            // with a blank line.
            const double source = Cut(s, 510);
            f->Printf("　　　(1)軸力および曲げモーメントに対する照査\n");
            if (r->m_nHeadFix == 3 && source >= 10.0) {
                f->Printf("　　　  杭頭条件 : ヒンジ\n");
                f->Printf("　　　  照査位置 : カットオフ照査範囲 %1.3f (m)\n\n", +r->m_dCutoffRange);
            } else if (r->m_nHeadFix == 3) {
                f->Printf("　　  　杭頭条件 : 固定\n");
                f->Printf("　　  　照査位置 : 杭頭\n\n");
            } else if (r->m_nHeadFix == 1) {
                f->Printf("　　  　照査位置 : 杭頭\n");
            } else {
                f->Printf("　　  　照査位置 : カットオフ照査範囲 %1.3f (m)\n", +r->m_dCutoffRange);
            }
            f->Printf("</PRE>\n");
            f->Printf("<INDENT NO=4>\n");
            WriteSectionTable(f, *r, s);
            f->Printf("<BR>\n");

            // The comparison prints "＞" only when |M| is strictly below |Ma1 + Ma2|, so equal
            // values print "＜". For example, 120.50 + 30.25 = 150.75 against M = −100 prints
            // "150.75 ＞ 100.00".
            const double ma1 = Cut(s, 774), ma2 = Cut(s, 782);
            const double m = std::fabs(Cut(s, 542));
            f->Printf("<PRE>\n");
            f->Printf("　　　  抵抗モーメント Ma = Ma1 + Ma2\n");
            f->Printf("　　　                    = %0.2f + %0.2f = %0.2f %s %0.2f (kN･m)\n", ma1, ma2,
                      ma1 + ma2, m < std::fabs(ma1 + ma2) ? "＞" : "＜", m);
            f->Printf("<BR>\n");
            f->Printf("</PRE></PROTECT>\n");

            // This factor scales the allowable shear stress τ of the pile body. It also selects
            // τcc for the infill below.
            const double factor = Cut(s, 758);
            const double ha1 = Cut(s, 798), ha2 = Cut(s, 806);
            const double cn = Cut(s, 870);
            f->Printf("<PROTECT><PRE>\n");
            f->Printf("　　　(2)せん断力に対する照査\n");
            // Here the hinge is printed only when the source value is exactly 1 or 11. A source of
            // 10 therefore prints a hinge in part (1) but 固定 in part (2).
            if (r->m_nHeadFix == 3)
                f->Printf(source == 1.0 || source == 11.0 ? "　　  　杭頭条件 : ヒンジ\n"
                                                          : "　　  　杭頭条件 : 固定\n");
            f->Printf("　　  　照査位置 : 杭頭\n");
            f->Printf("　　　　杭体部分の許容せん断力(Ha1)\n\n");
            const double tau = r->m_dAllowShear * factor;
            // When this flag is nonzero, the formulas show areas: Ac1 = π(r² − r0²), for example π
            // × (400² − 250²) ≈ 306305.3. When it is zero, they show b·d from bytes 894 and 902.
            // In both cases, Ha1 itself is the stored value.
            const bool areas = r->m_nCutoffRectConvert != 0;
            // Method 1 prints the CN·τcp form. Any other method prints Sc + Ss, with Sc and Ss
            // stored at bytes 926 and 934, and that form uses b·d whatever the area flag is.
            if (r->m_nCutoffShearMethod == 1) {
                if (!areas) {
                    f->Printf(
                        "　　　　　Ha1 = CN・τcp・b・d = %0.3f × %0.3f × %0.1f × %0.1f = %0.2f×10<SUP>3</SUP> "
                        "(N)= %6.2f (kN)\n\n",
                        cn, tau, Cut(s, 894), Cut(s, 902), ha1, ha1);
                } else {
                    const double ro = Cut(s, 486), ri = Cut(s, 494);
                    f->Printf(
                        "　　　　　Ha1 = CN・τcp・Ac1 = %0.3f × %0.3f × %0.1f = %0.2f×10<SUP>3</SUP> (N)= %6.2f "
                        "(kN)\n\n",
                        cn, tau, kPiCutoff * (ro * ro - ri * ri), ha1, ha1);
                }
                f->Printf("　　　　　CN  :軸方向圧縮力による補正係数\n");
                f->Printf("　　　　　     CN=1+M0/M　ただし、1≦CN≦2\n");
                f->Printf("　　　　　M0  :M0 = (σce+N/Ac)･Ic/y\n");
                f->Printf("　　　　　σce:有効プレストレス(N/mm<sup>2</sup>)\n");
                f->Printf("　　　　　　   杭体部分計算時はσce=0\n");
                f->Printf("　　　　　M   :杭体に作用する曲げモーメント (N･mm)\n");
                f->Printf("　　　　　N   :杭体に作用する軸方向圧縮力 (N)\n");
                f->Printf("　　　　　Ac  :杭体断面積 (mm<sup>2</sup>)\n");
                f->Printf("　　　　　Ic  :杭体断面２次モーメント (mm<sup>4</sup>)\n");
                f->Printf("　　　　　y   :図心より部材引張縁までの距離 (mm)\n");
                f->Printf("　　　　　τcp:杭体コンクリートの許容せん断応力度 (N/mm<SUP>2</SUP>)\n");
                if (areas) {
                    f->Printf("　　　　　Ac1 :杭体の断面積 (mm<SUP>2</SUP>)\n\n");
                } else {
                    f->Printf("　　　　　b   :有効幅 (mm)\n");
                    f->Printf("　　　　　d   :有効高 (mm)\n\n");
                }
            } else {
                f->Printf(
                    "　　　　　Ha1 = Sc + Ss = %0.3f×10<SUP>3</SUP> + %0.3f×10<SUP>3</SUP> = %0.2f×10<SUP>3</SUP> "
                    "(N)= %6.2f (kN)\n\n",
                    Cut(s, 926), Cut(s, 934), ha1, ha1);
                f->Printf(
                    "　　　　　　　Sc = τa・CN・b・d = %0.3f × %0.3f × %0.1f × %0.1f = %0.2f×10<SUP>3</SUP> (N)\n\n",
                    tau, cn, Cut(s, 894), Cut(s, 902), Cut(s, 926));
                f->Printf("<MATH>\n");
                // sinθ + cosθ is printed as a fixed 1.0. The spiral area and pitch come from the
                // record, σsa from byte 942 and d from byte 902.
                f->Printf(
                    "　　　　　　　Ss = <box>Aw・σsa・d・(sinθ+cosθ)<over>1.15・s</box> = <box>%0.1f × %0.1f × "
                    "%0.1f × 1.0<over>1.15 × %0.1f</box> = %0.2f×10<SUP>3</SUP> (N)\n\n",
                    +r->m_dCutoffSpiralArea, Cut(s, 942), Cut(s, 902), +r->m_dCutoffSpiralPitch, Cut(s, 934));
                f->Printf("</MATH>\n");
                f->Printf("　　　　　Sc  :コンクリートの負担するせん断力 (N)\n");
                f->Printf("　　　　　Ss  :斜引張鉄筋の負担するせん断力 (N)\n");
                f->Printf("　　　　　CN  :軸方向圧縮力による補正係数\n");
                f->Printf("　　　　　     CN=1+M0/M　ただし、1≦CN≦2\n");
                f->Printf("　　　　　M0  :M0 = (σe+N/Ac)･Ic/y\n");
                f->Printf("　　　　　σe :有効プレストレス(N/mm<sup>2</sup>)\n");
                f->Printf("　　　　　　   σe=0\n");
                f->Printf("　　　　　M   :杭体に作用する曲げモーメント (N･mm)\n");
                f->Printf("　　　　　N   :杭体に作用する軸方向圧縮力 (N)\n");
                f->Printf("　　　　　Ac  :杭体断面積 (mm<sup>2</sup>)\n");
                f->Printf("　　　　　Ic  :杭体断面２次モーメント (mm<sup>4</sup>)\n");
                f->Printf("　　　　　y   :図心より部材引張縁までの距離 (mm)\n");
                f->Printf("　　　　　τa :許容せん断応力度 (N/mm<SUP>2</SUP>)\n");
                f->Printf("　　　　　b   :有効幅 (mm)\n");
                f->Printf("　　　　　d   :有効高 (mm)\n");
                f->Printf("　　　　　Aw  :間隔sおよび角度θで配筋される斜引張鉄筋の断面積 (mm<sup>2</sup>)\n");
                f->Printf("　　　　　σsa:斜引張鉄筋の許容引張応力度 (N/mm<sup>2</sup>)\n");
                f->Printf("　　　　　s   :斜引張鉄筋の部材軸方向の間隔 (mm)\n");
                f->Printf("　　　　　θ  :斜引張鉄筋が部材軸方向となす角度で90°とする\n\n");
            }

            f->Printf("</PRE></PROTECT>\n");
            f->Printf("<PROTECT><PRE>\n");
            // τcc is exactly the unscaled earthquake value when the factor equals exactly 1.5.
            // Otherwise it is factor × the normal value: 1.0 × 0.35 → 0.35.
            const double tauCc = factor == 1.5 ? +r->m_dFillShearAllowEq : factor * r->m_dFillShearAllow;
            f->Printf("　　　  中詰め部分の許容せん断力(Ha2)\n\n");
            if (!areas) {
                f->Printf("　　　　  Ha2 = Ce・CN・Cpt・τcc・b・d\n");
                // Ce comes from byte 886 and Cpt from byte 878. CN is printed as a fixed 1.000,
                // and b and d come from bytes 910 and 918.
                f->Printf(
                    "　　　　      = %1.3f×1.000×%1.3f×%1.3f×%.1f×%.1f = %6.2f×10<SUP>3</SUP> (N)= %6.2f (kN)\n\n",
                    Cut(s, 886), Cut(s, 878), tauCc, Cut(s, 910), Cut(s, 918), ha2, ha2);
            } else {
                const double ri = Cut(s, 494);
                f->Printf("　　　　  Ha2 = Ce・CN・Cpt・τcc・Ac2\n");
                f->Printf(
                    "　　　　      = %1.3f×1.000×%1.3f×%1.3f×%6.1f = %6.2f×10<SUP>3</SUP> (N)= %6.2f (kN)\n\n",
                    Cut(s, 886), Cut(s, 878), tauCc, kPiCutoff * ri * ri, ha2, ha2);
            }
            f->Printf("　　　　　Ce  :有効高に関する補正係数\n");
            f->Printf("　　　　　CN  :軸方向圧縮力による補正係数\n");
            f->Printf("　　　　　Cpt :軸方向引張鉄筋比に関する補正係数\n");
            f->Printf("　　　　　τcc:中詰め部コンクリートの許容せん断応力度 (N/mm<SUP>2</SUP>)\n");
            if (areas) {
                f->Printf("　　　　　Ac2 :中詰め部の断面積 (mm<SUP>2</SUP>)\n\n");
            } else {
                f->Printf("　　　　　b   :有効幅 (mm)\n");
                f->Printf("　　　　　d   :有効高 (mm)\n\n");
            }
            // As with the moment, the shear comparison prints "＜" when the acting shear equals
            // |Ha1 + Ha2|.
            const double shear = std::fabs(Cut(s, 550));
            f->Printf("　　　  許容せん断力\n\n");
            f->Printf("　　　　  Ha = Ha1 + Ha2\n");
            f->Printf("　　　　　   = %0.2f + %0.2f = %0.2f %s %0.2f (kN)\n", ha1, ha2, ha1 + ha2,
                      shear < std::fabs(ha1 + ha2) ? "＞" : "＜", shear);
            f->Printf("</PRE></PROTECT>\n");
            f->Printf("<BR>\n");
        }
    }
}

} // namespace zeko
