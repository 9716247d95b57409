// The plane-geometry routines behind cross.hpp, one source for libcross.so and the program's copy.
// Every routine uses the library's own π (the literal 3.14159265358979) and the fixed tolerances below,
// so intersections, angles and offsets come out the same as in drawings made by earlier builds. The
// routines keep no state; a routine that fails early leaves the caller's outputs as they were.
#include "cross/cross.hpp"

#include <cmath>

namespace {

// Deliberately the short literal, not full-precision π: whole turns, quarter turns and the
// angle snaps all measure against it.
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = kPi + kPi;
constexpr double kHalfPi = kPi * 0.5;
constexpr double kThreeHalfPi = kPi * 1.5;

constexpr double kFullTurnSnap = 1e-14;       // an ArcTan this close to 2π reads as 0
constexpr double kVerticalExtent = 1e-4;      // a line this narrow in x is taken as vertical
constexpr double kDirectionTolerance = 1e-4;  // a found point lies on a ray within this angle
constexpr double kOutsideBox = -1e-5;         // a point this far (or more) outside a box misses it
constexpr double kSolveForYExtent = 1e-6;     // CircleToLine solves for y below this x extent
constexpr double kTangentDiscriminant = 0.01; // CircleToLine: |D| below this is one touching point
constexpr double kQuarterTurnSnap = 1e-7;     // RevCos/RevSin snap to exact values this close
constexpr double kRoundingAddend = 0.50001;   // RadToDeg rounds seconds with this addend
constexpr double kCarryTolerance = 1e-5;      // seconds or minutes this close to 60 carry

// Turns are removed one at a time, as drawings always were; past this many turns (or for a
// non-finite angle, which would never finish) one division removes them instead.
constexpr double kStepwiseTurnLimit = 1024.0 * kTwoPi;

// Brings an angle into [0, 2π) by whole turns. A negative angle is not tested against 2π again
// after the turns are added, so a tiny negative angle comes back as 2π.
double reduceTurns(double angle) {
    if (!(std::fabs(angle) < kStepwiseTurnLimit))
        angle = std::fmod(angle, kTwoPi); // NaN and ±infinity come out as NaN
    if (angle < 0) {
        while (angle < 0)
            angle += kTwoPi;
        return angle;
    }
    while (angle >= kTwoPi)
        angle -= kTwoPi;
    return angle;
}

struct Box {
    double minX, maxX, minY, maxY;
};

Box boxOf(double x1, double y1, double x2, double y2) {
    return {std::fmin(x1, x2), std::fmax(x1, x2), std::fmin(y1, y2), std::fmax(y1, y2)};
}

// Segment test of the line routines: a point just under 1e-5 outside still counts as inside.
bool outsideBox(const Box& b, double x, double y) {
    return x - b.minX <= kOutsideBox || b.maxX - x <= kOutsideBox || y - b.minY <= kOutsideBox ||
           b.maxY - y <= kOutsideBox;
}

// The given angle is compared unchanged: a ray angle outside [0, 2π) never matches.
bool onRay(double startX, double startY, double angle, double x, double y) {
    return std::fabs(ArcTan(x - startX, y - startY) - angle) <= kDirectionTolerance;
}

// Intersection of two unbounded lines; false when both are vertical or their slopes are equal.
bool intersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double& x, double& y) {
    const double dxA = x2 - x1, dyA = y2 - y1, dxB = x4 - x3, dyB = y4 - y3;
    const bool verticalA = std::fabs(dxA) <= kVerticalExtent;
    const bool verticalB = std::fabs(dxB) <= kVerticalExtent;
    if (verticalA && verticalB)
        return false;
    if (verticalA) {
        x = x1;
        y = y3 + (dyB / dxB) * (x1 - x3);
        return true;
    }
    if (verticalB) {
        x = x3;
        y = y1 + (dyA / dxA) * (x3 - x1);
        return true;
    }
    const double mA = dyA / dxA, mB = dyB / dxB;
    if (mA == mB)
        return false;
    const double bA = y1 - mA * x1, bB = y3 - mB * x3;
    x = (bB - bA) / (mA - mB);
    y = mA * x + bA;
    return true;
}

double quarterTurnValue(double angle, bool cosine) {
    static constexpr double kQuarters[5] = {0.0, kHalfPi, kPi, kThreeHalfPi, kTwoPi};
    static constexpr double kCos[5] = {1, 0, -1, 0, 1};
    static constexpr double kSin[5] = {0, 1, 0, -1, 0};
    const double a = reduceTurns(angle);
    for (int i = 0; i < 5; ++i)
        if (std::fabs(a - kQuarters[i]) < kQuarterTurnSnap)
            return cosine ? kCos[i] : kSin[i];
    return cosine ? std::cos(a) : std::sin(a);
}

