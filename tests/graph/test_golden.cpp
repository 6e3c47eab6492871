// Whole passes at the design size compared pixel for pixel with stored
// pictures. KV_UPDATE_GOLDEN=1 writes the pictures instead (check them by eye
// before committing).
#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QImage>

#include <cstdlib>

#include "GraphFixture.h"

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
};

TTask UnboundedThree() {
    // Three inequalities with strokes at several angles; unbounded maximum.
    TTask t = MakeTask({{1, -2, LE, 2}, {-3, 1, LE, 3}, {1, 1, GE, 1.5}}, 1, 2);
    Solve(t);
    return t;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, WholePassMatchesTheStoredPicture) {
    const GoldenCase& c = GetParam();
    const TTask task = c.task();
    TBitmap bmp;
    bmp.SetSize(684, 595);
    TGraphView view = ViewFor(684, 595, c.slider);
    TGraphOptions options = AllOptions();
    options.FShowGrid = c.grid;
    options.FShowDirectVector = c.vector;
    options.FShowFunctionDomain = c.shading;
    options.FShowDirectFunctionDomain = c.hatching;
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
    ASSERT_EQ(golden.size(), bmp.Image().size());
    int differ = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < golden.height(); ++y)
        for (int x = 0; x < golden.width(); ++x)
            if (golden.pixel(x, y) != bmp.Image().pixel(x, y) && differ++ == 0) {
                firstX = x;
                firstY = y;
            }
    EXPECT_EQ(differ, 0) << "first at (" << firstX << ", " << firstY << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Graph, Golden,
    ::testing::Values(GoldenCase{"worked_example", &WorkedExample, 25, true, true, true, true},
                      GoldenCase{"unbounded_three", &UnboundedThree, 30, true, true, true, true},
                      GoldenCase{"worked_example_plain", &WorkedExample, 20, false, false, true,
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
