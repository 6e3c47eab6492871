// The main window: owns the problem, the view and the paint buffer.
#pragma once

#include <QMainWindow>

#include "Bitmap.h"
#include "Task.h"
#include "TaskGraph.h"

namespace kv {

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

private:
    TTask FTask;
    TGraphView FView;
    TBitmap FPaintBuffer;
};

} // namespace kv
