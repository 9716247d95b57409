// The shared frame of the section sheet's 杭の定数 and カットオフ pages.
#include "input/section/cst_frame.hpp"

#include "input/framework/edit_helpers.hpp"
#include "engine/section_props.hpp"
#include "input/stability/page_util.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <cmath>
#include <cstdio>
#include <string>

namespace zeko {

using namespace section_ids;

namespace {

// The colour OnInitDialog gives to each note listed by Notes().
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The number of kind Nos. is the rows across the slope when m_nSlopeDir is non-zero, otherwise the
// rows along the axis (the fixture's 2 gives Nos. 1 and 2). It is clamped to 0..kMaxGroups so a
// count read from a file never indexes past the tables.
int KindNoCount(const CDesignRecord& r) {
    const int n = r.m_nSlopeDir != 0 ? +r.m_nGroupRowsPerp : +r.m_nGroupRowsAxis;
    return std::clamp(n, 0, kMaxGroups);
}

} // namespace

// Each row is a label at x, its unit after labelWidth, and the edit after both. The statics sit 2
// units lower to line up with the 12-high edit. y advances by 14 per row and is passed back so the
// caller continues below the last row.
void AddLabeledEdits(std::vector<ControlTemplate>& c, int x, int& y, int labelWidth, int unitWidth,
                     int editWidth, std::initializer_list<LabeledEdit> rows) {
    for (const LabeledEdit& row : rows) {
        c.push_back(dlg::Static(row.labelId, row.label, {x, y + 2, labelWidth, 8}));
        c.push_back(dlg::Static(row.unitId, row.unit, {x + labelWidth, y + 2, unitWidth, 8}));
        c.push_back(dlg::Edit(row.editId, {x + labelWidth + unitWidth, y, editWidth, 12}).Right().Border());
        y += 14;
    }
}

CIDCstFrame::CIDCstFrame(const DialogTemplate& t, std::span<const SectionEdit> edits, int* openPileKind,
                         double* keptShear, double* keptShearHead)
    : CIACom(t.id, 0), m_pOpenPileKind(openPileKind), m_pKeptShear(keptShear),
      m_pKeptShearHead(keptShearHead), m_edits(edits) {
    // The template is attached here, before the page window is created from it.
    SetTemplate(&t);
}

const MessageMap* CIDCstFrame::ClassMessageMap() {
    // Focus, kill-focus and update notifications reach the handlers only for control ids 1000 to
    // 3999; an edit outside that range is neither read nor filtered.
    static const MessageMap map = MessageMapBuilder<CIDCstFrame>(CIACom::ClassMessageMap())
                                      .Control(CBN_SELENDOK, kKindNoSelector, &CIDCstFrame::OnSelectKindNo)
                                      .Command(kRecalc, &CIDCstFrame::OnRecalc)
                                      .ControlRange(EN_SETFOCUS, 1000, 3999, &CIDCstFrame::OnEditSetFocus)
                                      .ControlRange(EN_KILLFOCUS, 1000, 3999, &CIDCstFrame::OnEditKillFocus)
                                      .ControlRange(EN_UPDATE, 1000, 3999, &CIDCstFrame::OnEditUpdate)
                                      .Build();
    return &map;
}

bool CIDCstFrame::OnInitDialog() {
    CIACom::OnInitDialog();
    // The page starts unmodified whatever the base initialisation did, so only a user change marks
    // it.
    SetModified(false);
    for (int id : Notes()) {
        if (CWnd* note = GetDlgItem(id))
            note->SetTextColor(kBlue);
    }
    return true;
}

bool CIDCstFrame::IsSI() const {
    // With no record, the labels fall back to the non-SI units.
    return m_pRec != nullptr && m_pRec->m_nUnitSI != 0;
}

void CIDCstFrame::FillKindNoSelector() {
    CDesignRecord& r = *m_pRec;
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kKindNoSelector));
    if (combo == nullptr)
        return;
    ComboResetContent(combo);
    // Only a different-length design (m_nLengthMode non-zero) has several Nos. to choose from.
    // Otherwise the selector is hidden and No. 1 (index 0) is used.
    if (r.m_nLengthMode != 0) {
        combo->ShowWindow(true);
        const int n = KindNoCount(r);
        // The current No. comes from a file: it must name an entry of the tables and the list.
        if (r.m_nCurGroup < 0 || r.m_nCurGroup >= std::max(n, 1))
            r.m_nCurGroup = 0;
        for (int i = 0; i < n; ++i)
            ComboAddString(combo, std::to_string(i + 1));
        combo->SetCurSel(r.m_nCurGroup);
    } else {
        r.m_nCurGroup = 0;
        combo->ShowWindow(false);
    }
}

