// A web archive (multipart/related, RFC 2557) taken apart, and the entry point
// of the module that takes it apart. The parsing lives in the shared module
// kvartalis-webarchive, loaded when the theory view first needs it, so that
// GMime and the dozen GLib libraries behind it are not loaded on every start.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <vector>

namespace kv {

// One picture (or other non-page part) of a web archive, decoded.
struct TArchiveResource {
    QUrl Location;       // absolute Content-Location, resolved against the page; may be empty
    QString ContentId;   // without angle brackets; may be empty
    QByteArray MimeType; // e.g. "image/jpeg"
    QByteArray Data;
};

// A web archive taken apart: the page as text (decoded with its declared
// charset) and the other parts.
struct TWebArchive {
    QString Html;
    QUrl PageLocation;
    std::vector<TArchiveResource> Resources;
};

// The module's one exported function: parses bytes into *archive and returns
// true, or puts a readable reason into *error and returns false. It throws
// nothing. The objects cross the boundary as they are, so program and module
// must be built together; the number in the name changes whenever these types
// do, and a module left over from an older build is then refused as missing
// its entry point instead of being called with the wrong layout.
using TReadWebArchiveFn = bool(const QByteArray* bytes, TWebArchive* archive, QString* error);
inline constexpr char kReadWebArchiveSymbol[] = "kvReadWebArchive1";

} // namespace kv
