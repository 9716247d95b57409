// The stability input sheet: page set, its help topics, the rebuilt trailing pages and the
// arrangement hand-over to the bearing-capacity input.
#include "input/stability/antei_in.hpp"

#include "input/stability/page_util.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <cmath>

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
    : CInputSheet(caption, parentView, startPage, working, document) {
    // Every listed page reads and writes the working copy, not the document. The title page gets
    // the record separately, outside this CIACom list, and only the first arrangement page is
    // given the parent view.
    for (CIACom* page : std::initializer_list<CIACom*>{
             &m_pageKihon, &m_pageKuicst, &m_pageHanryoku, &m_pageKyoyo, &m_pageSayo, &m_pageHaichi1,
             &m_pageHaichi2, &m_pageSayo1, &m_pageKuiJoken, &m_pageFrontH, &m_pageCason})
        page->m_pRec = working;
    m_pageHyodai.m_pRec = working;
    m_pageHaichi1.m_pParentView = parentView;

    // The order of these calls is the tab order. The caisson page is added only when WantsCason
    // holds at construction, and always before m_pageFrontH, so that page stays last.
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
}

CAnteiIn::~CAnteiIn() = default;

// This is true only with a working copy whose length mode is 0, group effect is 1 and push-in mode
// is 1. For example, length mode 1 leaves the caisson page out whatever the other two values are.
bool CAnteiIn::WantsCason() const {
    return m_pWork != nullptr && m_pWork->m_nLengthMode == 0 && m_pWork->m_nGroupEffect == 1 &&
           m_pWork->m_nPushInMode == 1;
}

// All twelve page members are listed, including any that are not in the sheet at the moment.
// const_cast is needed because the list holds non-const pointers while the method is const.
std::vector<CPropertyPage*> CAnteiIn::AllPages() const {
    auto* self = const_cast<CAnteiIn*>(this);
    return {&self->m_pageKihon, &self->m_pageKuicst,   &self->m_pageHanryoku, &self->m_pageKyoyo,
            &self->m_pageSayo,  &self->m_pageHaichi1,  &self->m_pageHaichi2,  &self->m_pageHyodai,
            &self->m_pageSayo1, &self->m_pageKuiJoken, &self->m_pageFrontH,   &self->m_pageCason};
}

// The active page is matched by address. The pile-constant page gives its class constant and the
// reaction page chooses its own topic. m_pageSayo1, or no active page, gives no topic.
std::optional<HelpTopicId> CAnteiIn::ActivePageHelp() const {
    const CPropertyPage* page = GetActivePage();
    if (page == &m_pageHyodai)
        return HelpTopicId::StabilityTitle;
    if (page == &m_pageKuiJoken)
        return HelpTopicId::StabilityPileConditions;
    if (page == &m_pageKihon)
        return HelpTopicId::StabilityBasicData;
    if (page == &m_pageKuicst)
        return CIAKuicst::kHelpTopic;
    if (page == &m_pageHanryoku)
        return m_pageHanryoku.HelpTopic();
    if (page == &m_pageKyoyo)
        return HelpTopicId::StabilityAllowable;
    if (page == &m_pageHaichi1)
        return HelpTopicId::StabilityArrangement;
    if (page == &m_pageHaichi2)
        return HelpTopicId::StabilityArrangement2;
    if (page == &m_pageSayo)
        return HelpTopicId::StabilityLoads;
    if (page == &m_pageFrontH)
        return HelpTopicId::StabilityFrontResistance;
    if (page == &m_pageCason)
        return HelpTopicId::StabilityCaisson;
    return std::nullopt;
}

// OK runs the basic-data check, then the arrangement hand-over, then clears m_nAnteiDone. Apply
// does the check and the clearing but not the hand-over, so the bearing-capacity arrangement is
// brought into line only on OK.
void CAnteiIn::OnOkPressed() {
    if (m_pWork != nullptr) {
        CIAKihon::CheckInput(m_pWork);
        CheckOnClose();
        m_pWork->m_nAnteiDone = 0;
    }
}

void CAnteiIn::OnApplyPressed() {
    if (m_pWork != nullptr) {
        CIAKihon::CheckInput(m_pWork);
        m_pWork->m_nAnteiDone = 0;
    }
}

// m_bCasonAdded records whether the caisson page is in the sheet now, so it is removed only when
// present. m_pageFrontH is removed and added again after the optional caisson page so that it
// stays last.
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
        // Only kNotifyRebuildPages coming from id 2004 rebuilds the trailing pages. Every
        // notification, that one included, still goes on to CInputSheet::OnNotify.
        if (hdr->code == kNotifyRebuildPages && hdr->idFrom == kKyoyoTemplate)
            RebuildTrailingPages();
    }
    return CInputSheet::OnNotify(wParam, lParam, result);
}

void CAnteiIn::CheckOnClose() {
    if (m_pWork == nullptr)
        return;
    CDesignRecord& r = *m_pWork;
    // Only one direction is handed over, chosen by SlopeIsPerpendicular: the perpendicular fields
    // with angle column 1, or the axis fields with angle column 0. The unary + reads each packed
    // member as a plain value.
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

    // copy writes the row count, the spacing and each row's position, first angle and second angle
    // into the Siji members of the chosen direction only.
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

    // When bit 0x80 of m_nSijiStatus is clear, the arrangement is copied without a message.
    if ((r.m_nSijiStatus & kSijiArrangementBit) == 0) {
        copy();
        return;
    }
    // If either spacing is not entered, nothing is compared or copied.
    if (!IsEntered(r.m_dSpacingAxis) || !IsEntered(r.m_dSpacingPerp))
        return;

    const int bearingRows = perp ? +r.m_nGroupRowsPerp : +r.m_nGroupRowsAxis;
    const double bearingSpacing = perp ? +r.m_dGroupSpacingPerp : +r.m_dGroupSpacingAxis;
    // The count and the spacing are compared exactly. The rows are then compared within kSameRow,
    // skipping rows whose distance or first angle is not entered. For example, 1.5 against
    // 1.500005 differs by 0.000005 and counts as the same. The first difference ends the loop.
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
    // With no difference nothing is written and no message appears. Otherwise the user is told to
    // run the bearing-capacity calculation again, and then the arrangement is copied.
    if (!differs)
        return;
    AfxMessageBox("支持力計算の杭配置が変更されます。再度、支持力計算を実行してください。",
                  MB_ICONINFORMATION);
    copy();
}

} // namespace zeko
