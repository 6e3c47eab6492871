// The sensitivity analysis seen on the graph: at a single optimal vertex the
// cone of objective gradients that keep it optimal, the gradient inside it,
// the lines through the vertex, and the slide of the vertex as one row's b
// moves over its range. Everything comes from the exact analysis
// (AnalyseSensitivity); this file only maps it to pixels and draws it.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "GraphMath.h"
#include "Sensitivity.h"
#include "TaskGraph.h"

namespace kv {

using namespace graph_detail;

namespace {

// The unit vector of (x, y); false for a zero or non-finite one.
bool Unit(double x, double y, double& ux, double& uy) {
    const double n = std::hypot(x, y);
    if (!(n > 0) || !std::isfinite(n))
        return false;
    ux = x / n;
    uy = y / n;
    return true;
}

// One end of the slide: from the vertex P along D for t in [0, t1] (t1
// infinite without a bound), cut to the view. Open when the view cut it.
void SlideEnd(const TGraphView& view, const TWorldRect& rect, const TPoint2& P, const TPoint2& D,
              Extended t1, int& x, int& y, bool& open) {
    open = false;
    Extended t0 = 0, tEnd = t1;
    if ((D.X1 == 0 && D.X2 == 0) || !ClipToRect(rect, P, D, t0, tEnd))
        return; // x, y stay at the vertex
    open = tEnd < t1;
    int px = x, py = y;
    if (view.WorldToPixel(P.X1 + tEnd * D.X1, P.X2 + tEnd * D.X2, px, py)) {
        x = px;
        y = py;
    }
}

// A convex polygon of pixel points filled row by row with 1-pixel lines of
// the current pen, so every canvas shades it alike (a bitmap's rows are
// queued and painted at once).
void FillConvex(TCanvas& canvas, const std::vector<TCanvasPoint>& polygon) {
    if (polygon.size() < 3)
        return;
    double top = polygon[0].y, bottom = polygon[0].y;
    for (const TCanvasPoint& p : polygon) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int first = std::max(0, static_cast<int>(std::ceil(top)));
    const int last = std::min(canvas.Height() - 1, static_cast<int>(std::floor(bottom)));
    for (int y = first; y <= last; ++y) {
        double left = std::numeric_limits<double>::infinity(), right = -left;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const TCanvasPoint& a = polygon[i];
            const TCanvasPoint& b = polygon[(i + 1) % polygon.size()];
            if ((y < a.y && y < b.y) || (y > a.y && y > b.y))
                continue;
            if (a.y == b.y) {
                left = std::min({left, a.x, b.x});
                right = std::max({right, a.x, b.x});
                continue;
            }
            const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const int from = std::max(0, static_cast<int>(std::ceil(left)));
        const int to = std::min(canvas.Width() - 1, static_cast<int>(std::floor(right)));
        if (from > to)
            continue;
        canvas.MoveTo(from, y);
        canvas.LineTo(to + 1, y);
    }
}

// The line of a row code across the view, in pixels.
bool LinePixels(const TTask& task, const TGraphView& view, int row, TPixelSegment& line) {
    if (row >= 0)
        return RowLinePixels(task, view, row, line);
    TWorldRect rect;
    if (!view.VisibleRect(rect))
        return false;
    const bool x1Axis = row == rowX2NonNegative; // x2 = 0
    const TBorderPoints bp = GetBorderPoints(rect, x1Axis ? 0 : 1, x1Axis ? 1 : 0, 0);
    return bp.n >= 2 && view.WorldToPixel(bp.P1.x1, bp.P1.x2, line.X1, line.Y1) &&
           view.WorldToPixel(bp.P2.x1, bp.P2.x2, line.X2, line.Y2);
}

} // namespace

TSensitivityFigure SensitivityFigure(const TTask& task, const TGraphView& view,
                                     const TGraphOptions& options) {
    TSensitivityFigure figure;
    if (!options.FShowSensitivity || task.FAnswer.Kind != TAnswerKind::Point)
        return figure;
    const TSensitivity s = AnalyseSensitivity(task);
    TWorldRect rect;
    if (s.State != TSensitivityState::Point || !view.VisibleRect(rect) ||
        !view.WorldToPixel(s.Vertex.X1, s.Vertex.X2, figure.ApexX, figure.ApexY))
        return figure;
    figure.Shown = true;
    figure.Whole = s.ConeWhole;
    if (!figure.Whole && (!Unit(s.ConeFirst.X1, s.ConeFirst.X2, figure.FirstX, figure.FirstY) ||
                          !Unit(s.ConeLast.X1, s.ConeLast.X2, figure.LastX, figure.LastY)))
        figure.Whole = true;
    figure.Lines = s.Lines;

    const int row = options.FSensitivityRow;
    const auto pointed = std::find_if(s.Rows.begin(), s.Rows.end(),
                                      [row](const TRowSensitivity& r) { return r.Row == row; });
    if (row < 0 || pointed == s.Rows.end())
        return figure;
    figure.DownX = figure.UpX = figure.ApexX;
    figure.DownY = figure.UpY = figure.ApexY;
    const auto end = [&](const TRhsSide& side, double sign, int& x, int& y, bool& open) {
        if (side.Along == rowNone)
            return;
        if (side.Bound) {
            const TPoint2 D{side.Stop.X1 - s.Vertex.X1, side.Stop.X2 - s.Vertex.X2};
            SlideEnd(view, rect, s.Vertex, D, 1, x, y, open);
        } else {
            const TPoint2 D{sign * side.Velocity.X1, sign * side.Velocity.X2};
            SlideEnd(view, rect, s.Vertex, D, std::numeric_limits<Extended>::infinity(), x, y,
                     open);
        }
    };
    end(pointed->Down, -1, figure.DownX, figure.DownY, figure.DownOpen);
    end(pointed->Up, 1, figure.UpX, figure.UpY, figure.UpOpen);
    figure.Slide = figure.DownX != figure.UpX || figure.DownY != figure.UpY;
    return figure;
}

void DrawSensitivity(TCanvas& canvas, const TTask& task, const TGraphView& view,
                     const TGraphOptions& options) {
    const TSensitivityFigure figure = SensitivityFigure(task, view, options);
    if (!figure.Shown)
        return;
    const TGraphPalette& palette = canvas.Palette();
    const double radius = canvas.Px(kSensitivityConeRadius);
    const double ax = figure.ApexX, ay = figure.ApexY;

    // The cone, as the apex and an arc of at most 4 degrees a step.
    std::vector<TCanvasPoint> cone;
    double from = 0, sweep = 2 * std::numbers::pi;
    if (!figure.Whole) {
        from = std::atan2(figure.FirstY, figure.FirstX);
        sweep = std::atan2(figure.LastY, figure.LastX) - from;
        if (sweep < 0)
            sweep += 2 * std::numbers::pi;
        cone.push_back({ax, ay});
    }
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep / (std::numbers::pi / 45))));
    for (int i = 0; i <= steps; ++i) {
        const double a = from + sweep * i / steps;
        cone.push_back({ax + radius * std::cos(a), ay - radius * std::sin(a)});
    }
    canvas.SetPenColor(palette.SensitivityCone);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(TPenStyle::psSolid);
    FillConvex(canvas, cone);

    // The lines through the vertex, over the shading.
    canvas.SetPenColor(palette.BindingLines);
    canvas.SetPenWidth(3);
    canvas.SetPenStyle(TPenStyle::psDash);
    for (int row : figure.Lines) {
        TPixelSegment line;
        if (!LinePixels(task, view, row, line))
            continue;
        canvas.MoveTo(line.X1, line.Y1);
        canvas.LineTo(line.X2, line.Y2);
    }
    // The cone's edges: the normals of its two lines.
    if (!figure.Whole) {
        canvas.SetPenWidth(1);
        canvas.SetPenStyle(TPenStyle::psSolid);
        for (const auto& [ux, uy] :
             {std::pair{figure.FirstX, figure.FirstY}, std::pair{figure.LastX, figure.LastY}}) {
            int ex = 0, ey = 0;
            if (TryRoundToInt(ax + radius * ux, ex) && TryRoundToInt(ay - radius * uy, ey)) {
                canvas.MoveTo(figure.ApexX, figure.ApexY);
                canvas.LineTo(ex, ey);
            }
        }
    }

    if (figure.Slide) {
        canvas.SetPenColor(palette.Slide);
        canvas.SetPenWidth(3);
        canvas.SetPenStyle(TPenStyle::psSolid);
        canvas.MoveTo(figure.DownX, figure.DownY);
        canvas.LineTo(figure.UpX, figure.UpY);
        canvas.SetPenWidth(1);
        canvas.SetBrushColor(palette.Slide);
        const int r = canvas.Px(4);
        if (!figure.DownOpen)
            canvas.Ellipse(figure.DownX - r, figure.DownY - r, figure.DownX + r + 1,
                           figure.DownY + r + 1);
        if (!figure.UpOpen)
            canvas.Ellipse(figure.UpX - r, figure.UpY - r, figure.UpX + r + 1, figure.UpY + r + 1);
    }

    // The gradient from the vertex, reaching the cone's arc.
    double ux = 0, uy = 0;
    if (Unit(task.C[0], task.C[1], ux, uy)) {
        canvas.SetPenColor(palette.Arrow);
        canvas.SetPenWidth(2);
        canvas.SetPenStyle(TPenStyle::psSolid);
        DrawArrow(canvas, figure.ApexX, figure.ApexY, ux, uy, radius);
    }
    if (options.FShowOptimum)
        DrawOptimum(canvas, task, view);
}

} // namespace kv
