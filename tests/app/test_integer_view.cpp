// View › Integer solution and the branch-and-bound panel in the main window,
// driven through the real widgets, headless.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include "BranchBoundPanel.h"
#include "GraphArea.h"
#include "KvApplication.h"
#include "MainFormDriver.h"
#include "MainFormUnit.h"
#include "ModalDriver.h"

using kv::test::EnterProblem;
using kv::test::TModalDriver;
using kv::test::TProblemText;

namespace {

// max 5x1 + 8x2, x1 + x2 <= 6, 5x1 + 9x2 <= 45: rounding (2.25; 3.75) fails.
const TProblemText kRoundingFails{
    {{"1", "1", kv::TSign::LessEqual, "6"}, {"5", "9", kv::TSign::LessEqual, "45"}},
    "5",
    "8",
    kv::ttMaximize};

} // namespace

class TestIntegerView : public QObject, public kv::test::TWindowTest {
    Q_OBJECT

    QString Report() { return Form->findChild<QTextEdit*>("TaskRichEdit")->toPlainText(); }

private slots:
    void initTestCase() { CollectErrors(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    // Off by default; on, the graph draws it and the report gains its
    // section; the choice is kept for the next window.
    void integerSolutionItem() {
        QAction* item = Action("acShowInteger");
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
        QCOMPARE(item->text().remove('&'), QStringLiteral("Целочисленное решение"));
        Enter(kRoundingFails);
        QVERIFY(!Report().contains("Целочисленный оптимум"));
        QVERIFY(!Form->Graph().Options().FShowInteger);
        item->setChecked(true);
        QVERIFY(Report().contains("Целочисленный оптимум — (0; 5), f = 40."));
        QVERIFY(Report().contains("(2; 4) — недопустима"));
        QVERIFY(Form->Graph().Options().FShowInteger);
        QVERIFY(Form->Graph().Options().FInteger);
        Form = std::make_unique<kv::TMainForm>();
        QVERIFY(Action("acShowInteger")->isChecked());
        Action("acShowInteger")->setChecked(false);
    }

    // The panel lists every sub-problem under its parent; Forward and Back
    // walk through them and the graph shows the current one.
    void branchAndBoundPanel() {
        QVERIFY(!Action("acBranchBound")->isEnabled());
        Enter(kRoundingFails);
        QCOMPARE(Action("acBranchBound")->text().remove('&'),
                 QStringLiteral("Метод ветвей и границ…"));
        Action("acBranchBound")->trigger();
        auto* panel = Form->findChild<kv::TBranchBoundPanel*>("BranchBoundPanel");
        QVERIFY(panel && panel->isVisible());
        auto* tree = panel->findChild<QTreeWidget*>("BranchBoundTree");
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->text(3), QStringLiteral("ветвление по x1"));
        QCOMPARE(Form->Graph().Options().FIntegerNode, 0);
        auto* forward = panel->findChild<QPushButton*>("BranchBoundForward");
        auto* back = panel->findChild<QPushButton*>("BranchBoundBack");
        QVERIFY(!back->isEnabled());
        forward->click();
        QVERIFY(back->isEnabled());
        QCOMPARE(Form->Graph().Options().FIntegerNode, panel->CurrentNode());
        QVERIFY(panel->CurrentNode() > 0);
        while (forward->isEnabled())
            forward->click();
        // The last sub-problem decided is a leaf: nothing is left to branch.
        const auto& nodes = Form->Graph().Options().FInteger->Nodes;
        QVERIFY(nodes[static_cast<std::size_t>(panel->CurrentNode())].Fate !=
                kv::TNodeFate::Branched);
        back->click();
        QVERIFY(forward->isEnabled());
        panel->close();
        QCOMPARE(Form->Graph().Options().FIntegerNode, -1);
    }
};

int main(int argc, char** argv) {
    kv::TKvApplication app(argc, argv);
    TestIntegerView test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_integer_view.moc"
