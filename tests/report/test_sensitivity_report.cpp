// The report's section "Sensitivity analysis": its lines in both languages,
// exact fractions beside rounded decimals, the report's colours, and the
// sentence that says why a problem has no analysis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cyrillic.h"
#include "DecimalComma.h"
#include "Language.h"
#include "SensitivityText.h"
#include "TaskBuilder.h"

using namespace kv;
using namespace kv::test;

namespace {

// Shorthands that keep the constraint tables below short; equality is rare enough here to be
// written out.
constexpr TSign LE = TSign::LessEqual, GE = TSign::GreaterEqual;

// The section's lines: what WriteSensitivity appends to a whole report, from
// the separator after the answer's line.
std::vector<std::string> SectionLines(TTask t, TPlainTextSink* out = nullptr) {
    TPlainTextSink sink = Solve(t);
    // Solve has to run first, as the analysis is drawn from the solved task. The line count taken
    // here marks where the report ends and the section begins.
    const std::size_t before = sink.Lines().size();
    WriteSensitivity(t, sink);
    const std::vector<std::string> lines = sink.Lines();
    // The caller receives the report together with the section, so checks on its runs or text
    // cover both.
    if (out)
        *out = sink;
    // The task was taken by value, so Solve filled a copy, and a caller can pass the same const
    // task again for another language.
    return {lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()};
}

// Restores Russian after each test, since two of the tests finish with English installed while the
// others expect Russian from the start.
class SensitivityReport : public ::testing::Test {
protected:
    void TearDown() override { InstallLanguage(QStringLiteral("ru")); }
    TDecimalComma FComma;
};

// At (3; 1) the objective (3, 2) equals 2 times row A's (1, 1) plus 1 times row B's (1, 0), which
// gives the shadow prices 2 and 1. They stay non-negative while c1 ≥ c2 and c2 ≥ 0, hence the
// ranges 2 ≤ c1 and 0 ≤ c2 ≤ 3. Moving b of A puts the vertex at (3; b - 3), so b ≥ 3; moving b of
// B puts it at (b; 4 - b), so 0 ≤ b ≤ 4.
TEST_F(SensitivityReport, WorkedExampleInBothLanguages) {
    const TTask t = MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2);
    const std::vector<std::string> ru = {
        "-------------------------",
        "Анализ чувствительности:",
        "",
        "Оптимум (3; 1) лежит на пересечении прямых A и B.",
        "",
        "Коэффициенты целевой функции (другой неизменен):",
        "",
        "c1 = 3: 2 ≤ c1 < +∞; при c1 = 2 оптимумом становится отрезок на прямой A",
        "c2 = 2: 0 ≤ c2 ≤ 3; при c2 = 0 оптимумом становится отрезок на прямой B; при c2 = 3 "
        "оптимумом становится отрезок на прямой A",
        "",
        "Ограничения (остаток, теневая цена df/db, диапазон b):",
        "",
        "A: активно; остаток 0; теневая цена 2; 3 ≤ b < +∞ (сейчас 4); вершина скользит по B",
        "B: активно; остаток 0; теневая цена 1; 0 ≤ b ≤ 4 (сейчас 3); вершина скользит по A",
    };
    TPlainTextSink sink;
    EXPECT_EQ(SectionLines(t, &sink), ru);
    // Numbers in navy, words in black, the heading bold, as the report writes them.
    bool heading = false, navyTwo = false, blackWords = false;
    // The runs are searched by content and not by position. The report for this same task has no
    // run that is exactly "2" or "; при ", so a match can come only from the section.
    for (const TRichRun& run : sink.Runs()) {
        heading = heading || (run.Text == "Анализ чувствительности:" && run.Bold &&
                              run.Color == clNavy && run.Size == 12);
        navyTwo = navyTwo || (run.Text == "2" && run.Color == clNavy && !run.Bold);
        blackWords = blackWords || (run.Text == "; при " && run.Color == clBlack);
    }
    EXPECT_TRUE(heading);
    EXPECT_TRUE(navyTwo);
    EXPECT_TRUE(blackWords);

    ASSERT_TRUE(InstallLanguage(QStringLiteral("en")));
    const std::vector<std::string> en = {
        "-------------------------",
        "Sensitivity analysis:",
        "",
        "The optimum (3; 1) lies where the lines of A and B meet.",
        "",
        "Objective function coefficients (the other one held):",
        "",
        "c1 = 3: 2 ≤ c1 < +∞; at c1 = 2 the optimum becomes a segment on line A",
        "c2 = 2: 0 ≤ c2 ≤ 3; at c2 = 0 the optimum becomes a segment on line B; at c2 = 3 the "
        "optimum becomes a segment on line A",
        "",
        "Constraints (slack, shadow price df/db, range of b):",
        "",
        "A: binds; slack 0; shadow price 2; 3 ≤ b < +∞ (now 4); the vertex slides along B",
        "B: binds; slack 0; shadow price 1; 0 ≤ b ≤ 4 (now 3); the vertex slides along A",
    };
    // The second call replaces the contents of sink, so the check for Cyrillic letters below sees
    // only the English output.
    const std::vector<std::string> lines = SectionLines(t, &sink);
    EXPECT_EQ(lines, en);
    EXPECT_FALSE(HasCyrillic(sink.Text()));
}

