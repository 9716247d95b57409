// The pile-head calculation's result rows as the design-documentation text reads them.
#pragma once

#include "report/design_text/design_text.hpp"

namespace zeko {

class CKuiHed;

// The rows of every check at its last run.
KuiHedResultsView KuiHedResultsViewOf(const CKuiHed& h);

} // namespace zeko
