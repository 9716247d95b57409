// Where prindo gets its EMF player. Metafile figures are drawn by our own EMF player through
// SetEmfDrawer; until one is linked in, metafiles show as a framed box with their name.
#include "report_pages.hpp"

namespace zeko::prindo {

void InstallEmfDrawer() {}

} // namespace zeko::prindo
