// The language the program speaks: Russian or English. The user's choice in
// the window's settings or on the command line wins; without one, the
// system's UI language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them)
// picks Russian or English, and any other language gets English. Numbers keep
// the user's regional separator whatever the language.
//
// This is the window's side, with Qt's translators for the widgets' texts and
// Qt's own; the texts of the libraries without Qt switch with it (Texts.h).
#pragma once

#include <QString>
#include <QStringList>

namespace kv {

// The language codes the program has texts in, the default one first.
QStringList AvailableLanguages();

// Whether the code names one of them.
bool IsAvailableLanguage(const QString& code);

// The first of the user's preferred UI languages (best first, as
// QLocale::uiLanguages gives them) that the program speaks; "en" when none
// (LanguageForNames).
QString LanguageForUiLanguages(const QStringList& uiLanguages);

// The language the system asks for (SystemTextLanguage).
QString SystemLanguage();

// Switches every text to the language `code` (an available one, else false
// and nothing changes): the program's own texts, Qt's own dialogs and buttons
// (Qt's translations for Russian; English is Qt's own language), and the
// texts of the libraries without Qt (kv::Tr). With an application object the
// translators are installed into it, so every window gets a LanguageChange
// event. Not while other threads make texts.
bool InstallLanguage(const QString& code);

// The code of the language installed last ("en" before any).
QString InstalledLanguage();

// Whether Qt's own texts are translated into the installed language (Qt's
// translations for it were found; always true for English).
bool QtTextsInLanguage();

// The language's name in itself, as a language menu lists it ("English").
QString LanguageNativeName(const QString& code);

} // namespace kv
