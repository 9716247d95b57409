// The dialog 杭の定数 of a PHC or SC check zone: the template, the seventeen edits with their
// ranges, the fill from the record or the catalogue, the defaults, and the enabling of the shear
// check's data.
#include "calc/section/dialogs/pile_const_dlg.hpp"

#include "engine/catalogue.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <cmath>

namespace zeko {

namespace {

// A value counts as entered only when it lies above the kNotEntered mark. Both IsComplete and
// LookUpCatalogue decide through this test alone.
bool IsSet(double v) {
    return v > kNotEntered;
}

// One edit: its block field, the range it is shown in, the range a typed value must lie in, and
// its format (E and I show exponents, and are edited in plain form).
struct EditSpec {
    int id;
    // This is a pointer to a member of PileConstantBlock, so one table row can reach its field in
    // whatever block the dialog edits.
    double PileConstantBlock::*field;
    // The show range limits what ShowEditValue displays. The second range at min and max is what a
    // typed value must meet in OnKillFocusEdit. For some rows the two differ: prestress shows from
    // 0 but a typed value must be at least 1.
    double showMin, showMax;
    double min, max;
    const char* fmt;
};
// All the handlers find their edit through this table, so an edit missing from it is neither
// shown, filtered nor read back. Every id here lies between 1019 and 2646, which is the range the
// message map listens on.
constexpr EditSpec kEdits[] = {
    {2629, &PileConstantBlock::m_dDiameter, 0.001, 99, 0.001, 99, "%2.4f"},
    {2644, &PileConstantBlock::m_dThickness, 1, 999, 1, 999, "%3.3f"},
    {1023, &PileConstantBlock::m_dPrestress, 0, 999.99, 1, 999, "%3.2f"},
    {1019, &PileConstantBlock::m_dYoungModulus, 1, 1e10, 1, 1e10, "%10.1e"},
    {1020, &PileConstantBlock::m_dInertia, 1e-10, 99, 1e-10, 99, "%10.4e"},
    {1061, &PileConstantBlock::m_dSectionArea, 0.01, 999999, 0.01, 999999, "%6.2f"},
    {1062, &PileConstantBlock::m_dSectionModulus, 0.01, 999999, 0.01, 999999, "%6.2f"},
    {1058, &PileConstantBlock::m_dConcAllow, 0.01, 999, 0.01, 999, "%3.2f"},
    {1045, &PileConstantBlock::m_dAllowTension, 0, 9999, 0, 9999, "%2.2f"},
    {1046, &PileConstantBlock::m_dAllowTensionEq, 0.01, 9999, 0.01, 9999, "%2.2f"},
    {2645, &PileConstantBlock::m_dAllowShear, 0.001, 99, 0.001, 99, "%2.3f"},
    {2646, &PileConstantBlock::m_dAllowShearEq, 0.001, 99, 0.001, 99, "%2.3f"},
    {1165, &PileConstantBlock::m_dSpiralArea, 0.01, 99999.99, 0.01, 99999.99, "%8.2f"},
    {1166, &PileConstantBlock::m_dSpiralPitch, 1, 9999, 1, 9999, "%4.0f"},
    {1167, &PileConstantBlock::m_dSpiralAllow, 0, 9999.9, 1, 9999.9, "%6.1f"},
    {1168, &PileConstantBlock::m_dSpiralAllowEq, 0, 9999.9, 1, 9999.9, "%6.1f"},
    {2624, &PileConstantBlock::m_dPcCover, 0, 999.9, 1, 999.9, "%5.1f"},
};

// This is a linear search that returns nullptr for any id not in the table. The range handlers use
// that nullptr to ignore other controls whose ids fall inside 1019 to 2646.
const EditSpec* SpecOf(int id) {
    for (const EditSpec& s : kEdits) {
        if (s.id == id)
            return &s;
    }
    return nullptr;
}

// The block lies packed inside stored results: its doubles are reached through field handles.
DoubleField FieldOf(PileConstantBlock& b, const EditSpec& s) {
    return DoubleField::At(static_cast<void*>(&(b.*(s.field))));
}

// The template is built on the first call and then shared by every dialog of this class.
const DialogTemplate& PileConstTemplate() {
    using namespace dlg;
    // Each row places its label, right-aligned edit and unit text side by side. The texts sit 2
    // units lower so they line up with the 12-high edit.
    const auto row = [](int labelId, const char* label, int editId, int unitId, const char* unit, int y) {
        return std::vector<ControlTemplate>{Static(labelId, label, {14, y + 2, 150, 10}),
                                            Edit(editId, {168, y, 70, 12}).Right(),
                                            Static(unitId, unit, {242, y + 2, 56, 10})};
    };
    static const DialogTemplate t = [&] {
        DialogTemplate d{CPileConstDlg::kTemplateId, "杭の定数", {0, 0, 420, 300}, "ＭＳ Ｐゴシック", 9, {}};
        d.controls.push_back(
            GroupBox(-1, "杭の種類", {7, 4, 200, 24},
                     {Radio(CPileConstDlg::kClassA, "Ａ　種", {14, 14, 50, 10}).Group().TabStop(),
                      Radio(CPileConstDlg::kClassB, "Ｂ　種", {70, 14, 50, 10}),
                      Radio(CPileConstDlg::kClassC, "Ｃ　種", {126, 14, 50, 10})}));
        // The diameter label and edit 2629 are hidden. Their value is still filled, shown and read
        // back through the table like the others.
        d.controls.push_back(Static(-1, "杭径", {214, 14, 30, 10}).Hidden());
        d.controls.push_back(Edit(2629, {246, 12, 60, 12}).Right().Hidden());
        std::vector<ControlTemplate> rows;
        // An entry with unit id -1 has a fixed unit text. Ids 2677 to 2679 start empty and get
        // their text in OnInitDialog.
        const struct {
            int labelId;
            const char* label;
            int editId;
            int unitId;
            const char* unit;
        } items[] = {
            {-1, "杭の肉厚", 2644, -1, "(mm)："},    {-1, "有効プレストレス", 1023, 2677, ""},
            {-1, "杭の弾性係数", 1019, 2678, ""},    {-1, "断面２次モーメント", 1020, -1, "(m4)："},
            {-1, "杭の断面積", 1061, -1, "(c㎡)："}, {-1, "杭の断面係数", 1062, -1, "(c㎥)："},
            {-1, "許容圧縮応力度", 1058, 2679, ""},
        };
        // The first row starts at 32, just below the class group box, which ends at 4 + 24 = 28.
        int y = 32;
        for (const auto& it : items) {
            for (auto& c : row(it.labelId, it.label, it.editId, it.unitId, it.unit, y))
                d.controls.push_back(c);
            // Seven rows of 14 each leave y at 32 + 7 × 14 = 130 for the two stress group boxes.
            y += 14;
        }
        d.controls.push_back(
            GroupBox(-1, "許容引張応力度", {7, y + 2, 200, 42},
                     {Static(-1, "常　 時", {14, y + 14, 60, 10}), Edit(1045, {80, y + 12, 60, 12}).Right(),
                      Static(2680, "", {144, y + 14, 56, 10}), Static(-1, "地震時", {14, y + 28, 60, 10}),
                      Edit(1046, {80, y + 26, 60, 12}).Right(), Static(2681, "", {144, y + 28, 56, 10})}));
        d.controls.push_back(
            GroupBox(-1, "許容せん断応力度", {212, y + 2, 200, 42},
                     {Static(-1, "常　 時", {219, y + 14, 60, 10}), Edit(2645, {285, y + 12, 60, 12}).Right(),
                      Static(2682, "", {349, y + 14, 56, 10}), Static(-1, "地震時", {219, y + 28, 60, 10}),
                      Edit(2646, {285, y + 26, 60, 12}).Right(), Static(2683, "", {349, y + 28, 56, 10})}));
        // Adding 48 steps past the two 42-high boxes placed at y + 2.
        y += 48;
        d.controls.push_back(GroupBox(
            -1, "せん断照査", {7, y, 405, 100},
            {Radio(CPileConstDlg::kShearConcrete, "ｺﾝｸﾘｰﾄのみでせん断力を負担する場合", {14, y + 12, 190, 10})
                 .Group()
                 .TabStop(),
             Radio(CPileConstDlg::kShearWithBars, "斜引張鉄筋と共同で負担する場合", {210, y + 12, 190, 10}),
             GroupBox(1164, "矩形換算", {14, y + 26, 120, 24},
                      {Radio(CPileConstDlg::kRectYes, "する", {20, y + 36, 40, 10}).Group().TabStop(),
                       Radio(CPileConstDlg::kRectNo, "しない", {70, y + 36, 50, 10})}),
             Static(-1, "ｽﾊﾟｲﾗﾙ鉄筋の断面積 Aw", {140, y + 30, 140, 10}),
             Edit(1165, {282, y + 28, 60, 12}).Right(), Static(-1, "(m㎡)", {346, y + 30, 40, 10}),
             Static(-1, "ｽﾊﾟｲﾗﾙ鉄筋の間隔　　s", {140, y + 44, 140, 10}),
             Edit(1166, {282, y + 42, 60, 12}).Right(), Static(-1, "(mm)", {346, y + 44, 40, 10}),
             Static(-1, "ｽﾊﾟｲﾗﾙ鉄筋の許容引張応力度の基本値", {14, y + 58, 190, 10}),
             Static(-1, "常　 時", {20, y + 72, 50, 10}), Edit(1167, {72, y + 70, 60, 12}).Right(),
             Static(-1, "レベル１地震時", {140, y + 72, 70, 10}), Edit(1168, {212, y + 70, 60, 12}).Right(),
             Static(-1, "PC鋼材のかぶり", {14, y + 86, 120, 10}), Edit(2624, {140, y + 84, 60, 12}).Right(),
             Static(-1, "(mm)", {204, y + 86, 40, 10})}));
        // The buttons go 6 units below the 100-high shear box, at 178 + 106 = 284.
        y += 106;
        d.controls.push_back(Button(IDOK, "OK", {300, y, 52, 14}).Default());
        d.controls.push_back(Button(IDCANCEL, "ｷｬﾝｾﾙ", {358, y, 52, 14}));
        // The height follows the final y, here 284 + 20 = 304, so the buttons always fit whatever
        // rows come above.
        d.size.h = y + 20;
        return d;
    }();
    return t;
}

} // namespace

// The block and the record are only pointed to, not copied. Edits write into the block as soon as
// a field is left, so Cancel does not undo them.
CPileConstDlg::CPileConstDlg(CWnd* parent, PileConstantBlock* block, CDesignRecord* record)
    : CDialog(kTemplateId, parent), m_pBlock(block), m_pRec(record) {
    SetTemplate(&PileConstTemplate());
    SetReturnMovesFocus(true); // Return moves on, also from a focused button; only OK keeps it
}

const MessageMap* CPileConstDlg::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CPileConstDlg>(CDialog::ClassMessageMap())
            .CommandRange(kClassA, kClassC, &CPileConstDlg::OnPileClass)
            .Command(kShearConcrete, &CPileConstDlg::OnShearMethod)
            .Command(kShearWithBars, &CPileConstDlg::OnShearMethod)
            .Command(kRectYes, &CPileConstDlg::OnRectangularConversion)
            .Command(kRectNo, &CPileConstDlg::OnRectangularConversion)
            .ControlRange(EN_KILLFOCUS, 1019, 2646, &CPileConstDlg::OnKillFocusEdit)
            .ControlRange(EN_SETFOCUS, 1019, 2646, &CPileConstDlg::OnSetFocusEdit)
            .ControlRange(EN_UPDATE, 1019, 2646, &CPileConstDlg::OnUpdateNumericEdit)
            .Build();
    return &map;
}

