// Dialogs: creation from templates, the modal run, data exchange and the dialog-navigation keys.
#include "platform/dialog.hpp"

#include "platform/services.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace zeko {

namespace {

// Strips spaces, tabs, CR and LF from both ends; a string made only of these gives an empty
// result.
std::string Trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos)
        return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

// Accepts an optional sign and decimal digits only. Empty text, trailing characters such as "12a",
// overflow reported through errno, and values outside int all fail, so " 42 " gives 42 and
// "99999999999" fails. errno is cleared first because strtol only sets it on error.
bool ParseInt(std::string_view text, long* out) {
    std::string t = Trim(text);
    if (t.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(t.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX)
        return false;
    *out = v;
    return true;
}

// Sets a control's text only when it differs, so that loading unchanged data raises no update.
void SetTextIfChanged(CWnd* w, std::string_view text) {
    if (w->GetWindowText() != text)
        w->SetWindowText(text);
}

// Returns false when the control is missing or the text does not parse. m_lastControl is set
// before parsing, so a failing exchange can focus this control. Loading writes the value in
// decimal.
bool IntExchange(CDataExchange* pDX, int id, long* value) {
    CWnd* w = pDX->m_pDlgWnd->GetDlgItem(id);
    if (!w)
        return false;
    pDX->m_lastControl = w;
    if (!pDX->m_bSaveAndValidate) {
        SetTextIfChanged(w, std::to_string(*value));
        return true;
    }
    long v = 0;
    if (!ParseInt(w->GetWindowText(), &v)) {
        AfxMessageBox("整数を入力してください。", MB_ICONEXCLAMATION);
        pDX->Fail();
        return false;
    }
    *value = v;
    return true;
}

} // namespace

// A missing control leaves the member untouched in both directions.
void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    CWnd* w = pDX->m_pDlgWnd->GetDlgItem(id);
    if (!w)
        return;
    pDX->m_lastControl = w;
    if (pDX->m_bSaveAndValidate)
        value = w->GetWindowText();
    else
        SetTextIfChanged(w, value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    long v = value;
    // ParseInt already keeps v within int range, so the cast is exact; on failure the member keeps
    // its value.
    if (IntExchange(pDX, id, &v))
        value = static_cast<int>(v);
}

void DDX_Text(CDataExchange* pDX, int id, short& value) {
    long v = value;
    if (!IntExchange(pDX, id, &v))
        return;
    // The text has already passed the int check, so this catches values outside short, for example
    // "40000", with the same message.
    if (v < SHRT_MIN || v > SHRT_MAX) {
        AfxMessageBox("整数を入力してください。", MB_ICONEXCLAMATION);
        pDX->Fail();
        return;
    }
    value = static_cast<short>(v);
}

// The id must be a radio. Saving takes the position of the first checked radio in RadioGroupOf
// order. Loading checks only the radio at index, so -1 or an index past the group clears all of
// them.
void DDX_Radio(CDataExchange* pDX, int id, int& index) {
    CWnd* first = pDX->m_pDlgWnd->GetDlgItem(id);
    if (!first || first->Kind() != ControlKind::Radio)
        return;
    pDX->m_lastControl = first;
    std::vector<CWnd*> group = RadioGroupOf(first);
    if (pDX->m_bSaveAndValidate) {
        index = -1;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (group[i]->GetCheck()) {
                index = static_cast<int>(i);
                break;
            }
        }
        return;
    }
    for (std::size_t i = 0; i < group.size(); ++i)
        group[i]->SetCheck(static_cast<int>(i) == index ? 1 : 0);
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    CWnd* w = pDX->m_pDlgWnd->GetDlgItem(id);
    if (!w)
        return;
    pDX->m_lastControl = w;
    if (pDX->m_bSaveAndValidate)
        value = w->GetCheck();
    else
        w->SetCheck(value);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    auto* c = pDX->m_pDlgWnd->GetDlgItemAs<CComboBox>(id);
    if (!c)
        return;
    pDX->m_lastControl = c;
    if (pDX->m_bSaveAndValidate)
        index = c->GetCurSel();
    else
        c->SetCurSel(index);
}

