// The stress-check dialog base: construction, the template's common controls, initialisation,
// the zone runs, the named positions, Apply, OK and Cancel, the negative-skin-friction check and
// the edit helpers of the kind dialogs.
#include "calc/stress/dialogs/calc_dialog.hpp"

#include "calc/section/dialogs/masatu_dlg.hpp"
#include "engine/section_props.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zeko {

namespace {

constexpr const char* kNoSprings = "軸直角バネ定数が作成できません";
constexpr const char* kNsfCaption = "負の周面摩擦による杭体照査";
// Positions whose stored name equals this text, converted to CP932 as names are stored, run before
// all others in RunChecks.
constexpr const char* kWeldName = "現場溶接";

} // namespace

// CDanmenCalc receives the record owned by the StressDesignCopy base. That base must therefore be
// declared first among the bases, so the pointer exists when it is read.
DialogSectionCalc::DialogSectionCalc(const CDesignRecord* source)
    : StressDesignCopy(source), CDanmenCalc(m_pOwnRecord.get()) {}

// Common controls come first, then the kind's controls, then the tail. namedShift moves the whole
// 任意 column right from x 196. extraHeight grows the group box and moves the grid down while
// shortening it, so the grid always ends at 401 (133 + 268), above the button row at 408.
DialogTemplate StressDialogTemplate(int id, const char* caption, int width,
                                    std::vector<ControlTemplate> kindControls, const char* invertText,
                                    int namedShift, int extraHeight) {
    using namespace dlg;
    using C = CCalcDialog;
    const int x = 196 + namedShift;
    std::vector<ControlTemplate> controls = {
        GroupBox(-1, "照査位置設定", {7, 4, width - 14, 112 + extraHeight}),
        Static(-1, "杭種", {14, 17, 22, 10}),
        Edit(C::kKindNo, {38, 15, 28, 12}).ReadOnly().Right(),
        Static(-1, "杭長", {74, 17, 22, 10}),
        Edit(C::kPileLength, {98, 15, 44, 12}).ReadOnly().Right(),
        Static(-1, "(m)", {145, 17, 16, 10}),
        CheckBox(C::kMmax, "Mmax", {14, 36, 44, 10}),
        CheckBox(C::kHalf, "M1/2", {14, 54, 44, 10}),
        CheckBox(C::kSmax, "Smax", {14, 72, 44, 10}),
        CheckBox(C::kNamed, "任意", {x, 36, 36, 10}),
        ComboBox(C::kPositions, {x, 52, 40, 100}),
        Button(C::kAdd, "追加", {x + 44, 51, 34, 14}),
        Button(C::kDelete, "削除", {x + 82, 51, 34, 14}),
        Static(1092, "名称", {x, 72, 24, 10}),
        Edit(C::kName, {x + 26, 70, 100, 12}),
        Static(1088, "杭頭からの距離（ｍ）：", {x, 90, 92, 10}),
        Edit(C::kDistance, {x + 94, 88, 48, 12}).Right(),
    };
    for (ControlTemplate& t : kindControls)
        controls.push_back(std::move(t));
    // The negative-friction controls and Apply/OK/Cancel are placed from this inner right edge, so
    // they follow the chosen width.
    const int right = width - 7;
    std::vector<ControlTemplate> tail = {
        CheckBox(C::kNsfBox, "", {right - 128, 36, 10, 10}).NotAuto(),
        Button(C::kNsfCheck, "負の周面摩擦による杭体照査", {right - 116, 33, 112, 14}),
        Static(C::kNsfNote, "※チェックは負の周面摩擦による杭体照査の実行済みを示します。",
               {right - 128, 52, 124, 28}),
        Button(C::kCalculate, "計算実行", {right - 60, 94, 56, 16}),
        Static(-1, "応力度計算結果", {10, 121 + extraHeight, 100, 10}),
        Grid(C::kGrid, {7, 133 + extraHeight, width - 14, 268 - extraHeight}),
        Button(C::kHideUnchecked, "未チェックを非表示", {7, 408, 72, 14}),
        Button(C::kShowAll, "全て表示", {82, 408, 48, 14}),
        Button(C::kCheckAll, "全てチェック", {133, 408, 54, 14}),
        Button(C::kUncheckAll, "全て外す", {190, 408, 48, 14}),
        Button(C::kInvert, invertText, {241, 408, 58, 14}),
        Button(C::kExcel, "エクセル出力", {306, 408, 58, 14}),
        Button(C::kApply, "適用", {right - 166, 408, 52, 14}),
        Button(C::kOkButton, "OK", {right - 110, 408, 52, 14}),
        Button(C::kCancelButton, "ｷｬﾝｾﾙ", {right - 54, 408, 52, 14}),
    };
    for (ControlTemplate& t : tail)
        controls.push_back(std::move(t));
    // Every kind uses the same height of 435; the bottom buttons end at 422.
    return DialogTemplate{id, caption, {0, 0, width, 435}, "ＭＳ Ｐゴシック", 9, std::move(controls)};
}

