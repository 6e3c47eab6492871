// The frame every pass draws before the problem: the automatic scale (or the
// fitted view), the grid with its tick labels and the two axes with
// arrowheads and names.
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
// How far a tick label moves off a ring or label that covers it: past a
// ring's reach.
constexpr int kTickNudge = 6;

// The classic grid's lines closer than this many pixels are too dense.
constexpr int kClassicMinStep = 25;
// The clean grid: lines at least this many pixels apart (so 40 to 100 with
// steps of 1, 2 and 5), and at least this gap between two tick labels.
constexpr double kCleanMinStep = 40;
constexpr int kCleanLabelGap = 8;
// A tick label written in fixed notation has at most this many characters;
// a longer one is written with an exponent ("2e-7", "1.5e12").
constexpr std::size_t kFixedLabelChars = 7;
// The fitted view's margins: room for the x2 axis's arrowhead and name above,
// the x1 axis's ones on the right, the x1 tick labels below (the text's height
// and this much) and the x2 ones on the left (their width and this much).
constexpr int kFitTop = 30;
constexpr int kFitRight = 30;
constexpr int kFitLabelSpace = 10;
// The x2 tick labels end this many pixels left of the axis; the x1 ones begin
// this many pixels below it.
constexpr int kFitLabelOffset = 6;
constexpr int kFitLabelDrop = 4;
// The world the fitted view shows before a problem is entered: 10 units each way.
constexpr double kFitEmptyReach = 10;

struct TBox {
    int Left, Top, Right, Bottom; // Right and Bottom excluded
    bool Overlaps(const TBox& o) const {
        return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
    }
};

// The clean grid of a view: a step of 1, 2 or 5 times a power of ten, and the
// lines (whole multiples j of the step) the bitmap shows on each axis.
struct TCleanGrid {
    TTickStep Step;
    double Units = 0;
    bool ExponentForm = false;
    long long X1From = 1, X1To = 0, X2From = 1, X2To = 0; // j ranges, empty when From > To
    std::string Text(long long j) const {
        return TickText(j * Step.Mantissa, Step.Exponent, ExponentForm);
    }
};

// The multiples j of units within [lo, hi], clipped to `bound` each way.
void MultiplesIn(double lo, double hi, double units, long long bound, long long& from,
                 long long& to) {
    const Extended a = std::ceil(Extended(lo) / units), b = std::floor(Extended(hi) / units);
    from = a < -bound ? -bound : static_cast<long long>(std::max<Extended>(a, -bound));
    to = b > bound ? bound : static_cast<long long>(std::min<Extended>(b, bound));
}

// The clean grid of the view on the canvas (in the canvas's current font):
// the smallest clean step at least kCleanMinStep pixels apart whose widest
// x1 label leaves kCleanLabelGap to the next one. False when the view has no
// scale or rectangle.
bool MakeCleanGrid(TCanvas& canvas, const TGraphView& view, TCleanGrid& grid) {
    const double s = view.GetGraphScale();
    TWorldRect rect;
    if (!view.VisibleRect(rect) || !CleanTickStep(s, kCleanMinStep * canvas.DrawScale(), grid.Step))
        return false;
    const long long bound = std::max(canvas.Width(), canvas.Height()) / 8 + 1;
    for (int attempt = 0; attempt < 8; ++attempt, grid.Step = NextTickStep(grid.Step)) {
        grid.Units = grid.Step.Units();
        if (!std::isfinite(grid.Units) || !(grid.Units > 0))
            return false;
        MultiplesIn(rect.Left, rect.Right, grid.Units, bound, grid.X1From, grid.X1To);
        MultiplesIn(rect.Bottom, rect.Top, grid.Units, bound, grid.X2From, grid.X2To);
        grid.ExponentForm = false;
        std::size_t longest = 0;
        for (long long j : {grid.X1From, grid.X1To, grid.X2From, grid.X2To})
            longest = std::max(longest, grid.Text(j).size());
        grid.ExponentForm = longest > kFixedLabelChars;
        int widest = 0;
        for (long long j = grid.X1From; j <= grid.X1To; ++j)
            widest = std::max(widest, canvas.TextWidth(grid.Text(j)));
        if (widest + canvas.Px(kCleanLabelGap) <= static_cast<double>(Extended(grid.Units) * s))
            return true;
    }
    return true;
}

