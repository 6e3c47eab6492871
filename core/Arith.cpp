#include "Arith.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace kv {

double StoreDouble(Extended x) {
    if (std::isnan(x))
        throw EInvalidOp();
    const double d = static_cast<double>(x);
    if (std::isinf(d))
        throw EOverflow();
    return d;
}

double StoreQuotient(Extended a, Extended b) {
    if (b == 0)
        throw EZeroDivide();
    return StoreDouble(a / b);
}

bool TryRoundToIntAny(Extended x, int& out) {
    if (!std::isfinite(x) || std::fabs(x) > 0x1p62L)
        return false;
    // With 2^63 added, the 64-bit significand keeps no fraction bits, so the sum
    // is rounded to an integer in the current rounding mode (to nearest, halves
    // to even, throughout the program); taking 2^63 away again is exact. This is
    // nearbyintl without its saving and restoring of the floating-point
    // environment, which made it the costliest call of the graph's walks.
    constexpr Extended big = 0x1p63L;
    const Extended r = x >= 0 ? (x + big) - big : (x - big) + big;
    if (r < static_cast<Extended>(std::numeric_limits<int>::min()) ||
        r > static_cast<Extended>(std::numeric_limits<int>::max()))
        return false;
    out = static_cast<int>(static_cast<double>(r)); // exact, see TryRoundToInt
    return true;
}

} // namespace kv
