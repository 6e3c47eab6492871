#include "WrapCheckBox.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace kv {

TWrapCheckBox::TWrapCheckBox(QWidget* parent) : QCheckBox(parent) {}

void TWrapCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the indicator and the focus frame only; the caption is
    // drawn below with word wrap, which QCheckBox does not offer.
    const QString caption = option.text;
    option.text.clear();
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    option.rect.setHeight(indicator.height());
    option.rect.moveTop((height() - indicator.height()) / 2);
    painter.drawControl(QStyle::CE_CheckBox, option);
    const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const QRect textRect(indicator.right() + 1 + spacing, 0,
                         width() - indicator.right() - 1 - spacing, height());
    // The focus frame around the caption, as a check box draws it around its
    // text, not only around the indicator.
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = painter
                         .boundingRect(textRect,
                                       Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, caption)
                         .adjusted(-1, 0, 1, 0)
                         .intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, caption);
}

bool TWrapCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

} // namespace kv
