// A check box whose caption wraps over as many lines as its width needs. The
// caption stays the box's text(); the whole widget area toggles the box.
#pragma once

#include <QCheckBox>

namespace kv {

class TWrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TWrapCheckBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace kv
