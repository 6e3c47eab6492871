/*
 * Turns the vertices of a task's answer into rows of cells and shows them in two forms:
 * tab-separated text for the clipboard and items in the dialog's grid. Both forms take their cells
 * from HeaderCells and VertexCells, so their columns and numbers agree. The text is built in the
 * constructor's initializer list, before the widgets are set up. A copy therefore gives the
 * vertices as they were when the dialog was made, even if the task changes later.
 */
#include "VertexTableFormUnit.h"

#include <string>
#include <vector>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "Answer.h"
#include "AnswerText.h"
#include "NumberText.h"
#include "Task.h"
#include "ui_VertexTableForm.h"

namespace kv {

namespace {

using TCells = std::vector<QString>;

TCells HeaderCells() {
    return {QCoreApplication::translate("VertexTableForm", "No."),
            QCoreApplication::translate("VertexTableForm", "Lines"), QStringLiteral("x1"),
            QStringLiteral("x2"), QStringLiteral("f")};
}

// The cells must stay in HeaderCells' order and number, because the grid takes its column count
// from the header alone.
TCells VertexCells(const TAnswerVertex& v, int number) {
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    return {QString::number(number),
            text(AnswerRowName(v.Row1)) + QStringLiteral(", ") + text(AnswerRowName(v.Row2)),
            text(ExactNumberText(v.X1, v.X1Exact)), text(ExactNumberText(v.X2, v.X2Exact)),
            text(ExactNumberText(v.F, v.FExact))};
}

} // namespace

QString VertexTableText(const TTask& task) {
    const TCells header = HeaderCells();
    QString out =
        QStringList(header.begin(), header.end()).join(QLatin1Char('\t')) + QLatin1Char('\n');
    int number = 0;
    for (const TAnswerVertex& v : task.FAnswer.Vertices) {
        // Incremented before use, so the first vertex is 1, as with row + 1 in the grid.
        const TCells cells = VertexCells(v, ++number);
        out += QStringList(cells.begin(), cells.end()).join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return out;
}

TVertexTableForm::TVertexTableForm(const TTask& task, QWidget* parent)
    : QDialog(parent), FForm(std::make_unique<Ui::VertexTableForm>()),
      FText(VertexTableText(task)) {
    FForm->setupUi(this);
    const std::string answer = AnswerSentence(task.FAnswer, task.FTaskType);
    FForm->AnswerLabel->setText(QString::fromStdString(answer));
    FForm->AnswerLabel->setVisible(!answer.empty());

    const TCells header = HeaderCells();
    QTableWidget& grid = *FForm->VertexGrid;
    grid.setColumnCount(static_cast<int>(header.size()));
    grid.setHorizontalHeaderLabels(QStringList(header.begin(), header.end()));
    grid.setRowCount(static_cast<int>(task.FAnswer.Vertices.size()));
    int row = 0;
    for (const TAnswerVertex& v : task.FAnswer.Vertices) {
        const TCells cells = VertexCells(v, row + 1);
        for (int col = 0; col < static_cast<int>(cells.size()); ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            // Column 1 holds the names of the two rows, which read as text; the other columns are
            // numbers and line up on the right.
            if (col != 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (v.Optimal) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            // The grid takes ownership of the item; the row and column counts had to be set first
            // for the cell to exist.
            grid.setItem(row, col, item);
        }
        ++row;
    }
    grid.resizeColumnsToContents();

    connect(FForm->CopyButton, &QPushButton::clicked, this, &TVertexTableForm::CopyButtonClick);
    connect(FForm->CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here because the header merely forward-declares Ui::VertexTableForm, and unique_ptr
// needs the complete type to delete it.
TVertexTableForm::~TVertexTableForm() = default;

void TVertexTableForm::CopyButtonClick() {
    QGuiApplication::clipboard()->setText(FText);
}

} // namespace kv
