// The pile-head report KUIHED.PRN: its sections by output mode, the design conditions, the rows
// of the check tables (built from the saved set, reduced to the governing row per pile-kind No.
// for the summary), their texts, and the standard row tables of the footing and pull-out
// checks. The report reads the saved set and the record; it leaves the dialog's working state as
// it was and puts the record's current pile-head fields back when it is done. A value that could
// not be computed (not entered or not finite) prints "---".
#include "calc/pilehead/kuihed_report.hpp"

#include "engine/section_props.hpp"
#include "platform/text.hpp"
#include "platform/number_format.hpp"
#include "report/report_file.hpp"
#include "report/report_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace zeko {

// Index 0 is empty so a load state 1 to 7 indexes its name directly.
const char* const ReportLoadStateNames[8] = {"",        "常時",   "温度時",    "風時",
                                             "温度+風", "衝突時", "LV1地震時", "LV1+温度"};

namespace kuihed_report {

// NaN and infinities count as not computed, as does kNotEntered.
bool Computed(double v) {
    return IsEntered(v) && std::isfinite(v);
}

// Num("%5.2f", kNotEntered) gives ---.
std::string Num(const char* format, double v) {
    return Computed(v) ? FormatNumber(format, v) : std::string("---");
}

double PileDiameterMm(const CDesignRecord& r) {
    // Soil-cement piles take the steel pipe's diameter; metres become mm, so 0.8 gives 800.
    const double d = r.m_nPileKind == kPileSoilCement ? r.m_dPipeDiameter : r.m_dDiameter;
    return Computed(d) ? d * 1000.0 : kNotEntered;
}

double CmToMm(double cm) {
    // Centimetres to mm: 150 gives 1500; a value not computed stays kNotEntered.
    return Computed(cm) ? cm * 10.0 : kNotEntered;
}

// Header and body forms of the standard tables: the body cells keep the blanks the report has
// always had, in three shapes.
constexpr ReportTableForm kHeadForm{
    .table = "<TABLE ROW=%d,COL=%d>\n",
    .width = "<COLWIDTH=%2d, SCOL=%d, ECOL=%d>\n",
    .headRule = "<TL=%d,SROW=%d,SCOL=%d,EROW=%d,ECOL=%d>\n",
    .rule = "<TL=%d, SROW=%d, SCOL=%d, EROW=%d, ECOL=%d>\n",
    .cell = "ROW=%d,SCOL=%d,ECOL=%d,ALIGN=%s>\n",
    .sup = SupCase::Upper,
};
// Returns a copy of the form with its cell format replaced; the base form is left as it is.
constexpr ReportTableForm WithCell(ReportTableForm f, const char* cell) {
    f.cell = cell;
    return f;
}
constexpr ReportTableForm WithTable(ReportTableForm f, const char* table) {
    f.table = table;
    return f;
}
// The three body shapes differ only in the blanks after commas: kHeadForm has none, kSpacedCells
// one after each, kMixedCells only before ALIGN.
constexpr ReportTableForm kSpacedCells = WithCell(kHeadForm, "ROW=%d, SCOL=%d, ECOL=%d, ALIGN=%s>\n");
constexpr ReportTableForm kMixedCells = WithCell(kHeadForm, "ROW=%d,SCOL=%d,ECOL=%d, ALIGN=%s>\n");

// Lays out one check table: No or kind No., direction and load state, then buoyancy, liquefaction
// and the factor when present, then the table's own columns, one body row per report row.
void WriteRowTable(CKuiHed& k, CReportFile& f, const HedReportRows& rows, const RowTable& t) {
    const CDesignRecord& r = *k.m_pRecord;
    const bool stab = r.m_nAnteiDone != 0;
    // The first column shows the kind No. when the table is by kind, or when it asks for one and
    // the piles have different lengths.
    const bool kindsHead = t.byKind || (t.kindsHeader && r.m_nLengthMode != 0);
    const bool both = t.byKind || stab; // 浮力 and 液状化 have columns of their own
    // The own columns start at 6 with the factor column and at 5 without; the factor and three own
    // columns make 9 columns, 0 to 8.
    const int first = t.factorColumn ? 6 : 5;
    const int cols = first + static_cast<int>(t.own.size());
    const int size = static_cast<int>(rows.size());

    std::vector<ReportColumn> columns(static_cast<std::size_t>(cols));
    for (std::size_t i = 0; i < t.own.size(); ++i)
        columns[first + i].unit = t.own[i].unit;
    ReportTableForm head = kHeadForm;
    if (t.spacedTable)
        head = WithTable(head, "<TABLE ROW=%d, COL=%d>\n");
    CReportTableWriter w(&f, r.m_nUnitSI != 0, head);
    f.Printf("<INDENT NO=%d>\n", t.indent);
    std::vector<std::array<int, 3>> widths = t.widths;
    // A width entry for column 0 goes first: 4 wide with kind numbers, 3 with running numbers.
    widths.insert(widths.begin(), {kindsHead ? 4 : 3, 0, 0});
    // Two header rows sit above the body rows.
    w.Open(size + 2, columns, {});
    for (const auto& wd : widths)
        f.Printf(head.width, wd[0], wd[1], wd[2]);

    w.BeginHeader();
    for (int c = 0; c < cols; ++c) {
        // Without buoyancy and liquefaction columns, 3 and 4 get no rule and column 2's rule spans
        // to 4, so the load state covers them.
        if (!both && (c == 3 || c == 4))
            continue;
        w.Rule(9, 0, c, 1, !both && c == 2 ? 4 : c);
    }
    if (kindsHead) {
        w.Head(0, 0, 0, "杭種", -1, "              ");
        w.Head(1, 0, 0, "番号", -1, "              ");
    } else {
        w.Head(0, 0, 0, "No", -1, "              ");
    }
    w.Head(0, 1, 1, "荷重方向", -1, "          ");
    w.Head(0, 2, 2, "荷重状態", -1, "          ");
    if (both) {
        w.Head(0, 3, 3, "浮力", -1, "\t\t\t\t");
        w.Head(0, 4, 4, "液状化", -1, "\t\t\t");
    }
    if (t.factorColumn)
        w.Head(0, 5, 5, "割増係数", -1, "\t\t\t");
    for (std::size_t i = 0; i < t.own.size(); ++i) {
        const int c = first + static_cast<int>(i);
        const OwnColumn& o = t.own[i];
        // A one-character symbol is padded with one tab more than a longer one.
        w.Head(0, c, c, o.symbol, -1, std::strlen(o.symbol) == 1 ? "\t\t\t\t\t" : "\t\t\t\t");
        // An empty unit text writes no unit cell; a null one takes the text of the column's unit
        // kind.
        if (o.unitText != nullptr && o.unitText[0] == '\0')
            continue;
        const std::string unit = o.unitText != nullptr ? std::string(o.unitText) : w.UnitText(o.unit, "(%s)");
        const std::string pad = ReportCellPad(unit, 19);
        w.Head(1, c, c, unit, -1, pad.c_str());
    }
    w.EndHeader();

    w.BeginLoop();
    // Body rules are drawn only when there is at least one row.
    if (size > 0) {
        for (int c = 0; c < cols; ++c) {
            if (!both && (c == 3 || c == 4))
                continue;
            w.Rule(9, 2, c, size + 1, !both && c == 2 ? 4 : c);
        }
    }
    for (int i = 0; i < size; ++i) {
        const HedReportRow& row = rows[static_cast<std::size_t>(i)];
        const int tr = i + 2;
        w.SetForm(kindsHead ? kSpacedCells : kHeadForm);
        // Kind numbers print from 1 (kind 0 prints 1); otherwise rows are numbered 1, 2, ... in
        // table order.
        w.Head(tr, 0, 0, std::to_string(kindsHead ? row.kind + 1 : i + 1), -1, "   ");
        w.SetForm(kSpacedCells);
        w.Head(tr, 1, 1, k.DirectionName(row.dir), -1, "   ");
        w.Text(tr, 2, CKuiHed::NormaliseLoadStateName(row.caseName, row.caseCode), "   ");
        if (both) {
            w.SetForm(kMixedCells);
            w.Head(tr, 3, 3, CKuiHed::BuoyancyText(row.buoyancy), -1, "   ");
            w.Head(tr, 4, 4, CKuiHed::LiquefactionText(row.liquefaction), -1, "   ");
            w.SetForm(kSpacedCells);
        }
        if (t.factorColumn)
            w.Head(tr, 5, 5, CKuiHed::LoadStateText(row), -1, "    ");
        for (std::size_t o = 0; o < t.own.size(); ++o) {
            const int c = first + static_cast<int>(o);
            const double v = t.own[o].value(row);
            std::string text;
            // A value not computed prints ---; integer columns print the truncated value, and ---
            // for a size of 2e9 or more that would not fit an int.
            if (!Computed(v))
                text = "---";
            else if (t.own[o].integer)
                text = std::fabs(v) < 2e9 ? std::to_string(static_cast<int>(v)) : std::string("---");
            else
                text = w.NumberText(c, t.own[o].format, v);
            w.Head(tr, c, c, text, -1, " ");
        }
        // The header form is set back after each row, since the row switched forms for its cells.
        w.SetForm(head);
    }
    w.Close();
}

// Copies the nine pile-head fields WriteReport keeps across the report; Restore writes the same
// nine back.
CurrentHeadFields CurrentHeadFields::Of(const CDesignRecord& r) {
    CurrentHeadFields c;
    c.embed = r.m_dHeadEmbed;
    c.headToTop = r.m_dHeadToTop;
    c.frontToSide = r.m_dFrontToSide;
    c.virtualDiameter = r.m_dVirtualDiameter;
    c.virtualCover = r.m_dVirtualCover;
    c.layerDistance = r.m_dLayerDistance;
    c.barStressPos = r.m_nBarStressPos;
    c.pullOutDepth = r.m_dPullOutDepth;
    c.designMoment = r.m_nDesignMoment;
    return c;
}

void CurrentHeadFields::Restore(CDesignRecord& r) const {
    r.m_dHeadEmbed = embed;
    r.m_dHeadToTop = headToTop;
    r.m_dFrontToSide = frontToSide;
    r.m_dVirtualDiameter = virtualDiameter;
    r.m_dVirtualCover = virtualCover;
    r.m_dLayerDistance = layerDistance;
    r.m_nBarStressPos = barStressPos;
    r.m_dPullOutDepth = pullOutDepth;
    r.m_nDesignMoment = designMoment;
}

} // namespace kuihed_report