// The check flags are copied here and copied again in OnInitDialog. The pile list is built only
// when m_nLengthMode is non-zero. A non-zero return from ListPilePositions resets the count to 0,
// so later engines see an empty list rather than whatever count was written.
CCalcDialog::CCalcDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                         const int16_t (*selection)[COuryokuCalc::kSelectionPiles],
                         NegativeFrictionBlock* nsf, int templateId)
    : CDialog(static_cast<UINT>(templateId), parent), m_nTemplate(templateId), m_pSettings(settings),
      m_pPrevious(previous), m_pNsfBlock(nsf) {
    // Return moves on like Tab, also from a focused push button: no control bears the OK id.
    SetReturnMovesFocus(true);
    CDesignRecord* rec = Record();
    m_Calc = std::make_unique<DialogSectionCalc>(rec);
    // Without a selection, m_anSelection keeps its initial contents.
    if (selection != nullptr)
        std::memcpy(m_anSelection, selection, sizeof m_anSelection);
    if (settings != nullptr) {
        m_bMmax = settings->m_bMmax;
        m_bHalf = settings->m_bHalf;
        m_bSmax = settings->m_bSmax;
        m_bNamed = settings->m_bNamed;
    }
    m_Calc->m_nPileListCount = 0;
    if (rec != nullptr && rec->m_nLengthMode != 0) {
        if (m_Calc->ListPilePositions(0, rec->m_aCases[0].m_nDirection, m_Calc->m_aPileRow,
                                      m_Calc->m_aPileCol, &m_Calc->m_nPileListCount) != 0)
            m_Calc->m_nPileListCount = 0;
    }
    m_bGridReady = 1;
}

CCalcDialog::~CCalcDialog() = default;

// Every id from kHalf through kNamed routes to UpdateZoneControls, so the ids lying between them
// must belong to those boxes.
const MessageMap* CCalcDialog::ClassMessageMap() {
    static const MessageMap map =
        MessageMapBuilder<CCalcDialog>(CDialog::ClassMessageMap())
            .CommandRange(kMmax, kMmax, &CCalcDialog::UpdateZoneControls)
            .CommandRange(kHalf, kNamed, &CCalcDialog::UpdateZoneControls)
            .Control(CBN_SELCHANGE, kPositions, &CCalcDialog::OnSelchangePosition)
            .Command(kAdd, &CCalcDialog::OnAddPosition)
            .Command(kDelete, &CCalcDialog::OnDeletePosition)
            .Control(EN_KILLFOCUS, kName, &CCalcDialog::OnKillfocusPositionName)
            .Control(EN_KILLFOCUS, kDistance, &CCalcDialog::OnKillfocusPositionDistance)
            .Command(kOkButton, &CCalcDialog::OnOkButton)
            .Command(kApply, &CCalcDialog::OnApplyButton)
            .Command(kCancelButton, &CCalcDialog::OnCancelButton)
            .Command(kNsfCheck, &CCalcDialog::OnNegativeFrictionCheck)
            .Command(kNsfBox, &CCalcDialog::OnToggleNegativeFrictionBox)
            .Command(kCalculate, &CCalcDialog::OnCalculate)
            .Command(kHideUnchecked, &CCalcDialog::OnHideUnchecked)
            .Command(kShowAll, &CCalcDialog::OnShowAll)
            .Command(kCheckAll, &CCalcDialog::OnCheckAll)
            .Command(kUncheckAll, &CCalcDialog::OnUncheckAll)
            .Command(kInvert, &CCalcDialog::OnInvertChecks)
            .Command(kExcel, &CCalcDialog::OnExcelExport)
            .GridBeforeRowColChange(kGrid, &CCalcDialog::OnBeforeRowColChange)
            .GridAfterEdit(kGrid, &CCalcDialog::OnAfterEdit)
            .Build();
    return &map;
}

