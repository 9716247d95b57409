// The stress tables of the section report: the frame every pile kind's table shares (kind
// headings, blocks of at most four result columns, the first eleven rows with the load
// situation, pile, head condition and member forces) and the tables of steel-pipe, H-steel,
// RC and steel-pipe soil-cement piles. Values are read from the stored result records by
// byte, as the records are laid out per pile kind.
#include "calc/section/danmen/danmen.hpp"
#include "calc/section/danmen/danmen_report_blocks.hpp"

#include "calc/stability/antei.hpp"
#include "platform/text.hpp"
#include "record/vocabulary.hpp"
#include "report/report_file.hpp"
#include "report/report_text.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

namespace zeko {

namespace danmen_report {

// Uses the same byte-to-slot addressing as the row selection, so byte 48 is slot 6.
double At(const StressResult& r, int byte) {
    return r.item.Slot(byte / 8);
}

// Computes N/A in N/mm² as the axial force (byte 16) over the area (byte 48) × 1000; 500 kN over
// 10000 mm² gives 50.0. Returns false for a zero or non-finite area or result, and the cell is
// then left out.
bool AxialStress(const StressResult& r, double* out) {
    const double A = At(r, 48);
    if (A == 0.0 || !std::isfinite(A))
        return false;
    *out = At(r, 16) / A * 1000.0;
    return std::isfinite(*out);
}

// Computes M/Z in N/mm² as the moment (byte 8) over the modulus (byte 56) × 1e6. The result is
// taken as an absolute value, so -100 kNm over 2000000 mm³ prints as 50.0.
bool BendingStress(const StressResult& r, double* out) {
    const double Z = At(r, 56);
    if (Z == 0.0 || !std::isfinite(Z))
        return false;
    *out = std::fabs(At(r, 8) / Z * 1000000.0);
    return std::isfinite(*out);
}

// Opens a block with the label column 0 plus k result columns. A negative rows means tableLine has
// only the column placeholder; otherwise the row count fills its first placeholder. Column 0 is 26
// wide and columns 1..k are 17 each.
void OpenBlock(CReportFile* f, const char* tableLine, int rows, int k) {
    f->Printf("<PROTECT>\n");
    f->Printf("<INDENT NO=2>\n");
    if (rows < 0)
        f->Printf(tableLine, k + 1);
    else
        f->Printf(tableLine, rows, k + 1);
    f->Printf("<COLWIDTH=26, SCOL=0, ECOL=0>\n");
    f->Printf("<COLWIDTH=17, SCOL=1, ECOL=%d>\n", k);
    // The block must be ended with CloseBlock, which closes LOOP, TABLE and PROTECT in reverse
    // order.
    f->Printf("<LOOP>\n");
}

void CloseBlock(CReportFile* f) {
    f->Printf("</LOOP>\n");
    f->Printf("</TABLE>\n");
    f->Printf("</PROTECT>\n");
    f->Printf("<BR><BR>\n");
}

} // namespace danmen_report

using namespace danmen_report;

namespace {

// A value cell of the steel and RC tables: the record's byte (or N/A, M/Z: empty without an
// area or modulus) with its decimals; the H-steel table writes its cells without blanks.
constexpr int kAxial = -1, kBending = -2;
// byte is a record offset, or kAxial or kBending to compute N/A or M/Z instead. decimals supplies
// the * precision of the cell form.
struct ValueCell {
    int byte;
    int decimals;
};
// %10.*f takes the precision before the value, which is why WriteValueCells passes decimals first:
// {136, 2} with 1.234 prints 1.23.
constexpr const char* kCellForm = "<TD=%10.*f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n";
// Has the same fields as kCellForm, written without blanks after the commas.
constexpr const char* kHSteelCellForm = "<TD=%10.*f,ROW=%d,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n";

// The cells of column `c` from row `row` on, one row each.
void WriteValueCells(CReportFile* f, const char* form, const StressResult& s,
                     std::span<const ValueCell> cells, int row, int c) {
    // row advances for every cell, even one whose N/A or M/Z is left out, so the following cells
    // stay on their labelled rows.
    for (const ValueCell& x : cells) {
        double v = 0.0;
        bool has = true;
        if (x.byte == kAxial)
            has = AxialStress(s, &v);
        else if (x.byte == kBending)
            has = BendingStress(s, &v);
        else
            v = At(s, x.byte);
        if (has)
            f->Printf(form, x.decimals, v, row, c, c);
        ++row;
    }
}

} // namespace

// Without a record, structure 0 is passed.
std::string CDanmen::NormaliseLoadStateName(std::string_view name, short kind) const {
    return NormaliseSectionLoadStateName(name, kind, m_pRecord != nullptr ? +m_pRecord->m_nStructure : 0);
}

// In length mode 1 each kind gets its own heading, with <RP> before every kind except the first.
// The summary (detail 0) adds the level-3 応力度計算 title before the first kind and lists kinds at
// level 4. The detailed calculation lists them at level 3, marking an SC pile. In other modes the
// detailed calculation writes no heading here.
void CDanmen::WriteKindHeading(CReportFile* f, int kindNo, int detail, int notFirst) {
    const CDesignRecord* r = m_pRecord;
    if (r->m_nLengthMode == 1) {
        if (kindNo > 0)
            f->Printf("<RP>\n");
        f->Printf("<PRE>\n");
        if (detail == 0) {
            if (notFirst == 0)
                f->Printf("<OUTLINE,LEVEL=3>    応力度計算</OUTLINE>\n\n");
            f->Printf("<OUTLINE,LEVEL=4>      杭種番号 %d</OUTLINE>\n\n", kindNo + 1);
        } else if (r->m_nPileKind == kPileSc) {
            f->Printf("<OUTLINE,LEVEL=3>    杭種番号 %d (SC杭)</OUTLINE>\n\n", kindNo + 1);
        } else {
            f->Printf("<OUTLINE,LEVEL=3>    杭種番号 %d</OUTLINE>\n\n", kindNo + 1);
        }
        f->Printf("</PRE>\n");
        return;
    }
    if (detail == 1)
        return;
    f->Printf("<PRE>\n");
    f->Printf("<OUTLINE,LEVEL=3>    応力度計算</OUTLINE>\n\n");
    f->Printf("</PRE>\n");
}

// Boxes the head rows of column c in five spans: 0-4 for the load situation, 5 for the pile No., 6
// for the head condition, 7 for the distance, and 8-10 for the three member forces. These spans
// match WriteHeadLabels and WriteHeadColumn.
void CDanmen::WriteHeadRuling(CReportFile* f, int c) {
    f->Printf("<TL=9, SROW= 0, SCOL=%d, EROW= 4, ECOL=%d>\n", c, c);
    f->Printf("<TL=9, SROW= 5, SCOL=%d, EROW= 5, ECOL=%d>\n", c, c);
    f->Printf("<TL=9, SROW= 6, SCOL=%d, EROW= 6, ECOL=%d>\n", c, c);
    f->Printf("<TL=9, SROW= 7, SCOL=%d, EROW= 7, ECOL=%d>\n", c, c);
    f->Printf("<TL=9, SROW= 8, SCOL=%d, EROW=10, ECOL=%d>\n", c, c);
}

// Only rows 5-10 of column 0 get labels, so rows 0-4 of column 0 stay empty.
void CDanmen::WriteHeadLabels(CReportFile* f) {
    f->Printf("<TD= 杭 No,\t\t\tROW=5, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
    f->Printf("<TD= 杭頭条件,\t\t\t\tROW=6,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
    f->Printf("<TD= 杭頭からの距離  (m),\tROW=7,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
    f->Printf("<TD= 曲げモーメント  (kNm),ROW=8,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
    f->Printf("<TD= 軸　　力        (kN),ROW=9,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
    f->Printf("<TD= せん断力        (kN),ROW=10,SCOL=0,ECOL=0,ALIGN=LEFT>\n");
}

// Fills rows 0-10 of result column c from one record. For an SC pile the head condition is read
// from byte 160 unless variant is 2, in which case byte 120 is used as for the steel kinds.
void CDanmen::WriteHeadColumn(CReportFile* f, const StressResult* rec, int c, int variant) {
    const CDesignRecord* r = m_pRecord;
    const StressResult& s = *rec;
    const bool wall = r->m_nStructure == 1;
    const double direction = At(s, 264);
    // Byte 264 is the direction: -99 means any direction, and 1 means the bridge axis (the section
    // direction for a wall, m_nStructure 1). Any other value means perpendicular (extension for a
    // wall).
    const char* dirText = direction == -99.0 ? "任意方向"
                                             : (direction == 1.0 ? (wall ? "断面方向" : "橋軸方向")
                                                                 : (wall ? "延長方向" : "直角方向"));
    f->Printf("<TD=%s,ROW=0,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", dirText, c, c);
    // The load-case name is normalised with the kind code from byte 280 before it is escaped for
    // the cell.
    const std::string name =
        NormaliseLoadStateName(ToUtf8(FieldText(s.szLoadCase)), static_cast<short>(At(s, 280)));
    f->Printf("<TD=%s,ROW=1,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", ReportCellText(name).c_str(), c, c);
    // A buoyancy of -99 leaves the cell empty, 0 means ignored, and any other value means
    // considered.
    const double buoyancy = At(s, 272);
    f->Printf("<TD=%s,ROW=2,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n",
              buoyancy == -99.0 ? "" : (buoyancy == 0.0 ? "浮力無視" : "浮力考慮"), c, c);
    const int liquefaction = static_cast<int>(At(s, 448));
    // A liquefaction of -1 writes no row-3 cell at all.
    if (liquefaction != -1)
        f->Printf("<TD=%s,ROW=3,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n",
                  liquefaction == 0 ? "液状化無視" : "液状化考慮", c, c);
    f->Printf("<TD=%s,ROW=4,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n",
              ReportCellText(ToUtf8(FieldText(s.szPosition))).c_str(), c, c);
    // Length mode 0 prints the pile No. from byte 256. Otherwise the pair from bytes 352 and 360
    // is printed, stored from 0 and shown from 1, in axis-perpendicular order set by the
    // direction. For direction 1, stored values 0 and 2 print as 軸-直 1-3.
    if (r->m_nLengthMode == 0)
        f->Printf("<TD=%2.0f,ROW= 5,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(s, 256), c, c);
    else if (direction == 1.0)
        f->Printf("<TD=軸-直 %0.0f-%0.0f,ROW= 5,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(s, 352) + 1,
                  At(s, 360) + 1, c, c);
    else
        f->Printf("<TD=直-軸 %0.0f-%0.0f,ROW= 5,SCOL=%d,ECOL=%d,ALIGN=CENTER>\n", At(s, 352) + 1,
                  At(s, 360) + 1, c, c);
    const int kind = r->m_nPileKind;
    // The head-condition byte follows the kind's record layout: 232 for RC and cast-in-place, 160
    // for SC unless variant is 2, and 120 otherwise. A value of 1 prints fixed, 2 prints hinged,
    // and other values leave the cell blank.
    int headByte = 120;
    if (kind == kPileRc || kind == kPileCastInPlace)
        headByte = 232;
    else if (kind == kPileSc && variant != 2)
        headByte = 160;
    const double head = At(s, headByte);
    f->Printf("<TD=%s, ROW=6, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n",
              head == 1.0 ? "固　定" : (head == 2.0 ? "ヒンジ" : ""), c, c);
    // Rows 7-10 come from bytes 0, 8, 16 and 24: the distance from the head, the moment, the axial
    // force and the shear. The moment and axial force also feed M/Z and N/A.
    f->Printf("<TD=%10.3f,ROW= 7,SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 0), c, c);
    f->Printf("<TD=%10.2f,ROW= 8,SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 8), c, c);
    f->Printf("<TD=%10.2f,ROW= 9,SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 16), c, c);
    f->Printf("<TD=%10.2f,ROW=10,SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 24), c, c);
}

// Shared by the steel-pipe, H-steel and soil-cement tables. The H-steel table has 21 rows, with
// rows 11-20 holding A, Z, N/A, M/Z, σmax, σmin, τ and the three allowables. The other two have 23
// rows, with diameter and thickness first in rows 11-12.
void CDanmen::WriteSteelTable(CReportFile* f, int detail, int variantKind) {
    // variantKind 1 steel pipe, 5 H-steel, 7 steel-pipe soil-cement.
    const bool hSteel = variantKind == kPileHSteel;
    const bool soilCement = variantKind == kPileSoilCement;
    // The value cells from row 11: the H-steel table has no diameter and thickness.
    static constexpr ValueCell kHSteelCells[] = {{48, 1}, {56, 1},  {kAxial, 1}, {kBending, 1}, {88, 1},
                                                 {96, 1}, {136, 2}, {104, 1},    {112, 1},      {152, 2}};
    // Twelve cells fill rows 11-22, and ten H-steel cells fill rows 11-20. The byte pairs 88/104,
    // 96/112 and 136/152 are the stress/allowable pairs PickWorseResult compares for these kinds.
    static constexpr ValueCell kPipeCells[] = {{32, 2},     {40, 2},       {48, 1},  {56, 1},
                                               {kAxial, 1}, {kBending, 1}, {88, 1},  {96, 1},
                                               {136, 2},    {104, 1},      {112, 1}, {152, 2}};
    // ForEachKindBlock passes the block's rows, the index b of its first record and its result
    // column count k. Column c shows rows[b + c - 1].
    ForEachKindBlock(*this, f, detail, 0, [&](const ReportRows& rows, int b, int k) {
        OpenBlock(f,
                  hSteel ? "<TABLE ROW=21, COL=%d,ALIGN=CENTER>\n" : "<TABLE ROW=23, COL=%d,ALIGN=CENTER>\n",
                  -1, k);
        // Column 0 is ruled too, so the label spans get the same boxes as the values.
        for (int c = 0; c <= k; ++c) {
            WriteHeadRuling(f, c);
            if (hSteel) {
                // H-steel spans: 11-12 for the section, 13-14 for N/A and M/Z, 15-17 for the
                // stresses, and 18-20 for the allowables.
                f->Printf("<TL=9,SROW=11, SCOL=%d, EROW=12, ECOL=%d>\n", c, c);
                f->Printf("<TL=9,SROW=13, SCOL=%d, EROW=14, ECOL=%d>\n", c, c);
                f->Printf("<TL=9,SROW=15, SCOL=%d, EROW=17, ECOL=%d>\n", c, c);
                f->Printf("<TL=9,SROW=18, SCOL=%d, EROW=20, ECOL=%d>\n", c, c);
            } else if (soilCement) {
                // Soil-cement and pipe rule the same spans, 11-14, 15-16, 17-19 and 20-22; only
                // the spacing of the markup differs.
                f->Printf("<TL=9,SROW=11,SCOL=%d,EROW=14,ECOL=%d>\n", c, c);
                f->Printf("<TL=9,SROW=15,SCOL=%d,EROW=16,ECOL=%d>\n", c, c);
                f->Printf("<TL=9,SROW=17,SCOL=%d,EROW=19,ECOL=%d>\n", c, c);
                f->Printf("<TL=9,SROW=20,SCOL=%d,EROW=22,ECOL=%d>\n", c, c);
            } else {
                f->Printf("<TL=9, SROW=11, SCOL=%d, EROW=14, ECOL=%d>\n", c, c);
                f->Printf("<TL=9, SROW=15, SCOL=%d, EROW=16, ECOL=%d>\n", c, c);
                f->Printf("<TL=9, SROW=17, SCOL=%d, EROW=19, ECOL=%d>\n", c, c);
                f->Printf("<TL=9, SROW=20, SCOL=%d, EROW=22, ECOL=%d>\n", c, c);
            }
        }
        WriteHeadLabels(f);
        if (hSteel) {
            f->Printf("<TD= 断面積　      A (mm<SUP>2</SUP>),  ROW=11, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= 断面係数      Z (mm<SUP>3</SUP>),  ROW=12, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= N/A　　　　     (N/mm<SUP>2</SUP>),ROW=13, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= M/Z　　　　     (N/mm<SUP>2</SUP>),ROW=14, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= σmax　　　     (N/mm<SUP>2</SUP>),ROW=15, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= σmin　　　     (N/mm<SUP>2</SUP>),ROW=16, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= τ　　　        (N/mm<SUP>2</SUP>),ROW=17, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= σca　　　      (N/mm<SUP>2</SUP>),ROW=18, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= σta　　　      (N/mm<SUP>2</SUP>),ROW=19, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= τa　　　       (N/mm<SUP>2</SUP>),ROW=20, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        } else {
            if (soilCement) {
                f->Printf("<TD= 鋼 管 径        (mm), ROW=11, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
                f->Printf("<TD= 鋼 管 厚        (mm), ROW=12, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            } else {
                f->Printf("<TD= 杭　　径        (mm),ROW=11, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
                f->Printf("<TD= 肉　　厚        (mm),ROW=12, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            }
            f->Printf("<TD= 断面積        A (mm<SUP>2</SUP>), ROW=13, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= 断面係数      Z (mm<SUP>3</SUP>), ROW=14, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= N/A             (N/mm<SUP>2</SUP>), ROW=15, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= M/Z             (N/mm<SUP>2</SUP>), ROW=16, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= σmax           (N/mm<SUP>2</SUP>), ROW=17, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= σmin           (N/mm<SUP>2</SUP>), ROW=18, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= τ              (N/mm<SUP>2</SUP>), ROW=19, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= σca            (N/mm<SUP>2</SUP>), ROW=20, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= σta            (N/mm<SUP>2</SUP>), ROW=21, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
            f->Printf("<TD= τa             (N/mm<SUP>2</SUP>), ROW=22, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        }
        for (int c = 1; c <= k; ++c) {
            const StressResult& s = *rows[static_cast<std::size_t>(b + c - 1)];
            // Variant 0 here, so these kinds read their head condition from byte 120.
            WriteHeadColumn(f, &s, c, 0);
            if (hSteel)
                WriteValueCells(f, kHSteelCellForm, s, kHSteelCells, 11, c);
            else
                WriteValueCells(f, kCellForm, s, kPipeCells, 11, c);
        }
        CloseBlock(f);
    });
}

void CDanmen::WriteSteelPipeStressTable(CReportFile* f, int detail) {
    WriteSteelTable(f, detail, kPileSteelPipe);
}

void CDanmen::WriteHSteelStressTable(CReportFile* f, int detail) {
    WriteSteelTable(f, detail, kPileHSteel);
}

void CDanmen::WriteSoilCementPipeStressTable(CReportFile* f, int detail) {
    WriteSteelTable(f, detail, kPileSoilCement);
}

// The RC table's length depends on the shear method. Method 1 adds τ and τa, and any other method
// puts Sc, Ss and Ps after CN. Method 2, or no rectangle conversion, adds two rows for effective
// width and height.
void CDanmen::WriteRcStressTable(CReportFile* f, int detail) {
    const CDesignRecord* r = m_pRecord;
    ForEachKindBlock(*this, f, detail, 0, [&](const ReportRows& rows, int b, int k) {
        const int method = r->m_nShearMethod;
        const bool effective = method == 2 || r->m_nRectConvert == 0;
        // Method 1 uses rows 0-34 (35 rows) and method 2 uses rows 0-35 (36 rows). With the
        // effective rows the totals become 37 and 38.
        const int tableRows = (method == 1 ? 35 : 36) + (effective ? 2 : 0);
        OpenBlock(f, "<TABLE ROW=%d, COL=%d,ALIGN=CENTER>\n", tableRows, k);
        // e is the last row of the σc span: σc and σs in rows 27-28 for method 2, plus τ in row 29
        // for method 1.
        const int e = method == 2 ? 28 : 29;
        for (int c = 0; c <= k; ++c) {
            WriteHeadRuling(f, c);
            f->Printf("<TL=9, SROW=11, SCOL=%d, EROW=13, ECOL=%d>\n", c, c);
            f->Printf("<TL=9, SROW=14, SCOL=%d, EROW=15, ECOL=%d>\n", c, c);
            f->Printf("<TL=9, SROW=16, SCOL=%d, EROW=16, ECOL=%d>\n", c, c);
            f->Printf("<TL=9, SROW=17, SCOL=%d, EROW=26, ECOL=%d>\n", c, c);
            f->Printf("<TL=9, SROW=27, SCOL=%d, EROW=%d, ECOL=%d>\n", c, e, c);
            // next is the first row after the shear rows, 35 for method 1 and 36 for method 2. It
            // is the same row the labels reach as effectiveRow.
            int next;
            if (method == 2) {
                // Method 2 boxes σca and σsa (rows 29-30) and then τa1, CN, Sc, Ss and Ps (rows
                // 31-35). Method 1 boxes σca through τa (rows 30-34) as one span.
                f->Printf("<TL=9, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n", e + 1, c, e + 2, c);
                f->Printf("<TL=9, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n", e + 3, c, e + 7, c);
                next = e + 8;
            } else {
                f->Printf("<TL=9, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n", e + 1, c, e + 5, c);
                next = e + 6;
            }
            if (effective)
                f->Printf("<TL=9, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n", next, c, next + 1, c);
        }
        WriteHeadLabels(f);
        f->Printf("<TD= 部材外半径　 r  (mm), ROW=11, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= 部材内半径　 r0 (mm), ROW=12, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= 鉄筋位置　　 rs (mm), ROW=13, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        // Row 15 has no label of its own; the ruled span 14-15 puts the bar text under As.
        f->Printf("<TD= 鉄筋量　　　 As (mm<SUP>2</SUP>),   ROW=14, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= ヤング係数比  n,\t\t\t\t\t  ROW=16, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= np=nAs/πr<SUP>2</SUP>,\t\t\t  ROW=17, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= e=M/N　         (mm),\t\t\t\t  ROW=18, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= e/r,\t\t\t\t\t\t\t\t  ROW=19, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= r0/r,\t\t\t\t\t\t\t\t  ROW=20, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= rs/r,\t\t\t\t\t\t\t\t  ROW=21, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= φ　            (rad),\t\t\t  ROW=22, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= M’= M+N×r     (kNm),\t\t\t  ROW=23, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= C,\t\t\t\t\t\t\t\t  ROW=24, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= S,\t\t\t\t\t\t\t\t  ROW=25, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= Z,\t\t\t\t\t\t\t\t  ROW=26, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= σc             (N/mm<SUP>2</SUP>), ROW=27, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        f->Printf("<TD= σs             (N/mm<SUP>2</SUP>), ROW=28, SCOL=0, ECOL=0, ALIGN=LEFT>\n");
        // The rows after σs: method 1 has τ and τa, method 2 the shear shares Sc, Ss, Ps.
        int row = 29;
        if (method == 1)
            f->Printf("<TD= τ              (N/mm<SUP>2</SUP>), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", row++);
        f->Printf("<TD= σca            (N/mm<SUP>2</SUP>), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", row++);
        f->Printf("<TD= σsa            (N/mm<SUP>2</SUP>), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", row++);
        f->Printf("<TD= τa1            (N/mm<SUP>2</SUP>), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", row++);
        if (method == 1) {
            f->Printf("<TD= CN,\t\t\t\t\t\t\t      ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", row++);
            f->Printf("<TD= τa             (N/mm<SUP>2</SUP>), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", row++);
        } else {
            f->Printf("<TD= CN,\t\t\t\t\tROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", row++);
            f->Printf("<TD= Sc              (kN), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", row++);
            f->Printf("<TD= Ss              (kN), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", row++);
            f->Printf("<TD= Ps              (kN), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", row++);
        }
        // effectiveRow is the row where the shear labels ended, and it equals next in the ruling
        // above.
        const int effectiveRow = row;
        if (effective) {
            f->Printf("<TD= 有効幅          (mm), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", effectiveRow);
            f->Printf("<TD= 有効高          (mm), ROW=%d, SCOL=0, ECOL=0, ALIGN=LEFT>\n", effectiveRow + 1);
        }
        for (int c = 1; c <= k; ++c) {
            const StressResult& s = *rows[static_cast<std::size_t>(b + c - 1)];
            WriteHeadColumn(f, &s, c, 0);
            // Rows 11 to 14, the bars in row 15 (byte 48: the diameter × 1000 + the count), 16 to 28.
            static constexpr ValueCell kSection[] = {{32, 2}, {64, 2}, {40, 2}, {96, 3}};
            // Thirteen cells fill rows 16-28 in label order: n, np, e, e/r, r0/r, rs/r, φ, M', C,
            // S, Z, σc and σs. σc and σs at bytes 168 and 176 are the values PickWorseResult
            // divides by σca and σsa at 192 and 200.
            static constexpr ValueCell kStresses[] = {{56, 3},  {104, 5}, {112, 2}, {120, 3}, {72, 3},
                                                      {128, 3}, {144, 3}, {136, 3}, {152, 3}, {160, 3},
                                                      {80, 3},  {168, 1}, {176, 1}};
            WriteValueCells(f, kCellForm, s, kSection, 11, c);
            // Byte 48 packs diameter × 1000 + count, so 25030 prints as D25 - 30本.
            const double bars = At(s, 48);
            const int diameter = static_cast<int>(bars / 1000.0);
            f->Printf("<TD=D%d -%3.0f本, ROW=15, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", diameter,
                      bars - diameter * 1000.0, c, c);
            WriteValueCells(f, kCellForm, s, kStresses, 16, c);
            // v follows the same row sequence as the labels, which keeps the method-1 τ (byte 184)
            // and the rows after it aligned.
            int v = 29;
            if (method == 1)
                f->Printf("<TD=%10.2f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 184), v++, c, c);
            f->Printf("<TD=%10.1f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 192), v++, c, c);
            f->Printf("<TD=%10.1f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 200), v++, c, c);
            f->Printf("<TD=%10.2f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 208), v++, c, c);
            // CN comes from byte 224 for both methods. Method 1 then writes τa (byte 240), and
            // method 2 writes Sc, Ss and Ps (bytes 384, 392 and 400).
            f->Printf("<TD=%10.2f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 224), v++, c, c);
            if (method == 1) {
                f->Printf("<TD=%10.2f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 240), v++, c, c);
            } else {
                f->Printf("<TD=%10.2f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 384), v++, c, c);
                f->Printf("<TD=%10.2f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 392), v++, c, c);
                f->Printf("<TD=%10.2f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 400), v++, c, c);
            }
            // The effective width and height, from bytes 416 and 424, go to the two rows after the
            // shear rows.
            if (effective) {
                f->Printf("<TD=%10.2f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 416), effectiveRow,
                          c, c);
                f->Printf("<TD=%10.2f, ROW=%d, SCOL=%d, ECOL=%d, ALIGN=CENTER>\n", At(s, 424),
                          effectiveRow + 1, c, c);
            }
        }
        CloseBlock(f);
    });
}

} // namespace zeko
