// Writing a file so that a failure loses nothing: the content goes to a new
// file beside the target, which is then renamed over it. Until the rename the
// old file is untouched; after it the new one is complete and on disk.
//
// The new file is created exclusively (never through an existing name or a
// link) and everything after that, the writing, the permissions and the sync,
// goes through the descriptor it was created with: nobody who can write the
// folder can swap the name for a link to a file of theirs in between.
//
// Plain C++: the command line writes through it without Qt. ReplaceFileDevice.h
// lets a Qt writer (QImage::save, QIODevice::write) write the content.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kv {

// The new file as the content's writer sees it: each write goes straight to
// the descriptor, and the errno of a failed one is kept for the message (a
// short write followed by a failure would otherwise leave no reason behind).
class TFileOutput {
public:
    explicit TFileOutput(int fd) : FFd(fd) {}
    // Writes all of it; false when a write failed (Error() says why).
    bool Write(const char* data, std::size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // The errno of the first failed write, 0 while none failed.
    int Error() const { return FError; }

private:
    int FFd;
    int FError = 0;
};

// Writes the content into the new file. Returns false when it could not write
// everything; an exception it throws passes through WriteReplacing unchanged.
using TOutputWriter = std::function<bool(TFileOutput&)>;

// What to do when the target exists and this user may not replace it (a file
// the user may not write, or another user's file in a folder with the sticky
// bit).
enum class TOnRefusal {
    Throw,       // report it as any other failure
    KeepNewFile, // leave the complete new file under its own unique name
};

// With TFileSync::ByCaller the file is not synced before the rename: for many
// files written into a new folder of their own, which the caller syncs once
// (syncfs) before it renames the folder into place.
enum class TFileSync { EachFile, ByCaller };

// Writes the content under a fresh name in the target's folder (".kvartalis-"
// and six letters, whatever the target's name) and renames it to fileName (a
// path in the system's encoding); returns fileName, or with
// TOnRefusal::KeepNewFile and a target that may not be replaced, the name of
// the new file. The new file takes the old file's permissions, or the usual
// ones for a new file. Throws std::runtime_error with a readable message
// ("Cannot create file ...") when the folder or the target cannot be written,
// the writer returns false, or a write, the sync or the rename fails; the new
// file is removed on every failure and the old target stays as it was.
std::string WriteReplacing(const std::string& fileName, const TOutputWriter& write,
                           TOnRefusal onRefusal = TOnRefusal::Throw,
                           TFileSync sync = TFileSync::EachFile);

// A folder of many files replaced in one step, the same way: the files go
// into a new folder beside the target, which takes the target's place only
// when all of them are written and on disk. Until then the target is
// untouched; a new folder that never takes its place is removed with
// everything in it when this object goes.
class TReplacingFolder {
public:
    // Creates the new folder beside target under a name of fixed length
    // (".kvartalis-new-" and six letters, so that any name the target takes
    // can be used), with the permissions a new folder gets, set through a
    // handle on the folder made. Throws std::runtime_error ("cannot create a
    // folder in ...") when it cannot.
    explicit TReplacingFolder(const std::filesystem::path& target);
    ~TReplacingFolder();
    TReplacingFolder(const TReplacingFolder&) = delete;
    TReplacingFolder& operator=(const TReplacingFolder&) = delete;

    // The new folder, to write the files into (WriteReplacing with
    // TFileSync::ByCaller: PutInPlace syncs them all at once).
    const std::filesystem::path& Path() const { return FWork; }

    // Puts everything in the new folder on disk, then the folder in the
    // target's place: at once over a missing or empty folder, over a full one
    // by moving that aside first and removing it after. Throws
    // std::runtime_error with the reason. When the old content cannot be
    // removed (files read-only to us), the new folder is in place and the old
    // content stays under its moved-aside name, which the message gives.
    void PutInPlace();

private:
    std::filesystem::path FTarget;
    std::filesystem::path FWork;
    bool FInPlace = false;
};

} // namespace kv
