// The rules of the graph's scales, without Qt. The classic view's automatic
// scale is fitted to the largest axis intercepts of the constraints; the graph
// pass (AutoGraphScale, TaskGraph.h) and the variant generator, which keeps its
// problems' pictures readable, both take it from here. The fitted view shows
// the part of the plane RegionBox names, and both views' clean grids step by
// CleanTickStep.
#pragma once

#include "Arith.h"
#include "GraphView.h"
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

// The part of the plane the fitted view shows, from the last solve's answer
// (TTask::FAnswer): the region's vertices and the origin; for a region without
// bound also its two extreme rays, each as far again as the vertices reach
// (at least a unit), so the direction it runs in shows; for an empty region,
// or without an answer, every row's axis intercepts and the origin. Points
// beyond the double range are left out. False when nothing is left but the
// origin (no rows to draw), with rect then [0, 1] x [0, 1]. Without
// answerShown every row's axis intercepts and the origin, whatever the answer:
// a picture that shows none of the answer does not give the region away by
// its frame.
bool RegionBox(const TTask& task, TWorldRect& rect, bool answerShown = true);

// A grid step of Mantissa * 10^Exponent world units, Mantissa 1, 2 or 5.
struct TTickStep {
    int Mantissa = 1;
    int Exponent = 0;
    // The step as a double (the nearest one to the decimal).
    double Units() const;
};
// The smallest step of 1, 2 or 5 times a power of ten that lies at least
// minPixels apart at `scale` pixels a unit; false when the scale is not a
// positive finite number or no such step fits a double.
bool CleanTickStep(double scale, double minPixels, TTickStep& step);
// The step after `step` in the sequence 1, 2, 5, 10, 20, ...
TTickStep NextTickStep(const TTickStep& step);

} // namespace kv
