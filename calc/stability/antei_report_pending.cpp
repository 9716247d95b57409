// The design-conditions chapter of the stability report, reached through its hook: the stability
// object writes it.
#include "calc/stability/antei_report.hpp"

namespace zeko {

void AnteiWriteDesignConditions(CAntei& antei, CReportFile* report, int mode) {
    antei.WriteDesignConditions(report, mode);
}

} // namespace zeko
