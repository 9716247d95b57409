// The subgrade-reaction block of the design-conditions chapter: every pile group's KH sections,
// one per subgrade variant it uses, and the displacement coefficients of the whole pile group
// summed over the groups, as formulas and as 3 × 3 matrices.
#include "calc/stability/design_conditions.hpp"

#include "engine/group_analysis.hpp"
#include "platform/number_format.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace zeko {

namespace design_conditions {

// The group-effect variants follow the spacings μ was computed from (the group-factor spacings),
// not the arrangement spacings of the pile-conditions page: one kH for both directions when they
// agree, one per direction when they differ.
int SubgradeVariants(const CDesignRecord& r, int variants[4]) {
    // nv is the count of candidate variant indices 0 to nv-1; the loop below keeps them in
    // ascending order. Without a group effect, an H-steel pile gets {0, 1} and any other pile gets
    // {0} alone.
    int nv = 1;
    // Variant 3 is added only when both spacings are entered and differ by at least 0.0001. For
    // example, axis 2.5 and perp 3.0 give nv = 4, so a non-H-steel pile gets {0, 2, 3} and count
    // 3. One spacing entered, or two equal ones, give nv = 3.
    if (r.m_nGroupEffect != 0) {
        const bool axisSet = r.m_dMuSpacingAxis != kNotEntered;
        const bool perpSet = r.m_dMuSpacingPerp != kNotEntered;
        if (axisSet != perpSet)
            nv = 3;
        else
            nv = std::fabs(r.m_dMuSpacingAxis - r.m_dMuSpacingPerp) >= 0.0001 ? 4 : 3;
    } else {
        nv = r.m_nPileKind == kPileHSteel ? 2 : 1;
    }
    // count never exceeds nv, which is at most 4, so `variants` needs room for four entries.
    // Variant 0 is never skipped, so it always comes first.
    int count = 0;
    for (int v = 0; v < nv; ++v) {
        // Variant 1 exists only for H-steel piles, whatever nv is.
        if (v == 1 && r.m_nPileKind != kPileHSteel)
            continue;
        variants[count++] = v;
    }
    return count;
}

} // namespace design_conditions

using namespace design_conditions;

