// The constraint-count dialog: asks for m, 1 to 10.
#pragma once

#include <QDialog>

namespace kv {

class TTaskSizeForm : public QDialog {
    Q_OBJECT
public:
    explicit TTaskSizeForm(QWidget* parent = nullptr);
    // The accepted number of constraints; 0 until OK accepts a value.
    int M() const { return FM; }

public slots:
    void OkBitBtnClick();

private:
    int FM = 0;
};

} // namespace kv
