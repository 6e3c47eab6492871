// The drawing surface the graph pass paints on. It owns the persistent pen,
// brush and font state: a setting stays until it is changed, from one drawing
// step to the next and from one paint to the next. TImageCanvas draws into a
// QImage; TVectorCanvas draws paths and text through a QPainter (SVG, PDF,
// printer); tests wrap a canvas in a recorder that logs every call.
#pragma once

#include <string>
#include <vector>

#include "Types.h"

namespace kv {

enum class TPenStyle { psSolid, psDot };
enum class TBrushStyle { bsSolid, bsClear };

// A point in pixel units that need not be whole: (0, 0) is the top-left corner
// of the top-left pixel, so the centre of pixel (col, row) is (col + 0.5,
// row + 0.5).
struct TCanvasPoint {
    double x = 0;
    double y = 0;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Pen: colour, width in pixels, solid or dotted (a pen wider than one pixel
    // always draws solid).
    virtual void SetPenColor(TColor c) = 0;
    virtual void SetPenWidth(int w) = 0;
    virtual void SetPenStyle(TPenStyle s) = 0;
    // Setting the brush colour also makes a clear brush solid.
    virtual void SetBrushColor(TColor c) = 0;
    virtual void SetBrushStyle(TBrushStyle s) = 0;
    virtual void SetFontColor(TColor c) = 0;
    virtual void SetFontBold(bool bold) = 0;

    virtual TColor PenColor() const = 0;
    virtual int PenWidth() const = 0;
    virtual TPenStyle PenStyle() const = 0;
    virtual TColor BrushColor() const = 0;
    virtual TBrushStyle BrushStyle() const = 0;
    virtual TColor FontColor() const = 0;
    virtual bool FontBold() const = 0;

    virtual void MoveTo(int x, int y) = 0;
    // Line from the pen position to (x, y); the end pixel is not painted.
    virtual void LineTo(int x, int y) = 0;
    // Covers columns left..right-1 and rows top..bottom-1: outlined with the pen,
    // filled with the brush unless it is clear.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // The ellipse inscribed in the same box as Rectangle.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // Text (UTF-8) with its top-left corner at (x, y); on a box of the brush
    // colour when the brush is solid.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Pixel colour; a point outside the bitmap reads as an impossible colour
    // (0xFFFFFFFF) that matches nothing drawn. Not const: a canvas that queues
    // drawing paints the queue into the picture first.
    virtual TColor Pixel(int x, int y) = 0;
    // Fills, with the brush colour, the 4-connected area of colour c containing
    // (x, y). Nothing happens when (x, y) is outside or not of colour c, or
    // when the brush is clear.
    virtual void FloodFill(int x, int y, TColor c) = 0;

    // Whether the canvas has pixels that Pixel reads and FloodFill fills. A
    // canvas without them (a vector picture) is shaded with FillSurface
    // instead, over an area whose outline the drawing computes.
    virtual bool HasPixels() const { return true; }
    // Fills, with the brush colour, what is of colour c inside the convex
    // polygon: the flood fill of an area whose outline is known, for a canvas
    // without pixels. Does nothing on a canvas with pixels.
    virtual void FillSurface(const std::vector<TCanvasPoint>& polygon, TColor c) {
        (void)polygon;
        (void)c;
    }
};

inline constexpr TColor kNoPixel = 0xFFFFFFFFu;

} // namespace kv