namespace {

using Table = double[2][2][3][6];

// Copies the whole block of one direction d: both head conditions × three load states × six
// coefficients, which is 36 doubles.
void CopyDirection(Table& to, const Table& from, int d) {
    std::memcpy(to[d], from[d], sizeof to[d]);
}

// Prints the coefficient formulas with the footing-front kH terms, then the rule for reducing H0
// and M0 when Pd exceeds Pp, then the symbol list and two tables. The caller uses it only when
// front resistance is considered.
void WriteFrontResistance(const CDesignRecord& r, const CKuiCalc& e, CReportFile* f) {
    f->Printf("　　　  　レベル1地震時のみ底版の前面抵抗を考慮\n\n");
    f->Printf(
        "　　　    Axx =       Σ(K<SUB>1</SUB>･cos<SUP>2</sup>θi+Kv･sin<SUP>2</SUP>θi) + 1/2･kH･Be･Le\n");
    f->Printf("　　　    Axy = Ayx = Σ(Kv-K<SUB>1</SUB>)sinθi･cosθi\n");
    f->Printf("　　　    Axa = Aax = Σ{(Kv-K<SUB>1</SUB>)･xi･sinθi･cosθi-K<SUB>2</SUB>･cosθi} + "
              "1/6･kH･Be･Le<SUP>2</SUP>\n");
    f->Printf("　　　    Ayy =       Σ(Kv･cos<SUP>2</SUP>θi+K<SUB>1</SUB>･sin<SUP>2</SUP>θi)\n");
    f->Printf("　　　    Aya = Aay = "
              "Σ{(Kv･cos<SUP>2</SUP>θi+K<SUB>1</SUB>･sin<SUP>2</SUP>θi)･xi+K<SUB>2</SUB>･sinθi}\n");
    f->Printf("　　　    Aaa =       "
              "Σ{(Kv･cos<SUP>2</SUP>θi+K<SUB>1</SUB>･sin<SUP>2</SUP>θi)･xi<SUP>2</SUP>+(K<SUB>2</"
              "SUB>+K<SUB>3</SUB>)･xi･sinθi+K<SUB>4</SUB>} + 1/12･kH･Be･Le<SUP>3</SUP>\n\n");
    // Closes the PRE the caller opened, then keeps the Pd/Pp rule and its symbols together on one
    // page.
    f->Printf("</PRE>\n");
    f->Printf("<PROTECT><PRE>\n");
    f->Printf("　　　　　なお、上の各係数を用いて求められた底版下面での反力度 Pd = kH･δx が、その点の\n");
    f->Printf("　　　　　抵抗土圧強度 Pp=Kep･γ･Le を超える場合は、杭群中心の外力から抵抗土圧分を次式に\n");
    f->Printf("　　　　　より差し引いて、前面抵抗を考慮しない状態での係数を用いて変位量の計算を行う。\n\n");
    f->Printf("　　　　　　H0' = H0 - 1/2･Pp･Be･Le\n");
    f->Printf("　　　　　　M0' = M0 - 1/6･Pp･Be･Le<sup>2</sup>\n\n");
    // The SI flag picks every unit label printed below.
    const bool si = r.m_nUnitSI != 0;
    const char* perVolume = ReportUnitLabel(UnitKind::UnitWeight, si);
    f->Printf("　　　　　ここに、kH  : 底版前面の水平方向地盤反力係数 (%s)\n", perVolume);
    f->Printf("　　　　　　　　　      kH = αk･kH0･(BH/0.3)<SUP>-3/4</SUP>\n");
    f->Printf("　　　　　　　　　αk : kHの推定に用いる補正係数で、αk=1.0\n");
    f->Printf("　　　　　　　　　BH  : 底版前面の換算載荷幅 (m)\n");
    f->Printf("　　　　　　　　　      BH = √(Be･Le)\n");
    f->Printf("　　　　　　　　　kH0 : 平板載荷に相当する水平方向地盤反力係数 (%s)\n", perVolume);
    // kH0 comes from the engine's result, while αE0, φ and both γ values are printed as entered in
    // the record.
    f->Printf("　　　　　　　　　      kH0  = 1/0.3･αE0 = %s (%s)\n",
              FormatNumber("%6.2f", e.m_dFrontKh0).c_str(), perVolume);
    // αE0 is a modulus (force per area), as the page that takes it labels it.
    f->Printf("　　　　　　　　　      αE0 = %s (%s)\n",
              FormatNumber("%6.2f", static_cast<double>(r.m_dFrontAlphaE0)).c_str(),
              ReportUnitLabel(UnitKind::Stress, si));
    f->Printf("　　　　　　　　　Kep : レベル1地震時の受働土圧係数\n");
    f->Printf("　　　　　　　　　φ  : 底版前面地盤のせん断抵抗角 　　　　　　　　 %s (度)\n",
              FormatNumber("%6.3f", static_cast<double>(r.m_dFrontPhi)).c_str());
    f->Printf("　　　　　　　　　γ  : 底版前面地盤の有効単位体積重量　浮力考慮時　%s (%s)\n",
              FormatNumber("%6.2f", static_cast<double>(r.m_dFrontGammaBuoy)).c_str(), perVolume);
    f->Printf("　　　　　　　　　　 　 　　　　　　　　　　　　　　　　浮力無視時　%s (%s)\n\n",
              FormatNumber("%6.2f", static_cast<double>(r.m_dFrontGamma)).c_str(), perVolume);
    f->Printf("</PRE></PROTECT>\n");
    // This PROTECT stays open over both tables and is closed after the second one.
    f->Printf("<PROTECT>\n");

    f->Printf("<INDENT NO=5>\n");
    // Header rulings with their style right-aligned, header texts padded to 24.
    constexpr ReportTableForm kFrontForm{.headRule = "<TL=%2d,SROW=%d,SCOL=%d,EROW=%d,ECOL=%d>\n",
                                         .headPad = 24};
    CReportTableWriter t(f, si, kFrontForm);
    // The row count is two header rows plus one data row per direction, which matches the row
    // indices used below.
    t.Open(4, {{10, "%g", UnitKind::None, kReportCenter, "  "},
               {12, "%7.3f", UnitKind::Length},
               {16, "%7.3f", UnitKind::Length},
               {12, "%7.3f", UnitKind::Length},
               {14, "%7.1f", UnitKind::UnitWeight}});
    t.BeginHeader();
    t.RuleColumns(9, 0, 1);
    t.Head(0, 1, "有効前面幅");
    t.HeadUnit(1, 1, "Be (%s)");
    t.Head(0, 2, "有効根入れ深さ");
    t.HeadUnit(1, 2, "Le (%s)");
    t.Head(0, 3, "換算載荷幅");
    t.HeadUnit(1, 3, "BH (%s)");
    t.Head(0, 4, "地盤反力係数");
    t.HeadUnit(1, 4, "kH (%s)");
    t.EndHeader();
    t.BeginLoop();
    // The ruling covers data rows 2 to 3 across columns 0 to 4.
    t.Rule(11, 2, 0, 3, 4);
    // Row 2 shows the bridge-axis values (index 0 of the Be, BH and kH arrays) and row 3 the
    // perpendicular values (index 1). Le is one value shared by both rows.
    t.Head(2, 0, AxisWord(r));
    t.Head(3, 0, PerpWord(r));
    t.Number(2, 1, e.m_dFrontBe[0]);
    t.Number(3, 1, e.m_dFrontBe[1]);
    t.Number(2, 2, e.m_dFrontLe);
    t.Number(3, 2, e.m_dFrontLe);
    t.Number(2, 3, e.m_dFrontBH[0]);
    t.Number(3, 3, e.m_dFrontBH[1]);
    t.Number(2, 4, e.m_dFrontKh[0]);
    t.Number(3, 4, e.m_dFrontKh[1]);
    t.Close();
    f->Printf("<BR>\n");

    f->Printf("<INDENT NO=5>\n");
    // The same writer is reopened for a second table: two header rows and a single data row.
    t.Open(3, {{14, "%7.4f"},
               {18, "%7.3f", UnitKind::Length},
               {15, "%7.3f", UnitKind::Stress},
               {15, "%7.3f", UnitKind::Stress}});
    t.BeginHeader();
    t.RuleColumns(9, 0, 1, 0, 1);
    t.Rule(9, 0, 2, 1, 3);
    t.Rule(11, 1, 2, 1, 3);
    t.Head(0, 0, "受働土圧係数");
    t.Head(1, 0, "Kep");
    t.Head(0, 1, "地盤面からの深さ");
    t.HeadUnit(1, 1);
    // The Pp heading spans columns 2 to 3, over its two sub-headings "buoyancy ignored" and
    // "buoyancy considered".
    t.Head(0, 2, 3, t.UnitText(UnitKind::Stress, "地盤反力度の上限値 Pp (%s)"), -1, "  ");
    t.Head(1, 2, "浮力無視時");
    t.Head(1, 3, "浮力考慮時");
    t.EndHeader();
    t.BeginLoop();
    t.Rule(11, 2, 0, 2, 3);
    t.Number(2, 0, e.m_dKep);
    t.Number(2, 1, static_cast<double>(r.m_dFrontDepth));
    // The passive limit at the footing bottom, buoyancy ignored and considered.
    t.Number(2, 2, e.m_dPp[0][1]);
    t.Number(2, 3, e.m_dPp[1][1]);
    t.Close();
    f->Printf("</PROTECT>\n");
    f->Printf("<BR>\n");
}

// For each direction, head condition and shown load state, prints the 3 × 3 matrix of the six
// summed coefficients. Their order in the table is Axx, Axy, Axa, Ayy, Aya, Aaa, which is the
// order of the printed formulas.
void WriteMatrices(const CDesignRecord& r, const CKuiCalc& e, const Table& total, CReportFile* f) {
    // The entries as the matrix shows them; a zero never carries a sign.
    std::string cells[3];
    // N rotates through three strings because each matrix row passes three N results to one
    // Printf. Each call fills its own slot, so all three pointers stay valid whatever order the
    // arguments are evaluated in. A fourth call in one Printf would overwrite the first slot.
    int next = 0;
    const auto N = [&](double v) {
        cells[next % 3] = FormatNumber("%13.1f", v);
        return cells[next++ % 3].c_str();
    };
    for (int d = 0; d < 2; ++d) {
        // The PROTECT opened here is closed by the normal-state matrix at the `</PRE></PROTECT>`
        // line. This keeps the direction title and the fixed-head title on the page with their
        // first matrix.
        f->Printf("<PROTECT><PRE>\n");
        f->Printf("     %s\n\n", d == 0 ? AxisWord(r) : PerpWord(r));
        f->Printf("</PRE>\n");
        for (int h = 0; h < 2; ++h) {
            if (h == 0)
                f->Printf("<PRE>\n       杭頭剛結\n\n");
            else
                f->Printf("<PROTECT><PRE>\n       杭頭ヒンジ\n\n");
            f->Printf("</PRE>\n");
            for (int s = 0; s < 3; ++s) {
                // The liquefaction-considered and liquefaction-ignored states appear only when the
                // engine flags them. The normal state is always shown.
                if (s == 1 && e.m_bLiqOccurs == 0)
                    continue;
                if (s == 2 && e.m_bRunNoLiq == 0)
                    continue;
                if (s == 0)
                    f->Printf("<PRE>\n         常時\n");
                else if (s == 1)
                    f->Printf("<PROTECT><PRE>\n\n         レベル1地震時(液状化考慮)\n");
                else
                    f->Printf("<PROTECT><PRE>\n\n         レベル1地震時(液状化無視)\n");
                const double* c = total[d][h][s];
                f->Printf("<BR SIZE=2>\n");
                f->Printf(
                    "                 ┌　    　   　┐　 ┌                                           ┐\n");
                // Rows are ordered x, α, y. Symmetric pairs read the same entry: Axa = Aax from
                // index 2, Axy = Ayx from index 1, Aya = Aay from index 4.
                f->Printf("                 │Axx  Axa  Axy│　 │%s  %s  %s│\n", N(c[0]), N(c[2]), N(c[1]));
                f->Printf(
                    "                 │　    　     │　 │                                           │\n");
                f->Printf("                 │Aax  Aaa  Aay│ = │%s  %s  %s│\n", N(c[2]), N(c[5]), N(c[4]));
                f->Printf(
                    "                 │　    　     │　 │                                           │\n");
                f->Printf("                 │Ayx  Aya  Ayy│　 │%s  %s  %s│\n", N(c[1]), N(c[4]), N(c[3]));
                f->Printf(
                    "                 └　    　     ┘　 └                                           ┘\n");
                f->Printf("<BR SIZE=1>\n");
                f->Printf("</PRE></PROTECT>\n\n");
            }
        }
    }
}

} // namespace

