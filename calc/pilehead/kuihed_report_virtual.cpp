// The pile-head report of connection method B: the transposed table of the virtual-section
// stresses (five rows to a page), the details of the yield capacity with the moment table and
// the comparison with the yield moments, and the anchorage length of the main bars.
#include "calc/pilehead/kuihed_report.hpp"

#include "platform/text.hpp"
#include "platform/number_format.hpp"
#include "report/report_file.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

using namespace kuihed_report;

namespace {

// Tag formats of the transposed stress table. The label variant built below differs only in the
// cell tag, which prints the row number two characters wide.
constexpr ReportTableForm kStressForm{
    .table = "<TABLE ROW=%d,COL=%d>\n",
    .width = "<COLWIDTH=%d,SCOL=%d,ECOL=%d>\n",
    .headRule = "<TL=%d,SROW=%d,SCOL=%d,EROW=%d,ECOL=%d>\n",
    .rule = "<TL=%d,SROW=%2d,SCOL=%d,EROW=%2d,ECOL=%d>\n",
    .cell = "ROW=%d,SCOL=%d,ECOL=%d,ALIGN=%s>\n",
    .sup = SupCase::Upper,
};
// A copy of kStressForm whose cell tag pads the row to "%2d"; the row-label column is written with
// it, and the value cells go back to kStressForm.
constexpr ReportTableForm LabelForm() {
    ReportTableForm f = kStressForm;
    f.cell = "ROW=%2d,SCOL=%d,ECOL=%d,ALIGN=%s>\n";
    return f;
}
constexpr ReportTableForm kLabelForm = LabelForm();

// Any of the footing checks has saved rows: the method-B part then starts on a page of its own.
bool FootingRowsSaved(const CKuiHed& k) {
    // Sums the saved counts of checks 0 to 3. A negative count is taken as zero, so it cannot
    // cancel another check's positive count.
    int sum = 0;
    for (int c = 0; c < 4; ++c)
        sum += std::max<int>(k.m_nSavedCount[c], 0);
    return sum > 0;
}

// A bar code (bar number × 1000 + count) as "D25- 12本"; empty for 0.
std::string BarCode(const char* format, double v) {
    // Beyond any bar code (only a damaged file holds such a value) it is not an integer either.
    if (!Computed(v) || std::fabs(v) >= 2e9)
        return "---";
    // A zero code means no bars and prints empty, unlike a value that could not be computed, which
    // prints "---".
    if (v == 0.0)
        return "";
    // Bar number and count both truncate: 25012 gives 25012 / 1000 = 25.012, so number 25 and
    // count 25012 − 25000 = 12, printed "D25- 12本" by "D%d-%3d本".
    const int number = static_cast<int>(v / 1000.0);
    const int count = static_cast<int>(v - 1000.0 * number);
    return Format(format, number, count);
}

// Text of virtual-section slot `slot` for the stress table. Slots 5 and 7 are bar codes and 6 and
// 8 are spacings. Slots 18 and 20 print "-----" when m_nConcreteCompression is 0. The other slots
// only differ in their number of decimals.
std::string SlotText(const CDesignRecord& r, int slot, double v) {
    switch (slot) {
    case 5:
    case 7:
        return BarCode("D%d-%3d本", v);
    case 6:
    case 8:
        if (!Computed(v) || std::fabs(v) >= 2e9)
            return "---";
        // The spacing truncates toward zero, so 150.7 prints "ctc 150"; a zero spacing prints an
        // empty cell.
        return v == 0.0 ? std::string() : Format("ctc %d", static_cast<int>(v));
    case 0:
    case 1:
    case 11:
        return Num("%10.2f", v);
    case 2:
    case 3:
    case 4:
    case 21:
        return Num("%10.1f", v);
    case 9:
    case 19:
        return Num("%10.0f", v);
    case 10:
        // The decimals shrink as the value grows so it stays ten wide: 0.00123 takes "%10.5f",
        // 12345.6 takes "%10.2f" and 2.5e7 takes "%10.0f".
        return Num(v < 10000.0 ? "%10.5f" : v < 10000000.0 ? "%10.2f" : "%10.0f", v);
    case 18:
    case 20:
        return r.m_nConcreteCompression == 0 ? std::string("-----") : Num("%10.1f", v);
    default:
        return Num("%10.3f", v);
    }
}

// Writes one page of the transposed table. Rows p to p+4 become columns 1 to 5, and column 0 holds
// the labels. Table rows 0 to 3 are the header (direction, case, buoyancy and liquefaction), and
// rows 4 to 27 are the body.
void WriteStressPage(CKuiHed& k, CReportFile& f, const HedReportRows& rows, std::size_t p, bool byKind) {
    const CDesignRecord& r = *k.m_pRecord;
    CReportTableWriter w(&f, r.m_nUnitSI != 0, kStressForm);
    // Twenty-eight rows and six columns: column 0 is 17 wide, and columns 1 to 5 are 14 each.
    w.Open(28, std::vector<ReportColumn>(6), {{17, 0, 0}, {14, 1, 5}});
    // A short last page leaves columns empty: with 12 rows and p = 10, end is 12, so only columns
    // 1 and 2 are filled.
    const std::size_t end = std::min(rows.size(), p + 5);
    w.BeginHeader();
    w.RuleColumns(9, 0, 3);
    for (std::size_t i = p; i < end; ++i) {
        const HedReportRow& row = rows[i];
        const int c = static_cast<int>(i - p) + 1;
        w.Head(0, c, c, k.DirectionName(row.dir));
        w.Text(1, c, CKuiHed::NormaliseLoadStateName(row.caseName, row.caseCode));
        // The buoyancy line appears only after the stability calculation has run, and the
        // liquefaction line only for rows carrying a state (liquefaction ≥ 0).
        if (r.m_nAnteiDone != 0)
            w.Head(2, c, c, std::string("浮力 ") + CKuiHed::BuoyancyText(row.buoyancy));
        if (row.liquefaction >= 0)
            w.Head(3, c, c, std::string("液状化") + CKuiHed::LiquefactionText(row.liquefaction));
    }
    w.EndHeader();
    w.BeginLoop();
    // Each pair is a first and last body row ruled as one box with line type 9 in every column.
    // For example, {9, 13} keeps the bar area row and the four rows after it in one box.
    static constexpr int kBoxes[][2] = {{4, 4},   {5, 6},   {7, 8},   {9, 13}, {14, 14},
                                        {15, 22}, {23, 24}, {25, 26}, {27, 27}};
    for (int c = 0; c < 6; ++c)
        for (const auto& b : kBoxes)
            w.Rule(9, b[0], c, b[1], c);
    // The labels use the two-wide row form. The form is set back before the value cells are
    // written.
    w.SetForm(kLabelForm);
    auto label = [&](int row, const std::string& text, const char* gap = nullptr) {
        // Unless the caller gives its own gap, each label gets the padding that ReportCellPad
        // computes for a 31-wide cell.
        const std::string pad = ReportCellPad(text, 31);
        w.Head(row, 0, 0, text, kReportLeft, gap != nullptr ? gap : pad.c_str());
    };
    label(4, byKind ? " 杭種番号" : " No", byKind ? nullptr : "\t\t\t\t\t\t  ");
    label(5, " 曲げM    " + w.UnitText(UnitKind::Moment));
    label(6, " 軸力     " + w.UnitText(UnitKind::Force));
    label(7, " 部材半径 r (mm)");
    label(8, " 鉄筋位置 rs(mm)");
    label(9, " 鉄筋量   As(mm<SUP>2</SUP>)");
    label(14, " ヤング係数比 n");
    label(15, " np=nAs/πr<SUP>2</SUP>");
    label(16, " e=M/N    (mm)");
    label(17, " e/r");
    label(18, " rs/r");
    label(19, " M'=M+N･r " + w.UnitText(UnitKind::Moment));
    label(20, " φ       (rad)");
    label(21, " C");
    label(22, " S");
    label(23, " σc      " + w.UnitText(UnitKind::MaterialStress));
    label(24, " σs      " + w.UnitText(UnitKind::MaterialStress));
    label(25, " σca     " + w.UnitText(UnitKind::MaterialStress));
    label(26, " σsa     " + w.UnitText(UnitKind::MaterialStress));
    label(27, " 部材割増係数", "\t\t\t\t  ");
    w.SetForm(kStressForm);
    for (std::size_t i = p; i < end; ++i) {
        const HedReportRow& row = rows[i];
        const int c = static_cast<int>(i - p) + 1;
        // By kind, the number is the row's kind plus one. Otherwise it is the row's index in the
        // whole list plus one, so numbering runs on across pages: the second page starts at 6.
        w.Head(4, c, c, std::to_string(byKind ? row.kind + 1 : static_cast<int>(i) + 1));
        // Virtual slots 0 to 21 fill table rows 5 to 26 in order, so slot s sits on the row
        // labelled at s + 5.
        for (int slot = 0; slot <= 21; ++slot)
            w.Head(slot + 5, c, c, SlotText(r, slot, row.virt[slot]));
        w.Head(27, c, c, CKuiHed::LoadStateText(row));
    }
    w.Close();
}

// Splits `rows` into pages of five. By kind, every page opens its own INDENT and PROTECT, and the
// kind heading goes only on the kind's first page when kindHeading is positive. Otherwise the
// first page uses the block that WriteStress opened, and only later pages open their own. Every
// page closes one PROTECT.
void WriteStressPages(CKuiHed& k, CReportFile& f, const HedReportRows& rows, bool byKind, int kindHeading) {
    const CDesignRecord& r = *k.m_pRecord;
    for (std::size_t p = 0; p < rows.size(); p += 5) {
        if (byKind) {
            f.Printf("<INDENT NO=3>\n");
            f.Printf("<PROTECT>\n");
            if (p == 0 && kindHeading > 0)
                f.Printf("<OUTLINE,LEVEL=4>　　  杭種番号 %d</OUTLINE>\n", kindHeading);
        } else if (p > 0) {
            f.Printf("<PROTECT>\n");
            f.Printf("<INDENT NO=3>\n");
            f.Printf("<BR>\n");
        }
        WriteStressPage(k, f, rows, p, byKind);
        // The note that bar stresses are those of the farthest bar is printed once, under the
        // first page, unless m_nBarStressPos is 1.
        if (p == 0 && r.m_nBarStressPos != 1) {
            f.Printf("<PRE>\n");
            f.Printf("　　　    鉄筋応力度は最遠鉄筋の応力度である。\n\n");
            f.Printf("</PRE>\n");
        }
        f.Printf("</PROTECT>\n");
    }
}

// Opens the section and writes its pages. With details 1 and saved footing rows, the section
// starts on a new page. By kind with details 1, rows are prepared and paged kind by kind, up to
// the clamped group count; otherwise all rows go in one run, with kind -1.
void WriteStress(CKuiHed& k, CReportFile& f, int details, bool byKind) {
    const CDesignRecord& r = *k.m_pRecord;
    if (details == 1 && FootingRowsSaved(k))
        f.Printf("<RP>\n");
    if (byKind) {
        f.Printf("<PROTECT>\n");
        f.Printf("<PRE>\n");
    } else {
        f.Printf("<PRE>\n");
        f.Printf("<PROTECT>\n");
    }
    f.Printf("<OUTLINE,LEVEL=3>　　仮想鉄筋コンクリートの断面の応力度</OUTLINE>\n\n");
    f.Printf("</PRE>\n");
    if (!byKind)
        f.Printf("<INDENT NO=3>\n");
    if (byKind && details == 1) {
        const int kinds = std::clamp(r.GetGroupCount(), 0, CKuiHed::kKinds);
        for (int g = 0; g < kinds; ++g) {
            HedReportRows rows;
            // Check 4 is the one whose saved rows also carry the virtual-section values (see
            // CopyRowToSaved).
            k.PrepareReportRows(rows, details, 4, g);
            WriteStressPages(k, f, rows, true, g + 1);
        }
    } else {
        HedReportRows rows;
        k.PrepareReportRows(rows, details, 4, -1);
        WriteStressPages(k, f, rows, byKind, 0);
    }
    // The anchorage length follows only in the details (details 1), not in the summary.
    if (details == 1)
        k.WriteAnchorage(f, byKind);
}

// The properties of the confined concrete from the first row, steps of the printed formulas.
struct Confined {
    // The printed steps, in the order the formulas use them: ρs, σcc, Edes, εcc, n and εcu.
    double rhoS, sigmaCC, eDes, epsCC, n, epsCU;
};

// Reads Ah, s and d from slots 15 to 17, σck from slot 7, σsy from slot 6 and Ec from slot 8. If
// any input is missing, every result is kNotEntered and prints "---". Example: Ah 126.7, s 150, d
// 1000, σck 24 and σsy 345 give ρs 0.00338, σcc ≈ 28.4 and εcc ≈ 0.00360.
Confined ConfinedOf(const HedReportRow& row) {
    const double Ah = row.virt[15], s = row.virt[16], d = row.virt[17];
    const double ck = row.virt[7], sy = row.virt[6], Ec = row.virt[8];
    Confined c{};
    const bool ok =
        Computed(Ah) && Computed(s) && Computed(d) && Computed(ck) && Computed(sy) && Computed(Ec);
    if (!ok) {
        c.rhoS = c.sigmaCC = c.eDes = c.epsCC = c.n = c.epsCU = kNotEntered;
        return c;
    }
    c.rhoS = 4.0 * Ah / (s * d);
    c.sigmaCC = ck + 3.8 * c.rhoS * sy;
    c.eDes = 11.2 * ck * ck / (c.rhoS * sy);
    c.epsCC = 0.002 + 0.033 * c.rhoS * sy / ck;
    c.n = Ec * c.epsCC / (Ec * c.epsCC - c.sigmaCC);
    c.epsCU = c.epsCC + 0.2 * c.sigmaCC / c.eDes;
    return c;
}

// Steps 3 (from the concrete on) to 5 of the yield details, from `row`.
void WriteYieldProperties(CReportFile& f, const CDesignRecord& r, const HedReportRow& row) {
    // Only the first row is read: the properties printed here come from rows.front().
    const double* v = row.virt;
    f.Printf("　　　　コンクリートの設計基準強度　　 σck     %s (N/mm<sup>2</sup>)\n",
             Num("%10.1f", v[7]).c_str());
    f.Printf("　　　　　　　〃　　　弾性係数　　　　　Ec      %s (N/mm<sup>2</sup>)\n",
             Num("%10.0f", v[8]).c_str());
    f.Printf("\n");
    // Slot 29 holds the main bars' area in cm²: printed in mm².
    f.Printf("　　　　主鉄筋の断面積　　　　　　　　  As      %s (mm<sup>2</sup>)\n",
             Num("%10.4f", Computed(v[29]) ? v[29] * 100.0 : v[29]).c_str());
    // A positive slot 14 means a second layer of main bars. Layers 1 and 2 are then printed from
    // slots 11 and 13; otherwise only slot 11 is printed.
    if (Computed(v[14]) && v[14] > 0.0) {
        f.Printf("　　　　　 〃 　配筋条件　 1段目　　　  %s\n", BarCode("D%2d-%3d本", v[11]).c_str());
        f.Printf("　　　　　 〃   　　　　　 2段目        %s\n", BarCode("D%2d-%3d本", v[13]).c_str());
    } else {
        f.Printf("　　　　　 〃　 配筋条件　 　　 　　　  %s\n", BarCode("D%2d-%3d本", v[11]).c_str());
    }
    f.Printf("　　　　 　〃　 降伏点　　　　　　　　  σsy'   %s (N/mm<sup>2</sup>)\n",
             Num("%10.1f", v[5]).c_str());
    f.Printf("\n");
    f.Printf("　　　　帯鉄筋の断面積　　　　　　　　　Ah      %s (mm<SUP>2</SUP>)\n",
             Num("%10.4f", v[15]).c_str());
    f.Printf("　　　　　　〃　配筋条件 　　　　　　　 %s\n", BarCode("D%2d-%3d本", v[27]).c_str());
    f.Printf("　　　　　　〃　配置間隔　　　　　　　　s       %s (mm)\n", Num("%10.0f", v[16]).c_str());
    f.Printf("　　　　　　〃　有効長　　　　　　　　　d       %s (mm)\n", Num("%10.0f", v[17]).c_str());
    f.Printf("　　　　　　〃　降伏点　　　　　　　　　σsy    %s (N/mm<sup>2</sup>)\n",
             Num("%10.1f", v[6]).c_str());
    f.Printf("\n");

    // Each formula line prints the step's value computed by ConfinedOf, with its own number of
    // decimals.
    const Confined c = ConfinedOf(row);
    f.Printf("　　　　帯鉄筋の体積比\n");
    f.Printf("<MATH>\n");
    f.Printf("　　　　　　ρs =<BOX>4.0・Ah<OVER>s・d</BOX>= %s\n", Num("%1.5f", c.rhoS).c_str());
    f.Printf("</MATH>\n");
    f.Printf("\n");
    f.Printf("　　　　帯鉄筋拘束されたコンクリート設計基準強度\n");
    f.Printf("\n");
    f.Printf("　　　　　　σcc = σck + 3.8・α・ρs・σsy = %s (N/mm<sup>2</sup>)\n",
             Num("%3.1f", c.sigmaCC).c_str());
    f.Printf("\n");
    f.Printf("　　　　応力～ひずみ曲線下降勾配\n");
    f.Printf("<MATH>\n");
    f.Printf("　　　　　　Edes = <BOX>11.2・σck<SUP>2</SUP><OVER>ρs・σsy</BOX>= %s (N/mm<sup>2</sup>)\n",
             Num("%6.1f", c.eDes).c_str());
    f.Printf("</MATH>\n");
    f.Printf("\n");
    f.Printf("　　　　コンクリートの最大圧縮応力時ひずみ\n");
    f.Printf("<MATH>\n");
    f.Printf("　　　　　　εcc = 0.002 + 0.033・β<BOX>ρs・σsy<OVER>σck</BOX>= %s\n",
             Num("%2.5f", c.epsCC).c_str());
    f.Printf("</MATH>\n");
    f.Printf("\n");
    f.Printf("　　　　応力～ひずみ曲線のヤング係数比\n");
    f.Printf("<MATH>\n");
    f.Printf("　　　　　　n   =<BOX>Ec・εcc<OVER>Ec・εcc － σcc</BOX>= %s\n", Num("%2.3f", c.n).c_str());
    f.Printf("</MATH>\n");
    f.Printf("\n");
    f.Printf("　　　　コンクリートの終局ひずみ\n");
    f.Printf("<MATH>\n");
    f.Printf("　　　　　　εcu =εcc + <BOX>0.2・σcc<OVER>Edes</BOX>= %s\n", Num("%2.5f", c.epsCU).c_str());
    f.Printf("</MATH>\n");
    f.Printf("\n");
    f.Printf("　　　　仮想RC断面の降伏モーメント\n");
    // The PRE ends here; the moment table after it is a tagged table, not preformatted text.
    f.Printf("</PRE>\n");

    // The moment table.
    constexpr ReportTableForm kMoment{
        .table = "<TABLE ROW=%d, COL=%d>\n",
        .width = "<COLWIDTH=%d, SCOL=%d, ECOL=%d>\n",
        .headRule = "<TL=%2d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n",
        .rule = "<TL=%2d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n",
        .cell = "ROW=%d, SCOL=%d, ECOL=%d, ALIGN=%s>\n",
        .sup = SupCase::Upper,
    };
    // The merged cells that span columns 1 and 2 (axial force, and the yield heading) use this
    // form, which adds ARRANG=2. The plain form is restored after each of them.
    ReportTableForm arranged = kMoment;
    arranged.cell = "ROW=%d, SCOL=%d, ECOL=%d, ARRANG=2, ALIGN=%s>\n";
    f.Printf("<INDENT NO=6>\n");
    CReportTableWriter w(&f, r.m_nUnitSI != 0, kMoment);
    // Four rows and three columns: column 0 is 10 wide, and columns 1 and 2 are 16 each.
    w.Open(4, std::vector<ReportColumn>(3), {{10, 0, 0}, {16, 1, 2}});
    w.BeginHeader();
    w.Rule(9, 0, 0, 0, 0);
    w.Rule(9, 0, 1, 0, 2);
    w.Head(0, 0, 0, "軸力", -1, "     ");
    w.SetForm(arranged);
    // The axial force comes from slot 28 and the yield values from slots 26 (φy·1000) and 25 (My).
    w.Head(0, 1, 2, "PN=" + Num("%.2f", v[28]), -1, " ");
    w.SetForm(kMoment);
    w.EndHeader();
    w.BeginLoop();
    w.Rule(9, 1, 0, 3, 0);
    w.Rule(9, 1, 1, 1, 2);
    w.Rule(11, 2, 1, 3, 2);
    w.Head(2, 0, 0, "M-φ", -1, "            ");
    w.SetForm(arranged);
    w.Head(1, 1, 2, "降伏時", -1, "          ");
    w.SetForm(kMoment);
    w.Head(2, 1, 1, "φy*1000 (1/m)", -1, "  ");
    w.Head(2, 2, 2, "My " + w.UnitText(UnitKind::Moment), -1, "       ");
    w.Head(3, 1, 1, Num("%.6f", v[26]), -1, "           ");
    w.Head(3, 2, 2, Num("%.2f", v[25]), -1, "           ");
    w.Close();
    // Closes the PROTECT that the caller opened before the section heading.
    f.Printf("</PROTECT>\n");
}

} // namespace

