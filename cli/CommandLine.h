// The options of kvartalis-cli's commands, read by one table: each command
// lists its options, and ReadCommandLine walks the arguments once, in order,
// so that the first wrong argument is the one reported.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv::cli {

// One option of a command.
struct TOption {
    // Every spelling: {"--out", "-o"}. An option with a value takes it as
    // "--out=VALUE" or as "--out VALUE" (the next argument, whatever it is).
    std::vector<const char*> Names;
    bool TakesValue = false;
    // Takes the option's value ("" for an option without one); returns what
    // is wrong with it, or "" when it is right.
    std::function<std::string(const std::string& value)> Take;
};

// An option without a value that sets flag to value.
TOption Flag(const char* name, bool& flag, bool value);
// An option whose value, whatever it is, goes into out.
TOption Text(std::vector<const char*> names, std::string& out);

// A command's options and what it says about wrong usage.
struct TCommandLine {
    const char* Command;    // "render": messages begin "kvartalis-cli render: "
    std::string Usage;      // printed on stdout for --help and -h
    std::string ShortUsage; // printed on stderr after a usage error
    // Whether the command takes file names besides its options. Then "-" and
    // every argument not starting with '-' is a file, and so is every argument
    // after "--"; other arguments are unknown options. Without files every
    // argument that is no option is an unknown argument.
    bool Files = true;
    std::vector<TOption> Options;
};

// Reads argv[1..argc) (argv[0] is the command's name) by the table, putting
// the file names into files. Returns the exit status when the command is done
// here: 0 after printing the usage for --help, 2 after a usage error, which
// it reports (UsageError); nothing when the command goes on.
std::optional<int> ReadCommandLine(const TCommandLine& command, int argc, char** argv,
                                   std::vector<std::string>& files);

// Reports a wrong usage of the command on stderr: "kvartalis-cli COMMAND:
// what" and the short usage. Returns 2, the exit status of wrong usage.
int UsageError(const TCommandLine& command, const std::string& what);

// The one problem file of solve and render; otherwise reports that none or
// more than one was given and returns 2.
std::optional<int> OneFile(const TCommandLine& command, const std::vector<std::string>& files);

// A whole decimal number in int range, nothing before or after it.
bool ParseInt(const std::string& s, int& out);
// A whole number in an inclusive range: "" when s is one, else
// "NAME wants a whole number from LO to HI, got 'S'" (translated).
std::string WholeNumberIn(const char* name, const std::string& s, int lo, int hi, int& out);

} // namespace kv::cli
