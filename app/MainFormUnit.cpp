#include "MainFormUnit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>

#include <QActionGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QWindow>

#include "AboutFormUnit.h"
#include "BranchBoundPanel.h"
#include "Check.h"
#include "DocumentCommands.h"
#include "ExercisePanel.h"
#include "GraphArea.h"
#include "IntegerText.h"
#include "KvApplication.h"
#include "Language.h"
#include "Links.h"
#include "Report.h"
#include "SensitivityFormUnit.h"
#include "SensitivityText.h"
#include "Settings.h"
#include "SimplexPanel.h"
#include "TaskDocument.h"
#include "TheoryView.h"
#include "VertexTableFormUnit.h"
#include "WhatIf.h"
#include "ui_MainForm.h"

namespace kv {

namespace {

// Connects a control's signal to a handler of the window or of one of its
// parts, routing its errors to the application's error handler.
template <class Sender, class Signal, class Receiver>
void Bind(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*handler)()) {
    QObject::connect(sender, signal, receiver,
                     [receiver, handler] { RunHandler([&] { (receiver->*handler)(); }); });
}

// The platform's key for a command, or the usual one where the platform has
// none (Save as and Quit have none outside KDE and GNOME).
QKeySequence StandardKey(QKeySequence::StandardKey key, const char* usual) {
    const QKeySequence standard(key);
    return standard.isEmpty() ? QKeySequence(QString::fromLatin1(usual)) : standard;
}

// An action's tooltip: its text without the mnemonic and the dots, and its key.
QString ToolTipOf(const QAction& action) {
    QString text = action.text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text.remove(QChar(u'…'));
    if (!action.shortcut().isEmpty())
        text += QStringLiteral(" (%1)").arg(action.shortcut().toString(QKeySequence::NativeText));
    return text;
}

// One axis of FitWindowToScreen: the window's length cut to the available
// extent, centred on it.
void CentreExtent(int& start, int& length, int availStart, int availLength) {
    length = std::min(length, availLength);
    start = availStart + (availLength - length) / 2;
}

} // namespace