using namespace kuihed_report;

// ---- Texts

std::string CKuiHed::NormaliseLoadStateName(const char* cp932Name, int caseCode) {
    // Codes 6 and 7 always take their combined names; any other code uses the stored name, read up
    // to 50 bytes.
    if (caseCode == 6)
        return "LV1地震+温度";
    if (caseCode == 7)
        return "温度+風";
    std::string name = ToUtf8(FieldText(cp932Name, 50));
    // A name already in full is returned unchanged.
    if (name == "レベル1地震時")
        return name;
    const std::string from = "LV1地震";
    const std::string to = "レベル1地震";
    // Each LV1地震 becomes レベル1地震; the search resumes after the inserted text, so it is never
    // rescanned. LV1地震時 becomes レベル1地震時.
    for (std::size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + to.size()))
        name.replace(at, from.size(), to);
    // A bare LV1地震 becomes レベル1地震 and then gets 時 added.
    if (name == to)
        name = "レベル1地震時";
    return name;
}

const char* CKuiHed::BuoyancyText(int code) {
    // Only code 2 prints 有; any other code prints 無.
    return code == 2 ? "有" : "無";
}

const char* CKuiHed::LiquefactionText(int code) {
    // -1 prints ---, 0 prints 無 and any other code 有.
    if (code == -1)
        return "---";
    return code == 0 ? "無" : "有";
}

const char* CKuiHed::DirectionName(int direction) const {
    // Bridge names need a record with m_nStructure 0; no record gives the wall names. Direction 1
    // takes the first name, any other value the second.
    const bool bridge = m_pRecord != nullptr && m_pRecord->m_nStructure == 0;
    if (direction == 1)
        return bridge ? "橋軸方向" : "断面方向";
    return bridge ? "直角方向" : "延長方向";
}

std::string CKuiHed::LoadStateText(const HedReportRow& row) {
    // A row without a load state 1 to 7 shows its factor instead, or --- when the factor is not
    // computed.
    if (row.loadState >= 1 && row.loadState <= 7)
        return ReportLoadStateNames[row.loadState];
    return Num("%4.2f", row.factor);
}

// ---- Rows

void CKuiHed::BuildReportRows(HedReportRows& rows, int c, int kind) const {
    // Appends to rows without clearing them; a check outside 0..kChecks-1 adds nothing.
    if (c < 0 || c >= kChecks)
        return;
    // The saved count is clamped to 0..kRows.
    const int n = std::clamp<int>(m_nSavedCount[c], 0, kRows);
    for (int s = 0; s < n; ++s) {
        HedReportRow row;
        // The 30 virtual-section values are indexed by the saved row alone, the same for every
        // check.
        for (int v = 0; v < 30; ++v)
            row.virt[v] = m_dSavedVirtualValues[v][s];
        row.value[0] = m_dSavedValue1[c][s];
        row.value[1] = m_dSavedValue2[c][s];
        row.value[2] = m_dSavedValue3[c][s];
        row.value[3] = m_dSavedValue4[c][s];
        row.dir = m_nSavedDir[c][s];
        std::memcpy(row.caseName, m_szSavedCase[c][s], sizeof row.caseName);
        // The last byte is forced to 0 so the copied name is always terminated.
        row.caseName[sizeof row.caseName - 1] = '\0';
        row.loadState = m_nSavedLoadState[c][s];
        row.factor = m_dSavedFactor[c][s];
        row.N = m_dSavedN[c][s];
        row.H = m_dSavedH[c][s];
        row.M = m_dSavedM[c][s];
        row.kind = m_nSavedPileI[c][s];
        row.buoyancy = m_nSavedBuoyancy[c][s];
        row.liquefaction = m_nSavedLiquefaction[c][s];
        row.caseCode = static_cast<short>(m_nSavedCaseCode[c][s]);
        // A negative kind keeps every row; otherwise only rows of that kind No.
        if (kind < 0 || kind == row.kind)
            rows.push_back(row);
    }
}

namespace {

// The ratio of a value to its allowable value. A value that could not be computed, or an
// allowable value that is not positive, makes the row govern: its ratio is infinite.
double Ratio(double value, double allow) {
    if (!Computed(value) || !Computed(allow) || !(allow > 0.0))
        return std::numeric_limits<double>::infinity();
    return value / allow;
}

int Compare(double ri, double rj) {
    // -1 means j's ratio is larger, so j governs; a tie returns 1, which keeps the earlier row.
    return rj > ri ? -1 : 1;
}

} // namespace

int CKuiHed::CompareCheck0Rows(const HedReportRow& i, const HedReportRow& j) {
    // The push and its allowable are the row's values 0 and 1, the push taken by size.
    return Compare(Ratio(std::fabs(i.value[0]), i.value[1]), Ratio(std::fabs(j.value[0]), j.value[1]));
}

int CKuiHed::CompareCheck1Rows(const HedReportRow& i, const HedReportRow& j) {
    // Values 2 and 3 are the governing bearing stress and its allowable; in method A values 0 and
    // 1 hold σch1 and σch2.
    return Compare(Ratio(std::fabs(i.value[2]), i.value[3]), Ratio(std::fabs(j.value[2]), j.value[3]));
}

int CKuiHed::CompareCheck2Rows(const HedReportRow& i, const HedReportRow& j) {
    // Punching shear (check 2) and the check-3 tables also keep their stress and allowable in
    // values 0 and 1, so they compare like check 0.
    return CompareCheck0Rows(i, j);
}

int CKuiHed::CompareCheck3Rows(const HedReportRow& i, const HedReportRow& j) {
    return CompareCheck0Rows(i, j);
}

int CKuiHed::ComparePullOutRows(const HedReportRow& i, const HedReportRow& j) {
    // The pull-out stress is compared with its sign, not by size.
    return Compare(Ratio(i.value[0], i.value[1]), Ratio(j.value[0], j.value[1]));
}

int CKuiHed::CompareVirtualStressRows(const HedReportRow& i, const HedReportRow& j) const {
    // The steel stress (value 19 over 21) always counts; with m_nConcreteCompression set the
    // concrete stress (18 over 20) counts too and the larger ratio governs.
    const bool concrete = m_pRecord != nullptr && m_pRecord->m_nConcreteCompression != 0;
    auto ratio = [&](const HedReportRow& row) {
        const double s = Ratio(std::fabs(row.virt[19]), row.virt[21]);
        return concrete ? std::max(s, Ratio(std::fabs(row.virt[18]), row.virt[20])) : s;
    };
    return Compare(ratio(i), ratio(j));
}

int CKuiHed::CompareVirtualYieldRows(const HedReportRow& i, const HedReportRow& j) {
    // The moment (value 0) is compared by size with the yield moment (value 25).
    return Compare(Ratio(std::fabs(i.virt[0]), i.virt[25]), Ratio(std::fabs(j.virt[0]), j.virt[25]));
}

