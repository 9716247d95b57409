// The real completeness checks wired into the document: a design read back from its file gets
// its input-status words rebuilt by them, the bits no check decides keep the file's values, and
// a thin-layer message during the load does not stop the load.
#include "input/checks/input_checks.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/headless.hpp"
#include "record/design_file.hpp"
#include "record/zeko_doc.hpp"

namespace zeko {
namespace {

namespace fs = std::filesystem;

class TempFolder {
  public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = fs::temp_directory_path() /
                 (std::string("zeko_checks_") + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

  private:
    fs::path m_path;
};

void SaveDesign(const std::string& path, const std::function<void(CDesignRecord&)>& edit) {
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    rec->m_dUnitFactor = 9.80665; // as a new design of the document has it
    edit(*rec);
    std::array<std::uint8_t, 50> header{};
    FillDesignHeaderTemplate(DesignHeader(header));
    CalcResultStoreOwner results;
    ASSERT_EQ(SaveDesignFile(path, rec.get(), DesignHeader(header), results.Get()), 1);
}

std::unique_ptr<CZekoDoc> Open(const std::string& path) {
    auto doc = std::make_unique<CZekoDoc>();
    doc->SetInputChecks(StandardInputPageChecks());
    EXPECT_TRUE(doc->OnOpenDocument(path));
    return doc;
}

TEST(StandardInputPageChecks, RebuildTheStatusWordsOfANewDesignReadBack) {
    HeadlessSession ui;
    TempFolder dir;
    SaveDesign(dir / "new.KUI6", [](CDesignRecord& r) {
        r.m_nSijiStatus = 0x1FF;
        r.m_nAnteiStatus = 0x3FF;
        r.m_nDanmenStatus = 0x0F;
        r.m_nKuiHedStatus = 0x03;
    });
    auto doc = Open(dir / "new.KUI6");
    const CDesignRecord& r = *doc->m_rec;
    EXPECT_EQ(r.m_nSijiStatus & 0x80, 0x80); // the arrangement page is always complete
    EXPECT_EQ(r.m_nSijiStatus & 0x02, 0);    // no safety factors, no method
    EXPECT_EQ(r.m_nSijiStatus & 0x08, 0);    // no strata
    EXPECT_EQ(r.m_nSijiStatus & 0x20, 0);    // no N values
    EXPECT_EQ(r.m_nAnteiStatus & 0x87, 0);   // pile conditions, basic data, constants, strata
    // The bits whose checks are empty, and those no check decides, keep the file's values.
    EXPECT_EQ(r.m_nAnteiStatus & 0x378, 0x378);
    EXPECT_EQ(r.m_nDanmenStatus & 0x08, 0);
    EXPECT_TRUE(ui.services.Messages().empty());
}

TEST(StandardInputPageChecks, BearingPileConditionsFillTheEmptyStabilityArrangement) {
    HeadlessSession ui;
    TempFolder dir;
    SaveDesign(dir / "rows.KUI6", [](CDesignRecord& r) {
        r.m_nGroupRowsAxis = 3;
        r.m_dGroupSpacingAxis = 2.5;
        r.m_dFigFootingThick = 2.0;
        r.m_dFigFootingWidth = 8.0;
        r.m_dFigEccentricity = 0.0;
        r.m_dFigColumnWidth = 3.0;
        r.m_nRowsAxis = 0;
        r.m_dSpacingAxis = kNotEntered;
        r.m_dMuSpacingAxis = kNotEntered;
    });
    auto doc = Open(dir / "rows.KUI6");
    const CDesignRecord& r = *doc->m_rec;
    EXPECT_EQ(r.m_nSijiStatus & 0x40, 0x40);
    EXPECT_EQ(r.m_nAnteiStatus & 0x80, 0x80);
    EXPECT_EQ(+r.m_nRowsAxis, 3);
    EXPECT_EQ(+r.m_dSpacingAxis, 2.5);
    EXPECT_EQ(+r.m_dMuSpacingAxis, 2.5);
}

TEST(StandardInputPageChecks, AThinLayerMessageDuringTheLoadDoesNotStopIt) {
    HeadlessSession ui;
    TempFolder dir;
    SaveDesign(dir / "thin.KUI6", [](CDesignRecord& r) {
        r.m_nPileKind = 4;
        r.m_nMethod = 3;
        r.m_dDiameter = 1.0;
        r.m_nBearingType = 2;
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
        r.m_nBearingMethod = 3;
        r.m_nThinLayerMode = 1;
        r.m_dThinLayerThickness = 0.8;
        r.m_dLowerClayQu = 300.0;
        r.m_nSijiStatus = 0x04;
    });
    auto doc = Open(dir / "thin.KUI6");
    EXPECT_EQ(doc->GetPathName(), dir / "thin.KUI6");
    EXPECT_EQ(doc->m_rec->m_nSijiStatus & 0x04, 0);
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_NE(ui.services.Messages()[0].text.find("H/D≦1"), std::string::npos);
}

} // namespace
} // namespace zeko
