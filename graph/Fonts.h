// The faces the drawing and the dialogs use. The program ships no fonts of its
// own: it registers the regular Tahoma and MS Sans Serif faces from the
// system's wine fonts, whose glyph widths and heights the layout of the labels
// and dialogs was measured with. Text is drawn in Tahoma at 11 pixels without
// antialiasing; bold text is that regular face emboldened by Qt (no bold file
// is registered), so it keeps the regular face's advances and draws Latin and
// Cyrillic alike. Without Tahoma the application's default family stands in.
#pragma once

#include <QFont>

namespace kv {

// Registers Tahoma and MS Sans Serif from the wine fonts folder when the files
// are present (their regular faces only; Fonts.cpp says why). Needs a
// QGuiApplication; calling it again does nothing.
void RegisterProgramFonts();

// The canvas's default font: Tahoma at 11 pixels (8 points at 96 dpi), or the
// application's default family when Tahoma is not available; regular, without
// antialiasing, so every text pixel has exactly the font colour.
QFont CanvasDefaultFont();

// Whether a QGuiApplication runs: fonts and text need one, so without it (a
// bare unit test) the canvas leaves text out instead of aborting.
bool HaveGuiApplication();

// Drawing text needs a QGuiApplication. For the tools that draw without a
// window (command line, figure generator, tests, benchmarks): chooses the
// offscreen platform when no display is set and no platform is named. Call it
// before the application object is created.
void UseOffscreenPlatformWithoutDisplay();

} // namespace kv
