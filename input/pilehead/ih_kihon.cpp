// The pile-head basic-data page: template, activation, the choice handlers and their enabling
// rules, the default bond stress of method A and the numeric edits.
#include "input/pilehead/ih_kihon.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "record/design_record.hpp"

#include <cmath>

namespace zeko {

namespace {

// Seven consecutive radio ids, one per pile kind in the template's order; radio index i stands for
// m_nPileKind i + 1, and the message map's CommandRange relies on the ids being contiguous.
constexpr int kKindFirst = 1327, kKindLast = 1333;
constexpr int kDiameter = 1031, kSoilCement = 2687, kSteelPipe = 1070;
constexpr int kDiameterLabel = 3691, kDiameterUnit = 3693;
constexpr int kSoilCementLabel = 3692, kSoilCementUnit = 3694, kSteelPipeLabel = 3696, kSteelPipeUnit = 3697;
constexpr int kPictureA = 4101, kPictureB = 4103, kJointA = 4606, kJointB = 4607;
constexpr int kBearingBox = 1231, kBearingNo = 1034, kBearingYes = 1035, kBearingNote = 2825;
constexpr int kVirtualBox = 1232, kYieldCheck = 1036, kStressCheck = 1037;
constexpr int kCompressionBox = 1236, kCompressionOmit = 1038, kCompressionUse = 1039;
// The grade ids are not contiguous (4112, then 4115 to 4118), so the message map registers ２１ on
// its own; radio index 0 to 4 is stored as m_nFootingGrade 1 to 5, and 5 is その他.
constexpr int kGrade21 = 4112, kGrade24 = 4115, kGrade27 = 4116, kGrade30 = 4117, kGradeOther = 4118;
constexpr int kBarAllow = 4119, kBarAllowEq = 4120, kYieldMain = 4121, kYieldDiagonal = 4122;
constexpr int kYieldBox = 1233, kYieldMainLabel = 1234, kYieldDiagonalLabel = 1235;
constexpr int kBondBox = 3660, kBondLabel = 3614, kBond = 4126, kBondNote = 1118;
constexpr int kPunchingBox = 1230, kPunchingFree = 1032, kPunchingEdge = 1033, kPunchingNote = 1319;

// One row per numeric edit: the record field it shows and fills, the range and printf format given
// to ShowEditValue and ReadEditValue, and the text ReadEditValue is given for an empty edit.
struct HeadEdit {
    int id;
    DoubleField (*field)(CDesignRecord&);
    double min;
    double max;
    const char* fmt;
    const char* emptyText;
};

// Only the ids listed here are shown, filtered and read by the edit handlers; any other id in the
// 1000 to 4999 notification ranges is ignored.
const HeadEdit kEdits[] = {
    {kDiameter, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dDiameter); }, 0.1, 999, "%3.4f", "0.0000"},
    {kSoilCement, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSoilCementDiameter); }, 0.1, 9.9, "%1.4f",
     nullptr},
    {kSteelPipe, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSteelPipeDiameter); }, 0.1, 9.9, "%1.4f",
     nullptr},
    {kBarAllow, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dHeadBarAllow); }, 1, 9999, "%4.1f", nullptr},
    {kBarAllowEq, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dHeadBarAllowEq); }, 1, 9999, "%4.1f",
     nullptr},
    {kYieldMain, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dYieldMain); }, 0.1, 999.9, "%3.1f", nullptr},
    {kYieldDiagonal, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dYieldDiagonal); }, 0.1, 345, "%3.1f",
     nullptr},
    {kBond, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dHeadBondAllowA); }, 0.1, 99, "%2.2f", nullptr},
};

// Linear search; nullptr tells the callers that the id is not one of this page's numeric edits.
const HeadEdit* FindEdit(int id) {
    for (const HeadEdit& e : kEdits)
        if (e.id == id)
            return &e;
    return nullptr;
}

