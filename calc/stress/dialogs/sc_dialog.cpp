// The SC stress-check dialog: its template, the section variant and thickness of each zone, the
// loaders of both variants, the two row layouts of the grid, the editable allowables of SC rows
// and the export block.
#include "calc/stress/dialogs/sc_dialog.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

#include <cmath>

namespace zeko {

namespace {

using S = CCalcSCDialog;

// Builds the SC template once. Each zone gets a radio pair (SC, PHC) whose first button opens a
// group, then a thickness edit, a constants button and an indicator. The Mmax thickness starts
// disabled. The named pair is shifted right by x − 62 = 190, so its buttons land at 252 and 288.
const DialogTemplate& ScTemplate() {
    static const DialogTemplate t = [] {
        using namespace dlg;
        const auto variant = [](int id, int y) {
            return std::vector<ControlTemplate>{Radio(id, "SC杭", {62, y, 34, 10}).Group(),
                                                Radio(id + 1, "PHC杭", {98, y, 36, 10})};
        };
        std::vector<ControlTemplate> kind = {
            Static(S::kNote, "※杭定数は上杭固定", {62, 36, 72, 10}),
            Static(-1, "鋼管厚", {136, 36, 26, 10}),
            Edit(S::kMmaxThickness, {164, 34, 28, 12}).Right().Disabled(),
        };
        const auto zone = [&](int y, int radio, int thickness, int button, int indicator) {
            for (ControlTemplate& c : variant(radio, y))
                kind.push_back(std::move(c));
            kind.push_back(Static(-1, "鋼管厚", {136, y, 26, 10}));
            kind.push_back(Edit(thickness, {164, y - 2, 28, 12}).Right());
            kind.push_back(Button(button, "杭定数", {196, y - 2, 34, 13}));
            kind.push_back(CheckBox(indicator, "", {234, y, 10, 10}));
        };
        zone(54, S::kHalfSc, S::kHalfThickness, S::kHalfConst, S::kHalfSet);
        zone(72, S::kSmaxSc, S::kSmaxThickness, S::kSmaxConst, S::kSmaxSet);
        const int x = 252;
        for (ControlTemplate& c : variant(S::kNamedSc, 106)) {
            c.rect.x += x - 62;
            kind.push_back(std::move(c));
        }
        kind.push_back(Static(-1, "杭の肉厚", {x + 78, 106, 32, 10}));
        kind.push_back(Edit(S::kPositionThickness, {x + 112, 104, 28, 12}).Right());
        kind.push_back(Static(-1, "(mm)", {x + 142, 106, 18, 10}));
        kind.push_back(Button(S::kPositionConst, "杭定数", {x + 164, 103, 34, 13}));
        kind.push_back(CheckBox(S::kPositionSet, "", {x + 202, 104, 10, 10}));
        kind.push_back(
            Static(S::kTypeNote, "※杭の種類がPHCの場合はσsaはσca'を意味します。", {120, 127, 200, 10}));
        kind.push_back(Static(S::kAllowNote, "※SC杭の箇所は許容応力度が変更可能です。", {330, 127, 180, 10}));
        return StressDialogTemplate(S::kTemplateId, "応力度計算(SC杭)", 563, std::move(kind), "反転", 56, 8);
    }();
    return t;
}

} // namespace

// Uses the protected PHC constructor, which attaches no template, and then attaches the SC
// template.
CCalcSCDialog::CCalcSCDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                             const int16_t (*selection)[COuryokuCalc::kSelectionPiles],
                             NegativeFrictionBlock* nsf)
    : CCalcPHCDialog(parent, settings, previous, selection, nsf, kTemplateId) {
    SetTemplate(&ScTemplate());
}

// The map chains onto the PHC map, so the constants buttons and indicators keep the PHC handlers.
// Every id from kHalfSc to kNamedSc + 1 re-evaluates the variant controls, and every thickness
// edit in its range goes to OnKillfocusThickness.
const MessageMap* CCalcSCDialog::ClassMessageMap() {
    static const MessageMap map =
        MessageMapBuilder<CCalcSCDialog>(CCalcPHCDialog::ClassMessageMap())
            .CommandRange(kHalfSc, kNamedSc + 1, &CCalcSCDialog::ShowVariantControls)
            .ControlRange(EN_KILLFOCUS, kHalfThickness, kPositionThickness,
                          &CCalcSCDialog::OnKillfocusThickness)
            .GridBeforeRowColChange(kGrid, &CCalcSCDialog::OnScBeforeRowColChange)
            .GridKeyPressEdit(kGrid, &CCalcSCDialog::OnKeyPressEdit)
            .GridKeyDown(kGrid, &CCalcSCDialog::OnKeyDown)
            .Build();
    return &map;
}

