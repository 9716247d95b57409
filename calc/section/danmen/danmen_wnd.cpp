// The section result window: creation with its bar and hosted dialog, sizing to the dialog,
// scrolling, the bar's commands, the print commands that write the section report, the
// commands it passes on to the view, and the view's road that shows a new section calculation.
#include "calc/section/danmen/danmen_wnd.hpp"

#include "platform/services.hpp"
#include "record/zeko_doc.hpp"

namespace zeko {

namespace {

// The start page of the section input sheet for each enabled page command.
struct InputPage {
    UINT id;
    int page;
};
constexpr InputPage kInputPages[] = {
    {154, 0}, // 基本データ
    {155, 1}, // 杭の定数
    {159, 2}, // 地盤反力係数
};

const InputPage* PageOf(UINT id) {
    for (const InputPage& p : kInputPages)
        if (p.id == id)
            return &p;
    return nullptr;
}

} // namespace

const DialogTemplate& DanmenBarTemplate() {
    static const DialogTemplate t{
        IDD_DANMEN_BAR,
        "",
        {0, 0, 347, 20},
        "ＭＳ Ｐゴシック",
        9,
        {
            dlg::Button(ID_DANMEN_PRINT, "印刷", {4, 4, 50, 13}),
            dlg::Button(ID_DANMEN_SAVE, "保存", {58, 4, 50, 13}),
            dlg::Button(ID_DANMEN_CLOSE, "終了", {112, 4, 50, 13}),
            dlg::Button(ID_DANMEN_HELP, "ヘルプ", {166, 4, 50, 13}),
            dlg::Button(5001, "杭定数", {220, 4, 40, 13}).Hidden(),
            dlg::Button(5002, "Ｍmax", {220, 4, 30, 13}).Hidden(),
            dlg::Button(5003, "Ｍ1/2", {252, 4, 30, 13}).Hidden(),
            dlg::Button(5004, "Smax", {284, 4, 30, 13}).Hidden(),
            dlg::Button(5005, "全て破棄", {316, 4, 28, 13}).Hidden(),
        },
    };
    return t;
}

CDanmenWnd::CDanmenWnd(CDanmen* dialog, CDesignRecord* record) : m_pDialog(dialog) {
    if (dialog != nullptr)
        m_dialogAlive = dialog->AliveToken();
    m_pRecord = record;
    m_bFirstShow = 1;
}

CDanmenWnd::~CDanmenWnd() {
    // Deleted while its window exists: the window goes without telling the view, which is the
    // one deleting it.
    m_bDeleting = true;
    DestroyWindow();
}

const MessageMap* CDanmenWnd::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CDanmenWnd>(CZekoFrameWnd::ClassMessageMap())
            .CommandRange(ID_DANMEN_BAR_FIRST, ID_DANMEN_BAR_LAST, &CDanmenWnd::OnBarCommand)
            .UpdateCommandUIRange(ID_DANMEN_BAR_FIRST, ID_DANMEN_BAR_LAST, &CDanmenWnd::OnUpdateBarCommand)
            .CommandRange(ID_DANMEN_PRINT_FIRST, ID_DANMEN_PRINT_LAST, &CDanmenWnd::OnPrint)
            .CommandRange(ID_DANMEN_TOOL_FIRST, ID_DANMEN_TOOL_LAST, &CDanmenWnd::OnPrint)
            .CommandRange(ID_DANMEN_JOINED_FIRST, ID_DANMEN_JOINED_LAST, &CDanmenWnd::OnPrint)
            .UpdateCommandUIRange(ID_DANMEN_TOOL_FIRST, ID_DANMEN_TOOL_LAST, &CDanmenWnd::OnUpdateToolbarCmds)
            .CommandRange(ID_DANMEN_INPUT_FIRST, ID_DANMEN_INPUT_LAST, &CDanmenWnd::OnPageCommand)
            .UpdateCommandUIRange(ID_DANMEN_INPUT_FIRST, ID_DANMEN_INPUT_LAST,
                                  &CDanmenWnd::OnUpdatePageCommand)
            .CommandRange(ID_DANMEN_CALC_FIRST, ID_DANMEN_CALC_LAST, &CDanmenWnd::OnViewCommand)
            .UpdateCommandUIRange(ID_DANMEN_CALC_FIRST, ID_DANMEN_CALC_LAST, &CDanmenWnd::OnUpdateCalcCommand)
            // 210 means nothing here: the view decides.
            .CommandRange(ID_DANMEN_CLOSE_ALL, ID_DANMEN_CLOSE_ALL, &CDanmenWnd::OnViewCommand)
            .CommandRange(ID_DANMEN_VIEW_EXTRA, ID_DANMEN_VIEW_EXTRA, &CDanmenWnd::OnViewCommand)
            .Build();
    return &map;
}

