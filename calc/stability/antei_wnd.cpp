// The stability result window's own part: its kind, its bar with the displacement button, the
// input pages its commands open and how its report is written (the rest is CZekoFrameWnd's).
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

const ResultWindowKind kAnteiKind{
    .name = "杭の安定計算",
    .barId = ID_ANTEI_BAR,
    .calcId = ID_ANTEI_CALC,
    .inputSheet = ID_ANTEI_INPUT_SHEET,
    .reportFile = kAnteiReportFile,
    .printCalcBits = 2,
    .helpTopic = HelpTopicId::StabilityResultWindow,
    // A horizontal page is the whole range too, and SB_TOP and SB_BOTTOM leave the bar alone.
    .hPageStep = kWholeRange,
    .hEnds = false,
    .refitAfterMaximize = true,
    .focusDialog = false,
};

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

CAnteiWnd::CAnteiWnd(CAntei* calc, CDesignRecord* record)
    : CZekoFrameWnd(kAnteiKind, m_wndBar, calc, record) {}

CAnteiWnd::~CAnteiWnd() {
    DestroyForDeletion();
}

void CAnteiWnd::Refresh() {
    if (CAntei* calc = Hosted())
        calc->Refresh();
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

void CAnteiWnd::OnBarCreated() {
    SetDispButtonText();
}

void CAnteiWnd::AfterBarCommand(UINT id) {
    if (id == ID_ANTEI_DISPMODE)
        SetDispButtonText();
}

// ---- Printing

int CAnteiWnd::RunReport() {
    CAntei* calc = Hosted();
    return calc != nullptr ? calc->Run(3, this, m_pRecord, 0) : -1;
}

bool CAnteiWnd::RunPrint(CReportFile&) {
    return RunReport() >= 0;
}

// ---- Commands for the view

int CAnteiWnd::InputStartPage(UINT id) const {
    const InputPage* p = PageOf(id);
    return p != nullptr ? p->page : -1;
}

void CAnteiWnd::OnUpdateCalcCommand(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateCalc(ui);
    else
        ui->Enable(false);
}

} // namespace zeko
