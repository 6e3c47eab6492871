#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "SolveTable.h"
#include "TaskBuilder.h"

using namespace kv;
using namespace kv::test;

constexpr TSign EQ = TSign::Equal, GE = TSign::GreaterEqual, LE = TSign::LessEqual;

TEST(CheckConstraint, NonNegativityAndSigns) {
    TTask t = MakeTask({{1, 1, LE, 4}}, 1, 1);
    EXPECT_FALSE(t.CheckConstraint(0, true, -0.5, 5));
    EXPECT_FALSE(t.CheckConstraint(0, true, 5, -0.5));
    EXPECT_TRUE(t.CheckConstraint(0, true, 0, 0));
    EXPECT_TRUE(t.CheckConstraint(0, false, -0.5, 0));

    struct Case {
        TSign sign;
        bool at31, at40, at405;
    } cases[] = {{LE, true, true, false}, {GE, true, true, true}, {EQ, true, true, false}};
    for (const auto& c : cases) {
        t.S[0] = c.sign;
        EXPECT_EQ(t.CheckConstraint(0, true, 3, 1), c.at31) << int(c.sign);
        EXPECT_EQ(t.CheckConstraint(0, true, 4, 0), c.at40) << int(c.sign);
        EXPECT_EQ(t.CheckConstraint(0, true, 4, 0.5), c.at405) << int(c.sign);
        EXPECT_EQ(t.CheckConstraints(true, 4, 0.5), c.at405) << int(c.sign);
    }
}

TEST(CheckConstraint, ZeroRows) {
    TTask t = MakeTask({{0, 0, LE, 5}, {0, 0, GE, 5}, {0, 0, EQ, 0}}, 1, 1);
    EXPECT_TRUE(t.CheckConstraint(0, true, 123, 456));
    EXPECT_FALSE(t.CheckConstraint(1, true, 123, 456));
    EXPECT_TRUE(t.CheckConstraint(2, true, 123, 456));
}

TEST(CheckConstraint, ExactAtThePointsBinaryValue) {
    // The rows are the decimals typed; the point is the binary value it is.
    // No tolerance: 3 * (1/3 rounded down) is below 1, and the double 0.1 lies
    // above the decimal 0.1.
    TTask t = MakeTask({{3, 0, EQ, 1}, {1, 1, EQ, 0.3}, {1, 0, LE, 0.1}, {2, 0, EQ, 1}}, 1, 1);
    EXPECT_FALSE(t.CheckConstraint(0, true, 1.0 / 3.0, 0));
    t.S[0] = LE;
    EXPECT_TRUE(t.CheckConstraint(0, true, 1.0 / 3.0, 0));
    EXPECT_FALSE(t.CheckConstraint(1, true, 0.1, 0.2));
    EXPECT_FALSE(t.CheckConstraint(2, true, 0.1, 0));
    EXPECT_TRUE(t.CheckConstraint(2, true, std::nextafter(0.1, 0.0), 0));
    EXPECT_TRUE(t.CheckConstraint(3, true, 0.5, 7));
    // Large magnitudes: a gap of one unit is a gap.
    TTask big = MakeTask({{1, 1, LE, 1000000000}, {1, 0, EQ, 1e12}}, 1, 1);
    EXPECT_TRUE(big.CheckConstraint(0, true, 999999999, 1));
    EXPECT_FALSE(big.CheckConstraint(0, true, 1000000000, 1));
    EXPECT_TRUE(big.CheckConstraint(1, true, 1e12, 0));
    EXPECT_FALSE(big.CheckConstraint(1, true, 1000000001000, 0));
    // Coefficients and points beyond the filters' range are decided exactly too.
    TTask tiny = MakeTask({{1e-300, 1e-310, LE, 1e-300}}, 1, 1);
    EXPECT_TRUE(tiny.CheckConstraint(0, true, 1, 0));
    EXPECT_FALSE(tiny.CheckConstraint(0, true, std::nextafter(1.0, 2.0), 0));
    EXPECT_FALSE(tiny.CheckConstraint(0, true, 1, 1e-300));
}

