// The main window driven through its real widgets, headless: start state and
// geometry, the New task command through both dialogs, the task type box, Save
// as BMP, Save picture, copying and printing the picture, the report pane's
// runs, the purchase link and the default error handler.
#include <csignal>
#include <optional>
#include <stdexcept>

#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include "CommaLocale.h"
#include "Fonts.h"
#include "GraphArea.h"
#include "KvApplication.h"
#include "Language.h"
#include "Links.h"
#include "MainFormDriver.h"
#include "MainFormUnit.h"
#include "ModalDriver.h"
#include "NewTaskFormUnit.h"
#include "NumberText.h"
#include "RichEditSink.h"
#include "Settings.h"
#include "StringGrid.h"
#include "TaskBuilder.h"
#include "TaskDocument.h"
#include "TaskSizeFormUnit.h"
#include "VertexTableFormUnit.h"
#include "WindowTestMain.h"

using namespace kv::test;

namespace {

// Counts the graph area's paints.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget* w) { w->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++Count;
        return false;
    }
};

// A run of the pane as the document holds it: text and the three attributes.
struct TRun {
    QString Text;
    QRgb Color;
    int Size;
    bool Bold;
    bool operator==(const TRun&) const = default;
};

using TLines = std::vector<std::vector<TRun>>;

void AppendMerged(std::vector<TRun>& line, const TRun& run) {
    if (run.Text.isEmpty())
        return;
    if (!line.empty() && line.back().Color == run.Color && line.back().Size == run.Size &&
        line.back().Bold == run.Bold)
        line.back().Text += run.Text;
    else
        line.push_back(run);
}

// The document's blocks as lines of runs, adjacent runs of equal attributes
// joined (the document joins them too).
TLines DocumentLines(const QTextDocument& doc) {
    TLines lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        lines.emplace_back();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            AppendMerged(lines.back(),
                         {f.text(), cf.foreground().color().rgb() & 0xFFFFFF,
                          static_cast<int>(cf.fontPointSize()), cf.fontWeight() >= QFont::Bold});
        }
    }
    return lines;
}

// The same view of what the solver wrote into a plain sink.
TLines SinkLines(const kv::TPlainTextSink& sink) {
    TLines lines(1);
    for (const kv::TRichRun& r : sink.Runs()) {
        const QRgb rgb =
            qRgb(kv::RedOf(r.Color), kv::GreenOf(r.Color), kv::BlueOf(r.Color)) & 0xFFFFFF;
        const QStringList parts = QString::fromStdString(r.Text).split('\n');
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0)
                lines.emplace_back();
            AppendMerged(lines.back(), {parts[i], rgb, r.Size, r.Bold});
        }
    }
    return lines;
}

constexpr QRgb kNavy = 0x000080, kBlack = 0x000000, kRed = 0xFF0000, kMaroon = 0x800000;

// What the designed window becomes on each test screen (tests/app/*.json):
// the frame's top-left and the client area below the menu bar. The offscreen
// platform gives every window a frame of 2 px on each side.
struct TPlacement {
    QSize Screen;
    QPoint Pos;
    QSize Client;
};
constexpr int kFrame = 2;

// Overflows in the search: the maximum lies at x1 + x2 = 1e600.
const TProblemText kOverflowing{
    {{"1e-300", "1e-300", kv::TSign::LessEqual, "1e300"}, {"1", "0", kv::TSign::GreaterEqual, "1"}},
    "1",
    "1"};

} // namespace

class TestMainForm : public QObject, public kv::test::TWindowTest {
    Q_OBJECT

    QStringList Links;
    QTemporaryDir TempDir;

    template <class T> T* Child(const char* name) {
        T* w = Form->findChild<T*>(name);
        if (!w)
            qFatal("no child %s", name);
        return w;
    }

    // Queues the answer to the question before a picture replaces a file;
    // the question's text goes to *text.
    static void AnswerOverwrite(TModalDriver& driver, bool replace, QString* text = nullptr) {
        driver.Then([replace, text](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            if (text)
                *text = box->text();
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        });
    }

private slots:
    void initTestCase() {
        QVERIFY(TempDir.isValid());
        qputenv("temp", TempDir.path().toLocal8Bit());
        CollectErrors();
        kv::SetOpenLinkHandler([this](const QString& target) {
            Links << target;
            return true;
        });
    }

    void init() {
        Links.clear();
        OpenWindow();
    }

    void cleanup() { CloseWindow(); }

    // Language › a language: the window's texts, the title, the vertex table's
    // header and the error box's title switch at once; the choice is kept in
    // the settings, and going back to Russian gives the same texts as before.
    void languageMenuSwitchesTexts_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("taskMenu");
        QTest::addColumn<QString>("helpMenu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("vertexHeader");
        QTest::addColumn<QString>("errorTitle");
        QTest::newRow("en") << "en"
                            << "&Problem"
                            << "&Help"
                            << "Example \"Single optimum at a vertex\"[*] — Kvartalis"
                            << "No.\tLines\tx1\tx2\tf"
                            << "Error";
        QTest::newRow("ru") << "ru"
                            << "&Задача"
                            << "&Справка"
                            << "Пример «Единственный оптимум в вершине»[*] — Кварталис"
                            << "№\tПрямые\tx1\tx2\tf"
                            << "Ошибка";
    }
    void languageMenuSwitchesTexts() {
        QFETCH(QString, code);
        QFETCH(QString, taskMenu);
        QFETCH(QString, helpMenu);
        QFETCH(QString, title);
        QFETCH(QString, vertexHeader);
        QFETCH(QString, errorTitle);
        Action("miExample_worked-example")->trigger();
        auto* pane = Child<QTextEdit>("TaskRichEdit");
        const QString russianReport = pane->toPlainText();
        QVERIFY(!russianReport.isEmpty());
        QVERIFY(Action("miLanguage_ru")->isChecked());

        Action(qPrintable("miLanguage_" + code))->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(kv::InstalledLanguage(), code);
        QVERIFY(Action(qPrintable("miLanguage_" + code))->isChecked());
        QCOMPARE(Child<QMenu>("miTask")->title(), taskMenu);
        QCOMPARE(Child<QMenu>("miHelp")->title(), helpMenu);
        QCOMPARE(Child<QMenu>("miLanguage")->title(), QString("Язык / &Language"));
        QCOMPARE(Form->windowTitle(), title);
        QCOMPARE(kv::VertexTableText(Form->Task()).section('\n', 0, 0), vertexHeader);
        QCOMPARE(kv::ErrorBoxTitle(), errorTitle);
        QVERIFY(!pane->toPlainText().isEmpty());
        QCOMPARE(
            QSettings(kv::SettingsFileName(), QSettings::IniFormat).value("language").toString(),
            code);

        Action("miLanguage_ru")->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(kv::InstalledLanguage(), QString("ru"));
        QCOMPARE(Child<QMenu>("miTask")->title(), QString("&Задача"));
        QCOMPARE(pane->toPlainText(), russianReport);
        QCOMPARE(Form->windowTitle(),
                 QString("Пример «Единственный оптимум в вершине»[*] — Кварталис"));
        QCOMPARE(
            QSettings(kv::SettingsFileName(), QSettings::IniFormat).value("language").toString(),
            QString("ru"));
    }

