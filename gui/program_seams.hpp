// Fills the main view's seams with the program's windows and figures.
#pragma once

namespace zeko {

void InstallProgramSeams();

class CZekoAutomation;
// The report writers the automation members call.
void InstallAutomationWriters(CZekoAutomation& automation);

} // namespace zeko
