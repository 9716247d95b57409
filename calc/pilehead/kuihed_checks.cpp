// The five checks of the pile-head calculation and its report.
#include "calc/pilehead/kuihed.hpp"

namespace zeko {

// Until the checks are built they produce no rows, and the report writes nothing.
int CKuiHed::WriteReport() {
    return 0;
}
int CKuiHed::CheckVerticalBearing() {
    return 0;
}
int CKuiHed::CheckHorizontalBearing() {
    return 0;
}
int CKuiHed::CheckPunchingShear() {
    return 0;
}
int CKuiHed::CheckHorizontalPunchingShear() {
    return 0;
}
int CKuiHed::CheckPullOut() {
    return 0;
}
int CKuiHed::CheckVirtualSectionStress() {
    return 0;
}
int CKuiHed::CheckVirtualSectionYield() {
    return 0;
}

} // namespace zeko
