// Placeholder until the main window lands.
#include "MainFormUnit.h"

namespace kv {
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) { setWindowTitle("Кварталис"); }
TMainForm::~TMainForm() = default;
} // namespace kv
