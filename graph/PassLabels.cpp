// The texts of the pass that are placed rather than stacked: the ring marks
// and the labels that must show, planned before anything is drawn, and the
// View menu's optional labels, placed last round what is already there.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GraphMath.h"
#include "NumberText.h"
#include "TaskGraph.h"
#include "Translate.h"

namespace kv {

using namespace graph_detail;

namespace {

// How far a ring mark reaches round its centre: the 6- or 9-pixel ellipse
// and its 2-pixel pen.
constexpr int kRingReach = 4;
// Spots a label of a line's intercept tries one behind the other before it
// looks round its ring: two lines through one intercept get their labels
// side by side.
constexpr int kStackedSpots = 4;
constexpr int kInterceptStep = 20;
constexpr int kInterceptRise = 14;

bool ValidRow(const TTask& task, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < task.A.size() &&
           static_cast<std::size_t>(i) < task.B.size() && task.A[i].size() >= 2;
}

int RowCount(const TTask& task) {
    return std::max(0, std::min<int>(task.FM, static_cast<int>(task.A.size())));
}

bool Inside(const TCanvas& canvas, int x, int y) {
    return x >= 0 && y >= 0 && x < canvas.Width() && y < canvas.Height();
}

// The two axes' lines.
std::vector<TPixelSegment> Axes(const TCanvas& canvas, const TGraphView& view) {
    const int cx = view.FWidthdiv2, cy = view.FHeightdiv2;
    return {{cx, 0, cx, canvas.Height()}, {0, cy, canvas.Width(), cy}};
}

// The intercept labels of row i: on the x2 axis "A1" left of its ring, on the
// x1 axis "A2" above it, each spot a text's length further the same way; then
// beside the ring. A label whose ring is in the picture must show.
void PlaceRowIntercepts(TCanvas& canvas, TLabelPlacer& labels, const TTask& task,
                        const TGraphView& view, int i) {
    const double a1 = task.A[i][0], a2 = task.A[i][1], b = task.B[i];
    if (a1 == 0 && a2 == 0)
        return;
    // Off its own line and the axes.
    std::vector<TPixelSegment> lines = Axes(canvas, view);
    TPixelSegment line;
    const bool own = RowLinePixels(task, view, i, line);
    if (own)
        lines.push_back(line);
    const std::string letter = ConstraintLetter(i);
    const auto place = [&](int cx, int cy, const std::string& text, bool onX2Axis) {
        const TTextExtent size = canvas.TextExtent(text, true);
        std::vector<TLabelSpot> stacked;
        for (int k = 0; k < kStackedSpots; ++k)
            stacked.push_back(onX2Axis ? TLabelSpot{cx - 20 - k * kInterceptStep, cy}
                                       : TLabelSpot{cx - 3, cy - 20 - k * kInterceptRise});
        const std::vector<TLabelSpot> round =
            SpotsAround(cx, cy, size.Width, size.Height, kRingReach + 2, 6, 6);
        // Where its own line runs through the usual spot, the label looks
        // round its ring before it moves a text's length along.
        const TLabelSpot first = stacked.front();
        const bool crossed = own && SegmentTouchesBox(line, {first.X, first.Y, first.X + size.Width,
                                                             first.Y + size.Height});
        std::vector<TLabelSpot> spots = {first};
        const auto add = [&](const std::vector<TLabelSpot>& more, std::size_t from) {
            spots.insert(spots.end(), more.begin() + std::ptrdiff_t(from), more.end());
        };
        if (crossed) {
            add(round, 0);
            add(stacked, 1);
        } else {
            add(stacked, 1);
            add(round, 0);
        }
        labels.Place(canvas, text, true, spots,
                     Inside(canvas, cx, cy) ? TLabelNeed::MustShow : TLabelNeed::Optional, {cx, cy},
                     lines);
    };
    int cx = 0, cy = 0;
    if (a2 != 0 && view.WorldToPixel(0, Stored((b - Extended(a1) * 0) / a2), cx, cy))
        place(cx, cy, letter + "1", true);
    if (a1 != 0 && view.WorldToPixel(Stored((b - Extended(a2) * 0) / a1), 0, cx, cy))
        place(cx, cy, letter + "2", false);
}

// A vertex's coordinate: the fraction where its decimal does not end, else
// the number text of the value.
std::string CoordinateText(double x, const TFraction& q) {
    const std::string fraction = FractionText(q);
    return fraction.empty() ? FloatToStr(x) : fraction;
}

void DrawRowNames(TCanvas& canvas, const TTask& task, const TGraphView& view,
                  TLabelPlacer& labels) {
    canvas.SetFontColor(clRed);
    canvas.SetFontBold(true);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    for (int i = 0; i < RowCount(task); ++i) {
        TPixelSegment line;
        if (!ValidRow(task, i) || !RowLinePixels(task, view, i, line))
            continue;
        const std::string name = ConstraintLetter(i);
        const TTextExtent size = canvas.TextExtent(name, true);
        const double dx = line.X2 - line.X1, dy = line.Y2 - line.Y1;
        const double length = std::hypot(dx, dy);
        if (!(length > 0))
            continue;
        // Along the line from its middle outwards, on either side of it, far
        // enough that the box clears the line.
        const double nx = -dy / length, ny = dx / length;
        const double off = 4 + std::hypot(size.Width, size.Height) / 2;
        std::vector<TLabelSpot> spots;
        for (const double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9})
            for (const double side : {1.0, -1.0}) {
                const double px = line.X1 + t * dx + side * off * nx;
                const double py = line.Y1 + t * dy + side * off * ny;
                spots.push_back({static_cast<int>(std::lround(px - size.Width / 2.0)),
                                 static_cast<int>(std::lround(py - size.Height / 2.0))});
            }
        std::vector<TPixelSegment> lines = Axes(canvas, view);
        lines.push_back(line);
        if (const auto at =
                labels.Place(canvas, name, true, spots, TLabelNeed::Optional, spots.front(), lines))
            canvas.TextOut(at->X, at->Y, name);
    }
}

void DrawOptimumValue(TCanvas& canvas, const TTask& task, const TGraphView& view,
                      TLabelPlacer& labels) {
    int cx = 0, cy = 0;
    if (!HasOptimum(task) || !view.WorldToPixel(task.sx, task.sy, cx, cy))
        return;
    const TAnswer& answer = task.FAnswer;
    const std::string text =
        "f* = " + (answer.Kind == TAnswerKind::None
                       ? FloatToStr(static_cast<double>(Extended(task.C[0]) * task.sx +
                                                        Extended(task.C[1]) * task.sy))
                       : ExactNumberText(answer.Value, answer.ValueExact));
    // On a white box: the value reads over lines and shading.
    canvas.SetFontColor(clGreen);
    canvas.SetFontBold(true);
    canvas.SetBrushColor(clWhite);
    const TTextExtent size = canvas.TextExtent(text, true);
    if (const auto at =
            labels.Place(canvas, text, true, SpotsAround(cx, cy, size.Width, size.Height, 7, 8, 5),
                         TLabelNeed::Optional, {cx, cy}, Axes(canvas, view)))
        canvas.TextOut(at->X, at->Y, text);
}

void DrawVertexCoordinates(TCanvas& canvas, const TTask& task, const TGraphView& view,
                           TLabelPlacer& labels) {
    canvas.SetFontColor(clBlack);
    canvas.SetFontBold(false);
    canvas.SetBrushColor(clWhite);
    for (const TAnswerVertex& v : task.FAnswer.Vertices) {
        int cx = 0, cy = 0;
        if (!view.WorldToPixel(v.X1, v.X2, cx, cy) || !Inside(canvas, cx, cy))
            continue;
        const std::string text =
            "(" + CoordinateText(v.X1, v.X1Exact) + "; " + CoordinateText(v.X2, v.X2Exact) + ")";
        const TTextExtent size = canvas.TextExtent(text, false);
        if (const auto at = labels.Place(canvas, text, false,
                                         SpotsAround(cx, cy, size.Width, size.Height, 6, 8, 4),
                                         TLabelNeed::Optional, {cx, cy}, Axes(canvas, view)))
            canvas.TextOut(at->X, at->Y, text);
    }
}

// The legend's entries: a sample of what is drawn and its words.
enum class TSample { Line, ThickLine, Box, Ring, Dot };
struct TLegendEntry {
    TSample Sample;
    TColor Color;
    std::string Text;
};

std::vector<TLegendEntry> LegendEntries(const TTask& task, const TGraphOptions& options) {
    const TAnswer& answer = task.FAnswer;
    std::vector<TLegendEntry> out;
    std::string letters;
    for (int i = 0; i < RowCount(task); ++i)
        if (ValidRow(task, i) && (task.A[i][0] != 0 || task.A[i][1] != 0))
            letters += (letters.empty() ? "" : ", ") + ConstraintLetter(i);
    if (!letters.empty())
        out.push_back({TSample::Line, clBlack,
                       FillArgs(Tr("Graph legend", "Constraint lines %1"), {letters})});
    const bool feasible = task.FTaskSolved || task.FTaskInfinite;
    if (options.FShowShading && feasible)
        out.push_back({TSample::Box, clMoneyGreen, Tr("Graph legend", "Feasible region")});
    if (options.FShowGradientArrow && options.FShowLevelLine && HasOptimum(task))
        out.push_back({TSample::Line, clRed, Tr("Graph legend", "Level line through the optimum")});
    if (options.FShowOptimum && HasOptimum(task))
        out.push_back({TSample::Dot, clGreen, Tr("Graph legend", "Optimum")});
    if (options.FShowOptimalSet &&
        (answer.Kind == TAnswerKind::Segment || answer.Kind == TAnswerKind::Ray))
        out.push_back({TSample::ThickLine, clOptimalSet, Tr("Graph legend", "Optimal set")});
    if (options.FShowVertices && !answer.Vertices.empty())
        out.push_back({TSample::Ring, clBlack, Tr("Graph legend", "Vertex of the region")});
    if (options.FShowGrowthArrow && answer.Kind == TAnswerKind::Unbounded)
        out.push_back({TSample::ThickLine, clOptimalSet,
                       Tr("Graph legend", "Direction of unbounded growth")});
    if (options.FShowConflictingRows && answer.Kind == TAnswerKind::Infeasible)
        out.push_back({TSample::ThickLine, clConflict, Tr("Graph legend", "Conflicting rows")});
    return out;
}

void DrawLegend(TCanvas& canvas, const TTask& task, const TGraphOptions& options,
                TLabelPlacer& labels) {
    const std::vector<TLegendEntry> entries = LegendEntries(task, options);
    if (entries.empty())
        return;
    constexpr int pad = 5, sample = 22, gap = 6;
    int textWidth = 0, lineHeight = 0;
    for (const TLegendEntry& e : entries) {
        const TTextExtent size = canvas.TextExtent(e.Text, false);
        textWidth = std::max(textWidth, size.Width);
        lineHeight = std::max(lineHeight, size.Height + 2);
    }
    const int w = 2 * pad + sample + gap + textWidth;
    const int h = 2 * pad + lineHeight * static_cast<int>(entries.size());
    const int W = canvas.Width(), H = canvas.Height();
    // The corners, the top left first: a region in the first quadrant leaves
    // it free most often.
    const std::vector<TLabelSpot> corners = {
        {8, 8}, {W - w - 8, H - h - 8}, {8, H - h - 8}, {W - w - 8, 30}};
    const auto at = labels.PlaceBox(w, h, corners);
    if (!at)
        return;
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(at->X, at->Y, at->X + w, at->Y + h);
    canvas.SetFontColor(clBlack);
    canvas.SetFontBold(false);
    int y = at->Y + pad;
    for (const TLegendEntry& e : entries) {
        const int sx = at->X + pad, mid = y + lineHeight / 2;
        canvas.SetPenColor(e.Color);
        canvas.SetPenStyle(TPenStyle::psSolid);
        switch (e.Sample) {
        case TSample::Line:
        case TSample::ThickLine:
            canvas.SetPenWidth(e.Sample == TSample::Line ? 2 : 5);
            canvas.MoveTo(sx + 2, mid);
            canvas.LineTo(sx + sample - 2, mid);
            break;
        case TSample::Box:
            canvas.SetPenWidth(1);
            canvas.SetBrushColor(e.Color);
            canvas.Rectangle(sx + 2, mid - 5, sx + sample - 2, mid + 5);
            break;
        case TSample::Ring:
        case TSample::Dot:
            canvas.SetPenWidth(2);
            canvas.SetBrushStyle(TBrushStyle::bsClear);
            if (e.Sample == TSample::Dot)
                canvas.Ellipse(sx + sample / 2 - 3, mid - 3, sx + sample / 2 + 3, mid + 3);
            else
                canvas.Ellipse(sx + sample / 2 - 4, mid - 4, sx + sample / 2 + 5, mid + 5);
            break;
        }
        canvas.SetBrushColor(clWhite);
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        canvas.TextOut(sx + sample + gap, y + 1, e.Text);
        y += lineHeight;
    }
}

} // namespace

