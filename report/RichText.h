// The report pane as the solver sees it: runs of text appended at the end, each
// with its colour, point size and weight, and whole lines added the way a rich
// edit's line list adds them. The main window gives the solver a sink over its
// rich-text pane; the command-line tool and the tests use TPlainTextSink.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Types.h"

namespace kv {

enum class TFontStyles { None, Bold };

class TRichTextSink {
public:
    virtual ~TRichTextSink() = default;
    // Removes all text.
    virtual void Clear() = 0;
    // Appends one run at the end. An empty text appends nothing.
    virtual void AddRun(std::string_view text, TColor color, int size, TFontStyles style) = 0;
    // Appends text followed by one paragraph break at the end, in the attributes
    // of the text before it.
    virtual void AddLine(std::string_view text) = 0;
};

// One run as a sink received it; a line added with AddLine is a run whose text
// ends in "\n" and carries the attributes of the run before it.
struct TRichRun {
    std::string Text;
    TColor Color = clBlack;
    int Size = 8;
    bool Bold = false;
    bool operator==(const TRichRun&) const = default;
};

// Keeps the report as plain text and as the list of runs that built it.
class TPlainTextSink : public TRichTextSink {
public:
    void Clear() override;
    void AddRun(std::string_view text, TColor color, int size, TFontStyles style) override;
    void AddLine(std::string_view text) override;

    // The text and the runs are made from what was added when first asked
    // for after a change.
    const std::string& Text() const;
    // The text split at paragraph breaks: what the pane shows line by line.
    std::vector<std::string> Lines() const;
    std::span<const TRichRun> Runs() const;

private:
    // A run as kept: its place in the characters and its attributes.
    struct TSpan {
        std::uint32_t Start = 0;
        std::uint32_t Length = 0;
        TColor Color = clBlack;
        int Size = 8;
        bool Bold = false;
    };

    // Appends the characters of a run (a solve adds a hundred runs of a few
    // characters each).
    void Append(std::string_view text);
    // Makes room for n more characters, and for more spans when they are
    // full; rare, so kept off the way of a run.
    [[gnu::cold, gnu::noinline]] void Grow(std::size_t n);

    // The characters of the runs, the first FSize of FChars; its room is kept
    // between Clear calls.
    std::vector<char> FChars;
    std::size_t FSize = 0;
    std::vector<TSpan> FSpans;
    // FText is the first FSize characters once FTextMade; the runs of the
    // first FMade spans are made, those past them keep their text's room.
    mutable std::string FText;
    mutable bool FTextMade = true;
    mutable std::vector<TRichRun> FRuns;
    mutable std::size_t FMade = 0;
};

// Appends one run to the pane (the report's only way of writing formatted text).
inline void AddRichText(TRichTextSink& sink, std::string_view text, TColor color, int size,
                        TFontStyles style) {
    sink.AddRun(text, color, size, style);
}

} // namespace kv
