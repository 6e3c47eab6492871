/*
 * Lets the user change the problem's numbers on the graph or in a panel, with undo and redo. A
 * change is a list of cells with their texts, kept as a before and an after. PushChange puts it on
 * the undo stack, which runs it through Apply, and Apply hands the edited task and its text to the
 * document. ProblemSolved then refreshes the panel, and drops the history when a different problem
 * came from elsewhere. A drag calls Apply directly as the pointer moves, and EndDrag turns the
 * whole drag into one undo step.
 */
#include "WhatIf.h"

#include <cmath>

#include <QAction>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QUndoStack>

#include "DocumentCommands.h"
#include "GraphArea.h"
#include "KvApplication.h"
#include "MainFormUnit.h"
#include "SensitivityFormUnit.h"
#include "TaskDocument.h"
#include "WhatIfPanel.h"
#include "ui_MainForm.h"

namespace kv {

namespace {

// FDrag and HitTest hold either one of these or the index of a constraint row, so these must stay
// below zero.
constexpr int kDragNone = -3;
constexpr int kDragArrow = -4;
// How near the pointer must come, in pixels of the design size: to the
// arrow's tip, and to a constraint's line.
constexpr double kArrowReach = 12;
constexpr double kLineReach = 5;

// One change of the problem's numbers: undone by putting the old values back.
class TChangeCommand : public QUndoCommand {
public:
    TChangeCommand(TWhatIf& owner, TCellValues before, TCellValues after)
        : FOwner(owner), FBefore(std::move(before)), FAfter(std::move(after)) {}
    void undo() override { FOwner.Apply(FBefore); }
    // QUndoStack::push calls redo at once, so pushing a command is also what applies it the first
    // time.
    void redo() override { FOwner.Apply(FAfter); }

private:
    TWhatIf& FOwner;
    TCellValues FBefore, FAfter;
};

// Distance from a point to a segment, not to its endless line: t is the place of the nearest
// point, held between the two ends. For (0,0)-(10,0) and the point (13,4), t is 1.3, cut to 1, and
// the distance is 5. A segment of no length counts as its first point.
double Distance(double x, double y, const TPixelSegment& s) {
    const double dx = s.X2 - s.X1, dy = s.Y2 - s.Y1;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((x - s.X1) * dx + (y - s.Y1) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (s.X1 + t * dx), y - (s.Y1 + t * dy));
}

// Takes just the cell numbers from cells and reads their present texts from the task; this makes
// the "before" of a change typed in the panel.
TCellValues CurrentValues(const TTask& task, const TCellValues& cells) {
    TCellValues now;
    for (const auto& [cell, text] : cells)
        now.emplace_back(cell, CellText(task, cell));
    return now;
}

} // namespace

// The window's graph, menus and form must exist by now, since they are used at once. The actions
// are made without texts; Retranslate fills them in at the end and again on a change of language.
TWhatIf::TWhatIf(TMainForm& window, Ui::MainForm& form)
    : QObject(&window), FWindow(window), FForm(form), FGraph(window.Graph()) {
    FUndoStack = new QUndoStack(this);

    FEditMenu = new QMenu(FForm.MainMenu);
    FEditMenu->setObjectName(QStringLiteral("miEdit"));
    FForm.MainMenu->insertMenu(FForm.miView->menuAction(), FEditMenu);
    FUndoAction = FEditMenu->addAction(QString());
    FUndoAction->setObjectName(QStringLiteral("acUndo"));
    FUndoAction->setShortcut(QKeySequence(QKeySequence::Undo).isEmpty()
                                 ? QKeySequence(QStringLiteral("Ctrl+Z"))
                                 : QKeySequence(QKeySequence::Undo));
    FUndoAction->setEnabled(false);
    FRedoAction = FEditMenu->addAction(QString());
    FRedoAction->setObjectName(QStringLiteral("acRedo"));
    // Ctrl+Shift+Z is offered on every platform and comes first; the platform's own keys follow,
    // without repeating it.
    QList<QKeySequence> redoKeys{QKeySequence(QStringLiteral("Ctrl+Shift+Z"))};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!redoKeys.contains(key))
            redoKeys << key;
    FRedoAction->setShortcuts(redoKeys);
    FRedoAction->setEnabled(false);
    connect(FUndoAction, &QAction::triggered, FUndoStack, &QUndoStack::undo);
    connect(FRedoAction, &QAction::triggered, FUndoStack, &QUndoStack::redo);
    connect(FUndoStack, &QUndoStack::canUndoChanged, FUndoAction, &QAction::setEnabled);
    connect(FUndoStack, &QUndoStack::canRedoChanged, FRedoAction, &QAction::setEnabled);

