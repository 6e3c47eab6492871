// The sensitivity table and the report's section in the main window, driven
// through the real widgets, headless.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "KvApplication.h"
#include "MainFormDriver.h"
#include "MainFormUnit.h"
#include "ModalDriver.h"
#include "SensitivityFormUnit.h"

using kv::test::EnterProblem;
using kv::test::kWorkedExample;
using kv::test::TModalDriver;
using kv::test::TProblemText;

namespace {

// The worked example with 2x1 + 2x2: the whole edge on A is optimal.
const TProblemText kEdgeOfOptima{
    {{"1", "1", kv::TSign::LessEqual, "4"}, {"1", "0", kv::TSign::LessEqual, "3"}},
    "2",
    "2",
    kv::ttMaximize};

} // namespace

// The slots share no window: init opens a new one before each and cleanup closes it, so a slot
// begins with no problem entered. Report() reads the pane afresh on each call, so a text needed
// for a before-and-after comparison has to be kept in a variable.
class TestSensitivityView : public QObject, public kv::test::TWindowTest {
    Q_OBJECT

    QString Report() { return Form->findChild<QTextEdit*>("TaskRichEdit")->toPlainText(); }

private slots:
    void initTestCase() { CollectErrors(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void tableListsAndCopies() {
        QVERIFY(!Action("acSensitivityTable")->isEnabled());
        Enter(kWorkedExample);
        QVERIFY(Action("acSensitivityTable")->isEnabled());
        // With max 3x1 + 2x2, A: x1 + x2 <= 4 and B: x1 <= 3 the optimum is (3; 1) and f = 11.
        // Raising b of A by 1 moves it to (3; 2) and f to 13, hence the price 2; raising b of B by
        // 1 moves it to (4; 0) and f to 12, hence 1. c1 may fall to 2, where the objective runs
        // parallel to A.
        const QString expected =
            "Оптимум (3; 1) лежит на пересечении прямых A и B.\n"
            "\n"
            "Коэффициент\tЗначение\tОт\tДо\tНа нижнем конце\tНа верхнем конце\n"
            "c1\t3\t2\t+∞\tотрезок на прямой A\t\n"
            "c2\t2\t0\t3\tотрезок на прямой B\tотрезок на прямой A\n"
            "\n"
            "Строка\tАктивно\tОстаток\tТеневая цена, b↓\tТеневая цена, b↑\tb\tb от\tb "
            "до\tВершина скользит по\n"
            "A\tда\t0\t2\t2\t4\t3\t+∞\tB\n"
            "B\tда\t0\t1\t1\t3\t0\t4\tA\n";
        QCOMPARE(kv::SensitivityTableText(Form->Task()), expected);

        TModalDriver driver;
        QStringList rows;
        QString label;
        QString byKey;
        bool objectiveShown = false;
        // The step is queued before the action is triggered, since it has to run while the dialog
        // is open. A QVERIFY inside a lambda leaves only the lambda, so the values are carried out
        // and compared after the dialog has closed.
        driver.Then([&](QWidget* w) {
            auto* grid = w->findChild<QTableWidget*>("RowGrid");
            QVERIFY(grid);
            objectiveShown = w->findChild<QTableWidget*>("ObjectiveGrid")->isVisible();
            label = w->findChild<QLabel*>("SummaryLabel")->text();
            for (int r = 0; r < grid->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < grid->columnCount(); ++c)
                    cells << grid->item(r, c)->text();
                rows << cells.join('|');
            }
            // Ctrl+C in the table copies the whole text, as the button does.
            QApplication::clipboard()->clear();
            grid->setCurrentCell(0, 0);
            QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
            byKey = QApplication::clipboard()->text();
            // Cleared again, so that the text found after the button's click cannot be what the
            // key left there.
            QApplication::clipboard()->clear();
            w->findChild<QPushButton*>("CopyButton")->click();
            w->findChild<QPushButton*>("CloseButton")->click();
        });
        Action("acSensitivityTable")->trigger();
        QVERIFY(driver.Done());
        QVERIFY(objectiveShown);
        QCOMPARE(label, "Оптимум (3; 1) лежит на пересечении прямых A и B.");
        QCOMPARE(rows, QStringList({"A|да|0|2|2|4|3|+∞|B", "B|да|0|1|1|3|0|4|A"}));
        QCOMPARE(QApplication::clipboard()->text(), expected);
        QCOMPARE(byKey, expected);
    }

    // A segment of optima: the sentence says why, no tables.
    void tableWithoutASinglePointSaysWhy() {
        Enter(kEdgeOfOptima);
        TModalDriver driver;
        QString label;
        // Starts with the wrong answer, so that the check below passes only when the step really
        // looked at the grid.
        bool gridShown = true;
        driver.Then([&](QWidget* w) {
            label = w->findChild<QLabel*>("SummaryLabel")->text();
            gridShown = w->findChild<QTableWidget*>("RowGrid")->isVisible();
            w->findChild<QPushButton*>("CloseButton")->click();
        });
        Action("acSensitivityTable")->trigger();
        QVERIFY(driver.Done());
        QVERIFY(!gridShown);
        QVERIFY2(label.startsWith("Оптимум — целый отрезок"), qPrintable(label));
    }

    // The report's section follows the View item, off at first, and the
    // language.
    void reportSectionByTheViewItem() {
        QVERIFY(!Action("acSensitivityReport")->isChecked());
        Enter(kWorkedExample);
        const QString plain = Report();
        QVERIFY(!plain.contains("Анализ чувствительности"));
        Action("acSensitivityReport")->trigger();
        const QString with = Report();
        // The section is appended, so the report without it must stay an exact prefix. The last
        // line repeats the table's numbers for B: b = 3 within 0 to 4, at the price 1.
        QVERIFY2(with.startsWith(plain), qPrintable(with));
        QVERIFY2(with.contains("\nАнализ чувствительности:\n"), qPrintable(with));
        QVERIFY2(with.endsWith("B: активно; остаток 0; теневая цена 1; 0 ≤ b ≤ 4 (сейчас 3); "
                               "вершина скользит по A"),
                 qPrintable(with));
        // The item is a toggle: the second trigger switches the section off and must restore the
        // report to the letter.
        Action("acSensitivityReport")->trigger();
        QCOMPARE(Report(), plain);
    }
};

int main(int argc, char** argv) {
    kv::TKvApplication app(argc, argv);
    TestSensitivityView test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sensitivity_view.moc"