// Summary form: rows numbered in sequence, one run of pages.
void CKuiHed::WriteVirtualStressTable(CReportFile& f, int details) {
    WriteStress(*this, f, details, false);
}

void CKuiHed::WriteVirtualStressTableByKind(CReportFile& f, int details) {
    WriteStress(*this, f, details, true);
}

// The page break depends only on the saved footing rows, so it is printed even when no row
// follows. With no rows, the method returns before the heading and writes no anchorage either.
void CKuiHed::WriteVirtualYieldDetails(CReportFile& f, int) {
    const CDesignRecord& r = *m_pRecord;
    if (FootingRowsSaved(*this))
        f.Printf("<RP>\n");
    HedReportRows rows;
    PrepareReportRows(rows, 1, 4, -1);
    if (rows.empty())
        return;
    f.Printf("<PRE>\n");
    f.Printf("<PROTECT>\n");
    f.Printf("<OUTLINE,LEVEL=3>　　仮想鉄筋コンクリート断面の降伏耐力</OUTLINE>\n\n");
    WriteYieldProperties(f, r, rows.front());
    f.Printf("<PRE>\n");
    f.Printf("<PROTECT>\n");
    f.Printf("\n");
    f.Printf("　　　　降伏モーメントとの比較\n");
    f.Printf("</PRE>\n");
    // The yield table used here is the summary's, without kinds, but indented 6 to sit under the
    // details.
    RowTable t = YieldTable(false);
    t.indent = 6;
    WriteRowTable(*this, f, rows, t);
    f.Printf("</PRE></PROTECT>\n");
    WriteAnchorage(f, false);
}

