// The section input sheet: page set, buttons, notices from the pages and the cancel question.
#include "input/section/danmn_in.hpp"

#include "platform/commands.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/zeko_doc.hpp"

#include <initializer_list>
#include <optional>

namespace zeko {

namespace {

// Runs the completeness check of the constants page that PileConstantsPage gives for the same
// kind. Kind 0 goes to the steel-pipe check, like kind 1, and any kind outside 0–7 runs no check.
// Both switches must change together when a kind is added.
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

// The pages receive pointers to the sheet's open pile kind and kept shear values, so they read and
// write state the sheet owns. The sheet holds every page and outlives them all.
CDanmnIn::CDanmnIn(const char* caption, CWnd* parentView, UINT startPage, CDesignRecord* working,
                   CDesignRecord* document)
    : CInputSheet(caption, parentView, startPage, working, document) {
    // Only the basic-data page and the cast-in-place page also get the two earthquake shear
    // values. The other constants pages share only the general and the pile-head shear.
    m_pKihon = std::make_unique<CIDKihon>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearEq, &m_dKeptShearHead,
                                          &m_dKeptShearEqHead);
    m_pHanryoku = std::make_unique<CIAHanryoku>(0);
    m_pCst1 = std::make_unique<CIDCst1>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearHead);
    m_pCst2 = std::make_unique<CIDCst2>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearHead);
    m_pCst3 = std::make_unique<CIDCst3>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearHead);
    m_pCst4 = std::make_unique<CIDCst4>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearEq, &m_dKeptShearHead,
                                        &m_dKeptShearEqHead);
    m_pCst5 = std::make_unique<CIDCst5>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearHead);
    m_pCst6 = std::make_unique<CIDCst6>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearHead);
    m_pCst7 = std::make_unique<CIDCst7>(&m_nOpenPileKind, &m_dKeptShear, &m_dKeptShearHead);

    // Every page gets the working record, including the pages that are not added yet. A later swap
    // can then add them without further setup.
    m_pageHyodai.m_pRec = working;
    for (CIACom* page : std::initializer_list<CIACom*>{
             m_pKihon.get(), m_pHanryoku.get(), m_pCst1.get(), m_pCst2.get(), m_pCst3.get(), m_pCst4.get(),
             m_pCst5.get(), m_pCst6.get(), m_pCst7.get(), &m_pageCutoff, &m_pageKuiJoken})
        page->m_pRec = working;

    // The pages go in this order: title, basic data, the constants page of the pile kind, the
    // cut-off page (kind 3 with cut-off only), then subgrade last. SwapPileConstantsPage and
    // ToggleCutoffPage keep this order by removing and re-adding the subgrade page.
    AddPage(&m_pageHyodai);
    AddPage(m_pKihon.get());
    // Without a working record the kind is 0, which still adds the steel-pipe page.
    m_nPageKind = working != nullptr ? +working->m_nPileKind : 0;
    if (CIDCstFrame* page = PileConstantsPage(m_nPageKind))
        AddPage(page);
    // The record is dereferenced only here, and kind 3 can only come from a non-null working
    // record.
    if (m_nPageKind == 3) {
        // Only a UsesCutoff value of exactly 1 adds the page. m_bCutoffPage records whether the
        // cut-off page is in the sheet.
        m_bCutoffPage = working->UsesCutoff() == 1 ? 1 : 0;
        if (m_bCutoffPage)
            AddPage(&m_pageCutoff);
    }
    AddPage(m_pHanryoku.get());
}

// The window is destroyed only while it still exists.
CDanmnIn::~CDanmnIn() {
    if (IsCreated())
        DestroyWindow();
}

// Kinds 0 and 1 both give m_pCst1. Kind 8 or a negative kind gives nullptr, and callers then add
// no constants page.
CIDCstFrame* CDanmnIn::PileConstantsPage(int kind) const {
    switch (kind) {
    case 0:
    case 1:
        return m_pCst1.get();
    case 2:
        return m_pCst2.get();
    case 3:
        return m_pCst3.get();
    case 4:
        return m_pCst4.get();
    case 5:
        return m_pCst5.get();
    case 6:
        return m_pCst6.get();
    case 7:
        return m_pCst7.get();
    default:
        return nullptr;
    }
}

// Lists every page the sheet owns, added or not, so that font and other sheet-wide settings also
// reach pages a later swap adds. The const_casts are needed because the method is const but
// returns mutable page pointers.
std::vector<CPropertyPage*> CDanmnIn::AllPages() const {
    return {const_cast<CDanmenHyodaiPage*>(&m_pageHyodai),
            m_pKihon.get(),
            m_pHanryoku.get(),
            m_pCst1.get(),
            m_pCst2.get(),
            m_pCst3.get(),
            m_pCst4.get(),
            m_pCst5.get(),
            m_pCst6.get(),
            m_pCst7.get(),
            const_cast<CIDCutoff*>(&m_pageCutoff),
            const_cast<CDanKuiJoken*>(&m_pageKuiJoken)};
}

