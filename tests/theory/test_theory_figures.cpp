// The theory article against the solver: every figure's problem has the
// outcome and the answer that its caption and the text around it claim, each
// language's page quotes that answer in the report's own words and refers to
// the figure by its number, the two pages say the same numbers, and the
// picture marks an optimum only where there is a single one and the method
// has been explained.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QtTest>
#include <algorithm>
#include <cstring>

#include "Bitmap.h"
#include "Fonts.h"
#include "ImageCanvas.h"
#include "Language.h"
#include "TheoryFigures.h"

using namespace kv;

Q_DECLARE_METATYPE(kv::TTheoryFigure)
Q_DECLARE_METATYPE(kv::TTask)

namespace {

// The article in each of its languages: the page, how it names a figure in
// its caption and in the text, and what opens its answer lines.
struct TArticle {
    const char* Language;
    const char* Page;      // in resources/theory
    const char* Caption;   // before the figure's number in its caption
    const char* Reference; // a reference to the figure in the text
    const char* AnswerLabel;
    QChar DecimalPoint;
};
const TArticle Articles[] = {
    {"ru", "theory.htm", "Рис\\. ", "(?<![А-Яа-я])[Рр]ис\\. ", "Ответ:", ','},
    {"en", "theory_en.htm", "Figure ", "(?<![A-Za-z])[Ff]igure ", "Answer:", '.'},
};
const TArticle& Russian = Articles[0];
const TArticle& English = Articles[1];

// The answer line each figure's caption quotes, in each article's language:
// figures 1 to 12 in order.
struct TQuotedAnswer {
    const char* Ru;
    const char* En;
};
const TQuotedAnswer QuotedAnswers[] = {
    {"Максимум f = 16 достигается в единственной точке (2; 4)",
     "Maximum f = 16 is attained at the single point (2; 4)"},
    {"Максимум f = 16 достигается в единственной точке (2; 4)",
     "Maximum f = 16 is attained at the single point (2; 4)"},
    {"Максимум f = 16 достигается в единственной точке (2; 4)",
     "Maximum f = 16 is attained at the single point (2; 4)"},
    {"Максимум f = 16 достигается в единственной точке (2; 4)",
     "Maximum f = 16 is attained at the single point (2; 4)"},
    {"Минимум f = 4 достигается в единственной точке (2; 0)",
     "Minimum f = 4 is attained at the single point (2; 0)"},
    {"Максимум f = 5 достигается в единственной точке (2; 3)",
     "Maximum f = 5 is attained at the single point (2; 3)"},
    {"Максимум f = 8 достигается в единственной точке (2; 2)",
     "Maximum f = 8 is attained at the single point (2; 2)"},
    {"Минимум f = 4 достигается на всём отрезке [(0; 2), (2; 0)]",
     "Minimum f = 4 is attained on the whole segment [(0; 2), (2; 0)]"},
    {"Максимум f = 1 достигается на луче x1 = 1 + t, x2 = 2 + t, t ≥ 0",
     "Maximum f = 1 is attained on the ray x1 = 1 + t, x2 = 2 + t, t ≥ 0"},
    {"Целевая функция не ограничена сверху: вдоль направления (1; 1) от точки (2; 0)",
     "The objective function is unbounded above: along the direction (1; 1) from the "
     "point (2; 0)"},
    {"Ограничения A и B несовместны", "Constraints A and B are inconsistent"},
    {"Максимум f = 36 достигается в единственной точке (2; 6)",
     "Maximum f = 36 is attained at the single point (2; 6)"},
};

QByteArray PageSource(const TArticle& article) {
    QFile f(QStringLiteral(KV_THEORY_DIR "/") + article.Page);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString PlainText(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// The page as a reader sees it: entities decoded, white space collapsed.
QString PageText(const TArticle& article) {
    return PlainText(QString::fromUtf8(PageSource(article))).simplified();
}

// The numbers a text says, in order, signs kept: "x1", "A2" and "B2" are
// names, not numbers.
QStringList Numbers(const QString& text) {
    static const QRegularExpression number("(?<![\\p{L}\\d])[\u2212-]?\\d+(?:[.,]\\d+)?");
    QStringList numbers;
    for (const auto& m : number.globalMatch(text))
        numbers << m.captured(0).replace(QChar(0x2212), '-').replace(',', '.');
    return numbers;
}

// The article's sections: what comes before the first heading, then each
// heading with its text, in the reader's words.
QStringList Sections(const TArticle& article) {
    QStringList sections;
    for (const QString& part : QString::fromUtf8(PageSource(article)).split("<h4>"))
        sections << PlainText(part.startsWith("<html") ? part : "<h4>" + part);
    return sections;
}

// The lines that open with the answer label, label left out.
QStringList AnswerLines(const TArticle& article) {
    QStringList lines;
    for (const QString& line : PlainText(QString::fromUtf8(PageSource(article))).split('\n'))
        if (line.trimmed().startsWith(article.AnswerLabel))
            lines << line.trimmed().mid(int(std::strlen(article.AnswerLabel))).trimmed();
    return lines;
}

// A filled optimum disc: the 3 x 3 pixels around the point all dark green (a
// line or an arrow through the point does not cover them all).
bool MarkerAt(const QImage& image, const TGraphView& view, double x1, double x2) {
    int cx = 0, cy = 0;
    if (!view.WorldToPixel(x1, x2, cx, cy))
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height() ||
                ColorOfPixel(image.pixel(x, y)) != clGreen)
                return false;
        }
    return true;
}

int GreenPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += ColorOfPixel(image.pixel(x, y)) == clGreen;
    return n;
}

