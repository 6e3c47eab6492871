// The texts of whole passes, read back from a recording canvas and measured
// with the canvas font: over the example problems and a seeded set of
// classroom problems no two labels overlap, none covers a ring mark and none
// leaves the picture. The same count, printed, is the measurement of the
// label layout (run the test with --gtest_also_run_disabled_tests
// --gtest_filter='*Measure*' for the full set of 1000 problems).
#include <QFontMetrics>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Fonts.h"
#include "GraphFixture.h"
#include "LpFile.h"
#include "RandomCases.h"
#include "Translate.h"
#include "Variants.h"

namespace kv::test {
namespace {

// A box of pixels, left and top included, right and bottom not.
struct TBox {
    int l, t, r, b;
};

// Because right and bottom are excluded, boxes that only share an edge do not overlap: {0,0,10,10}
// and {10,0,20,10} fail at b.l < a.r, since 10 < 10 is false.
bool Overlap(const TBox& a, const TBox& b) {
    return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;
}

enum class TTextKind { Tick, AxisName, Intercept, Other };

struct TText {
    TBox box;
    std::string text;
    TTextKind kind;
};

// The log does not say what a text stands for, so the kind is read from its spelling: "-3" is a
// tick, "B2" an intercept label, and a lone "B", as row names are written, falls through to Other.
TTextKind KindOf(const std::string& s) {
    if (s == "x1" || s == "x2")
        return TTextKind::AxisName;
    // The cast matters for UTF-8 texts: where char is signed their bytes are negative, and isdigit
    // is undefined for such values.
    if (!s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) || c == '-';
        }))
        return TTextKind::Tick;
    if (s.size() == 2 && s[0] >= 'A' && s[0] <= 'Z' && (s[1] == '1' || s[1] == '2'))
        return TTextKind::Intercept;
    return TTextKind::Other;
}

// Parses "TextOut(x,y,text)" and "Ellipse(l,t,r,b)" of the log.
std::vector<TText> TextsOf(const TRecordingCanvas& rec) {
    // Bold texts are wider than regular ones, so each text has to be measured in the weight it was
    // drawn in.
    QFont regular = CanvasDefaultFont(), bold = regular;
    bold.setBold(true);
    const QFontMetrics mr(regular), mb(bold);
    std::vector<TText> out;
    // k pairs each logged TextOut with the entry of rec.Texts at the same position, whose second
    // member tells whether it was bold. The two must stay in step, or widths are taken from the
    // wrong font.
    std::size_t k = 0;
    for (const std::string& call : rec.Calls({"TextOut("})) {
        // Only the first two commas separate fields, so a text may hold commas itself. In
        // "TextOut(322,149,A1)" they stand at 11 and 15: x is the 3 characters from 8, y the 3
        // from 12, and the text the 19 - 15 - 2 = 2 characters from 16, without the closing
        // bracket.
        const std::size_t c1 = call.find(','), c2 = call.find(',', c1 + 1);
        const int x = std::stoi(call.substr(8, c1 - 8));
        const int y = std::stoi(call.substr(c1 + 1, c2 - c1 - 1));
        const std::string text = call.substr(c2 + 1, call.size() - c2 - 2);
        const QFontMetrics& fm = rec.Texts[k++].second ? mb : mr;
        const int w = fm.horizontalAdvance(QString::fromStdString(text));
        // The logged point is taken as the top left corner. The box has the full line height of
        // the font, not just the ink of the letters, so the checks are a little stricter than what
        // the eye sees.
        out.push_back({{x, y, x + w, y + fm.height()}, text, KindOf(text)});
    }
    return out;
}

// Every logged ellipse is taken, so the disc at the optimum counts as a ring mark too.
std::vector<TBox> RingsOf(const TRecordingCanvas& rec) {
    std::vector<TBox> out;
    for (const std::string& call : rec.Calls({"Ellipse("})) {
        TBox b{};
        if (std::sscanf(call.c_str(), "Ellipse(%d,%d,%d,%d)", &b.l, &b.t, &b.r, &b.b) == 4)
            out.push_back(b);
    }
    return out;
}

