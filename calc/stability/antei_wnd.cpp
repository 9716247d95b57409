// The stability result window: creation with its bar and hosted dialog, sizing to the dialog,
// scrolling, the bar's commands, the print commands that write the stability report, and the
// commands it passes on to the view.
#include "calc/stability/antei_wnd.hpp"

#include "record/vocabulary.hpp"
#include "platform/text.hpp"

#include <memory>

namespace zeko {

namespace {

// The input page each enabled input command opens the stability sheet on.
struct InputPage {
    UINT id;
    int page;
};
constexpr InputPage kInputPages[] = {
    {154, 0}, // 基本データ(&F)
    {155, 1}, // 杭の定数(&C)
    {159, 2}, // 地磐反力係数
    {160, 3}, // 許容値(&K)
    {161, 4}, // 作用力
    {162, 5}, // 杭配置(&P)
};

const InputPage* PageOf(UINT id) {
    for (const InputPage& p : kInputPages) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

} // namespace

const DialogTemplate& AnteiBarTemplate() {
    static const DialogTemplate t{
        IDD_ANTEI_BAR,
        "",
        {0, 0, 221, 20},
        "ＭＳ Ｐゴシック",
        9,
        {
            dlg::Button(ID_ANTEI_PRINT, "印刷", {4, 4, 50, 13}),
            dlg::Button(ID_ANTEI_DISPMODE, "杭頭変位", {58, 4, 50, 13}),
            dlg::Button(ID_ANTEI_CLOSE, "終了", {112, 4, 50, 13}),
            dlg::Button(ID_ANTEI_HELP, "ヘルプ", {166, 4, 50, 13}),
        },
    };
    return t;
}

CAnteiWnd::CAnteiWnd(CAntei* calc, CDesignRecord* record) : m_pCalc(calc) {
    if (calc != nullptr)
        m_calcAlive = calc->AliveToken();
    m_pRecord = record;
    m_bFirstShow = 1;
}

CAnteiWnd::~CAnteiWnd() {
    // Deleted while its window exists: the window goes without telling the view, which is the
    // one deleting it.
    m_bDeleting = true;
    DestroyWindow();
}

const MessageMap* CAnteiWnd::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CAnteiWnd>(CZekoFrameWnd::ClassMessageMap())
            .CommandRange(ID_ANTEI_BAR_FIRST, ID_ANTEI_BAR_LAST, &CAnteiWnd::OnBarCommand)
            .UpdateCommandUIRange(ID_ANTEI_BAR_FIRST, ID_ANTEI_BAR_LAST, &CAnteiWnd::OnUpdateBarCommand)
            .CommandRange(ID_PRINT_INPUT, ID_PREVIEW_RESULTS, &CAnteiWnd::OnPrintCommand)
            .CommandRange(ID_TOOL_PRINT_FIRST, ID_TOOL_PRINT_LAST, &CAnteiWnd::OnPrintCommand)
            .CommandRange(ID_JOINED_INPUT, ID_JOINED_RESULTS, &CAnteiWnd::OnPrintCommand)
            .UpdateCommandUIRange(ID_TOOL_PRINT_FIRST, ID_TOOL_PRINT_LAST, &CAnteiWnd::OnUpdateToolbarCmds)
            .CommandRange(ID_ANTEI_INPUT_FIRST, ID_ANTEI_INPUT_LAST, &CAnteiWnd::OnInputCommand)
            .UpdateCommandUIRange(ID_ANTEI_INPUT_FIRST, ID_ANTEI_INPUT_LAST, &CAnteiWnd::OnUpdateInputCommand)
            .CommandRange(ID_ANTEI_CALC_FIRST, ID_ANTEI_CALC_LAST, &CAnteiWnd::OnViewCommand)
            .UpdateCommandUIRange(ID_ANTEI_CALC_FIRST, ID_ANTEI_CALC_LAST, &CAnteiWnd::OnUpdateCalcCommand)
            .CommandRange(ID_CLOSE_ALL_RESULTS, ID_CLOSE_ALL_RESULTS, &CAnteiWnd::OnViewCommand)
            .Build();
    return &map;
}

// ---- Creation, re-hosting, refresh

bool CAnteiWnd::Create(CWnd* mainFrame, CView* view, CDocument* doc, bool visible) {
    return CreateResultFrame(mainFrame, view, doc, "杭の安定計算", visible);
}

bool CAnteiWnd::HostDialog(CAntei* calc) {
    if (!calc->Create(this))
        return false;
    calc->ShowWindow(true);
    return true;
}

int CAnteiWnd::OnCreate() {
    if (!m_wndBar.Create(this, ID_ANTEI_BAR, BarDock::Bottom))
        return -1;
    SetDispButtonText();
    CAntei* calc = Hosted();
    if (calc == nullptr || !HostDialog(calc))
        return -1;
    MeasureDialog(*calc);
    return 0;
}

bool CAnteiWnd::Attach(CAntei* calc, CDesignRecord* record) {
    if (!IsCreated() || calc == nullptr)
        return false;
    // The previous object's dialog goes before the new one comes: the window never holds a
    // dialog whose object the view may delete next.
    if (CAntei* previous = Hosted(); previous != nullptr && previous != calc && previous->IsCreated())
        previous->DestroyWindow();
    m_pRecord = record;
    m_pCalc = calc;
    m_calcAlive = calc->AliveToken();
    PrepareToHost(*calc);
    if (!HostDialog(calc)) {
        m_pCalc = nullptr;
        return false;
    }
    ShowFrame(true);
    return true;
}

void CAnteiWnd::Refresh() {
    if (CAntei* calc = Hosted())
        calc->Refresh();
}

// ---- Size, focus, scrolling

void CAnteiWnd::OnSize(int type, int cx, int cy) {
    // Restored after being maximised, the window takes the dialog's size again.
    const bool restored = m_nLastSizeType == SIZE_MAXIMIZED && type != SIZE_MAXIMIZED;
    SizeToDialog(type, cx, cy, BarHeight(m_wndBar), restored);
    m_nLastSizeType = type;
}

void CAnteiWnd::OnVScroll(int code, int pos) {
    ScrollDialogVertically(Hosted(), code, pos);
}

void CAnteiWnd::OnHScroll(int code, int pos) {
    // A horizontal page is the whole range too, and SB_TOP and SB_BOTTOM leave the bar alone.
    ScrollDialogHorizontally(Hosted(), m_wndBar, code, pos, kWholeRange, false);
}

void CAnteiWnd::OnSetFocus() {
    MarkCalcInView(ID_ANTEI_CALC);
}

// ---- The bar

bool CAnteiWnd::HasProjection() const {
    const CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return false;
    if (r->m_nLengthMode == 0)
        return IsEntered(r->m_dProjection) && r->m_dProjection > 0.0;
    for (int i = 0; i < kMaxGroups; ++i) {
        const double p = r->m_aGroupProjection[i];
        if (IsEntered(p) && p > 0.0)
            return true;
    }
    return false;
}

void CAnteiWnd::SetDispButtonText() {
    const bool groundShown = Hosted() != nullptr && Hosted()->m_nDispMode == 1;
    if (CWnd* button = m_wndBar.GetDlgItem(ID_ANTEI_DISPMODE))
        button->SetWindowText(groundShown ? "地表面変位" : "杭頭変位");
}

void CAnteiWnd::OnUpdateBarCommand(CCmdUI* ui) {
    switch (ui->m_nID) {
    case ID_ANTEI_PRINT:
    case ID_ANTEI_CLOSE:
    case ID_ANTEI_HELP:
        ui->Enable(true);
        break;
    case ID_ANTEI_DISPMODE:
        ui->Enable(Hosted() != nullptr && HasProjection());
        break;
    default:
        ui->Enable(false);
        break;
    }
}

void CAnteiWnd::OnIdleUpdateCmdUI() {
    if (m_wndBar.IsCreated())
        m_wndBar.OnUpdateCmdUI(*this);
}

void CAnteiWnd::OnBarCommand(UINT id) {
    // Closed, the window may have been deleted: nothing may follow.
    if (OnResultBarCommand(
            id, {ID_ANTEI_PRINT, ID_ANTEI_CLOSE, ID_ANTEI_HELP, 2, HelpTopicId::StabilityResultWindow},
            Hosted()))
        return;
    if (id == ID_ANTEI_DISPMODE)
        SetDispButtonText();
}

// ---- Printing

int CAnteiWnd::RunReport() {
    CAntei* calc = Hosted();
    return calc != nullptr ? calc->Run(3, this, m_pRecord, 0) : -1;
}

void CAnteiWnd::OnPrintCommand(UINT id) {
    if (Hosted() == nullptr)
        return;
    WriteReport(id, kAnteiReportFile, [this](CReportFile&) { return RunReport() >= 0; });
}

// ---- Commands for the view

void CAnteiWnd::OnInputCommand(UINT id) {
    CView* view = LiveView();
    if (view == nullptr)
        return;
    if (const InputPage* p = PageOf(id)) {
        if (IResultWindowView* site = ViewSite())
            site->SetStartPage(p->page);
    }
    view->PostMessage(WM_COMMAND, MAKEWPARAM(ID_ANTEI_INPUT_SHEET, 0), 0);
}

void CAnteiWnd::OnUpdateInputCommand(CCmdUI* ui) {
    ui->Enable(PageOf(ui->m_nID) != nullptr);
}

void CAnteiWnd::OnUpdateCalcCommand(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateCalc(ui);
    else
        ui->Enable(false);
}

// ---- Closing

void CAnteiWnd::OnSysCommand(UINT id, LPARAM lParam) {
    OnResultSysCommand(id, lParam);
}

void CAnteiWnd::DestroyWindow() {
    DestroyAndTellView(ID_ANTEI_CALC);
}

} // namespace zeko
