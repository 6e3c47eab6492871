#include "ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Translate.h"

namespace kv {

namespace {

[[noreturn]] void Fail(const std::string& fileName, const std::string& reason) {
    throw std::runtime_error(
        FillArgs(Tr("ReplaceFile", "Cannot create file \"%1\". %2"), {fileName, reason}));
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// The name from the root: a relative one after the current folder (nothing
// is resolved or tidied). False with errno set when there is none.
bool AbsolutePath(const std::string& name, std::string& path) {
    if (name.empty()) {
        errno = EINVAL;
        return false;
    }
    if (name.front() == '/') {
        path = name;
        return true;
    }
    std::string folder(256, '\0');
    while (!::getcwd(folder.data(), folder.size())) {
        if (errno != ERANGE)
            return false;
        folder.resize(folder.size() * 2);
    }
    folder.resize(std::strlen(folder.c_str()));
    path = folder + (folder.back() == '/' ? "" : "/") + name;
    return true;
}

// The folder an absolute file name is in: everything before its last part.
std::string FolderOf(const std::string& path) {
    std::size_t end = path.find_last_of('/');
    // Over the slashes before the last part ("/a//b" is in "/a").
    while (end > 0 && path[end - 1] == '/')
        --end;
    return end == 0 ? "/" : path.substr(0, end);
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The new file from its creation until it is renamed, kept or removed: every
// way out before that (a failure, an exception from the writer) closes the
// descriptor and removes the file.
class TNewFile {
public:
    TNewFile() = default;
    TNewFile(const TNewFile&) = delete;
    TNewFile& operator=(const TNewFile&) = delete;
    ~TNewFile() {
        if (Fd >= 0)
            ::close(Fd);
        if (!Name.empty())
            ::unlink(Name.c_str());
    }

    // Creates folder + "/.kvartalis-" + six random letters and digits,
    // exclusively: an existing file or link of that name is never opened. The
    // name's length does not depend on the target's, so any name the folder
    // takes can be written. Returns false with errno set when no such file can
    // be created.
    bool Create(const std::string& folder) {
        static const char kLetters[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = folder + "/.kvartalis-";
            for (int i = 0; i < 6; ++i)
                name += kLetters[::arc4random_uniform(62)];
            Fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (Fd >= 0) {
                Name = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        errno = EEXIST;
        return false;
    }
    // The file stays, under its name; returns that name.
    std::string Release() {
        std::string name = Name;
        Name.clear();
        return name;
    }

    int Fd = -1;
    std::string Name;
};

} // namespace

bool TFileOutput::Write(const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(FFd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (FError == 0)
                FError = n < 0 ? errno : EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string WriteReplacing(const std::string& fileName, const TOutputWriter& write,
                           TOnRefusal onRefusal, TFileSync sync) {
    std::string targetPath;
    if (!AbsolutePath(fileName, targetPath)) {
        const int error = errno;
        Fail(fileName, ErrnoText(error));
    }
    struct stat old {};
    const bool exists = ::lstat(targetPath.c_str(), &old) == 0;
    // A link at the target name is replaced by the new file, never followed:
    // nothing of the file it points to is read or written.
    const bool link = exists && S_ISLNK(old.st_mode);
    if (exists && S_ISDIR(old.st_mode))
        Fail(fileName, Tr("ReplaceFile", "It is a folder."));
    if (exists && !link && !S_ISREG(old.st_mode))
        Fail(fileName, Tr("ReplaceFile", "It is not a plain file."));
    // A rename would replace a file the user may not write; refuse it the way
    // opening that file for writing would.
    bool refused = false;
    if (exists && !link && ::faccessat(AT_FDCWD, targetPath.c_str(), W_OK, AT_EACCESS) != 0) {
        const int error = errno;
        if (onRefusal == TOnRefusal::Throw)
            Fail(fileName, ErrnoText(error));
        refused = true;
    }
    const mode_t mode = exists && !link ? (old.st_mode & 0777) : NewFileMode();

    TNewFile temp;
    if (!temp.Create(FolderOf(targetPath))) {
        const int error = errno;
        Fail(fileName, ErrnoText(error));
    }
    {
        TFileOutput file(temp.Fd);
        const bool written = write(file);
        if (file.Error() != 0)
            Fail(fileName, ErrnoText(file.Error()));
        if (!written)
            Fail(fileName, Tr("ReplaceFile", "The content could not be written."));
    }
    if (::fchmod(temp.Fd, mode) != 0) {
        const int error = errno;
        Fail(fileName, ErrnoText(error));
    }
    // On disk before the rename, so the target never names a file that is
    // shorter than what was written.
    if (sync == TFileSync::EachFile && ::fsync(temp.Fd) != 0) {
        const int error = errno;
        Fail(fileName, ErrnoText(error));
    }
    // A file the caller syncs later starts on its way to disk now, so that
    // the caller's sync finds little left to write. Only a hint: the caller's
    // sync is what puts it on disk, and reports a failure.
    if (sync == TFileSync::ByCaller)
        ::sync_file_range(temp.Fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    // Whoever may write the folder can still swap the name for something else
    // before the rename; what would be renamed must be the file written.
    struct stat written {};
    if (::fstat(temp.Fd, &written) != 0) {
        const int error = errno;
        Fail(fileName, ErrnoText(error));
    }
    const int fd = temp.Fd;
    temp.Fd = -1;
    if (::close(fd) != 0) {
        const int error = errno;
        Fail(fileName, ErrnoText(error));
    }
    struct stat named {};
    if (::lstat(temp.Name.c_str(), &named) != 0 || named.st_dev != written.st_dev ||
        named.st_ino != written.st_ino) {
        // Not ours any more: left where it is.
        const std::string name = temp.Release();
        Fail(fileName,
             FillArgs(Tr("ReplaceFile", "The new file \"%1\" was replaced while it was written."),
                      {name}));
    }
    if (refused)
        return temp.Release();
    if (std::rename(temp.Name.c_str(), targetPath.c_str()) != 0) {
        const int error = errno;
        // Another user's file in a folder with the sticky bit.
        if ((error == EPERM || error == EACCES) && onRefusal == TOnRefusal::KeepNewFile)
            return temp.Release();
        Fail(fileName, ErrnoText(error));
    }
    temp.Release();
    return fileName;
}

} // namespace kv