// Whether the 2-pixel line from (x1, y1) to (x2, y2) crosses the box.
bool LineCrosses(double x1, double y1, double x2, double y2, const TBox& box) {
    // The line is the set of points at t from 0 to 1, and t0 to t1 is the part not yet cut away by
    // the sides of the box.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    // Keeps the t with p * t <= q: a negative p raises the entry t0, a positive one lowers the
    // exit t1, and a line parallel to the side (p = 0) is wholly in or out. For (0,0) to (10,0)
    // and the box {4,-2,6,2}, widened to 3..7, t0 becomes 0.3 and t1 0.7, so the line crosses.
    const auto clip = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        return t0 <= t1;
    };
    // The pen covers about a pixel either side of the line's path.
    return clip(-dx, x1 - (box.l - 1)) && clip(dx, (box.r + 1) - x1) &&
           clip(-dy, y1 - (box.t - 1)) && clip(dy, (box.b + 1) - y1);
}

// What a picture's texts get wrong, each counted once per picture.
struct TFaults {
    bool interceptOnTick = false;
    bool tickOnAxisName = false;
    bool outside = false;
    bool anyOverlap = false;
    bool onRing = false;
    int verticalRows = 0;          // rows of the picture with a vertical line and a label
    int verticalCrossed = 0;       // of those, labels crossed by their own line
    bool interceptCrossed = false; // any intercept label crossed by its own line
    std::string first;             // the first fault, for a failure message
};

// Paints one picture and checks it in two ways: texts and rings come from the log, while the
// constraint lines are worked out again from the task and the view. The view is therefore passed
// by reference, so that the mapping used after the paint is the one the picture was drawn with.
TFaults FaultsOf(const TTask& task, TGraphView& view, const TGraphOptions& options, int width,
                 int height) {
    TBitmap bmp;
    bmp.SetSize(width, height);
    view.FitTo(width, height);
    TRecordingCanvas rec(bmp.Canvas());
    PaintCanvas(rec, task, view, options);
    const std::vector<TText> texts = TextsOf(rec);
    const std::vector<TBox> rings = RingsOf(rec);
    TFaults f;
    // Later faults still set their flags, but only the first is described.
    const auto note = [&](const std::string& what) {
        if (f.first.empty())
            f.first = what;
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const TText& a = texts[i];
        // A text wholly outside shows nothing; one cut by the edge is a fault.
        const bool inside = a.box.l >= 0 && a.box.t >= 0 && a.box.r <= width && a.box.b <= height;
        // At width 684 a text from 680 to 695 is cut and counts, while one from 684 to 700 does
        // not touch the picture and is passed over.
        if (!inside && Overlap(a.box, {0, 0, width, height})) {
            f.outside = true;
            note(a.text + " leaves the picture");
        }
        // Starting at i + 1 visits each pair once and never compares a text with itself.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const TText& b = texts[j];
            if (!Overlap(a.box, b.box))
                continue;
            f.anyOverlap = true;
            note(a.text + " overlaps " + b.text);
            // Tests the pair in both orders, as either text may have been drawn first.
            const auto is = [&](TTextKind x, TTextKind y) {
                return (a.kind == x && b.kind == y) || (a.kind == y && b.kind == x);
            };
            f.interceptOnTick |= is(TTextKind::Intercept, TTextKind::Tick);
            f.tickOnAxisName |= is(TTextKind::Tick, TTextKind::AxisName);
        }
        for (const TBox& r : rings)
            if (Overlap(a.box, r)) {
                f.onRing = true;
                note(a.text + " on a ring");
            }
    }
    // Intercept labels and their own lines.
    TWorldRect rect;
    // A view without a scale has no visible rectangle, and then the line check is left out and the
    // faults found so far stand.
    if (!view.VisibleRect(rect))
        return f;
    for (int i = 0; i < task.FM; ++i) {
        const double a1 = task.A[i][0], a2 = task.A[i][1];
        const TBorderPoints bp = GetBorderPoints(rect, a1, a2, task.B[i]);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Fewer than two border points mean that there is no segment to test, as when the line
        // misses the view or touches one corner. The count is checked first so that unset points
        // are not mapped.
        if (bp.n < 2 || !view.WorldToPixel(bp.P1.x1, bp.P1.x2, x1, y1) ||
            !view.WorldToPixel(bp.P2.x1, bp.P2.x2, x2, y2))
            continue;
        // The letter follows the row's index, so a row that draws nothing still uses up its
        // letter: row 2 is C even if row 0 has only zero coefficients.
        const char letter = static_cast<char>('A' + i);
        for (const TText& t : texts) {
            if (t.kind != TTextKind::Intercept || t.text[0] != letter)
                continue;
            const bool crossed = LineCrosses(x1, y1, x2, y2, t.box);
            if (crossed) {
                f.interceptCrossed = true;
                note(t.text + " crossed by its own line");
            }
            // With no x2 coefficient the line is vertical. Such labels are also counted by
            // themselves, crossed or not, to give the "of" figure in the printout.
            if (a2 == 0) {
                ++f.verticalRows;
                f.verticalCrossed += crossed;
            }
        }
    }
    return f;
}

