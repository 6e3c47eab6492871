// A locale whose decimal separator is a comma, for tests of the number text
// and of reading numbers under the user's settings. Uses an installed one, or
// compiles one with localedef into a private folder (LOCPATH) when the machine
// has the locale sources but no compiled locales, as a minimal Debian has.
#pragma once

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace kv::test {

struct TCommaLocale {
    std::string Name;    // for LC_ALL
    std::string LocPath; // for LOCPATH; empty when the locale is installed
    // Assignments to put in front of a shell command so it runs in the locale.
    std::string ShellEnv() const {
        return (LocPath.empty() ? "" : "LOCPATH='" + LocPath + "' ") + "LC_ALL=" + Name;
    }
};

// glibc keeps a copy of LOCPATH from a locale look-up that is never freed
// (argz in setlocale/newlocale); it is not ours, so LeakSanitizer is told to
// ignore what is allocated while one of these lives.
class TLocaleLeakGuard {
public:
#if defined(__SANITIZE_ADDRESS__)
    TLocaleLeakGuard() {
        __lsan_disable();
    }
    ~TLocaleLeakGuard() {
        __lsan_enable();
    }
#else
    // User-provided, so that a guard that does nothing here is no unused
    // variable to the compiler.
    TLocaleLeakGuard() {}
#endif
    TLocaleLeakGuard(const TLocaleLeakGuard&) = delete;
    TLocaleLeakGuard& operator=(const TLocaleLeakGuard&) = delete;
};

namespace detail {
inline bool HasDecimalComma(const std::string& name) {
    const TLocaleLeakGuard guard;
    const locale_t loc = newlocale(LC_ALL_MASK, name.c_str(), locale_t{});
    if (!loc)
        return false;
    const bool comma = std::string(nl_langinfo_l(RADIXCHAR, loc)) == ",";
    freelocale(loc);
    return comma;
}
} // namespace detail

// Found or made once per process; nullopt when neither is possible.
inline const std::optional<TCommaLocale>& CommaLocale() {
    static const std::optional<TCommaLocale> found = []() -> std::optional<TCommaLocale> {
        for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
            if (detail::HasDecimalComma(name))
                return TCommaLocale{name, ""};
        if (!std::filesystem::exists("/usr/share/i18n/locales/ru_RU"))
            return std::nullopt;
        const std::string dir =
            (std::filesystem::temp_directory_path() / "kv-test-locales").string();
        std::filesystem::create_directories(dir);
        const std::string target = dir + "/ru_RU.UTF-8";
        if (!std::filesystem::exists(target)) {
            // Tests run in parallel: compile privately, then move into place in
            // one step; whoever comes second throws its copy away.
            const std::string scratch = dir + "/tmp-" + std::to_string(getpid());
            const std::string cmd =
                "localedef -i ru_RU -f UTF-8 '" + scratch + "/ru_RU.UTF-8' >/dev/null 2>&1";
            std::filesystem::create_directories(scratch);
            // Warnings give a non-zero status: what counts is the file made.
            if (std::system(cmd.c_str()) != 0) {
            }
            std::error_code ec;
            std::filesystem::rename(scratch + "/ru_RU.UTF-8", target, ec);
            std::filesystem::remove_all(scratch, ec);
            if (!std::filesystem::exists(target))
                return std::nullopt;
        }
        const char* old = std::getenv("LOCPATH");
        const std::string saved = old ? old : "";
        setenv("LOCPATH", dir.c_str(), 1);
        const bool ok = detail::HasDecimalComma("ru_RU.UTF-8");
        if (old)
            setenv("LOCPATH", saved.c_str(), 1);
        else
            unsetenv("LOCPATH");
        if (!ok)
            return std::nullopt;
        return TCommaLocale{"ru_RU.UTF-8", dir};
    }();
    return found;
}

} // namespace kv::test
