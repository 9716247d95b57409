// The dialog 負の周面摩擦による杭体照査: the template, the values each pile kind needs with their
// defaults, the axial resistance of the steel or concrete section and the verdict grid.
#include "calc/section/dialogs/masatu_dlg.hpp"

#include "engine/section_props.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>

namespace zeko {

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr const char* kCaption = "負の周面摩擦による杭体照査";
// These are the five value edits, in the order ShowInputValues, IsInputComplete and
// OnUpdateNumericEdit walk them. 1178 is not next to 1048 to 1051, so the message map registers it
// as a range of its own.
constexpr int kEdits[] = {1048, 1049, 1050, 1051, 1178};

// One value the pile kind uses: its record field (a double, or an int held as a double), range,
// format and default.
struct ValueSpec {
    // ReadEditValue keeps entries within min and max, and IsInputComplete checks stored values
    // against the same range. fmt is the printf format the edit shows.
    double min, max;
    const char* fmt;
    std::optional<double> fallback; // taken when nothing above 0 is stored
    bool isInt;
    bool fallbackBelowZeroOnly; // the corrosion keeps an entered 0
};

// The template is built once, on the first call, and every dialog instance shares it.
const DialogTemplate& MasatuTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        CMasatuDlg::kTemplateId,
        kCaption,
        {0, 0, 380, 290},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(-1, "負の周面摩擦による杭体照査", {7, 4, 180, 26},
                     {Radio(CMasatuDlg::kCheckOff, "行わない", {14, 15, 60, 10}).Group().TabStop(),
                      Radio(CMasatuDlg::kCheckOn, "行う", {90, 15, 60, 10})}),
            GroupBox(1180, "照査位置の部材", {193, 4, 180, 26},
                     {Radio(CMasatuDlg::kMemberSc, "SC杭", {200, 15, 60, 10}).Group().TabStop(),
                      Radio(CMasatuDlg::kMemberPhc, "PHC杭", {276, 15, 60, 10})}),
            Static(1173, "杭体のコンクリート設計基準強度 (N/mm2):", {10, 38, 240, 10}),
            Edit(1048, {260, 36, 60, 12}).Right(),
            Static(1174, "鋼管杭の降伏点 (N/mm2):", {10, 52, 240, 10}),
            Edit(1049, {260, 50, 60, 12}).Right(),
            Static(1175, "照査断面の杭の肉厚 (mm):", {10, 66, 240, 10}),
            Edit(1050, {260, 64, 60, 12}).Right(),
            Static(1176, "照査断面の杭の腐食代 (mm):", {10, 80, 240, 10}),
            Edit(1051, {260, 78, 60, 12}).Right(),
            Static(1177, "中立点より上の杭の有効重量 W' (kN):", {10, 94, 240, 10}),
            Edit(1178, {260, 92, 60, 12}).Right(),
            Button(CMasatuDlg::kCalculate, "計算実行", {326, 91, 48, 14}),
            Static(1319, "※中立点で計算します。", {10, 110, 240, 10}),
            Grid(CMasatuDlg::kGrid, {7, 124, 366, 140}),
            Button(CMasatuDlg::kHelp, "ﾍﾙﾌﾟ", {206, 270, 52, 14}),
            Button(IDOK, "OK", {264, 270, 52, 14}).Default(),
            Button(IDCANCEL, "ｷｬﾝｾﾙ", {322, 270, 52, 14}),
        },
    };
    return t;
}

} // namespace

// pileKindNo picks the slot in the record's per-index arrays, which the dialog treats as 0 to 29.
// The dialog reads and writes the record and the block only through these pointers.
CMasatuDlg::CMasatuDlg(CWnd* parent, int pileKindNo, CDesignRecord* record, NegativeFrictionBlock* block)
    : CDialog(kTemplateId, parent), m_nNo(pileKindNo), m_pRec(record), m_pBlock(block) {
    SetTemplate(&MasatuTemplate());
    SetReturnMovesFocus(true); // Return moves on, also from 計算実行; only OK keeps it
}

