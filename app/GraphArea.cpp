#include "GraphArea.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

#include "GraphDescription.h"
#include "KvApplication.h"
#include "ReplaceFileDevice.h"
#include "SweepAnimation.h"
#include "VectorCanvas.h"

namespace kv {

namespace {

void DefaultPrintDialogStep(QPrintPreviewDialog& dialog) {
    dialog.exec();
}

// The format of a filter of the picture dialog; the first one's for any other.
TPictureFormat FormatOfFilter(const QString& filter) {
    for (const TPictureType& type : PictureTypes())
        if (filter == QString::fromLatin1(type.Filter))
            return type.Format;
    return PictureTypes().front().Format;
}

// The report's fonts are in points, which a printer keeps; a font in pixels
// (the window's) is turned into points as the screen shows it, at 96 per inch.
QFont PrintedFont(QFont font) {
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    return font;
}

} // namespace

TGraphArea::TGraphArea(QWidget* parent)
    : QWidget(parent), FSaveDialogStep(ExecFileDialog), FPrintDialogStep(DefaultPrintDialogStep) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    FSweep = std::make_unique<TSweepAnimation>(
        FPaintBuffer, [this] { repaint(); }, [this] { Repaint(); });
    setFocusPolicy(Qt::StrongFocus);
    UpdateAccessibleTexts();
}

TGraphArea::~TGraphArea() = default;

void TGraphArea::Repaint() {
    UpdateAccessibleTexts();
    if (isVisible())
        repaint();
}

void TGraphArea::FitPaintBuffer() {
    // A sweep's frames are of the old size.
    FSweep->Stop();
    // The buffer has the screen's pixels: at a device pixel ratio above 1 the
    // graph is drawn that much larger into a buffer that much larger, and
    // shown pixel for pixel.
    const double ratio = devicePixelRatioF();
    FPaintBuffer.SetSize(static_cast<int>(std::lround(width() * ratio)),
                         static_cast<int>(std::lround(height() * ratio)));
    // The halves come from the buffer, not from the widget.
    FView.FitTo(FPaintBuffer.Width(), FPaintBuffer.Height());
    FView.FDrawScale = ratio;
}

void TGraphArea::resizeEvent(QResizeEvent*) {
    FitPaintBuffer();
}

void TGraphArea::paintEvent(QPaintEvent*) {
    if (!FTask)
        return;
    // Moved to a screen of another pixel ratio: the buffer follows.
    if (devicePixelRatioF() != FView.FDrawScale)
        FitPaintBuffer();
    QPainter painter(this);
    if (!FSweep->Running())
        PaintGraph(FPaintBuffer, *FTask, FView, FOptions);
    if (FView.FDrawScale == 1)
        painter.drawImage(0, 0, FPaintBuffer.Image());
    else
        painter.drawImage(QRectF(0, 0, FPaintBuffer.Width() / FView.FDrawScale,
                                 FPaintBuffer.Height() / FView.FDrawScale),
                          FPaintBuffer.Image());
    // A frame of the highlight colour over the picture on screen only (the
    // bitmap and the files stay as drawn); shown for a click too, as Ctrl+C
    // then copies the picture. The style's focus frame would tint the whole
    // picture.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void TGraphArea::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        UpdateAccessibleTexts();
    QWidget::changeEvent(event);
}

void TGraphArea::UpdateAccessibleTexts() {
    setAccessibleName(tr("Graph"));
    if (FTask && FOptions.FShowTask && !FOptions.FShowOptimum)
        // An exercise: the words tell no more of the answer than the picture.
        setAccessibleDescription(tr("The problem's lines and its feasible region are drawn; "
                                    "the answer is hidden until the solution is shown."));
    else
        setAccessibleDescription(FTask && FOptions.FShowTask
                                     ? QString::fromStdString(GraphDescription(*FTask))
                                     : QString::fromStdString(GraphDescription(TTask())));
}

void TGraphArea::StartSweep() {
    if (FTask)
        FSweep->Start(*FTask, FView, FOptions);
}

void TGraphArea::StopSweep() {
    FSweep->Stop();
}

QByteArray TGraphArea::Picture(TPictureFormat format) {
    if (!FTask)
        return {};
    return PictureOfPainted(format, FPaintBuffer.Image(), *FTask, FView, FOptions);
}

