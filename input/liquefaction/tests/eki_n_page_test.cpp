// The page Ｎ値データ of the liquefaction sheet: the N-data bit decided on leaving (the strata
// and the pile tip against the deepest row), the N copied into an empty corrected N only,
// refused row operations without a sound, the added depth within the column's range, and no
// current cell after a delete.
#include "input/framework/tests/input_sheet_fixture.hpp"
#include "input/liquefaction/in_eki_sheet.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace zeko::testing {
namespace {

constexpr int kGrid = CEkiNPage::kGrid;
constexpr double NE = kNotEntered;
// This text is shown as a message when the deepest N row lies below the strata.
constexpr const char* kBelowStrata =
    "土質定数の最下層より下の位置にN値データがあります。地層を追加するか、N値データを削除してください。";
// This text goes to the status texts when the rows end above the pile tip.
constexpr const char* kAboveTip = "入力された深度の下端が杭先端より上です。";

class EkiNPageTest : public InputSheetTest {
  protected:
    std::unique_ptr<CInEkiSheet> Sheet() {
        auto sheet =
            std::make_unique<CInEkiSheet>("液状化の入力(test)", &view, 3, work.get(), doc.m_rec.get());
        page = sheet->GetPageCount() - 1;
        return sheet;
    }
    // Strata of 4 m and 6 m (or those given); rows at the depths, N and corrected N entered.
    void Enter(std::vector<double> depths, std::vector<double> strata = {4.0, 6.0}) {
        // Only the strata thicknesses are set. The strata bottom in these cases is their sum, 4 +
        // 6 = 10 m by default. Each row gets N and corrected N of 10.
        CDesignRecord& r = *work;
        r.m_nEkiStrataCount = static_cast<int16_t>(strata.size());
        for (size_t i = 0; i < strata.size(); ++i)
            r.m_aEkiStrata[i].dThickness = strata[i];
        r.m_nEkiNCount = static_cast<int16_t>(depths.size());
        for (size_t k = 0; k < depths.size(); ++k)
            r.m_aEkiNValues[k] = {depths[k], 10.0, 10.0};
    }
    int page = 0;
};

TEST_F(EkiNPageTest, LeavingThePageDecidesTheNDataBit) {
    const struct {
        const char* why;
        std::vector<double> depths;
        std::vector<double> strata;
        double pile, footing;
        bool bit;
        const char* message;
        const char* status;
    } cases[] = {
        {"last row at the strata's bottom", {2.0, 10.0}, {4.0, 6.0}, NE, 2.0, true, nullptr, nullptr},
        {"last row below the strata", {2.0, 10.5}, {4.0, 6.0}, NE, 2.0, false, kBelowStrata, nullptr},
        {"rows end above the pile tip", {5.0, 13.9}, {10.0, 10.0}, 12.0, 2.0, false, nullptr, kAboveTip},
        {"rows reach the pile tip", {5.0, 14.0}, {10.0, 10.0}, 12.0, 2.0, true, nullptr, nullptr},
        {"footing depth not entered", {5.0, 13.9}, {10.0, 10.0}, 12.0, NE, true, nullptr, nullptr},
        {"no rows", {}, {10.0}, NE, NE, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Messages and status texts are cleared, so each case counts only its own.
        ui.services.ClearRecords();
        SyncWork();
        Enter(c.depths, c.strata);
        work->m_dEmbedLength = c.pile;
        work->m_dFootingDepth = c.footing;
        // From the opposite state, so that each case proves it moved the bit.
        work->m_nEkiStatus = static_cast<int16_t>(c.bit ? kEkiBitBasicData : kEkiBitBasicData | kEkiBitNData);
        auto sheet = Sheet();
        ui.services.Then([&] {
            ui.driver.SelectPage(0);
            ui.driver.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(+work->m_nEkiStatus, c.bit ? kEkiBitBasicData | kEkiBitNData : kEkiBitBasicData);
        std::vector<std::string> messages;
        for (const auto& m : ui.services.Messages())
            messages.push_back(m.text);
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        const auto& status = ui.services.StatusTexts();
        // Other status texts may be recorded, so only this one is counted, and it must appear
        // exactly once.
        EXPECT_EQ(std::count(status.begin(), status.end(), std::string(kAboveTip)), c.status ? 1 : 0);
    }
}

TEST_F(EkiNPageTest, TheNTypedFillsAnEmptyCorrectedNOnly) {
    Enter({1.0, 2.0});
    work->m_aEkiNValues[0].dNCorrected = 12.0;
    work->m_aEkiNValues[1].dNCorrected = NE;
    auto sheet = Sheet();
    std::string shown0, shown1;
    ui.services.Then([&] {
        // Grid row 2 is the first N row and row 3 the second. Column 3 holds N and column 4 the
        // corrected N.
        ui.driver.EditCell(kGrid, 2, 3, "15");
        ui.driver.EditCell(kGrid, 3, 3, "15");
        shown0 = ui.driver.Grid(kGrid).GetTextMatrix(2, 4);
        shown1 = ui.driver.Grid(kGrid).GetTextMatrix(3, 4);
        ui.driver.EditCell(kGrid, 2, 2, "1000"); // beyond 999.999: the old depth stays
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(+work->m_aEkiNValues[0].dN, 15.0);
    // Row 0 already had a corrected N of 12, which the typed 15 leaves alone. Row 1 had none, so
    // it takes 15.
    EXPECT_EQ(+work->m_aEkiNValues[0].dNCorrected, 12.0);
    EXPECT_EQ(shown0, "12.000");
    EXPECT_EQ(+work->m_aEkiNValues[1].dNCorrected, 15.0);
    EXPECT_EQ(shown1, "15.000");
    EXPECT_EQ(+work->m_aEkiNValues[0].dDepth, 1.0);
}

TEST_F(EkiNPageTest, RefusedRowOperationsAreSilent) {
    std::vector<double> depths;
    for (int k = 0; k < 80; ++k)
        depths.push_back(1.0 + k);
    Enter(depths, {100.0});
    auto sheet = Sheet();
    std::string label;
    ui.services.Then([&] {
        ui.driver.Click(CEkiNPage::kAddRow);
        // Only a click in column 0 chooses a row. With none chosen, insert and delete are refused.
        ui.driver.ClickCell(kGrid, 3, 2); // a cell, not a row: nothing chosen
        ui.driver.Click(CEkiNPage::kInsertRow);
        ui.driver.Click(CEkiNPage::kDeleteRow);
        label = ui.driver.Item(CEkiNPage::kRowCount).GetWindowText();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // At 80 rows the add is refused too. Neither this nor the insert or delete makes a sound, and
    // the count stays 80.
    EXPECT_EQ(ui.services.Beeps(), 0);
    EXPECT_EQ(label, "80");
    EXPECT_EQ(+work->m_nEkiNCount, 80);
    EXPECT_EQ(+work->m_aEkiNValues[79].dDepth, 80.0);
}

TEST_F(EkiNPageTest, AnAddedRowKeepsACarriedDepthWithinTheColumnsRange) {
    const struct {
        const char* why;
        std::vector<double> depths;
        double added;
    } cases[] = {
        {"998.000 and 998.999 give 999.998", {998.0, 998.999}, 999.998},
        {"beyond 999.999: not entered", {998.0, 999.5}, NE},
        {"above 0.15: not entered", {0.4, 0.25}, NE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SyncWork();
        Enter(c.depths, {1000.0});
        auto sheet = Sheet();
        ui.services.Then([&] {
            ui.driver.Click(CEkiNPage::kAddRow);
            // The working copy is read after Cancel and still holds the added row.
            ui.driver.Click(IDCANCEL);
        });
        sheet->DoModal();
        EXPECT_EQ(+work->m_nEkiNCount, 3);
        EXPECT_NEAR(work->m_aEkiNValues[2].dDepth, c.added, 1e-9);
    }
}

TEST_F(EkiNPageTest, ADeleteLeavesNoCurrentCell) {
    Enter({1.0, 2.0, 3.0});
    auto sheet = Sheet();
    long row = 0, col = 0;
    ui.services.Then([&] {
        // The click on column 0 of grid row 3 chooses the second row, at depth 2. Deleting it
        // moves the row at depth 3 up to index 1.
        ui.driver.ClickCell(kGrid, 3, 0);
        ui.driver.Click(CEkiNPage::kDeleteRow);
        row = ui.driver.Grid(kGrid).GetRow();
        col = ui.driver.Grid(kGrid).GetCol();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(+work->m_nEkiNCount, 2);
    EXPECT_EQ(+work->m_aEkiNValues[1].dDepth, 3.0);
    // After the delete, the grid has neither a current row nor a current column.
    EXPECT_EQ(row, -1);
    EXPECT_EQ(col, -1);
}

TEST_F(EkiNPageTest, HelpShowsTheNDataTopic) {
    auto sheet = Sheet();
    ui.services.Then([&] {
        ui.driver.Click(IDHELP);
        ui.driver.Click(IDOK);
    });
    sheet->DoModal();
    ASSERT_EQ(ui.services.HelpShown().size(), 1u);
    EXPECT_EQ(ui.services.HelpShown()[0].second, HelpTopicPath(HelpTopicId::LiquefactionNData));
}

} // namespace
} // namespace zeko::testing
