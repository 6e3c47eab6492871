/*
 * Runs the simplex method on a private copy of the window's problem and shows its recorded steps
 * one at a time, with the dual problem on a second tab. SetProblem and the rule box lead to Rerun,
 * which solves the problem in one go, keeps the steps in FRun and refreshes both tabs; GoTo then
 * only moves FCurrent and redraws the tableau. A null FRun means there is nothing to step through,
 * and FError holds the words to show instead. StepChanged goes out after the state is updated, so
 * a listener that calls Path gets the new step.
 */
#include "SimplexPanel.h"

#include <string>

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "DualReport.h"
#include "ExactValue.h"
#include "GraphArea.h"
#include "KvApplication.h"
#include "RichEditSink.h"
#include "SimplexText.h"
#include "Translate.h"

namespace kv {

namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// The pivot's row and column, and the pivot entry itself.
const QColor kPivotLine(255, 243, 176);
const QColor kPivotEntry(255, 190, 90);

// Compares the statement of the problem only. FAnswer and FNotes are left out because SetProblem
// clears them in its copy, so a freshly solved task still matches the one on hand.
bool SameProblem(const TTask& a, const TTask& b) {
    return a.FM == b.FM && a.FTaskType == b.FTaskType && a.A == b.A && a.B == b.B && a.C == b.C &&
           a.S == b.S;
}

// The index is zero-based and the name one-based: i = 0 gives y1, or y1' when the variable was
// replaced by its negative.
QString DualName(const TDualTask& dual, int i) {
    return QStringLiteral("y%1").arg(i + 1) + (dual.Negated[i] ? QStringLiteral("'") : QString());
}

} // namespace

// Nonbasic variables are zero in a basic solution, so looking through the basis is enough to find
// a positive artificial variable.
TSimplexPath SimplexPathOf(const TSimplexRun& run, int current) {
    TSimplexPath path;
    for (const TSimplexStep& s : run.Steps) {
        bool outside = false;
        // The last entry of a row is the value of its basic variable. An artificial variable that
        // is basic at exactly 0 does not put the point outside.
        if (s.Phase == 1)
            for (std::size_t r = 0; r < s.Basis.size(); ++r)
                if (run.Columns[static_cast<std::size_t>(s.Basis[r])].Kind ==
                        TColumnKind::Artificial &&
                    s.Rows[r].back() > 0)
                    outside = true;
        path.Points.push_back({RoundedValue(s.X1), RoundedValue(s.X2), outside});
    }
    // Without points there is no current one, hence -1. Otherwise the index is taken as given, so
    // the caller keeps it within the steps; GoTo does that for FCurrent.
    path.Current = path.Points.empty() ? -1 : current;
    return path;
}

