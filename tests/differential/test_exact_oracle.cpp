// SolveTask against a rational oracle on thousands of seeded problems typed as
// decimals.
//
// Each number is generated as decimal text (an integer mantissa times a power
// of ten, at most a few significant digits), read into a double with strtod as
// the entry dialog and the problem-file reader do, and read by the oracle
// straight from the text into a GMP rational. The oracle is the plain search:
// every ordered pair of rows, every intercept once per row, the origin; each
// feasibility test, each comparison and the unboundedness test in rationals,
// the first strictly better candidate winning. Outcome, vertex and value must
// agree exactly: the reported coordinates and value are the oracle's rounded
// to the nearest double.
//
// The families plant the cases where rounding in doubles would decide: rows through a
// shared vertex, parallel rows (one a decimal multiple of another), near-
// parallel rows (one unit changed in the last digit), and coefficients around
// 1e-7 and 1e12.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Exact.h"
#include "RandomCases.h"
#include "TaskBuilder.h"

using namespace kv;
using kv::test::Outcome;

namespace {

// A decimal m * 10^e kept as its text and as an exact rational.
struct TDecimal {
    long long m = 0;
    int e = 0;

    std::string Text() const { return std::to_string(m) + "e" + std::to_string(e); }
    double Double() const { return std::strtod(Text().c_str(), nullptr); }
    mpq_class Rational() const {
        mpq_class q(Text().substr(0, Text().find('e')));
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(e)));
        if (e >= 0)
            q *= p;
        else
            q /= p;
        return q;
    }
};

TDecimal operator*(TDecimal a, TDecimal b) {
    return {a.m * b.m, a.e + b.e};
}
TDecimal operator+(TDecimal a, TDecimal b) {
    if (a.m == 0)
        return b;
    if (b.m == 0)
        return a;
    while (a.e > b.e) {
        a.m *= 10;
        --a.e;
    }
    while (b.e > a.e) {
        b.m *= 10;
        --b.e;
    }
    return {a.m + b.m, a.e};
}

struct TRow {
    TDecimal a1, a2, b;
    TSign sign;
};

struct TProblem {
    std::vector<TRow> rows;
    TDecimal c1, c2;
    int type = ttMaximize;
};

std::string ProblemText(const TProblem& p) {
    std::ostringstream s;
    s << (p.type == ttMaximize ? "max " : "min ") << p.c1.Text() << " x1 + " << p.c2.Text()
      << " x2\n";
    for (const TRow& r : p.rows)
        s << "  " << r.a1.Text() << " x1 + " << r.a2.Text() << " x2 "
          << (r.sign == TSign::Equal          ? "="
              : r.sign == TSign::GreaterEqual ? ">="
                                              : "<=")
          << " " << r.b.Text() << "\n";
    return s.str();
}

// The oracle's answer.
struct TOracleAnswer {
    Outcome outcome = Outcome::Infeasible;
    bool solved = false, infinite = false; // the flags after the search, before classifying
    mpq_class x1, x2, value;
};

