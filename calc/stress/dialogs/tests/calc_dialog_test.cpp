// The stress-check dialog base, run headless on a steel-pipe design with stability results: the
// order of the zone runs, an engine without springs, the piles a run leaves out, the result grid
// and its buttons, one check box per pair, Apply to the parent, the named positions, Return on
// every kind's controls, and excel.dat against golden files (CP932, CR LF).
#include "calc/stress/dialogs/tests/stress_dialog_fixture.hpp"

#include <gtest/gtest.h>

#include "calc/section/dialogs/masatu_dlg.hpp"
#include "calc/stress/dialogs/basyo_dialog.hpp"
#include "calc/stress/dialogs/phc_dialog.hpp"
#include "calc/stress/dialogs/rc_dialog.hpp"
#include "calc/stress/dialogs/sc_dialog.hpp"
#include "platform/headless.hpp"
#include "platform/tests/return_key.hpp"
#include "record/work_folder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace zeko {
namespace {

using test::AddPair;
using test::StressDesign;
using test::StubParent;

// Rows 0 and 1 are the two header rows; each pair then takes four rows, so pair k starts at kR0 +
// 4k and a grid of n pairs has 2 + 4n rows.
constexpr long kR0 = 2; // first data row

// Reads the text of one grid cell. The grid checks use it to stay short.
std::string Cell(CCalcDialog& d, long row, long col) {
    return d.m_grid.GetTextMatrix(row, col);
}

// The dialogs of the seven pile kinds, as the section calculation makes them.
struct Kind {
    // Used only in SCOPED_TRACE, so a failure names the kind it came from.
    const char* name;
    // Passed to StressDesign so that the design matches the dialog built by `make`.
    int pileKind;
    // Builds the kind's dialog on the given parent, design and previous results, and returns it as
    // the common base.
    std::function<std::unique_ptr<CCalcDialog>(CWnd*, StressDesign&, CStressResultList*)> make;
};

// Each kind except cast-in-place shares this constructor shape: settings, previous list, pile
// selection and the negative-friction data, all taken from one StressDesign.
template <class Dialog>
std::unique_ptr<CCalcDialog> Make(CWnd* parent, StressDesign& s, CStressResultList* p) {
    return std::make_unique<Dialog>(parent, &s.settings, p, s.selection, &s.nsf);
}

// Built once as function-local statics. The cast-in-place dialog takes an extra ring result, so
// its lambda passes the address of `ring`, which outlives every dialog made from the list.
const std::vector<Kind>& SevenKinds() {
    static RingDesignResult ring;
    static const std::vector<Kind> kinds = {
        {"steel pipe", kPileSteelPipe, Make<CCalcSPPDialog>},
        {"RC", kPileRc, Make<CCalcRCDialog>},
        {"PHC", kPilePhc, Make<CCalcPHCDialog>},
        {"cast-in-place", kPileCastInPlace,
         [](CWnd* parent, StressDesign& s, CStressResultList* p) -> std::unique_ptr<CCalcDialog> {
             return std::make_unique<CCalcBasyoDialog>(parent, &s.settings, p, s.selection, &s.nsf, &ring);
         }},
        {"H-steel", kPileHSteel, Make<CCalcHSPCDialog>},
        {"SC", kPileSc, Make<CCalcSCDialog>},
        {"soil-cement", kPileSoilCement, Make<CCalcHYSCDialog>},
    };
    // The order here is the order in which the loops of the kind tests visit the kinds.
    return kinds;
}

// H-steel zones always load; this one answers as the table says and notes every call.
class RecordingDialog : public CCalcHSPCDialog {
  public:
    using CCalcHSPCDialog::CCalcHSPCDialog;
    // Records each zone or position name in call order. It returns 0 for a name that is a key of
    // `refused` and 1 for any other, so a table row decides which loads fail; only the key's
    // presence matters.
    int Answer(const std::string& what) {
        calls.push_back(what);
        auto it = refused.find(what);
        return it == refused.end() ? 1 : 0;
    }
    // These three zone loaders skip the base loader entirely; their outcome comes from the table
    // alone.
    int LoadMmaxSection(COuryokuCalc&) override { return Answer("Mmax"); }
    int LoadHalfMmaxSection(COuryokuCalc&) override { return Answer("1/2Mmax"); }
    int LoadSmaxSection(COuryokuCalc&) override { return Answer("Smax"); }
    // Runs the base loader first, so the engine holds the section at position i, then answers
    // under that position's name. The name is converted with ToUtf8 so it can match the UTF-8 keys
    // of the table.
    int LoadPositionSection(COuryokuCalc& e, int i) override {
        CCalcHSPCDialog::LoadPositionSection(e, i);
        return Answer(ToUtf8(m_pSettings->m_Positions.GetAt(i).Name()));
    }
    // Every name asked for, in order. A test clears it before a second run so that only that run's
    // calls are seen.
    std::vector<std::string> calls;
    // Names whose load answers 0. The mapped value is ignored.
    std::map<std::string, int> refused;

    // With `noSprings` every engine fails to make its lateral springs.
    bool noSprings = false;

  protected:
    // With `noSprings` set, each new engine gets status 1. The test expects the dialog then to
    // report the lateral-spring message and to run no zone.
    std::unique_ptr<COuryokuCalc> NewEngine() override {
        auto e = CCalcHSPCDialog::NewEngine();
        if (noSprings)
            e->m_nStatus = 1;
        return e;
    }
};

// Results hold two records per pair, so stepping by 2 takes one position name per pair, from the
// pair's first record.
std::vector<std::string> PositionsOfPairs(const CStressResultList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetSize(); i += 2)
        out.push_back(ToUtf8(std::string_view(list.GetAt(i).szPosition)));
    return out;
}

