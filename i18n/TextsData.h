// The catalogue of translated texts that kv_make_texts makes from the
// translations at build time (MakeTexts.cpp), read by Texts.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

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

// A message's place in its language's hash table: FNV-1a over its context,
// source text and comment, each followed by a NUL. The tool that makes the
// tables and the lookup both use this one function.
inline std::uint32_t MessageHash(std::string_view context, std::string_view source,
                                 std::string_view comment) {
    std::uint32_t h = 2166136261u;
    for (const std::string_view part : {context, source, comment}) {
        for (const char c : part)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        h *= 16777619u; // the NUL after the part
    }
    return h;
}

// A language's messages, sorted by context, source and comment, and a hash
// table of them: BucketMask + 1 (a power of two, at least twice Count)
// entries, each 0 (none) or one more than a message's index; a message sits
// at MessageHash & BucketMask or in the first free entry after it.
struct TLanguageTexts {
    unsigned Code; // offset into kStrings: "en", "ru"
    TPluralRule Rule;
    const TMessageText* Messages;
    std::size_t Count;
    const unsigned* Buckets;
    std::uint32_t BucketMask;
};

// Every piece of text, NUL-terminated.
extern const char kStrings[];
// The languages in the order of the translation files given.
extern const TLanguageTexts kLanguageTexts[];
extern const std::size_t kLanguageTextsCount;

} // namespace kv::texts