void setPoint(double* points, int slot, double x, double y) {
    points[2 * slot] = x;
    points[2 * slot + 1] = y;
}

void copySlot(double* points, int from, int to) {
    setPoint(points, to, points[2 * from], points[2 * from + 1]);
}

} // namespace

extern "C" {

// ---- Angles ----

double ArcTan(double dx, double dy) {
    double angle;
    if (dx == 0) {
        angle = dy > 0 ? kHalfPi : dy < 0 ? kThreeHalfPi : 0.0;
    } else if (dx > 0) {
        angle = std::atan(dy / dx);
        if (dy < 0)
            angle += kTwoPi;
    } else {
        angle = std::atan(dy / dx) + kPi;
    }
    if (std::fabs(angle - kTwoPi) < kFullTurnSnap)
        return 0.0;
    return angle;
}

double CorrectAngle(double angle) {
    return reduceTurns(angle);
}

double CalcArcLength(double radius, double angle1, double angle2, int flag) {
    const double a1 = CorrectAngle(angle1);
    double a2 = CorrectAngle(angle2);
    double swept;
    if (flag != 0) {
        swept = a1; // angle1 is itself the opening of the arc
    } else {
        if (a2 < a1)
            a2 += kTwoPi;
        swept = a2 - a1; // equal angles sweep nothing, not a full circle
    }
    return swept / kTwoPi * (kTwoPi * radius);
}

#if defined(CROSS_BUILD_SHARED)
double DegToRad(double degrees, double minutes, double seconds) {
    return (degrees + minutes / 60 + seconds / 3600) * kPi / 180;
}
#endif

double RadToDeg(double radians, double* degrees, double* minutes, double* seconds, int decimals) {
    const double v = std::fabs(radians / kPi * 180);
    double d = std::floor(v);
    const double rest = v - d;
    double m = std::floor(rest * 60);
    double s = (rest * 60 - m) * 60;

    const double p = std::pow(10.0, decimals);
    const double scaled = s * p + kRoundingAddend;
    if (p == 0)
        s = 0; // a step coarser than any double rounds every second away
    else if (std::isfinite(p) && std::isfinite(scaled))
        s = std::floor(scaled) / p;
    // otherwise the step is finer than a double can hold: the seconds stay as computed

    if (std::fabs(s - 60) < kCarryTolerance) {
        s = 0;
        m = m + 1;
    }
    if (std::fabs(m - 60) < kCarryTolerance) {
        m = 0;
        d = d + 1;
    }
    // The sign goes on the first non-zero part; leading zero parts become negative zeros.
    if (radians < 0) {
        d = -d;
        if (d == 0) {
            m = -m;
            if (m == 0)
                s = -s;
        }
    }
    *degrees = d;
    *minutes = m;
    *seconds = s;
    return radians < 0 ? -v : v;
}

double RevCos(double angle) {
    return quarterTurnValue(angle, true);
}

double RevSin(double angle) {
    return quarterTurnValue(angle, false);
}

// ---- Lines, rays and points ----

int LineToLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
               double* x, double* y, int mode) {
    double px, py;
    if (!intersectLines(x1, y1, x2, y2, x3, y3, x4, y4, px, py))
        return 0;
    // Written before the segment test: callers read the point even when it misses a segment.
    *x = px;
    *y = py;
    if (mode == 0) {
        const Box a = boxOf(x1, y1, x2, y2), b = boxOf(x3, y3, x4, y4);
        const Box overlap{std::fmax(a.minX, b.minX), std::fmin(a.maxX, b.maxX), std::fmax(a.minY, b.minY),
                          std::fmin(a.maxY, b.maxY)};
        return outsideBox(overlap, px, py) ? 0 : -1;
    }
    if (mode == 2)
        return outsideBox(boxOf(x3, y3, x4, y4), px, py) ? 0 : -1;
    return -1;
}

int LineToAngle(double x1, double y1, double x2, double y2, double px, double py, double length, double angle,
                double* x, double* y, int mode) {
    double sx, sy;
    if (length == 0) {
        sx = px + std::cos(angle);
        sy = py + std::sin(angle);
        mode = 1;
    } else {
        sx = px + length * std::cos(angle);
        sy = py + length * std::sin(angle);
    }
    if (LineToLine(x1, y1, x2, y2, px, py, sx, sy, x, y, mode) == 0)
        return 0;
    return onRay(px, py, angle, *x, *y) ? -1 : 0;
}

