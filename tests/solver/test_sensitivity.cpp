// The sensitivity analysis against an independent computation on exact
// rationals: each range's end and each rate is checked by solving the problem
// again with the kernel, the data moved to (and beyond) that end, and by
// moving the vertex along the other line through it. Named textbook problems
// first, with some numbers written out, then a seeded set.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ExactValue.h"
#include "RandomCases.h"
#include "Sensitivity.h"
#include "TaskBuilder.h"

using namespace kv;
using namespace kv::test;

namespace {

constexpr TSign EQ = TSign::Equal, GE = TSign::GreaterEqual, LE = TSign::LessEqual;
constexpr int X1 = rowX1NonNegative, X2 = rowX2NonNegative;

// The checks move whole numbers by rationals and write the moved problem with
// whole numbers again (a row or the objective times a denominator), so the
// data must be whole and small.
mpq_class Whole(double x) {
    EXPECT_TRUE(x == std::trunc(x) && std::fabs(x) < 1e6) << x;
    return mpq_class(x);
}
double AsDouble(const mpz_class& z) {
    EXPECT_TRUE(abs(z) < mpz_class("9007199254740992")) << z.get_str();
    return z.get_d();
}
mpq_class Q(const TFraction& f) {
    EXPECT_NE(f.Den, 0);
    return mpq_class(mpz_class(static_cast<long>(f.Num)), mpz_class(static_cast<long>(f.Den)));
}
mpq_class Q(const TExactNumber& x) {
    return Q(x.Exact);
}

struct TPointQ {
    mpq_class x1, x2;
    bool operator==(const TPointQ& o) const { return x1 == o.x1 && x2 == o.x2; }
};

// A line of the problem exactly; the axes' conditions are lines too.
struct TLine {
    mpq_class a1, a2, b;
    TSign sign;
    int row;
};
std::vector<TLine> Lines(const TTask& t) {
    std::vector<TLine> lines;
    for (int i = 0; i < t.FM; ++i)
        lines.push_back({Whole(t.A[i][0]), Whole(t.A[i][1]), Whole(t.B[i]), t.S[i], i});
    lines.push_back({1, 0, 0, GE, X1});
    lines.push_back({0, 1, 0, GE, X2});
    return lines;
}
int Side(const TLine& l, const TPointQ& p) {
    return sgn(l.a1 * p.x1 + l.a2 * p.x2 - l.b);
}
bool Feasible(const std::vector<TLine>& lines, const TPointQ& p) {
    for (const TLine& l : lines)
        if (!SideHolds(Side(l, p), l.sign))
            return false;
    return true;
}
TPoint2 RoundedPoint(const TPointQ& p) {
    return {RoundedValue(p.x1) + 0.0, RoundedValue(p.x2) + 0.0};
}
std::optional<TPointQ> Meet(const TLine& p, const TLine& q) {
    const mpq_class d = p.a1 * q.a2 - p.a2 * q.a1;
    if (d == 0)
        return std::nullopt;
    return TPointQ{(p.b * q.a2 - p.a2 * q.b) / d, (p.a1 * q.b - p.b * q.a1) / d};
}

// The problem with row i's right-hand side at beta (the row times beta's
// denominator), or coefficient k at v (the objective times v's denominator).
TTask WithRhs(TTask t, int i, const mpq_class& beta) {
    const mpz_class& q = beta.get_den();
    t.A[i][0] = AsDouble(q * mpz_class(t.A[i][0]));
    t.A[i][1] = AsDouble(q * mpz_class(t.A[i][1]));
    t.B[i] = AsDouble(beta.get_num());
    t.SearchVertex();
    return t;
}
TTask WithCoef(TTask t, int k, const mpq_class& v) {
    t.C[1 - k] = AsDouble(v.get_den() * mpz_class(t.C[1 - k]));
    t.C[k] = AsDouble(v.get_num());
    t.SearchVertex();
    return t;
}

mpq_class ObjectiveAt(const TTask& t, const TPointQ& p) {
    return Whole(t.C[0]) * p.x1 + Whole(t.C[1]) * p.x2;
}
// Whether p is optimal in the solved task (whatever else is).
bool OptimalAt(const TTask& t, const TPointQ& p) {
    const TAnswer& a = t.FAnswer;
    if (a.Kind == TAnswerKind::All)
        return true;
    if (a.Kind != TAnswerKind::Point && a.Kind != TAnswerKind::Segment &&
        a.Kind != TAnswerKind::Ray)
        return false;
    return ObjectiveAt(t, p) == Q(a.ValueExact);
}
bool UniqueOptimum(const TTask& t, const TPointQ& p) {
    const TAnswer& a = t.FAnswer;
    return a.Kind == TAnswerKind::Point &&
           TPointQ{Q(a.PointsExact[0].X1), Q(a.PointsExact[0].X2)} == p;
}

// Checks every number of the analysis of a solved task whose answer is a
// single point; returns whether the vertex is degenerate.
bool CheckAnalysis(const TTask& t) {
    const TAnswer& a = t.FAnswer;
    const TSensitivity s = AnalyseSensitivity(t);
    EXPECT_EQ(s.State, TSensitivityState::Point);
    if (s.State != TSensitivityState::Point)
        return false;
    const TPointQ x{Q(a.PointsExact[0].X1), Q(a.PointsExact[0].X2)};
    EXPECT_TRUE((TPointQ{Q(s.VertexExact.X1), Q(s.VertexExact.X2)} == x));
    const std::vector<TLine> lines = Lines(t);
    std::vector<int> through;
    for (const TLine& l : lines)
        if ((l.a1 != 0 || l.a2 != 0) && Side(l, x) == 0)
            through.push_back(l.row);
    EXPECT_EQ(s.Lines, through);
    EXPECT_EQ(s.Degenerate, through.size() >= 3);

    // The objective: inside the range the vertex is the only optimum, at a
    // finite end it is one end of an optimal segment or ray (or every point
    // is optimal), beyond it it is not optimal.
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "c1" : "c2");
        const TObjectiveRange& r = s.Objective[static_cast<std::size_t>(k)];
        const mpq_class now = Whole(t.C[k]);
        EXPECT_EQ(Q(r.Value), now);
        const std::optional<mpq_class> low =
            r.Low ? std::optional<mpq_class>(Q(*r.Low)) : std::nullopt;
        const std::optional<mpq_class> high =
            r.High ? std::optional<mpq_class>(Q(*r.High)) : std::nullopt;
        EXPECT_TRUE(!low || *low < now);
        EXPECT_TRUE(!high || now < *high);
        for (const mpq_class& inside :
             {low ? mpq_class((*low + now) / 2) : mpq_class(now - 1000),
              high ? mpq_class((*high + now) / 2) : mpq_class(now + 1000)})
            EXPECT_TRUE(UniqueOptimum(WithCoef(t, k, inside), x)) << inside;
        for (const auto& [end, kind, beyond] : {std::tuple{low, r.LowEnd, mpq_class(-1)},
                                                std::tuple{high, r.HighEnd, mpq_class(1)}}) {
            if (!end) {
                EXPECT_EQ(kind, TRangeEnd::Unbounded);
                continue;
            }
            const TTask at = WithCoef(t, k, *end);
            EXPECT_TRUE(OptimalAt(at, x)) << *end;
            EXPECT_FALSE(UniqueOptimum(at, x)) << *end;
            const TAnswerKind atKind = at.FAnswer.Kind;
            EXPECT_EQ(kind, atKind == TAnswerKind::Segment ? TRangeEnd::Segment
                            : atKind == TAnswerKind::Ray   ? TRangeEnd::Ray
                                                           : TRangeEnd::All);
            EXPECT_FALSE(OptimalAt(WithCoef(t, k, *end + beyond), x)) << *end;
        }
    }

    // The rows.
    mpq_class f = ObjectiveAt(t, x);
    EXPECT_EQ(s.Rows.size(), static_cast<std::size_t>(t.FM));
    for (const TRowSensitivity& r : s.Rows) {
        const int i = r.Row;
        SCOPED_TRACE("row " + std::to_string(i));
        const TLine& row = lines[static_cast<std::size_t>(i)];
        const mpq_class ax = row.a1 * x.x1 + row.a2 * x.x2;
        const mpq_class slack = row.sign == LE   ? mpq_class(row.b - ax)
                                : row.sign == GE ? mpq_class(ax - row.b)
                                                 : mpq_class(0);
        EXPECT_EQ(Q(r.Slack), slack);
        EXPECT_EQ(r.Binding, ax == row.b);
        EXPECT_EQ(Q(r.Rhs), row.b);
        for (int sigma : {-1, 1}) {
            SCOPED_TRACE(sigma < 0 ? "b decreasing" : "b increasing");
            const TRhsSide& side = sigma < 0 ? r.Down : r.Up;
            const std::optional<mpq_class> end =
                side.Bound ? std::optional<mpq_class>(Q(*side.Bound)) : std::nullopt;
            if (end) {
                EXPECT_TRUE(sigma * (*end - row.b) >= 0);
            }
            if (!side.Rate) {
                // No feasible point once b moves this way.
                EXPECT_TRUE(end && *end == row.b);
                EXPECT_EQ(WithRhs(t, i, row.b + sigma).FAnswer.Kind, TAnswerKind::Infeasible);
                continue;
            }
            const mpq_class rate = Q(*side.Rate);
            if (!r.Binding) {
                EXPECT_EQ(rate, 0);
                EXPECT_EQ(side.Along, rowNone);
                // It starts to bind at its end, and cuts the vertex off beyond.
                if (end) {
                    EXPECT_EQ(*end, ax);
                    std::vector<TLine> moved = lines;
                    moved[static_cast<std::size_t>(i)].b = *end + sigma;
                    EXPECT_FALSE(Feasible(moved, x));
                } else {
                    EXPECT_TRUE(UniqueOptimum(WithRhs(t, i, row.b + sigma * 1000), x));
                }
                continue;
            }
            if (end && *end == row.b)
                continue; // the optimum turns into a segment at once
            // The rate over the first half of the range (all of it when the
            // range has no end on this side... its first 1000 units).
            const mpq_class h = end ? mpq_class(abs(*end - row.b) / 2) : mpq_class(1);
            const TTask half = WithRhs(t, i, row.b + sigma * h);
            EXPECT_EQ(Q(half.FAnswer.ValueExact), f + sigma * h * rate);
            if (half.FAnswer.Kind != TAnswerKind::Point)
                continue;
            const TPointQ p{Q(half.FAnswer.PointsExact[0].X1), Q(half.FAnswer.PointsExact[0].X2)};
            if (p == x) {
                // The vertex stays: the row no longer binds this way.
                EXPECT_EQ(rate, 0);
                EXPECT_FALSE(end);
                EXPECT_EQ(side.Along, rowNone);
                continue;
            }
            // The other line the moved vertex lies on: one of the lines
            // through x* besides the row (rows that are the same line are
            // one line here).
            const TLine* other = nullptr;
            for (const TLine& l : lines)
                if (l.row == side.Along && Side(l, x) == 0 && Side(l, p) == 0)
                    other = &l;
            EXPECT_NE(other, nullptr) << side.Along;
            if (!other || other->row == i)
                continue;
            auto slide = [&](const mpq_class& beta) {
                TLine moved = row;
                moved.b = beta;
                std::vector<TLine> all = lines;
                all[static_cast<std::size_t>(i)] = moved;
                const std::optional<TPointQ> q = Meet(moved, *other);
                return std::pair{q, q && Feasible(all, *q)};
            };
            if (!end) {
                const mpq_class far = row.b + sigma * 1000;
                const auto [q, feasible] = slide(far);
                EXPECT_TRUE(feasible);
                EXPECT_TRUE(OptimalAt(WithRhs(t, i, far), *q));
                continue;
            }
            const auto [q, feasible] = slide(*end);
            EXPECT_TRUE(feasible);
            EXPECT_TRUE(OptimalAt(WithRhs(t, i, *end), *q));
            EXPECT_EQ(RoundedPoint(*q), side.Stop);
            EXPECT_FALSE(slide(*end + sigma).second);
        }
    }
    return s.Degenerate;
}

