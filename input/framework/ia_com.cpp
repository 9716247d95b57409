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

void CIACom::SetupNumericEdit(int id, double value, int w1, int w2, bool setValue) {
    CWnd* item = GetDlgItem(id);
    if (item == nullptr)
        return;
    const auto layout = static_cast<LPARAM>((static_cast<unsigned>(w1) & 0xFFFF) |
                                            ((static_cast<unsigned>(w2) & 0xFFFF) << 16));
    item->SendMessage(WM_USER + 3, 0, layout);
    item->SendMessage(WM_USER + 4, 0, 1);
    if (setValue)
        item->SendMessage(WM_USER + 1, 0, reinterpret_cast<LPARAM>(&value));
}

bool CIACom::ValidateNumericEdit(int id, DoubleField value, double min, double max) {
    if (IsClosingFocus() || value.IsNull())
        return false;
    CWnd* item = GetDlgItem(id);
    double reading = kNotEntered;
    if (item)
        item->SendMessage(WM_USER + 2, 0, reinterpret_cast<LPARAM>(&reading));
    if (!IsEntered(reading)) {
        if (min > 0.0)
            return false;
        reading = 0.0;
    }
    const bool inside = min <= reading && reading <= max;
    if (!inside) {
        MessageBeep(MB_OK);
        SendMessage(WM_NEXTDLGCTL, 0, 0);
    } else if (reading != value.Get()) {
        value.Set(reading);
        SetModified();
    }
    double shown = value.Get();
    if (item)
        item->SendMessage(WM_USER + 1, 0, reinterpret_cast<LPARAM>(&shown));
    return inside;
}

} // namespace zeko
