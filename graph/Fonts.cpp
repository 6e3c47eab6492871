#include "Fonts.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

namespace kv {

namespace {

const char* const kFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
    "/usr/share/wine/fonts/ms_sans_serif.ttf",
};

bool HaveGuiApplication() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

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
