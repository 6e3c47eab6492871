// A full paint (white fill and graph pass with ten inequality constraints and
// every option ticked) at three sizes, each reported as a ratio to filling the
// same bitmap white once: the least any paint must do is write every pixel;
// and one frame of the level line's sweep (BM_SweepFrame) against the same fill.
//
//   bench_graph --benchmark_counters_tabular=true
//
// Counters, in thread CPU time, means over the iterations: fill_ms (one white
// fill of the bitmap), pass_ms (one paint), ratio_to_fill (pass_ms / fill_ms).
// KV_BENCH_OFF=g|s|h|v|p (any combination) switches off the grid, shading,
// hatching, vector or the whole problem, to see what each part costs.
//
// BM_DragFrame: one frame of a drag in the window (change one number, solve,
// answer, sensitivity, paint with the sensitivity drawing) next to one plain
// paint and one white fill of the same bitmap: paint_ms, frame_ms,
// ratio_to_paint, fill_ms, ratio_to_fill.
//
// BM_VectorPicture writes the worked example (examples/worked-example.lp) at
// the design size as an SVG and as a PDF, each timed next to one paint of the
// bitmap: pass_ms, write_ms (the whole file made in memory), ratio_to_pass
// (write_ms / pass_ms) and bytes (the file's size).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

#include "AnswerText.h"
#include "Bitmap.h"
#include "Fonts.h"
#include "Picture.h"
#include "Report.h"
#include "Sensitivity.h"
#include "Task.h"
#include "TaskGraph.h"

