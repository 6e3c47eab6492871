// kvartalis-draw: the commands of kvartalis-cli that draw (render, variants),
// in a program of their own that links Qt Gui and Qt SVG. kvartalis-cli starts
// it in its own place with the same arguments (main.cpp); it is installed in
// the package's private folder, not on PATH.
#include "Commands.h"
#include "Program.h"

namespace {

constexpr kv::cli::TCommand kCommands[] = {
    {"render", kv::cli::RunRender},
    {"variants", kv::cli::RunVariants},
};

} // namespace

int main(int argc, char** argv) {
    return kv::cli::RunProgram(argc, argv, kCommands);
}
