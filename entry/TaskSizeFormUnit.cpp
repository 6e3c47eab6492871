#include "TaskSizeFormUnit.h"

#include <QMessageBox>
#include <QStyle>

#include "ConvertError.h"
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
    QPushButton* ok = FForm->OkBitBtn;
    if (ok->isEnabled() && ok->isVisibleTo(this) && ok->focusPolicy() != Qt::NoFocus)
        ok->setFocus();
}

void TTaskSizeForm::OkBitBtnClick() {
    // The text as typed, not the spin box's value: the value is the last
    // valid one and would hide what is wrong with the text.
    int m = 0;
    try {
        m = StrToInt(FForm->seM->text());
    } catch (const EConvertError&) {
        QMessageBox::critical(this, QStringLiteral("Ошибка"),
                              QStringLiteral("Неправильный формат числа!"));
        return;
    }
    if (m < 1 || m > 10) {
        QMessageBox::critical(this, QStringLiteral("Ошибка"),
                              QStringLiteral("Число должно быть в диапазоне: 1..10"));
        return;
    }
    FM = m;
    accept();
}

} // namespace kv
