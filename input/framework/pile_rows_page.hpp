// Rules the page 杭条件 follows alike in the stability and the bearing input sheets: a typed row
// count, rows laid out symmetrically from their spacing, and the five figure dimensions of the
// footing. What each sheet's page then does with a new count or spacing stays in that page.
#pragma once

namespace zeko {

class CPropertyPage;
class CWnd;
struct CDesignRecord;

// The row count typed into `edit`, read as atoi reads it (a text that is no number is 0, no
// overflow). A count outside 0..`most` beeps and shows `stored` again (an empty edit for 0); a
// count that differs from `stored` is shown with "%d" and returned. -1 when nothing is to change.
int ReadRowCountEdit(CWnd* edit, int stored, int most);

// Row distances `spacing` apart, symmetric about the origin with the first row on the positive
// side: (n - 1)·s/2, then each one spacing less. `set(i, distance)` takes row i's, i < n.
template <class Set> void LayOutRowsSymmetrically(double spacing, int n, Set set) {
    if (n <= 0)
        return;
    double distance = spacing * (n - 1) / 2.0;
    set(0, distance);
    for (int i = 1; i < n; ++i) {
        distance -= spacing;
        set(i, distance);
    }
}

// Kill focus of a figure dimension (1133 hf, 1135 b, 1136 e, 1137 hp, 1138 bp): the edit is read
// into its record field (0..99.999, e also down to -99.999, "%3.3f"), a new value marks `page`
// modified, and the edit is right-aligned again. Other ids are left alone.
void ReadFigureDimensionEdit(CPropertyPage& page, CDesignRecord& r, int id);

} // namespace zeko
