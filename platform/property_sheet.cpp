// Property sheets and pages: the page switch, the button presses and pages that come and go
// while the sheet is open.
#include "platform/property_sheet.hpp"

#include <algorithm>

namespace zeko {

// ---- CPropertyPage

CPropertyPage::CPropertyPage(UINT idTemplate) : CDialog(idTemplate) {}
CPropertyPage::CPropertyPage(const DialogTemplate& tmpl) : CDialog(tmpl) {}

CPropertyPage::~CPropertyPage() {
    // Leaves its sheet on destruction, so the sheet never keeps a pointer to a destroyed page.
    // Removing it also destroys its window if it was created.
    if (m_sheet) {
        int index = m_sheet->GetPageIndex(this);
        if (index >= 0)
            m_sheet->RemovePage(index);
    }
}

std::string CPropertyPage::GetCaption() const {
    // A caption set with SetCaption comes first, then the template's caption when there is a
    // template, and only then the window's text.
    if (!m_caption.empty())
        return m_caption;
    if (m_template)
        return m_template->caption;
    return GetWindowText();
}

void CPropertyPage::SetModified(bool changed) {
    m_modified = changed;
    // The Apply button is worked out again over all pages, so clearing one page's flag keeps Apply
    // enabled while another page is still modified.
    if (m_sheet)
        m_sheet->UpdateApplyButton();
}

bool CPropertyPage::OnSetActive() {
    // The first activation after each creation skips UpdateData(false). DestroyWindow sets the
    // flag again, so a page that is created anew also skips the reload once.
    if (m_firstSetActive) {
        m_firstSetActive = false;
        return true;
    }
    UpdateData(false);
    return true;
}

bool CPropertyPage::OnKillActive() {
    return UpdateData(true);
}

bool CPropertyPage::OnApply() {
    OnOK();
    return true;
}

void CPropertyPage::OnReset() {
    OnCancel();
}

bool CPropertyPage::OnQueryCancel() {
    return true;
}

void CPropertyPage::DestroyWindow() {
    CDialog::DestroyWindow();
    // The flag is reset after the base destroy, so the next creation counts as a first activation.
    m_firstSetActive = true;
}

// ---- CPropertySheet

CPropertySheet::CPropertySheet(std::string caption, CWnd* parent, UINT startPage)
    : CDialog(0u, parent), m_startPage(startPage) {
    m_text = std::move(caption);
}

CPropertySheet::~CPropertySheet() {
    // Clears each page's back pointer, so a page destroyed later does not call RemovePage on a
    // sheet that is gone.
    for (CPropertyPage* page : m_pages)
        page->m_sheet = nullptr;
}

const MessageMap* CPropertySheet::ClassMessageMap() {
    // The buttons are the sheet's own business, not the dialog's OnOK/OnCancel.
    static const MessageMap map(CWnd::ClassMessageMap(), {});
    return &map;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    // A null page, or one this sheet already holds, is ignored. A page held by another sheet is
    // first removed from it, which destroys its window there.
    if (!page || GetPageIndex(page) >= 0)
        return;
    if (page->m_sheet)
        page->m_sheet->RemovePage(page);
    m_pages.push_back(page);
    page->m_sheet = this;
    if (m_created)
        Changed(Change::Pages);
}

void CPropertySheet::RemovePage(CPropertyPage* page) {
    int index = GetPageIndex(page);
    if (index >= 0)
        RemovePage(index);
}

void CPropertySheet::RemovePage(int index) {
    if (index < 0 || index >= GetPageCount())
        return;
    CPropertyPage* page = m_pages[index];
    bool wasActive = index == m_active;
    // The window goes before the page leaves m_pages. Its modified flag is cleared, so a page
    // added again starts unmodified.
    if (page->IsCreated())
        page->DestroyWindow();
    m_pages.erase(m_pages.begin() + index);
    page->m_sheet = nullptr;
    page->m_modified = false;
    // Worked through with pages 0 to 3 and page 2 active. Removing 0 moves the active index to 1.
    // Removing 2 shows index min(2, 2), the former page 3. Removing page 3 while it is active
    // shows min(3, 2) = 2. The removed page gets no OnKillActive.
    if (m_active > index) {
        --m_active;
    } else if (wasActive) {
        m_active = -1;
        if (m_created && !m_pages.empty())
            ActivatePage(std::min(index, GetPageCount() - 1));
    }
    UpdateApplyButton();
    if (m_created)
        Changed(Change::Pages);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[index] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(m_active);
}

bool CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount())
        return false;
    // Before creation only the start page is recorded. OnInitDialog activates it.
    if (!m_created) {
        m_startPage = static_cast<UINT>(index);
        return true;
    }
    if (index == m_active)
        return true;
    CPropertyPage* target = m_pages[index];
    if (CPropertyPage* current = GetActivePage()) {
        if (!current->OnKillActive())
            return false;
    }
    // The kill handler may have changed the page set; find the page again.
    index = GetPageIndex(target);
    return index >= 0 && ActivatePage(index);
}

