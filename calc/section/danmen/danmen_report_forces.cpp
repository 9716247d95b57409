// The chapter 断面計算 of the section report: for every pile with stress results, per load case
// and pile-kind No., its member forces along the pile (in tables of at most 60 rows), its
// bending-moment figure and its largest in-ground moments.
#include "calc/section/danmen/danmen.hpp"

#include "platform/text.hpp"
#include "record/vocabulary.hpp"
#include "report/figures/metafile.hpp"
#include "report/figures/moment.hpp"
#include "report/report_file.hpp"
#include "report/report_text.hpp"

#include <algorithm>
#include <vector>

namespace zeko {

namespace {

// Force points per table. A pile with more points is split into tables of this many rows, with a
// page break between them; for example, 130 points give tables of 60, 60 and 10 rows.
constexpr int kRowsPerTable = 60;

// Only a direction of exactly 1.0 gives the first word. Any other value, such as 2.0 or 0, gives
// the second word. A structure code of 1 switches to the wall wording.
const char* DirectionWord(const CDesignRecord* r, double direction) {
    const bool wall = r->m_nStructure == 1;
    return direction == 1.0 ? (wall ? "断面方向" : "橋軸方向") : (wall ? "延長方向" : "直角方向");
}

// Emits the opening of a force table for a head mode. Mode 1 has six columns: depth, one
// displacement, and M and S for both fixed and hinged head. Mode 2 has four columns, hinged head
// only. Any other mode has seven columns: a displacement, M and S for each head condition. The row
// count passed in must include the two header rows. The table is left inside <LOOP>, so the caller
// must close both </LOOP> and </TABLE>.
void WriteTableHead(CReportFile* f, int mode, int rows) {
    f->Printf("<INDENT NO=6>\n");
    if (mode == 1) {
        f->Printf("<TABLE ROW=%d,COL=6>\n", rows);
        f->Printf("<COLWIDTH=8,SCOL=0,ECOL=0>\n");
        f->Printf("<COLWIDTH=10,SCOL=1,ECOL=1>\n");
        f->Printf("<COLWIDTH=12,SCOL=2,ECOL=5>\n");
        f->Printf("<HEADER>\n");
        f->Printf("<TL=9,SROW=0,SCOL=0,EROW=1,ECOL=0>\n");
        f->Printf("<TL=9,SROW=0,SCOL=1,EROW=1,ECOL=1>\n");
        f->Printf("<TL=9,SROW=0,SCOL=2,EROW=0,ECOL=3>\n");
        f->Printf("<TL=9,SROW=0,SCOL=4,EROW=0,ECOL=5>\n");
        f->Printf("<TL=9,SROW=1,SCOL=2,EROW=1,ECOL=2>\n");
        f->Printf("<TL=9,SROW=1,SCOL=3,EROW=1,ECOL=3>\n");
        f->Printf("<TL=9,SROW=1,SCOL=4,EROW=1,ECOL=4>\n");
        f->Printf("<TL=9,SROW=1,SCOL=5,EROW=1,ECOL=5>\n");
        f->Printf("<TD=深　度,  ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
        f->Printf("<TD=(m),     ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
        f->Printf("<TD=変　位,  ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        f->Printf("<TD=(mm),    ROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        f->Printf("<TD=杭頭剛結,ROW=0,SCOL=2,ECOL=3,ALIGN=CENTER>\n");
        f->Printf("<TD=M (kN･m),ROW=1,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
        f->Printf("<TD=S (kN),  ROW=1,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
        f->Printf("<TD=杭頭ヒンジ,ROW=0,SCOL=4,ECOL=5,ALIGN=CENTER>\n");
        f->Printf("<TD=M (kN･m),  ROW=1,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
        f->Printf("<TD=S (kN),    ROW=1,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
    } else if (mode == 2) {
        f->Printf("<TABLE ROW=%d,COL=4>\n", rows);
        f->Printf("<COLWIDTH=8,SCOL=0,ECOL=0>\n");
        f->Printf("<COLWIDTH=10,SCOL=1,ECOL=1>\n");
        f->Printf("<COLWIDTH=12,SCOL=2,ECOL=3>\n");
        f->Printf("<HEADER>\n");
        f->Printf("<TL=9,SROW=0,SCOL=0,EROW=1,ECOL=0>\n");
        f->Printf("<TL=9,SROW=0,SCOL=1,EROW=1,ECOL=1>\n");
        f->Printf("<TL=9,SROW=0,SCOL=2,EROW=0,ECOL=3>\n");
        f->Printf("<TL=9,SROW=1,SCOL=2,EROW=1,ECOL=2>\n");
        f->Printf("<TL=9,SROW=1,SCOL=3,EROW=1,ECOL=3>\n");
        f->Printf("<TD=深　度,  ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
        f->Printf("<TD=(m),     ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
        f->Printf("<TD=変　位,  ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        f->Printf("<TD=(mm),    ROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        f->Printf("<TD=杭頭ヒンジ,ROW=0,SCOL=2,ECOL=3,ALIGN=CENTER>\n");
        f->Printf("<TD=M (kN･m),  ROW=1,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
        f->Printf("<TD=S (kN),    ROW=1,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
    } else {
        f->Printf("<TABLE ROW=%d,COL=7>\n", rows);
        f->Printf("<COLWIDTH=8,SCOL=0,ECOL=0>\n");
        f->Printf("<COLWIDTH=10,SCOL=1,ECOL=6>\n");
        f->Printf("<HEADER>\n");
        f->Printf("<TL=9,SROW=0,SCOL=0,EROW=1,ECOL=0>\n");
        f->Printf("<TL=9,SROW=0,SCOL=1,EROW=0,ECOL=3>\n");
        f->Printf("<TL=9,SROW=1,SCOL=1,EROW=1,ECOL=1>\n");
        f->Printf("<TL=9,SROW=1,SCOL=2,EROW=1,ECOL=2>\n");
        f->Printf("<TL=9,SROW=1,SCOL=3,EROW=1,ECOL=3>\n");
        f->Printf("<TL=9,SROW=0,SCOL=4,EROW=0,ECOL=6>\n");
        f->Printf("<TL=9,SROW=1,SCOL=4,EROW=1,ECOL=4>\n");
        f->Printf("<TL=9,SROW=1,SCOL=5,EROW=1,ECOL=5>\n");
        f->Printf("<TL=9,SROW=1,SCOL=6,EROW=1,ECOL=6>\n");
        f->Printf("<TD=深　度,  ROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
        f->Printf("<TD=(m),     ROW=1,SCOL=0,ECOL=0,ALIGN=CENTER>\n");
        f->Printf("<TD=杭頭剛結,ROW=0,SCOL=1,ECOL=3,ALIGN=CENTER>\n");
        f->Printf("<TD=変位(mm), ROW=1,SCOL=1,ECOL=1,ALIGN=CENTER>\n");
        f->Printf("<TD=M (kN･m),ROW=1,SCOL=2,ECOL=2,ALIGN=CENTER>\n");
        f->Printf("<TD=S (kN),  ROW=1,SCOL=3,ECOL=3,ALIGN=CENTER>\n");
        f->Printf("<TD=杭頭ヒンジ,ROW=0,SCOL=4,ECOL=6,ALIGN=CENTER>\n");
        f->Printf("<TD=変位(mm), ROW=1,SCOL=4,ECOL=4,ALIGN=CENTER>\n");
        f->Printf("<TD=M (kN･m),  ROW=1,SCOL=5,ECOL=5,ALIGN=CENTER>\n");
        f->Printf("<TD=S (kN),    ROW=1,SCOL=6,ECOL=6,ALIGN=CENTER>\n");
    }
    f->Printf("</HEADER>\n");
    f->Printf("<LOOP>\n");
}

// Writes force point i as table row `row`. The column layout must match WriteTableHead for the
// same mode. In mode 1 the single displacement column is the fixed-head value, and the hinged
// displacement is not printed.
void WriteForceRow(CReportFile* f, int mode, const StressResult& a, int i, int row) {
    f->Printf("<TD=%6.2f,ROW=%d,SCOL=0,ECOL=0,ALIGN=CENTER>\n", +a.adDepth[i], row);
    if (mode == 2) {
        f->Printf("<TD=%7.2f,ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", +a.adDispHinged[i], row);
        f->Printf("<TD=%9.2f,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", +a.adMomentHinged[i], row);
        f->Printf("<TD=%9.2f,ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", +a.adShearHinged[i], row);
        return;
    }
    f->Printf("<TD=%7.2f,ROW=%d,SCOL=1,ECOL=1,ALIGN=CENTER>\n", +a.adDispFixed[i], row);
    f->Printf("<TD=%9.2f,ROW=%d,SCOL=2,ECOL=2,ALIGN=CENTER>\n", +a.adMomentFixed[i], row);
    f->Printf("<TD=%9.2f,ROW=%d,SCOL=3,ECOL=3,ALIGN=CENTER>\n", +a.adShearFixed[i], row);
    if (mode == 1) {
        f->Printf("<TD=%9.2f,ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", +a.adMomentHinged[i], row);
        f->Printf("<TD=%9.2f,ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", +a.adShearHinged[i], row);
    } else {
        f->Printf("<TD=%7.2f,ROW=%d,SCOL=4,ECOL=4,ALIGN=CENTER>\n", +a.adDispHinged[i], row);
        f->Printf("<TD=%9.2f,ROW=%d,SCOL=5,ECOL=5,ALIGN=CENTER>\n", +a.adMomentHinged[i], row);
        f->Printf("<TD=%9.2f,ROW=%d,SCOL=6,ECOL=6,ALIGN=CENTER>\n", +a.adShearHinged[i], row);
    }
}

} // namespace

// Builds the heading suffix for buoyancy (浮力) or uplift (揚圧力), chosen by water level type 2. For
// example, case 2 with its buoyancy flag set and water type 1 gives "浮力考慮". If that case's check
// entry has m_nKhSet 2 and no liquefaction flag, it becomes "浮力考慮  液状化無視".
std::string CDanmen::BuoyancyText(int c, int pile) const {
    const CDesignRecord* r = m_pRecord;
    std::string text = r->m_nWaterLevelType == 2 ? "揚圧力" : "浮力";
    bool considered = false;
    // The manual slot's per-pile flag decides in two situations: a single-length design whose
    // calculation sits on the manual case, or a case index at or past the manual slot. A pile
    // outside 0..kDanmenPiles-1 counts as ignored. A negative case that is not manual also leaves
    // it ignored.
    if ((r->m_nLengthMode == 0 && m_pCalc->m_nCase == kManualCase) || c >= kManualCase)
        considered =
            pile >= 0 && pile < kDanmenPiles && m_pCalc->m_aCasePileInfo[kManualCase][pile].m_nBuoyancy != 0;
    else if (c >= 0)
        considered = r->m_aCases[c].m_nBuoyancy != 0;
    text += considered ? "考慮" : "無視";
    // The liquefaction suffix appears only when results exist, not only liquefaction-ignored cases
    // were run, and the case is a calculated one. Its entry index must also be in range and name a
    // check case with more than one Kh set.
    if (r->m_nAnteiDone != 0 && r->m_nLiqIgnoredOnly == 0 && c >= 0 && c < kManualCase) {
        const int entry = r->m_aCaseEntry[c];
        if (entry >= 0 && entry < kManualCase && r->m_aCheckCases[entry].m_nKhSet > 1)
            text += r->m_aCheckCases[entry].m_nLiquefaction != 0 ? "  液状化考慮" : "  液状化無視";
    }
    return text;
}

// Walks every pile kind, then every load case, then the stored result pairs of that kind. It
// prints each matching pile once, with its force tables, its moment figure and its largest
// in-ground moments.
void CDanmen::WriteSectionForces(CReportFile* f) {
    const CDesignRecord* r = m_pRecord;
    const int mode = m_pCalc->m_nHeadMode;
    f->Printf("<PRE>\n");
    f->Printf("<OUTLINE,LEVEL=2>　断面計算</OUTLINE>\n\n");
    const bool results = r->m_nAnteiDone != 0;
    // Clamping keeps calculated case indices below the manual slot, even for a negative or
    // oversized case count.
    const int cases = std::clamp<int>(r->m_nCases, 0, kManualCase);
    std::vector<int> caseList;
    // With results every calculated case is listed. Without them only the manual slot is, so the
    // single manual calculation is reported alone.
    if (results)
        for (int i = 0; i < cases; ++i)
            caseList.push_back(i);
    else
        caseList.push_back(kManualCase);
    for (int g = 0; g < kDanmenKinds; ++g) {
        const CStressResultList& list = m_aStressResults[g];
        bool kindHeading = false;
        for (int i : caseList) {
            bool caseHeading = false;
            // Indexed by pile number minus one, so a second record pair for the same pile and case
            // is skipped.
            std::vector<bool> printed(kDanmenSelPiles, false);
            // A different-length case lists its pile positions by its direction; the single
            // calculation takes the direction its records carry.
            short rows[kDanmenSelPiles] = {}, cols[kDanmenSelPiles] = {};
            // Zero means the pile positions have not been listed yet, or that listing failed.
            // Either way the next pile of the case asks again.
            short listed = 0;
            // Records come in pairs: a at the even index supplies the forces, and b supplies the
            // depths of the half-moment curve. A trailing odd record is never read.
            for (int l = 0; l + 1 < list.GetSize(); l += 2) {
                const StressResult& a = list.GetAt(l);
                const StressResult& b = list.GetAt(l + 1);
                // In mode 2 the second record of the pair decides case and pile; in every other
                // mode the first one does.
                const StressResult& decider = mode == 2 ? b : a;
                // The case index is stored as a double and truncated before comparison.
                if (static_cast<int>(decider.item.dCaseIndex) != i)
                    continue;
                // Pile numbers in the records are 1-based.
                const int pile = static_cast<int>(decider.item.dPileNo) - 1;
                if (pile < 0 || pile >= kDanmenSelPiles || printed[static_cast<std::size_t>(pile)])
                    continue;
                printed[static_cast<std::size_t>(pile)] = true;

                f->Printf("<PROTECT>\n");
                f->Printf("<PRE>\n");
                // The case name in the pile's own record is used in the single-length heading and
                // for the manual case.
                const std::string caseName = NormaliseLoadStateName(ToUtf8(FieldText(a.szLoadCase)),
                                                                    static_cast<short>(a.item.dCaseKind));
                // Default length for the figure. In different-length mode it is replaced by the
                // embedded length of the pile's kind when that kind is in range.
                double pileLength = r->m_dEmbedLength + r->m_dProjection;
                if (r->m_nLengthMode == 0) {
                    // With results the case heading is printed once per case. Without them it is
                    // repeated for every pile.
                    if (!caseHeading || !results) {
                        f->Printf("<OUTLINE,LEVEL=3>　　%s  %s  %s</OUTLINE>\n\n",
                                  DirectionWord(r, a.item.dDirection), ReportText(caseName).c_str(),
                                  BuoyancyText(i, pile).c_str());
                        caseHeading = true;
                    }
                    f->Printf("　　　杭 No. %d\n\n", pile + 1);
                } else {
                    const bool calculated = i < kManualCase;
                    // A calculated case takes its direction from the case record. The manual case
                    // maps a record direction of 1.0 to 1 and anything else to 2.
                    const int direction =
                        calculated ? +r->m_aCases[i].m_nDirection : (a.item.dDirection == 1.0 ? 1 : 2);
                    // Pile positions are listed once per case. A nonzero return is taken as
                    // failure, which resets the count so a later pile retries.
                    if (listed == 0 &&
                        m_pCalc->ListPilePositions(static_cast<short>(i), static_cast<short>(direction), rows,
                                                   cols, &listed) != 0)
                        listed = 0;
                    // The slope direction decides whether the pile's kind number comes from the
                    // rows array or the cols array. Slope 0 pairs with direction 1 and slope 1
                    // with direction 2.
                    const bool aligned =
                        (r->m_nSlopeDir == 0 && direction == 1) || (r->m_nSlopeDir == 1 && direction == 2);
                    const bool known = pile < listed;
                    // A pile beyond the listed positions falls back to the kind index g.
                    const int k = known ? (aligned ? rows[pile] : cols[pile]) : g;
                    // The kind heading is printed once per kind, numbered from the first pile
                    // printed for it.
                    if (!kindHeading) {
                        f->Printf("<OUTLINE,LEVEL=3>　  杭種番号%d</OUTLINE>\n\n", k + 1);
                        kindHeading = true;
                    }
                    if (!caseHeading) {
                        const std::string name =
                            calculated ? NormaliseLoadStateName(ToUtf8(FieldText(r->m_aCases[i].m_szName)),
                                                                r->m_aCases[i].m_nKind)
                                       : caseName;
                        f->Printf("<OUTLINE,LEVEL=4>　　%s  %s  %s</OUTLINE>\n\n",
                                  DirectionWord(r, direction), ReportText(name).c_str(),
                                  BuoyancyText(i, pile).c_str());
                        caseHeading = true;
                    }
                    // Positions are printed 1-based. An unlisted pile prints 0-0.
                    const int row = known ? rows[pile] + 1 : 0;
                    const int col = known ? cols[pile] + 1 : 0;
                    // Only the label order changes with direction. The numbers are always printed
                    // as row, then column.
                    if (direction == 1)
                        f->Printf("　　　 No 軸-直 %d-%d\n\n", row, col);
                    else
                        f->Printf("　　　 No 直-軸 %d-%d\n\n", row, col);
                    // The range check guards the embedded-length array against a kind taken from
                    // the position lists.
                    if (k >= 0 && k < kDanmenKinds)
                        pileLength = r->m_aEmbedLength[k] + r->m_dProjection;
                }

                const int n = a.ForcePointCount();
                f->Printf("　　　地中部断面力\n\n");
                f->Printf("</PRE>\n");
                // The `first == 0` term makes one pass even with no points. That pass writes a
                // table of only its two header rows. For n = 130 the passes start at 0, 60 and
                // 120, with counts 60, 60 and 10.
                for (int first = 0; first < n || first == 0; first += kRowsPerTable) {
                    const int count = std::min(kRowsPerTable, n - first);
                    // A head mode outside 1..3 prints no table. The protect block is still closed.
                    if (mode >= 1 && mode <= 3) {
                        WriteTableHead(f, mode, count + 2);
                        // Must equal the COL count that WriteTableHead wrote for this mode.
                        const int columns = mode == 1 ? 6 : (mode == 2 ? 4 : 7);
                        for (int c = 0; c < columns; ++c)
                            f->Printf("<TL=9,SROW=2,SCOL=%d,EROW=%d,ECOL=%d>\n", c, count + 1, c);
                        for (int j = 0; j < count; ++j)
                            WriteForceRow(f, mode, a, first + j, j + 2);
                        f->Printf("</LOOP>\n");
                        f->Printf("</TABLE>\n");
                    }
                    f->Printf("</PROTECT>\n");
                    // A page break is written only when more points remain after this chunk.
                    if (first + kRowsPerTable < n)
                        f->Printf("<RP>\n");
                    if (n <= kRowsPerTable)
                        break;
                }

                f->Printf("<BR>\n");
                // The figure takes its maximum moment and the moments from a, and the depths from
                // b. It has two half-curves of HalfPointCount points each.
                MomentTable table;
                table.dMaxMoment = a.dMmaxCheck;
                table.nPoints = a.HalfPointCount();
                for (int s = 0; s < 2; ++s)
                    for (int p = 0; p < table.nPoints; ++p) {
                        table.adMoment[s][p] = a.afHalfMoment[s][p];
                        table.adDepth[s][p] = b.afHalfDepth[s][p];
                    }
                // Named by kind and pair index, so each figure in this chapter gets its own file;
                // kind 0 with the pair at index 4 gives DANMS0-4.EMF.
                const std::string file = Format("DANMS%d-%d.EMF", g, l);
                const auto line = DrawFigureMetafile(*r, file, ImgForm{30, ImgForm::kNone}, [&](CDC& dc) {
                    CMomentFigure figure;
                    CRect rect(0, 0, 400, 540);
                    CSize size(400, 540);
                    // Drawn into a fixed 400×540 area with the design's head fixity and the pile
                    // length chosen above.
                    figure.Draw(&dc, &rect, &size, r->m_nHeadFix, pileLength, &table, 100);
                });
                // The metafile line is written only when drawing produced one.
                if (line)
                    f->Printf("%s", line->c_str());

                f->Printf("<BR>\n");
                f->Printf("<PROTECT><PRE>\n");
                f->Printf("\n　　　地中部最大モーメント\n");
                // Mode 2 reports the hinged head alone, so the fixed-head maximum is left out.
                if (mode != 2)
                    f->Printf("　　　    杭頭剛結　　%8.3f (kN･m)   深さ　 %6.3f (m)\n", +a.dBodyMomentFixed,
                              +a.dBodyMomentDepthFixed);
                f->Printf("　　　    杭頭ヒンジ  %8.3f (kN･m)   深さ   %6.3f (m)\n\n", +a.dBodyMomentHinged,
                          +a.dBodyMomentDepthHinged);
                f->Printf("　　　       Mmax = %8.3f (kN･m)\n\n", +a.dMmax);
                f->Printf("　　　    　 1/2Mmaxの位置　　　    深さ   %6.3f (m)\n\n", +a.dHalfDepth);
                f->Printf("</PRE></PROTECT>\n");
                // Each pile ends on its own page.
                f->Printf("<RP>\n");
            }
        }
    }
}

} // namespace zeko