// Every value edit gets kill-focus, set-focus and update handlers. Each is registered twice, once
// for 1048 to 1051 and once for the lone 1178.
const MessageMap* CMasatuDlg::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CMasatuDlg>(CDialog::ClassMessageMap())
                                      .CommandRange(kCheckOff, kCheckOn, &CMasatuDlg::OnCheckChoice)
                                      .CommandRange(kMemberSc, kMemberPhc, &CMasatuDlg::OnMemberChoice)
                                      .Command(kCalculate, &CMasatuDlg::OnCalculate)
                                      .Command(kHelp, &CMasatuDlg::OnHelp)
                                      .ControlRange(EN_KILLFOCUS, 1048, 1051, &CMasatuDlg::OnKillFocusEdit)
                                      .ControlRange(EN_KILLFOCUS, 1178, 1178, &CMasatuDlg::OnKillFocusEdit)
                                      .ControlRange(EN_SETFOCUS, 1048, 1051, &CMasatuDlg::OnSetFocusEdit)
                                      .ControlRange(EN_SETFOCUS, 1178, 1178, &CMasatuDlg::OnSetFocusEdit)
                                      .ControlRange(EN_UPDATE, 1048, 1051, &CMasatuDlg::OnUpdateNumericEdit)
                                      .ControlRange(EN_UPDATE, 1178, 1178, &CMasatuDlg::OnUpdateNumericEdit)
                                      .Build();
    return &map;
}

// DDX_Radio gives each group an index from its first button: m_nCheckRadio is 0 for 行わない and 1 for
// 行う, and m_nMemberRadio is 0 for SC杭 and 1 for PHC杭.
void CMasatuDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, kCheckOff, m_nCheckRadio);
    DDX_Radio(pDX, kMemberSc, m_nMemberRadio);
    DDX_Control(pDX, kGrid, m_grid);
}

// An SC pile counts as steel only while its member choice is 0. Flipping the member radio
// therefore moves the pile between this test and IsConcreteSection.
bool CMasatuDlg::IsSteelSection() const {
    const int kind = m_pRec->m_nPileKind;
    return kind == kPileSteelPipe || kind == kPileHSteel || kind == kPileSoilCement ||
           (kind == kPileSc && m_pRec->m_aNfMember[m_nNo] == 0);
}

// A kind that matches neither list is neither steel nor concrete. OnCalculate's else branch still
// handles every kind that is not steel.
bool CMasatuDlg::IsConcreteSection() const {
    const int kind = m_pRec->m_nPileKind;
    return kind == kPileRc || kind == kPilePhc || kind == kPileCastInPlace ||
           (kind == kPileSc && m_pRec->m_aNfMember[m_nNo] == 1);
}

