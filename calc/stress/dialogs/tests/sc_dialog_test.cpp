// The SC stress-check dialog, run headless: the variant radios and what they enable, the loaders
// of both variants, the two row layouts, the allowables editable on SC rows only, and the export.
#include "calc/stress/dialogs/sc_dialog.hpp"
#include "calc/stress/dialogs/tests/stress_dialog_fixture.hpp"

#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "record/work_folder.hpp"

#include <unistd.h>

namespace zeko {
namespace {

using S = CCalcSCDialog;
using test::AddPair;
using test::ExpectGolden;
using test::ReadBytes;
using test::StressDesign;

// First grid row that holds a result; the second pair starts at kR0 + 4.
constexpr long kR0 = 2;

// Owns the design, the previous results and the dialog; restore 1 before Create shows the pairs in
// `previous`.
struct Sc {
    StressDesign s{kPileSc};
    CStressResultList previous;
    std::unique_ptr<S> dlg;

    S& Open(int restore = 0) {
        dlg = std::make_unique<S>(nullptr, &s.settings, &previous, s.selection, &s.nsf);
        dlg->m_bRestore = restore;
        EXPECT_TRUE(dlg->Create(nullptr));
        return *dlg;
    }
    ~Sc() {
        if (dlg)
            dlg->DestroyWindow();
    }
};

TEST(ScDialog, VariantRadiosChooseThicknessOrConstants) {
    HeadlessSession ui;
    Sc t;
    t.s.settings.m_bHalf = t.s.settings.m_bNamed = 1;
    t.s.settings.m_adHalf[0] = 0.5;
    t.s.AddPosition("A", 1.0, 0.5);
    t.s.AddPosition("B", 2.0, 6.0);
    S& dlg = t.Open();
    // One constants block per position, so the block list matches the two positions.
    dlg.m_PositionConst.resize(2);
    HeadlessDriver d(&dlg);
    // Mmax shows the pile's own 12.0, and position A's 0.5 is displayed as stored.
    EXPECT_EQ(d.Item(S::kMmaxThickness).GetWindowText(), "12.0");
    EXPECT_EQ(d.Item(S::kHalfThickness).GetWindowText(), "0.5");
    EXPECT_EQ(d.Item(S::kPositionThickness).GetWindowText(), "0.5") << "shown as accepted";
    struct Step {
        int click;
        bool halfThickness, halfConst, namedRadios;
    };
    // Step 0 only checks the opening state. kHalfSc + 1 is the constants radio and kHalfSc the
    // thickness radio, and unticking the half zone disables both of its controls.
    const Step steps[] = {
        {0, true, false, true},
        {S::kHalfSc + 1, false, true, true},
        {S::kHalfSc, true, false, true},
        {CCalcDialog::kHalf, false, false, true},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.click);
        if (st.click != 0)
            d.Click(st.click);
        EXPECT_EQ(d.Item(S::kHalfThickness).IsWindowEnabled(), st.halfThickness);
        EXPECT_EQ(d.Item(S::kHalfConst).IsWindowEnabled(), st.halfConst);
        EXPECT_EQ(d.Item(S::kNamedSc).IsWindowEnabled(), st.namedRadios);
    }
    d.ChooseItem(CCalcDialog::kPositions, 1);
    EXPECT_FALSE(d.Item(S::kNamedSc).IsWindowEnabled()) << "chosen on the first position only";
    d.ChooseItem(CCalcDialog::kPositions, 0);
    // The second named radio stores variant 1 in m_nVariant[3] and swaps the thickness edit for
    // the constants button.
    d.Click(S::kNamedSc + 1);
    EXPECT_EQ(dlg.m_nVariant[3], 1);
    EXPECT_FALSE(d.Item(S::kPositionThickness).IsWindowEnabled());
    EXPECT_TRUE(d.Item(S::kPositionConst).IsWindowEnabled());
}

TEST(ScDialog, ZonesLoadTheirVariant) {
    struct Case {
        int variant;
        double thickness;
        bool complete;
        int runs, section;
    };
    // Variant 0 needs a thickness and variant 1 a complete block. m_nScSection becomes 1 or 2 by
    // variant whether or not the zone runs.
    const Case cases[] = {
        {0, 9.0, false, 1, 1},
        {0, kNotEntered, true, 0, 1}, // no wall: no SC stresses
        {1, kNotEntered, true, 1, 2},
        {1, 9.0, false, 0, 2},
    };
    HeadlessSession ui;
    Sc t;
    S& dlg = t.Open();
    for (const Case& c : cases) {
        // Trace key: the tens digit is the variant and the units the run flag, so 10 is variant 1
        // not running.
        SCOPED_TRACE(c.variant * 10 + c.runs);
        dlg.m_nVariant[2] = c.variant;
        t.s.settings.m_adSmax[0] = c.thickness;
        // Reset each case so a complete block from the previous case cannot let this one run.
        dlg.m_SmaxConst = PileConstantBlock{};
        if (c.complete) {
            PileConstantBlock& b = dlg.m_SmaxConst;
            b.m_dDiameter = 0.6;
            b.m_dThickness = 90;
            // These fields at 1, with diameter and thickness, make the block count as complete
            // here; class and tension stay zero.
            b.m_dPrestress = b.m_dYoungModulus = b.m_dInertia = b.m_dSectionArea = b.m_dSectionModulus = 1;
            b.m_dConcAllow = b.m_dAllowTensionEq = b.m_dAllowShear = b.m_dAllowShearEq = 1;
        }
        auto e = std::make_unique<COuryokuCalc>(t.s.design.get());
        EXPECT_EQ(dlg.LoadSmaxSection(*e), c.runs);
        EXPECT_EQ(e->m_nScSection, c.section);
        if (c.runs == 1) {
            EXPECT_EQ(e->m_adZoneSection[0], c.thickness);
        }
    }
}

// An SC pair and a PHC pair of shear mode 1.
void Pairs(CStressResultList& list) {
    AddPair(list, {"Smax",
                   "常時",
                   1,
                   1,
                   0,
                   4.0,
                   {{12, 8.0},
                    {13, 120.0},
                    {14, 90.0},
                    {15, 0.5},
                    {16, 10.0},
                    {17, 140.0},
                    {18, 140.0},
                    {19, 0.6},
                    {20, 1}}});
    AddPair(list,
            {"継手",
             "常時",
             2,
             1,
             0,
             6.0,
             {{11, 9.0}, {12, -1.0}, {13, 12.0}, {14, -1.5}, {16, 0.8}, {17, 0.5}, {20, -999}, {54, 1}}});
}

TEST(ScDialog, RowLayoutsAndAllowablesOfScRowsOnly) {
    HeadlessSession ui;
    Sc t;
    Pairs(t.previous);
    S& dlg = t.Open(1);
    CKuiGrid& g = dlg.m_grid;
    HeadlessDriver d(&dlg);
    ASSERT_EQ(g.GetCols(), 20);
    EXPECT_EQ(g.GetTextMatrix(kR0, 2), "Smax\nSC杭");
    const long p = kR0 + 4;
    EXPECT_EQ(g.GetTextMatrix(p, 2), "継手\nPHC杭");
    for (long col : {13L, 17L, 19L})
        EXPECT_EQ(g.GetTextMatrix(p, col), "---") << col;
    EXPECT_EQ(g.GetTextMatrix(p, 14), "0.800");
    EXPECT_EQ(g.GetTextMatrix(kR0, 19), "---");

    EXPECT_FALSE(d.EditCell(CCalcDialog::kGrid, p, 11, "20")) << "a PHC row";
    EXPECT_TRUE(d.EditCell(CCalcDialog::kGrid, kR0, 12, "-"));
    EXPECT_EQ(dlg.m_Results.GetAt(0).item.Slot(17), 0.0) << "the minus never arrived: an emptied cell";
    EXPECT_EQ(g.GetCell(CellProperty::ForeColor, kR0, 16), 0x0000FF) << "σs now beyond its allowable";
    // Column 11 feeds slot 16. 7.5 falls below the 8.0 in slot 12, and column 15 turns red.
    EXPECT_TRUE(d.EditCell(CCalcDialog::kGrid, kR0, 11, "7.5"));
    EXPECT_EQ(dlg.m_Results.GetAt(0).item.Slot(16), 7.5);
    EXPECT_EQ(g.GetCell(CellProperty::ForeColor, kR0, 15), 0x0000FF);
}

TEST(ScDialog, ExportOf23Values) {
    HeadlessSession ui;
    Sc t;
    const auto folder = std::filesystem::temp_directory_path() / ("zeko_sc_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    SetWorkFolder(*t.s.design.get(), folder.string());
    Pairs(t.previous);
    S& dlg = t.Open(1);
    HeadlessDriver(&dlg).Click(CCalcDialog::kExcel);
    const std::string bytes = ReadBytes(folder / "excel.dat");
    std::filesystem::remove_all(folder);
    ExpectGolden(bytes, "excel_sc.dat");
    // Searching back from size − 3 skips the final CRLF, so `line` is the last record line with
    // its CRLF.
    const std::string line = bytes.substr(bytes.rfind("\r\n", bytes.size() - 3) + 2);
    // 22 commas separate the 23 exported values.
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 22) << line;
    EXPECT_NE(line.find(",0.500,,OK,,OK,\r\n"), std::string::npos) << "σs judged, the dash cells empty";
}

} // namespace
} // namespace zeko