int CKuiHed::KeepGoverningRows(HedReportRows& rows, int c) const {
    auto compare = [&](const HedReportRow& i, const HedReportRow& j) {
        switch (c) {
        case 0:
            return CompareCheck0Rows(i, j);
        case 1:
            return CompareCheck1Rows(i, j);
        case 2:
            return CompareCheck2Rows(i, j);
        case 3:
            return CompareCheck3Rows(i, j);
        default:
            // Checks 4 and above compare the way WriteSection picks their table: pull-out for
            // connection 1, else stress with a virtual method, else yield.
            if (m_pRecord != nullptr && m_pRecord->m_nConnection == 1)
                return ComparePullOutRows(i, j);
            if (m_pRecord != nullptr && m_pRecord->m_nVirtualMethod != 0)
                return CompareVirtualStressRows(i, j);
            return CompareVirtualYieldRows(i, j);
        }
    };
    // Each pass finds a later row of row i's kind and drops the one with the smaller ratio, then
    // restarts from the first row. Kinds 0, 1, 0 with ratios 0.5, 0.7, 0.9: the first row loses to
    // the third, leaving kinds 1 and 0 with 0.7 and 0.9. One row per kind No. is left.
    std::size_t i = 0;
    while (i + 1 < rows.size()) {
        bool removed = false;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[i].kind != rows[j].kind)
                continue;
            if (compare(rows[i], rows[j]) == -1)
                rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
            else
                rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(j));
            removed = true;
            break;
        }
        i = removed ? 0 : i + 1;
    }
    return static_cast<int>(rows.size());
}

void CKuiHed::PrepareReportRows(HedReportRows& rows, int details, int check, int kind) const {
    BuildReportRows(rows, check, kind);
    // details 1 keeps every row; any other value keeps only the governing row per kind No.
    if (details != 1)
        KeepGoverningRows(rows, check);
}

// ---- The report

int CKuiHed::WriteReport() {
    // Without a record or a report file nothing is written; 0 is returned in every case.
    CDesignRecord* r = m_pRecord;
    CReportFile* f = r != nullptr ? ReportOf(*r) : nullptr;
    if (f == nullptr)
        return 0;
    // The conditions load each kind No. into the record's current fields: they come back after.
    const CurrentHeadFields kept = CurrentHeadFields::Of(*r);
    // The mode picks the parts: title up to 3, conditions 1 to 4, summary 2, 3 and 5, details 3
    // and 6. Mode 3 writes all four; mode 0 only the title.
    const int m = r->m_nReportMode;
    if (m <= 3) {
        f->Printf("<PRE>\n");
        const std::string title(FieldText(r->m_szTitle));
        if (!title.empty())
            f->Printf("%s\n\n", ReportText(ToUtf8(title)).c_str());
        f->Printf("<OUTLINE,LEVEL=1>杭頭処理</OUTLINE>\n\n");
        f->Printf("</PRE>\n");
    }
    if (m >= 1 && m <= 4)
        WriteDesignConditions(*f, m);
    if (m == 2 || m == 3 || m == 5)
        WriteResultSummary(*f);
    if (m == 3 || m == 6)
        WriteCheckDetails(*f);
    // Put back after every part, as the conditions change the record's fields for each kind No.
    kept.Restore(*r);
    return 0;
}

namespace {

std::string PileText(const CDesignRecord& r) {
    // A diameter not entered (or beyond any pile) is never converted to an integer.
    auto mm = [](double m) {
        // Metres to tenths of mm, rounded, then cut to whole mm: 0.8 gives 8000.5, 8000 tenths and
        // 800.
        const double tenths = m * 10000.0 + 0.5;
        return Computed(m) && std::fabs(tenths) < 2e9 ? Format("%2d", static_cast<int>(tenths) / 10)
                                                      : std::string("---");
    };
    // Class 1 is A, 2 is B and any other value C; only RC and PHC piles print it.
    const char* cls = r.m_nPileClass == 1 ? "(A種)" : r.m_nPileClass == 2 ? "(B種)" : "(C種)";
    switch (r.m_nPileKind) {
    case 1:
        return Format("鋼管杭 φ%s", mm(r.m_dDiameter).c_str());
    case 2:
        return Format("RC杭 φ%s", mm(r.m_dDiameter).c_str()) + cls;
    case 3:
        return Format("PHC杭 φ%s", mm(r.m_dDiameter).c_str()) + cls;
    case 4:
        return Format("場所打ち杭 φ%s", mm(r.m_dDiameter).c_str());
    case 5:
        return Format("H杭  H%s", mm(r.m_dDiameter).c_str());
    case 6:
        return Format("SC杭 φ%s", mm(r.m_dDiameter).c_str());
    case 7:
        return Format("鋼管ソイルセメント杭 φS%s φP%s", mm(r.m_dColumnDiameter).c_str(),
                      mm(r.m_dPipeDiameter).c_str());
    default:
        return "";
    }
}

} // namespace