const MessageMap* CCalcDialog::GetMessageMap() const {
    return ClassMessageMap();
}

// UpdateData(true) reads the four boxes into the flags; UpdateData(false) writes the flags to the
// boxes.
void CCalcDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kMmax, m_bMmax);
    DDX_Check(pDX, kHalf, m_bHalf);
    DDX_Check(pDX, kSmax, m_bSmax);
    DDX_Check(pDX, kNamed, m_bNamed);
}

// Clamped to 0..29 because it indexes the record's per-kind arrays. Without settings, kind 0 is
// used.
int CCalcDialog::KindNo() const {
    return m_pSettings != nullptr ? std::clamp<int>(m_pSettings->m_nKindIndex, 0, 29) : 0;
}

// The per-kind embedment and projection replace the record-wide ones when entered, and a part
// still not entered adds 0. Example: no per-kind values, embedment 12.5 and projection 0.5 give
// 13.0.
double CCalcDialog::PileLength() const {
    const CDesignRecord* r = Record();
    if (r == nullptr)
        return 0.0;
    const int no = KindNo();
    const double L = IsEntered(r->m_aEmbedLength[no]) ? +r->m_aEmbedLength[no] : +r->m_dEmbedLength;
    const double h = IsEntered(r->m_aProjection[no]) ? +r->m_aProjection[no] : +r->m_dProjection;
    return (IsEntered(L) ? L : 0.0) + (IsEntered(h) ? h : 0.0);
}

// Returns -1 when the combo is missing or has no selection, since GetCurSel then reports CB_ERR.
int CCalcDialog::SelectedIndex() const {
    auto* combo = GetDlgItemAs<CComboBox>(kPositions);
    return combo != nullptr ? combo->GetCurSel() : -1;
}

// An index outside the list gives null, covering a combo that has fallen out of step with the
// list.
CheckPosition* CCalcDialog::SelectedPosition() const {
    const int i = SelectedIndex();
    if (m_pSettings == nullptr || i < 0 || i >= m_pSettings->m_Positions.GetSize())
        return nullptr;
    return &m_pSettings->m_Positions.GetAt(i);
}

void CCalcDialog::EnableItem(int id, bool on) {
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(on);
}

void CCalcDialog::OnCtlColor() {
    if (CWnd* note = GetDlgItem(kNsfNote))
        note->SetTextColor(0x0000FF);
}

// The order matters. The grid is subclassed before SetupGridHeader writes to it. The flags are
// pushed by UpdateData(false) before UpdateZoneControls reads them back. The combo is filled
// before its first entry is selected. Results are restored only once the header exists.
bool CCalcDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SubclassDlgItem(kGrid, m_grid);
    OnCtlColor();
    if (auto* name = GetDlgItemAs<CEdit>(kName))
        name->SetLimitText(kNameBytes);
    CDesignRecord* r = Record();
    if (r == nullptr || m_pSettings == nullptr)
        return true;
    (void)m_Calc->SelectPileGroup(KindNo(), 0);
    SetDlgItemText(kKindNo, Format("%d", KindNo() + 1));
    SetDlgItemText(kPileLength, FormatDouble("%0.3f", PileLength()));

    SetupGridHeader();
    m_bMmax = m_pSettings->m_bMmax;
    m_bHalf = m_pSettings->m_bHalf;
    m_bSmax = m_pSettings->m_bSmax;
    m_bNamed = m_pSettings->m_bNamed;
    UpdateData(false);
    UpdateZoneControls();
    FillPositionCombo();
    if (auto* combo = GetDlgItemAs<CComboBox>(kPositions); combo != nullptr && combo->GetCount() > 0) {
        combo->SetCurSel(0);
        OnSelchangePosition();
    }
    RestoreResults();

    // The negative-friction box and button are enabled only when the check applies. The box is
    // ticked only when NegativeFrictionTest finds the check done.
    const bool nsf = NegativeFrictionApplies();
    EnableItem(kNsfBox, nsf);
    EnableItem(kNsfCheck, nsf);
    if (CWnd* box = GetDlgItem(kNsfBox))
        box->SetCheck(nsf ? NegativeFrictionTest() : 0);
    return true;
}

