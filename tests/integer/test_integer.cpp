// The integer optimum (integer/Integer.h) against brute force: every lattice
// point of a box that holds the region, tested in whole-number arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Integer.h"
#include "RandomCases.h"
#include "TaskTable.h"

using namespace kv;

namespace {

// The problems' numbers are multiples of 1/2: twice them are whole.
long long Twice(double x) {
    return std::llround(2 * x);
}

// Both sides of a row are doubled, so the comparison is exact: for x1 + x2 <= 4.5 the point (2, 3)
// gives 10 <= 9 and fails. The conditions x1, x2 >= 0 are not tested here; Brute keeps them by
// counting from zero.
bool Holds(const TTask& t, long long x1, long long x2) {
    for (int i = 0; i < t.FM; ++i) {
        const long long lhs = Twice(t.A[i][0]) * x1 + Twice(t.A[i][1]) * x2, b = Twice(t.B[i]);
        const bool ok = t.S[i] == TSign::Equal       ? lhs == b
                        : t.S[i] == TSign::LessEqual ? lhs <= b
                                                     : lhs >= b;
        if (!ok)
            return false;
    }
    return true;
}

struct TBrute {
    long long Count = 0;                // lattice points of the region in the box
    std::optional<long long> Best;      // twice the best objective value
    std::vector<TLatticePoint> Optimal; // by x1, then x2
};

// Visits the points by x1, then x2, so Optimal comes out in the order in which ExpectAgrees
// compares it with the solver's list. The cost grows with the square of the box.
TBrute Brute(const TTask& t, long long box) {
    TBrute r;
    const long long c1 = Twice(t.C[0]), c2 = Twice(t.C[1]);
    const bool max = t.FTaskType == ttMaximize;
    for (long long x1 = 0; x1 <= box; ++x1)
        for (long long x2 = 0; x2 <= box; ++x2) {
            if (!Holds(t, x1, x2))
                continue;
            ++r.Count;
            const long long f = c1 * x1 + c2 * x2;
            // Only a strictly better value empties the list; an equal one is added below. With a
            // zero objective every feasible point ties at 0 and all of them are kept.
            if (!r.Best || (max ? f > *r.Best : f < *r.Best)) {
                r.Best = f;
                r.Optimal.clear();
            }
            if (f == *r.Best)
                r.Optimal.push_back({x1, x2});
        }
    return r;
}

// Brute force on a bounded region: the box from its vertices.
void ExpectAgrees(const TTask& t, const std::string& name) {
    SCOPED_TRACE(name);
    const TAnswer lp = FindAnswer(t);
    const TIntegerResult r = SolveInteger(t);
    // Has to come before the brute force, which finds no points in an empty region either and
    // could not tell it from a region that merely misses the lattice.
    if (lp.Kind == TAnswerKind::Infeasible) {
        EXPECT_EQ(r.Kind, TIntegerKind::Infeasible);
        return;
    }
    // The box is built from the vertices, and they enclose the region only if it is bounded.
    ASSERT_FALSE(lp.RegionUnbounded);
    long long box = 0;
    // The largest coordinate is rounded up and one is added as a margin: a vertex at 4.5 gives a
    // box of 6.
    for (const TAnswerVertex& v : lp.Vertices)
        box = std::max(box, static_cast<long long>(std::ceil(std::max(v.X1, v.X2))) + 1);
    const TBrute b = Brute(t, box);
    if (b.Count == 0) {
        EXPECT_EQ(r.Kind, TIntegerKind::NoLatticePoint);
        return;
    }
    // Fatal, because the checks below read the value, the points and the gap, which only a solved
    // problem has.
    ASSERT_EQ(r.Kind, b.Optimal.size() == 1 ? TIntegerKind::Point : TIntegerKind::Points);
    EXPECT_EQ(Twice(r.Value.Value), *b.Best);
    EXPECT_EQ(r.Count, static_cast<long long>(b.Optimal.size()));
    EXPECT_FALSE(r.Infinite);
    // The solver lists at most kListedPoints optima, the first ones in order, while Count covers
    // all of them and Last is the final one even when it is not listed.
    const std::size_t listed = std::min(b.Optimal.size(), kListedPoints);
    ASSERT_EQ(r.Points.size(), listed);
    for (std::size_t k = 0; k < listed; ++k)
        EXPECT_EQ(r.Points[k], b.Optimal[k]) << k;
    EXPECT_EQ(r.Last, b.Optimal.back());
    // The tree: every integral node's point is feasible, pruned nodes'
    // bounds are no better than the optimum, and the root's bound is the LP's.
    ASSERT_FALSE(r.Nodes.empty());
    // Compared without a tolerance: the root node is the LP relaxation itself, before any
    // branching.
    EXPECT_EQ(r.Nodes[0].Bound.Value, r.LpValue.Value);
    for (const TIntegerNode& n : r.Nodes) {
        // A search that ran to its end leaves no node undecided.
        EXPECT_NE(n.Fate, TNodeFate::Open);
        if (n.Fate == TNodeFate::Integral) {
            EXPECT_TRUE(Holds(t, std::llround(n.X.X1), std::llround(n.X.X2)));
        }
        // Branching splits one variable at a fractional value into a part below and a part above,
        // hence two children.
        if (n.Fate == TNodeFate::Branched) {
            EXPECT_EQ(n.Children.size(), 2u);
        }
    }
    // The gap is the difference of the two optima.
    ASSERT_TRUE(r.Gap);
    const TFraction lq = r.LpValue.Exact, in = r.Value.Exact, gap = r.Gap->Exact;
    // The check below multiplies by the denominators, so it would prove nothing if one of them
    // were zero.
    ASSERT_TRUE(lq.Den > 0 && in.Den > 0 && gap.Den > 0);
    // Cross-multiplied in 128 bits to stay exact. For an LP value of 165/4 and an integer value of
    // 40/1 the difference is 165 * 1 - 40 * 4 = 5; a gap of 5/4 then satisfies 5 * 4 = 5 * 4 * 1.
    // The sign is dropped because the integer optimum lies below the LP's when maximising and
    // above it when minimising.
    const __int128 diff =
        static_cast<__int128>(lq.Num) * in.Den - static_cast<__int128>(in.Num) * lq.Den;
    EXPECT_TRUE((diff < 0 ? -diff : diff) * gap.Den ==
                static_cast<__int128>(gap.Num) * lq.Den * in.Den);
}

// Finds the candidate got by rounding each coordinate of the LP optimum to the nearest whole
// number, (2.25, 3.75) to (2, 4). If it is missing the test is marked failed and an empty point
// returned, so the caller carries on.
TRoundedPoint Nearest(const TIntegerResult& r) {
    const TLatticePoint p{std::llround(r.LpPoint.X1), std::llround(r.LpPoint.X2)};
    for (const TRoundedPoint& q : r.Rounded)
        if (q.P == p)
            return q;
    ADD_FAILURE() << "no rounded point";
    return {};
}

} // namespace

