// The pile-comparison file (see pile_comparison.hpp).
#include "calc/stability/pile_comparison.hpp"

#include "calc/stability/antei.hpp"
#include "platform/file.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <memory>

namespace zeko {

namespace {

// Four result slots, one per direction and state, as CaseSlot assigns them.
constexpr int kSlots = 4;
// Bounds that stored groups, rows and load cases are clamped or checked against before they index
// the tables.
constexpr int kGroups = 30;
constexpr int kMaxRows = 30;
constexpr int kMaxLoadCases = 50;
// Upper bound on a calculated-case index, checked before it reads m_aCheckCases and the engine's
// per-case values.
constexpr int kEngineCases = 100;

// The comparison program finds its elements under this namespace.
const char* const kNamespace = "http://zeko16.example.jp/app/Polvane";

// A stored double that stands for an integer (a direction, zone or case code): false when it is
// not finite or beyond the int range, so a damaged result cannot make an undefined conversion.
bool AsInt(double v, int* out) {
    // A NaN fails isfinite; the strict bounds admit any value that truncates into int, such as
    // -2147483648.9.
    if (!std::isfinite(v) ||
        !(v > static_cast<double>(INT_MIN) - 1.0 && v < static_cast<double>(INT_MAX) + 1.0))
        return false;
    *out = static_cast<int>(v);
    return true;
}

// A zero allowable gives a ratio of 0 instead of a division by zero.
double Ratio(double value, double allowable) {
    return allowable != 0.0 ? value / allowable : 0.0;
}

// XML text of a CP932 title: the reserved characters as references. Their bytes, like those of
// control characters, never occur inside a CP932 double-byte character, so the bytes are
// replaced as they stand.
std::string EscapeCp932(std::string_view cp932) {
    std::string out;
    for (char c : cp932) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // XML allows no control characters but the tab; a title cannot make the file unreadable.
            out += static_cast<unsigned char>(c) < 0x20 && c != '\t' ? ' ' : c;
        }
    }
    return out;
}

// Appends the value through format, which must hold exactly one double conversion.
void Line(std::string& out, const char* format, double value) {
    out += Format(format, value);
}

// Group of the pile at axis row i and perpendicular row j. It is group 0 when m_nLengthMode is 0.
// Otherwise it is the perpendicular row when m_nSlopeDir is nonzero and the axis row when it is
// zero, clamped to the group table.
int GroupIndex(const CDesignRecord& r, int i, int j) {
    if (r.m_nLengthMode == 0)
        return 0;
    return std::clamp(r.m_nSlopeDir != 0 ? j : i, 0, kGroups - 1);
}

// Negative lengths count as zero in the total pile length; a NaN also yields 0 because the
// comparison fails.
double PositiveOrZero(double v) {
    return v > 0.0 ? v : 0.0;
}

// One pass over the load cases: a case takes a slot when its ratio is larger in magnitude (the
// earlier case keeps it on a tie); a reaction pass leaves the slots a displacement filled.
void Pass(const CDesignRecord& r, const CAntei& calc, bool byReaction, PileCaseResult out[kSlots],
          bool filledByDisplacement[kSlots]) {
    // The stored case count is clamped to 0..50, the range of load cases that BuildCaseResult
    // accepts.
    const int cases = std::clamp<int>(r.m_nCases, 0, kMaxLoadCases);
    for (int s = 0; s < cases; ++s) {
        const PileCaseResult res = BuildCaseResult(&r, &calc, s, byReaction ? 1 : 0);
        const int slot = CaseSlot(res.direction, res.state);
        // The marks persist across passes, so a reaction pass skips any slot that a displacement
        // pass has claimed, even when the reaction ratio is larger.
        if (byReaction && filledByDisplacement[slot])
            continue;
        if (std::fabs(res.ratio) > std::fabs(out[slot].ratio)) {
            out[slot] = res;
            // Only a displacement pass marks a slot, so a later reaction result can still replace
            // an earlier reaction result.
            if (!byReaction)
                filledByDisplacement[slot] = true;
        }
    }
}

} // namespace

// Example: direction 1 with state 2 gives slot 0, and another direction with state 2 gives slot 1.
// Direction 1 in any other state gives slot 2, and any other pair gives slot 3.
int CaseSlot(short direction, short state) {
    const bool first = direction == 1;
    if (state == 2)
        return first ? 0 : 1;
    return first ? 2 : 3;
}

