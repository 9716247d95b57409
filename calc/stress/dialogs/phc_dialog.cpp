// The PHC stress-check dialog: its template, the zone and position constants with their
// indicators, the loaders, the PHC columns with the shear column of the block's shear mode and
// the cut-off resistance of "Mmax" rows, and the export block.
#include "calc/stress/dialogs/phc_dialog.hpp"

#include "calc/section/dialogs/pile_const_dlg.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

#include <cmath>
#include <cstring>

namespace zeko {

namespace {

using P = CCalcPHCDialog;

// Builds the PHC template once, on first call, and returns the same object on every later call.
// The kind-specific controls are added to the shared stress template: three constants buttons
// (M1/2, Smax and the selected named position), each with an indicator checkbox beside it.
const DialogTemplate& PhcTemplate() {
    static const DialogTemplate t = [] {
        using namespace dlg;
        std::vector<ControlTemplate> kind = {
            Static(-1, "杭の種類", {168, 17, 32, 10}),
            Edit(P::kClass, {202, 15, 30, 12}).ReadOnly(),
            Static(P::kNote, "※杭定数は上杭固定", {62, 36, 100, 10}),
            Button(P::kHalfConst, "杭定数", {62, 52, 44, 14}),
            CheckBox(P::kHalfSet, "", {110, 54, 10, 10}),
            Button(P::kSmaxConst, "杭定数", {62, 70, 44, 14}),
            CheckBox(P::kSmaxSet, "", {110, 72, 10, 10}),
            Button(P::kPositionConst, "杭定数", {196, 102, 44, 14}),
            CheckBox(P::kPositionSet, "", {244, 104, 10, 10}),
        };
        // The kind controls are handed over by move. The trailing arguments "反転", 0 and 6 are
        // passed to StressDialogTemplate as they stand.
        return StressDialogTemplate(P::kTemplateId, "応力度計算(PHC杭)", 563, std::move(kind), "反転", 0, 6);
    }();
    return t;
}

} // namespace

// The public constructor goes through the protected one so that the base is built with this
// class's template id, and then attaches the PHC template. Derived dialogs call the protected
// constructor directly and attach their own template instead.
CCalcPHCDialog::CCalcPHCDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                               const int16_t (*selection)[COuryokuCalc::kSelectionPiles],
                               NegativeFrictionBlock* nsf)
    : CCalcPHCDialog(parent, settings, previous, selection, nsf, kTemplateId) {
    SetTemplate(&PhcTemplate());
}

CCalcPHCDialog::CCalcPHCDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                               const int16_t (*selection)[COuryokuCalc::kSelectionPiles],
                               NegativeFrictionBlock* nsf, int templateId)
    : CCalcDialog(parent, settings, previous, selection, nsf, templateId) {}

// Chains onto the base map. Each of the three constants buttons goes to OnPileConstButton, and
// each of the three indicators goes to OnIndicatorClicked. The handler tells them apart by the id
// it receives, so the ids in each range must stay in the order that the handlers test.
const MessageMap* CCalcPHCDialog::ClassMessageMap() {
    static const MessageMap map =
        MessageMapBuilder<CCalcPHCDialog>(CCalcDialog::ClassMessageMap())
            .CommandRange(kHalfConst, kPositionConst, &CCalcPHCDialog::OnPileConstButton)
            .CommandRange(kHalfSet, kPositionSet, &CCalcPHCDialog::OnIndicatorClicked)
            .Build();
    return &map;
}

const MessageMap* CCalcPHCDialog::GetMessageMap() const {
    return ClassMessageMap();
}

// Runs the base colouring first, then gives the note under the kind label the fixed colour
// 0xFF0000.
void CCalcPHCDialog::OnCtlColor() {
    CCalcDialog::OnCtlColor();
    if (CWnd* note = GetDlgItem(kNote))
        note->SetTextColor(0xFF0000);
}

// Returns null when there are no settings, when i is outside the constants list, or when the
// constants list and the settings' position list differ in length. Callers treat null as "not
// set", so a mismatch blocks every named position rather than pairing constants with the wrong
// position.
PileConstantBlock* CCalcPHCDialog::PositionBlock(int i) {
    if (m_pSettings == nullptr || i < 0 || i >= static_cast<int>(m_PositionConst.size()) ||
        m_PositionConst.size() != static_cast<std::size_t>(m_pSettings->m_Positions.GetSize()))
        return nullptr;
    return &m_PositionConst[static_cast<std::size_t>(i)];
}

