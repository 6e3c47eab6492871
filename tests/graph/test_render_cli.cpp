// kvartalis-cli render, run as a process on small problem files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Tests the command-line renderer from outside, judging it by its exit code and the picture it
// leaves. The fixture writes small problem files into a temporary directory; RunCli starts the
// program with "render" in front of the arguments and hands back the code and the error text in a
// TRun. The tests then read the picture back and compare exact pixel colours, or search an SVG as
// text. The exit code is checked before the picture, since the picture means nothing if the run
// failed.
struct TRun {
    int exitCode = -1;
    QString err;
};

TRun RunCli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(KV_CLI_PATH), QStringList{"render"} + args);
    TRun r;
    // Two minutes at most. A program that cannot start or does not finish leaves exitCode at -1,
    // which no test expects.
    if (!p.waitForFinished(120000))
        return r;
    // The process's own code counts only after a normal exit; a crash becomes -2, so it cannot
    // pass for one of the codes 0, 1 and 2.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

class RenderCli : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a directory.
        ASSERT_TRUE(FDir.isValid());
        // The region's corners are (0; 0), (4; 0), (1; 3) and (0; 2). The objective is 12 at (4;
        // 0) and 9 at (1; 3); several tests rely on these points.
        Write("example.lp", "maximize\n obj: 3 x1 + 2 x2\nsubject to\n A: x1 + x2 <= 4\n"
                            " B: x1 - x2 >= -2\nend\n");
        // The objective breaks off after its plus sign, so reading the file must fail.
        Write("broken.lp", "maximize\n obj: 3 x1 + \nsubject to\nend\n");
    }
    QString Path(const char* name) const { return FDir.filePath(QString::fromLatin1(name)); }
    void Write(const char* name, const char* text) {
        // The file is closed when f goes out of scope, so the text is on disk before the program
        // starts.
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Removed with its contents after the test. Each test has its own fixture, so file names may
    // repeat between tests.
    QTemporaryDir FDir;
};