struct NamedCase {
    const char* name;
    TTask task;
};
void PrintTo(const NamedCase& c, std::ostream* os) {
    *os << c.name;
}
class SensitivityNamed : public testing::TestWithParam<NamedCase> {};

TEST_P(SensitivityNamed, AgreesWithSolvingAgain) {
    TTask t = GetParam().task;
    t.SearchVertex();
    ASSERT_EQ(t.FAnswer.Kind, TAnswerKind::Point);
    CheckAnalysis(t);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, SensitivityNamed,
    testing::Values(
        NamedCase{"worked_example", MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2)},
        NamedCase{"degenerate_three_rows",
                  MakeTask({{1, 2, LE, 6}, {2, 1, LE, 6}, {1, 1, LE, 4}}, 3, 2)},
        NamedCase{"equality_row", MakeTask({{1, 2, EQ, 4}, {1, 0, LE, 3}}, 1, 1)},
        NamedCase{"equality_single_point", MakeTask({{1, 1, EQ, 0}}, 1, 1)},
        NamedCase{"binding_axis_min", MakeTask({{1, 1, GE, 2}}, 2, 1, ttMinimize)},
        NamedCase{"origin_both_axes", MakeTask({{1, 1, LE, 5}}, 1, 1, ttMinimize)},
        NamedCase{"min_unbounded_region_fractions",
                  MakeTask({{1, 2, GE, 4}, {3, 1, GE, 6}}, 1, 1, ttMinimize)},
        NamedCase{"degenerate_at_axis",
                  MakeTask({{1, 1, LE, 4}, {1, -1, LE, 4}, {1, 2, LE, 4}}, 2, 1)},
        NamedCase{"degenerate_origin", MakeTask({{1, -1, GE, 0}, {-1, 2, LE, 0}}, -1, -1)},
        NamedCase{"zero_row_tight", MakeTask({{0, 0, LE, 0}, {1, 1, LE, 4}}, 2, 1)},
        NamedCase{"zero_row_loose", MakeTask({{0, 0, GE, -3}, {1, 1, LE, 4}}, 2, 1)},
        NamedCase{"duplicate_rows", MakeTask({{1, 1, LE, 4}, {1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2)},
        NamedCase{"objective_along_axis", MakeTask({{1, 1, LE, 4}, {1, -1, LE, 2}}, 1, 0)},
        NamedCase{"max_negative_coefs", MakeTask({{1, 1, GE, 2}, {1, -1, LE, 1}}, -1, -3)},
        NamedCase{"ray_end", MakeTask({{1, -1, LE, 1}, {1, 0, GE, 2}}, -1, 2, ttMinimize)}),
    [](const testing::TestParamInfo<NamedCase>& info) { return std::string(info.param.name); });

// Numbers written out for the worked example and the degenerate vertex.
TEST(Sensitivity, WorkedExampleNumbers) {
    TTask t = MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2);
    t.SearchVertex();
    const TSensitivity s = AnalyseSensitivity(t);
    ASSERT_EQ(s.State, TSensitivityState::Point);
    EXPECT_FALSE(s.Degenerate);
    EXPECT_EQ(s.Objective[0].Low->Value, 2);
    EXPECT_FALSE(s.Objective[0].High);
    EXPECT_EQ(s.Objective[0].LowEnd, TRangeEnd::Segment);
    EXPECT_EQ(s.Objective[0].LowRow, 0);
    EXPECT_EQ(s.Objective[1].Low->Value, 0);
    EXPECT_EQ(s.Objective[1].LowRow, 1);
    EXPECT_EQ(s.Objective[1].High->Value, 3);
    EXPECT_EQ(s.Objective[1].HighRow, 0);
    const TRowSensitivity& a = s.Rows[0];
    EXPECT_TRUE(a.Binding);
    EXPECT_EQ(a.Down.Rate->Value, 2);
    EXPECT_EQ(a.Up.Rate->Value, 2);
    EXPECT_EQ(a.Down.Bound->Value, 3);
    EXPECT_FALSE(a.Up.Bound);
    EXPECT_EQ(a.Down.Along, 1);
    EXPECT_EQ(a.Down.Stop, (TPoint2{3, 0}));
    const TRowSensitivity& b = s.Rows[1];
    EXPECT_EQ(b.Down.Rate->Value, 1);
    EXPECT_EQ(b.Down.Bound->Value, 0);
    EXPECT_EQ(b.Up.Bound->Value, 4);
    EXPECT_EQ(b.Up.Along, 0);
    EXPECT_EQ(b.Up.Velocity, (TPoint2{1, -1}));
    // The cone of gradients from the normal of B to that of A.
    EXPECT_FALSE(s.ConeWhole);
    EXPECT_EQ(s.ConeFirst, (TPoint2{1, 0}));
    EXPECT_EQ(s.ConeFirstRow, 1);
    EXPECT_EQ(s.ConeLast, (TPoint2{1, 1}));
    EXPECT_EQ(s.ConeLastRow, 0);
}