// Return leads here, so it only moves focus; the dialog closes through its own OK and Cancel
// buttons.
void CCalcDialog::OnOK() {
    NextDlgCtrl();
}

// ---- the runs ----------------------------------------------------------------------------------

std::unique_ptr<COuryokuCalc> CCalcDialog::NewEngine() {
    return std::make_unique<COuryokuCalc>(Record());
}

// The dialog's stored forces and pile info are copied into the engine only while m_nAnteiDone is
// 0. If Init returns -1, the result is null, which RunChecks turns into the springs warning. The
// pile count, kind and zone are set after Init.
std::unique_ptr<COuryokuCalc> CCalcDialog::CreateEngine(int zone) {
    CDesignRecord* r = Record();
    std::unique_ptr<COuryokuCalc> e = NewEngine();
    std::memcpy(e->m_anSelection, m_anSelection, sizeof m_anSelection);
    if (r->m_nAnteiDone == 0) {
        std::memcpy(e->m_aHeadForces, m_Calc->m_aHeadForces, sizeof e->m_aHeadForces);
        std::memcpy(e->m_aGridForces, m_Calc->m_aGridForces, sizeof e->m_aGridForces);
        std::memcpy(e->m_aCasePileInfo, m_Calc->m_aCasePileInfo, sizeof e->m_aCasePileInfo);
    }
    if (e->Init(1, 0, r, m_pSettings->m_pStability) == -1)
        return nullptr;
    e->m_nPileListCount = m_Calc->m_nPileListCount;
    e->m_nKindIndex = KindNo();
    e->m_nZone = static_cast<int16_t>(zone);
    return e;
}

// Runs every one of the kSlots cases in order, appending to m_Results. The dropped and uncomputed
// counts each become one note line carrying the label.
void CCalcDialog::RunSlots(COuryokuCalc& e, const std::string& label, std::vector<std::string>* notes) {
    for (int c = 0; c < kSlots; ++c) {
        e.m_nCase = c;
        e.RunLoadCase(&m_Results);
    }
    if (e.m_nLeftOut > 0)
        notes->push_back(
            Format("%s：結果数の上限を超えたため %d 件を省略しました。", label.c_str(), e.m_nLeftOut));
    if (e.m_nNotComputed > 0)
        notes->push_back(Format("%s：%d 件の杭が計算できませんでした。", label.c_str(), e.m_nNotComputed));
}

// Results are cleared first, so a missing record or a refusal leaves the list empty. The fixed
// zones run as engine zones 1–3 and positions as 4. A loader returning anything other than 1 skips
// its zone silently. Any engine failure clears all results and returns false, even when earlier
// zones have already run.
bool CCalcDialog::RunChecks() {
    m_Results.RemoveAll();
    if (Record() == nullptr || m_pSettings == nullptr)
        return true;
    std::vector<std::string> notes;
    const auto refuse = [&] {
        m_Results.RemoveAll();
        AfxMessageBox(kNoSprings, MB_OK | MB_ICONWARNING);
        return false;
    };
    struct Zone {
        int flag;
        int zone;
        int (CCalcDialog::*load)(COuryokuCalc&);
        const char* label;
    };
    const Zone zones[] = {{m_bMmax, 1, &CCalcDialog::LoadMmaxSection, "Mmax"},
                          {m_bHalf, 2, &CCalcDialog::LoadHalfMmaxSection, "1/2Mmax"},
                          {m_bSmax, 3, &CCalcDialog::LoadSmaxSection, "Smax"}};
    for (const Zone& z : zones) {
        if (z.flag == 0)
            continue;
        std::unique_ptr<COuryokuCalc> e = CreateEngine(z.zone);
        if (!e)
            return refuse();
        if ((this->*z.load)(*e) == 1)
            RunSlots(*e, z.label, &notes);
    }
    if (m_bNamed != 0) {
        const CCheckPositionList& list = m_pSettings->m_Positions;
        const std::string weld = ToCp932(kWeldName);
        std::vector<int> order;
        // There are two passes: pass 0 collects the weld-named positions and pass 1 the rest, each
        // in list order. For example, names A, 現場溶接, B run in the order 1, 0, 2.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < list.GetSize(); ++i)
                if ((list.GetAt(i).Name() == weld) == (pass == 0))
                    order.push_back(i);
        for (int i : order) {
            std::unique_ptr<COuryokuCalc> e = CreateEngine(4);
            if (!e)
                return refuse();
            if (LoadPositionSection(*e, i) == 1)
                RunSlots(*e, ToUtf8(list.GetAt(i).Name()), &notes);
        }
    }
    // All notes are shown in one message after every run has finished.
    if (!notes.empty()) {
        std::string text = "計算結果に含まれない杭があります。";
        for (const std::string& n : notes)
            text += "\n" + n;
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    }
    return true;
}