void CKuiHed::WriteDesignConditions(CReportFile& f, int) {
    CDesignRecord& r = *m_pRecord;
    f.Printf("<PROTECT><PRE>\n");
    f.Printf("<OUTLINE,LEVEL=2>　設計条件</OUTLINE>\n\n");
    f.Printf("　　躯体形式                      %s\n\n", r.m_nStructure == 1 ? "擁壁"
                                                         : r.m_nPier != 0    ? "橋脚"
                                                                             : "橋台");
    f.Printf("　　杭の形式                      %s\n\n", r.m_nLengthMode != 0 ? "異長杭" : "単一長杭");
    if (r.m_nAnteiDone != 0)
        f.Printf("　　地震時の計算ケース            %s\n\n", r.m_nLiqIgnoredOnly != 0 ? "液状化無視時"
                                                             : r.m_nLiqConsideredOnly != 0
                                                                 ? "液状化考慮時"
                                                                 : "液状化考慮時および液状化無視時");
    // A single length writes one block; different lengths one per kind No., counted by m_nRowsPerp
    // or m_nRowsAxis as m_nSlopeDir selects and clamped to 0..kKinds.
    const int n = r.m_nLengthMode == 0
                      ? 1
                      : std::clamp<int>(r.m_nSlopeDir != 0 ? r.m_nRowsPerp : r.m_nRowsAxis, 0, kKinds);
    const bool methodA = r.m_nConnection == 1;
    // The yield check is an option of method B only.
    const bool yield = !methodA && r.m_nVirtualMethod == 0;
    for (int g = 0; g < n; ++g) {
        // Each block after the first opens its own protected block, as the previous one closed at
        // the end of the loop.
        if (g > 0)
            f.Printf("<PROTECT><PRE>\n");
        if (r.m_nLengthMode != 0)
            f.Printf("　　(%d) 杭種番号 %d\n\n", g + 1, g + 1);
        // PileText and every field below read the record after this load, so each block shows kind
        // g's values.
        LoadKindHeadData(g);
        const std::string pile = PileText(r);
        if (r.m_nPileKind == kPileSoilCement) {
            f.Printf("　　杭の種類    %s\n", pile.c_str());
            f.Printf("　　                φS:ソイルセメント柱径、φP:鋼管径\n<BR>\n");
        } else {
            f.Printf("　　杭の種類    %s\n<BR>\n", pile.c_str());
        }
        f.Printf("　　接合方法    %s\n<BR>\n", methodA ? "方法 A" : "方法 B");
        // Classes other than 5 print a strength of 3 × class + 18, so class 2 prints 24; class 5
        // prints the user's own values below.
        if (r.m_nConcreteClass != 5)
            f.Printf("　　底版コンクリートの設計基準強度　 　　　 %d  (N/mm<SUP>2</SUP>)\n<BR>\n",
                     3 * r.m_nConcreteClass + 18);
        if (methodA) {
            if (r.m_nPileKind == kPileSteelPipe)
                f.Printf("　　許容引抜せん断応力度　　　　　　　　 %s  (N/mm<SUP>2</SUP>)\n<BR>\n",
                         Num("%5.2f", r.m_dAllowBondA).c_str());
            else
                f.Printf("　　許容付着応力度(許容引抜せん断応力度) %s  (N/mm<SUP>2</SUP>)\n<BR>\n",
                         Num("%5.2f", r.m_dAllowBondA).c_str());
        }
        if (r.m_nConcreteClass == 5) {
            if (yield)
                f.Printf("　　コンクリート設計基準強度　　　　　　 %s  (N/mm<SUP>2</SUP>)\n<BR>\n",
                         Num("%5.1f", r.m_dUserSigmaCk).c_str());
            f.Printf("　　コンクリート許容圧縮応力度　　　　　 %s  (N/mm<SUP>2</SUP>)\n<BR>\n",
                     Num("%5.2f", r.m_dAllowCompression).c_str());
            f.Printf("　　コンクリート許容せん断応力度　　　　 %s  (N/mm<SUP>2</SUP>)\n<BR>\n",
                     Num("%5.2f", r.m_dHeadConcShear).c_str());
            f.Printf("　　コンクリート許容付着応力　　　　　　 %s  (N/mm<SUP>2</SUP>)\n<BR>\n",
                     Num("%5.2f", r.m_dAllowBondB).c_str());
            f.Printf("　　コンクリート許容支圧応力度(水平)　   %s  (N/mm<SUP>2</SUP>)\n<BR>\n",
                     Num("%5.2f", r.m_dAllowBearingH).c_str());
            f.Printf("　　コンクリート許容支圧応力度(鉛直)　   %s  (N/mm<SUP>2</SUP>)\n<BR>\n",
                     Num("%5.2f", r.m_dAllowBearingV).c_str());
            if (yield)
                f.Printf("　　コンクリートヤング係数　　　　　　　 %s  (N/mm<SUP>2</SUP>)\n<BR>\n",
                         Num("%5.0f", r.m_dUserEc).c_str());
        }
        f.Printf("　　鉄筋の許容引張応力度の基準値\n");
        if (Computed(r.m_dBarAllowNormal))
            f.Printf("　　                      常　時　　　   %5.0f  (N/mm<SUP>2</SUP>)\n",
                     r.m_dBarAllowNormal);
        else
            f.Printf("　　                      常　時　　　     ---  (N/mm<SUP>2</SUP>)\n");
        if (Computed(r.m_dBarAllowSeismic))
            f.Printf("　　               レベル1地震時　　 　  %5.0f  (N/mm<SUP>2</SUP>)\n<BR>\n",
                     r.m_dBarAllowSeismic);
        else
            f.Printf("　　               レベル1地震時　　 　    ---  (N/mm<SUP>2</SUP>)\n<BR>\n");
        if (yield) {
            f.Printf("　　軸方向鉄筋の降伏点                   %s  (N/mm<SUP>2</SUP>)\n\n",
                     Num("%5.0f", r.m_dYieldMain).c_str());
            f.Printf("　　斜引張鉄筋の降伏点                   %s  (N/mm<SUP>2</SUP>)\n\n",
                     Num("%5.0f", r.m_dYieldLateral).c_str());
        }
        // The record holds lengths in cm and the report prints mm, so 45 prints 450.0.
        if (Computed(r.m_dHeadEmbed))
            f.Printf("　　杭の埋め込み長　　　　　　　　　 　  %5.1f  (mm)\n<BR>\n", r.m_dHeadEmbed * 10.0);
        else
            f.Printf("　　杭の埋め込み長　　　　　　　　　 　    ---  (mm)\n<BR>\n");
        // The distance to the top of the footing appears only when the footing checks are on.
        if (r.m_bFootingChecks == 1) {
            if (Computed(r.m_dHeadToTop))
                f.Printf("　　杭頭より底版上面までの距離　　　    %6.1f  (mm)\n<BR>\n",
                         r.m_dHeadToTop * 10.0);
            else
                f.Printf("　　杭頭より底版上面までの距離　　　       ---  (mm)\n<BR>\n");
        }
        if (Computed(r.m_dFrontToSide))
            f.Printf("　　杭前面より底版までの距離　　　　    %6.1f  (mm)\n<BR>\n", r.m_dFrontToSide * 10.0);
        else
            f.Printf("　　杭前面より底版までの距離　　　　       ---  (mm)\n<BR>\n");
        // Method B describes the virtual section; method A prints the pull-out depth for steel
        // pipe piles only.
        if (!methodA) {
            f.Printf("　　仮想鉄筋コンクリート断面の径　　    %s  (mm)\n<BR>\n",
                     Num("%6.1f", CmToMm(r.m_dVirtualDiameter)).c_str());
            f.Printf("　　                      かぶり　　    %s  (mm)\n<BR>\n",
                     Num("%6.1f", CmToMm(r.m_dVirtualCover)).c_str());
            f.Printf("　　1段目鉄筋と2段目鉄筋の離れ　　      %s  (mm)\n<BR>\n",
                     Num("%6.1f", CmToMm(r.m_dLayerDistance)).c_str());
            if (r.m_nVirtualMethod != 0)
                f.Printf("　　鉄筋応力度計算位置　　　　　 %s\n<BR>\n",
                         r.m_nBarStressPos == 1 ? "鉄筋の図心位置" : "最遠鉄筋位置");
        } else if (r.m_nPileKind == kPileSteelPipe) {
            f.Printf("　　引き抜きせん断に対する有効高 　　   %s  (mm)\n<BR>\n",
                     Num("%6.1f", CmToMm(r.m_dPullOutDepth)).c_str());
        }
        // Printed only with stability results and connection 2.
        if (r.m_nAnteiDone != 0 && r.m_nConnection == 2)
            f.Printf("　　設計曲げモーメント　　　　　 %s\n<BR>\n",
                     r.m_nDesignMoment == 1 ? "杭頭モーメントを使用する"
                                            : "杭頭モーメントと地中部モーメントを比較して大きい方");
        f.Printf("</PRE></PROTECT>\n");
    }
}

namespace {

void WriteSection(CKuiHed& k, CReportFile& f, int d) {
    const CDesignRecord& r = *k.m_pRecord;
    f.Printf("<PRE>\n");
    f.Printf(d == 0 ? "<OUTLINE,LEVEL=2>計算結果一覧</OUTLINE>\n\n"
                    : "<OUTLINE,LEVEL=2>　杭頭結合部の計算</OUTLINE>\n\n");
    f.Printf("</PRE>\n");
    const bool kinds = r.m_nLengthMode != 0;
    // Without the footing checks the section starts at check 3; a check with no saved rows is
    // skipped.
    for (int c = r.m_bFootingChecks == 0 ? 3 : 0; c <= k.HighestCheck(); ++c) {
        if (k.m_nSavedCount[c] <= 0)
            continue;
        switch (c) {
        case 0:
            k.WriteVerticalBearingTable(f, d);
            break;
        case 1:
            kinds ? k.WriteHorizontalBearingTableByKind(f, d) : k.WriteHorizontalBearingTable(f, d);
            break;
        case 2:
            k.WritePunchingShearTable(f, d);
            break;
        case 3:
            // Check 3 is the footing-bar check for cast-in-place piles unless m_nPunchOption is 1,
            // and horizontal punching shear otherwise.
            if (r.m_nPileKind == kPileCastInPlace && r.m_nPunchOption != 1)
                kinds ? k.WriteFootingBarTableByKind(f, d) : k.WriteFootingBarTable(f, d);
            else
                kinds ? k.WriteHorizontalPunchingTableByKind(f, d) : k.WriteHorizontalPunchingTable(f, d);
            break;
        default:
            // Every check from 4 up takes one table by connection and method; the yield check has
            // separate summary and detail tables.
            if (r.m_nConnection == 1)
                kinds ? k.WritePullOutTableByKind(f, d) : k.WritePullOutTable(f, d);
            else if (r.m_nVirtualMethod != 0)
                kinds ? k.WriteVirtualStressTableByKind(f, d) : k.WriteVirtualStressTable(f, d);
            else if (d == 0)
                kinds ? k.WriteVirtualYieldSummaryByKind(f, d) : k.WriteVirtualYieldSummary(f, d);
            else
                kinds ? k.WriteVirtualYieldDetailsByKind(f, d) : k.WriteVirtualYieldDetails(f, d);
            break;
        }
    }
}

} // namespace

void CKuiHed::WriteResultSummary(CReportFile& f) {
    WriteSection(*this, f, 0);
}

void CKuiHed::WriteCheckDetails(CReportFile& f) {
    WriteSection(*this, f, 1);
}

// ---- The standard tables

