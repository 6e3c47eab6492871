// The wide pen: solid segments with square ends and ellipse outlines, both
// painted on the scanlines.
#include <algorithm>
#include <cstdint>

#include "CanvasRaster.h"
#include "ImageCanvas.h"

namespace kv {

using namespace canvas_detail;

// A wide pen draws solid whatever its style: the union of width x width
// squares centred on every pixel of the thin segment, both ends included. It is
// painted as one span per column (per row for a steep line): the squares of the
// steps whose major coordinate lies within the square's reach of that column,
// whose minor coordinates are monotonic, so the span runs from the first of
// them to the last.
void TImageCanvas::WideSegment(int x0, int y0, int x1, int y1, int width) {
    const std::int64_t w = FImage.width(), h = FImage.height();
    std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const std::int64_t n = std::max(adx, ady);
    if (n == 0 || w <= 0 || h <= 0)
        return;
    const bool xMajor = adx >= ady;
    // The squares do not depend on the direction: walk along growing major
    // coordinate.
    if ((xMajor ? dx : dy) < 0) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        dx = -dx;
        dy = -dy;
    }
    const std::int64_t before = width / 2, after = width - 1 - before;
    const std::int64_t ma0 = xMajor ? x0 : y0, mi0 = xMajor ? y0 : x0;
    const std::int64_t miStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t maLen = n, miLen = xMajor ? ady : adx;
    const std::int64_t maSize = xMajor ? w : h, miSize = xMajor ? h : w;

    // Step j's square covers major coordinates ma0 + j - before .. ma0 + j + after.
    const std::int64_t cLo = std::max<std::int64_t>(0, ma0 - before);
    const std::int64_t cHi = std::min(maSize - 1, ma0 + n + after);
    if (cLo > cHi)
        return;
    const std::int64_t jFirst = std::max<std::int64_t>(0, cLo - ma0 - after);
    const std::int64_t jLast = std::min(n, cHi - ma0 + before);
    // Minor coordinate of every step needed, from the exact error term.
    FMinor.resize(static_cast<std::size_t>(jLast - jFirst + 1));
    TMinorOffset offset(maLen, miLen, jFirst);
    for (std::int64_t j = jFirst; j <= jLast; ++j) {
        FMinor[static_cast<std::size_t>(j - jFirst)] = mi0 + miStep * offset.Value();
        offset.Next();
    }

    Flush();
    const QRgb pen = PixelOfColor(PenColor());
    uchar* bits = FImage.bits();
    const qsizetype bpl = FImage.bytesPerLine();
    for (std::int64_t c = cLo; c <= cHi; ++c) {
        const std::int64_t jLo = std::max(jFirst, c - ma0 - after);
        const std::int64_t jHi = std::min(jLast, c - ma0 + before);
        if (jLo > jHi)
            continue;
        const std::int64_t a = FMinor[static_cast<std::size_t>(jLo - jFirst)];
        const std::int64_t b = FMinor[static_cast<std::size_t>(jHi - jFirst)];
        const std::int64_t lo = std::max<std::int64_t>(0, std::min(a, b) - before);
        const std::int64_t hi = std::min(miSize - 1, std::max(a, b) + after);
        if (lo > hi)
            continue;
        if (xMajor) {
            uchar* p = bits + lo * bpl + c * 4;
            for (std::int64_t v = lo; v <= hi; ++v, p += bpl)
                *reinterpret_cast<QRgb*>(p) = pen;
        } else {
            QRgb* row = reinterpret_cast<QRgb*>(bits + c * bpl);
            std::fill(row + lo, row + hi + 1, pen);
        }
    }
}

// A wide pen strokes the ellipse through the centres of the box's outermost
// pixels, pen-width thick and centred on that path: a pixel is the pen's when
// its centre lies inside the path's ellipse grown by half the width and not
// inside the one shrunk by half the width, the brush's when inside the shrunk
// one. Offsets are measured from the box's centre, so the shape is symmetric
// about it whatever the width (a stroke of Qt's, snapped to the pixel grid,
// lands half a pixel up and left and comes out lopsided for odd widths).
// Growing the semi-axes is the exact offset of a circle, the only ellipse the
// program draws, and close to it for others.
void TImageCanvas::WideEllipse(int left, int top, int right, int bottom, int width) {
    // Doubled coordinates keep the box's centre, which may lie on a pixel's
    // edge, an integer.
    const std::int64_t cx2 = std::int64_t(left) + right - 1, cy2 = std::int64_t(top) + bottom - 1;
    const double a = (double(right) - left - 1) / 2, b = (double(bottom) - top - 1) / 2;
    const double half = width / 2.0;
    const double ao = a + half, bo = b + half, ai = a - half, bi = b - half;
    const bool hole = ai > 0 && bi > 0;
    const bool fill = BrushStyle() == TBrushStyle::bsSolid;
    const QRgb pen = PixelOfColor(PenColor()), brush = PixelOfColor(BrushColor());
    const std::int64_t reach = (width + 1) / 2;
    const std::int64_t x0 = std::max<std::int64_t>(0, std::int64_t(left) - reach);
    const std::int64_t x1 =
        std::min<std::int64_t>(FImage.width() - 1, std::int64_t(right) - 1 + reach);
    const std::int64_t y0 = std::max<std::int64_t>(0, std::int64_t(top) - reach);
    const std::int64_t y1 =
        std::min<std::int64_t>(FImage.height() - 1, std::int64_t(bottom) - 1 + reach);
    uchar* bits = FImage.bits();
    const qsizetype bpl = FImage.bytesPerLine();
    for (std::int64_t y = y0; y <= y1; ++y) {
        const double v = double(2 * y - cy2) / 2;
        QRgb* line = reinterpret_cast<QRgb*>(bits + y * bpl);
        for (std::int64_t x = x0; x <= x1; ++x) {
            const double u = double(2 * x - cx2) / 2;
            if ((u / ao) * (u / ao) + (v / bo) * (v / bo) > 1)
                continue;
            if (hole && (u / ai) * (u / ai) + (v / bi) * (v / bi) < 1) {
                if (fill)
                    line[x] = brush;
            } else {
                line[x] = pen;
            }
        }
    }
}

} // namespace kv
