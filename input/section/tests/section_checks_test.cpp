// The section pages' completeness checks: one design that satisfies every pile kind's page, each
// case changing one value for one check and expecting its bit of m_nDanmenStatus; the cast-in-place
// check's tables, left as they are, and the designs without pile-kind Nos. get their own cases.
#include "input/section/id_cst1.hpp"
#include "input/section/id_cst2.hpp"
#include "input/section/id_cst3.hpp"
#include "input/section/id_cst4.hpp"
#include "input/section/id_cst5.hpp"
#include "input/section/id_cst6.hpp"
#include "input/section/id_cst7.hpp"
#include "input/section/id_cutoff.hpp"
#include "input/section/id_kihon.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "record/design_record.hpp"

namespace zeko {
namespace {

// Short name for the not-entered mark, which IsEntered rejects.
constexpr double NE = kNotEntered;
using Check = void (*)(CDesignRecord*);
using Edit = std::function<void(CDesignRecord&)>;

// Three pile-kind Nos. of a different-length design, every value of every kind's page set.
std::unique_ptr<CDesignRecord> Design() {
    // The three Nos. come from three rows in the axis direction (slope direction 0) of a
    // different-length design; table entries past the third keep their reset values.
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    CDesignRecord& r = *rec;
    r.m_nLengthMode = 1;
    r.m_nSlopeDir = 0;
    r.m_nGroupRowsAxis = 3;
    r.m_nCurGroup = 0;
    r.m_dDiameter = 1.0;
    r.m_dSoilCementDiameter = 1.2;
    r.m_dSteelPipeDiameter = 1.0;
    r.m_dSteelAllow = 140.0;
    r.m_dConcAllow = 8.0;
    r.m_dAllowTension = 180.0;
    r.m_dAllowTensionEq = 300.0;
    r.m_dAllowShear = 0.39;
    r.m_dAllowShearEq = 0.585;
    r.m_dAllowStress2 = 0.35; // level-1 allowable shear of a cast-in-place pile
    r.m_dInertiaWeak = 0.001;
    r.m_dModulusWeak = 0.002;
    // Shear method 1 with conversion 0 satisfies the RC and PHC shear rules without spiral values;
    // conversion 0 also makes the PHC check ask for m_dPcCover.
    r.m_nShearMethod = 1;
    r.m_nRectConvert = 0;
    r.m_dPcCover = 40.0;
    // Shear area 1 makes the SC check ask for a conversion choice of 0 or 1.
    r.m_nScShearArea = 1;
    r.m_dFillConcreteAllow = 8.0;
    r.m_dFillShearAllow = 0.39;
    r.m_dFillShearAllowEq = 0.585;
    r.m_dCutoffBarAllow = 180.0;
    r.m_dCutoffBarAllowEq = 300.0;
    r.m_nCutoffShearMethod = 1;
    r.m_nCutoffRectConvert = 0;
    // The single current fields hold the same values as the tables, so a case that changes only
    // one of the two shows which the check reads.
    r.m_dEmbedLength = 20.0;
    r.m_dProjection = 0.0;
    r.m_dYoungModulus = 2.5e7;
    r.m_dInertia = 0.05;
    r.m_dBarCover = 15.0;
    r.m_dRebarLayerGap = 10.0;
    r.m_dStirrupPitch = 150.0;
    for (int g = 0; g < 3; ++g) {
        r.m_aThickness[g] = 12.0;
        r.m_aCorrosion[g] = 1.0;
        r.m_aPipeThickness[g] = 9.0;
        r.m_aEmbedLength[g] = 20.0;
        r.m_aProjection[g] = 0.0;
        r.m_aYoungModulus[g] = 2.5e7;
        r.m_aInertia[g] = 0.05;
        r.m_aSectionArea[g] = 3000.0;
        r.m_aSectionModulus[g] = 5000.0;
        r.m_aPrestress[g] = 4.0;
        r.m_aPipeArea[g] = 300.0;
        r.m_aInertiaWeak[g] = 0.001;
        r.m_aModulusWeak[g] = 0.002;
        r.m_aBarDia[g] = 25;
        r.m_aBarCount[g] = 20;
        r.m_aFillBarDia[g] = 19;
        r.m_aFillBarCount[g] = 8;
        r.m_aBarCover[g] = 15.0;
        r.m_aRebarLayerGap[g] = 10.0;
        r.m_aStirrupPitch[g] = 150.0;
        // Every No. computes the cut-off, so the cut-off check asks for each No.'s bars.
        r.m_aCutoff[g] = 2;
    }
    return rec;
}

// complete is the expected outcome of the check after the edit.
struct Case {
    const char* why;
    Check check;
    Edit edit;
    bool complete;
};

const Edit kNothing = [](CDesignRecord&) {};

TEST(SectionPileConstantChecks, DecideBit0x02) {
    // Spiral values at the lower bounds of ShearRulesA: area 0.01, pitch 1.0 and allowables 0,
    // which pass because the allowables only need to be non-negative.
    const Edit spiral = [](CDesignRecord& r) {
        r.m_nShearMethod = 2;
        r.m_dSpiralArea = 0.01;
        r.m_dSpiralPitch = 1.0;
        r.m_dSpiralAllow = 0;
        r.m_dSpiralAllowEq = 0;
    };
    const std::vector<Case> cases = {
        {"steel pipe complete", &CIDCst1::CheckInput, kNothing, true},
        {"steel pipe, No. 3 without E", &CIDCst1::CheckInput,
         [](CDesignRecord& r) { r.m_aYoungModulus[2] = NE; }, false},
        {"steel pipe without allowable shear", &CIDCst1::CheckInput,
         [](CDesignRecord& r) { r.m_dAllowShear = NE; }, false},
        {"steel pipe ignores Nos. past the count", &CIDCst1::CheckInput,
         [](CDesignRecord& r) { r.m_aInertia[3] = NE; }, true},
        {"RC complete", &CIDCst2::CheckInput, kNothing, true},
        {"RC without bar count", &CIDCst2::CheckInput, [](CDesignRecord& r) { r.m_aBarCount[1] = 0; }, false},
        {"RC shear method 3", &CIDCst2::CheckInput, [](CDesignRecord& r) { r.m_nShearMethod = 3; }, false},
        {"RC spiral bars at their lower bounds", &CIDCst2::CheckInput, spiral, true},
        {"RC spiral pitch below 1 mm", &CIDCst2::CheckInput,
         [=](CDesignRecord& r) {
             // Pitch 0.9 is below the 1.0 bound, so the RC check fails.
             spiral(r);
             r.m_dSpiralPitch = 0.9;
         },
         false},
        {"PHC complete", &CIDCst3::CheckInput, kNothing, true},
        {"PHC prestress 0", &CIDCst3::CheckInput, [](CDesignRecord& r) { r.m_aPrestress[0] = 0.0; }, false},
        {"PHC negative prestress passes", &CIDCst3::CheckInput,
         [](CDesignRecord& r) { r.m_aPrestress[0] = -1.0; }, true},
        {"PHC with rectangular conversion needs the cover", &CIDCst3::CheckInput,
         [](CDesignRecord& r) { r.m_dPcCover = NE; }, false},
        {"PHC without conversion ignores the cover", &CIDCst3::CheckInput,
         [](CDesignRecord& r) {
             // Conversion 1 with shear method 1 lets the PHC check skip the cover.
             r.m_nRectConvert = 1;
             r.m_dPcCover = NE;
         },
         true},
        {"cast-in-place complete", &CIDCst4::CheckInput, kNothing, true},
        {"cast-in-place cover of 0.9 cm", &CIDCst4::CheckInput,
         [](CDesignRecord& r) { r.m_aBarCover[2] = 0.9; }, false},
        {"cast-in-place level-1 allowable shear 0", &CIDCst4::CheckInput,
         [](CDesignRecord& r) { r.m_dAllowStress2 = 0.0; }, false},
        {"cast-in-place level-1 shear not entered, record+8020 set", &CIDCst4::CheckInput,
         [](CDesignRecord& r) { r.m_dAllowStress2 = NE; }, false},
        {"cast-in-place ignores record+8020", &CIDCst4::CheckInput,
         [](CDesignRecord& r) { r.m_dAllowShearEq = NE; }, true},
        {"cast-in-place: the current No.'s entry counts, not its fields", &CIDCst4::CheckInput,
         [](CDesignRecord& r) { r.m_aEmbedLength[0] = NE; }, false},
        {"cast-in-place: current fields of another No. are not read", &CIDCst4::CheckInput,
         [](CDesignRecord& r) { r.m_dRebarLayerGap = 0.5; }, true},
        {"H-steel complete", &CIDCst5::CheckInput, kNothing, true},
        {"H-steel without weak-axis Z of No. 2", &CIDCst5::CheckInput,
         [](CDesignRecord& r) { r.m_aModulusWeak[1] = NE; }, false},
        {"SC complete", &CIDCst6::CheckInput, kNothing, true},
        {"SC with concrete allowable 0", &CIDCst6::CheckInput, [](CDesignRecord& r) { r.m_dConcAllow = 0.0; },
         false},
        {"SC shear on concrete needs the conversion choice", &CIDCst6::CheckInput,
         [](CDesignRecord& r) { r.m_nRectConvert = 2; }, false},
        {"SC shear on the pipe ignores it", &CIDCst6::CheckInput,
         [](CDesignRecord& r) {
             // Conversion 2 fails IsZeroOrOne, but shear area 2 means the SC check never asks for
             // it.
             r.m_nRectConvert = 2;
             r.m_nScShearArea = 2;
         },
         true},
        {"soil-cement complete", &CIDCst7::CheckInput, kNothing, true},
        {"soil-cement pipe thickness 0", &CIDCst7::CheckInput,
         [](CDesignRecord& r) { r.m_aPipeThickness[1] = 0.0; }, false},
        {"soil-cement ignores D", &CIDCst7::CheckInput, [](CDesignRecord& r) { r.m_dDiameter = NE; }, true},
    };
    // The status starts with bit 0x02 opposite to the expected result and the other bits set, so
    // the check must flip exactly that bit. For example, complete turns 0x0D into 0x0F, and
    // incomplete turns 0x0F into 0x0D.
    for (const Case& c : cases) {
        auto rec = Design();
        rec->m_nDanmenStatus = static_cast<int16_t>(c.complete ? 0x0D : 0x0F);
        c.edit(*rec);
        c.check(rec.get());
        EXPECT_EQ(+rec->m_nDanmenStatus, c.complete ? 0x0F : 0x0D) << c.why;
    }
}

// With no Nos. EveryNo returns true at once, so kinds whose every rule sits in the loop stay
// complete even without a diameter. RC and PHC still fail on shear method 0, and cast-in-place
// fails on its rules before the loop.
TEST(SectionPileConstantChecks, WithoutNosOnlyTheOnceRulesDecide) {
    struct NoNosCase {
        const char* why;
        Check check;
        Edit edit;
        bool complete;
    };
    const Edit noShear = [](CDesignRecord& r) {
        r.m_nShearMethod = 0;
        r.m_dDiameter = NE;
    };
    const std::vector<NoNosCase> cases = {
        {"steel pipe stays set", &CIDCst1::CheckInput, [](CDesignRecord& r) { r.m_dDiameter = NE; }, true},
        {"H-steel stays set", &CIDCst5::CheckInput, [](CDesignRecord& r) { r.m_dDiameter = NE; }, true},
        {"soil-cement stays set", &CIDCst7::CheckInput, [](CDesignRecord& r) { r.m_dSteelAllow = NE; }, true},
        {"RC by its shear rules", &CIDCst2::CheckInput, noShear, false},
        {"PHC by its shear rules", &CIDCst3::CheckInput, noShear, false},
        {"cast-in-place by its rules before the loop", &CIDCst4::CheckInput,
         [](CDesignRecord& r) { r.m_dConcAllow = NE; }, false},
    };
    for (const NoNosCase& c : cases) {
        auto rec = Design();
        // No rows in the slope direction gives a design with no pile-kind Nos.
        rec->m_nGroupRowsAxis = 0;
        // The status starts opposite to the expected bit 0x02, as in the case above.
        rec->m_nDanmenStatus = c.complete ? 0 : 0x02;
        c.edit(*rec);
        c.check(rec.get());
        EXPECT_EQ(+rec->m_nDanmenStatus, c.complete ? 0x02 : 0) << c.why;
    }
}

// The current fields may hold another No.'s values (a page moved the current No. without loading
// them): the check leaves every entry as it is, whatever the current No.
TEST(SectionPileConstantChecks, CastInPlaceLeavesTheTablesAsTheyAre) {
    // Current No. 30 lies past the last table index, 29; in either case the check must not copy
    // the current fields into any entry.
    for (int cur : {1, 30}) {
        auto rec = Design();
        rec->m_nCurGroup = static_cast<int16_t>(cur);
        rec->m_dEmbedLength = 17.5;
        rec->m_dBarCover = 12.0;
        rec->m_dStirrupPitch = 125.0;
        CIDCst4::CheckInput(rec.get());
        for (int g = 0; g < 30; ++g) {
            EXPECT_NE(+rec->m_aEmbedLength[g], 17.5) << cur << " " << g;
            EXPECT_NE(+rec->m_aBarCover[g], 12.0) << cur << " " << g;
            EXPECT_NE(+rec->m_aStirrupPitch[g], 125.0) << cur << " " << g;
        }
        // The bit stays set because the table entries themselves are complete.
        EXPECT_EQ(rec->m_nDanmenStatus & 0x02, 0x02) << cur;
    }
}

// Bit 0x04 starts opposite to the expected result (0x0B has only it clear), and the other bits
// must survive.
TEST(SectionCutoffCheck, DecidesBit0x04) {
    const Edit spiral = [](CDesignRecord& r) {
        r.m_nCutoffShearMethod = 2;
        r.m_dCutoffSpiralArea = 0.1;
        r.m_dCutoffSpiralPitch = 100;
        r.m_dCutoffSpiralAllow = 0;
        r.m_dCutoffSpiralAllowEq = 0;
    };
    const std::vector<Case> cases = {
        {"complete", &CIDCutoff::CheckInput, kNothing, true},
        {"a No. without fill bars", &CIDCutoff::CheckInput,
         [](CDesignRecord& r) { r.m_aFillBarCount[1] = 0; }, false},
        {"a No. without cut-off is not asked", &CIDCutoff::CheckInput,
         [](CDesignRecord& r) {
             r.m_aFillBarCount[1] = 0;
             r.m_aCutoff[1] = 1;
         },
         true},
        {"allowable shear exactly 999", &CIDCutoff::CheckInput,
         [](CDesignRecord& r) { r.m_dAllowShear = 999.0; }, true},
        {"allowable shear 999.01", &CIDCutoff::CheckInput, [](CDesignRecord& r) { r.m_dAllowShear = 999.01; },
         false},
        {"fill shear exactly 99", &CIDCutoff::CheckInput,
         [](CDesignRecord& r) { r.m_dFillShearAllow = 99.0; }, true},
        {"fill shear 99.01", &CIDCutoff::CheckInput, [](CDesignRecord& r) { r.m_dFillShearAllow = 99.01; },
         false},
        {"fill shear Eq not entered", &CIDCutoff::CheckInput,
         [](CDesignRecord& r) { r.m_dFillShearAllowEq = NE; }, false},
        {"every No. skipped still needs the once rules", &CIDCutoff::CheckInput,
         [](CDesignRecord& r) {
             // Every No. skips the cut-off, so the loop passes, but the values held once still
             // decide: a bar allowable of 0 fails.
             for (int g = 0; g < 3; ++g)
                 r.m_aCutoff[g] = 1;
             r.m_dCutoffBarAllow = 0;
         },
         false},
        {"spiral bars complete", &CIDCutoff::CheckInput, spiral, true},
        {"spiral pitch 0", &CIDCutoff::CheckInput,
         [=](CDesignRecord& r) {
             // Pitch 0 fails because the cut-off spiral pitch must be above 0, unlike the
             // pile-constant spiral, which needs at least 1.0.
             spiral(r);
             r.m_dCutoffSpiralPitch = 0;
         },
         false},
        {"conversion choice 2", &CIDCutoff::CheckInput, [](CDesignRecord& r) { r.m_nCutoffRectConvert = 2; },
         false},
    };
    for (const Case& c : cases) {
        auto rec = Design();
        rec->m_nDanmenStatus = static_cast<int16_t>(c.complete ? 0x0B : 0x0F);
        c.edit(*rec);
        c.check(rec.get());
        EXPECT_EQ(+rec->m_nDanmenStatus, c.complete ? 0x0F : 0x0B) << c.why;
    }
}

TEST(SectionBasicDataCheck, AsksOnlyForTheRelaxationWhereItApplies) {
    // Structure 0, pier 1 and kind 3 is the design that CanRelaxDisplacementLimit lets relax; the
    // base design cannot, so any choice passes there.
    const Edit pier = [](CDesignRecord& r) {
        r.m_nStructure = 0;
        r.m_nPier = 1;
        r.m_nPileKind = 3;
    };
    const std::vector<Case> cases = {
        {"cannot relax: any choice", &CIDKihon::CheckInput, [](CDesignRecord& r) { r.m_nRelaxChoice = 9; },
         true},
        {"pier of PHC piles, no relaxation", &CIDKihon::CheckInput,
         [=](CDesignRecord& r) {
             pier(r);
             r.m_nRelaxChoice = 0;
         },
         true},
        {"choice out of range", &CIDKihon::CheckInput,
         [=](CDesignRecord& r) {
             pier(r);
             r.m_nRelaxChoice = 2;
         },
         false},
        {"relaxed without a reference displacement", &CIDKihon::CheckInput,
         [=](CDesignRecord& r) {
             // Layer 0 is a valid layer, but a reference displacement of 0 is below the 1e-12
             // bound, so the check fails.
             pier(r);
             r.m_nRelaxChoice = 1;
             r.m_nRelaxLayer = 0;
             r.m_dRelaxRefDisp = 0.0;
         },
         false},
        {"relaxed with layer and displacement", &CIDKihon::CheckInput,
         [=](CDesignRecord& r) {
             pier(r);
             r.m_nRelaxChoice = 1;
             r.m_nRelaxLayer = 1;
             r.m_dRelaxRefDisp = 3.5;
         },
         true},
    };
    // Bit 0x01 starts opposite to the expected result, and the other three bits must stay set.
    for (const Case& c : cases) {
        auto rec = Design();
        rec->m_nDanmenStatus = static_cast<int16_t>(c.complete ? 0x0E : 0x0F);
        c.edit(*rec);
        c.check(rec.get());
        EXPECT_EQ(+rec->m_nDanmenStatus, c.complete ? 0x0F : 0x0E) << c.why;
    }
}

} // namespace
} // namespace zeko
