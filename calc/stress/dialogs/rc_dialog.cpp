// The RC stress-check dialog: its template, the bar edits with their pitches, the zone loaders,
// the RC columns of the result grid and the RC export block.
#include "calc/stress/dialogs/rc_dialog.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/help_topics.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zeko {

namespace {

using R = CCalcRCDialog;

// Builds one zone row of controls. The edits sit 2 units above the labels' y so that the two line
// up. The pitch static gets its own id so that ShowBarPitch can write into it later. When disabled
// is set, both edits start disabled.
std::vector<ControlTemplate> ZoneBars(int y, int bar, int count, int pitch, bool disabled) {
    using namespace dlg;
    ControlTemplate barEdit = Edit(bar, {94, y - 2, 20, 12}).Right();
    ControlTemplate countEdit = Edit(count, {124, y - 2, 24, 12}).Right();
    if (disabled) {
        barEdit.Disabled();
        countEdit.Disabled();
    }
    return {Static(-1, "１段目 D", {60, y, 34, 10}),    std::move(barEdit),
            Static(-1, "－", {116, y, 8, 10}),          std::move(countEdit),
            Static(-1, "本　ｃｔｃ", {150, y, 32, 10}), Static(pitch, "", {182, y, 28, 10}).Right(),
            Static(-1, "mm", {212, y, 14, 10})};
}

// Builds the RC template once. The Mmax row at y = 36 starts disabled, and the M1/2 and Smax rows
// at 54 and 72 are editable. The named-position row sits at x = 232, with the help button beside
// it.
const DialogTemplate& RcTemplate() {
    static const DialogTemplate t = [] {
        using namespace dlg;
        std::vector<ControlTemplate> kind;
        for (auto v : {ZoneBars(36, R::kMmaxBar, R::kMmaxCount, R::kMmaxPitch, true),
                       ZoneBars(54, R::kHalfBar, R::kHalfCount, R::kHalfPitch, false),
                       ZoneBars(72, R::kSmaxBar, R::kSmaxCount, R::kSmaxPitch, false)})
            for (ControlTemplate& c : v)
                kind.push_back(std::move(c));
        const int x = 232;
        std::vector<ControlTemplate> more = {
            Static(R::kBarNote, "※Mmaxの配筋は変更できません。", {14, 92, 170, 10}),
            Static(-1, "１段目鉄筋 D", {x, 106, 46, 10}),
            Edit(R::kPositionBar, {x + 48, 104, 20, 12}).Right(),
            Static(-1, "－", {x + 70, 106, 8, 10}),
            Edit(R::kPositionCount, {x + 80, 104, 24, 12}).Right(),
            Static(-1, "本　ｃｔｃ", {x + 106, 106, 32, 10}),
            Static(R::kPositionPitch, "", {x + 138, 106, 28, 10}).Right(),
            Static(-1, "mm", {x + 168, 106, 14, 10}),
            Button(R::kHelp, "杭定数(参考)", {426, 94, 62, 16}),
        };
        for (ControlTemplate& c : more)
            kind.push_back(std::move(c));
        return StressDialogTemplate(R::kTemplateId, "応力度計算(RC杭)", 563, std::move(kind), "反転", 36);
    }();
    return t;
}

// Writes the bar designation to section value 0 and the count to section value 2, even when they
// are negative. It returns 1 only when both are non-negative.
int LoadBars(COuryokuCalc& e, double bar, double count) {
    e.m_adZoneSection[0] = bar;
    e.m_adZoneSection[2] = count;
    return bar >= 0 && count >= 0 ? 1 : 0;
}

} // namespace

// Builds the base with the RC template id and attaches the RC template.
CCalcRCDialog::CCalcRCDialog(CWnd* parent, CCheckPositionSettings* settings, CStressResultList* previous,
                             const int16_t (*selection)[COuryokuCalc::kSelectionPiles],
                             NegativeFrictionBlock* nsf)
    : CCalcDialog(parent, settings, previous, selection, nsf, kTemplateId) {
    SetTemplate(&RcTemplate());
}

