/*
 * Turns English source texts into the user's language and fills in their values. Lookups go
 * through one shared translator pointer, falling back to the source text. Tr then puts the count
 * in, while TrView returns the stored text uncopied; FillArgs works separately on a finished
 * pattern.
 */
#include "Translate.h"

#include <atomic>

namespace kv {

namespace {

std::atomic<TTranslator> GTranslator{nullptr};

} // namespace

void SetTranslator(TTranslator translator) {
    GTranslator.store(translator, std::memory_order_release);
}

namespace {

const char* Translated(const char* context, const char* source, const char* disambiguation, int n) {
    const TTranslator translator = GTranslator.load(std::memory_order_acquire);
    const char* text = translator ? translator(context, source, disambiguation, n) : nullptr;
    // A null source without a translation becomes "", so callers can build a string or view from
    // the result.
    return text ? text : (source ? source : "");
}

} // namespace

std::string Tr(const char* context, const char* source, const char* disambiguation, int n) {
    return PutCount(Translated(context, source, disambiguation, n), n);
}

std::string_view TrView(const char* context, const char* source, const char* disambiguation) {
    return Translated(context, source, disambiguation, -1);
}

std::string PutCount(std::string text, int n) {
    if (n < 0)
        return text;
    const std::string number = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
        text.replace(at, 2, number);
        // Goes on after the inserted number, so the search never rereads it.
        at += number.size();
    }
    return text;
}

// Arguments are copied to the output and never searched for markers: "%1 to %2" with "a%2" and "b"
// gives "a%2 to b".
std::string FillArgs(std::string_view pattern, std::span<const std::string_view> args) {
    std::size_t length = pattern.size();
    for (const std::string_view arg : args)
        length += arg.size();
    std::string out;
    out.reserve(length);
    // The text between markers goes in whole.
    std::size_t from = 0;
    for (std::size_t i = pattern.find('%'); i != std::string_view::npos;
         i = pattern.find('%', i + 1)) {
        if (i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (k < args.size()) {
                out.append(pattern, from, i - from).append(args[k]);
                from = i + 2;
                ++i;
            }
        }
    }
    out.append(pattern, from, std::string_view::npos);
    return out;
}

} // namespace kv
