// The chapter 負の周面摩擦による杭体照査 of the section report: per pile-kind No. whose check
// was requested, the pile body against the axial force that negative skin friction adds to the
// dead-load reactions, P = 1.2 (P0 + Pnf + W') ≦ Pa, as the check dialog computed it. The
// detailed calculation adds the formula with its values in the steel or the concrete form.
#include "calc/section/danmen/danmen.hpp"

#include "record/vocabulary.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"

#include <algorithm>
#include <string>

namespace zeko {

namespace {

// Tag formats for the table writer. This chapter's tags put a space after each comma.
constexpr ReportTableForm kNegativeForm{
    .table = "<TABLE ROW=%d, COL=%d>\n",
    .width = "<COLWIDTH=%2d, SCOL=%d, ECOL=%d>\n",
    .headRule = "<TL=%d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n",
    .rule = "<TL=%d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n",
    .cell = "ROW=%d, SCOL=%d, ECOL=%d, ALIGN=%s>\n",
};

// Steel piles check the net steel section (σy Ap); concrete piles, and SC piles checked on their
// PHC section, the concrete one.
bool SteelForm(const CDesignRecord& r, int i) {
    const int kind = r.m_nPileKind;
    return kind == kPileSteelPipe || kind == kPileHSteel || kind == kPileSoilCement ||
           (kind == kPileSc && r.m_aNfMember[i] == 0);
}

} // namespace

// Summary mode (1) nests a level-3 heading and prints only the tables. Any other value starts a
// new page with a level-2 heading and adds the formula and symbol list for each kind.
void CDanmen::WriteNegativeFrictionCheck(CReportFile* f, int summary) {
    const CDesignRecord* r = m_pRecord;
    const int groups = std::clamp(r->GetGroupCount(), 0, kDanmenKinds);
    bool any = false;
    // Nothing is written unless at least one group has its check set to 1, a positive case count
    // and a calculated block.
    for (int i = 0; i < groups && !any; ++i)
        any = r->m_aNfCheck[i] == 1 && m_aNegFrictionResults[i].m_nCaseCount > 0 &&
              m_aNegFrictionResults[i].m_bCalculated != 0;
    if (!any)
        return;
    const int level = summary == 1 ? 3 : 2;
    if (summary != 1)
        f->Printf("<RP>\n");
    f->Printf("<PROTECT><PRE>\n");
    if (summary == 1)
        f->Printf("<OUTLINE,LEVEL=%d>　  負の周面摩擦による杭体照査</OUTLINE>\n\n", level);
    else
        f->Printf("<OUTLINE,LEVEL=%d>　負の周面摩擦による杭体照査</OUTLINE>\n\n", level);
    // Any nonzero structure code selects the wall direction words here.
    const bool wall = r->m_nStructure != 0;
    bool first = true;
    // This loop prints every group whose check flag is nonzero. A group with no cases still gets
    // its heading and a table of only the two header rows.
    for (int i = 0; i < groups; ++i) {
        if (r->m_aNfCheck[i] == 0)
            continue;
        const NegativeFrictionBlock& b = m_aNegFrictionResults[i];
        // The previous group closed its protect and pre blocks, so later groups open them again.
        if (!first) {
            f->Printf("<PROTECT><PRE>\n");
            f->Printf("\n");
        }
        first = false;
        // Kind headings appear only in different-length mode.
        if (r->m_nLengthMode == 1)
            f->Printf("<OUTLINE,LEVEL=%d>　  杭種番号%d</OUTLINE>\n\n", level + 1, i + 1);
        if (summary != 1) {
            const bool steel = SteelForm(*r, i);
            if (steel)
                f->Printf("　　P = 1.2×(P0+Pnf+W') ≦ Pa = σyAp\n");
            else
                f->Printf("　　P = 1.2×(P0+Pnf+W') ≦ Pa = 0.85･σck･Ac+σy･As\n");
            f->Printf("\n");
            f->Printf("　　ここに、P   : 負の周面摩擦による外力 (kN)\n");
            f->Printf("　　　　　　Pa  : 杭の耐力 (kN)\n");
            f->Printf("　　　　　　P0  : 死荷重による杭頭反力 (kN)\n");
            f->Printf("　　　　　　Pnf : 負の周面摩擦力 (kN)\n");
            f->Printf("　　　　　　W'  : 中立点より上部部分の杭の有効重量 %8.2f (kN)\n",
                      +r->m_aNfEffectiveWeight[i]);
            if (steel) {
                f->Printf("　　　　　　σy : 鋼材の降伏点　　　　　　　　　　 %8.2f (N/mm<sup>2</sup>)\n",
                          +r->m_aNfYieldPoint[i]);
                // The corrosion allowance is printed rounded to whole millimetres inside the
                // label.
                f->Printf("　　　　　　Ap  : 杭の純断面積(腐食代%.0fmm)　　　　  %8.5f (m<sup>2</sup>)\n",
                          +r->m_aNfCorrosion[i], b.m_dSteelPipeArea);
            } else {
                f->Printf("　　　　　　σck: 杭体コンクリートの設計基準強度　 %8.2f (N/mm<sup>2</sup>)\n",
                          +r->m_aNfConcreteStrength[i]);
                f->Printf("　　　　　　Ac  : 杭の断面積　　　　　　　　　　　 %8.5f (m<sup>2</sup>)\n",
                          b.m_dConcreteArea);
                f->Printf("　　　　　　σy : 鋼材の降伏点　　　　　　　　　　 %8.2f (N/mm<sup>2</sup>)\n",
                          +r->m_aNfYieldPoint[i]);
                // The area is stored in square metres and printed in square millimetres, so 0.0012
                // prints as 1200.0.
                f->Printf("　　　　　　As  : 鋼材の断面積　　　　　　　　　　 %8.1f (mm<sup>2</sup>)\n",
                          b.m_dSteelArea * 1e6);
            }
            f->Printf("</PRE></PROTECT>\n");
            // The detailed form has already closed the first protect block. The table gets a
            // protect block of its own, which is closed after the table.
            f->Printf("<PROTECT>\n");
            f->Printf("<BR>");
            f->Printf("<INDENT NO=3>\n");
        } else {
            // The summary form keeps the protect block opened with the heading, so heading and
            // table stay together.
            f->Printf("</PRE>\n");
            f->Printf("<INDENT NO=2>\n");
        }
        // The count comes from the dialog's block, which holds 50 rows.
        const int n = std::clamp(b.m_nCaseCount, 0, 50);
        CReportTableWriter t(f, r->m_nUnitSI != 0, kNegativeForm);
        // Two header rows above the n case rows, and seven columns.
        t.Open(n + 2, {{4}, {10}, {8}, {12}, {12}, {12}, {15}});
        t.BeginHeader();
        t.RuleColumns(9, 0, 1);
        t.Head(0, 0, 0, "No", kReportCenter, "     ");
        t.Head(0, 1, 1, "方　向", kReportCenter, " ");
        // The column title follows the same water-level rule as the section headings.
        t.Head(0, 2, 2, r->m_nWaterLevelType == 2 ? "揚圧力" : "浮　力", kReportCenter, " ");
        t.Head(0, 3, 3, "P0", kReportCenter, "     ");
        t.Head(1, 3, 3, "(kN)", kReportCenter, "   ");
        const char* names[3] = {"Pnf", "P", "Pa"};
        const char* gaps[3] = {"    ", "      ", "     "};
        for (int c = 4; c <= 6; ++c) {
            t.Head(0, c, c, names[c - 4], kReportCenter, gaps[c - 4]);
            t.Head(1, c, c, "(kN)", kReportCenter, "   ");
        }
        t.EndHeader();
        t.BeginLoop();
        t.Rule(11, 2, 0, n + 1, 6);
        const int cases = std::clamp<int>(r->m_nCases, 0, kManualCase);
        for (int row = 0; row < n; ++row) {
            const int tr = row + 2;
            // A case index outside the calculated cases prints the second direction word and 無 for
            // buoyancy.
            const int c = b.m_aCaseIndex[row];
            const bool known = c >= 0 && c < cases;
            const int direction = known ? +r->m_aCases[c].m_nDirection : 0;
            const bool buoyancy = known && r->m_aCases[c].m_nBuoyancy != 0;
            t.Head(tr, 0, 0, std::to_string(row + 1), kReportCenter, "   ");
            t.Head(tr, 1, 1,
                   direction == 1 ? (wall ? "断面方向" : "橋軸方向") : (wall ? "延長方向" : "直角方向"),
                   kReportCenter, "    ");
            t.Head(tr, 2, 2, buoyancy ? "有" : "無", kReportCenter, "    ");
            t.Number(tr, 3, "%6.2f", b.m_aHeadForce[row], " ");
            // Pnf is a single value per kind, repeated on every row.
            t.Number(tr, 4, "%6.2f", b.m_dFrictionForce, " ");
            t.Number(tr, 5, "%6.2f", b.m_aExternalForce[row], " ");
            // Only a strictly larger P is marked ＞. For example, P 812.40 against Pa 800.00 prints
            // "＞  800.00", while equal values print ≦.
            const bool over = b.m_aExternalForce[row] > b.m_dResistance;
            t.Head(tr, 6, 6,
                   std::string(over ? "＞ " : "≦") + " " + t.NumberText(6, "%6.2f", b.m_dResistance),
                   kReportCenter, " ");
        }
        t.Close();
        f->Printf("</PROTECT>\n");
    }
}

} // namespace zeko
