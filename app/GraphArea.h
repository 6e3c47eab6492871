// The graph area: the graph of the window's problem, drawn by the graph pass
// into the off-screen bitmap (FPaintBuffer) and copied out in one piece, so
// the widget never fills its own background and dragging the scale slider or
// resizing does not flicker. With the keyboard focus (Tab reaches it) it
// draws a focus frame over the picture. Owns the view, the drawing options, the level
// line's sweep and the picture commands (save, copy, print). The window owns
// the problem and the controls, and sets the options from them.
#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "Bitmap.h"
#include "GraphView.h"
#include "Picture.h"
#include "Task.h"
#include "TaskGraph.h"

class QFileDialog;
class QPrinter;
class QPrintPreviewDialog;
class QTextDocument;

namespace kv {

class TSweepAnimation;

class TGraphArea : public QWidget {
    Q_OBJECT
public:
    explicit TGraphArea(QWidget* parent = nullptr);
    ~TGraphArea() override;

    // The problem drawn; it outlives the area.
    void SetTask(const TTask& task) { FTask = &task; }
    TBitmap& PaintBuffer() { return FPaintBuffer; }
    const TGraphView& View() const { return FView; }
    TGraphView& View() { return FView; }
    const TGraphOptions& Options() const { return FOptions; }
    TGraphOptions& Options() { return FOptions; }
    TSweepAnimation& Sweep() { return *FSweep; }

    // Paints at once, before returning; a hidden area is painted when shown.
    // The accessible description follows the problem's answer.
    void Repaint();
    // The bitmap and the view take the area's size (a running sweep stops).
    void FitPaintBuffer();
    // Starts the level line's sweep over the picture on hand.
    void StartSweep();
    void StopSweep();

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
    void PrintPage(QPrinter& printer, const QTextDocument& report);

    // The picture commands. Save picture offers the problem's file name
    // (problemFile: the document's suggested name) with the format's extension.
    void SaveBmp();
    void SavePicture(const QString& problemFile);
    void CopyPicture();
    void Print(const QTextDocument& report);

    // What a left click on the graph does, given the pixel (the paint
    // buffer's, which the area shows 1:1); none when not set.
    using TClickStep = std::function<void(int col, int row)>;
    void SetClickStep(TClickStep step) { FClickStep = std::move(step); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Qt reports a new size to the graph area itself once the layout has
    // placed it (the window's own resize event comes before its children are
    // laid out), so the refit follows the graph area's resize.
    void resizeEvent(QResizeEvent* event) override;
    // A new language: the accessible name and description in it.
    void changeEvent(QEvent* event) override;

private:
    // The accessible name ("Graph") and the description a screen reader reads
    // for the graph: the problem's answer in words (GraphDescription).
    void UpdateAccessibleTexts();
    QString RunFileDialog(QFileDialog& dialog);
    // Asks before a picture replaces an existing file: true to go on.
    bool ConfirmOverwrite(const QString& fileName);

    const TTask* FTask = nullptr;
    TGraphView FView;
    TGraphOptions FOptions; // the check boxes, and whether a problem was entered
    TBitmap FPaintBuffer;
    std::unique_ptr<TSweepAnimation> FSweep; // frames into FPaintBuffer
    // One save dialog for the run, made on the first save; it offers the last
    // chosen name again.
    std::unique_ptr<QFileDialog> FSaveDialog;
    // The same for Save picture.
    std::unique_ptr<QFileDialog> FPictureDialog;
    // The problem (its suggested file name) the picture dialog last suggested a name for.
    QString FPictureProblem;
    TSaveDialogStep FSaveDialogStep;
    TPrintDialogStep FPrintDialogStep;
    TClickStep FClickStep;
};

} // namespace kv
