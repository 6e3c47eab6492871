// Driving the main window in tests as a user does: a problem typed into the
// two dialogs of New task (or Edit), what the entry dialog shows, and a
// snapshot of the window's state for "nothing changed" checks.
#pragma once

#include <memory>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

#include "DocumentCommands.h"
#include "ErrorBox.h"
#include "GraphArea.h"
#include "MainFormUnit.h"
#include "ModalDriver.h"
#include "NewTaskFormUnit.h"
#include "StringGrid.h"
#include "TaskSizeFormUnit.h"

namespace kv::test {

// One constraint row as typed into the entry dialog.
struct TRowText {
    QString A1, A2;
    kv::TSign Sign;
    QString B;
    bool operator==(const TRowText&) const = default;
};

struct TProblemText {
    std::vector<TRowText> Rows;
    QString C1, C2;
    int TaskType = kv::ttMaximize;
    bool operator==(const TProblemText&) const = default;
};

// The worked example of the report: maximise 3x1 + 2x2 with x1 + x2 <= 4 and
// x1 <= 3; solved at (3, 1) with value 11.
inline const TProblemText kWorkedExample{
    {{"1", "1", kv::TSign::LessEqual, "4"}, {"1", "0", kv::TSign::LessEqual, "3"}},
    "3",
    "2",
    kv::ttMaximize};

// The sign selectors of an entry dialog, in row order.
inline QList<QComboBox*> SignBoxes(kv::TNewTaskForm* form) {
    QList<QComboBox*> signs;
    for (QComboBox* box : form->findChildren<QComboBox*>())
        if (box != form->cbTaskType && box->count() == 3 && box->itemText(0) == "=")
            signs.push_back(box);
    return signs;
}

// What an entry dialog shows: every cell's text, each row's sign, the task type.
inline TProblemText ShownProblem(kv::TNewTaskForm* form) {
    auto* matrix = form->findChild<kv::TStringGrid*>("MatrixNGrid");
    auto* b = form->findChild<kv::TStringGrid*>("VectorbGrid");
    auto* c = form->findChild<kv::TStringGrid*>("VectorCGrid");
    const QList<QComboBox*> signs = SignBoxes(form);
    TProblemText p;
    for (int i = 0; i < matrix->RowCount(); ++i)
        p.Rows.push_back({matrix->Cell(0, i), matrix->Cell(1, i),
                          static_cast<kv::TSign>(i < signs.size() ? signs[i]->currentIndex() : -1),
                          b->Cell(0, i)});
    p.C1 = c->Cell(0, 0);
    p.C2 = c->Cell(1, 0);
    p.TaskType = form->cbTaskType->currentIndex();
    return p;
}

// Queues the answers that enter a problem through both dialogs.
inline void EnterProblem(TModalDriver& driver, const TProblemText& p) {
    driver.Then([m = static_cast<int>(p.Rows.size())](QWidget* w) {
        auto* form = qobject_cast<kv::TTaskSizeForm*>(w);
        QVERIFY(form);
        form->findChild<QSpinBox*>("seM")->setValue(m);
        form->OkBitBtnClick();
    });
    driver.Then([p](QWidget* w) {
        auto* form = qobject_cast<kv::TNewTaskForm*>(w);
        QVERIFY(form);
        auto* matrix = form->findChild<kv::TStringGrid*>("MatrixNGrid");
        auto* b = form->findChild<kv::TStringGrid*>("VectorbGrid");
        auto* c = form->findChild<kv::TStringGrid*>("VectorCGrid");
        const QList<QComboBox*> signs = SignBoxes(form);
        QCOMPARE(signs.size(), static_cast<qsizetype>(p.Rows.size()));
        for (int i = 0; i < static_cast<int>(p.Rows.size()); ++i) {
            matrix->SetCell(0, i, p.Rows[i].A1);
            matrix->SetCell(1, i, p.Rows[i].A2);
            b->SetCell(0, i, p.Rows[i].B);
            signs[i]->setCurrentIndex(static_cast<int>(p.Rows[i].Sign));
        }
        c->SetCell(0, 0, p.C1);
        c->SetCell(1, 0, p.C2);
        form->cbTaskType->setCurrentIndex(p.TaskType);
        form->OKButtonClick();
    });
}

// Queues the answer to "Сохранить изменения?": Save, Discard or Cancel.
inline void AnswerSaveQuestion(TModalDriver& driver, QMessageBox::StandardButton answer) {
    driver.Then([answer](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        QCOMPARE(box->text(), QString("Сохранить изменения?"));
        QCOMPARE(box->standardButtons(),
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box->button(answer)->click();
    });
}

// The window a test function works in: made and shown before it (OpenWindow,
// from init), closed after it (CloseWindow, from cleanup), where no error box
// may have been raised since it opened (CollectErrors, from initTestCase,
// catches them). A test class derives from QObject and then from this.
class TWindowTest {
protected:
    std::unique_ptr<kv::TMainForm> Form;
    QStringList Errors;

    void CollectErrors() {
        kv::SetErrorBoxHandler([this](const QString& text) { Errors << text; });
    }
    void OpenWindow() {
        Errors.clear();
        Form = std::make_unique<kv::TMainForm>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }
    void CloseWindow() {
        Form.reset();
        QCOMPARE(Errors, QStringList());
    }
    QAction* Action(const char* name) {
        auto* a = Form->findChild<QAction*>(name);
        if (!a)
            qFatal("no action %s", name);
        return a;
    }
    // A new problem through both dialogs; over a changed one, its changes
    // are discarded first.
    void Enter(const TProblemText& p) {
        TModalDriver driver;
        if (Form->isWindowModified())
            AnswerSaveQuestion(driver, QMessageBox::Discard);
        EnterProblem(driver, p);
        Action("acNewTask")->trigger();
        QVERIFY(driver.Done());
    }
};

inline QString PaneText(kv::TMainForm& form) {
    return form.findChild<QTextEdit*>("TaskRichEdit")->toPlainText();
}

// What the window's state is, for "nothing changed" checks.
struct TSnapshot {
    int M;
    int TaskType;
    kv::TMatrix A;
    kv::TVector B, C;
    std::vector<kv::TSign> S;
    bool Solved, Infinite, DrawTaskGraph;
    double X, Y;
    QString Pane;
    int BoxIndex;
    bool BoxEnabled;
    QImage Picture;
    bool operator==(const TSnapshot&) const = default;
};

inline TSnapshot Snap(kv::TMainForm& form) {
    const kv::TTask& t = form.Task();
    auto* box = form.findChild<QComboBox*>("TaskTypeComboBox");
    form.findChild<kv::TGraphArea*>("PaintBox")->repaint();
    return {t.FM,
            t.FTaskType,
            t.A,
            t.B,
            t.C,
            t.S,
            t.FTaskSolved,
            t.FTaskInfinite,
            form.Graph().Options().FShowTask,
            t.sx,
            t.sy,
            PaneText(form),
            box->currentIndex(),
            box->isEnabled(),
            form.Graph().PaintBuffer().Image().copy()};
}

} // namespace kv::test

Q_DECLARE_METATYPE(kv::test::TProblemText)
