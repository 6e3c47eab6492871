// The whole answer: the optimal set, the region's vertices in boundary order,
// and the report's closing line, on textbook problems with known answers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "AnswerText.h"
#include "DecimalComma.h"
#include "Exact.h"
#include "NumberText.h"
#include "TaskBuilder.h"

using namespace kv;
using namespace kv::test;

namespace kv {
// Readable failures: points and vertices by their numbers.
void PrintTo(const TPoint2& p, std::ostream* os) {
    *os << "(" << p.X1 << "; " << p.X2 << ")";
}
void PrintTo(const TAnswerVertex& v, std::ostream* os) {
    *os << "{" << v.X1 << ", " << v.X2 << ", f " << v.F << ", rows " << v.Row1 << " " << v.Row2
        << (v.Optimal ? ", optimal}" : "}");
}
} // namespace kv

namespace {

constexpr TSign EQ = TSign::Equal, GE = TSign::GreaterEqual, LE = TSign::LessEqual;
constexpr int X1 = rowX1NonNegative, X2 = rowX2NonNegative;
constexpr double kInf = HUGE_VAL;

struct AnswerCase {
    const char* name;
    TTask task;
    TAnswerKind kind;
    double value;
    std::vector<TPoint2> points;
    TPoint2 direction;
    std::vector<int> rows;
    // Vertices in boundary order: x1, x2, f, the two rows, optimal.
    std::vector<TAnswerVertex> vertices;
    bool unbounded;
    TPoint2 first, last;
    // The report's last line, with a decimal comma.
    const char* line;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class Answer : public testing::TestWithParam<AnswerCase> {
    TDecimalComma FComma;
};

TEST_P(Answer, ExactSetsAndReportLine) {
    const AnswerCase& c = GetParam();
    TTask t = c.task;
    const TPlainTextSink sink = Solve(t);
    const TAnswer& a = t.FAnswer;
    EXPECT_EQ(static_cast<int>(a.Kind), static_cast<int>(c.kind));
    const bool valued = c.kind == TAnswerKind::Point || c.kind == TAnswerKind::Segment ||
                        c.kind == TAnswerKind::Ray;
    if (valued) {
        EXPECT_EQ(a.Value, c.value);
    }
    EXPECT_EQ(a.Points, c.points);
    if (c.kind == TAnswerKind::Ray || c.kind == TAnswerKind::Unbounded) {
        EXPECT_EQ(a.Direction, c.direction);
    }
    EXPECT_EQ(a.Rows, c.rows);
    // The exact values agree with the doubles: the fraction's quotient is the
    // double (where the fraction fits); the table compares the doubles.
    std::vector<TAnswerVertex> rounded = a.Vertices;
    for (TAnswerVertex& v : rounded) {
        for (auto [x, q] : {std::pair{v.X1, v.X1Exact}, {v.X2, v.X2Exact}, {v.F, v.FExact}})
            if (q.Den > 0 && std::isfinite(x)) {
                EXPECT_EQ(static_cast<double>(q.Num) / static_cast<double>(q.Den), x);
            }
        v.X1Exact = v.X2Exact = v.FExact = {};
    }
    EXPECT_EQ(rounded, c.vertices);
    EXPECT_EQ(a.RegionUnbounded, c.unbounded);
    if (c.unbounded) {
        EXPECT_EQ(a.FirstDirection, c.first);
        EXPECT_EQ(a.LastDirection, c.last);
    }
    // FindAnswer alone gives the same (the solve keeps what it found).
    EXPECT_EQ(FindAnswer(t).Vertices, a.Vertices);

    const std::vector<std::string> lines = sink.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "-------------------------");
    EXPECT_EQ(lines.back(), c.line);
    const TRichRun heading{"Ответ: ", clNavy, 12, true};
    const TRichRun sentence{std::string(c.line).substr(heading.Text.size()), clBlack, 12, false};
    ASSERT_GE(sink.Runs().size(), 2u);
    EXPECT_EQ(sink.Runs()[sink.Runs().size() - 2], heading);
    EXPECT_EQ(sink.Runs().back(), sentence);
}

// Vertex shorthand: x1, x2, f, rows, optimal.
TAnswerVertex V(double x1, double x2, double f, int r1, int r2, bool optimal = false) {
    return {x1, x2, f, r1, r2, optimal, {}, {}, {}};
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, Answer,
    testing::Values(
        // The worked example: one optimal vertex, counterclockwise from the origin.
        AnswerCase{
            "Point",
            MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 3, 2),
            TAnswerKind::Point,
            11,
            {{3, 1}},
            {},
            {0, 1},
            {V(0, 0, 0, X1, X2), V(3, 0, 9, X2, 1), V(3, 1, 11, 1, 0, true), V(0, 4, 8, 0, X1)},
            false,
            {},
            {},
            "Ответ: Максимум f = 11 достигается в единственной точке (3; 1)"},
        // The objective parallel to the edge of the first row.
        AnswerCase{"Segment",
                   MakeTask({{1, 2, LE, 5}, {1, 1, LE, 4}}, 2, 4),
                   TAnswerKind::Segment,
                   10,
                   {{0, 2.5}, {3, 1}},
                   {},
                   {0},
                   {V(0, 0, 0, X1, X2), V(4, 0, 8, X2, 1), V(3, 1, 10, 1, 0, true),
                    V(0, 2.5, 10, 0, X1, true)},
                   false,
                   {},
                   {},
                   "Ответ: Максимум f = 10 достигается на всём отрезке [(0; 2,5), (3; 1)]"},
        // Minimum along the whole ray x2 = 2; the first row only touches (0, 2).
        AnswerCase{"Ray",
                   MakeTask({{1, 1, GE, 2}, {0, 1, GE, 2}}, 0, 1, ttMinimize),
                   TAnswerKind::Ray,
                   2,
                   {{0, 2}},
                   {1, 0},
                   {1},
                   {V(0, 2, 2, X1, 1, true)},
                   true,
                   {0, 1},
                   {1, 0},
                   "Ответ: Минимум f = 2 достигается на луче x1 = t, x2 = 2, t ≥ 0"},
        // Unbounded along x2 from both ends of the boundary: named from the
        // better vertex, (0, 2) on row B reduced to (0, 1).
        AnswerCase{"Unbounded",
                   MakeTask({{1, -1, LE, 10}, {2, 0, LE, 40}}, 2, 1),
                   TAnswerKind::Unbounded,
                   0,
                   {{20, 10}},
                   {0, 1},
                   {1},
                   {V(0, 0, 0, X1, X2), V(10, 0, 20, X2, 0), V(20, 10, 50, 0, 1)},
                   true,
                   {0, 1},
                   {0, 1},
                   "Ответ: Целевая функция не ограничена сверху: вдоль направления (0; 1) от "
                   "точки (20; 10)"},
        AnswerCase{"UnboundedBelow",
                   MakeTask({{1, 1, GE, 2}}, 1, -1, ttMinimize),
                   TAnswerKind::Unbounded,
                   0,
                   {{0, 2}},
                   {0, 1},
                   {X1},
                   {V(0, 2, -2, X1, 0), V(2, 0, 2, 0, X2)},
                   true,
                   {0, 1},
                   {1, 0},
                   "Ответ: Целевая функция не ограничена снизу: вдоль направления (0; 1) от "
                   "точки (0; 2)"},
        // The region is the ray x2 = x1 + 2 itself.
        AnswerCase{"UnboundedOnAnEqualityRay",
                   MakeTask({{-1, 1, EQ, 2}}, 1, 1),
                   TAnswerKind::Unbounded,
                   0,
                   {{0, 2}},
                   {1, 1},
                   {0},
                   {V(0, 2, 2, 0, X1)},
                   true,
                   {1, 1},
                   {1, 1},
                   "Ответ: Целевая функция не ограничена сверху: вдоль направления (1; 1) от "
                   "точки (0; 2)"},
        // Neither row conflicts with the other in the plane; with x1 >= 0 they do.
        AnswerCase{"InfeasibleWithACondition",
                   MakeTask({{2, 1, LE, 2}, {3, 4, GE, 12}}, 3, 2),
                   TAnswerKind::Infeasible,
                   0,
                   {},
                   {},
                   {0, 1, X1},
                   {},
                   false,
                   {},
                   {},
                   "Ответ: Ограничения A, B и x1 ≥ 0 несовместны"},
        AnswerCase{"InfeasiblePair",
                   MakeTask({{1, 0, LE, 7}, {1, 1, GE, 5}, {1, 1, LE, 2}}, 1, 1),
                   TAnswerKind::Infeasible,
                   0,
                   {},
                   {},
                   {1, 2},
                   {},
                   false,
                   {},
                   {},
                   "Ответ: Ограничения B и C несовместны"},
        AnswerCase{"InfeasibleZeroRow",
                   MakeTask({{1, 1, LE, 4}, {0, 0, GE, 5}}, 1, 1),
                   TAnswerKind::Infeasible,
                   0,
                   {},
                   {},
                   {1},
                   {},
                   false,
                   {},
                   {},
                   "Ответ: Ограничение B не выполняется ни в одной точке"},
        AnswerCase{"InfeasibleWithBothConditions",
                   MakeTask({{1, 1, LE, -1}}, 1, 1),
                   TAnswerKind::Infeasible,
                   0,
                   {},
                   {},
                   {0, X1, X2},
                   {},
                   false,
                   {},
                   {},
                   "Ответ: Ограничения A, x1 ≥ 0 и x2 ≥ 0 несовместны"},
        AnswerCase{"NoObjective",
                   MakeTask({{1, 1, LE, 4}}, 0, 0),
                   TAnswerKind::All,
                   0,
                   {},
                   {},
                   {},
                   {V(0, 0, 0, X1, X2, true), V(4, 0, 0, X2, 0, true), V(0, 4, 0, 0, X1, true)},
                   false,
                   {},
                   {},
                   "Ответ: Целевая функция не задана: оптимальна любая допустимая точка"},
        // Three rows through (2, 2): one vertex, named by the edges that meet there.
        AnswerCase{
            "DegenerateVertex",
            MakeTask({{1, 1, LE, 4}, {1, 0, LE, 2}, {0, 1, LE, 2}}, 1, 1),
            TAnswerKind::Point,
            4,
            {{2, 2}},
            {},
            {0, 1, 2},
            {V(0, 0, 0, X1, X2), V(2, 0, 2, X2, 1), V(2, 2, 4, 1, 2, true), V(0, 2, 2, 2, X1)},
            false,
            {},
            {},
            "Ответ: Максимум f = 4 достигается в единственной точке (2; 2)"},
        // B is A doubled, C parallel to both: the edge is named once, by both rows.
        AnswerCase{"ParallelRows",
                   MakeTask({{1, 1, LE, 4}, {2, 2, LE, 8}, {1, 1, GE, 1}}, 1, 1),
                   TAnswerKind::Segment,
                   4,
                   {{0, 4}, {4, 0}},
                   {},
                   {0, 1},
                   {V(0, 1, 1, X1, 2), V(1, 0, 1, 2, X2), V(4, 0, 4, X2, 0, true),
                    V(0, 4, 4, 0, X1, true)},
                   false,
                   {},
                   {},
                   "Ответ: Максимум f = 4 достигается на всём отрезке [(0; 4), (4; 0)]"},
        AnswerCase{"EqualityOnlyPoint",
                   MakeTask({{1, 1, EQ, 2}, {1, -1, EQ, 0}}, 1, 0),
                   TAnswerKind::Point,
                   1,
                   {{1, 1}},
                   {},
                   {0, 1},
                   {V(1, 1, 1, 0, 1, true)},
                   false,
                   {},
                   {},
                   "Ответ: Максимум f = 1 достигается в единственной точке (1; 1)"},
        // The region is a segment of the line of A; the objective is constant on it.
        AnswerCase{"EqualitySegment",
                   MakeTask({{1, 1, EQ, 2}}, 1, 1, ttMinimize),
                   TAnswerKind::Segment,
                   2,
                   {{0, 2}, {2, 0}},
                   {},
                   {0},
                   {V(0, 2, 2, 0, X1, true), V(2, 0, 2, 0, X2, true)},
                   false,
                   {},
                   {},
                   "Ответ: Минимум f = 2 достигается на всём отрезке [(0; 2), (2; 0)]"},
        AnswerCase{"EqualitySegmentCut",
                   MakeTask({{1, 2, EQ, 4}, {3, 1, LE, 6}}, 1, 1),
                   TAnswerKind::Point,
                   2.8,
                   {{1.6, 1.2}},
                   {},
                   {0, 1},
                   {V(0, 2, 2, 0, X1), V(1.6, 1.2, 2.8, 0, 1, true)},
                   false,
                   {},
                   {},
                   "Ответ: Максимум f = 2,8 достигается в единственной точке (1,6; 1,2)"},
        AnswerCase{
            "Tiny",
            MakeTask({{1, 1, LE, 1e-300}}, 2, 1),
            TAnswerKind::Point,
            2e-300,
            {{1e-300, 0}},
            {},
            {0, X2},
            {V(0, 0, 0, X1, X2), V(1e-300, 0, 2e-300, X2, 0, true), V(0, 1e-300, 1e-300, 0, X1)},
            false,
            {},
            {},
            "Ответ: Максимум f = 2E-300 достигается в единственной точке (1E-300; 0)"},
        // The x1 intercept 1e600 is beyond the double range: kept as infinity,
        // while the optimal set, the x2 axis up to 1e300, is exact.
        AnswerCase{"Huge",
                   MakeTask({{1e-300, 1, LE, 1e300}}, 1, 0, ttMinimize),
                   TAnswerKind::Segment,
                   0,
                   {{0, 0}, {0, 1e300}},
                   {},
                   {X1},
                   {V(0, 0, 0, X1, X2, true), V(kInf, 0, kInf, X2, 0), V(0, 1e300, 0, 0, X1, true)},
                   false,
                   {},
                   {},
                   "Ответ: Минимум f = 0 достигается на всём отрезке [(0; 0), (0; 1E300)]"}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// The report up to the outcome is what it was; a separator and the answer
// follow it.
TEST(AnswerReport, FollowsTheOutcome) {
    TTask t = MakeTask({{1, 1, GE, 2}, {0, 1, GE, 2}}, 0, 1, ttMinimize);
    const TPlainTextSink sink = Solve(t);
    TPlainTextSink before;
    WriteStatement(t, before);
    WriteOutcome(t, before);
    EXPECT_EQ(sink.Text(), before.Text() + "\n-------------------------\nОтвет: " +
                               AnswerSentence(t.FAnswer, t.FTaskType));
}

// An optimum beyond the double range raises, and the answer found for this
// problem stands (not the one from before).
TEST(AnswerReport, OverflowKeepsTheAnswer) {
    TTask t = MakeTask({{1e-300, 1, LE, 1e300}}, 1, 0);
    TTask small = MakeTask({{1, 1, LE, 4}}, 1, 0);
    Solve(small);
    ASSERT_EQ(small.FAnswer.Kind, TAnswerKind::Point);
    t.FAnswer = small.FAnswer;
    EXPECT_THROW(Solve(t), EOverflow);
    EXPECT_EQ(t.FAnswer.Kind, TAnswerKind::Point);
    ASSERT_EQ(t.FAnswer.Points.size(), 1u);
    EXPECT_EQ(t.FAnswer.Points[0].X1, HUGE_VAL);
}

// The solve's optimum (sx, sy: the graph's marker, the JSON's x1 and x2) is
// the answer's best vertex: of tied vertices the one whose pair of lines the
// search examines first (row pairs before a row's intercepts, the x2 axis's
// before the x1 axis's, the origin last), not the first point of the answer.
TEST(AnswerBest, EarliestOfTiedVerticesInTheSearchOrder) {
    struct Case {
        const char* name;
        TTask task;
        TAnswerKind kind;
        TPoint2 best;
    };
    const std::vector<Case> cases = {
        // Points (0; 4), (3; 1): the pair A, B comes before A's intercepts.
        {"SegmentOfTwoRows",
         MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 1, 1),
         TAnswerKind::Segment,
         {3, 1}},
        // Points (0; 4), (4; 0): the x2 axis before the x1 axis.
        {"SegmentOfTheIntercepts",
         MakeTask({{1, 1, LE, 4}}, -1, -1, ttMinimize),
         TAnswerKind::Segment,
         {0, 4}},
        // Every vertex ties without an objective; the origin comes last.
        {"NoObjective", MakeTask({{1, 1, LE, 4}}, 0, 0), TAnswerKind::All, {0, 4}},
        // The better of the two vertices, whatever the ray's start.
        {"Unbounded", MakeTask({{1, -1, LE, 1}}, 1, 0), TAnswerKind::Unbounded, {1, 0}},
        {"Point", MakeTask({{1, 1, LE, 4}, {1, -1, LE, 1}}, 1, 0), TAnswerKind::Point, {2.5, 1.5}},
    };
    for (const Case& c : cases) {
        TTask t = c.task;
        Solve(t);
        const TAnswer& a = t.FAnswer;
        ASSERT_EQ(static_cast<int>(a.Kind), static_cast<int>(c.kind)) << c.name;
        ASSERT_GE(a.Best, 0) << c.name;
        ASSERT_LT(a.Best, static_cast<int>(a.Vertices.size())) << c.name;
        const TAnswerVertex& v = a.Vertices[static_cast<std::size_t>(a.Best)];
        EXPECT_EQ((TPoint2{v.X1, v.X2}), c.best) << c.name;
        EXPECT_EQ(t.sx, c.best.X1) << c.name;
        EXPECT_EQ(t.sy, c.best.X2) << c.name;
        EXPECT_EQ(t.FBestValue, v.F) << c.name;
        EXPECT_EQ(v.Optimal, c.kind != TAnswerKind::Unbounded) << c.name;
        // The search alone finds the same vertex.
        TExactKernel kernel(t.A, t.B, t.C, t.FM);
        TAnswerVertex found;
        ASSERT_TRUE(FindBestVertex(t, kernel, found)) << c.name;
        EXPECT_EQ((TPoint2{found.X1, found.X2}), c.best) << c.name;
        EXPECT_EQ(found.F, v.F) << c.name;
    }
    // An empty region has no best vertex and leaves the results alone.
    TTask none = MakeTask({{1, 1, GE, 5}, {1, 1, LE, 4}}, 1, 1);
    none.sx = -99;
    Solve(none);
    EXPECT_EQ(none.FAnswer.Best, -1);
    EXPECT_EQ(none.sx, -99);
    TExactKernel kernel(none.A, none.B, none.C, none.FM);
    TAnswerVertex found;
    EXPECT_FALSE(FindBestVertex(none, kernel, found));
}

// The search alone and the whole answer name the same best vertex, exactly,
// on seeded problems of small whole numbers and tenths, where ties, shared
// vertices, parallel rows and every outcome are common.
TEST(AnswerBest, SearchAloneAgreesWithTheWholeAnswer) {
    std::mt19937_64 rng(2912);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
    for (int n = 0; n < 2000; ++n) {
        std::vector<Row> rows;
        const int m = pick(1, 6);
        for (int i = 0; i < m; ++i)
            rows.push_back({pick(-3, 3) / (pick(0, 3) ? 1.0 : 10.0), double(pick(-3, 3)),
                            static_cast<TSign>(pick(0, 2)), double(pick(-4, 8))});
        TTask t = MakeTask(rows, pick(-2, 2), pick(-2, 2), pick(0, 1) ? ttMaximize : ttMinimize);
        const TAnswer a = FindAnswer(t);
        TExactKernel kernel(t.A, t.B, t.C, t.FM);
        TAnswerVertex found;
        ASSERT_EQ(FindBestVertex(t, kernel, found), a.Best >= 0) << n;
        if (a.Best >= 0) {
            const TAnswerVertex& v = a.Vertices[static_cast<std::size_t>(a.Best)];
            EXPECT_EQ(found.X1Exact, v.X1Exact) << n;
            EXPECT_EQ(found.X2Exact, v.X2Exact) << n;
            EXPECT_EQ(found.FExact, v.FExact) << n;
        }
    }
}

} // namespace

