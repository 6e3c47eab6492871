// Verdicts on problems as typed: decimal rows that are parallel, meet far away
// in binary, or meet exactly in a shared vertex; magnitudes whose gaps of one
// unit are below any relative tolerance; objectives exactly or nearly parallel
// to an edge.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <thread>
#include <vector>

#include "SolveTable.h"
#include "TaskBuilder.h"

using namespace kv;
using namespace kv::test;

namespace {

constexpr TSign EQ = TSign::Equal, GE = TSign::GreaterEqual, LE = TSign::LessEqual;
constexpr int MAX = ttMaximize, MIN = ttMinimize;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Reported, SolveTable,
    ::testing::Values(
        // Parallel as typed (3 x1 - x2 = 20 and = 23.33...), not in binary.
        SolveCase{"parallelDecimalEqualities",
                  {{0.3, -0.1, EQ, 2}, {0.9, -0.3, EQ, 7}}, 1, 1, MAX, Outcome::Infeasible},
        SolveCase{"parallelDecimalInequalities",
                  {{0.9, -0.3, GE, 7}, {0.3, -0.1, LE, 2}}, 1, 1, MIN, Outcome::Infeasible},
        SolveCase{"largeRowBrokenByOne",
                  {{1, 1, LE, 1000000000}, {1, 1, GE, 1000000001}}, 1, 1, MAX,
                  Outcome::Infeasible},
        SolveCase{"twoVerticalLinesApart",
                  {{1, 0, EQ, 1e12}, {1, 0, EQ, 1000000001000}}, 1, 1, MAX, Outcome::Infeasible},
        SolveCase{"objectiveJustOffTheEdge",
                  {{1, -1, LE, 1}}, 1, -1.0000000005, MAX, Outcome::Solved, 1, 0, 1},
        // The objective beyond the old search's starting value: the ray x1 = 1
        // is a whole line of optima.
        SolveCase{"hugeObjectiveRayOfOptima",
                  {{1, 0, GE, 1}}, -1.75e308, 0, MAX, Outcome::Infinite, 1, 0},
        SolveCase{"hugeObjectiveBounded",
                  {{1, 0, GE, 1}, {0, 1, LE, 5}}, -1.75e308, 0, MAX, Outcome::Solved, 1, 5,
                  -1.75e308},
        SolveCase{"hugeObjectiveMinimised",
                  {{1, 0, GE, 1}, {0, 1, LE, 5}}, 1.75e308, 1, MIN, Outcome::Solved, 1, 0,
                  1.75e308}),
    SolveCaseName);

