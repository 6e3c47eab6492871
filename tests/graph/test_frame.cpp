// The frame: automatic scale, slider, grid step and count, tick labels, axes,
// and the canvas state that carries over from one pass to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "GraphFixture.h"

using namespace kv;
using namespace kv::test;

struct ScaleCase {
    const char* name;
    // Tests are listed by the case name, not by the bytes of the case.
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
    std::vector<Row> rows; // empty: no problem entered
    int width, height, slider;
    double baseScale, graphScale;
    int k;
    double step;
    int count;
};

class FrameScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FrameScale, ScaleStepAndCount) {
    const ScaleCase& c = GetParam();
    TTask task;
    for (const Row& r : c.rows) {
        task.A.push_back({r.a1, r.a2});
        task.B.push_back(r.b);
        task.S.push_back(r.sign);
    }
    task.FM = static_cast<int>(c.rows.size());
    task.C = {1, 1};
    TGraphView view = ViewFor(c.width, c.height, c.slider);
    const TGraphOptions options = AllOptions(!c.rows.empty());
    view.FGraphScale = AutoGraphScale(task, view, options);
    EXPECT_DOUBLE_EQ(view.FGraphScale, c.baseScale);
    EXPECT_DOUBLE_EQ(view.GetGraphScale(), c.graphScale);
    const TGridLayout g = GetGridLayout(view, c.width, c.height);
    EXPECT_EQ(g.k, c.k);
    EXPECT_DOUBLE_EQ(g.step, c.step);
    EXPECT_EQ(g.count, c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Frame, FrameScale,
    ::testing::Values(
        ScaleCase{"NoProblemSlider25", {}, 684, 595, 25, 50, 50, 1, 50, 7},
        ScaleCase{"NoProblemSlider1", {}, 684, 595, 1, 50, 2, 13, 26, 13},
        ScaleCase{"NoProblemSlider50", {}, 684, 595, 50, 50, 100, 1, 100, 3},
        ScaleCase{
            "WorkedExample", {{1, 1, LE, 4}, {1, -1, GE, -2}}, 684, 595, 25, 37, 37, 1, 37, 9},
        ScaleCase{"CapAtThousand", {{1, 1, LE, 0.1}}, 684, 595, 25, 57, 57, 1, 57, 6},
        ScaleCase{"AllRightHandSidesZero",
                  {{1, 1, LE, 0}, {2, -1, GE, 0}},
                  684,
                  595,
                  25,
                  57,
                  57,
                  1,
                  57,
                  6},
        ScaleCase{"OnlyVerticalLines", {{1, 0, LE, 5}}, 684, 595, 25, 34.2, 34.2, 1, 34.2, 10},
        // A step of more than twice the larger half-size: no lines, no labels.
        ScaleCase{"StepBeyondTheView", {{1, 0, LE, 0.4}}, 684, 595, 50, 427.5, 855, 1, 855, 0},
        ScaleCase{"OddWidthHalvesDown", {}, 685, 595, 25, 50, 50, 1, 50, 7},
        // A huge intercept: the step is below half a pixel, nothing is drawn.
        ScaleCase{"TinyScale", {{1, 1, LE, 1e9}}, 684, 595, 25, 148e-9, 148e-9, 30, 30 * 148e-9, 0},
        // A bitmap narrower than 4 pixels gives a scale of 0.
        ScaleCase{"ScaleZero", {{1, 1, LE, 4}}, 3, 595, 25, 0, 0, 30, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Frame, SmallStepsAreBoundedByTheBitmapSize) {
    // A step of about one pixel would give count = Round(342 / 1.2) = 285 lines;
    // with a bitmap of 40 pixels the count stops at the pixels plus the reach of
    // a label.
    TGraphView view = ViewFor(40, 30);
    view.FWidthdiv2 = 342; // a view larger than the bitmap still draws a bounded grid
    view.FGraphScale = 0.04;
    const TGridLayout g = GetGridLayout(view, 40, 30);
    EXPECT_EQ(g.k, 30);
    EXPECT_EQ(g.roundStep, 1);
    EXPECT_LE(g.count, 40 + 128);
}

TEST(Frame, GridLinesAndLabelsWithoutAProblem) {
    TBitmap bmp;
    bmp.SetSize(684, 595);
    TRecordingCanvas rec(bmp.Canvas());
    TTask task;
    TGraphView view = ViewFor(684, 595);
    TGraphOptions options = AllOptions(false);
    PaintRecorded(rec, task, view, options);
    const auto grid = rec.Calls({"MoveTo", "LineTo"});
    // j = 1: four edge-to-edge lines 50 pixels from the axes, in this order.
    const std::vector<std::string> first = {"MoveTo(0,247)",   "LineTo(684,247)", "MoveTo(0,347)",
                                            "LineTo(684,347)", "MoveTo(292,0)",   "LineTo(292,595)",
                                            "MoveTo(392,0)",   "LineTo(392,595)"};
    ASSERT_GE(grid.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(grid.begin(), grid.begin() + 8), first);
    EXPECT_EQ(grid.size(), 7u * 8 + 10) << "7 steps of grid lines and the two axes";
    const auto texts = rec.Calls({"TextOut"});
    // The labels that fit the picture: -6..6 across, -5..5 up and down (the
    // 7s and the 6s up and down would leave it), and the names.
    ASSERT_EQ(texts.size(), 6u * 2 + 5 * 2 + 2);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"TextOut(292,297,-1)", "TextOut(392,297,1)",
                                        "TextOut(347,247,1)", "TextOut(347,347,-1)"}));
    EXPECT_EQ(texts[19], "TextOut(347,547,-5)");
    EXPECT_EQ(texts[21], "TextOut(642,297,6)");
    EXPECT_EQ(texts[22], "TextOut(357,2,x2)");
    EXPECT_EQ(texts[23], "TextOut(664,272,x1)");
}

