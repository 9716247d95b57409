// The subgrade-reaction section of the design-conditions chapters (stability report and
// section report) and its figure of the pile in its layers. The section computes nothing:
// every calculated value arrives as an argument, set up by the caller's engine for the
// direction and case of the call; the record is read for input data only.
#pragma once

#include "platform/dc.hpp"

#include <string>

namespace zeko {

class CReportFile;
struct CDesignRecord;

// caller: 0 stability report, 1 section report (also the first number of the figure's name);
// part: caller 0 with part 1 writes the ground summary, anything else a KH section. The KH
// values per layer come before the relaxation (unrelaxed*) and as the springs use them (used*),
// each by state 常時, level 1 with liquefaction, level 1 without; layerBeta has three rows of 30
// in that order; k1..kHinge hold three entries by state. selector: 0 base values (bridge axis),
// 1 base values perpendicular, 2 group effect bridge axis (or both), 3 group effect
// perpendicular. angle: of the current pile kind's raked piles (degrees), 0 for vertical piles.
void WriteModulusSection(CReportFile* report, int caller, int part, const CDesignRecord* record,
                         double e0Mean, double beta, double loadingWidth, double kh, double relax,
                         const double* unrelaxedNormal, const double* unrelaxedLiq,
                         const double* unrelaxedNoLiq, const double* usedNormal, const double* usedLiq,
                         const double* usedNoLiq, const double (*layerBeta)[30], const double* k1,
                         const double* k2, const double* k3, const double* k4, const double* kHinge,
                         short selector, double angle);

// The pile in its layers into `frame` (the section passes 0, 0, 640, 400) with β / 100.
void DrawModulusFigure(CDC* dc, const CRect* frame, const CDesignRecord* record, double betaPer100);
// A vertical chain of n segments between (x[0], y[0]) .. (x[n], y[n]) along x = xLine, segment
// i labelled labels[i]; side "LL", "LR", "RL" or "RR" (labels left or right of the line, then
// the way crowded labels step aside). At most 59 segments are drawn.
void DrawDimensionChain(CDC* dc, int n, const int* x, const int* y, int xLine, std::string side,
                        const std::string* labels);
// Eight short strokes below (x, y): the hatch of the ground line.
void DrawGroundMark(int x, int y);

} // namespace zeko
