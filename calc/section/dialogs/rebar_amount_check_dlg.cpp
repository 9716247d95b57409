// The dialog 最小最大鉄筋量の照査: the template, the bar edits with their spacings, and the check of
// the diameter, amount, spacing, number and hoop area shown in the verdict grid.
#include "calc/section/dialogs/rebar_amount_check_dlg.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/number_format.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace zeko {

namespace {

constexpr double kTwentyPi = 62.8318530717958; // 20π: a circle in cm to its length in mm
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// One row of the bar table: a whole bar size and its nominal area in mm2. NominalBarArea reads it,
// so it feeds both the amount check and the test of whether a typed diameter is accepted.
struct NominalArea {
    int dia;
    double area;
};
constexpr NominalArea kAreas[] = {{6, 31.67},  {10, 71.33}, {13, 126.7}, {16, 198.6}, {19, 286.5},
                                  {22, 387.1}, {25, 506.7}, {29, 642.4}, {32, 794.2}, {35, 956.6},
                                  {38, 1140},  {41, 1340},  {51, 2027}};

// Any value at or below kNotEntered counts as not entered. The check and the kill-focus handler
// use this to tell an empty field from a real zero or a positive value.
bool IsSet(double v) {
    return v > kNotEntered;
}

// The four bar sets: pile head layers 1 and 2, section change layers 1 and 2.
struct BarSet {
    int diaEdit, countEdit, spacingStatic, layer;
    bool head;
};
// Set s goes with m_adBars[2*s] (count) and m_adBars[2*s+1] (diameter). head picks the pile-head
// or the section-change arrays, and layer picks the row within them. spacingStatic is the label
// where ComputeSpacings shows that set's spacing.
constexpr BarSet kSets[4] = {
    {2608, 2609, 2634, 0, true},
    {2610, 2616, 2636, 1, true},
    {2611, 2612, 2635, 0, false},
    {2613, 2617, 2637, 1, false},
};

enum class EditKind { Plain, Diameter, Count };

// Describes one numeric edit: the range and printf format passed to ShowEditValue and
// ReadEditValue, the kind that decides the follow-up on leaving the edit, and the bar set for
// diameter and count edits.
struct EditSpec {
    int id;
    double min, max;
    const char* fmt;
    const char* emptyText; // what an emptied edit shows and stores ("" : not entered)
    EditKind kind;
    int set; // the bar set of a diameter or count edit
};
// Ids 2614 and 2615 fall inside the message-map range 2608..2617 but have no entry here. SpecOf
// returns null for them, so the focus and update handlers ignore them.
constexpr EditSpec kEdits[] = {
    {1061, 0, 9999999999.0, "%10.2f", "0", EditKind::Plain, -1},
    {1062, 0, 999.9, "%6.1f", "0.0", EditKind::Plain, -1},
    {2608, 0, 99, "%2.0f", "", EditKind::Diameter, 0},
    {2609, 0, 999, "%3.0f", "", EditKind::Count, 0},
    {2610, 0, 99, "%2.0f", "", EditKind::Diameter, 1},
    {2616, 0, 999, "%3.0f", "", EditKind::Count, 1},
    {2611, 0, 99, "%2.0f", "", EditKind::Diameter, 2},
    {2612, 0, 999, "%3.0f", "", EditKind::Count, 2},
    {2613, 0, 99, "%2.0f", "", EditKind::Diameter, 3},
    {2617, 0, 999, "%3.0f", "", EditKind::Count, 3},
    {1063, 0, 999.9, "%6.0f", "", EditKind::Plain, -1},
};

// A linear search over the small kEdits table. It returns null for any id that is not in the
// table.
const EditSpec* SpecOf(int id) {
    for (const EditSpec& s : kEdits) {
        if (s.id == id)
            return &s;
    }
    return nullptr;
}

// Dia, Count and Spacing pick the record array by head or change, then by layer and pile-kind No.
// For example, set 3 gives m_aChangeBarDia[1][no].
DoubleField Dia(CDesignRecord& r, int set, int no) {
    const BarSet& s = kSets[set];
    return s.head ? ZEKO_FIELD(r.m_aHeadBarDia[s.layer][no]) : ZEKO_FIELD(r.m_aChangeBarDia[s.layer][no]);
}
DoubleField Count(CDesignRecord& r, int set, int no) {
    const BarSet& s = kSets[set];
    return s.head ? ZEKO_FIELD(r.m_aHeadBarCount[s.layer][no]) : ZEKO_FIELD(r.m_aChangeBarCount[s.layer][no]);
}
DoubleField Spacing(CDesignRecord& r, int set, int no) {
    const BarSet& s = kSets[set];
    return s.head ? ZEKO_FIELD(r.m_aHeadBarCtc[s.layer][no]) : ZEKO_FIELD(r.m_aChangeBarCtc[s.layer][no]);
}

// Diameter and count edits go through their bar set. Plain edits fall through to the switch on the
// id.
DoubleField FieldOf(CDesignRecord& r, const EditSpec& spec, int no) {
    switch (spec.kind) {
    case EditKind::Diameter:
        return Dia(r, spec.set, no);
    case EditKind::Count:
        return Count(r, spec.set, no);
    case EditKind::Plain:
        break;
    }
    // Among the plain edits, 1061 is the hoop area and 1062 the hoop pitch. Every other plain id,
    // which in kEdits is only 1063, maps to the maximum aggregate size.
    switch (spec.id) {
    case 1061:
        return ZEKO_FIELD(r.m_aHoopArea[no]);
    case 1062:
        return ZEKO_FIELD(r.m_aHoopPitch[no]);
    default:
        return ZEKO_FIELD(r.m_aMaxAggregate[no]);
    }
}

// The formatted text is cut to 63 characters before it goes into a grid cell.
std::string Format(const char* fmt, double v) {
    std::string text = FormatNumber(fmt, v);
    if (text.size() > 63)
        text.resize(63);
    return text;
}

// A function-local static, so the template is built once and then shared by every instance of the
// dialog.
const DialogTemplate& RebarTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        CRebarAmountCheckDlg::kTemplateId,
        "最小最大鉄筋量の照査",
        {0, 0, 430, 300},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(-1, "杭頭配置帯鉄筋断面積", {10, 10, 100, 10}),
            Static(-1, "(m㎡)：", {110, 10, 30, 10}),
            Edit(1061, {142, 8, 60, 12}).Right(),
            Static(-1, "ピッチ", {220, 10, 60, 10}),
            Static(-1, "(mm)：", {282, 10, 30, 10}),
            Edit(1062, {314, 8, 50, 12}).Right(),
            GroupBox(
                -1, "杭頭部", {7, 26, 206, 46},
                {Static(-1, "１段目鉄筋 D", {14, 40, 52, 10}), Edit(2608, {68, 38, 24, 12}).Right(),
                 Static(-1, "-", {94, 40, 6, 10}), Edit(2609, {102, 38, 26, 12}).Right(),
                 Static(-1, "本　ｃｔｃ", {130, 40, 36, 10}), Static(2634, "", {168, 40, 40, 10}).Right(),
                 Static(-1, "２段目鉄筋 D", {14, 56, 52, 10}), Edit(2610, {68, 54, 24, 12}).Right(),
                 Static(-1, "-", {94, 56, 6, 10}), Edit(2616, {102, 54, 26, 12}).Right(),
                 Static(-1, "本　ｃｔｃ", {130, 56, 36, 10}), Static(2636, "", {168, 56, 40, 10}).Right()}),
            GroupBox(
                -1, "断面変化", {217, 26, 206, 46},
                {Static(-1, "１段目鉄筋 D", {224, 40, 52, 10}), Edit(2611, {278, 38, 24, 12}).Right(),
                 Static(-1, "-", {304, 40, 6, 10}), Edit(2612, {312, 38, 26, 12}).Right(),
                 Static(-1, "本　ｃｔｃ", {340, 40, 36, 10}), Static(2635, "", {378, 40, 40, 10}).Right(),
                 Static(-1, "２段目鉄筋 D", {224, 56, 52, 10}), Edit(2613, {278, 54, 24, 12}).Right(),
                 Static(-1, "-", {304, 56, 6, 10}), Edit(2617, {312, 54, 26, 12}).Right(),
                 Static(-1, "本　ｃｔｃ", {340, 56, 36, 10}), Static(2637, "", {378, 56, 40, 10}).Right()}),
            Static(-1, "粗骨材最大寸法 Dk", {10, 80, 100, 10}),
            Static(-1, "(mm)：", {110, 80, 30, 10}),
            Edit(1063, {142, 78, 60, 12}).Right(),
            Button(CRebarAmountCheckDlg::kCheck, "照査", {220, 77, 52, 14}),
            Static(CRebarAmountCheckDlg::kStatus, "", {280, 80, 140, 10}),
            Grid(CRebarAmountCheckDlg::kGrid, {7, 98, 416, 170}),
            Button(CRebarAmountCheckDlg::kHelp, "ヘルプ", {250, 278, 52, 14}),
            Button(IDOK, "OK", {310, 278, 52, 14}).Default(),
            Button(IDCANCEL, "ｷｬﾝｾﾙ", {370, 278, 52, 14}),
        },
    };
    return t;
}

} // namespace

