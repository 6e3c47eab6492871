// The canvas of a TBitmap: draws into a QImage of Format_RGB32 with the
// behaviour the drawing code relies on. Nothing is antialiased, so every pixel
// is one of the colours drawn. Lines of a 1-pixel pen are rasterised here (the
// end pixel is left out; a dotted pen is 3 pixels on, 3 off, the gaps painted
// in the brush colour when the brush is solid); wider pens draw solid lines
// with square ends that include both end points. Pixels, rectangles and the
// flood fill work on the scanlines directly, and so do ellipses of a wide pen;
// only 1-pixel ellipses and text go through QPainter. Coordinates may be
// anything an int holds: what falls outside the image is clipped, and no
// arithmetic on them overflows.
//
// Filled rectangles (the white of a paint, text boxes, the squares and
// horizontal or vertical stretches of a wide pen), the glyphs of texts and
// horizontal and vertical 1-pixel lines (the grid) are queued and painted
// together, band of rows by band of rows, by the next operation that needs the
// pixels: a vertical line alone would touch a new page of memory on every row,
// and the grid painted with the white under it writes each row once while it
// is in the cache; the rows only the white and lines across a band cross
// repeat every six rows (the dots' period) and are copied from rows painted
// once. A rectangle over the whole image drops what was queued before it. The
// result is the same as painting them one by one in order.
// Whoever reads or writes the QImage directly calls Flush() first (TBitmap
// does).
//
// The members are defined by job: ImageCanvas.cpp (pen position, rectangles,
// ellipses, pixels), CanvasThinPen.cpp (the 1-pixel pen and the queue),
// CanvasWidePen.cpp, CanvasText.cpp (the text-shape cache) and
// CanvasFloodFill.cpp.
#pragma once

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Canvas.h"

namespace kv {

class TImageCanvas final : public TCanvas {
public:
    // The canvas draws into image, which must outlive it; the image may be
    // replaced (resized) between calls.
    explicit TImageCanvas(QImage& image);
    ~TImageCanvas() override;

    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }

    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const std::string& text) override;
    TImageCanvas* Raster() override { return this; }

    // Pixel colour; a point outside the bitmap reads as an impossible colour
    // (kNoPixel) that matches nothing drawn.
    TColor Pixel(int x, int y);
    // Paints one pixel in colour c; nothing for a point outside the bitmap.
    void SetPixel(int x, int y, TColor c);
    // Fills, with the brush colour, the 4-connected area of colour c containing
    // (x, y). Nothing happens when (x, y) is outside or not of colour c, or
    // when the brush is clear.
    void FloodFill(int x, int y, TColor c);

    // Paints the queued lines into the image.
    void Flush() {
        if (!FPending.empty())
            FlushPending();
    }
    // The image with the queue painted in, for a step that reads and writes
    // many pixels directly (Pixel and SetPixel one by one cost a call each).
    QImage& Pixels() {
        Flush();
        FAllChanged = true;
        return FImage;
    }

    // The record of what the drawing changes, for putting a picture back
    // where a frame drew over it (TBitmap::CopyFrom): StartRecord starts an
    // empty one; from then on every operation notes the columns of each row
    // it may paint (a few more at most, never fewer). Changed(y) gives row
    // y's columns first..last; first > last when the row is unchanged.
    void StartRecord();
    void StopRecord() { FRecording = false; }
    bool Recording() const { return FRecording; }
    std::pair<int, int> Changed(int y) const {
        if (FAllChanged)
            return {0, FImage.width() - 1};
        return FChanged[static_cast<std::size_t>(y)];
    }
    // Forgets the queued lines (the image is about to be replaced).
    void DiscardPending() { FPending.clear(); }

