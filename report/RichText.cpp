#include "RichText.h"

#include <utility>

namespace kv {

void TPlainTextSink::Clear() {
    FText.clear();
    FRuns.clear();
}

void TPlainTextSink::AddRun(const std::string& text, TColor color, int size, TFontStyles style) {
    FText += text;
    FRuns.push_back({text, color, size, style == TFontStyles::Bold});
}

void TPlainTextSink::AddLine(const std::string& text) {
    // The last run's colour, size and weight (not its text, which is not copied).
    TRichRun run;
    if (!FRuns.empty()) {
        const TRichRun& last = FRuns.back();
        run.Color = last.Color;
        run.Size = last.Size;
        run.Bold = last.Bold;
    }
    run.Text.reserve(text.size() + 1);
    run.Text.append(text).push_back('\n');
    FText += run.Text;
    FRuns.push_back(std::move(run));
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
