// The basic-data page of the section sheet: template, radios and the pile-kind change.
#include "input/section/id_kihon.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

namespace {

// Builds the basic-data page on CIACom with radios for the pile kind, the tip condition and the
// horizontal-displacement relaxation, plus hidden dimension edits. OnInitDialog records the
// opening pile kind and shear stresses through caller-owned pointers, so switching back to that
// kind restores them. It also makes a design without a kind a kind-1 design. The tip and
// relaxation radio handlers write their record fields as soon as the choice changes. OnPileKind is
// the heavy path: it recalculates pile constants, sets shear defaults, copies the section values
// into the group slots, asks the sheet to rebuild its pages and recalculates diameter defaults.
// OnKillActive rereads every radio and runs CheckInput.
constexpr int kKindFirst = 1327, kKindLast = 1333;
constexpr int kTipFirst = 1055, kTipLast = 1057;
constexpr int kRelaxNo = 1032, kRelaxYes = 1034;
constexpr int kLayerSand = 1044, kLayerClay = 1045;
constexpr int kRelaxBox = 1131, kLayerBox = 1132, kRefDispLabel = 1133, kRefDisp = 1120;

DialogTemplate BuildTemplate() {
    using namespace dlg;
    DialogTemplate t{CIDKihon::kTemplateId, "基本データ", {0, 0, 379, 236}, "ＭＳ Ｐゴシック", 9, {}};
    auto& c = t.controls;
    const char* const kinds[] = {
        "鋼 管 杭", "Ｒ Ｃ 杭", "ＰＨＣ杭", "場所打ち杭", "Ｈ 鋼 杭", "Ｓ Ｃ 杭", "鋼管ソイルセメント杭"};
    std::vector<ControlTemplate> kindRadios;
    // Kind number is radio index plus one, from 鋼管杭 (1) to 鋼管ソイルセメント杭 (7). Only the first radio
    // opens the group, so all seven form one DDX_Radio group.
    for (int i = 0; i < 7; ++i) {
        auto radio = Radio(kKindFirst + i, kinds[i], {18, 22 + 14 * i, 110, 10});
        if (i == 0)
            radio.Group().TabStop();
        kindRadios.push_back(radio);
    }
    c.push_back(GroupBox(1326, "杭の種類", {9, 8, 130, 116}, kindRadios));
    c.push_back(GroupBox(1040, "杭先端条件", {147, 8, 100, 56},
                         {Radio(kTipFirst, "固　定", {156, 22, 70, 10}).Group().TabStop(),
                          Radio(kTipFirst + 1, "ヒンジ", {156, 36, 70, 10}),
                          Radio(kTipLast, "自　由", {156, 50, 70, 10})}));
    // The layer box and the reference displacement sit inside the relaxation box;
    // UpdateRelaxControls enables them only when relaxing is chosen.
    c.push_back(GroupBox(kRelaxBox, "水平変位の制限緩和", {147, 70, 223, 88},
                         {Radio(kRelaxNo, "緩和しない", {156, 84, 70, 10}).Group().TabStop(),
                          Radio(kRelaxYes, "緩和する", {236, 84, 70, 10})}));
    c.push_back(GroupBox(kLayerBox, "", {156, 98, 205, 30},
                         {Radio(kLayerSand, "砂質液状化層", {164, 111, 80, 10}).Group().TabStop(),
                          Radio(kLayerClay, "軟弱粘性土層", {250, 111, 80, 10})}));
    c.push_back(Static(kRefDispLabel, "基準変位量 (%)：", {164, 138, 80, 8}));
    c.push_back(Edit(kRefDisp, {250, 136, 50, 12}).Right().Border());
    // The dimensions are entered on 杭の定数; these stay hidden.
    c.push_back(Static(-1, "杭径", {9, 140, 60, 8}).Hidden());
    c.push_back(Edit(1031, {70, 138, 50, 12}).Hidden());
    c.push_back(Static(-1, "ソイルセメント柱径", {9, 154, 60, 8}).Hidden());
    c.push_back(Edit(2687, {70, 152, 50, 12}).Hidden());
    c.push_back(Static(-1, "鋼管径", {9, 168, 60, 8}).Hidden());
    c.push_back(Edit(1070, {70, 166, 50, 12}).Hidden());
    c.push_back(Static(-1, "杭の根入れ長さ", {9, 182, 60, 8}).Hidden());
    c.push_back(Edit(1033, {70, 180, 50, 12}).Hidden());
    c.push_back(Static(-1, "杭の突出長", {9, 196, 60, 8}).Hidden());
    c.push_back(Edit(1036, {70, 194, 50, 12}).Hidden());
    return t;
}

void SetShear(CDesignRecord& r, double normal, double head) {
    r.m_dAllowShear = normal;
    r.m_dAllowShearHead = head;
}

} // namespace

