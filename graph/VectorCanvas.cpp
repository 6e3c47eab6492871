#include "VectorCanvas.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cstdint>

#include "CanvasRaster.h"
#include "Fonts.h"
#include "ImageCanvas.h"

namespace kv {

using namespace canvas_detail;

namespace {

// Ellipses whose box is larger than this are left out, as on a bitmap.
constexpr std::int64_t kMaxEllipseSide = 1 << 16;
// Segments are cut to the picture and this many pixels around it: the level
// line's ends may lie far away, and a picture file need not carry them.
constexpr double kMargin = 64;

QColor ColorOf(TColor c) {
    return QColor::fromRgb(PixelOfColor(c));
}

// A wide pen draws solid whatever its style, as on a bitmap.
bool Wide(int penWidth) {
    return penWidth > 1;
}

// Where a pixel coordinate of the pen's path lies in pixel units: a 1-pixel pen
// and every pen of odd width are centred on the pixel's centre; a pen of even
// width w covers w/2 pixels before the pixel and w/2 - 1 after it, so it is
// centred on the pixel's top-left corner.
double PenOffset(int penWidth) {
    return Wide(penWidth) && penWidth % 2 == 0 ? 0.0 : 0.5;
}

// Cuts the segment p0-p1 to the rectangle (Liang-Barsky); false when nothing
// of it lies inside.
bool ClipSegment(QPointF& p0, QPointF& p1, const QRectF& r) {
    const double dx = p1.x() - p0.x(), dy = p1.y() - p0.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {p0.x() - r.left(), r.right() - p0.x(), p0.y() - r.top(),
                         r.bottom() - p0.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF a = p0;
    p0 = a + QPointF(dx, dy) * t0;
    p1 = a + QPointF(dx, dy) * t1;
    return true;
}

} // namespace

TVectorCanvas::TVectorCanvas(QPainter& painter, int width, int height)
    : FPainter(painter), FWidth(std::max(width, 0)), FHeight(std::max(height, 0)) {}

TVectorCanvas::~TVectorCanvas() = default;

void TVectorCanvas::LineTo(int x, int y) {
    if (x != FPenX || y != FPenY)
        Add({TKind::Segment, FState, FPenX, FPenY, x, y, {}, {}, 0});
    FPenX = x;
    FPenY = y;
}

void TVectorCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    if (left == right || top == bottom)
        return;
    Add({TKind::Rectangle, FState, left, top, right, bottom, {}, {}, 0});
}

void TVectorCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const std::int64_t bw = std::int64_t(right) - left, bh = std::int64_t(bottom) - top;
    if (bw < 2 || bh < 2 || bw > kMaxEllipseSide || bh > kMaxEllipseSide)
        return;
    if (right < -kMargin || bottom < -kMargin || left > FWidth + kMargin || top > FHeight + kMargin)
        return;
    Add({TKind::Ellipse, FState, left, top, right, bottom, {}, {}, 0});
}

void TVectorCanvas::TextOut(int x, int y, const std::string& text) {
    // Fonts need the GUI application, as on a bitmap.
    if (text.empty() || !HaveGuiApplication() || x >= FWidth || y >= FHeight)
        return;
    Add({TKind::Text, FState, x, y, 0, 0, text, {}, 0});
}

TColor TVectorCanvas::Pixel(int, int) {
    return kNoPixel;
}

void TVectorCanvas::FloodFill(int, int, TColor) {}

void TVectorCanvas::FillSurface(const std::vector<TCanvasPoint>& polygon, TColor c) {
    if (FState.BrushStyle == TBrushStyle::bsClear || polygon.size() < 3)
        return;
    Add({TKind::Surface, FState, 0, 0, 0, 0, {}, polygon, c & 0xFFFFFF});
}

void TVectorCanvas::Discard() {
    FOps.clear();
}

const QFont& TVectorCanvas::Font(bool bold) {
    if (!FFontsReady) {
        FRegularFont = CanvasDefaultFont();
        FBoldFont = FRegularFont;
        FBoldFont.setBold(true);
        FFontsReady = true;
    }
    return bold ? FBoldFont : FRegularFont;
}