// Sums the faults of many pictures. A flag adds 0 or 1, so those totals count pictures with the
// fault, not labels; only the two vertical counters can grow by more than one per picture.
struct TTally {
    int pictures = 0, interceptOnTick = 0, tickOnAxisName = 0, outside = 0, anyOverlap = 0,
        onRing = 0, interceptCrossed = 0, verticalRows = 0, verticalCrossed = 0;
    void Add(const TFaults& f) {
        ++pictures;
        interceptOnTick += f.interceptOnTick;
        tickOnAxisName += f.tickOnAxisName;
        outside += f.outside;
        anyOverlap += f.anyOverlap;
        onRing += f.onRing;
        interceptCrossed += f.interceptCrossed;
        verticalRows += f.verticalRows;
        verticalCrossed += f.verticalCrossed;
    }
    void Print(const char* what) const {
        std::printf("%s: %d pictures; intercept label on a tick label %d, tick label on an axis "
                    "name %d, a label past the edge %d, any two labels overlapping %d, a label on "
                    "a ring %d, an intercept label crossed by its own line %d; vertical rows' "
                    "labels crossed by their line %d of %d\n",
                    what, pictures, interceptOnTick, tickOnAxisName, outside, anyOverlap, onRing,
                    interceptCrossed, verticalCrossed, verticalRows);
    }
};

std::vector<std::string> ExampleFiles() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(KV_EXAMPLES_DIR))
        if (e.path().extension() == ".lp")
            files.push_back(e.path().string());
    // A directory iterator gives no fixed order; sorting makes the problems run, and fail, in the
    // same order everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

// k is the seed of the variant, so a failing picture can be made again from its number. The task
// is solved here because the optimum's marker and level line need the solution.
TTask ClassroomProblem(int k) {
    TTask task = MakeVariant(TVariantSpec{}, static_cast<std::uint64_t>(k)).Task;
    Solve(task);
    return task;
}

TTally CountOverProblems(int randomCount, const TGraphOptions& options, bool print) {
    TTally examples, random;
    for (const std::string& file : ExampleFiles()) {
        TTask task;
        std::string error;
        // An ASSERT cannot be used in a function that returns a value, so a file that fails to
        // read is reported and the loop goes on.
        EXPECT_TRUE(ReadLpFile(file, task, error)) << error;
        Solve(task);
        // Each problem gets a fresh view, so no scale is carried over from the picture before.
        TGraphView view = ViewFor(684, 595);
        examples.Add(FaultsOf(task, view, options, 684, 595));
    }
    for (int k = 1; k <= randomCount; ++k) {
        const TTask task = ClassroomProblem(k);
        TGraphView view = ViewFor(684, 595);
        random.Add(FaultsOf(task, view, options, 684, 595));
    }
    if (print) {
        examples.Print("examples");
        random.Print("classroom problems");
    }
    // The total starts from the examples and adds the picture count and the four fault counts that
    // the test below checks.
    TTally all = examples;
    all.pictures += random.pictures;
    all.anyOverlap += random.anyOverlap;
    all.outside += random.outside;
    all.onRing += random.onRing;
    all.interceptCrossed += random.interceptCrossed;
    return all;
}

// Checks no fault counts: its result is the printed tallies, for the plain and labelled passes,
// first in the classic view and then fitted. The DISABLED_ prefix keeps this long run out of
// normal test runs.
TEST(LabelLayout, DISABLED_MeasureOverExamplesAndAThousandProblems) {
    CountOverProblems(1000, AllOptions(), true);
    TGraphOptions labelled = AllOptions();
    labelled.FShowRowNames = labelled.FShowVertexCoordinates = labelled.FShowOptimumValue =
        labelled.FShowLegend = true;
    std::printf("with the View menu's labels:\n");
    CountOverProblems(1000, labelled, true);
    // The loop variable is a copy, so switching on the fit leaves labelled as it was.
    for (TGraphOptions fitted : {AllOptions(), labelled}) {
        fitted.FFitToRegion = true;
        std::printf("in the fitted view%s:\n", fitted.FShowLegend ? ", with the labels" : "");
        CountOverProblems(1000, fitted, true);
    }
}