TOracleAnswer Oracle(const TProblem& p) {
    const int m = static_cast<int>(p.rows.size());
    // Lines: rows, then x1 = 0 and x2 = 0.
    std::vector<mpq_class> a1, a2, b;
    for (const TRow& r : p.rows) {
        a1.push_back(r.a1.Rational());
        a2.push_back(r.a2.Rational());
        b.push_back(r.b.Rational());
    }
    a1.push_back(1), a2.push_back(0), b.push_back(0);
    a1.push_back(0), a2.push_back(1), b.push_back(0);
    const mpq_class c1 = p.c1.Rational(), c2 = p.c2.Rational();
    auto holds = [&](int i, const mpq_class& v) {
        const int s = cmp(v, b[i]);
        return p.rows[i].sign == TSign::Equal          ? s == 0
               : p.rows[i].sign == TSign::GreaterEqual ? s >= 0
                                                       : s <= 0;
    };
    auto feasible = [&](const mpq_class& x, const mpq_class& y) {
        if (sgn(x) < 0 || sgn(y) < 0)
            return false;
        for (int i = 0; i < m; ++i)
            if (!holds(i, a1[i] * x + a2[i] * y))
                return false;
        return true;
    };

    TOracleAnswer ans;
    mpq_class best;
    auto consider = [&](int l, int k) {
        const mpq_class det = a1[l] * a2[k] - a2[l] * a1[k];
        if (sgn(det) == 0)
            return;
        const mpq_class x = (b[l] * a2[k] - a2[l] * b[k]) / det;
        const mpq_class y = (a1[l] * b[k] - b[l] * a1[k]) / det;
        if (!feasible(x, y))
            return;
        const mpq_class f = c1 * x + c2 * y;
        if (ans.solved && (p.type == ttMaximize ? f <= best : f >= best))
            return;
        ans.solved = true;
        best = f;
        ans.x1 = x;
        ans.x2 = y;
    };
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j)
            if (j != i)
                consider(i, j);
        for (int j = 0; j < m; ++j) {
            consider(j, m);
            consider(j, m + 1);
        }
    }
    consider(m, m + 1);
    ans.value = best;

    // Unbounded (or a ray of optima): a direction d >= 0, d != 0, that every
    // row keeps and along which the objective does not get worse. The extreme
    // rays of the region's recession cone are among these.
    if (ans.solved) {
        std::vector<std::pair<mpq_class, mpq_class>> dirs{{1, 0}, {0, 1}};
        for (int i = 0; i < m; ++i) {
            dirs.push_back({a2[i], -a1[i]});
            dirs.push_back({-a2[i], a1[i]});
        }
        for (const auto& [d1, d2] : dirs) {
            if (sgn(d1) < 0 || sgn(d2) < 0 || (sgn(d1) == 0 && sgn(d2) == 0))
                continue;
            bool keeps = true;
            for (int i = 0; i < m && keeps; ++i) {
                const int s = sgn(mpq_class(a1[i] * d1 + a2[i] * d2));
                keeps = p.rows[i].sign == TSign::Equal          ? s == 0
                        : p.rows[i].sign == TSign::GreaterEqual ? s >= 0
                                                                : s <= 0;
            }
            const int gain = sgn(mpq_class(c1 * d1 + c2 * d2));
            if (keeps && (p.type == ttMaximize ? gain >= 0 : gain <= 0)) {
                ans.infinite = true;
                break;
            }
        }
    }
    if (sgn(c1) == 0 && sgn(c2) == 0)
        ans.outcome = Outcome::NoObjective;
    else if (ans.solved && ans.infinite)
        ans.outcome = Outcome::Infinite;
    else if (ans.solved)
        ans.outcome = Outcome::Solved;
    else
        ans.outcome = Outcome::Infeasible;
    return ans;
}

// The whole answer as exact rationals: the region's distinct vertices, the
// kind of the optimal set, the optimum and the optimal vertices.
struct TWholeAnswer {
    TAnswerKind kind = TAnswerKind::Infeasible;
    std::vector<std::pair<mpq_class, mpq_class>> vertices, optimal;
    mpq_class value;
};

TWholeAnswer WholeAnswerOracle(const TProblem& p) {
    const int m = static_cast<int>(p.rows.size());
    std::vector<mpq_class> a1, a2, b;
    for (const TRow& r : p.rows) {
        a1.push_back(r.a1.Rational());
        a2.push_back(r.a2.Rational());
        b.push_back(r.b.Rational());
    }
    a1.push_back(1), a2.push_back(0), b.push_back(0);
    a1.push_back(0), a2.push_back(1), b.push_back(0);
    const mpq_class c1 = p.c1.Rational(), c2 = p.c2.Rational();
    // Whether value {sign of row i} bound holds.
    auto keeps = [&](int i, const mpq_class& value, const mpq_class& bound) {
        const int s = cmp(value, bound);
        return p.rows[i].sign == TSign::Equal          ? s == 0
               : p.rows[i].sign == TSign::GreaterEqual ? s >= 0
                                                       : s <= 0;
    };
    TWholeAnswer ans;
    for (int l = 0; l < m + 2; ++l)
        for (int k = l + 1; k < m + 2; ++k) {
            const mpq_class det = a1[l] * a2[k] - a2[l] * a1[k];
            if (sgn(det) == 0)
                continue;
            const mpq_class x = (b[l] * a2[k] - a2[l] * b[k]) / det;
            const mpq_class y = (a1[l] * b[k] - b[l] * a1[k]) / det;
            bool feasible = sgn(x) >= 0 && sgn(y) >= 0;
            for (int i = 0; i < m && feasible; ++i)
                feasible = keeps(i, a1[i] * x + a2[i] * y, b[i]);
            const auto v = std::make_pair(x, y);
            if (feasible &&
                std::find(ans.vertices.begin(), ans.vertices.end(), v) == ans.vertices.end())
                ans.vertices.push_back(v);
        }
    if (ans.vertices.empty())
        return ans;
    if (sgn(c1) == 0 && sgn(c2) == 0) {
        ans.kind = TAnswerKind::All;
        return ans;
    }
    const bool maximize = p.type == ttMaximize;
    // The recession cone's extreme rays lie on the axes or along rows.
    std::vector<std::pair<mpq_class, mpq_class>> dirs{{1, 0}, {0, 1}};
    for (int i = 0; i < m; ++i) {
        dirs.push_back({a2[i], -a1[i]});
        dirs.push_back({-a2[i], a1[i]});
    }
    bool flat = false;
    for (const auto& [d1, d2] : dirs) {
        if (sgn(d1) < 0 || sgn(d2) < 0 || (sgn(d1) == 0 && sgn(d2) == 0))
            continue;
        bool recedes = true;
        for (int i = 0; i < m && recedes; ++i)
            recedes = keeps(i, a1[i] * d1 + a2[i] * d2, 0);
        if (!recedes)
            continue;
        const int gain = sgn(mpq_class(c1 * d1 + c2 * d2)) * (maximize ? 1 : -1);
        if (gain > 0) {
            ans.kind = TAnswerKind::Unbounded;
            return ans;
        }
        flat = flat || gain == 0;
    }
    ans.value = c1 * ans.vertices[0].first + c2 * ans.vertices[0].second;
    for (const auto& [x, y] : ans.vertices) {
        const mpq_class f = c1 * x + c2 * y;
        if (maximize ? f > ans.value : f < ans.value)
            ans.value = f;
    }
    for (const auto& [x, y] : ans.vertices)
        if (c1 * x + c2 * y == ans.value)
            ans.optimal.push_back({x, y});
    ans.kind = flat                     ? TAnswerKind::Ray
               : ans.optimal.size() > 1 ? TAnswerKind::Segment
                                        : TAnswerKind::Point;
    return ans;
}

