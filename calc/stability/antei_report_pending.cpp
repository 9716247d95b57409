// Chapters of the stability report that are not built yet: their hooks write nothing.
#include "calc/stability/antei_report.hpp"

namespace zeko {

bool AnteiWriteDesignConditions(CAntei& antei, CReportFile* report, int mode) {
    return antei.WriteDesignConditions(report, mode);
}

} // namespace zeko
