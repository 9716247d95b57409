// The minimum and maximum reinforcement of cast-in-place piles in the section report: the
// result summary's 9 × 6 table of each No. whose check was computed, and the detailed chapter
// that evaluates the bar amount, diameter, spacing, count and hoops afresh from the record.
// Both judge the minimum amount on the bars below the section change and, where the pile has
// none, on the pile-head bars, so that the two never disagree.
#include "calc/section/danmen/danmen.hpp"

#include "platform/text.hpp"
#include "record/vocabulary.hpp"
#include "platform/number_format.hpp"
#include "report/report_file.hpp"
#include "report/report_table.hpp"

#include <algorithm>
#include <string>

namespace zeko {

namespace {

// Builds the reinforcement check for each pile No. from the design record and writes it out in two
// forms. Evaluate gathers one No.'s bar sets into a RebarValues, including the derived areas, the
// extreme diameters, counts and spacings, and the gross section. WriteRebarAmountSummary draws the
// ruled frame and headings of each summary table, then hands the value cells to
// WriteRebarAmountRows. WriteRebarAmountCheck prints a fixed table of limits followed by a worked
// calculation, and ANDs every check into one closing verdict. Both writers skip any No. whose
// m_aRebarCheckDone entry is zero.
constexpr double kPiRebar = 3.14159265358979;

// The summary table's tags: indented section tags, tab-led rulings and cells.
constexpr ReportTableForm kRebarSummaryForm{
    .table = "<TABLE ROW=%d, COL=%d>\n",
    .width = "  <COLWIDTH=%d, SCOL=%d, ECOL=%d>\n",
    .headRule = "\t<TL=%2d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n",
    .rule = "\t<TL=%2d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n",
    .cell = "ROW=%d, SCOL=%d, ECOL=%d, ALIGN=%s>\n",
    .cellLead = "\t",
};

constexpr ReportTableForm kRebarLimitsForm{.table = "<TABLE ROW=%d,COL=%d,ALIGN=CENTER>\n"};

// One bar set of a No.: layers 1 and 2 at the pile head and below the section change.
struct BarSet {
    double dia;
    double count;
    double ctc;
    bool Exists() const { return dia > 0.0 && count > 0.0; }
};

// The nominal area of a bar of this diameter, truncated to whole mm; 0 for none.
double BarArea(double dia) {
    if (!(dia > 0.0) || dia > 1000.0)
        return 0.0;
    return CDanmen::NominalBarArea(static_cast<unsigned>(dia));
}

// The values both forms of the check evaluate for one No.
struct RebarValues {
    BarSet head[2];
    BarSet change[2];
    double headArea = 0.0;   // Ah
    double changeArea = 0.0; // below the section change; 0 when there are no such bars
    double dmin = 0.0, dmax = 0.0, nmin = 0.0, ctcmin = 0.0;
    double gross = 0.0; // π (1000 D / 2)²
    double hoopArea = 0.0, hoopPitch = 0.0, aggregate = 0.0, diameter = 0.0;

