// The report pane as the solver writes it: a TRichTextSink over the window's
// read-only QTextEdit. Runs are appended at the end of the document with their
// colour, point size and weight; the face is the pane's own.
#pragma once

#include "RichText.h"

class QTextEdit;

namespace kv {

class TRichEditSink : public TRichTextSink {
public:
    explicit TRichEditSink(QTextEdit& edit) : FEdit(edit) {}

    void Clear() override;
    void AddRun(std::string_view text, TColor color, int size, TFontStyles style) override;
    void AddLine(std::string_view text) override;

private:
    QTextEdit& FEdit;
};

} // namespace kv
