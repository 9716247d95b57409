// The page 地層データ of a single-length design: the cohesion of a sandy stratum, values shown and
// repaired on activation, typed values out of range or no number, the modulus and DE columns the
// design locks, μ from the spacings, the bearing-layer boundary number through Add, Insert and
// Delete, every per-stratum array moved by Insert and Delete, the full table, the preview and the
// leaving message.
#include "input/bearing/tests/siji_fixture.hpp"

#include <functional>

namespace zeko::siji_testing {
namespace {

constexpr int kGrid = CISChiso::kGrid;
constexpr long R0 = CISChiso::kFirstRow;
constexpr double NE = kNotEntered;
constexpr long kGrey = CKuiGrid::kGrey;
// Index of the strata page in the sheet, passed to SelectPage.
constexpr int kPage = 6;

// SetUp starts from no strata. Stratum fills them, Run opens the sheet, and the helpers read the
// grid and the boundary field while it is open.
class ChisoPageTest : public SijiSheetTest {
  protected:
    // This is also called inside the case loops after SyncWork, so each case starts again from
    // length mode 0 and no strata.
    void SetUp() override {
        SijiSheetTest::SetUp();
        CDesignRecord& r = W();
        r.m_nLengthMode = 0;
        r.m_nNegFriction = 1;
        r.m_nUnitSI = 1;
        r.m_nStrataCount = 0;
        r.m_nLiqEmbedded = 0;
        r.m_nE0Method = 1;
    }
    // Stratum i: thickness t, cohesive (kind 1) or sandy (0), every other value distinct by i.
    void Stratum(int i, double t, int kind) {
        CDesignRecord& r = W();
        // Every value is offset by i so a test can tell which stratum landed where after Insert or
        // Delete. For example, stratum 2 has cohesion 11, modulus 1001, DE factors 0.51, 0.61 and
        // 0.71, NSF cohesion 21 and unit weight 9. The μ values are the same for every stratum.
        r.m_aStrata[i] =
            StrataRow{t, static_cast<int16_t>(i + 1), static_cast<int16_t>(kind), 10.0 + i, 1000.0 + i};
        r.m_aStrataDE1[i] = 0.5 + i / 100.0;
        r.m_aStrataDE2a[i] = 0.6 + i / 100.0;
        r.m_aStrataDE2b[i] = 0.7 + i / 100.0;
        r.m_aStrataNsfCohesion[i] = 20.0 + i;
        r.m_aStrataUnitWeight[i] = 8.0 + i;
        r.m_aStrataMuAxis[i] = 0.8;
        r.m_aStrataMuPerp[i] = 0.9;
        // The count only grows to cover index i, so filling strata in any order ends at the
        // highest index plus one.
        r.m_nStrataCount = static_cast<int16_t>(std::max<int>(r.m_nStrataCount, i + 1));
    }
    // Opens the strata page, runs the steps, leaves by OK.
    void Run(const std::function<void(HeadlessDriver&)>& steps) {
        auto sheet = MakeSheet();
        // Then receives the steps before DoModal is called, so they act on the open sheet.
        ui.services.Then([&] {
            ui.driver.SelectPage(kPage);
            steps(ui.driver);
            ui.driver.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
    }
    CGridCtrl& Grid() { return ui.driver.Grid(kGrid); }
    std::string Text(long row, long col) { return Grid().GetTextMatrix(row, col); }
    // A cell counts as locked only when its background is exactly kGrey.
    bool Grey(long row, long col) { return Grid().GetCell(CellProperty::BackColor, row, col) == kGrey; }
    std::string Boundary() { return ui.driver.Item(CISChiso::kBoundary).GetWindowText(); }
};

TEST_F(ChisoPageTest, ASandyStratumHasNoCohesion) {
    Stratum(0, 5.0, 0);
    Stratum(1, 5.0, 1);
    std::string sandy, switched;
    bool edited = true;
    Run([&](HeadlessDriver& d) {
        // For a sandy stratum, column 6 (cohesion) shows "----", refuses an edit and keeps the
        // stored 10. Switching stratum 2 to sandy through item 0 of column 4 sets its cohesion to
        // 0.
        sandy = Text(R0, 6);
        edited = d.EditCell(kGrid, R0, 6, "12");
        d.ChooseCellItem(kGrid, R0 + 1, 4, 0); // 粘性土 -> 砂質土
        switched = Text(R0 + 1, 6);
    });
    EXPECT_EQ(sandy, "----");
    EXPECT_FALSE(edited);
    EXPECT_EQ(+W().m_aStrata[0].dCohesion, 10.0);
    EXPECT_EQ(+W().m_aStrata[1].nSoilType, 0);
    EXPECT_EQ(+W().m_aStrata[1].dCohesion, 0.0);
    EXPECT_EQ(switched, "----");
}

TEST_F(ChisoPageTest, TypedValuesAreTakenWithinTheirRangeOnly) {
    const struct {
        const char* why;
        long col;
        const char* typed;
        double stored;
        const char* shown;
    } cases[] = {
        {"\"abc\" leaves \"e\", no number: the empty thickness stays empty", 2, "abc", NE, ""},
        {"a thickness in range", 2, "4.5", 4.5, "4.500"},
        {"a thickness beyond 99 keeps none", 2, "120", NE, ""},
        {"an emptied cohesion is not entered", 6, "", NE, ""},
        {"a cohesion", 6, "25", 25.0, "25.00"},
        {"a DE beyond 1 keeps the stored 0.5", 10, "1.5", 0.5, "0.500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SyncWork();
        SetUp();
        // The thickness starts not entered so a refused value can be seen staying empty. The DE
        // factor in column 10 starts at 0.5 from Stratum.
        Stratum(0, NE, 1);
        std::string shown;
        Run([&](HeadlessDriver& d) {
            d.EditCell(kGrid, R0, c.col, c.typed);
            shown = Text(R0, c.col);
        });
        // Column 2 is the thickness, column 6 the cohesion, and the only other column used here,
        // 10, is the first DE factor.
        const double stored = c.col == 2   ? +W().m_aStrata[0].dThickness
                              : c.col == 6 ? +W().m_aStrata[0].dCohesion
                                           : +W().m_aStrataDE1[0];
        // An emptied cell stores not entered, while a value beyond its range (120 for a thickness,
        // 1.5 for a DE) leaves the stored value and its display as they were.
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(ChisoPageTest, AnEmptiedCohesionShowsZeroOnTheNextActivation) {
    Stratum(0, 5.0, 1);
    std::string next;
    Run([&](HeadlessDriver& d) {
        // The cohesion is emptied and the page is left and entered again. On that activation the
        // not-entered cohesion is shown as 0.00 and stored as 0.
        d.EditCell(kGrid, R0, 6, "");
        d.SelectPage(0);
        d.SelectPage(kPage);
        next = Text(R0, 6);
    });
    EXPECT_EQ(next, "0.00");
    EXPECT_EQ(+W().m_aStrata[0].dCohesion, 0.0);
}

TEST_F(ChisoPageTest, AModulusFromNLocksItsColumnAndRowsWrapBeforeIt) {
    W().m_nE0Method = 4;
    Stratum(0, 5.0, 1);
    Stratum(1, 5.0, 1);
    bool grey = false;
    std::string modulus;
    long rightRow = 0, rightCol = 0, leftRow = 0, leftCol = 0;
    Run([&](HeadlessDriver& d) {
        // With E0 method 4, the modulus column 13 is grey and blank, yet the 1000 stored by
        // Stratum survives.
        grey = Grey(R0, 13);
        modulus = Text(R0, 13);
        // From column 10 of the first row, Right wraps to column 2 of the next row, and Left from
        // there returns to column 10.
        d.ClickCell(kGrid, R0, 10);
        d.GridKey(kGrid, VK_RIGHT);
        rightRow = Grid().GetRow();
        rightCol = Grid().GetCol();
        d.GridKey(kGrid, VK_LEFT);
        leftRow = Grid().GetRow();
        leftCol = Grid().GetCol();
    });
    EXPECT_TRUE(grey);
    EXPECT_EQ(modulus, "");
    EXPECT_EQ(+W().m_aStrata[0].dE0, 1000.0) << "a locked modulus is kept";
    EXPECT_EQ(rightRow, R0 + 1);
    EXPECT_EQ(rightCol, 2);
    EXPECT_EQ(leftRow, R0);
    EXPECT_EQ(leftCol, 10);
}

TEST_F(ChisoPageTest, AGroundThatDoesNotLiquefyLocksTheDeFactorsAtOne) {
    // With both flags set, the DE columns 10 to 12 all show 1.000, column 11 is grey, and DE2b is
    // stored as 1.0 in place of Stratum's 0.7.
    W().m_nLiqEmbedded = 1;
    W().m_nLevel2Ultimate = 1;
    Stratum(0, 5.0, 1);
    std::vector<std::string> shown;
    bool grey = false;
    long col = 0;
    Run([&](HeadlessDriver& d) {
        for (long c = 10; c <= 12; ++c)
            shown.push_back(Text(R0, c));
        grey = Grey(R0, 11);
        // The cursor is placed on column 6 first, so the click on column 10 can be seen to leave
        // it there.
        d.ClickCell(kGrid, R0, 6);
        d.ClickCell(kGrid, R0, 10);
        col = Grid().GetCol();
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"1.000", "1.000", "1.000"}));
    EXPECT_TRUE(grey);
    EXPECT_EQ(col, 6) << "the cursor does not move into column 10";
    EXPECT_EQ(+W().m_aStrataDE2b[0], 1.0);
}

TEST_F(ChisoPageTest, GroupFactorsFollowTheSpacings) {
    CDesignRecord& r = W();
    // Diameter 1.0 with spacings of 2.0 along the axis and 3.0 across give the displayed factors
    // 0.900 and 1.000. The axis value 0.9 replaces the 0.8 stored by Stratum, and column 9 is
    // given a width.
    r.m_nGroupEffect = 1;
    r.m_nPier = 1;
    r.m_nPileKind = kPileSteelPipe;
    r.m_dDiameter = 1.0;
    r.m_dMuSpacingAxis = 2.0;
    r.m_dMuSpacingPerp = 3.0;
    Stratum(0, 5.0, 1);
    std::string axis, perp;
    int perpWidth = 0;
    Run([&](HeadlessDriver&) {
        axis = Text(R0, 8);
        perp = Text(R0, 9);
        perpWidth = Grid().GetColWidth(9);
    });
    EXPECT_EQ(axis, "0.900");
    EXPECT_EQ(perp, "1.000");
    EXPECT_GT(perpWidth, 0);
    EXPECT_DOUBLE_EQ(+W().m_aStrataMuAxis[0], 0.9);
}

TEST_F(ChisoPageTest, TheBoundaryNumberFollowsTheStrataUnlessEntered) {
    // A new design: the field 0 shows 1, 1, then 2 as strata are added.
    W().m_nBearingBoundary = 0;
    std::vector<std::string> added;
    Run([&](HeadlessDriver& d) {
        for (int k = 0; k < 3; ++k) {
            d.Click(CISChiso::kAddStratum);
            added.push_back(Boundary());
        }
    });
    EXPECT_EQ(added, (std::vector<std::string>{"1", "1", "2"}));

    // An entered 1 among three strata is kept by Add and moved by an Insert above it.
    SyncWork();
    SetUp();
    for (int i = 0; i < 3; ++i)
        Stratum(i, 2.0, 1);
    // The field counts from 1 and the record from 0. That is why the record ends at 0 while the
    // field shows "1".
    W().m_nBearingBoundary = 1;
    std::string afterAdd, afterInsert, afterDelete;
    Run([&](HeadlessDriver& d) {
        d.SetText(CISChiso::kBoundary, "1");
        d.Focus(kGrid);
        d.Click(CISChiso::kAddStratum);
        afterAdd = Boundary();
        d.ClickCell(kGrid, R0, 0); // the whole row of stratum 1
        // An Insert above stratum 1 pushes the entered boundary down to 2. Deleting the new
        // stratum 1 then brings it back to 1.
        d.Click(CISChiso::kInsertStratum);
        afterInsert = Boundary();
        d.ClickCell(kGrid, R0, 0);
        d.Click(CISChiso::kDeleteStratum);
        afterDelete = Boundary();
    });
    EXPECT_EQ(afterAdd, "1");
    EXPECT_EQ(afterInsert, "2");
    EXPECT_EQ(afterDelete, "1");
    EXPECT_EQ(+W().m_nBearingBoundary, 0);
}

TEST_F(ChisoPageTest, MoveBoundaryKeepsAnEnteredNumberWithItsStratum) {
    const struct {
        const char* why;
        // The arguments are the boundary (-1 for none), the strata counts before and after, the
        // index of the change, and the shift: +1 for Insert, -1 for Delete, 0 for Add. In these
        // cases the default is the new count less two (2 for four strata, 1 for three), and an
        // entered number moves by the shift only when the change is at or before it.
        int boundary, oldCount, newCount, at, shift, expected;
    } cases[] = {
        {"none becomes the default", -1, 3, 4, 3, 0, 2},
        {"the default follows the count", 1, 3, 4, 3, 0, 2},
        {"an entered number stays on Add", 0, 3, 4, 3, 0, 0},
        {"an Insert above moves it down", 0, 3, 4, 0, 1, 1},
        {"an Insert below leaves it", 0, 4, 5, 2, 1, 0},
        {"a Delete above moves it up", 2, 5, 4, 0, -1, 1},
        {"no longer above the last stratum: the default", 1, 4, 3, 3, -1, 1},
        {"below two strata the field stays", 0, 0, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CISChiso::MoveBoundary(c.boundary, c.oldCount, c.newCount, c.at, c.shift), c.expected);
    }
}

TEST_F(ChisoPageTest, InsertAndDeleteMoveEveryPerStratumValue) {
    W().m_nNegFriction = 2;
    W().m_nLevel2Ultimate = 1;
    // Inserting above stratum 1 moves stratum 1 to index 1 and stratum 2 to index 2. The checks
    // read this back through Stratum's offsets: thickness 3.0 and DE1 0.5 for the first, 0.71, 21
    // and 9 for the second.
    Stratum(0, 3.0, 1);
    Stratum(1, 4.0, 0);
    std::string label;
    Run([&](HeadlessDriver& d) {
        d.ClickCell(kGrid, R0, 0);
        d.Click(CISChiso::kInsertStratum);
        label = d.Item(CISChiso::kStrataCount).GetWindowText();
    });
    CDesignRecord& r = W();
    ASSERT_EQ(+r.m_nStrataCount, 3);
    EXPECT_EQ(label, "3");
    EXPECT_EQ(+r.m_aStrata[1].dThickness, 3.0);
    EXPECT_EQ(+r.m_aStrata[1].dE0, 1000.0);
    EXPECT_EQ(+r.m_aStrataDE1[1], 0.5);
    EXPECT_EQ(+r.m_aStrataDE2a[1], 0.6);
    EXPECT_EQ(+r.m_aStrataDE2b[2], 0.71);
    EXPECT_EQ(+r.m_aStrataNsfCohesion[2], 21.0);
    EXPECT_EQ(+r.m_aStrataUnitWeight[2], 9.0);
    // The new stratum.
    EXPECT_EQ(+r.m_aStrata[0].dThickness, NE);
    EXPECT_EQ(+r.m_aStrata[0].nSoilType, -1);
    EXPECT_EQ(+r.m_aStrata[0].dCohesion, 0.0);
    EXPECT_EQ(+r.m_aStrataDE1[0], 1.0);
    EXPECT_EQ(+r.m_aStrataUnitWeight[0], NE);

    std::string count;
    Run([&](HeadlessDriver& d) {
        d.ClickCell(kGrid, R0, 0);
        d.Click(CISChiso::kDeleteStratum);
        count = d.Item(CISChiso::kStrataCount).GetWindowText();
    });
    ASSERT_EQ(+r.m_nStrataCount, 2);
    EXPECT_EQ(count, "2");
    EXPECT_EQ(+r.m_aStrata[0].dThickness, 3.0);
    EXPECT_EQ(+r.m_aStrataDE2b[1], 0.71);
    EXPECT_EQ(+r.m_aStrataNsfCohesion[1], 21.0);
    EXPECT_EQ(+r.m_aStrataUnitWeight[1], 9.0);
    // The vacated entry.
    EXPECT_EQ(+r.m_aStrata[2].dThickness, NE);
    // The slot freed by a Delete differs from an inserted one: its soil type is 0, not -1.
    EXPECT_EQ(+r.m_aStrata[2].nSoilType, 0);
    EXPECT_EQ(+r.m_aStrataDE1[2], 1.0);
    // Neither button beeps when a row has been chosen through column 0.
    EXPECT_EQ(ui.services.Beeps(), 0);
}

TEST_F(ChisoPageTest, RefusedStrataButtonsBeep) {
    const struct {
        const char* why;
        int strata;
        int button;
        bool chooseRow;
    } cases[] = {
        {"Add at 30 strata", 30, CISChiso::kAddStratum, false},
        {"Insert without a chosen row", 2, CISChiso::kInsertStratum, false},
        {"Delete without a chosen row", 1, CISChiso::kDeleteStratum, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SyncWork();
        SetUp();
        for (int i = 0; i < c.strata; ++i)
            Stratum(i, 1.0, 1);
        const int beeps = ui.services.Beeps();
        std::string label;
        Run([&](HeadlessDriver& d) {
            // Column 2 picks a cell rather than a whole row, so Insert and Delete have no chosen
            // row. Add is refused at the 30-strata limit, and on this page it beeps.
            d.ClickCell(kGrid, R0, 2);
            d.Click(c.button);
            label = d.Item(CISChiso::kStrataCount).GetWindowText();
        });
        // Each refusal beeps once and leaves the count and its label as they were.
        EXPECT_EQ(ui.services.Beeps(), beeps + 1);
        EXPECT_EQ(+W().m_nStrataCount, c.strata);
        EXPECT_EQ(label, std::to_string(c.strata));
    }
}

TEST_F(ChisoPageTest, PreviewRunsTheEmbedmentCheckOnTheWorkingCopy) {
    Stratum(0, 5.0, 1);
    CDesignRecord* seen = nullptr;
    // The runner's lambda refers to the local seen, so it is removed right after Run.
    SetEmbedCheckRunner([&](CDesignRecord* rec) { seen = rec; });
    Run([&](HeadlessDriver& d) { d.Click(CISChiso::kPreview); });
    SetEmbedCheckRunner(nullptr);
    EXPECT_EQ(seen, work.get());
}

TEST_F(ChisoPageTest, StrataEndingAboveThePileTipAreToldOnLeaving) {
    // The single 5.0 stratum, with a footing depth of 2.0 and a bearing pile of 10.0, is what this
    // case expects to end above the pile tip.
    CDesignRecord& r = W();
    r.m_dFootingDepth = 2.0;
    r.m_dBearingPileLength = 10.0;
    r.m_dProjection = 0.1;
    r.m_dEmbedLength = 10.0;
    r.m_nE0Method = 1;
    Stratum(0, 5.0, 1);
    // Opening the sheet and leaving by OK is enough to trigger the check. Leaving shows the
    // message once, sets the status text and clears the kSijiChiso bit of m_nSijiStatus.
    Run([](HeadlessDriver&) {});
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_EQ(ui.services.Messages()[0].text,
              "入力された地層の下端が杭先端より上です。地層を見直してください。");
    EXPECT_EQ(ui.services.GetStatusText(), "入力された地層の下端が杭先端より上です");
    EXPECT_EQ(r.m_nSijiStatus & kSijiChiso, 0);
}

} // namespace
} // namespace zeko::siji_testing
