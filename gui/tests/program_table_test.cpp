// The program's table as the program installs it: every entry the view, the calculation bar and
// the automation ask for is filled, the stability window is the real one, and the drawings of
// the input pages are registered (the 杭配置 page shows its pattern pictures, not captions).
#include "gui/program_table.hpp"

#include "calc/bearing/embed_check_dlg.hpp"
#include "calc/bearing/siji_wnd.hpp"
#include "calc/pilehead/kuihed_wnd.hpp"
#include "calc/section/danmen/danmen_wnd.hpp"
#include "calc/stability/antei.hpp"
#include "calc/stability/antei_wnd.hpp"
#include "engine/tests/design_fixture.hpp"
#include "gui/bitmaps.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "input/bearing/is_com.hpp"
#include "platform/headless.hpp"
#include "shell/program_table.hpp"

#include <gtest/gtest.h>

// Qt's font configuration stays for the life of the process.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

using namespace zeko;

namespace {

// Each test starts from the table as installed: SetUp empties the shared table returned by
// GetProgramTable before installing it, so entries from an earlier test cannot linger, and
// TearDown empties it again for whatever runs next in the process.
struct InstalledTable : ::testing::Test {
    void SetUp() override {
        test::App();
        GetProgramTable() = ProgramTable();
        InstallProgramTable();
    }
    void TearDown() override { GetProgramTable() = ProgramTable(); }
};

TEST_F(InstalledTable, TheStrataPreviewOpensTheEmbedmentCheck) {
    test::Design d;
    HeadlessSession ui;
    bool shown = false;
    // The queued step runs inside the dialog's modal loop: it records that the loop ran and
    // presses the back button to end it.
    ui.services.Then([&] {
        shown = true;
        ui.driver.Click(CEmbedCheckDlg::kBack);
    });
    RunEmbedCheck(d.get());
    EXPECT_TRUE(shown) << "the dialog ran no modal loop";
    // No queued step may be left unused.
    EXPECT_FALSE(ui.services.StepsLeft());
}

TEST_F(InstalledTable, EveryEntryTheProgramAsksForIsFilled) {
    // The installed table must report no missing entry at all, and the default-constructed one its
    // seven names in exactly this order.
    EXPECT_EQ(GetProgramTable().MissingEntries(), std::vector<std::string>{});
    // The check itself names what an empty table lacks.
    EXPECT_EQ(ProgramTable().MissingEntries(),
              (std::vector<std::string>{"杭の安定計算の結果ウィンドウ", "杭の支持力計算の図",
                                        kPrintDialogEntry, kDesignReportEntry, kPileComparisonEntry,
                                        kInputReportEntry, kPageDrawingsEntry}));
}

TEST_F(InstalledTable, TheStabilityWindowIsTheRealOneOnItsCalculation) {
    test::Design d;
    auto antei = std::make_unique<CAntei>(d.get());
    // Factories are looked up by program index and called with the calculation object and the
    // record; the window they make exposes its real class through Window(), and that window must
    // host the very calculation object passed in.
    const ResultWindowFactory& make = GetProgramTable().calcs[kProgramStability].resultWindow;
    std::unique_ptr<IResultWindow> wnd = make(antei.get(), d.get());
    ASSERT_NE(wnd, nullptr);
    auto* real = dynamic_cast<CAnteiWnd*>(&wnd->Window());
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->Hosted(), antei.get());
    // Another calculation's object is not taken for a stability one.
    CWnd other;
    EXPECT_EQ(make(&other, d.get()), nullptr);
}

TEST_F(InstalledTable, TheBearingWindowIsTheRealOneOnItsCalculation) {
    test::Design d;
    auto siji = std::make_unique<CSiji>(d.get());
    const ResultWindowFactory& make = GetProgramTable().calcs[kProgramBearing].resultWindow;
    // The factory must be set before it is called.
    ASSERT_TRUE(make);
    std::unique_ptr<IResultWindow> wnd = make(siji.get(), d.get());
    ASSERT_NE(wnd, nullptr);
    auto* real = dynamic_cast<CSijiWnd*>(&wnd->Window());
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->Hosted(), siji.get());
    // The runtime class name must match as well as the dynamic type.
    EXPECT_STREQ(real->RuntimeClassName(), "CSijiWnd");
    auto antei = std::make_unique<CAntei>(d.get());
    EXPECT_EQ(make(antei.get(), d.get()), nullptr);
}

TEST_F(InstalledTable, ThePileHeadWindowAndItsRoadAreTheRealOnes) {
    test::Design d;
    const ProgramCalcEntry& entry = GetProgramTable().calcs[kProgramPileHead];
    // Print bits differ per program: the pile head uses 8 here and the section 4 below.
    EXPECT_EQ(entry.printBit, 8);
    ASSERT_TRUE(entry.resultWindow);
    ASSERT_TRUE(entry.openSession);
    auto kuihed = std::make_unique<CKuiHed>(d.get());
    std::unique_ptr<IResultWindow> wnd = entry.resultWindow(kuihed.get(), d.get());
    ASSERT_NE(wnd, nullptr);
    auto* real = dynamic_cast<CKuiHedWnd*>(&wnd->Window());
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->Hosted(), kuihed.get());
    EXPECT_STREQ(real->RuntimeClassName(), "CKuiHedWnd");
    auto antei = std::make_unique<CAntei>(d.get());
    EXPECT_EQ(entry.resultWindow(antei.get(), d.get()), nullptr);
    // Without a document the road opens nothing.
    std::unique_ptr<CWnd> calc;
    std::unique_ptr<CZekoFrameWnd> frame;
    // With a null document and no other inputs the opener returns false, and both out-pointers
    // stay null.
    EXPECT_FALSE(entry.openSession(nullptr, nullptr, nullptr, false, &calc, &frame));
    EXPECT_EQ(calc, nullptr);
    EXPECT_EQ(frame, nullptr);
}

TEST_F(InstalledTable, TheSectionWindowIsTheRealOneOnItsCalculation) {
    test::Design d;
    auto danmen = std::make_unique<CDanmen>(d.get(), nullptr);
    EXPECT_EQ(GetProgramTable().calcs[kProgramSection].printBit, 4);
    const ResultWindowFactory& make = GetProgramTable().calcs[kProgramSection].resultWindow;
    ASSERT_TRUE(make);
    std::unique_ptr<IResultWindow> wnd = make(danmen.get(), d.get());
    ASSERT_NE(wnd, nullptr);
    auto* real = dynamic_cast<CDanmenWnd*>(&wnd->Window());
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->Hosted(), danmen.get());
    EXPECT_STREQ(real->RuntimeClassName(), "CDanmenWnd");
    auto antei = std::make_unique<CAntei>(d.get());
    EXPECT_EQ(make(antei.get(), d.get()), nullptr);
}

TEST_F(InstalledTable, ThePageDrawingsAreRegistered) {
    // Each of the four drawing names must have SVG source and render to a non-null 80×64 image;
    // SCOPED_TRACE tags any failure with the name.
    for (const char* face : {"KOUSHIU", "KOUSHID", "CHIDORIU", "CHIDORID"}) {
        SCOPED_TRACE(face);
        EXPECT_FALSE(BitmapSvg(QByteArray(face)).isEmpty());
        EXPECT_FALSE(RenderBitmap(QByteArray(face), QSize(80, 64)).isNull());
    }
}

} // namespace
