// Arithmetic shared by the view and the steps of the graph pass (not part of
// the interface).
#pragma once

#include <cfloat>
#include <cmath>

#include "Arith.h"
#include "Canvas.h"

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

// An arrow of the current pen from pixel (x0, y0), `length` pixels along the
// unit direction (ux, uy) (x2 upwards), with a head of two 20-pixel barbs.
// False, with nothing or only the shaft drawn, when an end has no pixel.
bool DrawArrow(TCanvas& canvas, int x0, int y0, double ux, double uy, double length);

} // namespace kv::graph_detail
