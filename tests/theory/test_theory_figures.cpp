// The theory article against the solver: every figure's problem has the
// outcome and the answer that its caption and the text around it claim, the
// page quotes that answer in the report's own words and refers to the figure by
// its number, and the picture marks an optimum only where there is a single
// one and the method has been explained.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QtTest>

#include "Bitmap.h"
#include "Fonts.h"
#include "ImageCanvas.h"
#include "TheoryFigures.h"

using namespace kv;

Q_DECLARE_METATYPE(kv::TTheoryFigure)
Q_DECLARE_METATYPE(kv::TTask)

namespace {

QByteArray PageSource() {
    QFile f(QStringLiteral(KV_THEORY_PAGE));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The page as a reader sees it: entities decoded, white space collapsed.
QString PageText() {
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(PageSource()));
    return doc.toPlainText().simplified();
}

// A filled optimum disc: the 3 x 3 pixels around the point all dark green (a
// line or an arrow through the point does not cover them all).
bool MarkerAt(TBitmap& bmp, const TGraphView& view, double x1, double x2) {
    int cx = 0, cy = 0;
    if (!view.WorldToPixel(x1, x2, cx, cy))
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (x < 0 || y < 0 || x >= bmp.Width() || y >= bmp.Height() ||
                ColorOfPixel(bmp.Image().pixel(x, y)) != clGreen)
                return false;
        }
    return true;
}

int GreenPixels(TBitmap& bmp) {
    int n = 0;
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x)
            n += ColorOfPixel(bmp.Image().pixel(x, y)) == clGreen;
    return n;
}

} // namespace

