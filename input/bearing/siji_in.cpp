// The bearing-capacity input sheet: page set, buttons, notices from the pages, the cancel
// question and the arrangement hand-over to the stability input.
#include "input/bearing/siji_in.hpp"

#include "platform/commands.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/zeko_doc.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zeko {

namespace {

// Every row table of the record holds this many entries; each row count read from the record is
// clamped to it before it is used as a loop bound.
constexpr int kTableRows = 30;
// The ids that pages send as idFrom with kNotifyRebuildPages; OnNotify chooses its reaction by
// them.
constexpr int kHyodaiTemplate = 141;
constexpr int kKihon1Template = 1001;
constexpr int kFriction1Template = 1005;
// The stability arrangement counts as entered with either of its two bits.
constexpr int kAnteiArrangementBits = 0x60;
// Rows of the two arrangements count as the same within this distance or angle.
constexpr double kSameRow = 0.00001;

// The pile-kind Nos. of a different-length design lie in the slope direction.
int GroupRows(const CDesignRecord& r) {
    // A count stored as 45 gives 30 and a negative count gives 0. The constructor calls this only
    // for different-length designs, so a slope direction left over in a single-length record does
    // no harm there.
    return std::clamp<int>(r.m_nSlopeDir != 0 ? r.m_nGroupRowsPerp : r.m_nGroupRowsAxis, 0, kTableRows);
}

} // namespace

CSijiIn::CSijiIn(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
                 CDesignRecord* document)
    : CInputSheet(caption, parentView, startPage, working, document) {
    // All twelve pages get the working copy, including pages that start out of the sheet, so a
    // page added later by the notices needs no further setup.
    for (CISCom* page : std::initializer_list<CISCom*>{
             &m_pageHyodai, &m_pageJoken, &m_pageHaichi, &m_pageKihon1, &m_pageKihon2, &m_pageKuiCst,
             &m_pageChiso, &m_pageChiso1, &m_pageSyuhen1, &m_pageSyuhen2, &m_pageSyuhen3, &m_pageN})
        page->m_pRec = working;

    AddPage(&m_pageHyodai);
    AddPage(&m_pageJoken);
    AddPage(&m_pageHaichi);
    AddPage(&m_pageKihon1);
    AddPage(&m_pageKihon2);
    AddPage(&m_pageKuiCst);
    // The sheet always holds exactly one strata page: the different-length page or the
    // single-length one.
    const bool different = working != nullptr && working->m_nLengthMode != 0;
    AddPage(different ? static_cast<CPropertyPage*>(&m_pageChiso1) : &m_pageChiso);
    // Friction pages exist only when m_nNegFriction is 2; m_bFrictionPage remembers this for
    // OnNotify and OnFrictionTypeChanged.
    if (working != nullptr && working->m_nNegFriction == 2) {
        AddPage(&m_pageSyuhen1);
        m_bFrictionPage = 1;
        if (!different) {
            if (working->m_nNegFrictionType == 2) {
                AddPage(&m_pageSyuhen2);
                m_nFrictionPageA = 1;
            } else if (working->m_nNegFrictionType == 3) {
                AddPage(&m_pageSyuhen3);
                m_nFrictionPageB = 1;
            }
        } else {
            // Page B is added once, and m_nFrictionPageB counts the Nos. that use it. For example,
            // types {3, 1, 3} give one page and a counter of 2. Page A is never added for
            // different lengths.
            const int n = GroupRows(*working);
            for (int g = 0; g < n; ++g) {
                if (working->m_aGroupNegFrictionType[g] != 3)
                    continue;
                if (m_nFrictionPageB == 0)
                    AddPage(&m_pageSyuhen3);
                ++m_nFrictionPageB;
            }
        }
    }
    // For a single-length design the N-value page is added last; the page-set helpers keep it
    // there.
    if (!different)
        AddPage(&m_pageN);
}

CSijiIn::~CSijiIn() = default;

std::vector<CPropertyPage*> CSijiIn::AllPages() const {
    // All twelve pages are listed whether or not they are in the sheet; the cast only yields
    // non-const addresses.
    auto* self = const_cast<CSijiIn*>(this);
    return {&self->m_pageHyodai,  &self->m_pageJoken,   &self->m_pageHaichi,  &self->m_pageKihon1,
            &self->m_pageKihon2,  &self->m_pageKuiCst,  &self->m_pageChiso,   &self->m_pageChiso1,
            &self->m_pageSyuhen1, &self->m_pageSyuhen2, &self->m_pageSyuhen3, &self->m_pageN};
}

