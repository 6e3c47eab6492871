// How much of the picture the feasible region fills, in the classic and in the
// fitted view at the design size (684 x 595): the median share over the
// example problems and over seeded random problems of two kinds, the
// program's own made-up problems (MakeVariant, every kind) and problems of
// small random whole numbers (any signs, rows 1 to 6). Also counts the
// fitted pictures whose vertices or optimum leave the picture and whose tick
// labels overlap or leave it.
//
//   fit_fill_report [COUNT]   (1000 problems of each kind by default)
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "FitMeasures.h"
#include "Fonts.h"
#include "LpFile.h"
#include "Variants.h"

using namespace kv;
using namespace kv::test;

namespace {

struct TTally {
    // Every feasible problem's share, and those of regions with an interior
    // (a segment or a point covers nothing in any view).
    std::vector<double> Classic, Fitted, ClassicInterior, FittedInterior;
    int Feasible = 0, PointsOut = 0, LabelFaults = 0;
};

void Measure(TTask& task, TTally& tally) {
    try {
        task.Solve();
    } catch (...) {
        return;
    }
    TBitmap bitmap;
    bitmap.SetSize(kDesignWidth, kDesignHeight);
    TGraphOptions options;
    options.FShowTask = true;
    const TGraphView classic = PlacedView(bitmap, task, options);
    options.FFitToRegion = true;
    const TGraphView fitted = PlacedView(bitmap, task, options);
    if (!task.FAnswer.Vertices.empty()) {
        ++tally.Feasible;
        const double c = RegionShare(task, classic, kDesignWidth, kDesignHeight);
        const double f = RegionShare(task, fitted, kDesignWidth, kDesignHeight);
        tally.Classic.push_back(c);
        tally.Fitted.push_back(f);
        // The fitted view shows the whole region, so a region with an
        // interior covers some of it.
        if (f > 0) {
            tally.ClassicInterior.push_back(c);
            tally.FittedInterior.push_back(f);
        }
    }
    for (const TPoint2& p : AnswerPoints(task))
        if (!RingInside(fitted, p, kDesignWidth, kDesignHeight)) {
            ++tally.PointsOut;
            break;
        }
    const TLabelFaults f = TickLabelFaults(bitmap, task, fitted, options);
    if (f.Overlapping + f.OnAxisNames + f.Outside > 0)
        ++tally.LabelFaults;
}

void Print(const char* what, const TTally& t) {
    std::printf("%s: %d feasible, median fill classic %.2f %%, fitted %.2f %%; %d with an "
                "interior, classic %.2f %%, fitted %.2f %%; pictures with a vertex or optimum "
                "out %d, with tick label faults %d\n",
                what, t.Feasible, 100 * Median(t.Classic), 100 * Median(t.Fitted),
                static_cast<int>(t.FittedInterior.size()), 100 * Median(t.ClassicInterior),
                100 * Median(t.FittedInterior), t.PointsOut, t.LabelFaults);
}

TTask SmallNumbers(std::mt19937_64& rng) {
    TTask t;
    std::uniform_int_distribution<int> coef(-10, 10), rhs(-20, 60), sign(0, 2), rows(1, 6);
    t.FM = rows(rng);
    for (int i = 0; i < t.FM; ++i) {
        t.A.push_back({double(coef(rng)), double(coef(rng))});
        t.B.push_back(rhs(rng));
        t.S.push_back(static_cast<TSign>(sign(rng)));
    }
    t.C = {double(coef(rng)), double(coef(rng))};
    t.FTaskType = static_cast<int>(rng() % 2);
    return t;
}

} // namespace

int main(int argc, char** argv) {
    UseOffscreenPlatformWithoutDisplay();
    QGuiApplication app(argc, argv);
    RegisterProgramFonts();
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;

    TTally examples, all;
    for (const auto& e : std::filesystem::directory_iterator(KV_EXAMPLES_DIR)) {
        if (e.path().extension() != ".lp")
            continue;
        TTask task;
        std::string error;
        if (ReadLpFile(e.path().string(), task, error))
            Measure(task, examples);
    }
    Print("examples", examples);

    TTally made, small;
    for (int k = 0; k < count; ++k) {
        TTask task = MakeVariant({TVariantKind::Mixed, 0}, 1000 + k).Task;
        Measure(task, made);
    }
    Print("made-up problems", made);
    std::mt19937_64 rng(20261215);
    for (int k = 0; k < count; ++k) {
        TTask task = SmallNumbers(rng);
        Measure(task, small);
    }
    Print("small random numbers", small);

    for (const TTally* t : {&examples, &made}) {
        all.Classic.insert(all.Classic.end(), t->Classic.begin(), t->Classic.end());
        all.Fitted.insert(all.Fitted.end(), t->Fitted.begin(), t->Fitted.end());
        all.ClassicInterior.insert(all.ClassicInterior.end(), t->ClassicInterior.begin(),
                                   t->ClassicInterior.end());
        all.FittedInterior.insert(all.FittedInterior.end(), t->FittedInterior.begin(),
                                  t->FittedInterior.end());
        all.Feasible += t->Feasible;
        all.PointsOut += t->PointsOut;
        all.LabelFaults += t->LabelFaults;
    }
    Print("examples and made-up", all);
    return 0;
}
