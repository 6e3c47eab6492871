// Small helpers for pixel tests on real bitmaps.
#pragma once

#include <string>

#include <QFontInfo>

#include "Bitmap.h"
#include "Fonts.h"
#include "ImageCanvas.h"

namespace kv::test {

// Whether text comes out in Tahoma (the wine fonts), the face the stored
// pictures and the glyph checks were made with.
inline bool HaveProgramFont() {
    return QFontInfo(CanvasDefaultFont()).family() == QStringLiteral("Tahoma");
}

inline TColor At(TBitmap& bmp, int x, int y) {
    return ColorOfPixel(bmp.Image().pixel(x, y));
}

// Rows of the bitmap as characters, one per pixel, for readable failures:
// '.' white, '#' black, 'b' blue, 'r' red, 'g' money green, 'G' green, '?' other.
inline std::string Picture(TBitmap& bmp) {
    std::string s;
    for (int y = 0; y < bmp.Height(); ++y) {
        for (int x = 0; x < bmp.Width(); ++x) {
            switch (At(bmp, x, y)) {
            case clWhite:
                s += '.';
                break;
            case clBlack:
                s += '#';
                break;
            case clBlue:
                s += 'b';
                break;
            case clRed:
                s += 'r';
                break;
            case clMoneyGreen:
                s += 'g';
                break;
            case clGreen:
                s += 'G';
                break;
            default:
                s += '?';
                break;
            }
        }
        s += '\n';
    }
    return s;
}

// A bitmap of the given size, white.
inline void WhiteBitmap(TBitmap& bmp, int w, int h) {
    bmp.SetSize(w, h);
    TCanvas& c = bmp.Canvas();
    const TColor pen = c.PenColor();
    c.SetPenColor(clWhite);
    c.SetBrushColor(clWhite);
    c.Rectangle(0, 0, w, h);
    c.SetPenColor(pen);
}

// One pixel of colour c, drawn as the program draws boxes: a 1 x 1 rectangle
// with pen and brush of that colour. The pen and brush are restored.
inline void Dot(TCanvas& canvas, int x, int y, TColor c) {
    const TColor pen = canvas.PenColor(), brush = canvas.BrushColor();
    const TBrushStyle style = canvas.BrushStyle();
    canvas.SetPenColor(c);
    canvas.SetBrushColor(c);
    canvas.Rectangle(x, y, x + 1, y + 1);
    canvas.SetPenColor(pen);
    canvas.SetBrushColor(brush);
    canvas.SetBrushStyle(style);
}

} // namespace kv::test
