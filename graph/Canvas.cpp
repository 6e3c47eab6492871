#include "Canvas.h"

#include <QFontMetrics>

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

TTextExtent TCanvas::TextExtent(const std::string& text, bool bold) {
    if (!HaveGuiApplication())
        return {7 * static_cast<int>(text.size()), 14};
    const bool was = FFontBold;
    FFontBold = bold;
    const QFontMetrics fm(CurrentFont());
    FFontBold = was;
    return {fm.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size()))),
            fm.height()};
}

} // namespace kv
