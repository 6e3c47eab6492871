/*
 * Checks how a language is chosen and how a text is then looked up and filled in. Tables of cases
 * feed the parameterised tests: lists of locale names, patterns with numbered markers, and sets of
 * environment variables, each with the expected result. The catalogue test reads the .ts files
 * itself and uses Qt's translator as the reference for the lookup that works without Qt.
 * Translator and environment belong to the whole process, so a test that depends on them first
 * puts them into a known state, and the environment is restored afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QFile>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include "Language.h"
#include "Texts.h"
#include "Translate.h"

using namespace kv;

struct UiLanguagesCase {
    const char* name;
    QStringList uiLanguages;
    const char* language;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure,
// where it would otherwise dump the struct's bytes.
void PrintTo(const UiLanguagesCase& c, std::ostream* os) {
    *os << c.name;
}

class UiLanguagesTest : public ::testing::TestWithParam<UiLanguagesCase> {};

TEST_P(UiLanguagesTest, PicksRussianOrEnglish) {
    // The first entry that is Russian or English decides, whatever stands before it: de, de-DE, ru
    // gives "ru", while en-GB, ru-RU gives "en". A list with neither, or an empty one, falls back
    // to "en".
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
    // Read first and compared afterwards, so the test holds whichever language is installed when
    // it runs.
    const QString before = InstalledLanguage();
    EXPECT_FALSE(InstallLanguage(QStringLiteral("de")));
    EXPECT_EQ(InstalledLanguage(), before);
}

TEST(LanguageTest, NativeNames) {
    EXPECT_EQ(LanguageNativeName(QStringLiteral("en")).toStdString(), "English");
    // toStdString gives UTF-8, so this source file has to be compiled as UTF-8 for the literal to
    // match.
    EXPECT_EQ(LanguageNativeName(QStringLiteral("ru")).toStdString(), "Русский");
}

struct FillCase {
    const char* name;
    const char* pattern;
    // Views into string literals, which outlive the case.
    std::vector<std::string_view> args;
    const char* text;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class FillArgsTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillArgsTest, PutsArgumentsWhereTheMarkersAre) {
    // The pattern is filled in one pass, so text that came from an argument is not searched again:
    // "%1 %2" with "%2" and "b" gives "%2 b", not "b b".
    EXPECT_EQ(FillArgs(GetParam().pattern, GetParam().args), GetParam().text);
}

// A marker whose number exceeds the arguments given stays in the text, and so does a percent sign
// with no digit after it.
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
    // Removes a translator an earlier test may have set. The source text then comes back as it is,
    // except that %n still takes the count; there is no plural choice without a translator.
    SetTranslator(nullptr);
    EXPECT_EQ(Tr("Report", "Answer"), "Answer");
    EXPECT_EQ(Tr("Report", "%n rows conflict", nullptr, 3), "3 rows conflict");
}

// Every message of the translations, as the .ts files list them: context,
// source, disambiguation.
struct TsMessage {
    // An empty comment means the message has no disambiguation; the lookups below then pass a null
    // pointer instead.
    std::string context, source, comment;
};

// Relies on the order of elements in a .ts file: a context's name comes before its messages, and
// source and comment come before translation. The start of translation is therefore the moment
// when the message is complete and can be stored.
std::vector<TsMessage> TsMessages(const QString& path) {
    QFile file(path);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
    // has to return the list.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TsMessage> messages;
    std::string context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText().toStdString();
        else if (xml.name() == QLatin1String("message"))
            message = TsMessage{context, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText().toStdString();
        else if (xml.name() == QLatin1String("comment"))
            message.comment = xml.readElementText().toStdString();
        else if (xml.name() == QLatin1String("translation"))
            messages.push_back(message);
    }
    // atEnd is also true after a parse error, so without this check a damaged file would pass for
    // a shorter list.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The catalogue the command line reads without Qt gives what Qt's translator
// gives from the .qm made of the same file: every message, in every plural
// form, with and without its disambiguation.
TEST(TextsTest, CatalogueSpeaksAsQtsTranslator) {
    for (const std::string& code : TextLanguages()) {
        QTranslator qt;
        ASSERT_TRUE(
            qt.load(QStringLiteral(":/i18n/kvartalis_%1.qm").arg(QString::fromStdString(code))));
        const std::vector<TsMessage> messages =
            TsMessages(QStringLiteral(KV_TRANSLATIONS_DIR "/kvartalis_%1.ts")
                           .arg(QString::fromStdString(code)));
        // With no messages the loop below would compare nothing and the test would pass.
        EXPECT_FALSE(messages.empty()) << code;
        for (const TsMessage& m : messages) {
            // A count of -1 stands for a text without a number. The counts tried are -1, 0, 1, 2,
            // 3, then 11, 19, 27 and so on by eights up to 115.
            for (int n = -1; n <= 120; ++n) {
                QString expected = qt.translate(m.context.c_str(), m.source.c_str(),
                                                m.comment.empty() ? nullptr : m.comment.c_str(), n);
                // QTranslator returns a null string for a message it has no translation for; the
                // text shown is then the source.
                if (expected.isNull())
                    expected = QString::fromStdString(m.source);
                // QTranslator picks the plural form but leaves %n in it, since Qt replaces the
                // marker in QCoreApplication::translate, which is not called here.
                if (n >= 0)
                    expected.replace(QLatin1String("%n"), QString::number(n));
                ASSERT_EQ(TextIn(code, m.context.c_str(), m.source.c_str(),
                                 m.comment.empty() ? nullptr : m.comment.c_str(), n),
                          expected.toStdString())
                    << code << " " << m.context << " / " << m.source << " n=" << n;
                if (n > 2)
                    n += 7; // the forms repeat by tens past the first few
            }
        }
        // A text the translations do not have stays as written.
        EXPECT_EQ(TextIn(code, "Nowhere", "No such text", nullptr, -1), "No such text");
    }
}

struct EnvironmentCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> variables;
    const char* language;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) {
    *os << c.name;
}

class SystemLanguageTest : public ::testing::TestWithParam<EnvironmentCase> {};

// The system's language as Qt reads it for a window: LANGUAGE's list first,
// then LC_ALL, LC_MESSAGES, LANG, then LC_NUMERIC.
TEST_P(SystemLanguageTest, ReadsTheEnvironmentAsQtDoes) {
    // Each name that a case sets must be in this list, otherwise it would be neither cleared
    // beforehand nor restored.
    const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LC_NUMERIC"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // The value is copied because later setenv and unsetenv calls may invalidate getenv's
        // pointer. An unset variable is kept apart from an empty one, so each goes back exactly as
        // it was.
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    for (const auto& [name, value] : GetParam().variables)
        ::setenv(name, value, 1);
    // Kept in a variable so that the environment is restored before the result is checked.
    const std::string language = SystemTextLanguage();
    for (const auto& [name, value] : saved) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    EXPECT_EQ(language, GetParam().language);
}

// The first variable that is set and not empty decides, even if it names neither language:
// LANGUAGE "de:fr" gives "en" although LANG is Russian, and LC_ALL "C" hides a Russian LC_NUMERIC.
// Territory, codeset and modifier do not matter, so "ru_UA@latin" is "ru".
INSTANTIATE_TEST_SUITE_P(
    Table, SystemLanguageTest,
    ::testing::Values(
        EnvironmentCase{"Nothing", {}, "en"},
        EnvironmentCase{"Lang", {{"LANG", "ru_RU.UTF-8"}}, "ru"},
        EnvironmentCase{
            "LcAllOverLang", {{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
        EnvironmentCase{
            "LcMessagesOverLang", {{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ru"},
        EnvironmentCase{"LanguageOverAll", {{"LANGUAGE", "ru"}, {"LC_ALL", "en_US.UTF-8"}}, "ru"},
        EnvironmentCase{"LanguageListSkipsOthers", {{"LANGUAGE", "de_DE:fr:ru_RU"}}, "ru"},
        EnvironmentCase{
            "LanguageListOthersOnly", {{"LANGUAGE", "de:fr"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
        EnvironmentCase{"EmptyLanguageIgnored", {{"LANGUAGE", ""}, {"LANG", "ru_RU"}}, "ru"},
        EnvironmentCase{"NumericLast", {{"LC_NUMERIC", "ru_RU.UTF-8"}}, "ru"},
        EnvironmentCase{"CLocale", {{"LC_ALL", "C"}, {"LC_NUMERIC", "ru_RU.UTF-8"}}, "en"},
        EnvironmentCase{"Modifier", {{"LANG", "ru_UA@latin"}}, "ru"}),
    [](const auto& info) { return std::string(info.param.name); });