TEST(Sensitivity, DegenerateVertexOneSidedRates) {
    // (2, 2) on all three lines; the dual optima are (0, 1, 1) and (1/3, 4/3, 0).
    TTask t = MakeTask({{1, 2, LE, 6}, {2, 1, LE, 6}, {1, 1, LE, 4}}, 3, 2);
    t.SearchVertex();
    const TSensitivity s = AnalyseSensitivity(t);
    ASSERT_TRUE(s.Degenerate);
    const TFraction third{1, 3}, fourThirds{4, 3};
    EXPECT_EQ(s.Rows[0].Down.Rate->Exact, third);
    EXPECT_EQ(s.Rows[0].Up.Rate->Value, 0);
    EXPECT_EQ(s.Rows[1].Down.Rate->Exact, fourThirds);
    EXPECT_EQ(s.Rows[1].Up.Rate->Value, 1);
    EXPECT_EQ(s.Rows[2].Down.Rate->Value, 1);
    EXPECT_EQ(s.Rows[2].Up.Rate->Value, 0);
    // Loosening a row the other two still pin leaves the vertex where it is.
    EXPECT_FALSE(s.Rows[0].Up.Bound);
    EXPECT_EQ(s.Rows[0].Up.Along, rowNone);
}

TEST(Sensitivity, NoAnalysisWithoutASinglePoint) {
    struct {
        TTask task;
        TSensitivityState state;
    } cases[] = {
        {MakeTask({{1, 1, LE, 4}}, 1, 1), TSensitivityState::Segment},
        {MakeTask({{1, -1, LE, 1}}, -1, 1, ttMinimize), TSensitivityState::Ray},
        {MakeTask({{1, 1, GE, 4}}, 1, 1), TSensitivityState::Unbounded},
        {MakeTask({{1, 1, LE, -1}}, 1, 1), TSensitivityState::Infeasible},
        {MakeTask({{1, 1, LE, 4}}, 0, 0), TSensitivityState::NoObjective},
    };
    for (auto& c : cases) {
        c.task.SearchVertex();
        const TSensitivity s = AnalyseSensitivity(c.task);
        EXPECT_EQ(s.State, c.state);
        EXPECT_TRUE(s.Rows.empty());
    }
    EXPECT_EQ(AnalyseSensitivity(TTask{}).State, TSensitivityState::None);
}