DialogTemplate BuildTemplate() {
    using namespace dlg;
    DialogTemplate t{CIHKihon::kTemplateId, "基本データ", {0, 0, 379, 328}, "ＭＳ Ｐゴシック", 9, {}};
    auto& c = t.controls;
    const char* const kinds[] = {
        "鋼管杭", "ＲＣ杭", "ＰＨＣ杭", "場所打ち杭", "Ｈ鋼杭", "ＳＣ杭", "鋼管ソイルセメント杭"};
    std::vector<ControlTemplate> kindRadios;
    for (int i = 0; i < 7; ++i) {
        auto radio = Radio(kKindFirst + i, kinds[i], {16, 18 + 13 * i, 96, 10});
        // Only the first kind radio gets Group and TabStop, so all seven form one group and
        // DDX_Radio reports one index; for i = 2 the radio gets id 1329 at y 44.
        if (i == 0)
            radio.Group().TabStop();
        kindRadios.push_back(radio);
    }
    c.push_back(GroupBox(1326, "杭の種類", {9, 6, 108, 106}, kindRadios));

    c.push_back(GroupBox(-1, "杭径", {123, 6, 247, 52}));
    const struct {
        int label;
        const char* text;
        int unit;
        int edit;
    } diameters[] = {{kDiameterLabel, "杭径またはＨ鋼のサイズ", kDiameterUnit, kDiameter},
                     {kSoilCementLabel, "ソイルセメント柱径", kSoilCementUnit, kSoilCement},
                     {kSteelPipeLabel, "鋼　管　径", kSteelPipeUnit, kSteelPipe}};
    // The three diameter rows fall at y 18, 31 and 44, each with its label, unit and edit on one
    // line.
    int y = 18;
    for (const auto& d : diameters) {
        c.push_back(Static(d.label, d.text, {130, y + 2, 100, 8}));
        c.push_back(Static(d.unit, "(ｍ)：", {232, y + 2, 30, 8}));
        c.push_back(Edit(d.edit, {264, y, 56, 12}).Right().Border());
        y += 13;
    }
    c.push_back(GroupBox(
        4111, "底版コンクリートの設計基準強度 (N/m㎡)", {123, 62, 247, 24},
        {Radio(kGrade21, "２１", {130, 73, 40, 10}).Group().TabStop(),
         Radio(kGrade24, "２４", {176, 73, 40, 10}), Radio(kGrade27, "２７", {222, 73, 40, 10}),
         Radio(kGrade30, "３０", {268, 73, 40, 10}), Radio(kGradeOther, "その他", {314, 73, 50, 10})}));
    c.push_back(GroupBox(-1, "鉄筋の許容引張応力度の基準値", {123, 88, 247, 24}));
    // Ids 2950 and 2951 get these same captions again on every activation.
    c.push_back(Static(2950, "常　 時　　(N/m㎡)：", {130, 99, 64, 8}));
    c.push_back(Edit(kBarAllow, {194, 97, 44, 12}).Right().Border());
    c.push_back(Static(2951, "レベル１地震時　　(N/m㎡)：", {242, 99, 84, 8}));
    c.push_back(Edit(kBarAllowEq, {326, 97, 40, 12}).Right().Border());

    // The radios come first so that they form one group; the pictures start the next. The
    // pictures have no caption: the drawing is the button's face.
    ControlTemplate pictureA = Button(kPictureA, "", {16, 126, 66, 48}).Group().TabStop();
    // The bitmap is set in the template and again on the live button in OnInitDialog.
    pictureA.bitmap = CIHKihon::kBitmapA;
    ControlTemplate pictureB = Button(kPictureB, "", {194, 126, 66, 48}).TabStop();
    pictureB.bitmap = CIHKihon::kBitmapB;
    c.push_back(
        GroupBox(4102, "結合方法", {9, 116, 361, 64},
                 {Radio(kJointA, "旧方法Ａ(道示Ⅳ H14.3準拠)", {86, 146, 104, 10}).Group().TabStop(),
                  Radio(kJointB, "方法Ｂ(道示Ⅳ H24.3準拠)", {264, 146, 104, 10}), pictureA, pictureB}));

    // Unlike the kind, grade and joint radios, the bearing, virtual-RC, compression and punching
    // radios store their index unchanged (0 or 1) in the record.
    c.push_back(GroupBox(kBearingBox, "支圧応力度および押抜きせん断応力度の計算", {9, 184, 178, 34},
                         {Radio(kBearingNo, "計算しない", {16, 195, 60, 10}).Group().TabStop(),
                          Radio(kBearingYes, "計算する", {84, 195, 60, 10})}));
    c.push_back(Static(kBearingNote, "※旧方法Ａでは計算します。", {16, 207, 165, 8}));
    c.push_back(GroupBox(kVirtualBox, "仮想鉄筋コンクリートの照査方法", {9, 220, 178, 36},
                         {Radio(kYieldCheck, "降伏耐力の照査を行う", {16, 231, 150, 10}).Group().TabStop(),
                          Radio(kStressCheck, "応力度の照査を行う", {16, 243, 150, 10})}));
    c.push_back(GroupBox(kCompressionBox, "コンクリートの圧縮応力度", {9, 258, 178, 24},
                         {Radio(kCompressionOmit, "省略する", {16, 269, 60, 10}).Group().TabStop(),
                          Radio(kCompressionUse, "考慮する", {84, 269, 60, 10})}));
    c.push_back(
        GroupBox(kPunchingBox, "押抜きせん断照査する杭の条件", {193, 276, 177, 46},
                 {Radio(kPunchingFree, "底版幅の影響を受けない", {200, 287, 165, 10}).Group().TabStop(),
                  Radio(kPunchingEdge, "底版端部の杭を対象（底版幅の影響を受ける）", {200, 298, 168, 10})}));
    c.push_back(Static(kPunchingNote, "※支圧応力度等を計算する場合に指定します。", {200, 310, 165, 8}));

    c.push_back(GroupBox(kYieldBox, "鉄筋の降伏点", {193, 184, 177, 36}));
    c.push_back(Static(kYieldMainLabel, "主鉄筋　　　(N/m㎡)：", {200, 195, 100, 8}));
    c.push_back(Edit(kYieldMain, {310, 193, 52, 12}).Right().Border());
    c.push_back(Static(kYieldDiagonalLabel, "斜引張鉄筋　(N/m㎡)：", {200, 208, 100, 8}));
    c.push_back(Edit(kYieldDiagonal, {310, 206, 52, 12}).Right().Border());
    c.push_back(GroupBox(kBondBox, "許容付着応力度", {193, 222, 177, 50}));
    c.push_back(Static(kBondLabel, "常　 時　　(N/m㎡)：", {200, 233, 100, 8}));
    c.push_back(Edit(kBond, {310, 231, 52, 12}).Right().Border());
    c.push_back(Static(kBondNote, "※H鋼杭については、デフォルト値はありません。\n　 任意入力をお願いします。",
                       {200, 247, 166, 18}));
    return t;
}

} // namespace

