/*
 * Solves small two-variable linear programs and compares the resulting report with literal text,
 * line by line and in one test run by run. A test builds a task with MakeTask, passes it to Solve
 * and reads the returned TPlainTextSink through Lines, Runs or Text; OutcomeLines and OutcomeBody
 * cut the lines down to the part under test. The decimal separator and the language live outside
 * both task and sink, so tests that need a certain setting arrange it before they compare. Many
 * checks address lines by index, so adding or removing a heading or blank line in the report
 * shifts them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Cyrillic.h"
#include "DecimalComma.h"
#include "Language.h"
#include "NumberText.h"
#include "TaskBuilder.h"

using namespace kv;
using namespace kv::test;

constexpr TSign EQ = TSign::Equal, GE = TSign::GreaterEqual, LE = TSign::LessEqual;

// The report's lines before the answer (a separator and the line "Ответ: ...").
std::vector<std::string> OutcomeLines(const TPlainTextSink& sink) {
    std::vector<std::string> lines = sink.Lines();
    // A fatal ASSERT cannot be used in a function that returns a value, so the size is checked
    // twice: this line records the failure, and the early return below keeps size() - 2 from
    // wrapping around on a short report.
    EXPECT_GE(lines.size(), 2u);
    if (lines.size() < 2)
        return lines;
    EXPECT_EQ(lines[lines.size() - 2], "-------------------------");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the line begins with the answer heading. The sentence after the heading is left to the
    // callers.
    EXPECT_EQ(lines.back().rfind("Ответ: ", 0), 0u) << lines.back();
    lines.resize(lines.size() - 2);
    return lines;
}

// The test framework builds a new fixture object for each test, so FComma exists from before the
// test body until after it. The expected texts of these tests write numbers with a comma, as in
// 2,5x1.
class Report : public ::testing::Test {
    TDecimalComma FComma;
};

// The optimum is where x1 = 3 meets x1 + x2 = 4, so x2 = 1 and f = 3*3 + 2*1 = 11. The other
// corners give less: 9 at (3; 0), 8 at (0; 4) and 0 at the origin.
TEST_F(Report, WorkedExampleLinesAndRuns) {
    TTask t = MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2);
    const TPlainTextSink sink = Solve(t);
    const std::vector<std::string> expected = {
        "Система ограничений: ",
        "",
        "x1+x2 ≤ 4 (A1A2)",
        "x1 ≤ 3 (B2)",
        "",
        "x1 ≥ 0; x2 ≥ 0;",
        "",
        "Целевая функция: ",
        "",
        "3x1+2x2 → max",
        "-------------------------",
        "Задача решена!",
        "",
        "Целевая функция достигает своего максимального значения в точке:",
        "",
        "x1=3",
        "x2=1",
        "",
        "Значение целевой функции:",
        "",
        "f(x1, x2) = 11",
        "-------------------------",
        "Ответ: Максимум f = 11 достигается в единственной точке (3; 1)",
    };
    EXPECT_EQ(sink.Lines(), expected);

    const TColor N = clNavy, K = clBlack;
    // Shorthand for the ordinary run: size 12 and not bold. Headings, red row labels and the
    // smaller size 10 headings are spelled out in full below, so what departs from the ordinary is
    // visible in the list.
    auto reg = [](std::string s, TColor c) { return TRichRun{std::move(s), c, 12, false}; };
    // The split into runs is part of the expectation, not just the joined text. A coefficient of 1
    // still leaves an empty navy run before x1, a later term carries its sign in its own run ("+",
    // "+2"), and a line break takes the format of the text before it.
    const std::vector<TRichRun> runs = {
        {"Система ограничений: ", N, 12, true},
        {"\n", N, 12, true},
        {"\n", N, 12, true},
        reg("", N),
        reg("x1", K),
        reg("+", N),
        reg("x2", K),
        reg(" ≤ ", N),
        reg("4", N),
        {" (A1", clRed, 8, true},
        {"A2)", clRed, 8, true},
        {"\n", clRed, 8, true},
        reg("", N),
        reg("x1", K),
        reg(" ≤ ", N),
        reg("3", N),
        {" (B2)", clRed, 8, true},
        {"\n", clRed, 8, true},
        {"\n", clRed, 8, true},
        reg("x1 ≥ ", K),
        reg("0", N),
        reg("; x2 ≥ ", K),
        reg("0", N),
        reg(";", K),
        reg("\n", K),
        reg("\n", K),
        {"Целевая функция: ", N, 12, true},
        {"\n", N, 12, true},
        {"\n", N, 12, true},
        reg("3", N),
        reg("x1", K),
        reg("+2", N),
        reg("x2", K),
        reg(" → max", K),
        reg("\n", K),
        reg("-------------------------\n", K),
        {"Задача решена!", N, 12, true},
        {"\n", N, 12, true},
        {"\n", N, 12, true},
        {"Целевая функция достигает своего максимального значения в точке:", N, 10, true},
        {"\n", N, 10, true},
        {"\n", N, 10, true},
        reg("x1", K),
        reg("=3", N),
        reg("\n", N),
        reg("x2", K),
        reg("=1", N),
        reg("\n", N),
        reg("\n", N),
        {"Значение целевой функции:", N, 10, true},
        {"\n", N, 10, true},
        {"\n", N, 10, true},
        reg("f(x1, x2) = ", K),
        reg("11", N),
        reg("\n", N),
        reg("-------------------------\n", N),
        {"Ответ: ", N, 12, true},
        reg("Максимум f = 11 достигается в единственной точке (3; 1)", K),
    };
    // Must be fatal: the loop below indexes the sink's runs by the size of the expected list, and
    // a shorter list of runs would be read past its end.
    ASSERT_EQ(sink.Runs().size(), runs.size());
    for (size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(sink.Runs()[i], runs[i]) << "run " << i << " '" << runs[i].Text << "'";
}

// Covers the outcomes that have a single sentence and no point. For example, x1 - x2 has no lower
// bound on x1 + x2 ≥ 2 because x2 can grow without limit, and x1 + x2 cannot be at least 5 and at
// most 2 at once.
TEST_F(Report, OutcomeMessages) {
    struct Case {
        const char* name;
        TTask task;
        const char* last;
    } cases[] = {
        {"unboundedAbove", MakeTask({{1, 1, GE, 2}}, 1, 1),
         "Задача не имеет оптимального решения, так как целевая функция не ограничена сверху "
         "на области допустимых решений."},
        {"unboundedBelow", MakeTask({{1, 1, GE, 2}}, 1, -1, ttMinimize),
         "Задача не имеет оптимального решения, так как целевая функция не ограничена снизу "
         "на области допустимых решений."},
        {"infeasible", MakeTask({{1, 1, GE, 5}, {1, 1, LE, 2}}, 1, 1),
         "Задача не имеет допустимого решения, так как её ограничения несовместны."},
        {"noObjective", MakeTask({{1, 1, LE, 4}}, 0, 0), "Целевая функция не задана!"},
    };
    for (auto& c : cases) {
        const TPlainTextSink sink = Solve(c.task);
        const auto lines = OutcomeLines(sink);
        // OutcomeLines has already removed the closing separator and the answer, so the last line
        // left is the outcome sentence.
        EXPECT_EQ(lines.back(), c.last) << c.name;
        // A separator directly above the sentence shows that this kind of outcome is exactly one
        // line, with no solved heading or value block before it.
        EXPECT_EQ(lines[lines.size() - 2], "-------------------------") << c.name;
        // Before the answer's "\n", separator, heading and sentence runs.
        const TRichRun& outcome = sink.Runs()[sink.Runs().size() - 5];
        EXPECT_EQ(outcome.Text, c.last) << c.name;
        EXPECT_EQ(outcome.Color, clMaroon) << c.name;
        EXPECT_TRUE(outcome.Bold) << c.name;
    }
}

// Each pair p, q serves as both the row's left side and the objective, so one case checks that the
// two places write a linear form the same way: a coefficient of 1 is hidden, a zero term is
// dropped and a minus replaces the plus.
TEST_F(Report, LeftHandSides) {
    struct Case {
        double p, q;
        const char* shown;
    } cases[] = {{1, 1, "x1+x2"},  {-1, -1, "-x1-x2"}, {2, -3, "2x1-3x2"},
                 {1, -1, "x1-x2"}, {-2, 1, "-2x1+x2"}, {0, 5, "5x2"},
                 {0, -1, "-x2"},   {1, 0, "x1"},       {2.5, 0.5, "2,5x1+0,5x2"},
                 {0, 0, ""}};
    for (const auto& c : cases) {
        TTask t = MakeTask({{c.p, c.q, LE, 5}}, c.p, c.q);
        const auto lines = Solve(t).Lines();
        std::string label;
        // The digits in the label depend on which coefficients are non-zero: both give A1A2, x1
        // alone gives A2 and x2 alone gives A1. With neither, the row has no label.
        if (c.p != 0 && c.q != 0)
            label = " (A1A2)";
        else if (c.p != 0)
            label = " (A2)";
        else if (c.q != 0)
            label = " (A1)";
        // Index 2 is the first row, after the heading and a blank line. For 0 and 5 the expected
        // text is "5x2 ≤ 5 (A1)"; for 0 and 0 the left side and its space both vanish, leaving "≤
        // 5".
        EXPECT_EQ(lines[2], std::string(c.shown) + (label.empty() ? "" : " ") + "≤ 5" + label)
            << c.shown;
        // A zero objective is "f = 0", not a bare "→ max".
        EXPECT_EQ(lines[8], label.empty() ? "f = 0" : std::string(c.shown) + " → max") << c.shown;
    }
}

// Ten rows carry the lettering to J. The six equal rows in the middle are not merged, since the
// last row would otherwise get an earlier letter, and the negative right side of the first row is
// printed as given instead of being turned round by a change of sign.
TEST_F(Report, LabelsSignsAndLetters) {
    TTask t = MakeTask({{1, 1, GE, -4},
                        {1, 0, EQ, 1},
                        {0, 1, LE, 2},
                        {1, 1, LE, 10},
                        {1, 1, LE, 10},
                        {1, 1, LE, 10},
                        {1, 1, LE, 10},
                        {1, 1, LE, 10},
                        {1, 1, LE, 10},
                        {2, 0, LE, 10}},
                       1, 1, ttMinimize);
    const auto lines = Solve(t).Lines();
    EXPECT_EQ(lines[2], "x1+x2 ≥ -4 (A1A2)");
    EXPECT_EQ(lines[3], "x1 = 1 (B2)");
    EXPECT_EQ(lines[4], "x2 ≤ 2 (C1)");
    // Rows start at index 2, so the tenth is at 11. After it come a blank line, the x1 ≥ 0 line, a
    // blank line, the objective heading and another blank line, which puts the objective itself at
    // 17.
    EXPECT_EQ(lines[11], "2x1 ≤ 10 (J2)");
    EXPECT_EQ(lines[17], "x1+x2 → min");
    // The separator is at 18, the solved heading at 19 and a blank line at 20. The singular
    // wording for a point applies because x1 = 1 is fixed and the minimum needs x2 = 0.
    EXPECT_EQ(lines[21], "Целевая функция достигает своего минимального значения в точке:");
}

TEST_F(Report, OptimumNumberTexts) {
    // Optimum (1/3, 5/3) on 3*x1 = 1, x1 + x2 = 2.
    TTask t = MakeTask({{3, 0, EQ, 1}, {1, 1, EQ, 2}}, 1, 1);
    const auto lines = OutcomeLines(Solve(t));
    // Counted from the end, since the block closes with x1, x2, a blank line, the value heading, a
    // blank line and f. A value whose decimal does not end is shown as a fraction followed by four
    // significant digits.
    EXPECT_EQ(lines[lines.size() - 6], "x1=1/3 ≈ 0,3333");
    EXPECT_EQ(lines[lines.size() - 5], "x2=5/3 ≈ 1,667");
    // The value 1/3 + 5/3 is exactly 2, so neither a fraction nor an approximation sign may
    // appear.
    EXPECT_EQ(lines.back(), "f(x1, x2) = 2");

    // A negative zero coordinate is written as 0.
    TTask z = MakeTask({{-1, -1, GE, 0}}, -1, -1);
    const auto zl = OutcomeLines(Solve(z));
    EXPECT_EQ(zl[zl.size() - 6], "x1=0");
    EXPECT_EQ(zl[zl.size() - 5], "x2=0");
}

TEST(CoefText, Values) {
    // This test uses no fixture, so it chooses the separator itself; the text 2.5 below depends on
    // it.
    SetDecimalSeparator(".");
    // CoefToStr writes a leading coefficient and omits the plus, while SignedCoefToStr writes one
    // that follows another term and so needs a sign every time. In both, a magnitude of 1 leaves
    // only the sign, or nothing.
    EXPECT_EQ(CoefToStr(1), "");
    EXPECT_EQ(CoefToStr(-1), "-");
    EXPECT_EQ(CoefToStr(2.5), "2.5");
    EXPECT_EQ(SignedCoefToStr(1), "+");
    // Zero is not hidden at this level, although a report row with coefficients 1 and 0 reads just
    // x1. Dropping the term is therefore not something this function's text does.
    EXPECT_EQ(SignedCoefToStr(0), "+0");
    EXPECT_EQ(SignedCoefToStr(-1), "-");
    EXPECT_EQ(SignedCoefToStr(-3), "-3");
}

// The outcome's lines after the separator, up to the answer.
std::vector<std::string> OutcomeBody(const TPlainTextSink& sink) {
    const std::vector<std::string> lines = OutcomeLines(sink);
    // OutcomeLines has cut off the separator before the answer, so the first one found is the one
    // between statement and outcome. If there is none, the whole text is returned, which avoids
    // stepping past end() and shows up in full in the failed comparison.
    const auto sep = std::find(lines.begin(), lines.end(), "-------------------------");
    return sep == lines.end() ? lines : std::vector<std::string>(sep + 1, lines.end());
}

// The segment case has an objective parallel to its row, so every point from (0; 4) to (4; 0)
// gives 4. In the ray case x2 stays at 2 while x1 is free to grow. In the last case x1 + 2*x2 = 4
// and 2*x1 + x2 = 4 meet at (4/3; 4/3), where f = 8/3.
TEST_F(Report, OptimalSetsNameEveryOptimum) {
    struct Case {
        const char* name;
        TTask task;
        std::vector<std::string> body;
    } cases[] = {
        {"segment",
         MakeTask({{1, 1, LE, 4}}, 1, 1),
         {"Задача решена!", "",
          "Целевая функция достигает своего максимального значения на всём отрезке PQ:", "",
          "P = (0; 4)", "Q = (4; 0)", "x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1", "",
          "Значение целевой функции:", "", "f(x1, x2) = 4"}},
        {"ray",
         MakeTask({{0, 1, GE, 2}}, 0, 1, ttMinimize),
         {"Задача имеет бесконечное множество решений, так как оптимальное значение "
          "достигается на луче.",
          "", "Целевая функция достигает своего минимального значения в каждой точке луча:", "",
          "x1 = t", "x2 = 2", "t ≥ 0", "", "Значение целевой функции:", "", "f(x1, x2) = 2"}},
        {"fractions",
         MakeTask({{1, 2, LE, 4}, {2, 1, LE, 4}}, 1, 1),
         {"Задача решена!", "",
          "Целевая функция достигает своего максимального значения в точке:", "", "x1=4/3 ≈ 1,333",
          "x2=4/3 ≈ 1,333", "", "Значение целевой функции:", "", "f(x1, x2) = 8/3 ≈ 2,667"}},
    };
    for (auto& c : cases) {
        const TPlainTextSink sink = Solve(c.task);
        EXPECT_EQ(OutcomeBody(sink), c.body) << c.name;
    }
    // The answer line carries the same exact numbers.
    TTask t = MakeTask({{1, 2, LE, 4}, {2, 1, LE, 4}}, 1, 1);
    EXPECT_EQ(Solve(t).Lines().back(), "Ответ: Максимум f = 8/3 ≈ 2,667 достигается в "
                                       "единственной точке (4/3 ≈ 1,333; 4/3 ≈ 1,333)");
}

// The statement shows every digit the verdict depends on: the sum 0.1 + 0.2 is
// not 0.3, and 0.1 + 0.2 <= x1 + x2 <= 0.3 has no solution.
TEST_F(Report, StatementShowsTheStoredDigits) {
    // As doubles, 0.1 + 0.2 is one step above the literal 0.3. Printed with fewer digits, the
    // first two rows would both show 0,3 and the problem would look feasible.
    const double sum = 0.1 + 0.2;
    TTask t = MakeTask({{1, 1, GE, sum}, {1, 1, LE, 0.3}, {sum, 1, LE, 5}}, 1, 1);
    const auto lines = Solve(t).Lines();
    EXPECT_EQ(lines[2], "x1+x2 ≥ 0,30000000000000004 (A1A2)");
    EXPECT_EQ(lines[3], "x1+x2 ≤ 0,3 (B1B2)");
    EXPECT_EQ(lines[4], "0,30000000000000004x1+x2 ≤ 5 (C1C2)");
    // Solve leaves its verdict in the task it is given, so the answer can be read from t after the
    // call.
    EXPECT_EQ(t.FAnswer.Kind, TAnswerKind::Infeasible);
}

// The whole report in each language: Russian word for word as it always was,
// English in the words the English article quotes, and not one Cyrillic letter
// in it.
class ReportLanguage : public Report {
protected:
    // TearDown runs even when a fatal assertion has ended the test early, so English does not leak
    // into later tests, whose expected strings are Russian and which do not install a language
    // themselves.
    void TearDown() override { InstallLanguage(QStringLiteral("ru")); }
};

// Each outcome appears twice with the same task and the same rows; only the wording differs.
// Formulas, labels and numbers, including the decimal comma, do not change with the language.
TEST_F(ReportLanguage, EveryOutcomeInBothLanguages) {
    struct TWords {
        const char* Constraints;
        const char* Objective;
        const char* Answer;
    };
    const TWords ru{"Система ограничений: ", "Целевая функция: ", "Ответ: "};
    const TWords en{"Constraints: ", "Objective function: ", "Answer: "};
    struct Case {
        const char* language;
        const char* name;
        TTask task;
        std::vector<std::string> rows; // the statement's rows and objective line
        std::vector<std::string> outcome;
        const char* answer;
    } cases[] = {
        {"ru",
         "point",
         MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2),
         {"x1+x2 ≤ 4 (A1A2)", "x1 ≤ 3 (B2)", "3x1+2x2 → max"},
         {"Задача решена!", "", "Целевая функция достигает своего максимального значения в точке:",
          "", "x1=3", "x2=1", "", "Значение целевой функции:", "", "f(x1, x2) = 11"},
         "Максимум f = 11 достигается в единственной точке (3; 1)"},
        {"en",
         "point",
         MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2),
         {"x1+x2 ≤ 4 (A1A2)", "x1 ≤ 3 (B2)", "3x1+2x2 → max"},
         {"Problem solved!", "", "The objective function attains its maximum at the point:", "",
          "x1=3", "x2=1", "", "Value of the objective function:", "", "f(x1, x2) = 11"},
         "Maximum f = 11 is attained at the single point (3; 1)"},
        {"ru",
         "segment",
         MakeTask({{1, 1, GE, 2}}, 1, 1, ttMinimize),
         {"x1+x2 ≥ 2 (A1A2)", "x1+x2 → min"},
         {"Задача решена!", "",
          "Целевая функция достигает своего минимального значения на всём отрезке PQ:", "",
          "P = (0; 2)", "Q = (2; 0)", "x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1", "",
          "Значение целевой функции:", "", "f(x1, x2) = 2"},
         "Минимум f = 2 достигается на всём отрезке [(0; 2), (2; 0)]"},
        {"en",
         "segment",
         MakeTask({{1, 1, GE, 2}}, 1, 1, ttMinimize),
         {"x1+x2 ≥ 2 (A1A2)", "x1+x2 → min"},
         {"Problem solved!", "",
          "The objective function attains its minimum on the whole segment PQ:", "", "P = (0; 2)",
          "Q = (2; 0)", "x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1", "",
          "Value of the objective function:", "", "f(x1, x2) = 2"},
         "Minimum f = 2 is attained on the whole segment [(0; 2), (2; 0)]"},
        {"ru",
         "ray",
         MakeTask({{0, 1, GE, 2}}, 0, 1, ttMinimize),
         {"x2 ≥ 2 (A1)", "x2 → min"},
         {"Задача имеет бесконечное множество решений, так как оптимальное значение достигается "
          "на луче.",
          "", "Целевая функция достигает своего минимального значения в каждой точке луча:", "",
          "x1 = t", "x2 = 2", "t ≥ 0", "", "Значение целевой функции:", "", "f(x1, x2) = 2"},
         "Минимум f = 2 достигается на луче x1 = t, x2 = 2, t ≥ 0"},
        {"en",
         "ray",
         MakeTask({{0, 1, GE, 2}}, 0, 1, ttMinimize),
         {"x2 ≥ 2 (A1)", "x2 → min"},
         {"The problem has infinitely many solutions because the optimum is attained on a ray.", "",
          "The objective function attains its minimum at every point of the ray:", "", "x1 = t",
          "x2 = 2", "t ≥ 0", "", "Value of the objective function:", "", "f(x1, x2) = 2"},
         "Minimum f = 2 is attained on the ray x1 = t, x2 = 2, t ≥ 0"},
        {"ru",
         "unbounded",
         MakeTask({{1, 1, GE, 2}}, 1, 1),
         {"x1+x2 ≥ 2 (A1A2)", "x1+x2 → max"},
         {"Задача не имеет оптимального решения, так как целевая функция не ограничена сверху на "
          "области допустимых решений."},
         "Целевая функция не ограничена сверху: вдоль направления (0; 1) от точки (0; 2)"},
        {"en",
         "unbounded",
         MakeTask({{1, 1, GE, 2}}, 1, 1),
         {"x1+x2 ≥ 2 (A1A2)", "x1+x2 → max"},
         {"The problem has no optimal solution because the objective function is unbounded above "
          "on the feasible region."},
         "The objective function is unbounded above: along the direction (0; 1) from the point "
         "(0; 2)"},
        {"ru",
         "infeasible",
         MakeTask({{1, 1, GE, 5}, {1, 1, LE, 2}}, 1, 1),
         {"x1+x2 ≥ 5 (A1A2)", "x1+x2 ≤ 2 (B1B2)", "x1+x2 → max"},
         {"Задача не имеет допустимого решения, так как её ограничения несовместны."},
         "Ограничения A и B несовместны"},
        {"en",
         "infeasible",
         MakeTask({{1, 1, GE, 5}, {1, 1, LE, 2}}, 1, 1),
         {"x1+x2 ≥ 5 (A1A2)", "x1+x2 ≤ 2 (B1B2)", "x1+x2 → max"},
         {"The problem has no feasible solution because its constraints are inconsistent."},
         "Constraints A and B are inconsistent"},
        {"ru",
         "noObjective",
         MakeTask({{1, 1, LE, 4}}, 0, 0),
         {"x1+x2 ≤ 4 (A1A2)", "f = 0"},
         {"Целевая функция не задана!"},
         "Целевая функция не задана: оптимальна любая допустимая точка"},
        {"en",
         "noObjective",
         MakeTask({{1, 1, LE, 4}}, 0, 0),
         {"x1+x2 ≤ 4 (A1A2)", "f = 0"},
         {"The objective function is not given!"},
         "No objective function: every feasible point is optimal"},
    };
    for (auto& c : cases) {
        // Fatal, because comparing a report in the wrong language would only bury the real cause
        // under mismatched lines.
        ASSERT_TRUE(InstallLanguage(QString::fromLatin1(c.language))) << c.language;
        // The language is turned into a std::string first, since comparing two const char pointers
        // would compare addresses and not text.
        const TWords& w = std::string(c.language) == "ru" ? ru : en;
        std::vector<std::string> expected{w.Constraints, ""};
        // The last entry of rows is the objective line, so it is held back here and placed under
        // its own heading below. Every case must therefore have at least one entry in rows.
        expected.insert(expected.end(), c.rows.begin(), c.rows.end() - 1);
        expected.insert(expected.end(), {"", "x1 ≥ 0; x2 ≥ 0;", "", w.Objective, "", c.rows.back(),
                                         "-------------------------"});
        expected.insert(expected.end(), c.outcome.begin(), c.outcome.end());
        expected.insert(expected.end(),
                        {"-------------------------", std::string(w.Answer) + c.answer});
        const TPlainTextSink sink = Solve(c.task);
        EXPECT_EQ(sink.Lines(), expected) << c.language << " " << c.name;
        if (std::string(c.language) == "en") {
            // Checks the text as a whole, so a Russian word left in any heading or sentence of the
            // English report is caught.
            EXPECT_FALSE(HasCyrillic(sink.Text())) << c.name;
        }
    }
}

// A row 0 ≥ 1 fails by itself, so one letter is named. In the other task any two rows can hold
// together, for instance (3; 3) for A and B, but all three cannot, as x1 + x2 would be at least 6
// and at most 4; so all three letters are needed.
TEST_F(ReportLanguage, InconsistentRowsNamedInBothLanguages) {
    struct Case {
        const char* language;
        TTask task;
        const char* answer;
    } cases[] = {
        {"ru", MakeTask({{0, 0, GE, 1}}, 1, 1), "Ограничение A не выполняется ни в одной точке"},
        {"en", MakeTask({{0, 0, GE, 1}}, 1, 1), "Constraint A holds at no point"},
        {"ru", MakeTask({{1, 0, GE, 3}, {0, 1, GE, 3}, {1, 1, LE, 4}}, 1, 1),
         "Ограничения A, B и C несовместны"},
        {"en", MakeTask({{1, 0, GE, 3}, {0, 1, GE, 3}, {1, 1, LE, 4}}, 1, 1),
         "Constraints A, B and C are inconsistent"},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(InstallLanguage(QString::fromLatin1(c.language)));
        TTask t = c.task;
        EXPECT_EQ(Solve(t).Lines().back(),
                  std::string(c.language == std::string("ru") ? "Ответ: " : "Answer: ") + c.answer)
            << c.language;
    }
}

// The note on rounded numbers, whose place is written by the caller.
TEST_F(ReportLanguage, RoundingNoteInBothLanguages) {
    // The entry holds the number as typed, the stored double and the place. The typed text has 17
    // significant digits, and the double nearest to it is the same one that 0.3 gives.
    const std::vector<TRoundedNumber> rounded{{"0.30000000000000001", 0.3, "A"}};
    // Both numbers keep a decimal point here although the fixture's reports use a comma. Russian
    // is expected without installing it.
    EXPECT_EQ(RoundingNote(rounded), "Числа с 16 и более значащими цифрами округлены до "
                                     "ближайшего хранимого значения: 0.30000000000000001 -> 0.3 "
                                     "(A).");
    ASSERT_TRUE(InstallLanguage(QStringLiteral("en")));
    EXPECT_EQ(RoundingNote(rounded), "Numbers with 16 or more significant digits were rounded to "
                                     "the nearest stored value: 0.30000000000000001 -> 0.3 (A).");
}
