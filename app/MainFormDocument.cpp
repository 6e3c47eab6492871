// The main window's problem as a document: Open, Save and Edit the problem,
// the examples, the recent files, a file dropped on the window, the window
// title and the question before a changed problem is replaced or closed.
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>

#include "KvApplication.h"
#include "MainFormUnit.h"
#include "NewTaskFormUnit.h"
#include "RandomTaskFormUnit.h"
#include "TaskSizeFormUnit.h"
#include "ui_MainForm.h"

namespace kv {

namespace {

// Gives each item of the menu without a mnemonic one: its first letter that
// no other item of the menu has for its mnemonic.
void AddMnemonics(QMenu& menu) {
    // Two passes: the letters that items already have are collected from the whole menu first, so
    // an earlier item cannot be given a letter that a later one brings with it.
    QSet<QChar> taken;
    for (QAction* action : menu.actions()) {
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (!key.isEmpty())
            taken.insert(action->text().at(action->text().indexOf(QLatin1Char('&')) + 1).toLower());
    }
    for (QAction* action : menu.actions()) {
        QString text = action->text();
        if (action->isSeparator() || !QKeySequence::mnemonic(text).isEmpty())
            continue;
        // With "Abc" and "Acd" and no letters taken, the first becomes "&Abc"; for the second "a"
        // is taken, so it becomes "A&cd". An item whose letters are all taken stays without a
        // mnemonic.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar letter = text[i].toLower();
            if (letter.isLetter() && !taken.contains(letter)) {
                taken.insert(letter);
                action->setText(text.insert(i, QLatin1Char('&')));
                break;
            }
        }
    }
}

// The problem file a drag brings: the first of its files, when it is a local
// file named *.lp.
QString DroppedProblemFile(const QMimeData* data) {
    // Empty for anything that is not to be opened, which both drag handlers read as a refusal.
    // Files after the first are ignored.
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().first();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return path.endsWith(QStringLiteral(".lp"), Qt::CaseInsensitive) ? path : QString();
}

} // namespace

// Callers set FDocument first: UpdateDocumentState compares FTask with it, so the other order
// would show the title and the modified mark of the previous document.
void TMainForm::TakeProblem(const TTask& problem) {
    // New task's step 5: the whole problem at once, the box showing its type.
    FTask.FM = problem.FM;
    FForm->TaskTypeComboBox->setEnabled(true);
    FTask.FTaskType = problem.FTaskType;
    // The type's value is used directly as the index, so the box's items must stay in the order of
    // the type's values.
    FForm->TaskTypeComboBox->setCurrentIndex(FTask.FTaskType);
    FTask.S = problem.S;
    FTask.A = problem.A;
    FTask.B = problem.B;
    FTask.C = problem.C;
    UpdateDocumentState();
    SolveAndRepaint();
}

void TMainForm::UpdateDocumentState() {
    setWindowFilePath(FDocument.FileName());
    // A title of its own, so that the program's name follows the file's
    // (the application sets no display name for Qt to append).
    setWindowTitle(FDocument.Title());
    // Qt puts the modified mark where the title has "[*]", so the title is set first and the flag
    // after it.
    setWindowModified(FDocument.IsModified(FTask));
    // With no problem on hand there is nothing to save or edit. The three commands' handlers test
    // the same condition again.
    const bool onHand = FDocument.Source() != TTaskDocument::TSource::None;
    FForm->acSaveTask->setEnabled(onHand);
    FForm->acSaveTaskAs->setEnabled(onHand);
    FForm->acEditTask->setEnabled(onHand);
}

void TMainForm::AddExamplesMenu() {
    const std::vector<TExample>& examples = Examples();
    for (int i = 0; i < static_cast<int>(examples.size()); ++i) {
        QAction* action = FForm->miExamples->addAction(examples[i].Title);
        // baseName stops at the first dot, so "a.b.lp" gives "miExample_a"; example files need
        // names that differ before it.
        action->setObjectName(QStringLiteral("miExample_") +
                              QFileInfo(examples[i].File).baseName());
        // The item keeps only its index, so Examples() must return the same order when the item is
        // clicked as it did here.
        connect(action, &QAction::triggered, this,
                [this, i] { RunHandler([this, i] { miExampleClick(i); }); });
    }
    FForm->miExamples->addSeparator();
    QAction* random = FForm->miExamples->addAction(QStringLiteral("Случайная задача…"));
    random->setObjectName(QStringLiteral("miRandomTask"));
    connect(random, &QAction::triggered, this,
            [this] { RunHandler([this] { miRandomTaskClick(); }); });
    // Called last, so that the random problem's item gets a letter too and its letter clashes with
    // no example's.
    AddMnemonics(*FForm->miExamples);
}