    void startState() {
        QCOMPARE(Form->windowTitle(), QString("Кварталис"));
        QCOMPARE(Form->pos(), QPoint(380, 255));
        // The client area lies below the menu bar.
        QCOMPARE(Form->centralWidget()->size(), QSize(984, 675));
        QCOMPARE(Child<QWidget>("ToolBar")->geometry(), QRect(0, 0, 984, 29));
        QCOMPARE(Child<QWidget>("BottomPanel")->geometry(), QRect(0, 624, 984, 51));
        QCOMPARE(Child<QWidget>("LeftPanel")->geometry(), QRect(0, 29, 300, 595));
        QCOMPARE(Child<QWidget>("PaintBox")->geometry(), QRect(300, 29, 684, 595));
        QCOMPARE(Form->Graph().PaintBuffer().Width(), 684);
        QCOMPARE(Form->Graph().PaintBuffer().Height(), 595);
        QCOMPARE(Form->Graph().View().FWidthdiv2, 342);
        QCOMPARE(Form->Graph().View().FHeightdiv2, 297);
        QVERIFY(!Form->Graph().Options().FShowTask);
        QVERIFY(!Form->Task().FTaskInfinite);

        QCOMPARE(Child<QWidget>("TaskRichEdit")->geometry(), QRect(5, 5, 288, 372));
        QCOMPARE(Child<QWidget>("BottomPanel2")->geometry(), QRect(0, 416, 300, 179));
        QCOMPARE(Child<QWidget>("TaskTypeComboBox")->geometry().topLeft().x(), 100);
        QCOMPARE(Child<QWidget>("BuyPanel")->geometry(), QRect(245, 2, 186, 22));
        QCOMPARE(Child<QWidget>("TaskSpeedButton")->geometry(), QRect(17, 15, 129, 27));
        QCOMPARE(Child<QWidget>("TheorySpeedButton")->geometry(), QRect(152, 15, 129, 27));
        QCOMPARE(Child<QWidget>("ScaleLabel")->geometry(), QRect(705, 16, 49, 13));
        QCOMPARE(Child<QWidget>("tbScale")->geometry(), QRect(760, 14, 224, 35));

        const std::pair<const char*, const char*> boxes[] = {
            {"cbDrawGrid", "Рисовать сетку"},
            {"cbDrawDirectVector", "Рисовать направляющий вектор"},
            {"cbDrawFunctionDomain", "Рисовать области определений ограничений"},
            {"cbDrawDirectFunctionDomain", "Рисовать направление области определений ограничений"}};
        for (const auto& [name, caption] : boxes) {
            auto* box = Child<QCheckBox>(name);
            QVERIFY2(box->isChecked(), name);
            QCOMPARE(box->text(), QString(caption));
        }
        auto* scale = Child<QSlider>("tbScale");
        QCOMPARE(scale->minimum(), 1);
        QCOMPARE(scale->maximum(), 50);
        QCOMPARE(scale->value(), 25);
        auto* taskType = Child<QComboBox>("TaskTypeComboBox");
        QVERIFY(!taskType->isEnabled());
        QCOMPARE(taskType->currentText(), QString("Максимизировать"));
        QCOMPARE(taskType->itemText(1), QString("Минимизировать"));
        QVERIFY(Child<QToolButton>("TaskSpeedButton")->isChecked());
        QVERIFY(!Child<QToolButton>("TheorySpeedButton")->isChecked());
        QVERIFY(Child<QWidget>("PaintBox")->isVisible());
        QVERIFY(!Child<QWidget>("TheoryPanel")->isVisible());
        auto* pane = Child<QTextEdit>("TaskRichEdit");
        QVERIFY(pane->isReadOnly());
        QVERIFY(pane->document()->isEmpty());
        QCOMPARE(Child<QLabel>("BuyPanel")->text(), QString("Купить исходники!"));
        // Shown only when the build was given an address for it.
        QCOMPARE(Child<QLabel>("BuyPanel")->isVisibleTo(Form.get()), *kv::settings::BuyUrl != '\0');
        QCOMPARE(Child<QLabel>("ScaleLabel")->text(), QString("Масштаб:"));

        // Menu: Задача (the problem's commands, -, the picture's commands, -, Выход),
        // Вид (the fitted view, -, the answer's items), Справка (Теория, О программе).
        QStringList menu;
        for (QAction* top : Form->menuBar()->actions()) {
            menu << top->text();
            for (QAction* item : top->menu()->actions())
                menu << (item->isSeparator() ? "-" : item->text());
        }
        QCOMPARE(menu, QStringList({"&Задача",
                                    "&Новая задача…",
                                    "&Открыть задачу…",
                                    "&Примеры",
                                    "Н&едавние задачи",
                                    "&Изменить задачу…",
                                    "&Сохранить задачу",
                                    "Сохранить задачу к&ак…",
                                    "Решать са&мому",
                                    "-",
                                    "Сохранить &в *.bmp",
                                    "Сохранить &рисунок…",
                                    "&Копировать рисунок",
                                    "Пе&чать…",
                                    "-",
                                    "Вы&ход",
                                    "&Правка",
                                    "&Отменить",
                                    "&Повторить",
                                    "&Вид",
                                    "&Масштаб по области",
                                    "-",
                                    "&Оптимальное множество",
                                    "&Вершины области",
                                    "&Направление неограниченного роста",
                                    "Не&совместные ограничения",
                                    "&Цвета для всех",
                                    "-",
                                    "Названия строк на &линиях",
                                    "&Координаты вершин",
                                    "&Значение в оптимуме",
                                    "Ле&генда",
                                    "-",
                                    "&Таблица вершин…",
                                    "Таблица &чувствительности…",
                                    "&Анализ чувствительности в отчёте",
                                    "Анализ ч&увствительности",
                                    "Панель «что &если»",
                                    "&Показать движение линии уровня",
                                    "-",
                                    "Целочисленное &решение",
                                    "Мето&д ветвей и границ…",
                                    "С&имплекс-метод…",
                                    "Язык / &Language",
                                    "&English",
                                    "&Русский",
                                    "&Справка",
                                    "&Теория",
                                    "&О программе"}));
    }

