// Lays out a web archive (multipart/related, RFC 2557): one HTML page and its
// pictures in one file. Used at build time only, to make the theory article.
// The output depends on nothing but the input: the boundary and the page's
// Content-ID are derived from the content, and nothing carries a date.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace kv {

struct TArchivePart {
    QByteArray Name;     // file name, e.g. "img1.jpg"; the page refers to it by this name
    QByteArray MimeType; // e.g. "image/jpeg"
    QByteArray Data;     // raw bytes; written in base64
};

struct TArchivePage {
    QByteArray Name;    // e.g. "theory.htm"
    QByteArray Charset; // the code page of Html, declared in the part header
    QByteArray Html;    // the page in that code page; written quoted-printable, CR LF
    QString Title;      // for the top-level Subject
};

// All addresses inside the archive are BaseAddress + name. A non-file address
// is used on purpose: browsers ignore archived parts whose address is a local
// file, so the figures would not show.
inline constexpr const char* ArchiveBaseAddress = "http://kvartalis.invalid/";

// Builds the archive. Throws std::runtime_error when no boundary can be found
// that does not occur in the page.
QByteArray BuildWebArchive(const TArchivePage& page, const std::vector<TArchivePart>& parts);

// The title as RFC 2047 encoded words (UTF-8, Q encoding), each at most 75
// characters, folded onto continuation lines. Exposed for the build's own check.
QByteArray EncodeHeaderWords(const QString& text, int firstLineUsed);

} // namespace kv