// Whether d is q rounded to the nearest double, ties to even; checked against
// both neighbours of d, independently of how the solver rounds.
bool IsNearestDouble(const mpq_class& q, double d) {
    if (!std::isfinite(d))
        return false;
    const mpq_class err = abs(q - mpq_class(d));
    for (double n : {std::nextafter(d, -INFINITY), std::nextafter(d, INFINITY)}) {
        if (!std::isfinite(n))
            continue;
        const int c = cmp(err, abs(q - mpq_class(n)));
        if (c > 0)
            return false;
        if (c == 0) {
            long long bits = 0;
            std::memcpy(&bits, &d, sizeof bits);
            if (bits & 1)
                return false;
        }
    }
    return true;
}

// Where FindAnswer differs from the rational answer; "" when it agrees: the
// kind, every vertex and optimal point the nearest doubles of exact ones, the
// value the nearest double of the optimum.
std::string WholeAnswerDisagreement(const kv::TAnswer& a, const TWholeAnswer& want) {
    std::ostringstream why;
    why.precision(17);
    auto matches = [](const std::vector<std::pair<mpq_class, mpq_class>>& set, double x1,
                      double x2) {
        return std::any_of(set.begin(), set.end(), [&](const auto& v) {
            return IsNearestDouble(v.first, x1) && IsNearestDouble(v.second, x2);
        });
    };
    if (a.Kind != want.kind) {
        why << "answer kind " << static_cast<int>(a.Kind) << ", oracle "
            << static_cast<int>(want.kind);
    } else if (a.Vertices.size() != want.vertices.size()) {
        why << a.Vertices.size() << " vertices, oracle " << want.vertices.size();
    } else {
        for (const TAnswerVertex& v : a.Vertices)
            if (!matches(want.vertices, v.X1, v.X2))
                why << "vertex (" << v.X1 << ", " << v.X2 << ") is no vertex of the oracle's";
        const bool valued = want.kind == TAnswerKind::Point || want.kind == TAnswerKind::Segment ||
                            want.kind == TAnswerKind::Ray;
        if (valued && !IsNearestDouble(want.value, a.Value))
            why << "answer value " << a.Value << ", oracle " << want.value;
        if (valued && a.Points.size() != (want.kind == TAnswerKind::Segment ? 2u : 1u))
            why << a.Points.size() << " points";
        for (const TPoint2& q : a.Points)
            if (valued && !matches(want.optimal, q.X1, q.X2))
                why << "point (" << q.X1 << ", " << q.X2 << ") is not optimal for the oracle";
    }
    return why.str();
}

const char* OutcomeName(Outcome o) {
    switch (o) {
    case Outcome::Solved:
        return "solved";
    case Outcome::Infinite:
        return "infinite";
    case Outcome::Infeasible:
        return "infeasible";
    default:
        return "no objective";
    }
}