const DialogTemplate& CIDKihon::Template() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

// Each kept-value pointer may be null, and every use checks it first.
CIDKihon::CIDKihon(int* openPileKind, double* keptShear, double* keptShearEq, double* keptShearHead,
                   double* keptShearEqHead)
    : CIACom(kTemplateId, 0), m_pOpenPileKind(openPileKind), m_pKeptShear(keptShear),
      m_pKeptShearEq(keptShearEq), m_pKeptShearHead(keptShearHead), m_pKeptShearEqHead(keptShearEqHead) {
    SetTemplate(&Template());
}

// The relaxation radios are 1032 and 1034 and the hidden edit 1033 lies between them, so they are
// listed singly. A range would also route the edit's commands to OnRelaxChoice.
const MessageMap* CIDKihon::ClassMessageMap() {
    static const MessageMap map = MessageMapBuilder<CIDKihon>(CIACom::ClassMessageMap())
                                      .CommandRange(kKindFirst, kKindLast, &CIDKihon::OnPileKind)
                                      .CommandRange(kTipFirst, kTipLast, &CIDKihon::OnTipCondition)
                                      .Command(kRelaxNo, &CIDKihon::OnRelaxChoice)
                                      .Command(kRelaxYes, &CIDKihon::OnRelaxChoice)
                                      .CommandRange(kLayerSand, kLayerClay, &CIDKihon::OnRelaxLayer)
                                      .Control(EN_SETFOCUS, kRefDisp, &CIDKihon::OnSetfocusRefDisp)
                                      .Control(EN_KILLFOCUS, kRefDisp, &CIDKihon::OnKillfocusRefDisp)
                                      .Build();
    return &map;
}

void CIDKihon::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, kKindFirst, m_nKindRadio);
    DDX_Radio(pDX, kTipFirst, m_nTipRadio);
    DDX_Radio(pDX, kRelaxNo, m_nRelaxRadio);
    DDX_Radio(pDX, kLayerSand, m_nLayerRadio);
}

// The kept values are captured before any default is applied, so SetShearDefaults can later
// restore the opening kind's values.
bool CIDKihon::OnInitDialog() {
    CIACom::OnInitDialog();
    SetModified(false);
    if (m_pRec == nullptr)
        return true;
    CDesignRecord& r = *m_pRec;
    if (m_pOpenPileKind)
        *m_pOpenPileKind = r.m_nPileKind;
    if (m_pKeptShear)
        *m_pKeptShear = r.m_dAllowShear;
    if (m_pKeptShearHead)
        *m_pKeptShearHead = r.m_dAllowShearHead;
    m_nKindRadio = r.m_nPileKind - 1;
    if (m_nKindRadio < 0) {
        // A design without a pile kind is a steel-pipe design.
        m_nKindRadio = 0;
        r.m_nPileKind = 1;
        RecalcPileConstants(1, 1, 1, 1, 1, 0);
    }
    // Negative stored values select the first radio. A tip condition of 0 shows 固定.
    m_nTipRadio = std::max(r.m_nTipCond - 1, 0);
    m_nRelaxRadio = std::max<int>(r.m_nRelaxChoice, 0);
    m_nLayerRadio = std::max<int>(r.m_nRelaxLayer, 0);
    UpdateData(false);
    return true;
}

bool CIDKihon::OnSetActive() {
    if (m_pRec != nullptr) {
        ShowEditValue(GetDlgItem(kRefDisp), ZEKO_FIELD(m_pRec->m_dRelaxRefDisp), 0.0, 99.0, "%2.1f");
        UpdateRelaxControls();
    }
    return CIACom::OnSetActive();
}

