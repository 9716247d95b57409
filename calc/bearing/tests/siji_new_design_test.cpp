// Designs as a new design leaves them and the bearing input pages fill them: every field a page
// enables for the pile is entered, every field it greys keeps its new-design value. The run must
// calculate each design the pages' checks call complete, and refuse the others with the reason.
#include "calc/bearing/siji.hpp"
#include "input/bearing/is_chiso.hpp"
#include "input/bearing/is_kihon1.hpp"
#include "input/bearing/is_kihon2.hpp"
#include "input/bearing/is_kuicst.hpp"
#include "input/bearing/is_n.hpp"
#include "input/bearing/siji_haichi.hpp"
#include "input/bearing/siji_joken.hpp"
#include "platform/headless.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace zeko::test {
namespace {

// The bits of the pages a single-length design needs without negative skin friction.
constexpr int kPagesComplete =
    kSijiKihon1 | kSijiKihon2 | kSijiKuicst | kSijiChiso | kSijiNValues | kSijiJoken | kSijiHaichi;

struct NewDesign {
    HeadlessSession session;
    std::unique_ptr<CDesignRecord> rec = CDesignRecord::Create();
    CDesignRecord* operator->() { return rec.get(); }

    // A 9 m pile of kind `kind` built by `method` below a footing 1 m deep, through 4 m of clay
    // and two 4 m sand strata (N 4, 10, 30), bearing in the third, its W entered.
    NewDesign(int kind, int method) {
        ResetDesignRecord(rec.get());
        CDesignRecord* r = rec.get();
        r->m_nPileKind = static_cast<int16_t>(kind);
        r->m_nMethod = static_cast<int16_t>(method);
        r->m_dDiameter = kind == kPileHSteel ? 0.3 : 0.6;
        if (kind == kPileSoilCement) {
            r->m_dColumnDiameter = 0.8;
            r->m_dPipeDiameter = 0.6;
        }
        // 基本データ(１), (２)
        r->m_dFootingDepth = 1.0;
        r->m_dSeismicBaseDepth = 12.0;
        r->m_dRequiredEmbedment = 1.0;
        r->m_nBearingBoundary = 1;
        r->m_dSafetyPushNormal = 3.0;
        r->m_dSafetyPushSeismic = 2.0;
        r->m_dSafetyPullNormal = 6.0;
        r->m_dSafetyPullSeismic = 3.0;
        // 杭の定数 of No. 1
        r->m_aGroupBearingPileLength[0] = 9.0;
        r->m_aGroupProjection[0] = 0.0;
        r->m_aGroupYoungModulus[0] = kind == kPileSteelPipe || kind == kPileHSteel ? 2.0e8 : 4.0e7;
        r->m_aGroupInertia[0] = 0.004;
        r->m_dInertiaWeak = 0.002;
        r->m_aGroupWallThickness[0] = kind == kPileSteelPipe || kind == kPileSc ? 12.0 : 90.0;
        r->m_aGroupCorrosion[0] = 1.0;
        r->m_aGroupPipeThickness[0] = 12.0;
        r->m_aGroupEffWeightMode[0] = 1;
        r->m_aGroupEffWeight[0] = 20.0;
        r->m_dTipPhi = 30.0;
        // 地層データ, Ｎ値データ
        r->m_nStrataCount = 3;
        const double e0[3] = {11200.0, 28000.0, 84000.0};
        for (int i = 0; i < 3; ++i) {
            r->m_aStrata[i].dThickness = 4.0;
            r->m_aStrata[i].nSoil = static_cast<int16_t>(i == 0 ? 5 : 3);
            r->m_aStrata[i].nSoilType = static_cast<int16_t>(i == 0 ? 1 : 0);
            r->m_aStrata[i].dCohesion = 0.0;
            r->m_aStrata[i].dE0 = e0[i];
            r->m_aStrataDE1[i] = 1.0;
            r->m_aStrataUnitWeight[i] = 8.0;
        }
        r->m_nNValueCount = 11;
        for (int k = 0; k < 11; ++k) {
            const double depth = 1.5 + k;
            const double N = depth < 4.0 ? 4.0 : depth < 8.0 ? 10.0 : 30.0;
            r->m_aNValues[k] = {depth, N, N};
        }
        // 杭条件, 杭配置
        r->m_nGroupRowsAxis = 1;
        r->m_dGroupSpacingAxis = 1.5;
        r->m_aPileHeadsAxis[0].dPos = 0.0;
        r->m_aPileHeadsAxis[0].dAngle = 0.0;
        r->m_dFigFootingThick = 1.5;
        r->m_dFigFootingWidth = 5.0;
        r->m_dFigEccentricity = 0.0;
        r->m_dFigColumnWidth = 2.0;
    }

    // The soil in a cast-in-place or soil-cement pile: its weights, the water level, W from them.
    void SoilInPile() {
        CDesignRecord* r = rec.get();
        r->m_aGroupEffWeightMode[0] = 0;
        r->m_aGroupEffWeight[0] = kNotEntered;
        r->m_aGroupSoilWetWeight[0] = 18.0;
        r->m_aGroupSoilSubWeight[0] = 8.0;
        r->m_dPileUnitWeight = 24.5;
        r->m_dWaterUnitWeight = 10.0;
        r->m_dWaterLevel = 2.0;
        r->m_dTipStrength = 3000.0;
    }

