// Placeholder until the dialog lands.
#include "NewTaskFormUnit.h"

namespace kv {
TNewTaskForm::TNewTaskForm(QWidget* parent) : QDialog(parent), cbTaskType(new QComboBox(this)) {
    cbTaskType->addItems({"Максимизировать", "Минимизировать"});
}
int TNewTaskForm::GetSign(int) const { return 0; }
QString TNewTaskForm::GetSignStr(int) const { return "="; }
void TNewTaskForm::OKButtonClick() { accept(); }
} // namespace kv