private:
    // A queued horizontal or vertical 1-pixel line, already clipped: the varying
    // coordinate runs from start to end in steps of dir; the dot pattern's phase
    // at start is phase0. Or (rect) a filled rectangle, already clipped and not
    // empty: columns start..end-1 of rows fixed..dir-1 in colour pen.
    struct TAxisRun {
        bool rect;
        bool vertical;
        int fixed;
        int start, end, dir;
        int phase0;
        QRgb pen, gap;
        bool dotted, gaps;
        // The rows the item covers.
        int RowLo() const { return rect ? fixed : vertical ? std::min(start, end) : fixed; }
        int RowHi() const { return rect ? dir - 1 : vertical ? std::max(start, end) : fixed; }
    };
    static void PaintRun(const TAxisRun& run, int rowLo, int rowHi, uchar* bits, qsizetype bpl);
    // A vertical line's pixels by row: row y takes Colour[y mod 6] when bit
    // y mod 6 of Paint is set (a dot, or a gap painted in the brush colour).
    struct TRowPattern {
        QRgb Colour[6];
        unsigned Paint;
    };
    static TRowPattern RowPattern(const TAxisRun& run);
    // Row y (y mod 6 = m) as the queued items items[0..count-1] paint it, in
    // that order.
    void PaintRow(const std::uint32_t* items, std::size_t count, int y, int m, uchar* bits,
                  qsizetype bpl);
    // Band y0..y1 (its items FBandItems[first..last-1]) from rows painted
    // once and copied, when it can be; false when it cannot.
    bool PaintBandFromTemplate(std::uint32_t first, std::uint32_t last, int y0, int y1, uchar* bits,
                               qsizetype bpl);
    // Queues a rectangle clipped to the image; a whole image's one replaces the
    // queue.
    void QueueRect(int left, int top, int right, int bottom, QRgb colour);
    void Queue(const TAxisRun& item);
    void FlushPending();

    // One segment with the current pen; draws the end pixel only for wide pens.
    void DrawSegment(int x0, int y0, int x1, int y1);
    void ThinSegment(int x0, int y0, int x1, int y1);
    void WideSegment(int x0, int y0, int x1, int y1, int width, QRgb colour);
    // A dashed or scaled dotted pen: the lengths on of the pattern (pixels
    // along the line, see DashPattern) drawn as width-wide segments; a dotted
    // pen's gaps in the brush colour when the brush is solid.
    void DashedSegment(int x0, int y0, int x1, int y1, int width,
                       const std::vector<double>& pattern);
    void WideEllipse(int left, int top, int right, int bottom, int width);
    void FillRect(int left, int top, int right, int bottom, TColor c);

    // A text as the font draws it: the box (advance x line height) and the
    // pixels its glyphs cover, as runs relative to the box's top-left corner
    // (they may stick out of the box).
    struct TTextShape {
        int width = 0, height = 0;
        struct TRun {
            int dy, dx0, dx1; // row and columns dx0..dx1 inclusive
        };
        std::vector<TRun> runs;
    };
    const TTextShape& TextShape(const std::string& text);

    QImage& FImage;

    // Notes columns left..right of rows top..bottom (clipped here) as changed.
    void Note(int left, int top, int right, int bottom) {
        if (FRecording && !FAllChanged)
            NoteRows(left, top, right, bottom);
    }
    void NoteRows(int left, int top, int right, int bottom);

    std::vector<TAxisRun> FPending;
    bool FRecording = false;
    bool FAllChanged = false;
    std::vector<std::pair<int, int>> FChanged;
    // Scratch of Flush: the queued items of each band, in order.
    std::vector<std::uint32_t> FBandStart, FBandItems;
    std::vector<TRowPattern> FRowPatterns; // of the queued vertical lines, by item
    // Scratch of PaintBandFromTemplate: a band's items across it (by item and
    // by place in the band) and its other ones (by place); six rows painted
    // from the first Count items across FTemplateKey.
    std::vector<std::uint32_t> FAcross, FAcrossAt, FPartial, FTemplateKey;
    struct TTemplate {
        std::uint32_t Count; // of the items across
        std::vector<QRgb> Rows;
    };
    std::vector<TTemplate> FTemplates;
    std::vector<std::int64_t> FMinor; // scratch of WideSegment

    // Shapes of the texts drawn so far, by boldness, size and text: the labels of one
    // pass are those of the next, and a shape is drawn by plain pixel runs.
    std::unordered_map<std::string, TTextShape> FTextShapes;
};

inline constexpr TColor kNoPixel = 0xFFFFFFFFu;

// QImage pixel (0xAARRGGBB) and colour value ($00BBGGRR) conversions.
constexpr unsigned int PixelOfColor(TColor c) {
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr TColor ColorOfPixel(unsigned int p) {
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

} // namespace kv
