// The graph tests draw text, which needs a QGuiApplication (offscreen in CI).
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "Fonts.h"

int main(int argc, char** argv) {
    kv::UseOffscreenPlatformWithoutDisplay();
    QGuiApplication app(argc, argv);
    kv::RegisterProgramFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