bool CIDCstFrame::ReadRadio(int& radio, ShortField field, int first) {
    UpdateData(true);
    // A radio of -1 means no button is checked. Both that case and an unchanged value return false
    // without marking the page. Example: with first = 1, button 0 names the value 1.
    if (radio < 0 || radio + first == field.Get())
        return false;
    field.Set(static_cast<int16_t>(radio + first));
    SetModified();
    return true;
}

void CIDCstFrame::StoreRadio(int radio, ShortField field, int first) {
    // A radio of -1 leaves the field as it was.
    if (radio >= 0)
        field.Set(static_cast<int16_t>(radio + first));
}

void CIDCstFrame::OnRecalc() {
    if (m_pRec == nullptr)
        return;
    // Without a record the button does nothing. The recalculation writes the current fields only;
    // the tables receive them when the No. is stored.
    RecalcPileConstants(1, 1, 1, 0, 0, 1);
    AfterRecalc();
}

void CIDCstFrame::MovePileValues(int k, bool store) {
    CDesignRecord& r = *m_pRec;
    // The five values move in the same direction: store copies the current fields into entry k,
    // and load overwrites the current fields from it.
    Move(ZEKO_FIELD(r.m_dEmbedLength), ZEKO_FIELD(r.m_aEmbedLength[k]), store);
    Move(ZEKO_FIELD(r.m_dProjection), ZEKO_FIELD(r.m_aProjection[k]), store);
    Move(ZEKO_FIELD(r.m_dYoungModulus), ZEKO_FIELD(r.m_aYoungModulus[k]), store);
    Move(ZEKO_FIELD(r.m_dInertia), ZEKO_FIELD(r.m_aInertia[k]), store);
    Move(ZEKO_FIELD(r.m_dKv), ZEKO_FIELD(r.m_aKv[k]), store);
}

void CIDCstFrame::LoadKindNo(int k) {
    // This range check keeps MoveKindNo's precondition of a valid No.; anything else is ignored.
    if (m_pRec != nullptr && k >= 0 && k < kMaxGroups)
        MoveKindNo(k, false);
}

void CIDCstFrame::StoreKindNo(int k) {
    if (m_pRec != nullptr && k >= 0 && k < kMaxGroups)
        MoveKindNo(k, true);
}

void CIDCstFrame::StoreKindNoAndCheck(void (*check)(CDesignRecord*)) {
    // The current No. is stored first, so the check reads the values just typed and not those from
    // before.
    StoreKindNo(m_pRec->m_nCurGroup);
    check(m_pRec);
}

void CIDCstFrame::OnSelectKindNo() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kKindNoSelector));
    if (m_pRec == nullptr || combo == nullptr)
        return;
    // A selection of -1 (none) or one beyond the tables is ignored.
    const int sel = combo->GetCurSel();
    if (sel < 0 || sel >= kMaxGroups)
        return;
    // The No. being left keeps its values before m_nCurGroup moves. OnSetActive then shows the
    // page for the new No., and SetModified is needed because m_nCurGroup itself is stored.
    StoreKindNo(m_pRec->m_nCurGroup);
    m_pRec->m_nCurGroup = static_cast<int16_t>(sel);
    SetModified();
    OnSetActive();
}

