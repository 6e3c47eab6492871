/*
 * Converts between world units and bitmap pixels, and clips lines to a world rectangle. The
 * mapping methods and VisibleRect all take their scale from GetGraphScale, so one slider change
 * moves them together, and both need the origin and base scale set first. World x2 grows upwards
 * while rows grow downwards, hence the reversed row subtraction on the way back. GetBorderPoints
 * depends on no view state and works on whatever rectangle it is handed.
 */
#include "GraphView.h"

#include <algorithm>
#include <cmath>

#include "GraphMath.h"

namespace kv {

using namespace graph_detail;

double TGraphView::GetGraphScale() const {
    if (FGraphScale == 0)
        return 0;
    // The slider in the middle adds a zero: the base scale itself (what the
    // graph's walks map with, point after point).
    if (FScalePosition == 25 && std::isfinite(FGraphScale))
        return FGraphScale;
    // With base 40 and slider 30: 25 / 40 = 0.625, 5 / 0.625 = 8, giving 48. Position 50 doubles
    // the base and position 1 leaves a twenty-fifth of it.
    return static_cast<double>(Extended(FGraphScale) +
                               Extended(FScalePosition - 25) / (Extended(25) / FGraphScale));
}

// A zero scale is not refused here, unlike in PixelToWorld: finite points then all land on the
// origin pixel.
bool TGraphView::WorldToPixel(Extended x1, Extended x2, int& col, int& row) const {
    const Extended s = GetGraphScale();
    return ScaledToPixel(s * x1, s * x2, col, row);
}

bool TGraphView::PixelToWorld(int col, int row, TWorldPoint& p) const {
    const double s = GetGraphScale();
    if (!(s > 0) || !std::isfinite(s))
        return false;
    // Widened to long long before subtracting, since the difference of two ints may not fit an
    // int.
    const Extended x1 = Stored(Extended(static_cast<long long>(col) - FWidthdiv2) / s);
    const Extended x2 = Stored(Extended(static_cast<long long>(FHeightdiv2) - row) / s);
    if (!FitsDouble(x1) || !FitsDouble(x2))
        return false;
    p = {static_cast<double>(x1), static_cast<double>(x2)};
    return true;
}

bool TGraphView::VisibleRect(TWorldRect& rect) const {
    const double s = GetGraphScale();
    if (!(s > 0) || !std::isfinite(s))
        return false;
    const Extended xr = Stored(Extended(FWidthdiv2) / s);
    const Extended yr = Stored(Extended(FHeightdiv2) / s);
    if (!FitsDouble(xr) || !FitsDouble(yr))
        return false;
    const double x = static_cast<double>(xr), y = static_cast<double>(yr);
    if (!Fitted()) {
        rect = {-x, x, -y, y};
        return true;
    }
    // An origin at column 100, row 300 of a 600 x 400 bitmap at scale 50 gives x1 from -2 to 10
    // and x2 from -2 to 6.
    const Extended right = Stored(Extended(static_cast<long long>(FFittedWidth) - FWidthdiv2) / s);
    const Extended down = Stored(Extended(static_cast<long long>(FFittedHeight) - FHeightdiv2) / s);
    if (!FitsDouble(right) || !FitsDouble(down))
        return false;
    rect = {-x, static_cast<double>(right), -static_cast<double>(down), y};
    return true;
}

double DesignDrawScale(int width, int height) {
    const double fit = std::min(double(width) / kDesignWidth, double(height) / kDesignHeight);
    const double quarters = std::floor(fit * 4) / 4;
    // 1000 x 900 fits 1.46 times and yields 1.25. The result is capped at 64.
    return quarters > 1 && std::isfinite(quarters) ? std::min(quarters, 64.0) : 1.0;
}

TBorderPoints GetBorderPoints(const TWorldRect& rect, Extended a1, Extended a2, Extended b) {
    TBorderPoints r;
    TWorldPoint accepted[4];
    auto accept = [&](Extended x1, Extended x2) {
        const TWorldPoint p{static_cast<double>(x1), static_cast<double>(x2)};
        // On [-10, 10] x [-5, 5] the line x1 + x2 = 5 meets the right side at (10, -5) and the top
        // at (0, 5); the bottom yields (10, -5) again, which is dropped here, leaving n = 2.
        for (int k = 0; k < r.n; ++k)
            if (accepted[k] == p)
                return;
        accepted[r.n++] = p;
    };
    auto within = [](Extended v, double lo, double hi) { return v >= lo && v <= hi; };
    // A crossing beyond the double range stays in extended precision and fails
    // its test; a NaN fails it too.
    if (a2 != 0) {
        const Extended x2r = Stored((b - a1 * rect.Right) / a2);
        if (within(x2r, rect.Bottom, rect.Top))
            accept(rect.Right, x2r);
        const Extended x2l = Stored((b - a1 * rect.Left) / a2);
        if (within(x2l, rect.Bottom, rect.Top))
            accept(rect.Left, x2l);
    }
    if (a1 != 0) {
        const Extended x1t = Stored((b - a2 * rect.Top) / a1);
        if (within(x1t, rect.Left, rect.Right))
            accept(x1t, rect.Top);
        const Extended x1b = Stored((b - a2 * rect.Bottom) / a1);
        if (within(x1b, rect.Left, rect.Right))
            accept(x1b, rect.Bottom);
    }
    if (r.n >= 1)
        r.P1 = accepted[0];
    if (r.n >= 2)
        r.P2 = accepted[1];
    return r;
}

} // namespace kv
