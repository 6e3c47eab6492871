// The theory article's figures: for each picture its file name, its size, the
// problem it draws, what the drawing shows, and the answer that the caption and
// the text around it claim for that problem, in the words of the report's
// "Ответ:" line. The build-time tool draws the figures from this table; the
// tests solve each problem and hold the article to the claimed answer.
#pragma once

#include <string>
#include <vector>

#include "Answer.h"
#include "Task.h"
#include "TaskGraph.h"
#include "TaskTable.h"

namespace kv {

// How much of the method a figure shows: the article draws the region first,
// then the objective's vector, and marks the answer only once it has said how
// the level line finds it.
enum class TFigureStage {
    Region,   // the constraints and the region; no arrow, no answer
    Gradient, // the region and the objective's vector; no level line, no answer
    Answer,   // the vector, the level line through the optimum, and the answer
};

struct TTheoryFigure {
    const char* Name; // the page names the picture by it: "img1.jpg"...
    int Width, Height;
    TTask Task;
    TFigureStage Stage;
    TAnswerKind Outcome;
    const char* Answer; // AnswerSentence of the problem, as the article quotes it
    // The scale slider: at 50 the farthest intercept reaches the border, at 45
    // the region fills most of the picture; an unbounded region is drawn
    // smaller, to show more of how it goes on.
    int ScalePosition = 45;
};

// The problem the article works through (figures 1 to 4): the pentagon with
// vertices (2; 0), (4; 2), (2; 4), (0; 3), (0; 2). The vector c = (2; 3) does
// not run through the optimal vertex (2; 4), so the picture does not suggest
// that the optimum lies on the vector.
inline TTask TheoryWorkedProblem(int taskType) {
    return MakeTask({{1, 1, sgLessEqual, 6},
                     {1, -1, sgLessEqual, 2},
                     {-1, 2, sgLessEqual, 6},
                     {1, 1, sgGreaterEqual, 2}},
                    2, 3, taskType);
}

// A region that runs off to infinity along (1; 1) only, between two parallel
// lines: x1 + x2 >= 2, x1 - x2 <= 2, -x1 + x2 <= 2.
inline TTask TheoryOpenStrip(double c1, double c2, int taskType) {
    return MakeTask({{1, 1, sgGreaterEqual, 2}, {1, -1, sgLessEqual, 2}, {-1, 1, sgLessEqual, 2}},
                    c1, c2, taskType);
}

// In the order of the article: img1.jpg is "Рис. 1" and so on.
inline std::vector<TTheoryFigure> TheoryFigures() {
    constexpr int W = 560, H = 480; // the worked problem
    constexpr int w = 400, h = 340; // one outcome each
    const char* const maximum = "Максимум f = 16 достигается в единственной точке (2; 4)";
    return {
        {"img1.jpg", W, H, TheoryWorkedProblem(ttMaximize), TFigureStage::Region,
         TAnswerKind::Point, maximum},
        {"img2.jpg", W, H, TheoryWorkedProblem(ttMaximize), TFigureStage::Gradient,
         TAnswerKind::Point, maximum},
        {"img3.jpg", W, H, TheoryWorkedProblem(ttMaximize), TFigureStage::Answer,
         TAnswerKind::Point, maximum},
        {"img4.jpg", W, H, TheoryWorkedProblem(ttMinimize), TFigureStage::Answer,
         TAnswerKind::Point, "Минимум f = 4 достигается в единственной точке (2; 0)"},
        // The level line touches the region last at one vertex.
        {"img5.jpg", w, h,
         MakeTask({{1, 2, sgLessEqual, 8}, {3, 1, sgLessEqual, 9}}, 1, 1, ttMaximize),
         TFigureStage::Answer, TAnswerKind::Point,
         "Максимум f = 5 достигается в единственной точке (2; 3)"},
        // The level line is parallel to the side it touches last. The region
        // is unbounded, the minimum is not.
        {"img6.jpg", w, h, TheoryOpenStrip(1, 1, ttMinimize), TFigureStage::Answer,
         TAnswerKind::Segment, "Минимум f = 2 достигается на всём отрезке [(0; 2), (2; 0)]", 30},
        // The level line lies along a side that goes on without end.
        {"img7.jpg", w, h,
         MakeTask({{-1, 1, sgLessEqual, 1}, {1, 1, sgGreaterEqual, 3}}, -1, 1, ttMaximize),
         TFigureStage::Answer, TAnswerKind::Ray,
         "Максимум f = 1 достигается на луче x1 = 1 + t, x2 = 2 + t, t ≥ 0"},
        // The region's only direction (1; 1) is not c = (2; 1), yet f grows
        // along it.
        {"img8.jpg", w, h, TheoryOpenStrip(2, 1, ttMaximize), TFigureStage::Answer,
         TAnswerKind::Unbounded,
         "Целевая функция не ограничена сверху: вдоль направления (1; 1) от точки (2; 0)", 30},
        // Two parallel lines, each allowing the side away from the other.
        {"img9.jpg", w, h,
         MakeTask({{1, 1, sgLessEqual, 2}, {1, 1, sgGreaterEqual, 5}}, 2, 1, ttMaximize),
         TFigureStage::Answer, TAnswerKind::Infeasible, "Ограничения A и B несовместны"},
        // Two equations: the region is the one point where their lines meet.
        {"img10.jpg", w, h, MakeTask({{1, 1, sgEqual, 4}, {1, -2, sgEqual, -2}}, 1, 3, ttMaximize),
         TFigureStage::Answer, TAnswerKind::Point,
         "Максимум f = 8 достигается в единственной точке (2; 2)"},
    };
}

// The figure's problem solved and made ready for the graph pass: with a finite
// optimum the level line runs through the answer's first point (for a whole
// edge of optima it then lies along that edge); at the gradient stage there is
// no level line, yet the region is still shaded as a feasible set.
inline TTask TheoryFigureTask(const TTheoryFigure& figure) {
    TTask task = figure.Task;
    TPlainTextSink report; // the figure needs the solve's results, not its words
    task.SolveTask(report);
    const TAnswer& answer = task.FAnswer;
    const bool finite = answer.Kind == TAnswerKind::Point || answer.Kind == TAnswerKind::Segment ||
                        answer.Kind == TAnswerKind::Ray;
    if (finite) {
        task.sx = answer.Points[0].X1;
        task.sy = answer.Points[0].X2;
        task.FTaskSolved = true;
        task.FTaskInfinite = false;
    }
    if (figure.Stage == TFigureStage::Gradient && task.FTaskSolved) {
        // The level line needs FTaskSolved; marked as unbounded instead, the
        // region keeps its shading as the feasible set.
        task.FTaskSolved = false;
        task.FTaskInfinite = true;
    }
    return task;
}

// What the figure shows. The optimum marker stands only on a single optimal
// point: on one end of an optimal edge it would suggest that end alone. An
// empty region gets no vector, there being nothing to move the line over.
inline TGraphOptions TheoryFigureOptions(const TTheoryFigure& figure) {
    const bool answer = figure.Stage == TFigureStage::Answer;
    TGraphOptions options;
    options.FShowTask = true;
    options.FShowDirectVector =
        figure.Stage != TFigureStage::Region && figure.Outcome != TAnswerKind::Infeasible;
    // Shading would colour the side of each inequality of an empty region; the
    // hatching alone shows the sides that have no point in common.
    options.FShowFunctionDomain = figure.Outcome != TAnswerKind::Infeasible;
    options.FShowOptimum = answer && figure.Outcome == TAnswerKind::Point;
    options.FShowOptimalSet = answer;
    options.FShowVertices = false;
    options.FShowGrowthArrow = answer;
    options.FShowConflictingRows = answer;
    return options;
}

} // namespace kv
