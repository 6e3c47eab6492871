// The window on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2, set
// before the application starts): the graph is painted at the screen's
// resolution, twice as large, not a design-size picture doubled; the toolbar's
// icons have pictures of their own at that ratio; and the View menu's
// colour-blind safe colours, kept in the settings.
#include <QAction>
#include <QIcon>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include "GraphArea.h"
#include "ImageCanvas.h"
#include "MainFormDriver.h"
#include "MainFormUnit.h"
#include "ModalDriver.h"
#include "TaskDocument.h"
#include "TheoryView.h"
#include "WindowTestMain.h"

using kv::test::EnterProblem;
using kv::test::TModalDriver;
using kv::test::TProblemText;

namespace {

// max 3x1 + 2x2 with x1 + x2 <= 4 and x1 - x2 >= -2.
const TProblemText kWorked{
    {{"1", "1", kv::TSign::LessEqual, "4"}, {"1", "-1", kv::TSign::GreaterEqual, "-2"}},
    "3",
    "2",
    kv::ttMaximize};

long long CountColour(const QImage& img, kv::TColor colour) {
    long long n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += kv::ColorOfPixel(img.pixel(x, y)) == colour;
    return n;
}

} // namespace

class TestWindowLook : public QObject, public kv::test::TWindowTest {
    Q_OBJECT

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void graphIsPaintedAtTheScreensResolution() {
        QCOMPARE(Form->devicePixelRatioF(), 2.0);
        Enter(kWorked);
        kv::TGraphArea& graph = Form->Graph();
        graph.repaint();
        QCOMPARE(graph.PaintBuffer().Width(), 2 * graph.width());
        QCOMPARE(graph.PaintBuffer().Height(), 2 * graph.height());
        QCOMPARE(graph.View().FDrawScale, 2.0);
        // The x2 axis is six pixels wide in the buffer (three at the design
        // size), and the buffer is what the widget shows, pixel for pixel.
        QImage shown = graph.grab().toImage();
        shown.setDevicePixelRatio(1);
        QCOMPARE(shown.size(), graph.PaintBuffer().Image().size());
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 graph.PaintBuffer().Image().convertToFormat(QImage::Format_RGB32));
        // Halfway between the origin and the first grid line up.
        const kv::TGridLayout grid = kv::GetGridLayout(graph.View(), shown.width(), shown.height());
        const int cx = graph.View().FWidthdiv2, y = graph.View().FHeightdiv2 - grid.roundStep / 2;
        int run = 0;
        for (int x = cx - 8; x <= cx + 8; ++x)
            run += kv::ColorOfPixel(shown.pixel(x, y)) == kv::clBlack;
        QCOMPARE(run, 6);
    }

    void toolbarIconsHaveAPictureForRatioTwo() {
        auto* open = Action("acOpenTask");
        const QPixmap pixmap = open->icon().pixmap(QSize(16, 16), 2.0);
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        QCOMPARE(pixmap.size(), QSize(32, 32));
    }

    void theoryFiguresAreDrawnAtTheRatio() {
        kv::TTheoryView theory;
        theory.resize(600, 400);
        theory.show();
        QVERIFY(QTest::qWaitForWindowExposed(&theory));
        theory.ShowTheory(QStringLiteral("ru"));
        QTextDocument* doc = theory.document();
        const QImage figure =
            doc->resource(QTextDocument::ImageResource, doc->baseUrl().resolved(QUrl("img1.jpg")))
                .value<QImage>();
        // The page shows it 440 x 440: twice as many pixels each way.
        QCOMPARE(figure.size(), QSize(880, 880));
    }

    void safeColoursAreAViewItemKeptInTheSettings() {
        QVERIFY(!kv::SavedSafeColours());
        Enter(kWorked);
        const kv::TGraphPalette& safe = kv::GraphPalette(kv::TPaletteKind::ColourBlindSafe);
        auto* item = Action("acSafeColours");
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
        QVERIFY(CountColour(Form->Graph().PaintBuffer().Image(), kv::clMoneyGreen) > 1000);
        item->trigger();
        QCOMPARE(Form->Graph().Options().FPalette, kv::TPaletteKind::ColourBlindSafe);
        const QImage shown = Form->Graph().PaintBuffer().Image();
        QCOMPARE(CountColour(shown, kv::clMoneyGreen), 0LL);
        QVERIFY(CountColour(shown, safe.Shading) > 1000);
        QVERIFY(kv::SavedSafeColours());
        // A new window starts with the colours chosen.
        Form = std::make_unique<kv::TMainForm>();
        QVERIFY(Action("acSafeColours")->isChecked());
        Action("acSafeColours")->trigger();
        QVERIFY(!kv::SavedSafeColours());
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    return kv::test::RunWindowTest<TestWindowLook>(argc, argv);
}

#include "test_window_look.moc"
