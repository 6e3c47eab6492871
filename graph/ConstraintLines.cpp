// The problem's own lines: each constraint's visible segment with its intercept
// rings and labels, the level line through the optimum and the optimum marker.
#include <cmath>
#include <string>

#include "GraphMath.h"
#include "TaskGraph.h"

namespace kv {

using namespace graph_detail;

namespace {

void Ring(TCanvas& canvas, int cx, int cy) {
    canvas.Ellipse(cx - 3, cy - 3, cx + 3, cy + 3);
}

// The crossings of a1*x1 + a2*x2 = b with the border of the view. The
// coefficients may be beyond the double range (a level line far away);
// accepted points are always inside the view and stored as doubles.
TBorderPoints BorderPoints(const TGraphView& view, Extended a1, Extended a2, Extended b) {
    TBorderPoints r;
    const double s = view.GetGraphScale();
    if (!(s > 0) || !std::isfinite(s))
        return r;
    const Extended xr = Stored(Extended(view.FWidthdiv2) / s);
    const Extended yr = Stored(Extended(view.FHeightdiv2) / s);
    if (!FitsDouble(xr) || !FitsDouble(yr))
        return r;
    TWorldPoint accepted[4];
    auto accept = [&](Extended x1, Extended x2) {
        const TWorldPoint p{static_cast<double>(x1), static_cast<double>(x2)};
        for (int k = 0; k < r.n; ++k)
            if (accepted[k] == p)
                return;
        accepted[r.n++] = p;
    };
    // A crossing beyond the double range stays in extended precision and fails
    // its test; a NaN fails it too.
    if (a2 != 0) {
        const Extended x2r = Stored((b - a1 * xr) / a2);
        if (std::fabs(x2r) <= yr)
            accept(xr, x2r);
        const Extended x2l = Stored((b - a1 * -xr) / a2);
        if (std::fabs(x2l) <= yr)
            accept(-xr, x2l);
    }
    if (a1 != 0) {
        const Extended x1t = Stored((b - a2 * yr) / a1);
        if (std::fabs(x1t) <= xr)
            accept(x1t, yr);
        const Extended x1b = Stored((b - a2 * -yr) / a1);
        if (std::fabs(x1b) <= xr)
            accept(x1b, -yr);
    }
    if (r.n >= 1)
        r.P1 = accepted[0];
    if (r.n >= 2)
        r.P2 = accepted[1];
    return r;
}

} // namespace

TBorderPoints GetBorderPoints(const TGraphView& view, double a1, double a2, double b) {
    return BorderPoints(view, a1, a2, b);
}

void DrawConstraintLines(TCanvas& canvas, const TTask& task, const TGraphView& view) {
    for (int i = 0; i < task.FM; ++i) {
        const double a1 = task.A[i][0], a2 = task.A[i][1], b = task.B[i];
        if (a1 == 0 && a2 == 0)
            continue;
        const TBorderPoints bp = GetBorderPoints(view, a1, a2, b);
        canvas.SetPenWidth(2);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (bp.n >= 2 && MapPoint(view, bp.P1.x1, bp.P1.x2, x1, y1) &&
            MapPoint(view, bp.P2.x1, bp.P2.x2, x2, y2)) {
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
        }
        canvas.SetFontColor(clRed);
        canvas.SetFontBold(true);
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        const std::string letter = ConstraintLetter(i);
        int cx = 0, cy = 0;
        // An intercept too far out to have a pixel gets no ring and no label.
        if (a2 != 0 && MapWorld(view, 0, Stored((b - Extended(a1) * 0) / a2), cx, cy)) {
            Ring(canvas, cx, cy);
            canvas.TextOut(cx - 20, cy, letter + "1");
        }
        if (a1 != 0 && MapWorld(view, Stored((b - Extended(a2) * 0) / a1), 0, cx, cy)) {
            Ring(canvas, cx, cy);
            canvas.TextOut(cx - 3, cy - 20, letter + "2");
        }
    }
}

void DrawLevelLine(TCanvas& canvas, const TTask& task, const TGraphView& view) {
    const double c1 = task.C[0], c2 = task.C[1];
    if (!task.FTaskSolved || !view.DrawDirectVector || (c1 == 0 && c2 == 0))
        return;
    canvas.SetPenWidth(2);
    canvas.SetPenColor(clRed);
    // The line c1*x1 + c2*x2 = c1*sx + c2*sy from border to border of the view,
    // found as for the constraint lines, so it runs through the optimum wherever
    // the optimum lies in the view and is never cut short of it (ends at whole
    // world units fall inside the view when its half-width rounds down). The
    // right-hand side is kept in extended precision.
    const TBorderPoints bp =
        BorderPoints(view, c1, c2, Extended(c1) * task.sx + Extended(c2) * task.sy);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (bp.n >= 2 && MapPoint(view, bp.P1.x1, bp.P1.x2, x1, y1) &&
        MapPoint(view, bp.P2.x1, bp.P2.x2, x2, y2)) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    }
}

void DrawOptimum(TCanvas& canvas, const TTask& task, const TGraphView& view) {
    if (!task.FTaskSolved && !task.FTaskInfinite)
        return;
    canvas.SetPenColor(clGreen);
    canvas.SetBrushColor(clGreen);
    int cx = 0, cy = 0;
    if (MapPoint(view, task.sx, task.sy, cx, cy))
        Ring(canvas, cx, cy);
}

} // namespace kv
