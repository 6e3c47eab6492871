// How the view and the steps of the graph pass store a computed value (not
// part of the interface). No Qt: the scale rule (GraphScale.h) uses it too.
#pragma once

#include <cfloat>
#include <cmath>

#include "Arith.h"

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

} // namespace kv::graph_detail