void CDanmnIn::SetFontOfPages(const std::string& face, int points) {
    SetDialogFont(face, points);
    for (CPropertyPage* page : AllPages())
        page->SetDialogFont(face, points);
}

// A null or empty face, or points of 0 or less, falls back to an empty face and 0, which keeps the
// templates' font. For example, ("", 9) gives the template font.
bool CDanmnIn::CreateWithFont(const char* face, int points, CWnd* parent) {
    if (face != nullptr && face[0] != '\0' && points > 0)
        SetFontOfPages(face, points);
    else
        SetFontOfPages({}, 0);
    // The base Create is called directly, because this class's own Create would reset the font to
    // the templates' font.
    return CPropertySheet::Create(parent);
}

bool CDanmnIn::Create(CWnd* parent) {
    SetFontOfPages({}, 0);
    return CPropertySheet::Create(parent);
}

// The basic-data page and the pile-condition page share one topic. The subgrade page picks its own
// topic. Any other page, or no active page, gives no topic.
std::optional<HelpTopicId> CDanmnIn::ActivePageHelp() const {
    const CPropertyPage* page = GetActivePage();
    if (page == &m_pageHyodai)
        return HelpTopicId::SectionTitle;
    if (page == m_pKihon.get() || page == &m_pageKuiJoken)
        return HelpTopicId::SectionBasicData;
    if (page == m_pCst1.get())
        return HelpTopicId::SectionSteelPipeConstants;
    if (page == m_pCst2.get())
        return HelpTopicId::SectionRcConstants;
    if (page == m_pCst3.get())
        return HelpTopicId::SectionPhcConstants;
    if (page == m_pCst4.get())
        return HelpTopicId::SectionCastInPlaceConstants;
    if (page == m_pCst5.get())
        return HelpTopicId::SectionHSteelConstants;
    if (page == m_pCst6.get())
        return HelpTopicId::SectionScConstants;
    if (page == m_pCst7.get())
        return HelpTopicId::SectionSoilCementConstants;
    if (page == &m_pageCutoff)
        return HelpTopicId::SectionCutoff;
    if (page == m_pHanryoku.get())
        return m_pHanryoku->HelpTopic();
    return std::nullopt;
}

// OK and Apply both run the basic-data check on the working copy.
void CDanmnIn::OnOkPressed() {
    CIDKihon::CheckInput(m_pWork);
}

void CDanmnIn::OnApplyPressed() {
    CIDKihon::CheckInput(m_pWork);
}

// Called when the basic-data page reports a changed pile kind. It first removes the pages added
// under the old kind, found through m_nPageKind, so m_nPageKind is updated only after the removal.
// For example, going from kind 3 with cut-off to kind 2 removes Cst3, the cut-off page and
// subgrade, then adds Cst2 and subgrade.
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
    // Runs the new kind's check on the working copy, so the design's status follows the new kind
    // before any of its pages is opened.
    CheckKind(m_pWork, kind);
    m_nPageKind = kind;
    AddPage(m_pHanryoku.get());
    // Goes back to the basic-data page, where the kind change came from.
    SetActivePage(m_pKihon.get());
}

// Called when the PHC page reports a changed cut-off choice. Presence is read from the sheet
// itself through GetPageIndex, not only from the flag.
void CDanmnIn::ToggleCutoffPage() {
    if (m_pWork == nullptr)
        return;
    const bool hasSubgrade = GetPageIndex(m_pHanryoku.get()) >= 0;
    const bool hasCutoff = GetPageIndex(&m_pageCutoff) >= 0;
    if (m_pWork->UsesCutoff() == 1) {
        // The flag prevents the cut-off page from being added twice when the choice is confirmed
        // again.
        if (!m_bCutoffPage) {
            // The cut-off page comes before the subgrade page.
            if (hasSubgrade)
                RemovePage(m_pHanryoku.get());
            AddPage(&m_pageCutoff);
            AddPage(m_pHanryoku.get());
            m_bCutoffPage = 1;
        }
    } else {
        // The page is removed only if it is actually in the sheet. The flag is cleared in either
        // case.
        if (hasCutoff)
            RemovePage(&m_pageCutoff);
        m_bCutoffPage = 0;
    }
    // Re-checks the PHC input and returns to the PHC page, which sent the notice.
    CIDCst3::CheckInput(m_pWork);
    SetActivePage(m_pCst3.get());
}

// Only kNotifyRebuildPages notices from the basic-data template or the PHC template rebuild pages.
// Every notice, handled or not, is then passed on to the base sheet.
bool CDanmnIn::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (const auto* hdr = reinterpret_cast<const NMHDR*>(lParam)) {
        if (hdr->code == kNotifyRebuildPages && hdr->idFrom == CIDKihon::kTemplateId)
            SwapPileConstantsPage();
        else if (hdr->code == kNotifyRebuildPages && hdr->idFrom == CIDCst3::kTemplateId)
            ToggleCutoffPage();
    }
    return CInputSheet::OnNotify(wParam, lParam, result);
}

} // namespace zeko
