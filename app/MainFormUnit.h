// The main window: owns the problem on hand and its last solve, the view and
// the off-screen paint buffer, and runs the window's commands. The controls
// come from MainForm.ui; the graph is drawn by the graph pass into
// FPaintBuffer and copied out in one piece.
#pragma once

#include <functional>
#include <memory>

#include <QIcon>
#include <QList>
#include <QMainWindow>

#include "Bitmap.h"
#include "Picture.h"
#include "RichEditSink.h"
#include "Task.h"
#include "TaskDocument.h"
#include "TaskGraph.h"

class QDialog;
class QFileDialog;
class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class QRect;

namespace Ui {
class MainForm;
}

namespace kv {

class TSweepAnimation;
class TTheoryView;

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
    const TGraphView& View() const { return FView; }
    const TGraphOptions& Options() const { return FOptions; }
    TBitmap& PaintBuffer() { return FPaintBuffer; }
    double GraphScale() const { return FView.GetGraphScale(); }

    // The modal step of Save as BMP and Save picture: shows the dialog and
    // returns the chosen file name, or an empty string for cancel. Tests
    // replace it.
    using TSaveDialogStep = std::function<QString(QFileDialog& dialog)>;
    void SetSaveDialogStep(TSaveDialogStep step) { FSaveDialogStep = std::move(step); }
    // The modal step of Print: shows the preview, whose print button prints.
    // Tests replace it.
    using TPrintDialogStep = std::function<void(QPrintPreviewDialog& dialog)>;
    void SetPrintDialogStep(TPrintDialogStep step) { FPrintDialogStep = std::move(step); }

    // The picture on screen in a file format: the paint buffer itself for PNG
    // and BMP, the same graph drawn as vectors at the buffer's size for SVG
    // and PDF. Empty before the graph area has a size.
    QByteArray Picture(TPictureFormat format);
    // One page: the graph as vectors across the page's width (at most three
    // quarters of its height), the report below it, as much as fits.
    void PrintPage(QPrinter& printer);

    // The same for the dialogs of Open and Save the problem.
    void SetTaskDialogStep(TSaveDialogStep step) { FTaskDialogStep = std::move(step); }

    const TTaskDocument& Document() const { return FDocument; }
    // Reads the problem file and, when it is one, takes its problem as New
    // task does and makes it the document; otherwise shows the reader's
    // message and changes nothing. Asks nothing: callers that replace a
    // changed problem ask first (AskToSave).
    bool OpenProblemFile(const QString& fileName);

public slots:
    // Commands. Errors leave them as exceptions; the window's connections hand
    // them to the application's error handler.
    void acNewTaskExecute();
    void acSaveBmpExecute();
    void acSavePictureExecute();
    void acCopyPictureExecute();
    void acPrintExecute();
    void TaskTypeComboBoxChange();
    void BuyPanelClick();
    void miExitClick();
    void miAboutClick();
    void acOpenTaskExecute();
    // Ctrl+S: to the problem's file when it has one, else as Save as.
    void acSaveTaskExecute();
    void acSaveTaskAsExecute();
    // Справка › Теория (F1): the theory view, as its button shows it.
    void acTheoryExecute();
    void acEditTaskExecute();
    void miExampleClick(int index);
    // Примеры › Случайная задача…: a problem of the kind and size asked for,
    // made up afresh and taken as a typed one (unsaved).
    void miRandomTaskClick();
    void miRecentTaskClick(const QString& fileName);
    void TaskSpeedButtonClick();
    void TheorySpeedButtonClick();
    void cbDrawGridClick() { Repaint(); }
    void cbDrawDirectVectorClick() { Repaint(); }
    void cbDrawFunctionDomainClick() { Repaint(); }
    void cbDrawDirectFunctionDomainClick() { Repaint(); }
    void tbScaleChange() { Repaint(); }
    // The "Вид" menu: the answer's check items repaint; the table and the
    // sweep need a solved problem.
    void acShowAnswerClick() { Repaint(); }
    void acVertexTableExecute();
    void acLevelSweepExecute();

    TSweepAnimation& Sweep() { return *FSweep; }

protected:
    void showEvent(QShowEvent* event) override;
    // The first expose of the window, when its frame is known.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing with a changed problem asks whether to save it.
    void closeEvent(QCloseEvent* event) override;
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
    void FormResize();
    void FitPaintBuffer();
    void PaintBoxPaint(QPainter& painter);
    // Paints the graph area at once, before returning.
    void Repaint();
    // The vertex table and the sweep follow the last solve's answer.
    void UpdateAnswerActions();
    void SetDesignFonts();

    // New task's step 5 for any new problem: count, task type (also in the
    // box), signs and arrays at once, then solve and repaint. The document
    // is set by the caller beforehand.
    void TakeProblem(const TTask& problem);
    // Title, "[*]" mark and the commands that need a problem, after every change.
    void UpdateDocumentState();
    void UpdateRecentMenu();
    void AddExamplesMenu();
    // With a changed problem on hand asks "Сохранить изменения?": true when
    // the caller may go on (saved, or the user lets the changes go).
    bool AskToSave();
    // Saves to the document's file, or through the save dialog when it has
    // none; false when the dialog was cancelled or the save failed (the error
    // is shown).
    bool SaveDocument();
    bool SaveDocumentAs();
    void SaveDocumentTo(const QString& fileName);
    // Shows a problem file dialog; the chosen name, or empty for cancel.
    QString RunTaskDialog(bool save);
    // Runs a modal dialog of the window, then gives the window the focus back.
    int RunModal(QDialog& dialog);
    QString RunFileDialog(const TSaveDialogStep& step, QFileDialog& dialog);
    // Asks before a picture replaces an existing file: true to go on.
    bool ConfirmOverwrite(const QString& fileName);

    std::unique_ptr<Ui::MainForm> FForm;
    QList<QIcon> FImageList;
    TTask FTask;
    TGraphView FView;
    TGraphOptions FOptions; // the check boxes, and whether a problem was entered
    TBitmap FPaintBuffer;
    std::unique_ptr<TRichEditSink> FReport; // over TaskRichEdit
    // One save dialog for the run, made on the first save; it offers the last
    // chosen name again.
    std::unique_ptr<QFileDialog> FSaveDialog;
    // The same for Save picture.
    std::unique_ptr<QFileDialog> FPictureDialog;
    // The problem (SuggestedFileName) the picture dialog last suggested a name for.
    QString FPictureProblem;
    TSaveDialogStep FSaveDialogStep;
    TPrintDialogStep FPrintDialogStep;
    TSaveDialogStep FTaskDialogStep;
    TTaskDocument FDocument;
    TRecentFiles FRecentFiles;
    TTheoryView* FTheoryView = nullptr;
    std::unique_ptr<TSweepAnimation> FSweep; // frames into FPaintBuffer
    bool FPlaced = false;
};

} // namespace kv
