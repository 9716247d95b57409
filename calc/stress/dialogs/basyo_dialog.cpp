// The cast-in-place stress-check dialog: its template, the two bar layers with their pitches, the
// zone loaders, the side dialogs on record copies, the stress columns and the export block.
#include "calc/stress/dialogs/basyo_dialog.hpp"

#include "calc/section/dialogs/rebar_amount_check_dlg.hpp"
#include "calc/section/dialogs/ring_design_dlg.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

#include <cmath>

namespace zeko {

namespace {

using B = CCalcBasyoDialog;

// Builds one bar-layer row as seven controls laid out rightward from x: label, designation edit,
// separator, count edit, text, a right-aligned static that receives the computed pitch, and the
// unit. The edits start 2 units above y and are 12 high, so they centre on the 10-high statics.
std::vector<ControlTemplate> LayerRow(int x, int y, const char* label, int bar, int count, int pitch) {
    using namespace dlg;
    return {Static(-1, label, {x, y, 44, 10}),
            Edit(bar, {x + 44, y - 2, 20, 12}).Right(),
            Static(-1, "－", {x + 66, y, 8, 10}),
            Edit(count, {x + 76, y - 2, 24, 12}).Right(),
            Static(-1, "本　ｃｔｃ", {x + 102, y, 32, 10}),
            Static(pitch, "", {x + 134, y, 28, 10}).Right(),
            Static(-1, "mm", {x + 164, y, 14, 10})};
}

// The template is built once, on the first call, into a function-local static, and the same
// reference is returned afterwards. The constructor hands its address to SetTemplate, so it must
// outlive every dialog that uses it.
const DialogTemplate& BasyoTemplate() {
    static const DialogTemplate t = [] {
        std::vector<ControlTemplate> kind;
        // Moves each control of a returned row into kind, keeping the order in which rows are
        // added.
        const auto add = [&](std::vector<ControlTemplate> v) {
            for (ControlTemplate& c : v)
                kind.push_back(std::move(c));
        };
        // These are the y positions of the base template's Mmax, M1/2 and Smax check boxes, so
        // zones 0 to 2 (the ValuesOf order) line up with their boxes.
        const int ys[3] = {36, 54, 72};
        for (int z = 0; z < 3; ++z) {
            const B::ZoneIds& ids = B::kZones[z];
            // Each row spans 178 units (164 + 14), so layer 1 at x 60 ends at 238, before layer 2
            // begins at 244.
            add(LayerRow(60, ys[z], "１段目 D", ids.bar1, ids.count1, ids.pitch1));
            add(LayerRow(244, ys[z], "２段目 D", ids.bar2, ids.count2, ids.pitch2));
        }
        // 436 is 196 plus the namedShift of 240 passed below, which is the column of the base
        // template's 任意 controls. The position's two rows sit under its distance edit at y 88.
        const int x = 436;
        const B::ZoneIds& p = B::kZones[3];
        add(LayerRow(x, 106, "１段目鉄筋 D", p.bar1, p.count1, p.pitch1));
        add(LayerRow(x, 120, "２段目鉄筋 D", p.bar2, p.count2, p.pitch2));
        // At y 92 these buttons stay inside the group box, which reaches y 136 (4 + 112 +
        // extraHeight 20).
        add({dlg::Button(B::kRingDesign, "鉄筋かご補強リングの設計", {14, 92, 100, 14}),
             dlg::Button(B::kRebarAmount, "最小最大鉄筋量", {118, 92, 70, 14})});
        // An extraHeight of 20 grows the group box and moves the results label and grid 20 units
        // down, while the grid shrinks by the same amount.
        return StressDialogTemplate(B::kTemplateId, "応力度計算(場所打ち杭)", 700, std::move(kind), "反転",
                                    240, 20);
    }();
    return t;
}

// Maps zero, any negative value and NaN (for which v > 0 is false) to 0.0, so a missing layer adds
// nothing to the amounts below.
double ZeroWhenUnset(double v) {
    return v > 0 ? v : 0.0;
}

} // namespace

// The base constructor handles the record copy, the selection and the check flags. This
// constructor keeps the ring block for the ring dialog and swaps in the template built above,
// which carries the same kTemplateId.
CCalcBasyoDialog::CCalcBasyoDialog(CWnd* parent, CCheckPositionSettings* settings,
                                   CStressResultList* previous,
                                   const int16_t (*selection)[COuryokuCalc::kSelectionPiles],
                                   NegativeFrictionBlock* nsf, RingDesignResult* ringBlock)
    : CCalcDialog(parent, settings, previous, selection, nsf, kTemplateId), m_pRingBlock(ringBlock) {
    SetTemplate(&BasyoTemplate());
}

// Chains to the base map so the common commands still reach CCalcDialog. Each bar and count edit
// is registered as a one-id range so that the handler receives the control id and can tell which
// field lost focus.
const MessageMap* CCalcBasyoDialog::ClassMessageMap() {
    static const MessageMap map = [] {
        MessageMapBuilder<CCalcBasyoDialog> b(CCalcDialog::ClassMessageMap());
        for (const ZoneIds& z : kZones) {
            for (int id : {z.bar1, z.bar2})
                b.ControlRange(EN_KILLFOCUS, id, id, &CCalcBasyoDialog::OnKillfocusBar);
            for (int id : {z.count1, z.count2})
                b.ControlRange(EN_KILLFOCUS, id, id, &CCalcBasyoDialog::OnKillfocusCount);
        }
        b.Command(kRingDesign, &CCalcBasyoDialog::OnRingDesign);
        b.Command(kRebarAmount, &CCalcBasyoDialog::OnRebarAmountCheck);
        return b.Build();
    }();
    return &map;
}

const MessageMap* CCalcBasyoDialog::GetMessageMap() const {
    return ClassMessageMap();
}

void CCalcBasyoDialog::OnCtlColor() {
    CCalcDialog::OnCtlColor();
}

// For zones 0 to 2 the settings arrays are laid out as designation 1, designation 2, count 1,
// count 2, so indexes 0, 2, 1, 3 give the Values order. Zone 3, like any other number, reads the
// selected position's adSection in the same layout. Without a selection all four handles are null.
CCalcBasyoDialog::Values CCalcBasyoDialog::ValuesOf(int zone) const {
    CCheckPositionSettings* s = m_pSettings;
    double* a = zone == 0 ? s->m_adMmax : zone == 1 ? s->m_adHalf : zone == 2 ? s->m_adSmax : nullptr;
    if (a != nullptr)
        return {&a[0], &a[2], &a[1], &a[3]};
    if (CheckPosition* p = SelectedPosition())
        return {ZEKO_FIELD(p->adSection[0]), ZEKO_FIELD(p->adSection[2]), ZEKO_FIELD(p->adSection[1]),
                ZEKO_FIELD(p->adSection[3])};
    return {};
}

// Bar edits are limited to 0–99 and counts to 0–1000. The pitch statics are then derived from the
// counts: layer 2 through ShowBarPitch2, which also subtracts the layer gap. With null handles
// nothing is touched.
void CCalcBasyoDialog::ShowZone(int zone) {
    const Values v = ValuesOf(zone);
    if (v.bar1.IsNull())
        return;
    const ZoneIds& ids = kZones[zone];
    ShowEdit(ids.bar1, v.bar1, 0, 99, "%2.0f");
    ShowEdit(ids.count1, v.count1, 0, 1000, "%3.0f");
    ShowEdit(ids.bar2, v.bar2, 0, 99, "%2.0f");
    ShowEdit(ids.count2, v.count2, 0, 1000, "%3.0f");
    ShowBarPitch(ids.pitch1, v.count1.Get());
    ShowBarPitch2(ids.pitch2, v.count2.Get());
}

// The base initialisation already shows zone 3 through OnSelchangePosition when a position exists,
// so only the three fixed zones are shown here. Without settings or a record they stay empty.
bool CCalcBasyoDialog::OnInitDialog() {
    CCalcDialog::OnInitDialog();
    if (m_pSettings == nullptr || Record() == nullptr)
        return true;
    for (int z = 0; z < 3; ++z)
        ShowZone(z);
    return true;
}

// The four boxes are read into the flags first. Each zone's four edits then follow that zone's own
// box, and the named-position controls follow the 任意 box only. The pitch statics are not changed.
void CCalcBasyoDialog::UpdateZoneControls() {
    UpdateData(true);
    const int flags[4] = {m_bMmax, m_bHalf, m_bSmax, m_bNamed};
    for (int z = 0; z < 4; ++z)
        for (int id : {kZones[z].bar1, kZones[z].count1, kZones[z].bar2, kZones[z].count2})
            EnableItem(id, flags[z] != 0);
    for (int id : {kName, kDistance, kPositions, kAdd, kDelete})
        EnableItem(id, m_bNamed != 0);
}

// Fills the name, the distance (0–1000, three decimals) and zone 3's bars from the selected
// position. Without a selection the controls keep their text.
void CCalcBasyoDialog::OnSelchangePosition() {
    CheckPosition* p = SelectedPosition();
    if (p == nullptr)
        return;
    SetDlgItemText(kName, ToUtf8(p->Name()));
    ShowEdit(kDistance, ZEKO_FIELD(p->dDistance), 0, 1000, "%3.3f");
    ShowZone(3);
}

// Searches all four zones for the one that owns id. Zones without values are skipped, so a
// named-position edit with no selection validates nothing. ValidateEditBarSize stores only whole
// designations that RebarArea accepts.
void CCalcBasyoDialog::OnKillfocusBar(UINT id) {
    for (int z = 0; z < 4; ++z) {
        const Values v = ValuesOf(z);
        if (v.bar1.IsNull())
            continue;
        if (static_cast<int>(id) == kZones[z].bar1)
            ValidateEditBarSize(static_cast<int>(id), v.bar1);
        else if (static_cast<int>(id) == kZones[z].bar2)
            ValidateEditBarSize(static_cast<int>(id), v.bar2);
    }
}

// The pitch is redrawn whenever ValidateEditCount returns 1, which means the text changed and
// parsed. An out-of-range entry also returns 1, so the pitch is then recomputed from the unchanged
// stored count.
void CCalcBasyoDialog::OnKillfocusCount(UINT id) {
    for (int z = 0; z < 4; ++z) {
        const Values v = ValuesOf(z);
        const ZoneIds& ids = kZones[z];
        if (v.bar1.IsNull())
            continue;
        if (static_cast<int>(id) == ids.count1 && ValidateEditCount(ids.count1, v.count1) == 1)
            ShowBarPitch(ids.pitch1, v.count1.Get());
        else if (static_cast<int>(id) == ids.count2 && ValidateEditCount(ids.count2, v.count2) == 1)
            ShowBarPitch2(ids.pitch2, v.count2.Get());
    }
}

namespace {
// Layer 1's designation and count are written first. If either is negative, 0 is returned and the
// caller skips the run. Layer 2's negatives become 0 only with zeroLayer2; otherwise they pass
// through. Example: {22, -1, 30, -1} with zeroLayer2 set gives {22, 0, 30, 0} and returns 1.
int LoadLayers(COuryokuCalc& e, const double v[4], bool zeroLayer2) {
    e.m_adZoneSection[0] = v[0];
    e.m_adZoneSection[2] = v[2];
    if (v[0] < 0 || v[2] < 0)
        return 0;
    e.m_adZoneSection[1] = zeroLayer2 && v[1] < 0 ? 0.0 : v[1];
    e.m_adZoneSection[3] = zeroLayer2 && v[3] < 0 ? 0.0 : v[3];
    return 1;
}
} // namespace

// The three fixed zones always zero unset layer-2 values, whereas named positions pass theirs on
// as stored.
int CCalcBasyoDialog::LoadMmaxSection(COuryokuCalc& e) {
    return LoadLayers(e, m_pSettings->m_adMmax, true);
}

int CCalcBasyoDialog::LoadHalfMmaxSection(COuryokuCalc& e) {
    return LoadLayers(e, m_pSettings->m_adHalf, true);
}

int CCalcBasyoDialog::LoadSmaxSection(COuryokuCalc& e) {
    return LoadLayers(e, m_pSettings->m_adSmax, true);
}

// GetAt needs i to be inside the list, and RunChecks passes only 0 to GetSize()-1. The position's
// name and depth are set on the engine before its bars are loaded.
int CCalcBasyoDialog::LoadPositionSection(COuryokuCalc& e, int i) {
    const CheckPosition& p = m_pSettings->m_Positions.GetAt(i);
    SetEnginePosition(e, p);
    const double v[4] = {p.adSection[0], p.adSection[1], p.adSection[2], p.adSection[3]};
    return LoadLayers(e, v, false);
}

// Six kind columns follow m_nFirstKindCol: three allowable stresses, then the three computed ones.
// Row 0 holds the group title and row 1 the symbol. The column count is raised before the base
// header runs.
void CCalcBasyoDialog::SetupGridHeader() {
    CKuiGrid& g = m_grid;
    const long c = m_nFirstKindCol;
    g.SetCols(c + 6);
    CCalcDialog::SetupGridHeader();
    const char* row1[6] = {"σca", "σsa", "τa", "σc", "σs", "τ"};
    for (long i = 0; i < 6; ++i) {
        g.SetTextMatrix(0, c + i, i < 3 ? "許容応力度(N/mm2)" : "応力度(N/mm2)");
        g.SetTextMatrix(1, c + i, row1[i]);
        g.SetColWidth(c + i, 950);
        g.SetColAlignment(c + i, flexAlignCenterCenter);
        g.SetFixedAlignment(c + i, flexAlignCenterCenter);
    }
    // All eight pitch statics are cleared. At initialisation this happens inside the base
    // OnInitDialog, before ShowZone and OnSelchangePosition fill them again.
    for (const ZoneIds& z : kZones)
        for (int id : {z.pitch1, z.pitch2})
            SetDlgItemText(id, "");
}

// Results come in pairs, and pair k fills the 4-row block starting at m_nFirstDataRow + 4k; its
// two items are coloured in rows r and r+2. An odd trailing item is dropped by the integer
// halving. If the header has not added the six columns, nothing is written.
void CCalcBasyoDialog::FillKindColumns(const CStressResultList& list) {
    const long c = m_nFirstKindCol;
    if (m_grid.GetCols() < c + 6)
        return;
    // Item slots in header order. Entry i+3, a computed stress, is judged against entry i, its
    // allowable.
    const int slots[6] = {24, 25, 28, 21, 22, 23};
    for (int k = 0; k < list.GetSize() / 2; ++k) {
        const long r = m_nFirstDataRow + 4L * k;
        const StressItem* items[2] = {&list.GetAt(2 * k).item, &list.GetAt(2 * k + 1).item};
        for (int i = 0; i < 6; ++i) {
            SetCell4Rows(r, c + i, ValueText(items[0]->Slot(slots[i])), "",
                         ValueText(items[1]->Slot(slots[i])), "", false);
            if (i < 3)
                continue;
            // Only magnitudes are compared: if |allowable| ≥ |stress| the cell gets m_nOkColour,
            // otherwise m_nOutColour. For example, allowable −10 with stress 8 passes.
            for (int h = 0; h < 2; ++h) {
                const bool ok =
                    std::fabs(items[h]->Slot(slots[i - 3])) >= std::fabs(items[h]->Slot(slots[i]));
                m_grid.SetCell(CellProperty::ForeColor, r + 2L * h, c + i, r + 2L * h, c + i,
                               static_cast<long>(ok ? m_nOkColour : m_nOutColour));
            }
        }
    }
}

// Uses the shared verdict layout, labelled with this pile type's name.
int CCalcBasyoDialog::WriteExcelData(std::string& out) {
    return WriteExcelLines(out, StressVerdictLayout("場所打ち杭"));
}

// A layer's amount is its designation squared times its count, summed over both layers; unset
// values count as 0. Example: D22 × 30 and D19 × 15 give 22²·30 + 19²·15 = 14520 + 5415 = 19935.
void CCalcBasyoDialog::SectionChangeBars(double out[4]) const {
    const auto amount = [](const double v[4]) {
        return ZeroWhenUnset(v[0]) * ZeroWhenUnset(v[0]) * ZeroWhenUnset(v[2]) +
               ZeroWhenUnset(v[1]) * ZeroWhenUnset(v[1]) * ZeroWhenUnset(v[3]);
    };
    // The reduced section: the smallest positive amount below the M1/2 zone's, the first of
    // equal ones, else the M1/2 zone itself.
    double chosen[4];
    // The Mmax zone is never a candidate, because OnRebarAmountCheck passes it separately as the
    // head bars. Candidates are offered with Smax first, then the positions in list order.
    std::copy_n(m_pSettings->m_adHalf, 4, chosen);
    double best = amount(chosen);
    const auto offer = [&](const double v[4]) {
        const double a = amount(v);
        // A candidate with no bars at all (amount 0) is never chosen. If the M1/2 amount is itself
        // 0, nothing can fall below it.
        if (a > 0 && a < best) {
            best = a;
            std::copy_n(v, 4, chosen);
        }
    };
    offer(m_pSettings->m_adSmax);
    for (int i = 0; i < m_pSettings->m_Positions.GetSize(); ++i) {
        const CheckPosition& p = m_pSettings->m_Positions.GetAt(i);
        const double v[4] = {p.adSection[0], p.adSection[1], p.adSection[2], p.adSection[3]};
        offer(v);
    }
    // Non-positive values go out as kNotEntered. The stored order [bar1, bar2, count1, count2] is
    // reordered to count 1, bar 1, count 2, bar 2.
    const auto handed = [](double v) { return ZeroWhenUnset(v) == 0 ? kNotEntered : v; };
    out[0] = handed(chosen[2]);
    out[1] = handed(chosen[0]);
    out[2] = handed(chosen[3]);
    out[3] = handed(chosen[1]);
}

// The ring dialog edits a copy of the record. The copy is written back only on IDOK, so a cancel
// leaves the record unchanged.
void CCalcBasyoDialog::OnRingDesign() {
    CDesignRecord* r = Record();
    if (r == nullptr)
        return;
    auto copy = CDesignRecord::Create();
    CopyDesignRecord(copy.get(), r);
    CRingDesignDlg dlg(this, m_pSettings, KindNo(), copy.get(), m_pRingBlock);
    if (dlg.DoModal() == IDOK)
        CopyDesignRecord(r, copy.get());
}

// Uses the same copy-then-commit pattern. The head bars come from the Mmax zone in the same
// count/designation order as change. The done flag is seeded from the member and kept only on OK.
void CCalcBasyoDialog::OnRebarAmountCheck() {
    CDesignRecord* r = Record();
    if (r == nullptr)
        return;
    auto copy = CDesignRecord::Create();
    CopyDesignRecord(copy.get(), r);
    double change[4];
    SectionChangeBars(change);
    const double* head = m_pSettings->m_adMmax;
    CRebarAmountCheckDlg dlg(copy.get(), KindNo(), head[2], head[0], head[3], head[1], change[0], change[1],
                             change[2], change[3]);
    dlg.m_bCheckDone = m_nRebarCheckDone;
    if (dlg.DoModal() == IDOK) {
        CopyDesignRecord(r, copy.get());
        m_nRebarCheckDone = dlg.m_bCheckDone;
    }
}

} // namespace zeko
