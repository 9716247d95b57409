// The rules both 杭条件 pages follow (see pile_rows_page.hpp).
#include "input/framework/pile_rows_page.hpp"

#include "input/framework/cell_int.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/property_sheet.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <string>

namespace zeko {

int ReadRowCountEdit(CWnd* edit, int stored, int most) {
    const int n = ReadCount(edit->GetWindowText());
    if (n < 0 || n > most) {
        MessageBeep(MB_OK);
        edit->SetWindowText(stored == 0 ? std::string() : std::to_string(stored));
        return -1;
    }
    if (n == stored)
        return -1;
    edit->SetWindowText(std::to_string(n));
    return n;
}

void ReadFigureDimensionEdit(CPropertyPage& page, CDesignRecord& r, int id) {
    CWnd* edit = page.GetDlgItem(id);
    if (edit == nullptr)
        return;
    bool changed = false;
    switch (id) {
    case 1133:
        changed = ReadEditValue(edit, ZEKO_FIELD(r.m_dFigFootingThick), 99.999, 0.0, "%3.3f", "");
        break;
    case 1135:
        changed = ReadEditValue(edit, ZEKO_FIELD(r.m_dFigFootingWidth), 99.999, 0.0, "%3.3f", "");
        break;
    case 1136:
        changed = ReadEditValue(edit, ZEKO_FIELD(r.m_dFigEccentricity), 99.999, -99.999, "%3.3f", "");
        break;
    case 1137:
        changed = ReadEditValue(edit, ZEKO_FIELD(r.m_dFigColumnHeight), 99.999, 0.0, "%3.3f", "");
        break;
    case 1138:
        changed = ReadEditValue(edit, ZEKO_FIELD(r.m_dFigColumnWidth), 99.999, 0.0, "%3.3f", "");
        break;
    default:
        return;
    }
    if (changed)
        page.SetModified();
    SetEditRightAligned(edit);
}

} // namespace zeko
