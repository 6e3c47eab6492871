// The answer check: a table of named answers per outcome on small problems of
// each kind, the answer syntax, and a seeded set where a rational oracle's
// answer is always accepted and a perturbed one refused with the mistake the
// oracle expects.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AnswerText.h"
#include "Check.h"
#include "RandomCases.h"
#include "TaskTable.h"

using namespace kv;

namespace {

using R = TTaskRow;
// Short names keep the problem tables below readable as rows of coefficients, sign and bound.
constexpr TSign LE = TSign::LessEqual, GE = TSign::GreaterEqual;

// max x1 + x2 on 3x1 + 2x2 <= 7, x1 + 3x2 <= 6: the optimum (9/7; 11/7),
// f = 20/7, rounded (1.29; 1.57), 2.86; other vertices (0; 0), (7/3; 0), (0; 2).
TTask Fractional() {
    // Each row is a1, a2, sign, b, and the last two numbers are the objective. Check of the
    // optimum: 3·9/7 + 2·11/7 = 49/7 = 7 and 9/7 + 3·11/7 = 42/7 = 6, so both rows hold with
    // equality there.
    return MakeTask({{3, 2, LE, 7}, {1, 3, LE, 6}}, 1, 1);
}
// max x1 + x2 on x1 + x2 <= 4, x1 <= 3: the segment (3; 1)–(0; 4), f = 4.
TTask SegmentTask() {
    // The objective is parallel to the first row, so f = 4 along the whole edge, and x1 <= 3 cuts
    // it off at (3; 1).
    return MakeTask({{1, 1, LE, 4}, {1, 0, LE, 3}}, 1, 1);
}
// min x1 on x2 >= 1, x1 + x2 >= 2: the ray from (0; 2) along (0; 1), f = 0;
// the other vertex (1; 1).
TTask RayTask() {
    // f is x1 itself, so the optimal points are those on the x2 axis with x2 >= 2; the vertex (1;
    // 1) has f = 1.
    return MakeTask({{0, 1, GE, 1}, {1, 1, GE, 2}}, 1, 0, ttMinimize);
}
// max x1 + x2 on x2 <= 3: no bound along (1; 0).
TTask UnboundedTask() {
    return MakeTask({{0, 1, LE, 3}}, 1, 1);
}
// x1 + x2 would have to be at most 1 and at least 2 at once, so no point satisfies both rows.
TTask InfeasibleTask() {
    return MakeTask({{1, 1, LE, 1}, {1, 1, GE, 2}}, 1, 1);
}
// With a zero objective f = 0 everywhere, so each point of the triangle (0; 0), (2; 0), (0; 2) is
// optimal.
TTask AllTask() {
    return MakeTask({{1, 1, LE, 2}}, 0, 0);
}

struct TCheckCase {
    // Becomes part of the test's name, so it must be unique in its table and use just letters,
    // digits and underscores.
    const char* Name;
    // A function rather than a task, so the static table holds plain pointers and each test builds
    // its own problem.
    TTask (*Problem)();
    const char* Answer;
    TMistake Mistake; // None: right
    // The decimals to which a rounded answer may match. The rows are filled by position, so a row
    // that sets InMessage has to give this number too.
    int Decimals = kDefaultCheckDecimals;
    const char* InMessage = nullptr; // a text the message must hold
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name for the parameter,
// not the struct's raw bytes. It has to stay in the struct's namespace.
void PrintTo(const TCheckCase& c, std::ostream* os) {
    *os << c.Name;
}

class CheckTable : public testing::TestWithParam<TCheckCase> {};

TEST_P(CheckTable, VerdictAndMistake) {
    const TCheckCase& c = GetParam();
    std::string error;
    // An answer that does not parse is an error in the table here, so the test stops before the
    // empty result is dereferenced.
    const auto answer = ParseAnswerText(c.Answer, error);
    ASSERT_TRUE(answer) << error;
    const TCheckResult r = CheckAnswer(c.Problem(), *answer, c.Decimals);
    // The flag and the mistake are checked separately, so a result in which the two disagree
    // fails. A message is required for right answers as well.
    EXPECT_EQ(r.Correct, c.Mistake == TMistake::None) << r.Message;
    EXPECT_EQ(r.Mistake, c.Mistake) << r.Message;
    EXPECT_FALSE(r.Message.empty());
    if (c.InMessage) {
        EXPECT_NE(r.Message.find(c.InMessage), std::string::npos) << r.Message;
    }
}

// Worked from Fractional: 9/7 = 1.2857… and 11/7 = 1.5714… round to 1.29 and 1.57, accepted by
// default. At 3 decimals they would be 1.286 and 1.571, so (1.29; 1.57) is taken as written:
// 3·1.29 + 2·1.57 = 7.01 > 7 breaks row A. (1.285714; 1.571428) gives 6.999998 and 5.999998, just
// inside both rows, hence NotVertex. An infeasible point is reported as such even when the kind is
// wrong too, as in all_point_outside.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckTable,
    testing::Values(
        TCheckCase{"point_exact", Fractional, "point 9/7 11/7 f 20/7", TMistake::None},
        TCheckCase{"point_rounded_comma", Fractional, "point 1,29 1.57 f 2,86", TMistake::None},
        TCheckCase{"point_brackets", Fractional, "POINT (9/7; 11/7)", TMistake::None},
        TCheckCase{"rounded_needs_the_decimals_asked", Fractional, "point 1.29 1.57",
                   TMistake::InfeasiblePoint, 3, "A"},
        TCheckCase{"more_decimals_not_exact", Fractional, "point 1.285714 1.571428",
                   TMistake::NotVertex},
        TCheckCase{"rounded_down_wrongly", Fractional, "point 1.28 1.57", TMistake::NotVertex},
        TCheckCase{"breaks_row_a", Fractional, "point 1.3 1.6", TMistake::InfeasiblePoint, 2, "A"},
        TCheckCase{"breaks_row_b", Fractional, "point 0 2.5", TMistake::InfeasiblePoint, 2, "B"},
        TCheckCase{"breaks_x1_nonnegative", Fractional, "point -1 0", TMistake::InfeasiblePoint, 2,
                   "x1 ≥ 0"},
        TCheckCase{"inside_the_region", Fractional, "point 1 1", TMistake::NotVertex},
        TCheckCase{"vertex_not_optimal", Fractional, "point 0 2 f 2", TMistake::NotOptimal},
        TCheckCase{"wrong_f", Fractional, "point 9/7 11/7 f 3", TMistake::WrongValue},
        TCheckCase{"f_rounded_the_wrong_way", Fractional, "point 1.29 1.57 f 2.85",
                   TMistake::WrongValue},
        TCheckCase{"bounded_called_unbounded", Fractional, "unbounded 1 1", TMistake::WrongKind},
        TCheckCase{"feasible_called_infeasible", Fractional, "infeasible", TMistake::WrongKind},
        TCheckCase{"objective_called_zero", Fractional, "all", TMistake::WrongKind},
        TCheckCase{"segment_exact", SegmentTask, "segment 3 1 0 4 f 4", TMistake::None},
        TCheckCase{"segment_ends_swapped", SegmentTask, "segment 0 4 3 1", TMistake::None},
        TCheckCase{"segment_one_end", SegmentTask, "point 3 1 f 4", TMistake::NotUnique},
        TCheckCase{"segment_same_end_twice", SegmentTask, "segment 3 1 3 1", TMistake::NotUnique},
        TCheckCase{"segment_end_not_optimal", SegmentTask, "segment 3 0 0 4", TMistake::NotOptimal},
        TCheckCase{"segment_called_ray", SegmentTask, "ray 3 1 -1 1", TMistake::WrongKind},
        TCheckCase{"point_called_segment", Fractional, "segment 9/7 11/7 9/7 11/7",
                   TMistake::WrongKind},
        TCheckCase{"ray_exact", RayTask, "ray 0 2 0 1 f 0", TMistake::None},
        TCheckCase{"ray_longer_direction", RayTask, "ray 0 2 0 5", TMistake::None},
        TCheckCase{"ray_start_only", RayTask, "point 0 2", TMistake::NotUnique},
        TCheckCase{"ray_wrong_direction", RayTask, "ray 0 2 1 0", TMistake::NotOptimal},
        TCheckCase{"ray_backwards", RayTask, "ray 0 2 0 -1", TMistake::NotOptimal},
        TCheckCase{"ray_vertex_not_optimal", RayTask, "point 1 1", TMistake::NotOptimal, 2,
                   "(1; 0)"},
        TCheckCase{"unbounded_right", UnboundedTask, "unbounded 1 0", TMistake::None},
        TCheckCase{"unbounded_any_improving_direction", UnboundedTask, "unbounded 2 0",
                   TMistake::None},
        TCheckCase{"unbounded_leaves_region", UnboundedTask, "unbounded 0 1", TMistake::NotOptimal},
        TCheckCase{"unbounded_worsens", UnboundedTask, "unbounded 1 -1", TMistake::NotOptimal},
        TCheckCase{"unbounded_given_a_value", UnboundedTask, "unbounded 1 0 f 5",
                   TMistake::WrongValue},
        TCheckCase{"unbounded_vertex", UnboundedTask, "point 0 3", TMistake::NotOptimal},
        TCheckCase{"unbounded_called_ray", UnboundedTask, "ray 0 3 1 0", TMistake::NotOptimal},
        TCheckCase{"infeasible_right", InfeasibleTask, "infeasible", TMistake::None},
        TCheckCase{"infeasible_point_given", InfeasibleTask, "point 0 0", TMistake::InfeasiblePoint,
                   2, "B"},
        TCheckCase{"infeasible_called_unbounded", InfeasibleTask, "unbounded 1 1",
                   TMistake::WrongKind},
        TCheckCase{"infeasible_called_all", InfeasibleTask, "all", TMistake::WrongKind},
        TCheckCase{"all_right", AllTask, "all", TMistake::None},
        TCheckCase{"all_with_zero", AllTask, "all f 0", TMistake::None},
        TCheckCase{"all_called_point", AllTask, "point 0 0", TMistake::WrongKind},
        TCheckCase{"all_inside_point", AllTask, "point 1/2 1/2", TMistake::WrongKind},
        TCheckCase{"all_point_outside", AllTask, "point 3 3", TMistake::InfeasiblePoint},
        TCheckCase{"all_called_infeasible", AllTask, "infeasible", TMistake::WrongKind}),
    [](const testing::TestParamInfo<TCheckCase>& info) { return std::string(info.param.Name); });

struct TSyntaxCase {
    const char* Name;
    const char* Answer;
};

// A separate fixture from CheckTable because these texts must fail in the parser, before there is
// a problem to check them against.
class AnswerSyntax : public testing::TestWithParam<TSyntaxCase> {};

TEST_P(AnswerSyntax, RefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(ParseAnswerText(GetParam().Answer, error));
    EXPECT_FALSE(error.empty());
}

// Each text breaks one rule of the syntax. A fraction takes whole numbers with the sign on the
// numerator, so 1.5/2 and 1/-2 are refused; a ray needs a direction other than (0; 0); and
// infeasible takes no numbers.
INSTANTIATE_TEST_SUITE_P(
    Wrong, AnswerSyntax,
    testing::Values(TSyntaxCase{"empty", "  "}, TSyntaxCase{"unknown_kind", "dot 1 2"},
                    TSyntaxCase{"too_few", "point 1"}, TSyntaxCase{"too_many", "point 1 2 3"},
                    TSyntaxCase{"words", "point a b"},
                    TSyntaxCase{"zero_denominator", "point 1/0 2"},
                    TSyntaxCase{"zero_direction", "ray 0 0 0 0"},
                    TSyntaxCase{"f_without_value", "point 1 2 f"},
                    TSyntaxCase{"two_separators", "point 1.2.3 4"},
                    TSyntaxCase{"value_not_a_number", "segment 1 2 3 4 f x"},
                    TSyntaxCase{"negative_denominator", "point 1/-2 0"},
                    TSyntaxCase{"decimal_fraction", "point 1.5/2 0"},
                    TSyntaxCase{"numbers_for_infeasible", "infeasible 1 2"}),
    [](const testing::TestParamInfo<TSyntaxCase>& info) { return std::string(info.param.Name); });

TEST(AnswerNumbers, ReadExactly) {
    // The last case tells a decimal reader from one that goes through a double: the double nearest
    // to 0.30000000000000004 is not exactly that decimal, so its rational value would differ.
    const std::vector<std::pair<const char*, mpq_class>> cases{
        {"2,5", mpq_class(5, 2)},
        {"-7/3", mpq_class(-7, 3)},
        {"14/6", mpq_class(7, 3)},
        {"0.1", mpq_class(1, 10)},
        {"1e3", mpq_class(1000)},
        {"+3", mpq_class(3)},
        {"-0,05", mpq_class(-1, 20)},
        {"12.5e-1", mpq_class(5, 4)},
        {"0.30000000000000004",
         mpq_class(mpz_class("30000000000000004"), mpz_class("100000000000000000"))}};
    // Taken by value because want is changed in the loop.
    for (auto [text, want] : cases) {
        // GMP compares rationals correctly only in lowest terms, and the constructor from two
        // integers does not reduce: 30000000000000004 and 10^17 share the factor 4.
        want.canonicalize();
        const auto got = ParseExactNumber(text);
        ASSERT_TRUE(got) << text;
        EXPECT_EQ(*got, want) << text;
    }
}

TEST(AnswerNumbers, WrittenBackExactly) {
    // Terminating decimals come back as decimals and the others as fractions. The texts must
    // already be in the form the writer chooses: 14/6 would come back as 7/3 and fail.
    for (const char* text : {"7/3", "2.5", "-4", "0.05", "-0.125", "0", "-1/3"}) {
        const auto q = ParseExactNumber(text);
        ASSERT_TRUE(q) << text;
        EXPECT_EQ(AnswerNumberText(*q), text);
    }
}

// The crossings of the rows' lines and the axes, each once: the points a
// click snaps to.
TEST(AnswerNumbers, LineCrossingsAreExact) {
    // Four lines, the two rows and the two axes, give six pairs and here six different points.
    // Infeasible crossings count too: (0; 3.5) breaks the second row and (6; 0) the first.
    const std::vector<std::pair<std::string, std::string>> points = [] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const TStudentPoint& p : LineCrossings(Fractional()))
            out.push_back({AnswerNumberText(p.X1), AnswerNumberText(p.X2)});
        // Sorting makes the test independent of the order in which crossings are found. It is text
        // order, and the expected list below is written in that same order.
        std::sort(out.begin(), out.end());
        return out;
    }();
    EXPECT_EQ(
        points,
        (std::vector<std::pair<std::string, std::string>>{
            {"0", "0"}, {"0", "2"}, {"0", "3.5"}, {"6", "0"}, {"7/3", "0"}, {"9/7", "11/7"}}));
}