TEST_F(RenderCli, DefaultPictureIsTheDesignSize) {
    const TRun r = RunCli({Path("example.lp"), "--out", Path("out.bmp")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage img(Path("out.bmp"));
    ASSERT_FALSE(img.isNull());
    // The origin is at the middle, (342, 297); four units of 37 pixels to the right give column
    // 342 + 148 = 490.
    EXPECT_EQ(img.size(), QSize(684, 595));
    // The optimum (4, 0) at scale 37 is the green disc at (490, 297).
    EXPECT_EQ(img.pixel(490, 297), qRgb(0, 128, 0));
}

TEST_F(RenderCli, PngWithSizeScaleAndOptions) {
    // Also covers the "--out=" form, an extension in capitals, and 50 as an accepted scale, where
    // ExitCodes has 51 refused.
    const TRun r =
        RunCli({Path("example.lp"), "--out=" + Path("out.PNG"), "--size", "300x200", "--scale",
                "50", "--no-grid", "--no-vector", "--no-shading", "--no-hatching"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile f(Path("out.PNG"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The first bytes of the PNG signature show that the format really followed the extension.
    EXPECT_EQ(f.read(4), QByteArray("\x89PNG"));
    f.close();
    const QImage img(Path("out.PNG"));
    EXPECT_EQ(img.size(), QSize(300, 200));
    // Without shading nothing is money green.
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    int shaded = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            shaded += rgb.pixel(x, y) == qRgb(192, 220, 192);
    EXPECT_EQ(shaded, 0);
}

// Twice the design size draws twice as large: the optimum's disc where the
// design picture has it, doubled, and the x2 axis six pixels wide (three at
// the design size).
TEST_F(RenderCli, LargerPictureDrawsInProportion) {
    const TRun r = RunCli({Path("example.lp"), "--out", Path("big.png"), "--size", "1368x1190"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage img = QImage(Path("big.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(img.size(), QSize(1368, 1190));
    EXPECT_EQ(img.pixel(980, 595), qRgb(0, 128, 0));
    // Ten columns either side of the axis at 684. One unit is 74 pixels here, so the row 37 above
    // the origin stays clear of the x1 axis.
    int axis = 0;
    for (int x = 674; x <= 694; ++x)
        axis += img.pixel(x, 595 - 37) == qRgb(0, 0, 0);
    EXPECT_EQ(axis, 6);
}

// The colour-blind safe colours: none of the classic shading, the safe one
// instead.
TEST_F(RenderCli, SafeColours) {
    const TRun r = RunCli({Path("example.lp"), "--out", Path("safe.png"), "--colours", "safe"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage img = QImage(Path("safe.png")).convertToFormat(QImage::Format_RGB32);
    int classic = 0, safe = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            classic += img.pixel(x, y) == qRgb(192, 220, 192);
            safe += img.pixel(x, y) == qRgb(204, 229, 245);
        }
    EXPECT_EQ(classic, 0);
    // The region covers 7 square units, about 7 * 37 * 37 = 9583 pixels; the bound leaves room for
    // the lines and hatching drawn over it.
    EXPECT_GT(safe, 5000);
}

TEST_F(RenderCli, ExitCodes) {
    // Code 2 stands for a command line that is refused, 1 for a file that cannot be read or
    // written, 0 for success.
    struct Case {
        const char* name;
        QStringList args;
        int code;
    } cases[] = {
        {"no arguments", {}, 2},
        {"no output", {Path("example.lp")}, 2},
        {"wrong extension", {Path("example.lp"), "--out", Path("out.jpg")}, 2},
        {"bad size", {Path("example.lp"), "--out", Path("o.bmp"), "--size", "0x10"}, 2},
        {"huge size", {Path("example.lp"), "--out", Path("o.bmp"), "--size", "99999x99999"}, 2},
        {"bad scale", {Path("example.lp"), "--out", Path("o.bmp"), "--scale", "51"}, 2},
        {"bad colours", {Path("example.lp"), "--out", Path("o.bmp"), "--colours", "red"}, 2},
        {"no more passes", {Path("example.lp"), "--out", Path("o.bmp"), "--passes", "2"}, 2},
        {"unknown option", {Path("example.lp"), "--out", Path("o.bmp"), "--frobnicate"}, 2},
        {"two files", {Path("example.lp"), Path("example.lp"), "--out", Path("o.bmp")}, 2},
        {"missing file", {Path("nothing.lp"), "--out", Path("o.bmp")}, 1},
        {"broken file", {Path("broken.lp"), "--out", Path("o.bmp")}, 1},
        {"unwritable picture", {Path("example.lp"), "--out", "/nonexistent-dir/o.bmp"}, 1},
        {"help", {"--help"}, 0},
    };
    for (const Case& c : cases) {
        const TRun r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.name << ": " << r.err.toStdString();
    }
    // The failing cases share this output name, so one look after the loop shows that none of them
    // left a picture behind.
    EXPECT_FALSE(QFile::exists(Path("o.bmp")));
}

TEST_F(RenderCli, OverflowInTheSolveStillWritesThePicture) {
    // Row A meets the x1 axis at 1e300 / 1e-300 = 1e600, beyond the range of a double.
    Write("overflow.lp", "maximize\n obj: 1e308 x1 + 1e308 x2\nsubject to\n"
                         " A: 1e-300 x1 + 1e-300 x2 <= 1e300\n B: x1 - 1e-300 x2 <= 1e300\nend\n");
    const TRun r = RunCli({Path("overflow.lp"), "--out", Path("big.png")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QImage(Path("big.png")).size(), QSize(684, 595));
}

} // namespace

// Row A is parallel to the level lines, so the objective is 10 at both ends of the edge.
TEST_F(RenderCli, NoAnswerLeavesTheAnswersDrawingOut) {
    // The whole edge from (0; 2.5) to (3; 1) is optimal: drawn thick in the
    // optimal set's colour, unless --no-answer.
    Write("edge.lp", "maximize\n obj: 2 x1 + 4 x2\nsubject to\n A: x1 + 2 x2 <= 5\n"
                     " B: x1 + x2 <= 4\nend\n");
    const auto countOptimalSet = [](const QString& file) {
        const QImage img = QImage(file).convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixel(x, y) == qRgb(0x8B, 0x00, 0x8B);
        return n;
    };
    ASSERT_EQ(RunCli({Path("edge.lp"), "--out", Path("with.png")}).exitCode, 0);
    // This check gives the zero count below its meaning: a picture that failed to load has no rows
    // and would count 0 too.
    ASSERT_EQ(RunCli({Path("edge.lp"), "--out", Path("without.png"), "--no-answer"}).exitCode, 0);
    // The edge is about 3.35 units or 124 pixels long, so 500 pixels take a stroke some four
    // pixels thick.
    EXPECT_GT(countOptimalSet(Path("with.png")), 500);
    EXPECT_EQ(countOptimalSet(Path("without.png")), 0);
}

// The View menu's labels are options of the picture, off unless asked for;
// an SVG holds them as text. The example's optimum is f* = 12 at (4; 0).
TEST_F(RenderCli, OptionalLabelsAsOptions) {
    // Renders with the extra options and returns the whole SVG. The checks inside are EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    const auto texts = [&](const QStringList& options) {
        const TRun r = RunCli(QStringList{Path("example.lp"), "--out", Path("out.svg")} + options);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QFile f(Path("out.svg"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    };
    const QString plain = texts({});
    for (const char* s : {"f* = 12", "(1; 3)", "Feasible region"})
        EXPECT_FALSE(plain.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(texts({"--optimum-value"}).contains("f* = 12"));
    EXPECT_TRUE(texts({"--vertex-coordinates"}).contains("(1; 3)"));
    EXPECT_TRUE(texts({"--legend", "--lang", "en"}).contains("Feasible region"));
    EXPECT_TRUE(texts({"--legend", "--lang", "ru"})
                    .contains(QString::fromUtf8("Область допустимых решений")));
    // A bare "A" could occur anywhere in the markup, so the pattern asks for a text element
    // holding nothing else.
    static const QRegularExpression rowA(QStringLiteral("<text[^>]*>\\s*A\\s*</text>"));
    EXPECT_FALSE(plain.contains(rowA));
    EXPECT_TRUE(texts({"--row-names"}).contains(rowA));
}

// The solution pictures of kvartalis-cli variants show what the solve draws:
// the optimum marker and the optimal vertex's ring.
TEST_F(RenderCli, VariantSolutionPicturesShowTheSolvedProblem) {
    // RunCli puts "render" first, so this other command needs a process of its own.
    QProcess p;
    const QString out = Path("variants");
    p.start(QStringLiteral(KV_CLI_PATH),
            {"variants", "--count", "3", "--kind", "unique", "--seed", "5", "--out", out});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    for (int k = 1; k <= 3; ++k) {
        // The zero before the number is literal, which fits numbers up to 9: k = 1 gives
        // variant-01-solution.png.
        const QString file = QString("%1/variant-0%2-solution.png").arg(out).arg(k);
        const QImage img = QImage(file).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(img.isNull()) << file.toStdString();
        int marker = 0, ring = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                marker += img.pixel(x, y) == qRgb(0, 128, 0);
                ring += img.pixel(x, y) == qRgb(0x8B, 0x00, 0x8B);
            }
        // The optimum's place differs between problems, so only the presence of its colours is
        // checked, not a position.
        EXPECT_GT(marker, 0) << file.toStdString();
        EXPECT_GT(ring, 0) << file.toStdString();
    }
}
