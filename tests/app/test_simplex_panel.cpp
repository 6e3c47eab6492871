// View › Simplex method in the main window, driven through the real widgets,
// headless: the tableau and the words of each step, the buttons and the keys,
// the path on the graph, the panel following the problem, and the dual
// problem's graph.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "GraphArea.h"
#include "KvApplication.h"
#include "MainFormDriver.h"
#include "MainFormUnit.h"
#include "ModalDriver.h"
#include "SimplexPanel.h"

using kv::test::EnterProblem;
using kv::test::kWorkedExample;
using kv::test::TModalDriver;
using kv::test::TProblemText;

namespace {

const QColor kPath(0, 0, 128);

// x1 + x2 >= 2 and x1 <= 3, max x1: phase 1 starts at the origin, outside.
const TProblemText kPhaseOne{
    {{"1", "1", kv::TSign::GreaterEqual, "2"}, {"1", "0", kv::TSign::LessEqual, "3"}},
    "1",
    "0",
    kv::ttMaximize};

// The worked example with its first row an equation: the dual's y1 is free.
const TProblemText kEquation{
    {{"1", "1", kv::TSign::Equal, "4"}, {"1", "0", kv::TSign::LessEqual, "3"}},
    "3",
    "2",
    kv::ttMaximize};

// The colour the graph area's picture has where a world point maps.
QColor ColourAt(kv::TGraphArea& graph, double x1, double x2) {
    int x = 0, y = 0;
    if (!graph.View().WorldToPixel(x1, x2, x, y))
        return {};
    return graph.PaintBuffer().Image().pixelColor(x, y);
}

} // namespace

class TestSimplexPanel : public QObject, public kv::test::TWindowTest {
    Q_OBJECT