void CPileConstDlg::DoDataExchange(CDataExchange* pDX) {
    // DDX_Radio maps the checked button of each group to its index from the first id, with -1
    // meaning none is checked.
    DDX_Radio(pDX, kClassA, m_nClassRadio);
    DDX_Radio(pDX, kShearConcrete, m_nShearRadio);
    DDX_Radio(pDX, kRectYes, m_nRectRadio);
}

bool CPileConstDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without a block or a record nothing is filled and OK is disabled, so the dialog can only be
    // cancelled.
    if (m_pBlock == nullptr || m_pRec == nullptr) {
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(false);
        return true;
    }
    PileConstantBlock& b = *m_pBlock;
    const CDesignRecord& r = *m_pRec;
    // The negated test also treats NaN and negative diameters as a block never filled.
    const bool empty = !(b.m_dDiameter > 0);
    // A PHC block is copied from the record only while it is empty. After that it keeps its own
    // values and no defaults are applied to it.
    if (r.m_nPileKind == kPilePhc) {
        if (empty) {
            // A PHC zone starts from the pile's own constants.
            b.m_nPileClass = r.m_nPileClass;
            b.m_dDiameter = r.m_dDiameter;
            b.m_dThickness = r.m_dThickness;
            b.m_dPrestress = r.m_dPrestress;
            b.m_dYoungModulus = r.m_dYoungModulus;
            b.m_dInertia = r.m_dInertia;
            b.m_dSectionArea = r.m_dSectionArea;
            b.m_dSectionModulus = r.m_dSectionModulus;
            b.m_dConcAllow = r.m_dConcAllow;
            b.m_dAllowTension = r.m_dAllowTension;
            b.m_dAllowTensionEq = r.m_dAllowTensionEq;
            b.m_dAllowShear = r.m_dAllowShear;
            b.m_dAllowShearEq = r.m_dAllowShearHead;
            b.m_dSpiralArea = r.m_dSpiralArea;
            b.m_dSpiralPitch = r.m_dSpiralPitch;
            b.m_dSpiralAllow = r.m_dSpiralAllow;
            b.m_dSpiralAllowEq = r.m_dSpiralAllowEq;
            b.m_dPcCover = r.m_dPcCover;
            b.m_nShearMethod = r.m_nShearMethod;
            b.m_nRectConvert = r.m_nRectConvert;
        }
    } else {
        // Any other pile kind takes only the diameter from the record and fills the rest from the
        // catalogue. The defaults below then run on every opening and replace only values that are
        // unusable.
        if (empty) {
            b.m_dDiameter = r.m_dDiameter;
            LookUpCatalogue();
        }
        if (b.m_nPileClass < 0)
            b.m_nPileClass = 0;
        if (!(b.m_dConcAllow > 0))
            b.m_dConcAllow = 27;
        if (!(b.m_dAllowTension > 0))
            b.m_dAllowTension = 0;
        if (!(b.m_dAllowTensionEq > 0)) {
            const double p = b.m_dPrestress;
            // For example, prestress 8.0 gives 5.0, prestress 4.0 gives 3.0 and prestress 2.0
            // gives 0.0. LookUpCatalogue repeats this rule in SI.
            b.m_dAllowTensionEq = p >= 7.8 ? 5.0 : p >= 3.9 ? 3.0 : 0.0;
        }
        if (!(b.m_dAllowShear > 0 && b.m_dAllowShear <= 99))
            b.m_dAllowShear = 0.85;
        if (!(b.m_dAllowShearEq > 0 && b.m_dAllowShearEq <= 99))
            b.m_dAllowShearEq = 1.275;
        // Any shear method other than 1 or 2 falls back to 2, which is shared with the diagonal
        // tension bars.
        if (b.m_nShearMethod != 1 && b.m_nShearMethod != 2)
            b.m_nShearMethod = 2;
        if (b.m_nRectConvert != 0 && b.m_nRectConvert != 1)
            b.m_nRectConvert = 0;
    }
    // Classes 1 to 3 select radios 0 to 2, so class 2 checks Ｂ種. Any other value gives -1 and
    // leaves the group unchecked.
    m_nClassRadio = b.m_nPileClass >= 1 && b.m_nPileClass <= 3 ? b.m_nPileClass - 1 : -1;
    m_nShearRadio = b.m_nShearMethod == 1 || b.m_nShearMethod == 2 ? b.m_nShearMethod - 1 : -1;
    m_nRectRadio = b.m_nRectConvert == 0 || b.m_nRectConvert == 1 ? b.m_nRectConvert : -1;
    // The radios are written to the controls first. The edits are then filled directly from the
    // block through the table.
    UpdateData(false);
    for (const EditSpec& s : kEdits)
        ShowEditValue(GetDlgItem(s.id), FieldOf(b, s), s.showMin, s.showMax, s.fmt);

    // The allowable stresses are entered in N/mm2; E is held in the design's unit system.
    for (int id : {2677, 2679, 2680, 2681, 2682, 2683})
        SetDlgItemText(id, "（N/m㎡）：");
    // An m_nUnitSI of 0 labels E in tf/㎡ and any other value in kN/㎡. The allowable stresses above
    // are always labelled N/mm².
    SetDlgItemText(2678, r.m_nUnitSI == 0 ? "(tf/㎡)：" : "(kN/㎡)：");
    EnableControls();
    return true;
}

