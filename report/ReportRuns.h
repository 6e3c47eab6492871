// The report's runs, for the files that write its sections: the same colours,
// sizes and weights everywhere in the report.
#pragma once

#include <string_view>

#include "RichText.h"
#include "Types.h"

namespace kv {

// The report's runs, by what they show: the regular 12-point text in black
// (variables, operators) or navy (numbers and signs), the bold headings and
// verdicts, the 10-point captions and the small red row labels.
inline void WriteTerm(TRichTextSink& sink, std::string_view text) {
    AddRichText(sink, text, clBlack, 12, TFontStyles::None);
}
inline void WriteValue(TRichTextSink& sink, std::string_view text) {
    AddRichText(sink, text, clNavy, 12, TFontStyles::None);
}
inline void WriteHeading(TRichTextSink& sink, std::string_view text, TColor color = clNavy) {
    AddRichText(sink, text, color, 12, TFontStyles::Bold);
}
inline void WriteCaption(TRichTextSink& sink, std::string_view text) {
    AddRichText(sink, text, clNavy, 10, TFontStyles::Bold);
}
inline void WriteRowLabel(TRichTextSink& sink, std::string_view text) {
    AddRichText(sink, text, clRed, 8, TFontStyles::Bold);
}
inline void EndLine(TRichTextSink& sink) {
    sink.AddLine("");
}

} // namespace kv
