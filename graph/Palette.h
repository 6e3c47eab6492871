// The colours and line styles of the graph pass. The classic palette is the
// program's own; the colour-blind safe one draws the marks a class must tell
// apart (conflicting rows, the level line, the objective's arrow, the optimum
// marker, the hatching) in colours that differ in lightness as well as hue,
// chosen from a set that reads alike for red-green colour blindness, and
// gives the level line and the conflicting rows line styles of their own, so
// they stay apart in grey print too; its grid is grey, not the hatching's
// blue.
#pragma once

#include "Types.h"

namespace kv {

enum class TPenStyle;

enum class TPaletteKind { Classic, ColourBlindSafe };

// The classic answer's own colours: dark magenta for the optimal set (it reads
// on the green shading and stays dark in grey print), dark orange for
// conflicting rows.
inline constexpr TColor clOptimalSet = 0x8B008B;
inline constexpr TColor clConflict = 0x0064DC;

struct TGraphPalette {
    TColor Grid;          // dotted grid lines
    TColor Hatching;      // the strokes on each inequality's allowed side
    TColor Shading;       // the feasible region
    TColor Lines;         // the constraint lines and the rings of their intercepts
    TColor Labels;        // the intercepts' letters
    TColor LevelLine;     // the level line through the optimum, and the sweep's
    TColor Arrow;         // the objective's direction arrow
    TColor Optimum;       // the optimum marker
    TColor OptimalSet;    // the optimal segment or ray, optimal vertices, growth arrow
    TColor Conflict;      // the conflicting rows of an infeasible system
    TPenStyle LevelStyle; // the level line's pen style
    TPenStyle ConflictStyle;
    // The sensitivity drawing: the cone's light shading, the lines through
    // the optimal vertex, the vertex's slide as a row's b moves.
    TColor SensitivityCone;
    TColor BindingLines;
    TColor Slide;
};

// The palette of a kind; the classic one by default.
const TGraphPalette& GraphPalette(TPaletteKind kind = TPaletteKind::Classic);

// A colour value ($00BBGGRR) of red, green and blue.
constexpr TColor RgbColor(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

} // namespace kv
