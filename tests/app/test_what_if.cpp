// "What if" in the main window, through the real widgets, headless: a
// constraint's line and the objective's arrow dragged with the mouse, the side
// panel's spin boxes, undo and redo, Escape during a drag, the snapping rule,
// and the View menu's sensitivity drawing.
#include <QAction>
#include <QDoubleSpinBox>
#include <QSettings>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>

#include "GraphArea.h"
#include "KvApplication.h"
#include "MainFormDriver.h"
#include "MainFormUnit.h"
#include "ModalDriver.h"
#include "TaskDocument.h"
#include "WhatIf.h"
#include "WhatIfPanel.h"
#include "WindowTestMain.h"

using kv::test::EnterProblem;
using kv::test::TModalDriver;
using kv::test::TProblemText;

class TestWhatIf : public QObject, public kv::test::TWindowTest {
    Q_OBJECT

    // The worked example, as the Examples menu gives it: x1 + x2 <= 4 (A),
    // x1 <= 3 (B), 3x1 + 2x2 -> max, optimum (3; 1).
    void OpenExample() {
        Action("miExample_worked-example")->trigger();
        QCOMPARE(Form->Task().FM, 2);
        QCOMPARE(Form->Task().sx, 3.0);
    }
    kv::TGraphArea& Graph() { return Form->Graph(); }
    // The widget point of a world point, in the view the graph was last drawn in.
    QPoint At(double x1, double x2) {
        int col = 0, row = 0;
        if (!Graph().View().WorldToPixel(x1, x2, col, row))
            qFatal("(%g; %g) has no pixel", x1, x2);
        const double scale = Graph().View().FDrawScale;
        return QPoint(static_cast<int>(col / scale), static_cast<int>(row / scale));
    }
    double Unit() { return Graph().View().GetGraphScale() / Graph().View().FDrawScale; }
    QString Report() { return Form->findChild<QTextEdit*>("TaskRichEdit")->toPlainText(); }
    QUndoStack& Stack() { return Form->WhatIf().UndoStack(); }
    bool Modified() { return Form->windowTitle().startsWith("*") || Form->isWindowModified(); }

private slots:
    void initTestCase() { CollectErrors(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void snapping_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole, up") << 3.5 << 0 << "4";
        QTest::newRow("whole, down") << 3.49 << 0 << "3";
        QTest::newRow("whole, negative half") << -2.5 << 0 << "-3";
        QTest::newRow("to zero") << -0.4 << 0 << "0";
        QTest::newRow("tenths without binary noise") << 0.1 + 0.2 << 1 << "0.3";
        QTest::newRow("hundredths, trailing zero dropped") << 1.2 + 0.0001 << 2 << "1.2";
        QTest::newRow("small") << 0.00049 << 3 << "0";
        QTest::newRow("small negative") << -0.0123 << 3 << "-0.012";
        QTest::newRow("too large to step") << 1e300 << 2 << "1e+300";
    }
    void snapping() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(kv::SnapText(value, decimals)), text);
    }

    void stepDecimals_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<int>("decimals");
        QTest::newRow("all whole") << 1.0 << 4.0 << 3.0 << 0;
        QTest::newRow("one decimal in b") << 1.0 << 2.5 << 3.0 << 2;
        QTest::newRow("two decimals in a") << 0.25 << 4.0 << 3.0 << 3;
        QTest::newRow("decimal c") << 1.0 << 4.0 << 0.1 << 2;
        QTest::newRow("negative whole") << -1.0 << -400.0 << -3.0 << 0;
    }
    void stepDecimals() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(int, decimals);
        kv::TTask task;
        task.FM = 1;
        task.A = {{a, 1}};
        task.B = {b};
        task.S = {kv::TSign::LessEqual};
        task.C = {c, 2};
        QCOMPARE(kv::ProblemStepDecimals(task), decimals);
    }

    void dragLineMovesBByWholeStepsAndUndoRestores() {
        OpenExample();
        QVERIFY(!Modified());
        // B's line x1 = 3, grabbed at (3; 2) and dragged right by 1.4 units
        // then by 2.3: b snaps to 4, then to 5 (whole, as the data are).
        const QPoint grab = At(3, 2);
        const int unit = static_cast<int>(Unit());
        QVERIFY(unit > 10);
        QTest::mousePress(&Graph(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(&Graph(), grab + QPoint(unit * 14 / 10, 0));
        // The answer follows while the button is still down.
        QCOMPARE(Form->Task().B[1], 4.0);
        QCOMPARE(Form->Task().sx, 4.0);
        QCOMPARE(Form->Task().sy, 0.0);
        QVERIFY(Report().contains("(4; 0)"));
        QTest::mouseMove(&Graph(), grab + QPoint(unit * 23 / 10, 0));
        QCOMPARE(Form->Task().B[1], 5.0);
        QTest::mouseRelease(&Graph(), Qt::LeftButton, {}, grab + QPoint(unit * 23 / 10, 0));
        QCOMPARE(Stack().count(), 1);
        QVERIFY(Modified());
        QCOMPARE(Form->Documents().Document().Text().Rows[1].B, QString("5"));
        // The panel shows the new value.
        QCOMPARE(Form->WhatIf().Panel().SpinBox(1)->value(), 5.0);

        Action("acUndo")->trigger();
        QCOMPARE(Form->Task().B[1], 3.0);
        QCOMPARE(Form->Task().sx, 3.0);
        QCOMPARE(Form->Documents().Document().Text().Rows[1].B, QString("3"));
        QVERIFY(!Modified());
        Action("acRedo")->trigger();
        QCOMPARE(Form->Task().B[1], 5.0);
        QVERIFY(Modified());
        // The keys do the same, on the graph.
        QTest::keyClick(&Graph(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Form->Task().B[1], 3.0);
        QTest::keyClick(&Graph(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Form->Task().B[1], 5.0);
    }

    void escapeDuringADragPutsItBack() {
        OpenExample();
        const QPoint grab = At(1, 3); // on A: x1 + x2 = 4
        const int unit = static_cast<int>(Unit());
        QTest::mousePress(&Graph(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(&Graph(), grab + QPoint(unit, -unit));
        QCOMPARE(Form->Task().B[0], 6.0);
        QVERIFY(Modified());
        QTest::keyClick(&Graph(), Qt::Key_Escape);
        QCOMPARE(Form->Task().B[0], 4.0);
        QCOMPARE(Form->Task().sx, 3.0);
        QCOMPARE(Form->Task().sy, 1.0);
        QTest::mouseRelease(&Graph(), Qt::LeftButton, {}, grab + QPoint(unit, -unit));
        QCOMPARE(Form->Task().B[0], 4.0);
        QCOMPARE(Stack().count(), 0);
        QVERIFY(!Modified());
    }

    void arrowThroughTheConesEdgeGivesASegment() {
        OpenExample();
        // The arrow's head, as the graph draws it: from the origin along
        // (3, 2), as long as the smaller half of the picture.
        const kv::TGraphView& view = Graph().View();
        const double length = view.SmallerHalf(), n = std::hypot(3.0, 2.0);
        const double scale = view.FDrawScale;
        const QPointF origin(view.FWidthdiv2 / scale, view.FHeightdiv2 / scale);
        const QPoint tip = (origin + QPointF(3 / n, -2 / n) * length / scale).toPoint();
        QTest::mousePress(&Graph(), Qt::LeftButton, {}, tip);
        // Turned to 45 degrees at the same length: c = (2.55, 2.55) snaps to
        // (3, 3), on the cone's edge (A's normal): the whole edge on A is optimal.
        const QPoint turned =
            (origin + QPointF(1, -1) * (length / scale / std::sqrt(2.0))).toPoint();
        QTest::mouseMove(&Graph(), turned);
        QCOMPARE(Form->Task().C[0], 3.0);
        QCOMPARE(Form->Task().C[1], 3.0);
        QCOMPARE(Form->Task().FAnswer.Kind, kv::TAnswerKind::Segment);
        // On past the edge: the optimum moves to the next vertex, (0; 4).
        const QPoint past =
            (origin + QPointF(0.2, -1) * (length / scale / std::hypot(0.2, 1))).toPoint();
        QTest::mouseMove(&Graph(), past);
        QCOMPARE(Form->Task().FAnswer.Kind, kv::TAnswerKind::Point);
        QCOMPARE(Form->Task().sx, 0.0);
        QCOMPARE(Form->Task().sy, 4.0);
        QTest::mouseRelease(&Graph(), Qt::LeftButton, {}, past);
        QCOMPARE(Stack().count(), 1);
        Action("acUndo")->trigger();
        QCOMPARE(Form->Task().C[0], 3.0);
        QCOMPARE(Form->Task().C[1], 2.0);
        QCOMPARE(Form->Task().sx, 3.0);
    }

    void panelStepsAreUndoSteps() {
        OpenExample();
        Action("acWhatIfPanel")->trigger();
        QVERIFY(Form->WhatIf().Panel().isVisible());
        QDoubleSpinBox* b = Form->WhatIf().Panel().SpinBox(0);
        QVERIFY(b);
        QCOMPARE(b->value(), 4.0);
        QCOMPARE(b->singleStep(), 1.0);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Up);
        QTest::keyClick(b, Qt::Key_Up);
        QCOMPARE(Form->Task().B[0], 6.0);
        QCOMPARE(Stack().count(), 2);
        Action("acUndo")->trigger();
        QCOMPARE(Form->Task().B[0], 5.0);
        QCOMPARE(b->value(), 5.0);
        // Another problem starts a new history (this one unchanged first,
        // so nothing asks to save it).
        Action("acUndo")->trigger();
        QVERIFY(!Modified());
        QVERIFY(Action("acRedo")->isEnabled());
        Action("miExample_alternative-optima")->trigger();
        QCOMPARE(Stack().count(), 0);
        QVERIFY(!Action("acUndo")->isEnabled());
        QVERIFY(!Action("acRedo")->isEnabled());
    }

    void decimalDataStepInDecimalsWithoutNoise() {
        TModalDriver driver;
        EnterProblem(driver, TProblemText{{{"1", "1", kv::TSign::LessEqual, "0,3"},
                                           {"1", "0", kv::TSign::LessEqual, "0,1"}},
                                          "3",
                                          "2",
                                          kv::ttMaximize});
        Action("acNewTask")->trigger();
        QVERIFY(driver.Done());
        QCOMPARE(Form->WhatIf().StepDecimals(), 2);
        QDoubleSpinBox* b = Form->WhatIf().Panel().SpinBox(1);
        for (int i = 0; i < 2; ++i)
            b->stepBy(1);
        // 0.1 + 0.01 + 0.01 as the decimal 0.12, not the double sum.
        QCOMPARE(Form->Task().B[1], 0.12);
        QCOMPARE(Form->Documents().Document().Text().Rows[1].B, QString("0,12"));
    }

    void sensitivityDrawingIsAViewOption() {
        QAction* item = Action("acSensitivityAnalysis");
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
        QCOMPARE(item->text().remove('&'), QString("Анализ чувствительности"));
        QCOMPARE(Action("acWhatIfPanel")->text().remove('&'), QString("Панель «что если»"));
        QCOMPARE(Form->WhatIf().Panel().windowTitle(), QString("Панель «что если»"));
        QVERIFY(!Graph().Options().FShowSensitivity);
        item->trigger();
        QVERIFY(Graph().Options().FShowSensitivity);
        QVERIFY(QSettings(kv::SettingsFileName(), QSettings::IniFormat)
                    .value("view/sensitivity")
                    .toBool());
        // A new window starts with it on.
        Form = std::make_unique<kv::TMainForm>();
        QVERIFY(Action("acSensitivityAnalysis")->isChecked());
        QVERIFY(Form->Graph().Options().FShowSensitivity);
        Action("acSensitivityAnalysis")->trigger();
    }
};

int main(int argc, char** argv) {
    return kv::test::RunWindowTest<TestWhatIf>(argc, argv);
}

#include "test_what_if.moc"
