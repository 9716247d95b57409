// Fills the program's table (shell/program_table.hpp) with the program's windows, dialogs,
// writers and figures, and registers the input pages' drawings through it.
#pragma once

namespace zeko {

// Fills every entry this program provides; the page drawings are registered at once.
void InstallProgramTable();

} // namespace zeko
