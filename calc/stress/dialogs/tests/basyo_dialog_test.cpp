// The cast-in-place stress-check dialog, run headless: the two bar layers of the loaders, the
// Mmax edits, the reduced section handed to the reinforcement check, the side dialogs ended with
// Cancel, and the export block.
#include "calc/stress/dialogs/basyo_dialog.hpp"
#include "calc/stress/dialogs/tests/stress_dialog_fixture.hpp"

#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "record/work_folder.hpp"

#include <unistd.h>

namespace zeko {
namespace {

using B = CCalcBasyoDialog;
using test::AddPair;
using test::ExpectGolden;
using test::ReadBytes;
using test::StressDesign;

// NE is the not-entered marker, used both as input and as the expected untouched value.
constexpr double NE = kNotEntered;

// The fixture is a cast-in-place design with bar cover 15 and layer gap 10 on the first kind, and
// the Mmax zone is checked with bars 29/25 at counts 24/12. The destructor destroys the window
// before the settings and results it points to go away.
struct Basyo {
    StressDesign s{kPileCastInPlace};
    CStressResultList previous;
    RingDesignResult ring;
    std::unique_ptr<B> dlg;

    Basyo() {
        s.design->m_aBarCover[0] = 15.0;
        s.design->m_aRebarLayerGap[0] = 10.0;
        s.settings.m_bMmax = 1;
        const double mmax[4] = {29, 25, 24, 12};
        std::copy_n(mmax, 4, s.settings.m_adMmax);
    }
    B& Open(int restore = 0) {
        dlg = std::make_unique<B>(nullptr, &s.settings, &previous, s.selection, &s.nsf, &ring);
        // The restore flag is set before Create so that initialisation already sees it.
        dlg->m_bRestore = restore;
        EXPECT_TRUE(dlg->Create(nullptr));
        return *dlg;
    }
    ~Basyo() {
        if (dlg)
            dlg->DestroyWindow();
    }
};

TEST(BasyoDialog, ZonesLoadTwoLayers) {
    struct Case {
        double v[4]; // layer-1 designation, layer-2 designation, layer-1 count, layer-2 count
        int runs;
        double zone[4];     // what the zone loader puts into the engine
        double position[4]; // and the position loader
    };
    // Row 1 has both layers, so both loaders copy all four values. Row 2 has layer 2 empty: the
    // zone loader writes 0 for it while the position loader keeps NE. Row 3 has no layer-1
    // designation, so nothing runs and only the layer-1 count is copied.
    const Case cases[] = {
        {{29, 25, 24, 12}, 1, {29, 25, 24, 12}, {29, 25, 24, 12}},
        {{29, NE, 24, NE}, 1, {29, 0, 24, 0}, {29, NE, 24, NE}},
        {{NE, 25, 24, 12}, 0, {NE, NE, 24, NE}, {NE, NE, 24, NE}},
    };
    HeadlessSession ui;
    Basyo t;
    t.s.AddPosition("継手", 8.0, NE);
    B& dlg = t.Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs);
        std::copy_n(c.v, 4, t.s.settings.m_adSmax);
        CheckPosition& p = t.s.settings.m_Positions.GetAt(0);
        for (int i = 0; i < 4; ++i)
            p.adSection[i] = c.v[i];
        auto zone = std::make_unique<COuryokuCalc>(t.s.design.get());
        auto named = std::make_unique<COuryokuCalc>(t.s.design.get());
        // The engines are pre-filled with NE so that any slot a loader leaves alone shows up as
        // NE.
        std::fill_n(zone->m_adZoneSection, 4, NE);
        std::fill_n(named->m_adZoneSection, 4, NE);
        EXPECT_EQ(dlg.LoadSmaxSection(*zone), c.runs);
        EXPECT_EQ(dlg.LoadPositionSection(*named, 0), c.runs);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(zone->m_adZoneSection[i], c.zone[i]) << i;
            EXPECT_EQ(named->m_adZoneSection[i], c.position[i]) << i;
        }
        // The check depth comes from the position, 8.0, whether or not the position runs.
        EXPECT_EQ(named->m_dCheckDepthA, 8.0);
    }
}

TEST(BasyoDialog, TheMmaxEditsFollowTheMmaxBoxAndShowTheirPitches) {
    HeadlessSession ui;
    Basyo t;
    B& dlg = t.Open();
    HeadlessDriver d(&dlg);
    const B::ZoneIds& m = B::kZones[0];
    EXPECT_TRUE(d.Item(m.bar1).IsWindowEnabled());
    EXPECT_EQ(d.Item(m.bar2).GetWindowText(), "25");
    // 2π(0.5 m - 15 cm) / 24 and 2π(0.5 m - 15 cm - 10 cm) / 12.
    EXPECT_EQ(d.Item(m.pitch1).GetWindowText(), "91.6");
    EXPECT_EQ(d.Item(m.pitch2).GetWindowText(), "130.9");
    // The first click unchecks Mmax and disables the four bar edits, and the second click checks
    // it again.
    d.Click(CCalcDialog::kMmax);
    for (int id : {m.bar1, m.count1, m.bar2, m.count2})
        EXPECT_FALSE(d.Item(id).IsWindowEnabled()) << id;
    d.Click(CCalcDialog::kMmax);
    // Focus is moved away after typing so the kill-focus handler stores the count. A count of 0
    // then leaves the pitch blank.
    d.Focus(m.count2);
    d.SetText(m.count2, "0");
    d.Focus(m.bar1);
    EXPECT_EQ(+t.s.settings.m_adMmax[3], 0.0);
    EXPECT_EQ(d.Item(m.pitch2).GetWindowText(), "");
}

