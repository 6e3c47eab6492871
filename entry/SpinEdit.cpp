#include "SpinEdit.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "ConvertError.h"
#include "ErrorBox.h"

namespace kv {

std::optional<int> TryStrToInt(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return std::nullopt;
    // The magnitude, stopped just past the largest one an Integer can take.
    constexpr long long limit = -static_cast<long long>(std::numeric_limits<int>::min());
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> ReadCount(const TSpinEdit& edit, int lowest, int highest) {
    const std::optional<int> count = TryStrToInt(edit.text());
    if (!count) {
        ShowErrorMessage(QCoreApplication::translate("SpinEdit", "Invalid number format!"),
                         edit.window());
        return std::nullopt;
    }
    if (*count < lowest || *count > highest) {
        ShowErrorMessage(
            QCoreApplication::translate("SpinEdit", "The number must be in the range %1..%2")
                .arg(lowest)
                .arg(highest),
            edit.window());
        return std::nullopt;
    }
    return count;
}

int StrToInt(const QString& text) {
    if (const std::optional<int> value = TryStrToInt(text))
        return *value;
    throw EConvertError(
        QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
}

QValidator::State TSpinEdit::validate(QString& text, int&) const {
    // Never Invalid, so no keystroke is refused, and the text is never changed.
    const std::optional<int> value = TryStrToInt(text);
    return value && *value >= minimum() && *value <= maximum() ? QValidator::Acceptable
                                                               : QValidator::Intermediate;
}

void TSpinEdit::fixup(QString&) const {}

int TSpinEdit::valueFromText(const QString& text) const {
    return std::clamp(TryStrToInt(text).value_or(value()), minimum(), maximum());
}

void TSpinEdit::stepBy(int steps) {
    // Setting the start writes its text into the field and leaves nothing
    // pending, so the base class steps from it instead of first putting the
    // last value back without a step.
    setValue(valueFromText(text()));
    QSpinBox::stepBy(steps);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The base class would write the value's text over the field; the key
        // goes on to the dialog's default button.
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    // The base class would write the value's text over the field. The edit
    // still has to learn that it lost the focus (caret, selection).
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
    emit editingFinished();
}

} // namespace kv
