// The bearing-capacity pages' completeness checks: each table starts from one small complete
// cast-in-place design, changes one thing and expects the page's bit; the thin-layer messages,
// the fills of the pile conditions, the friction-layer rebuild and the boundary-line geometry of
// different-length designs get their own cases.
#include "input/bearing/is_chiso.hpp"
#include "input/bearing/is_chiso1.hpp"
#include "input/bearing/is_com.hpp"
#include "input/bearing/is_kihon1.hpp"
#include "input/bearing/is_kihon2.hpp"
#include "input/bearing/is_kuicst.hpp"
#include "input/bearing/is_n.hpp"
#include "input/bearing/siji_haichi.hpp"
#include "input/bearing/siji_joken.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

// Marks a field as not entered; the checks below treat it as missing input, so cases set a field
// to this to make it absent.
constexpr double NE = kNotEntered;
using Edit = std::function<void(CDesignRecord&)>;

// One row of a bit table: `edit` is applied to a fresh Design(), and `complete` says whether the
// checked page's status bit must come out set.
struct Case {
    // Streamed with every failed expectation, so a failure names its case.
    const char* why;
    Edit edit;
    bool complete;
};

// A cast-in-place end-bearing pile of 20 m under a 2 m footing, in strata of 10 m and 12 m with
// N values down to 22 m.
std::unique_ptr<CDesignRecord> Design() {
    // ResetDesignRecord runs before the fields are set, so anything not set below keeps its reset
    // state.
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    CDesignRecord& r = *rec;
    // The single-length path; DifferentLengthStrata sets this to 1 to reach the boundary-line
    // checks.
    r.m_nLengthMode = 0;
    // Per the cases below: 1 steel pipe, 2 RC, 4 cast-in-place, 5 H-steel, 7 soil-cement; 0 and 8
    // are rejected as unknown.
    r.m_nPileKind = 4;
    r.m_nMethod = 3;
    r.m_dDiameter = 1.0;
    // 1 is end-bearing, which needs the required embedment; 2 (friction) and 3 (equivalent
    // friction) pass without it.
    r.m_nBearingType = 1;
    r.m_dFootingDepth = 2.0;
    r.m_dRequiredEmbedment = 1.0;
    r.m_dSeismicBaseDepth = 10.0;
    r.m_nGroupEffect = 0;
    r.m_nConsolidationCheck = 0;
    r.m_nKvShortPile = 0;
    r.m_nKvFactorMode = 0;
    // 20 m with a 1.0 m diameter gives L/D = 20, above the 10 below which an unchosen short-pile
    // option fails the basic-data check.
    r.m_dBearingPileLength = 20.0;
    r.m_dProjection = 0.0;
    r.m_dSafetyPushNormal = 3.0;
    r.m_dSafetyPushSeismic = 2.0;
    r.m_dSafetyPullNormal = 6.0;
    r.m_dSafetyPullSeismic = 3.0;
    // Index 0 of the group arrays carries this design's values; the pile-constant and friction
    // checks read them there.
    r.m_aGroupBearingPileLength[0] = 20.0;
    r.m_aGroupProjection[0] = 0.0;
    r.m_aGroupKvFactorMode[0] = 0;
    r.m_aGroupSoilWetWeight[0] = 18.0;
    r.m_aGroupSoilSubWeight[0] = 9.0;
    r.m_aGroupEffWeightMode[0] = 0;
    r.m_aGroupInertia[0] = 0.05;
    r.m_dPileUnitWeight = 24.5;
    r.m_dWaterUnitWeight = 10.0;
    r.m_dWaterLevel = 1.0;
    r.m_nTipGround = 1;
    // Tip ground 1 needs no tip value; tip ground 2 (rock) needs one for an end-bearing pile.
    r.m_dTipStrength = NE;
    r.m_nBearingMethod = 1;
    // With 2, negative friction also needs the strata's negative-friction cohesion and, for RC
    // piles, the soil weights.
    r.m_nNegFriction = 1;
    r.m_nLevel2Ultimate = 0;
    r.m_nE0Method = 1;
    // 10 m + 12 m = 22 m, which is the 2 m footing depth plus the 20 m pile, so the strata end
    // exactly at the tip.
    r.m_nStrataCount = 2;
    const double thick[2] = {10.0, 12.0};
    for (int i = 0; i < 2; ++i) {
        r.m_aStrata[i].dThickness = thick[i];
        r.m_aStrata[i].nSoil = 1;
        r.m_aStrata[i].dCohesion = 0.0;
        r.m_aStrata[i].dE0 = 28000.0;
        r.m_aStrataDE1[i] = 1.0;
    }
    // The deepest row at 22 m sits at the tip depth, the level the N-value check requires.
    r.m_nNValueCount = 3;
    const double depth[3] = {5.0, 15.0, 22.0};
    for (int i = 0; i < 3; ++i) {
        r.m_aNValues[i].dDepth = depth[i];
        r.m_aNValues[i].dN = 20.0;
        r.m_aNValues[i].dNCorrected = 20.0;
    }
    return rec;
}

