// Which stress results the section report prints: the records ticked for output (detailed
// calculation) or the worst Mmax record of each load case (result summary), the stress ratio
// that decides "worst" per pile kind, and the small number fillers and bar areas of the tables.
#include "calc/section/danmen/danmen.hpp"

#include "calc/stress/ouryoku_calc.hpp"
#include "record/vocabulary.hpp"
#include "platform/number_format.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

namespace {

// The SC head-condition code (byte 160): -999 in the records of an SC pile's PHC part.
constexpr int kScCodeSlot = 20;
// The comparison is exact: only a slot holding -999.0 marks the PHC part.
constexpr double kPhcPartCode = -999.0;

// Records are addressed by byte offset, with slot = byte / 8: byte 160 is slot 20 and byte 96 is
// slot 12.
double At(const StressResult& r, int byte) {
    return r.item.Slot(byte / 8);
}

// true means the record is dropped. Filter 1 drops the PHC part of an SC pile, filter 2 keeps only
// that part, and any other filter drops nothing.
bool Filtered(const StressResult& r, int filter) {
    const bool phcPart = r.item.Slot(kScCodeSlot) == kPhcPartCode;
    return (filter == 1 && phcPart) || (filter == 2 && !phcPart);
}

// |value / allowable|, 0 for an allowable of 0.
double AbsRatio(const StressResult& r, int valueByte, int allowByte) {
    // Both the value and the allowable are taken as absolute values, so a value of -150 against an
    // allowable of 100 gives 1.5.
    const double allow = At(r, allowByte);
    return allow != 0.0 ? std::fabs(At(r, valueByte)) / std::fabs(allow) : 0.0;
}

} // namespace

// Walks the stored results of one kind in order and collects pointers into that list for the
// records whose bShown is 1. An out-of-range kindNo gives an empty list.
CDanmen::ReportRows CDanmen::CollectShownRows(int kindNo, short headFix, int filter) const {
    ReportRows rows;
    if (kindNo < 0 || kindNo >= kDanmenKinds)
        return rows;
    const CStressResultList& list = m_aStressResults[kindNo];
    const int n = list.GetSize();
    int i = 0;
    while (i < n) {
        const StressResult& r = list.GetAt(i);
        // A filtered record advances the walk by one only, so the pair step below restarts from
        // the next record.
        if (Filtered(r, filter)) {
            ++i;
            continue;
        }
        if (r.bShown == 1)
            rows.push_back(&r);
        // A hinged-head design never prints the pair's second (hinged-head) record.
        i += headFix == 2 ? 2 : 1;
    }
    return rows;
}

// Builds the whole list just to count it, so the count always matches CollectShownRows.
int CDanmen::CountShownRows(int kindNo, short headFix, int filter) const {
    return static_cast<int>(CollectShownRows(kindNo, headFix, filter).size());
}

// Keeps at most one record per load case: the worst of the shown records in zone 1.0 whose case
// index is within 0..kDanmenSelCases-1. The result is returned in case-index order, not record
// order.
CDanmen::ReportRows CDanmen::CollectWorstRowsPerCase(int kindNo, short headFix, int filter) const {
    ReportRows worst(kDanmenSelCases, nullptr);
    for (const StressResult* r : CollectShownRows(kindNo, headFix, filter)) {
        if (r->item.dZone != 1.0)
            continue;
        // The index is truncated, so 3.7 goes to case 3. A NaN fails the range test below and is
        // skipped.
        const double c = r->item.dCaseIndex;
        // A case index from a file outside the 51 slots belongs to no case.
        if (!(c >= 0.0 && c < kDanmenSelCases))
            continue;
        const int bucket = static_cast<int>(c);
        // On a tie PickWorseResult keeps its first argument, so the earliest of equally bad
        // records stays in the bucket.
        worst[bucket] = PickWorseResult(worst[bucket], r, filter);
    }
    ReportRows rows;
    for (const StressResult* r : worst)
        if (r != nullptr)
            rows.push_back(r);
    return rows;
}

int CDanmen::CountWorstRowsPerCase(int kindNo, short headFix, int filter) const {
    return static_cast<int>(CollectWorstRowsPerCase(kindNo, headFix, filter).size());
}

// detail 1 is the detailed calculation, with every shown record. Any other value gives the
// summary's worst record per case.
CDanmen::ReportRows CDanmen::GetReportRows(int detail, int kindNo, short headFix, int filter) const {
    return detail == 1 ? CollectShownRows(kindNo, headFix, filter)
                       : CollectWorstRowsPerCase(kindNo, headFix, filter);
}

