// The main view: input sheets, calculations, result windows, the figure and the File-menu
// commands it answers itself.
#include "shell/zeko_view.hpp"
#include "shell/help.hpp"

#include "calc/stability/antei.hpp"
#include "input/bearing/siji_in.hpp"
#include "input/framework/ia_com.hpp"
#include "input/liquefaction/in_eki_sheet.hpp"
#include "input/pilehead/kui_hed_in.hpp"
#include "input/section/danmn_in.hpp"
#include "input/stability/antei_in.hpp"
#include "platform/text.hpp"
#include "record/vocabulary.hpp"
#include "record/work_folder.hpp"
#include "report/output_tool_start.hpp"
#include "shell/automation/fluvet_exchange.hpp"
#include "shell/automation/parent_link.hpp"
#include "shell/child_frame.hpp"
#include "shell/main_frame.hpp"
#include "shell/shell_ids.hpp"

#include <algorithm>
#include <cstring>
#include <new>

namespace zeko {

namespace {

// Posted to the view after a result window closed: its object is deleted once no call is inside it.
constexpr UINT WM_ZEKO_RELEASE_CLOSED = WM_USER + 0x50;

// The tool buttons of gravitational units; no menu or toolbar of this edition carries them.
constexpr UINT kToolUpdateIds[] = {32793, 32794, 32796, 32799, 32802, 32806,
                                   32810, 32814, 32818, 32821, 32826, 32831};

// Builds a window caption as kind, then the design title in parentheses. For example, kind "Input"
// with title "Plan1" gives "Input(Plan1)", and a null document gives "Input()". The sheets and
// result windows get their captions here, and kHintSavedAs renames them through it.
std::string Caption(const char* kind, const CZekoDoc* doc) {
    return std::string(kind) + "(" + (doc ? doc->GetTitle() : std::string()) + ")";
}

// The wait cursor of the document's application for the length of a command.
class WaitCursor {
  public:
    // The application comes from the document. With a null document, or a document without an
    // application, the cursor is left alone, and the destructor then skips EndWaitCursor as well,
    // so each Begin is matched by exactly one End.
    explicit WaitCursor(CZekoDoc* doc) : m_app(doc ? doc->GetDocumentApp() : nullptr) {
        if (m_app)
            m_app->BeginWaitCursor();
    }
    ~WaitCursor() {
        if (m_app)
            m_app->EndWaitCursor();
    }
    // Copying is refused so that no second object can end a wait cursor it did not begin.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    IDocumentApp* m_app;
};

} // namespace

CZekoView::CZekoView() {
    // Without the figure the bearing mode draws nothing; the table's check names it missing.
    if (const DesignFigureFactory& figure = GetProgramTable().calcs[kProgramBearing].figure)
        m_chisoFigure = figure();
    // Starting size until SetScrollSizes works it out from the document's page size and the screen
    // dots per inch.
    m_sizeScroll = {450, 650};
}

CZekoView::~CZekoView() {
    // Windows first: a window may still hold the calculation object it shows.
    std::unique_ptr<IResultWindow> antei(m_pAnteiWnd);
    m_pAnteiWnd = nullptr;
    if (antei && antei->Window().IsCreated()) {
        // Its closing notice finds no window to park: this one is already taken out.
        antei->Window().DestroyWindow();
    }
    antei.reset();
    // The three frame windows get the same treatment as the stability window: each pointer is
    // cleared before DestroyWindow, so its closing notice parks nothing, and the window is deleted
    // when `owned` leaves each pass of the loop.
    for (CZekoFrameWnd** wnd : {&m_pSijiWnd, &m_pDanmenWnd, &m_pKuiHedWnd}) {
        std::unique_ptr<CZekoFrameWnd> owned(*wnd);
        *wnd = nullptr;
        if (owned && owned->IsCreated())
            owned->DestroyWindow();
    }
    // Windows parked by earlier closes, whose release message has not arrived yet, are deleted
    // here.
    m_closedWindows.clear();
    m_closedFrames.clear();
    // The calculation object goes last, once every window that could show it is gone.
    delete m_pAntei;
    m_pAntei = nullptr;
}

const MessageMap* CZekoView::GetMessageMap() const {
    // The map is built once, on the first call, in a function-local static. The
    // ID_INPUT_SIJI..ID_INPUT_KUIHED range and the single ID_INPUT_EKI go to OnInput, and the
    // ID_CALC range and ID_CALC_EKI go to OnCalc. Both numeric ranges go to OnToolCommand.
    static const MessageMap map = [] {
        MessageMapBuilder<CZekoView> m(CView::ClassMessageMap());
        m.Command(ID_SETTINGS, &CZekoView::OnSettings)
            .Command(ID_DOC_TEXT, &CZekoView::OnDesignReport)
            .UpdateCommandUI(ID_DOC_TEXT, &CZekoView::OnUpdateDesignReport)
            .Command(ID_CLOSE_RESULT_WINDOWS, &CZekoView::OnCloseResultWindows)
            .CommandRange(ID_INPUT_SIJI, ID_INPUT_KUIHED, &CZekoView::OnInput)
            .CommandRange(ID_INPUT_EKI, ID_INPUT_EKI, &CZekoView::OnInput)
            .UpdateCommandUIRange(ID_INPUT_SIJI, ID_INPUT_LAST_PAGE, &CZekoView::OnUpdateInput)
            .UpdateCommandUI(ID_INPUT_EKI, &CZekoView::OnUpdateInput)
            .CommandRange(ID_CALC_SIJI, ID_CALC_KUIHED, &CZekoView::OnCalc)
            .CommandRange(ID_CALC_EKI, ID_CALC_EKI, &CZekoView::OnCalc)
            .UpdateCommandUIRange(ID_CALC_SIJI, ID_CALC_EKI, &CZekoView::OnUpdateCalc)
            .Message(WM_ZEKO_RESULT_CLOSED, &CZekoView::OnResultWindowClosed)
            .Message(WM_ZEKO_INPUT_APPLIED, &CZekoView::OnInputSheetClosed)
            .Message(WM_ZEKO_SET_DRAW_MODE, &CZekoView::OnSetDrawMode)
            .Message(WM_ZEKO_RELEASE_CLOSED, &CZekoView::OnReleaseClosed)
            .Message(WM_ZEKO_LIQUEFACTION, &CZekoView::OnLiquefactionResults)
            .CommandRange(32795, 32822, &CZekoView::OnToolCommand)
            .CommandRange(32827, 32832, &CZekoView::OnToolCommand)
            .Command(ID_FILE_PRINT_PREVIEW, &CZekoView::OnFilePrintPreview)
            .UpdateCommandUI(ID_FILE_PRINT_PREVIEW, &CZekoView::OnUpdatePrint)
            .UpdateCommandUI(ID_PRINT_ZEKO, &CZekoView::OnUpdatePrint)
            .Command(ID_PRINT_ZEKO, &CZekoView::OnFilePrint)
            .Command(ID_OUTPUT_TOOL, &CZekoView::OnOutputTool)
            .Message(kMsgPrint, &CZekoView::OnPrintMessage);
        // Each id of kToolUpdateIds is enabled or disabled by OnUpdateToolbarCmds.
        for (UINT id : kToolUpdateIds)
            m.UpdateCommandUI(id, &CZekoView::OnUpdateToolbarCmds);
        return m.Build();
    }();
    return &map;
}

CZekoDoc* CZekoView::GetDocument() const {
    // The cast gives nullptr when the view has no document or its document is not a CZekoDoc.
    // Every caller in this file checks the result before using it.
    return dynamic_cast<CZekoDoc*>(CView::GetDocument());
}

CDesignRecord* CZekoView::Record() const {
    CZekoDoc* doc = GetDocument();
    // nullptr when there is no document or the document holds no record.
    return doc ? doc->m_rec.get() : nullptr;
}

CDesignRecord* CZekoView::PrintRecord() {
    return Record();
}

bool CZekoView::AnySheetOpen() const {
    // Each RunXxxSheet for stability, bearing, section and pile head sets its pointer for the
    // length of its modal run, so this is true while one of those sheets is up.
    return m_pSijiIn != nullptr || m_pAnteiIn != nullptr || m_pDanmnIn != nullptr || m_pKuiHedIn != nullptr ||
           m_pInEkiSheet != nullptr;
}

// ---- Input

void CZekoView::OnInput(UINT id) {
    // A command posted while a sheet runs (the sheet is modal, posted commands still arrive).
    if (AnySheetOpen())
        return;
    CZekoDoc* doc = GetDocument();
    // Without a document and its record the command does nothing.
    if (!doc || !doc->m_rec)
        return;
    CDesignRecord& rec = *doc->m_rec;
    // The document's linked flag is copied onto the record so that the sheets and the linked-start
    // test below see it.
    rec.m_bLinked = doc->m_bLinked;

    // The sheet edits a copy. Only IDOK copies it back, so a cancelled sheet leaves the design
    // untouched. If the copy cannot be allocated, the user gets the out-of-memory message and no
    // sheet opens.
    std::unique_ptr<CDesignRecord> work;
    try {
        work = CDesignRecord::Create();
    } catch (const std::bad_alloc&) {
        AfxMessageBox(kOutOfMemory, MB_OK);
        return;
    }
    // Copies the live record into the work copy. Destination comes first, as the copy back after
    // IDOK shows.
    CopyDesignRecord(work.get(), &rec);

    // The main frame may be absent. The bars are then skipped, but the sheet still runs.
    CMainFrame* main = GetMainFrame();
    // Stays IDCANCEL for unknown ids and for a linked start that only prepares, so nothing is
    // copied back in those cases.
    int result = IDCANCEL;
    switch (id) {
    case ID_INPUT_ANTEI:
        if (main) {
            main->ShowControlBar(&main->m_wndPageBar2, true);
            main->m_wndPageBar1.SetPages(kPagesStability, &rec);
            main->m_wndCalcBar.m_nSelectedCalc = ID_CALC_ANTEI;
            main->m_wndCalcBar.CheckRadioButton(ID_CALC_SIJI, ID_CALC_EKI, ID_CALC_ANTEI);
        }
        m_nDrawMode = ID_CALC_ANTEI;
        // A linked design whose start is not recorded yet only gets its bars prepared. For
        // example, with m_bLinked 1 and m_bLinkedStarted 0, the first command calls
        // PrepareLinkedStart, which sets m_bLinkedStarted to 1, and the next command opens the
        // sheet.
        if (rec.m_bLinked == 0 || rec.m_bLinkedStarted == 1)
            result = RunStabilitySheet(work.get(), Caption("杭の安定計算入力", doc));
        else
            PrepareLinkedStart(rec);
        break;
    case ID_INPUT_SIJI:
        if (main) {
            main->ShowControlBar(&main->m_wndPageBar2, true);
            main->m_wndPageBar1.SetPages(kPagesBearing, &rec);
            main->m_wndCalcBar.m_nSelectedCalc = ID_CALC_SIJI;
            main->m_wndCalcBar.CheckRadioButton(ID_CALC_SIJI, ID_CALC_EKI, ID_CALC_SIJI);
        }
        m_nDrawMode = ID_CALC_SIJI;
        result = RunBearingSheet(work.get(), Caption("杭の支持力計算入力", doc));
        break;
    // The section and liquefaction modes hide the second page bar, while the pile-head mode leaves
    // its visibility as it was. Of these three, only the section and pile-head modes change
    // m_nDrawMode.
    case ID_INPUT_DANMEN:
        if (main) {
            main->ShowControlBar(&main->m_wndPageBar2, false);
            main->m_wndPageBar1.SetPages(kPagesSection, &rec);
            main->m_wndCalcBar.m_nSelectedCalc = ID_CALC_DANMEN;
        }
        m_nDrawMode = ID_CALC_DANMEN;
        result = RunSectionSheet(work.get(), Caption("杭の断面計算入力", doc));
        break;
    case ID_INPUT_KUIHED:
        if (main) {
            main->m_wndPageBar1.SetPages(kPagesPileHead, &rec);
            main->m_wndCalcBar.m_nSelectedCalc = ID_CALC_KUIHED;
        }
        m_nDrawMode = ID_CALC_KUIHED;
        result = RunPileHeadSheet(work.get(), Caption("杭頭処理入力", doc));
        break;
    case ID_INPUT_EKI:
        if (main) {
            main->ShowControlBar(&main->m_wndPageBar2, false);
            main->m_wndPageBar1.SetPages(kPagesLiquefaction, &rec);
            main->m_wndCalcBar.m_nSelectedCalc = ID_CALC_EKI;
        }
        result = RunLiquefactionSheet(work.get(), Caption("液状化の入力", doc));
        break;
    default:
        break;
    }

    // On IDOK the edits go back into the live record. The applied notice is then sent, not posted,
    // so the bars, the linked-input notice and the result windows are dealt with before the
    // document is marked modified.
    if (result == IDOK) {
        CopyDesignRecord(&rec, work.get());
        SendMessage(WM_ZEKO_INPUT_APPLIED, reinterpret_cast<WPARAM>(this), 0);
        Invalidate(false);
        doc->SetModifiedFlag(true);
        if (main && doc->m_rec)
            main->m_wndPageBar1.ResetChecks(doc->m_rec.get(), -1);
    }
    // Reset whatever the sheet returned, so the next sheet opens at its first page.
    m_nStartPage = 0;
}

// The sheet gets both the work copy and the live record. m_pAnteiIn is set before RefreshPageBar
// and DoModal so that AnySheetOpen and the kHintSavedAs and kHintCloseAll hints can reach the
// sheet. It is cleared only after the sheet object is destroyed.
int CZekoView::RunStabilitySheet(CDesignRecord* work, const std::string& caption) {
    CZekoDoc* doc = GetDocument();
    CDesignRecord& rec = *doc->m_rec;
    auto sheet =
        std::make_unique<CAnteiIn>(caption.c_str(), this, static_cast<UINT>(m_nStartPage), work, &rec);
    m_pAnteiIn = sheet.get();
    sheet->m_showHelpTopic = [](HelpTopicId topic) { ::zeko::ShowHelpTopic(topic); };
    RefreshPageBar();
    // The two liquefaction settings are taken from the live record before the sheet runs and
    // compared afterwards with the work copy, whatever the sheet returned.
    const int16_t noLiquefaction = rec.m_nNoLiquefaction;
    const int16_t liqCalcMode = rec.m_nLiqCalcMode;
    // The sheet takes the renderer's dialog font.
    const int result = sheet->DoModalWithFont(nullptr, 0);
    sheet.reset();
    m_pAnteiIn = nullptr;
    const bool same = noLiquefaction == work->m_nNoLiquefaction && liqCalcMode == work->m_nLiqCalcMode;
    // Validity survives only if it was exactly 1 and neither setting changed. For example,
    // m_nNoLiquefaction 0 in the record but 1 in the work copy gives `same` false and
    // m_bAnteiValid 0. Any value other than 1 also becomes 0.
    rec.m_bAnteiValid = rec.m_bAnteiValid == 1 && same ? 1 : 0;
    return result;
}

int CZekoView::RunBearingSheet(CDesignRecord* work, const std::string& caption) {
    CZekoDoc* doc = GetDocument();
    CDesignRecord& rec = *doc->m_rec;
    auto sheet =
        std::make_unique<CSijiIn>(caption.c_str(), this, static_cast<UINT>(m_nStartPage), work, &rec);
    m_pSijiIn = sheet.get();
    sheet->m_showHelpTopic = [](HelpTopicId topic) { ::zeko::ShowHelpTopic(topic); };
    RefreshPageBar();
    const int16_t liqEmbedded = rec.m_nLiqEmbedded;
    const int16_t liqCalcBoth = rec.m_nLiqCalcBoth;
    // The sheet takes the renderer's dialog font, as the stability sheet does.
    const int result = sheet->DoModalWithFont(nullptr, 0);
    sheet.reset();
    m_pSijiIn = nullptr;
    // The bearing sheet also clears the stability result's validity, here when the embedded or
    // calc-both liquefaction settings changed.
    const bool same = liqEmbedded == work->m_nLiqEmbedded && liqCalcBoth == work->m_nLiqCalcBoth;
    rec.m_bAnteiValid = rec.m_bAnteiValid == 1 && same ? 1 : 0;
    return result;
}

// Unlike the stability and bearing sheets, this one neither refreshes the page bar nor touches
// m_bAnteiValid.
int CZekoView::RunSectionSheet(CDesignRecord* work, const std::string& caption) {
    CDesignRecord& rec = *GetDocument()->m_rec;
    auto sheet =
        std::make_unique<CDanmnIn>(caption.c_str(), this, static_cast<UINT>(m_nStartPage), work, &rec);
    m_pDanmnIn = sheet.get();
    sheet->m_showHelpTopic = [](HelpTopicId topic) { ::zeko::ShowHelpTopic(topic); };
    // The sheet takes the renderer's dialog font.
    const int result = sheet->DoModalWithFont(nullptr, 0);
    sheet.reset();
    m_pDanmnIn = nullptr;
    return result;
}

int CZekoView::RunPileHeadSheet(CDesignRecord* work, const std::string& caption) {
    CDesignRecord& rec = *GetDocument()->m_rec;
    auto sheet =
        std::make_unique<CKuiHedIn>(caption.c_str(), this, static_cast<UINT>(m_nStartPage), work, &rec);
    m_pKuiHedIn = sheet.get();
    sheet->m_showHelpTopic = [](HelpTopicId topic) { ::zeko::ShowHelpTopic(topic); };
    // The sheet takes the renderer's dialog font.
    const int result = sheet->DoModalWithFont(nullptr, 0);
    sheet.reset();
    m_pKuiHedIn = nullptr;
    return result;
}

int CZekoView::RunLiquefactionSheet(CDesignRecord* work, const std::string& caption) {
    // The sheet is modal and gone before anything could ask for it: no marker is kept.
    CInEkiSheet sheet(caption.c_str(), this, static_cast<UINT>(m_nStartPage), work,
                      GetDocument()->m_rec.get());
    sheet.m_showHelpTopic = [](HelpTopicId topic) { ::zeko::ShowHelpTopic(topic); };
    return sheet.DoModalWithFont(nullptr, 0);
}

// Leaves the sheet closed. It records the start, checks the stability radio button, resets the
// checks of both page bars, and has the layout figure rebuilt and the view repainted with erasing.
void CZekoView::PrepareLinkedStart(CDesignRecord& rec) {
    // The first stability command of a design driven from outside only prepares the bars.
    rec.m_bLinkedStarted = 1;
    if (CMainFrame* main = GetMainFrame()) {
        main->m_wndCalcBar.CheckRadioButton(ID_CALC_SIJI, ID_CALC_EKI, ID_CALC_ANTEI);
        main->m_wndPageBar1.ResetChecks(&rec, -1);
        main->m_wndPageBar2.ResetChecks(&rec, -1);
    }
    m_layoutFigure.m_bRebuild = 1;
    Invalidate(true);
}

void CZekoView::OnUpdateInput(CCmdUI* ui) {
    // Of all the input commands routed to OnInput, only the stability input is enabled in menus
    // and bars.
    ui->Enable(ui->m_nID == ID_INPUT_ANTEI);
}

// ---- Calculation

bool CZekoView::IsCalcEnabled(UINT id) const {
    // Only the stability calculation can be enabled, and only when IsAnteiInputComplete accepts
    // the record. A null record is passed on as it is.
    if (id != ID_CALC_ANTEI)
        return false;
    return IsAnteiInputComplete(Record());
}

void CZekoView::OnUpdateCalc(CCmdUI* ui) {
    ui->Enable(IsCalcEnabled(ui->m_nID));
}

void CZekoView::OnCalc(UINT id) {
    CZekoDoc* doc = GetDocument();
    if (!doc || !doc->m_rec)
        return;
    // The wait cursor lasts until the command returns on any path.
    WaitCursor wait(doc);
    // As in OnInput, the record takes the document's linked flag before any calculation sees it.
    doc->m_rec->m_bLinked = doc->m_bLinked;
    switch (id) {
    case ID_CALC_SIJI:
    case ID_CALC_DANMEN:
        AfxMessageBox(kCannotCalculate, MB_OK);
        return;
    case ID_CALC_KUIHED:
        // IsCalcEnabled is true only for ID_CALC_ANTEI, so this case shows kCannotCalculate.
        if (!IsCalcEnabled(id)) {
            AfxMessageBox(kCannotCalculate, MB_OK);
            return;
        }
        OpenPileHead(*doc);
        return;
    case ID_CALC_ANTEI:
        CalcStability(*doc);
        return;
    case ID_CALC_EKI:
        // The exchange file, then the liquefaction program beside this one; a refused file or
        // a program that could not be started (named to the user) leaves no start recorded.
        m_bFluvetStarted = StartLiquefactionCheck(*doc->m_rec, LiquefactionFolder(*doc), GetProgramFolder());
        return;
    default:
        return;
    }
}

bool CZekoView::RelaxationCheckPasses(const CDesignRecord& rec) const {
    // The check passes unless all four conditions hold: relaxation is possible, relaxation is
    // chosen, liquefaction is considered, and the relax layer kind is 0. Only then must at least
    // one layer liquefy, that is, have a factor below 1.0.
    if (rec.CanRelaxDisplacementLimit() != 1 || rec.m_nRelaxDisp != 1 || rec.m_nNoLiquefaction != 0 ||
        rec.m_nRelaxLayerKind != 0)
        return true;
    bool liquefies = false;
    // Length mode 0 scans the design's own layers. Any other mode scans every pile group's layers.
    // Counts are clamped to 0..30, so 40 layers scan 30 and a negative count scans none, which
    // keeps the index inside the arrays.
    if (rec.m_nLengthMode == 0) {
        const int layers = std::clamp<int>(rec.m_nLayers, 0, 30);
        for (int i = 0; i < layers && !liquefies; ++i)
            liquefies = rec.m_aLayers[i].dDE < 1.0;
    } else {
        const int groups = rec.GetGroupCount();
        for (int g = 0; g < groups && !liquefies; ++g) {
            const int layers = std::clamp<int>(rec.m_aPileLayers[g].nLayers, 0, 30);
            for (int k = 0; k < layers && !liquefies; ++k)
                liquefies = rec.m_aPileLayers[g].dSeismicFactor[k] < 1.0;
        }
    }
    // With no liquefying layer the user is told, and the stability calculation does not run.
    if (!liquefies)
        AfxMessageBox(kNoLiquefyingLayer, MB_ICONINFORMATION);
    return liquefies;
}

void CZekoView::CalcStability(CZekoDoc& doc) {
    CDesignRecord* rec = doc.m_rec.get();
    if (!RelaxationCheckPasses(*rec))
        return;

    // The new run goes first: the open window keeps showing the old object until the new one has
    // succeeded, and the old one is deleted only when no window shows it any more.
    auto calc = std::make_unique<CAntei>(rec);
    // A nonzero result is a failure. The record's current m_bAnteiValid is passed in, narrowed to
    // int16_t.
    const int result = calc->Run(1, this, rec, static_cast<int16_t>(rec->m_bAnteiValid));
    if (result != 0) {
        calc.reset();
        // A failed run may already have rewritten the case tables the window's contents come from.
        if (m_pAnteiWnd && m_pAnteiWnd->Window().IsCreated())
            m_pAnteiWnd->Window().DestroyWindow();
        delete m_pAntei;
        m_pAntei = nullptr;
        AfxMessageBox(kCalcError, MB_OK);
        return;
    }
    // Success. The new object replaces m_pAntei, while the previous one is kept in `old` until no
    // window shows it.
    rec->m_bAnteiValid = 1;
    CAntei* old = m_pAntei;
    m_pAntei = calc.release();
    // An open window is reattached to the new object and brought forward. Otherwise the program
    // table's factory makes one. If Create fails, `wnd` deletes it and m_pAnteiWnd stays null.
    if (m_pAnteiWnd) {
        m_pAnteiWnd->Attach(m_pAntei, rec);
        m_pAnteiWnd->Activate();
    } else if (const ResultWindowFactory& make = GetProgramTable().calcs[kProgramStability].resultWindow) {
        std::unique_ptr<IResultWindow> wnd = make(m_pAntei, rec);
        if (wnd && wnd->Create(GetMainFrame(), this, &doc, true))
            m_pAnteiWnd = wnd.release();
    } else {
        // The run stands; only its window cannot be shown.
        RefuseMissingEntry(ResultWindowEntryName(kProgramStability));
    }
    // The window, if any, now shows the new object, so the previous one can be deleted.
    delete old;
    // Started by a parent program for a calculation: save into its file, write the result file
    // and tell it (each step only when the one before succeeded).
    if (CZekoApp* app = GetZekoApp())
        LinkedCalcDone(app->LinkState(), doc, &m_pAntei->m_KuiCalc);
}

void CZekoView::OpenPileHead(CZekoDoc& doc) {
    // An open pile-head window is brought forward instead of starting a second session.
    if (m_pKuiHedWnd) {
        ActivateResultWindow(GetMainFrame(), *m_pKuiHedWnd);
        return;
    }
    const CalcSessionOpener& open = GetProgramTable().calcs[kProgramPileHead].openSession;
    if (!open) {
        RefuseMissingEntry(ResultWindowEntryName(kProgramPileHead));
        return;
    }
    std::unique_ptr<CWnd> calc;
    std::unique_ptr<CZekoFrameWnd> frame;
    // The opener fills `calc` and `frame`. When it returns false, the previous session object and
    // window pointer are left as they were.
    if (!open(GetMainFrame(), this, &doc, true, &calc, &frame))
        return;
    // The previous object goes only now: its frame is closed, its session kept in the record.
    m_pKuiHed = std::move(calc);
    m_pKuiHedWnd = frame.release();
}

std::filesystem::path CZekoView::LiquefactionFolder(const CZekoDoc& doc) const {
    // The per-user temporary folder, where the document also removes a leftover results file.
    IDocumentApp* app = doc.GetDocumentApp();
    // Without an application, a default-constructed IDocumentApp supplies the folder.
    return app ? app->TempDir() : IDocumentApp().TempDir();
}

LRESULT CZekoView::OnLiquefactionResults(WPARAM, LPARAM) {
    // Reads the results from the same folder the liquefaction start wrote its exchange file to,
    // and only when a document with a record is open.
    if (CZekoDoc* doc = GetDocument(); doc && doc->m_rec)
        ReadFluvetResults(*doc, LiquefactionFolder(*doc));
    return 0;
}

// The print dialog joins the stability report through the result window: the open one, or one
// made hidden for the purpose (it closes itself once the dialog is done with it).
CWnd* CZekoView::PrintResultWindow(PrintCalc calc) {
    // Only the stability calculation has a result window for printing. Any other calculation, or
    // no open window, gives nullptr.
    if (calc != PrintCalc::Stability || !m_pAnteiWnd)
        return nullptr;
    return &m_pAnteiWnd->Window();
}

CWnd* CZekoView::PrintCreateResultWindow(PrintCalc calc) {
    CZekoDoc* doc = GetDocument();
    CDesignRecord* rec = Record();
    // A window can only be made when a stability run has left its object and a document and record
    // are open.
    if (calc != PrintCalc::Stability || !m_pAntei || !doc || !rec)
        return nullptr;
    if (m_pAnteiWnd)
        return &m_pAnteiWnd->Window();
    const ResultWindowFactory& make = GetProgramTable().calcs[kProgramStability].resultWindow;
    if (!make) {
        RefuseMissingEntry(ResultWindowEntryName(kProgramStability));
        return nullptr;
    }
    std::unique_ptr<IResultWindow> wnd = make(m_pAntei, rec);
    // Created with the last Create argument false, where CalcStability passes true. Afterwards
    // m_pAnteiWnd owns it, so its closing notice parks it like any other.
    if (!wnd || !wnd->Create(GetMainFrame(), this, doc, false))
        return nullptr;
    m_pAnteiWnd = wnd.release();
    return &m_pAnteiWnd->Window();
}

// ---- Messages

LRESULT CZekoView::OnInputSheetClosed(WPARAM, LPARAM) {
    // Bars and figure first, then the linked-input notice, then the result windows, whose contents
    // no longer match the edited input.
    RefreshPageBar();
    m_layoutFigure.m_bRebuild = 1;
    Invalidate(true);
    // Started by a parent program for input: save into its file and tell it.
    if (CZekoApp* app = GetZekoApp(); app && GetDocument())
        LinkedInputApplied(app->LinkState(), *GetDocument());
    if (m_pSijiWnd)
        m_pSijiWnd->DestroyWindow();
    if (m_pAnteiWnd) {
        // When the input is still complete, the stability run is posted rather than called. It
        // runs after this handler returns and reattaches the open window to the new results.
        // Otherwise the window is closed.
        if (IsCalcEnabled(ID_CALC_ANTEI))
            PostMessage(WM_COMMAND, ID_CALC_ANTEI, 0);
        else
            m_pAnteiWnd->Window().DestroyWindow();
    }
    if (m_pDanmenWnd)
        m_pDanmenWnd->DestroyWindow();
    if (m_pKuiHedWnd)
        m_pKuiHedWnd->DestroyWindow();
    return 0;
}

// wParam is the ID_CALC_ value of the closing window. A pointer that was already cleared, as in
// the destructor, parks nothing and posts no release.
LRESULT CZekoView::OnResultWindowClosed(WPARAM id, LPARAM) {
    // The window is still inside its own destruction: it is parked and deleted from the queue.
    bool parked = false;
    auto park = [&](CZekoFrameWnd*& wnd) {
        if (!wnd)
            return;
        // The main frame drops the window before its pointer moves into the parked list.
        ForgetActiveFrame(*wnd);
        m_closedFrames.emplace_back(wnd);
        wnd = nullptr;
        parked = true;
    };
    switch (id) {
    case ID_CALC_SIJI:
        park(m_pSijiWnd);
        break;
    case ID_CALC_ANTEI:
        if (m_pAnteiWnd) {
            ForgetActiveFrame(m_pAnteiWnd->Window());
            m_closedWindows.emplace_back(m_pAnteiWnd);
            m_pAnteiWnd = nullptr;
            parked = true;
        }
        break;
    case ID_CALC_DANMEN:
        park(m_pDanmenWnd);
        break;
    case ID_CALC_KUIHED:
        park(m_pKuiHedWnd);
        break;
    default:
        break;
    }
    if (parked)
        PostMessage(WM_ZEKO_RELEASE_CLOSED);
    return 0;
}

void CZekoView::ForgetActiveFrame(CWnd& wnd) {
    // The main frame must not keep a window that is about to be deleted as its active frame.
    // It is already marked destroyed here, so it is compared by the pointer, not as the active frame.
    if (CMainFrame* main = GetMainFrame())
        main->ForgetResultWindow(&wnd);
}

LRESULT CZekoView::OnReleaseClosed(WPARAM, LPARAM) {
    ReleaseClosedWindows();
    return 0;
}

void CZekoView::ReleaseClosedWindows() {
    // Clearing the lists deletes the parked windows, now that their destruction calls have
    // returned.
    m_closedWindows.clear();
    m_closedFrames.clear();
}

LRESULT CZekoView::OnSetDrawMode(WPARAM mode, LPARAM) {
    // wParam is an ID_CALC_ value. OnDraw draws only for the bearing and stability modes.
    m_nDrawMode = static_cast<int>(mode);
    Invalidate(true);
    return 0;
}

// The pointers are not cleared here. Each window's closing notice reaches OnResultWindowClosed,
// which parks it and clears its pointer.
void CZekoView::DestroyResultWindows() {
    if (m_pSijiWnd)
        m_pSijiWnd->DestroyWindow();
    if (m_pAnteiWnd)
        m_pAnteiWnd->Window().DestroyWindow();
    if (m_pDanmenWnd)
        m_pDanmenWnd->DestroyWindow();
    if (m_pKuiHedWnd)
        m_pKuiHedWnd->DestroyWindow();
}

void CZekoView::OnCloseResultWindows() {
    DestroyResultWindows();
    // 0 removes the calc bar's highlight.
    HighlightCalcButton(0);
}

void CZekoView::OnUpdate(CView* sender, LPARAM hint, void* hintObject) {
    (void)sender;
    (void)hintObject;
    // Hint 0 repaints without erasing. The zoom hint recomputes the scroll sizes and has the
    // current mode's figure rebuilt before an erasing repaint.
    switch (hint) {
    case 0:
        Invalidate(false);
        break;
    case kHintZoom:
        SetScrollSizes(false);
        if (m_nDrawMode == ID_CALC_SIJI && m_chisoFigure)
            m_chisoFigure->SetRebuild();
        else if (m_nDrawMode == ID_CALC_ANTEI)
            m_layoutFigure.m_bRebuild = 1;
        else if (m_nDrawMode == ID_CALC_DANMEN)
            m_momentFigure.m_bRebuild = 1;
        Invalidate(true);
        break;
    case kHintSavedAs: {
        CZekoDoc* doc = GetDocument();
        if (m_pSijiWnd)
            m_pSijiWnd->SetWindowText(Caption("杭の支持力計算", doc));
        if (m_pAnteiWnd)
            m_pAnteiWnd->Window().SetWindowText(Caption("杭の安定計算", doc));
        if (m_pDanmenWnd)
            m_pDanmenWnd->SetWindowText(Caption("杭の断面計算", doc));
        if (m_pKuiHedWnd)
            m_pKuiHedWnd->SetWindowText(Caption("杭頭処理", doc));
        if (m_pSijiIn)
            m_pSijiIn->SetWindowText(Caption("杭の支持力計算入力", doc));
        if (m_pAnteiIn)
            m_pAnteiIn->SetWindowText(Caption("杭の安定計算入力", doc));
        if (m_pDanmnIn)
            m_pDanmnIn->SetWindowText(Caption("杭の断面計算入力", doc));
        if (m_pKuiHedIn)
            m_pKuiHedIn->SetWindowText(Caption("杭頭処理入力", doc));
        if (m_pInEkiSheet)
            m_pInEkiSheet->SetWindowText(Caption("液状化の検討入力", doc));
        break;
    }
    // Windows, the calculation object, then any open sheet, ended with IDCANCEL. Its DoModal then
    // returns IDCANCEL, so OnInput copies nothing back into the record.
    case kHintCloseAll:
        DestroyResultWindows();
        delete m_pAntei;
        m_pAntei = nullptr;
        for (CPropertySheet* sheet :
             {m_pSijiIn, static_cast<CPropertySheet*>(m_pAnteiIn), m_pDanmnIn, m_pKuiHedIn, m_pInEkiSheet}) {
            if (sheet)
                sheet->EndDialog(IDCANCEL);
        }
        break;
    case kHintRefresh:
        // Only the stability window refreshes its contents; the view repaints in any case.
        if (m_pAnteiWnd)
            m_pAnteiWnd->Refresh();
        Invalidate(true);
        break;
    default:
        break;
    }
}

// ---- Bars

void CZekoView::RefreshPageBar(void*) {
    // The page bar follows the application's active document, not necessarily this view's
    // document.
    CMainFrame* main = GetMainFrame();
    CZekoDoc* doc = GetActiveDocumentOfApp();
    if (!main || !doc || !doc->m_rec)
        return;
    main->m_wndPageBar1.ResetChecks(doc->m_rec.get(), -1);
}

void CZekoView::HighlightCalcButton(UINT id) {
    CMainFrame* main = GetMainFrame();
    if (!main)
        return;
    // The bar draws the mark from this value when it repaints: the old button and the new one.
    CCalcBar& bar = main->m_wndCalcBar;
    // For example, when ID_CALC_ANTEI was highlighted and id is 0, only the ID_CALC_ANTEI button
    // repaints, without a mark. A previous value of 0 repaints no old button.
    const int previous = bar.m_nHighlightCalc;
    bar.m_nHighlightCalc = static_cast<int>(id);
    if (previous != 0) {
        if (CWnd* button = bar.GetDlgItem(previous))
            button->Invalidate(true);
    }
    if (id != 0) {
        if (CWnd* button = bar.GetDlgItem(static_cast<int>(id)))
            button->Invalidate(true);
    }
}

void CZekoView::OnSetFocus() {
    RefreshPageBar();
}

void CZekoView::OnInitialUpdate() {
    // The true argument is passed to the m_onScrollSizes hook as its fitFrame value.
    SetScrollSizes(true);
    CMainFrame* main = GetMainFrame();
    CZekoDoc* doc = GetDocument();
    if (!main)
        return;
    // A new design starts in the stability mode: second page bar shown, stability pages, stability
    // selected on the calc bar.
    main->ShowControlBar(&main->m_wndPageBar2, true);
    main->m_wndPageBar1.SetPages(kPagesStability, nullptr);
    if (doc && doc->m_rec)
        main->m_wndPageBar1.ResetChecks(doc->m_rec.get(), -1);
    main->m_wndCalcBar.m_nSelectedCalc = ID_CALC_ANTEI;
    main->m_wndCalcBar.SelectStability();
}

void CZekoView::OnDestroy() {
    // Result windows go while the main frame still exists to forget them.
    DestroyResultWindows();
    CMainFrame* main = GetMainFrame();
    if (!main)
        return;
    RefreshPageBar();
    HighlightCalcButton(0);
    // One design at a time: no other design view remains, so the bars go back to their empty state.
    main->ShowControlBar(&main->m_wndPageBar2, true);
    main->m_wndPageBar1.SetPages(kPagesNone, nullptr);
    main->m_wndPageBar2.SetPages(kPagesNone, nullptr);
    main->m_wndCalcBar.m_nSelectedCalc = ID_CALC_ANTEI;
}

bool CZekoView::HasResultWindows() const {
    // Counts result windows only; open input sheets are not included.
    return m_pSijiWnd != nullptr || m_pAnteiWnd != nullptr || m_pDanmenWnd != nullptr ||
           m_pKuiHedWnd != nullptr;
}

void CZekoView::ShowInFrames(PageSize page, long mainShow, long childShow) {
    (void)page;
    (void)childShow;
    // Only the main frame's show command is used: 0 becomes SW_HIDE, and any other value is passed
    // on as it is.
    if (CMainFrame* main = GetMainFrame())
        main->ShowFrame(mainShow == 0 ? SW_HIDE : static_cast<int>(mainShow));
}

// ---- Drawing and sizes

void CZekoView::SetScreenDpi(int x, int y) {
    // A zero or negative value falls back to 96.
    m_dpiX = x > 0 ? x : 96;
    m_dpiY = y > 0 ? y : 96;
    SetScrollSizes(false);
}

void CZekoView::SetScrollSizes(bool fitFrame) {
    CZekoDoc* doc = GetDocument();
    const PageSize page = doc ? doc->GetPageSize() : PageSize{450, 650};
    // Page size times dots per inch over 100, worked in 64 bits before narrowing. For example, 450
    // x 650 at 96 gives 432 x 624, and at 120 gives 540 x 780. Without a document the 450 x 650
    // page is used.
    m_sizeScroll = {static_cast<int>(static_cast<long long>(page.cx) * m_dpiX / 100),
                    static_cast<int>(static_cast<long long>(page.cy) * m_dpiY / 100)};
    // The hook carries the new size to whatever shows the scrollbars.
    if (m_onScrollSizes)
        m_onScrollSizes(fitFrame);
}

void CZekoView::OnDraw(CDC* dc, const CRect& client) {
    CZekoDoc* doc = GetDocument();
    CDesignRecord* rec = Record();
    if (!dc || !doc || !rec)
        return;
    CRect rect = client;
    const PageSize page = doc->GetPageSize();
    CSize size(page.cx, page.cy);
    switch (m_nDrawMode) {
    case ID_CALC_SIJI: {
        // The bearing figure needs at least one stratum and all four status bits set. For example,
        // status 0x2B has all four and draws, while 0x0B lacks 0x20 and draws nothing.
        const int bits = 0x01 | 0x02 | 0x08 | 0x20;
        if (rec->m_nStrata > 0 && (rec->m_nSijiStatus & bits) == bits && m_chisoFigure)
            m_chisoFigure->Draw(dc, &rect, &size, rec, doc->m_nZoom, 0);
        break;
    }
    case ID_CALC_ANTEI: {
        const double diameter = EffectiveDiameter(rec->m_nPileKind, rec->m_dDiameter, rec->m_dColumnDiameter);
        // The layout needs rows in both directions and a positive effective diameter.
        if (rec->m_nRowsAxis != 0 && rec->m_nRowsPerp != 0 && diameter > 0.0)
            m_layoutFigure.Draw(dc, &rect, &size, rec, doc->m_nZoom, 0);
        break;
    }
    default:
        break;
    }
}

// ---- Print, output tool, design report, work folder, tool buttons

void CZekoView::RunPrintDialog(int kind) {
    CDesignRecord* rec = Record();
    if (!rec)
        return;
    const ProgramTable& table = GetProgramTable();
    // Index c of this array matches index c of the program table's calcs. Each enabled calculation
    // adds its print bit; with IsCalcEnabled as it is, at most the stability bit is set.
    constexpr UINT kCommands[kProgramCalcs] = {ID_CALC_SIJI, ID_CALC_ANTEI, ID_CALC_DANMEN, ID_CALC_KUIHED};
    int bits = 0;
    for (int c = 0; c < kProgramCalcs; ++c)
        if (IsCalcEnabled(kCommands[c]))
            bits |= table.calcs[c].printBit;
    RunPrintDialog(kind, rec->m_nUnitSI, bits);
}

void CZekoView::RunPrintDialog(int outputKind, int unitSI, int calcBits) {
    const PrintDialogRunner& run = GetProgramTable().printDialog;
    // Without a runner the missing entry is reported; otherwise the unit flag is narrowed to short
    // and passed on.
    if (!run) {
        RefuseMissingEntry(kPrintDialogEntry);
        return;
    }
    run(*this, outputKind, static_cast<short>(unitSI), calcBits);
}

void CZekoView::ShowHelpTopic(HelpTopicId topic) {
    ::zeko::ShowHelpTopic(topic);
}

void CZekoView::OnFilePrint() {
    // Output kind 0 prints and 1 previews. The kMsgPrint message takes the printing road as well.
    RunPrintDialog(0);
}

void CZekoView::OnFilePrintPreview() {
    RunPrintDialog(1);
}

LRESULT CZekoView::OnPrintMessage(WPARAM, LPARAM) {
    RunPrintDialog(0);
    return 0;
}

void CZekoView::OnOutputTool() {
    StartOutputTool();
}

void CZekoView::OnDesignReport() {
    const DesignReportCommand& run = GetProgramTable().designReport;
    // The design report comes from the program table. Without an entry the missing entry is
    // reported.
    if (!run) {
        RefuseMissingEntry(kDesignReportEntry);
        return;
    }
    run(*this);
}

void CZekoView::OnUpdateDesignReport(CCmdUI* ui) {
    const CDesignRecord* rec = Record();
    // Enabled only once m_nCalcRun is exactly 1, and only for a design that is not linked.
    ui->Enable(rec != nullptr && rec->m_nCalcRun == 1 && rec->m_bLinked == 0);
}

void CZekoView::OnUpdatePrint(CCmdUI* ui) {
    // Always enabled. Without a record, RunPrintDialog returns at once.
    ui->Enable(true);
}

void CZekoView::OnSettings() {
    CMainFrame* main = GetMainFrame();
    CZekoApp* app = GetZekoApp();
    CDesignRecord* rec = Record();
    if (!main || !app)
        return;
    // The settings dialog may change the application's work folder, so the record takes the
    // application's current WorkDir afterwards. The record was looked up before the dialog.
    main->OnSettings();
    if (!rec)
        return;
    SetWorkFolder(*rec, app->WorkDir());
}

void CZekoView::OnUpdateToolbarCmds(CCmdUI* ui) {
    const CDesignRecord* rec = Record();
    // Enabled only when a record is open and its m_nUnitSI is 0.
    ui->Enable(rec != nullptr && rec->m_nUnitSI == 0);
}

} // namespace zeko
