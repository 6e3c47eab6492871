// Every test runs in the language its environment names (ctest sets
// LANGUAGE=ru), as the program would: with an application object from the
// moment it is made, without one from the start of the test program's run.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "Language.h"

namespace {

void InstallEnvironmentLanguage() {
    kv::InstallLanguage(kv::SystemLanguage());
}

class TLanguageEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!QCoreApplication::instance())
            InstallEnvironmentLanguage();
    }
};

[[maybe_unused]] ::testing::Environment* const GLanguageEnvironment =
    ::testing::AddGlobalTestEnvironment(new TLanguageEnvironment);

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallEnvironmentLanguage)
