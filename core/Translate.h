// Texts the user reads, for the libraries that know no Qt (solver, report,
// variants, the command line's words). Each text is written in English where it
// is used, as Tr("Context", "English text"); the program installs a translator
// at start (see i18n/Language.h) that looks the text up in the language the user
// chose. Without one, Tr returns the English text. The translation tools find
// the texts by the name Tr, like Qt's own translate().
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Marks a text in a table for translation and leaves it as it is; the table's
// user passes it to Tr with the same context where it is shown.
#define KV_TEXT(context, text) text

namespace kv {

// Looks up (context, source) and returns the text in the chosen language, in
// UTF-8, in storage that lasts as long as the program: for n >= 0 the plural
// form for n (with %n still in it), else the first; nullptr when the text has
// no translation.
using TTranslator = const char* (*)(const char* context, const char* source,
                                    const char* disambiguation, int n);

// Installs the translator every later Tr uses (nullptr: English as written).
// Called once the language is known, before any text is made; not while other
// threads make texts.
void SetTranslator(TTranslator translator);

// The text of `source` in the chosen language (see TTranslator).
std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr,
               int n = -1);

// The same without a count, as a view of storage that lasts as long as the
// program (the translation or `source` itself): for texts shown as they are,
// without the copy Tr makes. The translation tools find these texts too.
std::string_view TrView(const char* context, const char* source,
                        const char* disambiguation = nullptr);

// The text with n written where it has %n, as Qt's translate() puts the
// count; the text as it is for n < 0.
std::string PutCount(std::string text, int n);

// The pattern with %1 ... %9 replaced by the arguments in order, as Qt's
// QString::arg puts them: each marker stands for one argument wherever the
// translation moved it; a marker without an argument stays as written.
std::string FillArgs(std::string_view pattern, std::span<const std::string_view> args);
inline std::string FillArgs(std::string_view pattern,
                            std::initializer_list<std::string_view> args) {
    return FillArgs(pattern, std::span<const std::string_view>(args.begin(), args.size()));
}

} // namespace kv
