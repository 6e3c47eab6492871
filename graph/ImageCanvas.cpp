#include "ImageCanvas.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Fonts.h"

namespace kv {

namespace {

// Pen widths beyond this are drawn at this width: nothing in the program comes
// near it, and it bounds the work of a stamp.
constexpr int kMaxPenWidth = 64;
// Ellipses whose box is larger than this are left out (they are never drawn by
// the program; Qt would spend its time stroking them far outside the image).
constexpr std::int64_t kMaxEllipseSide = 1 << 16;

// A dotted 1-pixel pen: three pixels on, three off, counted from the start of
// each segment.
constexpr int kDotOn = 3;
constexpr int kDotPeriod = 6;

// Queued lines are painted in bands of this many rows, small enough for a band
// of a 4K picture to stay in the cache; the queue is flushed when it grows
// beyond kMaxPending lines.
constexpr int kBandRows = 64;
constexpr std::size_t kMaxPending = 4096;
// Text shapes kept at most (the graph draws a few dozen different texts).
constexpr std::size_t kMaxTextShapes = 1024;

using Int128 = __int128;

bool HaveGuiApplication() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

TImageCanvas::TImageCanvas(QImage& image) : FImage(image) {}

TImageCanvas::~TImageCanvas() = default;

void TImageCanvas::LineTo(int x, int y) {
    DrawSegment(FPenX, FPenY, x, y);
    FPenX = x;
    FPenY = y;
}

void TImageCanvas::DrawSegment(int x0, int y0, int x1, int y1) {
    if (FImage.isNull())
        return;
    if (FPenWidth > 1)
        WideSegment(x0, y0, x1, y1, std::min(FPenWidth, kMaxPenWidth));
    else
        ThinSegment(x0, y0, x1, y1);
}

// Pixel k = 0 .. n-1 of the segment, n = max(|dx|, |dy|): one step along the
// major axis each, the minor coordinate rounded to the nearest with ties kept
// towards the start. Only the steps whose major coordinate lies inside the
// image are visited, so the work is bounded by the image size whatever the
// coordinates; the minor coordinate is tracked exactly with an integer error
// term, started from a 128-bit division.
void TImageCanvas::ThinSegment(int x0, int y0, int x1, int y1) {
    const std::int64_t w = FImage.width(), h = FImage.height();
    const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const std::int64_t n = std::max(adx, ady);
    if (n == 0 || w <= 0 || h <= 0)
        return;
    const bool xMajor = adx >= ady;
    // Major and minor axes: position, step sign, extent, image size.
    const std::int64_t ma0 = xMajor ? x0 : y0, mi0 = xMajor ? y0 : x0;
    const std::int64_t maStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t miStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t maLen = xMajor ? adx : ady, miLen = xMajor ? ady : adx;
    const std::int64_t maSize = xMajor ? w : h, miSize = xMajor ? h : w;

    std::int64_t kLo, kHi;
    if (maStep > 0) {
        kLo = std::max<std::int64_t>(0, -ma0);
        kHi = std::min(n - 1, maSize - 1 - ma0);
    } else {
        kLo = std::max<std::int64_t>(0, ma0 - (maSize - 1));
        kHi = std::min(n - 1, ma0);
    }
    if (kLo > kHi)
        return;

    const bool dotted = FPenStyle == TPenStyle::psDot;
    const bool gaps = dotted && FBrushStyle == TBrushStyle::bsSolid;
    const QRgb pen = PixelOfColor(FPenColor), gap = PixelOfColor(FBrushColor);
    // The dot pattern's phase at the first visible step; it is counted on from
    // there instead of taking k % 6 for every pixel.
    int phase = static_cast<int>(kLo % kDotPeriod);
    auto next = [&phase]() {
        if (++phase == kDotPeriod)
            phase = 0;
    };

    if (miLen == 0) {
        // Horizontal and vertical lines (the grid) are queued; the minor
        // coordinate is fixed and every coordinate below fits an int.
        if (mi0 < 0 || mi0 >= miSize)
            return;
        if (FPending.size() >= kMaxPending)
            Flush();
        FPending.push_back({!xMajor, static_cast<int>(mi0), static_cast<int>(ma0 + maStep * kLo),
                            static_cast<int>(ma0 + maStep * kHi), static_cast<int>(maStep), phase,
                            pen, gap, dotted, gaps});
        return;
    }

    Flush();
    uchar* bits = FImage.bits();
    const qsizetype bpl = FImage.bytesPerLine();
    // minor offset of step k = floor((2*k*miLen + maLen - 1) / (2*maLen))
    const std::int64_t den = 2 * maLen;
    const Int128 num = Int128(2) * kLo * miLen + maLen - 1;
    std::int64_t q = static_cast<std::int64_t>(num / den);
    std::int64_t r = static_cast<std::int64_t>(num % den);
    const std::int64_t inc = 2 * miLen;
    std::int64_t ma = ma0 + maStep * kLo;
    for (std::int64_t k = kLo; k <= kHi; ++k) {
        const std::int64_t mi = mi0 + miStep * q;
        if (mi >= 0 && mi < miSize) {
            const bool on = !dotted || phase < kDotOn;
            if (on || gaps) {
                const std::int64_t px = xMajor ? ma : mi, py = xMajor ? mi : ma;
                reinterpret_cast<QRgb*>(bits + py * bpl)[px] = on ? pen : gap;
            }
        }
        next();
        ma += maStep;
        r += inc;
        if (r >= den) {
            r -= den;
            ++q;
        }
    }
}

void TImageCanvas::Flush() const {
    if (FPending.empty())
        return;
    if (FImage.isNull() || FImage.width() <= 0 || FImage.height() <= 0) {
        FPending.clear();
        return;
    }
    int rowLo = FImage.height(), rowHi = -1;
    for (const TAxisRun& run : FPending) {
        const int lo = run.vertical ? std::min(run.start, run.end) : run.fixed;
        const int hi = run.vertical ? std::max(run.start, run.end) : run.fixed;
        rowLo = std::min(rowLo, lo);
        rowHi = std::max(rowHi, hi);
    }
    uchar* bits = FImage.bits();
    const qsizetype bpl = FImage.bytesPerLine();
    for (int y0 = rowLo; y0 <= rowHi; y0 += kBandRows)
        for (const TAxisRun& run : FPending)
            PaintRun(run, y0, std::min(rowHi, y0 + kBandRows - 1), bits, bpl);
    FPending.clear();
}

// The part of a queued line within rows rowLo..rowHi. Pixel v of the run has
// the phase (phase0 + (v - start) * dir) mod 6.
void TImageCanvas::PaintRun(const TAxisRun& run, int rowLo, int rowHi, uchar* bits,
                            qsizetype bpl) const {
    const int lo = std::min(run.start, run.end), hi = std::max(run.start, run.end);
    int from, to;
    if (run.vertical) {
        from = std::max(lo, rowLo);
        to = std::min(hi, rowHi);
    } else {
        if (run.fixed < rowLo || run.fixed > rowHi)
            return;
        from = lo;
        to = hi;
    }
    if (from > to)
        return;
    QRgb* p = run.vertical ? reinterpret_cast<QRgb*>(bits + qsizetype(from) * bpl) + run.fixed
                           : reinterpret_cast<QRgb*>(bits + qsizetype(run.fixed) * bpl) + from;
    const qsizetype stride = run.vertical ? bpl / 4 : 1;
    if (!run.dotted) {
        for (int v = from; v <= to; ++v, p += stride)
            *p = run.pen;
        return;
    }
    const long long steps = (static_cast<long long>(from) - run.start) * run.dir;
    int phase = static_cast<int>((run.phase0 + steps) % kDotPeriod);
    for (int v = from; v <= to; ++v, p += stride) {
        if (phase < kDotOn)
            *p = run.pen;
        else if (run.gaps)
            *p = run.gap;
        if (run.dir > 0)
            phase = phase == kDotPeriod - 1 ? 0 : phase + 1;
        else
            phase = phase == 0 ? kDotPeriod - 1 : phase - 1;
    }
}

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
    const std::int64_t den = 2 * maLen;
    const Int128 num = Int128(2) * jFirst * miLen + maLen - 1;
    std::int64_t q = static_cast<std::int64_t>(num / den);
    std::int64_t r = static_cast<std::int64_t>(num % den);
    const std::int64_t inc = 2 * miLen;
    for (std::int64_t j = jFirst; j <= jLast; ++j) {
        FMinor[static_cast<std::size_t>(j - jFirst)] = mi0 + miStep * q;
        r += inc;
        if (r >= den) {
            r -= den;
            ++q;
        }
    }

