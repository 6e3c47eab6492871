// The theory view: the embedded article written to "theory.mht" in the
// temporary folder and shown from that file. It is our own small layer over a
// rich-text browser, not a web engine: it reads a web archive (multipart/related,
// RFC 2557) with GMime, registers the pictures with the document under the
// addresses the page uses and shows the page. Scripts, styles sheets beyond what
// QTextDocument understands, and links out of the archive are not supported.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <vector>

namespace kv {

// The folder named by the environment variable "temp" (any case), or the
// platform's temporary folder when it is unset or blank.
QString GetTempDir();
// The path trimmed of blanks and control characters at both ends and ending
// in the platform's separator; empty for an empty or blank path.
QString AddBackslash(const QString& path);

// Writes the embedded archive to folder + "theory.mht" (replacing it through a
// new unique file and a rename) and returns that path. Throws std::runtime_error
// with a readable message on failure.
QString WriteTheoryFile(const QString& folder);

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

// Parses a web archive. Throws std::runtime_error when the bytes are not a
// multipart archive with an HTML page.
TWebArchive ReadWebArchive(const QByteArray& bytes);

// Shows a web archive (multipart/related) read from a file.
class TTheoryView : public QTextBrowser {
    Q_OBJECT
public:
    explicit TTheoryView(QWidget* parent = nullptr);
    // Reads and shows the archive at path; shows it again on every call. A file
    // that cannot be read or parsed shows a short notice instead, as a browser
    // shows its error page; nothing is thrown.
    void Navigate(const QString& path);
};

} // namespace kv
