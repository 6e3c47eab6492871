// What TImageCanvas does itself: the pen position, rectangles, the dispatch of
// segments and ellipses to the 1-pixel and the wide pen, and reading pixels.
// The 1-pixel pen, the wide pen, text and the flood fill each have a file of
// their own (CanvasThinPen.cpp, CanvasWidePen.cpp, CanvasText.cpp,
// CanvasFloodFill.cpp).
#include "ImageCanvas.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdint>

#include "CanvasRaster.h"

namespace kv {

using namespace canvas_detail;

namespace {

// Ellipses whose box is larger than this are left out (they are never drawn by
// the program; Qt would spend its time stroking them far outside the image).
constexpr std::int64_t kMaxEllipseSide = 1 << 16;

} // namespace

TImageCanvas::TImageCanvas(QImage& image) : FImage(image) {}

TImageCanvas::~TImageCanvas() = default;

void TImageCanvas::LineTo(int x, int y) {
    DrawSegment(PenX(), PenY(), x, y);
    TCanvas::MoveTo(x, y);
}

void TImageCanvas::DrawSegment(int x0, int y0, int x1, int y1) {
    if (FImage.isNull())
        return;
    const int width = std::min(DevicePenWidth(), kMaxPenWidth);
    // The 1-pixel pen's dots at scale 1 are the thin rasteriser's own.
    const bool classicDots = PenStyle() == TPenStyle::psDot && width == 1 && DrawScale() == 1;
    if (!classicDots) {
        const std::vector<double> pattern = DashPattern(PenStyle(), PenWidth(), DrawScale());
        if (!pattern.empty()) {
            DashedSegment(x0, y0, x1, y1, width, pattern);
            return;
        }
    }
    if (width > 1)
        WideSegment(x0, y0, x1, y1, width, PixelOfColor(PenColor()));
    else
        ThinSegment(x0, y0, x1, y1);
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
    NormalizeBox(left, top, right, bottom);
    if (FImage.isNull() || left == right || top == bottom)
        return;
    if (BrushStyle() == TBrushStyle::bsSolid)
        FillRect(left, top, right, bottom, BrushColor());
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
    NormalizeBox(left, top, right, bottom);
    const std::int64_t bw = std::int64_t(right) - left, bh = std::int64_t(bottom) - top;
    if (FImage.isNull() || bw < 2 || bh < 2 || bw > kMaxEllipseSide || bh > kMaxEllipseSide)
        return;
    const std::int64_t margin = DevicePenWidth() + 1;
    if (std::int64_t(right) + margin < 0 || std::int64_t(bottom) + margin < 0 ||
        std::int64_t(left) - margin >= FImage.width() ||
        std::int64_t(top) - margin >= FImage.height())
        return;
    Flush();
    if (DevicePenWidth() > 1) {
        WideEllipse(left, top, right, bottom, std::min(DevicePenWidth(), kMaxPenWidth));
        return;
    }
    QPainter p(&FImage);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor::fromRgb(PixelOfColor(PenColor())));
    pen.setWidth(1);
    pen.setCosmetic(true);
    if (PenStyle() == TPenStyle::psDot) {
        pen.setDashPattern({kDotOn, kDotPeriod - kDotOn});
        pen.setCapStyle(Qt::FlatCap);
        if (BrushStyle() == TBrushStyle::bsSolid) {
            p.setBackgroundMode(Qt::OpaqueMode);
            p.setBackground(QColor::fromRgb(PixelOfColor(BrushColor())));
        }
    }
    p.setPen(pen);
    if (BrushStyle() == TBrushStyle::bsSolid)
        p.setBrush(QColor::fromRgb(PixelOfColor(BrushColor())));
    else
        p.setBrush(Qt::NoBrush);
    // Qt's outline of a w x h box covers w + 1 columns; the box here covers
    // right - left.
    p.drawEllipse(QRect(left, top, int(bw - 1), int(bh - 1)));
}

TColor TImageCanvas::Pixel(int x, int y) {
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

void TImageCanvas::RecolorRun(int y, int x0, int x1, TColor from, TColor to) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, FImage.width() - 1);
    if (y < 0 || y >= FImage.height() || x0 > x1)
        return;
    Flush();
    QRgb* row = reinterpret_cast<QRgb*>(FImage.scanLine(y));
    const QRgb t = PixelOfColor(to);
    for (int x = x0; x <= x1; ++x)
        if (ColorOfPixel(row[x]) == from)
            row[x] = t;
}

} // namespace kv
