/*
 * Turns the sensitivity analysis of a task into cell texts and puts them out twice: in the two
 * grids of a dialog and as tab-separated text for the clipboard. The same header and cell builders
 * feed both, so a column added or moved needs the same change in its header, its cells and the
 * right-aligned range passed to Fill. The clipboard text is made once, in the constructor, so a
 * copy gives the task as it was when the dialog was built. An event filter on the grids handles
 * the copy key and tells when the pointer leaves the rows.
 */
#include "SensitivityFormUnit.h"

#include <string>
#include <vector>

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>

#include "AnswerText.h"
#include "Sensitivity.h"
#include "SensitivityText.h"
#include "Task.h"
#include "ui_SensitivityForm.h"

namespace kv {

namespace {

using TCells = std::vector<QString>;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

TCells ObjectiveHeader() {
    return {QCoreApplication::translate("SensitivityForm", "Coefficient"),
            QCoreApplication::translate("SensitivityForm", "Value"),
            QCoreApplication::translate("SensitivityForm", "From"),
            QCoreApplication::translate("SensitivityForm", "To"),
            QCoreApplication::translate("SensitivityForm", "At the lower end"),
            QCoreApplication::translate("SensitivityForm", "At the upper end")};
}

// k counts from 0, so k = 0 is labelled c1. The flag passed to BoundText is false for a lower end
// and true for an upper one, as in RowCells.
TCells ObjectiveCells(const TObjectiveRange& r, int k) {
    return {QStringLiteral("c%1").arg(k + 1),       Text(SensitivityNumberText(r.Value)),
            Text(BoundText(r.Low, false)),          Text(BoundText(r.High, true)),
            Text(RangeEndText(r.LowEnd, r.LowRow)), Text(RangeEndText(r.HighEnd, r.HighRow))};
}

TCells RowHeader() {
    return {QCoreApplication::translate("SensitivityForm", "Row"),
            QCoreApplication::translate("SensitivityForm", "Binding"),
            QCoreApplication::translate("SensitivityForm", "Slack"),
            QCoreApplication::translate("SensitivityForm", "Shadow price, b↓"),
            QCoreApplication::translate("SensitivityForm", "Shadow price, b↑"),
            QStringLiteral("b"),
            QCoreApplication::translate("SensitivityForm", "b from"),
            QCoreApplication::translate("SensitivityForm", "b to"),
            QCoreApplication::translate("SensitivityForm", "Vertex slides along")};
}

TCells RowCells(const TRowSensitivity& r) {
    // rowNone becomes an empty text, which the steps below take as no line on that side.
    auto along = [](int row) { return row == rowNone ? QString() : Text(AnswerRowName(row)); };
    // One line when b moves the vertex along the same line both ways.
    const QString down = along(r.Down.Along), up = along(r.Up.Along);
    // Different texts get arrows: A down and B up give "↓ A, ↑ B", B up alone gives "↑ B". Equal
    // texts stay bare, and two empty ones leave the cell empty.
    QString slide = down;
    if (down != up) {
        slide = down.isEmpty() ? QString() : QStringLiteral("↓ ") + down;
        if (!up.isEmpty())
            slide +=
                (slide.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("↑ ") + up;
    }
    return {Text(AnswerRowName(r.Row)),
            r.Binding ? QCoreApplication::translate("SensitivityForm", "yes")
                      : QCoreApplication::translate("SensitivityForm", "no"),
            Text(SensitivityNumberText(r.Slack)),
            Text(RateText(r.Down.Rate)),
            Text(RateText(r.Up.Rate)),
            Text(SensitivityNumberText(r.Rhs)),
            Text(BoundText(r.Down.Bound, false)),
            Text(BoundText(r.Up.Bound, true)),
            slide};
}

// Cells are joined without quoting, so a tab or line break inside one would shift the columns.
QString Line(const TCells& cells) {
    return QStringList(cells.begin(), cells.end()).join(QLatin1Char('\t')) + QLatin1Char('\n');
}

// Numbers right-aligned in the columns from first to last, words left.
void Fill(QTableWidget& grid, const TCells& header, const std::vector<TCells>& rows, int first,
          int last) {
    // The counts are set before any item, since setItem needs an existing cell. Each entry of rows
    // must have at least as many cells as the header, because the loop indexes it unchecked.
    grid.setColumnCount(static_cast<int>(header.size()));
    grid.setHorizontalHeaderLabels(QStringList(header.begin(), header.end()));
    grid.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int col = 0; col < static_cast<int>(header.size()); ++col) {
            auto* item = new QTableWidgetItem(rows[row][col]);
            if (col >= first && col <= last)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The grid takes ownership of the item here.
            grid.setItem(row, col, item);
        }
    grid.resizeColumnsToContents();
}

} // namespace

QString SensitivityTableText(const TTask& task) {
    const TSensitivity s = AnalyseSensitivity(task);
    QString out = Text(SensitivitySentence(s)) + QLatin1Char('\n');
    // In any other state the sentence is the whole text, just as the dialog then hides both grids.
    if (s.State != TSensitivityState::Point)
        return out;
    out += QLatin1Char('\n') + Line(ObjectiveHeader());
    for (int k = 0; k < 2; ++k)
        out += Line(ObjectiveCells(s.Objective[static_cast<std::size_t>(k)], k));
    out += QLatin1Char('\n') + Line(RowHeader());
    for (const TRowSensitivity& r : s.Rows)
        out += Line(RowCells(r));
    return out;
}

TSensitivityForm::TSensitivityForm(const TTask& task, QWidget* parent)
    : QDialog(parent), FForm(std::make_unique<Ui::SensitivityForm>()),
      FText(SensitivityTableText(task)) {
    FForm->setupUi(this);
    // Analysed again for the grids, as SensitivityTableText hands back only the text.
    const TSensitivity s = AnalyseSensitivity(task);
    FForm->SummaryLabel->setText(Text(SensitivitySentence(s)));
    const bool point = s.State == TSensitivityState::Point;
    for (QWidget* w : std::initializer_list<QWidget*>{FForm->ObjectiveLabel, FForm->ObjectiveGrid,
                                                      FForm->RowsLabel, FForm->RowGrid})
        w->setVisible(point);
    if (point) {
        std::vector<TCells> objective;
        for (int k = 0; k < 2; ++k)
            objective.push_back(ObjectiveCells(s.Objective[static_cast<std::size_t>(k)], k));
        // Columns count from 0: 1 to 3 are the value and its two bounds.
        Fill(*FForm->ObjectiveGrid, ObjectiveHeader(), objective, 1, 3);
        std::vector<TCells> rows;
        for (const TRowSensitivity& r : s.Rows)
            rows.push_back(RowCells(r));
        // Columns 2 to 7 run from the slack to the upper bound of b; the words on either side stay
        // left-aligned.
        Fill(*FForm->RowGrid, RowHeader(), rows, 2, 7);
        // The objective's table is as tall as its two lines.
        QTableWidget& grid = *FForm->ObjectiveGrid;
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Needs the filled grid, as rowHeight(0) is read from a real row. A header of 24, rows of
        // 30 and a frame of 1 give 24 + 60 + 2 + 4 = 90 pixels.
        grid.setFixedHeight(grid.horizontalHeader()->height() + 2 * grid.rowHeight(0) +
                            2 * grid.frameWidth() + 4);
    }

    // Without tracking, cellEntered would come only while a mouse button is held.
    FForm->RowGrid->setMouseTracking(true);
    // The viewport receives the mouse events, so Leave is caught there; key events go to the grids
    // themselves, which are filtered separately below.
    FForm->RowGrid->viewport()->installEventFilter(this);
    connect(FForm->RowGrid, &QTableWidget::cellEntered, this,
            [this](int row, int) { emit RowPointed(row); });
    connect(FForm->CopyButton, &QPushButton::clicked, this, &TSensitivityForm::CopyButtonClick);
    connect(FForm->CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    // Ctrl+C copies the whole text, also from a table (which would copy its
    // current cell).
    FForm->ObjectiveGrid->installEventFilter(this);
    FForm->RowGrid->installEventFilter(this);
}

// Defined here because unique_ptr needs the complete Ui::SensitivityForm to delete it.
TSensitivityForm::~TSensitivityForm() = default;

bool TSensitivityForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FForm->RowGrid->viewport() && event->type() == QEvent::Leave)
        emit RowPointed(-1);
    // Qt sends ShortcutOverride before the key press; accepting it keeps the key from going to a
    // shortcut. Only the KeyPress copies, so one stroke copies once, and returning true keeps the
    // grid's own copy from running.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress)
            CopyButtonClick();
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Reached when the focus is outside the grids, for example on a button that ignores the key.
void TSensitivityForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyButtonClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSensitivityForm::CopyButtonClick() {
    QGuiApplication::clipboard()->setText(FText);
}

} // namespace kv
