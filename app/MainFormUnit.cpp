#include "MainFormUnit.h"

#include <algorithm>
#include <stdexcept>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>

#include "AboutFormUnit.h"
#include "KvApplication.h"
#include "Links.h"
#include "NewTaskFormUnit.h"
#include "ReplaceFile.h"
#include "Report.h"
#include "Settings.h"
#include "SweepAnimation.h"
#include "TaskSizeFormUnit.h"
#include "TheoryFile.h"
#include "TheoryView.h"
#include "VectorCanvas.h"
#include "VertexTableFormUnit.h"
#include "ui_MainForm.h"

namespace kv {

namespace {

// Connects a control's signal to a handler of the window, routing its errors to
// the application's error handler.
template <class Sender, class Signal, class Handler>
void Bind(Sender* sender, Signal signal, TMainForm* form, Handler handler) {
    QObject::connect(sender, signal, form,
                     [form, handler] { RunHandler([&] { (form->*handler)(); }); });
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

QString DefaultSaveDialogStep(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void DefaultPrintDialogStep(QPrintPreviewDialog& dialog) {
    dialog.exec();
}

// The filters of the picture dialog, the first one chosen at first.
struct TPictureFilter {
    const char* Filter;
    TPictureFormat Format;
};
constexpr TPictureFilter kPictureFilters[] = {
    {"PNG (*.png)", TPictureFormat::Png},
    {"SVG (*.svg)", TPictureFormat::Svg},
    {"PDF (*.pdf)", TPictureFormat::Pdf},
    {"Bitmap (*.bmp)", TPictureFormat::Bmp},
};

TPictureFormat FormatOfFilter(const QString& filter) {
    for (const TPictureFilter& f : kPictureFilters)
        if (filter == QString::fromLatin1(f.Filter))
            return f.Format;
    return kPictureFilters[0].Format;
}

// The report's fonts are in points, which a printer keeps; a font in pixels
// (the window's) is turned into points as the screen shows it, at 96 per inch.
QFont PrintedFont(QFont font) {
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    return font;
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
    FForm->ToolButton1->setDefaultAction(FForm->acNewTask);
    FForm->OpenToolButton->setDefaultAction(FForm->acOpenTask);
    FForm->ToolButton2->setDefaultAction(FForm->acSaveTask);
    FForm->PictureToolButton->setDefaultAction(FForm->acSavePicture);
    for (QAction* action :
         {FForm->acNewTask, FForm->acOpenTask, FForm->acSaveTask, FForm->acSavePicture})
        action->setToolTip(ToolTipOf(*action));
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

    FForm->PaintBox->OnPaint = [this](QPainter& painter) { PaintBoxPaint(painter); };
    FForm->PaintBox->OnResize = [this] { FormResize(); };

    Bind(FForm->acNewTask, &QAction::triggered, this, &TMainForm::acNewTaskExecute);
    Bind(FForm->acSaveBmp, &QAction::triggered, this, &TMainForm::acSaveBmpExecute);
    Bind(FForm->acSavePicture, &QAction::triggered, this, &TMainForm::acSavePictureExecute);
    Bind(FForm->acCopyPicture, &QAction::triggered, this, &TMainForm::acCopyPictureExecute);
    Bind(FForm->acPrint, &QAction::triggered, this, &TMainForm::acPrintExecute);
    // The graph area's own commands: Ctrl+C copies the picture while the area
    // has focus (a click gives it), and its context menu offers them all.
    FForm->PaintBox->setFocusPolicy(Qt::ClickFocus);
    FForm->PaintBox->setContextMenuPolicy(Qt::ActionsContextMenu);
    FForm->PaintBox->addActions(
        {FForm->acCopyPicture, FForm->acSavePicture, FForm->acSaveBmp, FForm->acPrint});
    Bind(FForm->acOpenTask, &QAction::triggered, this, &TMainForm::acOpenTaskExecute);
    Bind(FForm->acSaveTask, &QAction::triggered, this, &TMainForm::acSaveTaskExecute);
    Bind(FForm->acSaveTaskAs, &QAction::triggered, this, &TMainForm::acSaveTaskAsExecute);
    Bind(FForm->acTheory, &QAction::triggered, this, &TMainForm::acTheoryExecute);
    Bind(FForm->acEditTask, &QAction::triggered, this, &TMainForm::acEditTaskExecute);
    Bind(FForm->miExit, &QAction::triggered, this, &TMainForm::miExitClick);
    Bind(FForm->miAbout, &QAction::triggered, this, &TMainForm::miAboutClick);
    // activated, not currentIndexChanged: only the user's pick counts, and
    // picking the item already shown comes here too.
    Bind(FForm->TaskTypeComboBox, &QComboBox::activated, this, &TMainForm::TaskTypeComboBoxChange);
    Bind(FForm->TaskSpeedButton, &QToolButton::clicked, this, &TMainForm::TaskSpeedButtonClick);
    Bind(FForm->TheorySpeedButton, &QToolButton::clicked, this, &TMainForm::TheorySpeedButtonClick);
    Bind(FForm->cbDrawGrid, &QCheckBox::toggled, this, &TMainForm::cbDrawGridClick);
    Bind(FForm->cbDrawDirectVector, &QCheckBox::toggled, this, &TMainForm::cbDrawDirectVectorClick);
    Bind(FForm->cbDrawFunctionDomain, &QCheckBox::toggled, this,
         &TMainForm::cbDrawFunctionDomainClick);
    Bind(FForm->cbDrawDirectFunctionDomain, &QCheckBox::toggled, this,
         &TMainForm::cbDrawDirectFunctionDomainClick);
    Bind(FForm->tbScale, &QSlider::valueChanged, this, &TMainForm::tbScaleChange);
    for (QAction* item : {FForm->acShowOptimalSet, FForm->acShowVertices, FForm->acShowGrowthArrow,
                          FForm->acShowConflictingRows})
        Bind(item, &QAction::toggled, this, &TMainForm::acShowAnswerClick);
    Bind(FForm->acVertexTable, &QAction::triggered, this, &TMainForm::acVertexTableExecute);
    Bind(FForm->acLevelSweep, &QAction::triggered, this, &TMainForm::acLevelSweepExecute);

    FSweep = std::make_unique<TSweepAnimation>(
        FPaintBuffer, [this] { FForm->PaintBox->repaint(); }, [this] { Repaint(); });

    FSaveDialogStep = DefaultSaveDialogStep;
    FPrintDialogStep = DefaultPrintDialogStep;
    FTaskDialogStep = DefaultSaveDialogStep;
    AddExamplesMenu();
    UpdateRecentMenu();
    UpdateDocumentState();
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

TMainForm::~TMainForm() = default;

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

// Qt reports a new size to the graph area itself once the layout has placed it
// (the window's own resize event comes before its children are laid out), so
// the refit follows the graph area's resize.
void TMainForm::FormResize() {
    FitPaintBuffer();
}

void TMainForm::FitPaintBuffer() {
    // A sweep's frames are of the old size.
    FSweep->Stop();
    FPaintBuffer.SetSize(FForm->PaintBox->width(), FForm->PaintBox->height());
    // The halves come from the buffer, not from the paint box.
    FView.FitTo(FPaintBuffer.Width(), FPaintBuffer.Height());
}

void TMainForm::PaintBoxPaint(QPainter& painter) {
    if (FSweep->Running()) {
        painter.drawImage(0, 0, FPaintBuffer.Image());
        return;
    }
    FView.FScalePosition = FForm->tbScale->value();
    FOptions.FShowGrid = FForm->cbDrawGrid->isChecked();
    FOptions.FShowDirectVector = FForm->cbDrawDirectVector->isChecked();
    FOptions.FShowFunctionDomain = FForm->cbDrawFunctionDomain->isChecked();
    FOptions.FShowDirectFunctionDomain = FForm->cbDrawDirectFunctionDomain->isChecked();
    FOptions.FShowOptimalSet = FForm->acShowOptimalSet->isChecked();
    FOptions.FShowVertices = FForm->acShowVertices->isChecked();
    FOptions.FShowGrowthArrow = FForm->acShowGrowthArrow->isChecked();
    FOptions.FShowConflictingRows = FForm->acShowConflictingRows->isChecked();
    PaintGraph(FPaintBuffer, FTask, FView, FOptions);
    painter.drawImage(0, 0, FPaintBuffer.Image());
}

void TMainForm::Repaint() {
    // Only the graph area depends on the drawing state; the other controls
    // repaint themselves. A hidden graph area is painted when it is shown.
    if (FForm->PaintBox->isVisible())
        FForm->PaintBox->repaint();
}

void TMainForm::TaskSpeedButtonClick() {
    FForm->TheoryPanel->hide();
    FForm->PaintBox->show();
    FitPaintBuffer();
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
    FTheoryView->ShowTheory();
}

void TMainForm::acNewTaskExecute() {
    // A changed problem on hand is offered for saving first.
    if (!AskToSave())
        return;
    // Both dialogs are made for this one run and destroyed before it returns,
    // the entry dialog first, also when an error passes through. Parented to
    // the window only so that they open centred on it.
    auto sizeForm = std::make_unique<TTaskSizeForm>(this);
    if (RunModal(*sizeForm) != QDialog::Accepted)
        return;
    auto newTaskForm = std::make_unique<TNewTaskForm>(this);
    newTaskForm->SetN(2);
    newTaskForm->SetM(sizeForm->M());
    if (RunModal(*newTaskForm) != QDialog::Accepted)
        return;

    // Nothing in the window changes before the entry dialog said OK: the
    // window may repaint while a dialog is open.
    FDocument.SetTyped(newTaskForm->TaskText());
    TakeProblem(TaskFromEntry(*newTaskForm, sizeForm->M()));
}

void TMainForm::TaskTypeComboBoxChange() {
    const int index = FForm->TaskTypeComboBox->currentIndex();
    if (index == FTask.FTaskType)
        return;
    FTask.FTaskType = index;
    UpdateDocumentState();
    SolveAndRepaint();
}

void TMainForm::SolveAndRepaint() {
    FSweep->Stop();
    // The report states the new problem before the search can raise, so the
    // graph shows that problem too before the error goes on to the message.
    try {
        SolveTask(FTask, *FReport);
    } catch (...) {
        FOptions.FShowTask = true;
        UpdateAnswerActions();
        Repaint();
        throw;
    }
    UpdateAnswerActions();
    // The answer closes the report: bring it into view when the report is
    // longer than the pane.
    FForm->TaskRichEdit->moveCursor(QTextCursor::End);
    FForm->TaskRichEdit->ensureCursorVisible();
    FOptions.FShowTask = true;
    Repaint();
}

void TMainForm::UpdateAnswerActions() {
    const TAnswerKind kind = FTask.FAnswer.Kind;
    FForm->acVertexTable->setEnabled(kind != TAnswerKind::None);
    FForm->acLevelSweep->setEnabled(kind == TAnswerKind::Point || kind == TAnswerKind::Segment ||
                                    kind == TAnswerKind::Ray || kind == TAnswerKind::Unbounded);
}

void TMainForm::acVertexTableExecute() {
    auto form = std::make_unique<TVertexTableForm>(FTask, this);
    RunModal(*form);
}

void TMainForm::acLevelSweepExecute() {
    if (!FForm->PaintBox->isVisible())
        TaskSpeedButtonClick();
    FSweep->Start(FTask, FView, FOptions);
}

void TMainForm::acSaveBmpExecute() {
    if (!FSaveDialog) {
        FSaveDialog = std::make_unique<QFileDialog>(this);
        FSaveDialog->setAcceptMode(QFileDialog::AcceptSave);
        FSaveDialog->setFileMode(QFileDialog::AnyFile);
        FSaveDialog->setNameFilter(QStringLiteral("Bitmap (*.bmp)"));
        FSaveDialog->setDefaultSuffix(QStringLiteral("bmp"));
        // Asked below, about the name that is written.
        FSaveDialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    const QString fileName = RunFileDialog(FSaveDialogStep, *FSaveDialog);
    if (fileName.isEmpty() || !ConfirmOverwrite(fileName))
        return;
    FSaveDialog->selectFile(fileName);
    WriteReplacing(fileName,
                   [this](QIODevice& file) { return FPaintBuffer.Image().save(&file, "BMP"); });
}

QByteArray TMainForm::Picture(TPictureFormat format) {
    if (format == TPictureFormat::Png || format == TPictureFormat::Bmp)
        return EncodeImage(FPaintBuffer.Image(), format);
    return RenderPicture(format, FTask, FView, FOptions, FPaintBuffer.Width(),
                         FPaintBuffer.Height());
}

void TMainForm::acSavePictureExecute() {
    if (!FPictureDialog) {
        FPictureDialog = std::make_unique<QFileDialog>(this);
        FPictureDialog->setAcceptMode(QFileDialog::AcceptSave);
        FPictureDialog->setFileMode(QFileDialog::AnyFile);
        QStringList filters;
        for (const TPictureFilter& f : kPictureFilters)
            filters << QString::fromLatin1(f.Filter);
        FPictureDialog->setNameFilters(filters);
        FPictureDialog->selectNameFilter(filters.first());
        FPictureDialog->setDefaultSuffix(PictureExtension(kPictureFilters[0].Format));
        // Asked below, about the name that is written.
        FPictureDialog->setOption(QFileDialog::DontConfirmOverwrite);
        // A name typed without an extension takes the chosen filter's.
        QFileDialog* dialog = FPictureDialog.get();
        connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
            dialog->setDefaultSuffix(PictureExtension(FormatOfFilter(filter)));
        });
    }
    // A problem other than the last picture's: its name, in its folder.
    const QString problem = FDocument.SuggestedFileName();
    if (problem != FPictureProblem) {
        FPictureProblem = problem;
        const QFileInfo info(problem);
        if (info.isAbsolute())
            FPictureDialog->setDirectory(info.absolutePath());
        FPictureDialog->selectFile(
            info.completeBaseName() + QLatin1Char('.') +
            PictureExtension(FormatOfFilter(FPictureDialog->selectedNameFilter())));
    }
    QString fileName = RunFileDialog(FSaveDialogStep, *FPictureDialog);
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
            for (const TPictureFilter& f : kPictureFilters)
                known << PictureExtension(f.Format);
            for (const QByteArray& f : writable)
                if (!known.contains(QString::fromLatin1(f)))
                    known << QString::fromLatin1(f);
            ShowErrorMessage(
                QStringLiteral("Рисунок не сохранён: расширение «.%1» не относится "
                               "ни к одному формату, который умеет записывать "
                               "программа.\nВозможные расширения: %2.")
                    .arg(QFileInfo(fileName).suffix(), known.join(QStringLiteral(", "))),
                this);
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
    const QString error =
        content.isEmpty()
            ? QStringLiteral("Cannot create file \"%1\". Nothing is drawn yet").arg(fileName)
            : SavePicture(fileName, content);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

void TMainForm::acCopyPictureExecute() {
    // Both forms of the one picture: an image for office programs and image
    // editors, SVG for vector editors.
    auto data = std::make_unique<QMimeData>();
    data->setImageData(FPaintBuffer.Image());
    data->setData(QStringLiteral("image/svg+xml"), Picture(TPictureFormat::Svg));
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void TMainForm::acPrintExecute() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { RunHandler([&] { PrintPage(*p); }); });
    FPrintDialogStep(dialog);
    RefocusWindow(this);
}

int TMainForm::RunModal(QDialog& dialog) {
    const int result = dialog.exec();
    RefocusWindow(this);
    return result;
}

QString TMainForm::RunFileDialog(const TSaveDialogStep& step, QFileDialog& dialog) {
    const QString fileName = step(dialog);
    RefocusWindow(this);
    return fileName;
}

bool TMainForm::ConfirmOverwrite(const QString& fileName) {
    if (!QFileInfo::exists(fileName))
        return true;
    QMessageBox box(QMessageBox::Question, ProgramTitle,
                    QStringLiteral("Файл «%1» уже существует. Заменить его?")
                        .arg(QDir::toNativeSeparators(fileName)),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Заменить"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::No);
    RunModal(box);
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void TMainForm::PrintPage(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("Cannot print: the printer cannot be opened");
    // The painter's origin is the printable area's top-left corner.
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    const int width = FPaintBuffer.Width(), height = FPaintBuffer.Height();
    double bottom = 0;
    if (width > 0 && height > 0) {
        const double scale = std::min(page.width() / width, page.height() * 0.75 / height);
        painter.save();
        painter.scale(scale, scale);
        TGraphView view = FView;
        PaintGraphVector(painter, width, height, FTask, view, FOptions);
        painter.restore();
        // A line's gap (a sixth of an inch) below the graph.
        bottom = height * scale + printer.resolution() / 6.0;
    }
    std::unique_ptr<QTextDocument> report(FForm->TaskRichEdit->document()->clone());
    report->setDefaultFont(PrintedFont(report->defaultFont()));
    report->documentLayout()->setPaintDevice(&printer);
    report->setTextWidth(page.width());
    painter.translate(0, bottom);
    report->drawContents(&painter, QRectF(0, 0, page.width(), page.height() - bottom));
    painter.end();
}

void TMainForm::BuyPanelClick() {
    OpenLink(QString::fromUtf8(settings::BuyUrl));
}

void TMainForm::miExitClick() {
    close();
}

void TMainForm::miAboutClick() {
    auto form = std::make_unique<TAboutForm>(this);
    RunModal(*form);
}

} // namespace kv