// ---- The seeded set ----------------------------------------------------

struct TExact2 {
    mpq_class X1, X2;
    // Exact comparison, with no tolerance. The oracle relies on it to drop repeated vertices.
    bool operator==(const TExact2&) const = default;
};

// The rational oracle: every feasible vertex, the kind, the optimal vertices
// and a direction of the ray or of no bound; independent of the solver.
struct TOracle {
    // Stays Infeasible unless the oracle finds a feasible vertex.
    TAnswerKind Kind = TAnswerKind::Infeasible;
    // Optimal is filled only for Point, Segment and Ray; for the other kinds it stays empty, which
    // the perturbations below make use of.
    std::vector<TExact2> Vertices, Optimal;
    // Set for Unbounded and Ray; otherwise it stays (0; 0).
    TExact2 Direction;
    mpq_class Value;
};

// Small whole coefficients convert to double exactly, so the oracle and the checked task describe
// the same problem.
struct TIntRow {
    int A1, A2, B;
    TSign Sign;
};

// Tests v against b under sign s without tolerance. With b = 0 it also tests whether a direction
// stays within a row.
bool Keeps(TSign s, const mpq_class& v, const mpq_class& b) {
    const int c = cmp(v, b);
    return s == TSign::Equal ? c == 0 : s == TSign::GreaterEqual ? c >= 0 : c <= 0;
}