struct Family {
    const char* name;
    unsigned seed;
    int count; // problems in a plain build (RandomCases.h)
    int maxRows;
    int decimals; // up to this many decimals in the coefficients (1..3)
    int minScale; // each row is scaled by 10^s, s in [minScale, maxScale]
    int maxScale;
    double sharedPoint;  // chance that a row passes through the shared vertex
    double parallel;     // chance that a row is a decimal multiple of an earlier one
    double nearParallel; // chance that a row is an earlier one changed in its last digit
};

void PrintTo(const Family& f, std::ostream* os) {
    *os << f.name;
}

class ExactOracle : public testing::TestWithParam<Family> {};

TEST_P(ExactOracle, AgreesExactly) {
    const Family& f = GetParam();
    std::mt19937_64 rng(f.seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
    auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(rng) < p; };
    auto decimal = [&](int range) {
        const int d = pick(0, f.decimals);
        int scale = 1;
        for (int k = 0; k < d; ++k)
            scale *= 10;
        return TDecimal{pick(-range * scale, range * scale), -d};
    };
    const TSign signs[] = {TSign::Equal, TSign::GreaterEqual, TSign::LessEqual};

    std::map<std::string, int> seen;
    int failures = 0;
    const int count = test::RandomCases(f.count);
    const std::uint64_t exactBefore = ExactEvaluationCount();
    for (int n = 0; n < count && failures < 5; ++n) {
        TProblem p;
        p.type = chance(0.5) ? ttMaximize : ttMinimize;
        const int m = pick(1, f.maxRows);
        // The shared vertex has one-decimal coordinates.
        const TDecimal q1{pick(0, 50), -1}, q2{pick(0, 50), -1};
        for (int i = 0; i < m; ++i) {
            TRow r;
            const TSign sign = chance(0.2) ? TSign::Equal : signs[pick(1, 2)];
            if (i > 0 && chance(f.parallel)) {
                const TRow& o = p.rows[pick(0, i - 1)];
                const TDecimal k{pick(1, 30) * (chance(0.2) ? -1 : 1), -pick(0, 1)};
                r.a1 = o.a1 * k;
                r.a2 = o.a2 * k;
                r.b = o.b * k;
                if (chance(0.5)) // apart by a few units of the last digit
                    r.b.m += pick(-30, 30);
            } else if (i > 0 && chance(f.nearParallel)) {
                r = p.rows[pick(0, i - 1)];
                (chance(0.5) ? r.a1 : r.a2).m += chance(0.5) ? 1 : -1;
                r.b.m += pick(-1, 1);
            } else {
                r.a1 = decimal(9);
                r.a2 = decimal(9);
                r.b = chance(f.sharedPoint) ? r.a1 * q1 + r.a2 * q2 : decimal(20);
                const int s = pick(f.minScale, f.maxScale);
                r.a1.e += s;
                r.a2.e += s;
                r.b.e += s;
            }
            r.sign = sign;
            p.rows.push_back(r);
        }
        p.c1 = decimal(9);
        p.c2 = decimal(9);
        if (chance(0.2)) { // an objective parallel to a row
            const TRow& o = p.rows[pick(0, m - 1)];
            p.c1 = o.a1;
            p.c2 = o.a2;
        }

        TTask t;
        t.FM = m;
        t.FTaskType = p.type;
        for (const TRow& r : p.rows) {
            t.A.push_back({r.a1.Double(), r.a2.Double()});
            t.B.push_back(r.b.Double());
            t.S.push_back(r.sign);
        }
        t.C = {p.c1.Double(), p.c2.Double()};
        t.sx = -99;
        t.sy = -98;
        test::Solve(t);
        const Outcome ours = test::OutcomeOf(t);
        const TOracleAnswer want = Oracle(p);
        ++seen[OutcomeName(want.outcome)];

        std::ostringstream why;
        if (ours != want.outcome) {
            why << "ours " << OutcomeName(ours) << ", oracle " << OutcomeName(want.outcome);
        } else if (want.outcome == Outcome::NoObjective &&
                   (t.FTaskSolved != want.solved || t.FTaskInfinite != want.infinite)) {
            why << "flags: ours " << t.FTaskSolved << t.FTaskInfinite << ", oracle " << want.solved
                << want.infinite;
        } else if (want.solved &&
                   (!IsNearestDouble(want.x1, t.sx) || !IsNearestDouble(want.x2, t.sy))) {
            why.precision(17);
            why << "vertex: ours (" << t.sx << ", " << t.sy << "), oracle (" << want.x1 << ", "
                << want.x2 << ")";
        } else if (want.outcome == Outcome::Solved && !IsNearestDouble(want.value, t.FBestValue)) {
            why.precision(17);
            why << "value: ours " << t.FBestValue << ", oracle " << want.value;
        } else {
            why << WholeAnswerDisagreement(t.FAnswer, WholeAnswerOracle(p));
        }
        if (!why.str().empty()) {
            ++failures;
            ADD_FAILURE() << f.name << " problem " << n << ": " << why.str() << "\n"
                          << ProblemText(p);
        }
    }

    std::ostringstream counts;
    for (const auto& [name, k] : seen)
        counts << name << " " << k << "; ";
    counts << "exact evaluations " << ExactEvaluationCount() - exactBefore;
    RecordProperty("outcomes", counts.str());
    std::printf("%s: %s\n", f.name, counts.str().c_str());
    EXPECT_GT(seen["solved"], count / 20) << counts.str();
    EXPECT_GT(seen["infinite"], count / 50) << counts.str();
    EXPECT_GT(seen["infeasible"], count / 50) << counts.str();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rational, ExactOracle,
    testing::Values(
        // name, seed, count, maxRows, decimals, minScale, maxScale, sharedPoint,
        // parallel, nearParallel
        Family{"OneDecimal", 11, 1500, 6, 1, 0, 0, 0.3, 0.2, 0.1},
        Family{"TwoDecimals", 12, 1000, 6, 2, 0, 0, 0.5, 0.2, 0.1},
        Family{"ThreeDecimals", 13, 800, 5, 3, 0, 0, 0.5, 0.15, 0.15},
        Family{"SharedVertex", 14, 800, 8, 1, 0, 0, 0.9, 0.1, 0.0},
        Family{"Tiny", 15, 800, 5, 2, -8, -6, 0.4, 0.2, 0.1},
        Family{"Huge", 16, 800, 5, 2, 10, 12, 0.4, 0.2, 0.1},
        Family{"MixedMagnitudes", 17, 800, 5, 3, -7, 12, 0.3, 0.2, 0.1}),
    [](const testing::TestParamInfo<Family>& info) { return info.param.name; });