TEST(Frame, SettingsOfTheGridAndAxes) {
    TBitmap bmp;
    bmp.SetSize(684, 595);
    TRecordingCanvas rec(bmp.Canvas());
    TTask task;
    TGraphView view = ViewFor(684, 595);
    TGraphOptions options = AllOptions(false);
    PaintRecorded(rec, task, view, options);
    const auto settings = rec.Calls({"Set", "Rectangle"});
    // Each step sets all it draws with: the frame alone has regular tick labels.
    EXPECT_EQ(settings, (std::vector<std::string>{
                            "SetPenColor($FFFFFF)", "SetPenWidth(1)", "SetPenStyle(psSolid)",
                            "SetBrushColor($FFFFFF)", "Rectangle(0,0,684,595)",
                            "SetPenColor($FF0000)", "SetPenStyle(psDot)", "SetPenWidth(1)",
                            "SetBrushColor($FFFFFF)", "SetFontColor($000000)", "SetFontBold(0)",
                            "SetPenWidth(3)", "SetPenColor($000000)", "SetPenStyle(psSolid)",
                            "SetBrushColor($FFFFFF)", "SetFontColor($000000)", "SetFontBold(1)"}));
    // The axes with their arrowheads.
    EXPECT_TRUE(ContainsRun(rec.Log, {"MoveTo(342,595)", "LineTo(342,0)", "LineTo(337,10)",
                                      "LineTo(347,10)", "LineTo(342,0)", "TextOut(357,2,x2)"}));
    EXPECT_TRUE(
        ContainsRun(rec.Log, {"MoveTo(0,297)", "LineTo(684,297)", "LineTo(674,292)",
                              "LineTo(674,302)", "LineTo(684,297)", "TextOut(664,272,x1)"}));
}

TEST(Frame, LabelsWithoutGridAndSlider1Multiples) {
    TBitmap bmp;
    bmp.SetSize(684, 595);
    TRecordingCanvas rec(bmp.Canvas());
    TTask task;
    TGraphView view = ViewFor(684, 595, 1);
    TGraphOptions options = AllOptions(false);
    options.FShowGrid = false;
    PaintRecorded(rec, task, view, options);
    // No grid line: only the axes' moves and lines are left.
    EXPECT_EQ(rec.Calls({"MoveTo"}).size(), 2u);
    const auto texts = rec.Calls({"TextOut"});
    // 13 steps each way; 169 would leave the picture on the right and 143
    // up the x2 axis would cover its name, -156 to -169 down it and 156 to
    // 169 up it leave the picture: those are left out.
    ASSERT_EQ(texts.size(), 13u * 4 + 2 - 6);
    EXPECT_EQ(texts[0], "TextOut(316,297,-13)");
    EXPECT_EQ(texts[44], "TextOut(654,297,156)");
    EXPECT_EQ(texts[45], "TextOut(4,297,-169)");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "TextOut(347,11,143)"), 0);
}