bool CPropertySheet::SetActivePage(CPropertyPage* page) {
    return SetActivePage(GetPageIndex(page));
}

void CPropertySheet::CreatePageWindow(CPropertyPage* page) {
    page->m_visible = false; // pages are shown once they agreed to become active
    page->CreateWindowTree(this, false);
}

// ActivatePage runs no OnKillActive; SetActivePage has already asked the old page.
bool CPropertySheet::ActivatePage(int index) {
    CPropertyPage* page = GetPage(index);
    if (!page)
        return false;
    CPropertyPage* old = GetActivePage();
    if (!page->IsCreated())
        CreatePageWindow(page);
    if (GetPageIndex(page) < 0)
        return false; // its initialisation removed it
    // m_active points at the new page during OnSetActive, so GetActivePage answers with it. A
    // refusal restores the old page's current index, or -1 when the old page is gone.
    m_active = GetPageIndex(page);
    if (!page->OnSetActive()) {
        m_active = GetPageIndex(old);
        return false;
    }
    // The index is read again because OnSetActive may have added or removed pages. Only created
    // pages are shown or hidden, and only the active one is visible.
    m_active = GetPageIndex(page);
    for (CPropertyPage* p : m_pages) {
        if (p->IsCreated())
            p->ShowWindow(p == page);
    }
    Changed(Change::Pages);
    return true;
}

void CPropertySheet::UpdateApplyButton() {
    CWnd* apply = GetDlgItem(ID_APPLY_NOW);
    // The Apply button exists only after OnInitDialog. Until then this does nothing.
    if (!apply)
        return;
    bool any = std::any_of(m_pages.begin(), m_pages.end(), [](CPropertyPage* p) { return p->IsModified(); });
    apply->EnableWindow(any);
}

bool CPropertySheet::OnInitDialog() {
    ControlTemplate tabs; // the page tabs take the focus like any control
    tabs.kind = ControlKind::Tabs;
    tabs.id = ID_SHEET_TABS;
    tabs.style = StyleTabStop;
    AddControl(CreateControl(tabs));
    AddControl(CreateControl(dlg::Button(IDOK, "OK").Default()));
    AddControl(CreateControl(dlg::Button(IDCANCEL, "キャンセル")));
    AddControl(CreateControl(dlg::Button(ID_APPLY_NOW, "適用(&A)").Disabled()));
    AddControl(CreateControl(dlg::Button(IDHELP, "ヘルプ")));
    // The sheet is marked created before the start page is activated, so activation and removal
    // during page setup take their open-sheet paths.
    MarkCreated(true);

    // A start page past the end opens page 0, as does one that became too large because pages were
    // removed before opening.
    int start = static_cast<int>(m_startPage) < GetPageCount() ? static_cast<int>(m_startPage) : 0;
    if (GetPageCount() > 0)
        ActivatePage(start);
    UpdateApplyButton();

    // The focus goes to the first tab-stop control of the active page that can take it, or to OK.
    // It is set only if the sheet is still open after the page handlers have run.
    CWnd* first = nullptr;
    if (CPropertyPage* page = GetActivePage()) {
        for (CWnd* c : ControlsInOrder(*page)) {
            if ((c->GetStyle() & StyleTabStop) && c->CanTakeFocus()) {
                first = c;
                break;
            }
        }
    }
    if (!first)
        first = GetDlgItem(IDOK);
    if (first && m_created)
        first->SetFocus();
    return false; // the focus is placed
}

