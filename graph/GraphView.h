// The view: where the world plane lands on the bitmap. It holds the origin
// pixel (the bitmap's halves in the classic view; placed by the pass in the
// fitted view), the base scale a pass sets and the scale slider, and maps
// world points to pixels and back. It draws nothing and reads
// no problem; what a pass shows is TGraphOptions (TaskGraph.h).
//
// Every pixel coordinate is rounded with TryRoundToInt (halves to even); a
// world point that does not map into +-kPixelLimit counts as unmappable, so no
// pixel arithmetic on a mapped point can overflow.
#pragma once

#include "Arith.h"

namespace kv {

// Pixel coordinates handed to the canvas stay within +-kPixelLimit, far beyond
// any bitmap, so offsets of a few pixels around them cannot overflow an int.
inline constexpr int kPixelLimit = 1 << 30;

struct TWorldPoint {
    double x1 = 0;
    double x2 = 0;
    friend bool operator==(const TWorldPoint&, const TWorldPoint&) = default;
};

// A rectangle of the world plane, bounds included: x1 from Left to Right, x2
// from Bottom to Top.
struct TWorldRect {
    double Left = 0;
    double Right = 0;
    double Bottom = 0;
    double Top = 0;
};

struct TGraphView {
    int FWidthdiv2 = 0;      // origin column: half the bitmap's width
    int FHeightdiv2 = 0;     // origin row: half the bitmap's height
    double FGraphScale = 0;  // base pixels per world unit, set by every pass
    int FScalePosition = 25; // the scale slider, 1..50
    // The bitmap's size while the pass has placed the origin itself (the
    // fitted view, TGraphOptions::FFitToRegion); 0 in the classic view, whose
    // bitmap reaches FWidthdiv2 and FHeightdiv2 pixels each way from the origin.
    int FFittedWidth = 0;
    int FFittedHeight = 0;
    // Pixels of the bitmap per pixel of the design size: a pass draws its
    // pens, text, rings, arrows and offsets this much larger (TCanvas::
    // SetDrawScale), the window at its screen's device pixel ratio, a picture
    // file at DesignDrawScale of its size.
    double FDrawScale = 1;

    // Takes the bitmap's size: the origin at its halves, remainder dropped
    // (the classic view).
    void FitTo(int width, int height) {
        FWidthdiv2 = width / 2;
        FHeightdiv2 = height / 2;
        FFittedWidth = FFittedHeight = 0;
    }
    // The fitted view of a width x height bitmap: the origin at pixel (col,
    // row).
    void PlaceOrigin(int width, int height, int col, int row) {
        FWidthdiv2 = col;
        FHeightdiv2 = row;
        FFittedWidth = width;
        FFittedHeight = height;
    }
    bool Fitted() const { return FFittedWidth > 0 && FFittedHeight > 0; }
    // The length the pass sizes its arrows by: the smaller half-size of the
    // bitmap.
    int SmallerHalf() const {
        if (Fitted())
            return (FFittedWidth < FFittedHeight ? FFittedWidth : FFittedHeight) / 2;
        return FWidthdiv2 < FHeightdiv2 ? FWidthdiv2 : FHeightdiv2;
    }

    // Effective scale: FGraphScale adjusted by the slider, FGraphScale * position
    // / 25, computed as FGraphScale + (position - 25) / (25 / FGraphScale) in
    // extended precision; 0 while FGraphScale is 0.
    double GetGraphScale() const;

    // World point (possibly beyond the double range) to pixel: column
    // Round(GraphScale*x1) + FWidthdiv2, row Round(-GraphScale*x2) +
    // FHeightdiv2. False when either lies beyond +-kPixelLimit (or is not a
    // number); col and row are then left as they were.
    bool WorldToPixel(Extended x1, Extended x2, int& col, int& row) const;

    // A scaled point (pixels from the origin, x2 upwards) to its pixel, with
    // the same rounding and limits as WorldToPixel. Inline: the graph's walks
    // map two points a step.
    bool ScaledToPixel(Extended u, Extended v, int& col, int& row) const {
        int c = 0, r = 0;
        if (!ToPixel(u, FWidthdiv2, c) || !ToPixel(-v, FHeightdiv2, r))
            return false;
        col = c;
        row = r;
        return true;
    }

    // The world point at the centre of pixel (col, row): the point the mapping
    // sends exactly there, ((col - FWidthdiv2)/GraphScale, (FHeightdiv2 - row)/
    // GraphScale). False when it does not fit a double (a tiny scale).
    bool PixelToWorld(int col, int row, TWorldPoint& p) const;

    // The world rectangle the bitmap shows: +-FWidthdiv2/GraphScale across,
    // +-FHeightdiv2/GraphScale up and down, each half-size rounded to a double;
    // in the fitted view from the bitmap's left edge to its right one and from
    // its bottom to its top.
    // False when the scale is not a positive finite number or a half-size does
    // not fit a double.
    bool VisibleRect(TWorldRect& rect) const;

private:
    // A rounded pixel coordinate plus an origin offset, within +-kPixelLimit.
    static bool ToPixel(Extended scaled, int origin, int& out) {
        int r = 0;
        if (!TryRoundToInt(scaled, r))
            return false;
        const long long v = static_cast<long long>(r) + origin;
        if (v < -kPixelLimit || v > kPixelLimit)
            return false;
        out = static_cast<int>(v);
        return true;
    }
};

// The size the graph's pens, text and marks were laid out for.
inline constexpr int kDesignWidth = 684;
inline constexpr int kDesignHeight = 595;

// The drawing scale of a picture of width x height pixels: how many times the
// design size fits it (the smaller of the two ratios), in quarter steps
// rounded down, and never below 1, so a picture up to a quarter larger than
// the design size is drawn as the design picture is.
double DesignDrawScale(int width, int height);

// Where a line crosses the border of a rectangle: n points accepted (0..4; a
// point equal to one already accepted is skipped, so a line through a corner
// still gets two distinct points); P1 is meaningful when n >= 1, P2 when
// n >= 2.
struct TBorderPoints {
    int n = 0;
    TWorldPoint P1;
    TWorldPoint P2;
};

// The crossings of a1*x1 + a2*x2 = b with the border of rect, tried on the
// right, left, top and bottom side in that order. The coefficients may lie
// beyond the double range (a level line far away); each crossing is rounded to
// a double when it fits one, and one that does not, or a NaN, is not accepted,
// so accepted points always lie in rect. Pure: draws nothing.
TBorderPoints GetBorderPoints(const TWorldRect& rect, Extended a1, Extended a2, Extended b);

} // namespace kv
