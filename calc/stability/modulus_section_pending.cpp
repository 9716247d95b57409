// Stand-in for the subgrade-reaction section until it is built: writes nothing. Weak, so the
// real section replaces it wherever both are linked.
#include "calc/stability/design_conditions.hpp"

namespace zeko {

__attribute__((weak)) void WriteModulusSection(CReportFile*, int, int, const CDesignRecord*, double, double,
                                               double, double, double, const double*, const double*,
                                               const double*, const double*, const double*, const double*,
                                               const double (*)[30], const double*, const double*,
                                               const double*, const double*, const double*, short, double) {}

} // namespace zeko
