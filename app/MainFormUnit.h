// The main window: places itself on the screen, owns the problem on hand and
// its last solve and the report, and binds the controls to their commands.
// The controls come from MainForm.ui; the graph area (TGraphArea) draws and
// writes the pictures, the document commands (TDocumentCommands) decide which
// problem the window takes.
#pragma once

#include <memory>

#include <QIcon>
#include <QList>
#include <QMainWindow>

#include "Integer.h"
#include "RichEditSink.h"
#include "Task.h"

class QDockWidget;
class QRect;

namespace Ui {
class MainForm;
}

namespace kv {

class TDocumentCommands;
class TExercisePanel;
class TGraphArea;
class TSimplexPanel;
class TTheoryView;
class TWhatIf;
class TBranchBoundPanel;

// Where a window goes on a screen, as frame rectangles in screen coordinates:
// the designed rectangle where it lies within the screen's available area;
// otherwise centred in that area, made smaller only in a dimension that does
// not fit, where it takes the whole available extent. An empty available area
// leaves the designed rectangle.
QRect FitWindowToScreen(const QRect& designed, const QRect& available);

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    const TTask& Task() const { return FTask; }
    TGraphArea& Graph();
    TDocumentCommands& Documents() { return *FDocuments; }

    // Takes a new problem whole: count, task type (also in the box), signs
    // and arrays at once, then solves and repaints. The document is set by
    // the caller beforehand.
    void TakeProblem(const TTask& problem);
    // The what-if commands: the undo stack, the side panel, the drags.
    TWhatIf& WhatIf() { return *FWhatIf; }

    // Problem › Solve it yourself: the graph without the answer, the report
    // with the statement only, and the exercise panel beside them.
    bool ExerciseMode() const;
    void SetExerciseMode(bool on);
    TExercisePanel& Exercise() { return *FExercise; }
    // A click on the graph at the pixel (col, row): in exercise mode the
    // nearest point where two lines meet, within a few pixels, goes to the panel.
    void GraphClick(int col, int row);

signals:
    // After every solve of the problem on hand (also one that raised).
    void ProblemSolved();

public slots:
    // Commands. Errors leave them as exceptions; the window's connections hand
    // them to the application's error handler.
    void TaskTypeComboBoxChange();
    void BuyPanelClick();
    void miExitClick();
    void miAboutClick();
    // Help › Theory (F1): the theory view, as its button shows it.
    void acTheoryExecute();
    void TaskSpeedButtonClick();
    void TheorySpeedButtonClick();
    // The drawing options, the scale slider and the "View" menu's answer items
    // repaint; the table and the sweep need a solved problem.
    void DrawingControlChange() { Repaint(); }
    // View › Fit view to region: kept in the settings, and drawn at once.
    void acFitViewToggled();
    // The View menu's colour-blind safe colours: kept in the settings.
    void SafeColoursChange();
    void acVertexTableExecute();
    // View › Sensitivity table: the dialog of the last solve's analysis.
    void acSensitivityTableExecute();
    // View › Sensitivity analysis in the report: the report gains (loses)
    // its section after the answer.
    void acSensitivityReportExecute();
    void acLevelSweepExecute();
    void acPrintExecute();
    // View › Integer solution: the lattice and the whole-number optimum on
    // the graph and a section in the report; kept in the settings.
    void acShowIntegerToggled();
    // View › Branch and bound…: the step-by-step panel.
    void acBranchBoundExecute();
    // View › Simplex method: the panel beside the graph, made on first use.
    void acSimplexMethodExecute();

protected:
    void showEvent(QShowEvent* event) override;
    // The first expose of the window, when its frame is known.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing with a changed problem asks whether to save it.
    void closeEvent(QCloseEvent* event) override;
    // A new language: every text again in it, the report written anew.
    void changeEvent(QEvent* event) override;
    // A problem file dropped on the window is opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Keeps the window on its screen (FitWindowToScreen), once, when it is
    // first shown: the frame's size is known from then on.
    void PlaceOnScreen();
    // Solves the problem on hand and paints the graph of it, also when the
    // solve raises (an overflow) after the report has stated the problem.
    void SolveAndRepaint();
    // The graph area takes the drawing controls' state and paints at once.
    void Repaint();
    // The vertex table and the sweep follow the last solve's answer.
    void UpdateAnswerActions();
    void SetDesignFonts();
    // The Language menu: one checkable item per language the program speaks.
    void AddLanguageMenu();
    // Language › a language: switches to it at once and keeps the choice.
    void ChooseLanguage(const QString& code);
    // The texts set here rather than in the form, in the installed language.
    void SetToolTips();
    void Retranslate();

    std::unique_ptr<Ui::MainForm> FForm;
    QList<QIcon> FImageList;
    TTask FTask;
    std::unique_ptr<TRichEditSink> FReport;  // over TaskRichEdit
    TDocumentCommands* FDocuments = nullptr; // a child of the window
    TTheoryView* FTheoryView = nullptr;
    bool FPlaced = false;
    TWhatIf* FWhatIf = nullptr; // a child of the window
    // Exercise mode: the menu item and the panel in its dock.
    void acExerciseToggled();
    QAction* FExerciseAction = nullptr;
    TExercisePanel* FExercise = nullptr;
    QDockWidget* FExerciseDock = nullptr;
    // The whole-number solution of the last solve, made when first asked for
    // (by the View item, the panel); none after a new solve.
    std::shared_ptr<const TIntegerResult> IntegerResult();
    std::shared_ptr<const TIntegerResult> FInteger;
    TBranchBoundPanel* FBranchBound = nullptr; // a dock of the window, made when first shown
    // The simplex method's panel and its menu item.
    QAction* FSimplexAction = nullptr;
    TSimplexPanel* FSimplexPanel = nullptr;
};

} // namespace kv