INSTANTIATE_TEST_SUITE_P(
    Table, SolveTable,
    ::testing::Values(
        // Parallel pairs, one decimal: no common point, the same line, redundant.
        SolveCase{"oneDecimalParallelInfeasible",
                  {{0.3, 0.1, GE, 2.1}, {0.9, 0.3, LE, 6.2}}, 1, 1, MIN, Outcome::Infeasible},
        SolveCase{"oneDecimalSameLineOfOptima",
                  {{0.3, 0.1, EQ, 2}, {0.9, 0.3, EQ, 6}}, 3, 1, MAX, Outcome::Solved, 0, 20, 20},
        SolveCase{"oneDecimalSameLineRay",
                  {{0.3, -0.1, GE, 2}, {0.9, -0.3, LE, 6}}, 1, 0, MIN, Outcome::Solved,
                  20.0 / 3.0, 0, 20.0 / 3.0},
        SolveCase{"oneDecimalRedundant",
                  {{0.3, -0.1, LE, 2}, {0.9, -0.3, LE, 7}, {0, 1, LE, 10}}, 1, 0, MAX,
                  Outcome::Solved, 10, 10, 10},
        // Two decimals.
        SolveCase{"twoDecimalsParallelInfeasible",
                  {{0.12, 0.07, GE, 1.4}, {0.36, 0.21, LE, 4.1}}, 1, 1, MIN,
                  Outcome::Infeasible},
        SolveCase{"twoDecimalsLineOfOptima",
                  {{0.12, 0.07, LE, 1.4}, {0.36, 0.21, GE, 4.2}}, 0.12, 0.07, MAX,
                  Outcome::Solved, 0, 20, 1.4},
        SolveCase{"twoDecimalsRedundant",
                  {{0.12, 0.07, LE, 1.4}, {0.36, 0.21, LE, 4.3}}, 1, 1, MAX, Outcome::Solved,
                  0, 20, 20},
        SolveCase{"twoDecimalsParallelEqualities",
                  {{0.03, -0.01, EQ, 0.2}, {0.09, -0.03, EQ, 0.61}}, 1, 1, MAX,
                  Outcome::Infeasible},
        // Near-parallel rows that do meet.
        SolveCase{"nearParallelMeet",
                  {{0.3, -0.1, EQ, 2}, {0.3, -0.1000001, EQ, 1.9999}}, 1, 1, MIN,
                  Outcome::Solved, 340, 1000, 1340},
        SolveCase{"nearParallelTinyMeet",
                  {{0.0000001, 0.0000002, EQ, 0.0000003}, {0.0000001, 0.0000003, EQ, 0.0000004}},
                  1, 1, MAX, Outcome::Solved, 1, 1, 2},
        // Three decimal rows through (1, 1).
        SolveCase{"threeRowsMeetAtVertex",
                  {{0.1, 0.2, EQ, 0.3}, {0.7, -0.3, EQ, 0.4}, {0.6, 0.5, LE, 1.1}}, 1, 1, MAX,
                  Outcome::Solved, 1, 1, 2},
        SolveCase{"threeRowsMeetAtVertexGE",
                  {{0.1, 0.2, EQ, 0.3}, {0.7, -0.3, EQ, 0.4}, {0.6, 0.5, GE, 1.1}}, 1, 1, MAX,
                  Outcome::Solved, 1, 1, 2},
        SolveCase{"threeRowsOptimumAtShared",
                  {{0.1, 0.2, LE, 0.3}, {0.2, 0.1, LE, 0.3}, {0.3, 0.3, LE, 0.6}}, 1, 1, MAX,
                  Outcome::Solved, 1, 1, 2},
        SolveCase{"threeRowsMissByOneUnit",
                  {{0.1, 0.2, EQ, 0.3}, {0.7, -0.3, EQ, 0.4}, {0.6, 0.5, GE, 1.11}}, 1, 1, MAX,
                  Outcome::Infeasible},
        // 1e-7 and 1e12 with gaps of one unit in the last typed digit.
        SolveCase{"tinyGapInfeasible",
                  {{1, 1, LE, 0.0000002}, {1, 1, GE, 0.0000003}}, 1, 1, MAX, Outcome::Infeasible},
        SolveCase{"tinyCoefficientsGap",
                  {{0.0000001, 0.0000001, LE, 0.0000002}, {0.0000001, 0.0000001, GE, 0.0000003}},
                  1, 1, MAX, Outcome::Infeasible},
        SolveCase{"tinyExactVertex",
                  {{1.0000001, 0, LE, 2.0000002}, {0, 1, LE, 1}}, 1, 1, MAX, Outcome::Solved, 2,
                  1, 3},
        SolveCase{"bigGapInfeasible",
                  {{1, 1, LE, 1000000000000}, {1, 1, GE, 1000000000001}}, 1, 1, MAX,
                  Outcome::Infeasible},
        SolveCase{"bigRowsMeetExactly",
                  {{1000000000000, 1000000000001, LE, 2000000000001}, {1, -1, EQ, 0}}, 1, 1, MAX,
                  Outcome::Solved, 1, 1, 2},
        SolveCase{"bigRowsMissByOne",
                  {{1000000000000, 1000000000001, EQ, 2000000000000}, {1, -1, EQ, 0}}, 1, 1, MAX,
                  Outcome::Solved, 2000000000000.0 / 2000000000001.0,
                  2000000000000.0 / 2000000000001.0, 4000000000000.0 / 2000000000001.0},
        // Objectives exactly parallel to an edge and 1e-10 off it.
        SolveCase{"objectiveParallelTieKeepsFirst",
                  {{1, 1, LE, 4}, {1, 0, LE, 3}}, 1, 1, MAX, Outcome::Solved, 3, 1, 4},
        SolveCase{"objectiveParallelDecimal",
                  {{1, 1, LE, 4}, {1, 0, LE, 3}}, 0.3, 0.3, MAX, Outcome::Solved, 3, 1, 1.2},
        SolveCase{"objectiveTiltedUp",
                  {{1, 1, LE, 4}, {1, 0, LE, 3}}, 1, 1.0000000001, MAX, Outcome::Solved, 0, 4,
                  4.0000000004},
        SolveCase{"objectiveTiltedDown",
                  {{1, 1, LE, 4}, {1, 0, LE, 3}}, 1, 0.9999999999, MAX, Outcome::Solved, 3, 1,
                  3.9999999999},
        SolveCase{"objectiveParallelToOpenEdge",
                  {{1, -1, LE, 1}}, 1, -1, MAX, Outcome::Infinite, 1, 0},
        SolveCase{"objectiveOffOpenEdgeUnbounded",
                  {{1, -1, LE, 1}}, 1, -0.9999999999, MAX, Outcome::Infinite, 1, 0},
        SolveCase{"objectiveDecimalParallelToOpenEdge",
                  {{0.3, -0.1, LE, 2}}, 0.9, -0.3, MAX, Outcome::Infinite, 20.0 / 3.0, 0}),
    SolveCaseName);
