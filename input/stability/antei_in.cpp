// The stability input sheet: page set, buttons, notices from the pages, the cancel question and
// the arrangement hand-over to the bearing-capacity input.
#include "input/stability/antei_in.hpp"

#include "input/framework/sheet_font.hpp"
#include "input/stability/page_util.hpp"
#include "platform/commands.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/zeko_doc.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zeko {

namespace {

constexpr int kTableRows = 30;
constexpr int kKyoyoTemplate = 2004;
constexpr int kSijiArrangementBit = 0x80;
// Rows of the two arrangements count as the same within this distance or angle.
constexpr double kSameRow = 0.00001;

} // namespace

CAnteiIn::CAnteiIn(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
                   CDesignRecord* document)
    : CPropertySheet(caption ? caption : "", parentView, startPage), m_pView(parentView), m_pWork(working),
      m_pDoc(document) {
    for (CIACom* page : std::initializer_list<CIACom*>{
             &m_pageKihon, &m_pageKuicst, &m_pageHanryoku, &m_pageKyoyo, &m_pageSayo, &m_pageHaichi1,
             &m_pageHaichi2, &m_pageSayo1, &m_pageKuiJoken, &m_pageFrontH, &m_pageCason})
        page->m_pRec = working;
    m_pageHyodai.m_pRec = working;
    m_pageHaichi1.m_pParentView = parentView;

    AddPage(&m_pageHyodai);
    AddPage(&m_pageKuiJoken);
    AddPage(&m_pageKihon);
    AddPage(&m_pageKyoyo);
    AddPage(&m_pageHaichi1);
    AddPage(&m_pageHaichi2);
    AddPage(&m_pageKuicst);
    AddPage(&m_pageHanryoku);
    AddPage(&m_pageSayo);
    if (WantsCason()) {
        AddPage(&m_pageCason);
        m_bCasonAdded = 1;
    }
    AddPage(&m_pageFrontH);

    m_showHelpTopic = [](HelpTopicId topic) { GetServices().ShowHelp("help", topic); };
}

CAnteiIn::~CAnteiIn() = default;

const MessageMap* CAnteiIn::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CAnteiIn>(CPropertySheet::ClassMessageMap())
                                      .Message(WM_HELP, &CAnteiIn::OnHelpKey)
                                      .Build();
    return &map;
}

bool CAnteiIn::WantsCason() const {
    return m_pWork != nullptr && m_pWork->m_nLengthMode == 0 && m_pWork->m_nGroupEffect == 1 &&
           m_pWork->m_nPushInMode == 1;
}

int CAnteiIn::DoModalWithFont(const char* face, int points) {
    return ::zeko::DoModalWithFont(*this,
                                   {&m_pageKihon, &m_pageKuicst, &m_pageHanryoku, &m_pageKyoyo, &m_pageSayo,
                                    &m_pageHaichi1, &m_pageHaichi2, &m_pageHyodai, &m_pageSayo1,
                                    &m_pageKuiJoken, &m_pageFrontH, &m_pageCason},
                                   face, points);
}

std::intptr_t CAnteiIn::DoModal() {
    return DoModalWithFont(nullptr, 0);
}

bool CAnteiIn::OnInitDialog() {
    const bool result = CPropertySheet::OnInitDialog();
    m_bApplyPressed = 0;
    SetDlgItemText(IDOK, "OK");
    SetDlgItemText(IDHELP, "ヘルプ(&H)");
    return result;
}

