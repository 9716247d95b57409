// The input-page base: Enter as Tab, notices to the sheet, the closing-focus test, the status
// bar, the custom numeric-control messages and the stability status bits. The pile-constant
// recalculation lives in pile_constants.cpp.
#include "input/framework/ia_com.hpp"

#include "platform/services.hpp"
#include "record/design_record.hpp"

namespace zeko {

void SetAnteiStatusBits(CDesignRecord* rec, int bits, bool on) {
    if (rec == nullptr)
        return;
    const int word = rec->m_nAnteiStatus;
    rec->m_nAnteiStatus = static_cast<int16_t>(on ? (word | bits) : (word & ~bits));
}

bool IsAnteiInputComplete(const CDesignRecord* rec) {
    return rec != nullptr && (rec->m_nAnteiStatus & kAnteiCalcMask) == kAnteiCalcMask;
}

CIACom::CIACom(UINT templateId, int mode)
    : CPropertyPage(templateId), m_nTemplateId(static_cast<int>(templateId)), m_nMode(mode) {}

CIACom::~CIACom() = default;

bool CIACom::OnApply() {
    if (CWnd* focus = GetFocus()) {
        const int id = focus->GetDlgCtrlID();
        if (id != IDOK && id != ID_APPLY_NOW) {
            SendMessage(WM_NEXTDLGCTL, 0, 0);
            return false;
        }
        if (id == ID_APPLY_NOW)
            NotifySheet(m_nTemplateId, kNotifyApply);
    }
    return CPropertyPage::OnApply();
}

void CIACom::NotifySheet(int idFrom, int code) {
    CWnd* sheet = GetSheet();
    if (sheet == nullptr)
        sheet = GetParent();
    SendNotify(sheet, static_cast<UINT>(idFrom), code);
}

bool CIACom::IsClosingFocus() const {
    const CWnd* focus = GetFocus();
    const CWnd* sheet = GetParent();
    if (focus == nullptr || sheet == nullptr)
        return false;
    return focus == sheet || focus == sheet->GetDlgItem(IDCANCEL);
}

void CIACom::SetStatusText(const char* text) {
    GetServices().SetStatusText(text ? text : "");
}

} // namespace zeko