// The eight bar values arrive in count-then-diameter pairs, in the order of kSets.
CRebarAmountCheckDlg::CRebarAmountCheckDlg(CDesignRecord* record, int pileKindNo, double headCount1,
                                           double headDia1, double headCount2, double headDia2,
                                           double changeCount1, double changeDia1, double changeCount2,
                                           double changeDia2)
    : CDialog(kTemplateId, nullptr), m_pRec(record),
      m_nNo(pileKindNo), m_adBars{headCount1,   headDia1,   headCount2,   headDia2,
                                  changeCount1, changeDia1, changeCount2, changeDia2} {
    SetTemplate(&RebarTemplate());
    SetReturnMovesFocus(true); // Return moves on, also from 照査; only OK keeps it
    // With no record, or a No. outside 0..29, the question is skipped and the passed values stay
    // as they are. OnInitDialog then disables 照査 and OK.
    if (m_pRec == nullptr || m_nNo < 0 || m_nNo >= 30)
        return;
    // Yes keeps the passed bars in m_adBars. No replaces them with the No.'s stored counts and
    // diameters.
    if (AfxMessageBox("鉄筋の情報を更新しますか？", MB_YESNO, "確認") == IDNO) {
        CDesignRecord& r = *m_pRec;
        for (int s = 0; s < 4; ++s) {
            m_adBars[2 * s] = Count(r, s, m_nNo).Get();
            m_adBars[2 * s + 1] = Dia(r, s, m_nNo).Get();
        }
        // OnInitDialog copies m_dStirrupPitch back into m_aHoopPitch[no]. After No the pitch
        // therefore comes back unchanged. After Yes the No. takes the current stirrup pitch.
        r.m_dStirrupPitch = r.m_aHoopPitch[m_nNo];
    }
}

