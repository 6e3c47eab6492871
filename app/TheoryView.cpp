#include "TheoryView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QLibrary>
#include <QTextDocument>
#include <QThreadPool>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "TheoryFigures.h"
#include "TheoryFile.h"

namespace kv {

QStringList WebArchiveModuleDirs() {
    if (!QCoreApplication::instance())
        return {};
    return WebArchiveModuleDirs(QCoreApplication::applicationFilePath());
}

QStringList WebArchiveModuleDirs(const QString& program) {
    const QFileInfo info(program);
    const QString appDir = info.absolutePath();
    QStringList dirs;
    // CMake builds each target in <its folder>/CMakeFiles/<name>.dir: beside
    // such a program is a build tree, where the module is built (or copied).
    if (QFileInfo(appDir + QStringLiteral("/CMakeFiles/") + info.fileName() +
                  QStringLiteral(".dir"))
            .isDir())
        dirs << appDir;
    dirs << QDir::cleanPath(appDir + QStringLiteral("/" KVARTALIS_WEBARCHIVE_INSTALL_RELDIR));
    return dirs;
}

TReadWebArchiveFn* LoadWebArchiveModule(const QStringList& dirs, QString* error) {
    const QString fileName = QStringLiteral(KVARTALIS_WEBARCHIVE_FILE);
    for (const QString& dir : dirs) {
        const QString path = QDir(dir).filePath(fileName);
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded (QLibrary's destructor leaves it): GLib's type system
        // cannot forget the types GMime registers.
        QLibrary library(path);
        if (!library.load()) {
            *error = library.errorString();
            return nullptr;
        }
        auto* read = reinterpret_cast<TReadWebArchiveFn*>(library.resolve(kReadWebArchiveSymbol));
        if (!read)
            *error = library.errorString();
        return read;
    }
    *error = QStringLiteral("the module %1 that reads web archives is missing (looked in %2)")
                 .arg(fileName, dirs.join(QStringLiteral(", ")));
    return nullptr;
}

TWebArchive ReadWebArchive(const QByteArray& bytes) {
    static QString loadError;
    static TReadWebArchiveFn* const read = LoadWebArchiveModule(WebArchiveModuleDirs(), &loadError);
    if (!read)
        throw std::runtime_error(loadError.toStdString());
    TWebArchive archive;
    QString error;
    if (!read(&bytes, &archive, &error))
        throw std::runtime_error(error.toStdString());
    return archive;
}

namespace {

// The embedded article made ready for one language and ratio, once, by
// whichever thread comes first: the worker PrepareTheory starts or the view;
// the other waits for it (std::call_once).
struct TPrepared {
    QString Language;
    int Ratio = 1;
    std::once_flag Once;
    std::shared_ptr<const TTheoryContent> Content; // null when it cannot be read
    std::atomic<bool> Started{false};              // a worker was given it
};

std::mutex& PreparedMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<TPrepared>& Latest() {
    static std::shared_ptr<TPrepared> latest;
    return latest;
}

std::shared_ptr<TPrepared> PreparedFor(const QString& language, int ratio) {
    const QString code = TheoryLanguage(language);
    const std::lock_guard<std::mutex> lock(PreparedMutex());
    std::shared_ptr<TPrepared>& latest = Latest();
    if (!latest || latest->Language != code || latest->Ratio != ratio) {
        latest = std::make_shared<TPrepared>();
        latest->Language = code;
        latest->Ratio = ratio;
    }
    return latest;
}

void Make(TPrepared& prepared) {
    std::call_once(prepared.Once, [&prepared] {
        try {
            prepared.Content = std::make_shared<const TTheoryContent>(
                PrepareTheoryContent(TheoryArchive(prepared.Language), prepared.Ratio));
        } catch (const std::exception&) {
            // The view reads it again and shows the notice.
        }
    });
}

// Posted to the view at low priority after the page: the file is written once
// the page has been painted.
QEvent::Type WriteEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

TArchivePicture::TArchivePicture(TArchiveResource resource, int ratio)
    : FResource(std::move(resource)), FRatio(ratio) {}

QImage TArchivePicture::Image() const {
    std::call_once(FOnce, [this] {
        try {
            FImage = Decode();
        } catch (const std::exception&) {
            // Shown as a picture that is missing.
        }
    });
    return FImage;
}

QImage TArchivePicture::Decode() const {
    QBuffer buffer;
    buffer.setData(FResource.Data);
    QImageReader reader(&buffer);
    if (FRatio > 1) {
        const QSize size = reader.size();
        for (const TTheoryFigure& f : TheoryFigures())
            if (FResource.Location.fileName() == QLatin1String(f.Name) &&
                size == QSize(f.Width, f.Height))
                return DrawTheoryFigure(f, FRatio).Image;
    }
    return reader.read();
}

TTheoryContent PrepareTheoryContent(const QByteArray& bytes, int ratio) {
    TWebArchive archive = ReadWebArchive(bytes);
    TTheoryContent content{archive.Html, archive.PageLocation, {}};
    for (TArchiveResource& r : archive.Resources) {
        const QUrl location = r.Location;
        const QString id = r.ContentId;
        const auto picture = std::make_shared<const TArchivePicture>(std::move(r), ratio);
        if (!location.isEmpty())
            content.Pictures.emplace_back(location, picture);
        if (!id.isEmpty())
            content.Pictures.emplace_back(QUrl("cid:" + id), picture);
    }
    return content;
}

namespace {

// The workers given an article and not yet done with it.
struct TWorkers {
    std::mutex Mutex;
    std::condition_variable Done;
    int Running = 0;
    std::atomic<bool> Stop{false}; // leave the pictures not begun to the view
};
TWorkers& Workers() {
    static TWorkers workers;
    return workers;
}

// The worker reads the page and then decodes the pictures from the last to
// the first, while a view that shows the page meanwhile takes them from the
// first as it paints and lays the page out: the two meet in the middle.
std::shared_ptr<TPrepared> StartPreparing(const QString& language, int ratio) {
    std::shared_ptr<TPrepared> prepared = PreparedFor(language, ratio);
    if (prepared->Started.exchange(true))
        return prepared;
    {
        const std::lock_guard<std::mutex> lock(Workers().Mutex);
        ++Workers().Running;
    }
    QThreadPool::globalInstance()->start([prepared] {
        Make(*prepared);
        if (prepared->Content)
            for (auto it = prepared->Content->Pictures.crbegin();
                 it != prepared->Content->Pictures.crend() && !Workers().Stop; ++it)
                it->second->Image();
        TWorkers& workers = Workers();
        const std::lock_guard<std::mutex> lock(workers.Mutex);
        --workers.Running;
        workers.Done.notify_all();
    });
    return prepared;
}

} // namespace

void PrepareTheory(const QString& language, int ratio) {
    StartPreparing(language, ratio);
}

void StopPreparingTheory() {
    TWorkers& workers = Workers();
    std::unique_lock<std::mutex> lock(workers.Mutex);
    workers.Stop = true;
    workers.Done.wait(lock, [&workers] { return workers.Running == 0; });
    workers.Stop = false;
}

TTheoryView::TTheoryView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    // The article is a web page, not a form: it takes the desktop's text face
    // rather than the window's small Tahoma, whose bold lacks Cyrillic.
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

TTheoryView::~TTheoryView() {
    WritePending();
    StopPreparingTheory();
}

void TTheoryView::Navigate(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowNotice(path, file.errorString());
        return;
    }
    ShowArchive(file.readAll(), path);
}

void TTheoryView::ShowTheory(const QString& language) {
    const std::shared_ptr<TPrepared> prepared = StartPreparing(language, FigureRatio());
    Make(*prepared);
    if (prepared->Content) {
        ShowContent(prepared->Content);
        // Written for whoever else reads it, after the page is painted: the
        // paint request is posted at low priority before this, and events of
        // one priority arrive in turn.
        if (FPendingWrites.isEmpty())
            QCoreApplication::postEvent(this, new QEvent(WriteEvent()), Qt::LowEventPriority);
        if (!FPendingWrites.contains(language))
            FPendingWrites << language;
        return;
    }
    // The article cannot be shown: the file is written first, and the notice
    // names it.
    QByteArray bytes;
    QString name;
    try {
        const TTheoryPage page = WriteTheoryPage(QStringLiteral(P_tmpdir), language);
        bytes = page.Bytes;
        name = page.Path;
    } catch (const std::exception&) {
        // No folder at all to write to: the page is shown all the same.
        try {
            bytes = TheoryArchive(language);
        } catch (const std::exception& e) {
            ShowNotice(TheoryResourceName(language), QString::fromUtf8(e.what()));
            return;
        }
        name = TheoryResourceName(language);
    }
    ShowArchive(bytes, name);
}

void TTheoryView::customEvent(QEvent* event) {
    if (event->type() == WriteEvent())
        WritePending();
    else
        QTextBrowser::customEvent(event);
}

void TTheoryView::WritePending() {
    for (const QString& language : std::exchange(FPendingWrites, {})) {
        try {
            WriteTheoryPage(QStringLiteral(P_tmpdir), language);
        } catch (const std::exception&) {
            // No folder at all to write to: the page is shown all the same.
        }
    }
}

int TTheoryView::FigureRatio() const {
    return static_cast<int>(std::ceil(devicePixelRatioF()));
}

void TTheoryView::ShowNotice(const QString& name, const QString& reason) {
    FContent.reset();
    document()->clear();
    document()->setBaseUrl(QUrl());
    setPlainText(tr("Cannot open \"%1\": %2").arg(name, reason));
}

void TTheoryView::ShowContent(const std::shared_ptr<const TTheoryContent>& content) {
    QTextDocument* doc = document();
    doc->clear();
    // Relative names in the page resolve against the page's address, where
    // the pictures are found under their own absolute addresses
    // (loadResource).
    doc->setBaseUrl(content->PageLocation);
    FContent = content;
    setHtml(content->Html);
}

QVariant TTheoryView::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource && FContent)
        for (const auto& [address, picture] : FContent->Pictures)
            if (address == name) {
                const QImage image = picture->Image();
                if (!image.isNull())
                    return image;
            }
    return QTextBrowser::loadResource(type, name);
}

void TTheoryView::ShowArchive(const QByteArray& bytes, const QString& name) {
    try {
        ShowContent(
            std::make_shared<const TTheoryContent>(PrepareTheoryContent(bytes, FigureRatio())));
    } catch (const std::exception& e) {
        ShowNotice(name, QString::fromUtf8(e.what()));
    }
}

} // namespace kv