// The active page is matched by identity. Both reduction pages share one topic, and any other page
// has no topic.
std::optional<HelpTopicId> CSijiIn::ActivePageHelp() const {
    const CPropertyPage* page = GetActivePage();
    if (page == &m_pageHyodai)
        return HelpTopicId::BearingTitle;
    if (page == &m_pageJoken)
        return HelpTopicId::BearingPileConditions;
    if (page == &m_pageHaichi)
        return HelpTopicId::BearingArrangement;
    if (page == &m_pageKihon1)
        return HelpTopicId::BearingBasicData1;
    if (page == &m_pageKihon2)
        return HelpTopicId::BearingBasicData2;
    if (page == &m_pageKuiCst)
        return HelpTopicId::BearingPileConstants;
    if (page == &m_pageChiso)
        return HelpTopicId::BearingStrataSingle;
    if (page == &m_pageChiso1)
        return HelpTopicId::BearingStrataDifferent;
    if (page == &m_pageSyuhen1)
        return HelpTopicId::BearingFriction1;
    if (page == &m_pageSyuhen2 || page == &m_pageSyuhen3)
        return HelpTopicId::BearingFriction2;
    if (page == &m_pageN)
        return HelpTopicId::BearingNValues;
    return std::nullopt;
}

void CSijiIn::CheckAndHandOver() {
    if (m_pWork == nullptr)
        return;
    // The checks run before the hand-over, on the working copy only.
    CISKihon1::CheckInput(m_pWork);
    CISKihon2::CheckInput(m_pWork);
    CISKuiCst::CheckInput(m_pWork);
    TransferArrangementToStability();
}

void CSijiIn::OnOkPressed() {
    CheckAndHandOver();
}

void CSijiIn::OnApplyPressed() {
    CheckAndHandOver();
}

// ---- Page set

void CSijiIn::Remove(CPropertyPage& page) {
    // Only a page that is in the sheet is passed to RemovePage, so every caller may remove a page
    // without knowing whether it is there.
    if (Has(page))
        RemovePage(&page);
}

void CSijiIn::WithNValuePageLast(const std::function<void()>& add) {
    // Only a single-length sheet has the N-value page. Taking it out first makes pages appended by
    // `add` land before it, and it is put back afterwards.
    const bool single = m_pWork != nullptr && m_pWork->m_nLengthMode == 0;
    if (single)
        Remove(m_pageN);
    add();
    if (single && !Has(m_pageN))
        AddPage(&m_pageN);
}

void CSijiIn::AddFrictionPages() {
    if (m_pWork == nullptr)
        return;
    // Runs when negative skin friction is switched on. It looks only at the design-wide type: type
    // 2 adds page A only for a single length, and type 3 adds one user of page B. Any other case,
    // including type 2 in a different-length design, resets both counters.
    const bool single = m_pWork->m_nLengthMode == 0;
    WithNValuePageLast([&] {
        if (!Has(m_pageSyuhen1))
            AddPage(&m_pageSyuhen1);
        const int type = m_pWork->m_nNegFrictionType;
        // Reduction (a) belongs to single-length designs only.
        if (type == 2 && single) {
            if (!Has(m_pageSyuhen2))
                AddPage(&m_pageSyuhen2);
            m_nFrictionPageA = 1;
        } else if (type == 3) {
            if (m_nFrictionPageB == 0)
                AddPage(&m_pageSyuhen3);
            ++m_nFrictionPageB;
        } else {
            m_nFrictionPageA = 0;
            m_nFrictionPageB = 0;
        }
    });
}

void CSijiIn::AddFrictionPageA() {
    WithNValuePageLast([&] {
        if (!Has(m_pageSyuhen2))
            AddPage(&m_pageSyuhen2);
        m_nFrictionPageA = 1;
    });
}

void CSijiIn::AddFrictionPageB() {
    WithNValuePageLast([&] {
        // The page is added only for its first user; each call counts one more user.
        if (m_nFrictionPageB == 0 && !Has(m_pageSyuhen3))
            AddPage(&m_pageSyuhen3);
        ++m_nFrictionPageB;
    });
}

void CSijiIn::RemoveFrictionPages() {
    // The counters are left unchanged; each caller resets them as it needs to.
    Remove(m_pageSyuhen1);
    Remove(m_pageSyuhen2);
    Remove(m_pageSyuhen3);
}