PileCaseResult BuildCaseResult(const CDesignRecord* record, const CAntei* calc, int loadCase,
                               int byReaction) {
    PileCaseResult res;
    // Invalid input returns the default-constructed result without setting present.
    if (calc == nullptr || record == nullptr || loadCase < 0 || loadCase >= kMaxLoadCases)
        return res;
    const CDesignRecord& r = *record;
    // The map takes a stability load case to the index of its calculated case.
    const int k = r.m_aStabilityCaseMap[loadCase];
    // A stored entry names a calculated case only within the cases of the last calculation.
    if (k < 0 || k >= r.m_nCalcCases || k >= kEngineCases)
        return res;
    const CheckCase& cc = r.m_aCheckCases[k];
    // Kind 1 is the normal state and kinds 2 and 6 both count as seismic; a case of any other kind
    // is returned without present set.
    if (cc.nKind == 1)
        res.state = 1;
    else if (cc.nKind == 2 || cc.nKind == 6)
        res.state = 2;
    else
        return res;

    const CKuiCalc& e = calc->m_KuiCalc;
    res.direction = cc.nDir;
    res.N = cc.dV;
    res.H = cc.dH;
    res.M = cc.dM;
    res.maxReaction = e.m_dMaxPN[k];
    // The comparison is also true for -0.0, so a negative zero is stored as 0.0 and prints as
    // 0.000.
    res.minReaction = e.m_dMinPN[k] == 0.0 ? 0.0 : e.m_dMinPN[k];
    // Head cases 0 and -1 read m_dGroundDisp and head case 1 reads m_dGroundDispH, so the
    // displacement follows the head case that GatherWorstCases set.
    res.displacement = calc->m_nHeadCase < 1 ? e.m_dGroundDisp[k] : e.m_dGroundDispH[k];

    double pull;
    // In group mode the push and pull allowables come per case from the engine. Otherwise they
    // come from the record: allowable set 1 first, then the liquefied values, then the L1 values.
    if (r.m_nLengthMode != 0) {
        res.allowDisplacement = cc.nAllowSet == 1 ? r.m_dAllowDisp : r.m_dAllowDispL1;
        res.allowPushIn = e.m_dPushAllow[k];
        pull = e.m_dPullAllow[k];
    } else if (cc.nAllowSet == 1) {
        res.allowDisplacement = r.m_dAllowDisp;
        res.allowPushIn = r.m_dPushIn;
        pull = r.m_dPullOut;
    } else if (cc.nLiquefied == 1) {
        res.allowDisplacement = r.m_dAllowDispL1Liq;
        res.allowPushIn = r.m_dPushInL1Liq;
        pull = r.m_dPullOutL1Liq;
    } else {
        res.allowDisplacement = r.m_dAllowDispL1;
        res.allowPushIn = r.m_dPushInL1;
        pull = r.m_dPullOutL1;
    }
    // The pull allowable is stored negated, so an entered 30 is written as -30.
    res.allowPullOut = -pull;
    // Example: a displacement of 12 against an allowable of 15 gives 0.8. A reaction pass divides
    // the maximum reaction by the push allowable instead.
    res.ratio =
        byReaction ? Ratio(res.maxReaction, res.allowPushIn) : Ratio(res.displacement, res.allowDisplacement);
    res.present = 1;
    return res;
}

int GatherWorstCases(CDesignRecord* record, CAntei* calc, PileCaseResult out[kSlots]) {
    if (calc == nullptr || record == nullptr)
        return 0;
    CDesignRecord& r = *record;
    // The head fixity and head case are overwritten for each run and restored at the end, so the
    // record and engine leave with the values they came with.
    const int16_t keptFix = r.m_nHeadFix;
    const int keptHeadCase = calc->m_nHeadCase;
    bool marks[kSlots] = {};

    const auto run = [&](int headCase, int16_t fix, int type, bool byReaction) {
        calc->m_nHeadCase = headCase;
        r.m_nHeadFix = fix;
        calc->EvaluateExtremes(type);
        Pass(r, *calc, byReaction, out, marks);
    };
    // Fixity 3 runs head case 0 with fixity 1 and head case 1 with fixity 2, both with extremes
    // type 4, and runs both displacement passes before the reaction passes.
    if (keptFix == 3) {
        // Both head conditions: a slot holds the largest displacement ratio of either.
        run(0, 1, 4, false);
        run(1, 2, 4, false);
        run(0, 1, 4, true);
        run(1, 2, 4, true);
    } else {
        // A single head condition uses head case -1 and type 0, then one displacement pass and one
        // reaction pass.
        calc->m_nHeadCase = -1;
        calc->EvaluateExtremes(0);
        Pass(r, *calc, false, out, marks);
        Pass(r, *calc, true, out, marks);
    }
    r.m_nHeadFix = keptFix;
    calc->m_nHeadCase = keptHeadCase;
    // Returns 1 whenever both pointers are given; out keeps whatever the passes did not replace.
    return 1;
}