// Everything is derived from the current block and the record. This is why every handler that
// changes the shear method or the rectangular conversion calls this again.
void CPileConstDlg::EnableControls() {
    const PileConstantBlock& b = *m_pBlock;
    const int kind = m_pRec->m_nPileKind;
    const bool phcOrSc = kind == kPilePhc || kind == kPileSc;
    const int method = b.m_nShearMethod;
    const bool noRect = b.m_nRectConvert == 1;
    const auto enable = [this](std::initializer_list<int> ids, bool on) {
        for (int id : ids)
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(on);
    };
    enable({kShearConcrete, kShearWithBars}, phcOrSc);
    // The spiral bar edits count only when the bars share the shear, method 2. IsComplete asks for
    // them under the same condition.
    enable({1165, 1166, 1167, 1168}, method == 2);
    enable({1164, kRectYes, kRectNo}, method == 1 && phcOrSc);
    // The cover edit is disabled exactly when the concrete alone carries the shear and rectangular
    // conversion is しない, m_nRectConvert 1. In that case IsComplete does not require it.
    enable({2624}, !(method == 1 && noRect));
    // For PHC the thickness comes from the record and stays fixed. For other kinds it is typed,
    // and it takes part in the catalogue search.
    enable({2644}, kind != kPilePhc);
}

