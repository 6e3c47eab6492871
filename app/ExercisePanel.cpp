/*
 * Takes a student's answer to the current task, checks it and gives up to three hints. The chosen
 * kind decides through UpdateFields which fields are enabled, and AnswerText turns exactly those
 * fields into one line of text, which CheckButtonClick parses and compares with the task.
 * TakePoint fills the same fields from a point picked elsewhere, with FNextPoint telling which end
 * of a segment is next. FHints counts the hints given, and Reset clears fields, feedback and hints
 * together. Checking and hints do nothing while FTask is unset.
 */
#include "ExercisePanel.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Answer.h"
#include "Check.h"
#include "NumberText.h"
#include "Task.h"

namespace kv {

namespace {

// The kinds in the box's order, by their answer words.
constexpr TStudentKind kKindOrder[] = {TStudentKind::Point,      TStudentKind::Segment,
                                       TStudentKind::Ray,        TStudentKind::Unbounded,
                                       TStudentKind::Infeasible, TStudentKind::All};

// The object name is a fixed Latin-1 text that is not translated, unlike the labels.
QLineEdit* NumberEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(70);
    return edit;
}

// The row becomes the parent of both edits once they are in its layout, so they are shown and
// destroyed with it.
QWidget* Pair(QWidget* parent, QLineEdit* a, QLineEdit* b) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(a);
    layout->addWidget(new QLabel(QStringLiteral(";"), row));
    layout->addWidget(b);
    layout->addStretch();
    return row;
}

QString Number(double x) {
    return QString::fromStdString(FloatToStr(x));
}

} // namespace

TExercisePanel::TExercisePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ExercisePanel"));
    // Beside the graph, which keeps most of the width.
    setMaximumWidth(360);
    auto* outer = new QVBoxLayout(this);
    FTitle = new QLabel(this);
    QFont bold = FTitle->font();
    bold.setBold(true);
    FTitle->setFont(bold);
    outer->addWidget(FTitle);
    auto* form = new QFormLayout;
    FKind = new QComboBox(this);
    FKind->setObjectName(QStringLiteral("ExerciseKind"));
    // Items are added empty, one for each entry of kKindOrder, so that an index in the box is also
    // an index in that array; Retranslate supplies the texts.
    for (int k = 0; k < static_cast<int>(std::size(kKindOrder)); ++k)
        FKind->addItem(QString());
    FKindLabel = new QLabel(this);
    form->addRow(FKindLabel, FKind);
    FX1 = NumberEdit(this, "ExerciseX1");
    FX2 = NumberEdit(this, "ExerciseX2");
    FY1 = NumberEdit(this, "ExerciseY1");
    FY2 = NumberEdit(this, "ExerciseY2");
    FD1 = NumberEdit(this, "ExerciseD1");
    FD2 = NumberEdit(this, "ExerciseD2");
    FValue = NumberEdit(this, "ExerciseValue");
    FPointALabel = new QLabel(this);
    FPointBLabel = new QLabel(this);
    FDirectionLabel = new QLabel(this);
    FValueLabel = new QLabel(this);
    form->addRow(FPointALabel, Pair(this, FX1, FX2));
    form->addRow(FPointBLabel, Pair(this, FY1, FY2));
    form->addRow(FDirectionLabel, Pair(this, FD1, FD2));
    form->addRow(FValueLabel, FValue);
    outer->addLayout(form);
    FClickNote = new QLabel(this);
    FClickNote->setWordWrap(true);
    outer->addWidget(FClickNote);
    auto* buttons = new QHBoxLayout;
    FCheck = new QPushButton(this);
    FCheck->setObjectName(QStringLiteral("ExerciseCheck"));
    FHint = new QPushButton(this);
    FHint->setObjectName(QStringLiteral("ExerciseHint"));
    FSolution = new QPushButton(this);
    FSolution->setObjectName(QStringLiteral("ExerciseSolution"));
    buttons->addWidget(FCheck);
    buttons->addWidget(FHint);
    buttons->addWidget(FSolution);
    outer->addLayout(buttons);
    FFeedback = new QLabel(this);
    FFeedback->setObjectName(QStringLiteral("ExerciseFeedback"));
    FFeedback->setWordWrap(true);
    FFeedback->setTextInteractionFlags(Qt::TextSelectableByMouse);
    outer->addWidget(FFeedback);
    FHintText = new QLabel(this);
    FHintText->setObjectName(QStringLiteral("ExerciseHints"));
    FHintText->setWordWrap(true);
    outer->addWidget(FHintText);
    outer->addStretch();

    // Connected after the items were added, so filling the box does not reach UpdateFields before
    // all the fields exist. A new kind also makes the next picked point the first one again.
    connect(FKind, &QComboBox::currentIndexChanged, this, [this] {
        FNextPoint = 0;
        UpdateFields();
    });
    connect(FCheck, &QPushButton::clicked, this, &TExercisePanel::CheckButtonClick);
    connect(FHint, &QPushButton::clicked, this, &TExercisePanel::HintButtonClick);
    connect(FSolution, &QPushButton::clicked, this, &TExercisePanel::SolutionAsked);
    Retranslate();
    // Needed once by hand, as the first item became current before the connection was made.
    UpdateFields();
}

