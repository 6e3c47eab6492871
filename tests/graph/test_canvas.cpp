// Pixel probes of the canvas on tiny bitmaps: the behaviours the drawing
// relies on (line ends, dotted pens, wide pens, rectangles, text boxes, the
// flood fill) and the BMP file.
#include <gtest/gtest.h>

#include <ostream>

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "Fonts.h"
#include "ImageCanvas.h"
#include "PixelHelpers.h"
#include "ReplaceFileDevice.h"

using namespace kv;
using namespace kv::test;

TEST(Canvas, NewBitmapStartsWithBlackPenWhiteBrushRegularFont) {
    TBitmap bmp;
    EXPECT_EQ(bmp.Width(), 0);
    EXPECT_EQ(bmp.Height(), 0);
    TCanvas& c = bmp.Canvas();
    EXPECT_EQ(c.PenColor(), clBlack);
    EXPECT_EQ(c.PenWidth(), 1);
    EXPECT_EQ(c.PenStyle(), TPenStyle::psSolid);
    EXPECT_EQ(c.BrushColor(), clWhite);
    EXPECT_EQ(c.BrushStyle(), TBrushStyle::bsSolid);
    EXPECT_EQ(c.FontColor(), clBlack);
    EXPECT_FALSE(c.FontBold());
    // Drawing on the empty bitmap does nothing and does not fail.
    c.MoveTo(0, 0);
    c.LineTo(10, 10);
    c.Rectangle(0, 0, 5, 5);
    c.Ellipse(0, 0, 5, 5);
    c.TextOut(0, 0, "x");
    c.Raster()->FloodFill(0, 0, clWhite);
    EXPECT_EQ(c.Raster()->Pixel(0, 0), kNoPixel);
}

TEST(Canvas, SettingsPersistAcrossResize) {
    TBitmap bmp;
    bmp.SetSize(10, 10);
    bmp.Canvas().SetPenWidth(3);
    bmp.Canvas().SetFontBold(true);
    bmp.SetSize(20, 5);
    EXPECT_EQ(bmp.Canvas().PenWidth(), 3);
    EXPECT_TRUE(bmp.Canvas().FontBold());
    EXPECT_EQ(bmp.Canvas().Width(), 20);
}

TEST(Canvas, BrushColourMakesAClearBrushSolid) {
    TBitmap bmp;
    TCanvas& c = bmp.Canvas();
    c.SetBrushStyle(TBrushStyle::bsClear);
    c.SetBrushColor(clRed);
    EXPECT_EQ(c.BrushStyle(), TBrushStyle::bsSolid);
    EXPECT_EQ(c.BrushColor(), clRed);
}

struct LineCase {
    const char* name;
    // Tests are listed by the case name, not by the bytes of the case.
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
    int x0, y0, x1, y1;
    std::vector<std::pair<int, int>> painted; // in order from the start
};

class ThinLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ThinLine, PaintsEveryPixelButTheLast) {
    const LineCase& lc = GetParam();
    TBitmap bmp;
    WhiteBitmap(bmp, 8, 8);
    bmp.Canvas().MoveTo(lc.x0, lc.y0);
    bmp.Canvas().LineTo(lc.x1, lc.y1);
    int black = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            black += At(bmp, x, y) == clBlack;
    EXPECT_EQ(black, static_cast<int>(lc.painted.size())) << Picture(bmp);
    for (auto [x, y] : lc.painted)
        EXPECT_EQ(At(bmp, x, y), clBlack) << x << "," << y << "\n" << Picture(bmp);
    if (lc.x1 >= 0 && lc.x1 < 8 && lc.y1 >= 0 && lc.y1 < 8) {
        EXPECT_EQ(At(bmp, lc.x1, lc.y1), clWhite) << "end pixel painted\n" << Picture(bmp);
    }
    // The pen is left at the end: a line from there to there paints nothing.
    const QImage before = bmp.Image();
    bmp.Canvas().LineTo(lc.x1, lc.y1);
    EXPECT_EQ(bmp.Image(), before) << Picture(bmp);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, ThinLine,
    ::testing::Values(
        LineCase{"Horizontal", 1, 1, 5, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        LineCase{"Leftwards", 5, 2, 1, 2, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
        LineCase{"Vertical", 3, 6, 3, 3, {{3, 6}, {3, 5}, {3, 4}}},
        LineCase{"Diagonal", 0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        LineCase{"ShallowSlope", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        LineCase{"ZeroLength", 2, 2, 2, 2, {}},
        // Coordinates far outside: the visible part is the same row.
        LineCase{"FarEnds",
                 INT_MIN,
                 7,
                 INT_MAX,
                 7,
                 {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}},
        LineCase{"FarDiagonal",
                 -1000000000,
                 -1000000000,
                 1000000000,
                 1000000000,
                 {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, DottedPenIsThreeOnThreeOffWithGapsInTheBrushColour) {
    TBitmap bmp;
    WhiteBitmap(bmp, 14, 2);
    TCanvas& c = bmp.Canvas();
    c.SetPenColor(clBlue);
    c.SetPenStyle(TPenStyle::psDot);
    c.SetBrushStyle(TBrushStyle::bsClear);
    c.MoveTo(0, 0);
    c.LineTo(14, 0);
    c.SetBrushColor(clRed); // solid: the gaps take the brush colour
    c.MoveTo(0, 1);
    c.LineTo(14, 1);
    EXPECT_EQ(Picture(bmp), "bbb...bbb...bb\n"
                            "bbbrrrbbbrrrbb\n");
}

TEST(Canvas, WidePenDrawsSolidWhateverItsStyle) {
    TBitmap bmp;
    WhiteBitmap(bmp, 14, 5);
    TCanvas& c = bmp.Canvas();
    c.SetPenStyle(TPenStyle::psDot);
    c.SetPenWidth(3);
    c.MoveTo(1, 2);
    c.LineTo(10, 2);
    // Square ends: the 3-pixel stamp also covers both end points.
    EXPECT_EQ(Picture(bmp), "..............\n"
                            "############..\n"
                            "############..\n"
                            "############..\n"
                            "..............\n");
}

TEST(Canvas, RectangleCoversLeftToRightMinusOne) {
    TBitmap bmp;
    WhiteBitmap(bmp, 8, 6);
    TCanvas& c = bmp.Canvas();
    c.SetPenColor(clRed);
    c.SetBrushColor(clMoneyGreen);
    c.MoveTo(7, 5);
    c.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Picture(bmp), "........\n"
                            ".rrrrr..\n"
                            ".rgggr..\n"
                            ".rgggr..\n"
                            ".rrrrr..\n"
                            "........\n");
    // The pen position is not moved by a rectangle: a line goes on from (7, 5).
    c.LineTo(7, 0);
    EXPECT_EQ(Picture(bmp), "........\n"
                            ".rrrrr.r\n"
                            ".rgggr.r\n"
                            ".rgggr.r\n"
                            ".rrrrr.r\n"
                            ".......r\n");
}

TEST(Canvas, PaintRectangleWhitensEverythingWhateverThePen) {
    TBitmap bmp;
    bmp.SetSize(9, 7);
    TCanvas& c = bmp.Canvas();
    c.SetBrushColor(clBlack);
    c.Rectangle(0, 0, 9, 7);
    c.SetPenWidth(3);
    c.SetPenStyle(TPenStyle::psDot);
    c.SetPenColor(clWhite);
    c.SetBrushColor(clWhite);
    c.Rectangle(0, 0, 9, 7);
    std::string white;
    for (int y = 0; y < 7; ++y)
        white += ".........\n";
    EXPECT_EQ(Picture(bmp), white);
}

TEST(Canvas, TextTopLeftAtThePointOnABrushBox) {
    TBitmap bmp;
    WhiteBitmap(bmp, 60, 30);
    TCanvas& c = bmp.Canvas();
    c.SetBrushColor(clMoneyGreen);
    c.SetFontColor(clRed);
    c.TextOut(10, 5, "A1");
    // The box starts exactly at (10, 5): nothing above or to the left.
    EXPECT_EQ(At(bmp, 10, 5), clMoneyGreen);
    EXPECT_EQ(At(bmp, 9, 5), clWhite);
    EXPECT_EQ(At(bmp, 10, 4), clWhite);
    // Every pixel is white, box colour or text colour: no antialiasing.
    int red = 0, other = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            const TColor p = At(bmp, x, y);
            red += p == clRed;
            other += p != clRed && p != clWhite && p != clMoneyGreen;
        }
    EXPECT_GT(red, 5);
    EXPECT_EQ(other, 0) << Picture(bmp);
}

TEST(Canvas, TextWithAClearBrushHasNoBox) {
    TBitmap bmp;
    WhiteBitmap(bmp, 40, 20);
    TCanvas& c = bmp.Canvas();
    c.SetBrushColor(clBlue);
    c.Rectangle(0, 0, 40, 20);
    c.SetBrushStyle(TBrushStyle::bsClear);
    c.SetFontColor(clRed);
    c.SetFontBold(true);
    c.TextOut(2, 2, "B2");
    int red = 0, other = 0;
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 39; ++x) {
            const TColor p = At(bmp, x, y);
            red += p == clRed;
            other += p != clRed && p != clBlue;
        }
    EXPECT_GT(red, 5);
    EXPECT_EQ(other, 0) << Picture(bmp);
}

TEST(Canvas, EllipseRingIsHollowWithAClearBrushAndFilledWithASolidOne) {
    TBitmap bmp;
    WhiteBitmap(bmp, 23, 11);
    TCanvas& c = bmp.Canvas();
    c.SetPenWidth(2);
    c.SetBrushStyle(TBrushStyle::bsClear);
    c.Ellipse(1, 1, 9, 9);
    c.SetPenColor(clGreen);
    c.SetBrushColor(clGreen);
    c.Ellipse(12, 1, 20, 9);
    EXPECT_EQ(At(bmp, 4, 4), clWhite) << Picture(bmp);
    EXPECT_EQ(At(bmp, 15, 4), clGreen) << Picture(bmp);
    // The outline stays within a pen's half-width of the boxes (columns 1..8
    // and 12..19): column 10 and row 10 are untouched.
    for (int y = 0; y < 11; ++y)
        EXPECT_EQ(At(bmp, 10, y), clWhite) << Picture(bmp);
    for (int x = 0; x < 23; ++x)
        EXPECT_EQ(At(bmp, x, 10), clWhite) << Picture(bmp);
}

TEST(Canvas, PixelOutsideReadsAsNoColour) {
    TBitmap bmp;
    WhiteBitmap(bmp, 3, 3);
    TImageCanvas& c = *bmp.Canvas().Raster();
    EXPECT_EQ(c.Pixel(0, 0), clWhite);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {INT_MIN, INT_MAX}})
        EXPECT_EQ(c.Pixel(x, y), kNoPixel);
    Dot(c, 2, 2, clMoneyGreen);
    EXPECT_EQ(c.Pixel(2, 2), clMoneyGreen);
}

// The fill of the shading: bounded by lines and by 1-pixel diagonal strokes
// (4-connected), running through the white gaps of dotted grid lines.
TEST(Canvas, FloodFillIsBoundedByLinesAndStrokesAndCrossesDottedGaps) {
    TBitmap bmp;
    WhiteBitmap(bmp, 16, 10);
    TImageCanvas& c = *bmp.Canvas().Raster();
    // A dotted grid line across the middle, gaps white.
    c.SetPenColor(clBlue);
    c.SetPenStyle(TPenStyle::psDot);
    c.MoveTo(0, 5);
    c.LineTo(16, 5);
    // A solid black wall at column 8.
    c.SetPenStyle(TPenStyle::psSolid);
    c.SetPenColor(clBlack);
    c.MoveTo(8, 0);
    c.LineTo(8, 10);
    // A blue diagonal stroke cutting off the top-left corner.
    c.SetPenColor(clBlue);
    c.MoveTo(0, 3);
    c.LineTo(4, -1);
    c.SetBrushColor(clMoneyGreen);
    c.FloodFill(6, 8, clWhite);
    EXPECT_EQ(Picture(bmp), "...bgggg#.......\n"
                            "..bggggg#.......\n"
                            ".bgggggg#.......\n"
                            "bggggggg#.......\n"
                            "gggggggg#.......\n"
                            "bbbgggbb#...bbb.\n"
                            "gggggggg#.......\n"
                            "gggggggg#.......\n"
                            "gggggggg#.......\n"
                            "gggggggg#.......\n");
}

TEST(Canvas, FloodFillDoesNothingOffTheSurfaceOrOutside) {
    TBitmap bmp;
    WhiteBitmap(bmp, 4, 4);
    TImageCanvas& c = *bmp.Canvas().Raster();
    Dot(c, 1, 1, clBlack);
    c.SetBrushColor(clMoneyGreen);
    c.FloodFill(1, 1, clWhite); // start pixel not white
    c.FloodFill(-1, 2, clWhite);
    c.FloodFill(2, 4, clWhite);
    EXPECT_EQ(Picture(bmp), "....\n.#..\n....\n....\n");
    c.SetBrushStyle(TBrushStyle::bsClear); // a clear brush fills nothing
    c.FloodFill(0, 0, clWhite);
    EXPECT_EQ(Picture(bmp), "....\n.#..\n....\n....\n");
    c.SetBrushColor(clWhite); // same colour as the surface: nothing to do
    c.FloodFill(0, 0, clWhite);
    EXPECT_EQ(Picture(bmp), "....\n.#..\n....\n....\n");
}

TEST(Bitmap, SavedBmpReadsBackAsTheBitmap) {
    TBitmap bmp;
    WhiteBitmap(bmp, 13, 7); // an odd width exercises the row padding
    TCanvas& c = bmp.Canvas();
    c.SetPenColor(clRed);
    c.MoveTo(0, 0);
    c.LineTo(13, 7);
    Dot(c, 12, 0, clMoneyGreen);
    Dot(c, 0, 6, clBlue);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("picture.bmp");
    // As the window saves: the picture's BMP through a new file and a rename.
    WriteReplacing(file, [&bmp](QIODevice& f) { return bmp.Image().save(&f, "BMP"); });
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(30);
    EXPECT_EQ(head.left(2), QByteArray("BM"));
    EXPECT_EQ(static_cast<unsigned char>(head[28]), 24u) << "bits per pixel";
    QImage back(file);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), bmp.Image());
}