    // Every menu and every item has a mnemonic of its own within its menu
    // (the examples' items too), and Alt with a menu's letter opens it.
    void menusHaveMnemonics() {
        std::vector<QMenu*> menus;
        QSet<int> barKeys;
        for (QAction* top : Form->menuBar()->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(top->text());
            QVERIFY2(!key.isEmpty(), qPrintable(top->text()));
            QVERIFY2(!barKeys.contains(key[0].toCombined()), qPrintable(top->text()));
            barKeys.insert(key[0].toCombined());
            menus.push_back(top->menu());
        }
        for (std::size_t i = 0; i < menus.size(); ++i) {
            QSet<int> keys;
            for (QAction* item : menus[i]->actions()) {
                if (item->isSeparator())
                    continue;
                if (item->menu())
                    menus.push_back(item->menu());
                const QKeySequence key = QKeySequence::mnemonic(item->text());
                QVERIFY2(!key.isEmpty(), qPrintable(item->text()));
                QVERIFY2(!keys.contains(key[0].toCombined()), qPrintable(item->text()));
                keys.insert(key[0].toCombined());
            }
        }
        QVERIFY(menus.size() >= 6); // the bar's four, Примеры, Недавние задачи

        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTest::sendKeyEvent(QTest::Click, Form.get(), Qt::Key(u'В'), QStringLiteral("в"),
                            Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), Child<QMenu>("miView"));
        QApplication::activePopupWidget()->close();
    }

    // The commands' keys: the platform's standard ones for the document (the
    // usual ones where the platform has none), one of its own for every other
    // command, none taken twice.
    void commandKeys() {
        auto Standard = [](QKeySequence::StandardKey key, const char* usual) {
            const QKeySequence standard(key);
            return standard.isEmpty() ? QKeySequence(usual) : standard;
        };
        const std::pair<const char*, QKeySequence> keys[] = {
            {"acNewTask", QKeySequence(QKeySequence::New)},
            {"acOpenTask", QKeySequence(QKeySequence::Open)},
            {"acSaveTask", QKeySequence(QKeySequence::Save)},
            {"acSaveTaskAs", Standard(QKeySequence::SaveAs, "Ctrl+Shift+S")},
            {"miExit", Standard(QKeySequence::Quit, "Ctrl+Q")},
            {"acEditTask", QKeySequence("Ctrl+E")},
            {"acSavePicture", QKeySequence("Ctrl+Shift+E")},
            {"acPrint", QKeySequence("Ctrl+P")},
            {"acTheory", QKeySequence("F1")},
            {"acVertexTable", QKeySequence("Ctrl+T")},
            {"acLevelSweep", QKeySequence("Ctrl+L")},
        };
        for (const auto& [name, key] : keys) {
            QVERIFY2(!key.isEmpty(), name);
            QCOMPARE(Action(name)->shortcut(), key);
        }
        QSet<QKeySequence> seen;
        for (QAction* action : Form->findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts()) {
                QVERIFY2(!seen.contains(key), qPrintable(key.toString()));
                seen.insert(key);
            }
        }
        QVERIFY(Child<QMenu>("miHelp")->actions().contains(Action("acTheory")));

        // F1 shows the theory, as its button does.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTest::keyClick(Form.get(), Qt::Key_F1);
        QVERIFY(Child<QWidget>("TheoryPanel")->isVisible());
        QVERIFY(!Child<QWidget>("PaintBox")->isVisible());
        QVERIFY(Child<QToolButton>("TheorySpeedButton")->isChecked());
    }

    // The toolbar: New, Open and Save the problem, and Save picture; each
    // with its own icon and a tooltip that names it and its key.
    void toolbarButtons() {
        const std::pair<const char*, const char*> buttons[] = {
            {"NewTaskButton", "acNewTask"},
            {"OpenToolButton", "acOpenTask"},
            {"SaveTaskButton", "acSaveTask"},
            {"PictureToolButton", "acSavePicture"},
        };
        QList<QImage> icons;
        QStringList tips;
        for (const auto& [button, action] : buttons) {
            auto* b = Child<QToolButton>(button);
            QCOMPARE(b->defaultAction(), Action(action));
            const QImage icon = b->icon().pixmap(16, 16).toImage();
            QVERIFY2(!icon.isNull(), button);
            QVERIFY2(!icons.contains(icon), button);
            icons << icon;
            const QString tip = b->toolTip();
            QVERIFY2(!tip.contains('&') && !tip.contains(u'…'), qPrintable(tip));
            QVERIFY2(tip.contains(Action(action)->shortcut().toString(QKeySequence::NativeText)),
                     qPrintable(tip));
            QVERIFY2(!tips.contains(tip), qPrintable(tip));
            tips << tip;
        }
        QCOMPARE(tips[2], "Сохранить задачу (" +
                              QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText) +
                              ")");
    }

    // The halves come from the buffer's size, remainder dropped.
    void resizeRefitsBuffer_data() {
        QTest::addColumn<QSize>("graphArea");
        QTest::addColumn<int>("w2");
        QTest::addColumn<int>("h2");
        QTest::newRow("designed") << QSize(684, 595) << 342 << 297;
        QTest::newRow("odd width truncates") << QSize(685, 595) << 342 << 297;
        QTest::newRow("odd height truncates") << QSize(700, 401) << 350 << 200;
        QTest::newRow("grown") << QSize(900, 700) << 450 << 350;
    }
    void resizeRefitsBuffer() {
        QFETCH(QSize, graphArea);
        QFETCH(int, w2);
        QFETCH(int, h2);
        const QSize window = Form->size() + graphArea - QSize(684, 595);
        Form->resize(window);
        QTRY_COMPARE(Child<QWidget>("PaintBox")->size(), graphArea);
        QCOMPARE(Form->Graph().PaintBuffer().Width(), graphArea.width());
        QCOMPARE(Form->Graph().PaintBuffer().Height(), graphArea.height());
        QCOMPARE(Form->Graph().View().FWidthdiv2, w2);
        QCOMPARE(Form->Graph().View().FHeightdiv2, h2);
    }

    void theoryViewAndBack() {
        auto* theory = Child<QToolButton>("TheorySpeedButton");
        auto* task = Child<QToolButton>("TaskSpeedButton");
        QTest::mouseClick(theory, Qt::LeftButton);
        QVERIFY(!Child<QWidget>("PaintBox")->isVisible());
        QVERIFY(Child<QWidget>("TheoryPanel")->isVisible());
        QVERIFY(Form->findChild<QWidget*>("TheoryWebBrowser"));
        QVERIFY(theory->isChecked() && !task->isChecked());
        QCOMPARE(Child<QWidget>("TheoryPanel")->geometry(), QRect(300, 29, 684, 595));

        // Resized while the graph is hidden: the buffer takes the new size
        // before the first paint of the task view.
        Form->resize(Form->size() + QSize(101, 50));
        QTRY_COMPARE(Child<QWidget>("TheoryPanel")->size(), QSize(785, 645));
        TPaintCounter paints(Child<QWidget>("PaintBox"));
        QTest::mouseClick(task, Qt::LeftButton);
        QVERIFY(Child<QWidget>("PaintBox")->isVisible());
        QVERIFY(!Child<QWidget>("TheoryPanel")->isVisible());
        QVERIFY(task->isChecked() && !theory->isChecked());
        QCOMPARE(Form->Graph().PaintBuffer().Width(), 785);
        QCOMPARE(Form->Graph().PaintBuffer().Height(), 645);
        QCOMPARE(Form->Graph().View().FWidthdiv2, 392);
        QVERIFY(paints.Count >= 1);

        // Clicking the button that is already down runs its handler again.
        const int before = paints.Count;
        QTest::mouseClick(task, Qt::LeftButton);
        QVERIFY(task->isChecked());
        QVERIFY(paints.Count > before);
    }

    // Each drawing option and the slider repaint at once and change no
    // problem field; the paint reads the control's new state.
    void optionsOnlyRepaint_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("grid") << "cbDrawGrid";
        QTest::newRow("direction vector") << "cbDrawDirectVector";
        QTest::newRow("shading") << "cbDrawFunctionDomain";
        QTest::newRow("hatching") << "cbDrawDirectFunctionDomain";
        QTest::newRow("scale slider") << "tbScale";
    }
    void optionsOnlyRepaint() {
        QFETCH(QString, control);
        const TSnapshot before = Snap(*Form);
        TPaintCounter paints(Child<QWidget>("PaintBox"));
        if (auto* box = Form->findChild<QCheckBox*>(control)) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            QVERIFY(!box->isChecked());
        } else {
            Child<QSlider>("tbScale")->setValue(40);
        }
        QCOMPARE(paints.Count, 1);
        const kv::TGraphOptions& o = Form->Graph().Options();
        const bool optionsAsControls =
            o.FShowGrid == Child<QCheckBox>("cbDrawGrid")->isChecked() &&
            o.FShowGradientArrow == Child<QCheckBox>("cbDrawDirectVector")->isChecked() &&
            o.FShowShading == Child<QCheckBox>("cbDrawFunctionDomain")->isChecked() &&
            o.FShowHatching == Child<QCheckBox>("cbDrawDirectFunctionDomain")->isChecked() &&
            Form->Graph().View().FScalePosition == Child<QSlider>("tbScale")->value();
        QVERIFY(optionsAsControls);
        TSnapshot after = Snap(*Form);
        after.Picture = before.Picture;
        QVERIFY(after == before);
    }

    void newTaskAccepted_data() {
        QTest::addColumn<TProblemText>("problem");
        QTest::addColumn<QString>("shownType");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::newRow("maximise") << kWorkedExample << "Максимизировать" << 3.0 << 1.0;
        TProblemText minimise{{{"1", "1", kv::TSign::GreaterEqual, "2"},
                               {"1", "0", kv::TSign::LessEqual, "3"},
                               {"0", "1", kv::TSign::LessEqual, "5"}},
                              "1",
                              "2",
                              kv::ttMinimize};
        QTest::newRow("minimise, three rows") << minimise << "Минимизировать" << 2.0 << 0.0;
    }
    void newTaskAccepted() {
        QFETCH(TProblemText, problem);
        QFETCH(QString, shownType);
        QFETCH(double, x1);
        QFETCH(double, x2);
        TPaintCounter paints(Child<QWidget>("PaintBox"));
        TModalDriver driver;
        EnterProblem(driver, problem);
        Action("acNewTask")->trigger();
        QVERIFY(driver.Done());
        QCOMPARE(driver.Seen().size(), size_t(2));
        // Both dialogs are gone before the command returns.
        QVERIFY(!driver.Seen()[0] && !driver.Seen()[1]);

        const kv::TTask& t = Form->Task();
        const int m = static_cast<int>(problem.Rows.size());
        QCOMPARE(t.FM, m);
        QCOMPARE(t.FTaskType, problem.TaskType);
        for (int i = 0; i < m; ++i) {
            QCOMPARE(t.S[i], problem.Rows[i].Sign);
            QCOMPARE(t.A[i][0], problem.Rows[i].A1.toDouble());
            QCOMPARE(t.A[i][1], problem.Rows[i].A2.toDouble());
            QCOMPARE(t.B[i], problem.Rows[i].B.toDouble());
        }
        QCOMPARE(t.C[0], problem.C1.toDouble());
        QCOMPARE(t.C[1], problem.C2.toDouble());
        QVERIFY(t.FTaskSolved);
        QCOMPARE(t.sx, x1);
        QCOMPARE(t.sy, x2);
        QVERIFY(Form->Graph().Options().FShowTask);
        auto* box = Child<QComboBox>("TaskTypeComboBox");
        QVERIFY(box->isEnabled());
        QCOMPARE(box->currentText(), shownType);
        QVERIFY(PaneText(*Form).startsWith("Система ограничений: "));
        QVERIFY(PaneText(*Form).contains("Задача решена!"));
        QVERIFY(paints.Count >= 1);
    }

    // Cancel at either dialog leaves the window as it was, also after a
    // repaint; the dialogs are destroyed on every path.
    void newTaskCancelled_data() {
        QTest::addColumn<bool>("atCountDialog");
        QTest::newRow("count dialog") << true;
        QTest::newRow("entry dialog after a count of 5") << false;
    }
    void newTaskCancelled() {
        QFETCH(bool, atCountDialog);
        Enter(kWorkedExample);
        const TSnapshot before = Snap(*Form);
        TModalDriver driver;
        // The typed problem is in no file: New task asks first.
        AnswerSaveQuestion(driver, QMessageBox::Discard);
        if (atCountDialog) {
            driver.Then([](QWidget* w) { w->close(); });
        } else {
            driver.Then([](QWidget* w) {
                auto* form = qobject_cast<kv::TTaskSizeForm*>(w);
                QVERIFY(form);
                form->findChild<QSpinBox*>("seM")->setValue(5);
                form->OkBitBtnClick();
            });
            driver.Then([](QWidget* w) {
                QVERIFY(qobject_cast<kv::TNewTaskForm*>(w));
                qobject_cast<QDialog*>(w)->reject();
            });
        }
        Action("acNewTask")->trigger();
        QVERIFY(driver.Done());
        QCOMPARE(driver.Seen().size(), size_t(atCountDialog ? 2 : 3));
        for (const auto& dialog : driver.Seen())
            QVERIFY(!dialog);
        QVERIFY(Form->findChildren<QDialog*>().isEmpty());
        QVERIFY(Snap(*Form) == before);
        QCOMPARE(Form->Task().FM, 2);
    }

    void taskTypeChange() {
        Enter(kWorkedExample);
        const QString maxText = PaneText(*Form);
        auto* box = Child<QComboBox>("TaskTypeComboBox");
        TPaintCounter paints(Child<QWidget>("PaintBox"));

        // The user picks the other item: solved again for the minimum.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(Form->Task().FTaskType, kv::ttMinimize);
        QCOMPARE(paints.Count, 1);
        const QString minText = PaneText(*Form);
        QVERIFY(minText.contains(" → min"));
        QVERIFY(minText.contains("минимального значения"));
        QCOMPARE(Form->Task().sx, 0.0);
        QCOMPARE(Form->Task().sy, 0.0);

        // Picking the item already shown: nothing is solved or painted.
        Child<QTextEdit>("TaskRichEdit")->append("marker");
        emit box->activated(1);
        QCOMPARE(paints.Count, 1);
        QVERIFY(PaneText(*Form).endsWith("marker"));

        // Back to the maximum: the pane is the same text as before.
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(Form->Task().FTaskType, kv::ttMaximize);
        QCOMPARE(PaneText(*Form), maxText);
        QCOMPARE(paints.Count, 2);
    }

    // The report pane for the worked example: every line's runs with their
    // colour, size and weight as the solver wrote them, and the table's key
    // attributes spelled out.
    void reportRunsWorkedExample() {
        Enter(kWorkedExample);
        // KV_SCREENSHOT=file.png keeps a picture of the window for a look by eye.
        if (qEnvironmentVariableIsSet("KV_SCREENSHOT"))
            Form->grab().save(qEnvironmentVariable("KV_SCREENSHOT"));
        const TLines doc = DocumentLines(*Child<QTextEdit>("TaskRichEdit")->document());

        kv::TTask t = kv::test::MakeTask(
            {{1, 1, kv::TSign::LessEqual, 4}, {1, 0, kv::TSign::LessEqual, 3}}, 3, 2);
        QCOMPARE(doc, SinkLines(kv::test::Solve(t)));

        // The report's 21 lines, then a separator and the answer.
        QCOMPARE(doc.size(), size_t(23));
        const auto line = [&](int n) {
            QString s;
            for (const TRun& r : doc[n - 1])
                s += r.Text;
            return s;
        };
        QCOMPARE(line(3), QString("x1+x2 ≤ 4 (A1A2)"));
        QCOMPARE(line(4), QString("x1 ≤ 3 (B2)"));
        QCOMPARE(line(10), QString("3x1+2x2 → max"));
        QCOMPARE(line(21), QString("f(x1, x2) = 11"));
        QCOMPARE(doc[0], std::vector<TRun>({{"Система ограничений: ", kNavy, 12, true}}));
        QCOMPARE(doc[2].back(), (TRun{" (A1A2)", kRed, 8, true}));
        QCOMPARE(doc[10], std::vector<TRun>({{"-------------------------", kBlack, 12, false}}));
        QCOMPARE(doc[11], std::vector<TRun>({{"Задача решена!", kNavy, 12, true}}));
        QCOMPARE(doc[13].front().Size, 10);
        QVERIFY(doc[13].front().Bold);
        QCOMPARE(doc[15], std::vector<TRun>({{"x1", kBlack, 12, false}, {"=3", kNavy, 12, false}}));
        QCOMPARE(doc[20], std::vector<TRun>(
                              {{"f(x1, x2) = ", kBlack, 12, false}, {"11", kNavy, 12, false}}));
        QCOMPARE(doc[22], std::vector<TRun>({{"Ответ: ", kNavy, 12, true},
                                             {"Максимум f = 11 достигается в единственной точке "
                                              "(3; 1)",
                                              kBlack, 12, false}}));
    }

    // A solve whose optimum has a coordinate beyond the double range: the
    // message is shown once, the verdict stands, and later paints raise
    // nothing.
    void overflowShowsOneMessage() {
        TModalDriver driver;
        EnterProblem(driver, {{{"1e-300", "1e-300", kv::TSign::LessEqual, "1e300"}}, "1", "1"});
        Action("acNewTask")->trigger();
        QVERIFY(driver.Done());
        QCOMPARE(Errors.size(), 1);
        QCOMPARE(Errors[0], QStringLiteral("Переполнение при вычислениях с плавающей точкой"));
        QVERIFY(Form->Task().FTaskSolved);
        QVERIFY(!Form->Task().FTaskInfinite);
        QVERIFY2(PaneText(*Form).contains("Ответ: "), qPrintable(PaneText(*Form)));
        Form->repaint();
        Form->resize(Form->size() + QSize(20, 20));
        QTRY_COMPARE(Form->Graph().PaintBuffer().Width(), 704);
        Child<QSlider>("tbScale")->setValue(10);
        QCOMPARE(Errors.size(), 1);
        Errors.clear();
    }

    // A solve that overflows raises after the report has stated the new
    // problem: by the time the error is shown the graph shows that problem
    // too, the same picture a later repaint gives, not the previous one.
    void overflowRepaintsGraph_data() {
        QTest::addColumn<bool>("afterSolved");
        QTest::newRow("first problem") << false;
        QTest::newRow("after a solved problem") << true;
    }
    void overflowRepaintsGraph() {
        QFETCH(bool, afterSolved);
        if (afterSolved)
            Enter(kWorkedExample);
        const QImage before = Form->Graph().PaintBuffer().Image().copy();
        QImage shownAtError;
        kv::SetErrorBoxHandler([&](const QString& text) {
            Errors << text;
            shownAtError = Form->Graph().PaintBuffer().Image().copy();
        });
        TModalDriver driver;
        if (afterSolved)
            AnswerSaveQuestion(driver, QMessageBox::Discard);
        EnterProblem(driver, kOverflowing);
        Action("acNewTask")->trigger();
        kv::SetErrorBoxHandler([this](const QString& text) { Errors << text; });
        QVERIFY(driver.Done());
        QCOMPARE(Errors.size(), 1);
        // The arithmetic error in the user's language.
        QCOMPARE(Errors[0], QStringLiteral("Переполнение при вычислениях с плавающей точкой"));
        Errors.clear();
        QVERIFY(PaneText(*Form).startsWith("Система ограничений: "));
        QCOMPARE(Form->Task().FM, 2);
        QVERIFY(Form->Graph().Options().FShowTask);
        QVERIFY(shownAtError != before);
        Child<kv::TGraphArea>("PaintBox")->repaint();
        QCOMPARE(shownAtError, Form->Graph().PaintBuffer().Image());
    }

    // The report's numbers take the decimal separator of the user's locale:
    // this test runs in a comma locale when one can be had (main below), and
    // the application object picks the separator up at start.
    void reportUsesLocaleSeparator() {
        if (!kv::test::CommaLocale())
            QSKIP("no locale with a decimal comma can be had here");
        QCOMPARE(QString::fromStdString(kv::DecimalSeparator()), QString(","));
        Enter({{{"2", "0", kv::TSign::LessEqual, "9"}, {"0", "1", kv::TSign::LessEqual, "1"}},
               "1",
               "1"});
        const QString pane = PaneText(*Form);
        QVERIFY2(pane.contains("\nx1=4,5\nx2=1\n"), qPrintable(pane));
        QVERIFY2(pane.contains("\nf(x1, x2) = 5,5\n"), qPrintable(pane));
        QVERIFY2(pane.endsWith("Ответ: Максимум f = 5,5 достигается в единственной точке (4,5; 1)"),
                 qPrintable(pane));
    }

    // Qt's own texts are Russian, as the rest of the program: the buttons of
    // a standard button box and the save dialog.
    void qtTextsInRussian() {
        const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(dir + "/qtbase_ru.qm"))
            QSKIP("Qt's Russian translations are not installed (qt6-translations-l10n)");
        QVERIFY(kv::QtTextsInLanguage());
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Отмена"));

        QString title, lookIn;
        Form->Graph().SetSaveDialogStep([&](QFileDialog& d) {
            title = d.windowTitle();
            if (auto* label = d.findChild<QLabel*>("lookInLabel"))
                lookIn = label->text();
            return QString();
        });
        Action("acSaveBmp")->trigger();
        QCOMPARE(title, QString("Сохранить как"));
        QVERIFY2(!lookIn.isEmpty() && lookIn != "Look in:", qPrintable(lookIn));
    }

    // Qt on X11 appends the application display name, when one is set, to
    // the title of every window that does not already end with it ("О
    // программе — Кварталис"). The application sets none, so every window
    // reads exactly as it names itself; applicationDisplayName() then falls
    // back to the application name.
    void noDisplayNameAppended() {
        QCOMPARE(QCoreApplication::applicationName(), QString("kvartalis"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QString("kvartalis"));
        QCOMPARE(Form->windowTitle(), QString("Кварталис"));
    }

    // Press on the purchase panel, release away from it: nothing opens.
    void buyPanelReleaseAwayOpensNothing() {
        auto* panel = Child<QLabel>("BuyPanel");
        const QPoint inside(5, panel->height() / 2);
        QTest::mousePress(panel, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, inside + QPoint(panel->width(), 0));
        QVERIFY(Links.isEmpty());
    }

    // The window keeps its designed place and size where its frame fits the
    // screen's available area, is centred in it where it does not, and
    // shrinks only where it cannot fit. The test runs once per test screen.
    void windowFitsScreen() {
        const QRect available = Form->screen()->availableGeometry();
        const int menu = Form->menuBar()->height();
        const TPlacement placements[] = {
            {{1920, 1200}, {380, 255}, {984, 675}},
            {{1280, 1024},
             {(1280 - 984 - 2 * kFrame) / 2, (1024 - 675 - menu - 2 * kFrame) / 2},
             {984, 675}},
            {{800, 600}, {0, 0}, {800 - 2 * kFrame, 600 - 2 * kFrame - menu}},
        };
        const TPlacement* expected = nullptr;
        for (const TPlacement& p : placements)
            if (p.Screen == available.size())
                expected = &p;
        if (!expected)
            QSKIP("no expectation for this screen");
        QTRY_VERIFY(available.contains(Form->frameGeometry()));
        QCOMPARE(Form->pos(), expected->Pos);
        QCOMPARE(Form->centralWidget()->size(), expected->Client);
    }

    void fitWindowToScreen_data() {
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QRect window(380, 255, 988, 735);
        QTest::newRow("fits as designed") << window << QRect(0, 0, 1920, 1200) << window;
        QTest::newRow("just fits") << window << QRect(0, 0, 1368, 990) << window;
        QTest::newRow("past the right edge: centred")
            << window << QRect(0, 0, 1280, 1024) << QRect(146, 144, 988, 735);
        QTest::newRow("1024x768: centred")
            << window << QRect(0, 0, 1024, 768) << QRect(18, 16, 988, 735);
        QTest::newRow("past the bottom: centred")
            << QRect(380, 600, 988, 735) << QRect(0, 0, 1920, 1200) << QRect(466, 232, 988, 735);
        QTest::newRow("off the top left: centred")
            << QRect(-50, -20, 988, 735) << QRect(0, 0, 1280, 1024) << QRect(146, 144, 988, 735);
        QTest::newRow("below a top panel: centred in what is left")
            << QRect(380, 10, 988, 735) << QRect(0, 32, 1920, 1168) << QRect(466, 248, 988, 735);
        QTest::newRow("second screen to the right")
            << window << QRect(1920, 0, 1280, 1024) << QRect(2066, 144, 988, 735);
        QTest::newRow("too wide: full width, height kept")
            << window << QRect(0, 0, 800, 1200) << QRect(0, 232, 800, 735);
        QTest::newRow("too tall: full height, width kept")
            << window << QRect(0, 0, 1920, 700) << QRect(466, 0, 988, 700);
        QTest::newRow("too small both ways")
            << window << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
        QTest::newRow("no screen") << window << QRect() << window;
    }
    void fitWindowToScreen() {
        QFETCH(QRect, designed);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(kv::FitWindowToScreen(designed, available), placed);
    }

    void saveBmpWritesBuffer_data() {
        QTest::addColumn<bool>("withProblem");
        QTest::addColumn<bool>("existing");
        QTest::newRow("empty frame, new file") << false << false;
        QTest::newRow("problem, replaces a file") << true << true;
    }
    void saveBmpWritesBuffer() {
        QFETCH(bool, withProblem);
        QFETCH(bool, existing);
        if (withProblem)
            Enter(kWorkedExample);
        QTemporaryDir dir;
        const QString name = dir.filePath("graph.bmp");
        if (existing) {
            QFile old(name);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older file");
        }
        int shown = 0;
        QStringList filters;
        QString suffix;
        bool noOverwriteQuestion = false, saveMode = false;
        Form->Graph().SetSaveDialogStep([&](QFileDialog& d) {
            ++shown;
            filters = d.nameFilters();
            suffix = d.defaultSuffix();
            noOverwriteQuestion = d.testOption(QFileDialog::DontConfirmOverwrite);
            saveMode = d.acceptMode() == QFileDialog::AcceptSave;
            return name;
        });
        TModalDriver driver;
        QString question;
        if (existing)
            AnswerOverwrite(driver, true, &question);
        Action("acSaveBmp")->trigger();
        QVERIFY(driver.Done());
        if (existing)
            QCOMPARE(question,
                     "Файл «" + QDir::toNativeSeparators(name) + "» уже существует. Заменить его?");
        QCOMPARE(shown, 1);
        QCOMPARE(filters, QStringList("Bitmap (*.bmp)"));
        QCOMPARE(suffix, QString("bmp"));
        QVERIFY(noOverwriteQuestion);
        QVERIFY(saveMode);
        QImage saved(name, "BMP");
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.size(), QSize(684, 595));
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 Form->Graph().PaintBuffer().Image().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList("graph.bmp"));
    }

    // One dialog for the run: the second save offers the first's name; a
    // cancelled dialog writes nothing.
    void saveDialogRemembersName() {
        QTemporaryDir dir;
        const QString first = dir.filePath("first.bmp");
        QStringList offered;
        QList<QFileDialog*> dialogs;
        QString answer = first;
        Form->Graph().SetSaveDialogStep([&](QFileDialog& d) {
            dialogs << &d;
            offered << d.selectedFiles().value(0);
            return answer;
        });
        Action("acSaveBmp")->trigger();
        answer.clear();
        Action("acSaveBmp")->trigger();
        QCOMPARE(offered.size(), 2);
        QCOMPARE(dialogs[0], dialogs[1]);
        QCOMPARE(offered[1], first);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList("first.bmp"));
    }

    // A save that fails leaves the old file as it was and no stray file; the
    // error reaches the message box.
    void failedSaveKeepsOldFile_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only folder") << "folder";
        QTest::newRow("read-only target") << "target";
        QTest::newRow("file size limit while writing") << "limit";
    }
    void failedSaveKeepsOldFile() {
        QFETCH(QString, how);
        if ((how == "folder" || how == "target") && ::geteuid() == 0)
            QSKIP("permissions do not stop root");
        QTemporaryDir dir;
        const QString name = dir.filePath("graph.bmp");
        {
            QFile old(name);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older file");
        }
        Form->Graph().SetSaveDialogStep([&](QFileDialog&) { return name; });
        rlimit oldLimit{};
        if (how == "folder")
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        else if (how == "target")
            QFile::setPermissions(name, QFile::ReadOwner);
        else {
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &oldLimit);
            rlimit small = oldLimit;
            small.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        TModalDriver driver;
        AnswerOverwrite(driver, true);
        Action("acSaveBmp")->trigger();
        if (how == "limit")
            setrlimit(RLIMIT_FSIZE, &oldLimit);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);

        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors[0].contains("graph.bmp"), qPrintable(Errors[0]));
        Errors.clear();
        QFile old(name);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("an older file"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList("graph.bmp"));
    }

    // Save picture: one dialog with the four filters, PNG chosen at first; the
    // typed extension decides when it names a picture type, else the chosen
    // filter does and its extension is added.
    void savePictureTypeAndName_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("PNG, no extension") << "PNG (*.png)"
                                           << "graph"
                                           << "graph.png" << QByteArray("\x89PNG");
        QTest::newRow("SVG") << "SVG (*.svg)"
                             << "graph.svg"
                             << "graph.svg" << QByteArray("<?xml");
        QTest::newRow("PDF, no extension") << "PDF (*.pdf)"
                                           << "graph"
                                           << "graph.pdf" << QByteArray("%PDF");
        QTest::newRow("Bitmap") << "Bitmap (*.bmp)"
                                << "graph"
                                << "graph.bmp" << QByteArray("BM");
        QTest::newRow("LaTeX, no extension") << "LaTeX/TikZ (*.tex)"
                                             << "graph"
                                             << "graph.tex" << QByteArray("\\documen");
        QTest::newRow("typed extension over the filter") << "PNG (*.png)"
                                                         << "graph.PDF"
                                                         << "graph.PDF" << QByteArray("%PDF");
        QTest::newRow("an image type Qt writes") << "PNG (*.png)"
                                                 << "pic4.jpg"
                                                 << "pic4.jpg" << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("an extension no writer knows: refused")
            << "SVG (*.svg)"
            << "graph.v2" << QString() << QByteArray();
        QTest::newRow("a text file's extension: refused") << "PNG (*.png)"
                                                          << "ov.txt" << QString() << QByteArray();
    }
    void savePictureTypeAndName() {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, magic);
        Enter(kWorkedExample);
        QTemporaryDir dir;
        QStringList filters;
        QString firstFilter;
        Form->Graph().SetSaveDialogStep([&](QFileDialog& d) {
            filters = d.nameFilters();
            firstFilter = d.selectedNameFilter();
            d.selectNameFilter(filter);
            return dir.filePath(typed);
        });
        Action("acSavePicture")->trigger();
        QCOMPARE(filters, QStringList({"PNG (*.png)", "SVG (*.svg)", "PDF (*.pdf)",
                                       "Bitmap (*.bmp)", "LaTeX/TikZ (*.tex)"}));
        QCOMPARE(firstFilter, QString("PNG (*.png)"));
        if (written.isEmpty()) {
            // Nothing written; the message names the extension and the ones
            // that can be written.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
            QCOMPARE(Errors.size(), 1);
            const QString suffix = QFileInfo(typed).suffix();
            QVERIFY2(Errors[0].contains("«." + suffix + "»"), qPrintable(Errors[0]));
            QVERIFY2(Errors[0].contains("png, svg, pdf, bmp") && Errors[0].contains("jpg"),
                     qPrintable(Errors[0]));
            Errors.clear();
            return;
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList(written));
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.read(8).startsWith(magic), qPrintable(written));
    }

    // The picture saved is the one on screen: the PNG is the paint buffer, the
    // SVG has the graph area's size.
    void savedPictureIsTheScreen() {
        Enter(kWorkedExample);
        QVERIFY(Child<QMenu>("miTask")->actions().contains(Action("acSavePicture")));
        QTemporaryDir dir;
        QString answer = dir.filePath("graph.png");
        Form->Graph().SetSaveDialogStep([&](QFileDialog&) { return answer; });
        Action("acSavePicture")->trigger();
        QImage png(answer, "PNG");
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
                 Form->Graph().PaintBuffer().Image().convertToFormat(QImage::Format_RGB32));
        answer = dir.filePath("graph.svg");
        Action("acSavePicture")->trigger();
        QSvgRenderer svg(answer);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), QSize(684, 595));
    }

    // The picture dialog offers the problem's name with the chosen type's
    // extension, in the problem file's folder; the name chosen last for the
    // same problem is offered again.
    void savePictureSuggestsProblemName() {
        Enter(kWorkedExample);
        QStringList offered;
        QString answer;
        Form->Graph().SetSaveDialogStep([&](QFileDialog& d) {
            offered << QFileInfo(d.selectedFiles().value(0)).fileName();
            return answer;
        });
        Action("acSavePicture")->trigger();
        QTemporaryDir dir;
        answer = dir.filePath("граф.svg");
        Action("acSavePicture")->trigger();
        answer.clear();
        Action("acSavePicture")->trigger();
        QCOMPARE(offered, QStringList({"задача.png", "задача.png", "граф.svg"}));
        QVERIFY(QFile::exists(dir.filePath("граф.svg")));
    }

    // The question before a file is replaced names the file that is written:
    // the name with the extension the type adds. "No" writes nothing; the
    // picture and the BMP command ask alike.
    void pictureSaveAsksAboutWrittenName_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("picture, extension added") << "acSavePicture"
                                                  << "ov"
                                                  << "ov.png";
        QTest::newRow("picture, typed extension") << "acSavePicture"
                                                  << "ov.svg"
                                                  << "ov.svg";
        QTest::newRow("bmp") << "acSaveBmp"
                             << "ov.bmp"
                             << "ov.bmp";
    }
    void pictureSaveAsksAboutWrittenName() {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Enter(kWorkedExample);
        QTemporaryDir dir;
        const QString path = dir.filePath(written);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older file");
        }
        Form->Graph().SetSaveDialogStep([&](QFileDialog&) { return dir.filePath(typed); });
        for (bool replace : {false, true}) {
            TModalDriver driver;
            QString question;
            AnswerOverwrite(driver, replace, &question);
            Action(qPrintable(command))->trigger();
            QVERIFY(driver.Done());
            QVERIFY2(question.contains("«" + QDir::toNativeSeparators(path) + "»"),
                     qPrintable(question));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll() == "an older file", !replace);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList(written));
    }

    // A picture save that fails keeps the old file, for every type, and says so.
    void failedPictureSaveKeepsOldFile_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"graph.png", "graph.svg", "graph.pdf", "graph.bmp"})
            QTest::newRow(name) << QString(name);
    }
    void failedPictureSaveKeepsOldFile() {
        QFETCH(QString, name);
        Enter(kWorkedExample);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older file");
        }
        Form->Graph().SetSaveDialogStep([&](QFileDialog&) { return path; });
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit oldLimit{};
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        rlimit small = oldLimit;
        small.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        TModalDriver driver;
        AnswerOverwrite(driver, true);
        Action("acSavePicture")->trigger();
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        QVERIFY(driver.Done());
        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors[0].contains(name), qPrintable(Errors[0]));
        Errors.clear();
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("an older file"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(name));
    }

    // Ctrl+C in the graph area puts the picture on the clipboard as an image
    // (the buffer) and as SVG; in the report pane it copies the text only.
    void copyPictureImageAndSvg() {
        Enter(kWorkedExample);
        auto* box = Child<kv::TGraphArea>("PaintBox");
        QCOMPARE(box->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(box->actions().contains(Action("acCopyPicture")));
        QVERIFY(box->actions().contains(Action("acSavePicture")));
        QVERIFY(box->actions().contains(Action("acPrint")));
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QClipboard* clipboard = QGuiApplication::clipboard();

        auto* pane = Child<QTextEdit>("TaskRichEdit");
        pane->setFocus();
        pane->selectAll();
        clipboard->clear();
        QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!clipboard->mimeData()->hasImage());
        QCOMPARE(clipboard->text(), PaneText(*Form));

        box->setFocus();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = clipboard->mimeData();
        QVERIFY(data && data->hasImage());
        QCOMPARE(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32),
                 Form->Graph().PaintBuffer().Image().convertToFormat(QImage::Format_RGB32));
        QSvgRenderer svg(data->data("image/svg+xml"));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), QSize(684, 595));
    }

    // Printing to a PDF file: one page with the graph and the report.
    void printOnePage() {
        Enter(kWorkedExample);
        QCOMPARE(Action("acPrint")->shortcut(), QKeySequence("Ctrl+P"));
        QTemporaryDir dir;
        const QString name = dir.filePath("page.pdf");
        int shown = 0;
        Form->Graph().SetPrintDialogStep([&](QPrintPreviewDialog& d) {
            ++shown;
            d.printer()->setOutputFormat(QPrinter::PdfFormat);
            d.printer()->setOutputFileName(name);
            auto* preview = d.findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            preview->print();
        });
        Action("acPrint")->trigger();
        QCOMPARE(shown, 1);
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        QCOMPARE(QString::fromLatin1(pdf).count(page), 1);

        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess p;
        p.start(pdftotext, {name, "-"});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        const QString firstLine = PaneText(*Form).section('\n', 0, 0).simplified();
        QVERIFY(!firstLine.isEmpty());
        QVERIFY2(text.contains(firstLine), qPrintable(text));
        QVERIFY2(text.contains("x1") && text.contains("x2"), qPrintable(text));
    }

    void buyPanelOpensPurchasePage() {
        auto* panel = Child<QLabel>("BuyPanel");
        QCOMPARE(panel->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(Links, QStringList(QString::fromUtf8(kv::settings::BuyUrl)));
    }

    // The application's default handler: an error leaving an event handler
    // (here a link handler that throws, and an object's own event()) is shown
    // with its text, once, and the program goes on.
    void defaultErrorHandlerShowsText() {
        kv::SetOpenLinkHandler(
            [](const QString&) -> bool { throw std::runtime_error("no browser here"); });
        QTest::mouseClick(Child<QLabel>("BuyPanel"), Qt::LeftButton);
        kv::SetOpenLinkHandler([this](const QString& target) {
            Links << target;
            return true;
        });
        QCOMPARE(Errors, QStringList("no browser here"));

        struct TThrower : QObject {
            bool event(QEvent*) override { throw std::runtime_error("thrown by an event handler"); }
        } thrower;
        QEvent event(QEvent::User);
        QVERIFY(QCoreApplication::sendEvent(&thrower, &event));
        QCOMPARE(Errors, QStringList({"no browser here", "thrown by an event handler"}));
        Errors.clear();
    }

    // Without a replacement the handler shows a modal error box with the text.
    void defaultErrorBoxIsModal() {
        auto saved = kv::SetErrorBoxHandler({});
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::WindowFlags flags;
        bool modal = false, selectable = false;
        QWidget* parent = nullptr;
        TModalDriver driver;
        driver.Then([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            text = box->text();
            icon = box->icon();
            title = box->windowTitle();
            flags = box->windowFlags();
            modal = box->isModal();
            selectable = box->textInteractionFlags() & Qt::TextSelectableByMouse;
            parent = box->parentWidget();
            box->accept();
        });
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        kv::ShowException(std::runtime_error("Floating point overflow"));
        kv::SetErrorBoxHandler(saved);
        // The arithmetic error's English text, shown in the user's language.
        QCOMPARE(text, QStringLiteral("Переполнение при вычислениях с плавающей точкой"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(title, QString("Ошибка"));
        QVERIFY(modal);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(selectable);
        QCOMPARE(parent, static_cast<QWidget*>(Form.get()));
    }

    // A link nothing opens (no browser) says so, with the address.
    void unopenedLinkSaysSo() {
        kv::SetOpenLinkHandler([](const QString&) { return false; });
        QTest::mouseClick(Child<QLabel>("BuyPanel"), Qt::LeftButton);
        kv::SetOpenLinkHandler([this](const QString& target) {
            Links << target;
            return true;
        });
        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors[0].contains(QString::fromUtf8(kv::settings::BuyUrl)),
                 qPrintable(Errors[0]));
        Errors.clear();
    }

    // After each modal dialog the window has the focus again.
    void focusBackAfterDialogs_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("About") << "miAbout";
        QTest::newRow("New task cancelled") << "acNewTask";
        QTest::newRow("Open cancelled") << "acOpenTask";
    }
    void focusBackAfterDialogs() {
        QFETCH(QString, command);
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        // Another window takes the focus while the dialog is up, as a window
        // manager may do, and is gone when it closes.
        Form->Documents().SetTaskDialogStep([](QFileDialog& d) -> QString {
            QWidget other;
            other.show();
            other.activateWindow();
            if (!QTest::qWaitForWindowActive(&other))
                qWarning("the other window did not become active");
            d.reject();
            return QString();
        });
        TModalDriver driver;
        driver.Then([](QWidget* w) { w->close(); });
        Action(qPrintable(command))->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form.get()));
    }

    void aboutDialogIsDestroyed() {
        TModalDriver driver;
        driver.Then([](QWidget* w) { w->close(); });
        Action("miAbout")->trigger();
        QVERIFY(driver.Done());
        QVERIFY(!driver.Seen()[0]);
    }

    // The pane's sink on its own: runs keep their attributes, a line continues
    // the attributes of the text before it, an empty run adds nothing.
    void richEditSinkRunsAndLines() {
        QTextEdit edit;
        kv::TRichEditSink sink(edit);
        sink.AddRun("x1", kv::clBlack, 12, kv::TFontStyles::None);
        sink.AddRun("", kv::clRed, 8, kv::TFontStyles::Bold);
        sink.AddRun("<=", kv::clNavy, 12, kv::TFontStyles::None);
        sink.AddRun(" (A1)", kv::clRed, 8, kv::TFontStyles::Bold);
        sink.AddLine("");
        sink.AddLine("---");
        sink.AddRun("Целевая", kv::clMaroon, 10, kv::TFontStyles::Bold);
        QCOMPARE(edit.toPlainText(), QString("x1<= (A1)\n---\nЦелевая"));
        const TLines lines = DocumentLines(*edit.document());
        QCOMPARE(
            lines,
            TLines({{{"x1", kBlack, 12, false}, {"<=", kNavy, 12, false}, {" (A1)", kRed, 8, true}},
                    {{"---", kRed, 8, true}},
                    {{"Целевая", kMaroon, 10, true}}}));
        sink.Clear();
        QVERIFY(edit.document()->isEmpty());
    }

    void exitClosesWindow() {
        Action("miExit")->trigger();
        QVERIFY(!Form->isVisible());
    }
};

int main(int argc, char** argv) {
    return kv::test::RunWindowTest<TestMainForm>(argc, argv);
}

#include "test_main_form.moc"
