// Text: the shape of each text the font draws, rendered once and kept as
// pixel runs, then painted run by run.
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <string>

#include "Fonts.h"
#include "ImageCanvas.h"

namespace kv {

namespace {

// Text shapes kept at most (the graph draws a few dozen different texts).
constexpr std::size_t kMaxTextShapes = 1024;

} // namespace

const TImageCanvas::TTextShape& TImageCanvas::TextShape(const std::string& text) {
    // The font's size follows the drawing scale.
    const QFont& font = CurrentFont();
    const std::string key =
        (FontBold() ? "b" : "r") + std::to_string(font.pixelSize()) + "/" + text;
    if (const auto it = FTextShapes.find(key); it != FTextShapes.end())
        return it->second;
    if (FTextShapes.size() >= kMaxTextShapes)
        FTextShapes.clear();
    const QFontMetrics fm(font);
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    TTextShape shape;
    shape.width = fm.horizontalAdvance(s);
    shape.height = fm.height();
    // Rendered once with QPainter onto a transparent image with room around the
    // box for overhanging glyphs; without antialiasing a pixel is covered or not.
    const int margin = shape.height + 2;
    QImage img(shape.width + 2 * margin, shape.height + 2 * margin,
               QImage::Format_ARGB32_Premultiplied);
    if (!img.isNull()) {
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QPoint(margin, margin + fm.ascent()), s);
        p.end();
        for (int yy = 0; yy < img.height(); ++yy) {
            const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(yy));
            for (int xx = 0; xx < img.width(); ++xx) {
                if (qAlpha(row[xx]) == 0)
                    continue;
                const int start = xx;
                while (xx + 1 < img.width() && qAlpha(row[xx + 1]) != 0)
                    ++xx;
                shape.runs.push_back({yy - margin, start - margin, xx - margin});
            }
        }
    }
    return FTextShapes.emplace(key, std::move(shape)).first->second;
}

void TImageCanvas::TextOut(int x, int y, const std::string& text) {
    // Fonts need the GUI application; without one (a bare unit test) text is
    // left out rather than aborting the process.
    if (FImage.isNull() || text.empty() || !HaveGuiApplication())
        return;
    if (x >= FImage.width() || y >= FImage.height())
        return;
    const TTextShape& shape = TextShape(text);
    if (std::int64_t(x) + shape.width <= 0 || std::int64_t(y) + shape.height <= 0)
        return;
    if (BrushStyle() == TBrushStyle::bsSolid)
        FillRect(x, y, int(x + shape.width), int(y + shape.height), BrushColor());
    // The glyphs' runs are queued with the box, as rectangles one row high.
    const int w = FImage.width(), h = FImage.height();
    const QRgb ink = PixelOfColor(FontColor());
    for (const TTextShape::TRun& run : shape.runs) {
        const std::int64_t yy = std::int64_t(y) + run.dy;
        if (yy < 0 || yy >= h)
            continue;
        const std::int64_t x0 = std::max<std::int64_t>(0, std::int64_t(x) + run.dx0);
        const std::int64_t x1 = std::min<std::int64_t>(w - 1, std::int64_t(x) + run.dx1);
        if (x0 <= x1)
            QueueRect(int(x0), int(yy), int(x1 + 1), int(yy + 1), ink);
    }
}

} // namespace kv