// Each bar and count edit is mapped as a single-id range, so its own id reaches the handler, and
// BarsOf turns that id back into a zone.
const MessageMap* CCalcRCDialog::ClassMessageMap() {
    static const MessageMap map =
        MessageMapBuilder<CCalcRCDialog>(CCalcDialog::ClassMessageMap())
            .ControlRange(EN_KILLFOCUS, kMmaxBar, kMmaxBar, &CCalcRCDialog::OnKillfocusBar)
            .ControlRange(EN_KILLFOCUS, kHalfBar, kHalfBar, &CCalcRCDialog::OnKillfocusBar)
            .ControlRange(EN_KILLFOCUS, kSmaxBar, kSmaxBar, &CCalcRCDialog::OnKillfocusBar)
            .ControlRange(EN_KILLFOCUS, kPositionBar, kPositionBar, &CCalcRCDialog::OnKillfocusBar)
            .ControlRange(EN_KILLFOCUS, kMmaxCount, kMmaxCount, &CCalcRCDialog::OnKillfocusCount)
            .ControlRange(EN_KILLFOCUS, kHalfCount, kHalfCount, &CCalcRCDialog::OnKillfocusCount)
            .ControlRange(EN_KILLFOCUS, kSmaxCount, kSmaxCount, &CCalcRCDialog::OnKillfocusCount)
            .ControlRange(EN_KILLFOCUS, kPositionCount, kPositionCount, &CCalcRCDialog::OnKillfocusCount)
            .Command(kHelp, &CCalcRCDialog::OnHelp)
            .Build();
    return &map;
}

const MessageMap* CCalcRCDialog::GetMessageMap() const {
    return ClassMessageMap();
}

int CCalcRCDialog::ShearApproach() const {
    // Returns 0, which matches neither approach, when there is no design record.
    const CDesignRecord* r = Record();
    return r != nullptr ? r->m_nShearMethod : 0;
}

void CCalcRCDialog::OnCtlColor() {
    CCalcDialog::OnCtlColor();
    if (CWnd* note = GetDlgItem(kBarNote))
        note->SetTextColor(0xFF0000);
}

// A zone's bar id and count id both map to the same pair of fields and the same pitch static. Any
// other id falls through to the selected position, and gives null handles when nothing is
// selected.
CCalcRCDialog::Bars CCalcRCDialog::BarsOf(UINT id) const {
    CCheckPositionSettings* s = m_pSettings;
    switch (id) {
    case kMmaxBar:
    case kMmaxCount:
        return {&s->m_adMmax[0], &s->m_adMmax[2], kMmaxPitch};
    case kHalfBar:
    case kHalfCount:
        return {&s->m_adHalf[0], &s->m_adHalf[2], kHalfPitch};
    case kSmaxBar:
    case kSmaxCount:
        return {&s->m_adSmax[0], &s->m_adSmax[2], kSmaxPitch};
    default:
        if (CheckPosition* p = SelectedPosition())
            return {ZEKO_FIELD(p->adSection[0]), ZEKO_FIELD(p->adSection[2]), kPositionPitch};
        return {nullptr, nullptr, kPositionPitch};
    }
}

bool CCalcRCDialog::OnInitDialog() {
    CCalcDialog::OnInitDialog();
    // Without settings or a design record, the edits are left unfilled.
    if (m_pSettings == nullptr || Record() == nullptr)
        return true;
    // Relies on each count id being its bar id plus 1 (2608/2609, 2611/2612, 2628/2629). Bars are
    // shown from 0 to 99 and counts from 0 to 1000.
    for (int id : {kMmaxBar, kHalfBar, kSmaxBar}) {
        const Bars b = BarsOf(static_cast<UINT>(id));
        ShowEdit(id, b.bar, 0, 99, "%2.0f");
        ShowEdit(id + 1, b.count, 0, 1000, "%3.0f");
        ShowBarPitch(b.pitch, b.count.Get());
    }
    return true;
}

