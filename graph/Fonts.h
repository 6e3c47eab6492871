// The faces the drawing and the dialogs use. The program ships no fonts of its
// own: it registers the Windows-metric faces installed with the system's wine
// fonts, so that tick labels and intercept labels have the width and height the
// layout was made for.
#pragma once

#include <QFont>

namespace kv {

// Registers Tahoma and MS Sans Serif from the wine fonts folder when the files
// are present (their regular faces; bold is the regular face emboldened, see
// Fonts.cpp). Needs a QGuiApplication; calling it again does nothing.
void RegisterProgramFonts();

// The canvas's default font: Tahoma at 11 pixels (8 points at 96 dpi), or the
// application's default family when Tahoma is not available; regular, without
// antialiasing, so every text pixel has exactly the font colour.
QFont CanvasDefaultFont();

// Drawing text needs a QGuiApplication. For the tools that draw without a
// window (command line, figure generator, tests, benchmarks): chooses the
// offscreen platform when no display is set and no platform is named. Call it
// before the application object is created.
void UseOffscreenPlatformWithoutDisplay();

} // namespace kv