bool CCalcPHCDialog::OnInitDialog() {
    // After the base set-up, the Mmax control is disabled and each indicator is set from whether
    // its block of constants is complete.
    CCalcDialog::OnInitDialog();
    EnableItem(kMmax, false);
    if (CWnd* w = GetDlgItem(kHalfSet))
        w->SetCheck(IsPileConstantBlockSet(&m_HalfConst));
    if (CWnd* w = GetDlgItem(kSmaxSet))
        w->SetCheck(IsPileConstantBlockSet(&m_SmaxConst));
    const CDesignRecord* r = Record();
    // The pile class is read from the design record at this dialog's kind index. Classes 1 to 3
    // map to the names below, and any other value, or a missing record, leaves the field empty.
    // For example, class 2 shows names[1], "B種".
    const int pileClass = r != nullptr ? r->m_aPileClass[KindNo()] : 0;
    const char* names[] = {"A種", "B種", "C種"};
    SetDlgItemText(kClass, pileClass >= 1 && pileClass <= 3 ? names[pileClass - 1] : "");
    return true;
}

void CCalcPHCDialog::UpdateZoneControls() {
    // UpdateData(true) must come first: it reads the zone checkboxes into m_bHalf, m_bSmax and
    // m_bNamed, and the enabling below depends on those values.
    UpdateData(true);
    EnableItem(kHalfConst, m_bHalf != 0);
    EnableItem(kSmaxConst, m_bSmax != 0);
    for (int id : {kName, kPositionConst, kDistance, kPositions, kAdd, kDelete})
        EnableItem(id, m_bNamed != 0);
}

void CCalcPHCDialog::OnSelchangePosition() {
    // Does nothing without a selection. Otherwise it shows the name and the distance (0 to 999,
    // three decimals), then sets the position indicator from that position's constants block.
    CheckPosition* p = SelectedPosition();
    if (p == nullptr)
        return;
    SetDlgItemText(kName, ToUtf8(p->Name()));
    ShowEdit(kDistance, ZEKO_FIELD(p->dDistance), 0, 999, "%3.3f");
    if (CWnd* w = GetDlgItem(kPositionSet))
        w->SetCheck(IsPileConstantBlockSet(PositionBlock(SelectedIndex())));
}

void CCalcPHCDialog::OnAddPosition() {
    if (m_pSettings == nullptr)
        return;
    // The settings' position list and m_PositionConst are grown together, so PositionBlock keeps
    // finding equal lengths. The new position starts with an empty block, so its indicator is off.
    m_pSettings->m_Positions.AddBlank();
    m_PositionConst.push_back(PileConstantBlock{});
    // The combo is refilled and the new last entry is selected. OnSelchangePosition then loads
    // that entry into the edits.
    FillPositionCombo();
    if (auto* combo = GetDlgItemAs<CComboBox>(kPositions))
        combo->SetCurSel(combo->GetCount() - 1);
    OnSelchangePosition();
}

void CCalcPHCDialog::OnDeletePosition() {
    const int i = SelectedIndex();
    // An index outside the settings list, including -1 with no selection, leaves both lists
    // unchanged.
    if (m_pSettings == nullptr || i < 0 || i >= m_pSettings->m_Positions.GetSize())
        return;
    m_pSettings->m_Positions.RemoveAt(i);
    // The constants entry is erased only if it exists. If the lists were already out of step they
    // stay unequal, and PositionBlock then refuses every position.
    if (i < static_cast<int>(m_PositionConst.size()))
        m_PositionConst.erase(m_PositionConst.begin() + i);
    FillPositionCombo();
    auto* combo = GetDlgItemAs<CComboBox>(kPositions);
    if (combo != nullptr && combo->GetCount() > 0) {
        // The selection moves to the entry that took the deleted one's place, or to the new last
        // entry. For example, deleting index 3 of 4 selects index 2. An empty combo keeps no
        // selection and refreshes nothing.
        combo->SetCurSel(std::min(i, combo->GetCount() - 1));
        OnSelchangePosition();
    }
}

void CCalcPHCDialog::OnPileConstButton(UINT id) {
    PileConstantBlock* target = nullptr;
    int indicator = 0;
    // Picks the block and its indicator from the button id. Any id other than the two zone buttons
    // is taken as the position button, and its block can be null, which aborts the handler.
    if (id == kHalfConst) {
        target = &m_HalfConst;
        indicator = kHalfSet;
    } else if (id == kSmaxConst) {
        target = &m_SmaxConst;
        indicator = kSmaxSet;
    } else {
        target = PositionBlock(SelectedIndex());
        indicator = kPositionSet;
    }
    if (target == nullptr)
        return;
    PileConstantBlock work;
    // The editor works on a copy. The block is overwritten only when the dialog closes with IDOK,
    // so Cancel leaves the stored constants as they were.
    std::memcpy(&work, target, sizeof work);
    {
        // The inner scope ends the constants dialog before the indicator is refreshed from the
        // block as it now stands.
        CPileConstDlg dlg(this, &work, Record());
        if (dlg.DoModal() == IDOK)
            std::memcpy(target, &work, sizeof work);
    }
    if (CWnd* w = GetDlgItem(indicator))
        w->SetCheck(IsPileConstantBlockSet(target));
}

