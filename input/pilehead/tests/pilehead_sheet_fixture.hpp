// The pile-head sheet as the view opens it, for the sheet and page tests: the shared input-sheet
// fixture (document, view, working copy), a steel-pipe design complete for both pages, and the
// sheet opened without a modal loop on a chosen page.
#pragma once

#include "input/framework/tests/input_sheet_fixture.hpp"
#include "input/pilehead/kui_hed_in.hpp"

#include <memory>

namespace zeko::testing {

// Steel-pipe piles of 1 m joined by method B with the yield-strength check, grade ２１, two
// pile-kind Nos. (different length, with stability results).
inline void CompleteDesign(CDesignRecord& r) {
    r.m_nUnitSI = 1;
    r.m_nPileKind = 1;
    r.m_dDiameter = 1.0;
    r.m_nLengthMode = 1;
    r.m_nSlopeDir = 0;
    r.m_nGroupRowsAxis = 2;
    r.m_nCurGroup = 0;
    r.m_nAnteiDone = 1;
    r.m_dHeadBarAllow = 180.0;
    r.m_dHeadBarAllowEq = 300.0;
    r.m_nHeadJoint = 2;
    r.m_nVirtualRcCheck = 0;
    r.m_nBearingCalc = 1;
    r.m_dYieldMain = 345.0;
    r.m_dYieldDiagonal = 345.0;
    r.m_nFootingGrade = 1;
    r.m_nHeadMoment = 1;
    r.m_dHeadAnchorFactor = 35.0;
    for (int g = 0; g < 2; ++g) {
        r.m_aHeadEmbed[g] = 10.0;
        r.m_aHeadToTop[g] = 150.0;
        r.m_aFrontToSide[g] = 80.0;
        r.m_aVirtualDiameter[g] = 135.0;
        r.m_aVirtualCover[g] = 10.0;
        r.m_aVirtualLayerGap[g] = 0.0;
        r.m_aHeadStressPos[g] = 1;
        r.m_aHeadMoment[g] = 1;
        r.m_aDiagBarDia[g] = 13;
        r.m_aDiagBarCount[g] = 4;
        r.m_aDiagBarArea[g] = 506.8;
        r.m_aDiagBarPitch[g] = 150.0;
        r.m_aDiagEffLength[g] = 800.0;
    }
}

class PileHeadSheetTest : public InputSheetTest {
  protected:
    std::unique_ptr<CKuiHedIn> MakeSheet(UINT startPage = 0) {
        return std::make_unique<CKuiHedIn>("杭頭処理入力(test)", &view, startPage, work.get(),
                                           doc.m_rec.get());
    }
    // The sheet on the working copy, opened on `page` without a modal loop.
    CKuiHedIn& Open(int page) {
        sheet = MakeSheet(static_cast<UINT>(page));
        sheet->Create();
        ui.driver.SetWindow(sheet.get());
        ui.driver.SelectPage(page);
        return *sheet;
    }
    std::string Text(int id) { return sheet->GetActivePage()->GetDlgItemText(id); }
    bool Enabled(int id) { return sheet->GetActivePage()->GetDlgItem(id)->IsWindowEnabled(); }
    bool Checked(int id) {
        auto* button = dynamic_cast<CButton*>(sheet->GetActivePage()->GetDlgItem(id));
        return button != nullptr && button->GetCheck() != 0;
    }

    std::unique_ptr<CKuiHedIn> sheet;
};

} // namespace zeko::testing