void CPileConstDlg::ShowValue(int id) {
    const EditSpec* s = SpecOf(id);
    if (s != nullptr)
        ShowEditValue(GetDlgItem(id), FieldOf(*m_pBlock, *s), s->showMin, s->showMax, s->fmt);
}

void CPileConstDlg::LookUpCatalogue() {
    PileConstantBlock& b = *m_pBlock;
    if (!IsSet(b.m_dDiameter))
        return;
    const bool si = m_pRec->m_nUnitSI == 1;
    // E is set from the unit system before the catalogue is read, so even a failed lookup changes
    // E. The branches that return early therefore still redraw edit 1019.
    b.m_dYoungModulus = si ? 4.0e7 : 4.0e6;
    double t = 0, inertia = 0, z = 0, prestress = 0, area = 0;
    // The search is keyed by diameter, class and thickness. Only a result of 1 is used. Other
    // results that are not an opening or reading failure leave the block unchanged apart from E,
    // without a message.
    const int found = ReadPHCPileCatalogue(b.m_dDiameter, b.m_nPileClass, b.m_dThickness, &t, &inertia, &z,
                                           &prestress, &area);
    // The reader only reports a catalogue it cannot open or read: the dialog tells the user.
    if (found == kCatalogueMissing || found == kCatalogueUnreadable)
        AfxMessageBox(CatalogueFailureText(found, "PHC.DAT"), MB_OK);
    if (found == 1) {
        b.m_dInertia = inertia;
        b.m_dSectionModulus = z;
        b.m_dPrestress = prestress;
        if (si) {
            // The catalogue holds kgf/cm2: to N/mm2 in hundredths, halves upward.
            b.m_dPrestress = std::floor(10.0 * prestress + 0.5) / 100.0;
            const double p = b.m_dPrestress;
            b.m_dAllowTensionEq = p >= 7.8 ? 5.0 : p >= 3.9 ? 3.0 : 0.0;
        }
        // A zero thickness from the catalogue leaves the thickness and area as they were. In that
        // case only E is redrawn.
        if (t != 0) {
            b.m_dThickness = t;
            b.m_dSectionArea = area;
        } else {
            ShowValue(1019);
            return;
        }
    } else {
        ShowValue(1019);
        return;
    }
    // These are the edits the lookup may have changed. Edit 1046 is included for the SI
    // recalculation of m_dAllowTensionEq.
    for (int id : {2644, 1023, 1046, 1019, 1020, 1061, 1062})
        ShowValue(id);
}