namespace {

// The opening of a standard table: title, and in the details the formula and its legend.
void OpenTable(CReportFile& f, const char* title, int details, bool leadingBreak,
               const std::function<void()>& formula, const std::function<void()>& legend) {
    // Only the details write the formula and legend, so the two functions are called only when
    // details is 1; callers pass empty functions only with details 0.
    if (leadingBreak)
        f.Printf("<BR>\n");
    f.Printf("<PROTECT><PRE>\n");
    f.Printf("<OUTLINE,LEVEL=3>　　%s</OUTLINE>\n\n", title);
    // In the summary the title is followed directly by the rows.
    if (details != 1)
        return;
    f.Printf("<MATH>\n");
    formula();
    f.Printf("</MATH>\n");
    f.Printf("<BR>\n");
    legend();
    f.Printf("<BR>\n");
}

void CloseTable(CReportFile& f) {
    // Closes the preformatted text and the protected block that OpenTable began.
    f.Printf("<BR>\n");
    f.Printf("</PRE></PROTECT>\n");
}

// The rows of check `check` (all in the details, the governing ones in the summary) in table `t`.
void WriteCheckTable(CKuiHed& k, CReportFile& f, int details, int check, const RowTable& t) {
    HedReportRows rows;
    // Kind -1 takes every kind No.
    k.PrepareReportRows(rows, details, check, -1);
    WriteRowTable(k, f, rows, t);
}

// The rest of a standard table after its opening: the rows in table `t`, and the close.
void WriteCheckRows(CKuiHed& k, CReportFile& f, int details, int check, const RowTable& t) {
    // Ends the preformatted text OpenTable started, leaving the protected block for CloseTable.
    f.Printf("</PRE>\n");
    WriteCheckTable(k, f, details, check, t);
    CloseTable(f);
}

const char* DLegendName(const CDesignRecord& r) {
    // Soil-cement piles label D as the pipe's diameter, matching PileDiameterMm.
    return r.m_nPileKind == kPileSoilCement ? "鋼管径" : "杭  径";
}

OwnColumn Column(const char* symbol, UnitKind unit, const char* format,
                 std::function<double(const HedReportRow&)> v, const char* unitText = nullptr) {
    // A null unitText labels the unit row from unit; an empty one leaves the unit cell out.
    OwnColumn c;
    c.symbol = symbol;
    c.unit = unit;
    c.format = format;
    c.value = std::move(v);
    c.unitText = unitText;
    return c;
}

double Abs(double v) {
    // A value not computed passes through unchanged so it still prints ---.
    return Computed(v) ? std::fabs(v) : v;
}

// The force a check takes from the row: the push P, or the horizontal force H (its size).
OwnColumn PushColumn() {
    // The push keeps its sign; H and M below print by size.
    return Column("P", UnitKind::Force, "%8.2f", [](const HedReportRow& w) { return w.N; });
}

OwnColumn HorizontalColumn() {
    return Column("H", UnitKind::Force, "%8.2f", [](const HedReportRow& w) { return Abs(w.H); });
}

OwnColumn MomentColumn() {
    return Column("M", UnitKind::Moment, "%6.2f", [](const HedReportRow& w) { return Abs(w.M); });
}

// A stress of the check: the row's value `i`.
OwnColumn StressColumn(const char* symbol, const char* format, int i) {
    return Column(symbol, UnitKind::MaterialStress, format,
                  [i](const HedReportRow& w) { return w.value[i]; });
}

int KindOf(const HedReportRow& w) {
    // Clamps a kind No. to 0..kKinds-1 before it indexes the record's per-kind arrays.
    return std::clamp<int>(w.kind, 0, CKuiHed::kKinds - 1);
}

// A length of the row's pile-kind No. in mm: its embedment, or (`pullOut`) its pull-out depth.
OwnColumn KindLengthColumn(const CDesignRecord& r, const char* symbol, const char* format,
                           bool pullOut = false) {
    const CDesignRecord* rec = &r;
    return Column(
        symbol, UnitKind::None, format,
        [rec, pullOut](const HedReportRow& w) {
            // The record's per-kind lengths are in cm and come out in mm.
            return CmToMm(pullOut ? rec->m_dKindPullOutDepth[KindOf(w)] : rec->m_dKindEmbedLength[KindOf(w)]);
        },
        "(mm)");
}

// The columns of a check: the force, the columns of the pile kind or the method between, then the
// stress and its allowable value (the row's values `first` and `first + 1`).
std::vector<OwnColumn> CheckColumns(OwnColumn force, std::vector<OwnColumn> between, const char* stress,
                                    const char* allow, const char* format = "%8.2f", int first = 0) {
    // With first 2, CheckColumns(H, {}, "σch", "σcha", "%3.2f", 2) yields H, σch from value 2 and
    // σcha from value 3, the pair CompareCheck1Rows ranks by.
    std::vector<OwnColumn> columns{std::move(force)};
    for (OwnColumn& c : between)
        columns.push_back(std::move(c));
    columns.push_back(StressColumn(stress, format, first));
    columns.push_back(StressColumn(allow, format, first + 1));
    return columns;
}

RowTable ConcreteTable(const std::vector<std::array<int, 3>>& widths, bool byKind) {
    // A table by kind No. or not, with the given widths and no own columns yet.
    RowTable t;
    t.byKind = byKind;
    t.widths = widths;
    return t;
}

// The widths of the tables of a single force, two stresses and the load columns.
std::vector<std::array<int, 3>> ThreeColumnWidths() {
    // Each entry is a width with the first and last column it applies to: {10, 6, 8} sets width 10
    // for columns 6 to 8.
    return {{10, 1, 1}, {14, 2, 2}, {6, 3, 3}, {6, 4, 4}, {10, 5, 5}, {10, 6, 8}};
}

} // namespace

void CKuiHed::WriteVerticalBearingTable(CReportFile& f, int details) {
    const CDesignRecord& r = *m_pRecord;
    // H piles divide by width times depth, others by the circle's area; the area printed is
    // m_dPileArea.
    const bool h = r.m_nPileKind == kPileHSteel;
    OpenTable(
        f, "底版コンクリートの鉛直支圧応力度", details, false,
        [&] {
            f.Printf("      σcv = <BOX>P<OVER>%s</BOX> = <BOX>P<OVER>%s</BOX>\n",
                     h ? "B・H" : "πD<SUP>2</SUP>/4", Num("%7.1f", m_dPileArea).c_str());
        },
        [&] {
            f.Printf("        σcv :コンクリートの鉛直支圧応力度     (N/mm<SUP>2</SUP>)\n");
            f.Printf("        σcva:コンクリートの許容垂直支圧応力度 (N/mm<SUP>2</SUP>)\n");
            f.Printf("        P    :杭の押し込み力                   (N)\n");
            const std::string D = Num("%6.1f", PileDiameterMm(r));
            // An H pile's B and H both print the same diameter value.
            if (h) {
                f.Printf("        B    :杭  幅　　　　            %s (mm)\n", D.c_str());
                f.Printf("        H    :杭せい　　　              %s (mm)\n", D.c_str());
            } else if (r.m_nPileKind == kPileSoilCement) {
                f.Printf("        D    :鋼管径　　　　            %s (mm)\n", D.c_str());
            } else {
                f.Printf("        D    :杭  径　　　　            %s (mm)\n", D.c_str());
            }
        });
    RowTable t;
    t.kindsHeader = true;
    t.spacedTable = true;
    t.widths = ThreeColumnWidths();
    // P, then σcv and σcva from values 0 and 1.
    t.own = CheckColumns(PushColumn(), {}, "σcv", "σcva");
    WriteCheckRows(*this, f, details, 0, t);
}

void CKuiHed::WriteHorizontalBearingTable(CReportFile& f, int details) {
    const CDesignRecord& r = *m_pRecord;
    // Method A (connection 1) checks H over D·l and 6M over D·l², adding M, σch1 and σch2 columns
    // before σch.
    const bool a = r.m_nConnection == 1;
    const std::string D = Num("%5.1f", PileDiameterMm(r));
    const std::string l = Num("%5.1f", CmToMm(r.m_dHeadEmbed));
    OpenTable(
        f, "底版コンクリートの水平支圧応力度", details, true,
        [&] {
            if (a) {
                f.Printf("      σch<SUB>1</SUB> = <BOX>H<OVER>D･l</BOX> = <BOX>H<OVER>%s × %s</BOX>\n",
                         D.c_str(), l.c_str());
                f.Printf("<BR>\n");
                f.Printf("      σch<SUB>2</SUB> = <BOX>6M<OVER>D･l<SUP>2</SUP></BOX> = <BOX>6M<OVER>%s × "
                         "%s<SUP>2</SUP></BOX>\n",
                         D.c_str(), l.c_str());
            } else {
                f.Printf("      σch = <BOX>H<OVER>D･l</BOX> = <BOX>H<OVER>%s × %s</BOX>\n", D.c_str(),
                         l.c_str());
            }
        },
        [&] {
            f.Printf("        σch :コンクリートの水平支圧応力度     (N/mm<SUP>2</SUP>)\n");
            f.Printf("        σcha:コンクリートの許容水平支圧応力度 (N/mm<SUP>2</SUP>)\n");
            f.Printf("        H　  :水平力　　　　                   (N)\n");
            if (a)
                f.Printf("        M　  :モーメント                       (N･mm)\n");
            f.Printf("        D    :%s                    %s (mm)\n", DLegendName(r),
                     Num("%6.1f", PileDiameterMm(r)).c_str());
            f.Printf("        l　 :杭の埋め込み長             %s (mm)\n",
                     Num("%6.1f", CmToMm(r.m_dHeadEmbed)).c_str());
        });
    RowTable t;
    t.spacedTable = true;
    if (a) {
        t.widths = {{10, 1, 1}, {14, 2, 2}, {6, 3, 3}, {6, 4, 4}, {10, 5, 5}, {8, 6, 7}, {7, 8, 11}};
        t.own = CheckColumns(HorizontalColumn(),
                             {MomentColumn(), StressColumn("σch<SUB>1</SUB>", "%6.2f", 0),
                              StressColumn("σch<SUB>2</SUB>", "%6.2f", 1)},
                             "σch", "σcha", "%3.2f", 2);
    } else {
        t.widths = ThreeColumnWidths();
        t.own = CheckColumns(HorizontalColumn(), {}, "σch", "σcha", "%3.2f", 2);
    }
    WriteCheckRows(*this, f, details, 1, t);
}