const MessageMap* CCalcSCDialog::GetMessageMap() const {
    return ClassMessageMap();
}

void CCalcSCDialog::DoDataExchange(CDataExchange* pDX) {
    CCalcPHCDialog::DoDataExchange(pDX);
    // DDX_Radio stores the 0-based index within each group: 0 for SC and 1 for PHC. Entries 1 to 3
    // serve M1/2, Smax and the named positions.
    DDX_Radio(pDX, kHalfSc, m_nVariant[1]);
    DDX_Radio(pDX, kSmaxSc, m_nVariant[2]);
    DDX_Radio(pDX, kNamedSc, m_nVariant[3]);
}

void CCalcSCDialog::OnCtlColor() {
    CCalcPHCDialog::OnCtlColor();
    for (int id : {kTypeNote, kAllowNote})
        if (CWnd* note = GetDlgItem(id))
            note->SetTextColor(0xFF0000);
}

bool CCalcSCDialog::OnInitDialog() {
    CCalcPHCDialog::OnInitDialog();
    // Clears the pile class text that the PHC initialisation wrote.
    SetDlgItemText(kClass, "");
    if (m_pSettings == nullptr || Record() == nullptr)
        return true;
    // The Mmax thickness is overwritten on every open with the design's pipe thickness for this
    // kind, then shown read-only. All thicknesses take 0.1 to 999.9 with one decimal.
    m_pSettings->m_adMmax[0] = Record()->m_aPipeThickness[KindNo()];
    ShowEdit(kMmaxThickness, &m_pSettings->m_adMmax[0], 0.1, 999.9, "%3.1f");
    ShowEdit(kHalfThickness, &m_pSettings->m_adHalf[0], 0.1, 999.9, "%3.1f");
    ShowEdit(kSmaxThickness, &m_pSettings->m_adSmax[0], 0.1, 999.9, "%3.1f");
    return true;
}

void CCalcSCDialog::UpdateZoneControls() {
    UpdateData(true);
    // The radios and constants buttons follow the zone flags here. ShowVariantControls runs last,
    // so the chosen variant has the final say over the thickness edits and buttons.
    for (int id : {kHalfConst, kHalfSc, kHalfSc + 1})
        EnableItem(id, m_bHalf != 0);
    for (int id : {kSmaxConst, kSmaxSc, kSmaxSc + 1})
        EnableItem(id, m_bSmax != 0);
    EnableItem(kPositionConst, m_bNamed != 0);
    // One variant for every named position, chosen while the first is shown.
    for (int id : {kNamedSc, kNamedSc + 1})
        EnableItem(id, m_bNamed != 0 && SelectedIndex() == 0);
    for (int id : {kName, kDistance, kPositions, kAdd, kDelete})
        EnableItem(id, m_bNamed != 0);
    ShowVariantControls();
}

// UpdateData(true) reads the current radio choices before any enabling. Variant 0 (SC) enables
// only the thickness edit, and any other variant enables only the constants button. A cleared zone
// flag disables both.
void CCalcSCDialog::ShowVariantControls() {
    UpdateData(true);
    EnableItem(kMmaxThickness, false);
    const struct {
        int flag, variant, thickness, button;
    } zones[3] = {{m_bHalf, m_nVariant[1], kHalfThickness, kHalfConst},
                  {m_bSmax, m_nVariant[2], kSmaxThickness, kSmaxConst},
                  {m_bNamed, m_nVariant[3], kPositionThickness, kPositionConst}};
    for (const auto& z : zones) {
        EnableItem(z.thickness, z.flag != 0 && z.variant == 0);
        EnableItem(z.button, z.flag != 0 && z.variant != 0);
    }
}

// Ends with UpdateZoneControls, so the named radios follow whether the first position is now the
// one selected.
void CCalcSCDialog::OnSelchangePosition() {
    CheckPosition* p = SelectedPosition();
    if (p == nullptr)
        return;
    SetDlgItemText(kName, ToUtf8(p->Name()));
    ShowEdit(kDistance, ZEKO_FIELD(p->dDistance), 0, 999, "%3.3f");
    ShowEdit(kPositionThickness, ZEKO_FIELD(p->adSection[0]), 0.1, 999.9, "%3.1f");
    if (CWnd* w = GetDlgItem(kPositionSet))
        w->SetCheck(IsPileConstantBlockSet(PositionBlock(SelectedIndex())));
    UpdateZoneControls();
}

