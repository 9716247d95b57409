// The steel-pipe, steel-pipe soil-cement and H-steel stress-check dialogs: their templates, the
// zone thicknesses and the field-weld position of the pipe kinds, the zone loaders, the six
// stress columns of the result grid with the editable allowables, and their export blocks.
#include "calc/stress/dialogs/steel_dialogs.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <cstring>

namespace zeko {

namespace {

// The name that marks a position as the field-weld position: OnSelchangePosition compares a
// position's name, converted with ToCp932, against it to set the radio, and OnWeldChoice writes it
// into the name edit when 現場溶接 is chosen.
constexpr const char* kWeldName = "現場溶接";

// Controls shared by both pipe templates. Each zone has a thickness edit, and the Mmax one is
// disabled because OnInitDialog fills it from the record. The weld/free radio group starts at
// kWeld, and there are the named position's thickness edit and the allowable note coloured in
// OnCtlColor.
std::vector<ControlTemplate> PipeControls() {
    using namespace dlg;
    using P = CCalcPipeDialog;
    return {
        Static(1070, "鋼管厚", {62, 36, 30, 10}),
        Edit(P::kMmaxThickness, {94, 34, 40, 12}).Right().Disabled(),
        Static(-1, "(mm)", {137, 36, 20, 10}),
        Static(1076, "鋼管厚", {62, 54, 30, 10}),
        Edit(P::kHalfThickness, {94, 52, 40, 12}).Right(),
        Static(-1, "(mm)", {137, 54, 20, 10}),
        Static(1082, "鋼管厚", {62, 72, 30, 10}),
        Edit(P::kSmaxThickness, {94, 70, 40, 12}).Right(),
        Static(-1, "(mm)", {137, 72, 20, 10}),
        Static(-1, "※Mmaxの鋼管厚は変更できません。", {14, 92, 170, 10}),
        Radio(P::kWeld, "現場溶接", {236, 36, 46, 10}).Group(),
        Radio(P::kFree, "任意", {284, 36, 36, 10}),
        Static(-1, "鋼管厚", {330, 72, 28, 10}),
        Edit(P::kPositionThickness, {360, 70, 40, 12}).Right(),
        Static(-1, "(mm)", {403, 72, 20, 10}),
        Static(P::kAllowNote, "※許容応力度が変更可能です。", {120, 121, 160, 10}),
    };
}

// Each template is built once, on the first call, and kept in a function-local static, so the
// pointer handed to SetTemplate stays valid for every dialog of that kind.
const DialogTemplate& SppTemplate() {
    static const DialogTemplate t =
        StressDialogTemplate(CCalcSPPDialog::kTemplateId, "応力度計算(鋼管)", 563, PipeControls(), "反転");
    return t;
}

const DialogTemplate& HyscTemplate() {
    static const DialogTemplate t = StressDialogTemplate(
        CCalcHYSCDialog::kTemplateId, "応力度計算(鋼管ソイルセメント杭)", 563, PipeControls(), "反転");
    return t;
}

// The H-steel kind adds no controls of its own, so it passes an empty list, and its invert button
// gets a different caption.
const DialogTemplate& HspcTemplate() {
    static const DialogTemplate t =
        StressDialogTemplate(CCalcHSPCDialog::kTemplateId, "応力度計算(H鋼杭)", 559, {}, "チェックを反転");
    return t;
}

// The steel kinds' columns: 17 in all, the six stress columns after the common ones.
void SetupSteelHeader(CKuiGrid& g, long c) {
    // The first three of the six columns hold the allowables and the last three hold the computed
    // stresses. For example, with c = 11 this makes 17 columns, and columns 11 to 16 read σca,
    // σsa, τa, σmax, σmin and τ in header row 1.
    g.SetCols(c + 6);
    const char* row1[6] = {"σca", "σsa", "τa", "σmax", "σmin", "τ"};
    for (long i = 0; i < 6; ++i) {
        const char* top = i < 3 ? "許容応力度(N/mm2)" : "応力度(N/mm2)";
        g.SetTextMatrix(0, c + i, top);
        g.SetTextMatrix(1, c + i, row1[i]);
        g.SetColWidth(c + i, 950);
        g.SetColAlignment(c + i, flexAlignCenterCenter);
        g.SetFixedAlignment(c + i, flexAlignCenterCenter);
    }
}

} // namespace

// ---- the pipe kinds ----------------------------------------------------------------------------

CCalcPipeDialog::CCalcPipeDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                                 const int16_t (*selection)[COuryokuCalc::kSelectionPiles],
                                 NegativeFrictionBlock* nsf, int templateId, double minThickness,
                                 double maxThickness, const char* excelName)
    : CCalcDialog(parent, settings, previous, selection, nsf, templateId), m_dMin(minThickness),
      m_dMax(maxThickness), m_szExcelName(excelName) {}

