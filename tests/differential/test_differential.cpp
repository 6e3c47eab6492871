// SolveTask against GLPK's simplex on thousands of seeded random problems.
//
// How the outcomes correspond:
//   ours "solved"        <-> GLPK optimal, with an optimal face that is bounded;
//                            the optimal values agree to a relative 1e-9.
//   ours "infinite"      <-> GLPK unbounded, or GLPK optimal with an unbounded
//                            optimal face. Our solver reports a whole infinite
//                            edge of optima as "infinitely many solutions", just
//                            as it reports an unbounded objective; GLPK returns
//                            one optimal vertex. The face is decided with a
//                            second LP: keep the rows, add c.x >= z* (<= when
//                            minimising, slackened by GLPK's own feasibility
//                            tolerance) and maximise x1 + x2. As x >= 0, the
//                            face is unbounded exactly when that LP is.
//   ours "infeasible"    <-> GLPK no primal feasible solution.
//   ours "no objective"  (c1 = c2 = 0): the report says only that the objective
//                            is missing; what can be compared is whether a
//                            feasible point was found (FTaskSolved), against
//                            GLPK's feasibility.
// The whole answer (FindAnswer) must agree as well: its kind with GLPK's
// outcome (a ray of optima where the optimal face is unbounded), its value
// with GLPK's, GLPK's optimal point must lie in the optimal set, and the rows
// named for an infeasible system must conflict for GLPK while no fewer of them
// do.
// Numbers are small integers and short decimals, stored as the nearest doubles.
// Ours decides exactly on the decimals as typed; GLPK works on the doubles with
// its feasibility tolerance (1e-7). The planted right-hand sides are therefore
// written as the decimals a student would type (a1*p1 + a2*p2 with one-decimal
// coefficients and integer p has one decimal), not as the binary products,
// which differ from them in the last bits and can make "=" rows meet nowhere
// as typed: where GLPK's tolerance is the question the two must differ.
#include <gtest/gtest.h>

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "GlpkProblem.h"
#include "RandomCases.h"
#include "TaskBuilder.h"

using namespace kv;
using kv::test::Outcome;

