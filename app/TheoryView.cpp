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

#include <cmath>
#include <future>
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

// A picture of the archive for a screen of that ratio: one of the article's
// figures (by its name and size, read from the header alone) drawn again at
// a ratio above 1, any other picture decoded. Null when it is not a picture.
QImage Picture(const TArchiveResource& r, const std::vector<TTheoryFigure>& figures, int ratio) {
    QBuffer buffer;
    buffer.setData(r.Data);
    QImageReader reader(&buffer);
    if (!figures.empty()) {
        const QSize size = reader.size();
        for (const TTheoryFigure& f : figures)
            if (r.Location.fileName() == QLatin1String(f.Name) && size == QSize(f.Width, f.Height))
                return DrawTheoryFigure(f, ratio).Image;
    }
    return reader.read();
}

// The embedded article made ready for one language and ratio, once, by
// whichever thread comes first: the worker PrepareTheory starts or the view;
// the other waits for it (std::call_once).
struct TPrepared {
    QString Language;
    int Ratio = 1;
    std::once_flag Once;
    bool Ok = false;
    TTheoryContent Content;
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
            prepared.Content =
                PrepareTheoryContent(TheoryArchive(prepared.Language), prepared.Ratio);
            prepared.Ok = true;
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

TTheoryContent PrepareTheoryContent(const QByteArray& bytes, int ratio) {
    const TWebArchive archive = ReadWebArchive(bytes);
    TTheoryContent content{archive.Html, archive.PageLocation, {}};
    const std::vector<TTheoryFigure> figures =
        ratio > 1 ? TheoryFigures() : std::vector<TTheoryFigure>{};
    // The pictures in two halves, one on a thread of its own.
    const std::vector<TArchiveResource>& parts = archive.Resources;
    std::vector<QImage> images(parts.size());
    const auto decode = [&](size_t first) {
        for (size_t i = first; i < parts.size(); i += 2)
            images[i] = Picture(parts[i], figures, ratio);
    };
    std::future<void> odd = std::async(std::launch::async, decode, size_t{1});
    decode(0);
    odd.get();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (images[i].isNull())
            continue;
        if (!parts[i].Location.isEmpty())
            content.Images.emplace_back(parts[i].Location, images[i]);
        if (!parts[i].ContentId.isEmpty())
            content.Images.emplace_back(QUrl("cid:" + parts[i].ContentId), images[i]);
    }
    return content;
}

void PrepareTheory(const QString& language, int ratio) {
    std::shared_ptr<TPrepared> prepared = PreparedFor(language, ratio);
    QThreadPool::globalInstance()->start([prepared] { Make(*prepared); });
}

void FinishPreparingTheory() {
    std::shared_ptr<TPrepared> latest;
    {
        const std::lock_guard<std::mutex> lock(PreparedMutex());
        latest = Latest();
    }
    if (latest)
        Make(*latest);
}

TTheoryView::TTheoryView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    // The article is a web page, not a form: it takes the desktop's text face
    // rather than the window's small Tahoma, whose bold lacks Cyrillic.
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

TTheoryView::~TTheoryView() {
    WritePending();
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
    const std::shared_ptr<TPrepared> prepared = PreparedFor(language, FigureRatio());
    Make(*prepared);
    if (prepared->Ok) {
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
    document()->clear();
    document()->setBaseUrl(QUrl());
    setPlainText(tr("Cannot open \"%1\": %2").arg(name, reason));
}

void TTheoryView::ShowContent(const TTheoryContent& content) {
    QTextDocument* doc = document();
    doc->clear();
    // Relative names in the page resolve against the page's address, where
    // the pictures are registered under their own absolute addresses.
    doc->setBaseUrl(content.PageLocation);
    for (const auto& [address, image] : content.Images)
        doc->addResource(QTextDocument::ImageResource, address, image);
    setHtml(content.Html);
}

void TTheoryView::ShowArchive(const QByteArray& bytes, const QString& name) {
    try {
        ShowContent(PrepareTheoryContent(bytes, FigureRatio()));
    } catch (const std::exception& e) {
        ShowNotice(name, QString::fromUtf8(e.what()));
    }
}

} // namespace kv
