// The section input sheet: page set, buttons, notices from the pages and the cancel question.
#include "input/section/danmn_in.hpp"

#include "input/section/id_cst4.hpp"
#include "input/section/id_cst6.hpp"
#include "platform/commands.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/zeko_doc.hpp"

#include <initializer_list>
#include <optional>

namespace zeko {

namespace {

// The view's message after input was applied.
constexpr UINT kMsgInputApplied = WM_USER + 4;

void CheckKind(CDesignRecord* rec, int kind) {
    switch (kind) {
    case 0:
    case 1:
        CIDCst1::CheckInput(rec);
        break;
    case 2:
        CIDCst2::CheckInput(rec);
        break;
    case 3:
        CIDCst3::CheckInput(rec);
        break;
    case 4:
        CIDCst4::CheckInput(rec);
        break;
    case 5:
        CIDCst5::CheckInput(rec);
        break;
    case 6:
        CIDCst6::CheckInput(rec);
        break;
    case 7:
        CIDCst7::CheckInput(rec);
        break;
    default:
        break;
    }
}

} // namespace

CDanmnIn::CDanmnIn(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
                   CDesignRecord* document)
    : CPropertySheet(caption ? caption : "", parentView, startPage), m_pView(parentView), m_pWork(working),
      m_pDoc(document) {
    m_pKihon = std::make_unique<CIDKihon>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearEq, &m_dKeptShearHead,
                                          &m_dKeptShearEqHead);
    m_pHanryoku = std::make_unique<CIAHanryoku>(0);
    m_pCst1 = std::make_unique<CIDCst1>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearHead);
    m_pCst2 = std::make_unique<CIDCst2>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearHead);
    m_pCst3 = std::make_unique<CIDCst3>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearHead);
    m_pCst5 = std::make_unique<CIDCst5>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearHead);
    m_pCst7 = std::make_unique<CIDCst7>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearHead);

    m_pageHyodai.m_pRec = working;
    for (CIACom* page : std::initializer_list<CIACom*>{m_pKihon.get(), m_pHanryoku.get(), m_pCst1.get(),
                                                       m_pCst2.get(), m_pCst3.get(), m_pCst5.get(),
                                                       m_pCst7.get(), &m_pageCutoff, &m_pageKuiJoken})
        page->m_pRec = working;

    AddPage(&m_pageHyodai);
    AddPage(m_pKihon.get());
    m_nPageKind = working != nullptr ? +working->m_nPileKind : 0;
    if (CIDCstFrame* page = PileConstantsPage(m_nPageKind))
        AddPage(page);
    if (m_nPageKind == 3) {
        m_bCutoffPage = working->UsesCutoff() == 1 ? 1 : 0;
        if (m_bCutoffPage)
            AddPage(&m_pageCutoff);
    }
    AddPage(m_pHanryoku.get());
    m_bApplyPending = 0;

    m_showHelpTopic = [](HelpTopicId topic) { GetServices().ShowHelp("help", topic); };
}

CDanmnIn::~CDanmnIn() {
    if (IsCreated())
        DestroyWindow();
}

const MessageMap* CDanmnIn::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CDanmnIn>(CPropertySheet::ClassMessageMap())
                                      .Message(WM_HELP, &CDanmnIn::OnHelpKey)
                                      .Build();
    return &map;
}

CIDCstFrame* CDanmnIn::PileConstantsPage(int kind) const {
    switch (kind) {
    case 0:
    case 1:
        return m_pCst1.get();
    case 2:
        return m_pCst2.get();
    case 3:
        return m_pCst3.get();
    case 5:
        return m_pCst5.get();
    case 7:
        return m_pCst7.get();
    default:
        return nullptr;
    }
}

void CDanmnIn::SetFontOfAll(const std::string& face, int points) {
    SetDialogFont(face, points);
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_pageHyodai, m_pKihon.get(), m_pHanryoku.get(), m_pCst1.get(), m_pCst2.get(), m_pCst3.get(),
             m_pCst5.get(), m_pCst7.get(), &m_pageCutoff, &m_pageKuiJoken})
        page->SetDialogFont(face, points);
}

int CDanmnIn::DoModalWithFont(const char* face, int points) {
    if (face != nullptr && face[0] != '\0' && points > 0)
        SetFontOfAll(face, points);
    else
        SetFontOfAll({}, 0);
    return static_cast<int>(CPropertySheet::DoModal());
}

std::intptr_t CDanmnIn::DoModal() {
    SetFontOfAll({}, 0);
    return CPropertySheet::DoModal();
}

bool CDanmnIn::CreateWithFont(const char* face, int points, CWnd* parent) {
    if (face != nullptr && face[0] != '\0' && points > 0)
        SetFontOfAll(face, points);
    else
        SetFontOfAll({}, 0);
    return CPropertySheet::Create(parent);
}

bool CDanmnIn::Create(CWnd* parent) {
    SetFontOfAll({}, 0);
    return CPropertySheet::Create(parent);
}

bool CDanmnIn::OnInitDialog() {
    const bool result = CPropertySheet::OnInitDialog();
    m_bApplyPending = 0;
    SetDlgItemText(IDOK, "OK");
    SetDlgItemText(IDHELP, "ヘルプ(&H)");
    return result;
}

