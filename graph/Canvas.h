// The drawing surface the graph pass paints on. It owns the pen, brush and
// font state and the fonts: a setting stays until it is changed, and every
// drawing step of the pass sets the ones it uses, so a picture does not depend
// on what was painted before it. TImageCanvas draws into a QImage; TVectorCanvas
// draws paths and text through a QPainter (SVG, PDF, printer); tests wrap a
// canvas in a recorder that logs every call.
#pragma once

#include <QFont>

#include <string>
#include <unordered_map>
#include <vector>

#include "Palette.h"
#include "Types.h"

namespace kv {

class TImageCanvas;

// A dotted pen is 3 pixels on, 3 off (a 1-pixel pen; a wider one draws
// solid); a dashed pen draws long dashes and a dash-dotted one long dashes with
// a short one between them, at any width.
enum class TPenStyle { psSolid, psDot, psDash, psDashDot };
enum class TBrushStyle { bsSolid, bsClear };

// A point in pixel units that need not be whole: (0, 0) is the top-left corner
// of the top-left pixel, so the centre of pixel (col, row) is (col + 0.5,
// row + 0.5).
struct TCanvasPoint {
    double x = 0;
    double y = 0;
};

// The box a text covers from its top-left corner: its advance and the font's
// line height, in pixels.
struct TTextExtent {
    int Width = 0;
    int Height = 0;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // The drawing scale: how many pixels of this canvas a pixel of the design
    // size (684 x 595) takes. Pen widths and the font's size follow it, and the
    // steps of the pass scale their own offsets with Px, so a picture drawn at
    // scale 2 is the design picture twice as large. 1 by default; a scale
    // that is not a positive finite number counts as 1.
    void SetDrawScale(double scale);
    double DrawScale() const { return FDrawScale; }
    // n pixels of the design size on this canvas: n itself at scale 1, else
    // n times the scale rounded to the nearest.
    int Px(int n) const;
    // The pen's width on this canvas: PenWidth() scaled, at least 1.
    int DevicePenWidth() const;

    // The colours and styles the pass draws with (Palette.h); the classic
    // ones by default. The pass sets them from its options.
    void SetPalette(TPaletteKind kind) { FPalette = &GraphPalette(kind); }
    const TGraphPalette& Palette() const { return *FPalette; }

    // Pen: colour, width in pixels, solid or dotted (a pen wider than one pixel
    // always draws solid). A new canvas has a black solid pen of width 1, a
    // white solid brush and the default font, regular and black. Virtual only
    // so that a recorder can log them.
    virtual void SetPenColor(TColor c) { FPenColor = c & 0xFFFFFF; }
    virtual void SetPenWidth(int w) { FPenWidth = w; }
    virtual void SetPenStyle(TPenStyle s) { FPenStyle = s; }
    // Setting the brush colour also makes a clear brush solid.
    virtual void SetBrushColor(TColor c) {
        FBrushColor = c & 0xFFFFFF;
        FBrushStyle = TBrushStyle::bsSolid;
    }
    virtual void SetBrushStyle(TBrushStyle s) { FBrushStyle = s; }
    virtual void SetFontColor(TColor c) { FFontColor = c & 0xFFFFFF; }
    virtual void SetFontBold(bool bold) { FFontBold = bold; }

    virtual TColor PenColor() const { return FPenColor; }
    virtual int PenWidth() const { return FPenWidth; }
    virtual TPenStyle PenStyle() const { return FPenStyle; }
    virtual TColor BrushColor() const { return FBrushColor; }
    virtual TBrushStyle BrushStyle() const { return FBrushStyle; }
    virtual TColor FontColor() const { return FFontColor; }
    virtual bool FontBold() const { return FFontBold; }

    virtual void MoveTo(int x, int y) {
        FPenX = x;
        FPenY = y;
    }
    // Line from the pen position to (x, y); the end pixel is not painted.
    virtual void LineTo(int x, int y) = 0;
    // Covers columns left..right-1 and rows top..bottom-1 (the corners may come
    // in any order): outlined with the pen, filled with the brush unless it is
    // clear.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // The ellipse inscribed in the same box as Rectangle.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // Text (UTF-8) with its top-left corner at (x, y); on a box of the brush
    // colour when the brush is solid.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // The box TextOut covers with text in the canvas font of the given
    // boldness (the current font is left as it is). Without a GUI application
    // there are no fonts: a box of 7 x 14 pixels a character stands in.
    virtual TTextExtent TextExtent(const std::string& text, bool bold);
    // TextExtent's width and height in the current boldness.
    int TextWidth(const std::string& text) { return TextExtent(text, FontBold()).Width; }
    int TextHeight() { return TextExtent(std::string(), FontBold()).Height; }

    // The shading of the feasible region, handed over before the grid is
    // drawn: the convex polygon (pixel units) of its visible part, to be shaded
    // in colour c under everything drawn after it, boxes of white included. A
    // canvas with pixels does nothing here: the shading step flood-fills the
    // areas its probes reach on the Raster() canvas instead.
    virtual void ShadeRegion(const std::vector<TCanvasPoint>& polygon, TColor c) {
        (void)polygon;
        (void)c;
    }
    // The canvas whose pixels the shading step reads and flood-fills; none
    // for a canvas without pixels.
    virtual TImageCanvas* Raster() { return nullptr; }

protected:
    // Pen position after MoveTo/LineTo, where LineTo starts.
    int PenX() const { return FPenX; }
    int PenY() const { return FPenY; }
    // Puts the corners of a box in order: left <= right, top <= bottom.
    static void NormalizeBox(int& left, int& top, int& right, int& bottom);
    // The font of the current boldness (made on first use: fonts need the GUI
    // application).
    const QFont& CurrentFont();

private:
    TColor FPenColor = clBlack;
    int FPenWidth = 1;
    TPenStyle FPenStyle = TPenStyle::psSolid;
    TColor FBrushColor = clWhite;
    TBrushStyle FBrushStyle = TBrushStyle::bsSolid;
    TColor FFontColor = clBlack;
    bool FFontBold = false;
    int FPenX = 0;
    int FPenY = 0;

    double FDrawScale = 1;
    const TGraphPalette* FPalette = &GraphPalette();
    bool FFontsReady = false;
    QFont FRegularFont;
    QFont FBoldFont;
    // The extents measured in the current fonts, by boldness and text: a pass
    // measures the same tick labels and names again and again, and so does the
    // next pass. Emptied when the fonts change.
    std::unordered_map<std::string, TTextExtent> FExtents;
};

} // namespace kv