namespace {

// Thread CPU time: the machines this runs on are shared, and wall time would
// count other processes' slices against the paint.
double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

kv::TTask TenConstraints() {
    kv::TTask t;
    const struct {
        double a1, a2;
        kv::TSign sign;
        double b;
    } rows[] = {{1, 1, kv::TSign::LessEqual, 10},   {1, 0, kv::TSign::LessEqual, 8},
                {0, 1, kv::TSign::LessEqual, 8},    {2, 1, kv::TSign::LessEqual, 18},
                {1, 2, kv::TSign::LessEqual, 18},   {1, -1, kv::TSign::LessEqual, 6},
                {-1, 1, kv::TSign::LessEqual, 6},   {1, 1, kv::TSign::GreaterEqual, 2},
                {3, 1, kv::TSign::GreaterEqual, 3}, {1, 3, kv::TSign::GreaterEqual, 3}};
    for (const auto& r : rows) {
        t.A.push_back({r.a1, r.a2});
        t.B.push_back(r.b);
        t.S.push_back(r.sign);
    }
    t.FM = 10;
    t.C = {3, 2};
    kv::TPlainTextSink sink;
    SolveTask(t, sink);
    return t;
}

double FillSeconds(kv::TBitmap& bmp) {
    kv::TCanvas& c = bmp.Canvas();
    const double t0 = CpuSeconds();
    c.SetPenColor(kv::clWhite);
    c.SetBrushColor(kv::clWhite);
    c.Rectangle(0, 0, bmp.Width(), bmp.Height());
    benchmark::DoNotOptimize(bmp.Image().constBits());
    return CpuSeconds() - t0;
}

void BM_FullPass(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const kv::TTask task = TenConstraints();
    kv::TBitmap bmp;
    bmp.SetSize(w, h);
    kv::TGraphView view;
    view.FitTo(w, h);
    kv::TGraphOptions options;
    options.FShowTask = true;
    if (const char* e = std::getenv("KV_BENCH_OFF")) {
        const std::string off = e;
        options.FShowGrid = off.find('g') == std::string::npos;
        options.FShowShading = off.find('s') == std::string::npos;
        options.FShowHatching = off.find('h') == std::string::npos;
        options.FShowGradientArrow = off.find('v') == std::string::npos;
        if (off.find('p') != std::string::npos)
            options.FShowTask = false;
    }
    kv::PaintGraph(bmp, task, view, options); // a warm-up paint (fonts, text shapes)
    // The fill is timed in every iteration next to the paint, so that both see
    // the same state of the caches and of the machine.
    double fill = 0, total = 0;
    long n = 0;
    for (auto _ : state) {
        fill += FillSeconds(bmp);
        const double t0 = CpuSeconds();
        kv::PaintGraph(bmp, task, view, options);
        benchmark::DoNotOptimize(bmp.Image().constBits());
        const double t = CpuSeconds() - t0;
        state.SetIterationTime(t);
        total += t;
        ++n;
    }
    if (n == 0)
        return;
    state.counters["fill_ms"] = fill / n * 1e3;
    state.counters["pass_ms"] = total / n * 1e3;
    state.counters["ratio_to_fill"] = total / fill;
}

BENCHMARK(BM_FullPass)
    ->Args({684, 595})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// x1 + x2 <= 4, x1 <= 3, 3 x1 + 2 x2 -> max: the worked example.
kv::TTask WorkedExample() {
    kv::TTask t;
    t.A = {{1, 1}, {1, 0}};
    t.B = {4, 3};
    t.S = {kv::TSign::LessEqual, kv::TSign::LessEqual};
    t.FM = 2;
    t.C = {3, 2};
    kv::TPlainTextSink sink;
    SolveTask(t, sink);
    return t;
}

void BM_VectorPicture(benchmark::State& state) {
    const auto format = static_cast<kv::TPictureFormat>(state.range(0));
    const int w = 684, h = 595;
    const kv::TTask task = WorkedExample();
    kv::TBitmap bmp;
    bmp.SetSize(w, h);
    kv::TGraphView view;
    view.FitTo(w, h);
    kv::TGraphOptions options;
    options.FShowTask = true;
    kv::PaintGraph(bmp, task, view, options);
    double pass = 0, write = 0;
    long long bytes = 0;
    long n = 0;
    for (auto _ : state) {
        double t0 = CpuSeconds();
        kv::PaintGraph(bmp, task, view, options);
        benchmark::DoNotOptimize(bmp.Image().constBits());
        pass += CpuSeconds() - t0;
        t0 = CpuSeconds();
        const QByteArray file = kv::RenderPicture(format, task, view, options, w, h);
        const double t = CpuSeconds() - t0;
        benchmark::DoNotOptimize(file.constData());
        state.SetIterationTime(t);
        write += t;
        bytes = file.size();
        ++n;
    }
    if (n == 0)
        return;
    state.SetLabel(format == kv::TPictureFormat::Svg ? "svg" : "pdf");
    state.counters["pass_ms"] = pass / n * 1e3;
    state.counters["write_ms"] = write / n * 1e3;
    state.counters["ratio_to_pass"] = write / pass;
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_VectorPicture)
    ->Arg(static_cast<int>(kv::TPictureFormat::Svg))
    ->Arg(static_cast<int>(kv::TPictureFormat::Pdf))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// One frame of the level line's sweep, as the window draws it: the cached
// still picture copied into the bitmap (which puts back only what the last
// frame drew), then one level line and its value. ratio_to_fill = frame_ms /
// fill_ms; a frame should cost at most about two white fills. The fill is
// timed on a bitmap of its own, so that the frames follow one another as in
// the window.
void BM_SweepFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const kv::TTask task = TenConstraints();
    kv::TBitmap bmp;
    bmp.SetSize(w, h);
    kv::TGraphView view;
    view.FitTo(w, h);
    kv::TGraphOptions options;
    options.FShowTask = true;
    options.FShowLevelLine = false;
    kv::PaintGraph(bmp, task, view, options);
    const QImage still = bmp.Image().copy();
    kv::TSweepRange range;
    if (!kv::LevelSweepRange(task, view, range)) {
        state.SkipWithError("no sweep");
        return;
    }
    kv::TBitmap white;
    white.SetSize(w, h);
    double fill = 0, total = 0;
    long n = 0;
    for (auto _ : state) {
        fill += FillSeconds(white);
        const double t0 = CpuSeconds();
        bmp.CopyFrom(still);
        kv::DrawSweepFrame(bmp.Canvas(), task, view,
                           kv::SweepLevel(range, static_cast<double>(n % 60) / 59));
        benchmark::DoNotOptimize(bmp.Image().constBits());
        const double t = CpuSeconds() - t0;
        state.SetIterationTime(t);
        total += t;
        ++n;
    }
    if (n == 0)
        return;
    state.counters["fill_ms"] = fill / n * 1e3;
    state.counters["frame_ms"] = total / n * 1e3;
    state.counters["ratio_to_fill"] = total / fill;
}

