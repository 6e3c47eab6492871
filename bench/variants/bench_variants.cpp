// How many problems of each kind MakeVariant makes per second on one core
// (kvartalis-cli variants wants at least 1000), and, per problem, what its two
// pictures cost: the graph pass on a new bitmap, and the PNG encoding.
// BM_PictureFloor is both for one picture at a time, the floor that run.sh
// holds the whole kvartalis-cli variants process against.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>

#include <cstdint>
#include <vector>

#include "Bitmap.h"
#include "Fonts.h"
#include "Picture.h"
#include "Report.h"
#include "TaskGraph.h"
#include "Variants.h"

namespace {

std::vector<kv::TVariantKind> BenchKinds() {
    std::vector<kv::TVariantKind> kinds = kv::VariantKinds();
    kinds.push_back(kv::TVariantKind::Mixed);
    return kinds;
}

void BM_MakeVariant(benchmark::State& state) {
    const kv::TVariantKind kind = BenchKinds()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(kv::VariantKindName(kind));
    std::uint64_t seed = 1;
    for (auto _ : state) {
        kv::TVariant v = kv::MakeVariant({kind, 0}, seed++);
        benchmark::DoNotOptimize(v.Task.FM);
    }
    state.counters["problems_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MakeVariant)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// The problems of kvartalis-cli variants --count 1000 --seed 1 (of the mixed
// kind), solved as the command solves them before it draws.
const std::vector<kv::TVariant>& Problems() {
    static const std::vector<kv::TVariant> problems = [] {
        std::vector<kv::TVariant> made = kv::MakeVariants({kv::TVariantKind::Mixed, 0}, 1000, 1);
        for (kv::TVariant& v : made) {
            kv::TPlainTextSink sink;
            kv::SolveTask(v.Task, sink);
        }
        return made;
    }();
    return problems;
}

// The options of the question's and the solution's picture, as
// kvartalis-cli variants has them (VariantWorkers.cpp).
kv::TGraphOptions PictureOptions(bool solution) {
    kv::TGraphOptions o;
    if (!solution) {
        o.FShowShading = o.FShowHatching = o.FShowGradientArrow = false;
        o.FShowOptimum = o.FShowOptimalSet = o.FShowVertices = false;
        o.FShowGrowthArrow = o.FShowConflictingRows = false;
    }
    o.FShowTask = true;
    o.FFitToRegion = true;
    return o;
}

// One picture of a problem as kvartalis-cli variants paints it: on a new
// bitmap of the window's graph size, in the fitted view.
void Paint(const kv::TTask& task, bool solution, kv::TBitmap& bitmap) {
    bitmap.SetSize(684, 595);
    kv::TGraphView view;
    view.FitTo(684, 595);
    kv::PaintGraph(bitmap, task, view, PictureOptions(solution));
}

void PaintBoth(const kv::TTask& task, kv::TBitmap& question, kv::TBitmap& solution) {
    Paint(task, false, question);
    Paint(task, true, solution);
}

void BM_PaintPictures(benchmark::State& state) {
    std::size_t k = 0;
    for (auto _ : state) {
        kv::TBitmap question, solution;
        PaintBoth(Problems()[k++ % Problems().size()].Task, question, solution);
        benchmark::DoNotOptimize(question.Image().constBits());
        benchmark::DoNotOptimize(solution.Image().constBits());
    }
}
BENCHMARK(BM_PaintPictures)->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
    std::vector<QImage> images;
    for (std::size_t k = 0; k < 8; ++k) {
        kv::TBitmap question, solution;
        PaintBoth(Problems()[k].Task, question, solution);
        images.push_back(question.Image());
        images.push_back(solution.Image());
    }
    std::size_t k = 0;
    for (auto _ : state) {
        // As kvartalis-cli variants writes them.
        const QByteArray bytes = kv::CompactPng(images[k++ % images.size()]);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

// Paint and encode of one picture, the question's and the solution's of each
// problem in turn: what kvartalis-cli variants cannot do without for each
// picture it writes. Painted over the last one, as each of the command's
// threads paints all its pictures on one bitmap.
void BM_PictureFloor(benchmark::State& state) {
    std::size_t k = 0;
    kv::TBitmap bitmap;
    for (auto _ : state) {
        const kv::TVariant& v = Problems()[(k / 2) % Problems().size()];
        Paint(v.Task, k % 2 == 1, bitmap);
        const QByteArray bytes = kv::CompactPng(bitmap.Image());
        benchmark::DoNotOptimize(bytes.data());
        ++k;
    }
}
BENCHMARK(BM_PictureFloor)->Unit(benchmark::kMillisecond)->Iterations(2000);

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
