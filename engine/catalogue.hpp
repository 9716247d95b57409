// Readers of the ready-made pile catalogues RC.DAT, PHC.DAT and SC.DAT that ship beside the
// program: the section constants of a standard RC, PHC or SC pile by diameter and class (or
// steel-pipe thickness). The pile-constant recalculation of the input pages copies what they
// return into the design record. Each returns 1 when a row matched, 0 when none did, or
// kCatalogueMissing / kCatalogueUnreadable when the file could not be opened / read; the caller
// tells the user (CatalogueFailureText), the readers show nothing.
#pragma once

#include <filesystem>
#include <string>

namespace zeko {

inline constexpr int kCatalogueMissing = -1;
inline constexpr int kCatalogueUnreadable = -2;

// RC.DAT: D in m, class 1..3 (A..C), t in mm (0 matches any thickness). Writes t (mm), the two
// moments of inertia (m4; callers store the second as I), the bar designation and count.
[[nodiscard]] int ReadRCPileCatalogue(double D, short cls, double t, double* thickness, double* inertia2,
                                      double* inertia, short* barDesignation, short* barCount);
// PHC.DAT: D in m, class 1..3; t takes no part in the match. Writes t (mm), I (m4), Z (cm3), the
// effective prestress as the catalogue holds it (kgf/cm2) and the section area (cm2).
[[nodiscard]] int ReadPHCPileCatalogue(double D, short cls, double t, double* thickness, double* inertia,
                                       double* modulusZ, double* prestress, double* area);
// SC.DAT: D in m, steel-pipe thickness ts in mm. Writes t (mm), I (m4), the concrete and the
// steel-pipe areas (cm2) and Z (cm3). A row of the right diameter writes t even when its pipe
// thickness does not match.
[[nodiscard]] int ReadSCPileCatalogue(double D, double ts, double* thickness, double* inertia, double* area,
                                      double* steelArea, double* modulusZ);

// The message of a reader's failure `status` for catalogue `name` ("PHC.DAT"), naming its path.
std::string CatalogueFailureText(int status, const char* name);

// The folder the catalogues are read from: the program's own folder unless the application
// (its ExecDir setting) or a test sets another.
std::filesystem::path CatalogueFolder();
void SetCatalogueFolder(const std::filesystem::path& folder);

} // namespace zeko