TEST(KernelIntersection, CramerAndParallel) {
    double x = -7, y = -7;
    EXPECT_TRUE(KernelIntersection(1, 1, 4, 1, 0, 3, x, y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 1);
    x = y = -7;
    EXPECT_FALSE(KernelIntersection(1, 1, 4, 2, 2, 5, x, y));
    EXPECT_FALSE(KernelIntersection(1, 1, 4, 2, 2, 8, x, y));
    EXPECT_FALSE(KernelIntersection(0, 0, 3, 1, 2, 8, x, y));
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, -7);
    // The determinant 1e600 is no stored value any more; the point is ~1e-300.
    EXPECT_TRUE(KernelIntersection(1e300, 1, 1, 1, 1e300, 1, x, y));
    EXPECT_NEAR(x, 1e-300, 1e-310);
    // A coordinate beyond the double range is.
    EXPECT_THROW(KernelIntersection(1e-300, 0, 1e300, 0, 1, 0, x, y), EOverflow);
    // Decimal rows that are parallel as typed, although not in binary.
    EXPECT_FALSE(KernelIntersection(0.3, -0.1, 2, 0.9, -0.3, 7, x, y));
}

// The flags agree with the outcome; an infeasible solve leaves the point as it
// was.
TEST_P(SolveTable, Outcome) {
    const SolveCase& c = GetParam();
    TTask t = MakeTask(c.rows, c.c1, c.c2, c.type);
    t.sx = -99;
    t.sy = -98;
    Solve(t);
    ASSERT_EQ(OutcomeOf(t), c.outcome);
    if (c.outcome == Outcome::Solved) {
        EXPECT_EQ(t.sx, c.sx);
        EXPECT_EQ(t.sy, c.sy);
        EXPECT_EQ(t.FBestValue, c.value);
        EXPECT_FALSE(t.FTaskInfinite);
    }
    if (c.outcome == Outcome::Infinite) {
        EXPECT_FALSE(t.FTaskSolved);
        EXPECT_EQ(t.sx, c.sx);
        EXPECT_EQ(t.sy, c.sy);
    }
    if (c.outcome == Outcome::Infeasible) {
        EXPECT_FALSE(t.FTaskSolved);
        EXPECT_FALSE(t.FTaskInfinite);
        EXPECT_EQ(t.sx, -99);
        EXPECT_EQ(t.sy, -98);
    }
}

