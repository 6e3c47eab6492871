// Shading and hatching: the side factor, the stop rule of the walks, which
// constraints take part, and the fills on real pixels.
#include <gtest/gtest.h>

#include <ostream>

#include "GraphFixture.h"
#include "PixelHelpers.h"

using namespace kv;
using namespace kv::test;

struct SideCase {
    const char* name;
    // Tests are listed by the case name, not by the bytes of the case.
    friend void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }
    double a1, a2, b;
    TSign sign;
    TWorldPoint P1;
    int side;
};

class SideFactor : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideFactor, ProbeAQuarterUnitAlongTheNormal) {
    const SideCase& c = GetParam();
    EXPECT_EQ(DomainSideFactor(c.a1, c.a2, c.b, c.sign, c.P1), c.side);
}

INSTANTIATE_TEST_SUITE_P(Domains, SideFactor,
                         ::testing::Values(
                             // x1 + x2 <= 4: allowed below, against (1, 1).
                             SideCase{"SumLessEqual", 1, 1, 4, LE, {9, -5}, -1},
                             SideCase{"SumGreaterEqual", 1, 1, 4, GE, {9, -5}, 1},
                             // -x1 + x2 <= 1: (1, a2/a1) = (1, -1) points below the line: allowed.
                             SideCase{"AntiDiagonalLessEqual", -1, 1, 1, LE, {3, 4}, 1},
                             // Horizontal x2 <= 3: the probe is 0.25 above, outside: side -1.
                             SideCase{"HorizontalLessEqual", 0, 1, 3, LE, {10, 3}, -1},
                             SideCase{"HorizontalGreaterEqual", 0, 1, 3, GE, {10, 3}, 1},
                             // Negative a1 turns the direction (1, a2/a1) round.
                             SideCase{"NegativeA1GreaterEqual", -2, 0, -4, GE, {2, 5}, -1},
                             SideCase{"VerticalLessEqual", 1, 0, 5, LE, {5, 8}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct TStroke {
    int ix, iy, jx, jy;
};

// The hatch strokes of a DrawFunctionDomains call, from the recorded moves.
std::vector<TStroke> Strokes(const std::vector<std::string>& log) {
    std::vector<TStroke> out;
    for (std::size_t i = 0; i + 1 < log.size(); ++i) {
        TStroke s{};
        if (std::sscanf(log[i].c_str(), "MoveTo(%d,%d)", &s.ix, &s.iy) == 2 &&
            std::sscanf(log[i + 1].c_str(), "LineTo(%d,%d)", &s.jx, &s.jy) == 2)
            out.push_back(s);
    }
    return out;
}

// Hatching only, on a view of scale 1.
std::vector<TStroke> HatchOnScale1(const TTask& task, int width, int height) {
    TBitmap bmp;
    bmp.SetSize(width, height);
    TRecordingCanvas rec(bmp.Canvas());
    TGraphView view = ViewFor(width, height);
    TGraphOptions options = AllOptions();
    view.FGraphScale = 1;
    options.FShowShading = false;
    DrawFunctionDomains(rec, task, view, options);
    return Strokes(rec.Log);
}

} // namespace

struct StopCase {
    const char* name;
    // Tests are listed by the case name, not by the bytes of the case.
    friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
    Row row;
    int width, height;
    std::vector<TStroke> strokes;
};

class StopRule : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopRule, StrokesUntilTheOffsetPixelPassesAFarEdge) {
    const StopCase& c = GetParam();
    const auto strokes = HatchOnScale1(MakeTask({c.row}, 1, 1), c.width, c.height);
    ASSERT_EQ(strokes.size(), c.strokes.size());
    for (std::size_t k = 0; k < strokes.size(); ++k) {
        EXPECT_EQ(strokes[k].ix, c.strokes[k].ix) << k;
        EXPECT_EQ(strokes[k].iy, c.strokes[k].iy) << k;
        EXPECT_EQ(strokes[k].jx, c.strokes[k].jx) << k;
        EXPECT_EQ(strokes[k].jy, c.strokes[k].jy) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Domains, StopRule,
    ::testing::Values(
        // x2 <= 3 on 20 x 20: the border points are exchanged, the walk runs
        // left to right in steps of 7 and ends once the column passes 20;
        // strokes go down (side -1), 10 pixels.
        StopCase{"HorizontalEndsPastTheWidth",
                 {0, 1, LE, 3},
                 20,
                 20,
                 {{0, 7, 0, 17}, {7, 7, 7, 17}, {14, 7, 14, 17}, {21, 7, 21, 17}}},
        // A column equal to the width does not end the walk.
        StopCase{"ColumnEqualToTheWidthGoesOn",
                 {0, 1, LE, 3},
                 21,
                 20,
                 {{0, 7, 0, 17}, {7, 7, 7, 17}, {14, 7, 14, 17}, {21, 7, 21, 17}, {28, 7, 28, 17}}},
        // x1 <= 5: top to bottom, strokes to the left, ends past the height.
        StopCase{"VerticalEndsPastTheHeight",
                 {1, 0, LE, 5},
                 20,
                 20,
                 {{15, 0, 5, 0}, {15, 7, 5, 7}, {15, 14, 5, 14}, {15, 21, 5, 21}}},
        StopCase{"RowEqualToTheHeightGoesOn",
                 {1, 0, LE, 5},
                 20,
                 21,
                 {{15, 0, 5, 0}, {15, 7, 5, 7}, {15, 14, 5, 14}, {15, 21, 5, 21}, {15, 28, 5, 28}}},
        // x1 >= 5: the strokes go right and the first one's end is already past
        // the width; the test comes after the stroke, so there is one.
        StopCase{"FallingEndsAfterOneStep", {1, 0, GE, 5}, 20, 20, {{15, 0, 25, 0}}},
        // x2 >= -3 from the left: strokes up; the walk ends on the width.
        StopCase{"StrokesUpwards",
                 {0, 1, GE, -3},
                 14,
                 20,
                 {{0, 13, 0, 3}, {7, 13, 7, 3}, {14, 13, 14, 3}, {21, 13, 21, 3}}},
        // A rising line whose first stroke ends above the top edge.
        StopCase{"RisingEndsAfterOneStep", {-1, 1, GE, 14}, 20, 20, {{0, 6, -10, -4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Domains, DiagonalStrokesRunIntoTheAllowedSide) {
    // The worked example at 684 x 595, scale 37: x1 + x2 <= 4 strokes
    // (-10, +10) in pixels, towards the origin; x1 - x2 >= -2 strokes
    // (+10, +10), below its line.
    const TTask task = WorkedExample();
    TBitmap bmp;
    bmp.SetSize(684, 595);
    TRecordingCanvas rec(bmp.Canvas());
    TGraphView view = ViewFor(684, 595);
    TGraphOptions options = AllOptions();
    view.FGraphScale = 37;
    options.FShowShading = false;
    DrawFunctionDomains(rec, task, view, options);
    const auto strokes = Strokes(rec.Log);
    ASSERT_GT(strokes.size(), 20u);
    // The first stroke of A starts at its top border point (193, 0).
    EXPECT_EQ(strokes[0].ix, 193);
    EXPECT_EQ(strokes[0].iy, 0);
    EXPECT_EQ(strokes[1].ix, 198);
    EXPECT_EQ(strokes[1].iy, 5);
    bool inB = false;
    for (const TStroke& s : strokes) {
        if (s.ix == 0 && s.iy == 565)
            inB = true;
        EXPECT_EQ(s.jx - s.ix, inB ? 10 : -10);
        EXPECT_EQ(s.jy - s.iy, 10);
    }
    EXPECT_TRUE(inB);
}

TEST(Domains, EqualityAndZeroRowsTakeNoPartAndLeaveTheCanvasAlone) {
    TTask task = MakeTask({{1, 1, EQ, 4}, {0, 0, LE, 1}, {2, 1, EQ, 6}}, 1, 1);
    Solve(task);
    TBitmap bmp;
    bmp.SetSize(684, 595);
    TRecordingCanvas rec(bmp.Canvas());
    TGraphView view = ViewFor(684, 595);
    TGraphOptions options = AllOptions();
    view.FGraphScale = AutoGraphScale(task, view, options);
    DrawFunctionDomains(rec, task, view, options);
    EXPECT_TRUE(rec.Log.empty());
}

TEST(Domains, PenIsSetEvenWithBothOptionsOff) {
    TTask task = MakeTask({{1, 1, LE, 4}}, 1, 1);
    Solve(task);
    TBitmap bmp;
    bmp.SetSize(100, 100);
    TRecordingCanvas rec(bmp.Canvas());
    TGraphView view = ViewFor(100, 100);
    TGraphOptions options = AllOptions();
    view.FGraphScale = AutoGraphScale(task, view, options);
    options.FShowShading = false;
    options.FShowHatching = false;
    DrawFunctionDomains(rec, task, view, options);
    EXPECT_EQ(rec.Log, (std::vector<std::string>{"SetPenWidth(1)", "SetPenColor($FF0000)",
                                                 "SetPenStyle(psSolid)"}));
}

// Sample pixels of a whole pass at the design size.
struct ShadeCase {
    const char* name;
    // Tests are listed by the case name, not by the bytes of the case.
    friend void PrintTo(const ShadeCase& c, std::ostream* os) { *os << c.name; }
    std::vector<Row> rows;
    double c1, c2;
    std::vector<std::pair<TWorldPoint, TColor>> probes;
};

class Shading : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(Shading, WhichAreasAreShaded) {
    const ShadeCase& c = GetParam();
    TTask task = MakeTask({}, c.c1, c.c2);
    for (const Row& r : c.rows) {
        task.A.push_back({r.a1, r.a2});
        task.B.push_back(r.b);
        task.S.push_back(r.sign);
    }
    task.FM = static_cast<int>(c.rows.size());
    Solve(task);
    TBitmap bmp;
    bmp.SetSize(684, 595);
    TGraphView view = ViewFor(684, 595);
    TGraphOptions options = AllOptions();
    options.FShowGrid = false;
    options.FShowGradientArrow = false;
    options.FShowHatching = false;
    PaintGraph(bmp, task, view, options);
    for (const auto& [p, colour] : c.probes) {
        int col = 0, row = 0;
        ASSERT_TRUE(view.WorldToPixel(p.x1, p.x2, col, row));
        EXPECT_EQ(At(bmp, col, row), colour) << "(" << p.x1 << ", " << p.x2 << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Domains, Shading,
                         ::testing::Values(
                             // Solved: only the feasible quadrilateral.
                             ShadeCase{"Solved",
                                       {{1, 1, LE, 4}, {1, -1, GE, -2}},
                                       3,
                                       2,
                                       {{{1, 1.2}, clMoneyGreen},
                                        {{3.4, 0.3}, clMoneyGreen},
                                        {{3, 3}, clWhite},
                                        {{-1, -1}, clWhite},
                                        {{6, 1}, clWhite}}},
                             // No feasible point: no shading at all, not even on each row's own
                             // side, which would read as a region.
                             ShadeCase{"Infeasible",
                                       {{1, 1, LE, 1}, {1, 1, GE, 3}},
                                       1,
                                       1,
                                       {{{0.3, 0.3}, clWhite},
                                        {{1, 1}, clWhite},
                                        {{3, 3}, clWhite},
                                        {{-1, 0.5}, clWhite},
                                        {{0.5, -1}, clWhite}}},
                             // Unbounded: the open region up to the bitmap's edges.
                             ShadeCase{"Unbounded",
                                       {{1, -1, GE, -2}, {1, 0, GE, 1}},
                                       1,
                                       1,
                                       {{{2, 1}, clMoneyGreen},
                                        {{1.5, 3.2}, clMoneyGreen},
                                        {{0.5, 1}, clWhite},
                                        {{1.1, 4}, clWhite}}},
                             // An equality constraint: probes never fall exactly on its line.
                             ShadeCase{"WithEquality",
                                       {{1, 1, LE, 4}, {1, -1, EQ, 0}},
                                       1,
                                       1,
                                       {{{1, 2}, clWhite}, {{2, 1}, clWhite}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With both options on, each constraint's strokes are drawn before the next
// constraint's fills, which go around them: no stroke pixel is shaded.
TEST(Domains, LaterFillsGoAroundEarlierStrokes) {
    TTask task = MakeTask({{1, 1, LE, 4}, {1, -1, GE, -2}, {1, 3, LE, 9}}, 3, 2);
    Solve(task);
    TBitmap bmp;
    bmp.SetSize(684, 595);
    TGraphView view = ViewFor(684, 595);
    TGraphOptions options = AllOptions();
    options.FShowGradientArrow = false;
    TRecordingCanvas rec(bmp.Canvas());
    PaintRecorded(rec, task, view, options);

    // Draw every hatch stroke (drawn with the shading step's solid blue pen) on
    // a blank bitmap as a mask.
    TBitmap mask;
    WhiteBitmap(mask, 684, 595);
    mask.Canvas().SetPenColor(clBlue);
    bool hatchPen = false;
    int strokes = 0;
    for (std::size_t i = 1; i + 1 < rec.Log.size(); ++i) {
        const std::string& s = rec.Log[i];
        if (s.rfind("SetPen", 0) == 0)
            hatchPen = s == "SetPenStyle(psSolid)" && rec.Log[i - 1] == "SetPenColor($FF0000)";
        int x0, y0, x1, y1;
        if (hatchPen && std::sscanf(s.c_str(), "MoveTo(%d,%d)", &x0, &y0) == 2 &&
            std::sscanf(rec.Log[i + 1].c_str(), "LineTo(%d,%d)", &x1, &y1) == 2) {
            mask.Canvas().MoveTo(x0, y0);
            mask.Canvas().LineTo(x1, y1);
            ++strokes;
        }
    }
    ASSERT_GT(strokes, 50);
    int shadedStroke = 0, greenSeen = 0;
    for (int y = 0; y < 595; ++y)
        for (int x = 0; x < 684; ++x) {
            greenSeen += At(bmp, x, y) == clMoneyGreen;
            if (At(mask, x, y) == clBlue && At(bmp, x, y) == clMoneyGreen)
                ++shadedStroke;
        }
    EXPECT_GT(greenSeen, 1000);
    EXPECT_EQ(shadedStroke, 0);
}

// Whole passes whose shading must keep to the region: next to a vertex a probe
// of one line's walk can lie just inside another line and still round to a
// pixel on that line's forbidden side, and a region that no probe reaches is
// still shaded when it shows.
struct RegionCase {
    const char* name;
    // Tests are listed by the case name, not by the bytes of the case.
    friend void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }
    std::vector<Row> rows;
    double c1, c2;
    int width, height, slider;
    long long minShaded;
};

class ShadedRegion : public ::testing::TestWithParam<RegionCase> {};

TEST_P(ShadedRegion, ShadesTheVisibleRegionAndNothingElse) {
    const RegionCase& c = GetParam();
    TTask task = MakeTask({}, c.c1, c.c2);
    for (const Row& r : c.rows) {
        task.A.push_back({r.a1, r.a2});
        task.B.push_back(r.b);
        task.S.push_back(r.sign);
    }
    task.FM = static_cast<int>(c.rows.size());
    Solve(task);
    ASSERT_TRUE(task.FTaskSolved || task.FTaskInfinite);
    TBitmap bmp;
    bmp.SetSize(c.width, c.height);
    TGraphView view = ViewFor(c.width, c.height, c.slider);
    TGraphOptions options = AllOptions();
    PaintGraph(bmp, task, view, options);
    const TShadeCount n = CountShading(bmp, task, view);
    EXPECT_EQ(n.outside, 0) << "of " << n.shaded << ", first at (" << n.firstX << ", " << n.firstY
                            << ")";
    EXPECT_GE(n.shaded, c.minShaded);
}

INSTANTIATE_TEST_SUITE_P(
    Domains, ShadedRegion,
    ::testing::Values(
        // The thin triangle (0, 4), (0, 5), (4, 8): a probe of A's walk lies
        // 0.06 px inside B and rounds to a white pixel on B's forbidden side.
        RegionCase{"ThinTriangleNextToAVertex",
                   {{-3, 4, LE, 20}, {-2, 2, GE, 8}},
                   1,
                   1,
                   684,
                   595,
                   25,
                   200},
        RegionCase{
            "VertexOfTwoLessEqualRows", {{2, -3, LE, 1}, {5, -2, LE, 4}}, 1, 1, 684, 595, 25, 50},
        // The only line lies in the third quadrant: the whole first quadrant
        // is feasible and no probe of its walk is.
        RegionCase{"LineOutsideTheQuadrant", {{-1, -2, LE, 6}}, 1, 1, 684, 595, 25, 80000},
        // At slider 1 the probes of both walks fall on black pixels.
        RegionCase{"ProbesOnBlackAtSlider1", {{1, 1, GE, 4}}, 1, 1, 685, 596, 1, 80000}),
    [](const auto& info) { return std::string(info.param.name); });