const DialogTemplate& CIHKihon::Template() {
    // Built on first use and shared by every instance; the constructor hands the dialog a pointer
    // to it.
    static const DialogTemplate t = BuildTemplate();
    return t;
}

CIHKihon::CIHKihon() : CIACom(kTemplateId, -1) {
    SetTemplate(&Template());
}

const MessageMap* CIHKihon::ClassMessageMap() {
    // The edit notifications cover the whole 1000 to 4999 range; each handler narrows it with
    // FindEdit.
    static const MessageMap map =
        MessageMapBuilder<CIHKihon>(CIACom::ClassMessageMap())
            .CommandRange(kKindFirst, kKindLast, &CIHKihon::OnPileKind)
            .Command(kGrade21, &CIHKihon::OnFootingGrade)
            .CommandRange(kGrade24, kGradeOther, &CIHKihon::OnFootingGrade)
            .Command(kJointA, &CIHKihon::OnJointMethod)
            .Command(kJointB, &CIHKihon::OnJointMethod)
            .Command(kPictureA, &CIHKihon::OnJointPictureA)
            .Command(kPictureB, &CIHKihon::OnJointPictureB)
            .CommandRange(kPunchingFree, kPunchingEdge, &CIHKihon::OnPunchingPiles)
            .CommandRange(kBearingNo, kBearingYes, &CIHKihon::OnBearingCalc)
            .CommandRange(kYieldCheck, kStressCheck, &CIHKihon::OnVirtualRcCheck)
            .CommandRange(kCompressionOmit, kCompressionUse, &CIHKihon::OnCompression)
            .ControlRange(EN_SETFOCUS, 1000, 4999, &CIHKihon::OnEditSetFocus)
            .ControlRange(EN_KILLFOCUS, 1000, 4999, &CIHKihon::OnEditKillFocus)
            .ControlRange(EN_UPDATE, 1000, 4999, &CIHKihon::OnEditUpdate)
            .Build();
    return &map;
}

