// The input-data report "基礎の条件" (see input_report.hpp).
#include "calc/stability/input_report.hpp"

#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"
#include "report/report_file.hpp"

#include <cmath>
#include <climits>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace zeko {

namespace {

// The three report layouts: SI units alone, gravitational units alone, and gravitational units
// followed by the SI value in parentheses.
enum class Layout { SI, Gravitational, GravitationalWithSI };

// Alignment code passed to Set for every cell; Fill uses no other.
constexpr int kCenter = 2;
// Text of a cell whose value does not apply or cannot be shown, such as the wall thickness of a
// cast-in-place or H-steel pile.
const char* const kNoValue = "───";

// A table's cells as the blocks describe them: width, span, ruling group and style, row end
// and text (none for a placeholder); every cell is centred.
struct CellSpec {
    int width, span, group, style;
    bool end;
    std::string text;
    bool hasText = true;
};

// A cell carrying text; the span defaults to one column.
CellSpec Cell(int width, int group, int style, bool end, std::string text, int span = 1) {
    return CellSpec{width, span, group, style, end, std::move(text), true};
}
// A placeholder cell: it keeps its width and ruling but passes a null text to Set, as under a
// heading that spans two columns.
CellSpec Blank(int width, int group, int style, bool end, int span = 1) {
    return CellSpec{width, span, group, style, end, std::string(), false};
}

// Writes the specs into cells in order, so the caller must supply at least specs.size() cells.
void Fill(CReportCell* cells, const std::vector<CellSpec>& specs) {
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const CellSpec& s = specs[i];
        cells[i].Set(s.width, s.span, kCenter, s.group, s.style, s.end, s.hasText ? s.text.c_str() : nullptr);
    }
}

// One block: its heading lines, then the table of `header` over `loop`. The loop cells are
// allocated for the table and freed after it; a failed allocation ends the report after the
// block's indent (0).
int WriteBlock(CReportFile& report, bool first, const char* title, const std::vector<CellSpec>& header,
               const std::vector<CellSpec>& loop) {
    // Protect(true) here pairs with Protect(false) after the closing break, so the heading and the
    // table both lie between them.
    report.Protect(true);
    report.Pre(true);
    report.Printf("\n");
    // Only the first block carries the report title; each later block starts with a blank line and
    // its own title.
    if (first)
        report.Printf("基礎の条件\n\n");
    report.Printf("%s", title);
    report.Pre(false);
    report.Indent(1);

    // The table holds only raw pointers into headerCells and loopCells, so both must outlive
    // WriteTable.
    std::vector<CReportCell> headerCells(header.size());
    Fill(headerCells.data(), header);
    // One extra cell keeps the array non-empty when the loop has no cells, for example a ground
    // table with zero layers.
    std::unique_ptr<CReportCell[]> loopCells(new (std::nothrow) CReportCell[loop.size() + 1]);
    if (!loopCells) {
        AfxMessageBox("メモリ確保エラー", MB_ICONWARNING);
        return 0;
    }
    Fill(loopCells.get(), loop);

    CReportTable table;
    table.m_nHeaderCells = static_cast<int>(headerCells.size());
    table.m_pHeaderCells = headerCells.data();
    table.m_nLoopCells = static_cast<int>(loop.size());
    table.m_pLoopCells = loopCells.get();
    report.WriteTable(&table);
    // The loop cells are freed right after writing, because the table's pointer is not used again.
    loopCells.reset();

    report.Break(1);
    report.Protect(false);
    return 1;
}

// Head fixity text: 1 fixed, 2 hinged, and any other code, 3 included, the combined
// fixed-and-hinged text.
const char* HeadFixText(int fix) {
    switch (fix) {
    case 1:
        return " 固    定 ";
    case 2:
        return " ヒ ン ジ ";
    default:
        return "固定ヒンジ";
    }
}