// Writes the same details as WriteVirtualYieldDetails, kind by kind. A kind without rows is
// skipped with no heading. The anchorage section is written once after the loop, even if every
// kind was empty.
void CKuiHed::WriteVirtualYieldDetailsByKind(CReportFile& f, int) {
    const CDesignRecord& r = *m_pRecord;
    if (FootingRowsSaved(*this))
        f.Printf("<RP>\n");
    f.Printf("<PRE>\n");
    f.Printf("<PROTECT>\n");
    f.Printf("<OUTLINE,LEVEL=3>　　仮想鉄筋コンクリート断面の降伏耐力</OUTLINE>\n\n");
    const int kinds = std::clamp(r.GetGroupCount(), 0, kKinds);
    for (int g = 0; g < kinds; ++g) {
        HedReportRows rows;
        PrepareReportRows(rows, 1, 4, g);
        if (rows.empty())
            continue;
        f.Printf("<PROTECT><PRE>\n");
        f.Printf("<OUTLINE,LEVEL=4>　　  杭種番号 %d</OUTLINE>\n<BR>\n", g + 1);
        WriteYieldProperties(f, r, rows.front());
        f.Printf("<PRE>\n");
        f.Printf("<PROTECT>\n");
        f.Printf("\n");
        f.Printf("<OUTLINE,LEVEL=4>　　  降伏モーメントとの比較</OUTLINE>\n\n");
        f.Printf("</PRE>\n");
        RowTable t = YieldTable(true);
        // Indent 5 here, against 6 in the single-kind details.
        t.indent = 5;
        WriteRowTable(*this, f, rows, t);
        f.Printf("</PRE></PROTECT>\n");
    }
    WriteAnchorage(f, true);
}

