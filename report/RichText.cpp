#include "RichText.h"

#include <utility>

namespace kv {

void TPlainTextSink::Clear() {
    FText.clear();
    FCount = 0;
}

TRichRun& TPlainTextSink::NextRun() {
    if (FCount == FRuns.size())
        FRuns.emplace_back();
    return FRuns[FCount++];
}

void TPlainTextSink::AddRun(const std::string& text, TColor color, int size, TFontStyles style) {
    FText += text;
    TRichRun& run = NextRun();
    run.Text.assign(text);
    run.Color = color;
    run.Size = size;
    run.Bold = style == TFontStyles::Bold;
}

void TPlainTextSink::AddLine(const std::string& text) {
    // The last run's colour, size and weight (not its text, which is not copied).
    TRichRun format;
    if (FCount > 0)
        format = {{}, FRuns[FCount - 1].Color, FRuns[FCount - 1].Size, FRuns[FCount - 1].Bold};
    TRichRun& run = NextRun();
    run.Text.assign(text).push_back('\n');
    run.Color = format.Color;
    run.Size = format.Size;
    run.Bold = format.Bold;
    FText += run.Text;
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

void AddRichText(TRichTextSink& sink, const std::string& text, TColor color, int size,
                 TFontStyles style) {
    sink.AddRun(text, color, size, style);
}

} // namespace kv