namespace {

// The answer found by cutting the quadrant row by row and the one found by
// testing every pair of lines against every row, field by field: they must
// agree to the last bit and to the naming of every vertex.
void ExpectSameAnswer(const TAnswer& a, const TAnswer& b, int n) {
    EXPECT_EQ(static_cast<int>(a.Kind), static_cast<int>(b.Kind)) << n;
    EXPECT_EQ(a.Value, b.Value) << n;
    EXPECT_EQ(a.ValueExact, b.ValueExact) << n;
    EXPECT_EQ(a.Points, b.Points) << n;
    EXPECT_EQ(a.PointsExact, b.PointsExact) << n;
    EXPECT_EQ(a.Direction, b.Direction) << n;
    EXPECT_EQ(a.Rows, b.Rows) << n;
    EXPECT_EQ(a.Vertices, b.Vertices) << n;
    EXPECT_EQ(a.RegionUnbounded, b.RegionUnbounded) << n;
    EXPECT_EQ(a.FirstDirection, b.FirstDirection) << n;
    EXPECT_EQ(a.LastDirection, b.LastDirection) << n;
    EXPECT_EQ(a.Best, b.Best) << n;
}

// Seeded problems of up to twelve rows made to be degenerate: rows through a
// common point, parallel and coincident rows (multiples, a unit of the last
// digit apart), zero coefficients and zero rows, equations, numbers far
// outside the filters' range, and no objective.
TTask DegenerateProblem(std::mt19937_64& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
    const int scale = pick(0, 5); // how the numbers are written
    auto number = [&](int k) -> double {
        switch (scale) {
        case 0:
            return k;
        case 1:
            return k / 10.0;
        case 2:
            return pick(0, 1) ? k : k / 100.0;
        case 3:
            return k * 1e60; // beyond the filters' range
        case 4:
            return pick(0, 3) ? k : k * 1e-70;
        default:
            return pick(0, 4) ? k / 10.0 : k * 1e200;
        }
    };
    const int m = pick(1, 12);
    const int p1 = pick(0, 4), p2 = pick(0, 4); // a point many rows pass through
    std::vector<Row> rows;
    std::vector<std::array<int, 3>> ints; // the rows as whole numbers before writing
    for (int i = 0; i < m; ++i) {
        int a1 = pick(0, 2) ? pick(-4, 4) : 0, a2 = pick(0, 2) ? pick(-4, 4) : 0;
        int b = pick(-6, 12);
        switch (i > 0 ? pick(0, 5) : 5) {
        case 0: // through the common point
            b = a1 * p1 + a2 * p2;
            break;
        case 1: { // parallel to an earlier row or the same line, scaled
            const auto& r = ints[static_cast<std::size_t>(pick(0, i - 1))];
            const int f = pick(0, 1) ? 1 : pick(-3, 3);
            a1 = f * r[0];
            a2 = f * r[1];
            b = f * r[2] + pick(-1, 1);
            break;
        }
        case 2: // a unit off an earlier row in one coefficient
            a1 = ints[static_cast<std::size_t>(pick(0, i - 1))][0] + 1;
            break;
        default:
            break;
        }
        ints.push_back({a1, a2, b});
        rows.push_back({number(a1), number(a2), static_cast<TSign>(pick(0, 9) < 2 ? 0 : pick(1, 2)),
                        number(b)});
    }
    const int c1 = pick(0, 5) ? pick(-3, 3) : 0, c2 = pick(0, 5) ? pick(-3, 3) : 0;
    return MakeTask(rows, number(c1), number(c2), pick(0, 1) ? ttMaximize : ttMinimize);
}

} // namespace