// clang-format on

// The common problem (small integers, a vertex of two rows) never needs the
// exact path; a vertex shared by three decimal rows does.
TEST(ExactKernel, FiltersDecideTheCommonCase) {
    TTask t = MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}, {2, -1, GE, -6}, {0, 1, LE, 3.5}}, 3, 2);
    const std::uint64_t before = ExactEvaluationCount();
    t.SearchVertex();
    EXPECT_EQ(ExactEvaluationCount(), before);
    EXPECT_TRUE(t.FTaskSolved);

    TTask shared = MakeTask({{0.1, 0.2, LE, 0.3}, {0.2, 0.1, LE, 0.3}, {0.3, 0.3, LE, 0.6}}, 1, 1);
    shared.SearchVertex();
    EXPECT_GT(ExactEvaluationCount(), before);
}

// Solves run in parallel (the variant generator's workers) and share the
// count of exact evaluations: each thread's solves add their own count, none is
// lost, and a ThreadSanitizer build sees no race on it.
TEST(ExactKernel, ParallelSolvesCountEveryExactEvaluation) {
    const auto solveShared = [] {
        TTask t = MakeTask({{0.1, 0.2, LE, 0.3}, {0.2, 0.1, LE, 0.3}, {0.3, 0.3, LE, 0.6}}, 1, 1);
        Solve(t);
        return t.FTaskSolved;
    };
    const std::uint64_t before = ExactEvaluationCount();
    ASSERT_TRUE(solveShared());
    const std::uint64_t perSolve = ExactEvaluationCount() - before;
    ASSERT_GT(perSolve, 0u);

    constexpr int kThreads = 4, kSolves = 50;
    const std::uint64_t start = ExactEvaluationCount();
    std::vector<std::thread> threads;
    std::vector<int> solved(kThreads, 0);
    for (int k = 0; k < kThreads; ++k)
        threads.emplace_back([&, k] {
            for (int n = 0; n < kSolves; ++n)
                solved[k] += solveShared();
        });
    for (std::thread& t : threads)
        t.join();
    for (int k = 0; k < kThreads; ++k)
        EXPECT_EQ(solved[k], kSolves);
    EXPECT_EQ(ExactEvaluationCount() - start, perSolve * kThreads * kSolves);
}

// Coordinates and the value are the exact ones rounded once, to nearest.
TEST(ExactKernel, RoundsOnceToNearest) {
    double x = 0, y = 0;
    // 5/3 lies above its truncation: rounding to nearest goes up.
    ASSERT_TRUE(KernelIntersection(3, 0, 5, 0, 1, 1, x, y));
    EXPECT_EQ(x, 5.0 / 3.0);
    // Subnormal and underflowing results.
    ASSERT_TRUE(KernelIntersection(1, 0, 1e-310, 0, 1e300, 1e-300, x, y));
    EXPECT_EQ(x, 1e-310);
    EXPECT_EQ(y, 0);
    // The decimal 0.1 * 3 is 0.3, not the binary product 0.30000000000000004.
    TTask t = MakeTask({{1, 0, LE, 3}, {0, 1, LE, 1}}, 0.1, 0);
    t.SearchVertex();
    EXPECT_EQ(t.FBestValue, 0.3);
    // The largest value: fits; ten times it does not.
    TTask big = MakeTask({{1, 0, LE, DBL_MAX}}, 1, 0);
    big.SearchVertex();
    EXPECT_EQ(big.sx, DBL_MAX);
    EXPECT_EQ(big.FBestValue, DBL_MAX);
    // Beyond the range: an infinity of the value's sign, the verdict kept.
    TTask over = MakeTask({{0.1, 0, LE, DBL_MAX}}, 1, 0);
    over.SearchVertex();
    EXPECT_TRUE(over.FTaskSolved);
    EXPECT_EQ(over.sx, HUGE_VAL);
}

TEST(ExactKernel, OverflowInTheReportedValueKeepsTheVerdict) {
    // The vertex (1e300, 0) is fine; its value 1e300 * 1e300 is not: the
    // search keeps the optimum, and the solve raises once the report is whole.
    TTask t = MakeTask({{1e-300, 0, EQ, 1}, {0, 1, LE, 0}}, 1e300, 1e300);
    t.SearchVertex();
    EXPECT_TRUE(t.FTaskSolved);
    EXPECT_FALSE(t.FTaskInfinite);
    EXPECT_EQ(t.sx, 1e300);
    EXPECT_EQ(t.sy, 0);
    EXPECT_EQ(t.FBestValue, HUGE_VAL);
    TPlainTextSink sink;
    EXPECT_THROW(SolveTask(t, sink), EOverflow);
    EXPECT_TRUE(t.FTaskSolved);
}

} // namespace
