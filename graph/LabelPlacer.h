// Where the texts of one graph pass go. Every text that can collide (tick
// labels, axis names, intercept labels and the optional labels of the View
// menu) is offered here with the positions it may take, in the order it
// prefers them; it takes the first one whose box stays inside the picture and
// overlaps no label already placed, no ring mark and, for a label beside a
// line, not that line. A label that finds no such place is left out, unless
// it must show (the axis names and the intercept labels, which name the lines):
// those search outward from their anchor, and take their first position when
// the whole picture is full.
//
// Boxes come from the canvas's own text measurement, so a bitmap, a vector
// picture and a recording canvas lay the same texts out alike. It draws
// nothing: the steps of the pass draw what it placed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace kv {

// A box of pixels: left and top included, right and bottom not.
struct TPixelBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TPixelBox&, const TPixelBox&) = default;
};

bool BoxesOverlap(const TPixelBox& a, const TPixelBox& b);

// The pixels a line of the pass runs through, from (X1, Y1) to (X2, Y2).
struct TPixelSegment {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Whether a line of a pen up to 3 pixels wide along the segment touches the
// box.
bool SegmentTouchesBox(const TPixelSegment& s, const TPixelBox& box);

// A top-left corner a label may take.
struct TLabelSpot {
    int X = 0;
    int Y = 0;
};

enum class TLabelNeed {
    Optional, // left out where it finds no free place
    MustShow, // searched for further, and drawn even where it collides
};

struct TPlacedLabel {
    std::string Text;
    TPixelBox Box;
};

class TLabelPlacer {
public:
    TLabelPlacer(int width, int height) : FWidth(width), FHeight(height) {}

    // A ring mark (an intercept, a vertex, the optimum) centred on (cx, cy)
    // reaching `reach` pixels round it: labels keep off it.
    void AddRing(int cx, int cy, int reach);
    // A box labels keep off (the legend's frame).
    void AddObstacle(const TPixelBox& box) { FObstacles.push_back(box); }

    // Places text, measured in the canvas font of the given boldness (the
    // canvas's own font is left as it is), at the first free spot off the
    // given lines (a label's own line, the axes); a MustShow label that finds
    // none tries spots round `anchor` further out. Returns the top-left
    // corner where it goes, or nothing when it is left out.
    std::optional<TLabelSpot> Place(TCanvas& canvas, const std::string& text, bool bold,
                                    const std::vector<TLabelSpot>& spots, TLabelNeed need,
                                    TLabelSpot anchor,
                                    const std::vector<TPixelSegment>& lines = {});
    // The same for a box of the given size (the legend).
    std::optional<TLabelSpot> PlaceBox(int width, int height, const std::vector<TLabelSpot>& spots);

    // Whether a box is free: inside the picture, on no placed label and no
    // ring or obstacle, and off the lines.
    bool IsFree(const TPixelBox& box, const std::vector<TPixelSegment>& lines = {}) const;

    const std::vector<TPlacedLabel>& Labels() const { return FLabels; }
    // The first label placed with this text (the axis names and intercept
    // labels are placed before they are drawn); nullptr when it was left out.
    const TPlacedLabel* Find(const std::string& text) const;

private:
    int FWidth;
    int FHeight;
    std::vector<TPlacedLabel> FLabels;
    std::vector<TPixelBox> FObstacles;
};

// Spots for a box of w x h round the point (ax, ay): right, left, above,
// below and the four corners, `gap` pixels off, then further out in steps of
// `step` for `rounds` rounds.
std::vector<TLabelSpot> SpotsAround(int ax, int ay, int w, int h, int gap, int step, int rounds);

} // namespace kv
