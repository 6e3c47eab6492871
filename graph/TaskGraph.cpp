#include "TaskGraph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "GraphMath.h"

namespace kv {

using namespace graph_detail;

namespace {

// The scale without a problem, and the value standing for "no limit" when every
// intercept on an axis is 0.
constexpr double kDefaultScale = 50.0;
constexpr double kNoLimit = 1.7e308;
// Tick labels can stick out of the bitmap by their own width; lines and labels
// beyond this many pixels past the bitmap's size are invisible.
constexpr int kLabelReach = 128;
constexpr int kMaxOrigin = 1 << 24;

} // namespace

double TGraphView::GetGraphScale() const {
    // = FGraphScale * ScalePosition / 25, in the form the slider was specified in.
    if (FGraphScale == 0)
        return 0;
    return static_cast<double>(Extended(FGraphScale) +
                               Extended(ScalePosition - 25) / (Extended(25) / FGraphScale));
}

bool MapPoint(const TGraphView& view, double x1, double x2, int& col, int& row) {
    return MapWorld(view, x1, x2, col, row);
}

bool PixelToWorld(const TGraphView& view, int col, int row, TWorldPoint& p) {
    const double s = view.GetGraphScale();
    if (!(s > 0) || !std::isfinite(s))
        return false;
    const Extended x1 = Stored(Extended(static_cast<long long>(col) - view.FWidthdiv2) / s);
    const Extended x2 = Stored(Extended(static_cast<long long>(view.FHeightdiv2) - row) / s);
    if (!FitsDouble(x1) || !FitsDouble(x2))
        return false;
    p = {static_cast<double>(x1), static_cast<double>(x2)};
    return true;
}

double AutoGraphScale(const TTask& task, const TGraphView& view) {
    if (!view.FDrawTaskGraph)
        return kDefaultScale;
    // The quotients are kept in extended precision: an intercept beyond the
    // double range then only makes the scale tiny instead of raising.
    Extended max1 = 0, max2 = 0;
    const int m = std::min<int>(task.FM, static_cast<int>(std::min(task.A.size(), task.B.size())));
    for (int i = 0; i < m; ++i) {
        if (task.A[i].size() < 2)
            continue;
        const double a1 = task.A[i][0], a2 = task.A[i][1], b = task.B[i];
        if (a1 == 0 && a2 == 0)
            continue;
        const Extended p = a1 != 0 ? Stored(Extended(b) / a1) : 0;
        const Extended q = a2 != 0 ? Stored(Extended(b) / a2) : 0;
        if (std::fabs(p) > max1)
            max1 = std::fabs(p);
        if (std::fabs(q) > max2)
            max2 = std::fabs(q);
    }
    const int halfW = view.FWidthdiv2 / 2, halfH = view.FHeightdiv2 / 2;
    const double sX = max1 != 0 ? static_cast<double>(Extended(halfW) / max1) : kNoLimit;
    const double sY = max2 != 0 ? static_cast<double>(Extended(halfH) / max2) : kNoLimit;
    double scale = sX < sY ? sX : sY;
    if (scale >= 1000)
        scale = halfW / 3.0;
    return scale;
}

bool CanDrawProblem(const TTask& task, const TGraphView& view, int width, int height) {
    if (width < 4 || height < 4 || task.FM < 0)
        return false;
    const auto m = static_cast<std::size_t>(task.FM);
    if (task.A.size() < m || task.B.size() < m || task.S.size() < m || task.C.size() < 2)
        return false;
    for (std::size_t i = 0; i < m; ++i)
        if (task.A[i].size() < 2)
            return false;
    const double s = view.GetGraphScale();
    if (!(s > 0) || !std::isfinite(s))
        return false;
    const int half = std::max(view.FWidthdiv2, view.FHeightdiv2);
    return std::isfinite(half / s);
}

TGridLayout GetGridLayout(const TGraphView& view, int width, int height) {
    TGridLayout g;
    const double s = view.GetGraphScale();
    g.k = 30;
    for (int k = 1; k <= 30; ++k)
        if (Extended(s) * k >= 25) {
            g.k = k;
            break;
        }
    g.step = static_cast<double>(Extended(s) * g.k);
    if (!TryRoundToInt(g.step, g.roundStep) || g.roundStep <= 0) {
        // No step of a whole pixel: every line would land on the axes.
        g.roundStep = 0;
        return g;
    }
    g.d = static_cast<double>(Extended(g.step) / s);
    const Extended count =
        std::nearbyint(Extended(std::max(view.FWidthdiv2, view.FHeightdiv2)) / g.step);
    const int bound = std::max(width, height) + kLabelReach;
    g.count = count > bound ? bound : count < 0 ? 0 : static_cast<int>(count);
    return g;
}

void DrawGrid(TCanvas& canvas, const TGraphView& view) {
    const int width = canvas.Width(), height = canvas.Height();
    const TGridLayout g = GetGridLayout(view, width, height);
    canvas.SetPenColor(clBlue);
    canvas.SetPenStyle(TPenStyle::psDot);
    canvas.SetPenWidth(1);
    canvas.SetFontColor(clBlack);
    const int cx = view.FWidthdiv2, cy = view.FHeightdiv2;
    if (view.DrawGrid)
        for (int j = 1; j <= g.count; ++j) {
            const int e = j * g.roundStep;
            canvas.MoveTo(0, cy - e);
            canvas.LineTo(width, cy - e);
            canvas.MoveTo(0, cy + e);
            canvas.LineTo(width, cy + e);
            canvas.MoveTo(cx - e, 0);
            canvas.LineTo(cx - e, height);
            canvas.MoveTo(cx + e, 0);
            canvas.LineTo(cx + e, height);
        }
    for (int j = 1; j <= g.count; ++j) {
        const int e = j * g.roundStep;
        int neg = 0, pos = 0;
        if (!TryRoundToInt(Extended(-j) * g.d, neg) || !TryRoundToInt(Extended(j) * g.d, pos))
            continue;
        const std::string negText = std::to_string(neg), posText = std::to_string(pos);
        canvas.TextOut(cx - e, cy, negText);
        canvas.TextOut(cx + e, cy, posText);
        canvas.TextOut(cx + 5, cy - e, posText);
        canvas.TextOut(cx + 5, cy + e, negText);
    }
}

void DrawAxes(TCanvas& canvas, const TGraphView& view) {
    const int width = canvas.Width(), height = canvas.Height();
    const int cx = view.FWidthdiv2, cy = view.FHeightdiv2;
    canvas.SetPenWidth(3);
    canvas.SetPenColor(clBlack);
    canvas.SetFontColor(clBlack);
    canvas.SetFontBold(true);
    canvas.MoveTo(cx, height);
    canvas.LineTo(cx, 0);
    canvas.LineTo(cx - 5, 10);
    canvas.LineTo(cx + 5, 10);
    canvas.LineTo(cx, 0);
    canvas.TextOut(cx + 15, 2, "x2");
    canvas.MoveTo(0, cy);
    canvas.LineTo(width, cy);
    canvas.LineTo(width - 10, cy - 5);
    canvas.LineTo(width - 10, cy + 5);
    canvas.LineTo(width, cy);
    canvas.TextOut(width - 20, cy - 25, "x1");
    canvas.SetFontBold(false);
}

void DrawTaskGraph(TCanvas& canvas, const TTask& task, TGraphView& view) {
    view.FGraphScale = AutoGraphScale(task, view);
    // The origin comes from the bitmap's size; one that no bitmap can have would
    // only let the offsets below overflow.
    if (std::abs(view.FWidthdiv2) > kMaxOrigin || std::abs(view.FHeightdiv2) > kMaxOrigin)
        return;
    DrawGrid(canvas, view);
    DrawAxes(canvas, view);
    if (!view.FDrawTaskGraph || !CanDrawProblem(task, view, canvas.Width(), canvas.Height()))
        return;
    DrawConstraintLines(canvas, task, view);
    DrawFunctionDomains(canvas, task, view);
    if (view.DrawDirectVector)
        DrawDirectVector(canvas, task, view);
    DrawLevelLine(canvas, task, view);
    DrawOptimum(canvas, task, view);
}

void PaintGraph(TBitmap& bitmap, const TTask& task, TGraphView& view) {
    TCanvas& canvas = bitmap.Canvas();
    canvas.SetPenColor(clWhite);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(0, 0, bitmap.Width(), bitmap.Height());
    DrawTaskGraph(canvas, task, view);
}

} // namespace kv
