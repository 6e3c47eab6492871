// GLib names a struct member "signals", which Qt defines as a keyword: GMime
// must be read before any Qt header.
#include <gmime/gmime.h>

#include "TheoryView.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QTemporaryFile>
#include <QTextDocument>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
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

// GLib objects released by g_object_unref.
struct TUnref {
    void operator()(gpointer p) const {
        if (p)
            g_object_unref(p);
    }
};
template <class T> using TGPtr = std::unique_ptr<T, TUnref>;

void InitMime() {
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

QByteArray DecodedContent(GMimePart* part) {
    GMimeDataWrapper* wrapper = g_mime_part_get_content(part);
    if (!wrapper)
        return {};
    TGPtr<GMimeStream> mem(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(wrapper, mem.get());
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(mem.get()));
    return QByteArray(reinterpret_cast<const char*>(bytes->data),
                      static_cast<qsizetype>(bytes->len));
}

QString PageText(GMimeObject* object) {
    if (!GMIME_IS_TEXT_PART(object))
        return QString::fromUtf8(DecodedContent(GMIME_PART(object)));
    // Converts from the part's declared charset to UTF-8.
    char* text = g_mime_text_part_get_text(GMIME_TEXT_PART(object));
    const QString html = QString::fromUtf8(text);
    g_free(text);
    return html;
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
    QTemporaryFile temp(folder + QStringLiteral("theory.mht.XXXXXX"));
    if (!temp.open())
        throw FileError(target, temp.errorString());
    if (temp.write(bytes) != bytes.size() || !temp.flush() || ::fsync(temp.handle()) != 0)
        throw FileError(target, temp.errorString());
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                    QFile::encodeName(target).constData()) != 0)
        throw FileError(target, QString::fromLocal8Bit(std::strerror(errno)));
    temp.setAutoRemove(false);
    return target;
}

TWebArchive ReadWebArchive(const QByteArray& bytes) {
    InitMime();
    TGPtr<GMimeStream> stream(
        g_mime_stream_mem_new_with_buffer(bytes.constData(), static_cast<size_t>(bytes.size())));
    TGPtr<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    TGPtr<GMimeMessage> message(g_mime_parser_construct_message(parser.get(), nullptr));
    if (!message)
        throw std::runtime_error("not a MIME document");
    GMimeObject* top = g_mime_message_get_mime_part(message.get());
    if (!top || !GMIME_IS_MULTIPART(top))
        throw std::runtime_error("not a multipart web archive");
    GMimeMultipart* multipart = GMIME_MULTIPART(top);

    // The page is the part named by "start", else the first HTML part.
    QByteArray start = g_mime_object_get_content_type_parameter(top, "start");
    if (start.startsWith('<') && start.endsWith('>'))
        start = start.mid(1, start.size() - 2);
    GMimeObject* page = nullptr;
    const int count = g_mime_multipart_get_count(multipart);
    for (int i = 0; i < count && !page; ++i) {
        GMimeObject* part = g_mime_multipart_get_part(multipart, i);
        const char* id = g_mime_object_get_content_id(part);
        if (!start.isEmpty() && id && start == id)
            page = part;
    }
    for (int i = 0; i < count && !page; ++i) {
        GMimeObject* part = g_mime_multipart_get_part(multipart, i);
        if (GMIME_IS_PART(part) &&
            g_mime_content_type_is_type(g_mime_object_get_content_type(part), "text", "html"))
            page = part;
    }
    if (!page)
        throw std::runtime_error("the web archive holds no HTML page");

    TWebArchive archive;
    archive.Html = PageText(page);
    const char* pageLocation = g_mime_part_get_content_location(GMIME_PART(page));
    if (!pageLocation)
        pageLocation = g_mime_object_get_header(top, "Content-Location");
    archive.PageLocation = QUrl(QString::fromUtf8(pageLocation ? pageLocation : ""));

    for (int i = 0; i < count; ++i) {
        GMimeObject* part = g_mime_multipart_get_part(multipart, i);
        if (part == page || !GMIME_IS_PART(part))
            continue;
        TArchiveResource r;
        if (const char* location = g_mime_part_get_content_location(GMIME_PART(part)))
            r.Location = archive.PageLocation.resolved(QUrl(QString::fromUtf8(location)));
        if (const char* id = g_mime_object_get_content_id(part))
            r.ContentId = QString::fromUtf8(id);
        GMimeContentType* type = g_mime_object_get_content_type(part);
        r.MimeType = QByteArray(g_mime_content_type_get_media_type(type)) + '/' +
                     g_mime_content_type_get_media_subtype(type);
        r.Data = DecodedContent(GMIME_PART(part));
        archive.Resources.push_back(std::move(r));
    }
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