// A wide line is the union of width x width squares (left/top half the larger
// for even widths) centred on the pixels of the 1-pixel line walked along
// growing major coordinate, both ends included; checked against that model on
// lines of every octant, also running off the bitmap.
TEST(Canvas, WideLineIsTheUnionOfSquaresOnTheThinLine) {
    const int W = 40, H = 30;
    const int ends[][4] = {{3, 4, 35, 20},  {35, 20, 3, 4},  {5, 25, 30, 2},   {20, 2, 24, 28},
                           {24, 28, 20, 2}, {-10, 5, 50, 9}, {10, -5, 12, 40}, {2, 2, 30, 29},
                           {30, 29, 2, 2},  {7, 7, 8, 20},   {0, 0, 39, 1}};
    for (int width : {2, 3, 4}) {
        for (const auto& e : ends) {
            TBitmap bmp;
            WhiteBitmap(bmp, W, H);
            bmp.Canvas().SetPenWidth(width);
            bmp.Canvas().MoveTo(e[0], e[1]);
            bmp.Canvas().LineTo(e[2], e[3]);

            std::vector<std::string> model(H, std::string(W, '.'));
            int x0 = e[0], y0 = e[1], x1 = e[2], y1 = e[3];
            const bool xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
            if ((xMajor ? x1 - x0 : y1 - y0) < 0) {
                std::swap(x0, x1);
                std::swap(y0, y1);
            }
            const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
            const int maLen = n, miLen = xMajor ? std::abs(y1 - y0) : std::abs(x1 - x0);
            const int miStep = (xMajor ? y1 - y0 : x1 - x0) < 0 ? -1 : 1;
            const int before = width / 2, after = width - 1 - before;
            for (int k = 0; k <= n; ++k) {
                const int off = (2 * k * miLen + maLen - 1) / (2 * maLen);
                const int cx = xMajor ? x0 + k : x0 + miStep * off;
                const int cy = xMajor ? y0 + miStep * off : y0 + k;
                for (int y = cy - before; y <= cy + after; ++y)
                    for (int x = cx - before; x <= cx + after; ++x)
                        if (x >= 0 && x < W && y >= 0 && y < H)
                            model[y][x] = '#';
            }
            std::string expected;
            for (const std::string& row : model)
                expected += row + "\n";
            EXPECT_EQ(Picture(bmp), expected) << "width " << width << " from (" << e[0] << ","
                                              << e[1] << ") to (" << e[2] << "," << e[3] << ")";
        }
    }
}

