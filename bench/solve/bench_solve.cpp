// How long SolveTask takes (the one search for the whole answer and the report
// into a plain sink), the search for the optimal vertex alone (FindBestVertex)
// and the whole answer alone (FindAnswer), next to
// GLPK's simplex solving the same problems in-process, on two sets: common
// problems, which the floating-point filters decide, and hard ones (every row
// through one vertex, decimal rows that are parallel or nearly so as typed), on
// which the exact path runs. Prints the ratios and how often the exact path
// ran per problem at the end.
#include <benchmark/benchmark.h>

#include <glpk.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Answer.h"
#include "Exact.h"
#include "TaskBuilder.h"

using namespace kv;

namespace {

// Sixteen bounded problems of ten rows with an optimum, one-decimal numbers and
// integers, all three signs, maximise and minimise. Each keeps a planted point
// feasible, and a box row x1 + x2 <= 40 keeps the optimum finite.
const std::vector<TTask>& Problems() {
    static const std::vector<TTask> problems = [] {
        std::vector<TTask> out;
        std::mt19937_64 rng(10);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
        auto number = [&](int range) {
            return pick(0, 1) ? pick(-10 * range, 10 * range) / 10.0 : double(pick(-range, range));
        };
        while (out.size() < 16) {
            TTask t;
            t.FM = 10;
            t.FTaskType = pick(0, 1) ? ttMaximize : ttMinimize;
            const double p1 = pick(0, 5), p2 = pick(0, 5);
            for (int i = 0; i < 10; ++i) {
                const double a1 = i == 0 ? 1 : number(9), a2 = i == 0 ? 1 : number(9);
                const TSign sign = i == 0            ? TSign::LessEqual
                                   : pick(0, 9) == 0 ? TSign::Equal
                                                     : static_cast<TSign>(pick(1, 2));
                const double at = a1 * p1 + a2 * p2;
                const double margin = pick(0, 200) / 10.0;
                // The right-hand side as it would be typed: its one decimal,
                // not the binary sum's 0.30000000000000004.
                const double b = i == 0                     ? 40
                                 : sign == TSign::Equal     ? at
                                 : sign == TSign::LessEqual ? at + margin
                                                            : at - margin;
                t.A.push_back({a1, a2});
                t.B.push_back(std::round(b * 10) / 10);
                t.S.push_back(sign);
            }
            t.C = {number(9), number(9)};
            TTask probe = t;
            test::Solve(probe);
            if (test::OutcomeOf(probe) == test::Outcome::Solved)
                out.push_back(t);
        }
        return out;
    }();
    return problems;
}

// Sixteen hard problems of ten rows with one-decimal coefficients. The first
// eight pass every row through the vertex (1, 1) (b = a1 + a2 exactly, in
// decimals); the other eight are made of pairs of rows that are parallel as
// typed (the second a multiple 3 or 0.5 of the first, its right-hand side
// equal or a unit of the last digit apart) or nearly parallel (one coefficient
// a unit of the last digit apart), with a box row x1 + x2 <= 40.
const std::vector<TTask>& HardProblems() {
    static const std::vector<TTask> problems = [] {
        std::vector<TTask> out;
        std::mt19937_64 rng(11);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
        auto tenth = [](int k) { return k / 10.0; };
        while (out.size() < 16) {
            const bool shared = out.size() < 8;
            TTask t;
            t.FM = 10;
            t.FTaskType = pick(0, 1) ? ttMaximize : ttMinimize;
            for (int i = 0; i < 10; ++i) {
                TSign sign = pick(0, 9) == 0 ? TSign::Equal : static_cast<TSign>(pick(1, 2));
                int m1 = pick(-90, 90), m2 = pick(-90, 90), mb = 0;
                if (shared) {
                    mb = m1 + m2;
                } else if (i == 0) {
                    m1 = m2 = 10;
                    mb = 400;
                    sign = TSign::LessEqual;
                } else if (i % 2 == 0) {
                    // The partner of row i - 1.
                    const int p1 = static_cast<int>(std::lround(t.A[i - 1][0] * 10));
                    const int p2 = static_cast<int>(std::lround(t.A[i - 1][1] * 10));
                    const int pb = static_cast<int>(std::lround(t.B[i - 1] * 10));
                    switch (pick(0, 2)) {
                    case 0:
                        m1 = 3 * p1, m2 = 3 * p2, mb = 3 * pb + pick(-1, 1);
                        break;
                    case 1:
                        m1 = p1, m2 = p2, mb = pb + pick(-1, 1);
                        break;
                    default:
                        m1 = p1 + pick(0, 1) * 2 - 1, m2 = p2, mb = pb;
                    }
                } else {
                    mb = pick(-200, 200);
                }
                t.A.push_back({tenth(m1), tenth(m2)});
                t.B.push_back(tenth(mb));
                t.S.push_back(sign);
            }
            t.C = {tenth(pick(-90, 90)), tenth(pick(-90, 90))};
            TTask probe = t;
            test::Solve(probe);
            if (test::OutcomeOf(probe) != test::Outcome::NoObjective)
                out.push_back(t);
        }
        return out;
    }();
    return problems;
}

void BM_SolveTask(benchmark::State& state) {
    std::vector<TTask> tasks = Problems();
    TPlainTextSink sink;
    for (auto _ : state) {
        for (TTask& t : tasks) {
            SolveTask(t, sink);
            benchmark::DoNotOptimize(t.FBestValue);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(tasks.size()));
}
BENCHMARK(BM_SolveTask);

// The search alone (FindBestVertex): every feasible vertex found and the
// best picked, on a kernel of the problem's own, as the answer's first stage.
void BM_VertexSearch(benchmark::State& state, const std::vector<TTask>& (*set)()) {
    const std::vector<TTask>& tasks = set();
    for (auto _ : state) {
        for (const TTask& t : tasks) {
            TExactKernel kernel(t.A, t.B, t.C, t.FM);
            TAnswerVertex best;
            benchmark::DoNotOptimize(FindBestVertex(t, kernel, best));
            benchmark::DoNotOptimize(best.F);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(tasks.size()));
}
BENCHMARK_CAPTURE(BM_VertexSearch, Common, Problems);
BENCHMARK_CAPTURE(BM_VertexSearch, Hard, HardProblems);

// The whole answer alone (FindAnswer): every vertex of the region in order,
// the optimal set or the unbounded direction, a smallest conflicting set of
// rows for an infeasible system.
void BM_AnswerSearch(benchmark::State& state, const std::vector<TTask>& (*set)()) {
    const std::vector<TTask>& tasks = set();
    for (auto _ : state) {
        for (const TTask& t : tasks) {
            TAnswer answer = FindAnswer(t);
            benchmark::DoNotOptimize(answer.Vertices.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(tasks.size()));
}
BENCHMARK_CAPTURE(BM_AnswerSearch, Common, Problems);
BENCHMARK_CAPTURE(BM_AnswerSearch, Hard, HardProblems);

// The problems built once as GLPK objects; each run starts from the standard
// basis, so every glp_simplex call solves its problem from scratch.
void BM_GlpkSimplex(benchmark::State& state, const std::vector<TTask>& (*set)()) {
    std::vector<glp_prob*> lps;
    for (const TTask& t : set()) {
        glp_prob* P = glp_create_prob();
        glp_set_obj_dir(P, t.FTaskType == ttMaximize ? GLP_MAX : GLP_MIN);
        glp_add_cols(P, 2);
        for (int j = 1; j <= 2; ++j) {
            glp_set_col_bnds(P, j, GLP_LO, 0, 0);
            glp_set_obj_coef(P, j, t.C[j - 1]);
        }
        glp_add_rows(P, t.FM);
        for (int i = 0; i < t.FM; ++i) {
            int ind[3] = {0, 0, 0};
            double val[3] = {0, 0, 0};
            int len = 0;
            for (int j = 0; j < 2; ++j)
                if (t.A[i][j] != 0) {
                    ++len;
                    ind[len] = j + 1;
                    val[len] = t.A[i][j];
                }
            glp_set_mat_row(P, i + 1, len, ind, val);
            const int type = t.S[i] == TSign::Equal          ? GLP_FX
                             : t.S[i] == TSign::GreaterEqual ? GLP_LO
                                                             : GLP_UP;
            glp_set_row_bnds(P, i + 1, type, t.B[i], t.B[i]);
        }
        lps.push_back(P);
    }
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    parm.presolve = GLP_OFF;
    for (auto _ : state) {
        for (glp_prob* P : lps) {
            glp_std_basis(P);
            glp_simplex(P, &parm);
            benchmark::DoNotOptimize(glp_get_obj_val(P));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lps.size()));
    for (glp_prob* P : lps)
        glp_delete_prob(P);
}
BENCHMARK_CAPTURE(BM_GlpkSimplex, Common, Problems);
BENCHMARK_CAPTURE(BM_GlpkSimplex, Hard, HardProblems);

// Signs decided by the exact path per problem, over one search of each.
double ExactEvaluationsPerProblem(const std::vector<TTask>& set) {
    std::vector<TTask> tasks = set;
    const std::uint64_t before = ExactEvaluationCount();
    for (TTask& t : tasks)
        t.SearchVertex();
    return double(ExactEvaluationCount() - before) / double(tasks.size());
}

// Keeps the CPU time per run of each benchmark to print their ratio (CPU time,
// as other work on the machine stretches wall time unevenly).
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    TRatioReporter() : ConsoleReporter(OO_Tabular) {} // plain text, fit for logs
    void ReportRuns(const std::vector<Run>& runs) override {
        // A single run, or the mean of repetitions (--benchmark_repetitions).
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "mean")
                FTimes[r.run_name.function_name] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> FTimes;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* glpk, const char* ours, const char* goal) {
        const auto g = reporter.FTimes.find(glpk);
        const auto o = reporter.FTimes.find(ours);
        if (g != reporter.FTimes.end() && o != reporter.FTimes.end() && o->second > 0)
            std::printf("%s CPU time / %s CPU time = %.2f (%s)\n", glpk, ours,
                        g->second / o->second, goal);
    };
    ratio("BM_GlpkSimplex/Common", "BM_SolveTask", "the goal is at least 2");
    ratio("BM_GlpkSimplex/Common", "BM_VertexSearch/Common", "the goal is at least 10");
    ratio("BM_GlpkSimplex/Hard", "BM_VertexSearch/Hard", "the goal is at least 1/3");
    ratio("BM_GlpkSimplex/Common", "BM_AnswerSearch/Common", "the goal is at least 5");
    ratio("BM_GlpkSimplex/Hard", "BM_AnswerSearch/Hard", "for comparison");
    std::printf("exact evaluations per problem: common %.2f, hard %.2f\n",
                ExactEvaluationsPerProblem(Problems()), ExactEvaluationsPerProblem(HardProblems()));
    benchmark::Shutdown();
    return 0;
}
