#include "AboutFormUnit.h"

#include <QKeyEvent>

#include <utility>

#include "Links.h"
#include "Settings.h"
#include "ui_AboutForm.h"

namespace kv {

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent), FForm(std::make_unique<Ui::AboutForm>()) {
    FForm->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(310, 331);

    FForm->AuthorEmailLabel->setText(QString::fromUtf8(settings::AuthorMail));
    FForm->ProgramHomepageLabel->setText(QString::fromUtf8(settings::HomeUrl));
    FForm->Label4->setText(QString::fromUtf8(settings::OptimizationUrl));
    // An address the build was not given is left out with its caption rather
    // than shown as an empty link.
    const std::pair<QLabel*, QLabel*> rows[] = {{FForm->Label1, FForm->AuthorEmailLabel},
                                                {FForm->Label2, FForm->ProgramHomepageLabel},
                                                {FForm->Label3, FForm->Label4}};
    for (const auto& [caption, link] : rows) {
        caption->setVisible(!link->text().isEmpty());
        link->setVisible(!link->text().isEmpty());
    }
    // Labels take the size of their text, so only the text is clickable.
    for (QLabel* link : {FForm->ProgramHomepageLabel, FForm->Label4})
        link->adjustSize();
    FForm->AuthorEmailLabel->resize(
        FForm->AuthorEmailLabel->width(),
        FForm->AuthorEmailLabel->heightForWidth(FForm->AuthorEmailLabel->width()));
    OnLinkClick(FForm->AuthorEmailLabel, [this] { AuthorEmailLabelClick(); });
    OnLinkClick(FForm->ProgramHomepageLabel, [this] { ProgramHomepageLabelClick(); });
    OnLinkClick(FForm->Label4, [this] { Label4Click(); });

    connect(FForm->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    FForm->OKButton->setFocus();
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::AuthorEmailLabelClick() {
    OpenLink(QStringLiteral("mailto: ") + FForm->AuthorEmailLabel->text());
}

void TAboutForm::ProgramHomepageLabelClick() {
    OpenLink(FForm->ProgramHomepageLabel->text());
}

void TAboutForm::Label4Click() {
    OpenLink(FForm->Label4->text());
}

void TAboutForm::keyPressEvent(QKeyEvent* event) {
    // OK is the cancel button as well: Esc presses it, so the dialog closes
    // the same way (accepted) whichever key is used.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        FForm->OKButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kv
