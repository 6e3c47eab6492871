// The main function of the main-window tests: runs the QtTest object T in the
// program's application object, started as by a user of a comma locale
// (ru_RU where it can be had), with the program's fonts and a private settings
// folder, so the recent list and other settings of the user who runs the
// tests are neither read nor written.
#pragma once

#include <optional>

#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>

#include "CommaLocale.h"
#include "Fonts.h"
#include "KvApplication.h"

namespace kv::test {

template <class T> int RunWindowTest(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // The application object takes the locale from the environment.
    if (const auto& comma = CommaLocale()) {
        if (!comma->LocPath.empty())
            qputenv("LOCPATH", QByteArray::fromStdString(comma->LocPath));
        qputenv("LC_ALL", QByteArray::fromStdString(comma->Name));
    }
    std::optional<TKvApplication> app;
    {
        const TLocaleLeakGuard guard;
        app.emplace(argc, argv);
    }
    RegisterProgramFonts();
    T test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace kv::test