void CKuiHed::WriteHorizontalBearingTableByKind(CReportFile& f, int details) {
    const CDesignRecord& r = *m_pRecord;
    const bool a = r.m_nConnection == 1;
    // The formulas carry no numbers, as l differs by kind No.; the table gives each row its kind's
    // l instead.
    OpenTable(
        f, "底版コンクリートの水平支圧応力度", details, true,
        [&] {
            if (a) {
                f.Printf("　　　σch<SUB>1</SUB> = <BOX>H<OVER>D･l</BOX>\n");
                f.Printf("<BR>\n");
                f.Printf("　　　σch<SUB>2</SUB> = <BOX>6M<OVER>D･l<SUP>2</SUP></BOX>\n");
            } else {
                f.Printf("　　　σch = <BOX>H<OVER>D･l</BOX>\n");
            }
        },
        [&] {
            f.Printf("　　　　σch :コンクリートの水平支圧応力度     (N/mm<SUP>2</SUP>)\n");
            f.Printf("　　　　σcha:コンクリートの許容水平支圧応力度 (N/mm<SUP>2</SUP>)\n");
            f.Printf("　　　　H　  :水平力　　　　                   (N)\n");
            if (a)
                f.Printf("　　　　M　  :モーメント                       (N･mm)\n");
            f.Printf("　　　　D    :%s                    %s (mm)\n", DLegendName(r),
                     Num("%6.1f", PileDiameterMm(r)).c_str());
            f.Printf("　　　　l　  :杭の埋め込み長                   (mm)\n");
        });
    RowTable t;
    t.byKind = true;
    if (a) {
        t.widths = {{10, 1, 1}, {14, 2, 2}, {5, 3, 3}, {6, 4, 4},
                    {10, 5, 5}, {8, 6, 6},  {8, 7, 7}, {7, 8, 12}};
        t.own = CheckColumns(HorizontalColumn(),
                             {MomentColumn(), KindLengthColumn(r, "l", "%4.2f"),
                              StressColumn("σch<SUB>1</SUB>", "%4.2f", 0),
                              StressColumn("σch<SUB>2</SUB>", "%4.2f", 1)},
                             "σch", "σcha", "%4.2f", 2);
    } else {
        t.widths = {{10, 1, 1}, {14, 2, 2}, {6, 3, 3}, {6, 4, 4},
                    {10, 5, 5}, {8, 6, 6},  {8, 7, 7}, {8, 8, 9}};
        t.own =
            CheckColumns(HorizontalColumn(), {KindLengthColumn(r, "l", "%6.2f")}, "σch", "σcha", "%4.2f", 2);
    }
    WriteCheckRows(*this, f, details, 1, t);
}

void CKuiHed::WritePunchingShearTable(CReportFile& f, int details) {
    const CDesignRecord& r = *m_pRecord;
    const double D = PileDiameterMm(r);
    const double h1 = CmToMm(r.m_dHeadToTop);
    const double h2 = CmToMm(r.m_dFrontToSide);
    // The edge formulas apply only to an edge pile whose front-to-side distance is entered and
    // shorter than the head-to-top distance.
    const bool edge = r.m_nEdgePile != 0 && Computed(r.m_dFrontToSide) && Computed(r.m_dHeadToTop) &&
                      r.m_dFrontToSide < r.m_dHeadToTop;
    auto n = [](double v) { return Num("%5.1f", v); };
    const std::string sD = n(D), s1 = n(h1), s2 = n(h2);
    f.Printf("<BR>\n");
    f.Printf("<PROTECT><PRE>\n");
    f.Printf("<OUTLINE,LEVEL=3>　　底版コンクリートの押抜きせん断応力度</OUTLINE>\n\n");
    if (details == 1) {
        f.Printf("<MATH>\n");
        const bool hSteel = r.m_nPileKind == kPileHSteel;
        if (!edge) {
            if (hSteel)
                f.Printf("　　　τ = <BOX>P<OVER>(h1・π+4D)･h1</BOX> = <BOX>P<OVER>(%s×π+4×%s)×%s</BOX>\n",
                         s1.c_str(), sD.c_str(), s1.c_str());
            else
                f.Printf("　　　τ = <BOX>P<OVER>π･(D+h1)･h1</BOX> = <BOX>P<OVER>3.14×(%s+%s)×%s</BOX>\n",
                         sD.c_str(), s1.c_str(), s1.c_str());
        } else if (hSteel) {
            // H piles choose among three formulas by h2 against h1/2 and h1/√2.
            if (h2 < h1 / 2.0) {
                f.Printf("　　　τ = <BOX>P<OVER>([sin<sup>-1</sup>(h2/(h1/2))+π/4]・h1+2D)･h1</BOX>\n");
                f.Printf("　　　　 = <BOX>P<OVER>([sin<sup>-1</sup>(%s/(%s/2))+π/4]×%s+2×%s)×%s</BOX>\n",
                         s2.c_str(), s1.c_str(), s1.c_str(), sD.c_str(), s1.c_str());
            } else if (h2 <= h1 / std::sqrt(2.0)) {
                f.Printf("　　　τ = <BOX>P<OVER>(3・π/4)・h1<sup>2</sup>+2・D・h1</BOX>\n");
                f.Printf("　　　　 = <BOX>P<OVER>(3×π/4)×%s<sup>2</sup>+2×%s×%s</BOX>\n", s1.c_str(),
                         sD.c_str(), s1.c_str());
            } else {
                f.Printf("　　　τ = <BOX>P<OVER>([π-cos<sup>-1</sup>(h2/h1)]・h1+2D)･h1</BOX>\n");
                f.Printf("　　　　 = <BOX>P<OVER>([π-cos<sup>-1</sup>(%s/%s)]×%s+2×%s)×%s</BOX>\n",
                         s2.c_str(), s1.c_str(), s1.c_str(), sD.c_str(), s1.c_str());
            }
        } else {
            // Other piles compare h2 with h1/2 and L2: for D 1000 and h1 500, L2 is (1.414 × 2000
            // − 2000) / 4 ≈ 207, below h1/2 = 250, so such a pile takes the first or the last
            // formula.
            const double L2 = (std::sqrt(2.0) * (D + 2.0 * h1) - 2.0 * D) / 4.0;
            if (h2 < h1 / 2.0) {
                f.Printf("　　　τ = <BOX>4P<OVER>(3･π-4･cos<sup>-1</sup>[(D+2･h2)/(D+h1)])(D+h1)･h1</BOX>\n");
                f.Printf(
                    "　　　　 = <BOX>4P<OVER>(3×3.14-4×cos<sup>-1</sup>[(%s+2×%s)/(%s+%s)])×(%s+%s)×%s</BOX>\n",
                    sD.c_str(), s2.c_str(), sD.c_str(), s1.c_str(), sD.c_str(), s1.c_str(), s1.c_str());
            } else if (h2 <= L2) {
                // The area 3π/4·(D+h1)·h1, written as the product it is.
                f.Printf("　　　τ = <BOX>P<OVER>3･π/4･(D+h1)・h1</BOX>\n");
                f.Printf("　　　　 = <BOX>P<OVER>3×3.14/4×(%s+%s)×%s</BOX>\n", sD.c_str(), s1.c_str(),
                         s1.c_str());
            } else {
                f.Printf(
                    "　　　τ = <BOX>P<OVER>(π-cos<sup>-1</sup>[(D+2・h2)/(D+2・h1)])・(D+h1)・h1</BOX>\n");
                f.Printf(
                    "　　　　 = <BOX>P<OVER>(3.14-cos<sup>-1</sup>[(%s+2×%s)/(%s+2×%s)])×(%s+%s)×%s</BOX>\n",
                    sD.c_str(), s2.c_str(), sD.c_str(), s1.c_str(), sD.c_str(), s1.c_str(), s1.c_str());
            }
        }
        f.Printf("</MATH>\n");
        f.Printf("<BR>\n");
        f.Printf("　　　　τ :コンクリートの押抜きせん断応力度    (N/mm<SUP>2</SUP>)\n");
        f.Printf("　　　　τa:コンクリートの許容押抜きせん断応力度(N/mm<SUP>2</SUP>)\n");
        f.Printf("　　　　P  :杭の押し込み力　　　　　　　　　　  (N)\n");
        f.Printf("　　　　D  :%s                       %s (mm)\n", DLegendName(r), Num("%6.1f", D).c_str());
        f.Printf("　　　　h1 :杭頭から底版上面までの距離   %s (mm)\n", Num("%6.1f", h1).c_str());
        if (edge)
            f.Printf("　　　　h2 :杭頭から底版側面までの距離   %s (mm)\n", Num("%6.1f", h2).c_str());
        f.Printf("<BR>\n");
    }
    // This table ends its preformatted text itself and writes its rows in a protected block of its
    // own, without OpenTable and CloseTable.
    f.Printf("</PRE></PROTECT>\n");
    f.Printf("<PROTECT>\n");
    RowTable t;
    t.kindsHeader = true;
    t.widths = ThreeColumnWidths();
    t.own = CheckColumns(PushColumn(), {}, "τ", "τa");
    WriteCheckTable(*this, f, details, 2, t);
    f.Printf("<BR>\n");
    f.Printf("</PROTECT>\n");
}

