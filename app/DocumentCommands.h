// The main window's document commands: New task, Open, Save, Save as and Edit
// the problem, the examples and Random problem…, the recent files, a file
// dropped on the window, the window title and the question before a changed
// problem is replaced or closed. The window owns the problem and solves it;
// this controller decides which problem it takes and keeps the document.
#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "TaskDocument.h"

class QFileDialog;
class QMimeData;

namespace Ui {
class MainForm;
}

namespace kv {

class TMainForm;

class TDocumentCommands : public QObject {
    Q_OBJECT
public:
    // Over the window and its controls: the File and Examples menus' items.
    TDocumentCommands(TMainForm& window, Ui::MainForm& form);

    const TTaskDocument& Document() const { return FDocument; }

    // The modal step of the dialogs of Open and Save the problem: shows the
    // dialog and returns the chosen file name, or an empty string for cancel.
    // Tests replace it.
    using TDialogStep = std::function<QString(QFileDialog& dialog)>;
    void SetTaskDialogStep(TDialogStep step) { FTaskDialogStep = std::move(step); }

    // Reads the problem file and, when it is one, takes its problem as New
    // task does and makes it the document; otherwise shows the reader's
    // message and changes nothing. Asks nothing: callers that replace a
    // changed problem ask first (AskToSave).
    bool OpenProblemFile(const QString& fileName);
    // With a changed problem on hand asks "Save the changes?": true when
    // the caller may go on (saved, or the user lets the changes go).
    bool AskToSave();
    // Title, "[*]" mark and the commands that need a problem, after every change.
    void UpdateDocumentState();
    // The texts made here (the examples' items, the title) in the language
    // installed now.
    void Retranslate();

    // The problem file a drag brings: the first of its files, when it is a
    // local file named *.lp; empty otherwise.
    static QString DroppedProblemFile(const QMimeData* data);
    // Opens a dropped problem file once the drop is over.
    void OpenDropped(const QString& fileName);

    // Commands. Errors leave them as exceptions; the window's connections hand
    // them to the application's error handler.
    void acNewTaskExecute();
    void acOpenTaskExecute();
    // Ctrl+S: to the problem's file when it has one, else as Save as.
    void acSaveTaskExecute();
    void acSaveTaskAsExecute();
    void acEditTaskExecute();
    void miExampleClick(int index);
    // Examples › Random problem…: a problem of the kind and size asked for,
    // made up afresh and taken as a typed one (unsaved).
    void miRandomTaskClick();
    void miRecentTaskClick(const QString& fileName);
    // A change of the problem on hand made in the window (the what-if
    // panel, a drag on the graph): taken as an edit in the entry dialog is.
    void TakeEdited(const TTaskText& text, const TTask& task);

private:
    void UpdateRecentMenu();
    void AddExamplesMenu();
    // Saves to the document's file, or through the save dialog when it has
    // none; false when the dialog was cancelled or the save failed (the error
    // is shown).
    bool SaveDocument();
    bool SaveDocumentAs();
    void SaveDocumentTo(const QString& fileName);
    // Shows a problem file dialog; the chosen name, or empty for cancel.
    QString RunTaskDialog(bool save);

    TMainForm& FWindow;
    Ui::MainForm& FForm;
    TTaskDocument FDocument;
    TRecentFiles FRecentFiles;
    TDialogStep FTaskDialogStep;
};

} // namespace kv
