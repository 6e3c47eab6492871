/*
 * Forwards paint and resize events to two callbacks; until OnPaint is set nothing is drawn, not
 * even a background.
 */
#include "PaintBox.h"

#include <QPainter>

namespace kv {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    if (!OnPaint)
        return;
    QPainter painter(this);
    OnPaint(painter);
}

void TPaintBox::resizeEvent(QResizeEvent*) {
    if (OnResize)
        OnResize();
}

} // namespace kv
