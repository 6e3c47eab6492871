// Builds a TTask from a compact table of rows, for tests.
#pragma once

#include <initializer_list>

#include "Task.h"

namespace kv::test {

struct Row {
    double a1, a2;
    int sign;
    double b;
};

inline TTask MakeTask(std::initializer_list<Row> rows, double c1, double c2,
                      int taskType = ttMaximize) {
    TTask t;
    for (const Row& r : rows) {
        t.A.push_back({r.a1, r.a2});
        t.B.push_back(r.b);
        t.S.push_back(r.sign);
    }
    t.FM = static_cast<int>(rows.size());
    t.C = {c1, c2};
    t.FTaskType = taskType;
    return t;
}

// Solves into a plain sink and returns it.
inline TPlainTextSink Solve(TTask& t) {
    TPlainTextSink sink;
    t.SolveTask(sink);
    return sink;
}

enum class Outcome { Solved, Infinite, Infeasible, NoObjective };

inline Outcome OutcomeOf(const TTask& t) {
    if (t.C[0] == 0 && t.C[1] == 0)
        return Outcome::NoObjective;
    if (t.FTaskInfinite && !t.FTaskSolved)
        return Outcome::Infinite;
    if (t.FTaskSolved)
        return Outcome::Solved;
    return Outcome::Infeasible;
}

} // namespace kv::test