void CIHKihon::DoDataExchange(CDataExchange* pDX) {
    // Each DDX_Radio names a group's first id and exchanges the index of its checked radio, -1
    // when none is checked.
    DDX_Radio(pDX, kKindFirst, m_nKindRadio);
    DDX_Radio(pDX, kGrade21, m_nGradeRadio);
    DDX_Radio(pDX, kJointA, m_nJointRadio);
    DDX_Radio(pDX, kPunchingFree, m_nPunchingRadio);
    DDX_Radio(pDX, kBearingNo, m_nBearingRadio);
    DDX_Radio(pDX, kYieldCheck, m_nVirtualRadio);
    DDX_Radio(pDX, kCompressionOmit, m_nCompressionRadio);
}

bool CIHKihon::OnInitDialog() {
    CIACom::OnInitDialog();
    // Setting up the controls does not count as an edit of the design.
    SetModified(false);
    if (auto* a = dynamic_cast<CButton*>(GetDlgItem(kPictureA)))
        a->SetBitmap(kBitmapA);
    if (auto* b = dynamic_cast<CButton*>(GetDlgItem(kPictureB)))
        b->SetBitmap(kBitmapB);
    for (int id : {kBondNote, kPunchingNote, kBearingNote}) {
        if (CWnd* note = GetDlgItem(id))
            note->SetTextColor(RGB(0, 0, 255));
    }
    return true;
}

void CIHKihon::ShowEdit(int id) {
    // Does nothing for an id without a table row or when no record is attached; otherwise the
    // row's range and format decide the text shown.
    const HeadEdit* e = FindEdit(id);
    if (e != nullptr && m_pRec != nullptr)
        ShowEditValue(GetDlgItem(id), e->field(*m_pRec), e->min, e->max, e->fmt);
}

void CIHKihon::ShowDiameterControls() {
    // A soil-cement pile is sized by its column and steel-pipe diameters, any other pile by one
    // diameter; the set not in use is blanked on screen only, with its record values kept, and
    // disabled. Needs m_pRec set.
    const bool soilCement = m_pRec->m_nPileKind == kPileSoilCement;
    if (soilCement) {
        SetDlgItemText(kDiameter, "");
        ShowEdit(kSoilCement);
        ShowEdit(kSteelPipe);
    } else {
        ShowEdit(kDiameter);
        SetDlgItemText(kSoilCement, "");
        SetDlgItemText(kSteelPipe, "");
    }
    EnableItems(this, {kDiameterLabel, kDiameterUnit, kDiameter}, !soilCement);
    EnableItems(this,
                {kSoilCementLabel, kSoilCementUnit, kSoilCement, kSteelPipeLabel, kSteelPipeUnit, kSteelPipe},
                soilCement);
}

void CIHKihon::EnableJointA(bool enable) {
    EnableItems(this, {kPictureA, kJointA}, enable);
}

void CIHKihon::EnableBondControls(bool enable) {
    EnableItems(this, {kBondBox, kBondLabel, kBond, kBondNote}, enable);
}

void CIHKihon::ShowBondControls() {
    CDesignRecord& r = *m_pRec;
    // The bond group exists for method A only. A stored value that is not >= 0, NaN included, is
    // first replaced by the kind's default; an existing value is kept.
    if (r.m_nHeadJoint == 1) {
        EnableBondControls(true);
        SetDlgItemText(kBondBox, r.m_nPileKind == kPileSteelPipe ? "許容引抜せん断応力度"
                                                                 : "許容付着応力度 (許容引抜せん断応力度)");
        if (!(r.m_dHeadBondAllowA >= 0.0))
            SetBondDefault();
        ShowEdit(kBond);
    } else {
        EnableBondControls(false);
    }
}

