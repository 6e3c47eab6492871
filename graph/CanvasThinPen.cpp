// The 1-pixel pen: segments stepped exactly along their major axis, and the
// queue of horizontal and vertical lines painted band by band.
#include <algorithm>
#include <cstdint>
#include <cstring>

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
// Up to this many queued items are painted one by one, without bands.
constexpr std::size_t kFewPending = 8;
// Templates of rows kept by a flush (PaintBandFromTemplate).
constexpr std::size_t kMaxTemplates = 4;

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

void TImageCanvas::FlushPending() {
    if (FImage.isNull() || FImage.width() <= 0 || FImage.height() <= 0) {
        FPending.clear();
        return;
    }
    uchar* bits = FImage.bits();
    const qsizetype bpl = FImage.bytesPerLine();
    // A few items (what a step queues between two reads of the pixels) are
    // painted one after the other: sorting them into bands would cost more
    // than it saves.
    if (FPending.size() <= kFewPending) {
        for (const TAxisRun& item : FPending)
            PaintRun(item, item.RowLo(), item.RowHi(), bits, bpl);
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
    FRowPatterns.resize(FPending.size());
    for (std::size_t k = 0; k < FPending.size(); ++k)
        if (!FPending[k].rect && FPending[k].vertical)
            FRowPatterns[k] = RowPattern(FPending[k]);
    FTemplateKey.clear();
    for (int band = 0; band < bands; ++band) {
        const int y0 = band * bandRows, y1 = std::min(FImage.height(), y0 + bandRows) - 1;
        const std::uint32_t first = FBandStart[static_cast<std::size_t>(band)];
        const std::uint32_t last = FBandStart[static_cast<std::size_t>(band) + 1];
        if (PaintBandFromTemplate(first, last, y0, y1, bits, bpl))
            continue;
        // Row by row when the band's items cover most of its rows: each row
        // is then painted whole while it is in the nearest cache. Item by
        // item when most of them cover a few rows (text, the dots of a wide
        // pen), which a row would look at in vain.
        long long covered = 0;
        for (std::uint32_t k = first; k < last; ++k) {
            const TAxisRun& item = FPending[FBandItems[k]];
            covered += std::min(item.RowHi(), y1) - std::max(item.RowLo(), y0) + 1;
        }
        if (static_cast<long long>(last - first) * (y1 - y0 + 1) <= 2 * covered) {
            int m = y0 % kDotPeriod;
            for (int y = y0; y <= y1; ++y) {
                PaintRow(&FBandItems[first], last - first, y, m, bits, bpl);
                if (++m == kDotPeriod)
                    m = 0;
            }
            continue;
        }
        for (std::uint32_t k = first; k < last; ++k)
            PaintRun(FPending[FBandItems[k]], y0, y1, bits, bpl);
    }
    FPending.clear();
}

// The white of a paint and the lines of the grid's one direction cover every
// row of a band, and the vertical lines' pixels repeat every six rows: the
// rows those items alone cover (most rows) are six rows over and over. Such
// rows are painted once into a template, which serves every band with the
// same items across, and copied. A row that other items cross as well takes
// the template of the items across that come before the first of the others
// (kept when several rows need it), and the rest of the band's items are
// painted over it in order. Only when the first item across covers the whole
// width does a row not depend on what the image held before.
bool TImageCanvas::PaintBandFromTemplate(std::uint32_t first, std::uint32_t last, int y0, int y1,
                                         uchar* bits, qsizetype bpl) {
    const int width = FImage.width(), rows = y1 - y0 + 1;
    FAcross.clear();
    FAcrossAt.clear();
    FPartial.clear();
    for (std::uint32_t k = first; k < last; ++k) {
        const std::uint32_t i = FBandItems[k];
        const TAxisRun& item = FPending[i];
        if ((item.rect || item.vertical) && item.RowLo() <= y0 && item.RowHi() >= y1) {
            FAcross.push_back(i);
            FAcrossAt.push_back(k);
        } else {
            FPartial.push_back(k);
        }
    }
    if (FAcross.empty() || rows < kDotPeriod)
        return false;
    const TAxisRun& base = FPending[FAcross.front()];
    if (!base.rect || base.start != 0 || base.end != width)
        return false;
    if (FTemplateKey != FAcross) {
        FTemplateKey = FAcross;
        FTemplates.clear();
    }
    // Each row's first other item, by its place in the band (none: last),
    // and the number of items across before it.
    std::uint32_t firstOther[kBandRows];
    std::uint32_t prefix[kBandRows];
    std::fill_n(firstOther, rows, last);
    for (const std::uint32_t k : FPartial) {
        const TAxisRun& item = FPending[FBandItems[k]];
        const int lo = std::max(item.RowLo(), y0), hi = std::min(item.RowHi(), y1);
        for (int y = lo; y <= hi; ++y)
            firstOther[y - y0] = std::min(firstOther[y - y0], k);
    }
    for (int r = 0; r < rows; ++r)
        prefix[r] = static_cast<std::uint32_t>(
            std::lower_bound(FAcrossAt.begin(), FAcrossAt.end(), firstOther[r]) -
            FAcrossAt.begin());
    // The template of the first `count` items across: kept, made when at least
    // six rows of the band use it, else none.
    const auto templateOf = [&](std::uint32_t count) -> const QRgb* {
        for (const TTemplate& t : FTemplates)
            if (t.Count == count)
                return t.Rows.data();
        if (count == 0 || std::count(prefix, prefix + rows, count) < kDotPeriod)
            return nullptr;
        if (FTemplates.size() >= kMaxTemplates)
            FTemplates.erase(FTemplates.begin());
        TTemplate& t = FTemplates.emplace_back();
        t.Count = count;
        t.Rows.resize(static_cast<std::size_t>(width) * kDotPeriod);
        for (int m = 0; m < kDotPeriod; ++m) {
            QRgb* line = t.Rows.data() + static_cast<std::size_t>(m) * width;
            for (std::uint32_t c = 0; c < count; ++c) {
                const std::uint32_t i = FAcross[c];
                const TAxisRun& run = FPending[i];
                if (run.rect) {
                    std::fill_n(line + run.start, run.end - run.start, run.pen);
                } else {
                    const TRowPattern& pattern = FRowPatterns[i];
                    if (pattern.Paint >> m & 1u)
                        line[run.fixed] = pattern.Colour[m];
                }
            }
        }
        return t.Rows.data();
    };
    // Rows from a template, and the first of the other items any of them
    // takes; a row without one is painted whole at once.
    bool fromTemplate[kBandRows];
    std::uint32_t firstPainted = last;
    int m = y0 % kDotPeriod;
    for (int y = y0; y <= y1; ++y) {
        const int r = y - y0;
        const QRgb* rowsOf = templateOf(prefix[r]);
        fromTemplate[r] = rowsOf != nullptr;
        if (rowsOf) {
            std::memcpy(bits + qsizetype(y) * bpl, rowsOf + static_cast<std::size_t>(m) * width,
                        static_cast<std::size_t>(width) * sizeof(QRgb));
            firstPainted = std::min(firstPainted, firstOther[r]);
        } else {
            PaintRow(&FBandItems[first], last - first, y, m, bits, bpl);
        }
        if (++m == kDotPeriod)
            m = 0;
    }
    // The rest of the items, one after the other, each on the rows of a
    // template that it comes after: every pixel is painted by the same items
    // in the same order as row by row, and an item that covers a few rows (a
    // glyph's run, a grid line along the row) is not looked at on every row.
    for (std::uint32_t k = firstPainted; k < last; ++k) {
        const TAxisRun& item = FPending[FBandItems[k]];
        const int lo = std::max(item.RowLo(), y0), hi = std::min(item.RowHi(), y1);
        for (int y = lo; y <= hi;) {
            if (!fromTemplate[y - y0] || firstOther[y - y0] > k) {
                ++y;
                continue;
            }
            int end = y;
            while (end < hi && fromTemplate[end + 1 - y0] && firstOther[end + 1 - y0] <= k)
                ++end;
            PaintRun(item, y, end, bits, bpl);
            y = end + 1;
        }
    }
    return true;
}

TImageCanvas::TRowPattern TImageCanvas::RowPattern(const TAxisRun& run) {
    TRowPattern pattern{};
    for (int m = 0; m < kDotPeriod; ++m) {
        // Rows y with y mod 6 = m lie (m - start) mod 6 steps of the run's
        // direction from its start.
        const long long along =
            ((static_cast<long long>(m) - run.start) % kDotPeriod + kDotPeriod) % kDotPeriod *
            run.dir;
        const int phase =
            static_cast<int>(((run.phase0 + along) % kDotPeriod + kDotPeriod) % kDotPeriod);
        const bool on = !run.dotted || phase < kDotOn;
        pattern.Colour[m] = on ? run.pen : run.gap;
        if (on || run.gaps)
            pattern.Paint |= 1u << m;
    }
    return pattern;
}

void TImageCanvas::PaintRow(const std::uint32_t* items, std::size_t count, int y, int m,
                            uchar* bits, qsizetype bpl) {
    QRgb* line = reinterpret_cast<QRgb*>(bits + qsizetype(y) * bpl);
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t i = items[k];
        const TAxisRun& run = FPending[i];
        if (run.rect) {
            if (y >= run.fixed && y < run.dir)
                std::fill_n(line + run.start, run.end - run.start, run.pen);
        } else if (run.vertical) {
            const TRowPattern& pattern = FRowPatterns[i];
            if (y >= std::min(run.start, run.end) && y <= std::max(run.start, run.end) &&
                (pattern.Paint >> m & 1u))
                line[run.fixed] = pattern.Colour[m];
        } else if (run.fixed == y) {
            PaintRun(run, y, y, bits, bpl);
        }
    }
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