bool RowLinePixels(const TTask& task, const TGraphView& view, int row, TPixelSegment& line) {
    if (!ValidRow(task, row))
        return false;
    const double a1 = task.A[row][0], a2 = task.A[row][1];
    TWorldRect rect;
    if ((a1 == 0 && a2 == 0) || !view.VisibleRect(rect))
        return false;
    const TBorderPoints bp = GetBorderPoints(rect, a1, a2, task.B[row]);
    return bp.n >= 2 && view.WorldToPixel(bp.P1.x1, bp.P1.x2, line.X1, line.Y1) &&
           view.WorldToPixel(bp.P2.x1, bp.P2.x2, line.X2, line.Y2);
}

void PlanPassLabels(TCanvas& canvas, TLabelPlacer& labels, const TTask* task,
                    const TGraphView& view, const TGraphOptions& options) {
    const int width = canvas.Width(), cx = view.FWidthdiv2, cy = view.FHeightdiv2;
    const bool problem =
        task && options.FShowTask && CanDrawProblem(*task, view, canvas.Width(), canvas.Height());
    if (problem) {
        // Every ring the pass draws: the intercepts', the vertices' and the
        // optimum's.
        for (int i = 0; i < RowCount(*task); ++i) {
            if (!ValidRow(*task, i))
                continue;
            const double a1 = task->A[i][0], a2 = task->A[i][1], b = task->B[i];
            int x = 0, y = 0;
            if (a2 != 0 && view.WorldToPixel(0, Stored(Extended(b) / a2), x, y))
                labels.AddRing(x, y, kRingReach);
            if (a1 != 0 && view.WorldToPixel(Stored(Extended(b) / a1), 0, x, y))
                labels.AddRing(x, y, kRingReach);
        }
        if (options.FShowVertices && task->FAnswer.Kind != TAnswerKind::None)
            for (const TAnswerVertex& v : task->FAnswer.Vertices) {
                int x = 0, y = 0;
                if (view.WorldToPixel(v.X1, v.X2, x, y))
                    labels.AddRing(x, y, kRingReach);
            }
        int x = 0, y = 0;
        if (options.FShowOptimum && HasOptimum(*task) &&
            view.WorldToPixel(task->sx, task->sy, x, y))
            labels.AddRing(x, y, kRingReach);
    }
    // The axis names must show: they say which axis is which. Their boxes are
    // white and must not cut their axis (the shading's fill would leak
    // through the gap).
    const std::vector<TPixelSegment> axes = Axes(canvas, view);
    labels.Place(canvas, "x2", true, {{cx + 15, 2}}, TLabelNeed::MustShow, {cx + 15, 2}, axes);
    labels.Place(canvas, "x1", true, {{width - 20, cy - 25}}, TLabelNeed::MustShow,
                 {width - 20, cy - 25}, axes);
    if (problem)
        for (int i = 0; i < RowCount(*task); ++i)
            if (ValidRow(*task, i))
                PlaceRowIntercepts(canvas, labels, *task, view, i);
}

void DrawOptionalLabels(TCanvas& canvas, const TTask& task, const TGraphView& view,
                        const TGraphOptions& options, TLabelPlacer& labels) {
    // The legend first: its corner is decided before the small labels take
    // their places.
    if (options.FShowLegend)
        DrawLegend(canvas, task, options, labels);
    if (options.FShowOptimumValue)
        DrawOptimumValue(canvas, task, view, labels);
    if (options.FShowRowNames)
        DrawRowNames(canvas, task, view, labels);
    if (options.FShowVertexCoordinates)
        DrawVertexCoordinates(canvas, task, view, labels);
}

} // namespace kv