void TVectorCanvas::Finish() {
    FPainter.save();
    FPainter.setRenderHint(QPainter::Antialiasing, true);
    std::size_t k = 0;
    while (k < FOps.size()) {
        const TOp& op = FOps[k];
        switch (op.Kind) {
        case TKind::Segment: {
            // A run of segments drawn with one pen becomes one path.
            std::size_t last = k + 1;
            while (last < FOps.size() && FOps[last].Kind == TKind::Segment &&
                   FOps[last].State.PenColor == op.State.PenColor &&
                   FOps[last].State.PenWidth == op.State.PenWidth &&
                   FOps[last].State.PenStyle == op.State.PenStyle)
                ++last;
            PaintSegments(k, last);
            k = last;
            continue;
        }
        case TKind::Rectangle:
            PaintRectangle(k);
            break;
        case TKind::Ellipse:
            PaintEllipse(op);
            break;
        case TKind::Text:
            PaintText(k);
            break;
        case TKind::Surface:
            // Painted under what came before it, by PaintSurfaces.
            break;
        }
        ++k;
    }
    FPainter.restore();
    FOps.clear();
}

namespace {

QPen PenOf(TColor color, int width, TPenStyle style) {
    QPen pen(ColorOf(color));
    pen.setJoinStyle(Qt::MiterJoin);
    if (Wide(width)) {
        pen.setWidth(std::min(width, kMaxPenWidth));
        pen.setCapStyle(Qt::SquareCap);
        return pen;
    }
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    if (style == TPenStyle::psDot)
        pen.setDashPattern({double(kDotOn), double(kDotPeriod - kDotOn)});
    return pen;
}

} // namespace

void TVectorCanvas::PaintSegments(std::size_t first, std::size_t last) {
    const TState& state = FOps[first].State;
    const double off = PenOffset(state.PenWidth);
    const QRectF bounds(-kMargin, -kMargin, FWidth + 2 * kMargin, FHeight + 2 * kMargin);
    QPainterPath path;
    for (std::size_t k = first; k < last; ++k) {
        const TOp& op = FOps[k];
        QPointF p0(op.x0 + off, op.y0 + off), p1(op.x1 + off, op.y1 + off);
        if (!ClipSegment(p0, p1, bounds))
            continue;
        if (path.elementCount() == 0 || path.currentPosition() != p0)
            path.moveTo(p0);
        path.lineTo(p1);
    }
    if (path.isEmpty())
        return;
    FPainter.setPen(PenOf(state.PenColor, state.PenWidth, state.PenStyle));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawPath(path);
}

void TVectorCanvas::PaintSurfaces(std::size_t k, double left, double top, double right,
                                  double bottom, TColor c) {
    const QRectF box(left, top, right - left, bottom - top);
    // Backwards: where two fills overlap, the first one wins, as the second
    // finds no surface colour left there.
    for (std::size_t f = FOps.size(); f-- > k + 1;) {
        const TOp& fill = FOps[f];
        if (fill.Kind != TKind::Surface || fill.Surface != c)
            continue;
        QPolygonF polygon;
        for (const TCanvasPoint& p : fill.Polygon)
            polygon << QPointF(p.x, p.y);
        const QRectF extent = polygon.boundingRect();
        if (!extent.intersects(box))
            continue;
        if (!box.contains(extent))
            polygon = polygon.intersected(QPolygonF(box));
        if (polygon.size() < 3)
            continue;
        FPainter.setPen(Qt::NoPen);
        FPainter.setBrush(ColorOf(fill.State.BrushColor));
        FPainter.drawPolygon(polygon);
    }
}