// Ellipses of a wide pen are centred on their box: the pen's pixels and the
// brush's are mirror images about the box's centre both ways, so the outline
// sticks out of the box equally on every side (rings at intercepts, the
// optimum's disc).
struct WideEllipseCase {
    const char* name;
    // Tests are listed by the case name, not by the bytes of the case.
    friend void PrintTo(const WideEllipseCase& c, std::ostream* os) { *os << c.name; }
    int penWidth;
    int left, top, right, bottom;
    bool solid;
};

class WideEllipse : public ::testing::TestWithParam<WideEllipseCase> {};

TEST_P(WideEllipse, IsSymmetricAboutTheCentreOfItsBox) {
    const WideEllipseCase& c = GetParam();
    TBitmap bmp;
    WhiteBitmap(bmp, 30, 30);
    TCanvas& canvas = bmp.Canvas();
    canvas.SetPenWidth(c.penWidth);
    canvas.SetPenColor(clBlack);
    if (c.solid)
        canvas.SetBrushColor(clGreen);
    else
        canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.Ellipse(c.left, c.top, c.right, c.bottom);
    int minX = 30, maxX = -1, minY = 30, maxY = -1, pen = 0;
    // A window around the box, itself symmetric about the box's centre; the
    // rest of the bitmap stays white.
    constexpr int kMargin = 4;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const TColor p = At(bmp, x, y);
            if (x < c.left - kMargin || x > c.right - 1 + kMargin || y < c.top - kMargin ||
                y > c.bottom - 1 + kMargin) {
                EXPECT_EQ(p, clWhite) << "(" << x << ", " << y << ")\n" << Picture(bmp);
                continue;
            }
            // Mirror images about the centre (left + right - 1) / 2.
            const int mx = c.left + c.right - 1 - x, my = c.top + c.bottom - 1 - y;
            EXPECT_EQ(p, At(bmp, mx, y)) << "(" << x << ", " << y << ")\n" << Picture(bmp);
            EXPECT_EQ(p, At(bmp, x, my)) << "(" << x << ", " << y << ")\n" << Picture(bmp);
            if (p == clBlack) {
                ++pen;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    ASSERT_GT(pen, 0);
    // Within half a pen's width of the box.
    const int reach = c.penWidth / 2;
    EXPECT_GE(minX, c.left - reach);
    EXPECT_LE(maxX, c.right - 1 + reach);
    EXPECT_GE(minY, c.top - reach);
    EXPECT_LE(maxY, c.bottom - 1 + reach);
    // The middle is the brush's, or white with a clear brush.
    const int cx = (c.left + c.right) / 2, cy = (c.top + c.bottom) / 2;
    EXPECT_EQ(At(bmp, cx, cy), c.solid ? clGreen : clWhite) << Picture(bmp);
}

INSTANTIATE_TEST_SUITE_P(Canvas, WideEllipse,
                         ::testing::Values(WideEllipseCase{"RingOfTwo", 2, 10, 10, 16, 16, false},
                                           WideEllipseCase{"RingOfThree", 3, 10, 10, 16, 16, false},
                                           WideEllipseCase{"DiscOfTwo", 2, 10, 10, 16, 16, true},
                                           WideEllipseCase{"DiscOfThree", 3, 10, 10, 16, 16, true},
                                           WideEllipseCase{"OddBoxPenFour", 4, 8, 9, 19, 18, false},
                                           WideEllipseCase{"FlatBoxPenThree", 3, 6, 11, 22, 19,
                                                           true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bold text is the regular face made heavier, Cyrillic included: each glyph
// in bold covers every pixel it covers in regular, and more. (A bold face whose
// glyphs Qt cannot draw falls back to another family: a glyph of another shape.)
TEST(Canvas, BoldGlyphsAreTheRegularGlyphsMadeHeavier) {
    if (!HaveProgramFont())
        GTEST_SKIP() << "the wine fonts are not installed";
    for (const char* glyph : {"К", "ж", "Ы", "A", "2"}) {
        TBitmap bmp[2];
        for (int b = 0; b < 2; ++b) {
            WhiteBitmap(bmp[b], 20, 20);
            bmp[b].Canvas().SetFontBold(b == 1);
            bmp[b].Canvas().TextOut(4, 2, glyph);
        }
        int regular = 0, bold = 0, lost = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool r = At(bmp[0], x, y) == clBlack, b = At(bmp[1], x, y) == clBlack;
                regular += r;
                bold += b;
                lost += r && !b;
            }
        EXPECT_EQ(lost, 0) << glyph << "\n" << Picture(bmp[0]) << "\n" << Picture(bmp[1]);
        EXPECT_GT(bold * 4, regular * 5) << glyph << ": " << bold << " vs " << regular;
    }
}

// What the canvas queues (rectangles, text, horizontal and vertical lines) and
// paints band by band, with rows copied from rows painted once where only the
// white and the lines across a band cross them, comes out as painting each
// operation at once: a grid of dotted and solid lines, some ending part way,
// tick labels, boxes and wide axis-like stretches, in many orders.
TEST(Canvas, QueuedPaintingEqualsPaintingEachOperationAtOnce) {
    const int w = 300, h = 400;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        const auto pick = [&rng](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(rng);
        };
        struct TOp {
            int kind, a, b, c, d;
            TColor colour;
            bool dotted, gaps;
        };
        std::vector<TOp> ops;
        const TColor colours[] = {clBlue, clRed, clBlack, clGreen, clWhite};
        const int count = pick(20, 160);
        for (int k = 0; k < count; ++k) {
            TOp op{pick(0, 9),      pick(-5, w + 5),     pick(-5, h + 5), pick(-5, w + 5),
                   pick(-5, h + 5), colours[pick(0, 4)], pick(0, 2) > 0,  pick(0, 1) > 0};
            if (op.kind <= 4) { // a vertical line, mostly across the picture
                op.c = op.a;
                if (op.kind <= 2) {
                    op.b = pick(-3, 2);
                    op.d = h + pick(-2, 3);
                }
            } else if (op.kind <= 6) { // a horizontal line
                op.d = op.b;
            }
            ops.push_back(op);
        }
        const auto paint = [&](TBitmap& bmp, bool atOnce) {
            TCanvas& c = bmp.Canvas();
            auto& raster = *c.Raster();
            c.SetPenColor(clWhite);
            c.SetBrushColor(clWhite);
            c.SetPenStyle(TPenStyle::psSolid);
            c.Rectangle(0, 0, w, h);
            for (const TOp& op : ops) {
                c.SetPenColor(op.colour);
                c.SetPenWidth(op.kind == 9 ? 3 : 1);
                c.SetPenStyle(op.dotted ? TPenStyle::psDot : TPenStyle::psSolid);
                if (op.gaps)
                    c.SetBrushColor(op.colour == clRed ? clGreen : clWhite);
                else
                    c.SetBrushStyle(TBrushStyle::bsClear);
                if (op.kind == 7) {
                    c.SetBrushColor(op.colour);
                    c.Rectangle(op.a, op.b, op.a + op.c % 40, op.b + op.d % 30);
                } else if (op.kind == 8) {
                    c.SetFontColor(op.colour);
                    c.TextOut(op.a, op.b, std::to_string(op.c));
                } else {
                    c.MoveTo(op.a, op.b);
                    c.LineTo(op.c, op.d);
                }
                if (atOnce)
                    (void)raster.Pixel(0, 0); // paints what was queued
            }
        };
        TBitmap queued, atOnce;
        queued.SetSize(w, h);
        atOnce.SetSize(w, h);
        paint(queued, false);
        paint(atOnce, true);
        EXPECT_TRUE(queued.Image() == atOnce.Image()) << "seed " << seed;
    }
}
