#include "TheoryView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QLibrary>
#include <QTextDocument>

#include <cmath>
#include <stdexcept>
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

TTheoryView::TTheoryView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    // The article is a web page, not a form: it takes the desktop's text face
    // rather than the window's small Tahoma, whose bold lacks Cyrillic.
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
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
    QByteArray bytes;
    QString name;
    try {
        // Written for whoever else reads it; shown from the bytes written.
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

void TTheoryView::ShowNotice(const QString& name, const QString& reason) {
    document()->clear();
    document()->setBaseUrl(QUrl());
    setPlainText(tr("Cannot open \"%1\": %2").arg(name, reason));
}

void TTheoryView::ShowArchive(const QByteArray& bytes, const QString& name) {
    QTextDocument* doc = document();
    doc->clear();
    doc->setBaseUrl(QUrl());
    try {
        const TWebArchive archive = ReadWebArchive(bytes);

        // Relative names in the page resolve against the page's address, where
        // the pictures are registered under their own absolute addresses.
        doc->setBaseUrl(archive.PageLocation);
        // On a screen of device pixel ratio above 1 the article's own figures
        // are drawn again at that ratio (the page gives their size, so they
        // show as large and crisp).
        const int ratio = static_cast<int>(std::ceil(devicePixelRatioF()));
        const std::vector<TTheoryFigure> figures =
            ratio > 1 ? TheoryFigures() : std::vector<TTheoryFigure>{};
        for (const TArchiveResource& r : archive.Resources) {
            QImage image = QImage::fromData(r.Data);
            if (image.isNull())
                continue;
            for (const TTheoryFigure& f : figures)
                if (r.Location.fileName() == QLatin1String(f.Name) &&
                    image.size() == QSize(f.Width, f.Height))
                    image = DrawTheoryFigure(f, ratio).Image;
            if (!r.Location.isEmpty())
                doc->addResource(QTextDocument::ImageResource, r.Location, image);
            if (!r.ContentId.isEmpty())
                doc->addResource(QTextDocument::ImageResource, QUrl("cid:" + r.ContentId), image);
        }
        setHtml(archive.Html);
    } catch (const std::exception& e) {
        ShowNotice(name, QString::fromUtf8(e.what()));
    }
}

} // namespace kv
