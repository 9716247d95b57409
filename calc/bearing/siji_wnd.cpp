// The bearing result window's own part: its kind, its bar, the document an edit marks, the input
// pages its commands open and how its report is written (the rest is CZekoFrameWnd's).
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

namespace {

const ResultWindowKind kSijiKind{
    .name = "杭の支持力計算",
    .barId = ID_SIJI_BAR,
    .calcId = ID_SIJI_CALC,
    .inputSheet = ID_SIJI_INPUT_SHEET,
    .reportFile = kSijiReportFile,
    .printCalcBits = 1,
    .helpTopic = HelpTopicId::BearingResultWindow,
    .hPageStep = 50,
    .hEnds = true,
    .refitAfterMaximize = false,
    .focusDialog = true,
};

} // namespace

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

CSijiWnd::CSijiWnd(CSiji* calc, CDesignRecord* record) : CZekoFrameWnd(kSijiKind, m_wndBar, calc, record) {}

CSijiWnd::~CSijiWnd() {
    DestroyForDeletion();
}

const MessageMap* CSijiWnd::GetMessageMap() const {
    // 6005 and 210 are the view's too.
    static const MessageMap map =
        MessageMapBuilder<CSijiWnd>(ResultMessageMap())
            .CommandRange(ID_SIJI_CALC_EXTRA, ID_SIJI_CALC_EXTRA, &CSijiWnd::OnViewCommand)
            .UpdateCommandUIRange(ID_SIJI_CALC_EXTRA, ID_SIJI_CALC_EXTRA, &CSijiWnd::OnUpdateCalcCommand)
            .CommandRange(ID_SIJI_VIEW_EXTRA, ID_SIJI_VIEW_EXTRA, &CSijiWnd::OnViewCommand)
            .Build();
    return &map;
}

bool CSijiWnd::HostDialog(CDialog& dialog) {
    auto& calc = static_cast<CSiji&>(dialog);
    if (!calc.Create(this))
        return false;
    // An edit in the dialog changes the design: its document is then modified.
    calc.m_onDesignEdited = [this] {
        if (m_pDocument != nullptr)
            m_pDocument->SetModifiedFlag(true);
    };
    calc.ShowWindow(true);
    return true;
}

void CSijiWnd::ReleaseDialog(CDialog& dialog) {
    static_cast<CSiji&>(dialog).m_onDesignEdited = nullptr;
}

void CSijiWnd::Refresh() {
    if (CSiji* calc = Hosted())
        calc->Refresh();
}

void CSijiWnd::OnUpdateBarCommand(CCmdUI* ui) {
    if (ui->m_nID == ID_SIJI_PRINT || ui->m_nID == ID_SIJI_CLOSE || ui->m_nID == ID_SIJI_HELP)
        ui->Enable(true);
}

bool CSijiWnd::RunPrint(CReportFile&) {
    Hosted()->Run(3, this, m_pRecord);
    return true;
}

int CSijiWnd::InputStartPage(UINT id) const {
    const CDesignRecord* r = m_pRecord;
    return SijiInputStartPage(id, r != nullptr ? r->m_nNegFriction : 0,
                              r != nullptr ? r->m_nNegFrictionType : 0);
}

void CSijiWnd::OnUpdateInputCommand(CCmdUI* ui) {
    const UINT id = ui->m_nID;
    if (id == 157)
        ui->Enable(m_pRecord != nullptr && m_pRecord->m_nNegFriction == 2);
    else
        ui->Enable(id == 154 || id == 155 || id == 156 || id == 158);
}

} // namespace zeko