bool CMasatuDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CWnd* note = GetDlgItem(1319))
        note->SetTextColor(kBlue);
    // With no record, no block or an index outside 0 to 29, the dialog opens with 計算実行 and OK
    // disabled and with the template's empty controls. Every other handler that reads the slot
    // also checks these pointers or the index.
    if (m_pRec == nullptr || m_pBlock == nullptr || m_nNo < 0 || m_nNo >= 30) {
        for (int id : {static_cast<int>(kCalculate), static_cast<int>(IDOK)})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(false);
        return true;
    }
    // Any stored value other than 1 is shown as the first radio.
    m_nCheckRadio = m_pRec->m_aNfCheck[m_nNo] == 1 ? 1 : 0;
    m_nMemberRadio = m_pRec->m_aNfMember[m_nNo] == 1 ? 1 : 0;
    UpdateData(false);
    // ShowInputValues must run before EnableControls and before the completeness check below,
    // because it writes missing defaults into the record, which can make the input complete.
    ShowInputValues();
    EnableControls();

    // The count is clamped to 0 to 50 cases. The two extra rows are the fixed header rows.
    const int n = std::clamp(static_cast<int>(m_pBlock->m_nCaseCount), 0, 50);
    CKuiGrid& g = m_grid;
    g.SetRedraw(false);
    g.SetGridSize(n + 2, 5);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetMergeCells(flexMergeFixedOnly);
    // Each header is written into both fixed rows, and the column is merged, so it spans rows 0
    // and 1. Column 1 reads 揚圧 when the water level type is 2, and 浮力 otherwise.
    const char* heads[5] = {"方向", m_pRec->m_nWaterLevelType == 2 ? "揚\n圧" : "浮\n力",
                            "負の周面摩擦に\nよる外力  (kN)", "杭の耐力\n(kN)", "判定"};
    const int widths[5] = {1100, 600, 1800, 1500, 800};
    for (long c = 0; c < 5; ++c) {
        g.SetTextMatrix(0, c, heads[c]);
        g.SetTextMatrix(1, c, heads[c]);
        g.SetMergeCol(c, true);
        g.SetColWidth(c, widths[c]);
        g.SetColAlignment(c, flexAlignCenterCenter);
        g.SetFixedAlignment(c, flexAlignCenterCenter);
    }
    g.SetRowHeight(0, 300);
    g.SetRowHeight(1, 300);
    g.SetRedraw(true);
    // Opening only shows the stored results, and only when the check is on, the block has already
    // been calculated and every value is in range. Nothing is recalculated here.
    if (IsInputComplete() && m_pRec->m_aNfCheck[m_nNo] == 1 && m_pBlock->m_bCalculated)
        ShowResults();
    return true;
}

// The value rows of a pile kind: 1048 σck, 1049 σy, 1050 wall, steel area or bar diameter, 1051
// corrosion or bar count, 1178 W'.
namespace {

// The record field behind an edit for the pile kind, with its rules: a double, or an int (the
// bar diameter and count) reached through its address in the packed record.
struct UsedValue {
    // spec and d are filled by UsedField. intAddress stays null for a double field and points into
    // the record for an int field.
    ValueSpec spec{};
    DoubleField d;
    void* intAddress = nullptr;

    // The int is copied out with memcpy because its address in the packed record may not be
    // aligned for an int32_t.
    double Get() const {
        if (intAddress == nullptr)
            return d.Get();
        int32_t v = 0;
        std::memcpy(&v, intAddress, sizeof v);
        return v;
    }
};

} // namespace

// UsedField returns false when the edit is not used by this pile kind and member, and the callers
// then blank it or skip it. Otherwise it fills the range, the format, any default and the field
// behind the edit.
static bool UsedField(CDesignRecord& r, int no, int id, bool steel, bool concrete, UsedValue* used) {
    ValueSpec* spec = &used->spec;
    DoubleField* d = &used->d;
    void** intAddress = &used->intAddress;
    const int kind = r.m_nPileKind;
    const bool member = kind == kPileSc && r.m_aNfMember[no] == 1; // "PHC杭"
    *intAddress = nullptr;
    switch (id) {
    // σck is used only by concrete sections. The default is 40 for RC and 80 for PHC or SC;
    // cast-in-place gets no default.
    case 1048:
        if (!concrete)
            return false;
        *spec = {10, 99, "%4.1f", std::nullopt, false, false};
        if (kind == kPileRc)
            spec->fallback = 40;
        else if (kind == kPilePhc || kind == kPileSc)
            spec->fallback = 80;
        *d = ZEKO_FIELD(r.m_aNfConcreteStrength[no]);
        return true;
    // The yield point is used by every kind. The default is 235 for steel, 295 for RC and 345 for
    // cast-in-place; PHC and the SC PHC member get none.
    case 1049:
        *spec = {0.1, 9999.9, "%5.1f", std::nullopt, false, false};
        if (steel)
            spec->fallback = 235;
        else if (kind == kPileRc)
            spec->fallback = 295;
        else if (kind == kPileCastInPlace)
            spec->fallback = 345;
        *d = ZEKO_FIELD(r.m_aNfYieldPoint[no]);
        return true;
    // This one edit means a wall thickness for steel pipe, soil cement and the SC steel member, a
    // steel area in mm² for RC, PHC and the PHC member, and an int bar diameter for cast-in-place.
    // An H steel pile has no such value.
    case 1050:
        if (kind == kPileSteelPipe || kind == kPileSoilCement || (kind == kPileSc && !member)) {
            *spec = {1, 999, "%5.1f", std::nullopt, false, false};
            *d = ZEKO_FIELD(r.m_aNfWallThickness[no]);
            return true;
        }
        if (kind == kPileRc || kind == kPilePhc || member) {
            *spec = {1, 9999, "%6.1f", std::nullopt, false, false};
            *d = ZEKO_FIELD(r.m_aNfSteelArea[no]);
            return true;
        }
        if (kind == kPileCastInPlace) {
            *spec = {6, 51, "%2.0f", std::nullopt, true, false};
            *intAddress = static_cast<void*>(&r.m_aNfBarDia[no]);
            return true;
        }
        return false;
    // The corrosion default of 1 applies only below zero, so an entered 0 stays 0. Cast-in-place
    // uses this edit for the int bar count.
    case 1051:
        if (steel) {
            *spec = {0, 9, "%1.0f", 1.0, false, true};
            *d = ZEKO_FIELD(r.m_aNfCorrosion[no]);
            return true;
        }
        if (kind == kPileCastInPlace) {
            *spec = {0, 999, "%3.0f", std::nullopt, true, false};
            *intAddress = static_cast<void*>(&r.m_aNfBarCount[no]);
            return true;
        }
        return false;
    case 1178:
        *spec = {0, 9999.99, "%7.2f", std::nullopt, false, false};
        *d = ZEKO_FIELD(r.m_aNfEffectiveWeight[no]);
        return true;
    default:
        return false;
    }
}