TEST(CalcDialog, ZonesRunInOrderAndFieldWeldPositionsFirst) {
    // flags are the Mmax, 1/2Mmax, Smax and named switches in that order; calls are the expected
    // load requests; runs are the positions of the pairs that are kept.
    struct Case {
        int flags[4];
        std::vector<std::string> refused;
        std::vector<std::string> calls;
        std::vector<std::string> runs;
    };
    // Case 1 runs everything. Case 2 shows that a refused load is still asked for but leaves no
    // pair: 1/2Mmax and B are dropped. Case 3 drops Smax. Case 4 asks for nothing at all.
    const Case cases[] = {
        {{1, 1, 1, 1},
         {},
         {"Mmax", "1/2Mmax", "Smax", "現場溶接", "現場溶接", "A", "B"},
         {"Mmax", "1/2Mmax", "Smax", "現場溶接", "現場溶接", "A", "B"}},
        {{0, 1, 0, 1},
         {"1/2Mmax", "B"},
         {"1/2Mmax", "現場溶接", "現場溶接", "A", "B"},
         {"現場溶接", "現場溶接", "A"}},
        {{1, 0, 1, 0}, {"Smax"}, {"Mmax", "Smax"}, {"Mmax"}},
        {{0, 0, 0, 0}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // The expected call counts 7, 5, 2 and 0 tell the four cases apart in a failure message.
        SCOPED_TRACE(c.calls.size());
        HeadlessSession ui;
        StressDesign s(kPileHSteel);
        // One pile of the first case: one pair per zone run.
        std::memset(s.selection, 0, sizeof s.selection);
        // Only one pile is selected, so each kept run adds exactly one pair.
        s.selection[0][0] = 1;
        s.AddPosition("A", 1.0, kNotEntered);
        s.AddPosition("現場溶接", 2.0, kNotEntered);
        s.AddPosition("B", 3.0, kNotEntered);
        s.AddPosition("現場溶接", 4.0, kNotEntered); // added last, run among the first
        s.settings.m_bMmax = c.flags[0];
        s.settings.m_bHalf = c.flags[1];
        s.settings.m_bSmax = c.flags[2];
        s.settings.m_bNamed = c.flags[3];
        CStressResultList previous;
        RecordingDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
        // Only the key matters to Answer; the value 1 is arbitrary.
        for (const std::string& r : c.refused)
            dlg.refused[r] = 1;
        ASSERT_TRUE(dlg.Create(nullptr));
        HeadlessDriver driver(&dlg);
        driver.Click(CCalcDialog::kCalculate);
        EXPECT_EQ(dlg.calls, c.calls);
        EXPECT_EQ(PositionsOfPairs(dlg.m_Results), c.runs);
        // Two header rows plus four per kept pair: for the first case, 2 + 4 × 7 = 30 rows.
        EXPECT_EQ(dlg.m_grid.GetRows(), 2 + 4L * static_cast<long>(c.runs.size()));
        // A refused load must not raise any message box.
        EXPECT_TRUE(ui.services.Messages().empty()) << ui.services.LastMessage();
        // Only the first case keeps seven pairs. Pair j's first record is at index 2j, so indices
        // 6 and 8 are pairs 3 and 4, the two field-weld runs.
        if (c.runs.size() == 7) {
            // The two field-weld positions in list order: distances 2 and 4.
            EXPECT_EQ(+dlg.m_Results.GetAt(6).item.dDistance, 2.0);
            EXPECT_EQ(+dlg.m_Results.GetAt(8).item.dDistance, 4.0);
        }
        dlg.DestroyWindow();
    }
}

TEST(CalcDialog, WithoutLateralSpringsTheRunStopsAndLeavesNoResults) {
    HeadlessSession ui;
    StressDesign s(kPileHSteel);
    CStressResultList previous;
    RecordingDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
    ASSERT_TRUE(dlg.Create(nullptr));
    HeadlessDriver driver(&dlg);
    driver.Click(CCalcDialog::kCalculate);
    // The first run fills the results, so the second run can be seen to clear them; 18 records are
    // nine pairs.
    ASSERT_EQ(dlg.m_Results.GetSize(), 18);
    // Set between the runs, so only the engine of the second run lacks springs.
    dlg.noSprings = true;
    dlg.calls.clear();
    driver.Click(CCalcDialog::kCalculate);
    EXPECT_EQ(ui.services.LastMessage(), "軸直角バネ定数が作成できません");
    // The earlier 18 records are dropped rather than kept beside the failure.
    EXPECT_EQ(dlg.m_Results.GetSize(), 0);
    EXPECT_TRUE(dlg.calls.empty()) << "no zone ran on missing springs";
    // Only the two header rows remain.
    EXPECT_EQ(dlg.m_grid.GetRows(), 2);
    dlg.DestroyWindow();
}

TEST(CalcDialog, PilesARunCannotComputeAreReportedByZone) {
    HeadlessSession ui;
    StressDesign s;
    s.settings.m_bMmax = 1;
    s.settings.m_bHalf = 1;
    s.settings.m_adHalf[0] = 1.0; // within the corrosion allowance: no section left
    CStressResultList previous;
    CCalcSPPDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
    ASSERT_TRUE(dlg.Create(nullptr));
    HeadlessDriver(&dlg).Click(CCalcDialog::kCalculate);
    // The Mmax zone still yields nine pairs (18 records); the 1/2Mmax zone adds none.
    EXPECT_EQ(dlg.m_Results.GetSize(), 18) << "the Mmax zone";
    // The failures of a zone are summed into one message with a count, not one message per pile.
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_EQ(ui.services.LastMessage(),
              "計算結果に含まれない杭があります。\n1/2Mmax：9 件の杭が計算できませんでした。");
    dlg.DestroyWindow();
}

// A steel-pipe calculation of every zone and a named position, then the grid.
TEST(CalcDialog, TheGridShowsEveryPairInFourRows) {
    // Head fixity 3 and 2. With 2, the columns checked below show "---" instead of values.
    for (int headFix : {3, 2}) {
        SCOPED_TRACE(headFix);
        HeadlessSession ui;
        StressDesign s(kPileSteelPipe, headFix);
        // All four zones are switched on, and the named zone gets the one position added below.
        s.settings.m_bMmax = s.settings.m_bHalf = s.settings.m_bSmax = s.settings.m_bNamed = 1;
        s.settings.m_adHalf[0] = 10.0;
        s.settings.m_adSmax[0] = 10.0;
        s.AddPosition("継手", 5.0, 9.0);
        CStressResultList previous;
        CCalcSPPDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
        ASSERT_TRUE(dlg.Create(nullptr));
        // The first header cell differs before any pairs exist.
        EXPECT_EQ(Cell(dlg, 0, 0), "杭種\n番号") << "no pairs yet";
        HeadlessDriver(&dlg).Click(CCalcDialog::kCalculate);
        // Four zones of nine piles give 36 pairs: 72 records and 2 + 144 grid rows.
        const int pairs = 4 * 9;
        ASSERT_EQ(dlg.m_Results.GetSize(), 2 * pairs);
        CKuiGrid& g = dlg.m_grid;
        ASSERT_EQ(g.GetRows(), 2 + 4 * pairs);
        EXPECT_EQ(g.GetCols(), 17);
        EXPECT_EQ(Cell(dlg, 0, 0), "杭No");
        EXPECT_EQ(Cell(dlg, 1, 12), "σsa");
        EXPECT_EQ(Cell(dlg, 0, 14), "応力度(N/mm2)");
        // The first pair of each zone. The zones fill blocks of nine pairs in the order Mmax,
        // 1/2Mmax, Smax, named, and each block has its own background in column 5.
        const std::map<int, COLORREF> zoneColour = {
            {0, 0xFFFFCC}, {9, 0xCCFFCC}, {18, 0xFFCCFF}, {27, 0xFFFFFF}};
        for (auto [k, colour] : zoneColour) {
            // r is the first grid row of pair k.
            const long r = kR0 + 4L * k;
            const StressResult& a = dlg.m_Results.GetAt(2 * k);
            for (long row = r; row <= r + 2; ++row)
                EXPECT_EQ(g.GetCell(CellProperty::BackColor, row, 5), static_cast<long>(colour)) << k;
            // Rows r and r + 2 hold the visible lines of the pair; rows r + 1 and r + 3 are
            // hidden.
            EXPECT_FALSE(g.GetRowHidden(r));
            EXPECT_TRUE(g.GetRowHidden(r + 1));
            EXPECT_FALSE(g.GetRowHidden(r + 2));
            EXPECT_TRUE(g.GetRowHidden(r + 3));
            // State 1 is a checked box and 2 a cleared one, as the button tests below show.
            EXPECT_EQ(g.GetCell(CellProperty::Checked, r, 1), 1);
            EXPECT_EQ(Cell(dlg, r + 3, 1), "a");
            EXPECT_EQ(Cell(dlg, r, 0), " 1");
            EXPECT_EQ(Cell(dlg, r, 3), "橋軸\n方向");
            EXPECT_EQ(Cell(dlg, r, 4), "常時\r\n浮力無視");
            EXPECT_EQ(Cell(dlg, r, 5), "---");
            // Row r shows the fixed-head line and row r + 2 the hinged line.
            EXPECT_EQ(Cell(dlg, r, 7), "固定");
            EXPECT_EQ(Cell(dlg, r + 2, 7), "ヒンジ");
            // The hinged row takes its values from the pair's second record: column 16 comes from
            // slot 17 of record 2k + 1.
            EXPECT_EQ(Cell(dlg, r + 2, 16),
                      FormatDouble("%0.3f", dlg.m_Results.GetAt(2 * k + 1).item.Slot(17)));
            if (headFix == 2) {
                for (long col : {6L, 8L, 9L, 10L, 11L, 16L})
                    EXPECT_EQ(Cell(dlg, r, col), "---") << col;
            } else {
                EXPECT_EQ(Cell(dlg, r, 6), FormatDouble("%0.3f", a.item.dDistance));
                EXPECT_EQ(Cell(dlg, r, 11), FormatDouble("%0.3f", a.item.Slot(13)));
            }
            // σmax, σmin, τ: the colours follow the records also under "---".
            const bool ok = std::fabs(a.item.Slot(13)) >= std::fabs(a.item.Slot(11));
            EXPECT_EQ(g.GetCell(CellProperty::ForeColor, r, 14), static_cast<long>(ok ? 0xFF0000 : 0x0000FF));
        }
        // Pair 27 is the first of the named zone, and column 2 shows the position's name there.
        EXPECT_EQ(Cell(dlg, kR0 + 4 * 27, 2), "継手");
        // Rows r + 2 of pairs 12 and 15 show that the load-case label is set per row, not once per
        // zone.
        EXPECT_EQ(Cell(dlg, kR0 + 4 * 12 + 2, 4), "レベル1地震\r\n浮力無視");
        EXPECT_EQ(Cell(dlg, kR0 + 4 * 15 + 2, 4), "レベル2地震\r\n浮力考慮");
        EXPECT_EQ(Cell(dlg, kR0 + 4 * 15, 3), "直角\n方向");
        dlg.DestroyWindow();
    }
}

// Three restored pairs shown, not checked (cleared by the user) and never set.
struct Restored {
    // The members are declared in this order so that `s` and `previous` exist before `dlg`, which
    // keeps pointers into both.
    StressDesign s;
    CStressResultList previous;
    CCalcSPPDialog dlg{nullptr, &s.settings, &previous, s.selection, &s.nsf};

    // Pair 0 keeps the value AddPair gives it, both records of pair 1 get 2, and both records of
    // pair 2 get 0.
    Restored() {
        for (int k = 0; k < 3; ++k)
            AddPair(previous, {"Mmax", "常時", k + 1.0, 1, 0, 0.5, {{11, 100.0}, {13, 140.0}}});
        previous.GetAt(2).bShown = previous.GetAt(3).bShown = 2;
        previous.GetAt(4).bShown = previous.GetAt(5).bShown = 0;
        // With m_bRestore set, Create shows the previous pairs instead of calculating.
        dlg.m_bRestore = 1;
        EXPECT_TRUE(dlg.Create(nullptr));
    }
    // Destroys the window while the design and the list it points into still exist.
    ~Restored() { dlg.DestroyWindow(); }
    // State of pair k's box, read on the pair's first row.
    long State(int k) const { return dlg.m_grid.GetCell(CellProperty::Checked, kR0 + 4L * k, 1); }
    bool Hidden(int k) const { return dlg.m_grid.GetRowHidden(kR0 + 4L * k); }
};

TEST(CalcDialog, CheckAndShowButtonsWorkOnRestoredPairs) {
    HeadlessSession ui;
    Restored t;
    HeadlessDriver driver(&t.dlg);
    // The dialog takes over the three restored pairs as its own six records.
    ASSERT_EQ(t.dlg.m_Results.GetSize(), 6) << "the previous results are the dialog's";
    EXPECT_EQ(t.State(0), 1);
    // A stored 0 and a stored 2 both show as a cleared box (2).
    EXPECT_EQ(t.State(1), 2);
    EXPECT_EQ(t.State(2), 2);

    // Pairs whose box is cleared are hidden; the checked pair stays visible.
    driver.Click(CCalcDialog::kHideUnchecked);
    EXPECT_FALSE(t.Hidden(0));
    EXPECT_TRUE(t.Hidden(1));
    EXPECT_TRUE(t.Hidden(2));
    driver.Click(CCalcDialog::kShowAll);
    EXPECT_FALSE(t.Hidden(1));
    EXPECT_FALSE(t.Hidden(2));

    // Invert swaps states 1 and 2 on each pair.
    driver.Click(CCalcDialog::kInvert);
    EXPECT_EQ(t.State(0), 2);
    EXPECT_EQ(t.State(1), 1) << "a box the user cleared is checked";
    EXPECT_EQ(t.State(2), 1);

    driver.Click(CCalcDialog::kUncheckAll);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(t.State(k), 2);
    driver.Click(CCalcDialog::kCheckAll);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(t.State(k), 1);
}

TEST(CalcDialog, ApplyStoresTheChecksAndSendsTheDialogToTheParent) {
    HeadlessSession ui;
    StressDesign s;
    CStressResultList previous;
    for (int k = 0; k < 2; ++k)
        AddPair(previous, {"Mmax", "常時", k + 1.0, 1, 0, 0.5, {}});
    StubParent parent;
    // Mmax is off and 1/2Mmax is switched on in the dialog, so the test can see that Apply writes
    // the switches back to the settings.
    s.settings.m_bMmax = 0;
    CCalcSPPDialog dlg(&parent, &s.settings, &previous, s.selection, &s.nsf);
    dlg.m_bRestore = 1;
    // Queues the user's actions, to run once the modal loop has started.
    ui.services.Then([&] {
        ui.driver.Click(CCalcDialog::kHalf);
        ui.driver.ClickCell(CCalcDialog::kGrid, kR0 + 4, 1); // the user clears pair 1's box
        // Apply sends once while the dialog stays open.
        ui.driver.Click(CCalcDialog::kApply);
        EXPECT_EQ(parent.received.size(), 1u);
        ui.driver.Click(CCalcDialog::kOkButton);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(parent.received.size(), 2u) << "OK applies too";
    // Each send passes the dialog itself to the parent.
    EXPECT_EQ(parent.received[0], &dlg);
    EXPECT_EQ(s.settings.m_bHalf, 1);
    EXPECT_EQ(s.settings.m_bMmax, 0);
    const std::vector<int> shown = {dlg.m_Results.GetAt(0).bShown, dlg.m_Results.GetAt(1).bShown,
                                    dlg.m_Results.GetAt(2).bShown, dlg.m_Results.GetAt(3).bShown};
    // Pair 0 is kept (1, 1). Pair 1, cleared by the click, is stored as 2 on both of its records.
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(previous.GetAt(2).bShown, 1) << "the caller's copy changes only through the parent";
}

TEST(CalcDialog, CancelSendsNothing) {
    HeadlessSession ui;
    StressDesign s;
    CStressResultList previous;
    StubParent parent;
    CCalcSPPDialog dlg(&parent, &s.settings, &previous, s.selection, &s.nsf);
    // The only action is Cancel; neither Apply nor OK is pressed.
    ui.services.Then([&] { ui.driver.Click(CCalcDialog::kCancelButton); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(parent.received.empty());
}

TEST(CalcDialog, NamedPositionsAreAddedNamedAndDeleted) {
    HeadlessSession ui;
    StressDesign s(kPileHSteel);
    s.settings.m_bNamed = 1;
    CStressResultList previous;
    CCalcHSPCDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
    ASSERT_TRUE(dlg.Create(nullptr));
    HeadlessDriver driver(&dlg);
    auto& combo = driver.ItemAs<CComboBox>(CCalcDialog::kPositions);
    CCheckPositionList& list = s.settings.m_Positions;
    // The name edit accepts at most 20 characters as typed.
    EXPECT_EQ(driver.ItemAs<CEdit>(CCalcDialog::kName).GetLimitText(), 20);

    struct Name {
        const char* typed;
        const char* stored;
    };
    // The stored name is cut to 20 bytes: 25 letters keep their first 20, and the Japanese name
    // keeps ten two-byte characters in CP932.
    const Name names[] = {{"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
                          {"継手位置の照査を行う断面その一", "継手位置の照査を行う"}, // 20 bytes
                          {"下端", "下端"}};
    for (const Name& n : names) {
        driver.Click(CCalcDialog::kAdd);
        driver.Focus(CCalcDialog::kName);
        driver.SetText(CCalcDialog::kName, n.typed);
        // Leaving the name edit commits the text into the last position of the list.
        driver.Focus(CCalcDialog::kDistance);
        EXPECT_EQ(ToUtf8(list.GetAt(list.GetSize() - 1).Name()), n.stored);
    }
    ASSERT_EQ(combo.GetCount(), 3);
    // Each combo entry shows the position's number, so the third entry reads "3".
    EXPECT_EQ(combo.GetLBText(2), "3");

    // A distance inside the pile is taken; one beyond it is refused and the focus returns.
    driver.SetText(CCalcDialog::kDistance, "12.5");
    driver.Focus(CCalcDialog::kName);
    EXPECT_EQ(+list.GetAt(2).dDistance, 12.5);
    driver.Focus(CCalcDialog::kDistance);
    // The first focus change stores 12.5. The value 31 is refused: the stored distance stays 12.5,
    // the focus goes back to the distance edit, and the edit shows the stored value with three
    // decimals.
    driver.SetText(CCalcDialog::kDistance, "31");
    driver.Focus(CCalcDialog::kName);
    EXPECT_EQ(+list.GetAt(2).dDistance, 12.5);
    EXPECT_EQ(CWnd::GetFocus(), &driver.Item(CCalcDialog::kDistance));
    EXPECT_EQ(driver.Item(CCalcDialog::kDistance).GetWindowText(), "12.500");

    // Delete removes the selected position, the last one here; the new last is then selected and
    // its name is shown.
    driver.Click(CCalcDialog::kDelete);
    EXPECT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.GetCurSel(), 1) << "the new last";
    EXPECT_EQ(driver.Item(CCalcDialog::kName).GetWindowText(), "継手位置の照査を行う");
    // After the first position is selected, two deletes empty the list, and the combo is left with
    // no selection (-1).
    combo.SetCurSel(0);
    driver.Click(CCalcDialog::kDelete);
    driver.Click(CCalcDialog::kDelete);
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), -1);
    dlg.DestroyWindow();
}

TEST(CalcDialog, OpeningTheDialogLeavesTheDesignAsItWas) {
    HeadlessSession ui;
    StressDesign s;
    s.design->m_aBarCover[0] = 15.0; // differs from the current field the pile-kind No. selects into
    s.design->m_dRebarCover = 7.0;
    // A byte snapshot, so that any change made through the dialog would show.
    const std::vector<unsigned char> before = s.design.Snapshot();
    CStressResultList previous;
    CCalcSPPDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
    ASSERT_TRUE(dlg.Create(nullptr));
    // The dialog works on its own copy of the design, where the cover value chosen for the pile
    // kind is 15.
    EXPECT_EQ(+dlg.m_Calc->m_pRecord->m_dRebarCover, 15.0) << "selected in the dialog's own copy";
    dlg.DestroyWindow();
    // The caller's design keeps 7 and all its other bytes.
    EXPECT_TRUE(s.design.Unchanged(before));
}

// Gathers the IDs of all button controls, depth first, including buttons nested inside child
// windows.
void CollectButtons(CWnd& w, std::vector<int>* ids) {
    for (CWnd* child : w.Children()) {
        if (child->Kind() == ControlKind::Button)
            ids->push_back(child->GetDlgCtrlID());
        CollectButtons(*child, ids);
    }
}

// Return never presses a push button: it moves on like Tab from each of them (OK, Apply and
// 計算実行 included), and from an edit.
TEST(CalcDialog, ReturnMovesTheFocusLikeTabAndPressesNothing) {
    for (const Kind& kind : SevenKinds()) {
        SCOPED_TRACE(kind.name);
        HeadlessSession ui;
        StressDesign s(kind.pileKind);
        s.design->m_nSijiDone = 1; // the negative-friction button is live
        s.design->m_nNegFriction = 2;
        // One named position gives the name and distance edits something to hold.
        s.settings.m_bNamed = 1;
        s.AddPosition("A", 1.0, kNotEntered);
        CStressResultList previous;
        for (int k = 0; k < 3; ++k)
            AddPair(previous, {"Mmax", "常時", k + 1.0, 1, 0, 0.5, {}});
        // Pair 1 is cleared, so the check and invert buttons have a state they would change.
        previous.GetAt(2).bShown = previous.GetAt(3).bShown = 2;
        StubParent parent;
        std::unique_ptr<CCalcDialog> dlg = kind.make(&parent, s, &previous);
        dlg->m_bRestore = 1;
        if (auto* phc = dynamic_cast<CCalcPHCDialog*>(dlg.get()))
            phc->m_PositionConst.resize(1); // its constants button is live
        ASSERT_TRUE(dlg->Create(nullptr));
        HeadlessDriver d(dlg.get());
        CKuiGrid& g = dlg->m_grid;
        g.SetRowHidden(kR0 + 8, true); // so that 全て表示 would show a change
        // What any button of the dialog changes when pressed.
        const auto state = [&] {
            std::string t = Format("%d %d %zu %d %d %zu %zu %zu %zu|", dlg->m_Results.GetSize(),
                                   s.settings.m_Positions.GetSize(), parent.received.size(),
                                   dlg->IsEnding() ? 1 : 0, d.Item(CCalcDialog::kNsfBox).GetCheck(),
                                   ui.services.Messages().size(), ui.services.ProgramsStarted().size(),
                                   ui.services.HelpShown().size(), ui.services.Problems().size());
            for (long r = kR0; r < g.GetRows(); ++r)
                t += Format("%ld%d", g.GetCell(CellProperty::Checked, r, 1), g.GetRowHidden(r) ? 1 : 0);
            return t;
        };
        std::vector<int> buttons;
        CollectButtons(*dlg, &buttons);
        // At least 13 buttons must exist; disabled ones are skipped below, and at least 11 must
        // take the focus.
        ASSERT_GE(buttons.size(), 13u);
        int tried = 0;
        for (int id : buttons) {
            if (!d.Item(id).CanTakeFocus())
                continue;
            // The helper presses Return on the button and expects the focus to move as Tab would,
            // with the fingerprint unchanged.
            test::ExpectReturnMovesOnLikeTab(d, id, state);
            ++tried;
        }
        EXPECT_GE(tried, 11);
        // Return in the name edit must move on to the distance edit without ending the dialog.
        d.Focus(CCalcDialog::kName);
        d.Enter();
        EXPECT_EQ(CWnd::GetFocus(), &d.Item(CCalcDialog::kDistance));
        EXPECT_FALSE(dlg->IsEnding());
        dlg->DestroyWindow();
    }
}

TEST(CalcDialog, TheCheckUnderNegativeSkinFriction) {
    HeadlessSession ui;
    StressDesign s;
    CDesignRecord* r = s.design.get();
    CStressResultList previous;
    // Each call builds a fresh dialog on the same design, so changes made to `r` between calls
    // take effect when the dialog is created.
    const auto open = [&](const std::function<void(CCalcSPPDialog&, HeadlessDriver&)>& user) {
        CCalcSPPDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
        ASSERT_TRUE(dlg.Create(nullptr));
        HeadlessDriver driver(&dlg);
        user(dlg, driver);
        dlg.DestroyWindow();
    };
    const auto box = [](HeadlessDriver& d) { return d.Item(CCalcDialog::kNsfBox).GetCheck(); };

    open([&](CCalcSPPDialog&, HeadlessDriver& d) {
        // On a fresh design both negative-friction controls are disabled.
        EXPECT_FALSE(d.Item(CCalcDialog::kNsfCheck).IsWindowEnabled()) << "no bearing result";
        EXPECT_FALSE(d.Item(CCalcDialog::kNsfBox).IsWindowEnabled());
    });

    r->m_nSijiDone = 1;
    r->m_nNegFriction = 2;
    // Both flags set make the check button live, but without a suitable load case it only shows
    // the message.
    open([&](CCalcSPPDialog&, HeadlessDriver& d) {
        EXPECT_TRUE(d.Item(CCalcDialog::kNsfCheck).IsWindowEnabled());
        d.Click(CCalcDialog::kNsfCheck);
        EXPECT_EQ(ui.services.LastMessage(),
                  "荷重ケースに死荷重時が見つかりません。\n安定計算で死荷重時を追加してください。");
        ui.services.ClearRecords();
        d.Click(CCalcDialog::kCalculate);
        // The calculation then offers no negative-friction check.
        EXPECT_TRUE(ui.services.Messages().empty()) << "nothing to offer without a dead load";
    });

    // Load case 0 is given kind 8 and the first entry of each check input is filled; with these
    // the calculation offers the check.
    r->m_aCases[0].m_nKind = 8;
    r->m_aNfCheck[0] = 1;
    r->m_aNfYieldPoint[0] = 235;
    r->m_aNfWallThickness[0] = 12;
    r->m_aNfCorrosion[0] = 1;
    r->m_aNfEffectiveWeight[0] = 100;
    open([&](CCalcSPPDialog&, HeadlessDriver& d) {
        // The box shows only whether the check has run, so clicking it changes nothing.
        EXPECT_EQ(box(d), 0) << "not calculated yet";
        d.Click(CCalcDialog::kNsfBox);
        EXPECT_EQ(box(d), 0) << "a click ticks no check that never ran";
        // Answers yes to the offer. The queued actions then run the friction dialog's calculation
        // and close it with OK.
        ui.services.AnswerNext(IDYES);
        ui.services.Then([&] {
            ui.driver.Click(CMasatuDlg::kCalculate);
            ui.driver.Click(IDOK);
        });
        d.Click(CCalcDialog::kCalculate);
        EXPECT_EQ(ui.services.Messages().at(0).text,
                  "負の周面摩擦による杭体照査が実行可能です。\n実行しますか？");
        // The finished check sets the flag, and the box follows it.
        EXPECT_EQ(s.nsf.m_bCalculated, 1);
        EXPECT_EQ(box(d), 1);
        d.Click(CCalcDialog::kNsfBox);
        EXPECT_EQ(box(d), 1) << "nor clears one that ran";
        // Switched off in the check, the calculation no longer counts.
        ui.services.Then([&] {
            ui.driver.Click(CMasatuDlg::kCheckOff);
            ui.driver.Click(IDOK);
        });
        d.Click(CCalcDialog::kNsfCheck);
        EXPECT_EQ(s.nsf.m_bCalculated, 0);
        EXPECT_EQ(box(d), 0);
    });
}

// ---- excel.dat ---------------------------------------------------------------------------------

using test::ExpectGolden;
using test::ReadBytes;

// Each test gets its own folder, named from the process ID and a suffix, so runs in parallel do
// not share excel.dat. The destructor removes the folder.
struct Export {
    HeadlessSession ui;
    StressDesign s;
    CStressResultList previous;
    std::filesystem::path folder;

    explicit Export(const char* sub, int pileKind = kPileSteelPipe) : s(pileKind) {
        folder = std::filesystem::temp_directory_path() / ("zeko_excel_" + std::to_string(::getpid()) + sub);
        std::filesystem::create_directories(folder);
        // The export writes into the design's work folder.
        SetWorkFolder(*s.design.get(), folder.string());
    }
    ~Export() { std::filesystem::remove_all(folder); }

    // Runs `kind`'s dialog on the previous pairs, `step` as the user, then the export.
    template <class Dialog> std::string Run(std::function<void(HeadlessDriver&)> step = {}) {
        Dialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
        // Restoring shows the previous pairs, so the export needs no calculation.
        dlg.m_bRestore = 1;
        EXPECT_TRUE(dlg.Create(nullptr));
        HeadlessDriver driver(&dlg);
        if (step)
            step(driver);
        driver.Click(CCalcDialog::kExcel);
        dlg.DestroyWindow();
        // Read back as raw bytes, so the CP932 encoding and CR LF line ends are compared exactly.
        return ReadBytes(folder / "excel.dat");
    }
};

// Slot and value pairs filled into each record.
const std::vector<std::pair<int, double>> kSteelValues = {{11, 95.5},  {12, -20.25}, {13, 140.0},
                                                          {14, 140.0}, {17, 12.0},   {19, 80.0}};

TEST(CalcDialogExcel, OneCheckedSteelPipePair) {
    Export x("a");
    AddPair(x.previous, {"Mmax", "常時", 1, 1, 0, 0.5, kSteelValues});
    AddPair(x.previous,
            {"1/2Mmax", "レベル1地震", 2, 2, 1, 3.25, {{11, 150.0}, {13, 140.0}, {14, 140}, {19, 80}}});
    // The first pair is cleared, so only the 1/2Mmax pair is written.
    x.previous.GetAt(0).bShown = x.previous.GetAt(1).bShown = 2;
    const std::string bytes = x.Run<CCalcSPPDialog>();
    ExpectGolden(bytes, "excel_steel_pipe.dat");
    // Four line ends: the kind name, the count 1, and one line for each of the pair's two records.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4);
    // The third line, the first record, lies after the second CR LF; its 18 commas mean 19 values.
    const std::string third = bytes.substr(bytes.find("\r\n", bytes.find("\r\n") + 2) + 2);
    EXPECT_EQ(std::count(third.begin(), third.begin() + third.find("\r\n"), ','), 18) << "19 values";
    // One program is started, with the file's full path as its only argument.
    ASSERT_EQ(x.ui.services.ProgramsStarted().size(), 1u);
    const std::vector<std::string>& argv = x.ui.services.ProgramsStarted()[0];
    ASSERT_EQ(argv.size(), 2u);
    EXPECT_EQ(std::filesystem::path(argv[0]).filename(), "Sheetor");
    EXPECT_EQ(argv[1], (x.folder / "excel.dat").string());
}

TEST(CalcDialogExcel, HSteelAndANameWithAComma) {
    Export x("b");
    // A position name containing a comma; the golden file fixes how such a name is written.
    AddPair(x.previous, {"杭頭,下", "常時", 3, 2, 0, 1.0, kSteelValues});
    ExpectGolden(x.Run<CCalcHSPCDialog>(), "excel_h_steel_comma.dat");
}

TEST(CalcDialogExcel, NoCheckedPairStillWritesTheHead) {
    Export x("c");
    AddPair(x.previous, {"Mmax", "常時", 1, 1, 0, 0.5, kSteelValues});
    const std::string bytes =
        x.Run<CCalcHYSCDialog>([](HeadlessDriver& d) { d.Click(CCalcDialog::kUncheckAll); });
    EXPECT_EQ(bytes, WithCrLf(ToCp932("鋼管ソイルセメント杭\n0\n")));
}

TEST(CalcDialogExcel, AFileThatCannotBeWrittenIsNamed) {
    Export x("d");
    AddPair(x.previous, {"Mmax", "常時", 1, 1, 0, 0.5, kSteelValues});
    const std::filesystem::path missing = x.folder / "gone";
    // The work folder is pointed at a folder that does not exist.
    SetWorkFolder(*x.s.design.get(), missing.string());
    x.Run<CCalcSPPDialog>();
    // The message names the full path of the file, and no program is started.
    EXPECT_EQ(x.ui.services.LastMessage(), (missing / "excel.dat").string() + " を作成できません。");
    EXPECT_TRUE(x.ui.services.ProgramsStarted().empty());
}

// A pair shows one check box over its rows: cleared on its ヒンジ row, the pair is not kept,
// 未チェックを非表示 hides it and the export leaves it out, in every kind.
TEST(CalcDialogExcel, APairClearedOnItsHingedRowIsClearedEverywhere) {
    for (const Kind& kind : SevenKinds()) {
        SCOPED_TRACE(kind.name);
        Export x("e", kind.pileKind);
        AddPair(x.previous, {"Mmax", "CASE-A", 1, 1, 0, 0.5, kSteelValues});
        AddPair(x.previous, {"Mmax", "CASE-B", 2, 1, 0, 0.5, kSteelValues});
        std::unique_ptr<CCalcDialog> dlg = kind.make(nullptr, x.s, &x.previous);
        dlg->m_bRestore = 1;
        ASSERT_TRUE(dlg->Create(nullptr));
        HeadlessDriver d(dlg.get());
        CKuiGrid& g = dlg->m_grid;
        // Column 1 of the pair's three rows, kR0 to kR0 + 2, is merged into one box.
        const CellRange box{kR0, 1, kR0 + 2, 1};
        EXPECT_EQ(g.GetMergedRange(kR0 + 2, 1), box) << "one box over the pair's rows";
        EXPECT_EQ(g.GetMergedRange(kR0 + 4, 1), (CellRange{kR0 + 4, 1, kR0 + 6, 1}));

        ASSERT_TRUE(d.ClickCell(CCalcDialog::kGrid, kR0 + 2, 1)); // the ヒンジ row
        // The click on the hinged row clears the state read on the pair's first row.
        EXPECT_EQ(g.GetCell(CellProperty::Checked, kR0, 1), 2);
        EXPECT_EQ(g.GetMergedRange(kR0 + 2, 1), box) << "still one box";
        d.Click(CCalcDialog::kApply);
        const std::vector<int> shown = {dlg->m_Results.GetAt(0).bShown, dlg->m_Results.GetAt(1).bShown,
                                        dlg->m_Results.GetAt(2).bShown, dlg->m_Results.GetAt(3).bShown};
        // Apply stores 2 on both records of pair 0; pair 1 stays checked.
        EXPECT_EQ(shown, (std::vector<int>{2, 2, 1, 1}));
        d.Click(CCalcDialog::kHideUnchecked);
        EXPECT_TRUE(g.GetRowHidden(kR0));
        EXPECT_TRUE(g.GetRowHidden(kR0 + 2));
        EXPECT_FALSE(g.GetRowHidden(kR0 + 4));
        d.Click(CCalcDialog::kExcel);
        const std::string bytes = ReadBytes(x.folder / "excel.dat");
        // Four line ends: the kind name, the count 1 (found below), and two record lines, all from
        // CASE-B.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4) << bytes;
        EXPECT_NE(bytes.find("\r\n1\r\n"), std::string::npos);
        EXPECT_EQ(bytes.find("CASE-A"), std::string::npos);
        EXPECT_NE(bytes.find("CASE-B"), std::string::npos);

        // Cleared on its first row and ticked again on its ヒンジ row, the pair is back.
        ASSERT_TRUE(d.ClickCell(CCalcDialog::kGrid, kR0 + 6, 1));
        ASSERT_TRUE(d.ClickCell(CCalcDialog::kGrid, kR0 + 4, 1));
        EXPECT_EQ(g.GetCell(CellProperty::Checked, kR0 + 4, 1), 1);
        EXPECT_EQ(g.GetMergedRange(kR0 + 4, 1), (CellRange{kR0 + 4, 1, kR0 + 6, 1}));
        dlg->DestroyWindow();
    }
}

// The file lies in the work folder whether or not the folder ends in a separator; when the
// spreadsheet program is missing, the message names it and says where the file is.
TEST(CalcDialogExcel, TheWorkFolderWithOrWithoutASeparator) {
    // Both forms of the work-folder path must give the same file path.
    for (const bool separator : {true, false}) {
        SCOPED_TRACE(separator);
        Export x(separator ? "f" : "g");
        AddPair(x.previous, {"Mmax", "常時", 1, 1, 0, 0.5, kSteelValues});
        CDesignRecord& rec = *x.s.design.get();
        const std::string folder = x.folder.string() + (separator ? "/" : "");
        // Zeroing the whole field first leaves no old bytes after the copied path, which is
        // written without its own terminator.
        std::memset(rec.m_szWorkDir, 0, sizeof rec.m_szWorkDir);
        std::memcpy(rec.m_szWorkDir, folder.data(), folder.size()); // as an older program wrote it
        // The next program start reports not found; the start is still recorded with its
        // arguments.
        x.ui.services.NextStartResult(StartResult::NotFound);
        const std::string bytes = x.Run<CCalcSPPDialog>();
        const std::string path = (x.folder / "excel.dat").string();
        // The head is the kind name and a count of 1.
        EXPECT_TRUE(bytes.starts_with(WithCrLf(ToCp932("鋼管杭\n1\n"))));
        ASSERT_EQ(x.ui.services.ProgramsStarted().size(), 1u);
        const std::vector<std::string>& argv = x.ui.services.ProgramsStarted()[0];
        EXPECT_EQ(argv.at(1), path);
        // The message names the program that could not be found and the path where the file was
        // saved.
        EXPECT_EQ(x.ui.services.LastMessage(),
                  ProgramNotFoundMessage(argv[0]) + "\n出力データは " + path + " に保存しました。");
    }
}

} // namespace
} // namespace zeko
