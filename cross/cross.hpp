// The plane-geometry routines: intersections of lines, rays, circles and arcs, tangents, offsets,
// fillets and angle conversions on doubles. One source builds the shared library libcross.so, which
// exports exactly these 19 names with C linkage for other programs, and the program's own static copy
// (zeko_cross, which leaves out DegToRad). Angles are radians counter-clockwise from +x; found/not-found
// routines return -1 / 0; outputs go through caller-owned pointers and stay untouched on early failure.
#pragma once

#if defined(CROSS_BUILD_SHARED)
#define CROSS_API __attribute__((visibility("default")))
#else
#define CROSS_API
#endif

extern "C" {

// Angles.
CROSS_API double ArcTan(double dx, double dy);
CROSS_API double CorrectAngle(double angle);
CROSS_API double CalcArcLength(double radius, double angle1, double angle2, int flag);
CROSS_API double DegToRad(double degrees, double minutes, double seconds); // shared library only
CROSS_API double RadToDeg(double radians, double* degrees, double* minutes, double* seconds, int decimals);
CROSS_API double RevCos(double angle);
CROSS_API double RevSin(double angle);

// Lines, rays and points. Mode 0: on both segments; 2: on segment 3-4 only; other: unbounded.
CROSS_API int LineToLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                         double y4, double* x, double* y, int mode);
CROSS_API int LineToAngle(double x1, double y1, double x2, double y2, double px, double py, double length,
                          double angle, double* x, double* y, int mode);
CROSS_API int AngleToAngle(double x1, double y1, double length1, double angle1, double x2, double y2,
                           double length2, double angle2, double* x, double* y, int mode);
CROSS_API int Perpendicular(double x1, double y1, double x2, double y2, double px, double py, double* x,
                            double* y, double* distance, int mode);
CROSS_API void Parallel(double x1, double y1, double x2, double y2, double distance, double* x1Out,
                        double* y1Out, double* x2Out, double* y2Out);
CROSS_API void ParallelPoint(double x, double y, double angle, double distance, double* xOut, double* yOut);

// Circles and arcs. Point arrays hold (x, y) pairs; mode 0 limits a line to its segment.
CROSS_API int CircleToLine(double xc, double yc, double radius, double x1, double y1, double x2, double y2,
                           double* points, int mode);
CROSS_API int ArcToLine(double xc, double yc, double radius, double startAngle, double endAngle, double x1,
                        double y1, double x2, double y2, double* points, int mode);
CROSS_API int CircleToCircle(double x1, double y1, double r1, double x2, double y2, double r2, double* points,
                             double* angles);
CROSS_API int CircleLine(double xc, double yc, double radius, double px, double py, double* points,
                         double* angle1, double* angle2);
CROSS_API int CircleCircle(double x1, double y1, double r1, double x2, double y2, double r2, double* points,
                           double* angles);
CROSS_API int ArcCorner(double x1, double y1, double xc, double yc, double x2, double y2, double radius,
                        double* points, double* startAngle, double* endAngle);

} // extern "C"
