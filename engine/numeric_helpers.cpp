// Small helpers used throughout the program: the larger/smaller of two values with the first
// argument winning ties, and the exchanges the load-case sort uses.
#include "engine/kui_calc.hpp"

#include "platform/text.hpp"

#include <cmath>
#include <cstring>

namespace zeko {

// For finite arguments the selection is computed as a·p + b·q, which also fixes the sign of a
// zero result (MaxDouble(-0.0, 0.0) is +0.0); infinities are selected directly, since ∞·0
// would give NaN.
double MaxDouble(double a, double b) {
    const double p = a >= b ? 1.0 : 0.0;
    const double q = a < b ? 1.0 : 0.0;
    if (std::isfinite(a) && std::isfinite(b))
        return a * p + b * q;
    return a >= b ? a : b;
}

double MinDouble(double a, double b) {
    const double p = a <= b ? 1.0 : 0.0;
    const double q = a > b ? 1.0 : 0.0;
    if (std::isfinite(a) && std::isfinite(b))
        return a * p + b * q;
    return a <= b ? a : b;
}

void SwapShort(short* a, short* b) {
    const short t = *a;
    *a = *b;
    *b = t;
}

void SwapInt(int* a, int* b) {
    const int t = *a;
    *a = *b;
    *b = t;
}

void SwapDouble(double* a, double* b) {
    unsigned char t[sizeof(double)];
    std::memcpy(t, a, sizeof t);
    std::memcpy(a, b, sizeof t);
    std::memcpy(b, t, sizeof t);
}

void SwapNameBuffer(char* a, char* b) {
    constexpr std::size_t kBuffer = 52;
    char ta[kBuffer];
    char tb[kBuffer];
    CopyToField(ta, kBuffer, FieldText(a, kBuffer));
    CopyToField(tb, kBuffer, FieldText(b, kBuffer));
    std::memcpy(a, tb, std::strlen(tb) + 1);
    std::memcpy(b, ta, std::strlen(ta) + 1);
}

void SwapCString(std::string* a, std::string* b) {
    a->swap(*b);
}

} // namespace zeko