// The grid is refreshed even after a refusal, which shows the emptied results. The
// negative-friction check is offered only when it applies, a kind-8 case exists, a block is
// present and the block has not been calculated.
void CCalcDialog::OnCalculate() {
    UpdateData(true);
    const bool ran = RunChecks();
    RefreshResultGrid(m_Results);
    if (!ran)
        return;
    if (NegativeFrictionApplies() && HasDeadLoadCase() && m_pNsfBlock != nullptr &&
        m_pNsfBlock->m_bCalculated == 0) {
        if (AfxMessageBox("負の周面摩擦による杭体照査が実行可能です。\n実行しますか？",
                          MB_YESNO | MB_ICONQUESTION) == IDYES)
            OnNegativeFrictionCheck();
    }
}

// The defaults return 0, so a kind that does not override a loader skips that zone.
int CCalcDialog::LoadMmaxSection(COuryokuCalc&) {
    return 0;
}
int CCalcDialog::LoadHalfMmaxSection(COuryokuCalc&) {
    return 0;
}
int CCalcDialog::LoadSmaxSection(COuryokuCalc&) {
    return 0;
}
int CCalcDialog::LoadPositionSection(COuryokuCalc&, int) {
    return 0;
}

// The buffer is zeroed and at most size−1 bytes are copied, so a long name is cut and still ends
// in a zero byte.
void CCalcDialog::SetEnginePosition(COuryokuCalc& e, const CheckPosition& p) {
    std::memset(e.m_szPosName, 0, sizeof e.m_szPosName);
    const std::string_view name = p.Name();
    std::memcpy(e.m_szPosName, name.data(), std::min(name.size(), sizeof e.m_szPosName - 1));
    e.m_dCheckDepthA = p.dDistance;
}

// ---- named positions ---------------------------------------------------------------------------

void CCalcDialog::FillPositionCombo() {
    auto* combo = GetDlgItemAs<CComboBox>(kPositions);
    if (combo == nullptr || m_pSettings == nullptr)
        return;
    ComboResetContent(combo);
    for (int i = 0; i < m_pSettings->m_Positions.GetSize(); ++i)
        ComboAddString(combo, Format("%d", i + 1));
}

// The blank position is appended, selected as the last entry and shown.
void CCalcDialog::OnAddPosition() {
    if (m_pSettings == nullptr)
        return;
    m_pSettings->m_Positions.AddBlank();
    FillPositionCombo();
    if (auto* combo = GetDlgItemAs<CComboBox>(kPositions))
        combo->SetCurSel(combo->GetCount() - 1);
    OnSelchangePosition();
}

// After removal, the selection moves to the same index, or to the new last entry when the last one
// was removed.
void CCalcDialog::OnDeletePosition() {
    const int i = SelectedIndex();
    if (m_pSettings == nullptr || i < 0 || i >= m_pSettings->m_Positions.GetSize())
        return;
    m_pSettings->m_Positions.RemoveAt(i);
    FillPositionCombo();
    auto* combo = GetDlgItemAs<CComboBox>(kPositions);
    if (combo != nullptr && combo->GetCount() > 0) {
        combo->SetCurSel(std::min(i, combo->GetCount() - 1));
        OnSelchangePosition();
    }
}

// Returns true when focus has moved to the parent window or to this dialog's IDCANCEL control, so
// kill-focus handlers do not validate or store while the user is leaving.
bool CCalcDialog::IsClosingFocus() const {
    const CWnd* focus = GetFocus();
    if (focus == nullptr)
        return false;
    return (GetParentWindow() != nullptr && focus == GetParentWindow()) ||
           (focus->GetParentDialog() == this && focus->GetDlgCtrlID() == IDCANCEL);
}