    Flush();
    const QRgb pen = PixelOfColor(FPenColor);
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

void TImageCanvas::FillRect(int left, int top, int right, int bottom, TColor c) {
    const int l = std::max(left, 0), t = std::max(top, 0);
    const int r = std::min(right, FImage.width()), b = std::min(bottom, FImage.height());
    if (l >= r || t >= b)
        return;
    Flush();
    const QRgb p = PixelOfColor(c);
    uchar* bits = FImage.bits();
    const qsizetype bpl = FImage.bytesPerLine();
    if (l == 0 && r == FImage.width() && bpl == qsizetype(r) * 4) {
        std::fill_n(reinterpret_cast<QRgb*>(bits + qsizetype(t) * bpl), qsizetype(b - t) * r, p);
        return;
    }
    for (int y = t; y < b; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(bits + qsizetype(y) * bpl) + l, r - l, p);
}

void TImageCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    if (FImage.isNull() || left == right || top == bottom)
        return;
    if (FBrushStyle == TBrushStyle::bsSolid)
        FillRect(left, top, right, bottom, FBrushColor);
    // The outline runs through the outermost columns and rows of the box; the
    // pen position does not move.
    const int r = right - 1, b = bottom - 1;
    DrawSegment(left, top, r, top);
    DrawSegment(r, top, r, b);
    DrawSegment(r, b, left, b);
    DrawSegment(left, b, left, top);
    if (left == r && top == b) // a 1 x 1 box: all four segments are empty
        DrawSegment(left, top, left + 1, top);
}

void TImageCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const std::int64_t bw = std::int64_t(right) - left, bh = std::int64_t(bottom) - top;
    if (FImage.isNull() || bw < 2 || bh < 2 || bw > kMaxEllipseSide || bh > kMaxEllipseSide)
        return;
    const std::int64_t margin = std::max(FPenWidth, 1) + 1;
    if (std::int64_t(right) + margin < 0 || std::int64_t(bottom) + margin < 0 ||
        std::int64_t(left) - margin >= FImage.width() ||
        std::int64_t(top) - margin >= FImage.height())
        return;
    Flush();
    if (FPenWidth > 1) {
        WideEllipse(left, top, right, bottom, std::min(FPenWidth, kMaxPenWidth));
        return;
    }
    QPainter p(&FImage);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor::fromRgb(PixelOfColor(FPenColor)));
    pen.setWidth(1);
    pen.setCosmetic(true);
    if (FPenStyle == TPenStyle::psDot) {
        pen.setDashPattern({kDotOn, kDotPeriod - kDotOn});
        pen.setCapStyle(Qt::FlatCap);
        if (FBrushStyle == TBrushStyle::bsSolid) {
            p.setBackgroundMode(Qt::OpaqueMode);
            p.setBackground(QColor::fromRgb(PixelOfColor(FBrushColor)));
        }
    }
    p.setPen(pen);
    if (FBrushStyle == TBrushStyle::bsSolid)
        p.setBrush(QColor::fromRgb(PixelOfColor(FBrushColor)));
    else
        p.setBrush(Qt::NoBrush);
    // Qt's outline of a w x h box covers w + 1 columns; the box here covers
    // right - left.
    p.drawEllipse(QRect(left, top, int(bw - 1), int(bh - 1)));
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
    const bool fill = FBrushStyle == TBrushStyle::bsSolid;
    const QRgb pen = PixelOfColor(FPenColor), brush = PixelOfColor(FBrushColor);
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

