// "What if": the problem's numbers changed by hand. The side panel holds a
// spin box for c1, c2 and each row's b; TWhatIf (WhatIf.h) takes each change
// into the problem and its undo stack. The numbers are kept as decimal text:
// a change is rounded to the problem's own step (ProblemStepDecimals) and
// written as that decimal, so no binary noise reaches the problem.
#pragma once

#include <string>
#include <vector>

#include <QDockWidget>

class QDoubleSpinBox;
class QFormLayout;
class QLabel;

namespace kv {

class TTask;

// The numbers a change by hand can reach: c1, c2, or row i's b (i >= 0).
inline constexpr int kCellC1 = -1;
inline constexpr int kCellC2 = -2;

// The cell's value in the problem; 0 for a cell the problem does not have.
double CellValue(const TTask& task, int cell);
// Sets it; nothing for a cell the problem does not have.
void SetCellValue(TTask& task, int cell, double value);

// The decimals of the step a change snaps to: 0 when every number of the
// problem (a's, b's, c's) is whole, else one more than the most decimals any
// of them has as typed (at most 15).
int ProblemStepDecimals(const TTask& task);

// value rounded to `decimals` places (halves away from zero), as the decimal
// text of that number with a point and without trailing zeros ("3", "-0.25");
// a value too large for the step to matter is written as its shortest text.
std::string SnapText(double value, int decimals);

// The text that stands for the cell's value now (its shortest decimal).
std::string CellText(const TTask& task, int cell);

class TWhatIfPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit TWhatIfPanel(QWidget* parent = nullptr);

    // Shows the problem's numbers, with steps of `decimals` places; emits
    // nothing.
    void ShowProblem(const TTask& task, int decimals);
    // The spin box of a cell (kCellC1, kCellC2, a row); none when not shown.
    QDoubleSpinBox* SpinBox(int cell) const;

signals:
    // The user stepped or typed a cell to a new value: its text, snapped.
    void CellChanged(int cell, const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    QDoubleSpinBox* AddSpinBox(int cell, QLabel* label);

    QFormLayout* FLayout = nullptr;
    int FDecimals = 0;
    int FRows = -1;
    // The spin boxes: c1, c2, then the rows; and their labels.
    std::vector<QDoubleSpinBox*> FSpinBoxes;
    std::vector<QLabel*> FLabels;
    QLabel* FNote = nullptr;
};

} // namespace kv