bool CAnteiIn::ConfirmCancel() {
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

void CAnteiIn::ShowActivePageHelp() {
    const CPropertyPage* page = GetActivePage();
    std::optional<HelpTopicId> topic;
    if (page == &m_pageHyodai)
        topic = HelpTopicId::StabilityTitle;
    else if (page == &m_pageKuiJoken)
        topic = HelpTopicId::StabilityPileConditions;
    else if (page == &m_pageKihon)
        topic = HelpTopicId::StabilityBasicData;
    else if (page == &m_pageKuicst)
        topic = CIAKuicst::kHelpTopic;
    else if (page == &m_pageHanryoku)
        topic = m_pageHanryoku.HelpTopic();
    else if (page == &m_pageKyoyo)
        topic = HelpTopicId::StabilityAllowable;
    else if (page == &m_pageHaichi1)
        topic = HelpTopicId::StabilityArrangement;
    else if (page == &m_pageHaichi2)
        topic = HelpTopicId::StabilityArrangement2;
    else if (page == &m_pageSayo)
        topic = HelpTopicId::StabilityLoads;
    else if (page == &m_pageFrontH)
        topic = HelpTopicId::StabilityFrontResistance;
    else if (page == &m_pageCason)
        topic = HelpTopicId::StabilityCaisson;
    if (topic && m_showHelpTopic)
        m_showHelpTopic(*topic);
}

bool CAnteiIn::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDOK:
            if (m_pWork != nullptr) {
                CIAKihon::CheckInput(m_pWork);
                CheckOnClose();
                m_pWork->m_nAnteiDone = 0;
            }
            break;
        case ID_APPLY_NOW:
            if (m_pWork != nullptr) {
                CIAKihon::CheckInput(m_pWork);
                m_bApplyPressed = 1;
                m_pWork->m_nAnteiDone = 0;
            }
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

LRESULT CAnteiIn::OnHelpKey(WPARAM, LPARAM) {
    PostMessage(WM_COMMAND, MAKEWPARAM(IDHELP, BN_CLICKED), 0);
    return 1;
}

void CAnteiIn::OnSysCommand(UINT id, LPARAM lParam) {
    if (id == SC_CLOSE && !ConfirmCancel())
        return;
    CPropertySheet::OnSysCommand(id, lParam);
}

void CAnteiIn::CopyToDocument() {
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

void CAnteiIn::RebuildTrailingPages() {
    if (m_bCasonAdded) {
        RemovePage(&m_pageCason);
        m_bCasonAdded = 0;
    }
    RemovePage(&m_pageFrontH);
    if (WantsCason()) {
        AddPage(&m_pageCason);
        m_bCasonAdded = 1;
    }
    AddPage(&m_pageFrontH);
}

bool CAnteiIn::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (const auto* hdr = reinterpret_cast<const NMHDR*>(lParam)) {
        if (hdr->code == kNotifyApply && m_bApplyPressed == 1) {
            CopyToDocument();
            m_bApplyPressed = 0;
        } else if (hdr->code == kNotifyRebuildPages && hdr->idFrom == kKyoyoTemplate) {
            RebuildTrailingPages();
        }
    }
    return CPropertySheet::OnNotify(wParam, lParam, result);
}

void CAnteiIn::CheckOnClose() {
    if (m_pWork == nullptr)
        return;
    CDesignRecord& r = *m_pWork;
    const bool perp = SlopeIsPerpendicular(r);
    const int rows = perp ? +r.m_nRowsPerp : +r.m_nRowsAxis;
    const double spacing = perp ? +r.m_dSpacingPerp : +r.m_dSpacingAxis;
    // The row count comes from a file or an edit: the tables hold 30 rows.
    const int n = std::clamp(rows, 0, kTableRows);
    const int angleCol = perp ? 1 : 0;
    const auto distance = [&](int i) {
        return perp ? +r.m_aRowsPerp[i].dDistance : +r.m_aRowsAxis[i].dDistance;
    };
    const auto angle2 = [&](int i) { return perp ? +r.m_aAngle2Perp[i] : +r.m_aAngle2Axis[i]; };

    const auto copy = [&] {
        if (perp) {
            r.m_nGroupRowsPerp = static_cast<int16_t>(rows);
            r.m_dGroupSpacingPerp = spacing;
        } else {
            r.m_nGroupRowsAxis = static_cast<int16_t>(rows);
            r.m_dGroupSpacingAxis = spacing;
        }
        // Packed members: written by name, never through a reference.
        for (int i = 0; i < n; ++i) {
            if (perp) {
                r.m_aSijiRowsPerp[i].dPos = distance(i);
                r.m_aSijiRowsPerp[i].dAngle = r.m_aRowAngles[i][angleCol];
                r.m_aSijiAngle2Perp[i] = angle2(i);
            } else {
                r.m_aSijiRowsAxis[i].dPos = distance(i);
                r.m_aSijiRowsAxis[i].dAngle = r.m_aRowAngles[i][angleCol];
                r.m_aSijiAngle2Axis[i] = angle2(i);
            }
        }
    };

    if ((r.m_nSijiStatus & kSijiArrangementBit) == 0) {
        copy();
        return;
    }
    if (!IsEntered(r.m_dSpacingAxis) || !IsEntered(r.m_dSpacingPerp))
        return;

    const int bearingRows = perp ? +r.m_nGroupRowsPerp : +r.m_nGroupRowsAxis;
    const double bearingSpacing = perp ? +r.m_dGroupSpacingPerp : +r.m_dGroupSpacingAxis;
    bool differs = rows != bearingRows || spacing != bearingSpacing;
    for (int i = 0; i < n && !differs; ++i) {
        const double d = distance(i);
        const double a1 = r.m_aRowAngles[i][angleCol];
        if (!IsEntered(d) || !IsEntered(a1))
            continue;
        const double bd = perp ? +r.m_aSijiRowsPerp[i].dPos : +r.m_aSijiRowsAxis[i].dPos;
        const double b1 = perp ? +r.m_aSijiRowsPerp[i].dAngle : +r.m_aSijiRowsAxis[i].dAngle;
        const double b2 = perp ? +r.m_aSijiAngle2Perp[i] : +r.m_aSijiAngle2Axis[i];
        differs = std::fabs(d - bd) > kSameRow || std::fabs(a1 - b1) > kSameRow ||
                  std::fabs(angle2(i) - b2) > kSameRow;
    }
    if (!differs)
        return;
    AfxMessageBox("支持力計算の杭配置が変更されます。再度、支持力計算を実行してください。",
                  MB_ICONINFORMATION);
    copy();
}

} // namespace zeko