// The name is stored in CP932, the encoding that RunChecks compares against.
void CCalcDialog::OnKillfocusPositionName() {
    if (IsClosingFocus())
        return;
    if (CheckPosition* p = SelectedPosition())
        p->SetName(ToCp932(GetDlgItemText(kName)));
}

// The distance must lie between 0 and the current pile length.
void CCalcDialog::OnKillfocusPositionDistance() {
    CheckPosition* p = SelectedPosition();
    if (p == nullptr)
        return;
    ValidateEditRange(kDistance, ZEKO_FIELD(p->dDistance), 0.0, PileLength(), "%2.3f");
}

// ---- Apply, OK, Cancel -------------------------------------------------------------------------

void CCalcDialog::OnApplyButton() {
    UpdateData(true);
    if (m_pSettings != nullptr) {
        m_pSettings->m_bMmax = m_bMmax;
        m_pSettings->m_bHalf = m_bHalf;
        m_pSettings->m_bSmax = m_bSmax;
        m_pSettings->m_bNamed = m_bNamed;
    }
    for (int k = 0; k < PairCount(); ++k) {
        const long state = m_grid.GetCell(CellProperty::Checked, m_nFirstDataRow + 4L * k, 1);
        m_Results.GetAt(2 * k).bShown = static_cast<uint8_t>(state);
        m_Results.GetAt(2 * k + 1).bShown = static_cast<uint8_t>(state);
    }
    if (CWnd* parent = GetParentWindow())
        parent->SendMessage(kApplyMessage, reinterpret_cast<WPARAM>(this), 0);
}

void CCalcDialog::OnOkButton() {
    OnApplyButton();
    EndDialog(IDCANCEL);
}

void CCalcDialog::OnCancelButton() {
    EndDialog(IDCANCEL);
}

// ---- negative skin friction --------------------------------------------------------------------

bool CCalcDialog::HasDeadLoadCase() const {
    const CDesignRecord* r = Record();
    if (r == nullptr)
        return false;
    const int n = std::clamp<int>(r->m_nCases, 0, 51);
    for (int i = 0; i < n; ++i)
        if (r->m_aCases[i].m_nKind == 8)
            return true;
    return false;
}

// All three conditions must hold: m_nAnteiDone and m_nSijiDone are set, and m_nNegFriction is 2.
bool CCalcDialog::NegativeFrictionApplies() const {
    const CDesignRecord* r = Record();
    return r != nullptr && r->m_nAnteiDone != 0 && r->m_nSijiDone != 0 && r->m_nNegFriction == 2;
}

// Returns 1 only when the record and block exist, a kind-8 case exists, the per-kind flag is 1,
// the check's input is complete and the block is marked calculated.
int CCalcDialog::NegativeFrictionTest() const {
    CDesignRecord* r = Record();
    if (r == nullptr || m_pNsfBlock == nullptr || !HasDeadLoadCase() || r->m_aNfCheck[KindNo()] != 1)
        return 0;
    const CMasatuDlg check(nullptr, KindNo(), r, m_pNsfBlock);
    return check.IsInputComplete() && m_pNsfBlock->m_bCalculated != 0 ? 1 : 0;
}

void CCalcDialog::OnNegativeFrictionCheck() {
    CDesignRecord* r = Record();
    if (r == nullptr || m_pNsfBlock == nullptr)
        return;
    if (!HasDeadLoadCase()) {
        AfxMessageBox("荷重ケースに死荷重時が見つかりません。\n安定計算で死荷重時を追加してください。",
                      MB_OK | MB_ICONINFORMATION, kNsfCaption);
        return;
    }
    {
        CMasatuDlg dlg(this, KindNo(), r, m_pNsfBlock);
        dlg.DoModal();
    }
    // A per-kind flag of 0 after the dialog clears the block's calculated state. The box is then
    // resynchronised from NegativeFrictionTest.
    if (r->m_aNfCheck[KindNo()] == 0)
        m_pNsfBlock->m_bCalculated = 0;
    if (CWnd* box = GetDlgItem(kNsfBox))
        box->SetCheck(NegativeFrictionTest());
}