// The map chains to CCalcDialog's map so the base handlers still fire. Each thickness edit gets a
// one-id range, but all four go to OnKillfocusThickness, which tells them apart by id. The
// kWeld..kFree range relies on the two radio ids being consecutive (1222 and 1223).
const MessageMap* CCalcPipeDialog::ClassMessageMap() {
    static const MessageMap map =
        MessageMapBuilder<CCalcPipeDialog>(CCalcDialog::ClassMessageMap())
            .ControlRange(EN_KILLFOCUS, kMmaxThickness, kMmaxThickness,
                          &CCalcPipeDialog::OnKillfocusThickness)
            .ControlRange(EN_KILLFOCUS, kHalfThickness, kHalfThickness,
                          &CCalcPipeDialog::OnKillfocusThickness)
            .ControlRange(EN_KILLFOCUS, kSmaxThickness, kSmaxThickness,
                          &CCalcPipeDialog::OnKillfocusThickness)
            .ControlRange(EN_KILLFOCUS, kPositionThickness, kPositionThickness,
                          &CCalcPipeDialog::OnKillfocusThickness)
            .CommandRange(kWeld, kFree, &CCalcPipeDialog::OnWeldChoice)
            .GridBeforeRowColChange(kGrid, &CCalcPipeDialog::OnPipeBeforeRowColChange)
            .GridKeyPressEdit(kGrid, &CCalcPipeDialog::OnKeyPressEdit)
            .GridKeyDown(kGrid, &CCalcPipeDialog::OnKeyDown)
            .Build();
    return &map;
}

const MessageMap* CCalcPipeDialog::GetMessageMap() const {
    return ClassMessageMap();
}

void CCalcPipeDialog::DoDataExchange(CDataExchange* pDX) {
    CCalcDialog::DoDataExchange(pDX);
    // DDX_Radio ties the group that starts at kWeld to m_nWeldChoice: 0 means 現場溶接, 1 means 任意 and
    // -1 means neither is checked.
    DDX_Radio(pDX, kWeld, m_nWeldChoice);
}

bool CCalcPipeDialog::HasFieldWeld() const {
    const CDesignRecord* r = Record();
    // Without a record there is no field weld; with one, only m_nSiteWeld == 2 counts as one.
    return r != nullptr && r->m_nSiteWeld == 2;
}

void CCalcPipeDialog::OnCtlColor() {
    CCalcDialog::OnCtlColor();
    if (CWnd* note = GetDlgItem(kAllowNote))
        note->SetTextColor(0xFF0000);
}

// Without settings or a record the edits are left empty. Otherwise the Mmax thickness is
// overwritten with the record's own thickness on every open, which replaces any stored value. All
// three zone edits are shown in one-decimal format within [m_dMin, m_dMax].
bool CCalcPipeDialog::OnInitDialog() {
    CCalcDialog::OnInitDialog();
    if (m_pSettings == nullptr || Record() == nullptr)
        return true;
    m_pSettings->m_adMmax[0] = RecordThickness();
    ShowEdit(kMmaxThickness, &m_pSettings->m_adMmax[0], m_dMin, m_dMax, "%3.1f");
    ShowEdit(kHalfThickness, &m_pSettings->m_adHalf[0], m_dMin, m_dMax, "%3.1f");
    ShowEdit(kSmaxThickness, &m_pSettings->m_adSmax[0], m_dMin, m_dMax, "%3.1f");
    return true;
}

void CCalcPipeDialog::UpdateZoneControls() {
    // The check-box states are read into m_bHalf, m_bSmax and m_bNamed before they decide which
    // controls are enabled.
    UpdateData(true);
    const bool named = m_bNamed != 0;
    const bool weld = HasFieldWeld();
    EnableItem(kMmaxThickness, false);
    EnableItem(kHalfThickness, m_bHalf != 0);
    EnableItem(kSmaxThickness, m_bSmax != 0);
    EnableItem(kPositionThickness, named);
    EnableItem(kWeld, named && weld);
    // With a field weld the first position stays the field-weld position.
    const bool free = named && (!weld || SelectedIndex() >= 1);
    EnableItem(kFree, free);
    EnableItem(kDelete, free);
    EnableItem(kName, named && m_nWeldChoice == 1);
    EnableItem(kDistance, named);
    EnableItem(kPositions, named);
    EnableItem(kAdd, named);
}