// Runs `check` for every case from a word with the bit set (incomplete expected) or clear
// (complete expected), so that each case proves it moved the bit.
void RunBitCases(const std::vector<Case>& cases, void (*check)(CDesignRecord*), int bit) {
    // Each case gets its own Design(), so no edit leaks into the next case.
    for (const Case& c : cases) {
        auto rec = Design();
        // Every page bit of the nine-bit word except the one under test; for bit 0x04 this is
        // 0x1FB.
        const int other = 0x1FF & ~bit;
        // Starting from the opposite outcome proves the check moved the bit: for 0x04 a complete
        // case starts at 0x1FB and must end at 0x1FF, an incomplete one starts at 0x1FF and must
        // end at 0x1FB; the other bits must stay as they were.
        rec->m_nSijiStatus = static_cast<int16_t>(c.complete ? other : 0x1FF);
        c.edit(*rec);
        check(rec.get());
        // Unary + promotes the int16_t field to int, so the comparison and failure output are
        // numeric.
        EXPECT_EQ(+rec->m_nSijiStatus, c.complete ? 0x1FF : other) << c.why;
    }
}

TEST(BearingBasicData1Check, DecidesBit0x01) {
    // A pier (structure 0) with group effect and only the axis spacing, which the cases below show
    // is not enough.
    const auto pier = [](CDesignRecord& r) {
        r.m_nStructure = 0;
        r.m_nPier = 1;
        r.m_nGroupEffect = 1;
        r.m_dMuSpacingAxis = 2.5;
    };
    RunBitCases(
        {
            {"complete end-bearing pile", [](CDesignRecord&) {}, true},
            {"unknown pile kind", [](CDesignRecord& r) { r.m_nPileKind = 0; }, false},
            {"footing depth missing", [](CDesignRecord& r) { r.m_dFootingDepth = NE; }, false},
            {"seismic base missing", [](CDesignRecord& r) { r.m_dSeismicBaseDepth = NE; }, false},
            {"end-bearing pile without required embedment",
             [](CDesignRecord& r) { r.m_dRequiredEmbedment = NE; }, false},
            {"friction pile needs no required embedment",
             [](CDesignRecord& r) {
                 // The friction pile drops the required-embedment rule, so leaving it not entered
                 // still passes.
                 r.m_nBearingType = 2;
                 r.m_dRequiredEmbedment = NE;
             },
             true},
            {"equivalent friction pile needs none either",
             [](CDesignRecord& r) {
                 r.m_nBearingType = 3;
                 r.m_dRequiredEmbedment = NE;
             },
             true},
            {"group effect without axis spacing", [](CDesignRecord& r) { r.m_nGroupEffect = 1; }, false},
            {"pier with group effect needs both spacings", pier, false},
            {"pier with both spacings",
             [=](CDesignRecord& r) {
                 // Adding the perpendicular spacing completes the pier case.
                 pier(r);
                 r.m_dMuSpacingPerp = 2.5;
             },
             true},
            {"retaining wall needs the axis spacing only",
             [=](CDesignRecord& r) {
                 // Structure 1 keeps the pier's axis spacing only and passes, so the perpendicular
                 // spacing is demanded for structure 0 only.
                 pier(r);
                 r.m_nStructure = 1;
             },
             true},
            {"consolidation check without stresses", [](CDesignRecord& r) { r.m_nConsolidationCheck = 1; },
             false},
            {"consolidation check with its three stresses",
             [](CDesignRecord& r) {
                 r.m_nConsolidationCheck = 1;
                 r.m_dStressAfter = 50;
                 r.m_dStressBefore = 40;
                 r.m_dYieldStress = 80;
             },
             true},
            {"consolidation choice out of range", [](CDesignRecord& r) { r.m_nConsolidationCheck = 2; },
             false},
            {"relaxation out of range on a steel pipe pier",
             [](CDesignRecord& r) {
                 // The relaxation choice is checked on a steel pipe pier, and 3 is out of range
                 // there; the next case shows cast-in-place piles skip it.
                 r.m_nPileKind = 1;
                 r.m_nPier = 1;
                 r.m_nRelaxDisp = 3;
             },
             false},
            {"relaxation ignored for cast-in-place piles",
             [](CDesignRecord& r) {
                 r.m_nPier = 1;
                 r.m_nRelaxDisp = 3;
             },
             true},
            {"L/D not chosen, L = 9.99 m with D = 1.0 m",
             [](CDesignRecord& r) {
                 // 9.99 / 1.0 = 9.99 < 10: a short pile with no short-pile choice and no entered a
                 // fails.
                 r.m_nKvShortPile = -1;
                 r.m_dBearingPileLength = 9.99;
             },
             false},
            {"L/D not chosen, L = 10.0 m with D = 1.0 m",
             [](CDesignRecord& r) {
                 // 10.0 / 1.0 = 10 is not short, so the boundary passes.
                 r.m_nKvShortPile = -1;
                 r.m_dBearingPileLength = 10.0;
             },
             true},
            {"L/D not chosen, short pile with entered a",
             [](CDesignRecord& r) {
                 // L/D = 5 is short, but with the a factor mode set to entered the unchosen
                 // short-pile option is accepted.
                 r.m_nKvShortPile = -1;
                 r.m_dBearingPileLength = 5.0;
                 r.m_nKvFactorMode = 1;
             },
             true},
        },
        &CISKihon1::CheckInput, 0x01);
}

