// The About dialog: the program's name, version and three links. Made for one
// use: created, shown modally and destroyed by the command that opens it. The
// links' captions are at once what the user sees and what is opened, so a
// handler reads its label's caption at the moment of the click.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class AboutForm;
}

namespace kv {

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);
    ~TAboutForm() override;

public slots:
    // Opens "mailto: " (with the blank) followed by the e-mail label's caption.
    void AuthorEmailLabelClick();
    void ProgramHomepageLabelClick();
    void Label4Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::AboutForm> FForm;
};

} // namespace kv
