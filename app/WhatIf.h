// The main window's "what if" commands: the problem's numbers changed by
// hand and the sensitivity analysis drawn on the graph. It owns the undo
// stack (Edit › Undo, Redo), the side panel (View › What-if panel), the
// View menu's "Sensitivity analysis" (kept in the settings), and the drags on
// the graph: the objective's arrow head turns and stretches (c1, c2), a
// constraint's line moves parallel (its b). While a drag goes on the problem
// is re-solved and redrawn at every move, in a view that stays put; its end
// is one undo step, and Escape puts the numbers back. Every change goes the
// way an edit in the entry dialog goes (TDocumentCommands::TakeEdited), so
// the title, the report and saving follow as for a typed edit.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QPoint>

#include "Task.h"

class QAction;
class QMenu;
class QUndoStack;

namespace Ui {
class MainForm;
}

namespace kv {

class TMainForm;
class TGraphArea;
class TSensitivityForm;
class TWhatIfPanel;

// A cell and its value as decimal text (WhatIfPanel.h).
using TCellValues = std::vector<std::pair<int, std::string>>;

class TWhatIf : public QObject {
    Q_OBJECT
public:
    TWhatIf(TMainForm& window, Ui::MainForm& form);
    ~TWhatIf() override;

    QUndoStack& UndoStack() { return *FUndoStack; }
    TWhatIfPanel& Panel() { return *FPanel; }
    // The step changes snap to, in decimals (ProblemStepDecimals of the
    // problem as it was taken).
    int StepDecimals() const { return FDecimals; }

    // Sets the cells to the values and takes the changed problem (no undo
    // step). Nothing without a problem.
    void Apply(const TCellValues& values);
    // The change from `before` to `after` as one undo step, applied.
    void PushChange(const TCellValues& before, const TCellValues& after);
    // The graph follows the row pointed at in the table while it is open.
    void WatchSensitivityTable(TSensitivityForm& form);
    // The texts made here, in the language installed now.
    void Retranslate();

protected:
    // The graph area's mouse and keys, for the drags.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After every solve of the window: a problem that did not come from here
    // starts afresh (its step, an empty undo stack); the panel shows it.
    void ProblemSolved();
    // What the pointer at (x, y) of the graph (buffer pixels) would drag:
    // kDragArrow, a row, or kDragNone.
    int HitTest(double x, double y) const;
    void DragTo(double x, double y);
    void EndDrag(bool keep);
    void SetSensitivityShown(bool on);

    TMainForm& FWindow;
    Ui::MainForm& FForm;
    TGraphArea& FGraph;
    QUndoStack* FUndoStack = nullptr;
    TWhatIfPanel* FPanel = nullptr;
    QMenu* FEditMenu = nullptr;
    QAction* FUndoAction = nullptr;
    QAction* FRedoAction = nullptr;
    QAction* FSensitivityAction = nullptr;
    QAction* FPanelAction = nullptr;

    int FDecimals = 0;
    TTask FKnown;           // the problem as last taken or changed here
    bool FApplying = false; // a change of ours is being taken

    // The drag on hand: what (kDragNone, kDragArrow, a row), where it
    // started (buffer pixels; the world point under it for a row), the
    // values before it.
    int FDrag = -3;
    double FStartX = 0, FStartY = 0;
    double FStartX1 = 0, FStartX2 = 0;
    TCellValues FBefore;
    TCellValues FNow;
};

} // namespace kv
