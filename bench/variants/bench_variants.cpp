// How many problems of each kind MakeVariant makes per second on one core
// (kvartalis-cli variants wants at least 1000), and, per problem, what its two
// pictures cost: the graph pass on a new bitmap, and the PNG encoding.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>

#include <cstdint>
#include <vector>

#include "Bitmap.h"
#include "Fonts.h"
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

const std::vector<kv::TVariant>& Problems() {
    static const std::vector<kv::TVariant> problems =
        kv::MakeVariants({kv::TVariantKind::Mixed, 0}, 64, 7);
    return problems;
}

// The two pictures of a problem as kvartalis-cli variants paints them.
void PaintBoth(const kv::TTask& task, kv::TBitmap& question, kv::TBitmap& solution) {
    kv::TGraphOptions q;
    q.FShowShading = q.FShowHatching = q.FShowGradientArrow = false;
    q.FShowOptimum = q.FShowOptimalSet = q.FShowVertices = false;
    q.FShowGrowthArrow = q.FShowConflictingRows = false;
    q.FShowTask = true;
    kv::TGraphOptions s;
    s.FShowTask = true;
    for (auto [bitmap, options] : {std::pair{&question, q}, std::pair{&solution, s}}) {
        bitmap->SetSize(684, 595);
        kv::TGraphView view;
        view.FitTo(684, 595);
        kv::PaintGraph(*bitmap, task, view, options);
    }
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
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // As kvartalis-cli variants writes them: palette, faster compression.
        images[k++ % images.size()]
            .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
            .save(&buffer, "PNG", 80);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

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