void TMainForm::UpdateRecentMenu() {
    QMenu* menu = FForm->miRecentTasks;
    // The old items go later: this may run from one of their own signals.
    for (QAction* old : menu->actions()) {
        // Removing takes the item off the menu at once, so the old entries do not stand beside the
        // new ones while they wait to be deleted.
        menu->removeAction(old);
        old->deleteLater();
    }
    const QStringList files = FRecentFiles.Files();
    // Runs parallel to files: names[i] is the bare name of files[i]. For /a/p.lp and /b/p.lp the
    // name p.lp counts twice, so both are shown with their paths.
    QStringList names;
    for (const QString& file : files)
        names << QFileInfo(file).fileName();
    for (int i = 0; i < files.size(); ++i) {
        // Two files of one name show their whole paths.
        QString shown = names.count(names[i]) > 1 ? QDir::toNativeSeparators(files[i]) : names[i];
        // A single "&" would be read as a mnemonic. "R&D.lp" as the second file becomes "&2
        // R&&D.lp", shown as "2 R&D.lp" with the 2 as its key. The name is filled in after the
        // number, so a "%1" inside it is left alone.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        action->setData(files[i]);
        action->setToolTip(QDir::toNativeSeparators(files[i]));
        action->setStatusTip(action->toolTip());
        const QString file = files[i];
        connect(action, &QAction::triggered, this,
                [this, file] { RunHandler([this, file] { miRecentTaskClick(file); }); });
    }
    menu->setToolTipsVisible(true);
    menu->menuAction()->setEnabled(!files.isEmpty());
}