// Brute force: crosses each pair of lines for the vertices, tries the possible edge directions for
// a ray or no bound, then compares f at the vertices.
TOracle Oracle(const std::vector<TIntRow>& rows, int c1, int c2, bool maximize) {
    // The axes join the rows as lines, because vertices also lie on x1 = 0 and x2 = 0.
    std::vector<TIntRow> lines = rows;
    lines.push_back({1, 0, 0, GE});
    lines.push_back({0, 1, 0, GE});
    const int n = static_cast<int>(lines.size());
    auto feasible = [&](const TExact2& p) {
        if (sgn(p.X1) < 0 || sgn(p.X2) < 0)
            return false;
        for (const TIntRow& r : rows)
            if (!Keeps(r.Sign, r.A1 * p.X1 + r.A2 * p.X2, r.B))
                return false;
        return true;
    };
    TOracle o;
    for (int l = 0; l < n; ++l)
        for (int k = l + 1; k < n; ++k) {
            const TIntRow &p = lines[l], &q = lines[k];
            // Cramer's rule; zero means parallel or coincident lines, which give no single
            // crossing. For rows 3 2 7 and 1 3 6: d = 9 - 2 = 7, x1 = (21 - 12)/7 = 9/7, x2 = (18
            // - 7)/7 = 11/7.
            const mpq_class d = p.A1 * q.A2 - p.A2 * q.A1;
            if (sgn(d) == 0)
                continue;
            const TExact2 v{mpq_class(p.B * q.A2 - p.A2 * q.B) / d,
                            mpq_class(p.A1 * q.B - p.B * q.A1) / d};
            // Three or more lines may meet in one point. A repeated vertex would be counted twice
            // in Optimal and turn a Point into a Segment.
            if (feasible(v) &&
                std::find(o.Vertices.begin(), o.Vertices.end(), v) == o.Vertices.end())
                o.Vertices.push_back(v);
        }
    // The region lies in the quadrant x1, x2 >= 0, which contains no whole line, so a non-empty
    // region has at least one vertex. No vertex therefore means no feasible point.
    if (o.Vertices.empty())
        return o;
    // Comes after the feasibility test, so an infeasible problem with a zero objective is still
    // Infeasible.
    if (c1 == 0 && c2 == 0) {
        o.Kind = TAnswerKind::All;
        return o;
    }
    // An unbounded region's outermost directions run along its border lines, so the axes and both
    // ways along each row are enough to try.
    std::vector<TExact2> dirs{{1, 0}, {0, 1}};
    for (const TIntRow& r : rows) {
        dirs.push_back({r.A2, -r.A1});
        dirs.push_back({-r.A2, r.A1});
    }
    bool flat = false;
    for (const TExact2& d : dirs) {
        if (sgn(d.X1) < 0 || sgn(d.X2) < 0 || (sgn(d.X1) == 0 && sgn(d.X2) == 0))
            continue;
        // A direction can be followed without end if it keeps each row with b replaced by 0; for
        // an equality row the product must be exactly 0.
        bool recedes = true;
        for (const TIntRow& r : rows)
            recedes = recedes && Keeps(r.Sign, r.A1 * d.X1 + r.A2 * d.X2, 0);
        if (!recedes)
            continue;
        // Positive means f improves along d; the factor -1 turns a decrease into a gain when
        // minimizing.
        const int gain = sgn(mpq_class(c1 * d.X1 + c2 * d.X2)) * (maximize ? 1 : -1);
        // One improving direction settles the kind, and it replaces a flat direction stored
        // earlier.
        if (gain > 0) {
            o.Kind = TAnswerKind::Unbounded;
            o.Direction = d;
            return o;
        }
        // f is constant along d. That makes a ray only if no later direction improves f, so the
        // search goes on.
        if (gain == 0 && !flat) {
            flat = true;
            o.Direction = d;
        }
    }
    // The explicit mpq_class evaluates the sum at once; a GMP expression returned as it is would
    // refer to temporaries that are gone.
    auto f = [&](const TExact2& v) { return mpq_class(c1 * v.X1 + c2 * v.X2); };
    o.Value = f(o.Vertices[0]);
    for (const TExact2& v : o.Vertices)
        if (maximize ? f(v) > o.Value : f(v) < o.Value)
            o.Value = f(v);
    for (const TExact2& v : o.Vertices)
        if (f(v) == o.Value)
            o.Optimal.push_back(v);
    // flat has to come first: a ray has just one optimal vertex, its start, and would otherwise
    // pass for a Point.
    o.Kind = flat                   ? TAnswerKind::Ray
             : o.Optimal.size() > 1 ? TAnswerKind::Segment
                                    : TAnswerKind::Point;
    return o;
}