void TExercisePanel::Retranslate() {
    FTitle->setText(tr("Your answer"));
    FKindLabel->setText(tr("Kind:"));
    // Must keep the order and the length of kKindOrder, since the texts are matched to the items
    // by index alone. Changing an item's text leaves the selection as it is.
    const QString kinds[] = {tr("single optimal point"),  tr("segment of optimal points"),
                             tr("ray of optimal points"), tr("objective without bound"),
                             tr("no feasible point"),     tr("every feasible point optimal")};
    for (int k = 0; k < FKind->count(); ++k)
        FKind->setItemText(k, kinds[k]);
    FPointALabel->setText(tr("Point (x1; x2):"));
    FPointBLabel->setText(tr("Other end (x1; x2):"));
    FDirectionLabel->setText(tr("Direction (d1; d2):"));
    FValueLabel->setText(tr("Optimal value f:"));
    FClickNote->setText(tr("Numbers as 2.5, 2,5 or 7/3. A click on the graph puts the point "
                           "where the nearest two lines meet."));
    FCheck->setText(tr("Check"));
    FHint->setText(tr("Hint"));
    FSolution->setText(tr("Show solution"));
}

void TExercisePanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

// A segment takes both points and the value, a ray takes a point, a direction and the value, and
// the unbounded kind takes only a direction. "Every feasible point" takes only the value, and "no
// feasible point" takes nothing. Disabled fields keep their text, so it is back when the kind is
// chosen again.
void TExercisePanel::UpdateFields() {
    // The box gives -1 when it has no current item; the first kind is used then.
    const TStudentKind kind = kKindOrder[std::max(0, FKind->currentIndex())];
    const bool point =
        kind == TStudentKind::Point || kind == TStudentKind::Segment || kind == TStudentKind::Ray;
    const bool direction = kind == TStudentKind::Ray || kind == TStudentKind::Unbounded;
    for (QWidget* w : std::initializer_list<QWidget*>{FX1, FX2, FPointALabel})
        w->setEnabled(point);
    for (QWidget* w : std::initializer_list<QWidget*>{FY1, FY2, FPointBLabel})
        w->setEnabled(kind == TStudentKind::Segment);
    for (QWidget* w : std::initializer_list<QWidget*>{FD1, FD2, FDirectionLabel})
        w->setEnabled(direction);
    FValue->setEnabled(point || kind == TStudentKind::All);
    FValueLabel->setEnabled(FValue->isEnabled());
}

// Leaves the chosen kind and FTask as they are, and does not emit HintsChanged.
void TExercisePanel::Reset() {
    for (QLineEdit* e : {FX1, FX2, FY1, FY2, FD1, FD2, FValue})
        e->clear();
    FFeedback->clear();
    FHintText->clear();
    FHints = 0;
    FNextPoint = 0;
    FHint->setEnabled(true);
}

