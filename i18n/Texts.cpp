/*
 * Finds translated texts in the catalogue tables compiled into the program and chooses the
 * language to read them in. InstallTexts points GInstalled at one language's tables and registers
 * TranslateText, which hashes the context, source and comment to a message and then picks its
 * plural form. TextIn takes the same path for a language named by the caller and leaves GInstalled
 * alone. The system's language comes from environment variables, with "en" as the fallback.
 */
#include "Texts.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "TextsData.h"
#include "Translate.h"

namespace kv {

namespace {

using texts::kLanguageTexts;
using texts::kLanguageTextsCount;
using texts::kStrings;
using texts::TLanguageTexts;
using texts::TMessageText;
using texts::TPluralRule;

std::span<const TLanguageTexts> Languages() {
    return {kLanguageTexts, kLanguageTextsCount};
}

// The match is exact, case included, so LanguageForNames lowers its names before asking.
const TLanguageTexts* FindLanguage(std::string_view code) {
    for (const TLanguageTexts& language : Languages())
        if (code == kStrings + language.Code)
            return &language;
    return nullptr;
}

// The plural form for n: the index of its translation.
unsigned FormFor(TPluralRule rule, int n) {
    switch (rule) {
    case TPluralRule::English:
        return n == 1 ? 0 : 1;
    case TPluralRule::Russian:
        // 21 gives form 0, but 11 falls through to form 2.
        if (n % 10 == 1 && n % 100 != 11)
            return 0;
        // 22 gives form 1; 12 fails the n % 100 test and gives form 2.
        if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 > 19))
            return 1;
        return 2;
    }
    return 0;
}

const TMessageText* FindMessage(const TLanguageTexts& language, const char* context,
                                const char* source, const char* comment) {
    // The loop has no bound of its own: it ends because the table is at most half full, so a probe
    // always reaches an empty bucket. The mask wraps it from the last bucket to the first.
    for (std::uint32_t at = texts::MessageHash(context, source, comment) & language.BucketMask;;
         at = (at + 1) & language.BucketMask) {
        const unsigned entry = language.Buckets[at];
        if (entry == 0)
            return nullptr;
        const TMessageText& m = language.Messages[entry - 1];
        if (std::strcmp(kStrings + m.Source, source) == 0 &&
            std::strcmp(kStrings + m.Context, context) == 0 &&
            std::strcmp(kStrings + m.Comment, comment) == 0)
            return &m;
    }
}

// The translation as Qt's translator finds it: with the disambiguation, else
// without one; the form for n (the first without a count); nullptr when there
// is none.
const char* Translation(const TLanguageTexts& language, const char* context, const char* source,
                        const char* disambiguation, int n) {
    const char* comment = disambiguation ? disambiguation : "";
    const TMessageText* message = FindMessage(language, context ? context : "", source, comment);
    if (!message && *comment)
        message = FindMessage(language, context ? context : "", source, "");
    if (!message)
        return nullptr;
    // A negative n means no count.
    const unsigned form = n >= 0 ? FormFor(language.Rule, n) : 0;
    // A Russian message with a single form has none for n = 5 (form 2); without this check the
    // walk below would run into some other text.
    if (form >= message->FormCount)
        return nullptr;
    const char* text = kStrings + message->Forms;
    for (unsigned k = 0; k < form; ++k)
        text += std::strlen(text) + 1;
    return text;
}

// Null until the first InstallTexts. It points at constant tables, so nothing has to free it.
std::atomic<const TLanguageTexts*> GInstalled{nullptr};

const char* TranslateText(const char* context, const char* source, const char* disambiguation,
                          int n) {
    const TLanguageTexts* language = GInstalled.load(std::memory_order_acquire);
    return language ? Translation(*language, context, source, disambiguation, n) : nullptr;
}

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

// The order is that of the translation files given to kv_make_texts, so the default language comes
// first only if its file does.
std::vector<std::string> TextLanguages() {
    std::vector<std::string> codes;
    for (const TLanguageTexts& language : Languages())
        codes.emplace_back(kStrings + language.Code);
    return codes;
}

bool IsTextLanguage(std::string_view code) {
    return FindLanguage(code) != nullptr;
}

std::string LanguageForNames(std::span<const std::string> names) {
    for (const std::string& name : names) {
        // "ru-RU", "ru_RU.UTF-8", "ru@latin": the language is the part before
        // the first separator.
        std::string language = name.substr(0, name.find_first_of("-_.@"));
        for (char& ch : language)
            if (ch >= 'A' && ch <= 'Z')
                ch = static_cast<char>(ch - 'A' + 'a');
        if (IsTextLanguage(language))
            return language;
    }
    return "en";
}

std::string SystemTextLanguage() {
    std::vector<std::string> names;
    if (const char* languages = Variable("LANGUAGE")) {
        std::string_view list(languages);
        while (!list.empty()) {
            // Without a colon, find gives npos, which min cuts to the list's length. "ru::en"
            // yields "ru" and "en", the empty piece being skipped.
            const std::size_t colon = std::min(list.find(':'), list.size());
            if (colon > 0)
                names.emplace_back(list.substr(0, colon));
            list.remove_prefix(std::min(colon + 1, list.size()));
        }
    }
    // Also reached when LANGUAGE holds only colons. Just one variable is taken: if LC_ALL names an
    // unknown language, LANG is not tried.
    if (names.empty()) {
        const char* messages = Variable("LC_ALL");
        if (!messages)
            messages = Variable("LC_MESSAGES");
        if (!messages)
            messages = Variable("LANG");
        if (!messages)
            messages = Variable("LC_NUMERIC");
        if (messages)
            names.emplace_back(messages);
    }
    return LanguageForNames(names);
}

bool InstallTexts(std::string_view code) {
    const TLanguageTexts* language = FindLanguage(code);
    if (!language)
        return false;
    // Stored before the translator is registered, so TranslateText finds a language from its first
    // call.
    GInstalled.store(language, std::memory_order_release);
    SetTranslator(TranslateText);
    return true;
}

std::string TextIn(std::string_view code, const char* context, const char* source,
                   const char* disambiguation, int n) {
    const TLanguageTexts* language = FindLanguage(code);
    const char* text =
        language ? Translation(*language, context, source, disambiguation, n) : nullptr;
    return PutCount(text ? text : (source ? source : ""), n);
}

} // namespace kv