const MessageMap* CRebarAmountCheckDlg::GetMessageMap() const {
    // Each handler range covers both numbered blocks of edits: the hoop and aggregate edits
    // (1061..1063) and the bar edits (2608..2617).
    static const MessageMap map =
        MessageMapBuilder<CRebarAmountCheckDlg>(CDialog::ClassMessageMap())
            .ControlRange(EN_KILLFOCUS, 1061, 1063, &CRebarAmountCheckDlg::OnKillFocusEdit)
            .ControlRange(EN_KILLFOCUS, 2608, 2617, &CRebarAmountCheckDlg::OnKillFocusEdit)
            .ControlRange(EN_SETFOCUS, 1061, 1063, &CRebarAmountCheckDlg::OnSetFocusEdit)
            .ControlRange(EN_SETFOCUS, 2608, 2617, &CRebarAmountCheckDlg::OnSetFocusEdit)
            .ControlRange(EN_UPDATE, 1061, 1063, &CRebarAmountCheckDlg::OnUpdateNumericEdit)
            .ControlRange(EN_UPDATE, 2608, 2617, &CRebarAmountCheckDlg::OnUpdateNumericEdit)
            .Command(kCheck, &CRebarAmountCheckDlg::OnCheck)
            .Command(kHelp, &CRebarAmountCheckDlg::OnHelp)
            .Build();
    return &map;
}

void CRebarAmountCheckDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Binds the verdict grid control to m_grid so that OnInitDialog and CheckAmounts can drive it.
    DDX_Control(pDX, kGrid, m_grid);
}

double CRebarAmountCheckDlg::NominalBarArea(double diameter) {
    // The diameter is compared exactly against whole sizes. 25.0 gives 506.7, while 25.5 or 24
    // gives 0, and callers treat 0 as an unknown size.
    for (const NominalArea& a : kAreas) {
        if (a.dia == diameter)
            return a.area;
    }
    return 0;
}

bool CRebarAmountCheckDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(false);
    if (CWnd* status = GetDlgItem(kStatus))
        status->SetTextColor(kRed);

    // The grid has 8 rows by 6 columns with row 0 fixed: two item columns, the design value, the
    // minimum and maximum allowables, and the verdict. Redraw stays off while the layout is built.
    CKuiGrid& g = m_grid;
    g.SetRedraw(false);
    g.SetGridSize(8, 6);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    const int widths[6] = {800, 1120, 2400, 1400, 1400, 800};
    for (long c = 0; c < 6; ++c) {
        g.SetColWidth(c, widths[c]);
        g.SetColAlignment(c, flexAlignCenterCenter);
        g.SetFixedAlignment(c, flexAlignCenterCenter);
    }
    // Merging in columns 0..2 joins neighbouring cells with equal text, such as the six 主鉄筋 rows
    // and the three 配置鉄筋量 rows. Row 0 is kept out of merging.
    g.SetMergeCells(flexMergeFree);
    for (long c = 0; c < 3; ++c)
        g.SetMergeCol(c, true);
    g.SetMergeRow(0, false);
    const char* heads[6] = {"項目", "項目", "設計値", "許容値(最小)", "許容値(最大)", "判定"};
    for (long c = 0; c < 6; ++c)
        g.SetTextMatrix(0, c, heads[c]);
    const char* items[8] = {"",           "鉄筋径", "配置鉄筋量", "配置鉄筋量",
                            "配置鉄筋量", "ピッチ", "本数",       "断面積"};
    // Rows 1..6 concern the main bars and row 7 the hoops. Column 2 of rows 2 and 3 gets the fixed
    // label 最小 / 最大.
    for (long row = 1; row < 8; ++row) {
        g.SetTextMatrix(row, 0, row < 7 ? "主鉄筋" : "帯鉄筋");
        g.SetTextMatrix(row, 1, items[row]);
    }
    g.SetTextMatrix(2, 2, "最小 / 最大");
    g.SetTextMatrix(3, 2, "最小 / 最大");
    g.SetRedraw(true);

    // Returning here happens before anything is written to the record, so an invalid No. leaves
    // the record untouched.
    if (m_pRec == nullptr || m_nNo < 0 || m_nNo >= 30) {
        for (int id : {static_cast<int>(kCheck), static_cast<int>(IDOK)})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(false);
        return true;
    }
    CDesignRecord& r = *m_pRec;
    // The record is written first because ComputeSpacings and ShowEditValue both read from it.
    // Without this step the edits would show the old arrays.
    r.m_aHoopPitch[m_nNo] = r.m_dStirrupPitch;
    for (int s = 0; s < 4; ++s) {
        Count(r, s, m_nNo).Set(m_adBars[2 * s]);
        Dia(r, s, m_nNo).Set(m_adBars[2 * s + 1]);
    }
    // Spacings are derived from the counts just stored, and each one is written into the record's
    // ctc array and its label.
    ComputeSpacings();
    for (const EditSpec& spec : kEdits)
        ShowEditValue(GetDlgItem(spec.id), FieldOf(r, spec, m_nNo), spec.min, spec.max, spec.fmt);
    return true;
}

