// The bearing title page: its template, the enabling by structure and automation, the link codes
// of a parent program, and the one-way change to different pile lengths.
#include "input/bearing/siji_hyodai_page.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/framework/hyodai_page.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

namespace zeko {

namespace {

constexpr int kTemplate = 141;
constexpr int kTitleEdit = 1203;
constexpr int kFriction1Template = 1005;
constexpr int kGroupSlots = 30;

const DialogTemplate& HyodaiTemplate() {
    static const DialogTemplate t = BuildHyodaiTemplate({kTemplate, kTitleEdit, true, "杭の計算方法", -1});
    return t;
}

} // namespace

CSijiHyodaiPage::CSijiHyodaiPage() : CISCom(kTemplate) {
    SetTemplate(&HyodaiTemplate());
}

const MessageMap* CSijiHyodaiPage::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CSijiHyodaiPage>(CISCom::ClassMessageMap())
                                      .Control(EN_KILLFOCUS, kTitleEdit, &CSijiHyodaiPage::OnKillFocusTitle)
                                      .CommandRange(1018, 1019, &CSijiHyodaiPage::OnStructure)
                                      .CommandRange(1020, 1021, &CSijiHyodaiPage::OnLengthMode)
                                      .CommandRange(1022, 1023, &CSijiHyodaiPage::OnPier)
                                      .Build();
    return &map;
}

void CSijiHyodaiPage::EnablePierRadios(bool enable) {
    EnableControls({hyodai_ids::kPierBox, 1022, 1023}, enable);
}

bool CSijiHyodaiPage::OnInitDialog() {
    CISCom::OnInitDialog();
    if (m_pRec == nullptr)
        return true;
    CDesignRecord& r = *m_pRec;
    m_strTitle = ToUtf8(FieldText(r.m_szTitle));
    // The switch shows the system the values are stored in; a title page converts nothing, so it
    // changes neither the switch nor the factor.
    m_nUnitIdx = r.m_nUnitSI == 1 ? 0 : 1;

    TakeLinkedStructure(r);
    m_nStructureIdx = r.m_nStructure;

    if (r.m_bLinked == 1) {
        EnablePierRadios(false);
        if (r.m_nStructure == 1 || r.m_nPier == 1)
            EnableControls({1020, 1021}, false);
        EnableControls({1018, 1019}, false);
    } else {
        EnablePierRadios(r.m_nStructure == 0);
    }

    m_nPierIdx = r.m_nPier;
    m_nLengthIdx = r.m_nLengthMode;
    if (r.m_nLengthMode == 0)
        r.m_nSlopeDir = 0;
    // Different lengths, once chosen, stay.
    if (r.m_nLengthMode != 0)
        EnableControls({1020, 1021}, false);
    UpdateData(false);
    return true;
}

void CSijiHyodaiPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kTitleEdit, m_strTitle);
    DDV_MaxChars(pDX, m_strTitle, 60);
    DDX_Radio(pDX, 1018, m_nStructureIdx);
    DDX_Radio(pDX, 1187, m_nUnitIdx);
    DDX_Radio(pDX, 1020, m_nLengthIdx);
    DDX_Radio(pDX, 1022, m_nPierIdx);
}

void CSijiHyodaiPage::OnKillFocusTitle() {
    if (ReadTitleEdit(GetDlgItem(kTitleEdit), m_pRec))
        SetModified();
}

void CSijiHyodaiPage::OnStructure() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    CDesignRecord& r = *m_pRec;
    if (m_nStructureIdx != r.m_nStructure) {
        r.m_nStructure = m_nStructureIdx;
        SetModified();
    }
    if (m_nStructureIdx == 1) {
        // A retaining wall has no abutment or pier, and no footing-design options.
        EnablePierRadios(false);
        r.m_nHeadForceOpt = 0;
        r.m_nHeadMomentOpt = 0;
    } else if (m_nStructureIdx == 0) {
        EnablePierRadios(true);
    }
}

void CSijiHyodaiPage::OnLengthMode() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    if (m_nLengthIdx == 1 && r.m_nLengthMode == 0) {
        if (AfxMessageBox("異長杭から単一長杭への変更は行えません。\r\n杭の計算方法を変更しますか？",
                          MB_YESNO, "確認") == IDNO) {
            m_nLengthIdx = 0;
            UpdateData(false);
        } else {
            // Reduction (a) is a single-length method: every No. falls back to no reduction.
            bool dropped = r.m_nNegFrictionType == 2;
            if (r.m_nNegFrictionType == 2)
                r.m_nNegFrictionType = 1;
            for (int g = 0; g < kGroupSlots; ++g) {
                if (r.m_aGroupNegFrictionType[g] == 2) {
                    r.m_aGroupNegFrictionType[g] = 1;
                    dropped = true;
                }
            }
            EnableControls({1020, 1021}, false);
            // Only a dropped reduction (a) changes the friction pages; the notice for another
            // type would count a user of the page of reduction (b) twice.
            if (dropped)
                NotifySheet(kFriction1Template, kNotifyRebuildPages);
            if (r.m_nStrataCount > 1)
                r.m_nBearingBoundary = static_cast<int16_t>(r.m_nStrataCount - 2);
        }
    }
    if (m_nLengthIdx != r.m_nLengthMode) {
        r.m_nLengthMode = static_cast<int16_t>(m_nLengthIdx);
        SetModified();
        if (CWnd* sheet = GetSheet())
            SendNotify(sheet, kTemplate, kNotifyRebuildPages);
    }
}

void CSijiHyodaiPage::OnPier() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nPierIdx != m_pRec->m_nPier) {
        m_pRec->m_nPier = static_cast<int16_t>(m_nPierIdx);
        SetModified();
    }
}

bool CSijiHyodaiPage::OnApply() {
    return ApplyTitlePage(*this);
}

} // namespace zeko