    FSensitivityAction = new QAction(FForm.miView);
    FSensitivityAction->setObjectName(QStringLiteral("acSensitivityAnalysis"));
    FSensitivityAction->setCheckable(true);
    // Set before toggled is connected, so restoring the saved choice does not save it again or
    // repaint; the graph's option is therefore set by hand below.
    FSensitivityAction->setChecked(SavedViewOption(QStringLiteral("sensitivity")));
    FGraph.Options().FShowSensitivity = FSensitivityAction->isChecked();
    connect(FSensitivityAction, &QAction::toggled, this,
            [this](bool on) { RunHandler([&] { SetSensitivityShown(on); }); });

    FPanel = new TWhatIfPanel(&FWindow);
    FWindow.addDockWidget(Qt::RightDockWidgetArea, FPanel);
    FPanel->hide();
    // The menu's own item, with a mnemonic the panel's title has no use for.
    FPanelAction = new QAction(FForm.miView);
    FPanelAction->setObjectName(QStringLiteral("acWhatIfPanel"));
    FPanelAction->setCheckable(true);
    connect(FPanelAction, &QAction::toggled, FPanel, &QWidget::setVisible);
    // The two connections keep the menu item and the panel in step, also when the panel is closed
    // by its own button. They do not loop, because toggled is emitted on a real change alone.
    connect(FPanel->toggleViewAction(), &QAction::toggled, FPanelAction, &QAction::setChecked);
    FForm.miView->insertAction(FForm.acLevelSweep, FSensitivityAction);
    FForm.miView->insertAction(FForm.acLevelSweep, FPanelAction);
    connect(FPanel, &TWhatIfPanel::CellChanged, this, [this](int cell, const QString& text) {
        RunHandler([&] {
            const TCellValues after{{cell, text.toStdString()}};
            PushChange(CurrentValues(FWindow.Task(), after), after);
        });
    });

    connect(&FWindow, &TMainForm::ProblemSolved, this, &TWhatIf::ProblemSolved);
    FGraph.installEventFilter(this);
    // Without tracking, moves would arrive only with a button held, and the hand cursor could not
    // show what can be dragged.
    FGraph.setMouseTracking(true);
    Retranslate();
}

TWhatIf::~TWhatIf() = default;

void TWhatIf::Retranslate() {
    FEditMenu->setTitle(tr("&Edit"));
    FUndoAction->setText(tr("&Undo"));
    FRedoAction->setText(tr("&Redo"));
    FSensitivityAction->setText(tr("Sensitivity &analysis"));
    FPanelAction->setText(tr("&What-if panel"));
}

// Edits copies of the task and its text together, then hands both over, so that the numbers and
// their written form agree. Does nothing when no problem is loaded.
void TWhatIf::Apply(const TCellValues& values) {
    const TTaskDocument& document = FWindow.Documents().Document();
    if (document.Source() == TTaskDocument::TSource::None || FWindow.Task().FM <= 0)
        return;
    TTask task = FWindow.Task();
    TTaskText text = document.Text();
    // The rows are indexed by cell number below, so a text with another number of rows is rebuilt
    // from the task first.
    if (text.Rows.size() != static_cast<std::size_t>(task.FM))
        text = TaskTextOf(task);
    for (const auto& [cell, number] : values) {
        const std::optional<double> value = TextToFloat(number);
        // A text that is not a number leaves its cell alone; the other cells are still changed.
        if (!value)
            continue;
        SetCellValue(task, cell, *value);
        const QString shown = ValueText(*value);
        if (cell == kCellC1)
            text.C1 = shown;
        else if (cell == kCellC2)
            text.C2 = shown;
        else if (cell >= 0 && cell < task.FM)
            text.Rows[static_cast<std::size_t>(cell)].B = shown;
    }
    // ProblemSolved reads this flag to tell a change made here, which must keep the undo history,
    // from a new problem.
    FApplying = true;
    RunHandler([&] { FWindow.Documents().TakeEdited(text, task); });
    FApplying = false;
}

