// The subcommands of kvartalis-cli. Each returns the process exit code:
// 0 done, 1 bad problem file or output file (or folder), 2 wrong usage.
#pragma once

#include <string>

#include "RichText.h"
#include "Task.h"

namespace kv::cli {

enum class TSolveStatus { Solved, BadFile, Overflow };

// Reads the problem file into task: "-" and /dev/stdin are standard input
// (a pipe too), read to its end up to the reader's size limit.
bool ReadProblem(const std::string& fileName, TTask& task, std::string& error);
// ReadProblem, with a file that cannot be used and the reader's notes on
// the problem reported on stderr; false for the file that cannot be used.
bool LoadProblem(const std::string& fileName, TTask& task);
// Reads the problem file (ReadProblem) and solves it into sink. A file that
// cannot be used, the reader's notes and an overflow of a number the report
// shows are reported on stderr; after an overflow the task and the report
// hold the whole verdict.
TSolveStatus ReadAndSolve(const std::string& fileName, TTask& task, TPlainTextSink& sink);

// argv[0] is the subcommand name.
int RunSolve(int argc, char** argv);
int RunRender(int argc, char** argv);
int RunVariants(int argc, char** argv);
int RunSimplex(int argc, char** argv);
int RunCheck(int argc, char** argv);

// The text with every byte that is not part of valid UTF-8, and every control
// character, written as an escape (\xEF, \x1B, \u009B), so that what a file
// or an argument holds prints as readable text and never as terminal controls
// or broken characters.
std::string Printable(const std::string& text);
// Prints Printable(message) and a line end on stderr.
void Complain(const std::string& message);

// A JSON string of the text (quotes, backslashes and controls escaped; UTF-8
// as it is).
std::string JsonString(const std::string& s);
// A number that JSON can carry (the shortest digits that read back as x, a
// point whatever the locale): null for a value beyond the double range; a
// negative zero is 0.
std::string JsonValue(double x);

// Plain-words usage of each subcommand, for --help, in the installed language.
std::string SolveUsage();
std::string RenderUsage();
std::string VariantsUsage();
std::string SimplexUsage();
std::string CheckUsage();

} // namespace kv::cli