void CIHKihon::SetBondDefault() {
    CDesignRecord& r = *m_pRec;
    SetDlgItemText(kBondBox, r.m_nPileKind == kPileSteelPipe ? "許容引抜せん断応力度"
                                                             : "許容付着応力度 (許容引抜せん断応力度)");
    // Example: a steel pipe with grade 3 (２７) gets kByGrade[2] = 0.95; grade 5 or an unset grade
    // leaves the value as it is but still redisplays it. This method does not call SetModified.
    switch (r.m_nPileKind) {
    case kPileSteelPipe: {
        // By the footing grade; その他 keeps the engineer's value.
        static constexpr double kByGrade[] = {0.85, 0.9, 0.95, 1.0};
        if (r.m_nFootingGrade >= 1 && r.m_nFootingGrade <= 4)
            r.m_dHeadBondAllowA = kByGrade[r.m_nFootingGrade - 1];
        break;
    }
    // The return also skips ShowEdit, so the H-steel edit keeps whatever it showed.
    case kPileHSteel:
        return; // no default: the note asks for the engineer's value
    case kPileSoilCement:
        r.m_dHeadBondAllowA = 1.4;
        break;
    default:
        r.m_dHeadBondAllowA = 0.14;
        break;
    }
    ShowEdit(kBond);
}

void CIHKihon::UpdateHeadControls() {
    CDesignRecord& r = *m_pRec;
    // Compression stays disabled under method A; under any other method it is enabled when the
    // virtual-RC check is 1 (stress check).
    bool compression = false;
    if (r.m_nHeadJoint == 1) {
        // Under method A the bearing group's enabling is left as it was.
        EnableBondControls(true);
        EnableItems(this, {kVirtualBox, kYieldCheck, kStressCheck}, false);
    } else {
        EnableBondControls(false);
        EnableItems(
            this,
            {kBearingBox, kBearingNo, kBearingYes, kBearingNote, kVirtualBox, kYieldCheck, kStressCheck},
            true);
        compression = r.m_nVirtualRcCheck != 0;
    }
    EnableItems(this, {kCompressionBox, kCompressionOmit, kCompressionUse}, compression);
    // The punching choice counts only when bearing stresses are computed, and the bar yield points
    // only for the yield check (0).
    EnableItems(this, {kPunchingBox, kPunchingFree, kPunchingEdge, kPunchingNote}, r.m_nBearingCalc != 0);
    EnableItems(this, {kYieldBox, kYieldMainLabel, kYieldDiagonalLabel, kYieldMain, kYieldDiagonal},
                r.m_nVirtualRcCheck == 0);
}

bool CIHKihon::OnSetActive() {
    if (m_pRec == nullptr)
        return CIACom::OnSetActive();
    CDesignRecord& r = *m_pRec;
    // The pile kind is stored 1-based; an unset kind (0 or less) is repaired to kind 1, with its
    // constants recalculated, before anything is shown.
    m_nKindRadio = r.m_nPileKind - 1;
    if (m_nKindRadio < 0) {
        m_nKindRadio = 0;
        r.m_nPileKind = 1;
        RecalcPileConstants(1, 1, 1, 1, 1, 0);
    }
    // An unset grade or joint shows its first radio without changing the record; OnKillActive
    // later writes radio + 1, so a grade of 0 is stored as 1 when the page is left.
    m_nGradeRadio = std::max(r.m_nFootingGrade - 1, 0);
    m_nJointRadio = std::max(r.m_nHeadJoint - 1, 0);
    m_nPunchingRadio = std::max<int>(r.m_nPunchingPiles, 0);
    m_nBearingRadio = r.m_nBearingCalc;
    m_nVirtualRadio = r.m_nVirtualRcCheck;
    m_nCompressionRadio = r.m_nHeadCompression;
    UpdateData(false);
    SetDlgItemText(2950, "常　 時　　(N/m㎡)：");
    SetDlgItemText(kBondLabel, "常　 時　　(N/m㎡)：");
    SetDlgItemText(2951, "レベル１地震時　　(N/m㎡)：");
    for (int id : {kDiameter, kSoilCement, kSteelPipe, kBarAllow, kBarAllowEq})
        ShowEdit(id);
    ShowDiameterControls();
    // Cast-in-place piles have no method A: its radio and picture are disabled and the record is
    // switched to method B, which SetJointB marks as modified.
    if (r.m_nPileKind == kPileCastInPlace) {
        EnableJointA(false);
        SetJointB();
    } else {
        EnableJointA(true);
    }
    // The bond group follows the joint just settled, and UpdateHeadControls runs last, so its
    // enabling is what stays on screen.
    ShowBondControls();
    ShowEdit(kYieldMain);
    ShowEdit(kYieldDiagonal);
    UpdateHeadControls();
    return CIACom::OnSetActive();
}