bool CIDKihon::OnKillActive() {
    if (m_pRec != nullptr) {
        CDesignRecord& r = *m_pRec;
        UpdateData(true);
        if (m_nKindRadio >= 0)
            r.m_nPileKind = static_cast<int16_t>(m_nKindRadio + 1);
        if (m_nTipRadio >= 0)
            r.m_nTipCond = static_cast<int16_t>(m_nTipRadio + 1);
        const int kind = r.m_nPileKind;
        // Only the kinds that can relax the limit keep a choice.
        if (kind == 1 || kind == 3 || kind == 6 || kind == 7) {
            r.m_nRelaxChoice = static_cast<int16_t>(m_nRelaxRadio);
            // The layer is written only when 緩和する is chosen; otherwise the stored layer is left as
            // it was.
            if (m_nRelaxRadio == 1)
                r.m_nRelaxLayer = static_cast<int16_t>(m_nLayerRadio);
        }
        CheckInput(m_pRec);
    }
    return CIACom::OnKillActive();
}

void CIDKihon::UpdateRelaxControls() {
    const CDesignRecord& r = *m_pRec;
    const int kind = r.m_nPileKind;
    // Kinds 2, 4 and 5 never relax. Otherwise, once m_nAnteiDone is set, relaxing needs structure
    // 0 and pier 1; before that it needs only structure 0. Kind 1 with m_nAnteiDone 0 and
    // structure 0 is enabled, while kind 3 with m_nAnteiDone 1 and pier 0 is not. The inner
    // controls reuse the stored choice, which is why OnRelaxChoice writes it before calling here.
    bool enable = !(kind == 2 || kind == 4 || kind == 5);
    if (r.m_nAnteiDone != 0) {
        if (!(r.m_nStructure == 0 && r.m_nPier == 1))
            enable = false;
    } else if (r.m_nStructure != 0) {
        enable = false;
    }
    EnableItems(this, {kRelaxBox, kRelaxNo, kRelaxYes}, enable);
    const bool second = enable && r.m_nRelaxChoice == 1;
    EnableItems(this, {kLayerBox, kLayerSand, kLayerClay, kRefDispLabel, kRefDisp}, second);
}

void CIDKihon::OnTipCondition() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    // The record and the modified flag change only when the choice differs from what is stored.
    if (m_nTipRadio >= 0 && m_pRec->m_nTipCond != m_nTipRadio + 1) {
        m_pRec->m_nTipCond = static_cast<int16_t>(m_nTipRadio + 1);
        SetModified();
    }
}

void CIDKihon::OnRelaxChoice() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nRelaxRadio >= 0 && m_pRec->m_nRelaxChoice != m_nRelaxRadio) {
        m_pRec->m_nRelaxChoice = static_cast<int16_t>(m_nRelaxRadio);
        SetModified();
    }
    UpdateRelaxControls();
}

void CIDKihon::OnRelaxLayer() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nLayerRadio >= 0 && m_pRec->m_nRelaxLayer != m_nLayerRadio) {
        m_pRec->m_nRelaxLayer = static_cast<int16_t>(m_nLayerRadio);
        SetModified();
    }
}

void CIDKihon::OnSetfocusRefDisp() {
    SetEditLeftAligned(GetDlgItem(kRefDisp));
}

void CIDKihon::OnKillfocusRefDisp() {
    CWnd* edit = GetDlgItem(kRefDisp);
    // Reading is skipped while focus is leaving because the page is closing. Values run from 0 to
    // 99 with one decimal.
    if (m_pRec != nullptr && edit != nullptr && !IsClosingFocus()) {
        if (ReadEditValue(edit, ZEKO_FIELD(m_pRec->m_dRelaxRefDisp), 99.0, 0.0, "%2.1f", "00.0"))
            SetModified();
    }
    SetEditRightAligned(edit);
}