void CRebarAmountCheckDlg::ShowSpacing(int staticId, double value) {
    // Only values from 0 to 999.9 are shown, with one decimal. Anything else, including an unset
    // spacing, shows as an empty label.
    SetDlgItemText(staticId, value >= 0 && value <= 999.9 ? FormatEditValue(value, "%3.1f") : std::string());
}

void CRebarAmountCheckDlg::ComputeSpacings() {
    CDesignRecord& r = *m_pRec;
    // The diameter is multiplied by 50 to get the radius. For example, 1.2 gives 60, the
    // centimetre radius that the header names.
    m_dRadius = 50.0 * r.m_dDiameter;
    const double c = r.m_dBarCover, g = r.m_dRebarLayerGap;
    for (int s = 0; s < 4; ++s) {
        const double n = Count(r, s, m_nNo).Get();
        double ctc = kNotEntered;
        if (n > 0)
            ctc = (kSets[s].layer == 0 ? m_dRadius - c : m_dRadius - c - g) * kTwentyPi / n;
        // A count of 0 or less, or a result outside 0..999.9, stores kNotEntered. CheckAmounts
        // then treats that set as having no spacing.
        if (!(ctc >= 0 && ctc <= 999.9))
            ctc = kNotEntered;
        Spacing(r, s, m_nNo).Set(ctc);
        ShowSpacing(kSets[s].spacingStatic, ctc);
    }
}

