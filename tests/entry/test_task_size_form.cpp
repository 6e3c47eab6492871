// The constraint-count dialog: what it accepts, what it refuses and in which
// words, and the keyboard paths a user takes.
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "ModalWatcher.h"
#include "TaskSizeFormUnit.h"

using kv::TTaskSizeForm;
using kv::test::TModalWatcher;

namespace {

const QString RangeMessage = QStringLiteral("Число должно быть в диапазоне: 1..10");
const QString FormatMessage = QStringLiteral("Неправильный формат числа!");

QSpinBox* SpinEdit(TTaskSizeForm& form) {
    return form.findChild<QSpinBox*>("seM");
}

// The spin edit's own text field.
QLineEdit* SpinText(TTaskSizeForm& form) {
    return SpinEdit(form)->findChild<QLineEdit*>();
}

} // namespace

class TestTaskSizeForm : public QObject {
    Q_OBJECT
private slots:
    void typedTextDecides_data();
    void typedTextDecides();
    void arrowsStepWithinLimits_data();
    void arrowsStepWithinLimits();
    void keysAtOnce_data();
    void keysAtOnce();
    void clearedTextIsReportedNotReplaced();
    void designState();
};

// Each text is typed key by key into the field, then confirmed with Enter
// in the field or with a click on OK (which takes the focus from the field).
// The field must hold every text exactly as typed, before and after the
// message: the spin box's own validator neither refuses keys nor rewrites it.
void TestTaskSizeForm::typedTextDecides_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<int>("m");
    QTest::addColumn<bool>("byEnter");

    struct TCase {
        const char* Name;
        QString Text;
        QString Message;
        int M;
    };
    const TCase cases[] = {
        {"lowest", "1", {}, 1},
        {"highest", "10", {}, 10},
        {"plus sign", "+5", {}, 5},
        {"leading zero", "07", {}, 7},
        {"just above", "11", RangeMessage, 0},
        {"zero, the spin minimum", "0", RangeMessage, 0},
        {"spin maximum", "1000", RangeMessage, 0},
        {"past the spin maximum", "5000", RangeMessage, 0},
        {"negative", "-3", RangeMessage, 0},
        {"largest Integer", "2147483647", RangeMessage, 0},
        {"smallest Integer", "-2147483648", RangeMessage, 0},
        {"empty", "", FormatMessage, 0},
        {"lone plus", "+", FormatMessage, 0},
        {"lone minus", "-", FormatMessage, 0},
        {"comma one-zero", "1,0", FormatMessage, 0},
        {"comma fraction", "2,5", FormatMessage, 0},
        {"point fraction", "2.5", FormatMessage, 0},
        {"beyond Integer", "99999999999", FormatMessage, 0},
        {"just beyond Integer", "2147483648", FormatMessage, 0},
        {"just below Integer", "-2147483649", FormatMessage, 0},
        {"two signs", "+-5", FormatMessage, 0},
        {"blank inside", "1 0", FormatMessage, 0},
        {"leading blank", " 5", FormatMessage, 0},
        {"letters", "abc", FormatMessage, 0},
        {"hex", "0x5", FormatMessage, 0},
    };
    for (const TCase& c : cases)
        for (bool byEnter : {true, false})
            QTest::addRow("%s, %s", c.Name, byEnter ? "Enter" : "OK click")
                << c.Text << c.Message << c.M << byEnter;
}

void TestTaskSizeForm::typedTextDecides() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, m);
    QFETCH(bool, byEnter);

    TTaskSizeForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSpinBox* spin = SpinEdit(form);
    spin->setFocus();
    SpinText(form)->selectAll();
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClicks(spin, text);
    QCOMPARE(SpinText(form)->text(), text);

    TModalWatcher watcher;
    if (byEnter)
        QTest::keyClick(spin, Qt::Key_Return);
    else
        QTest::mouseClick(form.findChild<QPushButton*>("OkBitBtn"), Qt::LeftButton);

    if (message.isEmpty()) {
        QCOMPARE(watcher.Count, 0);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!form.isVisible());
    } else {
        QCOMPARE(watcher.Count, 1);
        QCOMPARE(watcher.Text, message);
        QCOMPARE(watcher.Icon, QMessageBox::Critical);
        QCOMPARE(watcher.Buttons, 1);
        // The program's one error box: titled so, modal, a dialog's frame
        // (no minimise or maximise button).
        QCOMPARE(watcher.Title, QStringLiteral("Ошибка"));
        QVERIFY(watcher.Modal);
        QVERIFY(!(watcher.Flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(SpinText(form)->text(), text);
        // Still as typed once the focus moves on.
        form.findChild<QPushButton*>("CancelBitBtn")->setFocus();
        QCOMPARE(SpinText(form)->text(), text);
    }
    QCOMPARE(form.M(), m);
}

// The arrow keys step by one within 0..1000: from the number typed, brought
// within the limits, or from the last number when the text is none.
void TestTaskSizeForm::arrowsStepWithinLimits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("up from 2") << "2" << int(Qt::Key_Up) << "3";
    QTest::newRow("down from 2") << "2" << int(Qt::Key_Down) << "1";
    QTest::newRow("down at 0 stays") << "0" << int(Qt::Key_Down) << "0";
    QTest::newRow("up at 1000 stays") << "1000" << int(Qt::Key_Up) << "1000";
    QTest::newRow("up from a plus sign") << "+5" << int(Qt::Key_Up) << "6";
    QTest::newRow("down from past the maximum") << "5000" << int(Qt::Key_Down) << "999";
    QTest::newRow("up from below the minimum") << "-3" << int(Qt::Key_Up) << "1";
    QTest::newRow("up from a fraction: from the last number") << "7,5" << int(Qt::Key_Up) << "8";
    QTest::newRow("page up by ten") << "2" << int(Qt::Key_PageUp) << "12";
}