TSimplexPanel::TSimplexPanel(QWidget* parent) : QDockWidget(parent) {
    setObjectName(QStringLiteral("SimplexPanel"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    FTabs = new QTabWidget(content);
    FTabs->setObjectName(QStringLiteral("SimplexTabs"));
    layout->addWidget(FTabs);

    // The steps: the rule, the buttons, the step's words and its tableau.
    auto* steps = new QWidget(FTabs);
    auto* stepsLayout = new QVBoxLayout(steps);
    auto* ruleRow = new QHBoxLayout;
    FRuleLabel = new QLabel(steps);
    FRuleBox = new QComboBox(steps);
    FRuleBox->setObjectName(QStringLiteral("RuleComboBox"));
    // Two empty items hold the places that Retranslate fills with setItemText. Their order
    // matters: Rerun reads index 1 as Dantzig's rule and anything else as Bland's.
    FRuleBox->addItems({QString(), QString()});
    // The buddy makes the mnemonic in the label's text move the focus to the box.
    FRuleLabel->setBuddy(FRuleBox);
    ruleRow->addWidget(FRuleLabel);
    ruleRow->addWidget(FRuleBox, 1);
    stepsLayout->addLayout(ruleRow);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name) {
        auto* b = new QPushButton(steps);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    FStartButton = button("StartButton");
    FBackButton = button("BackButton");
    FForwardButton = button("ForwardButton");
    FEndButton = button("EndButton");
    stepsLayout->addLayout(buttons);
    FStepLabel = new QLabel(steps);
    FStepLabel->setObjectName(QStringLiteral("StepLabel"));
    QFont bold = FStepLabel->font();
    bold.setBold(true);
    FStepLabel->setFont(bold);
    stepsLayout->addWidget(FStepLabel);
    FWordsLabel = new QLabel(steps);
    FWordsLabel->setObjectName(QStringLiteral("StepWords"));
    FWordsLabel->setWordWrap(true);
    FWordsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stepsLayout->addWidget(FWordsLabel);
    FTable = new QTableWidget(steps);
    FTable->setObjectName(QStringLiteral("SimplexTable"));
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->verticalHeader()->hide();
    FTable->setSelectionMode(QAbstractItemView::NoSelection);
    stepsLayout->addWidget(FTable, 1);
    FTabs->addTab(steps, QString());

    // The dual problem: in words, and drawn when it has two variables.
    auto* dual = new QSplitter(Qt::Vertical, FTabs);
    FDualText = new QTextEdit(dual);
    FDualText->setObjectName(QStringLiteral("DualText"));
    FDualText->setReadOnly(true);
    // The sink is built on the text edit, a child widget. Members are destroyed before the base
    // class deletes the children, so the sink goes first.
    FDualSink = std::make_unique<TRichEditSink>(*FDualText);
    FDualNote = new QLabel(dual);
    FDualNote->setObjectName(QStringLiteral("DualNote"));
    FDualNote->setWordWrap(true);
    FDualGraph = new TGraphArea(dual);
    FDualGraph->setObjectName(QStringLiteral("DualGraph"));
    FDualGraph->setMinimumSize(200, 200);
    // The task is handed over once, here. ShowDual later refills the same FDual member and asks
    // for a repaint, without another SetTask.
    FDualGraph->SetTask(FDual.Task);
    FDualGraph->Options().FFitToRegion = true;
    dual->addWidget(FDualText);
    dual->addWidget(FDualNote);
    dual->addWidget(FDualGraph);
    dual->setStretchFactor(2, 1);
    FTabs->addTab(dual, QString());
    setWidget(content);

    // Ties a button and a key to the same step method. The key still fires while its button is
    // disabled, so the limits are kept in GoTo: Left on the first step asks for -1, which is
    // clamped to 0 and changes nothing.
    const auto bind = [this](QPushButton* b, void (TSimplexPanel::*step)(), Qt::Key key) {
        connect(b, &QPushButton::clicked, this,
                [this, step] { RunHandler([&] { (this->*step)(); }); });
        // The keys work wherever the focus is inside the panel.
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, step] { RunHandler([&] { (this->*step)(); }); });
    };
    bind(FStartButton, &TSimplexPanel::ToStart, Qt::Key_Home);
    bind(FBackButton, &TSimplexPanel::Back, Qt::Key_Left);
    bind(FForwardButton, &TSimplexPanel::Forward, Qt::Key_Right);
    bind(FEndButton, &TSimplexPanel::ToEnd, Qt::Key_End);
    // The activated signal comes from the user's choice only, so setting the item texts in
    // Retranslate does not run the method again. Rerun itself emits nothing, so the signal for the
    // window's graph follows it here.
    connect(FRuleBox, &QComboBox::activated, this, [this] {
        RunHandler([this] {
            Rerun();
            emit StepChanged();
        });
    });
    // Opening the panel puts the focus on its table, where the keys step.
    setFocusProxy(FTable);

    // Both calls use the widgets made above, so they stay last. With no problem set yet, Rerun
    // shows the invitation to enter one.
    Retranslate();
    Rerun();
}

// Defined here, where TRichEditSink is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TSimplexPanel::~TSimplexPanel() = default;

int TSimplexPanel::StepCount() const {
    return FRun ? static_cast<int>(FRun->Steps.size()) : 0;
}

// An unchanged problem returns before Rerun, which would throw the user back to the first step.
// The task is copied, so later edits of the caller's object reach the panel only through another
// call.
void TSimplexPanel::SetProblem(const TTask* task) {
    if (task && FHasTask && SameProblem(*task, FTask))
        return;
    // FHasTask tells an absent problem from a default-constructed one, since FTask holds a TTask()
    // when the pointer is null.
    FHasTask = task != nullptr;
    FTask = task ? *task : TTask();
    // Only the problem: the results of its last solve are not needed here.
    FTask.FAnswer = TAnswer();
    FTask.FNotes.clear();
    Rerun();
    // Sent even when the run failed or the problem was taken away: Path is then empty, and the
    // window has to drop the old path.
    emit StepChanged();
}

// The old run is dropped first, so after an exception FRun stays null and the two Show methods
// present FError. FCurrent returns to 0 because an old index may lie beyond the new run's steps.
void TSimplexPanel::Rerun() {
    FRun.reset();
    FError.clear();
    FCurrent = 0;
    if (!FHasTask)
        FError = tr("Enter a problem: the simplex method then solves it step by step.");
    else
        try {
            const TPivotRule rule =
                FRuleBox->currentIndex() == 1 ? TPivotRule::Dantzig : TPivotRule::Bland;
            FRun = std::make_unique<TSimplexRun>(RunSimplex(FTask, rule));
        } catch (const std::exception& error) {
            FError = Text(error.what());
        }
    ShowStep();
    ShowDual();
}