// The handle stays null for the position edit without a selection, or for any other id, and then
// nothing is validated.
void CCalcSCDialog::OnKillfocusThickness(UINT id) {
    if (m_pSettings == nullptr)
        return;
    DoubleField value;
    if (id == kHalfThickness)
        value = &m_pSettings->m_adHalf[0];
    else if (id == kSmaxThickness)
        value = &m_pSettings->m_adSmax[0];
    else if (CheckPosition* p = SelectedPosition(); p != nullptr && id == kPositionThickness)
        value = ZEKO_FIELD(p->adSection[0]);
    if (!value.IsNull())
        ValidateEditRange(static_cast<int>(id), value, 0.1, 999.9, "%3.1f");
}

int CCalcSCDialog::LoadVariant(COuryokuCalc& e, int variant, double thickness,
                               const PileConstantBlock* block) {
    // The engine section code is 2 for the PHC variant and 1 otherwise. It is written even when
    // the zone is then refused.
    e.m_nScSection = variant == 1 ? 2 : 1;
    // A PHC variant needs complete constants.
    if (variant == 1 && IsPileConstantBlockSet(block) == 0)
        return 0;
    // An SC section without its wall thickness has no stresses to show.
    if (variant != 1 && !(thickness > 0))
        return 0;
    // The thickness goes to section value 0 in both variants. A non-null block is passed to
    // LoadBlock either way, and LoadBlock loads only if the block is complete.
    e.m_adZoneSection[0] = thickness;
    if (block != nullptr)
        LoadBlock(e, block);
    return 1;
}

int CCalcSCDialog::LoadHalfMmaxSection(COuryokuCalc& e) {
    return LoadVariant(e, m_nVariant[1], m_pSettings->m_adHalf[0], &m_HalfConst);
}

int CCalcSCDialog::LoadSmaxSection(COuryokuCalc& e) {
    return LoadVariant(e, m_nVariant[2], m_pSettings->m_adSmax[0], &m_SmaxConst);
}

// The position is set on the engine only after its variant loads. A null block from PositionBlock
// refuses a PHC-variant position.
int CCalcSCDialog::LoadPositionSection(COuryokuCalc& e, int i) {
    const CheckPosition& p = m_pSettings->m_Positions.GetAt(i);
    if (LoadVariant(e, m_nVariant[3], p.adSection[0], PositionBlock(i)) == 0)
        return 0;
    SetEnginePosition(e, p);
    return 1;
}

void CCalcSCDialog::SetupGridHeader() {
    CKuiGrid& g = m_grid;
    const long c = m_nFirstKindCol;
    g.SetCols(c + 9);
    CCalcDialog::SetupGridHeader();
    // Four allowables, four stresses and Ps, each 900 wide. For PHC rows, σsa holds σca', as the
    // template note says.
    const char* row1[9] = {"σca", "σsa", "σsa'", "τa", "σc", "σs", "σs'", "τ", "Ps\n(kN)"};
    for (long i = 0; i < 9; ++i) {
        g.SetTextMatrix(0, c + i, i < 4 ? "許容応力度(N/mm2)" : i < 8 ? "応力度(N/mm2)" : "Ps\n(kN)");
        g.SetTextMatrix(1, c + i, row1[i]);
        g.SetColWidth(c + i, 900);
        g.SetColAlignment(c + i, flexAlignCenterCenter);
        g.SetFixedAlignment(c + i, flexAlignCenterCenter);
    }
    g.SetMergeCol(c + 8, true);
}

bool CCalcSCDialog::IsScRecord(int i) const {
    // Tells SC results from PHC results by slot 20. An index outside the results list counts as
    // not SC.
    return i >= 0 && i < m_Results.GetSize() && m_Results.GetAt(i).item.Slot(20) != kPhcMarker;
}