QRect FitWindowToScreen(const QRect& designed, const QRect& available) {
    if (available.isEmpty() || available.contains(designed))
        return designed;
    int x = designed.x(), y = designed.y(), w = designed.width(), h = designed.height();
    CentreExtent(x, w, available.x(), available.width());
    CentreExtent(y, h, available.y(), available.height());
    return {x, y, w, h};
}

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), FForm(std::make_unique<Ui::MainForm>()) {
    FForm->setupUi(this);
    FReport = std::make_unique<TRichEditSink>(*FForm->TaskRichEdit);
    SetDesignFonts();

    FImageList = {QIcon(QStringLiteral(":/mainform/newtask.png")),
                  QIcon(QStringLiteral(":/mainform/save.png")),
                  QIcon(QStringLiteral(":/mainform/chartquestion.png")),
                  QIcon(QStringLiteral(":/mainform/bookquestion.png"))};
    FForm->acNewTask->setIcon(FImageList[0]);
    FForm->acSaveTask->setIcon(FImageList[1]);
    FForm->acOpenTask->setIcon(QIcon(QStringLiteral(":/mainform/open.png")));
    FForm->acSavePicture->setIcon(QIcon(QStringLiteral(":/mainform/picture.png")));
    // The platform's own keys for the document commands.
    FForm->acNewTask->setShortcut(QKeySequence::New);
    FForm->acOpenTask->setShortcut(QKeySequence::Open);
    FForm->acSaveTask->setShortcut(QKeySequence::Save);
    FForm->acSaveTaskAs->setShortcut(StandardKey(QKeySequence::SaveAs, "Ctrl+Shift+S"));
    FForm->miExit->setShortcut(StandardKey(QKeySequence::Quit, "Ctrl+Q"));
    // The toolbar: the problem's New, Open and Save, and the picture.
    FForm->NewTaskButton->setDefaultAction(FForm->acNewTask);
    FForm->OpenToolButton->setDefaultAction(FForm->acOpenTask);
    FForm->SaveTaskButton->setDefaultAction(FForm->acSaveTask);
    FForm->PictureToolButton->setDefaultAction(FForm->acSavePicture);
    SetToolTips();
    FForm->TaskSpeedButton->setIcon(FImageList[2]);
    FForm->TheorySpeedButton->setIcon(FImageList[3]);
    FForm->TaskSpeedButton->setIconSize(QSize(16, 16));
    FForm->TheorySpeedButton->setIconSize(QSize(16, 16));

    QIcon icon;
    for (int size : {16, 24, 32, 48, 256})
        icon.addFile(QStringLiteral(":/mainform/icons/kvartalis-%1.png").arg(size),
                     QSize(size, size));
    setWindowIcon(icon);

    // The panels show the button face; the report pane blends into its panel.
    QPalette pane = FForm->TaskRichEdit->palette();
    pane.setColor(QPalette::Base, pane.color(QPalette::Button));
    FForm->TaskRichEdit->setPalette(pane);
    // The report is read by keyboard too: its caret shows the focus and moves
    // and selects with the keys.
    FForm->TaskRichEdit->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                 Qt::TextSelectableByKeyboard);
    QPalette buy = FForm->BuyPanel->palette();
    buy.setColor(QPalette::WindowText, Qt::blue);
    buy.setColor(QPalette::Window, buy.color(QPalette::Button));
    FForm->BuyPanel->setPalette(buy);
    OnLinkClick(FForm->BuyPanel, [this] { RunHandler([this] { BuyPanelClick(); }); });
    // A link to nowhere is left out (the address is a build setting); its
    // place in the tool row stays.
    QSizePolicy buyPolicy = FForm->BuyPanel->sizePolicy();
    buyPolicy.setRetainSizeWhenHidden(true);
    FForm->BuyPanel->setSizePolicy(buyPolicy);
    FForm->BuyPanel->setVisible(*settings::BuyUrl != '\0');

    TGraphArea* graph = FForm->PaintBox;
    graph->SetTask(FTask);
    FDocuments = new TDocumentCommands(*this, *FForm);
    TDocumentCommands* documents = FDocuments;

    Bind(FForm->acNewTask, &QAction::triggered, documents, &TDocumentCommands::acNewTaskExecute);
    Bind(FForm->acSaveBmp, &QAction::triggered, graph, &TGraphArea::SaveBmp);
    QObject::connect(FForm->acSavePicture, &QAction::triggered, graph, [graph, documents] {
        RunHandler([&] { graph->SavePicture(documents->Document().SuggestedFileName()); });
    });
    Bind(FForm->acCopyPicture, &QAction::triggered, graph, &TGraphArea::CopyPicture);
    Bind(FForm->acPrint, &QAction::triggered, this, &TMainForm::acPrintExecute);
    // The graph area's own commands: Ctrl+C copies the picture while the area
    // has focus (a click or Tab gives it), and its context menu offers them all.
    graph->setContextMenuPolicy(Qt::ActionsContextMenu);
    graph->addActions(
        {FForm->acCopyPicture, FForm->acSavePicture, FForm->acSaveBmp, FForm->acPrint});
    Bind(FForm->acOpenTask, &QAction::triggered, documents, &TDocumentCommands::acOpenTaskExecute);
    Bind(FForm->acSaveTask, &QAction::triggered, documents, &TDocumentCommands::acSaveTaskExecute);
    Bind(FForm->acSaveTaskAs, &QAction::triggered, documents,
         &TDocumentCommands::acSaveTaskAsExecute);
    Bind(FForm->acTheory, &QAction::triggered, this, &TMainForm::acTheoryExecute);
    Bind(FForm->acEditTask, &QAction::triggered, documents, &TDocumentCommands::acEditTaskExecute);
    Bind(FForm->miExit, &QAction::triggered, this, &TMainForm::miExitClick);
    Bind(FForm->miAbout, &QAction::triggered, this, &TMainForm::miAboutClick);
    // activated, not currentIndexChanged: only the user's pick counts, and
    // picking the item already shown comes here too.
    Bind(FForm->TaskTypeComboBox, &QComboBox::activated, this, &TMainForm::TaskTypeComboBoxChange);
    Bind(FForm->TaskSpeedButton, &QToolButton::clicked, this, &TMainForm::TaskSpeedButtonClick);
    Bind(FForm->TheorySpeedButton, &QToolButton::clicked, this, &TMainForm::TheorySpeedButtonClick);
    for (QCheckBox* box : std::initializer_list<QCheckBox*>{
             FForm->cbDrawGrid, FForm->cbDrawDirectVector, FForm->cbDrawFunctionDomain,
             FForm->cbDrawDirectFunctionDomain})
        Bind(box, &QCheckBox::toggled, this, &TMainForm::DrawingControlChange);
    Bind(FForm->tbScale, &QSlider::valueChanged, this, &TMainForm::DrawingControlChange);
    FForm->acFitView->setChecked(SavedFitView());
    Bind(FForm->acFitView, &QAction::toggled, this, &TMainForm::acFitViewToggled);
    for (QAction* item : {FForm->acShowOptimalSet, FForm->acShowVertices, FForm->acShowGrowthArrow,
                          FForm->acShowConflictingRows})
        Bind(item, &QAction::toggled, this, &TMainForm::DrawingControlChange);
    // The palette is the user's choice across runs.
    FForm->acSafeColours->setChecked(SavedSafeColours());
    Bind(FForm->acSafeColours, &QAction::toggled, this, &TMainForm::SafeColoursChange);
    // The optional labels are kept in the settings: a teacher who wants them
    // on the board wants them next time too.
    for (const auto& [item, key] : std::initializer_list<std::pair<QAction*, QString>>{
             {FForm->acShowRowNames, QStringLiteral("rowNames")},
             {FForm->acShowVertexCoordinates, QStringLiteral("vertexCoordinates")},
             {FForm->acShowOptimumValue, QStringLiteral("optimumValue")},
             {FForm->acShowLegend, QStringLiteral("legend")}}) {
        item->setChecked(SavedViewOption(key));
        QObject::connect(item, &QAction::toggled, this, [this, key](bool on) {
            RunHandler([&] {
                SaveViewOption(key, on);
                DrawingControlChange();
            });
        });
    }
    Bind(FForm->acVertexTable, &QAction::triggered, this, &TMainForm::acVertexTableExecute);
    Bind(FForm->acLevelSweep, &QAction::triggered, this, &TMainForm::acLevelSweepExecute);
    Bind(FForm->acSensitivityTable, &QAction::triggered, this,
         &TMainForm::acSensitivityTableExecute);
    Bind(FForm->acSensitivityReport, &QAction::toggled, this,
         &TMainForm::acSensitivityReportExecute);

    // Whole numbers: the View item is kept in the settings as the labels are.
    FForm->acShowInteger->setChecked(SavedViewOption(QStringLiteral("integer")));
    Bind(FForm->acShowInteger, &QAction::toggled, this, &TMainForm::acShowIntegerToggled);
    Bind(FForm->acBranchBound, &QAction::triggered, this, &TMainForm::acBranchBoundExecute);
    // View › Simplex method: opens the panel beside the graph.
    FSimplexAction = FForm->miView->addAction(tr("Simple&x method…"));
    FSimplexAction->setObjectName(QStringLiteral("acSimplexMethod"));
    Bind(FSimplexAction, &QAction::triggered, this, &TMainForm::acSimplexMethodExecute);

    AddLanguageMenu();
    FWhatIf = new TWhatIf(*this, *FForm);

    // Problem › Solve it yourself, after Save as, and its panel docked at the
    // right, hidden until the mode is on.
    FExerciseAction = new QAction(this);
    FExerciseAction->setObjectName(QStringLiteral("acExercise"));
    FExerciseAction->setCheckable(true);
    {
        const QList<QAction*> items = FForm->miTask->actions();
        const qsizetype at = items.indexOf(FForm->acSaveTaskAs);
        FForm->miTask->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr,
                                    FExerciseAction);
    }
    FExercise = new TExercisePanel;
    FExercise->SetTask(FTask);
    FExerciseDock = new QDockWidget(this);
    FExerciseDock->setObjectName(QStringLiteral("ExerciseDock"));
    FExerciseDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    FExerciseDock->setWidget(FExercise);
    addDockWidget(Qt::RightDockWidgetArea, FExerciseDock);
    FExerciseDock->hide();
    Bind(FExerciseAction, &QAction::toggled, this, &TMainForm::acExerciseToggled);
    QObject::connect(FExercise, &TExercisePanel::SolutionAsked, this,
                     [this] { RunHandler([this] { SetExerciseMode(false); }); });
    Bind(FExercise, &TExercisePanel::HintsChanged, this, &TMainForm::DrawingControlChange);
    graph->SetClickStep([this](int col, int row) { RunHandler([&] { GraphClick(col, row); }); });
    FExerciseAction->setText(tr("Solve it &yourself"));
    FExerciseDock->setWindowTitle(tr("Exercise"));

    Repaint();
    FDocuments->UpdateDocumentState();
    setAcceptDrops(true);

    // The designed client area (984 x 675) lies below the menu bar. The
    // position is the frame's; PlaceOnScreen keeps it where it fits.
    move(380, 255);
    resize(984, 675 + FForm->MainMenu->sizeHint().height());
}