namespace {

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

// The problem in the CPLEX LP format, to paste into glpsol --lp when a case fails.
std::string LpText(const TTask& t) {
    std::ostringstream s;
    s.precision(17);
    s << (t.FTaskType == ttMaximize ? "maximize" : "minimize") << "\n obj: " << t.C[0] << " x1 + "
      << t.C[1] << " x2\nsubject to\n";
    for (int i = 0; i < t.FM; ++i)
        s << " r" << i + 1 << ": " << t.A[i][0] << " x1 + " << t.A[i][1] << " x2 "
          << (t.S[i] == TSign::Equal          ? "="
              : t.S[i] == TSign::GreaterEqual ? ">="
                                              : "<=")
          << " " << t.B[i] << "\n";
    s << "end\n";
    return s.str();
}

// GLPK's view of a problem: its status and, when optimal, the optimal value.
struct TGlpkAnswer {
    Outcome Status = Outcome::Infeasible;
    bool Unbounded = false; // the objective itself (Status Infinite then)
    double Value = 0;
    double X1 = 0, X2 = 0; // GLPK's optimal point
    std::string Note;
};

TGlpkAnswer AskGlpk(const TTask& t) {
    TGlpkAnswer answer;
    test::TGlpkProblem lp(t);
    const int status = lp.Simplex();
    if (status == GLP_NOFEAS) {
        answer.Status = Outcome::Infeasible;
        return answer;
    }
    if (status == GLP_UNBND) {
        answer.Status = Outcome::Infinite;
        answer.Unbounded = true;
        return answer;
    }
    if (status != GLP_OPT) {
        answer.Status = Outcome::NoObjective; // never expected; reported by the caller
        answer.Note = "glp_simplex status " + std::to_string(status);
        return answer;
    }
    answer.Value = glp_get_obj_val(lp.Get());
    answer.X1 = glp_get_col_prim(lp.Get(), 1);
    answer.X2 = glp_get_col_prim(lp.Get(), 2);
    if (t.C[0] == 0 && t.C[1] == 0) {
        answer.Status = Outcome::NoObjective;
        return answer;
    }

    // Is the optimal face unbounded? Keep the rows, hold the objective at its
    // optimum (within GLPK's tolerance) and see whether x1 + x2 can grow.
    test::TGlpkProblem face(t);
    const double slack = 1e-7 * (1 + std::fabs(answer.Value));
    face.AddRow(t.C[0], t.C[1], t.FTaskType == ttMaximize ? TSign::GreaterEqual : TSign::LessEqual,
                t.FTaskType == ttMaximize ? answer.Value - slack : answer.Value + slack);
    glp_set_obj_dir(face.Get(), GLP_MAX);
    glp_set_obj_coef(face.Get(), 1, 1);
    glp_set_obj_coef(face.Get(), 2, 1);
    const int faceStatus = face.Simplex();
    if (faceStatus == GLP_UNBND)
        answer.Status = Outcome::Infinite;
    else if (faceStatus == GLP_OPT)
        answer.Status = Outcome::Solved;
    else
        answer.Note = "optimal-face LP status " + std::to_string(faceStatus);
    return answer;
}

// GLPK's points are feasible and optimal only to its tolerance (1e-7 on rows,
// relative to the row's magnitude): a GLPK point counts as in our optimal set
// when it lies within 1e-7 * (1 + the largest magnitude in play) of it.
bool NearOptimalSet(const kv::TAnswer& a, double x1, double x2) {
    double scale = std::max(std::fabs(x1), std::fabs(x2));
    for (const TPoint2& p : a.Points)
        scale = std::max({scale, std::fabs(p.X1), std::fabs(p.X2)});
    const double tolerance = 1e-7 * (1 + scale);
    // Distance from (x1, x2) to p + t * d, t in [0, tMax], in doubles.
    auto distance = [&](TPoint2 p, TPoint2 d, double tMax) {
        const double dd = d.X1 * d.X1 + d.X2 * d.X2;
        double t = dd == 0 ? 0 : ((x1 - p.X1) * d.X1 + (x2 - p.X2) * d.X2) / dd;
        t = std::clamp(t, 0.0, tMax);
        return std::hypot(x1 - (p.X1 + t * d.X1), x2 - (p.X2 + t * d.X2));
    };
    switch (a.Kind) {
    case TAnswerKind::Point:
        return distance(a.Points[0], {0, 0}, 0) <= tolerance;
    case TAnswerKind::Segment:
        return distance(a.Points[0],
                        {a.Points[1].X1 - a.Points[0].X1, a.Points[1].X2 - a.Points[0].X2},
                        1) <= tolerance;
    case TAnswerKind::Ray:
        return distance(a.Points[0], a.Direction, HUGE_VAL) <= tolerance;
    default:
        return false;
    }
}

// Whether GLPK finds the rows of the task named by rows (constraints by index,
// rowX1NonNegative, rowX2NonNegative) feasible together.
bool GlpkFeasible(const TTask& t, const std::vector<int>& rows) {
    TTask part = t;
    part.FM = 0;
    part.A.clear(), part.B.clear(), part.S.clear();
    part.C = {0, 0};
    bool x1 = false, x2 = false;
    for (int r : rows) {
        if (r == rowX1NonNegative) {
            x1 = true;
        } else if (r == rowX2NonNegative) {
            x2 = true;
        } else {
            part.A.push_back(t.A[r]);
            part.B.push_back(t.B[r]);
            part.S.push_back(t.S[r]);
            ++part.FM;
        }
    }
    test::TGlpkProblem lp(part);
    if (!x1)
        lp.FreeColumn(1);
    if (!x2)
        lp.FreeColumn(2);
    return lp.Simplex() != GLP_NOFEAS;
}

// What the whole answer must be, by GLPK's outcome; "" when it has no opinion.
std::string AnswerDisagreement(const TTask& t, const TGlpkAnswer& glpk) {
    const kv::TAnswer& a = t.FAnswer;
    std::ostringstream why;
    why.precision(17);
    const bool noObjective = t.C[0] == 0 && t.C[1] == 0;
    TAnswerKind want;
    if (glpk.Status == Outcome::Infeasible)
        want = TAnswerKind::Infeasible;
    else if (noObjective)
        want = TAnswerKind::All;
    else if (glpk.Unbounded)
        want = TAnswerKind::Unbounded;
    else if (glpk.Status == Outcome::Infinite)
        want = TAnswerKind::Ray;
    else
        want = a.Kind == TAnswerKind::Segment ? TAnswerKind::Segment : TAnswerKind::Point;
    if (a.Kind != want) {
        why << "answer kind " << static_cast<int>(a.Kind) << ", by GLPK " << static_cast<int>(want);
        return why.str();
    }
    if (want == TAnswerKind::Infeasible) {
        // The rows named conflict, and none of them can be left out.
        if (a.Rows.empty() || a.Rows.size() > 3 || GlpkFeasible(t, a.Rows))
            return "the conflicting rows hold together for GLPK";
        for (std::size_t k = 0; k < a.Rows.size(); ++k) {
            std::vector<int> fewer = a.Rows;
            fewer.erase(fewer.begin() + static_cast<long>(k));
            if (!GlpkFeasible(t, fewer))
                return "a smaller set of the conflicting rows conflicts for GLPK";
        }
        return "";
    }
    if (want == TAnswerKind::Point || want == TAnswerKind::Segment || want == TAnswerKind::Ray) {
        if (std::fabs(a.Value - glpk.Value) > 1e-9 * (1 + std::fabs(glpk.Value)))
            why << "answer value " << a.Value << ", GLPK " << glpk.Value;
        else if (!NearOptimalSet(a, glpk.X1, glpk.X2))
            why << "GLPK's optimum (" << glpk.X1 << ", " << glpk.X2
                << ") is not in our optimal set from (" << a.Points[0].X1 << ", " << a.Points[0].X2
                << ")";
    }
    return why.str();
}

// Random problems of one family.
struct Family {
    const char* name;
    unsigned seed;
    int count;            // problems in a plain build (RandomCases.h)
    bool decimals;        // coefficients like 2.5 and -0.3 besides integers
    int range;            // coefficients up to +-range, right-hand sides up to +-2 range
    double zeroCoef;      // chance of a zero coefficient
    double zeroRow;       // chance of a row 0 x1 + 0 x2
    double equality;      // chance of "=" (the rest splits evenly into >= and <=)
    double zeroRhs;       // chance of b = 0 (rows through the origin)
    double zeroObjective; // chance of c1 = c2 = 0
};

// Lists the case by its name in test output.
void PrintTo(const Family& c, std::ostream* os) {
    *os << c.name;
}

class Differential : public testing::TestWithParam<Family> {};

TEST_P(Differential, AgreesWithGlpk) {
    const Family& f = GetParam();
    std::mt19937_64 rng(f.seed);
    auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(rng) < p; };
    auto number = [&](int range) {
        if (f.decimals && chance(0.5))
            return std::uniform_int_distribution<>(-10 * range, 10 * range)(rng) / 10.0;
        return double(std::uniform_int_distribution<>(-range, range)(rng));
    };
    auto coef = [&] { return chance(f.zeroCoef) ? 0.0 : number(f.range); };