void CCalcPHCDialog::OnIndicatorClicked(UINT id) {
    // The indicators only show whether the constants are complete.
    if (CWnd* w = GetDlgItem(static_cast<int>(id)))
        w->SetCheck(w->GetCheck() == 1 ? 0 : 1);
}

int CCalcPHCDialog::LoadBlock(COuryokuCalc& e, const PileConstantBlock* block) {
    // Returns 0 and leaves the engine unchanged when the block is null or incomplete. Otherwise it
    // copies each constant into the engine's zone set and returns 1.
    if (IsPileConstantBlockSet(block) == 0)
        return 0;
    PileConstantBlock b;
    std::memcpy(&b, block, sizeof b);
    ZonePhcConstants& z = e.m_Zone;
    z.m_nClass = b.m_nPileClass;
    z.m_dDiameter = b.m_dDiameter;
    z.m_dThickness = b.m_dThickness;
    z.m_dPrestress = b.m_dPrestress;
    z.m_dYoung = b.m_dYoungModulus;
    z.m_dInertia = b.m_dInertia;
    z.m_dArea = b.m_dSectionArea;
    z.m_dModulus = b.m_dSectionModulus;
    z.m_dConcAllow = b.m_dConcAllow;
    z.m_dAllowTension = b.m_dAllowTension;
    z.m_dAllowTensionEq = b.m_dAllowTensionEq;
    z.m_dAllowShear = b.m_dAllowShear;
    z.m_dAllowShearEq = b.m_dAllowShearEq;
    z.m_dSpiralArea = b.m_dSpiralArea;
    z.m_dSpiralPitch = b.m_dSpiralPitch;
    z.m_dSpiralAllow = b.m_dSpiralAllow;
    z.m_dSpiralAllowEq = b.m_dSpiralAllowEq;
    z.m_dPcCover = b.m_dPcCover;
    z.m_nShearMethod = b.m_nShearMethod;
    z.m_nRectConvert = b.m_nRectConvert;
    return 1;
}

// Loads nothing for the Mmax zone and always reports success.
int CCalcPHCDialog::LoadMmaxSection(COuryokuCalc&) {
    return 1;
}

// The M1/2 zone runs only with a complete block.
int CCalcPHCDialog::LoadHalfMmaxSection(COuryokuCalc& e) {
    return LoadBlock(e, &m_HalfConst);
}

// The Smax zone runs only with a complete block.
int CCalcPHCDialog::LoadSmaxSection(COuryokuCalc& e) {
    return LoadBlock(e, &m_SmaxConst);
}

int CCalcPHCDialog::LoadPositionSection(COuryokuCalc& e, int i) {
    // A position runs only when its block exists and is complete. A non-null block also means
    // m_pSettings is set and i is in range, so the GetAt below is within the list.
    const PileConstantBlock* block = PositionBlock(i);
    if (IsPileConstantBlockSet(block) == 0)
        return 0;
    SetEnginePosition(e, m_pSettings->m_Positions.GetAt(i));
    return LoadBlock(e, block);
}

void CCalcPHCDialog::SetupGridHeader() {
    CKuiGrid& g = m_grid;
    const long c = m_nFirstKindCol;
    // Sizes the grid to hold the nine PHC columns before the shared header is laid out.
    g.SetCols(c + 9);
    CCalcDialog::SetupGridHeader();
    const char* heads[9][2] = {
        {"許容応力度(N/mm2)", "σca"}, {"許容応力度(N/mm2)", "σca'"}, {"許容応力度(N/mm2)", "τa"},
        {"応力度(N/mm2)", "σmax"},    {"応力度(N/mm2)", "σmin"},     {"応力度(N/mm2)", "τ"},
        {"Ps\n(kN)", "Ps\n(kN)"},     {"カットオフ", "Ma"},          {"カットオフ", "Ha"}};
    for (long i = 0; i < 9; ++i) {
        g.SetTextMatrix(0, c + i, heads[i][0]);
        g.SetTextMatrix(1, c + i, heads[i][1]);
        g.SetColWidth(c + i, 950);
        g.SetColAlignment(c + i, flexAlignCenterCenter);
        g.SetFixedAlignment(c + i, flexAlignCenterCenter);
    }
    // Columns 2, 5 and 6 (τa, τ and Ps) are explicitly unhidden. FillKindColumns blanks the ones
    // that do not belong to a row's shear mode.
    for (long i : {2L, 5L, 6L})
        g.SetColHidden(c + i, false);
    // The Ps column is marked for merging.
    g.SetMergeCol(c + 6, true);
}

