// kvartalis-cli: solves and draws problem files from the command line, and
// makes problems for a class.
//
// The commands that need no pictures run here, in a program that loads no Qt
// at all (its texts come from the catalogue of Texts.h), so that they start
// as fast as a C program. The commands that draw run in kvartalis-draw
// (DrawMain.cpp), started in place of this process with the same arguments:
// Qt, its fonts and its image and SVG writers are loaded only by them.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Commands.h"
#include "Program.h"
#include "Translate.h"

namespace {

// The arguments as the process got them (with --lang), for kvartalis-draw.
std::vector<char*> originalArguments;

// Where kvartalis-draw is: beside this program in its build tree (CMake builds
// each target in <folder>/CMakeFiles/<name>.dir), else in the package's
// private folder relative to this program's folder. Never looked up on PATH.
std::string DrawProgramPath() {
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    self[n] = '\0';
    std::string dir(self);
    dir.erase(dir.rfind('/') + 1);
    if (::access((dir + "CMakeFiles/kvartalis-cli.dir").c_str(), F_OK) == 0)
        return dir + "kvartalis-draw";
    return dir + KVARTALIS_DRAW_RELDIR "/kvartalis-draw";
}

// Runs a command that draws: this process becomes kvartalis-draw with the same
// arguments. Returns only when that cannot start.
int RunDrawing(int, char**) {
    const std::string path = DrawProgramPath();
    std::fflush(nullptr);
    ::execv(path.c_str(), originalArguments.data());
    kv::cli::Complain(kv::FillArgs(kv::Tr("kvartalis-cli", "kvartalis-cli: cannot start %1: %2"),
                                   {path, std::strerror(errno)}));
    return 1;
}

// GUI-free commands run here: {"name", kv::cli::RunName}. Commands that draw
// are {"name", RunDrawing} here and {"name", kv::cli::RunName} in DrawMain.cpp.
constexpr kv::cli::TCommand kCommands[] = {
    {"solve", kv::cli::RunSolve},     {"render", RunDrawing},       {"variants", RunDrawing},
    {"simplex", kv::cli::RunSimplex}, {"check", kv::cli::RunCheck},
};

} // namespace

int main(int argc, char** argv) {
    originalArguments.assign(argv, argv + argc + 1);
    return kv::cli::RunProgram(argc, argv, kCommands);
}