void CCalcRCDialog::UpdateZoneControls() {
    UpdateData(true);
    // The Mmax bars are never editable, whatever the zone flags say, which fits the note shown
    // under them.
    EnableItem(kMmaxBar, false);
    EnableItem(kMmaxCount, false);
    EnableItem(kHalfBar, m_bHalf != 0);
    EnableItem(kHalfCount, m_bHalf != 0);
    EnableItem(kSmaxBar, m_bSmax != 0);
    EnableItem(kSmaxCount, m_bSmax != 0);
    for (int id : {kPositionBar, kPositionCount, kName, kDistance, kPositions, kAdd, kDelete})
        EnableItem(id, m_bNamed != 0);
}

void CCalcRCDialog::OnSelchangePosition() {
    CheckPosition* p = SelectedPosition();
    if (p == nullptr)
        return;
    SetDlgItemText(kName, ToUtf8(p->Name()));
    // The distance range here runs from 0 to 1000. The bar and count take the same ranges as the
    // zone rows, and the pitch is shown from the position's count.
    ShowEdit(kDistance, ZEKO_FIELD(p->dDistance), 0, 1000, "%3.3f");
    ShowEdit(kPositionBar, ZEKO_FIELD(p->adSection[0]), 0, 99, "%2.0f");
    ShowEdit(kPositionCount, ZEKO_FIELD(p->adSection[2]), 0, 1000, "%3.0f");
    ShowBarPitch(kPositionPitch, p->adSection[2]);
}

void CCalcRCDialog::OnKillfocusBar(UINT id) {
    const Bars b = BarsOf(id);
    // A position edit that loses focus with nothing selected has a null handle and is not
    // validated.
    if (!b.bar.IsNull())
        ValidateEditBarSize(static_cast<int>(id), b.bar);
}

void CCalcRCDialog::OnKillfocusCount(UINT id) {
    const Bars b = BarsOf(id);
    if (b.count.IsNull())
        return;
    // The pitch is refreshed only when validation returns 1, so a rejected count leaves the old
    // pitch shown.
    if (ValidateEditCount(static_cast<int>(id), b.count) == 1)
        ShowBarPitch(b.pitch, b.count.Get());
}

void CCalcRCDialog::OnHelp() {
    GetServices().ShowHelp("help", HelpTopicId::Contents);
}

int CCalcRCDialog::LoadMmaxSection(COuryokuCalc& e) {
    return LoadBars(e, m_pSettings->m_adMmax[0], m_pSettings->m_adMmax[2]);
}

int CCalcRCDialog::LoadHalfMmaxSection(COuryokuCalc& e) {
    return LoadBars(e, m_pSettings->m_adHalf[0], m_pSettings->m_adHalf[2]);
}

int CCalcRCDialog::LoadSmaxSection(COuryokuCalc& e) {
    return LoadBars(e, m_pSettings->m_adSmax[0], m_pSettings->m_adSmax[2]);
}

int CCalcRCDialog::LoadPositionSection(COuryokuCalc& e, int i) {
    // The position is set on the engine before its bars are loaded. The result follows LoadBars
    // alone.
    const CheckPosition& p = m_pSettings->m_Positions.GetAt(i);
    SetEnginePosition(e, p);
    return LoadBars(e, p.adSection[0], p.adSection[2]);
}