void TWhatIf::PushChange(const TCellValues& before, const TCellValues& after) {
    // An equal pair would leave an undo step that does nothing visible.
    if (before == after)
        return;
    FUndoStack->push(new TChangeCommand(*this, before, after));
}

void TWhatIf::ProblemSolved() {
    const TTask& task = FWindow.Task();
    // The old commands name cells of the previous problem and would write its numbers into this
    // one. Solving the same problem again keeps them. FDecimals is not recomputed for changes made
    // here, so the rounding step stays the same during a drag.
    if (!FApplying && !SameProblem(task, FKnown)) {
        FUndoStack->clear();
        FDecimals = ProblemStepDecimals(task);
    }
    FKnown = task;
    FPanel->ShowProblem(task, FDecimals);
}

void TWhatIf::SetSensitivityShown(bool on) {
    SaveViewOption(QStringLiteral("sensitivity"), on);
    FGraph.Options().FShowSensitivity = on;
    FGraph.Repaint();
}

void TWhatIf::WatchSensitivityTable(TSensitivityForm& form) {
    connect(&form, &TSensitivityForm::RowPointed, this, [this](int row) {
        // The same row may be reported repeatedly; a repaint is needed just when it changes.
        if (FGraph.Options().FSensitivityRow == row)
            return;
        FGraph.Options().FSensitivityRow = row;
        FGraph.Repaint();
    });
    connect(&form, &QDialog::finished, this, [this] {
        FGraph.Options().FSensitivityRow = -1;
        FGraph.Repaint();
    });
}

// Takes a point in the graph's drawing pixels and returns kDragArrow, a row index or kDragNone.
// The arrow is tried first, so its tip can be caught even where a constraint's line runs through
// it.
int TWhatIf::HitTest(double x, double y) const {
    const TTask& task = FWindow.Task();
    const TGraphOptions& options = FGraph.Options();
    const TGraphView& view = FGraph.View();
    if (!options.FShowTask || task.FM <= 0 || task.C.size() < 2 ||
        FWindow.Documents().Document().Source() == TTaskDocument::TSource::None)
        return kDragNone;
    const double scale = view.FDrawScale > 0 ? view.FDrawScale : 1;
    const double c1 = task.C[0], c2 = task.C[1], n = std::hypot(c1, c2);
    if (options.FShowGradientArrow && n > 0 && std::isfinite(n)) {
        // The arrow as the pass draws it (DrawDirectVector).
        const double length = view.SmallerHalf();
        // Pixel y grows downwards, hence the minus for c2. With c = (3, 4) and a length of 100 the
        // tip lies 60 right of the centre and 80 above it.
        const double tipX = view.FWidthdiv2 + length * c1 / n;
        const double tipY = view.FHeightdiv2 - length * c2 / n;
        if (std::hypot(x - tipX, y - tipY) <= kArrowReach * scale)
            return kDragArrow;
    }
    int best = kDragNone;
    double nearest = kLineReach * scale;
    for (int i = 0; i < task.FM; ++i) {
        TPixelSegment line;
        if (!RowLinePixels(task, view, i, line))
            continue;
        const double d = Distance(x, y, line);
        // Starting from the reach itself, this keeps the nearest line within it; at equal distance
        // the later row wins.
        if (d <= nearest) {
            nearest = d;
            best = i;
        }
    }
    return best;
}

