// The section calculation's subgrade values and stored stress results as the
// design-documentation text reads them.
#pragma once

#include "report/design_text/design_text.hpp"

namespace zeko {

class CDanmen;
class CCalcResultStore;

// The engine's subgrade values (normal and level-1 seismic kH sets) and the first stress list
// of the design's results store (none without a store).
DanmenResultsView DanmenResultsViewOf(const CDanmen& danmen, const CCalcResultStore* store);

} // namespace zeko