// Unused edits are blanked. Int fields are shown through a copy and get no default.
void CMasatuDlg::ShowInputValues() {
    CDesignRecord& r = *m_pRec;
    const bool steel = IsSteelSection(), concrete = IsConcreteSection();
    for (int id : kEdits) {
        UsedValue used;
        // These references are bound before UsedField fills `used`, and they alias its members, so
        // they see the filled values.
        const ValueSpec& spec = used.spec;
        const DoubleField& d = used.d;
        CWnd* edit = GetDlgItem(id);
        if (!UsedField(r, m_nNo, id, steel, concrete, &used)) {
            if (edit)
                edit->SetWindowText("");
            continue;
        }
        if (used.intAddress != nullptr) {
            // An int field shows through a double copy; not entered, it holds 0.
            double v = used.Get();
            ShowEditValue(edit, DoubleField(&v), spec.min, spec.max, spec.fmt);
            continue;
        }
        const double stored = d.Get();
        // A NaN fails both comparisons and so counts as missing. For example, an RC σck of 0
        // becomes 40 in the record, a corrosion of 0 stays 0, and a corrosion of −1 becomes 1.
        const bool missing = spec.fallbackBelowZeroOnly ? !(stored >= 0) : !(stored > 0);
        // The default is written into the record itself, not only into the edit.
        if (spec.fallback && missing)
            d.Set(*spec.fallback);
        ShowEditValue(edit, d, spec.min, spec.max, spec.fmt);
    }
}

