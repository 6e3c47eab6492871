// Shading of the feasible region and hatching of each inequality's allowed
// side: two walks in 7-pixel steps along the visible part of each line.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "GraphMath.h"
#include "ImageCanvas.h"
#include "TaskGraph.h"

namespace kv {

using namespace graph_detail;

namespace {

// One walk along a constraint's line: the walk point w and the offset point q
// are in scaled units (pixels from the origin, x2 upwards).
struct TWalk {
    TWorldPoint P1, P2;
    Extended s0x = 0, s0y = 0; // P1 scaled
    Extended L = 0;            // |P2 - P1| in world units
    bool rising = false;       // P2.x2 >= P1.x2
    long long maxSteps = 0;    // a bound the stop rule always reaches first
    Extended step = 7;         // pixels a step

    Extended t = 0;
    Extended wx = 0, wy = 0;

    void Start() { t = 0; }
    void Next() {
        wx = Stored((Extended(P2.x1) - P1.x1) * t + s0x);
        wy = Stored((Extended(P2.x2) - P1.x2) * t + s0y);
        t = Stored(t + step / L);
    }
    // The stop rule, on the offset pixel: only the far edges in the direction of
    // travel end the walk; a column equal to the width or a row equal to the
    // height does not. Compared in extended precision, so an offset pixel
    // beyond the int range still ends the walk where it should.
    bool Ends(const TGraphView& view, Extended qx, Extended qy, int width, int height) const {
        const Extended jx = std::nearbyint(qx) + view.FWidthdiv2;
        const Extended jy = std::nearbyint(-qy) + view.FHeightdiv2;
        if (jx > width)
            return true;
        return rising ? jy < 0 : jy > height;
    }
    // The same on an offset point already mapped to the pixel (jx, jy), or
    // not mappable (mapped false).
    bool Ends(const TGraphView& view, Extended qx, Extended qy, bool mapped, int jx, int jy,
              int width, int height) const {
        if (!mapped)
            return Ends(view, qx, qy, width, height);
        if (jx > width)
            return true;
        return rising ? jy < 0 : jy > height;
    }
};

// Whether a fill may start at a pixel whose centre is the world point p: the
// point lies in the feasible region. A problem without a feasible point gets
// no shading at all (shading one row's allowed side would read as a region);
// its hatching still shows each row's side. The pixel's centre is tested, not the probe that led to
// the pixel: a probe just on the allowed side of another line can round to a pixel on its forbidden
// side that the line's band leaves white, and a fill from there floods the
// forbidden side.
bool MaySeed(const TTask& task, const TWorldPoint& p) {
    return task.CheckConstraints(true, p.x1, p.x2);
}

struct TVertex {
    Extended x1, x2;
};

// Keeps the part of the convex polygon where f(x1, x2) = k1*x1 + k2*x2 - c is
// >= 0 (one pass of polygon clipping against a half-plane).
void ClipHalfPlane(std::vector<TVertex>& poly, Extended k1, Extended k2, Extended c) {
    std::vector<TVertex> out;
    const std::size_t n = poly.size();
    for (std::size_t k = 0; k < n; ++k) {
        const TVertex& p = poly[k];
        const TVertex& q = poly[(k + 1) % n];
        const Extended fp = k1 * p.x1 + k2 * p.x2 - c;
        const Extended fq = k1 * q.x1 + k2 * q.x2 - c;
        if (fp >= 0)
            out.push_back(p);
        if ((fp >= 0) != (fq >= 0) && !std::isnan(fp) && !std::isnan(fq)) {
            const Extended t = fp / (fp - fq);
            out.push_back({p.x1 + (q.x1 - p.x1) * t, p.x2 + (q.x2 - p.x2) * t});
        }
    }
    poly = std::move(out);
}

// The half-plane k1*x1 + k2*x2 >= c.
struct THalfPlane {
    Extended k1, k2, c;
};

// The rectangle from (x0, y0) to (xr, yr) cut down to every half-plane in
// turn, as a convex polygon (empty once nothing is left). The one clipping
// routine of the shading.
std::vector<TVertex> ClipRect(Extended x0, Extended y0, Extended xr, Extended yr,
                              const std::vector<THalfPlane>& planes) {
    std::vector<TVertex> poly = {{x0, y0}, {xr, y0}, {xr, yr}, {x0, yr}};
    for (const THalfPlane& h : planes) {
        if (poly.empty())
            break;
        ClipHalfPlane(poly, h.k1, h.k2, h.c);
    }
    return poly;
}

// The part of the feasible region inside the view, as a convex polygon (empty
// when the region misses the view). "=" rows clip from both sides.
std::vector<TVertex> VisibleRegion(const TTask& task, const TGraphView& view) {
    TWorldRect rect;
    if (!view.VisibleRect(rect))
        return {};
    std::vector<THalfPlane> planes;
    for (int i = 0; i < task.FM; ++i) {
        const Extended a1 = task.A[i][0], a2 = task.A[i][1], b = task.B[i];
        if (a1 == 0 && a2 == 0)
            continue; // holds everywhere or nowhere; the solve has decided which
        if (task.S[i] != TSign::LessEqual)
            planes.push_back({a1, a2, b});
        if (task.S[i] != TSign::GreaterEqual)
            planes.push_back({-a1, -a2, -b});
    }
    return ClipRect(0, 0, rect.Right, rect.Top, planes);
}

// A polygon of world points in pixel units (TCanvasPoint), or empty when it
// encloses no area or does not map. A vertex on the border of the view goes to
// the edge of the picture, whose outermost pixels a flood fill covers whole.
std::vector<TCanvasPoint> PixelPolygon(const std::vector<TVertex>& poly, const TGraphView& view,
                                       int width, int height) {
    std::vector<TCanvasPoint> out;
    TWorldRect rect;
    if (!view.VisibleRect(rect))
        return out;
    const Extended s = view.GetGraphScale();
    Extended area2 = 0;
    for (std::size_t k = 0; k < poly.size(); ++k) {
        const TVertex& a = poly[k];
        const TVertex& b = poly[(k + 1) % poly.size()];
        area2 += (a.x1 * b.x2 - b.x1 * a.x2) * s * s;
        // The world point the mapping sends to pixel (col, row) is that pixel's
        // centre.
        Extended x = s * a.x1 + view.FWidthdiv2 + Extended(0.5);
        Extended y = -s * a.x2 + view.FHeightdiv2 + Extended(0.5);
        if (a.x1 == rect.Left)
            x = 0;
        else if (a.x1 == rect.Right)
            x = width;
        if (a.x2 == rect.Top)
            y = 0;
        else if (a.x2 == rect.Bottom)
            y = height;
        if (!FitsDouble(x) || !FitsDouble(y) || std::isnan(x) || std::isnan(y))
            return {};
        out.push_back({static_cast<double>(x), static_cast<double>(y)});
    }
    // Less than a hundredth of a pixel: a segment or a point (an "=" row).
    if (poly.size() < 3 || !(std::fabs(area2) >= Extended(0.02)))
        return {};
    return out;
}

// A fill for a feasible region that shows in the view but that no probe of the
// walks reached (the only line lies outside the first quadrant, or every probe
// fell on a line, a ring or a label). The seed is the first white pixel whose
// centre lies in the region: the pixel of the visible polygon's vertex mean
// (inside, as the polygon is convex), else the first one found scanning the
// polygon's bounding box row by row.
void SeedVisibleRegion(TCanvas& canvas, TImageCanvas& raster, const TTask& task,
                       const TGraphView& view) {
    const std::vector<TVertex> poly = VisibleRegion(task, view);
    if (poly.empty())
        return;
    const int width = canvas.Width(), height = canvas.Height();
    auto seeds = [&](int col, int row) {
        TWorldPoint p;
        return raster.Pixel(col, row) == clWhite && view.PixelToWorld(col, row, p) &&
               task.CheckConstraints(true, p.x1, p.x2);
    };
    auto fill = [&](int col, int row) {
        canvas.SetBrushColor(canvas.Palette().Shading);
        canvas.SetBrushStyle(TBrushStyle::bsSolid);
        raster.FloodFill(col, row, clWhite);
    };
    Extended mx = 0, my = 0;
    int left = width, right = -1, top = height, bottom = -1;
    for (const TVertex& v : poly) {
        mx += v.x1;
        my += v.x2;
        int col = 0, row = 0;
        if (!view.WorldToPixel(v.x1, v.x2, col, row))
            return; // only a broken scale maps a point of the view nowhere
        left = std::min(left, col);
        right = std::max(right, col);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
    }
    const Extended n = static_cast<Extended>(poly.size());
    int col = 0, row = 0;
    if (view.WorldToPixel(mx / n, my / n, col, row) && seeds(col, row)) {
        fill(col, row);
        return;
    }
    // A vertex may round to the pixel beside the region's own.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, width - 1);
    bottom = std::min(bottom + 1, height - 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (seeds(x, y)) {
                fill(x, y);
                return;
            }
}

// The columns from left to right of pixel row y whose centres MaySeed takes,
// as [lo, hi] (lo > hi when there are none). They are one run: along a row the
// centre's x1 grows with the column and x2 stays, so each row of the problem
// (and x1 >= 0) holds on a run of columns that ends at most once on either
// side, and so does their conjunction. The run is found by a binary search
// from a column inside it on either side; the column tried first is the middle
// of the chord of the region's polygon at the row's centre, else every column
// in turn.
void SeedRunOfRow(const TTask& task, const TGraphView& view, const std::vector<TVertex>& poly,
                  int y, int left, int right, int& lo, int& hi) {
    const auto seeds = [&](int x) {
        TWorldPoint p;
        return view.PixelToWorld(x, y, p) && MaySeed(task, p);
    };
    lo = right + 1;
    hi = right;
    int inside = -1;
    TWorldPoint centre;
    if (view.PixelToWorld(left, y, centre)) {
        // The chord of the convex polygon on the line x2 = centre.x2.
        Extended from = 0, to = -1;
        bool any = false;
        for (std::size_t k = 0; k < poly.size(); ++k) {
            const TVertex& a = poly[k];
            const TVertex& b = poly[(k + 1) % poly.size()];
            if ((a.x2 < centre.x2) == (b.x2 < centre.x2) && a.x2 != centre.x2)
                continue;
            const Extended x =
                a.x2 == b.x2 ? a.x1 : a.x1 + (b.x1 - a.x1) * (centre.x2 - a.x2) / (b.x2 - a.x2);
            from = any ? std::min(from, x) : x;
            to = any ? std::max(to, x) : x;
            any = true;
        }
        int col = 0, row = 0;
        if (any && view.WorldToPixel((from + to) / 2, centre.x2, col, row) && col >= left &&
            col <= right && seeds(col))
            inside = col;
    }
    for (int x = left; inside < 0 && x <= right; ++x)
        if (seeds(x))
            inside = x;
    if (inside < 0)
        return;
    // The first column of the run: seeds is false before it, true from it
    // up to inside.
    int a = left, b = inside;
    while (a < b) {
        const int m = a + (b - a) / 2;
        if (seeds(m))
            b = m;
        else
            a = m + 1;
    }
    lo = a;
    // The last: true from inside up to it, false after it.
    a = inside;
    b = right;
    while (a < b) {
        const int m = a + (b - a + 1) / 2;
        if (seeds(m))
            a = m;
        else
            b = m - 1;
    }
    hi = a;
}

// What the flood fills leave white inside the region: pockets that lines,
// rings, hatch strokes or the holes of a label's glyphs close off from every
// probe of a thin region. Each white pixel whose centre lies in the region (as
// MaySeed tests it) takes the shading.
void ShadePockets(TImageCanvas& raster, const TTask& task, const TGraphView& view, TColor shading) {
    const std::vector<TVertex> poly = VisibleRegion(task, view);
    if (poly.size() < 3)
        return;
    int left = raster.Width(), right = -1, top = raster.Height(), bottom = -1;
    for (const TVertex& v : poly) {
        int col = 0, row = 0;
        if (!view.WorldToPixel(v.x1, v.x2, col, row))
            return;
        left = std::min(left, col);
        right = std::max(right, col);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
    }
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, raster.Width() - 1);
    bottom = std::min(bottom + 1, raster.Height() - 1);
    for (int y = top; y <= bottom; ++y) {
        int lo = 0, hi = -1;
        SeedRunOfRow(task, view, poly, y, left, right, lo, hi);
        raster.RecolorRun(y, lo, hi, clWhite, shading);
    }
}

} // namespace

void ShadeVisibleRegion(TCanvas& canvas, const TTask& task, const TGraphView& view,
                        const TGraphOptions& options) {
    if (!options.FShowShading)
        return;
    // As the shading step: only when some inequality takes part.
    bool anyInequality = false;
    for (int i = 0; i < task.FM; ++i)
        anyInequality = anyInequality ||
                        ((task.A[i][0] != 0 || task.A[i][1] != 0) && task.S[i] != TSign::Equal);
    if (!anyInequality)
        return;
    const std::vector<TCanvasPoint> polygon =
        PixelPolygon(VisibleRegion(task, view), view, canvas.Width(), canvas.Height());
    if (!polygon.empty())
        canvas.ShadeRegion(polygon, canvas.Palette().Shading);
}

int DomainSideFactor(double a1, double a2, double b, TSign sign, const TWorldPoint& P1) {
    Extended px1, px2;
    if (a1 != 0) {
        px1 = Stored(Extended(P1.x1) + 0.25);
        px2 = Stored(P1.x2 + (px1 - P1.x1) / a1 * a2);
    } else {
        px1 = P1.x1;
        px2 = Stored(Extended(P1.x2) + 0.25);
    }
    const Extended v = a1 * px1 + a2 * px2;
    if (sign == TSign::GreaterEqual)
        return v >= b ? 1 : -1;
    return v > b ? -1 : 1;
}

void DrawFunctionDomains(TCanvas& canvas, const TTask& task, const TGraphView& view,
                         const TGraphOptions& options) {
    const int width = canvas.Width(), height = canvas.Height();
    const double s = view.GetGraphScale();
    TWorldRect rect;
    const bool visible = view.VisibleRect(rect);
    // Some constraint took part, and the feasible region got a fill (or a
    // probe found it filled already).
    bool anyInequality = false, regionFilled = false;
    // A canvas without pixels has its shading already (ShadeVisibleRegion);
    // the walks only hatch there.
    TImageCanvas* const raster = canvas.Raster();
    // The shading's probe and the hatching's strokes, in pixels from the line.
    const Extended probe = canvas.Px(2), hatch = canvas.Px(10);
    const TColor shading = canvas.Palette().Shading;
    for (int i = 0; i < task.FM; ++i) {
        const double a1 = task.A[i][0], a2 = task.A[i][1], b = task.B[i];
        const TSign sign = task.S[i];
        if ((a1 == 0 && a2 == 0) || sign == TSign::Equal)
            continue;
        anyInequality = true;
        // A line that misses the view, or only touches one of its corners, has
        // no segment to walk and gets nothing.
        const TBorderPoints bp = visible ? GetBorderPoints(rect, a1, a2, b) : TBorderPoints{};
        if (bp.n < 2)
            continue;
        const int side = DomainSideFactor(a1, a2, b, sign, bp.P1);

        canvas.SetPenWidth(1);
        canvas.SetPenColor(canvas.Palette().Hatching);
        canvas.SetPenStyle(TPenStyle::psSolid);

        TWalk walk;
        walk.P1 = bp.P1;
        walk.P2 = bp.P2;
        if (walk.P1.x1 > walk.P2.x1)
            std::swap(walk.P1, walk.P2);
        walk.s0x = Stored(Extended(s) * walk.P1.x1);
        walk.s0y = Stored(Extended(s) * walk.P1.x2);
        const Extended dx = Extended(walk.P2.x1) - walk.P1.x1;
        const Extended dy = Extended(walk.P2.x2) - walk.P1.x2;
        walk.L = Stored(std::sqrt(dx * dx + dy * dy));
        if (!(walk.L > 0) || !std::isfinite(walk.L))
            continue;
        walk.rising = walk.P2.x2 >= walk.P1.x2;
        // Each step moves at least 7/sqrt(2) pixels along one axis towards a far
        // edge; this bound is only a guard against arithmetic surprises.
        walk.maxSteps = 16 + static_cast<long long>(width) + height;
        walk.step = canvas.Px(7);

        if (options.FShowShading) {
            walk.Start();
            for (long long step = 0; step < walk.maxSteps; ++step) {
                walk.Next();
                Extended qx, qy;
                if (a1 != 0) {
                    qx = walk.wx + probe * side;
                    qy = walk.wy + (qx - walk.wx) / a1 * a2;
                } else {
                    qy = walk.wy + probe * side;
                    qx = walk.wx;
                }
                int jx = 0, jy = 0;
                const bool mapped = view.ScaledToPixel(qx, qy, jx, jy);
                TWorldPoint centre;
                if (raster && mapped && view.PixelToWorld(jx, jy, centre) &&
                    MaySeed(task, centre)) {
                    const TColor here = raster->Pixel(jx, jy);
                    if (here != shading) {
                        canvas.SetBrushColor(shading);
                        canvas.SetBrushStyle(TBrushStyle::bsSolid);
                        raster->FloodFill(jx, jy, clWhite);
                    }
                    regionFilled = regionFilled || here == clWhite || here == shading;
                }
                if (walk.Ends(view, qx, qy, mapped, jx, jy, width, height))
                    break;
            }
        }

        if (options.FShowHatching) {
            const Extended angle =
                a1 != 0 ? Stored(std::atan(Extended(a2) / a1) * 180 / std::numbers::pi_v<Extended>)
                        : 0;
            walk.Start();
            for (long long step = 0; step < walk.maxSteps; ++step) {
                walk.Next();
                Extended qx, qy;
                if (a1 == 0) {
                    qy = walk.wy + hatch * side;
                    qx = walk.wx;
                } else if (std::fabs(angle) <= 45) {
                    qx = walk.wx + hatch * side;
                    qy = walk.wy + (qx - walk.wx) / a1 * a2;
                } else {
                    qy = angle >= 0 ? walk.wy + hatch * side : walk.wy - hatch * side;
                    qx = walk.wx + (qy - walk.wy) / a2 * a1;
                }
                int ix = 0, iy = 0, jx = 0, jy = 0;
                const bool mapped = view.ScaledToPixel(qx, qy, jx, jy);
                if (mapped && view.ScaledToPixel(walk.wx, walk.wy, ix, iy)) {
                    canvas.MoveTo(ix, iy);
                    canvas.LineTo(jx, jy);
                }
                if (walk.Ends(view, qx, qy, mapped, jx, jy, width, height))
                    break;
            }
        }
    }
    if (raster && options.FShowShading && anyInequality && !regionFilled &&
        (task.FTaskSolved || task.FTaskInfinite))
        SeedVisibleRegion(canvas, *raster, task, view);
    if (raster && options.FShowShading && anyInequality && (task.FTaskSolved || task.FTaskInfinite))
        ShadePockets(*raster, task, view, shading);
}

} // namespace kv
