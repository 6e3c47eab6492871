// The About dialog: the program's name, version and three links.
#pragma once

#include <QDialog>

namespace kv {

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);
};

} // namespace kv
