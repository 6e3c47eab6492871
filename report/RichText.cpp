#include "RichText.h"

#include <utility>

namespace kv {

void TPlainTextSink::Clear() {
    FText.clear();
    FSpans.clear();
    FMade = 0;
}

void TPlainTextSink::AddRun(std::string_view text, TColor color, int size, TFontStyles style) {
    FSpans.push_back({static_cast<std::uint32_t>(FText.size()),
                      static_cast<std::uint32_t>(text.size()), color, size,
                      style == TFontStyles::Bold});
    FText += text;
}

void TPlainTextSink::AddLine(std::string_view text) {
    // The last run's colour, size and weight (not its text).
    TSpan line;
    if (!FSpans.empty())
        line = FSpans.back();
    line.Start = static_cast<std::uint32_t>(FText.size());
    line.Length = static_cast<std::uint32_t>(text.size() + 1);
    FSpans.push_back(line);
    FText += text;
    FText += '\n';
}

std::span<const TRichRun> TPlainTextSink::Runs() const {
    if (FRuns.size() < FSpans.size())
        FRuns.resize(FSpans.size());
    for (; FMade < FSpans.size(); ++FMade) {
        const TSpan& span = FSpans[FMade];
        TRichRun& run = FRuns[FMade];
        run.Text.assign(FText, span.Start, span.Length);
        run.Color = span.Color;
        run.Size = span.Size;
        run.Bold = span.Bold;
    }
    return {FRuns.data(), FSpans.size()};
}

std::vector<std::string> TPlainTextSink::Lines() const {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const auto nl = FText.find('\n', start);
        if (nl == std::string::npos) {
            lines.push_back(FText.substr(start));
            break;
        }
        lines.push_back(FText.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

} // namespace kv
