/*
 * Turns a number changed in the panel into clean decimal text, and fills the panel from the
 * problem. ShowProblem stores the step's decimals, rebuilds the boxes when the row count changes
 * and writes the values with signals blocked. A user's change goes the other way: the box's value
 * passes through SnapText and leaves as CellChanged, and the problem itself is not touched here.
 * The boxes and labels are parallel lists in the order c1, c2, rows, and ShowProblem, SpinBox and
 * Retranslate all depend on that order.
 */
#include "WhatIfPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "Task.h"

namespace kv {

namespace {

// 10^15 is still below kExactWhole, so even at the finest step values up to about 9 can be
// snapped.
constexpr int kMaxDecimals = 15;
// Beyond 2^53 not every whole number is a double: no step is kept there.
constexpr double kExactWhole = 9007199254740992.0;

// The decimals of x's shortest decimal text.
int DecimalsOf(double x) {
    if (!std::isfinite(x))
        return 0;
    // Fixed notation matters: in exponent form 1e-07 has no point and would count as 0 decimals
    // instead of 7.
    const std::string text = ShortestText(x, std::chars_format::fixed);
    const auto point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

} // namespace

double CellValue(const TTask& task, int cell) {
    if (cell == kCellC1 || cell == kCellC2) {
        const auto i = static_cast<std::size_t>(cell == kCellC1 ? 0 : 1);
        return i < task.C.size() ? task.C[i] : 0;
    }
    // A row must lie within both FM and B, so an entry of B beyond FM counts as absent.
    if (cell >= 0 && cell < task.FM && static_cast<std::size_t>(cell) < task.B.size())
        return task.B[static_cast<std::size_t>(cell)];
    return 0;
}

void SetCellValue(TTask& task, int cell, double value) {
    if (cell == kCellC1 || cell == kCellC2) {
        const auto i = static_cast<std::size_t>(cell == kCellC1 ? 0 : 1);
        if (i < task.C.size())
            task.C[i] = value;
    } else if (cell >= 0 && cell < task.FM && static_cast<std::size_t>(cell) < task.B.size()) {
        task.B[static_cast<std::size_t>(cell)] = value;
    }
}

int ProblemStepDecimals(const TTask& task) {
    int most = 0;
    for (double c : task.C)
        most = std::max(most, DecimalsOf(c));
    for (int i = 0; i < task.FM && static_cast<std::size_t>(i) < task.B.size(); ++i) {
        const auto r = static_cast<std::size_t>(i);
        most = std::max(most, DecimalsOf(task.B[r]));
        if (r < task.A.size())
            for (double a : task.A[r])
                most = std::max(most, DecimalsOf(a));
    }
    // With 0.5 as the finest number, most is 1 and the result 2, a step of 0.01; whole numbers
    // keep a step of 1.
    return most == 0 ? 0 : std::min(most + 1, kMaxDecimals);
}

std::string SnapText(double value, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    const double scaled = value * std::pow(10.0, decimals);
    // This test must come before llround, whose result is unspecified when the value does not fit
    // a long long.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= kExactWhole)
        return ShortestText(value);
    // The step count is a whole number below 2^53: exact as a long long, and
    // its digits are the decimal's digits.
    const long long steps = std::llround(scaled);
    std::string digits = std::to_string(std::llabs(steps));
    if (decimals > 0) {
        // Pads so that one digit stays before the point: -0.25 at 2 decimals gives 25 steps, "25"
        // becomes "025", then "0.25", and the sign is added last.
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
        // Stripping stays inside the decimals branch, since without a point "10" would shrink to
        // "1". Zero at 2 decimals goes "0.00", "0.", "0".
        while (digits.back() == '0')
            digits.pop_back();
        if (digits.back() == '.')
            digits.pop_back();
    }
    // The sign comes from the rounded count, so -0.001 at 2 decimals gives "0", not "-0".
    return steps < 0 ? "-" + digits : digits;
}

std::string CellText(const TTask& task, int cell) {
    return ShortestText(CellValue(task, cell));
}

TWhatIfPanel::TWhatIfPanel(QWidget* parent) : QDockWidget(parent) {
    setObjectName(QStringLiteral("WhatIfPanel"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* body = new QWidget(this);
    FLayout = new QFormLayout(body);
    FNote = new QLabel(body);
    FNote->setWordWrap(true);
    FLayout->addRow(FNote);
    setWidget(body);
    Retranslate();
}

QDoubleSpinBox* TWhatIfPanel::AddSpinBox(int cell, QLabel* label) {
    auto* box = new QDoubleSpinBox(widget());
    box->setObjectName(cell == kCellC1   ? QStringLiteral("WhatIfC1")
                       : cell == kCellC2 ? QStringLiteral("WhatIfC2")
                                         : QStringLiteral("WhatIfB%1").arg(cell));
    box->setRange(-1e15, 1e15);
    // A typed number counts once it is finished (Enter or leaving the box).
    box->setKeyboardTracking(false);
    box->setAccelerated(true);
    label->setBuddy(box);
    FLayout->addRow(label, box);
    // FDecimals is read when the signal fires, so a box that outlives a change of step snaps to
    // the current one.
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, cell](double value) {
        emit CellChanged(cell, QString::fromStdString(SnapText(value, FDecimals)));
    });
    FSpinBoxes.push_back(box);
    FLabels.push_back(label);
    return box;
}

void TWhatIfPanel::ShowProblem(const TTask& task, int decimals) {
    FDecimals = decimals;
    // FRows starts at -1, so the first call always gets in here. Later calls with the same row
    // count reuse the boxes.
    if (FRows != task.FM) {
        // removeRow deletes the box and its label, so both lists hold dangling pointers until they
        // are cleared.
        for (QDoubleSpinBox* box : FSpinBoxes)
            FLayout->removeRow(box);
        FSpinBoxes.clear();
        FLabels.clear();
        FRows = task.FM;
        if (task.FM > 0) {
            AddSpinBox(kCellC1, new QLabel(QStringLiteral("c1"), widget()));
            AddSpinBox(kCellC2, new QLabel(QStringLiteral("c2"), widget()));
            for (int i = 0; i < task.FM; ++i)
                AddSpinBox(i, new QLabel(widget()));
        }
        // The row labels were created empty and get their text here; the note also depends on the
        // new FRows.
        Retranslate();
    }
    const double step = std::pow(10.0, -decimals);
    for (std::size_t k = 0; k < FSpinBoxes.size(); ++k) {
        QDoubleSpinBox* box = FSpinBoxes[k];
        const int cell = k == 0 ? kCellC1 : k == 1 ? kCellC2 : static_cast<int>(k) - 2;
        // setDecimals can round the old value and setValue changes it; unblocked, either would
        // emit CellChanged as if the user had stepped the box.
        const QSignalBlocker blocker(box);
        // Must precede setValue, which rounds to the box's current decimals: 0.25 set at 0
        // decimals would show as 0.
        box->setDecimals(decimals);
        box->setSingleStep(step);
        box->setValue(CellValue(task, cell));
    }
}

QDoubleSpinBox* TWhatIfPanel::SpinBox(int cell) const {
    const std::size_t k = cell == kCellC1   ? 0
                          : cell == kCellC2 ? 1
                                            : static_cast<std::size_t>(cell) + 2;
    return cell >= kCellC2 && k < FSpinBoxes.size() ? FSpinBoxes[k] : nullptr;
}

void TWhatIfPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDockWidget::changeEvent(event);
}

void TWhatIfPanel::Retranslate() {
    setWindowTitle(tr("What-if panel"));
    FNote->setText(FRows > 0 ? tr("Step the numbers, or drag the objective's arrow or a "
                                  "constraint's line on the graph.")
                             : tr("Enter or open a problem first."));
    // Starts at 2 because the c1 and c2 labels are not translated; label k belongs to row k - 2.
    for (std::size_t k = 2; k < FLabels.size(); ++k)
        FLabels[k]->setText(
            tr("b of %1").arg(QString::fromStdString(ConstraintLetter(static_cast<int>(k) - 2))));
}

} // namespace kv