void CMasatuDlg::EnableControls() {
    CDesignRecord& r = *m_pRec;
    const bool on = r.m_aNfCheck[m_nNo] == 1;
    const int kind = r.m_nPileKind;
    const bool phcMember = kind == kPileSc && r.m_aNfMember[m_nNo] == 1;
    for (int id : {1180, static_cast<int>(kMemberSc), static_cast<int>(kMemberPhc)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on && kind == kPileSc);

    // Label of rows 1173..1176, or nothing where the row is not used (it keeps its label).
    const char* labels[4] = {nullptr, nullptr, nullptr, nullptr};
    // A null label marks a row the kind does not use, and that row is then disabled. The label
    // choices match UsedField: H steel, for example, enables only the yield point and corrosion
    // rows, and cast-in-place enables all four.
    if (kind == kPileSteelPipe || kind == kPileSoilCement || (kind == kPileSc && !phcMember)) {
        labels[1] = "鋼管杭の降伏点 (N/mm2):";
        labels[2] = "照査断面の杭の肉厚 (mm):";
        labels[3] = "照査断面の杭の腐食代 (mm):";
    } else if (kind == kPileRc) {
        labels[0] = "杭体のコンクリート設計基準強度 (N/mm2):";
        labels[1] = "鉄筋の降伏点 (N/mm2):";
        labels[2] = "照査断面の鉄筋断面積 (mm2):";
    } else if (kind == kPilePhc || phcMember) {
        labels[0] = "杭体のコンクリート設計基準強度 (N/mm2):";
        labels[1] = "PC鋼材の降伏点 (N/mm2):";
        labels[2] = "照査断面のPC鋼材断面積 (mm2):";
    } else if (kind == kPileCastInPlace) {
        labels[0] = "杭体のコンクリート設計基準強度 (N/mm2):";
        labels[1] = "鉄筋の降伏点 (N/mm2):";
        labels[2] = "照査断面位置の鉄筋径 (mm):";
        labels[3] = "照査断面位置の鉄筋本数:";
    } else if (kind == kPileHSteel) {
        labels[1] = "H型鋼の降伏点 (N/mm2):";
        labels[3] = "照査断面の杭の腐食代 (mm):";
    }
    const int labelIds[4] = {1173, 1174, 1175, 1176};
    const int editIds[4] = {1048, 1049, 1050, 1051};
    for (int i = 0; i < 4; ++i) {
        // Labels are rewritten only while the check is on. With the check off, each row keeps its
        // last label and is disabled.
        if (on && labels[i] != nullptr)
            SetDlgItemText(labelIds[i], labels[i]);
        const bool enable = on && labels[i] != nullptr;
        for (int id : {labelIds[i], editIds[i]})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(enable);
    }
    // W', 計算実行 and the result grid follow only the check, whatever the pile kind.
    for (int id : {1177, 1178, static_cast<int>(kCalculate), static_cast<int>(kGrid)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on);
}

// An unused value is skipped. Int fields are checked too, through their double copies.
bool CMasatuDlg::IsInputComplete() const {
    if (m_pRec == nullptr || m_nNo < 0 || m_nNo >= 30)
        return false;
    CDesignRecord& r = *m_pRec;
    const bool steel = IsSteelSection(), concrete = IsConcreteSection();
    for (int id : kEdits) {
        UsedValue used;
        if (!UsedField(r, m_nNo, id, steel, concrete, &used))
            continue;
        if (!InRange(used.Get(), used.spec.min, used.spec.max))
            return false;
    }
    return true;
}

void CMasatuDlg::OnCheckChoice() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    // The radio index is written straight into the record. m_bCalculated is left as it is.
    if (m_nCheckRadio != m_pRec->m_aNfCheck[m_nNo]) {
        m_pRec->m_aNfCheck[m_nNo] = m_nCheckRadio;
        EnableControls();
    }
}

void CMasatuDlg::OnMemberChoice() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    // Switching the member changes IsSteelSection and IsConcreteSection, so different fields,
    // labels and ranges apply.
    if (m_nMemberRadio != m_pRec->m_aNfMember[m_nNo]) {
        m_pRec->m_aNfMember[m_nNo] = m_nMemberRadio;
        EnableControls();
        ShowInputValues(); // the defaults follow the member
    }
}

