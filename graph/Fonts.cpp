#include "Fonts.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

namespace kv {

namespace {

// Regular faces only. The wine fonts' tahomabd.ttf lists Latin and Cyrillic in
// its character map, yet Qt draws none of its glyphs: every character of a bold
// Tahoma text, Latin or Cyrillic, comes out of the fallback family's regular
// face. Without a bold file Qt emboldens the regular face instead, which keeps
// Tahoma's advances, so bold text is bold, Cyrillic included, and as wide as
// the layout expects.
const char* const kFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/ms_sans_serif.ttf",
};

} // namespace

bool HaveGuiApplication() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

void RegisterProgramFonts() {
    static bool registered = false;
    if (registered || !HaveGuiApplication())
        return;
    registered = true;
    for (const char* file : kFontFiles)
        if (QFile::exists(QString::fromLatin1(file)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

QFont CanvasDefaultFont() {
    QFont font;
    if (HaveGuiApplication()) {
        RegisterProgramFonts();
        if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
            font = QFont(QStringLiteral("Tahoma"));
    }
    font.setPixelSize(11);
    font.setBold(false);
    font.setItalic(false);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

void UseOffscreenPlatformWithoutDisplay() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

} // namespace kv
