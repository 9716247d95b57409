// The pile-head pages' completeness checks: one design of two pile-kind Nos. complete for both
// pages, each case changing one value and expecting the page's bit of m_nKuiHedStatus.
#include "input/pilehead/ih_kihon.hpp"
#include "input/pilehead/ih_sunpo.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "record/design_record.hpp"

namespace zeko {
namespace {

// NE is the not-entered mark, so a field set to it fails IsEntered and any lower-bound test.
constexpr double NE = kNotEntered;
using Edit = std::function<void(CDesignRecord&)>;

// Each case names its expectation in `why`, changes the base design through `edit`, and gives the
// page's expected verdict.
struct Case {
    const char* why;
    Edit edit;
    bool complete;
};

// Steel pipe piles joined by method B with the yield-strength check, two pile-kind Nos.
std::unique_ptr<CDesignRecord> Design() {
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    CDesignRecord& r = *rec;
    r.m_nLengthMode = 1;
    r.m_nSlopeDir = 1;
    // The cases rely on this row count setting how many pile-kind Nos. are checked: 0 gives none,
    // and 31 is capped at the tables' 30.
    r.m_nGroupRowsPerp = 2;
    // Kind 1 is the steel pipe of the heading; the other cases switch to 7 (soil-cement), 4
    // (cast-in-place) and 3 (PHC).
    r.m_nPileKind = 1;
    r.m_dDiameter = 1.0;
    // These two stay unset because only a soil-cement pile needs them; the other kinds need just
    // D.
    r.m_dSoilCementDiameter = NE;
    r.m_dSteelPipeDiameter = NE;
    r.m_dHeadBarAllow = 180.0;
    r.m_dHeadBarAllowEq = 300.0;
    // Joint 2 with RC check 0 makes both the virtual RC values and the diagonal bars and yield
    // points required.
    r.m_nHeadJoint = 2;
    r.m_dHeadBondAllowA = NE;
    r.m_nVirtualRcCheck = 0;
    r.m_dYieldMain = 345.0;
    r.m_dYieldDiagonal = 345.0;
    // Link code 0 with bearing calculation 1 makes the distance to the top required for every No.
    r.m_nLinkCode = 0;
    r.m_nBearingCalc = 1;
    r.m_nPunchingMethod = 1;
    // Without stability results the design moment is not required, and grade 1 needs no own
    // allowables.
    r.m_nAnteiDone = 0;
    r.m_nHeadMoment = 1;
    r.m_nFootingGrade = 1;
    for (int g = 0; g < 2; ++g) {
        r.m_aHeadEmbed[g] = 10.0;
        r.m_aHeadToTop[g] = 150.0;
        r.m_aFrontToSide[g] = 80.0;
        r.m_aPullOutDepth[g] = NE;
        r.m_aVirtualDiameter[g] = 120.0;
        r.m_aVirtualCover[g] = 10.0;
        // A gap of 0.0 still counts as entered, because the complete case passes with it.
        r.m_aVirtualLayerGap[g] = 0.0;
        // Every diagonal-bar value is strictly positive, since the check rejects zero.
        r.m_aDiagBarDia[g] = 13;
        r.m_aDiagBarCount[g] = 4;
        r.m_aDiagBarArea[g] = 126.7;
        r.m_aDiagBarPitch[g] = 150.0;
        r.m_aDiagEffLength[g] = 800.0;
    }
    return rec;
}

void RunBitCases(const std::vector<Case>& cases, void (*check)(CDesignRecord*), int bit) {
    for (const Case& c : cases) {
        auto rec = Design();
        // `other` is the other page's bit; for bit 0x02 it is 0x01.
        const int other = 0x03 & ~bit;
        // The start value forces a change of the page's own bit. A case expected complete starts
        // without that bit and must reach 0x03, and a case expected incomplete starts at 0x03 and
        // must drop to `other`.
        rec->m_nKuiHedStatus = static_cast<int16_t>(c.complete ? other : 0x03);
        c.edit(*rec);
        check(rec.get());
        EXPECT_EQ(+rec->m_nKuiHedStatus, c.complete ? 0x03 : other) << c.why;
    }
}

TEST(PileHeadBasicDataCheck, DecidesBit0x01) {
    RunBitCases(
        {
            {"complete", [](CDesignRecord&) {}, true},
            {"diameter missing", [](CDesignRecord& r) { r.m_dDiameter = NE; }, false},
            {"soil-cement pile ignores D but needs its two diameters",
             [](CDesignRecord& r) {
                 // D is still entered here, but the missing steel-pipe diameter fails the
                 // soil-cement branch.
                 r.m_nPileKind = 7;
                 r.m_dSoilCementDiameter = 1.2;
             },
             false},
            {"soil-cement pile with both diameters",
             [](CDesignRecord& r) {
                 r.m_nPileKind = 7;
                 r.m_dDiameter = NE;
                 r.m_dSoilCementDiameter = 1.2;
                 r.m_dSteelPipeDiameter = 1.0;
             },
             true},
            {"bar allowable Eq missing", [](CDesignRecord& r) { r.m_dHeadBarAllowEq = NE; }, false},
            {"method A needs the bond allowable", [](CDesignRecord& r) { r.m_nHeadJoint = 1; }, false},
            {"yield point 0", [](CDesignRecord& r) { r.m_dYieldDiagonal = 0.0; }, false},
            {"stress check needs no yield points",
             [](CDesignRecord& r) {
                 // With RC check 1 the yield points are not read, so an unset main yield point
                 // passes.
                 r.m_nVirtualRcCheck = 1;
                 r.m_dYieldMain = NE;
             },
             true},
        },
        &CIHKihon::CheckInput, 0x01);
}

TEST(PileHeadDimensionsCheck, DecidesBit0x02) {
    RunBitCases(
        {
            {"complete", [](CDesignRecord&) {}, true},
            {"negative embedment of No. 2", [](CDesignRecord& r) { r.m_aHeadEmbed[1] = -1.0; }, false},
            {"distance to the top missing", [](CDesignRecord& r) { r.m_aHeadToTop[0] = NE; }, false},
            {"linked design never asks for it",
             [](CDesignRecord& r) {
                 r.m_aHeadToTop[0] = NE;
                 // Link code 1 removes the distance-to-top condition even with bearing calculation
                 // 1.
                 r.m_nLinkCode = 1;
             },
             true},
            {"no footing checks: not asked",
             [](CDesignRecord& r) {
                 r.m_aHeadToTop[0] = NE;
                 r.m_nBearingCalc = 0;
             },
             true},
            {"method B without virtual cover", [](CDesignRecord& r) { r.m_aVirtualCover[1] = NE; }, false},
            {"method A, steel pipe, without pull-out depth", [](CDesignRecord& r) { r.m_nHeadJoint = 1; },
             false},
            {"method A, PHC, no pull-out depth asked",
             [](CDesignRecord& r) {
                 r.m_nHeadJoint = 1;
                 // Under method A a PHC pile needs no pull-out depth, and the virtual RC values
                 // are not read, so the unset cover passes.
                 r.m_nPileKind = 3;
                 r.m_aVirtualCover[1] = NE;
             },
             true},
            {"cast-in-place punching with footing bars not entered",
             [](CDesignRecord& r) {
                 r.m_nPileKind = 4;
                 r.m_nPunchingMethod = 2;
                 r.m_dFootingBarDia = NE;
                 // An entered bar count does not help, since both footing-bar values must be
                 // entered for cast-in-place punching method 2.
                 r.m_dFootingBarCount = 8;
             },
             false},
            {"results exist and no design moment",
             [](CDesignRecord& r) {
                 // With results present, joint 2 and moment 0 (neither 1 nor 2) clear the bit even
                 // though the loop goes on.
                 r.m_nAnteiDone = 1;
                 r.m_nHeadMoment = 0;
             },
             false},
            {"no results: the design moment is not asked", [](CDesignRecord& r) { r.m_nHeadMoment = 0; },
             true},
            {"diagonal bar pitch 0", [](CDesignRecord& r) { r.m_aDiagBarPitch[1] = 0.0; }, false},
            {"stress check ignores the diagonal bars",
             [](CDesignRecord& r) {
                 r.m_nVirtualRcCheck = 1;
                 r.m_aDiagBarPitch[1] = 0.0;
                 // RC check 1 skips every diagonal-bar condition, so a zero pitch and a zero
                 // diameter pass.
                 r.m_aDiagBarDia[0] = 0;
             },
             true},
            {"other concrete grade without its allowables", [](CDesignRecord& r) { r.m_nFootingGrade = 5; },
             false},
            {"other concrete grade with them",
             [](CDesignRecord& r) {
                 // Grade 5 requires all five allowables to be at least 0.
                 r.m_nFootingGrade = 5;
                 r.m_dHeadConcreteAllow = 7;
                 r.m_dHeadShearAllow = 0.3;
                 r.m_dHeadBondAllow = 1;
                 r.m_dHeadBearingAllowH = 6;
                 r.m_dHeadBearingAllowV = 6;
             },
             true},
            {"no Nos.: only the grade rule decides",
             [](CDesignRecord& r) {
                 // With zero Nos. the loop never runs, so No. 1's negative embedment is not read.
                 r.m_nGroupRowsPerp = 0;
                 r.m_aHeadEmbed[0] = -1;
             },
             true},
            {"a row count of 31 reads the 30 Nos. (the others are empty)",
             [](CDesignRecord& r) { r.m_nGroupRowsPerp = 31; }, false},
        },
        &CIHSunpo::CheckInput, 0x02);
}

} // namespace
} // namespace zeko