void CPileConstDlg::OnSetFocusEdit(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    // While focused, an edit is left-aligned for typing. OnKillFocusEdit turns it back to right
    // alignment.
    SetEditLeftAligned(edit);
    if (edit == nullptr || m_pBlock == nullptr)
        return;
    // E and I are edited in plain form.
    const PileConstantBlock& b = *m_pBlock;
    if (id == 1019 && InRange(b.m_dYoungModulus, 1, 1e10))
        edit->SetWindowText(FormatEditValue(b.m_dYoungModulus, "%10.0f"));
    if (id == 1020 && InRange(b.m_dInertia, 1e-10, 99))
        edit->SetWindowText(FormatEditValue(b.m_dInertia, "%2.8f"));
}

void CPileConstDlg::OnUpdateNumericEdit() {
    // EN_UPDATE carries no id here, so the focused control decides. Only a table edit of this
    // dialog is filtered.
    CWnd* focus = GetFocus();
    if (focus == nullptr || focus->GetParentDialog() != this || SpecOf(focus->GetDlgCtrlID()) == nullptr)
        return;
    FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

void CPileConstDlg::OnKillFocusEdit(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    const EditSpec* s = SpecOf(static_cast<int>(id));
    if (edit == nullptr || s == nullptr || m_pBlock == nullptr)
        return;
    // Leaving for キャンセル or another window reads nothing.
    CWnd* focus = GetFocus();
    // Moving to キャンセル, to the owner window or to no window skips parsing. The block keeps its old
    // value and only the alignment is restored.
    if (focus == nullptr || focus == GetParentWindow() || focus->GetDlgCtrlID() == IDCANCEL) {
        SetEditRightAligned(edit);
        return;
    }
    PileConstantBlock& b = *m_pBlock;
    const DoubleField field = FieldOf(b, *s);
    double value = 0;
    if (ParseDouble(edit->GetWindowText(), &value)) {
        // An out-of-range value is discarded and focus is sent back. The user cannot leave the
        // edit with it, and the edit stays left-aligned. Only the diameter and the normal-time
        // tensile stress beep.
        if (!InRange(value, s->min, s->max)) {
            if (s->id == 2629 || s->id == 1045)
                MessageBeep(MB_OK);
            ShowValue(s->id);
            edit->SetFocus();
            return;
        }
        // The old value lets a thickness retyped unchanged, for example 90 to 90, skip the
        // catalogue. A diameter always triggers a new lookup.
        const double before = field.Get();
        field.Set(value);
        ShowValue(s->id);
        if (s->id == 2629 || (s->id == 2644 && value != before))
            LookUpCatalogue();
    } else {
        ShowValue(s->id);
    }
    SetEditRightAligned(edit);
}

void CPileConstDlg::OnPileClass() {
    UpdateData(true);
    if (m_pBlock == nullptr || m_nClassRadio < 0)
        return;
    // Radio index plus 1 is the class. The catalogue is read again only when the class actually
    // changes.
    if (m_nClassRadio + 1 != m_pBlock->m_nPileClass) {
        m_pBlock->m_nPileClass = static_cast<int16_t>(m_nClassRadio + 1);
        LookUpCatalogue();
    }
}

void CPileConstDlg::OnShearMethod() {
    UpdateData(true);
    if (m_pBlock == nullptr || m_nShearRadio < 0)
        return;
    PileConstantBlock& b = *m_pBlock;
    if (m_nShearRadio + 1 != b.m_nShearMethod) {
        b.m_nShearMethod = m_nShearRadio + 1;
        // Switching to shared shear resets the conversion to する. Method 2 requires the cover, so
        // its edit must stay enabled and complete.
        if (b.m_nShearMethod == 2 && b.m_nRectConvert == 1) {
            b.m_nRectConvert = 0;
            m_nRectRadio = 0;
            // This writes all three radios back from the members. The other two members were just
            // read, so only the conversion radio changes.
            UpdateData(false);
        }
    }
    EnableControls();
}

void CPileConstDlg::OnRectangularConversion() {
    UpdateData(true);
    if (m_pBlock == nullptr || m_nRectRadio < 0)
        return;
    // Radio index 0 is する and 1 is しない, the same values the block stores.
    if (m_nRectRadio != m_pBlock->m_nRectConvert)
        m_pBlock->m_nRectConvert = m_nRectRadio;
    EnableControls();
}

bool CPileConstDlg::IsComplete() const {
    if (m_pBlock == nullptr)
        return false;
    const PileConstantBlock& b = *m_pBlock;
    // These twelve values are required whatever the shear method is.
    for (double v : {+b.m_dDiameter, +b.m_dThickness, +b.m_dPrestress, +b.m_dYoungModulus, +b.m_dInertia,
                     +b.m_dSectionArea, +b.m_dSectionModulus, +b.m_dConcAllow, +b.m_dAllowTension,
                     +b.m_dAllowTensionEq, +b.m_dAllowShear, +b.m_dAllowShearEq})
        if (!IsSet(v))
            return false;
    if (b.m_nShearMethod == 2) {
        for (double v : {+b.m_dSpiralArea, +b.m_dSpiralPitch, +b.m_dSpiralAllow, +b.m_dSpiralAllowEq})
            if (!IsSet(v))
                return false;
    }
    // The cover is required in exactly the cases where EnableControls enables its edit.
    if ((b.m_nShearMethod == 2 || b.m_nRectConvert == 0) && !IsSet(b.m_dPcCover))
        return false;
    return true;
}

void CPileConstDlg::OnOK() {
    // Enter moves to the next control unless OK has the focus; OK closes only a complete block.
    CWnd* focus = GetFocus();
    // Return reaches OnOK from any control. Unless OK itself has the focus, it only moves the
    // focus on.
    if (focus != nullptr && focus->GetParentDialog() == this && focus->GetDlgCtrlID() != IDOK) {
        NextDlgCtrl();
        return;
    }
    // An incomplete block keeps the dialog open with no message.
    if (!IsComplete())
        return;
    CDialog::OnOK();
}

} // namespace zeko