int GatherStressResults(const CDesignRecord* record, const CCalcResultStore* results,
                        PileStressSummary out[kSlots], int g) {
    // Bad input leaves out untouched and still returns 1.
    if (record == nullptr || results == nullptr || g < 0 || g >= kGroups)
        return 1;
    const int kind = record->m_nPileKind;
    if (kind < kFirstPileKind || kind > kLastPileKind)
        return 1;
    const CStressResultList& list = results->m_aStressResults[g];
    for (int n = 0; n < list.GetSize(); ++n) {
        const StressResult& sr = list.GetAt(n);
        if (sr.bShown != 1)
            continue;
        const StressItem& it = sr.item;
        const auto v = [&](int k) { return it.Slot(k); };
        int zone = 0, code = 0, direction = 0;
        // Slots 46, 47 and 33 hold the zone, case code and direction; a row whose values are not
        // valid integers is skipped.
        if (!AsInt(v(46), &zone) || !AsInt(v(47), &code) || !AsInt(v(33), &direction))
            continue;
        // Only zone 1 with code 1 or 6 counts. Code 6 is the seismic state, and any direction
        // other than 1 is treated as direction 2.
        if (zone != 1 || (code != 1 && code != 6))
            continue;
        const int slot =
            CaseSlot(static_cast<short>(direction == 1 ? 1 : 2), static_cast<short>(code == 6 ? 2 : 1));

        PileStressSummary s;
        // Each pile kind keeps its stresses and allowables in different item slots; RC and
        // cast-in-place differ only in the slot of the shear allowable.
        switch (kind) {
        case kPileRc:
        case kPileCastInPlace:
            s.sigmaC = v(21), s.sigmaT = v(22), s.tau = v(23), s.sigmaCa = v(24), s.sigmaTa = v(25);
            s.tauA = kind == kPileRc ? v(30) : v(28);
            break;
        case kPileSc: {
            // The concrete pair or the compressed steel pair, whichever is nearer its allowable.
            const double concrete = std::fabs(Ratio(v(12), v(16)));
            const double steel = std::fabs(Ratio(v(14), v(18)));
            if (concrete > steel)
                s.sigmaC = v(12), s.sigmaCa = v(16);
            else
                s.sigmaC = v(14), s.sigmaCa = v(18);
            s.sigmaT = v(13), s.tau = v(15), s.sigmaTa = v(17), s.tauA = v(19);
            break;
        }
        default: // steel pipe, PHC, H-steel, steel-pipe soil-cement
            s.sigmaC = v(11), s.sigmaT = v(12), s.tau = v(17), s.sigmaCa = v(13), s.sigmaTa = v(14);
            s.tauA = kind == kPilePhc ? v(16) : v(19);
            break;
        }
        // Kind-specific section values for the file: pipe thickness and corrosion, class and wall
        // thickness, or the two rebar layers.
        switch (kind) {
        case kPileSteelPipe:
        case kPileSoilCement:
            s.pipeThickness = v(5), s.corrosion = v(8);
            break;
        case kPileRc:
            // The RC wall thickness is slot 4 less slot 8.
            s.kindClass = v(31), s.wallThickness = v(4) - v(8);
            break;
        case kPilePhc:
            s.kindClass = v(21), s.wallThickness = v(5);
            break;
        case kPileCastInPlace:
            s.rebarDiameter1 = v(6), s.rebarCount1 = v(7), s.rebarDiameter2 = v(9), s.rebarCount2 = v(10);
            break;
        case kPileSc:
            s.pipeThickness = v(25), s.corrosion = v(26);
            break;
        default:
            break;
        }
        // A PHC pile's tension ratio keeps its sign: a tension of the other sign never governs.
        const double tension =
            kind == kPilePhc ? Ratio(s.sigmaT, s.sigmaTa) : std::fabs(Ratio(s.sigmaT, s.sigmaTa));
        // The governing ratio is the largest of the compression, tension and shear ratios, so 0.6,
        // 0.9 and 0.3 give 0.9.
        s.ratio = std::max({std::fabs(Ratio(s.sigmaC, s.sigmaCa)), tension, std::fabs(Ratio(s.tau, s.tauA))});
        // A later row replaces the slot only with a strictly larger ratio, but present is set for
        // every matching row.
        if (s.ratio > out[slot].ratio)
            out[slot] = s;
        out[slot].present = 1;
    }
    return 1;
}

