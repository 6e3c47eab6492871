// The dialog of Examples › Random problem…: the kind of problem to make up
// and its number of constraints. The count offered is the range the kind can
// be made with, so every choice the dialog accepts can be made.
#pragma once

#include <memory>

#include <QDialog>

#include "Variants.h"

namespace Ui {
class RandomTaskForm;
}

namespace kv {

class TRandomTaskForm : public QDialog {
    Q_OBJECT
public:
    explicit TRandomTaskForm(QWidget* parent = nullptr);
    ~TRandomTaskForm() override;

    Ui::RandomTaskForm& Form() { return *FForm; }
    // The problem asked for: the kind and count as chosen.
    TVariantSpec Spec() const;

public slots:
    void cbKindChange();
    // OK: accepts a count the kind can be made with, else says what is wrong.
    void OkClick();

private:
    std::unique_ptr<Ui::RandomTaskForm> FForm;
};

} // namespace kv
