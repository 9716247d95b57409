// 作用力, 杭体水平荷重 and 仮想ケーソン inside the stability sheet as the view runs it: a case and its
// pile-body loads entered through the page and the dialog behind its ellipsis cell, the caisson
// widths from the arrangement, and Apply carrying all of it into the document.
#include "input/stability/tests/sheet_fixture.hpp"

#include "input/stability/ia_kuih.hpp"

#include <string>

namespace zeko::testing {
namespace {

TEST_F(SheetTest, LoadCaseWithPileBodyLoadsAndTheCaissonReachTheDocumentOnApply) {
    work->m_nLengthMode = 0;
    work->m_aGroupProtrusion[0] = 2.0;
    work->m_nGroupEffect = 1;
    work->m_nPushInMode = 1;
    work->m_nPileKind = kPileSteelPipe;
    work->m_dDiameter = 1.0;
    work->m_nPattern = 1;
    work->m_nRowsAxis = work->m_nRowsPerp = 3;
    for (int i = 0; i < 3; ++i) {
        work->m_aRowsAxis[i].dDistance = work->m_aRowsPerp[i].dDistance = 2.5 * (i - 1);
        work->m_aRowsAxis[i].nPiles = work->m_aRowsPerp[i].nPiles = 3;
    }
    auto sheet = MakeSheet(8);
    std::string caption;
    ui.services.Then([&] {
        caption = sheet->GetActivePage()->GetCaption();
        constexpr int g = CIASayo::kGrid;
        ui.driver.Click(CIASayo::kAddCase);
        ui.driver.ChooseCellItem(g, 2, 2, 0);
        ui.driver.ChooseCellItem(g, 2, 3, 1);
        ui.driver.ChooseCellItem(g, 2, 4, 0);
        ui.driver.EditCell(g, 2, 5, "1500");
        ui.driver.EditCell(g, 2, 6, "300");
        ui.driver.EditCell(g, 2, 7, "450");
        ui.driver.ChooseCellItem(g, 2, 8, 1);
        ui.driver.ChooseCellItem(g, 2, 9, 1);
        ui.driver.ClickCellButton(g, 2, 11); // runs the dialog's step below
        ui.driver.SelectPage(9);
        ui.driver.Click(ID_APPLY_NOW);
        ui.driver.Click(IDOK);
    });
    ui.services.Then([&] {
        ui.driver.Click(CIAKuiH::kAddLoad);
        ui.driver.EditCell(CIAKuiH::kGrid, 1, 1, "0.5");
        ui.driver.EditCell(CIAKuiH::kGrid, 1, 2, "2.0");
        ui.driver.EditCell(CIAKuiH::kGrid, 1, 3, "15");
        ui.driver.EditCell(CIAKuiH::kGrid, 1, 4, "5");
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(caption, "作用力");

    const CDesignRecord& d = Doc();
    EXPECT_EQ(+d.m_nCases, 1);
    const LoadCase& c = d.m_aCases[0];
    EXPECT_TRUE(CIASayo::IsCaseComplete(c));
    EXPECT_EQ(+c.m_nKind, 2);
    EXPECT_EQ(+c.m_dM, 450.0);
    EXPECT_EQ(+c.m_nAllowCase, 2);
    EXPECT_NE(d.m_nAnteiStatus & kAnteiSayo, 0) << "the page was left for 仮想ケーソン";
    EXPECT_EQ(+d.m_nCaseBodyLoad[0], 1);
    EXPECT_EQ(+d.m_aPileLoads[0].nCount, 1);
    EXPECT_EQ(+d.m_aPileLoads[0].adH[0][1], 2.0);
    EXPECT_EQ(+d.m_aPileLoads[0].adP[0][0], 15.0);
    EXPECT_EQ(+d.m_dCaissonWidthX, 6.0);
    EXPECT_EQ(+d.m_dCaissonWidthY, 6.0);
    EXPECT_NEAR(+d.m_dCaissonArea, 36.0 - 9 * kPi / 4, 1e-12);
    EXPECT_EQ(view.applied, 1);
}

} // namespace
} // namespace zeko::testing
