// The problem's own lines: each constraint's visible segment with its intercept
// rings and labels, the level line through the optimum and the optimum marker.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GraphMath.h"
#include "TaskGraph.h"

namespace kv {

using namespace graph_detail;

namespace {

void Ring(TCanvas& canvas, int cx, int cy) {
    const int r = canvas.Px(3);
    canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
}

} // namespace

void DrawConstraintLines(TCanvas& canvas, const TTask& task, const TGraphView& view,
                         TLabelPlacer* labels) {
    TLabelPlacer own(canvas.Width(), canvas.Height());
    if (!labels) {
        TGraphOptions options;
        options.FShowTask = true;
        options.FShowVertices = options.FShowOptimum = false;
        PlanPassLabels(canvas, own, &task, view, options);
        labels = &own;
    }
    TWorldRect rect;
    const bool visible = view.VisibleRect(rect);
    for (int i = 0; i < task.FM; ++i) {
        const double a1 = task.A[i][0], a2 = task.A[i][1], b = task.B[i];
        if (a1 == 0 && a2 == 0)
            continue;
        const TBorderPoints bp = visible ? GetBorderPoints(rect, a1, a2, b) : TBorderPoints{};
        canvas.SetPenWidth(2);
        canvas.SetPenColor(canvas.Palette().Lines);
        canvas.SetPenStyle(TPenStyle::psSolid);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (bp.n >= 2 && view.WorldToPixel(bp.P1.x1, bp.P1.x2, x1, y1) &&
            view.WorldToPixel(bp.P2.x1, bp.P2.x2, x2, y2)) {
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
        }
        canvas.SetFontColor(canvas.Palette().Labels);
        canvas.SetFontBold(true);
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        const std::string letter = ConstraintLetter(i);
        // An intercept too far out to have a pixel gets no ring and no label;
        // a label the placer left out (its ring outside the picture) none.
        const auto label = [&](const std::string& text) {
            if (const TPlacedLabel* l = labels->Find(text))
                canvas.TextOut(l->Box.Left, l->Box.Top, text);
        };
        int cx = 0, cy = 0;
        if (a2 != 0 && view.WorldToPixel(0, Stored((b - Extended(a1) * 0) / a2), cx, cy)) {
            Ring(canvas, cx, cy);
            label(letter + "1");
        }
        if (a1 != 0 && view.WorldToPixel(Stored((b - Extended(a2) * 0) / a1), 0, cx, cy)) {
            Ring(canvas, cx, cy);
            label(letter + "2");
        }
    }
}

void DrawLevelLine(TCanvas& canvas, const TTask& task, const TGraphView& view) {
    // An optimum beyond the double range has no level line to draw.
    if (!task.FTaskSolved || !std::isfinite(task.sx) || !std::isfinite(task.sy))
        return;
    // The right-hand side through the optimum is kept in extended precision.
    DrawLevelLineAt(canvas, task, view,
                    Extended(task.C[0]) * task.sx + Extended(task.C[1]) * task.sy);
}

bool DrawLevelLineAt(TCanvas& canvas, const TTask& task, const TGraphView& view, Extended level,
                     int* endX, int* endY) {
    const double c1 = task.C[0], c2 = task.C[1];
    if (c1 == 0 && c2 == 0)
        return false;
    canvas.SetPenWidth(2);
    canvas.SetPenColor(canvas.Palette().LevelLine);
    canvas.SetPenStyle(canvas.Palette().LevelStyle);
    TWorldRect rect;
    if (!view.VisibleRect(rect))
        return false;
    // The line c1*x1 + c2*x2 = level from border to border of the view, found
    // as for the constraint lines, so it runs through the optimum wherever the
    // optimum lies in the view and is never cut short of it (ends at whole
    // world units fall inside the view when its half-width rounds down).
    const TBorderPoints bp = GetBorderPoints(rect, c1, c2, level);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (bp.n < 2 || !view.WorldToPixel(bp.P1.x1, bp.P1.x2, x1, y1) ||
        !view.WorldToPixel(bp.P2.x1, bp.P2.x2, x2, y2))
        return false;
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
    if (endX && endY) {
        *endX = x1;
        *endY = y1;
    }
    return true;
}

// Whether (sx, sy), the solve's best vertex, is an optimal point: the
// optimum, an end of an optimal segment or the vertex of an optimal ray; not
// a vertex of a problem whose objective is without bound, and no point of a
// problem without an objective. A task given its results without an answer
// decides by its flags.
bool HasOptimum(const TTask& task) {
    switch (task.FAnswer.Kind) {
    case TAnswerKind::Point:
    case TAnswerKind::Segment:
    case TAnswerKind::Ray:
        return true;
    case TAnswerKind::None:
        return task.FTaskSolved && !task.FTaskInfinite && task.C.size() >= 2 &&
               (task.C[0] != 0 || task.C[1] != 0);
    default:
        return false;
    }
}

void DrawOptimum(TCanvas& canvas, const TTask& task, const TGraphView& view) {
    if (!HasOptimum(task))
        return;
    canvas.SetPenWidth(2);
    canvas.SetPenColor(canvas.Palette().Optimum);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetBrushColor(canvas.Palette().Optimum);
    int cx = 0, cy = 0;
    if (view.WorldToPixel(task.sx, task.sy, cx, cy))
        Ring(canvas, cx, cy);
}

} // namespace kv
