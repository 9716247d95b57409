// The bearing result window: creation with its bar and hosted dialog, sizing to the dialog,
// scrolling, the bar's commands, the print commands that write the bearing report, and the
// commands it passes on to the view.
#include "calc/bearing/siji_wnd.hpp"

#include "record/design_record.hpp"

namespace zeko {

int SijiInputStartPage(UINT id, int negFriction, int negFrictionType) {
    // The sheet's pages: 標題, 杭条件, 杭配置, 基本データ(１), 基本データ(２), 杭の定数, 地層データ,
    // then with negative friction 負の周面摩擦力(１) and the page of its reduction, Ｎ値データ last.
    switch (id) {
    case 154:
        return 3;
    case 155:
        return 5;
    case 156:
        return 6;
    case 157:
        return 7;
    case 158:
        if (negFriction != 2)
            return 7;
        return negFrictionType == 2 || negFrictionType == 3 ? 9 : 8;
    default:
        return -1;
    }
}

const DialogTemplate& SijiBarTemplate() {
    static const DialogTemplate t{
        IDD_SIJI_BAR,
        "",
        {0, 0, 221, 20},
        "ＭＳ Ｐゴシック",
        9,
        {
            dlg::Button(ID_SIJI_PRINT, "印刷", {3, 3, 50, 14}),
            dlg::Button(ID_SIJI_CLOSE, "終了", {56, 3, 50, 14}),
            dlg::Button(ID_SIJI_HELP, "ヘルプ", {111, 3, 50, 14}),
        },
    };
    return t;
}

CSijiWnd::CSijiWnd(CSiji* calc, CDesignRecord* record) : m_pCalc(calc) {
    if (calc != nullptr)
        m_calcAlive = calc->AliveToken();
    m_pRecord = record;
    m_bFirstShow = 1;
}

CSijiWnd::~CSijiWnd() {
    m_bDeleting = true;
    DestroyWindow();
}

const MessageMap* CSijiWnd::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CSijiWnd>(CZekoFrameWnd::ClassMessageMap())
            .CommandRange(ID_SIJI_BAR_FIRST, ID_SIJI_BAR_LAST, &CSijiWnd::OnBarCommand)
            .UpdateCommandUIRange(ID_SIJI_BAR_FIRST, ID_SIJI_BAR_LAST, &CSijiWnd::OnUpdateBarCommand)
            .CommandRange(ID_SIJI_PRINT_FIRST, ID_SIJI_PRINT_LAST, &CSijiWnd::OnPrintCommand)
            .CommandRange(ID_SIJI_TOOL_FIRST, ID_SIJI_TOOL_LAST, &CSijiWnd::OnPrintCommand)
            .CommandRange(ID_SIJI_JOINED_FIRST, ID_SIJI_JOINED_LAST, &CSijiWnd::OnPrintCommand)
            .UpdateCommandUIRange(ID_SIJI_TOOL_FIRST, ID_SIJI_TOOL_LAST, &CSijiWnd::OnUpdateToolbarCmds)
            .CommandRange(ID_SIJI_INPUT_FIRST, ID_SIJI_INPUT_LAST, &CSijiWnd::OnInputCommand)
            .UpdateCommandUIRange(ID_SIJI_INPUT_FIRST, ID_SIJI_INPUT_LAST, &CSijiWnd::OnUpdateInputCommand)
            .CommandRange(ID_SIJI_CALC_FIRST, ID_SIJI_CALC_LAST, &CSijiWnd::OnViewCommand)
            .CommandRange(ID_SIJI_CALC_EXTRA, ID_SIJI_CALC_EXTRA, &CSijiWnd::OnViewCommand)
            .CommandRange(ID_SIJI_CLOSE_ALL, ID_SIJI_CLOSE_ALL, &CSijiWnd::OnViewCommand)
            .CommandRange(ID_SIJI_VIEW_EXTRA, ID_SIJI_VIEW_EXTRA, &CSijiWnd::OnViewCommand)
            .UpdateCommandUIRange(ID_SIJI_CALC_FIRST, ID_SIJI_CALC_LAST, &CSijiWnd::OnUpdateCalcCommand)
            .UpdateCommandUIRange(ID_SIJI_CALC_EXTRA, ID_SIJI_CALC_EXTRA, &CSijiWnd::OnUpdateCalcCommand)
            .Build();
    return &map;
}

// ---- Creation, re-hosting, refresh

bool CSijiWnd::Create(CWnd* mainFrame, CView* view, CDocument* doc, bool visible) {
    m_pDocument = doc;
    return CreateResultFrame(mainFrame, view, doc, "杭の支持力計算", visible);
}