int WriteCalcResults(std::string& out, const CDesignRecord* record, const PileCaseResult results[kSlots],
                     const PileStressSummary stress[kSlots]) {
    const int kind = record->m_nPileKind;
    // NO counts only present slots, so the numbers run 1, 2 and so on without gaps when a slot is
    // empty.
    int number = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const PileCaseResult& c = results[slot];
        if (!c.present)
            continue;
        out += Format("\t\t\t<計算結果 NO=\"%d\">\n", ++number);
        out += Format("\t\t\t\t<方向>%s</方向>\n", c.direction == 1 ? "断面方向" : "延長方向");
        out += Format("\t\t\t\t<状態>%s</状態>\n", c.state == 2 ? "地震時" : "常時");
        Line(out, "\t\t\t\t<N>%0.3f</N>\n", c.N);
        Line(out, "\t\t\t\t<H>%0.3f</H>\n", c.H);
        Line(out, "\t\t\t\t<M>%0.3f</M>\n", c.M);
        Line(out, "\t\t\t\t<Pmax>%0.3f</Pmax>\n", c.maxReaction);
        Line(out, "\t\t\t\t<Pmin>%0.3f</Pmin>\n", c.minReaction);
        Line(out, "\t\t\t\t<δ>%0.3f</δ>\n", c.displacement);
        Line(out, "\t\t\t\t<Pmax_>%0.3f</Pmax_>\n", c.allowPushIn);
        Line(out, "\t\t\t\t<Pmin_>%0.3f</Pmin_>\n", c.allowPullOut);
        Line(out, "\t\t\t\t<δ_>%0.3f</δ_>\n", c.allowDisplacement);
        const PileStressSummary& s = stress[slot];
        if (s.present) {
            Line(out, "\t\t\t\t<σc>%0.3f</σc>\n", s.sigmaC);
            Line(out, "\t\t\t\t<σt>%0.3f</σt>\n", s.sigmaT);
            Line(out, "\t\t\t\t<τ>%0.3f</τ>\n", s.tau);
            Line(out, "\t\t\t\t<σc_>%0.3f</σc_>\n", s.sigmaCa);
            Line(out, "\t\t\t\t<σt_>%0.3f</σt_>\n", s.sigmaTa);
            Line(out, "\t\t\t\t<τ_>%0.3f</τ_>\n", s.tauA);
            // The extras depend on the kind: class and wall thickness for RC and PHC, rebars for
            // cast-in-place, the record's pipe diameter for soil-cement, and pipe thickness and
            // corrosion for steel pipe, SC and soil-cement.
            if (kind == kPileRc || kind == kPilePhc) {
                Line(out, "\t\t\t\t<種別>%0.3f</種別>\n", s.kindClass);
                Line(out, "\t\t\t\t<肉厚>%0.3f</肉厚>\n", s.wallThickness);
            }
            if (kind == kPileCastInPlace) {
                Line(out, "\t\t\t\t<鉄筋径1>%0.3f</鉄筋径1>\n", s.rebarDiameter1);
                Line(out, "\t\t\t\t<鉄筋本数1>%0.3f</鉄筋本数1>\n", s.rebarCount1);
                Line(out, "\t\t\t\t<鉄筋径2>%0.3f</鉄筋径2>\n", s.rebarDiameter2);
                Line(out, "\t\t\t\t<鉄筋本数2>%0.3f</鉄筋本数2>\n", s.rebarCount2);
            }
            if (kind == kPileSoilCement)
                Line(out, "\t\t\t\t<鋼管径>%0.3f</鋼管径>\n", record->m_dPipeDiameter);
            if (kind == kPileSteelPipe || kind == kPileSc || kind == kPileSoilCement) {
                Line(out, "\t\t\t\t<鋼管厚>%0.3f</鋼管厚>\n", s.pipeThickness);
                Line(out, "\t\t\t\t<腐食代>%0.3f</腐食代>\n", s.corrosion);
            }
        }
        out += "\t\t\t</計算結果>\n";
    }
    return 1;
}

