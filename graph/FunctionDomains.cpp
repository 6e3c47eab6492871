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
// point lies in the feasible region, as task.CheckConstraints(true, ...)
// decides it. A problem without a feasible point gets no shading at all
// (shading one row's allowed side would read as a region); its hatching still
// shows each row's side. The pixel's centre is tested, not the probe that led
// to the pixel: a probe just on the allowed side of another line can round to
// a pixel on its forbidden side that the line's band leaves white, and a fill
// from there floods the forbidden side.
//
// The points come in turn, and the rows are tried in another order than
// CheckConstraints's: the row that failed last first, as the points of a walk
// or a scan mostly fail on the same row as their neighbours. A point holds
// only when every row holds, whatever the order.
class TSeedTest {
public:
    explicit TSeedTest(const TTask& task) : FTask(task) {}
    bool operator()(const TWorldPoint& p) {
        if (p.x1 < 0 || p.x2 < 0)
            return false;
        if (FFirst < FTask.FM && !FTask.CheckConstraint(FFirst, false, p.x1, p.x2))
            return false;
        for (int i = 0; i < FTask.FM; ++i)
            if (i != FFirst && !FTask.CheckConstraint(i, false, p.x1, p.x2)) {
                FFirst = i;
                return false;
            }
        return true;
    }

private:
    const TTask& FTask;
    int FFirst = 0;
};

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

// Paints the pixels of colour from among line[0..n-1] in colour to. Most runs
// hold none: a block of pixels is looked at as a whole first, in a loop
// without an exit that the compiler does many pixels at a time.
void RecolourRun(QRgb* line, int n, QRgb from, QRgb to) {
    constexpr int kBlock = 32;
    int x = 0;
    for (; x + kBlock <= n; x += kBlock) {
        unsigned any = 0;
        for (int k = 0; k < kBlock; ++k)
            any |= line[x + k] == from;
        if (any)
            for (int k = 0; k < kBlock; ++k)
                if (line[x + k] == from)
                    line[x + k] = to;
    }
    for (; x < n; ++x)
        if (line[x] == from)
            line[x] = to;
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
    if (left > right || top > bottom)
        return;
    // A pixel's centre has the x1 of its column and the x2 of its row
    // (PixelToWorld maps each on its own), so each is mapped once.
    std::vector<double> x1(static_cast<std::size_t>(right - left + 1));
    std::vector<char> x1Maps(x1.size());
    for (int x = left; x <= right; ++x) {
        TWorldPoint p;
        x1Maps[static_cast<std::size_t>(x - left)] = view.PixelToWorld(x, top, p);
        x1[static_cast<std::size_t>(x - left)] = p.x1;
    }
    // The points beyond the run's left end mostly fail on other rows than
    // those beyond its right end: each end is searched with a test of its own,
    // which tries the row that failed there last first.
    TSeedTest leftSeeds(task), rightSeeds(task);
    TSeedTest* seeds = &leftSeeds;
    QImage& image = raster.Pixels();
    const QRgb white = PixelOfColor(clWhite), shade = PixelOfColor(shading);
    // Along a row the centres' x1 grows with the column and the region is
    // convex, so the columns whose centres it holds are one run: found from
    // a column inside it (the middle of the last row's run, when it holds)
    // each way, starting from where the last row's run ended and going out in
    // doubling steps, then halving (the edges move little from row to row),
    // else by trying the columns from the left.
    int hint = -1, lastLo = 0, lastHi = 0;
    for (int y = top; y <= bottom; ++y) {
        TWorldPoint p;
        if (!view.PixelToWorld(left, y, p))
            continue;
        const auto holds = [&](int x) {
            const std::size_t k = static_cast<std::size_t>(x - left);
            p.x1 = x1[k];
            return x1Maps[k] && (*seeds)(p);
        };
        seeds = &leftSeeds;
        int lo = -1, known = -1; // the run's first column, and one known to hold
        if (hint >= 0 && holds(hint)) {
            known = hint;
            // The first column of [left, hint] that holds (hint does).
            const int g = std::clamp(lastLo, left, hint);
            int a = left, b = hint;
            if (holds(g)) {
                b = g;
                int d = 1;
                for (; g - d >= left && holds(g - d); d *= 2)
                    b = g - d;
                a = g - d < left ? left : g - d + 1;
            } else {
                a = g + 1;
                int d = 1;
                for (; g + d < hint && !holds(g + d); d *= 2)
                    a = g + d + 1;
                b = g + d >= hint ? hint : g + d;
            }
            while (a < b) {
                const int m = a + (b - a) / 2;
                if (holds(m))
                    b = m;
                else
                    a = m + 1;
            }
            lo = a;
        } else {
            for (int x = left; x <= right && lo < 0; ++x)
                if (holds(x))
                    lo = known = x;
        }
        if (lo < 0) {
            hint = -1;
            continue;
        }
        // The last column of [known, right] that holds (known does).
        seeds = &rightSeeds;
        const int g = hint >= 0 ? std::clamp(lastHi, known, right) : known;
        int a = known, b = right;
        if (holds(g)) {
            a = g;
            int d = 1;
            for (; g + d <= right && holds(g + d); d *= 2)
                a = g + d;
            b = g + d > right ? right : g + d - 1;
        } else {
            b = g - 1;
            int d = 1;
            for (; g - d > known && !holds(g - d); d *= 2)
                b = g - d - 1;
            a = g - d <= known ? known : g - d;
        }
        while (a < b) {
            const int m = a + (b - a + 1) / 2;
            if (holds(m))
                a = m;
            else
                b = m - 1;
        }
        const int hi = a;
        lastLo = lo;
        lastHi = hi;
        RecolourRun(reinterpret_cast<QRgb*>(image.scanLine(y)) + lo, hi - lo + 1, white, shade);
        hint = lo + (hi - lo) / 2;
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
    TSeedTest seeds(task);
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
                if (raster && mapped && view.PixelToWorld(jx, jy, centre) && seeds(centre)) {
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