void CKuiHed::WriteHorizontalPunchingTable(CReportFile& f, int details) {
    const CDesignRecord& r = *m_pRecord;
    auto n = [](double v) { return Num("%5.1f", v); };
    const double h2 = CmToMm(r.m_dFrontToSide);
    OpenTable(
        f, "底版コンクリートの水平方向押抜きせん断応力度", details, true,
        [&] {
            f.Printf("　　　τ = <BOX>H<OVER>h2(2･l+D+2･h2)</BOX> = <BOX>H<OVER>%s×(2×%s+%s+2×%s)</BOX>\n",
                     n(h2).c_str(), n(CmToMm(r.m_dHeadEmbed)).c_str(), n(PileDiameterMm(r)).c_str(),
                     n(h2).c_str());
        },
        [&] {
            f.Printf("　　　　τ :コンクリートの押抜きせん断応力度    (N/mm<SUP>2</SUP>)\n");
            f.Printf("　　　　τa:コンクリートの許容押抜きせん断応力度(N/mm<SUP>2</SUP>)\n");
            f.Printf("　　　　H　:水平力　　　　                      (N)\n");
            f.Printf("　　　　D  :%s                       %s (mm)\n", DLegendName(r),
                     Num("%6.1f", PileDiameterMm(r)).c_str());
            f.Printf("　　　　l　:杭の埋め込み長               %s (mm)\n",
                     Num("%6.1f", CmToMm(r.m_dHeadEmbed)).c_str());
            f.Printf("　　　　h2 :杭頭から底版側面までの距離   %s (mm)\n", Num("%6.1f", h2).c_str());
        });
    RowTable t = ConcreteTable(ThreeColumnWidths(), false);
    t.own = CheckColumns(HorizontalColumn(), {}, "τ", "τa");
    WriteCheckRows(*this, f, details, 3, t);
}

void CKuiHed::WriteHorizontalPunchingTableByKind(CReportFile& f, int details) {
    const CDesignRecord& r = *m_pRecord;
    OpenTable(
        f, "底版コンクリートの水平方向押抜きせん断応力度", details, true,
        [&] { f.Printf("　　　τ = <BOX>H<OVER>h2(2･l+D+2･h2)</BOX>\n"); },
        [&] {
            f.Printf("　　　　τ :コンクリートの押抜きせん断応力度    (N/mm<SUP>2</SUP>)\n");
            f.Printf("　　　　τa:コンクリートの許容押抜きせん断応力度(N/mm<SUP>2</SUP>)\n");
            f.Printf("　　　　H　:水平力　　　　                     (N)\n");
            f.Printf("　　　　D  :%s                       %s (mm)\n", DLegendName(r),
                     Num("%6.1f", PileDiameterMm(r)).c_str());
            f.Printf("　　　　l　:杭の埋め込み長                      (mm)\n");
            f.Printf("　　　　h2 :杭頭から底版側面までの距離   %s (mm)\n",
                     Num("%6.1f", CmToMm(r.m_dFrontToSide)).c_str());
        });
    RowTable t = ConcreteTable({{10, 1, 1}, {14, 2, 2}, {6, 3, 3}, {6, 4, 4}, {10, 5, 5}, {10, 6, 9}}, true);
    t.own = CheckColumns(HorizontalColumn(), {KindLengthColumn(r, "l", "%6.2f")}, "τ", "τa");
    WriteCheckRows(*this, f, details, 3, t);
}

namespace {

// The area of one footing bar in mm² (RebarArea gives cm²); not entered for an unknown size.
double FootingBarAreaMm2(double number) {
    // Sizes not computed or outside 0 to 100 (both excluded) give kNotEntered; the size is
    // truncated to a short.
    if (!Computed(number) || number <= 0.0 || number >= 100.0)
        return kNotEntered;
    const double a = RebarArea(static_cast<short>(number), nullptr);
    // RebarArea's cm² become mm²: 3.0 gives 300; a size with no positive area stays not entered.
    return a > 0.0 ? a * 100.0 : kNotEntered;
}

} // namespace

void CKuiHed::WriteFootingBarTable(CReportFile& f, int details) {
    const CDesignRecord& r = *m_pRecord;
    // The single-length table uses kind 0's bar count and size.
    const double n = r.m_dKindFootingBarCount[0];
    const double bar = r.m_dKindFootingBarDia[0];
    const double As = FootingBarAreaMm2(bar);
    OpenTable(
        f, "底版の水平方向押抜きせん断応力度", details, true,
        [&] {
            f.Printf("　　　σs= <BOX>H<OVER>n ･ As</BOX> = <BOX>H<OVER> %s× %s </BOX>\n",
                     Num("%0.1f", n).c_str(), Num("%0.3f", As).c_str());
        },
        [&] {
            f.Printf("　　　　σs :鉄筋の応力度                              (N/mm<SUP>2</SUP>)\n");
            f.Printf("　　　　σsa:鉄筋の許容応力度                          (N/mm<SUP>2</SUP>)\n");
            f.Printf("　　　　H　 :水平力　　　　                            (N)\n");
            f.Printf("　　　　n　 :有効幅内に配置される鉄筋本数         %s (本)\n", Num("%6.1f", n).c_str());
            // The bar size prints truncated after D.
            f.Printf("　　　　As  :作用方向に配置される鉄筋断面積  D%s-%s (mm<SUP>2</SUP>)\n",
                     Num("%2.0f", Computed(bar) ? std::trunc(bar) : bar).c_str(), Num("%6.3f", As).c_str());
        });
    RowTable t = ConcreteTable(ThreeColumnWidths(), false);
    t.own = CheckColumns(HorizontalColumn(), {}, "σs", "σsa");
    WriteCheckRows(*this, f, details, 3, t);
}

