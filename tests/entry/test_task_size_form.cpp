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

// The spin edit's own text field: setting it directly stands for typing, also
// for texts the spin box would not let a keyboard produce.
QLineEdit* SpinText(TTaskSizeForm& form) {
    return SpinEdit(form)->findChild<QLineEdit*>();
}

} // namespace

class TestTaskSizeForm : public QObject {
    Q_OBJECT
private slots:
    void okValidates_data();
    void okValidates();
    void keysAtOnce_data();
    void keysAtOnce();
    void clearedTextIsReportedNotReplaced();
    void designState();
};

void TestTaskSizeForm::okValidates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<int>("m");

    QTest::newRow("lowest") << "1" << QString() << 1;
    QTest::newRow("highest") << "10" << QString() << 10;
    QTest::newRow("plus sign") << "+5" << QString() << 5;
    QTest::newRow("just above") << "11" << RangeMessage << 0;
    QTest::newRow("zero, the spin minimum") << "0" << RangeMessage << 0;
    QTest::newRow("spin maximum") << "1000" << RangeMessage << 0;
    QTest::newRow("negative") << "-3" << RangeMessage << 0;
    QTest::newRow("empty") << "" << FormatMessage << 0;
    QTest::newRow("lone plus") << "+" << FormatMessage << 0;
    QTest::newRow("comma fraction") << "2,5" << FormatMessage << 0;
    QTest::newRow("point fraction") << "2.5" << FormatMessage << 0;
    QTest::newRow("beyond Integer") << "99999999999" << FormatMessage << 0;
    QTest::newRow("letters") << "abc" << FormatMessage << 0;
    QTest::newRow("hex") << "0x5" << FormatMessage << 0;
}

void TestTaskSizeForm::okValidates() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, m);

    TTaskSizeForm form;
    form.show();
    SpinText(form)->setText(text);
    TModalWatcher watcher;
    form.OkBitBtnClick();

    if (message.isEmpty()) {
        QCOMPARE(watcher.Count, 0);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!form.isVisible());
    } else {
        QCOMPARE(watcher.Count, 1);
        QCOMPARE(watcher.Text, message);
        QCOMPARE(watcher.Icon, QMessageBox::Critical);
        QCOMPARE(watcher.Buttons, 1);
        QVERIFY(form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(SpinText(form)->text(), text);
    }
    QCOMPARE(form.M(), m);
}

void TestTaskSizeForm::keysAtOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("m");
    QTest::newRow("Enter accepts the initial 2")
        << int(Qt::Key_Return) << int(QDialog::Accepted) << 2;
    QTest::newRow("Esc cancels") << int(Qt::Key_Escape) << int(QDialog::Rejected) << 0;
}

void TestTaskSizeForm::keysAtOnce() {
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(int, m);

    TTaskSizeForm form;
    QString focused;
    QTimer::singleShot(0, &form, [&] {
        QWidget* target = form.focusWidget();
        focused = target ? target->objectName() : QString();
        QTest::keyClick(target ? target : &form, Qt::Key(key));
    });
    QCOMPARE(form.exec(), result);
    QCOMPARE(focused, QStringLiteral("OkBitBtn"));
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