std::string Text(const mpq_class& q) {
    // Gives 9/7 or 4, with any minus sign on the numerator, as the answer syntax wants it.
    return q.get_str();
}
std::string Text(const TExact2& p) {
    return Text(p.X1) + " " + Text(p.X2);
}

// The oracle's answer in the answer syntax.
std::string OracleAnswer(const TOracle& o) {
    switch (o.Kind) {
    case TAnswerKind::Point:
        return "point " + Text(o.Optimal[0]) + " f " + Text(o.Value);
    case TAnswerKind::Segment:
        return "segment " + Text(o.Optimal[0]) + " " + Text(o.Optimal[1]) + " f " + Text(o.Value);
    case TAnswerKind::Ray:
        return "ray " + Text(o.Optimal[0]) + " " + Text(o.Direction) + " f " + Text(o.Value);
    case TAnswerKind::Unbounded:
        return "unbounded " + Text(o.Direction);
    case TAnswerKind::All:
        return "all";
    default:
        return "infeasible";
    }
}

TCheckResult CheckText(const TTask& t, const std::string& text) {
    std::string error;
    const auto a = ParseAnswerText(text, error);
    // ASSERT cannot be used in a function that returns a value, so a parse failure is recorded
    // here and a default result returned.
    EXPECT_TRUE(a) << text << ": " << error;
    return a ? CheckAnswer(t, *a) : TCheckResult{};
}