void TMainForm::showEvent(QShowEvent* event) {
    // The native window exists by now, and has not been mapped yet.
    if (!FPlaced) {
        FPlaced = true;
        PlaceOnScreen();
        // A window manager frames the window as it maps it: its frame is
        // known once the window is first exposed, and the window is placed
        // again by its real frame.
        if (QWindow* window = windowHandle())
            window->installEventFilter(this);
    }
    QMainWindow::showEvent(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        PlaceOnScreen();
        // The window is up: the theory article is made ready on a worker
        // thread, so that the Theory command only has to show it.
        PrepareTheory(InstalledLanguage(), static_cast<int>(std::ceil(devicePixelRatioF())));
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::PlaceOnScreen() {
    QScreen* screen = QGuiApplication::screenAt(pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Margins the platform reports for the frame; none on X11 until a window
    // manager has framed the window.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect designed(frameGeometry().topLeft(), size().grownBy(frame));
    const QRect fitted = FitWindowToScreen(designed, screen->availableGeometry());
    if (fitted.size() != designed.size())
        resize(fitted.size().shrunkBy(frame));
    if (fitted.topLeft() != designed.topLeft())
        move(fitted.topLeft());
}

TMainForm::~TMainForm() {
    // The dock hides as the window's widgets go: no repaint of a window half gone.
    if (FBranchBound)
        FBranchBound->disconnect(this);
    // Closing the window hides the panel after the form is gone: its repaint
    // must not come here then.
    if (FSimplexPanel)
        FSimplexPanel->disconnect(this);
    // The theory workers draw with fonts, which go with the application.
    StopPreparingTheory();
}

void TMainForm::SetDesignFonts() {
    // Sizes in pixels, as the layout was drawn (8 pt at 96 dpi is 11 px), so the
    // window keeps its metrics whatever the screen's dpi.
    QFont form(QStringLiteral("Tahoma"));
    form.setPixelSize(11);
    setFont(form);
    QFont buy(QStringLiteral("Tahoma"));
    buy.setPixelSize(16);
    buy.setBold(true);
    FForm->BuyPanel->setFont(buy);
}

void TMainForm::SetToolTips() {
    for (QAction* action :
         {FForm->acNewTask, FForm->acOpenTask, FForm->acSaveTask, FForm->acSavePicture})
        action->setToolTip(ToolTipOf(*action));
}

void TMainForm::AddLanguageMenu() {
    auto* group = new QActionGroup(FForm->miLanguage);
    for (const QString& code : AvailableLanguages()) {
        QAction* item = FForm->miLanguage->addAction(QLatin1Char('&') + LanguageNativeName(code));
        item->setObjectName(QStringLiteral("miLanguage_") + code);
        item->setCheckable(true);
        item->setChecked(code == InstalledLanguage());
        group->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, code] { RunHandler([this, code] { ChooseLanguage(code); }); });
    }
}

void TMainForm::ChooseLanguage(const QString& code) {
    SaveLanguage(code);
    if (code != InstalledLanguage()) {
        StopPreparingTheory();
        InstallLanguage(code);
    }
}

void TMainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RunHandler([this] { Retranslate(); });
    QMainWindow::changeEvent(event);
}

