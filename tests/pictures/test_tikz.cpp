// The graph as a LaTeX document of one TikZ picture: its structure, the
// escaping of texts, and, where a TeX engine with TikZ is installed, that it
// compiles.
#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "GraphFixture.h"
#include "Picture.h"
#include "TikzCanvas.h"

namespace kv::test {
namespace {

constexpr int kWidth = 684, kHeight = 595;

QString TexOf(const TTask& task, const TGraphOptions& options = AllOptions()) {
    return QString::fromUtf8(RenderPicture(TPictureFormat::Tex, task, ViewFor(kWidth, kHeight),
                                           options, kWidth, kHeight));
}

int Count(const QString& text, const QString& what) {
    return static_cast<int>(text.count(what));
}

// A constraint's line is drawn 2 pixels wide in black: 1.5 bp, square ends.
const QString kRowLine = QStringLiteral("\\draw[kv000000, line width=1.5bp, line cap=rect] ");

// The \draw commands of the constraints' lines (rings of the same pen are
// ellipses, not lines).
int RowLineCount(const QString& tex) {
    int n = 0;
    for (const QString& line : tex.split(u'\n'))
        if (line.startsWith(kRowLine) && !line.contains(QStringLiteral("ellipse")))
            ++n;
    return n;
}

struct TTexCase {
    const char* name;
    std::vector<Row> rows;
    double c1, c2;
    int lines; // rows with a visible line
};

void PrintTo(const TTexCase& c, std::ostream* os) {
    *os << c.name;
}

class TexPicture : public testing::TestWithParam<TTexCase> {};

TEST_P(TexPicture, IsOneStandaloneTikzPictureOfTheGraph) {
    const TTexCase& c = GetParam();
    TTask task = MakeTask(c.rows, c.c1, c.c2);
    Solve(task);
    const QString tex = TexOf(task);
    ASSERT_TRUE(tex.startsWith(QStringLiteral("\\documentclass[tikz]{standalone}\n"))) << c.name;
    EXPECT_EQ(Count(tex, QStringLiteral("\\begin{document}")), 1);
    EXPECT_EQ(Count(tex, QStringLiteral("\\begin{tikzpicture}")), 1);
    EXPECT_EQ(Count(tex, QStringLiteral("\\end{tikzpicture}")), 1);
    EXPECT_TRUE(tex.endsWith(QStringLiteral("\\end{tikzpicture}\n\\end{document}\n")));
    EXPECT_EQ(Count(tex, QStringLiteral("{")), Count(tex, QStringLiteral("}")));
    // One \draw per constraint's line.
    EXPECT_EQ(RowLineCount(tex), c.lines) << tex.toStdString();
    // The axes' names and the region's shading, under the grid.
    EXPECT_TRUE(tex.contains(QStringLiteral("{x1};")));
    EXPECT_TRUE(tex.contains(QStringLiteral("{x2};")));
    const qsizetype shade = tex.indexOf(QStringLiteral("\\fill[kvC0DCC0] \\kvregionA;"));
    const qsizetype grid = tex.indexOf(QStringLiteral("dash pattern"));
    EXPECT_GE(shade, 0);
    EXPECT_LT(shade, grid);

    // Each colour used is defined exactly once, before the picture.
    static const QRegularExpression used(QStringLiteral("\\bkv([0-9A-F]{6})\\b"));
    std::set<QString> colors;
    for (auto it = used.globalMatch(tex); it.hasNext();)
        colors.insert(it.next().captured(1));
    const qsizetype picture = tex.indexOf(QStringLiteral("\\begin{tikzpicture}"));
    for (const QString& hex : colors) {
        const QString definition = QStringLiteral("\\definecolor{kv%1}{HTML}{%1}").arg(hex);
        EXPECT_EQ(Count(tex, definition), 1) << hex.toStdString();
        EXPECT_LT(tex.indexOf(definition), picture);
    }

    // Every coordinate a finite number near the picture: TeX's dimensions end
    // at 16384 pt, and a NaN or an infinity would stop it.
    static const QRegularExpression point(QStringLiteral("\\(([^,()]*),([^,()]*)\\)"));
    int points = 0;
    for (auto it = point.globalMatch(tex); it.hasNext();) {
        const auto m = it.next();
        bool okX = false, okY = false;
        const double x = m.captured(1).toDouble(&okX), y = m.captured(2).toDouble(&okY);
        ASSERT_TRUE(okX && okY) << m.captured(0).toStdString();
        EXPECT_TRUE(x >= -64 && x <= kWidth + 64 && y >= -64 && y <= kHeight + 64)
            << m.captured(0).toStdString();
        ++points;
    }
    EXPECT_GT(points, 20);
    static const QRegularExpression notNumber(QStringLiteral("\\b(nan|inf)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(tex.contains(notNumber));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TexPicture,
    testing::Values(TTexCase{"WorkedExample", {{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2, 2},
                    TTexCase{"ThreeRows", {{1, 2, LE, 8}, {3, 1, LE, 9}, {1, -1, GE, -2}}, 1, 1, 3},
                    TTexCase{"Unbounded", {{1, 1, GE, 2}, {-1, 1, LE, 3}}, 1, 1, 2},
                    // Lines whose ends lie far outside the picture.
                    TTexCase{"FarIntercepts", {{1, 1000, LE, 1000}, {1000, 1, LE, 1000}}, 1, 1, 2}),
    [](const testing::TestParamInfo<TTexCase>& info) { return std::string(info.param.name); });

// The answer's drawing is part of the picture: the optimal segment in its own
// colour, wide; without the answer options it is left out.
TEST(TexPicture, DrawsTheAnswer) {
    TTask task = MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 1, 1);
    Solve(task);
    const QString segment = QStringLiteral("\\draw[kv8B008B, line width=3.75bp");
    EXPECT_TRUE(TexOf(task).contains(segment));
    TGraphOptions none = AllOptions();
    none.FShowOptimalSet = none.FShowVertices = none.FShowGrowthArrow = false;
    EXPECT_FALSE(TexOf(task, none).contains(segment));
}

TEST(LatexText, EscapesWhatTeXGivesAMeaning) {
    const std::pair<const char*, const char*> cases[] = {
        {"x1", "x1"},
        {"a_b", "a\\_b"},
        {"50%", "50\\%"},
        {"{x}", "\\{x\\}"},
        {"$&#", "\\$\\&\\#"},
        {"a\\b", "a\\textbackslash{}b"},
        {"^~", "\\textasciicircum{}\\textasciitilde{}"},
        {"--1", "-{}-{}1"},
        {"<|>", "\\textless{}\\textbar{}\\textgreater{}"},
        {"x1 ≥ 0", "x1 \\ensuremath{\\geq} 0"},
        {"f → max", "f \\ensuremath{\\rightarrow} max"},
        {"8/3 ≈ 2,667", "8/3 \\ensuremath{\\approx} 2,667"},
        {"(1 − t)·A", "(1 \\ensuremath{-} t)\\ensuremath{\\cdot}A"},
        {"№ 1", "\\textnumero{} 1"},
        {"Ответ: x", "Ответ: x"},
        {"a\nb\tc\x01", "a b c"},
    };
    for (const auto& [text, latex] : cases)
        EXPECT_EQ(LatexText(text), latex) << text;
}

// Texts go through the escaping; a Cyrillic text brings the Russian preamble.
TEST(TikzCanvas, WritesTextsEscapedAndKnowsCyrillic) {
    TTikzCanvas canvas(200, 100);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.TextOut(10, 10, "a_b 5%");
    EXPECT_FALSE(canvas.NeedsCyrillic());
    canvas.SetFontBold(true);
    canvas.TextOut(10, 40, "Ряд A");
    EXPECT_TRUE(canvas.NeedsCyrillic());
    const std::string picture = canvas.Picture();
    EXPECT_NE(picture.find("[kvtext, text=kv000000] at (10,"), std::string::npos) << picture;
    EXPECT_NE(picture.find("{a\\_b 5\\%};"), std::string::npos) << picture;
    EXPECT_NE(picture.find("[kvbold, text=kv000000] at (10,"), std::string::npos) << picture;
    EXPECT_NE(picture.find("{Ряд A};"), std::string::npos) << picture;

    EXPECT_NE(LatexPreamble(true).find("T2A"), std::string::npos);
    EXPECT_NE(LatexPreamble(true).find("russian]{babel}"), std::string::npos);
    EXPECT_EQ(LatexPreamble(false).find("T2A"), std::string::npos);
    EXPECT_EQ(LatexPreamble(false).find("babel"), std::string::npos);
}

// A white box over the shading (a tick label's) is shaded again inside the
// region, by clipping to the region's path; a box outside it is not.
TEST(TikzCanvas, ShadesWhiteBoxesInsideTheRegionAgain) {
    TTikzCanvas canvas(100, 100);
    canvas.ShadeRegion({{10, 10}, {50, 10}, {50, 50}, {10, 50}}, clMoneyGreen);
    canvas.SetPenColor(clWhite);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(20, 20, 30, 30);
    canvas.Rectangle(70, 70, 80, 80);
    const std::string picture = canvas.Picture();
    EXPECT_NE(picture.find("\\def\\kvregionA{(10,10) -- (50,10) -- (50,50) -- (10,50) -- cycle}"),
              std::string::npos)
        << picture;
    EXPECT_EQ(picture.find("\\clip \\kvregionA;\n\\fill[kvC0DCC0] (20,20) rectangle (30,30);"),
              picture.rfind("\\clip \\kvregionA;"))
        << picture;
    EXPECT_EQ(picture.find("\\fill[kvC0DCC0] (70,70)"), std::string::npos) << picture;
}

// An ellipse so large that its centre would lie beyond TeX's dimensions is
// left out; a ring is written with its centre and radii in pixel units.
TEST(TikzCanvas, LeavesOutEllipsesTeXCannotHold) {
    TTikzCanvas canvas(16384, 100);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.SetPenWidth(2);
    canvas.Ellipse(-60, 0, 40000, 100);
    canvas.Ellipse(10, 20, 17, 27);
    const std::string picture = canvas.Picture();
    EXPECT_EQ(picture.find("ellipse"), picture.rfind("ellipse")) << picture;
    EXPECT_NE(picture.find("(13.5,23.5) ellipse [x radius=2.5, y radius=2.5]"), std::string::npos)
        << picture;
}

std::optional<QString> Tool(const char* name) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

// Where pdflatex and the standalone class are installed: the picture of the
// worked example compiles to a PDF of the picture's size.
TEST(TexPicture, CompilesWithPdflatex) {
    const auto pdflatex = Tool("pdflatex");
    const auto kpsewhich = Tool("kpsewhich");
    if (!pdflatex || !kpsewhich)
        GTEST_SKIP() << "no pdflatex";
    QProcess find;
    find.start(*kpsewhich, {"standalone.cls", "tikz.sty"});
    find.waitForFinished(60000);
    if (QString::fromUtf8(find.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size() < 2)
        GTEST_SKIP() << "no standalone class or TikZ";
    QTemporaryDir dir;
    QFile file(dir.filePath("graph.tex"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(TexOf(WorkedExample()).toUtf8());
    file.close();
    QProcess tex;
    tex.setWorkingDirectory(dir.path());
    tex.start(*pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "graph.tex"});
    ASSERT_TRUE(tex.waitForFinished(300000));
    EXPECT_EQ(tex.exitCode(), 0) << tex.readAllStandardOutput().toStdString();
    QFile pdf(dir.filePath("graph.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    pdf.close();
    const auto pdfinfo = Tool("pdfinfo");
    if (!pdfinfo)
        return;
    // 684 x 595 pixels at 0.75 bp.
    QProcess info;
    info.start(*pdfinfo, {pdf.fileName()});
    ASSERT_TRUE(info.waitForFinished(60000));
    static const QRegularExpression size(QStringLiteral("Page size: *([0-9.]+) x ([0-9.]+) pts"));
    const auto m = size.match(QString::fromUtf8(info.readAllStandardOutput()));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_NEAR(m.captured(1).toDouble(), 513, 0.5);
    EXPECT_NEAR(m.captured(2).toDouble(), 446.25, 0.5);
}

} // namespace
} // namespace kv::test
