// The whole-number solution over the finished pass: the lattice points of the
// region as dots, the whole-number optimum as filled squares (the LP optimum
// keeps its ring), the level line through it dashed, and for branch and bound
// step by step the node's branching lines and its sub-region hatched.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Integer.h"
#include "TaskGraph.h"

namespace kv {

namespace {

// Bluish green for the whole numbers, orange for branch and bound: apart from
// the classic palette's red, navy and magenta, and from one another for
// colour-blind readers.
constexpr TColor clInteger = RGBColor(0, 0x9E, 0x73);
constexpr TColor clBranch = RGBColor(0xE6, 0x9F, 0);
// Closer than this (pixels between neighbouring lattice points) the dots run
// together: only those near the whole-number optimum are drawn.
constexpr double kDenseSpacing = 6;
// More lattice points in view than this are not tested one by one.
constexpr double kMostDots = 40000;

void Dot(TCanvas& canvas, int cx, int cy, int r) {
    canvas.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
}

struct TPixelPoint {
    double X, Y;
};

// The polygon clipped to the half-plane a*x + b*y <= c (Sutherland-Hodgman).
std::vector<TPoint2> ClipHalfPlane(const std::vector<TPoint2>& poly, double a, double b, double c) {
    std::vector<TPoint2> out;
    const std::size_t n = poly.size();
    for (std::size_t k = 0; k < n; ++k) {
        const TPoint2& p = poly[k];
        const TPoint2& q = poly[(k + 1) % n];
        const double fp = a * p.X1 + b * p.X2 - c, fq = a * q.X1 + b * q.X2 - c;
        if (fp <= 0)
            out.push_back(p);
        if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
            const double t = fp / (fp - fq);
            out.push_back({p.X1 + t * (q.X1 - p.X1), p.X2 + t * (q.X2 - p.X2)});
        }
    }
    return out;
}

// The feasible region inside the view as a polygon (empty when it has no
// interior): the region's vertices with its unbounded ends carried far out,
// clipped to the visible rectangle.
std::vector<TPoint2> VisibleRegion(const TAnswer& a, const TWorldRect& rect) {
    if (a.Vertices.size() < 3 &&
        !(a.RegionUnbounded && a.Vertices.size() >= 1 && !(a.FirstDirection == a.LastDirection)))
        return {};
    std::vector<TPoint2> poly;
    const double far = 4 * (std::fabs(rect.Right) + std::fabs(rect.Top) + std::fabs(rect.Left) +
                            std::fabs(rect.Bottom) + 1);
    const auto out = [&](const TAnswerVertex& v, const TPoint2& d) {
        const double n = std::hypot(d.X1, d.X2);
        return TPoint2{v.X1 + far * d.X1 / n, v.X2 + far * d.X2 / n};
    };
    if (a.RegionUnbounded)
        poly.push_back(out(a.Vertices.front(), a.FirstDirection));
    for (const TAnswerVertex& v : a.Vertices)
        poly.push_back({v.X1, v.X2});
    if (a.RegionUnbounded)
        poly.push_back(out(a.Vertices.back(), a.LastDirection));
    poly = ClipHalfPlane(poly, 1, 0, rect.Right);
    poly = ClipHalfPlane(poly, -1, 0, -rect.Left);
    poly = ClipHalfPlane(poly, 0, 1, rect.Top);
    poly = ClipHalfPlane(poly, 0, -1, -rect.Bottom);
    return poly;
}

// Horizontal strokes every few pixels across the polygon (in world
// coordinates): a hatching that reads on every canvas.
void Hatch(TCanvas& canvas, const TGraphView& view, const std::vector<TPoint2>& poly) {
    if (poly.size() < 3)
        return;
    std::vector<TPixelPoint> px;
    for (const TPoint2& p : poly) {
        int x = 0, y = 0;
        if (!view.WorldToPixel(p.X1, p.X2, x, y))
            return;
        px.push_back({static_cast<double>(x), static_cast<double>(y)});
    }
    double top = px[0].Y, bottom = px[0].Y;
    for (const TPixelPoint& p : px) {
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    const int step = std::max(3, canvas.Px(4));
    for (int y = static_cast<int>(std::ceil(top)); y <= bottom; y += step) {
        std::vector<double> xs;
        for (std::size_t k = 0; k < px.size(); ++k) {
            const TPixelPoint& p = px[k];
            const TPixelPoint& q = px[(k + 1) % px.size()];
            if ((p.Y <= y && q.Y > y) || (q.Y <= y && p.Y > y))
                xs.push_back(p.X + (y - p.Y) / (q.Y - p.Y) * (q.X - p.X));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            canvas.MoveTo(static_cast<int>(std::lround(xs[k])), y);
            canvas.LineTo(static_cast<int>(std::lround(xs[k + 1])), y);
        }
    }
}

void DrawLattice(TCanvas& canvas, const TTask& task, const TGraphView& view, const TWorldRect& rect,
                 const TIntegerResult& r) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!view.WorldToPixel(0, 0, x0, y0) || !view.WorldToPixel(1, 1, x1, y1))
        return;
    const double spacing = std::min(std::abs(x1 - x0), std::abs(y1 - y0));
    const double lo1 = std::ceil(std::max(0.0, rect.Left)), hi1 = std::floor(rect.Right);
    const double lo2 = std::ceil(std::max(0.0, rect.Bottom)), hi2 = std::floor(rect.Top);
    canvas.SetPenColor(canvas.Palette().Lines);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetBrushColor(canvas.Palette().Lines);
    const int radius = canvas.Px(2);
    const auto dot = [&](double a, double b) {
        int cx = 0, cy = 0;
        if (task.CheckConstraints(true, a, b) && view.WorldToPixel(a, b, cx, cy))
            Dot(canvas, cx, cy, radius);
    };
    if (spacing >= kDenseSpacing * canvas.Px(1) && hi1 >= lo1 && hi2 >= lo2 &&
        (hi1 - lo1 + 1) * (hi2 - lo2 + 1) <= kMostDots) {
        for (double a = lo1; a <= hi1; ++a)
            for (double b = lo2; b <= hi2; ++b)
                dot(a, b);
        return;
    }
    // Too dense: the lattice points next to the optima and the rounded LP optimum.
    for (const TLatticePoint& p : r.Points)
        for (int da = -1; da <= 1; ++da)
            for (int db = -1; db <= 1; ++db)
                dot(static_cast<double>(p.X1 + da), static_cast<double>(p.X2 + db));
    for (const TRoundedPoint& p : r.Rounded)
        dot(static_cast<double>(p.P.X1), static_cast<double>(p.P.X2));
}

