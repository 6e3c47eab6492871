// Every test runs in Russian, the language most of their expected texts are
// written in, whatever the language of the machine: the environment says
// LANGUAGE=ru from the start of the test program's run (so the programs a
// test starts speak Russian too), and the language is installed as the
// program installs it — with an application object from the moment it is
// made, without one before the first test. A test of English texts installs
// English itself (kv::InstallLanguage, or LANGUAGE=en for a program it runs).
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "Language.h"

namespace {

[[maybe_unused]] const bool GRussianEnvironment = qputenv("LANGUAGE", "ru");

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
