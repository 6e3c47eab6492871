// The whole-number solution on the graph (LatticeDrawing.cpp): the optimum's
// squares go with their option, a dense lattice is thinned, and a branch and
// bound node brings its branching lines.
#include <gtest/gtest.h>

#include "GraphFixture.h"
#include "Integer.h"
#include "PixelHelpers.h"

using namespace kv;
using namespace kv::test;

namespace {

constexpr int W = 684, H = 595;
// The colours LatticeDrawing.cpp draws in.
constexpr TColor clIntegerMark = RGBColor(0, 0x9E, 0x73);

// max 5x1 + 8x2, x1 + x2 <= 6, 5x1 + 9x2 <= 45: the whole-number optimum (0, 5).
TTask RoundingFails() {
    TTask t = MakeTask({{1, 1, LE, 6}, {5, 9, LE, 45}}, 5, 8);
    Solve(t);
    return t;
}

int Count(const TRecordingCanvas& rec, const char* prefix) {
    return static_cast<int>(rec.Calls({prefix}).size());
}

} // namespace

TEST(LatticeDrawing, OptimumSquareGoesWithItsOption) {
    const TTask task = RoundingFails();
    TBitmap bmp;
    bmp.SetSize(W, H);
    TGraphView view = ViewFor(W, H);
    TGraphOptions options = AllOptions();
    options.FFitToRegion = true;
    options.FShowInteger = true;
    PaintGraph(bmp, task, view, options);
    int x = 0, y = 0;
    ASSERT_TRUE(view.WorldToPixel(0, 5, x, y));
    // Beside the centre: the x2 axis runs through it.
    EXPECT_EQ(At(bmp, x + 3, y + 3), clIntegerMark);

    options.FShowInteger = false;
    PaintGraph(bmp, task, view, options);
    const QImage& img = bmp.Image();
    for (int py = 0; py < H; ++py)
        for (int px = 0; px < W; ++px)
            ASSERT_NE(ColorOfPixel(img.pixel(px, py)), clIntegerMark) << px << "," << py;
}

// Every lattice point of the region is a dot where they are far apart; where
// they run together only the few next to the optimum are.
TEST(LatticeDrawing, DenseLatticeIsThinned) {
    for (const auto& [b, dense] : {std::pair{6.5, false}, std::pair{1000.5, true}}) {
        TTask task = MakeTask({{1, 1, LE, b}}, 1, 0);
        Solve(task);
        TBitmap bmp;
        bmp.SetSize(W, H);
        TRecordingCanvas plain(bmp.Canvas()), dotted(bmp.Canvas());
        TGraphView view = ViewFor(W, H);
        TGraphOptions options = AllOptions();
        options.FFitToRegion = true;
        PaintRecorded(plain, task, view, options);
        options.FShowInteger = true;
        PaintRecorded(dotted, task, view, options);
        const int dots = Count(dotted, "Ellipse") - Count(plain, "Ellipse");
        if (dense)
            EXPECT_LE(dots, 9 + 4) << b;
        else
            EXPECT_EQ(dots, 28) << b; // x1 + x2 <= 6, both >= 0
    }
}

TEST(LatticeDrawing, NodeBringsItsBranchingLines) {
    const TTask task = RoundingFails();
    TBitmap bmp;
    bmp.SetSize(W, H);
    TGraphView view = ViewFor(W, H);
    TGraphOptions options = AllOptions();
    options.FInteger = std::make_shared<const TIntegerResult>(SolveInteger(task));
    ASSERT_EQ(options.FInteger->Nodes[0].Fate, TNodeFate::Branched);
    TRecordingCanvas without(bmp.Canvas()), with(bmp.Canvas());
    PaintRecorded(without, task, view, options);
    options.FIntegerNode = 0;
    PaintRecorded(with, task, view, options);
    // The root branches on x1 at 2: "x1 ≤ 2" and "x1 ≥ 3" beside its lines.
    std::vector<std::string> texts;
    for (const auto& [text, bold] : with.Texts)
        texts.push_back(text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "x1 ≤ 2"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "x1 ≥ 3"), texts.end());
    EXPECT_GT(Count(with, "LineTo"), Count(without, "LineTo") + 2);
}
