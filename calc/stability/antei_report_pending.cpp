// Chapters of the stability report that are not built yet: their hooks write nothing.
#include "calc/stability/antei_report.hpp"

namespace zeko {

void AnteiWriteDesignConditions(CAntei& antei, CReportFile* report, int mode) {
    antei.WriteDesignConditions(report, mode);
}

void AnteiWriteGroundForces(CAntei& antei, CReportFile* report, int c, int row, int numbered) {
    (void)antei, (void)report, (void)c, (void)row, (void)numbered;
}

void AnteiWriteGroundForcesMulti(CAntei& antei, CReportFile* report, int c, int group) {
    (void)antei, (void)report, (void)c, (void)group;
}

} // namespace zeko
