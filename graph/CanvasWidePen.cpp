// The wide pen: solid segments with square ends and ellipse outlines, both
// painted on the scanlines.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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
void TImageCanvas::WideSegment(int x0, int y0, int x1, int y1, int width, QRgb pen) {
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
    if (miLen == 0) {
        // A horizontal or vertical stretch: one rectangle, queued.
        const std::int64_t lo = std::max<std::int64_t>(0, mi0 - before);
        const std::int64_t hi = std::min(miSize - 1, mi0 + after);
        if (lo > hi)
            return;
        if (xMajor)
            QueueRect(int(cLo), int(lo), int(cHi + 1), int(hi + 1), pen);
        else
            QueueRect(int(lo), int(cLo), int(hi + 1), int(cHi + 1), pen);
        return;
    }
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
        if (xMajor)
            Note(int(c), int(lo), int(c), int(hi));
        else
            Note(int(lo), int(c), int(hi), int(c));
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
    Note(int(x0), int(y0), int(x1), int(y1));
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

// The steps of the thin segment (its pixels, the end one left out) are
// walked as the 1-pixel pen walks them, only those within the pen's reach of
// the image; each step's distance from the start along the line decides
// whether it lies on a length on or off of the pattern. Each run of steps on
// is drawn as one wide segment whose squares just cover the run (flat ends, as
// a vector picture's dashes; a run shorter than the pen is one square at its
// middle), after every run off has been painted in the gap colour.
void TImageCanvas::DashedSegment(int x0, int y0, int x1, int y1, int width,
                                 const std::vector<double>& pattern) {
    const std::int64_t w = FImage.width(), h = FImage.height();
    const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const std::int64_t n = std::max(adx, ady);
    double period = 0;
    for (double length : pattern)
        period += length;
    if (n == 0 || w <= 0 || h <= 0 || !(period > 0))
        return;
    const bool xMajor = adx >= ady;
    const std::int64_t ma0 = xMajor ? x0 : y0, mi0 = xMajor ? y0 : x0;
    const std::int64_t maStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t miStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t miLen = xMajor ? ady : adx;
    const std::int64_t maSize = xMajor ? w : h, miSize = xMajor ? h : w;
    const std::int64_t reach = width + static_cast<std::int64_t>(period) + 1;
    std::int64_t kLo, kHi;
    if (maStep > 0) {
        kLo = std::max<std::int64_t>(0, -reach - ma0);
        kHi = std::min(n - 1, maSize - 1 + reach - ma0);
    } else {
        kLo = std::max<std::int64_t>(0, ma0 - (maSize - 1 + reach));
        kHi = std::min(n - 1, ma0 + reach);
    }
    if (kLo > kHi)
        return;
    const double stepLength = std::hypot(double(dx), double(dy)) / double(n);
    // The distance along, k * stepLength as a double, grows with k, and so
    // does its whole number of periods: that number is carried from step to
    // step instead of found by fmod on every one. With the right number q,
    // fma(-q, period, x) is x - q * period exactly (the remainder of a
    // division is a double, as fmod's result is); with q too small it is
    // period or more, with q too large below 0.
    // (A number of periods beyond 2^52, which no pen and image come near,
    // would not count in steps of one: fmod then.)
    double periods = std::floor(double(kLo) * stepLength / period);
    const bool carried = double(kHi) * stepLength / period < 0x1p52;
    const auto isOn = [&](std::int64_t k) {
        const double x = double(k) * stepLength;
        double along = carried ? std::fma(-periods, period, x) : std::fmod(x, period);
        while (carried && along < 0) {
            periods -= 1;
            along = std::fma(-periods, period, x);
        }
        while (carried && along >= period) {
            periods += 1;
            along = std::fma(-periods, period, x);
        }
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (along < pattern[i])
                return i % 2 == 0;
            along -= pattern[i];
        }
        return false;
    };
    struct TRun {
        bool on;
        std::int64_t ma0, mi0, ma1, mi1;
    };
    std::vector<TRun> runs;
    TMinorOffset offset(n, miLen, kLo);
    for (std::int64_t k = kLo; k <= kHi; ++k, offset.Next()) {
        const bool on = isOn(k);
        const std::int64_t ma = ma0 + maStep * k, mi = mi0 + miStep * offset.Value();
        if (runs.empty() || runs.back().on != on)
            runs.push_back({on, ma, mi, ma, mi});
        else {
            runs.back().ma1 = ma;
            runs.back().mi1 = mi;
        }
    }
    const bool gaps = PenStyle() == TPenStyle::psDot && BrushStyle() == TBrushStyle::bsSolid;
    const QRgb pen = PixelOfColor(PenColor()), gap = PixelOfColor(BrushColor());
    const std::int64_t before = width / 2, after = width - 1 - before;
    const auto paint = [&](TRun run, QRgb colour) {
        // A run lies within a period of the image's band on its major axis;
        // one whose minor coordinates lie far off it cannot show.
        const std::int64_t lo = std::min(run.mi0, run.mi1), hi = std::max(run.mi0, run.mi1);
        if (hi < -reach || lo > miSize + reach)
            return;
        // The squares' centres: inset by the pen's reach before and after,
        // along the major axis, the minor coordinate following the line.
        const std::int64_t steps = (run.ma1 - run.ma0) * maStep + 1;
        const TRun whole = run;
        const auto minorAt = [&whole](std::int64_t ma) {
            return whole.ma1 == whole.ma0 ? whole.mi0
                                          : whole.mi0 + (whole.mi1 - whole.mi0) * (ma - whole.ma0) /
                                                            (whole.ma1 - whole.ma0);
        };
        if (steps < width) {
            const std::int64_t mid = run.ma0 + maStep * ((steps - 1) / 2);
            run.ma0 = run.ma1 = mid;
        } else {
            run.ma0 += maStep * before;
            run.ma1 -= maStep * after;
        }
        run.mi0 = minorAt(run.ma0);
        run.mi1 = minorAt(run.ma1);
        const int xa = int(xMajor ? run.ma0 : run.mi0), ya = int(xMajor ? run.mi0 : run.ma0);
        const int xb = int(xMajor ? run.ma1 : run.mi1), yb = int(xMajor ? run.mi1 : run.ma1);
        if (xa == xb && ya == yb)
            FillRect(int(xa - before), int(ya - before), int(xa + after + 1), int(ya + after + 1),
                     ColorOfPixel(colour));
        else
            WideSegment(xa, ya, xb, yb, width, colour);
    };
    if (gaps)
        for (const TRun& run : runs)
            if (!run.on)
                paint(run, gap);
    for (const TRun& run : runs)
        if (run.on)
            paint(run, pen);
}

} // namespace kv
