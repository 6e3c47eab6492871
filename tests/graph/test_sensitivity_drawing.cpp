// The sensitivity analysis on the graph: the cone of gradients at the optimal
// vertex, the lines through it and the vertex's slide for a pointed row, drawn
// where the exact analysis puts them, and nothing for an answer that is not a
// single point.
#include <cmath>
#include <numbers>

#include "GraphFixture.h"
#include "PixelHelpers.h"
#include "Sensitivity.h"

namespace kv::test {
namespace {

constexpr int W = 684, H = 595;

// The worked example of examples/: x1 + x2 <= 4 (A), x1 <= 3 (B),
// 3 x1 + 2 x2 -> max, optimum (3; 1). The cone runs from B's normal (1, 0)
// to A's normal (1, 1); as B's b moves the vertex slides along A from (0; 4)
// to (4; 0), as A's b moves it slides up x1 = 3 from (3; 0) without end.
TTask Example() {
    TTask t = MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2);
    Solve(t);
    return t;
}

TGraphOptions SensitivityOptions(TPaletteKind palette, int row = -1) {
    TGraphOptions o = AllOptions();
    o.FShowSensitivity = true;
    o.FSensitivityRow = row;
    o.FPalette = palette;
    return o;
}

// The pixel at `fraction` of the cone's radius from the apex, at `degrees`
// (x2 upwards).
TColor ConeProbe(TBitmap& bmp, const TSensitivityFigure& f, double degrees, double fraction) {
    const double a = degrees * std::numbers::pi / 180, r = kSensitivityConeRadius * fraction;
    return At(bmp, static_cast<int>(std::lround(f.ApexX + r * std::cos(a))),
              static_cast<int>(std::lround(f.ApexY - r * std::sin(a))));
}

long long CountColour(TBitmap& bmp, TColor c) {
    long long n = 0;
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x)
            n += At(bmp, x, y) == c;
    return n;
}

class SensitivityDrawing : public ::testing::TestWithParam<TPaletteKind> {};

