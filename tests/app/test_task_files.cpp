// Problems as files in the main window, driven through its real widgets and
// dialogs, headless: Open and Save the problem, Edit it, the examples, the
// recent files, a dropped file, the window title and the question before a
// changed problem is replaced or closed.
#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "AnswerText.h"
#include "LpFile.h"
#include "MainFormDriver.h"
#include "NumberText.h"
#include "RandomTaskFormUnit.h"
#include "TaskDocument.h"
#include "WindowTestMain.h"

using namespace kv::test;

namespace {

// The problem fields as bits: count, type, signs, then columns 0 and 1 of
// every row, the right-hand sides and the objective. Equal bits, equal doubles
// (a negative zero is not a zero here).
std::vector<std::uint64_t> ProblemBits(const kv::TTask& t) {
    // The count leads the flat list, so problems with different numbers of rows differ at the
    // first element already and the unequal lengths that follow cannot be mistaken for a match.
    std::vector<std::uint64_t> bits{std::uint64_t(t.FM), std::uint64_t(t.FTaskType)};
    for (kv::TSign s : t.S)
        bits.push_back(std::uint64_t(s));
    // A missing column shows as a NaN's bits, which no problem holds.
    const auto column = [&bits](const kv::TVector& v) {
        // Two words are pushed whatever the length of the vector, so the values after it keep
        // their places. Bits are needed for the missing ones as well: as a double, a NaN would not
        // even equal itself.
        for (std::size_t j : {0, 1})
            bits.push_back(std::bit_cast<std::uint64_t>(j < v.size() ? v[j] : std::nan("")));
    };
    for (const kv::TVector& row : t.A)
        column(row);
    for (double b : t.B)
        bits.push_back(std::bit_cast<std::uint64_t>(b));
    column(t.C);
    return bits;
}

// What glpsol makes of a problem file: "optimal" with the objective,
// "infeasible", "unbounded"; empty when glpsol is not installed.
struct TGlpsolOutcome {
    // One of the three words above, or "failed: " followed by glpsol's log, so that a failed
    // comparison prints what glpsol said.
    QString Kind;
    // Stays 0 when the solution has no "Objective:" line; the caller reads it only for an optimal
    // outcome.
    double Objective = 0;
};

// Runs glpsol on the file and takes the outcome from two places: the kind from the phrases of its
// log and the objective from the solution file it writes. An empty result means only that the
// program was not found; a run that went wrong still returns an outcome.
std::optional<TGlpsolOutcome> Glpsol(const QString& fileName) {
    const QString program = QStandardPaths::findExecutable("glpsol");
    if (program.isEmpty())
        return std::nullopt;
    // The solution goes to a folder of its own, which is removed with its contents on return, so
    // nothing is left beside the problem file under test.
    QTemporaryDir dir;
    const QString output = dir.filePath("solution.txt");
    QProcess glpsol;
    glpsol.start(program, {"--lp", fileName, "-o", output});
    // The wait has no time limit. Only after the process has ended is its standard output
    // complete, and the phrases searched for below come late in the log.
    glpsol.waitForFinished(-1);
    const QString log = QString::fromUtf8(glpsol.readAllStandardOutput());
    TGlpsolOutcome outcome;
    if (log.contains("NO PRIMAL FEASIBLE SOLUTION"))
        outcome.Kind = "infeasible";
    else if (log.contains("UNBOUNDED"))
        outcome.Kind = "unbounded";
    else if (log.contains("OPTIMAL"))
        outcome.Kind = "optimal";
    else
        outcome.Kind = "failed: " + log;
    // A line such as "Objective:  obj = 11 (MAXimum)" is cut after the "=" and before the "(",
    // which leaves "11" and gives 11.0.
    QFile solution(output);
    if (solution.open(QIODevice::ReadOnly))
        for (const QString& line : QString::fromUtf8(solution.readAll()).split('\n'))
            if (line.startsWith("Objective:"))
                outcome.Objective = line.section('=', 1).section('(', 0, 0).trimmed().toDouble();
    return outcome;
}

// Our outcome in glpsol's words.
QString GlpsolKindOf(const kv::TAnswer& answer) {
    // A single point, a segment, a ray and a zero objective all fall to the default: glpsol stops
    // at one optimal solution and does not tell these apart.
    switch (answer.Kind) {
    case kv::TAnswerKind::Infeasible:
        return "infeasible";
    case kv::TAnswerKind::Unbounded:
        return "unbounded";
    default:
        return "optimal";
    }
}

// Reports are compared as lists of lines, because QCOMPARE then names the first line that differs
// instead of printing two long texts.
QStringList Lines(const QString& text) {
    return text.split('\n');
}

// A file that cannot be opened gives a marker text rather than an empty array, so it never
// compares equal to a file that is there but empty.
QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The items of a menu as the user reads them.
QStringList MenuTexts(QMenu* menu) {
    // A separator becomes "-", so its place in the menu can be compared too. The "&" of the
    // shortcut letters is kept; a caller that does not want it removes it.
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? "-" : a->text());
    return texts;
}

// The same problem as kWorkedExample, in the form of a file: its optimum is (3; 1) with f = 11. It
// maximises, so after FlipTaskType a saved copy can be told from this text by its task type.
const QByteArray kWorkedExampleFile = "maximize\n obj: 3 x1 + 2 x2\nsubject to\n"
                                      " A: x1 + x2 <= 4\n B: x1 <= 3\nend\n";
// Differs from the worked example in both the task type and the number of rows, so a test can see
// which of the two files is on hand.
const QByteArray kOtherFile = "minimize\n obj: x1 + x2\nsubject to\n c1: x1 + x2 >= 2\nend\n";

// How a bad file is made for openBadFile.
enum class TBadKind { Text, Folder, Pipe, Missing, Unreadable };

} // namespace

