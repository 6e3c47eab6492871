// The fitted view and the clean grid: the steps of 1, 2 and 5 times a power
// of ten and their labels, the fitted view of the examples and of made-up
// problems (every vertex and the optimum in the picture, tick labels clear of
// one another, the axes' names and the edge, the region filling the
// picture), the slider zooming about the origin, and the classic view taking
// the clean grid only where its own one does not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FitMeasures.h"
#include "GraphFixture.h"
#include "GraphNumbers.h"
#include "GraphScale.h"
#include "LpFile.h"
#include "Variants.h"

namespace kv::test {
namespace {

struct TStepCase {
    const char* name;
    double scale;
    int mantissa, exponent;
};

class CleanStep : public ::testing::TestWithParam<TStepCase> {};

TEST_P(CleanStep, SmallestOneTwoFiveStepAtLeastFortyPixels) {
    const TStepCase& c = GetParam();
    TTickStep step;
    ASSERT_TRUE(CleanTickStep(c.scale, 40, step));
    EXPECT_EQ(step.Mantissa, c.mantissa);
    EXPECT_EQ(step.Exponent, c.exponent);
    const double pixels = step.Units() * c.scale;
    EXPECT_GE(pixels, 40);
    EXPECT_LT(pixels, 100);
}

INSTANTIATE_TEST_SUITE_P(Graph, CleanStep,
                         ::testing::Values(TStepCase{"FiftyPixelsAUnit", 50, 1, 0},
                                           TStepCase{"ThirtySevenPixelsAUnit", 37, 2, 0},
                                           TStepCase{"ExactlyForty", 40, 1, 0},
                                           TStepCase{"Tiny", 1.7e-7, 5, 8},
                                           TStepCase{"Huge", 4e8, 1, -7},
                                           TStepCase{"HundredthsOfAUnit", 3000, 2, -2},
                                           TStepCase{"TwelveDigits", 6e-11, 1, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CleanStep, NoStepWithoutAScale) {
    TTickStep step;
    EXPECT_FALSE(CleanTickStep(0, 40, step));
    EXPECT_FALSE(CleanTickStep(-1, 40, step));
    EXPECT_FALSE(CleanTickStep(std::numeric_limits<double>::infinity(), 40, step));
    EXPECT_FALSE(CleanTickStep(std::numeric_limits<double>::quiet_NaN(), 40, step));
}

TEST(TickText, ExactDecimalsOfTheStepAndShortExponents) {
    using graph_detail::TickText;
    const struct {
        long long units;
        int exponent;
        bool exponentForm;
        const char* text;
    } cases[] = {
        {3, -1, false, "0.3"},    {-2, -3, false, "-0.002"}, {12, 4, false, "120000"},
        {7, 0, false, "7"},       {0, -7, true, "0"},        {5, -7, true, "5e-7"},
        {15, 11, true, "1.5e12"}, {-4, 9, true, "-4e9"},     {30, -8, true, "3e-7"},
        {1, 15, true, "1e15"},    {25, -2, false, "0.25"},   {10, 0, false, "10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TickText(c.units, c.exponent, c.exponentForm), c.text)
            << c.units << "e" << c.exponent;
}

std::vector<std::string> ExampleFiles() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(KV_EXAMPLES_DIR))
        if (e.path().extension() == ".lp")
            files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

TGraphOptions Fitted() {
    TGraphOptions o = AllOptions();
    o.FFitToRegion = true;
    return o;
}

// What the fitted view must do for any problem: every vertex and optimal
// point inside the picture with its ring, the origin at the lower left when
// the part shown lies in the first quadrant, tick labels clear of one another,
// of the axes' names and of the edge.
void ExpectReadableFit(const TTask& task, const std::string& what) {
    TBitmap bitmap;
    bitmap.SetSize(kDesignWidth, kDesignHeight);
    const TGraphOptions options = Fitted();
    const TGraphView view = PlacedView(bitmap, task, options);
    ASSERT_TRUE(view.Fitted()) << what;
    for (const TPoint2& p : AnswerPoints(task))
        EXPECT_TRUE(RingInside(view, p, kDesignWidth, kDesignHeight))
            << what << ": (" << p.X1 << "; " << p.X2 << ") outside";
    TWorldRect box;
    RegionBox(task, box);
    if (box.Left >= 0 && box.Bottom >= 0) {
        EXPECT_LT(view.FWidthdiv2, kDesignWidth / 5) << what;
        EXPECT_GT(view.FHeightdiv2, kDesignHeight * 4 / 5) << what;
    }
    const TLabelFaults f = TickLabelFaults(bitmap, task, view, options);
    EXPECT_GE(f.Labels, 4) << what;
    EXPECT_EQ(f.Overlapping + f.OnAxisNames + f.Outside, 0) << what << ": " << f.First;
}

class FittedExample : public ::testing::TestWithParam<std::string> {};

TEST_P(FittedExample, ShowsTheAnswerWithReadableLabels) {
    TTask task;
    std::string error;
    ASSERT_TRUE(ReadLpFile(std::string(KV_EXAMPLES_DIR) + "/" + GetParam(), task, error)) << error;
    Solve(task);
    ExpectReadableFit(task, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Graph, FittedExample, ::testing::ValuesIn(ExampleFiles()),
                         [](const auto& info) {
                             std::string n = info.param.substr(0, info.param.size() - 3);
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// Made-up problems of every kind, and the region filling the picture: the
// median share at least 15 % in the fitted view (the classic view's is a few
// per cent).
TEST(FittedView, MadeUpProblemsReadableAndFilled) {
    std::vector<double> classicShares, fittedShares;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        TTask task = MakeVariant({TVariantKind::Mixed, 0}, seed).Task;
        Solve(task);
        ExpectReadableFit(task, "seed " + std::to_string(seed));
        if (task.FAnswer.Vertices.empty())
            continue;
        TBitmap bitmap;
        bitmap.SetSize(kDesignWidth, kDesignHeight);
        const TGraphView classic = PlacedView(bitmap, task, AllOptions());
        const TGraphView fitted = PlacedView(bitmap, task, Fitted());
        classicShares.push_back(RegionShare(task, classic, kDesignWidth, kDesignHeight));
        fittedShares.push_back(RegionShare(task, fitted, kDesignWidth, kDesignHeight));
    }
    ASSERT_GT(fittedShares.size(), 50u);
    EXPECT_GE(Median(fittedShares), 0.15);
    EXPECT_GT(Median(fittedShares), 3 * Median(classicShares));
}

// Data of any size: the fitted view's labels stay readable from 1e-7 to 1e12.
TEST(FittedView, DataOfAnySize) {
    for (double unit : {1e-7, 1e-3, 0.37, 1.0, 250.0, 1e4, 1e9, 1e12}) {
        TTask task = MakeTask({{1, 1, LE, 4 * unit}, {1, -1, GE, -2 * unit}}, 3, 2);
        Solve(task);
        ExpectReadableFit(task, "unit " + std::to_string(unit));
    }
}

TEST(FittedView, SliderZoomsAboutTheOrigin) {
    const TTask task = WorkedExample();
    TBitmap bitmap;
    bitmap.SetSize(kDesignWidth, kDesignHeight);
    TGraphView view = ViewFor(kDesignWidth, kDesignHeight);
    PlaceView(bitmap.Canvas(), task, view, Fitted());
    const int col = view.FWidthdiv2, row = view.FHeightdiv2;
    const double scale = view.GetGraphScale();
    view.FScalePosition = 50;
    PlaceView(bitmap.Canvas(), task, view, Fitted());
    EXPECT_EQ(view.FWidthdiv2, col);
    EXPECT_EQ(view.FHeightdiv2, row);
    EXPECT_DOUBLE_EQ(view.GetGraphScale(), 2 * scale);
}

// The window's view after a fitted pass goes back to the classic one when the
// fit is switched off: the origin at the halves, the automatic scale.
TEST(FittedView, ClassicAgainAfterTheFit) {
    const TTask task = WorkedExample();
    TBitmap bitmap;
    bitmap.SetSize(kDesignWidth, kDesignHeight);
    TGraphView view = ViewFor(kDesignWidth, kDesignHeight);
    PaintGraph(bitmap, task, view, Fitted());
    ASSERT_TRUE(view.Fitted());
    PaintGraph(bitmap, task, view, AllOptions());
    EXPECT_FALSE(view.Fitted());
    EXPECT_EQ(view.FWidthdiv2, 342);
    EXPECT_EQ(view.FHeightdiv2, 297);
    EXPECT_DOUBLE_EQ(view.FGraphScale, 37);
}

// A region without bound shows the way it runs: the view reaches beyond the
// last vertex along the region's extreme ray at least as far again as the
// vertices reach.
TEST(FittedView, UnboundedRegionShowsItsDirection) {
    TTask task = MakeTask({{1, -2, LE, 2}, {-3, 1, LE, 3}, {1, 1, GE, 1.5}}, 1, 2);
    Solve(task);
    ASSERT_TRUE(task.FAnswer.RegionUnbounded);
    TBitmap bitmap;
    bitmap.SetSize(kDesignWidth, kDesignHeight);
    const TGraphView view = PlacedView(bitmap, task, Fitted());
    const TWorldRect rect = VisibleRectOf(view);
    double reach = 0;
    for (const TAnswerVertex& v : task.FAnswer.Vertices)
        reach = std::max({reach, v.X1, v.X2});
    for (const auto& [v, d] :
         {std::pair{task.FAnswer.Vertices.front(), task.FAnswer.FirstDirection},
          std::pair{task.FAnswer.Vertices.back(), task.FAnswer.LastDirection}}) {
        const double n = std::hypot(d.X1, d.X2);
        const double x1 = v.X1 + d.X1 / n * reach, x2 = v.X2 + d.X2 / n * reach;
        EXPECT_TRUE(x1 >= rect.Left && x1 <= rect.Right && x2 >= rect.Bottom && x2 <= rect.Top)
            << x1 << " " << x2;
    }
    EXPECT_GT(RegionShare(task, view, kDesignWidth, kDesignHeight), 0.3);
}

// An empty region: every row's intercepts are in the picture, and a question
// picture (nothing of the answer shown) is framed by the intercepts too.
TEST(FittedView, InterceptsFrameAnEmptyRegionAndAQuestion) {
    for (bool question : {false, true}) {
        TTask task = question ? MakeTask({{1, 1, LE, 4}, {1, 0, LE, 20}, {0, 1, LE, 30}}, 1, 1)
                              : MakeTask({{1, 1, LE, 2}, {2, 1, GE, 12}, {1, -1, LE, -8}}, 1, 1);
        Solve(task);
        TGraphOptions options = Fitted();
        if (question)
            options.FShowShading = options.FShowOptimum = options.FShowVertices =
                options.FShowOptimalSet = false;
        TBitmap bitmap;
        bitmap.SetSize(kDesignWidth, kDesignHeight);
        const TGraphView view = PlacedView(bitmap, task, options);
        for (int i = 0; i < task.FM; ++i) {
            const double a1 = task.A[i][0], a2 = task.A[i][1], b = task.B[i];
            if (a1 != 0) {
                EXPECT_TRUE(RingInside(view, {b / a1, 0}, kDesignWidth, kDesignHeight)) << i;
            }
            if (a2 != 0) {
                EXPECT_TRUE(RingInside(view, {0, b / a2}, kDesignWidth, kDesignHeight)) << i;
            }
        }
    }
}

// The classic view keeps its whole-unit grid where it reads (the worked
// example: labels 1 to 9 every 37 pixels) and takes the clean grid where it
// does not: a grid too dense (data near 1e4 and 1e9) or no label in the
// picture (an intercept of 0.3).
TEST(ClassicView, CleanGridOnlyWhereTheClassicOneFails) {
    const auto labels = [](const TTask& task) {
        TBitmap bitmap;
        bitmap.SetSize(kDesignWidth, kDesignHeight);
        const TGraphView view = PlacedView(bitmap, task, AllOptions());
        TRecordingCanvas rec(bitmap.Canvas());
        DrawGrid(rec, view, AllOptions(), true, &task);
        std::vector<std::string> texts;
        for (const auto& t : rec.Texts)
            texts.push_back(t.first);
        const TLabelFaults f = TickLabelFaults(bitmap, task, view, AllOptions());
        EXPECT_EQ(f.Overlapping, 0) << f.First;
        return texts;
    };
    const std::vector<std::string> worked = labels(WorkedExample());
    // The classic grid of whole units: 9 ticks each way on each axis, less
    // the few the label placer leaves out (cut by the edge, on an axis name).
    EXPECT_LE(worked.size(), 9u * 4);
    EXPECT_GE(worked.size(), 9u * 4 - 4);
    for (const std::string& t : worked)
        EXPECT_EQ(t.find_first_not_of("-0123456789"), std::string::npos) << t;
    EXPECT_EQ(worked.front(), "-1");
    const struct {
        double b;
        const char* label; // a label the clean grid writes
    } cases[] = {{1e4, "5000"}, {1e9, "5e8"}, {0.3, "0.1"}};
    for (const auto& c : cases) {
        TTask task = MakeTask({{1, 1, LE, c.b}}, 1, 1);
        Solve(task);
        const std::vector<std::string> texts = labels(task);
        EXPECT_GE(texts.size(), 4u) << c.b;
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.label), texts.end()) << c.b;
    }
}

} // namespace
} // namespace kv::test