    std::map<std::string, int> seen;
    int failures = 0;
    const int count = test::RandomCases(f.count);
    for (int n = 0; n < count && failures < 5; ++n) {
        TTask t;
        t.FM = std::uniform_int_distribution<>(1, 10)(rng);
        t.FTaskType = chance(0.5) ? ttMaximize : ttMinimize;
        // Random rows with random signs are mostly infeasible together; half
        // of the problems plant a point that every row keeps.
        const bool planted = chance(0.5);
        const double p1 = std::uniform_int_distribution<>(0, 5)(rng);
        const double p2 = std::uniform_int_distribution<>(0, 5)(rng);
        for (int i = 0; i < t.FM; ++i) {
            if (chance(f.zeroRow))
                t.A.push_back({0, 0});
            else
                t.A.push_back({coef(), coef()});
            const TSign sign = chance(f.equality) ? TSign::Equal
                               : chance(0.5)      ? TSign::GreaterEqual
                                                  : TSign::LessEqual;
            double b = chance(f.zeroRhs) ? 0.0 : number(2 * f.range);
            if (planted) {
                // One decimal, as typed.
                const double at = std::round((t.A[i][0] * p1 + t.A[i][1] * p2) * 10) / 10;
                const double margin = std::fabs(b) / 2;
                b = sign == TSign::Equal       ? at
                    : sign == TSign::LessEqual ? at + margin
                                               : at - margin;
            }
            t.B.push_back(b);
            t.S.push_back(sign);
        }
        t.C = {0, 0};
        if (!chance(f.zeroObjective))
            while (t.C[0] == 0 && t.C[1] == 0)
                t.C = {coef(), coef()};

        test::Solve(t);
        const Outcome ours = test::OutcomeOf(t);
        const TGlpkAnswer glpk = AskGlpk(t);
        ++seen[OutcomeName(ours)];

        std::string why;
        if (!glpk.Note.empty()) {
            why = glpk.Note;
        } else if (ours == Outcome::NoObjective) {
            if (t.FTaskSolved != (glpk.Status != Outcome::Infeasible))
                why = std::string("feasible: ours ") + (t.FTaskSolved ? "yes" : "no") + ", GLPK " +
                      OutcomeName(glpk.Status);
        } else if (ours != glpk.Status) {
            why = std::string("ours ") + OutcomeName(ours) + ", GLPK " + OutcomeName(glpk.Status);
        } else if (ours == Outcome::Solved &&
                   std::fabs(t.FBestValue - glpk.Value) > 1e-9 * (1 + std::fabs(glpk.Value))) {
            std::ostringstream s;
            s.precision(17);
            s << "value: ours " << t.FBestValue << " at (" << t.sx << ", " << t.sy << "), GLPK "
              << glpk.Value;
            why = s.str();
        }
        if (why.empty())
            why = AnswerDisagreement(t, glpk);
        if (!why.empty()) {
            ++failures;
            ADD_FAILURE() << f.name << " problem " << n << ": " << why << "\n" << LpText(t);
        }
    }

