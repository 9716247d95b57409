// The design-conditions chapter of the stability report, reached through its hook: the stability
// object writes it.
#include "calc/stability/antei_report.hpp"

namespace zeko {

bool AnteiWriteDesignConditions(CAntei& antei, CReportFile* report, int mode) {
    return antei.WriteDesignConditions(report, mode);
}

} // namespace zeko