const QFont& TImageCanvas::CurrentFont() {
    if (!FFontsReady) {
        FRegularFont = CanvasDefaultFont();
        FBoldFont = FRegularFont;
        FBoldFont.setBold(true);
        FFontsReady = true;
    }
    return FFontBold ? FBoldFont : FRegularFont;
}

const TImageCanvas::TTextShape& TImageCanvas::TextShape(const std::string& text) {
    const std::string key = (FFontBold ? "b" : "r") + text;
    if (const auto it = FTextShapes.find(key); it != FTextShapes.end())
        return it->second;
    if (FTextShapes.size() >= kMaxTextShapes)
        FTextShapes.clear();
    const QFont& font = CurrentFont();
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
    if (FBrushStyle == TBrushStyle::bsSolid)
        FillRect(x, y, int(x + shape.width), int(y + shape.height), FBrushColor);
    Flush();
    const int w = FImage.width(), h = FImage.height();
    const QRgb ink = PixelOfColor(FFontColor);
    uchar* bits = FImage.bits();
    const qsizetype bpl = FImage.bytesPerLine();
    for (const TTextShape::TRun& run : shape.runs) {
        const std::int64_t yy = std::int64_t(y) + run.dy;
        if (yy < 0 || yy >= h)
            continue;
        const std::int64_t x0 = std::max<std::int64_t>(0, std::int64_t(x) + run.dx0);
        const std::int64_t x1 = std::min<std::int64_t>(w - 1, std::int64_t(x) + run.dx1);
        if (x0 <= x1)
            std::fill(reinterpret_cast<QRgb*>(bits + yy * bpl) + x0,
                      reinterpret_cast<QRgb*>(bits + yy * bpl) + x1 + 1, ink);
    }
}