const SectionEdit* CIDCstFrame::FindEdit(int id) const {
    // This is a linear search that returns the first entry with the id, or nullptr when the table
    // does not describe it.
    for (const SectionEdit& e : Edits())
        if (e.id == id)
            return &e;
    return nullptr;
}

void CIDCstFrame::ShowEdit(int id) {
    const SectionEdit* e = FindEdit(id);
    CWnd* edit = GetDlgItem(id);
    if (e == nullptr || edit == nullptr || m_pRec == nullptr)
        return;
    // An unscaled edit shows the record field directly.
    if (e->scale == 1.0) {
        ShowEditValue(edit, e->field(*m_pRec), e->min, e->max, e->fmt);
        return;
    }
    const double stored = e->field(*m_pRec).Get();
    // A scaled edit shows a local copy, so the record keeps its unit: 10.0 cm with scale 10 shows
    // as 100.0. A not-entered value stays not entered instead of being multiplied.
    double shown = IsEntered(stored) ? stored * e->scale : kNotEntered;
    ShowEditValue(edit, &shown, e->min, e->max, e->fmt);
}

void CIDCstFrame::ShowEdits(std::initializer_list<int> ids) {
    for (int id : ids)
        ShowEdit(id);
}

void CIDCstFrame::ShowAllEdits() {
    for (const SectionEdit& e : Edits())
        ShowEdit(e.id);
}

void CIDCstFrame::ShowModulusAndInertia() {
    if (m_pRec == nullptr)
        return;
    const CDesignRecord& r = *m_pRec;
    // An empty string is shown rather than formatting the not-entered marker.
    SetDlgItemText(kYoung, IsEntered(r.m_dYoungModulus) ? FormatEditValue(r.m_dYoungModulus, "%10.1e") : "");
    SetDlgItemText(kInertia, IsEntered(r.m_dInertia) ? FormatEditValue(r.m_dInertia, "%10.4e") : "");
}

void CIDCstFrame::RecalcEveryKindNo(bool resetThickness, int setDefaultE, int calcInertia, int calcKv,
                                    int lookup) {
    CDesignRecord& r = *m_pRec;
    // The walk covers at most kMaxGroups Nos., whatever GetGroupCount returns.
    const int n = std::min(r.GetGroupCount(), kMaxGroups);
    for (int i = 0; i < n; ++i) {
        // Loading overwrites the current fields, so each No. is recalculated from its own stored
        // values.
        LoadKindNo(i);
        if (resetThickness)
            r.m_dThickness = 0.0;
        RecalcPileConstants(setDefaultE, calcInertia, calcKv, 0, 0, lookup);
        SetModified();
        StoreKindNo(i);
    }
    // The loop leaves the last No.'s values in the current fields, so the No. the page is on is
    // loaded again.
    if (r.m_nCurGroup >= 0 && r.m_nCurGroup < kMaxGroups)
        LoadKindNo(r.m_nCurGroup);
}

void CIDCstFrame::ShowShort(int id, FieldRef<int16_t> field, short min, short max) {
    ShowEditShort(GetDlgItem(id), field, min, max, "%d");
}

void CIDCstFrame::ReadBarDiameter(int id, FieldRef<int16_t> field) {
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr)
        return;
    // While the focus closes the page nothing is read, and only the alignment is restored.
    if (!IsClosingFocus()) {
        const std::string text = edit->GetWindowText();
        const int value = ReadCount(text);
        const int stored = field.Get();
        // An empty edit sets the field to 0 (no bar). Any other text outside 1..99 brings back the
        // stored size, or an empty edit when that is 0.
        if (value < 1 || value > 99) {
            if (text.empty())
                field.Set(0);
            else
                edit->SetWindowText(stored == 0 ? std::string() : std::to_string(stored));
        } else {
            // A size for which RebarArea gives no area is not taken. The page is marked only when
            // the stored size really changes.
            if (value != stored && RebarArea(static_cast<short>(value), nullptr) > 0.0) {
                field.Set(static_cast<int16_t>(value));
                SetModified();
            }
            // A size that is no nominal bar size brings the stored one back.
            ShowShort(id, field, 1, 99);
        }
    }
    SetEditRightAligned(edit);
}