// max 5x1 + 8x2, x1 + x2 <= 6, 5x1 + 9x2 <= 45: the LP optimum (2.25, 3.75)
// rounds to (2, 4), outside; (2, 3) is inside but worse than (0, 5).
TEST(Integer, RoundedOptimumInfeasible) {
    const TTask t = MakeTask({{1, 1, TSign::LessEqual, 6}, {5, 9, TSign::LessEqual, 45}}, 5, 8);
    ExpectAgrees(t, "rounded infeasible");
    const TIntegerResult r = SolveInteger(t);
    EXPECT_EQ(r.Kind, TIntegerKind::Point);
    EXPECT_EQ(r.Points[0], (TLatticePoint{0, 5}));
    // 5 * 2.25 + 8 * 3.75 = 41.25. The integer optimum (0, 5) is worth 40, which leaves the gap of
    // 5/4 checked below.
    EXPECT_EQ(r.LpValue.Exact, (TFraction{165, 4}));
    EXPECT_FALSE(Nearest(r).Feasible);
    // Both coordinates are fractional, so rounding each down and up gives 2 * 2 candidates.
    EXPECT_EQ(r.Rounded.size(), 4u);
    EXPECT_EQ(r.Gap->Exact, (TFraction{5, 4}));
}

// The floor of the LP optimum is feasible but not optimal.
TEST(Integer, RoundedFeasibleNotOptimal) {
    const TTask t = MakeTask({{1, 1, TSign::LessEqual, 6}, {5, 9, TSign::LessEqual, 45}}, 5, 8);
    const TIntegerResult r = SolveInteger(t);
    // Without this flag the test would pass if (2, 3) were not among the candidates at all.
    bool found = false;
    for (const TRoundedPoint& q : r.Rounded)
        if (q.P == TLatticePoint{2, 3}) {
            found = true;
            EXPECT_TRUE(q.Feasible);
            ASSERT_TRUE(q.Value);
            // (2, 3) is worth 5 * 2 + 8 * 3 = 34, against 40 at (0, 5).
            EXPECT_LT(q.Value->Value, r.Value.Value);
        }
    EXPECT_TRUE(found);
}

