// The start that kvartalis-cli and kvartalis-draw share (Program.h).
#include "Program.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "Commands.h"
#include "NumberText.h"
#include "Texts.h"
#include "Translate.h"

namespace kv::cli {

namespace {

void PrintHelp(FILE* out) {
    const std::string help = kv::FillArgs(
        kv::Tr("kvartalis-cli",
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
               "%1\n%2\n%3\n%4\n"
               "kvartalis-cli --version prints the version.\n"
               "\n"
               "--lang ru|en, before or after the command, chooses the language of the\n"
               "messages, the help and the report; without it the system's language\n"
               "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG) picks Russian or English. JSON keys\n"
               "are English in either language.\n"
               "\n"
               "Exit status: 0 when done (whatever the outcome: solved, infinitely many\n"
               "solutions, no feasible solution, no objective), 1 when the problem file\n"
               "cannot be used, the numbers overflow, or the picture or the standard\n"
               "output cannot be written (the reason goes to stderr), 2 for wrong usage.\n"),
        {kv::cli::SolveUsage(), kv::cli::RenderUsage(), kv::cli::VariantsUsage(),
         // check's own exit status is in its usage.
         kv::cli::SimplexUsage() + "\n" + kv::cli::CheckUsage()});
    std::fputs(help.c_str(), out);
}

// The command's own status, or 1 when what it wrote to stdout did not all
// arrive (a full disk, an output error): a report cut short is no success.
int CheckedOutput(int status) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::ferror(stdout))
        return status;
    kv::cli::Complain(
        error ? kv::FillArgs(kv::Tr("kvartalis-cli", "kvartalis-cli: cannot write the output: %1"),
                             {std::strerror(error)})
              : kv::Tr("kvartalis-cli", "kvartalis-cli: cannot write the output"));
    return status != 0 ? status : 1;
}

// Takes --lang VALUE and --lang=VALUE out of the arguments, wherever they
// stand before a "--" (after it every argument is a file name), and installs
// the language: the one asked for, else the system's. Returns the exit status
// of a usage error (a --lang without a value or with one the program does not
// speak), reported in the system's language; nothing when the command goes on.
std::optional<int> ChooseLanguage(int& argc, char** argv) {
    std::optional<std::string> asked;
    std::optional<std::string> missing;
    int kept = 1;
    bool optionsDone = false;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (!optionsDone && arg == "--")
            optionsDone = true;
        if (!optionsDone && arg == "--lang") {
            if (k + 1 >= argc)
                missing = arg;
            else
                asked = argv[++k];
            continue;
        }
        if (!optionsDone && arg.rfind("--lang=", 0) == 0) {
            asked = arg.substr(7);
            continue;
        }
        argv[kept++] = argv[k];
    }
    argc = kept;
    argv[argc] = nullptr;
    const bool known = asked && kv::IsTextLanguage(*asked);
    kv::InstallTexts(known ? *asked : kv::SystemTextLanguage());
    // The C library's words in the messages (strerror's "No such file or
    // directory") follow the choice too: it reads LANGUAGE at each lookup.
    if (known)
        ::setenv("LANGUAGE", asked->c_str(), 1);
    if (missing) {
        kv::cli::Complain(kv::Tr("kvartalis-cli", "kvartalis-cli: --lang needs a value: ru or en"));
        return 2;
    }
    if (asked && !known) {
        kv::cli::Complain(kv::FillArgs(
            kv::Tr("kvartalis-cli", "kvartalis-cli: --lang wants ru or en, got '%1'"), {*asked}));
        return 2;
    }
    return std::nullopt;
}

int Run(int argc, char** argv, std::span<const TCommand> commands) {
    if (const auto wrong = ChooseLanguage(argc, argv))
        return *wrong;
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
    for (const TCommand& command : commands)
        if (cmd == command.Name)
            return command.Run(argc - 1, argv + 1);
    kv::cli::Complain(kv::FillArgs(
        kv::Tr("kvartalis-cli", "kvartalis-cli: unknown command '%1' (try --help)"), {cmd}));
    return 2;
}

} // namespace

int RunProgram(int argc, char** argv, std::span<const TCommand> commands) {
    // Past a file size limit a write fails with EFBIG instead of ending the
    // process, so that the failure is reported and the old file kept.
    std::signal(SIGXFSZ, SIG_IGN);
    // Whatever a command prints (the help is several kilobytes) reaches the
    // output in the one flush at the end, so a failed write is reported there
    // with its reason.
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    // The parts of the user's locale a command uses: its characters, its
    // messages (strerror's words) and its decimal separator. Loading every
    // part cost a third of a solve's time in the system. (kvartalis-draw's Qt
    // loads the rest for itself.)
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_NUMERIC, "");
    // Report numbers use the user's decimal separator, as in the program's window.
    kv::SetDecimalSeparatorFromLocale();
    return CheckedOutput(Run(argc, argv, commands));
}

} // namespace kv::cli
