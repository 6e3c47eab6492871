// Small helpers for pixel tests on real bitmaps.
#pragma once

#include <string>

#include "Bitmap.h"
#include "ImageCanvas.h"

namespace kv::test {

inline TColor At(const TBitmap& bmp, int x, int y) {
    return ColorOfPixel(bmp.Image().pixel(x, y));
}

// Rows of the bitmap as characters, one per pixel, for readable failures:
// '.' white, '#' black, 'b' blue, 'r' red, 'g' money green, 'G' green, '?' other.
inline std::string Picture(const TBitmap& bmp) {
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

} // namespace kv::test
