// The bearing engine's values as the design-documentation text reads them.
#pragma once

#include "report/design_text/design_text.hpp"

namespace zeko {

class CSijiCalc;
struct CDesignRecord;

// The results of the pile the engine computed last. The engine makes the values of reduction
// (b), Ru' and Ws' for the normal state only: their seismic entries are not entered.
SijiResultsView SijiResultsViewOf(const CSijiCalc& e, const CDesignRecord& r);

} // namespace zeko