TEST(CheckOracle, AcceptsTheOracleAndRefusesEachPerturbation) {
    // A fixed seed, so a failing problem number can be run again. Adding or reordering draws
    // changes the problems that follow.
    std::mt19937 rng(20261216);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int count = kv::test::RandomCases(3000);
    int perturbed = 0;
    for (int n = 0; n < count; ++n) {
        std::vector<TIntRow> rows;
        const int m = uniform(1, 4);
        for (int i = 0; i < m; ++i) {
            // Of six equally likely values, 0 gives an equality, 1 and 2 give >=, and 3 to 5 give
            // <=.
            const int s = uniform(0, 5);
            TIntRow r{uniform(-3, 6), uniform(-3, 6), uniform(-2, 12),
                      s == 0  ? TSign::Equal
                      : s < 3 ? GE
                              : LE};
            // 0 0 is not a line, so such a row becomes x1 against b.
            if (r.A1 == 0 && r.A2 == 0)
                r.A1 = 1;
            rows.push_back(r);
        }
        const int c1 = uniform(-3, 4), c2 = uniform(-3, 4);
        const bool maximize = uniform(0, 1) == 0;
        std::vector<TTaskRow> table;
        for (const TIntRow& r : rows)
            table.push_back({double(r.A1), double(r.A2), r.Sign, double(r.B)});
        const TTask task = MakeTask(table, c1, c2, maximize ? ttMaximize : ttMinimize);
        const TOracle o = Oracle(rows, c1, c2, maximize);
        std::ostringstream problem;
        problem << "problem " << n << ": " << (maximize ? "max " : "min ") << c1 << " " << c2;
        for (const TIntRow& r : rows)
            problem << " | " << r.A1 << " " << r.A2 << " " << static_cast<int>(r.Sign) << " "
                    << r.B;
        // Adds the problem to any failure message in this pass, those from CheckText included.
        SCOPED_TRACE(problem.str());

        const std::string right = OracleAnswer(o);
        const TCheckResult accepted = CheckText(task, right);
        // Stops the whole run: if the right answer is refused, the perturbations of this problem
        // say little.
        ASSERT_TRUE(accepted.Correct) << right << ": " << accepted.Message;

        // Each perturbation with the mistake the oracle expects.
        std::vector<std::pair<std::string, TMistake>> wrong;
        const bool optimum = o.Kind == TAnswerKind::Point || o.Kind == TAnswerKind::Segment ||
                             o.Kind == TAnswerKind::Ray;
        if (optimum) {
            // With several optimal points, giving just one is reported before its wrong value:
            // NotUnique, not WrongValue.
            wrong.push_back(
                {"point " + Text(o.Optimal[0]) + " f " + Text(o.Value + 1),
                 o.Kind == TAnswerKind::Point ? TMistake::WrongValue : TMistake::NotUnique});
            // Moved off the vertex by 1/7: infeasible or inside, never a vertex
            // (the vertices here have denominators without the factor 7
            // unless the rows make one; those are skipped).
            const TExact2 moved{o.Optimal[0].X1 + mpq_class(1, 7), o.Optimal[0].X2};
            // Skips the case when another vertex is less than 1 away in both coordinates, since
            // the moved point might land on it.
            const bool nearVertex =
                std::any_of(o.Vertices.begin(), o.Vertices.end(), [&](const TExact2& v) {
                    return abs(v.X1 - moved.X1) < 1 && abs(v.X2 - moved.X2) < 1 &&
                           v != o.Optimal[0];
                });
            if (!nearVertex) {
                bool feasible = sgn(moved.X1) >= 0 && sgn(moved.X2) >= 0;
                for (const TIntRow& r : rows)
                    feasible = feasible && Keeps(r.Sign, r.A1 * moved.X1 + r.A2 * moved.X2, r.B);
                wrong.push_back({"point " + Text(moved),
                                 feasible ? TMistake::NotVertex : TMistake::InfeasiblePoint});
            }
            wrong.push_back({"infeasible", TMistake::WrongKind});
            wrong.push_back({"unbounded 1 1", TMistake::WrongKind});
        }
        // For Unbounded, Optimal is empty, so the first vertex is taken. When each vertex is
        // optimal, nothing is added.
        if (optimum || o.Kind == TAnswerKind::Unbounded)
            for (const TExact2& v : o.Vertices)
                if (std::find(o.Optimal.begin(), o.Optimal.end(), v) == o.Optimal.end()) {
                    wrong.push_back({"point " + Text(v), TMistake::NotOptimal});
                    break;
                }
        if (o.Kind == TAnswerKind::Unbounded) {
            wrong.push_back({"unbounded " + Text(o.Direction) + " f 1", TMistake::WrongValue});
            wrong.push_back({"infeasible", TMistake::WrongKind});
        }
        if (o.Kind == TAnswerKind::Infeasible) {
            wrong.push_back({"point 0 0", TMistake::InfeasiblePoint});
            wrong.push_back({"unbounded 1 1", TMistake::WrongKind});
            wrong.push_back({"all", TMistake::WrongKind});
        }
        if (o.Kind == TAnswerKind::All) {
            // Vertices[0] exists, because the oracle sets All only after finding a vertex. It is
            // feasible, so the mistake is the kind and not the point.
            wrong.push_back({"point " + Text(o.Vertices[0]), TMistake::WrongKind});
            wrong.push_back({"infeasible", TMistake::WrongKind});
        }
        for (const auto& [text, mistake] : wrong) {
            const TCheckResult r = CheckText(task, text);
            EXPECT_FALSE(r.Correct) << text;
            EXPECT_EQ(r.Mistake, mistake) << text << ": " << r.Message;
            ++perturbed;
        }
    }
    // Each kind adds at least two perturbations, so the total must exceed the number of problems;
    // this fails if the lists were left empty or no problem ran.
    EXPECT_GT(perturbed, count);
}

} // namespace
