#include "TheoryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

#include "ReplaceFile.h"

extern char** environ;

namespace kv {

namespace {

bool IsBlank(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() > 32)
            return false;
    return true;
}

// A folder of this user's that nobody else may write: a real folder (lstat, a
// link is not followed), owned by the effective user, without group or other
// write permission. Otherwise false with the reason in *why.
bool IsPrivateDir(const QString& path, QString* why) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        const int error = errno;
        *why = QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    if (!S_ISDIR(st.st_mode))
        *why = QStringLiteral("It is not a folder.");
    else if (st.st_uid != ::geteuid())
        *why = QStringLiteral("It belongs to another user.");
    else if (st.st_mode & (S_IWGRP | S_IWOTH))
        *why = QStringLiteral("Other users may write to it.");
    else
        return true;
    return false;
}

} // namespace

QString GetTempDir() {
    // Environment names are matched without regard to case, so "TEMP" and
    // "Temp" count too; an exact "temp" wins over other spellings.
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
    // Nothing named: not the shared system folder under a fixed name, where
    // the first user's file would shut every other user out, but a folder of
    // the user's own.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString why;
    if (QDir::isAbsolutePath(runtime) && IsPrivateDir(runtime, &why) &&
        ::access(QFile::encodeName(runtime).constData(), W_OK | X_OK) == 0)
        return runtime;
    return OwnTempDir(QString::fromLocal8Bit(P_tmpdir));
}

QString OwnTempDir(const QString& base) {
    const QString dir = AddBackslash(base) +
                        QStringLiteral("kvartalis-%1").arg(static_cast<qulonglong>(::geteuid()));
    const QByteArray path = QFile::encodeName(dir);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        const int error = errno;
        throw std::runtime_error(QStringLiteral("Cannot create folder \"%1\". %2")
                                     .arg(dir, QString::fromLocal8Bit(std::strerror(error)))
                                     .toStdString());
    }
    QString why;
    if (!IsPrivateDir(dir, &why))
        throw std::runtime_error(
            QStringLiteral("The folder \"%1\" cannot be used for the theory file. %2")
                .arg(dir, why)
                .toStdString());
    return dir;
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
    const auto write = [&](QIODevice& out) { return out.write(bytes) == bytes.size(); };

    // A new file of our own in the same folder, renamed over the target: a link
    // planted at the target name is replaced, never followed, and a reader of
    // the target never sees a half-written file.
    QString shown = WriteReplacing(target, write, TOnRefusal::KeepNewFile);
    bool unique = false;
    if (shown != target) {
        // Another user's "theory.mht" (in a shared folder with the sticky bit,
        // or one this user may not write) holds the name. The page comes from
        // a name of this user's own instead, replaced on every click like the
        // usual one, so that refused clicks do not fill the folder with files.
        QFile::remove(shown);
        const QString own =
            folder + QStringLiteral("theory-%1.mht").arg(static_cast<qulonglong>(::geteuid()));
        shown = WriteReplacing(own, write, TOnRefusal::KeepNewFile);
        unique = shown != own;
    }
    // Refused as well: the page is shown from the new unique file, and the one
    // an earlier click left behind goes.
    static QString previousUnique;
    if (!previousUnique.isEmpty() && previousUnique != shown)
        QFile::remove(previousUnique);
    previousUnique = unique ? shown : QString();
    return shown;
}

} // namespace kv
