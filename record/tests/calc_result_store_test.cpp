// The stored section results: the empty store, its ownership beside a design record, and
// its replacement by an empty store, also when memory runs out on the way. Leaks and
// double frees are caught by the sanitizer build.
#include "record/calc_result_store.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <type_traits>

namespace {

// Allocations of at least this many bytes fail while it is nonzero: the store is the
// only object of its size in these tests.
std::size_t g_failFrom = 0;

} // namespace

// The replacements pair malloc with free; GCC cannot see that and warns of a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (g_failFrom != 0 && size >= g_failFrom)
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace zeko {
namespace {

static_assert(!std::is_copy_constructible_v<CCalcResultStore>);
static_assert(!std::is_copy_assignable_v<CCalcResultStore>);
static_assert(!std::is_copy_constructible_v<CalcResultStoreOwner>);
static_assert(!std::is_move_constructible_v<CalcResultStoreOwner>);

bool AllZero(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (b[i] != 0)
            return false;
    return true;
}

void ExpectEmpty(const CCalcResultStore& s) {
    EXPECT_EQ(s.m_bSaved, 0);
    EXPECT_EQ(s.m_nHeadRows, 0);
    EXPECT_TRUE(AllZero(s.m_aSelectA, sizeof s.m_aSelectA));
    EXPECT_TRUE(AllZero(s.m_aSelectB, sizeof s.m_aSelectB));
    EXPECT_TRUE(AllZero(s.m_aPileConstA, sizeof s.m_aPileConstA));
    EXPECT_TRUE(AllZero(s.m_aPileConstB, sizeof s.m_aPileConstB));
    EXPECT_TRUE(AllZero(s.m_aPileConstC, sizeof s.m_aPileConstC));
    EXPECT_TRUE(AllZero(s.m_aKindInts, sizeof s.m_aKindInts));
    EXPECT_TRUE(AllZero(s.m_aHeadForces, sizeof s.m_aHeadForces));
    EXPECT_TRUE(AllZero(s.m_aHeadCaseRows, sizeof s.m_aHeadCaseRows));
    EXPECT_TRUE(AllZero(s.m_aHeadRowNames, sizeof s.m_aHeadRowNames));
    for (int g = 0; g < CCalcResultStore::kGroups; ++g) {
        const CCheckPositionSettings& cs = s.m_aCheckSettings[g];
        EXPECT_EQ(cs.m_bMmax, 1) << g;
        EXPECT_EQ(cs.m_bHalf + cs.m_bSmax + cs.m_bNamed, 0) << g;
        ASSERT_EQ(cs.m_Positions.GetSize(), 1) << g;
        EXPECT_EQ(cs.m_Positions.GetAt(0).Name(), "") << g;
        EXPECT_TRUE(s.m_aCutoffRows[g].empty()) << g;
        EXPECT_EQ(s.m_aStressResults[g].GetSize(), 0) << g;
    }
}

// Puts something into every kind of member, with a few result records per group.
void Fill(CCalcResultStore& s) {
    s.m_bSaved = 1;
    s.m_aSelectA[50][899] = 3;
    s.m_aSelectB[0][0] = 1;
    s.m_aPileConstB[29].m_dDiameter = 0.6;
    s.m_aKindInts[4][29] = 1;
    s.m_nHeadRows = 2;
    s.m_aHeadCaseRows[29][29].d[6] = 1.5;
    s.m_aHeadRowNames[0][0] = 'A';
    for (int g = 0; g < CCalcResultStore::kGroups; ++g) {
        s.m_aCheckSettings[g].m_Positions.AddBlank();
        s.m_aCutoffRows[g].push_back(CutoffRow{});
        for (int k = 0; k < 4; ++k)
            s.m_aStressResults[g].Add(StressResult{});
    }
}

TEST(CalcResultStore, AFreshStoreIsEmpty) {
    CalcResultStoreOwner owner;
    ExpectEmpty(owner.Get());
}

TEST(CalcResultStore, OwnersNeverShareAStore) {
    // A working copy of a design has an owner of its own; filling or dropping one store
    // leaves the other as it was.
    CalcResultStoreOwner document;
    auto working = std::make_unique<CalcResultStoreOwner>();
    EXPECT_NE(&document.Get(), &working->Get());
    Fill(working->Get());
    ExpectEmpty(document.Get());
    Fill(document.Get());
    working.reset(); // frees the working store and every record in it, once
    EXPECT_EQ(document->m_bSaved, 1);
    EXPECT_EQ(document->m_aStressResults[29].GetSize(), 4);
}

TEST(CalcResultStore, ResetToEmptyReplacesAFilledStore) {
    CalcResultStoreOwner owner;
    Fill(owner.Get());
    owner.ResetToEmpty();
    ExpectEmpty(owner.Get());
}

TEST(CalcResultStore, ReplaceTakesAStagedStoreAndRefusesNone) {
    CalcResultStoreOwner owner;
    auto staged = std::make_unique<CCalcResultStore>();
    Fill(*staged);
    const CCalcResultStore* raw = staged.get();
    owner.Replace(std::move(staged));
    EXPECT_EQ(&owner.Get(), raw);
    EXPECT_EQ(owner->m_aStressResults[3].GetSize(), 4);

    EXPECT_THROW(owner.Replace(nullptr), std::invalid_argument);
    EXPECT_EQ(&owner.Get(), raw);
}

TEST(CalcResultStore, ResetWithoutMemoryKeepsTheCurrentStore) {
    CalcResultStoreOwner owner;
    Fill(owner.Get());
    const CCalcResultStore* before = &owner.Get();
    g_failFrom = sizeof(CCalcResultStore);
    EXPECT_THROW(owner.ResetToEmpty(), std::bad_alloc);
    g_failFrom = 0;
    // Still the same live store: neither freed nor left dangling, so it is freed once
    // with the owner.
    EXPECT_EQ(&owner.Get(), before);
    EXPECT_EQ(owner->m_bSaved, 1);
    EXPECT_EQ(owner->m_aStressResults[0].GetSize(), 4);
}

TEST(CalcResultStore, AnOwnerThatCannotAllocateIsNotCreated) {
    g_failFrom = sizeof(CCalcResultStore);
    EXPECT_THROW(CalcResultStoreOwner owner, std::bad_alloc);
    g_failFrom = 0;
}

} // namespace
} // namespace zeko