void TMainForm::Retranslate() {
    FForm->retranslateUi(this);
    SetToolTips();
    FSimplexAction->setText(tr("Simple&x method…"));
    for (QAction* item : FForm->miLanguage->actions())
        item->setChecked(item->objectName() == QStringLiteral("miLanguage_") + InstalledLanguage());
    FDocuments->Retranslate();
    FExerciseAction->setText(tr("Solve it &yourself"));
    FExerciseDock->setWindowTitle(tr("Exercise"));
    if (FTheoryView && FTheoryView->isVisible())
        FTheoryView->ShowTheory(InstalledLanguage());
    // The report and the graph's words: the problem on hand solved again.
    if (FForm->TaskRichEdit->document()->isEmpty())
        Repaint();
    else
        SolveAndRepaint();
}

TGraphArea& TMainForm::Graph() {
    return *FForm->PaintBox;
}

void TMainForm::Repaint() {
    // Only the graph area depends on the drawing state; the other controls
    // repaint themselves.
    TGraphArea& graph = *FForm->PaintBox;
    graph.View().FScalePosition = FForm->tbScale->value();
    TGraphOptions& options = graph.Options();
    options.FShowGrid = FForm->cbDrawGrid->isChecked();
    options.FShowGradientArrow = FForm->cbDrawDirectVector->isChecked();
    options.FShowShading = FForm->cbDrawFunctionDomain->isChecked();
    options.FShowHatching = FForm->cbDrawDirectFunctionDomain->isChecked();
    options.FShowOptimalSet = FForm->acShowOptimalSet->isChecked();
    options.FShowVertices = FForm->acShowVertices->isChecked();
    options.FShowGrowthArrow = FForm->acShowGrowthArrow->isChecked();
    options.FShowConflictingRows = FForm->acShowConflictingRows->isChecked();
    options.FFitToRegion = FForm->acFitView->isChecked();
    options.FPalette =
        FForm->acSafeColours->isChecked() ? TPaletteKind::ColourBlindSafe : TPaletteKind::Classic;
    options.FShowRowNames = FForm->acShowRowNames->isChecked();
    options.FShowVertexCoordinates = FForm->acShowVertexCoordinates->isChecked();
    options.FShowOptimumValue = FForm->acShowOptimumValue->isChecked();
    options.FShowLegend = FForm->acShowLegend->isChecked();
    // Exercise mode: nothing of the answer (the vertex rings too: they mark
    // the optimal ones); the third hint brings back the gradient.
    const bool exercise = ExerciseMode();
    options.FShowOptimum = options.FShowLevelLine = !exercise;
    if (exercise) {
        options.FShowOptimalSet = options.FShowGrowthArrow = options.FShowConflictingRows = false;
        options.FShowOptimumValue = options.FShowVertices = options.FShowVertexCoordinates = false;
        options.FShowGradientArrow = FExercise->HintsShown() >= 3;
    }
    options.FShowInteger = FForm->acShowInteger->isChecked();
    const bool stepping = FBranchBound && FBranchBound->isVisible();
    options.FInteger = options.FShowInteger || stepping ? IntegerResult() : nullptr;
    options.FIntegerNode = stepping ? FBranchBound->CurrentNode() : -1;
    options.FSimplexPath =
        FSimplexPanel && FSimplexPanel->isVisible() ? FSimplexPanel->Path() : TSimplexPath();
    if (exercise) {
        // Nor what the other views would give away: the simplex path, the
        // whole-number solution, the sensitivity drawing.
        options.FShowInteger = false;
        options.FInteger = nullptr;
        options.FIntegerNode = -1;
        options.FSimplexPath = TSimplexPath();
        options.FShowSensitivity = false;
    } else if (auto* item = findChild<QAction*>(QStringLiteral("acSensitivityAnalysis"))) {
        options.FShowSensitivity = item->isChecked();
    }
    graph.Repaint();
}

