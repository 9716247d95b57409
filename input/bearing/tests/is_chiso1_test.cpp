// The page 地層データ of a different-length design: boundary lines entered node by node within
// their ranges, shared nodes and crossings, the cursor after an entry, the node buttons, the
// derivation of the strata at the footing centre and of the pile levels before the preview, and
// the strata buttons, which leave the lines where they are.
#include "input/bearing/tests/siji_fixture.hpp"

#include <functional>

namespace zeko::siji_testing {
namespace {

constexpr int kCoords = CISChiso1::kCoordinates;
constexpr int kGrid = CISChiso::kGrid;
constexpr double NE = kNotEntered;
constexpr int kPage = 6;

class Chiso1PageTest : public SijiSheetTest {
  protected:
    void SetUp() override {
        SijiSheetTest::SetUp();
        CDesignRecord& r = W();
        r.m_nLengthMode = 1;
        r.m_nNegFriction = 1;
        r.m_nLiqEmbedded = 0;
        r.m_nE0Method = 1;
        r.m_nStrataCount = 2;
        r.m_dFootingDepth = 2.0;
        for (int j = 0; j < 30; ++j)
            for (int k = 0; k < 60; ++k)
                r.m_aStrataBoundary[j][k] = NE;
    }
    // Line j through the nodes (x, y).
    void Line(int j, std::vector<std::pair<double, double>> nodes) {
        for (size_t k = 0; k < nodes.size(); ++k) {
            W().m_aStrataBoundary[j][k] = nodes[k].first;
            W().m_aStrataBoundary[j][30 + k] = nodes[k].second;
        }
    }
    double X(int j, int k) { return W().m_aStrataBoundary[j][k]; }
    double Y(int j, int k) { return W().m_aStrataBoundary[j][30 + k]; }
    void Run(const std::function<void(HeadlessDriver&)>& steps) {
        auto sheet = MakeSheet();
        ui.services.Then([&] {
            ui.driver.SelectPage(kPage);
            steps(ui.driver);
            ui.driver.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
    }
    CGridCtrl& Coords() { return ui.driver.Grid(kCoords); }
};

TEST_F(Chiso1PageTest, CoordinatesAreTakenWithinTheirRanges) {
    const struct {
        const char* why;
        long row, col;
        const char* typed;
        double stored;
    } cases[] = {
        {"x of node 2 below node 1's is refused", 3, 1, "-11", NE},
        {"x of node 2 from node 1's on is taken", 3, 1, "-10", -10.0},
        {"line 2 may not start above line 1", 2, 4, "-2", NE},
        {"line 2 may start below line 1", 2, 4, "-4", -4.0},
        {"no number keeps the stored value", 2, 2, "e", -3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts again from a fresh record, so an earlier case's accepted value cannot
        // affect the range checked by the next.
        SyncWork();
        SetUp();
        Line(0, {{-10.0, -3.0}});
        Line(1, {{-10.0, NE}});
        Run([&](HeadlessDriver& d) { d.EditCell(kCoords, c.row, c.col, c.typed); });
        const int j = static_cast<int>((c.col - 1) / 2), k = static_cast<int>(c.row - 2);
        EXPECT_EQ(c.col % 2 == 1 ? X(j, k) : Y(j, k), c.stored);
    }
}

TEST_F(Chiso1PageTest, ALineMayShareANodeButNotCrossAnother) {
    const struct {
        const char* why;
        const char* y;
        double stored;
        const char* message;
    } cases[] = {
        {"meeting line 1 at its node", "-3", -3.0, nullptr},
        {"crossing line 1", "0", NE, "入力された地層線が、第1層と交差しています。"},
        {"staying below line 1", "-5", -5.0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SyncWork();
        SetUp();
        Line(0, {{-10.0, -3.0}, {0.0, -3.0}, {10.0, -3.0}});
        Line(1, {{-10.0, -8.0}, {0.0, NE}});
        // Messages are cleared per case, but beeps are counted from the value read here, so each
        // check adds one to whatever earlier cases left.
        ui.services.ClearRecords();
        const int beeps = ui.services.Beeps();
        Run([&](HeadlessDriver& d) { d.EditCell(kCoords, 3, 4, c.y); });
        EXPECT_EQ(Y(1, 1), c.stored);
        if (c.message) {
            EXPECT_EQ(ui.services.Beeps(), beeps + 1);
            ASSERT_FALSE(ui.services.Messages().empty());
            EXPECT_EQ(ui.services.LastMessage(), c.message);
        } else {
            EXPECT_TRUE(ui.services.Messages().empty());
        }
    }
}

TEST_F(Chiso1PageTest, TheCursorMovesOnAfterAnEntryAndWaitsForAMissingY) {
    W().m_nStrataCount = 1;
    Line(0, {{-10.0, -3.0}});
    // The cursor positions are captured inside the steps, while the sheet is still open, as (row,
    // column) pairs.
    long afterX[2]{}, afterY[2]{}, refused[2]{};
    Run([&](HeadlessDriver& d) {
        d.EditCell(kCoords, 3, 1, "5");
        afterX[0] = Coords().GetRow();
        afterX[1] = Coords().GetCol();
        d.ClickCell(kCoords, 4, 1); // node 2 has its x but no y: the cursor stays
        refused[0] = Coords().GetRow();
        refused[1] = Coords().GetCol();
        d.EditCell(kCoords, 3, 2, "-3");
        afterY[0] = Coords().GetRow();
        afterY[1] = Coords().GetCol();
    });
    // After the x of node 2 (row 3, column 1) the cursor moves to its y in column 2. After the y
    // it goes to the x of the next node, at row 4, column 1.
    EXPECT_EQ(afterX[0], 3);
    EXPECT_EQ(afterX[1], 2);
    EXPECT_EQ(refused[0], 3);
    EXPECT_EQ(refused[1], 2);
    EXPECT_EQ(afterY[0], 4);
    EXPECT_EQ(afterY[1], 1);
}

TEST_F(Chiso1PageTest, NodeButtonsInsertADuplicateAndDeleteButNeverDropTheLastNode) {
    W().m_nStrataCount = 1;
    Line(0, {{-10.0, -3.0}, {0.0, -4.0}, {10.0, -5.0}});
    Run([&](HeadlessDriver& d) {
        d.ClickCell(kCoords, 3, 1);
        d.Click(CISChiso1::kInsertNode);
    });
    // Insert at node 2 (x = 0) duplicates it, so the line becomes -10, 0, 0, 10 and node 4 now
    // holds the old node 3's y of -5.
    EXPECT_EQ(X(0, 1), 0.0);
    EXPECT_EQ(X(0, 2), 0.0);
    EXPECT_EQ(Y(0, 3), -5.0);
    Run([&](HeadlessDriver& d) {
        d.ClickCell(kCoords, 2, 1);
        d.Click(CISChiso1::kDeleteNode);
    });
    // Deleting node 1 shifts the rest up to 0, 0, 10. Node 4 and every later slot up to node 30
    // are left not entered.
    EXPECT_EQ(X(0, 0), 0.0);
    EXPECT_EQ(Y(0, 2), -5.0);
    EXPECT_EQ(X(0, 3), NE);
    EXPECT_EQ(X(0, 29), NE);

    // A line of 30 nodes: an insert would lose node 30.
    std::vector<std::pair<double, double>> full;
    for (int k = 0; k < 30; ++k)
        full.emplace_back(-15.0 + k, -3.0);
    Line(0, full);
    const int beeps = ui.services.Beeps();
    Run([&](HeadlessDriver& d) {
        d.ClickCell(kCoords, 5, 1);
        d.Click(CISChiso1::kInsertNode);
    });
    // The insert at node 4 is refused with one beep and the line is unchanged: node 30 still holds
    // x = 14 and node 5 still holds -11.
    EXPECT_EQ(ui.services.Beeps(), beeps + 1);
    EXPECT_EQ(X(0, 29), 14.0);
    EXPECT_EQ(X(0, 4), -11.0);
}

TEST_F(Chiso1PageTest, PreviewDerivesTheStrataAtTheCentreAndThePileLevels) {
    CDesignRecord& r = W();
    // Both flat lines cover the footing centre at x = 0. The footing depth of 2.0 comes from
    // SetUp.
    Line(0, {{-10.0, -3.0}, {10.0, -3.0}});
    Line(1, {{-10.0, -8.0}, {10.0, -8.0}});
    r.m_aNValues[0].dN = 12.0;
    r.m_nSlopeDir = 0;
    r.m_nGroupRowsAxis = 1;
    r.m_aRowTableAxis[0].dDistance = 1.0;
    r.m_aRowAngles[0][0] = 0.0;
    r.m_nRakedPile = 0;
    r.m_aGroupBearingPileLength[0] = 12.0;
    r.m_dProjection = 0.0;
    CDesignRecord* seen = nullptr;
    SetEmbedCheckRunner([&](CDesignRecord* rec) { seen = rec; });
    Run([](HeadlessDriver& d) { d.Click(CISChiso::kPreview); });
    // The runner's lambda refers to the local seen, so it is removed right after Run, before seen
    // goes out of scope.
    SetEmbedCheckRunner(nullptr);
    // The embedment check is run on work, the same record the page edits.
    EXPECT_EQ(seen, work.get());
    // Both strata come out 5.0 thick. Their N depths of 2.5 and 7.5 are the midpoints of 0 to 5
    // and 5 to 10, and the corrected N equals the 12 entered.
    EXPECT_DOUBLE_EQ(+r.m_aStrata[0].dThickness, 5.0);
    EXPECT_DOUBLE_EQ(+r.m_aStrata[1].dThickness, 5.0);
    // N depths from the ground line, as the bearing engine measures them.
    EXPECT_DOUBLE_EQ(+r.m_aNValues[0].dDepth, 2.5);
    EXPECT_DOUBLE_EQ(+r.m_aNValues[1].dDepth, 7.5);
    EXPECT_EQ(+r.m_aNValues[0].dNCorrected, 12.0);
    EXPECT_EQ(+r.m_nNValueCount, 2);
    // The expected levels -5 and -10 are the line levels -3 and -8, each lowered by the footing
    // depth of 2.0.
    EXPECT_DOUBLE_EQ(+r.m_aPileBoundaryLevels[0][0], -5.0);
    EXPECT_DOUBLE_EQ(+r.m_aPileBoundaryLevels[0][1], -10.0);
}

TEST_F(Chiso1PageTest, ALineNotReachingTheCentreIsToldAndNothingDerived) {
    CDesignRecord& r = W();
    Line(0, {{-10.0, -3.0}, {10.0, -3.0}});
    Line(1, {{-10.0, -8.0}, {-2.0, -8.0}});
    r.m_aStrata[0].dThickness = 1.0;
    Run([](HeadlessDriver& d) { d.Click(CISChiso::kPreview); });
    const char* message = "地層2の境界線が底版中心 (x = 0) にかかっていません。";
    ASSERT_FALSE(ui.services.Messages().empty());
    EXPECT_EQ(ui.services.Messages()[0].text, message);
    EXPECT_EQ(+r.m_aStrata[0].dThickness, 1.0);
}

TEST_F(Chiso1PageTest, StrataButtonsLeaveTheLinesWhereTheyAre) {
    CDesignRecord& r = W();
    Line(0, {{-10.0, -3.0}, {10.0, -3.0}});
    Line(1, {{-10.0, -8.0}, {10.0, -8.0}});
    // Stratum 1 is sandy and stratum 2 is cohesive with cohesion 30 and N 20, so where they end up
    // after the delete can be told apart.
    r.m_aStrata[0].nSoilType = 0;
    r.m_aStrata[1].nSoilType = 1;
    r.m_aStrata[1].dCohesion = 30.0;
    r.m_aNValues[1].dN = 20.0;
    std::string sandyCohesion;
    Run([&](HeadlessDriver& d) {
        // The single-length page shows "----" in this column for a sandy stratum.
        sandyCohesion = d.Grid(kGrid).GetTextMatrix(2, 6);
        // Column 0 picks the whole row of stratum 1, which Delete then removes.
        d.ClickCell(kGrid, 2, 0);
        d.Click(CISChiso::kDeleteStratum);
    });
    EXPECT_EQ(sandyCohesion, "0.00") << "a sandy stratum keeps a cohesion here";
    ASSERT_EQ(+r.m_nStrataCount, 1);
    // Stratum 2's cohesion and N have moved up to stratum 1, while both boundary lines still start
    // at -3 and -8.
    EXPECT_EQ(+r.m_aStrata[0].dCohesion, 30.0);
    EXPECT_EQ(+r.m_aNValues[0].dN, 20.0);
    EXPECT_EQ(Y(0, 0), -3.0);
    EXPECT_EQ(Y(1, 0), -8.0);

    // At 30 strata Add does nothing, silently.
    r.m_nStrataCount = 30;
    // The single-length page beeps when Add is refused at 30 strata; this page changes nothing and
    // stays silent.
    const int beeps = ui.services.Beeps();
    Run([](HeadlessDriver& d) { d.Click(CISChiso::kAddStratum); });
    EXPECT_EQ(+r.m_nStrataCount, 30);
    EXPECT_EQ(ui.services.Beeps(), beeps);
}

} // namespace
} // namespace zeko::siji_testing
