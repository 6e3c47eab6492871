// The objective's direction arrow.
#include <gtest/gtest.h>

#include <ostream>

#include "GraphFixture.h"
#include "PixelHelpers.h"

using namespace kv;
using namespace kv::test;

// Checks the arrow drawn from the centre of the view along the objective's direction, first as a
// list of canvas calls and then as pixels. Each case gives objective coefficients, a picture size
// and the exact calls expected; the parameterised test draws through a recording canvas and
// compares its log with that list. A separate test draws straight onto a small bitmap, where the
// pen's real width and colour show.
struct ArrowCase {
    const char* name;
    // Tests are listed by the case name, not by the bytes of the case.
    friend void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }
    double c1, c2;
    int width, height;
    // Compared whole, so order and rounded pixel coordinates count; an empty list means that not
    // even a pen setting may be called.
    std::vector<std::string> calls;
};

class DirectVector : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(DirectVector, ShaftAndHead) {
    const ArrowCase& c = GetParam();
    TBitmap bmp;
    bmp.SetSize(c.width, c.height);
    TRecordingCanvas rec(bmp.Canvas());
    TTask task = MakeTask({{1, 1, LE, 4}}, c.c1, c.c2);
    TGraphView view = ViewFor(c.width, c.height);
    DrawDirectVector(rec, task, view);
    EXPECT_EQ(rec.Log, c.calls);
    // Task type does not matter.
    task.FTaskType = ttMinimize;
    // A fresh recorder keeps the first drawing's calls out of the second comparison.
    TRecordingCanvas rec2(bmp.Canvas());
    DrawDirectVector(rec2, task, view);
    EXPECT_EQ(rec2.Log, c.calls);
}

// The shaft is half the smaller side long: 595 / 2 gives 297, so the tip is at y = 297 - 297 = 0.
// The barbs end 19 pixels back and 5 to either side, and a last line joins them.
const std::vector<std::string> kUp = {
    "SetPenWidth(2)", "SetPenColor($0000FF)", "SetPenStyle(psSolid)", "MoveTo(342,297)",
    "LineTo(342,0)",  "MoveTo(342,0)",        "LineTo(337,19)",       "MoveTo(342,0)",
    "LineTo(347,19)", "MoveTo(347,19)",       "LineTo(337,19)"};
// (3, 4) / 5 * 297 = (178.2, 237.6): tip (520.2, 59.4).
const std::vector<std::string> k34 = {
    "SetPenWidth(2)", "SetPenColor($0000FF)", "SetPenStyle(psSolid)", "MoveTo(342,297)",
    "LineTo(520,59)", "MoveTo(520,59)",       "LineTo(504,72)",       "MoveTo(520,59)",
    "LineTo(513,78)", "MoveTo(513,78)",       "LineTo(504,72)"};

// Only the direction may matter, so (3, 4) and (30, 40) share one list. Squaring 1e300 would
// overflow a double, yet that case must still give the plain upward arrow. Pixel y grows
// downwards, so in the square area c2 = -1 takes the tip from 200 to 400.
INSTANTIATE_TEST_SUITE_P(
    Graph, DirectVector,
    ::testing::Values(
        ArrowCase{"Up", 0, 1, 684, 595, kUp},
        ArrowCase{"UpLargeCoefficient", 0, 1e300, 684, 595, kUp},
        ArrowCase{"Right",
                  1,
                  0,
                  684,
                  595,
                  {"SetPenWidth(2)", "SetPenColor($0000FF)", "SetPenStyle(psSolid)",
                   "MoveTo(342,297)", "LineTo(639,297)", "MoveTo(639,297)", "LineTo(620,292)",
                   "MoveTo(639,297)", "LineTo(620,302)", "MoveTo(620,302)", "LineTo(620,292)"}},
        ArrowCase{"Left",
                  -1,
                  0,
                  684,
                  595,
                  {"SetPenWidth(2)", "SetPenColor($0000FF)", "SetPenStyle(psSolid)",
                   "MoveTo(342,297)", "LineTo(45,297)", "MoveTo(45,297)", "LineTo(64,302)",
                   "MoveTo(45,297)", "LineTo(64,292)", "MoveTo(64,292)", "LineTo(64,302)"}},
        ArrowCase{"ThreeFour", 3, 4, 684, 595, k34},
        ArrowCase{"ThirtyForty", 30, 40, 684, 595, k34},
        ArrowCase{"SquareArea",
                  0,
                  -1,
                  400,
                  400,
                  {"SetPenWidth(2)", "SetPenColor($0000FF)", "SetPenStyle(psSolid)",
                   "MoveTo(200,200)", "LineTo(200,400)", "MoveTo(200,400)", "LineTo(205,381)",
                   "MoveTo(200,400)", "LineTo(195,381)", "MoveTo(195,381)", "LineTo(205,381)"}},
        ArrowCase{"ZeroObjectiveDrawsNothing", 0, 0, 684, 595, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DirectVectorPixels, RedTwoPixelShaft) {
    TBitmap bmp;
    WhiteBitmap(bmp, 100, 80);
    TTask task = MakeTask({{1, 1, LE, 4}}, 0, 1);
    TGraphView view = ViewFor(100, 80);
    bmp.Canvas().SetPenStyle(TPenStyle::psDot); // a wide pen is solid all the same
    DrawDirectVector(bmp.Canvas(), task, view);
    // The centre is (50, 40) and the tip is at row 0. A two-pixel pen covers the column left of
    // its path too, hence columns 49 and 50.
    for (int y = 5; y < 40; ++y) {
        EXPECT_EQ(At(bmp, 50, y), clRed) << y;
        EXPECT_EQ(At(bmp, 49, y), clRed) << y;
        if (y >= 20) { // below the barbs nothing else is red
            EXPECT_EQ(At(bmp, 48, y), clWhite) << y;
        }
    }
}
