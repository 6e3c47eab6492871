// The subcommands of kvartalis-cli. Each returns the process exit code:
// 0 done, 1 bad problem file or output file, 2 wrong usage.
#pragma once

namespace kv::cli {

// argv[0] is the subcommand name.
int RunSolve(int argc, char** argv);
int RunRender(int argc, char** argv);

// Plain-words usage of each subcommand, for --help.
const char* SolveUsage();
const char* RenderUsage();

} // namespace kv::cli
