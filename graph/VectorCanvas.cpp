#include "VectorCanvas.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPen>

#include <algorithm>
#include <cstdint>

#include "CanvasRaster.h"
#include "Fonts.h"
#include "ImageCanvas.h"
#include "VectorPath.h"

namespace kv {

using namespace canvas_detail;
using namespace graph_detail;

namespace {

// Ellipses whose box is larger than this are left out, as on a bitmap.
constexpr std::int64_t kMaxEllipseSide = 1 << 16;
// Segments are cut to the picture and this many pixels around it: the level
// line's ends may lie far away, and a picture file need not carry them.
constexpr double kMargin = 64;

QColor ColorOf(TColor c) {
    return QColor::fromRgb(PixelOfColor(c));
}

// The pen of a path: width is the pen's width on the canvas, pattern its
// dashes (DashPattern; empty for a line drawn whole).
QPen PenOf(TColor color, int width, const std::vector<double>& pattern) {
    QPen pen(ColorOf(color));
    pen.setJoinStyle(Qt::MiterJoin);
    width = std::min(width, kMaxPenWidth);
    if (Wide(width)) {
        pen.setWidth(width);
        pen.setCapStyle(Qt::SquareCap);
    } else {
        pen.setWidth(1);
        pen.setCapStyle(Qt::FlatCap);
    }
    if (!pattern.empty()) {
        // Qt counts a dash pattern in pen widths; dashes end flat, as on a
        // bitmap.
        pen.setCapStyle(Qt::FlatCap);
        QList<qreal> dashes;
        for (double length : pattern)
            dashes << length / pen.widthF();
        pen.setDashPattern(dashes);
    }
    return pen;
}

} // namespace

TVectorCanvas::TVectorCanvas(QPainter& painter, int width, int height)
    : FPainter(painter), FWidth(std::max(width, 0)), FHeight(std::max(height, 0)) {
    FPainter.save();
    FPainter.setRenderHint(QPainter::Antialiasing, true);
}

TVectorCanvas::~TVectorCanvas() {
    if (FPainter.isActive())
        Finish();
}

void TVectorCanvas::Finish() {
    if (FFinished)
        return;
    FlushPath();
    FPainter.restore();
    FFinished = true;
}

void TVectorCanvas::FlushPath() {
    if (FPath.isEmpty())
        return;
    FPainter.setPen(PenOf(FPathColor, FPathWidth, FPathPattern));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawPath(FPath);
    FPath.clear();
}

void TVectorCanvas::LineTo(int x, int y) {
    const int x0 = PenX(), y0 = PenY();
    TCanvas::MoveTo(x, y);
    if (FFinished || (x == x0 && y == y0))
        return;
    if (!FPath.isEmpty() && (PenColor() != FPathColor || DevicePenWidth() != FPathWidth ||
                             DashPattern(PenStyle(), PenWidth(), DrawScale()) != FPathPattern))
        FlushPath();
    FPathColor = PenColor();
    FPathWidth = DevicePenWidth();
    FPathPattern = DashPattern(PenStyle(), PenWidth(), DrawScale());
    const double off = PenOffset(FPathWidth);
    const QRectF bounds(-kMargin, -kMargin, FWidth + 2 * kMargin, FHeight + 2 * kMargin);
    double ax = x0 + off, ay = y0 + off, bx = x + off, by = y + off;
    if (!ClipSegment(ax, ay, bx, by, bounds.left(), bounds.top(), bounds.right(), bounds.bottom()))
        return;
    const QPointF p0(ax, ay), p1(bx, by);
    if (FPath.elementCount() == 0 || FPath.currentPosition() != p0)
        FPath.moveTo(p0);
    FPath.lineTo(p1);
}

void TVectorCanvas::Rectangle(int left, int top, int right, int bottom) {
    NormalizeBox(left, top, right, bottom);
    if (FFinished || left == right || top == bottom)
        return;
    FlushPath();
    if (BrushStyle() == TBrushStyle::bsSolid) {
        // Cut to the picture: the white fill of a paint covers all of it.
        const double l = std::max<double>(left, -kMargin), t = std::max<double>(top, -kMargin);
        const double r = std::min<double>(right, FWidth + kMargin);
        const double b = std::min<double>(bottom, FHeight + kMargin);
        if (l < r && t < b) {
            FPainter.setPen(Qt::NoPen);
            FPainter.setBrush(ColorOf(BrushColor()));
            FPainter.drawRect(QRectF(l, t, r - l, b - t));
            // A box over the whole picture is a new background: the shading
            // under it is gone.
            if (l <= 0 && t <= 0 && r >= FWidth && b >= FHeight)
                FShades.clear();
            // An outline of the brush's colour is part of the box, shading
            // and all; one of another colour lies over the shading.
            const bool sameColor = PenColor() == BrushColor();
            if (sameColor)
                PaintOutline(left, top, right, bottom);
            ReshadeBox(l, t, r, b, BrushColor());
            if (sameColor)
                return;
        }
    }
    PaintOutline(left, top, right, bottom);
}

void TVectorCanvas::PaintOutline(int left, int top, int right, int bottom) {
    // The outline runs through the outermost columns and rows of the box.
    const double off = PenOffset(DevicePenWidth());
    const double l = left + off, t = top + off;
    const double r = right - 1 + off, b = bottom - 1 + off;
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
    FPainter.setPen(
        PenOf(PenColor(), DevicePenWidth(), DashPattern(PenStyle(), PenWidth(), DrawScale())));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawPath(path);
}

void TVectorCanvas::Ellipse(int left, int top, int right, int bottom) {
    NormalizeBox(left, top, right, bottom);
    const std::int64_t bw = std::int64_t(right) - left, bh = std::int64_t(bottom) - top;
    if (FFinished || bw < 2 || bh < 2 || bw > kMaxEllipseSide || bh > kMaxEllipseSide)
        return;
    if (right < -kMargin || bottom < -kMargin || left > FWidth + kMargin || top > FHeight + kMargin)
        return;
    FlushPath();
    // The outline lies inside the box: its outer edge touches the box.
    const int w = Wide(DevicePenWidth()) ? std::min(DevicePenWidth(), kMaxPenWidth) : 1;
    const QPointF centre((left + double(right)) / 2.0, (top + double(bottom)) / 2.0);
    const double rx = std::max((double(bw) - w) / 2.0, 0.25);
    const double ry = std::max((double(bh) - w) / 2.0, 0.25);
    FPainter.setPen(
        PenOf(PenColor(), DevicePenWidth(), DashPattern(PenStyle(), PenWidth(), DrawScale())));
    if (BrushStyle() == TBrushStyle::bsSolid)
        FPainter.setBrush(ColorOf(BrushColor()));
    else
        FPainter.setBrush(Qt::NoBrush);
    FPainter.drawEllipse(centre, rx, ry);
}

void TVectorCanvas::TextOut(int x, int y, const std::string& text) {
    // Fonts need the GUI application, as on a bitmap.
    if (FFinished || text.empty() || !HaveGuiApplication() || x >= FWidth || y >= FHeight)
        return;
    const QFont& font = CurrentFont();
    const QFontMetrics fm(font);
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const int width = fm.horizontalAdvance(s), height = fm.height();
    if (std::int64_t(x) + width <= 0 || std::int64_t(y) + height <= 0)
        return;
    FlushPath();
    if (BrushStyle() == TBrushStyle::bsSolid) {
        FPainter.setPen(Qt::NoPen);
        FPainter.setBrush(ColorOf(BrushColor()));
        FPainter.drawRect(QRectF(x, y, width, height));
        ReshadeBox(x, y, x + width, y + height, BrushColor());
    }
    FPainter.setFont(font);
    FPainter.setPen(ColorOf(FontColor()));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawText(QPointF(x, y + fm.ascent()), s);
}

void TVectorCanvas::ShadeRegion(const std::vector<TCanvasPoint>& polygon, TColor c) {
    if (FFinished || polygon.size() < 3)
        return;
    FlushPath();
    TShade shade{{}, c & 0xFFFFFF};
    for (const TCanvasPoint& p : polygon)
        shade.Polygon << QPointF(p.x, p.y);
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(ColorOf(shade.Color));
    FPainter.drawPolygon(shade.Polygon);
    FShades.push_back(std::move(shade));
}

void TVectorCanvas::ReshadeBox(double left, double top, double right, double bottom, TColor c) {
    // The shading covers what was white; a box of another colour stays as it
    // is drawn.
    if (c != clWhite)
        return;
    const QRectF box(left, top, right - left, bottom - top);
    for (const TShade& shade : FShades) {
        if (!shade.Polygon.boundingRect().intersects(box))
            continue;
        const QPolygonF part = shade.Polygon.intersected(QPolygonF(box));
        if (part.size() < 3)
            continue;
        FPainter.setPen(Qt::NoPen);
        FPainter.setBrush(ColorOf(shade.Color));
        FPainter.drawPolygon(part);
    }
}

void PaintGraphVector(QPainter& painter, int width, int height, const TTask& task, TGraphView& view,
                      const TGraphOptions& options) {
    // Lines run up to 64 pixels past the picture; on a page or a printer
    // nothing else cuts them off. An SVG's own size does (and Qt's SVG engine
    // writes no clipping).
    painter.save();
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::SVG)
        painter.setClipRect(QRect(0, 0, width, height), Qt::IntersectClip);
    {
        TVectorCanvas canvas(painter, width, height);
        PaintCanvas(canvas, task, view, options);
        canvas.Finish();
    }
    painter.restore();
}

} // namespace kv
