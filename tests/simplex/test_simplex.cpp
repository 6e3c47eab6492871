// The simplex method against the graphical answer: named problems with their
// tableaux computed by hand, and a seeded set where the method must agree with
// the vertex search on outcome and value, visit only vertices of the region
// in phase 2, never make f worse, and read the shadow prices as dual values.
#include <gtest/gtest.h>

#include <random>

#include "Answer.h"
#include "ExactValue.h"
#include "RandomCases.h"
#include "Sensitivity.h"
#include "Simplex.h"
#include "TaskTable.h"

using namespace kv;

namespace {

mpq_class Q(const char* s) {
    mpq_class q(s);
    q.canonicalize();
    return q;
}

mpq_class Q(const TFraction& q) {
    mpq_class r(static_cast<long>(q.Num), static_cast<unsigned long>(q.Den));
    r.canonicalize();
    return r;
}

TTask Solved(TTask t) {
    t.FAnswer = FindAnswer(t);
    return t;
}

// Sign of a . x - b for the row, exactly.
int RowSide(const TTask& t, int i, const mpq_class& x1, const mpq_class& x2) {
    return sgn(DecimalValue(t.A[i][0]) * x1 + DecimalValue(t.A[i][1]) * x2 - DecimalValue(t.B[i]));
}

bool Feasible(const TTask& t, const mpq_class& x1, const mpq_class& x2) {
    if (sgn(x1) < 0 || sgn(x2) < 0)
        return false;
    for (int i = 0; i < t.FM; ++i) {
        const int s = RowSide(t, i, x1, x2);
        if ((t.S[i] == TSign::LessEqual && s > 0) || (t.S[i] == TSign::GreaterEqual && s < 0) ||
            (t.S[i] == TSign::Equal && s != 0))
            return false;
    }
    return true;
}

// Whether two independent lines (rows or axes) pass through the point.
bool Vertex(const TTask& t, const mpq_class& x1, const mpq_class& x2) {
    std::vector<std::pair<mpq_class, mpq_class>> normals;
    if (sgn(x1) == 0)
        normals.push_back({1, 0});
    if (sgn(x2) == 0)
        normals.push_back({0, 1});
    for (int i = 0; i < t.FM; ++i)
        if (RowSide(t, i, x1, x2) == 0)
            normals.push_back({DecimalValue(t.A[i][0]), DecimalValue(t.A[i][1])});
    for (std::size_t i = 0; i < normals.size(); ++i)
        for (std::size_t j = i + 1; j < normals.size(); ++j)
            if (normals[i].first * normals[j].second != normals[i].second * normals[j].first)
                return true;
    return false;
}

// The worked example: x1 + x2 <= 4, x1 <= 3, 3x1 + 2x2 -> max.
TTask WorkedExample() {
    return MakeTask({{1, 1, TSign::LessEqual, 4}, {1, 0, TSign::LessEqual, 3}}, 3, 2);
}

// x1 - x2 <= 0, x1 <= 2, x2 <= 3, x1 + x2 -> max: the origin lies on three
// lines.
TTask DegenerateOrigin() {
    return MakeTask(
        {{1, -1, TSign::LessEqual, 0}, {1, 0, TSign::LessEqual, 2}, {0, 1, TSign::LessEqual, 3}}, 1,
        1);
}

} // namespace