TSimplexPath TSimplexPanel::Path() const {
    return FRun ? SimplexPathOf(*FRun, FCurrent) : TSimplexPath();
}

// Clamps to the existing steps, so Back and Forward need no checks of their own. With 4 steps and
// FCurrent = 3, Forward asks for 4, gets min(4, 3) = 3 and returns without a signal. Without a run
// the upper limit is -1, k becomes 0 and the null test ends the call.
void TSimplexPanel::GoTo(int step) {
    const int k = std::max(0, std::min(step, StepCount() - 1));
    if (!FRun || k == FCurrent)
        return;
    FCurrent = k;
    ShowStep();
    emit StepChanged();
}

void TSimplexPanel::ShowStep() {
    const int count = StepCount();
    // Without a run count and FCurrent are both 0, so these tests disable all four buttons; a run
    // of one step does the same.
    FStartButton->setEnabled(FCurrent > 0);
    FBackButton->setEnabled(FCurrent > 0);
    FForwardButton->setEnabled(FCurrent + 1 < count);
    FEndButton->setEnabled(FCurrent + 1 < count);
    if (!FRun) {
        FStepLabel->clear();
        FWordsLabel->setText(FError);
        // QTableWidget::clear removes the items and headers but keeps the dimensions, so the
        // counts are set to zero separately.
        FTable->clear();
        FTable->setRowCount(0);
        FTable->setColumnCount(0);
        return;
    }
    const TSimplexRun& run = *FRun;
    const TSimplexStep& s = run.Steps[static_cast<std::size_t>(FCurrent)];
    FStepLabel->setText(tr("Step %1 of %2, phase %3").arg(FCurrent + 1).arg(count).arg(s.Phase));
    FWordsLabel->setText(Text(StepWords(run, static_cast<std::size_t>(FCurrent))));

    // A column per tableau column between the basis and the values.
    const int columns = static_cast<int>(run.Columns.size());
    const int rows = static_cast<int>(s.Rows.size());
    FTable->clear();
    // The three extra columns are the basis, the value and the ratio. With 5 tableau columns the
    // table has 8: the basis at 0, the tableau at 1 to 5, the value at 6 and the ratio at 7. The
    // extra row below holds the reduced costs.
    FTable->setColumnCount(columns + 3);
    FTable->setRowCount(rows + 1);
    QStringList header{Text(Tr("Simplex", "basis"))};
    for (const TSimplexColumn& c : run.Columns)
        header << Text(c.Name);
    header << Text(Tr("Simplex", "value")) << Text(Tr("Simplex", "ratio"));
    FTable->setHorizontalHeaderLabels(header);
    // Every cell gets an item, even one without text: the highlighting below dereferences
    // FTable->item, which is null for a cell never set.
    const auto put = [this](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
        FTable->setItem(row, column, item);
        return item;
    };
    for (int r = 0; r < rows; ++r) {
        const auto& values = s.Rows[static_cast<std::size_t>(r)];
        put(r, 0,
            Text(run.Columns[static_cast<std::size_t>(s.Basis[static_cast<std::size_t>(r)])].Name));
        // The bound is inclusive because a row holds one more entry than there are columns, its
        // last being the value.
        for (int c = 0; c <= columns; ++c)
            put(r, c + 1, Text(FractionString(values[static_cast<std::size_t>(c)])));
        // Ratios may be shorter than the list of rows; the rows past its end get an empty cell.
        put(r, columns + 2,
            r < static_cast<int>(s.Ratios.size()) ? Text(s.Ratios[static_cast<std::size_t>(r)])
                                                  : QString());
    }
    // The bottom row shows the costs of the phase's own objective, so its label changes with the
    // phase.
    put(rows, 0, s.Phase == 1 ? QStringLiteral("-w") : QStringLiteral("f"));
    for (int c = 0; c <= columns; ++c)
        put(rows, c + 1, Text(FractionString(s.Costs[static_cast<std::size_t>(c)])));
    put(rows, columns + 2, QString());
    // The pivot's row and column, and the pivot entry in bold.
    if (s.Entering >= 0)
        for (int r = 0; r <= rows; ++r)
            FTable->item(r, s.Entering + 1)->setBackground(kPivotLine);
    // A negative index means there is none. With an entering column but no leaving row, only the
    // column stays coloured. The row is painted after the column and the pivot entry last, since
    // each later colour replaces the earlier one.
    if (s.LeavingRow >= 0) {
        for (int c = 0; c < columns + 3; ++c)
            FTable->item(s.LeavingRow, c)->setBackground(kPivotLine);
        if (s.Entering >= 0) {
            QTableWidgetItem* pivot = FTable->item(s.LeavingRow, s.Entering + 1);
            pivot->setBackground(kPivotEntry);
            QFont font = FTable->font();
            font.setBold(true);
            pivot->setFont(font);
        }
    }
    FTable->resizeColumnsToContents();
}

