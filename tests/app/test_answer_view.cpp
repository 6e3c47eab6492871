// The main window's "Вид" menu: the answer's check items, the vertex table and
// the level line's sweep, driven through the real widgets, headless.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "Fonts.h"
#include "ImageCanvas.h"
#include "KvApplication.h"
#include "Links.h"
#include "MainFormDriver.h"
#include "MainFormUnit.h"
#include "ModalDriver.h"
#include "NumberText.h"
#include "SweepAnimation.h"
#include "TaskBuilder.h"
#include "TaskDocument.h"
#include "VertexTableFormUnit.h"

using kv::test::EnterProblem;
using kv::test::TModalDriver;
using kv::test::TProblemText;

namespace {

// max 2x1 + 4x2 with x1 + 2x2 <= 5, x1 + x2 <= 4: the whole edge from
// (0; 2,5) to (3; 1) is optimal, f = 10.
const TProblemText kEdgeOfOptima{
    {{"1", "2", kv::TSign::LessEqual, "5"}, {"1", "1", kv::TSign::LessEqual, "4"}},
    "2",
    "4",
    kv::ttMaximize};

int CountColour(const QImage& img, kv::TColor colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += kv::ColorOfPixel(img.pixel(x, y)) == colour;
    return n;
}

} // namespace

class TestAnswerView : public QObject, public kv::test::TWindowTest {
    Q_OBJECT

