// Problem › Solve it yourself: a worksheet's file opens with the answer
// hidden, the panel checks what the student gives (typed or clicked on the
// graph), hints come one at a time, and Show solution brings everything back.
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "DocumentCommands.h"
#include "ExercisePanel.h"
#include "GraphArea.h"
#include "KvApplication.h"
#include "LpFile.h"
#include "MainFormDriver.h"
#include "MainFormUnit.h"
#include "TaskTable.h"
#include "WindowTestMain.h"

using kv::test::PaneText;

class TestExercise : public QObject, public kv::test::TWindowTest {
    Q_OBJECT

    QTemporaryDir Dir;

    QAction* Exercise() {
        auto* a = Form->findChild<QAction*>("acExercise");
        if (!a)
            qFatal("no exercise item");
        return a;
    }
    QLineEdit* Field(const char* name) { return Form->findChild<QLineEdit*>(name); }
    // max x1 + x2 on 3x1 + 2x2 <= 7, x1 + 3x2 <= 6: the optimum (9/7; 11/7),
    // f = 20/7; written as a worksheet writes its problems.
    QString ExerciseFile() {
        const kv::TTask t =
            kv::MakeTask({{3, 2, kv::TSign::LessEqual, 7}, {1, 3, kv::TSign::LessEqual, 6}}, 1, 1);
        const QString path = Dir.filePath("variant-01.lp");
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write");
        f.write(QByteArray::fromStdString(kv::ExerciseFileText(t, "point X1 X2")));
        return path;
    }
    QString Feedback() { return Form->Exercise().FeedbackText(); }
    void Answer(const QString& x1, const QString& x2, const QString& f) {
        Field("ExerciseX1")->setText(x1);
        Field("ExerciseX2")->setText(x2);
        Field("ExerciseValue")->setText(f);
        Form->Exercise().CheckButton().click();
    }

private slots:
    void initTestCase() { CollectErrors(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void problemMenuHoldsTheItem() {
        QMenu* problem = nullptr;
        for (QAction* a : Form->menuBar()->actions())
            if (QString(a->text()).remove('&') == "Задача")
                problem = a->menu();
        QVERIFY(problem);
        QVERIFY(problem->actions().contains(Exercise()));
        QCOMPARE(Exercise()->text().remove('&'), QString("Решать самому"));
        QVERIFY(Exercise()->isCheckable());
        QVERIFY(!Exercise()->isChecked());
    }

    // The marked file opens as an exercise: no answer in the report or on
    // the graph, the panel shown; a plain file leaves the mode as it is.
    void markedFileOpensAsAnExercise() {
        QVERIFY(Form->Documents().OpenProblemFile(ExerciseFile()));
        QVERIFY(Exercise()->isChecked());
        QVERIFY(Form->findChild<QDockWidget*>("ExerciseDock")->isVisible());
        QVERIFY(PaneText(*Form).contains("x1+x2"));
        QVERIFY(!PaneText(*Form).contains("Ответ"));
        const kv::TGraphOptions& o = Form->Graph().Options();
        QVERIFY(!o.FShowOptimum && !o.FShowLevelLine && !o.FShowOptimalSet && !o.FShowVertices &&
                !o.FShowGradientArrow);
        QVERIFY(!Form->findChild<QAction*>("acVertexTable")->isEnabled());
        QVERIFY(!Form->findChild<QAction*>("acLevelSweep")->isEnabled());

        Exercise()->setChecked(false);
        QVERIFY(PaneText(*Form).contains("Ответ"));
        QVERIFY(Form->Documents().OpenProblemFile(QStringLiteral(KV_EXAMPLES_DIR) +
                                                  "/worked-example.lp"));
        QVERIFY(!Exercise()->isChecked());
    }

    // The views that lead to the answer close and wait too: the simplex
    // panel and its path, the sensitivity drawing, the whole-number solution.
    void otherViewsGiveNothingAway() {
        QVERIFY(Form->Documents().OpenProblemFile(QStringLiteral(KV_EXAMPLES_DIR) +
                                                  "/worked-example.lp"));
        auto* simplex = Form->findChild<QAction*>("acSimplexMethod");
        auto* sensitivity = Form->findChild<QAction*>("acSensitivityAnalysis");
        QVERIFY(simplex && sensitivity);
        simplex->trigger();
        sensitivity->setChecked(true);
        Form->findChild<QAction*>("acShowInteger")->setChecked(true);
        const kv::TGraphOptions& o = Form->Graph().Options();
        QVERIFY(o.FShowSensitivity && o.FShowInteger && !o.FSimplexPath.Points.empty());

        auto* graph = Form->findChild<QWidget*>("PaintBox");
        QVERIFY(graph->accessibleDescription().contains("(3; 1)"));
        Exercise()->setChecked(true);
        QVERIFY(!o.FShowSensitivity && !o.FShowInteger && o.FSimplexPath.Points.empty());
        // Nor does the graph's description for a screen reader.
        QCOMPARE(graph->accessibleDescription(),
                 QString("На графике — прямые задачи и её область допустимых решений; ответ "
                         "скрыт, пока не показано решение."));
        for (const char* name : {"acSimplexMethod", "acSensitivityAnalysis", "acShowInteger",
                                 "acBranchBound", "acWhatIfPanel"})
            QVERIFY2(!Form->findChild<QAction*>(name)->isEnabled(), name);
        for (QDockWidget* dock : Form->findChildren<QDockWidget*>())
            QCOMPARE(dock->isVisible(), dock->objectName() == "ExerciseDock");

        Exercise()->setChecked(false);
        QVERIFY(o.FShowSensitivity && o.FShowInteger);
        QVERIFY(graph->accessibleDescription().contains("(3; 1)"));
        QVERIFY(simplex->isEnabled());
    }

    // Each kind of feedback the panel gives, exactly as the checker words it.
    void checkGivesTheFeedback() {
        QVERIFY(Form->Documents().OpenProblemFile(ExerciseFile()));
        Answer("0", "2", "");
        QVERIFY2(Feedback().contains("не оптимальна"), qPrintable(Feedback()));
        Answer("1,3", "1,6", "");
        QVERIFY2(Feedback().contains("недопустима"), qPrintable(Feedback()));
        Answer("9/7", "11/7", "3");
        QVERIFY2(Feedback().contains("f = 3"), qPrintable(Feedback()));
        Answer("1,29", "1,57", "2,86");
        QCOMPARE(Feedback(), QString("Верно."));
        Answer("x", "1", "");
        QVERIFY2(Feedback().contains("не удаётся прочитать"), qPrintable(Feedback()));
    }

    // A click near a crossing of two lines puts that crossing, exactly.
    void clickSnapsToACrossing() {
        QVERIFY(Form->Documents().OpenProblemFile(ExerciseFile()));
        int col = 0, row = 0;
        QVERIFY(Form->Graph().View().WorldToPixel(9.0 / 7, 11.0 / 7, col, row));
        QTest::mouseClick(&Form->Graph(), Qt::LeftButton, {}, QPoint(col + 3, row - 2));
        QCOMPARE(Field("ExerciseX1")->text(), QString("9/7"));
        QCOMPARE(Field("ExerciseX2")->text(), QString("11/7"));
        // Far from every crossing nothing changes.
        QTest::mouseClick(&Form->Graph(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Field("ExerciseX1")->text(), QString("9/7"));
        Form->Exercise().CheckButton().click();
        QCOMPARE(Feedback(), QString("Верно."));
    }

    // Hints one at a time; the second lists the vertices (no rings: they
    // would mark the optimal one), the third draws the gradient; Show
    // solution ends the exercise.
    void hintsThenSolution() {
        QVERIFY(Form->Documents().OpenProblemFile(ExerciseFile()));
        QPushButton& hint = Form->Exercise().HintButton();
        hint.click();
        QCOMPARE(Form->Exercise().HintsShown(), 1);
        QVERIFY(!Form->Graph().Options().FShowVertices);
        hint.click();
        QVERIFY(Form->findChild<QLabel*>("ExerciseHints")
                    ->text()
                    .contains("(9/7 ≈ 1,286; 11/7 ≈ 1,571)"));
        QVERIFY(!Form->Graph().Options().FShowVertices);
        QVERIFY(!Form->Graph().Options().FShowGradientArrow);
        hint.click();
        QVERIFY(Form->Graph().Options().FShowGradientArrow);
        QVERIFY(!hint.isEnabled());
        QVERIFY(!Form->Graph().Options().FShowOptimum);

        Form->Exercise().SolutionButton().click();
        QVERIFY(!Exercise()->isChecked());
        QVERIFY(!Form->findChild<QDockWidget*>("ExerciseDock")->isVisible());
        QVERIFY(PaneText(*Form).contains("Ответ"));
        QVERIFY(Form->Graph().Options().FShowOptimum);
        QVERIFY(Form->Graph().Options().FShowOptimalSet);
        QVERIFY(Form->findChild<QAction*>("acVertexTable")->isEnabled());
    }
};

int main(int argc, char** argv) {
    return kv::test::RunWindowTest<TestExercise>(argc, argv);
}

#include "test_exercise.moc"