void CRebarAmountCheckDlg::OnSetFocusEdit(UINT id) {
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

void CRebarAmountCheckDlg::OnUpdateNumericEdit() {
    CWnd* focus = GetFocus();
    // Filtering applies only when the focused control belongs to this dialog and is listed in
    // kEdits. EN_UPDATE from any other control is ignored.
    if (focus == nullptr || focus->GetParentDialog() != this || SpecOf(focus->GetDlgCtrlID()) == nullptr)
        return;
    FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

void CRebarAmountCheckDlg::OnKillFocusEdit(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    const EditSpec* spec = SpecOf(static_cast<int>(id));
    if (edit == nullptr || spec == nullptr || m_pRec == nullptr || m_nNo < 0 || m_nNo >= 30)
        return;
    CDesignRecord& r = *m_pRec;
    const DoubleField field = FieldOf(r, *spec, m_nNo);

    // Testing the diameter first stops a count from being stored for a set whose bar size is
    // unknown.
    if (spec->kind == EditKind::Count && !IsSet(Dia(r, spec->set, m_nNo).Get())) {
        // A count without its diameter means nothing: the edit is emptied, nothing read.
        edit->SetWindowText("");
        SetEditRightAligned(edit);
        return;
    }
    const double old = field.Get();
    // The diameter and count follow-ups run only when ReadEditValue reports true. Either way, the
    // edit is right-aligned again at the end.
    if (ReadEditValue(edit, field, spec->max, spec->min, spec->fmt, spec->emptyText)) {
        if (spec->kind == EditKind::Diameter) {
            // Only whole sizes are kept. For example, 25.7 becomes 25, which is in the table and
            // is stored as 25.
            const double dia = std::trunc(field.Get());
            if (dia == 0 && kSets[spec->set].layer == 1) {
                // No second layer: its diameter and count go.
                field.Set(kNotEntered);
                Count(r, spec->set, m_nNo).Set(kNotEntered);
                edit->SetWindowText("");
                SetDlgItemText(kSets[spec->set].countEdit, "");
                ComputeSpacings();
            } else if (NominalBarArea(dia) == 0) {
                field.Set(old);
                ShowEditValue(edit, field, spec->min, spec->max, spec->fmt);
                edit->SetFocus();
            } else {
                // The bar tables are looked up by the whole size.
                field.Set(dia);
                ShowEditValue(edit, field, spec->min, spec->max, spec->fmt);
            }
        } else if (spec->kind == EditKind::Count) {
            // Only the count enters the spacing formula, so a diameter change needs no recompute.
            ComputeSpacings();
        }
    }
    SetEditRightAligned(edit);
}

void CRebarAmountCheckDlg::OnCheck() {
    if (m_pRec == nullptr || m_nNo < 0 || m_nNo >= 30)
        return;
    CDesignRecord& r = *m_pRec;
    const int no = m_nNo;
    // The check needs the hoop area and pitch, the head's first-layer bar and the aggregate size.
    // The section-change bars are optional.
    const bool common = IsSet(r.m_aHoopArea[no]) && IsSet(r.m_aHoopPitch[no]) && IsSet(Dia(r, 0, no).Get()) &&
                        IsSet(Count(r, 0, no).Get()) && IsSet(r.m_aMaxAggregate[no]);
    const bool change = IsSet(Dia(r, 2, no).Get()) && IsSet(Count(r, 2, no).Get());
    if (!common) {
        SetDlgItemText(kStatus, "入力データが不足しています。");
        return;
    }
    // With no section-change layer 1, the check still runs, and the status line says only the head
    // is computed.
    SetDlgItemText(kStatus, change ? "" : "杭頭部のみ計算します。");
    CheckAmounts();
    // The flag is set only after a check has actually run. It stays set even if the inputs are
    // edited afterwards.
    m_bCheckDone = 1;
}

void CRebarAmountCheckDlg::CheckAmounts() {
    CDesignRecord& r = *m_pRec;
    const int no = m_nNo;
    // Spacings are recomputed so the ctc values read below match the current counts.
    ComputeSpacings();

    double dia[4], count[4], ctc[4];
    for (int s = 0; s < 4; ++s) {
        dia[s] = Dia(r, s, no).Get();
        count[s] = Count(r, s, no).Get();
        ctc[s] = Spacing(r, s, no).Get();
    }
    // dmin and dmax always start from the head's layer-1 diameter. The other sets count only when
    // their diameter is positive, so an unset layer cannot pull the minimum down.
    double dmin = dia[0], dmax = dia[0];
    for (int s = 1; s < 4; ++s) {
        if (dia[s] > 0) {
            dmin = std::min(dmin, dia[s]);
            dmax = std::max(dmax, dia[s]);
        }
    }
    // The area is the first layer's bars plus the second layer's when both of its values are
    // positive. For example, D25×24 plus D22×12 gives 12160.8 + 4645.2 = 16806.0 mm2.
    const auto amount = [&](int first) {
        double a = NominalBarArea(dia[first]) * count[first];
        if (dia[first + 1] > 0 && count[first + 1] > 0)
            a += NominalBarArea(dia[first + 1]) * count[first + 1];
        return a;
    };
    const double Ah = amount(0);
    // Without a section-change layer 1, Ac equals Ah, so the minimum test falls back on the head
    // amount.
    const double Ac = dia[2] > 0 && count[2] > 0 ? amount(2) : Ah;
    // Here the radius is taken in mm. For example, diameter 1.2 gives R 600 and Ap ≈ 1130973.4.
    // The bar amount must then lie between 0.4% (≈4523.9) and 6% (≈67858.4).
    const double R = 500.0 * r.m_dDiameter;
    const double Ap = kPi * R * R;
    const double Amin = 0.004 * Ap, Amax = 0.06 * Ap;
    // The smallest count and the smallest spacing are taken over the head's layer 1 and every
    // other set with a positive count.
    double nmin = count[0];
    double ctcmin = ctc[0];
    for (int s = 1; s < 4; ++s) {
        if (count[s] > 0) {
            nmin = std::min(nmin, count[s]);
            if (ctc[s] < ctcmin)
                ctcmin = ctc[s];
        }
    }
    const double Dk = r.m_aMaxAggregate[no];
    // The required clear spacing is the larger of 3×dmax and dmax + 2×Dk. For example, D25 with Dk
    // 25 gives max(75, 75) = 75 mm.
    const double required = std::max(3.0 * dmax, dmax + 2.0 * Dk);
    const double Aw = r.m_aHoopArea[no];
    // The required hoop area is the diameter in mm times the pitch divided by 1000. For example,
    // 1.2 and pitch 150 give 180 mm2.
    const double hoopRequired = 0.001 * (1000.0 * r.m_dDiameter) * r.m_aHoopPitch[no];

    CKuiGrid& g = m_grid;
    g.SetRedraw(false);
    // Writes OK in blue or NG in red into column 5 of the given row.
    const auto verdict = [&](long row, bool ok) {
        g.SetTextMatrix(row, 5, ok ? "OK" : "NG");
        g.SetCellForeColor(row, 5, ok ? kBlue : kRed);
    };
    g.SetTextMatrix(1, 2, Format("D%.0f mm", dmin));
    // The minimum allowed bar size is D22. Only the smallest diameter in use is tested against it.
    g.SetTextMatrix(1, 3, Format("D%.0f mm", 22.0));
    g.SetTextMatrix(1, 4, "－");
    verdict(1, dmin >= 22);
    // Rows 2 and 3 list the layer's diameter at the change in column 3 and at the head in column
    // 4. Their column 5 holds a black layer label instead of a verdict.
    for (int layer = 0; layer < 2; ++layer) {
        const long row = 2 + layer;
        const double change = dia[2 + layer], head = dia[layer];
        g.SetTextMatrix(row, 3, change > 0 ? Format("D%2.0f", change) : std::string());
        g.SetTextMatrix(row, 4, head > 0 ? Format("D%2.0f", head) : std::string());
        g.SetTextMatrix(row, 5, layer == 0 ? "1段目" : "2段目");
        g.SetCellForeColor(row, 5, RGB(0, 0, 0));
    }
    // The amount is shown as change / head. When Ac is not positive, a dash stands in for it.
    g.SetTextMatrix(4, 2,
                    Ac > 0 ? FormatNumber("%.1f / ", Ac) + FormatNumber("%.1f m㎡", Ah)
                           : FormatNumber("－ / %.1f m㎡", Ah));
    g.SetTextMatrix(4, 3, Format("%.1f m㎡", Amin));
    g.SetTextMatrix(4, 4, Format("%.1f m㎡", Amax));
    // The verdict is NG when a positive Ac falls below Amin or when Ah exceeds Amax. Ac is never
    // tested against the maximum.
    verdict(4, !((Ac > 0 && Ac < Amin) || Ah > Amax));
    // When no set has a valid spacing, the cell shows a dash. The verdict below still compares the
    // unset value with the requirement.
    g.SetTextMatrix(5, 2, IsSet(ctcmin) ? Format("%.1f mm", ctcmin) : std::string("－"));
    g.SetTextMatrix(5, 3, Format("%.1f mm", required));
    g.SetTextMatrix(5, 4, "－");
    verdict(5, ctcmin >= required);
    g.SetTextMatrix(6, 2, Format("%.0f 本", nmin));
    g.SetTextMatrix(6, 3, Format("%.0f 本", 6.0));
    g.SetTextMatrix(6, 4, "－");
    // At least six bars are required, tested on the smallest count in use.
    verdict(6, nmin >= 6);
    g.SetTextMatrix(7, 2, Format("%.0f m㎡", Aw));
    g.SetTextMatrix(7, 3, Format("%.0f m㎡", hoopRequired));
    g.SetTextMatrix(7, 4, "－");
    verdict(7, Aw >= hoopRequired);
    g.SetRedraw(true);
}

void CRebarAmountCheckDlg::OnHelp() {
    GetServices().ShowHelp("help", HelpTopicId::SectionRebarAmount);
}

void CRebarAmountCheckDlg::OnOK() {
    // Enter moves to the next control; only OK itself closes the dialog.
    CWnd* focus = GetFocus();
    // Enter pressed in any other control of this dialog moves focus to the next control instead of
    // closing. A null focus or a foreign control falls through and closes.
    if (focus != nullptr && focus->GetParentDialog() == this && focus->GetDlgCtrlID() != IDOK) {
        NextDlgCtrl();
        return;
    }
    CDialog::OnOK();
}

} // namespace zeko
