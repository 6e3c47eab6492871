/*
 * Builds a folder's new content beside the target and swaps it in by renaming. The constructor
 * makes the work folder, the caller fills it, and PutInPlace syncs it before any rename. FInPlace
 * links the two ends: until it is set, the destructor deletes the work folder.
 */
#include "ReplaceFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Translate.h"

namespace kv {

namespace {

[[noreturn]] void FailFolder(const std::string& message) {
    throw std::runtime_error(message + ": " + std::strerror(errno));
}

} // namespace

TReplacingFolder::TReplacingFolder(const std::filesystem::path& target) : FTarget(target) {
    std::filesystem::path parent = target.parent_path();
    if (parent.empty())
        parent = ".";
    std::string pattern = (parent / ".kvartalis-new-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        FailFolder(FillArgs(Tr("ReplaceFile", "cannot create a folder in %1"), {parent.string()}));
    // mkdtemp makes the folder with mode 0700. The umask can be read only by setting it, so it is
    // put back at once; a mask of 022 gives 0755.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const int fd = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || ::fchmod(fd, 0777 & ~mask) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        ::rmdir(pattern.c_str());
        // close and rmdir may overwrite errno, which FailFolder reads for its message.
        errno = error;
        FailFolder(FillArgs(Tr("ReplaceFile", "cannot set the permissions of %1"), {pattern}));
    }
    ::close(fd);
    FWork = pattern;
}

TReplacingFolder::~TReplacingFolder() {
    if (FInPlace)
        return;
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(FWork, ec);
}

void TReplacingFolder::PutInPlace() {
    // Everything in the folder on disk, and the folder itself.
    const std::string work = FWork.string();
    const int fd = ::open(work.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::syncfs(fd) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        errno = error;
        FailFolder(FillArgs(Tr("ReplaceFile", "cannot write %1 to disk"), {work}));
    }
    ::close(fd);

    if (::rename(work.c_str(), FTarget.c_str()) == 0) {
        FInPlace = true;
        return;
    }
    // Either code means that the target folder still has entries; any other error stops here,
    // before the target is touched.
    if (errno != ENOTEMPTY && errno != EEXIST)
        FailFolder(FillArgs(Tr("ReplaceFile", "cannot rename %1 to %2"), {work, FTarget.string()}));
    // Work folder ".kvartalis-new-Ab12Cd" gives ".kvartalis-new-Ab12Cd.old", in the same parent,
    // so the move aside stays a plain rename.
    const std::string old = work + ".old";
    if (::rename(FTarget.c_str(), old.c_str()) != 0 || ::rename(work.c_str(), FTarget.c_str()) != 0)
        FailFolder(FillArgs(Tr("ReplaceFile", "cannot replace %1"), {FTarget.string()}));
    FInPlace = true;
    std::error_code ec;
    std::filesystem::remove_all(old, ec);
    if (ec)
        throw std::runtime_error(FillArgs(
            Tr("ReplaceFile", "%1 holds the new files, but its old content could not be removed "
                              "and is left in %2: %3"),
            {FTarget.string(), old, ec.message()}));
}

} // namespace kv
