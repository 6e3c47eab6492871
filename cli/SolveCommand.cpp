// Placeholder until the problem-file reader lands.
#include "Commands.h"

namespace kv::cli {
int RunSolve(int, char**) { return 2; }
const char* SolveUsage() { return "kvartalis-cli solve [--json] FILE.lp\n"; }
} // namespace kv::cli
