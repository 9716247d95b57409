// The PHC pile head whose cut-off the engine, report and preview tests compute: a 0.6 m class-B
// pile of 90 mm with twelve D13 cut-off bars 5 cm inside the face and eight D16 filling bars 5 cm
// inside the hollow, a 2 m check range and one case of known head forces. One design, so that the
// numbers the report tests print are the ones the engine tests work by hand.
#pragma once

#include "calc/section/engine/danmen_calc.hpp"
#include "engine/tests/design_fixture.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace zeko::test {

struct CutoffHead {
    Design design;
    std::unique_ptr<CDanmenCalc> e;

    // Head fixity `headFix`, load state `state`, cut-off shear method and rectangle choice.
    CutoffHead(int headFix, int state, int method, int rect) {
        CDesignRecord* r = design.get();
        r->m_nPileKind = kPilePhc;
        r->m_nHeadFix = static_cast<int16_t>(headFix);
        r->m_dDiameter = 0.6;
        r->m_dColumnDiameter = 0.6;
        r->m_aThickness[0] = 90.0;
        r->m_aPileClass[0] = 2;
        r->m_dBarCover = 5.0;
        r->m_nBarDia = 13;
        r->m_nBarCount = 12;
        r->m_nFillBarDia = 16;
        r->m_nFillBarCount = 8;
        r->m_dRebarLayerGap = 5.0;
        r->m_dCutoffRange = 2.0;
        r->m_dConcAllow = 40.0;
        r->m_dFillConcreteAllow = 8.0;
        r->m_dCutoffBarAllow = 180.0;
        r->m_dCutoffBarAllowEq = 200.0;
        r->m_dAllowShear = 0.85;
        r->m_dAllowShearHead = 1.2;
        r->m_dFillShearAllow = 0.5;
        r->m_dFillShearAllowEq = 0.75;
        r->m_nCutoffShearMethod = static_cast<int16_t>(method);
        r->m_nCutoffRectConvert = static_cast<int16_t>(rect);
        design.AddCase(1, 1, 1000.0, 100.0, 0.0, 1);
        r->m_aCaseCodes[0].m_nCode = static_cast<int16_t>(state);
        e = std::make_unique<CDanmenCalc>(r);
        e->m_nCase = 0;
        e->m_nPile = 0;
        const double cell[7] = {800.0, 100.0, -150.0, 0.0, 700.0, 90.0, 0.0};
        std::memcpy(e->m_aHeadForces[0][0].d, cell, sizeof cell);
        EXPECT_TRUE(e->FindHalfMomentDepth(&e->m_dMmaxDepthA, &e->m_dMmaxDepthB));
    }
    CDanmenCalc* operator->() { return e.get(); }
};

// The same head as a section design of one No. that computes its cut-off, as the report tests
// give it to the section dialog (the dialog's engine then fills its own values).
inline void PutCutoffDesign(CDesignRecord& r) {
    r.m_nPileKind = kPilePhc;
    r.m_aCutoff[0] = 2;
    r.m_aGroupRebarDia[0] = 13;
    r.m_aGroupRebarCount[0] = 12;
    r.m_aFillBarDia[0] = 16;
    r.m_aFillBarCount[0] = 8;
    r.m_aRebarLayerGap[0] = 5.0;
    r.m_dCutoffRange = 2.0;
    r.m_dAllowShear = 0.85;
    r.m_dFillShearAllow = 0.5;
    r.m_dFillShearAllowEq = 0.75;
    r.m_nCutoffShearMethod = 1;
    r.m_nCutoffRectConvert = 0;
}

// The cut-off of the fixed head in the normal state, shear on concrete alone over the rectangle.
inline CutoffResult ComputedCutoff() {
    CutoffHead h(1, 1, 1, 0);
    double Mr = 0.0, Sr = 0.0;
    EXPECT_NE(h->CalcCutoffResistance(&Mr, &Sr), kCalcFailed);
    return h->m_Cutoff;
}

} // namespace zeko::test
