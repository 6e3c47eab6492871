// The problem entry dialog: coefficient grid, sign selectors, right-hand
// sides, objective and task type. The keyboard goes the way a person fills
// the form in: Tab through each row's coefficients, its sign and its
// right-hand side, then the objective, max/min, OK and Cancel; Enter in a cell
// goes on to the next cell (after the last one to OK); Ctrl+Enter finishes.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

#include "ConvertError.h"
#include "NumberText.h"
#include "TaskText.h"
#include "Types.h"

namespace Ui {
class NewTaskForm;
}

namespace kv {

class TStringGrid;

class TNewTaskForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewTaskForm(QWidget* parent = nullptr);
    ~TNewTaskForm() override;

    // The matrix's columns: x1 and x2, and after OK one surplus column per
    // ">=" row.
    int ColumnCount() const { return FN; }
    int M() const { return FM; }
    void SetM(int m) { FM = m; }
    // Valid after OK.
    const TMatrix& Matrix() const { return FNMatrix; }
    const TVector& RightHandSides() const { return FVectorb; }
    const TVector& ObjectiveRow() const { return FVectorc; }
    // The cells whose numbers are stored rounded (16 or more significant digits).
    const std::vector<TRoundedNumber>& Rounded() const { return FRounded; }
    // Sign of row index, its selector's item index: 0 "=", 1 ">=", 2 "<=". The
    // selectors exist once the dialog has been shown; an index without one
    // raises std::out_of_range.
    TSign GetSign(int index) const;
    QString GetSignStr(int index) const;

    QComboBox* cbTaskType = nullptr;

    // Has the dialog, when it is shown, filled with a problem instead of
    // zeros: the cells' texts, each row's sign and the task type. Rows of
    // text or signs beyond M are left out; rows beyond them start as a fresh
    // dialog's do ("0" and "=").
    void SetTask(const TTaskText& text, const std::vector<TSign>& signs, int taskType);
    // The cells' texts as they stand (after OK: the texts that were read).
    TTaskText TaskText() const;

    // Edit, not New task: the title says so.
    void SetEditing();

    // Sizes the grids to M and N, fills them with zeros, adds the sign
    // selectors and lays the dialog out around them. Runs on the first show.
    void FormShow();

public slots:
    // Reads every cell; a cell that is not a number raises EConvertError and
    // leaves the dialog open with nothing changed.
    void OKButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A place the focus stops at: a cell of a grid (Row and Col), or a
    // control (Row -1).
    struct TStop {
        QWidget* Control;
        int Row;
        int Col;
    };
    // Every stop, in the order of the form.
    std::vector<TStop> Stops() const;
    // The stop that has the focus, or -1.
    int CurrentStop(const std::vector<TStop>& stops) const;
    void FocusStop(const TStop& stop);

    // Distances of a control from the right and bottom edges, which it keeps
    // when the dialog changes size.
    struct TAnchor {
        QWidget* Control;
        bool Right;
        int RightMargin;
        int BottomMargin;
    };

    std::unique_ptr<Ui::NewTaskForm> FForm;
    std::vector<QComboBox*> FSigns; // one per row, children of the dialog
    std::vector<TAnchor> FAnchors;
    bool FLaidOut = false;
    // SetTask's problem, put in by FormShow.
    bool FStartSet = false;
    TTaskText FStartText;
    std::vector<TSign> FStartSigns;
    int FN = 2;
    int FM = 0;
    TMatrix FNMatrix;
    TVector FVectorb;
    TVector FVectorc;
    std::vector<TRoundedNumber> FRounded;
};

// Grid routines of the dialog.

// The text with every "." replaced by ",".
QString DotToComma(const QString& text);
// The number a cell's text stands for. A point and a comma are both taken as
// the decimal separator, whatever the locale; an exponent may follow (1e3);
// spaces around the number are ignored. Infinities, NaNs, hexadecimal and
// values beyond the double range are not numbers: EConvertError with the text
// as typed. A non-zero number below the normal double range is refused too,
// naming the cell (cell: how the message names it, "" for no name). A number
// stored as a different decimal (16 or more significant digits) is taken and,
// when rounded is given, added to it with the cell's name.
double CellToFloat(const QString& text, const QString& cell = {},
                   std::vector<TRoundedNumber>* rounded = nullptr);
// How a message names the cell of column c, row r of a grid.
using TCellName = QString (*)(int c, int r);
// Every cell "0".
void FillZero(TStringGrid& grid);
// RowCount rows of ColCount values; element [r][c] is the cell of column c, row r.
void GridToMatrix(const TStringGrid& grid, TMatrix& matrix, TCellName name = nullptr,
                  std::vector<TRoundedNumber>* rounded = nullptr);
// A grid of one row: its values left to right; any other grid: its first
// column top to bottom.
void GridToVector(const TStringGrid& grid, TVector& vector, TCellName name = nullptr,
                  std::vector<TRoundedNumber>* rounded = nullptr);
// Sizes the grid to its cells: the widths (heights) plus one line per cell and
// the border line.
void FitGridSize(TStringGrid& grid);

} // namespace kv
