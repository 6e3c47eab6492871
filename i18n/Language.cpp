#include "Language.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

// The texts of the libraries without Qt: looked up in the program's
// translator directly, so they work without an application object (the
// command line's solve needs none).
std::string TranslateText(const char* context, const char* source, const char* disambiguation,
                          int n) {
    const QTranslator* translator = Installed().Program.get();
    QString text;
    if (translator)
        text = translator->translate(context, source, disambiguation, n);
    if (text.isNull())
        text = QString::fromUtf8(source);
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text.toStdString();
}

void Uninstall(std::unique_ptr<QTranslator>& translator) {
    if (translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

QStringList AvailableLanguages() {
    return {QStringLiteral("en"), QStringLiteral("ru")};
}

bool IsAvailableLanguage(const QString& code) {
    return AvailableLanguages().contains(code);
}

QString LanguageForUiLanguages(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        // "ru-RU", "ru_RU.UTF-8", "ru": the language is the part before the
        // first separator.
        const QString language = name.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toLower();
        if (IsAvailableLanguage(language))
            return language;
    }
    return QStringLiteral("en");
}

QString SystemLanguage() {
    return LanguageForUiLanguages(QLocale::system().uiLanguages());
}

bool InstallLanguage(const QString& code) {
    if (!IsAvailableLanguage(code))
        return false;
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
    SetTranslator(nullptr);
    Uninstall(installed.Qt);
    Uninstall(installed.Program);
    installed.Program = std::move(program);
    installed.Qt = std::move(qt);
    installed.Code = code;
    SetTranslator(TranslateText);
    if (QCoreApplication::instance()) {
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
    return Installed().Code == QLatin1String("en") || Installed().Qt != nullptr;
}

QString LanguageNativeName(const QString& code) {
    // Qt names English by a country ("American English").
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    const QString name = QLocale(code).nativeLanguageName();
    return name.isEmpty() ? code : name.left(1).toUpper() + name.mid(1);
}

} // namespace kv