void TMainForm::acFitViewToggled() {
    SaveFitView(FForm->acFitView->isChecked());
    Repaint();
}

void TMainForm::SafeColoursChange() {
    SaveSafeColours(FForm->acSafeColours->isChecked());
    Repaint();
}

void TMainForm::TaskSpeedButtonClick() {
    FForm->TheoryPanel->hide();
    FForm->PaintBox->show();
    FForm->PaintBox->FitPaintBuffer();
    Repaint();
}

void TMainForm::acTheoryExecute() {
    FForm->TheorySpeedButton->setChecked(true);
    TheorySpeedButtonClick();
}

void TMainForm::TheorySpeedButtonClick() {
    FForm->PaintBox->hide();
    FForm->TheoryPanel->show();
    if (!FTheoryView) {
        FTheoryView = new TTheoryView(FForm->TheoryPanel);
        FTheoryView->setObjectName(QStringLiteral("TheoryWebBrowser"));
        FForm->TheoryPanelLayout->addWidget(FTheoryView);
    }
    FTheoryView->ShowTheory(InstalledLanguage());
}

void TMainForm::TaskTypeComboBoxChange() {
    const int index = FForm->TaskTypeComboBox->currentIndex();
    if (index == FTask.FTaskType)
        return;
    FTask.FTaskType = index;
    FDocuments->UpdateDocumentState();
    SolveAndRepaint();
}

