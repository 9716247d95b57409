// The stress engine's set-up and load-case runs: taking the stability results in, the run of
// one slot over the selected piles, the preparation of one pile (body maxima, tabulation, the
// M1/2 and Smax depths, the section values), the forces at the zone's check depth, the dispatch
// to the stress routine of the pile kind, and the storing of the items as result pairs.
#include "calc/stress/ouryoku_calc.hpp"

#include "calc/stability/antei.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

namespace zeko {

namespace {

constexpr double kTiny = 1e-20; // stands for an exactly zero head force during the searches

// Passes a depth, length or force on only when IsEnteredFinite accepts it. PreparePileCase and
// ForcesAtCheckDepth drop the pile as not computed on the first value it rejects.
bool Usable(double v) {
    return IsEnteredFinite(v);
}

// A text field that a damaged record may leave without its NUL.
std::string FieldText(const char* p, std::size_t n) {
    // strnlen stops at n. A field that fills all n bytes with no NUL gives n characters and is
    // never read past its end.
    return std::string(p, strnlen(p, n));
}

// Clears all 30 bytes, then copies at most 29. The last byte therefore stays NUL, and longer text
// is cut after 29 bytes.
void PutName(char (&to)[30], const std::string& text) {
    std::memset(to, 0, sizeof to);
    std::memcpy(to, text.data(), std::min(text.size(), sizeof to - 1));
}

} // namespace

// Create supplies the engine's own record. A null source leaves that fresh record as Create made
// it. Otherwise the whole image is copied byte for byte, so later writes to the copy never reach
// the source.
StressDesignCopy::StressDesignCopy(const CDesignRecord* source) : m_pOwnRecord(CDesignRecord::Create()) {
    if (source != nullptr)
        std::memcpy(m_pOwnRecord->Bytes(), source->Bytes(), sizeof(CDesignRecord));
}

// StressDesignCopy is listed first among the bases, so m_pOwnRecord exists before CDanmenCalc
// receives it. The section engine and m_pRecord both work on the copy, while m_pCallerRecord keeps
// the design that was passed in.
COuryokuCalc::COuryokuCalc(CDesignRecord* record)
    : StressDesignCopy(record), CDanmenCalc(m_pOwnRecord.get()), m_pRecord(m_pOwnRecord.get()),
      m_pCallerRecord(record) {}

COuryokuCalc::~COuryokuCalc() = default;

// A non-null record replaces the caller pointer kept since construction. The calculation-ran flag
// is set on both records before the status test, so it is set even when -1 is returned.
int COuryokuCalc::Init(int /*mode*/, int /*reserved*/, CDesignRecord* record, CAntei* stability) {
    if (record != nullptr)
        m_pCallerRecord = record;
    CDesignRecord* r = m_pRecord;
    if (m_pCallerRecord != nullptr)
        m_pCallerRecord->m_nCalcRun = 1;
    r->m_nCalcRun = 1;
    if (m_nStatus == 1)
        return -1;

    if (r->m_nAnteiDone != 0) {
        m_pStability = stability;
        // Clamping to kManualCase means the single-calculation slot never receives stability
        // forces. At most 50 calculated cases are read.
        const int cases = std::clamp<int>(r->m_nCases, 0, kManualCase);
        const int calculated = std::clamp<int>(r->m_nCalcCases, 0, 50);
        for (int i = 0; i < cases; ++i) {
            const int c = r->m_aCaseEntry[i];
            // A slot whose entry points outside the calculated cases keeps whatever head forces
            // and grid it already held.
            if (c < 0 || c >= calculated)
                continue;
            std::memcpy(&m_aHeadForces[i][0], &r->m_aReactionTable[c][0], sizeof m_aHeadForces[i]);
            std::memcpy(&m_aGridForces[i][0][0], &r->m_aResultGrid[c][0][0], sizeof m_aGridForces[i]);
        }
        // The extreme reactions come from the stability engine's pile calculation when one is
        // given. Otherwise they are recomputed here, by the different-length or the single-length
        // routine.
        if (stability != nullptr) {
            const CKuiCalc& s = stability->m_KuiCalc;
            std::copy_n(s.m_dMaxPN, 50, m_dMaxPN);
            std::copy_n(s.m_dMinPN, 50, m_dMinPN);
            std::copy_n(s.m_dMaxHeadM, 50, m_dMaxHeadM);
            std::copy_n(s.m_dMaxBodyM, 50, m_dMaxBodyM);
        } else if (r->m_nLengthMode != 0) {
            CheckReactions(1);
        } else {
            FindExtremeReactions(1, &m_aHeadForces[0][0]);
        }
        // No slot is current after Init. LoadState, CaseField and LocateCell all treat -1 as
        // outside the slots, until the caller sets m_nCase.
        m_nCase = -1;
    }

    // For RC piles, the zone section's slot 0 takes the bar size and slot 2 takes the bar count.
    if (r->m_nPileKind == kPileRc) {
        m_adZoneSection[0] = r->m_nRcBarSize;
        m_adZoneSection[2] = r->m_nRcBarCount;
    }
    if (r->m_nLengthMode != 0) {
        // The rows come from the perpendicular or the axial count, depending on the slope
        // direction. For example, 4 rows enable entries 0 to 3 and clear the other 26.
        const int rows = r->m_nSlopeDir != 0 ? +r->m_nRowsPerp : +r->m_nRowsAxis;
        for (int j = 0; j < 30; ++j)
            m_anRowEnabled[j] = j < rows ? 1 : 0;
    } else {
        // Every row is -1 (nonzero) in a single-length design. RunLoadCase tests rows only in
        // different-length designs, where a 0 skips the row.
        std::fill(std::begin(m_anRowEnabled), std::end(m_anRowEnabled), int16_t{-1});
    }
    r->m_nCurGroup = 0;
    return 0;
}

// ---- case attributes -------------------------------------------------------------------------

int COuryokuCalc::LoadState() const {
    // The single calculation reads the current pile's own load state, and gives 0 when no pile is
    // current.
    if (m_nCase == kManualCase)
        return m_nPile >= 0 && m_nPile < kDanmenPiles ? +m_aCasePileInfo[kManualCase][m_nPile].m_nLoadState
                                                      : 0;
    if (m_nCase >= 0 && m_nCase < kManualCase)
        return m_pRecord->m_aCaseCodes[m_nCase].m_nCode;
    return 0;
}

namespace {
// A field of the current case: the single calculation's pile's own, the calculated case's after a
// stability run, else the entered case's; 0 outside the slots.
template <class Get> int CaseField(const COuryokuCalc& e, Get get) {
    const CDesignRecord* r = e.m_pRecord;
    const int c = e.m_nCase;
    if (c == kManualCase)
        return e.m_nPile >= 0 && e.m_nPile < kDanmenPiles ? get(e.m_aCasePileInfo[kManualCase][e.m_nPile])
                                                          : 0;
    if (c < 0 || c > kManualCase)
        return 0;
    // After a stability run, only slots below m_nCases go through the case entry, and an entry
    // outside m_aCheckCases gives 0. Later slots, and designs without a stability run, read the
    // entered case.
    if (r->m_nAnteiDone != 0 && c < r->m_nCases) {
        const int k = r->m_aCaseEntry[c];
        return k >= 0 && k < static_cast<int>(std::size(r->m_aCheckCases)) ? get(r->m_aCheckCases[k]) : 0;
    }
    return get(r->m_aCases[c]);
}
} // namespace

// PreparePileCase evaluates only direction 1 or 2.
int COuryokuCalc::CaseDirection() const {
    return CaseField(*this, [](const auto& k) { return +k.m_nDirection; });
}

// PreparePileCase evaluates only kh sets 1 to 3. FindHalfMomentPosition receives the set minus
// one.
int COuryokuCalc::CaseKhSet() const {
    return CaseField(*this, [](const auto& k) { return +k.m_nKhSet; });
}

// The seven head values of the current pile: the result-grid cell of its pile pair in a
// different-length design (not the single calculation), else its head-force entry.
bool COuryokuCalc::LocateCell() {
    const CDesignRecord* r = m_pRecord;
    m_pCell = nullptr;
    if (m_nCase < 0 || m_nCase > kManualCase)
        return false;
    // The single calculation always uses the head-force table, even in a different-length design.
    m_bCellDifferent = r->m_nLengthMode != 0 && m_nCase != kManualCase;
    if (m_bCellDifferent) {
        if (m_nPile < 0 || m_nPile >= kSelectionPiles)
            return false;
        const int d = CaseDirection();
        // Along the slope, the pile's row picks the grid group and its column picks the cell
        // within it; across the slope the two swap. For example, a pile at row 2, column 7 along
        // the slope reads grid[case][2][7] with group 2.
        const bool alongSlope = (r->m_nSlopeDir == 0 && d == 1) || (r->m_nSlopeDir != 0 && d == 2);
        const int g = alongSlope ? m_aPileRow[m_nPile] : m_aPileCol[m_nPile];
        const int p = alongSlope ? m_aPileCol[m_nPile] : m_aPileRow[m_nPile];
        if (g < 0 || g >= kDanmenPiles || p < 0 || p >= kDanmenPiles)
            return false;
        m_pCell = &m_aGridForces[m_nCase][g][p];
        // PreparePileCase and ForcesAtCheckDepth use the group to index the embedded lengths and
        // projections.
        m_nCellGroup = g;
        return true;
    }
    if (m_nPile < 0 || m_nPile >= kDanmenPiles)
        return false;
    m_pCell = &m_aHeadForces[m_nCase][m_nPile];
    m_nCellGroup = 0;
    return true;
}

// ---- the run of one slot ---------------------------------------------------------------------

int COuryokuCalc::RunLoadCase(CStressResultList* out) {
    // The direction is found as CaseField finds it, but without the single calculation's per-pile
    // branch. It drives both the pile listing and the along-slope test below.
    CDesignRecord* r = m_pRecord;
    const int c = m_nCase;
    if (c < 0 || c > kManualCase)
        return 0;
    const bool different = r->m_nLengthMode != 0;
    int d = 0;
    if (r->m_nAnteiDone != 0 && c < r->m_nCases) {
        const int e = r->m_aCaseEntry[c];
        if (e >= 0 && e < static_cast<int>(std::size(r->m_aCheckCases)))
            d = r->m_aCheckCases[e].m_nDirection;
    } else {
        d = r->m_aCases[c].m_nDirection;
    }
    m_nPileListCount = 0;
    // A failed listing leaves the count at 0. No pile of a different-length slot is then run,
    // except in the single calculation.
    if (different && ListPilePositions(static_cast<short>(c), static_cast<short>(d), m_aPileRow, m_aPileCol,
                                       &m_nPileListCount) != 0)
        m_nPileListCount = 0;

    // The current case, pile, row No. and depth are saved here and restored after the loop, so the
    // caller's current position survives the run.
    const int savedCase = m_nCase;
    const int savedPile = m_nPile;
    const double savedRowNo = m_dRowNo;
    const double savedDepth = m_dCheckDepthA;

    // A single-length design or the single calculation walks all kDanmenPiles pile indices. A
    // different-length slot walks only the listed piles, at most 900.
    const int piles =
        !different || c == kManualCase ? kDanmenPiles : std::clamp<int>(m_nPileListCount, 0, kSelectionPiles);
    // A pile-kind No. the engine cannot select evaluates nothing of this slot.
    if (different && (d == 1 || d == 2) && SelectPileGroup(m_nKindIndex, d - 1) != 0) {
        ++m_nNotComputed;
        return 0;
    }

    // The zone's steel thickness goes into the record the section values are computed from; the
    // Mmax zone's value is the pile's own and stays.
    const int kind = r->m_nPileKind;
    double savedThickness = 0.0;
    int savedField = 0; // 1 wall thickness, 2 steel-pipe thickness
    // In the Mmax zone the thickness is written without being saved, so later zones find that
    // value in the record.
    if (m_nZone == 1) {
        if (kind == kPileSteelPipe)
            r->m_dThickness = m_adZoneSection[0];
        else if (kind == kPileSoilCement)
            r->m_dPipeThickness = m_adZoneSection[0];
    } else if (kind == kPileSteelPipe) {
        savedThickness = r->m_dThickness;
        savedField = 1;
        r->m_dThickness = m_adZoneSection[0];
    } else if (kind == kPileSoilCement || (kind == kPileSc && m_nScSection == 1)) {
        savedThickness = r->m_dPipeThickness;
        savedField = 2;
        r->m_dPipeThickness = m_adZoneSection[0];
    }
    // For PHC and SC the record section is used only in the Mmax zone. The flag reaches
    // ComputeCase and the SC branch of StressByPileKind.
    if (kind == kPilePhc || kind == kPileSc)
        m_bRecordSection = m_nZone == 1 ? 1 : 0;

    int evaluated = 0;
    for (int i = 0; i < piles; ++i) {
        if (different && c != kManualCase) {
            const bool alongSlope = (r->m_nSlopeDir == 0 && d == 1) || (r->m_nSlopeDir != 0 && d == 2);
            const int g = alongSlope ? m_aPileRow[i] : m_aPileCol[i];
            // In a different-length slot, only piles in the current pile-kind group whose row is
            // enabled are run.
            if (g != m_nKindIndex || g < 0 || g >= 30 || m_anRowEnabled[g] == 0)
                continue;
        }
        // Only piles given a positive selection number in this slot are evaluated. Indices of 900
        // or more are skipped.
        if (i >= kSelectionPiles || m_anSelection[c][i] <= 0)
            continue;
        m_nPile = i;
        // The row No. is the 1-based pile index. ForcesAtCheckDepth refuses the pile while it is
        // not entered.
        m_dRowNo = i + 1;
        if (PreparePileCase() == 0)
            continue;
        // The zone chooses the check depth. Mmax uses the depth left by PreparePileCase, M1/2 uses
        // the half-moment depth, and Smax takes both head conditions' depths. Named positions keep
        // the depth the caller set.
        switch (m_nZone) {
        case 1:
            m_dCheckDepthA = m_dMmaxDepth;
            break;
        case 2:
            m_dCheckDepthA = m_dHalfDepth;
            break;
        case 3:
            m_dCheckDepthA = m_dSmaxDepthA;
            m_dCheckDepthB = m_dSmaxDepthB;
            break;
        default:
            m_dCheckDepthA = savedDepth;
            break;
        }
        if (ForcesAtCheckDepth() == 0)
            continue;
        // Counts piles whose forces and stresses came out. FillResult can still leave out a pile's
        // pair when the zone is full.
        ++evaluated;
        FillResult();
        AppendResultPair(out);
    }

    m_nCase = savedCase;
    m_nPile = savedPile;
    m_dRowNo = savedRowNo;
    m_dCheckDepthA = savedDepth;
    // Put back whatever the field held, so that the next zone starts from the pile's own value.
    if (savedField == 1)
        r->m_dThickness = savedThickness;
    else if (savedField == 2)
        r->m_dPipeThickness = savedThickness;
    return evaluated;
}

int COuryokuCalc::PreparePileCase() {
    // Checks the case, locates the pile's head cell, tabulates forces along the pile, and finds
    // the body maxima and the M1/2 and Smax depths. It then computes the section and the stresses
    // of the pile kind.
    CDesignRecord* r = m_pRecord;
    const int direction = CaseDirection();
    const int khSet = CaseKhSet();
    // A case the section engine cannot evaluate gives no stresses at all, not stale ones.
    if ((direction != 1 && direction != 2) || khSet < 1 || khSet > 3 || m_nHeadMode < 1 || m_nHeadMode > 3 ||
        !LocateCell()) {
        // In a different-length design, a head mode of 0 outside the single calculation skips the
        // pile without counting it as not computed.
        if (!(r->m_nLengthMode != 0 && m_nCase != kManualCase && m_nHeadMode == 0))
            ++m_nNotComputed;
        return 0;
    }
    double* c = m_pCell->d;
    const int mode = m_nHeadMode;
    if (mode != 2) {
        for (int k : {1, 5, 2})
            if (c[k] == 0.0)
                c[k] = kTiny;
    }
    // Restores slots 1 and 5 to zero where they still hold kTiny. Every return after the
    // substitution calls it.
    auto putBack = [&] {
        for (int k : {1, 5})
            if (c[k] == kTiny)
                c[k] = 0.0;
    };
    // A hinged-only pile of a different-length design without horizontal force has nothing to
    // check in bending: it gives no pair.
    if (m_bCellDifferent && mode == 2 && c[5] == 0.0) {
        putBack();
        return 0;
    }

    // Member forces the engine refuses (the reason is in m_szCalcError) give no stresses at all
    // rather than stresses of zero forces. The cut-off's other result codes are the ring's
    // own outcome, kept in m_Cutoff for the checks.
    bool forces = FindHalfMomentDepth(&m_dMmaxDepthA, &m_dMmaxDepthB);
    // A PHC pile with cut-off 2 also computes the cut-off resistances. The flag set here makes
    // FillResult store the cut-off block, and it stays set until ResetResults.
    if (forces && r->m_nPileKind == kPilePhc && r->m_nCutoff == 2) {
        forces = CalcCutoffResistance(&m_dCutoffMr, &m_dCutoffSr) != kCalcFailed;
        m_bCutoff = 1;
    }
    if (!forces || !TabulateForcesAlongPile(&m_dMmaxDepthA, &m_dMmaxDepthB)) {
        putBack();
        ++m_nNotComputed;
        return 0;
    }

    // Mode 2 uses |c[6]| alone; other modes take the largest of |c[2]|, |c[3]| and |c[6]|. For
    // example, c2 = -40, c3 = 25 and c6 = 30 give 40.
    m_dMmax = std::fabs(c[6]);
    if (mode != 2)
        m_dMmax = std::max({std::fabs(c[2]), std::fabs(c[3]), m_dMmax});

    // A different-length cell uses its group's embedded length and projection; otherwise the
    // design's single values are used.
    const double L = m_bCellDifferent ? +r->m_aEmbedLength[m_nCellGroup] : +r->m_dEmbedLength;
    const double h = m_bCellDifferent ? +r->m_aProjection[m_nCellGroup] : +r->m_dProjection;
    if (m_nRows <= 0 || !Usable(L) || !Usable(h) || !Usable(m_dMmaxDepthA) || !Usable(m_dMmaxDepthB)) {
        putBack();
        ++m_nNotComputed;
        return 0;
    }
    // Sentinel value. When FindHalfMomentPosition does not raise it above -999, the depth becomes
    // 0.
    m_dHalfDepth = -9999.0;
    FindHalfMomentPosition(m_dMmax, L, h, khSet - 1);
    if (m_dHalfDepth < -999.0)
        m_dHalfDepth = 0.0;

    // Each tabulation's row with the largest |shear| gives the Smax depth, measured with the
    // projection added. The strict comparison keeps the shallower row on a tie. For example,
    // depths 0, 0.5 and 1.0 with shears 10, -30 and 20 give row 1 and a depth of 0.5 + h.
    int iA = 0, iB = 0;
    for (int i = 1; i < m_nRows && i < kMaxForceRows; ++i) {
        if (std::fabs(m_aShearA[i]) > std::fabs(m_aShearA[iA]))
            iA = i;
        if (std::fabs(m_aShearB[i]) > std::fabs(m_aShearB[iB]))
            iB = i;
    }
    m_dSmaxDepthA = m_aRowDepth[iA] + h;
    m_dSmaxDepthB = m_aRowDepth[iB] + h;

    // The body maxima kept for the pair are c[3] with the fixed depth and c[6] with the hinged
    // depth.
    m_dBodyMomentFixed = c[3];
    m_dBodyMomentHinged = c[6];
    m_dBodyDepthFixed = m_dMmaxDepthA;
    m_dBodyDepthHinged = m_dMmaxDepthB;

    ComputeCase(m_bRecordSection, m_nScSection);
    StressByPileKind();
    m_dMmaxDepth = m_dCheckDepthA;
    putBack();
    return 1;
}

int COuryokuCalc::ForcesAtCheckDepth() {
    // Takes the zone's forces at the check depth into both sets, then recomputes the stresses
    // there.
    CDesignRecord* r = m_pRecord;
    // Needs a row No. from RunLoadCase and the cell PreparePileCase located.
    if (!IsEntered(m_dRowNo) || m_pCell == nullptr)
        return 0;
    const int g = m_bCellDifferent ? m_nCellGroup : 0;
    // The group's projection is written into the engine's record copy. ForcesAtDepth receives
    // depths less the projection, because check depths were built with it added.
    r->m_dProjection = r->m_aProjection[g];
    const double h = r->m_dProjection;
    double nA, mA, sA, nB, mB, sB;
    // Forces the engine refuses (its reason in m_szCalcError) make the check not computed.
    bool forces = true;
    // In the Smax zone, set A is taken at the fixed-head depth and set B at the hinged Smax depth.
    // Each call returns both sets, and only one of them is kept.
    if (m_nZone == 3) {
        if (m_nHeadMode == 2) {
            // The hinged head alone: the section engine gives its forces as the first set.
            forces = ForcesAtDepth(m_dSmaxDepthB - h, &nA, &mA, &sA, &nB, &mB, &sB) && forces;
            m_dAxialB = nA;
            m_dMomentB = mA;
            m_dShearB = sA;
        } else {
            forces = ForcesAtDepth(m_dCheckDepthA - h, &nA, &mA, &sA, &nB, &mB, &sB) && forces;
            m_dAxialA = nA;
            m_dMomentA = mA;
            m_dShearA = sA;
            forces = ForcesAtDepth(m_dSmaxDepthB - h, &nA, &mA, &sA, &nB, &mB, &sB) && forces;
            m_dAxialB = nB;
            m_dMomentB = mB;
            m_dShearB = sB;
        }
    } else {
        // In the other zones, both head conditions are checked at one depth.
        m_dCheckDepthB = m_dCheckDepthA;
        forces = ForcesAtDepth(m_dCheckDepthA - h, &nA, &mA, &sA, &nB, &mB, &sB) && forces;
        m_dAxialA = nA;
        m_dMomentA = mA;
        m_dShearA = sA;
        m_dAxialB = nB;
        m_dMomentB = mB;
        m_dShearB = sB;
        // In the Mmax zone, when the check depth is within 0.001 of the saved fixed depth, set B
        // takes the saved hinged depth and forces instead.
        if (m_nZone == 1 && std::fabs(m_dCheckDepthA - m_dSavedDepthA) <= 0.001) {
            m_dCheckDepthB = m_dSavedDepthB;
            m_dAxialB = m_dSavedAxialB;
            m_dMomentB = m_dSavedMomentB;
            m_dShearB = m_dSavedShearB;
        }
    }
    // The refusals are joined with &&, so any one refused call makes the whole check not computed.
    if (!forces) {
        ++m_nNotComputed;
        return 0;
    }
    // Every force and both check depths must pass Usable before any stress is computed from them.
    for (double v : {m_dAxialA, m_dMomentA, m_dShearA, m_dAxialB, m_dMomentB, m_dShearB, m_dCheckDepthA,
                     m_dCheckDepthB}) {
        if (!Usable(v)) {
            ++m_nNotComputed;
            return 0;
        }
    }
    if (StressByPileKind() == 0) {
        ++m_nNotComputed;
        return 0;
    }
    return 1;
}

// ---- the stress dispatch ---------------------------------------------------------------------

bool COuryokuCalc::Divisor(double x) {
    // Zero, negative, NaN and infinite values all mark the run failed, which makes
    // StressByPileKind discard both items.
    if (x > 0.0 && std::isfinite(x))
        return true;
    m_bFailed = true;
    return false;
}

bool COuryokuCalc::ItemsFinite() const {
    for (const StressItem& item : m_aWork)
        for (int k = 0; k < StressItem::kSlots; ++k)
            if (!std::isfinite(item.Slot(k)))
                return false;
    return true;
}

int COuryokuCalc::StressByPileKind() {
    // Clears the derived values, the work items and the failure mark first. A kind that fills
    // nothing therefore leaves zeros rather than the previous pile's values.
    const CDesignRecord* r = m_pRecord;
    m_dRingArea = m_dRingModulus = 0.0;
    m_dShearCnA = m_dShearCnB = 0.0;
    m_dPsTauAllowA = m_dPsTauAllowB = 0.0;
    m_dTauAllowA = m_dTauAllowB = 0.0;
    m_aWork[0] = StressItem{};
    m_aWork[1] = StressItem{};
    m_bFailed = false;
    switch (r->m_nPileKind) {
    case kPileRc:
        CalcRCStresses();
        break;
    case kPilePhc:
        CalcAllowableShear();
        if (!m_bFailed)
            CalcSteelAndPCStresses();
        break;
    // Without an entered zone section, cast-in-place leaves both items empty yet still returns 1.
    case kPileCastInPlace:
        if (IsEntered(m_adZoneSection[0]))
            CalcCastInPlaceStresses();
        break;
    case kPileSc:
        // SC uses the composite preparation when the record section or SC section 1 applies.
        // Otherwise it takes the allowable shear routine, as PHC does.
        if (m_bRecordSection == 1 || m_nScSection == 1)
            PrepareComposite();
        else
            CalcAllowableShear();
        if (!m_bFailed)
            CalcSteelAndPCStresses();
        break;
    default:
        CalcSteelAndPCStresses();
        break;
    }
    // A failure mark or any non-finite slot empties both items, so no stale or partial stresses
    // are stored.
    if (m_bFailed || !ItemsFinite()) {
        m_aWork[0] = StressItem{};
        m_aWork[1] = StressItem{};
        return 0;
    }
    return 1;
}

// The composite SC section: its allowable shear by the axial force of each set, and the
// equivalent rectangle of the concrete ring.
void COuryokuCalc::PrepareComposite() {
    // Unless the shear basis is 1, both allowables equal the section value unscaled, and the
    // factors stay at the 0 set by StressByPileKind.
    const CDesignRecord* r = m_pRecord;
    const double tau = m_dSecShearAllow;
    m_dPsTauAllowA = m_dPsTauAllowB = tau;
    if (r->m_nScShearBasis != 1)
        return;
    const double Ac = m_dSecConcreteArea;
    if (!Divisor(Ac))
        return;
    const double Z = m_dSecModulus;
    // Only a nonzero moment with positive (compressive) sigma scales the allowable, by 1 +
    // |sigma·Z| / |M·100000| clamped to 1..2. For example, N = 500 and Ac = 100000 give sigma = 5.
    // With Z = 1e6 and M = 100 the factor is 1 + 5e6/1e7 = 1.5.
    auto factor = [&](double N, double M) {
        const double sigma = N * 1000.0 / Ac;
        if (M != 0.0 && sigma > 0.0)
            return std::min(std::max(std::fabs(sigma * Z) / std::fabs(M * 100000.0) + 1.0, 1.0), 2.0);
        return 1.0;
    };
    double c1 = factor(m_dAxialA, m_dMomentA);
    double c2 = factor(m_dAxialB, m_dMomentB);
    // A zero moment gives the full factor of 2, for set A at head mode 1 or at depth 0, and for
    // set B at depth 0.
    if (m_dMomentA == 0.0 && (m_nHeadMode == 1 || m_dCheckDepthA == 0.0))
        c1 = 2.0;
    if (m_dMomentB == 0.0 && m_dCheckDepthB == 0.0)
        c2 = 2.0;
    // Checked last, so negative axial force sets the factor to 1 even where a zero moment had set
    // 2.
    if (m_dAxialA < 0.0)
        c1 = 1.0;
    if (m_dAxialB < 0.0)
        c2 = 1.0;
    m_dShearCnA = c1;
    m_dShearCnB = c2;
    m_dPsTauAllowA = c1 * tau;
    m_dPsTauAllowB = c2 * tau;
    // r1 and r2 are the half diameter, times 1000, less the pipe thickness and less the wall
    // thickness.
    if (r->m_nRectConversion == 0) {
        const double r1 = r->m_dDiameter / 2.0 * 1000.0 - r->m_dPipeThickness;
        const double r2 = r->m_dDiameter / 2.0 * 1000.0 - r->m_dThickness;
        const double sp = std::sqrt(kPi);
        m_dRectWidth = sp * r1 - sp * r2;
        m_dRectDepth = sp * r1 / 2.0 + 2.0 * std::sqrt(2.0) * r1 / kPi;
    }
}

// ---- items and pairs -------------------------------------------------------------------------

void COuryokuCalc::FillResult() {
    // Stores both work items of the pile, stamped with the case attributes and names, and records
    // their indices for AppendResultPair.
    const CDesignRecord* r = m_pRecord;
    // Both indices start at -1, so AppendResultPair adds nothing unless both items below are
    // stored.
    m_aKept[0] = m_aKept[1] = -1;
    // Room for two items is required. Otherwise the pile counts as left out and stores nothing.
    if (kMaxItems - m_nItems < 2) {
        ++m_nLeftOut;
        return;
    }
    const int c = m_nCase;
    const bool stability = r->m_nAnteiDone != 0;
    const bool different = r->m_nLengthMode != 0 && c != kManualCase;
    int direction = 0, kind = 0, buoyancy = 0, state = 0;
    // Stays -1 unless a stability entry with kh set 2 or more exists and the design does not mark
    // liquefaction as ignored only.
    double liquefaction = -1.0;
    std::string ownName;
    if (c == kManualCase) {
        const CasePileInfo& info = m_aCasePileInfo[kManualCase][m_nPile];
        direction = info.m_nDirection;
        kind = info.m_nKind;
        ownName = FieldText(info.m_szName, sizeof info.m_szName);
        buoyancy = info.m_nBuoyancy;
        state = info.m_nLoadState;
    } else {
        const int e = r->m_aCaseEntry[c];
        const bool entry = stability && e >= 0 && e < static_cast<int>(std::size(r->m_aCheckCases));
        if (entry) {
            const CheckCase& cc = r->m_aCheckCases[e];
            direction = cc.m_nDirection;
            buoyancy = cc.m_nBuoyancy;
            if (r->m_nLiqIgnoredOnly == 0 && cc.m_nKhSet >= 2)
                liquefaction = cc.m_nLiquefaction;
        } else {
            direction = r->m_aCases[c].m_nDirection;
            buoyancy = r->m_aCases[c].m_nBuoyancy;
        }
        const CaseCode& code = r->m_aCaseCodes[c];
        kind = code.m_nKind;
        ownName = FieldText(code.m_szName, sizeof code.m_szName);
        state = code.m_nCode;
    }
    const std::string caseName = StressCaseName(kind, ownName);
    double groupI = 0.0, groupJ = 0.0;
    // The pile's group row and column come from listing the slot again. The current pile index is
    // taken as its place in that list.
    if (different) {
        short rows[kSelectionPiles], cols[kSelectionPiles], count = 0;
        if (ListPilePositions(static_cast<short>(c), static_cast<short>(direction), rows, cols, &count) ==
                0 &&
            m_nPile >= 0 && m_nPile < count) {
            groupI = rows[m_nPile];
            groupJ = cols[m_nPile];
        }
    }
    std::string position;
    switch (m_nZone) {
    case 1:
        position = "Mmax";
        break;
    case 2:
        position = "1/2Mmax";
        break;
    case 3:
        position = "Smax";
        break;
    default:
        position = FieldText(m_szPosName, sizeof m_szPosName);
        break;
    }

    for (int k = 0; k < 2; ++k) {
        StressItem item = m_aWork[k];
        item.dPileNo = m_dRowNo;
        item.dDirection = direction;
        item.dBuoyancy = buoyancy;
        item.dCaseKind = kind;
        item.dLoadState = state;
        item.dLiquefaction = liquefaction;
        item.dDifferentLength = different ? 1.0 : 0.0;
        item.dCaseIndex = c;
        if (different) {
            item.dGroupI = groupI;
            item.dGroupJ = groupJ;
        }
        item.dZone = m_nZone;
        char caseText[30], posText[30];
        PutName(caseText, caseName);
        PutName(posText, position);
        // An item that is stored lands at index m_nItems, so that value before the call is its
        // index.
        const int before = m_nItems;
        if (StoreItem(item, caseText, posText) != 0)
            m_aKept[k] = before;
    }

    // Each cut-off block is stored once per key of case × 100 + pile index + 1; case 3 with pile
    // index 4 gives 305. Slots 45 to 47 and 58 are overwritten by the key, direction, buoyancy and
    // liquefaction.
    if (m_bCutoff == 1) {
        const double key = c * 100.0 + m_nPile + 1;
        bool found = false;
        for (int i = 0; i < m_nCutoff; ++i)
            found = found || m_aCutoff[i].adSlot[45] == key;
        if (!found) {
            if (m_nCutoff < kMaxCutoffs) {
                StressCutoffEntry& e = m_aCutoff[m_nCutoff++];
                std::memcpy(e.adSlot, &m_Cutoff, sizeof e.adSlot);
                e.adSlot[45] = key;
                e.adSlot[46] = direction;
                e.adSlot[47] = buoyancy;
                e.adSlot[58] = liquefaction;
                PutName(e.szCase, caseName);
            }
        }
    }
}

int COuryokuCalc::StoreItem(const StressItem& item, const char* caseName, const char* positionName) {
    // Returns 1 only when the item is stored. A full list, a duplicate or an empty cast-in-place
    // item returns 0.
    if (m_nItems >= kMaxItems)
        return 0;
    // For named positions, an item whose slots 0 to 34 all lie within 0.0001 of an earlier one is
    // not stored again. Outside the single calculation, it overwrites that earlier item's slots 0
    // to 42 instead.
    if (m_nZone == 4) {
        for (int i = 0; i < m_nItems; ++i) {
            StressItem& earlier = m_aItems[i].item;
            bool same = true;
            for (int k = 0; k <= 34 && same; ++k)
                same = std::fabs(earlier.Slot(k) - item.Slot(k)) <= 0.0001;
            if (!same)
                continue;
            if (m_nCase != kManualCase)
                for (int k = 0; k <= 42; ++k)
                    earlier.SetSlot(k, item.Slot(k));
            return 0;
        }
    }
    // A cast-in-place item with slot 29 at zero is not stored.
    if (m_pRecord->m_nPileKind == kPileCastInPlace && item.Slot(29) == 0.0)
        return 0;
    StressStoredItem& s = m_aItems[m_nItems++];
    s.item = item;
    std::memcpy(s.szCase, caseName, sizeof s.szCase);
    std::memcpy(s.szPosition, positionName, sizeof s.szPosition);
    // Forces a NUL into the last byte whatever the caller passed.
    s.szCase[29] = s.szPosition[29] = '\0';
    return 1;
}

void COuryokuCalc::AppendResultPair(CStressResultList* out) {
    // Needs both items of the pile stored and a list to append to.
    if (out == nullptr || m_aKept[0] < 0 || m_aKept[1] < 0)
        return;
    // Uses the same key as FillResult to find the pile's cut-off block. Without one, the cut-off
    // fields stay zero.
    const double key = m_nCase * 100.0 + m_nPile + 1;
    const StressCutoffEntry* cutoff = nullptr;
    for (int i = 0; i < m_nCutoff && cutoff == nullptr; ++i)
        if (m_aCutoff[i].adSlot[45] == key)
            cutoff = &m_aCutoff[i];
    // The tabulated rows are clamped to the arrays' size before any copy.
    const int rows = std::clamp(m_nRows, 0, kMaxForceRows);
    for (int k = 0; k < 2; ++k) {
        // PairItemIndex chooses, from the head fixing and the zone, which kept item fills each of
        // the two results.
        const StressStoredItem& s = m_aItems[m_aKept[PairItemIndex(m_pRecord->m_nHeadFix, m_nZone, k)]];
        StressResult& res = out->AddEmpty();
        // Each result starts zeroed, so fields not filled below read as zero.
        std::memset(&res, 0, sizeof res);
        res.item = s.item;
        std::memcpy(res.szPosition, s.szPosition, sizeof res.szPosition);
        if (cutoff != nullptr) {
            std::memcpy(res.cutoff, cutoff->adSlot, sizeof res.cutoff);
            std::memcpy(res.szCutoffCase, cutoff->szCase, sizeof cutoff->szCase);
        }
        res.bShown = 0;
        std::memcpy(res.szLoadCase, s.szCase, sizeof res.szLoadCase);
        res.nForcePoints = rows;
        std::copy_n(m_aRowDepth, rows, res.adDepth);
        std::copy_n(m_aDispA, rows, res.adDispFixed);
        std::copy_n(m_aMomentA, rows, res.adMomentFixed);
        std::copy_n(m_aShearA, rows, res.adShearFixed);
        std::copy_n(m_aDispB, rows, res.adDispHinged);
        std::copy_n(m_aMomentB, rows, res.adMomentHinged);
        std::copy_n(m_aShearB, rows, res.adShearHinged);
        res.dBodyMomentFixed = m_dBodyMomentFixed;
        res.dBodyMomentHinged = m_dBodyMomentHinged;
        res.dMmax = m_dMmax;
        res.dBodyMomentDepthFixed = m_dBodyDepthFixed;
        res.dBodyMomentDepthHinged = m_dBodyDepthHinged;
        res.dHalfDepth = m_dHalfDepth;
        res.dMmaxCheck = m_dMmax;
        res.nHalfPoints = m_nHalfPoints;
        std::memcpy(res.afHalfMoment, m_afHalfMoment, sizeof res.afHalfMoment);
        std::memcpy(res.afHalfDepth, m_afHalfDepth, sizeof res.afHalfDepth);
    }
}

void COuryokuCalc::ResetResults() {
    // Clears the cut-off flag, the stored cut-off blocks and the work items. The stored items and
    // their count are left as they are.
    m_bCutoff = 0;
    m_nCutoff = 0;
    m_aWork[0] = StressItem{};
    m_aWork[1] = StressItem{};
}

void COuryokuCalc::ToggleSelection() {
    // Works only with a valid slot and pile index.
    if (m_nCase < 0 || m_nCase > kManualCase || m_nPile < 0 || m_nPile >= kSelectionPiles)
        return;
    int16_t* sel = m_anSelection[m_nCase];
    const int16_t mine = sel[m_nPile];
    // Removing a selection renumbers the higher numbers down so that no gap remains. For example,
    // piles numbered 1, 2 and 3 become 1 and 2 after the 2 is removed.
    if (mine > 0) {
        sel[m_nPile] = 0;
        for (int i = 0; i < kSelectionPiles; ++i)
            if (sel[i] > mine)
                --sel[i];
        return;
    }
    int16_t last = 0;
    for (int i = 0; i < kSelectionPiles; ++i)
        last = std::max(last, sel[i]);
    // A new selection takes the highest number plus one. Nothing changes once the numbers reach
    // kMaxSelections.
    if (last < kMaxSelections)
        sel[m_nPile] = static_cast<int16_t>(last + 1);
}

} // namespace zeko
