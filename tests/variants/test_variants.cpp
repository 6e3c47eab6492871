// Problems made for a class: 200 seeded ones of each kind are what the kind
// promises by our solver and by GLPK, keep the data bounds, have their
// region's vertices at simple fractions inside the pictures' view, need every
// row, need the method (VariantMeasures.h), and no two are alike; the same
// seed makes the same problems.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Answer.h"
#include "GlpkProblem.h"
#include "GraphView.h"
#include "LpFile.h"
#include "Report.h"
#include "TaskGraph.h"
#include "TaskTable.h"
#include "VariantMeasures.h"
#include "Variants.h"

using namespace kv;

namespace {

constexpr int kCount = 200;

// Whether x is p/q for q = 1..4, up to the one rounding of the exact value.
bool HasSmallDenominator(double x) {
    for (int q = 1; q <= 4; ++q)
        if (std::fabs(x * q - std::nearbyint(x * q)) < 1e-9)
            return true;
    return false;
}

bool IsWhole(double x) {
    return x == std::nearbyint(x);
}

// The region as a value: its vertices (sorted) and where it goes on.
struct TRegion {
    std::vector<std::array<double, 2>> Vertices;
    bool Unbounded = false;
    std::array<double, 4> Directions{};
    bool operator==(const TRegion&) const = default;
};

TRegion RegionOf(const TAnswer& a) {
    TRegion r;
    for (const TAnswerVertex& v : a.Vertices)
        r.Vertices.push_back({v.X1, v.X2});
    std::sort(r.Vertices.begin(), r.Vertices.end());
    r.Unbounded = a.RegionUnbounded;
    if (a.RegionUnbounded) {
        const auto unit = [](TPoint2 d) {
            const double n = std::hypot(d.X1, d.X2);
            return std::array<double, 2>{d.X1 / n, d.X2 / n};
        };
        auto d1 = unit(a.FirstDirection), d2 = unit(a.LastDirection);
        if (d2 < d1)
            std::swap(d1, d2);
        r.Directions = {d1[0], d1[1], d2[0], d2[1]};
    }
    return r;
}

using test::WithoutRow;

// The problem as compared for likeness, worked out apart from the generator:
// each row as the rational line and side it stands for, the objective's
// direction of improvement.
std::vector<std::array<double, 4>> Likeness(const TTask& t) {
    std::vector<std::array<double, 4>> rows;
    const double sense = t.FTaskType == ttMaximize ? 1 : -1;
    const double cn = std::hypot(t.C[0], t.C[1]);
    rows.push_back({sense * t.C[0] / cn, sense * t.C[1] / cn, 1e9, 9});
    for (int i = 0; i < t.FM; ++i) {
        double a1 = t.A[i][0], a2 = t.A[i][1], b = t.B[i];
        double sign = static_cast<double>(t.S[i]);
        if (t.S[i] == TSign::GreaterEqual ||
            (t.S[i] == TSign::Equal && (a1 < 0 || (a1 == 0 && a2 < 0)))) {
            a1 = -a1;
            a2 = -a2;
            b = -b;
            sign = static_cast<double>(t.S[i] == TSign::Equal ? TSign::Equal : TSign::LessEqual);
        }
        const double n = std::hypot(a1, a2);
        rows.push_back({a1 / n, a2 / n, b / n, sign});
    }
    std::sort(rows.begin() + 1, rows.end());
    for (auto& r : rows)
        for (double& x : r)
            x = std::nearbyint(x * 1e9) / 1e9;
    return rows;
}

struct TKindCase {
    TVariantKind Kind;
    TAnswerKind Answer;
};

void PrintTo(const TKindCase& c, std::ostream* os) {
    *os << VariantKindName(c.Kind);
}

class VariantsOfAKind : public testing::TestWithParam<TKindCase> {};

TEST_P(VariantsOfAKind, AreWhatTheKindPromises) {
    const TKindCase& c = GetParam();
    const std::vector<TVariant> variants =
        MakeVariants({c.Kind, 0}, kCount, 1000 + static_cast<int>(c.Kind));
    ASSERT_EQ(variants.size(), static_cast<std::size_t>(kCount));
    std::set<std::vector<std::array<double, 4>>> seen;
    int maximise = 0;
    for (std::size_t k = 0; k < variants.size(); ++k) {
        const TTask& t = variants[k].Task;
        SCOPED_TRACE("variant " + std::to_string(k) + "\n" + LpFileText(t));
        EXPECT_EQ(variants[k].Kind, c.Kind);
        maximise += t.FTaskType == ttMaximize;

        // Data: 2 to 4 rows by default, whole numbers within the bounds.
        EXPECT_GE(t.FM, std::max(2, VariantMinRows(c.Kind)));
        EXPECT_LE(t.FM, 4);
        ASSERT_EQ(t.C.size(), 2u);
        EXPECT_TRUE(t.C[0] != 0 || t.C[1] != 0);
        for (double x : {t.C[0], t.C[1]}) {
            EXPECT_TRUE(IsWhole(x) && std::fabs(x) <= kVariantMaxCoef) << x;
        }
        for (int i = 0; i < t.FM; ++i) {
            for (double x : {t.A[i][0], t.A[i][1]}) {
                EXPECT_TRUE(IsWhole(x) && std::fabs(x) <= kVariantMaxCoef) << x;
            }
            EXPECT_TRUE(IsWhole(t.B[i]) && std::fabs(t.B[i]) <= kVariantMaxRhs) << t.B[i];
        }

        // Our solver: the report's outcome and the whole answer.
        TTask solved = t;
        TPlainTextSink sink;
        SolveTask(solved, sink);
        const TAnswer& a = solved.FAnswer;
        EXPECT_EQ(a.Kind, c.Answer);
        const bool finite = c.Answer == TAnswerKind::Point || c.Answer == TAnswerKind::Segment;
        EXPECT_EQ(solved.FTaskSolved, finite);
        EXPECT_EQ(solved.FTaskInfinite,
                  c.Answer == TAnswerKind::Ray || c.Answer == TAnswerKind::Unbounded);
        if (c.Kind == TVariantKind::Point) {
            EXPECT_EQ(a.Vertices.size(), 1u);
        }
        if (c.Kind == TVariantKind::Unique) {
            EXPECT_GE(a.Vertices.size(), 3u);
        }

        // GLPK on the same numbers.
        test::TGlpkProblem lp(t);
        const int status = lp.Simplex();
        if (c.Answer == TAnswerKind::Infeasible) {
            EXPECT_EQ(status, GLP_NOFEAS);
        } else if (c.Answer == TAnswerKind::Unbounded) {
            EXPECT_EQ(status, GLP_UNBND);
        } else {
            ASSERT_EQ(status, GLP_OPT);
            EXPECT_NEAR(glp_get_obj_val(lp.Get()), a.Value, 1e-9 * (1 + std::fabs(a.Value)));
        }

        // The region's vertices: simple fractions, inside the view the graph
        // fits to the problem in the variants' pictures.
        TGraphView view;
        view.FitTo(684, 595);
        view.FScalePosition = kVariantPictureScale;
        TGraphOptions options;
        options.FShowTask = true;
        view.FGraphScale = AutoGraphScale(t, view, options);
        TWorldRect rect;
        ASSERT_TRUE(view.VisibleRect(rect));
        std::vector<TPoint2> points = a.Points;
        for (const TAnswerVertex& v : a.Vertices)
            points.push_back({v.X1, v.X2});
        for (const TPoint2& p : points) {
            EXPECT_TRUE(HasSmallDenominator(p.X1) && HasSmallDenominator(p.X2))
                << p.X1 << " " << p.X2;
            EXPECT_TRUE(p.X1 >= rect.Left && p.X1 <= rect.Right && p.X2 >= rect.Bottom &&
                        p.X2 <= rect.Top)
                << p.X1 << " " << p.X2 << " beyond " << rect.Right << " x " << rect.Top;
        }

        // Every row needed: without it the region is another one. An
        // infeasible system conflicts between rows, not with x1, x2 >= 0 alone.
        if (c.Kind == TVariantKind::Infeasible) {
            EXPECT_TRUE(std::any_of(a.Rows.begin(), a.Rows.end(), [](int r) { return r >= 0; }));
        } else {
            for (int i = 0; i < t.FM; ++i) {
                EXPECT_FALSE(RegionOf(FindAnswer(WithoutRow(t, i))) == RegionOf(a))
                    << "row " << i + 1 << " is redundant";
            }
        }

        EXPECT_TRUE(seen.insert(Likeness(t)).second) << "alike an earlier variant";
    }
    // Problems that need the method: about as many maximisations as
    // minimisations; an optimal edge's objective mostly not just the row's
    // left side; no objective without bound a student reads off the signs;
    // infeasible systems that need every row; the region filling a good part
    // of the picture.
    EXPECT_GT(maximise, kCount * 4 / 10);
    EXPECT_LT(maximise, kCount * 6 / 10);
    const test::TVariantCounts counts = test::CountVariants(variants);
    EXPECT_LE(counts.ObjectiveIsARow, kCount / 4);
    EXPECT_EQ(counts.ObviousUnbounded, 0);
    EXPECT_EQ(counts.GlanceUnbounded, 0);
    EXPECT_EQ(counts.RowToSpare, 0);
    if (c.Kind != TVariantKind::Infeasible && c.Kind != TVariantKind::Point) {
        EXPECT_GE(counts.MedianFill(), 0.4);
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantsOfAKind,
                         testing::Values(TKindCase{TVariantKind::Unique, TAnswerKind::Point},
                                         TKindCase{TVariantKind::Segment, TAnswerKind::Segment},
                                         TKindCase{TVariantKind::Ray, TAnswerKind::Ray},
                                         TKindCase{TVariantKind::Unbounded, TAnswerKind::Unbounded},
                                         TKindCase{TVariantKind::Infeasible,
                                                   TAnswerKind::Infeasible},
                                         TKindCase{TVariantKind::Point, TAnswerKind::Point}),
                         [](const testing::TestParamInfo<TKindCase>& info) {
                             return std::string(VariantKindName(info.param.Kind));
                         });

TEST(Variants, RowsAskedForAreKeptAndOutOfRangeRefused) {
    for (TVariantKind kind : VariantKinds()) {
        for (int rows = kVariantMinRows; rows <= kVariantMaxRows; ++rows) {
            SCOPED_TRACE(std::string(VariantKindName(kind)) + " " + std::to_string(rows));
            if (!CanMakeVariant(kind, rows)) {
                EXPECT_THROW(MakeVariant({kind, rows}, 1), std::invalid_argument);
                continue;
            }
            for (const TVariant& v : MakeVariants({kind, rows}, 20, 77))
                EXPECT_EQ(v.Task.FM, rows);
        }
    }
    EXPECT_FALSE(CanMakeVariant(TVariantKind::Ray, 1));
    EXPECT_FALSE(CanMakeVariant(TVariantKind::Point, 5));
    EXPECT_TRUE(CanMakeVariant(TVariantKind::Point, 2));
    EXPECT_TRUE(CanMakeVariant(TVariantKind::Mixed, 1));
}

TEST(Variants, MixedGivesEveryKind) {
    std::set<TVariantKind> kinds;
    for (const TVariant& v : MakeVariants({TVariantKind::Mixed, 0}, kCount, 5))
        kinds.insert(v.Kind);
    EXPECT_EQ(kinds.size(), VariantKinds().size());
}

TEST(Variants, TheSameSeedMakesTheSameProblems) {
    const auto a = MakeVariants({TVariantKind::Mixed, 0}, 50, 42);
    const auto b = MakeVariants({TVariantKind::Mixed, 0}, 50, 42);
    const auto other = MakeVariants({TVariantKind::Mixed, 0}, 50, 43);
    int differ = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(LpFileText(a[k].Task), LpFileText(b[k].Task));
        differ += LpFileText(a[k].Task) != LpFileText(other[k].Task);
    }
    EXPECT_GT(differ, 40);
}

// The problems do not depend on the threads that make them: of every kind,
// with the tries that come out like an earlier problem and are made again.
TEST(Variants, ThreadsMakeTheSameProblems) {
    std::vector<TVariantKind> kinds = VariantKinds();
    kinds.push_back(TVariantKind::Mixed);
    for (const TVariantKind kind : kinds) {
        const auto one = MakeVariants({kind, 0}, 300, 7);
        const auto three = MakeVariants({kind, 0}, 300, 7, 3);
        ASSERT_EQ(one.size(), three.size()) << VariantKindName(kind);
        for (std::size_t k = 0; k < one.size(); ++k)
            EXPECT_EQ(LpFileText(one[k].Task), LpFileText(three[k].Task))
                << VariantKindName(kind) << " " << k;
    }
}

// Likeness of two problems: rows in any order, each up to a positive factor
// and written the other way round, an equality up to any factor; the
// objective up to a positive factor, maximise c as minimise -c.
TEST(Variants, KeysAreEqualExactlyForAlikeProblems) {
    constexpr TSign EQ = TSign::Equal, GE = TSign::GreaterEqual, LE = TSign::LessEqual;
    const TTask base = MakeTask({{1, 2, LE, 6}, {3, -1, EQ, 0}, {0, 1, GE, -2}}, 2, 3);
    struct TCase {
        const char* Name;
        TTask Task;
        bool Alike;
    };
    const TCase cases[] = {
        {"RowsReordered", MakeTask({{0, 1, GE, -2}, {1, 2, LE, 6}, {3, -1, EQ, 0}}, 2, 3), true},
        {"RowScaled", MakeTask({{2, 4, LE, 12}, {3, -1, EQ, 0}, {0, 1, GE, -2}}, 2, 3), true},
        {"RowWrittenTheOtherWay",
         MakeTask({{-1, -2, GE, -6}, {3, -1, EQ, 0}, {0, -3, LE, 6}}, 2, 3), true},
        {"EqualityNegated", MakeTask({{1, 2, LE, 6}, {-6, 2, EQ, 0}, {0, 1, GE, -2}}, 2, 3), true},
        {"ObjectiveScaled", MakeTask({{1, 2, LE, 6}, {3, -1, EQ, 0}, {0, 1, GE, -2}}, 4, 6), true},
        {"MinimiseTheNegative",
         MakeTask({{1, 2, LE, 6}, {3, -1, EQ, 0}, {0, 1, GE, -2}}, -2, -3, ttMinimize), true},
        {"SignTurned", MakeTask({{1, 2, GE, 6}, {3, -1, EQ, 0}, {0, 1, GE, -2}}, 2, 3), false},
        {"RowNegatedOnly", MakeTask({{-1, -2, LE, -6}, {3, -1, EQ, 0}, {0, 1, GE, -2}}, 2, 3),
         false},
        {"RightSideChanged", MakeTask({{1, 2, LE, 7}, {3, -1, EQ, 0}, {0, 1, GE, -2}}, 2, 3),
         false},
        {"ObjectiveNegated", MakeTask({{1, 2, LE, 6}, {3, -1, EQ, 0}, {0, 1, GE, -2}}, -2, -3),
         false},
        {"Minimised", MakeTask({{1, 2, LE, 6}, {3, -1, EQ, 0}, {0, 1, GE, -2}}, 2, 3, ttMinimize),
         false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(VariantKey(c.Task) == VariantKey(base), c.Alike) << c.Name;
}

TEST(Variants, KindNamesReadBack) {
    for (TVariantKind kind : VariantKinds())
        EXPECT_EQ(VariantKindFromName(VariantKindName(kind)), kind);
    EXPECT_EQ(VariantKindFromName("mixed"), TVariantKind::Mixed);
    EXPECT_FALSE(VariantKindFromName("Unique"));
    EXPECT_FALSE(VariantKindFromName(""));
}

// The counts for 1,000 problems of each kind and 1,000 mixed ones, seeds
// fixed: run with --gtest_also_run_disabled_tests to see them.
TEST(VariantsMeasures, DISABLED_ReportCounts) {
    std::vector<std::pair<std::string, std::vector<TVariant>>> sets;
    for (TVariantKind kind : VariantKinds())
        sets.push_back({VariantKindName(kind), MakeVariants({kind, 0}, 1000, 2026)});
    sets.push_back({"mixed", MakeVariants({TVariantKind::Mixed, 0}, 1000, 2026)});
    for (const auto& [name, variants] : sets) {
        const test::TVariantCounts c = test::CountVariants(variants);
        std::printf("%-10s count %4d  minimise %4d  objective = a row %4d  unbounded by signs %4d"
                    " (at a glance %4d)  row to spare %4d  median fill %.0f %%\n",
                    name.c_str(), c.Count, c.Minimise, c.ObjectiveIsARow, c.ObviousUnbounded,
                    c.GlanceUnbounded, c.RowToSpare, 100 * c.MedianFill());
    }
}

} // namespace