bool CDanmnIn::ConfirmCancel() {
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

void CDanmnIn::ShowActivePageHelp() {
    const CPropertyPage* page = GetActivePage();
    std::optional<HelpTopicId> topic;
    if (page == &m_pageHyodai)
        topic = HelpTopicId::SectionTitle;
    else if (page == m_pKihon.get() || page == &m_pageKuiJoken)
        topic = HelpTopicId::SectionBasicData;
    else if (page == m_pCst1.get())
        topic = HelpTopicId::SectionSteelPipeConstants;
    else if (page == m_pCst2.get())
        topic = HelpTopicId::SectionRcConstants;
    else if (page == m_pCst3.get())
        topic = HelpTopicId::SectionPhcConstants;
    else if (page == m_pCst5.get())
        topic = HelpTopicId::SectionHSteelConstants;
    else if (page == m_pCst7.get())
        topic = HelpTopicId::SectionSoilCementConstants;
    else if (page == &m_pageCutoff)
        topic = HelpTopicId::SectionCutoff;
    else if (page == m_pHanryoku.get())
        topic = m_pHanryoku->HelpTopic();
    if (topic && m_showHelpTopic)
        m_showHelpTopic(*topic);
}

bool CDanmnIn::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDOK:
            CIDKihon::CheckInput(m_pWork);
            break;
        case ID_APPLY_NOW:
            m_bApplyPending = 1;
            CIDKihon::CheckInput(m_pWork);
            break;
        case IDCANCEL:
            if (!ConfirmCancel())
                return true;
            break;
        case IDHELP:
            ShowActivePageHelp();
            return true;
        default:
            break;
        }
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

LRESULT CDanmnIn::OnHelpKey(WPARAM, LPARAM) {
    PostMessage(WM_COMMAND, MAKEWPARAM(IDHELP, BN_CLICKED), 0);
    return 1;
}

void CDanmnIn::OnSysCommand(UINT id, LPARAM lParam) {
    if (id == SC_CLOSE && !ConfirmCancel())
        return;
    CPropertySheet::OnSysCommand(id, lParam);
}

void CDanmnIn::CopyToDocument() {
    if (m_pDoc == nullptr || m_pWork == nullptr)
        return;
    CopyDesignRecord(m_pDoc, m_pWork);
    // The document's design changed: closing it must ask before the applied input is lost.
    if (auto* view = dynamic_cast<CView*>(m_pView)) {
        if (CDocument* doc = view->GetDocument())
            doc->SetModifiedFlag(true);
    }
    if (m_pView != nullptr)
        m_pView->SendMessage(kMsgInputApplied, reinterpret_cast<WPARAM>(this), 0);
}

void CDanmnIn::SwapPileConstantsPage() {
    if (m_pWork == nullptr)
        return;
    if (CIDCstFrame* old = PileConstantsPage(m_nPageKind))
        RemovePage(old);
    if (m_nPageKind == 3 && m_bCutoffPage) {
        RemovePage(&m_pageCutoff);
        m_bCutoffPage = 0;
    }
    RemovePage(m_pHanryoku.get());
    const int kind = m_pWork->m_nPileKind;
    if (CIDCstFrame* page = PileConstantsPage(kind))
        AddPage(page);
    if (kind == 3) {
        m_bCutoffPage = m_pWork->UsesCutoff() == 1 ? 1 : 0;
        if (m_bCutoffPage)
            AddPage(&m_pageCutoff);
    }
    CheckKind(m_pWork, kind);
    m_nPageKind = kind;
    AddPage(m_pHanryoku.get());
    SetActivePage(m_pKihon.get());
}

void CDanmnIn::ToggleCutoffPage() {
    if (m_pWork == nullptr)
        return;
    const bool hasSubgrade = GetPageIndex(m_pHanryoku.get()) >= 0;
    const bool hasCutoff = GetPageIndex(&m_pageCutoff) >= 0;
    if (m_pWork->UsesCutoff() == 1) {
        if (!m_bCutoffPage) {
            // The cut-off page comes before the subgrade page.
            if (hasSubgrade)
                RemovePage(m_pHanryoku.get());
            AddPage(&m_pageCutoff);
            AddPage(m_pHanryoku.get());
            m_bCutoffPage = 1;
        }
    } else {
        if (hasCutoff)
            RemovePage(&m_pageCutoff);
        m_bCutoffPage = 0;
    }
    CIDCst3::CheckInput(m_pWork);
    SetActivePage(m_pCst3.get());
}

bool CDanmnIn::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (const auto* hdr = reinterpret_cast<const NMHDR*>(lParam)) {
        if (hdr->code == kNotifyApply) {
            if (m_bApplyPending == 1) {
                CopyToDocument();
                m_bApplyPending = 0;
            }
        } else if (hdr->code == kNotifyRebuildPages && hdr->idFrom == CIDKihon::kTemplateId) {
            SwapPileConstantsPage();
        } else if (hdr->code == kNotifyRebuildPages && hdr->idFrom == CIDCst3::kTemplateId) {
            ToggleCutoffPage();
        }
    }
    return CPropertySheet::OnNotify(wParam, lParam, result);
}

} // namespace zeko
