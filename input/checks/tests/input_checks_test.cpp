// The real completeness checks wired into the document: a design read back from its file gets
// its input-status words rebuilt by them, the bits no check decides keep the file's values, a
// thin-layer message during the load does not stop the load, and a cast-in-place design whose
// current No. another page moved keeps every No.'s values through the sheet, the save and the read.
#include "input/checks/input_checks.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "input/framework/tests/input_sheet_fixture.hpp"
#include "input/pilehead/kui_hed_in.hpp"
#include "input/section/danmn_in.hpp"
#include "input/stability/antei_in.hpp"
#include "platform/file.hpp"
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

// ---- a cast-in-place design of two Nos. through a sheet, the save and the read ------------------

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// The values of one No. that the cast-in-place page keeps per No.
struct NoValues {
    double cover, gap, stirrups, young, inertia;
};
constexpr NoValues kNo1{16.0, 10.0, 150.0, 2.5e7, 0.1};
constexpr NoValues kNo2{12.0, 14.0, 300.0, 3.0e7, 0.2};

void PutNo(CDesignRecord& r, int g, const NoValues& v) {
    r.m_aEmbedLength[g] = 15.0 + g;
    r.m_aProjection[g] = 0.0;
    r.m_aBarCover[g] = v.cover;
    r.m_aRebarLayerGap[g] = v.gap;
    r.m_aStirrupPitch[g] = v.stirrups;
    r.m_aYoungModulus[g] = v.young;
    r.m_aInertia[g] = v.inertia;
}

// Two pile-kind Nos. of a different-length cast-in-place design, No. 1 current (its values also in
// the current fields, as its page leaves them).
void CastInPlaceOfTwoNos(CDesignRecord& r, const NoValues& second) {
    r.m_nUnitSI = 1;
    r.m_nPileKind = 4;
    r.m_nLengthMode = 1;
    r.m_nSlopeDir = 0;
    r.m_nRowsAxis = 2;
    r.m_nRowsPerp = 2;
    r.m_nGroupRowsAxis = 2;
    r.m_dDiameter = 1.2;
    r.m_nShearMethod = 1;
    r.m_nStressPosition = 1;
    PutNo(r, 0, kNo1);
    PutNo(r, 1, second);
    r.m_nCurGroup = 0;
    r.m_dEmbedLength = r.m_aEmbedLength[0];
    r.m_dProjection = r.m_aProjection[0];
    r.m_dBarCover = kNo1.cover;
    r.m_dRebarLayerGap = kNo1.gap;
    r.m_dStirrupPitch = kNo1.stirrups;
    r.m_dYoungModulus = kNo1.young;
    r.m_dInertia = kNo1.inertia;
}

// The sheet fixture with its parts open to the rows that drive each sheet.
class CastInPlaceRoundTrip : public testing::InputSheetTest {
  public:
    using InputSheetTest::doc;
    using InputSheetTest::ui;
    using InputSheetTest::view;
    using InputSheetTest::work;
};

TEST_F(CastInPlaceRoundTrip, EveryNoKeepsItsValuesWhateverPageMovedTheCurrentNo) {
    struct Row {
        const char* why;
        NoValues stored; // No. 2 before the sheet
        std::function<int(CastInPlaceRoundTrip&)> run;
    };
    const Row rows[] = {
        {"section sheet: No. 2 typed on 杭の定数, No. 1 shown again, No. 2 picked on 地盤反力係数",
         {kNo1.cover, kNo1.gap, kNo1.stirrups, kNo2.young, kNo2.inertia},
         [](CastInPlaceRoundTrip& t) {
             CDanmnIn sheet("杭の断面計算入力(test)", &t.view, 2, t.work.get(), t.doc.m_rec.get());
             t.ui.services.Then([&] {
                 t.ui.driver.ChooseItem(1294, 1);
                 for (auto [id, text] : {std::pair{1026, "120"}, {1029, "140"}, {1030, "300"}}) {
                     t.ui.driver.SetText(id, text);
                     t.ui.driver.Tab();
                 }
                 t.ui.driver.ChooseItem(1294, 0);
                 t.ui.driver.SelectPage(3);
                 t.ui.driver.ChooseItem(1294, 1);
                 t.ui.driver.Click(IDOK);
             });
             return static_cast<int>(sheet.DoModal());
         }},
        {"stability sheet: No. 2 picked on 杭の定数", kNo2,
         [](CastInPlaceRoundTrip& t) {
             CAnteiIn sheet("杭の安定計算入力(test)", &t.view, 6, t.work.get(), t.doc.m_rec.get());
             t.ui.services.Then([&] {
                 t.ui.driver.ChooseItem(1294, 1);
                 t.ui.driver.Click(IDOK);
             });
             return static_cast<int>(sheet.DoModal());
         }},
        {"pile-head sheet: No. 2 picked on 諸寸法", kNo2,
         [](CastInPlaceRoundTrip& t) {
             CKuiHedIn sheet("杭頭処理入力(test)", &t.view, 2, t.work.get(), t.doc.m_rec.get());
             t.ui.services.Then([&] {
                 t.ui.driver.ChooseItem(1294, 1);
                 t.ui.driver.Click(IDOK);
             });
             return static_cast<int>(sheet.DoModal());
         }},
    };
    TempFolder dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        ResetDesignRecord(work.get());
        CastInPlaceOfTwoNos(*work, row.stored);
        ASSERT_EQ(row.run(*this), IDOK);
        EXPECT_EQ(+work->m_nCurGroup, 1);

        std::array<std::uint8_t, 50> header{};
        FillDesignHeaderTemplate(DesignHeader(header));
        CalcResultStoreOwner stored;
        ASSERT_EQ(SaveDesignFile(dir / "two.KUI6", work.get(), DesignHeader(header), stored.Get()), 1);
        // The reader that takes designs of different lengths, then the checks every read runs.
        MemoryFile file(ReadBytes(dir / "two.KUI6"));
        auto reread = CDesignRecord::Create();
        CalcResultStoreOwner results;
        std::string message;
        ASSERT_EQ(ReadDesignFile(file, *reread, results, 0, &message), 0) << message;
        CZekoDoc checker;
        checker.SetInputChecks(StandardInputPageChecks());
        checker.CheckAllInputPages(reread.get());

        for (int g = 0; g < 2; ++g) {
            const NoValues& v = g == 0 ? kNo1 : kNo2;
            EXPECT_EQ(+reread->m_aBarCover[g], v.cover) << "No. " << g + 1;
            EXPECT_EQ(+reread->m_aRebarLayerGap[g], v.gap) << "No. " << g + 1;
            EXPECT_EQ(+reread->m_aStirrupPitch[g], v.stirrups) << "No. " << g + 1;
            EXPECT_EQ(+reread->m_aYoungModulus[g], v.young) << "No. " << g + 1;
            EXPECT_EQ(+reread->m_aInertia[g], v.inertia) << "No. " << g + 1;
        }
    }
}

} // namespace
} // namespace zeko
