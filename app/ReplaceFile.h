// Writing a file so that a failure loses nothing: the content goes to a new
// file beside the target, which is then renamed over it. Until the rename the
// old file is untouched; after it the new one is complete.
#pragma once

#include <functional>

#include <QString>

namespace kv {

// Calls write(tempName) to produce the content under a fresh name in the
// target's folder, then renames it to fileName. The new file takes the old
// file's permissions, or the usual ones for a new file. Throws
// std::runtime_error with a readable message when the folder or the target
// cannot be written; the temporary file is removed on every failure. Errors
// thrown by write pass through unchanged.
void WriteReplacing(const QString& fileName, const std::function<void(const QString&)>& write);

} // namespace kv
