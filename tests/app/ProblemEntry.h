// Entering a problem through the New task command's two dialogs, as the user
// types it: for the main-window tests.
#pragma once

#include <vector>

#include <QComboBox>
#include <QSpinBox>
#include <QString>
#include <QTest>

#include "ModalDriver.h"
#include "NewTaskFormUnit.h"
#include "StringGrid.h"
#include "TaskSizeFormUnit.h"
#include "Types.h"

namespace kv::test {

// One constraint row as typed into the entry dialog.
struct TRowText {
    QString A1, A2;
    int Sign;
    QString B;
};

struct TProblemText {
    std::vector<TRowText> Rows;
    QString C1, C2;
    int TaskType = ttMaximize;
};

// Queues the answers that enter a problem through both dialogs.
inline void EnterProblem(TModalDriver& driver, const TProblemText& p) {
    driver.Then([m = static_cast<int>(p.Rows.size())](QWidget* w) {
        auto* form = qobject_cast<TTaskSizeForm*>(w);
        QVERIFY(form);
        form->findChild<QSpinBox*>("seM")->setValue(m);
        form->OkBitBtnClick();
    });
    driver.Then([p](QWidget* w) {
        auto* form = qobject_cast<TNewTaskForm*>(w);
        QVERIFY(form);
        auto* matrix = form->findChild<TStringGrid*>("MatrixNGrid");
        auto* b = form->findChild<TStringGrid*>("VectorbGrid");
        auto* c = form->findChild<TStringGrid*>("VectorCGrid");
        QList<QComboBox*> signs;
        for (QComboBox* box : form->findChildren<QComboBox*>())
            if (box != form->cbTaskType && box->count() == 3 && box->itemText(0) == "=")
                signs.push_back(box);
        QCOMPARE(signs.size(), static_cast<qsizetype>(p.Rows.size()));
        for (int i = 0; i < static_cast<int>(p.Rows.size()); ++i) {
            matrix->SetCell(0, i, p.Rows[i].A1);
            matrix->SetCell(1, i, p.Rows[i].A2);
            b->SetCell(0, i, p.Rows[i].B);
            signs[i]->setCurrentIndex(p.Rows[i].Sign);
        }
        c->SetCell(0, 0, p.C1);
        c->SetCell(1, 0, p.C2);
        form->cbTaskType->setCurrentIndex(p.TaskType);
        form->OKButtonClick();
    });
}

} // namespace kv::test
