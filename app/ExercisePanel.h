// The exercise panel: in "Solve it yourself" mode the student gives the
// answer here (its kind, the points, a direction, the value f, or points
// clicked on the graph), checks it (Check.h decides, exactly), asks for hints
// one at a time, or gives up and shows the solution. It holds no answer of
// its own: the window owns the problem and decides what the graph shows.
#pragma once

#include <gmpxx.h>

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class TTask;

class TExercisePanel : public QWidget {
    Q_OBJECT
public:
    explicit TExercisePanel(QWidget* parent = nullptr);

    // The problem answered; it outlives the panel.
    void SetTask(const TTask& task) { FTask = &task; }
    // A new problem: the feedback and the hints go, the fields are emptied.
    void Reset();
    // How many hints the student has asked for (0 to 3): the third shows
    // the gradient on the graph.
    int HintsShown() const { return FHints; }
    // A point clicked on the graph (snapped, exact): fills the first point's
    // fields, for a segment the second's on the next click.
    void TakePoint(const mpq_class& x1, const mpq_class& x2);
    // The answer in the fields in the answer syntax ("point 3 1 f 11").
    QString AnswerText() const;
    // The text the feedback shows.
    QString FeedbackText() const;

    // The panel's controls, for the window's tests.
    QComboBox& KindBox() { return *FKind; }
    QPushButton& CheckButton() { return *FCheck; }
    QPushButton& HintButton() { return *FHint; }
    QPushButton& SolutionButton() { return *FSolution; }

signals:
    // "Show solution": the window leaves exercise mode.
    void SolutionAsked();
    // A hint changes what the graph shows.
    void HintsChanged();

public slots:
    void CheckButtonClick();
    void HintButtonClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The fields the kind needs are enabled, the others not.
    void UpdateFields();
    void Retranslate();
    void ShowFeedback(bool right, const QString& text);

    const TTask* FTask = nullptr;
    QComboBox* FKind = nullptr;
    QLabel* FTitle = nullptr;
    QLabel* FKindLabel = nullptr;
    QLabel* FPointALabel = nullptr;
    QLabel* FPointBLabel = nullptr;
    QLabel* FDirectionLabel = nullptr;
    QLabel* FValueLabel = nullptr;
    QLabel* FClickNote = nullptr;
    QLineEdit* FX1 = nullptr;
    QLineEdit* FX2 = nullptr;
    QLineEdit* FY1 = nullptr;
    QLineEdit* FY2 = nullptr;
    QLineEdit* FD1 = nullptr;
    QLineEdit* FD2 = nullptr;
    QLineEdit* FValue = nullptr;
    QPushButton* FCheck = nullptr;
    QPushButton* FHint = nullptr;
    QPushButton* FSolution = nullptr;
    QLabel* FFeedback = nullptr;
    QLabel* FHintText = nullptr;
    int FHints = 0;
    int FNextPoint = 0; // the point the next click fills: 0 A, 1 B
};

} // namespace kv