    // The family really produced the outcomes it is meant to cover.
    std::ostringstream counts;
    for (const auto& [name, k] : seen)
        counts << name << " " << k << "; ";
    RecordProperty("outcomes", counts.str());
    std::printf("%s: %s\n", f.name, counts.str().c_str());
    EXPECT_GT(seen["solved"], count / 20) << counts.str();
    EXPECT_GT(seen["infinite"], count / 50) << counts.str();
    EXPECT_GT(seen["infeasible"], count / 50) << counts.str();
    if (f.zeroObjective > 0) {
        EXPECT_GT(seen["no objective"], 0) << counts.str();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Glpk, Differential,
    testing::Values(
        // name, seed, count, decimals, range, zeroCoef, zeroRow, equality, zeroRhs,
        // zeroObjective
        Family{"Integers", 1, 1500, false, 9, 0.15, 0.03, 0.1, 0.05, 0.03},
        Family{"ShortDecimals", 2, 1500, true, 9, 0.15, 0.03, 0.1, 0.05, 0.03},
        Family{"WideDecimals", 6, 800, true, 1000, 0.1, 0.02, 0.1, 0.05, 0.0},
        Family{"ThroughTheOrigin", 3, 800, true, 9, 0.1, 0.0, 0.1, 0.6, 0.0},
        Family{"ManyEqualities", 4, 800, true, 9, 0.2, 0.05, 0.45, 0.1, 0.0},
        Family{"AxisParallelAndZeroRows", 5, 800, false, 9, 0.5, 0.15, 0.1, 0.1, 0.05}),
    [](const testing::TestParamInfo<Family>& info) { return info.param.name; });

} // namespace