// By hand: from the origin x1 enters (Bland: the first negative reduced cost,
// -3), s2 leaves at the smaller ratio 3; then x2 enters (-2), s1 leaves at
// ratio 1; the final reduced costs of s1 and s2 are the dual values 2 and 1.
TEST(Simplex, WorkedExampleByHand) {
    const TSimplexRun run = RunSimplex(WorkedExample());
    ASSERT_EQ(run.Outcome, TSimplexOutcome::Optimal);
    ASSERT_EQ(run.Steps.size(), 3u);
    std::vector<std::string> names;
    for (const TSimplexColumn& c : run.Columns)
        names.push_back(c.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"x1", "x2", "s1", "s2"}));

    const TSimplexStep& first = run.Steps[0];
    EXPECT_EQ(first.Phase, 2);
    EXPECT_EQ(first.Basis, (std::vector<int>{2, 3}));
    EXPECT_EQ(first.Costs, (std::vector<mpq_class>{-3, -2, 0, 0, 0}));
    EXPECT_EQ(first.Entering, 0);
    EXPECT_EQ(first.LeavingRow, 1);
    EXPECT_EQ(first.Ratios, (std::vector<std::string>{"4", "3"}));
    EXPECT_FALSE(first.Degenerate);

    const TSimplexStep& second = run.Steps[1];
    EXPECT_EQ(second.Basis, (std::vector<int>{2, 0}));
    EXPECT_EQ(second.Rows[0], (std::vector<mpq_class>{0, 1, 1, -1, 1}));
    EXPECT_EQ(second.Rows[1], (std::vector<mpq_class>{1, 0, 0, 1, 3}));
    EXPECT_EQ(second.Costs, (std::vector<mpq_class>{0, -2, 0, 3, 9}));
    EXPECT_EQ(second.X1, 3);
    EXPECT_EQ(second.X2, 0);
    EXPECT_EQ(second.F, 9);
    EXPECT_EQ(second.Entering, 1);
    EXPECT_EQ(second.LeavingRow, 0);

    const TSimplexStep& last = run.Steps[2];
    EXPECT_EQ(last.Costs, (std::vector<mpq_class>{0, 0, 2, 1, 11}));
    EXPECT_EQ(last.X1, 3);
    EXPECT_EQ(last.X2, 1);
    EXPECT_EQ(last.F, 11);
    EXPECT_EQ(last.Entering, -1);
    EXPECT_EQ(run.Dual, (std::vector<mpq_class>{2, 1}));
    EXPECT_FALSE(run.OptimalEdge);
    EXPECT_FALSE(run.OptimalRay);
}

// Dantzig's rule takes the most negative reduced cost: the same first pivot
// here (-3 < -2), and a different path where c2 is larger.
TEST(Simplex, DantzigTakesTheLargestCoefficient) {
    TTask t = MakeTask({{1, 1, TSign::LessEqual, 4}, {1, 0, TSign::LessEqual, 3}}, 2, 3);
    const TSimplexRun bland = RunSimplex(t, TPivotRule::Bland);
    const TSimplexRun dantzig = RunSimplex(t, TPivotRule::Dantzig);
    EXPECT_EQ(bland.Steps[0].Entering, 0);
    EXPECT_EQ(dantzig.Steps[0].Entering, 1);
    EXPECT_EQ(bland.Steps.back().F, 12);
    EXPECT_EQ(dantzig.Steps.back().F, 12);
    EXPECT_EQ(dantzig.Steps.size(), 2u); // straight to (0; 4)
}

struct TNamedRun {
    const char* Name;
    TTask Task;
    TSimplexOutcome Outcome;
    const char* Value; // optimal f, or "" when there is none
    bool Phase1;
    bool Edge, Ray;
};

class SimplexNamed : public ::testing::TestWithParam<TNamedRun> {};

