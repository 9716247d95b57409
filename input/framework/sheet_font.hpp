// The font request of the input sheets: the view asks a sheet to run in one dialog font, and
// the sheet and every page it may show (also those it adds later) take that font, so that no page
// of a sheet looks different from its neighbours.
#pragma once

#include <initializer_list>

namespace zeko {

class CPropertySheet;
class CPropertyPage;

// Gives the sheet and the pages the font `face` at `points` (none, or no size: the templates'
// own fonts) and runs the sheet modally; the sheet's result (IDOK after OK).
int DoModalWithFont(CPropertySheet& sheet, std::initializer_list<CPropertyPage*> pages, const char* face,
                    int points);

} // namespace zeko
