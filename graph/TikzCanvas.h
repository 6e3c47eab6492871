// The canvas of a LaTeX picture: the graph pass written as a TikZ picture, for
// slides and handouts typeset with pdflatex, xelatex or lualatex. It draws
// the shapes a TVectorCanvas draws, in the same pixel units: the picture's
// x and y vectors make one unit 0.75 bp (a pixel at 96 per inch) with y
// downwards, so every coordinate is the pixel coordinate of the bitmap, and
// a picture of 684 x 595 pixels is 513 x 446.25 bp. Line widths and dashes
// are in bp (a 1-pixel pen is 0.75 bp wide).
//
// Each colour is defined once (\definecolor, named by its RGB hex digits), a
// run of 1-pixel segments of one pen (grid lines, a row's hatching) is one
// \draw, and every other polyline is a \draw of its own, so each constraint's
// line is one command. The shading of the feasible region is a path macro,
// filled before the grid; a white box drawn later (a tick label's) is shaded
// again inside it by clipping to that path, as on a bitmap. Texts are TikZ
// nodes in a sans-serif font of the canvas font's size, their boxes taken from
// the canvas font as on the other canvases; the font of the TeX engine draws
// the letters, so a text's width may differ a little from the bitmap's.
// Segments are cut to the picture and a margin around it (TeX's dimensions
// end at 16384 pt), and the picture is clipped to its size.
#pragma once

#include <QByteArray>

#include <set>
#include <string>
#include <vector>

#include "Canvas.h"
#include "TaskGraph.h"

namespace kv {

class TTikzCanvas final : public TCanvas {
public:
    TTikzCanvas(int width, int height);

    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }

    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const std::string& text) override;
    void ShadeRegion(const std::vector<TCanvasPoint>& polygon, TColor c) override;

    // The colour definitions and the tikzpicture environment of everything
    // drawn so far, for a document whose preamble is LatexPreamble's.
    std::string Picture();
    // Whether a text drawn has Cyrillic letters (LatexPreamble's argument).
    bool NeedsCyrillic() const { return FCyrillic; }

private:
    void FlushPath();
    // The colour's name, defined in the picture from its first use on.
    std::string ColorName(TColor c);
    std::string PenOptions(TColor color, int width, TPenStyle style);
    void FillBox(double left, double top, double right, double bottom, TColor c);
    // A box of colour c was painted over (left, top)-(right, bottom): the
    // shading of white is laid back over its part of it.
    void ReshadeBox(double left, double top, double right, double bottom, TColor c);
    void PaintOutline(int left, int top, int right, int bottom);

    struct TShade {
        std::string Macro; // the path's macro: \kvregionA
        TColor Color;
        double Left, Top, Right, Bottom; // its bounding box
    };

    int FWidth;
    int FHeight;
    std::string FBody;
    std::set<TColor> FColors;
    std::vector<TShade> FShades;
    int FShadeCount = 0;
    bool FCyrillic = false;
    // The segments of one pen not yet written, and that pen.
    std::string FPath;
    double FPathEndX = 0, FPathEndY = 0;
    TColor FPathColor = 0;
    int FPathWidth = 0;
    TPenStyle FPathStyle = TPenStyle::psSolid;
};

// A UTF-8 text as LaTeX text: the characters TeX gives a meaning (\ { } $ & #
// ^ _ % ~) written so that they print, a hyphen kept from joining its
// neighbour into a dash, and the signs the program's texts use that a text
// font may lack (→ ≥ ≤ ≈ · − ×) in math mode; every other character as it is
// (the preamble makes UTF-8 input and Cyrillic work).
std::string LatexText(const std::string& text);

// The preamble after \documentclass: TikZ, and the fonts and input encoding
// for each engine (pdflatex: Latin Modern or Computer Modern, and T2A with
// Russian for cyrillic; xelatex and lualatex: fontspec, with DejaVu for
// Cyrillic where the system has it).
std::string LatexPreamble(bool cyrillic);

// The graph of the problem as a standalone LaTeX document of one TikZ
// picture of width x height pixel units; view is fitted to that size by the
// caller. Never throws.
QByteArray TikzDocument(int width, int height, const TTask& task, TGraphView& view,
                        const TGraphOptions& options);

} // namespace kv
