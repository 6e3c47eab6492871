// A picture does not depend on what the canvas painted before it: a problem
// painted once on a new canvas, painted again over itself, painted over
// another problem's picture, or painted on a canvas whose pen, brush and font
// were left anyhow, gives the same pixels, on the bitmap and on the vector
// canvas alike.
#include <QImage>
#include <QPainter>

#include <functional>

#include "GraphFixture.h"
#include "VectorCanvas.h"

namespace kv::test {
namespace {

constexpr int kWidth = 684, kHeight = 595;

struct TRepaintCase {
    const char* name;
    std::vector<Row> rows;
    double c1, c2;
    bool problem = true;        // the problem's drawing is on
    bool vectorAndHatch = true; // the arrow, the level line and the hatching
};

void PrintTo(const TRepaintCase& c, std::ostream* os) {
    *os << c.name;
}

TGraphOptions OptionsOf(const TRepaintCase& c) {
    TGraphOptions o = AllOptions(c.problem);
    o.FShowGradientArrow = o.FShowHatching = c.vectorAndHatch;
    return o;
}

// What the canvas holds before the paint that is compared.
enum class TBefore { Nothing, SamePicture, OtherPicture, OddSettings };

void PaintBefore(TCanvas& canvas, TBefore before, const TTask& task, const TGraphOptions& options) {
    TGraphView view = ViewFor(kWidth, kHeight);
    switch (before) {
    case TBefore::Nothing:
        break;
    case TBefore::SamePicture:
        PaintCanvas(canvas, task, view, options);
        break;
    case TBefore::OtherPicture: {
        TTask other = MakeTask({{2, 1, LE, 2}, {3, 4, GE, 12}}, 3, 2);
        Solve(other);
        PaintCanvas(canvas, other, view, AllOptions());
        break;
    }
    case TBefore::OddSettings:
        canvas.SetPenColor(clRed);
        canvas.SetPenWidth(5);
        canvas.SetPenStyle(TPenStyle::psDot);
        canvas.SetBrushColor(clGreen);
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        canvas.SetFontColor(clBlue);
        canvas.SetFontBold(true);
        break;
    }
}

QImage OnBitmap(TBefore before, const TTask& task, const TGraphOptions& options) {
    TBitmap bmp;
    bmp.SetSize(kWidth, kHeight);
    PaintBefore(bmp.Canvas(), before, task, options);
    TGraphView view = ViewFor(kWidth, kHeight);
    PaintGraph(bmp, task, view, options);
    return bmp.Image().copy();
}

QImage OnVectorCanvas(TBefore before, const TTask& task, const TGraphOptions& options) {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter painter(&img);
    {
        TVectorCanvas canvas(painter, kWidth, kHeight);
        PaintBefore(canvas, before, task, options);
        TGraphView view = ViewFor(kWidth, kHeight);
        PaintCanvas(canvas, task, view, options);
        canvas.Finish();
    }
    painter.end();
    return img;
}

// The first differing pixel, for the failure message.
std::string FirstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "same";
}

class Repaint : public testing::TestWithParam<TRepaintCase> {};

TEST_P(Repaint, GivesThePictureOfTheFirstPaint) {
    const TRepaintCase& c = GetParam();
    TTask task = MakeTask(c.rows, c.c1, c.c2);
    Solve(task);
    const TGraphOptions options = OptionsOf(c);
    const std::pair<const char*, std::function<QImage(TBefore)>> canvases[] = {
        {"bitmap", [&](TBefore b) { return OnBitmap(b, task, options); }},
        {"vector", [&](TBefore b) { return OnVectorCanvas(b, task, options); }}};
    for (const auto& [canvas, paint] : canvases) {
        const QImage once = paint(TBefore::Nothing);
        for (const auto& [before, what] : {std::pair{TBefore::SamePicture, "painted twice"},
                                           {TBefore::OtherPicture, "over another problem"},
                                           {TBefore::OddSettings, "after odd settings"}}) {
            const QImage again = paint(before);
            EXPECT_TRUE(again == once)
                << canvas << ", " << what << ": " << FirstDifference(once, again);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pictures, Repaint,
    testing::Values(
        TRepaintCase{"Bounded", {{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2},
        TRepaintCase{"Unbounded", {{1, -1, LE, 10}, {2, 0, LE, 40}}, 2, 1},
        TRepaintCase{"Infeasible", {{2, 1, LE, 2}, {3, 4, GE, 12}}, 3, 2},
        TRepaintCase{"NoArrowNoHatching", {{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2, true, false},
        TRepaintCase{"FrameOnly", {{1, 1, LE, 4}}, 1, 1, false}),
    [](const testing::TestParamInfo<TRepaintCase>& info) { return info.param.name; });
// clang-format on

// The look users know from the window, now on the first paint: the tick
// labels are bold where the problem draws its lines, regular on the frame
// alone.
TEST(Repaint, TickLabelsAreBoldWithAProblemsLines) {
    for (const bool problem : {true, false}) {
        const TTask task = WorkedExample();
        TBitmap bmp;
        bmp.SetSize(kWidth, kHeight);
        TRecordingCanvas rec(bmp.Canvas());
        TGraphView view = ViewFor(kWidth, kHeight);
        PaintRecorded(rec, task, view, AllOptions(problem));
        ASSERT_FALSE(rec.Texts.empty());
        EXPECT_EQ(rec.Texts.front().first, "-1");
        EXPECT_EQ(rec.Texts.front().second, problem) << "problem " << problem;
    }
}

} // namespace
} // namespace kv::test
