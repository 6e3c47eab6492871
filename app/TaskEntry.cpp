#include "TaskEntry.h"

#include <memory>

#include "ErrorBox.h"
#include "NewTaskFormUnit.h"
#include "Report.h"
#include "TaskSizeFormUnit.h"

namespace kv {

namespace {

// The problem the entry dialog closed with OK holds, for m constraints: task
// type, each row's sign, and the dialog's arrays as they are (surplus columns
// included).
TTask TaskFromEntry(const TNewTaskForm& form, int m) {
    TTask task;
    task.FM = m;
    task.FTaskType = form.cbTaskType->currentIndex();
    task.S.assign(static_cast<std::size_t>(m), TSign::Equal);
    for (int i = 0; i < m; ++i)
        task.S[static_cast<std::size_t>(i)] = form.GetSign(i);
    task.A = form.Matrix();
    task.B = form.RightHandSides();
    task.C = form.ObjectiveRow();
    if (!form.Rounded().empty())
        task.FNotes.push_back(RoundingNote(form.Rounded()));
    return task;
}

} // namespace

std::optional<TEnteredTask> RunTaskEntry(QWidget* parent, const TTaskOnHand* onHand) {
    // The entry dialog goes first, also when an error passes through.
    // Parented to the window only so that they open centred on it.
    auto sizeForm = std::make_unique<TTaskSizeForm>(parent);
    if (onHand) {
        sizeForm->SetEditing();
        sizeForm->SetShownM(onHand->Task.FM);
    }
    if (RunModal(*sizeForm, parent) != QDialog::Accepted)
        return std::nullopt;
    auto newTaskForm = std::make_unique<TNewTaskForm>(parent);
    if (onHand)
        newTaskForm->SetEditing();
    newTaskForm->SetM(sizeForm->M());
    if (onHand)
        newTaskForm->SetTask(onHand->Text, onHand->Task.S, onHand->Task.FTaskType);
    if (RunModal(*newTaskForm, parent) != QDialog::Accepted)
        return std::nullopt;
    return TEnteredTask{TaskFromEntry(*newTaskForm, sizeForm->M()), newTaskForm->TaskText()};
}

} // namespace kv
