/*
 * Decides which problem the window works on and keeps the record of where it came from. Commands
 * that put another problem in its place call AskToSave, obtain the new one from a file, an
 * example, the entry dialogs or the random maker, set FDocument to match and only then hand it to
 * FWindow.TakeProblem; edits skip the question. Saving ends in SaveDocumentTo, which writes the
 * file before it changes any state. FDocument is compared with the window's task to tell whether
 * there are unsaved changes, so the two have to be updated together.
 */
#include "DocumentCommands.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>

#include "KvApplication.h"
#include "LpFile.h"
#include "MainFormUnit.h"
#include "RandomTaskFormUnit.h"
#include "TaskEntry.h"
#include "ui_MainForm.h"

namespace kv {

namespace {

// Gives each item of the menu without a mnemonic one: its first letter that
// no other item of the menu has for its mnemonic.
void AddMnemonics(QMenu& menu) {
    // Two passes, so that letters chosen in the texts themselves win over those given here,
    // wherever they stand in the menu. With "Open" and "Options" both bare, the first becomes
    // "&Open" and the second "O&ptions". An item whose letters are all taken stays without a
    // mnemonic.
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

} // namespace

// Only the menus are filled here; the title and the enabled state of the commands wait for the
// first call of UpdateDocumentState.
TDocumentCommands::TDocumentCommands(TMainForm& window, Ui::MainForm& form)
    : QObject(&window), FWindow(window), FForm(form), FTaskDialogStep(ExecFileDialog) {
    AddExamplesMenu();
    UpdateRecentMenu();
}

// Goes by the name alone: "plan.LP" passes and "plan.txt" does not. Whether the content is a
// problem is found out by OpenProblemFile.
QString TDocumentCommands::DroppedProblemFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().first();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return path.endsWith(QStringLiteral(".lp"), Qt::CaseInsensitive) ? path : QString();
}

void TDocumentCommands::UpdateDocumentState() {
    FWindow.setWindowFilePath(FDocument.FileName());
    // A title of its own, so that the program's name follows the file's
    // (the application sets no display name for Qt to append).
    FWindow.setWindowTitle(FDocument.Title());
    // Comes after the title, since Qt looks for the "[*]" placeholder in the title when the
    // modified state is set.
    FWindow.setWindowModified(FDocument.IsModified(FWindow.Task()));
    const bool onHand = FDocument.Source() != TTaskDocument::TSource::None;
    FForm.acSaveTask->setEnabled(onHand);
    FForm.acSaveTaskAs->setEnabled(onHand);
    FForm.acEditTask->setEnabled(onHand);
}

void TDocumentCommands::Retranslate() {
    // The loop runs over a copy of the action list, so removing from the menu is fine. The
    // separator and the random item go as well, because AddExamplesMenu adds the whole menu again.
    for (QAction* old : FForm.miExamples->actions()) {
        FForm.miExamples->removeAction(old);
        old->deleteLater();
    }
    AddExamplesMenu();
    UpdateDocumentState();
}

void TDocumentCommands::AddExamplesMenu() {
    const std::vector<TExample> examples = Examples();
    for (int i = 0; i < static_cast<int>(examples.size()); ++i) {
        QAction* action = FForm.miExamples->addAction(examples[i].Title);
        // Named after the file rather than the title, so the object name stays the same in every
        // language.
        action->setObjectName(QStringLiteral("miExample_") +
                              QFileInfo(examples[i].File).baseName());
        // The item remembers only its index, and miExampleClick fetches the list again, so
        // Examples() has to keep one order between calls.
        connect(action, &QAction::triggered, this,
                [this, i] { RunHandler([this, i] { miExampleClick(i); }); });
    }
    FForm.miExamples->addSeparator();
    QAction* random = FForm.miExamples->addAction(tr("Random problem…"));
    random->setObjectName(QStringLiteral("miRandomTask"));
    connect(random, &QAction::triggered, this,
            [this] { RunHandler([this] { miRandomTaskClick(); }); });
    // Has to come last, as it needs all the items to find letters that do not clash.
    AddMnemonics(*FForm.miExamples);
}

void TDocumentCommands::UpdateRecentMenu() {
    QMenu* menu = FForm.miRecentTasks;
    // The old items go later: this may run from one of their own signals.
    for (QAction* old : menu->actions()) {
        menu->removeAction(old);
        old->deleteLater();
    }
    const QStringList files = FRecentFiles.Files();
    // Bare names in the same order as files, used below to spot names that occur more than once.
    QStringList names;
    for (const QString& file : files)
        names << QFileInfo(file).fileName();
    for (int i = 0; i < files.size(); ++i) {
        // Two files of one name show their whole paths.
        QString shown = names.count(names[i]) > 1 ? QDir::toNativeSeparators(files[i]) : names[i];
        // A single ampersand in a file name would be taken for a mnemonic: "a&b.lp" as the second
        // file becomes "&2 a&&b.lp". The name is put in by the last arg, so a percent sign in it
        // is not taken for a place marker.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        action->setData(files[i]);
        action->setToolTip(QDir::toNativeSeparators(files[i]));
        action->setStatusTip(action->toolTip());
        // Captured by value, because the local list is gone by the time the item is triggered.
        const QString file = files[i];
        connect(action, &QAction::triggered, this,
                [this, file] { RunHandler([this, file] { miRecentTaskClick(file); }); });
    }
    menu->setToolTipsVisible(true);
    menu->menuAction()->setEnabled(!files.isEmpty());
}

// Letting the changes go alters nothing by itself: the problem and its modified state stay until
// the caller really replaces them.
bool TDocumentCommands::AskToSave() {
    if (!FDocument.IsModified(FWindow.Task()))
        return true;
    QMessageBox box(QMessageBox::Question, ProgramTitle(), tr("Save the changes?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &FWindow);
    switch (FDocument.Source()) {
    case TTaskDocument::TSource::File:
        box.setInformativeText(tr("The problem differs from the one saved in the file \"%1\".")
                                   .arg(QFileInfo(FDocument.FileName()).fileName()));
        break;
    case TTaskDocument::TSource::Example:
        box.setInformativeText(tr("The example has been changed; it is not saved to a file yet."));
        break;
    default:
        box.setInformativeText(tr("The problem is not saved to a file yet."));
        break;
    }
    box.button(QMessageBox::Save)->setText(tr("Save"));
    box.button(QMessageBox::Discard)->setText(tr("Don't save"));
    box.button(QMessageBox::Cancel)->setText(tr("Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    RunModal(box, &FWindow);
    // The outcome of the save is the answer, so cancelling the file dialog or failing to write
    // also stops the caller from replacing the problem.
    if (box.clickedButton() == box.button(QMessageBox::Save))
        return SaveDocument();
    return box.clickedButton() == box.button(QMessageBox::Discard);
}

bool TDocumentCommands::SaveDocument() {
    if (FDocument.Source() != TTaskDocument::TSource::File)
        return SaveDocumentAs();
    try {
        SaveDocumentTo(FDocument.FileName());
    } catch (const std::exception& error) {
        // Shown here instead of passed on, so that AskToSave gets a plain false and the changed
        // problem is kept.
        ShowException(error);
        return false;
    }
    return true;
}

bool TDocumentCommands::SaveDocumentAs() {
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

void TDocumentCommands::SaveDocumentTo(const QString& fileName) {
    // Written first: if this throws, the document, the recent list and the title still describe
    // the state before the save.
    WriteProblemFile(fileName, FWindow.Task());
    // The text as last typed is carried over, so that a later edit starts from it, while the task
    // becomes the new saved state.
    FDocument.SetFile(fileName, FWindow.Task(), FDocument.Text());
    FRecentFiles.Add(fileName);
    UpdateRecentMenu();
    UpdateDocumentState();
}

QString TDocumentCommands::RunTaskDialog(bool save) {
    QFileDialog dialog(&FWindow);
    dialog.setNameFilters({tr("LP problems (*.lp)"), tr("All files (*)")});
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
        dialog.setDefaultSuffix(QStringLiteral("lp"));
        // Only the bare name is given, as the folder was set above.
        dialog.selectFile(QFileInfo(FDocument.SuggestedFileName()).fileName());
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // The dialog must be fully set up by now, since the step only shows it and returns the name;
    // the focus goes back to the window on cancel as well.
    const QString fileName = FTaskDialogStep(dialog);
    RefocusWindow(&FWindow);
    return fileName;
}

bool TDocumentCommands::OpenProblemFile(const QString& fileName) {
    // Read into a local, so that a file that cannot be read leaves the document and the window
    // untouched.
    TTask problem;
    QString error;
    if (!ReadProblemFile(fileName, problem, error)) {
        ShowErrorMessage(error);
        return false;
    }
    FDocument.SetFile(fileName, problem, TaskTextOf(problem));
    FRecentFiles.Add(fileName);
    UpdateRecentMenu();
    FWindow.TakeProblem(problem);
    // A worksheet's problem file opens as an exercise.
    if (IsExerciseFile(QFile::encodeName(fileName).toStdString()))
        FWindow.SetExerciseMode(true);
    return true;
}

void TDocumentCommands::acOpenTaskExecute() {
    // Asked before the file dialog. If the user declines to save and then cancels the choice of a
    // file, the changed problem is still there.
    if (!AskToSave())
        return;
    const QString fileName = RunTaskDialog(false);
    if (!fileName.isEmpty())
        OpenProblemFile(fileName);
}

void TDocumentCommands::acSaveTaskExecute() {
    if (FDocument.Source() != TTaskDocument::TSource::None)
        SaveDocument();
}

void TDocumentCommands::acSaveTaskAsExecute() {
    if (FDocument.Source() != TTaskDocument::TSource::None)
        SaveDocumentAs();
}

void TDocumentCommands::acEditTaskExecute() {
    if (FDocument.Source() == TTaskDocument::TSource::None)
        return;
    // The dialogs of New task, filled with the problem on hand as last typed;
    // nothing changes before the entry dialog says OK.
    const TTaskOnHand onHand{FWindow.Task(), FDocument.Text()};
    const std::optional<TEnteredTask> entered = RunTaskEntry(&FWindow, &onHand);
    if (!entered)
        return;
    // Marks an edit of the same document rather than a new one, so there is no question about
    // saving beforehand.
    FDocument.SetEdited(entered->Text);
    FWindow.TakeProblem(entered->Task);
}

// The caller has already changed the problem, so no dialog runs; without a document there is
// nothing to edit and the call does nothing.
void TDocumentCommands::TakeEdited(const TTaskText& text, const TTask& task) {
    if (FDocument.Source() == TTaskDocument::TSource::None)
        return;
    FDocument.SetEdited(text);
    FWindow.TakeProblem(task);
}

void TDocumentCommands::acNewTaskExecute() {
    // A changed problem on hand is offered for saving first.
    if (!AskToSave())
        return;
    // Nothing in the window changes before the entry dialog said OK: the
    // window may repaint while a dialog is open.
    const std::optional<TEnteredTask> entered = RunTaskEntry(&FWindow);
    if (!entered)
        return;
    // Unlike an edit, this starts a new document from the typed text.
    FDocument.SetTyped(entered->Text);
    FWindow.TakeProblem(entered->Task);
}

void TDocumentCommands::miRandomTaskClick() {
    if (!AskToSave())
        return;
    auto form = std::make_unique<TRandomTaskForm>(&FWindow);
    if (RunModal(*form, &FWindow) != QDialog::Accepted)
        return;
    // A fresh 64-bit random number for each call, so the same choices in the form can give
    // different problems.
    const TVariant variant = MakeVariant(form->Spec(), QRandomGenerator::global()->generate64());
    // A made-up problem has no typed text, so one is derived from the task for the entry dialog to
    // show later.
    FDocument.SetTyped(TaskTextOf(variant.Task));
    FWindow.TakeProblem(variant.Task);
}

void TDocumentCommands::miExampleClick(int index) {
    const std::vector<TExample>& examples = Examples();
    // The index is tested before AskToSave, so a bad one raises no question.
    if (index < 0 || index >= static_cast<int>(examples.size()) || !AskToSave())
        return;
    TTask problem;
    QString error;
    if (!ReadExample(examples[static_cast<std::size_t>(index)], problem, error)) {
        ShowErrorMessage(error);
        return;
    }
    FDocument.SetExample(examples[static_cast<std::size_t>(index)], problem);
    FWindow.TakeProblem(problem);
}

void TDocumentCommands::miRecentTaskClick(const QString& fileName) {
    // Checked before the question about saving, so a missing file does not make the user decide
    // about changes that nothing would replace.
    if (!QFileInfo::exists(fileName)) {
        FRecentFiles.Remove(fileName);
        UpdateRecentMenu();
        ShowErrorMessage(
            tr("File \"%1\" is not found. It has been removed from the list of recent problems.")
                .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    if (AskToSave())
        OpenProblemFile(fileName);
}

void TDocumentCommands::OpenDropped(const QString& fileName) {
    // Opened once the drop is over: the question and the messages are modal,
    // and the program that dragged the file waits until the drop returns.
    QMetaObject::invokeMethod(
        this,
        [this, fileName] {
            // The queued call runs from the event loop, outside any command's connection, so it
            // needs its own RunHandler to deal with exceptions.
            RunHandler([this, fileName] {
                if (AskToSave())
                    OpenProblemFile(fileName);
            });
        },
        Qt::QueuedConnection);
}

} // namespace kv