void CCalcSCDialog::FillKindColumns(const CStressResultList& list) {
    CKuiGrid& g = m_grid;
    const long c = m_nFirstKindCol;
    if (g.GetCols() < c + 9)
        return;
    for (int k = 0; k < list.GetSize() / 2; ++k) {
        const long r = m_nFirstDataRow + 4L * k;
        const StressItem* items[2] = {&list.GetAt(2 * k).item, &list.GetAt(2 * k + 1).item};
        const auto put = [&](long col, int slot) {
            SetCell4Rows(r, col, ValueText(items[0]->Slot(slot)), "", ValueText(items[1]->Slot(slot)), "",
                         false);
        };
        const auto dash = [&](long col) { SetCell4Rows(r, col, "---", "", "---", "", false); };
        const auto colour = [&](long col, const auto& ok) {
            for (int h = 0; h < 2; ++h)
                g.SetCell(CellProperty::ForeColor, r + 2L * h, col, r + 2L * h, col,
                          static_cast<long>(ok(*items[h]) ? m_nOkColour : m_nOutColour));
        };
        const auto within = [](int allow, int value) {
            return
                [=](const StressItem& it) { return std::fabs(it.Slot(allow)) >= std::fabs(it.Slot(value)); };
        };
        // For an SC row, the allowables show slots 16 to 19 and the stresses show 12 to 15 (for
        // example, i = 5 gives 8 + 5 = 13). Each stress passes when |allowable| ≥ |stress|, and Ps
        // shows "---".
        if (items[0]->Slot(20) != kPhcMarker) {
            for (int i = 0; i < 8; ++i)
                put(c + i, i < 4 ? 16 + i : 8 + i);
            for (int i = 0; i < 4; ++i)
                colour(c + 4 + i, within(16 + i, 12 + i));
            dash(c + 8);
            continue;
        }
        // For a PHC row, slot 54 picks the shear mode. Mode 1 shows τa and τ from slots 16 and 17,
        // and any other mode shows Ps from slot 50 judged against slot 3. The σsa' and σs' columns
        // show "---".
        const int mode = static_cast<int>(items[0]->Slot(54));
        put(c, 13);
        put(c + 1, 14);
        dash(c + 2);
        put(c + 4, 11);
        put(c + 5, 12);
        dash(c + 6);
        colour(c + 4, within(13, 11));
        colour(c + 5, [](const StressItem& it) { return it.Slot(12) >= it.Slot(14); });
        if (mode == 1) {
            put(c + 3, 16);
            put(c + 7, 17);
            colour(c + 7, within(16, 17));
            dash(c + 8);
        } else {
            dash(c + 3);
            dash(c + 7);
            put(c + 8, 50);
            colour(c + 8, within(50, 3));
        }
    }
}

void CCalcSCDialog::OnScBeforeRowColChange(long, long, long newRow, long newCol, bool*) {
    // Ignored until the grid is ready.
    if (m_bGridReady == 0)
        return;
    const long c = m_nFirstKindCol;
    // Column 1 is always editable. The allowable columns can be edited only on rows 2 and below
    // whose record, (newRow − 1) / 2, is an SC result. For example, row 5 checks record 2.
    bool editable = newCol == 1;
    if (!editable && newCol >= c && newCol <= c + 3 && newRow >= 2)
        editable = IsScRecord(static_cast<int>((newRow - 1) / 2));
    m_grid.SetEditable(editable ? flexEDKbdMouse : flexEDNone);
}

void CCalcSCDialog::OnAfterEdit(long row, long col) {
    CCalcDialog::OnAfterEdit(row, col);
    const long c = m_nFirstKindCol;
    // After the base handling, an allowable edited on an SC row is stored in slot 16 plus its
    // column offset. For example, column c + 2 goes to slot 18, the slot that FillKindColumns
    // shows there.
    if (col >= c && col <= c + 3 && IsScRecord(static_cast<int>((row - 1) / 2)))
        EditAllowableCell(row, col, 16 + static_cast<int>(col - c));
}

void CCalcSCDialog::OnKeyPressEdit(long, long, short* key) {
    // Keys typed into a grid cell pass through the number filter.
    CKuiGrid::FilterNumberKey(key, false);
}

void CCalcSCDialog::OnKeyDown(short* key, short) {
    // Enter is turned into a right-arrow key.
    if (*key == VK_RETURN)
        *key = VK_RIGHT;
}

int CCalcSCDialog::WriteExcelData(std::string& out) {
    // A PHC row's "---" cells go out empty and unjudged.
    return WriteExcelLines(out, {"SC杭",
                                 0,
                                 {2, 3, 6, 7, 8},
                                 {{ExcelVerdict::kAlways, 5},
                                  {ExcelVerdict::kWhenFilled, 6},
                                  {ExcelVerdict::kWhenFilled, 7},
                                  {ExcelVerdict::kWhenFilled, 8}}});
}

} // namespace zeko
