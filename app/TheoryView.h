// The theory view: the embedded article written to "theory.mht" (the English
// one to "theory_en.mht") in the temporary folder and shown from the bytes
// written. It is our own small layer over a rich-text browser, not a web
// engine: it reads a web archive (multipart/related, RFC 2557) with GMime, in a
// module loaded on first use (WebArchive.h), registers the pictures with the
// document under the addresses the page uses and shows the page. Scripts,
// styles sheets beyond what QTextDocument understands, and links out of the
// archive are not supported.
#pragma once

#include "WebArchive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextBrowser>

namespace kv {

// Parses a web archive. Throws std::runtime_error when the bytes are not a
// multipart archive with an HTML page, or when the module that parses it
// (WebArchive.h) cannot be loaded; the module is loaded on the first call.
TWebArchive ReadWebArchive(const QByteArray& bytes);

// Loads the web archive module from the first of dirs that holds it and
// returns its entry point; on failure returns null with a readable reason in
// *error. ReadWebArchive calls it once, with WebArchiveModuleDirs().
TReadWebArchiveFn* LoadWebArchiveModule(const QStringList& dirs, QString* error);
// Where the program looks for the web archive module, relative to its own
// executable only: where the installation puts it and, in a build tree only
// (the program's folder holds CMake's CMakeFiles/<program>.dir), beside it,
// where the module is built or copied for the tests; never beside an
// installed program (/usr/bin). Empty before the application object exists.
QStringList WebArchiveModuleDirs();
// The same for the program at the path given.
QStringList WebArchiveModuleDirs(const QString& program);

// Shows a web archive (multipart/related) read from a file.
class TTheoryView : public QTextBrowser {
    Q_OBJECT
public:
    explicit TTheoryView(QWidget* parent = nullptr);
    // Reads and shows the archive at path; shows it again on every call. A file
    // that cannot be read or parsed shows a short notice instead, as a browser
    // shows its error page; nothing is thrown.
    void Navigate(const QString& path);
    // Writes the embedded article in that language ("ru" or "en",
    // TheoryLanguage) with WriteTheoryPage and shows it from the bytes
    // written, never by opening the file again; when nothing can be written
    // the page is shown all the same.
    void ShowTheory(const QString& language = QStringLiteral("ru"));
    // Shows an archive held in memory; name is what a notice calls it.
    void ShowArchive(const QByteArray& bytes, const QString& name);

private:
    void ShowNotice(const QString& name, const QString& reason);
};

} // namespace kv