bool RedAt(const QImage& image, const TGraphView& view, double x1, double x2) {
    int cx = 0, cy = 0;
    return view.WorldToPixel(x1, x2, cx, cy) && image.valid(cx, cy) &&
           ColorOfPixel(image.pixel(cx, cy)) == clRed;
}

// The article's words for a problem's vertices: "(0; 0), (3; 0)" and
// "0, 3"; the solver's decimals as the page writes them.
QString Number(double v, const TArticle& article) {
    return QString::number(v, 'g', 15).replace('.', article.DecimalPoint);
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
        QCOMPARE(std::size(QuotedAnswers), TheoryFigures().size());
        const TQuotedAnswer& quotedAnswer = QuotedAnswers[number - 1];

        TTask task = figure.Task;
        const TAnswer answer = FindAnswer(task);
        QCOMPARE(int(answer.Kind), int(figure.Outcome));
        const QString sentence = QString::fromStdString(AnswerSentence(answer, task.FTaskType));
        QCOMPARE(sentence, QString::fromUtf8(quotedAnswer.Ru));
        // The English answer says the same numbers in the same order, and the
        // program writes it in English in the article's words.
        QCOMPARE(Numbers(QString::fromUtf8(quotedAnswer.En)), Numbers(sentence));
        QVERIFY(InstallLanguage(QStringLiteral("en")));
        const QString english = QString::fromStdString(AnswerSentence(answer, task.FTaskType));
        QVERIFY(InstallLanguage(QStringLiteral("ru")));
        QCOMPARE(english, QString::fromUtf8(quotedAnswer.En));
        // The objective's arrow runs from the origin along (c1; c2); through a
        // single optimal point it would suggest that the optimum lies on it.
        if (answer.Kind == TAnswerKind::Point) {
            const TPoint2 p = answer.Points[0];
            QVERIFY(task.C[0] * p.X2 - task.C[1] * p.X1 != 0);
        }
        // The report of a solve ends in the same words.
        TPlainTextSink report;
        SolveTask(task, report);
        QCOMPARE(int(task.FAnswer.Kind), int(figure.Outcome));

        for (const TArticle& article : Articles) {
            const QString text = PageText(article);
            const QString quoted =
                QString::fromUtf8(&article == &Russian ? quotedAnswer.Ru : quotedAnswer.En);
            QVERIFY2(text.contains(quoted), qPrintable(article.Language + (": " + quoted)));
            // A caption "Рис. N. ..." ("Figure N. ...") that says what it
            // shows, and a reference to the figure from the text besides.
            const QString n = QString::number(number);
            QVERIFY2(text.contains(QRegularExpression(article.Caption + n + "\\. \\S")),
                     article.Language);
            QVERIFY2(text.count(QRegularExpression(article.Reference + n + "(?!\\d)")) >= 2,
                     article.Language);
            // The page gives the picture its drawn size.
            QVERIFY2(QString::fromUtf8(PageSource(article))
                         .contains(QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                                       .arg(figure.Name)
                                       .arg(figure.Width)
                                       .arg(figure.Height)),
                     article.Language);
        }
    }

    void picture_data() { figure_data(); }

    // An optimum marker stands on the single optimal point once the method has
    // been explained; the region and the vector before that carry no marker,
    // nor does a problem without an optimum.
    void picture() {
        QFETCH(TTheoryFigure, figure);
        const TTheoryPicture drawn = DrawTheoryFigure(figure);
        const QImage& image = drawn.Image;
        const TGraphView& view = drawn.View;
        const TTask& task = drawn.Task;
        QCOMPARE(image.size(), QSize(figure.Width, figure.Height));

        // Cropped to the region: every vertex lies in the picture, and a
        // region with an extent both ways fills at least 40 % of it each way.
        double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
        for (const TAnswerVertex& v : task.FAnswer.Vertices) {
            int cx = 0, cy = 0;
            QVERIFY(view.WorldToPixel(v.X1, v.X2, cx, cy));
            QVERIFY2(image.rect().adjusted(4, 4, -4, -4).contains(cx, cy),
                     qPrintable(QStringLiteral("(%1; %2)").arg(v.X1).arg(v.X2)));
            left = std::min(left, v.X1);
            right = std::max(right, v.X1);
            bottom = std::min(bottom, v.X2);
            top = std::max(top, v.X2);
        }
        const double s = view.GetGraphScale();
        if (!task.FAnswer.RegionUnbounded && right > left && top > bottom) {
            QVERIFY2((right - left) * s >= 0.4 * image.width(), "the region is narrow");
            QVERIFY2((top - bottom) * s >= 0.4 * image.height(), "the region is low");
        }
        // The objective's vector ends at the point (c1; c2), as the text
        // draws it: red there, not a little beyond.
        const double c1 = task.C[0], c2 = task.C[1];
        if (figure.Stage != TFigureStage::Region && figure.Outcome != TAnswerKind::Infeasible) {
            QVERIFY(RedAt(image, view, c1, c2));
            QVERIFY(!RedAt(image, view, 1.15 * c1, 1.15 * c2));
        }
        // The level line of the Level stage runs through the points the
        // text names on it.
        if (figure.Stage == TFigureStage::Level) {
            QVERIFY(RedAt(image, view, 3, 2));
            QCOMPARE(c1 * 3 + c2 * 2, figure.Level);
        }

        if (figure.Stage != TFigureStage::Answer) {
            QCOMPARE(GreenPixels(image), 0);
            return;
        }
        switch (figure.Outcome) {
        case TAnswerKind::Point:
            QVERIFY(MarkerAt(image, view, task.FAnswer.Points[0].X1, task.FAnswer.Points[0].X2));
            break;
        case TAnswerKind::Unbounded:
        case TAnswerKind::Infeasible:
            QVERIFY(!MarkerAt(image, view, task.sx, task.sy));
            for (const TAnswerVertex& v : task.FAnswer.Vertices)
                QVERIFY(!MarkerAt(image, view, v.X1, v.X2));
            break;
        default:
            break;
        }
    }

    // The vertices and their values f that the text lists for a problem,
    // against the solver's: the same set, in each article's words.
    void vertexValues_data() {
        QTest::addColumn<TTask>("task");
        QTest::addColumn<QString>("ru"); // the text's words, white space collapsed
        QTest::addColumn<QString>("en");
        QTest::newRow("glass works")
            << TheoryGlassWorks()
            << "вершинами (0; 0), (4; 0), (4; 3), (2; 6) и (0; 6); в них f = 0, 12, 27, 36 и 30"
            << "vertices (0; 0), (4; 0), (4; 3), (2; 6) and (0; 6), where f = 0, 12, 27, 36 and 30";
        QTest::newRow("exercise 1")
            << MakeTask({{1, 1, TSign::LessEqual, 5},
                         {1, 0, TSign::LessEqual, 3},
                         {0, 1, TSign::LessEqual, 4}},
                        1, 2)
            << "Вершины (0; 0), (3; 0), (3; 2), (1; 4), (0; 4), значения f: 0, 3, 7, 9, 8"
            << "Vertices (0; 0), (3; 0), (3; 2), (1; 4), (0; 4); values of f: 0, 3, 7, 9, 8";
        QTest::newRow("exercise 3")
            << MakeTask({{1, 2, TSign::GreaterEqual, 4}, {2, 1, TSign::GreaterEqual, 5}}, 1, 1,
                        ttMinimize)
            << "Вершины (0; 5), (2; 1), (4; 0), значения f: 5, 3, 4"
            << "Vertices (0; 5), (2; 1), (4; 0); values of f: 5, 3, 4";
    }
    void vertexValues() {
        QFETCH(TTask, task);
        QFETCH(QString, ru);
        QFETCH(QString, en);
        for (const TArticle& article : Articles) {
            const QString listed = &article == &Russian ? ru : en;
            QVERIFY2(PageText(article).contains(listed), qPrintable(listed));
            const QString d = QRegularExpression::escape(QString(article.DecimalPoint));
            const QRegularExpression point("\\((-?[\\d" + d + "]+); (-?[\\d" + d + "]+)\\)");
            const QRegularExpression number("-?\\d+(" + d + "\\d+)?");
            const qsizetype split =
                listed.indexOf(QRegularExpression("в них|значения|where|values"));
            QStringList points, values;
            for (const auto& m : point.globalMatch(listed.left(split)))
                points << m.captured(0);
            for (const auto& m : number.globalMatch(listed.mid(split)))
                values << m.captured(0);
            QCOMPARE(values.size(), points.size());
            QStringList stated, solved;
            for (qsizetype i = 0; i < points.size(); ++i)
                stated << points[i] + " " + values[i];
            for (const TAnswerVertex& v : FindAnswer(task).Vertices)
                solved << QStringLiteral("(%1; %2) %3")
                              .arg(Number(v.X1, article), Number(v.X2, article),
                                   Number(v.F, article));
            stated.sort();
            solved.sort();
            QCOMPARE(stated, solved);
        }
    }

    // The worked problem's table of f at every vertex, and its degenerate
    // minimum: three lines (B, D and the x1 axis) through (2; 0).
    void workedProblemVertexTable() {
        const TAnswer answer = FindAnswer(TheoryWorkedProblem(ttMinimize));
        QCOMPARE(answer.Vertices.size(), std::size_t(5));
        QCOMPARE(answer.Rows, (std::vector<int>{1, 3, rowX2NonNegative})); // B, D, x2 >= 0
        for (const TArticle& article : Articles) {
            const QString text = PageText(article);
            for (const TAnswerVertex& v : answer.Vertices) {
                const QString cell =
                    QStringLiteral("f(%1; %2) = %3")
                        .arg(Number(v.X1, article), Number(v.X2, article), Number(v.F, article));
                QVERIFY2(text.contains(cell), qPrintable(article.Language + (": " + cell)));
            }
            QVERIFY2(text.contains("(2; 0) B, D, x2 = 0"), article.Language);
        }
    }

    // Answers the text quotes for problems it describes without a figure: the
    // Russian in the report's words, the English with the same numbers.
    void quotedWithoutFigure_data() {
        QTest::addColumn<TTask>("task");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("ru"); // as the page has it; part of the answer
        QTest::addColumn<QString>("en");
        QTest::newRow("a row that holds nowhere")
            << MakeTask({{0, 0, TSign::GreaterEqual, 1}}, 1, 1) << int(TAnswerKind::Infeasible)
            << "Ограничение A не выполняется ни в одной точке"
            << "Constraint A holds at no point";
        QTest::newRow("no objective")
            << MakeTask({{1, 1, TSign::LessEqual, 1}}, 0, 0) << int(TAnswerKind::All)
            << "Целевая функция не задана: оптимальна любая допустимая точка"
            << "No objective function: every feasible point is optimal";
        // 0 <= x2 <= 1, x1 >= 0: unbounded along (1; 0), not along c = (1; 1).
        QTest::newRow("the strip, maximised")
            << MakeTask({{0, 1, TSign::LessEqual, 1}}, 1, 1) << int(TAnswerKind::Unbounded)
            << "Целевая функция не ограничена сверху: вдоль направления (1; 0) от точки (0; 1)"
            << "The objective function is unbounded above: along the direction (1; 0) from the "
               "point (0; 1)";
        QTest::newRow("exercise 1")
            << MakeTask({{1, 1, TSign::LessEqual, 5},
                         {1, 0, TSign::LessEqual, 3},
                         {0, 1, TSign::LessEqual, 4}},
                        1, 2)
            << int(TAnswerKind::Point) << "Максимум f = 9 достигается в единственной точке (1; 4)"
            << "Maximum f = 9 is attained at the single point (1; 4)";
        QTest::newRow("exercise 2")
            << MakeTask({{1, 1, TSign::LessEqual, 4}, {1, -1, TSign::LessEqual, 2}}, 2, 2)
            << int(TAnswerKind::Segment)
            << "Максимум f = 8 достигается на всём отрезке [(0; 4), (3; 1)]"
            << "Maximum f = 8 is attained on the whole segment [(0; 4), (3; 1)]";
        QTest::newRow("exercise 3, minimum")
            << MakeTask({{1, 2, TSign::GreaterEqual, 4}, {2, 1, TSign::GreaterEqual, 5}}, 1, 1,
                        ttMinimize)
            << int(TAnswerKind::Point) << "Минимум f = 3 достигается в единственной точке (2; 1)"
            << "Minimum f = 3 is attained at the single point (2; 1)";
        QTest::newRow("exercise 3, maximum")
            << MakeTask({{1, 2, TSign::GreaterEqual, 4}, {2, 1, TSign::GreaterEqual, 5}}, 1, 1)
            << int(TAnswerKind::Unbounded)
            << "Целевая функция не ограничена сверху: вдоль направления (0; 1) от точки (0; 5)"
            << "The objective function is unbounded above: along the direction (0; 1) from the "
               "point (0; 5)";
        QTest::newRow("the strip, minimised")
            << MakeTask({{0, 1, TSign::LessEqual, 1}}, -1, -1, ttMinimize)
            << int(TAnswerKind::Unbounded) << "не ограничена снизу"
            << "unbounded below";
    }
    void quotedWithoutFigure() {
        QFETCH(TTask, task);
        QFETCH(int, kind);
        QFETCH(QString, ru);
        QFETCH(QString, en);
        const TAnswer answer = FindAnswer(task);
        QCOMPARE(int(answer.Kind), kind);
        QVERIFY(QString::fromStdString(AnswerSentence(answer, task.FTaskType)).contains(ru));
        QVERIFY(InstallLanguage(QStringLiteral("en")));
        const QString english = QString::fromStdString(AnswerSentence(answer, task.FTaskType));
        QVERIFY(InstallLanguage(QStringLiteral("ru")));
        QVERIFY2(english.contains(en), qPrintable(english));
        QVERIFY2(PageText(Russian).contains(ru), qPrintable(ru));
        QVERIFY2(PageText(English).contains(en), qPrintable(en));
        QCOMPARE(Numbers(en), Numbers(ru));
    }

    // The two articles say the same numbers in the same order, section by
    // section: the problems, the worked steps, the vertex values and every
    // answer, so that one cannot be changed without the other.
    void sectionsSayTheSameNumbers_data() {
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("en");
        const QStringList ru = Sections(Russian), en = Sections(English);
        QCOMPARE(en.size(), ru.size());
        QVERIFY(ru.size() >= 10);
        QVERIFY(Numbers(ru.join('\n')).size() > 300);
        for (qsizetype i = 0; i < ru.size(); ++i)
            QTest::newRow(qPrintable(en[i].trimmed().section('\n', 0, 0).simplified().left(60)))
                << ru[i] << en[i];
    }
    void sectionsSayTheSameNumbers() {
        QFETCH(QString, ru);
        QFETCH(QString, en);
        QCOMPARE(Numbers(en), Numbers(ru));
    }

    // Every answer line of the two articles: as many, in the same order, with
    // the same numbers; the figures' answers among them as the table has them.
    void answerLinesAgree() {
        const QStringList ru = AnswerLines(Russian), en = AnswerLines(English);
        QCOMPARE(en.size(), ru.size());
        for (qsizetype i = 0; i < ru.size(); ++i)
            QVERIFY2(Numbers(en[i]) == Numbers(ru[i]), qPrintable(ru[i] + " / " + en[i]));
        for (const TQuotedAnswer& a : QuotedAnswers) {
            const qsizetype at = ru.indexOf(QString::fromUtf8(a.Ru));
            if (at >= 0)
                QCOMPARE(en[at], QString::fromUtf8(a.En));
        }
    }

    // Not one Cyrillic letter in the English page, its words or its table.
    void englishHasNoCyrillic() {
        static const QRegularExpression cyrillic("\\p{Cyrillic}");
        QVERIFY(!PageSource(English).isEmpty());
        const QString source = QString::fromUtf8(PageSource(English));
        const QRegularExpressionMatch m = cyrillic.match(source);
        QVERIFY2(!m.hasMatch(),
                 qPrintable(source.mid(std::max<qsizetype>(0, m.capturedStart() - 40), 80)));
        QVERIFY(!cyrillic.match(PageText(English)).hasMatch());
        for (const TQuotedAnswer& a : QuotedAnswers)
            QVERIFY2(!cyrillic.match(QString::fromUtf8(a.En)).hasMatch(), a.En);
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
