// The 1-pixel pen: segments stepped exactly along their major axis, and the
// queue of horizontal and vertical lines painted band by band.
#include <algorithm>
#include <cstdint>

#include "CanvasRaster.h"
#include "ImageCanvas.h"

namespace kv {

using namespace canvas_detail;

namespace {

// Queued items are painted in bands of rows of about this many bytes, small
// enough for a band to stay in the cache, and at most kBandRows rows; the
// queue is flushed when it grows beyond kMaxPending items.
constexpr qsizetype kBandBytes = 256 * 1024;
constexpr int kBandRows = 64;
constexpr std::size_t kMaxPending = 16384;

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
        Queue({false, !xMajor, static_cast<int>(mi0), static_cast<int>(ma0 + maStep * kLo),
               static_cast<int>(ma0 + maStep * kHi), static_cast<int>(maStep), phase, pen, gap,
               dotted, gaps});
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
                Note(int(px), int(py), int(px), int(py));
            }
        }
        next();
        ma += maStep;
        offset.Next();
    }
}

void TImageCanvas::Queue(const TAxisRun& item) {
    if (FPending.size() >= kMaxPending)
        Flush();
    if (item.rect)
        Note(item.start, item.fixed, item.end - 1, item.dir - 1);
    else if (item.vertical)
        Note(item.fixed, item.RowLo(), item.fixed, item.RowHi());
    else
        Note(std::min(item.start, item.end), item.fixed, std::max(item.start, item.end),
             item.fixed);
    FPending.push_back(item);
}

void TImageCanvas::QueueRect(int left, int top, int right, int bottom, QRgb colour) {
    const int l = std::max(left, 0), t = std::max(top, 0);
    const int r = std::min(right, FImage.width()), b = std::min(bottom, FImage.height());
    if (l >= r || t >= b)
        return;
    // Whatever was queued before lies under it.
    if (l == 0 && t == 0 && r == FImage.width() && b == FImage.height())
        FPending.clear();
    Queue({true, false, t, l, r, b, 0, colour, colour, false, false});
}

void TImageCanvas::Flush() {
    if (FPending.empty())
        return;
    if (FImage.isNull() || FImage.width() <= 0 || FImage.height() <= 0) {
        FPending.clear();
        return;
    }
    uchar* bits = FImage.bits();
    const qsizetype bpl = FImage.bytesPerLine();
    if (FPending.size() == 1) {
        PaintRun(FPending.front(), 0, FImage.height() - 1, bits, bpl);
        FPending.clear();
        return;
    }
    // Each item goes to the bands its rows cross, in the order queued (a
    // counting sort), so a band paints only its own items.
    const int bandRows = static_cast<int>(
        std::clamp<qsizetype>(kBandBytes / std::max<qsizetype>(bpl, 1), 1, kBandRows));
    const int bands = (FImage.height() + bandRows - 1) / bandRows;
    FBandStart.assign(static_cast<std::size_t>(bands) + 1, 0);
    for (const TAxisRun& item : FPending)
        for (int band = item.RowLo() / bandRows; band <= item.RowHi() / bandRows; ++band)
            ++FBandStart[static_cast<std::size_t>(band) + 1];
    for (int band = 0; band < bands; ++band)
        FBandStart[static_cast<std::size_t>(band) + 1] +=
            FBandStart[static_cast<std::size_t>(band)];
    FBandItems.resize(FBandStart.back());
    {
        std::vector<std::uint32_t> next(FBandStart.begin(), FBandStart.end() - 1);
        for (std::size_t k = 0; k < FPending.size(); ++k) {
            const TAxisRun& item = FPending[k];
            for (int band = item.RowLo() / bandRows; band <= item.RowHi() / bandRows; ++band)
                FBandItems[next[static_cast<std::size_t>(band)]++] = static_cast<std::uint32_t>(k);
        }
    }
    for (int band = 0; band < bands; ++band) {
        const int y0 = band * bandRows, y1 = std::min(FImage.height(), y0 + bandRows) - 1;
        for (std::uint32_t k = FBandStart[static_cast<std::size_t>(band)];
             k < FBandStart[static_cast<std::size_t>(band) + 1]; ++k)
            PaintRun(FPending[FBandItems[k]], y0, y1, bits, bpl);
    }
    FPending.clear();
}

// The part of a queued line within rows rowLo..rowHi. Pixel v of the run has
// the phase (phase0 + (v - start) * dir) mod 6.
void TImageCanvas::PaintRun(const TAxisRun& run, int rowLo, int rowHi, uchar* bits, qsizetype bpl) {
    if (run.rect) {
        const int top = std::max(run.fixed, rowLo), bottom = std::min(run.dir - 1, rowHi);
        const int width = run.end - run.start;
        if (width * 4 == bpl) {
            if (top <= bottom)
                std::fill_n(reinterpret_cast<QRgb*>(bits + qsizetype(top) * bpl),
                            qsizetype(bottom - top + 1) * width, run.pen);
            return;
        }
        for (int y = top; y <= bottom; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(bits + qsizetype(y) * bpl) + run.start, width,
                        run.pen);
        return;
    }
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
    const int phase = static_cast<int>((run.phase0 + steps) % kDotPeriod);
    // One period of the pattern along growing v from `from` on: the pen's
    // colour on a dot, the gap's between dots (painted only with gaps).
    QRgb colour[kDotPeriod];
    bool on[kDotPeriod];
    for (int k = 0; k < kDotPeriod; ++k) {
        const int ph = ((phase + run.dir * k) % kDotPeriod + kDotPeriod) % kDotPeriod;
        on[k] = ph < kDotOn;
        colour[k] = on[k] ? run.pen : run.gap;
    }
    const int n = to - from + 1;
    if (run.gaps) {
        int i = 0;
        for (; i + kDotPeriod <= n; i += kDotPeriod, p += kDotPeriod * stride)
            for (int k = 0; k < kDotPeriod; ++k)
                p[k * stride] = colour[k];
        for (int k = 0; i < n; ++i, ++k, p += stride)
            *p = colour[k];
        return;
    }
    for (int i = 0, k = 0; i < n; ++i, p += stride) {
        if (on[k])
            *p = run.pen;
        if (++k == kDotPeriod)
            k = 0;
    }
}

} // namespace kv