// Method 0 stands for a design with no method chosen yet and fails this page.
TEST(BearingBasicData2Check, DecidesBit0x02) {
    RunBitCases(
        {
            {"safety factors and method", [](CDesignRecord&) {}, true},
            {"no method (a new design)", [](CDesignRecord& r) { r.m_nMethod = 0; }, false},
            {"pull-out seismic factor missing", [](CDesignRecord& r) { r.m_dSafetyPullSeismic = NE; }, false},
        },
        &CISKihon2::CheckInput, 0x02);
}

TEST(BearingPileConstantsCheck, DecidesBit0x04) {
    // A steel pipe needs the corrosion allowance and effective weight that the cast-in-place base
    // does not set.
    const auto pipe = [](CDesignRecord& r) {
        r.m_nPileKind = 1;
        r.m_nMethod = 1;
        r.m_aGroupCorrosion[0] = 1.0;
        r.m_aGroupEffWeight[0] = 30.0;
    };
    RunBitCases(
        {
            {"complete cast-in-place pile", [](CDesignRecord&) {}, true},
            {"embedded length missing", [](CDesignRecord& r) { r.m_aGroupBearingPileLength[0] = NE; }, false},
            {"projection missing", [](CDesignRecord& r) { r.m_aGroupProjection[0] = NE; }, false},
            {"a entered as 0",
             [](CDesignRecord& r) {
                 // Choosing an entered a and entering 0 counts as missing.
                 r.m_aGroupKvFactorMode[0] = 1;
                 r.m_aGroupKvFactor[0] = 0.0;
             },
             false},
            {"a mode out of range", [](CDesignRecord& r) { r.m_aGroupKvFactorMode[0] = 3; }, false},
            {"inertia not entered", [](CDesignRecord& r) { r.m_aGroupInertia[0] = NE; }, false},
            {"cast-in-place without water level", [](CDesignRecord& r) { r.m_dWaterLevel = NE; }, false},
            {"cast-in-place on rock without tip value", [](CDesignRecord& r) { r.m_nTipGround = 2; }, false},
            {"cast-in-place friction pile on rock",
             [](CDesignRecord& r) {
                 // The tip value on rock is required only of end-bearing piles; a friction pile
                 // passes without it.
                 r.m_nTipGround = 2;
                 r.m_nBearingType = 2;
             },
             true},
            {"cast-in-place with entered weight mode and no weight",
             [](CDesignRecord& r) { r.m_aGroupEffWeightMode[0] = 1; }, false},
            {"RC pile needs the effective weight",
             [](CDesignRecord& r) {
                 // An RC pile without the effective weight fails, while the cast-in-place base
                 // passes with its weight mode 0.
                 r.m_nPileKind = 2;
                 r.m_nMethod = 1;
             },
             false},
            {"RC pile with the effective weight",
             [](CDesignRecord& r) {
                 r.m_nPileKind = 2;
                 r.m_nMethod = 1;
                 r.m_aGroupEffWeight[0] = 30.0;
             },
             true},
            {"RC pile with negative friction needs soil weights",
             [](CDesignRecord& r) {
                 // Negative friction 2 adds the submerged soil weight to the RC pile's needs.
                 r.m_nPileKind = 2;
                 r.m_nMethod = 1;
                 r.m_aGroupEffWeight[0] = 30.0;
                 r.m_nNegFriction = 2;
                 r.m_aGroupSoilSubWeight[0] = NE;
             },
             false},
            {"steel pipe complete", pipe, true},
            {"steel pipe driven by rotation without tip phi",
             [=](CDesignRecord& r) {
                 // Method 7 is the rotation-driven pipe and additionally needs the tip phi.
                 pipe(r);
                 r.m_nMethod = 7;
                 r.m_dTipPhi = NE;
             },
             false},
            {"steel pipe driven by rotation with tip phi",
             [=](CDesignRecord& r) {
                 pipe(r);
                 r.m_nMethod = 7;
                 r.m_dTipPhi = 30.0;
             },
             true},
            {"steel pipe, end bearing, hammered open tip without tip value under method 2",
             [=](CDesignRecord& r) {
                 // Under bearing method 2 a hammered open-tip end-bearing pipe needs the tip
                 // value, which the base leaves not entered.
                 pipe(r);
                 r.m_nTipTreatment = 2;
                 r.m_nBearingMethod = 2;
             },
             false},
            {"H-steel needs the weak-axis inertia",
             [](CDesignRecord& r) {
                 // Kind 5 is checked for the weak-axis inertia besides the effective weight.
                 r.m_nPileKind = 5;
                 r.m_aGroupEffWeight[0] = 1.0;
                 r.m_dInertiaWeak = NE;
             },
             false},
            {"soil-cement pile without pile unit weight",
             [](CDesignRecord& r) {
                 // Kind 7 fields are all given except the pile unit weight, so the failure comes
                 // from that one field.
                 r.m_nPileKind = 7;
                 r.m_nBearingType = 2;
                 r.m_dColumnDiameter = 1.2;
                 r.m_dPipeDiameter = 1.0;
                 r.m_aGroupPipeThickness[0] = 12;
                 r.m_aGroupCorrosion[0] = 1;
                 r.m_aGroupYoungModulus[0] = 2e8;
                 r.m_dPileUnitWeight = NE;
             },
             false},
            {"unknown kind", [](CDesignRecord& r) { r.m_nPileKind = 8; }, false},
            {"thin-layer method with an entered factor",
             [](CDesignRecord& r) {
                 // Bearing method 3 with thin-layer mode 0 takes the entered factor and passes.
                 r.m_nBearingMethod = 3;
                 r.m_nThinLayerMode = 0;
                 r.m_dThinLayerFactor = 0.8;
             },
             true},
            {"thin-layer mode out of range",
             [](CDesignRecord& r) {
                 // Thin-layer mode 2 is outside the accepted choices.
                 r.m_nBearingMethod = 3;
                 r.m_nThinLayerMode = 2;
             },
             false},
        },
        &CISKuiCst::CheckInput, 0x04);
}

