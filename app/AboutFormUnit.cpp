#include "AboutFormUnit.h"

#include <QKeyEvent>

#include "Links.h"
#include "Settings.h"
#include "ui_AboutForm.h"

namespace kv {

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent), F(std::make_unique<Ui::AboutForm>()) {
    F->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(310, 331);

    F->AuthorEmailLabel->setText(QString::fromUtf8(settings::AuthorMail));
    F->ProgramHomepageLabel->setText(QString::fromUtf8(settings::HomeUrl));
    F->Label4->setText(QString::fromUtf8(settings::OptimizationUrl));
    // Labels take the size of their text, so only the text is clickable.
    for (QLabel* link : {F->ProgramHomepageLabel, F->Label4})
        link->adjustSize();
    F->AuthorEmailLabel->resize(F->AuthorEmailLabel->width(),
                                F->AuthorEmailLabel->heightForWidth(F->AuthorEmailLabel->width()));
    OnLinkClick(F->AuthorEmailLabel, [this] { AuthorEmailLabelClick(); });
    OnLinkClick(F->ProgramHomepageLabel, [this] { ProgramHomepageLabelClick(); });
    OnLinkClick(F->Label4, [this] { Label4Click(); });

    connect(F->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    F->OKButton->setFocus();
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::AuthorEmailLabelClick() {
    OpenLink(QStringLiteral("mailto: ") + F->AuthorEmailLabel->text());
}

void TAboutForm::ProgramHomepageLabelClick() {
    OpenLink(F->ProgramHomepageLabel->text());
}

void TAboutForm::Label4Click() {
    OpenLink(F->Label4->text());
}

void TAboutForm::keyPressEvent(QKeyEvent* event) {
    // OK is the cancel button as well: Esc presses it, so the dialog closes
    // the same way (accepted) whichever key is used.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        F->OKButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kv