// One-sided rates at a degenerate vertex, as fractions where the decimal
// does not end; a row that does not bind has its slack and rate 0.
TEST_F(SensitivityReport, DegenerateVertexFractionsAndSlack) {
    // Rows A, B and C all hold with equality at (2; 2): 2 + 4 = 6, 4 + 2 = 6 and 2 + 2 = 4. Only
    // two lines are needed to fix a point, so which pair decides the optimum depends on the
    // direction in which b moves.
    const TTask t = MakeTask({{1, 2, LE, 6}, {2, 1, LE, 6}, {1, 1, LE, 4}, {0, 1, LE, 5}}, 3, 2);
    const std::vector<std::string> lines = SectionLines(t);
    // Guards both the index 3 and the step back of four lines from the end.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3],
              "Оптимум (2; 2) — вырожденная вершина: через неё проходят прямые A, B и C. В ней "
              "оптимальное значение меняется вместе с b строки с одной скоростью при уменьшении b "
              "и с другой при увеличении, и каждый конец диапазона b относится к своей стороне.");
    // The section ends with one line per constraint, so these four are A to D in order.
    const std::vector<std::string> rows(lines.end() - 4, lines.end());
    // Below 6 the vertex is where A and B meet and f = (24 + b)/3, which gives the rate 1/3 and
    // reaches x2 = 0 at b = 3. Above 6 row A no longer matters, because B and C hold the optimum
    // at 10.
    EXPECT_EQ(rows[0], "A: активно; остаток 0; теневая цена 1/3 ≈ 0,3333 при уменьшении b, 0 при "
                       "увеличении b; 3 ≤ b < +∞ (сейчас 6); при уменьшении b вершина скользит "
                       "по B");
    // Going down, the vertex follows A with f = (4b + 6)/3. Going up, it follows C with f = b + 4
    // until x2 = 8 - b reaches 0 at b = 8.
    EXPECT_EQ(rows[1], "B: активно; остаток 0; теневая цена 4/3 ≈ 1,333 при уменьшении b, 1 при "
                       "увеличении b; 3 ≤ b ≤ 8 (сейчас 6); при уменьшении b вершина скользит по "
                       "A, при увеличении — по C");
    // At the optimum x2 = 2, so the slack is 5 - 2 = 3, and the row starts to matter only when b
    // falls to 2.
    EXPECT_EQ(rows[3], "D: неактивно; остаток 3; теневая цена 0; 2 ≤ b < +∞ (сейчас 5)");
}

// A row whose b cannot go down without emptying the region says so.
TEST_F(SensitivityReport, RateWithoutFeasiblePointInWords) {
    // With both variables non-negative, x1 + x2 = 0 holds only at the origin. A negative b leaves
    // no point at all, so that side has words in place of a rate, while for a positive b the value
    // of f is b itself, hence the rate 1.
    const TTask t = MakeTask({{1, 1, TSign::Equal, 0}}, 1, 1);
    const std::vector<std::string> lines = SectionLines(t);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "A: активно; остаток 0; теневая цена нет (нет допустимых точек) при "
                            "уменьшении b, 1 при увеличении b; 0 ≤ b ≤ 0 (сейчас 0)");
}

// One task for each reason. In the first, 2*x1 + 4*x2 is twice the row's left side, so the whole
// edge is optimal, and the ratio is printed as given, 2 : 4, without being reduced.
TEST_F(SensitivityReport, NoAnalysisSaysWhy) {
    struct Case {
        TTask task;
        const char* ru;
        const char* en;
    } cases[] = {
        {MakeTask({{1, 2, LE, 4}}, 2, 4),
         "Оптимум — целый отрезок, и он сохраняется только при этом одном отношении c1 : c2 = "
         "2 : 4 (линии уровня параллельны отрезку): при любом другом отношении оптимальна одна "
         "точка, поэтому диапазонов нет.",
         "The optimum is a whole segment, which holds only for this one ratio c1 : c2 = 2 : 4 "
         "(level lines parallel to the segment): any other ratio makes a single point optimal, "
         "so there are no ranges to give."},
        {MakeTask({{1, 1, GE, 4}}, 1, 1),
         "Анализировать нечего: целевая функция не ограничена, поэтому оптимума нет.",
         "There is nothing to analyse: the objective function is unbounded, so there is no "
         "optimum."},
        {MakeTask({{1, 1, LE, -1}}, 1, 1), "Анализировать нечего: у задачи нет допустимых решений.",
         "There is nothing to analyse: the problem has no feasible solution."},
        {MakeTask({{1, 1, LE, 4}}, 0, 0),
         "Анализировать нечего: без целевой функции оптимальна любая допустимая точка.",
         "There is nothing to analyse: without an objective function every feasible point is "
         "optimal."},
    };
    for (const Case& c : cases) {
        for (const char* language : {"ru", "en"}) {
            ASSERT_TRUE(InstallLanguage(QString::fromLatin1(language)));
            const std::vector<std::string> lines = SectionLines(c.task);
            // The sentence takes the place of the coefficient and constraint tables, so the
            // section is exactly four lines long.
            const std::vector<std::string> expected = {
                "-------------------------",
                language == std::string("ru") ? "Анализ чувствительности:"
                                              : "Sensitivity analysis:",
                "", language == std::string("ru") ? c.ru : c.en};
            EXPECT_EQ(lines, expected);
        }
    }
    // Before a solve there is no section at all.
    TPlainTextSink sink;
    WriteSensitivity(TTask{}, sink);
    // The whole text is checked, so not even the separator or the heading may be written for a
    // task that has not been solved.
    EXPECT_TRUE(sink.Text().empty());
}

} // namespace