// For each pile group, selects the group and its layers, runs the engine for every subgrade
// variant, and writes one modulus section per variant. The group's combined coefficient table is
// then added into a total over all groups, and the formulas and matrices are printed from that
// total. The first engine failure stops the chapter and returns false with the error message set.
bool CAntei::WriteSubgradeCoefficients(CReportFile* report, int mode) {
    CDesignRecord& r = *m_pRecord;
    CKuiCalc& e = m_KuiCalc;
    CReportFile* f = report;
    f->Printf("<PRE>\n");
    f->Printf("<OUTLINE,LEVEL=3>　　杭の地盤反力係数</OUTLINE>\n\n");
    // out is the engine's scratch result, kept is the current group's table built from its
    // variants, and total is the sum over the groups. All three start at zero.
    Table out{}, kept{}, total{};
    const int n = GroupCount(r);
    int variants[4];
    for (int g = 0; g < n; ++g) {
        // The first group continues the PRE opened above. Later groups follow an `<RP>` and need a
        // new one.
        if (g >= 1)
            f->Printf("<PRE>\n");
        if (r.m_nLengthMode != 0)
            f->Printf("　　　(%d) 杭種番号 %d\n\n", g + 1, g + 1);
        f->Printf("</PRE>\n");
        SelectReportGroup(g);
        // The layer count is clamped to 0–30 before the group's layers are copied.
        CopyGroupLayersToCurrent(&r, g, std::clamp<int>(r.m_nLayers, 0, 30));
        const int count = SubgradeVariants(r, variants);
        for (int k = 0; k < count; ++k) {
            const int v = variants[k];
            // Variant 0 always runs first and fills both directions, so kept is fully replaced for
            // each group before the later variants overwrite one direction each.
            if (v == 0) {
                LoadReportVariant(g, 0, 0, true);
                if (e.CalcGroupStiffnessTable(out) != 0)
                    return RefuseStiffnessTable(g);
                std::memcpy(kept, out, sizeof kept);
            } else if (v == 1) {
                // The perpendicular springs of an H-steel pile belong to that direction alone:
                // the bridge-axis half stays from variant 0.
                LoadReportVariant(g, 1, 0, true);
                if (e.CalcGroupStiffnessTable(out) != 0)
                    return RefuseStiffnessTable(g);
                CopyDirection(kept, out, 1);
            } else if (v == 2) {
                LoadReportVariant(g, 2, 0, true);
                if (e.CalcGroupStiffnessTable(out) != 0)
                    return RefuseStiffnessTable(g);
                CopyDirection(kept, out, 1);
                LoadReportVariant(g, 2, 1, true);
                if (e.CalcGroupStiffnessTable(out) != 0)
                    return RefuseStiffnessTable(g);
                CopyDirection(kept, out, 0);
            } else {
                LoadReportVariant(g, 3, 0, true);
                if (e.CalcGroupStiffnessTable(out) != 0)
                    return RefuseStiffnessTable(g);
                CopyDirection(kept, out, 1);
            }
            // Each section is written right after its variant's engine run, so it shows that
            // variant's kH values and springs.
            WriteModulusSection(f, 0, mode, &r, e.m_dE0Avg, e.m_dBeta, e.m_dBH, e.m_dKh, e.m_dRelaxFactor,
                                m_pKhUnrelaxed[0], m_pKhUnrelaxed[1], m_pKhUnrelaxed[2], m_pKh[0], m_pKh[1],
                                m_pKh[2], e.m_dLayerBeta, e.m_dK1, e.m_dK2, e.m_dK3, e.m_dK4, e.m_dKHinge,
                                static_cast<short>(v), GroupAngle(r, g));
        }
        // 72 = 2 × 2 × 3 × 6 doubles, so the group's table is added into the total as one flat
        // array.
        double* t = &total[0][0][0][0];
        const double* a = &kept[0][0][0][0];
        for (int i = 0; i < 72; ++i)
            t[i] += a[i];
        f->Printf("<RP>\n");
    }

    // The G terms are printed only in single-length mode with a projecting pile and a body load on
    // at least one of the first 51 cases.
    bool bodyLoads = false;
    if (r.m_nLengthMode == 0 && r.m_dProjection > 0.0) {
        const int cases = std::clamp<int>(r.m_nCases, 0, 51);
        for (int c = 0; c < cases; ++c)
            if (r.m_abPileLoad[c] != 0)
                bodyLoads = true;
    }
    f->Printf("<PRE>\n");
    f->Printf("　　　変位量計算用係数\n\n");
    f->Printf("　　　  杭群中心の変位と外力の関係\n\n");
    if (bodyLoads) {
        f->Printf("　　　    Axx･δx+Axy･δy+Axa･α = H0 + GH\n");
        f->Printf("　　　    Ayx･δx+Ayy･δy+Aya･α = V0 + GV\n");
        f->Printf("　　　    Aax･δx+Aay･δy+Aaa･α = M0 + GM\n\n");
        f->Printf("　　　　　ここに、GH : ΣFi･cosθi\n");
        f->Printf("　　　　　　　　　GV : -ΣFi･sinθi\n");
        f->Printf("　　　　　　　　　GM : Σ(Gi - Fi･xi･sinθi\n");
        f->Printf("　　　　　　　　　Fi : K<SUB>1</SUB>･<UPL>δx</UPL> - K<SUB>2</SUB>･<UPL>α</UPL>\n");
        f->Printf("　　　　　　　　　Gi : -K<SUB>3</SUB>･<UPL>δx</UPL> + K<SUB>4</SUB>･<UPL>α</UPL>\n\n");
    } else {
        f->Printf("　　　    Axx･δx+Axy･δy+Axa･α = H0\n");
        f->Printf("　　　    Ayx･δx+Ayy･δy+Aya･α = V0\n");
        f->Printf("　　　    Aax･δx+Aay･δy+Aaa･α = M0\n\n");
    }
    f->Printf("　　　  底版下面を水平とした各係数\n\n");
    // Both branches close the PRE before the matrices. The front-resistance variant adds the
    // kH·Be·Le terms to Axx, Axa and Aaa.
    if (FrontResistanceConsidered(r)) {
        WriteFrontResistance(r, e, f);
    } else {
        f->Printf("　　　    Axx =       Σ(K<SUB>1</SUB>･cos<SUP>2</sup>θi+Kv･sin<SUP>2</SUP>θi)\n");
        f->Printf("　　　    Axy = Ayx = Σ(Kv-K<SUB>1</SUB>)sinθi･cosθi\n");
        f->Printf("　　　    Axa = Aax = Σ{(Kv-K<SUB>1</SUB>)･xi･sinθi･cosθi-K<SUB>2</SUB>･cosθi}\n");
        f->Printf("　　　    Ayy =       Σ(Kv･cos<SUP>2</SUP>θi+K<SUB>1</SUB>･sin<SUP>2</SUP>θi)\n");
        f->Printf("　　　    Aya = Aay = "
                  "Σ{(Kv･cos<SUP>2</SUP>θi+K<SUB>1</SUB>･sin<SUP>2</SUP>θi)･xi+K<SUB>2</SUB>･sinθi}\n");
        f->Printf("　　　    Aaa =       "
                  "Σ{(Kv･cos<SUP>2</SUP>θi+K<SUB>1</SUB>･sin<SUP>2</SUP>θi)･xi<SUP>2</SUP>+(K<SUB>2</"
                  "SUB>+K<SUB>3</SUB>)･xi･sinθi+K<SUB>4</SUB>}\n\n");
        f->Printf("</PRE>\n");
    }
    // The matrices show the totals over all groups, not one group's table.
    WriteMatrices(r, e, total, f);
    return true;
}

// Stores a message with the 1-based group number in the engine's error buffer, truncated to its
// size. It returns false so the caller can return it directly.
bool CAntei::RefuseStiffnessTable(int g) {
    std::snprintf(m_KuiCalc.m_szCalcError, sizeof m_KuiCalc.m_szCalcError,
                  "杭種番号 %d の変位量計算用係数が計算できません。", g + 1);
    return false;
}

} // namespace zeko