// The thin-layer rules under mode 1 must clear bit 0x04 and show exactly one message, or none
// where the geometry is merely missing.
TEST(BearingPileConstantsCheck, ThinLayerRulesShowTheirMessage) {
    struct ThinCase {
        const char* why;
        double d, h, qu, tip;
        int tipGround;
        bool complete;
        const char* message; // nullptr: no message
        // 1 is SI; the gravitational cases pass 0 and one-tenth of the SI strength limits.
        int unitSI = 1;      // gravitational designs hold qu and the tip value in tf/m2
    };
    // Shown when H/D ≤ 1 and the lower clay qu is below the limit: qu 300 fails and 400 passes in
    // SI, 30 and 40 gravitationally.
    const char* ruleA =
        "H/D≦1の場合は下層粘性地盤の一軸圧縮強度は400以上としてください。\n取れない場合は有効層厚比H/Dを1以上確保してください。";
    // Shown when H + D is under 5.0 m on tip ground 3 with a strong tip: H + D = 3.0 + 1.5 = 4.5
    // fails with 5000 but passes with 500 in SI; gravitationally 500 fails and 300 passes.
    const char* ruleB = "有効層厚H + 杭径D ≧ 5.0m となるように入力してください。";
    const std::vector<ThinCase> cases = {
        {"H/D 0.8 with qu 300: rule A", 1.0, 0.8, 300.0, NE, 1, false, ruleA},
        {"H/D 0.8 with qu 400", 1.0, 0.8, 400.0, NE, 1, true, nullptr},
        {"H + D 4.5 on rock of 5000: rule B", 1.5, 3.0, 400.0, 5000.0, 3, false, ruleB},
        {"the same on rock of 500", 1.5, 3.0, 400.0, 500.0, 3, true, nullptr},
        {"H = 0 fails without a message", 1.0, 0.0, 400.0, NE, 1, false, nullptr},
        {"qu = 0 fails without a message", 1.0, 2.0, 0.0, NE, 1, false, nullptr},
        // The same limits in gravitational units: qu 40 and good gravel of 500.
        {"gravitational qu 30: rule A", 1.0, 0.8, 30.0, NE, 1, false, ruleA, 0},
        {"gravitational qu 40", 1.0, 0.8, 40.0, NE, 1, true, nullptr, 0},
        {"gravitational rock of 500: rule B", 1.5, 3.0, 40.0, 500.0, 3, false, ruleB, 0},
        {"gravitational rock of 300", 1.5, 3.0, 40.0, 300.0, 3, true, nullptr, 0},
    };
    for (const ThinCase& c : cases) {
        // A fresh session per case, so each case sees only its own messages.
        HeadlessSession ui;
        auto rec = Design();
        CDesignRecord& r = *rec;
        // Method 3 with mode 1 switches from an entered factor to the thickness and strength
        // rules.
        r.m_nBearingMethod = 3;
        r.m_nThinLayerMode = 1;
        r.m_dDiameter = c.d;
        r.m_dThinLayerThickness = c.h;
        r.m_dLowerClayQu = c.qu;
        r.m_dTipStrength = c.tip;
        r.m_nTipGround = static_cast<int16_t>(c.tipGround);
        r.m_nBearingType = 2; // no tip value needed by the kind's own rule
        r.m_nUnitSI = c.unitSI;
        CISKuiCst::CheckInput(rec.get());
        // Only bit 0x04 is read, since the status was not preset here.
        EXPECT_EQ((r.m_nSijiStatus & 0x04) != 0, c.complete) << c.why;
        // Zero thickness or qu clears the bit silently, so no message is allowed.
        if (c.message == nullptr) {
            EXPECT_TRUE(ui.services.Messages().empty()) << c.why;
        } else {
            ASSERT_EQ(ui.services.Messages().size(), 1u) << c.why;
            EXPECT_EQ(ui.services.Messages()[0].text, c.message) << c.why;
        }
    }
}

