// The PHC stress-check dialog, run headless: the blocks of the named positions kept in step,
// the pile-constants dialog on a working copy, the indicators, the loaders, the shear and cut-off
// columns, and the export judgements by shear mode.
#include "calc/stress/dialogs/phc_dialog.hpp"
#include "calc/stress/dialogs/tests/stress_dialog_fixture.hpp"

#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "record/work_folder.hpp"

#include <unistd.h>

namespace zeko {
namespace {

using P = CCalcPHCDialog;
using test::AddPair;
using test::ExpectGolden;
using test::ReadBytes;
using test::StressDesign;

// First grid row that holds a result; the Smax pair, added second by CutoffPairs, starts four rows
// lower at kR0 + 4.
constexpr long kR0 = 2;

// Every field the dialog reads is filled, so the block counts as set. LoadHalfMmaxSection carries
// its prestress 8.0, class 2 and shear method 1 into the zone.
PileConstantBlock CompleteBlock() {
    PileConstantBlock b{};
    b.m_nPileClass = 2;
    b.m_dDiameter = 0.6;
    b.m_dThickness = 90;
    b.m_dPrestress = 8.0;
    b.m_dYoungModulus = 4.0e7;
    b.m_dInertia = 0.005;
    b.m_dSectionArea = 1442;
    b.m_dSectionModulus = 17000;
    b.m_dConcAllow = 27.0;
    b.m_dAllowTension = 0.0;
    b.m_dAllowTensionEq = 5.0;
    b.m_dAllowShear = 0.85;
    b.m_dAllowShearEq = 1.275;
    b.m_nShearMethod = 1;
    b.m_nRectConvert = 1;
    return b;
}

// Owns the design, the previous results and the dialog, which the destructor destroys.
struct Phc {
    StressDesign s{kPilePhc};
    CStressResultList previous;
    std::unique_ptr<P> dlg;