int AngleToAngle(double x1, double y1, double length1, double angle1, double x2, double y2, double length2,
                 double angle2, double* x, double* y, int mode) {
    // A ray of length 0 beside one with a length counts as a segment of length 1.
    const double l1 = length1 == 0 ? 1.0 : length1;
    const double l2 = length2 == 0 ? 1.0 : length2;
    if (length1 == 0 && length2 == 0)
        mode = 1;
    const double sx1 = x1 + l1 * std::cos(angle1), sy1 = y1 + l1 * std::sin(angle1);
    const double sx2 = x2 + l2 * std::cos(angle2), sy2 = y2 + l2 * std::sin(angle2);
    if (LineToLine(x1, y1, sx1, sy1, x2, y2, sx2, sy2, x, y, mode) == 0)
        return 0;
    if (!onRay(x1, y1, angle1, *x, *y) || !onRay(x2, y2, angle2, *x, *y))
        return 0;
    return -1;
}

int Perpendicular(double x1, double y1, double x2, double y2, double px, double py, double* x, double* y,
                  double* distance, int mode) {
    // The foot is where the line meets the unbounded line through P at right angles to it
    // (the angle is not reduced, so it may reach 2π or more).
    const double phi = ArcTan(x2 - x1, y2 - y1) + kHalfPi;
    const double sx = px + std::cos(phi), sy = py + std::sin(phi);
    const bool found = LineToLine(x1, y1, x2, y2, px, py, sx, sy, x, y, 1) != 0;
    *distance = std::sqrt((px - *x) * (px - *x) + (py - *y) * (py - *y));
    if (!found)
        return 0; // a line too short to have a direction has no foot, whatever X and Y held
    if (mode == 0)
        return outsideBox(boxOf(x1, y1, x2, y2), *x, *y) ? 0 : -1;
    return onRay(px, py, phi, *x, *y) ? -1 : 0;
}

void Parallel(double x1, double y1, double x2, double y2, double distance, double* x1Out, double* y1Out,
              double* x2Out, double* y2Out) {
    // A positive distance moves the segment to the right of its direction.
    const double t = ArcTan(x2 - x1, y2 - y1) - kHalfPi;
    const double ox = distance * std::cos(t), oy = distance * std::sin(t);
    *x1Out = x1 + ox;
    *y1Out = y1 + oy;
    *x2Out = x2 + ox;
    *y2Out = y2 + oy;
}

void ParallelPoint(double x, double y, double angle, double distance, double* xOut, double* yOut) {
    *xOut = x + distance * std::cos(angle - kHalfPi);
    *yOut = y + distance * std::sin(angle - kHalfPi);
}

// ---- Circles and arcs ----

int CircleToLine(double xc, double yc, double radius, double x1, double y1, double x2, double y2,
                 double* points, int mode) {
    // A nearly vertical line is written x = k·y + b and solved for y, any other y = m·x + b.
    const bool solveForY = std::fabs(x1 - x2) < kSolveForYExtent;
    double slope, b, A, B, C;
    if (solveForY) {
        slope = (x2 - x1) / (y2 - y1);
        b = x2 - slope * y2;
        A = 1 + slope * slope;
        B = 2 * (slope * b - yc - slope * xc);
        C = (b - xc) * (b - xc) + yc * yc - radius * radius;
    } else {
        slope = (y2 - y1) / (x2 - x1);
        b = y2 - slope * x2;
        A = 1 + slope * slope;
        B = 2 * (slope * b - xc - slope * yc);
        C = (b - yc) * (b - yc) + xc * xc - radius * radius;
    }
    const double D = B * B - 4 * A * C;
    // A line of two equal points has no slope and gives a not-a-number D: no point either.
    if (!(D >= 0))
        return 0;
    int n = std::fabs(D) < kTangentDiscriminant ? 1 : 2;
    const double root = std::sqrt(D);
    const double t1 = (-B - root) / (2 * A), t2 = (-B + root) / (2 * A);
    if (solveForY) {
        setPoint(points, 0, slope * t1 + b, t1);
        setPoint(points, 1, slope * t2 + b, t2);
    } else {
        setPoint(points, 0, t1, slope * t1 + b);
        setPoint(points, 1, t2, slope * t2 + b);
    }
    if (mode != 0)
        return n;

    // Segment: bounds included, no tolerance; a single point left ends up in both slots.
    const Box box = boxOf(x1, y1, x2, y2);
    const auto outside = [&](int slot) {
        const double x = points[2 * slot], y = points[2 * slot + 1];
        return x < box.minX || x > box.maxX || y < box.minY || y > box.maxY;
    };
    if (outside(0)) {
        --n;
        if (n == 1)
            copySlot(points, 1, 0);
    }
    if (n > 0 && outside(1))
        --n;
    if (n == 1)
        copySlot(points, 0, 1);
    return n;
}