const double kThird = 1.0 / 3.0;

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveTable,
    ::testing::Values(
        SolveCase{"workedExample",
                  {{1, 1, LE, 4}, {1, 0, LE, 3}},
                  3,
                  2,
                  ttMaximize,
                  Outcome::Solved,
                  3,
                  1,
                  11},
        SolveCase{
            "firstOfTiesWins", {{1, 1, LE, 10}}, 1, 1, ttMaximize, Outcome::Solved, 0, 10, 10},
        SolveCase{"pairBeforeIntercept",
                  {{1, 0, LE, 4}, {1, 1, LE, 6}},
                  1,
                  0,
                  ttMaximize,
                  Outcome::Solved,
                  4,
                  2,
                  4},
        SolveCase{"minimiseToOrigin",
                  {{1, 0, LE, 19}, {0, 1, LE, 5}},
                  1,
                  1,
                  ttMinimize,
                  Outcome::Solved,
                  0,
                  0,
                  0},
        SolveCase{
            "minimiseInterceptTie", {{1, 1, GE, 2}}, 1, 1, ttMinimize, Outcome::Solved, 0, 2, 2},
        SolveCase{"infeasible",
                  {{1, 1, GE, 5}, {1, 1, LE, 2}},
                  1,
                  1,
                  ttMaximize,
                  Outcome::Infeasible,
                  0,
                  0,
                  0},
        // Rounding noise must not make this feasible problem infeasible.
        SolveCase{"thirdOnEqualityLine",
                  {{3, 0, EQ, 1}, {1, 1, LE, 2}},
                  0,
                  1,
                  ttMaximize,
                  Outcome::Solved,
                  kThird,
                  5.0 / 3.0,
                  5.0 / 3.0},
        SolveCase{"decimalEquality",
                  {{1, 1, EQ, 0.3}, {1, 0, EQ, 0.1}},
                  1,
                  2,
                  ttMaximize,
                  Outcome::Solved,
                  0.1,
                  0.2, // the exact 0.3 - 0.1 rounded once
                  0.5},
        // Unbounded along the region.
        SolveCase{
            "unboundedAlongEdge", {{1, -1, LE, 1}}, 1, 1, ttMaximize, Outcome::Infinite, 1, 0, 0},
        SolveCase{"unboundedUp", {{1, 1, GE, 2}}, 1, 1, ttMaximize, Outcome::Infinite, 0, 2, 0},
        // Optimum along a whole edge that goes to infinity.
        SolveCase{
            "infiniteOptimalRay", {{1, 0, LE, 5}}, 1, 0, ttMaximize, Outcome::Infinite, 5, 0, 0},
        SolveCase{"zeroRowMaximise", {{0, 0, LE, 5}}, 1, 1, ttMaximize, Outcome::Infinite, 0, 0, 0},
        // Bounded with a unique optimum.
        SolveCase{"boxNineteenByFive",
                  {{1, 0, LE, 19}, {0, 1, LE, 5}},
                  1,
                  1,
                  ttMaximize,
                  Outcome::Solved,
                  19,
                  5,
                  24},
        SolveCase{
            "boundedHundred", {{1, 1, LE, 100}}, 1, 2, ttMaximize, Outcome::Solved, 0, 100, 200},
        // Unbounded although a vertex far out looks like an optimum.
        SolveCase{"farVertexUnbounded",
                  {{1, -1, GE, 20000}},
                  1,
                  0,
                  ttMaximize,
                  Outcome::Infinite,
                  20000,
                  0,
                  0},
        SolveCase{"fourRaysThroughOrigin",
                  {{1, 1, GE, 0}, {5, -1, GE, 0}, {1, -1, GE, 0}, {1, -2, LE, 0}},
                  1,
                  0,
                  ttMaximize,
                  Outcome::Infinite,
                  0,
                  0,
                  0},
        SolveCase{
            "unboundedButMinimised", {{1, 1, GE, 2}}, 1, 1, ttMinimize, Outcome::Solved, 0, 2, 2},
        SolveCase{"noObjective", {{1, 1, LE, 4}}, 0, 0, ttMaximize, Outcome::NoObjective, 0, 0, 0},
        SolveCase{"equalityOnlyPoint",
                  {{1, 1, EQ, 2}, {1, -1, EQ, 0}},
                  1,
                  1,
                  ttMinimize,
                  Outcome::Solved,
                  1,
                  1,
                  2},
        SolveCase{"negativeRightHandSide",
                  {{-1, -1, GE, -4}},
                  3,
                  1,
                  ttMaximize,
                  Outcome::Solved,
                  4,
                  0,
                  12}),
    SolveCaseName);

TEST(SolveTask, NoObjectiveKeepsFirstFeasibleCandidate) {
    TTask t = MakeTask({{1, 1, LE, 4}}, 0, 0);
    Solve(t);
    EXPECT_TRUE(t.FTaskSolved);
    EXPECT_FALSE(t.FTaskInfinite); // the region is bounded
    EXPECT_EQ(t.sx, 0);
    EXPECT_EQ(t.sy, 4);

    TTask open = MakeTask({{1, 1, GE, 4}}, 0, 0);
    Solve(open);
    EXPECT_TRUE(open.FTaskSolved);
    EXPECT_TRUE(open.FTaskInfinite); // unbounded region: every direction keeps the value 0
}

