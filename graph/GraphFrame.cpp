// The frame every pass draws before the problem: the automatic scale, the grid
// with its tick labels and the two axes with arrowheads and names.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GraphMath.h"
#include "GraphScale.h"
#include "TaskGraph.h"

namespace kv {

using namespace graph_detail;

namespace {

// The scale without a problem.
constexpr double kDefaultScale = 50.0;
// Tick labels can stick out of the bitmap by their own width; lines and labels
// beyond this many pixels past the bitmap's size are invisible.
constexpr int kLabelReach = 128;
// How far a tick label moves off a ring or label that covers it: past a
// ring's reach.
constexpr int kTickNudge = 6;
} // namespace

double AutoGraphScale(const TTask& task, const TGraphView& view, const TGraphOptions& options) {
    if (!options.FShowTask)
        return kDefaultScale;
    return FittedScale(LargestIntercepts(task), view.FWidthdiv2, view.FHeightdiv2);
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

void DrawGrid(TCanvas& canvas, const TGraphView& view, const TGraphOptions& options,
              bool boldLabels, const TTask* task, TLabelPlacer* labels) {
    const int width = canvas.Width(), height = canvas.Height();
    TLabelPlacer own(width, height);
    if (!labels) {
        PlanPassLabels(canvas, own, task, view, options);
        labels = &own;
    }
    const TGridLayout g = GetGridLayout(view, width, height);
    canvas.SetPenColor(clBlue);
    canvas.SetPenStyle(TPenStyle::psDot);
    canvas.SetPenWidth(1);
    // The gaps of the dots and the labels' boxes are white.
    canvas.SetBrushColor(clWhite);
    canvas.SetFontColor(clBlack);
    canvas.SetFontBold(boldLabels);
    const int cx = view.FWidthdiv2, cy = view.FHeightdiv2;
    // A tick label at its tick, or moved off a ring or label in its way: below
    // on the x1 axis, to the right on the x2 axis; left out where neither is
    // free.
    const auto label = [&](int x, int y, int dx, int dy, const std::string& text) {
        if (const auto at = labels->Place(canvas, text, boldLabels, {{x, y}, {x + dx, y + dy}},
                                          TLabelNeed::Optional, {x, y}))
            canvas.TextOut(at->X, at->Y, text);
    };
    if (options.FShowGrid)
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
        label(cx - e, cy, 0, kTickNudge, negText);
        label(cx + e, cy, 0, kTickNudge, posText);
        label(cx + 5, cy - e, kTickNudge, 0, posText);
        label(cx + 5, cy + e, kTickNudge, 0, negText);
    }
}

void DrawAxes(TCanvas& canvas, const TGraphView& view, TLabelPlacer* labels) {
    const int width = canvas.Width(), height = canvas.Height();
    TLabelPlacer own(width, height);
    if (!labels) {
        PlanPassLabels(canvas, own, nullptr, view, TGraphOptions{});
        labels = &own;
    }
    const int cx = view.FWidthdiv2, cy = view.FHeightdiv2;
    canvas.SetPenWidth(3);
    canvas.SetPenColor(clBlack);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetBrushColor(clWhite);
    canvas.SetFontColor(clBlack);
    canvas.SetFontBold(true);
    canvas.MoveTo(cx, height);
    canvas.LineTo(cx, 0);
    canvas.LineTo(cx - 5, 10);
    canvas.LineTo(cx + 5, 10);
    canvas.LineTo(cx, 0);
    if (const TPlacedLabel* name = labels->Find("x2"))
        canvas.TextOut(name->Box.Left, name->Box.Top, "x2");
    canvas.MoveTo(0, cy);
    canvas.LineTo(width, cy);
    canvas.LineTo(width - 10, cy - 5);
    canvas.LineTo(width - 10, cy + 5);
    canvas.LineTo(width, cy);
    if (const TPlacedLabel* name = labels->Find("x1"))
        canvas.TextOut(name->Box.Left, name->Box.Top, "x1");
}

} // namespace kv