    int PagesComplete() {
        CDesignRecord* r = rec.get();
        CISKihon1::CheckInput(r);
        CISKihon2::CheckInput(r);
        CISKuiCst::CheckInput(r);
        CISChiso::CheckInput(r);
        CISN::CheckInput(r);
        CSijiJoken::CheckInput(r);
        CSijiHaichi::CheckInput(r);
        return (r->m_nSijiStatus & kPagesComplete) == kPagesComplete;
    }

    // 0 when calculated and stored, else the message shown.
    std::string Run() {
        CSiji siji(rec.get());
        // The pages keep No. 1 current: its slots copied into the current-pile fields.
        siji.SelectPile(0, 1);
        if (siji.Run(1, nullptr, rec.get()) == 0 && rec->m_nSijiDone == 1)
            return {};
        return session.services.LastMessage();
    }
};

struct NewDesignCase {
    const char* what;
    int kind, method;
    std::function<void(NewDesign&)> setup;
    bool complete;       // what the pages' checks say
    const char* refusal; // nullptr: calculated
};

TEST(SijiNewDesign, CalculatedWhereThePagesAreCompleteRefusedWithTheReasonElsewhere) {
    auto none = [](NewDesign&) {};
    // The page offers a cast-in-place pile its bearing methods: the user chooses one.
    auto soil = [](NewDesign& d) {
        d.SoilInPile();
        if (d->m_nPileKind == kPileCastInPlace)
            d->m_nBearingMethod = 1;
    };
    auto negative = [](NewDesign& d) {
        d->m_nNegFriction = 2;
        d->m_aGroupNegFrictionType[0] = 1;
        d->m_aGroupNeutralPoint[0] = 6.0;
        d->m_aGroupSoilWetWeight[0] = 18.0;
        d->m_aGroupSoilSubWeight[0] = 8.0;
        d->m_dWaterLevel = 2.0;
    };
    const char* noWater = "地下水位が入力されていません。";
    const char* noSoil = "土の平均単位体積重量が入力されていません。";
    const NewDesignCase cases[] = {
        {"cast-in-place pile, no bearing method chosen", kPileCastInPlace, 3,
         [](NewDesign& d) { d.SoilInPile(); }, true, "支持力の計算方法が選択されていません。"},
        {"driven steel pipe, closed tip", kPileSteelPipe, 1, none, true, nullptr},
        {"vibro-hammered steel pipe", kPileSteelPipe, 2, none, true, nullptr},
        {"steel pipe, inner excavation with final driving", kPileSteelPipe, 4, none, true, nullptr},
        {"steel pipe installed by rotation", kPileSteelPipe, 7, none, true, nullptr},
        {"driven RC pile", kPileRc, 1, none, true, nullptr},
        {"driven PHC pile", kPilePhc, 1, none, true, nullptr},
        {"PHC pile, pre-boring", kPilePhc, 5, none, true, nullptr},
        {"PHC friction pile", kPilePhc, 1, [](NewDesign& d) { d->m_nBearingType = 2; }, true, nullptr},
        {"PHC pile, pre-boring, bearing method 2: the N rule, no qu", kPilePhc, 5,
         [](NewDesign& d) { d->m_nBearingMethod = 2; }, true, nullptr},
        {"steel pipe with cement milk on a thin layer: the N rule corrected, no qu", kPileSteelPipe, 4,
         [](NewDesign& d) {
             d->m_nTipTreatment = 2;
             d->m_nBearingMethod = 3;
             d->m_nThinLayerMode = 0;
             d->m_aGroupThinLayerFactor[0] = d->m_dThinLayerFactor = 0.8;
         },
         true, nullptr},
        {"PHC pile, pre-boring on rock without qu", kPilePhc, 5,
         [](NewDesign& d) { d->m_nBearingMethod = 4; }, true, "杭先端地盤の強度 (qu) が入力されていません。"},
        {"PHC pile with negative skin friction", kPilePhc, 1, negative, true, nullptr},
        {"PHC pile with negative skin friction, no water level", kPilePhc, 1,
         [&](NewDesign& d) {
             negative(d);
             d->m_dWaterLevel = kNotEntered;
         },
         false, noWater},
        {"H-steel pile", kPileHSteel, 1, none, true, nullptr},
        {"driven SC pile", kPileSc, 1, none, true, nullptr},
        {"cast-in-place pile, W calculated", kPileCastInPlace, 3, soil, true, nullptr},
        {"cast-in-place pile without the water level", kPileCastInPlace, 3,
         [&](NewDesign& d) {
             soil(d);
             d->m_dWaterLevel = kNotEntered;
         },
         false, noWater},
        {"steel-pipe soil-cement pile", kPileSoilCement, 6, soil, true, nullptr},
        {"steel-pipe soil-cement pile without the soil weights", kPileSoilCement, 6,
         [&](NewDesign& d) {
             soil(d);
             d->m_aGroupSoilWetWeight[0] = kNotEntered;
         },
         false, noSoil},
    };
    for (const NewDesignCase& c : cases) {
        SCOPED_TRACE(c.what);
        NewDesign d(c.kind, c.method);
        c.setup(d);
        EXPECT_EQ(d.PagesComplete(), c.complete ? 1 : 0) << std::hex << +d->m_nSijiStatus;
        EXPECT_EQ(d.Run(), c.refusal != nullptr ? c.refusal : "");
    }
}

} // namespace
} // namespace zeko::test
