// The 1-pixel pen: segments stepped exactly along their major axis, and the
// queue of horizontal and vertical lines painted band by band.
#include <algorithm>
#include <cstdint>

#include "CanvasRaster.h"
#include "ImageCanvas.h"

namespace kv {

using namespace canvas_detail;

namespace {

// Queued lines are painted in bands of this many rows, small enough for a band
// of a 4K picture to stay in the cache; the queue is flushed when it grows
// beyond kMaxPending lines.
constexpr int kBandRows = 64;
constexpr std::size_t kMaxPending = 4096;

} // namespace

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

    const bool dotted = PenStyle() == TPenStyle::psDot;
    const bool gaps = dotted && BrushStyle() == TBrushStyle::bsSolid;
    const QRgb pen = PixelOfColor(PenColor()), gap = PixelOfColor(BrushColor());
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
    TMinorOffset offset(maLen, miLen, kLo);
    std::int64_t ma = ma0 + maStep * kLo;
    for (std::int64_t k = kLo; k <= kHi; ++k) {
        const std::int64_t mi = mi0 + miStep * offset.Value();
        if (mi >= 0 && mi < miSize) {
            const bool on = !dotted || phase < kDotOn;
            if (on || gaps) {
                const std::int64_t px = xMajor ? ma : mi, py = xMajor ? mi : ma;
                reinterpret_cast<QRgb*>(bits + py * bpl)[px] = on ? pen : gap;
            }
        }
        next();
        ma += maStep;
        offset.Next();
    }
}

void TImageCanvas::Flush() {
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
void TImageCanvas::PaintRun(const TAxisRun& run, int rowLo, int rowHi, uchar* bits, qsizetype bpl) {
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

} // namespace kv
