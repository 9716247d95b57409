// The rules both 杭条件 pages follow (see pile_rows_page.hpp).
#include "input/framework/pile_rows_page.hpp"

#include "input/framework/cell_int.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/property_sheet.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <iterator>
#include <string>

namespace zeko {

// A count outside 0..most puts the stored count back; a count equal to the stored one leaves the
// edit exactly as typed; only a new count rewrites the edit, so "07" over a stored 5 shows "7" and
// returns 7.
int ReadRowCountEdit(CWnd* edit, int stored, int most) {
    const int n = ReadCount(edit->GetWindowText());
    if (n < 0 || n > most) {
        MessageBeep(MB_OK);
        // A stored 0 is shown as an empty edit, not "0".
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
    // The eccentricity may lie on either side of the footing centre.
    const struct {
        int id;
        DoubleField field;
        double min;
    } dimensions[] = {
        {1133, ZEKO_FIELD(r.m_dFigFootingThick), 0.0},     {1135, ZEKO_FIELD(r.m_dFigFootingWidth), 0.0},
        {1136, ZEKO_FIELD(r.m_dFigEccentricity), -99.999}, {1137, ZEKO_FIELD(r.m_dFigColumnHeight), 0.0},
        {1138, ZEKO_FIELD(r.m_dFigColumnWidth), 0.0},
    };
    // Only the five listed ids have a field; any other id returns without touching the edit.
    const auto* d = std::find_if(std::begin(dimensions), std::end(dimensions),
                                 [id](const auto& x) { return x.id == id; });
    if (d == std::end(dimensions))
        return;
    // The upper bound 99.999 holds for all five; only 1136 takes a lower bound below 0.
    const bool changed = ReadEditValue(edit, d->field, 99.999, d->min, "%3.3f", "");
    if (changed)
        page.SetModified();
    // Realigned after every read, whether or not the value changed.
    SetEditRightAligned(edit);
}

} // namespace zeko
