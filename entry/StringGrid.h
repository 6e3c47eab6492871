// A string grid for typing numbers: cells of text with grid lines of one
// pixel, no headers and no scroll bars. Column widths and row heights are
// those of the cell interiors; each cell is followed by its grid line, and the
// grid's border adds one more line on the left and at the top, so a grid of
// widths w0..wn-1 is exactly sum(wi) + n + 1 pixels wide.
#pragma once

#include <QString>
#include <QTableWidget>

namespace kv {

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int DefaultColWidth = 50;
    static constexpr int DefaultRowHeight = 20;

    explicit TStringGrid(QWidget* parent = nullptr);
    ~TStringGrid() override;

    int ColCount() const { return columnCount(); }
    void SetColCount(int n);
    int RowCount() const { return rowCount(); }
    void SetRowCount(int n);
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);

    // The text of the cell of column col, row row ("" for a cell never written).
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // Whether the grid is the active control of its window: the window's focus
    // widget is the grid or the cell editor inside it. Selected cells are shown
    // highlighted only then.
    bool IsActiveControl() const;

private:
    QMetaObject::Connection FFocusWatch;
};

} // namespace kv
