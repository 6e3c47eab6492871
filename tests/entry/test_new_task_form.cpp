// The problem entry dialog: its layout for each M, what OK reads from the
// cells (decimal input in every locale), the surplus columns of ">=" rows and
// the selection highlight that follows the focus.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "NewTaskFormUnit.h"
#include "StringGrid.h"

using kv::TMatrix;
using kv::TNewTaskForm;
using kv::TStringGrid;
using kv::TVector;

namespace {

// Expected geometry of the dialog for one number of constraints. A QRect here is x, y, width,
// height. With M constraints a grid of M rows is 21 * M + 1 pixels high, and everything below the
// matrix moves down 21 for each further row.
struct TLayout {
    QRect Matrix;
    QRect Vectorb;
    QRect VectorC;
    // Top edges of the sign selectors, topmost first, one for each constraint, so comparing the
    // whole list also checks how many selectors there are.
    QList<int> SignTops;
    int SignLeft;
    int Label2Left;
    int Label3Top;
    int XiTop;
    int BevelTop;
    // Does not follow the client width: 829 in each data row, where the client is 358 wide.
    int BevelWidth;
    QSize Client;
};

// Finds a grid by its object name, so the names set in the form are part of what these tests
// depend on.
TStringGrid* Grid(TNewTaskForm& form, const char* name) {
    return form.findChild<TStringGrid*>(name);
}

QWidget* Control(TNewTaskForm& form, const char* name) {
    return form.findChild<QWidget*>(name);
}

// The sign selectors in row order, so that index i is constraint i. The max/min selector is also a
// direct child combo box of the form and has to be left out.
QList<QComboBox*> Signs(TNewTaskForm& form) {
    QList<QComboBox*> signs;
    for (QComboBox* box : form.findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
        if (box != form.cbTaskType)
            signs << box;
    // findChildren does not promise top-to-bottom order; the position on the form does.
    std::sort(signs.begin(), signs.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    return signs;
}

// A shown dialog for M constraints and two variables, as the caller makes it.
struct TShownForm {
    // M is set before the form is shown. Showing it matters too: several tests take isVisible() as
    // the sign that OK did not close the dialog.
    explicit TShownForm(int m) {
        Form.SetM(m);
        Form.show();
    }
    TNewTaskForm Form;
};

// Text of the message a cell that is not a number raises.
QString NotANumber(const QString& typed) {
    // The typed text is put in unchanged, with its own commas and spaces, since the message must
    // quote the cell as the user left it.
    return QStringLiteral("'%1' is not a valid floating point value").arg(typed);
}

// Runs OK and returns the conversion error's text, or an empty string.
QString RunOk(TNewTaskForm& form) {
    // The handler is called directly instead of through a click, so its exception arrives here and
    // does not pass through the application's notify(). Only the conversion error is turned into
    // text; another exception type would leave this function.
    try {
        form.OKButtonClick();
    } catch (const kv::EConvertError& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// Colour at the middle of the right half of a cell: away from its text.
QColor CellColour(TStringGrid* grid, int col, int row) {
    // The grab covers the whole grid with its border, while visualRect gives viewport coordinates,
    // hence the mapping below. For the first cell, 50 by 20, the probe is x = 50 * 3 / 4 = 37, y =
    // 9 in the viewport, and one pixel further each way in the image.
    const QImage image = grid->grab().toImage();
    const QRect cell = grid->visualRect(grid->model()->index(row, col));
    const QPoint probe = grid->viewport()->mapTo(
        grid, QPoint(cell.left() + cell.width() * 3 / 4, cell.center().y()));
    return image.pixelColor(probe);
}

// Stands for the program's application object: an error that leaves an event
// handler is caught here, where the program's default error handler shows it.
class TCatchingApplication : public QApplication {
public:
    using QApplication::QApplication;
    // Qt delivers events through this virtual method, so a handler's exception is caught around
    // the delivery that raised it and the event loop carries on.
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            Errors << QString::fromStdString(error.what());
            // Reports the event as handled; the text in Errors is what remains of the exception.
            return true;
        }
    }
    // Grows over the whole run, so a test that reads it must clear it first.
    QStringList Errors;
};

TCatchingApplication& App() {
    // The cast holds because main() creates a TCatchingApplication as the one application object.
    return *static_cast<TCatchingApplication*>(qApp);
}

} // namespace

// Lets a TLayout travel in a QVariant, which addColumn and QFETCH need. The macro has to stand at
// global scope, outside the namespace above.
Q_DECLARE_METATYPE(TLayout)

class TestNewTaskForm : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each test function and each data row, also after a failed one. A
    // failing QCOMPARE returns at once, so a reset at the end of decimalInput would be skipped and
    // its locale would leak into later tests.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void layout_data();
    void layout();
    void gridsHoldExactlyTheirCells();
    void tabOrder_data();
    void tabOrder();
    void enterMovesOn();
    void okAtOnce();
    void surplusColumns_data();
    void surplusColumns();
    void decimalInput_data();
    void decimalInput();
    void unstorableCells_data();
    void unstorableCells();
    void typedCellReachesOk();
    void clickedOkErrorReachesApplication();
    void selectionFollowsFocus();
    void gridRoutinesOnOneCell();
};

void TestNewTaskForm::layout_data() {
    QTest::addColumn<int>("m");
    QTest::addColumn<TLayout>("expected");
    // Rows share the sign selectors' pitch of 21: a cell of 20 and its line.
    QTest::newRow("M = 3") << 3 << TLayout{{8, 27, 103, 64},
                                           {206, 27, 52, 64},
                                           {8, 124, 103, 22},
                                           {27, 48, 69},
                                           136,
                                           206,
                                           106,
                                           156,
                                           176,
                                           829,
                                           {358, 221}};
    QTest::newRow("M = 2") << 2 << TLayout{{8, 27, 103, 43},
                                           {206, 27, 52, 43},
                                           {8, 103, 103, 22},
                                           {27, 48},
                                           136,
                                           206,
                                           85,
                                           135,
                                           155,
                                           829,
                                           {358, 200}};
    QTest::newRow("M = 1") << 1 << TLayout{{8, 27, 103, 22},
                                           {206, 27, 52, 22},
                                           {8, 82, 103, 22},
                                           {27},
                                           136,
                                           206,
                                           64,
                                           114,
                                           134,
                                           829,
                                           {358, 179}};
    // Nine rows more than M = 1 is 9 * 21 = 189 pixels: the client height goes from 179 to 368 and
    // the last selector stands at 27 + 189 = 216.
    QTest::newRow("M = 10") << 10
                            << TLayout{{8, 27, 103, 211},
                                       {206, 27, 52, 211},
                                       {8, 271, 103, 22},
                                       {27, 48, 69, 90, 111, 132, 153, 174, 195, 216},
                                       136,
                                       206,
                                       253,
                                       303,
                                       323,
                                       829,
                                       {358, 368}};
}

void TestNewTaskForm::layout() {
    QFETCH(int, m);
    QFETCH(TLayout, expected);

    TShownForm shown(m);
    TNewTaskForm& form = shown.Form;
    QCOMPARE(Grid(form, "MatrixNGrid")->geometry(), expected.Matrix);
    QCOMPARE(Grid(form, "VectorbGrid")->geometry(), expected.Vectorb);
    QCOMPARE(Grid(form, "VectorCGrid")->geometry(), expected.VectorC);
    // Tops are gathered first and compared as one list, so a missing or surplus selector fails as
    // well as a misplaced one.
    QList<int> tops;
    for (QComboBox* box : Signs(form)) {
        QCOMPARE(box->x(), expected.SignLeft);
        QCOMPARE(box->size(), QSize(50, 21));
        tops << box->y();
    }
    QCOMPARE(tops, expected.SignTops);
    QCOMPARE(Control(form, "Label2")->x(), expected.Label2Left);
    QCOMPARE(Control(form, "Label3")->y(), expected.Label3Top);
    QCOMPARE(Control(form, "xiLabel")->y(), expected.XiTop);
    QCOMPARE(Control(form, "Bevel1")->geometry(),
             QRect(8, expected.BevelTop, expected.BevelWidth, 2));
    QCOMPARE(form.size(), expected.Client);
    // The bottom row keeps its design distances from the right and bottom edges.
    const int w = expected.Client.width();
    const int h = expected.Client.height();
    QCOMPARE(Control(form, "OKButton")->geometry(), QRect(w - 89 - 75, h - 8 - 23, 75, 23));
    QCOMPARE(Control(form, "CancelButton")->geometry(), QRect(w - 8 - 75, h - 8 - 23, 75, 23));
    QCOMPARE(form.cbTaskType->geometry(), QRect(8, h - 8 - 21, 145, 21));
}

// The view must show every cell in full and nothing else: its cells and the
// lines after them fill the area inside the one-pixel border exactly.
void TestNewTaskForm::gridsHoldExactlyTheirCells() {
    TShownForm shown(3);
    for (const char* name : {"MatrixNGrid", "VectorbGrid", "VectorCGrid"}) {
        TStringGrid* grid = Grid(shown.Form, name);
        // The viewport starts at 1,1 and reaches the right and bottom edges: the border takes a
        // pixel on the left and top only, and the lines after the last column and row close the
        // other two sides.
        QCOMPARE(grid->viewport()->geometry(), QRect(1, 1, grid->width() - 1, grid->height() - 1));
        const int lastCol = grid->ColCount() - 1;
        const int lastRow = grid->RowCount() - 1;
        // A cell's rectangle is 50 by 20 without its line, so the next cell starts at 51 or 21.
        QCOMPARE(grid->visualRect(grid->model()->index(0, 0)), QRect(0, 0, 50, 20));
        // The last cell's own lines are the viewport's last column and row.
        QCOMPARE(grid->visualRect(grid->model()->index(lastRow, lastCol)).bottomRight(),
                 QPoint(grid->viewport()->width() - 2, grid->viewport()->height() - 2));
        QCOMPARE(grid->ColWidth(0), 50);
        QCOMPARE(grid->RowHeight(0), 20);
    }
}

// Where the focus is, named: a grid's cell, a sign selector or a control.
QString FocusName(TNewTaskForm& form) {
    // While a cell is edited the focus is on the editor, a descendant of the grid, so the grid is
    // recognised by ancestry too and the name comes from its current cell.
    QWidget* focus = form.focusWidget();
    for (const char* name : {"MatrixNGrid", "VectorbGrid", "VectorCGrid"}) {
        TStringGrid* grid = Grid(form, name);
        if (focus == grid || grid->isAncestorOf(focus))
            return QStringLiteral("%1 %2,%3")
                .arg(name)
                .arg(grid->currentRow())
                .arg(grid->currentColumn());
    }
    // indexOf gives -1 for a widget that is no sign selector; such a control goes by its object
    // name.
    const int sign = Signs(form).indexOf(focus);
    return sign >= 0 ? QStringLiteral("sign %1").arg(sign) : focus->objectName();
}

// Tab goes the way a person fills the form in: each row's coefficients, its
// sign and its right-hand side, then the objective, max/min, OK, Cancel, and
// round again; Shift+Tab the other way. The same from inside a cell editor,
// which keeps what was typed.
void TestNewTaskForm::tabOrder_data() {
    QTest::addColumn<bool>("typing");
    QTest::newRow("on the cells") << false;
    QTest::newRow("typing into each cell") << true;
}

void TestNewTaskForm::tabOrder() {
    QFETCH(bool, typing);
    TShownForm shown(2);
    TNewTaskForm& form = shown.Form;
    form.activateWindow();
    // Keyboard focus and the Tab handling can be relied on only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Thirteen stops for M = 2, then the first one again to show that Tab wraps round.
    const QStringList expected{"MatrixNGrid 0,0", "MatrixNGrid 0,1", "sign 0",
                               "VectorbGrid 0,0", "MatrixNGrid 1,0", "MatrixNGrid 1,1",
                               "sign 1",          "VectorbGrid 1,0", "VectorCGrid 0,0",
                               "VectorCGrid 0,1", "cbTaskType",      "OKButton",
                               "CancelButton",    "MatrixNGrid 0,0"};
    QStringList order;
    // Each pass notes the stop before leaving it, so the final Tab is pressed on the repeated
    // first cell and leads on to the second.
    for (int i = 0; i < expected.size(); ++i) {
        order << FocusName(form);
        const bool cell = order.back().contains(',');
        if (typing && cell) {
            // The digit opens the cell's editor, which takes the focus; the Tab below then goes to
            // the editor instead of the grid.
            QTest::keyClick(form.focusWidget(), '7');
            QVERIFY(qobject_cast<QLineEdit*>(form.focusWidget()));
        }
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, expected);
    if (typing) {
        // Cell takes the column first, then the row. These samples, one from each grid, show that
        // leaving an editor with Tab stores its text.
        QCOMPARE(Grid(form, "MatrixNGrid")->Cell(1, 1), QStringLiteral("7"));
        QCOMPARE(Grid(form, "VectorbGrid")->Cell(0, 0), QStringLiteral("7"));
        QCOMPARE(Grid(form, "VectorCGrid")->Cell(1, 0), QStringLiteral("7"));
    }
    QStringList back;
    // The last Tab went on to the second cell; back from there.
    for (int i = 0; i < expected.size(); ++i) {
        // Fourteen steps back from the second cell: the first lands on the first cell, the other
        // thirteen make one full round and end there again.
        QTest::keyClick(form.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Prepending turns the backward walk round, so it can be compared with the same list.
        back.prepend(FocusName(form));
    }
    QCOMPARE(back, expected);
    // Passing over OK and Cancel with Tab must not press them.
    QVERIFY(form.isVisible());
}

// Enter in a cell goes on to the next cell (skipping the signs) and, after
// the last one, to OK, which the next Enter presses. Ctrl+Enter finishes from
// any cell, with the text as typed though its editor is still open.
void TestNewTaskForm::enterMovesOn() {
    TShownForm shown(1);
    TNewTaskForm& form = shown.Form;
    QStringList order;
    bool openBeforeLast = false;
    // Queued before exec(), so it runs inside the dialog's own event loop. It only records what it
    // sees; the checks come after exec(), because a failing QCOMPARE in here would leave just the
    // lambda.
    QTimer::singleShot(0, &form, [&] {
        // With one constraint there are five cells: two coefficients, a right-hand side and two
        // objective coefficients.
        for (const char* typed : {"1", "2", "3", "4", "5"}) {
            order << FocusName(form);
            QTest::keyClicks(form.focusWidget(), typed);
            QTest::keyClick(form.focusWidget(), Qt::Key_Return);
        }
        order << FocusName(form);
        // Read before the last Enter, to tell that the Enter in the fifth cell only moved to OK
        // and did not press it.
        openBeforeLast = form.isVisible();
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
        // If OK did not close the dialog, this ends exec() so the test cannot hang; -1 is neither
        // Accepted nor Rejected, so the comparison below fails.
        if (form.isVisible())
            form.done(-1);
    });
    QCOMPARE(form.exec(), int(QDialog::Accepted));
    QCOMPARE(order, (QStringList{"MatrixNGrid 0,0", "MatrixNGrid 0,1", "VectorbGrid 0,0",
                                 "VectorCGrid 0,0", "VectorCGrid 0,1", "OKButton"}));
    QVERIFY(openBeforeLast);
    QCOMPARE(form.Matrix(), (TMatrix{{1, 2}}));
    QCOMPARE(form.RightHandSides(), (TVector{3}));
    QCOMPARE(form.ObjectiveRow(), (TVector{4, 5}));
}

// Untouched cells read as zeros and an untouched sign is "=", which adds no surplus column, so the
// column count stays 2.
void TestNewTaskForm::okAtOnce() {
    TShownForm shown(3);
    TNewTaskForm& form = shown.Form;
    QTimer::singleShot(0, &form, [&] {
        QTest::keyClick(form.focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        if (form.isVisible())
            form.done(-1);
    });
    QCOMPARE(form.exec(), int(QDialog::Accepted));
    QCOMPARE(form.ColumnCount(), 2);
    QCOMPARE(form.Matrix(), (TMatrix{{0, 0}, {0, 0}, {0, 0}}));
    QCOMPARE(form.RightHandSides(), (TVector{0, 0, 0}));
    QCOMPARE(form.ObjectiveRow(), (TVector{0, 0}));
    QCOMPARE(form.cbTaskType->currentIndex(), 0);
    QCOMPARE(form.cbTaskType->currentText(), QStringLiteral("Максимизировать"));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(form.GetSign(i), kv::TSign::Equal);
        QCOMPARE(form.GetSignStr(i), QStringLiteral("="));
    }
}

void TestNewTaskForm::surplusColumns_data() {
    // Selector indexes: 0 is "=", 1 is ">=", 2 is "<=".
    QTest::addColumn<QList<int>>("signs");
    QTest::addColumn<int>("n");
    QTest::addColumn<TMatrix>("matrix");
    QTest::addColumn<TVector>("c");
    QTest::addColumn<QStringList>("signTexts");
    // Cells hold 10·row + column + 1, right-hand sides 100 + row, objective 7, 8.
    QTest::newRow(">=, <=, >=") << QList<int>{1, 2, 1} << 4
                                << TMatrix{{1, 2, -1, 0}, {11, 12, 0, 0}, {21, 22, 0, -1}}
                                << TVector{7, 8, 0, 0} << QStringList{">=", "<=", ">="};
    QTest::newRow("=, <=: no surplus") << QList<int>{0, 2} << 2 << TMatrix{{1, 2}, {11, 12}}
                                       << TVector{7, 8} << QStringList{"=", "<="};
    QTest::newRow("one >= row") << QList<int>{1} << 3 << TMatrix{{1, 2, -1}} << TVector{7, 8, 0}
                                << QStringList{">="};
}

void TestNewTaskForm::surplusColumns() {
    QFETCH(QList<int>, signs);
    QFETCH(int, n);
    QFETCH(TMatrix, matrix);
    QFETCH(TVector, c);
    QFETCH(QStringList, signTexts);

    const int m = int(signs.size());
    TShownForm shown(m);
    TNewTaskForm& form = shown.Form;
    TStringGrid* a = Grid(form, "MatrixNGrid");
    TStringGrid* b = Grid(form, "VectorbGrid");
    TStringGrid* objective = Grid(form, "VectorCGrid");
    for (int r = 0; r < m; ++r) {
        a->SetCell(0, r, QString::number(10 * r + 1));
        a->SetCell(1, r, QString::number(10 * r + 2));
        b->SetCell(0, r, QString::number(100 + r));
        Signs(form)[r]->setCurrentIndex(signs[r]);
    }
    objective->SetCell(0, 0, "7");
    objective->SetCell(1, 0, "8");

    // Called without exec(), so the outcome is read from result() afterwards.
    QCOMPARE(RunOk(form), QString());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.ColumnCount(), n);
    QCOMPARE(form.Matrix(), matrix);
    QCOMPARE(form.ObjectiveRow(), c);
    TVector rhs;
    for (int r = 0; r < m; ++r) {
        rhs.push_back(100 + r);
        // The numeric values of TSign have to match the selector's indexes.
        QCOMPARE(static_cast<int>(form.GetSign(r)), signs[r]);
        QCOMPARE(form.GetSignStr(r), signTexts[r]);
    }
    QCOMPARE(form.RightHandSides(), rhs);
}

void TestNewTaskForm::decimalInput_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    struct Case {
        const char* typed;
        bool isNumber;
        double value;
    };
    // Comma and dot both serve as the decimal mark, and blanks around a number are accepted but
    // not inside it. 0e-999 is a plain zero, whereas 1e999 overflows and counts as no number. The
    // last entry is the Arabic-Indic digit one: a digit in Unicode, yet refused.
    const Case cases[] = {
        {"1.5", true, 1.5},        {"1,5", true, 1.5},   {"1e3", true, 1000}, {"-2", true, -2},
        {"+1.25", true, 1.25},     {" 3 ", true, 3},     {",5", true, 0.5},   {"2,", true, 2},
        {"-1,5E-2", true, -0.015}, {"0e-999", true, 0},  {"abc", false, 0},   {"", false, 0},
        {"1,2,3", false, 0},       {"1.2.3", false, 0},  {"inf", false, 0},   {"nan", false, 0},
        {"1e999", false, 0},       {"-1e999", false, 0}, {"0x10", false, 0},  {"1e", false, 0},
        {"+", false, 0},           {"1 000", false, 0},  {"١", false, 0},
    };
    // Russian writes the decimal mark as a comma, while English uses the comma to group digits.
    // The expected results do not depend on this, so each case runs under all three.
    const std::pair<const char*, QLocale> locales[] = {
        {"ru", QLocale(QLocale::Russian, QLocale::Russia)},
        {"en", QLocale(QLocale::English, QLocale::UnitedStates)},
        {"C", QLocale::c()},
    };
    for (const auto& [name, locale] : locales)
        for (const Case& c : cases)
            QTest::addRow("%s: '%s'", name, c.typed)
                << locale << QString::fromUtf8(c.typed) << c.isNumber << c.value;
}

