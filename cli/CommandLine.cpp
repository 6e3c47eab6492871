// Reading the commands' options by their tables.
#include "CommandLine.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "Commands.h"
#include "Translate.h"

namespace kv::cli {

namespace {

// The option that arg spells, and its value when given as "--name=VALUE".
const TOption* Find(const TCommandLine& command, const std::string& arg,
                    std::optional<std::string>& value) {
    // The first match in table order wins. The pointer returned leads into command.Options, so it
    // holds only while the table stays as it is.
    for (const TOption& option : command.Options)
        for (const char* name : option.Names) {
            if (arg == name)
                return &option;
            const std::size_t n = std::strlen(name);
            // For --out, n is 5: --out=a.png gives a.png, --out= gives an empty value that still
            // counts as given, and --output fails because its character 5 is 'p'. A flag written
            // with = matches nothing here and ends as unknown.
            if (option.TakesValue && arg.size() > n && arg.compare(0, n, name) == 0 &&
                arg[n] == '=') {
                value = arg.substr(n + 1);
                return &option;
            }
        }
    return nullptr;
}

} // namespace

// The option keeps a reference to flag, so flag must outlive the table; value is copied.
TOption Flag(const char* name, bool& flag, bool value) {
    return {{name}, false, [&flag, value](const std::string&) {
                flag = value;
                return std::string();
            }};
}

TOption Text(std::vector<const char*> names, std::string& out) {
    return {std::move(names), true, [&out](const std::string& value) {
                out = value;
                return std::string();
            }};
}

int UsageError(const TCommandLine& command, const std::string& what) {
    Complain(std::string("kvartalis-cli ") + command.Command + ": " + what);
    std::fputs(command.ShortUsage.c_str(), stderr);
    return 2;
}

std::optional<int> ReadCommandLine(const TCommandLine& command, int argc, char** argv,
                                   std::vector<std::string>& files) {
    bool optionsDone = false;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        // An empty argument counts as a file name. After "--" even --help is one.
        if (command.Files && (optionsDone || arg.empty() || arg[0] != '-' || arg == "-")) {
            files.push_back(arg);
            continue;
        }
        if (command.Files && arg == "--") {
            optionsDone = true;
            continue;
        }
        // Help counts only when the walk reaches it: an earlier wrong argument is reported
        // instead, and an option that takes the next argument as its value takes --help too.
        if (arg == "--help" || arg == "-h") {
            std::fputs(command.Usage.c_str(), stdout);
            return 0;
        }
        std::optional<std::string> value;
        const TOption* option = Find(command, arg, value);
        if (!option)
            return UsageError(command,
                              FillArgs(command.Files ? Tr("kvartalis-cli", "unknown option '%1'")
                                                     : Tr("kvartalis-cli", "unknown argument '%1'"),
                                       {arg}));
        // value tells absent from empty, so --out= does not swallow the next argument.
        if (option->TakesValue && !value) {
            if (k + 1 >= argc)
                return UsageError(command,
                                  FillArgs(Tr("kvartalis-cli", "%1 needs a value"), {arg}));
            value = argv[++k];
        }
        // Values are stored as they are read: a repeated Text option keeps its last value, and the
        // options before a wrong one have already changed their targets.
        if (const std::string wrong = option->Take(value.value_or("")); !wrong.empty())
            return UsageError(command, wrong);
    }
    return std::nullopt;
}

std::optional<int> OneFile(const TCommandLine& command, const std::vector<std::string>& files) {
    if (files.size() == 1)
        return std::nullopt;
    return UsageError(command, files.empty()
                                   ? Tr("kvartalis-cli", "no problem file given")
                                   : Tr("kvartalis-cli", "give exactly one problem file"));
}

bool ParseInt(const std::string& s, int& out) {
    // from_chars takes no leading space or plus sign and ignores the locale. The check against end
    // refuses 12x, though out is then already 12.
    const char* end = s.data() + s.size();
    const auto res = std::from_chars(s.data(), end, out);
    return res.ec == std::errc() && res.ptr == end;
}

// out is to be used only when the result is empty: with a range of 1 to 50 the text 60 is refused,
// yet 60 is left in out.
std::string WholeNumberIn(const char* name, const std::string& s, int lo, int hi, int& out) {
    if (ParseInt(s, out) && out >= lo && out <= hi)
        return "";
    return FillArgs(Tr("kvartalis-cli", "%1 wants a whole number from %2 to %3, got '%4'"),
                    {name, std::to_string(lo), std::to_string(hi), s});
}

} // namespace kv::cli
