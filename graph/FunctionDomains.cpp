// Shading of the feasible region and hatching of each inequality's allowed
// side: two walks in 7-pixel steps along the visible part of each line.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "GraphMath.h"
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

    Extended t = 0;
    Extended wx = 0, wy = 0;

    void Start() { t = 0; }
    void Next() {
        wx = Stored((Extended(P2.x1) - P1.x1) * t + s0x);
        wy = Stored((Extended(P2.x2) - P1.x2) * t + s0y);
        t = Stored(t + 7 / L);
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

// +1 when the allowed side lies in the direction (1, a2/a1) from the line
// ((0, 1) when a1 = 0), -1 for the opposite direction; from a probe a quarter
// unit from P1 along the normal.
int SideFactor(double a1, double a2, double b, int sign, const TWorldPoint& P1) {
    Extended px1, px2;
    if (a1 != 0) {
        px1 = Stored(Extended(P1.x1) + 0.25);
        px2 = Stored(P1.x2 + (px1 - P1.x1) / a1 * a2);
    } else {
        px1 = P1.x1;
        px2 = Stored(Extended(P1.x2) + 0.25);
    }
    const Extended v = a1 * px1 + a2 * px2;
    if (sign == sgGreaterEqual)
        return v >= b ? 1 : -1;
    return v > b ? -1 : 1;
}

} // namespace

int DomainSideFactor(double a1, double a2, double b, int sign, const TWorldPoint& P1) {
    return SideFactor(a1, a2, b, sign, P1);
}

void DrawFunctionDomains(TCanvas& canvas, const TTask& task, const TGraphView& view) {
    const int width = canvas.Width(), height = canvas.Height();
    const double s = view.GetGraphScale();
    for (int i = 0; i < task.FM; ++i) {
        const double a1 = task.A[i][0], a2 = task.A[i][1], b = task.B[i];
        const int sign = task.S[i];
        if ((a1 == 0 && a2 == 0) || (sign != sgGreaterEqual && sign != sgLessEqual))
            continue;
        // A line that misses the view, or only touches one of its corners, has
        // no segment to walk and gets nothing.
        const TBorderPoints bp = GetBorderPoints(view, a1, a2, b);
        if (bp.n < 2)
            continue;
        const int side = SideFactor(a1, a2, b, sign, bp.P1);

        canvas.SetPenWidth(1);
        canvas.SetPenColor(clBlue);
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

        if (view.DrawFunctionDomain) {
            walk.Start();
            for (long long step = 0; step < walk.maxSteps; ++step) {
                walk.Next();
                Extended qx, qy;
                if (a1 != 0) {
                    qx = walk.wx + 2 * side;
                    qy = walk.wy + (qx - walk.wx) / a1 * a2;
                } else {
                    qy = walk.wy + 2 * side;
                    qx = walk.wx;
                }
                int jx = 0, jy = 0;
                const bool mapped = ScaledToPixel(view, qx, qy, jx, jy);
                const Extended x1 = Stored(qx / s), x2 = Stored(qy / s);
                bool mayFill = false;
                if (FitsDouble(x1) && FitsDouble(x2)) {
                    const double dx1 = static_cast<double>(x1), dx2 = static_cast<double>(x2);
                    mayFill = task.CheckConstraints(task.FX1X2Positive, dx1, dx2) ||
                              (!task.FTaskSolved && !task.FTaskInfinite &&
                               task.CheckConstraint(i, task.FX1X2Positive, dx1, dx2));
                }
                if (mayFill && (mapped ? canvas.Pixel(jx, jy) : kNoPixel) != clMoneyGreen) {
                    canvas.SetBrushColor(clMoneyGreen);
                    canvas.SetBrushStyle(TBrushStyle::bsSolid);
                    if (mapped)
                        canvas.FloodFill(jx, jy, clWhite, TFillStyle::fsSurface);
                }
                if (walk.Ends(view, qx, qy, mapped, jx, jy, width, height))
                    break;
            }
        }

        if (view.DrawDirectFunctionDomain) {
            const Extended angle =
                a1 != 0 ? Stored(std::atan(Extended(a2) / a1) * 180 / std::numbers::pi_v<Extended>)
                        : 0;
            walk.Start();
            for (long long step = 0; step < walk.maxSteps; ++step) {
                walk.Next();
                Extended qx, qy;
                if (a1 == 0) {
                    qy = walk.wy + 10 * side;
                    qx = walk.wx;
                } else if (std::fabs(angle) <= 45) {
                    qx = walk.wx + 10 * side;
                    qy = walk.wy + (qx - walk.wx) / a1 * a2;
                } else {
                    qy = angle >= 0 ? walk.wy + 10 * side : walk.wy - 10 * side;
                    qx = walk.wx + (qy - walk.wy) / a2 * a1;
                }
                int ix = 0, iy = 0, jx = 0, jy = 0;
                const bool mapped = ScaledToPixel(view, qx, qy, jx, jy);
                if (mapped && ScaledToPixel(view, walk.wx, walk.wy, ix, iy)) {
                    canvas.MoveTo(ix, iy);
                    canvas.LineTo(jx, jy);
                }
                if (walk.Ends(view, qx, qy, mapped, jx, jy, width, height))
                    break;
            }
        }
    }
}

} // namespace kv