int ArcToLine(double xc, double yc, double radius, double startAngle, double endAngle, double x1, double y1,
              double x2, double y2, double* points, int mode) {
    int n = CircleToLine(xc, yc, radius, x1, y1, x2, y2, points, mode);
    if (n == 0)
        return 0;
    // The arc runs counter-clockwise from S to E; equal angles make the whole circle.
    const double s = reduceTurns(startAngle);
    double e = reduceTurns(endAngle);
    if (e <= s)
        e += kTwoPi;
    const auto onArc = [&](int slot) {
        double theta = ArcTan(points[2 * slot] - xc, points[2 * slot + 1] - yc);
        if (theta < s && e > kTwoPi)
            theta += kTwoPi;
        return !(theta < s || theta > e);
    };
    if (!onArc(0)) {
        copySlot(points, 1, 0);
        --n;
    }
    if (n == 0)
        return 0;
    if (!onArc(1))
        --n;
    return n;
}

int CircleToCircle(double x1, double y1, double r1, double x2, double y2, double r2, double* points,
                   double* angles) {
    const double d = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (d > r1 + r2 || d < std::fabs(r1 - r2))
        return 0;
    // Each coordinate solves its own quadratic N·t² + C·t + F = 0.
    const double p = 2 * (x1 - x2), q = 2 * (y1 - y2);
    const double N = p * p + q * q;
    if (!(N > 0))
        return 0; // coincident circles share every point: none can be named
    const double Ky = (x1 - x2) * (x1 - x2) - y1 * y1 + y2 * y2 + r1 * r1 - r2 * r2;
    const double Cy = 2 * q * Ky - 2 * y1 * (p * p);
    const double Fy = Ky * Ky + (y1 * y1 - r1 * r1) * (p * p);
    const double Kx = (y1 - y2) * (y1 - y2) - x1 * x1 + x2 * x2 + r1 * r1 - r2 * r2;
    const double Cx = 2 * p * Kx - 2 * x1 * (q * q);
    const double Fx = Kx * Kx + (x1 * x1 - r1 * r1) * (q * q);
    // A shared coordinate is a double root whose discriminant rounding can push just below zero;
    // the circles are known to meet, so that is zero.
    const double rootY = std::sqrt(std::fmax(0.0, Cy * Cy - 4 * N * Fy));
    const double rootX = std::sqrt(std::fmax(0.0, Cx * Cx - 4 * N * Fx));
    const double ya = (-Cy + rootY) / (2 * N), yb = (-Cy - rootY) / (2 * N);
    double xa = (-Cx + rootX) / (2 * N), xb = (-Cx - rootX) / (2 * N);
    // Along the common chord x falls as y rises when the centres differ in x and y alike.
    if ((x1 - x2) * (y1 - y2) >= 0) {
        const double t = xa;
        xa = xb;
        xb = t;
    }
    setPoint(points, 0, xa, ya);
    setPoint(points, 1, xb, yb);
    angles[0] = ArcTan(xa - x1, ya - y1);
    angles[1] = ArcTan(xb - x1, yb - y1);
    angles[2] = ArcTan(xa - x2, ya - y2);
    angles[3] = ArcTan(xb - x2, yb - y2);
    return (xa == xb && ya == yb) ? 1 : 2;
}