// Computes the new numbers from the start of the drag, not from the previous move, so rounding
// does not add up along the way.
void TWhatIf::DragTo(double x, double y) {
    const TTask& task = FWindow.Task();
    const TGraphView& view = FGraph.View();
    TCellValues next;
    if (FDrag == kDragArrow) {
        // The arrow's vector from the origin, in the proportion of the
        // objective to the vector where the drag started.
        const double c1 = *TextToFloat(FBefore[0].second), c2 = *TextToFloat(FBefore[1].second);
        const double startLength =
            std::hypot(FStartX - view.FWidthdiv2, FStartY - view.FHeightdiv2);
        if (!(startLength > 0))
            return;
        // For c = (3, 4) and a start 100 pixels from the centre, k is 0.05; a pointer 80 right and
        // 60 above then gives (4, 3) before rounding.
        const double k = std::hypot(c1, c2) / startLength;
        const std::string s1 = SnapText((x - view.FWidthdiv2) * k, FDecimals);
        const std::string s2 = SnapText((view.FHeightdiv2 - y) * k, FDecimals);
        // A zero objective has no direction, so the last values that had one stay.
        if (TextToFloat(s1).value_or(0) == 0 && TextToFloat(s2).value_or(0) == 0)
            return;
        next = {{kCellC1, s1}, {kCellC2, s2}};
    } else if (FDrag >= 0 && FDrag < task.FM) {
        // The line through the pointer, parallel to where it was: b moves by
        // a . (p - p0).
        TWorldPoint p;
        if (!view.PixelToWorld(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), p))
            return;
        const auto row = static_cast<std::size_t>(FDrag);
        const double b = *TextToFloat(FBefore[0].second);
        // With b = 6 and the row x1 + 2 x2, moving the pointer by (1, 0.5) gives 6 + 1 + 1 = 8.
        const double moved =
            b + task.A[row][0] * (p.x1 - FStartX1) + task.A[row][1] * (p.x2 - FStartX2);
        next = {{FDrag, SnapText(moved, FDecimals)}};
    } else {
        return;
    }
    // Rounding makes many small moves end in the same texts; those need no new solution.
    if (next == FNow)
        return;
    FNow = next;
    Apply(FNow);
}

// The drag state is cleared before the last Apply, so that one runs without FKeepView. With keep
// the change goes on the undo stack; otherwise the old numbers return and no step is left. A click
// without a move changes nothing.
void TWhatIf::EndDrag(bool keep) {
    FDrag = kDragNone;
    FGraph.Options().FKeepView = false;
    if (FNow == FBefore)
        return;
    if (keep)
        PushChange(FBefore, FNow);
    else
        Apply(FBefore);
}

// Returning true keeps an event from the graph area, which happens for the events that start,
// continue or end a drag; the others go on to it.
bool TWhatIf::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &FGraph)
        return QObject::eventFilter(watched, event);
    // Only the events below touch the graph area: others come also while it
    // is being destroyed.
    const auto scaleOf = [this] {
        return FGraph.View().FDrawScale > 0 ? FGraph.View().FDrawScale : 1;
    };
    switch (event->type()) {
    case QEvent::LanguageChange:
        Retranslate();
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // An exercise's problem stays as given: a click there picks a point.
        if (mouse->button() != Qt::LeftButton || FDrag != kDragNone || FWindow.ExerciseMode())
            break;
        const double scale = scaleOf();
        // Mouse positions are in widget units and the view works in drawing pixels: at a scale of
        // 2, position 150 is pixel 300.
        const double x = mouse->position().x() * scale, y = mouse->position().y() * scale;
        const int hit = HitTest(x, y);
        if (hit == kDragNone)
            break;
        FDrag = hit;
        FStartX = x;
        FStartY = y;
        const TTask& task = FWindow.Task();
        if (hit == kDragArrow) {
            FBefore = {{kCellC1, CellText(task, kCellC1)}, {kCellC2, CellText(task, kCellC2)}};
        } else {
            // A row's index is also the cell number of its right-hand side, so hit serves as both.
            FBefore = {{hit, CellText(task, hit)}};
            TWorldPoint p;
            FGraph.View().PixelToWorld(static_cast<int>(std::floor(x)),
                                       static_cast<int>(std::floor(y)), p);
            FStartX1 = p.x1;
            FStartX2 = p.x2;
        }
        FNow = FBefore;
        // DragTo compares the pointer with the start point through the graph's view, so the view
        // must not move until EndDrag.
        FGraph.Options().FKeepView = true;
        // Key presses go to the widget with the focus; this brings Escape to the filter.
        FGraph.setFocus(Qt::MouseFocusReason);
        FGraph.setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const double scale = scaleOf();
        const double x = mouse->position().x() * scale, y = mouse->position().y() * scale;
        if (FDrag != kDragNone) {
            RunHandler([&] { DragTo(x, y); });
            return true;
        }
        if (!FWindow.ExerciseMode() && HitTest(x, y) != kDragNone)
            FGraph.setCursor(Qt::OpenHandCursor);
        else
            FGraph.unsetCursor();
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && FDrag != kDragNone) {
            FGraph.unsetCursor();
            RunHandler([&] { EndDrag(true); });
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && FDrag != kDragNone) {
            FGraph.unsetCursor();
            RunHandler([&] { EndDrag(false); });
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kv
