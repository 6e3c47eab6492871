// The design-size view and the worked example problem shared by the graph tests.
#pragma once

#include <gtest/gtest.h>

#include "Bitmap.h"
#include "ImageCanvas.h"
#include "RecordingCanvas.h"
#include "TaskBuilder.h"
#include "TaskGraph.h"

namespace kv::test {

constexpr TSign GE = TSign::GreaterEqual, LE = TSign::LessEqual, EQ = TSign::Equal;

// x1 + x2 <= 4 (A), x1 - x2 >= -2 (B), 3 x1 + 2 x2 -> max; optimum (4, 0).
inline TTask WorkedExample() {
    TTask t = MakeTask({{1, 1, LE, 4}, {1, -1, GE, -2}}, 3, 2);
    Solve(t);
    return t;
}

// A view fitted to a bitmap, the slider as given.
inline TGraphView ViewFor(int width, int height, int slider = 25) {
    TGraphView v;
    v.FitTo(width, height);
    v.FScalePosition = slider;
    return v;
}

// Every drawing option on, as the window starts; a problem entered unless
// problem is false (the frame alone).
inline TGraphOptions AllOptions(bool problem = true) {
    TGraphOptions o;
    o.FShowTask = problem;
    return o;
}

// The world rectangle a view shows, for a view whose scale is set.
inline TWorldRect VisibleRectOf(const TGraphView& view) {
    TWorldRect r;
    EXPECT_TRUE(view.VisibleRect(r));
    return r;
}

// What the window's paint does, on a recording canvas over the bitmap.
inline void PaintRecorded(TRecordingCanvas& rec, const TTask& task, TGraphView& view,
                          const TGraphOptions& options) {
    PaintCanvas(rec, task, view, options);
}

// Shaded pixels of a painted bitmap, and how many of them lie outside what may
// be shaded, judged at the pixel's centre (the world point the mapping sends
// exactly there): the feasible region, and nothing at all for a problem
// without a feasible point. Pixels that lines, rings, labels or strokes cover
// are not shaded, so a line counts as its own colour wherever it runs.
struct TShadeCount {
    long long shaded = 0;
    long long outside = 0;
    int firstX = -1, firstY = -1;
};

inline TShadeCount CountShading(TBitmap& bmp, const TTask& task, const TGraphView& view) {
    TShadeCount n;
    const QImage& img = bmp.Image();
    const unsigned int green = PixelOfColor(clMoneyGreen);
    const bool feasible = task.FTaskSolved || task.FTaskInfinite;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const unsigned int*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (line[x] != green)
                continue;
            ++n.shaded;
            TWorldPoint p;
            const bool inside =
                feasible && view.PixelToWorld(x, y, p) && task.CheckConstraints(true, p.x1, p.x2);
            if (!inside && n.outside++ == 0) {
                n.firstX = x;
                n.firstY = y;
            }
        }
    }
    return n;
}

// Whether `needle` occurs in `hay` as a contiguous run.
inline bool ContainsRun(const std::vector<std::string>& hay,
                        const std::vector<std::string>& needle) {
    if (needle.empty())
        return true;
    for (std::size_t i = 0; i + needle.size() <= hay.size(); ++i)
        if (std::equal(needle.begin(), needle.end(), hay.begin() + i))
            return true;
    return false;
}

} // namespace kv::test