void CCalcDialog::OnToggleNegativeFrictionBox() {
    // The box shows whether the check has run; a click never changes that.
    if (CWnd* box = GetDlgItem(kNsfBox))
        box->SetCheck(NegativeFrictionTest());
}

// ---- edit helpers ------------------------------------------------------------------------------

int CCalcDialog::ReadEditDouble(CWnd* edit, double* out) {
    double v = 0.0;
    if (edit != nullptr && ParseDouble(edit->GetWindowText(), &v)) {
        *out = v;
        return 1;
    }
    *out = kNotEntered;
    return 0;
}

// Records the text as shown for each id; the validators compare against it to recognise edits the
// user has not touched.
void CCalcDialog::ShowEdit(int id, DoubleField value, double min, double max, const char* fmt) {
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr)
        return;
    ShowEditValue(edit, value, min, max, fmt);
    m_shown[id] = edit->GetWindowText();
}

// Returns 0 when leaving, when the edit is missing, when the text is unchanged, or when it does
// not parse, in which case the typed text stays. Otherwise it returns 1. Example, range 0–1000
// with an entry of 1200: the value is kept, focus returns and the old value is shown again.
int CCalcDialog::ValidateEditRange(int id, DoubleField value, double min, double max, const char* fmt) {
    if (IsClosingFocus())
        return 0;
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr)
        return 0;
    const std::string text = edit->GetWindowText();
    if (auto it = m_shown.find(id); it != m_shown.end() && it->second == text)
        return 0; // what the dialog showed: the stored value stands, unrounded
    double x = 0.0;
    if (ReadEditDouble(edit, &x) == 0)
        return 0;
    if (x >= min && x <= max)
        value.Set(x);
    else
        edit->SetFocus();
    ShowEdit(id, value, min, max, fmt);
    return 1;
}

// The entry is truncated, so 22.7 becomes 22, and is stored only if it fits a short and RebarArea
// is positive for it. Otherwise the stored value stays. Either way the edit is redisplayed,
// without refocusing.
int CCalcDialog::ValidateEditBarSize(int id, DoubleField value) {
    if (IsClosingFocus())
        return 0;
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr)
        return 0;
    const std::string text = edit->GetWindowText();
    if (auto it = m_shown.find(id); it != m_shown.end() && it->second == text)
        return 0;
    double x = 0.0;
    if (ReadEditDouble(edit, &x) == 0)
        return 0;
    const double whole = std::trunc(x);
    if (std::fabs(whole) < 32768 && RebarArea(static_cast<short>(whole), nullptr) > 0)
        value.Set(whole);
    ShowEdit(id, value, 0, 99, "%2.0f");
    return 1;
}

int CCalcDialog::ValidateEditCount(int id, DoubleField value) {
    return ValidateEditRange(id, value, 0, 1000, "%3.0f");
}

// Gives the circumference of the bar circle divided by the count, in mm. Example: diameter 1.2,
// cover 15, 30 bars gives 2π(0.6 − 0.15)/30 × 1000 = 94.2. A non-positive or NaN count empties the
// static.
void CCalcDialog::ShowBarPitch(int id, double count) {
    const CDesignRecord* r = Record();
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr || r == nullptr)
        return;
    if (!(count > 0)) {
        edit->SetWindowText("");
        return;
    }
    double pitch = 2.0 * kPi * (r->m_dDiameter / 2.0 - r->m_aBarCover[KindNo()] / 100.0) / count * 1000.0;
    ShowEditValue(edit, DoubleField(&pitch), 0, 10000, "%2.1f");
}

// Also subtracts the layer gap divided by 100. With gap 10 in the example above, the radius
// becomes 0.35 and the pitch 2π·0.35/30 × 1000 = 73.3.
void CCalcDialog::ShowBarPitch2(int id, double count) {
    const CDesignRecord* r = Record();
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr || r == nullptr)
        return;
    if (!(count > 0)) {
        edit->SetWindowText("");
        return;
    }
    const int no = KindNo();
    double pitch = 2.0 * kPi *
                   (r->m_dDiameter / 2.0 - r->m_aBarCover[no] / 100.0 - r->m_aRebarLayerGap[no] / 100.0) /
                   count * 1000.0;
    ShowEditValue(edit, DoubleField(&pitch), 0, 10000, "%2.1f");
}

} // namespace zeko