void TExercisePanel::TakePoint(const mpq_class& x1, const mpq_class& x2) {
    const TStudentKind kind = kKindOrder[std::max(0, FKind->currentIndex())];
    // A kind without a point switches to the single point, index 0 in kKindOrder. The change
    // signal enables the point fields at once; the local kind keeps its old value, which is not
    // Segment, so the point goes to the first pair below.
    if (kind != TStudentKind::Point && kind != TStudentKind::Segment && kind != TStudentKind::Ray)
        FKind->setCurrentIndex(0);
    const bool second = FNextPoint == 1 && kind == TStudentKind::Segment;
    (second ? FY1 : FX1)->setText(QString::fromStdString(AnswerNumberText(x1)));
    (second ? FY2 : FX2)->setText(QString::fromStdString(AnswerNumberText(x2)));
    // For a segment the pairs alternate: the first pick fills the point, the second the other end,
    // and a third overwrites the point again.
    FNextPoint = kind == TStudentKind::Segment ? 1 - FNextPoint : 0;
}

// Builds the line from the kind's word, the enabled coordinates in reading order and, when given,
// "f" with the value. A single point at 2 and 3 with value 12 gives the word followed by "2 3 f
// 12".
QString TExercisePanel::AnswerText() const {
    const TStudentKind kind = kKindOrder[std::max(0, FKind->currentIndex())];
    QStringList words{QString::fromLatin1(StudentKindWord(kind))};
    // The enabled state decides what belongs to the answer, so text left over in a disabled field
    // stays out. Disabling the whole panel would disable the fields too and drop them from the
    // answer.
    for (QLineEdit* e : {FX1, FX2, FY1, FY2, FD1, FD2})
        if (e->isEnabled())
            words << e->text().trimmed();
    // The value may be left blank; its "f" is then left out with it.
    if (FValue->isEnabled() && !FValue->text().trimmed().isEmpty())
        words << QStringLiteral("f") << FValue->text().trimmed();
    return words.join(QLatin1Char(' '));
}

QString TExercisePanel::FeedbackText() const {
    return FFeedback->text();
}

// Only the text colour changes, green for right and red for wrong; an answer that cannot be read
// is shown in red as well.
void TExercisePanel::ShowFeedback(bool right, const QString& text) {
    QPalette palette = FFeedback->palette();
    palette.setColor(QPalette::WindowText, right ? QColor(0, 110, 0) : QColor(170, 0, 0));
    FFeedback->setPalette(palette);
    FFeedback->setText(text);
}

void TExercisePanel::CheckButtonClick() {
    if (!FTask)
        return;
    std::string error;
    const auto answer = ParseAnswerText(AnswerText().toStdString(), error);
    // A parse failure is reported with the parser's own message and never reaches CheckAnswer.
    if (!answer) {
        ShowFeedback(false, tr("The answer cannot be read: %1").arg(QString::fromStdString(error)));
        return;
    }
    const TCheckResult result = CheckAnswer(*FTask, *answer);
    ShowFeedback(result.Correct, QString::fromStdString(result.Message));
}

void TExercisePanel::HintButtonClick() {
    // FHints goes from 0 to 3, one per press, and each new hint is added below the earlier ones.
    if (!FTask || FHints >= 3)
        return;
    ++FHints;
    QString text = FHintText->text();
    if (!text.isEmpty())
        text += QStringLiteral("\n");
    const QString c1 = Number(FTask->C[0]), c2 = Number(FTask->C[1]);
    if (FHints == 1) {
        text += tr("1. Draw the level line through the origin, %1·x1 + %2·x2 = 0, and move it "
                   "parallel to itself the way f improves, as far as the region allows.")
                    .arg(c1, c2);
    } else if (FHints == 2) {
        // The task is solved only for this hint, as the other two need just the coefficients.
        const TAnswer answer = FindAnswer(*FTask);
        QStringList vertices;
        for (const TAnswerVertex& v : answer.Vertices)
            vertices << QStringLiteral("(%1; %2)")
                            .arg(QString::fromStdString(ExactNumberText(v.X1, v.X1Exact)),
                                 QString::fromStdString(ExactNumberText(v.X2, v.X2Exact)));
        text +=
            vertices.isEmpty()
                ? tr("2. The region has no vertex: no point satisfies every row.")
                : tr("2. The vertices of the region: %1.").arg(vertices.join(QStringLiteral(", ")));
    } else {
        text +=
            tr("3. The gradient (%1; %2), drawn on the graph, points the way f grows.").arg(c1, c2);
    }
    FHintText->setText(text);
    FHint->setEnabled(FHints < 3);
    // Sent last, so that a receiver finds the count, the text and the button already up to date.
    emit HintsChanged();
}

} // namespace kv
