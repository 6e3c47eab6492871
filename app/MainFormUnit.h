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
#include "TaskGraph.h"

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
// otherwise moved the least distance that brings it inside, and made smaller
// only in a dimension that does not fit, where it takes the whole available
// extent. An empty available area leaves the designed rectangle.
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
    TSaveDialogStep FSaveDialogStep;
    TPrintDialogStep FPrintDialogStep;
    TTheoryView* FTheoryView = nullptr;
    std::unique_ptr<TSweepAnimation> FSweep; // frames into FPaintBuffer
    bool FPlaced = false;
};

} // namespace kv
