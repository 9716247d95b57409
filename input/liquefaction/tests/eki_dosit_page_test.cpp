// The page 土質定数 of the liquefaction sheet: depths from the thicknesses (also after an insert
// or a delete), the kind and FC deciding which cells are asked, the kind and soil-number entries
// and picks, the strata buttons, the unit-weight headers and the strata and N-data bits.
#include "input/framework/tests/input_sheet_fixture.hpp"
#include "input/liquefaction/in_eki_sheet.hpp"
#include "record/vocabulary.hpp"

#include <string>
#include <vector>

namespace zeko::testing {
namespace {

constexpr int kGrid = CEkiDositPage::kGrid;
constexpr long R0 = CEkiDositPage::kFirstRow;
// A value never entered is stored as this marker. Depths and thicknesses are compared against it
// directly.
constexpr double NE = kNotEntered;
constexpr long kGrey = CKuiGrid::kGrey;

class EkiDositPageTest : public InputSheetTest {
  protected:
    std::unique_ptr<CInEkiSheet> Sheet() {
        // Start page 2 opens the sheet on the soil-constants page, the third one added.
        return std::make_unique<CInEkiSheet>("液状化の入力(test)", &view, 2, work.get(), doc.m_rec.get());
    }
    // A complete sandy stratum of thickness t.
    static EkiStratum Sand(double t, double depth) {
        // Kind 1 and soil number 3 are the values the side-panel case reads back for an untouched
        // stratum. Kind 1 is what choosing the first kind-list entry stores.
        return EkiStratum{t, depth, 18.0, 19.0, 9.0, 1, 3, 10.0, 0.2, 0.05, NE};
    }
    void Strata(std::vector<EkiStratum> strata) {
        // Only the count and the first strata are written. Later entries keep whatever SyncWork
        // left in them.
        work->m_nEkiStrataCount = static_cast<int16_t>(strata.size());
        for (size_t i = 0; i < strata.size(); ++i)
            work->m_aEkiStrata[i] = strata[i];
    }
    // Runs the page with the steps, then OK from the title page (so the page is left).
    void Run(const std::function<void(HeadlessDriver&)>& steps) {
        // The sheet must outlive DoModal. The steps run inside the modal loop, so grid texts are
        // read before OK closes the page.
        auto sheet = Sheet();
        ui.services.Then([&] {
            steps(ui.driver);
            ui.driver.SelectPage(0);
            ui.driver.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
    }
    std::string Text(long row, long col) { return ui.driver.Grid(kGrid).GetTextMatrix(row, col); }
    long Back(long row, long col) { return ui.driver.Grid(kGrid).GetCell(CellProperty::BackColor, row, col); }
    double Depth(int k) { return work->m_aEkiStrata[k].dDepth; }
};

TEST_F(EkiDositPageTest, DepthsFollowTheThicknessesDownToTheFirstMissingOne) {
    // Strata 3 and 4 start with stored depths of 7 and 8, but stratum 3 has no thickness. The
    // recomputed depths stop there, so both are cleared even though stratum 4 gets a thickness.
    Strata({Sand(NE, NE), Sand(NE, NE), Sand(NE, 7.0), Sand(NE, 8.0)});
    std::vector<std::string> shown;
    Run([&](HeadlessDriver& d) {
        d.EditCell(kGrid, R0, 2, "2.0");
        d.EditCell(kGrid, R0 + 1, 2, "3.5");
        d.EditCell(kGrid, R0 + 3, 2, "1.0");
        d.EditCell(kGrid, R0 + 3, 2, "100"); // beyond 99.999: refused
        for (int k = 0; k < 4; ++k)
            shown.push_back(Text(R0 + k, 3));
    });
    // Shown depths accumulate the thicknesses: 2.0, then 2.0 + 3.5 = 5.5. Rows from the first
    // missing thickness down are shown empty.
    EXPECT_EQ(shown, (std::vector<std::string>{"2.000", "5.500", "", ""}));
    EXPECT_EQ(Depth(1), 5.5);
    EXPECT_EQ(Depth(2), NE);
    EXPECT_EQ(Depth(3), NE);
    // The unary plus hands EXPECT_EQ a plain value instead of a reference to the record field. The
    // refused 100 leaves the earlier 1.0 in place.
    EXPECT_EQ(+work->m_aEkiStrata[3].dThickness, 1.0);
    // With thicknesses missing, leaving the page clears the strata bit.
    EXPECT_EQ(work->m_nEkiStatus & kEkiBitStrata, 0);
}

TEST_F(EkiDositPageTest, KindAndFcDecideWhichCellsAreAskedAndRequired) {
    const struct {
        const char* why;
        long col;
        const char* typed;
        // Columns are listed in increasing order because the loop scans 9 to 12 and pushes each
        // grey one.
        std::vector<long> greyCols; // of columns 9..12
        bool strataBit;
    } cases[] = {
        {"kind 3 greys FC .. IP and needs none of them", 7, "3", {9, 10, 11, 12}, true},
        {"FC 30 greys IP", 9, "30", {12}, true},
        {"FC 40 asks IP, which is missing", 9, "40", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts from the document's record again, so no case sees the previous case's
        // edits.
        SyncWork();
        EkiStratum s = Sand(5.0, 5.0);
        s.dFc = NE;
        s.dD50 = NE;
        Strata({s});
        std::vector<long> grey;
        std::vector<std::string> texts;
        Run([&](HeadlessDriver& d) {
            d.EditCell(kGrid, R0, c.col, c.typed);
            for (long col = 9; col <= 12; ++col) {
                if (Back(R0, col) == kGrey)
                    grey.push_back(col);
            }
            // In the FC cases, column 10 is filled only after the colours are read. That makes IP,
            // column 12, the one missing value that decides the bit. Kind 3 needs none of columns
            // 9 to 12, so its bit is set without column 10.
            if (c.col == 9)
                d.EditCell(kGrid, R0, 10, "0.2");
        });
        EXPECT_EQ(grey, c.greyCols);
        EXPECT_EQ((work->m_nEkiStatus & kEkiBitStrata) != 0, c.strataBit);
    }
}

TEST_F(EkiDositPageTest, KindAndSoilNumberTakeOnlyTheirRange) {
    const struct {
        const char* why;
        long col;
        const char* typed;
        int kind, number;
        const char* shown;
    } cases[] = {
        {"soil number 22 keeps the stored 21", 8, "22", 1, 21, "21"},
        {"the stored 21 typed again shows 21", 8, "21", 1, 21, "21"},
        {"soil number 5 is taken", 8, "5", 1, 5, "5"},
        {"an emptied soil number keeps the stored 21", 8, "", 1, 21, "21"},
        {"kind 4 keeps the stored 1", 7, "4", 1, 21, "1"},
        {"kind 2 is taken", 7, "2", 2, 21, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SyncWork();
        EkiStratum s = Sand(5.0, 5.0);
        s.nSoilNo = 21;
        Strata({s});
        std::string shown;
        Run([&](HeadlessDriver& d) {
            d.EditCell(kGrid, R0, c.col, c.typed);
            shown = Text(R0, c.col);
        });
        EXPECT_EQ(+work->m_aEkiStrata[0].nSoilKind, c.kind);
        EXPECT_EQ(+work->m_aEkiStrata[0].nSoilNo, c.number);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(EkiDositPageTest, TheSidePanelNamesAndPicksKindAndSoilNumber) {
    EkiStratum s = Sand(5.0, 5.0);
    s.nSoilKind = 3;
    Strata({s, Sand(2.0, 7.0)});
    std::string kindText, numberText, picked;
    long greyFc = 0;
    Run([&](HeadlessDriver& d) {
        // Clicking column 4 of a stratum fills the side panel with that stratum's kind and soil
        // number texts.
        d.ClickCell(kGrid, R0, 4);
        kindText = d.Item(CEkiDositPage::kKindText).GetWindowText();
        numberText = d.Item(CEkiDositPage::kSoilNumberText).GetWindowText();
        // A pick in the soil-number grid goes to the current stratum only, so stratum 1 keeps its
        // soil number 3.
        d.ClickCell(CEkiDositPage::kSoilNumberGrid, 2, 1); // "10:貝殻"
        picked = d.Item(CEkiDositPage::kSoilNumberText).GetWindowText();
        d.ClickCell(kGrid, R0, 4);
        // Stratum 0 had kind 3, which greys FC. List entry 0 stores kind 1 and un-greys FC at
        // once, before the page is left.
        d.ChooseItem(CEkiDositPage::kKindList, 0); // sandy: FC .. IP are asked again at once
        greyFc = Back(R0, 9);
    });
    EXPECT_EQ(kindText, "３：その他");
    EXPECT_EQ(numberText, " 3:砂");
    EXPECT_EQ(picked, "10:貝殻");
    EXPECT_EQ(+work->m_aEkiStrata[0].nSoilNo, 10);
    EXPECT_EQ(+work->m_aEkiStrata[1].nSoilNo, 3);
    EXPECT_EQ(+work->m_aEkiStrata[0].nSoilKind, 1);
    EXPECT_NE(greyFc, kGrey);
}

TEST_F(EkiDositPageTest, InsertAndDeleteMoveTheStrataAndRecomputeTheDepths) {
    Strata({Sand(2.0, 2.0), Sand(3.0, 5.0), Sand(4.0, 9.0)});
    std::string label, depthShown;
    Run([&](HeadlessDriver& d) {
        // Deleting stratum 0 (2 m) leaves 3 m and 4 m. Choosing the second row, the 4 m stratum,
        // then inserting puts a new stratum before it, which gets 1.0 typed in.
        d.ClickCell(kGrid, R0, 0); // choose stratum 1
        d.Click(CEkiDositPage::kDeleteStratum);
        d.ClickCell(kGrid, R0 + 1, 0); // choose (old) stratum 3
        d.Click(CEkiDositPage::kInsertStratum);
        d.EditCell(kGrid, R0 + 1, 2, "1.0");
        label = d.Item(CEkiDositPage::kStrataCount).GetWindowText();
        depthShown = Text(R0 + 2, 3);
    });
    ASSERT_EQ(+work->m_nEkiStrataCount, 3);
    EXPECT_EQ(label, "3");
    EXPECT_EQ(+work->m_aEkiStrata[0].dThickness, 3.0);
    EXPECT_EQ(+work->m_aEkiStrata[2].dThickness, 4.0);
    // The depths go to the liquefaction program: they are those of the strata as they now lie.
    EXPECT_EQ(Depth(0), 3.0);
    EXPECT_EQ(Depth(1), 4.0);
    EXPECT_EQ(Depth(2), 8.0);
    EXPECT_EQ(depthShown, "8.000");
    EXPECT_EQ(+work->m_aEkiStrata[1].nSoilKind, 0);
}

TEST_F(EkiDositPageTest, AddStopsAtThirtyStrata) {
    std::vector<EkiStratum> strata(29, Sand(1.0, NE));
    Strata(strata);
    std::string label;
    Run([&](HeadlessDriver& d) {
        // The first add reaches 30 strata and the second is refused. The added stratum has no
        // thickness and kind 0.
        d.Click(CEkiDositPage::kAddStratum);
        d.Click(CEkiDositPage::kAddStratum);
        label = d.Item(CEkiDositPage::kStrataCount).GetWindowText();
    });
    EXPECT_EQ(+work->m_nEkiStrataCount, 30);
    EXPECT_EQ(label, "30");
    EXPECT_EQ(+work->m_aEkiStrata[29].dThickness, NE);
    EXPECT_EQ(+work->m_aEkiStrata[29].nSoilKind, 0);
}

TEST_F(EkiDositPageTest, LeavingThePageDecidesTheStrataAndNDataBits) {
    const struct {
        const char* why;
        double lastN;
        double pile;
        int bits;
    } cases[] = {
        {"N rows within the strata", 9.0, NE, kEkiBitStrata | kEkiBitNData},
        {"an N row deeper than the strata", 10.5, NE, kEkiBitStrata},
        {"N rows ending above the pile tip", 9.0, 9.0, kEkiBitStrata},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SyncWork();
        // The strata reach 4 + 6 = 10 m. A last row at 10.5 m lies below them. With a footing of 2
        // m and a pile of 9 m, the tip is at 11 m, deeper than the last row at 9 m.
        Strata({Sand(4.0, 4.0), Sand(6.0, 10.0)});
        work->m_nEkiNCount = 2;
        work->m_aEkiNValues[0] = {2.0, 10.0, 10.0};
        work->m_aEkiNValues[1] = {c.lastN, 10.0, 10.0};
        work->m_dFootingDepth = 2.0;
        work->m_dEmbedLength = c.pile;
        // The status starts with the basic-data bit only. This proves that leaving the page sets
        // the strata bit, and the N bit where the rules allow.
        work->m_nEkiStatus = kEkiBitBasicData;
        Run([](HeadlessDriver&) {});
        EXPECT_EQ(+work->m_nEkiStatus, kEkiBitBasicData | c.bits);
        // Unlike the N page, this page shows no message when the N rows reach below the strata. It
        // only clears the bit.
        EXPECT_TRUE(ui.services.Messages().empty());
    }
}

TEST_F(EkiDositPageTest, UnitWeightHeadersFollowTheUnitSystemAndHelpHasItsTopic) {
    // The design's unit system decides the unit-weight header in column 5: 1 gives kN/m3 and 0
    // gives tf/m3.
    for (int si : {1, 0}) {
        SCOPED_TRACE(si);
        Doc().m_nUnitSI = si;
        SyncWork();
        std::string header;
        auto sheet = Sheet();
        ui.services.Then([&] {
            header = ui.driver.Grid(kGrid).GetTextMatrix(0, 5);
            ui.driver.Click(IDHELP);
            ui.driver.Click(IDOK);
        });
        sheet->DoModal();
        EXPECT_EQ(header, si ? "土の単位体積重量(kN/m3)" : "土の単位体積重量(tf/m3)");
    }
    // Help requests collect over both openings, hence two entries, and the first is the
    // soil-constants topic.
    ASSERT_EQ(ui.services.HelpShown().size(), 2u);
    EXPECT_EQ(ui.services.HelpShown()[0].second, HelpTopicPath(HelpTopicId::LiquefactionSoilConstants));
}

} // namespace
} // namespace zeko::testing
