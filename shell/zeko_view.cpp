// The main view's command gate and its part in keeping the bars in step with the design.
#include "shell/zeko_view.hpp"

#include "record/vocabulary.hpp"
#include "shell/main_frame.hpp"
#include "shell/shell_ids.hpp"

namespace zeko {

CZekoView::CZekoView() = default;
CZekoView::~CZekoView() = default;

const MessageMap* CZekoView::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CZekoView>(CView::ClassMessageMap())
            .CommandRange(ID_INPUT_SIJI, ID_INPUT_KUIHED, &CZekoView::OnInput)
            .CommandRange(ID_INPUT_EKI, ID_INPUT_EKI, &CZekoView::OnInput)
            .UpdateCommandUIRange(ID_INPUT_SIJI, ID_INPUT_LAST_PAGE, &CZekoView::OnUpdateInput)
            .UpdateCommandUI(ID_INPUT_EKI, &CZekoView::OnUpdateInput)
            .CommandRange(ID_CALC_SIJI, ID_CALC_KUIHED, &CZekoView::OnCalc)
            .UpdateCommandUIRange(ID_CALC_SIJI, ID_CALC_EKI, &CZekoView::OnUpdateCalc)
            .Build();
    return &map;
}

CZekoDoc* CZekoView::GetDocument() const {
    return dynamic_cast<CZekoDoc*>(CView::GetDocument());
}

void CZekoView::OnInput(UINT id) {
    (void)id;
}

void CZekoView::OnCalc(UINT id) {
    (void)id;
}

bool CZekoView::IsCalcEnabled(UINT id) const {
    if (id != ID_CALC_ANTEI)
        return false;
    const CZekoDoc* doc = GetDocument();
    if (!doc || !doc->m_rec)
        return false;
    return (doc->m_rec->m_nAnteiStatus & kAnteiCalcMask) == kAnteiCalcMask;
}

void CZekoView::OnUpdateCalc(CCmdUI* ui) {
    ui->Enable(IsCalcEnabled(ui->m_nID));
}

void CZekoView::OnUpdateInput(CCmdUI* ui) {
    ui->Enable(ui->m_nID == ID_INPUT_ANTEI);
}

void CZekoView::RefreshPageBar(void*) {
    CMainFrame* main = GetMainFrame();
    CZekoDoc* doc = GetActiveDocumentOfApp();
    if (!main || !doc || !doc->m_rec)
        return;
    main->m_wndPageBar1.ResetChecks(doc->m_rec.get(), -1);
}

void CZekoView::OnInitialUpdate() {
    CMainFrame* main = GetMainFrame();
    CZekoDoc* doc = GetDocument();
    if (!main)
        return;
    main->ShowControlBar(&main->m_wndPageBar2, true);
    main->m_wndPageBar1.SetPages(kPagesStability, nullptr);
    if (doc && doc->m_rec)
        main->m_wndPageBar1.ResetChecks(doc->m_rec.get(), -1);
    main->m_wndCalcBar.m_nSelectedCalc = ID_CALC_ANTEI;
    main->m_wndCalcBar.SelectStability();
}

void CZekoView::OnDestroy() {
    CMainFrame* main = GetMainFrame();
    if (!main)
        return;
    RefreshPageBar();
    main->m_wndCalcBar.m_nHighlightCalc = 0;
    // One design at a time: no other design view remains, so the bars go back to their empty state.
    main->ShowControlBar(&main->m_wndPageBar2, true);
    main->m_wndPageBar1.SetPages(kPagesNone, nullptr);
    main->m_wndPageBar2.SetPages(kPagesNone, nullptr);
    main->m_wndCalcBar.m_nSelectedCalc = ID_CALC_ANTEI;
}

bool CZekoView::HasResultWindows() const {
    return m_pSijiWnd != nullptr || m_pAnteiWnd != nullptr || m_pDanmenWnd != nullptr ||
           m_pKuiHedWnd != nullptr;
}

void CZekoView::ShowInFrames(PageSize page, long mainShow, long childShow) {
    (void)page;
    (void)childShow;
    if (CMainFrame* main = GetMainFrame())
        main->ShowFrame(mainShow == 0 ? SW_HIDE : static_cast<int>(mainShow));
}

} // namespace zeko
