// Every example problem: its report, its picture and its answer line tell the
// same story (the outcome's words, the optimal value, the ends of a segment,
// where the optimum marker stands and whether anything is shaded).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "AnswerText.h"
#include "DecimalComma.h"
#include "GraphFixture.h"
#include "LpFile.h"
#include "NumberText.h"
#include "PixelHelpers.h"
#include "Report.h"

namespace kv::test {
namespace {

// Returns bare file names, not paths, so that a test's parameter can be joined to KV_EXAMPLES_DIR
// again and also serve as the source of its name.
std::vector<std::string> ExampleFiles() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(KV_EXAMPLES_DIR))
        if (e.path().extension() == ".lp")
            files.push_back(e.path().filename().string());
    // A directory iterator gives no fixed order; sorting keeps the order of the tests the same on
    // every machine.
    std::sort(files.begin(), files.end());
    return files;
}

// A case-sensitive search of the bytes: "Max" does not match "max".
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class ExampleStory : public ::testing::TestWithParam<std::string> {
    // Held as a member so that it is in force from before the test body until after it; nothing
    // refers to it by name.
    TDecimalComma FComma;
};

TEST_P(ExampleStory, ReportPictureAndAnswerAgree) {
    TTask task;
    std::string error;
    ASSERT_TRUE(ReadLpFile(std::string(KV_EXAMPLES_DIR) + "/" + GetParam(), task, error)) << error;
    // Solve also fills task.FAnswer, so it must run before the answer is read below.
    const TPlainTextSink sink = Solve(task);
    const std::vector<std::string> lines = sink.Lines();
    std::string report;
    // Every line gets its line break, so a search text ending in "\n" matches only at the end of a
    // line: "P = ..." with more text after the point would fail.
    for (const std::string& line : lines)
        report += line + "\n";
    const TAnswer& a = task.FAnswer;
    const std::string answer = lines.back();
    ASSERT_EQ(answer, "Ответ: " + AnswerSentence(a, task.FTaskType));

    // The statement's words and signs.
    EXPECT_TRUE(Has(report, "Система ограничений")) << report;
    // The spaces around " ее " limit the ban to the separate word; the same letters inside a
    // longer word are allowed.
    for (const char* old : {"Уравнения", ">=", "<=", "->", "Т.к.", " ее ", "Max", "Min"})
        EXPECT_FALSE(Has(report, old)) << old << "\n" << report;

    // The outcome says what the answer line says.
    const bool maximize = task.FTaskType == ttMaximize;
    const std::string value = "f(x1, x2) = " + ExactNumberText(a.Value, a.ValueExact);
    switch (a.Kind) {
    case TAnswerKind::Point:
        EXPECT_TRUE(Has(report, "Задача решена!\n") && Has(report, "значения в точке:")) << report;
        EXPECT_TRUE(Has(report, value)) << report;
        break;
    case TAnswerKind::Segment:
        EXPECT_TRUE(Has(report, "на всём отрезке PQ:") && Has(answer, "на всём отрезке")) << report;
        EXPECT_TRUE(Has(report, "P = " + AnswerPointText(a, 0) + "\n")) << report;
        EXPECT_TRUE(Has(report, "Q = " + AnswerPointText(a, 1) + "\n")) << report;
        EXPECT_TRUE(Has(report, "x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1")) << report;
        // A segment must not be reported as a single optimal point as well.
        EXPECT_FALSE(Has(report, "в точке:")) << report;
        EXPECT_TRUE(Has(report, value)) << report;
        break;
    case TAnswerKind::Ray:
        EXPECT_TRUE(Has(report, "бесконечное множество решений") && Has(report, "луч") &&
                    Has(answer, "на луче"))
            << report;
        EXPECT_TRUE(Has(report, "t ≥ 0")) << report;
        EXPECT_TRUE(Has(report, value)) << report;
        break;
    case TAnswerKind::Unbounded:
        EXPECT_TRUE(Has(report, "не имеет оптимального решения")) << report;
        // The direction follows the task type: a maximum is unbounded above, a minimum below.
        EXPECT_TRUE(Has(report, std::string("не ограничена ") + (maximize ? "сверху" : "снизу")))
            << report;
        EXPECT_TRUE(Has(answer, std::string("не ограничена ") + (maximize ? "сверху" : "снизу")))
            << answer;
        break;
    case TAnswerKind::Infeasible:
        EXPECT_TRUE(Has(report, "не имеет допустимого решения, так как её ограничения "
                                "несовместны"))
            << report;
        EXPECT_TRUE(Has(answer, "несовместны") || Has(answer, "не выполняется")) << answer;
        break;
    case TAnswerKind::All:
        EXPECT_TRUE(Has(report, "Целевая функция не задана!")) << report;
        EXPECT_TRUE(Has(report, "f = 0\n")) << report;
        break;
    // FAIL leaves the test at once, so the picture is not checked without an answer.
    case TAnswerKind::None:
        FAIL() << "no answer";
    }
    // A segment has infinitely many optimal points too, but these words are kept for the ray.
    if (a.Kind != TAnswerKind::Ray) {
        EXPECT_FALSE(Has(report, "бесконечное множество")) << report;
    }

    // The picture: the marker only on an optimal point, no shading without a
    // feasible point, and no shading outside the region.
    TBitmap bmp;
    bmp.SetSize(684, 595);
    // One view serves both passes. PaintGraph sets its scale, so CountShading must come after the
    // painting to map pixels back to the plane.
    TGraphView view = ViewFor(684, 595);
    PaintGraph(bmp, task, view, AllOptions());
    // The marker, without the optimal set and the rings drawn over it.
    TBitmap plain;
    plain.SetSize(684, 595);
    TGraphOptions noAnswer = AllOptions();
    noAnswer.FShowOptimalSet = false;
    noAnswer.FShowVertices = false;
    PaintGraph(plain, task, view, noAnswer);
    int marker = 0;
    // Only exact clGreen counts, so shading in clMoneyGreen adds nothing.
    for (int y = 0; y < 595; ++y)
        for (int x = 0; x < 684; ++x)
            marker += At(plain, x, y) == clGreen;
    // TAnswerKind::All is left out: with f = 0 the picture must have no marker.
    const bool optimal = a.Kind == TAnswerKind::Point || a.Kind == TAnswerKind::Segment ||
                         a.Kind == TAnswerKind::Ray;
    EXPECT_EQ(marker > 0, optimal) << marker << " marker pixels";
    const TShadeCount shade = CountShading(bmp, task, view);
    if (a.Kind == TAnswerKind::Infeasible) {
        EXPECT_EQ(shade.shaded, 0);
    }
    EXPECT_EQ(shade.outside, 0) << "first at " << shade.firstX << ", " << shade.firstY;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleStory, ::testing::ValuesIn(ExampleFiles()),
                         [](const auto& info) {
                             // GoogleTest accepts no dots or hyphens in these names and stops on
                             // duplicates: "a-1.lp" becomes "a1", so a file "a1.lp" beside it
                             // would clash.
                             std::string name;
                             for (char c : info.param) {
                                 if (c == '.')
                                     break;
                                 // The cast is needed because isalnum is undefined for negative
                                 // char values.
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             }
                             return name;
                         });

} // namespace
} // namespace kv::test