void CKuiHed::WriteFootingBarTableByKind(CReportFile& f, int details) {
    const CDesignRecord& r = *m_pRecord;
    OpenTable(
        f, "底版の水平方向押抜きせん断応力度", details, true,
        [&] { f.Printf("　　　σs= <BOX>H<OVER>n ･ As</BOX>\n"); },
        [&] {
            f.Printf("　　　　σs :鉄筋の応力度　　　　　　　　　　　　　　　(N/mm<SUP>2</SUP>)\n");
            f.Printf("　　　　σsa:鉄筋の許容応力度　　　　　　　　　　　　　(N/mm<SUP>2</SUP>)\n");
            f.Printf("　　　　H　 :水平力　　　　　　　　　　　　　　　　　　(N)\n");
            f.Printf("　　　　n　 :有効幅内に配置される鉄筋本数　　　　　　　(本)\n");
            f.Printf("　　　　As  :作用方向に配置される鉄筋断面積　　　　　　(mm<SUP>2</SUP>)\n");
        });
    const CDesignRecord* rec = &r;
    RowTable t = ConcreteTable({{10, 1, 1}, {14, 2, 2}, {5, 3, 3}, {6, 4, 4}, {10, 5, 5}, {8, 6, 11}}, true);
    OwnColumn dia = Column(
        "鉄筋径", UnitKind::None, "%d",
        [rec](const HedReportRow& w) {
            const double d = rec->m_dKindFootingBarDia[KindOf(w)];
            return Computed(d) ? std::trunc(d) : d;
        },
        "");
    // The bar size prints as an integer; its empty unit text writes no unit cell.
    dia.integer = true;
    OwnColumn count = Column(
        "n", UnitKind::None, "%3.1f",
        [rec](const HedReportRow& w) { return rec->m_dKindFootingBarCount[KindOf(w)]; }, "(本)");
    OwnColumn area = Column(
        "As", UnitKind::None, "%6.2f",
        [rec](const HedReportRow& w) { return FootingBarAreaMm2(rec->m_dKindFootingBarDia[KindOf(w)]); },
        "(mm<SUP>2</SUP>)");
    t.own = CheckColumns(HorizontalColumn(), {count, dia, area}, "σs", "σsa", "%6.2f");
    WriteCheckRows(*this, f, details, 3, t);
}

void CKuiHed::WritePullOutTable(CReportFile& f, int details) {
    const CDesignRecord& r = *m_pRecord;
    // Steel pipe piles use the effective depth ht, H piles 4·D·l and others π·D·l.
    const bool steel = r.m_nPileKind == kPileSteelPipe;
    auto n = [](double v) { return Num("%5.1f", v); };
    const std::string D = n(PileDiameterMm(r));
    const std::string ht = n(CmToMm(r.m_dPullOutDepth));
    const std::string l = n(CmToMm(r.m_dHeadEmbed));
    OpenTable(
        f, steel ? "底版コンクリートの引抜きせん断応力度" : "杭外周部と底版コンクリートの付着応力度", details,
        true,
        [&] {
            if (steel)
                f.Printf("　　　　　τ = <BOX>P<OVER>π･(D+ht)･ht</BOX> = <BOX>P<OVER>3.14×(%s+%s)×%s</BOX>\n",
                         D.c_str(), ht.c_str(), ht.c_str());
            else if (r.m_nPileKind == kPileHSteel)
                f.Printf("　　　　　τ = <BOX>P<OVER>4･D･l</BOX> = <BOX>P<OVER>4 × %s × %s</BOX>\n", D.c_str(),
                         l.c_str());
            else
                f.Printf("　　　　　τ = <BOX>P<OVER>π･D･l</BOX> = <BOX>P<OVER>3.14 × %s × %s</BOX>\n",
                         D.c_str(), l.c_str());
        },
        [&] {
            if (steel) {
                f.Printf("　　　　　　　    τ :コンクリートの引抜きせん断応力度        (N/mm<SUP>2</SUP>)\n");
                f.Printf("　　　　　　　    τa:コンクリートの許容引抜きせん断応力度    (N/mm<SUP>2</SUP>)\n");
            } else {
                f.Printf(
                    "　　　　　　　    τ :杭外周と底版コンクリートの引抜きせん断応力度(N/mm<SUP>2</SUP>)\n");
                f.Printf(
                    "　　　　　　　    τa:許容付着応力度　　　　　　　　　　　　　　　(N/mm<SUP>2</SUP>)\n");
            }
            f.Printf("　　　　　　      P  :杭の引き抜き力　　　　　　　　　　      (kN)\n");
            f.Printf("　　　            D  :%s                           %s (mm)\n", DLegendName(r),
                     Num("%6.1f", PileDiameterMm(r)).c_str());
            if (steel)
                f.Printf("　　　            ht :杭の引き抜きせん断に対する有効高 %s (mm)\n",
                         Num("%6.1f", CmToMm(r.m_dPullOutDepth)).c_str());
            else
                f.Printf("　　　            l　:杭の埋め込み長                   %s (mm)\n",
                         Num("%6.1f", CmToMm(r.m_dHeadEmbed)).c_str());
        });
    RowTable t = ConcreteTable(ThreeColumnWidths(), false);
    // The pull-out force is the row's N, printed with its sign under P.
    t.own = CheckColumns(PushColumn(), {}, "τ", "τa");
    WriteCheckRows(*this, f, details, 4, t);
}

void CKuiHed::WritePullOutTableByKind(CReportFile& f, int details) {
    const CDesignRecord& r = *m_pRecord;
    const bool steel = r.m_nPileKind == kPileSteelPipe;
    OpenTable(
        f, steel ? "底版コンクリートの引抜きせん断応力度" : "杭外周部と底版コンクリートのせん断応力度",
        details, true,
        [&] {
            if (steel)
                f.Printf("　　　τ = <BOX>P<OVER>π･(D+ht)･ht</BOX>\n");
            else if (r.m_nPileKind == kPileHSteel)
                f.Printf("　　　τ = <BOX>P<OVER>4･D･l</BOX>\n");
            else
                f.Printf("　　　τ = <BOX>P<OVER>π･D･l</BOX>\n");
        },
        [&] {
            if (steel) {
                f.Printf("　　　　τ :コンクリートの引抜きせん断応力度        (N/mm<SUP>2</SUP>)\n");
                f.Printf("　　　　τa:コンクリートの許容引抜きせん断応力度    (N/mm<SUP>2</SUP>)\n");
            } else {
                f.Printf("　　　　τ :杭外周と底版コンクリートのせん断応力度  (N/mm<SUP>2</SUP>)\n");
                f.Printf("　　　　τa:許容付着断応力度　　　　　　　　　　　　(N/mm<SUP>2</SUP>)\n");
            }
            f.Printf("　　　　P  :杭の引き抜き力　　　　　　　　　　      (kN)\n");
            f.Printf("　　　　D  :%s                           %s (mm)\n", DLegendName(r),
                     Num("%6.1f", PileDiameterMm(r)).c_str());
            if (steel)
                f.Printf("　　　　ht :杭の引き抜きせん断に対する有効高　　　　(mm)\n");
            else
                f.Printf("　　　　l　:杭の埋め込み長　　　　　　　　　　　　　(mm)\n");
        });
    RowTable t = ConcreteTable(
        {{10, 1, 1}, {14, 2, 2}, {6, 3, 3}, {6, 4, 4}, {10, 5, 5}, {10, 6, 6}, {8, 7, 7}, {10, 8, 9}}, true);
    // Steel pipe piles take each kind's pull-out depth, others its embedment.
    t.own = CheckColumns(PushColumn(), {KindLengthColumn(r, steel ? "ht" : "l", "%6.2f", steel)}, "τ", "τa");
    WriteCheckRows(*this, f, details, 4, t);
}

namespace {

// The yield moments of the summary: a table without formula.
void WriteYieldSummary(CKuiHed& k, CReportFile& f, int details, bool byKind) {
    // The opening always takes the summary form, so the empty formula and legend are never called;
    // the rows follow details.
    OpenTable(f, "仮想鉄筋コンクリート断面の降伏耐力", 0, true, {}, {});
    WriteCheckRows(k, f, details, 4, YieldTable(byKind));
}

} // namespace

void CKuiHed::WriteVirtualYieldSummary(CReportFile& f, int details) {
    WriteYieldSummary(*this, f, details, false);
}

void CKuiHed::WriteVirtualYieldSummaryByKind(CReportFile& f, int details) {
    WriteYieldSummary(*this, f, details, true);
}

RowTable kuihed_report::YieldTable(bool byKind) {
    RowTable t;
    t.byKind = byKind;
    // No factor column, so P, M and My start at column 5.
    t.factorColumn = false;
    t.widths = byKind ? std::vector<std::array<int, 3>>{{10, 1, 1}, {14, 2, 2}, {5, 3, 3},
                                                        {6, 4, 4},  {8, 5, 5},  {12, 6, 7}}
                      : std::vector<std::array<int, 3>>{{10, 1, 1}, {14, 2, 2}, {6, 3, 3},
                                                        {6, 4, 4},  {10, 5, 5}, {12, 6, 7}};
    // P and M by size from virtual values 1 and 0, My from value 25, the pair
    // CompareVirtualYieldRows ranks by.
    t.own = {Column("P", UnitKind::Force, "%8.2f", [](const HedReportRow& w) { return Abs(w.virt[1]); }),
             Column("M", UnitKind::Moment, "%9.2f", [](const HedReportRow& w) { return Abs(w.virt[0]); }),
             Column("My", UnitKind::Moment, "%9.2f", [](const HedReportRow& w) { return w.virt[25]; })};
    return t;
}

} // namespace zeko
