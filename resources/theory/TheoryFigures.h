// The theory article's figures: for each picture its file name, its size, the
// problem it draws, what the drawing shows, and the answer that the caption and
// the text around it claim for that problem, in the words of the report's
// answer line, in each language the article is written in. The build-time tool
// draws the figures from this table for every language's page (the pictures
// carry no words); the tests solve each problem and hold both pages to the
// claimed answer.
#pragma once

#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "Answer.h"
#include "AnswerText.h"
#include "Bitmap.h"
#include "GraphMath.h"
#include "Report.h"
#include "Task.h"
#include "TaskGraph.h"
#include "TaskTable.h"

namespace kv {

// How much of the method a figure shows: the article draws the region first,
// then the objective's vector, then a first level line, and marks the answer
// only once it has said how the level line finds it.
enum class TFigureStage {
    Region,   // the constraints and the region; no arrow, no answer
    Gradient, // the region and the objective's vector; no level line, no answer
    Level,    // the vector and the level line f = Level across the region
    Answer,   // the vector, the level line through the optimum, and the answer
};

struct TTheoryFigure {
    const char* Name; // the page names the picture by it: "img1.jpg"...
    int Width, Height;
    TTask Task;
    TFigureStage Stage;
    TAnswerKind Outcome;
    // The scale slider's position (25 the fitted scale, 50 twice it): the
    // figure shows the plane from the origin up to Width (Height) less the
    // margin at that scale, so a position beyond the window's 50 crops the
    // picture to a region that lies well inside the axis intercepts.
    int ScalePosition = 45;
    double Level = 0; // the Level stage: the value f of the level line drawn
};

// Pixels of the figure left of the x2 axis and below the x1 axis: room for the
// axes' first negative ticks, no more.
inline constexpr int kFigureMargin = 46;

// The problem the article works through (figures 1 to 5): the pentagon with
// vertices (2; 0), (4; 2), (2; 4), (0; 3), (0; 2). The vector c = (2; 3) does
// not run through the optimal vertex (2; 4), so the picture does not suggest
// that the optimum lies on the vector.
inline TTask TheoryWorkedProblem(int taskType) {
    return MakeTask({{1, 1, TSign::LessEqual, 6},
                     {1, -1, TSign::LessEqual, 2},
                     {-1, 2, TSign::LessEqual, 6},
                     {1, 1, TSign::GreaterEqual, 2}},
                    2, 3, taskType);
}

// A region that runs off to infinity along (1; 1) only, between two parallel
// lines: x1 + x2 >= 2, x1 - x2 <= 2, -x1 + x2 <= 2.
inline TTask TheoryOpenStrip(double c1, double c2, int taskType) {
    return MakeTask({{1, 1, TSign::GreaterEqual, 2},
                     {1, -1, TSign::LessEqual, 2},
                     {-1, 1, TSign::LessEqual, 2}},
                    c1, c2, taskType);
}

// The glass works: x1, x2 batches of two products a week; hours of three
// plants (4, 12 and 18 a week); profit 3 and 5 a batch.
inline TTask TheoryGlassWorks() {
    return MakeTask(
        {{1, 0, TSign::LessEqual, 4}, {0, 2, TSign::LessEqual, 12}, {3, 2, TSign::LessEqual, 18}},
        3, 5, ttMaximize);
}

// In the order of the article: img1.jpg is figure 1 and so on.
inline std::vector<TTheoryFigure> TheoryFigures() {
    constexpr int W = 440, H = 440; // the worked problem
    return {
        {"img1.jpg", W, H, TheoryWorkedProblem(ttMaximize), TFigureStage::Region,
         TAnswerKind::Point, 45},
        {"img2.jpg", W, H, TheoryWorkedProblem(ttMaximize), TFigureStage::Gradient,
         TAnswerKind::Point, 45},
        // A first level line: 2x1 + 3x2 = 12 through (0; 4) and (6; 0).
        {"img3.jpg", W, H, TheoryWorkedProblem(ttMaximize), TFigureStage::Level, TAnswerKind::Point,
         45, 12},
        {"img4.jpg", W, H, TheoryWorkedProblem(ttMaximize), TFigureStage::Answer,
         TAnswerKind::Point, 45},
        {"img5.jpg", W, H, TheoryWorkedProblem(ttMinimize), TFigureStage::Answer,
         TAnswerKind::Point, 45},
        // The level line touches the region last at one vertex.
        {"img6.jpg", 300, 330,
         MakeTask({{1, 2, TSign::LessEqual, 8}, {3, 1, TSign::LessEqual, 9}}, 1, 1, ttMaximize),
         TFigureStage::Answer, TAnswerKind::Point, 72},
        // Two equations: the region is the one point where their lines meet.
        {"img7.jpg", 330, 330,
         MakeTask({{1, 1, TSign::Equal, 4}, {1, -2, TSign::Equal, -2}}, 1, 3, ttMaximize),
         TFigureStage::Answer, TAnswerKind::Point, 45},
        // The level line is parallel to the side it touches last. The region
        // is unbounded, the minimum is not.
        // c = (2; 2), not (1; 1): the arrow's tip stays off the optimal side.
        {"img8.jpg", 330, 330, TheoryOpenStrip(2, 2, ttMinimize), TFigureStage::Answer,
         TAnswerKind::Segment, 20},
        // The level line lies along a side that goes on without end.
        {"img9.jpg", 330, 330,
         MakeTask({{-1, 1, TSign::LessEqual, 1}, {1, 1, TSign::GreaterEqual, 3}}, -1, 1,
                  ttMaximize),
         TFigureStage::Answer, TAnswerKind::Ray, 20},
        // The region's only direction (1; 1) is not c = (2; 1), yet f grows
        // along it.
        {"img10.jpg", 330, 330, TheoryOpenStrip(2, 1, ttMaximize), TFigureStage::Answer,
         TAnswerKind::Unbounded, 20},
        // Two parallel lines, each allowing the side away from the other.
        {"img11.jpg", 330, 330,
         MakeTask({{1, 1, TSign::LessEqual, 2}, {1, 1, TSign::GreaterEqual, 5}}, 2, 1, ttMaximize),
         TFigureStage::Answer, TAnswerKind::Infeasible, 45},
        // The word problem's model.
        {"img12.jpg", 360, 400, TheoryGlassWorks(), TFigureStage::Answer, TAnswerKind::Point, 60},
    };
}

// The figure's problem solved and made ready for the graph pass: with a finite
// optimum the optimum marker's point is the answer's first point.
inline TTask TheoryFigureTask(const TTheoryFigure& figure) {
    TTask task = figure.Task;
    TPlainTextSink report; // the figure needs the solve's results, not its words
    SolveTask(task, report);
    const TAnswer& answer = task.FAnswer;
    const bool finite = answer.Kind == TAnswerKind::Point || answer.Kind == TAnswerKind::Segment ||
                        answer.Kind == TAnswerKind::Ray;
    if (finite) {
        task.sx = answer.Points[0].X1;
        task.sy = answer.Points[0].X2;
        task.FTaskSolved = true;
        task.FTaskInfinite = false;
    }
    return task;
}

// What the graph pass shows of the figure. The objective's vector and the
// level line are drawn over the pass (DrawTheoryFigure), and the answer after
// them; the pass draws the constraints and the region. An empty region gets
// no shading: it would colour each inequality's side as if it were feasible;
// the hatching alone shows the sides that have no point in common.
inline TGraphOptions TheoryFigureOptions(const TTheoryFigure& figure) {
    TGraphOptions options;
    options.FShowTask = true;
    options.FShowGradientArrow = false;
    options.FShowShading = figure.Outcome != TAnswerKind::Infeasible;
    options.FShowOptimum = false;
    options.FShowOptimalSet = false;
    options.FShowVertices = false;
    options.FShowGrowthArrow = false;
    options.FShowConflictingRows = false;
    return options;
}

// The answer drawn over the figure at the Answer stage. The optimum marker
// stands only on a single optimal point: on one end of an optimal edge it
// would suggest that end alone.
inline TGraphOptions TheoryFigureAnswerOptions(const TTheoryFigure& figure) {
    TGraphOptions options = TheoryFigureOptions(figure);
    const bool answer = figure.Stage == TFigureStage::Answer;
    options.FShowOptimum = answer && figure.Outcome == TAnswerKind::Point;
    options.FShowOptimalSet = answer;
    options.FShowGrowthArrow = answer;
    options.FShowConflictingRows = answer;
    return options;
}

// A drawn figure: the picture, the problem as drawn, and the view that maps
// the plane onto the picture's pixels.
struct TTheoryPicture {
    QImage Image;
    TTask Task;
    TGraphView View;
};

// Draws the figure with the program's graph pass on a picture twice the size
// less the margins, with the origin at its centre, and keeps the quarter that
// holds the first quadrant and the margins. Over the pass: the objective's
// vector from the origin to the point (c1; c2), as one draws it on paper; the
// level line; the answer. At a scale above 1 the picture is that many times
// larger, drawn so (for screens of that device pixel ratio).
inline TTheoryPicture DrawTheoryFigure(const TTheoryFigure& figure, int scale = 1) {
    TTheoryPicture out;
    out.Task = TheoryFigureTask(figure);
    const TTask& task = out.Task;
    const int margin = kFigureMargin * scale;
    const int fw = figure.Width * scale - margin, fh = figure.Height * scale - margin;
    TBitmap bitmap;
    bitmap.SetSize(2 * fw, 2 * fh);
    TGraphView view;
    view.FitTo(2 * fw, 2 * fh);
    view.FScalePosition = figure.ScalePosition;
    view.FDrawScale = scale;
    PaintGraph(bitmap, task, view, TheoryFigureOptions(figure));

    TCanvas& canvas = bitmap.Canvas();
    const double c1 = task.C[0], c2 = task.C[1];
    const double s = view.GetGraphScale();
    if (figure.Stage != TFigureStage::Region && figure.Outcome != TAnswerKind::Infeasible &&
        (c1 != 0 || c2 != 0)) {
        const double n = std::hypot(c1, c2);
        canvas.SetPenWidth(2);
        canvas.SetPenColor(clRed);
        graph_detail::DrawArrow(canvas, view.FWidthdiv2, view.FHeightdiv2, c1 / n, c2 / n, s * n);
    }
    if (figure.Stage == TFigureStage::Level)
        DrawLevelLineAt(canvas, task, view, figure.Level);
    if (figure.Stage == TFigureStage::Answer && task.FTaskSolved)
        DrawLevelLine(canvas, task, view);
    const TGraphOptions answer = TheoryFigureAnswerOptions(figure);
    if (answer.FShowOptimum)
        DrawOptimum(canvas, task, view);
    DrawAnswer(canvas, task, view, answer);

    out.Image = bitmap.Image().copy(fw - margin, 0, figure.Width * scale, figure.Height * scale);
    out.View = view;
    out.View.FWidthdiv2 = margin;
    return out;
}

} // namespace kv