// Prints L0, the larger of the computed and minimum lengths, and the embedment L = L0 + 10·D.
// Without kinds, only index 0 is used. Example: A 540, B 625 and factor 25 give mark "＜", L0 625,
// D = 625 / 25 = 25 and L = 625 + 250 = 875 mm.
void CKuiHed::WriteAnchorage(CReportFile& f, bool byKind) {
    const CDesignRecord& r = *m_pRecord;
    f.Printf("<BR>\n");
    f.Printf("<PROTECT><PRE>\n");
    f.Printf("<OUTLINE,LEVEL=3>　　鉄筋の定着長</OUTLINE>\n<BR>\n");
    const int kinds = byKind ? std::clamp(r.GetGroupCount(), 0, kKinds) : 1;
    for (int g = 0; g < kinds; ++g) {
        if (byKind) {
            // Each kind's block ends with </PRE></PROTECT>, so every kind after the first reopens
            // both tags; the first kind uses the block opened above the loop.
            if (g > 0)
                f.Printf("<PROTECT><PRE><BR>\n");
            f.Printf("<OUTLINE,LEVEL=4>　　  杭種番号 %d</OUTLINE>\n<BR>\n", g + 1);
        }
        f.Printf("<MATH>\n");
        const double A = m_dAnchorLength[g];
        const double B = m_dAnchorMinLength[g];
        const double n = r.m_dAnchorFactor;
        const bool both = Computed(A) && Computed(B);
        // With both lengths, the larger is used. With only one, that one is used. With neither, L0
        // is B, which is not computed and prints "---".
        const double L0 = both ? std::max(A, B) : Computed(A) ? A : B;
        // The bar diameter is taken back from the minimum length: B = n·D, so D = B / n. A zero or
        // missing factor leaves D uncomputed.
        const double Db = Computed(B) && Computed(n) && n != 0.0 ? B / n : kNotEntered;
        const char* mark = !both ? "---" : A < B ? "＜" : A == B ? "=" : "＞";
        f.Printf("　　　　 L0 = <BOX>σsa･Ast<OVER>τ0a･u</BOX> = %s (mm)  %s  %s･D = %s (mm)\n",
                 Num("%6.1f", A).c_str(), mark, Num("%5.2f", n).c_str(), Num("%6.1f", B).c_str());
        f.Printf("</MATH>\n<BR>\n");
        f.Printf("　　　            L0  : 鉄筋の定着長　　　　　     %s  (mm)\n", Num("%6.1f", L0).c_str());
        f.Printf("　　　            σsa: 鉄筋の許容引張り応力度      %s  (N/mm<SUP>2</SUP>)\n",
                 Num("%5.1f", r.m_dBarAllowSeismic).c_str());
        const double Ast = m_dAnchorBarArea[g];
        f.Printf("　　　            Ast : 鉄筋の断面積　　　　　    %s  (mm<SUP>2</SUP>)\n",
                 Num("%7.3f", Computed(Ast) ? Ast * 100.0 : Ast).c_str());
        f.Printf("　　　            τoa: 許容付着応力度　　　　     %s  (N/mm<SUP>2</SUP>)\n",
                 Num("%6.2f", r.m_dAllowBondB).c_str());
        const double u = m_dAnchorBarPerimeter[g];
        f.Printf("　　　            u   : 鉄筋の周長　　　　　　      %s  (mm)\n",
                 Num("%5.1f", Computed(u) ? u * 10.0 : u).c_str());
        if (byKind)
            f.Printf("　　　            D   : 鉄筋径　　　　　　　　　      %s  (mm)\n<BR>\n",
                     Num("%3.0f", Db).c_str());
        else
            f.Printf("　　　            D   : 鉄筋径　　    　　　 　       %s  (mm)\n<BR>\n",
                     Num("%3.0f", Db).c_str());
        f.Printf("<MATH>\n");
        const double L = Computed(L0) && Computed(Db) ? L0 + 10.0 * Db : kNotEntered;
        f.Printf("　　　　 L = L0 + 10 D = %s + 10 × %s = %s (mm)\n", Num("%6.1f", L0).c_str(),
                 Num("%3.0f", Db).c_str(), Num("%6.1f", L).c_str());
        f.Printf("</MATH>\n<BR>\n");
        if (byKind)
            f.Printf("　　　            L   : 鉄筋埋め込み長\n<BR>");
        else
            f.Printf("　　　            L   : 鉄筋埋め込み長");
        f.Printf("\n</PRE></PROTECT>\n\n");
    }
}

} // namespace zeko