int CDanmen::CountReportRows(int detail, int kindNo, short headFix, int filter) const {
    return detail == 1 ? CountShownRows(kindNo, headFix, filter)
                       : CountWorstRowsPerCase(kindNo, headFix, filter);
}

// Returns null for an index outside rows, so callers may ask past the end.
const StressResult* CDanmen::GetReportRow(int index, const ReportRows& rows) {
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

// A null record loses to anything. Between two records, the one with the greater largest
// |stress/allowable| ratio wins, and a tie keeps a.
const StressResult* CDanmen::PickWorseResult(const StressResult* a, const StressResult* b, int filter) const {
    if (a == nullptr)
        return b;
    if (b == nullptr)
        return a;
    int kind = m_pRecord != nullptr ? +m_pRecord->m_nPileKind : 0;
    // An SC pile filtered to its PHC part is judged with the PHC byte layout and ratios.
    if (kind == kPileSc && filter == 2)
        kind = kPilePhc;
    // Takes the largest of up to four ratios, floored at 0. For a kind with no case here all
    // ratios stay 0, so a is kept.
    auto largest = [kind](const StressResult& r) {
        double ratios[4] = {0.0, 0.0, 0.0, 0.0};
        switch (kind) {
        case kPileSteelPipe:
        case kPileHSteel:
        case kPileSoilCement:
            ratios[0] = AbsRatio(r, 88, 104);
            ratios[1] = AbsRatio(r, 96, 112);
            ratios[2] = AbsRatio(r, 136, 152);
            break;
        case kPileRc:
            ratios[0] = AbsRatio(r, 168, 192);
            ratios[1] = AbsRatio(r, 176, 200);
            ratios[2] = AbsRatio(r, 184, 240);
            break;
        case kPilePhc: {
            ratios[0] = AbsRatio(r, 88, 104);
            // σmin against σca', signed: a tension stress below an allowable of 0 counts as it is.
            const double sigmaMin = At(r, 96);
            const double allow = At(r, 112);
            // For example, a σmin of -2.0 against an allowable of -5.0 gives 0.4.
            ratios[1] = allow != 0.0 ? sigmaMin / allow : (sigmaMin < 0.0 ? sigmaMin : 0.0);
            ratios[2] = AbsRatio(r, 136, 128);
            break;
        }
        case kPileCastInPlace:
            ratios[0] = AbsRatio(r, 168, 192);
            ratios[1] = AbsRatio(r, 176, 200);
            ratios[2] = AbsRatio(r, 184, 224);
            break;
        case kPileSc:
            ratios[0] = AbsRatio(r, 96, 128);
            ratios[1] = AbsRatio(r, 104, 136);
            ratios[2] = AbsRatio(r, 112, 144);
            ratios[3] = AbsRatio(r, 120, 152);
            break;
        default:
            break;
        }
        double m = 0.0;
        for (double v : ratios)
            m = std::max(m, v);
        return m;
    };
    return largest(*a) < largest(*b) ? b : a;
}

// Returns 1 as soon as one No. within the group count has m_aRebarCheckDone equal to 1. A missing
// record counts as no such No.
int CDanmen::HasRebarAmountCheck() const {
    const int groups = m_pRecord != nullptr ? std::clamp(m_pRecord->GetGroupCount(), 0, kDanmenKinds) : 0;
    for (int i = 0; i < groups; ++i)
        if (m_aRebarCheckDone[i] == 1)
            return 1;
    return 0;
}

// Zero, negative and NaN values print as "-----", because the test is value > 0.
void CDanmen::FormatPositiveOrDash(std::string& out, double value, const char* format) {
    out = value > 0.0 ? FormatNumber(format, value) : std::string("-----");
}

// Values of 99999 and above print as "*****". Smaller values, negatives included, go through the
// format.
void CDanmen::FormatBelowLimitOrStars(std::string& out, double value, const char* format) {
    out = value >= 99999.0 ? std::string("*****") : FormatNumber(format, value);
}

// diameter is unsigned, so a negative int passed in wraps to a value above 100 and also yields 0.
double CDanmen::NominalBarArea(unsigned diameter) {
    return diameter > 100 ? 0.0 : COuryokuCalc::BarAreaMm2(static_cast<int>(diameter));
}

} // namespace zeko
