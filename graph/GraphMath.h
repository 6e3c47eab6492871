// Arithmetic shared by the steps of the graph pass (not part of the interface).
#pragma once

#include <cfloat>
#include <cmath>

#include "Arith.h"
#include "TaskGraph.h"

namespace kv::graph_detail {

// A value as the drawing stores it: rounded to a double when it fits one. A
// value beyond the double range is kept in extended precision instead of
// raising, so that far points can still be compared and clipped.
inline Extended Stored(Extended x) {
    if (std::fabs(x) <= Extended(DBL_MAX))
        return static_cast<double>(x);
    return x;
}

inline bool FitsDouble(Extended x) {
    return std::fabs(x) <= Extended(DBL_MAX);
}

// A rounded pixel coordinate plus an origin offset, within +-kPixelLimit.
inline bool ToPixel(Extended scaled, int origin, int& out) {
    int r = 0;
    if (!TryRoundToInt(scaled, r))
        return false;
    const long long v = static_cast<long long>(r) + origin;
    if (v < -kPixelLimit || v > kPixelLimit)
        return false;
    out = static_cast<int>(v);
    return true;
}

// A scaled point (pixels from the origin, x2 upwards) to its pixel.
inline bool ScaledToPixel(const TGraphView& view, Extended u, Extended v, int& col, int& row) {
    int c = 0, r = 0;
    if (!ToPixel(u, view.FWidthdiv2, c) || !ToPixel(-v, view.FHeightdiv2, r))
        return false;
    col = c;
    row = r;
    return true;
}

// A world point (possibly beyond the double range) to its pixel.
inline bool MapWorld(const TGraphView& view, Extended x1, Extended x2, int& col, int& row) {
    const Extended s = view.GetGraphScale();
    return ScaledToPixel(view, s * x1, s * x2, col, row);
}

} // namespace kv::graph_detail
