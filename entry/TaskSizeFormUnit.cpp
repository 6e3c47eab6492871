#include "TaskSizeFormUnit.h"

#include <QStyle>

#include "SpinEdit.h"
#include "ui_TaskSizeForm.h"

// Resources of a static library are linked in only when asked for by name.
static void InitEntryResources() {
    Q_INIT_RESOURCE(entry);
}

namespace kv {

TTaskSizeForm::TTaskSizeForm(QWidget* parent)
    : QDialog(parent), FForm(std::make_unique<Ui::TaskSizeForm>()) {
    InitEntryResources();
    FForm->setupUi(this);
    FForm->CancelBitBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(FForm->OkBitBtn, &QPushButton::clicked, this, &TTaskSizeForm::OkBitBtnClick);
}

TTaskSizeForm::~TTaskSizeForm() = default;

void TTaskSizeForm::SetShownM(int m) {
    FForm->seM->setValue(m);
}

void TTaskSizeForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TTaskSizeForm::FormShow() {
    // The count is what the user came for: typing replaces it at once.
    TSpinEdit* count = FForm->seM;
    count->setFocus(Qt::OtherFocusReason);
    count->selectAll();
}

void TTaskSizeForm::SetEditing() {
    setWindowTitle(tr("Edit the simplex table"));
}

void TTaskSizeForm::OkBitBtnClick() {
    if (const std::optional<int> m = ReadCount(*FForm->seM, 1, 10)) {
        FM = *m;
        accept();
    }
}

} // namespace kv
