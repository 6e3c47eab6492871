// How the picture reads: drawn larger in proportion on a larger picture, the
// colour-blind safe palette's marks apart for a deuteranope, dashed pens, no
// white pocket inside the shaded region, a conflicting row without a line
// named, and the growth arrow of a ray that starts outside the view.
#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "GraphFixture.h"
#include "LpFile.h"
#include "Picture.h"
#include "PixelHelpers.h"
#include "RandomCases.h"

namespace kv::test {
namespace {

constexpr int W = 684, H = 595;

// ---- Drawing scale ----

struct TScaleCase {
    int width, height;
    double scale;
};

TEST(DrawScale, FollowsThePictureSizeInQuarterSteps) {
    for (const TScaleCase& c : std::vector<TScaleCase>{{684, 595, 1},
                                                       {800, 600, 1},
                                                       {300, 200, 1},
                                                       {1368, 1190, 2},
                                                       {1920, 1080, 1.75},
                                                       {855, 744, 1.25},
                                                       {4104, 3570, 6}})
        EXPECT_EQ(DesignDrawScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

// The pixels of each colour in a painted picture.
long long CountColour(TBitmap& bmp, TColor colour) {
    const QImage& img = bmp.Image();
    const QRgb p = PixelOfColor(colour);
    long long n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        n += std::count(line, line + img.width(), p);
    }
    return n;
}

// The black run through column cx at row y: the x2 axis's width there.
int BlackRunAt(TBitmap& bmp, int cx, int y) {
    int left = cx, right = cx;
    while (left > 0 && At(bmp, left - 1, y) == clBlack)
        --left;
    while (right + 1 < bmp.Width() && At(bmp, right + 1, y) == clBlack)
        ++right;
    return At(bmp, cx, y) == clBlack ? right - left + 1 : 0;
}

struct TPainted {
    TBitmap bmp;
    TGraphView view;
};

void PaintAt(TPainted& out, const TTask& task, int width, int height, double scale,
             TPaletteKind palette = TPaletteKind::Classic) {
    out.bmp.SetSize(width, height);
    out.view = ViewFor(width, height);
    out.view.FDrawScale = scale;
    TGraphOptions options = AllOptions();
    options.FPalette = palette;
    PaintGraph(out.bmp, task, out.view, options);
}

// A picture twice the design size at drawing scale 2 is the design picture
// twice as large: the axis twice as wide, and every colour of the pass on four
// times as many pixels (lines twice as long and twice as wide, text and rings
// twice the size, the region four times the area).
TEST(DrawScale, DoubleSizePictureIsTheDesignPictureTwiceAsLarge) {
    const TTask worked = WorkedExample();
    TTask infeasible = MakeTask({{1, 1, GE, 6}, {1, 1, LE, 2}}, 1, 1);
    Solve(infeasible);
    for (const TTask* task : std::vector<const TTask*>{&worked, &infeasible}) {
        TPainted small, large;
        PaintAt(small, *task, W, H, 1);
        PaintAt(large, *task, 2 * W, 2 * H, DesignDrawScale(2 * W, 2 * H));
        ASSERT_EQ(large.view.FDrawScale, 2);
        // The x2 axis halfway between the origin and the first grid line up.
        const TGridLayout g1 = GetGridLayout(small.view, W, H);
        const TGridLayout g2 = GetGridLayout(large.view, 2 * W, 2 * H);
        EXPECT_NEAR(g2.roundStep, 2 * g1.roundStep, 1);
        EXPECT_EQ(BlackRunAt(small.bmp, W / 2, H / 2 - g1.roundStep / 2), 3);
        EXPECT_EQ(BlackRunAt(large.bmp, W, H - g2.roundStep / 2), 6);
        const bool answerInfeasible = task->FAnswer.Kind == TAnswerKind::Infeasible;
        std::vector<TColor> colours = {clBlack, clBlue, clRed};
        if (answerInfeasible)
            colours.push_back(clConflict);
        else
            colours.insert(colours.end(), {clMoneyGreen, clGreen, clOptimalSet});
        for (TColor c : colours) {
            const double a = double(CountColour(small.bmp, c));
            const double b = double(CountColour(large.bmp, c));
            ASSERT_GT(a, 0) << std::hex << c;
            // A small mark (a ring) rounds to whole pixels at both sizes.
            const double slack = a < 1000 ? 1.5 : 0.7;
            EXPECT_GT(b / a, 4 - slack) << std::hex << c << ": " << a << " and " << b << " pixels";
            EXPECT_LT(b / a, 4 + slack) << std::hex << c << ": " << a << " and " << b << " pixels";
        }
    }
}

// ---- Dashed pens ----

// The runs of colour c along row y: lengths on and off, starting with the
// first run on.
struct TRuns {
    std::vector<int> on, off;
};
TRuns RunsAlong(TBitmap& bmp, int y, TColor c) {
    TRuns runs;
    int x = 0;
    while (x < bmp.Width() && At(bmp, x, y) != c)
        ++x;
    while (x < bmp.Width()) {
        int n = 0;
        while (x < bmp.Width() && At(bmp, x, y) == c)
            ++n, ++x;
        runs.on.push_back(n);
        int gap = 0;
        while (x < bmp.Width() && At(bmp, x, y) != c)
            ++gap, ++x;
        if (x < bmp.Width())
            runs.off.push_back(gap);
    }
    return runs;
}

TEST(DashedPen, DashesAndDashDotsLeaveGapsAtAnyWidth) {
    for (const int width : {1, 2, 5}) {
        for (const TPenStyle style : {TPenStyle::psDash, TPenStyle::psDashDot}) {
            TBitmap bmp;
            WhiteBitmap(bmp, 300, 30);
            TCanvas& canvas = bmp.Canvas();
            canvas.SetPenColor(clRed);
            canvas.SetPenWidth(width);
            canvas.SetPenStyle(style);
            canvas.MoveTo(0, 15);
            canvas.LineTo(300, 15);
            const TRuns runs = RunsAlong(bmp, 15, clRed);
            ASSERT_GE(runs.on.size(), 8u) << width;
            for (int gap : runs.off)
                EXPECT_GE(gap, 4) << "width " << width;
            const int longest = *std::max_element(runs.on.begin(), runs.on.end());
            const int shortest = *std::min_element(runs.on.begin(), runs.on.end() - 1);
            EXPECT_GE(longest, 12);
            if (style == TPenStyle::psDashDot)
                EXPECT_LE(shortest, width + 1) << "the dot of a dash-dot pen";
            else
                EXPECT_GE(shortest, 12);
            // As wide as the pen across the line.
            int across = 0;
            for (int y = 0; y < 30; ++y)
                across += At(bmp, runs.on.empty() ? 0 : 5, y) == clRed;
            EXPECT_EQ(across, width);
        }
    }
}

// A 1-pixel dashed line, x-major, paints one pixel in each column whose step
// k along it lies on a length on: k * (the line's length / its steps) taken
// modulo the pattern's period, then through the lengths on and off. The
// lines start far left of the image, so the first step drawn is far along
// the pattern, and run long enough for the count of periods to grow; the
// pattern's lengths fall on whole steps at scale 1 and between them at 1.25.
TEST(DashedPen, EachColumnOnOrOffAsItsDistanceAlongTheLineSays) {
    struct TCase {
        TPenStyle style;
        double scale;
        int x0, y0, x1, y1;
    };
    const TCase cases[] = {{TPenStyle::psDash, 1, -1000, 20, 400, 20},
                           {TPenStyle::psDash, 1.25, -100003, 20, 401, 20},
                           {TPenStyle::psDashDot, 1.25, -7771, 3, 400, 37},
                           {TPenStyle::psDashDot, 1, 0, 39, 397, 0},
                           {TPenStyle::psDash, 1.25, 399, 1, -50001, 31}};
    for (const TCase& c : cases) {
        TBitmap bmp;
        WhiteBitmap(bmp, 400, 40);
        TCanvas& canvas = bmp.Canvas();
        canvas.SetDrawScale(c.scale);
        canvas.SetPenColor(clRed);
        canvas.SetPenWidth(1);
        canvas.SetPenStyle(c.style);
        canvas.MoveTo(c.x0, c.y0);
        canvas.LineTo(c.x1, c.y1);
        const std::vector<double> pattern =
            c.style == TPenStyle::psDash
                ? std::vector<double>{12 * c.scale, 6 * c.scale}
                : std::vector<double>{16 * c.scale, 5 * c.scale, c.scale, 5 * c.scale};
        double period = 0;
        for (const double length : pattern)
            period += length;
        const double dx = double(c.x1) - c.x0, dy = double(c.y1) - c.y0;
        const double steps = std::fabs(dx);
        const double stepLength = std::hypot(dx, dy) / steps;
        for (int x = 0; x < bmp.Width(); ++x) {
            const double k = std::fabs(x - double(c.x0));
            bool on = false;
            if (k < steps) { // the end pixel is left out
                double along = std::fmod(k * stepLength, period);
                for (std::size_t i = 0; i < pattern.size(); ++i) {
                    if (along < pattern[i]) {
                        on = i % 2 == 0;
                        break;
                    }
                    along -= pattern[i];
                }
            }
            int painted = 0;
            for (int y = 0; y < bmp.Height(); ++y)
                painted += At(bmp, x, y) == clRed;
            EXPECT_EQ(painted, on ? 1 : 0) << "from x " << c.x0 << ", column " << x;
        }
    }
}

TEST(DashedPen, AScaledDottedPenIsDottedAndScaled) {
    TBitmap bmp;
    WhiteBitmap(bmp, 120, 20);
    TCanvas& canvas = bmp.Canvas();
    canvas.SetDrawScale(2);
    canvas.SetPenColor(clBlue);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(TPenStyle::psDot);
    canvas.SetBrushColor(clWhite);
    canvas.MoveTo(0, 10);
    canvas.LineTo(120, 10);
    const TRuns runs = RunsAlong(bmp, 10, clBlue);
    ASSERT_GE(runs.on.size(), 8u);
    for (std::size_t k = 0; k + 1 < runs.on.size(); ++k) {
        EXPECT_NEAR(runs.on[k], 6, 1);
        EXPECT_NEAR(runs.off[k], 6, 1);
    }
    EXPECT_EQ(At(bmp, 2, 9) == clBlue || At(bmp, 2, 11) == clBlue, true) << "two pixels wide";
}

TEST(DashedPen, VectorPicturesDashTheSafeLevelLineAndConflictingRows) {
    TTask infeasible = MakeTask({{1, 1, GE, 6}, {1, 1, LE, 2}}, 1, 1);
    Solve(infeasible);
    for (const TTask& task : std::vector<TTask>{WorkedExample(), infeasible}) {
        TGraphOptions options = AllOptions();
        const TGraphView view = ViewFor(W, H);
        const QByteArray classic = RenderPicture(TPictureFormat::Svg, task, view, options, W, H);
        options.FPalette = TPaletteKind::ColourBlindSafe;
        const QByteArray safe = RenderPicture(TPictureFormat::Svg, task, view, options, W, H);
        // The grid's dots are dashes of an SVG in both; the safe palette adds
        // the level line's or the conflicting rows' own.
        EXPECT_GT(safe.count("stroke-dasharray"), classic.count("stroke-dasharray"));
    }
}

// ---- Compact PNG ----

// The pictures of kvartalis-cli variants: the PNG decodes to exactly the
// painted pixels, whichever problem (the worked example, an unbounded and an
// infeasible one); a picture of more colours than a palette holds still
// gives a PNG of its size.
TEST(CompactPng, DecodesToThePaintedPixels) {
    TTask unbounded = MakeTask({{1, -1, LE, 2}, {1, 1, GE, 3}}, 1, 1);
    Solve(unbounded);
    TTask infeasible = MakeTask({{1, 1, GE, 6}, {1, 1, LE, 2}}, 1, 1);
    Solve(infeasible);
    for (const TTask& task : std::vector<TTask>{WorkedExample(), unbounded, infeasible}) {
        TBitmap bitmap;
        bitmap.SetSize(W, H);
        TGraphView view = ViewFor(W, H);
        PaintGraph(bitmap, task, view, AllOptions());
        const QImage decoded = QImage::fromData(CompactPng(bitmap.Image()), "PNG");
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), bitmap.Image());
    }
    QImage many(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < many.height(); ++y)
        for (int x = 0; x < many.width(); ++x)
            many.setPixel(x, y, qRgb(x * 6, y * 12, (x * y) % 256));
    const QImage decoded = QImage::fromData(CompactPng(many), "PNG");
    EXPECT_EQ(decoded.size(), many.size());
}

// The bits a pixel follow the colours (1 for 2, 2 for 4, 4 for 16, 8 for 256),
// with rows that end inside a byte (widths not a multiple of 8), runs of one
// colour and lone pixels; the resolution goes along.
TEST(CompactPng, PacksPixelsIntoTheFewestBits) {
    struct TCase {
        int Colours;
        int Width;
        int Bits;
    };
    const TCase cases[] = {{1, 5, 1},  {2, 13, 1}, {3, 7, 2},    {4, 9, 2},  {5, 3, 4},
                           {16, 1, 4}, {17, 6, 8}, {256, 31, 8}, {2, 64, 1}, {16, 66, 4}};
    for (const TCase& c : cases) {
        QImage picture(c.Width, 37, QImage::Format_RGB32);
        picture.setDotsPerMeterX(3780);
        picture.setDotsPerMeterY(2835);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                // Runs on even rows, a new colour each pixel on odd ones; each
                // colour appears somewhere.
                const int k =
                    y % 2 == 0 ? (x / 4 + y) % c.Colours : (x * 7 + y * c.Width) % c.Colours;
                picture.setPixel(x, y, qRgb(k, 255 - k, (k * 37) % 256));
            }
        for (int k = 0; k < c.Colours; ++k)
            picture.setPixel(k % c.Width, 2 * (k / c.Width) % 36 + 1,
                             qRgb(k, 255 - k, (k * 37) % 256));
        const QByteArray png = CompactPng(picture);
        ASSERT_GT(png.size(), 26) << c.Colours << " colours";
        // The header's bit depth (the signature, the chunk's length and type,
        // the width and the height come first).
        EXPECT_EQ(static_cast<int>(static_cast<uchar>(png[24])), c.Bits) << c.Colours << " colours";
        const QImage decoded = QImage::fromData(png, "PNG");
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), picture)
            << c.Colours << " colours, " << c.Width << " wide";
        EXPECT_EQ(decoded.dotsPerMeterX(), 3780);
        EXPECT_EQ(decoded.dotsPerMeterY(), 2835);
    }
}