class TestTheoryFigures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterProgramFonts(); }

    void figure_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<TTheoryFigure>("figure");
        const std::vector<TTheoryFigure> figures = TheoryFigures();
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const int number = int(i) + 1;
            QTest::newRow(qPrintable(QStringLiteral("Рис. %1").arg(number)))
                << number << figures[i];
        }
    }

    // The solver's answer is the one the table claims, and the page says it.
    void figure() {
        QFETCH(int, number);
        QFETCH(TTheoryFigure, figure);
        QCOMPARE(QByteArray(figure.Name), QStringLiteral("img%1.jpg").arg(number).toUtf8());

        TTask task = figure.Task;
        const TAnswer answer = FindAnswer(task);
        QCOMPARE(int(answer.Kind), int(figure.Outcome));
        const QString sentence = QString::fromStdString(AnswerSentence(answer, task.FTaskType));
        QCOMPARE(sentence, QString::fromUtf8(figure.Answer));
        // The objective's arrow runs from the origin along (c1; c2); through a
        // single optimal point it would suggest that the optimum lies on it.
        if (answer.Kind == TAnswerKind::Point) {
            const TPoint2 p = answer.Points[0];
            QVERIFY(task.C[0] * p.X2 - task.C[1] * p.X1 != 0);
        }
        // The report of a solve ends in the same words.
        TPlainTextSink report;
        task.SolveTask(report);
        QCOMPARE(int(task.FAnswer.Kind), int(figure.Outcome));

        const QString text = PageText();
        QVERIFY2(text.contains(sentence), qPrintable(sentence));
        // A caption "Рис. N. ..." that says what it shows, and a reference to
        // the figure from the text besides.
        const QString n = QString::number(number);
        QVERIFY(text.contains(QRegularExpression("Рис\\. " + n + "\\. \\S")));
        QVERIFY2(text.count(QRegularExpression("(?<![А-Яа-я])[Рр]ис\\. " + n + "(?!\\d)")) >= 2,
                 "the text does not refer to the figure");
        // The page gives the picture its drawn size.
        QVERIFY(QString::fromUtf8(PageSource())
                    .contains(QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                                  .arg(figure.Name)
                                  .arg(figure.Width)
                                  .arg(figure.Height)));
    }

    void picture_data() { figure_data(); }

    // An optimum marker stands on the single optimal point once the method has
    // been explained; the region and the vector before that carry no marker,
    // nor does a problem without an optimum.
    void picture() {
        QFETCH(TTheoryFigure, figure);
        const TTask task = TheoryFigureTask(figure);
        TBitmap bmp;
        bmp.SetSize(figure.Width, figure.Height);
        TGraphView view;
        view.FitTo(figure.Width, figure.Height);
        view.FScalePosition = figure.ScalePosition;
        PaintGraph(bmp, task, view, TheoryFigureOptions(figure));

        if (figure.Stage != TFigureStage::Answer) {
            QCOMPARE(GreenPixels(bmp), 0);
            return;
        }
        switch (figure.Outcome) {
        case TAnswerKind::Point:
            QVERIFY(MarkerAt(bmp, view, task.FAnswer.Points[0].X1, task.FAnswer.Points[0].X2));
            break;
        case TAnswerKind::Unbounded:
        case TAnswerKind::Infeasible:
            QVERIFY(!MarkerAt(bmp, view, task.sx, task.sy));
            for (const TAnswerVertex& v : task.FAnswer.Vertices)
                QVERIFY(!MarkerAt(bmp, view, v.X1, v.X2));
            break;
        default:
            break;
        }
    }

    // Answers the text quotes for problems it describes without a figure.
    void quotedWithoutFigure_data() {
        QTest::addColumn<TTask>("task");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("quoted"); // as the page has it; part of the answer
        QTest::newRow("a row that holds nowhere")
            << MakeTask({{0, 0, sgGreaterEqual, 1}}, 1, 1) << int(TAnswerKind::Infeasible)
            << "Ограничение A не выполняется ни в одной точке";
        QTest::newRow("no objective")
            << MakeTask({{1, 1, sgLessEqual, 1}}, 0, 0) << int(TAnswerKind::All)
            << "Целевая функция не задана: оптимальна любая допустимая точка";
        // 0 <= x2 <= 1, x1 >= 0: unbounded along (1; 0), not along c = (1; 1).
        QTest::newRow("the strip, maximised")
            << MakeTask({{0, 1, sgLessEqual, 1}}, 1, 1) << int(TAnswerKind::Unbounded)
            << "Целевая функция не ограничена сверху: вдоль направления (1; 0) от точки (0; 1)";
        QTest::newRow("the strip, minimised")
            << MakeTask({{0, 1, sgLessEqual, 1}}, -1, -1, ttMinimize) << int(TAnswerKind::Unbounded)
            << "не ограничена снизу";
    }
    void quotedWithoutFigure() {
        QFETCH(TTask, task);
        QFETCH(int, kind);
        QFETCH(QString, quoted);
        const TAnswer answer = FindAnswer(task);
        QCOMPARE(int(answer.Kind), kind);
        QVERIFY(QString::fromStdString(AnswerSentence(answer, task.FTaskType)).contains(quoted));
        QVERIFY2(PageText().contains(quoted), qPrintable(quoted));
    }

    // Every outcome the report can name for a problem with an objective has a
    // figure of its own, and so has a region of a single point.
    void everyOutcomeHasAFigure() {
        QSet<int> kinds;
        bool singlePoint = false;
        for (const TTheoryFigure& f : TheoryFigures()) {
            if (f.Stage != TFigureStage::Answer)
                continue;
            kinds.insert(int(f.Outcome));
            const TAnswer answer = FindAnswer(f.Task);
            singlePoint = singlePoint || (answer.Vertices.size() == 1 && !answer.RegionUnbounded);
        }
        for (TAnswerKind k : {TAnswerKind::Point, TAnswerKind::Segment, TAnswerKind::Ray,
                              TAnswerKind::Unbounded, TAnswerKind::Infeasible})
            QVERIFY2(kinds.contains(int(k)), qPrintable(QString::number(int(k))));
        QVERIFY(singlePoint);
    }
};

QTEST_MAIN(TestTheoryFigures)
#include "test_theory_figures.moc"
