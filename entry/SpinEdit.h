// An integer spin edit that keeps the text as the user typed it. A plain
// QSpinBox puts its last valid value back when the text is not a whole number
// in range and the focus leaves or Enter is pressed; the dialog that reads the
// text must see what was typed, so it can say what is wrong with it.
#pragma once

#include <QSpinBox>

namespace kv {

class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace kv
