// The canvas of a vector picture: the graph pass drawn as paths and text
// through a QPainter (an SVG generator, a PDF page, a printer), in pixel units
// of a picture of the given size. It keeps the settings a TImageCanvas keeps
// and draws the same shapes: 1-pixel lines through the pixel centres, a dotted
// pen as a dash pattern of 3 on and 3 off, wide pens solid with square ends,
// texts as real text in the canvas font with their top-left corner at the given
// point, on a box of the brush colour when the brush is solid.
//
// It has no pixels. Pixel reads kNoPixel everywhere (as outside a bitmap) and
// FloodFill does nothing; the shading comes as FillSurface with the outline of
// the area a flood fill would cover. The fill turns what was of the surface
// colour before it into the brush colour: the areas of that colour drawn
// before it (the white background, the white boxes behind texts) take the
// brush colour inside the polygon, under everything else drawn before or after.
// That needs to know later fills when earlier shapes are drawn, so the canvas
// keeps what is drawn and paints it all in Finish. The gaps of a dotted line
// are left open rather than painted in the brush colour: whatever lies under
// them shows, which is the background (white or shaded) wherever the pass
// draws dotted lines.
#pragma once

#include <QFont>
#include <QPainter>

#include <string>
#include <vector>

#include "Canvas.h"
#include "TaskGraph.h"

namespace kv {

class TVectorCanvas final : public TCanvas {
public:
    // Draws through painter, which must stay active until Finish, into a
    // picture of width x height pixel units from the painter's origin. A new
    // canvas has the settings of a new bitmap's canvas.
    TVectorCanvas(QPainter& painter, int width, int height);
    ~TVectorCanvas() override;

    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }

    void SetPenColor(TColor c) override { FState.PenColor = c & 0xFFFFFF; }
    void SetPenWidth(int w) override { FState.PenWidth = w; }
    void SetPenStyle(TPenStyle s) override { FState.PenStyle = s; }
    void SetBrushColor(TColor c) override {
        FState.BrushColor = c & 0xFFFFFF;
        FState.BrushStyle = TBrushStyle::bsSolid;
    }
    void SetBrushStyle(TBrushStyle s) override { FState.BrushStyle = s; }
    void SetFontColor(TColor c) override { FState.FontColor = c & 0xFFFFFF; }
    void SetFontBold(bool bold) override { FState.FontBold = bold; }

    TColor PenColor() const override { return FState.PenColor; }
    int PenWidth() const override { return FState.PenWidth; }
    TPenStyle PenStyle() const override { return FState.PenStyle; }
    TColor BrushColor() const override { return FState.BrushColor; }
    TBrushStyle BrushStyle() const override { return FState.BrushStyle; }
    TColor FontColor() const override { return FState.FontColor; }
    bool FontBold() const override { return FState.FontBold; }

    void MoveTo(int x, int y) override {
        FPenX = x;
        FPenY = y;
    }
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const std::string& text) override;
    // Always kNoPixel: a vector picture has no pixels to read.
    TColor Pixel(int x, int y) override;
    // Does nothing; see FillSurface.
    void FloodFill(int x, int y, TColor c) override;
    bool HasPixels() const override { return false; }
    void FillSurface(const std::vector<TCanvasPoint>& polygon, TColor c) override;

    // Forgets what was drawn and keeps the settings, as a bitmap's canvas
    // keeps them from one paint to the next.
    void Discard();
    // Paints what was drawn since the last Discard through the painter, and
    // forgets it.
    void Finish();

private:
    struct TState {
        TColor PenColor = clBlack;
        int PenWidth = 1;
        TPenStyle PenStyle = TPenStyle::psSolid;
        TColor BrushColor = clWhite;
        TBrushStyle BrushStyle = TBrushStyle::bsSolid;
        TColor FontColor = clBlack;
        bool FontBold = false;
    };
    enum class TKind { Segment, Rectangle, Ellipse, Text, Surface };
    // One drawing call with the settings it was made with. Segment: (x0, y0)
    // to (x1, y1); Rectangle and Ellipse: the box; Text: the corner and the
    // text; Surface: the polygon and the surface colour.
    struct TOp {
        TKind Kind;
        TState State;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        std::string Text;
        std::vector<TCanvasPoint> Polygon;
        TColor Surface = 0;
    };

    void Add(TOp op) { FOps.push_back(std::move(op)); }
    // Paints the runs of segments FOps[first, last) with one pen.
    void PaintSegments(std::size_t first, std::size_t last);
    // The area (left, top)-(right, bottom) was painted in colour c by FOps[k]:
    // the later fills of surface c shade their part of it.
    void PaintSurfaces(std::size_t k, double left, double top, double right, double bottom,
                       TColor c);
    void PaintRectangle(std::size_t k);
    void PaintOutline(const TOp& op);
    void PaintEllipse(const TOp& op);
    void PaintText(std::size_t k);
    const QFont& Font(bool bold);

    QPainter& FPainter;
    int FWidth;
    int FHeight;
    TState FState;
    int FPenX = 0;
    int FPenY = 0;
    std::vector<TOp> FOps;
    bool FFontsReady = false;
    QFont FRegularFont;
    QFont FBoldFont;
};

// What PaintGraph does, onto any painter: the picture of width x height pixel
// units from the painter's origin (a caller may translate and scale it onto a
// page), white, then the graph pass, as the window shows it after a repaint
// (the pass runs twice, the first time only for the canvas settings a previous
// paint leaves, which decide the tick labels' boldness). As for PaintGraph,
// view is fitted to the picture's size by the caller; the pass sets its scale.
// Never throws.
void PaintGraphVector(QPainter& painter, int width, int height, const TTask& task, TGraphView& view,
                      const TGraphOptions& options);

} // namespace kv
