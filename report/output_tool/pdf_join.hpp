// Joins PDFs that the Qt PDF writer wrote for consecutive runs of a report's pages into one
// PDF, so that the runs can be painted on several cores. Every part keeps its own objects (its
// own font subset among them), renumbered after those of the parts before it; the parts' page
// trees become one. Only the plain layout that writer produces is understood: a classic cross
// reference table, the catalog as object 2 naming the page tree 3, the document information as
// object 1; anything else refuses the join, and the caller writes the PDF in one piece.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeko::prindo {

// The parts as one PDF with their pages in order and the first part's document information;
// nothing when a part is not laid out as expected.
std::optional<std::string> JoinPdfParts(const std::vector<std::string_view>& parts);

} // namespace zeko::prindo