// QTest::addColumn and QFETCH pass their values through QVariant, which needs these types declared
// to Qt's meta-type system. The macro has to stand outside any namespace, hence its place after
// the closing brace.
Q_DECLARE_METATYPE(TBadKind)
Q_DECLARE_METATYPE(kv::TAnswerKind)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class TestTaskFiles : public QObject, public kv::test::TWindowTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;

    // A missing or renamed widget ends the whole run with its name, so callers use the result
    // without a null check.
    template <class T> T* Child(const char* name) {
        T* w = Form->findChild<T*>(name);
        if (!w)
            qFatal("no child %s", name);
        return w;
    }

    // The name may hold folders, which are made on the way. The file is closed when the function
    // returns, so its bytes are complete before the window is asked to read it. A short write ends
    // the run, since a test on half a file would mean nothing.
    QString Write(const QString& name, const QByteArray& text) {
        const QString path = Dir->filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Open and Save the problem through the menu, the file dialog answering
    // with the given name.
    void OpenByMenu(const QString& fileName) {
        // The step stays set after this call and answers later file dialogs too, until another one
        // replaces it. That is why it captures the name by value: a reference could outlive the
        // caller's string.
        Form->Documents().SetTaskDialogStep([fileName](QFileDialog&) { return fileName; });
        Action("acOpenTask")->trigger();
    }
    // Goes through Save as and not Save, because Save writes a problem that has its own file
    // without asking, and the given name would then never be used.
    void SaveByMenu(const QString& fileName) {
        Form->Documents().SetTaskDialogStep([fileName](QFileDialog&) { return fileName; });
        Action("acSaveTaskAs")->trigger();
    }
    // An example's menu item is found by its file name without the extension: "glass-works.lp"
    // gives "miExample_glass-works". Renaming an example file therefore changes the object name
    // looked for here.
    void PickExample(const QString& file) {
        Child<QAction>(qPrintable("miExample_" + QFileInfo(file).baseName()))->trigger();
    }
    // Changes the problem on hand the way a user most simply does: the other
    // task type in the box.
    void FlipTaskType() {
        // The box has two entries, so 1 - index swaps 0 and 1, and a second call restores the
        // first state. setCurrentIndex does not emit activated, which Qt sends only for a user's
        // choice, so the signal is emitted by hand.
        auto* box = Child<QComboBox>("TaskTypeComboBox");
        box->setCurrentIndex(1 - box->currentIndex());
        emit box->activated(box->currentIndex());
    }
    // Asks the menu anew on each call. The list changes with every file opened or saved, so an
    // item must not be kept from before such a step.
    QList<QAction*> RecentItems() { return Child<QMenu>("miRecentTasks")->actions(); }

    // The list is kept in the settings, where each new TRecentFiles object finds it again, so it
    // would carry over from one test to the next. The tests that expect an empty list or an exact
    // order rely on this.
    static void ClearRecentFiles() {
        kv::TRecentFiles recent;
        for (const QString& f : recent.Files())
            recent.Remove(f);
    }

private slots:
    // From here on the window's error messages are gathered in Errors. A test that provokes one
    // checks its text and then clears the list, because other tests compare the whole list or its
    // size.
    void initTestCase() { CollectErrors(); }

    void init() {
        Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Dir->isValid());
        // Must come before OpenWindow: the new window fills its menu of recent files from the
        // stored list.
        ClearRecentFiles();
        OpenWindow();
    }

    void cleanup() {
        // The window goes first, while the files it may have open as its document still exist;
        // only then is the folder deleted.
        CloseWindow();
        Dir.reset();
    }

    // A good file: the window takes its problem as New task does, the title
    // names the file, nothing is changed yet, and the file heads the recent list.
    void openGoodFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("worked example") << "worked.lp" << kWorkedExampleFile;
        // The folder in this name does not exist yet; Write makes it. The path then passes through
        // the dialog, the reader, the title and the recent list, and each has to keep it
        // unchanged.
        QTest::newRow("spaces, Cyrillic letters and quotes in the path")
            << "мои задачи/задача \"№1\" 'цех'.lp" << kWorkedExampleFile;
        // 0.30000000000000004 is the next double after 0.3, so reading it with fewer than 17
        // digits would change its bits. The other numbers add an exponent of either sign and a
        // negative right-hand side.
        QTest::newRow("minimise, decimals and an equality")
            << "decimals.lp"
            << QByteArray("min\n obj: 0.1 x1 + 1e-7 x2\nst\n r: 0.30000000000000004 x1 + x2 >= "
                          "-2.5\n e: x1 - 1e12 x2 = 3\nend\n");
    }
    void openGoodFile() {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        const QString path = Write(name, text);
        // The reference is read straight from the file by the parser, without the window.
        // Comparing bits then shows whether the window altered a value on the way from the parser
        // to its own problem.
        kv::TTask expected;
        std::string error;
        QVERIFY(kv::ReadLpFile(QFile::encodeName(path).toStdString(), expected, error));

        OpenByMenu(path);
        QCOMPARE(Errors, QStringList());
        const kv::TTask& t = Form->Task();
        QCOMPARE(ProblemBits(t), ProblemBits(expected));
        QVERIFY(PaneText(*Form).startsWith("Система ограничений: "));
        QVERIFY(t.FAnswer.Kind != kv::TAnswerKind::None);
        QVERIFY(Form->Graph().Options().FShowTask);
        auto* box = Child<QComboBox>("TaskTypeComboBox");
        QVERIFY(box->isEnabled());
        // The index of the box is the value of the task type itself, so the order of its entries
        // must match the enumeration.
        QCOMPARE(box->currentIndex(), expected.FTaskType);
        QCOMPARE(Form->windowFilePath(), path);
        // windowTitle() returns the text as it was set, with Qt's "[*]" placeholder in it. The
        // placeholder is there in both states; whether a star is shown depends on
        // isWindowModified(), which is checked apart.
        QCOMPARE(Form->windowTitle(), QFileInfo(path).fileName() + "[*] — Кварталис");
        QVERIFY(!Form->isWindowModified());
        QVERIFY(Action("acSaveTask")->isEnabled());
        QVERIFY(Action("acEditTask")->isEnabled());
        QCOMPARE(kv::TRecentFiles().Files().value(0), path);
    }

    // A bad file: one message that names the file and says what is wrong;
    // the window keeps its problem, report, picture and title.
    void openBadFile_data() {
        QTest::addColumn<TBadKind>("kind");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("says");
        QTest::newRow("syntax error, with its line")
            << TBadKind::Text
            << QByteArray("maximize\n obj: 3 x1 + 2 x2\nsubject to\n c1: x1 + <= 4\nend\n")
            << "bad.lp:4:";
        QTest::newRow("three variables")
            << TBadKind::Text
            << QByteArray("maximize\n obj: x1 + x2 + x3\nsubject to\n c1: x1 + x3 <= 4\nend\n")
            << "«x3»";
        QTest::newRow("integer section")
            << TBadKind::Text
            << QByteArray("maximize\n obj: x1\nsubject to\n c1: x1 <= 4\ngeneral\n x1\nend\n")
            << "непрерывны";
        QTest::newRow("negative bound")
            << TBadKind::Text
            << QByteArray("maximize\n obj: x1\nsubject to\n c1: x1 <= 4\nbounds\n x2 >= -5\nend\n")
            << "bad.lp:6: отрицательная";
        QByteArray eleven = "maximize\n obj: x1\nsubject to\n";
        for (int i = 1; i <= 11; ++i)
            eleven += " c" + QByteArray::number(i) + ": x1 <= " + QByteArray::number(i) + "\n";
        QTest::newRow("11 rows") << TBadKind::Text << eleven + "end\n"
                                 << "bad.lp:14: ограничений";
        // The whole text is one comment line, which is valid in the LP format, so its size is the
        // only reason to refuse it: 2 + 1048586 + 1 = 1048589 bytes, 13 over the limit.
        QTest::newRow("over 1 MiB")
            << TBadKind::Text << QByteArray("\\ ") + QByteArray((1 << 20) + 10, 'x') + "\n"
            << "слишком велик";
        QTest::newRow("empty file") << TBadKind::Text << QByteArray() << "bad.lp";
        QTest::newRow("folder") << TBadKind::Folder << QByteArray() << "не обычный файл";
        // Nobody writes to this pipe, and a plain open for reading would wait for a writer
        // forever. The refusal therefore has to come from the kind of the file, before any attempt
        // to read it.
        QTest::newRow("pipe") << TBadKind::Pipe << QByteArray() << "не обычный файл";
        QTest::newRow("missing") << TBadKind::Missing << QByteArray() << "не удаётся открыть";
        QTest::newRow("unreadable") << TBadKind::Unreadable << kWorkedExampleFile << "bad.lp";
    }
    void openBadFile() {
        QFETCH(TBadKind, kind);
        QFETCH(QByteArray, text);
        QFETCH(QString, says);
        if (kind == TBadKind::Unreadable && ::geteuid() == 0)
            QSKIP("permissions do not stop root");
        const QString path = Dir->filePath("bad.lp");
        switch (kind) {
        case TBadKind::Text:
        case TBadKind::Unreadable:
            // The text is written first, and only then are all permissions taken away; in the
            // other order the write itself would fail.
            Write("bad.lp", text);
            if (kind == TBadKind::Unreadable)
                QFile::setPermissions(path, {});
            break;
        case TBadKind::Folder:
            QVERIFY(QDir().mkpath(path));
            break;
        case TBadKind::Pipe:
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        case TBadKind::Missing:
            break;
        }
        // Puts a real problem in the window, so that there is something to lose. An example counts
        // as unchanged, so opening the next file brings up no question about saving.
        PickExample("glass-works.lp");
        const TSnapshot before = Snap(*Form);
        const QString title = Form->windowTitle();
        const QStringList recent = kv::TRecentFiles().Files();

        OpenByMenu(path);
        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors[0].contains(path), qPrintable(Errors[0]));
        QVERIFY2(Errors[0].contains(says), qPrintable(Errors[0]));
        Errors.clear();
        // The snapshot is compared only after the message has been checked, which proves that the
        // file was really tried and that the window is not the same merely because nothing
        // happened.
        QVERIFY(Snap(*Form) == before);
        QCOMPARE(Form->windowTitle(), title);
        QVERIFY(!Form->isWindowModified());
        QCOMPARE(kv::TRecentFiles().Files(), recent);
    }

    // The command line and a drop open through the same call: a file that
    // cannot be read is reported once and the window stays as it started.
    void badFileAtStartLeavesStartState() {
        const TSnapshot start = Snap(*Form);
        // Called directly and not through the menu, as there is no dialog on this path. The false
        // it returns tells the caller that no problem was taken.
        QVERIFY(!Form->Documents().OpenProblemFile(Dir->filePath("no such file.lp")));
        QCOMPARE(Errors.size(), 1);
        Errors.clear();
        QVERIFY(Snap(*Form) == start);
        QCOMPARE(Form->windowTitle(), QString("Кварталис"));
        QVERIFY(!Action("acSaveTask")->isEnabled());
        QVERIFY(!Action("acEditTask")->isEnabled());
        QVERIFY(kv::TRecentFiles().Files().isEmpty());
    }

    // Save, then open the file again: the very same doubles, the same report
    // line for line and the same picture; glpsol reads the file and finds
    // the same outcome.
    void saveThenOpen_data() {
        QTest::addColumn<TProblemText>("problem");
        QTest::newRow("worked example") << kWorkedExample;
        // A typed number may have a point or a comma. The two are mixed in one problem here, and
        // the file written from it must still give back the same doubles.
        QTest::newRow("decimals with a point and a comma")
            << TProblemText{{{"0.1", "0,2", kv::TSign::LessEqual, "0.3"},
                             {"1.1", "0.7", kv::TSign::LessEqual, "2,9"}},
                            "0.1",
                            "0.3"};
        QTest::newRow("tiny and huge")
            << TProblemText{{{"1e-7", "1", kv::TSign::LessEqual, "1e12"},
                             {"1e12", "3e-7", kv::TSign::LessEqual, "5e18"}},
                            "1e-7",
                            "1e12"};
        QTest::newRow("negative right-hand sides, minimise")
            << TProblemText{{{"-1", "-1", kv::TSign::LessEqual, "-2"},
                             {"1", "-2", kv::TSign::GreaterEqual, "-8"},
                             {"-3", "1", kv::TSign::GreaterEqual, "-12.5"}},
                            "2",
                            "-1",
                            kv::ttMinimize};
        // 2.0000000000000004 is the next double after 2 and needs all 17 digits.
        // 1.7976931348623157e308 is the largest finite double: rounded up by the writer, it would
        // no longer be readable as a finite number.
        QTest::newRow("an equality and 17 digits")
            << TProblemText{{{"0.30000000000000004", "1", kv::TSign::Equal, "2.0000000000000004"},
                             {"1", "0", kv::TSign::LessEqual, "1.7976931348623157e308"}},
                            "-0.1",
                            "1"};
        // With x1 and x2 not negative, the first row lets 3x1 + 4x2 reach at most 8, at (0; 2),
        // while the second asks for 12.
        QTest::newRow("infeasible") << TProblemText{
            {{"2", "1", kv::TSign::LessEqual, "2"}, {"3", "4", kv::TSign::GreaterEqual, "12"}},
            "3",
            "2"};
        // The second row stops x1 at 20, but x2 may grow without end, and f = 2x1 + x2 grows with
        // it.
        QTest::newRow("unbounded") << TProblemText{
            {{"1", "-1", kv::TSign::LessEqual, "10"}, {"2", "0", kv::TSign::LessEqual, "40"}},
            "2",
            "1"};
        QTest::newRow("no objective")
            << TProblemText{{{"1", "1", kv::TSign::LessEqual, "4"}}, "0", "0"};
        // Ten is the largest count allowed. Row i reads i*x1 + x2 <= 10i, so all ten lines pass
        // through (10; 0) and the report has to list many rows at one vertex.
        TProblemText ten{{}, "1", "1"};
        for (int i = 1; i <= 10; ++i)
            ten.Rows.push_back(
                {QString::number(i), "1", kv::TSign::LessEqual, QString::number(10 * i)});
        QTest::newRow("ten rows") << ten;
    }
    void saveThenOpen() {
        QFETCH(TProblemText, problem);
        Enter(problem);
        // A typed problem counts as changed from the start, since no file holds it yet. The save
        // below has to clear this mark.
        QVERIFY(Form->isWindowModified());
        QCOMPARE(Form->windowTitle(), QString("Без имени[*] — Кварталис"));
        // These are copies, not references: the window's own problem is replaced twice before the
        // comparison at the end.
        const kv::TTask typed = Form->Task();
        const QStringList report = Lines(PaneText(*Form));
        const QImage picture = Snap(*Form).Picture;

        const QString path = Dir->filePath("saved.lp");
        QString offered;
        // The step notes the name the dialog came up with and then answers with another, so one
        // save shows both that a name is offered and that the chosen one is used.
        Form->Documents().SetTaskDialogStep([&](QFileDialog& d) {
            offered = d.selectedFiles().value(0);
            return path;
        });
        Action("acSaveTask")->trigger();
        QCOMPARE(QFileInfo(offered).fileName(), QString("задача.lp"));
        QVERIFY(!Form->isWindowModified());
        QCOMPARE(Form->windowTitle(), QString("saved.lp[*] — Кварталис"));
        QCOMPARE(Form->windowFilePath(), path);
        QCOMPARE(kv::TRecentFiles().Files().value(0), path);
        const QByteArray saved = ReadAll(path);
        QVERIFY(saved.startsWith("\\ Кварталис"));
        // Typed rows have no names, so the writer numbers them from c1. Finding the number of the
        // last row shows that the file holds them all.
        QVERIFY(saved.contains(" c" + QByteArray::number(problem.Rows.size()) + ": "));

        // Something else on hand, then the saved file.
        PickExample("infeasible.lp");
        // No save question comes up here or at the example before it, because the saved problem
        // and the example both count as unchanged.
        OpenByMenu(path);
        QCOMPARE(ProblemBits(Form->Task()), ProblemBits(typed));
        QCOMPARE(Lines(PaneText(*Form)), report);
        QCOMPARE(Snap(*Form).Picture, picture);
        QVERIFY(!Form->isWindowModified());

        // Kept to the end, so that the round trip through the window is fully checked even on a
        // machine without glpsol.
        const std::optional<TGlpsolOutcome> glpsol = Glpsol(path);
        if (!glpsol)
            QSKIP("glpsol is not installed");
        const kv::TAnswer& answer = Form->Task().FAnswer;
        QCOMPARE(glpsol->Kind, GlpsolKindOf(answer));
        if (glpsol->Kind == "optimal") {
            // A zero objective gives the outcome All, and 0 is what glpsol prints for it. The
            // tolerance below is relative for large values and never under 1e-6: for f = 11 it is
            // 1.1e-5, for f = 0.2 it is 1e-6.
            const double ours = answer.Kind == kv::TAnswerKind::All ? 0.0 : answer.Value;
            // glpsol prints its value rounded to a few digits.
            QVERIFY2(std::abs(glpsol->Objective - ours) <= 1e-6 * std::max(1.0, std::abs(ours)),
                     qPrintable(QString("glpsol %1, ours %2").arg(glpsol->Objective).arg(ours)));
        }
    }

    // A save that fails says so and loses nothing: the old file stays whole,
    // no stray file is left, the problem stays changed.
    void failedSaveKeepsEverything_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("vanished folder") << "vanished";
        QTest::newRow("full disk (file size limit)") << "full";
    }
    void failedSaveKeepsEverything() {
        QFETCH(QString, how);
        if (how == "read-only" && ::geteuid() == 0)
            QSKIP("permissions do not stop root");
        Enter(kWorkedExample);
        // The target already exists, with a text the worked example could not produce, so a save
        // that emptied it or wrote part of it would show in the bytes compared later.
        QString path = Write("old.lp", QByteArray("\\ an older problem\n") + kOtherFile);
        rlimit oldLimit{};
        if (how == "read-only") {
            // Without write permission on the folder no file can be created or renamed in it,
            // although old.lp itself could still be written to. The save is expected to fail and
            // not to fall back on overwriting the old file in place.
            QFile::setPermissions(Dir->path(), QFile::ReadOwner | QFile::ExeOwner);
        } else if (how == "vanished") {
            path = Dir->filePath("gone/задача.lp");
        } else {
            // A write past the file size limit raises SIGXFSZ, which by default ends the process.
            // With the signal ignored the write returns an error instead, just as it does on a
            // full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &oldLimit);
            rlimit small = oldLimit;
            // Only the soft limit is lowered, to 20 bytes, less than the problem needs. The hard
            // limit stays, so the process may raise the soft one again; it applies to every file
            // the test writes, so it is restored right after the save.
            small.rlim_cur = 20;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        SaveByMenu(path);
        if (how == "full")
            setrlimit(RLIMIT_FSIZE, &oldLimit);
        // Done before the checks, because a failed check returns at once and would leave a folder
        // whose contents cannot be deleted. In the other two cases it changes nothing that
        // matters.
        QFile::setPermissions(Dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors[0].contains(QFileInfo(path).fileName()), qPrintable(Errors[0]));
        Errors.clear();
        if (how != "vanished")
            QCOMPARE(ReadAll(path), QByteArray("\\ an older problem\n") + kOtherFile);
        // Hidden files are listed too, so a temporary file left behind by the broken save would be
        // found under any name.
        QCOMPARE(QDir(Dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList("old.lp"));
        QVERIFY(Form->isWindowModified());
        QCOMPARE(Form->windowTitle(), QString("Без имени[*] — Кварталис"));
        QVERIFY(kv::TRecentFiles().Files().isEmpty());
    }

    // Edit opens both dialogs filled with the problem as last typed: the
    // count, every cell's text exactly as typed, the signs and the task type.
    void editShowsTypedText() {
        // Each spelling here would be lost if the dialog were filled from the numbers: "1.50" and
        // "3.0" would lose their zeros, " 1" its space, "1e0" its exponent and "0,5" perhaps its
        // comma.
        const TProblemText typed{{{"1.50", "2", kv::TSign::LessEqual, "4"},
                                  {"0,5", " 1", kv::TSign::GreaterEqual, "1e0"},
                                  {"-0", "3", kv::TSign::Equal, "6"}},
                                 "3.0",
                                 "2",
                                 kv::ttMinimize};
        Enter(typed);
        int shownM = 0;
        TProblemText shown;
        TModalDriver driver;
        // Edit shows two dialogs in turn, so two steps are queued in that order. OK in the first
        // leads to the second; rejecting the second ends the edit without taking anything.
        driver.Then([&](QWidget* w) {
            auto* form = qobject_cast<kv::TTaskSizeForm*>(w);
            QVERIFY(form);
            shownM = form->findChild<QSpinBox*>("seM")->value();
            form->OkBitBtnClick();
        });
        driver.Then([&](QWidget* w) {
            auto* form = qobject_cast<kv::TNewTaskForm*>(w);
            QVERIFY(form);
            shown = ShownProblem(form);
            form->reject();
        });
        Action("acEditTask")->trigger();
        QVERIFY(driver.Done());
        QCOMPARE(shownM, 3);
        QVERIFY(shown == typed);
    }

    // A new count keeps the rows that remain and adds fresh ones; OK takes
    // the problem as New task does.
    void editChangesCount_data() {
        QTest::addColumn<int>("newM");
        QTest::newRow("down to 2") << 2;
        QTest::newRow("up to 5") << 5;
    }
    void editChangesCount() {
        QFETCH(int, newM);
        const TProblemText three{{{"1", "1", kv::TSign::LessEqual, "4"},
                                  {"1", "0", kv::TSign::LessEqual, "3"},
                                  {"0", "1", kv::TSign::GreaterEqual, "0.5"}},
                                 "3",
                                 "2"};
        Enter(three);
        TProblemText shown;
        TModalDriver driver;
        driver.Then([&](QWidget* w) {
            auto* form = qobject_cast<kv::TTaskSizeForm*>(w);
            QVERIFY(form);
            form->findChild<QSpinBox*>("seM")->setValue(newM);
            form->OkBitBtnClick();
        });
        driver.Then([&](QWidget* w) {
            auto* form = qobject_cast<kv::TNewTaskForm*>(w);
            QVERIFY(form);
            shown = ShownProblem(form);
            form->OKButtonClick();
        });
        Action("acEditTask")->trigger();
        QVERIFY(driver.Done());

        // Built the way the dialog should do it. For 2 the third row is cut off; for 5 the three
        // rows stay and two rows of 0, 0, = and 0 are added, which hold at every point and so
        // leave the region as it was.
        TProblemText expected = three;
        expected.Rows.resize(std::min<std::size_t>(3, newM));
        while (static_cast<int>(expected.Rows.size()) < newM)
            expected.Rows.push_back({"0", "0", kv::TSign::Equal, "0"});
        QVERIFY(shown == expected);
        const kv::TTask& t = Form->Task();
        QCOMPARE(t.FM, newM);
        for (int i = 0; i < newM; ++i) {
            QCOMPARE(t.A[i][0], expected.Rows[i].A1.toDouble());
            QCOMPARE(t.A[i][1], expected.Rows[i].A2.toDouble());
            QCOMPARE(t.B[i], expected.Rows[i].B.toDouble());
            QCOMPARE(t.S[i], expected.Rows[i].Sign);
        }
        QVERIFY(Form->isWindowModified());
    }

    // Cancel at either dialog changes nothing, also after a repaint.
    void editCancelled_data() {
        QTest::addColumn<bool>("atCountDialog");
        QTest::newRow("count dialog") << true;
        QTest::newRow("entry dialog, after a new count") << false;
    }
    void editCancelled() {
        QFETCH(bool, atCountDialog);
        PickExample("paint-mix.lp");
        const TSnapshot before = Snap(*Form);
        const QString title = Form->windowTitle();
        TModalDriver driver;
        if (atCountDialog) {
            driver.Then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        } else {
            // A count and then a sign are changed before the cancel, so that a dialog which wrote
            // to the window's problem directly, without waiting for OK, would be caught.
            driver.Then([](QWidget* w) {
                auto* form = qobject_cast<kv::TTaskSizeForm*>(w);
                QVERIFY(form);
                form->findChild<QSpinBox*>("seM")->setValue(2);
                form->OkBitBtnClick();
            });
            driver.Then([](QWidget* w) {
                auto* form = qobject_cast<kv::TNewTaskForm*>(w);
                QVERIFY(form);
                kv::test::SignBoxes(form)[0]->setCurrentIndex(
                    static_cast<int>(kv::TSign::GreaterEqual));
                form->reject();
            });
        }
        Action("acEditTask")->trigger();
        QVERIFY(driver.Done());
        // Both dialogs must be gone and not merely hidden, or each cancelled edit would leave one
        // more child on the window.
        QVERIFY(Form->findChildren<QDialog*>().isEmpty());
        QVERIFY(Snap(*Form) == before);
        QCOMPARE(Form->windowTitle(), title);
        QVERIFY(!Form->isWindowModified());
    }

    // Values that came from a file show in the number text and read back as
    // the same doubles, even those the number text's 15 digits cannot hold:
    // OK with nothing changed leaves the problem equal to its file. Changing
    // one coefficient marks it changed and the graph follows.
    void editFileProblem() {
        const QString path =
            Write("exact.lp", "maximize\n obj: 0.30000000000000004 x1 + 1e-7 x2\nsubject to\n"
                              " c1: x1 + x2 <= 4\n c2: x1 <= 3.25\nend\n");
        OpenByMenu(path);
        const std::vector<std::uint64_t> fileBits = ProblemBits(Form->Task());
        const QImage filePicture = Snap(*Form).Picture;
        // The dialog shows numbers with the separator of the locale, so the expected texts are put
        // together with it and the test holds under any locale.
        const QString sep = QString::fromStdString(kv::DecimalSeparator());

        // Goes through both dialogs and presses OK in each. The texts are read before the change
        // is made, so the caller sees what the dialog was filled with and not the result of its
        // own change.
        auto edit = [&](TProblemText& shown, std::function<void(kv::TNewTaskForm*)> change) {
            TModalDriver driver;
            driver.Then([](QWidget* w) { qobject_cast<kv::TTaskSizeForm*>(w)->OkBitBtnClick(); });
            driver.Then([&shown, change](QWidget* w) {
                auto* form = qobject_cast<kv::TNewTaskForm*>(w);
                QVERIFY(form);
                shown = ShownProblem(form);
                change(form);
                form->OKButtonClick();
            });
            Action("acEditTask")->trigger();
            QVERIFY(driver.Done());
        };
        TProblemText shown;
        // An empty change: OK alone sends every number through text and back. That the window is
        // still unchanged shows that it compares the problem with the file and does not simply
        // mark each accepted edit.
        edit(shown, [](kv::TNewTaskForm*) {});
        QCOMPARE(shown.C1, "0" + sep + "30000000000000004");
        QCOMPARE(shown.C2, QString("1E-7"));
        QCOMPARE(shown.Rows[1].B, "3" + sep + "25");
        QCOMPARE(ProblemBits(Form->Task()), fileBits);
        QVERIFY(!Form->isWindowModified());

        // SetCell takes the column first, so (0, 1) is the x1 coefficient of the second row,
        // A[1][0]. Row c2 turns from x1 <= 3.25 into 2x1 <= 3.25 and its line moves to x1 = 1.625,
        // which the picture has to show.
        edit(shown, [](kv::TNewTaskForm* form) {
            form->findChild<kv::TStringGrid*>("MatrixNGrid")->SetCell(0, 1, "2");
        });
        QCOMPARE(Form->Task().A[1][0], 2.0);
        QVERIFY(Form->isWindowModified());
        QCOMPARE(Form->windowTitle(), QString("exact.lp[*] — Кварталис"));
        QVERIFY(Snap(*Form).Picture != filePicture);
    }

    // Each example opens from the menu, unchanged and named by its title, and
    // its report states the outcome the title promises.
    void examples_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<kv::TAnswerKind>("kind");
        QTest::addColumn<QString>("says");
        using K = kv::TAnswerKind;
        QTest::newRow("unique optimum") << "worked-example.lp" << K::Point << "единственной точке";
        QTest::newRow("edge of optima")
            << "alternative-optima.lp" << K::Segment << "на всём отрезке";
        QTest::newRow("ray of optima") << "optimal-ray.lp" << K::Ray << "на луче";
        QTest::newRow("unbounded") << "unbounded.lp" << K::Unbounded << "не ограничена";
        QTest::newRow("infeasible") << "infeasible.lp" << K::Infeasible << "несовместны";
        QTest::newRow("equality") << "equality.lp" << K::Point << "(1,6; 1,2)";
        QTest::newRow("single feasible point") << "single-point.lp" << K::Point << "(2; 2)";
        QTest::newRow("degenerate vertex") << "degenerate-vertex.lp" << K::Point << "(2; 2)";
        QTest::newRow("zero objective") << "zero-objective.lp" << K::All << "не задана";
        QTest::newRow("glass works") << "glass-works.lp" << K::Point << "f = 36";
        QTest::newRow("paint mix") << "paint-mix.lp" << K::Point << "f = 21";
        QTest::newRow("diet") << "cheapest-mix.lp" << K::Point << "Минимум f = 8";
    }
    void examples() {
        QFETCH(QString, file);
        QFETCH(kv::TAnswerKind, kind);
        QFETCH(QString, says);
        PickExample(file);
        const kv::TTask& t = Form->Task();
        QCOMPARE(t.FAnswer.Kind, kind);
        // The answer is the last line of the report, so the sentence is looked for only there and
        // not in the steps before it.
        const QString lastLine = Lines(PaneText(*Form)).last();
        QCOMPARE(lastLine,
                 "Ответ: " + QString::fromStdString(kv::AnswerSentence(t.FAnswer, t.FTaskType)));
        // The report's numbers take the locale's separator; the expectations
        // are written with a comma.
        QString expected = says;
        expected.replace(',', QString::fromStdString(kv::DecimalSeparator()));
        QVERIFY2(lastLine.contains(expected), qPrintable(lastLine));
        // The title is looked up in the program's own list by file name, so a changed title needs
        // no change here.
        const auto& examples = kv::Examples();
        const auto it = std::find_if(examples.begin(), examples.end(),
                                     [&](const kv::TExample& e) { return e.File == file; });
        QVERIFY(it != examples.end());
        QCOMPARE(Form->windowTitle(), "Пример «" + it->Title + "»[*] — Кварталис");
        QVERIFY(!Form->isWindowModified());
        // An example has a title but no path: it is not a file the user owns, so Save cannot write
        // to it and has to ask for a name.
        QVERIFY(Form->windowFilePath().isEmpty());
        // The rows of the degenerate vertex all pass through the optimum;
        // the single point is the whole region.
        if (file == "degenerate-vertex.lp")
            QCOMPARE(t.FAnswer.Rows, std::vector<int>({0, 1, 2}));
        if (file == "single-point.lp")
            QCOMPARE(t.FAnswer.Vertices.size(), std::size_t(1));
    }

    // An example is read from the program's own bytes: no temporary copy, so
    // a temporary folder that cannot be used changes nothing.
    void examplesNeedNoTemporaryFolder() {
        // The variable belongs to the whole process, and init makes a temporary folder for every
        // test, so the old value is put back before the result is checked: a failed check returns
        // at once. A null array means the variable was not set, which differs from set but empty.
        const QByteArray old = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(Dir->filePath("missing-folder")));
        kv::TTask task;
        QString error;
        const bool ok = kv::ReadExample(kv::Examples().front(), task, error);
        if (old.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", old);
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(task.FM, 2);
    }

    // The menu holds every problem of examples/, under its title; Save offers
    // the example's file name.
    // Примеры › Случайная задача…: the kind and count picked in its dialog
    // give a problem of that kind and size, taken as a typed one (unsaved).
    // The dialog lists every kind by its title, the mixed one last, each
    // item carrying its kind.
    void randomTaskDialogListsTheKinds() {
        kv::TRandomTaskForm form;
        auto* box = form.findChild<QComboBox*>("cbKind");
        QVERIFY(box);
        using K = kv::TVariantKind;
        const std::vector<std::pair<K, QString>> expected = {
            {K::Unique, "Единственный оптимум в вершине"},
            {K::Segment, "Оптимум на всём отрезке"},
            {K::Ray, "Оптимум на луче"},
            {K::Unbounded, "Целевая функция не ограничена"},
            {K::Infeasible, "Несовместные ограничения"},
            {K::Point, "Область допустимых решений из одной точки"},
            {K::Mixed, "Любой из этих видов"},
        };
        // The counts are compared first, since the loop uses the index of the box for the expected
        // list as well. The data of each item matters as much as its text: the random task tests
        // pick a kind with findData.
        QCOMPARE(box->count(), int(expected.size()));
        for (int i = 0; i < box->count(); ++i) {
            QCOMPARE(box->itemText(i), expected[std::size_t(i)].second);
            QCOMPARE(box->itemData(i).toInt(), int(expected[std::size_t(i)].first));
        }
    }

    void randomTask_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("answer");
        using K = kv::TVariantKind;
        using A = kv::TAnswerKind;
        QTest::newRow("unique") << int(K::Unique) << 3 << int(A::Point);
        QTest::newRow("segment") << int(K::Segment) << 2 << int(A::Segment);
        QTest::newRow("ray") << int(K::Ray) << 2 << int(A::Ray);
        QTest::newRow("unbounded") << int(K::Unbounded) << 2 << int(A::Unbounded);
        QTest::newRow("infeasible") << int(K::Infeasible) << 3 << int(A::Infeasible);
        // Six kinds are listed and the mixed one is left out, as it has no single expected answer.
        // A region of one point also gives the answer Point, since its only point is the optimum.
        QTest::newRow("point") << int(K::Point) << 4 << int(A::Point);
    }
    void randomTask() {
        QFETCH(int, kind);
        QFETCH(int, rows);
        QFETCH(int, answer);
        TModalDriver driver;
        int lowest = 0, highest = 0;
        driver.Then([&](QWidget* w) {
            auto* form = qobject_cast<kv::TRandomTaskForm*>(w);
            QVERIFY(form);
            auto* box = form->findChild<QComboBox*>("cbKind");
            auto* count = form->findChild<QSpinBox*>("seRows");
            QVERIFY(box && count);
            // The kind has to be chosen before the count: it sets the range of the spin box, and
            // setValue silently clamps a number that lies outside the range of the moment.
            box->setCurrentIndex(box->findData(kind));
            // The count offered is the range the kind can be made with.
            lowest = count->minimum();
            highest = count->maximum();
            count->setValue(rows);
            form->accept();
        });
        Child<QAction>("miRandomTask")->trigger();
        QVERIFY(driver.Done());
        const auto k = static_cast<kv::TVariantKind>(kind);
        QCOMPARE(lowest, kv::VariantMinRows(k));
        QCOMPARE(highest, kv::VariantMaxRows(k));
        QCOMPARE(Form->Task().FM, rows);
        QCOMPARE(int(Form->Task().FAnswer.Kind), answer);
        QVERIFY(Form->isWindowModified());
        QCOMPARE(Form->Documents().Document().Source(), kv::TTaskDocument::TSource::Typed);
        QVERIFY(Action("acSaveTask")->isEnabled());
    }

    void examplesMenuHasEveryFile() {
        QStringList menuFiles, titles;
        for (const kv::TExample& e : kv::Examples()) {
            menuFiles << e.File;
            titles << e.Title;
        }
        // entryList returns the names sorted, while the menu has an order of its own, so the
        // menu's names are sorted before the two are compared. An example added to the folder but
        // not to the program fails here.
        QStringList folder = QDir(KV_EXAMPLES_DIR).entryList({"*.lp"}, QDir::Files);
        QStringList sortedMenu = menuFiles;
        sortedMenu.sort();
        QCOMPARE(sortedMenu, folder);
        QStringList shown = MenuTexts(Child<QMenu>("miExamples"));
        // Each item has a letter to pick it by (checked in test_main_form).
        for (QString& text : shown)
            text.remove('&');
        QCOMPARE(shown, titles + QStringList({"-", "Случайная задача…"}));
        for (const QString& f : menuFiles)
            QCOMPARE(ReadAll(":/examples/" + f), ReadAll(QString(KV_EXAMPLES_DIR) + "/" + f));

        PickExample("glass-works.lp");
        QString offered;
        // Returning an empty name cancels the dialog, so the test learns the offered name without
        // writing a file.
        Form->Documents().SetTaskDialogStep([&](QFileDialog& d) {
            offered = QFileInfo(d.selectedFiles().value(0)).fileName();
            return QString();
        });
        Action("acSaveTask")->trigger();
        QCOMPARE(offered, QString("glass-works.lp"));
    }

    // The last 8 opened or saved files, newest first, once each, kept for
    // the next window; a missing one is dropped with one message.
    void recentFiles() {
        QStringList files;
        // Nine files for a list that holds eight, so that the first one opened has to drop out.
        for (int i = 1; i <= 9; ++i)
            files << Write(QString("p%1.lp").arg(i), kWorkedExampleFile);
        for (const QString& f : files)
            OpenByMenu(f);
        QStringList newest;
        // Runs from files[8] to files[1], that is from p9.lp down to p2.lp; p1.lp is the one
        // pushed out.
        for (int i = 9; i >= 2; --i)
            newest << files[i - 1];
        QCOMPARE(kv::TRecentFiles().Files(), newest);
        QStringList texts;
        // The menu numbers its items from 1 with a shortcut digit: i = 0 gives "&1 p9.lp" and i =
        // 7 gives "&8 p2.lp".
        for (int i = 0; i < 8; ++i)
            texts << QString("&%1 p%2.lp").arg(i + 1).arg(9 - i);
        QCOMPARE(MenuTexts(Child<QMenu>("miRecentTasks")), texts);

        // Opening one again brings it to the top, once.
        RecentItems()[4]->trigger();
        // Item 4 stands for p5.lp, since 9 - 4 = 5, and that is files[4] too: in the middle of the
        // list the two orders meet.
        QCOMPARE(Form->Documents().Document().FileName(), files[4]);
        QCOMPARE(kv::TRecentFiles().Files().value(0), files[4]);
        QCOMPARE(kv::TRecentFiles().Files().size(), 8);
        QCOMPARE(kv::TRecentFiles().Files().count(files[4]), 1);
        // A saved file counts too.
        const QString saved = Dir->filePath("saved.lp");
        SaveByMenu(saved);
        QCOMPARE(kv::TRecentFiles().Files().value(0), saved);

        // A file that has gone: one message, out of the list, nothing else changes.
        QVERIFY(QFile::remove(files[6]));
        const TSnapshot before = Snap(*Form);
        // The list now runs saved, p5, p9, p8, p7, p6, p4, p3, so p7.lp is at index 4. The check
        // below rules out both -1, for a file that has already dropped out, and the top place.
        const int index = kv::TRecentFiles().Files().indexOf(files[6]);
        QVERIFY(index > 0);
        RecentItems()[index]->trigger();
        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors[0].contains(files[6]), qPrintable(Errors[0]));
        Errors.clear();
        QVERIFY(!kv::TRecentFiles().Files().contains(files[6]));
        QCOMPARE(RecentItems().size(), 7);
        QVERIFY(Snap(*Form) == before);

        // The next window starts with the same list.
        kv::TMainForm second;
        // Built while the first window is still open, so the list must have been stored at each
        // change and not only when a window closes.
        QCOMPARE(MenuTexts(second.findChild<QMenu*>("miRecentTasks")),
                 MenuTexts(Child<QMenu>("miRecentTasks")));
    }

    // A problem file dropped on the window opens; other files are refused at
    // the door.
    void dropOpensFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("problem file") << "dropped.lp" << true;
        QTest::newRow("upper-case extension") << "DROPPED.LP" << true;
        QTest::newRow("another kind of file") << "dropped.txt" << false;
    }
    void dropOpensFile() {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const QString path = Write(name, kWorkedExampleFile);
        // The events hold only a pointer to this object. It may live on the stack because
        // sendEvent delivers each event before it returns.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = Form->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Form.get(), &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        // Qt sends no drop after a refused drag, so sending one here would test something that
        // cannot happen.
        if (!accepted)
            return;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Form.get(), &drop);
        // Waits for the file instead of checking at once, so the test holds whether the window
        // opens it inside the drop handler or a moment later.
        QTRY_COMPARE(Form->Documents().Document().FileName(), path);
        QCOMPARE(Form->Task().FM, 2);
        QVERIFY(Form->Graph().Options().FShowTask);
    }

    // The title follows the document: the file's name, "[*]" while the
    // problem differs from the file, and back when it is the same again.
    void titleFollowsDocument() {
        QCOMPARE(Form->windowTitle(), QString("Кварталис"));
        QVERIFY(!Form->isWindowModified());
        const QString path = Write("title.lp", kWorkedExampleFile);
        OpenByMenu(path);
        QVERIFY(!Form->isWindowModified());
        FlipTaskType();
        QVERIFY(Form->isWindowModified());
        // The second flip makes the problem equal to its file again and the mark must go, so the
        // window has to compare contents; a flag set at each change would stay on.
        FlipTaskType();
        QVERIFY(!Form->isWindowModified());
        // A typed problem takes the place of the one from the file and must not inherit its path,
        // or a later Save would overwrite title.lp with another problem.
        Enter(kWorkedExample);
        QCOMPARE(Form->windowTitle(), QString("Без имени[*] — Кварталис"));
        QVERIFY(Form->windowFilePath().isEmpty());
        QVERIFY(Form->isWindowModified());
    }

    // "Сохранить изменения?" on each way a changed problem goes: Cancel keeps
    // it, Discard goes on without writing, Save writes the file first.
    void unsavedChangesQuestion_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        // Six ways with three answers each give 18 rows.
        for (const char* path : {"close", "new task", "open", "example", "recent", "drop"}) {
            QTest::addRow("%s, cancel", path) << QString(path) << QMessageBox::Cancel;
            QTest::addRow("%s, discard", path) << QString(path) << QMessageBox::Discard;
            QTest::addRow("%s, save", path) << QString(path) << QMessageBox::Save;
        }
    }
    void unsavedChangesQuestion() {
        QFETCH(QString, path);
        QFETCH(QMessageBox::StandardButton, answer);
        const QString other = Write("other.lp", kOtherFile);
        const QString mine = Write("mine.lp", kWorkedExampleFile);
        // The order of the two counts: mine.lp is opened last and heads the recent list, so
        // other.lp is item 1, the one the "recent" case picks.
        OpenByMenu(other);
        OpenByMenu(mine);
        FlipTaskType();
        QVERIFY(Form->isWindowModified());
        const TSnapshot changed = Snap(*Form);

        TModalDriver driver;
        // Queued before the action, because the question comes up while the action is still
        // running.
        AnswerSaveQuestion(driver, answer);
        bool closed = false;
        if (path == "close") {
            closed = Form->close();
        } else if (path == "new task") {
            // After Cancel the size dialog must not appear at all, so a step for it is queued only
            // for the other two answers. Otherwise it would wait for a dialog that never comes,
            // and the driver would not be done.
            if (answer != QMessageBox::Cancel)
                driver.Then([](QWidget* w) {
                    QVERIFY(qobject_cast<kv::TTaskSizeForm*>(w));
                    qobject_cast<QDialog*>(w)->reject();
                });
            Action("acNewTask")->trigger();
        } else if (path == "open") {
            OpenByMenu(other);
        } else if (path == "example") {
            PickExample("glass-works.lp");
        } else if (path == "recent") {
            RecentItems()[1]->trigger();
        } else {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(other)});
            const QPoint at = Form->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(Form.get(), &enter);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(Form.get(), &drop);
        }
        // A dropped file may be opened after the drop event has returned, so the question is
        // waited for. The events still pending are then handled, so that the opening is over
        // before the state is checked.
        QTRY_VERIFY(driver.Done());
        QCoreApplication::processEvents();

        const bool goOn = answer != QMessageBox::Cancel;
        if (path == "close") {
            QCOMPARE(closed, goOn);
        } else if (path == "new task") {
            // Two dialogs were seen when the program went on, the question and the size dialog,
            // and one when it stopped. New task is cancelled there, so the problem itself is not
            // replaced and the checks below do not fit it.
            QCOMPARE(driver.Seen().size(), std::size_t(goOn ? 2 : 1));
        } else if (goOn) {
            QVERIFY(!Form->isWindowModified());
            QVERIFY(Form->Documents().Document().FileName() != mine);
        }
        if (!goOn) {
            QVERIFY(Snap(*Form) == changed);
            QVERIFY(Form->isWindowModified());
            QCOMPARE(Form->Documents().Document().FileName(), mine);
        }
        // Only Save writes, and it writes the changed problem.
        kv::TTask onDisk;
        QString error;
        QVERIFY(kv::ReadProblemFile(mine, onDisk, error));
        // mine.lp maximises and the flip made it minimise on screen, so the type read back from
        // disk tells whether the changed problem was written: minimise after Save, maximise after
        // Discard and Cancel.
        QCOMPARE(onDisk.FTaskType, answer == QMessageBox::Save ? kv::ttMinimize : kv::ttMaximize);
    }

    // A problem in no file: Save in the question asks for a name first, and
    // cancelling that dialog keeps the problem.
    void saveAnswerForTypedProblem() {
        Enter(kWorkedExample);
        const QString path = Dir->filePath("typed.lp");
        QStringList steps;
        // The name is added before the answer is chosen, so the size counts the current call. Call
        // 1 cancels the save dialog, call 2 gives the save its path, and call 3 cancels the open
        // dialog that follows.
        Form->Documents().SetTaskDialogStep([&](QFileDialog& d) {
            const bool save = d.acceptMode() == QFileDialog::AcceptSave;
            steps << (save ? "save" : "open");
            return steps.size() == 1 ? QString() : save ? path : QString();
        });
        TModalDriver driver;
        AnswerSaveQuestion(driver, QMessageBox::Save);
        Action("acOpenTask")->trigger();
        QVERIFY(driver.Done());
        // The save dialog was cancelled: no open dialog, the problem stays.
        QCOMPARE(steps, QStringList("save"));
        QVERIFY(Form->isWindowModified());

        AnswerSaveQuestion(driver, QMessageBox::Save);
        Action("acOpenTask")->trigger();
        QVERIFY(driver.Done());
        QCOMPARE(steps, QStringList({"save", "save", "open"}));
        QVERIFY(QFile::exists(path));
        // The open dialog was cancelled too, so the document is still the problem just saved, now
        // with a file of its own.
        QCOMPARE(Form->Documents().Document().FileName(), path);
        QVERIFY(!Form->isWindowModified());
    }

    // Ctrl+S writes a problem that has its file to that file, asking nothing;
    // Save as asks for a name, and the file it names is the problem's next.
    void saveToOwnFile() {
        const QString path = Write("own.lp", kWorkedExampleFile);
        OpenByMenu(path);
        FlipTaskType();
        QVERIFY(Form->isWindowModified());
        int dialogs = 0;
        const QString other = Dir->filePath("other.lp");
        Form->Documents().SetTaskDialogStep([&](QFileDialog&) {
            ++dialogs;
            return other;
        });
        // Shortcuts work only in the active window, so the keys are sent after it has become
        // active.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTest::keySequence(Form.get(), QKeySequence::Save);
        QCOMPARE(dialogs, 0);
        QVERIFY(!Form->isWindowModified());
        kv::TTask onDisk;
        QString error;
        QVERIFY(kv::ReadProblemFile(path, onDisk, error));
        QCOMPARE(onDisk.FTaskType, kv::ttMinimize);

        // The keys are taken from the action itself, so the test checks that the shortcut works,
        // whatever it is.
        QTest::keySequence(Form.get(), Action("acSaveTaskAs")->shortcut());
        QCOMPARE(dialogs, 1);
        QVERIFY(QFile::exists(other));
        QCOMPARE(Form->Documents().Document().FileName(), other);
        QCOMPARE(Form->windowTitle(), QString("other.lp[*] — Кварталис"));
    }

    // Edit's dialogs say that they change the problem on hand; New task's
    // that they make a new one.
    void editDialogTitles() {
        QStringList titles;
        TModalDriver driver;
        // One step serves both dialogs of a pair: OK in the size dialog leads on to the entry
        // dialog, and that one is rejected, so no problem is taken. It is queued twice for each
        // action, once for each dialog.
        auto record = [&](QWidget* w) {
            titles << w->windowTitle();
            if (auto* size = qobject_cast<kv::TTaskSizeForm*>(w))
                size->OkBitBtnClick();
            else
                qobject_cast<QDialog*>(w)->reject();
        };
        driver.Then(record);
        driver.Then(record);
        Action("acNewTask")->trigger();
        QVERIFY(driver.Done());
        PickExample("glass-works.lp");
        driver.Then(record);
        driver.Then(record);
        Action("acEditTask")->trigger();
        QVERIFY(driver.Done());
        QCOMPARE(titles, QStringList({"Новая симплекс-таблица", "Новая задача",
                                      "Изменение симплекс-таблицы", "Изменение задачи"}));
    }

    // A count the kind cannot be made with is refused with the range, as
    // typed; the dialog stays open.
    void randomTaskRefusesCount() {
        TModalDriver driver;
        bool openAfter = false;
        driver.Then([&](QWidget* w) {
            auto* form = qobject_cast<kv::TRandomTaskForm*>(w);
            QVERIFY(form);
            auto* box = form->findChild<QComboBox*>("cbKind");
            box->setCurrentIndex(box->findData(int(kv::TVariantKind::Unique)));
            auto* count = form->findChild<QSpinBox*>("seRows");
            count->setFocus();
            // The selected text is replaced by the typing. Keys are used because setValue would
            // clamp 11 to the range, and the refusal would never be reached.
            count->selectAll();
            QTest::keyClicks(count, "11");
            QTest::keyClick(count, Qt::Key_Return);
            // Read between Return and reject(), the only moment that shows whether the refusal
            // left the dialog open.
            openAfter = form->isVisible();
            form->reject();
        });
        Child<QAction>("miRandomTask")->trigger();
        QVERIFY(driver.Done());
        QVERIFY(openAfter);
        const auto kind = kv::TVariantKind::Unique;
        QCOMPARE(Errors, QStringList(QString("Число должно быть в диапазоне: %1..%2")
                                         .arg(kv::VariantMinRows(kind))
                                         .arg(kv::VariantMaxRows(kind))));
        Errors.clear();
        QCOMPARE(Form->Documents().Document().Source(), kv::TTaskDocument::TSource::None);
    }

    // A settings file larger than settings grow is not read (the program
    // starts with an empty recent list) and not written; one within the
    // limit is read.
    void oversizedSettingsIgnored_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the limit") << kv::kMaxSettingsBytes << true;
        QTest::newRow("one byte more") << kv::kMaxSettingsBytes + 1 << false;
        QTest::newRow("a megabyte") << qint64(1 << 20) << false;
    }
    void oversizedSettingsIgnored() {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        const QString recent = Write("recent.lp", kWorkedExampleFile);
        QByteArray text = "[General]\nRecentFiles=" + QFile::encodeName(recent) + "\n";
        // The rest of the file is one comment line, which starts with ";" in an INI file. The
        // filler leaves one byte for the line break, so the text is exactly as long as asked, and
        // only its length separates the cases.
        text += ';';
        text += QByteArray(size - text.size() - 1, 'x');
        text += '\n';
        QCOMPARE(text.size(), size);
        const QString fileName = kv::SettingsFileName();
        QVERIFY(QDir().mkpath(QFileInfo(fileName).absolutePath()));
        {
            // The inner block closes the file, so that all bytes are on disk before the settings
            // are read.
            QFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(text), size);
        }
        QCOMPARE(kv::TRecentFiles().Files(), read ? QStringList(recent) : QStringList());
        // A window fills its menu from the settings when it is made, so the one opened by init
        // would not show the new file.
        Form = std::make_unique<kv::TMainForm>();
        QCOMPARE(RecentItems().size(), read ? 1 : 0);
        if (!read) {
            // Adding a file would normally rewrite the settings. The bytes must stay as they were,
            // so that a file the program did not read is not replaced by a nearly empty one.
            kv::TRecentFiles().Add(Dir->filePath("new.lp"));
            QCOMPARE(ReadAll(fileName), text);
        }
        // Later tests use the same settings file, so this one is removed.
        QFile::remove(fileName);
    }

    // The dialogs of Open and Save the problem.
    void fileDialogs() {
        QStringList filters;
        QString suffix;
        // One step notes the properties of whichever dialog comes up and cancels it with an empty
        // name, so it serves for Open and then for Save.
        Form->Documents().SetTaskDialogStep([&](QFileDialog& d) {
            filters = d.nameFilters();
            suffix = d.defaultSuffix();
            return QString();
        });
        Action("acOpenTask")->trigger();
        QCOMPARE(filters, QStringList({"Задачи LP (*.lp)", "Все файлы (*)"}));
        Enter(kWorkedExample);
        Action("acSaveTask")->trigger();
        QCOMPARE(filters, QStringList({"Задачи LP (*.lp)", "Все файлы (*)"}));
        QCOMPARE(suffix, QString("lp"));
        QCOMPARE(Action("acOpenTask")->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(Action("acSaveTask")->shortcut(), QKeySequence(QKeySequence::Save));

        QCOMPARE(Action("acEditTask")->shortcut(), QKeySequence("Ctrl+E"));
    }
};

int main(int argc, char** argv) {
    return kv::test::RunWindowTest<TestTaskFiles>(argc, argv);
}

#include "test_task_files.moc"
