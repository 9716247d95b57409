// The details chapter's member forces: the case's loads on the protruding piles and the pile group
// of the row (or group) are made current, then the in-ground forces are written.
#include "calc/stability/antei.hpp"
#include "calc/stability/antei_report.hpp"

namespace zeko {

namespace {

void TakeCaseBodyLoad(CAntei& a, int c) {
    CDesignRecord* r = a.m_pRecord;
    CKuiCalc& e = a.m_KuiCalc;
    e.m_bBodyLoad = 0;
    if (r->m_dProjection > 0.0 && r->m_nCheckCaseBodyLoad[c] != 0) {
        e.m_bBodyLoad = 1;
        e.m_BodyLoad = r->m_aCasePileLoads[c];
    }
}

} // namespace

bool AnteiWriteGroundForces(CAntei& antei, CReportFile* report, int c, int row, int numbered) {
    TakeCaseBodyLoad(antei, c);
    return antei.SelectGroundForceGroup(c, row) && antei.WriteGroundForces(report, c, row, numbered);
}

bool AnteiWriteGroundForcesMulti(CAntei& antei, CReportFile* report, int c, int group) {
    TakeCaseBodyLoad(antei, c);
    return antei.SelectGroundForceGroup(c, group) && antei.WriteGroundForcesMulti(report, c, group);
}

} // namespace zeko
