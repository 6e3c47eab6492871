#include "Canvas.h"

#include <utility>

#include "Fonts.h"

namespace kv {

void TCanvas::NormalizeBox(int& left, int& top, int& right, int& bottom) {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

const QFont& TCanvas::CurrentFont() {
    if (!FFontsReady) {
        FRegularFont = CanvasDefaultFont();
        FBoldFont = FRegularFont;
        FBoldFont.setBold(true);
        FFontsReady = true;
    }
    return FFontBold ? FBoldFont : FRegularFont;
}

} // namespace kv