// Tip condition text: 1 fixed, 2 hinged, and any other code free.
const char* TipText(int tip) {
    switch (tip) {
    case 1:
        return " 固    定 ";
    case 2:
        return " ヒ ン ジ ";
    default:
        return "自    由";
    }
}

// Pile kind name followed by the installation method: method 1 gives the driven text and any other
// value the inner-excavation text. An unknown kind still gets the method text, after an empty
// name.
std::string PileKindText(const CDesignRecord& r) {
    std::string name;
    switch (r.m_nPileKind) {
    case kPileSteelPipe:
        name = "鋼管杭";
        break;
    case kPileRc:
        name = "ＲＣ杭";
        break;
    case kPilePhc:
        name = "ＰＨＣ杭";
        break;
    case kPileCastInPlace:
        return "場所打ち杭"; // one method only: no method text
    case kPileHSteel:
        name = "Ｈ鋼杭";
        break;
    case kPileSc:
        name = "ＳＣ杭";
        break;
    case kPileSoilCement:
        name = "鋼管ソイルセメント杭";
        break;
    default:
        break;
    }
    return name + (r.m_nMethod == 1 ? "（打ち込み工法）" : "（中掘り工法）");
}

// "%4d (mm)" of a length held in the record, scaled as its block says: the rounded value
// truncated toward zero. A value not entered, not finite or beyond the int range has no
// millimetre text.
std::string MillimetreText(double value, double scale) {
    // Checked before scaling, so a value that was never entered is not formatted as a length.
    if (!IsEntered(value) || !std::isfinite(value))
        return kNoValue;
    // Example: a value of 0.8 with the diameter scale 10000 gives (8000 + 0.5) / 10 = 800.05,
    // printed as " 800 (mm)".
    const double mm = (value * scale + 0.5) / 10.0;
    // Written as a negated range test so that a NaN result also fails; the bounds keep the
    // truncating conversion to int defined.
    if (!(mm > static_cast<double>(INT_MIN) - 1.0 && mm < static_cast<double>(INT_MAX) + 1.0))
        return kNoValue;
    return Format("%4d (mm)", static_cast<int>(mm));
}

