/*
 * Collects a report in memory as one buffer of characters plus a span of position and attributes
 * for each run. Adding only copies characters and notes a span; Text and Runs build their strings
 * later and cache them in mutable members. Every change to the characters must therefore reset
 * FTextMade, while FMade lets Runs go on from the last span it converted.
 */
#include "RichText.h"

#include <algorithm>
#include <cstring>

namespace kv {

// FText is emptied along with the buffer, so it already matches and can count as made. FRuns keeps
// its old entries, which FMade = 0 marks for overwriting.
void TPlainTextSink::Clear() {
    FSize = 0;
    FSpans.clear();
    FText.clear();
    FTextMade = true;
    FMade = 0;
}

void TPlainTextSink::Grow(std::size_t n) {
    // At least doubling keeps the number of reallocations low as the report grows; the 1024 extra
    // gives an empty buffer a useful first size.
    FChars.resize(std::max(2 * FChars.size(), FSize + n + 1024));
    if (FSpans.size() == FSpans.capacity())
        FSpans.reserve(2 * FSpans.size() + 128);
}

void TPlainTextSink::Append(std::string_view text) {
    const std::size_t n = text.size();
    if (FChars.size() - FSize < n)
        Grow(n);
    char* to = FChars.data() + FSize;
    const char* from = text.data();
    // Up to 16 characters as two copies of a fixed size that may overlap,
    // which the compiler makes into moves; a call to memcpy costs more.
    if (n >= 8 && n <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0 && n < 4) {
        // The three indexes cover every length: 0, 1, 2 for n = 3; 0, 1, 1 for n = 2; 0, 0, 0 for
        // n = 1.
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    } else if (n > 0) {
        std::memcpy(to, from, n);
    }
    FSize += n;
    FTextMade = false;
}

void TPlainTextSink::AddRun(std::string_view text, TColor color, int size, TFontStyles style) {
    if (FSpans.size() == FSpans.capacity())
        Grow(0);
    FSpans.push_back({static_cast<std::uint32_t>(FSize), static_cast<std::uint32_t>(text.size()),
                      color, size, style == TFontStyles::Bold});
    Append(text);
}

void TPlainTextSink::AddLine(std::string_view text) {
    // The last run's colour, size and weight (not its text).
    TSpan line;
    if (!FSpans.empty())
        line = FSpans.back();
    line.Start = static_cast<std::uint32_t>(FSize);
    // The extra one counts the "\n" appended separately below.
    line.Length = static_cast<std::uint32_t>(text.size() + 1);
    if (FSpans.size() == FSpans.capacity())
        Grow(0);
    FSpans.push_back(line);
    Append(text);
    Append("\n");
}

const std::string& TPlainTextSink::Text() const {
    if (!FTextMade) {
        FText.assign(FChars.data(), FSize);
        FTextMade = true;
    }
    return FText;
}

std::span<const TRichRun> TPlainTextSink::Runs() const {
    if (FRuns.size() < FSpans.size())
        FRuns.resize(FSpans.size());
    for (; FMade < FSpans.size(); ++FMade) {
        const TSpan& span = FSpans[FMade];
        TRichRun& run = FRuns[FMade];
        run.Text.assign(FChars.data() + span.Start, span.Length);
        run.Color = span.Color;
        run.Size = span.Size;
        run.Bold = span.Bold;
    }
    // FRuns may be longer than the current report after a Clear, so the length comes from FSpans.
    return {FRuns.data(), FSpans.size()};
}

std::vector<std::string> TPlainTextSink::Lines() const {
    const std::string& text = Text();
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // Text ending in a break yields a last empty line: "a\n" gives "a" and "", and an empty report
    // gives one empty line.
    for (;;) {
        const auto nl = text.find('\n', start);
        if (nl == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

} // namespace kv
