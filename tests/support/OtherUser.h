// Checks on folders that several users share: files planted under another
// user's id and a piece of a test run as yet another user. Both need root (to
// give a file away and to change the user id); tests skip where they cannot.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace kv::test {

// The user the planted files belong to, and the user the child runs as: two
// ids that are neither root nor each other.
inline constexpr uid_t kForeignUid = 65533;
inline constexpr uid_t kOtherUid = 65534;

inline bool CanActForOtherUsers() {
    return ::geteuid() == 0;
}

// Runs body in a child process whose user and group ids are kOtherUid, with
// no supplementary groups. Returns 0 when body returned true, 1 when it
// returned false, and another value when the child could not be made or could
// not change its ids.
inline int RunAsOtherUser(const std::function<bool()>& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUid) != 0 || ::setuid(kOtherUid) != 0)
            ::_exit(2);
        // _exit: the child's copy of the test's state is not torn down.
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace kv::test