// The radio is chosen from the position's name: 0 if the name equals kWeldName and 1 for any other
// non-empty name. An empty name gives 1 when there is no weld. With a weld, an empty name turns
// the position into the weld position and checks the named box. UpdateData(false) pushes both
// members to the controls before UpdateZoneControls reads them back, and the name handler runs
// last on the name now shown.
void CCalcPipeDialog::OnSelchangePosition() {
    CheckPosition* p = SelectedPosition();
    if (p == nullptr)
        return;
    SetDlgItemText(kName, ToUtf8(p->Name()));
    ShowEdit(kDistance, ZEKO_FIELD(p->dDistance), 0.0, 999.0, "%3.3f");
    ShowEdit(kPositionThickness, ZEKO_FIELD(p->adSection[0]), m_dMin, m_dMax, "%3.1f");
    if (!p->Name().empty()) {
        m_nWeldChoice = p->Name() == ToCp932(kWeldName) ? 0 : 1;
    } else if (!HasFieldWeld()) {
        m_nWeldChoice = 1;
    } else {
        m_nWeldChoice = 0;
        SetDlgItemText(kName, kWeldName);
        m_bNamed = 1;
    }
    EnableItem(kName, m_bNamed != 0 && m_nWeldChoice == 1);
    UpdateData(false);
    UpdateZoneControls();
    OnKillfocusPositionName();
}

void CCalcPipeDialog::OnDeletePosition() {
    // Deleting changes the list, so the enable rules that depend on the selected index are
    // evaluated again.
    CCalcDialog::OnDeletePosition();
    UpdateZoneControls();
}

// Choosing 現場溶接 writes the fixed name and locks the name edit. Choosing 任意 clears the edit for
// typing. Either way the name goes through the same handler as leaving the name edit.
void CCalcPipeDialog::OnWeldChoice() {
    UpdateData(true);
    EnableItem(kName, m_nWeldChoice == 1);
    SetDlgItemText(kName, m_nWeldChoice == 1 ? "" : kWeldName);
    OnKillfocusPositionName();
}

void CCalcPipeDialog::OnKillfocusThickness(UINT id) {
    if (m_pSettings == nullptr)
        return;
    DoubleField value;
    // The control id picks the field it edits. The default branch is the named position's
    // thickness, and value stays null when no position is selected, so nothing is validated.
    switch (id) {
    case kMmaxThickness:
        value = &m_pSettings->m_adMmax[0];
        break;
    case kHalfThickness:
        value = &m_pSettings->m_adHalf[0];
        break;
    case kSmaxThickness:
        value = &m_pSettings->m_adSmax[0];
        break;
    default:
        if (CheckPosition* p = SelectedPosition())
            value = ZEKO_FIELD(p->adSection[0]);
        break;
    }
    if (!value.IsNull())
        ValidateEditRange(static_cast<int>(id), value, m_dMin, m_dMax, "%3.1f");
}

// Each zone loader copies its thickness into slot 0 of the engine's zone section and returns 1 to
// run the zone. A negative thickness is still copied but returns 0.
int CCalcPipeDialog::LoadMmaxSection(COuryokuCalc& e) {
    e.m_adZoneSection[0] = m_pSettings->m_adMmax[0];
    return m_pSettings->m_adMmax[0] >= 0 ? 1 : 0;
}

int CCalcPipeDialog::LoadHalfMmaxSection(COuryokuCalc& e) {
    e.m_adZoneSection[0] = m_pSettings->m_adHalf[0];
    return m_pSettings->m_adHalf[0] >= 0 ? 1 : 0;
}

int CCalcPipeDialog::LoadSmaxSection(COuryokuCalc& e) {
    e.m_adZoneSection[0] = m_pSettings->m_adSmax[0];
    return m_pSettings->m_adSmax[0] >= 0 ? 1 : 0;
}

// Besides the thickness, the position loader also hands the position itself to the engine through
// SetEnginePosition.
int CCalcPipeDialog::LoadPositionSection(COuryokuCalc& e, int i) {
    const CheckPosition& p = m_pSettings->m_Positions.GetAt(i);
    e.m_adZoneSection[0] = p.adSection[0];
    SetEnginePosition(e, p);
    return p.adSection[0] >= 0 ? 1 : 0;
}

void CCalcPipeDialog::SetupGridHeader() {
    SetupSteelHeader(m_grid, m_nFirstKindCol);
    CCalcDialog::SetupGridHeader();
}

void CCalcPipeDialog::FillKindColumns(const CStressResultList& list) {
    FillStressColumns(list, true);
}

int CCalcPipeDialog::WriteExcelData(std::string& out) {
    // The export block is named by m_szExcelName, the label each pipe subclass passes to this
    // class's constructor.
    return WriteExcelLines(out, StressVerdictLayout(m_szExcelName));
}

