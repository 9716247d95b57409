// The stored section results of one design: check settings, stress results, pile-constant
// and cut-off tables, selection tables and the single calculation's pile-head rows, kept
// across sessions in the design file's results part. Each design record has exactly one
// store; it lives outside the record image (the record's 4-byte slot stays zero) and is
// owned by CalcResultStoreOwner beside the record.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "record/design_record.hpp"
#include "record/stress_results.hpp"

namespace zeko {

// A 146-byte row of the cut-off list of the PHC and SC stress checks. The section
// calculation keeps these rows as pile-constant blocks, and the two share one layout.
using CutoffRow = PileConstantBlock;
static_assert(sizeof(CutoffRow) == 146);

class CCalcResultStore {
  public:
    static constexpr int kGroups = 30;       // pile-kind Nos.
    static constexpr int kSelectCases = 51;  // load-case slots of the selection tables
    static constexpr int kSelectPiles = 900; // pile cells of the selection tables
    static constexpr int kHeadRows = 30;

    // The empty store: flag 0, every table zero, 30 settings each with one blank
    // position, 30 empty cut-off arrays and 30 empty result lists.
    CCalcResultStore();
    ~CCalcResultStore() = default;

    // A record never shares or copies its store: copying a design leaves each store alone.
    CCalcResultStore(const CCalcResultStore&) = delete;
    CCalcResultStore& operator=(const CCalcResultStore&) = delete;

    // Member order is the design-file order; being declared in this order, the result
    // lists are destroyed first, then the cut-off arrays, then the settings.
    int32_t m_bSaved;
    int16_t m_aSelectA[kSelectCases][kSelectPiles];
    int16_t m_aSelectB[kSelectCases][kSelectPiles];
    CCheckPositionSettings m_aCheckSettings[kGroups];
    PileConstantBlock m_aPileConstA[kGroups];
    PileConstantBlock m_aPileConstB[kGroups];
    PileConstantBlock m_aPileConstC[kGroups];
    std::vector<CutoffRow> m_aCutoffRows[kGroups];
    // Tables 0-3: the four values of the SC stress check; table 4: the value of the
    // cast-in-place stress check.
    int32_t m_aKindInts[5][kGroups];
    int32_t m_nHeadRows;                           // 0..30 (from a file: check before use)
    PileHeadForces m_aHeadForces[kHeadRows];       // one 56-byte result cell per row
    PileResultCell m_aHeadCaseRows[kHeadRows][30]; // one case of the result grid's shape
    char m_aHeadRowNames[kHeadRows][21];
    CStressResultList m_aStressResults[kGroups];
};

static_assert(sizeof(CCalcResultStore::m_aSelectA) == 91800);
static_assert(sizeof(CCalcResultStore::m_aPileConstA) == 4380);
static_assert(sizeof(CCalcResultStore::m_aKindInts) == 600);
static_assert(sizeof(CCalcResultStore::m_aHeadForces) == 1680);
static_assert(sizeof(CCalcResultStore::m_aHeadCaseRows) == 50400);
static_assert(sizeof(CCalcResultStore::m_aHeadRowNames) == 630);

// Owns the one store of a design record. It always holds a store: construction makes an
// empty one, and ResetToEmpty builds the new store before it frees the old, so a failed
// allocation leaves the previous store in place and no store is ever freed twice.
// Neither copyable nor movable: a working copy of a design gets an owner (and an empty
// store) of its own, and copying the record image never touches either store.
class CalcResultStoreOwner {
  public:
    CalcResultStoreOwner();
    ~CalcResultStoreOwner() = default;
    CalcResultStoreOwner(const CalcResultStoreOwner&) = delete;
    CalcResultStoreOwner& operator=(const CalcResultStoreOwner&) = delete;

    CCalcResultStore& Get() { return *m_store; }
    const CCalcResultStore& Get() const { return *m_store; }
    CCalcResultStore* operator->() { return m_store.get(); }
    const CCalcResultStore* operator->() const { return m_store.get(); }

    // Replaces the store by a fresh empty one (a file without results, or one whose
    // results part failed to read). std::bad_alloc leaves the current store held.
    void ResetToEmpty();
    // Takes a store read whole elsewhere (a reader's staging store) in place of the
    // current one, which is freed. A null store is refused with std::invalid_argument and
    // the current store stays.
    void Replace(std::unique_ptr<CCalcResultStore> store);

  private:
    std::unique_ptr<CCalcResultStore> m_store;
};

} // namespace zeko