// True means the caller may replace or close the problem: it is unchanged, was saved, or the user
// chose to drop the changes. Cancel, a failed save and a cancelled file dialog all give false, and
// the caller must then leave everything as it is.
bool TMainForm::AskToSave() {
    if (!FDocument.IsModified(FTask))
        return true;
    QMessageBox box(QMessageBox::Question, ProgramTitle, QStringLiteral("Сохранить изменения?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    switch (FDocument.Source()) {
    case TTaskDocument::TSource::File:
        box.setInformativeText(QStringLiteral("Задача отличается от сохранённой в файле «%1».")
                                   .arg(QFileInfo(FDocument.FileName()).fileName()));
        break;
    case TTaskDocument::TSource::Example:
        box.setInformativeText(QStringLiteral("Пример изменён; он ещё не сохранён в файл."));
        break;
    default:
        box.setInformativeText(QStringLiteral("Задача ещё не сохранена в файл."));
        break;
    }
    box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    // Escape or closing the box counts as Cancel, so neither can lose the changes.
    box.setEscapeButton(QMessageBox::Cancel);
    RunModal(box);
    if (box.clickedButton() == box.button(QMessageBox::Save))
        return SaveDocument();
    return box.clickedButton() == box.button(QMessageBox::Discard);
}

// Errors are shown here and turned into false instead of being left to RunHandler, because
// AskToSave needs the result to stop what would discard the problem. A problem that did not come
// from a file has no name to write to yet and goes through the dialog.
bool TMainForm::SaveDocument() {
    if (FDocument.Source() != TTaskDocument::TSource::File)
        return SaveDocumentAs();
    try {
        SaveDocumentTo(FDocument.FileName());
    } catch (const std::exception& error) {
        ShowException(error);
        return false;
    }
    return true;
}

bool TMainForm::SaveDocumentAs() {
    const QString fileName = RunTaskDialog(true);
    if (fileName.isEmpty())
        return false;
    try {
        SaveDocumentTo(fileName);
    } catch (const std::exception& error) {
        ShowException(error);
        return false;
    }
    return true;
}

// The file is written first: if that throws, the document still has its old name and state, and
// the recent list does not gain a file that was not written. The callers catch the error.
void TMainForm::SaveDocumentTo(const QString& fileName) {
    WriteProblemFile(fileName, FTask);
    // The text already held is passed back in, so saving under a name keeps the problem as it was
    // typed.
    FDocument.SetFile(fileName, FTask, FDocument.Text());
    FRecentFiles.Add(fileName);
    UpdateRecentMenu();
    UpdateDocumentState();
}

QString TMainForm::RunTaskDialog(bool save) {
    QFileDialog dialog(this);
    dialog.setNameFilters({QStringLiteral("Задачи LP (*.lp)"), QStringLiteral("Все файлы (*)")});
    // The folder of the problem on hand, else of the last problem file.
    QString folder = QDir::homePath();
    if (!FDocument.FileName().isEmpty())
        folder = QFileInfo(FDocument.FileName()).absolutePath();
    else if (const QStringList recent = FRecentFiles.Files(); !recent.isEmpty())
        folder = QFileInfo(recent.first()).absolutePath();
    dialog.setDirectory(folder);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without an extension gets this one: "plan" is returned as "plan.lp".
        dialog.setDefaultSuffix(QStringLiteral("lp"));
        // Only the bare name is selected, so the folder set above stays the one shown.
        dialog.selectFile(QFileInfo(FDocument.SuggestedFileName()).fileName());
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    return RunFileDialog(FTaskDialogStep, dialog);
}

// Does not ask about unsaved changes; each caller runs AskToSave first. The file is read into a
// local problem, so a file that cannot be read leaves the window's problem, the document and the
// recent list untouched.
bool TMainForm::OpenProblemFile(const QString& fileName) {
    TTask problem;
    QString error;
    if (!ReadProblemFile(fileName, problem, error)) {
        ShowErrorMessage(error);
        return false;
    }
    FDocument.SetFile(fileName, problem, TaskTextOf(problem));
    FRecentFiles.Add(fileName);
    UpdateRecentMenu();
    TakeProblem(problem);
    return true;
}

// The question comes before the file dialog, so cancelling either one leaves the problem on hand
// in place.
void TMainForm::acOpenTaskExecute() {
    if (!AskToSave())
        return;
    const QString fileName = RunTaskDialog(false);
    if (!fileName.isEmpty())
        OpenProblemFile(fileName);
}

void TMainForm::acSaveTaskExecute() {
    if (FDocument.Source() != TTaskDocument::TSource::None)
        SaveDocument();
}

void TMainForm::acSaveTaskAsExecute() {
    if (FDocument.Source() != TTaskDocument::TSource::None)
        SaveDocumentAs();
}

// Unlike the commands that bring in another problem, this one does not call AskToSave.
void TMainForm::acEditTaskExecute() {
    if (FDocument.Source() == TTaskDocument::TSource::None)
        return;
    // The two dialogs of New task, filled with the problem on hand as last
    // typed; nothing changes before the entry dialog says OK.
    auto sizeForm = std::make_unique<TTaskSizeForm>(this);
    sizeForm->SetEditing();
    sizeForm->SetShownM(FTask.FM);
    if (RunModal(*sizeForm) != QDialog::Accepted)
        return;
    auto newTaskForm = std::make_unique<TNewTaskForm>(this);
    newTaskForm->SetEditing();
    newTaskForm->SetN(2);
    // The size accepted in the first dialog, which may differ from FTask.FM; the same value is
    // used again below to build the problem from the entry.
    newTaskForm->SetM(sizeForm->M());
    newTaskForm->SetTask(FDocument.Text(), FTask.S, FTask.FTaskType);
    if (RunModal(*newTaskForm) != QDialog::Accepted)
        return;
    // Built before the document is touched, so an error thrown here leaves both the document and
    // FTask as they were.
    const TTask problem = TaskFromEntry(*newTaskForm, sizeForm->M());
    FDocument.SetEdited(newTaskForm->TaskText());
    TakeProblem(problem);
}

void TMainForm::miRandomTaskClick() {
    if (!AskToSave())
        return;
    auto form = std::make_unique<TRandomTaskForm>(this);
    if (RunModal(*form) != QDialog::Accepted)
        return;
    const TVariant variant = MakeVariant(form->Spec(), QRandomGenerator::global()->generate64());
    // Nobody typed this problem, so its text is generated from the numbers; editing fills the
    // entry dialog from the document's text, not from FTask.
    FDocument.SetTyped(TaskTextOf(variant.Task));
    TakeProblem(variant.Task);
}

void TMainForm::miExampleClick(int index) {
    const std::vector<TExample>& examples = Examples();
    // The index is tested before AskToSave runs, so one out of range ends quietly without a
    // question.
    if (index < 0 || index >= static_cast<int>(examples.size()) || !AskToSave())
        return;
    TTask problem;
    QString error;
    if (!ReadExample(examples[static_cast<std::size_t>(index)], problem, error)) {
        ShowErrorMessage(error);
        return;
    }
    FDocument.SetExample(examples[static_cast<std::size_t>(index)], problem);
    TakeProblem(problem);
}

void TMainForm::miRecentTaskClick(const QString& fileName) {
    // Tested before the question, so the user is not asked to save for a file that is gone. The
    // entry is dropped and the problem on hand stays.
    if (!QFileInfo::exists(fileName)) {
        FRecentFiles.Remove(fileName);
        UpdateRecentMenu();
        ShowErrorMessage(QStringLiteral("Файл «%1» не найден. Он убран из списка недавних задач.")
                             .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    // Saving from this question rebuilds the recent menu while the clicked item's signal is still
    // running, so UpdateRecentMenu must keep deleting its items later.
    if (AskToSave())
        OpenProblemFile(fileName);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Starts as false, so that an error caught by RunHandler keeps the window open with its
    // problem.
    bool close = false;
    RunHandler([&] { close = AskToSave(); });
    if (close)
        event->accept();
    else
        event->ignore();
}

// An enter event that is not accepted brings no drop, so the pointer shows the refusal while the
// file is still being dragged.
void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedProblemFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const QString fileName = DroppedProblemFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    // The name is captured by value, because the event and its data are gone when the queued call
    // runs. With the window as the context object, Qt discards the call if the window is destroyed
    // first.
    event->acceptProposedAction();
    // Opened once the drop is over: the question and the messages are modal,
    // and the program that dragged the file waits until the drop returns.
    QMetaObject::invokeMethod(
        this,
        [this, fileName] {
            RunHandler([this, fileName] {
                if (AskToSave())
                    OpenProblemFile(fileName);
            });
        },
        Qt::QueuedConnection);
}

} // namespace kv
