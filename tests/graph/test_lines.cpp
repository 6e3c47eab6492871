// Constraint lines with their rings and labels, border points, the level line
// and the optimum marker: the worked examples at the design size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>

#include "GraphFixture.h"
#include "PixelHelpers.h"

using namespace kv;
using namespace kv::test;

namespace {

// One paint of the task at 684 x 595 (after solving it), logged.
std::vector<std::string> RecordPass(const TTask& task, TGraphView view,
                                    const TGraphOptions& options = AllOptions()) {
    TBitmap bmp;
    bmp.SetSize(684, 595);
    TRecordingCanvas rec(bmp.Canvas());
    PaintRecorded(rec, task, view, options);
    return rec.Log;
}

} // namespace

TEST(ConstraintLines, WorkedExampleSegmentsRingsAndLabels) {
    const TTask task = WorkedExample();
    ASSERT_TRUE(task.FTaskSolved);
    ASSERT_EQ(task.sx, 4);
    ASSERT_EQ(task.sy, 0);
    const auto log = RecordPass(task, ViewFor(684, 595));
    EXPECT_TRUE(ContainsRun(log, {"SetPenWidth(2)",
                                  "SetPenColor($000000)",
                                  "SetPenStyle(psSolid)",
                                  "MoveTo(684,491)",
                                  "LineTo(193,0)",
                                  "SetFontColor($0000FF)",
                                  "SetFontBold(1)",
                                  "SetBrushStyle(bsClear)",
                                  "Ellipse(339,146,345,152)",
                                  "TextOut(322,149,A1)",
                                  "Ellipse(487,294,493,300)",
                                  "TextOut(487,277,A2)",
                                  "SetPenWidth(2)",
                                  "SetPenColor($000000)",
                                  "SetPenStyle(psSolid)",
                                  "MoveTo(0,565)",
                                  "LineTo(565,0)",
                                  "SetFontColor($0000FF)",
                                  "SetFontBold(1)",
                                  "SetBrushStyle(bsClear)",
                                  "Ellipse(339,220,345,226)",
                                  "TextOut(322,206,B1)",
                                  "Ellipse(265,294,271,300)",
                                  "TextOut(248,280,B2)"}))
        << [&] {
               std::string texts;
               for (const std::string& call : log)
                   if (call.rfind("TextOut", 0) == 0 || call.rfind("Ellipse", 0) == 0)
                       texts += call + " ";
               return texts;
           }();
}

TEST(ConstraintLines, WorkedExampleLevelLineAndOptimumEndThePass) {
    // The answer's drawing, which follows the marker, is left out here.
    const TTask task = WorkedExample();
    TGraphOptions options = AllOptions();
    options.FShowOptimalSet = options.FShowVertices = options.FShowGrowthArrow =
        options.FShowConflictingRows = false;
    const auto log = RecordPass(task, ViewFor(684, 595), options);
    const std::vector<std::string> end = {"SetPenWidth(2)",         "SetPenColor($0000FF)",
                                          "SetPenStyle(psSolid)",   "MoveTo(684,588)",
                                          "LineTo(292,0)",          "SetPenWidth(2)",
                                          "SetPenColor($008000)",   "SetPenStyle(psSolid)",
                                          "SetBrushColor($008000)", "Ellipse(487,294,493,300)"};
    ASSERT_GE(log.size(), end.size());
    EXPECT_EQ(std::vector<std::string>(log.end() - end.size(), log.end()), end);
}

TEST(ConstraintLines, WorkedExampleBorderPoints) {
    TGraphView view = ViewFor(684, 595);
    view.FGraphScale = 37;
    const TBorderPoints a = GetBorderPoints(VisibleRectOf(view), 1, 1, 4);
    ASSERT_EQ(a.n, 2);
    EXPECT_DOUBLE_EQ(a.P1.x1, 342.0 / 37);
    EXPECT_DOUBLE_EQ(a.P1.x2, 4 - 342.0 / 37);
    EXPECT_DOUBLE_EQ(a.P2.x1, 4 - 297.0 / 37);
    EXPECT_DOUBLE_EQ(a.P2.x2, 297.0 / 37);
    const TBorderPoints b = GetBorderPoints(VisibleRectOf(view), 1, -1, -2);
    ASSERT_EQ(b.n, 2);
    EXPECT_DOUBLE_EQ(b.P1.x1, -342.0 / 37);
    EXPECT_DOUBLE_EQ(b.P1.x2, 2 - 342.0 / 37);
    EXPECT_DOUBLE_EQ(b.P2.x1, 297.0 / 37 - 2);
    EXPECT_DOUBLE_EQ(b.P2.x2, 297.0 / 37);
}

