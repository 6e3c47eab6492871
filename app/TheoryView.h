// The theory view: the embedded article written to "theory.mht" in the
// temporary folder and shown from that file.
#pragma once

#include <QString>
#include <QTextBrowser>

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

// Shows a web archive (multipart/related) read from a file.
class TTheoryView : public QTextBrowser {
    Q_OBJECT
public:
    explicit TTheoryView(QWidget* parent = nullptr);
    // Reads and shows the archive at path; shows it again on every call.
    void Navigate(const QString& path);
};

} // namespace kv
