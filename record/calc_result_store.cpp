// The stored section results: the empty store and its owner beside the design record.
#include "record/calc_result_store.hpp"

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace zeko {

static_assert(std::is_trivially_copyable_v<PileConstantBlock>);
static_assert(std::is_trivially_copyable_v<PileResultCell>);

CCalcResultStore::CCalcResultStore() {
    // The object arrays are built by their default constructors; the plain tables are
    // zeroed whole, whatever defaults their element types may carry.
    m_bSaved = 0;
    std::memset(m_aSelectA, 0, sizeof m_aSelectA);
    std::memset(m_aSelectB, 0, sizeof m_aSelectB);
    std::memset(static_cast<void*>(m_aPileConstA), 0, sizeof m_aPileConstA);
    std::memset(static_cast<void*>(m_aPileConstB), 0, sizeof m_aPileConstB);
    std::memset(static_cast<void*>(m_aPileConstC), 0, sizeof m_aPileConstC);
    std::memset(m_aKindInts, 0, sizeof m_aKindInts);
    m_nHeadRows = 0;
    std::memset(static_cast<void*>(m_aHeadForces), 0, sizeof m_aHeadForces);
    std::memset(static_cast<void*>(m_aHeadCaseRows), 0, sizeof m_aHeadCaseRows);
    std::memset(m_aHeadRowNames, 0, sizeof m_aHeadRowNames);
}

CalcResultStoreOwner::CalcResultStoreOwner() : m_store(std::make_unique<CCalcResultStore>()) {}

void CalcResultStoreOwner::ResetToEmpty() {
    Replace(std::make_unique<CCalcResultStore>());
}

void CalcResultStoreOwner::Replace(std::unique_ptr<CCalcResultStore> store) {
    if (!store)
        throw std::invalid_argument("a design record cannot be left without its results store");
    m_store = std::move(store);
}

} // namespace zeko