TEST(BearingStrataCheck, DecidesBit0x08AndBuildsFrictionLayers) {
    RunBitCases(
        {
            {"strata reach the tip", [](CDesignRecord&) {}, true},
            {"strata 0.0005 m short", [](CDesignRecord& r) { r.m_aStrata[1].dThickness = 11.9995; }, true},
            {"strata 0.002 m short", [](CDesignRecord& r) { r.m_aStrata[1].dThickness = 11.998; }, false},
            {"no strata", [](CDesignRecord& r) { r.m_nStrataCount = 0; }, false},
            {"soil name missing", [](CDesignRecord& r) { r.m_aStrata[1].nSoil = 0; }, false},
            {"E0 below 0.0001", [](CDesignRecord& r) { r.m_aStrata[0].dE0 = 0.00005; }, false},
            {"E0 from N needs no E0",
             [](CDesignRecord& r) {
                 // With E0 method 4 the E0 comes from N, so a missing E0 is accepted.
                 r.m_aStrata[0].dE0 = NE;
                 r.m_nE0Method = 4;
             },
             true},
            {"negative friction needs its cohesion",
             [](CDesignRecord& r) {
                 // Negative friction 2 needs each stratum's negative-friction cohesion.
                 r.m_nNegFriction = 2;
                 r.m_aStrataNsfCohesion[0] = NE;
             },
             false},
            {"level-2 needs both DE", [](CDesignRecord& r) { r.m_nLevel2Ultimate = 1; }, false},
            {"group effect needs mu axis", [](CDesignRecord& r) { r.m_nGroupEffect = 1; }, false},
            {"rotary steel pipe needs unit weights",
             [](CDesignRecord& r) {
                 // Rotation-driven steel pipes need stratum unit weights that the base leaves
                 // unset.
                 r.m_nPileKind = 1;
                 r.m_nMethod = 7;
             },
             false},
            {"a stratum count of 31 reads 30 rows (their thicknesses are missing)",
             [](CDesignRecord& r) { r.m_nStrataCount = 31; }, false},
        },
        &CISChiso::CheckInput, 0x08);

    // Beyond the bit, the strata check rebuilds the friction layers from the neutral point,
    // replacing the empty table.
    auto rec = Design();
    rec->m_dNeutralPoint = 15.0;
    rec->m_nFrictionLayerCount = 0;
    CISChiso::CheckInput(rec.get());
    // Friction runs from the 2 m footing to the 15 m neutral point: 10 − 2 = 8 m in the first
    // stratum and 15 − 10 = 5 m in the second.
    ASSERT_EQ(+rec->m_nFrictionLayerCount, 2);
    EXPECT_EQ(+rec->m_aFrictionLayers[0].dThickness, 8.0);
    EXPECT_EQ(+rec->m_aFrictionLayers[1].dThickness, 5.0);
}

TEST(BearingNValueCheck, DecidesBit0x20) {
    RunBitCases(
        {
            {"rows reach the tip", [](CDesignRecord&) {}, true},
            {"deepest row 0.0005 m above the tip", [](CDesignRecord& r) { r.m_aNValues[2].dDepth = 21.9995; },
             true},
            {"deepest row 0.002 m above the tip", [](CDesignRecord& r) { r.m_aNValues[2].dDepth = 21.998; },
             false},
            {"deepest row need not be last",
             [](CDesignRecord& r) {
                 // The check looks for the deepest row anywhere in the table: row 0 at 30 m
                 // satisfies it though the last row is at 1 m.
                 r.m_aNValues[0].dDepth = 30.0;
                 r.m_aNValues[2].dDepth = 1.0;
             },
             true},
            {"corrected N missing", [](CDesignRecord& r) { r.m_aNValues[1].dNCorrected = NE; }, false},
            {"no rows", [](CDesignRecord& r) { r.m_nNValueCount = 0; }, false},
            {"a count of 300 reads the 80 rows (their values are missing)",
             [](CDesignRecord& r) { r.m_nNValueCount = 300; }, false},
        },
        &CISN::CheckInput, 0x20);
}