struct BorderCase {
    const char* name;
    // Tests are listed by the case name, not by the bytes of the case.
    friend void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.name; }
    double a1, a2, b;
    int n;
    TWorldPoint P1, P2;
};

class BorderPoints : public ::testing::TestWithParam<BorderCase> {};

// A view of |x1| <= 10, |x2| <= 5 (scale 1), where every point is exact.
TEST_P(BorderPoints, SidesInOrderBoundsIncludedDuplicatesSkipped) {
    const BorderCase& c = GetParam();
    TGraphView view = ViewFor(20, 10);
    view.FGraphScale = 1;
    const TBorderPoints r = GetBorderPoints(VisibleRectOf(view), c.a1, c.a2, c.b);
    EXPECT_EQ(r.n, c.n);
    if (c.n >= 1) {
        EXPECT_EQ(r.P1, c.P1);
    }
    if (c.n >= 2) {
        EXPECT_EQ(r.P2, c.P2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ConstraintLines, BorderPoints,
    ::testing::Values(BorderCase{"HorizontalRightThenLeft", 0, 1, 3, 2, {10, 3}, {-10, 3}},
                      BorderCase{"VerticalTopThenBottom", 1, 0, 4, 2, {4, 5}, {4, -5}},
                      BorderCase{"Diagonal", 1, -1, 0, 2, {5, 5}, {-5, -5}},
                      // Through the top-right corner and out through the bottom: the corner
                      // is accepted once, on the right side; the second point is the bottom.
                      BorderCase{"ThroughCornerIntoTheView", 1, -1, 5, 2, {10, 5}, {0, -5}},
                      BorderCase{"ThroughTopLeftCorner", 1, 1, -5, 2, {-10, 5}, {0, -5}},
                      // Touching one corner only.
                      BorderCase{"TouchesACorner", 1, 1, 15, 1, {10, 5}, {}},
                      BorderCase{"MissesTheView", 1, 1, 100, 0, {}, {}},
                      BorderCase{"HorizontalOnTheTopEdge", 0, 1, 5, 2, {10, 5}, {-10, 5}},
                      BorderCase{"HugeCoefficients", 1e300, -1e300, 0, 2, {5, 5}, {-5, -5}},
                      BorderCase{"TinyNormalMissesTheView", 1e-300, 1e-300, 1, 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConstraintLines, VerticalHorizontalAndZeroRows) {
    // 0 x1 + 0 x2 <= 5 draws nothing; x1 <= 2 keeps its letter B; x2 <= 3 is C.
    TTask task = MakeTask({{0, 0, LE, 5}, {1, 0, LE, 2}, {0, 1, LE, 3}}, 1, 1);
    Solve(task);
    const auto log = RecordPass(task, ViewFor(684, 595));
    std::vector<std::string> labels;
    for (const std::string& s : log) {
        const std::string text = s.rfind("TextOut", 0) == 0 ? s.substr(s.rfind(',') + 1) : "";
        if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
            labels.push_back(text.substr(0, text.size() - 1));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"B2", "C1"}));
    // Scale: max1 = 2 -> 85.5, max2 = 3 -> 49.33..; the vertical line runs from
    // the top to the bottom edge, the horizontal one from right to left.
    const double s = 148.0 / 3;
    const int col = static_cast<int>(std::nearbyint(2 * s)) + 342;
    const int row = 297 - static_cast<int>(std::nearbyint(3 * s));
    EXPECT_TRUE(ContainsRun(log, {"SetPenWidth(2)", "SetPenColor($000000)", "SetPenStyle(psSolid)",
                                  "MoveTo(" + std::to_string(col) + ",0)",
                                  "LineTo(" + std::to_string(col) + ",594)"}));
    EXPECT_TRUE(ContainsRun(log, {"SetPenWidth(2)", "SetPenColor($000000)", "SetPenStyle(psSolid)",
                                  "MoveTo(684," + std::to_string(row) + ")",
                                  "LineTo(0," + std::to_string(row) + ")"}));
}

namespace {

struct TLevelSegment {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The level lines of a logged pass: a width-2 solid red pen and one segment
// with no stroke after it. The arrow sets the same pen, but its shaft is
// followed by the strokes of its head.
std::vector<TLevelSegment> LevelSegments(const std::vector<std::string>& log) {
    std::vector<TLevelSegment> out;
    for (std::size_t i = 0; i + 4 < log.size(); ++i) {
        TLevelSegment s;
        if (log[i] == "SetPenWidth(2)" && log[i + 1] == "SetPenColor($0000FF)" &&
            log[i + 2] == "SetPenStyle(psSolid)" &&
            std::sscanf(log[i + 3].c_str(), "MoveTo(%d,%d)", &s.x0, &s.y0) == 2 &&
            std::sscanf(log[i + 4].c_str(), "LineTo(%d,%d)", &s.x1, &s.y1) == 2 &&
            (i + 5 == log.size() || log[i + 5].rfind("MoveTo", 0) != 0))
            out.push_back(s);
    }
    return out;
}

int LevelLines(const std::vector<std::string>& log) {
    return static_cast<int>(LevelSegments(log).size());
}

} // namespace

TEST(ConstraintLines, LevelLineAndMarkerFollowTheOutcomeAndTheOption) {
    struct Case {
        const char* name;
        TTask task;
        bool vector;
        bool levelLine, marker;
    };
    std::vector<Case> cases = {
        {"Solved", WorkedExample(), true, true, true},
        {"SolvedWithoutVector", WorkedExample(), false, false, true},
        // The marker stands only on an optimal point: none without an
        // objective, none where the objective has no bound; an end of an
        // optimal segment and the vertex of an optimal ray are optimal.
        {"ZeroObjective", MakeTask({{1, 1, LE, 4}}, 0, 0), true, false, false},
        {"Unbounded", MakeTask({{1, -1, GE, -2}}, 1, 1), true, false, false},
        {"Segment", MakeTask({{1, 1, LE, 4}}, 1, 1), true, true, true},
        {"Ray", MakeTask({{0, 1, GE, 2}}, 0, 1, ttMinimize), true, false, true},
        {"Infeasible", MakeTask({{1, 1, LE, 1}, {1, 1, GE, 3}}, 1, 1), true, false, false},
    };
    for (Case& c : cases) {
        Solve(c.task);
        TGraphView view = ViewFor(684, 595);
        TGraphOptions options = AllOptions();
        options.FShowGradientArrow = c.vector;
        const auto log = RecordPass(c.task, view, options);
        const bool green = std::find(log.begin(), log.end(), "SetPenColor($008000)") != log.end();
        EXPECT_EQ(green, c.marker) << c.name;
        EXPECT_EQ(LevelLines(log), c.levelLine ? 1 : 0) << c.name;
    }
}

TEST(ConstraintLines, SteepLevelLineIsClippedToTheView) {
    // c = (1, 1e-300): the level line through (1, 1) is all but vertical; its
    // ends at x1 = -9 and 9 lie some 1e301 units above and below the view.
    TTask task = MakeTask({{1, 1, LE, 4}, {1, -1, GE, -2}}, 1, 1e-300);
    task.FTaskSolved = true;
    task.sx = 1;
    task.sy = 1;
    const auto log = RecordPass(task, ViewFor(684, 595));
    EXPECT_TRUE(ContainsRun(log, {"SetPenWidth(2)", "SetPenColor($0000FF)", "SetPenStyle(psSolid)",
                                  "MoveTo(379,0)", "LineTo(379,594)"}));
}

TEST(ConstraintLines, FarOptimumIsLeftOut) {
    TTask task = MakeTask({{1, 1, LE, 4}, {1, -1, GE, -2}}, 1, 1e-300);
    task.FTaskSolved = true;
    task.sx = 1e300;
    task.sy = -1e300;
    const auto log = RecordPass(task, ViewFor(684, 595));
    // The level line misses the view; the marker's settings are made, the disc
    // that cannot be mapped is not drawn.
    const std::vector<std::string> end = {
        "SetPenWidth(2)",       "SetPenColor($0000FF)", "SetPenStyle(psSolid)",  "SetPenWidth(2)",
        "SetPenColor($008000)", "SetPenStyle(psSolid)", "SetBrushColor($008000)"};
    ASSERT_GE(log.size(), end.size());
    EXPECT_EQ(std::vector<std::string>(log.end() - end.size(), log.end()), end);
}

TEST(ConstraintLines, PixelsOfTheWorkedExample) {
    const TTask task = WorkedExample();
    TBitmap bmp;
    bmp.SetSize(684, 595);
    TGraphView view = ViewFor(684, 595);
    TGraphOptions options = AllOptions();
    PaintGraph(bmp, task, view, options);
    // The optimum disc is dark green; the constraint line A black where no
    // other drawing covers it; the level line red near the bottom.
    EXPECT_EQ(At(bmp, 490, 297), clGreen);
    int col = 0, row = 0;
    // On line A: its 2-pixel black line, where the first pixel of a hatch
    // stroke may have turned one pixel blue.
    ASSERT_TRUE(view.WorldToPixel(2, 2, col, row));
    int black = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            black += At(bmp, col + dx, row + dy) == clBlack;
    EXPECT_GE(black, 2);
    // (1.3, 1.2) is feasible: shaded; (5, 5) is not.
    ASSERT_TRUE(view.WorldToPixel(1.3, 1.2, col, row));
    EXPECT_EQ(At(bmp, col, row), clMoneyGreen);
    ASSERT_TRUE(view.WorldToPixel(5, 5, col, row));
    EXPECT_EQ(At(bmp, col, row), clWhite);
}

// The level line runs from border to border of the view and through the
// optimum; at a large scale ends at whole world units stopped short of an
// optimum near the border (31 px at slider 50 below).
TEST(ConstraintLines, LevelLineCrossesTheWholeViewThroughTheOptimum) {
    struct Case {
        const char* name;
        TTask task;
        int slider;
    };
    std::vector<Case> cases = {
        {"OptimumNearTheRightBorder", MakeTask({{1, 2, LE, 4.4}}, 3, 2), 50},
        {"WorkedExample", WorkedExample(), 25},
        {"WorkedExampleZoomedIn", WorkedExample(), 50},
        {"VerticalLevelLine", MakeTask({{1, 0, LE, 4.4}, {0, 1, LE, 3}}, 1, 0), 50},
        {"HorizontalLevelLine", MakeTask({{1, 0, LE, 2}, {0, 1, LE, 3.4}}, 0, 1), 50},
    };
    for (Case& c : cases) {
        Solve(c.task);
        ASSERT_TRUE(c.task.FTaskSolved) << c.name;
        TGraphView view = ViewFor(684, 595, c.slider);
        TGraphOptions options = AllOptions();
        view.FGraphScale = AutoGraphScale(c.task, view, options);
        const auto log = RecordPass(c.task, view, options);
        const std::vector<TLevelSegment> segments = LevelSegments(log);
        ASSERT_EQ(segments.size(), 1u) << c.name;
        const TLevelSegment& s = segments.front();
        // Both ends on the border of the view: column 0 or 684, row 0 or 594.
        for (auto [x, y] : {std::pair{s.x0, s.y0}, {s.x1, s.y1}})
            EXPECT_TRUE(x == 0 || x == 684 || y == 0 || y == 594)
                << c.name << ": end (" << x << ", " << y << ")";
        // The optimum's pixel lies on the segment, to within the rounding of
        // its ends.
        int ox = 0, oy = 0;
        ASSERT_TRUE(view.WorldToPixel(c.task.sx, c.task.sy, ox, oy));
        const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, len = std::hypot(dx, dy);
        ASSERT_GT(len, 0) << c.name;
        const double t = ((ox - s.x0) * dx + (oy - s.y0) * dy) / (len * len);
        EXPECT_GE(t, 0) << c.name;
        EXPECT_LE(t, 1) << c.name;
        EXPECT_LE(std::fabs((ox - s.x0) * dy - (oy - s.y0) * dx) / len, 1.0) << c.name;
    }
}

// The border points of a rectangle that is not centred on the origin, and the
// rectangle a view shows: its half-sizes in world units, none for a view whose
// scale is not set.
TEST(BorderPoints, OffCentreRectangleAndTheViewsRectangle) {
    const TBorderPoints r = GetBorderPoints(TWorldRect{0, 4, 1, 3}, 1, 1, 4);
    ASSERT_EQ(r.n, 2);
    EXPECT_EQ(r.P1, (TWorldPoint{1, 3})); // top side
    EXPECT_EQ(r.P2, (TWorldPoint{3, 1})); // bottom side

    TGraphView view = ViewFor(20, 10);
    TWorldRect rect;
    EXPECT_FALSE(view.VisibleRect(rect));
    view.FGraphScale = 2;
    ASSERT_TRUE(view.VisibleRect(rect));
    EXPECT_EQ(rect.Left, -5);
    EXPECT_EQ(rect.Right, 5);
    EXPECT_EQ(rect.Bottom, -2.5);
    EXPECT_EQ(rect.Top, 2.5);
}

namespace {

// Red pixels of a bitmap: on the constraint step alone, only the labels.
int RedPixels(TBitmap& bmp) {
    int n = 0;
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x)
            n += At(bmp, x, y) == clRed;
    return n;
}

// The labels of a logged pass ("TextOut(322,198,A1)") drawn again, red and
// bold as the step draws them, on a white bitmap of the pass's size: the
// pixels of labels alone, without the lines drawn across them.
void DrawLabels(TBitmap& bmp, const std::vector<std::string>& textOuts) {
    WhiteBitmap(bmp, 684, 595);
    TCanvas& c = bmp.Canvas();
    c.SetFontColor(clRed);
    c.SetFontBold(true);
    c.SetBrushStyle(TBrushStyle::bsClear);
    for (const std::string& call : textOuts) {
        int x = 0, y = 0;
        char text[8] = {};
        if (std::sscanf(call.c_str(), "TextOut(%d,%d,%7[^)])", &x, &y, text) == 3)
            c.TextOut(x, y, text);
    }
}

// The red pixels of one label drawn alone.
int LabelPixels(const std::string& text) {
    TBitmap bmp;
    DrawLabels(bmp, {"TextOut(10,10," + text + ")"});
    return RedPixels(bmp);
}

struct SharedInterceptCase {
    const char* name;
    std::vector<TTaskRow> rows;
    std::vector<std::string> labels; // every label the step draws
    // Where the labels of the shared intercept stand, logged as TextOut calls.
    std::vector<std::string> texts;
    friend void PrintTo(const SharedInterceptCase& c, std::ostream* os) { *os << c.name; }
};

class SharedIntercept : public ::testing::TestWithParam<SharedInterceptCase> {};

} // namespace

// Lines through one intercept: each label keeps all its pixels (none is
// printed over another, counted on the labels alone), the first stays where a lone label stands and
// the next ones move beside it, left along the x2 axis's row or up over the x1 axis's column; a
// label its own line would cross looks round its ring first (B1 at (0; -2), C1, C2, B2). At
// the design size the scale is 49.33.. (farthest intercept 3 after the fit, x2 extent); the
// intercept (0; 2) is pixel (342, 198), (2; 0) is (441, 297).
TEST_P(SharedIntercept, LabelsDoNotCoverEachOther) {
    const SharedInterceptCase& c = GetParam();
    TTask task = MakeTask(c.rows, 1, 1);
    Solve(task);
    TBitmap bmp;
    WhiteBitmap(bmp, 684, 595);
    TGraphView view = ViewFor(684, 595);
    view.FGraphScale = AutoGraphScale(task, view, AllOptions());
    TRecordingCanvas rec(bmp.Canvas());
    DrawConstraintLines(rec, task, view);
    const std::vector<std::string> textOuts = rec.Calls({"TextOut"});
    EXPECT_TRUE(ContainsRun(textOuts, c.texts)) << ::testing::PrintToString(textOuts);

    int expected = 0;
    for (const std::string& label : c.labels)
        expected += LabelPixels(label);
    ASSERT_GT(expected, 0);
    TBitmap labels;
    DrawLabels(labels, textOuts);
    EXPECT_EQ(RedPixels(labels), expected);
}

INSTANTIATE_TEST_SUITE_P(
    ConstraintLines, SharedIntercept,
    ::testing::Values(
        // x1 + x2 >= 2 and -x1 + x2 <= 2 meet the x2 axis at (0; 2); x1 - x2
        // <= 2 meets x1 + x2 >= 2 on the x1 axis at (2; 0); x2 <= 3 sets the
        // scale.
        SharedInterceptCase{"TwoOnEachAxis",
                            {{1, 1, GE, 2}, {1, -1, LE, 2}, {-1, 1, LE, 2}, {0, 1, LE, 3}},
                            {"A1", "A2", "B1", "B2", "C1", "C2", "D1"},
                            {"TextOut(322,198,A1)", "TextOut(438,277,A2)", "TextOut(322,379,B1)",
                             "TextOut(421,280,B2)", "TextOut(321,181,C1)", "TextOut(222,280,C2)"}},
        SharedInterceptCase{"ThreeThroughOnePoint",
                            {{1, 1, LE, 2}, {2, 1, LE, 2}, {-1, 1, LE, 2}, {0, 1, LE, 3}},
                            {"A1", "A2", "B1", "B2", "C1", "C2", "D1"},
                            {"TextOut(322,198,A1)", "TextOut(438,277,A2)", "TextOut(302,198,B1)",
                             "TextOut(397,280,B2)", "TextOut(321,181,C1)", "TextOut(222,280,C2)"}},
        // Intercepts 2 and 2.1 lie 5 pixels apart: near enough for the
        // labels to cover each other.
        SharedInterceptCase{"NearlyTheSamePoint",
                            {{1, 1, LE, 2}, {1, 1, LE, 2.1}, {0, 1, LE, 3}},
                            {"A1", "A2", "B1", "B2", "C1"},
                            {"TextOut(322,198,A1)", "TextOut(438,277,A2)", "TextOut(302,193,B1)",
                             "TextOut(443,263,B2)"}}),
    [](const auto& info) { return std::string(info.param.name); });
