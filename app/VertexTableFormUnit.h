// The vertex table: every vertex of the feasible region in order around its
// boundary, with the two rows whose lines meet there, its coordinates and the
// objective's value; the optimal vertices in bold. "Copy" puts the table
// on the clipboard as tab-separated text, which a spreadsheet pastes as cells.
#pragma once

#include <memory>

#include <QDialog>
#include <QString>

namespace Ui {
class VertexTableForm;
}

namespace kv {

class TTask;

// The table as text: a header line and one line per vertex, cells separated by
// tabs, numbers in the report's number text.
QString VertexTableText(const TTask& task);

class TVertexTableForm : public QDialog {
    Q_OBJECT
public:
    TVertexTableForm(const TTask& task, QWidget* parent = nullptr);
    ~TVertexTableForm() override;

    Ui::VertexTableForm& Form() { return *FForm; }

public slots:
    void CopyButtonClick();

private:
    std::unique_ptr<Ui::VertexTableForm> FForm;
    QString FText;
};

} // namespace kv
