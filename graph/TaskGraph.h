// The graph pass: scale, grid, tick labels and axes; then, once a problem has
// been entered, the constraint lines with their intercept rings and labels, the
// shading and hatching of the feasible region, the objective's direction arrow,
// the level line through the optimum and the optimum marker. It reads the
// problem, the view (GraphView.h) and the options, never a widget, so the
// window, the saved BMP, the command-line renderer and the theory figures all
// come from this code.
//
// Nothing here throws or keeps state between calls: the only state that
// outlives a pass is the view's FGraphScale. Every step sets the pen, brush
// and font it draws with, so a pass draws the same picture whatever the canvas
// held before it. A world point that does not map to a pixel is clipped or
// left out.
#pragma once

#include <memory>
#include <vector>

#include "Bitmap.h"
#include "Canvas.h"
#include "GraphView.h"
#include "Integer.h"
#include "LabelPlacer.h"
#include "Task.h"

namespace kv {

// The simplex method's path over the graph (View > Simplex method): the basic
// solution of every step of a run, each rounded once from its exact point;
// Outside marks a phase-1 point that is not in the feasible region. The pass
// draws the steps up to Current as arrows from point to point and marks
// Current's point; an empty path (or Current < 0) draws nothing.
struct TSimplexPathPoint {
    double X1 = 0;
    double X2 = 0;
    bool Outside = false;
};
struct TSimplexPath {
    std::vector<TSimplexPathPoint> Points;
    int Current = -1;
};

// What a pass shows: the window's check boxes, and whether a problem has been
// entered at all (before that, only the frame is drawn at the default scale).
struct TGraphOptions {
    // cbDrawGrid: the grid lines (the tick labels are always drawn).
    bool FShowGrid = true;
    // cbDrawDirectVector: the objective's arrow and the level line.
    bool FShowGradientArrow = true;
    // cbDrawFunctionDomain: the shading of the feasible region.
    bool FShowShading = true;
    // cbDrawDirectFunctionDomain: the hatching of each inequality's side.
    bool FShowHatching = true;
    // The optimum marker (a question picture leaves it out).
    bool FShowOptimum = true;
    // The "View" menu: the whole answer drawn over the pass. The optimal segment
    // or ray as a thick line of its own colour;
    bool FShowOptimalSet = true;
    // the region's vertices as small rings;
    bool FShowVertices = true;
    // for an objective without bound, an arrow along its growth from the
    // answer's point;
    bool FShowGrowthArrow = true;
    // for an infeasible system, the conflicting rows' lines drawn thicker.
    bool FShowConflictingRows = true;
    // The level line through the optimum (the sweep's still picture leaves it
    // out and draws its own).
    bool FShowLevelLine = true;
    // A problem has been entered: its drawing is added to the frame, and the
    // scale is fitted to it.
    bool FShowTask = false;
    // The fitted view (View > Fit view to region, render --fit, the variants'
    // pictures): the part of the first quadrant that matters (RegionBox,
    // GraphScale.h) fills the bitmap with a margin, the origin at its lower
    // left, and the grid steps by 1, 2 or 5 times a power of ten. Else the
    // classic view: the origin at the bitmap's centre. A picture that shows
    // neither the shading nor any mark of the answer (a question's) is fitted
    // to the rows' intercepts instead, so its frame does not give the region
    // away.
    bool FFitToRegion = false;
    // The colours and line styles (Palette.h): the classic ones, or the
    // colour-blind safe ones (the window's "Colour-blind safe colours", and
    // printing).
    TPaletteKind FPalette = TPaletteKind::Classic;
    // The labels the View menu adds, all off by default: each row's name (its
    // letter) beside its line;
    bool FShowRowNames = false;
    // the vertices' coordinates beside their rings;
    bool FShowVertexCoordinates = false;
    // the optimum labelled with its value, "f* = ...";
    bool FShowOptimumValue = false;
    // a small legend of the lines, the shading and the answer's marks.
    bool FShowLegend = false;
    // View > Sensitivity analysis, for an answer that is a single optimal
    // point: the cone of objective directions that keep the vertex optimal,
    // lightly shaded, with the objective's gradient inside it, and the lines
    // through the vertex marked;
    bool FShowSensitivity = false;
    // with it, the segment along which the vertex slides as this row's b
    // moves over its range (the row pointed at in the sensitivity table); -1
    // for none.
    int FSensitivityRow = -1;
    // The view stays as it is (a drag in the window): the pass does not place
    // it anew, so the plane under the pointer does not move while the data do.
    bool FKeepView = false;
    // The whole-number solution (View > Integer solution, render --integer):
    // the region's lattice points as dots (where they are too dense to read,
    // only those next to the whole-number optimum), that optimum as filled
    // squares and, with FShowLevelLine, the level line through it dashed.
    bool FShowInteger = false;
    // Branch and bound step by step: the node of FInteger shown (its
    // sub-region hatched, its LP optimum ringed, its branching lines); -1 none.
    int FIntegerNode = -1;
    // The result drawn; the pass solves the problem itself when it is empty.
    std::shared_ptr<const TIntegerResult> FInteger;
    // The simplex panel's path and current step, drawn over the answer.
    TSimplexPath FSimplexPath;
};

// Draws the whole pass onto the canvas; places the view first (PlaceView:
// view.FGraphScale, and the origin in the fitted view). Never throws.
void DrawTaskGraph(TCanvas& canvas, const TTask& task, TGraphView& view,
                   const TGraphOptions& options);

// What a paint does to a canvas: fill it white (pen and brush white), then the
// graph pass. Never throws.
void PaintCanvas(TCanvas& canvas, const TTask& task, TGraphView& view,
                 const TGraphOptions& options);

// PaintCanvas on the bitmap's canvas: what the window's paint does. A vector
// picture of the same graph comes from PaintGraphVector (VectorCanvas.h).
void PaintGraph(TBitmap& bitmap, const TTask& task, TGraphView& view, const TGraphOptions& options);

// ---- The pieces of the pass, for the pass itself and for tests. ----

// The base scale a pass sets: 50 without a problem, else fitted to the axis
// intercepts of the constraints (capped when it comes out at 1000 or more).
double AutoGraphScale(const TTask& task, const TGraphView& view, const TGraphOptions& options);

// Places the view for the pass: in the classic view the origin at the
// bitmap's halves (where FitTo put it) and the automatic scale; in the fitted
// view (options.FFitToRegion) the origin and the scale that fit RegionBox
// into the canvas with room for the tick labels (the canvas's fonts measure
// them), or the classic view when the box gives no scale. The scale slider
// then zooms about the origin.
void PlaceView(TCanvas& canvas, const TTask& task, TGraphView& view, const TGraphOptions& options);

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

// Which side of a1*x1 + a2*x2 {>=, <=} b the shading and hatching mark, from a
// probe a quarter unit from the border point P1 along the normal: +1 for the
// direction (1, a2/a1) ((0, 1) when a1 = 0), -1 for the opposite one.
int DomainSideFactor(double a1, double a2, double b, TSign sign, const TWorldPoint& P1);

// Whether the pass draws at least one constraint's line and labels (a row
// with a1 or a2 not 0): its tick labels are bold then.
bool DrawsConstraintLines(const TTask& task);

// The steps of the pass, each with the canvas settings it makes itself.
// ShadeVisibleRegion hands a canvas without pixels the shading of the feasible
// region before the grid (a raster canvas is shaded by DrawFunctionDomains's
// flood fills); DrawGrid draws the tick labels always, bold when boldLabels,
// and the grid lines when options.FShowGrid (the classic grid of whole units
// where it reads, else and in the fitted view the clean grid of 1, 2 or 5
// times a power of ten, whose labels keep off one another, the axes' names
// and the bitmap's edge); DrawFunctionDomains shades and
// hatches as the options say; the pass calls DrawDirectVector and
// DrawLevelLine only when options.FShowGradientArrow.
//
// The texts of the pass go through one TLabelPlacer (LabelPlacer.h), which
// PlanPassLabels starts: the ring marks first (intercepts, and the vertices
// and the optimum where they are drawn), then the axis names and the
// intercept labels, which must show; DrawGrid then places each tick label at
// its tick, or just below (on the x1 axis) or beside (on the x2 axis) where a
// ring or a label is in the way, and leaves it out where neither is free;
// DrawAxes and DrawConstraintLines draw the names and intercept labels where
// they were placed. Called without a placer, DrawGrid, DrawAxes and
// DrawConstraintLines plan their own from what they are given.
void PlanPassLabels(TCanvas& canvas, TLabelPlacer& labels, const TTask* task,
                    const TGraphView& view, const TGraphOptions& options);
void ShadeVisibleRegion(TCanvas& canvas, const TTask& task, const TGraphView& view,
                        const TGraphOptions& options);
void DrawGrid(TCanvas& canvas, const TGraphView& view, const TGraphOptions& options,
              bool boldLabels, const TTask* task = nullptr, TLabelPlacer* labels = nullptr);
void DrawAxes(TCanvas& canvas, const TGraphView& view, TLabelPlacer* labels = nullptr);
void DrawConstraintLines(TCanvas& canvas, const TTask& task, const TGraphView& view,
                         TLabelPlacer* labels = nullptr);
// The View menu's labels (row names, vertex coordinates, the optimum's value,
// the legend), each where options ask for it, placed after every other text.
void DrawOptionalLabels(TCanvas& canvas, const TTask& task, const TGraphView& view,
                        const TGraphOptions& options, TLabelPlacer& labels);
// Whether (task.sx, task.sy) is an optimal point the optimum marker shows.
bool HasOptimum(const TTask& task);
// The pixels of row i's line across the view; false when it has none.
bool RowLinePixels(const TTask& task, const TGraphView& view, int row, TPixelSegment& line);
void DrawFunctionDomains(TCanvas& canvas, const TTask& task, const TGraphView& view,
                         const TGraphOptions& options);
void DrawDirectVector(TCanvas& canvas, const TTask& task, const TGraphView& view);
void DrawLevelLine(TCanvas& canvas, const TTask& task, const TGraphView& view);
void DrawOptimum(TCanvas& canvas, const TTask& task, const TGraphView& view);
// The level line c1*x1 + c2*x2 = level across the view, red, 2 pixels wide;
// false when it misses the view (or there is no objective). endX, endY get
// the pixel of its first border point.
bool DrawLevelLineAt(TCanvas& canvas, const TTask& task, const TGraphView& view, Extended level,
                     int* endX = nullptr, int* endY = nullptr);

// The level line's sweep: the values f = const runs through, from the worst
// vertex of the region (or the view's edge, where the region goes on without
// bound the other way) to the optimal value (or, for an objective without
// bound, the view's edge it grows towards). False when the last solve has no
// sweep to show: no region, no objective, or a view without a scale.
struct TSweepRange {
    double From = 0;
    double To = 0;
};
bool LevelSweepRange(const TTask& task, const TGraphView& view, TSweepRange& range);
// The level at time t of the sweep (0 at From, 1 at To, clamped), rounded to
// three significant digits of the range's span between the ends; the ends
// exactly.
double SweepLevel(const TSweepRange& range, double t);
// One frame of the sweep over a picture already on the canvas: the level line
// at `level` and its value beside it.
void DrawSweepFrame(TCanvas& canvas, const TTask& task, const TGraphView& view, double level);
// The whole answer of the last solve (TTask::FAnswer), each part as the
// answer options say: the optimal segment or ray, the vertices' rings, the
// growth arrow of an unbounded objective, the conflicting rows' lines.
void DrawAnswer(TCanvas& canvas, const TTask& task, const TGraphView& view,
                const TGraphOptions& options);
// The whole-number solution and the branch-and-bound node the options ask
// for (LatticeDrawing.cpp).
void DrawIntegerSolution(TCanvas& canvas, const TTask& task, const TGraphView& view,
                         const TGraphOptions& options);

// The sensitivity drawing (options.FShowSensitivity) in pixels, from the
// exact analysis (solver/Sensitivity.h) of the last solve. Shown only for a
// single optimal point whose vertex maps to a pixel.
struct TSensitivityFigure {
    bool Shown = false;
    int ApexX = 0, ApexY = 0; // the vertex
    // The cone of gradients, from the unit direction First counterclockwise
    // to Last (x2 upwards); Whole: every direction (the region is the vertex).
    bool Whole = false;
    double FirstX = 0, FirstY = 0, LastX = 0, LastY = 0;
    // The rows and axes whose lines pass through the vertex (row codes).
    std::vector<int> Lines;
    // The pointed row's slide, when the vertex moves with its b: from the
    // end for b going down to the end for b going up. An end without a bound
    // is where the slide leaves the view (Open).
    bool Slide = false;
    int DownX = 0, DownY = 0, UpX = 0, UpY = 0;
    bool DownOpen = false, UpOpen = false;
};
TSensitivityFigure SensitivityFigure(const TTask& task, const TGraphView& view,
                                     const TGraphOptions& options);
// The radius of the cone's shading, in pixels of the design size.
inline constexpr int kSensitivityConeRadius = 70;
// Draws the figure over the finished pass: the cone's shading, the lines
// through the vertex (thick, dashed, in the palette's colour), the slide
// with its ends, the gradient's arrow from the vertex, and the optimum
// marker again on top.
void DrawSensitivity(TCanvas& canvas, const TTask& task, const TGraphView& view,
                     const TGraphOptions& options);
// The simplex path (TSimplexPath): an arrow for each pivot up to the current
// step that moves the point, a small dot at each point passed (a ring for one
// outside the region), and the current step's point marked larger.
void DrawSimplexPath(TCanvas& canvas, const TGraphView& view, const TSimplexPath& path);

} // namespace kv
