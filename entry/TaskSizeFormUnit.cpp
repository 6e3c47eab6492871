// Placeholder until the dialog lands.
#include "TaskSizeFormUnit.h"

namespace kv {
TTaskSizeForm::TTaskSizeForm(QWidget* parent) : QDialog(parent) {}
void TTaskSizeForm::OkBitBtnClick() {
    FM = 2;
    accept();
}
} // namespace kv