void CIHKihon::OnPileKind() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    // UpdateData(true) reads every radio group; nothing happens when no kind is checked or the
    // same kind is clicked again.
    UpdateData(true);
    if (m_nKindRadio < 0 || m_nKindRadio + 1 == r.m_nPileKind)
        return;
    r.m_nPileKind = static_cast<int16_t>(m_nKindRadio + 1);
    SetModified();
    RecalcPileConstants(1, 1, 1, 1, 1, 1);
    ShowDiameterControls();
    if (r.m_nPileKind == kPileCastInPlace) {
        EnableJointA(false);
        SetJointB();
        // The joint has just become method B, so the enabling is redone here; other kinds keep the
        // joint they had.
        UpdateHeadControls();
    } else {
        EnableJointA(true);
    }
    ShowBondControls();
    // Method A takes the new kind's bond stress (Ｈ鋼杭 has none and keeps what was entered).
    if (r.m_nHeadJoint == 1)
        SetBondDefault();
}

void CIHKihon::OnFootingGrade() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nGradeRadio < 0 || m_nGradeRadio + 1 == m_pRec->m_nFootingGrade)
        return;
    m_pRec->m_nFootingGrade = static_cast<int16_t>(m_nGradeRadio + 1);
    SetModified();
    // A new grade reapplies SetBondDefault: a steel pipe takes the value for the grade, and other
    // kinds are reset to their fixed value.
    SetBondDefault();
}

void CIHKihon::OnJointMethod() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    if (m_nJointRadio < 0 || m_nJointRadio + 1 == r.m_nHeadJoint)
        return;
    r.m_nHeadJoint = static_cast<int16_t>(m_nJointRadio + 1);
    SetModified();
    // Switching to method A sets the bearing calculation and the stress check on (0 becomes 1) and
    // shows them in the radios; switching to method B leaves both as they were.
    if (r.m_nHeadJoint == 1) {
        SetBondDefault();
        // Method A computes the bearing stresses and checks the virtual section by its stresses.
        if (r.m_nBearingCalc == 0)
            r.m_nBearingCalc = 1;
        if (r.m_nVirtualRcCheck == 0)
            r.m_nVirtualRcCheck = 1;
        m_nBearingRadio = r.m_nBearingCalc;
        m_nVirtualRadio = r.m_nVirtualRcCheck;
        UpdateData(false);
    }
    UpdateHeadControls();
}

void CIHKihon::OnJointPictureA() {
    // The picture acts as the method-A radio; it is disabled for cast-in-place piles. A click
    // while method A is set does nothing; otherwise radio, record and bond group follow and the
    // kind's default bond stress is applied.
    if (m_pRec == nullptr || m_pRec->m_nHeadJoint == 1)
        return;
    m_nJointRadio = 0;
    m_pRec->m_nHeadJoint = 1;
    UpdateData(false);
    EnableBondControls(true);
    SetModified();
    SetBondDefault();
}

void CIHKihon::SetJointB() {
    // Does nothing when method B is already set. The other groups' enabling is redone by the
    // callers that need it: OnJointPictureB, OnPileKind and OnSetActive.
    if (m_pRec == nullptr || m_pRec->m_nHeadJoint == 2)
        return;
    m_nJointRadio = 1;
    m_pRec->m_nHeadJoint = 2;
    UpdateData(false);
    EnableBondControls(false);
    SetModified();
}

void CIHKihon::OnJointPictureB() {
    // The same check as in SetJointB keeps UpdateHeadControls from running when nothing changed.
    if (m_pRec == nullptr || m_pRec->m_nHeadJoint == 2)
        return;
    SetJointB();
    // Method B's own choices (the virtual-RC check among them) become usable, as by its radio.
    UpdateHeadControls();
}