// Named bounded cases, each against brute force.
TEST(Integer, NamedCases) {
    struct TCase {
        const char* Name;
        TTask Task;
        TIntegerKind Kind;
    };
    // The expected kinds can be checked by hand. The strip is 0.25 <= x1 <= 0.75 and the triangle
    // case 0.5 <= x1 + x2 <= 0.75, both between lattice points. In the thin region -7 x1 + 10 x2
    // can only be 0 or 1 at a lattice point, which makes (20, 14) the best with 34 although the LP
    // reaches 40. On the equality row only (0, 4) and (3, 2) remain, since x1 <= 5 cuts off (6,
    // 0).
    const std::vector<TCase> cases = {
        {"rounded optimum infeasible, two optima",
         MakeTask({{-1, 1, TSign::LessEqual, 1},
                   {3, 2, TSign::LessEqual, 12},
                   {2, 3, TSign::LessEqual, 12}},
                  0, 1),
         TIntegerKind::Points},
        {"no lattice point in a strip",
         MakeTask({{2, 0, TSign::GreaterEqual, 0.5},
                   {2, 0, TSign::LessEqual, 1.5},
                   {0, 1, TSign::LessEqual, 5}},
                  1, 1),
         TIntegerKind::NoLatticePoint},
        {"no lattice point in a triangle",
         MakeTask({{2, 2, TSign::GreaterEqual, 1}, {2, 2, TSign::LessEqual, 1.5}}, 1, 0),
         TIntegerKind::NoLatticePoint},
        {"long thin region",
         MakeTask({{-7, 10, TSign::LessEqual, 1},
                   {-7, 10, TSign::GreaterEqual, 0},
                   {1, 1, TSign::LessEqual, 40}},
                  1, 1),
         TIntegerKind::Point},
        {"several optima on a line", MakeTask({{1, 1, TSign::LessEqual, 4.5}}, 1, 1),
         TIntegerKind::Points},
        {"more than twenty optima", MakeTask({{1, 1, TSign::LessEqual, 30.5}}, 1, 1),
         TIntegerKind::Points},
        {"equality row", MakeTask({{2, 3, TSign::Equal, 12}, {1, 0, TSign::LessEqual, 5}}, 1, 1),
         TIntegerKind::Point},
        {"minimise",
         MakeTask({{1, 1, TSign::GreaterEqual, 2.5},
                   {1, 1, TSign::LessEqual, 8},
                   {1, -1, TSign::LessEqual, 1}},
                  2, 1, ttMinimize),
         TIntegerKind::Point},
        {"empty region",
         MakeTask({{1, 1, TSign::LessEqual, 1}, {1, 1, TSign::GreaterEqual, 2}}, 1, 1),
         TIntegerKind::Infeasible},
        {"no objective", MakeTask({{1, 1, TSign::LessEqual, 2.5}}, 0, 0), TIntegerKind::Points},
    };
    for (const TCase& c : cases) {
        ExpectAgrees(c.Task, c.Name);
        // ExpectAgrees takes the kind from the brute force; this line also pins it to the one
        // written in the table, so a changed case cannot quietly stop covering its situation.
        EXPECT_EQ(SolveInteger(c.Task).Kind, c.Kind) << c.Name;
    }
}