TColor TImageCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= FImage.width() || y >= FImage.height())
        return kNoPixel;
    Flush();
    return ColorOfPixel(reinterpret_cast<const QRgb*>(FImage.constScanLine(y))[x]);
}

void TImageCanvas::SetPixel(int x, int y, TColor c) {
    if (x < 0 || y < 0 || x >= FImage.width() || y >= FImage.height())
        return;
    Flush();
    reinterpret_cast<QRgb*>(FImage.scanLine(y))[x] = PixelOfColor(c);
}

// Scanline fill with an explicit stack of seeds: each seed grows into the
// longest run of its row, which is painted at once; the rows above and below
// are scanned along that run for further seeds, one per run of fillable pixels.
// Neighbours share an edge (4-connected), so a one-pixel diagonal stroke bounds
// the fill.
void TImageCanvas::FloodFill(int x, int y, TColor c, TFillStyle style) {
    const int w = FImage.width(), h = FImage.height();
    if (x < 0 || y < 0 || x >= w || y >= h || FBrushStyle == TBrushStyle::bsClear)
        return;
    Flush();
    const QRgb target = PixelOfColor(c), fill = PixelOfColor(FBrushColor);
    uchar* bits = FImage.bits();
    const qsizetype bpl = FImage.bytesPerLine();
    auto row = [&](int yy) { return reinterpret_cast<QRgb*>(bits + qsizetype(yy) * bpl); };

    if (style == TFillStyle::fsSurface) {
        if (row(y)[x] != target || target == fill)
            return;
        struct TSeed {
            int x, y;
        };
        std::vector<TSeed> stack;
        stack.push_back({x, y});
        while (!stack.empty()) {
            const TSeed s = stack.back();
            stack.pop_back();
            QRgb* line = row(s.y);
            if (line[s.x] != target)
                continue;
            int l = s.x, r = s.x;
            while (l > 0 && line[l - 1] == target)
                --l;
            while (r < w - 1 && line[r + 1] == target)
                ++r;
            std::fill(line + l, line + r + 1, fill);
            for (int ny = s.y - 1; ny <= s.y + 1; ny += 2) {
                if (ny < 0 || ny >= h)
                    continue;
                const QRgb* next = row(ny);
                int i = l;
                while (i <= r) {
                    while (i <= r && next[i] != target)
                        ++i;
                    if (i > r)
                        break;
                    stack.push_back({i, ny});
                    while (i <= r && next[i] == target)
                        ++i;
                }
            }
        }
        return;
    }

    // fsBorder: everything up to the border colour; a pixel that already has
    // the fill colour is still inside, so visited pixels are tracked apart.
    if (row(y)[x] == target)
        return;
    std::vector<bool> seen(std::size_t(w) * std::size_t(h), false);
    auto inside = [&](int xx, int yy) {
        return row(yy)[xx] != target && !seen[std::size_t(yy) * w + xx];
    };
    struct TSeed {
        int x, y;
    };
    std::vector<TSeed> stack;
    stack.push_back({x, y});
    while (!stack.empty()) {
        const TSeed s = stack.back();
        stack.pop_back();
        if (!inside(s.x, s.y))
            continue;
        int l = s.x, r = s.x;
        while (l > 0 && inside(l - 1, s.y))
            --l;
        while (r < w - 1 && inside(r + 1, s.y))
            ++r;
        QRgb* line = row(s.y);
        for (int i = l; i <= r; ++i) {
            line[i] = fill;
            seen[std::size_t(s.y) * w + i] = true;
        }
        for (int ny = s.y - 1; ny <= s.y + 1; ny += 2) {
            if (ny < 0 || ny >= h)
                continue;
            int i = l;
            while (i <= r) {
                while (i <= r && !inside(i, ny))
                    ++i;
                if (i > r)
                    break;
                stack.push_back({i, ny});
                while (i <= r && inside(i, ny))
                    ++i;
            }
        }
    }
}

} // namespace kv