void CIHKihon::OnPunchingPiles() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    // The punching radio index is stored unchanged and is written only here; OnKillActive does not
    // copy it.
    if (m_nPunchingRadio < 0 || m_nPunchingRadio == m_pRec->m_nPunchingPiles)
        return;
    m_pRec->m_nPunchingPiles = static_cast<int16_t>(m_nPunchingRadio);
    SetModified();
}

void CIHKihon::OnBearingCalc() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nBearingRadio < 0 || m_nBearingRadio == m_pRec->m_nBearingCalc)
        return;
    m_pRec->m_nBearingCalc = static_cast<int16_t>(m_nBearingRadio);
    SetModified();
    UpdateHeadControls();
}

void CIHKihon::OnVirtualRcCheck() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nVirtualRadio < 0 || m_nVirtualRadio == m_pRec->m_nVirtualRcCheck)
        return;
    m_pRec->m_nVirtualRcCheck = static_cast<int16_t>(m_nVirtualRadio);
    SetModified();
    UpdateHeadControls();
}

void CIHKihon::OnCompression() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nCompressionRadio < 0 || m_nCompressionRadio == m_pRec->m_nHeadCompression)
        return;
    m_pRec->m_nHeadCompression = static_cast<int16_t>(m_nCompressionRadio);
    SetModified();
    UpdateHeadControls();
}

void CIHKihon::OnEditSetFocus(UINT id) {
    // Table edits are left-aligned while being typed in and set right-aligned again on kill-focus.
    if (FindEdit(static_cast<int>(id)) != nullptr)
        SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

void CIHKihon::OnEditUpdate(UINT id) {
    if (FindEdit(static_cast<int>(id)) == nullptr)
        return;
    CWnd* focus = GetFocus();
    // Filters only when this very edit has the focus, so text put into an unfocused edit by
    // ShowEdit or SetDlgItemText is not filtered.
    if (focus != nullptr && focus->GetDlgCtrlID() == static_cast<int>(id) && focus->GetParent() == this)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

void CIHKihon::OnEditKillFocus(UINT uid) {
    const int id = static_cast<int>(uid);
    const HeadEdit* e = FindEdit(id);
    CWnd* edit = GetDlgItem(id);
    if (e == nullptr || edit == nullptr || m_pRec == nullptr)
        return;
    // While IsClosingFocus reports true nothing is read, yet the edit is still right-aligned.
    // ReadEditValue takes max before min, the reverse of ShowEditValue, and a true result is
    // treated as a change.
    if (!IsClosingFocus() && ReadEditValue(edit, e->field(*m_pRec), e->max, e->min, e->fmt, e->emptyText)) {
        SetModified();
        if (id == kDiameter) {
            // A new diameter changes the pile constants and the default row spacings.
            RecalcPileConstants(0, 1, 1, 1, 1, 1);
            LayoutRowsBridgeAxis();
            LayoutRowsPerpendicular();
        }
    }
    SetEditRightAligned(edit);
}

bool CIHKihon::OnKillActive() {
    if (m_pRec != nullptr) {
        CDesignRecord& r = *m_pRec;
        UpdateData(true);
        // A group whose index is -1 (none checked) leaves its record field as it was.
        if (m_nKindRadio >= 0)
            r.m_nPileKind = static_cast<int16_t>(m_nKindRadio + 1);
        if (m_nGradeRadio >= 0)
            r.m_nFootingGrade = static_cast<int16_t>(m_nGradeRadio + 1);
        if (m_nJointRadio >= 0)
            r.m_nHeadJoint = static_cast<int16_t>(m_nJointRadio + 1);
        if (m_nBearingRadio >= 0)
            r.m_nBearingCalc = static_cast<int16_t>(m_nBearingRadio);
        if (m_nVirtualRadio >= 0)
            r.m_nVirtualRcCheck = static_cast<int16_t>(m_nVirtualRadio);
        if (m_nCompressionRadio >= 0)
            r.m_nHeadCompression = static_cast<int16_t>(m_nCompressionRadio);
        // The completeness check reads the values just written.
        CheckInput(m_pRec);
    }
    return CIACom::OnKillActive();
}

} // namespace zeko