void TestTaskSizeForm::arrowsStepWithinLimits() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, shown);

    TTaskSizeForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSpinBox* spin = SpinEdit(form);
    spin->setFocus();
    SpinText(form)->selectAll();
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClicks(spin, typed);
    QTest::keyClick(spin, Qt::Key(key));
    QCOMPARE(SpinText(form)->text(), shown);
    QCOMPARE(spin->value(), shown.toInt());
}

// The dialog opens with the count focused and selected: typing replaces it,
// Enter accepts what is shown, Esc cancels.
void TestTaskSizeForm::keysAtOnce_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("m");
    QTest::newRow("Enter accepts the initial 2")
        << "" << int(Qt::Key_Return) << int(QDialog::Accepted) << 2;
    QTest::newRow("3 and Enter") << "3" << int(Qt::Key_Return) << int(QDialog::Accepted) << 3;
    QTest::newRow("10 and Enter") << "10" << int(Qt::Key_Enter) << int(QDialog::Accepted) << 10;
    QTest::newRow("Esc cancels") << "" << int(Qt::Key_Escape) << int(QDialog::Rejected) << 0;
}

void TestTaskSizeForm::keysAtOnce() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(int, m);

    TTaskSizeForm form;
    QString focused;
    QTimer::singleShot(0, &form, [&] {
        QWidget* target = form.focusWidget();
        focused = target ? target->objectName() : QString();
        QTest::keyClicks(target ? target : &form, typed);
        QTest::keyClick(target ? target : &form, Qt::Key(key));
    });
    QCOMPARE(form.exec(), result);
    QCOMPARE(focused, QStringLiteral("seM"));
    QCOMPARE(form.M(), m);
}

// A plain spin box puts its last value back when the focus leaves an invalid
// text or Enter is pressed on it; clearing the field and confirming would then
// silently accept 2.
void TestTaskSizeForm::clearedTextIsReportedNotReplaced() {
    TTaskSizeForm form;
    form.show();
    QSpinBox* spin = SpinEdit(form);
    spin->setFocus();
    SpinText(form)->selectAll();
    QTest::keyClick(form.focusWidget(), Qt::Key_Backspace);
    QCOMPARE(SpinText(form)->text(), QString());

    TModalWatcher watcher;
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    QCOMPARE(watcher.Count, 1);
    QCOMPARE(watcher.Text, FormatMessage);
    QVERIFY(form.isVisible());
    QCOMPARE(SpinText(form)->text(), QString());

    form.findChild<QPushButton*>("OkBitBtn")->setFocus();
    QCOMPARE(SpinText(form)->text(), QString());
}

void TestTaskSizeForm::designState() {
    TTaskSizeForm form;
    form.show();
    QCOMPARE(form.size(), QSize(406, 165));
    QCOMPARE(form.windowTitle(), QStringLiteral("Новая симплекс-таблица"));
    QSpinBox* spin = SpinEdit(form);
    QCOMPARE(spin->minimum(), 0);
    QCOMPARE(spin->maximum(), 1000);
    QCOMPARE(spin->value(), 2);
    auto* ok = form.findChild<QPushButton*>("OkBitBtn");
    QVERIFY(ok->isDefault());
    QVERIFY(!ok->icon().isNull());
    QVERIFY(!form.findChild<QPushButton*>("CancelBitBtn")->icon().isNull());

    // Tab order: Cancel, the spin edit, OK, and round again.
    QStringList order;
    QWidget* w = form.findChild<QPushButton*>("CancelBitBtn");
    for (int i = 0; i < 4; ++i) {
        order << w->objectName();
        do
            w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&form) ||
               w->objectName().isEmpty() || w->objectName().startsWith("qt_") || w == &form);
    }
    QCOMPARE(order, (QStringList{"CancelBitBtn", "seM", "OkBitBtn", "CancelBitBtn"}));
}

QTEST_MAIN(TestTaskSizeForm)
#include "test_task_size_form.moc"
