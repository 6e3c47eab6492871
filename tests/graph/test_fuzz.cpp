// The pass on random and extreme problems, sizes and slider positions: it must
// never throw, and ASan/UBSan must stay quiet (any report aborts the test).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

#include "GraphFixture.h"
#include "RandomCases.h"
#include "Report.h"

using namespace kv;
using namespace kv::test;

namespace {

double Extreme(std::mt19937_64& rng) {
    static const double values[] = {0,      1,       -1,       0.5,     4,        -2,
                                    1e300,  -1e300,  1e-300,   -1e-300, 1e150,    -1e150,
                                    1e-150, DBL_MAX, -DBL_MAX, DBL_MIN, 4.9e-324, 1e9,
                                    -1e9,   1e-9,    123.456,  3,       -7,       1e20};
    std::uniform_int_distribution<int> pick(0, 3);
    switch (pick(rng)) {
    case 0:
        return values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(rng)];
    case 1:
    case 2:
        return static_cast<double>(std::uniform_int_distribution<int>(-10, 10)(rng));
    default: {
        const double mant = std::uniform_real_distribution<double>(-1, 1)(rng);
        return std::ldexp(mant, std::uniform_int_distribution<int>(-1000, 1000)(rng));
    }
    }
}

TTask RandomTask(std::mt19937_64& rng) {
    TTask t;
    t.FM = std::uniform_int_distribution<int>(1, 10)(rng);
    for (int i = 0; i < t.FM; ++i) {
        const bool zeroRow = std::uniform_int_distribution<int>(0, 7)(rng) == 0;
        t.A.push_back({zeroRow ? 0 : Extreme(rng), zeroRow ? 0 : Extreme(rng)});
        t.B.push_back(Extreme(rng));
        t.S.push_back(static_cast<TSign>(std::uniform_int_distribution<int>(0, 2)(rng)));
    }
    t.C = {Extreme(rng), Extreme(rng)};
    t.FTaskType = std::uniform_int_distribution<int>(0, 1)(rng);
    TPlainTextSink sink;
    try {
        SolveTask(t, sink);
    } catch (const EMathError&) {
        // An overflow in the solve leaves the flags as they were; the window
        // still paints after the error box.
    }
    return t;
}

} // namespace

TEST(Fuzz, RandomAndExtremeProblemsSizesAndSliders) {
    std::mt19937_64 rng(20240515);
    const std::pair<int, int> sizes[] = {{0, 0},     {1, 1},    {3, 3},    {4, 4},
                                         {5, 7},     {64, 48},  {2000, 3}, {3, 900},
                                         {160, 900}, {900, 60}, {684, 595}};
    const int iterations = RandomCases(1500);
    int passes = 0, problemPasses = 0, fills = 0;
    for (int iter = 0; iter < iterations; ++iter) {
        const TTask task = RandomTask(rng);
        const auto [w, h] = sizes[iter % std::size(sizes)];
        TBitmap bmp;
        bmp.SetSize(w, h);
        TGraphView view = ViewFor(w, h, std::uniform_int_distribution<int>(1, 50)(rng));
        TGraphOptions options = AllOptions();
        options.FShowGrid = rng() % 2;
        options.FShowGradientArrow = rng() % 4 != 0;
        options.FShowShading = rng() % 4 != 0;
        options.FShowHatching = rng() % 4 != 0;
        TRecordingCanvas rec(bmp.Canvas());
        ASSERT_NO_THROW({
            PaintGraph(bmp, task, view, options);
            PaintRecorded(rec, task, view, options);
        }) << "iteration "
           << iter;
        passes += 2;
        problemPasses += !rec.Calls({"SetFontColor($0000FF)", "SetPenColor($008000)"}).empty();
        // Every flood fill of the shading comes after its brush is made green.
        const std::string green = "SetBrushColor(" + TRecordingCanvas::Hex(clMoneyGreen) + ")";
        fills += static_cast<int>(rec.Calls({green.c_str()}).size());
    }
    // The problem's own drawing was reached often, fills included (only
    // problems with a feasible point fill).
    EXPECT_GT(problemPasses, iterations / 5);
    EXPECT_GT(fills, iterations / 30); // 14 of the first 300, 80 of 1500
    EXPECT_EQ(passes, 2 * iterations);
}

