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
// Horizontal and vertical 1-pixel lines (the grid) are queued and painted
// together, band of rows by band of rows, by the next operation that needs the
// pixels: a vertical line alone would touch a new page of memory on every row.
// The result is the same as painting them one by one in order. Whoever reads or
// writes the QImage directly calls Flush() first (TBitmap does).
//
// The members are defined by job: ImageCanvas.cpp (pen position, rectangles,
// ellipses, pixels), CanvasThinPen.cpp (the 1-pixel pen and the queue),
// CanvasWidePen.cpp, CanvasText.cpp (the text-shape cache) and
// CanvasFloodFill.cpp.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <unordered_map>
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
    // Paints the pixels of colour from in row y, columns x0 to x1 (both
    // included, clipped to the bitmap), in colour to.
    void RecolorRun(int y, int x0, int x1, TColor from, TColor to);
    // Fills, with the brush colour, the 4-connected area of colour c containing
    // (x, y). Nothing happens when (x, y) is outside or not of colour c, or
    // when the brush is clear.
    void FloodFill(int x, int y, TColor c);

    // Paints the queued lines into the image.
    void Flush();
    // Forgets the queued lines (the image is about to be replaced).
    void DiscardPending() { FPending.clear(); }

private:
    // A queued horizontal or vertical 1-pixel line, already clipped: the varying
    // coordinate runs from start to end in steps of dir; the dot pattern's phase
    // at start is phase0.
    struct TAxisRun {
        bool vertical;
        int fixed;
        int start, end, dir;
        int phase0;
        QRgb pen, gap;
        bool dotted, gaps;
    };
    static void PaintRun(const TAxisRun& run, int rowLo, int rowHi, uchar* bits, qsizetype bpl);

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

    std::vector<TAxisRun> FPending;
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
