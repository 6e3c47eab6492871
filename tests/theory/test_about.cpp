// The About dialog: its texts, how it closes, and what its links open.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "AboutFormUnit.h"
#include "Links.h"
#include "Settings.h"

using namespace kv;

namespace {

// Records what the dialog asks to open instead of handing it to the desktop.
class TLinkRecorder {
public:
    // Swaps the process-wide link handler and keeps the one it replaced. The lambda captures this,
    // so the recorder must stay at one address while its handler is installed.
    TLinkRecorder() {
        FOld = SetOpenLinkHandler([this](const QString& t) {
            Targets.append(t);
            return true;
        });
    }
    // Puts the earlier handler back, so no later click calls a lambda whose recorder is gone.
    // Tests declare the recorder before the form, so the form is destroyed first, while the
    // recorder still stands.
    ~TLinkRecorder() { SetOpenLinkHandler(std::move(FOld)); }
    QStringList Targets;

private:
    TOpenLinkHandler FOld;
};

// Finds a label by its object name, not its caption. The result is null for an unknown name and
// callers use it at once, so the name must match one in the form.
QLabel* LinkLabel(TAboutForm& form, const QString& name) {
    return form.findChild<QLabel*>(name);
}

} // namespace

// Qt Test runs the private slots as tests and repeats a slot for each row of its _data partner.
// Every test builds its own form; the link handler is the one thing they share, and TLinkRecorder
// restores it.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void texts() {
        TAboutForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("О программе"));
        // The addresses are compared with the same settings constants the build uses, so these
        // rows hold whatever addresses were configured.
        const QList<QPair<const char*, QString>> labels{
            {"ProductName", "Кварталис"},
            {"Version", "Version 1.0"},
            {"Label1", "Связь с автором:"},
            {"Label2", "Домашняя страница программы:"},
            {"Label3", "Решение задач оптимизации:"},
            {"AuthorEmailLabel", settings::AuthorMail},
            {"ProgramHomepageLabel", settings::HomeUrl},
            {"Label4", settings::OptimizationUrl},
        };
        for (const auto& [name, text] : labels) {
            QLabel* label = form.findChild<QLabel*>(name);
            // Checked before the label is used; the message is the object name, which tells the
            // failing row of the loop.
            QVERIFY2(label, name);
            QCOMPARE(label->text(), text);
        }
        QVERIFY(!form.findChild<QLabel*>("Copyright")->text().isEmpty());
        // The program links GLPK and is distributed under the GPL 3 or later.
        QCOMPARE(form.findChild<QLabel*>("LicenseLabel")->text(),
                 QStringLiteral("Лицензия: GNU GPL 3 или более поздняя"));
        // The form is not shown in this test, so this is the size it has straight after
        // construction.
        QCOMPARE(form.size(), QSize(310, 331));
        QVERIFY(!form.findChild<QLabel*>("ProgramIcon")->pixmap().isNull());
    }

    // An address the build was not given leaves its row out, caption and all.
    void unconfiguredAddressesAreLeftOut() {
        TAboutForm form;
        // isVisible() is true only when the parents are shown as well; without this, configured
        // rows would count as hidden too.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QList<QPair<QPair<const char*, const char*>, const char*>> rows{
            {{"Label1", "AuthorEmailLabel"}, settings::AuthorMail},
            {{"Label2", "ProgramHomepageLabel"}, settings::HomeUrl},
            {{"Label3", "Label4"}, settings::OptimizationUrl},
        };
        for (const auto& [names, value] : rows) {
            // Looks at the first character, not the pointer: an empty string means the address was
            // not given.
            const bool configured = *value != '\0';
            QCOMPARE(form.findChild<QLabel*>(names.first)->isVisible(), configured);
            QCOMPARE(form.findChild<QLabel*>(names.second)->isVisible(), configured);
        }
    }

    void linksLookLikeLinks_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("mail") << "AuthorEmailLabel";
        QTest::newRow("home page") << "ProgramHomepageLabel";
        QTest::newRow("optimisation site") << "Label4";
    }
    void linksLookLikeLinks() {
        QFETCH(QString, name);
        TAboutForm form;
        QLabel* label = LinkLabel(form, name);
        QVERIFY(label->font().underline());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    }

    // Qt gives the main Enter key (Key_Return) and the keypad one (Key_Enter) different codes, so
    // each needs a row.
    void keysClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void keysClose() {
        QFETCH(int, key);
        TAboutForm form;
        QSignalSpy finished(&form, &QDialog::finished);
        // open() returns at once, whereas exec() would block here before the key could be sent.
        form.open();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The key goes to whatever has the focus, so the OK button must have it from the start.
        QCOMPARE(QApplication::focusWidget(), form.findChild<QPushButton*>("OKButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!form.isVisible());
        QCOMPARE(finished.count(), 1);
        // Holds for Esc as well, although QDialog by itself answers Esc with Rejected.
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    // Each handler reads its label's caption when clicked, so a changed
    // caption is what gets opened; the mail link keeps the blank after the colon.
    void linkClickOpensCaption_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mail as built") << "AuthorEmailLabel" << QString(settings::AuthorMail)
                                       << QString("mailto: ") + settings::AuthorMail;
        QTest::newRow("mail changed") << "AuthorEmailLabel"
                                      << "someone@example.net"
                                      << "mailto: someone@example.net";
        QTest::newRow("home page as built")
            << "ProgramHomepageLabel" << QString(settings::HomeUrl) << QString(settings::HomeUrl);
        QTest::newRow("home page changed") << "ProgramHomepageLabel"
                                           << "https://changed.example/a"
                                           << "https://changed.example/a";
        QTest::newRow("optimisation site changed") << "Label4"
                                                   << "https://opt.example/b?x=1"
                                                   << "https://opt.example/b?x=1";
    }
    void linkClickOpensCaption() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        TLinkRecorder links;
        TAboutForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QLabel* label = LinkLabel(form, name);
        label->setText(caption);
        label->adjustSize();
        // A label without a configured address is hidden, so it is shown explicitly for the click
        // to work in any build.
        label->show();
        // Near the left edge and halfway down, so the point is on the text however short the
        // caption is.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, label->height() / 2));
        QCOMPARE(links.Targets, QStringList{expected});
        // A second click opens again and the dialog stays open.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, label->height() / 2));
        QCOMPARE(links.Targets.size(), 2);
        QVERIFY(form.isVisible());
    }

    // A press on a link that is released away from it opens nothing, as
    // with a button; pressed and released over it, the link opens.
    void releaseDecides_data() {
        QTest::addColumn<QString>("name");
        // A unit is the label's whole width or height, so one step leaves the label whatever its
        // size.
        QTest::addColumn<QPoint>("away"); // from the press, in label sizes
        QTest::addColumn<bool>("opens");
        const char* names[] = {"AuthorEmailLabel", "ProgramHomepageLabel", "Label4"};
        for (const char* name : names) {
            QTest::addRow("%s, released to the right", name) << name << QPoint(1, 0) << false;
            QTest::addRow("%s, released below", name) << name << QPoint(0, 1) << false;
            QTest::addRow("%s, released above", name) << name << QPoint(0, -1) << false;
            QTest::addRow("%s, released over it", name) << name << QPoint(0, 0) << true;
        }
    }
    void releaseDecides() {
        QFETCH(QString, name);
        QFETCH(QPoint, away);
        QFETCH(bool, opens);
        TLinkRecorder links;
        TAboutForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QLabel* label = LinkLabel(form, name);
        // One fixed caption gives every row a label with text, even where the build has no
        // address.
        label->setText(QStringLiteral("https://configured.example/"));
        label->adjustSize();
        label->show();
        const QPoint press(2, label->height() / 2);
        // For a label of 200 by 16 the press is at (2, 8); the releases are then at (202, 8), (2,
        // 24) and (2, -8), all outside, or at (2, 8) again.
        const QPoint release =
            press + QPoint(away.x() * label->width(), away.y() * label->height());
        QTest::mousePress(label, Qt::LeftButton, {}, press);
        // Sent to the label even when the point is outside it, as Qt delivers a release to the
        // widget that took the press.
        QTest::mouseRelease(label, Qt::LeftButton, {}, release);
        QCOMPARE(links.Targets.size(), opens ? 1 : 0);
    }

    void plainLabelsOpenNothing() {
        TLinkRecorder links;
        TAboutForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const char* name : {"Label1", "Label2", "Label3", "ProductName", "Copyright"})
            QTest::mouseClick(form.findChild<QLabel*>(name), Qt::LeftButton);
        // Label4 is a real link, so this shows that the right button does not open one.
        QTest::mouseClick(LinkLabel(form, "Label4"), Qt::RightButton);
        QVERIFY(links.Targets.isEmpty());
    }
};

// Supplies main() with the application object. The .moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAbout)
#include "test_about.moc"
