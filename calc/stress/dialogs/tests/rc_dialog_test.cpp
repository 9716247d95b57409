// The RC stress-check dialog, run headless: the bar edits with their pitches, the zone loaders,
// the columns of the two shear approaches with their export judgements, the 任意 box and help.
#include "calc/stress/dialogs/rc_dialog.hpp"
#include "calc/stress/dialogs/tests/stress_dialog_fixture.hpp"

#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "platform/help_topics.hpp"
#include "record/work_folder.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace zeko {
namespace {

using R = CCalcRCDialog;
using test::AddPair;
using test::StressDesign;

// A 15 cm bar cover on the 1.0 m pile, the half zone on, Mmax with bar 25 × 24 and half with bar
// 25 × 20, all set before Open reads the settings.
struct Rc {
    StressDesign s{kPileRc};
    CStressResultList previous;
    std::unique_ptr<R> dlg;

    Rc() {
        s.design->m_aBarCover[0] = 15.0;
        s.settings.m_bHalf = 1;
        s.settings.m_adMmax[0] = 25;
        s.settings.m_adMmax[2] = 24;
        s.settings.m_adHalf[0] = 25;
        s.settings.m_adHalf[2] = 20;
    }
    R& Open(int restore = 0) {
        dlg = std::make_unique<R>(nullptr, &s.settings, &previous, s.selection, &s.nsf);
        dlg->m_bRestore = restore;
        EXPECT_TRUE(dlg->Create(nullptr));
        return *dlg;
    }
    ~Rc() {
        if (dlg)
            dlg->DestroyWindow();
    }
};

TEST(RcDialog, BarEditsAndTheirPitch) {
    struct Case {
        int id;
        const char* typed;
        double bar, count;
        const char* shown;
        const char* pitch; // 2π(0.5 m - 15 cm) / n
    };
    // Each case types one value and leaves the edit. 22.7 is stored as 22, count 0 blanks the
    // pitch, and 1001 is refused so the count returns to 20. Twenty bars give 2π·350 mm / 20 ≈
    // 110.0, and 1000 bars give 2.2.
    const Case cases[] = {
        {R::kHalfBar, "22.7", 22, 20, "22", "110.0"},
        {R::kHalfBar, "20", 25, 20, "25", "110.0"}, // D20 is no bar: the previous one stays
        {R::kHalfCount, "0", 25, 0, "0", ""},
        {R::kHalfCount, "1000", 25, 1000, "1000", "2.2"},
        {R::kHalfCount, "1001", 25, 20, "20", "110.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        HeadlessSession ui;
        Rc t;
        R& dlg = t.Open();
        HeadlessDriver d(&dlg);
        // Mmax pitch from the constructor's 24 bars: 2π·350 / 24 ≈ 91.63, shown as 91.6.
        EXPECT_EQ(d.Item(R::kMmaxPitch).GetWindowText(), "91.6");
        d.Focus(c.id);
        d.SetText(c.id, c.typed);
        // Moving focus to the other half edit is what commits the typed text.
        d.Focus(c.id == R::kHalfBar ? R::kHalfCount : R::kHalfBar);
        EXPECT_EQ(+t.s.settings.m_adHalf[0], c.bar);
        EXPECT_EQ(+t.s.settings.m_adHalf[2], c.count);
        EXPECT_EQ(d.Item(c.id).GetWindowText(), c.shown);
        EXPECT_EQ(d.Item(R::kHalfPitch).GetWindowText(), c.pitch);
    }
}

TEST(RcDialog, ZonesLoadTheirBars) {
    struct Case {
        double bar, count;
        int runs;
    };
    // A bar or count not entered stops the zone, while 0 bars of size 0 still run.
    const Case cases[] = {{22, 20, 1}, {0, 0, 1}, {kNotEntered, 20, 0}, {22, kNotEntered, 0}};
    HeadlessSession ui;
    Rc t;
    t.s.AddPosition("継手", 4.5, kNotEntered);
    R& dlg = t.Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        t.s.settings.m_adSmax[0] = c.bar;
        t.s.settings.m_adSmax[2] = c.count;
        CheckPosition& p = t.s.settings.m_Positions.GetAt(0);
        p.adSection[0] = c.bar;
        p.adSection[2] = c.count;
        // Fresh calculation objects each case. The zone section is copied even when the loader
        // returns 0, as the checks below show for every case.
        auto e = std::make_unique<COuryokuCalc>(t.s.design.get());
        EXPECT_EQ(dlg.LoadSmaxSection(*e), c.runs);
        EXPECT_EQ(e->m_adZoneSection[0], c.bar);
        EXPECT_EQ(e->m_adZoneSection[2], c.count);
        auto named = std::make_unique<COuryokuCalc>(t.s.design.get());
        EXPECT_EQ(dlg.LoadPositionSection(*named, 0), c.runs);
        EXPECT_EQ(named->m_adZoneSection[2], c.count);
        EXPECT_EQ(named->m_dCheckDepthA, 4.5);
        // The position name reaches the calculation in CP932, as AddPosition stored it.
        EXPECT_STREQ(named->m_szPosName, ToCp932("継手").c_str());
    }
}

using test::ExpectGolden;
using test::ReadBytes;

TEST(RcDialog, TheShearApproachChoosesColumnsAndJudgements) {
    struct Case {
        int approach;
        bool tauShown, psShown;
        const char* judgements; // σc, σs, τ, Ps of the first row
        const char* golden;
    };
    // Approach 1 keeps the τ columns 13 and 16 and hides Ps in 17; approach 2 does the reverse.
    // The export leaves the hidden one's judgement empty.
    const Case cases[] = {{1, true, false, ",OK,OUT,OK,\r\n", "excel_rc.dat"},
                          {2, false, true, ",OK,OUT,,OK\r\n", "excel_rc_ps.dat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.approach);
        HeadlessSession ui;
        Rc t;
        t.s.design->m_nShearMethod = static_cast<int16_t>(c.approach);
        const auto folder =
            std::filesystem::temp_directory_path() / ("zeko_rc_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        SetWorkFolder(*t.s.design.get(), folder.string());
        // σc 5 ≤ 8, σs 150 > 140, τ 0.3 ≤ 0.4, Ps 120 ≥ |S| 50.
        AddPair(t.previous,
                {"Mmax",
                 "常時",
                 1,
                 1,
                 0,
                 0.5,
                 {{21, 5.0}, {22, 150.0}, {23, 0.3}, {24, 8.0}, {25, 140.0}, {30, 0.4}, {50, 120.0}}});
        R& dlg = t.Open(1);
        CKuiGrid& g = dlg.m_grid;
        ASSERT_EQ(g.GetCols(), 18);
        EXPECT_EQ(g.GetColHidden(13), !c.tauShown);
        EXPECT_EQ(g.GetColHidden(16), !c.tauShown);
        EXPECT_EQ(g.GetColHidden(17), !c.psShown);
        EXPECT_EQ(g.GetTextMatrix(0, 17), "Ps\n(kN)");
        EXPECT_EQ(g.GetTextMatrix(2, 14), "5.000");
        HeadlessDriver(&dlg).Click(CCalcDialog::kExcel);
        const std::string bytes = ReadBytes(folder / "excel.dat");
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(bytes.starts_with(WithCrLf(ToCp932("RC杭\n1\n"))));
        // 杭 takes two CP932 bytes, so the second line's CRLF sits at 7 and 8. Searching from 8
        // finds the third line's end and the outer find finds the fourth's, so `first` runs
        // through the fourth line.
        const std::string first = bytes.substr(0, bytes.find("\r\n", bytes.find("\r\n", 8) + 2) + 2);
        EXPECT_TRUE(first.ends_with(c.judgements)) << first;
        // Four newlines in all: the two header lines plus one per restored record.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4);
        ExpectGolden(bytes, c.golden);
    }
}

TEST(RcDialog, TheNamedBoxEnablesItsControlsAndHelpOpens) {
    HeadlessSession ui;
    Rc t;
    R& dlg = t.Open();
    HeadlessDriver d(&dlg);
    // These controls follow the 任意 box. The Mmax bar edit is checked apart, and only before the
    // click, as disabled too.
    const int ids[] = {R::kPositionBar,        R::kPositionCount,       CCalcDialog::kName,
                       CCalcDialog::kDistance, CCalcDialog::kPositions, CCalcDialog::kAdd,
                       CCalcDialog::kDelete};
    for (int id : ids)
        EXPECT_FALSE(d.Item(id).IsWindowEnabled()) << id;
    EXPECT_FALSE(d.Item(R::kMmaxBar).IsWindowEnabled());
    d.Click(CCalcDialog::kNamed);
    for (int id : ids)
        EXPECT_TRUE(d.Item(id).IsWindowEnabled()) << id;
    d.Click(R::kHelp);
    // One help request, for the contents topic.
    ASSERT_EQ(ui.services.HelpShown().size(), 1u);
    EXPECT_EQ(ui.services.HelpShown()[0].second, HelpTopicPath(HelpTopicId::Contents));
}

} // namespace
} // namespace zeko