// The clip against the plain search over every pair, on many seeded problems
// that are degenerate in every way the clip must not get wrong.
TEST(AnswerSearch, ClipAgreesWithEveryPair) {
    using answer_detail::TVertexSearch;
    std::mt19937_64 rng(3030);
    int kinds[7] = {};
    for (int n = 0; n < 20000; ++n) {
        const TTask t = DegenerateProblem(rng);
        const TAnswer clip = answer_detail::FindAnswer(t, TVertexSearch::Clip);
        const TAnswer pairs = answer_detail::FindAnswer(t, TVertexSearch::Pairs);
        ExpectSameAnswer(clip, pairs, n);
        ++kinds[static_cast<int>(clip.Kind)];
        TExactKernel k1(t.A, t.B, t.C, t.FM), k2(t.A, t.B, t.C, t.FM);
        TAnswerVertex v1, v2;
        ASSERT_EQ(answer_detail::FindBestVertex(t, k1, v1, TVertexSearch::Clip),
                  answer_detail::FindBestVertex(t, k2, v2, TVertexSearch::Pairs))
            << n;
        EXPECT_EQ(v1, v2) << n;
        if (HasFailure())
            break;
    }
    // Every outcome came up often.
    for (int k = 1; k < 7; ++k)
        EXPECT_GT(kinds[k], 200) << k;
}
