// The canvas of a vector picture: the graph pass drawn as paths and text
// through a QPainter (an SVG generator, a PDF page, a printer), in pixel units
// of a picture of the given size. It draws the shapes a TImageCanvas draws:
// 1-pixel lines through the pixel centres, a dotted pen as a dash pattern of 3
// on and 3 off, wide pens solid with square ends, texts as real text in the
// canvas font with their top-left corner at the given point, on a box of the
// brush colour when the brush is solid.
//
// It has no pixels: the shading is the region's polygon, painted when the pass
// hands it over (ShadeRegion, before the grid), so it lies under everything
// drawn after it; a white box drawn later (a tick label's) keeps the shading
// inside the polygon, as a flood fill over the white would have. The gaps of a
// dotted line are left open rather than painted in the brush colour: whatever
// lies under them shows, which is the background (white or shaded) wherever
// the pass draws dotted lines. Runs of segments of one pen are drawn as one
// path.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <string>
#include <vector>

#include "Canvas.h"
#include "TaskGraph.h"

namespace kv {

class TVectorCanvas final : public TCanvas {
public:
    // Draws through painter, which must stay active until Finish, into a
    // picture of width x height pixel units from the painter's origin.
    TVectorCanvas(QPainter& painter, int width, int height);
    // Finishes, when Finish was not called.
    ~TVectorCanvas() override;

    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }

    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const std::string& text) override;
    void ShadeRegion(const std::vector<TCanvasPoint>& polygon, TColor c) override;

    // Draws the segments still held for a path and gives the painter back its
    // settings. Nothing is drawn after it.
    void Finish();

private:
    // Draws the held path, if any.
    void FlushPath();
    // A box of colour c was painted over (left, top)-(right, bottom): the
    // shading of white is laid back over its part of it.
    void ReshadeBox(double left, double top, double right, double bottom, TColor c);
    void PaintOutline(int left, int top, int right, int bottom);

    struct TShade {
        QPolygonF Polygon;
        TColor Color;
    };

    QPainter& FPainter;
    int FWidth;
    int FHeight;
    bool FFinished = false;
    std::vector<TShade> FShades;
    // Segments of one pen not yet drawn, and that pen.
    QPainterPath FPath;
    TColor FPathColor = 0;
    int FPathWidth = 0;
    std::vector<double> FPathPattern; // its dashes (DashPattern)
};

// What PaintGraph does, onto any painter: the picture of width x height pixel
// units from the painter's origin (a caller may translate and scale it onto a
// page), white, then the graph pass. As for PaintGraph, view is fitted to the
// picture's size by the caller; the pass sets its scale. Never throws.
void PaintGraphVector(QPainter& painter, int width, int height, const TTask& task, TGraphView& view,
                      const TGraphOptions& options);

} // namespace kv