bool CSijiWnd::HostDialog(CSiji* calc) {
    if (!calc->Create(this))
        return false;
    // An edit in the dialog changes the design: its document is then modified.
    calc->m_onDesignEdited = [this] {
        if (m_pDocument != nullptr)
            m_pDocument->SetModifiedFlag(true);
    };
    calc->ShowWindow(true);
    return true;
}

int CSijiWnd::OnCreate() {
    if (!m_wndBar.Create(this, ID_SIJI_BAR, BarDock::Bottom))
        return -1;
    CSiji* calc = Hosted();
    if (calc == nullptr || !HostDialog(calc))
        return -1;
    MeasureDialog(*calc);
    return 0;
}

bool CSijiWnd::Attach(CSiji* calc, CDesignRecord* record) {
    if (!IsCreated() || calc == nullptr)
        return false;
    if (CSiji* previous = Hosted(); previous != nullptr && previous != calc && previous->IsCreated()) {
        previous->m_onDesignEdited = nullptr;
        previous->DestroyWindow();
    }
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

void CSijiWnd::Refresh() {
    if (CSiji* calc = Hosted())
        calc->Refresh();
}

// ---- Size, focus, scrolling

void CSijiWnd::OnSize(int type, int cx, int cy) {
    SizeToDialog(type, cx, cy, BarHeight(m_wndBar));
}

void CSijiWnd::OnVScroll(int code, int pos) {
    ScrollDialogVertically(Hosted(), code, pos);
}

void CSijiWnd::OnHScroll(int code, int pos) {
    // A horizontal page is 50 units; SB_TOP and SB_BOTTOM reach the ends.
    ScrollDialogHorizontally(Hosted(), m_wndBar, code, pos, 50, true);
}

void CSijiWnd::OnSetFocus() {
    MarkCalcInView(ID_SIJI_CALC);
    if (CSiji* calc = Hosted(); calc != nullptr && calc->IsCreated())
        calc->SetFocus();
}

// ---- The bar

void CSijiWnd::OnUpdateBarCommand(CCmdUI* ui) {
    if (ui->m_nID == ID_SIJI_PRINT || ui->m_nID == ID_SIJI_CLOSE || ui->m_nID == ID_SIJI_HELP)
        ui->Enable(true);
}

void CSijiWnd::OnIdleUpdateCmdUI() {
    if (m_wndBar.IsCreated())
        m_wndBar.OnUpdateCmdUI(*this);
}

void CSijiWnd::OnBarCommand(UINT id) {
    OnResultBarCommand(id, {ID_SIJI_PRINT, ID_SIJI_CLOSE, ID_SIJI_HELP, 1, HelpTopicId::BearingResultWindow},
                       Hosted());
}

// ---- Printing

void CSijiWnd::OnPrintCommand(UINT id) {
    CSiji* calc = Hosted();
    if (calc == nullptr)
        return;
    WriteReport(id, kSijiReportFile, [this, calc](CReportFile&) {
        calc->Run(3, this, m_pRecord);
        return true;
    });
}

// ---- Commands for the view

void CSijiWnd::OnInputCommand(UINT id) {
    CView* view = LiveView();
    if (view == nullptr)
        return;
    const CDesignRecord* r = m_pRecord;
    const int page = SijiInputStartPage(id, r != nullptr ? r->m_nNegFriction : 0,
                                        r != nullptr ? r->m_nNegFrictionType : 0);
    if (page >= 0)
        if (IResultWindowView* site = ViewSite())
            site->SetStartPage(page);
    view->PostMessage(WM_COMMAND, MAKEWPARAM(ID_SIJI_INPUT_SHEET, 0), 0);
}

void CSijiWnd::OnUpdateInputCommand(CCmdUI* ui) {
    const UINT id = ui->m_nID;
    if (id == 157)
        ui->Enable(m_pRecord != nullptr && m_pRecord->m_nNegFriction == 2);
    else
        ui->Enable(id == 154 || id == 155 || id == 156 || id == 158);
}

void CSijiWnd::OnUpdateCalcCommand(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateCalc(ui);
}

// ---- Closing

void CSijiWnd::OnSysCommand(UINT id, LPARAM lParam) {
    OnResultSysCommand(id, lParam);
}

void CSijiWnd::DestroyWindow() {
    if (!IsCreated())
        return;
    if (CSiji* calc = Hosted())
        calc->m_onDesignEdited = nullptr;
    DestroyAndTellView(ID_SIJI_CALC);
}

} // namespace zeko
