#include "RandomTaskFormUnit.h"

#include <algorithm>

#include "SpinEdit.h"
#include "ui_RandomTaskForm.h"

namespace kv {

TRandomTaskForm::TRandomTaskForm(QWidget* parent)
    : QDialog(parent), FForm(std::make_unique<Ui::RandomTaskForm>()) {
    FForm->setupUi(this);
    std::vector<TVariantKind> kinds = VariantKinds();
    kinds.push_back(TVariantKind::Mixed);
    for (TVariantKind kind : kinds)
        FForm->cbKind->addItem(QString::fromUtf8(VariantKindText(kind).ListTitle),
                               static_cast<int>(kind));
    FForm->seRows->setValue(3);
    cbKindChange();
    connect(FForm->cbKind, &QComboBox::currentIndexChanged, this, &TRandomTaskForm::cbKindChange);
    connect(FForm->ButtonBox, &QDialogButtonBox::accepted, this, &TRandomTaskForm::OkClick);
    connect(FForm->ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TRandomTaskForm::~TRandomTaskForm() = default;

void TRandomTaskForm::cbKindChange() {
    const TVariantKind kind = Spec().Kind;
    // The count stays where it was when the new kind allows it.
    const int rows = FForm->seRows->value();
    FForm->seRows->setRange(VariantMinRows(kind), VariantMaxRows(kind));
    FForm->seRows->setValue(std::clamp(rows, VariantMinRows(kind), VariantMaxRows(kind)));
}

void TRandomTaskForm::OkClick() {
    // The count as typed: a number the kind cannot be made with is refused,
    // not replaced by the nearest one.
    const TVariantKind kind = Spec().Kind;
    if (ReadCount(*FForm->seRows, VariantMinRows(kind), VariantMaxRows(kind)))
        accept();
}

TVariantSpec TRandomTaskForm::Spec() const {
    TVariantSpec spec;
    spec.Kind = static_cast<TVariantKind>(FForm->cbKind->currentData().toInt());
    spec.Rows = FForm->seRows->value();
    return spec;
}

} // namespace kv