void TestNewTaskForm::decimalInput() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(bool, isNumber);
    QFETCH(double, value);

    // Set before the form is built, so that both its construction and the reading of its cells
    // happen under this locale.
    QLocale::setDefault(locale);
    TShownForm shown(2);
    TNewTaskForm& form = shown.Form;
    Signs(form)[0]->setCurrentIndex(1); // a ">=" row: a failed OK must not add its column
    TStringGrid* b = Grid(form, "VectorbGrid");
    b->SetCell(0, 1, typed);

    const QString error = RunOk(form);
    if (isNumber) {
        QCOMPARE(error, QString());
        QCOMPARE(form.RightHandSides(), (TVector{0, value}));
        // Two variables and the surplus column of the ">=" row.
        QCOMPARE(form.ColumnCount(), 3);
    } else {
        QCOMPARE(error, NotANumber(typed));
        QVERIFY(form.isVisible());
        // Rejected is also the result of a dialog that has not been closed yet.
        QCOMPARE(form.result(), int(QDialog::Rejected));
        // A failed OK leaves no partial result: the column count stays 2, and even the matrix,
        // whose cells are all valid, remains empty.
        QCOMPARE(form.ColumnCount(), 2);
        QVERIFY(form.RightHandSides().empty());
        QVERIFY(form.Matrix().empty());
        QCOMPARE(b->Cell(0, 1), typed);
    }
}

