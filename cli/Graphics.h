// What the subcommands that draw need from Qt Gui: an application object that
// works without a display, and the program's fonts registered. Made once, on
// the main thread, before anything draws (registering fonts is not
// thread-safe); it lives as long as the drawing does.
#pragma once

#include <QGuiApplication>
#include <QHashSeed>

#include "Fonts.h"

namespace kv::cli {

class TGraphics {
public:
    TGraphics() : FApp(WithoutDisplay(FArgc), FArgv) { RegisterProgramFonts(); }
    TGraphics(const TGraphics&) = delete;
    TGraphics& operator=(const TGraphics&) = delete;

private:
    // Picks the platform before the application object is made, and a fixed
    // hash seed: a PDF lists its faces in the order of a hash table, so the
    // same pages give the same bytes only with the same seed.
    static int& WithoutDisplay(int& argc) {
        QHashSeed::setDeterministicGlobalSeed();
        UseOffscreenPlatformWithoutDisplay();
        return argc;
    }

    // QGuiApplication keeps references to its arguments.
    int FArgc = 1;
    char FName[14] = "kvartalis-cli";
    char* FArgv[2] = {FName, nullptr};
    QGuiApplication FApp;
};

} // namespace kv::cli