// Whether the classic grid reads: its lines at least kClassicMinStep pixels
// apart, a label on each axis inside the bitmap, and no two x1 labels over
// one another.
bool ClassicGridReads(TCanvas& canvas, const TGraphView& view, const TGridLayout& g) {
    const int width = canvas.Width(), height = canvas.Height();
    if (g.roundStep < kClassicMinStep || g.step < kClassicMinStep || g.count < 1)
        return false;
    const int cx = view.FWidthdiv2, cy = view.FHeightdiv2;
    const long long e = g.roundStep;
    const bool x1Label = (cx + e >= 0 && cx + e < width) || (cx - e >= 0 && cx - e < width);
    const bool x2Label = (cy - e >= 0 && cy - e < height) || (cy + e >= 0 && cy + e < height);
    if (!x1Label || !x2Label)
        return false;
    int widest = 0;
    int label = 0;
    if (TryRoundToInt(Extended(-g.count) * g.d, label))
        widest = canvas.TextWidth(std::to_string(label));
    return widest < g.roundStep;
}

// What the fitted view fits into the bitmap (RegionBox, or the first
// quadrant's corner before a problem is entered).
TWorldRect FitBox(const TTask* task, const TGraphOptions& options) {
    TWorldRect box{0, kFitEmptyReach, 0, kFitEmptyReach};
    if (task && options.FShowTask)
        RegionBox(*task, box,
                  options.FShowShading || options.FShowOptimum || options.FShowVertices ||
                      options.FShowOptimalSet);
    return box;
}

// The boxes the axes' arrowheads and names take: no tick label goes there.
std::vector<TBox> AxisBoxes(TCanvas& canvas, const TGraphView& view) {
    const int width = canvas.Width();
    const int cx = view.FWidthdiv2, cy = view.FHeightdiv2;
    const bool bold = canvas.FontBold();
    canvas.SetFontBold(true);
    const int h = canvas.TextHeight();
    std::vector<TBox> boxes{
        {cx - 6, 0, cx + 6, 11},
        {cx + 15, 2, cx + 15 + canvas.TextWidth("x2"), 2 + h},
        {width - 11, cy - 6, width, cy + 6},
        {width - 20, cy - 25, width - 20 + canvas.TextWidth("x1"), cy - 25 + h},
    };
    canvas.SetFontBold(bold);
    return boxes;
}

} // namespace

double AutoGraphScale(const TTask& task, const TGraphView& view, const TGraphOptions& options) {
    if (!options.FShowTask)
        return kDefaultScale;
    return FittedScale(LargestIntercepts(task), view.FWidthdiv2, view.FHeightdiv2);
}

