// Arithmetic shared by the view and the steps of the graph pass (not part of
// the interface).
#pragma once

#include <cfloat>
#include <cmath>

#include "Answer.h"
#include "Arith.h"
#include "Canvas.h"
#include "GraphNumbers.h"
#include "GraphView.h"

namespace kv::graph_detail {

// An arrow of the current pen from pixel (x0, y0), `length` pixels along the
// unit direction (ux, uy) (x2 upwards), with a head of two 20-pixel barbs.
// False, with nothing or only the shaft drawn, when an end has no pixel.
bool DrawArrow(TCanvas& canvas, int x0, int y0, double ux, double uy, double length);

// The part of P + t*D, t in [t0, t1], that lies in rect (t1 may be infinite
// for a ray): clipped one slab at a time. False when nothing of it is inside.
bool ClipToRect(const TWorldRect& rect, const TPoint2& P, const TPoint2& D, Extended& t0,
                Extended& t1);

} // namespace kv::graph_detail