// Before the grid is ready, the edit mode is left alone. After that, column 1 and the three
// allowable columns are editable and the rest are not. For example, with c = 11, columns 1, 11, 12
// and 13 can be edited.
void CCalcPipeDialog::OnPipeBeforeRowColChange(long, long, long, long newCol, bool*) {
    if (m_bGridReady == 0)
        return;
    const long c = m_nFirstKindCol;
    const bool editable = newCol == 1 || (newCol >= c && newCol <= c + 2);
    m_grid.SetEditable(editable ? flexEDKbdMouse : flexEDNone);
}

// The base handler runs first. The three allowable columns then map, in the order σca, σsa, τa, to
// slots 13, 14 and 19, so an edit in column c + 2 goes to slot 19.
void CCalcPipeDialog::OnAfterEdit(long row, long col) {
    CCalcDialog::OnAfterEdit(row, col);
    const long c = m_nFirstKindCol;
    const int slots[3] = {13, 14, 19};
    if (col >= c && col <= c + 2)
        EditAllowableCell(row, col, slots[col - c]);
}

void CCalcPipeDialog::OnKeyPressEdit(long, long, short* key) {
    CKuiGrid::FilterNumberKey(key, false);
}

void CCalcPipeDialog::OnKeyDown(short* key, short) {
    // Enter is turned into a right-arrow key, so confirming a value moves to the next cell.
    if (*key == VK_RETURN)
        *key = VK_RIGHT;
}

// ---- steel pipe and soil-cement ----------------------------------------------------------------

CCalcSPPDialog::CCalcSPPDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                               const int16_t (*selection)[COuryokuCalc::kSelectionPiles],
                               NegativeFrictionBlock* nsf)
    : CCalcPipeDialog(parent, settings, previous, selection, nsf, kTemplateId, 0.1, 999.9, "鋼管杭") {
    // Steel-pipe thicknesses are bounded to 0.1–999.9 mm, while the soil-cement kind uses
    // 1.0–999.0.
    SetTemplate(&SppTemplate());
}

// This is only reached through OnInitDialog after its null-record check. The soil-cement kind
// reads m_aPipeThickness instead of m_aThickness.
double CCalcSPPDialog::RecordThickness() const {
    return Record()->m_aThickness[KindNo()];
}

CCalcHYSCDialog::CCalcHYSCDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                                 const int16_t (*selection)[COuryokuCalc::kSelectionPiles],
                                 NegativeFrictionBlock* nsf)
    : CCalcPipeDialog(parent, settings, previous, selection, nsf, kTemplateId, 1.0, 999.0,
                      "鋼管ソイルセメント杭") {
    SetTemplate(&HyscTemplate());
}

double CCalcHYSCDialog::RecordThickness() const {
    return Record()->m_aPipeThickness[KindNo()];
}

// ---- H-steel -----------------------------------------------------------------------------------

CCalcHSPCDialog::CCalcHSPCDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                                 const int16_t (*selection)[COuryokuCalc::kSelectionPiles],
                                 NegativeFrictionBlock* nsf)
    : CCalcDialog(parent, settings, previous, selection, nsf, kTemplateId) {
    SetTemplate(&HspcTemplate());
}

void CCalcHSPCDialog::UpdateZoneControls() {
    UpdateData(true);
    // All five position controls follow the named box alone; there is no weld rule here.
    for (int id : {kName, kDistance, kPositions, kAdd, kDelete})
        EnableItem(id, m_bNamed != 0);
}

void CCalcHSPCDialog::OnSelchangePosition() {
    CheckPosition* p = SelectedPosition();
    if (p == nullptr)
        return;
    SetDlgItemText(kName, ToUtf8(p->Name()));
    ShowEdit(kDistance, ZEKO_FIELD(p->dDistance), 0.0, 999.0, "%3.3f");
}

// The H-steel zone loaders put nothing into the engine and always return 1, so every zone is run.
int CCalcHSPCDialog::LoadMmaxSection(COuryokuCalc&) {
    return 1;
}
int CCalcHSPCDialog::LoadHalfMmaxSection(COuryokuCalc&) {
    return 1;
}
int CCalcHSPCDialog::LoadSmaxSection(COuryokuCalc&) {
    return 1;
}

// Only the position itself is handed over, because there is no per-position section.
int CCalcHSPCDialog::LoadPositionSection(COuryokuCalc& e, int i) {
    const CheckPosition& p = m_pSettings->m_Positions.GetAt(i);
    SetEnginePosition(e, p);
    return 1;
}

void CCalcHSPCDialog::SetupGridHeader() {
    SetupSteelHeader(m_grid, m_nFirstKindCol);
    CCalcDialog::SetupGridHeader();
}

void CCalcHSPCDialog::FillKindColumns(const CStressResultList& list) {
    FillStressColumns(list, true);
}

int CCalcHSPCDialog::WriteExcelData(std::string& out) {
    return WriteExcelLines(out, StressVerdictLayout("H鋼杭"));
}

} // namespace zeko
