// The stress tables of PHC, SC and cast-in-place piles in the section report, on the frame of
// the other kinds' tables (danmen_report_tables.cpp): the PHC table also serves the PHC lower
// pile of an SC design, the cast-in-place table prints its fillers and the outermost-bar note.
// Values are read from the stored result records by byte, as each kind lays them out.
#include "calc/section/danmen/danmen.hpp"
#include "calc/section/danmen/danmen_report_blocks.hpp"

#include "record/vocabulary.hpp"
#include "report/report_file.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeko {

using namespace danmen_report;

namespace {

// Class 1 is A種 and 2 is B種. Any other value prints C種.
const char* ClassText(int c) {
    return c == 1 ? "A種" : (c == 2 ? "B種" : "C種");
}

// A value cell of the tables whose cell format is "<TD=<number>,ROW=...".
void Value(CReportFile* f, const char* format, double v, int row, int c) {
    // The format must take the value first, then the row, then the column twice.
    f->Printf(format, v, row, c, c);
}

} // namespace

// Filter 2 selects the PHC lower pile of an SC design. That table packs its rows to the shear
// method stored in its records. The ordinary PHC table keeps a fixed 32-row layout and leaves
// unused cells empty.
void CDanmen::WritePhcStressTable(CReportFile* f, int detail, int filter) {
    const CDesignRecord* r = m_pRecord;
    const bool lower = filter == 2;
    const int groups = std::clamp(r->GetGroupCount(), 0, kDanmenKinds);
    int notFirst = 0;
    for (int i = 0; i < groups; ++i) {
        // A group with no rows for this detail level and filter gets neither heading nor table.
        const ReportRows rows = GetReportRows(detail, i, r->m_nHeadFix, filter);
        if (rows.empty())
            continue;
        const int n = static_cast<int>(rows.size());
        // Headings are written only in different-length mode. notFirst is set only when detail is
        // 0, so only that form puts a page break before later groups and a single 応力度計算 heading
        // before the first.
        if (r->m_nLengthMode == 1) {
            if (notFirst != 0)
                f->Printf("<RP>\n");
            f->Printf("<PRE>\n");
            if (detail == 0) {
                if (notFirst == 0)
                    f->Printf("<OUTLINE,LEVEL=3>    応力度計算</OUTLINE>\n\n");
                notFirst = 1;
                if (lower) {
                    f->Printf("<RP>\n");
                    f->Printf("<OUTLINE,LEVEL=4>      杭種番号 %d (PHC杭)</OUTLINE>\n\n", i + 1);
                } else {
                    f->Printf("<OUTLINE,LEVEL=4>      杭種番号 %d</OUTLINE>\n\n", i + 1);
                }
            } else if (lower) {
                f->Printf("<RP>\n");
                f->Printf("<OUTLINE,LEVEL=3>    杭種番号 %d (PHC杭)</OUTLINE>\n\n", i + 1);
            } else {
                f->Printf("<OUTLINE,LEVEL=3>    杭種番号 %d</OUTLINE>\n\n", i + 1);
            }
            f->Printf("</PRE>\n");
        }
        // The lower pile was computed with its own constants: the first record carries them.
        int method = r->m_nShearMethod;
        int rect = r->m_nRectConvert;
        if (lower) {
            // Byte offsets 432 and 440 of the first row hold the method and rectangle flag that
            // the lower pile was computed with.
            method = static_cast<int>(At(*rows[0], 432));
            rect = static_cast<int>(At(*rows[0], 440));
        }
        // Decides whether the three effective-section rows are present.
        const bool effective = method == 2 || rect == 0;
        int tableRows = 32;
        // For method 1 with rectangle flag 0, the size is 26 + 3 = 29 rows, and the last label,
        // 有効高, lands on row 28. For method 2 it is 27 + 3 = 30 rows.
        if (lower)
            tableRows = (method == 2 ? 27 : 26) + (effective ? 3 : 0);
        // A column of a named position carries the method it was computed with to the columns
        // after it, across the blocks of the No.
        int colMethod = method;
        int colRect = rect;
        // Each block holds k result columns starting at row index b. Column c reads rows[b + c -
        // 1], and column 0 carries the labels.
        ForEachBlock(n, [&](int b, int k) {
            OpenBlock(f, "<TABLE ROW=%d, COL=%d,ALIGN=CENTER>\n", tableRows, k);
            // Rules run from column 0 so the label column is boxed like the values.
            for (int c = 0; c <= k; ++c) {
                WriteHeadRuling(f, c);
                f->Printf("<TL=9, SROW=11, SCOL=%d, EROW=14, ECOL=%d>\n", c, c);
                f->Printf("<TL=9, SROW=15, SCOL=%d, EROW=17, ECOL=%d>\n", c, c);
                if (!lower) {
                    f->Printf("<TL=9, SROW=18, SCOL=%d, EROW=20, ECOL=%d>\n", c, c);
                    f->Printf("<TL=9, SROW=21, SCOL=%d, EROW=28, ECOL=%d>\n", c, c);
                    f->Printf("<TL=9, SROW=29, SCOL=%d, EROW=31, ECOL=%d>\n", c, c);
                } else if (method == 1) {
                    f->Printf("<TL=9, SROW=18, SCOL=%d, EROW=20, ECOL=%d>\n", c, c);
                    f->Printf("<TL=9, SROW=21, SCOL=%d, EROW=25, ECOL=%d>\n", c, c);
                    if (rect == 0)
                        f->Printf("<TL=9, SROW=26, SCOL=%d, EROW=28, ECOL=%d>\n", c, c);
                } else {
                    f->Printf("<TL=9, SROW=18, SCOL=%d, EROW=19, ECOL=%d>\n", c, c);
                    f->Printf("<TL=9, SROW=20, SCOL=%d, EROW=21, ECOL=%d>\n", c, c);
                    f->Printf("<TL=9, SROW=22, SCOL=%d, EROW=26, ECOL=%d>\n", c, c);
                    if (effective)
                        f->Printf("<TL=9, SROW=27, SCOL=%d, EROW=29, ECOL=%d>\n", c, c);
                }
            }
            if (lower)
                f->Printf("<TD=PHC杭,\t\t\t\t\t\t\tROW=2, SCOL=0, ECOL=0, ALIGN=CENTER>\n");
            WriteHeadLabels(f);
            f->Printf("<TD= 杭　　径        (mm),\t\t\t\tROW=11, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= 肉　　厚        (mm),\t\t\t\tROW=12, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= 断面積　　　　A (mm<SUP>2</SUP>), ROW=13, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= 断面係数　　　Z (mm<SUP>3</SUP>), ROW=14, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= σp             (N/mm<SUP>2</SUP>), ROW=15, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= N/A             (N/mm<SUP>2</SUP>), ROW=16, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= M/Z             (N/mm<SUP>2</SUP>), ROW=17, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= σmax           (N/mm<SUP>2</SUP>), ROW=18, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= σmin           (N/mm<SUP>2</SUP>), ROW=19, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            const char* tau = "<TD= τ              (N/mm<SUP>2</SUP>), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n";
            const char* tauA1 =
                "<TD= τa1            (N/mm<SUP>2</SUP>), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n";
            const char* cn = "<TD= CN                                , ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n";
            const char* tauA =
                "<TD= τa             (N/mm<SUP>2</SUP>), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n";
            const char* sc = "<TD= Sc              (kN)              , ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n";
            const char* ss = "<TD= Ss                                , ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n";
            const char* ps = "<TD= Ps              (kN)              , ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n";
            // t numbers the label rows from 20. The upper layout always uses rows 20-31. The lower
            // layout skips rows its method does not produce, so its labels stay packed.
            int t = 20;
            if (!lower || method == 1)
                f->Printf(tau, t++);
            f->Printf("<TD= σca            (N/mm<SUP>2</SUP>), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", t++);
            f->Printf("<TD= σca'           (N/mm<SUP>2</SUP>), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", t++);
            f->Printf(tauA1, t++);
            f->Printf(cn, t++);
            if (!lower || method == 1)
                f->Printf(tauA, t++);
            // Sc, Ss and Ps appear in the upper layout, and in the lower one for any method other
            // than 1.
            if (!lower || method != 1) {
                f->Printf(sc, t++);
                f->Printf(ss, t++);
                f->Printf(ps, t++);
            }
            if (!lower || effective) {
                f->Printf("<TD= 鋼材配置半径    (mm)              , ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n",
                          t++);
                f->Printf("<TD= 有効幅          (mm)              , ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n",
                          t++);
                f->Printf("<TD= 有効高          (mm)              , ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n",
                          t++);
            }
            const char* v1 = "<TD=%10.1f,ROW=%d,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n";
            const char* v2 = "<TD=%10.2f,ROW=%d,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n";
            for (int c = 1; c <= k; ++c) {
                // The row index uses the block's start, so blocks after the first continue through
                // the rows.
                const StressResult& s = *rows[static_cast<std::size_t>(b + c - 1)];
                WriteHeadColumn(f, &s, c, filter);
                // A column whose byte 368 is not 1 takes its own method and flag from bytes 432
                // and 440. A column with 1 there keeps those of the column before it.
                if (!lower && static_cast<int>(At(s, 368)) != 1) {
                    colMethod = static_cast<int>(At(s, 432));
                    colRect = static_cast<int>(At(s, 440));
                }
                // The diameter cell also shows the class read from byte 168.
                f->Printf("<TD=%10.2f %s,ROW=11,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(s, 32),
                          ClassText(static_cast<int>(At(s, 168))), c, c);
                f->Printf("<TD=%10.2f,ROW=12,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(s, 40), c, c);
                f->Printf("<TD=%10.1f,ROW=13,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(s, 48), c, c);
                f->Printf("<TD=%10.1f,ROW=14,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(s, 56), c, c);
                f->Printf("<TD=%10.2f,ROW=15,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(s, 64), c, c);
                double na = 0.0, mz = 0.0;
                // When a helper returns false, the row's cell is left empty.
                if (AxialStress(s, &na))
                    f->Printf("<TD=%10.1f,ROW=16,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", na, c, c);
                if (BendingStress(s, &mz))
                    f->Printf("<TD=%10.1f,ROW=17,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", mz, c, c);
                f->Printf("<TD=%10.1f,ROW=18,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(s, 88), c, c);
                f->Printf("<TD=%10.1f,ROW=19,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(s, 96), c, c);
                if (!lower) {
                    // Every row keeps its place; a value the column's method has not stays empty.
                    if (colMethod == 1)
                        Value(f, v2, At(s, 136), 20, c);
                    Value(f, v1, At(s, 104), 21, c);
                    Value(f, v1, At(s, 112), 22, c);
                    Value(f, v2, At(s, 152), 23, c);
                    Value(f, v2, At(s, 144), 24, c);
                    if (colMethod == 1)
                        Value(f, v2, At(s, 128), 25, c);
                    if (colMethod != 1) {
                        Value(f, v2, At(s, 384), 26, c);
                        Value(f, v2, At(s, 392), 27, c);
                        Value(f, v2, At(s, 400), 28, c);
                    }
                    if (colMethod == 2 || colRect == 0) {
                        Value(f, v2, At(s, 408), 29, c);
                        Value(f, v2, At(s, 416), 30, c);
                        Value(f, v2, At(s, 424), 31, c);
                    }
                    continue;
                }
                // v follows the same packed order as the lower layout's labels, so values and
                // labels stay aligned.
                int v = 20;
                if (method == 1)
                    Value(f, v2, At(s, 136), v++, c);
                Value(f, v1, At(s, 104), v++, c);
                Value(f, v1, At(s, 112), v++, c);
                Value(f, v2, At(s, 152), v++, c);
                Value(f, v2, At(s, 144), v++, c);
                if (method == 1) {
                    Value(f, v2, At(s, 128), v++, c);
                } else {
                    Value(f, v2, At(s, 384), v++, c);
                    Value(f, v2, At(s, 392), v++, c);
                    Value(f, v2, At(s, 400), v++, c);
                }
                if (effective) {
                    Value(f, v2, At(s, 408), v++, c);
                    Value(f, v2, At(s, 416), v++, c);
                    Value(f, v2, At(s, 424), v++, c);
                }
            }
            CloseBlock(f);
        });
    }
}

// The shear method sets the layout. Method 1 has seven allowable rows (30-36), then the
// effective-section rows 37-42, in a 43-row table. Method 2 ends its group at row 32, so the
// effective-section rows are 33-38 in 39 rows.
void CDanmen::WriteCastInPlaceStressTable(CReportFile* f, int detail) {
    const CDesignRecord* r = m_pRecord;
    ForEachKindBlock(*this, f, detail, 0, [&](const ReportRows& rows, int b, int k) {
        const int m = r->m_nShearMethod;
        // s is the row just before the six effective-section and stirrup rows.
        const int s = m == 2 ? 32 : 36;
        OpenBlock(f, "<TABLE ROW=%d, COL=%d, ALIGN=CENTER>\n", m == 1 ? 43 : 39, k);
        for (int c = 0; c <= k; ++c) {
            WriteHeadRuling(f, c);
            f->Printf("<TL=9, SROW=11, SCOL=%d, EROW=12, ECOL=%d>\n", c, c);
            f->Printf("<TL=9, SROW=13, SCOL=%d, EROW=17, ECOL=%d>\n", c, c);
            f->Printf("<TL=9, SROW=18, SCOL=%d, EROW=18, ECOL=%d>\n", c, c);
            f->Printf("<TL=9, SROW=19, SCOL=%d, EROW=26, ECOL=%d>\n", c, c);
            f->Printf("<TL=9, SROW=27, SCOL=%d, EROW=29, ECOL=%d>\n", c, c);
            f->Printf("<TL=9, SROW=30, SCOL=%d, EROW=%d, ECOL=%d>\n", c, m == 1 ? 36 : 32, c);
            f->Printf("<TL=9, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n", s + 1, c, s + 6, c);
        }
        WriteHeadLabels(f);
        f->Printf("<TD= 部材半径　　 r  (mm),ROW=11,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= 鉄筋位置　　 rs (mm),ROW=12,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= 鉄筋量　　　 As (mm<SUP>2</SUP>),ROW=13,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= ヤング係数比  n,ROW=18,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= np=nAs/πr<SUP>2</SUP>,ROW=19,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= e=M/N           (mm),ROW=20,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= e/r, ROW=21, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= rs/r,ROW=22, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= M’= M+N×r     (kNm),ROW=23,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= φ              (rad),ROW=24,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= C,\t\t\t\t\tROW=25,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= S,\t\t\t\t\tROW=26,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= σc             (N/mm<SUP>2</SUP>),ROW=27,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= σs             (N/mm<SUP>2</SUP>),ROW=28,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= τ              (N/mm<SUP>2</SUP>),ROW=29,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= σca            (N/mm<SUP>2</SUP>),ROW=30,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        f->Printf("<TD= σsa            (N/mm<SUP>2</SUP>),ROW=31,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        if (m == 2) {
            f->Printf("<TD= τa             (N/mm<SUP>2</SUP>),ROW=32,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        } else if (m == 1) {
            f->Printf("<TD= τa1            (N/mm<SUP>2</SUP>),ROW=32,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
            f->Printf("<TD= Ce, ROW=33,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
            f->Printf("<TD= Cpt,ROW=34,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
            f->Printf("<TD= CN, ROW=35,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
            f->Printf("<TD= τa             (N/mm<SUP>2</SUP>),ROW=36,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
        }
        f->Printf("<TD= 有効幅 b        (mm), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", s + 1);
        f->Printf("<TD= 有効高 d        (mm), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", s + 2);
        f->Printf("<TD= Sc=τa×b×d    (kN), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", s + 3);
        f->Printf("<TD= Sh0=S-Sc        (kN), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", s + 4);
        f->Printf("<TD= スターラップ間隔(mm), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", s + 5);
        f->Printf("<TD= 必要スターラップ(mm<SUP>2</SUP>), ROW=%d, SCOL=0, ECOL=0,ALIGN=LEFT>\n", s + 6);
        std::string text;
        for (int c = 1; c <= k; ++c) {
            const StressResult& v = *rows[static_cast<std::size_t>(b + c - 1)];
            WriteHeadColumn(f, &v, c, 0);
            f->Printf("<TD=%10.1f, ROW=11, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 32), c, c);
            f->Printf("<TD=%10.1f, ROW=12, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 40), c, c);
            // Row 13 shows the bar area from byte 96. Rows 14-15 describe the first bar layer.
            f->Printf("<TD=%10.1f, ROW=13, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 96), c, c);
            f->Printf("<TD=D%2.0f -%3.0f本, ROW=14, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 48), At(v, 56),
                      c, c);
            f->Printf("<TD=ctc %3.0f,ROW=15,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(v, 64), c, c);
            // The second bar layer is printed only when its diameter byte is nonzero.
            if (At(v, 72) != 0.0) {
                f->Printf("<TD=D%2.0f -%3.0f本,ROW=16,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(v, 72), At(v, 80),
                          c, c);
                f->Printf("<TD=ctc %3.0f,ROW=17,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(v, 88), c, c);
            }
            // The modular ratio is printed as the constant 15.0, not read from the record.
            f->Printf("<TD=%10.3f, ROW=18, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", 15.0, c, c);
            f->Printf("<TD=%10.5f, ROW=19, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 104), c, c);
            // text is rewritten by each call, so every cell is printed right after it is
            // formatted.
            FormatBelowLimitOrStars(text, At(v, 112), "%10.3f");
            f->Printf("<TD=%s, ROW=20, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", text.c_str(), c, c);
            FormatBelowLimitOrStars(text, At(v, 120), "%10.3f");
            f->Printf("<TD=%s, ROW=21, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", text.c_str(), c, c);
            f->Printf("<TD=%10.3f, ROW=22, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 128), c, c);
            f->Printf("<TD=%10.3f, ROW=23, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 136), c, c);
            // Byte offset, number format and table row for each stress cell from row 24 to row 29.
            const struct {
                int byte;
                const char* format;
                int row;
            } stars[] = {{144, "%10.3f", 24}, {152, "%10.3f", 25}, {160, "%10.3f", 26},
                         {168, "%10.1f", 27}, {176, "%10.1f", 28}, {184, "%10.2f", 29}};
            for (const auto& x : stars) {
                FormatBelowLimitOrStars(text, At(v, x.byte), x.format);
                f->Printf("<TD=%s, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", text.c_str(), x.row, c, c);
            }
            f->Printf("<TD=%10.1f, ROW=30, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 192), c, c);
            f->Printf("<TD=%10.1f, ROW=31, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 200), c, c);
            if (m == 2) {
                f->Printf("<TD=%10.2f,ROW=32,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(v, 208), c, c);
            } else if (m == 1) {
                f->Printf("<TD=%10.2f, ROW=32 ,SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 208), c, c);
                f->Printf("<TD=%10.2f, ROW=33 ,SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 248), c, c);
                f->Printf("<TD=%10.2f, ROW=34, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 240), c, c);
                f->Printf("<TD=%10.2f, ROW=35, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 216), c, c);
                f->Printf("<TD=%10.2f, ROW=36, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(v, 224), c, c);
            }
            // Six values from bytes 288 to 328, in steps of 8, fill rows s+1 to s+6.
            for (int j = 0; j < 6; ++j) {
                FormatPositiveOrDash(text, At(v, 288 + 8 * j), "%10.2f");
                f->Printf("<TD=%s, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", text.c_str(), s + 1 + j, c, c);
            }
        }
        f->Printf("</LOOP>\n");
        f->Printf("</TABLE>\n");
        f->Printf("<BR>\n");
        // The outermost-bar note is printed only for stress position 2.
        if (r->m_nStressPosition == 2) {
            f->Printf("<PRE>\n");
            f->Printf("    鉄筋応力度は最遠鉄筋の応力度である\n\n");
            f->Printf("</PRE>\n");
        }
        f->Printf("</PROTECT>\n");
    });
}

// Filter 1 selects SC rows. The shear-area option adds τa1 and CN before τa. With rectangle flag 0
// as well, it adds the effective-section rows. That gives 35, 32 or 30 rows in all.
void CDanmen::WriteScStressTable(CReportFile* f, int detail) {
    const CDesignRecord* r = m_pRecord;
    ForEachKindBlock(*this, f, detail, 1, [&](const ReportRows& rows, int b, int k) {
        const bool area = r->m_nScShearArea == 1;
        const bool effective = area && r->m_nRectConvert == 0;
        const int tableRows = effective ? 35 : (area ? 32 : 30);
        OpenBlock(f, "<TABLE ROW=%d , COL=%d,ALIGN=CENTER>\n", tableRows, k);
        for (int c = 0; c <= k; ++c) {
            WriteHeadRuling(f, c);
            f->Printf("<TL=9, SROW=11, SCOL=%d, EROW=13,ECOL=%d>\n", c, c);
            f->Printf("<TL=9, SROW=14, SCOL=%d, EROW=18,ECOL=%d>\n", c, c);
            f->Printf("<TL=9, SROW=19, SCOL=%d, EROW=21,ECOL=%d>\n", c, c);
            f->Printf("<TL=9, SROW=22, SCOL=%d, EROW=25,ECOL=%d>\n", c, c);
            if (effective) {
                f->Printf("<TL=9, SROW=26, SCOL=%d, EROW=31,ECOL=%d>\n", c, c);
                f->Printf("<TL=9, SROW=32, SCOL=%d, EROW=%d,ECOL=%d>\n", c, tableRows - 1, c);
            } else {
                f->Printf("<TL=9, SROW=26, SCOL=%d, EROW=%d,ECOL=%d>\n", c, tableRows - 1, c);
            }
        }
        f->Printf("<TD= SC杭,\t\t\t\t\t　 ROW=2, SCOL=0, ECOL=0, ALIGN=CENTER>\n");
        WriteHeadLabels(f);
        f->Printf("<TD= 鋼管板厚中心位置 rs (mm), ROW=11, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= 鋼管内半径　　　 r0 (mm), ROW=12, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= SC内半径　　　　 ri (mm), ROW=13, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= コンクリート断面積Ac(mm<SUP>2</SUP>), ROW=14, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= 鋼管厚              (mm), ROW=15, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= 腐食代              (mm), ROW=16, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= 鋼管断面積       As (mm<SUP>2</SUP>), ROW=17, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= ヤング係数比  n,ROW=18, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= αs             (rad), ROW=19, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= α0             (rad), ROW=20, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= αi             (rad), ROW=21, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= σc             (N/mm<SUP>2</SUP>), ROW=22, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= σs             (N/mm<SUP>2</SUP>), ROW=23, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= σs'            (N/mm<SUP>2</SUP>), ROW=24, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= τ              (N/mm<SUP>2</SUP>), ROW=25, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= σca            (N/mm<SUP>2</SUP>), ROW=26, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= σsa            (N/mm<SUP>2</SUP>), ROW=27, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= σsa'           (N/mm<SUP>2</SUP>), ROW=28, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        if (area) {
            f->Printf("<TD= τa1            (N/mm<SUP>2</SUP>), ROW=29, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= CN ,                                ROW=30, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= τa             (N/mm<SUP>2</SUP>), ROW=31, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            if (effective) {
                f->Printf("<TD= 鋼材配置半径    (mm), ROW=32, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
                f->Printf("<TD= 有効幅          (mm), ROW=33, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
                f->Printf("<TD= 有効高          (mm), ROW=34, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            }
        } else {
            f->Printf("<TD= τa             (N/mm<SUP>2</SUP>), ROW=29, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        }
        const char* v1 = "<TD=%10.1f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n";
        const char* v2 = "<TD=%10.2f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n";
        for (int c = 1; c <= k; ++c) {
            const StressResult& s = *rows[static_cast<std::size_t>(b + c - 1)];
            WriteHeadColumn(f, &s, c, 1);
            // The eighteen entries fill rows 11 to 28 in order. Rows 14-16 take bytes 184, 200 and
            // 208, out of byte order.
            const struct {
                int byte;
                const char* format;
            } cells[] = {{32, v2},  {40, v2},
                         {48, v2},  {184, v2},
                         {200, v1}, {208, v1},
                         {56, v2},  {64, "<TD=%10.3f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n"},
                         {72, v2},  {80, v2},
                         {88, v2},  {96, v2},
                         {104, v2}, {112, v2},
                         {120, v2}, {128, v1},
                         {136, v1}, {144, v1}};
            int row = 11;
            for (const auto& x : cells)
                Value(f, x.format, At(s, x.byte), row++, c);
            // τa comes from byte 152 in both layouts. With the shear-area option it moves from row
            // 29 to row 31, after τa1 and CN.
            if (area) {
                Value(f, v2, At(s, 168), 29, c);
                Value(f, v2, At(s, 176), 30, c);
                Value(f, v2, At(s, 152), 31, c);
                if (effective) {
                    Value(f, v2, At(s, 408), 32, c);
                    Value(f, v2, At(s, 416), 33, c);
                    Value(f, v2, At(s, 424), 34, c);
                }
            } else {
                Value(f, v2, At(s, 152), 29, c);
            }
        }
        f->Printf("</LOOP>\n");
        f->Printf("</TABLE>\n");
        f->Printf("</PROTECT>\n");
        f->Printf("<BR>\n");
    });
}

} // namespace zeko
