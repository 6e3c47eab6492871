// The design-size view and the worked example problem shared by the graph tests.
#pragma once

#include "Bitmap.h"
#include "RecordingCanvas.h"
#include "TaskBuilder.h"
#include "TaskGraph.h"

namespace kv::test {

constexpr int GE = sgGreaterEqual, LE = sgLessEqual, EQ = sgEqual;

// x1 + x2 <= 4 (A), x1 - x2 >= -2 (B), 3 x1 + 2 x2 -> max; optimum (4, 0).
inline TTask WorkedExample() {
    TTask t = MakeTask({{1, 1, LE, 4}, {1, -1, GE, -2}}, 3, 2);
    Solve(t);
    return t;
}

// A view fitted to a bitmap, a problem entered, slider and options as given.
inline TGraphView ViewFor(int width, int height, bool problem = true, int slider = 25) {
    TGraphView v;
    v.FitTo(width, height);
    v.FDrawTaskGraph = problem;
    v.ScalePosition = slider;
    return v;
}

// What the window's paint does, on a recording canvas over the bitmap.
inline void PaintRecorded(TRecordingCanvas& rec, const TTask& task, TGraphView& view) {
    rec.SetPenColor(clWhite);
    rec.SetBrushColor(clWhite);
    rec.Rectangle(0, 0, rec.Width(), rec.Height());
    DrawTaskGraph(rec, task, view);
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