// clang-format on

// The vertices' exact coordinates and objective values as the kernel gives
// them (in 128-bit integers for short decimals, with GMP beyond) agree with
// rationals: lowest terms, the sign on the numerator, Den 0 past 64 bits.
TEST(ExactOracle, VertexFractionsInLowestTerms) {
    std::mt19937_64 rng(29);
    auto pick = [&](long long lo, long long hi) {
        return std::uniform_int_distribution<long long>(lo, hi)(rng);
    };
    auto decimal = [&] {
        // Mostly short decimals of every sign; now and then one of 10 digits
        // or a large exponent, past what 64-bit fractions hold.
        const bool wide = pick(0, 7) == 0;
        return TDecimal{wide ? pick(-9999999999, 9999999999) : pick(-999, 999),
                        static_cast<int>(wide ? pick(-12, 12) : pick(-3, 1))};
    };
    auto expect = [](const mpq_class& q, TFraction f, const char* what) {
        if (!mpz_fits_slong_p(q.get_num_mpz_t()) || !mpz_fits_slong_p(q.get_den_mpz_t())) {
            EXPECT_EQ(f.Den, 0) << what << " " << q.get_str();
            return;
        }
        EXPECT_EQ(f.Num, q.get_num().get_si()) << what << " " << q.get_str();
        EXPECT_EQ(f.Den, q.get_den().get_si()) << what << " " << q.get_str();
    };
    int vertices = 0;
    for (int n = 0; n < 3000; ++n) {
        TDecimal r[8];
        for (TDecimal& d : r)
            d = decimal();
        const TMatrix A = {{r[0].Double(), r[1].Double()}, {r[3].Double(), r[4].Double()}};
        const TVector B = {r[2].Double(), r[5].Double()};
        const TVector C = {r[6].Double(), r[7].Double()};
        TExactKernel kernel(A, B, C, 2);
        TExactKernel::TVertex v;
        if (!kernel.MakeVertex(0, 1, v))
            continue;
        ++vertices;
        const mpq_class a1 = r[0].Rational(), a2 = r[1].Rational(), b = r[2].Rational();
        const mpq_class c1 = r[3].Rational(), c2 = r[4].Rational(), d = r[5].Rational();
        const mpq_class det = a1 * c2 - a2 * c1;
        const mpq_class x1 = (b * c2 - a2 * d) / det, x2 = (a1 * d - b * c1) / det;
        expect(x1, kernel.VertexX1Fraction(v), "x1");
        expect(x2, kernel.VertexX2Fraction(v), "x2");
        expect(mpq_class(r[6].Rational() * x1 + r[7].Rational() * x2), kernel.ObjectiveFraction(v),
               "f");
    }
    EXPECT_GT(vertices, 2500);
}

} // namespace