void TVectorCanvas::PaintRectangle(std::size_t k) {
    const TOp& op = FOps[k];
    if (op.State.BrushStyle == TBrushStyle::bsSolid) {
        // Cut to the picture: the white fill of a paint covers all of it.
        const double l = std::max<double>(op.x0, -kMargin), t = std::max<double>(op.y0, -kMargin);
        const double r = std::min<double>(op.x1, FWidth + kMargin);
        const double b = std::min<double>(op.y1, FHeight + kMargin);
        if (l < r && t < b) {
            FPainter.setPen(Qt::NoPen);
            FPainter.setBrush(ColorOf(op.State.BrushColor));
            FPainter.drawRect(QRectF(l, t, r - l, b - t));
            // An outline of another colour lies over the shading; one of the
            // surface's colour is shaded with the rest.
            if (op.State.PenColor == op.State.BrushColor)
                PaintOutline(op);
            PaintSurfaces(k, l, t, r, b, op.State.BrushColor);
            if (op.State.PenColor == op.State.BrushColor)
                return;
        }
    }
    PaintOutline(op);
}

void TVectorCanvas::PaintOutline(const TOp& op) {
    // The outline runs through the outermost columns and rows of the box.
    const double off = PenOffset(op.State.PenWidth);
    const double l = op.x0 + off, t = op.y0 + off;
    const double r = op.x1 - 1 + off, b = op.y1 - 1 + off;
    QPainterPath path;
    if (l == r && t == b) {
        path.moveTo(l, t);
        path.lineTo(l + 1, t);
    } else {
        path.moveTo(l, t);
        path.lineTo(r, t);
        path.lineTo(r, b);
        path.lineTo(l, b);
        path.closeSubpath();
    }
    FPainter.setPen(PenOf(op.State.PenColor, op.State.PenWidth, op.State.PenStyle));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawPath(path);
}

void TVectorCanvas::PaintEllipse(const TOp& op) {
    // The outline lies inside the box: its outer edge touches the box.
    const int w = Wide(op.State.PenWidth) ? std::min(op.State.PenWidth, kMaxPenWidth) : 1;
    const QPointF centre((op.x0 + op.x1) / 2.0, (op.y0 + op.y1) / 2.0);
    const double rx = std::max((op.x1 - op.x0 - w) / 2.0, 0.25);
    const double ry = std::max((op.y1 - op.y0 - w) / 2.0, 0.25);
    FPainter.setPen(PenOf(op.State.PenColor, op.State.PenWidth, op.State.PenStyle));
    if (op.State.BrushStyle == TBrushStyle::bsSolid)
        FPainter.setBrush(ColorOf(op.State.BrushColor));
    else
        FPainter.setBrush(Qt::NoBrush);
    FPainter.drawEllipse(centre, rx, ry);
}

void TVectorCanvas::PaintText(std::size_t k) {
    const TOp& op = FOps[k];
    const QFont& font = Font(op.State.FontBold);
    const QFontMetrics fm(font);
    const QString s = QString::fromUtf8(op.Text.data(), qsizetype(op.Text.size()));
    const int width = fm.horizontalAdvance(s), height = fm.height();
    if (std::int64_t(op.x0) + width <= 0 || std::int64_t(op.y0) + height <= 0)
        return;
    if (op.State.BrushStyle == TBrushStyle::bsSolid) {
        FPainter.setPen(Qt::NoPen);
        FPainter.setBrush(ColorOf(op.State.BrushColor));
        FPainter.drawRect(QRectF(op.x0, op.y0, width, height));
        PaintSurfaces(k, op.x0, op.y0, op.x0 + width, op.y0 + height, op.State.BrushColor);
    }
    FPainter.setFont(font);
    FPainter.setPen(ColorOf(op.State.FontColor));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawText(QPointF(op.x0, op.y0 + fm.ascent()), s);
}

void PaintGraphVector(QPainter& painter, int width, int height, const TTask& task, TGraphView& view,
                      const TGraphOptions& options) {
    // Lines run up to 64 pixels past the picture; on a page or a printer
    // nothing else cuts them off. An SVG's own size does (and Qt's SVG engine
    // writes no clipping).
    painter.save();
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::SVG)
        painter.setClipRect(QRect(0, 0, width, height), Qt::IntersectClip);
    TVectorCanvas canvas(painter, width, height);
    for (int pass = 0; pass < 2; ++pass) {
        canvas.Discard();
        PaintCanvas(canvas, task, view, options);
    }
    canvas.Finish();
    painter.restore();
}

} // namespace kv
