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

bool TryRoundToInt(Extended x, int& out) {
    if (!std::isfinite(x))
        return false;
    // nearbyintl honours the current rounding mode, which is round-to-nearest-even
    // throughout the program.
    const Extended r = std::nearbyintl(x);
    if (r < static_cast<Extended>(std::numeric_limits<int>::min()) ||
        r > static_cast<Extended>(std::numeric_limits<int>::max()))
        return false;
    out = static_cast<int>(r);
    return true;
}

} // namespace kv