// ---- Creation, re-hosting, refresh

bool CDanmenWnd::Create(CWnd* mainFrame, CView* view, CDocument* doc, bool visible) {
    return CreateResultFrame(mainFrame, view, doc, "杭の断面計算", visible);
}

bool CDanmenWnd::HostDialog(CDanmen* dialog) {
    if (!dialog->Create(this))
        return false;
    // 保存 changes the design's stored results: its document is then modified.
    dialog->m_onResultsSaved = [this] {
        if (m_pDoc != nullptr)
            m_pDoc->SetModifiedFlag(true);
    };
    dialog->ShowWindow(true);
    return true;
}

int CDanmenWnd::OnCreate() {
    if (!m_wndBar.Create(this, ID_DANMEN_BAR, BarDock::Bottom))
        return -1;
    CDanmen* dialog = Hosted();
    if (dialog == nullptr || !HostDialog(dialog))
        return -1;
    MeasureDialog(*dialog);
    return 0;
}

bool CDanmenWnd::Reattach(CDanmen* dialog, CDesignRecord* record) {
    if (!IsCreated() || dialog == nullptr)
        return false;
    // The previous dialog's window goes before the new one comes: the window never holds a
    // dialog whose object the view may delete next.
    if (CDanmen* previous = Hosted(); previous != nullptr && previous != dialog && previous->IsCreated()) {
        previous->m_onResultsSaved = nullptr;
        previous->DestroyWindow();
    }
    m_pRecord = record;
    m_pDialog = dialog;
    m_dialogAlive = dialog->AliveToken();
    PrepareToHost(*dialog);
    if (!HostDialog(dialog)) {
        m_pDialog = nullptr;
        m_dialogAlive.reset();
        return false;
    }
    ShowFrame(true);
    return true;
}

void CDanmenWnd::Refresh() {
    if (CDanmen* dialog = Hosted(); dialog != nullptr && dialog->IsCreated())
        dialog->SetupResultGrids();
}

// ---- Size, focus, scrolling

void CDanmenWnd::OnSize(int type, int cx, int cy) {
    SizeToDialog(type, cx, cy, BarHeight(m_wndBar));
}

void CDanmenWnd::OnVScroll(int code, int pos) {
    ScrollDialogVertically(Hosted(), code, pos);
}

void CDanmenWnd::OnHScroll(int code, int pos) {
    // A horizontal page is 50 units; SB_TOP and SB_BOTTOM reach the ends.
    ScrollDialogHorizontally(Hosted(), m_wndBar, code, pos, 50, true);
}

void CDanmenWnd::OnSetFocus() {
    MarkCalcInView(ID_DANMEN_CALC);
}

// ---- The bar

void CDanmenWnd::OnUpdateBarCommand(CCmdUI* ui) {
    switch (ui->m_nID) {
    case ID_DANMEN_PRINT:
    case ID_DANMEN_CLOSE:
    case ID_DANMEN_HELP:
        ui->Enable(true);
        break;
    case ID_DANMEN_SAVE:
        ui->Enable(Hosted() != nullptr);
        break;
    default:
        ui->Enable(false);
        break;
    }
}