void PlaceView(TCanvas& canvas, const TTask& task, TGraphView& view, const TGraphOptions& options) {
    if (!options.FFitToRegion) {
        if (view.Fitted())
            view.FitTo(view.FFittedWidth, view.FFittedHeight);
        view.FGraphScale = AutoGraphScale(task, view, options);
        return;
    }
    const int width = canvas.Width(), height = canvas.Height();
    const TWorldRect box = FitBox(&task, options);
    const Extended spanX = Extended(box.Right) - box.Left, spanY = Extended(box.Top) - box.Bottom;
    const bool bold = canvas.FontBold();
    canvas.SetFontBold(options.FShowTask && DrawsConstraintLines(task));
    const int bottom = canvas.TextHeight() + canvas.Px(kFitLabelDrop) + canvas.Px(kFitLabelSpace);
    int left = 3 * canvas.Px(kFitLabelSpace);
    // The left margin holds the x2 labels, whose width depends on the scale
    // the margin leaves: a few rounds settle it.
    for (int round = 0; round < 3; ++round) {
        const int roomX = std::max(1, width - left - canvas.Px(kFitRight));
        const int roomY = std::max(1, height - canvas.Px(kFitTop) - bottom);
        Extended scale = -1;
        if (spanX > 0)
            scale = Extended(roomX) / spanX;
        if (spanY > 0 && (scale < 0 || Extended(roomY) / spanY < scale))
            scale = Extended(roomY) / spanY;
        const double s = static_cast<double>(scale);
        if (!(s > 0) || !std::isfinite(s)) {
            // Nothing to fit the scale to: the classic view.
            view.FitTo(width, height);
            view.FGraphScale = AutoGraphScale(task, view, options);
            canvas.SetFontBold(bold);
            return;
        }
        int col = left, row = height - bottom;
        TryRoundToInt(left - Extended(box.Left) * s, col);
        TryRoundToInt(height - bottom + Extended(box.Bottom) * s, row);
        view.PlaceOrigin(width, height, col, row);
        view.FGraphScale = s;
        TCleanGrid grid;
        if (!MakeCleanGrid(canvas, view, grid))
            break;
        int widest = 0;
        for (long long j = grid.X2From; j <= grid.X2To; ++j)
            widest = std::max(widest, canvas.TextWidth(grid.Text(j)));
        const int need = widest + canvas.Px(kFitLabelOffset) + canvas.Px(kFitLabelSpace);
        if (need <= left)
            break;
        left = std::min(need, width / 3);
    }
    canvas.SetFontBold(bold);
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

namespace {

// The clean grid and its labels, the pen and font set by DrawGrid. The
// classic view writes them as its own grid does (x1 labels right of their
// line below the axis, x2 labels right of the axis below their line); the
// fitted view centres the x1 labels under their lines and puts the x2 labels
// left of the axis, with a 0 at the origin. A label that would leave the
// bitmap or touch an axis's arrowhead or name is left out.
template <class TLabel>
void DrawCleanGrid(TCanvas& canvas, const TGraphView& view, const TGraphOptions& options,
                   const TTask* task, const TLabel& label) {
    TCleanGrid grid;
    if (!MakeCleanGrid(canvas, view, grid))
        return;
    if (view.Fitted()) {
        // Below 0 the fitted view shows only its margins, unless what it
        // fits goes there.
        const TWorldRect box = FitBox(task, options);
        if (box.Left >= 0)
            grid.X1From = std::max(grid.X1From, 0LL);
        if (box.Bottom >= 0)
            grid.X2From = std::max(grid.X2From, 0LL);
    }
    const int width = canvas.Width(), height = canvas.Height();
    const int cx = view.FWidthdiv2, cy = view.FHeightdiv2;
    const std::vector<TBox> reserved = AxisBoxes(canvas, view);
    const int h = canvas.TextHeight();
    const auto put = [&](int x, int y, int dx, int dy, const std::string& text) {
        const TBox box{x, y, x + canvas.TextWidth(text), y + h};
        if (box.Left < 0 || box.Top < 0 || box.Right > width || box.Bottom > height)
            return;
        for (const TBox& r : reserved)
            if (box.Overlaps(r))
                return;
        label(x, y, dx, dy, text);
    };
    const int nudge = canvas.Px(kTickNudge);
    const bool fitted = view.Fitted();
    // The fitted view's margins left of the x2 axis and below the x1 axis hold
    // the labels, not grid lines, unless the view goes on to negative values.
    const int lineBottom = fitted && grid.X2From >= 0 ? std::clamp(cy, 0, height) : height;
    const int lineLeft = fitted && grid.X1From >= 0 ? std::clamp(cx, 0, width) : 0;
    for (long long j = grid.X1From; j <= grid.X1To; ++j) {
        int col = 0, row = 0;
        if (j == 0 || !view.WorldToPixel(Extended(j) * grid.Units, 0, col, row))
            continue;
        if (options.FShowGrid) {
            canvas.MoveTo(col, 0);
            canvas.LineTo(col, lineBottom);
        }
        const std::string text = grid.Text(j);
        if (fitted)
            put(col - canvas.TextWidth(text) / 2, cy + canvas.Px(kFitLabelDrop), 0, nudge, text);
        else
            put(col, cy, 0, nudge, text);
    }
    for (long long j = grid.X2From; j <= grid.X2To; ++j) {
        int col = 0, row = 0;
        if (j == 0 || !view.WorldToPixel(0, Extended(j) * grid.Units, col, row))
            continue;
        if (options.FShowGrid) {
            canvas.MoveTo(lineLeft, row);
            canvas.LineTo(width, row);
        }
        const std::string text = grid.Text(j);
        if (fitted)
            put(cx - canvas.Px(kFitLabelOffset) - canvas.TextWidth(text), row - h / 2, -nudge, 0,
                text);
        else
            put(cx + canvas.Px(5), row, nudge, 0, text);
    }
    if (fitted)
        put(cx - canvas.Px(kFitLabelOffset) - canvas.TextWidth("0"), cy + canvas.Px(kFitLabelDrop),
            0, nudge, "0");
}

} // namespace

void DrawGrid(TCanvas& canvas, const TGraphView& view, const TGraphOptions& options,
              bool boldLabels, const TTask* task, TLabelPlacer* labels) {
    const int width = canvas.Width(), height = canvas.Height();
    TLabelPlacer own(width, height);
    if (!labels) {
        PlanPassLabels(canvas, own, task, view, options);
        labels = &own;
    }
    const TGridLayout g = GetGridLayout(view, width, height);
    canvas.SetPenColor(canvas.Palette().Grid);
    canvas.SetPenStyle(TPenStyle::psDot);
    canvas.SetPenWidth(1);
    // The gaps of the dots and the labels' boxes are white.
    canvas.SetBrushColor(clWhite);
    canvas.SetFontColor(clBlack);
    canvas.SetFontBold(boldLabels);
    const int cx = view.FWidthdiv2, cy = view.FHeightdiv2;
    // A tick label at its tick, or moved off a ring or label in its way: below
    // on the x1 axis, aside on the x2 axis; left out where neither is free.
    const auto label = [&](int x, int y, int dx, int dy, const std::string& text) {
        if (const auto at = labels->Place(canvas, text, boldLabels, {{x, y}, {x + dx, y + dy}},
                                          TLabelNeed::Optional, {x, y}))
            canvas.TextOut(at->X, at->Y, text);
    };
    const int nudge = canvas.Px(kTickNudge);
    if (view.Fitted() || !ClassicGridReads(canvas, view, g)) {
        DrawCleanGrid(canvas, view, options, task, label);
        return;
    }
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
        label(cx - e, cy, 0, nudge, negText);
        label(cx + e, cy, 0, nudge, posText);
        label(cx + canvas.Px(5), cy - e, nudge, 0, posText);
        label(cx + canvas.Px(5), cy + e, nudge, 0, negText);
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
    const int p5 = canvas.Px(5), p10 = canvas.Px(10);
    canvas.MoveTo(cx, height);
    canvas.LineTo(cx, 0);
    canvas.LineTo(cx - p5, p10);
    canvas.LineTo(cx + p5, p10);
    canvas.LineTo(cx, 0);
    if (const TPlacedLabel* name = labels->Find("x2"))
        canvas.TextOut(name->Box.Left, name->Box.Top, "x2");
    canvas.MoveTo(0, cy);
    canvas.LineTo(width, cy);
    canvas.LineTo(width - p10, cy - p5);
    canvas.LineTo(width - p10, cy + p5);
    canvas.LineTo(width, cy);
    if (const TPlacedLabel* name = labels->Find("x1"))
        canvas.TextOut(name->Box.Left, name->Box.Top, "x1");
}

} // namespace kv