TEST(SolveTask, TaskTypeSwitchReturnsToSameReport) {
    TTask t = MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2);
    const std::string first = Solve(t).Text();
    t.FTaskType = ttMinimize;
    const std::string min = Solve(t).Text();
    EXPECT_NE(first, min);
    EXPECT_EQ(t.sx, 0);
    EXPECT_EQ(t.sy, 0);
    t.FTaskType = ttMaximize;
    EXPECT_EQ(Solve(t).Text(), first);
}

// A single optimum beyond the double range: the report and the verdict
// stand, the number that cannot be stored is an infinity, and then the solve
// raises.
TEST(SolveTask, OverflowOfTheShownOptimumKeepsTheVerdict) {
    // The intercept 1e300 / 1e-300 does not fit a double.
    TTask t = MakeTask({{1e-300, 1, LE, 1e300}}, 1, 1);
    TPlainTextSink sink;
    try {
        SolveTask(t, sink);
        FAIL() << "no error";
    } catch (const EMathError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_TRUE(t.FTaskSolved);
    EXPECT_FALSE(t.FTaskInfinite);
    EXPECT_EQ(t.sx, HUGE_VAL);
    EXPECT_EQ(t.sy, 0);
    EXPECT_EQ(t.FAnswer.Kind, TAnswerKind::Point);
    EXPECT_NE(sink.Text().find("Задача решена!"), std::string::npos) << sink.Text();
    EXPECT_NE(sink.Text().find("Ответ: "), std::string::npos) << sink.Text();
}

// Problems whose answer needs no number beyond the double range are decided
// exactly and raise nothing, however large their vertices are.
struct HugeCase {
    const char* name;
    TTask task;
    bool infinite;
    TAnswerKind kind;
};

void PrintTo(const HugeCase& c, std::ostream* os) {
    *os << c.name;
}

class HugeVertices : public testing::TestWithParam<HugeCase> {};

TEST_P(HugeVertices, VerdictWithoutOverflow) {
    TTask t = GetParam().task;
    TPlainTextSink sink;
    ASSERT_NO_THROW(SolveTask(t, sink)) << sink.Text();
    EXPECT_EQ(t.FTaskInfinite, GetParam().infinite) << sink.Text();
    EXPECT_EQ(t.FAnswer.Kind, GetParam().kind) << sink.Text();
}

INSTANTIATE_TEST_SUITE_P(
    SolveTask, HugeVertices,
    testing::Values(
        // Unbounded along (0; 1); the best vertex (1e308, 0) has f = 2e308.
        HugeCase{"UnboundedPastAHugeVertex", MakeTask({{1, 0, LE, 1e308}}, 2, 1), true,
                 TAnswerKind::Unbounded},
        // min x2 on 1e-200 x1 >= 1e200: a ray from (1e400, 0).
        HugeCase{"RayFromAVertexBeyondRange", MakeTask({{1e-200, 0, GE, 1e200}}, 0, 1, ttMinimize),
                 true, TAnswerKind::Ray}),
    [](const testing::TestParamInfo<HugeCase>& info) { return info.param.name; });

// The statement ends with the notes on how the problem was taken in.
TEST(WriteStatement, EndsWithTheNotes) {
    TTask t = MakeTask({{1, 0, LE, 0.3}}, 1, 0);
    t.FNotes.push_back(RoundingNote({{"0.30000000000000001", 0.3, "строка 4"}}));
    TPlainTextSink sink;
    WriteStatement(t, sink);
    EXPECT_EQ(sink.Lines().back(),
              "Числа с 16 и более значащими цифрами округлены до ближайшего хранимого значения: "
              "0.30000000000000001 -> 0.3 (строка 4).");
    EXPECT_EQ(RoundingNote({}), "");
}
