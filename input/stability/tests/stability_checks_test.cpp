// The stability pages' completeness checks: each case starts from a small complete design, changes
// one thing and expects the page's bit; the fills of the pile-conditions check and the raked-pile
// length of the strata check get their own cases.
#include "input/stability/ia_hanryoku.hpp"
#include "input/stability/ia_haichi1.hpp"
#include "input/stability/ia_haichi2.hpp"
#include "input/stability/ia_kihon.hpp"
#include "input/stability/ia_kuicst.hpp"
#include "input/stability/ia_kuijoken.hpp"
#include "input/stability/ia_kyoyo.hpp"
#include "input/stability/ia_sayo.hpp"
#include "input/stability/ia_sayo1.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "record/design_record.hpp"

namespace zeko {
namespace {

using Edit = std::function<void(CDesignRecord&)>;

// One check case: a message for failures, an edit applied to a complete fixture, and whether the
// page's bit must end set.
struct Case {
    const char* why;
    Edit edit;
    bool complete;
};

std::unique_ptr<CDesignRecord> NewDesign() {
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    return rec;
}

constexpr double NE = kNotEntered;
// A NaN length is used because every comparison with NaN is false, so no tolerance test can pass.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---- 杭条件 ----------------------------------------------------------------------------------

std::unique_ptr<CDesignRecord> PileConditions() {
    // Complete single-length design: three groups along the axis at 2.5 m, all four footing figure
    // values entered, vertical piles, liquefaction off.
    auto rec = NewDesign();
    CDesignRecord& r = *rec;
    r.m_nLengthMode = 0;
    r.m_nGroupRowsAxis = 3;
    r.m_dGroupSpacingAxis = 2.5;
    r.m_dFigFootingThick = 2.0;
    r.m_dFigFootingWidth = 8.0;
    // A negative eccentricity still counts as entered; only kNotEntered marks a missing value.
    r.m_dFigEccentricity = -0.5;
    r.m_dFigColumnWidth = 3.0;
    r.m_nRaked = 0;
    r.m_nNoLiquefaction = 1;
    r.m_nLiqCalcMode = 0;
    return rec;
}

// Bit 0x80 of the stability status records whether the pile-conditions page is complete.
TEST(PileConditionsCheck, DecidesBit0x80) {
    const std::vector<Case> cases = {
        {"complete single-length design", [](CDesignRecord&) {}, true},
        {"no rows along the axis", [](CDesignRecord& r) { r.m_nGroupRowsAxis = 0; }, false},
        {"spacing not entered", [](CDesignRecord& r) { r.m_dGroupSpacingAxis = NE; }, false},
        {"footing thickness hf missing", [](CDesignRecord& r) { r.m_dFigFootingThick = NE; }, false},
        {"footing width b missing", [](CDesignRecord& r) { r.m_dFigFootingWidth = NE; }, false},
        {"eccentricity e missing", [](CDesignRecord& r) { r.m_dFigEccentricity = NE; }, false},
        {"column width bp missing", [](CDesignRecord& r) { r.m_dFigColumnWidth = NE; }, false},
        {"column height hp is not asked for", [](CDesignRecord& r) { r.m_dFigColumnHeight = NE; }, true},
        {"pile form out of range", [](CDesignRecord& r) { r.m_nRaked = 2; }, false},
        {"liquefaction choice out of range", [](CDesignRecord& r) { r.m_nNoLiquefaction = 2; }, false},
        {"calculation mode ignored while liquefaction is off", [](CDesignRecord& r) { r.m_nLiqCalcMode = 7; },
         true},
        {"calculation mode checked while liquefaction is on",
         [](CDesignRecord& r) {
             // 0 turns liquefaction on, so the calculation mode 7 is checked and rejected.
             r.m_nNoLiquefaction = 0;
             r.m_nLiqCalcMode = 7;
         },
         false},
        {"single length ignores the perpendicular slope",
         [](CDesignRecord& r) {
             // In the single mode, the perpendicular slope and its missing group rows do not make
             // the page incomplete.
             r.m_nSlopeDir = 1;
             r.m_nGroupRowsPerp = 0;
         },
         true},
        {"different length, perpendicular slope, no axis rows needed",
         [](CDesignRecord& r) {
             // In the different mode with a perpendicular slope, the perpendicular group rows and
             // spacing are required and the axis rows may be 0.
             r.m_nLengthMode = 1;
             r.m_nSlopeDir = 1;
             r.m_nGroupRowsAxis = 0;
             r.m_nGroupRowsPerp = 2;
             r.m_dGroupSpacingPerp = 3.0;
         },
         true},
        {"different length, perpendicular slope without rows",
         [](CDesignRecord& r) {
             r.m_nLengthMode = 1;
             r.m_nSlopeDir = 1;
             r.m_nGroupRowsPerp = 0;
         },
         false},
    };
    for (const Case& c : cases) {
        auto rec = PileConditions();
        // Each case starts with the bit opposite to its expected result (0x7F against 0xFF), so
        // the check must both set and clear 0x80 while leaving the low seven bits alone.
        rec->m_nAnteiStatus = c.complete ? 0x7F : 0xFF;
        c.edit(*rec);
        CIAKuiJoken::CheckInput(rec.get());
        EXPECT_EQ(+rec->m_nAnteiStatus, c.complete ? 0xFF : 0x7F) << c.why;
    }
}

// When the design is complete, empty axis fields are filled from the group rows and spacing: 3
// rows and 2.5 m for the spacing, mu spacing and SijiL1.
TEST(PileConditionsCheck, FillsEmptyFieldsOfTheSlopeDirectionOnly) {
    auto rec = PileConditions();
    CDesignRecord& r = *rec;
    r.m_nRowsAxis = 0;
    r.m_dSpacingAxis = NE;
    r.m_dMuSpacingAxis = NE;
    r.m_dSijiL1 = NE;
    r.m_nRowsPerp = 0;
    r.m_dSpacingPerp = NE;
    CIAKuiJoken::CheckInput(rec.get());
    EXPECT_EQ(+r.m_nRowsAxis, 3);
    EXPECT_EQ(+r.m_dSpacingAxis, 2.5);
    EXPECT_EQ(+r.m_dMuSpacingAxis, 2.5);
    EXPECT_EQ(+r.m_dSijiL1, 2.5);
    // The perpendicular fields lie outside the slope direction here, so they keep 0 and NE.
    EXPECT_EQ(+r.m_nRowsPerp, 0);
    EXPECT_EQ(+r.m_dSpacingPerp, NE);
}

TEST(PileConditionsCheck, KeepsEnteredFieldsAndFillsNothingWhenIncomplete) {
    auto rec = PileConditions();
    CDesignRecord& r = *rec;
    // Fields already entered (4 rows, 1.8, 1.7, 1.6) are not replaced by the group values.
    r.m_nRowsAxis = 4;
    r.m_dSpacingAxis = 1.8;
    r.m_dMuSpacingAxis = 1.7;
    r.m_dSijiL1 = 1.6;
    CIAKuiJoken::CheckInput(rec.get());
    EXPECT_EQ(+r.m_nRowsAxis, 4);
    EXPECT_EQ(+r.m_dSpacingAxis, 1.8);
    EXPECT_EQ(+r.m_dMuSpacingAxis, 1.7);
    EXPECT_EQ(+r.m_dSijiL1, 1.6);

    auto incomplete = PileConditions();
    // A missing footing thickness makes the page incomplete, and then no field is filled, so the 0
    // rows stay.
    incomplete->m_dFigFootingThick = NE;
    incomplete->m_nRowsAxis = 0;
    CIAKuiJoken::CheckInput(incomplete.get());
    EXPECT_EQ(+incomplete->m_nRowsAxis, 0);
}

TEST(PileConditionsCheck, DifferentLengthPerpendicularFillsThePerpendicularFields) {
    auto rec = PileConditions();
    CDesignRecord& r = *rec;
    r.m_nLengthMode = 1;
    r.m_nSlopeDir = 1;
    r.m_nGroupRowsPerp = 2;
    r.m_dGroupSpacingPerp = 3.0;
    // A row count of -1 is treated as empty like 0 and gets the two perpendicular group rows.
    r.m_nRowsPerp = -1;
    r.m_dSpacingPerp = NE;
    r.m_dMuSpacingPerp = NE;
    r.m_dSijiL2 = NE;
    r.m_nRowsAxis = 0;
    CIAKuiJoken::CheckInput(rec.get());
    EXPECT_EQ(+r.m_nRowsPerp, 2);
    EXPECT_EQ(+r.m_dSpacingPerp, 3.0);
    EXPECT_EQ(+r.m_dMuSpacingPerp, 3.0);
    EXPECT_EQ(+r.m_dSijiL2, 3.0);
    // The axis rows stay 0: only the fields of the slope direction are filled.
    EXPECT_EQ(+r.m_nRowsAxis, 0);
}

// ---- 基本データ --------------------------------------------------------------------------------

TEST(BasicDataCheck, DecidesBit0x01) {
    // The relaxation fields are checked only for this combination: a steel pipe pile under a
    // bridge pier.
    const auto canRelax = [](CDesignRecord& r) { // a steel pipe pile under a bridge pier
        r.m_nStructure = 0;
        r.m_nPier = 1;
        r.m_nPileKind = 1;
    };
    const std::vector<Case> cases = {
        {"rows in range", [](CDesignRecord&) {}, true},
        {"no rows along the axis", [](CDesignRecord& r) { r.m_nRowsAxis = 0; }, false},
        {"31 rows perpendicular", [](CDesignRecord& r) { r.m_nRowsPerp = 31; }, false},
        {"30 rows are allowed", [](CDesignRecord& r) { r.m_nRowsPerp = 30; }, true},
        {"single length, one row, hinged head",
         [](CDesignRecord& r) {
             // A single row with a hinged head (2) passes in the single mode but fails in the
             // different mode, while a fixed head (1) passes there.
             r.m_nRowsAxis = 1;
             r.m_nHeadFix = 2;
         },
         true},
        {"different length, one row, hinged head",
         [](CDesignRecord& r) {
             r.m_nLengthMode = 1;
             r.m_nRowsAxis = 1;
             r.m_nHeadFix = 2;
         },
         false},
        {"different length, one row, fixed head",
         [](CDesignRecord& r) {
             r.m_nLengthMode = 1;
             r.m_nRowsPerp = 1;
             r.m_nHeadFix = 1;
         },
         true},
        {"relaxation out of range where it cannot apply", [](CDesignRecord& r) { r.m_nRelaxDisp = 5; }, true},
        {"relaxation out of range",
         [=](CDesignRecord& r) {
             canRelax(r);
             r.m_nRelaxDisp = 5;
         },
         false},
        {"relaxation off",
         [=](CDesignRecord& r) {
             canRelax(r);
             r.m_nRelaxDisp = 0;
         },
         true},
        {"relaxation on with layer and ratio",
         [=](CDesignRecord& r) {
             canRelax(r);
             r.m_nRelaxDisp = 1;
             // Layer kind 1 with a ratio of 3.5 passes; layer kind 2 fails and so does a ratio of
             // 0, which is below 1e-12.
             r.m_nRelaxLayerKind = 1;
             r.m_dRelaxDispRatio = 3.5;
         },
         true},
        {"relaxation on, layer kind 2",
         [=](CDesignRecord& r) {
             canRelax(r);
             r.m_nRelaxDisp = 1;
             r.m_nRelaxLayerKind = 2;
             r.m_dRelaxDispRatio = 3.5;
         },
         false},
        {"relaxation on, ratio below 1e-12",
         [=](CDesignRecord& r) {
             canRelax(r);
             r.m_nRelaxDisp = 1;
             r.m_nRelaxLayerKind = 0;
             r.m_dRelaxDispRatio = 0.0;
         },
         false},
    };
    for (const Case& c : cases) {
        auto rec = NewDesign();
        // Three axis rows and two perpendicular rows lie inside the allowed 1 to 30.
        rec->m_nRowsAxis = 3;
        rec->m_nRowsPerp = 2;
        // Complete cases start at 0x00 and must reach 0x01; incomplete ones start at 0x41 and must
        // reach 0x40, so bit 0x40 passes through untouched.
        rec->m_nAnteiStatus = c.complete ? 0x00 : 0x41;
        c.edit(*rec);
        CIAKihon::CheckInput(rec.get());
        EXPECT_EQ(+rec->m_nAnteiStatus, c.complete ? 0x01 : 0x40) << c.why;
    }
}

// ---- 杭の定数 ---------------------------------------------------------------------------------

// A complete cast-in-place design of one length, its values in group 0 of the tables.
std::unique_ptr<CDesignRecord> PileConstants(int kind) {
    auto rec = NewDesign();
    CDesignRecord& r = *rec;
    r.m_nPileKind = static_cast<int16_t>(kind);
    r.m_dDiameter = 1.0;
    r.m_dColumnDiameter = 1.0;
    r.m_dPipeDiameter = 0.8;
    r.m_dQu = 1000.0;
    r.m_dLength = 20.0;
    // -1 means no L/D choice was made; with L = 20 m and D = 1 m this is not a short pile, and the
    // short-pile cases shorten L to 5 m.
    r.m_nShortPileOption = -1;
    r.m_nKvCoefMode = 0;
    r.m_nKvFormula = 0;
    r.m_dSpacingAxis = 2.5;
    r.m_dSpacingPerp = 2.5;
    // All 30 entries are filled, so different-length cases with any group count up to the table
    // size see complete groups.
    for (int g = 0; g < 30; ++g) {
        r.m_aGroupLength[g] = 20.0;
        r.m_aGroupProtrusion[g] = 0.0;
        r.m_aGroupWallThickness[g] = 12.0;
        r.m_aGroupCorrosion[g] = 1.0;
        r.m_aGroupSteelThickness[g] = 9.0;
        r.m_aGroupYoung[g] = 2.0e8;
        r.m_aGroupInertia[g] = 0.01;
        r.m_aGroupInertiaWeak[g] = 0.005;
        r.m_aGroupKv[g] = 5.0e5;
        r.m_aGroupKvCoefMode[g] = 0;
        // a is not entered, since mode 0 computes it.
        r.m_aGroupKvCoef[g] = NE;
        r.m_aGroupLowerPile[g] = 0;
    }
    return rec;
}

// A pile-constants case, which also names the pile kind passed to the fixture.
struct KindCase {
    const char* why;
    int kind;
    Edit edit;
    bool complete;
};

// Bit 0x02 of the stability status records whether the pile-constants page is complete; which
// fields are required depends on the kind.
TEST(PileConstantsCheck, DecidesBit0x02ByKindAndGroup) {
    const std::vector<KindCase> cases = {
        {"steel pipe complete", 1, [](CDesignRecord&) {}, true},
        {"steel pipe without corrosion", 1, [](CDesignRecord& r) { r.m_aGroupCorrosion[0] = NE; }, false},
        {"RC without wall thickness", 2, [](CDesignRecord& r) { r.m_aGroupWallThickness[0] = NE; }, false},
        {"PHC ignores corrosion", 3, [](CDesignRecord& r) { r.m_aGroupCorrosion[0] = NE; }, true},
        {"cast-in-place ignores thickness", 4, [](CDesignRecord& r) { r.m_aGroupWallThickness[0] = NE; },
         true},
        {"cast-in-place without D", 4, [](CDesignRecord& r) { r.m_dDiameter = NE; }, false},
        {"H-steel complete without D", 5, [](CDesignRecord& r) { r.m_dDiameter = NE; }, true},
        {"H-steel without weak-axis I", 5, [](CDesignRecord& r) { r.m_aGroupInertiaWeak[0] = NE; }, false},
        {"SC without pipe thickness", 6, [](CDesignRecord& r) { r.m_aGroupSteelThickness[0] = NE; }, false},
        {"SC over SC without a Kv formula", 6, [](CDesignRecord& r) { r.m_nKvFormula = -1; }, false},
        {"SC over PHC needs no Kv formula", 6,
         [](CDesignRecord& r) {
             r.m_nKvFormula = -1;
             r.m_aGroupLowerPile[0] = 1;
         },
         true},
        {"soil-cement pile without strength", 7, [](CDesignRecord& r) { r.m_dQu = NE; }, false},
        {"soil-cement pile without pipe diameter", 7, [](CDesignRecord& r) { r.m_dPipeDiameter = NE; },
         false},
        {"unknown kind tests only E, I, Kv", 9, [](CDesignRecord& r) { r.m_dDiameter = NE; }, true},
        {"Kv missing", 4, [](CDesignRecord& r) { r.m_aGroupKv[0] = NE; }, false},
        {"a entered as 0", 4,
         [](CDesignRecord& r) {
             r.m_aGroupKvCoefMode[0] = 1;
             r.m_aGroupKvCoef[0] = 0.0;
         },
         false},
        {"a entered as 1.2", 4,
         [](CDesignRecord& r) {
             r.m_aGroupKvCoefMode[0] = 1;
             r.m_aGroupKvCoef[0] = 1.2;
         },
         true},
        {"a mode out of range", 4, [](CDesignRecord& r) { r.m_aGroupKvCoefMode[0] = 2; }, false},
        {"short pile, computed a, no L/D choice", 4, [](CDesignRecord& r) { r.m_dLength = 5.0; }, false},
        {"short pile with the L/D choice", 4,
         [](CDesignRecord& r) {
             r.m_dLength = 5.0;
             r.m_nShortPileOption = 1;
         },
         true},
        {"short pile with entered a", 4,
         [](CDesignRecord& r) {
             r.m_dLength = 5.0;
             r.m_nKvCoefMode = 1;
         },
         true},
        {"a spacing not entered", 4, [](CDesignRecord& r) { r.m_dSpacingPerp = NE; }, false},
        {"single length reads group 0 only", 4, [](CDesignRecord& r) { r.m_aGroupKv[1] = NE; }, true},
        {"different length, a later group incomplete", 4,
         [](CDesignRecord& r) {
             r.m_nLengthMode = 1;
             r.m_nGroupRowsAxis = 3;
             r.m_aGroupKv[2] = NE;
         },
         false},
        {"different length, groups beyond the count ignored", 4,
         [](CDesignRecord& r) {
             r.m_nLengthMode = 1;
             r.m_nGroupRowsAxis = 2;
             r.m_aGroupKv[2] = NE;
         },
         true},
        {"different length, 900 groups read as 30", 4,
         [](CDesignRecord& r) {
             r.m_nLengthMode = 1;
             r.m_nGroupRowsAxis = 900;
         },
         true},
    };
    for (const KindCase& c : cases) {
        auto rec = PileConstants(c.kind);
        // Complete cases go from 0x01 to 0x03 and incomplete ones from 0x03 to 0x01, so the
        // base-data bit 0x01 must survive.
        rec->m_nAnteiStatus = c.complete ? 0x01 : 0x03;
        c.edit(*rec);
        CIAKuicst::CheckInput(rec.get());
        EXPECT_EQ(+rec->m_nAnteiStatus, c.complete ? 0x03 : 0x01) << c.why;
    }
}

// ---- 地盤反力係数 -----------------------------------------------------------------------------

// One pile group with layers of 3, 4 and 3 m and L = 10 m.
std::unique_ptr<CDesignRecord> Strata() {
    // Layers of 3, 4 and 3 m with N = 10 and E0 = 28000 each, under group 0 of length 10 m.
    auto rec = NewDesign();
    CDesignRecord& r = *rec;
    r.m_nPileKind = 4;
    r.m_dDiameter = 1.2;
    r.m_aGroupLength[0] = 10.0;
    // The page's working layer count; a value of 0 makes the strata incomplete.
    r.m_nLayers = 3;
    PileLayerEntry& e = r.m_aPileLayers[0];
    e.nLayers = 3;
    const double thick[3] = {3.0, 4.0, 3.0};
    for (int j = 0; j < 3; ++j) {
        e.dThickness[j] = thick[j];
        e.dN[j] = 10.0;
        e.dE0[j] = 28000.0;
        // Mu values are left empty because no group effect is asked for.
        e.dMuAxis[j] = NE;
        e.dMuPerp[j] = NE;
    }
    // No group effect, structure 0 and pier 0: the abutment setup that the group-effect cases
    // vary.
    r.m_nGroupEffect = 0;
    r.m_nStructure = 0;
    r.m_nPier = 0;
    return rec;
}

// The strata check sets bit 0x04 of the stability status and bit 0x08 of the section status
// together.
TEST(StrataCheck, DecidesBothBits) {
    const std::vector<Case> cases = {
        {"3 + 4 + 3 m against 10 m", [](CDesignRecord&) {}, true},
        {"sum 10.0009 m is within 0.001", [](CDesignRecord& r) { r.m_aPileLayers[0].dThickness[2] = 3.0009; },
         true},
        {"sum 10.002 m is not", [](CDesignRecord& r) { r.m_aPileLayers[0].dThickness[2] = 3.002; }, false},
        {"last layer without N", [](CDesignRecord& r) { r.m_aPileLayers[0].dN[2] = NE; }, false},
        {"DE is never required", [](CDesignRecord& r) { r.m_aPileLayers[0].dSeismicFactor[0] = NE; }, true},
        {"no working layers", [](CDesignRecord& r) { r.m_nLayers = 0; }, false},
        {"group effect without mu",
         [](CDesignRecord& r) {
             r.m_nGroupEffect = 1;
             r.m_dMuSpacingAxis = 2.4;
         },
         false},
        {"group effect, abutment: mu axis and spacing suffice",
         [](CDesignRecord& r) {
             r.m_nGroupEffect = 1;
             r.m_dMuSpacingAxis = 2.4;
             for (int j = 0; j < 3; ++j)
                 r.m_aPileLayers[0].dMuAxis[j] = 0.9;
         },
         true},
        {"group effect, spacing not entered",
         [](CDesignRecord& r) {
             r.m_nGroupEffect = 1;
             r.m_dMuSpacingAxis = NE;
             for (int j = 0; j < 3; ++j)
                 r.m_aPileLayers[0].dMuAxis[j] = 0.9;
         },
         false},
        {"group effect, pier needs mu perpendicular",
         [](CDesignRecord& r) {
             r.m_nGroupEffect = 1;
             r.m_nPier = 1;
             r.m_dMuSpacingAxis = 2.4;
             r.m_dMuSpacingPerp = 2.4;
             for (int j = 0; j < 3; ++j)
                 r.m_aPileLayers[0].dMuAxis[j] = 0.9;
         },
         false},
        {"group effect, retaining wall pier flag ignored",
         [](CDesignRecord& r) {
             r.m_nGroupEffect = 1;
             r.m_nPier = 1;
             r.m_nStructure = 1;
             r.m_dMuSpacingAxis = 2.4;
             for (int j = 0; j < 3; ++j)
                 r.m_aPileLayers[0].dMuAxis[j] = 0.9;
         },
         true},
        {"a length that is not a number is never within 0.001",
         [](CDesignRecord& r) { r.m_aGroupLength[0] = kNaN; }, false},
        {"a layer count of 500 is read as 30 (the missing layers fail)",
         [](CDesignRecord& r) { r.m_aPileLayers[0].nLayers = 500; }, false},
        {"a negative layer count adds nothing", [](CDesignRecord& r) { r.m_aPileLayers[0].nLayers = -4; },
         false},
    };
    for (const Case& c : cases) {
        auto rec = Strata();
        // Complete cases go from 0x01 to 0x05 and from 0x02 to 0x0A; incomplete ones go the other
        // way, leaving the other bits as they were.
        rec->m_nAnteiStatus = c.complete ? 0x01 : 0x05;
        rec->m_nDanmenStatus = c.complete ? 0x02 : 0x0A;
        c.edit(*rec);
        // CheckStrata returns the record it was given.
        EXPECT_EQ(CIAHanryoku::CheckStrata(rec.get(), 0), rec.get());
        EXPECT_EQ(+rec->m_nAnteiStatus, c.complete ? 0x05 : 0x01) << c.why;
        EXPECT_EQ(+rec->m_nDanmenStatus, c.complete ? 0x0A : 0x02) << c.why;
    }
}

TEST(StrataCheck, RakedPilesMeasureAlongThePileOnlyWhenAsked) {
    auto rec = Strata();
    CDesignRecord& r = *rec;
    r.m_nRaked = 1;
    r.m_aAngle2Axis[0] = 10.0;
    // 10 * cos 10 degrees is about 9.848 m, the depth that 10 m of raked pile reaches.
    const double along = 10.0 * std::cos(10.0 * 3.14159265358979 / 180.0); // 9.848 m
    // A last argument of 1 projects the length by the group's angle; 0 returns it unchanged.
    EXPECT_NEAR(CIAHanryoku::EmbeddedLengthOf(rec.get(), 0, 10.0, 1), 9.848, 0.0005);
    EXPECT_EQ(CIAHanryoku::EmbeddedLengthOf(rec.get(), 0, 10.0, 0), 10.0);

    // Layers summing to 10 m: complete as the section sheet measures, not along the rake.
    CIAHanryoku::CheckStrata(rec.get(), 1);
    EXPECT_EQ(+r.m_nAnteiStatus & 0x04, 0);
    CIAHanryoku::CheckStrata(rec.get(), 0);
    EXPECT_EQ(+r.m_nAnteiStatus & 0x04, 0x04);

    // Once stability results exist the rake always counts.
    r.m_nAnteiDone = 1;
    CIAHanryoku::CheckStrata(rec.get(), 0);
    EXPECT_EQ(+r.m_nAnteiStatus & 0x04, 0);
    r.m_aPileLayers[0].dThickness[2] = along - 7.0;
    CIAHanryoku::CheckStrata(rec.get(), 0);
    EXPECT_EQ(+r.m_nAnteiStatus & 0x04, 0x04);
}

TEST(StrataCheck, DifferentLengthUsesEachGroupsAngleAndLength) {
    auto rec = Strata();
    CDesignRecord& r = *rec;
    r.m_nLengthMode = 1;
    r.m_nSlopeDir = 1;
    r.m_nGroupRowsPerp = 2;
    r.m_nRaked = 1;
    r.m_aAngle2Perp[0] = 0.0;
    // Group 0 stands vertical with the 10 m of layers from the fixture; group 1 at 60 degrees
    // needs layers summing to 4 m.
    r.m_aAngle2Perp[1] = 60.0; // cos 60° = 0.5: 8 m of pile reach 4 m down
    r.m_aGroupLength[1] = 8.0;
    PileLayerEntry& e = r.m_aPileLayers[1];
    e.nLayers = 1;
    e.dThickness[0] = 4.0;
    e.dN[0] = 5.0;
    e.dE0[0] = 1000.0;
    CIAHanryoku::CheckStrata(rec.get(), 1);
    EXPECT_EQ(+r.m_nAnteiStatus & 0x04, 0x04);
    // The page's own group without a layer: never complete.
    r.m_nLayers = 0;
    CIAHanryoku::CheckStrata(rec.get(), 1);
    EXPECT_EQ(+r.m_nAnteiStatus & 0x04, 0);
}

TEST(EmptyStabilityChecks, KeepTheStoredBits) {
    auto rec = NewDesign();
    // 0x378 is an arbitrary bit pattern; these five pages' checks must leave every bit as stored.
    rec->m_nAnteiStatus = 0x378;
    CIAHaichi1::CheckInput(rec.get());
    CIAHaichi2::CheckInput(rec.get());
    CIAKyoyo::CheckInput(rec.get());
    CIASayo::CheckInput(rec.get());
    CIASayo1::CheckInput(rec.get());
    EXPECT_EQ(+rec->m_nAnteiStatus, 0x378);
}

TEST(StabilityChecks, IgnoreAMissingRecord) {
    CIAKuiJoken::CheckInput(nullptr);
    CIAKihon::CheckInput(nullptr);
    CIAKuicst::CheckInput(nullptr);
    // With a null record, CheckStrata returns null.
    EXPECT_EQ(CIAHanryoku::CheckStrata(nullptr, 1), nullptr);
}

} // namespace
} // namespace zeko
