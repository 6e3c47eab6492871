// Whole passes at the design size compared pixel for pixel with stored
// pictures. KV_UPDATE_GOLDEN=1 writes the pictures instead (check them by eye
// before committing). A failed case writes its picture and one of the
// differences in red beside the test program and names both files.
#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "GraphFixture.h"
#include "PixelHelpers.h"

using namespace kv;
using namespace kv::test;

namespace {

struct GoldenCase {
    const char* name;
    // Tests are listed by the case name, not by the bytes of the case.
    friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }
    TTask (*task)();
    int slider;
    bool grid, vector, shading, hatching;
    bool fitted = false; // the fitted view, else the classic one
};

TTask UnboundedThree() {
    // Three inequalities with strokes at several angles; unbounded maximum.
    TTask t = MakeTask({{1, -2, LE, 2}, {-3, 1, LE, 3}, {1, 1, GE, 1.5}}, 1, 2);
    Solve(t);
    return t;
}

// The worked example's rows with the data multiplied by `unit`: the classic
// grid of whole units is too dense for 1e4 and 1e9 (the clean grid stands in),
// and the fitted view's labels read at 1e-3 and 1e-7.
template <int Exponent> TTask ScaledExample() {
    const double unit = std::pow(10.0, Exponent);
    TTask t = MakeTask({{1, 1, LE, 4 * unit}, {1, -1, GE, -2 * unit}}, 3, 2);
    Solve(t);
    return t;
}

// The stored picture, faded, with every pixel the new picture has otherwise in
// red.
QImage DifferencePicture(const QImage& golden, const QImage& actual) {
    QImage diff(golden.size(), QImage::Format_RGB32);
    for (int y = 0; y < golden.height(); ++y)
        for (int x = 0; x < golden.width(); ++x) {
            const QRgb g = golden.pixel(x, y);
            if (g != actual.pixel(x, y)) {
                diff.setPixel(x, y, qRgb(255, 0, 0));
            } else {
                const int grey = 191 + qGray(g) / 4;
                diff.setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
    return diff;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {
protected:
    void SetUp() override {
        if (!HaveProgramFont())
            GTEST_SKIP() << "the Tahoma face of the wine fonts is not installed (Debian package "
                            "fonts-wine): the stored pictures were drawn with it";
    }
};

TEST_P(Golden, WholePassMatchesTheStoredPicture) {
    const GoldenCase& c = GetParam();
    const TTask task = c.task();
    TBitmap bmp;
    bmp.SetSize(684, 595);
    TGraphView view = ViewFor(684, 595, c.slider);
    TGraphOptions options = AllOptions();
    options.FShowGrid = c.grid;
    options.FShowGradientArrow = c.vector;
    options.FShowShading = c.shading;
    options.FShowHatching = c.hatching;
    options.FFitToRegion = c.fitted;
    PaintGraph(bmp, task, view, options);

    const QString file = QDir(KV_GOLDEN_DIR).filePath(QString::fromLatin1(c.name) + ".png");
    const char* update = std::getenv("KV_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(bmp.Image().save(file, "PNG")) << file.toStdString();
        GTEST_SKIP() << "written " << file.toStdString();
    }
    QImage golden(file);
    ASSERT_FALSE(golden.isNull()) << "missing " << file.toStdString()
                                  << " (run with KV_UPDATE_GOLDEN=1 to create it)";
    golden = golden.convertToFormat(QImage::Format_RGB32);
    const QImage& actual = bmp.Image();

    // A failed case leaves its picture and the difference in the build folder.
    const QDir out(KV_GOLDEN_OUT_DIR);
    const QString actualFile = out.filePath(QString::fromLatin1(c.name) + ".actual.png");
    const QString diffFile = out.filePath(QString::fromLatin1(c.name) + ".diff.png");
    QFile::remove(actualFile);
    QFile::remove(diffFile);
    const auto saved = [&] {
        QDir().mkpath(out.path());
        std::string where = "\n  actual: " + actualFile.toStdString();
        if (!actual.save(actualFile, "PNG"))
            where += " (not written)";
        if (golden.size() == actual.size()) {
            where += "\n  difference: " + diffFile.toStdString();
            if (!DifferencePicture(golden, actual).save(diffFile, "PNG"))
                where += " (not written)";
        }
        return where + "\n  stored: " + file.toStdString();
    };

    ASSERT_EQ(golden.size(), actual.size()) << saved();
    int differ = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < golden.height(); ++y)
        for (int x = 0; x < golden.width(); ++x)
            if (golden.pixel(x, y) != actual.pixel(x, y) && differ++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (differ != 0)
        ADD_FAILURE() << differ << " pixels differ, the first at (" << firstX << ", " << firstY
                      << ")" << saved();
}

INSTANTIATE_TEST_SUITE_P(
    Graph, Golden,
    ::testing::Values(
        GoldenCase{"worked_example", &WorkedExample, 25, true, true, true, true},
        GoldenCase{"unbounded_three", &UnboundedThree, 30, true, true, true, true},
        GoldenCase{"worked_example_plain", &WorkedExample, 20, false, false, true, false},
        GoldenCase{"fitted_worked_example", &WorkedExample, 25, true, true, true, true, true},
        GoldenCase{"fitted_unbounded_three", &UnboundedThree, 25, true, true, true, true, true},
        GoldenCase{"classic_clean_grid_1e4", &ScaledExample<4>, 25, true, true, true, true},
        GoldenCase{"classic_clean_grid_1e9", &ScaledExample<9>, 25, true, true, true, true},
        GoldenCase{"fitted_1e-3", &ScaledExample<-3>, 25, true, true, true, true, true},
        GoldenCase{"fitted_1e-7", &ScaledExample<-7>, 25, true, true, true, true, true}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), '-', 'm');
        return n;
    });

} // namespace
