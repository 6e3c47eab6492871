// An integer spin edit that keeps the text exactly as the user typed it, and
// the strict whole-number conversion that reads it.
#pragma once

#include <optional>

#include <QSpinBox>
#include <QString>

namespace kv {

// A whole number as typed: an optional sign and decimal digits, nothing else
// (no blanks, separators or base prefixes), within the Integer range.
std::optional<int> TryStrToInt(const QString& text);
// The same; a text that is not such a number raises EConvertError.
int StrToInt(const QString& text);

// A plain QSpinBox filters every keystroke through its validator (it refuses a
// minus sign below a minimum of 0 and a digit that takes the number past the
// maximum, and takes a comma for a group separator, so "1,0" reads as 10) and
// puts its value's text back when the focus leaves or Enter is pressed. The
// dialog that reads this edit must see what was typed, so it can say what is
// wrong with it. Here any text can be typed and stays as typed; the value
// follows the text whenever the text is a whole number within the limits. The
// spin buttons, the arrow keys and the wheel still step within the limits,
// from the number typed (brought within the limits) or, when the text is not
// a number, from the last value.
class TSpinEdit;

// The count typed into the edit when it is a whole number from lowest to
// highest. Otherwise none, after the error box has said what is wrong with
// it: "Invalid number format!" or "The number must be in the range
// lowest..highest". The text, not the spin box's value, decides: the value is
// the last valid one and would hide what is wrong with the text.
std::optional<int> ReadCount(const TSpinEdit& edit, int lowest, int highest);

class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    void stepBy(int steps) override;

protected:
    int valueFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace kv
