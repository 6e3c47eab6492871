// The main window for a keyboard and a screen reader: the graph area's
// accessible name and description (the answer in words, in the window's
// language), the controls reached by Tab in order, and the focus shown.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

#include "Fonts.h"
#include "GraphArea.h"
#include "KvApplication.h"
#include "MainFormDriver.h"
#include "MainFormUnit.h"
#include "ModalDriver.h"

using kv::test::EnterProblem;
using kv::test::TModalDriver;
using kv::test::TProblemText;

namespace {

// max x1 + x2 with x1 + x2 <= 4, x1 <= 3: the edge from (3; 1) to (0; 4).
const TProblemText kEdge{
    {{"1", "1", kv::TSign::LessEqual, "4"}, {"1", "0", kv::TSign::LessEqual, "3"}},
    "1",
    "1",
    kv::ttMaximize};

// max x1 + 3x2 with x1 + 3x2 >= 3: no bound.
const TProblemText kUnbounded{{{"1", "3", kv::TSign::GreaterEqual, "3"}}, "1", "3", kv::ttMaximize};

} // namespace

class TestAccessible : public QObject, public kv::test::TWindowTest {
    Q_OBJECT

    QWidget* Graph() { return Form->findChild<QWidget*>("PaintBox"); }
    QString Accessible(QAccessible::Text what) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Graph());
        return face ? face->text(what) : QString("(no interface)");
    }

private slots:
    void initTestCase() { CollectErrors(); }
    void init() {
        OpenWindow();
        // Russian, as the window starts, whatever a test before chose.
        Action("miLanguage_ru")->trigger();
        QCoreApplication::sendPostedEvents();
    }
    void cleanup() { CloseWindow(); }

    void graphIsNamedAndDescribed() {
        QCOMPARE(Accessible(QAccessible::Name), QString("График"));
        QCOMPARE(Accessible(QAccessible::Description), QString("На графике нет решённой задачи."));
        Enter(kv::test::kWorkedExample);
        QCOMPARE(Accessible(QAccessible::Description),
                 QString("Вершины допустимой области: (0; 0), (3; 0), (3; 1), (0; 4). "
                         "Оптимум: (3; 1), f = 11. Ответ: Максимум f = 11 достигается в "
                         "единственной точке (3; 1)"));
        // After each solve: the next problem's answer.
        TModalDriver driver;
        kv::test::AnswerSaveQuestion(driver, QMessageBox::Discard);
        EnterProblem(driver, kUnbounded);
        Action("acNewTask")->trigger();
        QVERIFY(driver.Done());
        const QString unbounded = Accessible(QAccessible::Description);
        QVERIFY2(unbounded.startsWith("Вершины допустимой области: ") &&
                     unbounded.contains("Область не ограничена.") &&
                     !unbounded.contains("Оптимум") &&
                     unbounded.contains("Ответ: Целевая функция не ограничена сверху"),
                 qPrintable(unbounded));
    }

    // A new language: the name and the description in it at once.
    void languageChangeRetellsTheGraph() {
        Enter(kEdge);
        Action("miLanguage_en")->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Accessible(QAccessible::Name), QString("Graph"));
        QCOMPARE(Accessible(QAccessible::Description),
                 QString("Vertices of the feasible region: (0; 0), (3; 0), (3; 1), (0; 4). "
                         "Optimum: (3; 1), f = 4. Answer: Maximum f = 4 is attained on the whole "
                         "segment [(0; 4), (3; 1)]"));
        Action("miLanguage_ru")->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Accessible(QAccessible::Name), QString("График"));
        QVERIFY(Accessible(QAccessible::Description).startsWith("Вершины допустимой области"));
    }

    // Tab goes from the report through the check boxes, the graph and the
    // slider to the box of the problem's kind (enabled once a problem is
    // entered) and the checked one of the graph and theory buttons (the arrow
    // keys choose between them), then round again; every control it reaches
    // takes the focus by keyboard.
    void tabReachesTheControlsInOrder() {
        Enter(kEdge);
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        auto* report = Form->findChild<QTextEdit*>("TaskRichEdit");
        report->setFocus(Qt::TabFocusReason);
        QStringList order{report->objectName()};
        for (int k = 0; k < 9; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY(focus->focusPolicy() & Qt::TabFocus);
            order << focus->objectName();
        }
        QCOMPARE(order,
                 QStringList({"TaskRichEdit", "cbDrawDirectFunctionDomain", "cbDrawGrid",
                              "cbDrawFunctionDomain", "cbDrawDirectVector", "PaintBox", "tbScale",
                              "TaskTypeComboBox", "TaskSpeedButton", "TaskRichEdit"}));
        // The report is read and selected by keyboard: its caret shows where.
        QVERIFY(report->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }

    // The graph with the focus draws a frame over its picture on screen; the
    // picture itself (copied, saved) has none.
    void graphShowsItsFocus() {
        Enter(kv::test::kWorkedExample);
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Form->findChild<QSlider*>("tbScale")->setFocus(Qt::TabFocusReason);
        const QImage unfocused = Graph()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Graph()->setFocus(Qt::TabFocusReason);
        QVERIFY(Graph()->hasFocus());
        const QImage focused = Graph()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage buffer =
            Form->Graph().PaintBuffer().Image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(unfocused, buffer);
        // The frame runs along the edges, a pixel or two inside.
        const int y = focused.height() / 2, x = focused.width() / 2;
        int left = 0, top = 0;
        for (int k = 0; k < 4; ++k) {
            left += focused.pixel(k, y) != buffer.pixel(k, y);
            top += focused.pixel(x, k) != buffer.pixel(x, k);
        }
        QVERIFY(left > 0 && top > 0);
        QCOMPARE(Form->Graph().PaintBuffer().Image().convertToFormat(QImage::Format_RGB32), buffer);
    }
};

int main(int argc, char** argv) {
    kv::TKvApplication app(argc, argv);
    kv::RegisterProgramFonts();
    TestAccessible test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_accessible.moc"
