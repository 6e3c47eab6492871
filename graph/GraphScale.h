// The rule of the graph's automatic scale, without Qt: the scale is fitted to
// the largest axis intercepts of the constraints. The graph pass
// (AutoGraphScale, TaskGraph.h) and the variant generator, which keeps its
// problems' pictures readable, both take it from here.
#pragma once

#include "Arith.h"
#include "Task.h"

namespace kv {

// The largest axis intercepts |b/a1| (X1) and |b/a2| (X2) of the rows, each
// quotient as the drawing stores it (a double when it fits one, else in
// extended precision); 0 on an axis no row crosses. Rows with fewer than two
// coefficients, beyond the arrays' ends or with a1 = a2 = 0 are left out.
struct TInterceptReach {
    Extended X1 = 0;
    Extended X2 = 0;
};
TInterceptReach LargestIntercepts(const TTask& task);

// The automatic scale (pixels a unit) of a view with its origin at
// (widthDiv2, heightDiv2): each largest intercept fitted into half the view's
// half-size on its axis, the smaller of the two scales; a third of that half
// width when it comes out at 1000 or more (no intercepts, or tiny ones). So
// the automatic scale shows the quadrant to at least twice the intercepts.
double FittedScale(const TInterceptReach& reach, int widthDiv2, int heightDiv2);

} // namespace kv
