// Placeholder until the About dialog lands.
#include "AboutFormUnit.h"

namespace kv {
TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) { setWindowTitle("О программе"); }
} // namespace kv