// The arrangement page has no conditions; its check sets 0x80 and leaves the other bits as they
// were.
TEST(BearingArrangementCheck, AlwaysSetsBit0x80) {
    auto rec = Design();
    // 0x01 must survive, giving 0x81.
    rec->m_nSijiStatus = 0x01;
    CSijiHaichi::CheckInput(rec.get());
    EXPECT_EQ(+rec->m_nSijiStatus, 0x81);
}

TEST(BearingPileConditionsCheck, DecidesBit0x40) {
    // The minimum for this page: rows and spacing along the axis, all four figure sizes, vertical
    // piles and an embedment choice.
    const auto complete = [](CDesignRecord& r) {
        r.m_nGroupRowsAxis = 3;
        r.m_dGroupSpacingAxis = 2.5;
        r.m_dFigFootingThick = 2;
        r.m_dFigFootingWidth = 8;
        r.m_dFigEccentricity = 0;
        r.m_dFigColumnWidth = 3;
        r.m_nRakedPile = 0;
        r.m_nLiqEmbedded = 1;
    };
    RunBitCases(
        {
            {"complete", complete, true},
            {"no rows",
             [=](CDesignRecord& r) {
                 complete(r);
                 r.m_nGroupRowsAxis = 0;
             },
             false},
            {"eccentricity missing",
             [=](CDesignRecord& r) {
                 complete(r);
                 r.m_dFigEccentricity = NE;
             },
             false},
            {"liquefying embedment with mode 3",
             [=](CDesignRecord& r) {
                 complete(r);
                 // Embedment 0 sends the check to the calculation choice, and 3 is outside its
                 // range.
                 r.m_nLiqEmbedded = 0;
                 r.m_nLiqCalcBoth = 3;
             },
             false},
            {"different length with perpendicular slope needs perpendicular rows",
             [=](CDesignRecord& r) {
                 // A different-length design sloping in the perpendicular direction needs
                 // perpendicular rows, which the complete set leaves empty.
                 complete(r);
                 r.m_nLengthMode = 1;
                 r.m_nSlopeDir = 1;
             },
             false},
        },
        &CSijiJoken::CheckInput, 0x40);
}

// A complete check copies bearing values only into empty slope-direction fields and keeps entered
// ones.
TEST(BearingPileConditionsCheck, FillsOnlyEmptyStabilityFields) {
    auto rec = Design();
    CDesignRecord& r = *rec;
    r.m_nGroupRowsAxis = 3;
    r.m_dGroupSpacingAxis = 2.5;
    r.m_dFigFootingThick = 2;
    r.m_dFigFootingWidth = 8;
    r.m_dFigEccentricity = 0;
    r.m_dFigColumnWidth = 3;
    r.m_nRakedPile = 0;
    r.m_nLiqEmbedded = 1;
    // 0 rows and a not-entered spacing count as empty; the entered 1.9 must not be replaced.
    r.m_nRowsAxis = 0;
    r.m_dRowSpacingAxis = NE;
    r.m_dMuSpacingAxis = 1.9;
    r.m_dNegFrictionL2 = NE;
    // Expected fills: rows 3 and spacing 2.5 from the group values, the negative-friction spacing
    // 2.5 from the row spacing.
    CSijiJoken::CheckInput(rec.get());
    EXPECT_EQ(+r.m_nRowsAxis, 3);
    EXPECT_EQ(+r.m_dRowSpacingAxis, 2.5);
    EXPECT_EQ(+r.m_dMuSpacingAxis, 1.9);
    EXPECT_EQ(+r.m_dNegFrictionL2, 2.5);

    // An entered 5 survives a second check even though the group row count changed to 4.
    r.m_nRowsAxis = 5;
    r.m_nGroupRowsAxis = 4;
    CSijiJoken::CheckInput(rec.get());
    EXPECT_EQ(+r.m_nRowsAxis, 5);
}

