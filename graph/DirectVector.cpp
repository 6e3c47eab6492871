// The objective's direction: a red arrow from the origin pixel, as long as the
// smaller half-size of the bitmap whatever the coefficients' size.
#include <cmath>

#include "GraphMath.h"
#include "TaskGraph.h"

namespace kv {

using namespace graph_detail;

bool graph_detail::DrawArrow(TCanvas& canvas, int x0, int y0, double ux, double uy, double length) {
    const double tx = static_cast<double>(x0 + Extended(length) * ux);
    const double ty = static_cast<double>(y0 - Extended(length) * uy);
    int ax = 0, ay = 0;
    if (!TryRoundToInt(tx, ax) || !TryRoundToInt(ty, ay))
        return false;
    canvas.MoveTo(x0, y0);
    canvas.LineTo(ax, ay);

    // The head: two 20-pixel barbs at +-15 degrees to the shaft, computed from
    // the unrounded tip.
    constexpr double phi = 0.26179938779914946; // pi/12
    const Extended cs = std::cos(Extended(phi)), sn = std::sin(Extended(phi));
    const Extended barb = canvas.Px(20);
    const Extended hx = -barb * Extended(ux), hy = barb * Extended(uy);
    int b1x = 0, b1y = 0, b2x = 0, b2y = 0;
    if (!TryRoundToInt(tx + cs * hx - sn * hy, b1x) ||
        !TryRoundToInt(ty + sn * hx + cs * hy, b1y) ||
        !TryRoundToInt(tx + cs * hx + sn * hy, b2x) || !TryRoundToInt(ty - sn * hx + cs * hy, b2y))
        return false;
    canvas.MoveTo(ax, ay);
    canvas.LineTo(b1x, b1y);
    canvas.MoveTo(ax, ay);
    canvas.LineTo(b2x, b2y);
    canvas.MoveTo(b2x, b2y);
    canvas.LineTo(b1x, b1y);
    return true;
}

void DrawDirectVector(TCanvas& canvas, const TTask& task, const TGraphView& view) {
    const double c1 = task.C[0], c2 = task.C[1];
    if (c1 == 0 && c2 == 0)
        return;
    // In extended precision the squares of any two doubles have room.
    const Extended n = std::sqrt(Extended(c1) * c1 + Extended(c2) * c2);
    const double ux = static_cast<double>(c1 / n), uy = static_cast<double>(c2 / n);
    const int r = view.SmallerHalf();
    canvas.SetPenWidth(2);
    canvas.SetPenColor(canvas.Palette().Arrow);
    canvas.SetPenStyle(TPenStyle::psSolid);
    DrawArrow(canvas, view.FWidthdiv2, view.FHeightdiv2, ux, uy, r);
}

} // namespace kv