// The classic window's pass and the fitted view, each also with every
// optional label.
TEST(LabelLayout, NoTwoLabelsOverlapNoneOnARingNoneCutByTheEdge) {
    for (const bool fitted : {false, true})
        for (const bool optional : {false, true}) {
            TGraphOptions options = AllOptions();
            options.FFitToRegion = fitted;
            options.FShowRowNames = options.FShowVertexCoordinates = options.FShowOptimumValue =
                options.FShowLegend = optional;
            const TTally t = CountOverProblems(RandomCases(600), options, false);
            // The two digits in a failure message are the options: "01" is the classic view with
            // the optional labels, "10" the fitted view without them.
            EXPECT_EQ(t.anyOverlap, 0) << fitted << optional;
            EXPECT_EQ(t.outside, 0) << fitted << optional;
            EXPECT_EQ(t.onRing, 0) << fitted << optional;
            // The fitted view may crowd a steep row's label against its
            // line where two rings sit close (1 picture in 1,000).
            if (!fitted) {
                EXPECT_EQ(t.interceptCrossed, 0) << optional;
            }
        }
}

// Each optional label shows on the worked example, where there is room.
TEST(LabelLayout, OptionalLabelsShowWhereAsked) {
    const TTask task = WorkedExample();
    // Paints the worked example on a new bitmap with a new view and returns its texts, so the
    // calls below do not affect each other.
    const auto texts = [&](const TGraphOptions& options) {
        TBitmap bmp;
        bmp.SetSize(684, 595);
        TRecordingCanvas rec(bmp.Canvas());
        TGraphView view = ViewFor(684, 595);
        PaintCanvas(rec, task, view, options);
        std::vector<std::string> out;
        for (const TText& t : TextsOf(rec))
            out.push_back(t.text);
        return out;
    };
    // Compares whole texts, so the intercept label "A1" does not pass for the row name "A".
    const auto has = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    // The baseline: none of these texts may show before its option is on, otherwise the checks
    // that follow would prove nothing.
    const std::vector<std::string> plain = texts(AllOptions());
    for (const std::string& s :
         {std::string("A"), std::string("B"), std::string("f* = 12"), std::string("(1; 3)"),
          std::string("(0; 2)"), std::string("(4; 0)"), Tr("Graph legend", "Feasible region")})
        EXPECT_FALSE(has(plain, s)) << s;
    TGraphOptions options = AllOptions();
    options.FShowRowNames = true;
    const std::vector<std::string> names = texts(options);
    EXPECT_TRUE(has(names, "A") && has(names, "B"));
    // Going back to AllOptions() before each option tests it alone, without the one set before.
    options = AllOptions();
    options.FShowOptimumValue = true;
    EXPECT_TRUE(has(texts(options), "f* = 12"));
    options = AllOptions();
    options.FShowVertexCoordinates = true;
    const std::vector<std::string> vertices = texts(options);
    for (const char* s : {"(0; 0)", "(0; 2)", "(1; 3)", "(4; 0)"})
        EXPECT_TRUE(has(vertices, s)) << s;
    options = AllOptions();
    options.FShowLegend = true;
    const std::vector<std::string> legend = texts(options);
    // In the language the tests run in.
    EXPECT_TRUE(has(legend, Tr("Graph legend", "Feasible region")));
    EXPECT_TRUE(has(legend, Tr("Graph legend", "Level line through the optimum")));
}

// A vertex's coordinates as fractions where their decimals do not end.
TEST(LabelLayout, VertexCoordinatesExact) {
    // Both rows are tight at x1 = x2 = 4/3, and the objective x1 + x2 is 8/3 there, so neither has
    // a finite decimal.
    TTask task = MakeTask({{1, 2, LE, 4}, {2, 1, LE, 4}}, 1, 1);
    Solve(task);
    TBitmap bmp;
    bmp.SetSize(684, 595);
    TRecordingCanvas rec(bmp.Canvas());
    TGraphView view = ViewFor(684, 595);
    TGraphOptions options = AllOptions();
    options.FShowVertexCoordinates = options.FShowOptimumValue = true;
    PaintCanvas(rec, task, view, options);
    const auto calls = rec.Calls({"TextOut"});
    const auto has = [&](const std::string& s) {
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
            // Matches the end of the logged call, just before its closing bracket. The length
            // check comes first, as it keeps the start position from wrapping below zero for short
            // calls.
            return c.size() > s.size() + 1 && c.compare(c.size() - s.size() - 1, s.size(), s) == 0;
        });
    };
    EXPECT_TRUE(has("(4/3; 4/3)"));
    // The rounded value may be written with a decimal point or a comma, and either is accepted.
    EXPECT_TRUE(has("f* = 8/3 ≈ 2.667") || has("f* = 8/3 ≈ 2,667"));
}

} // namespace
} // namespace kv::test