// One check decides both friction pages: 0x10 for the first, 0x100 for the second.
TEST(BearingFrictionCheck, DecidesBits0x10And0x100) {
    struct FrictionCase {
        const char* why;
        Edit edit;
        bool page1, page2;
    };
    // Type 0 fails both pages; type 1 needs a neutral point for the first page only; type 2 needs
    // the perimeter, base area and each layer's tau and gamma; type 3 needs both lengths and a
    // nonzero soil unit weight.
    const std::vector<FrictionCase> cases = {
        {"type 1 with a neutral point", [](CDesignRecord&) {}, true, true},
        {"neutral point not entered", [](CDesignRecord& r) { r.m_aGroupNeutralPoint[0] = NE; }, false, true},
        {"type 0", [](CDesignRecord& r) { r.m_aGroupNegFrictionType[0] = 0; }, false, false},
        {"type 2 without perimeter",
         [](CDesignRecord& r) {
             r.m_aGroupNegFrictionType[0] = 2;
             r.m_dGroupPerimeter = NE;
         },
         true, false},
        {"type 2 with a row missing tau",
         [](CDesignRecord& r) {
             r.m_aGroupNegFrictionType[0] = 2;
             r.m_dGroupPerimeter = 20;
             r.m_dGroupBaseArea = 30;
             r.m_nFrictionLayerCount = 1;
             r.m_aFrictionLayers[0].dTau = NE;
             r.m_aFrictionLayers[0].dGamma = 8;
         },
         true, false},
        {"type 2 complete",
         [](CDesignRecord& r) {
             r.m_aGroupNegFrictionType[0] = 2;
             r.m_dGroupPerimeter = 20;
             r.m_dGroupBaseArea = 30;
             r.m_nFrictionLayerCount = 1;
             r.m_aFrictionLayers[0].dTau = 10;
             r.m_aFrictionLayers[0].dGamma = 8;
         },
         true, true},
        {"type 3 with unit weight 0",
         [](CDesignRecord& r) {
             r.m_aGroupNegFrictionType[0] = 3;
             r.m_dNegFrictionL1 = 2;
             r.m_dNegFrictionL2 = 2;
             r.m_aGroupSoilUnitWeight[0] = 0;
         },
         true, false},
        {"type 3 complete",
         [](CDesignRecord& r) {
             r.m_aGroupNegFrictionType[0] = 3;
             r.m_dNegFrictionL1 = 2;
             r.m_dNegFrictionL2 = 2;
             r.m_aGroupSoilUnitWeight[0] = 9;
         },
         true, true},
    };
    for (const FrictionCase& c : cases) {
        auto rec = Design();
        // Type 1 with a neutral point completes both pages, so each case differs from a complete
        // base by its edit.
        rec->m_aGroupNegFrictionType[0] = 1;
        rec->m_aGroupNeutralPoint[0] = 12.0;
        // Bits 0x02 and 0x08 must survive untouched next to the two friction bits.
        rec->m_nSijiStatus = 0x0A;
        c.edit(*rec);
        CISCom::CheckFrictionInput(rec.get());
        EXPECT_EQ(+rec->m_nSijiStatus, 0x0A | (c.page1 ? 0x10 : 0) | (c.page2 ? 0x100 : 0)) << c.why;
    }
}

// Layers run from the entry depth (the 2 m footing, no projection) down to the neutral point, cut
// at strata boundaries and at the strata bottom.
TEST(FrictionLayers, AreThePiecesBetweenEntryAndNeutralPoint) {
    struct LayersCase {
        const char* why;
        double neutral;
        std::vector<double> expected; // empty with count -1: the table is not touched
        int count;
    };
    // Strata 0–3 m and 3–7 m: a neutral point at 6 gives 3 − 2 = 1 and 6 − 3 = 3; at 8 it is cut
    // at 7, giving 1 and 4.
    const std::vector<LayersCase> cases = {
        {"neutral point inside the second stratum", 6.0, {1.0, 3.0}, 2},
        {"neutral point below the strata", 8.0, {1.0, 4.0}, 2},
        {"neutral point not entered", NE, {}, -1},
    };
    for (const LayersCase& c : cases) {
        auto rec = Design();
        CDesignRecord& r = *rec;
        r.m_dFootingDepth = 2.0;
        r.m_dProjection = 0.0;
        r.m_aStrata[0].dThickness = 3.0;
        r.m_aStrata[1].dThickness = 4.0;
        r.m_dNeutralPoint = c.neutral;
        // A stale count of 7 must be replaced, and the tau must survive the rebuild.
        r.m_nFrictionLayerCount = 7;
        r.m_aFrictionLayers[0].dTau = 11.0;
        CISCom::BuildFrictionLayers(rec.get());
        // A not-entered neutral point leaves the table as it was.
        if (c.count < 0) {
            EXPECT_EQ(+r.m_nFrictionLayerCount, 7) << c.why;
            continue;
        }
        ASSERT_EQ(+r.m_nFrictionLayerCount, c.count) << c.why;
        for (int k = 0; k < c.count; ++k)
            EXPECT_DOUBLE_EQ(+r.m_aFrictionLayers[k].dThickness, c.expected[k]) << c.why;
        EXPECT_EQ(+r.m_aFrictionLayers[0].dTau, 11.0) << "tau and gamma keep their values";
    }

    // A stratum without thickness above the entry depth leaves the table empty.
    auto rec = Design();
    // A missing first thickness stops the walk to the entry depth, so the count drops to 0.
    rec->m_aStrata[0].dThickness = NE;
    rec->m_dNeutralPoint = 6.0;
    rec->m_nFrictionLayerCount = 4;
    CISCom::BuildFrictionLayers(rec.get());
    EXPECT_EQ(+rec->m_nFrictionLayerCount, 0);
}