TEST(Frame, TickLabelsAreBoldFromTheFirstPassWithAProblem) {
    TBitmap bmp;
    bmp.SetSize(684, 595);
    TRecordingCanvas rec(bmp.Canvas());
    const TTask task = WorkedExample();
    TGraphView view = ViewFor(684, 595);
    TGraphOptions options = AllOptions(false);
    PaintRecorded(rec, task, view, options); // no problem yet
    options.FShowTask = true;
    for (int pass = 0; pass < 3; ++pass) {
        rec.Texts.clear();
        PaintRecorded(rec, task, view, options);
        ASSERT_FALSE(rec.Texts.empty());
        EXPECT_EQ(rec.Texts.front().first, "-1");
        EXPECT_TRUE(rec.Texts.front().second) << "pass " << pass;
    }
}

TEST(Frame, TinyBitmapsDrawTheFrameOnly) {
    for (auto [w, h] : {std::pair{0, 0}, {1, 1}, {3, 3}, {3, 600}, {600, 3}}) {
        TBitmap bmp;
        bmp.SetSize(w, h);
        TRecordingCanvas rec(bmp.Canvas());
        const TTask task = WorkedExample();
        TGraphView view = ViewFor(w, h);
        TGraphOptions options = AllOptions();
        PaintRecorded(rec, task, view, options);
        EXPECT_TRUE(rec.Calls({"Ellipse", "ShadeRegion", "SetBrushColor($C0DCC0)"}).empty())
            << w << "x" << h;
        EXPECT_EQ(rec.Calls({"SetPenWidth(2)"}).size(), 0u) << w << "x" << h;
    }
}

// Every pass keeps tick labels off the rings: a tick label under a ring moves
// below it (on the x1 axis), or is left out where that place is taken too.
// The worked example has intercepts and vertices at whole units, where ticks
// and their labels stand.
TEST(Frame, TickLabelsClearOfRings) {
    const TTask task = WorkedExample();
    for (const bool vertices : {false, true}) {
        TBitmap bmp;
        bmp.SetSize(684, 595);
        TRecordingCanvas rec(bmp.Canvas());
        TGraphView view = ViewFor(684, 595);
        TGraphOptions options = AllOptions(true);
        options.FShowVertices = vertices;
        PaintRecorded(rec, task, view, options);
        std::vector<std::array<int, 3>> ticks; // x, y, characters
        std::set<std::string> texts;
        for (const std::string& s : rec.Calls({"TextOut"})) {
            int x = 0, y = 0;
            char text[16] = {};
            if (std::sscanf(s.c_str(), "TextOut(%d,%d,%15[^)])", &x, &y, text) == 3 &&
                (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) {
                ticks.push_back({x, y, int(std::strlen(text))});
                texts.insert(text);
            }
        }
        std::vector<std::pair<int, int>> rings;
        for (const auto& [x1, x2] : {std::pair{0.0, 4.0}, {4.0, 0.0}, {0.0, 2.0}, {-2.0, 0.0}}) {
            int cx = 0, cy = 0;
            ASSERT_TRUE(view.WorldToPixel(x1, x2, cx, cy));
            rings.emplace_back(cx, cy);
        }
        // A label's box: 7 pixels a character, 14 high, from its top-left
        // corner; a ring's pixels lie within 3 of its centre.
        const auto touches = [&](const std::array<int, 3>& l) {
            for (const auto& [cx, cy] : rings)
                if (cx + 3 >= l[0] && cx - 3 <= l[0] + 7 * l[2] && cy + 3 >= l[1] &&
                    cy - 3 <= l[1] + 14)
                    return true;
            return false;
        };
        EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(), touches), 0) << vertices;
        // The labels under the rings at (4; 0) and (-2; 0) moved, not dropped.
        EXPECT_TRUE(texts.count("4") && texts.count("-2")) << vertices;
    }
}
