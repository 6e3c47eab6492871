// The frame every pass draws before the problem: the automatic scale, the grid
// with its tick labels and the two axes with arrowheads and names.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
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
// A tick label's box from its top-left corner: digits of the 11-pixel font,
// with a pixel to spare; an intercept ring reaches 3 pixels round its centre.
constexpr int kTickDigitWidth = 7;
constexpr int kTickLabelHeight = 14;
constexpr int kRingReach = 4;

// The pixels of the problem's axis intercepts, where the constraint lines
// draw their rings.
std::vector<std::pair<int, int>> InterceptPixels(const TTask& task, const TGraphView& view) {
    std::vector<std::pair<int, int>> out;
    const int m = std::min<int>(task.FM, static_cast<int>(std::min(task.A.size(), task.B.size())));
    for (int i = 0; i < m; ++i) {
        if (task.A[i].size() < 2)
            continue;
        const double a1 = task.A[i][0], a2 = task.A[i][1], b = task.B[i];
        int cx = 0, cy = 0;
        if (a2 != 0 && view.WorldToPixel(0, Stored(Extended(b) / a2), cx, cy))
            out.emplace_back(cx, cy);
        if (a1 != 0 && view.WorldToPixel(Stored(Extended(b) / a1), 0, cx, cy))
            out.emplace_back(cx, cy);
    }
    return out;
}

bool TouchesRing(const TCanvas& canvas, const std::vector<std::pair<int, int>>& rings, int x, int y,
                 const std::string& text) {
    const int w = canvas.Px(kTickDigitWidth) * static_cast<int>(text.size());
    const int reach = canvas.Px(kRingReach), height = canvas.Px(kTickLabelHeight);
    return std::any_of(rings.begin(), rings.end(), [&](const std::pair<int, int>& r) {
        return r.first + reach >= x && r.first - reach <= x + w && r.second + reach >= y &&
               r.second - reach <= y + height;
    });
}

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
        if (Extended(s) * k >= 25 * Extended(view.FDrawScale)) {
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
              bool boldLabels, const TTask* task) {
    const int width = canvas.Width(), height = canvas.Height();
    const TGridLayout g = GetGridLayout(view, width, height);
    canvas.SetPenColor(canvas.Palette().Grid);
    canvas.SetPenStyle(TPenStyle::psDot);
    canvas.SetPenWidth(1);
    // The gaps of the dots and the labels' boxes are white.
    canvas.SetBrushColor(clWhite);
    canvas.SetFontColor(clBlack);
    canvas.SetFontBold(boldLabels);
    const int cx = view.FWidthdiv2, cy = view.FHeightdiv2;
    const std::vector<std::pair<int, int>> rings =
        task && options.FShowTask && options.FTickLabelsClearOfIntercepts
            ? InterceptPixels(*task, view)
            : std::vector<std::pair<int, int>>{};
    const auto label = [&](int x, int y, const std::string& text) {
        if (!TouchesRing(canvas, rings, x, y, text))
            canvas.TextOut(x, y, text);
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
        label(cx - e, cy, negText);
        label(cx + e, cy, posText);
        label(cx + canvas.Px(5), cy - e, posText);
        label(cx + canvas.Px(5), cy + e, negText);
    }
}

void DrawAxes(TCanvas& canvas, const TGraphView& view) {
    const int width = canvas.Width(), height = canvas.Height();
    const int cx = view.FWidthdiv2, cy = view.FHeightdiv2;
    canvas.SetPenWidth(3);
    canvas.SetPenColor(clBlack);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetBrushColor(clWhite);
    canvas.SetFontColor(clBlack);
    canvas.SetFontBold(true);
    const int p5 = canvas.Px(5), p10 = canvas.Px(10);
    canvas.MoveTo(cx, height);
    canvas.LineTo(cx, 0);
    canvas.LineTo(cx - p5, p10);
    canvas.LineTo(cx + p5, p10);
    canvas.LineTo(cx, 0);
    canvas.TextOut(cx + canvas.Px(15), canvas.Px(2), "x2");
    canvas.MoveTo(0, cy);
    canvas.LineTo(width, cy);
    canvas.LineTo(width - p10, cy - p5);
    canvas.LineTo(width - p10, cy + p5);
    canvas.LineTo(width, cy);
    canvas.TextOut(width - canvas.Px(20), cy - canvas.Px(25), "x1");
}

} // namespace kv
