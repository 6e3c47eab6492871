// View › Simplex method: a dockable panel beside the graph that steps through
// the simplex method on the window's problem. It shows the current step's
// tableau (basis, values, reduced costs, ratios; the pivot's row, column and
// entry highlighted), the words of the step, the rule, and buttons and keys
// (Left, Right, Home, End while the panel has focus) to move between steps;
// the window draws the path so far on its graph (Path). Its second tab holds
// the dual problem in words and, for a problem of two rows, its graph drawn
// by the same graph pass with the optimum read from the final tableau.
// It runs the method itself; it never changes the problem.
#pragma once

#include <memory>

#include <QDockWidget>

#include "DualTask.h"
#include "Simplex.h"
#include "Task.h"
#include "TaskGraph.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTextEdit;

namespace kv {

class TGraphArea;
class TRichEditSink;

// The path the graph draws for a run at step `current`: every step's basic
// solution, rounded once, a phase-1 point with a positive artificial
// variable (one outside the region) marked so.
TSimplexPath SimplexPathOf(const TSimplexRun& run, int current);

class TSimplexPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit TSimplexPanel(QWidget* parent = nullptr);
    ~TSimplexPanel() override;

    // The problem to follow, or none (nullptr: no problem entered yet). A
    // changed problem is run again and shown from its first step; the same
    // problem keeps the step on hand.
    void SetProblem(const TTask* task);

    bool HasRun() const { return FRun != nullptr; }
    const TSimplexRun& Run() const { return *FRun; }
    int Current() const { return FCurrent; }
    int StepCount() const;
    // The path to draw on the window's graph (empty without a run).
    TSimplexPath Path() const;
    TGraphArea& DualGraph() { return *FDualGraph; }
    // The dual as drawn (valid when DualDrawn()).
    const TDualTask& Dual() const { return FDual; }
    bool DualDrawn() const { return FDualDrawn; }

    void GoTo(int step);
    void Back() { GoTo(FCurrent - 1); }
    void Forward() { GoTo(FCurrent + 1); }
    void ToStart() { GoTo(0); }
    void ToEnd() { GoTo(StepCount() - 1); }

signals:
    // The step shown or the run changed: the window's graph repaints.
    void StepChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Runs the method on FTask by the chosen rule, from the first step.
    void Rerun();
    void ShowStep();
    void ShowDual();
    void Retranslate();

    TTask FTask;
    bool FHasTask = false;
    std::unique_ptr<TSimplexRun> FRun;
    QString FError; // why there is no run
    int FCurrent = 0;
    TDualTask FDual;
    bool FDualDrawn = false;

    QTabWidget* FTabs = nullptr;
    QComboBox* FRuleBox = nullptr;
    QLabel* FRuleLabel = nullptr;
    QPushButton* FStartButton = nullptr;
    QPushButton* FBackButton = nullptr;
    QPushButton* FForwardButton = nullptr;
    QPushButton* FEndButton = nullptr;
    QLabel* FStepLabel = nullptr;
    QLabel* FWordsLabel = nullptr;
    QTableWidget* FTable = nullptr;
    QTextEdit* FDualText = nullptr;
    std::unique_ptr<TRichEditSink> FDualSink;
    QLabel* FDualNote = nullptr;
    TGraphArea* FDualGraph = nullptr;
};

} // namespace kv
