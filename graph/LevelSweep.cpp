// The level line's sweep: where it starts and ends, and one frame of it.
#include <algorithm>
#include <cmath>
#include <string>

#include "Answer.h"
#include "GraphMath.h"
#include "NumberText.h"
#include "TaskGraph.h"

namespace kv {

using namespace graph_detail;

namespace {

// The objective's extreme over the view's four corners: its largest value
// when `largest`, else its smallest. The view's edge stands for the far end
// of a region that goes on without bound.
Extended ViewEdgeLevel(const TTask& task, const TWorldRect& rect, bool largest) {
    const Extended c1 = task.C[0], c2 = task.C[1];
    const Extended x = (c1 >= 0) == largest ? rect.Right : rect.Left;
    const Extended y = (c2 >= 0) == largest ? rect.Top : rect.Bottom;
    return c1 * x + c2 * y;
}

} // namespace

bool LevelSweepRange(const TTask& task, const TGraphView& view, TSweepRange& range) {
    const TAnswer& answer = task.FAnswer;
    const bool maximize = task.FTaskType == ttMaximize;
    TWorldRect rect;
    if (answer.Vertices.empty() || answer.Kind == TAnswerKind::All ||
        answer.Kind == TAnswerKind::Infeasible || answer.Kind == TAnswerKind::None ||
        task.C.size() < 2 || !view.VisibleRect(rect))
        return false;
    const Extended c1 = task.C[0], c2 = task.C[1];
    // Worse means smaller for a maximum and larger for a minimum.
    const auto worse = [&](Extended a, Extended b) { return maximize ? a < b : a > b; };

    // The region goes on without bound towards worse values when one of its
    // extreme directions makes the objective worse.
    bool worseUnbounded = false;
    if (answer.RegionUnbounded)
        for (const TPoint2& d : {answer.FirstDirection, answer.LastDirection})
            if (worse(c1 * d.X1 + c2 * d.X2, 0))
                worseUnbounded = true;
    Extended from = 0;
    if (worseUnbounded) {
        from = ViewEdgeLevel(task, rect, !maximize);
    } else {
        from = Extended(answer.Vertices.front().F);
        for (const TAnswerVertex& v : answer.Vertices)
            if (worse(v.F, from))
                from = v.F;
    }
    const Extended to = answer.Kind == TAnswerKind::Unbounded ? ViewEdgeLevel(task, rect, maximize)
                                                              : Extended(answer.Value);
    if (!std::isfinite(static_cast<double>(from)) || !std::isfinite(static_cast<double>(to)))
        return false;
    range.From = static_cast<double>(from);
    range.To = static_cast<double>(to);
    // A view that lies wholly beyond the optimum starts the sweep at it.
    if (worse(range.To, range.From))
        range.From = range.To;
    return true;
}

double SweepLevel(const TSweepRange& range, double t) {
    if (!(t < 1))
        return range.To;
    if (!(t > 0))
        return range.From;
    const double span = std::fabs(range.To - range.From);
    const double level = range.From + (range.To - range.From) * t;
    if (!(span > 0) || !std::isfinite(span))
        return level;
    // Three significant digits of the span, so the value beside the line
    // reads as a short decimal and not as the tail of a division.
    const double step = std::pow(10.0, std::floor(std::log10(span)) - 2);
    const double rounded = std::round(level / step) * step;
    return std::isfinite(rounded) ? rounded : level;
}

void DrawSweepFrame(TCanvas& canvas, const TTask& task, const TGraphView& view, double level) {
    canvas.SetDrawScale(view.FDrawScale);
    int x = 0, y = 0;
    if (!DrawLevelLineAt(canvas, task, view, level, &x, &y))
        return;
    // The value beside the line's first end, kept inside the picture.
    const std::string text = "f = " + FloatToStr(level);
    const int tx = std::clamp(x + canvas.Px(6), 0, std::max(canvas.Width() - canvas.Px(90), 0));
    const int ty = std::clamp(y + canvas.Px(4), 0, std::max(canvas.Height() - canvas.Px(20), 0));
    canvas.SetFontColor(canvas.Palette().LevelLine);
    canvas.SetFontBold(true);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.TextOut(tx, ty, text);
}

} // namespace kv
