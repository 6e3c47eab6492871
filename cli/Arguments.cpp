// Reading the subcommands' options.
#include <charconv>
#include <string>

#include "Commands.h"

namespace kv::cli {

// Matches one option in either spelling, "NAME=VALUE" or "NAME VALUE", and converts whole-number
// text. A separate value moves k onto itself, so the caller's loop steps past it.
bool OptionValue(int argc, char** argv, int& k, const char* name, std::string& out) {
    const std::string arg = argv[k];
    const std::string prefix = std::string(name) + "=";
    if (arg.rfind(prefix, 0) == 0) {
        out = arg.substr(prefix.size());
        return true;
    }
    if (arg == name && k + 1 < argc) {
        out = argv[++k];
        return true;
    }
    return false;
}

// The number must take up the whole text: "07" gives 7, while "+7" and " 7" fail. "7x" also
// returns false, but has already stored 7 in out.
bool ParseInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    const auto res = std::from_chars(s.data(), end, out);
    return res.ec == std::errc() && res.ptr == end;
}

} // namespace kv::cli
