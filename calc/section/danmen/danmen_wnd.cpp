// The section result window's own part (its kind, its bar, the document 保存 marks, its help
// page, the input pages its commands open and how its report is written; the rest is
// CZekoFrameWnd's), and the view's road that shows a new section calculation.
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

const ResultWindowKind kDanmenKind{
    .name = "杭の断面計算",
    .barId = ID_DANMEN_BAR,
    .calcId = ID_DANMEN_CALC,
    .inputSheet = ID_DANMEN_INPUT_SHEET,
    .reportFile = kDanmenReportFile,
    .printCalcBits = 4,
    .helpTopic = HelpTopicId::SectionResultWindow,
    .hPageStep = 50,
    .hEnds = true,
    .refitAfterMaximize = false,
    .focusDialog = false,
};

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

CDanmenWnd::CDanmenWnd(CDanmen* dialog, CDesignRecord* record)
    : CZekoFrameWnd(kDanmenKind, m_wndBar, dialog, record) {}

CDanmenWnd::~CDanmenWnd() {
    DestroyForDeletion();
}

const MessageMap* CDanmenWnd::GetMessageMap() const {
    // 210 means nothing here: the view decides.
    static const MessageMap map =
        MessageMapBuilder<CDanmenWnd>(ResultMessageMap())
            .CommandRange(ID_DANMEN_VIEW_EXTRA, ID_DANMEN_VIEW_EXTRA, &CDanmenWnd::OnViewCommand)
            .Build();
    return &map;
}

bool CDanmenWnd::HostDialog(CDialog& hosted) {
    auto& dialog = static_cast<CDanmen&>(hosted);
    if (!dialog.Create(this))
        return false;
    // 保存 changes the design's stored results: its document is then modified.
    dialog.m_onResultsSaved = [this] {
        if (m_pDoc != nullptr)
            m_pDoc->SetModifiedFlag(true);
    };
    dialog.ShowWindow(true);
    return true;
}

void CDanmenWnd::ReleaseDialog(CDialog& dialog) {
    static_cast<CDanmen&>(dialog).m_onResultsSaved = nullptr;
}

void CDanmenWnd::Refresh() {
    if (CDanmen* dialog = Hosted(); dialog != nullptr && dialog->IsCreated())
        dialog->SetupResultGrids();
}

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

HelpTopicId CDanmenWnd::HelpTopic() const {
    const bool grouped = m_pRecord != nullptr && m_pRecord->m_nLengthMode != 0;
    return grouped ? HelpTopicId::SectionRebarAmount : HelpTopicId::SectionResultWindow;
}

bool CDanmenWnd::RunPrint(CReportFile&) {
    CDanmen* dialog = Hosted();
    dialog->Init(3, this, m_pRecord, dialog->m_pAntei);
    return true;
}

int CDanmenWnd::InputStartPage(UINT id) const {
    const InputPage* p = PageOf(id);
    return p != nullptr ? p->page : -1;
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
    if (wnd != nullptr) {
        if (!wnd->Reattach(fresh.get(), rec)) {
            // The open window lost its old dialog on the way: it takes it back, and the view keeps
            // the object it had.
            if (old != nullptr)
                wnd->Reattach(old, rec);
            AfxMessageBox(kDanmenWindowError, MB_OK | MB_ICONWARNING);
            return false;
        }
        slots.dialog = fresh.release();
        if (mainFrame != nullptr)
            mainFrame->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(static_cast<CWnd*>(wnd)), 0);
    } else if (slots.window == nullptr) {
        auto made = std::make_unique<CDanmenWnd>(fresh.get(), rec);
        if (!made->Create(mainFrame, view, doc, true)) {
            // Nothing shows the new object, so it goes; the view keeps the one it had.
            AfxMessageBox(kDanmenWindowError, MB_OK | MB_ICONWARNING);
            return false;
        }
        slots.dialog = fresh.release();
        slots.window = made.release();
    } else {
        slots.dialog = fresh.release();
    }
    // Whatever hosted the old object now hosts the new one.
    if (old != slots.dialog)
        delete old;
    return true;
}

} // namespace zeko
