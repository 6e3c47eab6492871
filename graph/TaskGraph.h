// The graph pass: scale, grid, tick labels and axes; then, once a problem has
// been entered, the constraint lines with their intercept rings and labels, the
// shading and hatching of the feasible region, the objective's direction arrow,
// the level line through the optimum and the optimum marker. It reads the
// problem and a small view value, never a widget, so the window, the saved BMP,
// the command-line renderer and the theory figures all come from this code.
#pragma once

#include "Bitmap.h"
#include "Canvas.h"
#include "Task.h"

namespace kv {

// The view: origin, scale and the drawing options the window's controls hold.
struct TGraphView {
    int FWidthdiv2 = 0;   // origin column: half the bitmap's width
    int FHeightdiv2 = 0;  // origin row: half the bitmap's height
    double FGraphScale = 0; // base pixels per world unit, set by every pass
    int ScalePosition = 25; // the scale slider, 1..50
    bool DrawGrid = true;               // "Рисовать сетку"
    bool DrawDirectVector = true;       // "Рисовать направляющий вектор"
    bool DrawFunctionDomain = true;     // "Рисовать области определений ограничений"
    bool DrawDirectFunctionDomain = true; // "Рисовать направление области определений ограничений"
    bool FDrawTaskGraph = false;        // a problem has been entered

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

} // namespace kv