TEST_P(SimplexNamed, EndsAsTheGraphSays) {
    const TNamedRun& c = GetParam();
    for (TPivotRule rule : {TPivotRule::Bland, TPivotRule::Dantzig}) {
        const TSimplexRun run = RunSimplex(c.Task, rule);
        EXPECT_EQ(run.Outcome, c.Outcome);
        EXPECT_EQ(run.Steps.front().Phase == 1, c.Phase1);
        if (*c.Value) {
            EXPECT_EQ(run.Steps.back().F, Q(c.Value));
        }
        EXPECT_EQ(run.OptimalEdge, c.Edge);
        EXPECT_EQ(run.OptimalRay, c.Ray);
        if (run.Outcome == TSimplexOutcome::Unbounded) {
            // f grows along the direction, which stays in the region.
            const int sense = c.Task.FTaskType == ttMinimize ? -1 : 1;
            const mpq_class growth =
                DecimalValue(c.Task.C[0]) * run.D1 + DecimalValue(c.Task.C[1]) * run.D2;
            EXPECT_GT(sense * sgn(growth), 0);
            const TSimplexStep& last = run.Steps.back();
            EXPECT_TRUE(Feasible(c.Task, last.X1 + 1000 * run.D1, last.X2 + 1000 * run.D2));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimplexNamed,
    ::testing::Values(
        TNamedRun{"Infeasible",
                  MakeTask({{1, 1, TSign::LessEqual, 2}, {1, 1, TSign::GreaterEqual, 5}}, 2, 1),
                  TSimplexOutcome::Infeasible, "", true, false, false},
        TNamedRun{"Unbounded", MakeTask({{1, -1, TSign::LessEqual, 1}}, 1, 1),
                  TSimplexOutcome::Unbounded, "", false, false, false},
        TNamedRun{"UnboundedMinimum", MakeTask({{1, 1, TSign::GreaterEqual, 2}}, -1, 2, ttMinimize),
                  TSimplexOutcome::Unbounded, "", true, false, false},
        // Two equations, one with a negative right-hand side: phase 1 finds
        // the only point (2; 2).
        TNamedRun{"Equations", MakeTask({{1, 1, TSign::Equal, 4}, {1, -2, TSign::Equal, -2}}, 1, 3),
                  TSimplexOutcome::Optimal, "8", true, false, false},
        TNamedRun{"NegativeRightHandSide",
                  MakeTask({{-1, -1, TSign::LessEqual, -2},
                            {1, 0, TSign::LessEqual, 3},
                            {0, 1, TSign::LessEqual, 3}},
                           1, 1, ttMinimize),
                  TSimplexOutcome::Optimal, "2", true, true, false},
        // The minimum on the whole segment [(0; 2), (2; 0)].
        TNamedRun{"OptimalSegment",
                  MakeTask({{1, 1, TSign::GreaterEqual, 2},
                            {1, -1, TSign::LessEqual, 2},
                            {-1, 1, TSign::LessEqual, 2}},
                           2, 2, ttMinimize),
                  TSimplexOutcome::Optimal, "4", true, true, false},
        // The maximum on the ray x1 = 1 + t, x2 = 2 + t.
        TNamedRun{"OptimalRay",
                  MakeTask({{-1, 1, TSign::LessEqual, 1}, {1, 1, TSign::GreaterEqual, 3}}, -1, 1),
                  TSimplexOutcome::Optimal, "1", true, false, true},
        // x1 - x2 <= 0 through the origin: the first pivot does not move.
        TNamedRun{"Degenerate", DegenerateOrigin(), TSimplexOutcome::Optimal, "5", false, false,
                  false},
        // A row that repeats another: phase 1 drops it.
        TNamedRun{"RedundantEquation",
                  MakeTask({{1, 1, TSign::Equal, 2}, {2, 2, TSign::Equal, 4}}, 1, 0),
                  TSimplexOutcome::Optimal, "2", true, false, false},
        // Decimals as typed: 0.1 x1 + 0.2 x2 <= 0.3 is x1 + 2 x2 <= 3 exactly.
        TNamedRun{"Decimals", MakeTask({{0.1, 0.2, TSign::LessEqual, 0.3}}, 0.3, 0.7),
                  TSimplexOutcome::Optimal, "21/20", false, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Simplex, DegeneratePivotDoesNotMove) {
    const TSimplexRun run = RunSimplex(DegenerateOrigin());
    bool seen = false;
    for (std::size_t k = 0; k + 1 < run.Steps.size(); ++k) {
        const TSimplexStep& s = run.Steps[k];
        if (!s.Degenerate)
            continue;
        seen = true;
        EXPECT_EQ(run.Steps[k + 1].X1, s.X1);
        EXPECT_EQ(run.Steps[k + 1].X2, s.X2);
    }
    EXPECT_TRUE(seen);
}

TEST(Simplex, RedundantRowIsDroppedWithDualZero) {
    const TSimplexRun run =
        RunSimplex(MakeTask({{1, 1, TSign::Equal, 2}, {2, 2, TSign::Equal, 4}}, 1, 0));
    EXPECT_EQ(run.Rows, std::vector<int>{0});
    ASSERT_EQ(run.Dual.size(), 2u);
    EXPECT_EQ(run.Dual[0], 1);
    EXPECT_EQ(run.Dual[1], 0);
}

// Random problems: the method against the vertex search.
TEST(SimplexSeeded, AgreesWithTheGraph) {
    std::mt19937_64 rng(20261215);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
    const int n = test::RandomCases(3000);
    int optimal = 0, unbounded = 0, infeasible = 0, duals = 0;
    for (int k = 0; k < n; ++k) {
        std::vector<TTaskRow> rows;
        const int m = pick(1, 6);
        for (int i = 0; i < m; ++i) {
            const int s = pick(0, 5);
            rows.push_back({double(pick(-5, 5)), double(pick(-5, 5)),
                            s < 3   ? TSign::LessEqual
                            : s < 5 ? TSign::GreaterEqual
                                    : TSign::Equal,
                            double(pick(-6, 12))});
        }
        const TTask t =
            Solved(MakeTask(rows, pick(-4, 4), pick(-4, 4), pick(0, 1) ? ttMaximize : ttMinimize));
        const TAnswer& a = t.FAnswer;
        SCOPED_TRACE(k);
        for (TPivotRule rule : {TPivotRule::Bland, TPivotRule::Dantzig}) {
            const TSimplexRun run = RunSimplex(t, rule);
            switch (a.Kind) {
            case TAnswerKind::Infeasible:
                ASSERT_EQ(run.Outcome, TSimplexOutcome::Infeasible);
                ++infeasible;
                continue;
            case TAnswerKind::Unbounded:
                ASSERT_EQ(run.Outcome, TSimplexOutcome::Unbounded);
                ++unbounded;
                break;
            default:
                ASSERT_EQ(run.Outcome, TSimplexOutcome::Optimal);
                ASSERT_EQ(run.Steps.back().F,
                          a.Kind == TAnswerKind::All ? mpq_class(0) : Q(a.ValueExact));
                if (run.OptimalEdge || run.OptimalRay) {
                    EXPECT_TRUE(a.Kind == TAnswerKind::Segment || a.Kind == TAnswerKind::Ray ||
                                a.Kind == TAnswerKind::All);
                }
                ++optimal;
            }
            // Phase 2 walks from vertex to vertex and never makes f worse.
            const int sense = t.FTaskType == ttMinimize ? -1 : 1;
            const mpq_class* before = nullptr;
            for (const TSimplexStep& s : run.Steps) {
                if (s.Phase != 2)
                    continue;
                ASSERT_TRUE(Feasible(t, s.X1, s.X2));
                ASSERT_TRUE(Vertex(t, s.X1, s.X2));
                if (before) {
                    ASSERT_GE(sense * sgn(s.F - *before), 0);
                }
                before = &s.F;
            }
            // Strong duality and complementary slackness, exactly.
            if (run.Outcome == TSimplexOutcome::Optimal) {
                const TSimplexStep& last = run.Steps.back();
                mpq_class g = 0;
                for (int i = 0; i < t.FM; ++i) {
                    g += DecimalValue(t.B[i]) * run.Dual[i];
                    const mpq_class slack = DecimalValue(t.A[i][0]) * last.X1 +
                                            DecimalValue(t.A[i][1]) * last.X2 -
                                            DecimalValue(t.B[i]);
                    ASSERT_EQ(sgn(slack * run.Dual[i]), 0) << "row " << i;
                }
                ASSERT_EQ(g, last.F);
            }
            // The dual values are the shadow prices where the vertex is not
            // degenerate.
            if (a.Kind == TAnswerKind::Point) {
                const TSensitivity sens = AnalyseSensitivity(t);
                if (sens.Degenerate)
                    continue;
                for (const TRowSensitivity& r : sens.Rows) {
                    const auto& rate = r.Up.Rate ? r.Up.Rate : r.Down.Rate;
                    ASSERT_TRUE(rate.has_value());
                    ASSERT_NE(rate->Exact.Den, 0);
                    EXPECT_EQ(run.Dual[r.Row], Q(rate->Exact)) << "row " << r.Row;
                }
                ++duals;
            }
        }
    }
    // The set reaches every end.
    EXPECT_GT(optimal, n / 10);
    EXPECT_GT(unbounded, n / 20);
    EXPECT_GT(infeasible, n / 20);
    EXPECT_GT(duals, n / 20);
}
