// The languages of the texts the libraries without Qt make (kv::Tr, see
// Translate.h): which there are, which one the system asks for, and switching
// to one. Plain C++, so that the command line speaks Russian without loading
// Qt; the translations are the program's own (translations/*.ts), made into a
// catalogue at build time (TextsData.h). Language.h does the same for the
// window, with Qt's translators besides.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The language codes the program has texts in, the default one first.
std::vector<std::string> TextLanguages();

// Whether the code names one of them.
bool IsTextLanguage(std::string_view code);

// The language of the first of the names (best first: "ru-RU", "ru_RU.UTF-8",
// "ru") that the program speaks; "en" when none.
std::string LanguageForNames(std::span<const std::string> names);

// The language the system asks for, as Qt reads it for a program's window:
// the names in LANGUAGE (separated by colons), else the one of LC_ALL,
// LC_MESSAGES or LANG (the first set), else of LC_NUMERIC; each as
// LanguageForNames takes it.
std::string SystemTextLanguage();

// kv::Tr speaks the language `code` from now on (an available one, else false
// and nothing changes). Not while other threads make texts.
bool InstallTexts(std::string_view code);

// kv::Tr's text in the language `code` (an available one; else, or when the
// text has no translation there, the source as kv::Tr gives it without a
// translator), whatever language is installed.
std::string TextIn(std::string_view code, const char* context, const char* source,
                   const char* disambiguation, int n);

} // namespace kv
