// COuryokuCalc, the pile-body stress engine of one check zone (Mmax, M1/2, Smax or the named
// positions): it runs the load-case slots over the selected piles, prepares the member forces
// of each pile, finds the zone's check depth, fills the two result items of the pile kind (head
// fixed, hinged head) and appends them as one result pair to a stress-result list. The
// stress-check dialogs create one per zone and run it; tests drive it directly.
//
// The engine works on a private whole-image copy of the design it is made from: a run puts zone
// thicknesses, the current pile-kind No. and projections into the record it computes on, and
// none of that may reach the design. Only the calculation-ran flag is set on the caller's record.
#pragma once

#include "calc/section/engine/danmen_calc.hpp"
#include "record/stress_results.hpp"

#include <cstdint>
#include <memory>

namespace zeko {

class CAntei;

// The private copy the engine computes on; a base of its own so that it exists before the
// section engine's construction reads it.
class StressDesignCopy {
  protected:
    explicit StressDesignCopy(const CDesignRecord* source);
    std::unique_ptr<CDesignRecord> m_pOwnRecord;
};

// One stored item of a zone run with its load-case and position names (CP932).
struct StressStoredItem {
    StressItem item;
    char szCase[30];
    char szPosition[30];
};

// One stored PHC cut-off block (the section engine's 59 doubles) with its load-case name.
struct StressCutoffEntry {
    double adSlot[CutoffResult::kSlots];
    char szCase[30];
};

class COuryokuCalc : private StressDesignCopy, public CDanmenCalc {
  public:
    // A zone keeps at most this many result pairs: 150 numbered selections and the 30 piles of
    // the single calculation, so the last slot's piles are never crowded out.
    static constexpr int kMaxPairs = 180;
    static constexpr int kMaxItems = 2 * kMaxPairs;
    static constexpr int kMaxCutoffs = kMaxPairs;
    static constexpr int kMaxSelections = 150;
    static constexpr int kSelectionPiles = 900;

    // `record` is the caller's design; the engine copies it whole and computes on the copy.
    explicit COuryokuCalc(CDesignRecord* record);
    ~COuryokuCalc();

    // Mode 1: takes the stability results (head forces, result grids, extreme reactions) into
    // the engine and sets the caller's calculation-ran flag. `record` is the design the engine
    // was made from. 0, or -1 when the lateral springs could not be made.
    int Init(int mode, int reserved, CDesignRecord* record, CAntei* stability);
    // Runs the slot in m_nCase over the selected piles; the number of piles evaluated.
    int RunLoadCase(CStressResultList* out);

    // The steps of one pile. PreparePileCase and ForcesAtCheckDepth give 1 when the pile was
    // evaluated, 0 when it was skipped or could not be computed.
    int PreparePileCase();
    int ForcesAtCheckDepth();
    int StressByPileKind();
    void FillResult();
    int StoreItem(const StressItem& item, const char* caseName, const char* positionName);
    void AppendResultPair(CStressResultList* out);
    void ResetResults();
    void ToggleSelection();

    // Stress routines of the pile kinds (both head conditions into m_aWork).
    void CalcSteelAndPCStresses();
    void CalcRCStresses();
    void CalcCastInPlaceStresses();
    // b, d, Sc, Sh, s, Aw,req of the hoop requirement (mm, kN, mm2); returns Aw,req.
    double CalcHoopRequirement(double R, double rs, double tauA, double S, double s, double sigmaSaw,
                               double out[6]);
    static double BarAreaMm2(int designation);
    void CalcAllowableShear();

    // The M1/2 position: the deepest depth where the moment falls to half the largest.
    void FindHalfMomentPosition(double Mmax, double L, double h, int kHSet);
    double FindMomentCrossingDepth(double start, double step, int sideUnused, int kHSet, double target,
                                   int pass);
    int IsWithinHalfMomentDepth();

    int m_bRecordSection = 1;
    int m_nScSection = 0;
    int16_t m_anRowEnabled[30]{};
    int m_nKindIndex = 0;
    CDesignRecord* m_pRecord; // the private copy (the section engine's record too)
    CAntei* m_pStability = nullptr;
    double m_dRowNo = kNotEntered;
    double m_dMmax = 0.0;
    int16_t m_anSelection[kDanmenCases][kSelectionPiles]{};
    int16_t m_nZone = 4;
    int m_bCutoff = 0;
    double m_dMmaxDepth = 0.0;
    double m_dHalfDepth = 0.0;
    double m_adZonePitch[2] = {kNotEntered, kNotEntered};
    double m_adZoneSection[4] = {kNotEntered, kNotEntered, kNotEntered, kNotEntered};
    StressItem m_aWork[2]{};
    int m_nHalfPoints = 0;
    float m_afHalfMoment[2][StressResult::kMaxHalfPoints]{};
    float m_afHalfDepth[2][StressResult::kMaxHalfPoints]{};
    StressStoredItem m_aItems[kMaxItems]{};
    int m_nItems = 0;
    StressCutoffEntry m_aCutoff[kMaxCutoffs]{};
    int16_t m_nCutoff = 0;
    char m_szPosName[30]{};

    // What the caller learns of a run besides the pairs: piles that found the zone full, and
    // piles that could not be computed (a section value that no stress can be divided by, a
    // case the engine cannot evaluate).
    int m_nLeftOut = 0;
    int m_nNotComputed = 0;
    // Bars of the RC and cast-in-place routines for the shear routine: As (cm2), rs (cm).
    double m_dBarArea = 0.0;
    double m_dBarRadius = 0.0;
    // Section modulus of the shear routine's axial-force factor (its area is m_dRingArea).
    double m_dRingModulus = 0.0;
    // Governing values of the pile kept for its pair: body moments (fixed, hinged), their depths.
    double m_dBodyMomentFixed = 0.0, m_dBodyMomentHinged = 0.0;
    double m_dBodyDepthFixed = 0.0, m_dBodyDepthHinged = 0.0;

  private:
    CDesignRecord* m_pCallerRecord;
    int m_aKept[2] = {-1, -1};
    bool m_bFailed = false;
    PileHeadForces* m_pCell = nullptr;
    int m_nCellGroup = 0;
    bool m_bCellDifferent = false;

    int LoadState() const;
    int CaseDirection() const;
    int CaseKhSet() const;
    bool LocateCell();
    bool Divisor(double x);
    void PrepareComposite();
    bool ItemsFinite() const;
};

} // namespace zeko