void CCalcPHCDialog::FillKindColumns(const CStressResultList& list) {
    CKuiGrid& g = m_grid;
    const long c = m_nFirstKindCol;
    // Returns without writing if the grid has too few columns, as when SetupGridHeader has not
    // run.
    if (g.GetCols() < c + 9)
        return;
    const CDesignRecord* rec = Record();
    // The cut-off columns are filled only when the design's cut-off setting is 2.
    const bool cutoff = rec != nullptr && rec->m_nCutoff == 2;

    const auto colour = [&](long row, long col, bool ok) {
        g.SetCell(CellProperty::ForeColor, row, col, row, col,
                  static_cast<long>(ok ? m_nOkColour : m_nOutColour));
    };
    // Results come in pairs, and each pair fills four grid rows: the first item in row r, the
    // second in row r + 2. A trailing unpaired result is ignored. For k = 1, items 2 and 3 go to
    // m_nFirstDataRow + 4 and m_nFirstDataRow + 6.
    for (int k = 0; k < list.GetSize() / 2; ++k) {
        const long r = m_nFirstDataRow + 4L * k;
        const StressResult& first = list.GetAt(2 * k);
        const StressItem* items[2] = {&first.item, &list.GetAt(2 * k + 1).item};
        // Slot 54 of the pair's first item picks the shear mode. Mode 1 fills τa and τ, mode 2
        // fills Ps, and any other value blanks all three.
        const int mode = static_cast<int>(first.item.Slot(54));
        const auto put = [&](long col, int slot) {
            SetCell4Rows(r, col, ValueText(items[0]->Slot(slot)), "", ValueText(items[1]->Slot(slot)), "",
                         false);
        };
        const auto clear = [&](long col) {
            for (long row = r; row <= r + 3; ++row)
                g.SetTextMatrix(row, col, "");
        };
        put(c, 13);
        put(c + 1, 14);
        put(c + 3, 11);
        put(c + 4, 12);
        if (mode == 1) {
            put(c + 2, 16);
            put(c + 5, 17);
        } else {
            clear(c + 2);
            clear(c + 5);
        }
        if (mode == 2)
            put(c + 6, 50);
        else
            clear(c + 6);
        for (int h = 0; h < 2; ++h) {
            const StressItem& it = *items[h];
            const long row = r + 2L * h;
            // σmax passes when |slot 13| ≥ |slot 11|. σmin passes when slot 12 ≥ slot 14, compared
            // with signs. τ and Ps are coloured only in their own mode.
            colour(row, c + 3, std::fabs(it.Slot(13)) >= std::fabs(it.Slot(11)));
            colour(row, c + 4, it.Slot(12) >= it.Slot(14));
            if (mode == 1)
                colour(row, c + 5, std::fabs(it.Slot(16)) >= std::fabs(it.Slot(17)));
            if (mode == 2)
                colour(row, c + 6, std::fabs(it.Slot(50)) >= std::fabs(it.Slot(3)));
        }
        // The cut-off cells are always blanked first, so rows that are not Mmax, or designs
        // without cut-off, never keep stale values.
        clear(c + 7);
        clear(c + 8);
        // The position text is bounded by its buffer size, so a name filling the whole buffer
        // without a terminator is still compared within bounds.
        if (!cutoff ||
            std::string_view(first.szPosition, strnlen(first.szPosition, sizeof first.szPosition)) != "Mmax")
            continue;
        // Ma compares the sum of cut-off values 36 and 37 with value 7, and Ha compares the sum of
        // 39 and 40 with value 8.
        const struct {
            long col;
            double resisting, acting;
        } cells[2] = {{c + 7, first.cutoff[36] + first.cutoff[37], first.cutoff[7]},
                      {c + 8, first.cutoff[39] + first.cutoff[40], first.cutoff[8]}};
        for (const auto& cell : cells) {
            // For example, a resistance of 10 + 5 = 15 against an acting value of -12 passes,
            // because |-12| ≤ |15|. Row r then shows 15 and row r + 2 shows "≧ -12.00".
            const bool ok = std::fabs(cell.acting) <= std::fabs(cell.resisting);
            g.SetTextMatrix(r, cell.col, ValueText(cell.resisting));
            g.SetTextMatrix(r + 2, cell.col, Format(ok ? "≧ %0.2f" : "< %0.2f", cell.acting));
            colour(r, cell.col, ok);
        }
    }
}

int CCalcPHCDialog::WriteExcelData(std::string& out) {
    // The cut-off columns stay in the grid; the shear column of the other mode is empty.
    return WriteExcelLines(out, {"PHC杭",
                                 2,
                                 {},
                                 {{ExcelVerdict::kAlways, 3},
                                  {ExcelVerdict::kAlways, 4},
                                  {ExcelVerdict::kWhenFilled, 5},
                                  {ExcelVerdict::kWhenFilled, 6}}});
}

} // namespace zeko
