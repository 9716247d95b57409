// The font request of the input sheets.
#include "input/framework/sheet_font.hpp"

#include "platform/property_sheet.hpp"

#include <string>

namespace zeko {

int DoModalWithFont(CPropertySheet& sheet, std::initializer_list<CPropertyPage*> pages, const char* face,
                    int points) {
    // A null or empty face, or a size of 0 or less, passes an empty name and size 0 to the sheet
    // and every page.
    const bool wanted = face != nullptr && face[0] != '\0' && points > 0;
    const std::string name = wanted ? face : std::string();
    const int size = wanted ? points : 0;
    sheet.SetDialogFont(name, size);
    for (CPropertyPage* page : pages)
        page->SetDialogFont(name, size);
    // The qualified call skips any DoModal override in the sheet's own class.
    return static_cast<int>(sheet.CPropertySheet::DoModal());
}

} // namespace zeko
