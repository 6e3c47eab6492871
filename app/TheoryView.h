// The theory view: the embedded article written to "theory.mht" in the
// temporary folder and shown from that file. It is our own small layer over a
// rich-text browser, not a web engine: it reads a web archive (multipart/related,
// RFC 2557) with GMime, in a module loaded on first use (WebArchive.h),
// registers the pictures with the document under the addresses the page uses
// and shows the page. Scripts, styles sheets beyond what QTextDocument
// understands, and links out of the archive are not supported.
#pragma once

#include "WebArchive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextBrowser>

namespace kv {

// The folder for the theory file: the one named by the environment variable
// "temp" (any case), else by TMPDIR; when neither names one (unset or blank), a
// folder of the user's own: XDG_RUNTIME_DIR when it is a private folder of this
// user's, else OwnTempDir of the system's temporary folder. Throws
// std::runtime_error with a readable message when that folder cannot be had.
QString GetTempDir();
// base + "/kvartalis-<uid>", created with permissions 0700 when it is missing.
// Throws std::runtime_error with a readable message when it cannot be created,
// or when what stands there is not a folder (a link is not followed) owned by
// this user that nobody else may write.
QString OwnTempDir(const QString& base);
// The path trimmed of blanks and control characters at both ends and ending
// in the platform's separator; empty for an empty or blank path.
QString AddBackslash(const QString& path);

// Writes the embedded archive to folder + "theory.mht" (replacing it through a
// new unique file and a rename) and returns that path. When another user's file
// holds that name and may not be replaced, the archive goes to the user's own
// folder + "theory-<uid>.mht" in the same way, or, if that is refused too, stays
// in the new unique file; the path returned is then that file's. Throws
// std::runtime_error with a readable message on failure.
QString WriteTheoryFile(const QString& folder);

// Parses a web archive. Throws std::runtime_error when the bytes are not a
// multipart archive with an HTML page, or when the module that parses it
// (WebArchive.h) cannot be loaded; the module is loaded on the first call.
TWebArchive ReadWebArchive(const QByteArray& bytes);

// Loads the web archive module from the first of dirs that holds it and
// returns its entry point; on failure returns null with a readable reason in
// *error. ReadWebArchive calls it once, with WebArchiveModuleDirs().
TReadWebArchiveFn* LoadWebArchiveModule(const QStringList& dirs, QString* error);
// Where the program looks for the web archive module, relative to its own
// executable only: beside it (the build tree, and tests, which have the module
// copied beside them) and where the installation puts it. Empty before the
// application object exists.
QStringList WebArchiveModuleDirs();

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