void CCalcRCDialog::SetupGridHeader() {
    CKuiGrid& g = m_grid;
    const long c = m_nFirstKindCol;
    g.SetCols(c + 7);
    CCalcDialog::SetupGridHeader();
    const char* heads[7][2] = {{"許容応力度(N/mm2)", "σca"}, {"許容応力度(N/mm2)", "σsa"},
                               {"許容応力度(N/mm2)", "τa"},  {"応力度(N/mm2)", "σc"},
                               {"応力度(N/mm2)", "σs"},      {"応力度(N/mm2)", "τ"},
                               {"Ps\n(kN)", "Ps\n(kN)"}};
    for (long i = 0; i < 7; ++i) {
        g.SetTextMatrix(0, c + i, heads[i][0]);
        g.SetTextMatrix(1, c + i, heads[i][1]);
        g.SetColWidth(c + i, 950);
        g.SetColAlignment(c + i, flexAlignCenterCenter);
        g.SetFixedAlignment(c + i, flexAlignCenterCenter);
    }
    g.SetMergeCol(c + 6, true);
    // With approach 1, τa and τ are shown and Ps is hidden. With any other approach, τa and τ are
    // hidden and Ps is shown.
    const bool concrete = ShearApproach() == 1;
    g.SetColHidden(c + 2, !concrete);
    g.SetColHidden(c + 5, !concrete);
    g.SetColHidden(c + 6, concrete);
    // The pitch statics are cleared whenever the header is rebuilt.
    for (int id : {kMmaxPitch, kHalfPitch, kSmaxPitch, kPositionPitch})
        SetDlgItemText(id, "");
}

void CCalcRCDialog::FillKindColumns(const CStressResultList& list) {
    const long c = m_nFirstKindCol;
    if (m_grid.GetCols() < c + 7)
        return;
    const int approach = ShearApproach();
    // Each grid column names the result slot it shows, the slot that judges it (-1 for no colour),
    // and the approach needed for that colour (0 for any).
    struct Column {
        int slot;
        int allowSlot; // -1 no colour
        int approach;  // 0 any
    };
    // The three allowables are shown uncoloured. σc is judged against slot 24, σs against 25, and
    // τ against 30 under approach 1. Ps (slot 50) is judged against slot 3 under approach 2.
    const Column columns[7] = {{24, -1, 0}, {25, -1, 0}, {30, -1, 0}, {21, 24, 0},
                               {22, 25, 0}, {23, 30, 1}, {50, 3, 2}};
    // As in the other kinds, each pair of results fills four rows, with the second item two rows
    // below the first. An unpaired last result is skipped.
    for (int k = 0; k < list.GetSize() / 2; ++k) {
        const long r = m_nFirstDataRow + 4L * k;
        const StressItem* items[2] = {&list.GetAt(2 * k).item, &list.GetAt(2 * k + 1).item};
        for (int i = 0; i < 7; ++i) {
            const Column& col = columns[i];
            // Every column is filled for both items, even a shear column the approach hides. Only
            // the colouring depends on the approach.
            SetCell4Rows(r, c + i, ValueText(items[0]->Slot(col.slot)), "",
                         ValueText(items[1]->Slot(col.slot)), "", false);
            if (col.allowSlot < 0 || (col.approach != 0 && col.approach != approach))
                continue;
            for (int h = 0; h < 2; ++h) {
                const double v = items[h]->Slot(col.slot), allow = items[h]->Slot(col.allowSlot);
                // Ps is a resistance: enough when it reaches the acting shear.
                const bool ok = col.slot == 50 ? v >= std::fabs(allow) : std::fabs(allow) >= std::fabs(v);
                m_grid.SetCell(CellProperty::ForeColor, r + 2L * h, c + i, r + 2L * h, c + i,
                               static_cast<long>(ok ? m_nOkColour : m_nOutColour));
            }
        }
    }
}

int CCalcRCDialog::WriteExcelData(std::string& out) {
    // The shear verdict of the approach in use; the other one's field stays empty.
    const int approach = ShearApproach();
    // Verdict 5 is written only under approach 1 and verdict 6 only under approach 2. With
    // approach 0, neither is written.
    const auto shear = [&](int which) {
        return approach == which ? ExcelVerdict::kAlways : ExcelVerdict::kNever;
    };
    return WriteExcelLines(
        out, {"RC杭",
              0,
              {},
              {{ExcelVerdict::kAlways, 3}, {ExcelVerdict::kAlways, 4}, {shear(1), 5}, {shear(2), 6}}});
}

} // namespace zeko
