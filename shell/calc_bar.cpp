// The calculation bar: the mode buttons, the run button and the sibling-program buttons.
#include "shell/calc_bar.hpp"

#include "shell/child_frame.hpp"
#include "shell/help.hpp"
#include "shell/main_frame.hpp"
#include "shell/shell_ids.hpp"
#include "shell/zeko_view.hpp"

namespace zeko {

namespace {

// The template is built once, on first use. The first radio starts the group, so the five
// push-like mode buttons exclude each other. One group box frames the run button, and another
// frames the three comparison buttons.
const DialogTemplate& CalcBarTemplate() {
    static const DialogTemplate t{
        IDD_CALC_BAR,
        "",
        {0, 0, 62, 274},
        "ＭＳ Ｐゴシック",
        9,
        {
            dlg::Radio(ID_CALC_EKI, "液状化の検討", {3, 4, 56, 20}).PushLike().Group(),
            dlg::Radio(ID_CALC_SIJI, "支持力計算", {3, 28, 56, 20}).PushLike(),
            dlg::Radio(ID_CALC_ANTEI, "安定計算", {3, 52, 56, 20}).PushLike(),
            dlg::Radio(ID_CALC_DANMEN, "断面計算", {3, 76, 56, 20}).PushLike(),
            dlg::Radio(ID_CALC_KUIHED, "杭頭処理", {3, 100, 56, 20}).PushLike(),
            dlg::GroupBox(-1, "", {1, 124, 60, 32}),
            dlg::Button(ID_CALC_RUN, "計算実行", {3, 133, 56, 19}),
            dlg::Button(ID_PILE_SELECTION, "杭種選定表", {3, 164, 56, 20}),
            dlg::GroupBox(-1, "", {1, 190, 60, 80}),
            dlg::Button(ID_PILE_COMPARISON, "杭基礎比較表", {3, 199, 56, 20}),
            dlg::Button(ID_COMPARISON_FILE, "比較ファイル作成", {3, 222, 56, 20}),
            dlg::Button(ID_COMPARISON_HELP, "ヘルプ", {3, 245, 56, 20}),
        },
    };
    return t;
}

// The path is the program folder joined directly to the name, and the program starts with one
// fixed argument.
void StartSibling(const char* program) {
    GetServices().StartProgram({GetProgramFolder() + program, "dumy"});
}

} // namespace

CCalcBar::CCalcBar() : CDialogBar(CalcBarTemplate()) {}

const MessageMap* CCalcBar::GetMessageMap() const {
    // The map is built once. Both update ranges go to OnUpdateCalc, and the run button has its own
    // update handler.
    static const MessageMap map =
        MessageMapBuilder<CCalcBar>(CDialogBar::ClassMessageMap())
            .Command(ID_CALC_EKI, &CCalcBar::OnLiquefaction)
            .Command(ID_CALC_SIJI, &CCalcBar::OnBearing)
            .Command(ID_CALC_ANTEI, &CCalcBar::OnStability)
            .Command(ID_CALC_DANMEN, &CCalcBar::OnSection)
            .Command(ID_CALC_KUIHED, &CCalcBar::OnPileHead)
            .Command(ID_CALC_RUN, &CCalcBar::OnRun)
            .Command(ID_PILE_SELECTION, &CCalcBar::OnPileSelection)
            .Command(ID_PILE_COMPARISON, &CCalcBar::OnPileComparison)
            .Command(ID_COMPARISON_FILE, &CCalcBar::OnComparisonFile)
            .Command(ID_COMPARISON_HELP, &CCalcBar::OnHelpButton)
            .UpdateCommandUIRange(ID_CALC_SIJI, ID_CALC_KUIHED, &CCalcBar::OnUpdateCalc)
            .UpdateCommandUIRange(ID_CALC_EKI, ID_COMPARISON_HELP, &CCalcBar::OnUpdateCalc)
            .UpdateCommandUI(ID_CALC_RUN, &CCalcBar::OnUpdateRun)
            .Build();
    return &map;
}

// This is a static slot that stays empty until other code assigns a writer; OnComparisonFile does
// nothing while it is empty.
std::function<bool(const std::string&, CDesignRecord&, CZekoView*)>& CCalcBar::PileComparisonWriter() {
    static std::function<bool(const std::string&, CDesignRecord&, CZekoView*)> writer;
    return writer;
}

// The main frame reports itself as active when no other frame is, so any different frame counts as
// a document frame.
bool CCalcBar::HasDocumentFrame() const {
    CMainFrame* main = GetMainFrame();
    return main != nullptr && main->GetActiveFrame() != main;
}

CZekoDoc* CCalcBar::ActiveDocument() const {
    CMainFrame* main = GetMainFrame();
    if (!main)
        return nullptr;
    CFrameWnd* frame = main->GetActiveFrame();
    if (!frame)
        return nullptr;
    // A result window has no active document of its own, so its m_pDoc is used instead.
    auto* doc = dynamic_cast<CZekoDoc*>(frame->GetActiveDocument());
    if (!doc) {
        if (CZekoFrameWnd* result = AsResultWindow(frame))
            doc = result->m_pDoc;
    }
    // Every lookup copies the document's link flag into its record, so code that works from the
    // record sees the current flag.
    if (doc && doc->m_rec)
        doc->m_rec->m_bLinked = doc->m_bLinked;
    return doc;
}

bool CCalcBar::GetControlFaceColor(const CWnd& control, COLORREF* color) const {
    // An m_nHighlightCalc of 0 means no button is highlighted, and returning false keeps the
    // normal face colour.
    if (m_nHighlightCalc == 0 || control.GetDlgCtrlID() != m_nHighlightCalc)
        return false;
    // A light yellow that stays readable on a greyed button as on an enabled one.
    *color = kCalcHighlightFace;
    return true;
}

UINT CCalcBar::RunCommand() const {
    CMainFrame* main = GetMainFrame();
    if (!main)
        return 0;
    // The run button acts on whichever calculation's pages page bar 1 shows. Any other page kind
    // gives 0, which OnRun and OnUpdateRun treat as nothing to run.
    switch (main->m_wndPageBar1.m_nKind) {
    case kPagesLiquefaction:
        return ID_CALC_EKI;
    case kPagesBearing:
        return ID_CALC_SIJI;
    case kPagesStability:
        return ID_CALC_ANTEI;
    case kPagesSection:
        return ID_CALC_DANMEN;
    case kPagesPileHead:
        return ID_CALC_KUIHED;
    default:
        return 0;
    }
}

void CCalcBar::RefreshChecks() {
    CMainFrame* main = GetMainFrame();
    CZekoDoc* doc = ActiveDocument();
    if (!main || !doc)
        return;
    // Recomputes page bar 1's check marks from the active record; without a main frame or a
    // document nothing changes.
    main->m_wndPageBar1.ResetChecks(doc->m_rec.get(), -1);
}

void CCalcBar::OnLiquefaction() {
    CMainFrame* main = GetMainFrame();
    if (!main)
        return;
    // Liquefaction pages take no record, so this works without a document. Page bar 2 is hidden
    // for this mode.
    main->m_wndPageBar1.SetPages(kPagesLiquefaction, nullptr);
    RefreshChecks();
    m_nSelectedCalc = ID_CALC_EKI;
    main->ShowControlBar(&main->m_wndPageBar2, false);
}

void CCalcBar::OnBearing() {
    CMainFrame* main = GetMainFrame();
    if (!main)
        return;
    // The view gets WM_ZEKO_LIQUEFACTION before the document check, so it receives it even when no
    // document is found afterwards.
    if (CZekoView* view = GetActiveCalcView())
        view->SendMessage(WM_ZEKO_LIQUEFACTION);
    CZekoDoc* doc = ActiveDocument();
    if (!doc)
        return;
    main->m_wndPageBar1.SetPages(kPagesBearing, doc->m_rec.get());
    RefreshChecks();
    m_nSelectedCalc = ID_CALC_SIJI;
    main->ShowControlBar(&main->m_wndPageBar2, true);
}

void CCalcBar::OnStability() {
    CMainFrame* main = GetMainFrame();
    CZekoDoc* doc = ActiveDocument();
    if (!main || !doc)
        return;
    main->m_wndPageBar1.SetPages(kPagesStability, doc->m_rec.get());
    RefreshChecks();
    // Bearing and stability show page bar 2; the other three modes hide it.
    main->ShowControlBar(&main->m_wndPageBar2, true);
    m_nSelectedCalc = ID_CALC_ANTEI;
}

void CCalcBar::OnSection() {
    CMainFrame* main = GetMainFrame();
    CZekoDoc* doc = ActiveDocument();
    if (!main || !doc)
        return;
    main->m_wndPageBar1.SetPages(kPagesSection, doc->m_rec.get());
    RefreshChecks();
    m_nSelectedCalc = ID_CALC_DANMEN;
    main->ShowControlBar(&main->m_wndPageBar2, false);
}

void CCalcBar::OnPileHead() {
    CMainFrame* main = GetMainFrame();
    if (!main)
        return;
    main->m_wndPageBar1.SetPages(kPagesPileHead, nullptr);
    RefreshChecks();
    m_nSelectedCalc = ID_CALC_KUIHED;
    main->ShowControlBar(&main->m_wndPageBar2, false);
}

void CCalcBar::OnRun() {
    const UINT command = RunCommand();
    if (command == 0)
        return;
    CZekoView* view = GetActiveCalcView();
    // The check marks say only what is visible; the view's own condition guards the run as well.
    if (!view || !view->IsCalcEnabled(command))
        return;
    view->OnCalc(command);
}

// The sibling program is started with only the fixed argument; no document data is passed to it.
void CCalcBar::OnPileSelection() {
    StartSibling("Fundaro.exe");
}

void CCalcBar::OnPileComparison() {
    StartSibling("Polvane.exe");
}

void CCalcBar::OnComparisonFile() {
    // This opens a save dialog with an overwrite prompt. A cancel or an empty path returns before
    // the document is looked up.
    FileDialogRequest request;
    request.open = false;
    request.defaultExtension = "khd";
    request.filters = {{kComparisonFilter, "*.khd"}};
    request.overwritePrompt = true;
    std::optional<std::string> path = GetServices().FileDialog(request);
    if (!path || path->empty())
        return;
    CZekoDoc* doc = ActiveDocument();
    if (!doc || !PileComparisonWriter())
        return;
    // The writer receives the chosen path, the record and the active view, which may be null.
    PileComparisonWriter()(*path, *doc->m_rec, GetActiveCalcView());
}

void CCalcBar::OnHelpButton() {
    ShowHelpTopic(HelpTopicId::PileComparison);
}

void CCalcBar::OnUpdateCalc(CCmdUI* ui) {
    // Every button sent here is greyed out except the stability one, which is enabled only while a
    // document frame is active.
    ui->Enable(ui->m_nID == ID_CALC_ANTEI && HasDocumentFrame());
}

void CCalcBar::OnUpdateRun(CCmdUI* ui) {
    CMainFrame* main = GetMainFrame();
    if (!main || !HasDocumentFrame()) {
        ui->Enable(false);
        return;
    }
    const UINT command = RunCommand();
    CZekoView* view = GetActiveCalcView();
    // Run is enabled only when page bar 1 has every page checked, a calculation's pages are shown
    // and the view allows that calculation. OnRun checks the view again before running.
    ui->Enable(main->m_wndPageBar1.AllPagesChecked() && command != 0 && view != nullptr &&
               view->IsCalcEnabled(command));
}

} // namespace zeko