// The edit is left-aligned while it has focus, and OnKillFocusEdit sets it right-aligned again.
void CMasatuDlg::OnSetFocusEdit(UINT id) {
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

// This handler receives no control id, so it finds the edit through the focus. It filters only
// when the focus is one of this dialog's five edits.
void CMasatuDlg::OnUpdateNumericEdit() {
    CWnd* focus = GetFocus();
    if (focus == nullptr || focus->GetParentDialog() != this)
        return;
    const int id = focus->GetDlgCtrlID();
    if (std::find(std::begin(kEdits), std::end(kEdits), id) == std::end(kEdits))
        return;
    FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

void CMasatuDlg::OnKillFocusEdit(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (edit == nullptr || m_pRec == nullptr || m_nNo < 0 || m_nNo >= 30)
        return;
    CDesignRecord& r = *m_pRec;
    UsedValue used;
    if (UsedField(r, m_nNo, static_cast<int>(id), IsSteelSection(), IsConcreteSection(), &used)) {
        const ValueSpec& spec = used.spec;
        // The edit is read into a copy: only a changed, valid number reaches the record.
        double value = used.Get();
        const double before = value;
        const bool taken = ReadEditValue(edit, DoubleField(&value), spec.max, spec.min, spec.fmt, "");
        if (taken && used.intAddress != nullptr) {
            // An int field takes only the whole part, truncated toward zero; for example, 12.7
            // becomes 12.
            const double whole = std::trunc(value);
            // A bar diameter must be a nominal size.
            const auto stored = static_cast<int32_t>(
                id == 1050 && !(RebarArea(static_cast<short>(whole), nullptr) > 0) ? before : whole);
            std::memcpy(used.intAddress, &stored, sizeof stored);
        } else if (taken) {
            used.d.Set(value);
        }
        // The edit is redisplayed from the record, so a refused or rejected entry shows the old
        // value again.
        double shown = used.Get();
        ShowEditValue(edit, used.intAddress != nullptr ? DoubleField(&shown) : used.d, spec.min, spec.max,
                      spec.fmt);
    }
    // The edit is right-aligned again even when it is unused for this kind.
    SetEditRightAligned(edit);
}

void CMasatuDlg::OnCalculate() {
    if (m_pRec == nullptr || m_pBlock == nullptr)
        return;
    if (!IsInputComplete()) {
        AfxMessageBox("未入力の項目があります。", MB_OK, kCaption);
        return;
    }
    CDesignRecord& r = *m_pRec;
    NegativeFrictionBlock& b = *m_pBlock;
    const int no = m_nNo;
    const int kind = r.m_nPileKind;
    const double sigmaY = r.m_aNfYieldPoint[no];
    // The yield point is copied into the block for both section types, before the branch.
    b.m_dYieldPoint = sigmaY;
    double R = 0;
    if (IsSteelSection()) {
        const double a = r.m_aNfCorrosion[no] / 1000.0;
        double As = 0;
        if (kind == kPileHSteel) {
            As = CDesignRecord::HSteelArea(r.m_dDiameter, r.m_aNfCorrosion[no]);
        } else {
            const double D = kind == kPileSoilCement ? +r.m_dSteelPipeDiameter : +r.m_dDiameter;
            const double t = r.m_aNfWallThickness[no] / 1000.0;
            // This is the ring area between the outer diameter less twice the corrosion and the
            // outer diameter less twice the wall thickness. D is in m, and t and a are converted
            // from mm to m. Soil cement takes the steel pipe's diameter.
            As = kPi / 4.0 * (std::pow(D - 2.0 * a, 2.0) - std::pow(D - 2.0 * t, 2.0));
        }
        b.m_dSteelPipeArea = As;
        // The factor 1000 turns N/mm² times m² into kN. For example, D 0.8 m, t 12 mm, a 1 mm and
        // σy 235 give As ≈ 0.027197 m² and R ≈ 6391 kN.
        R = 1000.0 * sigmaY * As;
    } else {
        const double sigmaCk = r.m_aNfConcreteStrength[no];
        const double D = r.m_dDiameter;
        b.m_dConcreteStrength = sigmaCk;
        double Ac = 0, As = 0;
        if (kind == kPileCastInPlace) {
            // A cast-in-place pile takes the full circle. Its steel is one bar's RebarArea divided
            // by 1e4, times the bar count.
            Ac = kPi * D * D / 4.0;
            As = RebarArea(static_cast<short>(r.m_aNfBarDia[no]), nullptr) / 1e4 * r.m_aNfBarCount[no];
        } else {
            const double t = r.m_aThickness[no] / 1000.0;
            // Other concrete piles take a hollow ring of wall m_aThickness in mm, with the steel
            // area converted from mm² by 1e6.
            Ac = kPi / 4.0 * (D * D - std::pow(D - 2.0 * t, 2.0));
            As = r.m_aNfSteelArea[no] / 1e6;
        }
        b.m_dConcreteArea = Ac;
        b.m_dSteelArea = As;
        // 0.85 of the concrete's σck·Ac is added to the steel's σy·As, both in kN.
        R = 0.85 * 1000.0 * sigmaCk * Ac + 1000.0 * sigmaY * As;
    }
    b.m_dResistance = R;
    const int n = std::clamp(static_cast<int>(b.m_nCaseCount), 0, 50);
    for (int i = 0; i < n; ++i)
        b.m_aExternalForce[i] = (b.m_aHeadForce[i] + b.m_dFrictionForce + r.m_aNfEffectiveWeight[no]) * 1.2;
    ShowResults();
    // The flag is set after the grid is filled. ShowResults does not read it. Once set, it lets a
    // later opening show these results and stops OnOK from asking again.
    b.m_bCalculated = 1;
}

void CMasatuDlg::ShowResults() {
    const CDesignRecord& r = *m_pRec;
    const NegativeFrictionBlock& b = *m_pBlock;
    const bool wall = r.m_nStructure != 0;
    // The row count is also capped by the grid's rows less its two headers, so a case count that
    // changed since the grid was sized never writes past the grid.
    const int n =
        std::min(std::clamp(static_cast<int>(b.m_nCaseCount), 0, 50), static_cast<int>(m_grid.GetRows()) - 2);
    CKuiGrid& g = m_grid;
    g.SetRedraw(false);
    for (int i = 0; i < n; ++i) {
        const long row = i + 2;
        const int c = b.m_aCaseIndex[i];
        // A case index outside 0 to 50 leaves the direction blank and shows buoyancy as 無.
        const bool known = c >= 0 && c < 51;
        const bool axis = known && r.m_aCases[c].m_nDirection == 1;
        g.SetTextMatrix(row, 0,
                        known ? (wall ? (axis ? "断面方向" : "延長方向") : (axis ? "橋軸方向" : "直角方向"))
                              : "");
        g.SetTextMatrix(row, 1, known && r.m_aCases[c].m_nBuoyancy != 0 ? "有" : "無");
        g.SetTextMatrix(row, 2, FormatDouble("%6.2f", b.m_aExternalForce[i]));
        g.SetTextMatrix(row, 3, FormatDouble("%6.2f", b.m_dResistance));
        // OK requires a force strictly below the resistance, so an equal force is shown as NG.
        const bool ok = b.m_aExternalForce[i] < b.m_dResistance;
        g.SetTextMatrix(row, 4, ok ? "OK" : "NG");
        g.SetCellForeColor(row, 4, ok ? kBlue : kRed);
    }
    g.SetRedraw(true);
}

void CMasatuDlg::OnHelp() {
    GetServices().ShowHelp("help", HelpTopicId::SectionNegativeFriction);
}

void CMasatuDlg::OnOK() {
    // Enter moves to the next control; only OK itself closes the dialog.
    CWnd* focus = GetFocus();
    // Enter on any other control of this dialog only moves the focus on, and the dialog stays
    // open.
    if (focus != nullptr && focus->GetParentDialog() == this && focus->GetDlgCtrlID() != IDOK) {
        NextDlgCtrl();
        return;
    }
    // The question is asked only when the check is on, nothing has been calculated yet and every
    // value is in range. Incomplete input closes the dialog without asking.
    if (m_pRec != nullptr && m_pBlock != nullptr && m_pRec->m_aNfCheck[m_nNo] == 1 &&
        !m_pBlock->m_bCalculated && IsInputComplete()) {
        if (AfxMessageBox("計算を実行していません。\n計算しますか？", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            OnCalculate();
            // After a Yes, the dialog stays open so the new verdicts can be seen, and a second OK
            // closes it without asking.
            return;
        }
    }
    CDialog::OnOK();
}

} // namespace zeko
