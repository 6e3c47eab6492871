// The problem entry dialog: coefficient grid, sign selectors, right-hand
// sides, objective and task type.
#pragma once

#include <QComboBox>
#include <QDialog>

#include "Types.h"

namespace kv {

class TNewTaskForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewTaskForm(QWidget* parent = nullptr);

    int N() const { return FN; }
    void SetN(int n) { FN = n; }
    int M() const { return FM; }
    void SetM(int m) { FM = m; }
    // Valid after OK.
    const TMatrix& NMatrix() const { return FNMatrix; }
    const TVector& Vectorb() const { return FVectorb; }
    const TVector& Vectorc() const { return FVectorc; }
    // Sign code of row index: 0 "=", 1 ">=", 2 "<=".
    int GetSign(int index) const;
    QString GetSignStr(int index) const;

    QComboBox* cbTaskType = nullptr;

public slots:
    void OKButtonClick();

private:
    int FN = 0;
    int FM = 0;
    TMatrix FNMatrix;
    TVector FVectorb;
    TVector FVectorc;
};

} // namespace kv