// Seeded problems of 1 to 5 rows with small whole numbers, zeros and rows
// through the origin frequent enough to give degenerate vertices.
TEST(SensitivitySeeded, AgreesWithSolvingAgain) {
    std::mt19937_64 rng(2512);
    std::uniform_int_distribution<int> coef(-2, 5), rhs(-2, 12), rows(1, 5), sign(0, 5), zero(0, 3);
    // Mostly "<=", then ">=", a few "=".
    const TSign signs[] = {LE, LE, LE, GE, GE, EQ};
    int points = 0, degenerate = 0;
    for (int n = 0; n < RandomCases(5000); ++n) {
        std::vector<TTaskRow> table;
        const int m = rows(rng);
        for (int i = 0; i < m; ++i)
            table.push_back({static_cast<double>(coef(rng)), static_cast<double>(coef(rng)),
                             signs[sign(rng)],
                             zero(rng) == 0 ? 0.0 : static_cast<double>(rhs(rng))});
        TTask t = MakeTask(table, coef(rng), coef(rng), sign(rng) < 2 ? ttMinimize : ttMaximize);
        t.SearchVertex();
        if (t.FAnswer.Kind != TAnswerKind::Point)
            continue;
        SCOPED_TRACE("problem " + std::to_string(n));
        ++points;
        degenerate += CheckAnalysis(t);
        if (HasFailure())
            break;
    }
    std::printf("%d single-point problems, %d of them degenerate\n", points, degenerate);
    EXPECT_GT(degenerate, points / 20);
}

} // namespace

