/*
 * Switches the program's language at run time and answers questions about languages.
 * InstallLanguage loads the Qt translators, swaps them into one shared record and passes the code
 * to InstallTexts; InstalledLanguage and QtTextsInLanguage read that record. The other queries
 * convert between Qt strings and the std::string functions of the text tables, and do not touch
 * it.
 */
#include "Language.h"

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Texts.h"
#include "Translate.h"

namespace kv {

namespace {

struct TInstalled {
    QString Code = QStringLiteral("en");
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Qt;
};

TInstalled& Installed() {
    static TInstalled installed;
    return installed;
}

// Takes the translator out of the application before deleting it; a null pointer passes through
// unharmed.
void Uninstall(std::unique_ptr<QTranslator>& translator) {
    if (translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

QStringList AvailableLanguages() {
    QStringList codes;
    for (const std::string& code : TextLanguages())
        codes.append(QString::fromStdString(code));
    return codes;
}

bool IsAvailableLanguage(const QString& code) {
    return IsTextLanguage(code.toStdString());
}

QString LanguageForUiLanguages(const QStringList& uiLanguages) {
    std::vector<std::string> names;
    for (const QString& name : uiLanguages)
        names.push_back(name.toStdString());
    return QString::fromStdString(LanguageForNames(names));
}

QString SystemLanguage() {
    return QString::fromStdString(SystemTextLanguage());
}

bool InstallLanguage(const QString& code) {
    if (!IsAvailableLanguage(code))
        return false;
    // Both translators are loaded into locals first, so a failed load returns with the previous
    // language still fully in place.
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral(":/i18n/kvartalis_%1.qm").arg(code)))
        return false;
    std::unique_ptr<QTranslator> qt;
    if (code != QLatin1String("en")) {
        qt = std::make_unique<QTranslator>();
        if (!qt->load(QStringLiteral("qtbase_%1").arg(code),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt.reset(); // Qt's texts stay English; the program's are translated.
    }
    TInstalled& installed = Installed();
    Uninstall(installed.Qt);
    Uninstall(installed.Program);
    installed.Program = std::move(program);
    installed.Qt = std::move(qt);
    installed.Code = code;
    InstallTexts(code.toStdString());
    if (QCoreApplication::instance()) {
        // Qt searches the translator installed last first, so the program's texts win over Qt's
        // where both translate the same string.
        if (installed.Qt)
            QCoreApplication::installTranslator(installed.Qt.get());
        QCoreApplication::installTranslator(installed.Program.get());
    }
    return true;
}

QString InstalledLanguage() {
    return Installed().Code;
}

bool QtTextsInLanguage() {
    // English needs no translator, since Qt's built-in texts are English; for another language a
    // null Qt means its qtbase file did not load.
    return Installed().Code == QLatin1String("en") || Installed().Qt != nullptr;
}

QString LanguageNativeName(const QString& code) {
    // Qt names English by a country ("American English").
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    const QString name = QLocale(code).nativeLanguageName();
    // Some languages write their own name in lower case: "français" becomes "Français". A locale
    // without a name gives the code back.
    return name.isEmpty() ? code : name.left(1).toUpper() + name.mid(1);
}

} // namespace kv
