#include "StringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace kv {

namespace {

// Qt counts a cell's grid line into its section; the grid's widths do not.
constexpr int GridLineWidth = 1;

// Paints a selected cell as an ordinary one while its grid is not the active
// control, and writes every keystroke of the cell editor through to the cell,
// so the text as typed is what a button of the dialog reads even while the
// editor is still open.
class TCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        auto* grid = qobject_cast<const TStringGrid*>(opt.widget);
        if (grid && !grid->IsActiveControl() && (opt.state & QStyle::State_Selected)) {
            // The view may already have laid the highlight under the cell.
            opt.state &= ~QStyle::State_Selected;
            painter->fillRect(opt.rect, opt.palette.brush(QPalette::Base));
        }
        QStyledItemDelegate::paint(painter, opt, index);
    }

    // Enter in the cell editor keeps the text and goes on to the dialog, as
    // Enter on the grid itself does. Tab and Shift+Tab keep the text and move
    // on as they do from the grid: to where the dialog's focus order leads, not
    // round the grid's own cells.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return false;
            }
            auto* grid = qobject_cast<QWidget*>(parent());
            if (grid && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
                QCoreApplication::sendEvent(grid, &again);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setFrame(false);
            auto* self = const_cast<TCellDelegate*>(this);
            connect(line, &QLineEdit::textEdited, self,
                    [self, line] { emit self->commitData(line); });
        }
        return editor;
    }
};

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new TCellDelegate(this));
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(GridLineWidth);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setDefaultSectionSize(DefaultColWidth + GridLineWidth);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight + GridLineWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    // Tab leaves the grid for the next control of the dialog; arrows move
    // between cells.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    // The cell lines are drawn by the view at the right and bottom of every
    // cell; the border supplies the line on the left and at the top in the same
    // colour. The view lays its viewport out inside this border.
    QStyleOptionViewItem opt;
    opt.initFrom(this);
    const QColor line = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &opt, this)));
    // The highlight depends on where the focus is, so the cells are drawn again
    // whenever it enters or leaves the grid or its cell editor.
    FFocusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            auto inside = [this](const QWidget* w) { return w && (w == this || isAncestorOf(w)); };
            if (inside(old) != inside(now))
                viewport()->update();
        });
    setStyleSheet(QStringLiteral("kv--TStringGrid { border: none; border-left: 1px solid %1; "
                                 "border-top: 1px solid %1; gridline-color: %1; }")
                      .arg(line.name()));
}

// Destroying a widget that holds the focus moves the focus, after this class's
// part of the object is gone.
TStringGrid::~TStringGrid() {
    disconnect(FFocusWatch);
}

void TStringGrid::SetColCount(int n) {
    setColumnCount(n);
}

void TStringGrid::SetRowCount(int n) {
    setRowCount(n);
}

int TStringGrid::ColWidth(int col) const {
    return columnWidth(col) - GridLineWidth;
}

void TStringGrid::SetColWidth(int col, int width) {
    setColumnWidth(col, width + GridLineWidth);
}

int TStringGrid::RowHeight(int row) const {
    return rowHeight(row) - GridLineWidth;
}

void TStringGrid::SetRowHeight(int row, int height) {
    setRowHeight(row, height + GridLineWidth);
}

QString TStringGrid::Cell(int col, int row) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
    if (QTableWidgetItem* it = item(row, col))
        it->setText(text);
    else
        setItem(row, col, new QTableWidgetItem(text));
}

bool TStringGrid::IsActiveControl() const {
    const QWidget* focus = window()->focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

} // namespace kv
