// The whole answer over the finished pass: the optimal segment or ray, the
// region's vertices, the direction an unbounded objective grows in, and the
// rows of an infeasible system that cannot hold together. Everything comes
// from the solve's TTask::FAnswer; a task without one draws nothing here.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Answer.h"
#include "GraphMath.h"
#include "NumberText.h"
#include "TaskGraph.h"
#include "Translate.h"

namespace kv {

using namespace graph_detail;

bool graph_detail::ClipToRect(const TWorldRect& rect, const TPoint2& P, const TPoint2& D,
                              Extended& t0, Extended& t1) {
    const auto slab = [&](Extended p, Extended d, Extended lo, Extended hi) {
        if (d == 0)
            return lo <= p && p <= hi;
        Extended a = (lo - p) / d, b = (hi - p) / d;
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    };
    return slab(P.X1, D.X1, rect.Left, rect.Right) && slab(P.X2, D.X2, rect.Bottom, rect.Top);
}

namespace {

// A thick line along P + t*D for t in [t0, t1], where it crosses the view.
void DrawClipped(TCanvas& canvas, const TGraphView& view, const TWorldRect& rect, const TPoint2& P,
                 const TPoint2& D, Extended t0, Extended t1) {
    if (!ClipToRect(rect, P, D, t0, t1))
        return;
    int xa = 0, ya = 0, xb = 0, yb = 0;
    if (!view.WorldToPixel(P.X1 + t0 * D.X1, P.X2 + t0 * D.X2, xa, ya) ||
        !view.WorldToPixel(P.X1 + t1 * D.X1, P.X2 + t1 * D.X2, xb, yb))
        return;
    canvas.MoveTo(xa, ya);
    canvas.LineTo(xb, yb);
}

void DrawOptimalSet(TCanvas& canvas, const TAnswer& answer, const TGraphView& view,
                    const TWorldRect& rect) {
    canvas.SetPenColor(canvas.Palette().OptimalSet);
    canvas.SetPenWidth(5);
    canvas.SetPenStyle(TPenStyle::psSolid);
    if (answer.Kind == TAnswerKind::Segment && answer.Points.size() >= 2) {
        const TPoint2& P = answer.Points[0];
        const TPoint2 D{answer.Points[1].X1 - P.X1, answer.Points[1].X2 - P.X2};
        DrawClipped(canvas, view, rect, P, D, 0, 1);
    } else if (answer.Kind == TAnswerKind::Ray && !answer.Points.empty()) {
        DrawClipped(canvas, view, rect, answer.Points[0], answer.Direction, 0,
                    std::numeric_limits<Extended>::infinity());
    }
}

void DrawVertices(TCanvas& canvas, const TAnswer& answer, const TGraphView& view) {
    canvas.SetPenWidth(2);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    for (const TAnswerVertex& v : answer.Vertices) {
        int cx = 0, cy = 0;
        if (!view.WorldToPixel(v.X1, v.X2, cx, cy))
            continue;
        canvas.SetPenColor(v.Optimal ? canvas.Palette().OptimalSet : canvas.Palette().Lines);
        canvas.Ellipse(cx - canvas.Px(4), cy - canvas.Px(4), cx + canvas.Px(5), cy + canvas.Px(5));
    }
}

// The arrow starts at the answer's point or, when that lies outside the view,
// where its ray enters the view; a ray that misses the view gets no arrow.
void DrawGrowthArrow(TCanvas& canvas, const TAnswer& answer, const TGraphView& view,
                     const TWorldRect& rect) {
    if (answer.Kind != TAnswerKind::Unbounded || answer.Points.empty())
        return;
    const Extended d1 = answer.Direction.X1, d2 = answer.Direction.X2;
    const Extended n = std::sqrt(d1 * d1 + d2 * d2);
    if (!(n > 0) || !std::isfinite(static_cast<double>(n)))
        return;
    const TPoint2& P = answer.Points[0];
    Extended sx = P.X1, sy = P.X2;
    const bool inView =
        rect.Left <= P.X1 && P.X1 <= rect.Right && rect.Bottom <= P.X2 && P.X2 <= rect.Top;
    if (!inView) {
        Extended t0 = 0, t1 = std::numeric_limits<Extended>::infinity();
        if (!ClipToRect(rect, P, answer.Direction, t0, t1))
            return;
        sx += t0 * d1;
        sy += t0 * d2;
    }
    int x0 = 0, y0 = 0;
    if (!view.WorldToPixel(sx, sy, x0, y0))
        return;
    canvas.SetPenColor(canvas.Palette().OptimalSet);
    canvas.SetPenWidth(3);
    canvas.SetPenStyle(TPenStyle::psSolid);
    const double ux = static_cast<double>(d1 / n), uy = static_cast<double>(d2 / n);
    // A quarter of the picture's smaller size, shortened so that the head
    // stays inside the picture when the point lies near its edge.
    double length = view.SmallerHalf() / 2.0;
    const double margin = canvas.Px(6), shortest = canvas.Px(30);
    const auto room = [margin](double from, double step, int size) {
        if (step > 0)
            return (size - 1 - margin - from) / step;
        if (step < 0)
            return (margin - from) / step;
        return std::numeric_limits<double>::infinity();
    };
    const double fit = std::min(room(x0, ux, canvas.Width()), room(y0, -uy, canvas.Height()));
    if (fit >= shortest)
        length = std::min(length, fit);
    DrawArrow(canvas, x0, y0, ux, uy, std::max(length, shortest));
}

// The note that names a conflicting row without a line: its letter and its
// relation, which holds at no point.
std::string LinelessRowNote(int row, TSign sign, double b) {
    const char* relation = sign == TSign::Equal ? "=" : sign == TSign::GreaterEqual ? "≥" : "≤";
    return FillArgs(Tr("Graph", "Constraint %1: 0·x1 + 0·x2 %2 %3 holds at no point"),
                    {ConstraintLetter(row), relation, FloatToStr(b)});
}

void DrawConflictingRows(TCanvas& canvas, const TTask& task, const TAnswer& answer,
                         const TGraphView& view, const TWorldRect& rect) {
    if (answer.Kind != TAnswerKind::Infeasible)
        return;
    canvas.SetPenColor(canvas.Palette().Conflict);
    canvas.SetPenWidth(5);
    canvas.SetPenStyle(canvas.Palette().ConflictStyle);
    // Rows without a line (0·x1 + 0·x2 = 3) are named in a note instead.
    std::vector<std::string> notes;
    for (int row : answer.Rows) {
        Extended a1 = 0, a2 = 0, b = 0;
        if (row == rowX1NonNegative)
            a1 = 1;
        else if (row == rowX2NonNegative)
            a2 = 1;
        else if (row >= 0 && row < task.FM) {
            a1 = task.A[row][0];
            a2 = task.A[row][1];
            b = task.B[row];
            if (a1 == 0 && a2 == 0) {
                notes.push_back(LinelessRowNote(row, task.S[row], task.B[row]));
                continue;
            }
        } else
            continue;
        const TBorderPoints bp = GetBorderPoints(rect, a1, a2, b);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (bp.n >= 2 && view.WorldToPixel(bp.P1.x1, bp.P1.x2, x1, y1) &&
            view.WorldToPixel(bp.P2.x1, bp.P2.x2, x2, y2)) {
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
        }
    }
    // The notes in the picture's lower left corner, the last one lowest, each
    // on a white box so that it reads over the grid.
    if (notes.empty())
        return;
    canvas.SetFontColor(clBlack);
    canvas.SetFontBold(true);
    canvas.SetBrushColor(clWhite);
    const int lineHeight = canvas.Px(14);
    int y = canvas.Height() - canvas.Px(4) - lineHeight * static_cast<int>(notes.size());
    for (const std::string& note : notes) {
        canvas.TextOut(canvas.Px(4), y, note);
        y += lineHeight;
    }
}

} // namespace

void DrawAnswer(TCanvas& canvas, const TTask& task, const TGraphView& view,
                const TGraphOptions& options) {
    const TAnswer& answer = task.FAnswer;
    TWorldRect rect;
    if (answer.Kind == TAnswerKind::None || !view.VisibleRect(rect) ||
        !(options.FShowOptimalSet || options.FShowVertices || options.FShowGrowthArrow ||
          options.FShowConflictingRows))
        return;
    if (options.FShowConflictingRows)
        DrawConflictingRows(canvas, task, answer, view, rect);
    if (options.FShowOptimalSet)
        DrawOptimalSet(canvas, answer, view, rect);
    if (options.FShowGrowthArrow)
        DrawGrowthArrow(canvas, answer, view, rect);
    if (options.FShowVertices)
        DrawVertices(canvas, answer, view);
}

} // namespace kv