void CSijiIn::DropUserOfPageB() {
    // The counter never goes below 0: a type change of a No. that did not use the page.
    if (m_nFrictionPageB <= 0)
        return;
    // With a counter of 2 the page stays and the counter drops to 1; from 1 it drops to 0 and the
    // page leaves.
    if (--m_nFrictionPageB == 0)
        Remove(m_pageSyuhen3);
}

void CSijiIn::OnFrictionTypeChanged() {
    // Without negative skin friction the sheet has no friction pages to change.
    if (m_pWork == nullptr || m_bFrictionPage == 0)
        return;
    // Removing and adding pages can move the selection, so the page that was active is selected
    // again if it is still in the sheet.
    CPropertyPage* active = GetActivePage();
    const int type = m_pWork->m_nNegFrictionType;
    // Type 1 drops page A and one user of page B. Type 2 drops one B user and adds page A only for
    // a single length. Any other type drops page A and adds a B user.
    if (type == 1) {
        if (Has(m_pageSyuhen2))
            Remove(m_pageSyuhen2);
        m_nFrictionPageA = 0;
        DropUserOfPageB();
    } else if (type == 2) {
        DropUserOfPageB();
        if (m_pWork->m_nLengthMode == 0)
            AddFrictionPageA();
    } else {
        Remove(m_pageSyuhen2);
        m_nFrictionPageA = 0;
        AddFrictionPageB();
    }
    if (active != nullptr && Has(*active) && GetActivePage() != active)
        SetActivePage(active);
}

void CSijiIn::RebuildForLengthMode() {
    if (m_pWork == nullptr)
        return;
    // The friction pages present before the rebuild are remembered, so they come back behind the
    // new strata page in their old order.
    const bool first = Has(m_pageSyuhen1), a = Has(m_pageSyuhen2), b = Has(m_pageSyuhen3);
    RemoveFrictionPages();
    if (m_pWork->m_nLengthMode == 0) {
        Remove(m_pageChiso1);
        Remove(m_pageN);
        AddPage(&m_pageChiso);
        if (first)
            AddPage(&m_pageSyuhen1);
        if (a)
            AddPage(&m_pageSyuhen2);
        if (b)
            AddPage(&m_pageSyuhen3);
        AddPage(&m_pageN);
    } else {
        // The basic pages are taken out and appended again, so the sheet ends with them, the
        // different-length strata page and the friction pages. Page A is not brought back and its
        // flag is cleared.
        for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
                 &m_pageKihon1, &m_pageKihon2, &m_pageKuiCst, &m_pageChiso, &m_pageN})
            Remove(*page);
        AddPage(&m_pageKihon1);
        AddPage(&m_pageKihon2);
        AddPage(&m_pageKuiCst);
        AddPage(&m_pageChiso1);
        if (first)
            AddPage(&m_pageSyuhen1);
        if (b)
            AddPage(&m_pageSyuhen3);
        m_nFrictionPageA = 0;
    }
}

bool CSijiIn::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (const auto* hdr = reinterpret_cast<const NMHDR*>(lParam)) {
        if (hdr->code == kNotifyRebuildPages) {
            switch (hdr->idFrom) {
            case kHyodaiTemplate:
                RebuildForLengthMode();
                break;
            case kKihon1Template:
                // Friction pages are added when m_nNegFriction becomes 2 and removed with both
                // counters cleared when it stops being 2. Basic data 1 is then selected again,
                // because the page changes may have moved the selection.
                if (m_pWork != nullptr && m_pWork->m_nNegFriction == 2 && m_bFrictionPage == 0) {
                    AddFrictionPages();
                    m_bFrictionPage = 1;
                } else if (m_pWork != nullptr && m_pWork->m_nNegFriction != 2 && m_bFrictionPage != 0) {
                    RemoveFrictionPages();
                    m_bFrictionPage = 0;
                    m_nFrictionPageA = 0;
                    m_nFrictionPageB = 0;
                }
                if (GetActivePage() != &m_pageKihon1)
                    SetActivePage(&m_pageKihon1);
                break;
            case kFriction1Template:
                OnFrictionTypeChanged();
                break;
            default:
                break;
            }
        }
    }
    // Every notice, handled here or not, still reaches the base sheet.
    return CInputSheet::OnNotify(wParam, lParam, result);
}

// ---- Arrangement hand-over

