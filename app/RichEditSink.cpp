#include "RichEditSink.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace kv {

void TRichEditSink::Clear() {
    FEdit.clear();
}

void TRichEditSink::AddRun(std::string_view text, TColor color, int size, TFontStyles style) {
    if (text.empty())
        return;
    QTextCharFormat format;
    format.setForeground(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    format.setFontPointSize(size);
    format.setFontWeight(style == TFontStyles::Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    QTextCursor cursor(FEdit.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), format);
}

void TRichEditSink::AddLine(std::string_view text) {
    QTextCursor cursor(FEdit.document());
    cursor.movePosition(QTextCursor::End);
    // At the end of the document the cursor's format is that of the character
    // before it (or the block's own format on an empty line, which the previous
    // break carried over), so the line continues the attributes of the text
    // before it.
    const QTextCharFormat format = cursor.charFormat();
    if (!text.empty())
        cursor.insertText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                          format);
    cursor.insertBlock(cursor.blockFormat(), format);
}

} // namespace kv
