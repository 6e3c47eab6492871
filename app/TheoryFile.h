// The theory file: where it goes and how it is written. The article embedded
// in each of its languages (":/THEORY" Russian, ":/THEORY_EN" English) is
// written to a folder of the user's (the environment's choice, else one nobody
// else can write) for whoever else wants to read it; the theory view shows the
// bytes the program holds, never what it finds at that name.
// What the program made there is removed when it ends.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace kv {

// The folder for the theory file: the one named by the environment variable
// "temp" (any case), else by TMPDIR; when neither names one (unset or blank), a
// folder of the user's own: XDG_RUNTIME_DIR when it is a private folder of this
// user's, else OwnTempDir of the system's temporary folder. Throws
// std::runtime_error with a readable message when that folder cannot be had.
QString GetTempDir();
// The same with systemTemp in place of the system's temporary folder.
QString GetTempDir(const QString& systemTemp);
// base + "/kvartalis-<uid>", created with permissions 0700 when it is missing
// (and then removed, when empty, by RemoveTheoryFiles).
// Throws std::runtime_error with a readable message when it cannot be created,
// or when what stands there is not a folder (a link is not followed) owned by
// this user that nobody else may write.
QString OwnTempDir(const QString& base);
// The path trimmed of blanks and control characters at both ends and ending
// in the platform's separator; empty for an empty or blank path.
QString WithTrailingSeparator(const QString& path);

// The languages the article is written in: "ru" (the default) and "en".
// TheoryLanguage gives the one shown for a language code or locale name
// ("ru", "ru_RU", "en-GB"...): Russian for Russian, English for any other.
QString TheoryLanguage(const QString& language);
// The file name of the article in that language: "theory.mht" (Russian),
// "theory_en.mht".
QString TheoryFileName(const QString& language = QStringLiteral("ru"));

// The resource that holds the article in that language: ":/THEORY" (Russian),
// ":/THEORY_EN".
QString TheoryResourceName(const QString& language = QStringLiteral("ru"));
// The embedded archive in that language. Throws std::runtime_error when it is
// missing.
QByteArray TheoryArchive(const QString& language = QStringLiteral("ru"));

// Writes the embedded archive in that language to folder + TheoryFileName
// (replacing it through a new file and a rename) and returns that path; the
// file is removed by RemoveTheoryFiles. Throws std::runtime_error with a
// readable message when the folder or the name cannot be used (another user's
// file, a folder, a FIFO).
QString WriteTheoryFile(const QString& folder, const QString& language = QStringLiteral("ru"));

// The archive as written and where: Bytes is what the view shows.
struct TTheoryPage {
    QString Path;
    QByteArray Bytes;
};
// Writes the archive in that language into GetTempDir(systemTemp); when that
// folder or the file in it cannot be used, into a fresh folder of the
// session's own (mkdtemp, 0700) under the folder the environment names, else
// under systemTemp, made once and used again on later calls. Throws std::runtime_error only when no
// such folder can be made either.
TTheoryPage WriteTheoryPage(const QString& systemTemp = QStringLiteral(P_tmpdir),
                            const QString& language = QStringLiteral("ru"));

// Removes the files WriteTheoryFile wrote that are still the ones it wrote, the
// session's private folder and the "kvartalis-<uid>" folder this process
// created, when empty. Runs by itself when the application object is
// destroyed, once a file was written while it existed.
void RemoveTheoryFiles();

} // namespace kv