TEST_P(SensitivityDrawing, ConeAtTheVertexBetweenTheBindingNormals) {
    const TTask task = Example();
    const TGraphOptions options = SensitivityOptions(GetParam());
    const TGraphPalette& palette = GraphPalette(GetParam());
    TBitmap bmp;
    bmp.SetSize(W, H);
    TGraphView view = ViewFor(W, H);
    PaintGraph(bmp, task, view, options);

    const TSensitivityFigure f = SensitivityFigure(task, view, options);
    ASSERT_TRUE(f.Shown);
    int vx = 0, vy = 0;
    ASSERT_TRUE(view.WorldToPixel(3, 1, vx, vy));
    EXPECT_EQ(f.ApexX, vx);
    EXPECT_EQ(f.ApexY, vy);
    EXPECT_FALSE(f.Whole);
    EXPECT_DOUBLE_EQ(f.FirstX, 1);
    EXPECT_DOUBLE_EQ(f.FirstY, 0);
    EXPECT_NEAR(f.LastX, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(f.LastY, std::sqrt(0.5), 1e-15);
    EXPECT_EQ(f.Lines, (std::vector<int>{0, 1}));
    EXPECT_FALSE(f.Slide);

    // Inside the cone (0 to 45 degrees; the gradient at 33.7 degrees) it is
    // shaded, outside it is not.
    for (double degrees : {8.0, 20.0, 42.0})
        EXPECT_EQ(ConeProbe(bmp, f, degrees, 0.7), palette.SensitivityCone) << degrees;
    for (double degrees : {-25.0, 60.0, 150.0})
        EXPECT_NE(ConeProbe(bmp, f, degrees, 0.7), palette.SensitivityCone) << degrees;
    // The gradient's arrow from the apex at 33.7 degrees.
    const double a = std::atan2(2.0, 3.0);
    EXPECT_EQ(At(bmp, static_cast<int>(std::lround(vx + 40 * std::cos(a))),
                 static_cast<int>(std::lround(vy - 40 * std::sin(a)))),
              palette.Arrow);
    // A's line is marked, dashed, in the lines' colour away from the cone:
    // most points of it from (0.2; 3.8) to (2; 2) are of that colour.
    int marked = 0, probes = 0;
    for (double x1 = 0.2; x1 <= 2; x1 += 0.05, ++probes) {
        int lx = 0, ly = 0;
        ASSERT_TRUE(view.WorldToPixel(x1, 4 - x1, lx, ly));
        marked += At(bmp, lx, ly) == palette.BindingLines;
    }
    EXPECT_GT(marked, probes / 2);
}

TEST_P(SensitivityDrawing, SlideOfThePointedRowEndsWhereTheAnalysisStops) {
    const TTask task = Example();
    const TGraphPalette& palette = GraphPalette(GetParam());
    TBitmap bmp;
    bmp.SetSize(W, H);
    TGraphView view = ViewFor(W, H);

    // B's b from 0 to 4: the vertex along A from (0; 4) to (4; 0).
    TGraphOptions options = SensitivityOptions(GetParam(), 1);
    PaintGraph(bmp, task, view, options);
    TSensitivityFigure f = SensitivityFigure(task, view, options);
    const TSensitivity s = AnalyseSensitivity(task);
    ASSERT_EQ(s.Rows.size(), 2u);
    EXPECT_EQ(s.Rows[1].Down.Stop, (TPoint2{0, 4}));
    EXPECT_EQ(s.Rows[1].Up.Stop, (TPoint2{4, 0}));
    ASSERT_TRUE(f.Slide);
    int x = 0, y = 0;
    ASSERT_TRUE(view.WorldToPixel(0, 4, x, y));
    EXPECT_EQ(f.DownX, x);
    EXPECT_EQ(f.DownY, y);
    ASSERT_TRUE(view.WorldToPixel(4, 0, x, y));
    EXPECT_EQ(f.UpX, x);
    EXPECT_EQ(f.UpY, y);
    EXPECT_FALSE(f.DownOpen);
    EXPECT_FALSE(f.UpOpen);
    for (const auto& [x1, x2] : {std::pair{1.0, 3.0}, std::pair{3.6, 0.4}, std::pair{0.0, 4.0}}) {
        ASSERT_TRUE(view.WorldToPixel(x1, x2, x, y));
        EXPECT_EQ(At(bmp, x, y), palette.Slide) << x1 << "; " << x2;
    }

    // A's b from 3 up without end: the vertex up x1 = 3 from (3; 0) to the
    // view's top edge, that end open.
    options.FSensitivityRow = 0;
    PaintGraph(bmp, task, view, options);
    f = SensitivityFigure(task, view, options);
    EXPECT_FALSE(s.Rows[0].Up.Bound.has_value());
    ASSERT_TRUE(f.Slide);
    ASSERT_TRUE(view.WorldToPixel(3, 0, x, y));
    EXPECT_EQ(f.DownX, x);
    EXPECT_EQ(f.DownY, y);
    EXPECT_FALSE(f.DownOpen);
    EXPECT_TRUE(f.UpOpen);
    EXPECT_EQ(f.UpX, x);
    EXPECT_LE(f.UpY, 1);
    ASSERT_TRUE(view.WorldToPixel(3, 2.5, x, y));
    EXPECT_EQ(At(bmp, x + 1, y), palette.Slide);
    ASSERT_TRUE(view.WorldToPixel(3, 5.5, x, y));
    EXPECT_EQ(At(bmp, x + 1, y), palette.Slide);
}

INSTANTIATE_TEST_SUITE_P(Palettes, SensitivityDrawing,
                         ::testing::Values(TPaletteKind::Classic, TPaletteKind::ColourBlindSafe),
                         [](const auto& info) {
                             return info.param == TPaletteKind::Classic ? "Classic" : "Safe";
                         });

struct TNoFigureCase {
    const char* name;
    std::vector<Row> rows;
    double c1, c2;
    bool on; // the option
};

void PrintTo(const TNoFigureCase& c, std::ostream* os) {
    *os << c.name;
}

class SensitivityDrawingNone : public ::testing::TestWithParam<TNoFigureCase> {};

TEST_P(SensitivityDrawingNone, NothingOfItIsDrawn) {
    const TNoFigureCase& c = GetParam();
    TTask task = MakeTask(c.rows, c.c1, c.c2);
    Solve(task);
    TGraphOptions options = SensitivityOptions(TPaletteKind::Classic, 0);
    options.FShowSensitivity = c.on;
    TBitmap bmp;
    bmp.SetSize(W, H);
    TGraphView view = ViewFor(W, H);
    PaintGraph(bmp, task, view, options);
    EXPECT_FALSE(SensitivityFigure(task, view, options).Shown);
    const TGraphPalette& palette = GraphPalette();
    EXPECT_EQ(CountColour(bmp, palette.SensitivityCone), 0);
    EXPECT_EQ(CountColour(bmp, palette.BindingLines), 0);
    EXPECT_EQ(CountColour(bmp, palette.Slide), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SensitivityDrawingNone,
    ::testing::Values(TNoFigureCase{"OptionOff", {{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2, false},
                      TNoFigureCase{"SegmentOfOptima", {{1, 1, LE, 4}, {1, 0, LE, 3}}, 1, 1, true},
                      TNoFigureCase{"Unbounded", {{1, -1, LE, 2}}, 1, 1, true},
                      TNoFigureCase{"Infeasible", {{1, 1, LE, 1}, {1, 1, GE, 3}}, 1, 1, true},
                      TNoFigureCase{"NoObjective", {{1, 1, LE, 4}}, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kv::test