int WriteInputReport(CReportFile& report, const CDesignRecord& r, Layout layout) {
    // Only this layout adds the parenthesised SI values, which multiply by the record's unit
    // factor.
    const bool withSI = layout == Layout::GravitationalWithSI;
    const double unit = r.m_dUnitFactor;

    // Basic conditions.
    const std::vector<CellSpec> basicHeader = {
        Blank(12, 1, 9, false),
        Cell(12, 0, 11, false, "杭　頭"),
        Cell(28, 0, 11, true, HeadFixText(r.m_nHeadFix)),
        Cell(12, 1, 9, false, "基本条件"),
        Cell(12, 0, 11, false, "杭先端"),
        Cell(28, 0, 11, true, TipText(r.m_nTipCond)),
        Blank(12, 1, 9, false),
        Cell(12, 0, 11, false, "杭　種"),
        Cell(28, 0, 11, true, PileKindText(r)),
    };
    // Young's modulus rows: the with-SI layout uses two rows, the gravitational value above and
    // the SI value in parentheses below with placeholders under the labels; the other layouts use
    // one row.
    std::vector<CellSpec> basicLoop;
    if (withSI) {
        basicLoop = {
            Cell(12, 0, 9, false, "ヤング係数"),
            Cell(12, 1, 9, false, "杭"),
            Cell(28, 2, 9, true, Format("%10.0f (kgf/c㎡)", r.m_dYoung / 10.0)),
            Blank(12, 0, 9, false),
            Blank(12, 1, 9, false),
            Cell(28, 2, 9, true, Format("(%10.0f (N/mm<SUP>2</SUP>))", r.m_dYoung / 100.0)),
        };
    } else {
        // The stored modulus is divided by 1000 for SI units and by 10 for gravitational units.
        const std::string young = layout == Layout::SI
                                      ? Format("%10.0f (N/mm<SUP>2</SUP>)", r.m_dYoung / 1000.0)
                                      : Format("%10.0f (kgf/c㎡)", r.m_dYoung / 10.0);
        basicLoop = {Cell(12, 2, 9, false, "ヤング係数"), Cell(12, 0, 11, false, "杭"),
                     Cell(28, 0, 11, true, young)};
    }
    // Each block returns 0 at once when its table could not be allocated, so the blocks after it
    // are not written.
    if (!WriteBlock(report, true, "　基本条件\n", basicHeader, basicLoop))
        return 0;

    // Allowable values.
    const int f = withSI ? 23 : 18;
    // The force columns are f wide: 23 in the with-SI layout to fit the second value, 18
    // otherwise. The push and pull titles name the units that the layout prints.
    const char* pushTitle = layout == Layout::SI ? "許容押込み力(kN)"
                            : withSI             ? "許容押込み力(tf (kN))"
                                                 : "許容押込み力(tf)";
    const char* pullTitle = layout == Layout::SI ? "許容引抜き力(kN)"
                            : withSI             ? "許容引抜き力(tf (kN))"
                                                 : "許容引抜き力(tf)";
    const std::vector<CellSpec> allowHeader = {
        Cell(10, 0, 9, false, "荷重状態"),
        Cell(16, 1, 9, false, "許容変位 (mm)"),
        Cell(f, 2, 9, false, pushTitle),
        Cell(f, 3, 9, true, pullTitle),
    };
    // Forces are printed as stored. The with-SI layout appends the value times the unit factor, so
    // 50.0 with a factor of 9.8 gives "  50.0 (  490.0)".
    const auto force = [&](double v) {
        switch (layout) {
        case Layout::SI:
            return Format("%7.1f", v);
        case Layout::Gravitational:
            return Format("%6.1f", v);
        default:
            return Format("%6.1f (%7.1f)", v, v * unit);
        }
    };
    std::vector<CellSpec> allowLoop;
    const auto allowRow = [&](const char* state, double disp, double push, double pull) {
        allowLoop.push_back(Cell(10, 0, 11, false, state));
        allowLoop.push_back(Cell(16, 0, 11, false, Format("%6.2f", disp)));
        allowLoop.push_back(Cell(f, 0, 11, false, force(push)));
        allowLoop.push_back(Cell(f, 0, 11, true, force(pull)));
    };
    // The normal-state row uses the base allowables and the seismic row the L1 values.
    allowRow("常  時", r.m_dAllowDisp, r.m_dPushIn, r.m_dPullOut);
    allowRow("地震時", r.m_dAllowDispL1, r.m_dPushInL1, r.m_dPullOutL1);
    if (!WriteBlock(report, false, "　許容値\n", allowHeader, allowLoop))
        return 0;

    // Ground data: αE0 for the normal and the seismic state.
    const int w = layout == Layout::SI ? 14 : withSI ? 25 : 12;
    // The modulus columns are w wide: 14 for SI, 25 for the with-SI layout and 12 for
    // gravitational units.
    const char* modulusTitle = layout == Layout::SI ? "αＥ0 (kN/㎡)"
                               : withSI             ? "αＥ0 (kgf/c㎡ (kN/㎡))"
                                                    : "αＥ0 (kgf/c㎡)";
    // Two header rows. The modulus title spans both modulus columns, with a placeholder in its
    // second column. The second row leaves No and thickness blank and names the two states.
    const std::vector<CellSpec> groundHeader = {
        Cell(4, 0, 9, false, "No"),
        Cell(12, 1, 9, false, "層 厚 (ｍ)"),
        Cell(w, 2, 9, false, modulusTitle, 2),
        Blank(w, 2, 9, true),
        Blank(4, 0, 9, false),
        Blank(12, 1, 9, false),
        Cell(w, 3, 9, false, "常　時"),
        Cell(w, 4, 9, true, "地震時"),
    };
    // E0 methods 1 and 4 take factors 1 and 2 for the normal and seismic states; any other method
    // takes 4 and 8. A layer E0 of 2500 shows 2500 and 5000 with method 1, and 10000 and 20000
    // otherwise.
    const bool plateTest = r.m_nE0Method == 1 || r.m_nE0Method == 4;
    const double alpha[2] = {plateTest ? 1.0 : 4.0, plateTest ? 2.0 : 8.0};
    const auto modulus = [&](double v) {
        switch (layout) {
        case Layout::SI:
            return Format("%11.3f", v);
        case Layout::Gravitational:
            return Format("%9.3f", v);
        default:
            // The SI value here multiplies by the unit factor and by a further 10.
            return Format("%9.3f (%11.3f)", v, v * unit * 10.0);
        }
    };
    std::vector<CellSpec> groundLoop;
    // The stored layer count is clamped to 0..30 before any row is read; a negative count gives a
    // table with no rows.
    const int layers = r.m_nLayers < 0 ? 0 : r.m_nLayers > 30 ? 30 : r.m_nLayers;
    for (int i = 0; i < layers; ++i) {
        const LayerRow& layer = r.m_aLayers[i];
        groundLoop.push_back(Cell(4, 0, 11, false, Format("%2d", i + 1)));
        groundLoop.push_back(Cell(12, 0, 11, false, Format("%8.3f", layer.dThickness)));
        groundLoop.push_back(Cell(w, 0, 11, false, modulus(alpha[0] * layer.dE0)));
        groundLoop.push_back(Cell(w, 0, 11, true, modulus(alpha[1] * layer.dE0)));
    }
    if (!WriteBlock(report, false, "　地盤データ\n", groundHeader, groundLoop))
        return 0;

    // Pile body, in millimetres.
    const int kind = r.m_nPileKind;
    // Cast-in-place and H-steel piles show no wall thickness; those two kinds, RC and PHC show no
    // corrosion allowance.
    const bool noWall = kind == kPileCastInPlace || kind == kPileHSteel;
    const bool noCorrosion = kind == kPileRc || kind == kPilePhc || noWall;
    // The diameter uses the scale 10000 and the thickness and corrosion the scale 10, as
    // MillimetreText applies them.
    const std::vector<CellSpec> bodyHeader = {
        Cell(6, 0, 11, false, "直　径"),
        Cell(12, 0, 11, true, MillimetreText(r.m_dDiameter, 10000.0)),
    };
    const std::vector<CellSpec> bodyLoop = {
        Cell(6, 0, 11, false, "肉　厚"),
        Cell(12, 0, 11, true, noWall ? kNoValue : MillimetreText(r.m_dThickness, 10.0)),
        Cell(6, 0, 11, false, "腐食代"),
        Cell(12, 0, 11, true, noCorrosion ? kNoValue : MillimetreText(r.m_dCorrosion, 10.0)),
    };
    if (!WriteBlock(report, false, "　杭 本 体\n", bodyHeader, bodyLoop))
        return 0;
    return 1;
}

} // namespace

// An m_nUnitSI of 1 routes to the SI entry. Otherwise report mode 6 selects the with-SI layout and
// any other mode plain gravitational units. The double is passed on but never read.
int WriteAnteiInputReport(CReportFile* report, CDesignRecord* record, double unused) {
    if (report == nullptr || record == nullptr)
        return 0;
    if (record->m_nUnitSI == 1)
        return WriteAnteiInputReportSI(report, record, unused);
    return WriteInputReport(*report, *record,
                            record->m_nReportMode == 6 ? Layout::GravitationalWithSI : Layout::Gravitational);
}

// The null checks repeat here because this entry can also be called directly.
int WriteAnteiInputReportSI(CReportFile* report, CDesignRecord* record, double /*unused*/) {
    if (report == nullptr || record == nullptr)
        return 0;
    return WriteInputReport(*report, *record, Layout::SI);
}

} // namespace zeko