void TMainForm::TakeProblem(const TTask& problem) {
    // The whole problem at once, the box showing its type.
    FTask.FM = problem.FM;
    FForm->TaskTypeComboBox->setEnabled(true);
    FTask.FTaskType = problem.FTaskType;
    FForm->TaskTypeComboBox->setCurrentIndex(FTask.FTaskType);
    FTask.S = problem.S;
    FTask.A = problem.A;
    FTask.B = problem.B;
    FTask.C = problem.C;
    FExercise->Reset();
    FDocuments->UpdateDocumentState();
    SolveAndRepaint();
}

void TMainForm::SolveAndRepaint() {
    FForm->PaintBox->StopSweep();
    // The report states the new problem before the search can raise, so the
    // graph shows that problem too before the error goes on to the message.
    try {
        FInteger.reset();
        if (ExerciseMode()) {
            // The statement only: the solve's words go nowhere.
            WriteStatement(FTask, *FReport);
            TPlainTextSink hidden;
            SolveTask(FTask, hidden);
        } else {
            SolveTask(FTask, *FReport);
            if (FForm->acSensitivityReport->isChecked())
                WriteSensitivity(FTask, *FReport);
            if (FForm->acShowInteger->isChecked())
                WriteInteger(*IntegerResult(), *FReport);
        }
        if (FBranchBound)
            FBranchBound->SetResult(FBranchBound->isVisible() ? IntegerResult() : nullptr);
    } catch (...) {
        FForm->PaintBox->Options().FShowTask = true;
        if (FSimplexPanel)
            FSimplexPanel->SetProblem(&FTask);
        UpdateAnswerActions();
        Repaint();
        emit ProblemSolved();
        throw;
    }
    UpdateAnswerActions();
    // The answer closes the report: bring it into view when the report is
    // longer than the pane.
    FForm->TaskRichEdit->moveCursor(QTextCursor::End);
    FForm->TaskRichEdit->ensureCursorVisible();
    FForm->PaintBox->Options().FShowTask = true;
    if (FSimplexPanel)
        FSimplexPanel->SetProblem(&FTask);
    Repaint();
    emit ProblemSolved();
}

void TMainForm::UpdateAnswerActions() {
    const TAnswerKind kind = FTask.FAnswer.Kind;
    FForm->acVertexTable->setEnabled(kind != TAnswerKind::None);
    FForm->acSensitivityTable->setEnabled(kind != TAnswerKind::None);
    FForm->acBranchBound->setEnabled(kind != TAnswerKind::None);
    FForm->acLevelSweep->setEnabled(kind == TAnswerKind::Point || kind == TAnswerKind::Segment ||
                                    kind == TAnswerKind::Ray || kind == TAnswerKind::Unbounded);
    // What gives the answer away waits until the solution is shown.
    if (ExerciseMode())
        for (QAction* item : {FForm->acVertexTable, FForm->acSensitivityTable, FForm->acLevelSweep,
                              FForm->acBranchBound})
            item->setEnabled(false);
    for (QAction* item : {FForm->acSensitivityReport, FForm->acShowInteger, FSimplexAction,
                          findChild<QAction*>(QStringLiteral("acSensitivityAnalysis")),
                          findChild<QAction*>(QStringLiteral("acWhatIfPanel"))})
        if (item)
            item->setEnabled(!ExerciseMode());
}

bool TMainForm::ExerciseMode() const {
    return FExerciseAction && FExerciseAction->isChecked();
}

void TMainForm::SetExerciseMode(bool on) {
    FExerciseAction->setChecked(on);
}

void TMainForm::acExerciseToggled() {
    FExerciseDock->setVisible(ExerciseMode());
    // The panels that show the way to the answer (or change the problem)
    // close for the exercise.
    if (ExerciseMode())
        for (QDockWidget* dock : findChildren<QDockWidget*>())
            if (dock != FExerciseDock)
                dock->hide();
    FExercise->Reset();
    if (FForm->TaskRichEdit->document()->isEmpty()) {
        UpdateAnswerActions();
        Repaint();
    } else {
        SolveAndRepaint();
    }
}

