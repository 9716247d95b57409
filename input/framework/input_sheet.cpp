// What every input sheet shares (see input_sheet.hpp).
#include "input/framework/input_sheet.hpp"

#include "input/framework/ia_com.hpp"
#include "platform/commands.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/zeko_doc.hpp"

namespace zeko {

CInputSheet::CInputSheet(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
                         CDesignRecord* document)
    : CPropertySheet(caption ? caption : "", parentView, startPage), m_pView(parentView), m_pWork(working),
      m_pDoc(document) {
    // This default stays until the view sets its own help display.
    m_showHelpTopic = [](HelpTopicId topic) { GetServices().ShowHelp("help", topic); };
}

const MessageMap* CInputSheet::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CInputSheet>(CPropertySheet::ClassMessageMap())
                                      .Message(WM_HELP, &CInputSheet::OnHelpKey)
                                      .Build();
    return &map;
}

void CInputSheet::SetFontOfAll(const std::string& face, int points) {
    SetDialogFont(face, points);
    for (CPropertyPage* page : AllPages())
        page->SetDialogFont(face, points);
}

// The chosen font is used only when the face is non-empty and the size positive; otherwise the
// templates' own font is used, as in DoModal.
int CInputSheet::DoModalWithFont(const char* face, int points) {
    if (face != nullptr && face[0] != '\0' && points > 0)
        SetFontOfAll(face, points);
    else
        SetFontOfAll({}, 0);
    return static_cast<int>(CPropertySheet::DoModal());
}

std::intptr_t CInputSheet::DoModal() {
    SetFontOfAll({}, 0);
    return CPropertySheet::DoModal();
}

bool CInputSheet::OnInitDialog() {
    const bool result = CPropertySheet::OnInitDialog();
    // The flag is cleared on each run, so a click from an earlier run cannot turn a later notice
    // into a copy.
    m_bApplyPressed = 0;
    SetDlgItemText(IDOK, "OK");
    SetDlgItemText(IDHELP, "ヘルプ(&H)");
    return result;
}

bool CInputSheet::ConfirmCancel() {
    // The application's CanselAlert decides whether to ask: 0 skips the question, any other value
    // asks. Every answer except No lets the cancel go ahead.
    int alert = 1; // without a document application the question is asked
    if (auto* view = dynamic_cast<CView*>(m_pView)) {
        if (auto* doc = dynamic_cast<CZekoDoc*>(view->GetDocument())) {
            if (const IDocumentApp* app = doc->GetDocumentApp())
                alert = app->CanselAlert();
        }
    }
    if (alert == 0)
        return true;
    return AfxMessageBox("入力処理を中止します。よろしいですか？", MB_ICONQUESTION | MB_YESNO) != IDNO;
}

bool CInputSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The OK and Apply hooks run before the base handles the click, and the base then runs the
    // pages' Apply rules.
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDOK:
            OnOkPressed();
            break;
        case ID_APPLY_NOW:
            // The flag must be set before the base command runs, because the page's OnApply sends
            // kNotifyApply back into OnNotify during that call.
            m_bApplyPressed = 1;
            OnApplyPressed();
            break;
        case IDCANCEL:
            if (!ConfirmCancel())
                return true;
            break;
        case IDHELP:
            if (const auto topic = ActivePageHelp(); topic && m_showHelpTopic)
                m_showHelpTopic(*topic);
            // Help is handled here alone; the base never sees the click.
            return true;
        default:
            break;
        }
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

LRESULT CInputSheet::OnHelpKey(WPARAM, LPARAM) {
    // F1 is posted as a Help-button click, so it takes the same path through OnCommand.
    PostMessage(WM_COMMAND, MAKEWPARAM(IDHELP, BN_CLICKED), 0);
    return 1;
}

void CInputSheet::OnSysCommand(UINT id, LPARAM lParam) {
    // The close box asks the same cancel question before the base closes the sheet.
    if (id == SC_CLOSE && !ConfirmCancel())
        return;
    CPropertySheet::OnSysCommand(id, lParam);
}

void CInputSheet::CopyToDocument() {
    if (m_pDoc == nullptr || m_pWork == nullptr)
        return;
    // The working copy goes into the document's record. The document is marked modified, and only
    // then is the view told.
    CopyDesignRecord(m_pDoc, m_pWork);
    // The document's design changed: closing it must ask before the applied input is lost.
    if (auto* view = dynamic_cast<CView*>(m_pView)) {
        if (CDocument* doc = view->GetDocument())
            doc->SetModifiedFlag(true);
    }
    if (m_pView != nullptr)
        m_pView->SendMessage(kMsgInputApplied, reinterpret_cast<WPARAM>(this), 0);
}

bool CInputSheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (const auto* hdr = reinterpret_cast<const NMHDR*>(lParam)) {
        // Only a notice that follows an Apply click copies. The flag is then cleared, so a further
        // notice copies nothing until the next click. OK leaves the flag at 0. Every notice still
        // reaches the base.
        if (hdr->code == kNotifyApply && m_bApplyPressed == 1) {
            CopyToDocument();
            m_bApplyPressed = 0;
        }
    }
    return CPropertySheet::OnNotify(wParam, lParam, result);
}

} // namespace zeko
