#include "TheoryView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QLibrary>
#include <QTemporaryFile>
#include <QTextDocument>

#include "ReplaceFile.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

extern char** environ;

namespace kv {

namespace {

bool IsBlank(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() > 32)
            return false;
    return true;
}

std::runtime_error FileError(const QString& path, const QString& reason) {
    return std::runtime_error(
        QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason).toStdString());
}

// Where the web archive module is looked for: beside the program (the build
// tree), where an installation puts it relative to the program, and the build
// tree's folder for it (tests, whose executables live elsewhere in the tree).
QStringList WebArchiveModuleDirs() {
    QStringList dirs;
    if (QCoreApplication::instance()) {
        const QString appDir = QCoreApplication::applicationDirPath();
        dirs << appDir
             << QDir::cleanPath(appDir + QStringLiteral("/" KVARTALIS_WEBARCHIVE_INSTALL_RELDIR));
    }
    dirs << QStringLiteral(KVARTALIS_WEBARCHIVE_BUILD_DIR);
    return dirs;
}

} // namespace

QString GetTempDir() {
    // Environment names are matched without regard to case, as the program's
    // original platform does. An exact "temp" wins over other spellings.
    QString value;
    bool found = false;
    for (char** e = environ; e && *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (!eq || eq - *e != 4 || strncasecmp(*e, "temp", 4) != 0)
            continue;
        if (!found || std::strncmp(*e, "temp", 4) == 0) {
            value = QString::fromLocal8Bit(eq + 1);
            found = true;
        }
    }
    if (found && !IsBlank(value))
        return value;
    const QString tmpdir = qEnvironmentVariable("TMPDIR");
    if (!IsBlank(tmpdir))
        return tmpdir;
    // QDir::tempPath() passes a blank TMPDIR through.
    const QString system = QDir::tempPath();
    return IsBlank(system) ? QStringLiteral("/tmp") : system;
}

QString AddBackslash(const QString& path) {
    qsizetype first = 0;
    qsizetype last = path.size() - 1;
    while (first <= last && path[first].unicode() <= 32)
        ++first;
    while (last >= first && path[last].unicode() <= 32)
        --last;
    if (first > last)
        return {};
    QString result = path.mid(first, last - first + 1);
    if (!result.endsWith(QDir::separator()))
        result += QDir::separator();
    return result;
}

QString WriteTheoryFile(const QString& folder) {
    const QString target = folder + QStringLiteral("theory.mht");
    QFile resource(QStringLiteral(":/THEORY"));
    if (!resource.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            "The theory article (resource THEORY) is missing from the program.");
    const QByteArray bytes = resource.readAll();

    // A new file of our own in the same folder, renamed over the target: a link
    // planted at the target name is replaced, never followed, and a reader of
    // the target never sees a half-written file.
    WriteReplacing(target, [&](const QString& tempName) {
        QFile out(tempName);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
            throw FileError(target, out.errorString());
    });
    return target;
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
    QTextDocument* doc = document();
    doc->clear();
    doc->setBaseUrl(QUrl());
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        const TWebArchive archive = ReadWebArchive(file.readAll());

        // Relative names in the page resolve against the page's address, where
        // the pictures are registered under their own absolute addresses.
        doc->setBaseUrl(archive.PageLocation);
        for (const TArchiveResource& r : archive.Resources) {
            const QImage image = QImage::fromData(r.Data);
            if (image.isNull())
                continue;
            if (!r.Location.isEmpty())
                doc->addResource(QTextDocument::ImageResource, r.Location, image);
            if (!r.ContentId.isEmpty())
                doc->addResource(QTextDocument::ImageResource, QUrl("cid:" + r.ContentId), image);
        }
        setHtml(archive.Html);
    } catch (const std::exception& e) {
        setPlainText(
            QStringLiteral("Не удаётся открыть \"%1\": %2").arg(path, QString::fromUtf8(e.what())));
    }
}

} // namespace kv
