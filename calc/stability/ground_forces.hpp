// Free helpers of the in-ground member forces: the parabola through three points that the
// member-force diagram draws its curves with, and the copy of one pile group's values into the
// record's current pile fields that every report chapter describing a group starts from.
#pragma once

namespace zeko {

struct CDesignRecord;

// Coefficients of y = a x² + b x + c through (x1, y1), (x2, y2), (x3, y3), by the closed
// three-point form over the common denominator x1²(x2 − x3) + x2²(x3 − x1) + x3²(x1 − x2).
void FitParabola(double x1, double x2, double x3, double y1, double y2, double y3, double* a, double* b,
                 double* c);

// Group g's pile values (the engine's group copy: class, lengths, projection, stiffness,
// thicknesses, inner soil, lower pile, negative friction, Kv) and its layer count into the
// current fields; m_nCurGroup and the entered α stay. False (nothing copied) for a group or a
// stored layer count outside its table. The layer rows are the caller's step.
bool CopyReportGroupFields(CDesignRecord* record, int g);

} // namespace zeko
