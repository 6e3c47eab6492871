// The graph area: a plain widget that hands its paint and resize events to the
// window that owns the picture. It never fills its own background, because every
// paint covers it completely with one copy of the off-screen bitmap; so dragging
// the scale slider or resizing the window does not flicker.
#pragma once

#include <functional>

#include <QWidget>

class QPainter;

namespace kv {

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    std::function<void(QPainter&)> OnPaint;
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace kv