void TMainForm::GraphClick(int col, int row) {
    if (!ExerciseMode() || FTask.FM == 0)
        return;
    // Within 12 pixels of the click, the nearest crossing.
    const TGraphView& view = FForm->PaintBox->View();
    long long best = 12 * 12 + 1;
    std::optional<TStudentPoint> snapped;
    for (const TStudentPoint& p : LineCrossings(FTask)) {
        int c = 0, r = 0;
        if (!view.WorldToPixel(p.X1.get_d(), p.X2.get_d(), c, r))
            continue;
        const long long d = 1LL * (c - col) * (c - col) + 1LL * (r - row) * (r - row);
        if (d < best) {
            best = d;
            snapped = p;
        }
    }
    if (snapped)
        FExercise->TakePoint(snapped->X1, snapped->X2);
}

void TMainForm::acVertexTableExecute() {
    auto form = std::make_unique<TVertexTableForm>(FTask, this);
    RunModal(*form, this);
}

void TMainForm::acSensitivityTableExecute() {
    auto form = std::make_unique<TSensitivityForm>(FTask, this);
    FWhatIf->WatchSensitivityTable(*form);
    RunModal(*form, this);
}

void TMainForm::acSensitivityReportExecute() {
    // The report is written anew, with or without its last section.
    if (!FForm->TaskRichEdit->document()->isEmpty())
        SolveAndRepaint();
}

void TMainForm::acLevelSweepExecute() {
    if (!FForm->PaintBox->isVisible())
        TaskSpeedButtonClick();
    FForm->PaintBox->StartSweep();
}

std::shared_ptr<const TIntegerResult> TMainForm::IntegerResult() {
    if (!FInteger && FTask.FAnswer.Kind != TAnswerKind::None)
        FInteger = std::make_shared<const TIntegerResult>(SolveInteger(FTask));
    return FInteger;
}

void TMainForm::acShowIntegerToggled() {
    SaveViewOption(QStringLiteral("integer"), FForm->acShowInteger->isChecked());
    // The report gains (loses) its section.
    if (!FForm->TaskRichEdit->document()->isEmpty())
        SolveAndRepaint();
    else
        Repaint();
}

void TMainForm::acBranchBoundExecute() {
    if (!FBranchBound) {
        FBranchBound = new TBranchBoundPanel(this);
        addDockWidget(Qt::RightDockWidgetArea, FBranchBound);
        // Wide enough for the tree's four columns.
        resizeDocks({FBranchBound}, {430}, Qt::Horizontal);
        connect(FBranchBound, &TBranchBoundPanel::CurrentNodeChanged, this,
                [this] { RunHandler([this] { Repaint(); }); });
        connect(FBranchBound, &QDockWidget::visibilityChanged, this,
                [this] { RunHandler([this] { Repaint(); }); });
    }
    if (!FForm->PaintBox->isVisible())
        TaskSpeedButtonClick();
    FBranchBound->show();
    FBranchBound->SetResult(IntegerResult());
}

void TMainForm::acPrintExecute() {
    FForm->PaintBox->Print(*FForm->TaskRichEdit->document());
}

void TMainForm::acSimplexMethodExecute() {
    if (!FSimplexPanel) {
        FSimplexPanel = new TSimplexPanel(this);
        addDockWidget(Qt::RightDockWidgetArea, FSimplexPanel);
        // The graph shows the path of the step on hand while the panel shows.
        connect(FSimplexPanel, &TSimplexPanel::StepChanged, this,
                [this] { RunHandler([this] { Repaint(); }); });
        connect(FSimplexPanel, &QDockWidget::visibilityChanged, this,
                [this] { RunHandler([this] { Repaint(); }); });
    }
    FSimplexPanel->SetProblem(FForm->PaintBox->Options().FShowTask ? &FTask : nullptr);
    FSimplexPanel->show();
    FSimplexPanel->raise();
    FSimplexPanel->setFocus();
    if (!FForm->PaintBox->isVisible())
        TaskSpeedButtonClick();
    Repaint();
}

void TMainForm::BuyPanelClick() {
    OpenLink(QString::fromUtf8(settings::BuyUrl));
}

void TMainForm::miExitClick() {
    close();
}

void TMainForm::miAboutClick() {
    auto form = std::make_unique<TAboutForm>(this);
    RunModal(*form, this);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    bool close = false;
    RunHandler([&] { close = FDocuments->AskToSave(); });
    if (close)
        event->accept();
    else
        event->ignore();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!TDocumentCommands::DroppedProblemFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const QString fileName = TDocumentCommands::DroppedProblemFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    event->acceptProposedAction();
    FDocuments->OpenDropped(fileName);
}

} // namespace kv
