// The dual of a problem of two rows as a problem the graph draws: its rows
// from the primal's columns, a variable that must be <= 0 drawn negated, a
// free one not drawn, and the optimum read from the final tableau where the
// dual's own solve puts it.
#include <gtest/gtest.h>

#include <cmath>

#include "DualTask.h"
#include "ExactValue.h"
#include "Simplex.h"
#include "TaskTable.h"

using namespace kv;

namespace {

struct TDualCase {
    const char* Name;
    TTask Primal;
    // The dual as drawn: its rows (a1, a2, sign, b), its objective and sense.
    std::vector<TTaskRow> Rows;
    double C1, C2;
    int Type;
    bool Negated1, Negated2;
    // The optimum from the final tableau, in the drawn variables.
    const char* Y1;
    const char* Y2;
};

void PrintTo(const TDualCase& c, std::ostream* os) {
    *os << c.Name;
}

class DualTask : public ::testing::TestWithParam<TDualCase> {};

TEST_P(DualTask, RowsSignsAndTheOptimumOnTheGraph) {
    const TDualCase& c = GetParam();
    TDualTask dual;
    ASSERT_TRUE(MakeDualTask(c.Primal, dual));
    ASSERT_TRUE(dual.Drawable());
    EXPECT_EQ(dual.Negated[0], c.Negated1);
    EXPECT_EQ(dual.Negated[1], c.Negated2);
    const TTask& d = dual.Task;
    ASSERT_EQ(d.FM, 2);
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(d.A[j][0], c.Rows[j].a1);
        EXPECT_EQ(d.A[j][1], c.Rows[j].a2);
        for (double a : d.A[j])
            EXPECT_FALSE(a == 0 && std::signbit(a)) << "a negated 0 prints as -0";
        EXPECT_EQ(d.S[j], c.Rows[j].sign);
        EXPECT_EQ(d.B[j], c.Rows[j].b);
    }
    EXPECT_EQ(d.C, (TVector{c.C1, c.C2}));
    EXPECT_EQ(d.FTaskType, c.Type);

    const TSimplexRun run = RunSimplex(c.Primal);
    mpq_class y1, y2;
    ASSERT_TRUE(DualOptimum(dual, run, y1, y2));
    EXPECT_EQ(y1, mpq_class(c.Y1));
    EXPECT_EQ(y2, mpq_class(c.Y2));
    // The dual solved on its own graph has its optimum there, with the
    // primal's optimal value.
    TTask solved = d;
    solved.SearchVertex();
    ASSERT_EQ(solved.FAnswer.Kind, TAnswerKind::Point);
    EXPECT_EQ(solved.sx, RoundedValue(y1));
    EXPECT_EQ(solved.sy, RoundedValue(y2));
    EXPECT_EQ(solved.FBestValue, RoundedValue(run.Steps.back().F));
}

INSTANTIATE_TEST_SUITE_P(
    Named, DualTask,
    ::testing::Values(
        // max 3x1 + 2x2, x1 + x2 <= 4, x1 <= 3: optimum (3, 1), f = 11.
        TDualCase{"WorkedExample",
                  MakeTask({{1, 1, TSign::LessEqual, 4}, {1, 0, TSign::LessEqual, 3}}, 3, 2),
                  {{1, 1, TSign::GreaterEqual, 3}, {1, 0, TSign::GreaterEqual, 2}},
                  4,
                  3,
                  ttMinimize,
                  false,
                  false,
                  "2",
                  "1"},
        // A ">=" row in a maximum: its y is <= 0 and drawn as y' = -y.
        TDualCase{"GreaterRowInAMaximum",
                  MakeTask({{1, 1, TSign::LessEqual, 4}, {1, -1, TSign::GreaterEqual, 1}}, 1, 2),
                  {{1, -1, TSign::GreaterEqual, 1}, {1, 1, TSign::GreaterEqual, 2}},
                  4,
                  -1,
                  ttMinimize,
                  false,
                  true,
                  "3/2",
                  "1/2"},
        // A minimum: ">=" rows give y >= 0, a "<=" row y <= 0; the dual is
        // maximised under "<=" rows.
        TDualCase{"Minimum",
                  MakeTask({{1, 2, TSign::GreaterEqual, 2}, {1, 0, TSign::LessEqual, 3}}, 1, 1,
                           ttMinimize),
                  {{1, -1, TSign::LessEqual, 1}, {2, 0, TSign::LessEqual, 1}},
                  2,
                  -3,
                  ttMaximize,
                  false,
                  true,
                  "1/2",
                  "0"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(DualTask, AnEquationRowGivesAFreeVariableThatIsNotDrawn) {
    TDualTask dual;
    ASSERT_TRUE(
        MakeDualTask(MakeTask({{1, 1, TSign::Equal, 4}, {1, 0, TSign::LessEqual, 3}}, 3, 2), dual));
    EXPECT_TRUE(dual.Free[0]);
    EXPECT_FALSE(dual.Free[1]);
    EXPECT_FALSE(dual.Negated[0]);
    EXPECT_FALSE(dual.Drawable());
}

TEST(DualTask, OnlyAProblemOfTwoRows) {
    TDualTask dual;
    EXPECT_FALSE(MakeDualTask(MakeTask({{1, 1, TSign::LessEqual, 4}}, 3, 2), dual));
    EXPECT_FALSE(MakeDualTask(
        MakeTask(
            {{1, 1, TSign::LessEqual, 4}, {1, 0, TSign::LessEqual, 3}, {0, 1, TSign::LessEqual, 3}},
            3, 2),
        dual));
    // No optimum, no dual point: an unbounded primal.
    ASSERT_TRUE(MakeDualTask(
        MakeTask({{1, -1, TSign::LessEqual, 1}, {0, 1, TSign::GreaterEqual, 1}}, 1, 1), dual));
    mpq_class y1, y2;
    EXPECT_FALSE(DualOptimum(
        dual,
        RunSimplex(MakeTask({{1, -1, TSign::LessEqual, 1}, {0, 1, TSign::GreaterEqual, 1}}, 1, 1)),
        y1, y2));
}

} // namespace
