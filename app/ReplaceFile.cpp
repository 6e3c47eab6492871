#include "ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace kv {

namespace {

[[noreturn]] void Fail(const QString& fileName, const QString& reason) {
    throw std::runtime_error(
        QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, reason).toStdString());
}

QFileDevice::Permissions NewFilePermissions() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions p;
    if (mode & S_IRUSR)
        p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR)
        p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IRGRP)
        p |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP)
        p |= QFileDevice::WriteGroup;
    if (mode & S_IROTH)
        p |= QFileDevice::ReadOther;
    if (mode & S_IWOTH)
        p |= QFileDevice::WriteOther;
    return p;
}

} // namespace

void WriteReplacing(const QString& fileName, const std::function<void(const QString&)>& write) {
    const QFileInfo target(fileName);
    // A link at the target name is replaced by the new file, never followed:
    // nothing of the file it points to is read or written.
    const bool link = target.isSymLink();
    if (!link && target.isDir())
        Fail(fileName, QStringLiteral("It is a folder."));
    // A rename would replace a file the user may not write; refuse it the way
    // opening that file for writing would.
    if (!link && target.exists() && !target.isWritable())
        Fail(fileName, QString::fromLocal8Bit(std::strerror(EACCES)));

    QTemporaryFile temp(target.absolutePath() + QLatin1Char('/') + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!temp.open())
        Fail(fileName, temp.errorString());
    const QString tempName = temp.fileName();
    temp.close();
    // QTemporaryFile removes its file when it goes out of scope, so every
    // failure below leaves no stray file; after the rename there is nothing
    // left under the temporary name to remove.
    write(tempName);
    // On disk before the rename, so the target is never a file that is shorter
    // than what was written.
    if (const int fd = ::open(QFile::encodeName(tempName).constData(), O_RDONLY); fd >= 0) {
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        if (!synced)
            Fail(fileName, QString::fromLocal8Bit(std::strerror(errno)));
    }
    QFile::setPermissions(tempName,
                          !link && target.exists() ? target.permissions() : NewFilePermissions());
    if (std::rename(QFile::encodeName(tempName).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        Fail(fileName, QString::fromLocal8Bit(std::strerror(errno)));
    temp.setAutoRemove(false);
}

} // namespace kv
