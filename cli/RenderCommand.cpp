// Placeholder until the renderer lands.
#include "Commands.h"

namespace kv::cli {
int RunRender(int, char**) { return 2; }
const char* RenderUsage() { return "kvartalis-cli render FILE.lp --out PICTURE.bmp|.png\n"; }
} // namespace kv::cli
