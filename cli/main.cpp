// kvartalis-cli: solves and draws problem files from the command line, and
// makes problems for a class.
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "Commands.h"
#include "NumberText.h"

namespace {

void PrintHelp(FILE* out) {
    std::fprintf(out,
                 "kvartalis-cli: solve and draw a linear-programming problem in two variables.\n"
                 "\n"
                 "A problem file is in the CPLEX LP format (the format of glpsol --lp): an\n"
                 "objective to maximise or minimise in x1 and x2, and 1 to 10 constraints\n"
                 "a1 x1 + a2 x2 <= b, >= b or = b. x1 >= 0 and x2 >= 0 always hold.\n"
                 "For example:\n"
                 "\n"
                 "  maximize\n"
                 "   obj: 3 x1 + 2 x2\n"
                 "  subject to\n"
                 "   A: x1 + x2 <= 4\n"
                 "   B: x1 <= 3\n"
                 "  end\n"
                 "\n"
                 "%s\n%s\n%s\n"
                 "kvartalis-cli --version prints the version.\n"
                 "\n"
                 "Exit status: 0 when done (whatever the outcome: solved, infinitely many\n"
                 "solutions, no feasible solution, no objective), 1 when the problem file\n"
                 "cannot be used, the numbers overflow, or the picture or the standard\n"
                 "output cannot be written (the reason goes to stderr), 2 for wrong usage.\n",
                 kv::cli::SolveUsage(), kv::cli::RenderUsage(), kv::cli::VariantsUsage());
}

// The command's own status, or 1 when what it wrote to stdout did not all
// arrive (a full disk, an output error): a report cut short is no success.
int CheckedOutput(int status) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::ferror(stdout))
        return status;
    kv::cli::Complain(std::string("kvartalis-cli: cannot write the output") +
                      (error ? std::string(": ") + std::strerror(error) : std::string()));
    return status != 0 ? status : 1;
}

int Run(int argc, char** argv) {
    if (argc < 2) {
        PrintHelp(stderr);
        return 2;
    }
    const std::string cmd = argv[1];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        PrintHelp(stdout);
        return 0;
    }
    if (cmd == "--version") {
        std::printf("kvartalis-cli %s\n", KVARTALIS_VERSION);
        return 0;
    }
    if (cmd == "solve")
        return kv::cli::RunSolve(argc - 1, argv + 1);
    if (cmd == "render")
        return kv::cli::RunRender(argc - 1, argv + 1);
    if (cmd == "variants")
        return kv::cli::RunVariants(argc - 1, argv + 1);
    kv::cli::Complain("kvartalis-cli: unknown command '" + cmd + "' (try --help)");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Past a file size limit a write fails with EFBIG instead of ending the
    // process, so that the failure is reported and the old file kept.
    std::signal(SIGXFSZ, SIG_IGN);
    // Whatever a command prints (the help is several kilobytes) reaches the
    // output in the one flush at the end, so a failed write is reported there
    // with its reason.
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    std::setlocale(LC_ALL, "");
    // Report numbers use the user's decimal separator, as in the program's window.
    kv::SetDecimalSeparatorFromLocale();
    return CheckedOutput(Run(argc, argv));
}