TEST(BasyoDialog, TheReducedSectionForTheReinforcementCheck) {
    struct Case {
        const char* what;
        double half[4], smax[4];
        std::vector<std::array<double, 4>> positions;
        double handed[4]; // layer-1 count, designation, layer-2 count, designation
    };
    const Case cases[] = {
        {"an empty M1/2 zone hands over nothing", {NE, NE, NE, NE}, {22, NE, 20, NE}, {}, {NE, NE, NE, NE}},
        {"the smallest below M1/2, first of equals",
         {25, NE, 20, NE},
         {22, NE, 20, NE},
         {{19, NE, 20, NE}, {38, NE, 5, NE}, {32, NE, 20, NE}},
         {20, 19, NE, NE}},
        {"a second layer counts", {25, 16, 20, 10}, {25, NE, 20, NE}, {}, {20, 25, NE, NE}},
        {"none below: the M1/2 zone",
         {19, NE, 20, NE},
         {25, NE, 20, NE},
         {{0, NE, 20, NE}},
         {20, 19, NE, NE}},
    };
    // Each case builds a fresh session and fixture, because positions must be added before the
    // dialog opens. The expected values are ordered as layer-1 count then designation.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessSession ui;
        Basyo t;
        std::copy_n(c.half, 4, t.s.settings.m_adHalf);
        std::copy_n(c.smax, 4, t.s.settings.m_adSmax);
        for (const auto& v : c.positions) {
            CheckPosition& p = t.s.AddPosition("P", 1.0, NE);
            for (int i = 0; i < 4; ++i)
                p.adSection[i] = v[i];
        }
        B& dlg = t.Open();
        double out[4];
        dlg.SectionChangeBars(out);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(out[i], c.handed[i]) << i;
    }
}

TEST(BasyoDialog, SideDialogsEndedWithCancelLeaveTheDesign) {
    HeadlessSession ui;
    Basyo t;
    B& dlg = t.Open();
    dlg.m_nRebarCheckDone = 1;
    HeadlessDriver d(&dlg);
    // Snapshot takes the design's bytes so that Unchanged can compare them after both side dialogs
    // close.
    const std::vector<unsigned char> before = t.s.design.Snapshot();
    // The script answers yes to the update question and then escapes each side dialog. StepsLeft
    // being false shows that every scripted step was used.
    ui.services.AnswerNext(IDYES); // take the dialog's bars
    ui.services.Then([&] { ui.driver.Escape(); });
    d.Click(B::kRebarAmount);
    ui.services.Then([&] { ui.driver.Escape(); });
    d.Click(B::kRingDesign);
    EXPECT_FALSE(ui.services.StepsLeft());
    EXPECT_EQ(ui.services.LastMessage(), "鉄筋の情報を更新しますか？");
    EXPECT_TRUE(t.s.design.Unchanged(before));
    EXPECT_EQ(dlg.m_nRebarCheckDone, 1);
}

TEST(BasyoDialog, ExportBlock) {
    HeadlessSession ui;
    Basyo t;
    // The work folder is named after the process id so that parallel test runs do not share
    // excel.dat.
    const auto folder = std::filesystem::temp_directory_path() / ("zeko_basyo_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    SetWorkFolder(*t.s.design.get(), folder.string());
    AddPair(t.previous, {"Smax",
                         "レベル1地震",
                         2,
                         2,
                         1,
                         6.5,
                         {{21, 9.5}, {22, 120.0}, {23, 0.5}, {24, 12.0}, {25, 200.0}, {28, 0.45}}});
    // Opening with restore 1 fills the grid from the previous pair, which has 17 columns with τ in
    // column 16.
    B& dlg = t.Open(1);
    EXPECT_EQ(dlg.m_grid.GetCols(), 17);
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 16), "τ");
    HeadlessDriver(&dlg).Click(CCalcDialog::kExcel);
    const std::string bytes = ReadBytes(folder / "excel.dat");
    // The folder is removed before the golden comparison, so a failing comparison does not leave
    // it behind.
    std::filesystem::remove_all(folder);
    ExpectGolden(bytes, "excel_cast_in_place.dat");
    EXPECT_TRUE(bytes.find(",OK,OK,OUT\r\n") != std::string::npos);
}

} // namespace
} // namespace zeko
