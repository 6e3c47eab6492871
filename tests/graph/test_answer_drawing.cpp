// The whole answer drawn over the pass (the optimal segment or ray, vertex
// rings, the growth arrow, conflicting rows) and the level line's sweep.
#include <cmath>

#include "GraphFixture.h"
#include "PixelHelpers.h"

namespace kv::test {
namespace {

constexpr int W = 684, H = 595;

struct TWorldProbe {
    double x1, x2;
};

struct TAnswerDrawingCase {
    const char* name;
    std::vector<Row> rows;
    double c1, c2;
    int type;
    TColor colour;                   // the answer's colour expected at the probes
    std::vector<TWorldProbe> probes; // points of the optimal set or of a conflicting row
};

void PrintTo(const TAnswerDrawingCase& c, std::ostream* os) {
    *os << c.name;
}

// The pixel a world point maps to, painted with the pass's view.
TColor ColourAt(TBitmap& bmp, const TGraphView& view, const TWorldProbe& p) {
    int x = 0, y = 0;
    EXPECT_TRUE(view.WorldToPixel(p.x1, p.x2, x, y));
    return At(bmp, x, y);
}

class AnswerDrawing : public ::testing::TestWithParam<TAnswerDrawingCase> {};

TEST_P(AnswerDrawing, OptimalSetAndConflictsShowInTheirColourAndGoWithTheirOption) {
    const TAnswerDrawingCase& c = GetParam();
    TTask task = MakeTask(c.rows, c.c1, c.c2, c.type);
    Solve(task);
    TBitmap bmp;
    bmp.SetSize(W, H);
    TGraphView view = ViewFor(W, H);
    PaintGraph(bmp, task, view, AllOptions());
    for (const TWorldProbe& p : c.probes)
        EXPECT_EQ(ColourAt(bmp, view, p), c.colour) << "at (" << p.x1 << "; " << p.x2 << ")";

    // Without the answer's options none of its colours is left anywhere.
    TGraphOptions off = AllOptions();
    off.FShowOptimalSet = off.FShowVertices = off.FShowGrowthArrow = off.FShowConflictingRows =
        false;
    PaintGraph(bmp, task, view, off);
    const QImage& img = bmp.Image();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const TColor colour = ColorOfPixel(img.pixel(x, y));
            ASSERT_NE(colour, clOptimalSet) << x << "," << y;
            ASSERT_NE(colour, clConflict) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerDrawing,
                         ::testing::Values(
                             // The whole edge from (0; 2.5) to (3; 1) is optimal: its middle and
                             // points near both ends.
                             TAnswerDrawingCase{"Segment",
                                                {{1, 2, LE, 5}, {1, 1, LE, 4}},
                                                2,
                                                4,
                                                ttMaximize,
                                                clOptimalSet,
                                                {{1.5, 1.75}, {0.3, 2.35}, {2.7, 1.15}}},
                             // min x2 with x1 + x2 >= 2, x2 >= 2: the ray x2 = 2 from (0; 2),
                             // drawn out to the view's edge.
                             TAnswerDrawingCase{"Ray",
                                                {{1, 1, GE, 2}, {0, 1, GE, 2}},
                                                0,
                                                1,
                                                ttMinimize,
                                                clOptimalSet,
                                                {{0.5, 2}, {1.5, 2}, {2.5, 2}}},
                             // x1 + x2 <= 1 against x1 + x2 >= 3: both lines thick in the
                             // conflict colour (away from the intercept rings and labels).
                             TAnswerDrawingCase{"Infeasible",
                                                {{1, 1, LE, 1}, {1, 1, GE, 3}},
                                                1,
                                                1,
                                                ttMaximize,
                                                clConflict,
                                                {{0.5, 0.5}, {1.5, 1.5}, {2.5, -1.5}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnswerDrawing, VerticesGetRingsAndAnUnboundedObjectiveAnArrow) {
    // max x1 + x2 with x1 - x2 <= 1: from (0; 0) the region runs off along
    // (1; 1). Vertices (0; 0) and (1; 0).
    TTask task = MakeTask({{1, -1, LE, 1}}, 1, 1);
    Solve(task);
    ASSERT_EQ(task.FAnswer.Kind, TAnswerKind::Unbounded);
    TBitmap bmp;
    bmp.SetSize(W, H);
    TGraphView view = ViewFor(W, H);
    PaintGraph(bmp, task, view, AllOptions());
    int x = 0, y = 0;
    // The ring of the vertex (1; 0) passes 4 pixels above its centre.
    ASSERT_TRUE(view.WorldToPixel(1, 0, x, y));
    EXPECT_EQ(At(bmp, x, y - 4), clBlack);
    // The arrow leaves the named point along the unit direction: a pixel 20
    // pixels out along it is on the shaft.
    const TPoint2 from = task.FAnswer.Points.at(0);
    const TPoint2 d = task.FAnswer.Direction;
    ASSERT_TRUE(view.WorldToPixel(from.X1, from.X2, x, y));
    const double n = std::hypot(d.X1, d.X2);
    EXPECT_EQ(At(bmp, x + static_cast<int>(std::lround(20 * d.X1 / n)),
                 y - static_cast<int>(std::lround(20 * d.X2 / n))),
              clOptimalSet);
}

// ---- The level line's sweep ----

struct TSweepCase {
    const char* name;
    std::vector<Row> rows;
    double c1, c2;
    int type;
    // Expected ends; NAN for "the view's edge", checked to lie beyond the
    // region on the right side instead.
    double from, to;
};

void PrintTo(const TSweepCase& c, std::ostream* os) {
    *os << c.name;
}

class SweepRange : public ::testing::TestWithParam<TSweepCase> {};

TEST_P(SweepRange, RunsFromTheWorstToTheBest) {
    const TSweepCase& c = GetParam();
    TTask task = MakeTask(c.rows, c.c1, c.c2, c.type);
    Solve(task);
    TBitmap bmp;
    bmp.SetSize(W, H);
    TGraphView view = ViewFor(W, H);
    PaintGraph(bmp, task, view, AllOptions());
    TSweepRange range;
    ASSERT_TRUE(LevelSweepRange(task, view, range));
    const TWorldRect rect = VisibleRectOf(view);
    // The objective's extremes over the view's corners.
    double lo = INFINITY, hi = -INFINITY;
    for (double x : {rect.Left, rect.Right})
        for (double y : {rect.Bottom, rect.Top}) {
            lo = std::min(lo, c.c1 * x + c.c2 * y);
            hi = std::max(hi, c.c1 * x + c.c2 * y);
        }
    const bool maximize = c.type == ttMaximize;
    if (std::isnan(c.from))
        EXPECT_DOUBLE_EQ(range.From, maximize ? lo : hi);
    else
        EXPECT_DOUBLE_EQ(range.From, c.from);
    if (std::isnan(c.to))
        EXPECT_DOUBLE_EQ(range.To, maximize ? hi : lo);
    else
        EXPECT_DOUBLE_EQ(range.To, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SweepRange,
    ::testing::Values(
        // Bounded region: from the worst vertex to the optimum, both ways.
        TSweepCase{"WorkedMax", {{1, 1, LE, 4}, {1, -1, GE, -2}}, 3, 2, ttMaximize, 0, 12},
        TSweepCase{"WorkedMin", {{1, 1, LE, 4}, {1, -1, GE, -2}}, 3, 2, ttMinimize, 12, 0},
        // Minimum 2 on a ray; the region goes on towards larger values, so the
        // sweep comes in from the view's edge.
        TSweepCase{"RayMin", {{1, 1, GE, 2}, {0, 1, GE, 2}}, 0, 1, ttMinimize, NAN, 2},
        // Unbounded objective: from the worst vertex out to the view's edge.
        TSweepCase{"Unbounded", {{1, -1, LE, 1}}, 1, 1, ttMaximize, 0, NAN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SweepRange, NoSweepWithoutARegionOrAnObjective) {
    TGraphView view = ViewFor(W, H);
    TBitmap bmp;
    bmp.SetSize(W, H);
    TSweepRange range;
    for (TTask task : {MakeTask({{1, 1, LE, 1}, {1, 1, GE, 3}}, 1, 1),
                       MakeTask({{1, 1, LE, 4}}, 0, 0), TTask{}}) {
        if (task.FM > 0)
            Solve(task);
        PaintGraph(bmp, task, view, AllOptions(task.FM > 0));
        EXPECT_FALSE(LevelSweepRange(task, view, range));
    }
}

TEST(SweepLevel, EndsExactInBetweenThreeDigitsOfTheSpan) {
    const TSweepRange range{0, 10.0 / 3};
    EXPECT_EQ(SweepLevel(range, 0), 0);
    EXPECT_EQ(SweepLevel(range, 1), 10.0 / 3);
    EXPECT_EQ(SweepLevel(range, 1.5), 10.0 / 3);
    EXPECT_EQ(SweepLevel(range, -1), 0);
    EXPECT_DOUBLE_EQ(SweepLevel(range, 0.5), 1.67);
    EXPECT_DOUBLE_EQ(SweepLevel(TSweepRange{1200, 200}, 0.333), 870);
}

TEST(SweepFrame, TheLastFrameLiesOnTheLevelLineOfThePass) {
    // The sweep's last line is the pass's own level line through the optimum:
    // drawn on a blank picture, the two leave the same red pixels (the label
    // aside, which is only in the frame).
    TTask task = WorkedExample();
    TGraphView view = ViewFor(W, H);
    TBitmap pass, frame;
    pass.SetSize(W, H);
    frame.SetSize(W, H);
    PaintGraph(pass, task, view, AllOptions());
    TSweepRange range;
    ASSERT_TRUE(LevelSweepRange(task, view, range));
    TBitmap line;
    line.SetSize(W, H);
    DrawLevelLine(line.Canvas(), task, view);
    DrawSweepFrame(frame.Canvas(), task, view, SweepLevel(range, 1));
    long long red = 0, missing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (At(line, x, y) == clRed) {
                ++red;
                missing += At(frame, x, y) != clRed;
            }
    EXPECT_GT(red, 100);
    EXPECT_EQ(missing, 0);
}

TEST(SweepFrame, EachFrameIsTheStillPictureWithOnlyItsOwnLine) {
    // The frames of a sweep go into one bitmap, each copied from the still
    // picture again (which puts back only what the last frame drew): each
    // must equal its frame drawn on a fresh copy of the still picture, in the
    // classic colours (a solid line) and the safe ones (dashed), at the
    // design scale and twice it. A full paint between frames is undone whole.
    TTask task = WorkedExample();
    for (const TPaletteKind palette : {TPaletteKind::Classic, TPaletteKind::ColourBlindSafe})
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(scale);
            const int w = W * scale, h = H * scale;
            TGraphView view = ViewFor(w, h);
            view.FDrawScale = scale;
            TGraphOptions options = AllOptions();
            options.FPalette = palette;
            options.FShowLevelLine = false;
            TGraphOptions whole = options;
            whole.FShowLevelLine = true;
            TBitmap frames, fresh;
            frames.SetSize(w, h);
            fresh.SetSize(w, h);
            fresh.Canvas().SetPalette(palette); // as the pass leaves it on frames
            PaintGraph(frames, task, view, options);
            const QImage still = frames.Image().copy();
            TSweepRange range;
            ASSERT_TRUE(LevelSweepRange(task, view, range));
            for (const double t : {0.0, 0.4, 0.41, 0.9, 1.0, 0.2, -1.0}) {
                if (t < 0) // a whole paint over the frames
                    PaintGraph(frames, task, view, whole);
                ASSERT_TRUE(frames.CopyFrom(still));
                ASSERT_TRUE(fresh.CopyFrom(still.copy()));
                DrawSweepFrame(frames.Canvas(), task, view, SweepLevel(range, t));
                DrawSweepFrame(fresh.Canvas(), task, view, SweepLevel(range, t));
                EXPECT_TRUE(frames.Image() == fresh.Image()) << "t = " << t;
            }
            ASSERT_TRUE(frames.CopyFrom(still));
            EXPECT_TRUE(frames.Image() == still);
        }
}

} // namespace
} // namespace kv::test
