// The theory file: where it goes and how it is written. The article embedded
// as ":/THEORY" is written to a folder of the user's (the environment's choice,
// else one nobody else can write) and shown from there by the theory view.
#pragma once

#include <QString>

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

} // namespace kv
