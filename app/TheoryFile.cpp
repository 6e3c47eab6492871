#include "TheoryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <stdlib.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ReplaceFileDevice.h"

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

// What this process made in the temporary folders, removed when it ends.
struct TMadeFile {
    QString Path;
    dev_t Dev;
    ino_t Ino;
};
struct TMadeFiles {
    std::vector<TMadeFile> Files;
    QString OwnFolder;     // "kvartalis-<uid>", when this process created it
    QString PrivateFolder; // the mkdtemp folder of the session, if one was needed
};
TMadeFiles& Made() {
    static TMadeFiles made;
    return made;
}

// Called when the application object goes (the program's normal end).
void RemoveAtExit() {
    static bool registered = false;
    if (!registered && QCoreApplication::instance()) {
        qAddPostRoutine(RemoveTheoryFiles);
        registered = true;
    }
}

// The folder the environment names ("temp" in any case, else TMPDIR), or an
// empty string.
QString GetNamedTempDir() {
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
    return {};
}

} // namespace

QString GetTempDir() {
    return GetTempDir(QString::fromLocal8Bit(P_tmpdir));
}

QString GetTempDir(const QString& systemTemp) {
    const QString named = GetNamedTempDir();
    if (!named.isEmpty())
        return named;
    // Nothing named: not the shared system folder under a fixed name, where
    // the first user's file would shut every other user out, but a folder of
    // the user's own.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString why;
    if (QDir::isAbsolutePath(runtime) && IsPrivateDir(runtime, &why) &&
        ::access(QFile::encodeName(runtime).constData(), W_OK | X_OK) == 0)
        return runtime;
    return OwnTempDir(systemTemp);
}

QString OwnTempDir(const QString& base) {
    const QString dir = WithTrailingSeparator(base) +
                        QStringLiteral("kvartalis-%1").arg(static_cast<qulonglong>(::geteuid()));
    const QByteArray path = QFile::encodeName(dir);
    if (::mkdir(path.constData(), 0700) == 0) {
        Made().OwnFolder = dir;
    } else if (errno != EEXIST) {
        const int error = errno;
        throw std::runtime_error(
            QCoreApplication::translate("TheoryFile", "Cannot create folder \"%1\". %2")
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

QString WithTrailingSeparator(const QString& path) {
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

QString TheoryLanguage(const QString& language) {
    const QString code = language.trimmed().toLower();
    return code == QLatin1String("ru") || code.startsWith(QLatin1String("ru_")) ||
                   code.startsWith(QLatin1String("ru-"))
               ? QStringLiteral("ru")
               : QStringLiteral("en");
}

QString TheoryFileName(const QString& language) {
    return TheoryLanguage(language) == QLatin1String("ru") ? QStringLiteral("theory.mht")
                                                           : QStringLiteral("theory_en.mht");
}

QString TheoryResourceName(const QString& language) {
    return TheoryLanguage(language) == QLatin1String("ru") ? QStringLiteral(":/THEORY")
                                                           : QStringLiteral(":/THEORY_EN");
}

QByteArray TheoryArchive(const QString& language) {
    const QString name = TheoryResourceName(language);
    QFile resource(name);
    if (!resource.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("The theory article (resource %1) is missing "
                                                "from the program.")
                                     .arg(name.mid(2))
                                     .toStdString());
    return resource.readAll();
}

QString WriteTheoryFile(const QString& folder, const QString& language) {
    const QString target = folder + TheoryFileName(language);
    const QByteArray bytes = TheoryArchive(language);
    // A new file of our own in the same folder, renamed over the target: a link
    // planted at the target name is replaced, never followed, and a reader of
    // the target never sees a half-written file.
    WriteReplacing(target, [&](QIODevice& out) { return out.write(bytes) == bytes.size(); });
    struct stat st {};
    if (::lstat(QFile::encodeName(target).constData(), &st) == 0) {
        TMadeFiles& made = Made();
        made.Files.erase(std::remove_if(made.Files.begin(), made.Files.end(),
                                        [&](const TMadeFile& f) { return f.Path == target; }),
                         made.Files.end());
        made.Files.push_back({target, st.st_dev, st.st_ino});
        RemoveAtExit();
    }
    return target;
}

TTheoryPage WriteTheoryPage(const QString& systemTemp, const QString& language) {
    TTheoryPage page{QString(), TheoryArchive(language)};
    QString firstError;
    try {
        page.Path = WriteTheoryFile(WithTrailingSeparator(GetTempDir(systemTemp)), language);
        return page;
    } catch (const std::exception& e) {
        firstError = QString::fromUtf8(e.what());
    }
    // The usual folder or the name in it is taken (another user's folder,
    // link, FIFO or file): a fresh folder nobody else can enter, made once
    // and used for the rest of the session.
    TMadeFiles& made = Made();
    QString why;
    if (made.PrivateFolder.isEmpty() || !IsPrivateDir(made.PrivateFolder, &why)) {
        QStringList bases;
        const QString named = GetNamedTempDir();
        if (!named.isEmpty())
            bases << named;
        bases << systemTemp;
        made.PrivateFolder.clear();
        for (const QString& base : bases) {
            QByteArray pattern =
                QFile::encodeName(WithTrailingSeparator(base) + QStringLiteral("kvartalis-XXXXXX"));
            if (::mkdtemp(pattern.data())) {
                made.PrivateFolder = QFile::decodeName(pattern);
                RemoveAtExit();
                break;
            }
        }
        if (made.PrivateFolder.isEmpty())
            throw std::runtime_error(QStringLiteral("%1 No private folder could be made instead.")
                                         .arg(firstError)
                                         .toStdString());
    }
    page.Path = WriteTheoryFile(WithTrailingSeparator(made.PrivateFolder), language);
    return page;
}

void RemoveTheoryFiles() {
    TMadeFiles& made = Made();
    // A file is removed only while it is still the one written: whatever
    // another program put at that name since stays.
    for (const TMadeFile& f : made.Files) {
        const QByteArray path = QFile::encodeName(f.Path);
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && st.st_dev == f.Dev && st.st_ino == f.Ino)
            ::unlink(path.constData());
    }
    made.Files.clear();
    // The folders go when they are empty (rmdir refuses otherwise).
    for (QString* folder : {&made.PrivateFolder, &made.OwnFolder}) {
        if (!folder->isEmpty())
            ::rmdir(QFile::encodeName(*folder).constData());
        folder->clear();
    }
}

} // namespace kv