// Two vertical piles of 8 m at x = ±1 m under a lowest boundary line at y = -10 m from x = -5 to
// x = 5 m.
std::unique_ptr<CDesignRecord> DifferentLengthStrata() {
    // Heads at y = 0 with piles 8 m long put the tips at −8 m, above the lowest line at −10 m.
    auto rec = Design();
    CDesignRecord& r = *rec;
    r.m_nLengthMode = 1;
    r.m_nSlopeDir = 0;
    r.m_nGroupRowsAxis = 2;
    r.m_nRakedPile = 0;
    r.m_dProjection = 0.0;
    r.m_dDiameter = 1.0;
    for (int p = 0; p < 2; ++p) {
        r.m_aPileHeadsAxis[p].dPos = p == 0 ? -1.0 : 1.0;
        r.m_aPileHeadsAxis[p].dAngle = 0.0;
        r.m_aGroupBearingPileLength[p] = 8.0;
    }
    for (int i = 0; i < 2; ++i) {
        BoundaryLine& line = r.m_aBoundaryLines[i];
        // All 30 nodes are cleared first, so only nodes 0 and 1 hold points.
        for (int k = 0; k < 30; ++k) {
            line.x[k] = NE;
            line.y[k] = NE;
        }
        line.x[0] = -5.0;
        line.y[0] = i == 0 ? -4.0 : -10.0;
        line.x[1] = 5.0;
        line.y[1] = line.y[0];
    }
    return rec;
}

// Each case starts with bit 0x08 opposite to its expected outcome and must move it.
TEST(BearingStrataCheckDifferentLength, DecidesBit0x08FromTheBoundaryLines) {
    const std::vector<Case> cases = {
        {"piles reach the lowest line", [](CDesignRecord&) {}, true},
        {"a pile of 10.5 m passes below it", [](CDesignRecord& r) { r.m_aGroupBearingPileLength[1] = 10.5; },
         false},
        {"the line ends before the edge of the pile at x = -1",
         [](CDesignRecord& r) { r.m_aBoundaryLines[1].x[0] = 1.2; }, false},
        {"a boundary node 1 not entered", [](CDesignRecord& r) { r.m_aBoundaryLines[0].y[1] = NE; }, false},
        {"the pile at x = 1 meets a segment of the lowest line to a node with x and no y",
         [](CDesignRecord& r) {
             // Node 1 moves to x = 0 and node 2 gets x = 5 with no y, so the segment under the
             // pile at x = 1 has an unknown end.
             r.m_aBoundaryLines[1].x[1] = 0.0;
             r.m_aBoundaryLines[1].x[2] = 5.0;
         },
         false},
        {"corrected N of the stratum missing", [](CDesignRecord& r) { r.m_aNValues[1].dNCorrected = NE; },
         false},
        {"no strata", [](CDesignRecord& r) { r.m_nStrataCount = 0; }, false},
        {"a row count of 200 reads 30 piles (the others have no length)",
         [](CDesignRecord& r) { r.m_nGroupRowsAxis = 200; }, true},
    };
    for (const Case& c : cases) {
        auto rec = DifferentLengthStrata();
        // Other bits start at 0, so only 0x08 is compared.
        rec->m_nSijiStatus = c.complete ? 0 : 0x08;
        c.edit(*rec);
        CISChiso1::CheckInput(rec.get());
        EXPECT_EQ(+rec->m_nSijiStatus & 0x08, c.complete ? 0x08 : 0) << c.why;
    }
}

// A raked pile's depth is its length times the cosine of its angle from the vertical, measured
// against the same line.
TEST(BearingStrataCheckDifferentLength, RakedPileReachesAlongItsAxis) {
    auto rec = DifferentLengthStrata();
    CDesignRecord& r = *rec;
    r.m_nRakedPile = 1;
    r.m_nRakedLengthMode = 0;
    r.m_aBoundaryLines[1].x[0] = -50.0;  // wide enough for the raked pile to cross
    r.m_aPileHeadsAxis[0].dAngle = 60.0; // 8 m along the pile reach 4 m down: short of -10 m
    r.m_aPileHeadsAxis[1].dAngle = 0.0;
    r.m_aGroupBearingPileLength[0] = 16.0; // 16 m at 60° from the vertical: 8 m down, still short
    // The result counts the piles that pass below the lowest line; 0 here.
    EXPECT_EQ(CISChiso1::StrataTooShortForPiles(rec.get()), 0);
    r.m_aGroupBearingPileLength[0] = 20.5; // 10.25 m down: past the line
    EXPECT_EQ(CISChiso1::StrataTooShortForPiles(rec.get()), 1);
}

// A reset record fails every data page but the arrangement page, which sets 0x80 unconditionally.
TEST(BearingChecks, AReadBackNewDesign) {
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    rec->m_nSijiStatus = 0;
    CISKihon2::CheckInput(rec.get());
    CISChiso::CheckInput(rec.get());
    CISN::CheckInput(rec.get());
    CSijiHaichi::CheckInput(rec.get());
    // Only the arrangement bit comes out set.
    EXPECT_EQ(+rec->m_nSijiStatus, 0x80);
}

} // namespace
} // namespace zeko