// Writes the dual in words whenever there is a run, then either draws it or notes why it is not
// drawn. FDualDrawn starts false and turns true only at the end of the drawable branch, so the
// other branches leave the graph hidden.
void TSimplexPanel::ShowDual() {
    FDualSink->Clear();
    FDualDrawn = false;
    QStringList notes;
    if (!FRun) {
        notes << FError;
    } else {
        WriteDualProblem(FTask, *FRun, *FDualSink);
        // Fills FDual as well as testing it, so the branches below may read FDual only after this
        // call has succeeded.
        if (!MakeDualTask(FTask, FDual)) {
            notes << tr("The dual problem has a variable per row (here %1): it is drawn when "
                        "the problem has two rows.")
                         .arg(FTask.FM);
        } else if (!FDual.Drawable()) {
            for (int i = 0; i < 2; ++i)
                if (FDual.Free[i])
                    notes << tr("y%1 is of any sign (row %2 is an equation): it cannot be drawn "
                                "in the first quadrant, so the dual problem is not drawn.")
                                 .arg(i + 1)
                                 .arg(Text(ConstraintLetter(i)));
        } else {
            for (int i = 0; i < 2; ++i)
                if (FDual.Negated[i])
                    notes << tr("y%1 ≤ 0: drawn as y%1' = −y%1 ≥ 0.").arg(i + 1);
            notes << tr("The graph of the dual problem: %1 along the horizontal axis, %2 along "
                        "the vertical one.")
                         .arg(DualName(FDual, 0), DualName(FDual, 1));
            FDual.Task.SearchVertex();
            TSimplexPath& mark = FDualGraph->Options().FSimplexPath;
            // The options outlive the call, so the point of the previous problem is removed even
            // when no new optimum is found.
            mark = TSimplexPath();
            mpq_class y1, y2;
            if (DualOptimum(FDual, *FRun, y1, y2)) {
                notes << tr("The marked point is the optimum read from the final tableau: "
                            "(%1; %2).")
                             .arg(Text(FractionString(y1)), Text(FractionString(y2)));
                // The note gives the optimum's exact values, while the graph gets rounded ones. It
                // is the only point, hence index 0.
                mark.Points.push_back({RoundedValue(y1), RoundedValue(y2), false});
                mark.Current = 0;
            }
            FDualDrawn = true;
        }
    }
    FDualNote->setText(notes.join(QLatin1Char('\n')));
    FDualGraph->Options().FShowTask = FDualDrawn;
    FDualGraph->setVisible(FDualDrawn);
    FDualGraph->Repaint();
}

// Sets the translated texts by position, so the tab and item indexes must match the order in which
// the constructor added them.
void TSimplexPanel::Retranslate() {
    setWindowTitle(tr("Simplex method"));
    FTabs->setTabText(0, tr("Tableau"));
    FTabs->setTabText(1, tr("Dual problem"));
    FRuleLabel->setText(tr("&Rule:"));
    FRuleBox->setItemText(0, tr("Bland's rule"));
    FRuleBox->setItemText(1, tr("Dantzig's rule (largest coefficient)"));
    const auto label = [](QPushButton* b, const QString& text, Qt::Key key) {
        b->setText(text);
        // The two-argument arg replaces both places in one pass, so a percent sign in a translated
        // text is not taken for a placeholder.
        b->setToolTip(QStringLiteral("%1 (%2)").arg(
            text, QKeySequence(key).toString(QKeySequence::NativeText)));
    };
    label(FStartButton, tr("to start"), Qt::Key_Home);
    label(FBackButton, tr("back"), Qt::Key_Left);
    label(FForwardButton, tr("forward"), Qt::Key_Right);
    label(FEndButton, tr("to end"), Qt::Key_End);
}

// With a run, only the display is rebuilt and the user stays on the same step. Without one, FError
// is a stored string in the old language, and Rerun composes it anew.
void TSimplexPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RunHandler([this] {
            Retranslate();
            // The words of the step and the dual in the new language.
            if (FRun) {
                ShowStep();
                ShowDual();
            } else
                Rerun();
        });
    QDockWidget::changeEvent(event);
}

} // namespace kv