void DrawIntegerOptimum(TCanvas& canvas, const TTask& task, const TGraphView& view,
                        const TWorldRect& rect, const TIntegerResult& r, bool levelLine) {
    if (r.Kind != TIntegerKind::Point && r.Kind != TIntegerKind::Points)
        return;
    if (levelLine && (task.C[0] != 0 || task.C[1] != 0)) {
        const TBorderPoints bp = GetBorderPoints(rect, task.C[0], task.C[1], r.Value.Value);
        int xa = 0, ya = 0, xb = 0, yb = 0;
        if (bp.n >= 2 && view.WorldToPixel(bp.P1.x1, bp.P1.x2, xa, ya) &&
            view.WorldToPixel(bp.P2.x1, bp.P2.x2, xb, yb)) {
            canvas.SetPenColor(clInteger);
            canvas.SetPenWidth(2);
            canvas.SetPenStyle(TPenStyle::psDash);
            canvas.MoveTo(xa, ya);
            canvas.LineTo(xb, yb);
        }
    }
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetBrushColor(clInteger);
    const int h = canvas.Px(5);
    for (const TLatticePoint& p : r.Points) {
        int cx = 0, cy = 0;
        if (view.WorldToPixel(static_cast<double>(p.X1), static_cast<double>(p.X2), cx, cy))
            canvas.Rectangle(cx - h, cy - h, cx + h + 1, cy + h + 1);
    }
}