// A non-zero number below the normal double range is refused naming its cell;
// one that is stored as a different decimal is taken and named in Rounded().
void TestNewTaskForm::unstorableCells_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("refused");
    // 1e-310 is below the smallest normal double, about 2.2e-308, but still above zero as a
    // subnormal. Rows are named by letter in the message, so row 1 is B.
    QTest::newRow("subnormal right-hand side") << "VectorbGrid" << 0 << 1 << "1e-310"
                                               << "правая часть строки B" << true;
    // Reading this as a double would give zero and silently drop the coefficient.
    QTest::newRow("below every double") << "MatrixNGrid" << 1 << 0 << "-1e-400"
                                        << "коэффициент при x2 в строке A" << true;
    QTest::newRow("smallest subnormal objective") << "VectorCGrid" << 1 << 0 << "4,9e-324"
                                                  << "коэффициент при x2 целевой функции" << true;
    // The nearest double is the one 0.3 gives, so the final digit typed is lost.
    QTest::newRow("seventeen digits") << "VectorbGrid" << 0 << 0 << "0.30000000000000001"
                                      << "правая часть строки A" << false;
    // This is 2^53 + 1, halfway between two doubles; rounding to even stores 9007199254740992.
    QTest::newRow("sixteen digits") << "MatrixNGrid" << 0 << 1 << "9007199254740993"
                                    << "коэффициент при x1 в строке B" << false;
}