    // The amount the minimum is judged on.
    double MinimumBase() const { return changeArea > 0.0 ? changeArea : headArea; }
};

// The head area sums both layers. The change area counts layer 2 only when layer 1 exists, and it
// stays 0 otherwise, which makes MinimumBase fall back to the head area. The extremes start from
// head layer 1, and the other three sets lower or raise them only where their own diameter or
// count is positive. So if head layer 1 has no diameter, dmin stays 0 and the D22 check reports
// NG. Example: diameter 1.2 m gives R = 600 mm and gross = π × 600² ≈ 1130973 mm².
RebarValues Evaluate(const CDesignRecord& r, int i) {
    RebarValues v;
    for (int l = 0; l < 2; ++l) {
        v.head[l] = {r.m_aHeadBarDia[l][i], r.m_aHeadBarCount[l][i], r.m_aHeadBarCtc[l][i]};
        v.change[l] = {r.m_aChangeBarDia[l][i], r.m_aChangeBarCount[l][i], r.m_aChangeBarCtc[l][i]};
    }
    v.headArea = BarArea(v.head[0].dia) * v.head[0].count;
    if (v.head[1].Exists())
        v.headArea += BarArea(v.head[1].dia) * v.head[1].count;
    if (v.change[0].Exists()) {
        v.changeArea = BarArea(v.change[0].dia) * v.change[0].count;
        if (v.change[1].Exists())
            v.changeArea += BarArea(v.change[1].dia) * v.change[1].count;
    }
    const BarSet* others[3] = {&v.head[1], &v.change[0], &v.change[1]};
    v.dmin = v.dmax = v.head[0].dia;
    v.nmin = v.head[0].count;
    v.ctcmin = v.head[0].ctc;
    for (const BarSet* s : others) {
        if (s->dia > 0.0 && s->dia < v.dmin)
            v.dmin = s->dia;
        if (s->dia > 0.0 && s->dia > v.dmax)
            v.dmax = s->dia;
        if (s->count > 0.0 && s->count < v.nmin)
            v.nmin = s->count;
        // Spacing is taken only from sets that have bars, judged by count rather than diameter, so
        // an empty layer's spacing cannot become the minimum.
        if (s->count > 0.0 && s->ctc < v.ctcmin)
            v.ctcmin = s->ctc;
    }
    v.diameter = r.m_dDiameter;
    const double R = v.diameter * 1000.0 / 2.0;
    v.gross = kPiRebar * R * R;
    v.hoopArea = r.m_aHoopArea[i];
    v.hoopPitch = r.m_aHoopPitch[i];
    v.aggregate = r.m_aMaxAggregate[i];
    return v;
}

// Formats one number with a printf-style pattern through FormatNumber and returns it as a string,
// which lets cell text be joined with units.
std::string Num(const char* format, double v) {
    return FormatNumber(format, v);
}

} // namespace

void CDanmen::WriteRebarAmountSummary(CReportFile* f) {
    const CDesignRecord* r = m_pRecord;
    // The group count is clamped to 0..kDanmenKinds so that the m_aRebarCheckDone lookups and
    // Evaluate's per-No. array indexing stay in bounds.
    const int groups = std::clamp(r->GetGroupCount(), 0, kDanmenKinds);
    // With case 50 the per-No. outline heading is suppressed, as it is when m_nLengthMode is 0.
    const bool single = m_pCalc != nullptr && m_pCalc->m_nCase == 50;
    f->Printf("<RP>\n");
    f->Printf("<PROTECT><PRE>\n");
    f->Printf("<OUTLINE,LEVEL=3>　　最小最大鉄筋量</OUTLINE>\n\n");
    // The first block reuses the PROTECT/PRE that was opened before the loop. Every block closes
    // with </PRE></PROTECT>, so each later No. must reopen it before writing its heading.
    bool first = true;
    for (int i = 0; i < groups; ++i) {
        if (m_aRebarCheckDone[i] == 0)
            continue;
        if (!first)
            f->Printf("<PROTECT><PRE>\n");
        first = false;
        if (r->m_nLengthMode != 0 && !single)
            f->Printf("<OUTLINE,LEVEL=4>　　  杭種番号 %d</OUTLINE>\n\n", i + 1);
        f->Printf("</PRE>\n");
        f->Printf("<INDENT NO=4>\n");
        CReportTableWriter t(f, r->m_nUnitSI != 0, kRebarSummaryForm);
        // Nine rows by six columns. Column 0 and column 1 share one width entry, and columns 2 to
        // 5 each get their own.
        t.Open(9, std::vector<ReportColumn>(6), {{11, 0, 1}, {26, 2, 2}, {11, 3, 3}, {11, 4, 4}, {8, 5, 5}});
        f->Printf("  <HEADER>\n");
        // Header rulings: item and design value span rows 0–1, and allowable spans columns 3–4 on
        // row 0. It splits into minimum and maximum on row 1, and the verdict spans both rows.
        t.Rule(9, 0, 0, 1, 1);
        t.Rule(9, 0, 2, 1, 2);
        t.Rule(9, 0, 3, 0, 4);
        t.Rule(11, 1, 3, 1, 4);
        t.Rule(9, 0, 5, 1, 5);
        t.Head(0, 0, 0, "項目", kReportCenter, " ");
        t.Head(0, 2, 2, "設計値", kReportCenter, " ");
        t.Head(0, 3, 4, "許容値", kReportCenter, " ");
        t.Head(1, 3, 3, "最小", kReportCenter, " ");
        t.Head(1, 4, 4, "最大", kReportCenter, " ");
        t.Head(0, 5, 5, "判定", kReportCenter, " ");
        f->Printf("  </HEADER>\n");
        f->Printf("  <LOOP>\n");
        // frame rules a column span with line kinds 2 and 3. cells rules each single cell from
        // column `from` through 5 with kind 9.
        auto frame = [&t](int srow, int erow, int col) {
            t.Rule(2, srow, col, erow, col);
            t.Rule(3, srow, col, erow, col);
        };
        auto cells = [&t](int row, int from) {
            for (int c = from; c <= 5; ++c)
                t.Rule(9, row, c, row, c);
        };
        // Body layout: rows 2–7 are main bars, with row 2 for diameter. Rows 3–5 are the bar
        // amount, whose label sits in column 1 and whose layer tags sit in column 5. Row 6 is
        // pitch, row 7 is count, and row 8 is hoops across all columns.
        t.Rule(6, 2, 0, 7, 0);
        frame(2, 7, 0);
        cells(2, 1);
        frame(3, 3, 0);
        t.Rule(6, 3, 1, 5, 1);
        frame(3, 5, 1);
        cells(3, 2);
        for (int row = 4; row <= 5; ++row) {
            frame(row, row, 0);
            frame(row, row, 1);
            cells(row, 2);
        }
        for (int row = 6; row <= 7; ++row) {
            frame(row, row, 0);
            cells(row, 1);
        }
        cells(8, 0);
        t.Head(2, 1, 1, "鉄筋径", kReportCenter, "      ");
        t.Head(8, 0, 0, "帯鉄筋", kReportCenter, "      ");
        t.Head(3, 1, 1, "配置鉄筋量", kReportCenter, "  ");
        t.Head(3, 2, 2, "最小 / 最大", kReportCenter, " ");
        t.Head(4, 0, 0, "主鉄筋", kReportCenter, " ");
        t.Head(6, 1, 1, "ピッチ", kReportCenter, " ");
        t.Head(7, 1, 1, "本数", kReportCenter, "   ");
        t.Head(8, 1, 1, "断面積", kReportCenter, " ");
        t.Head(3, 5, 5, "1段目", kReportCenter, "  ");
        t.Head(4, 5, 5, "2段目", kReportCenter, "  ");
        WriteRebarAmountRows(f, i);
        f->Printf("</LOOP>\n");
        f->Printf("</TABLE>\n");
        f->Printf("</PRE></PROTECT>\n");
        f->Printf("<BR>\n");
    }
}

void CDanmen::WriteRebarAmountRows(CReportFile* f, int i) {
    const CDesignRecord* r = m_pRecord;
    // A No. outside the per-kind arrays writes no cells, leaving the framed rows empty.
    if (i < 0 || i >= kDanmenKinds)
        return;
    const RebarValues v = Evaluate(*r, i);
    // A second writer on the same file and form only emits cells inside the table that the caller
    // opened and later closes.
    CReportTableWriter t(f, r->m_nUnitSI != 0, kRebarSummaryForm);
    auto cell = [&t](int row, int col, const std::string& text, const char* gap) {
        t.Head(row, col, col, text, kReportCenter, gap);
    };
    // Limits are 0.4 % and 6 % of the gross section. Example: 1130973 mm² gives 4523.9 mm² and
    // 67858.4 mm².
    const double amin = 0.004 * v.gross;
    const double amax = 0.06 * v.gross;
    const double dmaxv = v.dmax;
    // Required clear spacing is the larger of 3·Dmax and Dmax plus twice the aggregate size.
    // Example: D29 with 25 mm aggregate gives max(87, 79) = 87 mm.
    const double ctcReq = std::max(3.0 * dmaxv, dmaxv + 2.0 * v.aggregate);
    // The hoop requirement is 0.001 × pile diameter in mm × hoop pitch. Example: 1.2 m and 150 mm
    // give 180 mm².
    const double awReq = 1000.0 * v.diameter * 0.001 * v.hoopPitch;

    cell(2, 2, "D" + Num("%0.0f", v.dmin) + " mm", " ");
    cell(2, 3, "D22 mm", "    ");
    cell(2, 4, "-", "         ");
    cell(2, 5, v.dmin >= 22.0 ? "OK" : "NG", "         ");
    // Layer cells are written only for layers that have a diameter, so missing layers stay blank.
    if (v.change[0].dia > 0.0)
        cell(3, 3, "D" + Num("%0.0f", v.change[0].dia), " ");
    if (v.change[1].dia > 0.0)
        cell(4, 3, "D" + Num("%0.0f", v.change[1].dia), " ");
    if (v.head[0].dia > 0.0)
        cell(3, 4, "D" + Num("%0.0f", v.head[0].dia), " ");
    if (v.head[1].dia > 0.0)
        cell(4, 4, "D" + Num("%0.0f", v.head[1].dia), " ");
    // With no change bars the design value shows a dash before the slash. The minimum is then
    // judged on the head area, as MinimumBase returns it.
    const std::string amounts =
        v.changeArea > 0.0 ? Num("%.1f", v.changeArea) + " / " + Num("%.1f", v.headArea) + " mm<SUP>2</SUP>"
                           : "－ / " + Num("%.1f", v.headArea) + " mm<SUP>2</SUP>";
    cell(5, 2, amounts, "   ");
    cell(5, 3, Num("%.1f", amin), " ");
    cell(5, 4, Num("%.1f", amax), " ");
    // A single verdict covers both limits: the minimum uses the change bars, or the head bars if
    // there are none, and the maximum always uses the head bars.
    cell(5, 5, v.MinimumBase() < amin || v.headArea > amax ? "NG" : "OK", "   ");
    // An unentered spacing prints as a dash, but the verdict below still compares the raw ctcmin
    // against the requirement.
    if (v.ctcmin == kNotEntered)
        cell(6, 2, "-", "      ");
    else
        cell(6, 2, Num("%.1f", v.ctcmin) + " mm", " ");
    cell(6, 3, Num("%.1f", ctcReq) + " mm", " ");
    cell(6, 4, "-", "      ");
    cell(6, 5, v.ctcmin >= ctcReq ? "OK" : "NG", "      ");
    cell(7, 2, Num("%.0f", v.nmin) + " 本", " ");
    cell(7, 3, Num("%.0f", 6.0) + " 本", " ");
    cell(7, 4, "-", "       ");
    cell(7, 5, v.nmin >= 6.0 ? "OK" : "NG", "      ");
    cell(8, 2, Num("%.0f", v.hoopArea) + " mm<SUP>2</SUP>", " ");
    cell(8, 3, Num("%.0f", awReq) + " mm<SUP>2</SUP>", " ");
    cell(8, 4, "-", "       ");
    cell(8, 5, v.hoopArea >= awReq ? "OK" : "NG", "      ");
}

void CDanmen::WriteRebarAmountCheck(CReportFile* f) {
    const CDesignRecord* r = m_pRecord;
    const int groups = std::clamp(r->GetGroupCount(), 0, kDanmenKinds);
    const bool single = m_pCalc != nullptr && m_pCalc->m_nCase == 50;
    f->Printf("<RP>\n");
    f->Printf("<PROTECT><PRE>\n");
    f->Printf("<OUTLINE,LEVEL=2>　最小最大鉄筋量の照査</OUTLINE>\n\n");
    bool first = true;
    for (int q = 0; q < groups; ++q) {
        if (m_aRebarCheckDone[q] == 0)
            continue;
        // pass is reset for each No. and each check below ANDs into it, so one NG turns the
        // closing sentence negative.
        bool pass = true;
        if (!first)
            f->Printf("<PROTECT><PRE>\n");
        first = false;
        if (r->m_nLengthMode != 0 && !single)
            f->Printf("<OUTLINE,LEVEL=3>　　杭種番号 %d</OUTLINE>\n\n", q + 1);
        f->Printf("</PRE>\n");
        f->Printf("<INDENT NO=3>\n");

        CReportTableWriter t(f, r->m_nUnitSI != 0, kRebarLimitsForm);
        // The limits table is the same fixed text for every No.; only the calculation that follows
        // uses that No.'s values.
        t.Open(6, std::vector<ReportColumn>(3), {{18, 0, 0}, {26, 1, 2}, {26, 2, 2}});
        t.BeginHeader();
        t.RuleColumns(9, 0, 1);
        t.Head(0, 0, 0, "項　　目", kReportCenter, "");
        t.Head(0, 1, 1, "最　　大", kReportCenter, "");
        t.Head(0, 2, 2, "最　　小", kReportCenter, "");
        t.EndHeader();
        t.BeginLoop();
        const char* label = "       ";
        const char* value = "                   ";
        const char* dash = "                     ";
        t.RuleColumns(9, 1, 1);
        t.Head(1, 0, 0, " 鉄筋比　　 (%)", kReportLeft, label);
        t.Head(1, 1, 1, "6.00", kReportCenter, value);
        t.Head(1, 2, 2, "0.40", kReportCenter, value);
        t.RuleColumns(9, 2, 2);
        t.Head(2, 0, 0, " 鉄筋径　　 (mm)", kReportLeft, label);
        t.Head(2, 1, 1, "－", kReportCenter, dash);
        t.Head(2, 2, 2, "D22", kReportCenter, "                    ");
        t.RuleColumns(9, 3, 4);
        t.Head(3, 0, 0, " 鉄筋純間隔 (mm)", kReportLeft, label);
        t.Head(3, 1, 1, "－", kReportCenter, dash);
        t.Head(3, 2, 2, "鉄筋径の2倍以上、または", kReportCenter, "");
        t.Head(4, 2, 2, "粗骨材最大寸法の2倍以上", kReportCenter, "");
        t.RuleColumns(9, 5, 5);
        t.Head(5, 0, 0, " 鉄筋本数　 (本)", kReportLeft, label);
        t.Head(5, 1, 1, "－", kReportCenter, dash);
        t.Head(5, 2, 2, "6本", kReportCenter, "                    ");
        t.Close();
        f->Printf("<INDENT NO=0>\n");
        f->Printf("<BR>\n");
        f->Printf("<BR>\n");

        const RebarValues v = Evaluate(*r, q);
        const double awmax = 0.06 * v.gross;
        const double awmin = 0.004 * v.gross;
        const double ac = v.MinimumBase();
        // w1 equals 3·Dmax and w2 equals Dmax + 2·aggregate, matching the summary's ctcReq. Both
        // are printed before the larger one is compared.
        const double w1 = 2.0 * v.dmax + v.dmax;
        const double w2 = 2.0 * v.aggregate + v.dmax;
        const double w = w1 > w2 ? w1 : w2;
        const double asReq = v.diameter * 1000.0 * 0.001 * v.hoopPitch;
        // Builds the two layer descriptions for a bar set. An absent layer 2 prints a blank
        // placeholder, so both lines keep the same shape.
        auto texts = [](const BarSet* sets, std::string* t1, std::string* t2) {
            *t1 = Format("1段  D%2.0f - %3.0f本", sets[0].dia, sets[0].count);
            *t2 = sets[1].Exists() ? Format("2段  D%2.0f - %3.0f本", sets[1].dia, sets[1].count)
                                   : std::string("2段  D   -    本");
        };
        f->Printf("<PRE>\n");
        f->Printf("　　　場所打ち杭  φ :     %6.0f mm\n", v.diameter * 1000.0);
        f->Printf("　　　　　断面積  A  : %10.0f mm<SUP>2</SUP>\n\n", v.gross);
        f->Printf("　　　主鉄筋\n\n");
        std::string t1, t2;
        texts(v.head, &t1, &t2);
        f->Printf("　  　鉄筋量照査　Asmax : %8.1f mm<SUP>2</SUP>  (%s　%s)\n", v.headArea, t1.c_str(),
                  t2.c_str());
        // When there are no change bars, t1/t2 still hold the head texts, so the Asmin line
        // describes the head bars that ac was taken from.
        if (v.change[0].dia > 0.0)
            texts(v.change, &t1, &t2);
        f->Printf("　　  　　　　　　Asmin : %8.1f mm<SUP>2</SUP>  (%s　%s)\n\n", ac, t1.c_str(), t2.c_str());
        f->Printf("　　　必要鉄筋量\n");
        const bool maxOk = awmax >= v.headArea;
        pass = pass && maxOk;
        f->Printf("　　  　　　　　　Awmax : %8.1f mm<SUP>2</SUP>  %s  %8.1f mm<SUP>2</SUP> (%s)\n", awmax,
                  maxOk ? "≧" : "＜ ", v.headArea, maxOk ? "OK" : "NG");
        // Written as "not greater" so that equality passes; the spacing check uses the same form.
        const bool minOk = !(awmin > ac);
        pass = pass && minOk;
        f->Printf("　　  　　　　　　Awmin : %8.1f mm<SUP>2</SUP>  %s  %8.1f mm<SUP>2</SUP> (%s)\n\n", awmin,
                  minOk ? "≦" : "＞ ", ac, minOk ? "OK" : "NG");
        const bool diaOk = v.dmin >= 22.0;
        pass = pass && diaOk;
        f->Printf("　　　鉄筋径照査　　D%2.0f  %s  D22 (%s)\n\n", v.dmin, diaOk ? "≧" : "＜ ",
                  diaOk ? "OK" : "NG");
        f->Printf("　　　鉄筋間隔照査\n\n");
        f->Printf("　　　　鉄筋径の2倍            W = 2 × D + D  = %6.1f mm\n", w1);
        f->Printf("　　　　粗骨材の最大寸法の2倍  W = 2 × Dk + D = %6.1f mm\n\n", w2);
        const bool ctcOk = !(w > v.ctcmin);
        pass = pass && ctcOk;
        f->Printf("　　　　ピッチmin %6.1f mm  %s  %6.1f mm (%s)\n\n", w, ctcOk ? "≦" : "＞ ", v.ctcmin,
                  ctcOk ? "OK" : "NG");
        const bool countOk = v.nmin >= 6.0;
        pass = pass && countOk;
        f->Printf("　　　鉄筋本数照査　　n = 6 本  %s  %3.0f 本 (%s)\n\n", countOk ? "≦" : "＞ ", v.nmin,
                  countOk ? "OK" : "NG");
        f->Printf("　　　帯鉄筋\n\n");
        f->Printf("　　　　AS ≧ 0.001 × φ × a\n");
        f->Printf("  　　　　ここに、AS : 帯鉄筋の断面積 (mm<SUP>2</SUP>)\n");
        f->Printf("  　　　　　　　　φ : 杭の直径　　　 (mm)\n");
        f->Printf("  　　　　　　　　a  : 帯鉄筋の間隔　 (mm)\n");
        // The pitch is echoed so that the hoop requirement below can be recomputed by hand as
        // 0.001 × φ × a.
        f->Printf("  　　　　　　　　      a = %3.1f (mm)\n\n", v.hoopPitch);
        const bool hoopOk = v.hoopArea >= asReq;
        pass = pass && hoopOk;
        f->Printf("　　　　AS = %6.1f mm<SUP>2</SUP> %s %6.1f mm<SUP>2</SUP> (%s)\n\n", v.hoopArea,
                  hoopOk ? "≧" : "＜", asReq, hoopOk ? "OK" : "NG");
        f->Printf(pass ? "　　　よって、杭体は規定を満足している。\n\n"
                       : "　　　よって、杭体は規定を満足していない。\n\n");
        f->Printf("</PRE></PROTECT>\n");
        f->Printf("<BR>\n");
    }
}

} // namespace zeko
