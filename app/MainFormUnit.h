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
#include "RichEditSink.h"
#include "Task.h"
#include "TaskGraph.h"

class QFileDialog;
class QPainter;

namespace Ui {
class MainForm;
}

namespace kv {

class TTheoryView;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    const TTask& Task() const { return FTask; }
    const TGraphView& View() const { return FView; }
    const TBitmap& PaintBuffer() const { return FPaintBuffer; }
    double GraphScale() const { return FView.GetGraphScale(); }

    // The modal step of Save as BMP: shows the dialog and returns the chosen
    // file name, or an empty string for cancel. Tests replace it.
    using TSaveDialogStep = std::function<QString(QFileDialog& dialog)>;
    void SetSaveDialogStep(TSaveDialogStep step) { FSaveDialogStep = std::move(step); }

public slots:
    // Commands. Errors leave them as exceptions; the window's connections hand
    // them to the application's error handler.
    void acNewTaskExecute();
    void acSaveBmpExecute();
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormResize();
    void FitPaintBuffer();
    void PaintBoxPaint(QPainter& painter);
    // Paints the graph area at once, before returning.
    void Repaint();
    void SetDesignFonts();

    std::unique_ptr<Ui::MainForm> ui;
    QList<QIcon> ImageList;
    TTask FTask;
    TGraphView FView;
    TBitmap FPaintBuffer;
    std::unique_ptr<TRichEditSink> FReport; // over TaskRichEdit
    // One save dialog for the run, made on the first save; it offers the last
    // chosen name again.
    std::unique_ptr<QFileDialog> SaveDialog;
    TSaveDialogStep FSaveDialogStep;
    TTheoryView* FTheoryView = nullptr;
};

} // namespace kv
