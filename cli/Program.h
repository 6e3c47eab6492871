// What kvartalis-cli and kvartalis-draw share: the start of the process (the
// locale, the language from --lang, the checked output) and the dispatch of a
// command by its name through a table.
#pragma once

#include <span>

namespace kv::cli {

// One command: its name on the command line and what runs it (argv[0] is the
// command's name; returns the exit status).
struct TCommand {
    const char* Name;
    int (*Run)(int argc, char** argv);
};

// The process's main: sets up the output and the locale, takes --lang, then
// answers --help and --version or runs the command argv[1] names from the
// table (an unknown one is a usage error). Returns the exit status.
int RunProgram(int argc, char** argv, std::span<const TCommand> commands);

} // namespace kv::cli
