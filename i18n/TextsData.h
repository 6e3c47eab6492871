// The catalogue of translated texts that kv_make_texts makes from the
// translations at build time (MakeTexts.cpp), read by Texts.cpp.
#pragma once

#include <cstddef>

namespace kv::texts {

// How a language picks the form of a text for a count n, as Qt's translator
// does for it.
enum class TPluralRule : unsigned char {
    English, // 1 | other
    Russian, // 1, 21, 31... | 2-4, 22-24... | other
};

// A message: offsets into kStrings of its context, source text and
// disambiguation (comment), and of the first of its FormCount translations,
// which follow one another there (one, or one per plural form).
struct TMessageText {
    unsigned Context;
    unsigned Source;
    unsigned Comment;
    unsigned Forms;
    unsigned FormCount;
};

// A language's messages, sorted by context, source and comment.
struct TLanguageTexts {
    unsigned Code; // offset into kStrings: "en", "ru"
    TPluralRule Rule;
    const TMessageText* Messages;
    std::size_t Count;
};

// Every piece of text, NUL-terminated.
extern const char kStrings[];
// The languages in the order of the translation files given.
extern const TLanguageTexts kLanguageTexts[];
extern const std::size_t kLanguageTextsCount;

} // namespace kv::texts