void TestNewTaskForm::unstorableCells() {
    QFETCH(QString, grid);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(bool, refused);
    TShownForm shown(2);
    TNewTaskForm& form = shown.Form;
    Grid(form, grid.toLatin1().constData())->SetCell(col, row, typed);
    const QString error = RunOk(form);
    if (refused) {
        // The message has to quote the text as typed, name the cell and state the limit.
        QVERIFY2(error.contains("«" + typed + "»"), qPrintable(error));
        QVERIFY2(error.contains(cell), qPrintable(error));
        QVERIFY2(error.contains("меньше 2,2E-308"), qPrintable(error));
        QVERIFY(form.isVisible());
        QVERIFY(form.RightHandSides().empty());
    } else {
        QCOMPARE(error, QString());
        // The other cells hold plain zeros, which are stored exactly and add no entry.
        QCOMPARE(form.Rounded().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(form.Rounded()[0].Typed), typed);
        QCOMPARE(QString::fromStdString(form.Rounded()[0].Place), cell);
    }
}

// Typing into a cell and pressing Ctrl+Enter confirms the dialog at once, with
// the text as typed, although the cell editor was still open.
void TestNewTaskForm::typedCellReachesOk() {
    TShownForm shown(2);
    TNewTaskForm& form = shown.Form;
    TStringGrid* a = Grid(form, "MatrixNGrid");
    QCOMPARE(form.focusWidget(), a);
    // Filled in while the dialog runs and checked after exec(), where a failed check ends the test
    // itself.
    bool editing = false;
    QString cellWhileEditing;
    bool closedByFirstEnter = false;
    QTimer::singleShot(0, &form, [&] {
        // The focus is looked up again for each key: the first goes to the grid and opens the
        // editor, the rest go to the editor.
        for (QChar ch : QStringLiteral("2,5"))
            QTest::keyClick(form.focusWidget(), ch.toLatin1());
        editing = qobject_cast<QLineEdit*>(form.focusWidget()) != nullptr;
        // Cell already gives the typed text although the editor has not been closed.
        cellWhileEditing = a->Cell(0, 0);
        QTest::keyClick(form.focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        // Noted before the fallback below, which would close the dialog in any case.
        closedByFirstEnter = !form.isVisible();
        if (form.isVisible())
            form.done(-1);
    });
    const int result = form.exec();
    QVERIFY(editing);
    QCOMPARE(cellWhileEditing, QStringLiteral("2,5"));
    QVERIFY(closedByFirstEnter);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(form.Matrix(), (TMatrix{{2.5, 0}, {0, 0}}));
}

// A click on OK with a cell that is not a number: the error reaches the
// application's handler with the cell's text, the dialog stays open, and the
// next OK reads every cell again.
void TestNewTaskForm::clickedOkErrorReachesApplication() {
    TShownForm shown(2);
    TNewTaskForm& form = shown.Form;
    TStringGrid* objective = Grid(form, "VectorCGrid");
    auto* ok = form.findChild<QPushButton*>("OKButton");
    // The list belongs to the application and may hold errors from earlier tests.
    App().Errors.clear();
    QStringList errorsAfterFirst;
    bool openAfterFirst = false;
    QTimer::singleShot(0, &form, [&] {
        objective->SetCell(1, 0, "x1");
        // A real click, unlike RunOk: the exception leaves the handler inside event delivery,
        // notify() records it, and this lambda goes on.
        QTest::mouseClick(ok, Qt::LeftButton);
        // The second half waits for another turn of the dialog's event loop, which also shows that
        // the loop survived the error.
        QTimer::singleShot(0, &form, [&] {
            errorsAfterFirst = App().Errors;
            openAfterFirst = form.isVisible();
            objective->SetCell(1, 0, "3");
            QTest::mouseClick(ok, Qt::LeftButton);
            if (form.isVisible())
                form.done(-1);
        });
    });
    QCOMPARE(form.exec(), int(QDialog::Accepted));
    // Exactly one entry: the first click reported the cell once.
    QCOMPARE(errorsAfterFirst, QStringList{NotANumber("x1")});
    QVERIFY(openAfterFirst);
    QCOMPARE(form.ObjectiveRow(), (TVector{0, 3}));
}

void TestNewTaskForm::selectionFollowsFocus() {
    TShownForm shown(2);
    TNewTaskForm& form = shown.Form;
    TStringGrid* a = Grid(form, "MatrixNGrid");
    TStringGrid* b = Grid(form, "VectorbGrid");
    // The unselected background; the checks compare with it, not with a fixed highlight colour, so
    // they do not depend on the style's palette.
    const QColor plain = a->palette().color(QPalette::Base);
    // Every grid has its first cell selected; only the focused one shows it.
    QVERIFY(a->selectionModel()->isSelected(a->model()->index(0, 0)));
    QVERIFY(b->selectionModel()->isSelected(b->model()->index(0, 0)));
    QCOMPARE(form.focusWidget(), a);
    QVERIFY(CellColour(a, 0, 0) != plain);
    QCOMPARE(CellColour(b, 0, 0), plain);
    QCOMPARE(CellColour(a, 1, 1), plain);

    // From the first matrix cell: its second cell, the sign of row 0, then the right-hand side.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    QCOMPARE(form.focusWidget(), b);
    QCOMPARE(CellColour(a, 0, 0), plain);
    QVERIFY(CellColour(b, 0, 0) != plain);
}

// A one-cell grid is a one-row grid: the vector is its single value.
void TestNewTaskForm::gridRoutinesOnOneCell() {
    TStringGrid grid;
    grid.SetRowCount(1);
    grid.SetColCount(1);
    kv::FillZero(grid);
    QCOMPARE(grid.Cell(0, 0), QStringLiteral("0"));
    grid.SetCell(0, 0, "4,5");
    // Starts with three values to show that the vector is cut to the grid's size and keeps nothing
    // old.
    TVector v{1, 2, 3};
    kv::GridToVector(grid, v);
    QCOMPARE(v, (TVector{4.5}));
    // One cell and its line are 51 by 21, plus one pixel of border on the left and top: 52 by 22.
    kv::FitGridSize(grid);
    QCOMPARE(grid.size(), QSize(52, 22));
    // Replaces every dot and does not ask whether the text is a number.
    QCOMPARE(kv::DotToComma("1.5.2"), QStringLiteral("1,5,2"));
}

// Written out instead of using QTEST_MAIN because App() needs the catching application class.
int main(int argc, char** argv) {
    TCatchingApplication app(argc, argv);
    // Keeps font sizes independent of the screen's resolution, as the layout tests compare exact
    // pixels.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestNewTaskForm test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_new_task_form.moc"
