// The order of the graph pass.
#include "TaskGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kv {

namespace {

// The origin comes from the bitmap's size; one that no bitmap can have would
// only let the pixel offsets of the steps overflow.
constexpr int kMaxOrigin = 1 << 24;

} // namespace

// Callers must get true from here before they index the task's arrays: DrawsConstraintLines and
// the drawing steps read rows by FM and check no sizes themselves.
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
    // Written as !(s > 0) so that NaN fails too; s <= 0 would let it through.
    if (!(s > 0) || !std::isfinite(s))
        return false;
    const int half = std::max(view.FWidthdiv2, view.FHeightdiv2);
    // A tiny positive scale can still overflow the division: half = 400 with s = 1e-307 gives
    // 4e309, beyond a double, so the result is infinite and the problem is not drawn.
    return std::isfinite(half / s);
}

bool DrawsConstraintLines(const TTask& task) {
    for (int i = 0; i < task.FM; ++i)
        if (task.A[i][0] != 0 || task.A[i][1] != 0)
            return true;
    return false;
}

void DrawTaskGraph(TCanvas& canvas, const TTask& task, TGraphView& view,
                   const TGraphOptions& options) {
    canvas.SetDrawScale(view.FDrawScale);
    canvas.SetPalette(options.FPalette);
    // FKeepView only holds for a view that already has a scale; one with a zero, negative or NaN
    // scale is placed anyway.
    if (!options.FKeepView || !(view.FGraphScale > 0))
        PlaceView(canvas, task, view, options);
    // Checked after PlaceView because that call may move the origin.
    if (std::abs(view.FWidthdiv2) > kMaxOrigin || std::abs(view.FHeightdiv2) > kMaxOrigin)
        return;
    const bool problem =
        options.FShowTask && CanDrawProblem(task, view, canvas.Width(), canvas.Height());
    // Every text of the pass is placed through one placer; the rings and the
    // texts that must show first, so the tick labels give way to them.
    TLabelPlacer labels(canvas.Width(), canvas.Height());
    PlanPassLabels(canvas, labels, &task, view, options);
    if (problem)
        ShadeVisibleRegion(canvas, task, view, options);
    // The && order matters: DrawsConstraintLines reads A[i][0] and A[i][1] unchecked, which only
    // CanDrawProblem has made valid.
    DrawGrid(canvas, view, options, problem && DrawsConstraintLines(task), &task, &labels);
    DrawAxes(canvas, view, &labels);
    if (!problem)
        return;
    DrawConstraintLines(canvas, task, view, &labels);
    DrawFunctionDomains(canvas, task, view, options);
    // The level line depends on both options: FShowLevelLine has no effect here while the arrow is
    // off.
    if (options.FShowGradientArrow) {
        DrawDirectVector(canvas, task, view);
        if (options.FShowLevelLine)
            DrawLevelLine(canvas, task, view);
    }
    if (options.FShowOptimum)
        DrawOptimum(canvas, task, view);
    DrawAnswer(canvas, task, view, options);
    if (options.FShowSensitivity)
        DrawSensitivity(canvas, task, view, options);
    DrawIntegerSolution(canvas, task, view, options);
    DrawSimplexPath(canvas, view, options.FSimplexPath);
    DrawOptionalLabels(canvas, task, view, options, labels);
}

void PaintCanvas(TCanvas& canvas, const TTask& task, TGraphView& view,
                 const TGraphOptions& options) {
    // Pen and brush share one colour so the box has no visible edge. TTikzCanvas::Rectangle also
    // takes a solid box over the whole picture as a new background and forgets its earlier
    // shadings.
    canvas.SetPenColor(clWhite);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
    DrawTaskGraph(canvas, task, view, options);
}

void PaintGraph(TBitmap& bitmap, const TTask& task, TGraphView& view,
                const TGraphOptions& options) {
    PaintCanvas(bitmap.Canvas(), task, view, options);
}

} // namespace kv