// ---- Colours for everyone ----

// A colour as a deuteranope sees it (the simulation of Machado, Oliveira and
// Fernandes, 2009, at full severity, on linear RGB), in CIE L*a*b* (D65).
using TLab = std::array<double, 3>;

double Linear(unsigned c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

TLab LabOfLinear(double r, double g, double b) {
    const double x = 0.4124 * r + 0.3576 * g + 0.1805 * b;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = 0.0193 * r + 0.1192 * g + 0.9505 * b;
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
    };
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

TLab Lab(TColor c, bool deuteranope) {
    const double r = Linear(c & 0xFF), g = Linear((c >> 8) & 0xFF), b = Linear((c >> 16) & 0xFF);
    if (!deuteranope)
        return LabOfLinear(r, g, b);
    const auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return LabOfLinear(clamp(0.367322 * r + 0.860646 * g - 0.227968 * b),
                       clamp(0.280085 * r + 0.672501 * g + 0.047413 * b),
                       clamp(-0.011820 * r + 0.042940 * g + 0.968881 * b));
}

double DeltaE(const TLab& a, const TLab& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

struct TMark {
    const char* name;
    TColor colour;
};

std::vector<TMark> Marks(const TGraphPalette& p) {
    return {{"conflict", p.Conflict},
            {"level line", p.LevelLine},
            {"arrow", p.Arrow},
            {"optimum", p.Optimum},
            {"hatching", p.Hatching}};
}

TEST(Palette, ClassicConflictAndLevelLineLookAlikeToADeuteranope) {
    const TGraphPalette& classic = GraphPalette(TPaletteKind::Classic);
    EXPECT_LT(DeltaE(Lab(classic.Conflict, true), Lab(classic.LevelLine, true)), 1.0);
}

// Every two marks a class must tell apart: at least 20 units of CIE76 colour
// difference as a deuteranope sees them and 8 of lightness (so grey print
// keeps them apart); the level line and the conflicting rows have dash
// patterns of their own; grid and hatching differ.
TEST(Palette, SafeMarksDifferForADeuteranopeInColourAndLightness) {
    const TGraphPalette& safe = GraphPalette(TPaletteKind::ColourBlindSafe);
    const std::vector<TMark> marks = Marks(safe);
    for (std::size_t i = 0; i < marks.size(); ++i)
        for (std::size_t j = i + 1; j < marks.size(); ++j) {
            const TLab a = Lab(marks[i].colour, true), b = Lab(marks[j].colour, true);
            EXPECT_GE(DeltaE(a, b), 20) << marks[i].name << " and " << marks[j].name;
            EXPECT_GE(std::fabs(Lab(marks[i].colour, false)[0] - Lab(marks[j].colour, false)[0]), 8)
                << marks[i].name << " and " << marks[j].name;
        }
    EXPECT_NE(safe.Grid, safe.Hatching);
    EXPECT_NE(safe.LevelStyle, TPenStyle::psSolid);
    EXPECT_NE(safe.ConflictStyle, TPenStyle::psSolid);
    EXPECT_NE(safe.LevelStyle, safe.ConflictStyle);
}

TEST(Palette, SafePaletteDrawsItsOwnColours) {
    TPainted p;
    PaintAt(p, WorkedExample(), W, H, 1, TPaletteKind::ColourBlindSafe);
    const TGraphPalette& safe = GraphPalette(TPaletteKind::ColourBlindSafe);
    for (TColor c : {safe.Shading, safe.Hatching, safe.Grid, safe.LevelLine, safe.Arrow,
                     safe.Optimum, safe.OptimalSet})
        EXPECT_GT(CountColour(p.bmp, c), 0) << std::hex << c;
    for (TColor c : {clMoneyGreen, clRed, clBlue})
        EXPECT_EQ(CountColour(p.bmp, c), 0) << std::hex << c;
}

// ---- The region shaded whole ----

// White pixels well inside the region: the pixel's centre at least `margin`
// pixels inside every row's line and both axes. An "=" row leaves no inside.
long long WhiteWellInside(TBitmap& bmp, const TTask& task, const TGraphView& view, double margin) {
    for (int i = 0; i < task.FM; ++i)
        if (task.S[i] == TSign::Equal)
            return 0;
    const double s = view.GetGraphScale();
    long long n = 0;
    const QImage& img = bmp.Image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (ColorOfPixel(img.pixel(x, y)) != clWhite)
                continue;
            TWorldPoint p;
            if (!view.PixelToWorld(x, y, p) || p.x1 * s < margin || p.x2 * s < margin)
                continue;
            bool inside = true;
            for (int i = 0; i < task.FM && inside; ++i) {
                const double a1 = task.A[i][0], a2 = task.A[i][1], b = task.B[i];
                const double norm = std::hypot(a1, a2);
                const double v = a1 * p.x1 + a2 * p.x2 - b;
                if (norm == 0)
                    inside = task.S[i] == TSign::GreaterEqual ? v >= 0 : v <= 0;
                else
                    inside = (task.S[i] == TSign::GreaterEqual ? v : -v) / norm * s >= margin;
            }
            n += inside;
        }
    return n;
}

// A coefficient of a problem a student might enter: small whole numbers and
// halves, zero now and then.
double SmallCoefficient(std::mt19937_64& rng) {
    return std::uniform_int_distribution<int>(-12, 12)(rng) / 2.0;
}

// One to four inequalities; every third problem has a thin strip: its first
// row again, facing the other way, moved by a little into the allowed side.
TTask RandomProblem(std::mt19937_64& rng) {
    TTask t;
    t.FM = std::uniform_int_distribution<int>(1, 4)(rng);
    for (int i = 0; i < t.FM; ++i) {
        t.A.push_back({SmallCoefficient(rng), SmallCoefficient(rng)});
        t.B.push_back(SmallCoefficient(rng) * 2);
        t.S.push_back(rng() % 2 ? GE : LE);
    }
    if (rng() % 3 == 0 && (t.A[0][0] != 0 || t.A[0][1] != 0)) {
        const double width = std::uniform_int_distribution<int>(1, 10)(rng) / 20.0;
        t.A.push_back(t.A[0]);
        t.B.push_back(t.S[0] == LE ? t.B[0] - width : t.B[0] + width);
        t.S.push_back(t.S[0] == LE ? GE : LE);
        ++t.FM;
    }
    t.C = {SmallCoefficient(rng), SmallCoefficient(rng)};
    t.FTaskType = std::uniform_int_distribution<int>(0, 1)(rng);
    return t;
}

TEST(WholeRegion, NoWhitePixelWellInsideTheRegionOfTheExamples) {
    for (const auto& e : std::filesystem::directory_iterator(KV_EXAMPLES_DIR)) {
        if (e.path().extension() != ".lp")
            continue;
        TTask task;
        std::string error;
        ASSERT_TRUE(ReadLpFile(e.path().string(), task, error)) << error;
        Solve(task);
        for (const int slider : {10, 25, 50}) {
            TPainted p;
            p.bmp.SetSize(W, H);
            p.view = ViewFor(W, H, slider);
            PaintGraph(p.bmp, task, p.view, AllOptions());
            EXPECT_EQ(WhiteWellInside(p.bmp, task, p.view, 4), 0)
                << e.path().filename() << ", slider " << slider;
        }
    }
}

TEST(WholeRegion, NoWhitePixelWellInsideTheRegionOfRandomProblems) {
    std::mt19937_64 rng(24);
    long long white = 0;
    int pictures = 0, failures = 0;
    const int iterations = RandomCases(1000);
    for (int iter = 0; iter < iterations; ++iter) {
        TTask t = RandomProblem(rng);
        Solve(t);
        const int w = iter % 2 == 0 ? W : std::uniform_int_distribution<int>(200, 800)(rng);
        const int h = iter % 2 == 0 ? H : std::uniform_int_distribution<int>(200, 800)(rng);
        const int slider = iter % 3 == 0 ? 25 : std::uniform_int_distribution<int>(5, 50)(rng);
        TPainted p;
        p.bmp.SetSize(w, h);
        p.view = ViewFor(w, h, slider);
        TGraphOptions options = AllOptions();
        options.FShowGrid = rng() % 2;
        options.FShowHatching = rng() % 4 != 0;
        PaintGraph(p.bmp, t, p.view, options);
        if (!(t.FTaskSolved || t.FTaskInfinite))
            continue;
        ++pictures;
        const long long n = WhiteWellInside(p.bmp, t, p.view, 4);
        if (n > 0 && failures++ < 5)
            ADD_FAILURE() << n << " white pixels inside the region in iteration " << iter;
        white += n;
    }
    std::printf("white pixels well inside the region: %lld in %d pictures of %d problems\n", white,
                pictures, iterations);
    EXPECT_EQ(white, 0);
    EXPECT_GT(pictures, iterations / 3);
}

// ---- The answer's drawing ----

TEST(ConflictNote, ARowWithoutALineIsNamedInThePicture) {
    TTask task = MakeTask({{1, 1, LE, 4}, {0, 0, EQ, 3}}, 1, 1);
    Solve(task);
    ASSERT_EQ(task.FAnswer.Kind, TAnswerKind::Infeasible);
    TBitmap bmp;
    bmp.SetSize(W, H);
    TRecordingCanvas rec(bmp.Canvas());
    TGraphView view = ViewFor(W, H);
    PaintRecorded(rec, task, view, AllOptions());
    // The tests speak Russian.
    const std::string note = "Ограничение B: 0·x1 + 0·x2 = 3 не выполняется ни в одной точке";
    const auto texts = rec.Calls({"TextOut("});
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const std::string& s) {
        return s.find(note) != std::string::npos;
    });
    ASSERT_NE(it, texts.end());
    // In the lower left corner, inside the picture.
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(it->c_str(), "TextOut(%d,%d,", &x, &y), 2);
    EXPECT_LT(x, 20);
    EXPECT_GT(y, H - 40);
    EXPECT_LT(y, H - 14);

    // Without the answer's conflicting rows there is no note.
    TGraphOptions off = AllOptions();
    off.FShowConflictingRows = false;
    TRecordingCanvas plain(bmp.Canvas());
    PaintRecorded(plain, task, view, off);
    for (const std::string& s : plain.Calls({"TextOut("}))
        EXPECT_EQ(s.find("0·x1 + 0·x2"), std::string::npos) << s;
}

// An answer whose ray starts left of the view and runs into it: the arrow
// starts where the ray enters the view (the left edge), along the ray's row.
TEST(GrowthArrow, StartsWhereARayFromOutsideEntersTheView) {
    TTask task = MakeTask({{0, 1, LE, 2}}, 1, 0);
    Solve(task);
    TAnswer answer;
    answer.Kind = TAnswerKind::Unbounded;
    answer.Points = {{-1e3, 1}};
    answer.Direction = {1, 0};
    task.FAnswer = answer;
    TBitmap bmp;
    WhiteBitmap(bmp, W, H);
    TGraphView view = ViewFor(W, H);
    view.FGraphScale = 20;
    TGraphOptions options = AllOptions();
    DrawAnswer(bmp.Canvas(), task, view, options);
    int x0 = 0, y0 = 0;
    ASSERT_TRUE(view.WorldToPixel(0, 1, x0, y0));
    int arrow = 0;
    for (int x = 0; x < W; ++x)
        arrow += At(bmp, x, y0) == clOptimalSet;
    EXPECT_GT(arrow, 60);
    EXPECT_EQ(At(bmp, 1, y0), clOptimalSet) << "from the left edge";
}

} // namespace
} // namespace kv::test
