#include "Canvas.h"

#include <QFontMetrics>
#include <QString>

#include <utility>

#include "Fonts.h"

namespace kv {

void TCanvas::NormalizeBox(int& left, int& top, int& right, int& bottom) {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

int TCanvas::TextWidth(const std::string& text) {
    if (!HaveGuiApplication())
        return 7 * static_cast<int>(text.size());
    // FontBold(), not the field: a recorder keeps the state of the canvas it
    // wraps.
    CurrentFont();
    const QFont& font = FontBold() ? FBoldFont : FRegularFont;
    return QFontMetrics(font).horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int TCanvas::TextHeight() {
    if (!HaveGuiApplication())
        return 14;
    return QFontMetrics(CurrentFont()).height();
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
