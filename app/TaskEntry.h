// New task and Edit: the constraint-count dialog, then the problem entry
// dialog, run modal on the window, and the problem they hold after OK.
#pragma once

#include <optional>

#include "Task.h"
#include "TaskText.h"

class QWidget;

namespace kv {

// A problem as entered: the problem itself and the cells' texts as typed.
struct TEnteredTask {
    TTask Task;
    TTaskText Text;
};

// The problem on hand, which Edit fills the dialogs with.
struct TTaskOnHand {
    const TTask& Task;
    const TTaskText& Text;
};

// Runs both dialogs on parent, each made for this run and destroyed before it
// returns, and gives parent's window the focus back after each. With a problem
// on hand (Edit) both dialogs say so in their titles and start with it, else
// (New task) they start empty. Nothing when either dialog is cancelled.
std::optional<TEnteredTask> RunTaskEntry(QWidget* parent, const TTaskOnHand* onHand = nullptr);

} // namespace kv