void CIDCstFrame::ReadBarCount(int id, FieldRef<int16_t> field, bool beep) {
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr)
        return;
    if (!IsClosingFocus()) {
        const std::string text = edit->GetWindowText();
        const int value = ReadCount(text);
        const int stored = field.Get();
        // A count of 1..999 is stored and written back as the number read. Re-entering the stored
        // count changes nothing and does not mark the page.
        if (value >= 1 && value <= 999) {
            if (value != stored) {
                field.Set(static_cast<int16_t>(value));
                edit->SetWindowText(std::to_string(value));
                SetModified();
            }
        } else {
            // As with the diameter, emptying gives 0, and other text or an out-of-range number
            // shows the stored count again.
            if (text.empty())
                field.Set(0);
            else
                edit->SetWindowText(stored == 0 ? std::string() : std::to_string(stored));
            if (beep)
                MessageBeep(MB_OK);
        }
    }
    SetEditRightAligned(edit);
}

void CIDCstFrame::OnEditSetFocus(UINT uid) {
    const int id = static_cast<int>(uid);
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr || m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    // While edited, E and I show every digit.
    if (EditsModulusAndInertia() && id == kYoung)
        ShowEditValue(edit, ZEKO_FIELD(r.m_dYoungModulus), 1.0, 1e100, "%100.0f");
    else if (EditsModulusAndInertia() && id == kInertia)
        ShowEditValue(edit, ZEKO_FIELD(r.m_dInertia), 1e-10, 99.0, "%2.8f");
    // The page's hook runs before the left alignment, so a value it re-shows is aligned as it is
    // edited.
    BeforeEditFocus(id);
    SetEditLeftAligned(edit);
}

