// Cross-checks of the pile-constant recalculation against values worked out apart from the code:
// the cast-in-place defaults fill only what is not entered (a bar cover, layer gap or SI shear
// stress that the engineer typed survives a later change of diameter), in both unit systems.
#include "input/framework/ia_com.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/headless.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

constexpr double NE = kNotEntered;

TEST(CastInPlaceDefaults, FillOnlyWhatIsNotEntered) {
    struct Case {
        const char* why;
        int si;
        double cover, gap, stress2, stress2Eq; // before the recalculation
        double coverAfter, gapAfter, stress2After, stress2EqAfter;
    };
    const Case cases[] = {
        {"SI, nothing entered: the defaults", 1, NE, NE, NE, NE, 16.0, 10.0, 0.35, 0.35},
        {"gravitational, nothing entered: no SI stresses", 0, NE, NE, NE, NE, 15.0, 10.0, NE, NE},
        {"SI, entered values stay", 1, 12.5, 8.0, 0.4, 0.45, 12.5, 8.0, 0.4, 0.45},
        {"gravitational, entered values stay", 0, 12.5, 8.0, NE, NE, 12.5, 8.0, NE, NE},
        {"SI, a zero cover is entered", 1, 0.0, NE, NE, 0.3, 0.0, 10.0, 0.35, 0.3},
    };
    HeadlessSession ui;
    for (const Case& c : cases) {
        auto rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        CDesignRecord& r = *rec;
        r.m_nUnitSI = c.si;
        r.m_nPileKind = 4;
        r.m_nRowsAxis = 1;
        r.m_nRowsPerp = 1;
        r.m_dDiameter = 1.2;
        r.m_dLength = 20.0;
        r.m_dRebarCover = c.cover;
        r.m_dRebarGap = c.gap;
        r.m_dAllowStress2 = c.stress2;
        r.m_dAllowStress2Eq = c.stress2Eq;
        r.m_nStressPoint = 2;
        r.m_nShearMode = 2;
        CIACom page(2005, -1);
        page.m_pRec = rec.get();
        // What the diameter edit of the pile-constant page asks for.
        page.RecalcPileConstants(1, 1, 1, 0, 0, 0);
        EXPECT_EQ(+r.m_dRebarCover, c.coverAfter) << c.why;
        EXPECT_EQ(+r.m_dRebarGap, c.gapAfter) << c.why;
        EXPECT_EQ(+r.m_dAllowStress2, c.stress2After) << c.why;
        EXPECT_EQ(+r.m_dAllowStress2Eq, c.stress2EqAfter) << c.why;
        // These two are options that flag 1 always sets for a cast-in-place pile.
        EXPECT_EQ(+r.m_nStressPoint, 1) << c.why;
        EXPECT_EQ(+r.m_nShearMode, 1) << c.why;
        EXPECT_EQ(+r.m_dYoung, c.si ? 2.5e7 : 2.5e6) << c.why;
    }
}

} // namespace
} // namespace zeko