    kv::TSimplexPanel* Open() {
        Action("acSimplexMethod")->trigger();
        return Form->findChild<kv::TSimplexPanel*>("SimplexPanel");
    }
    template <class W> W* In(kv::TSimplexPanel* panel, const char* name) {
        auto* w = panel->findChild<W*>(name);
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    static QString Cell(QTableWidget* table, int row, int column) {
        return table->item(row, column) ? table->item(row, column)->text() : QString();
    }
    // The table's rows as text, cells joined by spaces.
    static QStringList Rows(QTableWidget* table) {
        QStringList rows;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << Cell(table, r, c);
            rows << cells.join(' ');
        }
        return rows;
    }
    // The path on the window's graph is the run's points up to the step
    // shown, and the current one is marked there.
    void CheckGraphFollows(kv::TSimplexPanel* panel) {
        const kv::TSimplexPath& path = Form->Graph().Options().FSimplexPath;
        QCOMPARE(path.Current, panel->Current());
        QCOMPARE(path.Points.size(), panel->Run().Steps.size());
        for (std::size_t k = 0; k < path.Points.size(); ++k) {
            QCOMPARE(path.Points[k].X1, panel->Run().Steps[k].X1.get_d());
            QCOMPARE(path.Points[k].X2, panel->Run().Steps[k].X2.get_d());
        }
        const auto& at = path.Points[static_cast<std::size_t>(path.Current)];
        QCOMPARE(ColourAt(Form->Graph(), at.X1, at.X2), kPath);
    }

private slots:
    void initTestCase() { CollectErrors(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void menuItemOpensTheFirstTableau() {
        QCOMPARE(Action("acSimplexMethod")->text().remove('&'), QString("Симплекс-метод…"));
        Enter(kWorkedExample);
        kv::TSimplexPanel* panel = Open();
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        QCOMPARE(Form->dockWidgetArea(panel), Qt::RightDockWidgetArea);
        QCOMPARE(panel->Current(), 0);
        QCOMPARE(panel->StepCount(), 3);
        auto* table = In<QTableWidget>(panel, "SimplexTable");
        QStringList header;
        for (int c = 0; c < table->columnCount(); ++c)
            header << table->horizontalHeaderItem(c)->text();
        QCOMPARE(header, (QStringList{"базис", "x1", "x2", "s1", "s2", "значение", "отношение"}));
        // The hand computation: x1 enters (Bland), the ratios 4 and 3, s2 leaves.
        QCOMPARE(Rows(table), (QStringList{"s1 1 1 1 0 4 4", "s2 1 0 0 1 3 3", "f -3 -2 0 0 0 "}));
        // The pivot entry, its row and its column highlighted; nothing else.
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) {
                const QColor bg = table->item(r, c)->background().color();
                const bool lit = table->item(r, c)->background().style() != Qt::NoBrush;
                QCOMPARE(lit, r == 1 || c == 1);
                QCOMPARE(table->item(r, c)->font().bold(), r == 1 && c == 1);
                if (r == 1 && c == 1)
                    QVERIFY(bg != table->item(0, 1)->background().color());
            }
        QCOMPARE(In<QLabel>(panel, "StepWords")->text(),
                 QString("x1 входит в базис, s2 выходит; f растёт с 0 до 9, точка переходит в "
                         "(3; 0)."));
        CheckGraphFollows(panel);
    }

    void buttonsStepAndTheGraphFollows() {
        Enter(kWorkedExample);
        kv::TSimplexPanel* panel = Open();
        auto* start = In<QPushButton>(panel, "StartButton");
        auto* back = In<QPushButton>(panel, "BackButton");
        auto* forward = In<QPushButton>(panel, "ForwardButton");
        auto* end = In<QPushButton>(panel, "EndButton");
        QCOMPARE((QStringList{start->text(), back->text(), forward->text(), end->text()}),
                 (QStringList{"к началу", "назад", "вперёд", "к концу"}));
        QVERIFY(!start->isEnabled() && !back->isEnabled());
        auto* table = In<QTableWidget>(panel, "SimplexTable");
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(panel->Current(), 1);
        QCOMPARE(Rows(table), (QStringList{"s1 0 1 1 -1 1 1", "x1 1 0 0 1 3 ", "f 0 -2 0 3 9 "}));
        CheckGraphFollows(panel);
        QTest::mouseClick(end, Qt::LeftButton);
        QCOMPARE(panel->Current(), 2);
        QCOMPARE(Rows(table), (QStringList{"x2 0 1 1 -1 1 ", "x1 1 0 0 1 3 ", "f 0 0 2 1 11 "}));
        QVERIFY(!forward->isEnabled() && !end->isEnabled());
        CheckGraphFollows(panel);
        // The arrows of the path so far: its colour halfway along each.
        QCOMPARE(ColourAt(Form->Graph(), 1.5, 0), kPath);
        QCOMPARE(ColourAt(Form->Graph(), 3, 0.5), kPath);
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(panel->Current(), 1);
        QVERIFY(ColourAt(Form->Graph(), 3, 0.5) != kPath);
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(panel->Current(), 0);
        QVERIFY(ColourAt(Form->Graph(), 1.5, 0) != kPath);
        CheckGraphFollows(panel);
    }

    void keysStepWhileThePanelHasFocus() {
        Enter(kWorkedExample);
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        kv::TSimplexPanel* panel = Open();
        // Opening the panel puts the focus in it: the keys alone step.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && panel->isAncestorOf(focus));
        const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2},
                                                {Qt::Key_Right, 2}, {Qt::Key_Left, 1},
                                                {Qt::Key_Home, 0},  {Qt::Key_End, 2}};
        for (const auto& [key, step] : keys) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(panel->Current(), step);
        }
        CheckGraphFollows(panel);
        // Tab to the rule and a button: the keys still step there.
        In<QComboBox>(panel, "RuleComboBox")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(panel->Current(), 0);
        In<QPushButton>(panel, "ForwardButton")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(panel->Current(), 1);
        // Outside the panel the keys are the other controls' own.
        Form->Graph().setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(panel->Current(), 1);
    }

    void followsTheProblemAndTheRule() {
        Enter(kWorkedExample);
        kv::TSimplexPanel* panel = Open();
        panel->ToEnd();
        // The same problem solved again (as after a language change) keeps
        // the step.
        panel->SetProblem(&Form->Task());
        QCOMPARE(panel->Current(), 2);
        // A new problem: run again, from its first step, a phase-1 start
        // outside the region drawn hollow.
        Enter(kPhaseOne);
        QCOMPARE(panel->Current(), 0);
        QCOMPARE(panel->Run().Steps.front().Phase, 1);
        const kv::TSimplexPath& path = Form->Graph().Options().FSimplexPath;
        QVERIFY(path.Points.front().Outside);
        QVERIFY(!path.Points.back().Outside);
        QVERIFY(ColourAt(Form->Graph(), 0, 0) != kPath);
        panel->ToEnd();
        CheckGraphFollows(panel);
        // Another rule: run again from the start.
        auto* rule = In<QComboBox>(panel, "RuleComboBox");
        QCOMPARE(rule->itemText(0), QString("Правило Бленда"));
        rule->setCurrentIndex(1);
        emit rule->activated(1);
        QCOMPARE(panel->Run().Rule, kv::TPivotRule::Dantzig);
        QCOMPARE(panel->Current(), 0);
        // Closing the panel takes the path off the graph.
        panel->close();
        QVERIFY(Form->Graph().Options().FSimplexPath.Points.empty());
        Action("acSimplexMethod")->trigger();
        QVERIFY(panel->isVisible());
        QVERIFY(!Form->Graph().Options().FSimplexPath.Points.empty());
    }

    void withoutAProblemThePanelSaysSo() {
        kv::TSimplexPanel* panel = Open();
        QVERIFY(!panel->HasRun());
        QVERIFY(Form->Graph().Options().FSimplexPath.Points.empty());
        QVERIFY(!In<QPushButton>(panel, "ForwardButton")->isEnabled());
        QVERIFY(!In<QLabel>(panel, "StepWords")->text().isEmpty());
        Enter(kWorkedExample);
        QVERIFY(panel->HasRun());
    }

    void dualGraphOfTheWorkedExample() {
        Enter(kWorkedExample);
        kv::TSimplexPanel* panel = Open();
        In<QTabWidget>(panel, "SimplexTabs")->setCurrentIndex(1);
        QVERIFY(panel->DualDrawn());
        const kv::TTask& dual = panel->Dual().Task;
        QCOMPARE(dual.A, (kv::TMatrix{{1, 1}, {1, 0}}));
        QCOMPARE(dual.B, (kv::TVector{3, 2}));
        QCOMPARE(dual.C, (kv::TVector{4, 3}));
        kv::TGraphArea& graph = panel->DualGraph();
        QVERIFY(graph.isVisible());
        // The optimum from the final tableau, (2; 1), marked on the dual's graph.
        const kv::TSimplexPath& mark = graph.Options().FSimplexPath;
        QCOMPARE(mark.Points.size(), std::size_t(1));
        QCOMPARE(mark.Points[0].X1, panel->Run().Dual[0].get_d());
        QCOMPARE(mark.Points[0].X2, panel->Run().Dual[1].get_d());
        QCOMPARE(mark.Points[0].X1, 2.0);
        QCOMPARE(mark.Points[0].X2, 1.0);
        graph.repaint();
        QCOMPARE(ColourAt(graph, 2, 1), kPath);
        QVERIFY2(In<QLabel>(panel, "DualNote")->text().contains("(2; 1)"),
                 qPrintable(In<QLabel>(panel, "DualNote")->text()));
        // An equation row: its y is free, said in words, not drawn.
        Enter(kEquation);
        QVERIFY(!panel->DualDrawn());
        QVERIFY(!graph.isVisible());
        const QString note = In<QLabel>(panel, "DualNote")->text();
        QVERIFY2(note.contains("y1"), qPrintable(note));
    }
};

int main(int argc, char** argv) {
    kv::TKvApplication app(argc, argv);
    TestSimplexPanel test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_simplex_panel.moc"