void TGraphArea::SaveBmp() {
    const TPictureType& bmp = PictureTypeOf(TPictureFormat::Bmp);
    if (!FSaveDialog) {
        FSaveDialog = std::make_unique<QFileDialog>(window());
        FSaveDialog->setAcceptMode(QFileDialog::AcceptSave);
        FSaveDialog->setFileMode(QFileDialog::AnyFile);
        FSaveDialog->setNameFilter(QString::fromLatin1(bmp.Filter));
        FSaveDialog->setDefaultSuffix(QString::fromLatin1(bmp.Extension));
        // Asked below, about the name that is written.
        FSaveDialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    const QString fileName = RunFileDialog(*FSaveDialog);
    if (fileName.isEmpty() || !ConfirmOverwrite(fileName))
        return;
    FSaveDialog->selectFile(fileName);
    WriteReplacing(fileName,
                   [this](QIODevice& file) { return FPaintBuffer.Image().save(&file, "BMP"); });
}

void TGraphArea::SavePicture(const QString& problemFile) {
    const std::vector<TPictureType>& types = PictureTypes();
    if (!FPictureDialog) {
        FPictureDialog = std::make_unique<QFileDialog>(window());
        FPictureDialog->setAcceptMode(QFileDialog::AcceptSave);
        FPictureDialog->setFileMode(QFileDialog::AnyFile);
        QStringList filters;
        for (const TPictureType& type : types)
            filters << QString::fromLatin1(type.Filter);
        FPictureDialog->setNameFilters(filters);
        FPictureDialog->selectNameFilter(filters.first());
        FPictureDialog->setDefaultSuffix(QString::fromLatin1(types.front().Extension));
        // Asked below, about the name that is written.
        FPictureDialog->setOption(QFileDialog::DontConfirmOverwrite);
        // A name typed without an extension takes the chosen filter's.
        QFileDialog* dialog = FPictureDialog.get();
        connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
            dialog->setDefaultSuffix(PictureExtension(FormatOfFilter(filter)));
        });
    }
    // A problem other than the last picture's: its name, in its folder.
    if (problemFile != FPictureProblem) {
        FPictureProblem = problemFile;
        const QFileInfo info(problemFile);
        if (info.isAbsolute())
            FPictureDialog->setDirectory(info.absolutePath());
        FPictureDialog->selectFile(
            info.completeBaseName() + QLatin1Char('.') +
            PictureExtension(FormatOfFilter(FPictureDialog->selectedNameFilter())));
    }
    QString fileName = RunFileDialog(*FPictureDialog);
    if (fileName.isEmpty())
        return;
    // The typed extension decides: one of the program's picture types, else
    // an image type Qt can write; a name without one takes the chosen
    // filter's extension; any other extension is refused.
    std::optional<TPictureFormat> format = PictureFormatOfFileName(fileName);
    QByteArray imageFormat;
    if (!format) {
        const QString suffix = QFileInfo(fileName).suffix().toLower();
        const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
        if (suffix.isEmpty()) {
            format = FormatOfFilter(FPictureDialog->selectedNameFilter());
            fileName += QLatin1Char('.') + PictureExtension(*format);
        } else if (writable.contains(suffix.toLatin1())) {
            imageFormat = suffix.toLatin1();
        } else {
            QStringList known;
            for (const TPictureType& type : types)
                known << QString::fromLatin1(type.Extension);
            for (const QByteArray& f : writable)
                if (!known.contains(QString::fromLatin1(f)))
                    known << QString::fromLatin1(f);
            ShowErrorMessage(
                tr("The picture is not saved: the extension \".%1\" belongs to none of "
                   "the formats the program can write.\nPossible extensions: %2.")
                    .arg(QFileInfo(fileName).suffix(), known.join(QStringLiteral(", "))),
                window());
            return;
        }
    }
    if (!ConfirmOverwrite(fileName))
        return;
    FPictureDialog->selectFile(fileName);
    QByteArray content;
    if (format) {
        content = Picture(*format);
    } else {
        QBuffer buffer(&content);
        buffer.open(QIODevice::WriteOnly);
        if (!FPaintBuffer.Image().save(&buffer, imageFormat.constData()))
            content.clear();
    }
    const QString error = content.isEmpty()
                              ? tr("Cannot create file \"%1\". Nothing is drawn yet").arg(fileName)
                              : kv::SavePicture(fileName, content);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

void TGraphArea::CopyPicture() {
    // Both forms of the one picture: an image for office programs and image
    // editors, SVG for vector editors.
    auto data = std::make_unique<QMimeData>();
    data->setImageData(FPaintBuffer.Image());
    data->setData(QStringLiteral("image/svg+xml"), Picture(TPictureFormat::Svg));
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void TGraphArea::Print(const QTextDocument& report) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, window());
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, &report](QPrinter* p) { RunHandler([&] { PrintPage(*p, report); }); });
    FPrintDialogStep(dialog);
    RefocusWindow(window());
}

void TGraphArea::PrintPage(QPrinter& printer, const QTextDocument& report) {
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error(tr("Cannot print: the printer cannot be opened").toStdString());
    // The painter's origin is the printable area's top-left corner.
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    const int width = FPaintBuffer.Width(), height = FPaintBuffer.Height();
    double bottom = 0;
    if (FTask && width > 0 && height > 0) {
        const double scale = std::min(page.width() / width, page.height() * 0.75 / height);
        painter.save();
        painter.scale(scale, scale);
        TGraphView view = FView;
        // Printed in the colours that stay apart for every reader and in
        // grey.
        TGraphOptions options = FOptions;
        options.FPalette = TPaletteKind::ColourBlindSafe;
        PaintGraphVector(painter, width, height, *FTask, view, options);
        painter.restore();
        // A line's gap (a sixth of an inch) below the graph.
        bottom = height * scale + printer.resolution() / 6.0;
    }
    std::unique_ptr<QTextDocument> printed(report.clone());
    printed->setDefaultFont(PrintedFont(printed->defaultFont()));
    printed->documentLayout()->setPaintDevice(&printer);
    printed->setTextWidth(page.width());
    painter.translate(0, bottom);
    printed->drawContents(&painter, QRectF(0, 0, page.width(), page.height() - bottom));
    painter.end();
}

QString TGraphArea::RunFileDialog(QFileDialog& dialog) {
    const QString fileName = FSaveDialogStep(dialog);
    RefocusWindow(window());
    return fileName;
}

bool TGraphArea::ConfirmOverwrite(const QString& fileName) {
    if (!QFileInfo::exists(fileName))
        return true;
    QMessageBox box(
        QMessageBox::Question, ProgramTitle(),
        tr("File \"%1\" already exists. Replace it?").arg(QDir::toNativeSeparators(fileName)),
        QMessageBox::Yes | QMessageBox::No, window());
    box.button(QMessageBox::Yes)->setText(tr("Replace"));
    box.button(QMessageBox::No)->setText(tr("Cancel"));
    box.setDefaultButton(QMessageBox::No);
    RunModal(box, window());
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void TGraphArea::mousePressEvent(QMouseEvent* event) {
    if (FClickStep && event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        FClickStep(at.x(), at.y());
    }
    QWidget::mousePressEvent(event);
}

} // namespace kv
