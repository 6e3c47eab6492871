// The graph pass: scale, grid, tick labels and axes; then, once a problem has
// been entered, the constraint lines with their intercept rings and labels, the
// shading and hatching of the feasible region, the objective's direction arrow,
// the level line through the optimum and the optimum marker. It reads the
// problem and a small view value, never a widget, so the window, the saved BMP,
// the command-line renderer and the theory figures all come from this code.
//
// Nothing here throws or keeps state between calls: the only state that
// outlives a pass is the view's FGraphScale and the canvas's pen, brush and
// font. Every pixel coordinate is rounded with TryRoundToInt (halves to even);
// a world point that does not map into +-kPixelLimit counts as unmappable and is
// clipped or left out, so no pixel arithmetic can overflow.
#pragma once

#include "Bitmap.h"
#include "Canvas.h"
#include "Task.h"

namespace kv {

// The view: origin, scale and the drawing options the window's controls hold.
struct TGraphView {
    int FWidthdiv2 = 0;           // origin column: half the bitmap's width
    int FHeightdiv2 = 0;          // origin row: half the bitmap's height
    double FGraphScale = 0;       // base pixels per world unit, set by every pass
    int ScalePosition = 25;       // the scale slider, 1..50
    bool DrawGrid = true;         // "Рисовать сетку"
    bool DrawDirectVector = true; // "Рисовать направляющий вектор"
    bool DrawFunctionDomain = true; // "Рисовать области определений ограничений"
    bool DrawDirectFunctionDomain = true; // "Рисовать направление области определений ограничений"
    bool FDrawTaskGraph = false;          // a problem has been entered

    // Effective scale: FGraphScale adjusted by the slider.
    double GetGraphScale() const;
    // Takes the bitmap's size: the origin at its halves, remainder dropped.
    void FitTo(int width, int height) {
        FWidthdiv2 = width / 2;
        FHeightdiv2 = height / 2;
    }
};

// Draws the whole pass onto the canvas. Never throws.
void DrawTaskGraph(TCanvas& canvas, const TTask& task, TGraphView& view);

// What a paint does to the bitmap: fill it white (pen and brush white), then the
// graph pass. Never throws.
void PaintGraph(TBitmap& bitmap, const TTask& task, TGraphView& view);

// ---- The pieces of the pass, for the pass itself and for tests. ----

// Pixel coordinates handed to the canvas stay within +-kPixelLimit, far beyond
// any bitmap, so offsets of a few pixels around them cannot overflow an int.
inline constexpr int kPixelLimit = 1 << 30;

struct TWorldPoint {
    double x1 = 0;
    double x2 = 0;
    friend bool operator==(const TWorldPoint&, const TWorldPoint&) = default;
};

// Where a line crosses the border of the view: n points accepted (0..4; a point
// equal to one already accepted is skipped, so a line through a corner of the
// view still gets two distinct points); P1 is meaningful when n >= 1, P2 when
// n >= 2.
struct TBorderPoints {
    int n = 0;
    TWorldPoint P1;
    TWorldPoint P2;
};

// The crossings of a1*x1 + a2*x2 = b with the border of the view (right, left,
// top, bottom side, bounds included). Pure: reads the view, draws nothing.
TBorderPoints GetBorderPoints(const TGraphView& view, double a1, double a2, double b);

// The base scale a pass sets: 50 without a problem, else fitted to the axis
// intercepts of the constraints (capped when it comes out at 1000 or more).
double AutoGraphScale(const TTask& task, const TGraphView& view);

// Whether the problem can be drawn at all: a task whose arrays hold FM rows of
// two coefficients and an objective of two, a bitmap of at least 4 x 4 pixels
// and an effective scale that is positive and maps the view into doubles.
bool CanDrawProblem(const TTask& task, const TGraphView& view, int width, int height);

// The grid of the current scale: k units per step of `step` pixels, d units per
// step as the labels count them, `count` lines and labels each way (already
// bounded by the bitmap's size; 0 when the step rounds to 0 pixels).
struct TGridLayout {
    int k = 0;
    double step = 0;
    double d = 0;
    int roundStep = 0;
    int count = 0;
};
TGridLayout GetGridLayout(const TGraphView& view, int width, int height);

// World point to pixel: column Round(GraphScale*x1) + FWidthdiv2, row
// Round(-GraphScale*x2) + FHeightdiv2. False when either lies beyond
// +-kPixelLimit (or is not a number).
bool MapPoint(const TGraphView& view, double x1, double x2, int& col, int& row);

// The world point at the centre of pixel (col, row): the point the mapping
// sends exactly there, ((col - FWidthdiv2)/GraphScale, (FHeightdiv2 - row)/
// GraphScale). False when it does not fit a double (a tiny scale).
bool PixelToWorld(const TGraphView& view, int col, int row, TWorldPoint& p);

// Which side of a1*x1 + a2*x2 {>=, <=} b the shading and hatching mark, from a
// probe a quarter unit from the border point P1 along the normal: +1 for the
// direction (1, a2/a1) ((0, 1) when a1 = 0), -1 for the opposite one.
int DomainSideFactor(double a1, double a2, double b, int sign, const TWorldPoint& P1);

// The steps of the pass, each with the canvas settings it makes itself.
void DrawGrid(TCanvas& canvas, const TGraphView& view);
void DrawAxes(TCanvas& canvas, const TGraphView& view);
void DrawConstraintLines(TCanvas& canvas, const TTask& task, const TGraphView& view);
void DrawFunctionDomains(TCanvas& canvas, const TTask& task, const TGraphView& view);
void DrawDirectVector(TCanvas& canvas, const TTask& task, const TGraphView& view);
void DrawLevelLine(TCanvas& canvas, const TTask& task, const TGraphView& view);
void DrawOptimum(TCanvas& canvas, const TTask& task, const TGraphView& view);

} // namespace kv
