// Picture files of the graph. The SVG is rendered back with QSvgRenderer and
// compared with the bitmap the window paints; the PDF is read with pdftotext
// when poppler's tools are there.
#include <algorithm>
#include <cmath>
#include <csignal>
#include <optional>
#include <set>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "GraphFixture.h"
#include "Picture.h"
#include "VectorCanvas.h"

namespace kv::test {
namespace {

constexpr int kWidth = 684, kHeight = 595;

// How far a colour of the rendered SVG may lie from the bitmap's on each
// channel (the renderer antialiases; away from edges it matches exactly).
constexpr int kColorTolerance = 8;

bool CloseColor(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= kColorTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kColorTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kColorTolerance;
}

QImage RenderSvg(const QByteArray& svg, int width, int height) {
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    renderer.render(&p, QRectF(0, 0, width, height));
    return img;
}

// The contents of the SVG's <text> elements.
std::multiset<QString> SvgTexts(const QByteArray& svg) {
    std::multiset<QString> texts;
    static const QRegularExpression re(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    for (auto it = re.globalMatch(QString::fromUtf8(svg)); it.hasNext();)
        texts.insert(it.next().captured(1).trimmed());
    return texts;
}

// The tick labels that lie well inside a picture of the view, and the axis
// names: what every picture must show as text.
std::vector<QString> ExpectedLabels(const TGraphView& view) {
    std::vector<QString> labels = {"x1", "x2"};
    const TGridLayout g = GetGridLayout(view, kWidth, kHeight);
    for (int j = 1; j <= g.count; ++j) {
        if (j * g.roundStep > std::min(view.FWidthdiv2, view.FHeightdiv2) - 30)
            break;
        labels.push_back(QString::number(std::lround(std::nearbyint(j * g.d))));
        labels.push_back(QString::number(std::lround(std::nearbyint(-j * g.d))));
    }
    return labels;
}

// A textbook problem and the picture of it the window shows.
struct TPictureCase {
    const char* name;
    std::vector<Row> rows;
    double c1, c2;
};

void PrintTo(const TPictureCase& c, std::ostream* os) {
    *os << c.name;
}

// Every option on, except that the conflicting rows of an infeasible system
// are not redrawn over their lines in their own colour: the comparison is of
// the black constraint lines themselves (the thick lines are the same wide pen).
TGraphOptions PictureOptions() {
    TGraphOptions o = AllOptions();
    o.FShowConflictingRows = false;
    return o;
}

class SvgAgainstBitmap : public testing::TestWithParam<TPictureCase> {
protected:
    void SetUp() override {
        const TPictureCase& c = GetParam();
        FTask = MakeTask(c.rows, c.c1, c.c2);
        Solve(FTask);
        FView = ViewFor(kWidth, kHeight);
        FBitmap.SetSize(kWidth, kHeight);
        PaintGraph(FBitmap, FTask, FView, PictureOptions());
        FSvg = RenderPicture(TPictureFormat::Svg, FTask, ViewFor(kWidth, kHeight), PictureOptions(),
                             kWidth, kHeight);
        ASSERT_FALSE(FSvg.isEmpty());
        // The picture's size in pixels, as the bitmap's.
        EXPECT_EQ(QSvgRenderer(FSvg).defaultSize(), QSize(kWidth, kHeight));
        FRendered = RenderSvg(FSvg, kWidth, kHeight);
    }

    TTask FTask;
    TGraphView FView;
    TBitmap FBitmap;
    QByteArray FSvg;
    QImage FRendered;
};

// Probes every 3rd pixel that lies 2 pixels or more from any other colour in
// the bitmap: shaded there means shaded in the SVG, white means white. The SVG
// shades the feasible region only; the bitmap's shading of an infeasible
// system's sides is not compared.
TEST_P(SvgAgainstBitmap, ShadedWhereTheBitmapIsShaded) {
    const QImage& bmp = FBitmap.Image();
    const bool feasible = FTask.FTaskSolved || FTask.FTaskInfinite;
    const QRgb green = PixelOfColor(clMoneyGreen), white = PixelOfColor(clWhite);
    long long shaded = 0, plain = 0;
    for (int y = 2; y < kHeight - 2; y += 3)
        for (int x = 2; x < kWidth - 2; x += 3) {
            const QRgb c = bmp.pixel(x, y);
            if (c != green && c != white)
                continue;
            bool uniform = true;
            for (int dy = -2; dy <= 2 && uniform; ++dy)
                for (int dx = -2; dx <= 2 && uniform; ++dx)
                    uniform = bmp.pixel(x + dx, y + dy) == c;
            if (!uniform || (c == green && !feasible))
                continue;
            (c == green ? shaded : plain) += 1;
            ASSERT_TRUE(CloseColor(FRendered.pixel(x, y), c))
                << "pixel (" << x << ", " << y << ") is " << (c == green ? "shaded" : "white")
                << " in the bitmap, " << QColor(FRendered.pixel(x, y)).name().toStdString()
                << " in the SVG";
        }
    EXPECT_GT(plain, 1000);
    const TShadeCount n = CountShading(FBitmap, FTask, FView);
    if (feasible && n.shaded > 1000) {
        EXPECT_GT(shaded, n.shaded / 20);
    }
}

// Along every constraint line, the dark pixels of the SVG lie within one pixel
// of the bitmap's black line: their centres across the line are compared at
// points away from the other lines and the axes, where the bitmap shows the
// whole width of the line.
TEST_P(SvgAgainstBitmap, ConstraintLinesWithinOnePixel) {
    const QImage& bmp = FBitmap.Image();
    const TWorldRect rect = VisibleRectOf(FView);
    const double s = FView.GetGraphScale();
    for (int i = 0; i < FTask.FM; ++i) {
        const double a1 = FTask.A[i][0], a2 = FTask.A[i][1], b = FTask.B[i];
        if (a1 == 0 && a2 == 0)
            continue;
        const TBorderPoints bp = GetBorderPoints(rect, a1, a2, b);
        if (bp.n < 2)
            continue;
        const double x0 = s * bp.P1.x1 + FView.FWidthdiv2, y0 = -s * bp.P1.x2 + FView.FHeightdiv2;
        const double x1 = s * bp.P2.x1 + FView.FWidthdiv2, y1 = -s * bp.P2.x2 + FView.FHeightdiv2;
        const bool across = std::fabs(x1 - x0) >= std::fabs(y1 - y0); // scan columns
        // Pixel distance from (x, y) to the line of constraint j, or to the axes.
        auto nearOther = [&](double x, double y) {
            if (std::fabs(x - FView.FWidthdiv2) < 12 || std::fabs(y - FView.FHeightdiv2) < 12)
                return true;
            for (int j = 0; j < FTask.FM; ++j) {
                const double c1 = FTask.A[j][0], c2 = FTask.A[j][1];
                if (j == i || (c1 == 0 && c2 == 0))
                    continue;
                const double u = (x - FView.FWidthdiv2) / s, v = (FView.FHeightdiv2 - y) / s;
                if (std::fabs(c1 * u + c2 * v - FTask.B[j]) / std::hypot(c1, c2) * s < 12)
                    return true;
            }
            return false;
        };
        int compared = 0;
        for (int k = 1; k < 40; ++k) {
            const double t = k / 40.0;
            const int px = int(std::lround(x0 + (x1 - x0) * t));
            const int py = int(std::lround(y0 + (y1 - y0) * t));
            if (nearOther(px, py))
                continue;
            double bmpSum = 0, bmpN = 0, svgSum = 0, svgW = 0;
            bool clean = true;
            std::string across5; // the window as text, for a failure
            for (int d = -5; d <= 5; ++d) {
                const int x = across ? px : px + d, y = across ? py + d : py;
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) {
                    clean = false;
                    break;
                }
                // Black only: hatch strokes, grid dots and the red lines do not
                // count on either side.
                if (bmp.pixel(x, y) == PixelOfColor(clBlack)) {
                    bmpSum += d;
                    ++bmpN;
                }
                const QRgb r = FRendered.pixel(x, y);
                const double dark = 255 - std::max({qRed(r), qGreen(r), qBlue(r)});
                if (dark > 64) {
                    svgSum += d * dark;
                    svgW += dark;
                }
                across5 += (bmp.pixel(x, y) == PixelOfColor(clBlack) ? "#" : ".") +
                           std::to_string(int(dark)) + " ";
            }
            // A line partly covered (by a hatch stroke, the level line) is not
            // compared.
            if (!clean || bmpN < 2 || bmpN > 3 || svgW == 0)
                continue;
            ++compared;
            EXPECT_LE(std::fabs(bmpSum / bmpN - svgSum / svgW), 1.0)
                << "constraint " << i << " at (" << px << ", " << py << "): " << across5;
        }
        EXPECT_GE(compared, 8) << "constraint " << i;
    }
}

TEST_P(SvgAgainstBitmap, TextsAreTextWithTheTickLabels) {
    const std::multiset<QString> texts = SvgTexts(FSvg);
    for (const QString& label : ExpectedLabels(FView))
        EXPECT_TRUE(texts.count(label)) << label.toStdString();
    // The intercept labels of the first constraint.
    if (FTask.A[0][1] != 0) {
        EXPECT_TRUE(texts.count("A1"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SvgAgainstBitmap,
    testing::Values(TPictureCase{"Bounded", {{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2},
                    TPictureCase{"Unbounded", {{1, -1, LE, 10}, {2, 0, LE, 40}}, 2, 1},
                    TPictureCase{
                        "SinglePoint", {{1, 1, GE, 4}, {1, 0, LE, 2}, {0, 1, LE, 2}}, 2, 1},
                    TPictureCase{"EqualitySegment", {{1, 2, EQ, 4}, {3, 1, LE, 6}}, 1, 1},
                    TPictureCase{"Infeasible", {{2, 1, LE, 2}, {3, 4, GE, 12}}, 3, 2},
                    TPictureCase{"ThroughTheOrigin", {{1, -1, LE, 0}, {2, -1, GE, 0}}, 1, 1}),
    [](const testing::TestParamInfo<TPictureCase>& info) { return info.param.name; });

// The shading of a canvas without pixels lies under what is drawn after it; a
// white box drawn after it (a tick label's) keeps the shading inside the
// region, as a flood fill over the white would have.
TEST(VectorCanvas, ShadedRegionLiesUnderLaterDrawingAndWhiteBoxes) {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        TVectorCanvas c(p, 40, 30);
        EXPECT_EQ(c.Raster(), nullptr);
        c.SetPenColor(clWhite);
        c.SetBrushColor(clWhite);
        c.Rectangle(0, 0, 40, 30);
        c.ShadeRegion({{10, 5}, {30, 5}, {30, 25}, {10, 25}}, clMoneyGreen);
        c.SetPenColor(clBlack);
        c.SetPenWidth(2);
        c.MoveTo(0, 15);
        c.LineTo(40, 15); // across the shaded square
        c.SetPenColor(clWhite);
        c.SetPenWidth(1);
        c.Rectangle(6, 7, 16, 11); // a white box half in the region
        c.Finish();
    }
    EXPECT_EQ(ColorOfPixel(img.pixel(20, 20)), clMoneyGreen);
    EXPECT_EQ(ColorOfPixel(img.pixel(20, 14)), clBlack) << "the line lies over the shading";
    EXPECT_EQ(ColorOfPixel(img.pixel(13, 8)), clMoneyGreen) << "the box keeps the shading";
    EXPECT_EQ(ColorOfPixel(img.pixel(7, 8)), clWhite) << "the box outside the region";
    EXPECT_EQ(ColorOfPixel(img.pixel(5, 20)), clWhite) << "outside the region";
}

// On a canvas without pixels the pass shades the region's polygon once,
// before the grid, and the walks only hatch.
TEST(VectorCanvas, ThePassShadesTheRegionsPolygonBeforeTheGrid) {
    TTask task = MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2);
    Solve(task);
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    TVectorCanvas vector(p, kWidth, kHeight);
    TRecordingCanvas rec(vector);
    TGraphView view = ViewFor(kWidth, kHeight);
    PaintCanvas(rec, task, view, AllOptions());
    vector.Finish();
    const auto calls = rec.Calls({"ShadeRegion", "SetPenStyle(psDot)"});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].rfind("ShadeRegion(", 0), 0u) << calls[0];
    // The region of x1 + x2 <= 4, x1 <= 3 in the first quadrant: four corners.
    EXPECT_EQ(std::count(calls[0].begin(), calls[0].end(), ','), 4);
    EXPECT_TRUE(rec.Calls({"SetBrushColor($C0DCC0)"}).empty()) << "no flood fill";
}

TEST(PictureFormat, FromTheFileNamesExtension) {
    const std::pair<const char*, std::optional<TPictureFormat>> cases[] = {
        {"graph.png", TPictureFormat::Png},
        {"GRAPH.PNG", TPictureFormat::Png},
        {"a/b.Bmp", TPictureFormat::Bmp},
        {"graph.svg", TPictureFormat::Svg},
        {"graph.pdf", TPictureFormat::Pdf},
        {"graph.TeX", TPictureFormat::Tex}, // LaTeX, a TikZ picture
        {"graph.svg.txt", std::nullopt},
        {"graph", std::nullopt},
        {"pdf.d/graph", std::nullopt},
        {"graph.jpeg", std::nullopt},
    };
    for (const auto& [name, format] : cases)
        EXPECT_EQ(PictureFormatOfFileName(QString::fromUtf8(name)), format) << name;
}

std::optional<QString> Tool(const char* name) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

QString RunTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One page of the picture's size at 96 px per inch (684 x 595 px is 513 x
// 446.25 pt; the page keeps whole points and rounds up), its texts as text.
TEST(Pdf, PageSizeAndTexts) {
    TTask task = MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2);
    Solve(task);
    const TGraphView view = ViewFor(kWidth, kHeight);
    const QByteArray pdf =
        RenderPicture(TPictureFormat::Pdf, task, view, AllOptions(), kWidth, kHeight);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const auto m = box.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_NEAR(m.captured(1).toDouble(), 513, 0.01);
    EXPECT_NEAR(m.captured(2).toDouble(), 447, 0.01);

    const auto pdftotext = Tool("pdftotext");
    if (!pdftotext)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    QFile file(dir.filePath("graph.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    const QString text = RunTool(*pdftotext, {"-raw", file.fileName(), "-"});
    const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    TGraphView painted = ViewFor(kWidth, kHeight);
    painted.FGraphScale = AutoGraphScale(task, painted, AllOptions());
    for (const QString& label : ExpectedLabels(painted))
        EXPECT_TRUE(words.contains(label)) << label.toStdString() << " in " << text.toStdString();
}

// A write cut short (here by a file size limit) keeps the old file and leaves
// nothing else behind, for every format.
class FailedWrite : public testing::TestWithParam<TPictureFormat> {};

TEST_P(FailedWrite, KeepsTheOldFile) {
    const TPictureFormat format = GetParam();
    TTask task = MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2);
    Solve(task);
    QTemporaryDir dir;
    const QString name = dir.filePath("graph." + PictureExtension(format));
    {
        QFile old(name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older picture");
    }
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const QString error =
        SavePicture(name, format, task, ViewFor(kWidth, kHeight), AllOptions(), kWidth, kHeight);
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_TRUE(error.contains(name)) << error.toStdString();
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("an older picture"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList(QFileInfo(name).fileName()));

    // Without the limit the picture replaces the old file, of the right kind.
    EXPECT_EQ(
        SavePicture(name, format, task, ViewFor(kWidth, kHeight), AllOptions(), kWidth, kHeight),
        QString());
    QFile written(name);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray head = written.read(8);
    const char* magic = format == TPictureFormat::Png   ? "\x89PNG"
                        : format == TPictureFormat::Bmp ? "BM"
                        : format == TPictureFormat::Pdf ? "%PDF"
                        : format == TPictureFormat::Tex ? "\\documen"
                                                        : "<?xml";
    EXPECT_TRUE(head.startsWith(magic)) << head.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pictures, FailedWrite,
                         testing::Values(TPictureFormat::Png, TPictureFormat::Bmp,
                                         TPictureFormat::Svg, TPictureFormat::Pdf,
                                         TPictureFormat::Tex),
                         [](const testing::TestParamInfo<TPictureFormat>& info) {
                             return PictureExtension(info.param).toStdString();
                         });

} // namespace
} // namespace kv::test
