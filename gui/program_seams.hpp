// Fills the main view's seams with the program's windows and figures.
#pragma once

namespace zeko {

void InstallProgramSeams();

} // namespace zeko
