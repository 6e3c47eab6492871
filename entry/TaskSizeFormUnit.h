// The constraint-count dialog: asks for m, 1 to 10.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TaskSizeForm;
}

namespace kv {

class TTaskSizeForm : public QDialog {
    Q_OBJECT
public:
    explicit TTaskSizeForm(QWidget* parent = nullptr);
    ~TTaskSizeForm() override;
    // The accepted number of constraints; 0 until OK accepts a value.
    int M() const { return FM; }
    // The count the spin edit shows when the dialog opens (2 unless set).
    void SetShownM(int m);

    // Edit, not New task: the title says so.
    void SetEditing();

    // Gives the count the focus with its text selected: typing replaces it,
    // Enter accepts what is shown.
    void FormShow();

public slots:
    void OkBitBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TaskSizeForm> FForm;
    int FM = 0;
};

} // namespace kv