// The node's sub-region hatched, its LP optimum ringed, and for a branched
// node the two lines x = k and x = k + 1 it splits along, with their bounds.
void DrawNode(TCanvas& canvas, const TTask& task, const TGraphView& view, const TWorldRect& rect,
              const TIntegerNode& n) {
    std::vector<TPoint2> poly = VisibleRegion(task.FAnswer, rect);
    for (std::size_t v = 0; v < 2; ++v) {
        const double a = v == 0 ? 1 : 0, b = v == 0 ? 0 : 1;
        if (n.High[v])
            poly = ClipHalfPlane(poly, a, b, static_cast<double>(*n.High[v]));
        if (n.Low[v])
            poly = ClipHalfPlane(poly, -a, -b, -static_cast<double>(*n.Low[v]));
    }
    canvas.SetPenColor(clBranch);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(TPenStyle::psSolid);
    Hatch(canvas, view, poly);
    if (n.Feasible) {
        int cx = 0, cy = 0;
        if (view.WorldToPixel(n.X.X1, n.X.X2, cx, cy)) {
            canvas.SetPenWidth(2);
            canvas.SetBrushStyle(TBrushStyle::bsClear);
            const int r = canvas.Px(6);
            canvas.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
        }
    }
    if (n.Fate != TNodeFate::Branched)
        return;
    canvas.SetPenWidth(2);
    canvas.SetPenStyle(TPenStyle::psDash);
    canvas.SetFontColor(clBranch);
    canvas.SetFontBold(true);
    canvas.SetBrushColor(clWhite);
    const char* name = n.BranchVar == 0 ? "x1" : "x2";
    for (const long long k : {n.BranchAt, n.BranchAt + 1}) {
        const double at = static_cast<double>(k);
        const double a1 = n.BranchVar == 0 ? 1 : 0, a2 = n.BranchVar == 0 ? 0 : 1;
        const TBorderPoints bp = GetBorderPoints(rect, a1, a2, at);
        int xa = 0, ya = 0, xb = 0, yb = 0;
        if (bp.n < 2 || !view.WorldToPixel(bp.P1.x1, bp.P1.x2, xa, ya) ||
            !view.WorldToPixel(bp.P2.x1, bp.P2.x2, xb, yb))
            continue;
        canvas.MoveTo(xa, ya);
        canvas.LineTo(xb, yb);
        const bool upper = k == n.BranchAt;
        const std::string text = std::string(name) + (upper ? " ≤ " : " ≥ ") + std::to_string(k);
        const TTextExtent size = canvas.TextExtent(text, true);
        // Beside the line, on the side the bound keeps, near the picture's top
        // (x1) or right edge (x2).
        const int gap = canvas.Px(4);
        if (n.BranchVar == 0) {
            const int x = std::min(xa, xb);
            canvas.TextOut(upper ? x - gap - size.Width : x + gap, canvas.Px(6), text);
        } else {
            const int y = std::min(ya, yb);
            canvas.TextOut(canvas.Width() - size.Width - canvas.Px(6),
                           upper ? y + gap : y - gap - size.Height, text);
        }
    }
}

} // namespace

void DrawIntegerSolution(TCanvas& canvas, const TTask& task, const TGraphView& view,
                         const TGraphOptions& options) {
    if (!options.FShowInteger && options.FIntegerNode < 0)
        return;
    TWorldRect rect;
    if (task.FAnswer.Kind == TAnswerKind::None || !view.VisibleRect(rect))
        return;
    std::shared_ptr<const TIntegerResult> r = options.FInteger;
    if (!r)
        r = std::make_shared<const TIntegerResult>(SolveInteger(task));
    if (options.FIntegerNode >= 0 && options.FIntegerNode < static_cast<int>(r->Nodes.size()))
        DrawNode(canvas, task, view, rect,
                 r->Nodes[static_cast<std::size_t>(options.FIntegerNode)]);
    if (!options.FShowInteger)
        return;
    DrawLattice(canvas, task, view, rect, *r);
    DrawIntegerOptimum(canvas, task, view, rect, *r, options.FShowLevelLine);
}

} // namespace kv
