// The simplex method's path over the graph: where each basic solution of the
// run lies, the pivots so far as arrows, and the current step's point.
#include <algorithm>
#include <cmath>

#include "GraphMath.h"
#include "TaskGraph.h"

namespace kv {

using namespace graph_detail;

namespace {

// Navy reads apart from the black lines, the red level line and arrow and the
// green shading, and stays dark in grey print, in either palette.
constexpr TColor kPathColour = RgbColor(0, 0, 128);

// A disc (filled) or a ring (hollow) of the given radius in design pixels.
void PathMark(TCanvas& canvas, int cx, int cy, int radius, bool hollow) {
    if (hollow)
        canvas.SetBrushStyle(TBrushStyle::bsClear);
    else
        canvas.SetBrushColor(kPathColour);
    const int r = canvas.Px(radius);
    canvas.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
}

} // namespace

void DrawSimplexPath(TCanvas& canvas, const TGraphView& view, const TSimplexPath& path) {
    if (path.Points.empty() || path.Current < 0)
        return;
    const int last = std::min<int>(path.Current, static_cast<int>(path.Points.size()) - 1);
    struct TPixel {
        int X = 0, Y = 0;
        bool Shown = false;
    };
    std::vector<TPixel> pixels(static_cast<std::size_t>(last) + 1);
    for (int k = 0; k <= last; ++k) {
        TPixel& p = pixels[static_cast<std::size_t>(k)];
        p.Shown = view.WorldToPixel(path.Points[static_cast<std::size_t>(k)].X1,
                                    path.Points[static_cast<std::size_t>(k)].X2, p.X, p.Y);
    }
    canvas.SetPenColor(kPathColour);
    canvas.SetPenStyle(TPenStyle::psSolid);
    // The arrows run from rim to rim of the marks, so the head shows beside
    // the mark it leads to and a hollow mark stays hollow; a degenerate pivot
    // (the point stays) has none.
    canvas.SetPenWidth(2);
    const int rim = canvas.Px(7);
    for (int k = 1; k <= last; ++k) {
        const TPixel& a = pixels[static_cast<std::size_t>(k - 1)];
        const TPixel& b = pixels[static_cast<std::size_t>(k)];
        if (!a.Shown || !b.Shown)
            continue;
        const double dx = b.X - a.X, dy = b.Y - a.Y;
        const double length = std::hypot(dx, dy);
        if (!(length > 2 * rim))
            continue;
        const double ux = dx / length, uy = dy / length;
        const int x0 = static_cast<int>(std::lround(a.X + rim * ux));
        const int y0 = static_cast<int>(std::lround(a.Y + rim * uy));
        DrawArrow(canvas, x0, y0, ux, -uy, length - 2 * rim);
    }
    // The points passed, small; the current one larger, over everything.
    canvas.SetPenWidth(2);
    for (int k = 0; k < last; ++k) {
        const TPixel& p = pixels[static_cast<std::size_t>(k)];
        if (p.Shown)
            PathMark(canvas, p.X, p.Y, 3, path.Points[static_cast<std::size_t>(k)].Outside);
    }
    const TPixel& current = pixels.back();
    if (current.Shown) {
        canvas.SetPenWidth(3);
        PathMark(canvas, current.X, current.Y, 6,
                 path.Points[static_cast<std::size_t>(last)].Outside);
    }
}

} // namespace kv