void DDX_CBString(CDataExchange* pDX, int id, std::string& value) {
    auto* c = pDX->m_pDlgWnd->GetDlgItemAs<CComboBox>(id);
    if (!c)
        return;
    pDX->m_lastControl = c;
    if (pDX->m_bSaveAndValidate) {
        value = c->GetWindowText();
        return;
    }
    // An exact list match is selected; any other value is put in as the box's text, so it still
    // shows.
    int found = c->FindStringExact(-1, value);
    if (found >= 0)
        c->SetCurSel(found);
    else
        c->SetWindowText(value);
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& index) {
    auto* l = pDX->m_pDlgWnd->GetDlgItemAs<CListBox>(id);
    if (!l)
        return;
    pDX->m_lastControl = l;
    if (pDX->m_bSaveAndValidate)
        index = l->GetCurSel();
    else
        l->SetCurSel(index);
}

// Checks m_bound so that a repeated UpdateData does not subclass the same control again. The
// control is recorded only when SubclassDlgItem succeeds. m_lastControl is not set here.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    CDialog* dlg = pDX->m_pDlgWnd;
    if (std::find(dlg->m_bound.begin(), dlg->m_bound.end(), &control) != dlg->m_bound.end())
        return;
    if (dlg->SubclassDlgItem(id, control))
        dlg->m_bound.push_back(&control);
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int maxChars) {
    // Acts on the control of the preceding DDX call, so it must follow that call. Loading sets a
    // limit only when that control is an edit.
    auto* edit = dynamic_cast<CEdit*>(pDX->m_lastControl);
    if (!pDX->m_bSaveAndValidate) {
        if (edit)
            edit->SetLimitText(maxChars);
        return;
    }
    // Counted as the record field holds it: CP932 bytes.
    if (static_cast<int>(ToCp932(value).size()) > maxChars) {
        // With maxChars 20 the message allows 20 half-width or 10 full-width characters, matching
        // the byte count above.
        AfxMessageBox(Format("半角%d文字（全角%d文字）以内で入力してください。", maxChars, maxChars / 2),
                      MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

// ---- CDialog

CDialog::CDialog(UINT idTemplate, CWnd* parent)
    : CWnd(ControlKind::Dialog, 0), m_idTemplate(idTemplate), m_parentWnd(parent) {}

// The id is taken from the template, and the template pointer is kept, so the template must
// outlive the dialog.
CDialog::CDialog(const DialogTemplate& tmpl, CWnd* parent)
    : CWnd(ControlKind::Dialog, 0), m_idTemplate(static_cast<UINT>(tmpl.id)), m_template(&tmpl),
      m_parentWnd(parent) {}

// Removes the dialog from the modal stack and from its parent's children, so no list keeps a
// pointer to a deleted dialog even without DestroyWindow.
CDialog::~CDialog() {
    auto& stack = Ui().modalStack;
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    if (m_parent) {
        m_parent->DetachChild(this);
        m_parent = nullptr;
    }
}

const MessageMap* CDialog::ClassMessageMap() {
    // Built once and chained to CWnd's map; OK and Cancel clicks reach the virtual OnOK and
    // OnCancel.
    static const MessageMap map = MessageMapBuilder<CDialog>(CWnd::ClassMessageMap())
                                      .Command(IDOK, &CDialog::OnOK)
                                      .Command(IDCANCEL, &CDialog::OnCancel)
                                      .Build();
    return &map;
}

void CDialog::SetTemplate(const DialogTemplate* tmpl) {
    m_template = tmpl;
    // The template's id is used only when the constructor got none.
    if (tmpl && m_idTemplate == 0)
        m_idTemplate = static_cast<UINT>(tmpl->id);
}

void CDialog::SetDialogFont(std::string face, int points) {
    m_fontFace = std::move(face);
    m_fontPoints = points;
}

namespace {
void BuildInto(CWnd& parent, const std::vector<ControlTemplate>& controls) {
    for (const ControlTemplate& t : controls) {
        CWnd* w = parent.AddControl(CreateControl(t));
        if (!t.children.empty())
            BuildInto(*w, t.children);
    }
}
} // namespace

// The template fills only what is still unset (caption, size, font), so values set before creation
// win. BuildInto builds nested controls under their parent control.
void CDialog::BuildControls() {
    if (!m_template)
        return;
    if (m_text.empty())
        m_text = m_template->caption;
    if (m_rect.IsEmpty())
        m_rect = m_template->size;
    if (m_fontFace.empty()) {
        m_fontFace = m_template->font;
        m_fontPoints = m_template->pointSize;
    }
    BuildInto(*this, m_template->controls);
}

// Resets the ending flag and result so a destroyed dialog can be created again. Controls exist and
// the dialog is marked created before OnInitDialog runs, so UpdateData inside it works.
bool CDialog::CreateWindowTree(CWnd* parent, bool focusFirst) {
    if (m_created)
        return false;
    m_ending = false;
    m_result = 0;
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(this);
    }
    BuildControls();
    MarkCreated(true);
    if (parent)
        parent->Changed(Change::Children);
    std::weak_ptr<bool> alive = AliveToken();
    bool wantsFocus = OnInitDialog();
    // If OnInitDialog destroyed or deleted the dialog, no further member is touched.
    if (alive.expired() || !m_created)
        return false;
    // The first focus goes to the first focusable tab stop, but only when OnInitDialog returned
    // true, the caller asked for it and EndDialog has not been called.
    if (wantsFocus && focusFirst && !m_ending) {
        for (CWnd* c : ControlsInOrder(*this)) {
            if ((c->GetStyle() & StyleTabStop) && c->CanTakeFocus()) {
                c->SetFocus();
                break;
            }
        }
    }
    return true;
}

// An EndDialog called during OnInitDialog skips the loop. If the object was deleted during the
// loop, IDCANCEL is returned without touching any member; otherwise the result is read before the
// window is destroyed.
std::intptr_t CDialog::RunModal() {
    UiContext& ui = Ui();
    m_modal = true;
    ui.modalStack.push_back(this);
    std::weak_ptr<bool> alive = AliveToken();
    if (!m_ending)
        GetServices().RunModalLoop(*this);
    if (alive.expired())
        return IDCANCEL;
    ui.modalStack.erase(std::remove(ui.modalStack.begin(), ui.modalStack.end(), this), ui.modalStack.end());
    m_modal = false;
    int result = m_result;
    DestroyWindow();
    return result;
}

// Returns -1 when the dialog already exists or creation stopped, which includes OnInitDialog
// destroying it.
std::intptr_t CDialog::DoModal() {
    if (m_created)
        return -1;
    if (!CreateWindowTree(nullptr, true))
        return -1;
    return RunModal();
}

bool CDialog::Create(CWnd* parent) {
    return CreateWindowTree(parent, true);
}

// For a modal dialog the ending flag is what stops the loop; a modeless one is hidden at once. The
// change is signalled in both cases.
void CDialog::EndDialog(int result) {
    m_result = result;
    m_ending = true;
    if (!m_modal)
        m_visible = false;
    Changed(Change::Visible);
}

// Loads the members into the controls and asks for the first focus.
bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

// A failed save keeps the dialog open with the focus on the control UpdateData chose.
void CDialog::OnOK() {
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// After a failure the focus goes to the control recorded last in m_lastControl, if it can take
// focus.
bool CDialog::UpdateData(bool save) {
    CDataExchange dx(this, save);
    DoDataExchange(&dx);
    if (dx.Failed()) {
        if (dx.m_lastControl && dx.m_lastControl->CanTakeFocus())
            dx.m_lastControl->SetFocus();
        return false;
    }
    return true;
}

namespace {

// The dialog whose controls a Tab key moves through: the one that holds the focus.
CWnd* FocusDialog(CWnd* self) {
    // With no focus, or focus outside any dialog, this dialog's controls are used; focus inside a
    // child dialog steps through that dialog instead.
    CWnd* focus = CWnd::GetFocus();
    if (!focus)
        return self;
    CWnd* d = focus->GetParentDialog();
    return d ? d : self;
}

std::vector<CWnd*> TabStops(const CWnd& dialog) {
    // The stops are the focusable controls with StyleTabStop, in ControlsInOrder order.
    std::vector<CWnd*> stops;
    for (CWnd* c : ControlsInOrder(dialog)) {
        if ((c->GetStyle() & StyleTabStop) && c->CanTakeFocus())
            stops.push_back(c);
    }
    return stops;
}

// A radio group is one tab stop: the focus lands on its checked radio.
CWnd* LandingOf(CWnd* stop) {
    // A radio stop resolves to the checked, focusable radio of its group, and falls back to the
    // stop itself when there is none.
    if (stop->Kind() != ControlKind::Radio)
        return stop;
    for (CWnd* r : RadioGroupOf(stop)) {
        if (r->GetCheck() && r->CanTakeFocus())
            return r;
    }
    return stop;
}

void MoveTab(CWnd* self, int step) {
    CWnd* dialog = FocusDialog(self);
    std::vector<CWnd*> stops = TabStops(*dialog);
    if (stops.empty())
        return;
    CWnd* focus = CWnd::GetFocus();
    int at = -1;
    // A focused radio counts as its group's stop even when it is not the radio marked as the tab
    // stop.
    for (std::size_t i = 0; i < stops.size() && focus; ++i) {
        bool sameGroup = false;
        if (focus->Kind() == ControlKind::Radio && stops[i]->Kind() == ControlKind::Radio) {
            std::vector<CWnd*> g = RadioGroupOf(stops[i]);
            sameGroup = std::find(g.begin(), g.end(), focus) != g.end();
        }
        if (stops[i] == focus || sameGroup) {
            at = static_cast<int>(i);
            break;
        }
    }
    int n = static_cast<int>(stops.size());
    // With no match, forward starts at the first stop and backward at the last. Otherwise the
    // index wraps around: with n=4, 0-1 gives (-1%4+4)%4 = 3, and 3+1 gives 0.
    int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    LandingOf(stops[next])->SetFocus();
}

} // namespace

void CDialog::NextDlgCtrl() {
    MoveTab(this, +1);
}
void CDialog::PrevDlgCtrl() {
    MoveTab(this, -1);
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control && control->CanTakeFocus())
        control->SetFocus();
}

LRESULT CDialog::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NEXTDLGCTL) {
        // A nonzero low word of lParam means wParam is the control to focus; otherwise a nonzero
        // wParam moves back and zero moves forward.
        if (LOWORD(static_cast<WPARAM>(lParam)) != 0)
            GotoDlgCtrl(reinterpret_cast<CWnd*>(wParam));
        else if (wParam != 0)
            PrevDlgCtrl();
        else
            NextDlgCtrl();
        return 0;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}

void CDialog::OnSysCommand(UINT id, LPARAM lParam) {
    if (id == SC_CLOSE) {
        // The close box is the Cancel button of a dialog.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return;
    }
    CWnd::OnSysCommand(id, lParam);
}

void CDialog::CheckRadioButton(int first, int last, int check) {
    // Ids that are missing or are not radios are skipped, so a check value outside first..last
    // clears every radio in the range.
    for (int id = first; id <= last; ++id) {
        if (CWnd* w = GetDlgItem(id)) {
            if (w->Kind() == ControlKind::Radio)
                w->SetCheck(id == check ? 1 : 0);
        }
    }
}

int CDialog::GetCheckedRadioButton(int first, int last) const {
    // Checks ids in ascending order and returns the first checked radio.
    for (int id = first; id <= last; ++id) {
        CWnd* w = GetDlgItem(id);
        if (w && w->Kind() == ControlKind::Radio && w->GetCheck())
            return id;
    }
    return 0;
}

void CDialog::CheckDlgButton(int id, int check) {
    // Unlike CheckRadioButton, this does not check the control's kind.
    if (CWnd* w = GetDlgItem(id))
        w->SetCheck(check);
}

int CDialog::IsDlgButtonChecked(int id) const {
    CWnd* w = GetDlgItem(id);
    return w ? w->GetCheck() : 0;
}

void CDialog::SetDlgItemText(int id, std::string_view text) {
    if (CWnd* w = GetDlgItem(id))
        w->SetWindowText(text);
}

std::string CDialog::GetDlgItemText(int id) const {
    CWnd* w = GetDlgItem(id);
    return w ? w->GetWindowText() : std::string();
}

void CDialog::SetDlgItemInt(int id, int value) {
    SetDlgItemText(id, std::to_string(value));
}

// Returns 0 both for "0" and for invalid text; only `ok` tells them apart. A missing control gives
// empty text, so it counts as invalid.
int CDialog::GetDlgItemInt(int id, bool* ok) const {
    long v = 0;
    bool good = ParseInt(GetDlgItemText(id), &v);
    if (ok)
        *ok = good;
    return good ? static_cast<int>(v) : 0;
}

int CDialog::GetDefaultButtonId() const {
    // The first match in control order wins.
    for (CWnd* c : ControlsInOrder(*this)) {
        if (c->Kind() == ControlKind::Button && (c->GetStyle() & StyleDefaultButton) &&
            c->IsWindowEnabled() && c->IsShown())
            return c->GetDlgCtrlID();
    }
    return IDOK;
}

// Does nothing when the dialog was never created. Setting the ending flag also ends a modal loop
// still running. m_bound is cleared so DDX_Control binds again after re-creation. m_parent is
// reset, so the destructor does not detach the dialog a second time.
void CDialog::DestroyWindow() {
    if (!m_created)
        return;
    m_ending = true;
    CWnd::DestroyWindow();
    m_bound.clear();
    if (m_parent) {
        CWnd* parent = m_parent;
        parent->DetachChild(this);
        m_parent = nullptr;
        parent->Changed(Change::Children);
    }
}

} // namespace zeko
