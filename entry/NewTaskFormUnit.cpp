/*
 * Turns the texts of three grids and a column of sign selectors into a matrix, two vectors and a
 * column count. The first show builds the layout from FM and FN and overlays any starting problem,
 * so SetM and SetTask belong before it. OK converts each cell through CellToFloat, which throws on
 * a text it refuses; the results are replaced together only after the last cell has been read. Tab
 * and Enter both work from the list that Stops() builds afresh for each key press, so it follows
 * the grids' current sizes.
 */
#include "NewTaskFormUnit.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QKeyEvent>

#include "NumberText.h"
#include "StringGrid.h"
#include "ui_NewTaskForm.h"

namespace kv {

namespace {

// Height of a sign selector: that of the task type box, which has the same font.
int SignBoxHeight(const QComboBox& design) {
    return design.height();
}

// Quotes the text untrimmed, so blanks that were typed show in the message too.
[[noreturn]] void ThrowNotANumber(const QString& typed) {
    throw EConvertError("'" + typed.toStdString() + "' is not a valid floating point value");
}

// The typed text and the other parts go into one arg() call, which fills all places in a single
// pass: a "%2" typed by the user stays as it is instead of being taken for a place to fill.
[[noreturn]] void ThrowNotStorable(const QString& typed, const QString& cell, TNumberFate fate) {
    const QString reason = QString::fromStdString(NumberRefusalSentence(fate));
    const QString message =
        cell.isEmpty() ? QCoreApplication::translate("NewTaskForm", "Number \"%1\": %2.")
                             .arg(typed.trimmed(), reason)
                       : QCoreApplication::translate("NewTaskForm", "Number \"%1\" (%2): %3.")
                             .arg(typed.trimmed(), cell, reason);
    throw EConvertError(message.toStdString());
}

// The cells' names in messages, after the report's row letters.
QString RowLetter(int r) {
    return QString(QChar(u'A' + r));
}
// Column and row count from 0: column 0 of row 1 gives "coefficient of x1 in row B".
QString MatrixCellName(int c, int r) {
    return QCoreApplication::translate("NewTaskForm", "coefficient of x%1 in row %2")
        .arg(c + 1)
        .arg(RowLetter(r));
}
// The unused column keeps the signature that TCellName asks for.
QString RightSideCellName(int, int r) {
    return QCoreApplication::translate("NewTaskForm", "right-hand side of row %1")
        .arg(RowLetter(r));
}
QString ObjectiveCellName(int c, int) {
    return QCoreApplication::translate("NewTaskForm",
                                       "coefficient of x%1 in the objective function")
        .arg(c + 1);
}

} // namespace

QString DotToComma(const QString& text) {
    QString result = text;
    result.replace(QLatin1Char('.'), QLatin1Char(','));
    return result;
}

double CellToFloat(const QString& text, const QString& cell, std::vector<TRoundedNumber>* rounded) {
    // The trimming is Qt's (Unicode spaces too); the rest is the number text's parser.
    const std::string typed = text.trimmed().toStdString();
    const TTypedNumber n = ReadTypedNumber(typed);
    // Tested before the general refusal, so that a number that is too small gets the message with
    // its reason and cell, not the one for a text that is no number.
    if (n.Fate == TNumberFate::TooSmall)
        ThrowNotStorable(text, cell, n.Fate);
    if (!Storable(n.Fate))
        ThrowNotANumber(text);
    // A rounded number is accepted either way; without a list the caller just isn't told of it.
    if (n.Fate == TNumberFate::Rounded && rounded)
        rounded->push_back({typed, n.Value, cell.toStdString()});
    return n.Value;
}

// SetCell creates the item of a cell that has none, so this also fills the cells that a new row or
// column count has added.
void FillZero(TStringGrid& grid) {
    for (int c = 0; c < grid.ColCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r)
            grid.SetCell(c, r, QStringLiteral("0"));
}

// Reads row by row, so the first refused cell in reading order is the one reported. The values
// gather in a local matrix; when a cell throws, the caller's matrix keeps its old content.
void GridToMatrix(const TStringGrid& grid, TMatrix& matrix, TCellName name,
                  std::vector<TRoundedNumber>* rounded) {
    TMatrix result(static_cast<std::size_t>(grid.RowCount()),
                   TVector(static_cast<std::size_t>(grid.ColCount())));
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            result[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                CellToFloat(grid.Cell(c, r), name ? name(c, r) : QString(), rounded);
    matrix = std::move(result);
}

void GridToVector(const TStringGrid& grid, TVector& vector, TCellName name,
                  std::vector<TRoundedNumber>* rounded) {
    TVector result;
    // A grid of one row with "3" and "4" gives {3, 4}. With one row and one column both branches
    // would read the same single cell, so a problem of one row still gets its one right-hand side.
    if (grid.RowCount() == 1) {
        for (int c = 0; c < grid.ColCount(); ++c)
            result.push_back(CellToFloat(grid.Cell(c, 0), name ? name(c, 0) : QString(), rounded));
    } else if (grid.ColCount() > 0) {
        for (int r = 0; r < grid.RowCount(); ++r)
            result.push_back(CellToFloat(grid.Cell(0, r), name ? name(0, r) : QString(), rounded));
    }
    vector = std::move(result);
}

// ColWidth and RowHeight leave out the grid line, so one pixel per cell is added back, plus one
// for the border at the left or top. Two columns of 64 give 2 + 1 + 128 = 131. It has to be called
// again after a count, width or height changes.
void FitGridSize(TStringGrid& grid) {
    int width = grid.ColCount() + 1;
    for (int c = 0; c < grid.ColCount(); ++c)
        width += grid.ColWidth(c);
    int height = grid.RowCount() + 1;
    for (int r = 0; r < grid.RowCount(); ++r)
        height += grid.RowHeight(r);
    grid.resize(width, height);
}

TNewTaskForm::TNewTaskForm(QWidget* parent)
    : QDialog(parent), FForm(std::make_unique<Ui::NewTaskForm>()) {
    FForm->setupUi(this);
    cbTaskType = FForm->cbTaskType;
    connect(FForm->OKButton, &QPushButton::clicked, this, [this] {
        try {
            OKButtonClick();
        } catch (...) {
            // Qt's signal dispatch is not written to be unwound by an error;
            // it leaves from an event of the dialog's own instead, where the
            // application's default error handler receives it.
            QMetaObject::invokeMethod(
                this, [error = std::current_exception()] { std::rethrow_exception(error); },
                Qt::QueuedConnection);
        }
    });
    // Margins are measured at the design size, so this follows setupUi. right() is the last pixel
    // inside the control, hence the extra - 1: in a dialog 400 wide, a button at x 300 with width
    // 75 has right() 374 and a margin of 25.
    for (auto [control, right] : {std::pair<QWidget*, bool>{FForm->OKButton, true},
                                  {FForm->CancelButton, true},
                                  {FForm->cbTaskType, false}}) {
        FAnchors.push_back({control, right, width() - control->geometry().right() - 1,
                            height() - control->geometry().bottom() - 1});
    }
}

// Defined here because the header only declares Ui::NewTaskForm, and the unique_ptr needs the
// complete type to delete it.
TNewTaskForm::~TNewTaskForm() = default;

TSign TNewTaskForm::GetSign(int index) const {
    // The item index is cast straight to TSign, so the selectors' items must stay in the order of
    // its values.
    return static_cast<TSign>(FSigns.at(static_cast<std::size_t>(index))->currentIndex());
}

QString TNewTaskForm::GetSignStr(int index) const {
    switch (GetSign(index)) {
    case TSign::GreaterEqual:
        return QStringLiteral(">=");
    case TSign::LessEqual:
        return QStringLiteral("<=");
    default:
        return QStringLiteral("=");
    }
}

// The layout is done before the base class handles the event. Later shows come through here too,
// but FormShow then returns at once.
void TNewTaskForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TNewTaskForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Inverts the constructor's margins: a control with Right set moves with both edges, the
    // others keep their x and follow only the bottom edge.
    for (const TAnchor& a : FAnchors) {
        const int x = a.Right ? width() - a.RightMargin - a.Control->width() : a.Control->x();
        a.Control->move(x, height() - a.BottomMargin - a.Control->height());
    }
}

void TNewTaskForm::FormShow() {
    // A second run would add another set of selectors to FSigns and put zeros over the typed
    // texts.
    if (FLaidOut)
        return;
    FLaidOut = true;
    Ui::NewTaskForm& f = *FForm;
    const int hc = SignBoxHeight(*f.cbTaskType);
    const int hl = f.Label3->height();

    // A negative count would leave a grid at its design size.
    const int rows = std::max(FM, 0);
    const int cols = std::max(FN, 0);
    f.MatrixNGrid->SetRowCount(rows);
    f.MatrixNGrid->SetColCount(cols);
    FillZero(*f.MatrixNGrid);
    FitGridSize(*f.MatrixNGrid);
    f.VectorbGrid->SetRowCount(rows);
    FillZero(*f.VectorbGrid);
    FitGridSize(*f.VectorbGrid);
    f.VectorCGrid->SetColCount(cols);
    FillZero(*f.VectorCGrid);
    FitGridSize(*f.VectorCGrid);

    // Uses the width that FitGridSize has just set, so the selectors stand clear of the last
    // column.
    const int signLeft = f.MatrixNGrid->x() + f.MatrixNGrid->width() + 25;
    // Qt's own focus chain in the same order as Stops(), for whatever walks it.
    QWidget* previous = f.MatrixNGrid;
    for (int a = 0; a < FM; ++a) {
        // The dialog owns the box as its parent; FSigns only points to it.
        auto* box = new QComboBox(this);
        box->addItems({QStringLiteral("="), QStringLiteral(">="), QStringLiteral("<=")});
        box->setCurrentIndex(0);
        // With hc 24 the third box sits 48 pixels below the grid's top, level with row 2 once the
        // rows are 23 high plus a line.
        box->setGeometry(signLeft, f.MatrixNGrid->y() + a * hc, 50, hc);
        // A child created while its parent is already visible stays hidden until it is shown
        // explicitly.
        box->show();
        setTabOrder(previous, box);
        previous = box;
        FSigns.push_back(box);
    }
    setTabOrder(previous, f.VectorbGrid);

    // Grid rows and selectors share one pitch: a row of hc - 1 plus its line.
    for (int r = 0; r < f.MatrixNGrid->RowCount() && r < FM; ++r)
        f.MatrixNGrid->SetRowHeight(r, FSigns[static_cast<std::size_t>(r)]->height() - 1);
    // The new row heights make the earlier size out of date.
    FitGridSize(*f.MatrixNGrid);
    for (int r = 0; r < f.VectorbGrid->RowCount() && r < FM; ++r)
        f.VectorbGrid->SetRowHeight(r, FSigns[static_cast<std::size_t>(r)]->height() - 1);
    FitGridSize(*f.VectorbGrid);
    // Without rows there is no selector to measure, so the height it would have had is used.
    f.VectorCGrid->SetRowHeight(0, (FSigns.empty() ? hc : FSigns[0]->height()) - 1);
    FitGridSize(*f.VectorCGrid);

    // The order matters from here on: each control is placed from one that already has its final
    // position, Label3 below the matrix, the objective below Label3, xiLabel and Bevel1 below the
    // objective.
    f.VectorbGrid->move(signLeft + 70, f.VectorbGrid->y());
    f.Label3->move(f.Label3->x(), f.MatrixNGrid->y() + f.MatrixNGrid->height() + 15);
    f.VectorCGrid->move(f.VectorCGrid->x(), f.Label3->y() + hl + 5);
    f.Label2->move(f.VectorbGrid->x(), f.Label2->y());
    f.xiLabel->move(f.xiLabel->x(), f.VectorCGrid->y() + f.VectorCGrid->height() + 10);
    f.Bevel1->move(f.Bevel1->x(), f.VectorCGrid->y() + f.VectorCGrid->height() + 30);
    // Taken before the dialog changes size, so it reaches the design right
    // edge of the Cancel button and is cut by the narrower dialog.
    f.Bevel1->resize(f.CancelButton->x() + f.CancelButton->width() - f.Bevel1->x(),
                     f.Bevel1->height());
    const int clientWidth = f.VectorbGrid->x() + f.VectorbGrid->width() + 100;
    const int clientHeight = f.Bevel1->y() + f.Bevel1->height() + f.OKButton->height() + 20;
    setFixedSize(clientWidth, clientHeight);

    // A problem to start from replaces the zeros, row by row.
    for (int r = 0; r < FM; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Texts and signs are checked separately, as the two lists may differ in length.
        if (i < FStartText.Rows.size()) {
            const TTaskText::TRow& row = FStartText.Rows[i];
            if (cols > 0)
                f.MatrixNGrid->SetCell(0, r, row.A1);
            if (cols > 1)
                f.MatrixNGrid->SetCell(1, r, row.A2);
            f.VectorbGrid->SetCell(0, r, row.B);
        }
        if (i < FStartSigns.size())
            FSigns[i]->setCurrentIndex(static_cast<int>(FStartSigns[i]));
    }
    // Rows and signs are bounded by their own sizes, but C1 and C2 have none to test; the flag
    // keeps the zeros when SetTask was not called.
    if (FStartSet && cols > 1) {
        f.VectorCGrid->SetCell(0, 0, FStartText.C1);
        f.VectorCGrid->SetCell(1, 0, FStartText.C2);
    }

    // Every grid starts with its first cell selected, as the one being edited.
    for (TStringGrid* grid : {f.MatrixNGrid, f.VectorbGrid, f.VectorCGrid})
        if (grid->RowCount() > 0 && grid->ColCount() > 0)
            grid->setCurrentCell(0, 0);
    f.MatrixNGrid->setFocus();
}

void TNewTaskForm::SetEditing() {
    setWindowTitle(tr("Edit the problem"));
}

// Two rows of two coefficients, each with a sign and one right-hand side, make 8 stops; a one-row
// objective adds 2 and the closing controls 3, 13 in all.
std::vector<TNewTaskForm::TStop> TNewTaskForm::Stops() const {
    const Ui::NewTaskForm& f = *FForm;
    std::vector<TStop> stops;
    for (int r = 0; r < f.MatrixNGrid->RowCount(); ++r) {
        for (int c = 0; c < f.MatrixNGrid->ColCount(); ++c)
            stops.push_back({f.MatrixNGrid, r, c});
        if (r < static_cast<int>(FSigns.size()))
            stops.push_back({FSigns[static_cast<std::size_t>(r)], -1, -1});
        if (r < f.VectorbGrid->RowCount() && f.VectorbGrid->ColCount() > 0)
            stops.push_back({f.VectorbGrid, r, 0});
    }
    for (int c = 0; c < f.VectorCGrid->ColCount() && f.VectorCGrid->RowCount() > 0; ++c)
        stops.push_back({f.VectorCGrid, 0, c});
    for (QWidget* control : {static_cast<QWidget*>(f.cbTaskType), static_cast<QWidget*>(f.OKButton),
                             static_cast<QWidget*>(f.CancelButton)})
        stops.push_back({control, -1, -1});
    return stops;
}

int TNewTaskForm::CurrentStop(const std::vector<TStop>& stops) const {
    const QWidget* focus = focusWidget();
    if (!focus)
        return -1;
    int firstOfGrid = -1;
    for (int i = 0; i < static_cast<int>(stops.size()); ++i) {
        const TStop& s = stops[static_cast<std::size_t>(i)];
        if (s.Row < 0) {
            if (s.Control == focus)
                return i;
            continue;
        }
        // An open cell editor is a descendant of its grid and holds the focus itself, so it counts
        // as the grid.
        if (s.Control != focus && !s.Control->isAncestorOf(focus))
            continue;
        const auto* grid = static_cast<const TStringGrid*>(s.Control);
        if (grid->currentRow() == s.Row && grid->currentColumn() == s.Col)
            return i;
        // The fallback when the grid has the focus but its current cell matches no stop.
        if (firstOfGrid < 0)
            firstOfGrid = i;
    }
    return firstOfGrid;
}

void TNewTaskForm::FocusStop(const TStop& stop) {
    // Row comes first here, unlike in SetCell and Cell.
    if (stop.Row >= 0)
        static_cast<TStringGrid*>(stop.Control)->setCurrentCell(stop.Row, stop.Col);
    stop.Control->setFocus(Qt::TabFocusReason);
}

bool TNewTaskForm::focusNextPrevChild(bool next) {
    const std::vector<TStop> stops = Stops();
    const int at = CurrentStop(stops);
    // With the focus on nothing from the list, Qt's own chain decides.
    if (at < 0)
        return QDialog::focusNextPrevChild(next);
    const int count = static_cast<int>(stops.size());
    // Adding count - 1 steps back without going negative: with 13 stops, back from 0 gives 12 and
    // forward from 12 gives 0.
    FocusStop(stops[static_cast<std::size_t>((at + (next ? 1 : count - 1)) % count)]);
    return true;
}

void TNewTaskForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Checked before the cell handling, which would otherwise take the key as a move to the next
    // cell. click() goes through the constructor's handler, so a refused number is reported as
    // after a mouse click.
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        FForm->OKButton->click();
        return;
    }
    const std::vector<TStop> stops = Stops();
    const int at = CurrentStop(stops);
    // Only cells count here: Enter on the last coefficient of a row passes over the sign to the
    // right-hand side. On a selector or button the key goes to QDialog.
    if (enter && at >= 0 && stops[static_cast<std::size_t>(at)].Row >= 0) {
        // The next cell; after the last one OK, which the next Enter presses.
        for (auto i = static_cast<std::size_t>(at) + 1; i < stops.size(); ++i)
            if (stops[i].Row >= 0) {
                FocusStop(stops[i]);
                return;
            }
        FForm->OKButton->setFocus(Qt::TabFocusReason);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Rows, objective and signs are only stored until FormShow puts them in; the task type, an item
// index, is set at once.
void TNewTaskForm::SetTask(const TTaskText& text, const std::vector<TSign>& signs, int taskType) {
    FStartSet = true;
    FStartText = text;
    FStartSigns = signs;
    cbTaskType->setCurrentIndex(taskType);
}

// Surplus columns don't show up here, since OK adds them to the matrix and not to the grid. A cell
// that doesn't exist reads as an empty text.
TTaskText TNewTaskForm::TaskText() const {
    const Ui::NewTaskForm& f = *FForm;
    TTaskText text;
    for (int r = 0; r < f.MatrixNGrid->RowCount(); ++r)
        text.Rows.push_back(
            {f.MatrixNGrid->Cell(0, r), f.MatrixNGrid->Cell(1, r), f.VectorbGrid->Cell(0, r)});
    text.C1 = f.VectorCGrid->Cell(0, 0);
    text.C2 = f.VectorCGrid->Cell(1, 0);
    return text;
}

void TNewTaskForm::OKButtonClick() {
    Ui::NewTaskForm& f = *FForm;
    // Read into locals first: a cell that is not a number leaves the dialog's
    // results as they were.
    TMatrix matrix;
    TVector b;
    TVector c;
    std::vector<TRoundedNumber> rounded;
    // One list serves all three reads, so it holds the matrix's rounded cells first, then the
    // right-hand sides, then the objective.
    GridToMatrix(*f.MatrixNGrid, matrix, MatrixCellName, &rounded);
    GridToVector(*f.VectorbGrid, b, RightSideCellName, &rounded);
    GridToVector(*f.VectorCGrid, c, ObjectiveCellName, &rounded);

    int n = FN;
    for (int i = 0; i < FM && i < static_cast<int>(FSigns.size()); ++i) {
        if (GetSign(i) != TSign::GreaterEqual)
            continue;
        // A ">=" row gets a surplus column of its own: -1 in its row, 0 in
        // every other row and in the objective.
        ++n;
        // With two variables and the signs "=", ">=", ">=", n goes to 3 and then 4: row B gets its
        // -1 at index 2, row C at index 3. Every row is widened each time, so all keep the same
        // length.
        const auto cols = static_cast<std::size_t>(n);
        c.resize(cols, 0.0);
        for (TVector& row : matrix)
            row.resize(cols, 0.0);
        matrix[static_cast<std::size_t>(i)][cols - 1] = -1.0;
    }

    // No cell is read from here on, so the column count, matrix and vectors change together and
    // agree before accept() closes the dialog.
    FN = n;
    FNMatrix = std::move(matrix);
    FVectorb = std::move(b);
    FVectorc = std::move(c);
    FRounded = std::move(rounded);
    accept();
}

} // namespace kv