TEST(Fuzz, MalformedTasksAndViewsDrawTheFrameOnly) {
    TTask shortRows = MakeTask({{1, 1, LE, 4}}, 1, 1);
    shortRows.FM = 5; // more rows claimed than held
    TTask noObjective = MakeTask({{1, 1, LE, 4}}, 1, 1);
    noObjective.C.clear();
    TTask nan =
        MakeTask({{std::nan(""), 1, LE, 4}, {1, std::numeric_limits<double>::infinity(), GE, 1}},
                 std::nan(""), 1);
    nan.FTaskSolved = true;
    nan.sx = std::nan("");
    for (TTask* t : {&shortRows, &noObjective, &nan}) {
        for (int slider : {-5, 0, 1, 50, 1000}) {
            TBitmap bmp;
            bmp.SetSize(100, 80);
            TGraphView view = ViewFor(100, 80, slider);
            TGraphOptions options = AllOptions();
            EXPECT_NO_THROW(PaintGraph(bmp, *t, view, options));
        }
    }
    // A view whose origin no bitmap can have.
    TBitmap bmp;
    bmp.SetSize(10, 10);
    TGraphView view = ViewFor(10, 10);
    view.FWidthdiv2 = std::numeric_limits<int>::max();
    view.FHeightdiv2 = std::numeric_limits<int>::min();
    EXPECT_NO_THROW(PaintGraph(bmp, WorkedExample(), view, AllOptions()));
}

namespace {

// A coefficient of a problem a student might enter: small whole numbers and
// halves, zero now and then.
double SmallCoefficient(std::mt19937_64& rng) {
    return std::uniform_int_distribution<int>(-12, 12)(rng) / 2.0;
}

} // namespace

// No shading outside what may be shaded (CountShading), over random problems
// of one to four rows, bitmap sizes and slider positions, with the other
// drawings switched on and off.
TEST(Fuzz, ShadingNeverLeavesTheRegion) {
    std::mt19937_64 rng(8);
    long long outside = 0, shaded = 0;
    int shadedPasses = 0, failures = 0;
    const int iterations = RandomCases(3000);
    for (int iter = 0; iter < iterations; ++iter) {
        TTask t;
        t.FM = std::uniform_int_distribution<int>(1, 4)(rng);
        for (int i = 0; i < t.FM; ++i) {
            t.A.push_back({SmallCoefficient(rng), SmallCoefficient(rng)});
            t.B.push_back(SmallCoefficient(rng) * 2);
            // "=" rows now and then; mostly inequalities.
            t.S.push_back(std::uniform_int_distribution<int>(0, 9)(rng) == 0
                              ? EQ
                              : static_cast<TSign>(std::uniform_int_distribution<int>(
                                    static_cast<int>(GE), static_cast<int>(LE))(rng)));
        }
        t.C = {SmallCoefficient(rng), SmallCoefficient(rng)};
        t.FTaskType = std::uniform_int_distribution<int>(0, 1)(rng);
        TPlainTextSink sink;
        SolveTask(t, sink);
        const int w = iter % 4 == 0 ? 684 : std::uniform_int_distribution<int>(40, 700)(rng);
        const int h = iter % 4 == 0 ? 595 : std::uniform_int_distribution<int>(40, 700)(rng);
        const int slider = iter % 3 == 0 ? 25 : std::uniform_int_distribution<int>(1, 50)(rng);
        TBitmap bmp;
        bmp.SetSize(w, h);
        TGraphView view = ViewFor(w, h, slider);
        TGraphOptions options = AllOptions();
        options.FShowGrid = rng() % 2;
        options.FShowGradientArrow = rng() % 2;
        options.FShowHatching = rng() % 2;
        PaintGraph(bmp, t, view, options);
        const TShadeCount n = CountShading(bmp, t, view);
        if (n.outside > 0 && failures++ < 5)
            ADD_FAILURE() << n.outside << " shaded pixels outside in iteration " << iter << " at "
                          << w << "x" << h << ", slider " << slider << ": first at (" << n.firstX
                          << ", " << n.firstY << ")";
        outside += n.outside;
        shaded += n.shaded;
        shadedPasses += n.shaded > 0;
    }
    EXPECT_EQ(outside, 0);
    // Most passes shade something (those of infeasible problems nothing), so
    // the check had pixels to judge.
    EXPECT_GT(shadedPasses, iterations * 2 / 5);
    EXPECT_GT(shaded, iterations * 25000LL / 3);
}
