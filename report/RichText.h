// The report pane as the solver sees it: runs of text appended at the end, each
// with its colour, point size and weight, and whole lines added the way a rich
// edit's line list adds them. The main window gives the solver a sink over its
// rich-text pane; the command-line tool and the tests use TPlainTextSink.
#pragma once

#include <span>
#include <string>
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
    virtual void AddRun(const std::string& text, TColor color, int size, TFontStyles style) = 0;
    // Appends text followed by one paragraph break at the end, in the attributes
    // of the text before it.
    virtual void AddLine(const std::string& text) = 0;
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
    void AddRun(const std::string& text, TColor color, int size, TFontStyles style) override;
    void AddLine(const std::string& text) override;

    const std::string& Text() const { return FText; }
    // The text split at paragraph breaks: what the pane shows line by line.
    std::vector<std::string> Lines() const;
    std::span<const TRichRun> Runs() const { return {FRuns.data(), FCount}; }

private:
    // The next run, its text's room kept from before the last Clear.
    TRichRun& NextRun();

    std::string FText;
    // The runs made since the last Clear are the first FCount; those past
    // them wait to be used again (a solve makes a hundred runs).
    std::vector<TRichRun> FRuns;
    std::size_t FCount = 0;
};

// Appends one run to the pane (the report's only way of writing formatted text).
void AddRichText(TRichTextSink& sink, const std::string& text, TColor color, int size,
                 TFontStyles style);

} // namespace kv
