// The module kvartalis-webarchive: reads a web archive with GMime. It is
// loaded by ReadWebArchive (TheoryView.cpp) on first use and stays loaded.

// GLib names a struct member "signals", which Qt defines as a keyword: GMime
// must be read before any Qt header.
#include <gmime/gmime.h>

#include "WebArchive.h"

#include <QtGlobal>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>

namespace kv {

namespace {

// GLib objects released by g_object_unref.
struct TUnref {
    void operator()(gpointer p) const {
        if (p)
            g_object_unref(p);
    }
};
// Holds one reference of its own. Wrap what a g_mime_..._new or construct call returns, not what a
// "get" call lends, or the object would be released twice.
template <class T> using TGPtr = std::unique_ptr<T, TUnref>;

// GMime needs its setup before the first parse; call_once makes threads that arrive together wait
// until it is done.
void InitMime() {
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

// Writing the wrapper to a stream undoes the transfer encoding: a base64 body "SGk=" comes out as
// the two bytes "Hi". A part without content gives an empty array.
QByteArray DecodedContent(GMimePart* part) {
    GMimeDataWrapper* wrapper = g_mime_part_get_content(part);
    if (!wrapper)
        return {};
    TGPtr<GMimeStream> mem(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(wrapper, mem.get());
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(mem.get()));
    // The bytes belong to the memory stream, which goes when this function returns, so they are
    // copied out here.
    return QByteArray(reinterpret_cast<const char*>(bytes->data),
                      static_cast<qsizetype>(bytes->len));
}

QString PageText(GMimeObject* object) {
    // A part that GMime does not class as text carries no charset conversion, so its bytes are
    // taken as UTF-8.
    if (!GMIME_IS_TEXT_PART(object))
        return QString::fromUtf8(DecodedContent(GMIME_PART(object)));
    // Converts from the part's declared charset to UTF-8.
    char* text = g_mime_text_part_get_text(GMIME_TEXT_PART(object));
    const QString html = QString::fromUtf8(text);
    g_free(text);
    return html;
}

// Finds the page first, then its address, then the other parts, whose addresses are resolved
// against the page's. Just the direct children of the top multipart are looked at. The part
// pointers are borrowed from message, which must live until the end.
TWebArchive Parse(const QByteArray& bytes) {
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
    // Content ids come from GMime without angle brackets, so "<p1>" is cut to "p1" before the
    // comparison.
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
    // Runs when "start" is absent or matches no part, since page is still null then; the first
    // HTML part wins.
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
    // A page part without an address of its own takes the one in the archive's header.
    if (!pageLocation)
        pageLocation = g_mime_object_get_header(top, "Content-Location");
    archive.PageLocation = QUrl(QString::fromUtf8(pageLocation ? pageLocation : ""));

    for (int i = 0; i < count; ++i) {
        GMimeObject* part = g_mime_multipart_get_part(multipart, i);
        // The page is told apart by its pointer, and nested multiparts are passed over because
        // they have no content of their own to decode.
        if (part == page || !GMIME_IS_PART(part))
            continue;
        TArchiveResource r;
        // With the page at /doc/page.htm, "img/1.png" becomes /doc/img/1.png, while an absolute
        // address stays as it is. Without the header, Location stays empty.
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

} // namespace

} // namespace kv

// The name must match kReadWebArchiveSymbol, and extern "C" keeps it unmangled so that it can be
// looked up. All three pointers must be valid. On failure *archive keeps its old value, because
// the assignment happens after Parse has returned.
extern "C" Q_DECL_EXPORT bool kvReadWebArchive1(const QByteArray* bytes, kv::TWebArchive* archive,
                                                QString* error) {
    static_assert(std::is_same_v<decltype(kvReadWebArchive1), kv::TReadWebArchiveFn>,
                  "the entry point and its declared type differ");
    // No exception may leave the module: the caller sees a C function.
    try {
        *archive = kv::Parse(*bytes);
        return true;
    } catch (const std::exception& e) {
        *error = QString::fromUtf8(e.what());
    } catch (...) {
        *error = QStringLiteral("unknown error");
    }
    return false;
}
