// The simplex method's path over the graph: arrows from point to point up to
// the current step, a dot at each point passed (a ring where it lies outside
// the region), the current point marked larger.
#include <cmath>
#include <sstream>

#include "GraphFixture.h"
#include "PixelHelpers.h"

namespace kv::test {
namespace {

constexpr int W = 684, H = 595;
constexpr TColor kPath = clNavy;

struct TPx {
    int x = 0, y = 0;
};

TPx PixelOf(const TGraphView& view, double x1, double x2) {
    TPx p;
    EXPECT_TRUE(view.WorldToPixel(x1, x2, p.x, p.y));
    return p;
}

// A phase-1 start outside the region (x1 + x2 >= 2 fails at the origin),
// then (2, 0), then a degenerate pivot that stays there, then (3, 0).
TTask PhaseOneProblem() {
    TTask t = MakeTask({{1, 1, GE, 2}, {1, 0, LE, 3}}, 1, 0);
    Solve(t);
    return t;
}

TSimplexPath PhaseOnePath(int current) {
    return {{{0, 0, true}, {2, 0, false}, {2, 0, false}, {3, 0, false}}, current};
}

// The centre of a logged "Ellipse(l,t,r,b)" box.
TPx EllipseCentre(const std::string& call) {
    int l = 0, t = 0, r = 0, b = 0;
    char c = 0;
    std::istringstream in(call.substr(call.find('(') + 1));
    in >> l >> c >> t >> c >> r >> c >> b;
    return {(l + r - 1) / 2, (t + b - 1) / 2};
}

class SimplexPath : public ::testing::Test {
protected:
    void SetUp() override {
        task = PhaseOneProblem();
        bmp.SetSize(W, H);
        view = ViewFor(W, H);
        PaintGraph(bmp, task, view, AllOptions()); // places the view
    }
    std::vector<std::string> Record(const TSimplexPath& path) {
        TRecordingCanvas rec(bmp.Canvas());
        DrawSimplexPath(rec, view, path);
        return rec.Log;
    }
    TTask task;
    TBitmap bmp;
    TGraphView view;
};

TEST_F(SimplexPath, ArrowsRunFromPointToPointAndSkipADegeneratePivot) {
    const std::vector<std::string> log = Record(PhaseOnePath(3));
    const TPx p0 = PixelOf(view, 0, 0), p1 = PixelOf(view, 2, 0), p3 = PixelOf(view, 3, 0);
    // A shaft starts at the rim of each point the path leaves by a real
    // move: (0, 0) and (2, 0) once (the pivot that stays draws nothing).
    std::vector<std::string> starts;
    for (const std::string& call : log)
        if (call.rfind("MoveTo", 0) == 0)
            starts.push_back(call);
    const auto moveTo = [](int x, int y) {
        return "MoveTo(" + std::to_string(x) + "," + std::to_string(y) + ")";
    };
    const std::string from0 = moveTo(p0.x + 7, p0.y), from1 = moveTo(p1.x + 7, p1.y);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), from0), 1);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), from1), 1);
    // Each shaft ends on its way to the next point, short of it by the mark's
    // rim.
    for (std::size_t i = 0; i + 1 < log.size(); ++i) {
        if (log[i] != from0 && log[i] != from1)
            continue;
        const TPx to = log[i] == from0 ? p1 : p3;
        int ex = 0, ey = 0;
        ASSERT_EQ(std::sscanf(log[i + 1].c_str(), "LineTo(%d,%d)", &ex, &ey), 2) << log[i + 1];
        EXPECT_EQ(ey, to.y);
        EXPECT_EQ(ex, to.x - 7);
    }
    // A mark on every point: the first a ring (outside the region), the
    // others filled, the last (current) larger.
    std::vector<std::size_t> marks;
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].rfind("Ellipse", 0) == 0)
            marks.push_back(i);
    ASSERT_EQ(marks.size(), 4u);
    const TPx expected[] = {p0, p1, p1, p3};
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const TPx c = EllipseCentre(log[marks[k]]);
        EXPECT_EQ(c.x, expected[k].x) << k;
        EXPECT_EQ(c.y, expected[k].y) << k;
        EXPECT_EQ(log[marks[k] - 1], k == 0 ? "SetBrushStyle(bsClear)" : "SetBrushColor($800000)")
            << k;
    }
    EXPECT_EQ(log[marks[3] - 2], "SetPenWidth(3)");
}

TEST_F(SimplexPath, OnlyTheStepsUpToTheCurrentOneAreDrawn) {
    // At the start: one mark at the origin, hollow, and no arrow.
    std::vector<std::string> log = Record(PhaseOnePath(0));
    const TPx p0 = PixelOf(view, 0, 0);
    std::vector<std::string> lines, marks;
    for (const std::string& call : log) {
        if (call.rfind("LineTo", 0) == 0)
            lines.push_back(call);
        if (call.rfind("Ellipse", 0) == 0)
            marks.push_back(call);
    }
    EXPECT_TRUE(lines.empty());
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(EllipseCentre(marks[0]).x, p0.x);
    EXPECT_EQ(EllipseCentre(marks[0]).y, p0.y);
    // No path, or a path without a current step: nothing.
    EXPECT_TRUE(Record(TSimplexPath()).empty());
    EXPECT_TRUE(Record(PhaseOnePath(-1)).empty());
}

TEST_F(SimplexPath, TheGraphPassDrawsItOverTheAnswer) {
    TGraphOptions options = AllOptions();
    options.FSimplexPath = PhaseOnePath(1);
    PaintGraph(bmp, task, view, options);
    const TPx p0 = PixelOf(view, 0, 0), p1 = PixelOf(view, 2, 0), p3 = PixelOf(view, 3, 0);
    // The current point filled at its centre; the hollow start not; the
    // arrow's shaft between them; nothing yet of the steps after.
    EXPECT_EQ(At(bmp, p1.x, p1.y), kPath);
    EXPECT_NE(At(bmp, p0.x, p0.y), kPath);
    EXPECT_EQ(At(bmp, (p0.x + p1.x) / 2, p0.y), kPath);
    EXPECT_NE(At(bmp, p3.x, p3.y), kPath);
    // Without a path the pass draws none of its colour.
    PaintGraph(bmp, task, view, AllOptions());
    const QImage& img = bmp.Image();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_NE(ColorOfPixel(img.pixel(x, y)), kPath) << x << "," << y;
}

} // namespace
} // namespace kv::test
