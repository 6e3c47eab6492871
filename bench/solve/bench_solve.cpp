// How long SolveTask takes (the vertex search, the unboundedness test and the
// whole report into a plain sink) next to GLPK's simplex solving the same
// problems in-process. Prints the ratio of the two at the end.
#include <benchmark/benchmark.h>

#include <glpk.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "TaskBuilder.h"

using namespace kv;

namespace {

// Sixteen bounded problems of ten rows with an optimum, short decimals and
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
                const int sign = i == 0 ? sgLessEqual : pick(0, 9) == 0 ? sgEqual : pick(1, 2);
                const double at = a1 * p1 + a2 * p2;
                const double margin = pick(0, 200) / 10.0;
                t.A.push_back({a1, a2});
                t.B.push_back(i == 0                ? 40
                              : sign == sgEqual     ? at
                              : sign == sgLessEqual ? at + margin
                                                    : at - margin);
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

void BM_SolveTask(benchmark::State& state) {
    std::vector<TTask> tasks = Problems();
    TPlainTextSink sink;
    for (auto _ : state) {
        for (TTask& t : tasks) {
            t.SolveTask(sink);
            benchmark::DoNotOptimize(t.FBestValue);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(tasks.size()));
}
BENCHMARK(BM_SolveTask);

// The problems built once as GLPK objects; each run starts from the standard
// basis, so every glp_simplex call solves its problem from scratch.
void BM_GlpkSimplex(benchmark::State& state) {
    std::vector<glp_prob*> lps;
    for (const TTask& t : Problems()) {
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
            const int type = t.S[i] == sgEqual          ? GLP_FX
                             : t.S[i] == sgGreaterEqual ? GLP_LO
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
BENCHMARK(BM_GlpkSimplex);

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
    const auto solve = reporter.FTimes.find("BM_SolveTask");
    const auto glpk = reporter.FTimes.find("BM_GlpkSimplex");
    if (solve != reporter.FTimes.end() && glpk != reporter.FTimes.end() && solve->second > 0)
        std::printf("GLPK CPU time / SolveTask CPU time = %.2f (the goal is at least 10)\n",
                    glpk->second / solve->second);
    benchmark::Shutdown();
    return 0;
}