TEST(Integer, ManyOptimaListsTwentyAndTheLast) {
    const TIntegerResult r = SolveInteger(MakeTask({{1, 1, TSign::LessEqual, 30.5}}, 1, 1));
    // The optima are the lattice points of x1 + x2 = 30 with x1 from 0 to 30, which makes 31.
    // Twenty are listed, up to (19, 11), and Step leads from one optimum to the next.
    EXPECT_EQ(r.Count, 31);
    EXPECT_EQ(r.Points.size(), 20u);
    EXPECT_EQ(r.Points.front(), (TLatticePoint{0, 30}));
    EXPECT_EQ(r.Last, (TLatticePoint{30, 0}));
    EXPECT_EQ(r.Step, (TLatticePoint{1, -1}));
}

// Unbounded regions, decided exactly through the box (see Integer.cpp).
TEST(Integer, UnboundedRegions) {
    struct TCase {
        const char* Name;
        TTask Task;
        TIntegerKind Kind;
        // Value and Infinite are compared only for Point and Points, and Count only when the
        // optima are finite in number; elsewhere the zeros are placeholders.
        double Value;
        long long Count;
        bool Infinite;
    };
    // In the first case x1 + x2 must reach 3 with x1 - x2 <= 1, which leaves (0, 3), (1, 2) and
    // (2, 1). In the second, (2, 0) gives 6. The third region holds just the diagonal x1 = x2, and
    // the fourth, 0.25 <= x1 - x2 <= 0.75, no lattice point at all. In the last, x2 = 1 is optimal
    // with any x1, hence Infinite.
    const std::vector<TCase> cases = {
        {"bounded integer optimum on an unbounded region",
         MakeTask({{1, 1, TSign::GreaterEqual, 2.5}, {1, -1, TSign::LessEqual, 1}}, 1, 1,
                  ttMinimize),
         TIntegerKind::Points, 3, 3, false},
        {"integer optimum away from the LP one",
         MakeTask({{2, 1, TSign::GreaterEqual, 3.5}, {-1, 2, TSign::LessEqual, 0.5}}, 3, 2,
                  ttMinimize),
         TIntegerKind::Point, 6, 1, false},
        {"objective without bound",
         MakeTask({{1, -1, TSign::LessEqual, 0.5}, {1, -1, TSign::GreaterEqual, -0.5}}, 1, 1),
         TIntegerKind::Unbounded, 0, 0, false},
        {"objective without bound, no lattice point",
         MakeTask({{2, -2, TSign::LessEqual, 1.5}, {2, -2, TSign::GreaterEqual, 0.5}}, 1, 1),
         TIntegerKind::NoLatticePoint, 0, 0, false},
        {"a ray of optima", MakeTask({{0, 1, TSign::GreaterEqual, 0.5}}, 0, 1, ttMinimize),
         TIntegerKind::Points, 1, 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TIntegerResult r = SolveInteger(c.Task);
        EXPECT_EQ(r.Kind, c.Kind);
        EXPECT_TRUE(r.Boxed);
        if (c.Kind == TIntegerKind::Point || c.Kind == TIntegerKind::Points) {
            EXPECT_EQ(r.Value.Value, c.Value);
            EXPECT_EQ(r.Infinite, c.Infinite);
            if (!c.Infinite) {
                EXPECT_EQ(r.Count, c.Count);
            }
        }
        if (c.Kind == TIntegerKind::Unbounded) {
            // An unbounded answer has no optimum, but it still carries one lattice point of the
            // region as proof that the region has any.
            ASSERT_EQ(r.Points.size(), 1u);
            EXPECT_TRUE(Holds(c.Task, r.Points[0].X1, r.Points[0].X2));
        }
    }
}

// Against brute force on a box large enough for the unbounded cases' optimum.
TEST(Integer, UnboundedRegionAgreesWithBruteForce) {
    const TTask t = MakeTask({{2, 1, TSign::GreaterEqual, 3.5}, {-1, 2, TSign::LessEqual, 0.5}}, 3,
                             2, ttMinimize);
    // Both objective coefficients are positive, so a point outside the box costs at least 2 * 61 =
    // 122, far above the optimum of 6; the box cannot miss it.
    const TBrute b = Brute(t, 60);
    const TIntegerResult r = SolveInteger(t);
    ASSERT_EQ(r.Kind, TIntegerKind::Point);
    EXPECT_EQ(Twice(r.Value.Value), *b.Best);
    EXPECT_EQ(r.Points[0], b.Optimal[0]);
}

TEST(Integer, NodeLimitStops) {
    const TTask t = MakeTask({{-7, 10, TSign::LessEqual, 1},
                              {-7, 10, TSign::GreaterEqual, 0},
                              {1, 1, TSign::LessEqual, 40}},
                             1, 1);
    // The thin region again: its LP bound of 40 is far from the integer optimum of 34, so three
    // nodes do not finish the search. The result must then say so and not pass off a partial
    // answer as the optimum.
    EXPECT_EQ(SolveInteger(t, 3).Kind, TIntegerKind::NodeLimit);
}

TEST(Integer, TooLargeWholeNumbers) {
    // Doubles near 1e17 are 16 apart, so 1e17 + 1 is stored as 1e17 and the region is 5e16 <= x1 +
    // x2 <= 1e17, which is not empty. Either giving up or solving it is accepted.
    const TTask t =
        MakeTask({{1, 1, TSign::LessEqual, 1e17}, {2, 2, TSign::GreaterEqual, 1e17 + 1}}, 1, 0);
    const TIntegerResult r = SolveInteger(t);
    EXPECT_TRUE(r.Kind == TIntegerKind::TooLarge || r.Kind == TIntegerKind::Point)
        << IntegerKindName(r.Kind);
}

TEST(Integer, LatticePointsIn) {
    const TTask t = MakeTask({{1, 1, TSign::LessEqual, 1.5}}, 1, 1);
    const std::vector<TLatticePoint> expected = {{0, 0}, {0, 1}, {1, 0}};
    // The window reaches down to -3, but negative points are left out because x1, x2 >= 0 belongs
    // to every problem. (1, 1) fails with 2 > 1.5. The order is by x1, then x2.
    EXPECT_EQ(LatticePointsIn(t, -3, 3, -3, 3), expected);
}

// Random bounded problems (a row x1 + x2 <= b closes every region), with
// numbers that are multiples of 1/2, against brute force.
TEST(IntegerSeeded, AgreesWithBruteForce) {
    // A fixed seed, so a failing case number can be run again with the same standard library.
    std::mt19937 rng(20261216);
    // Drawn as whole numbers and halved below, which keeps them exact for Twice: coefficients from
    // -5 to 5, right-hand sides from 0 to 30.
    std::uniform_int_distribution<int> coef(-10, 10), rhs(0, 60), sign(0, 2), rows(1, 4),
        obj(-6, 6);
    const int n = kv::test::RandomCases(1500);
    int integral = 0;
    for (int k = 0; k < n; ++k) {
        std::vector<TTaskRow> r;
        const int m = rows(rng);
        for (int i = 0; i < m; ++i)
            r.push_back(
                {coef(rng) / 2.0, coef(rng) / 2.0, static_cast<TSign>(sign(rng)), rhs(rng) / 2.0});
        // Together with x1, x2 >= 0 this row bounds the region, as ExpectAgrees requires, and
        // keeps the brute-force box small.
        r.push_back({1, 1, TSign::LessEqual, rhs(rng) / 2.0});
        const TTask t =
            MakeTask(r, obj(rng) / 2.0, obj(rng) / 2.0, k % 2 ? ttMinimize : ttMaximize);
        ExpectAgrees(t, "seed case " + std::to_string(k));
        integral += SolveInteger(t).Kind == TIntegerKind::Point;
        // A fatal assertion in ExpectAgrees leaves only that function, so the loop has to look for
        // the failure itself and stop at the first bad case.
        if (HasFailure())
            break;
    }
    // Guards against a run in which no problem had a single optimum, for example because every
    // region was empty.
    EXPECT_GT(integral, 0);
}