void CIDKihon::SetShearDefaults(int kind) {
    CDesignRecord& r = *m_pRec;
    // Returning to the kind the design was opened with restores its kept shear values instead of
    // applying defaults.
    if (m_pOpenPileKind != nullptr && kind == *m_pOpenPileKind) {
        if (m_pKeptShear)
            r.m_dAllowShear = *m_pKeptShear;
        if (m_pKeptShearHead)
            r.m_dAllowShearHead = *m_pKeptShearHead;
        return;
    }
    // Non-SI values are ten times the SI ones (N/mm² against kgf/cm²).
    const bool si = r.m_nUnitSI != 0;
    switch (kind) {
    case 1:
        SetShear(r, si ? 80.0 : 800.0, kNotEntered);
        break;
    case 2:
        SetShear(r, si ? 0.36 : 3.6, si ? 0.36 : 3.6);
        break;
    case 3:
        SetShear(r, si ? 0.85 : 8.5, si ? 1.275 : 12.75);
        break;
    case 4: {
        // The row of the concrete strength; the shear method picks concrete alone or with bars.
        struct Row {
            double concreteOnly, withBars, eqConcreteOnly, eqWithBars;
        };
        static constexpr Row kRows[] = {
            {0.22, 1.6, 0.33, 1.6}, {0.23, 1.7, 0.35, 1.7}, {0.24, 1.8, 0.36, 1.8}, {0.25, 1.9, 0.37, 1.9}};
        const double conc = r.m_dConcAllow;
        // SI strengths are used as they are, and other strengths are divided by ten; the truncated
        // whole number picks the row. SI 8.0 gives row 8: 0.23 for concrete alone or 1.7 with
        // bars, and a level-1 value of 0.35 or 1.7. Non-SI 80 also gives row 8 and stores 2.3 or
        // 17. A non-finite strength gives 0 and matches no row.
        const double whole = std::isfinite(conc) ? std::trunc(si ? conc : conc / 10.0) : 0.0;
        // Outside SI the strength has to be a multiple of ten: 85 leaves remainder 5 and keeps the
        // stored shear.
        const bool wholeMatches = si || std::fmod(std::trunc(conc), 10.0) == 0.0;
        if (wholeMatches && whole >= 7.0 && whole <= 10.0) {
            const Row& row = kRows[static_cast<int>(whole) - 7];
            const bool alone = r.m_nShearMethod == 1;
            const double normal = alone ? row.concreteOnly : row.withBars;
            r.m_dAllowShear = si ? normal : normal * 10.0;
            // The level-1 value has its own slot (record+8130); record+8020 is the head copy.
            if (si)
                r.m_dAllowStress2 = alone ? row.eqConcreteOnly : row.eqWithBars;
        }
        // The head value mirrors the normal one even when no row matched.
        r.m_dAllowShearHead = r.m_dAllowShear;
        break;
    }
    case 5:
    case 6:
        SetShear(r, kNotEntered, kNotEntered);
        break;
    default:
        break; // 鋼管ソイルセメント杭 keeps its values
    }
}

void CIDKihon::CopyIntoKindNos(int kind) {
    CDesignRecord& r = *m_pRec;
    int count = 0;
    // With length mode 0 only the first slot is filled. Otherwise the count is the group rows
    // across or along the slope, chosen by m_nSlopeDir. A negative current group gives 0, and the
    // clamp keeps the count inside the slot array. Unary plus makes both branches int for
    // std::clamp.
    if (r.m_nLengthMode == 0)
        count = 1;
    else if (r.m_nCurGroup >= 0)
        count = r.m_nSlopeDir != 0 ? +r.m_nGroupRowsPerp : +r.m_nGroupRowsAxis;
    count = std::clamp(count, 0, kMaxGroups);
    // Thickness travels only for the kinds whose thickness OnPileKind clears, and prestress only
    // for kinds 2 and 3.
    const bool withThickness = kind == 2 || kind == 3 || kind == 6;
    const bool withPrestress = kind == 2 || kind == 3;
    for (int i = 0; i < count; ++i) {
        if (withThickness)
            r.m_aThickness[i] = r.m_dThickness;
        r.m_aYoungModulus[i] = r.m_dYoungModulus;
        r.m_aInertia[i] = r.m_dInertia;
        r.m_aSectionArea[i] = r.m_dSectionArea;
        r.m_aSectionModulus[i] = r.m_dSectionModulus;
        r.m_aKv[i] = r.m_dKv;
        if (withPrestress)
            r.m_aPrestress[i] = r.m_dPrestress;
    }
}

void CIDKihon::OnPileKind() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    const int kind = m_nKindRadio + 1;
    if (m_nKindRadio < 0 || kind == r.m_nPileKind)
        return;
    // The kind is stored first so that the recalculation, the defaults and the copy all see the
    // new kind. Thickness is cleared before recalculating, and the copy runs after it so the slots
    // receive recalculated values. Choosing the same kind, or no radio, returns before anything
    // changes.
    r.m_nPileKind = static_cast<int16_t>(kind);
    SetModified();
    if (kind == 2 || kind == 3 || kind == 6)
        r.m_dThickness = 0.0;
    RecalcPileConstants(1, 1, 1, 1, 1, 1);
    SetShearDefaults(kind);
    CopyIntoKindNos(kind);
    NotifySheet(kTemplateId, kNotifyRebuildPages);
    UpdateRelaxControls();
    r.CalcDiameterDefaults();
}

} // namespace zeko
