#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include <QStringList>

#include "Language.h"
#include "Translate.h"

using namespace kv;

struct UiLanguagesCase {
    const char* name;
    QStringList uiLanguages;
    const char* language;
};

void PrintTo(const UiLanguagesCase& c, std::ostream* os) {
    *os << c.name;
}

class UiLanguagesTest : public ::testing::TestWithParam<UiLanguagesCase> {};

TEST_P(UiLanguagesTest, PicksRussianOrEnglish) {
    EXPECT_EQ(LanguageForUiLanguages(GetParam().uiLanguages).toStdString(), GetParam().language);
}

// As QLocale::uiLanguages lists them for LANG, LC_MESSAGES and LANGUAGE.
INSTANTIATE_TEST_SUITE_P(
    Table, UiLanguagesTest,
    ::testing::Values(UiLanguagesCase{"RussianLocale", {"ru-RU", "ru-Cyrl-RU", "ru"}, "ru"},
                      UiLanguagesCase{"EnglishLocale", {"en-US", "en-Latn-US", "en"}, "en"},
                      UiLanguagesCase{"CLocale", {"C"}, "en"}, UiLanguagesCase{"Nothing", {}, "en"},
                      UiLanguagesCase{"OtherLanguageOnly", {"de-DE", "de"}, "en"},
                      UiLanguagesCase{"RussianAfterAnother", {"de", "de-DE", "ru", "ru-RU"}, "ru"},
                      UiLanguagesCase{"EnglishBeforeRussian", {"en-GB", "ru-RU"}, "en"},
                      UiLanguagesCase{"UnderscoreAndCodeset", {"ru_RU.UTF-8"}, "ru"},
                      UiLanguagesCase{"UpperCase", {"RU"}, "ru"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageTest, UnknownCodeChangesNothing) {
    const QString before = InstalledLanguage();
    EXPECT_FALSE(InstallLanguage(QStringLiteral("de")));
    EXPECT_EQ(InstalledLanguage(), before);
}

TEST(LanguageTest, NativeNames) {
    EXPECT_EQ(LanguageNativeName(QStringLiteral("en")).toStdString(), "English");
    EXPECT_EQ(LanguageNativeName(QStringLiteral("ru")).toStdString(), "Русский");
}

struct FillCase {
    const char* name;
    const char* pattern;
    std::vector<std::string_view> args;
    const char* text;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class FillArgsTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillArgsTest, PutsArgumentsWhereTheMarkersAre) {
    EXPECT_EQ(FillArgs(GetParam().pattern, GetParam().args), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FillArgsTest,
    ::testing::Values(FillCase{"InOrder", "x1 = %1, x2 = %2", {"3", "4"}, "x1 = 3, x2 = 4"},
                      FillCase{"Reordered", "%2 before %1", {"a", "b"}, "b before a"},
                      FillCase{"Repeated", "%1 and %1", {"a"}, "a and a"},
                      FillCase{"MarkerInArgumentStays", "%1 %2", {"%2", "b"}, "%2 b"},
                      FillCase{"MissingArgumentStays", "%1 %3", {"a", "b"}, "a %3"},
                      FillCase{"PercentAlone", "100% of %1", {"f"}, "100% of f"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrTest, EnglishWithoutTranslatorPutsTheCount) {
    SetTranslator(nullptr);
    EXPECT_EQ(Tr("Report", "Answer"), "Answer");
    EXPECT_EQ(Tr("Report", "%n rows conflict", nullptr, 3), "3 rows conflict");
}