int CircleLine(double xc, double yc, double radius, double px, double py, double* points, double* angle1,
               double* angle2) {
    const double dx = px - xc, dy = py - yc;
    const double L = dx * dx + dy * dy;
    if (std::sqrt(L) <= radius)
        return 0; // the point is not outside the circle
    const double r = radius;
    if (dy == 0) {
        // γ: the angle at the centre between the line to the point and a tangent point.
        const double gamma = kHalfPi - ArcTan(std::sqrt(dx * dx - r * r), r);
        const double h = dx < 0 ? -(r * std::cos(gamma)) : r * std::cos(gamma);
        setPoint(points, 0, xc + h, yc + r * std::sin(gamma));
        setPoint(points, 1, xc + h, yc - r * std::sin(gamma));
    } else {
        const double root = std::sqrt(L - r * r);
        const double s = dy * root;
        const double u1 = r * (r * dx + s) / L, u2 = r * (r * dx - s) / L;
        // The y offsets come from the same closed form as the x offsets. Recovering them from
        // (r² - u·dx) / dy instead divides a cancelled difference by dy, which throws a point nearly
        // level with the centre off the circle (by 0.1 at 1e-14 off level and coordinates near 100).
        const double v1 = r * (r * dy - dx * root) / L, v2 = r * (r * dy + dx * root) / L;
        setPoint(points, 0, xc + u1, yc + v1);
        setPoint(points, 1, xc + u2, yc + v2);
    }
    *angle1 = ArcTan(points[0] - xc, points[1] - yc);
    *angle2 = ArcTan(points[2] - xc, points[3] - yc);
    return -1;
}

int CircleCircle(double x1, double y1, double r1, double x2, double y2, double r2, double* points,
                 double* angles) {
    const double d = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (d < r1 || d < r2)
        return 0; // a centre lies inside the other circle
    if (!(d > 0) || !(std::fabs(r1 - r2) <= d))
        return 0; // no pair of external tangents (only reachable with radii that are not positive)

    // Unit vector u from centre 1 to centre 2. The unit normal n of an external tangent, from
    // each centre to its tangent point, has n·u = (r1 - r2) / d. The first tangent lies to the
    // right of u, the second to its left; the counter-clockwise arcs between the angles below then
    // close one outline about both circles whatever the placement.
    const double ux = (x2 - x1) / d, uy = (y2 - y1) / d;
    const double rho = (r1 - r2) / d;
    const double h = std::sqrt(std::fmax(0.0, 1 - rho * rho));
    const double rightX = rho * ux + h * uy, rightY = rho * uy - h * ux;
    const double leftX = rho * ux - h * uy, leftY = rho * uy + h * ux;
    setPoint(points, 0, x1 + r1 * rightX, y1 + r1 * rightY);
    setPoint(points, 1, x2 + r2 * rightX, y2 + r2 * rightY);
    setPoint(points, 2, x1 + r1 * leftX, y1 + r1 * leftY);
    setPoint(points, 3, x2 + r2 * leftX, y2 + r2 * leftY);
    // Circle 1's pair second tangent first, circle 2's first tangent first.
    angles[0] = ArcTan(points[4] - x1, points[5] - y1);
    angles[1] = ArcTan(points[0] - x1, points[1] - y1);
    angles[2] = ArcTan(points[2] - x2, points[3] - y2);
    angles[3] = ArcTan(points[6] - x2, points[7] - y2);
    return -1;
}

int ArcCorner(double x1, double y1, double xc, double yc, double x2, double y2, double radius, double* points,
              double* startAngle, double* endAngle) {
    double theta1 = ArcTan(x1 - xc, y1 - yc);
    const double theta2 = ArcTan(x2 - xc, y2 - yc);
    if (theta1 == theta2)
        return 0; // both legs in one direction: no corner to round
    if (theta2 - theta1 > kPi)
        theta1 += kTwoPi;
    const double D = theta1 - theta2;
    const double t = std::fabs(radius / std::tan(D / 2)); // corner to each tangent point
    setPoint(points, 0, xc + t * std::cos(theta1), yc + t * std::sin(theta1));
    setPoint(points, 1, xc + t * std::cos(theta2), yc + t * std::sin(theta2));
    // The centre lies beside the second leg, on the side towards the first.
    const double c = (0 <= D && D <= kPi) ? theta2 + kHalfPi : theta2 - kHalfPi;
    setPoint(points, 2, points[2] + radius * std::cos(c), points[3] + radius * std::sin(c));
    const double s = ArcTan(points[0] - points[4], points[1] - points[5]);
    const double e = ArcTan(points[2] - points[4], points[3] - points[5]);
    *startAngle = s;
    *endAngle = e;
    if (0 <= e - s && e - s <= kPi)
        return -1; // counter-clockwise from S to E
    if (0 <= s - e && s - e <= kPi)
        return 1; // clockwise
    // S and E lie on both sides of the zero direction: the arc, always under half a turn,
    // runs the short way through zero.
    return e - s > kPi ? 1 : -1;
}

} // extern "C"