void CPropertySheet::DestroyWindow() {
    if (!m_created)
        return;
    // The pages stay in the sheet; only their windows go. The loop runs over a copy, so handlers
    // that change the page set do not disturb it. With m_active at -1, the next opening starts
    // from the start page again.
    std::vector<CPropertyPage*> pages = m_pages;
    for (CPropertyPage* p : pages) {
        if (p->IsCreated())
            p->DestroyWindow();
    }
    m_active = -1;
    CDialog::DestroyWindow();
}

bool CPropertySheet::ApplyPages() {
    // The active page saves its controls first, and its refusal stops everything.
    if (CPropertyPage* active = GetActivePage()) {
        if (!active->OnKillActive())
            return false;
    }
    // Every created page applies, in page order; a handler may change the page set meanwhile.
    std::vector<CPropertyPage*> pages = m_pages;
    for (CPropertyPage* p : pages) {
        if (GetPageIndex(p) < 0 || !p->IsCreated())
            continue;
        // The first page that refuses stops the loop. Later pages are not applied, and no modified
        // flag is cleared.
        if (!p->OnApply())
            return false;
    }
    for (CPropertyPage* p : m_pages)
        p->m_modified = false;
    UpdateApplyButton();
    return true;
}

void CPropertySheet::PressOK() {
    if (ApplyPages())
        EndDialog(IDOK);
}

void CPropertySheet::PressCancel() {
    if (CPropertyPage* active = GetActivePage()) {
        // Only the active page is asked whether cancelling is allowed. Then every created page
        // still in the sheet gets OnReset.
        if (!active->OnQueryCancel())
            return;
    }
    std::vector<CPropertyPage*> pages = m_pages;
    for (CPropertyPage* p : pages) {
        if (GetPageIndex(p) >= 0 && p->IsCreated())
            p->OnReset();
    }
    EndDialog(IDCANCEL);
}

bool CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The message map handlers of a derived sheet run first. Only button clicks not taken there
    // reach the sheet's own buttons.
    if (CWnd::OnCommand(wParam, lParam))
        return true;
    if (HIWORD(wParam) != BN_CLICKED)
        return false;
    switch (LOWORD(wParam)) {
    case IDOK:
        PressOK();
        return true;
    case IDCANCEL:
        PressCancel();
        return true;
    case ID_APPLY_NOW:
        ApplyPages();
        return true;
    case IDHELP:
        // Help is taken but does nothing. Apply's refusal needs no answer here, because the page
        // stays as it is.
        return true;
    default:
        return false;
    }
}

void CPropertySheet::OnSysCommand(UINT id, LPARAM lParam) {
    if (id == SC_CLOSE) {
        // Closing is cancelling, without passing through the Cancel command a second time.
        PressCancel();
        return;
    }
    CWnd::OnSysCommand(id, lParam);
}

namespace user {
bool SelectPage(CPropertySheet& sheet, int index) {
    if (index < 0 || index >= sheet.GetPageCount())
        return false;
    // Moving the focus can run handlers that destroy the sheet. The alive token stops SelectPage
    // from touching a sheet that is gone. Without a tabs control, the sheet switches directly.
    if (CWnd* tabs = sheet.GetDlgItem(ID_SHEET_TABS)) {
        std::weak_ptr<bool> alive = sheet.AliveToken();
        tabs->SetFocus();
        if (alive.expired())
            return false;
    }
    return sheet.SetActivePage(index);
}
} // namespace user

} // namespace zeko