namespace {

// The small rationals against GMP's on values near their limits: each result
// is the same value in lowest terms, or the operation gives up exactly when
// the value does not fit.
TEST(SmallRational, AgreesWithGmpOrGivesUp) {
    std::mt19937_64 rng(31);
    // Parts from tiny to near 2^63, so that products and sums cross the limit.
    auto part = [&](bool positive) {
        const int bits = std::uniform_int_distribution<int>(0, 62)(rng);
        long long v = static_cast<long long>(rng() >> (64 - std::max(bits, 1)));
        if (v == 0)
            v = 1;
        return positive || rng() % 2 ? v : -v;
    };
    auto gmp = [](const TSmallRational& q) {
        return mpq_class(mpz_class(static_cast<long>(q.Num())),
                         mpz_class(static_cast<long>(q.Den())));
    };
    const mpz_class limit("9223372036854775807");
    int fitted = 0, gaveUp = 0;
    for (int n = 0; n < RandomCases(20000); ++n) {
        const TSmallRational x = TSmallRational::Of(part(false), part(true));
        const TSmallRational y = TSmallRational::Of(part(false), part(true));
        const mpq_class gx = gmp(x), gy = gmp(y);
        ASSERT_EQ(gx.get_den(), mpz_class(static_cast<long>(x.Den()))) << "not in lowest terms";
        EXPECT_EQ(x < y, gx < gy);
        EXPECT_EQ(x == y, gx == gy);
        EXPECT_EQ(sgn(x - x), 0);
        const mpq_class expected[] = {gx + gy, gx - gy, gx * gy, gx / gy};
        for (int op = 0; op < 4; ++op) {
            const mpq_class& e = expected[op];
            const bool fits = abs(e.get_num()) <= limit && e.get_den() <= limit;
            try {
                const TSmallRational r = op == 0   ? x + y
                                         : op == 1 ? x - y
                                         : op == 2 ? x * y
                                                   : x / y;
                EXPECT_TRUE(fits) << op;
                EXPECT_EQ(gmp(r), e) << op;
                EXPECT_EQ(RoundedValue(r), RoundedValue(e)) << op;
                ++fitted;
            } catch (const TSmallRational::ETooLarge&) {
                EXPECT_FALSE(fits) << op << ": " << e.get_str();
                ++gaveUp;
            }
        }
        if (HasFailure())
            break;
    }
    EXPECT_GT(fitted, 0);
    EXPECT_GT(gaveUp, 0);
}

TEST(SmallRational, EdgesOfTheRange) {
    const long long max = std::numeric_limits<long long>::max();
    const __int128 two63 = static_cast<__int128>(1) << 63;
    const TSmallRational top = TSmallRational::Of(max, 1);
    EXPECT_EQ(top.Num(), max);
    EXPECT_EQ((-top).Num(), -max);
    EXPECT_THROW(top + 1, TSmallRational::ETooLarge);
    EXPECT_THROW(-top - 1, TSmallRational::ETooLarge); // -2^63 is not kept
    EXPECT_THROW(TSmallRational::Of(1, two63), TSmallRational::ETooLarge);
    EXPECT_THROW(TSmallRational::Of(-two63, 3), TSmallRational::ETooLarge);
    EXPECT_THROW(TSmallRational(1) / 0, TSmallRational::ETooLarge);
    EXPECT_THROW(TSmallRational::Of(1, 0), TSmallRational::ETooLarge);
    // Reduced before the range is checked.
    const TSmallRational half = TSmallRational::Of(two63, two63 * 2);
    EXPECT_EQ(std::pair(half.Num(), half.Den()), std::pair(1LL, 2LL));
    const TSmallRational r = TSmallRational::Of(6, -4);
    EXPECT_EQ(std::pair(r.Num(), r.Den()), std::pair(-3LL, 2LL));
    EXPECT_EQ(TSmallRational::Of(0, -7).Den(), 1);
    EXPECT_EQ(FractionValue(r), (TFraction{-3, 2}));
    EXPECT_EQ(RoundedValue(TSmallRational::Of(1, 3)), 1.0 / 3);
}

// The analysis runs in small rationals when it can and in GMP's otherwise; the
// two give the same analysis. Seeded problems whose numbers are whole, one-
// or three-decimal, or long decimals (which outgrow 64 bits part of the way
// through, or at once).
TEST(SensitivitySeeded, SmallRationalsAgreeWithGmp) {
    std::mt19937_64 rng(2612);
    std::uniform_int_distribution<int> rows(1, 6), sign(0, 5), zero(0, 4);
    const TSign signs[] = {LE, LE, LE, GE, GE, EQ};
    const struct {
        int range;
        double scale;
    } kinds[] = {{5, 1}, {90, 0.1}, {9000, 0.001}, {2000000000, 1e-9}, {99999, 1e5}};
    int small = 0, large = 0;
    for (int n = 0; n < RandomCases(6000); ++n) {
        const auto& kind = kinds[n % std::size(kinds)];
        std::uniform_int_distribution<int> number(-kind.range / 3, kind.range);
        auto value = [&] { return zero(rng) == 0 ? 0.0 : number(rng) * kind.scale; };
        std::vector<TTaskRow> table;
        const int m = rows(rng);
        for (int i = 0; i < m; ++i)
            table.push_back({value(), value(), signs[sign(rng)], value()});
        TTask t = MakeTask(table, value(), value(), sign(rng) < 2 ? ttMinimize : ttMaximize);
        t.SearchVertex();
        SCOPED_TRACE("problem " + std::to_string(n));
        const TSensitivity gmp = sensitivity_detail::AnalyseWithGmp(t);
        TSensitivity fast;
        if (sensitivity_detail::AnalyseSmall(t, fast)) {
            EXPECT_TRUE(fast == gmp);
            small += gmp.State == TSensitivityState::Point;
        } else {
            large += gmp.State == TSensitivityState::Point;
        }
        EXPECT_TRUE(AnalyseSensitivity(t) == gmp);
        if (HasFailure())
            break;
    }
    std::printf("single points: %d in small rationals, %d in GMP's\n", small, large);
    EXPECT_GT(small, 0);
    EXPECT_GT(large, 0);
}

} // namespace