void CIDCstFrame::OnEditUpdate(UINT uid) {
    const int id = static_cast<int>(uid);
    const SectionEdit* e = FindEdit(id);
    const bool listed =
        (e != nullptr && e->filtered) || (EditsModulusAndInertia() && (id == kYoung || id == kInertia));
    if (!listed)
        return;
    CWnd* focus = GetFocus();
    // The filter runs only when the focused control is this page's edit with that id.
    if (focus != nullptr && focus->GetDlgCtrlID() == id && focus->GetParent() == this)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

void CIDCstFrame::ReadModulus() {
    CDesignRecord& r = *m_pRec;
    CWnd* edit = GetDlgItem(kYoung);
    // ReadEditValue takes the upper bound before the lower.
    ReadEditValue(edit, ZEKO_FIELD(r.m_dYoungModulus), 1e100, 1.0, "%100.0f", nullptr);
    if (!IsEntered(r.m_dYoungModulus))
        return;
    // E is kept in whole units: a typed fraction is cut, not rounded.
    r.m_dYoungModulus = std::trunc(+r.m_dYoungModulus);
    edit->SetWindowText(FormatEditValue(r.m_dYoungModulus, "%10.1e"));
    SetModified();
}

void CIDCstFrame::ReadInertia() {
    CDesignRecord& r = *m_pRec;
    CWnd* edit = GetDlgItem(kInertia);
    ReadEditValue(edit, ZEKO_FIELD(r.m_dInertia), 99.0, 1e-10, "%2.8f", nullptr);
    if (!IsEntered(r.m_dInertia))
        return;
    // The field width is 11, one wider than in ShowModulusAndInertia's "%10.4e".
    edit->SetWindowText(FormatEditValue(r.m_dInertia, "%11.4e"));
    SetModified();
}

void CIDCstFrame::ReadScaledEdit(CWnd* edit, const SectionEdit& e, DoubleField field) {
    const double stored = field.Get();
    double shown = IsEntered(stored) ? stored * e.scale : kNotEntered;
    // The range and format apply to the shown number, so with scale 10 a typed 500 mm is checked
    // as 500 and stored as 50 cm.
    if (ReadEditValue(edit, &shown, e.max, e.min, e.fmt, e.emptyText)) {
        field.Set(IsEntered(shown) ? shown / e.scale : kNotEntered);
        SetModified();
        AfterChange(e.id);
    } else {
        // An emptied edit clears the value it showed, unless the page keeps it.
        if (!IsEntered(shown) && !e.keepWhenEmptied)
            field.Set(kNotEntered);
        AfterNoChange(e.id);
    }
}

void CIDCstFrame::ReadKeptModulusOrInertia(int id, const char* modulusFormat, bool beep) {
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr || m_pRec == nullptr || IsClosingFocus())
        return;
    CDesignRecord& r = *m_pRec;
    const bool isE = id == kYoung;
    const DoubleField field = isE ? ZEKO_FIELD(r.m_dYoungModulus) : ZEKO_FIELD(r.m_dInertia);
    const double min = isE ? 1.0 : 1e-10;
    const double max = isE ? 1e100 : 99.0;
    // The reading goes into a local copy, so a refused number never reaches the record.
    double local = field.Get();
    ReadEditValue(edit, &local, max, min, isE ? modulusFormat : "%2.8f", nullptr);
    if (!IsEntered(local)) {
        // An emptied edit keeps the stored value.
        SetEditRightAligned(edit);
        return;
    }
    // Only a value in range and different from the stored one is stored and marks the page. In
    // every case the edit then shows the stored value in exponent form.
    if (local >= min && local <= max) {
        if (local != field.Get()) {
            field.Set(local);
            SetModified();
        }
    } else if (beep) {
        MessageBeep(0);
    }
    edit->SetWindowText(FormatEditValue(field.Get(), isE ? "%10.1e" : "%10.4e"));
    SetEditRightAligned(edit);
}

void CIDCstFrame::OnEditKillFocus(UINT uid) {
    const int id = static_cast<int>(uid);
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr || m_pRec == nullptr)
        return;
    // The page's integer edits come first and are read by the page alone.
    if (ReadIntegerEdit(id))
        return;
    // While the focus closes the page, the value is not read and only the alignment is restored.
    if (IsClosingFocus()) {
        SetEditRightAligned(edit);
        return;
    }
    CDesignRecord& r = *m_pRec;
    if (EditsModulusAndInertia() && (id == kYoung || id == kInertia)) {
        id == kYoung ? ReadModulus() : ReadInertia();
        SetEditRightAligned(edit);
        return;
    }
    const SectionEdit* e = FindEdit(id);
    if (e == nullptr)
        return;
    const DoubleField field = e->field(r);
    // A scaled edit ends here and never reaches the kept shear stresses below.
    if (e->scale != 1.0) {
        ReadScaledEdit(edit, *e, field);
        SetEditRightAligned(edit);
        return;
    }
    if (ReadEditValue(edit, field, e->max, e->min, e->fmt, e->emptyText)) {
        SetModified();
        // The shear stresses of the kind the sheet opened with are kept for a return to it.
        if (m_pOpenPileKind != nullptr && r.m_nPileKind == *m_pOpenPileKind) {
            if (id == kShear && m_pKeptShear != nullptr)
                *m_pKeptShear = field.Get();
            if (id == kShearHead && m_pKeptShearHead != nullptr)
                *m_pKeptShearHead = field.Get();
        }
        AfterChange(id);
    } else {
        AfterNoChange(id);
    }
    SetEditRightAligned(edit);
}

} // namespace zeko
