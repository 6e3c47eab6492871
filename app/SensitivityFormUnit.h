// The sensitivity table: the ranges of the objective's coefficients and, for
// every row, whether it binds, its slack, its shadow price on each side and the
// range of its right-hand side (solver/Sensitivity.h), in the report's number
// texts. "Copy" (and Ctrl+C) puts both tables on the clipboard as
// tab-separated text, which a spreadsheet pastes as cells.
#pragma once

#include <memory>

#include <QDialog>
#include <QString>

namespace Ui {
class SensitivityForm;
}

namespace kv {

class TTask;

// The dialog's text: the sentence, then the coefficients' table and the rows'
// table, each a header line and a line per entry, cells separated by tabs.
QString SensitivityTableText(const TTask& task);

class TSensitivityForm : public QDialog {
    Q_OBJECT
public:
    TSensitivityForm(const TTask& task, QWidget* parent = nullptr);
    ~TSensitivityForm() override;

    Ui::SensitivityForm& Form() { return *FForm; }

public slots:
    void CopyButtonClick();

signals:
    // The constraint the pointer is over in the rows' table (its index), -1
    // when none: a drawing can show how the vertex follows that row's b.
    void RowPointed(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::SensitivityForm> FForm;
    QString FText;
};

} // namespace kv
