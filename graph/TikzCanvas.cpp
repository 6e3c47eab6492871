/*
 * Turns the canvas calls of the graph pass into TikZ source, so the same drawing code yields a
 * LaTeX picture. Drawing calls append to FBody in painting order, except that line segments gather
 * in FPath first and must be flushed before anything else is appended. Colours are collected in
 * FColors as they are named, and Picture writes their definitions ahead of the body. Region
 * shadings are remembered in FShades, because a white box painted later would otherwise hide them.
 * TikzDocument runs the pass first and builds the preamble afterwards, since that depends on
 * whether a Cyrillic text was drawn.
 */
#include "TikzCanvas.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "CanvasRaster.h"
#include "Fonts.h"
#include "ImageCanvas.h"
#include "VectorPath.h"

namespace kv {

using namespace canvas_detail;
using namespace graph_detail;

namespace {

// Ellipses whose box is larger than this are left out (a bitmap leaves out
// those over 65536 pixels): the centre of one that reaches into the picture
// then stays within TeX's dimensions (16384 pt) for any picture the program
// makes (16384 pixels a side at most).
constexpr std::int64_t kMaxEllipseSide = 1 << 12;
// Segments and boxes are cut to the picture and this many pixels around it.
constexpr double kMargin = 64;
// One pixel unit in big points (96 pixels per inch, 72 bp per inch).
constexpr double kBpPerPixel = 0.75;

// A coordinate or length: at most two decimals, no trailing zeros, a point
// whatever the locale; 0 for a value that is not finite (none reaches here).
std::string Num(double v) {
    if (!std::isfinite(v))
        return "0";
    v = std::round(v * 100) / 100;
    // Rounding comes first so that a small negative value does not print as a negative zero:
    // -0.004 becomes -0.0, which equals 0 and returns here.
    if (v == 0)
        return "0";
    char buffer[64];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    std::string s(buffer, res.ptr);
    // Fixed format with two decimals always writes a point, so the trimming stops there and cannot
    // eat zeros of the whole part: 100 goes "100.00", "100.", "100".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

std::string Point(double x, double y) {
    return "(" + Num(x) + "," + Num(y) + ")";
}

std::string HexOf(TColor c) {
    // The mask keeps the number to six hex digits, which with the terminator fit the buffer; %06X
    // keeps leading zeros, as the HTML colour model needs all six.
    const unsigned int rgb = PixelOfColor(c) & 0xFFFFFF;
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%06X", rgb);
    return buffer;
}

// Whether a UTF-8 text has a Cyrillic letter (U+0400 to U+04FF).
bool HasCyrillic(const std::string& text) {
    // In UTF-8 these four lead bytes cover exactly that range, and continuation bytes lie in 0x80
    // to 0xBF, so a plain byte scan cannot mistake one for the other. The cast matters where char
    // is signed.
    return std::any_of(text.begin(), text.end(), [](char ch) {
        const auto b = static_cast<unsigned char>(ch);
        return b == 0xD0 || b == 0xD1 || b == 0xD2 || b == 0xD3;
    });
}

// The macro name of shading k: \kvregionA, ..., \kvregionZ, \kvregionBA, ...
// (letters only: TeX's control words have no digits).
std::string ShadeMacro(int k) {
    std::string letters;
    // Base 26 with A as zero: k = 26 gives A, then k = 1 gives B in front, so "BA". The body runs
    // once even for k = 0, and no longer name starts with A, so each k has its own name.
    do {
        letters.insert(letters.begin(), char('A' + k % 26));
        k /= 26;
    } while (k > 0);
    return "\\kvregion" + letters;
}

} // namespace

// Works from left to right: at each position the multi-byte signs are tried first, then the single
// byte is escaped or copied. Other UTF-8 letters pass through byte by byte, since their bytes are
// all above 0x20 when read as unsigned.
std::string LatexText(const std::string& text) {
    struct TSign {
        const char* Utf8;
        const char* Latex;
    };
    static const TSign signs[] = {
        {"→", "\\ensuremath{\\rightarrow}"},
        {"≥", "\\ensuremath{\\geq}"},
        {"≤", "\\ensuremath{\\leq}"},
        {"≈", "\\ensuremath{\\approx}"},
        {"·", "\\ensuremath{\\cdot}"},
        {"−", "\\ensuremath{-}"},
        {"×", "\\ensuremath{\\times}"},
        {"∞", "\\ensuremath{\\infty}"},
        {"№", "\\textnumero{}"},
        {"—", "---"},
        {"–", "--"},
        {"…", "\\dots{}"},
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool matched = false;
        for (const TSign& sign : signs) {
            const std::string_view u(sign.Utf8);
            if (text.compare(i, u.size(), u) == 0) {
                out += sign.Latex;
                i += u.size();
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        const char ch = text[i++];
        switch (ch) {
        case '\\':
            // The empty group ends the control word, so a letter after it is not read as part of
            // the name and a space after it is not swallowed.
            out += "\\textbackslash{}";
            break;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '_':
        case '%':
            out += '\\';
            out += ch;
            break;
        case '^':
            out += "\\textasciicircum{}";
            break;
        case '~':
            out += "\\textasciitilde{}";
            break;
        case '-':
            // The empty group breaks TeX's ligatures: two hyphens in a row would otherwise be set
            // as an en dash.
            out += "-{}";
            break;
        case '<':
            out += "\\textless{}";
            break;
        case '>':
            out += "\\textgreater{}";
            break;
        case '|':
            out += "\\textbar{}";
            break;
        case '\n':
        case '\r':
        case '\t':
            // A line end becomes a space because two in a row would mean a new paragraph to TeX.
            out += ' ';
            break;
        default:
            // Other control characters have no place in a text.
            if (static_cast<unsigned char>(ch) >= 0x20)
                out += ch;
        }
    }
    return out;
}

// The engine is tested when the document is compiled, not here, so both branches are written out
// and one text serves all three engines.
std::string LatexPreamble(bool cyrillic) {
    std::string s = "\\usepackage{tikz}\n"
                    "% xelatex and lualatex (their \\Umathcode), else pdflatex\n"
                    "\\ifdefined\\Umathcode\n"
                    "  \\usepackage{fontspec}\n";
    if (cyrillic)
        s += "  \\IfFontExistsTF{DejaVu Sans}"
             "{\\setmainfont{DejaVu Serif}\\setsansfont{DejaVu Sans}}{}\n";
    s += "\\else\n"
         "  \\usepackage[utf8]{inputenc}\n";
    // Scalable fonts at every size: Latin Modern where it is installed, else
    // Computer Modern scaled (fix-cm).
    if (cyrillic)
        s += "  \\usepackage[T2A,T1]{fontenc}\n"
             "  \\IfFileExists{lmodern.sty}{\\usepackage{lmodern}}{\\usepackage{fix-cm}}\n";
    else
        s += "  \\IfFileExists{lmodern.sty}{\\usepackage[T1]{fontenc}\\usepackage{lmodern}}"
             "{\\usepackage{fix-cm}}\n";
    s += "\\fi\n";
    // This stands after \fi, so it holds for every engine. Babel takes the last language listed as
    // the main one, here russian.
    if (cyrillic)
        s += "\\usepackage[english,russian]{babel}\n";
    return s;
}

// Negative sizes become 0, which keeps the margin limits in order (-64 to at least 64), as
// std::clamp in ShadeRegion requires.
TTikzCanvas::TTikzCanvas(int width, int height)
    : FWidth(std::max(width, 0)), FHeight(std::max(height, 0)) {}

// Every colour in the body must be named through here: naming it also records it in FColors, the
// only source of the definitions Picture writes. The mask makes values that differ only above the
// low 24 bits share one name.
std::string TTikzCanvas::ColorName(TColor c) {
    c &= 0xFFFFFF;
    FColors.insert(c);
    return "kv" + HexOf(c);
}

std::string TTikzCanvas::PenOptions(TColor color, int width, TPenStyle style) {
    std::string s = ColorName(color);
    // A wide pen returns before the style is looked at, so it is solid even when the style is
    // psDot. Widths and dashes carry a unit and do not follow the picture's x and y scale, so they
    // are converted to big points here.
    if (Wide(width))
        return s + ", line width=" + Num(std::min(width, kMaxPenWidth) * kBpPerPixel) +
               "bp, line cap=rect";
    s += ", line width=" + Num(kBpPerPixel) + "bp";
    if (style == TPenStyle::psDot)
        s += ", dash pattern=on " + Num(kDotOn * kBpPerPixel) + "bp off " +
             Num((kDotPeriod - kDotOn) * kBpPerPixel) + "bp";
    return s;
}

// Uses the pen stored with the path, not the current one, which may have changed since the
// segments were gathered. Whatever else appends to FBody must call this first, or the pending
// lines would be painted over what was drawn after them.
void TTikzCanvas::FlushPath() {
    if (FPath.empty())
        return;
    FBody += "\\draw[" + PenOptions(FPathColor, FPathWidth, FPathStyle) + "] " + FPath + ";\n";
    FPath.clear();
}

void TTikzCanvas::LineTo(int x, int y) {
    // The old position is read before MoveTo overwrites it. The pen then moves even when the
    // segment is empty or clipped away, so the next LineTo starts from the right place.
    const int x0 = PenX(), y0 = PenY();
    TCanvas::MoveTo(x, y);
    if (x == x0 && y == y0)
        return;
    if (!FPath.empty() &&
        (PenColor() != FPathColor || PenWidth() != FPathWidth || PenStyle() != FPathStyle))
        FlushPath();
    FPathColor = PenColor();
    FPathWidth = PenWidth();
    FPathStyle = PenStyle();
    const double off = PenOffset(FPathWidth);
    double ax = x0 + off, ay = y0 + off, bx = x + off, by = y + off;
    if (!ClipSegment(ax, ay, bx, by, -kMargin, -kMargin, FWidth + kMargin, FHeight + kMargin))
        return;
    // Exact comparison is enough: without clipping, the end of one segment and the start of the
    // next are the same integers plus the same offset. Thus (0,0) to (10,0) to (10,5) becomes one
    // joined polyline, while a gap starts a new piece.
    const bool continues = !FPath.empty() && ax == FPathEndX && ay == FPathEndY;
    if (!continues) {
        // A thin pen's pieces (grid lines, hatching) share one \draw; a wide
        // pen's polyline is a \draw of its own.
        if (Wide(FPathWidth))
            FlushPath();
        // A bare point after a finished piece acts as a move in TikZ, so separate segments can
        // share one \draw.
        FPath += (FPath.empty() ? "" : " ") + Point(ax, ay);
    }
    FPath += " -- " + Point(bx, by);
    FPathEndX = bx;
    FPathEndY = by;
}

void TTikzCanvas::FillBox(double left, double top, double right, double bottom, TColor c) {
    FBody += "\\fill[" + ColorName(c) + "] " + Point(left, top) + " rectangle " +
             Point(right, bottom) + ";\n";
}

void TTikzCanvas::Rectangle(int left, int top, int right, int bottom) {
    NormalizeBox(left, top, right, bottom);
    if (left == right || top == bottom)
        return;
    // From here on the order is fill, then outline and shading. Pending lines go out first so that
    // the box covers them.
    FlushPath();
    if (BrushStyle() == TBrushStyle::bsSolid) {
        const double l = std::max<double>(left, -kMargin), t = std::max<double>(top, -kMargin);
        const double r = std::min<double>(right, FWidth + kMargin);
        const double b = std::min<double>(bottom, FHeight + kMargin);
        if (l < r && t < b) {
            // When the box covers the whole picture, the shadings are dropped before ReshadeBox
            // runs; otherwise a fresh white background would get the old regions back.
            FillBox(l, t, r, b, BrushColor());
            // A box over the whole picture is a new background.
            if (l <= 0 && t <= 0 && r >= FWidth && b >= FHeight)
                FShades.clear();
            // An outline of the brush's colour counts as part of the box and goes under the
            // restored shading. One of another colour is a real frame and is painted last, on top
            // of it.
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

void TTikzCanvas::PaintOutline(int left, int top, int right, int bottom) {
    // Through the outermost columns and rows of the box, cut to the margin.
    const double off = PenOffset(PenWidth());
    const double l = std::max(left + off, -kMargin), t = std::max(top + off, -kMargin);
    // Right and bottom are exclusive: a box from 0 to 10 has its last column at 9, hence the - 1.
    const double r = std::min(right - 1 + off, FWidth + kMargin);
    const double b = std::min(bottom - 1 + off, FHeight + kMargin);
    if (l > r || t > b)
        return;
    const std::string pen = "\\draw[" + PenOptions(PenColor(), PenWidth(), PenStyle()) + "] ";
    // A box of one pixel has no extent between its outermost lines, so a line one unit long stands
    // in for the rectangle.
    if (l == r && t == b)
        FBody += pen + Point(l, t) + " -- " + Point(l + 1, t) + ";\n";
    else
        FBody += pen + Point(l, t) + " rectangle " + Point(r, b) + ";\n";
}

void TTikzCanvas::Ellipse(int left, int top, int right, int bottom) {
    NormalizeBox(left, top, right, bottom);
    // Widened to 64 bits before subtracting, since the difference of two extreme int coordinates
    // can overflow an int.
    const std::int64_t bw = std::int64_t(right) - left, bh = std::int64_t(bottom) - top;
    if (bw < 2 || bh < 2 || bw > kMaxEllipseSide || bh > kMaxEllipseSide)
        return;
    if (right < -kMargin || bottom < -kMargin || left > FWidth + kMargin || top > FHeight + kMargin)
        return;
    FlushPath();
    // The outline lies inside the box: its outer edge touches the box.
    const int w = Wide(PenWidth()) ? std::min(PenWidth(), kMaxPenWidth) : 1;
    const double cx = (left + double(right)) / 2.0, cy = (top + double(bottom)) / 2.0;
    // The pen straddles the radius, so half its width is taken off each side: a box 7 wide with w
    // = 1 gives a radius of 3. The floor of 0.25 keeps the radius positive when the pen is wider
    // than the box, as with 2 and 3, which would give -0.5.
    const double rx = std::max((double(bw) - w) / 2.0, 0.25);
    const double ry = std::max((double(bh) - w) / 2.0, 0.25);
    std::string options = PenOptions(PenColor(), PenWidth(), PenStyle());
    if (BrushStyle() == TBrushStyle::bsSolid)
        options += ", fill=" + ColorName(BrushColor());
    FBody += "\\draw[" + options + "] " + Point(cx, cy) + " ellipse [x radius=" + Num(rx) +
             ", y radius=" + Num(ry) + "];\n";
}

void TTikzCanvas::TextOut(int x, int y, const std::string& text) {
    // The box comes from the canvas font, which needs the GUI application.
    if (text.empty() || !HaveGuiApplication() || x >= FWidth || y >= FHeight)
        return;
    const QFont& font = CurrentFont();
    const QFontMetrics fm(font);
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const int width = fm.horizontalAdvance(s), height = fm.height();
    // Text wholly left of or above the picture is dropped; the sum is made in 64 bits so that a
    // large x or y cannot overflow.
    if (std::int64_t(x) + width <= 0 || std::int64_t(y) + height <= 0)
        return;
    FlushPath();
    // A solid brush paints the text's box first, which hides any shading under it; ReshadeBox puts
    // that back if the box is white, and the text then goes on top.
    if (BrushStyle() == TBrushStyle::bsSolid) {
        FillBox(x, y, x + width, y + height, BrushColor());
        ReshadeBox(x, y, x + width, y + height, BrushColor());
    }
    // Set only for text that is really written, so a label outside the picture does not bring in
    // the Cyrillic fonts.
    FCyrillic = FCyrillic || HasCyrillic(text);
    // The caller's y is the top of the text, but the node styles anchor at the baseline, so the
    // ascent is added: y = 10 with an ascent of 9 puts the baseline at 19.
    FBody += std::string("\\node[") + (FontBold() ? "kvbold" : "kvtext") +
             ", text=" + ColorName(FontColor()) + "] at " + Point(x, y + fm.ascent()) + " {" +
             LatexText(text) + "};\n";
}

void TTikzCanvas::ShadeRegion(const std::vector<TCanvasPoint>& polygon, TColor c) {
    // Points that are not finite are dropped before clamping, because clamping would leave a NaN
    // as it is. Fewer than three points left enclose no area.
    std::vector<TCanvasPoint> points;
    for (const TCanvasPoint& p : polygon)
        if (std::isfinite(p.x) && std::isfinite(p.y))
            points.push_back({std::clamp(p.x, -kMargin, FWidth + kMargin),
                              std::clamp(p.y, -kMargin, FHeight + kMargin)});
    if (points.size() < 3)
        return;
    FlushPath();
    // The bounding box starts at the first point and grows in the loop below; ReshadeBox uses it
    // to pass over shadings a box does not touch. The counter is not reset when FShades is
    // cleared, so a macro name is not reused within a picture.
    TShade shade{ShadeMacro(FShadeCount++),
                 c & 0xFFFFFF,
                 points[0].x,
                 points[0].y,
                 points[0].x,
                 points[0].y};
    std::string path;
    for (const TCanvasPoint& p : points) {
        path += Point(p.x, p.y) + " -- ";
        shade.Left = std::min(shade.Left, p.x);
        shade.Top = std::min(shade.Top, p.y);
        shade.Right = std::max(shade.Right, p.x);
        shade.Bottom = std::max(shade.Bottom, p.y);
    }
    path += "cycle";
    // The outline is kept as a macro so that later clips repeat the same path without writing its
    // points again.
    FBody += "\\def" + shade.Macro + "{" + path + "}\n";
    FBody += "\\fill[" + ColorName(shade.Color) + "] " + shade.Macro + ";\n";
    // Moved from last, after Macro and Color have been written out.
    FShades.push_back(std::move(shade));
}

void TTikzCanvas::ReshadeBox(double left, double top, double right, double bottom, TColor c) {
    // The shading covers what was white; a box of another colour stays.
    if (c != clWhite)
        return;
    // Shadings are replayed in the order they were added, so where two overlap the later one ends
    // on top again.
    for (const TShade& shade : FShades) {
        // Boxes that merely share an edge do not overlap and are passed over.
        if (right <= shade.Left || shade.Right <= left || bottom <= shade.Top ||
            shade.Bottom <= top)
            continue;
        // The clip limits the repainted box to the region's outline, and the scope ends the clip
        // so that later drawing is not cut by it.
        FBody += "\\begin{scope}\\clip " + shade.Macro + ";\n";
        FillBox(left, top, right, bottom, shade.Color);
        FBody += "\\end{scope}\n";
    }
}

std::string TTikzCanvas::Picture() {
    // The last lines may still be waiting in FPath. Flushing also names their colour, so it must
    // come before FColors is read.
    FlushPath();
    // pixelSize is -1 for a font sized in points, hence the test. The fallback of 11 pixels gives
    // 8.25bp, with 9.9bp between lines. The font current at this call sets the size for every text
    // in the picture.
    const double fontBp =
        (HaveGuiApplication() && CurrentFont().pixelSize() > 0 ? CurrentFont().pixelSize() : 11) *
        kBpPerPixel;
    const std::string font =
        "\\fontsize{" + Num(fontBp) + "bp}{" + Num(fontBp * 1.2) + "bp}\\selectfont";
    std::string s;
    for (TColor c : FColors)
        s += "\\definecolor{kv" + HexOf(c) + "}{HTML}{" + HexOf(c) + "}\n";
    // These units let the body keep pixel coordinates, and the negative y turns the canvas's
    // downward axis: pixel (100,40) lies 75bp right of the origin and 30bp below it.
    s += "\\begin{tikzpicture}[x=" + Num(kBpPerPixel) + "bp, y=-" + Num(kBpPerPixel) +
         "bp, line join=miter,\n"
         "  kvtext/.style={font=\\sffamily" +
         font +
         ", inner sep=0pt, outer sep=0pt, anchor=base west},\n"
         "  kvbold/.style={kvtext, font=\\sffamily\\bfseries" +
         font + "}]\n";
    // The bounding box fixes the picture at the canvas size, and the clip cuts off whatever was
    // allowed to reach into the margin.
    s += "\\useasboundingbox (0,0) rectangle " + Point(FWidth, FHeight) + ";\n";
    s += "\\clip (0,0) rectangle " + Point(FWidth, FHeight) + ";\n";
    s += FBody;
    s += "\\end{tikzpicture}\n";
    return s;
}

QByteArray TikzDocument(int width, int height, const TTask& task, TGraphView& view,
                        const TGraphOptions& options) {
    TTikzCanvas canvas(width, height);
    // Must run before Picture and NeedsCyrillic are asked, as both report on what has been drawn.
    // It may also place the caller's view anew.
    PaintCanvas(canvas, task, view, options);
    const std::string picture = canvas.Picture();
    const std::string document = "\\documentclass[tikz]{standalone}\n" +
                                 LatexPreamble(canvas.NeedsCyrillic()) + "\\begin{document}\n" +
                                 picture + "\\end{document}\n";
    return QByteArray::fromStdString(document);
}

} // namespace kv