    // Tests that fill `previous` open with restore 1 and then read those pairs in the grid. The
    // half block is completed before Create, so kHalfSet is already checked when the indicators
    // first show.
    P& Open(int restore = 0) {
        dlg = std::make_unique<P>(nullptr, &s.settings, &previous, s.selection, &s.nsf);
        dlg->m_bRestore = restore;
        dlg->m_HalfConst = CompleteBlock();
        EXPECT_TRUE(dlg->Create(nullptr));
        return *dlg;
    }
    ~Phc() {
        if (dlg)
            dlg->DestroyWindow();
    }
};

TEST(PhcDialog, PositionsKeepTheirBlocksAndTheIndicatorsOnlyShow) {
    HeadlessSession ui;
    Phc t;
    t.s.settings.m_bNamed = t.s.settings.m_bSmax = 1;
    // Class 2 in the design's first entry is what the kClass field shows as B種.
    t.s.design->m_aPileClass[0] = 2;
    P& dlg = t.Open();
    HeadlessDriver d(&dlg);
    EXPECT_EQ(d.Item(P::kClass).GetWindowText(), "B種");
    EXPECT_FALSE(d.Item(CCalcDialog::kMmax).IsWindowEnabled());
    EXPECT_EQ(d.Item(P::kHalfSet).GetCheck(), 1);
    EXPECT_EQ(d.Item(P::kSmaxSet).GetCheck(), 0);
    d.Click(P::kHalfSet);
    EXPECT_EQ(d.Item(P::kHalfSet).GetCheck(), 1) << "not the user's to change";

    // Each add gives a position with an empty block and makes it the current one, so the third is
    // current afterwards.
    for (int i = 0; i < 3; ++i)
        d.Click(CCalcDialog::kAdd);
    ASSERT_EQ(dlg.m_PositionConst.size(), 3u);
    EXPECT_EQ(IsPileConstantBlockSet(&dlg.m_PositionConst[2]), 0) << "a new position starts empty";
    EXPECT_EQ(d.Item(P::kPositionSet).GetCheck(), 0);
    dlg.m_PositionConst[1] = CompleteBlock();
    // Delete removes the current third position, so the selection falls back to index 1, whose
    // block was just completed.
    d.Click(CCalcDialog::kDelete);
    EXPECT_EQ(dlg.m_PositionConst.size(), 2u);
    EXPECT_EQ(d.ItemAs<CComboBox>(CCalcDialog::kPositions).GetCurSel(), 1);
    EXPECT_EQ(d.Item(P::kPositionSet).GetCheck(), 1) << "the new last, with its block";

    // The constants dialog edits a copy: Cancel keeps the block, OK takes the copy.
    ui.services.Then([&] { ui.driver.Escape(); });
    // The step queued by Then runs inside the modal constants dialog; StepsLeft being false proves
    // it was used.
    d.Click(P::kSmaxConst);
    EXPECT_FALSE(ui.services.StepsLeft());
    EXPECT_EQ(IsPileConstantBlockSet(&dlg.m_SmaxConst), 0);
    // The block is complete and its prestress is changed to 4.0, so OK must hand back an unchanged
    // copy for the 4.0 to show.
    dlg.m_SmaxConst = CompleteBlock();
    dlg.m_SmaxConst.m_dPrestress = 4.0;
    ui.services.Then([&] { ui.driver.Click(IDOK); });
    d.Click(P::kSmaxConst);
    EXPECT_FALSE(ui.services.StepsLeft());
    // The unary plus hands EXPECT_EQ a copied double rather than a reference to the field.
    EXPECT_EQ(+dlg.m_SmaxConst.m_dPrestress, 4.0);
    EXPECT_EQ(d.Item(P::kSmaxSet).GetCheck(), 1);
}

TEST(PhcDialog, ZonesRunOnlyWithCompleteConstants) {
    HeadlessSession ui;
    Phc t;
    // Neither position has a thickness, yet position 0 runs below, so the blocks decide.
    t.s.AddPosition("継手", 3.0, kNotEntered);
    t.s.AddPosition("下杭", 9.0, kNotEntered);
    P& dlg = t.Open();
    dlg.m_PositionConst = {CompleteBlock()}; // one block for two positions
    auto e = std::make_unique<COuryokuCalc>(t.s.design.get());
    EXPECT_EQ(dlg.LoadHalfMmaxSection(*e), 1);
    EXPECT_EQ(e->m_Zone.m_dPrestress, 8.0);
    EXPECT_EQ(e->m_Zone.m_nClass, 2);
    EXPECT_EQ(e->m_Zone.m_nShearMethod, 1);
    // m_SmaxConst is never filled here, so the Smax zone does not run.
    EXPECT_EQ(dlg.LoadSmaxSection(*e), 0);
    EXPECT_EQ(dlg.LoadPositionSection(*e, 0), 0) << "the lists differ: no position is trusted";
    // An empty second block evens the list sizes. Position 0 then runs with its distance 3.0 as
    // the check depth, while position 1's empty block does not.
    dlg.m_PositionConst.push_back(PileConstantBlock{});
    EXPECT_EQ(dlg.LoadPositionSection(*e, 0), 1);
    EXPECT_EQ(e->m_dCheckDepthA, 3.0);
    EXPECT_EQ(dlg.LoadPositionSection(*e, 1), 0);
    // The Mmax zone runs although the test gives it no block.
    EXPECT_EQ(dlg.LoadMmaxSection(*e), 1);
}

// A "Mmax" pair with cut-off values and an "Smax" pair, shear mode 1 and 2.
void CutoffPairs(CStressResultList& list) {
    AddPair(list, {"Mmax",
                   "常時",
                   1,
                   1,
                   0,
                   0.0,
                   {{11, 9.0}, {12, -2.0}, {13, 12.0}, {14, -1.5}, {16, 0.8}, {17, 0.5}, {54, 1}}});
    // Only the first Mmax record gets cut-off values; column 18 of its row shows cutoff[7] as
    // 350.000.
    StressResult& head = list.GetAt(0);
    head.cutoff[36] = 300.0;
    head.cutoff[37] = 50.0;
    head.cutoff[7] = 350.0; // equal to Ma
    head.cutoff[39] = 100.0;
    head.cutoff[40] = 20.0;
    head.cutoff[8] = 130.0;
    // Slot 54 holds the shear mode, 2 here. Ps in slot 50 is 35 against S 40 in slot 3, and slot
    // 12 is a negative zero.
    AddPair(list, {"Smax",
                   "常時",
                   1,
                   1,
                   0,
                   4.0,
                   {{11, 9.0}, {12, -0.0}, {13, 12.0}, {14, -1.5}, {3, 40.0}, {50, 35.0}, {54, 2}}});
    // The Smax record's cut-off value still leaves column 18 empty on its rows.
    list.GetAt(2).cutoff[36] = 300.0;
}

TEST(PhcDialog, ShearAndCutoffColumns) {
    // Head fixity 2 turns only column 13 to ---; the other checks hold for both values.
    for (int headFix : {3, 2}) {
        SCOPED_TRACE(headFix);
        HeadlessSession ui;
        Phc t;
        t.s.design->m_nHeadFix = static_cast<int16_t>(headFix);
        t.s.design->m_nCutoff = 2;
        CutoffPairs(t.previous);
        P& dlg = t.Open(1);
        CKuiGrid& g = dlg.m_grid;
        ASSERT_EQ(g.GetCols(), 20);
        const auto fore = [&](long row, long col) {
            return static_cast<COLORREF>(g.GetCell(CellProperty::ForeColor, row, col));
        };
        const std::string dash = headFix == 2 ? "---" : "";
        EXPECT_EQ(g.GetTextMatrix(kR0, 13), headFix == 2 ? "---" : "0.800");
        EXPECT_EQ(g.GetTextMatrix(kR0, 17), "") << "no Ps in shear mode 1";
        EXPECT_EQ(g.GetTextMatrix(kR0, 18), "350.000");
        EXPECT_EQ(g.GetTextMatrix(kR0 + 2, 18), "≧ 350.00");
        // COLORREF keeps red in the low byte, so 0xFF0000 is blue and 0x0000FF is red. Red marks a
        // value beyond its allowable, and 350 equal to Ma stays blue.
        EXPECT_EQ(fore(kR0, 18), 0xFF0000u);
        EXPECT_EQ(g.GetTextMatrix(kR0 + 2, 19), "< 130.00");
        EXPECT_EQ(fore(kR0, 19), 0x0000FFu);
        // σmin on signed values: -2 below σca' -1.5 is out though smaller in size.
        EXPECT_EQ(fore(kR0, 15), 0x0000FFu);
        const long s = kR0 + 4;
        EXPECT_EQ(g.GetTextMatrix(s, 18), "") << "only Mmax rows";
        EXPECT_EQ(g.GetTextMatrix(s, 13), "");
        EXPECT_EQ(g.GetTextMatrix(s + 2, 17), "35.000");
        EXPECT_EQ(g.GetTextMatrix(s + 2, 15), "0.000") << "a negative zero shows without its minus";
        EXPECT_EQ(fore(s + 2, 17), 0x0000FFu) << "Ps 35 < S 40";
        EXPECT_EQ(fore(s + 2, 15), 0xFF0000u);
    }
}

TEST(PhcDialog, ExportJudgesTheShearOfItsMode) {
    HeadlessSession ui;
    Phc t;
    t.s.design->m_nCutoff = 2;
    // A folder named after the process id keeps concurrent test processes from writing to the same
    // excel.dat.
    const auto folder = std::filesystem::temp_directory_path() / ("zeko_phc_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    SetWorkFolder(*t.s.design.get(), folder.string());
    CutoffPairs(t.previous);
    P& dlg = t.Open(1);
    // The Excel button writes excel.dat into the work folder set above.
    HeadlessDriver(&dlg).Click(CCalcDialog::kExcel);
    const std::string bytes = ReadBytes(folder / "excel.dat");
    // The folder is removed before any check runs.
    std::filesystem::remove_all(folder);
    ExpectGolden(bytes, "excel_phc.dat");
    EXPECT_NE(bytes.find("0.500,,OK,OUT,OK,\r\n"), std::string::npos) << "mode 1: no Ps judgement";
    EXPECT_NE(bytes.find(",35.000,OK,OK,,OUT\r\n"), std::string::npos) << "mode 2: no τ judgement";
    EXPECT_EQ(bytes.find("350.000"), std::string::npos) << "the cut-off cells are not exported";
}

} // namespace
} // namespace zeko