void CDanmenWnd::OnIdleUpdateCmdUI() {
    if (m_wndBar.IsCreated())
        m_wndBar.OnUpdateCmdUI(*this);
}

void CDanmenWnd::OnBarCommand(UINT id) {
    // The help page follows the design's lengths.
    const bool grouped = m_pRecord != nullptr && m_pRecord->m_nLengthMode != 0;
    OnResultBarCommand(id,
                       {ID_DANMEN_PRINT, ID_DANMEN_CLOSE, ID_DANMEN_HELP, 4,
                        grouped ? HelpTopicId::SectionRebarAmount : HelpTopicId::SectionResultWindow},
                       Hosted());
}

// ---- Printing

void CDanmenWnd::OnPrint(UINT id) {
    CDanmen* dialog = Hosted();
    if (dialog == nullptr)
        return;
    WriteReport(id, kDanmenReportFile, [this, dialog](CReportFile&) {
        dialog->Init(3, this, m_pRecord, dialog->m_pAntei);
        return true;
    });
}

// ---- Commands for the view

void CDanmenWnd::OnPageCommand(UINT id) {
    CView* view = LiveView();
    if (view == nullptr)
        return;
    if (const InputPage* p = PageOf(id))
        if (IResultWindowView* site = ViewSite())
            site->SetStartPage(p->page);
    view->PostMessage(WM_COMMAND, MAKEWPARAM(ID_DANMEN_INPUT_SHEET, 0), 0);
}

void CDanmenWnd::OnUpdatePageCommand(CCmdUI* ui) {
    ui->Enable(PageOf(ui->m_nID) != nullptr);
}

void CDanmenWnd::OnUpdateCalcCommand(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateCalc(ui);
}

// ---- Closing

void CDanmenWnd::OnSysCommand(UINT id, LPARAM lParam) {
    OnResultSysCommand(id, lParam);
}

void CDanmenWnd::DestroyWindow() {
    if (!IsCreated())
        return;
    if (CDanmen* dialog = Hosted())
        dialog->m_onResultsSaved = nullptr;
    DestroyAndTellView(ID_DANMEN_CALC);
}

// ---- The view's road

bool RunSectionCalculation(DanmenViewSlots slots, CWnd* mainFrame, CView* view, CZekoDoc* doc,
                           CAntei* antei) {
    if (doc == nullptr || !doc->m_rec)
        return false;
    CDesignRecord* rec = doc->m_rec.get();
    CCalcResultStore* store = doc->m_results ? &doc->m_results->Get() : nullptr;
    auto* wnd = dynamic_cast<CDanmenWnd*>(slots.window);
    // The new object goes first: the open window (or the print dialog's hidden one) keeps
    // showing the old object until the new one has been prepared and is hosted.
    auto fresh = std::make_unique<CDanmen>(rec, store);
    if (fresh->Init(1, view, rec, antei) == -1) {
        fresh.reset();
        // An object no window hosts goes as the road always let it; a hosted one stays.
        if (wnd == nullptr || wnd->Hosted() != slots.dialog) {
            delete slots.dialog;
            slots.dialog = nullptr;
        }
        AfxMessageBox(kDanmenCalcError, MB_OK);
        return false;
    }
    CDanmen* old = slots.dialog;
    slots.dialog = fresh.release();
    if (wnd != nullptr) {
        wnd->Reattach(slots.dialog, rec);
        if (mainFrame != nullptr)
            mainFrame->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(static_cast<CWnd*>(wnd)), 0);
    } else if (slots.window == nullptr) {
        auto made = std::make_unique<CDanmenWnd>(slots.dialog, rec);
        if (made->Create(mainFrame, view, doc, true))
            slots.window = made.release();
    }
    // Whatever hosted the old object now hosts the new one (or nothing).
    if (old != slots.dialog)
        delete old;
    return true;
}

} // namespace zeko