    QImage Shown() { return Form->Graph().PaintBuffer().Image().copy(); }
    // What the graph area shows is a usual paint: another paint leaves it as
    // it is (the tick labels turn bold from the second paint on, so an earlier
    // picture may differ there), and it has the optimal set highlighted as the
    // picture before the sweep had.
    void ExpectUsualPicture(const QImage& before) {
        const QImage shown = Shown();
        Form->findChild<QWidget*>("PaintBox")->repaint();
        QCOMPARE(Shown(), shown);
        QCOMPARE(CountColour(shown, kv::clOptimalSet), CountColour(before, kv::clOptimalSet));
    }

private slots:
    void initTestCase() { CollectErrors(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void viewMenuHoldsTheAnswerItems() {
        QMenu* view = nullptr;
        for (QAction* a : Form->menuBar()->actions())
            if (QString(a->text()).remove('&') == "Вид")
                view = a->menu();
        QVERIFY(view);
        QStringList texts;
        for (QAction* a : view->actions())
            if (!a->isSeparator())
                texts << QString(a->text()).remove('&') +
                             (a->isCheckable() && a->isChecked() ? " [x]" : "");
        QCOMPARE(
            texts,
            QStringList({"Масштаб по области", "Оптимальное множество [x]", "Вершины области [x]",
                         "Направление неограниченного роста [x]", "Несовместные ограничения [x]",
                         "Цвета для всех", "Названия строк на линиях", "Координаты вершин",
                         "Значение в оптимуме", "Легенда", "Таблица вершин…",
                         "Таблица чувствительности…", "Анализ чувствительности в отчёте",
                         "Анализ чувствительности", "Панель «что если»",
                         "Показать движение линии уровня", "Целочисленное решение",
                         "Метод ветвей и границ…", "Симплекс-метод…"}));
        // The table and the sweep wait for a solved problem.
        QVERIFY(!Action("acVertexTable")->isEnabled());
        QVERIFY(!Action("acLevelSweep")->isEnabled());
        Enter(kEdgeOfOptima);
        QVERIFY(Action("acVertexTable")->isEnabled());
        QVERIFY(Action("acLevelSweep")->isEnabled());
    }

    void optimalSetItemRepaints() {
        Enter(kEdgeOfOptima);
        QVERIFY(CountColour(Shown(), kv::clOptimalSet) > 100);
        Action("acShowOptimalSet")->trigger();
        QVERIFY(!Form->Graph().Options().FShowOptimalSet);
        // The vertex rings keep the colour at the two optimal vertices only.
        const int rings = CountColour(Shown(), kv::clOptimalSet);
        Action("acShowVertices")->trigger();
        QVERIFY(!Form->Graph().Options().FShowVertices);
        QCOMPARE(CountColour(Shown(), kv::clOptimalSet), 0);
        QVERIFY(rings > 0);
    }

    // View › Fit view to region: the region fills the graph area with the
    // origin at its lower left, at once and in the next window (the choice is
    // kept); unticked, the classic view is back.
    void fitViewItemFitsAndIsKept() {
        Enter(kEdgeOfOptima);
        const QImage classic = Shown();
        QVERIFY(!Action("acFitView")->isChecked());
        Action("acFitView")->trigger();
        QVERIFY(Form->Graph().Options().FFitToRegion);
        const kv::TGraphView& view = Form->Graph().View();
        QVERIFY(view.Fitted());
        const QSize size = Form->Graph().size();
        QVERIFY(view.FWidthdiv2 < size.width() / 5);
        QVERIFY(view.FHeightdiv2 > size.height() * 4 / 5);
        QVERIFY(CountColour(Shown(), kv::clMoneyGreen) >
                4 * CountColour(classic, kv::clMoneyGreen));
        QCOMPARE(QSettings(kv::SettingsFileName(), QSettings::IniFormat).value("fitView").toBool(),
                 true);

        Form = std::make_unique<kv::TMainForm>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QVERIFY(Action("acFitView")->isChecked());
        QVERIFY(Form->Graph().Options().FFitToRegion);
        Action("acFitView")->trigger();
        QVERIFY(!Form->Graph().View().Fitted());
        QCOMPARE(Form->Graph().View().FWidthdiv2, Form->Graph().PaintBuffer().Width() / 2);
        QCOMPARE(QSettings(kv::SettingsFileName(), QSettings::IniFormat).value("fitView").toBool(),
                 false);
    }

    // The labels items start off, set the pass's options and are kept in
    // the settings.
    void labelItemsSetOptionsAndAreKept() {
        Enter(kEdgeOfOptima);
        const kv::TGraphOptions& options = Form->Graph().Options();
        QVERIFY(!options.FShowRowNames && !options.FShowVertexCoordinates &&
                !options.FShowOptimumValue && !options.FShowLegend);
        const QImage before = Shown();
        for (const char* name :
             {"acShowRowNames", "acShowVertexCoordinates", "acShowOptimumValue", "acShowLegend"})
            Action(name)->trigger();
        QVERIFY(options.FShowRowNames && options.FShowVertexCoordinates &&
                options.FShowOptimumValue && options.FShowLegend);
        QVERIFY(Shown() != before);
        QSettings settings(kv::SettingsFileName(), QSettings::IniFormat);
        for (const char* key :
             {"view/rowNames", "view/vertexCoordinates", "view/optimumValue", "view/legend"})
            QVERIFY2(settings.value(key).toBool(), key);
        for (const char* name :
             {"acShowRowNames", "acShowVertexCoordinates", "acShowOptimumValue", "acShowLegend"})
            Action(name)->trigger();
        QVERIFY(
            !QSettings(kv::SettingsFileName(), QSettings::IniFormat).value("view/legend").toBool());
    }

    void vertexTableListsAndCopies() {
        Enter(kEdgeOfOptima);
        const QString expected = "№\tПрямые\tx1\tx2\tf\n"
                                 "1\tx1 ≥ 0, x2 ≥ 0\t0\t0\t0\n"
                                 "2\tx2 ≥ 0, B\t4\t0\t8\n"
                                 "3\tB, A\t3\t1\t10\n"
                                 "4\tA, x1 ≥ 0\t0\t" +
                                 QString::fromStdString(kv::FloatToStr(2.5)) + "\t10\n";
        QCOMPARE(kv::VertexTableText(Form->Task()), expected);

        TModalDriver driver;
        QStringList bold, cells;
        QString label;
        driver.Then([&](QWidget* w) {
            auto* grid = w->findChild<QTableWidget*>("VertexGrid");
            QVERIFY(grid);
            label = w->findChild<QLabel*>("AnswerLabel")->text();
            for (int r = 0; r < grid->rowCount(); ++r) {
                cells << grid->item(r, 2)->text() + ";" + grid->item(r, 3)->text();
                if (grid->item(r, 0)->font().bold())
                    bold << grid->item(r, 0)->text();
            }
            w->findChild<QPushButton*>("CopyButton")->click();
            w->findChild<QPushButton*>("CloseButton")->click();
        });
        Action("acVertexTable")->trigger();
        QVERIFY(driver.Done());
        QCOMPARE(bold, QStringList({"3", "4"}));
        QCOMPARE(cells.size(), 4);
        QVERIFY2(label.startsWith("Максимум f = 10"), qPrintable(label));
        QCOMPARE(QApplication::clipboard()->text(), kv::VertexTableText(Form->Task()));
    }

    // A vertex whose coordinates and value are thirds shows the fractions.
    void vertexTableShowsExactFractions() {
        kv::TTask t =
            kv::MakeTask({{1, 2, kv::TSign::LessEqual, 4}, {2, 1, kv::TSign::LessEqual, 4}}, 1, 1);
        kv::test::Solve(t);
        const QString sep = QString::fromStdString(kv::DecimalSeparator());
        const QString third = "4/3 ≈ 1" + sep + "333";
        const QString text = kv::VertexTableText(t);
        QVERIFY2(text.contains("\t" + third + "\t" + third + "\t8/3 ≈ 2" + sep + "667\n"),
                 qPrintable(text));
    }

    void sweepRunsAndEndsOnTheHighlight() {
        Enter(kEdgeOfOptima);
        const QImage normal = Shown();
        kv::TSweepAnimation& sweep = Form->Graph().Sweep();
        // The sweep's time is the test's: it moves only when set.
        qint64 now = 1000;
        sweep.SetClock([&now] { return now; });
        Action("acLevelSweep")->trigger();
        QVERIFY(sweep.Running());
        QCOMPARE(sweep.Range().From, 0.0);
        QCOMPARE(sweep.Range().To, 10.0);
        // The first frame: the still picture (no highlight) and a line.
        const QImage first = Shown();
        QCOMPARE(CountColour(first, kv::clOptimalSet), 0);
        QVERIFY(CountColour(first, kv::clRed) > 0);
        // Halfway the line has moved on, and the sweep still runs.
        now += kv::TSweepAnimation::kDurationMs / 2;
        QTRY_VERIFY(Shown() != first);
        QVERIFY(sweep.Running());
        QCOMPARE(CountColour(Shown(), kv::clOptimalSet), 0);
        // It ends by itself once its time is up, on the usual picture.
        now += kv::TSweepAnimation::kDurationMs / 2;
        QTRY_VERIFY(!sweep.Running());
        ExpectUsualPicture(normal);
    }

    void sweepStopsOnInput_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("key") << "key";
        QTest::newRow("click") << "click";
        QTest::newRow("new problem") << "new problem";
    }
    void sweepStopsOnInput() {
        QFETCH(QString, input);
        Enter(kEdgeOfOptima);
        const QImage normal = Shown();
        Action("acLevelSweep")->trigger();
        QVERIFY(Form->Graph().Sweep().Running());
        if (input == "key")
            QTest::keyClick(Form.get(), Qt::Key_Space);
        else if (input == "click")
            QTest::mouseClick(Form->findChild<QWidget*>("PaintBox"), Qt::LeftButton);
        else {
            // A typed problem is unsaved: New task asks first.
            TModalDriver driver;
            kv::test::AnswerSaveQuestion(driver, QMessageBox::Discard);
            EnterProblem(driver, kEdgeOfOptima);
            Action("acNewTask")->trigger();
            QVERIFY(driver.Done());
        }
        QVERIFY(!Form->Graph().Sweep().Running());
        ExpectUsualPicture(normal);
    }
};

int main(int argc, char** argv) {
    kv::TKvApplication app(argc, argv);
    kv::RegisterProgramFonts();
    TestAnswerView test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_answer_view.moc"