void CSijiIn::TransferArrangementToStability() {
    if (m_pWork == nullptr)
        return;
    CDesignRecord& r = *m_pWork;
    // Only a different-length design with a non-zero slope direction uses the perpendicular
    // tables; a single-length design always hands over the bridge-axis rows.
    const bool perp = r.m_nLengthMode != 0 && r.m_nSlopeDir != 0;
    const int rows = perp ? +r.m_nGroupRowsPerp : +r.m_nGroupRowsAxis;
    const double spacing = perp ? +r.m_dGroupSpacingPerp : +r.m_dGroupSpacingAxis;
    // The row count comes from a file or an edit: the tables hold 30 rows.
    const int n = std::clamp(rows, 0, kTableRows);
    // The column of m_aRowAngles that belongs to the direction: 0 for the bridge axis, 1 for the
    // perpendicular.
    const int angleCol = perp ? 1 : 0;
    // The unary plus turns each packed member into a plain value, so the conditional operator
    // binds no reference to it.
    const auto pos = [&](int i) { return perp ? +r.m_aPileHeadsPerp[i].dPos : +r.m_aPileHeadsAxis[i].dPos; };
    const auto angle1 = [&](int i) {
        return perp ? +r.m_aPileHeadsPerp[i].dAngle : +r.m_aPileHeadsAxis[i].dAngle;
    };
    const auto angle2 = [&](int i) { return perp ? +r.m_aRakeAngleCross[i] : +r.m_aRakeAngleAxis[i]; };

    const bool entered = (r.m_nAnteiStatus & kAnteiArrangementBits) != 0;
    // The arrangements are compared only when the stability arrangement is entered and both of its
    // spacings are entered. Otherwise it is overwritten without a message.
    if (entered && IsEntered(r.m_dRowSpacingAxis) && IsEntered(r.m_dRowSpacingPerp)) {
        const int stabilityRows = perp ? +r.m_nRowsPerp : +r.m_nRowsAxis;
        const double stabilitySpacing = perp ? +r.m_dRowSpacingPerp : +r.m_dRowSpacingAxis;
        // The arrangements differ if the row count or the spacing differs, or if any of the first
        // n rows differs in distance, angle ① or angle ② by more than kSameRow. For example, 2.5
        // and 2.500004 count as the same.
        bool differs = stabilityRows != rows || std::fabs(stabilitySpacing - spacing) > kSameRow;
        for (int i = 0; i < n && !differs; ++i) {
            const double d = perp ? +r.m_aRowTablePerp[i].dDistance : +r.m_aRowTableAxis[i].dDistance;
            const double a2 = perp ? +r.m_aRowRakeAngleCross[i] : +r.m_aRowRakeAngleAxis[i];
            differs = std::fabs(d - pos(i)) > kSameRow ||
                      std::fabs(r.m_aRowAngles[i][angleCol] - angle1(i)) > kSameRow ||
                      std::fabs(a2 - angle2(i)) > kSameRow;
        }
        // When nothing differs, nothing is written and no message is shown.
        if (!differs)
            return;
        AfxMessageBox("安定計算の杭配置が変更されます。再度、安定計算を実行してください。",
                      MB_ICONINFORMATION);
    }

    if (perp) {
        // The unclamped row count is stored as it is; only the row loop is clamped.
        r.m_nRowsPerp = static_cast<int16_t>(rows);
        r.m_dRowSpacingPerp = spacing;
    } else {
        r.m_nRowsAxis = static_cast<int16_t>(rows);
        r.m_dRowSpacingAxis = spacing;
    }
    // Packed members: written by name, never through a reference.
    for (int i = 0; i < n; ++i) {
        const double a1 = angle1(i);
        // The row table keeps the angle as a whole number of degrees.
        const double whole = std::isfinite(a1) ? std::trunc(std::clamp(a1, -32768.0, 32767.0)) : 0.0;
        if (perp) {
            r.m_aRowTablePerp[i].dDistance = pos(i);
            r.m_aRowTablePerp[i].nSpare = static_cast<int16_t>(whole);
            r.m_aRowRakeAngleCross[i] = angle2(i);
        } else {
            r.m_aRowTableAxis[i].dDistance = pos(i);
            r.m_aRowTableAxis[i].nSpare = static_cast<int16_t>(whole);
            r.m_aRowRakeAngleAxis[i] = angle2(i);
        }
        // The angle column keeps the full, untruncated angle ①.
        r.m_aRowAngles[i][angleCol] = a1;
    }
}

} // namespace zeko