int WritePileInfo(std::string& out, const CDesignRecord* record, int number, int axisRow, int perpRow,
                  const PileCaseResult results[kSlots], const PileStressSummary stress[kSlots]) {
    const CDesignRecord& r = *record;
    // The rows are clamped into the row tables before they index them.
    const int i = std::clamp(axisRow, 0, kMaxRows - 1);
    const int j = std::clamp(perpRow, 0, kMaxRows - 1);
    const int g = GroupIndex(r, i, j);
    double length;
    // Example: a head embedment of 10, a length of 12 and a projection of -0.5 give 0.1 + 12 + 0 =
    // 12.1.
    if (r.m_nLengthMode == 0)
        length = PositiveOrZero(r.m_dHeadEmbed / 100.0) + PositiveOrZero(r.m_dLength) +
                 PositiveOrZero(r.m_dProjection);
    else
        length = PositiveOrZero(r.m_adGroupHeadEmbed[g] / 100.0) + PositiveOrZero(r.m_adGroupLength[g]) +
                 PositiveOrZero(r.m_adGroupProjection[g]);

    out += Format("\t\t<杭情報 NO=\"%d\">\n", number);
    // The pile kind number is 1 in single-group mode and the group index plus one otherwise.
    out += Format("\t\t\t<杭種No>%d</杭種No>\n", r.m_nLengthMode == 0 ? 1 : g + 1);
    Line(out, "\t\t\t<位置X>%0.3f</位置X>\n", r.m_aRowsAxis[i].dDistance);
    Line(out, "\t\t\t<位置Y>%0.3f</位置Y>\n", r.m_aRowsPerp[j].dDistance);
    Line(out, "\t\t\t<杭長>%0.3f</杭長>\n", length);
    // A soil-cement pile reports its column diameter and any other kind its pile diameter.
    Line(out, "\t\t\t<杭径>%0.3f</杭径>\n",
         r.m_nPileKind == kPileSoilCement ? r.m_dColumnDiameter : r.m_dDiameter);
    out += Format("\t\t\t<杭種>%s</杭種>\n", r.GetPileKindName());
    out += Format("\t\t\t<計算方法>%d</計算方法>\n", r.m_nLengthMode);
    WriteCalcResults(out, record, results, stress);
    out += "\t\t</杭情報>\n";
    return 1;
}

int WritePileComparisonFile(const char* path, CDesignRecord* record, CAntei* calc,
                            const CCalcResultStore* results) {
    if (path == nullptr || record == nullptr)
        return 0;
    CDesignRecord& r = *record;
    // worst is filled once and shared by every pile written below.
    PileCaseResult worst[kSlots];
    // The return value is ignored, so without a calculation the slots keep their default values.
    GatherWorstCases(record, calc, worst);

    std::string head = "<?xml version=\"1.0\" encoding=\"sjis\" ?>\n";
    head += Format("<杭比較表 Version=\"1.00.00\" xmlns=\"%s\">\n", kNamespace);
    head += "\t<EXPORTS>\n";
    std::string text = ToCp932(head);
    // The title is escaped as CP932 bytes and placed between pieces of markup converted
    // separately.
    text += ToCp932("\t\t<標題>") + EscapeCp932(FieldText(r.m_szTitle)) + ToCp932("</標題>\n");

    // The positions where piles stand, axis rows outer, as the calculation lists them; a row
    // count of 0 lists none. Without a calculation a bare engine on the record lists them.
    std::unique_ptr<CKuiCalc> own;
    // The calculation's engine is used only when it is bound to this record. Otherwise a temporary
    // engine on the record is owned here and freed on return.
    const CKuiCalc* engine = calc != nullptr && calc->m_KuiCalc.m_pRec == record ? &calc->m_KuiCalc : nullptr;
    if (engine == nullptr) {
        own = std::make_unique<CKuiCalc>(record);
        engine = own.get();
    }
    // Room for every pair of rows in a 30 by 30 grid.
    short axisRows[kMaxRows * kMaxRows];
    short perpRows[kMaxRows * kMaxRows];
    short count = 0;
    // A nonzero return from the listing leaves no piles to write.
    if (engine->ListPilePositions(0, 1, axisRows, perpRows, &count) != 0)
        count = 0;

    std::string piles;
    for (int n = 0; n < count; ++n) {
        const int i = axisRows[n];
        const int j = perpRows[n];
        PileStressSummary stress[kSlots];
        // The stress summaries are gathered anew for each pile from its own group.
        GatherStressResults(record, results, stress, GroupIndex(r, i, j));
        WritePileInfo(piles, record, n + 1, i, j, worst, stress);
    }
    piles += "\t</EXPORTS>\n";
    piles += "</杭比較表>\n";
    text += ToCp932(piles);

    // The whole byte text is built before the save, so the file is written in a single call.
    const std::string bytes = WithCrLf(text);
    try {
        // Any std::exception from the save shows a warning naming the path and returns 0; other
        // exceptions pass on to the caller.
        SaveFileAtomically(path, [&](IFile& f) { f.Write(bytes.data(), bytes.size()); });
    } catch (const std::exception&) {
        AfxMessageBox(Format("%s を作成できません。", path), MB_ICONWARNING);
        return 0;
    }
    return 1;
}

} // namespace zeko