BENCHMARK(BM_SweepFrame)
    ->Args({684, 595})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// One frame of a drag in the window (a row's b moved by hand), next to one
// plain paint of the same problem and one white fill of the bitmap: the new b
// taken from its decimal text, the solve, the answer's sentence, the
// sensitivity analysis and a full paint with the sensitivity drawing.
// Arguments: 0 the worked example, 1 ten constraints; the bitmap's size.
// ratio_to_paint = frame_ms / paint_ms; a frame should stay under two plain
// paints. ratio_to_fill = frame_ms / fill_ms.
void BM_DragFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(1)), h = static_cast<int>(state.range(2));
    kv::TTask task = state.range(0) == 0 ? WorkedExample() : TenConstraints();
    kv::TBitmap bmp;
    bmp.SetSize(w, h);
    kv::TGraphView view;
    view.FitTo(w, h);
    kv::TGraphOptions plain;
    plain.FShowTask = true;
    kv::TGraphOptions drag = plain;
    drag.FShowSensitivity = true;
    drag.FSensitivityRow = 0;
    drag.FKeepView = true;
    kv::PaintGraph(bmp, task, view, drag); // a warm-up paint, and the view to keep
    // The values a drag of the first row's b runs through.
    const double b0 = task.B[0];
    const std::string steps[] = {"0", "1", "2", "1", "0", "-1", "-2", "-1"};
    double paint = 0, frame = 0, fill = 0;
    long n = 0;
    for (auto _ : state) {
        fill += FillSeconds(bmp);
        double t0 = CpuSeconds();
        kv::PaintGraph(bmp, task, view, plain);
        benchmark::DoNotOptimize(bmp.Image().constBits());
        paint += CpuSeconds() - t0;

        t0 = CpuSeconds();
        task.B[0] = b0 + *kv::TextToFloat(steps[n % 8]);
        task.Solve();
        const std::string answer = kv::AnswerSentence(task.FAnswer, task.FTaskType);
        const kv::TSensitivity sensitivity = kv::AnalyseSensitivity(task);
        kv::PaintGraph(bmp, task, view, drag);
        benchmark::DoNotOptimize(answer.data());
        benchmark::DoNotOptimize(sensitivity.Rows.data());
        benchmark::DoNotOptimize(bmp.Image().constBits());
        const double t = CpuSeconds() - t0;
        state.SetIterationTime(t);
        frame += t;
        ++n;
    }
    if (n == 0)
        return;
    state.SetLabel(state.range(0) == 0 ? "worked example" : "ten constraints");
    state.counters["paint_ms"] = paint / n * 1e3;
    state.counters["frame_ms"] = frame / n * 1e3;
    state.counters["ratio_to_paint"] = frame / paint;
    state.counters["fill_ms"] = fill / n * 1e3;
    state.counters["ratio_to_fill"] = frame / fill;
}

BENCHMARK(BM_DragFrame)
    ->Args({0, kv::kDesignWidth, kv::kDesignHeight})
    ->Args({1, kv::kDesignWidth, kv::kDesignHeight})
    ->Args({1, 3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    kv::UseOffscreenPlatformWithoutDisplay();
    QGuiApplication app(argc, argv);
    kv::RegisterProgramFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
